// The detail control sliding in from the right over the items and back, on the manual clock.
#include "platform/forms/ExtCtrls.h"
#include "tests/smooth/ListBoxFixture.h"

class ListBoxDetailTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        List->SetWidth(301);  // the slide covers 300 pixels
        AddItems({"one", "two", "three"});
        Detail = new TPanel(Form.get());
        List->SetDetailControl(Detail);
        List->OnShowDetail = [this](TObject*, Integer i) { Events.push_back("show " + IntToStr(i)); };
        List->OnHideDetail = [this](TObject*, Integer i) { Events.push_back("hide " + IntToStr(i)); };
    }
    TPanel* Detail = nullptr;
    std::vector<String> Events;
};

TEST_F(ListBoxDetailTest, TheControlCoversAQuarterOfTheRemainingWayEachTick) {
    List->ShowDetails(1);
    EXPECT_EQ(Detail->Parent(), List);
    EXPECT_EQ(Detail->Left(), 300);
    Tick();
    EXPECT_EQ(Detail->Left(), 225);
    Tick();
    EXPECT_EQ(Detail->Left(), 169);
    Settle();
    EXPECT_EQ(Detail->Left(), 0);
    EXPECT_EQ(Detail->Top(), List->Header()->GetHeight());
    EXPECT_EQ(List->DetailStatus(), TVazSmoothListBoxDetailStatus::dsDetailsVisible);

    List->HideDetails();
    Settle();
    EXPECT_EQ(Detail->Left(), 300);
    EXPECT_FALSE(Detail->Visible());
    EXPECT_EQ(Events, (std::vector<String>{"show 1", "hide 1"}));
}

TEST_F(ListBoxDetailTest, SpeedZeroOrBypassingTheTimerPlacesTheControlAtOnce) {
    List->ShowDetails(0, true);
    EXPECT_EQ(Detail->Left(), 0) << "bypassing the timer places it in the call";
    List->HideDetails();
    Settle();
    List->SetDetailSpeedFactor(0);
    List->ShowDetails(0);
    Tick();
    EXPECT_EQ(Detail->Left(), 0);
}

TEST_F(ListBoxDetailTest, AnItemsOwnControlWinsAndNothingHappensWithoutAControlOrItem) {
    auto* Own = new TPanel(Form.get());
    Item(2)->SetDetailControl(Own);
    List->ShowDetails(2, true);
    EXPECT_EQ(Own->Left(), 0);
    EXPECT_EQ(Detail->Parent(), nullptr);
    List->HideDetails();
    Settle();

    List->SetDetailControl(nullptr);
    Events.clear();
    List->ShowDetails(-1);
    List->ShowDetails(7);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(List->DetailStatus(), TVazSmoothListBoxDetailStatus::dsDetailsNotVisible);
}

TEST_F(ListBoxDetailTest, ResizingKeepsShownDetailsAtTheLeftAndSizesThemToTheArea) {
    List->ShowDetails(1, true);
    List->SetBounds(0, 0, 280, 300);
    EXPECT_EQ(Detail->Left(), 0);
    EXPECT_EQ(Detail->Width(), List->GetInsideRect().Right + 1);
}

TEST_F(ListBoxDetailTest, AClickOnARowOpensItsDetailsAndTheDetailKeyClosesThem) {
    const TRect E = EntryRect(1);
    Click(150, (E.Top + E.Bottom) / 2);
    EXPECT_EQ(List->SelectedItemIndex(), 1);
    Settle();
    EXPECT_EQ(Detail->Left(), 0);
    EXPECT_TRUE(Detail->Visible());
    // While shown, the mouse does not scroll the list.
    Press(150, 200);
    MoveTo(150, 100);
    Release(150, 100);
    EXPECT_EQ(List->GetScrollPosition(), 0);
    Keys({VK_SPACE});
    Settle();
    EXPECT_FALSE(Detail->Visible());
    EXPECT_EQ(Events, (std::vector<String>{"show 1", "hide 1"}));
}
