// Where the pager puts its tabs, pages and buttons: the four sides, one scrolling row with fixed
// tabs, rows, the button cluster and the insert button. Tabs have a fixed width of 80 so that the
// numbers are exact: 400 by 200 pagers, tabs 26 deep from 4 px in, 4 px apart, strips starting
// at 5 (start margin 4 and page margin 1) and ending at 394 or 193 (end margin 0, page margin 1,
// 3 px); on the left and right only two tabs fit without scrolling.
#include "tests/pages/PagerFixture.h"

using enum TTabPosition;

namespace {

class PagerLayout : public PagerTest {
protected:
    TVazOfficePager* FixedPager(Integer Pages) {
        TVazOfficePager* Pager = AddPager({}, Rect(10, 10, 410, 210));
        Pager->TabSettings()->SetWidth(80);
        for (Integer I = 0; I < Pages; ++I) Pager->AddVazPage("Page " + std::to_string(I));
        Pager->SetActivePageIndex(0);
        return Pager;
    }
};

constexpr TRect None{-1, -1, -1, -1};

}  // namespace

TEST_F(PagerLayout, TabsAndPagesOnEachSide) {
    const struct {
        TTabPosition Position;
        bool Rotated;
        TRect Tab1, Page, Band;
    } Cases[] = {
        {tpTop, true, Rect(89, 4, 169, 30), Rect(1, 26, 399, 198), Rect(0, 0, 400, 26)},
        {tpBottom, true, Rect(89, 170, 169, 196), Rect(1, 2, 399, 174), Rect(0, 174, 400, 200)},
        {tpLeft, true, Rect(4, 89, 30, 169), Rect(26, 2, 399, 198), Rect(0, 0, 26, 200)},
        {tpRight, true, Rect(370, 89, 396, 169), Rect(1, 2, 374, 198), Rect(374, 0, 400, 200)},
        {tpLeft, false, Rect(4, 89, 30, 169), Rect(26, 2, 399, 198), Rect(0, 0, 26, 200)},
    };
    for (const auto& Case : Cases) {
        TVazOfficePager* Pager = FixedPager(2);
        Pager->SetTabPosition(Case.Position);
        Pager->SetRotateTabLeftRight(Case.Rotated);
        SCOPED_TRACE(int(Case.Position));
        EXPECT_EQ(Pager->GetTabRect(1), Case.Tab1);
        EXPECT_EQ(Pager->GetPageRect(), Case.Page);
        EXPECT_EQ(Pager->VazPages(0)->BoundsRect(), Case.Page);
        EXPECT_EQ(Pager->GetTabsAreaRect(), Case.Band);
        const TPoint Middle{(Case.Tab1.Left + Case.Tab1.Right) / 2, (Case.Tab1.Top + Case.Tab1.Bottom) / 2};
        EXPECT_EQ(Pager->IndexOfTabAt(Middle.X, Middle.Y), 1);
        delete Pager;
    }
}

TEST_F(PagerLayout, TabLengthsFollowCaptionsPicturesAndExtras) {
    TVazOfficePager* Pager = AddPager({"", "A caption", ""});
    EXPECT_EQ(Pager->GetTabLength(0), 16) << "4 + 5 for no caption + 4 + 3";
    Pager->VazPages(2)->SetWideCaption("A caption");
    EXPECT_EQ(Pager->GetTabLength(2), Pager->GetTabLength(1)) << "the wide caption stands in for an empty one";
    Pager->VazPages(2)->SetCaption("Wider caption text");
    EXPECT_GT(Pager->GetTabLength(2), Pager->GetTabLength(1)) << "the wide caption no longer counts";
    const Integer Plain = Pager->GetTabLength(1);
    Pager->VazPages(1)->SetShowCheckBox(true);
    EXPECT_EQ(Pager->GetTabLength(1), Plain + 20);
    Pager->ButtonSettings()->SetCloseButton(true);
    Pager->SetCloseOnTab(true);
    EXPECT_EQ(Pager->GetTabLength(1), Plain + 20 + 18 + 4);
    Pager->TabSettings()->SetWidth(100);
    EXPECT_EQ(Pager->GetTabLength(1), 100) << "a fixed width is the whole length";
}

