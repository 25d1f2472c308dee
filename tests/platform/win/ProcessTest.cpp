#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win/Process.h"

namespace fs = std::filesystem;

namespace {

struct TSplitCase {
    const char* Line;
    std::vector<String> Args;
};

TEST(CommandLineToArgs, FollowsThePlatformRules) {
    const TSplitCase Cases[] = {
        {"prog a  b\t c ", {"prog", "a", "b", "c"}},
        {R"("/opt/My App/run" "a b" c)", {"/opt/My App/run", "a b", "c"}},
        {R"("C:\Dir\" x)", {"C:\\Dir\\", "x"}},  // no backslash rules in the program
        {R"(p a\\\"b)", {"p", "a\\\"b"}},         // 2n+1 backslashes: n and a literal quote
        {R"(p "a\\" b)", {"p", "a\\", "b"}},      // 2n backslashes: n, and the quote counts
        {R"(p a\b\\c)", {"p", "a\\b\\\\c"}},      // other backslashes are literal
        {R"(p "x""y" "")", {"p", "x\"y", ""}},
        {R"(p a"b c"d)", {"p", "ab cd"}},
        {"p a;rm -rf $HOME|x", {"p", "a;rm", "-rf", "$HOME|x"}},
        {R"("unterminated program)", {"unterminated program"}},
        {"", {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Line);
        EXPECT_EQ(CommandLineToArgs(Case.Line), Case.Args);
    }
}

class ProcessTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "proctest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    void TearDown() override { fs::remove_all(Folder); }

    String ReadFile(const String& Name) {
        std::ifstream In(Folder + "/" + Name);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    // Runs the command line in the folder and waits for its end.
    DWORD Run(String CommandLine, LPVOID Environment = nullptr) {
        PROCESS_INFORMATION Info;
        STARTUPINFO Startup;
        EXPECT_TRUE(CreateProcess(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0,
                                  Environment, Folder.c_str(), &Startup, &Info));
        EXPECT_EQ(WaitForSingleObject(Info.hProcess, INFINITE), WAIT_OBJECT_0);
        DWORD Code = 0;
        EXPECT_TRUE(GetExitCodeProcess(Info.hProcess, &Code));
        EXPECT_TRUE(CloseHandle(Info.hProcess));
        EXPECT_TRUE(CloseHandle(Info.hThread));
        return Code;
    }

    String Folder;
};

// The shell here is only the program under test: it prints the arguments it was given.
TEST_F(ProcessTest, ArgumentsReachTheProgramUninterpreted) {
    EXPECT_EQ(Run(R"(/bin/sh -c "printf '%s|' \"$@\" > out" sh "a;b $HOME" `id` "x y" 'q')"), 0u);
    EXPECT_EQ(ReadFile("out"), "a;b $HOME|`id`|x y|'q'|");
}

TEST_F(ProcessTest, ExitCodeAndEnvironmentAreHandedBack) {
    EXPECT_EQ(Run("/bin/sh -c \"exit 3\""), 3u);
    const char Environment[] = "GREETING=hello there\0OTHER=1\0";
    EXPECT_EQ(Run("/bin/sh -c \"printf %s \\\"$GREETING$HOME\\\" > env\"", (LPVOID)Environment), 0u);
    EXPECT_EQ(ReadFile("env"), "hello there");
}

TEST_F(ProcessTest, RunningProcessCanBeWaitedForAndTerminated) {
    DWORD Pid = 0;
    const HANDLE Process = StartProcess({"sleep", "600"}, "", &Pid);
    ASSERT_NE(Process, nullptr);
    EXPECT_EQ(GetProcessId(Process), Pid);
    DWORD Code = 0;
    EXPECT_TRUE(GetExitCodeProcess(Process, &Code));
    EXPECT_EQ(Code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(Process, 0), WAIT_TIMEOUT);

    const HANDLE Other = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, Pid);
    ASSERT_NE(Other, nullptr);
    EXPECT_TRUE(TerminateProcess(Other, 7));
    EXPECT_EQ(WaitForSingleObject(Other, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(Process, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(Process, &Code));
    EXPECT_EQ(Code, 7u);
    EXPECT_FALSE(TerminateProcess(Process, 1));
    CloseHandle(Other);
    CloseHandle(Process);
}

TEST_F(ProcessTest, ProcessWeDidNotStartIsWatchedButItsCodeIsUnknown) {
    const HANDLE Parent = OpenProcess(SYNCHRONIZE, FALSE, DWORD(getppid()));
    ASSERT_NE(Parent, nullptr);
    EXPECT_EQ(WaitForSingleObject(Parent, 0), WAIT_TIMEOUT);
    DWORD Code = 0;
    EXPECT_TRUE(GetExitCodeProcess(Parent, &Code));
    EXPECT_EQ(Code, STILL_ACTIVE);
    CloseHandle(Parent);
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, 0), nullptr);
}

TEST_F(ProcessTest, MissingProgramIsReported) {
    String Line = "no-such-program-here arg";
    PROCESS_INFORMATION Info;
    EXPECT_FALSE(CreateProcess(nullptr, Line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               nullptr, &Info));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec("/no/such/program", 5 /* SW_SHOW */), ERROR_FILE_NOT_FOUND);
    EXPECT_GT(WinExec("true", 0 /* SW_HIDE */), 31u);
}

}  // namespace
