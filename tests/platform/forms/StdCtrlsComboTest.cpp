#include <gtest/gtest.h>

#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"

class ComboBoxTest : public TStdCtrlsTest {
protected:
    TComboBox* Make(TComboBoxStyle Style) {
        auto* C = Add<TComboBox>(10, 10, 150, 23);
        C->SetStyle(Style);
        for (const char* S : {"Alpha", "Beta", "Gamma", "Delta"}) C->Items()->Add(S);
        C->OnChange = [this](TObject*) { Events.push_back("change"); };
        C->OnSelect = [this](TObject*) { Events.push_back("select"); };
        C->OnClick = [this](TObject*) { Events.push_back("click"); };
        C->OnDropDown = [this](TObject*) { Events.push_back("dropdown"); };
        C->OnCloseUp = [this](TObject*) { Events.push_back("closeup"); };
        return C;
    }
    std::vector<String> Events;
};

TEST_F(ComboBoxTest, KeyboardSelectionRaisesClickThenSelect) {
    auto* C = Make(TComboBoxStyle::csDropDownList);
    Focus(C);
    TestKeys({VK_DOWN});
    TestKeys({VK_DOWN});
    ProcessPendingMessages();
    EXPECT_EQ(C->ItemIndex(), 1);
    EXPECT_EQ(C->Text(), "Beta");
    EXPECT_EQ(Events, (std::vector<String>{"click", "select", "click", "select"}));
    Events.clear();
    C->OnSelect = nullptr;
    TestText("g");
    ProcessPendingMessages();
    EXPECT_EQ(C->Text(), "Gamma") << "a typed letter selects the next item it starts";
    EXPECT_EQ(Events, (std::vector<String>{"click", "change"})) << "without OnSelect the selection is a change";
    Events.clear();
    C->SetItemIndex(0);
    EXPECT_TRUE(Events.empty()) << "setting the index from code notifies nobody";
}

TEST_F(ComboBoxTest, DropDownChoosesWithTheMouseAndEscapeTakesTheChoiceBack) {
    auto* C = Make(TComboBoxStyle::csDropDownList);
    TestClick(At(C, 20, 8));
    ProcessPendingMessages();
    ASSERT_TRUE(C->DroppedDown());
    EXPECT_TRUE(C->Focused()) << "the list leaves the focus in the combo box";
    RECT List;
    ASSERT_TRUE(C->Perform(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&List)));
    RECT Combo;
    GetWindowRect(C->Handle(), &Combo);
    EXPECT_EQ(List.Top, Combo.Bottom);
    const Integer H = C->ItemHeight();
    TestClick({List.Left + 10, List.Top + 1 + H * 2 + H / 2});
    ProcessPendingMessages();
    EXPECT_FALSE(C->DroppedDown());
    EXPECT_EQ(C->Text(), "Gamma");
    EXPECT_EQ(Events, (std::vector<String>{"dropdown", "click", "select", "closeup"}));

    Events.clear();
    TestKeys({VK_F4});
    TestKeys({VK_DOWN});
    ProcessPendingMessages();
    EXPECT_EQ(C->Text(), "Delta");
    TestKeys({VK_ESCAPE});
    ProcessPendingMessages();
    EXPECT_FALSE(C->DroppedDown());
    EXPECT_EQ(C->Text(), "Gamma");
    EXPECT_EQ(Events.front(), "dropdown");
    EXPECT_EQ(Events.back(), "closeup");

    TestKeys({VK_MENU, VK_DOWN});
    ProcessPendingMessages();
    EXPECT_TRUE(C->DroppedDown()) << "Alt+Down opens the list";
    TestKeys({VK_MENU, VK_UP});
    ProcessPendingMessages();
    EXPECT_FALSE(C->DroppedDown()) << "and Alt+Up closes it";
}

// While the list is open, Return takes the item the list shows and Escape takes the choice back,
// and neither reaches the dialog's buttons; with the list closed both are the dialog's again.
TEST_F(ComboBoxTest, AnOpenListKeepsReturnAndEscapeFromTheDialogsButtons) {
    auto* Ok = Add<TButton>(10, 200, 75, 25);
    Ok->SetDefault(true);
    auto* Cancel = Add<TButton>(100, 200, 75, 25);
    Cancel->SetCancel(true);
    std::vector<String> Pressed;
    Ok->OnClick = [&](TObject*) { Pressed.push_back("ok"); };
    Cancel->OnClick = [&](TObject*) { Pressed.push_back("cancel"); };
    for (const TComboBoxStyle Style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList}) {
        SCOPED_TRACE(int(Style));
        auto* C = Make(Style);
        C->SetItemIndex(0);
        Focus(C);
        TestKeys({VK_MENU, VK_DOWN});
        TestKeys({VK_DOWN});
        TestKeys({VK_RETURN});
        ProcessPendingMessages();
        EXPECT_FALSE(C->DroppedDown());
        EXPECT_EQ(C->Text(), "Beta");
        TestKeys({VK_F4});
        TestKeys({VK_DOWN});
        TestKeys({VK_ESCAPE});
        ProcessPendingMessages();
        EXPECT_FALSE(C->DroppedDown());
        EXPECT_EQ(C->Text(), "Beta");
        EXPECT_TRUE(Pressed.empty());
        TestKeys({VK_RETURN});
        TestKeys({VK_ESCAPE});
        ProcessPendingMessages();
        EXPECT_EQ(Pressed, (std::vector<String>{"ok", "cancel"}));
        Pressed.clear();
        delete C;
    }
}

