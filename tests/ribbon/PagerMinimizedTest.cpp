// The minimised ribbon: collapsing and expanding, the double click on the active tab, the floating
// ribbon with its window and hiding, the expand/collapse button and the hidden state.
#include <cstring>

#include "platform/forms/StdCtrls.h"
#include "platform/rtl/Classes.h"
#include "tests/ribbon/PagerFixture.h"
#include "toolbars/VazToolBar.h"

namespace {

class PagerMinimizedTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        Pager->SetName("Ribbon");
        AddPages({"Home", "Insert", "View"});
        Group = Page(1)->CreateVazToolBar();
        Pager->OnCollaps = Logger("collaps");
        Pager->OnExpand = Logger("expand");
    }
    void ClickTab(Integer Index) { TestClick(At(Pager, Tab(Index).Left + 3, Tab(Index).Top + 3)); }
    TMinimizedRibbonWindow* Window() const {
        return dynamic_cast<TMinimizedRibbonWindow*>(Pager->FindComponent("Ribbon_RibbonWindow"));
    }
    // The picture's bytes equal those of the bitmap resource.
    static bool ShowsResource(TGDIPPicture* Picture, const char* Name) {
        TGDIPPicture Expected;
        LoadBitmapPicture(&Expected, Name);
        TMemoryStream A, B;
        Picture->SaveToStream(&A);
        Expected.SaveToStream(&B);
        return A.Size() > 0 && A.Size() == B.Size() && std::memcmp(A.Memory(), B.Memory(), size_t(A.Size())) == 0;
    }

    TVazToolBar* Group = nullptr;
};

TEST_F(PagerMinimizedTest, CollapsKeepsCaptionAndTabsAndEachChangeFiresOnce) {
    Pager->Collaps();
    EXPECT_FALSE(Pager->Expanded());
    EXPECT_EQ(Pager->Height(), 26 + 26) << "the caption and the tab row";
    Pager->Collaps();
    Pager->Expand();
    EXPECT_EQ(Pager->Height(), 149);
    Pager->Expand();
    EXPECT_EQ(FLog, (std::vector<std::string>{"collaps", "expand"}));
}

TEST_F(PagerMinimizedTest, ASecondClickOnTheActiveTabWithinTheDoubleClickTimeToggles) {
    const struct {
        bool HideOnDblClick;
        ULONGLONG Gap;
        bool Expanded;
    } Cases[] = {{true, 100, false}, {true, 700, true}, {false, 100, true}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Gap);
        Pager->Expand();
        Pager->SetHidePagesOnDblClick(C.HideOnDblClick);
        AdvanceClock(1000);
        ClickTab(0);
        AdvanceClock(C.Gap);
        ClickTab(0);
        EXPECT_EQ(Pager->Expanded(), C.Expanded);
    }
    Pager->SetHidePagesOnDblClick(true);
    AdvanceClock(1000);
    ClickTab(0);
    ClickTab(0);
    EXPECT_FALSE(Pager->Expanded());
    AdvanceClock(1000);
    ClickTab(0);
    ClickTab(0);
    EXPECT_TRUE(Pager->Expanded()) << "the double click restores a collapsed ribbon";
}

TEST_F(PagerMinimizedTest, ATabClickWhileCollapsedFloatsThePageBelowTheTabs) {
    Pager->Collaps();
    ClickTab(1);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    TMinimizedRibbonWindow* W = Window();
    ASSERT_NE(W, nullptr);
    TVazPage* Clone = W->VazPage();
    ASSERT_NE(Clone, nullptr);
    EXPECT_EQ(Group->Parent(), Clone) << "the page's toolbars live in the clone";
    EXPECT_EQ(Clone->Left(), 2);
    EXPECT_EQ(W->Width(), Clone->Width() + 3);
    EXPECT_EQ(W->Height(), Clone->Height() + 3);
    const TPoint Below = Pager->ClientToScreen(TPoint{Pager->GetPageRect().Left - 2, Pager->GetTabsArea().Bottom});
    RECT R;
    GetWindowRect(W->Handle(), &R);
    EXPECT_EQ(R.Left, Below.X);
    EXPECT_EQ(R.Top, Below.Y);
    EXPECT_EQ(Clone->Height(), 149 - 26 - 26 - Pager->GetBorderIndent() - 1) << "the height the page had expanded";

    Pager->Expand();
    EXPECT_FALSE(Pager->IsFloatingRibbonShowing());
    ProcessPendingMessages();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Group->Parent(), Page(1)) << "the toolbars come back before the window goes";
}

