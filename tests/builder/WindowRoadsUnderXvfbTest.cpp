// The builder's window roads through a real X server: the system menu on the ribbon's own caption.
#include <gtest/gtest.h>

#include <vector>

#include "BuilderFixture.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

class WindowRoadsUnderXvfbTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    }
    static bool PumpUntil(TSdlOnXvfb& X, const std::function<bool()>& Done) {
        for (int I = 0; I < 300 && !Done(); ++I) X.Pump(1);
        return Done();
    }
};

// Which commands of the system menu are enabled each time a menu loop idles, and the loop ended.
struct TSystemMenuWatch {
    using TEnabled = std::vector<UINT>;
    static inline HWND Owner = nullptr;
    static inline std::vector<TEnabled> Seen;
    static inline HHOOK Hook = nullptr;

    explicit TSystemMenuWatch(HWND AOwner) {
        Owner = AOwner;
        Seen.clear();
        Hook = SetWindowsHookEx(WH_CALLWNDPROC, Note, nullptr, GetCurrentThreadId());
    }
    ~TSystemMenuWatch() { UnhookWindowsHookEx(Hook); }

    static LRESULT Note(int Code, WPARAM WParam, LPARAM LParam) {
        const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
        if (Code >= 0 && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU) {
            HMENU System = GetSystemMenu(Owner, FALSE);
            TEnabled Enabled;
            for (UINT Id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
                if (!(GetMenuState(System, Id, MF_BYCOMMAND) & MF_GRAYED)) Enabled.push_back(Id);
            if (IsWindowVisible(HWND(Msg->lParam))) Seen.push_back(Enabled);
            EndMenu();
        }
        return CallNextHookEx(Hook, Code, WParam, LParam);
    }
};

// A right click on the ribbon's caption and Alt+Space open the window's system menu, each command
// enabled as the window's state allows.
TEST_F(WindowRoadsUnderXvfbTest, RightClickOnTheRibbonCaptionAndAltSpaceOpenTheSystemMenu) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    Window->Show();
    X.Pump(50);
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    TSystemMenuWatch Watch(Window->Handle());
    // The caption's middle, past the quick access toolbar on its left.
    TVazToolBarPager* Pager = Window->VazToolBarPager1;
    const TRect Caption = Pager->GetCaptionRect();
    TPoint At = Pager->ClientToScreen({Caption.Left + Caption.Width() / 2, Caption.Top + Caption.Height() / 2});
    while (WindowFromPoint({At.X, At.Y}) != Pager->Handle() && At.X < Pager->ClientToScreen({Caption.Right, 0}).X) ++At.X;
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(At.X), std::to_string(At.Y), "click", "3"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 1; })) << "a right click on the caption";
    X.Pump(10);
    ASSERT_EQ(RunTool({"xdotool", "key", "alt+space"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 2; })) << "Alt+Space";
    // A window of a fixed size that can be minimized, as it is now.
    const std::vector<UINT> Normal{SC_MOVE, SC_MINIMIZE, SC_CLOSE};
    EXPECT_EQ(Watch.Seen, (std::vector<std::vector<UINT>>(2, Normal)));
    CloseForm();
}

}  // namespace
