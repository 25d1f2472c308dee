#include <algorithm>

#include "tests/ribbon/QuickAccessFixture.h"

TEST_F(QuickAccessTest, OnlyARibbonPagerTakesTheToolBar) {
    auto* Loose = new TVazQuickAccessToolBar(Form);
    try {
        Loose->SetParent(Form);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Invalid Parent");
    }
    EXPECT_EQ(Loose->Parent(), nullptr);
    EXPECT_EQ(Pager->QuickAccessToolBar(), Bar);
}

TEST_F(QuickAccessTest, ControlsThatDoNotFitOverflowFromTheRightAndComeBackFromTheFront) {
    std::vector<TVazGlowButton*> B;
    Bar->BeginUpdate();
    for (Integer I = 0; I < 7; ++I) B.push_back(AddButton(70));
    Bar->EndUpdate();
    const auto& Shown = Bar->CtrlList();
    const auto& Hidden = Bar->HiddenCtrlList();
    ASSERT_FALSE(Hidden.empty());
    ASSERT_FALSE(Shown.empty());
    // Display order is kept across both lists, the hidden ones being the right end.
    std::vector<TControl*> All(Shown.begin(), Shown.end());
    All.insert(All.end(), Hidden.begin(), Hidden.end());
    EXPECT_EQ(All, std::vector<TControl*>(B.begin(), B.end()));
    for (TControl* C : Shown) EXPECT_LE(C->Left() + C->Width(), RowRight());
    for (TControl* C : Hidden) EXPECT_LT(C->Top() + C->Height(), 0) << "parked above the toolbar";
    EXPECT_TRUE(Bar->IsScrollButtonVisible());

    // Room for one more: the first hidden control comes back, the others stay hidden in order.
    TControl* FirstHidden = Hidden.front();
    const size_t HiddenBefore = Hidden.size();
    delete Shown.front();
    ProcessPendingMessages();
    EXPECT_EQ(std::count(Shown.begin(), Shown.end(), FirstHidden), 1);
    EXPECT_EQ(Hidden.size(), HiddenBefore - 1);
    EXPECT_GE(FirstHidden->Top(), 0);

    // Everything fits again: no scroll button.
    for (Integer I = 2; I < 7; ++I) B[I]->SetWidth(10);
    ProcessPendingMessages();
    EXPECT_TRUE(Hidden.empty());
    EXPECT_FALSE(Bar->IsScrollButtonVisible());
}

namespace {

// Each button is on the bar, within it and left of the scroll button when that shows, or in the
// overflow list, parked above the bar while it is still its child.
void ExpectEachButtonOnTheBarOrInTheOverflowList(TVazQuickAccessToolBar* Bar, const std::vector<TVazGlowButton*>& B) {
    const auto& Shown = Bar->CtrlList();
    const auto& Hidden = Bar->HiddenCtrlList();
    TRect Row;
    Bar->GetControlsRect(Row);
    const Integer Right = Bar->IsScrollButtonVisible() ? Bar->ScrollButton()->Left() : Row.Right;
    for (TVazGlowButton* Button : B) {
        SCOPED_TRACE(Button->Name());
        const bool OnBar = std::count(Shown.begin(), Shown.end(), Button) == 1;
        const bool Over = std::count(Hidden.begin(), Hidden.end(), Button) == 1;
        ASSERT_NE(OnBar, Over) << "in exactly one of the lists";
        if (OnBar) {
            EXPECT_GE(Button->Top(), 0);
            EXPECT_LE(Button->Top() + Button->Height(), Bar->Height());
            EXPECT_LE(Button->Left() + Button->Width(), Right);
        } else if (Button->Parent() == Bar) {
            EXPECT_LT(Button->Top() + Button->Height(), 0) << "parked above the bar";
        }
    }
}

}  // namespace

// The pager's re-layout lets the toolbar place its buttons after it decided the overflow.
TEST_F(QuickAccessTest, AResizedPagerLeavesEachButtonOnTheBarOrInTheOverflowList) {
    std::vector<TVazGlowButton*> B;
    for (Integer I = 0; I < 6; ++I) {
        B.push_back(AddButton(50));
        B.back()->SetName("B" + IntToStr(I));
    }
    for (const Integer Width : {560, 500, 420, 600, 640}) {
        SCOPED_TRACE(Width);
        Form->SetWidth(Width);
        ProcessPendingMessages();
        ExpectEachButtonOnTheBarOrInTheOverflowList(Bar, B);
    }
    EXPECT_TRUE(Bar->HiddenCtrlList().empty());
}

