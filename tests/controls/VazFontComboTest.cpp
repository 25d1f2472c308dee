#include "controls/VazFontCombo.h"
#include "platform/win/UxTheme.h"
#include "tests/controls/DialogsFixture.h"

namespace {

class ComboTest : public TDialogsTest {
protected:
    TVazOfficeComboBox* Combo = nullptr;
    Integer Changes = 0, Selects = 0;

    void SetUp() override {
        TDialogsTest::SetUp();
        Combo = Add<TVazOfficeComboBox>(20, 20, 150, 21);
        Combo->OnChange = [this](TObject*) { ++Changes; };
        Combo->OnSelect = [this](TObject*) { ++Selects; };
    }
    void Fill(std::initializer_list<const char*> Items) {
        for (const char* Item : Items) Combo->Items()->Add(Item);
    }
    std::vector<String> Rows() {
        std::vector<String> Result;
        for (Integer I = 0; I < Combo->List()->Count(); ++I) Result.push_back(Combo->List()->Items()->Strings(I));
        return Result;
    }
    COLORREF Pixel(TControl* C, Integer X, Integer Y) {
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const POINT P = At(C, X, Y);
        return WindowPixel(Form->Handle(), P.X - W.Left, P.Y - W.Top);
    }
};

TEST_F(ComboTest, ItemIndexKeepsToTheItemsAndTellsOnlyOnSelect) {
    Combo->SetItemIndex(3);
    EXPECT_EQ(Combo->ItemIndex(), -1) << "no items, no index";
    Fill({"Alpha", "Beta", "Gamma"});
    Combo->SetItemIndex(1);
    EXPECT_EQ(Combo->Text(), "Beta");
    EXPECT_EQ(Selects, 1);
    EXPECT_EQ(Changes, 0) << "setting the index is no change";
    Combo->SetItemIndex(3);
    EXPECT_EQ(Combo->ItemIndex(), 1);
    EXPECT_EQ(Combo->Text(), "Beta");
    Combo->SetText("Delta");
    Combo->Items()->Clear();
    EXPECT_EQ(Combo->Text(), "") << "a text that names no item goes";
    EXPECT_EQ(Combo->ItemIndex(), 1) << "the index stays";
}

TEST_F(ComboTest, TypingCompletesFromTheItemsAndDeletingNeverDoes) {
    Fill({"Abc", "abd"});
    Combo->SetFocus();
    ProcessPendingMessages();
    TestText("ab");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "abc");
    EXPECT_EQ(Combo->SelStart(), 2);
    EXPECT_EQ(Combo->SelLength(), 1);
    EXPECT_EQ(Combo->ItemIndex(), 0);
    Keys({VK_BACK});
    EXPECT_EQ(Combo->Text(), "ab") << "Backspace takes the completion away and adds none";
    Combo->SetText("x");
    Combo->SetSelStart(0);
    TestText("q");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "qx") << "nothing completes a typed start that matches no item";
    TestText("a");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "qax") << "only the start before the caret counts";
    EXPECT_GT(Changes, 0);
}

TEST_F(ComboTest, AListToPickFromTakesTheFirstItemOfALetter) {
    Fill({"One", "milk", "Mango", "two"});
    Combo->SetStyle(TComboStyle::csDropDownList);
    EXPECT_TRUE(Combo->ReadOnly());
    Combo->SetFocus();
    ProcessPendingMessages();
    TestText("m");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "milk");
    TestText("m");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "milk") << "the same first item again";
    TestText("z");
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "milk");
    EXPECT_EQ(Combo->ItemIndex(), 1);
}

TEST_F(ComboTest, RecentSelectionsKeepTheNewestAndShowThemFirst) {
    Fill({"i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8"});
    for (Integer I = 0; I < 9; ++I) Combo->SetItemIndex(I);
    TStringList* Recent = Combo->RecentSelection();
    ASSERT_EQ(Recent->Count(), 7);
    EXPECT_EQ(Recent->Strings(0), "i2");
    EXPECT_EQ(Recent->Strings(6), "i8") << "newest last";
    Combo->SetItemIndex(4);
    EXPECT_EQ(Recent->Strings(6), "i4") << "chosen again, it moves to the end";
    Combo->ShowDropDown();
    EXPECT_EQ(Rows().front(), "i4");
    EXPECT_EQ(Rows()[6], "i2");
    EXPECT_EQ(Rows().size(), 16u);
    Combo->HideDropDown();

    // Down over the recent rows picks the item each row names.
    Combo->SetFocus();
    Keys({VK_HOME});
    EXPECT_EQ(Combo->ItemIndex(), 4);
    Keys({VK_DOWN});
    EXPECT_EQ(Combo->Text(), "i8");
    EXPECT_EQ(Combo->ItemIndex(), 8);

    Combo->SetDropDownCount(1);
    Combo->SetItemIndex(0);
    EXPECT_EQ(Recent->Count(), 0) << "a count below 2 keeps no recent entry";
}

