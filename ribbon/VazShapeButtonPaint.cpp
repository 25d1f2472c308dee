// How the application button paints itself: the parent's background, the shape per look, the
// menu glyph with its cached bitmaps, the picture and the caption.
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazShapeButton.h"
#include "toolbarlook/VazToolBarDraw.h"

namespace {

ARGB Alpha(Byte A, TColor C) {
    const TColor R = ColorToRGB(C);
    return MakeARGB(A, GetRValue(R), GetGValue(R), GetBValue(R));
}

TGPRectF RectF(const TRect& R) { return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height())); }

void FillGradient(TGPGraphics& G, const TGPRectF& R, ARGB From, ARGB To) {
    TGPLinearGradientBrush Brush(MakeGPRectF(R.X - 1, R.Y - 1, R.Width + 2, R.Height + 2), From, To,
                                 LinearGradientMode::LinearGradientModeVertical);
    G.FillRectangle(&Brush, R);
}

// A rectangle path with the corners of Rounded (top-left, top-right) cut by radius 3.
void RoundedTopPath(TGPGraphicsPath& Path, REAL X, REAL Y, REAL W, REAL H, bool TopLeft, bool TopRight) {
    constexpr REAL D = 6;
    if (TopLeft) Path.AddArc(X, Y, D, D, 180, 90);
    else Path.AddLine(X, Y, X, Y);
    if (TopRight) Path.AddArc(X + W - D, Y, D, D, 270, 90);
    else Path.AddLine(X + W, Y, X + W, Y);
    Path.AddLine(X + W, Y + H, X, Y + H);
    Path.CloseFigure();
}

}  // namespace

TVazShapeButtonAppearance* TVazCustomShapeButton::PaintAppearance() const {
    return FItones && FMetroAppearance && !FUseGlobalColor ? FMetroAppearance.get() : FAppearance.get();
}

// Pressed: held inside, latched down, the menu open or about to open.
bool TVazCustomShapeButton::PressedLook() const {
    return (FMouseDownInControl && FState == TVazButtonState::absDown) || FDown || FMenuBeingShown ||
           (FVazPreviewMenu && FVazPreviewMenu->IsMenuVisible());
}

bool TVazCustomShapeButton::HotLook() { return FMouseInControl || Focused(); }

void TVazCustomShapeButton::Paint() {
    if (!Enabled()) {
        FState = TVazButtonState::absDisabled;
        FDragging = false;
    } else if (FState == TVazButtonState::absDisabled) {
        FState = FDown && FGroupIndex != 0 ? TVazButtonState::absExclusive : TVazButtonState::absUp;
    }
    if (FDown && FStyle == TVazToolButtonStyle::tasCheck) FState = TVazButtonState::absDown;
    if (!FIsAeroVista && Parent()) PaintParentBackground(Canvas()->Handle());
    DrawButton(Canvas());
}

void TVazCustomShapeButton::DrawButton(TCanvas* ACanvas) {
    TVazShapeButtonAppearance* A = PaintAppearance();
    if (!FTransparent) {
        const TColor Fill = PressedLook() ? A->ColorDown() : HotLook() ? A->ColorHot() : A->Color();
        if (Fill != clNone) {
            ACanvas->Brush()->SetColor(Fill);
            ACanvas->FillRect(ClientRect());
        }
    }
    if (FIsAeroVista && !FItones && !(GetScenicRibbonFlag() && GetGlassFlag()) && A->Shape() != TVazButtonShape::bsRectangle)
        DrawGlassBand(ACanvas, FacePicture());
    if (FShowDropPicture) DrawShape(ACanvas, Rect(0, 0, Width() - 1, Height() - 1));
    DrawPictureAndCaption(ACanvas, TPoint{0, 0}, Font()->Color());
    if (FIsAeroVista && FRefGlowButton) {
        FRef = !FRef;
        if (FRef) FRefGlowButton->Invalidate();
    }
}

void TVazCustomShapeButton::DrawImageAndText(TCanvas* ACanvas) {
    DrawPictureAndCaption(ACanvas, TPoint{0, 0}, Font()->Color());
}

