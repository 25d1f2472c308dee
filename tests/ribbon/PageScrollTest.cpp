// A ribbon page scrolls its toolbar row only when every toolbar is collapsed and they still do not
// fit; the arrows move it by screens of whole toolbars.
#include "tests/ribbon/PagerFixture.h"
#include "toolbars/VazToolBar.h"

namespace {

class PageScrollTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"Home"});
        for (Integer I = 0; I < 6; ++I) {
            TVazToolBar* T = Page(0)->CreateVazToolBar();
            T->SetBounds(T->Left(), T->Top(), 100, T->Height());
        }
    }
    // Collapses every toolbar into its button and gives the form a client Width.
    void CollapseAll(Integer Width) {
        for (TVazCustomToolBar* T : Page(0)->VazToolBars()) T->SetCompact(true);
        Form->SetClientWidth(Width);
        Page(0)->PositionToolBars();
        Page(0)->ResetToolBarScroll();
    }
    TVazCustomToolBar* Bar(Integer I) const { return Page(0)->GetVazToolBars(I); }
    bool Arrow(bool Forward) const {
        for (Integer I = 0; I < Page(0)->ControlCount(); ++I)
            if (auto* B = dynamic_cast<TVazPageScrollButton*>(Page(0)->Controls(I));
                B && B->Visible() && (B->ScrollArrow() == TScrollArrow::saRight) == Forward)
                return true;
        return false;
    }
};

TEST_F(PageScrollTest, CountsTheToolBarsThatFitFromAPlaceEitherWay) {
    Pager->SetAutoCompactToolBars(false);
    CollapseAll(300);
    const Integer W = Page(0)->Width(), Button = Bar(0)->Width();
    const Integer Fit = (W - 3) / (Button + 3);  // 3, a button, 3, a button ... below the width
    ASSERT_LT(Fit, 6);
    EXPECT_EQ(Page(0)->CountFittingToolBars(0, true), Fit);
    EXPECT_EQ(Page(0)->CountFittingToolBars(5, true), 1);
    EXPECT_EQ(Page(0)->CountFittingToolBars(5, false), Fit);
    EXPECT_EQ(Page(0)->CountFittingToolBars(-1, true), 0);
    EXPECT_EQ(Page(0)->CountFittingToolBars(6, true), 0);
    EXPECT_EQ(Page(0)->GetVisibleToolBarCount(), 6);
    EXPECT_TRUE(Page(0)->AllToolBarsCompact());
}

TEST_F(PageScrollTest, ArrowsShowOnlyWhenEveryToolBarIsCollapsedAndTheyStillDoNotFit) {
    Pager->SetAutoCompactToolBars(false);
    CollapseAll(640);
    EXPECT_FALSE(Arrow(true)) << "collapsed, they fit";
    CollapseAll(300);
    EXPECT_TRUE(Arrow(true));
    EXPECT_FALSE(Arrow(false));
    Bar(2)->SetCompact(false);
    Page(0)->ResetToolBarScroll();
    EXPECT_FALSE(Arrow(true)) << "one toolbar is not collapsed";
}

TEST_F(PageScrollTest, ScrollingForwardShowsTheRestOfTheRowAndBackReturnsToTheStart) {
    Pager->SetAutoCompactToolBars(false);
    CollapseAll(300);
    ASSERT_LT(Page(0)->CountFittingToolBars(0, true), 6);
    EXPECT_EQ(Page(0)->ScrollToolBars(1), 1);
    // The rest is less than a screen: the row ends at the page's edge rather than starting there.
    EXPECT_EQ(Bar(5)->Left() + Bar(5)->Width(), Page(0)->Width() - 3);
    EXPECT_LT(Bar(0)->Left(), 0);
    EXPECT_TRUE(Arrow(false));
    EXPECT_EQ(Page(0)->ScrollToolBars(-1), -1);
    EXPECT_EQ(Bar(0)->Left(), 3);
    EXPECT_EQ(Page(0)->ScrollToolBars(-1), 0) << "already at the start";
    EXPECT_EQ(Page(0)->ScrollToolBars(0), 0);
}

TEST_F(PageScrollTest, APageWithoutToolBarsNeitherFitsNorScrolls) {
    Pager->AddVazPage("Empty");
    TVazPage* Empty = Page(1);
    Empty->UpdateAllToolBars();
    Empty->ResetToolBarScroll();
    EXPECT_EQ(Empty->ScrollToolBars(1), 0);
    EXPECT_EQ(Empty->CountFittingToolBars(0, true), 0);
    EXPECT_EQ(Empty->ControlCount(), 0) << "no arrows made";
}

}  // namespace

namespace {

// Fitting groups whose buttons have no smaller size: narrowing collapses them from the right,
// widening expands them from the left, and a group pinned through Compact stays collapsed.
class PageFitTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"Home"});
        for (Integer I = 0; I < 4; ++I) {
            TVazToolBar* Bar = Page(0)->CreateVazToolBar();
            for (const char* Caption : {"Paste", "Cut", "Copy"}) {
                auto* Button = new TVazGlowButton(Form);
                Button->SetCaption(Caption);
                Button->SetWidth(56);
                Button->SetParent(Bar);
            }
            Bar->SetAutoSize(true);
        }
        Page(0)->PositionToolBars();
    }
    std::string Collapsed() const {
        std::string Result;
        for (TVazCustomToolBar* T : Page(0)->VazToolBars()) Result += T->IsCompact() ? 'c' : '-';
        return Result;
    }
};

