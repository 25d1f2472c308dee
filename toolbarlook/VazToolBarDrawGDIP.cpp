// GDI+ shapes, translucent gradients, the glass caption and the glossy button faces.
#include <algorithm>
#include <memory>

#include "graphics/VazXPVS.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

LinearGradientMode ModeOf(TGDIPGradient Kind) {
    switch (Kind) {
        case TGDIPGradient::ggDiagonalForward: return LinearGradientMode::LinearGradientModeForwardDiagonal;
        case TGDIPGradient::ggDiagonalBackward: return LinearGradientMode::LinearGradientModeBackwardDiagonal;
        default: return LinearGradientMode::LinearGradientModeVertical;
    }
}

void FillVertical(HDC DC, const TGPRectF& R, ARGB Top, ARGB Bottom) {
    TGPGraphics Graphics(DC);
    TGPLinearGradientBrush Brush(R, Top, Bottom, LinearGradientMode::LinearGradientModeVertical);
    Graphics.FillRectangle(&Brush, R);
}

TGPRectF OneTaller(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height() + 1));
}

void FillRect(TGPGraphics* Graphics, ARGB Color, REAL X, REAL Y, REAL W, REAL H) {
    TGPSolidBrush Brush(Color);
    Graphics->FillRectangle(&Brush, X, Y, W, H);
}

void DrawWithPen(TColor Color, const std::function<void(TGPPen*)>& Draw) {
    TGPPen Pen(ColorToARGB(Color), 1);
    Draw(&Pen);
}

template <typename TDraw>
void OnGraphics(TGPGraphics* Graphics, TCanvas* Canvas, TDraw Draw, bool Smooth = true) {
    if (Graphics) return Draw(Graphics);
    if (!Canvas) return;
    TGPGraphics Own(Canvas->Handle());
    if (Smooth) Own.SetSmoothingMode(SmoothingModeAntiAlias);
    Draw(&Own);
}

// The frame of a button of a group; R = 2 x radius, with open ends where it meets its
// neighbours.
void DrawButtonBorderLeft(TGPGraphics* Graphics, TColor Color, REAL X, REAL Y, REAL W, REAL H, REAL Radius) {
    const REAL D = Radius * 2;
    TGPGraphicsPath Path;
    Path.AddLine(X + W, Y + H, X + Radius, Y + H);
    Path.AddArc(X, Y + H - D, D, D, 90, 90);
    Path.AddLine(X, Y + H - D, X, Y + Radius);
    Path.AddArc(X, Y, D, D, 180, 90);
    Path.AddLine(X + Radius, Y, X + W, Y);
    TGPPen Pen(ColorToARGB(Color), 1);
    Graphics->DrawPath(&Pen, &Path);
    TGPPen Edge(ColorToARGB(VazToolBar::ShadeColor(Color, -5)), 1);
    Graphics->DrawLine(&Edge, X + W, Y, X + W, Y + H);
}

void DrawLeftSeparator(TGPGraphics* Graphics, TColor Color, REAL X, REAL Y, REAL H, bool Hot) {
    if (Hot) {
        TGPPen Pen(ColorToARGB(VazToolBar::ShadeColor(Color, -5)), 1);
        Graphics->DrawLine(&Pen, X, Y, X, Y + H);
    } else {
        TGPPen Pen(ColorToARGB(VazToolBar::ShadeColor(clWhite, -10)), 1);
        Graphics->DrawLine(&Pen, X, Y + 2, X, Y + H - 2);
    }
}

void DrawButtonBorderRight(TGPGraphics* Graphics, TColor Color, REAL X, REAL Y, REAL W, REAL H, REAL Radius, bool Hot) {
    const REAL D = Radius * 2;
    TGPGraphicsPath Path;
    Path.AddLine(X, Y, X + W - D, Y);
    Path.AddArc(X + W - D, Y, D, D, 270, 90);
    Path.AddLine(X + W, Y + Radius, X + W, Y + H - D);
    Path.AddArc(X + W - D, Y + H - D, D, D, 0, 90);
    Path.AddLine(X + W, Y + H, X, Y + H);
    TGPPen Pen(ColorToARGB(Color), 1);
    Graphics->DrawPath(&Pen, &Path);
    DrawLeftSeparator(Graphics, Color, X, Y, H, Hot);
}

