// The caption shade: a bitmap computed from the caption colour and light level (and random
// numbers for the noise and metal types), drawn through the caption's shape.
#include <array>
#include <cmath>
#include <cstdlib>

#include "pages/VazPanel.h"

using namespace VazPanel;

// The root of a whole number is never halfway between two integers, so rounding half away from
// zero gives the even-rounded result too.
Integer VazPanel::PointDistance(Integer X1, Integer Y1, Integer X2, Integer Y2) {
    return Integer(std::lround(std::sqrt(Double(X1 - X2) * (X1 - X2) + Double(Y1 - Y2) * (Y1 - Y2))));
}

namespace {

constexpr TColor LightOutline = clWhite, DarkOutline = clGray;

// The pixels of the shade bitmap. The formulas run over the nominal size W x H (both ends
// included); writes outside the bitmap are dropped, and pixels outside it read as white.
class TShadePixels {
public:
    TShadePixels(Integer BitmapWidth, Integer BitmapHeight, TColor Color, Integer Light)
        : FWidth(BitmapWidth), FHeight(BitmapHeight), FPixels(size_t(BitmapWidth) * BitmapHeight, 0xFFFFFFFF),
          FLight(Light), FRGB(ColorToRGB(Color)) {
        for (Integer V = -Levels; V < Levels; ++V) FLevels[size_t(V + Levels)] = Compute(V);
    }

    Integer Light() const { return FLight; }
    const std::vector<uint32_t>& Pixels() const { return FPixels; }

    // The caption colour at level V: each channel times V / 255, low 8 bits kept.
    uint32_t Shade(Integer V) const { return V >= -Levels && V < Levels ? FLevels[size_t(V + Levels)] : Compute(V); }
    void Set(Integer X, Integer Y, uint32_t Pixel) {
        if (X >= 0 && Y >= 0 && X < FWidth && Y < FHeight) FPixels[size_t(Y) * FWidth + X] = Pixel;
    }
    Integer Blue(Integer X, Integer Y) const {
        if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 255;
        return Integer(FPixels[size_t(Y) * FWidth + X] & 0xFF);
    }
    void Fill(uint32_t Pixel) { std::fill(FPixels.begin(), FPixels.end(), Pixel); }
    void Column(Integer X, uint32_t Pixel) {
        for (Integer Y = 0; Y < FHeight; ++Y) Set(X, Y, Pixel);
    }
    void Row(Integer Y, uint32_t Pixel) {
        for (Integer X = 0; X < FWidth; ++X) Set(X, Y, Pixel);
    }

private:
    static constexpr Integer Levels = 512;  // every level but the radial types' extremes
    uint32_t Compute(Integer V) const {
        auto Channel = [&](int Shift) { return uint32_t((Integer((FRGB >> Shift) & 0xFF) * V / 255) & 0xFF); };
        return 0xFF000000u | Channel(0) << 16 | Channel(8) << 8 | Channel(16);
    }

    Integer FWidth, FHeight;
    std::vector<uint32_t> FPixels;
    Integer FLight;
    COLORREF FRGB;
    std::array<uint32_t, 2 * Levels> FLevels;
};

Integer Cube(Integer A) { return (A * A * A / 128) / 128; }

void HorizontalShade(TShadePixels& P, Integer W, bool Inverse) {
    for (Integer X = 0; X <= W; ++X)
        P.Column(Inverse ? W - X : X, P.Shade(P.Light() - ((W - X) * 239 / W + 8) / 2));
}

void VerticalShade(TShadePixels& P, Integer H, bool Inverse) {
    for (Integer Y = 0; Y <= H; ++Y) P.Row(Inverse ? H - Y : Y, P.Shade(P.Light() - (239 * Y / H + 8) / 4));
}

void VerticalBump(TShadePixels& P, Integer H, Integer Depth) {
    for (Integer Y = 0; Y <= H; ++Y)
        P.Row(Y, P.Shade(P.Light() - (Cube(Y * 255 / H - 127) * Depth / 128 + 128) / 2));
}

// Rounds the ends of a vertical bump; too small a bitmap keeps the plain bump.
void HardBumpEnds(TShadePixels& P, Integer W, Integer H) {
    const Integer E = std::min(W / 6, 16), Q = H * H / 4;
    if (E == 0 || Q == 0) return;
    for (Integer X = 0; X <= W; ++X)
        for (Integer Y = 0; Y <= H; ++Y) {
            const Integer DY = Y - H / 2, DX = X - W / 2;
            const Integer Edge = DY * DY * E / Q + W / 2 - E;
            if (DX > Edge)
                P.Set(X, Y, P.Shade(P.Light() - ((W - X) * 128 / E + 8) / 2));
            else if (DX + Edge < 0)
                P.Set(X, Y, P.Shade(P.Light() - (247 - X * 128 / E) / 2));
        }
}

void MetalStrokes(TShadePixels& P, Integer W, Integer H, bool LeftLeaning) {
    for (Integer Stroke = 0; Stroke < 251; ++Stroke) {
        const Integer CX = Random(W), CY = Random(H), N = Random(std::min(W, H) / 2);
        const uint32_t Pixel = P.Shade(P.Light() - Random(40));
        for (Integer I = 0; I < N; ++I) {
            if (CX - I > 0 && CY + I < H) P.Set(LeftLeaning ? CX + I : CX - I, CY + I, Pixel);
            if (CX + I < W && CY - I > 0) P.Set(LeftLeaning ? CX - I : CX + I, CY - I, Pixel);
        }
    }
    for (Integer X = 0; X <= W; ++X)
        for (Integer Y = 0; Y <= H; ++Y)
            P.Set(X, Y, P.Shade(P.Light() - ((P.Light() - P.Blue(X, Y)) + 120 * X / W + 120 * Y / H) / 2));
}

// A square bitmap has no radius in the formula (|W - H| is 0); it takes the distance from the
// centre to a corner instead.
void Radial(TShadePixels& P, Integer W, Integer H, bool Inner) {
    Integer Rd = PointDistance(0, W, 0, H);
    if (Rd == 0) Rd = std::max(1, PointDistance(0, 0, W / 2, H / 2));
    for (Integer X = 0; X <= W / 2; ++X)
        for (Integer Y = 0; Y <= H / 2; ++Y) {
            const Double D = PointDistance(X, Y, W / 2, H / 2);
            // nearbyint rounds halves to even in the default rounding mode.
            const uint32_t Pixel = P.Shade(Integer(std::nearbyint((Inner ? Rd - D : D) / Rd * P.Light())));
            P.Set(X, Y, Pixel);
            P.Set(W - X, H - Y, Pixel);
            P.Set(W - X, Y, Pixel);
            P.Set(X, H - Y, Pixel);
        }
}

}  // namespace

