// Key tips and the keyboard of the ribbon pager, driven by keys through the window manager on the
// manual clock: Alt and F10, typed tips, Esc and the arrows, accelerators and Ctrl+F1.
#include "markup/VazOfficeHint.h"
#include "platform/core/Streaming.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/user/DisplayBackend.h"
#include "tests/ribbon/PagerFixture.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

// The application button as the pager sees it: found by class name, with a published key tip.
class TVazShapeButton : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    String Tip;
    std::vector<std::string> Heard;

    const TPropTable* PublishedProperties() const override {
        using C = TVazShapeButton;
        static const TPropTable Table(TCustomControl::PublishedProperties(),
                                      {StringProp("ShortCutHint", &C::Tip, [](C& S, const String& V) { S.Tip = V; })});
        return &Table;
    }
    void Dispatch(TMessage& Message) override {
        // The key-tip form of CM_HINTSHOW carries no hint record.
        if (Message.Msg == CM_HINTSHOW && Message.WParam == 1) return Heard.push_back("tip " + std::to_string(Message.LParam));
        if (Message.Msg == ToolBarMessages().TBShowShortCutHint) Heard.push_back("tips ended");
        TCustomControl::Dispatch(Message);
    }

protected:
    void Click() override { Heard.push_back("click"); }
};

// A quick access toolbar with one button whose key tip is "12".
class TTipBar : public TVazQuickAccessToolBar {
public:
    using TVazQuickAccessToolBar::TVazQuickAccessToolBar;
    std::vector<std::string> Heard;
    void ShowShortCutHints() override { Heard.push_back("show"); }
    void HideShortCutHints() override { Heard.push_back("hide"); }
    bool SelectShortCutHint(const String& Text, Integer& Count) override {
        if (SameText(Text, "12")) {
            Heard.push_back("click");
            return true;
        }
        if (StartsText(Text, "12")) ++Count;
        return false;
    }
};

class PagerKeysTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"&Home", "Insert", "&View", "Help"});
        const char* Tips[] = {"HA", "H", "W", "3"};
        for (Integer I = 0; I < 4; ++I) Page(I)->SetShortCutHint(Tips[I]);
        Edit = Place<TEdit>(Form, TRect(10, 180, 200, 200));
        Edit->SetFocus();
        ProcessPendingMessages();
    }

    static void Press(int Key) {
        InjectKey(Key, true);
        ProcessPendingMessages();
    }
    static void Release(int Key) {
        InjectKey(Key, false);
        ProcessPendingMessages();
    }
    static void Type(int Key) {
        Press(Key);
        Release(Key);
    }
    // A second ribbon form: its own pager, with pages of these captions, the first one active.
    static TVazToolBarPager* PagerOn(TForm* Other, std::initializer_list<const char*> Captions) {
        auto* Second = new TVazToolBarPager(Other);
        Second->SetParent(Other);
        Second->BeginLoading();
        Second->EndLoading();
        for (const char* Caption : Captions) Second->AddVazPage(Caption);
        Second->SetActivePageIndex(0);
        return Second;
    }
    void Ticks(int Count) {
        for (int I = 0; I < Count; ++I) AdvanceClock(50);
    }
    // The page tips shown, in page order.
    std::string Tips() const {
        std::string Result;
        for (Integer I = 0; I < Pager->VazPageCount(); ++I)
            if (Page(I)->FShortCutHint && Page(I)->FShortCutHint->Visible()) Result += Page(I)->ShortCutHint() + " ";
        return Result;
    }
    void EnterKeyTipMode() {
        Type(VK_MENU);
        Ticks(1);
        ASSERT_EQ(Tips(), "HA H W 3 ");
    }

    TEdit* Edit = nullptr;
};

