#include "tests/ribbon/PagerFixture.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazToolBar.h"

namespace {

class PagerMouseTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"Home", "Insert", "View"});
        Pager->OnTabClick = [this](TObject*, Integer Page) { Log("click " + std::to_string(Page)); };
        Pager->OnTabGroupClick = [this](TObject*, Integer Group) { Log("group " + std::to_string(Group)); };
        // The form's move loop would wait for the mouse: the command is noted instead.
        Form->SetWindowProc([this, Old = Form->WindowProc()](TMessage& M) {
            if (M.Msg == WM_SYSCOMMAND && (M.WParam & 0xFFF0) == SC_MOVE) Log("move");
            else Old(M);
        });
    }
    void ClickPager(Integer X, Integer Y) { TestClick(At(Pager, X, Y)); }
};

TEST_F(PagerMouseTest, ClicksOnTabsSwitchPagesUnlessTheTabIsDisabled) {
    Page(2)->SetTabEnabled(false);
    const struct {
        Integer Tab;
        Integer Active;
        std::vector<std::string> Events;
    } Cases[] = {{1, 1, {"click 1"}}, {2, 1, {"click 2"}}, {0, 0, {"click 0"}}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Tab);
        FLog.clear();
        ClickPager(Tab(Case.Tab).Left + 3, Tab(Case.Tab).Top + 3);
        EXPECT_EQ(FLog, Case.Events);
        EXPECT_EQ(Pager->ActivePageIndex(), Case.Active);
    }
}

TEST_F(PagerMouseTest, TheBuiltInScrollerScrollsFromItsHalves) {
    Pager->SetShowHelpButton(false);  // it would cover the scroller, which has no end margin here
    for (Integer I = 3; I < 12; ++I) Pager->AddVazPage("Tab number " + IntToStr(I));
    Pager->TabScroller()->SetVisible(true);
    Form->SetClientWidth(300);
    Pager->UpdateTabMetrics();
    Pager->FitTabs();
    Pager->ResetTabScroll();
    ASSERT_GE(Pager->TabScroller()->Max(), 1);
    const TRect R = Pager->GetScrollerRect();
    const struct {
        Integer Offset, Position;
    } Cases[] = {{16, 1}, {15, 1}, {0, 0}, {27, 1}, {14, 0}};  // its last pixels lie in the transparent edge
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Offset);
        ClickPager(R.Left + Case.Offset, R.Top + 5);
        EXPECT_EQ(Pager->TabScroller()->Position(), Case.Position);
    }
}

// The form's resizing border stays reachable through the ribbon's edges.
TEST_F(PagerMouseTest, EdgesAreTransparentToTheWindowHitTest) {
    const struct {
        Integer X, Y;
        bool Transparent;
    } Cases[] = {{2, 60, true}, {3, 60, false}, {300, 2, true}, {300, 3, false}, {633, 60, false}, {635, 60, true}};
    for (const auto& Case : Cases) {
        const TPoint S = Pager->ClientToScreen({Case.X, Case.Y});
        const LRESULT Hit = Pager->Perform(WM_NCHITTEST, 0, MAKELPARAM(S.X, S.Y));
        EXPECT_EQ(Hit == HTTRANSPARENT, Case.Transparent) << Case.X << "," << Case.Y;
    }
}

TEST_F(PagerMouseTest, DraggingTheCaptionMovesTheFormWhenAllowed) {
    TestMouseDown(At(Pager, 300, 10));
    TestMouseUp(At(Pager, 300, 10));
    EXPECT_EQ(FLog, std::vector<std::string>{"move"});
    FLog.clear();
    Pager->SetCanMove(false);
    ClickPager(300, 10);
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PagerMouseTest, AGroupHeaderClickSelectsItsFirstUsablePage) {
    AddGroup(1, 2, "Tools");
    Page(1)->SetEnabled(false);
    Pager->UpdateTabMetrics();
    ClickPager(Tab(2).Left + 2, 10);
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    EXPECT_EQ(FLog, std::vector<std::string>{"group 0"});
}

TEST_F(PagerMouseTest, TabHintsNameTheTabOrItsCutCaption) {
    Page(1)->SetTabHint("Insert things");
    TestMouseMove(At(Pager, Tab(1).Left + 3, Tab(1).Top + 3));
    THintInfo Info;
    Info.HintStr = "as it was";
    Pager->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "") << "ShowTabHint is off";
    Pager->SetShowTabHint(true);
    Pager->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "Insert things");
    TestMouseMove(At(Pager, Tab(0).Left + 3, Tab(0).Top + 3));
    Info.HintStr = "as it was";
    Pager->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "as it was") << "a caption that fits gives no hint";
}

// A press on the page while a collapsed group's pop-up is open closes the pop-up; only a compact
// group's button under the pointer gets the click again, so that its own pop-up opens.
TEST_F(PagerMouseTest, AClosingPopupClicksOnlyACompactGroupsButtonAgain) {
    const auto AddGroup = [this](const String& Name, bool Compact) {
        TVazToolBar* T = Page(0)->CreateVazToolBar();
        auto* B = new TVazGlowButton(Form);
        B->SetCaption(Name == "Clipboard" ? "Paste" : Name);
        B->SetParent(T);
        B->SetBounds(4, 4, 50, 22);
        T->SetCaption(Name);
        if (Compact) T->SetCompact(true);
        return std::pair{T, B};
    };
    auto [Font, Bold] = AddGroup("Font", true);
    auto [Clipboard, Paste] = AddGroup("Clipboard", false);
    auto [Styles, Normal] = AddGroup("Styles", true);
    Paste->OnClick = Logger("paste");
    ProcessPendingMessages();
    const auto Open = [this](TVazCustomToolBar* T) {
        TestClick(At(T->CompactButton(), 10, 10));
        ProcessPendingMessages();
        ASSERT_TRUE(T->CompactWindow()->Visible());
    };
    const auto Press = [](TControl* C, ULONGLONG Held) {
        TestMouseDown(At(C, 10, 10));
        AdvanceClock(Held);
        TestMouseUp(At(C, 10, 10));
        ProcessPendingMessages();
    };

    Open(Font);
    Press(Paste, 90);
    EXPECT_FALSE(Font->CompactWindow()->Visible());
    EXPECT_EQ(FLog, std::vector<std::string>{"paste"});

    Open(Font);
    TestMouseDown(At(Styles->CompactButton(), 10, 10));
    AdvanceClock(10);
    EXPECT_FALSE(Font->CompactWindow()->Visible());
    EXPECT_TRUE(Styles->CompactWindow() && Styles->CompactWindow()->Visible()) << "the replay opened it";
    TestMouseUp(At(Styles->CompactButton(), 10, 10));
    ProcessPendingMessages();
}

}  // namespace
