#include "platform/rtl/Exceptions.h"
#include "platform/user/DisplayBackend.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazATBPopup.h"
#include "toolbars/VazOptionSelector.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

TPoint Middle(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// A menu window of its own on the form, with a menu styler of plain colours.
class ATBPopupPanelTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Styler = new TVazMenuStyler(Form);
        Styler->IconBar()->SetColorTo(clNone);
        Styler->SelectedItem()->SetColorTo(clNone);
        Styler->SelectedItem()->SetBorderColor(clNone);
        Window = new TATBPopupWindow(Form);
        Window->CreateItems();
        Panel = Window->PopupPanel();
        Panel->SetShowIconBar(true);
        Panel->SetVazMenuStyler(Styler);
    }

    Integer TextWidth(const String& S) { return Panel->Canvas()->TextWidth(S); }

    TVazMenuStyler* Styler = nullptr;
    TATBPopupWindow* Window = nullptr;
    TATBPopupPanel* Panel = nullptr;
};

TEST_F(ATBPopupPanelTest, EntriesAreAsWideAsTheWidestCaptionWhateverTheirOrder) {
    Panel->ArrangeItems();
    EXPECT_EQ(Panel->Width(), 74) << "no entries: at least 70 and the margins";
    EXPECT_EQ(Panel->Height(), 2);
    EXPECT_THROW(Window->Items()->GetItem(0), EListError);

    const String Long = "A rather long entry caption", Short = "Sub";
    for (const bool SubFirst : {false, true}) {
        TATBMenuItem* Root = Window->Items();
        Root->Clear();
        TATBMenuItem* First = Root->Add();
        TATBMenuItem* Second = Root->Add();
        TATBMenuItem* Sub = SubFirst ? First : Second;
        TATBMenuItem* Plain = SubFirst ? Second : First;
        Plain->SetCaption(Long);
        Sub->SetCaption(Short);
        Sub->Add()->SetCaption("Deeper");
        Panel->ArrangeItems();
        const Integer W = std::max(TextWidth(Long) + 7, TextWidth(Short) + 7 + 30) + Styler->IconBar()->Size();
        EXPECT_EQ(Panel->Width(), W + 4) << "sub-menu entry first: " << SubFirst;
        EXPECT_EQ(Panel->Height(), 2 + 2 * (Panel->ItemHeight() + 2));
        EXPECT_EQ(Root->GetItem(1)->BoundRect(), TRect(2, 4 + Panel->ItemHeight(), 2 + W, 4 + 2 * Panel->ItemHeight()));
    }
    TATBMenuItem* Root = Window->Items();
    EXPECT_EQ(Root->GetItem(0)->ParentItem(), Root);
    Root->RemoveItem(0);
    ASSERT_EQ(Root->Count(), 1);
    EXPECT_EQ(Root->GetItem(0)->Caption(), Long);
    EXPECT_THROW(Root->RemoveItem(1), EListError);
}

// With the icon column off, the image column is filled in its own colours without a styler, and
// takes the styler's icon bar colours with one.
TEST_F(ATBPopupPanelTest, ImageColumnAloneTakesTheIconBarColoursOrKeepsItsOwn) {
    Panel->SetShowIconBar(false);
    Panel->SetShowImageBar(true);
    Panel->SetVazMenuStyler(nullptr);
    Panel->SetImageBarColor(clLime);
    Window->Items()->Add()->SetCaption("Entry");
    Panel->ArrangeItems();
    Window->SetWindowSize();
    Window->SetBounds(600, 400, Window->Width(), Window->Height());
    Window->Show();
    EXPECT_EQ(Pixel(Panel, 5, 5), COLORREF(ColorToRGB(clLime)));
    EXPECT_EQ(Pixel(Panel, 2 + 20 + 2, 5), COLORREF(0xF7F8F9)) << "the column is 20 wide";

    Panel->SetVazMenuStyler(Styler);
    Panel->Invalidate();
    const TColor Bar = Styler->IconBar()->Color();
    EXPECT_EQ(Pixel(Panel, 5, 5), COLORREF(ColorToRGB(Bar)));
    EXPECT_EQ(Panel->ImageBarColor(), Bar);
}

TEST_F(ATBPopupPanelTest, ControlWithAnImageSwitchesTheImageColumnOn) {
    auto* Plain = new TVazToolBarButton(Form);
    auto* Pictured = new TVazToolBarButton(Form);
    Pictured->SetImageIndex(0);
    TATBMenuItem* Long = Window->Items()->Add();
    Long->SetObjects(Plain);
    Long->SetCaption("A caption wider than the narrowest menu");
    Panel->ArrangeItems();
    EXPECT_FALSE(Panel->ShowImageBar());
    const Integer Without = Panel->Width();
    Window->Items()->Add()->SetObjects(Pictured);
    Panel->ArrangeItems();
    EXPECT_TRUE(Panel->ShowImageBar());
    EXPECT_EQ(Panel->Width(), Without + 20);
}

