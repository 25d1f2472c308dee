// The pager's page list and the active page: the change sequence and its veto, adding, moving,
// removing and resetting pages, and the page's own properties.
#include "platform/forms/StdCtrls.h"
#include "tests/pages/PagerFixture.h"

namespace {

class PagerPages : public PagerTest {
protected:
    // Records the change sequence of the pager and its pages.
    void Watch(TVazOfficePager* Pager) {
        Pager->OnChanging = [this](TObject*, Integer From, Integer To, bool& Allow) {
            Log("changing " + std::to_string(From) + ">" + std::to_string(To));
            Allow = !Veto;
        };
        Pager->OnChange = Logger("change");
        for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
            const std::string Name = Pager->VazPages(I)->Caption();
            Pager->VazPages(I)->OnShow = Logger("show " + Name);
            Pager->VazPages(I)->OnHide = Logger("hide " + Name);
        }
    }
    bool Veto = false;
};

using TLog = std::vector<std::string>;

}  // namespace

TEST_F(PagerPages, AChangeHidesShowsAndTellsOnceUnlessVetoed) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    Pager->SetActivePageIndex(0);
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Pager->VazPages(1));  // a page with controls still shows once
    Watch(Pager);
    Pager->SetActivePageIndex(1);
    EXPECT_EQ(FLog, (TLog{"changing 0>1", "hide A", "show B", "change"}));
    EXPECT_TRUE(Pager->VazPages(1)->Visible());
    EXPECT_FALSE(Pager->VazPages(0)->Visible());
    EXPECT_EQ(Pager->VazPageVisibleCount(), 1);

    FLog.clear();
    Veto = true;
    Pager->SetActivePageIndex(2);
    EXPECT_EQ(FLog, (TLog{"changing 1>2"}));
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    FLog.clear();
    Pager->SetActivePageIndex(1);
    Pager->SetActivePageIndex(7);
    EXPECT_TRUE(FLog.empty()) << "the active page again, or no page, does nothing";
    EXPECT_EQ(Pager->ActivePage(), Pager->VazPages(1));
}

TEST_F(PagerPages, TheOnlyPageRunsTheWholeSequenceAgain) {
    TVazOfficePager* Pager = AddPager({"A"});
    Pager->SetActivePageIndex(0);
    Watch(Pager);
    Pager->SetActivePageIndex(0);
    EXPECT_EQ(FLog, (TLog{"changing 0>0", "hide A", "show A", "change"}));
}

TEST_F(PagerPages, APagerMadeInCodeCannotVetoBeforeItHasAParent) {
    auto* Pager = new TVazOfficePager(Form);
    Pager->AddVazPage("A");
    Pager->AddVazPage("B");
    Watch(Pager);
    Veto = true;
    Pager->SetActivePageIndex(1);
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    EXPECT_EQ(FLog, (TLog{"change"}));
    Pager->SetParent(Form);
    Pager->SetActivePageIndex(0);
    EXPECT_EQ(Pager->ActivePageIndex(), 1) << "loaded once parented";
}

TEST_F(PagerPages, RemovingTheActivePageSelectsTheNextUsableTabAndRemovingOthersRenumbers) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C", "D"});
    Pager->VazPages(3)->SetTabEnabled(false);
    Pager->SetActivePageIndex(2);
    TVazOfficePage* A = Pager->VazPages(0);
    TVazOfficePage* C = Pager->VazPages(2);
    Watch(Pager);
    Pager->RemoveVazPage(C);
    EXPECT_EQ(Pager->ActivePage(), A) << "D is disabled: the search wraps to A";
    EXPECT_EQ(C->VazOfficePager(), nullptr);
    EXPECT_EQ(C->Parent(), Pager) << "the page is not freed or moved";
    FLog.clear();
    Pager->SetActivePageIndex(1);
    FLog.clear();
    Pager->RemoveVazPage(A);
    EXPECT_EQ(Pager->ActivePage()->Caption(), "B");
    EXPECT_EQ(Pager->ActivePageIndex(), 0);
    EXPECT_TRUE(FLog.empty()) << "the active page did not change: " << ::testing::PrintToString(FLog);
    delete A;
    delete C;
}

TEST_F(PagerPages, WhenTheLastVisibleTabGoesNoPageIsActive) {
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->VazPages(1)->SetTabVisible(false);
    Pager->SetActivePageIndex(0);
    Watch(Pager);
    TVazOfficePage* A = Pager->VazPages(0);
    Pager->RemoveVazPage(A);
    EXPECT_EQ(Pager->ActivePageIndex(), -1);
    EXPECT_EQ(Pager->ActivePage(), nullptr);
    EXPECT_EQ(FLog, (TLog{"hide A", "change"}));
    EXPECT_FALSE(Pager->VazPages(0)->Visible());
    delete A;
}

TEST_F(PagerPages, PagesAreFoundByNameCaptionAndOrderNumber) {
    TVazOfficePager* Pager = AddPager({"Alpha", "Beta"});
    Pager->VazPages(1)->SetName("SecondPage");
    EXPECT_EQ(Pager->PageByCaption("beta"), Pager->VazPages(1));
    EXPECT_EQ(Pager->PageByName("SECONDPAGE"), Pager->VazPages(1));
    EXPECT_EQ(Pager->PageByName(""), nullptr);
    EXPECT_EQ(Pager->PageByCaption(""), nullptr);
    EXPECT_EQ(Pager->PageAtTabIndex(1), Pager->VazPages(1));
    EXPECT_EQ(Pager->FindNextPage(nullptr, false, true), Pager->VazPages(1));
    Pager->VazPages(1)->SetTabVisible(false);
    EXPECT_EQ(Pager->FindNextPage(Pager->VazPages(0), true, true), Pager->VazPages(0)) << "a full turn";
    try {
        Pager->VazPages(2);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Index out of bounds in list read access");
    }
}