void DrawButtonBorderMiddle(TGPGraphics* Graphics, TColor Color, REAL X, REAL Y, REAL W, REAL H, bool Hot) {
    TGPPen Pen(ColorToARGB(Color), 1);
    Graphics->DrawLine(&Pen, X - 1, Y + H, X + W, Y + H);
    Graphics->DrawLine(&Pen, X - 1, Y, X + W, Y);
    TGPPen Edge(ColorToARGB(VazToolBar::ShadeColor(Color, -5)), 1);
    Graphics->DrawLine(&Edge, X + W, Y, X + W, Y + H);
    DrawLeftSeparator(Graphics, Color, X, Y, H, Hot);
}

// The border of DrawVistaGradient: rounded by 3, or the square rectangle from Left.
void DrawFaceBorder(TGPGraphics* Graphics, TColor BorderColor, bool RoundEdges, Integer Left, const TRect& R) {
    if (BorderColor == clNone) return;
    TGPPen Pen(ColorToARGB(BorderColor), 1);
    Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    if (RoundEdges) DrawRoundRectPath(Graphics, &Pen, R.Left, R.Top, R.Width() - 1, R.Height() - 1, 3);
    else DrawRectPath(Graphics, &Pen, Left, R.Top, R.Width() - 1 + (R.Left - Left), R.Height() - 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Translucent fills

void DrawAlphaGradient(HDC DC, const TRect& R, TColor Color, Byte AlphaTop, Byte AlphaBottom) {
    FillVertical(DC, OneTaller(R), MakeARGBFromColor(AlphaTop, Color), MakeARGBFromColor(AlphaBottom, Color));
}

void DrawGDIPGradientRect(HDC DC, const TRect& R, TColor Color1, TColor Color2, Byte Alpha1, Byte Alpha2) {
    FillVertical(DC, OneTaller(R), MakeARGBFromColor(Alpha1, Color1), MakeARGBFromColor(Alpha2, Color2));
}

void DrawAlphaGradientBox(HDC DC, const TRect& R, TColor Color, TColor BorderColor) {
    TGPGraphics Graphics(DC);
    TGPLinearGradientBrush Brush(OneTaller(R), MakeARGBFromColor(150, Color), MakeARGBFromColor(200, Color),
                                 LinearGradientMode::LinearGradientModeVertical);
    Graphics.FillRectangle(&Brush, OneTaller(R));
    TGPPen Pen(ColorToARGB(BorderColor), 1);
    Graphics.DrawRectangle(&Pen, REAL(R.Left), REAL(R.Top - 1), REAL(R.Width()), REAL(R.Height() + 1));
}

void DrawAlphaFadeGradient(HDC DC, const TRect& R, TColor Color) {
    const Byte Red = Byte(Color), Green = Byte(Color >> 8), Blue = Byte(Color >> 16);
    FillVertical(DC, MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height())),
                 MakeARGB(5, Red, Green, Blue), MakeARGB(130, Red, Green, Blue));
}

void DrawAlphaGradientFadeRight(HDC DC, const TRect& R, TColor Color, Byte AlphaTop, Byte AlphaBottom) {
    const REAL H = REAL(R.Height() + 1);
    FillVertical(DC, MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(std::max(R.Width() - 40, 0)), H),
                 MakeARGBFromColor(AlphaTop, Color), MakeARGBFromColor(AlphaBottom, Color));
    Integer Top = AlphaTop, Bottom = AlphaBottom;
    // Strips keep within R, also for a rectangle narrower than the fade.
    for (Integer X = R.Right - 40, Strip = 0; Strip < 18 && X < R.Right; ++Strip, X += 2) {
        const Integer Left = std::max(X, R.Left), Right = std::min(X + 2, R.Right);
        if (Left < Right)
            FillVertical(DC, MakeGPRectF(REAL(Left), REAL(R.Top), REAL(Right - Left), H),
                         MakeARGBFromColor(Byte(Top), Color), MakeARGBFromColor(Byte(Bottom), Color));
        Top = std::max(Top - 10, 0);
        Bottom = std::max(Bottom - 12, 0);
    }
}

