// Writes every hatch, the brush kinds and the pen styles to one PNG to look at.
#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

#include <string>

namespace {

constexpr ARGB Navy = 0xFF1F3F7F, Cream = 0xFFFFF4D8, Black = 0xFF000000;

void Label(GpGraphics* G, GpFont* Font, GpBrush* Ink, float X, float Y, const std::string& Text) {
    GpRectF R{X, Y, 0, 0};
    GdipDrawString(G, Text.c_str(), -1, Font, &R, nullptr, Ink);
}

TEST(GdipSampleSheet, EveryBrushPenAndHatchWrittenToPng) {
    constexpr int Width = 640, Height = 560;
    TTestCanvas C(Width, Height);
    GpGraphics* G = C.Graphics;
    GdipSetSmoothingMode(G, SmoothingModeAntiAlias);
    GpFontFamily* Family = nullptr;
    GdipCreateFontFamilyFromName("Arial", nullptr, &Family);
    GpFont* Font = nullptr;
    GdipCreateFont(Family, 9, FontStyleRegular, Unit_::UnitPixel, &Font);
    GpSolidFill* Ink = nullptr;
    GdipCreateSolidFill(Black, &Ink);

    // Hatches: 53 swatches, nine to a row.
    for (int H = 0; H < int(HatchStyle::HatchStyleTotal); ++H) {
        float X = 10 + (H % 9) * 70.0f, Y = 10 + (H / 9) * 46.0f;
        GpHatch* Hatch = nullptr;
        GdipCreateHatchBrush(HatchStyle(H), Navy, Cream, &Hatch);
        GdipFillRectangle(G, ToGpBrush(Hatch), X, Y, 60, 30);
        GdipDeleteBrush(ToGpBrush(Hatch));
        Label(G, Font, ToGpBrush(Ink), X, Y + 31, std::to_string(H));
    }

    // Brush kinds on rounded rectangles.
    float Y = 300;
    auto Rounded = [](float X, float Y, float W, float H, float R) {
        GpPath* P = nullptr;
        GdipCreatePath(FillMode::FillModeAlternate, &P);
        GdipAddPathArc(P, X, Y, R, R, 180, 90);
        GdipAddPathArc(P, X + W - R, Y, R, R, 270, 90);
        GdipAddPathArc(P, X + W - R, Y + H - R, R, R, 0, 90);
        GdipAddPathArc(P, X, Y + H - R, R, R, 90, 90);
        GdipClosePathFigure(P);
        return P;
    };
    GpBrush* Brushes[6] = {};
    GpSolidFill* Solid = nullptr;
    GdipCreateSolidFill(0xFF3C8D2F, &Solid);
    Brushes[0] = ToGpBrush(Solid);
    GpRectF R{130, Y, 110, 60};
    GpLineGradient* Linear = nullptr;
    GdipCreateLineBrushFromRect(&R, 0xFFFFFFFF, 0xFF2060C0, LinearGradientMode::LinearGradientModeVertical, WrapMode::WrapModeTile, &Linear);
    Brushes[1] = ToGpBrush(Linear);
    R.X = 250;
    GpLineGradient* Angled = nullptr;
    GdipCreateLineBrushFromRectWithAngle(&R, 0xFFFFD040, 0xFFC02020, 30, TRUE, WrapMode::WrapModeTile, &Angled);
    GdipSetLineGammaCorrection(Angled, TRUE);
    Brushes[2] = ToGpBrush(Angled);
    GpPath* Ellipse = nullptr;
    GdipCreatePath(FillMode::FillModeAlternate, &Ellipse);
    GdipAddPathEllipse(Ellipse, 370, Y, 110, 60);
    GpPathGradient* Radial = nullptr;
    GdipCreatePathGradientFromPath(Ellipse, &Radial);
    GdipSetPathGradientCenterColor(Radial, 0xFFFFFFFF);
    INT One = 1;
    ARGB Edge = 0xFF8030A0;
    GdipSetPathGradientSurroundColorsWithCount(Radial, &Edge, &One);
    Brushes[3] = ToGpBrush(Radial);
    GpBitmap* Tile = nullptr;
    GdipCreateBitmapFromScan0(8, 8, 0, PixelFormat32bppARGB, nullptr, &Tile);
    for (int Ty = 0; Ty < 8; ++Ty)
        for (int Tx = 0; Tx < 8; ++Tx) GdipBitmapSetPixel(Tile, Tx, Ty, (Tx < 4) == (Ty < 4) ? 0xFFE08020 : 0xFFFFFFFF);
    GpTexture* Texture = nullptr;
    GdipCreateTexture(Tile, WrapMode::WrapModeTile, &Texture);
    Brushes[4] = ToGpBrush(Texture);
    GpSolidFill* Glass = nullptr;
    GdipCreateSolidFill(0x60FFFFFF, &Glass);
    const char* Names[5] = {"solid", "linear", "angle 30", "path", "texture"};
    for (int I = 0; I < 5; ++I) {
        float X = 10 + I * 120.0f;
        GpPath* P = I == 3 ? Ellipse : Rounded(X, Y, 110, 60, 12);
        GdipFillPath(G, Brushes[I], P);
        if (I != 3) {
            GpPath* Gloss = Rounded(X + 2, Y + 2, 106, 26, 10);  // the gloss band of an Office button face
            GdipFillPath(G, ToGpBrush(Glass), Gloss);
            GdipDeletePath(Gloss);
            GdipDeletePath(P);
        }
        Label(G, Font, ToGpBrush(Ink), X, Y + 62, Names[I]);
    }

    // Pens: dash styles, widths, caps and a hatch-filled pen.
    GpPen* Pen = nullptr;
    GdipCreatePen1(Navy, 1, Unit_::UnitWorld, &Pen);
    for (int D = 0; D <= int(DashStyle::DashStyleDashDotDot); ++D) {
        float Py = 400 + D * 14.0f;
        GdipSetPenDashStyle(Pen, DashStyle(D));
        GdipSetPenWidth(Pen, 2);
        GdipDrawLine(G, Pen, 10, Py, 250, Py);
    }
    GdipSetPenDashStyle(Pen, DashStyle::DashStyleSolid);
    for (int W = 1; W <= 6; ++W) {
        GdipSetPenWidth(Pen, REAL(W));
        GdipDrawEllipse(G, Pen, 270 + (W - 1) * 40.0f, 400, 32, 32);
    }
    GdipSetPenWidth(Pen, 10);
    GdipSetPenLineCap197819(Pen, LineCapRound, LineCapRound, LineCapFlat);
    GdipDrawLine(G, Pen, 280, 460, 400, 500);
    GpHatch* PenHatch = nullptr;
    GdipCreateHatchBrush(HatchStyle::HatchStyleWideUpwardDiagonal, 0xFFC02020, 0xFFFFFFFF, &PenHatch);
    GpPen* Hatched = nullptr;
    GdipCreatePen2(ToGpBrush(PenHatch), 12, Unit_::UnitWorld, &Hatched);
    GpPointF Curve[4] = {{430, 520}, {480, 440}, {540, 520}, {620, 450}};
    GdipDrawCurve2(G, Hatched, Curve, 4, 0.5f);
    Label(G, Font, ToGpBrush(Ink), 10, 480, "Pens: dashes, widths, round caps, hatch fill");

    std::string Name = std::string(SHIPWRIGHT_BINARY_DIR "/gdiplus_sample_sheet.png");
    ASSERT_EQ(GdipSaveImageToFile(C.Bitmap, Name.c_str(), &EncoderPNG, nullptr), Status::Ok);
    GpImage* Back = nullptr;
    ASSERT_EQ(GdipLoadImageFromFile(Name.c_str(), &Back), Status::Ok);
    UINT W = 0;
    GdipGetImageWidth(Back, &W);
    EXPECT_EQ(W, UINT(Width));
    GdipDisposeImage(Back);

    GdipDeletePen(Hatched);
    GdipDeleteBrush(ToGpBrush(PenHatch));
    GdipDeletePen(Pen);
    for (GpBrush* B : Brushes)
        if (B) GdipDeleteBrush(B);
    GdipDeleteBrush(ToGpBrush(Glass));
    GdipDisposeImage(Tile);
    GdipDeletePath(Ellipse);
    GdipDeleteBrush(ToGpBrush(Ink));
    GdipDeleteFont(Font);
    GdipDeleteFontFamily(Family);
}

}  // namespace
