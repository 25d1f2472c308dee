// The pager's own buttons: close buttons and their deferred destruction, closing and reopening
// pages, the list menus, the scroll buttons with their glyphs, and the pulsing glow.
#include <cstring>

#include "tests/pages/PagerFixture.h"

namespace {

class PagerButtons : public PagerTest {
protected:
    TVazOfficePager* ClosingPager(std::initializer_list<const char*> Captions) {
        TVazOfficePager* Pager = AddPager(Captions);
        Pager->ButtonSettings()->SetCloseButton(true);
        Pager->SetCloseOnTab(true);
        Pager->SetActivePageIndex(0);
        ProcessPendingMessages();
        return Pager;
    }
    // Clicks a glow close button as a user does.
    void Click(TControl* Button) {
        TestClick(At(Button, Button->Width() / 2, Button->Height() / 2));
    }
};

}  // namespace

TEST_F(PagerButtons, OnlyTheActiveTabShowsItsCloseButtonAndLooksSwapThroughThePostedMessage) {
    TVazOfficePager* Pager = ClosingPager({"A", "B", "C"});
    ASSERT_NE(Pager->VazPages(0)->CloseButton(), nullptr);
    EXPECT_TRUE(Pager->VazPages(0)->CloseButton()->Visible());
    EXPECT_FALSE(Pager->VazPages(1)->CloseButton()->Visible());
    EXPECT_EQ(Pager->VazPages(0)->CloseButton()->BoundsRect(), Pager->GetCloseButtonRect(0));
    Pager->SetActivePageIndex(1);
    EXPECT_FALSE(Pager->VazPages(0)->CloseButton()->Visible());
    EXPECT_TRUE(Pager->VazPages(1)->CloseButton()->Visible());

    Pager->ButtonSettings()->SetCloseButtonLook(TCloseButtonLook::cblChrome);
    EXPECT_EQ(Pager->VazPages(1)->CloseButton(), nullptr);
    ASSERT_NE(Pager->VazPages(1)->CloseButtonChrome(), nullptr);
    EXPECT_EQ(Pager->PendingCloseButtonCount(), 3) << "the glow buttons wait for the posted message";
    ProcessPendingMessages();
    EXPECT_EQ(Pager->PendingCloseButtonCount(), 0);
    Pager->SetShowCloseOnNonSelectedTabs(true);
    EXPECT_TRUE(Pager->VazPages(0)->CloseButtonChrome()->Visible());
}

TEST_F(PagerButtons, ClosingHidesAndListsAPageAndReopeningShowsIt) {
    TVazOfficePager* Pager = ClosingPager({"A", "B", "C"});
    Pager->ButtonSettings()->SetClosedListButton(true);
    std::vector<Integer> Closed;
    Pager->OnClosedPage = [&](TObject*, Integer Index) { Closed.push_back(Index); };
    bool Allow = false;
    Pager->OnClosePage = [&](TObject*, Integer, bool& A) { A = Allow; };
    Click(Pager->VazPages(0)->CloseButton());
    EXPECT_TRUE(Pager->VazPages(0)->TabVisible()) << "refused";
    EXPECT_TRUE(Closed.empty());
    Allow = true;
    Click(Pager->VazPages(0)->CloseButton());
    EXPECT_EQ(Closed, (std::vector<Integer>{0}));
    EXPECT_FALSE(Pager->VazPages(0)->TabVisible());
    EXPECT_EQ(Pager->ActivePage()->Caption(), "B");
    ASSERT_NE(Pager->ClosedListButton(), nullptr);
    EXPECT_TRUE(Pager->ClosedListButton()->Visible());
    EXPECT_EQ(Pager->ClosedListButton()->BoundsRect(), Pager->GetClosedListButtonRect());

    Pager->CloseActivePage();
    Pager->CloseActivePage();
    EXPECT_EQ(Pager->VisibleTabCount(), 0);
    EXPECT_EQ(Pager->ActivePage()->Caption(), "C") << "the last tab closed keeps its page active, hidden";
    EXPECT_FALSE(Pager->ActivePage()->Visible());
    EXPECT_FALSE(Pager->OpenClosedPage(nullptr));
    EXPECT_TRUE(Pager->OpenClosedPage(Pager->VazPages(2)));
    EXPECT_TRUE(Pager->VazPages(2)->Visible()) << "the only tab again, and shown";
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 2);
    Pager->OpenAllClosedPages();
    EXPECT_EQ(Pager->VisibleTabCount(), 3);
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 0);
    EXPECT_FALSE(Pager->ClosedListButton()->Visible());
    Pager->ButtonSettings()->SetClosedListButton(false);
    EXPECT_EQ(Pager->ClosedListButton(), nullptr) << "turned off, the button goes";
}

