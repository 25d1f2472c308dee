// TNetUpdate: whole update runs against loopback servers: downloads, checks of downloaded code,
// unpacking, questions, records of the last update, threaded runs and the posted report.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "distribution/cabfiles.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Resources.h"
#include "platform/win/SzddFormat.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

struct TServedFile {
    std::string Name;
    std::string Content;
    std::string Keys;              // further keys of its section
    std::string Route = "files";  // of the test server: "short" announces more than it sends
};

// Makes Folder refuse new files, or takes that back. Root writes whatever the mode bits say, so
// for root the folder is made immutable, where the file system has the flag; false when neither
// works here.
bool SetUnwritable(const std::string& Folder, bool Unwritable) {
    if (geteuid() != 0) return chmod(Folder.c_str(), Unwritable ? 0555 : 0755) == 0;
    const int Handle = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int Flags = 0;
    bool Done = Handle >= 0 && ioctl(Handle, FS_IOC_GETFLAGS, &Flags) == 0;
    Flags = Unwritable ? Flags | FS_IMMUTABLE_FL : Flags & ~FS_IMMUTABLE_FL;
    Done = Done && ioctl(Handle, FS_IOC_SETFLAGS, &Flags) == 0;
    if (Handle >= 0) close(Handle);
    return Done;
}

class NetUpdateRunTest : public NetUpdateTest {
protected:
    void SetUp() override {
        NetUpdateTest::SetUp();
        Update->LastURLEntry() = {true, "\\Software\\Vexon\\RunTest", "Update", TLastURLReg::lurLOCALUSER};
    }

    // A control file over the files: each served under Folder, with its sha256 and size unless
    // its own keys give them.
    std::string ControlFile(const std::string& Folder, const std::vector<TServedFile>& Files,
                            const std::string& Extra = "[update]\r\nunconditional=1\r\n") {
        std::string Text = Extra + "[files]\r\ncount=" + std::to_string(Files.size()) + "\r\n";
        for (size_t I = 0; I < Files.size(); ++I) {
            const TServedFile& File = Files[I];
            Serve(Folder + "/" + File.Name, File.Content);
            Text += "[file" + std::to_string(I + 1) + "]\r\nurl=" +
                    Server->Url("/" + File.Route + "/" + Folder + "/" + File.Name) + "\r\n";
            if (File.Keys.find("sha256=") == std::string::npos) Text += "sha256=" + SHA256Hex(File.Content) + "\r\n";
            if (File.Keys.find("filesize=") == std::string::npos)
                Text += "filesize=" + std::to_string(File.Content.size()) + "\r\n";
            Text += File.Keys;
        }
        return Text;
    }
    String RegistryValue(const String& Name) {
        TRegistry Registry;
        return Registry.OpenKey("\\Software\\Vexon\\RunTest\\Update", true) && Registry.ValueExists(Name)
                   ? Registry.ReadString(Name)
                   : String();
    }
    std::string Cabinet(const std::string& Name, const std::string& Content) {
        const TTempFolder Work;
        Work.Write(Name, Content);
        EXPECT_EQ(RunProgram({"/usr/bin/gcab", "-c", "-n", Work.File("packed.cab"), Work.File(Name)}), 0);
        return Work.Read("packed.cab");
    }
    // A cabinet of (stored folder, name, content) members, packed by our own writer so that
    // hostile names can be stored; Damaged flips a byte of its last data block.
    std::string OwnCabinet(const std::vector<std::array<std::string, 3>>& Members, bool Damaged = false) {
        const TTempFolder Work;
        TCABFile Cab(nullptr);
        for (const auto& [Folder, Name, Content] : Members) {
            Work.Write(Name, Content);
            TCABFileEntry* Entry = Cab.CABFileContents()->Add();
            Entry->SetName(Work.File(Name));
            Entry->SetRelPath(Folder);
        }
        Cab.SetCABFile(Work.File("packed.cab"));
        EXPECT_TRUE(Cab.Compress());
        std::string Bytes = Work.Read("packed.cab");
        if (Damaged) Bytes[Bytes.size() - 3] ^= 0x55;
        return Bytes;
    }
    std::string Target(const std::string& Folder) { return "targetdir=" + App.File(Folder) + "\r\n"; }
    // Fetches from Directory of the FTP server as "user".
    void UseFtp(const TFtpServerFixture& Ftp, const std::string& Directory) {
        Update->SetUpdateType(TNetUpdateType::ftpUpdate);
        Update->SetHost("127.0.0.1");
        Update->SetPort(Ftp.Port());
        Update->SetUserID("user");
        Update->SetPassword("secret");
        Update->SetFTPPassive(true);
        Update->SetFTPDirectory(Directory);
    }

    TSigningKey Key;
};

TEST_F(NetUpdateRunTest, SignedUpdateIsDownloadedCheckedAndUnpacked) {
    const std::string LZ = [] {
        const std::string Text = "expanded notes";
        const std::vector<Byte> Packed = Szdd::Compress(std::vector<Byte>(Text.begin(), Text.end()), 't');
        return std::string(Packed.begin(), Packed.end());
    }();
    const std::string Next = Server->Url("/files/next.inf");
    const std::string Text =
        ControlFile("signed", {{"plain.txt", "plain data", Target("data")},
                               {"bundle.cab", Cabinet("readme.txt", "inside the cabinet"), Target("cab") + "compressed=1\r\n"},
                               {"notes.tx_", LZ, Target("docs") + "compressed=1\r\n"}},
                    "[update]\r\ndate=1/1/2099\r\n[action]\r\nupdateURL=" + Next + "\r\n");
    Update->SetURL(ServeSigned("signed/update.inf", Text, Key));
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetExtractCAB(true);
    Update->DoUpdate(false);

    EXPECT_TRUE(Succeeded);
    EXPECT_EQ(ReadFileText(App.File("data/plain.txt")), "plain data");
    EXPECT_EQ(ReadFileText(App.File("cab/readme.txt")), "inside the cabinet");
    EXPECT_EQ(ReadFileText(App.File("docs/notes.txt")), "expanded notes");
    EXPECT_FALSE(App.Exists("docs/notes.tx_"));
    EXPECT_EQ(RegistryValue("LastURL"), Next);
    EXPECT_EQ(RegistryValue("LastDate"), "01/01/2099");
    EXPECT_TRUE(HasStatus("Finished processing update control file"));
}

