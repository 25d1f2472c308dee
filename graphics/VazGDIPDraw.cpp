// The drawing routines over the wrappers: colours of the window system, gradient fills, fonts and
// text of the window system, images on whole pixels.
#include <memory>

#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "platform/forms/Graphics.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr UINT DT_CALCRECT_FLAG = 0x400;

}  // namespace

ARGB ColorToARGB(TColor Color) { return MakeARGBFromColor(255, Color); }

ARGB MakeARGBFromColor(Byte Alpha, TColor Color) {
    const COLORREF C = ColorToRGB(Color);
    return MakeARGB(Alpha, Byte(C), Byte(C >> 8), Byte(C >> 16));
}

TGPFont* TGPGraphics::MakeFont(const String& Name, Integer Size, INT Style) {
    auto* Family = new TGPFontFamily(Name);
    if (Family->Status() == ::Status::FontFamilyNotFound || Family->Status() == ::Status::FontStyleNotFound) {
        delete Family;
        Family = new TGPFontFamily("Arial");
    }
    auto* Font = new TGPFont(Family, REAL(Size), Style, Unit_::UnitPoint);
    delete Family;
    return Font;
}

TSize TGPGraphics::TextExtent(const String& Text, TGPFont* Font) {
    std::unique_ptr<TGPFont> Owned(Font);
    TGPRectF Box;
    MeasureString(Text, INT(Text.size()), Font, TGPRectF{0, 0, 10000, 10000}, nullptr, Box);
    return {Integer(Round(Box.Width)), Integer(Round(Box.Height))};
}

Integer TGPGraphics::DrawText(const String& Text, Integer Len, TRect& Rect, TGPFont* Font, Integer Size, TColor FontColor,
                              UINT Style, TColor BkColor) {
    std::unique_ptr<TGPFont> Owned(Font);
    bool CalcOnly = Style & DT_CALCRECT_FLAG;
    if (CalcOnly || BkColor != clNone) {
        // A trailing space takes no room when measured: measure an "i" in its place.
        String Measured = Text;
        if (Measured.size() > 1 && Measured.back() == ' ') Measured.back() = 'i';
        Integer Allowance = Size > 8 ? 2 + Integer(Round((Size - 8) / 1.5)) : 2;
        TGPRectF Box;
        MeasureString(Measured, Len, Font,
                      TGPRectF{REAL(Rect.Left), REAL(Rect.Top), REAL(Rect.Right - Rect.Left + 1000), REAL(Rect.Bottom - Rect.Top)},
                      nullptr, Box);
        Rect.Right = Rect.Left + Integer(Round(Box.Width - Allowance));
        Rect.Bottom = Rect.Top + Integer(Round(Box.Height));
        if (BkColor != clNone) {
            TGPSolidBrush Background(ColorToARGB(BkColor));
            FillRectangle(&Background, REAL(Rect.Left + 1), REAL(Rect.Top), Box.Width - Allowance + 1, Box.Height);
        }
    }
    if (!CalcOnly) {
        TGPSolidBrush Brush(ColorToARGB(FontColor));
        DrawString(Text, Len, Font, TGPPointF{REAL(Rect.Left), REAL(Rect.Top)}, &Brush);
    }
    return Rect.Bottom - Rect.Top;
}

Status TGPGraphics::DrawImageRect(TGPImage* image, INT x, INT y, INT w, INT h) {
    return Record(GdipDrawImageRect(nativeGraphics, image ? image->Handle() : nullptr, REAL(x), REAL(y), REAL(w), REAL(h)));
}

Status TGPGraphics::DrawImageRect(TGPImage* image, const TGPRectF& ARect) {
    return DrawImageRect(image, INT(Round(ARect.X)), INT(Round(ARect.Y)), INT(Round(ARect.Width)), INT(Round(ARect.Height)));
}

namespace {

void FillTarget(const TFillGradientParams& P, TGPBrush* Brush) {
    if (P.UsePath)
        P.Graphics->FillPath(Brush, P.Path);
    else
        P.Graphics->FillRectangle(Brush, P.R);
}

void LinearFill(const TFillGradientParams& P, ARGB C1, ARGB C2, bool Angled) {
    static const LinearGradientMode Modes[] = {
        LinearGradientMode::LinearGradientModeVertical, LinearGradientMode::LinearGradientModeHorizontal,
        LinearGradientMode::LinearGradientModeForwardDiagonal, LinearGradientMode::LinearGradientModeBackwardDiagonal};
    // The brush spans one pixel more on every side, so no tile seam shows at the edges.
    TGPRectF Span{P.R.X - 1, P.R.Y - 1, P.R.Width + 2, P.R.Height + 2};
    std::unique_ptr<TGPLinearGradientBrush> Brush(
        Angled ? new TGPLinearGradientBrush(Span, C1, C2, REAL(P.Angle), TRUE)
               : new TGPLinearGradientBrush(Span, C1, C2, Modes[int(P.GradientType) - int(TVazGradientType::gtVertical)]));
    Brush->SetGammaCorrection(TRUE);
    FillTarget(P, Brush.get());
}

}  // namespace

void FillGradient(TFillGradientParams P) {
    using enum TVazGradientType;
    ARGB C1 = MakeARGBFromColor(Byte(P.Opacity), P.Color), C2 = MakeARGBFromColor(Byte(P.OpacityTo), P.ColorTo);
    switch (P.GradientType) {
        case gtSolid: {
            TGPSolidBrush Brush(C1);
            FillTarget(P, &Brush);
            break;
        }
        case gtVertical:
        case gtHorizontal:
        case gtForwardDiagonal:
        case gtBackwardDiagonal:
            LinearFill(P, C1, C2, false);
            if (P.TopLine) {
                TGPSolidBrush Line(C1);
                P.Graphics->FillRectangle(&Line, P.R.X, P.R.Y, P.R.Width, 1);
            }
            break;
        case gtAngle: LinearFill(P, C1, C2, true); break;
        case gtHatch: {
            TGPHatchBrush Brush(P.HatchStyle_, C1, C2);
            FillTarget(P, &Brush);
            break;
        }
        case gtTexture:
            if (P.Picture) {
                if (P.UsePath)
                    P.Picture->FillPath(P.Graphics, P.Path);
                else
                    P.Picture->FillRect(P.Graphics, P.R);
            }
            break;
        default: break;  // gtRadial, gtPath, gtNone and unknown kinds fill nothing
    }
    if (P.BorderColor != clNone) {
        TGPPen Pen(MakeARGBFromColor(Byte(P.Opacity), P.BorderColor), REAL(P.BorderWidth));
        Pen.SetDashStyle(P.BorderStyle);
        if (P.UsePath)
            P.Graphics->DrawPath(&Pen, P.Path);
        else
            P.Graphics->DrawRectangle(&Pen, P.R);
    }
}
