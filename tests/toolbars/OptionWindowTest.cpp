#include "tests/toolbars/DockFixture.h"
#include "platform/forms/Menus.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/VazOptionSelector.h"
#include "toolbars/VazRibbonSeam.h"

namespace {

// A docked toolbar with the buttons A, B, C, a separator S and the button D, A and C in group 1.
class OptionWindowTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Bar = new TVazToolBar(Form);
        Bar->SetParent(AddPanel());
        for (const char* Name : {"A", "B", "C", "S", "D"}) {
            TVazCustomToolBarControl* Item = Name[0] == 'S' ? static_cast<TVazCustomToolBarControl*>(new TVazToolBarSeparator(Form))
                                                            : new TVazToolBarButton(Form);
            Item->SetName(Name);
            Item->SetLeft(Bar->Width() + 100);
            Item->SetVazToolBar(Bar);
        }
        Button("A")->SetGroupIndex(1);
        Button("C")->SetGroupIndex(1);
    }

    TVazToolBarButton* Button(const char* Name) const { return static_cast<TVazToolBarButton*>(Form->FindComponent(Name)); }

    // A long toolbar joins the row and leaves this one about 60 pixels.
    void Squeeze() {
        TVazToolBar* Long = Dock(static_cast<TVazDockPanel*>(Bar->Parent()), 330, 330);
        static_cast<TVazDockPanel*>(Long->Parent())->Rows()->MoveToolBarToRow(Long, 0);
        ProcessPendingMessages();
    }
    void PressHandle() {
        TestClick(At(Bar, Bar->Width() - 5, Bar->Height() / 2));
        ProcessPendingMessages();
    }
    std::string Hosted() const {
        std::string Result;
        for (TControl* C : Bar->OptionPanel()->HostedControls())
            Result += (Result.empty() ? "" : " ") + (C->Name().empty() ? std::string("copy") : C->Name());
        return Result;
    }

    TVazToolBar* Bar = nullptr;
};

TEST_F(OptionWindowTest, ShowsTheHiddenItemsAndGivesThemBackWhenItHides) {
    PressHandle();
    EXPECT_TRUE(!Bar->OptionWindow() || !Bar->OptionWindow()->Visible()) << "nothing hidden, no menu: nothing to show";

    Squeeze();
    ASSERT_EQ(Bar->HiddenControls().size(), 3u) << "D, its separator and C";
    PressHandle();
    ASSERT_TRUE(Bar->OptionWindow()->Visible());
    EXPECT_EQ(Hosted(), "C S D");
    EXPECT_EQ(Button("D")->Parent(), Bar->OptionPanel());
    EXPECT_EQ(Bar->OptionWindow()->Width(), Bar->OptionPanel()->Width());

    Bar->HideOptionWindow();
    EXPECT_EQ(Button("D")->Parent(), Bar) << "back on the toolbar, still hidden";
    EXPECT_EQ(Bar->HiddenControls().size(), 3u);
}

TEST_F(OptionWindowTest, GroupsReachAcrossAndAClickBringsTheButtonBack) {
    Squeeze();
    Button("A")->SetDown(true);
    PressHandle();
    ASSERT_EQ(Button("C")->Parent(), Bar->OptionPanel());
    Integer Clicks = 0;
    Button("C")->OnClick = [&](TObject*) { ++Clicks; };
    TestClick(At(Button("C"), 5, 5));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Button("C")->Down());
    EXPECT_FALSE(Button("A")->Down()) << "its group mate on the toolbar was released";
    EXPECT_FALSE(Bar->OptionWindow()->Visible()) << "a click closes the drop-down";
    EXPECT_EQ(Button("C")->Parent(), Bar);
    EXPECT_FALSE(Bar->IsHiddenControl(Button("C"))) << "used, it comes back";
}

