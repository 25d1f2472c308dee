#include <cmath>
#include <utility>
#include <vector>

#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

constexpr ARGB Red = 0xFFFF0000, Blue = 0xFF0000FF, White = 0xFFFFFFFF, Black = 0xFF000000;

TEST(GdipBrushes, SolidFillCoversExactlyTheRectangleWithoutSmoothing) {
    TTestCanvas C;
    GpSolidFill* B = nullptr;
    ASSERT_EQ(GdipCreateSolidFill(Red, &B), Status::Ok);
    ASSERT_EQ(GdipFillRectangleI(C.Graphics, ToGpBrush(B), 10, 20, 30, 5), Status::Ok);
    EXPECT_EQ(C.At(10, 20), Red);
    EXPECT_EQ(C.At(39, 24), Red);
    EXPECT_EQ(C.At(9, 20), White);
    EXPECT_EQ(C.At(40, 20), White);
    EXPECT_EQ(C.At(10, 19), White);
    EXPECT_EQ(C.At(10, 25), White);
    GdipDeleteBrush(ToGpBrush(B));
}

TEST(GdipBrushes, SemiTransparentSolidBlendsOverTheBackground) {
    TTestCanvas C;
    GpSolidFill* B = nullptr;
    GdipCreateSolidFill(0x80FF0000, &B);
    GdipFillRectangle(C.Graphics, ToGpBrush(B), 0, 0, 10, 10);
    EXPECT_TRUE(ColorNear(C.At(5, 5), 0xFFFF7F7F, 1));
    GdipDeleteBrush(ToGpBrush(B));
}

TEST(GdipBrushes, HatchPatternsSitOnTheDevicePixelGrid) {
    struct TCase {
        HatchStyle Style;
        int X, Y;
        bool Fore;
    };
    const TCase Cases[] = {
        {HatchStyle::HatchStyleHorizontal, 3, 0, true},       {HatchStyle::HatchStyleHorizontal, 3, 1, false},
        {HatchStyle::HatchStyleHorizontal, 3, 8, true},       {HatchStyle::HatchStyleVertical, 0, 5, true},
        {HatchStyle::HatchStyleVertical, 1, 5, false},        {HatchStyle::HatchStyleForwardDiagonal, 3, 3, true},
        {HatchStyle::HatchStyleForwardDiagonal, 3, 4, false}, {HatchStyle::HatchStyleBackwardDiagonal, 7, 0, true},
        {HatchStyle::HatchStyleCross, 4, 0, true},            {HatchStyle::HatchStyleCross, 0, 4, true},
        {HatchStyle::HatchStyleCross, 4, 4, false},           {HatchStyle::HatchStyle50Percent, 0, 0, true},
        {HatchStyle::HatchStyle50Percent, 1, 0, false},       {HatchStyle::HatchStyleSolidDiamond, 3, 3, true},
    };
    for (const TCase& T : Cases) {
        TTestCanvas C(16, 16);
        GpHatch* H = nullptr;
        ASSERT_EQ(GdipCreateHatchBrush(T.Style, Black, White, &H), Status::Ok);
        GdipFillRectangle(C.Graphics, ToGpBrush(H), 0, 0, 16, 16);
        EXPECT_EQ(C.At(T.X, T.Y), T.Fore ? Black : White) << int(T.Style) << " at " << T.X << "," << T.Y;
        GdipDeleteBrush(ToGpBrush(H));
    }
}

TEST(GdipBrushes, HatchStyleOutOfRangeIsRefused) {
    GpHatch* H = nullptr;
    EXPECT_EQ(GdipCreateHatchBrush(HatchStyle::HatchStyleTotal, Black, White, &H), Status::InvalidParameter);
    EXPECT_EQ(GdipCreateHatchBrush(HatchStyle(-1), Black, White, &H), Status::InvalidParameter);
}

TEST(GdipBrushes, HorizontalGradientRunsFromEdgeToEdge) {
    TTestCanvas C(100, 10);
    GpRectF R{0, 0, 100, 10};
    GpLineGradient* B = nullptr;
    ASSERT_EQ(GdipCreateLineBrushFromRect(&R, Black, White, LinearGradientMode::LinearGradientModeHorizontal,
                                          WrapMode::WrapModeTile, &B), Status::Ok);
    GdipFillRectangle(C.Graphics, ToGpBrush(B), 0, 0, 100, 10);
    EXPECT_TRUE(ColorNear(C.At(0, 5), Black, 2));
    EXPECT_TRUE(ColorNear(C.At(50, 5), 0xFF808080, 2));
    EXPECT_TRUE(ColorNear(C.At(99, 5), White, 3));
    EXPECT_EQ(C.At(50, 0), C.At(50, 9));  // constant down a column
    GdipDeleteBrush(ToGpBrush(B));
}