// Only an item that goes or changes takes its recent selection and the text along; items added
// leave them be.
TEST_F(ComboTest, RemovedOrRenamedItemsLeaveTheRecentSelectionsAddedOnesDoNot) {
    Fill({"Alpha", "Beta", "Gamma"});
    for (Integer I = 0; I < 3; ++I) Combo->SetItemIndex(I);
    Combo->Items()->Add("Delta");
    EXPECT_EQ(Combo->RecentSelection()->Count(), 3);
    EXPECT_EQ(Combo->Text(), "Gamma");
    Combo->Items()->Delete(0);
    EXPECT_EQ(Combo->RecentSelection()->IndexOf("Alpha"), -1);
    Combo->Items()->SetStrings(1, "Omega");
    EXPECT_EQ(Combo->RecentSelection()->Count(), 1);
    EXPECT_EQ(Combo->RecentSelection()->Strings(0), "Beta");
    EXPECT_EQ(Combo->Text(), "") << "the text named the item renamed";
}

// A change takes a recent selection and the text along only when no item has that text any more,
// letter case aside; many removals in one update as much as a single one.
TEST_F(ComboTest, ATextGoesOnlyWhenNoItemHasItAnyMore) {
    const auto RemoveMany = [](TStrings* Items, bool WithBeta) {
        for (Integer I = 0; I < 40; ++I) Items->Add("filler" + IntToStr(I));
        Items->BeginUpdate();
        while (Items->Count() > 3) Items->Delete(Items->Count() - 1);
        if (WithBeta) Items->Delete(1);
        Items->EndUpdate();
    };
    const struct {
        const char* Change;
        std::function<void(TStrings*)> Make;
        bool BetaStays;
    } Cases[] = {
        {"renamed", [](TStrings* Items) { Items->SetStrings(1, "Omega"); }, false},
        {"renamed, a twin left", [](TStrings* Items) { Items->Add("BETA"), Items->SetStrings(1, "Omega"); }, true},
        {"renamed in other letters", [](TStrings* Items) { Items->SetStrings(1, "BETA"); }, true},
        {"another renamed", [](TStrings* Items) { Items->SetStrings(0, "Omega"); }, true},
        {"removed with many", [&](TStrings* Items) { RemoveMany(Items, true); }, false},
        {"many others removed", [&](TStrings* Items) { RemoveMany(Items, false); }, true},
    };
    for (const auto& Case : Cases) {
        Combo->Items()->Clear();
        Fill({"Alpha", "Beta", "Gamma"});
        Combo->SetItemIndex(1);
        Case.Make(Combo->Items());
        EXPECT_EQ(Combo->RecentSelection()->IndexOf("Beta") >= 0, Case.BetaStays) << Case.Change;
        EXPECT_EQ(Combo->Text() == "Beta", Case.BetaStays) << Case.Change;
    }
}

TEST_F(ComboTest, TheListIsSizedByItsRowsAndOpensAboveNearTheBottom) {
    Combo->SetDisplayRecentSelection(false);
    Fill({"one", "two", "three"});
    Combo->ShowDropDown();
    const Integer Row = Combo->List()->ItemHeight();
    EXPECT_EQ(Combo->DropDownWindow()->Height(), 3 * Row + 4);
    EXPECT_EQ(Combo->DropDownWindow()->Top(), Combo->ClientToScreen({0, Combo->Height()}).Y);
    EXPECT_EQ(Combo->DropDownWindow()->Width(), Combo->Width());
    Combo->ShowDropDown();
    EXPECT_FALSE(Combo->DroppedDown()) << "a second ShowDropDown closes";

    Combo->Items()->Clear();
    Combo->ShowDropDown();
    EXPECT_EQ(Combo->DropDownWindow()->Height(), 16);
    Combo->HideDropDown();

    Combo->Items()->Add("a row far wider than the combo box itself can show");
    Combo->ShowDropDown();
    EXPECT_GT(Combo->DropDownWindow()->Width(), Combo->Width() + 24);
    Combo->HideDropDown();
    Combo->SetDropDownWidth(150);
    Combo->ShowDropDown();
    EXPECT_EQ(Combo->DropDownWindow()->Width(), 150);
    Combo->HideDropDown();

    Form->SetTop(1000);
    Combo->ShowDropDown();
    EXPECT_EQ(Combo->DropDownWindow()->Top() + Combo->DropDownWindow()->Height(), Combo->ClientToScreen({0, 0}).Y)
        << "above the control";
}