// Room made while the drop-down is open (as its check list hides an item) brings items back to
// the toolbar, and the drop-down shows what is still hidden.
TEST_F(OptionWindowTest, OpenDropDownFollowsItemsComingBack) {
    Squeeze();
    Bar->SetAutoOptionMenu(true);
    PressHandle();
    ASSERT_EQ(Hosted(), "C S D");
    Button("A")->SetVisible(false);
    EXPECT_EQ(Button("C")->Parent(), Bar);
    EXPECT_FALSE(Bar->IsHiddenControl(Button("C")));
    EXPECT_EQ(Hosted(), "D");
}

TEST_F(OptionWindowTest, OpenDropDownClosesWhenAWiderFormTakesBackEveryItem) {
    Squeeze();
    PressHandle();
    ASSERT_EQ(Hosted(), "C S D");
    Form->SetClientWidth(Form->ClientWidth() + 400);
    ProcessPendingMessages();
    EXPECT_TRUE(Bar->HiddenControls().empty());
    EXPECT_EQ(Button("D")->Parent(), Bar);
    EXPECT_FALSE(Bar->OptionWindow()->Visible()) << "no empty box stays on screen";
}

TEST_F(OptionWindowTest, ButtonsOfAVerticalToolBarLieFlatInTheDropDown) {
    TVazDockPanel* Side = AddPanel(TDockAlign::daLeft);
    Bar->SetParent(Side);
    TVazToolBar* Long = Dock(Side, 200, 200);
    Side->Rows()->MoveToolBarToRow(Long, 0);
    ProcessPendingMessages();
    ASSERT_TRUE(Button("D")->Rotated());
    ASSERT_FALSE(Bar->HiddenControls().empty());
    Bar->ShowOptionWindow();
    ASSERT_EQ(Button("D")->Parent(), Bar->OptionPanel());
    EXPECT_FALSE(Button("D")->Rotated()) << "its caption reads across";
    Bar->HideOptionWindow();
    EXPECT_TRUE(Button("D")->Rotated()) << "turned again on the toolbar";
}

TEST_F(OptionWindowTest, ButtonsOfTheToolbarHaveHintsOfTheirOwn) {
    Bar->SetShowHint(true);
    Bar->SetHint("Bar");
    Bar->SetHintOptionButton("More");
    Bar->SetHintCloseButton("Close");
    const auto HintAt = [this](TPoint P) {
        THintInfo Info;
        Info.HintStr = Bar->Hint();
        Info.CursorPos = P;
        Bar->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
        return Info.HintStr;
    };
    EXPECT_EQ(HintAt({Bar->Width() - 5, Bar->Height() / 2}), "More") << "docked: the option indicator";
    EXPECT_EQ(HintAt({3, Bar->Height() / 2}), "Bar");
    Bar->SetToolBarFloating(TPoint(300, 300));
    TRect Close, Option;
    Bar->GetCloseButtonRect(Close);
    Bar->GetOptionButtonRect(Option);
    EXPECT_EQ(HintAt({Close.Left + 2, Close.Top + 2}), "Close");
    EXPECT_EQ(HintAt({Option.Left + 2, Option.Top + 2}), "More");
    Bar->SetShowHint(false);
    EXPECT_EQ(HintAt({Close.Left + 2, Close.Top + 2}), "Bar");
}

TEST_F(OptionWindowTest, GlowButtonClickedInTheDropDownClosesIt) {
    auto* Glow = new TVazGlowButton(Form);
    Glow->SetBounds(Bar->Width() + 100, 0, 23, 22);
    Glow->SetParent(Bar);
    Integer Clicks = 0;
    Glow->OnClick = [&](TObject*) { ++Clicks; };
    Squeeze();
    PressHandle();
    ASSERT_EQ(Glow->Parent(), Bar->OptionPanel());
    TestClick(At(Glow, 5, 5));
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Bar->OptionWindow()->Visible());
    EXPECT_EQ(Glow->Parent(), Bar);
}

