// The two-half bodies of tabs and pages, the tab outlines and the insert button's outline.
#include <array>

#include "pages/VazOfficePager.h"

namespace {

TGPRectF RF(Integer X, Integer Y, Integer W, Integer H) { return MakeGPRectF(REAL(X), REAL(Y), REAL(W), REAL(H)); }

// One half of a body: a solid base, then a radial glow or a linear gradient.
struct THalf {
    TGPRectF Base;
    TColor BaseColor;
    TGPRectF Ellipse;
    TGPPointF Centre;
    TColor CentreColor, Surround;
    TGPRectF RadialFill;
    TGPRectF LinearBrush, DiagonalBrush;
    TColor From, To;
    TGPRectF LinearFill;
    TGDIPGradient Gradient;
};

struct TFaceColors {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    TGDIPGradient Gradient, GradientMirror;
};

// The halves in painting order. Shaped bodies (DrawTabShape) fill a little differently.
std::array<THalf, 2> Halves(const TRect& R, const TFaceColors& C, Integer Position, bool MultiLine, bool Rotated,
                            bool Shaped) {
    const Integer L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom, W = Rt - L, H = B - T, hW = W / 2, hH = H / 2;
    const TGDIPGradient G = C.Gradient, GM = C.GradientMirror;
    switch (Position) {
        case 0: {
            const Integer MirrorH = Shaped ? (Rotated ? hH + 1 : hH - 1) : (Rotated && !MultiLine ? hH + 1 : hH - 1);
            const TGPRectF OuterFill = Shaped || C.Border != clNone ? RF(L + 1, T + 1, W - 1, hH) : RF(L, T + 1, W, hH);
            return {THalf{RF(L, T + hH, W, hH), C.Mirror, RF(L, T + hH, W, H), MakeGPPointF(REAL(L + hW), REAL(B)), C.MirrorTo,
                          C.Mirror, RF(L + 1, T + hH, W - 1, hH + 1), RF(L, T + hH, W, hH), RF(L, T + hH, W, hH), C.Mirror,
                          C.MirrorTo, RF(L + 1, T + hH + 1, W - 1, MirrorH), GM},
                    THalf{RF(L, T, W, hH), C.Color, RF(L, T - hH, W, H), MakeGPPointF(REAL(L + hW), REAL(T)), C.ColorTo, C.Color,
                          RF(L + 1, T + 1, W - 1, H - hH - 1), RF(L, T, W, hH + 1), RF(L, T, W, H), C.Color, C.ColorTo,
                          OuterFill, G}};
        }
        case 1:
            return {THalf{RF(L, T, W, hH), C.Mirror, RF(L, T, W, hH), MakeGPPointF(REAL(L + hW), REAL(T)), C.MirrorTo, C.Mirror,
                          RF(L + 1, T, W - 1, hH + 1), RF(L, T, W, hH), RF(L, T, W, hH), C.MirrorTo, C.Mirror,
                          RF(L + 1, T + 1, W - 1, hH + 1), GM},
                    THalf{RF(L, T + hH, W, hH), C.Color, RF(L, B - hH, W, H), MakeGPPointF(REAL(L + hW), REAL(B)), C.ColorTo,
                          C.Color, RF(L + 1, T + hH + 1, W - 1, hH - 1), RF(L, T + hH - 1, W, hH), RF(L, T + hH, W, H),
                          C.ColorTo, C.Color, RF(L + 1, T + hH, W - 1, hH - 1), G}};
        case 2: {
            const TGPRectF MirrorFill = !Shaped && MultiLine ? RF(L + hW + 1, T, hW - 2, H - 2) : RF(L + hW + 1, T, hW + 1, H - 1);
            return {THalf{RF(L + hW, T, hW, H), C.Mirror, RF(L + hW, T, W, H), MakeGPPointF(REAL(Rt), REAL(T + hH)), C.MirrorTo,
                          C.Mirror, RF(L + hW, T, hW + 1, H - 1), RF(L + hW, T, hW, H), RF(L + hW, T, hW, H), C.Mirror,
                          C.MirrorTo, MirrorFill, GM},
                    THalf{RF(L, T, hW, H), C.Color, RF(L - hW, T, W, H), MakeGPPointF(REAL(L), REAL(T + hH)), C.ColorTo, C.Color,
                          RF(L + 1, T + 1, hW - 1, H - 1), RF(L, T, hW, H), RF(L, T, W, H), C.Color, C.ColorTo,
                          RF(L + 1, T + 1, hW - 1, H - 1), G}};
        }
        default:
            return {THalf{RF(Rt - hW, T, hW, H), C.Color, RF(Rt - hW, T, W, H), MakeGPPointF(REAL(Rt), REAL(T + hH)), C.ColorTo,
                          C.Color, RF(Rt - hW + 1, T + 1, hW - 1, H - 1), RF(Rt - hW, T, hW, H), RF(Rt - hW, T, W, H),
                          C.ColorTo, C.Color, RF(Rt - hW, T + 1, hW, H - 1), G},
                    THalf{RF(L, T, hW, H), C.Mirror, RF(L - hW, T, W, H), MakeGPPointF(REAL(L), REAL(T + hH)), C.MirrorTo,
                          C.Mirror, RF(L, T, hW + 1, H - 1), RF(L, T, hW + 2, H), RF(L, T, hW, H), C.MirrorTo, C.Mirror,
                          RF(L, T, hW + 2, H - 1), GM}};
    }
}

// A gradient end of clNone continues the other end: the flat looks name only one colour.
ARGB EndColor(TColor Color, TColor Other) { return ColorToARGB(Color == clNone ? Other : Color); }

void PaintHalf(TGPGraphics& G, const THalf& Half, Integer Position) {
    TGPSolidBrush Solid(ColorToARGB(Half.BaseColor));
    G.FillRectangle(&Solid, Half.Base);
    if (Half.Gradient == TGDIPGradient::ggRadial) {
        TGPGraphicsPath Path;
        Path.AddEllipse(Half.Ellipse);
        TGPPathGradientBrush Brush(&Path);
        Brush.SetCenterPoint(Half.Centre);
        Brush.SetCenterColor(EndColor(Half.CentreColor, Half.Surround));
        const ARGB Surround = EndColor(Half.Surround, Half.CentreColor);
        INT Count = 1;
        Brush.SetSurroundColors(&Surround, Count);
        G.FillRectangle(&Brush, Half.RadialFill);
        return;
    }
    using enum LinearGradientMode;
    const bool Vertical = Half.Gradient == TGDIPGradient::ggVertical;
    const LinearGradientMode Mode = !Vertical ? (Half.Gradient == TGDIPGradient::ggDiagonalForward ? LinearGradientModeForwardDiagonal
                                                                                                   : LinearGradientModeBackwardDiagonal)
                                    : Position <= 1 ? LinearGradientModeVertical
                                                    : LinearGradientModeHorizontal;
    if (Half.LinearFill.Width <= 0 || Half.LinearFill.Height <= 0) return;
    TGPLinearGradientBrush Brush(Vertical ? Half.LinearBrush : Half.DiagonalBrush, EndColor(Half.From, Half.To),
                                 EndColor(Half.To, Half.From), Mode);
    G.FillRectangle(&Brush, Half.LinearFill);
}


}  // namespace

void DrawRoundedRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Radius, Integer Height, Integer Width,
                         Integer Y) {
    if (Radius <= 0) return DrawRectGDIP(Graphics, Pen, X, Height, Width, Y);
    const REAL r = REAL(Radius), x = REAL(X), y = REAL(Y), w = REAL(Width), h = REAL(Height);
    TGPGraphicsPath Path;
    Path.AddLine(x + r, y, x + w - 2 * r, y);
    Path.AddArc(x + w - 2 * r, y, 2 * r, 2 * r, 270, 90);
    Path.AddLine(x + w, y + r, x + w, y + h - 2 * r);
    Path.AddArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 0, 90);
    Path.AddLine(x + w - 2 * r, y + h, x + r, y + h);
    Path.AddArc(x, y + h - 2 * r, 2 * r, 2 * r, 90, 90);
    Path.AddLine(x, y + h - 2 * r, x, y + r);
    Path.AddArc(x, y, 2 * r, 2 * r, 180, 90);
    Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Height, Integer Width, Integer Y) {
    TGPGraphicsPath Path;
    const TGPPoint Corners[] = {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}};
    Path.AddLines(Corners, 4);
    Path.CloseFigure();
    Graphics->DrawPath(Pen, &Path);
}

void DrawTabFace(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo,
                 TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor, Integer Position, bool MultiLine,
                 bool GlassBorder, bool Rotated, bool RoundEdges, TTabProgress* Progress) {
    TGPGraphics G(Canvas->Handle());
    const Integer L = R.Left, T = R.Top, W = R.Width(), H = R.Height();
    if (Progress && Progress->Visible()) {
        DrawTabProgress(Progress, &G, Rect(L, T, R.Right - 2, R.Bottom), Position, Rotated);
    } else if (ColorTo == clNone && ColorMirror == clNone) {
        TGPSolidBrush Brush(ColorToARGB(Color));
        G.FillRectangle(&Brush, RF(L, T, W, H));
    } else {
        const TFaceColors C{Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor, Gradient, GradientMirror};
        for (const THalf& Half : Halves(R, C, Position, MultiLine, Rotated, false)) PaintHalf(G, Half, Position);
    }
    if (BorderColor == clNone) return;
    G.SetSmoothingMode(4);
    TGPPen Pen(ColorToARGB(BorderColor), 1.0f);
    if (GlassBorder) {
        const Integer X = Position == 2 ? L : L - 1, Width = Position <= 1 ? W + 1 : W;
        DrawRectGDIP(&G, &Pen, X, H - 1, Width, T);
    } else if (RoundEdges) {
        DrawRoundedRectGDIP(&G, &Pen, L, 3, H - 1, W - 1, T);
    } else {
        DrawRectGDIP(&G, &Pen, L, H - 1, W - 1, T);
    }
}

