#include <random>

#include "tests/ribbon/PagerFixture.h"
#include "toolbarlook/VazToolBarDraw.h"

namespace {

constexpr TRect NoRect{-1, -1, -1, -1};

// Caption 26 high and the tab row 26 high at the family's 96 dpi; 640 px wide.
TEST_F(PagerTest, AreasFollowTheCaptionTheIndentAndThePageMargins) {
    AddPages({"Home"});
    struct {
        bool CaptionVisible, Scenic, Tones;
        Integer LeftMargin, RightMargin;
        TRect TabsArea, TabsRect, PageRect, CaptionRect;
    } const Cases[] = {
        {true, false, false, 0, 0, {0, 26, 640, 52}, {64, 30, 636, 56}, {4, 52, 636, 144}, {0, 0, 640, 27}},
        {false, false, false, 0, 0, {0, 0, 640, 26}, {64, 4, 636, 30}, {4, 26, 636, 144}, NoRect},
        {true, true, false, 0, 0, {0, 26, 640, 52}, {60, 30, 640, 56}, {0, 52, 640, 148}, {0, 0, 640, 27}},
        {true, false, false, 10, 20, {0, 26, 640, 52}, {74, 30, 616, 56}, {14, 52, 616, 144}, {0, 0, 640, 27}},
        {true, false, true, 0, 0, {0, 26, 640, 52}, {60, 30, 640, 56}, {-1, 52, 641, 149}, {0, 0, 640, 27}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.CaptionVisible << Case.Scenic << Case.Tones << Case.LeftMargin);
        Pager->Caption()->SetVisible(Case.CaptionVisible);
        SetScenicRibbonFlag(Case.Scenic);
        Pager->FItones = Case.Tones;
        Pager->SetPageLeftMargin(Case.LeftMargin);
        Pager->SetPageRightMargin(Case.RightMargin);
        Pager->SetHeight(149);
        Pager->UpdateAllPageBounds();
        EXPECT_EQ(Pager->GetTabsArea(), Case.TabsArea);
        EXPECT_EQ(Pager->GetTabsRect(), Case.TabsRect);
        EXPECT_EQ(Pager->GetPageRect(), Case.PageRect);
        EXPECT_EQ(Pager->GetCaptionRect(), Case.CaptionRect);
        EXPECT_EQ(Page(0)->BoundsRect(), Case.PageRect) << "the pages follow";
    }
}

TEST_F(PagerTest, TabsFollowOneAnotherAndHiddenOnesHaveNoRectangle) {
    AddPages({"Home", "Insert", "View"});
    const TRect Band = Pager->GetTabsRect();
    EXPECT_EQ(Tab(0).Left, Band.Left);
    EXPECT_EQ(Tab(1).Left, Tab(0).Right + 4) << "spacing 4";
    for (Integer I = 0; I < 3; ++I) {
        Integer Client = 0;
        const Integer Full = Pager->CalcTabWidth(I, Client);
        EXPECT_EQ(Tab(I).Width(), Full) << "text, gap and the two 4-px margins";
        EXPECT_EQ(Full, Client + 8);
        EXPECT_EQ(TRect(Tab(I).Top, Tab(I).Bottom, 0, 0), TRect(Band.Top, Band.Bottom, 0, 0));
    }

    Page(1)->SetTabVisible(false);
    EXPECT_EQ(Tab(1), NoRect);
    EXPECT_EQ(Tab(2).Left, Tab(0).Right + 4) << "the next tab closes the gap";
    struct {
        TPoint P;
        Integer Hit;
    } const Points[] = {{{Tab(0).Left, Tab(0).Top}, 0},
                        {{Tab(0).Right - 1, Tab(0).Bottom - 1}, 0},
                        {{Tab(0).Right, Tab(0).Top}, -1},
                        {{Tab(2).Left + 1, Tab(2).Top + 1}, 2},
                        {{Tab(2).Left, Tab(2).Bottom}, -1},
                        {{Tab(0).Left - 1, Tab(0).Top}, -1}};
    for (const auto& Point : Points) EXPECT_EQ(Pager->TabAtPos(Point.P.X, Point.P.Y), Point.Hit) << Point.P.X << "," << Point.P.Y;
}

TEST_F(PagerTest, ScrollerHalvesLeaveOnePixelBetweenThem) {
    AddPages({"Home"});
    EXPECT_EQ(Pager->GetScrollerRect(), NoRect);
    Pager->TabScroller()->SetVisible(true);
    const TRect Band = Pager->GetTabsRect();
    EXPECT_EQ(Band.Right, 636 - 32);
    EXPECT_EQ(Pager->GetScrollerRect(), TRect(Band.Right + 2, Band.Top, Band.Right + 34, Band.Bottom));
    EXPECT_EQ(Pager->GetScrollerLeftRect(), TRect(Band.Right + 2, Band.Top, Band.Right + 17, Band.Bottom)) << "15 px";
    EXPECT_EQ(Pager->GetScrollerRightRect(), TRect(Band.Right + 18, Band.Top, Band.Right + 34, Band.Bottom)) << "16 px";
    const Integer Y = Band.Top + 2;
    EXPECT_TRUE(Pager->IsOnScrollerLeft(Band.Right + 16, Y));
    EXPECT_FALSE(Pager->IsOnScrollerLeft(Band.Right + 17, Y));
    EXPECT_FALSE(Pager->IsOnScrollerRight(Band.Right + 17, Y));
    EXPECT_TRUE(Pager->IsOnScrollerRight(Band.Right + 18, Y));
}

// The band of a narrow pager, pixels short: spacing goes first, then the margins of ungrouped
// tabs, then of grouped ones, then the group extras, then the widest tabs by at most 5 px.
TEST_F(PagerTest, FitTabsSqueezesInOrderAndWidensBack) {
    AddPages({"Alpha", "Bravo", "Charlie Delta", "Echo"});
    AddGroup(3, 3, "G");
    Pager->UpdateTabMetrics();
    const Integer Full = Pager->GetAllTabsWidth();
    const Integer Band = Pager->GetTabsRect().Width();
    const Integer Spare = Band - Full;
    ASSERT_GT(Spare, 0);
    struct {
        Integer Short;  // pixels the tabs are too wide; three gaps and three ungrouped tabs take 3 a step
        Integer Spacing, Left, Right, GroupLeft, GroupRight;
        bool Narrowed;
    } const Cases[] = {
        {1, 3, 4, 4, 4, 4, false},  {3, 3, 4, 4, 4, 4, false},  {4, 3, 3, 4, 4, 4, false},
        {6, 3, 3, 4, 4, 4, false},  {7, 3, 3, 3, 4, 4, false},  {9, 3, 3, 3, 4, 4, false},
        {10, 3, 3, 3, 3, 4, false}, {11, 3, 3, 3, 3, 3, false}, {20, 3, 3, 3, 3, 3, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Short);
        Form->SetClientWidth(640 - Spare - Case.Short);
        Pager->UpdateTabMetrics();
        Pager->FitTabs();
        EXPECT_EQ(Pager->FCurrentTabSpacing, Case.Spacing);
        EXPECT_EQ(Pager->FCurrentTabLeftMargin, Case.Left);
        EXPECT_EQ(Pager->FCurrentTabRightMargin, Case.Right);
        EXPECT_EQ(Pager->FCurrentGroupTabLeftMargin, Case.GroupLeft);
        EXPECT_EQ(Pager->FCurrentGroupTabRightMargin, Case.GroupRight);
        const bool Narrowed = Page(2)->FTabClientWidth < Page(2)->FTabRealClientWidth;
        EXPECT_EQ(Narrowed, Case.Narrowed) << "the widest tab";
        EXPECT_LE(Pager->GetAllTabsWidth(), Pager->GetTabsRect().Width());
    }
    Form->SetClientWidth(640);
    Pager->FitTabs();
    EXPECT_EQ(Page(2)->FTabClientWidth, Page(2)->FTabRealClientWidth) << "widened back";
    EXPECT_EQ(Pager->FCurrentTabSpacing, 4);
    EXPECT_EQ(Pager->FCurrentTabLeftMargin, 4);
    EXPECT_EQ(Pager->FCurrentGroupTabRightMargin, 4);
}

TEST_F(PagerTest, SqueezingNeverGoesBelowTheMinimums) {
    AddPages({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});
    Form->SetClientWidth(200);
    Pager->UpdateTabMetrics();
    Pager->FitTabs();
    EXPECT_EQ(Pager->FCurrentTabSpacing, 3);
    EXPECT_EQ(Pager->FCurrentTabLeftMargin, 3);
    for (Integer I = 0; I < 6; ++I) EXPECT_GE(Tab(I).Width(), MinTabWidth) << I;
}

// Only grouped tabs are wide: the first 5 px of excess are tolerated, the rest narrow them.
TEST_F(PagerTest, GroupedTabsTakeOnlyAnExcessBeyondFivePixels) {
    AddPages({"a", "Grouped caption"});
    AddGroup(1, 1);
    Pager->UpdateTabMetrics();
    const Integer Full = Pager->GetAllTabsWidth(), Band = Pager->GetTabsRect().Width();
    // Spacing and margins give 1 + 2 + 2 px before the tabs are touched.
    for (const auto& [Over, Narrowed] : {std::pair{5 + 3, 0}, {5 + 8, 3}}) {
        SCOPED_TRACE(Over);
        Form->SetClientWidth(640 - (Band - Full) - Over);
        Pager->UpdateTabMetrics();
        Pager->FitTabs();
        EXPECT_EQ(Page(1)->FTabRealClientWidth - Page(1)->FTabClientWidth, Narrowed);
    }
}

// The narrowing as first written: a search of every tab for the widest at each step.
std::vector<TTabWidth> NarrowedBySearch(std::vector<TTabWidth> Tabs, Integer E) {
    const auto Widest = [&](bool UngroupedOnly) {
        Integer Found = -1;
        for (Integer I = 0; I < Integer(Tabs.size()); ++I)
            if (!(UngroupedOnly && Tabs[I].Grouped) && (Found < 0 || Tabs[I].Width > Tabs[Found].Width)) Found = I;
        return Found;
    };
    const Integer First = Widest(true);
    const bool UngroupedWide = First >= 0 && Tabs[First].Width > MinTabWidth;
    if (!UngroupedWide && (E -= 5) <= 0) return Tabs;
    while (E > 0) {
        const Integer Tab = Widest(UngroupedWide);
        if (Tab < 0 || Tabs[Tab].Width <= MinTabWidth || (!UngroupedWide && !Tabs[Tab].Grouped)) break;
        const Integer S = std::min({Tabs[Tab].Width - MinTabWidth, E, 5});
        Tabs[Tab].Width -= S;
        E -= S;
    }
    return Tabs;
}

// Random rows, with many equal widths, some or all tabs grouped, and excesses from none to more
// than the tabs can give: the same widths as the search.
TEST(TabNarrowingTest, NarrowsAsASearchForTheWidestAtEachStep) {
    std::mt19937 Random(20261215);
    const auto Pick = [&Random](Integer Low, Integer High) { return std::uniform_int_distribution<Integer>(Low, High)(Random); };
    for (Integer Case = 0; Case < 5000; ++Case) {
        std::vector<TTabWidth> Tabs(size_t(Pick(0, 14)));
        const Integer Widest = Pick(MinTabWidth - 4, Case % 2 ? MinTabWidth + 12 : 160);
        const Integer GroupedIn8 = Pick(0, 8);
        Integer Total = 0;
        for (TTabWidth& Tab : Tabs) {
            Tab = {Pick(MinTabWidth - 6, Widest), Pick(1, 8) <= GroupedIn8};
            Total += Tab.Width;
        }
        const Integer Excess = Pick(-3, Total + 10);
        std::vector<TTabWidth> Narrowed = Tabs;
        NarrowWidestTabs(Narrowed, Excess);
        const std::vector<TTabWidth> Expected = NarrowedBySearch(Tabs, Excess);
        for (size_t I = 0; I < Tabs.size(); ++I)
            ASSERT_EQ(Narrowed[I].Width, Expected[I].Width) << "case " << Case << ", tab " << I << " of " << Tabs.size();
    }
}

TEST_F(PagerTest, AGroupWiderThanItsTabsWidensThemOnBothSides) {
    AddPages({"a", "b", "c", "d"});
    TTabGroupItem* Group = AddGroup(1, 3, "x");
    Pager->UpdateTabMetrics();
    bool Visible1 = false, Visible2 = false;
    const TRect R = Pager->GetTabGroupRect(0, Visible1, Visible2);
    ASSERT_TRUE(Visible1 && Visible2);
    EXPECT_EQ(Group->FTabExtraXMargin, 0) << "a short caption needs nothing";
    // A caption 11 px too wide: D rounds to 12, 12 div 3 div 2 = 2 px a side.
    TFont Font;
    Font.Assign(Pager->CurrentToolBarStyler()->GroupAppearance()->Font());
    String Caption;
    TBitmap Scratch(1, 1);
    while (MeasureTextWidthGDIP(Scratch.Canvas(), Caption, "", &Font, Pager->AntiAlias()) < R.Width() - 26 + 11) Caption += "i";
    const Integer Over = MeasureTextWidthGDIP(Scratch.Canvas(), Caption, "", &Font, Pager->AntiAlias()) - (R.Width() - 26);
    Group->SetCaption(Caption);
    Pager->UpdateTabMetrics();
    EXPECT_EQ(Group->FTabExtraXMargin, ((Over + Over % 2) / 3) / 2);
    EXPECT_EQ(Tab(1).Width(), Page(1)->FTabClientWidth + 8 + 2 * Group->FTabExtraXMargin);
}

TEST_F(PagerTest, TabGroupRectangleSpansItsTabsAndTheCaption) {
    AddPages({"a", "b", "c"});
    AddGroup(1, 2);
    AddGroup(2, 1);
    AddGroup(1, 5);
    bool Visible1 = false, Visible2 = false;
    EXPECT_EQ(Pager->GetTabGroupRect(0, Visible1, Visible2), TRect(Tab(1).Left - 2, 0, Tab(2).Right + 2, Tab(2).Bottom));
    EXPECT_TRUE(Visible1 && Visible2);
    EXPECT_EQ(Pager->GetTabGroupRect(1, Visible1, Visible2), NoRect) << "inverted";
    EXPECT_EQ(Pager->GetTabGroupRect(2, Visible1, Visible2), NoRect) << "past the pages";
    EXPECT_EQ(Pager->TabGroupAtPos(Tab(2).Left, 5), 0);
    EXPECT_EQ(Pager->TabGroupAtPos(Tab(0).Left, 5), -1);
}

// Twelve tabs squeezed to their least still overflow a narrow band: the row scrolls by screenfuls,
// with an arrow at the end it can scroll to.
TEST_F(PagerTest, TabsScrollByScreenfulsWithArrowsAtTheEnds) {
    for (Integer I = 0; I < 12; ++I) Pager->AddVazPage("Tab number " + IntToStr(I));
    Form->SetClientWidth(300);
    Pager->UpdateTabMetrics();
    Pager->FitTabs();
    Pager->ResetTabScroll();
    const TRect Band = Pager->GetTabsRect();
    ASSERT_GT(Pager->GetAllTabsWidth(), Band.Width());
    const auto Arrows = [this] {
        std::vector<TScrollArrow> Shown;
        for (Integer I = 0; I < Pager->ControlCount(); ++I)
            if (auto* B = dynamic_cast<TVazPageScrollButton*>(Pager->Controls(I)); B && B->Visible()) Shown.push_back(B->ScrollArrow());
        return Shown;
    };
    TATBTabScroller* Scroller = Pager->TabScroller();
    EXPECT_EQ(Scroller->Max(), 1);
    EXPECT_EQ(Arrows(), std::vector{TScrollArrow::saRight});
    EXPECT_EQ(Pager->ScrollTabs(-1), 0) << "nothing before the first tab";
    EXPECT_EQ(Pager->ScrollTabs(1), 1);
    EXPECT_EQ(Scroller->Position(), 1);
    EXPECT_EQ(Tab(11).Right, Band.Right) << "the last tab ends the band";
    EXPECT_GT(Pager->FStartTabIndex, 0);
    EXPECT_EQ(Arrows(), std::vector{TScrollArrow::saLeft});
    EXPECT_EQ(Pager->ScrollTabs(-5), -1);
    EXPECT_EQ(Pager->FStartTabIndex, 0);
    EXPECT_EQ(Tab(0).Left, Band.Left);
}

TEST_F(PagerTest, APagerWithoutPagesLaysNothingOut) {
    Pager->FitTabs();
    Pager->UpdateTabScrollButtons();
    EXPECT_EQ(Pager->TabAtPos(70, 35), -1);
    EXPECT_EQ(Pager->GetAllTabsWidth(), 0);
    EXPECT_EQ(Pager->TabScroller()->Max(), 0);
}

}  // namespace
