#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Headless.h"
#include "platform/user/UserTesting.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

namespace {

LRESULT PaintProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PAINT) {
        PAINTSTRUCT Ps;
        BeginPaint(Wnd, &Ps);
        EndPaint(Wnd, &Ps);
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool Registered = false;
        if (!Registered) {
            WNDCLASSEX C;
            C.lpfnWndProc = PaintProc;
            C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            C.lpszClassName = "HeadlessTest";
            RegisterClassEx(&C);
            Registered = true;
        }
        SetDisplayBackend(&FHeadless);
    }
    void TearDown() override { SetDisplayBackend(nullptr); }

    THeadlessBackend FHeadless;
    THeadlessBackend* FBackend = &FHeadless;
};

TEST_F(HeadlessTest, OnlyTopLevelWindowsGetNativeWindowsThatFollowThem) {
    size_t Before = FBackend->NativeCount();
    HWND Top = CreateWindowEx(0, "HeadlessTest", "Top", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
    HWND Child = CreateWindowEx(0, "HeadlessTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, Top, nullptr,
                                nullptr, nullptr);
    EXPECT_EQ(FBackend->NativeCount(), Before + 1);
    const THeadlessWindow* Native = FBackend->NativeOf(Top);
    ASSERT_NE(Native, nullptr);
    EXPECT_EQ(FBackend->NativeOf(Child), nullptr);
    EXPECT_FALSE(Native->Visible);
    ShowWindow(Top, SW_SHOW);
    EXPECT_TRUE(Native->Visible);
    ProcessPendingMessages();
    EXPECT_GT(Native->Presents, 0);
    MoveWindow(Top, 50, 60, 200, 100, TRUE);
    EXPECT_EQ(Native->Bounds, Bounds(50, 60, 200, 100));
    DestroyWindow(Top);
    EXPECT_EQ(FBackend->NativeCount(), Before);
}

TEST_F(HeadlessTest, ClipboardTextTravelsBetweenProgramAndDesktop) {
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::strcpy(static_cast<char*>(GlobalLock(Block)), "hello");
    GlobalUnlock(Block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, Block);
    CloseClipboard();
    String Desktop;
    ASSERT_TRUE(FBackend->GetClipboardText(Desktop));
    EXPECT_EQ(Desktop, "hello");

    FBackend->SetDesktopText("from elsewhere");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE Text = GetClipboardData(CF_TEXT);
    ASSERT_NE(Text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(Text)), "from elsewhere");
    GlobalUnlock(Text);
    CloseClipboard();
}

TEST(DisplayChoiceTest, UnattendedProgramsAndTheSettingChooseHeadless) {
    EXPECT_NE(dynamic_cast<THeadlessBackend*>(&InstallDisplayBackend(true)), nullptr);
    setenv("SHIPWRIGHT_DISPLAY", "headless", 1);
    EXPECT_NE(dynamic_cast<THeadlessBackend*>(&InstallDisplayBackend(false)), nullptr);
    unsetenv("SHIPWRIGHT_DISPLAY");
    SetDisplayBackend(nullptr);
}

// A display the environment names that is not there (an X server gone, a Wayland compositor never
// started) is no display, though SDL2 would run on a driver that shows nothing.
TEST(DisplayChoiceTest, ADisplayThatIsNotThereIsNone) {
    TTempFolder Runtime;
    TScopedVariable Choice("SHIPWRIGHT_DISPLAY", nullptr), Folder("XDG_RUNTIME_DIR", Runtime.Path());
    for (const auto& [X, Wayland] : std::vector<std::pair<const char*, const char*>>{
             {":65000", nullptr}, {nullptr, "wayland-absent"}}) {
        TScopedVariable XDisplay("DISPLAY", X), WaylandDisplay("WAYLAND_DISPLAY", Wayland);
        EXPECT_NE(dynamic_cast<THeadlessBackend*>(&InstallDisplayBackend(false)), nullptr) << (X ? X : Wayland);
        CloseDisplayBackend();
    }
}

TEST(DisplayChoiceTest, HeadlessScreenHasTheResolutionTheSettingNames) {
    const HDC Measure = CreateCompatibleDC(nullptr);
    const std::vector<TMonitorArea> Monitors = GetMonitors();
    for (const auto& [Setting, Expected] : std::vector<std::pair<const char*, int>>{
             {"192", 192}, {"120", 120}, {"0", 96}, {"100000", 96}, {"many", 96}}) {
        setenv("SHIPWRIGHT_DPI", Setting, 1);
        InstallDisplayBackend(true);
        EXPECT_EQ(GetDeviceCaps(Measure, LOGPIXELSX), Expected) << Setting;
        SetDisplayBackend(nullptr);
        SetMonitors(Monitors);
    }
    unsetenv("SHIPWRIGHT_DPI");
    DeleteDC(Measure);
}

}  // namespace
