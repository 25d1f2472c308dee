// System colours, edges, focus rectangles, frame controls and icons.
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Black = RGB(0, 0, 0), White = RGB(255, 255, 255);

using TControls = TCanvasFixture;

}  // namespace

TEST_F(TControls, RaisedEdgeColoursAndAdjust) {
    RECT R{2, 2, 12, 10};
    ASSERT_TRUE(DrawEdge(Dc, &R, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
    EXPECT_EQ(R, (RECT{4, 4, 10, 8}));
    EXPECT_EQ(Px(2, 2), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Px(3, 3), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Px(11, 9), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Px(11, 2), GetSysColor(COLOR_3DDKSHADOW));  // the dark side owns the top-right corner
    EXPECT_EQ(Px(10, 8), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Px(5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Px(12, 10), White);
    RECT Sunken{20, 2, 30, 10};
    DrawEdge(Dc, &Sunken, EDGE_SUNKEN, BF_LEFT);
    EXPECT_EQ(Px(20, 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Px(21, 5), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Px(29, 5), White);
}

TEST_F(TControls, SystemColoursAndTheirBrushes) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), White);
    HBRUSH Face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_FALSE(GetSysColorBrush(99));
    INT Element = COLOR_BTNFACE;
    COLORREF Old = GetSysColor(COLOR_BTNFACE), New = RGB(1, 2, 3);
    SetSysColors(1, &Element, &New);
    RECT R{0, 0, 2, 2};
    FillRect(Dc, &R, Face);  // the brush follows the colour
    EXPECT_EQ(Px(0, 0), New);
    SetSysColors(1, &Element, &Old);
    EXPECT_TRUE(DeleteObject(Face));  // system brushes are not deleted
    EXPECT_EQ(GetObjectType(Face), OBJ_BRUSH);
}

TEST_F(TControls, FocusRectangleIsDottedAndDrawnTwiceIsGone) {
    RECT R{1, 1, 9, 5};
    DrawFocusRect(Dc, &R);
    EXPECT_EQ(Rows(Black, {0, 0, 10, 6}), (std::vector<std::string>{
                                              "..........",
                                              ".#.#.#.#..",
                                              "........#.",
                                              ".#........",
                                              "..#.#.#.#.",
                                              "..........",
                                          }));
    DrawFocusRect(Dc, &R);
    EXPECT_EQ(Count(White), W * H);
}

TEST_F(TControls, FrameControlsDrawInsideTheirRectangle) {
    const std::pair<UINT, UINT> Controls[] = {{DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
                                              {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
                                              {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
                                              {DFC_CAPTION, DFCS_CAPTIONCLOSE},
                                              {DFC_SCROLL, DFCS_SCROLLDOWN},
                                              {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
                                              {DFC_MENU, DFCS_MENUCHECK}};
    for (auto [Type, State] : Controls) {
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        RECT R{5, 5, 21, 21};
        ASSERT_TRUE(DrawFrameControl(Dc, &R, Type, State));
        RECT Box = InkBox();
        EXPECT_GE(Box.Left, 5);
        EXPECT_GE(Box.Top, 5);
        EXPECT_LE(Box.Right, 21);
        EXPECT_LE(Box.Bottom, 21);
        EXPECT_GT(Box.Right, Box.Left) << Type << " " << State;
    }
    RECT R{0, 0, 16, 16};
    PatBlt(Dc, 0, 0, W, H, WHITENESS);
    DrawFrameControl(Dc, &R, DFC_BUTTON, DFCS_BUTTONCHECK);
    int Unchecked = Count(GetSysColor(COLOR_WINDOWTEXT));
    DrawFrameControl(Dc, &R, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_EQ(Count(GetSysColor(COLOR_WINDOWTEXT)), Unchecked + 7 * 3);  // the check mark
    EXPECT_FALSE(DrawFrameControl(Dc, &R, 99, 0));
}

namespace {

// A 4x4 icon: the left half shows red, the right half is transparent.
HICON MakeIcon() {
    HBITMAP Mask = CreateBitmap(4, 4, 1, 1, nullptr), Color = CreateBitmap(4, 4, 1, 32, nullptr);
    HDC M = CreateCompatibleDC(nullptr);
    HGDIOBJ Old = SelectObject(M, Mask);
    PatBlt(M, 2, 0, 2, 4, WHITENESS);
    SelectObject(M, Color);
    HBRUSH B = CreateSolidBrush(Red);
    RECT Left{0, 0, 2, 4};
    FillRect(M, &Left, B);
    SelectObject(M, Old);
    DeleteDC(M);
    ICONINFO Info{TRUE, 0, 0, Mask, Color};
    HICON Icon = CreateIconIndirect(&Info);
    DeleteObject(Mask), DeleteObject(Color), DeleteObject(B);  // the icon keeps its own copies
    return Icon;
}

}  // namespace

TEST_F(TControls, IconsDrawThroughTheirMask) {
    HICON Icon = MakeIcon();
    ASSERT_NE(Icon, nullptr);
    HBRUSH Blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT All{0, 0, W, H};
    FillRect(Dc, &All, Blue);
    ASSERT_TRUE(DrawIconEx(Dc, 1, 1, Icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(Px(1, 1), Red);
    EXPECT_EQ(Px(3, 1), RGB(0, 0, 255));
    DrawIconEx(Dc, 10, 0, Icon, 8, 8, 0, nullptr, DI_NORMAL);  // stretched
    EXPECT_EQ(Px(13, 7), Red);
    EXPECT_EQ(Px(14, 7), RGB(0, 0, 255));
    ICONINFO Info;
    ASSERT_TRUE(GetIconInfo(Icon, &Info));
    BITMAP Bm;
    GetObject(Info.hbmMask, sizeof(Bm), &Bm);
    EXPECT_EQ(Bm.bmBitsPixel, 1);
    EXPECT_EQ(Bm.bmWidth, 4);
    DeleteObject(Info.hbmMask), DeleteObject(Info.hbmColor);
    EXPECT_TRUE(DestroyIcon(Icon));
    EXPECT_FALSE(DestroyIcon(Icon));
    EXPECT_FALSE(DrawIconEx(Dc, 0, 0, Icon, 0, 0, 0, nullptr, DI_NORMAL));
    DeleteObject(Blue);
}

TEST_F(TControls, IconsWithAlphaBlendOverTheBackground) {
    BITMAPINFO Info{};
    Info.bmiHeader.biWidth = 2;
    Info.bmiHeader.biHeight = -1;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP Color = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    auto* P = static_cast<uint32_t*>(Bits);
    P[0] = 0xFF000000;  // opaque black
    P[1] = 0x80000000;  // half-transparent black (straight alpha)
    HBITMAP Mask = CreateBitmap(2, 1, 1, 1, nullptr);
    ICONINFO II{TRUE, 0, 0, Mask, Color};
    HICON Icon = CreateIconIndirect(&II);
    DrawIconEx(Dc, 0, 0, Icon, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(Px(0, 0), Black);
    EXPECT_NEAR(GetRValue(Px(1, 0)), 127, 1);
    DestroyIcon(Icon);
    DeleteObject(Mask), DeleteObject(Color);
}
