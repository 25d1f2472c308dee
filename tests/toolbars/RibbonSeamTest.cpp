#include "tests/toolbars/RibbonFixture.h"

namespace {

TEST_F(RibbonTest, PageToolbarsFollowThePagerStylerAlsoInTheMinimisedRibbon) {
    TVazToolBar* T = Group(Page, 3, 100);
    EXPECT_EQ(Page->VazToolBars(), TVazToolBarList{T});
    EXPECT_EQ(T->CurrentToolBarStyler(), Pager->InternalToolBarStyler());

    auto* Styler = new TCustomVazToolBarStyler(Form);
    Pager->SetToolBarStyler(Styler);
    EXPECT_EQ(T->CurrentToolBarStyler(), Styler) << "the pager hands a new styler to its pages' toolbars";

    TCustomMinimizedRibbonWindow Window(nullptr);
    Window.FVazToolBarPager = Pager;
    TCustomRibbonPage* Copy = NewPage(&Window);
    Copy->FSelfClone = Page;
    EXPECT_EQ(Copy->VazToolBarPager(), Pager);
    TVazToolBar* Shown = Group(Copy, 3, 100);
    EXPECT_EQ(Shown->CurrentToolBarStyler(), Styler);
    EXPECT_EQ(HostPage(Shown), Page) << "group colours come from the page it was copied from";
    EXPECT_EQ(HostPager(Shown), Pager);

    delete Styler;
    EXPECT_EQ(T->CurrentToolBarStyler(), Pager->InternalToolBarStyler());
    T->SetParent(nullptr);
    EXPECT_TRUE(Page->VazToolBars().empty());
    delete T;
}

TEST_F(RibbonTest, ToolbarOrderOnAPage) {
    Page->SetAutoPosition(false);
    TVazToolBar* Right = Group(Page, 300, 80);
    TVazToolBar* Left = Group(Page, 10, 50);
    TVazToolBar* Hidden = Group(Page, 100, 50);
    Hidden->Hide();
    TVazToolBarList List;
    Page->GetToolBarsLeftToRight(List);
    EXPECT_EQ(List, (TVazToolBarList{Left, Right}));

    Page->SetAutoPosition(true);
    Page->PositionToolBars();
    EXPECT_EQ(TRect(Right->Left(), Right->Top(), Right->Left(), Right->Height()), TRect(3, 3, 3, 94))
        << "in the page's own order, hidden ones skipped";
    EXPECT_EQ(Left->Left(), Right->Left() + Right->Width() + 3);
}

TEST_F(RibbonTest, MinimisedRibbonHidesOnDeactivateUnlessBlocked) {
    TCustomMinimizedRibbonWindow Window(nullptr);
    EXPECT_TRUE(Window.CanHideOnDeactivate());
    Window.FVazToolBarPager = Pager;
    Pager->FBlockHide = true;
    EXPECT_FALSE(Window.CanHideOnDeactivate());
    Pager->FBlockHide = false;
    Window.FHideOnDeActivate = false;
    EXPECT_FALSE(Window.CanHideOnDeactivate());
}

TEST_F(RibbonTest, ClickReplayReachesTheButtonUnderThePointerButNotTheDroppedOne) {
    TVazToolBar* T = Group(Page, 3, 200);
    TVazGlowButton* A = Glow(T, 10, 10);
    TVazGlowButton* B = Glow(T, 60, 10);
    A->OnClick = Logger("A");
    B->OnClick = Logger("B");
    ProcessPendingMessages();
    Pager->SetLastDroppedCompactBtn(A);
    TestMouseMove(At(A, 5, 5));
    Pager->ClickGlowButtonUnderCursor();
    EXPECT_TRUE(FLog.empty());
    TestMouseMove(At(B, 5, 5));
    Pager->ClickGlowButtonUnderCursor();
    EXPECT_EQ(FLog, std::vector<std::string>{"B"});
    EXPECT_TRUE(B->Focused());
    delete A;
    EXPECT_EQ(Pager->FLastDroppedCompactBtn, nullptr);
}

}  // namespace
