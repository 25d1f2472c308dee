// The application menu's drawing routines: glow faces, texts, the button tab and glyph, arrows,
// stepped gradients and key-tip boxes.
#include "graphics/SteppedGradient.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenu.h"

namespace VazPreviewMenu {

namespace {

TGPRectF RectF(REAL X, REAL Y, REAL W, REAL H) { return MakeGPRectF(X, Y, W, H); }

LinearGradientMode ModeOf(TGDIPGradient Kind) {
    switch (Kind) {
        case TGDIPGradient::ggDiagonalForward: return LinearGradientMode::LinearGradientModeForwardDiagonal;
        case TGDIPGradient::ggDiagonalBackward: return LinearGradientMode::LinearGradientModeBackwardDiagonal;
        default: return LinearGradientMode::LinearGradientModeVertical;
    }
}

void FillSolid(TGPGraphics& G, TColor Color, REAL X, REAL Y, REAL W, REAL H) {
    if (Color == clNone) return;
    TGPSolidBrush Brush(ColorToARGB(Color));
    G.FillRectangle(&Brush, X, Y, W, H);
}

// A radial fill of an ellipse from Centre (CentreColor) to its edge (Surround).
void FillRadial(TGPGraphics& G, const TGPRectF& Ellipse, TGPPointF Centre, TColor CentreColor, TColor Surround,
                const TGPRectF& Fill) {
    TGPGraphicsPath Path;
    Path.AddEllipse(Ellipse);
    TGPPathGradientBrush Brush(&Path);
    Brush.SetCenterPoint(Centre);
    Brush.SetCenterColor(ColorToARGB(CentreColor));
    ARGB Colors = ColorToARGB(Surround);
    INT Count = 1;
    Brush.SetSurroundColors(&Colors, Count);
    G.FillRectangle(&Brush, Fill);
}

void FillLinear(TGPGraphics& G, const TGPRectF& Span, TColor From, TColor To, LinearGradientMode Mode, const TGPRectF& Fill) {
    TGPLinearGradientBrush Brush(Span, ColorToARGB(From), ColorToARGB(To), Mode);
    G.FillRectangle(&Brush, Fill);
}

void DrawBorder(TGPGraphics& G, TColor BorderColor, bool Rounded, Integer Position, REAL X, REAL Y, REAL W, REAL H) {
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPPen Pen(ColorToARGB(BorderColor), 1);
    if (!Rounded) {
        G.DrawRectangle(&Pen, X, Y, W, H);
        return;
    }
    constexpr REAL D = 6;  // the corners' arc box
    TGPGraphicsPath Path;
    if (Position == bpLeftPart) {
        Path.AddLine(X + W, Y + H, X + D / 2, Y + H);
        Path.AddArc(X, Y + H - D, D, D, 90, 90);
        Path.AddLine(X, Y + H - D / 2, X, Y + D / 2);
        Path.AddArc(X, Y, D, D, 180, 90);
        Path.AddLine(X + D / 2, Y, X + W, Y);
        G.DrawPath(&Pen, &Path);
        TGPPen Edge(ColorToARGB(ShadeColor(BorderColor, -5)), 1);
        G.DrawLine(&Edge, X + W, Y, X + W, Y + H);
    } else if (Position == bpRightPart) {
        Path.AddLine(X, Y, X + W - D / 2, Y);
        Path.AddArc(X + W - D, Y, D, D, 270, 90);
        Path.AddLine(X + W, Y + D / 2, X + W, Y + H - D / 2);
        Path.AddArc(X + W - D, Y + H - D, D, D, 0, 90);
        Path.AddLine(X + W - D / 2, Y + H, X, Y + H);
        G.DrawPath(&Pen, &Path);
        TGPPen Edge(ColorToARGB(ShadeColor(clWhite, -10)), 1);
        G.DrawLine(&Edge, X, Y + 2, X, Y + H - 2);
    } else {
        Path.AddLine(X + D / 2, Y, X + W - D / 2, Y);
        Path.AddArc(X + W - D, Y, D, D, 270, 90);
        Path.AddLine(X + W, Y + D / 2, X + W, Y + H - D / 2);
        Path.AddArc(X + W - D, Y + H - D, D, D, 0, 90);
        Path.AddLine(X + W - D / 2, Y + H, X + D / 2, Y + H);
        Path.AddArc(X, Y + H - D, D, D, 90, 90);
        Path.AddLine(X, Y + H - D / 2, X, Y + D / 2);
        Path.AddArc(X, Y, D, D, 180, 90);
        Path.CloseFigure();
        G.DrawPath(&Pen, &Path);
    }
}

// The font family of Font, Arial when GDI+ does not know it.
std::unique_ptr<TGPFontFamily> FamilyOf(TFont* Font) {
    auto Family = std::make_unique<TGPFontFamily>(Font->Name());
    if (Family->Status() != ::Status::Ok) Family = std::make_unique<TGPFontFamily>("Arial");
    return Family;
}

INT StyleBits(TFont* Font) {
    using enum TFontStyle;
    const TFontStyles S = Font->Style();
    return (S.Contains(fsBold) ? FontStyleBold : 0) | (S.Contains(fsItalic) ? FontStyleItalic : 0) |
           (S.Contains(fsUnderline) ? FontStyleUnderline : 0);
}

}  // namespace

ARGB ColorToARGB(TColor Color) {
    const TColor C = ::ColorToRGB(Color);
    return MakeOpaqueARGB(GetRValue(C), GetGValue(C), GetBValue(C));
}

TColor BlendColors(TColor Color1, TColor Color2, Integer Percent) {
    if (Percent >= 100) return Color1;
    if (Percent <= 0) return Color2;
    const TColor A = ::ColorToRGB(Color1), B = ::ColorToRGB(Color2);
    const Double P = Percent / 100.0;
    const auto Mix = [P](Byte X, Byte Y) { return Byte(Round(P * X + (1 - P) * Y)); };
    return RGB(Mix(GetRValue(A), GetRValue(B)), Mix(GetGValue(A), GetGValue(B)), Mix(GetBValue(A), GetBValue(B)));
}

TColor ShadeColor(TColor Color, Integer Percent) {
    const TColor C = ::ColorToRGB(Color);
    const auto Shade = [Percent](Byte X) { return Byte(Round((100 + Percent) / 100.0 * X)); };
    return RGB(Shade(GetRValue(C)), Shade(GetGValue(C)), Shade(GetBValue(C)));
}

void DrawVistaGradient(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                       TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                       bool Rounded, Integer Position) {
    TGPGraphics G(Canvas->Handle());
    const REAL L = REAL(R.Left), T = REAL(R.Top);
    const Integer W = R.Width(), H = R.Height(), W2 = W / 2, H2 = H / 2;
    FillSolid(G, ColorMirror, L, T + H2, REAL(W), REAL(H - H2));
    if (ColorMirror != clNone && ColorMirrorTo != clNone) {
        if (GradientMirror == TGDIPGradient::ggRadial)
            FillRadial(G, RectF(L, T + H2, W, H), {L + W2, REAL(R.Bottom)}, ColorMirrorTo, ColorMirror,
                       RectF(L + 1, T + H2, W - 1, H2));
        else
            FillLinear(G, RectF(L, T + H2, W, H2), ColorMirror, ColorMirrorTo, ModeOf(GradientMirror),
                       RectF(L + 1, T + H2 + 1, W - 1, H2 - 1));
    }
    FillSolid(G, Color, L, T, REAL(W), REAL(H2));
    if (Color != clNone && ColorTo != clNone) {
        if (Gradient == TGDIPGradient::ggRadial)
            FillRadial(G, RectF(L, T - H2, W, H), {L + W2, T}, ColorTo, Color, RectF(L + 1, T + 1, W - 1, H - H2 - 1));
        else if (Gradient == TGDIPGradient::ggVertical)
            FillLinear(G, RectF(L, T, W, H2 + 1), Color, ColorTo, ModeOf(Gradient), RectF(L + 1, T + 1, W - 1, H2));
        else
            FillLinear(G, RectF(L, T, W, H), Color, ColorTo, ModeOf(Gradient), RectF(L + 1, T + 1, W - 1, H2));
    }
    if (BorderColor != clNone) DrawBorder(G, BorderColor, Rounded, Position, L, T, REAL(W - 1), REAL(H - 1));
}

void DrawMenuText(TCanvas* Canvas, Integer HAlign, Integer VAlign, TRect& Bounds, TAntiAlias AntiAlias, bool DoDraw,
                  bool Enabled, Single Scale, TFont* Font, const String& WideText, const String& Text,
                  const TRect& LayoutRect, UINT Format) {
    const String& S = Text.empty() ? WideText : Text;
    if (S.empty()) return;
    if (AntiAlias == TAntiAlias::aaNone) {
        Canvas->Font()->Assign(Font);
        Canvas->Font()->SetSize(Integer(Round(Font->Size() * Double(Scale))));
        if (!Enabled) Canvas->Font()->SetColor(clGray);
        TRect Box = Rect(LayoutRect.Left, LayoutRect.Top, LayoutRect.Left, LayoutRect.Top);
        DrawTextW(Canvas->Handle(), S.c_str(), int(S.size()), &Box, DT_CALCRECT | (Format & (DT_SINGLELINE | DT_NOPREFIX)));
        Bounds = Box;
        if (!DoDraw) return;
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        TRect Layout = LayoutRect;
        DrawTextW(Canvas->Handle(), S.c_str(), int(S.size()), &Layout, Format);
        return;
    }
    TGPGraphics G(Canvas->Handle());
    auto Family = FamilyOf(Font);
    TGPFont GPFont(Family.get(), REAL(Round(Scale * Font->Size())), StyleBits(Font), Unit_::UnitPoint);
    TGPStringFormat Fmt(0);
    Fmt.SetHotkeyPrefix(Format & DT_NOPREFIX ? HotkeyPrefix::HotkeyPrefixNone : HotkeyPrefix::HotkeyPrefixShow);
    Fmt.SetAlignment(HAlign == 1   ? StringAlignment::StringAlignmentFar
                     : HAlign == 2 ? StringAlignment::StringAlignmentCenter
                                   : StringAlignment::StringAlignmentNear);
    if (VAlign == 1) Fmt.SetLineAlignment(StringAlignment::StringAlignmentCenter);
    // A path too long for the layout keeps its start and its end on one line, as DrawText's does.
    if (Format & DT_PATH_ELLIPSIS) {
        Fmt.SetFormatFlags(StringFormatFlagsNoWrap);
        Fmt.SetTrimming(StringTrimming::StringTrimmingEllipsisPath);
    }
    G.SetTextRenderingHint(AntiAlias == TAntiAlias::aaClearType ? TextRenderingHint::TextRenderingHintClearTypeGridFit
                                                                : TextRenderingHint::TextRenderingHintAntiAlias);
    const TGPRectF Layout = RectF(REAL(LayoutRect.Left), REAL(LayoutRect.Top), REAL(LayoutRect.Width()),
                                  REAL(LayoutRect.Height()));
    TGPRectF Box{};
    G.MeasureString(S, -1, &GPFont, Layout, &Fmt, Box);
    Bounds = Rect(Integer(Round(Box.X)), Integer(Round(Box.Y)), Integer(Round(Box.X + Box.Width)),
                   Integer(Round(Box.Y + Box.Height)));
    if (!DoDraw) return;
    TGPSolidBrush Brush(ColorToARGB(Enabled ? Font->Color() : clGray));
    G.DrawString(S, -1, &GPFont, Layout, &Fmt, &Brush);
}

void DrawMenuButtonTab(TCanvas* Canvas, REAL X, REAL Y, REAL W, REAL H, TColor BorderColor, TColor Color,
                       TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo, TColor InnerBorderColor) {
    TGPGraphics G(Canvas->Handle());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPPen Outline(ColorToARGB(BorderColor), 1);
    G.DrawRectangle(&Outline, X, Y, W, H);
    const REAL IX = X + 1, IY = Y + 1, IW = W - 2, IH = H - 2;
    const auto Band = [&](REAL BY, REAL BH, TColor From, TColor To) {
        const TGPRectF R = RectF(IX - 0.5f, BY, IW + 1, BH);
        TGPLinearGradientBrush Brush(RectF(R.X - 1, R.Y - 1, R.Width + 2, R.Height + 2), ColorToARGB(From),
                                     ColorToARGB(To), LinearGradientMode::LinearGradientModeVertical);
        G.FillRectangle(&Brush, R);
    };
    Band(IY, IH / 2, Color, ColorTo);
    Band(IY + IH / 2, IH / 2 + 1, ColorMirror, ColorMirrorTo);
    TGPPen Inner(ColorToARGB(InnerBorderColor), 1);
    G.DrawLine(&Inner, IX, IY, IX + IW, IY);
    for (REAL SX : {IX - 0.5f, IX + IW}) {
        TGPLinearGradientBrush Fade(RectF(SX, IY - 1, 1, IH * 2 / 3 + 2), ColorToARGB(InnerBorderColor),
                                    MakeARGB(0, 255, 255, 255), LinearGradientMode::LinearGradientModeVertical);
        G.FillRectangle(&Fade, SX, IY, 1, IH * 2 / 3);
    }
}

void DrawMenuGlyph(TGPGraphics* G, REAL X, REAL Y, REAL W, REAL H, TColor ShapeColor) {
    const REAL GX = X + (W - 28) / 2, GY = Y + 1 + (H - 12) / 2;
    const ARGB Shadow = MakeARGB(40, 0, 0, 0);
    const TColor C = ::ColorToRGB(ShapeColor);
    const auto Shape = [C](Byte Alpha) { return MakeARGB(Alpha, GetRValue(C), GetGValue(C), GetBValue(C)); };
    TGPPen Frame(Shadow, 1);
    G->DrawRectangle(&Frame, GX, GY, 16, 12);
    TGPSolidBrush Solid(Shape(255)), Faint(Shape(200));
    G->FillRectangle(&Solid, GX + 1, GY, 4, 11);
    G->FillRectangle(&Faint, GX + 5, GY, 1, 11);
    G->FillRectangle(&Solid, GX + 6, GY, 2, 11);
    G->FillRectangle(&Solid, GX + 14, GY, 2, 11);
    TGPLinearGradientBrush Shading(RectF(GX + 1, GY + 1, 4, 11), MakeARGB(0, 255, 255, 255), MakeARGB(50, 128, 128, 128),
                                   LinearGradientMode::LinearGradientModeVertical);
    G->FillRectangle(&Shading, GX + 2, GY + 2, 2, 9);
    TGPPen Thick(Shape(255), 2), Thin(Shape(255), 1);
    G->DrawLine(&Thick, GX + 6, GY + 1, GX + 14, GY + 1);
    for (REAL LY : {GY + 4, GY + 6, GY + 8}) G->DrawLine(&Thin, GX + 6, LY, GX + 14, LY);
    G->DrawLine(&Thick, GX + 6, GY + 10, GX + 14, GY + 10);
    const TGPPointF Arrow[3] = {{GX + 20, GY + 5}, {GX + 27, GY + 5}, {GX + 23.5f, GY + 9}};
    G->FillPolygon(&Solid, Arrow, 3);
    TGPGraphicsPath Around;
    const TGPPointF Outer[3] = {{GX + 19, GY + 4}, {GX + 28, GY + 4}, {GX + 23.5f, GY + 10}};
    Around.AddPolygon(Outer, 3);
    G->DrawPath(&Frame, &Around);
}

void DrawMenuGlyph(TCanvas* Canvas, REAL X, REAL Y, REAL W, REAL H, TColor ShapeColor) {
    TGPGraphics G(Canvas->Handle());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawMenuGlyph(&G, X, Y, W, H, ShapeColor);
}

void DrawSubMenuArrow(TCanvas* Canvas, Integer X, Integer Y, TColor Color, Single Scale, Integer Size) {
    if (!Canvas) return;
    const Integer N = Integer(Round(Size * Double(Scale)));
    Canvas->Pen()->SetColor(Color);
    for (Integer K = 0; K <= (N - 1) / 2; ++K) {
        Canvas->MoveTo(X + K, Y + K);
        Canvas->LineTo(X + K, Y + N - K);
    }
}

void DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, bool Horizontal, const TRect& R,
                      Integer Steps) {
    if (Steps <= 0) Steps = 1;
    const TColor A = ::ColorToRGB(FromColor), B = ::ColorToRGB(ToColor);
    const Double Size = (Horizontal ? R.Width() : R.Height()) / Double(Steps);
    const auto OffsetOf = [Size](Integer I) { return Integer(Round(I * Size)); };
    ForEachShownBand(Steps, OffsetOf, [&](Integer I) {
        const auto Step = [I, Steps](Byte From, Byte To) { return Byte(From + Round(Double(I) * (To - From) / Steps)); };
        const TColor C = RGB(Step(GetRValue(A), GetRValue(B)), Step(GetGValue(A), GetGValue(B)),
                             Step(GetBValue(A), GetBValue(B)));
        Canvas->Pen()->SetColor(C);
        Canvas->Brush()->SetColor(C);
        const Integer Offset = OffsetOf(I), Extent = Integer(Round(Size)) + 1;
        if (Horizontal) Canvas->Rectangle(R.Left + Offset, R.Top, R.Left + Offset + Extent, R.Bottom);
        else Canvas->Rectangle(R.Left, R.Top + Offset, R.Right, R.Top + Offset + Extent);
    });
}

