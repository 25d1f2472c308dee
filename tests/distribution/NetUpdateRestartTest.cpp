// End to end: a small application (this test program started again in application mode) updates
// itself from a loopback server; the restart program puts the "_NEW" file and the cabinet in
// place after the application has ended and starts the new application. An application killed
// while it installs an update, or a restart program killed while it puts the components in
// place, leaves its next run a whole release to find.
#include <glob.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/support/ScopedVariable.h"
#include "platform/win/Process.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Synch.h"
#include "platform/win/SzddFormat.h"
#include "distribution/NetUpdateRecord.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

constexpr const char* ApplicationModeVariable = "NETUPDATE_TEST_APPLICATION_URL";

// In application mode the program runs one headless update and ends before any test runs.
class TApplicationMode : public ::testing::Environment {
public:
    void SetUp() override {
        const char* Address = std::getenv(ApplicationModeVariable);
        if (!Address) return;
        bool Closed = false;
        {
            TNetUpdate Update(nullptr);
            Update.SetURL(Address);
            Update.SetPublicKey(ReadFileText(std::getenv("NETUPDATE_TEST_APPLICATION_KEY")));
            Update.SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
            Update.SetExtractCAB(true);
            Update.SetLogging(true);
            Update.OnAppDoClose = [&](TObject*) { Closed = true; };
            Update.DoUpdate(false);
        }
        std::exit(Closed ? 0 : 3);
    }
};

const auto* const ApplicationMode = ::testing::AddGlobalTestEnvironment(new TApplicationMode);

// Log lines without their time stamps (client: 22 characters, restart program: 24).
std::vector<std::string> LogLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        const bool Client = Line.size() > 22 && Line.compare(19, 3, " : ") == 0;
        Lines.push_back(Line.substr(Client ? 22 : Line.size() > 24 ? 24 : 0));
    }
    return Lines;
}

bool Contains(const std::vector<std::string>& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// A client whose restart program does nothing (or what Program says): it leaves the hand-over
// folder as the real one finds it.
class TStubRestartClient : public TNetUpdate {
public:
    explicit TStubRestartClient(std::string Program = "#!/bin/sh\n") : TNetUpdate(nullptr), FProgram(std::move(Program)) {}
    void ExtractUpdater() override {
        WriteFileText(WinTempDir() + "nusetup.exe", FProgram);
        chmod((WinTempDir() + "nusetup.exe").c_str(), 0700);
    }

private:
    std::string FProgram;
};

// Whether Condition holds within a minute.
bool Within(const std::function<bool()>& Condition) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Condition() && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Condition();
}

using TRecord = std::map<std::string, std::string>;

// The restart program writes into the registry its environment names: the test's own, as the client.
class NetUpdateRestartTest : public NetUpdateTest {
protected:
    void SetUp() override {
        NetUpdateTest::SetUp();
        SetRegistryFolder(Config.Path() + "/shipwright/registry");
    }

    // The record of the installed release: each of its values that is there.
    static TRecord Recorded() {
        TRegistry Registry;
        TRecord Values;
        if (Registry.OpenKey(RecordKey, true))
            for (const char* Name : {"LastURL", "LastDate", "LastTime"})
                if (Registry.ValueExists(Name)) Values[Name] = Registry.ReadString(Name);
        return Values;
    }
    static void SetRecorded(const TRecord& Values) {
        TRegistry Registry;
        ASSERT_TRUE(Registry.OpenKey(RecordKey, true));
        for (const char* Name : {"LastURL", "LastDate", "LastTime"})
            if (Values.count(Name))
                Registry.WriteString(Name, Values.at(Name));
            else
                Registry.DeleteValue(Name);
    }

    // Serves a signed control file: Head, then an entry for each file, which is served beside it.
    static std::string ServeRelease(const std::string& Folder, const std::map<std::string, std::string>& Files,
                                    const std::string& Head, const TSigningKey& Key) {
        std::string Text = Head + "[files]\r\ncount=" + std::to_string(Files.size()) + "\r\n";
        int Entry = 0;
        for (const auto& [Name, Content] : Files)
            Text += "[file" + std::to_string(++Entry) + "]\r\nurl=" + Serve(Folder + "/" + Name, Content) +
                    "\r\nsha256=" + SHA256Hex(Content) + "\r\nfilesize=" + std::to_string(Content.size()) + "\r\n";
        return ServeSigned(Folder + "/update.inf", Text, Key);
    }