// The check box shows only for a checked, enabled entry; a hot entry is painted hot even when
// it is disabled.
TEST_F(ATBPopupPanelTest, CheckMarkOfCheckedEnabledEntriesAndHotLookOfAny) {
    struct Case {
        bool Checked, Enabled, Hot;
        TColor Box, Text;
    };
    const TColor Bar = Styler->IconBar()->Color(), Check = Styler->IconBar()->CheckColor(),
                 HotCheck = Styler->SelectedItem()->CheckColor(), Hot = Styler->SelectedItem()->Color(), Back = TColor(0xF7F8F9);
    const Case Cases[] = {
        {true, true, false, Check, Back},
        {true, false, false, Bar, Back},
        {false, true, false, Bar, Back},
        {true, true, true, HotCheck, Hot},
        {true, false, true, Hot, Hot},
    };
    TATBMenuItem* Item = Window->Items()->Add();
    Item->SetAutoCheck(true);
    Item->SetCaption("Entry");
    Panel->ArrangeItems();
    Window->SetWindowSize();
    Window->SetBounds(600, 400, Window->Width(), Window->Height());
    Window->Show();
    const TRect& B = Item->BoundRect();
    for (const Case& C : Cases) {
        Item->SetChecked(C.Checked);
        Item->SetEnabled(C.Enabled);
        Panel->SetHotItem(C.Hot ? 0 : -1);
        Panel->Invalidate();
        EXPECT_EQ(Pixel(Panel, B.Left + 2, B.Top + 2), COLORREF(ColorToRGB(C.Box)))
            << C.Checked << C.Enabled << C.Hot;
        EXPECT_EQ(Pixel(Panel, B.Right - 3, B.Top + 3), COLORREF(ColorToRGB(C.Text))) << C.Checked << C.Enabled << C.Hot;
    }
}

// A toolbar with the buttons Cut and Copy, a separator and Paste, whose drop-down has the
// "Add or Remove Buttons" entry.
class ATBPopupTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Bar = new TVazToolBar(Form);
        Bar->SetParent(AddPanel());
        Bar->SetCaption("Edit");
        Bar->SetAutoOptionMenu(true);
        for (const char* Name : {"Cut", "Copy", "S", "Paste"}) {
            TVazCustomToolBarControl* Item = Name[0] == 'S' ? static_cast<TVazCustomToolBarControl*>(new TVazToolBarSeparator(Form))
                                                            : new TVazToolBarButton(Form);
            Item->SetName(Name);
            if (Name[0] != 'S') Item->SetCaption(String("&") + Name);
            Item->SetLeft(Bar->Width() + 100);
            Item->SetVazToolBar(Bar);
        }
    }
    void TearDown() override {
        SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
        DockTest::TearDown();
    }

    TControlSelectorPanel* Selector() const { return Bar->OptionPanel(); }
    TATBPopupWindow* List() const { return Selector()->AddAndRemovePopup(); }
    TATBPopupWindow* Buttons() const { return List()->PopupPanel()->ItemPopup(); }
    TControl* Item(const char* Name) const { return static_cast<TControl*>(Form->FindComponent(Name)); }

    // The drop-down from the right handle, then the list from its entry.
    void OpenList() {
        TestClick(At(Bar, Bar->Width() - 5, Bar->Height() / 2));
        ASSERT_TRUE(Bar->OptionWindow()->Visible()) << "the entry alone is enough to open";
        const TPoint E = Middle(Selector()->AddAndRemoveEntry().FBRect);
        TestMouseMove(At(Selector(), E.X, E.Y));
        ASSERT_TRUE(List() && List()->Visible());
    }
    // The list's one entry opens the toolbar's buttons beside it.
    void OpenButtons() {
        OpenList();
        TATBPopupPanel* P = List()->PopupPanel();
        const TPoint E = Middle(P->Items()->GetItem(0)->BoundRect());
        TestMouseMove(At(P, E.X, E.Y));
        ASSERT_TRUE(Buttons() && Buttons()->Visible());
    }
    POINT EntryAt(TATBPopupWindow* W, Integer Index) {
        const TPoint E = Middle(W->PopupPanel()->Items()->GetItem(Index)->BoundRect());
        return At(W->PopupPanel(), E.X, E.Y);
    }

    TVazToolBar* Bar = nullptr;
};

