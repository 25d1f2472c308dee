// Publishing a release: at every instant the live control file names files of the size and hash it
// states, whatever step a build is killed or cut off at, and the next build succeeds; one build
// publishes at a time; links at the names a build writes are replaced, never written through; and
// a later build removes what failed builds left.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "distribution/NetUpdate.h"
#include "distribution/NetUpdateControlFile.h"
#include "tests/builder/BuilderFixture.h"
#include "tests/support/FtpRelay.h"
#include "tests/support/ScopedVariable.h"

namespace {

class PublishTest : public BuilderTest {
protected:
    // A plain file, an application component and a CAB of two members, their bytes those of
    // release Version.
    TTestProject Release(int Version) const {
        const std::string Mark = "release " + std::to_string(Version) + "\n";
        TTestProject Project;
        Project.Entries = {{"readme.txt", {}, false, Mark + "read me"},
                           {"myapp", {}, true, Mark + "program"},
                           {"data.dll", {"data.dll", "notes.txt"}, false, Mark + "library"}};
        Project.Entries[0].TargetDir = Project.Entries[2].TargetDir = "{app}";
        Project.WhatsNew = "whatsnew.txt";
        Project.RestartCommand = "myapp";
        return Project;
    }
    // The smallest release that shows a fault: one file and the control file.
    static TTestProject SmallRelease(TTestProject Project) {
        Project.Entries.erase(Project.Entries.begin() + 1, Project.Entries.end());
        Project.WhatsNew.clear();
        return Project;
    }
    TTestProject FtpRelease(int Version, int Port) const {
        TTestProject Project = Release(Version);
        Project.Host = "127.0.0.1";
        Project.FtpPort = Port;
        Project.User = "user";
        Project.Password = "secret";
        Project.FtpDir = "pub/app";
        Project.BaseUrl = "https://updates.example.org/app";
        return Project;
    }

    // Every entry of the live control file of Folder, whose addresses begin with Base, names a file
    // of the size and SHA-256 it states. No control file is no live release, which is whole too.
    static void ExpectWholeRelease(const std::string& Folder, const std::string& Base) {
        if (!std::filesystem::exists(Folder + "/project.INF")) return;
        const TUpdateControlFile Control = TUpdateControlFile::FromFile(Folder + "/project.INF");
        const Integer Count = Control.Int("files", "count", 0);
        EXPECT_GT(Count, 0);
        const auto Local = [&](const String& Url) {
            EXPECT_EQ(Url.rfind(Base, 0), 0u) << Url;
            return Folder + "/" + Url.substr(Base.size());
        };
        for (const String& Section : Control.FileSections(Count)) {
            const std::string File = Local(Control.Text(Section, "url"));
            ASSERT_TRUE(std::filesystem::is_regular_file(File)) << File;
            EXPECT_EQ(std::to_string(FileSize(File)), Control.Text(Section, "filesize")) << File;
            EXPECT_EQ(FileSHA256(File), Control.Text(Section, "sha256")) << File;
        }
        if (const String WhatsNew = Control.Text("whatsnew", "file"); !WhatsNew.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(Local(WhatsNew)));
        }
    }

    // Whether an update client with the public key of Keys trusts the live control file of
    // Folder, as it finds it there; no control file is no live release, which it cannot refuse.
    bool ClientTrustsTheLiveRelease(const std::string& Folder) const {
        if (!std::filesystem::exists(Folder + "/project.INF")) return true;
        TNetUpdate Client(nullptr);
        Client.SetUpdateType(TNetUpdateType::fileUpdate);
        Client.SetPublicKey(Keys.Read("key.pub.pem"));
        Client.SetURL(Folder + "/project.INF");
        Client.NewVersionAvailable(false);
        return Client.ControlFileVerified();
    }

