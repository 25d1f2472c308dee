#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

constexpr ARGB Red = 0xFFFF0000, White = 0xFFFFFFFF, Black = 0xFF000000;

struct TSolid {
    GpSolidFill* Fill = nullptr;
    explicit TSolid(ARGB C) { GdipCreateSolidFill(C, &Fill); }
    ~TSolid() { GdipDeleteBrush(ToGpBrush(Fill)); }
    GpBrush* operator()() const { return ToGpBrush(Fill); }
};

struct TPath {
    GpPath* P = nullptr;
    explicit TPath(FillMode Mode = FillMode::FillModeAlternate) { GdipCreatePath(Mode, &P); }
    ~TPath() { GdipDeletePath(P); }
    std::vector<BYTE> Types() const {
        INT N = 0;
        GdipGetPointCount(P, &N);
        std::vector<BYTE> T(N);
        if (N) GdipGetPathTypes(P, T.data(), N);
        return T;
    }
};

TEST(GdipPaths, FiguresKeepGdiplusPointTypes) {
    TPath Path;
    GdipAddPathRectangle(Path.P, 0, 0, 10, 10);
    EXPECT_EQ(Path.Types(), (std::vector<BYTE>{0, 1, 1, 0x81}));
    GdipAddPathLine(Path.P, 20, 20, 30, 20);
    GdipAddPathLine(Path.P, 30, 30, 20, 30);  // continues the open figure
    EXPECT_EQ(Path.Types(), (std::vector<BYTE>{0, 1, 1, 0x81, 0, 1, 1, 1}));
    GdipClosePathFigure(Path.P);
    GdipAddPathEllipse(Path.P, 0, 0, 10, 10);
    auto T = Path.Types();
    EXPECT_EQ(T.size(), 8u + 13u);  // an ellipse is four beziers
    EXPECT_EQ(T[8], 0);
    EXPECT_EQ(T.back(), 0x83);
    GpPointF Last;
    GdipGetPathLastPoint(Path.P, &Last);
    EXPECT_NEAR(Last.X, 10, 1e-4);
    EXPECT_NEAR(Last.Y, 5, 1e-4);
}

TEST(GdipPaths, ArcsBoundsAndHitTests) {
    TPath Path;
    GdipAddPathArc(Path.P, 0, 0, 100, 50, 0, 90);  // from the right end to the bottom
    GpPointF First[1];
    EXPECT_EQ(GdipGetPathPoints(Path.P, First, 1), Status::InsufficientBuffer);
    GpRectF B;
    GdipGetPathWorldBounds(Path.P, &B, nullptr, nullptr);
    EXPECT_NEAR(B.X + B.Width, 100, 0.01);
    EXPECT_NEAR(B.Y + B.Height, 50, 0.01);
    EXPECT_GE(B.X, 49.9);
    EXPECT_GE(B.Y, 24.9);

    TPath Ring(FillMode::FillModeAlternate);
    GdipAddPathEllipse(Ring.P, 0, 0, 100, 100);
    GdipAddPathEllipse(Ring.P, 25, 25, 50, 50);
    BOOL In = FALSE;
    GdipIsVisiblePathPoint(Ring.P, 50, 50, nullptr, &In);
    EXPECT_FALSE(In);  // alternate: the hole is outside
    GdipIsVisiblePathPoint(Ring.P, 10, 50, nullptr, &In);
    EXPECT_TRUE(In);
    GdipSetPathFillMode(Ring.P, FillMode::FillModeWinding);
    GdipIsVisiblePathPoint(Ring.P, 50, 50, nullptr, &In);
    EXPECT_TRUE(In);
    GpPen* Pen = nullptr;
    GdipCreatePen1(Black, 4, Unit_::UnitWorld, &Pen);
    GdipIsOutlineVisiblePathPoint(Ring.P, 1, 50, Pen, nullptr, &In);
    EXPECT_TRUE(In);
    GdipIsOutlineVisiblePathPoint(Ring.P, 10, 50, Pen, nullptr, &In);
    EXPECT_FALSE(In);
    GdipDeletePen(Pen);
}