void GetShortCutHintSize(TCanvas* Canvas, const String& Text, Integer& Height, Integer& Width) {
    if (Text.empty()) return;
    const auto Measure = [Canvas](const String& S) {
        TRect Box = Rect(0, 0, 1000, 100);
        DrawTextW(Canvas->Handle(), S.c_str(), int(S.size()), &Box, DT_CALCRECT | DT_SINGLELINE);
        return TSize{Box.Width(), Box.Height()};
    };
    const TSize O = Measure("O"), T = Measure(Text);
    Height = T.cy + 8;
    Width = std::max(T.cx + 6, O.cx + 6);
}

void DrawShortCutHint(TCanvas* Canvas, const String& Text, bool Shadow, TPoint P, TColor EndColor) {
    if (Text.empty()) return;
    Integer H = 0, W = 0;
    GetShortCutHintSize(Canvas, Text, H, W);
    const TRect Box = Rect(P.X, P.Y, P.X + W, P.Y + H);
    DrawGradientRect(Canvas, clWhite, EndColor, false, Box, 32);
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect R = Box;
    DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Canvas->Pen()->SetColor(clGray);
    Canvas->RoundRect(Box.Left, Box.Top, Box.Right, Box.Bottom, 3, 3);
    if (!Shadow) return;
    const TColor Shades[3] = {0xA69688, 0xC0BDB8, 0xD6D6D3};
    for (Integer K = 0; K < 3; ++K) {
        Canvas->Pen()->SetColor(Shades[K]);
        Canvas->MoveTo(Box.Left + 6, Box.Bottom + K);
        Canvas->LineTo(Box.Right + 1 + K, Box.Bottom + K);
        Canvas->MoveTo(Box.Right + K, Box.Top + 6);
        Canvas->LineTo(Box.Right + K, Box.Bottom + 1 + K);
    }
    Canvas->SetPixels(Box.Left + 5, Box.Bottom, Shades[1]);
    Canvas->SetPixels(Box.Right, Box.Top + 5, Shades[1]);
    for (TPoint Q : {TPoint{Box.Left + 4, Box.Bottom}, TPoint{Box.Left + 5, Box.Bottom + 1},
                     TPoint{Box.Left + 4, Box.Bottom + 1}, TPoint{Box.Right, Box.Top + 4},
                     TPoint{Box.Right + 1, Box.Top + 5}, TPoint{Box.Right + 1, Box.Top + 4}})
        Canvas->SetPixels(Q.X, Q.Y, Shades[2]);
}

}  // namespace VazPreviewMenu