    // The release folders beneath the upload folder Folder (the build's lock aside).
    static std::vector<std::string> ReleaseFolders(const std::string& Folder) {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder + "/project.releases"))
            if (Entry.path().filename().string().rfind("lock", 0) != 0) Names.push_back(Entry.path().filename());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // The live release's readme, as the control file leads to it.
    static std::string LiveReadme(const std::string& Folder, const std::string& Base) {
        const TUpdateControlFile Control = TUpdateControlFile::FromFile(Folder + "/project.INF");
        return ReadFileText(Folder + "/" + Control.Text("file1", "url").substr(Base.size()));
    }

    std::string Errors() const { return Temp.Read("shipwright.err"); }
    int Build(const TTestProject& Project) {
        std::string Output;
        return RunShipwright({"/C", WriteProject(Project)}, Output);
    }

    TTempFolder Keys;
};

// Each test of a release's steps takes one quarter of them (the steps whose number leaves its
// remainder by four), so that each quarter stays within a test's time on a small machine.
constexpr int StepShares = 4;

class PublishStepsTest : public PublishTest, public ::testing::WithParamInterface<int> {
protected:
    static bool Mine(int Step) { return Step % StepShares == GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Quarters, PublishStepsTest, ::testing::Range(0, StepShares));

// Killed at each command of a signed release on FTP, or cut off from the server there, a build
// leaves the live release whole and trusted by a client with the publisher's key (between the
// renames of the signature file and the control file too), and the next build publishes its own.
TEST_P(PublishStepsTest, AReleaseOnFtpStaysWholeWhereverItsBuildIsKilledOrCutOff) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Keys));
    TFtpServerFixture Server;
    Server.Start();
    TFtpRelay Relay(Server.Port());
    const std::string Live = Server.Root() + "/pub/app", Base = "https://updates.example.org/app/";
    const auto Project = [&](int Version) {
        TTestProject Project = SmallRelease(FtpRelease(Version, Relay.Port()));
        Project.SignKey = Keys.File("key.pem");
        return WriteProject(Project);
    };
    OpenForm();
    int Version = 0;
    // A release and the one before it are there: a build replaces one and removes the other, as the
    // third build, whose steps are counted, does.
    for (int First = 0; First < 3; ++First) {
        Relay.Restart();
        BuildHere(Project(++Version));
        ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
    }
    const int Steps = int(Relay.Commands().size());
    for (const bool Kill : {true, false}) {
        for (int Step = 1; Step <= Steps; ++Step) {
            if (!Mine(Step)) continue;
            SCOPED_TRACE((Kill ? "killed at " : "cut off at ") + std::to_string(Step) + " of " + std::to_string(Steps));
            Relay.Restart();
            if (Kill) {
                const std::string ProjectFile = Project(++Version);
                std::atomic<pid_t> Pid{0};
                Relay.AtCommand(Step, [&] {
                    while (Pid == 0) std::this_thread::yield();
                    kill(Pid, SIGKILL);
                }, true);
                Pid = StartShipwright({"/C", ProjectFile});
                waitpid(Pid, nullptr, 0);
            } else {
                Relay.AtCommand(Step, nullptr, true);
                BuildHere(Project(++Version));
                EXPECT_TRUE(LastBuildOutcome == TBuildOutcome::boFinished || LastBuildOutcome == TBuildOutcome::boUploadFailed)
                    << ConsoleLog;
            }
            ExpectWholeRelease(Live, Base);
            EXPECT_TRUE(ClientTrustsTheLiveRelease(Live));

            Relay.Restart();
            BuildHere(Project(++Version));
            ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
            ExpectWholeRelease(Live, Base);
            EXPECT_TRUE(ClientTrustsTheLiveRelease(Live));
            EXPECT_EQ(LiveReadme(Live, Base), "release " + std::to_string(Version) + "\nread me");
        }
    }
    // What the failed builds left went with the next build: the live release and the one before.
    EXPECT_EQ(ReleaseFolders(Live).size(), 2u) << ::testing::PrintToString(ReleaseFolders(Live));
}

