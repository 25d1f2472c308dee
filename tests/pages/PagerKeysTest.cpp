// The keyboard: key tips typed and hidden, arrows, Ctrl+Tab and accelerators; the pager's hints.
#include "platform/forms/StdCtrls.h"
#include "tests/pages/PagerFixture.h"

namespace {

class PagerKeys : public PagerTest {
protected:
    // A focusable pager whose pages carry key tips.
    TVazOfficePager* TipPager(std::initializer_list<const char*> Tips) {
        TVazOfficePager* Pager = AddPager({});
        for (const char* Tip : Tips) Pager->VazPages(Pager->AddVazPage(Tip))->SetShortCutHint(Tip);
        Pager->SetActivePageIndex(0);
        Pager->SetShowShortCutHints(true);
        Pager->SetTabStop(true);
        Pager->SetFocus();
        ProcessPendingMessages();
        return Pager;
    }
    static Integer TipsShowing(TVazOfficePager* Pager) {
        Integer Count = 0;
        for (Integer I = 0; I < Pager->VazPageCount(); ++I)
            if (TShortCutHintWindow* W = Pager->VazPages(I)->ShortCutHintWindow(); W && W->Visible()) ++Count;
        return Count;
    }
};

}  // namespace

TEST_F(PagerKeys, TypedKeyTipsSelectTheFirstPageWhoseTipMatches) {
    TVazOfficePager* Pager = TipPager({"A", "B", "BC"});
    ASSERT_TRUE(Pager->ShortCutHintsShowing());
    EXPECT_EQ(TipsShowing(Pager), 3);
    TShortCutHintWindow* Tip = Pager->VazPages(1)->ShortCutHintWindow();
    const TRect Tab = Pager->GetTabRect(1);
    const TPoint Corner = Pager->ClientToScreen(Tab.TopLeft());
    EXPECT_EQ(Tip->Left(), Corner.X + (Tab.Width() - Tip->Width()) / 2) << "centred over the top edge";
    EXPECT_EQ(Tip->Top(), Corner.Y - Tip->Height() / 2);
    TestKeys({'B'});
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    EXPECT_FALSE(Pager->ShortCutHintsShowing());
    EXPECT_EQ(TipsShowing(Pager), 0);
}

TEST_F(PagerKeys, TipsNarrowWithEachKeyAndANonMatchBeeps) {
    TVazOfficePager* Pager = TipPager({"AB", "AC", "D"});
    TestKeys({'A'});
    EXPECT_EQ(TipsShowing(Pager), 2) << "D does not begin with A";
    TestKeys({'C'});
    EXPECT_EQ(Pager->ActivePageIndex(), 1);

    Pager->SetFocus();
    ProcessPendingMessages();
    Pager->ShowAllShortCutHints();
    const UINT Beeps = MessageBeepCount();
    TestKeys({'X'});
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    EXPECT_EQ(TipsShowing(Pager), 0);
    EXPECT_FALSE(Pager->ShortCutHintsShowing()) << "none left";
}

TEST_F(PagerKeys, TheFormsSizeHidesTheTipsAndTheWatchEnds) {
    TVazOfficePager* Pager = TipPager({"A", "B"});
    ASSERT_EQ(TipsShowing(Pager), 2);
    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + 20, Form->Height());
    ProcessPendingMessages();
    EXPECT_EQ(TipsShowing(Pager), 0);
    EXPECT_FALSE(Pager->ShortCutHintsShowing());
    Pager->ShowAllShortCutHints();
    Pager->SetActivePageIndex(1);
    EXPECT_EQ(TipsShowing(Pager), 0) << "a page change hides them too";
    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + 20, Form->Height());  // nothing watches any more
    ProcessPendingMessages();
}

TEST_F(PagerKeys, ArrowsAndCtrlTabWalkThroughUsablePages) {
    TVazOfficePager* Pager = TipPager({"A", "B", "C"});
    Pager->SetShowShortCutHints(false);
    Pager->VazPages(1)->SetTabEnabled(false);
    TestKeys({VK_RIGHT});
    EXPECT_EQ(Pager->ActivePageIndex(), 2) << "the disabled tab is skipped";
    TestKeys({VK_RIGHT});
    EXPECT_EQ(Pager->ActivePageIndex(), 0) << "wrapping";
    TestKeys({VK_LEFT});
    EXPECT_EQ(Pager->ActivePageIndex(), 2);

    auto* Edit = new TEdit(Form);
    Edit->SetParent(Pager->VazPages(2));
    Edit->SetBounds(10, 10, 100, 21);
    Edit->SetFocus();
    ProcessPendingMessages();
    TestKeys({VK_CONTROL, VK_TAB});
    EXPECT_EQ(Pager->ActivePageIndex(), 0);
    TestKeys({VK_CONTROL, VK_SHIFT, VK_TAB});
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
}

TEST_F(PagerKeys, AcceleratorsActivateVisibleTabsOnly) {
    TVazOfficePager* Pager = AddPager({"&First", "&Second", "&Third"});
    Pager->SetActivePageIndex(0);
    Pager->VazPages(2)->SetTabVisible(false);
    EXPECT_EQ(Pager->Perform(CM_DIALOGCHAR, 's'), 1);
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    EXPECT_EQ(Pager->Perform(CM_DIALOGCHAR, 't'), 0) << "a hidden tab's accelerator";
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
}

TEST_F(PagerKeys, HintsNameTheTabUnderTheMouseOrTheInsertButton) {
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->VazPages(1)->SetTabHint("About B");
    Pager->ButtonSettings()->SetShowInsertButton(true);
    const auto HintAt = [&](TPoint P) {
        THintInfo Info;
        Info.HintStr = "unchanged";
        Info.CursorPos = P;
        Pager->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
        return Info.HintStr;
    };
    const TRect B = Pager->GetTabRect(1), Insert = Pager->GetInsertButtonRect();
    EXPECT_EQ(HintAt({B.Left + 2, B.Top + 5}), "") << "tab hints are off";
    Pager->SetShowTabHint(true);
    EXPECT_EQ(HintAt({B.Left + 2, B.Top + 5}), "About B");
    EXPECT_EQ(HintAt({300, 5}), "unchanged") << "no tab there";
    EXPECT_EQ(HintAt({Insert.Left + 3, Insert.Top + 3}), "Insert new page");
}
