// Windows under the SDL2 back end on an Xvfb server of its own: clicked and typed at through the
// X server with xdotool, the X screen compared with the same window written by the window manager,
// the X windows' shapes read back from the server, and its bell heard.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>

#include "platform/display/Display.h"
#ifdef SHIPWRIGHT_HAVE_SDL2
#include "platform/display/sdl/SdlX11.h"
#endif
#include "platform/user/UserTesting.h"
#include "tests/platform/display/XShapeProbe.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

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

// A shown captioned window at (40, 30), 200 x 120, that paints a blue square and keeps the point
// of its last left click.
HWND MakePaintedWindow(const char* ClassName, const char* Caption) {
    WNDCLASSEX C;
    C.lpfnWndProc = PaintedProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    C.lpszClassName = ClassName;
    RegisterClassEx(&C);
    return CreateWindowEx(0, ClassName, Caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 30, 200, 120,
                          nullptr, nullptr, nullptr, nullptr);
}

// A shown bare pop-up at (10, 10), 80 x 40, that leaves every message to the default.
HWND MakePlainWindow(const char* ClassName, const char* Caption) {
    WNDCLASSEX C;
    C.lpfnWndProc = DefWindowProc;
    C.lpszClassName = ClassName;
    RegisterClassEx(&C);
    return CreateWindowEx(0, ClassName, Caption, WS_POPUP | WS_VISIBLE, 10, 10, 80, 40, nullptr, nullptr, nullptr, nullptr);
}

bool Covers(const std::vector<TProbeRect>& Shape, int X, int Y) {
    for (const TProbeRect& R : Shape)
        if (X >= R.X && X < R.X + R.Width && Y >= R.Y && Y < R.Y + R.Height) return true;
    return false;
}

// The keys a window was sent while the log lived, as (message, key) pairs.
std::vector<std::pair<UINT, WPARAM>> KeysOf(const TMessageLog& Log, HWND Wnd) {
    std::vector<std::pair<UINT, WPARAM>> Keys;
    for (const TLoggedMessage& E : Log.Entries())
        if (E.Wnd == Wnd && E.Msg >= WM_KEYFIRST && E.Msg <= WM_SYSCHAR && E.Msg != WM_DEADCHAR && !E.Posted)
            Keys.emplace_back(E.Msg, E.WParam);
    return Keys;
}