void DrawGlassGlowBand(HDC DC, const TRect& R) {
    FillVertical(DC, MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height())),
                 MakeARGB(8, 255, 255, 100), MakeARGB(128, 255, 255, 100));
}

void DrawQATOutline(HDC DC, const TRect& R) {
    TGPGraphics Graphics(DC);
    const REAL L = REAL(R.Left), T = REAL(R.Top), Rt = REAL(R.Right), B = REAL(R.Bottom);
    if (GetScenicRibbonFlag()) {
        const REAL D = L + REAL(Round(22 * ToolBarDPIScale));
        TGPPen Light(MakeARGB(100, 255, 255, 255), 3);
        Graphics.DrawLine(&Light, D, T + 7, D, B - 4);
        Graphics.DrawLine(&Light, Rt - 3, T + 7, Rt - 3, B - 4);
        TGPPen Dark(MakeARGB(150, 0x63, 0x6A, 0x70), 1);
        Graphics.DrawLine(&Dark, D, T + 7, D, B - 6);
        Graphics.DrawLine(&Dark, Rt - 3, T + 7, Rt - 3, B - 6);
        return;
    }
    TGPPen Pen(MakeARGB(200, 128, 128, 128), 1.5f);
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const Integer Middle = R.Top + (R.Bottom - R.Top) / 2;
    TGPGraphicsPath Path(FillMode::FillModeAlternate);
    Path.AddLine(L, T, Rt - 10, T);
    const TGPPoint Right[] = {{R.Right - 15, R.Top - 4}, {R.Right, Middle}, {R.Right - 15, R.Bottom + 4}};
    Path.AddCurve(Right, 3, 1.0f);
    Path.AddLine(L + 12, B, Rt - 10, B);
    const TGPPoint Left[] = {{R.Left + 12, R.Bottom}, {R.Left + 10, Middle - 2}, {R.Left + 2, R.Top}};
    Path.AddCurve(Left, 3, 1.0f);
    Path.CloseFigure();
    Graphics.DrawPath(&Pen, &Path);
}

void DrawLineGDIP(HDC DC, TColor Color, Single X, Single Y, Single DX, Single DY) {
    TGPGraphics Graphics(DC);
    TGPPen Pen(ColorToARGB(Color), 1);
    Graphics.DrawLine(&Pen, X, Y, X + DX, Y + DY);
}

// ---------------------------------------------------------------------------------------------
// Paths

