// The pager's appearance sets: tab metrics, backgrounds, tab colours, the tab progress bar and the
// reorder indicator.
#include "pages/VazOfficePager.h"

#include "graphics/SteppedGradient.h"
#include "platform/rtl/SysUtils.h"

namespace VazOfficePager {

void TGradientBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGradientBackground*>(Source);
    if (!S) return;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FDirection = S->FDirection;
    FSteps = S->FSteps;
}

void TVistaBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVistaBackground*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignBands(*S);
}

TCustomTabAppearance::TCustomTabAppearance()
    : FBackGround(std::make_unique<TGradientBackground>()), FFont(std::make_unique<TFont>()) {
    FFont->SetName("Tahoma");
    FFont->SetSize(8);
    FBackGround->OnChange = [this](TObject*) { Changed(); };
    FFont->OnChange = [this](TObject*) {
        if (FOnFontChange) FOnFontChange(this);
    };
}

TCustomTabAppearance::~TCustomTabAppearance() = default;

void TCustomTabAppearance::Changed() {
    if (OnChange) OnChange(this);
}

void TCustomTabAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomTabAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FBorderColor = S->FBorderColor, FBorderColorHot = S->FBorderColorHot;
    FBorderColorSelected = S->FBorderColorSelected, FBorderColorSelectedHot = S->FBorderColorSelectedHot;
    FBorderColorDisabled = S->FBorderColorDisabled, FBorderColorDown = S->FBorderColorDown;
    FColor = S->FColor, FColorTo = S->FColorTo;
    FColorSelected = S->FColorSelected, FColorSelectedTo = S->FColorSelectedTo;
    FColorDisabled = S->FColorDisabled, FColorDisabledTo = S->FColorDisabledTo;
    FColorHot = S->FColorHot, FColorHotTo = S->FColorHotTo;
    FColorMirror = S->FColorMirror, FColorMirrorTo = S->FColorMirrorTo;
    FColorMirrorHot = S->FColorMirrorHot, FColorMirrorHotTo = S->FColorMirrorHotTo;
    FColorMirrorSelected = S->FColorMirrorSelected, FColorMirrorSelectedTo = S->FColorMirrorSelectedTo;
    FColorMirrorDisabled = S->FColorMirrorDisabled, FColorMirrorDisabledTo = S->FColorMirrorDisabledTo;
    FGradient = S->FGradient, FGradientMirror = S->FGradientMirror;
    FGradientHot = S->FGradientHot, FGradientMirrorHot = S->FGradientMirrorHot;
    FGradientSelected = S->FGradientSelected, FGradientMirrorSelected = S->FGradientMirrorSelected;
    FGradientDisabled = S->FGradientDisabled, FGradientMirrorDisabled = S->FGradientMirrorDisabled;
    FTextColorSelected = S->FTextColorSelected, FTextColorDisabled = S->FTextColorDisabled;
    FShadowColor = S->FShadowColor, FHighLightColor = S->FHighLightColor, FHighLightColorHot = S->FHighLightColorHot;
    FHighLightColorSelected = S->FHighLightColorSelected, FHighLightColorSelectedHot = S->FHighLightColorSelectedHot;
    FHighLightColorDown = S->FHighLightColorDown;
    FFont->Assign(S->FFont.get());
    SetTextColor(S->FTextColor);
    SetTextColorHot(S->FTextColorHot);
    FBackGround->Assign(S->FBackGround.get());
}

void TCustomTabAppearance::ClearColors() {
    for (TColor* C : {&FBorderColor, &FBorderColorHot, &FColor, &FColorTo, &FColorHot, &FColorHotTo, &FColorSelectedTo,
                      &FBorderColorDisabled, &FBorderColorSelected, &FColorDisabled, &FColorDisabledTo, &FColorSelected,
                      &FColorMirror, &FColorMirrorTo, &FColorMirrorHot, &FColorMirrorHotTo, &FColorMirrorDisabledTo,
                      &FColorMirrorDisabled, &FColorMirrorSelectedTo, &FColorMirrorSelected, &FTextColorDisabled,
                      &FTextColorSelected, &FTextColor, &FTextColorHot, &FBorderColorSelectedHot, &FBorderColorDown,
                      &FShadowColor, &FHighLightColor, &FHighLightColorHot, &FHighLightColorSelected,
                      &FHighLightColorSelectedHot, &FHighLightColorDown})
        *C = clNone;
}

void DrawGradientRect(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& R, Integer Steps) {
    if (Steps == 0) Steps = 1;
    const COLORREF From = ColorToRGB(ColorFrom), To = ColorToRGB(ColorTo);
    const Integer Span = Horizontal ? R.Right - 1 - R.Left : R.Bottom - 1 - R.Top;
    const Double D = Double(Span) / Steps;
    const auto StartOf = [D](Integer N) { return Integer(Round(N * D)); };
    ForEachShownBand(Steps, StartOf, [&](Integer N) {
        TColor Band = 0;
        for (int Shift = 0; Shift <= 16; Shift += 8) {
            const Integer A = (From >> Shift) & 0xFF, B = (To >> Shift) & 0xFF;
            Band |= TColor((A + Round(Double(N) * (B - A) / Steps)) & 0xFF) << Shift;
        }
        Canvas->Pen()->SetColor(Band);
        Canvas->Brush()->SetColor(Band);
        const Integer Start = StartOf(N), Size = Round(D) + 1;
        if (Horizontal) Canvas->Rectangle(R.Left + Start, R.Top, R.Left + Start + Size, R.Bottom);
        else Canvas->Rectangle(R.Left, R.Top + Start, R.Right, R.Top + Start + Size);
    });
}

}  // namespace VazOfficePager