TEST(SdlXvfbTest, AFormUnderXIsClickedAndLooksAsTheHeadlessOne) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X;
    ASSERT_FALSE(X.Display().empty());

    HWND Form = MakePaintedWindow("XvfbForm", "Form");
    ASSERT_TRUE(Form);
    auto Pump = [&](int Rounds) { X.Pump(Rounds); };
    Pump(50);  // the window is mapped and exposed
    POINT Target = ClientPoint(Form, 30, 30);
    ASSERT_TRUE(ClickAt(Target.X, Target.Y));
    for (int I = 0; I < 500 && !GetProp(Form, "Clicked"); ++I) Pump(1);
    EXPECT_EQ(reinterpret_cast<LPARAM>(GetProp(Form, "Clicked")), MAKELPARAM(30, 30) + 1);
    Pump(20);

    TTempFolder Folder;
    ASSERT_TRUE(WriteWindowToPng(Form, Folder.File("form.png")));
    const TXwd Screen = CaptureScreen(X.Display(), Folder.File("screen.xwd"));
    ASSERT_GT(Screen.Data.size(), 100u);
    ASSERT_TRUE(Screen.Field(11) == 24 || Screen.Field(11) == 32);
    RECT R;
    GetWindowRect(Form, &R);
    EXPECT_EQ(ScreenDifferences(Screen, Folder.File("form.png"), R.Left, R.Top), 0);
    EXPECT_EQ(Screen.Pixel(R.Left + 30 + 3, R.Top + 30 + 22), RGB(0, 0, 255));  // inside the blue block

    // A window region, and a layered window's colour key, shape the X windows (pop-ups that take
    // no activation, as hints and menus are).
    HWND Round = CreateWindowEx(WS_EX_NOACTIVATE, "XvfbForm", "Round", WS_POPUP, 300, 200, 60, 40, Form, nullptr, nullptr, nullptr);
    SetWindowRgn(Round, CreateEllipticRgn(0, 0, 60, 40), TRUE);
    HWND Keyed = CreateWindowEx(WS_EX_LAYERED | WS_EX_NOACTIVATE, "XvfbForm", "Keyed", WS_POPUP, 300, 300, 40, 40, Form, nullptr,
                                nullptr, nullptr);
    SetLayeredWindowAttributes(Keyed, GetSysColor(COLOR_BTNFACE), 0, LWA_COLORKEY);  // all but the blue block
    Pump(5);
    std::vector<TProbeRect> Shape;
    EXPECT_FALSE(XWindowShape(X.Display(), "Round", Shape));  // made when first shown, shaped as asked before
    ShowWindow(Round, SW_SHOWNOACTIVATE);
    ShowWindow(Keyed, SW_SHOWNOACTIVATE);
    Pump(20);
    ASSERT_TRUE(XWindowShape(X.Display(), "Round", Shape));
    EXPECT_TRUE(Covers(Shape, 30, 20));
    EXPECT_TRUE(Covers(Shape, 0, 20));
    EXPECT_FALSE(Covers(Shape, 1, 1));
    EXPECT_FALSE(Covers(Shape, 58, 38));
    ASSERT_TRUE(XWindowShape(X.Display(), "Keyed", Shape));
    ASSERT_EQ(Shape.size(), 1u);
    EXPECT_EQ(std::tuple(Shape[0].X, Shape[0].Y, Shape[0].Width, Shape[0].Height), std::tuple(20, 20, 20, 20));
    DestroyWindow(Keyed);
    DestroyWindow(Round);
    Pump(10);

    // Lock keys follow the X server's, the keypad's decimal key has its scan code, and right Alt is
    // AltGr: no Alt of its own, its characters come as text.
    TMessageLog Log;
    std::vector<std::pair<WPARAM, LPARAM>> Chars;
    const auto Typed = [&] {
        Chars.clear();
        for (const TLoggedMessage& E : Log.Entries())
            if (E.Wnd == Form && E.Msg == WM_CHAR) Chars.emplace_back(E.WParam, E.LParam);
        return Chars.size();
    };
    ASSERT_EQ(RunTool({"xdotool", "key", "Num_Lock", "KP_Delete", "Caps_Lock", "a"}), 0);
    for (int I = 0; I < 500 && Typed() < 2; ++I) Pump(1);
    ASSERT_EQ(Chars.size(), 2u);
    EXPECT_EQ(Chars[0].first, WPARAM('.'));
    EXPECT_EQ((Chars[0].second >> 16) & 0xFF, 0x53);
    EXPECT_EQ(Chars[1].first, WPARAM('A'));
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    ASSERT_EQ(RunTool({"xdotool", "key", "Num_Lock", "Caps_Lock"}), 0);
    for (int I = 0; I < 500 && (GetKeyState(VK_NUMLOCK) & 1 || GetKeyState(VK_CAPITAL) & 1); ++I) Pump(1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    Log.Clear();
    ASSERT_EQ(RunTool({"xdotool", "keydown", "ISO_Level3_Shift", "key", "q", "keyup", "ISO_Level3_Shift"}), 0);
    for (int I = 0; I < 500 && Typed() < 1; ++I) Pump(1);
    Pump(5);
    ASSERT_EQ(Chars.size(), 1u);
    EXPECT_EQ(Chars[0].first, WPARAM('q'));
    for (auto [Msg, Key] : KeysOf(Log, Form)) EXPECT_TRUE(Key != VK_MENU && Key != 'Q') << Msg << " " << Key;
    EXPECT_TRUE(Log.Messages(Form, {WM_SYSCOMMAND}).empty());

    // The capture holds the pointer with no button down: moves far outside still come.
    SetCapture(Form);
    Log.Clear();
    ASSERT_EQ(RunTool({"xdotool", "mousemove", "600", "400"}), 0);
    POINT Seen{-1, -1};
    for (int I = 0; I < 500 && Seen.X < 0; ++I) {
        Pump(1);
        for (const TLoggedMessage& E : Log.Entries())
            if (E.Wnd == Form && E.Msg == WM_MOUSEMOVE && GET_X_LPARAM(E.LParam) > 300) Seen = {GET_X_LPARAM(E.LParam), GET_Y_LPARAM(E.LParam)};
    }
    const POINT Origin = ClientPoint(Form, 0, 0);
    EXPECT_EQ(Seen, (POINT{600 - Origin.X, 400 - Origin.Y}));
    ReleaseCapture();

    DestroyWindow(Form);
}