void DrawPathLine(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer DX, Integer DY) {
    TGPGraphicsPath Path;
    Path.AddLine(REAL(X), REAL(Y), REAL(X + DX), REAL(Y + DY));
    Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawArcPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H, Single StartAngle,
                 Single SweepAngle, bool Close) {
    TGPGraphicsPath Path;
    Path.AddArc(REAL(X), REAL(Y), REAL(W), REAL(H), StartAngle, SweepAngle);
    if (Close) Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawRectPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H) {
    TGPGraphicsPath Path;
    Path.AddLine(REAL(X), REAL(Y), REAL(X + W), REAL(Y));
    Path.AddLine(REAL(X + W), REAL(Y), REAL(X + W), REAL(Y + H));
    Path.AddLine(REAL(X + W), REAL(Y + H), REAL(X), REAL(Y + H));
    Path.AddLine(REAL(X), REAL(Y + H), REAL(X), REAL(Y));
    Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawRoundRectPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H, Integer Radius) {
    const REAL R = REAL(Radius), D = REAL(Radius * 2), L = REAL(X), T = REAL(Y), Wd = REAL(W), Ht = REAL(H);
    TGPGraphicsPath Path;
    Path.AddLine(L + R, T, L + Wd - D, T);
    Path.AddArc(L + Wd - D, T, D, D, 270, 90);
    Path.AddLine(L + Wd, T + R, L + Wd, T + Ht - D);
    Path.AddArc(L + Wd - D, T + Ht - D, D, D, 0, 90);
    Path.AddLine(L + Wd - D, T + Ht, L + R, T + Ht);
    Path.AddArc(L, T + Ht - D, D, D, 90, 90);
    Path.AddLine(L, T + Ht - D, L, T + R);
    Path.AddArc(L, T, D, D, 180, 90);
    Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawRoundRectGDIP(TGPGraphics* Graphics, TColor Color, Integer X, Integer Y, Integer W, Integer H, Integer Radius) {
    DrawWithPen(Color, [&](TGPPen* Pen) { DrawRoundRectPath(Graphics, Pen, X, Y, W, H, Radius); });
}

void DrawDottedRoundRectGDIP(TGPGraphics* Graphics, TColor Color, Integer X, Integer Y, Integer W, Integer H,
                             Integer Radius) {
    DrawWithPen(Color, [&](TGPPen* Pen) {
        Pen->SetDashStyle(DashStyle::DashStyleDot);
        DrawRoundRectPath(Graphics, Pen, X, Y, W, H, Radius);
    });
}

void DrawSmallArrowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TPoint P) {
    OnGraphics(Graphics, Canvas, [&](TGPGraphics* G) {
        const REAL X = REAL(P.X), Y = REAL(P.Y);
        TGPGraphicsPath Path;
        Path.AddLine(X, Y, X + 5, Y);
        Path.AddLine(X + 1, Y + 1, X + 4, Y + 1);
        Path.AddLine(X + 2, Y + 2, X + 2, Y + 2);
        Path.CloseFigure();
        TGPPen Pen(ColorToARGB(Color), 1);
        G->DrawPath(&Pen, &Path);
    });
}

void DrawRectOutlineGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, const TRect& R) {
    OnGraphics(Graphics, Canvas, [&](TGPGraphics* G) {
        TGPPen Pen(ColorToARGB(Color), 1);
        DrawRectPath(G, &Pen, R.Left, R.Top, R.Width(), R.Height());
    });
}

// A face fills whole pixels: smoothed, its edges would bleed half a pixel past R.
void DrawGlowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TColor ColorTo, const TRect& R) {
    OnGraphics(
        Graphics, Canvas, [&](TGPGraphics* G) { DrawGlowHalf(G, R, Color, ColorTo, TGDIPGradient::ggVertical, true); },
        false);
}

// ---------------------------------------------------------------------------------------------
// Glass

void DrawGlowText(HDC DC, const String& Text, Integer Length, const TRect& R, HTHEME Theme, DWORD Flags) {
    DTTOPTS Options;
    Options.dwFlags = DTT_TEXTCOLOR | DTT_GLOWSIZE | DTT_COMPOSITED;
    Options.crText = 0;
    Options.iGlowSize = 12;
    const TThemedElementDetails Details = GetActiveStyleServices()->GetElementDetails(TThemedEdit::teEditTextNormal);
    RECT Box = R;
    VazTBXPVS().DrawThemeTextEx(Theme, DC, Details.Part, Details.State, Text.c_str(), int(Length), Flags, &Box, &Options);
}