TEST(GdipBrushes, VerticalAndDiagonalGradientsFollowTheirDirection) {
    GpRectF R{0, 0, 50, 50};
    GpLineGradient* B = nullptr;
    TTestCanvas V(50, 50);
    GdipCreateLineBrushFromRect(&R, Red, Blue, LinearGradientMode::LinearGradientModeVertical, WrapMode::WrapModeTile, &B);
    GdipFillRectangle(V.Graphics, ToGpBrush(B), 0, 0, 50, 50);
    EXPECT_TRUE(ColorNear(V.At(25, 0), Red, 8));
    EXPECT_TRUE(ColorNear(V.At(25, 49), Blue, 8));
    EXPECT_EQ(V.At(0, 25), V.At(49, 25));
    GdipDeleteBrush(ToGpBrush(B));
    TTestCanvas D(50, 50);
    GdipCreateLineBrushFromRect(&R, Red, Blue, LinearGradientMode::LinearGradientModeForwardDiagonal, WrapMode::WrapModeTile, &B);
    GdipFillRectangle(D.Graphics, ToGpBrush(B), 0, 0, 50, 50);
    EXPECT_TRUE(ColorNear(D.At(0, 0), Red, 12));
    EXPECT_TRUE(ColorNear(D.At(49, 49), Blue, 12));
    EXPECT_TRUE(ColorNear(D.At(49, 0), D.At(0, 49), 2));  // the other diagonal is one colour
    GdipDeleteBrush(ToGpBrush(B));
}

TEST(GdipBrushes, PresetBlendAndGammaCorrection) {
    GpRectF R{0, 0, 100, 4};
    GpLineGradient* B = nullptr;
    GdipCreateLineBrushFromRect(&R, Black, White, LinearGradientMode::LinearGradientModeHorizontal, WrapMode::WrapModeTile, &B);
    ARGB Colors[3] = {Red, 0xFF00FF00, Blue};
    REAL Positions[3] = {0, 0.5f, 1};
    ASSERT_EQ(GdipSetLinePresetBlend(B, Colors, Positions, 3), Status::Ok);
    TTestCanvas C(100, 4);
    GdipFillRectangle(C.Graphics, ToGpBrush(B), 0, 0, 100, 4);
    EXPECT_TRUE(ColorNear(C.At(50, 1), 0xFF00FF00, 8));
    REAL Bad[2] = {0.2f, 1};
    EXPECT_EQ(GdipSetLinePresetBlend(B, Colors, Bad, 2), Status::InvalidParameter);  // must start at 0
    GdipDeleteBrush(ToGpBrush(B));

    // Gamma-corrected black to white is lighter in the middle than the plain blend.
    GdipCreateLineBrushFromRect(&R, Black, White, LinearGradientMode::LinearGradientModeHorizontal, WrapMode::WrapModeTile, &B);
    GdipSetLineGammaCorrection(B, TRUE);
    TTestCanvas G(100, 4);
    GdipFillRectangle(G.Graphics, ToGpBrush(B), 0, 0, 100, 4);
    EXPECT_GT(int(G.At(50, 1) & 0xFF), 0x80 + 40);
    GdipDeleteBrush(ToGpBrush(B));
}

TEST(GdipBrushes, LinearBrushRefusesClampAndEqualPoints) {
    GpPointF A{0, 0}, B{10, 0};
    GpLineGradient* L = nullptr;
    EXPECT_EQ(GdipCreateLineBrush(&A, &B, Black, White, WrapMode::WrapModeClamp, &L), Status::InvalidParameter);
    EXPECT_EQ(GdipCreateLineBrush(&A, &A, Black, White, WrapMode::WrapModeTile, &L), Status::InvalidParameter);
}

TEST(GdipBrushes, PathGradientGoesFromCentreToSurround) {
    GpPath* P = nullptr;
    GdipCreatePath(FillMode::FillModeAlternate, &P);
    GdipAddPathRectangle(P, 0, 0, 40, 40);
    GpPathGradient* B = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(P, &B), Status::Ok);
    GdipSetPathGradientCenterColor(B, Red);
    INT Count = 1;
    ARGB Surround = Blue;
    ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(B, &Surround, &Count), Status::Ok);
    GpPointF Centre;
    GdipGetPathGradientCenterPoint(B, &Centre);
    EXPECT_FLOAT_EQ(Centre.X, 20);
    TTestCanvas C(40, 40);
    GdipFillPath(C.Graphics, ToGpBrush(B), P);
    EXPECT_TRUE(ColorNear(C.At(20, 20), Red, 16));
    EXPECT_TRUE(ColorNear(C.At(0, 20), Blue, 16));
    EXPECT_TRUE(ColorNear(C.At(10, 20), 0xFF800080, 20));
    INT Points = 0;
    GdipGetPathGradientPointCount(B, &Points);
    EXPECT_EQ(Points, 4);
    ARGB Five[5] = {};
    Count = 5;
    EXPECT_EQ(GdipSetPathGradientSurroundColorsWithCount(B, Five, &Count), Status::InvalidParameter);
    GdipDeleteBrush(ToGpBrush(B));
    GdipDeletePath(P);
}