TEST_F(PagerPages, MovingKeepsTheActivePageAndResetRestoresTheOrderOfNumbers) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    Pager->SetActivePageIndex(0);
    std::vector<std::string> Moves;
    Pager->OnTabMoved = [&](TObject*, Integer From, Integer To) { Moves.push_back(std::to_string(From) + ">" + std::to_string(To)); };
    Pager->MoveVazPage(0, 2);
    Pager->MoveVazPage(0, 5);
    EXPECT_EQ(Moves, (TLog{"0>2"}));
    EXPECT_EQ(Pager->ActivePage()->Caption(), "A");
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    Pager->VazPages(0)->SetPageIndex(1);
    Pager->VazPages(0)->SetTabVisible(false);
    Pager->ResetPages();
    for (Integer I = 0; I < 3; ++I) {
        EXPECT_EQ(Pager->VazPages(I)->TabIndex(), I);
        EXPECT_TRUE(Pager->VazPages(I)->TabVisible());
    }
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 0);
}

TEST_F(PagerPages, ANewPageNumbersAfterEveryDockedAndFloatingPage) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    Pager->FloatPage(Pager->VazPages(2), 300, 300);
    EXPECT_EQ(Pager->FloatingPageCount(), 1);
    EXPECT_EQ(Pager->AddVazPage()->TabIndex(), 3) << "not the docked count, which C's number has";
    Pager->ResetPages();
    Pager->InitOrder();
    EXPECT_EQ(Pager->VazPages(3)->TabIndex(), 3);
    EXPECT_EQ(Pager->AddVazPage()->TabIndex(), 4) << "the page count, which no page carries";
    auto* Elsewhere = new TVazOfficePage(Form);
    Pager->AddVazPage(Elsewhere);
    EXPECT_EQ(Elsewhere->TabIndex(), 5) << "a page made elsewhere numbers like a new one";
    Pager->FloatPage(Elsewhere, 300, 300);
    Pager->ResetPages();
    EXPECT_EQ(Elsewhere->TabIndex(), 5) << "floating and back keeps the number";
}

TEST_F(PagerPages, ParentsThatArePagersOrPagesOfAPagerMoveThePage) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    TVazOfficePager* Other = AddPager({"X"}, Rect(10, 220, 410, 380));
    EXPECT_THROW(Other->SetParent(Pager), Exception);
    EXPECT_EQ(Other->Parent(), Form);
    TVazOfficePage* A = Pager->VazPages(0);
    A->SetParent(Pager->VazPages(2));
    EXPECT_EQ(A->Parent(), Pager) << "dropped on a page of its pager: reordered";
    EXPECT_EQ(Pager->IndexOfPage(A), 2);
    A->SetParent(Other->VazPages(0));
    EXPECT_EQ(A->VazOfficePager(), Other);
    EXPECT_EQ(Other->IndexOfPage(A), 0) << "moved onto X's place";
    EXPECT_EQ(Pager->VazPageCount(), 2);
}

TEST_F(PagerPages, RefusedSettingsSayWhyAndChangeNothing) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    const struct {
        std::function<void()> Attempt;
        const char* Message;
    } Cases[] = {
        {[&] {
             Pager->SetFixedTabs(1);
             Pager->SetMultiLine(true);
         },
         "Can not have multiline with Fixed tabs."},
        {[&] {
             Pager->SetFixedTabs(0);
             Pager->SetRotateTabLeftRight(false);
             Pager->SetMultiLine(true);
         },
         "RotateTabLeftRight must be True with MultiLine."},
        {[&] {
             Pager->SetRotateTabLeftRight(true);
             Pager->SetMultiLine(true);
             Pager->SetRotateTabLeftRight(false);
         },
         "RotateTabLeftRight must be True with MultiLine."},
        {[&] { Pager->SetFixedTabs(1); }, "Can not have Fixed tabs with multiline."},
    };
    for (const auto& Case : Cases) {
        ::testing::internal::CaptureStderr();
        Case.Attempt();
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(Case.Message), String::npos) << Case.Message;
    }
    EXPECT_TRUE(Pager->MultiLine());
    EXPECT_TRUE(Pager->RotateTabLeftRight());
    EXPECT_EQ(Pager->FixedTabs(), 0);
}

TEST_F(PagerPages, APageFollowsItsNameAndListsItsHiddenTab) {
    TVazOfficePager* Pager = AddPager({});
    TVazOfficePage* Page = Pager->AddVazPage();
    Page->SetName("Options");
    EXPECT_EQ(Page->Caption(), "Options") << "the caption followed the name";
    Page->SetCaption("Settings");
    Page->SetName("Other");
    EXPECT_EQ(Page->Caption(), "Settings");
    Page->SetTabVisible(false);
    ASSERT_EQ(Pager->ClosedPageList()->Count(), 1);
    EXPECT_EQ(Pager->ClosedPageList()->Strings(0), "Other");
    TVazOfficePage* Copy = Pager->AddVazPage();
    Copy->Assign(Page);
    EXPECT_FALSE(Copy->TabVisible());
    EXPECT_EQ(Copy->Caption(), "Settings");
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 1) << "assigning does not close the copy";
    Page->SetTabVisible(true);
    EXPECT_EQ(Pager->ClosedPageList()->Count(), 0);
    EXPECT_EQ(Pager->CloneVazPage(Page)->Caption(), "Settings");
}