    // Serves, in Name, a signed release of the application component app_NEW (NewApplication)
    // dated 2099, downloaded into Folder; answers the control file's address.
    static std::string ServeApplicationRelease(const std::string& Name, const std::string& Folder, const TSigningKey& Key) {
        const std::string Text = "[update]\r\ndate=1/1/2099\r\n[application]\r\nappupdate=1\r\nappname=app\r\n"
                                 "appcomps=app_NEW\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                                 Serve(Name + "/app_NEW", NewApplication) + "\r\nsha256=" + SHA256Hex(NewApplication) +
                                 "\r\nfilesize=" + std::to_string(NewApplication.size()) + "\r\ntargetdir=" + Folder + "\r\n";
        return ServeSigned(Name + "/update.inf", Text, Key);
    }

    // Hands the release of the signed control file at Address over, as a client does that may
    // restart its application; answers the hand-over folder, left for the restart program.
    std::string HandOver(const std::string& Address, const TSigningKey& Key) {
        TStubRestartClient Client;
        Client.LastURLEntry() = RecordEntry;
        return HandOver(Client, Address, Key);
    }
    // The same, by a client set up beforehand.
    static std::string HandOver(TStubRestartClient& Client, const std::string& Address, const TSigningKey& Key) {
        Client.SetPublicKey(Key.PublicPEM());
        Client.SetURL(Address);
        Client.SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
        Client.OnAppRestart = [](TObject*, bool& Allow) { Allow = true; };
        bool Closed = false;
        Client.OnAppDoClose = [&](TObject*) { Closed = true; };
        Client.DoUpdate(false);
        EXPECT_TRUE(Closed);
        return ExcludeTrailingPathDelimiter(Client.WinTempDir());
    }

    // The client's next check of the control file at Address, which first settles what an ended
    // client or restart program left; answers whether it offers a release. Given a TempDirectory,
    // the client hands over there, not in its private folder (UseWinTempDir false).
    static bool NextClientRun(const std::string& Address, const TSigningKey& Key,
                              const std::string& TempDirectory = {}) {
        TNetUpdate Next(nullptr);
        Next.LastURLEntry() = RecordEntry;
        Next.SetPublicKey(Key.PublicPEM());
        Next.SetURL(Address);
        if (!TempDirectory.empty()) {
            Next.SetUseWinTempDir(false);
            Next.SetTempDirectory(TempDirectory);
        }
        return Next.NewVersionAvailable(false);
    }

    static inline const std::string NewApplication = "new app";
    static inline const TLastURLEntry RecordEntry{true, "\\Software\\Vexon\\RestartTest", "Update",
                                                  TLastURLReg::lurLOCALUSER};
    static inline const std::string RecordKey = RecordEntry.Key + "\\" + RecordEntry.Section;
    TTempFolder Config;
    const TScopedVariable ConfigHome{"XDG_CONFIG_HOME", Config.Path()};
};

