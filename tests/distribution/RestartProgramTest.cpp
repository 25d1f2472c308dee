// The restart program on its own: one component of each kind, put in place from a hand-over
// folder into the application's folder, each step in its log.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/win/SzddFormat.h"
#include "tests/support/TestServers.h"

namespace {

const std::string RestartProgram = SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup";

void WriteProgram(const TTempFolder& Folder, const std::string& Name, const std::string& Script) {
    Folder.Write(Name, "#!/bin/sh\n" + Script);
    chmod(Folder.File(Name).c_str(), 0700);
}

// The log without its time stamps.
std::vector<std::string> LogLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Lines.push_back(Line.size() > 24 && Line[2] == '/' ? Line.substr(24) : Line);
    }
    return Lines;
}

class RestartProgramTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_DOCUMENTS_DIR", Docs.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_DOCUMENTS_DIR"); }

    // Runs the program in the application's folder for a process that has already ended; one that
    // has not ended after a minute is stopped.
    std::vector<std::string> Run(const std::vector<std::string>& Components) {
        std::vector<std::string> Arguments{"/usr/bin/timeout", "60", "/usr/bin/env", "-C", App.Path(), RestartProgram,
                                           "0", "L", "null", " ", Hand.Path()};
        Arguments.insert(Arguments.end(), Components.begin(), Components.end());
        EXPECT_EQ(RunProgram(Arguments), 0);
        return LogLines(Docs.Read("NUPDATE.LOG"));
    }

    TTempFolder App, Hand, Docs;
};

TEST_F(RestartProgramTest, EveryKindOfComponentIsPutInPlaceAndLogged) {
    App.Write("app", "old");
    Hand.Write("app_NEW", "new");

    Hand.Write("readme.txt", "from the cabinet");
    ASSERT_EQ(RunProgram({"/usr/bin/gcab", "-c", "-n", Hand.File("data.CAB"), Hand.File("readme.txt")}), 0);
    std::remove(Hand.File("readme.txt").c_str());

    App.Write("lib.so", "version 1");
    Hand.Write("lib.so.PAT", "patch data");
    WriteProgram(Hand, "patcher.exe", "echo \"patcher $*\"\nprintf 'version 2' > \"$3\"\n");

    Hand.Write("extra.txt", "extra");
    Hand.Write("files.INF", "[FILES]\r\nCOUNT=3\r\nFILE1=extra.txt\r\nTARGET1=sub/extra.txt\r\n"
                            "FILE2=extra.txt\r\nTARGET2=../escape.txt\r\nFILE3=../extra.txt\r\n");

    // Downloads carry no execute right. The program runs once what came before it is in place, and
    // before what comes after it.
    Hand.Write("setup.EXE",
               "#!/bin/sh\npwd > ran.txt\ncat app readme.txt >> ran.txt\n"
               "[ -e notes.txt ] || echo ' no notes' >> ran.txt\nexit 3\n");

    const std::string Notes = "notes, packed";
    const std::vector<Byte> Packed = Szdd::Compress(std::vector<Byte>(Notes.begin(), Notes.end()), 't');
    Hand.Write("notes.tx_", std::string(Packed.begin(), Packed.end()));

    Hand.Write("plain.bin", "plain");

    const std::vector<std::string> Log = Run({"app_NEW", "data.CAB", "lib.so.PAT", "files.INF", "setup.EXE",
                                              "notes.tx_", "plain.bin", "gone_NEW", "../app_NEW"});

    EXPECT_EQ(App.Read("app"), "new");
    EXPECT_EQ(App.Read("readme.txt"), "from the cabinet");
    EXPECT_EQ(App.Read("lib.so"), "version 2");
    EXPECT_EQ(App.Read("sub/extra.txt"), "extra");
    EXPECT_FALSE(App.Exists("../escape.txt") || std::filesystem::exists(App.Path() + "/../escape.txt"));
    EXPECT_EQ(App.Read("ran.txt"), App.Path() + "\nnewfrom the cabinet no notes\n");
    EXPECT_EQ(App.Read("notes.txt"), Notes);
    EXPECT_FALSE(App.Exists("plain.bin"));

    const std::string Folder = Hand.Path() + "/";
    // The patch tool gets a copy of the installed file, made in the staging folder.
    const std::string Copy = Folder + "stage.XXXXXX/2.patched/lib.so";
    const std::vector<std::string> Expected = {
        "UPD v2.0.4.0 started",
        "UPD current directory: " + App.Path(),
        "Upd copying file : app_NEW to app",
        "Upd cab extract data.CAB",
        "Upd patch lib.so : " + Folder + "patcher.exe -v " + Folder + "lib.so.PAT " + Copy,
        "patcher -v " + Folder + "lib.so.PAT " + Copy,
        "Upd patcher.exe ended with exit code 0",
        "Upd inf file: files.INF",
        "Upd inf copying file : extra.txt to sub/extra.txt",
        "Upd inf entry refused : extra.txt to ../escape.txt",
        "Upd inf entry refused : ../extra.txt to ../extra.txt",
        "Upd execute setup.EXE",
        "Upd setup.EXE ended with exit code 3",
        "Upd lzexpand notes.tx_",
        "Upd lzexpand dest. filename notes.txt",
        "Upd skipped plain.bin : not a kind of component this program puts in place",
        "Upd component not found : " + Folder + "gone_NEW",
        "Upd component refused : ../app_NEW",
    };
    ASSERT_GE(Log.size(), Expected.size() + 1);
    EXPECT_EQ(Log[2].rfind("UPD waited from ", 0), 0u);
    std::vector<std::string> Steps(Log.begin(), Log.begin() + 2);
    for (auto Line = Log.begin() + 3; Line != Log.end(); ++Line)
        Steps.push_back(std::regex_replace(*Line, std::regex("/stage\\.[^/]{6}/"), "/stage.XXXXXX/"));
    EXPECT_EQ(Steps, Expected);
}

