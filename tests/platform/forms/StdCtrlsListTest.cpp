#include <gtest/gtest.h>

#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"

class ListBoxTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        List = Add<TListBox>(10, 10, 150, 100);
        for (const char* S : {"apple", "banana", "cherry", "date", "elder", "fig", "grape", "honeydew", "kiwi", "lemon"})
            List->Items()->Add(S);
    }
    POINT ItemPoint(Integer Index) {
        const TRect R = List->ItemRect(Index);
        return At(List, R.Left + 5, R.Top + R.Height() / 2);
    }
    TListBox* List = nullptr;
};

TEST_F(ListBoxTest, ClickAndKeysSelectWithOneOnClickPerChange) {
    int Clicks = 0;
    List->OnClick = [&](TObject*) { ++Clicks; };
    TestClick(ItemPoint(2));
    ProcessPendingMessages();
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_EQ(Clicks, 1);
    TestClick(ItemPoint(2));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1) << "the same item again changes nothing";
    struct { std::initializer_list<int> Keys; Integer Expected; } Cases[] = {
        {{VK_DOWN}, 3}, {{VK_UP}, 2}, {{VK_END}, 9}, {{VK_HOME}, 0}, {{'G'}, 6},
    };
    for (const auto& C : Cases) {
        TestKeys(C.Keys);
        ProcessPendingMessages();
        EXPECT_EQ(List->ItemIndex(), C.Expected);
    }
    EXPECT_EQ(Clicks, 6);
    TestKeys({VK_END});
    ProcessPendingMessages();
    EXPECT_GT(List->TopIndex(), 0) << "the last item scrolled into view";
    EXPECT_LE(List->ItemRect(9).Bottom, List->ClientHeight());
}

TEST_F(ListBoxTest, ExtendedMultiSelectTakesControlAndShiftClicks) {
    List->SetMultiSelect(true);
    TestClick(ItemPoint(1));
    TestKeys({VK_SHIFT});  // keeps the key state in step with the clicks below
    ProcessPendingMessages();
    List->Perform(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, PointToLParam(List->ScreenToClient(ItemPoint(3))));
    List->Perform(WM_LBUTTONUP, MK_SHIFT, PointToLParam(List->ScreenToClient(ItemPoint(3))));
    List->Perform(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, PointToLParam(List->ScreenToClient(ItemPoint(5))));
    List->Perform(WM_LBUTTONUP, MK_CONTROL, PointToLParam(List->ScreenToClient(ItemPoint(5))));
    std::vector<Integer> Selected;
    for (Integer I = 0; I < List->Count(); ++I)
        if (List->Selected(I)) Selected.push_back(I);
    EXPECT_EQ(Selected, (std::vector<Integer>{1, 2, 3, 5}));
    EXPECT_EQ(List->SelCount(), 4);
    List->Perform(LB_SETSEL, FALSE, -1);
    EXPECT_EQ(List->SelCount(), 0);
}