TEST_F(ComboTest, ARowChosenWithTheMouseChangesAndSelectsOnce) {
    Fill({"Alpha", "Beta", "Gamma"});
    Combo->SetDisplayRecentSelection(false);
    Integer Closed = 0;
    Combo->OnCloseUp = [&](TObject*) { ++Closed; };
    ClickOn(Combo, Combo->Width() - 5, 10);
    ASSERT_TRUE(Combo->DroppedDown()) << "the button opens the list";
    const TRect Second = Combo->List()->ItemRect(1);
    ClickOn(Combo->List(), 10, Second.Top + 2);
    EXPECT_EQ(Combo->Text(), "Beta");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Selects, 1);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Closed, 1);
    EXPECT_TRUE(Combo->Focused());
}

TEST_F(ComboTest, AfterAMousePickDownSelectsTheNextItem) {
    Fill({"Alpha", "Beta", "Gamma"});
    std::vector<Integer> Selected;
    Combo->OnSelect = [&](TObject*) { Selected.push_back(Combo->ItemIndex()); };
    ClickOn(Combo, Combo->Width() - 5, 10);
    ClickOn(Combo->List(), 10, Combo->List()->ItemRect(1).Top + 2);
    ASSERT_EQ(Combo->RecentSelection()->Count(), 1);
    Keys({VK_DOWN});
    EXPECT_EQ(Combo->Text(), "Gamma");
    EXPECT_EQ(Selected, (std::vector<Integer>{1, 2})) << "the rows follow the new recent entry";
}

// Enter on an open list takes the row it shows, also the first row it shows when the text named
// no item; the dialog's default and cancel buttons hear neither Enter nor Escape meanwhile.
TEST_F(ComboTest, EnterOnAnOpenListTakesTheRowItShows) {
    Fill({"Alpha", "Beta", "Gamma"});
    Combo->SetDisplayRecentSelection(false);
    auto* Ok = Add<TButton>(20, 200, 75, 25);
    Ok->SetDefault(true);
    auto* Cancel = Add<TButton>(100, 200, 75, 25);
    Cancel->SetCancel(true);
    Integer Pressed = 0;
    Ok->OnClick = Cancel->OnClick = [&](TObject*) { ++Pressed; };
    for (const TComboStyle Style : {TComboStyle::csDropDown, TComboStyle::csDropDownList}) {
        SCOPED_TRACE(int(Style));
        Combo->SetStyle(Style);
        Combo->SetText("");
        Selects = 0;
        Combo->SetFocus();
        Keys({VK_MENU, VK_DOWN});
        ASSERT_TRUE(Combo->DroppedDown());
        EXPECT_EQ(Combo->List()->ItemIndex(), 0);
        Keys({VK_RETURN});
        EXPECT_FALSE(Combo->DroppedDown());
        EXPECT_EQ(Combo->Text(), "Alpha");
        EXPECT_EQ(Combo->ItemIndex(), 0);
        EXPECT_EQ(Selects, 1);
        Keys({VK_MENU, VK_DOWN});
        Keys({VK_DOWN});
        Keys({VK_RETURN});
        EXPECT_EQ(Combo->Text(), "Beta");
        EXPECT_EQ(Selects, 2) << "a row the keys moved to is selected once";
        Keys({VK_MENU, VK_DOWN});
        Keys({VK_ESCAPE});
        EXPECT_FALSE(Combo->DroppedDown());
        EXPECT_EQ(Combo->Text(), "Beta");
    }
    EXPECT_EQ(Pressed, 0);
}