void DrawGlassCaption(TWinControl* Control, const String& Text, const TRect& CaptionRect, bool ShowQATOutline,
                      const TRect& QATRect, TColor GlowColor, bool WhiteFade) {
    if (!VazTBXPVS().Loaded()) VazTBXPVS().Load();
    const TUxThemeProcs& UxTheme = VazTBXPVS().Procs();
    if (!UxTheme.OpenThemeData) return;
    HTHEME Theme = UxTheme.OpenThemeData(Control->Handle(), "CompositedWindow::Window");
    if (!Theme) return;
    HDC DC = GetDC(Control->Handle());
    if (HDC MemDC = CreateCompatibleDC(DC)) {
        const Integer W = CaptionRect.Width(), H = CaptionRect.Height();
        BITMAPINFO Info{};
        Info.bmiHeader.biSize = 40;
        Info.bmiHeader.biWidth = W;
        Info.bmiHeader.biHeight = -H;
        Info.bmiHeader.biPlanes = 1;
        Info.bmiHeader.biBitCount = 32;
        Info.bmiHeader.biCompression = BI_RGB;
        void* Bits = nullptr;
        if (HBITMAP Dib = CreateDIBSection(DC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0)) {
            HGDIOBJ OldBitmap = SelectObject(MemDC, Dib);
            HFONT Font = nullptr;
            HGDIOBJ OldFont = nullptr;
            LOGFONT Caption;
            if (UxTheme.GetThemeSysFont && UxTheme.GetThemeSysFont(Theme, TMT_CAPTIONFONT, &Caption) == S_OK) {
                Font = CreateFontIndirect(&Caption);
                OldFont = SelectObject(MemDC, Font);
            }
            if (GlowColor != clNone) DrawGlassGlowBand(MemDC, CaptionRect);
            if (WhiteFade) DrawAlphaGradient(MemDC, CaptionRect, clWhite, 0, 20);
            if (ShowQATOutline) DrawQATOutline(MemDC, QATRect);
            DrawGlowText(MemDC, Text, Integer(Text.size()), {4, CaptionRect.Top + 6, W, H}, Theme,
                         DT_END_ELLIPSIS | DT_EXPANDTABS | DT_VCENTER);
            BitBlt(DC, CaptionRect.Left, CaptionRect.Top, W, H, MemDC, 0, 0, SRCCOPY);
            SelectObject(MemDC, OldBitmap);
            if (Font) {
                SelectObject(MemDC, OldFont);
                DeleteObject(Font);
            }
            DeleteObject(Dib);
        }
        DeleteDC(MemDC);
    }
    ReleaseDC(Control->Handle(), DC);
    UxTheme.CloseThemeData(Theme);
}

// ---------------------------------------------------------------------------------------------
// Backgrounds and faces

void DrawMirrorBackground(TCanvas* Canvas, const TRect& R, Integer TopHeight, TColor Color, TColor ColorTo,
                          TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor, Integer Radius) {
    TRect Top{R.Left, R.Top, R.Right, R.Top + TopHeight + 1};
    const TRect Bottom{R.Left, R.Top + TopHeight, R.Right, R.Bottom};
    if (Color != clNone && ColorMirror == clNone && ColorMirrorTo == clNone) Top = R;
    const auto Band = [&](const TRect& Area, TColor From, TColor To) {
        if (From == clNone) return;
        if (To != clNone) {
            VazToolBar::DrawGradientRect(Canvas, From, To, 40, Area, false);
        } else {
            Canvas->Brush()->SetColor(From);
            Canvas->FillRect(Area);
        }
    };
    Band(Top, Color, ColorTo);
    if (Top != R) Band(Bottom, ColorMirror, ColorMirrorTo);
    if (BorderColor == clNone) return;
    TGPGraphics Graphics(Canvas->Handle());
    TGPPen Pen(ColorToARGB(BorderColor), 1);
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    if (Radius > 0) DrawRoundRectPath(&Graphics, &Pen, R.Left, R.Top, R.Width() - 1, R.Height() - 1, Radius);
    else DrawRectPath(&Graphics, &Pen, R.Left, R.Top, R.Width() - 1, R.Height() - 1);
}