TEST_F(PagerKeysTest, AltAndF10DecideOnTheTimerWhetherTipsShow) {
    struct Step {
        int Key;
        bool Down;
        int TicksAfter;
    };
    const struct {
        const char* Name;
        std::vector<Step> Steps;
        std::string TipsAtEnd;
    } Cases[] = {
        {"Alt tapped within one tick", {{VK_MENU, true, 0}, {VK_MENU, false, 1}}, "HA H W 3 "},
        {"Alt held 13 ticks", {{VK_MENU, true, 13}}, ""},
        {"Alt held 14 ticks, still down", {{VK_MENU, true, 14}}, "HA H W 3 "},
        {"F10 held alone never", {{VK_F10, true, 30}}, ""},
        {"F10 released", {{VK_F10, true, 30}, {VK_F10, false, 1}}, "HA H W 3 "},
        {"Alt with a letter", {{VK_MENU, true, 0}, {'Q', true, 0}, {'Q', false, 0}, {VK_MENU, false, 2}}, ""},
        {"AltGr is not Alt", {{VK_RMENU, true, 0}, {VK_RMENU, false, 20}}, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Pager->HideShortCutHint();
        Edit->SetFocus();
        TMessageLog Log;
        for (const Step& S : C.Steps) {
            InjectKey(S.Key, S.Down);
            ProcessPendingMessages();
            Ticks(S.TicksAfter);
        }
        EXPECT_EQ(Tips(), C.TipsAtEnd);
        if (!C.TipsAtEnd.empty()) {
            EXPECT_TRUE(Pager->Focused()) << "the pager takes the focus for its tips";
        }
        for (const TLoggedMessage& M : Log.Entries())
            EXPECT_FALSE(M.Msg == WM_SYSCOMMAND && (M.WParam & 0xFFF0) == SC_KEYMENU && M.LParam == 0)
                << "Alt alone and F10 start no menu loop";
        for (const auto& S : C.Steps)
            if (S.Down && GetKeyState(S.Key) < 0) Release(S.Key);
        Ticks(1);
    }
}

// Shift+F10 asks the focused control for its context menu, from the keyboard; no tips follow.
TEST_F(PagerKeysTest, ShiftF10IsTheFocusedControlsContextMenuNotTheTips) {
    TMessageLog Log;
    for (auto [Key, Down] : {std::pair{VK_SHIFT, true}, {VK_F10, true}, {VK_F10, false}, {VK_SHIFT, false}}) {
        InjectKey(Key, Down);
        ProcessPendingMessages();
    }
    Ticks(2);
    EXPECT_EQ(Tips(), "");
    EXPECT_TRUE(Edit->Focused());
    const TLoggedMessage Asked{Edit->Handle(), WM_CONTEXTMENU, WPARAM(Edit->Handle()), MAKELPARAM(-1, -1)};
    EXPECT_NE(std::find(Log.Entries().begin(), Log.Entries().end(), Asked), Log.Entries().end()) << "WM_CONTEXTMENU at the edit";
}

// Keys typed faster than the timer ticks, or taken all at once by a busy program: Alt let go alone
// brings the tips before the letter after it is taken, and the letter goes to them, on the first
// ribbon form and on a second one (a settings window's, say) alike.
TEST_F(PagerKeysTest, ATipTypedBeforeTheTimerTicksIsTaken) {
    TForm* Second = MakeForm(100, 100, 640, 240);
    TVazToolBarPager* SecondPager = PagerOn(Second, {"One", "Two", "Three"});
    SecondPager->VazPages(2)->SetShortCutHint("W");
    auto* SecondEdit = Place<TEdit>(Second, TRect(10, 180, 200, 200));
    for (auto [Ribbon, Focus] : {std::pair{Pager, Edit}, {SecondPager, SecondEdit}})
        for (int Alt : {VK_MENU, VK_F10}) {
            SCOPED_TRACE(testing::Message() << (Ribbon == Pager ? "first form" : "second form") << ", key " << Alt);
            if (Ribbon == SecondPager) Second->Show();
            Ribbon->SetActivePageIndex(0);
            Focus->SetFocus();
            ProcessPendingMessages();
            for (auto [Key, Down] : {std::pair{Alt, true}, {Alt, false}, {int('W'), true}, {int('W'), false}})
                InjectKey(Key, Down);
            ProcessPendingMessages();
            EXPECT_EQ(Ribbon->ActivePageIndex(), 2);
            EXPECT_TRUE(Ribbon->ActivePage()->FToolBarShortCutShowing);
            Ribbon->HideShortCutHint();
        }
}

TEST_F(PagerKeysTest, AltHeldKeepsTheTipsAgainstRepeatsAndAPressAfterReleaseHidesThem) {
    Press(VK_MENU);
    Ticks(14);
    ASSERT_EQ(Tips(), "HA H W 3 ");
    Press(VK_MENU);  // auto-repeat while held
    EXPECT_EQ(Tips(), "HA H W 3 ");
    Release(VK_MENU);
    Ticks(2);
    EXPECT_EQ(Tips(), "HA H W 3 ");
    Type(VK_MENU);
    EXPECT_EQ(Tips(), "") << "Alt pressed again leaves key-tip mode";
}

// Alt+Down opens a drop-down list, whether the list or its edit has the focus: the arrow ends
// "Alt alone" also when the focused control takes it for itself, so no tips follow and the focus
// stays.
TEST_F(PagerKeysTest, AltWithAKeyTheFocusedControlTakesShowsNoTips) {
    for (const TComboBoxStyle Style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList}) {
        SCOPED_TRACE(int(Style));
        auto* List = Place<TComboBox>(Form, TRect(220, 180, 360, 200));
        List->SetStyle(Style);
        List->Items()->Add("One");
        List->SetFocus();
        ProcessPendingMessages();
        Press(VK_MENU);
        Ticks(2);
        Type(VK_DOWN);
        Release(VK_MENU);
        Ticks(2);
        EXPECT_TRUE(List->DroppedDown());
        EXPECT_EQ(Tips(), "");
        EXPECT_TRUE(GetFocus() == List->Handle() || IsChild(List->Handle(), GetFocus()));
        delete List;
        ProcessPendingMessages();
    }
}

