#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/win/Shell.h"

namespace fs = std::filesystem;

namespace {

class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "shelltest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
        for (const char* Name : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                 "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"}) {
            if (const char* Value = std::getenv(Name)) Saved[Name] = Value;
            unsetenv(Name);
        }
        setenv("HOME", Folder.c_str(), 1);
    }
    void TearDown() override {
        for (const char* Name : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                 "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"})
            unsetenv(Name);
        for (const auto& [Name, Value] : Saved) setenv(Name.c_str(), Value.c_str(), 1);
        SetLinkOpener({});
        fs::remove_all(Folder);
    }
    static int Code(HINSTANCE Result) { return int(reinterpret_cast<UINT_PTR>(Result)); }
    String ReadAll(const String& Name) {
        std::ifstream In(Folder + "/" + Name);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }

    String Folder;
    std::map<String, String> Saved;
};

TEST_F(ShellTest, SpecialFoldersFollowTheXdgDefaults) {
    const std::pair<int, String> Cases[] = {
        {CSIDL_PERSONAL, Folder + "/Documents"},
        {CSIDL_DESKTOPDIRECTORY, Folder + "/Desktop"},
        {CSIDL_APPDATA, Folder + "/.config"},
        {CSIDL_LOCAL_APPDATA, Folder + "/.local/share"},
        {CSIDL_COMMON_APPDATA, "/usr/local/share"},
        {CSIDL_PROGRAM_FILES, "/opt"},
        {CSIDL_WINDOWS, "/usr"},
        {CSIDL_SYSTEM, "/usr/lib"},
    };
    for (const auto& [Csidl, Expected] : Cases) {
        String Path;
        EXPECT_TRUE(SHGetSpecialFolderPath(nullptr, Path, Csidl, FALSE));
        EXPECT_EQ(Path, Expected) << Csidl;
    }
    String Path = "unchanged";
    EXPECT_EQ(SHGetFolderPath(nullptr, 0x7777, nullptr, SHGFP_TYPE_CURRENT, Path), E_INVALIDARG);
    EXPECT_EQ(Path, "");
    EXPECT_EQ(GetTempPath(Path), 5u);
    EXPECT_EQ(Path, "/tmp/");
}

TEST_F(ShellTest, SpecialFoldersFollowTheXdgSettings) {
    setenv("XDG_CONFIG_HOME", (Folder + "/cfg/").c_str(), 1);
    setenv("XDG_DATA_HOME", (Folder + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", "/srv/shared:/usr/share", 1);
    setenv("XDG_DESKTOP_DIR", (Folder + "/Bureau").c_str(), 1);
    setenv("TMPDIR", (Folder + "/tmp/").c_str(), 1);
    fs::create_directories(Folder + "/cfg");
    std::ofstream(Folder + "/cfg/user-dirs.dirs") << "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";

    EXPECT_EQ(GetSpecialFolder(CSIDL_APPDATA), Folder + "/cfg");
    EXPECT_EQ(GetSpecialFolder(CSIDL_LOCAL_APPDATA), Folder + "/data");
    EXPECT_EQ(GetSpecialFolder(CSIDL_COMMON_APPDATA), "/srv/shared");
    EXPECT_EQ(GetSpecialFolder(CSIDL_DESKTOP), Folder + "/Bureau");
    EXPECT_EQ(GetSpecialFolder(CSIDL_PERSONAL), Folder + "/Dokumente");
    String Temp;
    GetTempPath(Temp);
    EXPECT_EQ(Temp, Folder + "/tmp/");

    // Creation on request only.
    EXPECT_FALSE(fs::exists(Folder + "/data"));
    String Path;
    EXPECT_EQ(SHGetFolderPath(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, Path), S_OK);
    EXPECT_TRUE(fs::is_directory(Folder + "/data"));
}

TEST_F(ShellTest, LinksOpenThroughTheOpenerForFourSchemesOnly) {
    SetLinkOpener({"/bin/sh", "-c", "printf '%s' \"$1\" >> \"$0\"", Folder + "/opened"});
    const char* Accepted[] = {"https://example.test/a?b=1&c=$(id)", "HTTP://example.test/",
                              "ftp://example.test/file", "mailto:someone@example.test"};
    for (const char* Link : Accepted)
        EXPECT_GT(Code(ShellExecute(nullptr, "open", Link, nullptr, nullptr, 1 /* SW_SHOWNORMAL */)), 32) << Link;
    String Opened;
    for (const char* Link : Accepted) Opened.append(Link);
    EXPECT_EQ(ReadAll("opened"), Opened);

    for (const char* Link : {"file:///etc/passwd", "javascript:alert(1)", "smb://server/share"})
        EXPECT_EQ(Code(ShellExecute(nullptr, "open", Link, nullptr, nullptr, 5 /* SW_SHOW */)), SE_ERR_NOASSOC) << Link;
    EXPECT_EQ(Code(ShellExecute(nullptr, "print", "https://example.test/", nullptr, nullptr, 5 /* SW_SHOW */)),
              SE_ERR_NOASSOC);
    EXPECT_EQ(ReadAll("opened"), Opened);  // nothing refused reached the opener

    // A local folder opens; a local file never does.
    EXPECT_GT(Code(ShellExecute(nullptr, "open", ("file://" + Folder).c_str(), nullptr, nullptr, 5 /* SW_SHOW */)), 32);
    EXPECT_EQ(ReadAll("opened"), Opened + "file://" + Folder);
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", ("file://" + Folder + "/opened").c_str(), nullptr, nullptr, 5)),
              SE_ERR_NOASSOC);

    SetLinkOpener({"false"});  // an opener that fails is reported
    EXPECT_EQ(Code(ShellExecute(nullptr, nullptr, "https://example.test/", nullptr, nullptr, 5 /* SW_SHOW */)),
              SE_ERR_NOASSOC);
}

TEST_F(ShellTest, ProgramsStartWithSplitParameters) {
    const String Fifo = Folder + "/fifo";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    const HINSTANCE Result = ShellExecute(nullptr, "open", "/bin/sh",
                                          "-c \"printf '%s|' \\\"$PWD\\\" \\\"$@\\\" > fifo\" sh \"a b\" c;d",
                                          Folder.c_str(), 1 /* SW_SHOWNORMAL */);
    ASSERT_GT(Code(Result), 32);
    // Opening the pipe waits for the program to write its arguments.
    EXPECT_EQ(ReadAll("fifo"), fs::canonical(Folder).string() + "|a b|c;d|");

    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "/no/such/program", nullptr, nullptr, 5 /* SW_SHOW */)), SE_ERR_FNF);
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "iexplore.exe", "-new https://example.test/", nullptr,
                                5 /* SW_SHOW */)),
              SE_ERR_FNF);
    std::ofstream(Folder + "/readme.txt") << "text";
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", (Folder + "/readme.txt").c_str(), nullptr, nullptr, 5 /* SW_SHOW */)),
              SE_ERR_NOASSOC);
}

}  // namespace
