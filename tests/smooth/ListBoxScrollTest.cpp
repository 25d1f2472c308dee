// Scrolling on the manual clock: the eased glide, clamped targets, overscroll, flicks, the wheel,
// bringing items into view and the fading indicator.
#include "tests/smooth/ListBoxFixture.h"

class ListBoxScrollTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        std::vector<String> Captions;
        for (Integer I = 0; I < 100; ++I) Captions.push_back("Item " + IntToStr(I));
        AddItems(Captions);
        List->OnScroll = [this](TObject*, Double Current, Double) { Positions.push_back(Integer(Current)); };
    }
    std::vector<Integer> Positions;
};

TEST_F(ListBoxScrollTest, AGlideCoversAShrinkingShareOfTheRemainingWayAndEndsOnTheTarget) {
    List->SetNextScrollPosition(1600);
    Tick(3);
    EXPECT_EQ(Positions, (std::vector<Integer>{100, 194, 282}));
    Settle();
    EXPECT_EQ(List->CurrentScrollPosition(), 1600);
    EXPECT_EQ(Positions.back(), 1600);
}

TEST_F(ListBoxScrollTest, TargetsOutsideTheContentAreClamped) {
    const Integer Total = List->GetTotalHeight();
    ASSERT_GT(Total, 0);
    List->SetNextScrollPosition(Total + 500);
    Settle();
    EXPECT_EQ(List->GetScrollPosition(), Total);
    List->SetNextScrollPosition(-300);
    Settle();
    EXPECT_EQ(List->GetScrollPosition(), 0);
}

TEST_F(ListBoxScrollTest, DraggingPastTheTopShowsAtMostFiftyPixelsAndGlidesBack) {
    Press(100, 100);
    MoveTo(100, 150);
    MoveTo(100, 250);
    EXPECT_EQ(List->GetScrollPosition(), -50);
    Tick(60);  // held: the clock runs without a flick later
    Release(100, 250);
    Settle();
    EXPECT_EQ(List->GetScrollPosition(), 0);
}

TEST_F(ListBoxScrollTest, AFlickThrowsTheTargetBySpeedTimesDistance) {
    struct {
        ULONGLONG Milliseconds;
        Integer Throw;
    } const Cases[] = {{100, 100}, {50, 200}, {600, 0}};
    for (const auto& Case : Cases) {
        List->SetNextScrollPosition(0);
        Settle();
        Press(100, 250);
        MoveTo(100, 150);  // the content follows the finger 100 pixels up
        AdvanceClock(Case.Milliseconds);
        Release(100, 150);
        MoveTo(100, 150);
        EXPECT_EQ(List->NextScrollPosition(), 100 + Case.Throw) << Case.Milliseconds << " ms";
    }
}

TEST_F(ListBoxScrollTest, TheWheelScrollsByAnItemUnlessDetailsAreShown) {
    TestWheel(At(100, 100), -120);
    ProcessPendingMessages();
    EXPECT_EQ(List->NextScrollPosition(), 30);
    Settle();
    EXPECT_EQ(List->GetScrollPosition(), 30);

    auto* Detail = new TEdit(Form.get());
    List->SetDetailControl(Detail);
    List->SetSelectedItemIndex(1);
    List->ShowDetails(-1, true);
    TestWheel(At(100, 100), -120);
    ProcessPendingMessages();
    EXPECT_EQ(List->NextScrollPosition(), List->CurrentScrollPosition());
}

TEST_F(ListBoxScrollTest, ScrollInViewPutsAnItemBelowTheAreaOnTheFooter) {
    List->ScrollInView(20);
    const TRect E = EntryRect(20);
    EXPECT_EQ(E.Bottom - List->GetScrollPosition(), List->Height() - List->Footer()->GetHeight());
    List->ScrollInView(3);
    EXPECT_EQ(EntryRect(3).Top - List->GetScrollPosition(), List->Header()->GetHeight());
    const Integer Now = List->GetScrollPosition();
    List->ScrollInView(4);
    EXPECT_EQ(List->GetScrollPosition(), Now) << "a visible item does not move the list";
    List->ScrollToItem(50, true);
    EXPECT_EQ(List->SelectedItemIndex(), 50);
    List->ScrollToItem(500, true);
    EXPECT_EQ(List->SelectedItemIndex(), 50);
}

TEST_F(ListBoxScrollTest, TheIndicatorFadesAfterScrollingUnlessItAlwaysShows) {
    List->ScrollIndicator()->SetWidth(8);
    const Integer X = List->GetInsideRect().Right - 8 - 2 - List->LookupBar()->GetWidth() + 3;
    const auto Thumb = [&] { return Pixel(X, List->Header()->GetHeight() + 5); };
    List->SetNextScrollPosition(1);
    Tick(1);
    EXPECT_EQ(List->ScrollIndicator()->AnimationOpacity(), 100);
    Settle();
    EXPECT_EQ(List->ScrollIndicator()->AnimationOpacity(), 0);
    const COLORREF Background = Thumb();

    List->ScrollIndicator()->SetStyle(TScrollIndicatorStyle::ssAlways);
    List->Invalidate();
    EXPECT_NE(Thumb(), Background);
    List->ScrollIndicator()->SetStyle(TScrollIndicatorStyle::ssiPhone);
    List->ScrollIndicator()->SetFade(false);
    List->Invalidate();
    EXPECT_NE(Thumb(), Background) << "without fading the indicator stays";
    List->ScrollIndicator()->SetFade(true);
    EXPECT_EQ(Thumb(), Background);
}