TEST_F(NetUpdateRunTest, NextAddressIsRecordedBeforeTheDate) {
    const std::string Next = Server->Url("/files/next.inf");
    const std::string Text = ControlFile("order", {{"plain.txt", "plain data", Target("data")}},
                                         "[update]\r\ndate=1/1/2099\r\n[action]\r\nupdateURL=" + Next + "\r\n");
    Update->SetURL(ServeSigned("order/update.inf", Text, Key));
    Update->SetPublicKey(Key.PublicPEM());
    String DateAtAddress = "not reached";
    Update->OnStatus = [&, Collect = Update->OnStatus](TObject* Sender, const String& Status, Integer Kind, Integer Code) {
        if (Status == "Found URL redirection instruction") DateAtAddress = RegistryValue("LastDate");
        Collect(Sender, Status, Kind, Code);
    };
    Update->DoUpdate(false);

    EXPECT_TRUE(Succeeded);
    EXPECT_EQ(DateAtAddress, "");
    EXPECT_EQ(RegistryValue("LastURL"), Next);
    EXPECT_EQ(RegistryValue("LastDate"), "01/01/2099");
}

// An installed release whose record the registry refuses is said so in the status, not taken for
// recorded.
TEST_F(NetUpdateRunTest, ARecordTheRegistryRefusesIsSaid) {
    const std::string Text = ControlFile("refused", {{"plain.txt", "plain data", Target("data")}},
                                         "[update]\r\ndate=1/1/2099\r\n");
    Update->SetURL(ServeSigned("refused/update.inf", Text, Key));
    Update->SetPublicKey(Key.PublicPEM());
    const TTempFolder Elsewhere;
    Elsewhere.Write("registry", "a file where the registry's folder would be");
    SetRegistryFolder(Elsewhere.File("registry") + "/shipwright");
    Update->DoUpdate(false);

    EXPECT_EQ(ReadFileText(App.File("data/plain.txt")), "plain data");
    EXPECT_TRUE(Succeeded);
    EXPECT_TRUE(HasStatusStarting("System error : The release cannot be recorded: the registry key "));
}

TEST_F(NetUpdateRunTest, DownloadsThatDoNotMatchTheControlFileAreRefused) {
    const std::string Mismatch = "Downloaded file does not match the update control file : ";
    const struct {
        const char* Name;
        std::string Keys;
        std::string Status;
    } Cases[] = {
        {"wronghash", "sha256=" + SHA256Hex("other") + "\r\n", Mismatch},
        {"nohash", "sha256=\r\n", "Plain HTTP download without a SHA-256 from a trusted control file refused : "},
        {"wrongsize", "filesize=4\r\n", Mismatch},
    };
    // Without a key, one hashed entry makes a hash required of every entry.
    App.Write("data/file.txt", "old");
    Update->SetAllowUnverifiedUpdates(true);
    Update->SetURL(Serve("mixed/update.inf", ControlFile("mixed", {{"hashed.txt", "h", Target("data")},
                                                                   {"file.txt", "new", Target("data") + "sha256=\r\n"}})));
    Update->DoUpdate(false);
    EXPECT_FALSE(App.Exists("data/hashed.txt"));  // nothing of a failed update is installed
    EXPECT_EQ(App.Read("data/file.txt"), "old");
    EXPECT_FALSE(Succeeded);
    Update->SetAllowUnverifiedUpdates(false);

    Update->SetPublicKey(Key.PublicPEM());
    for (const auto& Case : Cases) {
        App.Write("data/file.txt", "old");
        Statuses.clear();
        Succeeded = false;
        const std::string Folder = std::string("tampered-") + Case.Name;
        Update->SetURL(ServeSigned(Folder + "/update.inf",
                                   ControlFile(Folder, {{"file.txt", "new", Target("data") + Case.Keys}},
                                               "[update]\r\ndate=1/1/2099\r\n[action]\r\nupdateURL=http://x/\r\n"),
                                   Key));
        Update->DoUpdate(false);
        EXPECT_EQ(App.Read("data/file.txt"), "old") << Case.Name;
        EXPECT_FALSE(Succeeded) << Case.Name;
        EXPECT_TRUE(HasStatusStarting(Case.Status)) << Case.Name;
        EXPECT_EQ(RegistryValue("LastDate"), "") << Case.Name;
        EXPECT_EQ(RegistryValue("LastURL"), "") << Case.Name;
    }
}

// Unattended (no dialogs installed), each refusal names the file and the reason on standard error.
TEST_F(NetUpdateRunTest, UnattendedRefusalsNameTheFileAndTheReason) {
    SetNetUpdateUI(nullptr);
    THttpServerFixture Untrusted;
    Untrusted.Start(true);
    Untrusted.Folder().Write("update.inf", "[update]\r\nunconditional=1\r\n");
    const TSigningKey Other;
    const auto Signed = [&](const std::string& Folder, const std::string& Keys) {
        return ServeSigned(Folder + "/update.inf", ControlFile(Folder, {{"file.txt", "new", Target("data") + Keys}}), Key);
    };
    const struct {
        const char* Name;
        std::string Address;
        bool WithKey;
        std::string Refused;  // the file named
        std::string Reason;
    } Cases[] = {
        {"signature", ServeSigned("forged/update.inf", ControlFile("forged", {}), Other), true,
         Server->Url("/files/forged/update.inf"), "its signature does not match the publisher's public key"},
        {"unsigned", Serve("unsigned/update.inf", ControlFile("unsigned", {})), true,
         Server->Url("/files/unsigned/update.inf"),
         "its signature " + Server->Url("/files/unsigned/update.inf.sig") + " could not be downloaded"},
        {"unverified", Serve("plainfile/update.inf", ControlFile("plainfile", {})), false,
         Server->Url("/files/plainfile/update.inf"),
         "it is neither signed with the publisher's key nor fetched over HTTPS with certificate checking"},
        {"hash", Signed("hash", "sha256=" + SHA256Hex("other") + "\r\n"), true, Server->Url("/files/hash/file.txt"),
         "its SHA-256 differs from the control file's"},
        {"size", Signed("size", "filesize=4\r\n"), true, Server->Url("/files/size/file.txt"),
         "its size is 3 bytes, the control file says 4"},
        {"plain", Signed("plain", "sha256=\r\n"), true, Server->Url("/files/plain/file.txt"),
         "a file over plain HTTP needs a SHA-256 from a signed or HTTPS control file"},
        {"limit", Signed("limit", String(2000, ';') + "\r\n"), true, Server->Url("/files/limit/update.inf"),
         "it is larger than the limit of 1000 bytes"},
        {"tls", Untrusted.Url("/files/update.inf"), false, Untrusted.Url("/files/update.inf"),
         "The certificate authority is invalid or incorrect"},
    };
    for (const auto& Case : Cases) {
        Update->SetPublicKey(Case.WithKey ? Key.PublicPEM() : "");
        Update->SetMaxTextSize(std::string(Case.Name) == "limit" ? 1000 : 16 << 20);
        Update->SetURL(Case.Address);
        testing::internal::CaptureStderr();
        Update->DoUpdate(false);
        const std::string Errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(Errors.find("Refused " + Case.Refused + ": " + Case.Reason + "\n"), std::string::npos)
            << Case.Name << ": " << Errors;
        EXPECT_FALSE(App.Exists("data/file.txt")) << Case.Name;
    }
}

