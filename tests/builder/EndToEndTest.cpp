// The program end to end: console builds of a fixture project to a local folder and to an FTP
// server, checked with cabextract and through the control file's keys; failures give their lines,
// log and exit code; the update client's test application updates itself from a built release.
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "builder/Credentials.h"
#include "builder/ReleasePublisher.h"
#include "distribution/NetUpdate.h"
#include "platform/rtl/IniFiles.h"
#include "platform/win/Process.h"
#include "platform/win/Synch.h"
#include "tests/builder/BuilderFixture.h"

namespace {

std::string SHA256Of(const std::string& FileName) { return FileSHA256(FileName); }

class EndToEndTest : public BuilderTest {
protected:
    // Plain file, application executable, CAB entry of three members, licence and what's-new files.
    TTestProject FixtureProject() {
        TTestProject Project;
        Project.Entries = {{"readme.txt"}, {"myapp", {}, true}, {"data.dll", {"data.dll", "one.txt", "two.txt"}}};
        Project.Eula = "eula.txt";
        Project.WhatsNew = "whatsnew.txt";
        Project.SignKey = Keys.File("key.pem");
        Project.RestartCommand = "myapp";
        return Project;
    }
    TTestProject FtpProject(const TFtpServerFixture& Server) {
        TTestProject Project = FixtureProject();
        Project.Host = "127.0.0.1";
        Project.FtpPort = Server.Port();
        Project.User = "user";
        Project.FtpDir = "pub/app";
        Project.BaseUrl = "https://updates.example.org/app";
        return Project;
    }

    // Every uploaded file is the project's file or is made from it, in the folder of the release,
    // and the control file names each entry there with the size and checksum of what was uploaded.
    void CheckRelease(const std::string& Folder, const std::string& Base) {
        const std::string Release = LiveFile(Folder, "").substr(Folder.size() + 1);
        EXPECT_EQ(Release.rfind("project.releases/", 0), 0u) << Release;
        for (const char* Name : {"readme.txt", "eula.txt", "whatsnew.txt"})
            EXPECT_EQ(ReadFileText(LiveFile(Folder, Name)), Files.Read(Name)) << Name;
        EXPECT_EQ(ReadFileText(LiveFile(Folder, "myapp_NEW")), Files.Read("myapp"));

        const TTempFolder Extracted;
        EXPECT_EQ(RunProgram({"/usr/bin/cabextract", "-q", "-d", Extracted.Path(), LiveFile(Folder, "data.CAB")}), 0);
        for (const char* Name : {"data.dll", "one.txt", "two.txt"})
            EXPECT_EQ(Extracted.Read(Name), Files.Read(Name)) << Name;

        TMemIniFile Control(Folder + "/project.INF");
        EXPECT_EQ(Control.ReadString("files", "count", ""), "3");
        EXPECT_EQ(Control.ReadString("eula", "file", ""), Base + Release + "eula.txt");
        EXPECT_EQ(Control.ReadString("whatsnew", "file", ""), Base + Release + "whatsnew.txt");
        EXPECT_EQ(Control.ReadString("application", "appcomps", ""), "myapp_NEW");
        const char* Uploads[] = {"readme.txt", "myapp_NEW", "data.CAB"};
        for (int K = 1; K <= 3; ++K) {
            const std::string Section = "file" + std::to_string(K), Uploaded = LiveFile(Folder, Uploads[K - 1]);
            EXPECT_EQ(Control.ReadString(Section, "url", ""), Base + Release + Uploads[K - 1]);
            EXPECT_EQ(Control.ReadString(Section, "filesize", ""), std::to_string(FileSize(Uploaded))) << Section;
            EXPECT_EQ(Control.ReadString(Section, "sha256", ""), SHA256Of(Uploaded)) << Section;
        }
        EXPECT_EQ(Control.ReadString("file3", "compressed", ""), "1");
        // The control file's last line signs it; the signature file, for older clients, signs all of it.
        const std::string Signed = ReadFileText(Folder + "/project.INF");
        const std::optional<TInlineSignature> Inline = FindInlineSignature(Signed);
        ASSERT_TRUE(Inline);
        EXPECT_TRUE(VerifyEd25519(Keys.Read("key.pub.pem"), Inline->Signed, Inline->Signature));
        EXPECT_TRUE(VerifyEd25519(Keys.Read("key.pub.pem"), Signed, ReadFileText(Folder + "/project.INF.sig")));
    }