TEST_F(PagerMinimizedTest, AnotherTabWhileFloatingReplacesTheWindowAndItsPage) {
    Pager->Collaps();
    Pager->SetBlockHide(true);
    ClickTab(1);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    ClickTab(2);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    EXPECT_EQ(Group->Parent(), Page(1)) << "back on its page when another page floats";
    ProcessPendingMessages();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->VazPage()->FSelfClone, Page(2));
}

TEST_F(PagerMinimizedTest, LosingActivationHidesTheFloatingRibbonOneTickLaterUnlessHeld) {
    Pager->Collaps();
    std::vector<TObject*> Asked;
    bool Allow = false;
    Pager->OnFloatingRibbonHide = [&](TObject* Sender, bool& CanHide) {
        Asked.push_back(Sender);
        CanHide = Allow;
    };
    auto* Edit = Place<TEdit>(Form, TRect(10, 200, 200, 220));
    ClickTab(1);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    TMinimizedRibbonWindow* W = Window();
    EXPECT_EQ(GetActiveWindow(), W->Handle());
    TestClick(At(Edit, 5, 5));
    AdvanceClock(10);  // the shortest timer period
    AdvanceClock(10);
    EXPECT_TRUE(Pager->IsFloatingRibbonShowing()) << "the handler said no, on every tick";
    EXPECT_EQ(Asked, (std::vector<TObject*>{W, W}));
    Allow = true;
    AdvanceClock(10);
    EXPECT_FALSE(Pager->IsFloatingRibbonShowing());
    EXPECT_EQ(Group->Parent(), Page(1));
    ProcessPendingMessages();
    EXPECT_EQ(Window(), nullptr) << "released after its tick";

    Pager->OnFloatingRibbonHide = nullptr;
    Pager->SetBlockHide(true);
    ClickTab(2);
    ClickTab(1);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    TestClick(At(Edit, 5, 5));
    AdvanceClock(50);
    EXPECT_TRUE(Pager->IsFloatingRibbonShowing()) << "BlockHide keeps it";
}

TEST_F(PagerMinimizedTest, TheExpandCollapseButtonShowsTheStateAndDoesNothingOverTheFloatingRibbon) {
    EXPECT_EQ(Pager->ExpandCollapsButton(), nullptr) << "off by default";
    Pager->SetShowExpandCollapsButton(true);
    TVazGlowButton* Button = Pager->ExpandCollapsButton();
    ASSERT_NE(Button, nullptr);
    const TRect Help = Pager->HelpButton()->BoundsRect();
    EXPECT_EQ(Button->BoundsRect(), TRect(Help.Left - 21, Help.Top, Help.Left - 1, Help.Bottom)) << "left of the help button";
    EXPECT_TRUE(ShowsResource(Button->Picture(), "ATBECUP_BTN"));
    TestClick(At(Button, 5, 5));
    EXPECT_FALSE(Pager->Expanded());
    EXPECT_TRUE(ShowsResource(Button->Picture(), "ATBECDOWN_BTN"));
    ClickTab(1);
    ASSERT_TRUE(Pager->IsFloatingRibbonShowing());
    EXPECT_TRUE(ShowsResource(Button->Picture(), "ATBECNCH_BTN"));
    Pager->SetBlockHide(true);
    TestClick(At(Button, 5, 5));
    EXPECT_FALSE(Pager->Expanded()) << "a click while the floating ribbon shows does nothing";
    Pager->SetShowExpandCollapsButton(false);
    EXPECT_EQ(Pager->ExpandCollapsButton(), nullptr);
}

TEST_F(PagerMinimizedTest, TheHiddenStateShowsOnlyTheCaptionAndGivesBackWhatWasShown) {
    auto* Quick = new TVazQuickAccessToolBar(Form);
    Quick->SetParent(Pager);
    Quick->Hide();
    Pager->SetHideState(true);
    EXPECT_EQ(Pager->Height(), 26);
    EXPECT_FALSE(Quick->Visible());
    Pager->SetHideState(false);
    EXPECT_EQ(Pager->Height(), 149);
    EXPECT_FALSE(Quick->Visible()) << "it was hidden before";
    Quick->Show();
    Pager->SetHideState(true);
    Pager->SetHideState(false);
    EXPECT_TRUE(Quick->Visible());
}

}  // namespace