TEST_F(NetUpdateRunTest, UnverifiedControlFilesAreAppliedOnlyWhenAllowed) {
    const std::string Address = Serve("plain/update.inf", ControlFile("plain", {{"file.txt", "new", Target("data")}}) +
                                                              "[action]\r\nupdateURL=http://elsewhere/u.inf\r\n");
    Update->SetURL(Address);
    Update->DoUpdate(false);
    EXPECT_FALSE(App.Exists("data/file.txt"));
    EXPECT_TRUE(HasStatus("Update refused, control file not verified : " + Address));

    Update->SetAllowUnverifiedUpdates(true);
    Update->DoUpdate(false);
    EXPECT_EQ(App.Read("data/file.txt"), "new");
    EXPECT_TRUE(HasStatus("Unverified update control file accepted : " + Address));
    EXPECT_TRUE(HasStatus("Update address not accepted : http://elsewhere/u.inf"));
    EXPECT_EQ(RegistryValue("LastURL"), "");
}

TEST_F(NetUpdateRunTest, DeclinedOrFailedDownloadsRecordNoUpdate) {
    Update->SetAllowUnverifiedUpdates(true);
    Update->SetURL(Serve("declined/update.inf",
                         ControlFile("declined", {{"file.txt", "new", Target("data")}},
                                     "[update]\r\ndate=1/1/2099\r\n")));
    Update->SetUpdateUpdate(TNetUpdateUpdate::wuuPromptOnce);
    UI.ConfirmAnswer = false;
    Update->DoUpdate(false);
    EXPECT_EQ(UI.Calls, (std::vector<std::string>{"Confirm Download update files ?"}));
    EXPECT_FALSE(App.Exists("data/file.txt"));
    EXPECT_TRUE(Succeeded);  // declining is no failure, but no update was installed
    EXPECT_EQ(RegistryValue("LastDate"), "");

    Succeeded = false;
    Update->SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
    const std::string Missing = Server->Url("/files/failed/absent.txt");
    Update->SetURL(Serve("failed/update.inf", "[update]\r\ndate=1/1/2099\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                                                  Missing + "\r\n"));
    Update->DoUpdate(false);
    EXPECT_FALSE(Succeeded);
    EXPECT_TRUE(HasStatus("Http status : 404"));
    EXPECT_TRUE(HasStatus("Cannot download update file : " + Missing));
    EXPECT_EQ(RegistryValue("LastDate"), "");
}

TEST_F(NetUpdateRunTest, FailedOrPartlyRefusedExtractionFailsTheUpdate) {
    const struct {
        const char* Name;
        std::string Cabinet;
        std::string Why;
    } Cases[] = {
        {"damaged", OwnCabinet({{"", "app.bin", std::string(5000, 'n')}}, true), "app.bin: "},
        {"refused", OwnCabinet({{"", "ok.txt", "fine"}, {"..", "up.txt", "evil"}}), "..\\up.txt: unsafe name refused"},
    };
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetExtractCAB(true);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        App.Write("cab/app.bin", "installed");
        Statuses.clear();
        Succeeded = false;
        const std::string Folder = std::string("extract-") + Case.Name;
        Update->SetURL(ServeSigned(Folder + "/update.inf",
                                   ControlFile(Folder, {{"myapp_NEW", "new program", ""},
                                                        {"bundle.cab", Case.Cabinet, Target("cab") + "compressed=1\r\n"}},
                                               "[update]\r\nunconditional=1\r\n[application]\r\nappupdate=1\r\n"
                                               "appname=myapp\r\nappcomps=myapp_NEW\r\nsilentrestart=1\r\n"),
                                   Key));
        bool Restarted = false;
        Update->OnAppRestart = [&](TObject*, bool& Allow) {
            Restarted = true;
            Allow = false;
        };
        Update->DoUpdate(false);
        EXPECT_FALSE(Succeeded);
        EXPECT_FALSE(Restarted);
        EXPECT_EQ(App.Read("cab/app.bin"), "installed");
        const auto Report = std::find_if(Statuses.begin(), Statuses.end(), [](const std::string& S) {
            return S.rfind("Error decompressing CAB file : ", 0) == 0;
        });
        ASSERT_NE(Report, Statuses.end());
        EXPECT_NE(Report->find(Case.Why), std::string::npos) << *Report;
    }
}

// A file that cannot be put in place fails the update: nothing of it is installed (a file
// replaced before is taken back), no success is reported and no date recorded.
TEST_F(NetUpdateRunTest, FilesThatCannotBePutInPlaceInstallNothing) {
    const struct {
        const char* Name;
        std::string Into;  // where b.txt goes, between a.txt and c.txt of "data"
        std::function<void()> Prepare;
    } Cases[] = {
        {"folder not writable", "locked", [&] { std::filesystem::create_directories(App.File("locked")); }},
        {"a folder at the target", "data", [&] { App.Write("data/b.txt/inside.txt", "kept"); }},
        {"a file where a folder must be made", "blocker/sub", [&] { App.Write("blocker", "a file"); }},
    };
    Update->SetPublicKey(Key.PublicPEM());
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::filesystem::remove_all(App.Path());
        std::filesystem::create_directories(App.Path());
        App.Write("data/a.txt", "old a");
        App.Write("data/c.txt", "old c");
        Case.Prepare();
        const bool Locked = Case.Into == "locked";
        if (Locked && !SetUnwritable(App.File("locked"), true)) {
            std::cout << "[   NOTE   ] a folder cannot be made unwritable here: case left out\n";
            continue;
        }
        const auto Before = Tree(App.Path());
        Statuses.clear();
        Succeeded = false;
        const std::string Folder = std::string("place-") + std::to_string(&Case - Cases);
        Update->SetURL(ServeSigned(Folder + "/update.inf",
                                   ControlFile(Folder,
                                               {{"a.txt", "new a", Target("data")},
                                                {"b.txt", "new b", Target(Case.Into)},
                                                {"c.txt", "new c", Target("data")}},
                                               "[update]\r\ndate=1/1/2099\r\n"),
                                   Key));
        Update->DoUpdate(false);
        if (Locked) SetUnwritable(App.File("locked"), false);
        EXPECT_EQ(Tree(App.Path()), Before);
        EXPECT_FALSE(Succeeded);
        EXPECT_TRUE(HasStatus("Cannot rename file : " + App.File(Case.Into) + "/b.txt"));
        EXPECT_EQ(RegistryValue("LastDate"), "");
    }
}