TEST(GdipPaths, RoundedRectangleFromArcsFillsWithoutItsCorners) {
    TPath Path;
    float R = 10;
    GdipAddPathArc(Path.P, 0, 0, R, R, 180, 90);
    GdipAddPathArc(Path.P, 40 - R, 0, R, R, 270, 90);
    GdipAddPathArc(Path.P, 40 - R, 20 - R, R, R, 0, 90);
    GdipAddPathArc(Path.P, 0, 20 - R, R, R, 90, 90);
    GdipClosePathFigure(Path.P);
    TTestCanvas C(40, 20);
    TSolid Fill(Red);
    GdipSetSmoothingMode(C.Graphics, SmoothingModeAntiAlias);
    GdipSetPixelOffsetMode(C.Graphics, PixelOffsetModeHalf);
    GdipFillPath(C.Graphics, Fill(), Path.P);
    EXPECT_EQ(C.At(20, 10), Red);
    EXPECT_EQ(C.At(0, 0), White);   // corner cut away
    EXPECT_EQ(C.At(39, 19), White);
    EXPECT_EQ(C.At(20, 0), Red);    // straight edges are hard
    ARGB Edge = C.At(1, 1);         // on the curve: partly covered
    EXPECT_NE(Edge, Red);
    EXPECT_NE(Edge, White);
}

TEST(GdipPaths, FlattenLeavesOnlyLinesAndCurvesFollowTheirPoints) {
    TPath Path;
    GpPointF Pts[3] = {{0, 0}, {50, 50}, {100, 0}};
    GdipAddPathCurve2(Path.P, Pts, 3, 0.5f);
    INT N = 0;
    GdipGetPointCount(Path.P, &N);
    EXPECT_EQ(N, 7);  // start plus two beziers
    std::vector<GpPointF> P(N);
    GdipGetPathPoints(Path.P, P.data(), N);
    EXPECT_FLOAT_EQ(P[3].X, 50);
    EXPECT_FLOAT_EQ(P[3].Y, 50);
    ASSERT_EQ(GdipFlattenPath(Path.P, nullptr, 0.25f), Status::Ok);
    for (BYTE T : Path.Types()) EXPECT_NE(T & PathPointTypePathTypeMask, PathPointTypeBezier);
}

TEST(GdipRegions, CombineModesFromATable) {
    struct TCase {
        CombineMode Mode;
        bool InA, InB, InBoth, Outside;
    };
    const TCase Cases[] = {
        {CombineMode::CombineModeReplace, false, true, true, false},
        {CombineMode::CombineModeIntersect, false, false, true, false},
        {CombineMode::CombineModeUnion, true, true, true, false},
        {CombineMode::CombineModeXor, true, true, false, false},
        {CombineMode::CombineModeExclude, true, false, false, false},
        {CombineMode::CombineModeComplement, false, true, false, false},
    };
    GpRectF A{0, 0, 20, 20}, B{10, 10, 20, 20};
    for (const TCase& T : Cases) {
        GpRegion* R = nullptr;
        GdipCreateRegionRect(&A, &R);
        ASSERT_EQ(GdipCombineRegionRect(R, &B, T.Mode), Status::Ok);
        auto In = [&](REAL X, REAL Y) {
            BOOL V = FALSE;
            GdipIsVisibleRegionPoint(R, X, Y, nullptr, &V);
            return bool(V);
        };
        EXPECT_EQ(In(5, 5), T.InA) << int(T.Mode);
        EXPECT_EQ(In(25, 25), T.InB) << int(T.Mode);
        EXPECT_EQ(In(15, 15), T.InBoth) << int(T.Mode);
        EXPECT_EQ(In(50, 5), T.Outside) << int(T.Mode);
        GdipDeleteRegion(R);
    }
    GpRegion* R = nullptr;
    GdipCreateRegionRect(&A, &R);
    EXPECT_EQ(GdipCombineRegionRect(R, &B, CombineMode(6)), Status::InvalidParameter);
    GdipDeleteRegion(R);
}

