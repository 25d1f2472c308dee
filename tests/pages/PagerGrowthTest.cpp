// Pages added one by one: an add does the work of one page whatever the count, and what the
// pager keeps between adds follows every other change of its pages.
#include <functional>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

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

// What a caller reads of a pager's layout: its rows, every tab's place, and the place, look and
// state of each control on it (pages and buttons).
struct TLayoutSeen {
    Integer Rows = 0, RowSize = 0;
    std::vector<TPoint> RowSpans;
    std::vector<TRect> Tabs;
    std::vector<std::tuple<TRect, bool, bool, Integer>> Controls;
    bool operator==(const TLayoutSeen&) const = default;
};

TLayoutSeen Seen(TVazOfficePager* Pager) {
    TLayoutSeen S;
    S.Rows = Pager->RowCount();
    S.RowSize = Pager->TabRowSize();
    for (Integer R = 1; Pager->MultiLine() && R <= Pager->RowCount(); ++R) S.RowSpans.push_back(Pager->TabRow(R));
    for (Integer I = 0; I < Pager->VazPageCount(); ++I) S.Tabs.push_back(Pager->GetTabRect(I));
    for (Integer I = 0; I < Pager->ControlCount(); ++I) {
        TControl* C = Pager->Controls(I);
        S.Controls.emplace_back(C->BoundsRect(), C->Visible(), C->Enabled(), C->Tag());
    }
    return S;
}

void PrintTo(const TLayoutSeen& S, std::ostream* Out) {
    const auto Print = [Out](const TRect& R) { *Out << " [" << R.Left << "," << R.Top << "," << R.Right << "," << R.Bottom << "]"; };
    *Out << S.Rows << " rows of " << S.RowSize << ", rows";
    for (const TPoint& P : S.RowSpans) *Out << " (" << P.X << "," << P.Y << ")";
    *Out << ", tabs";
    for (const TRect& R : S.Tabs) Print(R);
    *Out << ", controls";
    for (const auto& [R, Visible, Enabled, Tag] : S.Controls) {
        Print(R);
        *Out << Visible << Enabled << " " << Tag;
    }
}

// Captions of several lengths, so that rows end at different places.
String Caption(Integer I) {
    static const char* const Words[] = {"Page", "A longer caption", "x", "Settings", "Files to send"};
    return String(Words[I % 5]) + " " + IntToStr(I);
}

}  // namespace

// An added page that does not show makes no window, and the pager's other controls are not laid
// out again for it: each add costs the same whatever the count, whether the pager adds the page
// or a page made on its own joins the pager.
TEST_F(PagerGrowth, AddsMakeNoWindowAndMoveNoOtherControl) {
    const std::function<void(TVazOfficePager*)> Roads[] = {
        [](TVazOfficePager* Pager) { Pager->AddVazPage("Page"); },
        [](TVazOfficePager* Pager) {
            auto* Page = new TVazOfficePage(Pager);
            Page->SetCaption("Page");
            Page->SetVazOfficePager(Pager);
        }};
    for (const auto& Add : Roads) {
        SCOPED_TRACE(&Add - Roads);
        TVazOfficePager* Pager = AddPager({"A"});
        Pager->SetActivePageIndex(0);
        auto* Bar = new TPlacedControl(Form);
        Bar->SetParent(Pager);
        Bar->SetHeight(10);
        Bar->SetAlign(TAlign::alBottom);
        while (!Pager->ScrollNextButton()) Add(Pager);  // its buttons come once
        const TRect Place = Bar->BoundsRect();
        Bar->Placed = 0;
        for (Integer I = 0; I < 30; ++I) Add(Pager);
        EXPECT_EQ(Bar->Placed, 0);
        EXPECT_EQ(Bar->BoundsRect(), Place);
        for (Integer I = 1; I < Pager->VazPageCount(); ++I) EXPECT_FALSE(Pager->VazPages(I)->HandleAllocated()) << I;
        Pager->SetActivePageIndex(5);
        ProcessPendingMessages();
        EXPECT_TRUE(Pager->VazPages(5)->HandleAllocated());
        EXPECT_TRUE(IsWindowVisible(Pager->VazPages(5)->Handle()));
        EXPECT_EQ(Pager->VazPages(5)->BoundsRect(), Pager->GetPageRect());
        delete Pager;
    }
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

// A tab added to rows goes where laying out every tab again puts it, in every tab position, with
// gaps between the rows, the active row moved next to the pages, a tab hidden and one made longer
// on the way. The active page follows the page area at once.
TEST_F(PagerGrowth, AddedTabsGoWhereARelayoutPutsThem) {
    using enum TTabPosition;
    struct TCase {
        TTabPosition Position;
        bool Gaps;
        Integer Active, Hidden;  // the page made active, the page whose tab hides, as they come
    };
    const TCase Cases[] = {{tpTop, false, -1, -1}, {tpBottom, true, 3, -1}, {tpLeft, false, 12, 7}, {tpRight, true, 0, 20},
                           {tpTop, true, 30, 0}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Integer(Case.Position));
        TVazOfficePager* Pager = AddPager({});
        Pager->SetTabPosition(Case.Position);
        Pager->SetShowNonSelectedTabs(Case.Gaps);
        Pager->SetMultiLine(true);
        for (Integer I = 0; I < 40; ++I) {
            Pager->AddVazPage(Caption(I));
            if (TVazOfficePage* Active = Pager->ActivePage()) {
                const TRect Area = Pager->GetPageRect();  // with more rows than room, of no size
                EXPECT_EQ(Active->BoundsRect(), Bounds(Area.Left, Area.Top, std::max(0, Area.Width()), std::max(0, Area.Height())));
            }
            ProcessPendingMessages();  // the hidden pages follow the page area
            const TLayoutSeen Added = Seen(Pager);
            Pager->UpdateMultiLine();
            ASSERT_EQ(Added, Seen(Pager)) << "page " << I;
            if (I == Case.Active) Pager->SetActivePageIndex(I);
            if (I == Case.Hidden) Pager->VazPages(I)->SetTabVisible(false);
            if (I == 15) Pager->VazPages(4)->SetShowCheckBox(true);  // a longer tab, laid out by the next add
        }
        EXPECT_GT(Pager->RowCount(), 5);
        delete Pager;
    }
}

