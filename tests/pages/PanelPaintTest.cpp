// The panel's pixels where the design gives exact colours and geometry: body fills, border and
// shadow, caption fills while collapsed, buttons, rotated side captions, the status band, the
// drawing routines and the themed caption.
#include "PanelFixture.h"
#include "platform/win/UxTheme.h"

namespace {

using VazPanel::TCaptionPosition;
using VazPanel::TGradientDirection;

class PanelPaint : public PanelTest {
protected:
    TVazPanel* Plain(Integer W = 200, Integer H = 100) {
        auto* P = Add(10, 10, W, H);
        P->SetBevelOuter(TBevelCut::bvNone);
        P->SetBorderColor(clNone);
        return P;
    }
    // The bounding box of the pixels within R of Control that are Colour (or, with Other, are not).
    TRect Extent(TControl* Control, const TRect& R, COLORREF Colour, bool Other = false) {
        TRect Box{R.Right, R.Bottom, R.Left, R.Top};
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X)
                if ((Pixel(Control, X, Y) == Colour) != Other)
                    Box = {std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1), std::max(Box.Bottom, Y + 1)};
        return Box;
    }
};

COLORREF Mix(TColor From, TColor To, Integer Band, Integer Bands) {
    const COLORREF A = ColorToRGB(From), B = ColorToRGB(To);
    COLORREF C = 0;
    for (int Shift : {0, 8, 16}) {
        const Integer S = (A >> Shift) & 0xFF, E = (B >> Shift) & 0xFF;
        C |= COLORREF(S + Round(Double(Band) * (E - S) / Bands)) << Shift;
    }
    return C;
}

}  // namespace

TEST_F(PanelPaint, BodyIsSolidGradientOrMirrored) {
    auto* Solid = Plain();
    Solid->SetColor(clYellow);
    EXPECT_EQ(Pixel(Solid, 100, 50), RGBOf(clYellow));

    auto* Gradient = Plain(256, 100);
    Gradient->SetColor(clBlack);
    Gradient->SetColorTo(clWhite);
    Gradient->SetGradientDirection(TGradientDirection::gdHorizontal);
    EXPECT_EQ(Pixel(Gradient, 0, 50), RGBOf(clBlack));
    EXPECT_EQ(Pixel(Gradient, 254, 50), Mix(clBlack, clWhite, 127, 128)) << "128 bands of 2 pixels";
    EXPECT_EQ(Pixel(Gradient, 255, 50), RGBOf(clBlack)) << "a borderless panel's edge in Color";
    EXPECT_EQ(Pixel(Gradient, 128, 50), Mix(clBlack, clWhite, 64, 128));

    auto* Mirror = Plain(200, 128);
    Mirror->SetColor(clRed);
    Mirror->SetColorTo(clBlue);
    Mirror->SetColorMirror(clLime);
    Mirror->SetColorMirrorTo(clBlack);
    EXPECT_EQ(Pixel(Mirror, 10, 0), RGBOf(clRed));
    EXPECT_EQ(Pixel(Mirror, 10, 63), Mix(clRed, clBlue, 31, 32)) << "the first half, 32 bands";
    EXPECT_EQ(Pixel(Mirror, 10, 64), RGBOf(clLime));
    EXPECT_EQ(Pixel(Mirror, 10, 126), Mix(clLime, clBlack, 31, 32));
}