// Downloads, checks and unpacking all end before anything is installed: one refused, stopped or
// undecompressible file leaves every installed file as it was, byte for byte.
TEST_F(NetUpdateRunTest, OneFailedFileLeavesTheInstallAsItWas) {
    const struct {
        const char* Name;
        TServedFile Failing;
    } Cases[] = {
        {"refused", {"b.txt", "new b", Target("data") + "sha256=" + SHA256Hex("other") + "\r\n"}},
        {"stopped", {"b.txt", "new b", Target("data"), "short"}},
        {"undecompressible", {"bundle.cab", OwnCabinet({{"", "app.bin", std::string(5000, 'n')}}, true),
                              Target("cab") + "compressed=1\r\n"}},
        {"partly refused cabinet", {"bundle.cab", OwnCabinet({{"", "app.bin", "new"}, {"..", "up.txt", "evil"}}),
                                    Target("cab") + "compressed=1\r\n"}},
        {"cancelled", {"b.txt", "new b", Target("data")}},
    };
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetExtractCAB(true);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        App.Write("data/a.txt", "old a");
        App.Write("data/c.txt", "old c");
        App.Write("cab/app.bin", "installed");
        const auto Before = Tree(App.Path());
        Succeeded = false;
        Update->OnFileDownloaded = [&](TObject*, const String& FileName) {
            if (std::string(Case.Name) == "cancelled" && ExtractFileName(FileName) == "b.txt") Update->Cancel();
        };
        const std::string Folder = std::string("mixed-") + std::to_string(&Case - Cases);
        Update->SetURL(ServeSigned(
            Folder + "/update.inf",
            ControlFile(Folder, {{"a.txt", "new a", Target("data")}, Case.Failing, {"c.txt", "new c", Target("data")}}),
            Key));
        Update->DoUpdate(false);
        EXPECT_EQ(Tree(App.Path()), Before);
        EXPECT_FALSE(Succeeded);
    }
    // Nothing of the runs stays in the temporary folder.
    Update.reset();
    EXPECT_TRUE(Tree(Temp.Path()).empty()) << testing::PrintToString(Tree(Temp.Path()));
}

TEST_F(NetUpdateRunTest, ShortOrEmptyDownloadsNeverReplaceAFile) {
    Update->SetAllowUnverifiedUpdates(true);
    App.Write("data/short.txt", "old short");
    App.Write("data/empty.txt", "old empty");
    Server->Folder().Write("cut/short.txt", "new short");
    Server->Folder().Write("cut/empty.txt", "");
    Update->SetURL(Serve("cut/update.inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=2\r\n"
                                           "[file1]\r\nurl=" + Server->Url("/short/cut/short.txt") + "\r\n" + Target("data") +
                                           "[file2]\r\nurl=" + Server->Url("/files/cut/empty.txt") + "\r\n" + Target("data")));
    Update->DoUpdate(false);
    EXPECT_EQ(App.Read("data/short.txt"), "old short");
    EXPECT_EQ(App.Read("data/empty.txt"), "old empty");
    EXPECT_FALSE(Succeeded);
    EXPECT_EQ(std::count_if(Statuses.begin(), Statuses.end(),
                            [](const std::string& S) { return S.rfind("Cannot download update file : ", 0) == 0; }),
              2);
}

TEST_F(NetUpdateRunTest, ApplicationComponentsAreMatchedAsWholeNames) {
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetURL(ServeSigned("comps/update.inf",
                               ControlFile("comps",
                                           {{"myapp_NEW", "new program", ""},
                                            {"app_NEW", "other", Target("data")},
                                            {"My Tool_NEW", "new tool", Target("data")}},
                                           "[update]\r\nunconditional=1\r\n[application]\r\nappupdate=1\r\n"
                                           "appname=myapp\r\nappcomps=myapp_NEW \"My Tool_NEW\" \r\n"),
                               Key));
    bool Asked = false;
    Update->OnAppRestart = [&](TObject*, bool& Allow) {
        Asked = true;
        Allow = Update->AppNeedsRestart();
    };
    Update->OnAppDoClose = [](TObject*) {};
    Update->DoUpdate(false);
    EXPECT_TRUE(HasStatus("Found application component : myapp_NEW"));
    EXPECT_TRUE(HasStatus("Found application component : My Tool_NEW"));
    EXPECT_FALSE(HasStatus("Found application component : app_NEW"));
    EXPECT_EQ(App.Read("data/app_NEW"), "other");
    EXPECT_FALSE(App.Exists("data/My Tool_NEW"));  // left for the restart program
    EXPECT_TRUE(Asked);
}

// A client whose restart program runs Script (none: it is missing): a hand-over that touches nothing.
class TStubRestartUpdate : public TNetUpdate {
public:
    explicit TStubRestartUpdate(bool Starts, std::string Script = "exit 0")
        : TNetUpdate(nullptr), FStarts(Starts), FScript(std::move(Script)) {}
    void ExtractUpdater() override {
        const String Program = WinTempDir() + "nusetup.exe";
        if (!FStarts) return;
        WriteFileText(Program, "#!/bin/sh\n" + FScript + "\n");
        chmod(Program.c_str(), 0700);
    }

private:
    bool FStarts;
    std::string FScript;
};

