// Painting a fill: shadow, body, background picture, border, glow, focus outline and picture.
#include <algorithm>
#include <memory>
#include <optional>

#include "graphics/GDIPFill.h"
#include "graphics/GDIPFillPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

using enum TVazGradientType;
using enum TFillRoundingType;

// The wrapper keeps its handle protected and cannot read the clip back; a derived class may name
// the handle.
struct TGraphicsHandle : TGPGraphics {
    static GpGraphics* Of(TGPGraphics* Graphics) { return Graphics->*&TGraphicsHandle::nativeGraphics; }
};

// Limits drawing to an outline within the caller's clip, and gives the caller's clip back.
class TClipScope {
public:
    explicit TClipScope(TGPGraphics* Graphics) : FGraphics(TGraphicsHandle::Of(Graphics)) {
        GdipCreateRegion(&FSaved);
        GdipGetClip(FGraphics, FSaved);
    }
    ~TClipScope() {
        GdipSetClipRegion(FGraphics, FSaved, CombineMode::CombineModeReplace);
        GdipDeleteRegion(FSaved);
    }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

    void Limit(TGPGraphicsPath* Path) { GdipSetClipPath(FGraphics, Path->Handle(), CombineMode::CombineModeIntersect); }
    void Limit(const TGPRectF& R) {
        GdipSetClipRect(FGraphics, R.X, R.Y, R.Width, R.Height, CombineMode::CombineModeIntersect);
    }

private:
    GpGraphics* FGraphics;
    GpRegion* FSaved = nullptr;
};

// Sets a smoothing mode for a scope and puts the caller's back.
class TSmoothingScope {
public:
    TSmoothingScope(TGPGraphics* Graphics, INT Mode) : FGraphics(Graphics), FSaved(Graphics->GetSmoothingMode()) {
        Graphics->SetSmoothingMode(Mode);
    }
    ~TSmoothingScope() { FGraphics->SetSmoothingMode(FSaved); }
    TSmoothingScope(const TSmoothingScope&) = delete;
    TSmoothingScope& operator=(const TSmoothingScope&) = delete;

private:
    TGPGraphics* FGraphics;
    INT FSaved;
};

using TPathPtr = std::unique_ptr<TGPGraphicsPath>;

// R rounded to whole pixels and moved by DX, DY.
TPicturePlace PlaceOf(const TGPRectF& R, Int64 DX, Int64 DY) {
    const Int64 Left = Round(R.X) + DX, Top = Round(R.Y) + DY;
    return {Left, Top, Left + Round(R.Width), Top + Round(R.Height)};
}

TGPRectF FloatBounds(Int64 Left, Int64 Top, Int64 Width, Int64 Height) {
    return {REAL(Left), REAL(Top), REAL(Width), REAL(Height)};
}

}  // namespace

void FillWithPathGradient(TGPGraphics* Graphics, TGPGraphicsPath* Path, TColor Color) {
    TGPPathGradientBrush Brush(Path);
    Brush.SetWrapMode(WrapMode::WrapModeClamp);
    const ARGB Colors[] = {0, MakeARGBFromColor(180, Color), MakeARGBFromColor(180, Color)};
    const REAL Positions[] = {0.0f, 0.1f, 1.0f};
    Brush.SetInterpolationColors(Colors, Positions, 3);
    Graphics->FillPath(&Brush, Path);
}

void AddRoundRectFigure(TGPGraphicsPath* Path, const TGPRectF& R, Integer Radius, TFillRoundingType RoundingType) {
    const REAL r = REAL(std::max(Radius, 0)), D = 2 * r;
    const bool Rounded = r > 0;
    const bool TL = Rounded && (RoundingType == rtTop || RoundingType == rtBoth || RoundingType == rtLeft);
    const bool TR = Rounded && (RoundingType == rtTop || RoundingType == rtBoth || RoundingType == rtRight);
    const bool BR = Rounded && (RoundingType == rtBottom || RoundingType == rtBoth || RoundingType == rtRight);
    const bool BL = Rounded && (RoundingType == rtBottom || RoundingType == rtBoth || RoundingType == rtLeft);
    const REAL L = R.X, T = R.Y, Rt = R.X + R.Width, B = R.Y + R.Height;
    if (TL) Path->AddArc(L, T, D, D, 180, 90);
    Path->AddLine(L + (TL ? r : 0), T, Rt - (TR ? r : 0), T);
    if (TR) Path->AddArc(Rt - D, T, D, D, 270, 90);
    Path->AddLine(Rt, T + (TR ? r : 0), Rt, B - (BR ? r : 0));
    if (BR) Path->AddArc(Rt - D, B - D, D, D, 0, 90);
    Path->AddLine(Rt - (BR ? r : 0), B, L + (BL ? r : 0), B);
    if (BL) Path->AddArc(L, B - D, D, D, 90, 90);
    Path->AddLine(L, B - (BL ? r : 0), L, T + (TL ? r : 0));
    Path->CloseFigure();
}