void TCustomVazPanel::BuildShadedHeader() {
    const bool TopCaption = CaptionAt(TCaptionPosition::cpTop);
    const Integer BW = std::max(0, TopCaption ? Width() : FCaption->Height());
    const Integer BH = std::max(0, TopCaption ? FCaption->Height() : Height());
    // A new bitmap rather than a resized one: every pixel is computed again anyway.
    if (FShadedHeader->Width() != BW || FShadedHeader->Height() != BH) FShadedHeader = std::make_unique<TBitmap>(BW, BH);
    const Integer W = FShadedHeader->Width() ? FShadedHeader->Width() : (TopCaption ? 100 : 20);
    const Integer H = FShadedHeader->Height() ? FShadedHeader->Height() : (TopCaption ? 20 : 100);
    Randomize();
    TShadePixels P(FShadedHeader->Width(), FShadedHeader->Height(), FCaption->Color(), FCaption->ShadeLight() & 0xFF);
    const Integer Lt = P.Light();
    using enum TShadeType;
    switch (FCaption->ShadeType()) {
        case stNormal: case stXPCaption: case stBitmap: case stBitmapRStretch: case stBitmapLStretch:
            P.Fill(P.Shade(255));
            break;
        case stNoise:
            for (Integer X = 0; X <= W; ++X)
                for (Integer Y = 0; Y <= H; ++Y)
                    P.Set(X, Y, P.Shade(Lt - (Random(FCaption->ShadeGrain()) + 128) / 2));
            break;
        case stDiagShade:
            for (Integer X = 0; X <= W; ++X)
                for (Integer Y = 0; Y <= H; ++Y)
                    P.Set(X, Y, P.Shade(Lt - ((Lt - P.Blue(X, Y)) + 129 * X / W + 129 * Y / H) / 2));
            break;
        case stHShade: case stHShadeInv: HorizontalShade(P, W, FCaption->ShadeType() == stHShadeInv); break;
        case stVShade: case stVShadeInv: VerticalShade(P, H, FCaption->ShadeType() == stVShadeInv); break;
        case stHBump:
            for (Integer X = 0; X <= W; ++X)
                P.Column(X, P.Shade(Lt - (Cube((W - X) * 255 / W - 127) * 120 / 128 + 128) / 2));
            break;
        case stVBump: VerticalBump(P, H, 120); break;
        case stSoftBump: {
            std::vector<Integer> Rows(size_t(H) + 1);
            for (Integer Y = 0; Y <= H; ++Y) Rows[size_t(Y)] = Cube(Y * 255 / H - 127);
            for (Integer X = 0; X <= W; ++X) {
                const Integer Column = Cube((W - X) * 255 / W - 127);
                for (Integer Y = 0; Y <= H; ++Y)
                    P.Set(X, Y, P.Shade(Lt - std::clamp((Rows[size_t(Y)] + Column) * 120 / 128 + 128, 8, 247) / 2));
            }
            break;
        }
        case stHardBump:
            VerticalBump(P, H, 112);
            HardBumpEnds(P, W, H);
            break;
        case stLMetal: case stRMetal: MetalStrokes(P, W, H, FCaption->ShadeType() == stLMetal); break;
        case stIRadial: case stORadial: Radial(P, W, H, FCaption->ShadeType() == stIRadial); break;
    }
    FShadedHeader->SetPixels32(P.Pixels());
}