TEST_F(PagerButtons, FreeOnCloseFreesThePageAndItsButtonAfterTheClick) {
    TVazOfficePager* Pager = ClosingPager({"A", "B"});
    Pager->SetFreeOnClose(true);
    TVazGlowButton* Button = Pager->VazPages(0)->CloseButton();
    Click(Button);
    EXPECT_EQ(Pager->VazPageCount(), 1);
    EXPECT_EQ(Pager->ActivePage()->Caption(), "B");
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 0) << "freed pages are not listed";
    EXPECT_EQ(Pager->PendingCloseButtonCount(), 0) << "the posted message arrived within the click";
    Pager->ButtonSettings()->SetCloseButton(false);
    EXPECT_EQ(Pager->PendingCloseButtonCount(), 1);
    delete Pager;  // drains what is still waiting
}

TEST_F(PagerButtons, TheSingleCloseButtonClosesTheActivePage) {
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->ButtonSettings()->SetCloseButton(true);
    Pager->SetActivePageIndex(1);
    ProcessPendingMessages();
    ASSERT_NE(Pager->GlobalCloseButton(), nullptr);
    Click(Pager->GlobalCloseButton());
    EXPECT_FALSE(Pager->VazPages(1)->TabVisible());
    Pager->VazPages(0)->SetShowClose(false);
    EXPECT_FALSE(Pager->GlobalCloseButton()->Enabled()) << "the active page cannot be closed";
}

TEST_F(PagerButtons, ListButtonsReportWhereTheirMenusWouldOpen) {
    TVazOfficePager* Pager = AddPager({"A", "&B"});
    Pager->SetActivePageIndex(0);
    auto* Menu = new TPopupMenu(Form);
    Pager->SetPageListMenu(Menu);
    Pager->ButtonSettings()->SetPageListButton(true);
    TPoint Reported{-1, -1};
    Pager->OnPageListClick = [&](TObject*, Integer X, Integer Y) { Reported = {X, Y}; };
    ProcessPendingMessages();
    Click(Pager->PageListButton());
    const TRect B = Pager->GetPageListButtonRect();
    EXPECT_EQ(Reported, Pager->ClientToScreen({B.Left, B.Bottom}));
    ASSERT_EQ(Menu->Items()->Count(), 2);
    EXPECT_EQ(Menu->Items()->Items(1)->Caption(), "&B");
    EXPECT_TRUE(Menu->Items()->Items(0)->Checked());
    Menu->Items()->Items(1)->Click();
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
}