TEST(GdipClip, RectangleAndExcludedPathLimitDrawing) {
    TTestCanvas C(40, 40);
    TSolid Fill(Red);
    GdipSetClipRect(C.Graphics, 10, 10, 20, 20, CombineMode::CombineModeReplace);
    TPath Hole;
    GdipAddPathRectangle(Hole.P, 15, 15, 5, 5);
    GdipSetClipPath(C.Graphics, Hole.P, CombineMode::CombineModeExclude);
    GdipFillRectangle(C.Graphics, Fill(), 0, 0, 40, 40);
    EXPECT_EQ(C.At(10, 10), Red);
    EXPECT_EQ(C.At(29, 29), Red);
    EXPECT_EQ(C.At(9, 10), White);
    EXPECT_EQ(C.At(30, 29), White);
    EXPECT_EQ(C.At(17, 17), White);  // the excluded hole
    BOOL Visible = TRUE;
    GdipIsVisiblePoint(C.Graphics, 17, 17, &Visible);
    EXPECT_FALSE(Visible);
    GdipResetClip(C.Graphics);
    GdipFillRectangle(C.Graphics, Fill(), 0, 0, 40, 40);
    EXPECT_EQ(C.At(17, 17), Red);
}

TEST(GdipClip, ClipSetUnderATransformStaysWhereItWasSet) {
    TTestCanvas C(40, 40);
    TSolid Fill(Red);
    GdipTranslateWorldTransform(C.Graphics, 10, 0, MatrixOrder::MatrixOrderPrepend);
    GdipSetClipRect(C.Graphics, 0, 0, 5, 40, CombineMode::CombineModeReplace);  // device 10..15
    GdipResetWorldTransform(C.Graphics);
    GdipFillRectangle(C.Graphics, Fill(), 0, 0, 40, 40);
    EXPECT_EQ(C.At(9, 5), White);
    EXPECT_EQ(C.At(10, 5), Red);
    EXPECT_EQ(C.At(14, 5), Red);
    EXPECT_EQ(C.At(15, 5), White);
    GpRectF B;
    GdipGetClipBounds(C.Graphics, &B);
    EXPECT_FLOAT_EQ(B.X, 10);
}

TEST(GdipTransforms, WorldTransformsComposeInTheirOrder) {
    TTestCanvas C(60, 60);
    TSolid Fill(Red);
    GdipTranslateWorldTransform(C.Graphics, 20, 10, MatrixOrder::MatrixOrderPrepend);
    GdipScaleWorldTransform(C.Graphics, 2, 2, MatrixOrder::MatrixOrderPrepend);  // scale first, then move
    GdipFillRectangle(C.Graphics, Fill(), 0, 0, 5, 5);
    EXPECT_EQ(C.At(20, 10), Red);
    EXPECT_EQ(C.At(29, 19), Red);
    EXPECT_EQ(C.At(30, 20), White);
    GpMatrix* M = nullptr;
    GdipCreateMatrix(&M);
    GdipGetWorldTransform(C.Graphics, M);
    REAL E[6];
    GdipGetMatrixElements(M, E);
    EXPECT_FLOAT_EQ(E[0], 2);
    EXPECT_FLOAT_EQ(E[4], 20);
    GdipDeleteMatrix(M);
    GraphicsState S = 0;
    GdipSaveGraphics(C.Graphics, &S);
    GdipRotateWorldTransform(C.Graphics, 90, MatrixOrder::MatrixOrderAppend);
    GdipRestoreGraphics(C.Graphics, S);
    GdipFillRectangle(C.Graphics, Fill(), 10, 10, 1, 1);
    EXPECT_EQ(C.At(40, 30), Red);  // the saved transform is back
}

TEST(GdipTransforms, PageUnitsScaleToPixels) {
    TTestCanvas C(100, 100);
    TSolid Fill(Red);
    GdipSetPageUnit(C.Graphics, Unit_::UnitInch);
    GdipSetPageScale(C.Graphics, 0.5f);
    GdipFillRectangle(C.Graphics, Fill(), 0, 0, 1, 1);  // half an inch: 48 pixels
    EXPECT_EQ(C.At(47, 47), Red);
    EXPECT_EQ(C.At(48, 47), White);
}

