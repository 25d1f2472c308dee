// The build pipeline inside the process: progress on the console, the transfer queue, a second
// request during a build, a cancel.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "builder/Credentials.h"
#include "tests/builder/BuilderFixture.h"

namespace {

std::vector<std::string> TotalLines(const std::string& Output) {
    std::vector<std::string> Lines;
    for (size_t At = Output.find("@TOTAL:"); At != std::string::npos; At = Output.find("@TOTAL:", At + 1))
        Lines.push_back(Output.substr(At, Output.find('\n', At) + 2 - At));
    return Lines;
}

TEST(FormatSizeTest, TextsOfEachRange) {
    const struct {
        Int64 Size;
        const char* Short;
        const char* Long;
    } Cases[] = {
        {0, " bytes", "0 bytes"},
        {1000, "1000 bytes", "1000 bytes"},
        {1024, "1024 bytes", "1 Kb"},
        {1536, "1.5 KB", "1.5 Kb"},
        {1048576, "1024 KB", "1 Mb"},
        {5 * 1048576 + 1048576 / 4, "5.25 MB", "5.25 Mb"},
        {Int64(6) << 30, "6 GB", "6 Gb"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(FormatSize(Case.Size), Case.Short) << Case.Size;
        EXPECT_EQ(FormatSizeLong(Case.Size), Case.Long) << Case.Size;
    }
}

class BuildTest : public BuilderTest {
protected:
    // Builds the project as the console road does and answers what the console received.
    std::string Build(const TTestProject& Project, const std::string& LogFile = "") {
        return BuildHere(WriteProject(Project), LogFile);
    }
    TTestProject ThreeFiles() {
        TTestProject Project;
        Project.Entries = {{"a.txt"}, {"b.txt"}, {"c.txt"}};
        Project.UncDir = Upload.File("release");
        return Project;
    }
    void SetUp() override {
        BuilderTest::SetUp();
        OpenForm();
    }
};

TEST_F(BuildTest, ConsoleShowsTheProgressOfEveryStage) {
    const std::string Output = Build(ThreeFiles());
    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;

    // A copied file reports each block once: the end of the file is no block of its own.
    std::vector<std::string> Expected;
    for (int Total : {0, 10, 25, 35, 48, 62, 75, 81, 88, 94, 100, 100})
        Expected.push_back("@TOTAL:" + std::to_string(Total) + "\r\n\n");
    EXPECT_EQ(TotalLines(Output), Expected) << Output;
    // The files go into the folder of the release.
    const size_t Line = Output.find("[" + Files.File("b.txt") + "] To [" + Upload.File("release") + "/project.releases/");
    ASSERT_NE(Line, std::string::npos) << Output;
    EXPECT_NE(Output.find("] Progress : [2.93 KB / 2.93 KB]\r\n\n", Line), std::string::npos) << Output;
    EXPECT_EQ(Form->Label22->Caption(), "Project Finished");
    EXPECT_FALSE(Form->Visible()) << "the console road never shows the window, ribbon and all";
    EXPECT_EQ(ReadFileText(LiveFile(Upload.File("release"), "b.txt")), Files.Read("b.txt"));
    EXPECT_TRUE(Upload.Exists("release/project.INF"));
}

// One bracketed line for each progress event of the transfer and of the cabinet; the events
// themselves come as the transfer and the cabinet give them (a file's last block twice).
TEST_F(BuildTest, ConsoleWritesOneProgressLinePerEvent) {
    TTestProject Project = ThreeFiles();
    Project.Entries.push_back(TTestEntry("catalog.txt", {"catalog.txt", "notes.txt"}));
    int Events = 0;
    const auto CopyProgress = Form->NetCopy1->OnCopyProgress;
    Form->NetCopy1->OnCopyProgress = [&](TObject* Sender, Integer File, Int64 Size, Int64 Done) {
        ++Events;
        CopyProgress(Sender, File, Size, Done);
    };
    const auto CompressProgress = Form->CABFile1->OnCompressProgress;
    Form->CABFile1->OnCompressProgress = [&](TObject* Sender, Int64 Pos, Int64 Total) {
        if (Pos != 0 && Total != 0) ++Events;
        CompressProgress(Sender, Pos, Total);
    };
    const std::string Output = Build(Project);
    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
    int Lines = 0;
    for (size_t At = Output.find("] Progress : ["); At != std::string::npos; At = Output.find("] Progress : [", At + 1))
        ++Lines;
    EXPECT_GT(Events, 0);
    EXPECT_EQ(Lines, Events) << Output;
}

// A file over 4 GiB shows the part of it sent against its whole size, not what 32 bits keep of them.
TEST_F(BuildTest, ProgressOfAFileOverFourGibibytesKeepsItsSizes) {
    Build(ThreeFiles());
    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
    ASSERT_GT(Form->NetCopy1->Items()->Count(), 0);
    Form->NetCopy1CopyProgress(Form->NetCopy1, 1, Int64(5) << 30, Int64(2) << 30);
    EXPECT_EQ(Form->VazProgressBar1->Position(), 40);
}

// A caller that reads both streams in one (2>&1) sees the progress lines before the log lines
// that follow them, though progress lines are held back between status lines; a new status line
// reaches it at once.
TEST_F(BuildTest, ConsoleLinesKeepTheirOrderAndNewStatusComesAtOnce) {
    TTestProject Project = ThreeFiles();
    Project.Entries.push_back(TTestEntry("catalog.txt", {"catalog.txt", "notes.txt"}));
    const std::string ProjectFile = WriteProject(Project);
    // When the second file starts, the status line of the first one's end has arrived.
    std::string SeenAtSecondFile;
    int Started = 0;
    const auto FileStart = Form->NetCopy1->OnFileStart;
    Form->NetCopy1->OnFileStart = [&](TObject* Sender, Integer Index) {
        if (++Started == 2) SeenAtSecondFile = Temp.Read("both");
        FileStart(Sender, Index);
    };
    std::fflush(stdout);
    const int SavedOut = dup(1), SavedErr = dup(2);
    const int Both = open(Temp.File("both").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(Both, 1);
    dup2(Both, 2);
    close(Both);
    Form->BuildFromConsole(ProjectFile, "");
    const std::string Output = Temp.Read("both");
    dup2(SavedOut, 1);
    dup2(SavedErr, 2);
    close(SavedOut);
    close(SavedErr);

    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << Output;
    const size_t Packing = Output.find("[Multiple Files...[2]] To [");
    const size_t Packed = Output.find("Compressing file completed : ");
    ASSERT_NE(Packing, std::string::npos) << Output;
    EXPECT_LT(Packing, Packed) << Output;
    EXPECT_NE(SeenAtSecondFile.find("@TOTAL:80\r\n\n"), std::string::npos) << SeenAtSecondFile;
}

// Each entry's section states the size and SHA-256 of the file uploaded for it: a size the entry
// shows has its line, one it does not show comes last. The control file beside the project is the
// one uploaded.
TEST_F(BuildTest, TheControlFileStatesWhatIsUploadedForEachEntry) {
    for (const char* Name : {"a.dll", "b.dll", "c.dll", "d.dll"}) Files.Write(Name, std::string(2000, *Name));
    const std::string Entry = "\r\nupdate=4\r\n\r\n[file";
    Files.Write("project.SWProj", "[application]\r\ncomps=b.dll_NEW\r\n\r\n[upload]\r\nunc=1\r\nuncdir=" +
                                      Upload.File("release") + "\r\n\r\n[files]\r\ncount=4\r\n\r\n[file0]\r\nurl=" +
                                      Files.File("a.dll") + "\r\nincludefilesize=1" + Entry + "1]\r\nurl=" +
                                      Files.File("b.dll") + "\r\nincludeappcomps=1" + Entry + "2]\r\nurl=" +
                                      Files.File("c.dll") + "\r\ncompressed=1\r\nincludefilesize=1" + Entry +
                                      "3]\r\nurl=" + Files.File("d.dll") + "\r\nlevel=1\r\n");
    BuildHere(Files.File("project.SWProj"));
    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;

    const std::string Release = LiveFile(Upload.File("release"), "");
    const auto Stated = [&](const std::string& Name) {
        const std::string File = Release + Name;
        return std::pair(std::to_string(std::filesystem::file_size(File)), FileSHA256(File));
    };
    const auto [SizeA, HashA] = Stated("a.dll");
    const auto [SizeB, HashB] = Stated("b.dll_NEW");
    const auto [SizeC, HashC] = Stated("c.CAB");
    const std::string Control = Upload.Read("release/project.INF");
    EXPECT_NE(Control.find("[file1]\r\nurl=" + Release + "a.dll\r\nlocalversion=a.dll\r\nfilesize=" + SizeA +
                           "\r\nsha256=" + HashA + "\r\n\r\n[file2]\r\nurl=" + Release +
                           "b.dll_NEW\r\nlocalversion=b.dll\r\nsha256=" + HashB + "\r\nfilesize=" + SizeB +
                           "\r\n\r\n[file3]\r\nurl=" + Release + "c.CAB\r\nlocalversion=c.dll\r\ncompressed=1\r\nfilesize=" +
                           SizeC + "\r\nsha256=" + HashC + "\r\n\r\n[application]"),
              std::string::npos)
        << Control;
    EXPECT_EQ(Files.Read("project.INF"), Control);
}

TEST_F(BuildTest, QueueHoldsEachFileOnceWithItsFtpLogin) {
    StoreFtpPassword("ftp.example.org", "publisher", "from-store");
    Form->ftp->SetChecked(true);
    Form->host->SetText("ftp.example.org");
    Form->userid->SetText("publisher");
    Form->ftpdir->SetText("pub/app");
    Form->ftpportspin->SetValue(2121);
    Form->NetCopyAdd("/data/Setup.exe");
    Form->NetCopyAdd("/DATA/setup.EXE");
    Form->passwd->SetText("typed");
    Form->NetCopyAdd("/data/other.txt");

    TNetCopyItems* Items = Form->NetCopy1->Items();
    ASSERT_EQ(Items->Count(), 2);
    const TNetCopyItem* First = Items->Items(0);
    EXPECT_EQ(First->Protocol(), TNetCopyProtocol::wpFtpUpload);
    EXPECT_EQ(First->URL(), "/data/Setup.exe");
    EXPECT_EQ(First->TargetFilename(), "Setup.exe");
    EXPECT_EQ(First->TargetDir(), "pub/app");
    EXPECT_EQ(First->FTPHost(), "ftp.example.org");
    EXPECT_EQ(First->FTPUserID(), "publisher");
    EXPECT_EQ(First->FTPPort(), 2121);
    EXPECT_EQ(First->FTPPassword(), "from-store");
    EXPECT_EQ(Items->Items(1)->FTPPassword(), "typed");
}

TEST_F(BuildTest, SecondBuildRequestDuringABuildIsRefused) {
    int Requests = 0;
    Form->NetCopy1->OnFileStart = [&](TObject*, Integer) {
        if (Requests++ == 0) Form->BuildProject();
    };
    Build(ThreeFiles());
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boFinished);
    EXPECT_FALSE(Building);
    EXPECT_NE(ConsoleLog.find("Project is currently building."), std::string::npos);
    EXPECT_EQ(Form->NetCopy1->Items()->Count(), 4);
    EXPECT_TRUE(Upload.Exists("release/project.INF"));
}

TEST_F(BuildTest, CancelDuringTheTransferUploadsNoControlFileAndSaysSoInTheLog) {
    Form->NetCopy1->OnFileStart = [&](TObject*, Integer) {
        BuildCancelled = true;
        Form->NetCopy1->CancelCopy();
    };
    Build(ThreeFiles(), Files.File("build.log"));
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCancelled);
    EXPECT_EQ(Form->Label22->Caption(), "Project Cancelled");
    EXPECT_EQ(Form->VazProgressBar1->Position(), 0);
    EXPECT_EQ(Form->VazProgressBar2->Position(), 0);
    EXPECT_FALSE(Upload.Exists("release/project.INF"));
    EXPECT_NE(Files.Read("build.log").find("Transferring files..."), std::string::npos);
}

// A console build's lines reach the console and the log file asked for, the build output first;
// the window's memos, which nobody sees there, hold none of them.
TEST_F(BuildTest, ConsoleLinesGoToTheConsoleAndTheLogFileNotToTheMemos) {
    Build(ThreeFiles(), Files.File("build.log"));
    ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
    const std::string Logged = Files.Read("build.log");
    const size_t ProjectLog = Logged.find("Project log:");
    ASSERT_NE(ProjectLog, std::string::npos) << Logged;
    EXPECT_LT(Logged.find("Transferring files..."), ProjectLog) << Logged;
    EXPECT_NE(Logged.find("] : Transferring files...", ProjectLog), std::string::npos) << Logged;
    EXPECT_NE(ConsoleLog.find("] : Transferring files..."), std::string::npos) << ConsoleLog;
    EXPECT_EQ(Form->Memo2->Lines()->Count(), 0);
    EXPECT_EQ(Form->Memo3->Lines()->Count(), 0);
}

TEST_F(BuildTest, UnreadableApplicationFileFailsTheCheckBeforeAnyCopy) {
    // An application file that exists but cannot be read, not even by root.
    Files.Write("a.txt", "a");
    Files.Write("p.SWProj", "[application]\r\ncomps=mem_NEW \r\n\r\n[upload]\r\nunc=1\r\nuncdir=" +
                                Upload.File("release") + "\r\n\r\n[files]\r\ncount=2\r\n\r\n[file0]\r\nurl=" +
                                Files.File("a.txt") +
                                "\r\nupdate=4\r\n\r\n[file1]\r\nurl=/proc/self/mem\r\nincludeappcomps=1\r\nupdate=4\r\n");
    Form->BuildFromConsole(Files.File("p.SWProj"), Files.File("build.log"));
    const std::string Logged = Files.Read("build.log");

    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCheckFailed) << Logged;
    EXPECT_NE(Logged.find("/proc/self/mem\r\ncannot be read"), std::string::npos);
    EXPECT_FALSE(Upload.Exists("release"));
    EXPECT_EQ(Logged.find("Copying"), std::string::npos);
}

// A device or a pipe in the file list would hold the build for ever: the check names it instead.
TEST_F(BuildTest, EntriesThatAreNotRegularFilesFailTheCheck) {
    const std::string Pipe = Files.File("pipe");
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    Files.Write("p.SWProj", "[upload]\r\nunc=1\r\nuncdir=" + Upload.File("release") +
                                "\r\n\r\n[files]\r\ncount=2\r\n\r\n[file0]\r\nurl=/dev/zero\r\nupdate=4\r\n\r\n[file1]\r\nurl=" +
                                Pipe + "\r\nupdate=4\r\n");
    Form->BuildFromConsole(Files.File("p.SWProj"), Files.File("build.log"));
    const std::string Logged = Files.Read("build.log");

    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCheckFailed) << Logged;
    for (const std::string& Entry : {std::string("/dev/zero"), Pipe})
        EXPECT_NE(Logged.find("File specified : \r\n" + Entry + "\r\nis not a regular file"),
                  std::string::npos)
            << Entry;
    EXPECT_FALSE(Upload.Exists("release"));
}

}  // namespace