TEST_F(PagerLayout, FixedTabsStayWhileTheRestScrolls) {
    TVazOfficePager* Pager = FixedPager(8);
    TPagerTabScroller* S = Pager->TabScroller();
    EXPECT_TRUE(S->Visible());
    EXPECT_EQ(S->Max(), 4) << "the last four fit once scrolled by four";
    Pager->SetFixedTabs(3);
    EXPECT_EQ(S->Max(), 4);
    S->SetPosition(2);
    EXPECT_EQ(Pager->GetTabRect(0), Rect(5, 4, 85, 30));
    EXPECT_EQ(Pager->GetTabRect(2), Rect(173, 4, 253, 30));
    EXPECT_EQ(Pager->GetTabRect(3), None);
    EXPECT_EQ(Pager->GetTabRect(4), None);
    EXPECT_EQ(Pager->GetTabRect(5), Rect(257, 4, 337, 30)) << "the third non-fixed tab follows the fixed ones";
    EXPECT_EQ(Pager->GetTabRect(6), None) << "past the scroll buttons";
    Pager->SetActivePageIndex(7);
    EXPECT_EQ(S->Position(), 4) << "the tab scrolled into view";

    Pager->SetFixedTabs(0);
    S->SetPosition(3);
    Pager->ScrollNextTab();
    EXPECT_EQ(S->Position(), 4);
    Pager->ScrollNextTab();
    EXPECT_EQ(S->Position(), 4) << "at the end";
    Pager->ScrollToFirst();
    EXPECT_EQ(S->Position(), 0);
    Pager->ScrollPrevTab();
    EXPECT_EQ(S->Position(), 0);
}