TGPGraphicsPath* CreateRoundRectPath(const TGPRectF& R, Integer Radius, TFillRoundingType RoundingType) {
    auto* Path = new TGPGraphicsPath(FillMode::FillModeAlternate);
    AddRoundRectFigure(Path, R, Radius, RoundingType);
    return Path;
}

void DrawRadialGradient(TGPGraphics* Graphics, const TGPRectF& R, TColor C1, TFillRoundingType RoundingType,
                        Integer Radius, bool TopCentre, Byte O2, Byte O1, TColor C2) {
    const ARGB First = MakeARGBFromColor(O1, C1), Second = MakeARGBFromColor(O2, C2);
    TPathPtr Outline(CreateRoundRectPath(R, Radius, RoundingType));
    TGPSolidBrush Base(TopCentre ? First : Second);
    Graphics->FillPath(&Base, Outline.get());

    TClipScope Clip(Graphics);
    Clip.Limit(Outline.get());
    TGPGraphicsPath Ellipse;
    Ellipse.AddEllipse(R.X, TopCentre ? R.Y - R.Height / 2 : R.Y, R.Width, 1.5f * R.Height);
    TGPPathGradientBrush Brush(&Ellipse);
    Brush.SetCenterPoint(TGPPointF{R.X + R.Width / 2, TopCentre ? R.Y : R.Y + R.Height});
    Brush.SetCenterColor(TopCentre ? Second : First);
    ARGB Surround = TopCentre ? First : Second;
    INT Count = 1;
    Brush.SetSurroundColors(&Surround, Count);
    Graphics->FillRectangle(&Brush, R);
}

void FitPictureSize(double pw, double ph, double tw, double th, TPictureMode Mode, double& w, double& h) {
    if (pw <= 0 || ph <= 0 || tw <= 0 || th <= 0) {
        w = h = 0;
    } else if (pw < tw && ph < th && Mode == TPictureMode::pmNormal) {
        w = pw, h = ph;
    } else if (tw / th > pw / ph) {
        w = th * pw / ph, h = th;
    } else {
        w = tw, h = tw * ph / pw;
    }
}

void DrawFillPicture(TGPGraphics* Graphics, bool AspectRatio, TPictureMode AspectMode, Integer ATop, Integer ALeft,
                     const TPicturePlace& P, Integer AHeight, Integer AWidth, TFillPicturePosition Position,
                     TVazGDIPPicture* Picture) {
    if (!Picture || Picture->Empty()) return;
    using enum TFillPicturePosition;
    const Int64 w = AWidth, h = AHeight;
    const Int64 Across = P.Left + (P.Width() - w) / 2, Down = P.Top + (P.Height() - h) / 2;
    Int64 X = 0, Y = 0;
    switch (Position) {
        case ppTopLeft: X = P.Left, Y = P.Top; break;
        case ppTopCenter: X = Across, Y = P.Top; break;
        case ppTopRight: X = P.Right - w, Y = P.Top; break;
        case ppBottomLeft: X = P.Left, Y = P.Bottom - h; break;
        case ppBottomCenter: X = Across, Y = P.Bottom - h; break;
        case ppBottomRight: X = P.Right - w, Y = P.Bottom - h; break;
        case ppCenterLeft: X = P.Left, Y = Down; break;
        case ppCenterCenter: X = Across, Y = Down; break;
        case ppCenterRight: X = P.Right - w, Y = Down; break;
        case ppCustom: X = ALeft, Y = ATop; break;
        case ppStretched: {
            if (!AspectRatio) {
                Picture->GDIPDraw(Graphics, FloatBounds(P.Left, P.Top, P.Width(), P.Height()));
                return;
            }
            double fw = 0, fh = 0;
            FitPictureSize(w, h, P.Width(), P.Height(), AspectMode, fw, fh);
            Picture->GDIPDraw(Graphics, FloatBounds(Round((P.Width() - fw) / 2 + P.Left), Round((P.Height() - fh) / 2 + P.Top),
                                                    Round(fw), Round(fh)));
            return;
        }
        case ppTiled: {
            TFillGradientParams Params;
            Params.Graphics = Graphics;
            Params.R = FloatBounds(P.Left, P.Top, P.Width(), P.Height());
            Params.GradientType = gtTexture;
            Params.Picture = Picture;
            Params.BorderColor = clNone;
            FillGradient(Params);
            return;
        }
    }
    Picture->GDIPDraw(Graphics, FloatBounds(X, Y, w, h));
}

