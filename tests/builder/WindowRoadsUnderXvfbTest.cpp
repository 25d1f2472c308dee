// The builder's window roads through a real X server: the system menu on the ribbon's own caption,
// and an Office combo box's list, which leaves the window active.
#include <gtest/gtest.h>

#include <vector>

#include "BuilderFixture.h"
#include "controls/VazFontCombo.h"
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

// The Version page's list of files drops down without taking the window's activation: the
// caption stays active, the keys move in the list, and a click elsewhere closes it.
TEST_F(WindowRoadsUnderXvfbTest, AnOfficeComboBoxListLeavesTheWindowActive) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("notes.txt")};
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->VazToolBarPager1->SetActivePage(Window->VazPage1);
    Window->VazOfficePager1->SetActivePage(Window->VazOfficePage1);
    Window->Show();
    X.Pump(50);
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    TVazOfficeComboBox* Combo = Window->UpdateListLocal;
    ASSERT_GE(Combo->Items()->Count(), 2);
    const auto Click = [&](TControl* C, TPoint P) {
        P = C->ClientToScreen(P);
        ASSERT_TRUE(ClickAt(P.X, P.Y));
    };
    const auto Key = [&](const char* Name) {
        ASSERT_EQ(RunTool({"xdotool", "key", Name}), 0);
        X.Pump(10);
    };
    const auto Opened = [&] {
        Click(Combo, {Combo->Width() - 5, Combo->Height() / 2});
        ASSERT_TRUE(PumpUntil(X, [&] { return Combo->DroppedDown(); }));
        X.Pump(10);
        EXPECT_EQ(GetActiveWindow(), Window->Handle()) << "the main caption stays active";
        EXPECT_TRUE(Combo->Focused());
    };
    ASSERT_NO_FATAL_FAILURE(Opened());
    Click(Combo->List(), {10, Combo->List()->ItemRect(1).Top + 2});
    ASSERT_TRUE(PumpUntil(X, [&] { return !Combo->DroppedDown(); }));
    EXPECT_EQ(Combo->ItemIndex(), 1) << "the row clicked";
    EXPECT_EQ(GetActiveWindow(), Window->Handle());

    ASSERT_NO_FATAL_FAILURE(Opened());
    Key("Up");
    EXPECT_EQ(Combo->ItemIndex(), 0);
    Key("Return");
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(Opened());
    Key("Down");
    Key("Escape");
    EXPECT_FALSE(Combo->DroppedDown());

    ASSERT_NO_FATAL_FAILURE(Opened());
    Click(Window->UpdateList, {5, 5});
    EXPECT_TRUE(PumpUntil(X, [&] { return !Combo->DroppedDown(); })) << "the combo box lost the keyboard";
    CloseForm();
}

}  // namespace