// Under a window manager, the capture given back with the pointer outside the window: the first
// click after, made where the pointer jumps to, lands where it is made, not where the capture last
// saw the pointer.
TEST(SdlXvfbTest, TheFirstClickAfterACaptureGivenBackOutsideLandsWhereItIsMade) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    TTempFolder Folder;
    std::unique_ptr<TOpenbox> WindowManager;
    TSdlOnXvfb X("640x480x24", 0, [&] { WindowManager = std::make_unique<TOpenbox>(Folder.Path()); });
    ASSERT_FALSE(X.Display().empty());
    ASSERT_TRUE(WindowManager && WindowManager->Running());
    HWND Form = MakePaintedWindow("XvfbCaptured", "Captured");
    ASSERT_TRUE(Form);
    for (int I = 0; I < 300 && GetActiveWindow() != Form; ++I) X.Pump(1);
    X.Pump(20);
    ASSERT_EQ(RunTool({"xdotool", "mousemove", "600", "400"}), 0);
    X.Pump(20);
    SetCapture(Form);
    X.Pump(20);
    ReleaseCapture();
    X.Pump(20);
    const POINT Target = ClientPoint(Form, 50, 40);
    ASSERT_TRUE(ClickAt(Target.X, Target.Y));
    for (int I = 0; I < 500 && !GetProp(Form, "Clicked"); ++I) X.Pump(1);
    EXPECT_EQ(reinterpret_cast<LPARAM>(GetProp(Form, "Clicked")), MAKELPARAM(50, 40) + 1);
    DestroyWindow(Form);
}

// A window manager started after the program frames its windows as one there from the start: a
// window that draws its own caption gets no frame, and shows at its place as drawn, under the window
// manager and after it ended.
TEST(SdlXvfbTest, AWindowManagerStartedLaterAddsNoFrame) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    if (!OnPath("openbox") || !OnPath("xprop")) GTEST_SKIP() << "openbox or xprop is not installed";
    TTempFolder Folder;
    TSdlOnXvfb X("640x480x24");
    ASSERT_FALSE(X.Display().empty());
    HWND Form = MakePaintedWindow("XvfbLateManager", "LateManager");
    ASSERT_TRUE(Form);
    for (int I = 0; I < 300 && GetActiveWindow() != Form; ++I) X.Pump(1);
    const std::string Window = std::to_string(XWindowNamed("^LateManager$"));
    // Whether the window shows as drawn, waiting ten seconds at most for it to be painted again.
    const auto ShowsAsDrawn = [&] {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int Differences = -1;
        while (Differences != 0 && std::chrono::steady_clock::now() < Until) {
            X.Pump(5);
            Differences = X.DifferencesOnScreen(Form, Folder.File("form.png"), Folder.File("screen.xwd"));
        }
        return Differences == 0;
    };
    EXPECT_TRUE(ShowsAsDrawn()) << "before";
    {
        TOpenbox WindowManager(Folder.Path());
        ASSERT_TRUE(WindowManager.Running());
        std::string Extents;
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Extents.find(" = ") == std::string::npos && std::chrono::steady_clock::now() < Until) {
            X.Pump(5);
            RunTool({"xprop", "-id", Window, "_NET_FRAME_EXTENTS"}, Extents);
        }
        EXPECT_NE(Extents.find(" = 0, 0, 0, 0"), std::string::npos) << "the window manager took it in: " << Extents;
        EXPECT_TRUE(ShowsAsDrawn()) << "under the window manager";
    }
    EXPECT_TRUE(ShowsAsDrawn()) << "after it ended";
    DestroyWindow(Form);
}

// The pointer moved once after a click is where it was moved to, not where the click was made.
class SdlXvfbPointerTest : public TSdlOnXvfbTest {};
TEST_F(SdlXvfbPointerTest, ThePointerMovedAfterAClickIsWhereItWasMoved) {
    HWND Form = MakePaintedWindow("XvfbMoved", "Moved");
    ASSERT_TRUE(Form);
    for (int I = 0; I < 300 && GetActiveWindow() != Form; ++I) X->Pump(1);
    X->Pump(20);
    const POINT Clicked = ClientPoint(Form, 30, 30), Moved = ClientPoint(Form, 150, 60);
    // Both reach the program before it has taken the click, as on a busy machine.
    ASSERT_TRUE(ClickAt(Clicked.X, Clicked.Y));
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Moved.X), std::to_string(Moved.Y)}), 0);
    POINT At{};
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (GetCursorPos(&At) && (At.X != Moved.X || At.Y != Moved.Y) && std::chrono::steady_clock::now() < Until) X->Pump(1);
    EXPECT_EQ(reinterpret_cast<LPARAM>(GetProp(Form, "Clicked")), MAKELPARAM(30, 30) + 1);
    EXPECT_EQ(At.X, Moved.X);
    EXPECT_EQ(At.Y, Moved.Y);
    DestroyWindow(Form);
}