// Killed at any step that changes a file, a build publishing a signed release to a folder leaves
// the live release whole and trusted by a client with the publisher's key, and the next build
// publishes its own.
TEST_P(PublishStepsTest, AReleaseInAFolderStaysWholeWhereverItsBuildIsKilled) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Keys));
    const std::string Live = Upload.File("rel"), Base = Live + "/";
    const auto Project = [&](int Version) {
        TTestProject Project = SmallRelease(Release(Version));
        Project.UncDir = Live;
        Project.SignKey = Keys.File("key.pem");
        return WriteProject(Project);
    };
    OpenForm();
    int Version = 0;
    for (int First = 0; First < 3; ++First) {
        BuildHere(Project(++Version));
        ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
    }
    // LeakSanitizer cannot look at a program that strace traces.
    const TScopedVariable NoLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
    // strace kills the build as it makes the call, before the call is made; it counts each call
    // apart, so every step is reached by one of them and the count of its calls.
    int Kills = 0;
    for (const std::string Call : {"mkdir", "mkdirat", "rename", "renameat", "unlinkat", "rmdir", "fsync", "syncfs"}) {
        for (int Number = 1;; ++Number) {
            if (!Mine(Number)) continue;
            SCOPED_TRACE("killed at " + Call + " " + std::to_string(Number));
            const pid_t Tracer = StartShipwright({"/C", Project(++Version)},
                                                 {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + Call,
                                                  "-e", "inject=" + Call + ":signal=KILL:when=" + std::to_string(Number)});
            int Status = 0;
            waitpid(Tracer, &Status, 0);
            ExpectWholeRelease(Live, Base);
            EXPECT_TRUE(ClientTrustsTheLiveRelease(Live));
            if (WIFEXITED(Status)) {  // the build made fewer such calls: each was tried
                EXPECT_EQ(WEXITSTATUS(Status), 0) << Errors();
                break;
            }
            ++Kills;
            BuildHere(Project(++Version));
            ASSERT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << ConsoleLog;
            ExpectWholeRelease(Live, Base);
            EXPECT_TRUE(ClientTrustsTheLiveRelease(Live));
            EXPECT_EQ(LiveReadme(Live, Base), "release " + std::to_string(Version) + "\nread me");
        }
    }
    // Every call of each kind is tried; the floor, a dozen kills over the shares, only shows the
    // kills happened. Copies into the release's own folder take their names with no rename, and the
    // control file is saved once; neither the lock nor those copies wait for a flush of their folder.
    EXPECT_GE(Kills, 12 / StepShares);
    EXPECT_EQ(ReleaseFolders(Live).size(), 2u) << ::testing::PrintToString(ReleaseFolders(Live));
}

// While one build publishes to an FTP folder, a second one leaves the release to it and says why;
// the first one's release is whole, and once it is done the second one publishes.
TEST_F(PublishTest, ASecondBuildLeavesTheReleaseToTheOneThatPublishesIt) {
    TFtpServerFixture Server;
    Server.Start();
    TFtpRelay Relay(Server.Port());
    Relay.DelayReplies("", std::chrono::milliseconds(100));  // the first build takes its time
    const std::string Live = Server.Root() + "/pub/app", Base = "https://updates.example.org/app/";
    const std::string First = WriteProject(FtpRelease(1, Relay.Port()));
    const pid_t Publishing = StartShipwright({"/C", First});
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Live + "/project.releases/lock/owner"); })) << Errors();
    // The second build runs the same project straight at the server while the first one waits.
    Relay.Hold(true);
    std::string Output;
    Files.Write("second/project.SWProj", StringReplace(ReadFileText(First), "ftpport=" + std::to_string(Relay.Port()),
                                                "ftpport=" + std::to_string(Server.Port()), {}));
    EXPECT_EQ(RunShipwright({"/C", Files.File("second/project.SWProj")}, Output), ExitUploadFailed) << Errors();
    Relay.Hold(false);
    EXPECT_NE(Errors().find("Another build is publishing to ftp://user@127.0.0.1:" + std::to_string(Server.Port()) +
                            "/pub/app (host "),
              std::string::npos)
        << Errors();
    EXPECT_NE(Errors().find(", process " + std::to_string(Publishing) + ", since "), std::string::npos) << Errors();
    int Status = 0;
    waitpid(Publishing, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
    ExpectWholeRelease(Live, Base);
    EXPECT_EQ(LiveReadme(Live, Base), "release 1\nread me");
    EXPECT_EQ(RunShipwright({"/C", Files.File("second/project.SWProj")}, Output), ExitSuccess) << Errors();
    ExpectWholeRelease(Live, Base);
}