TEST_F(PagerButtons, ScrollButtonsScrollAndSideTabsGetUprightGlyphs) {
    TVazOfficePager* Pager = AddPager({});
    Pager->TabSettings()->SetWidth(80);
    for (Integer I = 0; I < 8; ++I) Pager->AddVazPage("Page");
    Pager->ButtonSettings()->SetFirstButton(true);
    ProcessPendingMessages();
    ASSERT_NE(Pager->ScrollNextButton(), nullptr);
    EXPECT_FALSE(Pager->ScrollPrevButton()->Enabled());
    Integer Nexts = 0;
    Pager->OnNextClick = [&](TObject*) { ++Nexts; };
    Click(Pager->ScrollNextButton());
    EXPECT_EQ(Pager->TabScroller()->Position(), 1);
    EXPECT_EQ(Nexts, 1);
    EXPECT_TRUE(Pager->ScrollPrevButton()->Enabled());
    EXPECT_EQ(Pager->ScrollLastButton()->Width(), 0) << "no last button asked for";
    Click(Pager->ScrollFirstButton());
    EXPECT_EQ(Pager->TabScroller()->Position(), 0);

    const auto SameBytes = [](TGDIPPicture* A, TGDIPPicture* B) {
        return A->Datastream()->Size() == B->Datastream()->Size() &&
               std::memcmp(A->Datastream()->Memory(), B->Datastream()->Memory(), size_t(A->Datastream()->Size())) == 0;
    };
    TPageButtonSettings* S = Pager->ButtonSettings();
    EXPECT_TRUE(SameBytes(Pager->ScrollNextButton()->Picture(), S->ScrollButtonNextPicture()));
    Pager->SetTabPosition(TTabPosition::tpLeft);
    ASSERT_NE(Pager->ScrollNextButton(), nullptr);
    EXPECT_TRUE(SameBytes(Pager->ScrollNextButton()->Picture(), S->FScrollButtonDownPicture.get()));
    EXPECT_TRUE(SameBytes(Pager->ScrollFirstButton()->Picture(), S->FScrollButtonUpFirstPicture.get()));
    EXPECT_EQ(S->FScrollButtonUpFirstPicture->Height(), 16) << "the glyphs are drawn and embedded";
    TGDIPPicture Own;
    Own.Assign(S->ClosedListButtonPicture());
    S->SetScrollButtonNextPicture(&Own);
    EXPECT_TRUE(S->FNextPictureChanged);
    EXPECT_TRUE(SameBytes(Pager->ScrollNextButton()->Picture(), &Own)) << "a replaced picture shows on every side";
}

TEST_F(PagerButtons, APulsingTabStepsUpAndDownOnItsOwnTimer) {
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->VazPages(1)->SetGlow(true);
    ASSERT_NE(Pager->GlowTimer(), nullptr);
    EXPECT_EQ(Pager->GlowTimer()->Interval(), 40u);
    std::vector<Integer> Steps;
    for (Integer Tick = 0; Tick < 20; ++Tick) {
        AdvanceClock(40);
        Steps.push_back(Pager->GlowStep());
    }
    EXPECT_EQ(Steps, (std::vector<Integer>{20, 40, 60, 80, 100, 120, 140, 160, 140, 120, 100, 80, 60, 40, 20, 0, -20, 0, 20, 40}));
    Pager->VazPages(1)->SetGlow(false);
    EXPECT_FALSE(Pager->GlowTimer()->Enabled());
    Pager->SetGlow(false);
    Pager->VazPages(0)->SetGlow(true);
    EXPECT_FALSE(Pager->GlowTimer()->Enabled()) << "glow is off";
}

// A disabled button's glyph is drawn faded: black arrows looked as if they could be clicked.
TEST_F(PagerButtons, DisabledScrollButtonsFadeTheirGlyphs) {
    TVazOfficePager* Pager = AddPager({});
    Pager->TabSettings()->SetWidth(80);
    for (Integer I = 0; I < 8; ++I) Pager->AddVazPage("Page");
    ProcessPendingMessages();
    ASSERT_FALSE(Pager->ScrollPrevButton()->Enabled());
    ASSERT_TRUE(Pager->ScrollNextButton()->Enabled());
    // The darkest pixel of a button (its glyph), by its green channel.
    const auto Darkest = [&](TControl* Button) {
        Integer Least = 255;
        for (Integer Y = 3; Y < Button->Height() - 3; ++Y)
            for (Integer X = 3; X < Button->Width() - 3; ++X)
                Least = std::min<Integer>(Least, Integer(GetGValue(Pixel(Button, X, Y))));
        return Least;
    };
    EXPECT_LT(Darkest(Pager->ScrollNextButton()), 100);
    EXPECT_GT(Darkest(Pager->ScrollPrevButton()), 140);
}