TGPGraphicsPath* CreateTabShapePath(const TRect& R, TVazTabShape Shape, TTabRounding Rounding, Integer Position,
                                    bool RotateTabLeftRight) {
    const Integer L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
    const bool Side = Position >= 2;
    const Integer Along = Side ? B - T : Rt - L, D = Side ? Rt - L : B - T;
    const Integer a = Rounding, q = a / 2, K = a + ((Side && RotateTabLeftRight) ? Rt - L : B - T) / 3;
    // A point of the top figure, (u along the tab, v out from the page side), in this tab's frame.
    const auto P = [&](Integer u, Integer v) -> TGPPoint {
        switch (Position) {
            case 0: return {L + u, B - v};
            case 1: return {L + u, T + v};
            case 2: return {Rt - v, B - u};
            default: return {L + v, T + u};
        }
    };
    auto* Path = new TGPGraphicsPath();
    const auto Spline = [&](TGPPoint A, TGPPoint Bp, TGPPoint C) {
        const TGPPoint Points[] = {A, Bp, C};
        Path->AddCurve(Points, 3, 0.8f);
    };
    const auto Line = [&](TGPPoint A, TGPPoint Bp) { Path->AddLine(REAL(A.X), REAL(A.Y), REAL(Bp.X), REAL(Bp.Y)); };
    const auto Bezier = [&](TGPPoint A, TGPPoint Bp, TGPPoint C, TGPPoint E) { Path->AddBezier(A, Bp, C, E); };
    const bool LeftRamp = Shape == TVazTabShape::tsLeftRamp || Shape == TVazTabShape::tsLeftRightRamp;
    const bool RightRamp = Shape == TVazTabShape::tsRightRamp || Shape == TVazTabShape::tsLeftRightRamp;
    // The near end: a ramp, or an upright side with a rounded corner (by q beside a far ramp).
    const Integer c = Shape == TVazTabShape::tsRectangle ? a : q;
    if (LeftRamp) {
        Bezier(P(0, 0), P(3 * a, a), P(K - a, D - a), P(2 * a + K, D));
    } else {
        Line(P(0, 0), P(0, D - 3 * c));
        Spline(P(0, D - 3 * c), P(c, D - c), P(3 * c, D));
    }
    if (RightRamp) {
        Line(P(LeftRamp ? 2 * a + K : 3 * c, D), P(Along - 2 * a - K, D));
        Bezier(P(Along - 2 * a - K, D), P(Along + a - K, D - a), P(Along - 3 * a, a), P(Along, 0));
    } else {
        Line(P(LeftRamp ? 2 * a + K : 3 * c, D), P(Along - 3 * c, D));
        Spline(P(Along - 3 * c, D), P(Along - c, D - c), P(Along, D - 3 * c));
        Line(P(Along, D - 3 * c), P(Along, 0));
    }
    Path->CloseFigure();
    return Path;
}

