// A small window under the SDL2 back end on an Xvfb server of its own: clicked through the X
// server with xdotool, and the X screen compared with the same window written by the window
// manager.
#include <gtest/gtest.h>

#include "platform/display/Display.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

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

TEST(SdlXvfbTest, AFormUnderXIsClickedAndLooksAsTheHeadlessOne) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X;
    ASSERT_FALSE(X.Display().empty());

    WNDCLASSEX C;
    C.lpfnWndProc = PaintedProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    C.lpszClassName = "XvfbForm";
    RegisterClassEx(&C);
    HWND Form = CreateWindowEx(0, "XvfbForm", "Form", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 30,
                               200, 120, nullptr, nullptr, nullptr, nullptr);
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

    DestroyWindow(Form);
}

}  // namespace