    // Nothing was made beside the user's files.
    void CheckProjectFolderUntouched() {
        for (const char* Name : {"myapp_NEW", "data.CAB", "project.INF.sig"}) EXPECT_FALSE(Files.Exists(Name)) << Name;
    }

    TTempFolder Keys;
};

TEST_F(EndToEndTest, ConsoleBuildToALocalFolder) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Keys));
    TTestProject Project = FixtureProject();
    Project.UncDir = Upload.File("releases/v1");
    std::string Output;
    ASSERT_EQ(RunShipwright({"/C", WriteProject(Project), "/L", Temp.File("build.log")}, Output), 0)
        << Output << Temp.Read("shipwright.err");

    CheckRelease(Upload.File("releases/v1"), Upload.File("releases/v1") + "/");
    CheckProjectFolderUntouched();
    EXPECT_EQ(Output.rfind("@TOTAL:100\r\n\n"), Output.size() - 13);
    EXPECT_NE(Output.find("[Multiple Files...[3]] To [" + Temp.Path()), std::string::npos) << Output;
    const std::string Log = Temp.Read("build.log");
    for (const std::string& Line :
         {std::string("Building Project..."), std::string("Copying and renaming file : "),
          std::string("Compressing file completed : "),
          "Adding INF file : " + Files.File("project.INF") + " to Update List", std::string("Update uploaded")})
        EXPECT_NE(Log.find(Line), std::string::npos) << Line;
}

TEST_F(EndToEndTest, ConsoleBuildToAnFtpServer) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Keys));
    TFtpServerFixture Server;
    Server.Start();
    StoreFtpPassword("127.0.0.1", "user", "secret");
    TTestProject Project = FtpProject(Server);
    Project.BaseUrl = "HTTP://updates.example.org/app";
    std::string Output;
    ASSERT_EQ(RunShipwright({"/C", WriteProject(Project)}, Output), 0) << Output << Temp.Read("shipwright.err");

    CheckRelease(Server.Root() + "/pub/app", "HTTP://updates.example.org/app/");
    CheckProjectFolderUntouched();
    // Every file goes into the folder of the release, which no live control file names; the
    // control file takes its place after everything it names, its signature file just before it.
    const std::string Release = LiveFile(Server.Root() + "/pub/app", "").substr(Server.Root().size());
    std::vector<std::string> Stored, Placed;
    std::string Folder;
    for (const std::string& Command : Server.CommandLog()) {
        if (Command.rfind("CWD ", 0) == 0) Folder = Command.substr(4);
        if (Command.rfind("STOR ", 0) == 0 && Folder.find("/lock-") == std::string::npos)
            Stored.push_back(Folder + "/" + Command.substr(5));
        if (Command.rfind("RNTO ", 0) == 0) Placed.push_back(Command.substr(5));
    }
    ASSERT_EQ(Stored.size(), 7u) << ::testing::PrintToString(Server.CommandLog());
    for (const std::string& Name : Stored) EXPECT_EQ(Name.rfind(Release, 0), 0u) << Name;
    ASSERT_GE(Placed.size(), 2u);
    EXPECT_EQ(Placed[Placed.size() - 2], "/pub/app/project.INF.sig");
    EXPECT_EQ(Placed.back(), "/pub/app/project.INF");
}

