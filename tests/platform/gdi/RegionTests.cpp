// Regions and clipping.
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

struct TRegion {
    explicit TRegion(HRGN R) : H(R) {}
    ~TRegion() { DeleteObject(H); }
    operator HRGN() const { return H; }
    HRGN H;
};

RECT Box(HRGN R) {
    RECT B;
    GetRgnBox(R, &B);
    return B;
}

}  // namespace

TEST(TRegions, CombineModes) {
    TRegion A(CreateRectRgn(0, 0, 10, 10)), B(CreateRectRgn(5, 0, 15, 10)), Out(CreateRectRgn(0, 0, 0, 0));
    struct TCase {
        int Mode, Kind;
        RECT Box;
        POINT In, NotIn;
    } Cases[] = {{RGN_AND, SIMPLEREGION, {5, 0, 10, 10}, {5, 5}, {4, 5}},
                 {RGN_OR, SIMPLEREGION, {0, 0, 15, 10}, {14, 9}, {15, 9}},
                 {RGN_XOR, COMPLEXREGION, {0, 0, 15, 10}, {4, 0}, {7, 5}},
                 {RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}, {4, 9}, {5, 0}},
                 {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {9, 9}, {10, 10}}};
    for (const TCase& C : Cases) {
        EXPECT_EQ(CombineRgn(Out, A, B, C.Mode), C.Kind) << C.Mode;
        EXPECT_EQ(Box(Out), C.Box) << C.Mode;
        EXPECT_TRUE(PtInRegion(Out, C.In.X, C.In.Y)) << C.Mode;
        EXPECT_FALSE(PtInRegion(Out, C.NotIn.X, C.NotIn.Y)) << C.Mode;
    }
    TRegion Far(CreateRectRgn(50, 50, 60, 60));
    EXPECT_EQ(CombineRgn(Out, A, Far, RGN_AND), NULLREGION);
    EXPECT_EQ(Box(Out), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(CombineRgn(Out, A, nullptr, RGN_AND), ERROR);
}

TEST(TRegions, RectangleRegionsExcludeRightAndBottomAndNormalise) {
    TRegion R(CreateRectRgn(10, 10, 2, 4));
    EXPECT_EQ(Box(R), (RECT{2, 4, 10, 10}));
    EXPECT_TRUE(PtInRegion(R, 9, 9));
    EXPECT_FALSE(PtInRegion(R, 10, 9));
    RECT Touching{10, 0, 20, 5}, Overlapping{9, 9, 20, 20};
    EXPECT_FALSE(RectInRegion(R, &Touching));
    EXPECT_TRUE(RectInRegion(R, &Overlapping));
    EXPECT_EQ(OffsetRgn(R, 5, -4), SIMPLEREGION);
    EXPECT_EQ(Box(R), (RECT{7, 0, 15, 6}));
}

TEST(TRegions, CurvedRegionsStayInsideTheirBoundsAndCutCorners) {
    TRegion E(CreateEllipticRgn(0, 0, 20, 10)), RR(CreateRoundRectRgn(0, 0, 20, 10, 8, 8));
    for (HRGN R : {HRGN(E), HRGN(RR)}) {
        EXPECT_EQ(Box(R), (RECT{0, 0, 20, 10}));
        EXPECT_FALSE(PtInRegion(R, 0, 0));
        EXPECT_FALSE(PtInRegion(R, 19, 9));
        EXPECT_TRUE(PtInRegion(R, 10, 5));
    }
    EXPECT_TRUE(PtInRegion(RR, 10, 0));
    EXPECT_FALSE(PtInRegion(E, 2, 1));
    EXPECT_TRUE(PtInRegion(RR, 2, 2));
}