void DrawTabShape(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo,
                  TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor, Integer Position,
                  bool RotateTabLeftRight, TTabRounding Rounding, TVazTabShape Shape, TTabProgress* Progress) {
    TGPGraphics G(Canvas->Handle());
    std::unique_ptr<TGPGraphicsPath> Path(CreateTabShapePath(R, Shape, Rounding, Position, RotateTabLeftRight));
    TGPRegion Region(Path.get());
    G.SetClip(&Region, CombineMode::CombineModeReplace);
    const Integer P = Position >= 2 && !RotateTabLeftRight ? 0 : Position;
    if (Progress && Progress->Visible()) {
        DrawTabProgress(Progress, &G, R, P, RotateTabLeftRight);
    } else {
        const TFaceColors C{Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor, Gradient, GradientMirror};
        for (const THalf& Half : Halves(R, C, P, false, RotateTabLeftRight, true)) PaintHalf(G, Half, P);
    }
    if (Rounding != 0) G.SetSmoothingMode(4);
    if (BorderColor == clNone) return;
    G.ResetClip();
    TGPPen Pen(ColorToARGB(BorderColor), 1.6f);
    G.DrawPath(&Pen, Path.get());
}

TGPGraphicsPath* CreateInsertButtonPath(const TRect& R, Integer Kind, Integer Radius, Integer Position) {
    auto* Path = new TGPGraphicsPath();
    const Integer L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom, r = std::min(Radius, 6);
    if (Kind == 3) {
        const auto Spline = [&](TGPPoint A, TGPPoint Bp, TGPPoint C) {
            const TGPPoint Points[] = {A, Bp, C};
            Path->AddCurve(Points, 3, 1.2f);
        };
        switch (Position) {
            case 0: Spline({L, T}, {Rt - r - 2, T + 1}, {Rt, B}), Spline({Rt, B}, {L + r + 2, B - 1}, {L, T}); break;
            case 1: Spline({Rt, T}, {L + r + 2, T + 1}, {L, B}), Spline({L, B}, {Rt - r - 2, B - 1}, {Rt, T}); break;
            case 2: Spline({L, T}, {Rt - r, T + r}, {Rt, B}), Spline({Rt, B}, {L + r, B - r}, {L, T}); break;
            default: Spline({Rt, T}, {L + r, T + r}, {L, B}), Spline({L, B}, {Rt - r, B - r}, {Rt, T}); break;
        }
        Path->CloseFigure();
    } else if (Kind == 0) {
        const TRect Box = Position <= 1 ? Rect(L + 2, T, Rt - 1, B) : Rect(L, T + 2, Rt, B - 2);
        const REAL x = REAL(Box.Left), y = REAL(Box.Top), w = REAL(Box.Width()), h = REAL(Box.Height()), d = REAL(2 * r);
        if (r <= 0) {
            Path->AddRectangle(MakeGPRectF(x, y, w, h));
        } else {
            Path->AddArc(x, y, d, d, 180, 90);
            Path->AddArc(x + w - d, y, d, d, 270, 90);
            Path->AddArc(x + w - d, y + h - d, d, d, 0, 90);
            Path->AddArc(x, y + h - d, d, d, 90, 90);
        }
        Path->CloseFigure();
    }
    return Path;
}