TEST_F(OptionWindowTest, OptionsEntryShowsWithAnOptionMenuBelowTheItems) {
    auto* Menu = new TPopupMenu(Form);
    Bar->SetOptionMenu(Menu);
    PressHandle();
    ASSERT_TRUE(Bar->OptionWindow()->Visible()) << "the options entry alone is enough";
    const TRect& Entry = Bar->OptionPanel()->OptionsEntry().FBRect;
    EXPECT_EQ(Entry.Width(), 130) << "short captions keep the narrowest width";
    EXPECT_EQ(Entry.Bottom, Bar->OptionPanel()->Height() - 3);
    Bar->HideOptionWindow();
    Bar->SetTextOptionMenu(String(60, 'W'));
    PressHandle();
    EXPECT_GT(Bar->OptionPanel()->OptionsEntry().FBRect.Width(), 130) << "a long caption widens the entry";
}

// A control selector of its own, without entries, hosting plain controls.
class ControlSelectorTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Window = new TOptionSelectorWindow(Form);
        Panel = new TControlSelectorPanel(Window);
        Panel->SetParent(Window);
        Window->SetOptionsPanel(Panel);
        Panel->SetShowAddAndRemoveBtn(false);
    }
    TControl* Host(Integer Width, Integer Height) {
        auto* C = new TSolidControl(Form);
        C->SetBounds(0, 0, Width, Height);
        Panel->AddControl(C);
        return C;
    }

    TOptionSelectorWindow* Window = nullptr;
    TControlSelectorPanel* Panel = nullptr;
};

// Separators made for the drop-down go each time it hides; a toolbar's own separator stays.
TEST_F(ControlSelectorTest, SeparatorCopiesAreFreedWhenTheWindowHides) {
    auto* Own = new TVazToolBarSeparator(Form);
    Own->SetSeparatorStyle(TVazSeparatorStyle::ssBlank);
    Own->SetLineColor(clRed);
    TVazToolBarSeparator* Copy = Panel->AddSeparatorCopy(Own);
    EXPECT_EQ(Copy->SeparatorStyle(), TVazSeparatorStyle::ssBlank);
    EXPECT_EQ(Copy->LineColor(), clRed);
    Panel->AddControl(Own);
    const Integer Owned = Panel->ComponentCount();
    Window->Show();
    Window->Hide();
    EXPECT_EQ(Panel->ComponentCount(), Owned - 1) << "the copy is gone";
    EXPECT_EQ(Panel->HostedControls(), TControlList{Own});
    EXPECT_EQ(Own->Parent(), Panel);
}

// Rows as wide as the widest control (or the entries' width, 130); one that does not fit in what
// is left starts a new row.
TEST_F(ControlSelectorTest, ControlsFlowInRowsAndLeaveTheListHoweverTheyGo) {
    TControl* Wide = Host(140, 20);
    TControl* Middle = Host(100, 25);
    TControl* Widest = Host(150, 10);
    EXPECT_EQ(Panel->AddControl(Middle), 1) << "listed once";
    EXPECT_EQ(Panel->AddControl(nullptr), -1);
    Panel->ArrangeControls();
    const struct {
        TControl* C;
        TPoint At;
    } Cases[] = {{Wide, {3, 3}}, {Middle, {3, 23}}, {Widest, {3, 48}}};
    for (const auto& Case : Cases) EXPECT_EQ(TPoint(Case.C->Left(), Case.C->Top()), Case.At) << Case.C->Width();
    EXPECT_EQ(Panel->Width(), 150 + 6);
    EXPECT_EQ(Panel->Height(), 48 + 10 + 3);

    delete Middle;
    EXPECT_EQ(Panel->HostedControls().size(), 2u) << "a freed control leaves the list";
    EXPECT_EQ(Widest->Top(), 23) << "and the rest close up";
    Wide->SetParent(Form);
    ASSERT_EQ(Panel->HostedControls().size(), 1u) << "so does one taken elsewhere";
    EXPECT_EQ(Widest->Top(), 3);
    EXPECT_EQ(Panel->Height(), 3 + 10 + 3);
}