TEST(GdipMatrices, OperationsAndInversion) {
    GpMatrix* M = nullptr;
    GdipCreateMatrix2(1, 0, 0, 1, 0, 0, &M);
    GdipTranslateMatrix(M, 5, 7, MatrixOrder::MatrixOrderAppend);
    GdipRotateMatrix(M, 90, MatrixOrder::MatrixOrderAppend);
    GpPointF P{1, 0};
    GdipTransformMatrixPoints(M, &P, 1);  // (6, 7) turned a quarter: (-7, 6)
    EXPECT_NEAR(P.X, -7, 1e-4);
    EXPECT_NEAR(P.Y, 6, 1e-4);
    GpPointF V{1, 0};
    GdipVectorTransformMatrixPoints(M, &V, 1);
    EXPECT_NEAR(V.X, 0, 1e-5);
    EXPECT_NEAR(V.Y, 1, 1e-5);
    ASSERT_EQ(GdipInvertMatrix(M), Status::Ok);
    GdipTransformMatrixPoints(M, &P, 1);
    EXPECT_NEAR(P.X, 1, 1e-4);
    EXPECT_NEAR(P.Y, 0, 1e-4);
    GdipSetMatrixElements(M, 1, 2, 2, 4, 0, 0);
    BOOL Invertible = TRUE;
    GdipIsMatrixInvertible(M, &Invertible);
    EXPECT_FALSE(Invertible);
    EXPECT_EQ(GdipInvertMatrix(M), Status::InvalidParameter);
    GdipDeleteMatrix(M);
}

TEST(GdipGraphics, SharesTheSurfaceOriginAndClipOfItsDC) {
    HDC Dc = CreateCompatibleDC(nullptr);
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = 40;
    Info.bmiHeader.biHeight = -40;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP Bitmap = CreateDIBSection(Dc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ Old = SelectObject(Dc, Bitmap);
    PatBlt(Dc, 0, 0, 40, 40, WHITENESS);
    IntersectClipRect(Dc, 0, 0, 20, 40);
    GpGraphics* G = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(Dc, &G), Status::Ok);
    TSolid Fill(Red);
    GdipFillRectangle(G, Fill(), 10, 10, 20, 5);
    GdipDeleteGraphics(G);
    auto At = [&](int X, int Y) { return static_cast<const uint32_t*>(Bits)[Y * 40 + X] & 0xFFFFFF; };
    EXPECT_EQ(At(10, 10), 0xFF0000u);
    EXPECT_EQ(At(19, 14), 0xFF0000u);
    EXPECT_EQ(At(20, 12), 0xFFFFFFu);  // outside the DC's clip
    EXPECT_EQ(At(10, 15), 0xFFFFFFu);
    // The DC's origin is the graphics' origin.
    SelectClipRgn(Dc, nullptr);
    SetViewportOrgEx(Dc, 25, 20, nullptr);
    ASSERT_EQ(GdipCreateFromHDC(Dc, &G), Status::Ok);
    GdipFillRectangle(G, Fill(), 0, 0, 2, 2);
    GdipDeleteGraphics(G);
    EXPECT_EQ(At(25, 20), 0xFF0000u);
    EXPECT_EQ(At(26, 21), 0xFF0000u);
    EXPECT_EQ(At(24, 20), 0xFFFFFFu);
    SelectObject(Dc, Old);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
    EXPECT_EQ(GdipCreateFromHDC(nullptr, &G), Status::OutOfMemory);
}

TEST(GdipGraphics, LentDCBlocksDrawingUntilReleased) {
    TTestCanvas C(10, 10);
    HDC Dc = nullptr;
    ASSERT_EQ(GdipGetDC(C.Graphics, &Dc), Status::Ok);
    ASSERT_NE(Dc, nullptr);
    PatBlt(Dc, 0, 0, 10, 10, BLACKNESS);
    TSolid Fill(Red);
    EXPECT_EQ(GdipFillRectangle(C.Graphics, Fill(), 0, 0, 5, 5), Status::ObjectBusy);
    EXPECT_EQ(GdipReleaseDC(C.Graphics, Dc), Status::Ok);
    EXPECT_EQ(C.At(7, 7), Black);
    EXPECT_EQ(GdipFillRectangle(C.Graphics, Fill(), 0, 0, 5, 5), Status::Ok);
    EXPECT_EQ(C.At(2, 2), Red);
}

