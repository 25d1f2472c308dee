// A toolbar as the form's menu bar: its buttons, the menus they drop in the real menu loop with
// the items lent and given back, moving along the bar with the arrow keys and the pointer, and
// keyboard menu mode from Alt, F10 and Alt with a letter.
#include <gtest/gtest.h>

#include "platform/forms/ActnList.h"
#include "tests/toolbars/MenuBarFixture.h"

namespace {

using enum TControlStyleItem;

TEST_F(MenuBarTest, OneButtonPerTopLevelItemAndANewMenuReplacesOnlyThose) {
    ASSERT_EQ(Bar->ToolBarControlCount(), 3);
    for (Integer I = 0; I < 3; ++I) {
        EXPECT_EQ(Button(I)->MenuItem(), Menu->Items()->Items(I));
        EXPECT_EQ(Button(I)->Caption(), Menu->Items()->Items(I)->Caption());
    }
    EXPECT_TRUE(Bar->ControlStyle().Contains(csMenuEvents));
    EXPECT_FALSE(Bar->ControlStyle().Contains(csAcceptsControls));

    auto* Own = new TVazToolBarButton(Form);
    Own->SetParent(Bar);
    auto* Other = new TMainMenu(Form);
    AddItem(Other->Items(), "&Tools", {"&Options"});
    Bar->SetMenu(Other);
    ASSERT_EQ(Bar->ToolBarControlCount(), 2);
    EXPECT_EQ(Bar->GetToolBarControls(0), Own);
    EXPECT_EQ(Button(1)->Caption(), "&Tools");

    File->SetCaption("&Document");
    Bar->SetMenu(Menu);
    Edit->SetEnabled(false);
    Bar->UpdateMenu();
    EXPECT_EQ(Button(1)->Caption(), "&Document");
    EXPECT_FALSE(Button(2)->Enabled());
}

TEST_F(MenuBarTest, DropDownLendsTheSubItemsAndGetsTheSameItemsBack) {
    TMenuItem* New = File->Items(0);
    TMenuItem* OpenItem = File->Items(1);
    bool Lent = false;
    Script({[&] {
        Lent = Open() == "New" && File->Count() == 0 && Bar->ActiveMenu()->Items()->Items(1) == OpenItem;
        Keys({VK_DOWN, VK_RETURN});
    }});
    TestClick(Middle(0));
    EXPECT_TRUE(Lent);
    EXPECT_EQ(FLog, (std::vector<std::string>{"Open"}));
    ASSERT_EQ(File->Count(), 2);
    EXPECT_EQ(File->Items(0), New);
    EXPECT_EQ(File->Items(1), OpenItem);
    EXPECT_EQ(Bar->ActiveMenu(), nullptr);
    EXPECT_FALSE(Bar->MenuDropped());
}

TEST_F(MenuBarTest, AnItemWithoutSubItemsRunsItsClickAndShowsNoMenu) {
    TMenuItem* View = AddItem(Menu->Items(), "&View", {});
    View->OnClick = Logger("View");
    Bar->UpdateMenu();
    ASSERT_EQ(Bar->ToolBarControlCount(), 4);
    Script({[&] { Log("menu shown"); }});
    TestClick(Middle(3));
    EXPECT_EQ(FLog, (std::vector<std::string>{"View"}));
    EXPECT_FALSE(Bar->MenuDropped());
}

// Right on an item without sub-items takes the next button's menu, Left on a first-level item the
// previous one's; both wrap, and a menu reading right to left swaps them.
TEST_F(MenuBarTest, ArrowKeysMoveTheOpenMenuAlongTheBarAndWrap) {
    struct TCase {
        TBiDiMode BiDi;
        int Next, Previous;
    };
    for (const TCase& C : {TCase{TBiDiMode::bdLeftToRight, VK_RIGHT, VK_LEFT}, TCase{TBiDiMode::bdRightToLeft, VK_LEFT, VK_RIGHT}}) {
        Menu->SetBiDiMode(C.BiDi);
        std::vector<std::string> Seen;
        const auto See = [&](int Key) { return [&, Key] { Seen.push_back(Open()), Keys({Key}); }; };
        Script({See(C.Next), See(C.Next), See(C.Next), See(C.Previous), [&] { Seen.push_back(Open()); }});
        TestClick(Middle(0));
        EXPECT_TRUE(ScriptDone());
        EXPECT_EQ(Seen, (std::vector<std::string>{"New", "Cut", "About", "New", "About"})) << int(C.BiDi);
        EXPECT_EQ(File->Count(), 2);
        EXPECT_EQ(Help->Count(), 1);
    }
}

TEST_F(MenuBarTest, PointerOnAnotherMenuButtonTakesTheOpenMenuOver) {
    std::vector<std::string> Seen;
    Script({[&] {
                Seen.push_back(Open());
                InjectMouseMove(Middle(0));  // its own button: nothing changes
            },
            [&] {
                Seen.push_back(Open());
                InjectMouseMove(Middle(2));
            },
            [&] { Seen.push_back(Open()); }});
    TestClick(Middle(0));
    EXPECT_EQ(Seen, (std::vector<std::string>{"New", "New", "About"}));
    EXPECT_EQ(File->Count(), 2);
}

TEST_F(MenuBarTest, ClickOnTheOpenMenusOwnButtonClosesItForGood) {
    File->OnClick = Logger("File dropped");
    Script({[&] {
        InjectMouseButton(VK_LBUTTON, true, Middle(0));
        InjectMouseButton(VK_LBUTTON, false, Middle(0));
    }});
    TestClick(Middle(0));
    ProcessPendingMessages();
    EXPECT_EQ(FLog, (std::vector<std::string>{"File dropped"}));
    EXPECT_FALSE(Bar->MenuDropped());
    EXPECT_EQ(File->Count(), 2);
}

// How keyboard menu mode starts, and what it shows: the hot button, or the menu dropped.
TEST_F(MenuBarTest, AltAloneF10AndAltWithALetterStartKeyboardMenuMode) {
    struct TCase {
        std::initializer_list<int> Keys;
        std::string Seen;
    };
    for (const TCase& C : {TCase{{VK_MENU}, "hot &File"}, TCase{{VK_F10}, "hot &File"}, TCase{{VK_MENU, 'E'}, "open Cut"}}) {
        std::string Seen;
        Script({[&] {
            Seen = Bar->MenuDropped() ? "open " + Open() : Bar->HotButton() ? "hot " + Bar->HotButton()->Caption() : "none";
            EXPECT_TRUE(Bar->InMenuLoop());
            EXPECT_EQ(GetCapture(), Bar->Handle());
        }});
        TestKeys(C.Keys);
        EXPECT_EQ(Seen, C.Seen);
        EXPECT_FALSE(Bar->InMenuLoop());
        EXPECT_EQ(Bar->HotButton(), nullptr);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(MenuBarTest, KeyboardMenuModeMovesTheHotButtonWithWrapAndDropsWithDown) {
    std::vector<std::string> Hot;
    const auto See = [&](int Key) { return [&, Key] { Hot.push_back(Bar->HotButton()->Caption()), Keys({Key}); }; };
    const auto Opened = [&](int Key) { return [&, Key] { Hot.push_back("open " + Open()), Keys({Key}); }; };
    Script({See(VK_LEFT), See(VK_RIGHT), See(VK_RIGHT), See(VK_DOWN), Opened(VK_RIGHT), Opened(VK_ESCAPE),
            [&] { Hot.push_back(Bar->HotButton()->Caption()); }});
    TestKeys({VK_F10});
    EXPECT_EQ(Hot, (std::vector<std::string>{"&File", "&Help", "&File", "&Edit", "open Cut", "open About", "&Help"}));
    EXPECT_FALSE(Bar->InMenuLoop());
}

// Esc in the open menu closes it and leaves the bar in keyboard menu mode with its button hot.
TEST_F(MenuBarTest, EscClosesTheMenuAndASecondEscLeavesMenuMode) {
    std::vector<std::string> Seen;
    Script({[&] { Keys({VK_DOWN}); },
            [&] {
                Seen.push_back("open " + Open());
                Keys({VK_ESCAPE});
            },
            [&] {
                Seen.push_back(Bar->MenuDropped() ? "dropped" : "hot " + Bar->HotButton()->Caption());
                EXPECT_TRUE(Bar->InMenuLoop());
                Keys({VK_ESCAPE});
            }});
    TestKeys({VK_MENU});
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(Seen, (std::vector<std::string>{"open New", "hot &File"}));
    EXPECT_FALSE(Bar->InMenuLoop());
    EXPECT_EQ(GetCapture(), nullptr);
}

// The keyboard reaching a button without sub-items closes the menu and makes it hot.
TEST_F(MenuBarTest, RightOntoAButtonWithoutSubItemsMakesItHot) {
    AddItem(Menu->Items(), "&View", {});
    Bar->UpdateMenu();
    std::string Seen;
    Script({[&] { Keys({VK_RIGHT}); },
            [&] {
                Seen = Bar->HotButton() ? Bar->HotButton()->Caption() : "none";
                EXPECT_TRUE(Bar->InMenuLoop());
            }});
    TestClick(Middle(2));
    AdvanceClock(USER_TIMER_MINIMUM);
    EXPECT_EQ(Seen, "&View");
    EXPECT_TRUE(FLog.empty());
}

TEST_F(MenuBarTest, ToolBarFreedInAMenuItemsClickLeavesMenuModeAndItsHooks) {
    TMenuItem* Quit = AddItem(Menu->Items(), "&Quit", {});
    Quit->OnClick = [&](TObject*) {
        delete Bar;
        Bar = nullptr;
    };
    Bar->UpdateMenu();
    TestKeys({VK_MENU, 'Q'});
    EXPECT_EQ(Bar, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    TestKeys({VK_MENU});  // no toolbar takes it any more
    EXPECT_EQ(File->Count(), 2);
}

TEST_F(MenuBarTest, ToolBarFreedWithItsMenuDroppedGivesTheItemsBack) {
    Script({[&] {
        delete Bar;
        Bar = nullptr;
    }});
    TestKeys({VK_MENU, 'F'});
    EXPECT_EQ(Bar, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(File->Count(), 2);
    EXPECT_EQ(StripHotkey(File->Items(0)->Caption()), "New");
}

// Near the monitor's bottom the menu opens above its button; near its right edge it moves left.
TEST_F(MenuBarTest, TheMenuStaysOnTheMonitor) {
    const std::vector<TMonitorArea> Old = GetMonitors();
    SetMonitors({{Bounds(0, 0, 500, 400), Bounds(0, 0, 500, 400)}});
    Form->SetBounds(300, 320, Form->Width(), Form->Height());
    ProcessPendingMessages();
    RECT Menu{};
    Script({[&] { GetWindowRect(FindWindow("#32768", nullptr), &Menu); }});
    TestClick(Middle(0));
    SetMonitors(Old);
    const TPoint ButtonTop = Button(0)->ClientToScreen({0, 0});
    EXPECT_LE(Menu.Bottom, ButtonTop.Y);
    EXPECT_LE(Menu.Right, 500 - 30);
}

TEST_F(MenuBarTest, ShortCutsOfTheMenuAndOfTheButtonsActions) {
    New()->SetShortCut(ShortCut('N', {TShiftStateItem::ssCtrl}));
    auto* Print = new TAction(Form);
    Print->SetShortCut(ShortCut('P', {TShiftStateItem::ssCtrl}));
    Print->OnExecute = Logger("Print");
    auto* Own = new TVazToolBarButton(Form);
    Own->SetParent(Bar);
    Own->SetAction(Print);
    BYTE Keys[256] = {};
    Keys[VK_CONTROL] = 0x80;
    SetKeyboardState(Keys);
    for (WPARAM Key : {WPARAM('N'), WPARAM('P'), WPARAM('Q')}) {
        TMessage M{WM_KEYDOWN, Key, 0, 0};
        Log(Bar->IsShortCut(M, true) ? "taken" : "passed");
    }
    TMessage M{WM_KEYDOWN, 'P', 0, 0};
    Log(Bar->IsShortCut(M, false) ? "taken" : "passed");
    EXPECT_EQ(FLog, (std::vector<std::string>{"New", "taken", "Print", "taken", "passed", "passed"}));
}

// Without a menu, Alt with a button's accelerator clicks the button.
TEST_F(MenuBarTest, AltWithAnAcceleratorClicksAButtonOfAToolBarWithoutAMenu) {
    auto* Plain = new TVazToolBar(Form);
    Plain->SetParent(Panel);
    auto* Print = new TVazToolBarButton(Form);
    Print->SetCaption("&Print");
    Print->SetParent(Plain);
    Print->OnClick = Logger("Print");
    Bar->SetMenu(nullptr);
    TestKeys({VK_MENU, 'P'});
    EXPECT_EQ(FLog, (std::vector<std::string>{"Print"}));
}

}  // namespace

namespace {

class TDesignBar : public TVazToolBar {
public:
    using TVazToolBar::TVazToolBar;
    using TVazToolBar::SetDesigning;
};

// At design time the bar follows the menu's changes; the notes a change of images brings for
// every item are let pass.
TEST_F(MenuBarTest, AtDesignTimeTheButtonsFollowTheMenu) {
    auto* Design = new TDesignBar(Form);
    Design->SetDesigning(true);
    Design->SetParent(Panel);
    Design->SetMenu(Menu);
    ASSERT_EQ(Design->ToolBarControlCount(), 3);
    Edit->SetCaption("&Change");
    EXPECT_EQ(Design->GetToolBarControls(1)->Caption(), "&Change");
    AddItem(Menu->Items(), "&Window", {});
    EXPECT_EQ(Design->ToolBarControlCount(), 4);
    Bar->UpdateMenu();
    EXPECT_EQ(Bar->ToolBarControlCount(), 4) << "at run time only UpdateMenu";
}

}  // namespace
