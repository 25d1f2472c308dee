#include <gtest/gtest.h>

#include "tests/platform/user/UserFixture.h"

namespace {

struct TScroll {
    WORD Code;
    int Pos;
    bool operator==(const TScroll&) const = default;
};

// A 117 x 217 window at (100, 100) with a vertical bar: arrows of 17, a track of 183 between.
class ScrollBarsTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        Wnd = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL, Bounds(100, 100, 117, 217), nullptr,
                   [this](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
                       if (Msg != WM_VSCROLL) return false;
                       Scrolls.push_back({LOWORD(WParam), HIWORD(WParam)});
                       if (OnScroll) OnScroll(LOWORD(WParam));
                       return true;
                   });
        SetRange(0, 99, 10, 0);
    }

    void SetRange(int Min, int Max, UINT Page, int Pos, UINT Extra = 0) {
        SCROLLINFO Info;
        Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | Extra;
        Info.nMin = Min;
        Info.nMax = Max;
        Info.nPage = Page;
        Info.nPos = Pos;
        SetScrollInfo(Wnd, SB_VERT, &Info, TRUE);
    }

    static POINT OnBar(int Y) { return {100 + 108, 100 + Y}; }

    HWND Wnd = nullptr;
    std::vector<TScroll> Scrolls;
    std::function<void(WORD Code)> OnScroll;
};

TEST_F(ScrollBarsTest, InfoIsClampedAndTheBarComesAndGoesWithTheRange) {
    struct {
        int Min, Max;
        UINT Page;
        int Pos;
        UINT Extra;
        int ExpectedPos;
        UINT ExpectedPage;
        bool Shown;
    } Cases[] = {
        {0, 99, 10, 50, 0, 50, 10, true},
        {0, 99, 10, 95, 0, 90, 10, true},       // the last position shows the last page
        {0, 99, 10, -5, 0, 0, 10, true},
        {10, 20, 0, 25, 0, 20, 0, true},
        {0, 9, 50, 3, 0, 0, 10, false},         // a page past the range: nothing to scroll
        {0, 9, 50, 3, SIF_DISABLENOSCROLL, 0, 10, true},
    };
    for (const auto& C : Cases) {
        SetRange(C.Min, C.Max, C.Page, C.Pos, C.Extra);
        SCROLLINFO Info;
        Info.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(Wnd, SB_VERT, &Info));
        EXPECT_EQ(Info.nPos, C.ExpectedPos) << C.Max << " " << C.Pos;
        EXPECT_EQ(Info.nPage, C.ExpectedPage);
        EXPECT_EQ((GetWindowLong(Wnd, GWL_STYLE) & WS_VSCROLL) != 0, C.Shown) << C.Max << " " << C.Page;
        RECT Client;
        GetClientRect(Wnd, &Client);
        EXPECT_EQ(Client.Right, C.Shown ? 100 : 117);
    }
    EXPECT_EQ(SetScrollPos(Wnd, SB_VERT, 7, TRUE), 0);
    EXPECT_EQ(GetScrollPos(Wnd, SB_VERT), 0) << "a disabled bar keeps its only position";
    ShowScrollBar(Wnd, SB_BOTH, FALSE);
    EXPECT_EQ(GetWindowLong(Wnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
}

TEST_F(ScrollBarsTest, ClicksOnArrowsAndTrackSendLinesAndPages) {
    struct {
        int Y;
        WORD Code;
    } Cases[] = {{210, SB_LINEDOWN}, {5, SB_LINEUP}, {150, SB_PAGEDOWN}};
    for (const auto& C : Cases) {
        Scrolls.clear();
        TestClick(OnBar(C.Y));
        EXPECT_EQ(Scrolls, (std::vector<TScroll>{{C.Code, 0}, {SB_ENDSCROLL, 0}})) << C.Y;
    }
    SetRange(0, 99, 10, 90);
    Scrolls.clear();
    TestClick(OnBar(150));
    EXPECT_EQ(Scrolls, (std::vector<TScroll>{{SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}})) << "the thumb is below now";
}

TEST_F(ScrollBarsTest, DraggingTheThumbTracksThenSetsThePosition) {
    int TrackPosSeen = -1;
    OnScroll = [&](WORD Code) {
        SCROLLINFO Info;
        Info.fMask = SIF_TRACKPOS | SIF_POS;
        GetScrollInfo(Wnd, SB_VERT, &Info);
        if (Code == SB_THUMBTRACK) TrackPosSeen = Info.nTrackPos;
        if (Code == SB_THUMBPOSITION) SetScrollPos(Wnd, SB_VERT, Info.nTrackPos, TRUE);
    };
    // Thumb of 18 at 17; 165 pixels of room for 90 positions.
    TestDrag(OnBar(26), OnBar(26 + 83), 2);
    ASSERT_GE(Scrolls.size(), 3u);
    EXPECT_EQ(Scrolls.front().Code, SB_THUMBTRACK);
    EXPECT_EQ(Scrolls[Scrolls.size() - 2], (TScroll{SB_THUMBPOSITION, 45}));
    EXPECT_EQ(Scrolls.back().Code, SB_ENDSCROLL);
    EXPECT_EQ(TrackPosSeen, 45);
    EXPECT_EQ(GetScrollPos(Wnd, SB_VERT), 45);
}

TEST_F(ScrollBarsTest, AHeldArrowRepeatsOnTheClock) {
    int Lines = 0;
    OnScroll = [&](WORD Code) {
        if (Code != SB_LINEDOWN) return;
        if (++Lines < 4) FClock.Advance(Lines == 1 ? 200 : 50);
        else InjectMouseButton(VK_LBUTTON, false, OnBar(210));
    };
    TestMouseDown(OnBar(210));
    EXPECT_EQ(Lines, 4);
    EXPECT_EQ(Scrolls.back().Code, SB_ENDSCROLL);
}

}  // namespace
