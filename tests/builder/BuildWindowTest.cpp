// Building from the window: the button builds to the FTP server, and a second click during the
// transfer asks and cancels it.
#include "builder/Credentials.h"
#include "tests/builder/EditTestFixture.h"
#include "tests/support/TestServers.h"

namespace {

using BuildWindowTest = EditTest;

TTestProject ThreeFilesToFtp(const TFtpServerFixture& Server) {
    StoreFtpPassword("127.0.0.1", "user", "secret");
    TTestProject Project;
    Project.Entries = {TTestEntry("a.bin"), TTestEntry("b.bin"), TTestEntry("c.bin")};
    Project.Host = "127.0.0.1";
    Project.FtpPort = Server.Port();
    Project.User = "user";
    Project.FtpDir = "pub";
    Project.BaseUrl = "https://updates.example.org/app";
    return Project;
}

TEST_F(BuildWindowTest, ButtonBuildsToTheFtpServerAndASecondClickCancelsTheTransfer) {
    TFtpServerFixture Server;
    Server.Start();
    ASSERT_TRUE(Form->OpenExistingProject(WriteProject(ThreeFilesToFtp(Server), 1 << 20)));

    // The build starts before the typing has paused: it uploads what was typed.
    Form->filelist->SetSelectedItemIndex(0);
    TypeWithoutPause(Form->descrip, "typed");
    ClickOn(Form->VazGlowButton6);
    EXPECT_EQ(Form->Label22->Caption(), "Project Finished");
    for (const char* Name : {"a.bin", "b.bin", "c.bin"})
        EXPECT_EQ(ReadFileText(LiveFile(Server.Root() + "/pub", Name)), ReadFileText(Files.File(Name))) << Name;
    EXPECT_EQ(ReadFileText(Server.Root() + "/pub/project.INF"), ReadFileText(Files.File("project.INF")));
    EXPECT_EQ(TUpdateControlFile::FromFile(Server.Root() + "/pub/project.INF").Text("file1", "descr"), "typed");

    // The second build: while the second file travels, the button is clicked again and the
    // question answered Yes.
    Form->ftpdir->SetText("again");
    int Started = 0;
    Form->NetCopy1->OnFileStart = [&](TObject*, Integer) {
        if (++Started == 2) TestClick(Form->VazGlowButton6->ClientToScreen({8, 10}));
    };
    Answer({Yes()});
    ClickOn(Form->VazGlowButton6);
    EXPECT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Form->Label22->Caption(), "Project Cancelled");
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCancelled);
    EXPECT_FALSE(FileExists(Server.Root() + "/again/c.bin"));
    EXPECT_FALSE(FileExists(Server.Root() + "/again/project.INF"));
    EXPECT_EQ(Form->VazGlowButton6->Caption(), "Build Project");
}

// The file labels change once a frame however many blocks and files the transfer reports, show
// the last report when the frame is due, and go back to their titles when the build ends.
TEST_F(BuildWindowTest, FileLabelsChangeOnceAFrameAndShowTheLastReport) {
    TFtpServerFixture Server;
    Server.Start();
    ASSERT_TRUE(Form->OpenExistingProject(WriteProject(ThreeFilesToFtp(Server), 1 << 20)));

    // No time passes while the second file travels.
    std::vector<String> AtStart, AfterFrame;
    Form->NetCopy1->OnFileStart = [&](TObject*, Integer) {
        AtStart.push_back(Form->Label11->Caption());
        if (AtStart.size() != 2) AdvanceClock(16);
        AfterFrame.push_back(Form->Label11->Caption());
    };
    Form->BuildProject();
    EXPECT_EQ(Form->Label22->Caption(), "Project Finished");
    ASSERT_GE(AtStart.size(), 3u);
    EXPECT_EQ(AtStart[2], "File Source: " + Files.File("a.bin"));
    EXPECT_EQ(AfterFrame[2], "File Source: " + Files.File("b.bin"));
    EXPECT_EQ(Form->Label11->Caption(), "File Source:");
    EXPECT_EQ(Form->Label20->Caption(), "File Progress:");
}

// While a build transfers its files, the build output shows its own lines, not those of the build
// before, even when both came to as many lines by then.
TEST_F(BuildWindowTest, TheBuildOutputShowsTheRunningBuildsLines) {
    TFtpServerFixture Server;
    Server.Start();
    ASSERT_TRUE(Form->OpenExistingProject(WriteProject(ThreeFilesToFtp(Server), 1 << 20)));
    String ShownWhileTransferring;
    Form->NetCopy1->OnFileStart = [&](TObject*, Integer) {
        AdvanceClock(200);  // each file's progress is a moment at which the new lines show
        ShownWhileTransferring = Form->Memo3->Text();
    };
    for (int Build = 0; Build < 2; ++Build) {
        Form->BuildProject();
        ASSERT_EQ(Form->Label22->Caption(), "Project Finished");
        EXPECT_EQ(ShownWhileTransferring.find("Update uploaded"), String::npos) << "build " << Build;
        EXPECT_NE(ShownWhileTransferring.find("Transferring files..."), String::npos) << "build " << Build;
    }
}

// A dialog that says a build failed comes up over a build output that already says why.
TEST_F(BuildWindowTest, TheBuildOutputSaysWhyBeforeTheFailureDialogAsks) {
    TFtpServerFixture Server;
    Server.Start();
    TTestProject Unchecked = ThreeFilesToFtp(Server), Unsent = Unchecked;
    Unchecked.BaseUrl = "";
    const struct {
        const TTestProject& Project;
        bool ServerUp;
        const char* Why;
    } Cases[] = {{Unchecked, true, "Project has Build errors"}, {Unsent, false, "Failure during upload"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        if (!Case.ServerUp) Server.Stop();
        ASSERT_TRUE(Form->OpenExistingProject(WriteProject(Case.Project, 1 << 10)));
        String ShownBehindTheDialog;
        Answer({[&] {
            ShownBehindTheDialog = Form->Memo3->Text();
            TestKeys({VK_RETURN});
        }});
        Form->BuildProject();
        EXPECT_EQ(Dialogs.size(), 1u);
        Dialogs.clear();
        EXPECT_EQ(ShownBehindTheDialog.rfind("Building Project...", 0), 0u) << ShownBehindTheDialog;
        EXPECT_NE(ShownBehindTheDialog.find(Case.Why), String::npos) << ShownBehindTheDialog;
    }
}

}  // namespace