// The control file, its signature and a file of the upload folder may be links to files
// elsewhere: the build replaces a link, never writing through it; a link in place of the folder of
// the releases fails the build before anything is written.
TEST_F(PublishTest, LinksInTheUploadFolderAreReplacedNeverWrittenThrough) {
    ASSERT_EQ(RunProgram({"/usr/bin/openssl", "genpkey", "-algorithm", "ed25519", "-out", Temp.File("key.pem")}), 0);
    const TTempFolder Outside;
    for (const char* Name : {"control", "signature", "readme", "releases/.keep"}) Outside.Write(Name, "outside");
    const std::string Live = Upload.File("rel");
    std::filesystem::create_directories(Live);
    for (const auto& [Link, Target] : {std::pair{"project.INF", "control"}, {"project.INF.sig", "signature"},
                                       {"readme.txt", "readme"}})
        std::filesystem::create_symlink(Outside.File(Target), Live + "/" + Link);
    TTestProject Project = Release(1);
    Project.UncDir = Live;
    Project.SignKey = Temp.File("key.pem");
    ASSERT_EQ(Build(Project), ExitSuccess) << Errors();
    for (const char* Name : {"control", "signature", "readme"}) EXPECT_EQ(Outside.Read(Name), "outside") << Name;
    EXPECT_FALSE(std::filesystem::is_symlink(Live + "/project.INF"));
    EXPECT_FALSE(std::filesystem::is_symlink(Live + "/project.INF.sig"));
    ExpectWholeRelease(Live, Live + "/");

    std::filesystem::remove_all(Live + "/project.releases");
    std::filesystem::create_directory_symlink(Outside.File("releases"), Live + "/project.releases");
    EXPECT_EQ(Build(Project), ExitUploadFailed);
    std::vector<std::string> Written;
    for (const auto& Entry : std::filesystem::directory_iterator(Outside.File("releases")))
        Written.push_back(Entry.path().filename());
    EXPECT_EQ(Written, std::vector<std::string>{".keep"});
}

// Files of the upload folder that no build made stay, whatever their names.
TEST_F(PublishTest, TheUsersOwnFilesInTheUploadFolderStay) {
    const std::string Live = Upload.File("rel");
    const std::vector<std::string> Own = {".readme.txt.a1b2c3", ".project.INF.Zz9Yy8", "readme.txt.part", "readme.txt",
                                          "notes/old.txt"};
    for (const std::string& Name : Own) Upload.Write("rel/" + Name, "mine");
    TTestProject Project = Release(1);
    Project.UncDir = Live;
    for (int Again = 0; Again < 3; ++Again) ASSERT_EQ(Build(Project), ExitSuccess) << Errors();
    for (const std::string& Name : Own) EXPECT_EQ(Upload.Read("rel/" + Name), "mine") << Name;
}

// A build killed while it packs a CAB leaves the library's temporary files; the next build removes
// them with the killed build's folder.
TEST_F(PublishTest, TheNextBuildRemovesWhatABuildKilledWhilePackingLeft) {
    TTestProject Project = Release(1);
    Project.UncDir = Upload.File("rel");
    Project.Entries[2].Content = Noise(24 << 20, 1);
    const std::string ProjectFile = WriteProject(Project);
    const auto Temporaries = [&] {
        std::vector<std::string> Found;
        for (const std::filesystem::path Path : PathsUnder(Temp.Path()))
            if (Path.filename().string().rfind("CAB", 0) == 0) Found.push_back(Path);
        return Found;
    };
    const pid_t Pid = StartShipwright({"/C", ProjectFile});
    ASSERT_TRUE(WaitUntil([&] { return !Temporaries().empty(); })) << Errors();
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);

    Project.Entries[2].Content = "small";
    ASSERT_EQ(Build(Project), ExitSuccess) << Errors();
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path()))
        EXPECT_NE(Entry.path().filename().string().rfind("shipwright-", 0), 0u) << Entry.path();
}

