// A private X server for tests that show real windows: Xvfb on a free display, the tools that
// drive and capture it, the screen as xwd writes it, and the SDL2 back end running on it.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include "platform/display/Display.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "tests/support/ScopedVariable.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace xvfb {

inline bool OnPath(const std::string& Program) {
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

inline pid_t Spawn(std::vector<std::string> Args, posix_spawn_file_actions_t* Actions) {
    std::vector<char*> Argv;
    for (auto& A : Args) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    pid_t Pid = -1;
    if (posix_spawnp(&Pid, Argv[0], Actions, nullptr, Argv.data(), environ) != 0) return -1;
    return Pid;
}

inline int RunTool(std::vector<std::string> Args) {
    pid_t Pid = Spawn(std::move(Args), nullptr);
    int Status = 0;
    if (Pid < 0 || waitpid(Pid, &Status, 0) != Pid) return -1;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// The same, with what the tool wrote to standard output in Output.
inline int RunTool(std::vector<std::string> Args, std::string& Output) {
    Output.clear();
    int Pipe[2];
    if (pipe(Pipe) != 0) return -1;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    pid_t Pid = Spawn(std::move(Args), &Actions);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    char Buffer[4096];
    for (ssize_t Got; Pid > 0 && (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Output.append(Buffer, size_t(Got));
    close(Pipe[0]);
    int Status = 0;
    if (Pid < 0 || waitpid(Pid, &Status, 0) != Pid) return -1;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// An X server on a free display, local connections only; Dpi 0 leaves the server's own. It keeps
// what clients set on it (resources, properties) when the last one leaves.
class TXvfb {
public:
    explicit TXvfb(const std::string& Screen = "640x480x24", int Dpi = 0) {
        int Pipe[2];
        if (pipe(Pipe) != 0) return;
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 3);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> Args{"Xvfb", "-displayfd", "3", "-screen", "0", Screen, "-nolisten", "tcp", "-noreset"};
        if (Dpi > 0) Args.insert(Args.end(), {"-dpi", std::to_string(Dpi)});
        FPid = Spawn(Args, &Actions);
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
    // The pixel as a COLORREF value: red in the low byte, blue in the third.
    uint32_t Pixel(int X, int Y) const {
        size_t Bytes = Field(11) / 8;
        const unsigned char* P = Data.data() + Field(0) + Field(19) * 12 + size_t(Y) * Field(12) + size_t(X) * Bytes;
        uint32_t V = 0;
        for (size_t I = 0; I < Bytes; ++I)
            V |= uint32_t(P[I]) << (Field(7) == 0 ? 8 * I : 8 * (Bytes - 1 - I));  // byte order 0: LSB first
        return (V >> 16 & 0xFF) | (V & 0xFF00) | (V & 0xFF) << 16;
    }
};

// Points DISPLAY at the server while it lives, and back afterwards.
class TDisplayVariable : public TScopedVariable {
public:
    explicit TDisplayVariable(const std::string& Display) : TScopedVariable("DISPLAY", Display) {}
};

// The whole screen of Display, as xwd captures it into File; empty data when that failed.
inline TXwd CaptureScreen(const std::string& Display, const std::string& File) {
    if (RunTool({"xwd", "-root", "-silent", "-display", Display, "-out", File}) != 0) return {};
    std::ifstream In(File, std::ios::binary);
    return TXwd{std::vector<unsigned char>(std::istreambuf_iterator<char>(In), {})};
}

// How many pixels of the PNG file differ from the screen where its top-left corner stands at
// (Left, Top); -1 when the file cannot be read.
inline int ScreenDifferences(const TXwd& Screen, const std::string& Png, int Left, int Top) {
    cairo_surface_t* Image = cairo_image_surface_create_from_png(Png.c_str());
    if (cairo_surface_status(Image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Image);
        return -1;
    }
    const int Stride = cairo_image_surface_get_stride(Image);
    const unsigned char* Pixels = cairo_image_surface_get_data(Image);
    int Differences = 0;
    for (int Y = 0; Y < cairo_image_surface_get_height(Image); ++Y)
        for (int X = 0; X < cairo_image_surface_get_width(Image); ++X) {
            const uint32_t V = *reinterpret_cast<const uint32_t*>(Pixels + Y * Stride + X * 4);
            const uint32_t Expected = (V >> 16 & 0xFF) | (V & 0xFF00) | (V & 0xFF) << 16;
            if (Screen.Pixel(Left + X, Top + Y) != Expected) ++Differences;
        }
    cairo_surface_destroy(Image);
    return Differences;
}

// The first tool these tests drive the server with that is not on PATH; empty when all are.
inline std::string MissingTool() {
    for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
        if (!OnPath(Tool)) return Tool;
    return "";
}

// The X window of the first visible window named Name (a regular expression), waiting up to ten
// seconds for it to show; 0 when none did.
inline unsigned long XWindowNamed(const std::string& Name) {
    std::string Found;
    if (RunTool({"timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name", Name}, Found) != 0) return 0;
    return std::strtoul(Found.c_str(), nullptr, 10);
}

// Where Window stands on the screen and its size, as the X server has them; empty when xdotool
// cannot say.
inline TRect XWindowRect(unsigned long Window) {
    std::string Geometry;
    if (RunTool({"xdotool", "getwindowgeometry", "--shell", std::to_string(Window)}, Geometry) != 0) return {};
    const auto Value = [&](const std::string& Name) {
        const size_t At = Geometry.find("\n" + Name + "=");
        return At == std::string::npos ? 0 : std::atoi(Geometry.c_str() + At + Name.size() + 2);
    };
    return Bounds(Value("X"), Value("Y"), Value("WIDTH"), Value("HEIGHT"));
}

// The window Window is transient for (WM_TRANSIENT_FOR), 0 for none.
inline unsigned long TransientFor(unsigned long Window) {
    std::string Said;
    if (RunTool({"xprop", "-id", std::to_string(Window), "WM_TRANSIENT_FOR"}, Said) != 0) return 0;
    const size_t At = Said.find("# ");
    return At == std::string::npos ? 0 : std::strtoul(Said.c_str() + At + 2, nullptr, 16);
}

// The X window that has the keyboard, as xdotool says it: "1" for the window under the pointer
// (PointerRoot, where X puts it without a window manager).
inline std::string InputFocus() {
    std::string Focus;
    RunTool({"xdotool", "getwindowfocus", "-f"}, Focus);
    return Focus.substr(0, Focus.find('\n'));
}

// A left click at a screen point through the X server.
inline bool ClickAt(int X, int Y) {
    return RunTool({"xdotool", "mousemove", std::to_string(X), std::to_string(Y), "click", "1"}) == 0;
}

// Another program, xlogo at Place ("X+Y"), that has the keyboard while this lives: a window manager
// hands it over when asked to activate; without one the program takes it.
class TOtherProgramWithTheKeyboard {
public:
    TOtherProgramWithTheKeyboard(const std::string& Place, bool UnderWindowManager)
        : FPid(Spawn({"xlogo", "-geometry", "120x120+" + Place}, nullptr)) {
        std::string Windows;
        if (FPid <= 0 ||
            RunTool({"timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--class", "xlogo"}, Windows) != 0)
            return;
        FTook = RunTool({"xdotool", UnderWindowManager ? "windowactivate" : "windowfocus", "--sync",
                         Windows.substr(0, Windows.find('\n'))}) == 0;
    }
    ~TOtherProgramWithTheKeyboard() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    TOtherProgramWithTheKeyboard(const TOtherProgramWithTheKeyboard&) = delete;
    TOtherProgramWithTheKeyboard& operator=(const TOtherProgramWithTheKeyboard&) = delete;
    bool TookTheKeyboard() const { return FTook; }

private:
    pid_t FPid;
    bool FTook = false;
};

// openbox on the display DISPLAY names, its files in Folder, while this lives; Running() is
// false when it is not installed or did not take the display.
class TOpenbox {
public:
    explicit TOpenbox(const std::string& Folder) {
        if (!OnPath("openbox")) return;
        TScopedVariable Config("XDG_CONFIG_HOME", Folder), Cache("XDG_CACHE_HOME", Folder);
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        FPid = Spawn({"openbox", "--sm-disable"}, &Actions);
        posix_spawn_file_actions_destroy(&Actions);
        // It has taken the display once it names its check window on the root, and is ready for
        // windows once it has worked out the desktop's work area, later in its start: a window
        // mapped between the two can go unnoticed, never mapped, and the program that waits for it
        // waits for ever.
        std::string Root;
        const auto Ready = [&] {
            return Root.find("window id") != std::string::npos && Root.find("_NET_WORKAREA(CARDINAL)") != std::string::npos;
        };
        for (int I = 0; FPid > 0 && I < 200 && !Ready(); ++I) {
            usleep(25000);
            RunTool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"}, Root);
        }
        FRunning = Ready();
    }
    ~TOpenbox() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    bool Running() const { return FRunning; }

private:
    pid_t FPid = -1;
    bool FRunning = false;
};

// The window manager on the SDL2 back end, on a server of its own that DISPLAY points at while
// this lives. Display() is empty when the server did not start; the back end is not installed then.
class TSdlOnXvfb {
public:
    // BeforeBackend runs once the server is up, before the back end connects to it (to start a
    // window manager there, say).
    explicit TSdlOnXvfb(const std::string& Screen = "640x480x24", int Dpi = 0,
                        const std::function<void()>& BeforeBackend = {})
        : FServer(Screen, Dpi), FDisplay(FServer.Display()) {
        if (FServer.Display().empty()) return;
        if (BeforeBackend) BeforeBackend();
        FMonitors = GetMonitors();
        setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
        FBackend = &InstallDisplayBackend(false);
        unsetenv("SHIPWRIGHT_DISPLAY");
    }
    ~TSdlOnXvfb() {
        if (!FBackend) return;
        ProcessPendingMessages();
        CloseDisplayBackend();
        SetMonitors(FMonitors);  // the back end took the X screen's as the monitors
    }
    TSdlOnXvfb(const TSdlOnXvfb&) = delete;
    TSdlOnXvfb& operator=(const TSdlOnXvfb&) = delete;

    std::string Display() const { return FServer.Display(); }
    // Rounds of the back end's events, each followed by the messages they posted.
    void Pump(int Rounds) {
        for (int I = 0; I < Rounds; ++I) {
            FBackend->PumpEvents(10);
            ProcessPendingMessages();
        }
    }
    // How many pixels of the window on the X screen differ from the window as the window manager
    // writes it to Png; the screen goes to Xwd. -1 when either picture cannot be made.
    int DifferencesOnScreen(HWND Wnd, const std::string& Png, const std::string& Xwd) {
        if (!WriteWindowToPng(Wnd, Png)) return -1;
        const TXwd Screen = CaptureScreen(Display(), Xwd);
        if (Screen.Data.size() < 100) return -1;
        RECT R;
        GetWindowRect(Wnd, &R);
        return ScreenDifferences(Screen, Png, R.Left, R.Top);
    }

private:
    TXvfb FServer;
    TDisplayVariable FDisplay;
    TDisplayBackend* FBackend = nullptr;
    std::vector<TMonitorArea> FMonitors;
};

}  // namespace xvfb