TEST(GdipGraphics, NullHandlesAndBadValuesAreInvalidParameters) {
    TTestCanvas C(4, 4);
    GpPen* Pen = nullptr;
    GdipCreatePen1(Black, 1, Unit_::UnitWorld, &Pen);
    TSolid Fill(Red);
    GpPointF Two[2] = {};
    const std::pair<const char*, Status> Cases[] = {
        {"FillRectangle null graphics", GdipFillRectangle(nullptr, Fill(), 0, 0, 1, 1)},
        {"FillRectangle null brush", GdipFillRectangle(C.Graphics, nullptr, 0, 0, 1, 1)},
        {"DrawLine null pen", GdipDrawLine(C.Graphics, nullptr, 0, 0, 1, 1)},
        {"DrawPath null path", GdipDrawPath(C.Graphics, Pen, nullptr)},
        {"FillPolygon two points", GdipFillPolygon(C.Graphics, Fill(), Two, 2, FillMode::FillModeAlternate)},
        {"FillPolygon bad fill mode", GdipFillPolygon(C.Graphics, Fill(), Two, 3, FillMode(7))},
        {"SetSmoothingMode bad", GdipSetSmoothingMode(C.Graphics, 99)},
        {"SetPageUnit bad", GdipSetPageUnit(C.Graphics, Unit_(42))},
        {"SetPageScale zero", GdipSetPageScale(C.Graphics, 0)},
        {"SetClipRect bad mode", GdipSetClipRect(C.Graphics, 0, 0, 1, 1, CombineMode(-1))},
        {"Translate bad order", GdipTranslateWorldTransform(C.Graphics, 1, 1, MatrixOrder(5))},
        {"CreatePen negative width", GdipCreatePen1(Black, -1, Unit_::UnitWorld, &Pen)},
        {"DrawImage null image", GdipDrawImageRect(C.Graphics, nullptr, 0, 0, 1, 1)},
        {"DrawString null font", GdipDrawString(C.Graphics, "a", -1, nullptr, nullptr, nullptr, Fill())},
        {"CreateMatrix null out", GdipCreateMatrix(nullptr)},
        {"DeletePath null", GdipDeletePath(nullptr)},
        {"AddPathArc zero size", GdipAddPathArc(nullptr, 0, 0, 0, 0, 0, 90)},
        {"GetImageWidth null", GdipGetImageWidth(nullptr, nullptr)},
        {"CreateBitmap zero width", GdipCreateBitmapFromScan0(0, 1, 0, PixelFormat32bppARGB, nullptr, nullptr)},
        {"LockBits null", GdipBitmapLockBits(nullptr, nullptr, ImageLockModeRead, PixelFormat32bppARGB, nullptr)},
    };
    for (const auto& [Name, Result] : Cases) EXPECT_EQ(Result, Status::InvalidParameter) << Name;
    GdipDeletePen(Pen);
}

}  // namespace

namespace {

TEST(GdipPaths, WidenCoversThePenArea) {
    GpPath* Path = nullptr;
    GdipCreatePath(FillMode::FillModeAlternate, &Path);
    GdipAddPathRectangle(Path, 10, 10, 40, 20);
    GpPen* Pen = nullptr;
    GdipCreatePen1(0xFF000000, 4, Unit_::UnitWorld, &Pen);
    ASSERT_EQ(GdipWidenPath(Path, Pen, nullptr, 0.25f), Status::Ok);
    auto In = [&](REAL X, REAL Y) {
        BOOL V = FALSE;
        GdipIsVisiblePathPoint(Path, X, Y, nullptr, &V);
        return bool(V);
    };
    EXPECT_TRUE(In(30, 10));   // on the outline
    EXPECT_TRUE(In(30, 11.5f));
    EXPECT_TRUE(In(10, 10));   // a corner, joined
    EXPECT_FALSE(In(30, 20));  // inside the rectangle, away from the pen
    EXPECT_FALSE(In(30, 13));
    FillMode Mode;
    GdipGetPathFillMode(Path, &Mode);
    EXPECT_EQ(Mode, FillMode::FillModeWinding);
    GdipDeletePen(Pen);
    GdipDeletePath(Path);
}

}  // namespace