TEST_F(PagerKeysTest, AltDoesNothingWithoutTabStopWhenIgnoredOrWithoutAPage) {
    const std::function<void(bool)> Switches[] = {
        [this](bool On) { Pager->SetTabStop(!On); },
        [this](bool On) { Pager->Perform(ToolBarMessages().TBPSetIgnoreALT, On, 0); },
    };
    for (const auto& Switch : Switches) {
        Switch(true);
        Type(VK_MENU);
        Ticks(2);
        EXPECT_EQ(Tips(), "");
        Switch(false);
    }
    Type(VK_MENU);
    Ticks(1);
    EXPECT_EQ(Tips(), "HA H W 3 ");

    TForm* Other = MakeForm(300, 300, 400, 200);
    auto* Empty = new TVazToolBarPager(Other);
    Empty->SetParent(Other);
    Other->Show();
    EXPECT_EQ(Empty->Perform(CM_DIALOGKEY, VK_MENU, 0), 0) << "a pager without a page lets Alt pass";
}

TEST_F(PagerKeysTest, NoTipsWhileTheFormIsNotActive) {
    TForm* Other = MakeForm(400, 400);
    Other->Show();
    ProcessPendingMessages();
    Pager->Perform(CM_DIALOGKEY, VK_MENU, 0);
    Ticks(2);
    EXPECT_EQ(Tips(), "");
}

TEST_F(PagerKeysTest, AltAndAnAcceleratorSelectsTheVisiblePage) {
    Press(VK_MENU);
    Type('V');
    Release(VK_MENU);
    Ticks(2);
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    EXPECT_EQ(Tips(), "") << "a character typed with Alt cancels the tips";
    Page(0)->SetTabVisible(false);
    Pager->SetActivePageIndex(1);
    TestKeys({VK_MENU, 'H'});
    EXPECT_EQ(Pager->ActivePageIndex(), 1) << "a hidden tab's accelerator does nothing";
}

