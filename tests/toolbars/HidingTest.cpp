#include "tests/toolbars/DockFixture.h"
#include "toolbars/ToolBarsTesting.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

// A docked toolbar with the items A, S1, B, C, S2, D (S1 and S2 separators), 135 long in full.
class HidingTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Bar = new TVazToolBar(Form);
        Bar->SetParent(AddPanel());
        for (const char* Name : {"A", "S1", "B", "C", "S2", "D"}) {
            TControl* C = Name[0] == 'S' ? static_cast<TControl*>(new TVazToolBarSeparator(Form)) : new TSolidControl(Form);
            C->SetName(Name);
            C->SetBounds(Bar->Width() + 100, 0, 23, 22);
            C->SetParent(Bar);
        }
    }

    void Squeeze(Integer Width) {
        TBoundChangeGuard Guard(Bar);
        Bar->SetWidth(Width);
    }

    // A toolbar that does not give way leaves this one Width pixels of its row.
    void SqueezeInRow(Integer Width) {
        auto* P = static_cast<TVazDockPanel*>(Bar->Parent());
        const Integer Other = P->Width() - Width - 8;
        P->Rows()->MoveToolBarToRow(Dock(P, Other, Other), 0);
        ASSERT_EQ(Bar->Width(), Width);
    }

    std::string Hidden() const {
        std::string Result;
        for (TControl* C : Bar->HiddenControls()) Result += (Result.empty() ? "" : " ") + C->Name();
        return Result;
    }

    TControl* Item(const char* Name) const { return static_cast<TControl*>(Form->FindComponent(Name)); }

    TVazToolBar* Bar = nullptr;
};

TEST_F(HidingTest, SqueezedHidesTheLeastRecentlyUsedWithTheirGroupsSeparatorAndGivesThemBackInReverse) {
    ASSERT_EQ(Bar->Width(), 135);
    const auto Chevron = [this] { return Pixel(Bar, Bar->Width() - 7, 5); };  // on its first stroke
    EXPECT_NE(Chevron(), COLORREF(clBlack)) << "everything shows: no chevron";
    Squeeze(130);
    EXPECT_EQ(Chevron(), COLORREF(clBlack)) << "items are hidden: the chevron says so";
    EXPECT_EQ(Hidden(), "D S2") << "a group all hidden takes its separator along";
    EXPECT_GT(Item("D")->Top(), Bar->Height()) << "out of sight";
    Squeeze(100);
    EXPECT_EQ(Hidden(), "D S2 C");
    Squeeze(70);
    EXPECT_EQ(Hidden(), "D S2 C B S1");

    Squeeze(100);
    EXPECT_EQ(Hidden(), "D S2 C") << "B comes back with its group's separator";
    Squeeze(135);
    EXPECT_EQ(Hidden(), "");
    EXPECT_EQ(Item("D")->Left(), 9 + 23 + 10 + 23 + 23 + 10);
}

// However many items go at once, the toolbar looks at each of them once to choose them.
TEST_F(HidingTest, SqueezingALongToolBarWeighsEachItemOnce) {
    constexpr size_t Extra = 300;
    for (size_t I = 0; I < Extra; ++I) {
        auto* C = new TSolidControl(Form);
        C->SetName("X" + std::to_string(I));
        C->SetBounds(Bar->Width() + 100, 0, 23, 22);
        C->SetParent(Bar);
    }
    const size_t Before = ToolBarItemsWeighedForHiding();
    Squeeze(70);
    EXPECT_TRUE(Hidden().ends_with(" D S2 C B S1")) << Hidden();
    EXPECT_EQ(Bar->HiddenControls().size(), Extra + 5);
    EXPECT_LE(ToolBarItemsWeighedForHiding() - Before, 2 * (Extra + 6));
}

TEST_F(HidingTest, UsedItemIsHiddenLast) {
    Bar->MoveUpInRUList(Item("D"));
    Squeeze(110);
    EXPECT_EQ(Hidden(), "C B S1") << "D was used: C and B go, and their group's separator";
    Bar->MoveUpInRUList(Item("C"));
    EXPECT_EQ(Hidden(), "B A S1") << "C comes back with its separator and the least recently used A goes";
}

TEST_F(HidingTest, FullSizeAndFloatingGiveEverythingBack) {
    Squeeze(70);
    ASSERT_FALSE(Hidden().empty());
    Bar->SetFullSize(true);
    EXPECT_EQ(Hidden(), "");
    Bar->SetFullSize(false);
    Squeeze(70);
    ASSERT_FALSE(Hidden().empty());
    Bar->SetToolBarFloating(TPoint(300, 300));
    EXPECT_EQ(Hidden(), "");
}

