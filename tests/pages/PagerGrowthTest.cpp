// Pages added one by one: an add does the work of one page whatever the count, and what the
// pager keeps between adds follows every other change of its pages.
#include <set>

#include "tests/pages/PagerFixture.h"

namespace {

class PagerGrowth : public PagerTest {};

// A control that counts the times it is placed.
class TPlacedControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override {
        ++Placed;
        TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    }
    Integer Placed = 0;
};

}  // namespace

// An added page that does not show makes no window, and the pager's other controls are not laid
// out again for it: each add costs the same whatever the count.
TEST_F(PagerGrowth, AddsMakeNoWindowAndMoveNoOtherControl) {
    TVazOfficePager* Pager = AddPager({"A"});
    Pager->SetActivePageIndex(0);
    auto* Bar = new TPlacedControl(Form);
    Bar->SetParent(Pager);
    Bar->SetHeight(10);
    Bar->SetAlign(TAlign::alBottom);
    while (!Pager->ScrollNextButton()) Pager->AddVazPage("Page");  // its buttons come once
    const TRect Place = Bar->BoundsRect();
    Bar->Placed = 0;
    for (Integer I = 0; I < 30; ++I) Pager->AddVazPage("Page");
    EXPECT_EQ(Bar->Placed, 0);
    EXPECT_EQ(Bar->BoundsRect(), Place);
    for (Integer I = 1; I < Pager->VazPageCount(); ++I) EXPECT_FALSE(Pager->VazPages(I)->HandleAllocated()) << I;
    Pager->SetActivePageIndex(5);
    ProcessPendingMessages();
    EXPECT_TRUE(Pager->VazPages(5)->HandleAllocated());
    EXPECT_TRUE(IsWindowVisible(Pager->VazPages(5)->Handle()));
    EXPECT_EQ(Pager->VazPages(5)->BoundsRect(), Pager->GetPageRect());
}

// The scroll buttons' faded glyphs are made once, not again on each add; a new picture gets its own.
TEST_F(PagerGrowth, AddsKeepTheFadedGlyphsAlreadyMade) {
    TVazOfficePager* Pager = AddPager({});
    Pager->TabSettings()->SetWidth(80);
    std::set<const TMemoryStream*> Faded;
    for (Integer I = 0; I < 40; ++I) {
        Pager->AddVazPage("Page");
        if (TVazGlowButton* Next = Pager->ScrollNextButton()) Faded.insert(Next->DisabledPicture()->Datastream());
    }
    ASSERT_EQ(Faded.size(), 1u);
    TPageButtonSettings* S = Pager->ButtonSettings();
    TGDIPPicture Own;
    Own.Assign(S->ClosedListButtonPicture());
    S->SetScrollButtonNextPicture(&Own);
    TGDIPPicture* Dimmed = Pager->ScrollNextButton()->DisabledPicture();
    EXPECT_NE(Dimmed->Datastream(), *Faded.begin());
    EXPECT_FALSE(Dimmed->Empty());
    EXPECT_EQ(Dimmed->Width(), Own.Width());
}

// The order number a new page takes, the count of shown tabs and each page's place stay true
// through every change of the pages, not only through adds.
TEST_F(PagerGrowth, KeptCountsFollowEveryChangeOfThePages) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C", "D"});
    const auto Check = [&](const char* Step) {
        Integer Next = 0, Shown = 0;
        for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
            Next = std::max(Next, Pager->VazPages(I)->TabIndex() + 1);
            Shown += Pager->VazPages(I)->TabVisible();
            EXPECT_EQ(Pager->VazPages(I)->PageIndex(), I) << Step;
        }
        EXPECT_EQ(Pager->NextTabIndex(), Next) << Step;
        EXPECT_EQ(Pager->VisibleTabCount(), Shown) << Step;
    };
    Check("made");
    Pager->VazPages(3)->SetTabIndex(9);
    Check("renumbered");
    delete Pager->VazPages(3);
    Check("the highest number freed");
    Pager->VazPages(0)->SetTabVisible(false);
    Check("a tab hidden");
    Pager->VazPages(1)->Assign(Pager->VazPages(0));
    Check("a hidden tab copied");
    Pager->MoveVazPage(0, 2);
    Check("moved");
    TVazOfficePage* Left = Pager->VazPages(0);
    Pager->RemoveVazPage(Left);
    Check("removed");
    EXPECT_EQ(Pager->IndexOfPage(Left), -1);
    Pager->AddVazPage(Left);
    Check("added back");
    EXPECT_EQ(Pager->AddVazPage("E"), 3);
    Check("added");
    EXPECT_EQ(Pager->VazPages(3)->TabIndex(), 4) << "above the page added back";
}
