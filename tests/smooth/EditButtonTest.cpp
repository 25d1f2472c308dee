// The smooth edit with its button: clicks and F4 through ClickButton, a descendant's override,
// the editor switched off, read-only, the button width and the least height.
#include "controls/EditSupport.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Clipbrd.h"
#include "tests/smooth/EditFixture.h"

namespace {

// A drop-down host, as the date picker is one: it takes every click itself.
class TDropDownHost : public TVazSmoothEditBtn {
public:
    using TVazSmoothEditBtn::TVazSmoothEditBtn;
    void ClickButton(TObject*) override { ++Opened; }
    Integer Opened = 0;
};

class EditButtonTest : public SmoothEditTest {
protected:
    void SetUp() override {
        SmoothEditTest::SetUp();
        Btn = Add<TVazSmoothEditBtn>(20, 100, 150, 22);
        Btn->OnClickBtn = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Btn);
            ++Clicks;
        };
        ProcessPendingMessages();
    }
    POINT ButtonCentre(TVazSmoothEditBtn* E) {
        TSmoothEditButton* B = E->Button();
        return At(B, B->Width() / 2, B->Height() / 2);
    }
    void ClickButtonOf(TVazSmoothEditBtn* E) {
        AdvanceClock(1000);
        TestClick(ButtonCentre(E));
        ProcessPendingMessages();
    }
    // F4 with the modifier keys of Held down.
    void F4(std::initializer_list<int> Held) {
        BYTE State[256] = {};
        for (int K : Held) State[K] = 0x80;
        SetKeyboardState(State);
        const bool Alt = State[VK_MENU] != 0;
        SendMessage(Btn->Handle(), Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, VK_F4, Alt ? 1 << 29 : 0);
        BYTE None[256] = {};
        SetKeyboardState(None);
    }

    TVazSmoothEditBtn* Btn = nullptr;
    Integer Clicks = 0;
};

TEST_F(EditButtonTest, TheButtonAndF4Click) {
    EXPECT_EQ(Btn->Version(), "1.3.2.8");
    ClickButtonOf(Btn);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Btn->Focused()) << "the click focuses the edit";
    F4({});
    EXPECT_EQ(Clicks, 2);
    F4({VK_CONTROL});
    F4({VK_MENU, VK_LMENU});
    EXPECT_EQ(Clicks, 2) << "Ctrl+F4 and Alt+F4 are not the button's";
}

TEST_F(EditButtonTest, ADescendantReceivesTheButtonsClicks) {
    auto* Host = Add<TDropDownHost>(20, 150, 150, 22);
    Host->Button()->SetFocusControl(nullptr);
    Host->SetButtonStyle(TButtonStyle::bsDropDown);
    ProcessPendingMessages();
    ClickButtonOf(Host);
    Host->SetFocus();
    SendMessage(Host->Handle(), WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(Host->Opened, 2);
    EXPECT_FALSE(Host->IsDropDownVisible());
}

TEST_F(EditButtonTest, WithTheEditorOffOnlyEnterEscapeCopyAndTheButtonWork) {
    Btn->SetText("fixed");
    Btn->SetEditorEnabled(false);
    Caret(Btn, 0, 5);
    Type("x");
    Keys({VK_DELETE});
    Btn->CutToClipboard();
    Clipboard()->SetAsText("pasted");
    Btn->PasteFromClipboard();
    EXPECT_EQ(Btn->Text(), "fixed");
    Btn->CopyToClipboard();
    EXPECT_EQ(Clipboard()->AsText(), "fixed");
    ClickButtonOf(Btn);
    F4({});
    EXPECT_EQ(Clicks, 2);
}

TEST_F(EditButtonTest, AReadOnlyEditBlocksItsButton) {
    Btn->SetReadOnly(true);
    EXPECT_FALSE(Btn->Button()->Enabled());
    ClickButtonOf(Btn);
    EXPECT_EQ(Clicks, 0);
    Btn->SetReadOnly(false);
    EXPECT_TRUE(Btn->Button()->Enabled());
}

TEST_F(EditButtonTest, ButtonWidthMovesTheTextMarginAndAFontGrowsTheEdit) {
    Btn->SetButtonWidth(24);
    RECT R;
    Btn->Perform(EM_GETRECT, 0, LPARAM(&R));
    EXPECT_EQ(Btn->ClientWidth() - R.Right, 27);
    EXPECT_EQ(Btn->Button()->Width(), 24);
    EXPECT_GE(Btn->Button()->Left() + 24, Btn->ClientWidth() - 4) << "the button sits at the right edge";
    Btn->Font()->SetSize(24);
    Btn->SetHeight(10);
    EXPECT_EQ(Btn->Height(), LeastEditHeight(Btn->Font()));
}

// The button is made by the edit, so a form file holds none: reading one back keeps a single button.
TEST_F(EditButtonTest, AFormFileHoldsNoButton) {
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Btn);
    auto* Read = Add<TVazSmoothEditBtn>(20, 140, 150, 22);
    Stream.SetPosition(0);
    ASSERT_NO_THROW(TReader(&Stream).ReadRootComponent(Read));
    EXPECT_EQ(Read->ControlCount(), 1);
    EXPECT_EQ(Read->Controls(0), Read->Button());
}

}  // namespace
