// Lines and shapes, pixel by pixel: the right and bottom edges the platform leaves out, end
// points of lines, pens inside or centred, ROP2 and fill modes.
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Red = RGB(255, 0, 0),
                   Blue = RGB(0, 0, 255);

class TShapes : public TCanvasFixture {
protected:
    void SetUp() override {
        TCanvasFixture::SetUp();
        Brush = CreateSolidBrush(Red);
        OldBrush = SelectObject(Dc, Brush);
    }
    void TearDown() override {
        SelectObject(Dc, OldBrush);
        SelectObject(Dc, GetStockObject(BLACK_PEN));
        DeleteObject(Brush);
        for (HPEN P : Pens) EXPECT_TRUE(DeleteObject(P));
        TCanvasFixture::TearDown();
    }
    void UsePen(int Style, int Width, COLORREF Color = Black) {
        Pens.push_back(CreatePen(Style, Width, Color));
        SelectObject(Dc, Pens.back());
    }

    HBRUSH Brush = nullptr;
    HGDIOBJ OldBrush = nullptr;
    std::vector<HPEN> Pens;
};

}  // namespace

TEST_F(TShapes, FillRectLeavesRightAndBottomEdges) {
    RECT R{2, 3, 6, 5};
    FillRect(Dc, &R, Brush);
    EXPECT_EQ(InkBox(), (RECT{2, 3, 6, 5}));
    EXPECT_EQ(Count(Red), 8);
    RECT Empty{6, 3, 2, 5};  // not normalised: nothing
    FillRect(Dc, &Empty, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Count(Black), 0);
}

