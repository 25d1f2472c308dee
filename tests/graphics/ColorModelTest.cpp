#include <gtest/gtest.h>

#include <cmath>

#include "graphics/GDIPFill.h"
#include "graphics/VazStyleIF.h"

namespace {

struct THSVCase {
    double R, G, B, H, S, V;
};

TEST(ColorModelTest, RGBtoHSVAndBack) {
    const THSVCase Cases[] = {
        {255, 0, 0, 0, 1, 255},     {0, 0, 255, 240, 1, 255}, {0, 100, 0, 120, 1, 100},
        {255, 0, 255, 300, 1, 255}, {255, 255, 0, 60, 1, 255}, {200, 100, 50, 20, 0.75, 200},
    };
    for (const THSVCase& C : Cases) {
        double H, S, V;
        RGBtoHSV(C.R, C.G, C.B, H, S, V);
        EXPECT_DOUBLE_EQ(H, C.H) << C.R << "," << C.G << "," << C.B;
        EXPECT_DOUBLE_EQ(S, C.S);
        EXPECT_DOUBLE_EQ(V, C.V);
        double R, G, B;
        HSVtoRGB(H, S, V, R, G, B);
        EXPECT_NEAR(R, C.R, 1e-9);
        EXPECT_NEAR(G, C.G, 1e-9);
        EXPECT_NEAR(B, C.B, 1e-9);
    }
}

TEST(ColorModelTest, GreysHaveNoHue) {
    for (double Level : {0.0, 128.0}) {
        double H, S, V;
        RGBtoHSV(Level, Level, Level, H, S, V);
        EXPECT_TRUE(std::isnan(H));
        EXPECT_EQ(S, 0);
        EXPECT_EQ(V, Level);
    }
    double R, G, B;
    HSVtoRGB(NAN, 0, 50, R, G, B);
    EXPECT_EQ(R, 50);
    EXPECT_EQ(G, 50);
    EXPECT_EQ(B, 50);
    try {
        HSVtoRGB(10, 0, 50, R, G, B);
        FAIL();
    } catch (const EColorError& E) {
        EXPECT_EQ(E.Message(), "HSVtoRGB: S = 0 and H has a value");
    }
}

TEST(ColorModelTest, HSVtoRGBDefinesEveryHue) {
    struct {
        double H, R, G, B;
    } const Cases[] = {{360, 100, 0, 0}, {480, 0, 100, 0}, {-120, 0, 0, 100}, {NAN, 100, 100, 100}};
    for (const auto& C : Cases) {
        double R = -1, G = -1, B = -1;
        HSVtoRGB(C.H, 1, 100, R, G, B);
        EXPECT_NEAR(R, C.R, 1e-9) << C.H;
        EXPECT_NEAR(G, C.G, 1e-9) << C.H;
        EXPECT_NEAR(B, C.B, 1e-9) << C.H;
    }
}

TEST(ColorModelTest, ShadeShiftsAndClampsEachChannel) {
    const TColor Base = RGB(16, 128, 240);
    EXPECT_EQ(ShadeColor(Base, 40), TColor(RGB(56, 168, 255)));
    EXPECT_EQ(ShadeColor(Base, -40), TColor(RGB(0, 88, 200)));
}

TEST(ColorModelTest, AdjustColorBrightness) {
    const struct {
        TColor Color;
        Integer Percent;
        TColor Expected;
    } Cases[] = {
        {0x808080, -10, 0x737373},  // 115.2
        {0x808080, 20, 0x9A9A9A},   // 153.6
        {0xF0F0F0, 20, 0xFFFFFF},   // value capped at 255
        {0xFFFFFF, -10, 0xFFFFFF},  // value 255 and no saturation to change
        {0x4040FF, 100, 0x0000FF},  // saturation past 1: channels clamped, not wrapped
        {0x4040FF, -100, 0xFFFFFF}, // saturation taken to nothing: the grey of the value
    };
    for (const auto& C : Cases)
        EXPECT_EQ(AdjustColorBrightness(C.Color, C.Percent), C.Expected) << std::hex << C.Color << " " << std::dec << C.Percent;
}

TEST(ColorModelTest, DarkenColorRoundsHalvesToEven) {
    EXPECT_EQ(DarkenColor(0x0000FF, 20), 0x0000CC);
    EXPECT_EQ(DarkenColor(RGB(5, 15, 25), 50), TColor(RGB(2, 8, 12)));  // 2.5, 7.5, 12.5
    EXPECT_EQ(DarkenColor(RGB(200, 0, 0), -50), TColor(RGB(255, 0, 0)));
    EXPECT_EQ(DarkenColor(RGB(200, 100, 1), 150), TColor(RGB(0, 0, 0))) << "beyond 100 % stays black";
}

TEST(ColorModelTest, Tones) {
    EXPECT_TRUE(IsEmptyTones(ClearTones()));
    EXPECT_FALSE(IsEmptyTones(CreateDefaultTones()));

    const TColorTones Metro = CreateMetroTones(false, 0x0000FF, 0x00FF00);
    EXPECT_EQ(Metro.Background, (TColorTone{0x000000, 0x0000FF, 0xFFFFFF}));
    EXPECT_EQ(Metro.Selected, (TColorTone{0x0000FF, 0x0000FF, 0xFFFFFF}));
    EXPECT_EQ(Metro.Hover, (TColorTone{0x0000CC, 0x0000CC, 0xFFFFFF}));
    EXPECT_EQ(CreateMetroTones(true, 0x0000FF, 0).Background, (TColorTone{0xFFFFFF, 0x0000FF, 0x000000}));
}

TEST(ColorModelTest, ContrastAndReadableText) {
    EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x808080, clWhite), 3.949, 1e-3) << "order does not matter";
    EXPECT_NEAR(ContrastRatio(clWhite, 0x808080), 3.949, 1e-3);
    EXPECT_NEAR(ContrastRatio(0xC67200, 0xC67200), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(clBtnFace, clBlack), ContrastRatio(ColorToRGB(clBtnFace), clBlack), 1e-9);

    const struct {
        TColor Preferred, Back, Expected;
    } Cases[] = {
        {0x808080, 0xFFFFFF, 0x808080},  // keeps 3:1
        {0x808080, 0xB2B2B2, 0x000000},  // too faint: black reads better on light grey
        {0x000000, 0x363636, 0xFFFFFF},  // black on dark grey: white
        {0xFF0000, 0x363636, 0xFFFFFF},  // blue on dark grey too
        {0x0000FF, 0x363636, 0x0000FF},  // red just keeps 3:1
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ReadableTextColor(C.Preferred, C.Back), C.Expected) << std::hex << C.Preferred << " on " << C.Back;
}

TEST(ColorModel, LinksAndDisabledTextStayReadableAndApart) {
    EXPECT_EQ(ReadableLinkColor(clBlue, clWhite), clBlue);
    EXPECT_EQ(ReadableLinkColor(clBlue, 0x2D2D2D), TColor(0xFFC080)) << "a light blue on a dark fill";
    EXPECT_EQ(ReadableLinkColor(clBlue, 0xBA6635), clWhite) << "white where a light blue is too faint";
    EXPECT_EQ(ReadableDisabledColor(0x808080, clBlack, clWhite), TColor(0x808080));
    for (const TColor Back : {0x808080, 0x777777, 0xA24A16, 0x2D2D2D}) {
        const TColor Dimmed = ReadableDisabledColor(0x808080, clWhite, Back);
        EXPECT_GE(ContrastRatio(Dimmed, Back), 2.5) << std::hex << Back;
        EXPECT_LT(ContrastRatio(Dimmed, Back), ContrastRatio(clWhite, Back)) << "dimmer than enabled text on " << std::hex << Back;
    }
}

}  // namespace