// The drop button is a scroll bar wide, so it grows with the screen's dpi; the edit ends before it.
TEST_F(ComboBoxTest, DropButtonGrowsWithTheScreensResolution) {
    struct TScreenAt192 {
        std::vector<TMonitorArea> Before = GetMonitors();
        TScreenAt192() { SetMonitors({{Bounds(0, 0, 3840, 2160), Bounds(0, 0, 3840, 2080), 192}}); }
        ~TScreenAt192() { SetMonitors(Before); }
    } Screen192;
    auto* C = Make(TComboBoxStyle::csDropDown);
    ASSERT_EQ(GetSystemMetrics(SM_CXVSCROLL), 34);
    RECT Edit, Combo;
    GetWindowRect(GetWindow(C->Handle(), GW_CHILD), &Edit);
    GetWindowRect(C->Handle(), &Combo);
    EXPECT_LE(Edit.Right, Combo.Right - 34);
    TestClick(At(C, C->Width() - 30, 8));
    ProcessPendingMessages();
    EXPECT_TRUE(C->DroppedDown()) << "a click on the wide button's left part opens the list";
}

TEST_F(ComboBoxTest, DropDownEditCompletesTypedTextFromTheItems) {
    auto* C = Make(TComboBoxStyle::csDropDown);
    Focus(C);
    ASSERT_TRUE(C->EditControl()->Focused());
    TestText("ga");
    ProcessPendingMessages();
    EXPECT_EQ(C->Text(), "gamma");
    EXPECT_EQ(C->EditControl()->SelText(), "mma");
    EXPECT_EQ(C->ItemIndex(), 2);
    TestKeys({VK_BACK});
    ProcessPendingMessages();
    EXPECT_EQ(C->Text(), "ga") << "deleting does not complete again";
    EXPECT_EQ(Events, (std::vector<String>{"change", "change", "change"}));
    C->SetAutoComplete(false);
    TestText("x");
    ProcessPendingMessages();
    EXPECT_EQ(C->Text(), "gax");
    EXPECT_EQ(C->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, MessagesOfThePlatformComboBox) {
    auto* C = Make(TComboBoxStyle::csDropDown);
    char Buffer[16];
    EXPECT_EQ(C->Perform(CB_GETCOUNT), 4);
    EXPECT_EQ(C->Perform(CB_GETLBTEXT, 3, LPARAM(Buffer)), 5);
    EXPECT_STREQ(Buffer, "Delta");
    EXPECT_EQ(C->Perform(CB_FINDSTRING, WPARAM(-1), LPARAM("de")), 3);
    EXPECT_EQ(C->Perform(CB_SELECTSTRING, WPARAM(-1), LPARAM("b")), 1);
    EXPECT_EQ(C->Text(), "Beta");
    TObject Data;
    C->Perform(CB_SETITEMDATA, 2, LPARAM(&Data));
    EXPECT_EQ(C->Items()->Objects(2), &Data);
    EXPECT_EQ(C->Perform(CB_SETCURSEL, 9), CB_ERR);
    EXPECT_EQ(C->ItemIndex(), -1);
    EXPECT_EQ(C->Text(), "");
    EXPECT_EQ(C->Perform(CB_DELETESTRING, 0), 3);
    EXPECT_TRUE(Events.empty());
}

TEST_F(ComboBoxTest, SimpleStyleShowsItsListBelowTheEdit) {
    TComboBox* C = Make(TComboBoxStyle::csSimple);
    C->SetHeight(120);
    ProcessPendingMessages();
    TCustomEdit* Edit = C->EditControl();
    ASSERT_NE(Edit, nullptr);
    EXPECT_LT(Edit->Height(), 30);
    EXPECT_EQ(Edit->Width(), C->ClientWidth() - 2) << "no button";
    const Integer ListTop = Edit->Top() + Edit->Height() + 1;
    TestClick(At(C, 20, ListTop + C->ItemHeight() * 2 + C->ItemHeight() / 2 + 2));
    EXPECT_EQ(C->ItemIndex(), 2);
    EXPECT_EQ(C->Text(), "Gamma");
    EXPECT_EQ(Events, (std::vector<std::string>{"click", "select"}));
    EXPECT_TRUE(Edit->Focused());
    TestKeys({VK_F4});
    EXPECT_FALSE(C->DroppedDown()) << "nothing drops down";
    Edit->SetText("");
    TestText("De");
    EXPECT_EQ(C->Text(), "Delta");
    EXPECT_EQ(C->ItemIndex(), 3);
}