// Application components are put in place by the restart program: the rest of the release is
// installed only once the restart is agreed and its program is ready, and the update is reported
// done only when the restart program takes over. It is recorded only once that program has put it
// in place (here it puts nothing in place). A declined restart, or one whose program cannot be
// made, installs nothing and is no success.
TEST_F(NetUpdateRunTest, ReleaseWithApplicationComponentsWaitsForTheRestart) {
    const struct {
        const char* Name;
        bool Event;           // OnAppRestart answers, else the dialog asks
        bool Allow;           // the answer of the event or dialog
        bool Unattended;      // no dialogs installed: questions are answered No
        bool Starts;          // the restart program can start
    } Cases[] = {
        {"the event declines", true, false, false, true},
        {"the question is answered No", false, false, false, true},
        {"unattended without a silent restart", false, true, true, true},
        {"the restart program cannot start", true, true, false, false},
        {"the restart is agreed", true, true, false, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::filesystem::remove_all(App.Path());
        std::filesystem::create_directories(App.Path());
        App.Write("data/a.txt", "old a");
        const auto Before = Tree(App.Path());
        Statuses.clear();
        Succeeded = false;
        UI.Calls.clear();
        UI.ConfirmAnswer = Case.Allow;
        SetNetUpdateUI(Case.Unattended ? nullptr : &UI);
        Update = std::make_unique<TStubRestartUpdate>(Case.Starts);
        Update->SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
        Update->OnStatus = [this](TObject*, const String& Text, Integer, Integer) { Statuses.push_back(Text); };
        Update->OnSuccess = [this](TObject*) { Succeeded = true; };
        Update->LastURLEntry() = {true, "\\Software\\Vexon\\RunTest", "Update", TLastURLReg::lurLOCALUSER};
        Update->UpdateDatePut(EncodeDate(2000, 1, 1));
        Update->URLPut("");
        Update->SetPublicKey(Key.PublicPEM());
        bool DataOldWhenAsked = false;
        if (Case.Event)
            Update->OnAppRestart = [&](TObject*, bool& Allow) {
                DataOldWhenAsked = App.Read("data/a.txt") == "old a";
                Allow = Case.Allow;
            };
        bool Closed = false;
        Update->OnAppDoClose = [&](TObject*) {
            Closed = true;
            EXPECT_TRUE(Succeeded);  // reported before the application closes
        };
        const std::string Folder = std::string("restart-") + std::to_string(&Case - Cases);
        const std::string Next = Server->Url("/files/" + Folder + "/next.inf");
        Update->SetURL(ServeSigned(Folder + "/update.inf",
                                   ControlFile(Folder, {{"myapp_NEW", "new program", ""}, {"a.txt", "new a", Target("data")}},
                                               "[update]\r\ndate=1/1/2099\r\n[action]\r\nupdateURL=" + Next +
                                                   "\r\n[application]\r\nappupdate=1\r\nappname=myapp\r\n"
                                                   "appcomps=myapp_NEW\r\n"),
                                   Key));
        Update->DoUpdate(false);
        const bool Agreed = Case.Allow && !Case.Unattended;
        if (Case.Event) {
            EXPECT_TRUE(DataOldWhenAsked);
        } else if (!Case.Unattended) {
            EXPECT_EQ(UI.Calls, (std::vector<std::string>{"Confirm Shutdown application to update executable files ?"}));
        }
        EXPECT_EQ(HasStatus("Application restart declined, update not installed"), !Agreed);
        const bool HandedOver = Agreed && Case.Starts;
        EXPECT_EQ(Closed, HandedOver);
        EXPECT_EQ(Succeeded, HandedOver);
        EXPECT_EQ(RegistryValue("LastDate"), "01/01/2000");
        EXPECT_EQ(RegistryValue("LastURL"), "");
        EXPECT_EQ(std::count_if(Statuses.begin(), Statuses.end(),
                                [](const std::string& S) {
                                    return S.starts_with("Failed to spawn updater process : ") &&
                                           S.ends_with("/nusetup.exe; nothing of the update was installed");
                                }),
                  Agreed && !Case.Starts ? 1 : 0);
        if (HandedOver) {
            EXPECT_EQ(App.Read("data/a.txt"), "new a");
        } else {
            EXPECT_EQ(Tree(App.Path()), Before);
        }
    }
}

// The private folder of a client that was killed goes at the next run; one whose owner lives (a
// client, or the restart program a client handed its folder to) stays.
TEST_F(NetUpdateRunTest, FoldersOfEndedClientsGoAtTheNextRun) {
    Temp.Write("NetUpdate.Killed/stage.abcdef/files/big.bin", "left by a killed client");
    Temp.Write("NetUpdate.Living/stage.abcdef/files/big.bin", "of a client that runs");
    Temp.Write("NetUpdate.Longer1/file", "not a name of the client's");
    const int Living = open(Temp.File("NetUpdate.Living").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(Living, LOCK_EX | LOCK_NB), 0);

    Update = std::make_unique<TStubRestartUpdate>(true, "sleep 3");
    Update->SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
    Update->SetPublicKey(Key.PublicPEM());
    Update->OnAppRestart = [](TObject*, bool& Allow) { Allow = true; };
    bool Closed = false;
    Update->OnAppDoClose = [&](TObject*) { Closed = true; };
    Update->SetURL(ServeSigned("handover/update.inf",
                               ControlFile("handover", {{"myapp_NEW", "new program", ""}},
                                           "[update]\r\nunconditional=1\r\n[application]\r\nappupdate=1\r\n"
                                           "appname=myapp\r\nappcomps=myapp_NEW\r\n"),
                               Key));
    Update->DoUpdate(false);
    ASSERT_TRUE(Closed);
    const String HandedOver = Update->WinTempDir();
    EXPECT_TRUE(FileExists(HandedOver + "myapp_NEW"));
    EXPECT_FALSE(Temp.Exists("NetUpdate.Killed"));
    Update.reset();  // the client ends; the restart program runs on

    Temp.Write("NetUpdate.Killd2/file", "left by another killed client");
    TNetUpdate Next(nullptr);
    Next.SetAllowUnverifiedUpdates(true);
    Next.SetURL(Serve("next/update.inf", "[update]\r\nunconditional=1\r\n"));
    Next.NewVersionAvailable(false);
    EXPECT_FALSE(Temp.Exists("NetUpdate.Killd2"));
    EXPECT_TRUE(FileExists(HandedOver + "myapp_NEW"));
    EXPECT_EQ(Temp.Read("NetUpdate.Living/stage.abcdef/files/big.bin"), "of a client that runs");
    EXPECT_EQ(Temp.Read("NetUpdate.Longer1/file"), "not a name of the client's");
    close(Living);
}

TEST_F(NetUpdateRunTest, ActionsAndTextsGoThroughTheDialogs) {
    Update->SetPublicKey(Key.PublicPEM());
    const std::string WhatsNew = Serve("texts/news.txt", "Better <b>things</b>");
    const std::string Licence = Serve("texts/eula.txt", "Be nice");
    const std::string Extra = "[update]\r\nunconditional=1\r\n[action]\r\nmsg=Hello\\nworld\r\nquery=Go on?\r\n"
                              "[whatsnewFR]\r\nfile=" + WhatsNew + "\r\n[whatsnew]\r\nokbtn=Fine\r\n"
                              "[eulaFR]\r\nfile=" + Licence + "\r\n[eula]\r\ncaption=Licence\r\n";
    const std::string Text = ControlFile("texts", {{"file.txt", "new", Target("data")}}, Extra);
    Update->SetURL(ServeSigned("texts/update.inf", Text, Key));
    Update->SetLanguageID("FR");
    Update->DoUpdate(false);
    EXPECT_EQ(UI.Calls, (std::vector<std::string>{"Message Hello\rworld", "Confirm Go on?",
                                                   "WhatsNew What's new|Fine|Cancel|Better <b>things</b>",
                                                   "EULA Licence|I accept|I do not accept|Be nice"}));
    EXPECT_EQ(App.Read("data/file.txt"), "new");

    // Unattended, the question takes its safe answer: no download.
    App.Write("data/file.txt", "old");
    SetNetUpdateUI(nullptr);
    Update->DoUpdate(false);
    EXPECT_EQ(App.Read("data/file.txt"), "old");
}

TEST_F(NetUpdateRunTest, FtpAndLocalUpdatesFetchTheirFiles) {
    TFtpServerFixture Ftp;
    Ftp.Start();
    Ftp.Folder().Write("pub/file.txt", "over ftp");
    const std::string Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\n"
                             "url=ftp://ignored/folder/file.txt\r\n" + Target("ftp") +
                             "sha256=" + SHA256Hex("over ftp") + "\r\nfilesize=8\r\n";
    Ftp.Folder().Write("pub/update.inf", Text);
    Ftp.Folder().Write("pub/update.inf.sig", Key.Sign(Text));
    UseFtp(Ftp, "pub");
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetURL("update.inf");
    Update->DoUpdate(false);
    EXPECT_EQ(App.Read("ftp/file.txt"), "over ftp");

    // A local or share path is trusted without a key.
    const TTempFolder Local;
    Local.Write("file.txt", "copied");
    Local.Write("update.inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                                  Local.File("file.txt") + "\r\n" + Target("local"));
    TNetUpdate Copy(nullptr);
    Copy.SetUpdateType(TNetUpdateType::fileUpdate);
    Copy.SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
    Copy.SetURL(Local.File("update.inf"));
    Copy.DoUpdate(false);
    EXPECT_EQ(App.Read("local/file.txt"), "copied");
    EXPECT_EQ(Local.Read("file.txt"), "copied");
}

TEST_F(NetUpdateRunTest, SharePathsAreTrustedWithoutAKey) {
    const TTempFolder Shares;
    Shares.Write("srv/share/file.txt", "from the share");
    Shares.Write("srv/share/update.inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\n"
                                         "url=\\\\srv\\share\\file.txt\r\n" + Target("share"));
    SetUNCRoot(Shares.Path());
    Update->SetUpdateType(TNetUpdateType::fileUpdate);
    Update->SetURL("\\\\srv\\share\\update.inf");
    Update->DoUpdate(false);
    SetUNCRoot("");
    EXPECT_EQ(App.Read("share/file.txt"), "from the share");
    EXPECT_TRUE(Succeeded);
}

TEST_F(NetUpdateRunTest, HttpsWithCheckedCertificatesNeedsNoKey) {
    THttpServerFixture Secure;
    Secure.Start(true);
    InternetAddTrustedCertificates(Secure.CertificateFile());
    Secure.Folder().Write("file.txt", "secure");
    Secure.Folder().Write("update.inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                                            Secure.Url("/files/file.txt") + "\r\n" + Target("tls"));
    Update->SetURL(Secure.Url("/files/update.inf"));
    Update->SetCertCheck(TNetUpdateCertCheck::ccDisable);
    Update->DoUpdate(false);
    EXPECT_FALSE(App.Exists("tls/file.txt"));
    EXPECT_TRUE(HasStatus("Certificate checking cannot be turned off: certificates are still checked"));
    EXPECT_TRUE(HasStatus("Update refused, control file not verified : " + Secure.Url("/files/update.inf")));

    Update->SetCertCheck(TNetUpdateCertCheck::ccEnable);
    Update->DoUpdate(false);
    EXPECT_EQ(App.Read("tls/file.txt"), "secure");

    // A redirection may not leave HTTPS.
    const std::string Redirect = Secure.Url("/redirect?to=" + Serve("plain.txt", "plain"));
    ASSERT_EQ(Update->StartConnection(), 0);
    EXPECT_FALSE(Update->URLGetFile(Update->HintConnect(), Redirect, false, App.Path() + "/"));
    Update->StopConnection();
    EXPECT_TRUE(HasStatus("Redirection to an unprotected address refused : " + Redirect));

    // A signed control file may move the address, but never from HTTPS to plain HTTP.
    const std::string Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                             Secure.Url("/files/file.txt") + "\r\n" + Target("tls") + "sha256=" + SHA256Hex("secure") +
                             "\r\nfilesize=6\r\n[action]\r\nupdateURL=http://127.0.0.1/u.inf\r\n";
    Secure.Folder().Write("signed.inf", Text);
    Secure.Folder().Write("signed.inf.sig", Key.Sign(Text));
    Update->SetURL(Secure.Url("/files/signed.inf"));
    Update->SetPublicKey(Key.PublicPEM());
    Update->DoUpdate(false);
    EXPECT_TRUE(Update->ControlFileVerified());
    EXPECT_TRUE(HasStatus("Update address not accepted : http://127.0.0.1/u.inf"));
    EXPECT_EQ(RegistryValue("LastURL"), "");
}

// Names with blanks, letters beyond ASCII and '+' stand in a control file as they are; '#', '%'
// and '?' stand escaped, as the builder writes them. Every file installs under its own name, also one
// whose address was escaped by hand.
TEST_F(NetUpdateRunTest, FilesInstallUnderTheirOwnNamesOverHttpHttpsAndFtp) {
    const std::pair<std::string, std::string> Names[] = {
        {"My Notes.txt", "My Notes.txt"}, {"caf\xc3\xa9 \xc3\xbc.txt", "caf\xc3\xa9 \xc3\xbc.txt"},
        {"1+1.txt", "1+1.txt"},           {"a#b.txt", "a%23b.txt"},
        {"50% off.txt", "50%25 off.txt"}, {"why?.txt", "why%3F.txt"},
        {"Old Notes.txt", "Old%20Notes.txt"},
    };
    // Publishes the files and their signed control file in rel/ of Root, naming them after Base.
    const auto Publish = [&](const TTempFolder& Root, const std::string& Base, const std::string& Into) {
        std::string Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=" + std::to_string(std::size(Names)) + "\r\n";
        for (size_t I = 0; I < std::size(Names); ++I) {
            const auto& [Name, Written] = Names[I];
            Root.Write("rel/" + Name, "content of " + Name);
            Text += "[file" + std::to_string(I + 1) + "]\r\nurl=" + Base + Written + "\r\n" + Target(Into) +
                    "sha256=" + SHA256Hex("content of " + Name) + "\r\nfilesize=" +
                    std::to_string(Name.size() + 11) + "\r\n";
        }
        Root.Write("rel/update.inf", Text);
        Root.Write("rel/update.inf.sig", Key.Sign(Text));
    };
    const auto Installed = [&](const std::string& Into) {
        for (const auto& [Name, Written] : Names) EXPECT_EQ(App.Read(Into + "/" + Name), "content of " + Name) << Name;
        EXPECT_TRUE(Succeeded);
        Succeeded = false;
    };
    Update->SetPublicKey(Key.PublicPEM());

    Publish(Server->Folder(), Server->Url("/files/rel/"), "http");
    Update->SetURL(Server->Url("/files/rel/update.inf"));
    Update->DoUpdate(false);
    Installed("http");

    THttpServerFixture Secure;
    Secure.Start(true);
    InternetAddTrustedCertificates(Secure.CertificateFile());
    Publish(Secure.Folder(), Secure.Url("/files/rel/"), "https");
    Update->SetURL(Secure.Url("/files/rel/update.inf"));
    Update->DoUpdate(false);
    Installed("https");

    TFtpServerFixture Ftp;
    Ftp.Start();
    Publish(Ftp.Folder(), "ftp://ignored/rel/", "ftp");
    UseFtp(Ftp, "rel");
    Update->SetURL("update.inf");
    Update->DoUpdate(false);
    Installed("ftp");
}

TEST_F(NetUpdateRunTest, HttpsControlFilesMustArriveWholeAndCoverPlainDownloads) {
    THttpServerFixture Secure;
    Secure.Start(true);
    InternetAddTrustedCertificates(Secure.CertificateFile());
    const std::string Plain = Serve("plain/app.bin", "over plain http");
    const auto Publish = [&](const std::string& Name, const std::string& Keys) {
        Secure.Folder().Write(Name, "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" + Plain +
                                        "\r\n" + Target("data") + Keys);
    };
    Publish("unhashed.inf", "");
    Publish("hashed.inf", "sha256=" + SHA256Hex("over plain http") + "\r\n");
    const struct {
        std::string Address;
        bool Installed;
        std::string Status;
    } Cases[] = {
        {Secure.Url("/cut/hashed.inf"), false, "Update control file not found"},
        {Secure.Url("/files/unhashed.inf"), false,
         "Plain HTTP download without a SHA-256 from a trusted control file refused : " + Plain},
        {Secure.Url("/nolength/hashed.inf"), true, "Finished processing update control file"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Address);
        std::filesystem::remove_all(App.File("data"));
        Statuses.clear();
        Succeeded = false;
        Update->SetURL(Case.Address);
        Update->DoUpdate(false);
        EXPECT_EQ(App.Exists("data/app.bin"), Case.Installed);
        EXPECT_EQ(Succeeded, Case.Installed);
        EXPECT_TRUE(HasStatus(Case.Status));
    }
}

TEST_F(NetUpdateRunTest, OversizedTextsAreRefusedWhileDownloading) {
    Update->SetAllowUnverifiedUpdates(true);
    Update->SetMaxTextSize(1000);
    const std::string News = Serve("limits/news.txt", std::string(1001, 'n'));
    const std::string Small = ControlFile("limits", {{"file.txt", "new", Target("data")}}) + "[whatsnew]\r\nfile=" + News + "\r\n";
    const std::string Large = Small + "[padding]\r\n; " + std::string(1000, 'x') + "\r\n";
    Serve("limits/small.inf", Small);
    Serve("limits/large.inf", Large);
    const struct {
        std::string Address;
        std::string Refused;
    } Cases[] = {
        {Server->Url("/files/limits/large.inf"), Server->Url("/files/limits/large.inf")},
        {Server->Url("/nolength/limits/large.inf"), Server->Url("/nolength/limits/large.inf")},
        {Server->Url("/files/limits/small.inf"), News},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Address);
        Statuses.clear();
        UI.Calls.clear();
        Update->SetURL(Case.Address);
        Update->DoUpdate(false);
        EXPECT_TRUE(HasStatus("Download larger than the size limit refused : " + Case.Refused + " (1000)"));
        EXPECT_TRUE(UI.Calls.empty());
    }
    EXPECT_EQ(App.Read("data/file.txt"), "new");  // only the what's-new text was refused
}

TEST_F(NetUpdateRunTest, BadSignatureStopsBeforeTheFileIsRead) {
    Update->SetPublicKey(Key.PublicPEM());
    Serve("forged/update.inf.sig", Key.Sign("another text"));
    Update->SetURL(Serve("forged/update.inf", ControlFile("forged", {{"file.txt", "new", Target("data")}})));
    bool Read = false;
    Update->OnSetAppParams = [&](TObject*, String&) { Read = true; };
    Update->DoUpdate(false);
    EXPECT_TRUE(HasStatus("Invalid signature in update control file"));
    EXPECT_FALSE(Read);
    EXPECT_FALSE(App.Exists("data/file.txt"));
}

TEST_F(NetUpdateRunTest, ThreadedUpdateShowsItsDialogsOnTheMainThread) {
    Update->SetAllowUnverifiedUpdates(true);
    Update->SetUpdateUpdate(TNetUpdateUpdate::wuuPromptAll);
    Update->SetURL(Serve("threaded/update.inf", ControlFile("threaded", {{"file.txt", "threaded", Target("data")}})));
    bool Done = false;
    Update->OnThreadUpdateDone = [&](TObject*) { Done = true; };
    Update->DoThreadUpdate(false);
    while (!Done) CheckSynchronize(100);
    EXPECT_EQ(App.Read("data/file.txt"), "threaded");
    EXPECT_EQ(UI.Calls, (std::vector<std::string>{"Confirm Download update file : file.txt"}));
    EXPECT_TRUE(UI.AllOnMainThread);
    EXPECT_TRUE(HasStatus("Start update : Threaded update ---------------------------"));
    EXPECT_EQ(Statuses.back(), "Threaded update execution done");

    // A run that raises still ends on the main thread.
    Done = false;
    Update->SetUpdateType(TNetUpdateType::ftpUpdate);
    Update->DoThreadUpdate(false);
    while (!Done) CheckSynchronize(100);
    EXPECT_EQ(Statuses.back(), "Threaded update execution done");
}

TEST_F(NetUpdateRunTest, ReportIsPostedAsGiven) {
    TPostUpdateInfo& Post = Update->PostUpdateInfo();
    Post.Server = "127.0.0.1:" + std::to_string(Server->Port());
    Post.Action = "/upload/report";
    Post.Data = "version=2&ok=1";
    Update->DoPostUpdateInfo();
    EXPECT_EQ(Post.PostResult, "stored");
    EXPECT_EQ(Server->Folder().Read("uploads/report"), "version=2&ok=1");

    Post.Server.clear();
    Update->DoPostUpdateInfo();
    EXPECT_EQ(Post.PostResult, "stored");
}

TEST_F(NetUpdateRunTest, RestartProgramThatCannotStartKeepsTheApplication) {
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetURL(ServeSigned("nostart/update.inf",
                               ControlFile("nostart", {{"myapp_NEW", "new program", Target("temp")}},
                                           "[update]\r\nunconditional=1\r\n[application]\r\nappupdate=1\r\n"
                                           "appname=myapp\r\nappcomps=myapp_NEW\r\nsilentrestart=1\r\n"),
                               Key));
    Update->SetUseWinTempDir(false);
    Update->SetTempDirectory(App.File("temp"));
    ForceDirectories(App.File("temp"));
    Update->OnAppRestart = [&](TObject*, bool& Allow) { Allow = true; };
    // Once the run is done, just before the hand-over, the temporary folder turns into a file: the
    // program cannot be written.
    Update->OnStatus = [&](TObject*, const String& Text, Integer, Integer) {
        Statuses.push_back(Text);
        if (Text != "Finished processing update control file") return;
        RenameFile(App.File("temp"), App.File("gone"));
        App.Write("temp", "not a folder");
    };
    bool Closed = false;
    Update->OnAppDoClose = [&](TObject*) { Closed = true; };
    Update->DoUpdate(false);
    EXPECT_TRUE(HasStatusStarting("Failed to spawn updater process : "));
    EXPECT_FALSE(Closed);
    EXPECT_FALSE(Succeeded);
    EXPECT_TRUE(std::find(UI.Calls.begin(), UI.Calls.end(), "Terminate") == UI.Calls.end());
}

// The patch tool patches a copy of the installed file, which is installed with the rest of the
// update; a tool that fails fails the update and the installed file stays as it was.
TEST_F(NetUpdateRunTest, PatchesAreHandedToThePatchTool) {
    static const char Script[] = "#!/bin/sh\ngrep -q fail \"$1\" && exit 3\necho \"$@\" >> \"$2\"\n";
    static const TEmbeddedResource Tool[] = {
        {"", "RCDATA", "UTIL", reinterpret_cast<const unsigned char*>(Script), sizeof Script - 1}};
    RegisterEmbeddedResources(Tool, 1);
    const std::string Installed = App.File("data/app.bin");
    App.Write("data/app.bin", "old\n");
    Update->SetPublicKey(Key.PublicPEM());
    Update->SetApplyPatch(true);
    TNetUpdateUtility Utility(nullptr);
    Utility.ShowAnimation = true;
    Utility.StatusCaption = "Patching";
    Utility.StatusMessage = "Applying the patch";
    Update->SetUtility(&Utility);
    Update->SetURL(ServeSigned("patch/update.inf",
                               ControlFile("patch", {{"app.pat", "patch bytes", "localversion=" + Installed + "\r\n"}}),
                               Key));
    Update->DoUpdate(false);
    EXPECT_TRUE(Succeeded);
    const std::string Patched = App.Read("data/app.bin");
    ASSERT_EQ(Patched.substr(0, 4), "old\n");
    const std::string Patch = Patched.substr(4, Patched.find(' ') - 4);
    const std::string Copy = Patched.substr(Patched.find(' ') + 1);
    EXPECT_EQ(ExtractFileName(Patch), "app.pat");
    EXPECT_EQ(ExtractFileName(Copy), "app.bin\n");  // a copy under the installed file's name
    EXPECT_NE(Copy, Installed + "\n");
    EXPECT_FALSE(FileExists(Patch));  // removed with the staging folder
    const auto Shown = std::find(UI.Calls.begin(), UI.Calls.end(), "Status Patching|Applying the patch");
    ASSERT_NE(Shown, UI.Calls.end());
    EXPECT_NE(std::find(Shown, UI.Calls.end(), "HideStatus"), UI.Calls.end());

    Succeeded = false;
    Update->SetURL(ServeSigned("badpatch/update.inf",
                               ControlFile("badpatch", {{"app.pat", "fail", "localversion=" + Installed + "\r\n"}}),
                               Key));
    Update->DoUpdate(false);
    EXPECT_FALSE(Succeeded);
    EXPECT_EQ(App.Read("data/app.bin"), Patched);
    EXPECT_TRUE(HasStatus("Cannot apply patch : " + Installed));
}

}  // namespace