TEST_F(ListBoxTest, MessagesOfThePlatformListBox) {
    char Buffer[32];
    EXPECT_EQ(List->Perform(LB_GETCOUNT), 10);
    EXPECT_EQ(List->Perform(LB_GETTEXT, 1, LPARAM(Buffer)), 6);
    EXPECT_STREQ(Buffer, "banana");
    EXPECT_EQ(List->Perform(LB_FINDSTRING, WPARAM(-1), LPARAM("CH")), 2) << "prefix, any case";
    EXPECT_EQ(List->Perform(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ch")), LB_ERR);
    EXPECT_EQ(List->Perform(LB_SELECTSTRING, WPARAM(-1), LPARAM("fi")), 5);
    EXPECT_EQ(List->ItemIndex(), 5);
    EXPECT_EQ(List->Perform(LB_INSERTSTRING, 0, LPARAM("aardvark")), 0);
    EXPECT_EQ(List->Perform(LB_GETTEXTLEN, 0), 8);
    TObject Data;
    List->Items()->SetObjects(3, &Data);
    EXPECT_EQ(List->Perform(LB_GETITEMDATA, 3), LRESULT(&Data));
    EXPECT_EQ(List->Perform(LB_DELETESTRING, 42), LB_ERR);
    EXPECT_EQ(List->Perform(LB_SETCURSEL, WPARAM(-1)), LB_ERR);
    EXPECT_EQ(List->ItemIndex(), -1);
    EXPECT_EQ(List->ItemAtPos({5, 1000}, true), -1);
    EXPECT_EQ(List->ItemAtPos({5, 1000}, false), List->Count());
}

TEST_F(ListBoxTest, OwnerDrawAsksForEveryVisibleItemAndVariableHeights) {
    List->SetStyle(TListBoxStyle::lbOwnerDrawVariable);
    List->OnMeasureItem = [](TWinControl*, Integer Index, Integer& Height) { Height = 10 + Index * 2; };
    std::vector<Integer> Drawn;
    List->OnDrawItem = [&](TWinControl*, Integer Index, const TRect& R, TOwnerDrawState State) {
        Drawn.push_back(Index);
        EXPECT_EQ(R.Height(), 10 + Index * 2);
        EXPECT_EQ(State.Contains(TOwnerDrawStateItem::odSelected), Index == 1);
    };
    List->SetItemIndex(1);
    List->Invalidate();
    ProcessPendingMessages();
    // 10 + 12 + 14 + 16 + 18 + 20 = 90 pixels of a 96-pixel client: six whole items and a part.
    EXPECT_EQ(Drawn, (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(List->ItemRect(3).Top, 36);
    EXPECT_EQ(List->ItemAtPos({5, 37}, true), 3);
}

// The focused list marks the item the keys move from, the first while none is selected, so that
// Tab into a list with no selection shows where the keyboard is; an unfocused list marks none.
TEST_F(ListBoxTest, FocusRectangleMarksTheSelectionOrElseTheFirstItem) {
    List->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    std::vector<Integer> Marked;
    List->OnDrawItem = [&](TWinControl*, Integer Index, const TRect&, TOwnerDrawState State) {
        if (State.Contains(TOwnerDrawStateItem::odFocused)) Marked.push_back(Index);
    };
    const auto MarkedWith = [&](Integer Selected) {
        List->SetItemIndex(Selected);
        Marked.clear();
        List->Invalidate();
        ProcessPendingMessages();
        return Marked;
    };
    EXPECT_EQ(MarkedWith(-1), std::vector<Integer>{}) << "not focused";
    Focus(List);
    EXPECT_EQ(MarkedWith(-1), std::vector<Integer>{0});
    EXPECT_EQ(MarkedWith(3), std::vector<Integer>{3});
}

TEST_F(ListBoxTest, ScrollBarShowsWhileItemsAreOutOfViewAndScrollsTheList) {
    const HWND H = List->Handle();
    ASSERT_TRUE(GetWindowLong(H, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    GetScrollInfo(H, SB_VERT, &Info);
    EXPECT_EQ(Info.nMax, 9);
    EXPECT_EQ(Info.nPage, UINT(List->ClientHeight() / List->ItemHeight()));
    const Integer BarX = List->ClientWidth() + 8;
    TestClick(At(List, BarX, List->ClientHeight() - 8));
    EXPECT_EQ(List->TopIndex(), 1);
    List->SetTopIndex(0);
    ProcessPendingMessages();
    TestDrag(At(List, BarX, 20), At(List, BarX, List->ClientHeight() - 1));
    EXPECT_EQ(List->TopIndex(), Integer(10 - Info.nPage)) << "the thumb dragged to the end";
    EXPECT_EQ(GetScrollPos(H, SB_VERT), List->TopIndex());
    while (List->Count() > 2) List->Items()->Delete(0);
    ProcessPendingMessages();
    EXPECT_FALSE(GetWindowLong(H, GWL_STYLE) & WS_VSCROLL) << "everything fits again";
    EXPECT_EQ(List->TopIndex(), 0);
}

TEST_F(ListBoxTest, BorderIsTheClassicSunkenEdgeOrALineWithoutCtl3D) {
    struct TCase {
        TBorderStyle Border;
        bool Ctl3D;
        COLORREF Outer, Inner, OuterBottom;
        Integer ClientWidth;
    };
    const COLORREF White = GetSysColor(COLOR_WINDOW);
    const TCase Cases[] = {
        {TBorderStyle::bsSingle, true, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DDKSHADOW),
         GetSysColor(COLOR_BTNHIGHLIGHT), 150 - 4},
        {TBorderStyle::bsSingle, false, GetSysColor(COLOR_WINDOWFRAME), White, GetSysColor(COLOR_WINDOWFRAME), 150 - 2},
        {TBorderStyle::bsNone, true, White, White, White, 150},
    };
    for (const TCase& C : Cases) {
        List->SetBorderStyle(C.Border);
        List->SetCtl3D(C.Ctl3D);
        List->SetItemIndex(-1);
        List->HandleNeeded();
        UpdateWindow(List->Handle());
        const Integer Bottom = List->Height() - 1;
        EXPECT_EQ(WindowPixel(List->Handle(), 0, 50), C.Outer) << int(C.Border) << C.Ctl3D;
        EXPECT_EQ(WindowPixel(List->Handle(), 1, 50), C.Inner) << int(C.Border) << C.Ctl3D;
        EXPECT_EQ(WindowPixel(List->Handle(), 50, Bottom), C.OuterBottom) << int(C.Border) << C.Ctl3D;
        EXPECT_EQ(List->ClientWidth(), C.ClientWidth - GetSystemMetrics(SM_CXVSCROLL));
    }
    Form->SetCtl3D(true);
    EXPECT_TRUE(List->Ctl3D()) << "the parent's choice once ParentCtl3D is set again";
    List->SetParentCtl3D(true);
    Form->SetCtl3D(false);
    EXPECT_FALSE(List->Ctl3D());
}