TEST(TRegions, PolygonRegionsFollowTheFillMode) {
    POINT Star[5] = {{20, 0}, {32, 29}, {1, 10}, {39, 10}, {8, 29}};
    TRegion Alternate(CreatePolygonRgn(Star, 5, ALTERNATE)), Winding(CreatePolygonRgn(Star, 5, WINDING));
    EXPECT_FALSE(PtInRegion(Alternate, 20, 15));
    EXPECT_TRUE(PtInRegion(Winding, 20, 15));
    EXPECT_TRUE(PtInRegion(Alternate, 20, 5));
    POINT Square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    TRegion S(CreatePolygonRgn(Square, 4, ALTERNATE)), Same(CreateRectRgn(0, 0, 10, 10));
    EXPECT_TRUE(EqualRgn(S, Same));
    EXPECT_EQ(CreatePolygonRgn(Square, 4, 7), nullptr);
}

using TRegionPaint = TCanvasFixture;

TEST_F(TRegionPaint, FillAndFrameRegion) {
    TRegion R(CreateRectRgn(2, 2, 8, 6));
    HBRUSH Red = CreateSolidBrush(RGB(255, 0, 0)), Blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRgn(Dc, R, Red);
    FrameRgn(Dc, R, Blue, 1, 1);
    EXPECT_EQ(Count(RGB(255, 0, 0)), 4 * 2);
    EXPECT_EQ(Count(RGB(0, 0, 255)), 6 * 4 - 4 * 2);
    EXPECT_EQ(InkBox(), (RECT{2, 2, 8, 6}));
    InvertRgn(Dc, R);
    EXPECT_EQ(Px(4, 4), RGB(0, 255, 255));
    DeleteObject(Red), DeleteObject(Blue);
}

TEST_F(TRegionPaint, ClipRegionsLimitDrawing) {
    HBRUSH Black = HBRUSH(GetStockObject(BLACK_BRUSH));
    RECT All{0, 0, W, H}, Box;
    EXPECT_EQ(GetClipBox(Dc, &Box), SIMPLEREGION);
    EXPECT_EQ(Box, All);
    HRGN Copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(Dc, Copy), 0);  // no clip region yet

    EXPECT_EQ(IntersectClipRect(Dc, 5, 5, 15, 15), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(Dc, 8, 8, 10, 10), COMPLEXREGION);
    FillRect(Dc, &All, Black);
    EXPECT_EQ(Count(RGB(0, 0, 0)), 10 * 10 - 2 * 2);
    EXPECT_EQ(GetClipRgn(Dc, Copy), 1);
    EXPECT_FALSE(PtInRegion(Copy, 9, 9));
    EXPECT_TRUE(PtVisible(Dc, 5, 5));
    EXPECT_FALSE(PtVisible(Dc, 15, 5));
    DeleteObject(Copy);

    // Clip regions are in device units, unmoved by the window origin; the clip box is logical.
    TRegion R(CreateRectRgn(0, 0, 4, 4));
    SelectClipRgn(Dc, R);
    SetWindowOrgEx(Dc, 2, 2, nullptr);
    EXPECT_EQ(GetClipBox(Dc, &Box), SIMPLEREGION);
    EXPECT_EQ(Box, (RECT{2, 2, 6, 6}));
    SetWindowOrgEx(Dc, 0, 0, nullptr);
    SelectClipRgn(Dc, nullptr);
    GetClipBox(Dc, &Box);
    EXPECT_EQ(Box, All);
}

TEST_F(TRegionPaint, SaveAndRestoreBringBackTheClip) {
    int Level = SaveDC(Dc);
    IntersectClipRect(Dc, 0, 0, 2, 2);
    SetTextColor(Dc, RGB(1, 2, 3));
    SaveDC(Dc);
    SetTextColor(Dc, RGB(4, 5, 6));
    EXPECT_TRUE(RestoreDC(Dc, -1));
    EXPECT_EQ(GetTextColor(Dc), RGB(1, 2, 3));
    EXPECT_TRUE(RestoreDC(Dc, Level));
    EXPECT_EQ(GetTextColor(Dc), RGB(0, 0, 0));
    RECT Box;
    GetClipBox(Dc, &Box);
    EXPECT_EQ(Box, (RECT{0, 0, W, H}));
    EXPECT_FALSE(RestoreDC(Dc, Level));  // that level is gone
}
