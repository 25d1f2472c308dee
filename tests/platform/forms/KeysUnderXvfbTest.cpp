// Keys as a person presses them on a real display, through the X server: Alt held a moment before
// the next key. A drop-down list or the system menu shown meanwhile moves the X keyboard's focus
// among the program's windows, which must not make Alt look pressed or released again.
#include <gtest/gtest.h>

#include "StandardSample.h"
#include "platform/user/Menu.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

class KeysUnderXvfbTest : public TSdlOnXvfbTest {
protected:
    // Alt held, Key pressed and released, Alt released, a person's pace apart, in a process of its
    // own while the test pumps.
    static pid_t AltAnd(const char* Key) {
        return Spawn({"xdotool", "keydown", "alt", "sleep", "0.2", "key", Key, "sleep", "0.3", "keyup", "alt"}, nullptr);
    }
};

// Counts the menu loops still open once Alt is released, and ends them.
int MenusOpenAfterAlt = 0;
LRESULT NoteMenuAfterAlt(int Code, WPARAM WParam, LPARAM LParam) {
    const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
    if (Code == HC_ACTION && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU && GetAsyncKeyState(VK_MENU) == 0) {
        ++MenusOpenAfterAlt;
        EndMenu();
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

TEST_F(KeysUnderXvfbTest, AltDownOpensADropDownListThatStaysOpenAfterAlt) {
    TForm Form(nullptr);
    Form.SetBounds(40, 40, 300, 200);
    auto* List = Place<TComboBox>(Form, 20, 20, 150, 21);
    List->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* Item : {"One", "Two", "Three"}) List->Items()->Add(Item);
    List->SetItemIndex(0);
    Form.Show();
    List->SetFocus();
    PumpUntil(-1, [&] { return Form.Active() && List->Focused(); });
    ASSERT_TRUE(List->Focused());
    PumpUntil(AltAnd("Down"), [] { return false; });
    EXPECT_TRUE(List->DroppedDown());
    EXPECT_TRUE(List->Focused());
    EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0) << "Alt is up";
    ASSERT_EQ(RunTool({"xdotool", "key", "Escape"}), 0);
    PumpUntil(-1, [&] { return !List->DroppedDown(); });
    EXPECT_FALSE(List->DroppedDown());
}

TEST_F(KeysUnderXvfbTest, AltSpaceOpensASystemMenuThatStaysOpenAfterAlt) {
    TForm Form(nullptr);
    Form.SetBounds(40, 40, 300, 200);
    Form.Show();
    PumpUntil(-1, [&] { return Form.Active(); });
    ASSERT_TRUE(Form.Active());
    MenusOpenAfterAlt = 0;
    const HHOOK Hook = SetWindowsHookEx(WH_CALLWNDPROC, NoteMenuAfterAlt, nullptr, GetCurrentThreadId());
    PumpUntil(AltAnd("space"), [] { return MenusOpenAfterAlt > 0; });
    UnhookWindowsHookEx(Hook);
    EXPECT_EQ(MenusOpenAfterAlt, 1);
}

}  // namespace