// The bracket holds the hiding back; its end catches up.
TEST_F(HidingTest, EndOfUpdateGivesBackWhatFits) {
    SqueezeInRow(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    Bar->BeginUpdate();
    Item("A")->SetWidth(3);
    EXPECT_EQ(Hidden(), "D S2 C");
    Bar->EndUpdate();
    EXPECT_EQ(Hidden(), "D S2") << "C fits again; D with its separator does not";
}

// A shown item that narrows lets a hidden one come back.
TEST_F(HidingTest, ItemChangingItsSizeRunsTheHiding) {
    ProcessPendingMessages();
    SqueezeInRow(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    Item("A")->SetWidth(3);
    EXPECT_EQ(Hidden(), "D S2");
}

// Items hidden before loading stay hidden through it; at its end the toolbar takes its full length,
// and the first paint gives back what fits there.
TEST_F(HidingTest, FirstPaintGivesBackWhatFits) {
    Squeeze(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    Bar->BeginLoading();
    Item("A")->SetWidth(3);
    Squeeze(90);
    EXPECT_EQ(Hidden(), "D S2 C") << "no hiding while loading";
    Bar->EndLoading();
    ASSERT_EQ(Bar->Width(), 9 + 3 + 10 + 23 + 23 + 10 + 23 + 14);
    EXPECT_EQ(Hidden(), "D S2 C") << "nothing gives them back before the paint";
    ProcessPendingMessages();
    EXPECT_EQ(Hidden(), "");
    EXPECT_EQ(Item("D")->BoundsRect(), Bounds(9 + 3 + 10 + 23 + 23 + 10, 2, 23, 22));
}

// An item moved by hand shows again; its group stays consistent with what remains hidden.
TEST_F(HidingTest, MovingAHiddenItemShowsIt) {
    SqueezeInRow(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    Bar->MoveToolBarControl(Bar->IndexOfToolBarControl(Item("C")), 0);
    EXPECT_EQ(Bar->GetToolBarControls(0), Item("C"));
    EXPECT_FALSE(Bar->IsHiddenControl(Item("C")));
    EXPECT_EQ(Item("C")->Left(), 9);
    EXPECT_EQ(Hidden(), "D S2 B S1") << "B, used least recently, makes room for it";
}

// Moving items to the front all at once ends as moving each in turn does: the moved ones show
// again, and their use is forgotten (what was hidden goes first to make room).
class HidingMoveTest : public HidingTest, public testing::WithParamInterface<bool> {};

TEST_P(HidingMoveTest, ManyToTheFrontAtOnceEndAsEachInTurn) {
    SqueezeInRow(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    const TControlList Ordered{Item("C"), Item("A"), Item("D")};
    if (GetParam()) {
        TControlList WithStrays = Ordered;
        WithStrays.insert(WithStrays.begin() + 1, new TSolidControl(Form));  // not on the toolbar
        WithStrays.push_back(Item("C"));
        Bar->MoveToolBarControlsFirst(WithStrays);
    } else {
        for (Integer J = 0; J < Integer(Ordered.size()); ++J)
            if (const Integer From = Bar->IndexOfToolBarControl(Ordered[size_t(J)]); From != J)
                Bar->MoveToolBarControl(From, J);
    }
    std::string Order;
    for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I) Order += Bar->GetToolBarControls(I)->Name() + " ";
    EXPECT_EQ(Order, "C A D S1 B S2 ");
    EXPECT_EQ(Hidden(), "S2 B S1");
    EXPECT_EQ(Item("D")->Left(), 9 + 23 + 23);
}

INSTANTIATE_TEST_SUITE_P(EachInTurnAndAtOnce, HidingMoveTest, testing::Bool());

// Items the option drop-down holds still belong to the toolbar's full length.
TEST_F(HidingTest, FullLengthCountsTheItemsTheDropDownHolds) {
    SqueezeInRow(100);
    ASSERT_EQ(Hidden(), "D S2 C");
    Bar->ShowOptionWindow();
    ASSERT_NE(Item("D")->Parent(), Bar);
    EXPECT_EQ(Bar->GetMinimumLength(), 135);
    Bar->HideOptionWindow();
}

// A vertical toolbar hides and gives back by its items' heights the same way.
TEST_F(HidingTest, VerticalToolBarHidesByHeight) {
    auto* V = new TVazToolBar(Form);
    V->SetParent(AddPanel(TDockAlign::daLeft));
    std::vector<TControl*> Items;
    for (const char* Name : {"A", "S1", "B", "C", "S2", "D"}) {
        TControl* C = Name[0] == 'S' ? static_cast<TControl*>(new TVazToolBarSeparator(Form)) : new TSolidControl(Form);
        C->SetBounds(0, V->Height() + 100, 23, 22);
        C->SetParent(V);
        Items.push_back(C);
    }
    ASSERT_EQ(V->Height(), 9 + 22 + 10 + 22 + 22 + 10 + 22 + 14);
    const auto HiddenAt = [&](Integer Height) {
        {
            TBoundChangeGuard Guard(V);
            V->SetHeight(Height);
        }
        std::string Result;
        for (TControl* C : V->HiddenControls())
            Result += std::string(Result.empty() ? "" : " ") + "ASBCSD"[std::find(Items.begin(), Items.end(), C) - Items.begin()];
        return Result;
    };
    EXPECT_EQ(HiddenAt(126), "D S");
    EXPECT_EQ(HiddenAt(96), "D S C");
    EXPECT_EQ(HiddenAt(66), "D S C B S");
    EXPECT_EQ(HiddenAt(96), "D S C");
    EXPECT_EQ(HiddenAt(131), "");
    EXPECT_EQ(Items[5]->Top(), 9 + 22 + 10 + 22 + 22 + 10);
}

}  // namespace