TEST_F(TShapes, FillRectTakesSystemColourIndexPlusOne) {
    RECT R{0, 0, 2, 2};
    FillRect(Dc, &R, reinterpret_cast<HBRUSH>(UINT_PTR(COLOR_BTNSHADOW + 1)));
    EXPECT_EQ(Px(0, 0), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(TShapes, RectangleOutlineInsideBoundsAndFillWithin) {
    Rectangle(Dc, 1, 1, 6, 5);
    std::vector<std::string> Outline = {
        ".......",
        ".#####.",
        ".#...#.",
        ".#...#.",
        ".#####.",
        ".......",
    };
    EXPECT_EQ(Rows(Black, {0, 0, 7, 6}), Outline);
    EXPECT_EQ(InkBox(), (RECT{1, 1, 6, 5}));
    EXPECT_EQ(Count(Red), 3 * 2);
}

TEST_F(TShapes, RectangleWithoutPenFillsOnePixelLess) {
    SelectObject(Dc, GetStockObject(NULL_PEN));
    Rectangle(Dc, 1, 1, 6, 5);
    EXPECT_EQ(InkBox(), (RECT{1, 1, 5, 4}));
    EXPECT_EQ(Count(Red), 4 * 3);
}

TEST_F(TShapes, WidePensAreCentredAndInsideFrameStaysInside) {
    UsePen(PS_SOLID, 3);
    SelectObject(Dc, GetStockObject(NULL_BRUSH));
    Rectangle(Dc, 10, 10, 20, 20);
    EXPECT_EQ(InkBox(), (RECT{9, 9, 21, 21}));  // the pen straddles the outline
    PatBlt(Dc, 0, 0, W, H, WHITENESS);
    UsePen(PS_INSIDEFRAME, 3);
    Rectangle(Dc, 10, 10, 20, 20);
    EXPECT_EQ(InkBox(), (RECT{10, 10, 20, 20}));
    EXPECT_EQ(Px(12, 12), Black);
    EXPECT_EQ(Px(13, 13), White);
}

TEST_F(TShapes, LineToLeavesItsEndPointAndMovesThePosition) {
    MoveToEx(Dc, 1, 1, nullptr);
    LineTo(Dc, 5, 1);
    LineTo(Dc, 5, 4);
    std::vector<std::string> Expected = {
        ".......",
        ".#####.",
        ".....#.",
        ".....#.",
        ".......",
    };
    EXPECT_EQ(Rows(Black, {0, 0, 7, 5}), Expected);
    POINT P;
    GetCurrentPositionEx(Dc, &P);
    EXPECT_EQ(P, (POINT{5, 4}));
}

TEST_F(TShapes, DiagonalAndSteepLinesAreConnected) {
    struct TCase {
        POINT From, To;
        int Pixels;
    } Cases[] = {{{0, 0}, {10, 10}, 10}, {{0, 0}, {10, 3}, 10}, {{2, 0}, {4, 12}, 12}, {{10, 10}, {0, 0}, 10}};
    for (const TCase& C : Cases) {
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        MoveToEx(Dc, C.From.X, C.From.Y, nullptr);
        LineTo(Dc, C.To.X, C.To.Y);
        EXPECT_EQ(Count(Black), C.Pixels);
        EXPECT_EQ(Px(C.From.X, C.From.Y), Black);
        EXPECT_EQ(Px(C.To.X, C.To.Y), White);
    }
}

TEST_F(TShapes, StyledPensSkipGapsOrFillThemWithBackground) {
    UsePen(PS_DOT, 1);
    SetBkMode(Dc, TRANSPARENT);
    MoveToEx(Dc, 0, 0, nullptr);
    LineTo(Dc, 12, 0);
    EXPECT_EQ(Rows(Black, {0, 0, 12, 1})[0], "###...###...");
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, Blue);
    MoveToEx(Dc, 0, 1, nullptr);
    LineTo(Dc, 12, 1);
    EXPECT_EQ(Rows(Blue, {0, 1, 12, 2})[0], "...###...###");
}

// A level or upright line reaching far past the canvas, either way, draws what a line from the
// canvas's edge would, its dashes in step, and no more; whatever its length, it costs what shows.
TEST_F(TShapes, LevelAndUprightLinesOfAnyLengthDrawWhatShows) {
    constexpr int Far = 2147483586;  // near the largest coordinate, a multiple of the dots' 6 pixels
    UsePen(PS_DOT, 1);
    SetBkMode(Dc, TRANSPARENT);
    struct TCase {
        POINT From, To, Near;  // Near: where the same dots start on the canvas's edge
    } Cases[] = {{{-Far, 2}, {W, 2}, {0, 2}},       {{W - 1 + Far, 5}, {-1, 5}, {W - 1, 5}},
                 {{3, -Far}, {3, H}, {3, 0}},       {{7, H - 1 + Far}, {7, -1}, {7, H - 1}},
                 {{-Far, H + 9}, {Far, H + 9}, {}}, {{W + 9, -Far}, {W + 9, Far}, {}}};
    for (const TCase& C : Cases) {
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        MoveToEx(Dc, C.From.X, C.From.Y, nullptr);
        LineTo(Dc, C.To.X, C.To.Y);
        const std::vector<std::string> Drawn = Rows(Black);
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        if (C.Near != POINT{}) {
            MoveToEx(Dc, C.Near.X, C.Near.Y, nullptr);
            LineTo(Dc, C.To.X, C.To.Y);
        }
        EXPECT_EQ(Drawn, Rows(Black)) << C.From.X << ", " << C.From.Y;
    }
    MoveToEx(Dc, -Far, 2, nullptr);
    LineTo(Dc, 12, 2);
    EXPECT_EQ(Rows(Black, {0, 2, 14, 3})[0], "###...###.....") << "the dots in step, the end point left out";
}

// A solid pen sets every pixel a level or upright line crosses inside the clip, whichever way the
// line runs and wherever the origins move it, and leaves out the end point.
TEST_F(TShapes, SolidLevelAndUprightLinesSetWhatTheyCrossInTheClip) {
    constexpr int Far = 2147483000;
    UsePen(PS_SOLID, 1);
    IntersectClipRect(Dc, 2, 1, 9, 7);
    struct TCase {
        POINT From, To;
        std::vector<std::string> Expected;  // the surface's pixels 0..11 x 0..7; the clip is 2..8 x 1..6
    } Cases[] = {
        {{-Far, 2}, {Far, 2}, {"............", "............", "..#######...", "............", "............", "............", "............", "............"}},
        {{Far, 5}, {3, 5}, {"............", "............", "............", "............", "............", "....#####...", "............", "............"}},
        {{4, -Far}, {4, 4}, {"............", "....#.......", "....#.......", "....#.......", "............", "............", "............", "............"}},
        {{6, Far}, {6, -Far}, {"............", "......#.....", "......#.....", "......#.....", "......#.....", "......#.....", "......#.....", "............"}},
    };
    for (const TCase& C : Cases) {
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        SetViewportOrgEx(Dc, 1, 0, nullptr);  // logical x is drawn one pixel further right
        MoveToEx(Dc, C.From.X - 1, C.From.Y, nullptr);
        LineTo(Dc, C.To.X - 1, C.To.Y);
        SetViewportOrgEx(Dc, 0, 0, nullptr);
        EXPECT_EQ(Rows(Black, {0, 0, 12, 8}), C.Expected) << C.From.X << ", " << C.From.Y;
    }
    SelectClipRgn(Dc, nullptr);
}

TEST_F(TShapes, Rop2ModesCombinePenWithDestination) {
    struct TCase {
        int Rop;
        COLORREF Dest, Expected;
    } Cases[] = {{R2_COPYPEN, White, Black}, {R2_NOT, RGB(0, 255, 0), RGB(255, 0, 255)},
                 {R2_XORPEN, RGB(255, 0, 0), RGB(255, 255, 0)}, {R2_NOTXORPEN, RGB(255, 0, 0), RGB(0, 0, 255)},
                 {R2_NOP, Red, Red}, {R2_WHITE, Black, White}};
    UsePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(Dc, GetStockObject(NULL_BRUSH));
    for (const TCase& C : Cases) {
        HBRUSH Fill = CreateSolidBrush(C.Dest);
        RECT All{0, 0, W, H};
        FillRect(Dc, &All, Fill);
        DeleteObject(Fill);
        SetROP2(Dc, C.Rop);
        MoveToEx(Dc, 0, 5, nullptr);
        LineTo(Dc, 10, 5);
        if (C.Rop == R2_COPYPEN) EXPECT_EQ(Px(3, 5), RGB(0, 255, 0));
        else EXPECT_EQ(Px(3, 5), C.Expected) << "ROP2 " << C.Rop;
        EXPECT_EQ(Px(3, 6), C.Dest);
    }
    SetROP2(Dc, R2_COPYPEN);
}

TEST_F(TShapes, XorFillTwiceRestores) {
    SetROP2(Dc, R2_XORPEN);
    SelectObject(Dc, GetStockObject(NULL_PEN));
    Rectangle(Dc, 2, 2, 12, 12);
    EXPECT_EQ(Px(5, 5), RGB(0, 255, 255));
    Rectangle(Dc, 2, 2, 12, 12);
    EXPECT_EQ(Count(White), W * H);
}

TEST_F(TShapes, EllipseStaysInsideItsBoundsAndTouchesEverySide) {
    Ellipse(Dc, 3, 4, 23, 18);
    EXPECT_EQ(InkBox(), (RECT{3, 4, 23, 18}));
    EXPECT_EQ(Px(13, 11), Red);
    EXPECT_EQ(Px(3, 4), White);  // corners stay clear
    EXPECT_EQ(Px(22, 17), White);
}

TEST_F(TShapes, PolygonFillModes) {
    POINT Star[5] = {{20, 0}, {32, 29}, {1, 10}, {39, 10}, {8, 29}};
    SelectObject(Dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(Dc, ALTERNATE);
    Polygon(Dc, Star, 5);
    EXPECT_EQ(Px(20, 15), White);  // the centre pentagon is crossed twice
    EXPECT_EQ(Px(20, 5), Red);
    SetPolyFillMode(Dc, WINDING);
    Polygon(Dc, Star, 5);
    EXPECT_EQ(Px(20, 15), Red);
}

TEST_F(TShapes, PolygonOutlineCoversItsVertices) {
    POINT Tri[3] = {{2, 2}, {12, 2}, {2, 12}};
    Polygon(Dc, Tri, 3);
    for (POINT P : Tri) EXPECT_EQ(Px(P.X, P.Y), Black);
    EXPECT_EQ(InkBox(), (RECT{2, 2, 13, 13}));
}

TEST_F(TShapes, PieAndChordFillTheirPart) {
    Pie(Dc, 0, 0, 20, 20, 20, 10, 10, 0);  // counter-clockwise from 3 to 12 o'clock
    EXPECT_EQ(Px(14, 5), Red);
    EXPECT_EQ(Px(5, 5), White);
    EXPECT_EQ(Px(14, 14), White);
    PatBlt(Dc, 0, 0, W, H, WHITENESS);
    SetArcDirection(Dc, AD_CLOCKWISE);
    Chord(Dc, 0, 0, 20, 20, 20, 10, 0, 10);  // clockwise: the lower half
    EXPECT_EQ(Px(10, 15), Red);
    EXPECT_EQ(Px(10, 4), White);
}

TEST_F(TShapes, SetPixelGetPixelAndClip) {
    EXPECT_EQ(SetPixel(Dc, 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(Dc, 3, 4), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(Dc, W, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(Dc, -1, 0, Black), CLR_INVALID);
    IntersectClipRect(Dc, 0, 0, 5, 5);
    EXPECT_EQ(SetPixel(Dc, 6, 6, Black), CLR_INVALID);
    EXPECT_EQ(Px(6, 6), CLR_INVALID);
    SelectClipRgn(Dc, nullptr);
    EXPECT_EQ(Px(6, 6), White);
}

TEST_F(TShapes, OriginsMoveDrawing) {
    SetWindowOrgEx(Dc, 10, 0, nullptr);
    SetViewportOrgEx(Dc, 0, 5, nullptr);
    RECT R{10, 0, 12, 2};
    FillRect(Dc, &R, Brush);
    OffsetWindowOrgEx(Dc, -1, 0, nullptr);
    POINT P{10, 0};
    LPtoDP(Dc, &P, 1);
    EXPECT_EQ(P, (POINT{1, 5}));
    SetWindowOrgEx(Dc, 0, 0, nullptr);
    SetViewportOrgEx(Dc, 0, 0, nullptr);
    EXPECT_EQ(InkBox(), (RECT{0, 5, 2, 7}));
}

TEST_F(TShapes, HatchBrushPaintsBackgroundOnlyWhenOpaque) {
    HBRUSH Hatch = CreateHatchBrush(HS_HORIZONTAL, Blue);
    SetBkColor(Dc, Red);
    SetBkMode(Dc, TRANSPARENT);
    RECT R{0, 0, 8, 8};
    FillRect(Dc, &R, Hatch);
    EXPECT_EQ(Count(Blue), 8);
    EXPECT_EQ(Count(Red), 0);
    SetBkMode(Dc, OPAQUE);
    FillRect(Dc, &R, Hatch);
    EXPECT_EQ(Count(Red), 56);
    DeleteObject(Hatch);
}

TEST_F(TShapes, GradientRectanglesRunFromFirstToLastColour) {
    TRIVERTEX V[2] = {{0, 0, 0, 0, 0, 0}, {16, 2, 0xFF00, 0, 0, 0}};
    GRADIENT_RECT G{0, 1};
    ASSERT_TRUE(GradientFill(Dc, V, 2, &G, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(Px(0, 0), Black);
    EXPECT_EQ(GetRValue(Px(8, 1)), 0x7F);
    EXPECT_GT(GetRValue(Px(15, 0)), 0xEE);
    EXPECT_EQ(Px(16, 0), White);
    GRADIENT_RECT Bad{0, 5};
    EXPECT_FALSE(GradientFill(Dc, V, 2, &Bad, 1, GRADIENT_FILL_RECT_V));
}

TEST_F(TShapes, CosmeticPenStylesOfExtCreatePen) {
    LOGBRUSH Lb{BS_SOLID, Black, 0};
    const DWORD Style[2] = {2, 1};
    struct TCase {
        DWORD Style, Count;
        const DWORD* Entries;
        const char* Row;
    } Cases[] = {{PS_COSMETIC | PS_ALTERNATE, 0, nullptr, "#.#.#.#.#."},
                 {PS_COSMETIC | PS_USERSTYLE, 2, Style, "##.##.##.#"}};
    SetBkMode(Dc, TRANSPARENT);
    for (const TCase& C : Cases) {
        PatBlt(Dc, 0, 0, W, H, WHITENESS);
        HPEN P = ExtCreatePen(C.Style, 1, &Lb, C.Count, C.Entries);
        ASSERT_NE(P, nullptr);
        SelectObject(Dc, P);
        MoveToEx(Dc, 0, 0, nullptr);
        LineTo(Dc, 10, 0);
        EXPECT_EQ(Rows(Black, {0, 0, 10, 1})[0], C.Row);
        SelectObject(Dc, GetStockObject(BLACK_PEN));
        DeleteObject(P);
    }
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &Lb, 0, nullptr), nullptr);  // cosmetic pens are 1 wide
}

TEST_F(TShapes, MonochromePatternBrushTakesTheDCColours) {
    const WORD Stripes[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};  // 1 0 1 0 ...
    HBITMAP Pattern = CreateBitmap(8, 8, 1, 1, Stripes);
    HBRUSH B = CreatePatternBrush(Pattern);
    DeleteObject(Pattern);  // the brush keeps its own copy
    SetTextColor(Dc, Red);
    SetBkColor(Dc, Blue);
    RECT R{0, 0, 4, 1};
    FillRect(Dc, &R, B);
    EXPECT_EQ(Px(0, 0), Blue);  // a set bit is white: the background colour
    EXPECT_EQ(Px(1, 0), Red);
    DeleteObject(B);
}

TEST_F(TShapes, RestoreDCReselectsObjectsOrStockOnesWhenDeleted) {
    UsePen(PS_SOLID, 1, Blue);
    int Level = SaveDC(Dc);
    HPEN Saved = HPEN(GetCurrentObject(Dc, OBJ_PEN));
    SelectObject(Dc, GetStockObject(WHITE_PEN));
    RestoreDC(Dc, Level);
    EXPECT_EQ(GetCurrentObject(Dc, OBJ_PEN), Saved);
    HPEN Temporary = CreatePen(PS_SOLID, 1, Red);
    SelectObject(Dc, Temporary);
    Level = SaveDC(Dc);
    SelectObject(Dc, GetStockObject(BLACK_PEN));
    DeleteObject(Temporary);
    RestoreDC(Dc, Level);
    EXPECT_EQ(GetCurrentObject(Dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}
