// A small window under the SDL2 back end on an Xvfb server of its own: clicked through the X
// server with xdotool, and the X screen compared with the same window written by the window
// manager.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "platform/display/Display.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

bool OnPath(const std::string& Program) {
    const char* Path = std::getenv("PATH");
    std::string Rest = Path ? Path : "";
    for (size_t Start = 0; Start <= Rest.size();) {
        size_t End = Rest.find(':', Start);
        if (End == std::string::npos) End = Rest.size();
        if (access((Rest.substr(Start, End - Start) + "/" + Program).c_str(), X_OK) == 0) return true;
        Start = End + 1;
    }
    return false;
}

pid_t Spawn(std::vector<std::string> Args, posix_spawn_file_actions_t* Actions) {
    std::vector<char*> Argv;
    for (auto& A : Args) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    pid_t Pid = -1;
    if (posix_spawnp(&Pid, Argv[0], Actions, nullptr, Argv.data(), environ) != 0) return -1;
    return Pid;
}

int RunTool(std::vector<std::string> Args) {
    pid_t Pid = Spawn(std::move(Args), nullptr);
    int Status = 0;
    if (Pid < 0 || waitpid(Pid, &Status, 0) != Pid) return -1;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// An X server on a free display, local connections only.
class TXvfb {
public:
    TXvfb() {
        int Pipe[2];
        if (pipe(Pipe) != 0) return;
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 3);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        FPid = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"}, &Actions);
        posix_spawn_file_actions_destroy(&Actions);
        close(Pipe[1]);
        char C;
        while (FPid > 0 && read(Pipe[0], &C, 1) == 1 && C != '\n') FDisplay += C;
        close(Pipe[0]);
    }
    ~TXvfb() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    std::string Display() const { return FDisplay.empty() ? "" : ":" + FDisplay; }

private:
    pid_t FPid = -1;
    std::string FDisplay;
};

// The screen as xwd writes it, for true-colour depths of 24 or 32 bits per pixel.
struct TXwd {
    std::vector<unsigned char> Data;
    uint32_t Field(int I) const {
        const unsigned char* P = Data.data() + 4 * I;
        return uint32_t(P[0]) << 24 | uint32_t(P[1]) << 16 | uint32_t(P[2]) << 8 | P[3];
    }
    COLORREF Pixel(int X, int Y) const {
        size_t Bytes = Field(11) / 8;
        const unsigned char* P = Data.data() + Field(0) + Field(19) * 12 + size_t(Y) * Field(12) + size_t(X) * Bytes;
        uint32_t V = 0;
        for (size_t I = 0; I < Bytes; ++I)
            V |= uint32_t(P[I]) << (Field(7) == 0 ? 8 * I : 8 * (Bytes - 1 - I));  // byte order 0: LSB first
        return RGB(BYTE(V >> 16), BYTE(V >> 8), BYTE(V));
    }
};

LRESULT PaintedProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PAINT) {
        PAINTSTRUCT Ps;
        HDC Dc = BeginPaint(Wnd, &Ps);
        RECT Inner = Bounds(20, 20, 60, 40);
        HBRUSH Blue = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(Dc, &Inner, Blue);
        DeleteObject(Blue);
        EndPaint(Wnd, &Ps);
        return 0;
    }
    if (Msg == WM_LBUTTONDOWN) SetProp(Wnd, "Clicked", reinterpret_cast<HANDLE>(LParam + 1));
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

TEST(SdlXvfbTest, AFormUnderXIsClickedAndLooksAsTheHeadlessOne) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
        if (!OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
    TXvfb Server;
    ASSERT_FALSE(Server.Display().empty());
    const char* Was = std::getenv("DISPLAY");
    std::string OldDisplay = Was ? Was : "";
    setenv("DISPLAY", Server.Display().c_str(), 1);
    setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
    TDisplayBackend& Backend = InstallDisplayBackend(false);
    unsetenv("SHIPWRIGHT_DISPLAY");

    WNDCLASSEX C;
    C.lpfnWndProc = PaintedProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    C.lpszClassName = "XvfbForm";
    RegisterClassEx(&C);
    HWND Form = CreateWindowEx(0, "XvfbForm", "Form", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 30,
                               200, 120, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(Form);
    auto Pump = [&](int Rounds) {
        for (int I = 0; I < Rounds; ++I) {
            Backend.PumpEvents(10);
            ProcessPendingMessages();
        }
    };
    Pump(50);  // the window is mapped and exposed
    POINT Target = ClientPoint(Form, 30, 30);
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Target.X), std::to_string(Target.Y), "click", "1"}), 0);
    for (int I = 0; I < 500 && !GetProp(Form, "Clicked"); ++I) Pump(1);
    EXPECT_EQ(reinterpret_cast<LPARAM>(GetProp(Form, "Clicked")), MAKELPARAM(30, 30) + 1);
    Pump(20);

    TTempFolder Folder;
    ASSERT_TRUE(WriteWindowToPng(Form, Folder.File("form.png")));
    ASSERT_EQ(RunTool({"xwd", "-root", "-silent", "-display", Server.Display(), "-out", Folder.File("screen.xwd")}), 0);
    std::ifstream In(Folder.File("screen.xwd"), std::ios::binary);
    TXwd Screen{std::vector<unsigned char>(std::istreambuf_iterator<char>(In), {})};
    ASSERT_GT(Screen.Data.size(), 100u);
    ASSERT_TRUE(Screen.Field(11) == 24 || Screen.Field(11) == 32);

    cairo_surface_t* Png = cairo_image_surface_create_from_png(Folder.File("form.png").c_str());
    ASSERT_EQ(cairo_surface_status(Png), CAIRO_STATUS_SUCCESS);
    RECT R;
    GetWindowRect(Form, &R);
    int Stride = cairo_image_surface_get_stride(Png), Differences = 0;
    const unsigned char* Pixels = cairo_image_surface_get_data(Png);
    for (int Y = 0; Y < R.Height(); ++Y)
        for (int X = 0; X < R.Width(); ++X) {
            uint32_t V = *reinterpret_cast<const uint32_t*>(Pixels + Y * Stride + X * 4);
            if (Screen.Pixel(R.Left + X, R.Top + Y) != RGB(BYTE(V >> 16), BYTE(V >> 8), BYTE(V))) ++Differences;
        }
    cairo_surface_destroy(Png);
    EXPECT_EQ(Differences, 0);
    EXPECT_EQ(Screen.Pixel(R.Left + 30 + 3, R.Top + 30 + 22), RGB(0, 0, 255));  // inside the blue block

    DestroyWindow(Form);
    CloseDisplayBackend();
    if (OldDisplay.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", OldDisplay.c_str(), 1);
}

}  // namespace
