#include "graphics/GDIPButton.h"

#include <cmath>
#include <numbers>

#include "graphics/GDIPFillPrivate.h"
#include "platform/rtl/SysUtils.h"

TGDIPButton::TGDIPButton() : FFont(new TFont) {
    FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
}

TGDIPButton::~TGDIPButton() = default;

template <>
const std::vector<String>& EnumIdents<TGDIPButtonLayout>() {
    static const std::vector<String> Idents{"blPictureLeft", "blPictureRight", "blPictureBottom", "blPictureTop",
                                            "blNone"};
    return Idents;
}

// No stored defaults: every property is written, the font while IsFontStored says so.
const TPropTable* TGDIPButton::PublishedProperties() const {
    using C = TGDIPButton;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("GlowPercentage", &C::GlowPercentage, &C::SetGlowPercentage),
         EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment),
         EnumerationProp("PictureAlignment", &C::PictureAlignment, &C::SetPictureAlignment),
         BooleanProp("PictureStretch", &C::PictureStretch, &C::SetPictureStretch),
         EnumerationProp("PictureStretchMode", &C::PictureStretchMode, &C::SetPictureStretchMode),
         StoredWhen(ObjectProp("Font", &C::Font), &C::IsFontStored),
         EnumerationProp("Layout", &C::Layout, &C::SetLayout), IntegerProp("Spacing", &C::Spacing, &C::SetSpacing),
         IntegerProp("ShiftDown", &C::ShiftDown, &C::SetShiftDown),
         IntegerProp("FocusColor", &C::FocusColor, &C::SetFocusColor),
         BooleanProp("SimpleLayout", &C::SimpleLayout, &C::SetSimpleLayout),
         BooleanProp("SimpleLayoutBorder", &C::SimpleLayoutBorder, &C::SetSimpleLayoutBorder),
         ComponentProp("ImageList", &C::ImageList, &C::SetImageList),
         ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex),
         StringProp("PictureName", &C::PictureName, &C::SetPictureName),
         StringProp("DisabledPictureName", &C::DisabledPictureName, &C::SetDisabledPictureName),
         IntegerProp("DisabledImageIndex", &C::DisabledImageIndex, &C::SetDisabledImageIndex),
         IntegerProp("Rounding", &C::Rounding, &C::SetRounding),
         BooleanProp("WordWrapping", &C::WordWrapping, &C::SetWordWrapping)});
    return &Table;
}

void TGDIPButton::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGDIPButton*>(Source);
    if (!S) return;
    FPictureStretch = S->FPictureStretch;
    ++FUpdateCount;  // the font's change is told once, below
    FFont->Assign(S->FFont.get());
    --FUpdateCount;
    FLayout = S->FLayout;
    FSpacing = S->FSpacing;
    FShiftDown = S->FShiftDown;
    FAlignment = S->FAlignment;
    FPictureAlignment = S->FPictureAlignment;
    FFocusColor = S->FFocusColor;
    FSimpleLayout = S->FSimpleLayout;
    FSimpleLayoutBorder = S->FSimpleLayoutBorder;
    FPictureStretchMode = S->FPictureStretchMode;
    FGlowPercentage = S->FGlowPercentage;
    FWordWrapping = S->FWordWrapping;
    Changed();
}

void TGDIPButton::Changed() {
    if (OnChange && FUpdateCount == 0) OnChange(this);
}

void TGDIPButton::FontChanged(TObject*) {
    Changed();
    if (OnFontChange) OnFontChange(this);
}

void TGDIPButton::SetFont(TFont* Value) {
    if (Value != FFont.get()) FFont->Assign(Value);  // tells FontChanged
}

bool TGDIPButton::IsFontStored() {
    bool Stored = true;
    if (OnIsFontStored) OnIsFontStored(this, Stored);
    return Stored;
}