// ---------------------------------------------------------------------------------------------
// TGDIPFill

TGPRectF TGDIPFill::Fill(TGPGraphics* Graphics, const TGPRectF& Rect, Byte ABorderOpacity, Byte AOpacity,
                         Byte AOpacityTo, Byte AOpacityMirror, Byte AOpacityMirrorTo) {
    auto Effective = [](Byte Argument, Byte Property) { return Argument == 255 ? Property : Argument; };
    const Byte BorderOp = Effective(ABorderOpacity, FBorderOpacity), oc = Effective(AOpacity, FOpacity),
               octo = Effective(AOpacityTo, FOpacityTo), ocmr = Effective(AOpacityMirror, FOpacityMirror),
               ocmrto = Effective(AOpacityMirrorTo, FOpacityMirrorTo);
    if (!Graphics) return Rect;
    TGPRectF R = Rect;
    const bool HasBorder = FBorderWidth > 0 && FBorderColor != clNone;
    if (R.Height == 1.0f || R.Width == 1.0f) {
        if (HasBorder) {
            TGPPen Pen(MakeARGBFromColor(BorderOp, FBorderColor), REAL(FBorderWidth));
            Graphics->DrawLine(&Pen, R.X, R.Y, R.X + R.Width, R.Y + R.Height);
        }
    } else {
        DrawShadow(Graphics, R);
        DrawBody(Graphics, R, oc, octo, ocmr, ocmrto);
        if (FBackGroundPictureMode == TFillPictureMode::pmInsideFill) DrawBackGroundPicture(Graphics, R);
        if (HasBorder) {
            TPathPtr Path(RoundedPath(R));
            TGPPen Pen(MakeARGBFromColor(BorderOp, FBorderColor), REAL(FBorderWidth));
            Graphics->DrawPath(&Pen, Path.get());
        }
    }
    DrawGlow(Graphics, R);
    const REAL B = REAL(FBorderWidth);
    FFocusRect = TGPRectF{R.X + B, R.Y + B, R.Width - 2 * B, R.Height - 2 * B};
    if (FFocus) DrawFocusOutline(Graphics, oc);
    if (FBackGroundPictureMode == TFillPictureMode::pmOutsideFill) DrawBackGroundPicture(Graphics, R);
    if (!FPicture->Empty()) DrawForegroundPicture(Graphics, R);
    return R;
}

TGPGraphicsPath* TGDIPFill::RoundedPath(const TGPRectF& R) const {
    return CreateRoundRectPath(R, FRounding, FRoundingType);
}

void TGDIPFill::DrawShadow(TGPGraphics* Graphics, TGPRectF& R) {
    if (FShadowOffset <= 0 || FShadowColor == clNone) return;
    const REAL O = REAL(FShadowOffset);
    switch (FShadowType) {
        case TShadowType::stBottom:
            DrawRadialGradient(Graphics, TGPRectF{R.X, R.Y + R.Height - 2 * O, R.Width, 2 * O}, FShadowColor,
                               rtBottom, FRounding, true, 255, 0, FShadowColor);
            R.Height -= O;
            break;
        case TShadowType::stSurround: {
            TPathPtr Path(CreateRoundRectPath(R, FShadowOffset, rtBoth));
            FillWithPathGradient(Graphics, Path.get(), FShadowColor);
            R = TGPRectF{R.X + O, R.Y + O, R.Width - 2 * O, R.Height - 2 * O};
            break;
        }
        case TShadowType::stRightBottom: {
            TPathPtr Path(RoundedPath(R));
            FillWithPathGradient(Graphics, Path.get(), FShadowColor);
            R.Width -= O;
            R.Height -= O;
            break;
        }
    }
}