// A cancel while the server is far (its replies come late) ends the build; the log says that the
// live release is as it was, and what the build left there, which the next build removes.
TEST_F(PublishTest, ACancelOnAFarServerSaysWhatItLeft) {
    TFtpServerFixture Server;
    Server.SetThrottle(256 << 10);
    Server.Start();
    TFtpRelay Relay(Server.Port());
    const std::string Live = Server.Root() + "/pub/app", Base = "https://updates.example.org/app/";
    ASSERT_EQ(Build(FtpRelease(1, Relay.Port())), ExitSuccess) << Errors();
    Relay.DelayReplies("", std::chrono::milliseconds(150));
    TTestProject Project = FtpRelease(2, Relay.Port());
    for (int I = 0; I < 12; ++I) Project.Entries.push_back(TTestEntry("part" + std::to_string(I) + ".txt"));
    Project.Entries.push_back(TTestEntry("huge.bin", {}, false, std::string(4 << 20, 'h')));
    const pid_t Pid = StartShipwright({"/C", WriteProject(Project), "/L", Temp.File("build.log")});
    const auto Uploading = [&] {
        for (const std::string& Folder : ReleaseFolders(Live))
            if (std::filesystem::exists(Live + "/project.releases/" + Folder + "/huge.bin.part")) return true;
        return false;
    };
    ASSERT_TRUE(WaitUntil(Uploading)) << Errors();
    kill(Pid, SIGTERM);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status)) << Status;
    EXPECT_EQ(WEXITSTATUS(Status), ExitCancelled);
    EXPECT_EQ(LiveReadme(Live, Base), "release 1\nread me");
    const std::string Log = Temp.Read("build.log");
    const std::string AsItWas = "Nothing of this build was put in place: the release in ftp://user@127.0.0.1:" +
                                std::to_string(Relay.Port()) + "/pub/app is as it was";
    EXPECT_NE(Log.find(AsItWas), std::string::npos) << Log;
    const bool SaysLeft = Log.find(AsItWas + "; what this build uploaded is left in project.releases/") != std::string::npos;
    EXPECT_EQ(SaysLeft, ReleaseFolders(Live).size() == 2) << Log;

    Relay.DelayReplies("", std::chrono::milliseconds(0));
    ASSERT_EQ(Build(FtpRelease(3, Relay.Port())), ExitSuccess) << Errors();
    EXPECT_EQ(ReleaseFolders(Live).size(), 2u);
}

// A cancel that comes once the signature file is on its way to its place lets the control file
// follow it: the live control file and its signature file stay a pair, which older clients, which
// check signatures by that file, accept.
TEST_F(PublishTest, ACancelDuringTheSwitchLeavesTheControlFileWithItsSignature) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Temp));
    TFtpServerFixture Server;
    Server.Start();
    TFtpRelay Relay(Server.Port());
    const std::string Live = Server.Root() + "/pub/app", Base = "https://updates.example.org/app/";
    const auto Signed = [&](int Version) {
        TTestProject Project = SmallRelease(FtpRelease(Version, Relay.Port()));
        Project.SignKey = Temp.File("key.pem");
        return Project;
    };
    ASSERT_EQ(Build(Signed(1)), ExitSuccess) << Errors();
    const std::string Before = ReadFileText(Live + "/project.INF.sig");
    // The server renames at once, its answers come late: the build is cancelled while it waits for
    // the answer to the signature's switch.
    Relay.DelayReplies("RNTO", std::chrono::milliseconds(300));
    const pid_t Pid = StartShipwright({"/C", WriteProject(Signed(2))});
    ASSERT_TRUE(WaitUntil([&] { return ReadFileText(Live + "/project.INF.sig") != Before; })) << Errors();
    kill(Pid, SIGTERM);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status)) << Status;
    EXPECT_EQ(WEXITSTATUS(Status), ExitCancelled) << Errors();
    EXPECT_EQ(LiveReadme(Live, Base), "release 2\nread me");
    EXPECT_TRUE(VerifyEd25519(ReadFileText(Temp.File("key.pub.pem")), ReadFileText(Live + "/project.INF"),
                              ReadFileText(Live + "/project.INF.sig")));
    ExpectWholeRelease(Live, Base);
}