void DrawVistaGradient(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                       TColor ColorMirrorTo, TColor BorderColor, TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                       bool RoundEdges) {
    TGPGraphics Graphics(Canvas->Handle());
    const Integer W = R.Width(), H = R.Height(), Half = H / 2, HalfW = W / 2;
    if (ColorTo == clNone && ColorMirror == clNone) {
        FillRect(&Graphics, ColorToARGB(Color), REAL(R.Left - 1), REAL(R.Top), REAL(W), REAL(H));
        DrawFaceBorder(&Graphics, BorderColor, RoundEdges, R.Left - 2, R);
        return;
    }
    Canvas->Brush()->SetColor(ColorMirror);
    Canvas->FillRect({R.Left, R.Top + Half, R.Right, R.Bottom});
    {
        TGPGraphicsPath Ellipse;
        Ellipse.AddEllipse(REAL(R.Left), REAL(R.Top + Half), REAL(W), REAL(H));
        std::unique_ptr<TGPBrush> Brush;
        TGPRectF Fill;
        if (GradientMirror == TGDIPGradient::ggRadial) {
            auto* Radial = new TGPPathGradientBrush(&Ellipse);
            Radial->SetCenterPoint(TGPPointF{REAL(R.Left + HalfW), REAL(R.Bottom)});
            Radial->SetCenterColor(ColorToARGB(ColorMirrorTo));
            ARGB Surround = ColorToARGB(ColorMirror);
            INT Count = 1;
            Radial->SetSurroundColors(&Surround, Count);
            Brush.reset(Radial);
            Fill = MakeGPRectF(REAL(R.Left + 1), REAL(R.Top + Half), REAL(W - 1), REAL(H - Half));
        } else {
            Brush.reset(new TGPLinearGradientBrush(MakeGPRectF(REAL(R.Left), REAL(R.Top + Half), REAL(W), REAL(Half)),
                                                   ColorToARGB(ColorMirror), ColorToARGB(ColorMirrorTo),
                                                   ModeOf(GradientMirror)));
            Fill = MakeGPRectF(REAL(R.Left + 1), REAL(R.Top + Half + 1), REAL(W - 1), REAL(H - Half - 1));
        }
        Graphics.FillRectangle(Brush.get(), Fill);
    }
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect({R.Left, R.Top, R.Right, R.Top + Half});
    {
        TGPGraphicsPath Ellipse;
        Ellipse.AddEllipse(REAL(R.Left), REAL(R.Top - Half), REAL(W), REAL(H));
        std::unique_ptr<TGPBrush> Brush;
        if (Gradient == TGDIPGradient::ggRadial) {
            auto* Radial = new TGPPathGradientBrush(&Ellipse);
            Radial->SetCenterPoint(TGPPointF{REAL(R.Left + HalfW), REAL(R.Top)});
            Radial->SetCenterColor(ColorToARGB(ColorTo));
            ARGB Surround = ColorToARGB(Color);
            INT Count = 1;
            Radial->SetSurroundColors(&Surround, Count);
            Brush.reset(Radial);
        } else {
            const Integer Span = Gradient == TGDIPGradient::ggVertical ? Half : H;
            Brush.reset(new TGPLinearGradientBrush(MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(W), REAL(Span)),
                                                   ColorToARGB(Color), ColorToARGB(ColorTo), ModeOf(Gradient)));
        }
        const Integer K = Half + (H % 2);
        Graphics.FillRectangle(Brush.get(), REAL(R.Left + 1), REAL(R.Top + 1), REAL(W - 1), REAL(H - K - 1));
    }
    DrawFaceBorder(&Graphics, BorderColor, RoundEdges, R.Left, R);
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
}

