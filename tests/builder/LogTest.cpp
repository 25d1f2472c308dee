#include <algorithm>
#include <functional>

#include "platform/rtl/DateUtils.h"
#include "tests/builder/ProjectTestFixture.h"

class LogTest : public ProjectTest {
protected:
    void TearDown() override {
        SetNowProvider({});
        ProjectTest::TearDown();
    }
    // The lines logged since the window was cleared.
    std::vector<std::string> Lines() {
        std::vector<std::string> Result;
        for (Integer I = 0; I < Form->Memo2->Lines()->Count(); ++I) Result.push_back(Form->Memo2->Lines()->Strings(I));
        return Result;
    }
    bool CheckProject() {
        Form->Memo2->Lines()->Clear();
        BuildErrorCount = 0;
        return Form->Verify();
    }
};

TEST_F(LogTest, LinesCarryKindDateAndTime) {
    Form->Memo2->Lines()->Clear();
    SetNowProvider([] { return EncodeDateTime(2024, 3, 5, 14, 3, 7, 0); });
    Form->Log("one", TMsgState::msInformation);
    Form->Log("two", TMsgState::msWarning);
    SetNowProvider([] { return EncodeDate(2024, 3, 6); });
    Form->Log("three", TMsgState::msError);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Informational message] [3/5/2024 2:03:07 PM] : one",
                                                 "[Warning message] [3/5/2024 2:03:07 PM] : two",
                                                 "[Error message] [3/6/2024] : three"}));
}

TEST_F(LogTest, VerifyReportsEveryProblemOnce) {
    Form->ftp->SetChecked(true);
    Form->uncdir->SetText("");
    Form->baseurl->SetText("https://example.com/upd");
    Form->eula->SetText(Files.File("missing-eula.txt"));
    AddEntry("gone.txt", "")->fTargetDir = "{app}";
    EXPECT_FALSE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 3);
    const std::string Gone = Files.File("gone.txt");
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_NE(Lines()[1].find("[Error message]"), std::string::npos);
    EXPECT_NE(Lines()[1].find("] : FTP Host is empty"), std::string::npos);
    EXPECT_NE(Lines()[2].find("] : License agreement file specified cannot be found"), std::string::npos);
    EXPECT_NE(Lines()[3].find("[Warning message]"), std::string::npos);
    EXPECT_NE(Lines()[3].find("] : File specified : \r\n" + Gone + "\r\ncannot be found"), std::string::npos);
}

TEST_F(LogTest, VerifyAsksForLocalResourcesAndComponents) {
    TFileObject* Entry = AddEntry("app.exe", "abc");
    Entry->fLocalVer.clear();
    Entry->FIncludeAppComps = true;
    Form->unc->SetChecked(true);
    Form->uncdir->SetText("/srv");
    Form->host->SetText("");
    EXPECT_FALSE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 3);
    EXPECT_NE(Lines()[1].find("Filesize based update found for : \r\n"), std::string::npos);
    EXPECT_NE(Lines()[2].find("Checksum based update found for : \r\n"), std::string::npos);
    EXPECT_NE(Lines()[3].find("Application update specified but no application components set"), std::string::npos);

    Entry->fLocalVer = "app.exe";
    Form->appcomps->SetText("app.exe_NEW ");
    EXPECT_TRUE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 0);
    Form->uncdir->SetText("");
    EXPECT_FALSE(CheckProject());
    EXPECT_NE(Lines()[1].find("UNC directory is empty"), std::string::npos);
}