// Each page added to rows places its own tab, and the active row's when it starts a row, and
// moves no hidden page: the work of a run of adds grows as the run, not as the pages already there.
TEST_F(PagerGrowth, AnAddedTabIsPlacedAloneInRows) {
    class TCountedPage : public TVazOfficePage {
    public:
        TCountedPage(TComponent* AOwner, Integer& Placed) : TVazOfficePage(AOwner), FPlaced(Placed) {}
        void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override {
            ++FPlaced;
            TVazOfficePage::SetBounds(ALeft, ATop, AWidth, AHeight);
        }

    private:
        Integer& FPlaced;
    };
    Integer PagesPlaced = 0;
    TVazOfficePager* Pager = AddPager({});
    const auto Add = [&](const String& Text) {
        auto* Page = new TCountedPage(Pager, PagesPlaced);
        Page->SetCaption(Text);
        Pager->AddVazPage(Page);
    };
    Pager->SetMultiLine(true);
    for (Integer I = 0; I < 100; ++I) Add(Caption(I));
    Pager->SetActivePageIndex(50);
    Add("After the change");  // lays out every tab once
    const Integer Before = Pager->TabsPlaced();
    PagesPlaced = 0;
    for (Integer I = 0; I < 200; ++I) Add(Caption(I));
    EXPECT_LT(Pager->TabsPlaced() - Before, 3 * 200);
    EXPECT_LT(PagesPlaced, 3 * 200);
    EXPECT_GT(Pager->RowCount(), 50);
}