// The end of an upload to a slow server waits for it to take what the buffers hold: meanwhile the
// build shows the server's pace, and a cancel there ends it.
TEST_F(PublishTest, TheWaitAtTheEndOfAnUploadShowsTheServersPaceAndTakesACancel) {
    TFtpServerFixture Server;
    Server.SetThrottle(256 << 10);
    Server.Start();
    TTestProject Project = FtpRelease(1, Server.Port());
    Project.Entries = {{"huge.bin", {}, false, std::string(4 << 20, 'h')}};
    OpenForm();
    int Waiting = 0;
    const auto Progress = Form->NetCopy1->OnCopyProgress;
    Form->NetCopy1->OnCopyProgress = [&](TObject* Sender, Integer File, Int64 Size, Int64 Done) {
        Progress(Sender, File, Size, Done);
        if (Form->NetCopy1->WaitingForServer() && ++Waiting == 3) {
            BuildCancelled = true;
            Form->NetCopy1->CancelCopy();
        }
    };
    BuildHere(WriteProject(Project));
    EXPECT_GE(Waiting, 3);
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCancelled) << ConsoleLog;
    EXPECT_FALSE(std::filesystem::exists(Server.Root() + "/pub/app/project.INF"));
}

// Ctrl+C or SIGTERM while a CAB is packed stops the packing at once.
TEST_F(PublishTest, ASignalStopsThePackingAtOnce) {
    TTestProject Project = Release(1);
    Project.UncDir = Upload.File("rel");
    Project.Entries[2].Content = Noise(8 << 20, 7);
    OpenForm();
    bool Signalled = false;
    int After = 0;
    const auto Progress = Form->CABFile1->OnCompressProgress;
    Form->CABFile1->OnCompressProgress = [&](TObject* Sender, Int64 Position, Int64 Total) {
        After += Signalled;
        if (!Signalled && Position > 0) {
            Signalled = true;
            raise(SIGTERM);  // the build's handler takes it
        }
        Progress(Sender, Position, Total);
    };
    const std::string ProjectFile = WriteProject(Project);
    // The control file beside the project is written once the build has taken every entry.
    const std::string ControlFile = std::filesystem::path(ProjectFile).replace_extension(".INF");
    WriteFileText(ControlFile, "before");
    BuildHere(ProjectFile);
    EXPECT_EQ(ReadFileText(ControlFile), "before");
    EXPECT_TRUE(Signalled);
    EXPECT_EQ(After, 0);
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCancelled);
    EXPECT_NE(ConsoleLog.find("Build cancelled by signal " + std::to_string(SIGTERM)), std::string::npos);
    EXPECT_FALSE(Upload.Exists("rel/project.INF"));
    // The signal cancelled that build only: a build from the window afterwards runs to its end.
    Form->CABFile1->OnCompressProgress = Progress;
    ASSERT_TRUE(Form->OpenExistingProject(ProjectFile));
    Form->BuildProject();
    EXPECT_EQ(Form->Label22->Caption(), "Project Finished");
    EXPECT_TRUE(Upload.Exists("rel/project.INF"));
}

// A file that changes after the build summed it, before the release goes live, fails the build,
// which names the file; the live release stays the one before. The file may have been written
// long before the build (its stamp tells) or just before it (it is summed again).
TEST_F(PublishTest, AFileThatChangesWhileTheReleaseIsBuiltFailsTheBuild) {
    TFtpServerFixture Server;
    Server.Start();
    TFtpRelay Relay(Server.Port());
    const std::string Live = Server.Root() + "/pub/app", Base = "https://updates.example.org/app/";
    ASSERT_EQ(Build(FtpRelease(1, Relay.Port())), ExitSuccess) << Errors();
    for (const bool WrittenLongBefore : {true, false}) {
        SCOPED_TRACE(WrittenLongBefore ? "written long before" : "written just before");
        const std::string ProjectFile = WriteProject(FtpRelease(2, Relay.Port()));
        if (WrittenLongBefore)
            std::filesystem::last_write_time(Files.File("readme.txt"),
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        Relay.DelayReplies("", std::chrono::milliseconds(40));
        const pid_t Pid = StartShipwright({"/C", ProjectFile, "/L", Temp.File("build.log")});
        // The lock is taken once every file was summed, before the first upload.
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Live + "/project.releases/lock/owner"); })) << Errors();
        Files.Write("readme.txt", "release 3\nread me");  // the same size
        int Status = 0;
        waitpid(Pid, &Status, 0);
        Relay.DelayReplies("", std::chrono::milliseconds(0));
        ASSERT_TRUE(WIFEXITED(Status)) << Status;
        EXPECT_EQ(WEXITSTATUS(Status), ExitUploadFailed) << Errors();
        const std::string Log = Temp.Read("build.log");
        for (const std::string& Line :
             {"The file " + Files.File("readme.txt") + " changed while the release was built",
              "Nothing of this build was put in place: the release in ftp://user@127.0.0.1:" +
                  std::to_string(Relay.Port()) + "/pub/app is as it was"})
            EXPECT_NE(Log.find(Line), std::string::npos) << Line << "\n---\n" << Log;
        ExpectWholeRelease(Live, Base);
        EXPECT_EQ(LiveReadme(Live, Base), "release 1\nread me");
        EXPECT_EQ(ReleaseFolders(Live).size(), 1u);
    }
}