// Every client refuses an unsigned control file over plain HTTP: such an update is a build error.
TEST_F(LogTest, VerifyCountsAPlainHttpUpdateWithoutSigningKeyAsAnError) {
    const struct {
        bool Unc;
        const char* BaseUrl;
        const char* SignKey;
        bool Refused;
    } Cases[] = {
        {false, "http://example.com/upd", "", true},
        {false, "HTTP://example.com/upd", "", true},
        {false, "example.com/upd", "", true},  // the control file takes it as http://
        {false, "https://example.com/upd", "", false},
        {false, "http://example.com/upd", "/keys/release.pem", false},
        {true, "http://example.com/upd", "", false},
    };
    for (const auto& C : Cases) {
        (C.Unc ? Form->unc : Form->ftp)->SetChecked(true);
        Form->host->SetText("ftp.example.com");
        Form->uncdir->SetText(Files.Path());
        Form->baseurl->SetText(C.BaseUrl);
        Form->signkey->SetText(C.SignKey);
        EXPECT_EQ(CheckProject(), !C.Refused) << C.BaseUrl << " " << C.SignKey;
        EXPECT_EQ(BuildErrorCount, C.Refused ? 1 : 0);
        if (!C.Refused) continue;
        ASSERT_EQ(Lines().size(), 2u);
        EXPECT_NE(Lines()[1].find("[Error message]"), std::string::npos);
        EXPECT_NE(Lines()[1].find("is plain HTTP and no signing key is set : every client refuses an unsigned "
                                  "control file over plain HTTP"),
                  std::string::npos);
    }
}

// What the release would get wrong or lose is refused, each problem with its own error line.
TEST_F(LogTest, VerifyRefusesWhatTheReleaseCannotHold) {
    const struct {
        const char* Name;
        std::function<void()> Make;
        std::string Line;
    } Cases[] = {
        {"an FTP upload without HTTP base URL",
         [&] {
             Form->ftp->SetChecked(true);
             Form->host->SetText("ftp.example.com");
             Form->baseurl->SetText(" ");
         },
         "HTTP base URL is empty : every address of the control file would be a bare file name"},
        {"a member before every entry",
         [&] {
             AddMember("early.txt", "e");
             AddEntry("app.txt", "a")->fTargetDir = "{app}";
         },
         "CAB member : \r\n" + Files.File("early.txt") + "\r\nstands before every entry : no CAB takes it"},
        {"a member under a plain entry",
         [&] {
             AddEntry("plain.txt", "p")->fTargetDir = "{app}";
             AddMember("member.txt", "m");
         },
         "CAB member : \r\n" + Files.File("member.txt") + "\r\nis listed under " + Files.File("plain.txt") +
             ", which is not packed into a CAB : no CAB takes it"},
        {"a CAB without members", [&] { AddEntry("data.dll", "d")->fCompressed = 1; },
         "CAB entry : \r\n" + Files.File("data.dll") + "\r\nhas no members : its CAB would be empty"},
        {"one name from two folders",
         [&] {
             AddEntry("one/same.txt", "1")->fTargetDir = "{app}";
             AddEntry("two/SAME.txt", "2")->fTargetDir = "{app}";
         },
         "Two files would be uploaded as SAME.txt : \r\n" + Files.File("one/same.txt") + "\r\n" +
             Files.File("two/SAME.txt")},
        {"an entry named as the licence file",
         [&] {
             Files.Write("eula/license.txt", "l");
             Form->eula->SetText(Files.File("eula/license.txt"));
             AddEntry("license.txt", "e")->fTargetDir = "{app}";
         },
         "Two files would be uploaded as license.txt"},
        {"a name whose temporary name no folder takes",
         [&] { AddEntry(std::string(251, 'n'), "n")->fTargetDir = "{app}"; },
         "File name too long to upload : \r\n" + std::string(251, 'n') +
             "\r\nits temporary name while it is written would pass 255 bytes"},
        {"a CAB whose temporary name no folder takes",
         [&] {
             AddEntry(std::string(236, 'c') + ".dll", "c")->fCompressed = 1;
             AddMember(std::string(236, 'c') + ".dll", "c");
         },
         "File name too long to upload : \r\n" + std::string(236, 'c') + ".CAB"},
    };
    for (const auto& Case : Cases) {
        ProjectSaved = true;
        Form->CreateNewProject();
        Form->unc->SetChecked(true);
        Form->uncdir->SetText(Files.Path());
        Case.Make();
        EXPECT_FALSE(CheckProject()) << Case.Name;
        EXPECT_EQ(BuildErrorCount, 1) << Case.Name;
        const std::vector<std::string> Logged = Lines();
        EXPECT_EQ(std::count_if(Logged.begin(), Logged.end(),
                                [&](const std::string& Line) {
                                    return Line.find("[Error message]") == 0 && Line.find(Case.Line) != std::string::npos;
                                }),
                  1)
            << Case.Name;
    }

    // The longest names that fit, and a project whose members all have their CAB, pass.
    ProjectSaved = true;
    Form->CreateNewProject();
    Form->unc->SetChecked(true);
    Form->uncdir->SetText(Files.Path());
    AddEntry(std::string(247, 'n'), "n")->fTargetDir = "{app}";
    AddEntry(std::string(235, 'c') + ".dll", "c")->fCompressed = 1;
    AddMember(std::string(235, 'c') + ".dll", "c");
    AddMember("member.txt", "m");
    EXPECT_TRUE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 0);
}