void TCustomVazPanel::DrawShadedCaption(TCanvas* C, TRect R) {
    const TShadeType Type = FCaption->ShadeType();
    if (Type == TShadeType::stXPCaption) {
        if (IsThemed()) DrawThemePart(C, 1, Rect(R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1));
        return;
    }
    // The stretched edge joins the picture at the band's own left edge.
    if (Type == TShadeType::stBitmap || Type == TShadeType::stBitmapRStretch || Type == TShadeType::stBitmapLStretch) {
        TBitmap* Picture = FCaption->Background();
        if (Picture->Empty()) return;
        const Integer BW = Picture->Width(), BH = Picture->Height();
        const bool TopCaption = CaptionAt(TCaptionPosition::cpTop);
        if (Type == TShadeType::stBitmap) {
            C->StretchDraw(R, Picture);
        } else if (Type == TShadeType::stBitmapLStretch && TopCaption) {
            const Integer X0 = std::max(0, Width() - BW);
            C->Draw(R.Left + X0, R.Top, Picture);
            C->CopyRect(Rect(R.Left, R.Top, R.Left + X0, R.Bottom), Picture->Canvas(), Rect(0, 0, 2, BH));
        } else if (Type == TShadeType::stBitmapLStretch) {
            C->Draw(R.Left, R.Top, Picture);
            C->CopyRect(Rect(R.Left, R.Bottom - std::max(0, Height() - BH), R.Right, R.Bottom), Picture->Canvas(),
                        Rect(0, BH - 3, BW, BH));
        } else if (TopCaption) {
            C->Draw(R.Left, R.Top, Picture);
            C->CopyRect(Rect(BW, R.Top, R.Right, R.Bottom), Picture->Canvas(), Rect(BW - 3, 0, BW, BH));
        } else {
            C->Draw(R.Left, R.Bottom - BH, Picture);
            C->CopyRect(Rect(R.Left, R.Top, R.Right, R.Bottom - BH), Picture->Canvas(), Rect(0, 0, BW, 3));
        }
        return;
    }

    const HDC DC = C->Handle();
    auto Line = [&](TColor Color, std::initializer_list<TPoint> Points) {
        C->Pen()->SetColor(Color);
        C->Pen()->SetWidth(1);
        C->Polyline(std::vector<TPoint>(Points));
    };
    auto RoundedOutline = [&](TColor Color, const TRect& Clip) {
        HRGN Region = CreateRoundRectRgn(Clip.Left, Clip.Top, Clip.Right, Clip.Bottom, 32, 32);
        SelectClipRgn(DC, Region);
        C->Pen()->SetColor(Color);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 32, 32);
        SelectClipRgn(DC, nullptr);
        DeleteObject(Region);
    };
    HRGN Clip = nullptr;
    switch (FCaption->Shape()) {
        case TCaptionShape::csRectangle:
            if (!FCaption->Flat()) {
                Line(DarkOutline, {{R.Left, R.Bottom - 1}, {R.Right - 1, R.Bottom - 1}, {R.Right - 1, R.Top}});
                Line(LightOutline, {{R.Right - 1, R.Top}, {R.Left, R.Top}, {R.Left, R.Bottom - 1}});
                InflateRect(&R, -1, -1);
            }
            Clip = CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom);
            break;
        case TCaptionShape::csRounded:
            RoundedOutline(DarkOutline, Rect(R.Left, R.Top + R.Height() / 2, R.Right, R.Bottom));
            RoundedOutline(LightOutline, Rect(R.Left, R.Top, R.Right, R.Bottom - R.Height() / 2));
            Line(DarkOutline, {{R.Left + 16, R.Bottom - 1}, {R.Right - 16, R.Bottom - 1}});
            R.Top += 1;
            Clip = CreateRoundRectRgn(R.Left, R.Top, R.Right, R.Bottom, 32, 32);
            break;
        case TCaptionShape::csSemiRounded: {
            RoundedOutline(DarkOutline, Rect(R.Left, R.Top + R.Height() / 2, R.Right, R.Bottom));
            RoundedOutline(LightOutline, Rect(R.Left, R.Top, R.Right, R.Bottom - R.Height() / 2));
            Line(LightOutline, {{R.Left + R.Width() / 2, R.Top}, {R.Left, R.Top}, {R.Left, R.Bottom - 1}});
            Line(DarkOutline, {{R.Left, R.Bottom - 1}, {R.Right - 16, R.Bottom - 1}});
            R.Top += 1;
            R.Left += 1;
            Clip = CreateRoundRectRgn(R.Left, R.Top, R.Right, R.Bottom, 32, 32);
            HRGN Square = CreateRectRgn(R.Left, R.Top, R.Right - R.Width() / 2, R.Bottom - 1);
            CombineRgn(Clip, Clip, Square, RGN_OR);
            DeleteObject(Square);
            break;
        }
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    SelectClipRgn(DC, Clip);
    C->Draw(R.Left, R.Top, FShadedHeader.get());
    SelectClipRgn(DC, nullptr);
    DeleteObject(Clip);
}