// The control file uploaded and signed is the one the build wrote, even when the copy beside the
// project is written again while the files are uploaded.
TEST_F(PublishTest, TheControlFileUploadedIsTheOneTheBuildWrote) {
    ASSERT_NO_FATAL_FAILURE(MakeSigningKey(Temp));
    TFtpServerFixture Server;
    Server.Start();
    TFtpRelay Relay(Server.Port());
    TTestProject Project = FtpRelease(1, Relay.Port());
    Project.SignKey = Temp.File("key.pem");
    const std::string ProjectFile = WriteProject(Project);
    const std::string ControlFile = std::filesystem::path(ProjectFile).replace_extension(".INF");
    Relay.DelayReplies("", std::chrono::milliseconds(40));
    const pid_t Pid = StartShipwright({"/C", ProjectFile, "/L", Temp.File("build.log")});
    const std::string Live = Server.Root() + "/pub/app";
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Live + "/project.releases/lock/owner"); })) << Errors();
    const std::string Written = ReadFileText(ControlFile);
    WriteFileText(ControlFile, "[update]\r\nversion=written again\r\n");
    int Status = 0;
    waitpid(Pid, &Status, 0);
    Relay.DelayReplies("", std::chrono::milliseconds(0));
    ASSERT_TRUE(WIFEXITED(Status)) << Status;
    ASSERT_EQ(WEXITSTATUS(Status), ExitSuccess) << Errors();
    EXPECT_EQ(ReadFileText(Live + "/project.INF"), Written);
    EXPECT_TRUE(VerifyEd25519(ReadFileText(Temp.File("key.pub.pem")), ReadFileText(Live + "/project.INF"),
                              ReadFileText(Live + "/project.INF.sig")));
    ExpectWholeRelease(Live, "https://updates.example.org/app/");
}

// Former release folders that cannot be removed are each logged with the reason of their own.
TEST_F(PublishTest, EachFormerReleaseFolderLeftSaysWhyItself) {
    TFtpServerFixture Server;
    Server.Start();
    const std::string Live = Server.Root() + "/pub/app";
    ASSERT_EQ(Build(FtpRelease(1, Server.Port())), ExitSuccess) << Errors();
    // A release folder holds files only: one with a folder inside stays.
    const std::vector<std::string> Stuck = {"20200101-000000-aaaaaa", "20200102-000000-bbbbbb"};
    for (const std::string& Folder : Stuck) Server.Folder().Write("pub/app/project.releases/" + Folder + "/inner/file", "x");
    std::string Output;
    ASSERT_EQ(RunShipwright({"/C", WriteProject(FtpRelease(2, Server.Port())), "/L", Temp.File("build.log")}, Output),
              ExitSuccess)
        << Errors();
    const std::string Log = Temp.Read("build.log");
    for (const std::string& Folder : Stuck) {
        const std::string Left = "The former release folder project.releases/" + Folder + " cannot be removed : ";
        const size_t At = Log.find(Left);
        ASSERT_NE(At, std::string::npos) << Left << "\n---\n" << Log;
        const std::string Why = Log.substr(At + Left.size(), Log.find('\n', At) - At - Left.size());
        EXPECT_NE(Why.find(Folder), std::string::npos) << Why;
    }
}

}  // namespace