// The quick access toolbar hears of every change of the panel's controls but its own placing.
class TCountingQuickAccessToolBar : public TCustomRibbonQuickAccessBar {
public:
    using TCustomRibbonQuickAccessBar::TCustomRibbonQuickAccessBar;
    void PurgeControlList() override { ++Purges; }
    Integer Purges = 0;
};

TEST_F(ControlSelectorTest, QuickAccessToolBarPurgesItsListWhenTheControlsChange) {
    auto* Quick = new TCountingQuickAccessToolBar(Form);
    Panel->SetVazQuickAccessToolBar(Quick);
    TControl* C = Host(20, 20);
    EXPECT_EQ(Quick->Purges, 1);
    C->SetParent(Form);
    EXPECT_EQ(Quick->Purges, 2);
    Quick->FInternalUpdatingControlPos = true;
    Panel->AddControl(C);
    EXPECT_EQ(Quick->Purges, 2) << "not while it places its controls itself";
}

}  // namespace

namespace {

// The drop-down of a toolbar with the "Add or Remove Buttons" entry and an option menu.
class OptionEntriesTest : public OptionWindowTest {
protected:
    void SetUp() override {
        OptionWindowTest::SetUp();
        Bar->SetAutoOptionMenu(true);
        Menu = new TPopupMenu(Form);
        for (const char* Caption : {"&Lock", "&Reset"}) {
            auto* Item = new TMenuItem(Menu);
            Item->SetCaption(Caption);
            Menu->Items()->Add(Item);
        }
        Bar->SetOptionMenu(Menu);
        PressHandle();
        ASSERT_TRUE(Bar->OptionWindow()->Visible());
    }

    POINT EntryPoint(const TSelectorItem& Entry, Integer Dx = 0) {
        const TRect& R = Entry.FBRect;
        return At(Bar->OptionPanel(), (R.Left + R.Right) / 2 + Dx, (R.Top + R.Bottom) / 2);
    }

