#include "tests/toolbars/RibbonFixture.h"
#include "toolbars/VazCompactWindow.h"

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

// Only a collapsed group's button gets the click again: its own window opens.
TEST_F(RibbonTest, ClickReplayReachesTheCompactButtonUnderThePointerButNotTheDroppedOne) {
    const auto Collapsed = [this](Integer X) {
        TVazToolBar* T = Group(Page, X, 100);
        Glow(T, 10, 10);
        T->SetCompact(true);
        return T;
    };
    TVazToolBar* Dropped = Collapsed(3);
    TVazToolBar* Other = Collapsed(150);
    TVazGlowButton* Plain = Glow(Group(Page, 300, 100), 10, 10);
    Plain->OnClick = Logger("plain");
    ProcessPendingMessages();
    Pager->SetLastDroppedCompactBtn(Dropped->CompactButton());
    for (TControl* Under : {static_cast<TControl*>(Dropped->CompactButton()), static_cast<TControl*>(Plain)}) {
        TestMouseMove(At(Under, 5, 5));
        Pager->ClickGlowButtonUnderCursor();
    }
    EXPECT_FALSE(Dropped->CompactWindow()->Visible());
    EXPECT_TRUE(FLog.empty());
    TestMouseMove(At(Other->CompactButton(), 5, 5));
    Pager->ClickGlowButtonUnderCursor();
    EXPECT_TRUE(Other->CompactWindow()->Visible());
    delete Dropped;
    EXPECT_EQ(Pager->FLastDroppedCompactBtn, nullptr);
}

}  // namespace