// A shape from outside may be any size: beyond the range flattening works in (2^23 units) a path
// gradient cannot be made from it, within the range it is made and draws.
TEST(GdipBrushes, PathGradientFromAPathBeyondTheFlatteningRangeIsRefused) {
    for (const REAL Size : {REAL(4e6), REAL(3.2e7)}) {
        SCOPED_TRACE(Size);
        GpPath* P = nullptr;
        GdipCreatePath(FillMode::FillModeAlternate, &P);
        GdipAddPathArc(P, -Size / 2, 0, Size, Size, 180, 180);  // the upper half of a disc over (20, 20)
        GdipClosePathFigure(P);
        GpPathGradient* B = nullptr;
        const bool Within = Size <= (1 << 23);
        ASSERT_EQ(GdipCreatePathGradientFromPath(P, &B), Within ? Status::Ok : Status::ValueOverflow);
        GpPath* Flat = nullptr;
        GdipClonePath(P, &Flat);
        EXPECT_EQ(GdipFlattenPath(Flat, nullptr, 0.25f), Within ? Status::Ok : Status::ValueOverflow);
        if (Within) {
            INT Count = 1;
            GdipSetPathGradientSurroundColorsWithCount(B, &Blue, &Count);
            TTestCanvas C(40, 40);
            EXPECT_EQ(GdipFillPath(C.Graphics, ToGpBrush(B), P), Status::Ok);
            EXPECT_TRUE(ColorNear(C.At(20, 20), Blue, 16));
            GdipDeleteBrush(ToGpBrush(B));
        }
        GdipDeletePath(Flat);
        GdipDeletePath(P);
    }
}

// An outline far larger than the surface, as a shape from outside may give: what shows of the
// gradient is drawn without the rest being laid out, which took minutes.
TEST(GdipBrushes, PathGradientOverAHugeOutlineDrawsWhatShows) {
    std::vector<GpPointF> Star;
    for (int I = 0; I < 2000; ++I) {
        const double Angle = I * 2 * M_PI / 2000, Radius = I % 2 ? 5e5 : 1e6;
        Star.push_back({REAL(20 + Radius * std::cos(Angle)), REAL(20 + Radius * std::sin(Angle))});
    }
    GpPath* P = nullptr;
    GdipCreatePath(FillMode::FillModeAlternate, &P);
    GdipAddPathPolygon(P, Star.data(), INT(Star.size()));
    GpPathGradient* B = nullptr;
    ASSERT_EQ(GdipCreatePathGradientFromPath(P, &B), Status::Ok);
    GdipSetPathGradientCenterColor(B, Red);
    TTestCanvas C(40, 40);
    EXPECT_EQ(GdipFillPath(C.Graphics, ToGpBrush(B), P), Status::Ok);
    for (const auto& [X, Y] : {std::pair{20, 20}, std::pair{0, 0}, std::pair{39, 10}}) EXPECT_TRUE(ColorNear(C.At(X, Y), Red, 2));
    GdipDeleteBrush(ToGpBrush(B));
    GdipDeletePath(P);
}