void TVazCustomShapeButton::DrawPictureAndCaption(TCanvas* ACanvas, const TPoint& Origin, TColor CaptionColor) {
    TGDIPPicture* Picture = FacePicture();
    TFaceLayout L = LayOutFace(ACanvas, Picture);
    OffsetRect(&L.Picture, Origin.X, Origin.Y);
    OffsetRect(&L.Caption, Origin.X, Origin.Y);
    // Glass keeps the picture's own pixels and alpha; GDI would lose the alpha there.
    if (Picture && FIsAeroVista) DrawPictureGDIP(nullptr, ACanvas, L.Picture.TopLeft(), Picture);
    else if (Picture) ACanvas->StretchDraw(L.Picture, Picture);
    if (!PaintAppearance()->ShowMenuShape() && !Caption().empty()) DrawCaption(ACanvas, L.Caption, L.TopAligned, CaptionColor);
}

TGDIPPicture* TVazCustomShapeButton::FacePicture() {
    TGDIPPicture* Picture = CurrentPicture(PressedLook(), HotLook());
    return !Picture->Empty() && PaintAppearance()->ShowPicture() ? Picture : nullptr;
}

// Pictures follow the control's DPI; glass draws them in their own size, so they are placed by it.
TSize TVazCustomShapeButton::DrawnSize(TGDIPPicture* Picture) {
    const Double S = FIsAeroVista ? 1.0 : Double(CalcControlDPIScale(this));
    return TSize{Integer(Round(Picture->Width() * S)), Integer(Round(Picture->Height() * S))};
}

TVazCustomShapeButton::TFaceLayout TVazCustomShapeButton::LayOutFace(TCanvas* ACanvas, TGDIPPicture* Picture) {
    TFaceLayout L{TRect(), ClientRect(), false};
    TRect& R = L.Caption;
    if (Picture) {
        const TSize Size = DrawnSize(Picture);
        const Integer W = Size.cx, H = Size.cy;
        Integer X = (Width() - W) / 2, Y = (Height() - H) / 2;
        switch (FLayout) {
            case TShapeButtonLayout::plPictureOnTop:
                Y = std::max(2, (Height() - H - CaptionHeight(ACanvas)) / 2);
                R.Top = H + Y - 2;
                L.TopAligned = true;
                break;
            case TShapeButtonLayout::plPictureAtBottom: {
                const Integer T = CaptionHeight(ACanvas);
                const Integer Top = std::max(2, (Height() - H - T) / 2);
                R = Rect(R.Left, Top, R.Right, Top + T - 1);
                Y = Top + T;
                L.TopAligned = true;
                break;
            }
            case TShapeButtonLayout::plPictureLeft:
                X = 3;
                R.Left += W + FTextOffset + 3;
                break;
            case TShapeButtonLayout::plPictureRight:
                X = Width() - W - 3;
                R.Right -= W + FTextOffset + 3;
                break;
            case TShapeButtonLayout::plPictureCenter: break;
        }
        L.Picture = Rect(X, Y, X + W, Y + H);
    }
    if (FTextAlignment == TAlignment::taLeftJustify) R.Left += FTextOffset;
    else R.Right -= FTextOffset;
    return L;
}

// The caption's height as it is drawn, measured in a box of 1000 x 500.
Integer TVazCustomShapeButton::CaptionHeight(TCanvas* ACanvas) {
    TRect Bounds;
    VazPreviewMenu::DrawMenuText(ACanvas, 0, 0, Bounds, FAntiAlias, false, Enabled(), 1.0f, Font(), "", Caption(),
                                 Rect(0, 0, 1000, 500), 0);
    return Bounds.Height();
}

// On glass the part of the button over the caption band (y < 27 in the parent) is glass; below
// it the button's colour, parted from the band by a black line.
void TVazCustomShapeButton::DrawGlassBand(TCanvas* ACanvas, TGDIPPicture* Picture) {
    const Integer Band = std::clamp(27 - Top(), 0, Height());
    if (Band > 0) PrepareGlassArea("", Picture, Rect(0, 0, Width(), Band));
    ACanvas->Brush()->SetColor(Color());
    ACanvas->FillRect(Rect(0, Band, Width(), Height()));
    ACanvas->Pen()->SetColor(clBlack);
    ACanvas->MoveTo(0, 28 - Top());
    ACanvas->LineTo(Width(), 28 - Top());
}