TEST_F(PagerKeysTest, TypedTipsNarrowSelectAndBeep) {
    const struct {
        std::vector<int> Keys;
        Integer Active;
        UINT Beeps;
    } Cases[] = {
        {{'H'}, 1, 0},               // "H" matches whole while "HA" still could
        {{'W'}, 2, 0},
        {{VK_NUMPAD0 + 3}, 3, 0},
        {{VK_OEM_PLUS, 'W'}, 2, 0},  // not a key-tip key: ignored without a beep
        {{'Q'}, 0, 1},               // no tip starts with it: every tip hides, a beep
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys.back());
        Pager->SetActivePageIndex(0);
        Edit->SetFocus();
        EnterKeyTipMode();
        const UINT Beeps = MessageBeepCount();
        for (int Key : C.Keys) Type(Key);
        EXPECT_EQ(Pager->ActivePageIndex(), C.Active);
        EXPECT_EQ(Tips(), "");
        EXPECT_EQ(MessageBeepCount() - Beeps, C.Beeps);
        EXPECT_EQ(Pager->ActivePage()->FToolBarShortCutShowing, C.Beeps == 0) << "on to the chosen page's toolbars";
        EXPECT_EQ(Pager->FChangeByKeyPress, C.Beeps == 0) << "a pop-up closing now replays no click";
        Pager->ClickGlowButtonUnderCursor();
        EXPECT_FALSE(Pager->FChangeByKeyPress);
    }
}

TEST_F(PagerKeysTest, APrefixKeepsItsTipAndNarrowsOnTheNextKey) {
    Page(1)->SetShortCutHint("HC");
    Page(2)->SetShortCutHint("HB");
    Pager->SetActivePageIndex(3);
    Edit->SetFocus();
    Type(VK_MENU);
    Ticks(1);
    const UINT Beeps = MessageBeepCount();
    Type('H');
    EXPECT_EQ(Tips(), "HA HC HB ") << "the prefixes keep their tips";
    Type('B');
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    EXPECT_EQ(MessageBeepCount(), Beeps);
}

TEST_F(PagerKeysTest, ThePrefixKeepsItsTipsAndATipOfTheQuickAccessToolBarMatchesLast) {
    auto* Bar = new TTipBar(Form);
    Bar->SetParent(Pager);
    EnterKeyTipMode();
    EXPECT_EQ(Bar->Heard, std::vector<std::string>{"show"});
    const UINT Beeps = MessageBeepCount();
    Type('1');
    EXPECT_EQ(MessageBeepCount() - Beeps, 1u) << "a partial QAT tip is no match";
    EXPECT_EQ(Tips(), "") << "the page tips hid, the QAT's stays";
    Type('2');
    EXPECT_EQ(Bar->Heard, (std::vector<std::string>{"show", "click", "hide"}));
    EXPECT_EQ(MessageBeepCount() - Beeps, 1u);
}

TEST_F(PagerKeysTest, TheApplicationButtonHearsOfKeyTipsAndIsClickedByItsTip) {
    auto* Button = new TVazShapeButton(Form);
    Button->SetParent(Pager);
    Button->Tip = "F";
    EnterKeyTipMode();
    EXPECT_EQ(Button->Heard, std::vector<std::string>{"tip 1"});
    Type('F');
    EXPECT_EQ(Button->Heard, (std::vector<std::string>{"tip 1", "click", "tip 0"}));
    EXPECT_EQ(Tips(), "");
    Button->Heard.clear();
    EnterKeyTipMode();
    Pager->HideShortCutHint();
    EXPECT_EQ(Button->Heard, (std::vector<std::string>{"tip 1", "tip 0", "tips ended"}));
}

// Any key tip on screen, of whatever control of any form.
bool KeyTipShown(TComponent* Owner) {
    for (Integer I = 0; I < Owner->ComponentCount(); ++I) {
        auto* Tip = dynamic_cast<TShortCutHintWindow*>(Owner->Components(I));
        if ((Tip && Tip->Visible()) || KeyTipShown(Owner->Components(I))) return true;
    }
    return false;
}

bool KeyTipShown() {
    for (Integer I = 0; I < Screen->FormCount(); ++I)
        if (KeyTipShown(Screen->Forms(I))) return true;
    return false;
}