// The open list leaves the form active and the keys with the combo box, a press on it too.
TEST_F(ComboTest, TheListTakesNoActivationAndHidesWhenTheComboBoxLosesTheKeyboard) {
    Fill({"Alpha", "Beta"});
    Combo->SetDisplayRecentSelection(false);
    auto* Other = Add<TEdit>(20, 100, 100, 21);
    ClickOn(Combo, Combo->Width() - 5, 10);
    ASSERT_TRUE(Combo->DroppedDown());
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    EXPECT_TRUE(Combo->Focused());
    const POINT OnList = At(Combo->List(), 5, Combo->List()->ItemRect(1).Top + 2);
    TestMouseDown(OnList);
    ProcessPendingMessages();
    EXPECT_EQ(GetActiveWindow(), Form->Handle()) << "a press on the list";
    EXPECT_TRUE(Combo->Focused());
    TestMouseUp(OnList);
    ProcessPendingMessages();
    EXPECT_EQ(Combo->Text(), "Beta");
    ClickOn(Combo, Combo->Width() - 5, 10);
    ASSERT_TRUE(Combo->DroppedDown());
    Keys({VK_UP});
    EXPECT_EQ(Combo->Text(), "Alpha");
    Keys({VK_DOWN});
    EXPECT_EQ(Combo->Text(), "Beta") << "the list's keys move the combo box";
    ClickOn(Other, 5, 5);
    EXPECT_FALSE(Combo->DroppedDown());
    ClickOn(Combo, Combo->Width() - 5, 10);
    EXPECT_TRUE(Combo->DroppedDown());
    Keys({VK_ESCAPE});
    EXPECT_FALSE(Combo->DroppedDown());
}

// A click on the button soon after the one that opened it, the list closed by a key between
// them, opens it again: the second click comes as a double click.
TEST_F(ComboTest, AQuickSecondClickOnTheButtonOpensTheListAgain) {
    Fill({"Alpha", "Beta"});
    for (const int Key : {VK_ESCAPE, VK_RETURN}) {
        ClickOn(Combo, Combo->Width() - 5, 10);
        ASSERT_TRUE(Combo->DroppedDown());
        Keys({Key});
        ASSERT_FALSE(Combo->DroppedDown());
        ClickOn(Combo, Combo->Width() - 5, 10);
        EXPECT_TRUE(Combo->DroppedDown()) << Key;
        Keys({VK_ESCAPE});
    }
}

TEST_F(ComboTest, LooksPaintTheButtonAndFrameAndFollowTheStateAndTheTheme) {
    Combo->SetAppearanceStyle(TVazComboStyle::esOffice2003Blue);
    ProcessPendingMessages();
    const TRect B(Combo->Width() - 13, 1, Combo->Width() - 1, Combo->Height() - 2);
    EXPECT_EQ(Pixel(Combo, B.Left + 1, B.Top), ColorToRGB(TColor(0xFCE1CB))) << "the gradient's first band";
    EXPECT_EQ(Pixel(Combo, 0, 10), ColorToRGB(TColor(0xE0A57D))) << "the frame in the button's end colour, seen on white";
    struct {
        TVazComboStyle Style;
        TColor Color, Border, Selection;
    } const Cases[] = {
        {TVazComboStyle::esOffice2007Luna, 0xEEDBC8, 0xE0B99B, 0xEBFDFF},
        {TVazComboStyle::esWindows10, 0xF7F6F5, 0xE4E3E2, 0xF7E0C9},
        {TVazComboStyle::esOffice2016Black, 0x363636, 0x444444, 0x575757},
    };
    for (const auto& C : Cases) {
        Combo->SetComponentStyle(TVexonStyle(int(C.Style)));
        EXPECT_EQ(Combo->Button()->Color(), C.Color);
        EXPECT_EQ(Combo->BorderColor(), C.Border);
        EXPECT_EQ(Combo->SelectionColor(), C.Selection);
    }
    Combo->SetAppearanceStyle(TVazComboStyle::esCustom);
    EXPECT_EQ(Combo->Button()->Color(), TColor(0x363636)) << "custom changes nothing";
    Combo->SetEnabled(false);
    EXPECT_EQ(Combo->Button()->Color(), clWhite);
    Combo->SetEnabled(true);
    EXPECT_EQ(Combo->Button()->Color(), TColor(0x363636));

    SendMessage(Combo->Handle(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(Combo->AppearanceStyle(), TVazComboStyle::esCustom) << "no theme change without AutoThemeAdapt";
    Combo->SetAutoThemeAdapt(true);
    SendMessage(Combo->Handle(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(Combo->AppearanceStyle(), TVazComboStyle::esOffice2003Classic) << "no visual style: classic";
    VisualStyles().ColorName = "HomeStead";
    VisualStyles().Active = true;
    EXPECT_EQ(Combo->AppearanceStyle(), TVazComboStyle::esOffice2003Olive) << "the style's colour scheme";
    VisualStyles() = {};
    EXPECT_EQ(Combo->AppearanceStyle(), TVazComboStyle::esOffice2003Classic);
}

}  // namespace