    TPopupMenu* Menu = nullptr;
};

TEST_F(OptionEntriesTest, OptionMenuOpensBesideItsEntryAndItsClosingHidesTheDropDown) {
    TControlSelectorPanel* P = Bar->OptionPanel();
    EXPECT_EQ(P->OptionsEntry().FBRect.Bottom, P->AddAndRemoveEntry().FBRect.Top) << "right above the other entry";
    Integer Popups = 0;
    Menu->OnPopup = [&](TObject*) {
        ++Popups;
        EXPECT_EQ(Menu->PopupPoint(), P->ClientToScreen({P->OptionsEntry().FBRect.Right + 3, P->OptionsEntry().FBRect.Top}));
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
    };
    TestMouseMove(EntryPoint(P->OptionsEntry()));
    EXPECT_EQ(Popups, 1) << "no click needed";
    EXPECT_FALSE(Bar->OptionWindow()->Visible()) << "closed with the pointer elsewhere";
    EXPECT_FALSE(P->OptionsEntry().Hot);
}

// Closes a menu that waits for input: one that the forwarded click did not close would wait forever.
Integer MenuIdles = 0;
LRESULT CloseIdleMenu(int Code, WPARAM WParam, LPARAM LParam) {
    const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
    if (Code == HC_ACTION && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU) ++MenuIdles, EndMenu();
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// While the modal option menu is open, the pointer on the add-or-remove entry clicks there: the
// menu closes, the drop-down stays, and the next move opens the list.
TEST_F(OptionEntriesTest, PointerOnTheAddRemoveEntryClosesTheOptionMenu) {
    TControlSelectorPanel* P = Bar->OptionPanel();
    Menu->OnPopup = [&](TObject*) {
        InjectMouseMove(EntryPoint(P->AddAndRemoveEntry()));
        FClock.Advance(10);
    };
    MenuIdles = 0;
    const HHOOK Hook = SetWindowsHookEx(WH_CALLWNDPROC, CloseIdleMenu, nullptr, GetCurrentThreadId());
    TestMouseMove(EntryPoint(P->OptionsEntry()));
    UnhookWindowsHookEx(Hook);
    EXPECT_EQ(MenuIdles, 0) << "the menu closed on the forwarded click before it waited for input";
    ASSERT_TRUE(Bar->OptionWindow()->Visible());
    EXPECT_FALSE(P->AddAndRemovePopup() && P->AddAndRemovePopup()->Visible());
    TestMouseMove(EntryPoint(P->AddAndRemoveEntry(), 1));
    ASSERT_TRUE(P->AddAndRemovePopup() && P->AddAndRemovePopup()->Visible());
    EXPECT_TRUE(P->AddAndRemoveEntry().Down);
}

TEST_F(OptionEntriesTest, EntriesTakeTheColoursOfTheToolbarsButtons) {
    VazToolBar::TButtonAppearance* Look = Bar->CurrentToolBarStyler()->ButtonAppearance();
    Look->SetColorDown(clAqua);
    Look->SetColorDownTo(clNone);
    Bar->HideOptionWindow();
    PressHandle();
    TControlSelectorPanel* P = Bar->OptionPanel();
    EXPECT_EQ(P->ItemColorDown(), clAqua);
    TestMouseMove(EntryPoint(P->AddAndRemoveEntry()));
    ASSERT_TRUE(P->AddAndRemoveEntry().Down);
    const TRect& R = P->AddAndRemoveEntry().FBRect;
    EXPECT_EQ(Pixel(P, R.Left + 2, R.Top + 2), COLORREF(ColorToRGB(clAqua)));
    EXPECT_EQ(Pixel(P, R.Left, R.Top), COLORREF(0)) << "in a black frame";
}

TEST_F(OptionEntriesTest, LongCaptionWidensBothEntries) {
    Bar->HideOptionWindow();
    Bar->SetTextAutoOptionMenu("Add or remove the buttons of this rather long toolbar");
    PressHandle();
    TControlSelectorPanel* P = Bar->OptionPanel();
    EXPECT_EQ(P->AddAndRemoveEntry().FBRect.Width(), P->Canvas()->TextWidth(P->TextAutoOptionMenu()) + 15);
    EXPECT_EQ(P->OptionsEntry().FBRect.Width(), P->AddAndRemoveEntry().FBRect.Width());
    EXPECT_EQ(P->Width(), P->OptionsEntry().FBRect.Width() + 6);
}

TEST_F(OptionEntriesTest, OnlyTheBottomRightCornerIsHitAsABorder) {
    const HWND W = Bar->OptionWindow()->Handle();
    const Integer Right = Bar->OptionWindow()->Width(), Bottom = Bar->OptionWindow()->Height();
    const struct {
        Integer X, Y;
        LRESULT Hit;
    } Cases[] = {{Right - 5, Bottom - 5, HTBOTTOMRIGHT}, {Right - 10, Bottom - 5, HTNOWHERE}, {5, 5, HTNOWHERE}};
    for (const auto& C : Cases) {
        const TPoint S = Bar->OptionWindow()->ClientToScreen({C.X, C.Y});
        EXPECT_EQ(SendMessage(W, WM_NCHITTEST, 0, MAKELPARAM(S.X, S.Y)), C.Hit) << C.X << "," << C.Y;
    }
}

}  // namespace

namespace {

// A customizer whose dialog only counts its openings and whether the drop-down was gone.
class TCountingCustomizer : public TVazToolBarCustomizer {
public:
    using TVazToolBarCustomizer::TVazToolBarCustomizer;
    void ShowDialog() override {
        ++Shown;
        DropDownGone = !VazToolBar()->OptionWindow()->Visible();
    }
    Integer Shown = 0;
    bool DropDownGone = false;
};

// With a customizer and no option menu, the options entry opens the "Customize" entry.
class CustomizeEntryTest : public OptionWindowTest {
protected:
    void SetUp() override {
        OptionWindowTest::SetUp();
        Bar->SetCaption("Standard");
        Cust = new TCountingCustomizer(Form);
        Cust->SetVazToolBar(Bar);
        Squeeze();
        PressHandle();
        ASSERT_TRUE(Bar->OptionWindow()->Visible());
        const TRect& E = Bar->OptionPanel()->OptionsEntry().FBRect;
        TestMouseMove(At(Bar->OptionPanel(), E.Left + 5, E.Top + 5));
        Window = Bar->OptionPanel()->CustomizeOptionWindow();
        ASSERT_TRUE(Window && Window->Visible());
    }