// The scroll range counts the visible tabs before the first start that still lays the last one,
// whatever is hidden or fixed; the tab under a point follows the scroll.
TEST_F(PagerLayout, ScrollRangeSkipsHiddenTabsAndKeepsFixedOnes) {
    const struct {
        std::vector<Integer> Hidden;
        Integer Fixed, Max;
    } Cases[] = {
        {{}, 0, 6},
        {{8, 9}, 0, 4},
        {{1, 2}, 0, 4},
        {{7}, 0, 5},
        {{}, 2, 6},
        {{3, 4}, 2, 4},
        {{0, 1, 2, 3, 4, 5, 6}, 0, 0},
    };
    for (const auto& Case : Cases) {
        TVazOfficePager* Pager = FixedPager(10);
        for (Integer I : Case.Hidden) Pager->VazPages(I)->SetTabVisible(false);
        Pager->SetFixedTabs(Case.Fixed);
        Pager->UpdateTabScroller();
        SCOPED_TRACE(testing::PrintToString(Case.Hidden) + " fixed " + std::to_string(Case.Fixed));
        EXPECT_EQ(Pager->TabScroller()->Max(), Case.Max);
        EXPECT_EQ(Pager->TabScroller()->Visible(), Case.Max > 0);
        Pager->TabScroller()->SetPosition(Case.Max);
        const Integer Last = 9 - Integer(Case.Hidden.size() == 2 && Case.Hidden[0] == 8) * 2;
        const TRect R = Pager->GetTabRect(Last);
        ASSERT_NE(R, None) << "the last visible tab shows at the end of the range";
        EXPECT_EQ(Pager->IndexOfTabAt((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2), Last);
        delete Pager;
    }
}

// On every side, with close buttons on the tabs or not and whatever the page count, the row scrolls
// just far enough for its last tab to show whole before the scroll buttons, and making the last
// page active brings that tab there.
TEST_F(PagerLayout, TheLastTabScrollsIntoViewBeforeTheButtons) {
    const char* const Words[] = {"Version", "Commands", "Application", "Upload", "Custom", "Update", "Files", "Log"};
    const struct {
        TTabPosition Position;
        bool Rotated, Close;
    } Cases[] = {{tpTop, true, false}, {tpBottom, true, false}, {tpLeft, true, false}, {tpLeft, false, false},
                 {tpRight, true, false}, {tpTop, true, true},    {tpLeft, true, true}};
    for (const auto& Case : Cases)
        for (Integer Count = 2; Count <= 14; ++Count) {
            SCOPED_TRACE(testing::Message() << int(Case.Position) << Case.Rotated << Case.Close << " pages " << Count);
            TVazOfficePager* Pager = AddPager({});
            Pager->SetTabPosition(Case.Position);
            Pager->SetRotateTabLeftRight(Case.Rotated);
            Pager->ButtonSettings()->SetCloseButton(Case.Close);
            Pager->SetCloseOnTab(Case.Close);
            for (Integer I = 0; I < Count; ++I) Pager->AddVazPage(String(Words[I % 8]) + " " + std::to_string(I));
            Pager->SetActivePageIndex(0);
            TPagerTabScroller* S = Pager->TabScroller();
            const Integer Last = Count - 1;
            const auto Whole = [&] {
                const TRect Tab = Pager->GetTabRect(Last), Strip = Pager->GetTabStripRect();
                const bool Horizontal = Case.Position == tpTop || Case.Position == tpBottom;
                return Tab != None && (Horizontal ? Tab.Right <= Strip.Right : Tab.Bottom <= Strip.Bottom);
            };
            if (S->Visible()) {
                S->SetPosition(S->Max() - 1);
                EXPECT_FALSE(Whole()) << "the range is no longer than it needs";
                S->SetPosition(0);
            }
            Pager->SetActivePageIndex(Last);
            EXPECT_TRUE(Whole());
            EXPECT_FALSE(S->CanGoForward()) << "nothing further to show";
            delete Pager;
        }
}

TEST_F(PagerLayout, RowsPutTheActiveRowNextToThePages) {
    TVazOfficePager* Pager = FixedPager(8);
    Pager->SetMultiLine(true);
    EXPECT_FALSE(Pager->TabScroller()->Visible());
    ASSERT_EQ(Pager->RowCount(), 2);
    EXPECT_EQ(Pager->TabRowSize(), 52);
    EXPECT_EQ(Pager->GetTabRect(4), Rect(5, 4, 85, 30)) << "the other row first";
    EXPECT_EQ(Pager->GetTabRect(0), Rect(5, 30, 85, 56)) << "the active row last, over the page";
    EXPECT_EQ(Pager->GetPageRect().Top, 52);
    Pager->SetActivePageIndex(6);
    EXPECT_EQ(Pager->GetTabRect(0), Rect(5, 4, 85, 30));
    EXPECT_EQ(Pager->GetTabRect(6), Rect(173, 30, 253, 56));
    EXPECT_EQ(Pager->TabRow(2), TPoint(4, 7));

    Pager->SetTabPosition(tpBottom);
    EXPECT_EQ(Pager->GetTabRect(6), Rect(173, 144, 253, 170)) << "bottom rows stack upwards, the active one on top";
    EXPECT_EQ(Pager->GetTabRect(0), Rect(5, 170, 85, 196));
    EXPECT_EQ(Pager->GetPageRect().Bottom, 148);

    Pager->SetBounds(10, 10, 800, 200);
    EXPECT_EQ(Pager->RowCount(), 1) << "everything fits on one row";
    EXPECT_EQ(Pager->TabRowSize(), 26);
}

TEST_F(PagerLayout, ClusterButtonsFollowEachOther) {
    TVazOfficePager* Pager = FixedPager(3);
    TPageButtonSettings* B = Pager->ButtonSettings();
    B->SetCloseButton(true);
    EXPECT_EQ(Pager->GetButtonsRect(), Rect(373, 4, 396, 30));
    EXPECT_EQ(Pager->GetCloseButtonRect(-1), Rect(376, 7, 394, 25)) << "3 in along the strip, 5 up from the pages";
    EXPECT_EQ(Pager->GlobalCloseButton()->BoundsRect(), Rect(376, 7, 394, 25));
    B->SetPageListButton(true);
    EXPECT_EQ(Pager->GetPageListButtonRect(), Rect(355, 7, 373, 25));
    EXPECT_EQ(Pager->GetCloseButtonRect(-1), Rect(375, 7, 393, 25)) << "2 after a list button";
    EXPECT_EQ(Pager->GetTabStripRect().Right, 352);

    B->SetPageListButton(false);
    B->SetScrollButtonsAlways(true);
    EXPECT_EQ(Pager->GetPrevButtonRect(), Rect(335, 7, 353, 25));
    EXPECT_EQ(Pager->GetNextButtonRect(), Rect(355, 7, 373, 25));
    EXPECT_EQ(Pager->GetCloseButtonRect(-1), Rect(376, 7, 394, 25)) << "3 after a scroll button";
    B->SetFirstButton(true);
    EXPECT_EQ(Pager->GetFirstButtonRect(), Rect(316, 7, 334, 25));
    EXPECT_EQ(Pager->GetPrevButtonRect(), Rect(336, 7, 354, 25));

    Pager->SetTabPosition(tpLeft);
    EXPECT_EQ(Pager->GetButtonsRect().Bottom, 196);
    EXPECT_EQ(Pager->GetCloseButtonRect(-1).Right, Pager->GetButtonsRect().Right - 5);
}

TEST_F(PagerLayout, TheInsertButtonFollowsTheLastTabOrStartsTheStrip) {
    TVazOfficePager* Pager = FixedPager(3);
    Pager->ButtonSettings()->SetShowInsertButton(true);
    EXPECT_EQ(Pager->GetTabStripRect().Right, 370) << "room for the button";
    EXPECT_EQ(Pager->GetInsertButtonRect(), Rect(253, 9, 277, 22));
    EXPECT_TRUE(Pager->PtInInsertButton(260, 15));
    for (Integer I = 0; I < 3; ++I) Pager->VazPages(I)->SetTabVisible(false);
    EXPECT_EQ(Pager->GetInsertButtonRect(), Rect(5, 9, 29, 22));
    Pager->SetTabPosition(tpLeft);
    Pager->SetRotateTabLeftRight(false);
    EXPECT_EQ(Pager->GetInsertButtonRect(), Rect(3, 5, 22, 29));
}

TEST_F(PagerLayout, CheckBoxesAndCloseButtonsOnTabs) {
    TVazOfficePager* Pager = FixedPager(2);
    Pager->VazPages(1)->SetShowCheckBox(true);
    EXPECT_EQ(Pager->GetCheckBoxRect(1), Rect(94, 9, 109, 24));
    EXPECT_TRUE(Pager->PtInCheckBox(1, 100, 15));
    EXPECT_FALSE(Pager->PtInCheckBox(0, 10, 15)) << "no check box on that tab";
    Pager->ButtonSettings()->SetCloseButton(true);
    Pager->SetCloseOnTab(true);
    Pager->SetCloseOnTabPosition(TCloseOnTabPos::cpLeft);
    Pager->SetActivePageIndex(1);
    EXPECT_EQ(Pager->GetCloseButtonRect(1), Rect(93, 7, 111, 25));
    EXPECT_EQ(Pager->GetCheckBoxRect(1), Rect(112, 9, 127, 24)) << "after the close button";
    Pager->SetTabPosition(tpRight);
    EXPECT_EQ(Pager->GetCheckBoxRect(1), Rect(375, 112, 390, 127));
}