void TGDIPButton::DoNotification(TComponent* AOwner, TComponent* AComponent, TOperation AOperation) {
    if (!AOwner || AOwner->ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (AOperation != TOperation::opRemove) return;
    if (AComponent == FPictureContainer) FPictureContainer = nullptr;
    if (AComponent == FImageList) FImageList = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Painting

namespace {

using enum TGDIPButtonLayout;
using TPathPtr = std::unique_ptr<TGPGraphicsPath>;

TGPRectF RectF(Integer Left, Integer Top, Integer Right, Integer Bottom) {
    return TGPRectF{REAL(Left), REAL(Top), REAL(Right - Left), REAL(Bottom - Top)};
}

// The shallow arc under a chord of the rectangle's width, from (Left, Bottom - u) down to
// (Left + d / 2, Bottom) and up to (Right, Bottom - u), or the other way round.
void AddChordArc(TGPGraphicsPath* Path, Integer Left, Integer Right, Integer Bottom, Integer u, bool LeftToRight) {
    const double d = Right - Left;
    const double rho = ((d / 2) * (d / 2) + double(u) * u) / (2.0 * u);
    const REAL g = REAL(Round(rho));
    const double Half = std::atan2(d / 2, rho - u) * 180 / std::numbers::pi;  // half the arc's angle
    const REAL X = REAL(Left + Integer(d) / 2) - g, Y = REAL(Bottom) - 2 * g;
    if (LeftToRight)
        Path->AddArc(X, Y, 2 * g, 2 * g, REAL(90 + Half), REAL(-2 * Half));
    else
        Path->AddArc(X, Y, 2 * g, 2 * g, REAL(90 - Half), REAL(2 * Half));
}

// From the arc under the middle of the face down to the face's bottom, both corners round.
TGPGraphicsPath* CreateLowerGlossPath(Integer Left, Integer Top, Integer Right, Integer Bottom, Integer Radius, Integer u) {
    auto* Path = new TGPGraphicsPath(FillMode::FillModeAlternate);
    if (u == 0) return Path;
    const REAL R = REAL(std::max(Radius, 0)), L = REAL(Left), Rt = REAL(Right), BB = REAL(2 * Bottom - Top);
    AddChordArc(Path, Left, Right, Bottom, u, true);
    Path->AddLine(Rt, REAL(Bottom - u), Rt, BB - R);
    Path->AddArc(Rt - 2 * R, BB - 2 * R, 2 * R, 2 * R, 0, 90);
    Path->AddLine(Rt - R, BB, L + R, BB);
    Path->AddArc(L, BB - 2 * R, 2 * R, 2 * R, 90, 90);
    Path->AddLine(L, BB - R, L, REAL(Bottom - u));
    Path->CloseFigure();
    return Path;
}

// From the face's top, both corners round, down to the arc whose middle reaches Bottom.
TGPGraphicsPath* CreateUpperGlossPath(Integer Left, Integer Top, Integer Right, Integer Bottom, Integer Radius, Integer u) {
    auto* Path = new TGPGraphicsPath(FillMode::FillModeAlternate);
    if (u == 0) return Path;
    const REAL R = REAL(std::max(Radius, 0)), L = REAL(Left), Rt = REAL(Right), T = REAL(Top);
    Path->AddArc(L, T, 2 * R, 2 * R, 180, 90);
    Path->AddLine(L + R, T, Rt - R, T);
    Path->AddArc(Rt - 2 * R, T, 2 * R, 2 * R, 270, 90);
    Path->AddLine(Rt, T + R, Rt, REAL(Bottom - u));
    AddChordArc(Path, Left, Right, Bottom, u, false);
    Path->AddLine(L, REAL(Bottom - u), L, T + R);
    Path->CloseFigure();
    return Path;
}

// The ring between the rounded rectangle and the same inset by w.
TGPGraphicsPath* CreateRingPath(const TRect& R, Integer Radius, TFillRoundingType RoundingType, Integer w) {
    auto* Path = new TGPGraphicsPath(FillMode::FillModeAlternate);
    AddRoundRectFigure(Path, RectF(R.Left, R.Top, R.Right, R.Bottom), Radius, RoundingType);
    AddRoundRectFigure(Path, RectF(R.Left + w, R.Top + w, R.Right - w, R.Bottom - w), Radius, RoundingType);
    return Path;
}

void FillVerticalBlend(TGPGraphics* g, TGPGraphicsPath* Path, const TGPRectF& Span, const ARGB (&Colors)[3],
                       const REAL (&Positions)[3]) {
    TGPLinearGradientBrush Brush(Span, Colors[0], Colors[2], LinearGradientMode::LinearGradientModeVertical);
    Brush.SetGammaCorrection(TRUE);
    Brush.SetInterpolationColors(Colors, Positions, 3);
    g->FillPath(&Brush, Path);
}

// Value times 0.7 in the hue-saturation-value model.
TColor Darkened(TColor Color) {
    const COLORREF C = ColorToRGB(Color);
    double H, S, V, R, G, B;
    RGBtoHSV(GetRValue(C), GetGValue(C), GetBValue(C), H, S, V);
    HSVtoRGB(H, S, V * 0.7, R, G, B);
    return TColor(RGB(Byte(Round(R)), Byte(Round(G)), Byte(Round(B))));
}

// Text height through a framework canvas on the graphics' device context.
Integer CanvasTextHeight(TGPGraphics* g, TFont* Font, const String& Text) {
    const HDC Dc = g->GetHDC();
    Integer Height = 0;
    {
        TCanvas Canvas;
        Canvas.SetHandle(Dc);
        Canvas.SetFont(Font);
        Height = Canvas.TextHeight(Text);
        Canvas.SetHandle(nullptr);
    }
    g->ReleaseHDC(Dc);
    return Height;
}

// With vertical text the layout turns by a quarter.
TGDIPButtonLayout EffectiveLayout(TGDIPButtonLayout Layout, bool VerticalText, bool RightToLeft) {
    if (!VerticalText) return Layout;
    switch (Layout) {
        case blPictureLeft: return RightToLeft ? blPictureBottom : blPictureTop;
        case blPictureRight: return RightToLeft ? blPictureTop : blPictureBottom;
        case blPictureBottom: return blPictureRight;
        case blPictureTop: return blPictureLeft;
        default: return blNone;
    }
}

StringAlignment ToStringAlignment(TAlignment Alignment) {
    switch (Alignment) {
        case TAlignment::taLeftJustify: return StringAlignment::StringAlignmentNear;
        case TAlignment::taRightJustify: return StringAlignment::StringAlignmentFar;
        default: return StringAlignment::StringAlignmentCenter;
    }
}

// One Draw call: its arguments and what the steps compute for the later ones.
struct TButtonPaint {
    TGDIPButton* Look;
    TGPGraphics* g;
    const String& Caption;
    Integer x, y, Width, Height, VS, HS;
    TColor Color, ColorDown, BevelColor, TextColor;
    bool Shadow, Down, Bevel, VerticalText, RightToLeft;
    TFillRoundingType RoundingType;
    Integer TextW, TextH;
    bool WW;
    TextRenderingHint TextRendering;

    TVazGDIPPicture Picture{};
    Integer pw = 0, ph = 0;
    TGDIPButtonLayout L = blNone;
    TColor C = 0;
    TGPRectF T{};
    TGPPointF P{};
    double tw = 0, th = 0;
    std::unique_ptr<TGPFont> Font{};
    std::unique_ptr<TGPStringFormat> Format{};

    void TakePicture(TVazGDIPPicture* APicture, Integer AImageIndex, const String& APictureName);
    void SizePicture();
    void DrawShadow();
    void DrawSimpleFace();
    void DrawGlossyFace();
    void LayOutCaption();
    void DrawPicture();
    void DrawCaption();

    bool HasPicture() const { return !Picture.Empty(); }
    ARGB Shade(Integer Delta) const { return ColorToARGB(ShadeColor(C, Delta)); }
};

void TButtonPaint::TakePicture(TVazGDIPPicture* APicture, Integer AImageIndex, const String& APictureName) {
    Picture.Assign(APicture);
    if (Look->PictureContainer() && !APictureName.empty())
        Picture.Assign(Look->PictureContainer()->FindPicture(APictureName));
    TCustomImageList* Images = Look->ImageList();
    if (!Images || AImageIndex < 0 || AImageIndex >= Images->Count()) return;
    TBitmap Bitmap;
    Images->GetBitmap(AImageIndex, &Bitmap);
    if (Bitmap.Empty()) return;
    Picture.Assign(&Bitmap);
    Picture.SetTransparentColor(0xFFFFFF);
    Picture.SetTransparentMode(TTransparentMode::tmFixed);
    Picture.SetTransparent(true);
}

void TButtonPaint::SizePicture() {
    if (!HasPicture()) return;
    Picture.GetImageSizes();
    pw = Picture.Width();
    ph = Picture.Height();
    if (!Look->PictureStretch()) return;
    const TGDIPButtonLayout Layout = Look->Layout();
    const Integer A = !Caption.empty() || Layout == blPictureBottom || Layout == blPictureTop
                          ? Height - CanvasTextHeight(g, Look->Font(), Caption)
                          : Height - 7;
    double fw = 0, fh = 0;
    FitPictureSize(pw, ph, A, A, Look->PictureStretchMode(), fw, fh);
    pw = Integer(Round(fw));
    ph = Integer(Round(fh));
}

void TButtonPaint::DrawShadow() {
    TPathPtr Path(CreateRoundRectPath(TGPRectF{REAL(x + HS + 2), REAL(y + VS + 2), REAL(Width - 2 * HS - 4),
                                               REAL(Height - 2 * VS - 2)},
                                      Look->Rounding(), RoundingType));
    FillWithPathGradient(g, Path.get(), 0);
    Height -= 4;
    Width -= 6;
}

void TButtonPaint::DrawSimpleFace() {
    TPathPtr Path(CreateRoundRectPath(
        TGPRectF{REAL(x + HS), REAL(y + VS), REAL(Width - 2 * HS - 1), REAL(Height - 2 * VS - 1)}, Look->Rounding(),
        RoundingType));
    TGPSolidBrush Brush(ColorToARGB(C));
    g->FillPath(&Brush, Path.get());
    TGPPen Pen(MakeARGBFromColor(255, Look->SimpleLayoutBorder() ? BevelColor : C), 1);
    g->DrawPath(&Pen, Path.get());
}

void TButtonPaint::DrawGlossyFace() {
    const Integer u = Height / 6, M = Height / 2, GP = Look->GlowPercentage(), Rounding = Look->Rounding();
    const Integer Left = x + HS, Right = x + Width - HS - 1;
    {
        TGPSolidBrush Band(Shade(-40));
        g->FillRectangle(&Band, TGPRectF{REAL(Left), REAL(y + M - u), REAL(Width - 2 * HS - 1), REAL(2 * u)});
    }
    {
        TPathPtr Lower(CreateLowerGlossPath(Left, y + VS, Right, y + M, Rounding, u));
        FillVerticalBlend(g, Lower.get(),
                          TGPRectF{REAL(Left - 1), REAL(y + M - u - 1), REAL(Width - 2 * HS + 1), REAL(M + u + 2)},
                          {Shade(GP * -40 / 100), Shade(GP * 100 / 100), Shade(GP * 220 / 100)}, {0.0f, 0.9f, 1.0f});
    }
    {
        TPathPtr Upper(CreateUpperGlossPath(Left, y + VS, Right, y + M + 1, Rounding, u));
        FillVerticalBlend(g, Upper.get(),
                          TGPRectF{REAL(Left - 1), REAL(y + VS - 1), REAL(Width - 2 * HS + 1), REAL(M + 3)},
                          {Shade(GP * 220 / 100), Shade(GP * 100 / 100), ColorToARGB(C)}, {0.0f, 0.2f, 1.0f});
    }
    if (!Bevel) return;
    TPathPtr Ring(CreateRingPath(Rect(Left, y + VS + 1, Right, y + Height - VS - 1), Rounding - 1, RoundingType, 2));
    TGPSolidBrush Brush(MakeARGBFromColor(160, BevelColor));
    g->FillPath(&Brush, Ring.get());
}

// Across, positions count from the button's own left, so a button paints alike wherever it stands.
void TButtonPaint::LayOutCaption() {
    const Integer s = Down ? Look->ShiftDown() : 0, Spacing = Look->Spacing();
    T = TGPRectF{REAL(x + HS + s), REAL(y + VS + s), REAL(Width - 2 * HS - 4), REAL(Height - 2 * VS)};
    if (HasPicture()) {
        T.X += 2;
        if (L == blPictureLeft || L == blPictureRight) T.Width -= REAL(pw + Spacing);
        if (L == blPictureBottom || L == blPictureTop) T.Height -= REAL(ph + Spacing);
        if (Spacing % 2 != 0) T.Width -= 1;
    }
    if (VerticalText) {
        tw = TextW, th = TextH;
    } else {
        Font.reset(g->MakeFont(Look->Font()));
        Format.reset(new TGPStringFormat(Look->WordWrapping() ? 0 : StringFormatFlagsNoWrap));
        Format->SetAlignment(ToStringAlignment(Look->Alignment()));
        Format->SetLineAlignment(ToStringAlignment(Look->Alignment()));
        g->SetTextRenderingHint(TextRendering);
        TGPRectF Size{};
        g->MeasureString(Caption, INT(Caption.size()), Font.get(), T, Format.get(), Size);
        tw = Size.Width, th = Size.Height;
    }
    P = TGPPointF{REAL(x + s), REAL(y + s + (Height - th) / 2)};
    const TGPPointF Centred{REAL(T.X + (T.Width - tw) / 2), REAL(T.Y + (T.Height - th) / 2)};
    if (HasPicture()) {
        switch (L) {
            case blPictureLeft:
                P = Centred;
                P.X = std::max(P.X, REAL(x + Spacing)) + REAL(pw + Spacing);
                break;
            case blPictureRight:
                P = Centred;
                if (P.X < x + Spacing) {
                    P.X = REAL(x + Spacing);
                    tw = Width - pw - 2 * Spacing;
                    T.Width = REAL(tw);
                }
                break;
            case blPictureBottom: P = Centred; break;
            case blPictureTop: P = Centred, P.Y += REAL(ph + Spacing); break;
            case blNone: break;
        }
    }
    if (VerticalText) return;
    T = TGPRectF{REAL(x + HS + 4), P.Y, REAL(Width - 2 * HS - 8), REAL(th)};
    if (HasPicture() && L == blPictureLeft) T = TGPRectF{P.X, P.Y, REAL(Width - HS - 8 - (P.X - x)), REAL(th)};
    if (HasPicture() && L == blPictureRight)
        T = TGPRectF{REAL(x + HS + 4), P.Y, REAL(Width - pw - Spacing - 8 - (P.X - x) - HS), REAL(th)};
}

void TButtonPaint::DrawPicture() {
    const Integer Spacing = Look->Spacing(), Shift = Down ? Look->ShiftDown() : 0;
    const TAlignment Align = Look->PictureAlignment();
    const Integer Across = Align == TAlignment::taLeftJustify    ? HS + 4
                           : Align == TAlignment::taRightJustify ? Width - HS - pw - 4
                                                                 : (Width - pw) / 2;
    Integer Left = x + Across + Shift, Top = y + (Height - ph) / 2 + Shift;
    if (!Caption.empty()) {
        switch (L) {
            case blPictureLeft:
                if (Align == TAlignment::taRightJustify) Left = Integer(Round(P.X - pw - Spacing));
                if (Align == TAlignment::taCenter) Left = Integer(Round(P.X - (P.X + pw - x) / 2.0));
                break;
            case blPictureRight:
                if (Align == TAlignment::taLeftJustify) Left = Integer(Round(P.X + tw + Spacing));
                if (Align == TAlignment::taCenter) Left = Integer(Round((x + Width - (P.X + tw) - pw) / 2 + P.X + tw));
                break;
            case blPictureBottom: Top = Integer(Round(P.Y + th + Spacing)); break;
            case blPictureTop: Top = Integer(Round(P.Y - ph - Spacing)); break;
            case blNone: break;
        }
    }
    Picture.GDIPDraw(g, Bounds(Left, Top, pw, ph));
    // The caption's rectangle ends where the picture begins, or begins where it ends.
    if (Look->Layout() == blPictureLeft)
        T = TGPRectF{REAL(Left + pw + Spacing), T.Y, REAL(x + Width - 2 * HS - pw - Left - Spacing - 8), T.Height};
    if (Look->Layout() == blPictureRight)
        T = TGPRectF{REAL(x + 2 * HS + 8), T.Y, REAL(Left - Spacing - 2 * HS - x - 8), T.Height};
}

void TButtonPaint::DrawCaption() {
    g->SetTextRenderingHint(TextRendering);
    Format->SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
    TGPSolidBrush Brush(ColorToARGB(TextColor));
    const TGPRectF Box = WW ? TGPRectF{T.X - 2, T.Y, T.Width + 4, T.Height} : TGPRectF{T.X, T.Y, REAL(tw), REAL(th)};
    g->DrawString(Caption, INT(Caption.size()), Font.get(), Box, Format.get(), &Brush);
}

}  // namespace

void TGDIPButton::Draw(TGPGraphics* g, const String& Caption, Integer x, Integer y, Integer Width, Integer Height,
                       Integer VerticalSpacing, Integer HorizontalSpacing, TColor Color, TColor ColorDown,
                       TColor BevelColor, TColor TextColor, bool Shadow, bool Down, bool Bevel, bool VerticalText,
                       bool RightToLeft, TFillRoundingType RoundingType, TVazGDIPPicture* APicture, Integer TextW,
                       Integer TextH, bool WW, Integer AImageIndex, const String& APictureName,
                       TextRenderingHint ATextRendering) {
    TButtonPaint B{this, g, Caption, x, y, Width, Height, VerticalSpacing, HorizontalSpacing, Color, ColorDown,
                   BevelColor, TextColor, Shadow, Down, Bevel, VerticalText, RightToLeft, RoundingType, TextW, TextH,
                   WW, ATextRendering};
    B.TakePicture(APicture, AImageIndex, APictureName);
    B.SizePicture();
    B.L = EffectiveLayout(FLayout, VerticalText, RightToLeft);
    B.C = !Down ? Color : ColorDown != clNone ? ColorDown : Darkened(Color);
    if (Shadow) B.DrawShadow();
    if (FSimpleLayout)
        B.DrawSimpleFace();
    else
        B.DrawGlossyFace();
    if (!Caption.empty()) B.LayOutCaption();
    if (B.HasPicture()) B.DrawPicture();
    if (!Caption.empty() && !VerticalText) B.DrawCaption();
}