#ifdef SHIPWRIGHT_HAVE_SDL2
TEST(SdlXvfbTest, ScreenResolutionFromXftDpiOrTheScreensSizeInQuarterSteps) {
    const struct {
        const char* Resources;
        int Pixels, Millimetres, Expected;
    } Cases[] = {
        {"Xft.dpi:\t144\n", 768, 195, 144},
        {"Xcursor.size:\t24\nXft.dpi: 120.4\nXft.antialias:\t1\n", 768, 195, 120},
        {"Xft.dpi:\tlarge\n", 768, 195, 96},
        {"Xft.hinting:\t1", 768, 195, 96},  // 100 dpi, measured
        {nullptr, 768, 102, 192},             // 191 dpi
        {nullptr, 1080, 286, 96},
        {nullptr, 768, 0, 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ScreenPixelsPerInch(C.Resources, C.Pixels, C.Millimetres), C.Expected)
            << (C.Resources ? C.Resources : "no resources") << ", " << C.Millimetres << " mm";
}
#endif

class SdlXvfbTitleTest : public TSdlOnXvfbTest {};

// The desktop shows a window by the text it has now: a progress window's caption changes as it
// goes, and the taskbar and the window switcher follow it.
TEST_F(SdlXvfbTitleTest, TheWindowsTitleFollowsItsText) {
    HWND Window = MakePaintedWindow("XvfbTitled", "Downloading ...");
    ASSERT_TRUE(Window);
    X->Pump(10);
    ASSERT_NE(XWindowNamed("^Downloading \\.\\.\\.$"), 0u);
    SetWindowText(Window, "Copying : 66% completed");
    X->Pump(10);
    EXPECT_NE(XWindowNamed("^Copying : 66% completed$"), 0u);
    DestroyWindow(Window);
}

class SdlXvfbBellTest : public TSdlOnXvfbTest {};

// MessageBeep rings the X display's bell, which another client of the server hears; it still counts.
TEST_F(SdlXvfbBellTest, MessageBeepRingsTheDisplaysBell) {
    TBellListener Bell(X->Display());
    ASSERT_TRUE(Bell.Listening());
    HWND Window = MakePlainWindow("XvfbBeeper", "Beeper");
    ASSERT_TRUE(Window);
    X->Pump(10);
    const UINT Beeps = MessageBeepCount();
    EXPECT_TRUE(MessageBeep(MB_OK));
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    EXPECT_TRUE(Bell.Heard(5000));
    DestroyWindow(Window);
}

class SdlXvfbLayoutTest : public TSdlOnXvfbTest {};

// On layouts other than US the keys type the layout's characters, each once, a dead key's letter
// and Shift's characters included; a Cyrillic letter's key with Ctrl is Ctrl and the Latin letter
// at its place, which types its control character and no Cyrillic letter.
TEST_F(SdlXvfbLayoutTest, KeysTypeTheLayoutsCharactersAndKeepTheirCodes) {
    if (!OnPath("setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed";
    HWND Window = MakePlainWindow("XvfbTypist", "Typist");
    ASSERT_TRUE(Window);
    X->Pump(50);
    ASSERT_TRUE(ClickAt(40, 20));
    for (int I = 0; I < 500 && GetFocus() != Window; ++I) X->Pump(1);
    ASSERT_EQ(GetFocus(), Window);
    struct TCase {
        const char* Layout;
        std::vector<std::string> Keys;
        std::vector<WPARAM> Chars;
        std::vector<WPARAM> KeyDowns;  // none to check when empty
    };
    const TCase Cases[] = {
        {"de", {"plus", "numbersign", "less", "shift+section"}, {'+', '#', '<', 0xA7}, {0xDD, 0xDC, 0xE2, VK_SHIFT, '3'}},
        {"de", {"dead_acute", "e"}, {0xE9}, {}},
        {"fr", {"ampersand", "eacute", "shift+1"}, {'&', 0xE9, '1'}, {'1', '2', VK_SHIFT, '1'}},
        {"ru", {"ctrl+Cyrillic_yeru"}, {0x13}, {VK_CONTROL, 'S'}},
        {"us", {"a", "shift+2"}, {'a', '@'}, {'A', VK_SHIFT, '2'}},
    };
    for (const TCase& Case : Cases) {
        ASSERT_EQ(RunTool({"setxkbmap", Case.Layout}), 0);
        X->Pump(20);  // the new key map is in
        TMessageLog Log;
        std::vector<WPARAM> Chars;
        const auto Typed = [&] {
            Chars.clear();
            for (const TLoggedMessage& E : Log.Entries())
                if (E.Wnd == Window && (E.Msg == WM_CHAR || E.Msg == WM_SYSCHAR)) Chars.push_back(E.WParam);
            return Chars.size();
        };
        std::vector<std::string> Args{"xdotool", "key"};
        Args.insert(Args.end(), Case.Keys.begin(), Case.Keys.end());
        ASSERT_EQ(RunTool(Args), 0);
        for (int I = 0; I < 500 && Typed() < Case.Chars.size(); ++I) X->Pump(1);
        X->Pump(10);  // nothing more comes
        Typed();
        EXPECT_EQ(Chars, Case.Chars) << Case.Layout << " " << Case.Keys[0];
        if (Case.KeyDowns.empty()) continue;
        std::vector<WPARAM> KeyDowns;
        for (const TLoggedMessage& E : Log.Entries())
            if (E.Wnd == Window && E.Msg == WM_KEYDOWN) KeyDowns.push_back(E.WParam);
        EXPECT_EQ(KeyDowns, Case.KeyDowns) << Case.Layout << " " << Case.Keys[0];
    }
    RunTool({"setxkbmap", "us"});
    DestroyWindow(Window);
}

// The back end hands the X screen's resolution to its monitors and the screen's device contexts.
TEST(SdlXvfbTest, TheScreensResolutionIsTheXServers) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    const struct {
        int ServerDpi;
        const char* Resources;
        int Expected;
    } Cases[] = {{0, "", 96}, {192, "", 192}, {0, "Xft.dpi:\t144\n", 144}};
    const std::vector<TMonitorArea> Monitors = GetMonitors();
    const HDC Measure = CreateCompatibleDC(nullptr);
    for (const auto& C : Cases) {
        TXvfb Server("1024x768x24", C.ServerDpi);
        ASSERT_FALSE(Server.Display().empty());
        if (*C.Resources) {
            ASSERT_TRUE(SetXResources(Server.Display(), C.Resources));
        }
        TDisplayVariable Variable(Server.Display());
        setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
        InstallDisplayBackend(false);
        unsetenv("SHIPWRIGHT_DISPLAY");
        EXPECT_EQ(GetDeviceCaps(Measure, LOGPIXELSX), C.Expected) << C.ServerDpi << " " << C.Resources;
        EXPECT_EQ(GetDeviceCaps(Measure, LOGPIXELSY), C.Expected);
        UINT MonitorX = 0, MonitorY = 0;
        GetDpiForMonitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), MDT_EFFECTIVE_DPI, &MonitorX, &MonitorY);
        EXPECT_EQ(int(MonitorX), C.Expected);
        CloseDisplayBackend();
        SetMonitors(Monitors);
    }
    DeleteDC(Measure);
}

// A program on the X display ends on SIGTERM and SIGINT as any other does: SDL2 would turn them
// into a quit event that nothing here acts on, and the program would keep running.
TEST(SdlXvfbTest, TerminationSignalsKeepTheirDefaultAction) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    const std::vector<TMonitorArea> Monitors = GetMonitors();
    TXvfb Server("640x480x24");
    ASSERT_FALSE(Server.Display().empty());
    TDisplayVariable Variable(Server.Display());
    setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
    InstallDisplayBackend(false);
    unsetenv("SHIPWRIGHT_DISPLAY");
    for (int Signal : {SIGTERM, SIGINT}) {
        struct sigaction Action {};
        ASSERT_EQ(sigaction(Signal, nullptr, &Action), 0);
        EXPECT_EQ(Action.sa_handler, SIG_DFL) << Signal;
    }
    CloseDisplayBackend();
    SetMonitors(Monitors);
}

}  // namespace
