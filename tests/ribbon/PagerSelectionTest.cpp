#include "tests/ribbon/PagerFixture.h"

namespace {

class PagerSelectionTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"A", "B", "C", "D"});
        Pager->OnChanging = [this](TObject*, Integer From, Integer To, bool& Allow) {
            Log("changing " + std::to_string(From) + ">" + std::to_string(To));
            Allow = !Veto;
        };
        Pager->OnChange = Logger("change");
        Pager->OnTabChanged = Logger("tab changed");
    }
    // Which pages show, as their captions.
    String Shown() const {
        String Result;
        for (Integer I = 0; I < Pager->VazPageCount(); ++I)
            if (Page(I)->Visible()) Result += Page(I)->Caption();
        return Result;
    }

    bool Veto = false;
};

TEST_F(PagerSelectionTest, ActivePageIndexSwitchesAskingFirst) {
    struct {
        Integer Request;
        bool Veto;
        Integer Active;
        std::vector<std::string> Events;
    } const Cases[] = {
        {2, false, 2, {"changing 0>2", "change", "tab changed"}},
        {2, false, 2, {}},
        {1, true, 2, {"changing 2>1", "tab changed"}},
        {-1, false, 2, {"tab changed"}},
        {4, false, 2, {"tab changed"}},
        {0, false, 0, {"changing 2>0", "change", "tab changed"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Request);
        FLog.clear();
        Veto = Case.Veto;
        Pager->SetActivePageIndex(Case.Request);
        EXPECT_EQ(FLog, Case.Events);
        EXPECT_EQ(Pager->ActivePageIndex(), Case.Active);
        EXPECT_EQ(Shown(), Page(Case.Active)->Caption()) << "only the active page shows";
    }
    Pager->SetActivePage(nullptr);
    EXPECT_EQ(Pager->ActivePage(), Page(0)) << "a page of no pager is ignored";
}

TEST_F(PagerSelectionTest, SteppingSkipsHiddenAndDisabledTabsAndWraps) {
    Page(1)->SetTabVisible(false);
    Page(2)->SetTabEnabled(false);
    Pager->SelectNextPage(true);
    EXPECT_EQ(Pager->ActivePageIndex(), 3);
    Pager->SelectNextPage(true);
    EXPECT_EQ(Pager->ActivePageIndex(), 0) << "wraps past the last page";
    Pager->SelectNextPage(false);
    EXPECT_EQ(Pager->ActivePageIndex(), 3);
    Page(0)->SetTabEnabled(false);
    FLog.clear();
    Pager->SelectNextPage(true);
    EXPECT_EQ(Pager->ActivePageIndex(), 3) << "no other page to go to";
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PagerSelectionTest, FindNextPageLooksButDoesNotSwitch) {
    Page(1)->SetTabVisible(false);
    EXPECT_EQ(Pager->FindNextPage(Page(0), true, false), Page(1)) << "hidden, but not checked";
    EXPECT_EQ(Pager->FindNextPage(Page(0), true, true), Page(2));
    EXPECT_EQ(Pager->FindNextPage(Page(0), false, true), Page(3));
    EXPECT_EQ(Pager->FindNextPage(nullptr, true, true), nullptr);
    TVazPage Stranger(nullptr);
    EXPECT_EQ(Pager->FindNextPage(&Stranger, true, false), nullptr);
    EXPECT_EQ(Pager->ActivePageIndex(), 0);
}

TEST_F(PagerSelectionTest, MovingPagesKeepsTheActivePageShown) {
    FLog.clear();
    Pager->MoveVazPage(0, 2);
    EXPECT_EQ(Page(2)->Caption(), "A");
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(FLog, (std::vector<std::string>{"changing 0>2", "change", "tab changed"}));
    FLog.clear();
    Pager->MoveVazPage(0, 1);
    EXPECT_EQ(Pager->ActivePageIndex(), 2) << "the active page did not move";
    EXPECT_TRUE(FLog.empty());
    Veto = true;
    Pager->MoveVazPage(2, 0);
    EXPECT_EQ(Pager->ActivePageIndex(), 0) << "a refusal cannot leave the number on another page";
    Pager->MoveVazPage(0, 9);
    EXPECT_EQ(Page(0)->Caption(), "A") << "an index past the pages changes nothing";
    Page(3)->SetPageIndex(1);
    EXPECT_EQ(Page(1)->Caption(), "D");
}

// Removing pages renumbers without events; losing the active page selects the next one that can
// be chosen, else shows the nearest one, else none.
TEST_F(PagerSelectionTest, RemovingPages) {
    Pager->SetActivePageIndex(2);
    FLog.clear();
    Pager->RemoveVazPage(Page(0));
    EXPECT_EQ(Pager->ActivePage()->Caption(), "C");
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    EXPECT_TRUE(FLog.empty()) << "a page before the active one goes quietly";

    Page(2)->SetTabEnabled(false);
    TVazPage* C = Pager->ActivePage();
    Pager->RemoveVazPage(C);
    delete C;
    EXPECT_EQ(Pager->ActivePage()->Caption(), "B") << "D cannot be chosen: the next selectable one wraps round";
    EXPECT_EQ(Shown(), "B");

    Pager->RemoveVazPage(Pager->ActivePage());
    EXPECT_EQ(Pager->ActivePage()->Caption(), "D") << "none selectable: the nearest shows, unasked";
    FLog.clear();
    Veto = true;
    delete Page(0);
    EXPECT_EQ(Pager->VazPageCount(), 0);
    EXPECT_EQ(Pager->ActivePageIndex(), -1);
    EXPECT_EQ(Pager->ActivePage(), nullptr);
    Pager->RemoveVazPage(C);  // long gone: nothing
}

TEST_F(PagerSelectionTest, AddingAPageTwiceKeepsOneEntry) {
    EXPECT_EQ(Pager->AddVazPage(Page(1)), 1);
    EXPECT_EQ(Pager->VazPageCount(), 4);
    auto* Extra = new TVazPage(Form);
    Extra->SetCaption("E");
    EXPECT_EQ(Pager->AddVazPage(Extra), 4);
    EXPECT_FALSE(Extra->Visible()) << "new pages wait hidden";
    EXPECT_EQ(Extra->VazToolBarPager(), Pager);
    EXPECT_EQ(Extra->PageIndex(), 4);
}

TEST_F(PagerSelectionTest, TabGroupMembership) {
    AddGroup(1, 2);
    AddGroup(2, 3);
    const struct {
        Integer Tab, Group;
    } Cases[] = {{0, -1}, {1, 0}, {2, 0}, {3, 1}, {4, -1}, {-1, -1}};
    for (const auto& Case : Cases) EXPECT_EQ(Pager->GetTabGroupIndexOfTab(Case.Tab), Case.Group) << Case.Tab;
    EXPECT_TRUE(Pager->PageInTabGroup(Page(3)));
    EXPECT_FALSE(Pager->PageInTabGroup(Page(0)));
    EXPECT_EQ(Pager->GetTabGroupTabCount(0), 2);
    EXPECT_EQ(Pager->GetTabGroupTabCount(5), 0);
    EXPECT_TRUE(Page(2)->IsInTabGroup());
}

// The group of each tab stays the first group that holds it through every change to the groups
// and the pages, within an update of the groups too.
TEST_F(PagerSelectionTest, TabGroupMembershipFollowsEveryChange) {
    TTabGroups* Groups = Pager->TabGroups();
    const auto Expected = [&](Integer Tab) {
        for (Integer G = 0; G < Groups->Count(); ++G)
            if (Tab >= Groups->Items(G)->TabIndexStart() && Tab <= Groups->Items(G)->TabIndexEnd()) return G;
        return -1;
    };
    const auto ExpectMembership = [&](const char* Step) {
        for (Integer Tab = 0; Tab < Pager->VazPageCount(); ++Tab)
            EXPECT_EQ(Pager->GetTabGroupIndexOfTab(Tab), Expected(Tab)) << Step << ", tab " << Tab;
    };
    AddGroup(3, 1);    // backwards: holds nothing
    AddGroup(-2, 0);   // from before the first tab
    AddGroup(2, 9);    // on past the last
    AddGroup(0, 3);    // under the others
    AddGroup(1, 1);
    ExpectMembership("made");
    Groups->Items(1)->SetTabIndexEnd(1);
    ExpectMembership("widened");
    Pager->AddVazPage("E");
    ExpectMembership("a page more");
    Groups->Items(4)->SetIndex(0);
    ExpectMembership("moved first");
    Groups->Delete(0);
    ExpectMembership("deleted");
    Groups->BeginUpdate();
    Groups->Items(0)->SetTabIndexEnd(4);
    ExpectMembership("changed while updating");
    Groups->EndUpdate();
    ExpectMembership("updated");
    Pager->RemoveVazPage(Page(4));
    ExpectMembership("a page fewer");
}

// Pages stream first, in tab order, then the other controls the root owns.
TEST_F(PagerSelectionTest, ChildrenStreamPagesFirstInTabOrder) {
    auto* Plain = new TPanel(Form);
    Plain->SetParent(Pager);
    Plain->SendToBack();
    Pager->MoveVazPage(3, 0);
    std::vector<TComponent*> Order;
    Pager->GetChildren([&](TComponent* C) { Order.push_back(C); }, Form);
    std::vector<TComponent*> Pages;
    for (TComponent* C : Order)
        if (auto* P = dynamic_cast<TVazPage*>(C)) Pages.push_back(P);
    EXPECT_EQ(Pages, (std::vector<TComponent*>{Page(0), Page(1), Page(2), Page(3)}));
    EXPECT_EQ(Order.back(), Plain);
}

TEST_F(PagerSelectionTest, AGoingPagerRaisesNoPageEvents) {
    Pager->SetActivePageIndex(2);
    FLog.clear();
    delete Pager;
    EXPECT_TRUE(FLog.empty());
}

}  // namespace