// ---------------------------------------------------------------------------------------------
// Tab metrics and progress

void TPagerTabSettings::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TPagerTabSettings*>(Source);
    if (!S) return TPersistent::Assign(Source);
    SetAlignment(S->Alignment());
    SetButtonBorder(S->FButtonBorder);
    SetLeftMargin(S->FLeftMargin);
    SetRightMargin(S->FRightMargin);
    SetStartMargin(S->FStartMargin);
    SetEndMargin(S->FEndMargin);
    SetHeight(S->FHeight);
    SetSpacing(S->FSpacing);
    SetWidth(S->FWidth);
    SetWordWrap(S->FWordWrap);
    SetImagePosition(S->FImagePosition);
    SetShape(S->FShape);
    SetRounding(S->FRounding);
    SetGlass(S->FGlass);
}

void TPagerTabSettings::SetGlass(bool Value) {
    if (FGlass == Value) return;
    FGlass = Value;
    if (FPager) FPager->UpdateGlassFrame();
    if (OnChange) OnChange(this);
}

Integer TPagerTabSettings::GetScaledHeight() const { return Round(FHeight * std::max(FDPIScale, 1.0f)); }

Integer TPagerTabSettings::GetScaledWidth() const { return Round(FWidth * std::max(FDPIScale, 1.0f)); }

void TTabProgress::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TTabProgress*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FColor = S->FColor, FColorTo = S->FColorTo;
    FCompleteColor = S->FCompleteColor, FCompleteColorTo = S->FCompleteColorTo;
    FMin = S->FMin, FMax = S->FMax, FPosition = S->FPosition, FVisible = S->FVisible;
    if (OnChange) OnChange(this);
}

void DrawTabProgress(TTabProgress* Progress, TGPGraphics* Graphics, TRect R, Integer Position, bool Along) {
    if (!Graphics) return;
    switch (Position) {
        case 0: R.Top += 1, R.Right += 2; break;
        case 1: R.Right += 1; break;
        case 2: R.Bottom -= 1; break;
        default: R.Right += 2; break;
    }
    const bool Vertical = Position >= 2 && Along;
    const bool Swap = Vertical && Position == 3;
    const LinearGradientMode Mode = Vertical ? LinearGradientMode::LinearGradientModeHorizontal
                                             : LinearGradientMode::LinearGradientModeVertical;
    const Integer Length = Vertical ? R.Bottom - R.Top : R.Right - R.Left;
    const Integer Filled = Progress->Max() < 1 ? 0 : Round(Double(Progress->Position()) / Progress->Max() * Length);

    const auto Fill = [&](const TRect& Part, TColor From, TColor To) {
        const TGPRectF F = MakeGPRectF(REAL(Part.Left), REAL(Part.Top), REAL(Part.Width()), REAL(Part.Height()));
        if (To == clNone) {
            TGPSolidBrush Brush(ColorToARGB(From));
            Graphics->FillRectangle(&Brush, F);
            return;
        }
        if (Swap) std::swap(From, To);
        TGPLinearGradientBrush Brush(F, ColorToARGB(From), ColorToARGB(To), Mode);
        Graphics->FillRectangle(&Brush, F);
    };
    Fill(R, Progress->Color(), Progress->ColorTo());
    if (Filled <= 0) return;
    TRect Done = R;
    if (!Vertical) Done.Right = R.Left + Filled;
    else if (Position == 2) Done.Top = R.Bottom - Filled;
    else Done.Bottom = R.Top + Filled;
    Fill(Done, Progress->CompleteColor(), Progress->CompleteColorTo());
}

// ---------------------------------------------------------------------------------------------
// The reorder indicator

TArrowWindow::TArrowWindow(TComponent* AOwner, TArrowDirection Direction) : TPanel(AOwner), Dir(Direction) {
    SetColor(clBlue);
    if (auto* Parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(Parent);
    SetVisible(false);
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleItem::csOpaque});
    SetBounds(Left(), Top(), 9, 9);
}

std::vector<TPoint> TArrowWindow::Outline(TArrowDirection Direction) {
    switch (Direction) {
        case TArrowDirection::arrUp: return {{5, 0}, {10, 5}, {7, 5}, {7, 9}, {3, 9}, {3, 5}, {0, 5}};
        case TArrowDirection::arrDown: return {{3, 0}, {7, 0}, {7, 4}, {9, 4}, {5, 8}, {1, 4}, {3, 4}};
        case TArrowDirection::arrLeft: return {{0, 3}, {0, 7}, {4, 7}, {4, 10}, {8, 5}, {4, 0}, {4, 3}};
        default: return {{0, 5}, {4, 10}, {4, 7}, {8, 7}, {8, 3}, {4, 3}, {4, 0}};
    }
}

void TArrowWindow::CreateParams(TCreateParams& Params) {
    TPanel::CreateParams(Params);
    Params.Style = WS_POPUP;
    Params.WndParent = nullptr;
}

void TArrowWindow::CreateWnd() {
    TPanel::CreateWnd();
    std::vector<POINT> Points;
    for (const TPoint& P : Outline(Dir)) Points.push_back(P);
    SetWindowRgn(Handle(), CreatePolygonRgn(Points.data(), Integer(Points.size()), WINDING), TRUE);
}

void TArrowWindow::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->Pen()->SetColor(Color());
    const TRect R = ClientRect();
    Canvas()->Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}