    TCustomizeOption* Entry() const { return Bar->OptionPanel()->CustomizeOptionPanel(); }

    TCountingCustomizer* Cust = nullptr;
    TOptionSelectorWindow* Window = nullptr;
};

TEST_F(CustomizeEntryTest, OpensBesideTheOptionsEntryAndItsClickOpensTheCustomizer) {
    EXPECT_EQ(Entry()->CustomizeText(), "Customize Standard");
    EXPECT_EQ(Window->Height(), 25);
    const TRect& E = Bar->OptionPanel()->OptionsEntry().FBRect;
    EXPECT_EQ(TPoint(Window->Left(), Window->Top()), Bar->OptionPanel()->ClientToScreen({E.Right + 3, E.Top}));
    TestClick(At(Entry(), 10, 10));
    EXPECT_EQ(Cust->Shown, 1);
    EXPECT_TRUE(Cust->DropDownGone) << "the drop-down hides before the customizer opens";
    EXPECT_FALSE(Window->Visible());
    EXPECT_EQ(Button("D")->Parent(), Bar);
}

TEST_F(CustomizeEntryTest, OpensLeftOfTheOptionsEntryAtTheMonitorsEdge) {
    TControlSelectorPanel* P = Bar->OptionPanel();
    const TRect& E = P->OptionsEntry().FBRect;
    const Integer Edge = P->ClientToScreen({E.Right, E.Top}).X + 10;
    SetScreenBounds({0, 0, Edge, 1080}, {0, 0, Edge, 1040});
    TestMouseMove(At(P, E.Left + 5, E.Top - 6));
    TestMouseMove(At(P, E.Left + 5, E.Top + 5));
    const TPoint Expected = P->ClientToScreen({E.Left - Window->Width(), E.Top});
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    ASSERT_TRUE(Window->Visible());
    EXPECT_EQ(TPoint(Window->Left(), Window->Top()), Expected);
}

// The add-or-remove entry takes over from the "Customize" entry, the drop-down staying open.
TEST_F(CustomizeEntryTest, AddRemoveEntryClosesItAndOpensTheList) {
    Bar->HideOptionWindow();
    Bar->SetAutoOptionMenu(true);
    PressHandle();
    TControlSelectorPanel* P = Bar->OptionPanel();
    const TRect& Options = P->OptionsEntry().FBRect;
    TestMouseMove(At(P, Options.Left + 5, Options.Top + 5));
    ASSERT_TRUE(Window->Visible());
    const TRect& AddRemove = P->AddAndRemoveEntry().FBRect;
    TestMouseMove(At(P, AddRemove.Left + 5, AddRemove.Top + 5));
    EXPECT_FALSE(Window->Visible());
    EXPECT_TRUE(Bar->OptionWindow()->Visible());
    EXPECT_TRUE(P->AddAndRemovePopup() && P->AddAndRemovePopup()->Visible());
}

TEST_F(CustomizeEntryTest, PointerGoingUpTowardTheControlsClosesItAlone) {
    const TRect& E = Bar->OptionPanel()->OptionsEntry().FBRect;
    TestMouseMove(At(Bar->OptionPanel(), E.Left + 5, E.Top - 3));
    EXPECT_TRUE(Window->Visible()) << "still by the separator line";
    TestMouseMove(At(Bar->OptionPanel(), E.Left + 5, E.Top - 6));
    EXPECT_FALSE(Window->Visible());
    EXPECT_TRUE(Bar->OptionWindow()->Visible());
    EXPECT_EQ(Cust->Shown, 0);
}

}  // namespace