// Each failure says why on standard error and in the log file, with the kind and time of each line
// as the log page shows them; the password never appears.
TEST_F(EndToEndTest, FailuresSayWhyOnStandardErrorAndInTheLog) {
    TFtpServerFixture Server;
    Server.Start({{"user", "secret", "", "elradfmwMT"}, {"reader", "secret", "", "elr"}});
    const auto Unreachable = [&](const char* User) {
        return "[Error message] [*] : The release in ftp://" + std::string(User) + "@127.0.0.1:" +
               std::to_string(Server.Port()) + "/pub/app cannot be reached : Cannot connect to FTP server 127.0.0.1";
    };
    enum class TFault { MissingFile, EmptyHost, RefusedLogin, RefusingServer, StoppedServer, FileInFolderPath };
    const struct {
        TFault Fault;
        int ExitCode;
        std::vector<std::string> Lines;  // in both; "*" stands for the date and time
    } Cases[] = {
        {TFault::MissingFile, ExitCheckFailed,
         {"[Warning message] [*] : File specified : \r\n" + Files.File("one.txt") + "\r\ncannot be found",
          "[Error message] [*] : Project has Build errors"}},
        {TFault::EmptyHost, ExitCheckFailed, {"[Error message] [*] : FTP Host is empty"}},
        {TFault::RefusedLogin, ExitUploadFailed,
         {Unreachable("user"), "[Error message] [*; server reply : 530 Authentication failed.",
          "[Error message] [*] : Failure during upload"}},
        {TFault::RefusingServer, ExitUploadFailed,
         {"[Error message] [*] : The lock of the release cannot be made in ftp://reader@127.0.0.1:" +
              std::to_string(Server.Port()) + "/pub/app : Cannot make the folder project.releases",
          "[Error message] [*; server reply : 550 Not enough privileges.", "[Error message] [*] : Failure during upload"}},
        {TFault::StoppedServer, ExitUploadFailed, {Unreachable("user"), "[Error message] [*] : Failure during upload"}},
        {TFault::FileInFolderPath, ExitUploadFailed,
         {"[Error message] [*] : The release in " + Files.File("one.txt") +
              "/rel cannot be reached : the folder cannot be made : Not a directory",
          "[Error message] [*] : Failure during upload"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Fault));
        Files.Write("one.txt", "one");
        TTestProject Project = FtpProject(Server);
        Project.SignKey.clear();
        Project.Password = Case.Fault == TFault::RefusedLogin ? "wrong-password" : "secret";
        if (Case.Fault == TFault::RefusingServer) {
            Project.User = "reader";
            Server.Folder().Write("pub/app/.keep", "");
        }
        if (Case.Fault == TFault::EmptyHost) Project.Host.clear();
        if (Case.Fault == TFault::FileInFolderPath) Project.UncDir = Files.File("one.txt") + "/rel";
        const std::string ProjectFile = WriteProject(Project);
        if (Case.Fault == TFault::MissingFile) std::filesystem::remove(Files.File("one.txt"));
        if (Case.Fault == TFault::StoppedServer) Server.Stop();
        Temp.Write("build.log", "the log of an earlier build");

        std::string Output;
        const int LoginsBefore = Server.CommandCount("USER");
        EXPECT_EQ(RunShipwright({"/C", ProjectFile, "/L", Temp.File("build.log")}, Output), Case.ExitCode);
        EXPECT_FALSE(std::filesystem::exists(Server.Root() + "/pub/app/project.INF"));
        if (Case.Fault == TFault::RefusedLogin) EXPECT_EQ(Server.CommandCount("USER") - LoginsBefore, 1);
        const std::string Errors = Temp.Read("shipwright.err"), Log = Temp.Read("build.log");
        for (const std::string& Line : Case.Lines) {
            const std::string Before = Line.substr(0, Line.find('*')), After = Line.substr(Line.find('*') + 1);
            for (const std::string* Text : {&Errors, &Log}) {
                bool Found = false;
                for (size_t At = Text->find(After); At != std::string::npos && !Found; At = Text->find(After, At + 1)) {
                    const size_t Start = Text->rfind('\n', At) + 1;  // npos + 1 is the text's start
                    Found = Text->compare(Start, Before.size(), Before) == 0;
                }
                EXPECT_TRUE(Found) << Line << "\n---\n" << *Text;
            }
        }
        if (Case.ExitCode == ExitUploadFailed) {  // the build's own lines say why, not only the log's
            const std::string Why = Case.Lines.front().substr(Case.Lines.front().find("] : ") + 4);
            EXPECT_NE(Log.substr(0, Log.find("Project log:")).find(Why), std::string::npos) << Log;
        }
        for (const std::string* Text : {&Errors, &Log}) EXPECT_EQ(Text->find("wrong-password"), std::string::npos);
        if (Case.ExitCode == ExitCheckFailed)
            EXPECT_EQ(Output, "@TOTAL:0\r\n\n");
        else
            EXPECT_EQ(Output.rfind("@TOTAL:100\r\n\n"), Output.size() - 13) << Output;
    }
}