// A level below 0 in the project file would make a member an entry of its own, and ship its CAB
// empty: the project file's section is named.
TEST_F(LogTest, VerifyRefusesALevelBelowZeroFromTheProjectFile) {
    Files.Write("data.dll", "d");
    Files.Write("notes.txt", "n");
    const std::string Member = "\r\nurl=" + Files.File("notes.txt") + "\r\nlevel=";
    Files.Write("levels.SWProj", "[upload]\r\nunc=1\r\nuncdir=" + Files.Path() + "\r\n[files]\r\ncount=3\r\n[file0]\r\nurl=" +
                                     Files.File("data.dll") + "\r\ntargetdir={app}\r\ncompressed=1\r\n[file1]" + Member +
                                     "-1\r\n[file2]" + Member + "-2147483648\r\n");
    ASSERT_TRUE(Form->OpenExistingProject(Files.File("levels.SWProj")));
    EXPECT_FALSE(CheckProject());
    const std::string All = Form->Memo2->Lines()->Text();
    for (const char* Section : {"file1 has the level -1", "file2 has the level -2147483648"})
        EXPECT_NE(All.find("The project file's section " + std::string(Section) +
                           " : an item is an entry (0) or a CAB member (1)"),
                  std::string::npos)
            << Section << All;

    // A new project has none of the faults of the file opened before.
    Form->CreateNewProject();
    Form->uncdir->SetText(Files.Path());
    EXPECT_TRUE(CheckProject());
}

// An entry without target folder is not installed by the update client (a plain file stays where
// it was downloaded); the check says so, without refusing the build.
TEST_F(LogTest, VerifySaysWhatTheClientDoesWithAnEntryWithoutTargetFolder) {
    Form->unc->SetChecked(true);
    Form->uncdir->SetText(Files.Path());
    AddEntry("readme.txt", "r");
    AddEntry("placed.txt", "p")->fTargetDir = "{app}";
    AddEntry("app.exe", "a")->FIncludeAppComps = true;
    Form->appcomps->SetText("app.exe_NEW ");
    AddEntry("fix.PAT", "f");
    AddEntry("data.dll", "d")->fCompressed = 1;
    AddMember("data.dll", "d");
    EXPECT_TRUE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 0);
    std::vector<std::string> Notes;
    for (const std::string& Line : Lines())
        if (Line.find("has no target folder") != std::string::npos) Notes.push_back(Line.substr(Line.find("] : ") + 4));
    EXPECT_EQ(Notes, (std::vector<std::string>{
                         "File specified : \r\n" + Files.File("readme.txt") +
                             "\r\nhas no target folder : the update client leaves it in its download folder (its "
                             "temporary folder unless UseWinTempDir is off) and installs it nowhere",
                         "File specified : \r\n" + Files.File("data.dll") +
                             "\r\nhas no target folder : the update client unpacks its CAB into its current folder"}));
}