// A command chosen by its key tip, on the quick access toolbar or in a group of a page (also inside
// a container of the group, in a compact group's window and on the floating page of a minimised
// ribbon), runs with every key tip gone and the keyboard back with the control that had it before
// Alt, as after a click of the mouse: a dialog it opens finds no tips over the window.
TEST_F(PagerKeysTest, ACommandChosenByItsKeyTipRunsWithNoKeyTipOnScreen) {
    auto* Bar = new TVazQuickAccessToolBar(Form);
    Bar->SetParent(Pager);
    Bar->SetHeight(26);
    TVazToolBar* Group = Page(2)->CreateVazToolBar();
    auto* Box = new TVazToolBarContainer(Form);
    Box->SetBounds(0, 0, 60, 40);
    TVazToolBar* Compact = Page(2)->CreateVazToolBar();
    Compact->SetCompactShortCutHint("C");
    std::vector<std::string> Heard;
    const auto Command = [&](TWinControl* Parent, const char* Tip) {
        auto* Button = new TVazGlowButton(Form);
        Button->SetBounds(10000, 0, 40, 20);
        Button->SetShortCutHint(Tip);
        Button->SetParent(Parent);
        Button->OnClick = [&Heard, Tip, this](TObject*) {
            Heard.push_back(std::string(Tip) + (KeyTipShown() ? " with tips" : "") + (Edit->Focused() ? ", edit" : ""));
        };
    };
    Command(Bar, "1");
    Command(Group, "B");
    Box->SetParent(Group);
    Box->SetVazToolBar(Group);
    Command(Box, "N");
    Command(Compact, "D");
    Group->PositionControls(true);
    Compact->PositionControls(true);
    Compact->SetCompact(true);
    ProcessPendingMessages();

    const struct {
        std::vector<int> Keys;
        bool Minimised;
        const char* Heard;
    } Cases[] = {
        {{'1'}, false, "1, edit"},
        {{'W', 'B'}, false, "B, edit"},
        {{'W', 'N'}, false, "N, edit"},
        {{'W', 'C', 'D'}, false, "D, edit"},
        {{'W', 'B'}, true, "B, edit"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Heard);
        if (C.Minimised) Pager->Collaps();
        Pager->SetActivePageIndex(0);
        Edit->SetFocus();
        EnterKeyTipMode();
        Heard.clear();
        for (int Key : C.Keys) Type(Key);
        EXPECT_EQ(Heard, std::vector<std::string>{C.Heard});
        ProcessPendingMessages();
        EXPECT_FALSE(KeyTipShown()) << "none come back";
        EXPECT_FALSE(Pager->IsFloatingRibbonShowing());
        EXPECT_TRUE(Edit->Focused());
        if (C.Minimised) Pager->Expand();
    }
}

// The form itself had the keyboard before Alt (its focused control was hidden, as a build hides
// the page it stood on): Esc and the application button's tip end key-tip mode and leave the
// keyboard with the form, with no control to give it back to.
TEST_F(PagerKeysTest, TipsTakenFromTheFormItselfEndWithoutAControlToFocus) {
    auto* Button = new TVazShapeButton(Form);
    Button->SetParent(Pager);
    Button->Tip = "F";
    std::vector<String> Failures;
    Application->OnException = [&](TObject*, const Exception& E) { Failures.push_back(E.Message()); };
    const TScopeGuard Reported([] { Application->OnException = nullptr; });
    for (int Key : {VK_ESCAPE, int('F')}) {
        SCOPED_TRACE(Key);
        Edit->Show();
        Edit->SetFocus();
        Edit->Hide();
        ProcessPendingMessages();
        ASSERT_EQ(GetFocus(), Form->Handle());
        EnterKeyTipMode();
        Type(Key);
        EXPECT_EQ(Tips(), "");
    }
    EXPECT_EQ(Failures, std::vector<String>{});
}