// An upload that fails part-way puts nothing of the new release in place, and says so with the
// server's reply.
TEST_F(EndToEndTest, AFailedUploadLeavesTheLiveReleaseAsItWas) {
    TFtpServerFixture Server;
    Server.SetDiskFull("data.CAB");
    Server.Start();
    const std::vector<std::string> Live = {"data.CAB", "eula.txt", "myapp_NEW", "project.INF", "readme.txt", "whatsnew.txt"};
    for (const std::string& Name : Live) Server.Folder().Write("pub/app/" + Name, "live " + Name);
    TTestProject Project = FtpProject(Server);
    Project.SignKey.clear();
    Project.Password = "secret";
    std::string Output;
    EXPECT_EQ(RunShipwright({"/C", WriteProject(Project), "/L", Temp.File("build.log")}, Output), ExitUploadFailed);

    std::vector<std::string> Left;
    for (const auto& Entry : std::filesystem::directory_iterator(Server.Root() + "/pub/app"))
        Left.push_back(Entry.path().filename());
    std::sort(Left.begin(), Left.end());
    std::vector<std::string> Expected = Live;
    Expected.insert(Expected.begin() + 4, "project.releases");
    EXPECT_EQ(Left, Expected);
    EXPECT_TRUE(std::filesystem::is_empty(Server.Root() + "/pub/app/project.releases"));
    for (const std::string& Name : Live) EXPECT_EQ(Server.Folder().Read("pub/app/" + Name), "live " + Name);
    for (const std::string& Command : Server.CommandLog())
        if (Command.rfind("RNTO ", 0) == 0) EXPECT_EQ(Command.rfind("RNTO /pub/app/project.releases/", 0), 0u) << Command;
    const std::string Log = Temp.Read("build.log"), Target = "ftp://user@127.0.0.1:" + std::to_string(Server.Port()) + "/pub/app";
    for (const std::string& Line :
         {std::string("failed : Error writing to destination file data.CAB; server reply : 451 Requested action aborted: "
          "insufficient storage space."),
          "Nothing of this build was put in place: the release in " + Target + " is as it was"})
        EXPECT_NE(Log.find(Line), std::string::npos) << Line << "\n---\n" << Log;
}

// Ctrl+C or SIGTERM cancels a console build: the partial upload and the build folder are removed,
// the log is written, and the program ends with the code of a cancelled build.
TEST_F(EndToEndTest, ASignalCancelsTheBuildCleanly) {
    TFtpServerFixture Server;
    Server.SetThrottle(256 << 10);
    Server.Start();
    TTestProject Project = FtpProject(Server);
    Project.SignKey.clear();
    Project.Password = "secret";
    Project.Entries = {{"huge.bin", {}, false, std::string(8 << 20, 'h')}};
    const std::string ProjectFile = WriteProject(Project);
    for (const int Signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(Signal);
        const pid_t Pid = StartShipwright({"/C", ProjectFile, "/L", Temp.File("build.log")});
        const auto Arriving = [&] {
            std::error_code Error;
            for (const std::filesystem::path Path : PathsUnder(Server.Root() + "/pub/app"))
                if (Path.filename() == "huge.bin.part" && std::filesystem::file_size(Path, Error) > 0 && !Error)
                    return true;
            return false;
        };
        ASSERT_TRUE(WaitUntil(Arriving)) << Temp.Read("shipwright.err");
        kill(Pid, Signal);
        int Status = 0;
        waitpid(Pid, &Status, 0);
        ASSERT_TRUE(WIFEXITED(Status)) << Status;
        EXPECT_EQ(WEXITSTATUS(Status), ExitCancelled);
        // No partial upload, no temporary, no lock.
        EXPECT_TRUE(std::filesystem::is_empty(Server.Root() + "/pub/app/project.releases"));
        EXPECT_FALSE(std::filesystem::exists(Server.Root() + "/pub/app/project.INF"));
        const std::string Log = Temp.Read("build.log");
        EXPECT_NE(Log.find("Build cancelled by signal " + std::to_string(Signal)), std::string::npos) << Log;
        // No build folder ("shipwright-" and six letters) is left beside the test's own folders.
        for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path())) {
            const std::string Name = Entry.path().filename().string();
            EXPECT_FALSE(Name.size() == 17 && Name.rfind("shipwright-", 0) == 0) << Entry.path();
        }
    }
}