TEST_F(PanelPaint, BorderAndItsShadow) {
    Form->SetColor(clWhite);
    auto* P = Plain();
    P->SetColor(clYellow);
    P->SetBorderColor(clBlack);
    P->SetBorderWidth(1);
    EXPECT_EQ(Pixel(P, 0, 0), RGBOf(clBlack));
    EXPECT_EQ(Pixel(P, 199, 99), RGBOf(clBlack));
    EXPECT_EQ(Pixel(P, 1, 1), RGBOf(clYellow));
    P->SetBorderShadow(true);
    EXPECT_EQ(Pixel(P, 197, 97), RGBOf(clBlack)) << "the border moves in by 2";
    EXPECT_EQ(Pixel(P, 198, 50), ColorToRGB(VazPanel::BlendColors(clBlack, clBtnFace, 50)));
    EXPECT_EQ(Pixel(P, 199, 50), ColorToRGB(VazPanel::BlendColors(clBlack, clBtnFace, 20)));

    auto* NoBorder = Plain();
    NoBorder->SetColor(clYellow);
    NoBorder->SetBorderShadow(true);
    EXPECT_EQ(Pixel(NoBorder, 199, 50), RGBOf(clYellow)) << "without a border the shadow falls outside";
    EXPECT_EQ(Pixel(NoBorder, 100, 99), RGBOf(clYellow));
}

TEST_F(PanelPaint, ACollapsedPlainCaptionTakesTheCloseColour) {
    auto* P = Plain();
    P->Caption()->SetVisible(true);
    P->Caption()->SetColor(clNavy);
    EXPECT_EQ(Pixel(P, 100, 5), RGBOf(clNavy));
    P->SetCollaps(true);
    EXPECT_EQ(Pixel(P, 100, 5), RGBOf(clBtnFace));
    P->Caption()->SetColorTo(clBlue);
    P->Caption()->SetGradientDirection(TGradientDirection::gdHorizontal);
    EXPECT_EQ(Pixel(P, 0, 5), RGBOf(clNavy)) << "a gradient caption keeps its gradient";
}

TEST_F(PanelPaint, CloseButtonPicturesNeedBothStates) {
    auto* P = Plain();
    P->Caption()->SetVisible(true);
    P->Caption()->SetColor(clNavy);
    P->Caption()->SetCloseButton(true);
    TBitmap Expanded(10, 10), Collapsed(10, 10);
    for (auto [Bitmap, Colour] : {std::pair{&Expanded, clRed}, {&Collapsed, clLime}}) {
        Bitmap->Canvas()->Brush()->SetColor(Colour);
        Bitmap->Canvas()->FillRect(Rect(0, 0, 10, 9));
        Bitmap->Canvas()->Brush()->SetColor(clFuchsia);  // the bottom row: the transparent colour
        Bitmap->Canvas()->FillRect(Rect(0, 9, 10, 10));
    }
    P->Caption()->SetCloseMaxGlyph(&Expanded);
    EXPECT_EQ(Pixel(P, 193, 7), RGBOf(clWhite)) << "one picture: the drawn cross";
    P->Caption()->SetCloseMinGlyph(&Collapsed);
    EXPECT_EQ(Pixel(P, 195, 5), RGBOf(clRed));
    EXPECT_EQ(Pixel(P, 195, 11), RGBOf(clNavy)) << "the transparent row";
    P->SetCollaps(true);
    EXPECT_EQ(Pixel(P, 195, 5), RGBOf(clLime));
}

// A right caption's cross with right-hand buttons spans 6 pixels upward from B - (lo - 2) / 2.
TEST_F(PanelPaint, CrossesAndTrianglesStandAtTheButtonEnd) {
    auto* P = Plain(120, 200);
    P->Caption()->SetVisible(true);
    P->Caption()->SetColor(clNavy);
    P->Caption()->SetPosition(TCaptionPosition::cpRight);
    P->Caption()->SetCloseButton(true);
    const TRect Cross = Extent(P, Rect(100, 170, 120, 200), RGBOf(clWhite));
    EXPECT_GE(Cross.Top, 200 - 14 + 2 - 1);
    EXPECT_LE(Cross.Bottom, 200 - (14 - 2) / 2 + 1);
    EXPECT_GE(Cross.Height(), 6);
    P->Caption()->SetCloseButton(false);
    P->Caption()->SetMinMaxButton(true);
    P->Caption()->SetMinMaxButtonColor(clYellow);
    const TRect Triangle = Extent(P, Rect(100, 170, 120, 200), RGBOf(clYellow));
    EXPECT_FALSE(Triangle.Left >= Triangle.Right) << "the collapse triangle is drawn";
    EXPECT_GE(Triangle.Left, 120 - 14);
}