TEST_F(NetUpdateRestartTest, ApplicationIsReplacedAndStartedAgain) {
    const TSigningKey Key;
    App.Write("key.pem", Key.PublicPEM());
    App.Write("myapp", "#!/bin/sh\necho old > old.txt\n");
    chmod(App.File("myapp").c_str(), 0755);
    const std::string NewApplication = "#!/bin/sh\necho \"restarted $*\" > restarted.txt\n";

    const TTempFolder Work;
    Work.Write("readme.txt", "from the cabinet");
    ASSERT_EQ(RunProgram({"/usr/bin/gcab", "-c", "-n", Work.File("data.cab"), Work.File("readme.txt")}), 0);
    const std::string Cabinet = Work.Read("data.cab");

    const struct {
        std::string Name, Content, Keys;
    } Files[] = {
        {"myapp_NEW", NewApplication, ""},
        {"My Tool_NEW", "new tool", ""},
        {"data.cab", Cabinet, "compressed=1\r\n"},
        {"plain.txt", "plain", "targetdir=" + App.File("data") + "\r\n"},
    };
    std::string Text = "[update]\r\nunconditional=1\r\n[application]\r\nappupdate=1\r\nappname=myapp\r\n"
                       "appparam=-x --fast\r\nappcomps=myapp_NEW \"My Tool_NEW\" data.cab \r\nsilentrestart=1\r\n"
                       "[files]\r\ncount=4\r\n";
    for (size_t I = 0; I < std::size(Files); ++I)
        Text += "[file" + std::to_string(I + 1) + "]\r\nurl=" + Serve("e2e/" + Files[I].Name, Files[I].Content) +
                "\r\nsha256=" + SHA256Hex(Files[I].Content) + "\r\nfilesize=" + std::to_string(Files[I].Content.size()) +
                "\r\n" + Files[I].Keys;

    setenv(ApplicationModeVariable, ServeSigned("e2e/update.inf", Text, Key).c_str(), 1);
    setenv("NETUPDATE_TEST_APPLICATION_KEY", App.File("key.pem").c_str(), 1);
    DWORD ProcessId = 0;
    const HANDLE Application = StartProcess({"/proc/self/exe"}, App.Path(), &ProcessId);
    unsetenv(ApplicationModeVariable);
    unsetenv("NETUPDATE_TEST_APPLICATION_KEY");
    ASSERT_NE(Application, nullptr);
    WaitForSingleObject(Application, INFINITE);
    DWORD ExitCode = 1;
    GetExitCodeProcess(Application, &ExitCode);
    CloseHandle(Application);
    ASSERT_EQ(ExitCode, 0u);

    // The restart program works on after the application has ended.
    for (int Wait = 0; Wait < 600 && !App.Exists("restarted.txt"); ++Wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int Wait = 0; Wait < 50 && App.Read("restarted.txt").empty(); ++Wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    EXPECT_EQ(App.Read("restarted.txt"), "restarted -x --fast\n");
    EXPECT_EQ(App.Read("myapp"), NewApplication);
    EXPECT_EQ(App.Read("My Tool"), "new tool");
    EXPECT_EQ(App.Read("readme.txt"), "from the cabinet");
    EXPECT_EQ(App.Read("data/plain.txt"), "plain");
    EXPECT_FALSE(App.Exists("old.txt"));
    // The hand-over folder went with the restart program, the new file and the cabinet in it.
    std::vector<std::string> Left;
    for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path())) Left.push_back(Entry.path().filename());
    EXPECT_TRUE(std::none_of(Left.begin(), Left.end(), [](const std::string& Name) { return Name.rfind("NetUpdate.", 0) == 0; }))
        << testing::PrintToString(Left);

    const std::vector<std::string> Log = LogLines(Docs.Read("NUPDATE.LOG"));
    for (const std::string& Line : {
             std::string("[968] Start update : Non threaded update --------------------------- (Status:0) (Error:0)"),
             std::string("[963] Start NetUpdate process with version : 2.4.4.0 (Status:0) (Error:0)"),
             std::string("[962] Found application component : myapp_NEW (Status:0) (Error:0)"),
             std::string("[962] Found application component : data.cab (Status:0) (Error:0)"),
             std::string("[948] Finished processing update control file (Status:3) (Error:0)"),
             "[959] Restart app in directory : " + App.Path() + " (Status:0) (Error:0)",
             std::string("UPD v2.0.4.0 started"),
             "UPD current directory: " + App.Path(),
             std::string("Upd copying file : myapp_NEW to myapp"),
             std::string("Upd cab extract data.cab"),
             "UPD restart " + App.Path() + "/myapp -x --fast",
             std::string("UPD has EXE restarted"),
         })
        EXPECT_TRUE(Contains(Log, Line)) << Line;
    EXPECT_TRUE(std::any_of(Log.begin(), Log.end(), [](const std::string& Line) {
        return Line.rfind("UPD removed ", 0) == 0 && Line.find("/NetUpdate.") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(Log.begin(), Log.end(), [](const std::string& Line) {
        return Line.rfind("UPD waited from ", 0) == 0 && Line.find(" for application close") != std::string::npos;
    }));
    EXPECT_EQ(Docs.Read("NUPDATE.INI"), "[CONFIG]\r\nLOGFILENAME=NUPDATE.LOG\r\n\r\n");
}

// Killed at any step of its install (strace kills it as it makes the call), the application
// leaves files of both releases and temporary files beside them; the next run of the client,
// even one that finds nothing new, makes the install whole again, old or new, and leaves nothing
// of the killed one.
TEST_F(NetUpdateRestartTest, AnInstallKilledAtAnyStepIsMadeWholeByTheNextRun) {
    const TSigningKey Key;
    Docs.Write("key.pem", Key.PublicPEM());
    const struct {
        std::string Name, Folder, Old, New;
    } Files[] = {
        {"a.txt", "data", "old a", "new a"},
        {"b.txt", "data", "old b", "new b"},
        {"c.txt", "data/sub/new", "", "new c"},  // in folders the install makes
        {"d.txt", "other", "old d", "new d"},
        {"n.txt", "data", "", "new n"},  // where no file was
    };
    std::string Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=" + std::to_string(std::size(Files)) + "\r\n";
    for (size_t I = 0; I < std::size(Files); ++I)
        Text += "[file" + std::to_string(I + 1) + "]\r\nurl=" + Serve("killed/" + Files[I].Name, Files[I].New) +
                "\r\nsha256=" + SHA256Hex(Files[I].New) + "\r\nfilesize=" + std::to_string(Files[I].New.size()) +
                "\r\ntargetdir=" + App.File(Files[I].Folder) + "\r\n";
    const std::string Address = ServeSigned("killed/update.inf", Text, Key);
    const std::string Nothing = ServeSigned("killed/none.inf", "[update]\r\n", Key);
    const auto Install = [&](bool New) {
        std::filesystem::remove_all(App.Path());
        std::filesystem::create_directories(App.Path());
        for (const auto& File : Files)
            if (New || !File.Old.empty()) App.Write(File.Folder + "/" + File.Name, New ? File.New : File.Old);
        return Tree(App.Path());
    };
    const auto NewRelease = Install(true), OldRelease = Install(false);

    const TScopedVariable Application(ApplicationModeVariable, Address);
    const TScopedVariable KeyFile("NETUPDATE_TEST_APPLICATION_KEY", Docs.File("key.pem"));
    // LeakSanitizer cannot look at a traced program.
    const TScopedVariable NoLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
    const std::string Program = std::filesystem::read_symlink("/proc/self/exe");
    int Kills = 0;
    for (const std::string Call : {"rename", "renameat2", "link"}) {
        for (int Number = 1; Number < 100; ++Number) {
            SCOPED_TRACE("killed at " + Call + " " + std::to_string(Number));
            Install(false);
            const bool Killed = RunProgram({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + Call, "-e",
                                            "inject=" + Call + ":signal=KILL:when=" + std::to_string(Number), Program}) == -1;
            NextClientRun(Nothing, Key);
            const auto Now = Tree(App.Path());
            EXPECT_TRUE(Now == OldRelease || Now == NewRelease) << testing::PrintToString(Now);
            EXPECT_TRUE(Tree(Temp.Path()).empty()) << testing::PrintToString(Tree(Temp.Path()));
            if (!Killed) {  // the run made fewer such calls: each was tried
                EXPECT_EQ(Now, NewRelease);
                break;
            }
            ++Kills;
        }
    }
    // Every call of each kind is tried; the floor only shows the kills happened.
    EXPECT_GE(Kills, 15);
}

// How many staging folders of restart programs the hand-over folder holds.
size_t RestartStages(const std::string& HandOver) {
    glob_t Found{};
    const size_t Count = glob((HandOver + "/stage.*").c_str(), GLOB_ONLYDIR, nullptr, &Found) == 0 ? Found.gl_pathc : 0;
    globfree(&Found);
    return Count;
}

// The state its journal was left in by a restart program that was killed (empty: none was left).
std::string RestartJournalState(const std::string& HandOver) {
    glob_t Found{};
    std::string State;
    if (glob((HandOver + "/stage.*/install.journal").c_str(), 0, nullptr, &Found) == 0) {
        const std::string Text = ReadFileText(Found.gl_pathv[0]);
        const size_t Start = Text.find('\0') + 1;
        State = Text.substr(Start, Text.find('\0', Start) - Start);
    }
    globfree(&Found);
    return State;
}

// Killed at any step (strace kills it as it makes the call), the restart program leaves the
// application as it was or wholly new, never some components new and others old, and the release
// recorded exactly when it is new: the next run of the client, even one that finds nothing new,
// finishes the switch once every file was ready (else takes back what was made), records the
// release of a finished switch and removes what was left. One left as it was takes the next
// hand-over. So it goes in the client's private hand-over folder and in its TempDirectory, a folder
// of the user's that stays.
struct THandOverRoad {
    const char* Label;
    bool Private;
};

void PrintTo(const THandOverRoad& Road, std::ostream* Out) { *Out << Road.Label; }

class NetUpdateRestartKillTest : public NetUpdateRestartTest, public ::testing::WithParamInterface<THandOverRoad> {};

TEST_P(NetUpdateRestartKillTest, ARestartKilledAtAnyStepLeavesTheApplicationWholeForTheNextRun) {
    const TSigningKey Key;
    const std::string Nothing = ServeSigned("restart-killed/none.inf", "[update]\r\n", Key);

    std::string Cabinet;
    {
        const TTempFolder Work;
        Work.Write("readme.txt", "new readme");
        Work.Write("docs/guide.txt", "new guide");
        ASSERT_EQ(RunProgram({"/usr/bin/env", "-C", Work.Path(), "/usr/bin/gcab", "-c", "data.CAB", "readme.txt",
                              "docs/guide.txt"}), 0);
        Cabinet = Work.Read("data.CAB");
    }
    const std::string Notes = "new notes";
    const std::vector<Byte> Packed = Szdd::Compress(std::vector<Byte>(Notes.begin(), Notes.end()), 't');
    // The release: one component of each kind that is put in place by a copy, and beside them the
    // patch tool and the file the list names.
    const std::map<std::string, std::string> Files = {
        {"app_NEW", "#!/bin/sh\necho new\n"},
        {"data.CAB", Cabinet},
        {"lib.so.PAT", "patch data"},
        {"patcher.exe", "#!/bin/sh\nfor Last; do :; done\nprintf 'version 2' > \"$Last\"\n"},
        {"extra.txt", "new extra"},
        {"files.INF", "[FILES]\r\nCOUNT=1\r\nFILE1=extra.txt\r\nTARGET1=sub/extra.txt\r\n"},
        {"notes.tx_", std::string(Packed.begin(), Packed.end())},
    };
    const std::string Address = ServeRelease("restart-killed", Files,
                                             "[update]\r\ndate=1/1/2099\r\n[action]\r\nupdateURL=" + Nothing +
                                                 "\r\n[application]\r\nappupdate=1\r\nappname=app\r\n"
                                                 "appcomps=app_NEW data.CAB lib.so.PAT files.INF notes.tx_\r\n",
                                             Key);

    // The client hands the release over and records nothing yet; the registry and the folder it
    // left are what the restart program starts from each time.
    const TRecord OldRecord = {{"LastDate", "01/01/2000"}};
    const TRecord NewRecord = {{"LastDate", "01/01/2099"}, {"LastURL", Nothing}};
    SetRecorded(OldRecord);
    std::map<std::string, std::string> Left;
    {
        const std::string HandedOver = HandOver(Address, Key);
        Left = Tree(HandedOver);
        std::filesystem::remove_all(HandedOver);
    }
    const TRecord AtHandOver = Recorded();
    EXPECT_EQ(AtHandOver, OldRecord);
    const std::string Folder = GetParam().Private ? "NetUpdate.abcdef" : "handover";
    const std::string HandOver = Temp.File(Folder), Program = HandOver + "/nusetup.exe";
    const auto HandOverComponents = [&] {
        std::filesystem::remove_all(HandOver);
        for (const auto& [Name, Content] : Left) Temp.Write(Folder + "/" + Name, Content);
        std::filesystem::copy_file(SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup", Program,
                                   std::filesystem::copy_options::overwrite_existing);
        chmod((HandOver + "/patcher.exe").c_str(), 0700);  // downloads carry no execute right
        chmod(HandOver.c_str(), 0700);
        if (!GetParam().Private) {  // a folder of the user's whose name only looks like a staging folder's
            Temp.Write(Folder + "/stage.photos/mine.jpg", "mine");
            chmod((HandOver + "/stage.photos").c_str(), 0755);
        }
        SetRecorded(AtHandOver);
    };
    std::vector<std::string> Run{"/usr/bin/env", "-C", App.Path(), Program, "0", "X", "null", " ", HandOver,
                                 "app_NEW", "data.CAB", "lib.so.PAT", "files.INF", "notes.tx_"};

    const std::map<std::string, std::string> OldFiles = {
        {"app", "#!/bin/sh\necho old\n"}, {"readme.txt", "old readme"}, {"lib.so", "version 1"},
        {"notes.txt", "old notes"}};
    const auto Install = [&](bool New) {
        std::filesystem::remove_all(App.Path());
        std::filesystem::create_directories(App.Path());
        for (const auto& [Name, Content] : OldFiles) App.Write(Name, Content);
        chmod(App.File("app").c_str(), 0750);
        if (New) {
            HandOverComponents();
            EXPECT_EQ(RunProgram(Run), 0);
        }
        return Tree(App.Path());
    };
    // The application keeps its execute right at every step.
    const auto Executable = [&] {
        struct stat Info {};
        return stat(App.File("app").c_str(), &Info) == 0 && (Info.st_mode & 07777) == 0750;
    };
    // What stays of the hand-over: nothing of a private folder; of a TempDirectory, what the client
    // left there but the record.
    const auto TempNames = [&] {
        std::vector<std::string> Names;
        for (const auto& Entry : Tree(Temp.Path())) Names.push_back(Entry.first);
        return Names;
    };
    HandOverComponents();
    std::vector<std::string> Kept;
    if (!GetParam().Private) Kept = TempNames();
    std::erase(Kept, Folder + "/" + HandedOverRecordName);
    const auto NewRelease = Install(true);
    ASSERT_EQ(Recorded(), NewRecord);
    EXPECT_EQ(TempNames(), Kept);
    const auto OldRelease = Install(false);
    ASSERT_EQ(NewRelease.at("app"), Files.at("app_NEW"));
    ASSERT_EQ(NewRelease.at("readme.txt"), "new readme");
    ASSERT_EQ(NewRelease.at("docs/guide.txt"), "new guide");
    ASSERT_EQ(NewRelease.at("lib.so"), "version 2");
    ASSERT_EQ(NewRelease.at("sub/extra.txt"), "new extra");
    ASSERT_EQ(NewRelease.at("notes.txt"), Notes);

    // LeakSanitizer cannot look at a traced program.
    const TScopedVariable NoLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
    Run.insert(Run.begin(), {"/usr/bin/strace", "-qq", "-o", "/dev/null", "-e", "", "-e", ""});
    int Kills = 0;
    // A kill before each call that writes, names, removes or flushes reaches every state the disk
    // can be left in (a file made empty is seen so at its first write).
    for (const std::string Call : {"write", "fsync", "syncfs", "mkdir", "link", "rename", "renameat2", "unlink", "rmdir"}) {
        for (int Number = 1; Number < 1000; ++Number) {
            SCOPED_TRACE("killed at " + Call + " " + std::to_string(Number));
            Install(false);
            HandOverComponents();
            Run[5] = "trace=" + Call;
            Run[7] = "inject=" + Call + ":signal=KILL:when=" + std::to_string(Number);
            const bool Killed = RunProgram(Run) == -1;
            const bool Switched = RestartJournalState(HandOver) == "ready";
            EXPECT_TRUE(Executable());
            NextClientRun(Nothing, Key, GetParam().Private ? std::string() : HandOver);
            const auto Now = Tree(App.Path());
            EXPECT_TRUE(Now == OldRelease || Now == NewRelease) << testing::PrintToString(Now);
            EXPECT_EQ(Recorded(), Now == NewRelease ? NewRecord : OldRecord);
            EXPECT_TRUE(Executable());
            EXPECT_EQ(TempNames(), Kept);
            if (!Killed) {  // the run made fewer such calls: each was tried
                EXPECT_EQ(Now, NewRelease);
                break;
            }
            ++Kills;
            if (Switched) {
                EXPECT_EQ(Now, NewRelease);
            }
            // Left as it was, the application takes the next hand-over of the release.
            if (Now == OldRelease) {
                HandOverComponents();
                EXPECT_EQ(RunProgram(std::vector<std::string>(Run.begin() + 8, Run.end())), 0);
                EXPECT_EQ(Tree(App.Path()), NewRelease);
                EXPECT_EQ(Recorded(), NewRecord);
            }
        }
    }
    // Every call of each kind is tried; the floor only shows the kills happened.
    EXPECT_GE(Kills, 30);
}

INSTANTIATE_TEST_SUITE_P(HandOver, NetUpdateRestartKillTest,
                         ::testing::Values(THandOverRoad{"PrivateFolder", true}, THandOverRoad{"TempDirectory", false}),
                         [](const ::testing::TestParamInfo<THandOverRoad>& Info) { return Info.param.Label; });

// A restart program in a TempDirectory holds the lock on its staging folder from its start: a
// client run meanwhile, while it waits for the application or runs a program component between
// two switches, leaves it alone, and the program puts the whole release in place and records it.
TEST_F(NetUpdateRestartTest, ARunningRestartProgramIsLeftAloneByAClientRun) {
    const TSigningKey Key;
    const std::string Nothing = ServeSigned("restart-running/none.inf", "[update]\r\n", Key);
    const std::string HandOver = Temp.File("handover"), Program = HandOver + "/nusetup.exe";
    const struct {
        const char* Name;
        bool WaitsForTheApplication;
    } Cases[] = {{"waiting for the application", true}, {"running a program component", false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::filesystem::remove_all(HandOver);
        std::filesystem::remove_all(App.Path());
        const TTempFolder Signals;
        // The application, or the program component, works until it is let go.
        const std::string Waiter = "#!/bin/sh\ntouch '" + Signals.File("started") + "'\nfor i in $(seq 1200); do [ -e '" +
                                   Signals.File("go") + "' ] && exit 0; sleep 0.05; done\n";
        Temp.Write("handover/a_NEW", "new a");
        Temp.Write("handover/b_NEW", "new b");
        Temp.Write("handover/wait.EXE", Waiter);
        std::filesystem::copy_file(SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup", Program);
        chmod(HandOver.c_str(), 0700);
        TUpdateRecord Record(RecordEntry);
        Record.SetDate(EncodeDate(2099, 1, 1));
        Record.Save(HandOver + "/" + HandedOverRecordName);
        SetRecorded({{"LastDate", "01/01/2000"}});
        App.Write("a", "old a");
        App.Write("b", "old b");

        DWORD ApplicationId = 0;
        HANDLE Application = nullptr;
        std::vector<std::string> Run{"/usr/bin/env", "-C", App.Path(), Program, "0", "X", "null", " ", HandOver,
                                     "a_NEW", "wait.EXE", "b_NEW"};
        if (Case.WaitsForTheApplication) {
            Application = StartProcess({"/bin/sh", "-c", Waiter}, "", &ApplicationId);
            ASSERT_NE(Application, nullptr);
            Run[4] = std::to_string(ApplicationId);
            Run.erase(Run.begin() + 10);
        }
        const HANDLE Restart = StartProcess(Run, "");
        ASSERT_NE(Restart, nullptr);
        ASSERT_TRUE(Within([&] { return Signals.Exists("started") && RestartStages(HandOver) == 1; }));
        NextClientRun(Nothing, Key, HandOver);
        EXPECT_EQ(RestartStages(HandOver), 1u);
        EXPECT_TRUE(FileExists(HandOver + "/" + HandedOverRecordName));
        EXPECT_EQ(Recorded(), (TRecord{{"LastDate", "01/01/2000"}}));
        EXPECT_EQ(App.Read("a"), Case.WaitsForTheApplication ? "old a" : "new a");

        Signals.Write("go", "");
        EXPECT_EQ(WaitForSingleObject(Restart, 60000), WAIT_OBJECT_0);
        CloseHandle(Restart);
        if (Application) CloseHandle(Application);
        EXPECT_EQ(App.Read("a"), "new a");
        EXPECT_EQ(App.Read("b"), "new b");
        EXPECT_EQ(Recorded(), (TRecord{{"LastDate", "01/01/2099"}}));
        EXPECT_EQ(RestartStages(HandOver), 0u);
        EXPECT_FALSE(FileExists(HandOver + "/" + HandedOverRecordName));
    }
}

// What a restart program that ended left in a TempDirectory is settled only in a folder of the
// user's own, in which no other user may write.
TEST_F(NetUpdateRestartTest, OnlyATempDirectoryOfTheUsersOwnIsSettled) {
    const TSigningKey Key;
    const std::string Nothing = ServeSigned("restart-shared/none.inf", "[update]\r\n", Key);
    const std::string HandOver = Temp.File("handover");
    const struct {
        const char* Name;
        mode_t Mode;
        bool Settled;
    } Cases[] = {{"the user's own", 0700, true}, {"others may write in it", 0777, false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::filesystem::remove_all(HandOver);
        SetRecorded({{"LastDate", "01/01/2000"}});
        // The restart program ended after its switch, before it wrote the record.
        Temp.Write("handover/stage.abcdef/0.cab/readme.txt", "staged");
        chmod((HandOver + "/stage.abcdef").c_str(), 0700);
        TUpdateRecord Record(RecordEntry);
        Record.SetDate(EncodeDate(2099, 1, 1));
        Record.Save(HandOver + "/" + SwitchedRecordName);
        chmod(HandOver.c_str(), Case.Mode);
        NextClientRun(Nothing, Key, HandOver);
        EXPECT_EQ(RestartStages(HandOver), Case.Settled ? 0u : 1u);
        EXPECT_EQ(FileExists(HandOver + "/" + SwitchedRecordName), !Case.Settled);
        EXPECT_EQ(Recorded(), (TRecord{{"LastDate", Case.Settled ? "01/01/2099" : "01/01/2000"}}));
    }
}

// A record that an earlier hand-over left in the TempDirectory, whose restart program ended before
// its switch, goes with the next hand-over: the restart program carries no record but its own
// run's, and this run, which keeps no registry entry, has none.
TEST_F(NetUpdateRestartTest, AHandOverCarriesNoRecordOfAnEarlierOne) {
    const TSigningKey Key;
    const std::string Folder = Temp.File("handover"), Record = Folder + "/" + HandedOverRecordName;
    TUpdateRecord Earlier(RecordEntry);
    Earlier.SetDate(EncodeDate(2099, 1, 1));
    std::filesystem::create_directories(Folder);
    chmod(Folder.c_str(), 0700);
    Earlier.Save(Record);

    TStubRestartClient Client;
    Client.SetUseWinTempDir(false);
    Client.SetTempDirectory(Folder);
    HandOver(Client, ServeApplicationRelease("earlier-record", Folder, Key), Key);
    EXPECT_EQ(ReadFileText(Folder + "/app_NEW"), NewApplication);
    EXPECT_FALSE(FileExists(Record));
}

// A hand-over in a TempDirectory is taken before its record is written: a client that checks there
// before the restart program has begun its work leaves the record, which goes only once the restart
// program has ended without a switch.
TEST_F(NetUpdateRestartTest, AClientCheckingBeforeTheRestartProgramBeginsKeepsTheRecord) {
    const TSigningKey Key;
    const std::string Folder = Temp.File("handover"), Record = Folder + "/" + HandedOverRecordName;
    std::filesystem::create_directories(Folder);
    chmod(Folder.c_str(), 0700);
    const TTempFolder Signals;
    TStubRestartClient Client("#!/bin/sh\nfor i in $(seq 1200); do [ -e '" + Signals.File("go") +
                              "' ] && exit 0; sleep 0.05; done\n");
    Client.LastURLEntry() = RecordEntry;
    Client.SetUseWinTempDir(false);
    Client.SetTempDirectory(Folder);
    HandOver(Client, ServeApplicationRelease("held-record", Folder, Key), Key);
    ASSERT_TRUE(FileExists(Record));

    const std::string Nothing = ServeSigned("held-record/none.inf", "[update]\r\n", Key);
    NextClientRun(Nothing, Key, Folder);
    EXPECT_TRUE(FileExists(Record));
    Signals.Write("go", "");
    EXPECT_TRUE(Within([&] {
        NextClientRun(Nothing, Key, Folder);
        return RestartStages(Folder) == 0;
    }));
    EXPECT_FALSE(FileExists(Record));
}

// The release is recorded once the restart program has put it wholly in place, and only then: one
// it keeps out, for a component that cannot be made ready, is offered again by the next check.
// A record the registry cannot take is said so, and not taken for written.
TEST_F(NetUpdateRestartTest, ARecordTheRegistryRefusesSaysWhy) {
    TUpdateRecord Record(RecordEntry);
    Record.SetDate(EncodeDate(2099, 1, 1));
    const std::string Saved = Temp.File("nusetup.recorded");
    Record.Save(Saved);
    Temp.Write("registry", "a file where the registry's folder would be");
    SetRegistryFolder(Temp.File("registry") + "/shipwright");
    String Why;
    EXPECT_FALSE(TUpdateRecord::WriteSaved(Saved, Why));
    EXPECT_NE(Why.find("cannot be opened"), String::npos) << Why;
    EXPECT_FALSE(FileExists(Saved));
}

TEST_F(NetUpdateRestartTest, AReleaseKeptOutIsOfferedAgain) {
    const TSigningKey Key;
    const TTempFolder Work;
    Work.Write("readme.txt", "new readme");
    ASSERT_EQ(RunProgram({"/usr/bin/gcab", "-c", "-n", Work.File("data.CAB"), Work.File("readme.txt")}), 0);
    const struct {
        const char* Name;
        std::string Cabinet;
        bool InPlace;
    } Cases[] = {
        {"every component is made ready", Work.Read("data.CAB"), true},
        {"the cabinet cannot be read", "not a cabinet", false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::filesystem::remove_all(App.Path());
        App.Write("app", "old");
        SetRecorded({{"LastDate", "01/01/2000"}});
        const std::string Address =
            ServeRelease("kept-out-" + std::to_string(&Case - Cases), {{"app_NEW", "new"}, {"data.CAB", Case.Cabinet}},
                         "[update]\r\ndate=1/1/2099\r\n[application]\r\nappupdate=1\r\nappname=app\r\n"
                         "appcomps=app_NEW data.CAB\r\n",
                         Key);

        // The restart program lies in the folder, beside the stub the client started.
        const std::string HandedOver = HandOver(Address, Key), Program = HandedOver + "/nusetup";
        std::filesystem::copy_file(SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup", Program);
        EXPECT_EQ(RunProgram({"/usr/bin/env", "-C", App.Path(), Program, "0", "X", "null", " ", HandedOver, "app_NEW",
                              "data.CAB"}), 0);
        EXPECT_EQ(App.Read("app"), Case.InPlace ? "new" : "old");
        EXPECT_EQ(App.Exists("readme.txt"), Case.InPlace);

        EXPECT_EQ(NextClientRun(Address, Key), !Case.InPlace);
    }
}

}  // namespace