// A build killed part-way leaves the files it was uploading in its release folder; the next build
// removes them, and meanwhile no file of the live release was replaced.
TEST_F(EndToEndTest, ABuildAfterAKilledOneRemovesWhatItLeft) {
    TTestProject Project = FixtureProject();
    Project.SignKey.clear();
    Project.UncDir = Upload.File("rel");
    Project.Entries[0].Content = std::string(32 << 20, 'r');
    const std::string ProjectFile = WriteProject(Project);
    // The release folders that hold files.
    const auto Uploading = [&] {
        std::set<std::string> Folders;
        for (const std::filesystem::path Path : PathsUnder(Upload.File("rel")))
            if (std::filesystem::is_regular_file(Path) && IsReleaseFolderName(Path.parent_path().filename()))
                Folders.insert(Path.parent_path());
        return Folders;
    };
    const auto BuildFolders = [&] {
        int Count = 0;
        for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path()))
            Count += Entry.path().filename().string().rfind("shipwright-", 0) == 0;
        return Count;
    };

    const pid_t Pid = StartShipwright({"/C", ProjectFile});
    ASSERT_TRUE(WaitUntil([&] { return !Uploading().empty(); })) << Temp.Read("shipwright.err");
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
    const std::set<std::string> Left = Uploading();
    ASSERT_EQ(Left.size(), 1u);
    ASSERT_EQ(BuildFolders(), 1);
    EXPECT_FALSE(Upload.Exists("rel/project.INF"));

    std::string Output;
    ASSERT_EQ(RunShipwright({"/C", ProjectFile}, Output), ExitSuccess) << Temp.Read("shipwright.err");
    EXPECT_FALSE(std::filesystem::exists(*Left.begin()));
    EXPECT_EQ(BuildFolders(), 0);
    EXPECT_EQ(ReadFileText(LiveFile(Upload.File("rel"), "readme.txt")), Files.Read("readme.txt"));
    int Releases = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Upload.File("rel/project.releases")))
        Releases += Entry.is_directory();
    EXPECT_EQ(Releases, 1);  // the killed build's folder went
}

TEST_F(EndToEndTest, HostileProjectsFailTheCheckBeforeAnyUpload) {
    TFtpServerFixture Server;
    Server.Start();
    TTestProject Project = FtpProject(Server);
    Project.SignKey.clear();
    Project.Password = "secret";
    const std::string Written = ReadFileText(WriteProject(Project));
    const std::string Count = Written.substr(Written.find("count="), Written.find("\r\n", Written.find("count=")) -
                                                                          Written.find("count="));
    const auto WithCount = [&](const std::string& Value) {
        std::string Text = Written;
        Text.replace(Text.find(Count), Count.size(), "count=" + Value);
        return Text;
    };
    const struct {
        std::string Text;
        int ExitCode;
        std::string Line;  // in the error output
    } Cases[] = {
        {WithCount("abc"), ExitCheckFailed, "is not a number of files : abc"},
        {WithCount("-2"), ExitCheckFailed, "is not a number of files : -2"},
        {WithCount("2147483647"), ExitSuccess, ""},
        {WithCount("7") + "[file6]\r\nurl=/proc/self/mem\r\n", ExitCheckFailed, "/proc/self/mem\r\ncannot be read"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text.substr(Case.Text.find("count=")));
        std::filesystem::remove_all(Server.Root() + "/pub");
        Files.Write("hostile.SWProj", Case.Text);
        std::string Output;
        EXPECT_EQ(RunShipwright({"/C", Files.File("hostile.SWProj")}, Output), Case.ExitCode) << Output;
        EXPECT_EQ(std::filesystem::exists(Server.Root() + "/pub"), Case.ExitCode == ExitSuccess);
        EXPECT_NE(Temp.Read("shipwright.err").find(Case.Line), std::string::npos) << Temp.Read("shipwright.err");
    }
}