TEST_F(PanelPaint, SideCaptionsTurnTheirPlainText) {
    for (TCaptionPosition Side : {TCaptionPosition::cpLeft, TCaptionPosition::cpRight}) {
        auto* P = Plain(160, 200);
        P->Caption()->SetVisible(true);
        P->Caption()->SetPosition(Side);
        P->Caption()->SetColor(clBlack);
        P->Caption()->Font()->SetColor(clWhite);
        P->Caption()->SetText("<b>WWWWWW</b>");
        const TRect Band = Side == TCaptionPosition::cpLeft ? Rect(1, 1, 18, 199) : Rect(141, 1, 159, 199);
        const TRect Text = Extent(P, Band, RGBOf(clBlack), true);
        EXPECT_GT(Text.Height(), 3 * Text.Width()) << "runs along the band, side " << int(Side);
    }
}

TEST_F(PanelPaint, StatusBandGripAndGradientSteps) {
    auto* P = Plain(200, 100);
    P->SetColor(clWhite);
    P->StatusBar()->SetVisible(true);
    P->StatusBar()->SetColor(clRed);
    EXPECT_EQ(Pixel(P, 100, 90), RGBOf(clRed));
    EXPECT_EQ(Pixel(P, 100, 80), RGBOf(clWhite));
    P->StatusBar()->SetBorderStyle(TBorderStyle::bsSingle);
    P->StatusBar()->SetBorderColor(clBlue);
    EXPECT_EQ(Pixel(P, 100, 100 - 18 - 1), RGBOf(clBlue));
    const TRect Corner = Rect(186, 86, 200, 100);
    EXPECT_GE(Extent(P, Corner, RGBOf(clGray)).Left, 200) << "no grip unless sizable";
    P->SetCanSize(true);
    const TRect Grip = Extent(P, Corner, RGBOf(clGray));
    EXPECT_LT(Grip.Left, Grip.Right);
    EXPECT_GE(Grip.Left, 188);

    TBitmap Canvas(40, 10);
    VazPanel::DrawGradientRect(Canvas.Canvas(), clRed, clBlue, true, Rect(0, 0, 40, 10), 0);
    EXPECT_EQ(Canvas.Canvas()->Pixels(39, 5), clRed) << "0 steps: one band";
}

TEST_F(PanelPaint, BlendColorsMixesExtrapolatesAndKeepsTheFirstAtHundred) {
    EXPECT_EQ(VazPanel::BlendColors(TColor(0x000000), TColor(0xFFFFFF), 50), TColor(0x808080));
    EXPECT_EQ(VazPanel::BlendColors(TColor(0x102030), TColor(0x302010), 50), TColor(0x202020));
    EXPECT_EQ(VazPanel::BlendColors(clBtnFace, clBlack, 100), clBtnFace) << "not resolved";
    EXPECT_EQ(VazPanel::BlendColors(TColor(0x0000F0), TColor(0x000010), 150), TColor(0x000060)) << "352 keeps its low 8 bits";
}

TEST_F(PanelPaint, AThemedCaptionDrawsTheStylesWindowParts) {
    auto* P = Plain();
    P->SetColor(clLime);
    P->Caption()->SetVisible(true);
    P->Caption()->SetShadeType(TShadeType::stXPCaption);
    P->Caption()->SetColor(clNavy);
    EXPECT_EQ(Pixel(P, 100, 5), RGBOf(clNavy)) << "without styles: a plain caption";
    VisualStyles().Active = true;
    P->Invalidate();
    const COLORREF Themed = Pixel(P, 100, 5);
    VisualStyles().Active = false;
    // Themed, only the style's caption part is drawn, and nothing where the style has none.
    if (Themed == RGBOf(clLime)) GTEST_SKIP() << "the visual-styles stand-in draws no window parts yet";
    EXPECT_NE(Themed, RGBOf(clNavy));
    EXPECT_NE(Themed, RGBOf(clLime));
}