void TGDIPFill::DrawBody(TGPGraphics* Graphics, const TGPRectF& R, Byte oc, Byte octo, Byte ocmr, Byte ocmrto) {
    const TColor ColorTo = FColorTo == clNone ? FColor : FColorTo;
    if (FGradientType == gtHatch || FGradientType == gtTexture || FColorMirror == clNone) {
        if (FGradientType != gtRadial)
            DrawGradientBackGround(Graphics, R, false, oc, octo, ocmr, ocmrto);
        else if (FColor != clNone)
            DrawRadialGradient(Graphics, R, FColor, FRoundingType, FRounding, true, octo, oc, ColorTo);
        return;
    }
    // Each part is one pixel taller than half, so the two overlap in the middle.
    const double t = R.Height / 2.0;
    const TGPRectF Upper{R.X, R.Y, R.Width, REAL(R.Height - t + 1)};
    const TGPRectF Lower{R.X, REAL(R.Y + t - 1), R.Width, REAL(R.Height - t + 1)};
    if (FGradientType != gtRadial)
        DrawGradientBackGround(Graphics, Upper, false, oc, octo, ocmr, ocmrto);
    else if (FColor != clNone)
        DrawRadialGradient(Graphics, Upper, FColor, rtTop, FRounding, true, octo, oc, ColorTo);
    if (FGradientMirrorType != gtRadial)
        DrawGradientBackGround(Graphics, Lower, true, oc, octo, ocmr, ocmrto);
    else
        DrawRadialGradient(Graphics, Lower, FColorMirror, rtBottom, FRounding, false, ocmrto, ocmr,
                           FColorMirrorTo == clNone ? FColorMirror : FColorMirrorTo);
}

// A fill with a mirror part rounds the upper part at the top and the lower part at the bottom.
TFillRoundingType TGDIPFill::PartRoundingType(bool Mirror) const {
    if (FColorMirror == clNone) return FRoundingType;
    switch (FRoundingType) {
        case rtTop: return Mirror ? rtNone : rtTop;
        case rtBottom: return Mirror ? rtBottom : rtNone;
        case rtBoth: return Mirror ? rtBottom : rtTop;
        default: return FRoundingType;
    }
}

void TGDIPFill::DrawGradientBackGround(TGPGraphics* Graphics, const TGPRectF& R, bool Mirror, Byte oc, Byte octo,
                                       Byte ocmr, Byte ocmrto) {
    TFillGradientParams P;
    P.Graphics = Graphics;
    P.R = R;
    P.Color = Mirror ? FColorMirror : FColor;
    P.ColorTo = Mirror ? FColorMirrorTo : FColorTo;
    P.Opacity = Mirror ? ocmr : oc;
    P.OpacityTo = Mirror ? ocmrto : octo;
    P.GradientType = P.Color == clNone ? gtNone : P.ColorTo == clNone ? gtSolid : Mirror ? FGradientMirrorType : FGradientType;
    P.HatchStyle_ = Mirror ? FHatchStyleMirror : FHatchStyle;
    P.Angle = FAngle;
    P.BorderColor = clNone;
    P.BorderWidth = 0;
    P.TopLine = Mirror;
    P.Picture = FBackGroundPicturePosition == TFillPicturePosition::ppTiled ? FBackGroundPicture.get() : nullptr;
    if (FRounding == 0) {
        FillGradient(P);
        return;
    }
    TPathPtr Path(CreateRoundRectPath(R, FRounding, PartRoundingType(Mirror)));
    P.Path = Path.get();
    P.UsePath = true;
    TSmoothingScope Smoothing(Graphics, SmoothingModeAntiAlias);
    FillGradient(P);
}

void TGDIPFill::DrawGlow(TGPGraphics* Graphics, const TGPRectF& R) {
    if (FGlow == TGlowMode::gmNone) return;
    TClipScope Clip(Graphics);
    Clip.Limit(R);
    const TGPRectF G{R.X + 1, R.Y + 1, R.Width - 2, R.Height - 2};
    if (FGlow == TGlowMode::gmGradient || FGlow == TGlowMode::gmRadialGradient) DrawGradientGlow(Graphics, G);
    if (FGlow == TGlowMode::gmRadial || FGlow == TGlowMode::gmRadialGradient) DrawRadialGlow(Graphics, G);
}

