#include "platform/forms/Menus.h"
#include "tests/toolbars/RibbonFixture.h"
#include "toolbars/VazCompactWindow.h"

namespace {

class KeyTipsTest : public RibbonTest {
protected:
    // A group at X with glow buttons carrying the given tips.
    TVazToolBar* TippedGroup(Integer X, std::initializer_list<const char*> Tips, const String& Name = "") {
        TVazToolBar* T = Group(Page, X, 150, Name);
        for (const char* Tip : Tips) {
            TVazGlowButton* B = Glow(T, 0, 0);
            B->SetCaption(Tip);
            B->SetShortCutHint(Tip);
            B->OnClick = Logger(Tip);
        }
        T->PositionControls(true);
        ProcessPendingMessages();
        return T;
    }

    static TVazGlowButton* Button(TVazCustomToolBar* T, Integer Index) {
        return static_cast<TVazGlowButton*>(T->GetToolBarControls(Index));
    }

    static bool TipShows(TVazCustomGlowButton* B) { return B->ShortCutHintWindow() && B->ShortCutHintWindow()->Visible(); }

    // Types a key to the focused glow button of the page.
    static void Type(Word Key) { TestKeys({Key}); }
};

TEST_F(KeyTipsTest, TypedCharacters) {
    struct TCase {
        Word Key;
        char Char;  // 0: not a typed character
    };
    const TCase Cases[] = {{'0', '0'}, {'9', '9'}, {'A', 'A'}, {'Z', 'Z'}, {96, '0'}, {101, '5'}, {105, '9'},
                           {106, 0},   {112, 0},   {122, 0},   {47, 0},    {91, 0},   {VK_ESCAPE, 0}, {VK_LEFT, 0}};
    for (const TCase& C : Cases) {
        char Char = 0;
        EXPECT_EQ(KeyTipChar(C.Key, Char), C.Char != 0) << C.Key;
        if (C.Char) {
            EXPECT_EQ(Char, C.Char) << C.Key;
        }
    }
}

TEST_F(KeyTipsTest, MatchingTable) {
    struct TCase {
        const char* Typed;
        Integer Count;
        std::vector<std::string> Clicked;
        std::vector<bool> Showing;  // the tips still shown afterwards
    };
    const TCase Cases[] = {
        {"F", 2, {}, {true, true, false}},
        {"f", 2, {}, {true, true, false}},
        {"FB", 0, {"fb"}, {false, true, false}},
        {"fa", 0, {"FA"}, {true, false, false}},
        {"Q", 0, {}, {false, false, false}},
        {"1", 1, {}, {false, false, true}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Typed);
        FLog.clear();
        TVazToolBar* T = TippedGroup(3, {"FA", "fb", "1A"});
        T->ShowShortCutHints();
        Integer Count = 0;
        const bool Chosen = T->SelectShortCutHint(C.Typed, Count);
        EXPECT_EQ(Chosen, !C.Clicked.empty());
        EXPECT_EQ(Count, C.Count);
        EXPECT_EQ(FLog, C.Clicked);
        for (Integer I = 0; I < 3 && !Chosen; ++I) EXPECT_EQ(TipShows(Button(T, I)), C.Showing[size_t(I)]) << I;
        delete T;
    }
}

TEST_F(KeyTipsTest, TypingFThenBClicksFBAndLeavesKeyTipMode) {
    TVazToolBar* T = TippedGroup(3, {"FA", "FB"});
    Button(T, 0)->SetFocus();
    Page->ShowToolBarShortCutHints();
    Type('F');
    EXPECT_TRUE(Page->FToolBarShortCutShowing);
    EXPECT_EQ(Page->FShortCutChars, "F");
    EXPECT_TRUE(TipShows(Button(T, 0)));
    EXPECT_TRUE(TipShows(Button(T, 1)));
    EXPECT_TRUE(FLog.empty());
    Type('B');
    EXPECT_EQ(FLog, std::vector<std::string>{"FB"});
    EXPECT_FALSE(Page->FToolBarShortCutShowing);
    EXPECT_FALSE(TipShows(Button(T, 0)));
}

TEST_F(KeyTipsTest, KeypadDigitsTypeDigitsOtherKeysLeaveTheModeAndAMismatchBeeps) {
    TVazToolBar* T = TippedGroup(3, {"5", "X"});
    Button(T, 1)->SetFocus();
    Page->ShowToolBarShortCutHints();
    Type(101);
    EXPECT_EQ(FLog, std::vector<std::string>{"5"}) << "keypad 5";

    Page->ShowToolBarShortCutHints();
    Button(T, 1)->SetFocus();
    Type(VK_F1);
    EXPECT_FALSE(Page->FToolBarShortCutShowing) << "F1 is no typed character";
    EXPECT_FALSE(TipShows(Button(T, 1)));

    Page->ShowToolBarShortCutHints();
    const UINT Beeps = MessageBeepCount();
    Type('Q');
    EXPECT_FALSE(Page->FToolBarShortCutShowing);
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    EXPECT_EQ(FLog.size(), 1u);
}

TEST_F(KeyTipsTest, HiddenOrDisabledMatchesAreSkippedGroupedButtonsStayDownMenuButtonsDropDown) {
    TVazToolBar* T = TippedGroup(3, {"A", "A", "G"});
    Button(T, 0)->SetEnabled(false);
    Button(T, 1)->OnClick = Logger("second A");
    Button(T, 2)->SetGroupIndex(2);
    T->ShowShortCutHints();
    Integer Count = 0;
    EXPECT_TRUE(T->SelectShortCutHint("A", Count));
    EXPECT_EQ(FLog, std::vector<std::string>{"second A"});
    EXPECT_TRUE(T->SelectShortCutHint("G", Count));
    EXPECT_TRUE(Button(T, 2)->Down());

    struct TMenu : TPopupMenu {
        using TPopupMenu::TPopupMenu;
        void Popup(Integer, Integer) override { ++Popups; }
        Integer Popups = 0;
    };
    auto* Menu = new TMenu(Form);
    auto* MenuButton = new TVazGlowMenuButton(Form);
    MenuButton->SetParent(T);
    MenuButton->SetShortCutHint("M");
    MenuButton->SetDropDownMenu(Menu);
    MenuButton->OnClick = Logger("menu clicked");
    EXPECT_TRUE(T->SelectShortCutHint("M", Count));
    EXPECT_EQ(Menu->Popups, 1);
    EXPECT_EQ(FLog.size(), 2u) << "not clicked";
}

TEST_F(KeyTipsTest, CompactButtonOpensItsWindowAndTheCloneTakesTheTypedKeys) {
    TVazToolBar* Left = TippedGroup(3, {"L"});
    TVazToolBar* T = TippedGroup(100, {"CA", "CB"}, "Clip");
    T->SetCompactShortCutHint("Z");
    T->SetCompact(true);
    Button(Left, 0)->SetFocus();
    Page->ShowToolBarShortCutHints();
    EXPECT_TRUE(TipShows(T->CompactButton()));
    Type('Z');
    ASSERT_TRUE(T->CompactWindow()->Visible());
    TVazCustomToolBar* Clone = T->SelfClone();
    EXPECT_TRUE(Clone->CompactShortCutHintShowing());
    EXPECT_TRUE(TipShows(Button(Clone, 0)));
    EXPECT_FALSE(Page->FToolBarShortCutShowing);
    EXPECT_TRUE(Clone->Focused());
    Type('C');
    Type('B');
    EXPECT_EQ(FLog, std::vector<std::string>{"CB"});
    EXPECT_FALSE(Clone->CompactShortCutHintShowing());
}

TEST_F(KeyTipsTest, EscapeInTheCloneGoesBackToThePageTips) {
    TVazToolBar* Left = TippedGroup(3, {"L"});
    TVazToolBar* T = TippedGroup(100, {"CA", "CB"}, "Clip");
    T->SetCompactShortCutHint("Z");
    T->SetCompact(true);
    Button(Left, 0)->SetFocus();
    Page->ShowToolBarShortCutHints();
    Type('Z');
    ASSERT_TRUE(T->SelfClone()->CompactShortCutHintShowing());
    Type(VK_ESCAPE);
    EXPECT_FALSE(T->SelfClone()->CompactShortCutHintShowing());
    EXPECT_FALSE(TipShows(Button(T->SelfClone(), 0)));
    EXPECT_TRUE(T->CompactButton()->Focused());
    EXPECT_TRUE(Page->FToolBarShortCutShowing) << "the page's tips show again";
    EXPECT_TRUE(TipShows(Button(Left, 0)));
    EXPECT_TRUE(FLog.empty());
}

TEST_F(KeyTipsTest, LeftAndRightWrapAroundThePageToolbars) {
    TVazToolBar* First = TippedGroup(3, {"A", "B"});
    TVazToolBar* Last = TippedGroup(200, {"C", "D"});
    Button(First, 0)->SetFocus();
    Type(VK_LEFT);
    EXPECT_TRUE(Button(Last, 1)->Focused()) << "from the first control to the last of the last toolbar";
    Type(VK_RIGHT);
    EXPECT_TRUE(Button(First, 0)->Focused());
    Type(VK_RIGHT);
    EXPECT_TRUE(Button(First, 1)->Focused());
    Type(VK_RIGHT);
    EXPECT_TRUE(Button(Last, 0)->Focused());
}

TEST_F(KeyTipsTest, SmallButtonTipsGoByTheirRow) {
    using enum TShortCutHintPos;
    struct TCase {
        std::vector<Integer> Tops;  // of 30-px high buttons
        Integer Asked;              // the button asked about
        Integer Height;
        TShortCutHintPos Expected;
    };
    const TCase Cases[] = {
        {{2, 32, 62}, 1, 30, shpLeft},
        {{2, 32, 62}, 0, 30, shpTopLeft},
        {{2, 32, 62}, 2, 30, shpBottomLeft},
        {{2, 32}, 1, 30, shpBelowBottomLeft},
        {{2, 32}, 0, 30, shpAboveTopLeft},
        {{62, 2, 32}, 0, 30, shpBottomLeft},  // rows are sorted top to bottom
        {{2}, 0, 80, shpBottom},              // as high as the group: a large button
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Asked);
        TVazToolBar* T = Group(Page, 3, 150);
        T->SetAutoPositionControls(false);
        for (Integer Top : C.Tops) Glow(T, 2, Top, 40, C.Height);
        T->ComputeButtonRows();
        TShortCutHintPos Pos = shpAuto;
        T->GetButtonShortCutHintPos(T->GetToolBarControls(C.Asked), TButtonSizeState::bsGlyph, Pos);
        EXPECT_EQ(Pos, C.Expected);
        Pos = shpTop;
        T->GetButtonShortCutHintPos(T->GetToolBarControls(C.Asked), TButtonSizeState::bsGlyph, Pos);
        EXPECT_EQ(Pos, shpTop) << "a chosen place stays";
        delete T;
    }
}

}  // namespace