// As the builder's main window has it: six buttons read from its form file, the ribbon minimised
// and restored twice by Ctrl+F1, then a narrow window.
TEST_F(QuickAccessTest, SixButtonsOutliveMinimisingAndANarrowWindow) {
    std::vector<TVazGlowButton*> B;
    Bar->BeginLoading();
    for (const char* Caption : {"New", "Open", "Save", "Save As", "Build", "Close"}) {
        auto* Button = new TVazGlowButton(Form);
        Button->SetName(StringReplace(Caption, " ", "", {TReplaceFlag::rfReplaceAll}));
        Button->SetCaption(Caption);
        Button->SetParent(Bar);
        Button->SetBounds(50 * Integer(B.size()), 0, 50, 22);
        B.push_back(Button);
    }
    Bar->EndLoading();
    ProcessPendingMessages();
    for (Integer I = 0; I < 4; ++I) TestKeys({VK_CONTROL, VK_F1});
    ProcessPendingMessages();
    ASSERT_TRUE(Pager->Expanded());
    ExpectEachButtonOnTheBarOrInTheOverflowList(Bar, B);
    EXPECT_TRUE(Bar->HiddenCtrlList().empty());
    Form->SetWidth(424);
    ProcessPendingMessages();
    ExpectEachButtonOnTheBarOrInTheOverflowList(Bar, B);
    EXPECT_FALSE(Bar->HiddenCtrlList().empty());
}

// The removal message comes while the control is still a child: neither list may keep it.
TEST_F(QuickAccessTest, AFreedControlLeavesBothLists) {
    std::vector<TVazGlowButton*> B;
    for (Integer I = 0; I < 7; ++I) B.push_back(AddButton(70));
    TControl* Hidden = Bar->HiddenCtrlList().back();
    TControl* Shown = Bar->CtrlList().front();
    delete Hidden;
    delete Shown;
    ProcessPendingMessages();
    for (const TControlList* List : {&Bar->CtrlList(), &Bar->HiddenCtrlList()}) {
        EXPECT_EQ(std::count(List->begin(), List->end(), Hidden), 0);
        EXPECT_EQ(std::count(List->begin(), List->end(), Shown), 0);
    }
}

TEST_F(QuickAccessTest, CaptionWidthIsWhatTheControlsNeedWithinThePagersRectAndAtLeast60) {
    EXPECT_EQ(Bar->Width(), 60);
    AddButton(40);
    AddButton(40);
    EXPECT_EQ(Bar->Width(), std::min(Bar->GetRequiredWidth(), Pager->GetQATRect().Width()));
    for (Integer I = 0; I < 12; ++I) AddButton(40);
    EXPECT_EQ(Bar->Width(), Pager->GetQATRect().Width());
    EXPECT_EQ(Bar->Left(), Pager->GetQATRect().Left);
}

TEST_F(QuickAccessTest, FullSizeTakesThePagersWholeRectangle) {
    Bar->SetFullSize(true);
    const TRect R = Pager->GetQATRect();
    EXPECT_EQ(Bar->BoundsRect(), TRect(R.Left, R.Top, R.Left + std::max(R.Width(), 60), R.Bottom));
}

// The bracket closes whatever the visibility was when each side of it ran.
TEST_F(QuickAccessTest, UpdateBracketBalancesWhateverTheVisibility) {
    Bar->BeginUpdate();
    Bar->SetVisible(false);
    EXPECT_EQ(Bar->UpdateCount(), 1);
    Bar->EndUpdate();
    EXPECT_EQ(Bar->UpdateCount(), 0);
    Bar->BeginUpdate();
    Bar->SetVisible(true);
    Bar->EndUpdate();
    EXPECT_EQ(Bar->UpdateCount(), 0);
}