// A copied file comes into place with the permissions of the one it replaces (a new one 0755), in
// one step: nothing changes them once it is there, where a program ended before the change would
// leave the application without its execute right.
TEST_F(RestartProgramTest, ACopiedFileComesIntoPlaceWithItsPermissions) {
    App.Write("app", "old");
    chmod(App.File("app").c_str(), 0750);
    Hand.Write("app_NEW", "new");
    Hand.Write("tool_NEW", "tool");
    const int Watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(Watch, 0);
    ASSERT_GE(inotify_add_watch(Watch, App.Path().c_str(), IN_ATTRIB), 0);
    Run({"app_NEW", "tool_NEW"});
    std::vector<std::string> Changed;
    alignas(inotify_event) char Events[4096];
    for (ssize_t Got; (Got = read(Watch, Events, sizeof Events)) > 0;)
        for (ssize_t At = 0; At < Got;) {
            const auto* Event = reinterpret_cast<const inotify_event*>(Events + At);
            if (Event->len > 0 && Event->name[0] != '.' && std::strncmp(Event->name, "WUPD", 4) != 0)
                Changed.push_back(Event->name);  // not the copies on the way
            At += ssize_t(sizeof(inotify_event) + Event->len);
        }
    close(Watch);
    EXPECT_EQ(App.Read("app"), "new");
    struct stat Info {};
    ASSERT_EQ(stat(App.File("app").c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0750u);
    ASSERT_EQ(stat(App.File("tool").c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0755u);
    EXPECT_TRUE(Changed.empty()) << Changed.front();
}

// A count far beyond the entries present ends with the last of them.
TEST_F(RestartProgramTest, ComponentListEndsAtItsLastEntry) {
    Hand.Write("extra.txt", "extra");
    Hand.Write("files.INF", "[FILES]\r\nCOUNT=2147483647\r\nFILE1=extra.txt\r\ntarget3=third.txt\r\n");
    const std::vector<std::string> Log = Run({"files.INF"});
    EXPECT_EQ(App.Read("extra.txt"), "extra");
    const std::vector<std::string> Expected = {"Upd inf file: files.INF", "Upd inf copying file : extra.txt to extra.txt",
                                               "Upd inf entry refused :  to ", "Upd inf entry refused :  to third.txt"};
    ASSERT_GE(Log.size(), Expected.size());
    EXPECT_EQ(std::vector<std::string>(Log.end() - Expected.size(), Log.end()), Expected);
}

// A target named with a doubled delimiter goes into the folder it names, made for it, and the
// program ends; before, it looked for that folder's parent for good, taking memory until it died.
TEST_F(RestartProgramTest, ATargetWithADoubledDelimiterComesIntoItsFolder) {
    Hand.Write("a.txt", "new");
    Hand.Write("files.INF", "[FILES]\r\nCOUNT=1\r\nFILE1=a.txt\r\nTARGET1=sub//a.txt\r\n");
    const std::vector<std::string> Log = Run({"files.INF"});
    EXPECT_EQ(App.Read("sub/a.txt"), "new") << ::testing::PrintToString(Log);
}

// A component that cannot be made ready (here a cabinet that cannot be read, or a patch whose tool
// fails) keeps the whole update out: nothing is put in place, and neither is a later component,
// nor is a program run; each step says so in the log.
TEST_F(RestartProgramTest, AComponentThatCannotBeMadeReadyKeepsTheWholeUpdateOut) {
    const struct {
        std::string Component, Content, Failure;
    } Cases[] = {
        {"data.CAB", "not a cabinet", "Upd cabextract failed: "},
        {"lib.so.PAT", "patch data", "Upd patcher.exe ended with exit code 1"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Component);
        std::filesystem::remove(Docs.File("NUPDATE.LOG"));
        App.Write("app", "old");
        App.Write("lib.so", "version 1");
        Hand.Write("app_NEW", "new");
        Hand.Write(Case.Component, Case.Content);
        WriteProgram(Hand, "patcher.exe", "exit 1\n");
        Hand.Write("setup.EXE", "#!/bin/sh\necho ran > ran.txt\n");
        Hand.Write("extra_NEW", "extra");
        const std::vector<std::string> Log = Run({"app_NEW", Case.Component, "setup.EXE", "extra_NEW"});
        EXPECT_EQ(App.Read("app"), "old");
        EXPECT_EQ(App.Read("lib.so"), "version 1");
        EXPECT_FALSE(App.Exists("ran.txt") || App.Exists("extra"));
        EXPECT_TRUE(std::any_of(Log.begin(), Log.end(),
                                [&](const std::string& Line) { return Line.rfind(Case.Failure, 0) == 0; }));
        const std::vector<std::string> Expected = {"Upd update not put in place : " + Case.Component + " is not ready",
                                                   "Upd left out : setup.EXE", "Upd left out : extra_NEW"};
        ASSERT_GE(Log.size(), Expected.size());
        EXPECT_EQ(std::vector<std::string>(Log.end() - Expected.size(), Log.end()), Expected);
        // Nothing the update made is left beside the application.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(App.Path()), {}), 2);
    }
}

TEST_F(RestartProgramTest, PatchToolComesOnlyFromTheUpdatesFolder) {
    App.Write("lib.so", "version 1");
    Hand.Write("lib.so.PAT", "patch data");
    // A patch tool beside the application or on the search path is never run.
    WriteProgram(App, "patcher.exe", "printf hijacked > lib.so\n");
    const std::vector<std::string> Log = Run({"lib.so.PAT"});
    EXPECT_EQ(App.Read("lib.so"), "version 1");
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Upd patch tool not found : " + Hand.Path() + "/patcher.exe"), Log.end());
}

}  // namespace