void TGDIPFill::DrawGradientGlow(TGPGraphics* Graphics, const TGPRectF& G) {
    const TColor C = FGlowGradientColor;
    {
        TPathPtr Outline(RoundedPath(G));
        TGPPen Pen(MakeARGBFromColor(200, C), 1);
        Graphics->DrawPath(&Pen, Outline.get());
    }
    const REAL GR = G.X + G.Width, GB = G.Y + G.Height;
    // A band along one edge, with the corner triangles beside it, fading away from the edge.
    auto Band = [&](const TGPRectF& T, ARGB Top, ARGB Bottom, REAL EdgeY, REAL InnerY) {
        TGPLinearGradientBrush Brush(TGPRectF{T.X - 1, T.Y - 1, T.Width + 2, T.Height + 2}, Top, Bottom,
                                     LinearGradientMode::LinearGradientModeVertical);
        const TGPPointF Left[] = {{G.X, EdgeY}, {G.X + 5, EdgeY}, {G.X + 5, InnerY}};
        const TGPPointF Right[] = {{GR, EdgeY}, {GR - 5, EdgeY}, {GR - 5, InnerY}};
        Graphics->FillPolygon(&Brush, Left, 3);
        Graphics->FillPolygon(&Brush, Right, 3);
        Graphics->FillRectangle(&Brush, T);
    };
    Band(TGPRectF{G.X + 5, G.Y, G.Width - 10, 4}, MakeARGBFromColor(175, C), MakeARGBFromColor(0, C), G.Y, G.Y + 4);
    Band(TGPRectF{G.X + 5, GB - 7, G.Width - 10, 7}, MakeARGBFromColor(0, C), MakeARGBFromColor(220, C), GB, GB - 7);
}

void TGDIPFill::DrawRadialGlow(TGPGraphics* Graphics, const TGPRectF& G) {
    const TGPRectF E{G.X + 10, G.Y - G.Height / 2, G.Width - 20, 3 * G.Height};
    TGPGraphicsPath Ellipse;
    Ellipse.AddEllipse(E);
    TGPPathGradientBrush Brush(&Ellipse);
    Brush.SetCenterPoint(TGPPointF{E.X + E.Width / 2, E.Y + E.Height / 2});  // on G's bottom edge
    Brush.SetCenterColor(MakeARGBFromColor(150, FGlowRadialColor));
    ARGB Surround = MakeARGBFromColor(0, FColor);
    INT Count = 1;
    Brush.SetSurroundColors(&Surround, Count);
    Graphics->FillPath(&Brush, &Ellipse);
}

void TGDIPFill::DrawFocusOutline(TGPGraphics* Graphics, Byte oc) {
    TPathPtr Path(CreateRoundRectPath(FFocusRect, FRounding - FBorderWidth, FRoundingType));
    TGPPen Pen(MakeARGBFromColor(oc, FFocusColor), 1);
    Pen.SetDashStyle(DashStyle::DashStyleDot);
    TSmoothingScope Smoothing(Graphics, SmoothingModeDefault);
    Graphics->DrawPath(&Pen, Path.get());
}

// Inside the fill (clipped to its outline, before the border) or outside it (unclipped, last).
void TGDIPFill::DrawBackGroundPicture(TGPGraphics* Graphics, const TGPRectF& R) {
    if (FBackGroundPicture->Empty() || FGradientType != gtTexture) return;
    FBackGroundPicture->GetImageSizes();
    const bool Moves = FBackGroundPicturePosition != TFillPicturePosition::ppCustom;
    const TPicturePlace P = PlaceOf(R, Moves ? FBackGroundPictureLeft : 0, Moves ? FBackGroundPictureTop : 0);
    std::optional<TClipScope> Clip;
    TPathPtr Outline;
    if (FBackGroundPictureMode == TFillPictureMode::pmInsideFill) {
        Outline.reset(RoundedPath(R));
        Clip.emplace(Graphics);
        Clip->Limit(Outline.get());
    }
    DrawFillPicture(Graphics, FBackGroundPictureAspectRatio, FBackGroundPictureAspectMode, FBackGroundPictureTop,
                    FBackGroundPictureLeft, P, FBackGroundPicture->Height(), FBackGroundPicture->Width(),
                    FBackGroundPicturePosition, FBackGroundPicture.get());
}

void TGDIPFill::DrawForegroundPicture(TGPGraphics* Graphics, const TGPRectF& R) {
    FPicture->GetImageSizes();
    const bool Custom = FPictureSize == TFillPictureSize::psCustom;
    const bool Moves = FPicturePosition != TFillPicturePosition::ppCustom;
    const TPicturePlace P = PlaceOf(R, Moves ? FPictureLeft : 0, Moves ? FPictureTop : 0);
    DrawFillPicture(Graphics, FPictureAspectRatio, FPictureAspectMode, FPictureTop, FPictureLeft, P,
                    Custom ? FPictureHeight : FPicture->Height(), Custom ? FPictureWidth : FPicture->Width(),
                    FPicturePosition, FPicture.get());
}