TEST_F(PageFitTest, NarrowingCollapsesFromTheRightAndWideningExpandsFromTheLeft) {
    const struct {
        Integer ClientWidth;
        std::string Collapsed;
    } Cases[] = {{500, "--cc"}, {400, "-ccc"}, {330, "cccc"}, {460, "-ccc"}, {640, "---c"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.ClientWidth);
        Form->SetClientWidth(C.ClientWidth);
        EXPECT_EQ(Collapsed(), C.Collapsed);
        TVazToolBarList Row;
        Page(0)->GetToolBarsLeftToRight(Row);
        EXPECT_LE(Row.back()->Left() + Row.back()->Width(), Page(0)->Width()) << "the row fits";
    }
}

TEST_F(PageFitTest, APinnedToolBarStaysCollapsedAndNothingMovesWithoutAutoCompact) {
    Page(0)->GetVazToolBars(1)->SetCompact(true);
    Form->SetClientWidth(330);
    Form->SetClientWidth(640);
    EXPECT_EQ(Collapsed(), "-c--") << "collapsed through Compact, never expanded by fitting";
    Pager->SetAutoCompactToolBars(false);
    Page(0)->GetVazToolBars(1)->SetCompact(false);
    Form->SetClientWidth(330);
    EXPECT_EQ(Collapsed(), "----");
}

}  // namespace

namespace {

// Groups of two auto-sized large buttons: narrowing takes button steps before collapsing, by the
// choice rules of the steps; widening expands the collapsed groups, then grows buttons back.
class PageStepTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"Home"});
        Form->SetClientWidth(900);
        for (Integer I = 0; I < 4; ++I) {
            TVazToolBar* Bar = Page(0)->CreateVazToolBar();
            for (Integer K = 0; K < 2; ++K) {
                auto* Button = new TVazGlowButton(Form);
                Button->SetCaption("Button");
                Button->SetParent(Bar);
                Button->SetAutoSize(true);
                Button->SetButtonSizeState(TButtonSizeState::bsLarge);
            }
            Bar->SetAutoSize(true);
        }
        Page(0)->PositionToolBars();
    }
    // Per toolbar: 'c' when collapsed, else L, M or S per button.
    std::string States() const {
        std::string Result;
        for (TVazCustomToolBar* T : Page(0)->VazToolBars()) {
            if (!Result.empty()) Result += ' ';
            if (T->IsCompact()) {
                Result += 'c';
                continue;
            }
            for (Integer I = 0; I < T->ToolBarControlCount(); ++I) {
                auto* B = static_cast<TVazCustomGlowButton*>(T->GetToolBarControls(I));
                Result += "SML"[Integer(B->ButtonSizeState())];
            }
        }
        return Result;
    }
    Integer RowWidth() const {
        TVazToolBarList Row;
        Page(0)->GetToolBarsLeftToRight(Row);
        return Row.back()->Left() + Row.back()->Width() + 2;
    }
};

// Resizing: narrowing shrinks from the right, large to medium before any medium to small, and
// collapses only when no step is left (here every group collapses, their compact buttons being
// wider than two small buttons); widening expands them, then grows buttons from the left while
// the step is narrower than the room.
TEST_F(PageStepTest, AResizeTakesTheButtonStepsByTheirChoiceRules) {
    const struct {
        Integer ClientWidth;
        const char* States;
    } Cases[] = {{400, "LL LL LL MM"}, {350, "LL LL MM MM"}, {300, "LL MM MM MM"}, {250, "MM MM MM MM"},
                 {200, "MM MM SS SS"}, {160, "MM SS SS SS"}, {140, "SS SS SS SS"}, {120, "c c c c"},
                 {200, "c c c c"},     {250, "MM MM MM MM"}, {300, "LL MM MM MM"}, {400, "LL LL LL MM"},
                 {900, "LL LL LL LL"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.ClientWidth);
        Form->SetClientWidth(C.ClientWidth);
        EXPECT_EQ(States(), C.States);
    }
}

// Switching AutoCompactToolBars on fits the row by UpdateAllToolBars: grows from the right, only
// steps narrower than the room; while the need passes a step's gain, the leftmost of equal
// shrink steps is taken.
TEST_F(PageStepTest, UpdateAllToolBarsTakesItsOwnChoices) {
    const struct {
        Integer FittedWidth, NewWidth;
        const char* States;
    } Cases[] = {{900, 344, "MM LL LL MM"}, {250, 300, "MM MM MM LL"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.NewWidth);
        Form->SetClientWidth(C.FittedWidth);
        Pager->SetAutoCompactToolBars(false);
        Form->SetClientWidth(C.NewWidth);
        Pager->SetAutoCompactToolBars(true);
        EXPECT_EQ(States(), C.States);
        EXPECT_LE(RowWidth(), Page(0)->ClientWidth());
    }
}

}  // namespace