TEST_F(ATBPopupTest, ListsTheToolbarsItemsAndShowsOrHidesThemWhileItStaysOpen) {
    auto* Fonts = new TVazToolBarContainer(Form);
    Fonts->SetCaption("Font box");
    Fonts->SetBounds(Bar->Width() + 100, 0, 40, 22);
    Fonts->SetParent(Bar);
    auto* Box = new TSolidControl(Form);
    Box->SetName("Box");
    Box->SetBounds(Bar->Width() + 100, 0, 20, 22);
    Box->SetParent(Bar);
    const Integer Full = Bar->Width(), PasteAt = Item("Paste")->Left();
    OpenButtons();
    TATBMenuItem* Root = List()->PopupPanel()->Items();
    ASSERT_EQ(Root->Count(), 1);
    EXPECT_EQ(Root->GetItem(0)->Caption(), "Edit");
    TATBMenuItem* Entries = Buttons()->PopupPanel()->Items();
    ASSERT_EQ(Entries->Count(), 5) << "separators are not listed";
    EXPECT_EQ(Entries->GetItem(2)->Caption(), "&Paste");
    EXPECT_EQ(Entries->GetItem(3)->Caption(), "Font box");
    EXPECT_EQ(Entries->GetItem(4)->Caption(), "Box");
    EXPECT_TRUE(Entries->GetItem(0)->Checked());

    TestClick(EntryAt(Buttons(), 0));
    EXPECT_FALSE(Item("Cut")->Visible());
    EXPECT_FALSE(Entries->GetItem(0)->Checked());
    EXPECT_LT(Bar->Width(), Full) << "the toolbar lays itself out without it";
    EXPECT_TRUE(Buttons()->Visible() && List()->Visible() && Bar->OptionWindow()->Visible()) << "the menu stays open";

    TestClick(EntryAt(Buttons(), 0));
    EXPECT_TRUE(Item("Cut")->Visible());
    EXPECT_TRUE(Entries->GetItem(0)->Checked());
    EXPECT_EQ(Bar->Width(), Full);
    EXPECT_EQ(Item("Paste")->Left(), PasteAt);
}

TEST_F(ATBPopupTest, HotEntryFollowsThePointerButNotWithTheButtonHeld) {
    OpenButtons();
    TATBPopupPanel* P = Buttons()->PopupPanel();
    TestMouseMove(EntryAt(Buttons(), 1));
    EXPECT_EQ(P->HotItem(), 1);
    TestMouseDown(EntryAt(Buttons(), 1));
    TestMouseMove(EntryAt(Buttons(), 2));
    EXPECT_EQ(P->HotItem(), 1) << "the left button is held";
    TestMouseUp(EntryAt(Buttons(), 2));
    EXPECT_FALSE(Item("Paste")->Visible()) << "released over an entry, it clicks it";

    EXPECT_EQ(List()->PopupPanel()->HotItem(), 0) << "the entry whose sub-menu is open stays hot";
    TestMouseMove(At(Form, 5, 150));
    EXPECT_EQ(P->HotItem(), -1) << "leaving a menu with no sub-menu open";
}

TEST_F(ATBPopupTest, SubMenuStaysInsideTheWorkArea) {
    OpenList();
    const TRect Entry = List()->PopupPanel()->Items()->GetItem(0)->BoundRect();
    const TPoint EntryLeft = List()->PopupPanel()->ClientToScreen({Entry.Left, Entry.Top});
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, List()->Left() + List()->Width() + 10, EntryLeft.Y + 20});
    const TPoint E = Middle(Entry);
    TestMouseMove(At(List()->PopupPanel(), E.X, E.Y));
    ASSERT_TRUE(Buttons()->Visible());
    EXPECT_EQ(Buttons()->Left() + Buttons()->Width(), EntryLeft.X) << "opens to the left of the entry";
    EXPECT_EQ(Buttons()->Top() + Buttons()->Height(), EntryLeft.Y + 20 - 2);
}

// A click outside closes the sub-menu, the list and the drop-down one timer tick later; the
// form keeps its active caption while the pop-ups have the activation.
TEST_F(ATBPopupTest, LosingTheActivationClosesTheWholeChain) {
    TMessageLog Log;
    OpenButtons();
    const auto Kept = [&] {
        WPARAM Last = 0;
        for (const TLoggedMessage& M : Log.Entries())
            if (M.Wnd == Form->Handle() && M.Msg == WM_NCACTIVATE) Last = M.WParam;
        return Last == 1;
    };
    EXPECT_TRUE(Kept()) << "the last word the form's caption heard is active";
    EXPECT_EQ(GetForegroundWindow(), Buttons()->Handle());
    TestClick(At(Form, 5, 150));
    AdvanceClock(9);
    EXPECT_TRUE(Buttons()->Visible()) << "1 ms timers tick every 10 ms";
    AdvanceClock(1);
    EXPECT_FALSE(Buttons()->Visible());
    EXPECT_FALSE(List()->Visible());
    EXPECT_FALSE(Bar->OptionWindow()->Visible());
    EXPECT_FALSE(Selector()->AddAndRemoveEntry().Down);
}

}  // namespace