TEST(GdipBrushes, EllipticPathGradientsMatchTheGeneralOnes) {
    // A glow: the centre at the ellipse's top inside it, and at its bottom point on it.
    const struct {
        REAL Cx, Cy;
    } Centres[] = {{40, 12}, {40, 30}, {25, 40}};
    for (const auto& Centre : Centres) {
        TTestCanvas Fast(80, 60), General(80, 60);
        for (TTestCanvas* C : {&Fast, &General}) {
            GpPath* P = nullptr;
            GdipCreatePath(FillMode::FillModeAlternate, &P);
            GdipAddPathEllipse(P, 0, 10, 80, 40);
            GpPathGradient* B = nullptr;
            ASSERT_EQ(GdipCreatePathGradientFromPath(P, &B), Status::Ok);
            GpPointF Point{Centre.Cx, Centre.Cy};
            GdipSetPathGradientCenterPoint(B, &Point);
            GdipSetPathGradientCenterColor(B, Red);
            INT Count = 1;
            ARGB Surround = Blue;
            GdipSetPathGradientSurroundColorsWithCount(B, &Surround, &Count);
            if (C == &General) {  // a linear blend of its own takes the general way
                const REAL Factors[] = {0, 1}, Positions[] = {0, 1};
                GdipSetPathGradientBlend(B, Factors, Positions, 2);
            }
            GdipFillRectangle(C->Graphics, ToGpBrush(B), 0, 0, 80, 60);
            GdipDeleteBrush(ToGpBrush(B));
            GdipDeletePath(P);
        }
        // Inside, away from the edge and from the steep colours at the centre.
        for (int Y = 0; Y < 60; Y += 3)
            for (int X = 0; X < 80; X += 3) {
                const double Ex = (X + 0.5 - 40) / 40, Ey = (Y + 0.5 - 30) / 20;
                if (Ex * Ex + Ey * Ey > 0.6 || std::hypot(X - Centre.Cx, Y - Centre.Cy) < 5) continue;
                EXPECT_TRUE(ColorNear(Fast.At(X, Y), General.At(X, Y), 24)) << X << "," << Y;
            }
        EXPECT_EQ(Fast.At(2, 12), White) << "outside the ellipse nothing is painted";
        if (Centre.Cy == 12) {  // 0.289 of the way along its ray to the outline
            EXPECT_TRUE(ColorNear(Fast.At(33, 12), 0xFFB5004A, 6));
        }
    }
}

TEST(GdipBrushes, TextureTilesAndFlips) {
    // A 2x1 texture: red then blue.
    GpBitmap* Tile = nullptr;
    GdipCreateBitmapFromScan0(2, 1, 0, PixelFormat32bppARGB, nullptr, &Tile);
    GdipBitmapSetPixel(Tile, 0, 0, Red);
    GdipBitmapSetPixel(Tile, 1, 0, Blue);
    GpTexture* T = nullptr;
    ASSERT_EQ(GdipCreateTexture(Tile, WrapMode::WrapModeTile, &T), Status::Ok);
    TTestCanvas C(8, 2);
    GdipFillRectangle(C.Graphics, ToGpBrush(T), 0, 0, 8, 2);
    EXPECT_EQ(C.At(0, 0), Red);
    EXPECT_EQ(C.At(1, 0), Blue);
    EXPECT_EQ(C.At(2, 1), Red);
    GdipSetTextureWrapMode(T, WrapMode::WrapModeTileFlipX);
    GdipFillRectangle(C.Graphics, ToGpBrush(T), 0, 0, 8, 2);
    EXPECT_EQ(C.At(2, 0), Blue);  // the second tile is mirrored
    EXPECT_EQ(C.At(3, 0), Red);
    GdipDeleteBrush(ToGpBrush(T));
    GdipDisposeImage(Tile);
}

TEST(GdipBrushes, WrongBrushKindIsRefused) {
    GpSolidFill* S = nullptr;
    GdipCreateSolidFill(Red, &S);
    HatchStyle Style;
    EXPECT_EQ(GdipGetHatchStyle(ToGpHatch(ToGpBrush(S)), &Style), Status::InvalidParameter);
    EXPECT_EQ(ToGpLineGradient(ToGpBrush(S)), nullptr);
    GdipDeleteBrush(ToGpBrush(S));
}

TEST(GdipPens, WidthDashesAndBrushFill) {
    TTestCanvas C(40, 20);
    GpPen* P = nullptr;
    ASSERT_EQ(GdipCreatePen1(Black, 1, Unit_::UnitWorld, &P), Status::Ok);
    GdipDrawLine(C.Graphics, P, 0, 5, 39, 5);
    EXPECT_EQ(C.At(20, 5), Black);  // pixel centres on whole coordinates, as GDI+ draws by default
    EXPECT_EQ(C.At(20, 4), White);
    EXPECT_EQ(C.At(20, 6), White);
    GdipSetPenWidth(P, 4);
    GdipSetPenDashStyle(P, DashStyle::DashStyleDash);  // dash 12, gap 4 at width 4
    GdipDrawLine(C.Graphics, P, 0, 14, 40, 14);
    EXPECT_EQ(C.At(5, 14), Black);
    EXPECT_EQ(C.At(13, 14), White);
    INT Type = -1;
    GdipGetPenFillType(P, &Type);
    EXPECT_EQ(Type, PenTypeSolidColor);
    GpHatch* H = nullptr;
    GdipCreateHatchBrush(HatchStyle::HatchStyleCross, Black, White, &H);
    GdipSetPenBrushFill(P, ToGpBrush(H));
    GdipGetPenFillType(P, &Type);
    EXPECT_EQ(Type, PenTypeHatchFill);
    EXPECT_EQ(GdipSetPenDashStyle(P, DashStyle(9)), Status::InvalidParameter);
    GdipDeleteBrush(ToGpBrush(H));
    GdipDeletePen(P);
}

}  // namespace