void DrawGlowHalf(TGPGraphics* Graphics, const TRect& R, TColor C1, TColor C2, TGDIPGradient Kind, bool TopHalf) {
    const REAL L = REAL(R.Left), T = REAL(R.Top), W = REAL(R.Width()), H = REAL(R.Height());
    FillRect(Graphics, ColorToARGB(TopHalf ? C1 : C2), L, T, W, H);
    if (C1 == clNone || C2 == clNone) return;
    TGPGraphicsPath Ellipse;
    if (TopHalf) Ellipse.AddEllipse(L, REAL(R.Top - R.Height() / 2 + 2), W, H);
    else Ellipse.AddEllipse(L, T, W, H);
    std::unique_ptr<TGPBrush> Brush;
    if (Kind == TGDIPGradient::ggRadial) {
        auto* Radial = new TGPPathGradientBrush(&Ellipse);
        Radial->SetCenterPoint(TGPPointF{REAL(R.Left + (R.Right - R.Left) / 2), TopHalf ? T : REAL(R.Bottom)});
        Radial->SetCenterColor(ColorToARGB(TopHalf ? C2 : C1));
        ARGB Surround = ColorToARGB(TopHalf ? C1 : C2);
        INT Count = 1;
        Radial->SetSurroundColors(&Surround, Count);
        Brush.reset(Radial);
    } else {
        Brush.reset(new TGPLinearGradientBrush(MakeGPRectF(L, T, W, H), ColorToARGB(C1), ColorToARGB(C2), ModeOf(Kind)));
    }
    Graphics->FillRectangle(Brush.get(), L, T, W, H);
}

TVistaButtonFace VistaButtonFace(const TGlowButtonAppearance* A, bool Enabled, bool Pressed, bool Hot) {
    if (!Enabled)
        return {A->ColorDisabled(), A->ColorDisabledTo(), A->ColorMirrorDisabled(), A->ColorMirrorDisabledTo(),
                A->BorderColorDisabled(), A->GradientDisabled(), A->GradientMirrorDisabled()};
    if (Pressed)
        return {A->ColorDown(), A->ColorDownTo(), A->ColorMirrorDown(), A->ColorMirrorDownTo(), A->BorderColorDown(),
                A->GradientDown(), A->GradientMirrorDown()};
    if (Hot)
        return {A->ColorHot(), A->ColorHotTo(), A->ColorMirrorHot(), A->ColorMirrorHotTo(), A->BorderColorHot(),
                A->GradientHot(), A->GradientMirrorHot()};
    return {A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(), A->Gradient(),
            A->GradientMirror()};
}

void DrawVistaButton(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                     TColor ColorMirrorTo, TColor BorderColor, TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                     bool TransparentIdle, bool Hot, TButtonPosition Position, bool DrawBorder, bool Rounded) {
    TGPGraphics Graphics(Canvas->Handle());
    const Integer Half = R.Height() / 2;
    if (!TransparentIdle) {
        DrawGlowHalf(&Graphics, {R.Left, R.Top + Half - 1, R.Right, R.Bottom}, ColorMirrorTo, ColorMirror, GradientMirror,
                     false);
        DrawGlowHalf(&Graphics, {R.Left, R.Top, R.Right, R.Bottom - Half}, Color, ColorTo, Gradient, true);
    }
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const Integer Radius = Rounded ? 3 : 0;
    if (!TransparentIdle && DrawBorder) {
        const REAL X = REAL(R.Left), Y = REAL(R.Top), W = REAL(R.Width() - 1), H = REAL(R.Height() - 1);
        switch (Position) {
            case TButtonPosition::bpStandalone:
                DrawRoundRectGDIP(&Graphics, BorderColor, R.Left, R.Top, R.Width() - 1, R.Height() - 1, Radius);
                break;
            case TButtonPosition::bpLeft: DrawButtonBorderLeft(&Graphics, BorderColor, X, Y, W, H, REAL(Radius)); break;
            case TButtonPosition::bpMiddle: DrawButtonBorderMiddle(&Graphics, BorderColor, X, Y, W, H, Hot); break;
            case TButtonPosition::bpRight: DrawButtonBorderRight(&Graphics, BorderColor, X, Y, W, H, REAL(Radius), Hot); break;
        }
    }
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
}