TGDIPPicture* TVazCustomShapeButton::CurrentPicture(bool Pressed, bool Hot) const {
    if (!Enabled() && !FIPictureDisabled->Empty()) return FIPictureDisabled.get();
    if (Pressed && !FIPictureDown->Empty()) return FIPictureDown.get();
    if (Hot && !FIPictureHot->Empty()) return FIPictureHot.get();
    return FIPicture.get();
}

void TVazCustomShapeButton::DrawCaption(TCanvas* ACanvas, const TRect& R, bool TopAligned, TColor Color) {
    TFont F;
    F.Assign(Font());
    F.SetColor(Color);
    const Integer HAlign = FTextAlignment == TAlignment::taRightJustify ? 1 : FTextAlignment == TAlignment::taCenter ? 2 : 0;
    TRect Bounds;
    VazPreviewMenu::DrawMenuText(ACanvas, HAlign, TopAligned ? 0 : 1, Bounds, FAntiAlias, true, Enabled(), 1.0f, &F, "",
                                 Caption(), R, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

// ---------------------------------------------------------------------------------------------
// Shapes

TColor TVazCustomShapeButton::FlatFill(TColor& Glyph) {
    TVazShapeButtonAppearance* A = PaintAppearance();
    Glyph = A->MenuShapeColor();
    if (!Enabled()) Glyph = 0x808080;
    else if (PressedLook()) return Glyph = A->MenuShapeColorDown(), A->ColorDown();
    else if (HotLook()) return Glyph = A->MenuShapeColorHot(), A->ColorHot();
    else if (FOffice2013) return A->Color();
    return clNone;
}

bool TVazCustomShapeButton::ShapeBehindCaption() {
    if (!FShowDropPicture) return false;
    TColor Glyph;
    if (FItones && FMetroAppearance) return FlatFill(Glyph) != clNone;
    return PaintAppearance()->Shape() != TVazButtonShape::bsCustom;
}

void TVazCustomShapeButton::DrawShape(TCanvas* ACanvas, const TRect& R) {
    TVazShapeButtonAppearance* A = PaintAppearance();
    const bool Pressed = PressedLook(), Hot = HotLook();
    if (FItones && FMetroAppearance) {
        TColor Glyph;
        const TColor Fill = FlatFill(Glyph);
        if (Fill != clNone) {
            ACanvas->Brush()->SetColor(Fill);
            ACanvas->FillRect(Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1));
        }
        if (A->ShowMenuShape()) DrawMenuGlyphGDI(ACanvas, R, Glyph);
        return;
    }
    struct {
        TColor Border, Inner, From, To, Mirror, MirrorTo, Glyph;
    } S;
    if (!Enabled())
        S = {A->BorderColorDisabled(), A->InnerBorderColorDisabled(), A->ColorDisabled(), A->ColorDisabledTo(),
             A->ColorDisabledMirror(), A->ColorDisabledMirrorTo(), A->MenuShapeColorDisabled()};
    else if (Pressed)
        S = {A->BorderColorDown(), A->InnerBorderColorDown(), A->ColorDown(), A->ColorDownTo(), A->ColorDownMirror(),
             A->ColorDownMirrorTo(), A->MenuShapeColorDown()};
    else if (Hot)
        S = {A->BorderColorHot(), A->InnerBorderColorHot(), A->ColorHot(), A->ColorHotTo(), A->ColorHotMirror(),
             A->ColorHotMirrorTo(), A->MenuShapeColorHot()};
    else
        S = {A->BorderColor(), A->InnerBorderColor(), A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(),
             A->MenuShapeColor()};
    switch (A->Shape()) {
        case TVazButtonShape::bsRectangle:
            if (GetScenicRibbonFlag() && GetGlassFlag())
                DrawScenicRectangle(ACanvas, R, S.Border, S.Inner, S.From, S.To, Pressed ? 0 : Hot ? 110 : 60);
            else
                DrawClassicRectangle(ACanvas, R, S.Border, S.Inner, S.From, S.To, S.Mirror, S.MirrorTo);
            break;
        case TVazButtonShape::bsOrb: DrawOrb(ACanvas, R, S.Border, S.Inner, S.From, S.To); break;
        case TVazButtonShape::bsCustom: break;
    }
    if (!A->ShowMenuShape()) return;
    if (FMenuShapeInvalid || !FMenuShape) BuildMenuShapes();
    TBitmap* Cached = !Enabled() ? FMenuShapeDisabled.get() : Pressed ? FMenuShapeDown.get() : Hot ? FMenuShapeHot.get()
                                                                                              : FMenuShape.get();
    ACanvas->Draw(R.Left + (R.Width() - 30) / 2, R.Top - 1, Cached);
}

void TVazCustomShapeButton::DrawOrb(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner, TColor From, TColor To) {
    TGPGraphics G(ACanvas->Handle());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPRectF Full = RectF(R);
    TGPSolidBrush Outer(Alpha(80, Border));
    G.FillEllipse(&Outer, Full);
    const TGPRectF E = MakeGPRectF(Full.X + 1, Full.Y + 1, Full.Width - 3, Full.Height - 3);
    {
        TGPLinearGradientBrush Face(MakeGPRectF(E.X - 1, E.Y - 1, E.Width + 2, E.Height + 2), Alpha(220, From),
                                    Alpha(220, To), LinearGradientMode::LinearGradientModeVertical);
        G.FillEllipse(&Face, E);
    }
    const auto Glow = [&G](const TGPRectF& Ellipse, Byte CentreAlpha) {
        TGPGraphicsPath Path;
        Path.AddEllipse(Ellipse);
        TGPPathGradientBrush Brush(&Path);
        Brush.SetCenterColor(MakeARGB(CentreAlpha, 255, 255, 255));
        ARGB Edge = MakeARGB(0, 255, 255, 255);
        INT Count = 1;
        Brush.SetSurroundColors(&Edge, Count);
        G.FillPath(&Brush, &Path);
    };
    Glow(MakeGPRectF(E.X + E.Width / 8, E.Y + E.Height / 3, E.Width - E.Width / 4, E.Height - E.Height / 3), 120);
    Glow(MakeGPRectF(E.X + E.Width / 4, E.Y, E.Width / 2, E.Height / 5), 50);
    {
        const TGPRectF A = MakeGPRectF(E.X + 2, E.Y + 2, E.Width - 4, E.Height - 4);
        TGPGraphicsPath Shine;
        Shine.AddArc(A, 200, 140);
        const TGPPointF Curve[3] = {{A.X + A.Width, A.Y + 4 + A.Height / 3},
                                    {A.X + A.Width / 2, A.Y + 4 + A.Height / 4},
                                    {A.X, A.Y + 4 + A.Height / 3}};
        Shine.AddCurve(Curve, 3);
        Shine.CloseFigure();
        TGPSolidBrush White(MakeARGB(70, 255, 255, 255));
        G.FillPath(&White, &Shine);
    }
    TGPPen Pen(Alpha(100, Inner), 1);
    G.DrawEllipse(&Pen, E);
}

void TVazCustomShapeButton::DrawClassicRectangle(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner,
                                                 TColor From, TColor To, TColor Mirror, TColor MirrorTo) {
    TGPGraphics G(ACanvas->Handle());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    const REAL X = REAL(R.Left), Y = REAL(R.Top), W = REAL(R.Width()), H = REAL(R.Height());
    const REAL IX = X + 1, IY = Y + 1, IW = W - 2, IH = H - 2;
    FillGradient(G, MakeGPRectF(IX - 0.5f, IY, IW + 1, IH / 2), Alpha(255, From), Alpha(255, To));
    FillGradient(G, MakeGPRectF(IX - 0.5f, IY + IH / 2, IW + 1, IH / 2 + 1), Alpha(255, Mirror), Alpha(255, MirrorTo));
    TGPPen Outline(Alpha(255, Border), 1);
    TGPGraphicsPath Path;
    RoundedTopPath(Path, X, Y, W, H, false, true);
    G.DrawPath(&Outline, &Path);
    TGPPen InnerPen(Alpha(255, Inner), 1);
    G.DrawLine(&InnerPen, IX, IY, IX + IW - 3, IY);
    G.DrawArc(&InnerPen, IX + IW - 6, IY, 6, 6, 270, 90);
    for (const auto& [SX, SY] : {std::pair{IX - 0.5f, IY}, std::pair{IX + IW, IY + 3}}) {
        TGPLinearGradientBrush Fade(MakeGPRectF(SX, SY - 1, 1, IH * 2 / 3 + 2), Alpha(255, Inner), MakeARGB(0, 255, 255, 255),
                                    LinearGradientMode::LinearGradientModeVertical);
        G.FillRectangle(&Fade, SX, SY, 1, IH * 2 / 3);
    }
}

void TVazCustomShapeButton::DrawScenicRectangle(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner,
                                                TColor From, TColor To, Byte GlowAlpha) {
    TGPGraphics G(ACanvas->Handle());
    const REAL X = REAL(R.Left), Y = REAL(R.Top), W = REAL(R.Width()), H = REAL(R.Height());
    TGPGraphicsPath Clip;
    RoundedTopPath(Clip, X + 1, Y + 1, W - 2, H - 2, true, true);
    G.SetClip(&Clip);
    TGPSolidBrush Middle(Alpha(255, To));
    G.FillRectangle(&Middle, X + 1, Y + H / 3, W - 2, H / 3);
    FillGradient(G, MakeGPRectF(X + 1, Y + 1, W - 2, REAL(Round(H / 3)) + 1), Alpha(255, From), Alpha(255, To));
    FillGradient(G, MakeGPRectF(X + 1, Y + H - H / 3, W - 2, H / 3), Alpha(255, To), Alpha(255, From));
    G.ResetClip();
    TGPPen InnerPen(Alpha(255, Inner), 1), OuterPen(Alpha(255, Border), 1);
    G.DrawPath(&InnerPen, &Clip);
    TGPGraphicsPath Outline;
    RoundedTopPath(Outline, X, Y, W, H, true, true);
    G.DrawPath(&OuterPen, &Outline);
    TGPGraphicsPath Glow;
    Glow.AddEllipse(X + 4, Y + H / 2, W - 6, H);
    TGPPathGradientBrush Brush(&Glow);
    Brush.SetCenterPoint(TGPPointF{X + (W - 8) / 2, Y + H + 3});
    Brush.SetCenterColor(MakeARGB(GlowAlpha, 255, 255, 255));
    ARGB Edge = Alpha(0, Inner);
    INT Count = 1;
    Brush.SetSurroundColors(&Edge, Count);
    G.FillRectangle(&Brush, X + 4, Y + H / 2, W - 4, H);
}

void TVazCustomShapeButton::DrawMenuGlyphGDI(TCanvas* ACanvas, const TRect& R, TColor C) {
    ACanvas->Pen()->SetColor(C);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    const Integer T = R.Top + (R.Height() - 13) / 2;
    ACanvas->Rectangle(R.Left + 8, T, R.Left + 24, T + 13);
    ACanvas->MoveTo(R.Left + 13, T);
    ACanvas->LineTo(R.Left + 13, T + 13);
    for (Integer K : {3, 5, 7, 9}) {
        ACanvas->MoveTo(R.Left + 16, T + K);
        ACanvas->LineTo(R.Left + 21, T + K);
    }
    const Integer M = R.Top + (R.Height() - 2) / 2;
    ACanvas->MoveTo(R.Left + 33, M);
    ACanvas->LineTo(R.Left + 38, M);
    ACanvas->MoveTo(R.Left + 34, M + 1);
    ACanvas->LineTo(R.Left + 37, M + 1);
    ACanvas->SetPixels(R.Left + 35, M + 2, C);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TVazCustomShapeButton::BuildMenuShapes() {
    FMenuShapeInvalid = false;
    TVazShapeButtonAppearance* A = PaintAppearance();
    const struct {
        std::unique_ptr<TBitmap>& Bitmap;
        TColor Fill, Glyph;
    } States[] = {{FMenuShape, A->Color(), A->MenuShapeColor()},
                  {FMenuShapeDisabled, A->ColorDisabled(), A->MenuShapeColorDisabled()},
                  {FMenuShapeHot, A->ColorHot(), A->MenuShapeColorHot()},
                  {FMenuShapeDown, A->ColorDown(), A->MenuShapeColorDown()}};
    for (const auto& S : States) {
        if (!S.Bitmap) S.Bitmap = std::make_unique<TBitmap>();
        S.Bitmap->SetWidth(30);
        S.Bitmap->SetHeight(std::max(1, Height() - 1));
        S.Bitmap->Canvas()->Brush()->SetColor(S.Fill);
        S.Bitmap->Canvas()->FillRect(Rect(0, 0, 30, S.Bitmap->Height()));
        S.Bitmap->SetTransparent(true);
        VazPreviewMenu::DrawMenuGlyph(S.Bitmap->Canvas(), 1, 1, 30, REAL(Height() - 1), S.Glyph);
    }
}