TEST_F(QuickAccessTest, CustomizeButtonMovesIntoTheOverflowWindowAndBack) {
    Bar->SetShowCustomizeOption(true);
    TVazVistaButton* Customize = Bar->CustomizeButton();
    ASSERT_NE(Customize, nullptr);
    EXPECT_TRUE(Customize->Visible());
    std::vector<TVazGlowButton*> B;
    for (Integer I = 0; I < 7; ++I) B.push_back(AddButton(70));
    EXPECT_FALSE(Customize->Visible());

    // The window opens on the press of the scroll button.
    TVazVistaButton* Scroll = Bar->ScrollButton();
    TestMouseDown(At(Scroll, 5, 5));
    ProcessPendingMessages();
    ASSERT_NE(Bar->OverflowWindow(), nullptr);
    EXPECT_TRUE(Bar->OverflowWindow()->Visible());
    EXPECT_TRUE(Scroll->Down());
    std::vector<TControl*> Expected(Bar->HiddenCtrlList().begin(), Bar->HiddenCtrlList().end());
    Expected.push_back(Customize);
    EXPECT_EQ(Bar->OverflowWindowPanel()->HostedControls(), Expected);
    TestMouseUp(At(Scroll, 5, 5));

    Bar->HideOverflowWindow();
    EXPECT_FALSE(Scroll->Down());
    for (TVazGlowButton* Button : B) Button->SetWidth(8);
    ProcessPendingMessages();
    EXPECT_TRUE(Bar->HiddenCtrlList().empty());
    EXPECT_EQ(Customize->Parent(), Bar);
    EXPECT_TRUE(Customize->Visible());
    for (TVazGlowButton* Button : B) EXPECT_EQ(Button->Parent(), Bar);
}

TEST_F(QuickAccessTest, EscClosesTheOverflowWindow) {
    for (Integer I = 0; I < 7; ++I) AddButton(70);
    TestMouseDown(At(Bar->ScrollButton(), 5, 5));
    TestMouseUp(At(Bar->ScrollButton(), 5, 5));
    ProcessPendingMessages();
    ASSERT_TRUE(Bar->OverflowWindow()->Visible());
    TestKeys({VK_ESCAPE});
    ProcessPendingMessages();
    EXPECT_FALSE(Bar->OverflowWindow()->Visible());
    EXPECT_FALSE(Bar->ScrollButton()->Down());
}

TEST_F(QuickAccessTest, AnEmptyOverflowPanelIsNeverShown) {
    Bar->ShowOverflowWindow();
    EXPECT_TRUE(!Bar->OverflowWindow() || !Bar->OverflowWindow()->Visible());
}

// In the caption the pager decides the height; without a caption the images do.
TEST_F(QuickAccessTest, ImageListsChangeTheHeightByTheImageHeights) {
    Pager->Caption()->SetVisible(false);
    TImageList Small(nullptr, 16, 16), Large(nullptr, 24, 24);
    Bar->SetImages(&Small);
    const Integer H = Bar->Height();
    Bar->SetImages(&Large);
    EXPECT_EQ(Bar->Height(), H + 8);
    Bar->SetImages(nullptr);
    EXPECT_EQ(Bar->Height(), H - 16);
}

TEST_F(QuickAccessTest, AFreedImageListIsForgotten) {
    auto* Images = new TImageList(Form, 16, 16);
    Bar->SetImages(Images);
    delete Images;
    EXPECT_EQ(Bar->Images(), nullptr);
}

// The window's controls belong to the form: the toolbar going first takes them with it, and
// nothing is left pointing at them.
TEST_F(QuickAccessTest, FreedWhileItsOverflowWindowHoldsControls) {
    Bar->SetShowCustomizeOption(true);
    for (Integer I = 0; I < 7; ++I) AddButton(70);
    Bar->ShowOverflowWindow();
    ASSERT_TRUE(Bar->OverflowWindow()->Visible());
    const Integer Before = Form->ComponentCount();
    const Integer Hidden = Integer(Bar->HiddenCtrlList().size());
    delete Bar;
    ProcessPendingMessages();
    EXPECT_EQ(Pager->QuickAccessToolBar(), nullptr);
    EXPECT_EQ(Form->ComponentCount(), Before - 1 - 7) << Hidden << " of them were in the window";
}