TEST_F(PagerKeysTest, EscArrowsAndDownLeaveKeyTipMode) {
    EnterKeyTipMode();
    Type(VK_RIGHT);
    EXPECT_EQ(Tips(), "");
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    Type(VK_LEFT);
    EXPECT_EQ(Pager->ActivePageIndex(), 0);
    EnterKeyTipMode();
    Type(VK_ESCAPE);
    EXPECT_EQ(Tips(), "");
    EXPECT_TRUE(Edit->Focused()) << "the control before the pager takes the focus";
}

// Esc on the focused tab row, with no tips up, goes to the control before the pager only when the
// keyboard stops there: a control Tab passes over (a status bar) would take the keys and show no
// focus.
TEST_F(PagerKeysTest, EscOnTheTabRowGoesToNoControlTabPassesOver) {
    for (const bool Stop : {true, false}) {
        Edit->SetTabStop(Stop);
        Pager->SetFocus();
        Type(VK_ESCAPE);
        EXPECT_EQ(Edit->Focused(), Stop) << "tab stop: " << Stop;
        EXPECT_EQ(Pager->Focused(), !Stop) << "tab stop: " << Stop;
    }
}

TEST_F(PagerKeysTest, FocusLeavingThePagerEndsKeyTipModeAndRestoreFocusGivesItBack) {
    EnterKeyTipMode();
    Edit->SetFocus();
    EXPECT_EQ(Tips(), "");
    EnterKeyTipMode();
    ASSERT_TRUE(Pager->Focused());
    Pager->RestoreFocus();
    EXPECT_TRUE(Edit->Focused()) << "the window that had the focus when Alt went down";
}

TEST_F(PagerKeysTest, F1AsksForHelpOnTheControlOfTheOfficeHint) {
    std::vector<TControl*> Asked;
    Pager->OnHintHelpF1 = [&Asked](TObject*, TControl* Control) { Asked.push_back(Control); };
    auto* Hint = new TVazOfficeHint(Form);
    Pager->SetFocus();
    Type(VK_F1);
    EXPECT_TRUE(Asked.empty()) << "no hint showing";
    Hint->SetHintControl(Edit);
    Type(VK_F1);
    EXPECT_EQ(Asked, std::vector<TControl*>{Edit});
}

// ---------------------------------------------------------------------------------------------
// Ctrl+F1

TEST_F(PagerKeysTest, CtrlF1TogglesOnceWhileHeldAndNotWithShiftOrAlt) {
    TestKeys({VK_CONTROL, VK_F1});
    EXPECT_FALSE(Pager->Expanded());
    TestKeys({VK_CONTROL, VK_F1});
    EXPECT_TRUE(Pager->Expanded());

    Press(VK_CONTROL);
    for (int I = 0; I < 5; ++I) Press(VK_F1);  // auto-repeat
    Release(VK_F1);
    Release(VK_CONTROL);
    EXPECT_FALSE(Pager->Expanded()) << "held down it toggles once";
    Pager->Expand();

    TestKeys({VK_CONTROL, VK_SHIFT, VK_F1});
    TestKeys({VK_CONTROL, VK_MENU, VK_F1});
    TestKeys({VK_F1});
    EXPECT_TRUE(Pager->Expanded());

    Pager->SetHidePagesOnCtrlF1(false);
    TestKeys({VK_CONTROL, VK_F1});
    EXPECT_TRUE(Pager->Expanded()) << "switched off";
}

TEST_F(PagerKeysTest, OneHookServesTheProcessAndStaysWithItsPager) {
    TForm* Other = MakeForm(300, 300, 400, 200);
    TVazToolBarPager* Second = PagerOn(Other, {"A"});
    Form->SetFocus();
    TestKeys({VK_CONTROL, VK_F1});
    EXPECT_FALSE(Pager->Expanded()) << "the first pager's hook";
    EXPECT_TRUE(Second->Expanded());
    delete Second;
    TestKeys({VK_CONTROL, VK_F1});
    EXPECT_TRUE(Pager->Expanded()) << "still hooked after the second pager went";
}

}  // namespace