// Right after adds, with no message loop run, a page reads where the pages are: its bounds and
// client height, a control placed by that height, and one aligned to its bottom before more rows
// came, on every side the tabs take.
TEST_F(PagerGrowth, ReadsRightAfterAddsSeeThePageArea) {
    using enum TTabPosition;
    for (const TTabPosition Position : {tpTop, tpBottom, tpLeft, tpRight}) {
        SCOPED_TRACE(Integer(Position));
        TVazOfficePager* Pager = AddPager({}, Rect(0, 0, 580, 380));
        Pager->SetTabPosition(Position);
        Pager->SetMultiLine(true);
        Pager->AddVazPage("First");
        Pager->AddVazPage("Second");
        Pager->SetActivePageIndex(0);
        ProcessPendingMessages();
        auto* Status = new TPlacedControl(Form);
        Status->SetParent(Pager->VazPages(1));
        Status->SetHeight(20);
        Status->SetAlign(TAlign::alBottom);
        const Integer Rows = Pager->RowCount();
        for (Integer I = 0; I < 30; ++I) Pager->AddVazPage(Caption(I));
        ASSERT_GT(Pager->RowCount(), Rows + 2) << "the rows grew";
        const TRect Area = Pager->GetPageRect();
        ASSERT_GT(Area.Height(), 60);
        EXPECT_EQ(Status->BoundsRect(), Rect(2, Area.Height() - 22, Area.Width() - 2, Area.Height() - 2));
        std::vector<TPlacedControl*> Oks;
        for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
            TVazOfficePage* Page = Pager->VazPages(I);
            if (I % 2) {  // bounds read first, or client height
                EXPECT_EQ(Page->BoundsRect(), Area) << I;
            }
            auto* Ok = new TPlacedControl(Form);
            Ok->SetParent(Page);
            Ok->SetBounds(8, Page->ClientHeight() - 30, 75, 25);
            Oks.push_back(Ok);
            EXPECT_EQ(Page->BoundsRect(), Area) << I;
        }
        ProcessPendingMessages();
        for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
            EXPECT_EQ(Pager->VazPages(I)->BoundsRect(), Area) << I;
            EXPECT_EQ(Oks[size_t(I)]->BoundsRect(), Rect(8, Area.Height() - 30, 83, Area.Height() - 5)) << I;
        }
        delete Pager;
    }
}

// Close buttons on the tabs of pages added one by one stand where placing them all again puts
// them: on the active tab or on every tab, drawn either way, at either end or in fixed-width
// tabs, in one scrolling row or in rows.
TEST_F(PagerGrowth, AddedCloseButtonsGoWhereARelayoutPutsThem) {
    struct TCase {
        bool OnEveryTab;
        TCloseButtonLook Look;
        TCloseOnTabPos Side;
        Integer TabWidth;
        bool Rows;
    };
    const TCase Cases[] = {{false, TCloseButtonLook::cblOffice, TCloseOnTabPos::cpRight, 0, false},
                           {true, TCloseButtonLook::cblChrome, TCloseOnTabPos::cpLeft, 0, false},
                           {true, TCloseButtonLook::cblOffice, TCloseOnTabPos::cpRight, 90, false},
                           {true, TCloseButtonLook::cblOffice, TCloseOnTabPos::cpLeft, 0, true}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.OnEveryTab << Integer(Case.Look) << Integer(Case.Side) << Case.TabWidth << Case.Rows);
        TVazOfficePager* Pager = AddPager({});
        Pager->ButtonSettings()->SetCloseButton(true);
        Pager->ButtonSettings()->SetCloseButtonLook(Case.Look);
        Pager->SetCloseOnTab(true);
        Pager->SetCloseOnTabPosition(Case.Side);
        Pager->SetShowCloseOnNonSelectedTabs(Case.OnEveryTab);
        Pager->TabSettings()->SetWidth(Case.TabWidth);
        Pager->SetMultiLine(Case.Rows);
        for (Integer I = 0; I < 30; ++I) {
            Pager->AddVazPage(Caption(I));
            ProcessPendingMessages();
            const TLayoutSeen Added = Seen(Pager);
            Pager->UpdateButtons();
            ASSERT_EQ(Added, Seen(Pager)) << "page " << I;
            if (I == 2) Pager->SetActivePageIndex(I);
        }
        EXPECT_TRUE(Case.Rows || Pager->ScrollNextButton()) << "the tabs outgrew the strip";
        delete Pager;
    }
}

// Each page added with close buttons on the tabs places its own button, and those of the active
// row when it starts a row: the work of a run of adds grows as the run, not as the pages already there.
TEST_F(PagerGrowth, AnAddedPagePlacesItsOwnCloseButton) {
    for (const bool Rows : {false, true}) {
        SCOPED_TRACE(Rows);
        TVazOfficePager* Pager = AddPager({});
        Pager->ButtonSettings()->SetCloseButton(true);
        Pager->SetCloseOnTab(true);
        Pager->SetMultiLine(Rows);
        for (Integer I = 0; I < 100; ++I) Pager->AddVazPage(Caption(I));
        Pager->SetActivePageIndex(2);
        Pager->AddVazPage("After the change");  // places every button once
        const Integer Before = Pager->CloseButtonsPlaced();
        for (Integer I = 0; I < 200; ++I) Pager->AddVazPage(Caption(I));
        EXPECT_LT(Pager->CloseButtonsPlaced() - Before, 3 * 200);
        delete Pager;
    }
}