// A plain file named with blanks, letters beyond ASCII and characters a web address reads apart
// reaches its folder under its own name, and an empty file arrives as the empty file it is.
TEST_F(EndToEndTest, ApplicationUpdatesItselfFromTheBuiltRelease) {
    const std::string NamedAsPeopleDo = "Notes d\xc3\xa9t\xc3\xa9 #1 + 100%.txt";
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Keys));
    TFtpServerFixture Ftp;
    Ftp.Start();
    THttpServerFixture Http;
    Http.Start();
    TTestProject Project = FtpProject(Ftp);
    Project.Password = "secret";
    Project.FtpDir = "rel";
    Project.BaseUrl = Http.Url("/files/rel");
    Project.Entries = {{"myapp", {}, true, "#!/bin/sh\necho \"restarted $*\" > restarted.txt\n"},
                       {"data.dll", {"data.dll", "notes.txt"}},
                       {NamedAsPeopleDo},
                       {"empty.dat"}};
    const TTempFolder App, Docs;
    Project.Entries[2].TargetDir = Project.Entries[3].TargetDir = App.Path();
    Project.Eula.clear();
    Project.WhatsNew.clear();
    chmod(WriteProject(Project).c_str(), 0644);
    Files.Write("empty.dat", "");  // an empty file is installed as the empty file it is
    chmod(Files.File("myapp").c_str(), 0755);
    std::string Output;
    ASSERT_EQ(RunShipwright({"/C", Files.File("project.SWProj")}, Output), 0) << Output;
    // The web server publishes what the FTP server received.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Ftp.Root() + "/rel"))
        if (Entry.is_regular_file())
            Http.Folder().Write(Entry.path().string().substr(Ftp.Root().size() + 1), ReadFileText(Entry.path().string()));

    App.Write("myapp", "#!/bin/sh\necho old > old.txt\n");
    chmod(App.File("myapp").c_str(), 0755);
    setenv("XDG_DOCUMENTS_DIR", Docs.Path().c_str(), 1);
    setenv("NETUPDATE_TEST_APPLICATION_URL", Http.Url("/files/rel/project.INF").c_str(), 1);
    setenv("NETUPDATE_TEST_APPLICATION_KEY", Keys.File("key.pub.pem").c_str(), 1);
    DWORD ProcessId = 0;
    const HANDLE Application =
        StartProcess({std::string(SHIPWRIGHT_BINARY_DIR "/tests/distribution/tests_distribution")}, App.Path(),
                     &ProcessId);
    unsetenv("NETUPDATE_TEST_APPLICATION_URL");
    unsetenv("NETUPDATE_TEST_APPLICATION_KEY");
    ASSERT_NE(Application, nullptr);
    WaitForSingleObject(Application, INFINITE);
    DWORD ExitCode = 1;
    GetExitCodeProcess(Application, &ExitCode);
    CloseHandle(Application);
    unsetenv("XDG_DOCUMENTS_DIR");
    ASSERT_EQ(ExitCode, 0u) << Docs.Read("NUPDATE.LOG");

    // The restart program puts the new application in place after the old one has ended.
    for (int Wait = 0; Wait < 600 && !(App.Exists("restarted.txt") && !App.Read("restarted.txt").empty()); ++Wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(App.Read("restarted.txt"), "restarted \n") << Docs.Read("NUPDATE.LOG");
    EXPECT_EQ(App.Read("myapp"), Files.Read("myapp"));
    EXPECT_EQ(App.Read("notes.txt"), Files.Read("notes.txt"));
    ASSERT_TRUE(App.Exists(NamedAsPeopleDo)) << Docs.Read("NUPDATE.LOG");
    EXPECT_EQ(App.Read(NamedAsPeopleDo), Files.Read(NamedAsPeopleDo));
    ASSERT_TRUE(App.Exists("empty.dat")) << Docs.Read("NUPDATE.LOG");
    EXPECT_EQ(App.Read("empty.dat"), "");
    EXPECT_FALSE(App.Exists("old.txt"));
}

}  // namespace
