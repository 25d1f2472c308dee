// The quick access toolbar's customize and overflow buttons.
#include "ribbon/VazVistaButton.h"

#include "graphics/VazGDIP.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

TDoubleArrowGeometry DoubleArrowGeometry(const TRect& R, Integer PixelsPerInch) {
    const Integer E = Integer(Round(3.0 * PixelsPerInch / 96));
    const Integer FX = Integer(Round((R.Right - R.Left - 2 * E - 1) / 2.0 + E));
    const Integer FY = Integer(Round((R.Bottom - R.Top - 2 * E + 1) / 2.0 + (2 * E - 1) / 2.0));
    return {E, FX, FY};
}

TVazVistaButton::TVazVistaButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FAppearance(std::make_unique<TGlowButtonAppearance>()) {
    SetUpArrowButton(this, FAppearance.get());
}

TVazVistaButton::~TVazVistaButton() { FAppearance->OnChange = nullptr; }

void TVazVistaButton::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) Message.Result = 1;
    TGraphicControl::Dispatch(Message);
}

void TVazVistaButton::SetScrollArrow(TScrollArrow Value) {
    FScrollArrow = Value;
    Invalidate();
}

void TVazVistaButton::SetArrowStyle(TArrowStyle Value) {
    if (Value == FArrowStyle) return;
    FArrowStyle = Value;
    Invalidate();
}

void TVazVistaButton::SetDown(bool Value) {
    if (Value == FDown) return;
    FDown = Value;
    Invalidate();
}

bool TVazVistaButton::IsOnGlass() const {
    if (auto* Bar = dynamic_cast<TVazCustomQuickAccessToolBar*>(Parent())) return Bar->FIsAeroVista;
    return GetGlassFlag() && GetScenicRibbonFlag();
}

void TVazVistaButton::MouseEnter() {
    if (Designing() || FMouseEnter) return;
    FMouseEnter = true;
    if (Enabled() && !FDown) Invalidate();
    if (FOnMouseEnter) FOnMouseEnter(this);
}

void TVazVistaButton::MouseLeave() {
    if (Designing() || !FMouseEnter) return;
    FMouseEnter = false;
    if (Enabled() && !FDown) Invalidate();
    if (FOnMouseLeave) FOnMouseLeave(this);
    if (auto* Bar = dynamic_cast<TVazCustomQuickAccessToolBar*>(Parent()); Bar && Bar->FIsAeroVista) Bar->InvalidateRefButton();
}

void TVazVistaButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == TMouseButton::mbLeft && Enabled() && !Designing()) {
        FMouseDown = true;
        Invalidate();
    }
    // The inherited handling raises OnMouseDown, which opens the overflow window of the scroll button.
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

// The release of any button over it clicks it.
void TVazVistaButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (Designing()) return;
    Invalidate();
    FMouseDown = false;
    if (Enabled()) Click();
}

void TVazVistaButton::Paint() {
    const TGlowButtonAppearance* A = FAppearance.get();
    const bool Pressed = FMouseDown || FDown;
    const bool Normal = Enabled() && !Pressed && !FMouseEnter;
    TVistaButtonFace F = VistaButtonFace(A, Enabled(), Pressed, FMouseEnter);
    if (FButtonPosition != TButtonPosition::bpStandalone && FMouseDown) F.Border = A->BorderColor();
    const TRect R = ClientRect();
    if (!Normal)
        DrawVistaButton(Canvas(), R, F.Color, F.ColorTo, F.Mirror, F.MirrorTo, F.Border, F.Gradient, F.GradientMirror,
                        FTransparent && !FMouseEnter && !Pressed, FMouseEnter, FButtonPosition, true, true);

    TCanvas* C = Canvas();
    C->Pen()->SetColor(BlendColors(clBlack, F.Border, 50));
    const Integer CX = Width() / 2, CY = Height() / 2;
    auto Line = [C](Integer X, Integer Y1, Integer Y2) {
        C->MoveTo(X, Y1);
        C->LineTo(X, Y2);
    };
    switch (FScrollArrow) {
        case TScrollArrow::saLeft:
            C->SetPixels(CX - 1, CY, C->Pen()->Color());
            Line(CX, CY - 1, CY + 2);
            Line(CX + 1, CY - 2, CY + 3);
            break;
        case TScrollArrow::saRight:
            if (FArrowStyle == TArrowStyle::asSingle) {
                Line(CX - 1, CY - 2, CY + 3);
                Line(CX, CY - 1, CY + 2);
                C->SetPixels(CX + 1, CY, C->Pen()->Color());
            } else if (FArrowStyle == TArrowStyle::asDouble) {
                DrawDoubleArrow({R.Left + 1, R.Top + 6, R.Right, R.Bottom});
            }
            break;
        case TScrollArrow::saBottom:
            DrawCustomizeGlyph({R.Left + 1, R.Top, R.Right, R.Bottom - 4});
            break;
        default:
            break;
    }
}

void TVazVistaButton::DrawDoubleArrow(const TRect& R) {
    const auto [E, FX, FY] = DoubleArrowGeometry(R, ToolBarFormPPI);
    TCanvas* C = Canvas();
    if (IsOnGlass()) {
        TGPGraphics G(C->Handle());
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPSolidBrush Brush(MakeARGBFromColor(255, clBlack));
        for (const Integer Base : {FX - E, FX + 1}) {
            const TGPPointF P[3] = {{REAL(Base), REAL(FY - E)}, {REAL(Base), REAL(FY + E)}, {REAL(Base + E), REAL(FY)}};
            G.FillPolygon(&Brush, P, 3);
        }
        return;
    }
    C->Pen()->SetColor(clBlack);
    for (Integer I = 0; I < E; ++I)
        for (const Integer X : {FX - E + 1 + I, FX + 2 + I}) {
            C->MoveTo(X, FY - E + 1 + I);
            C->LineTo(X, FY + E - I);
        }
}

void TVazVistaButton::DrawCustomizeGlyph(const TRect& R) {
    TGPGraphics G(Canvas()->Handle());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    const REAL Rt = REAL(R.Right), B = REAL(R.Bottom);
    TGPPen Dark(MakeARGBFromColor(200, clBlack));
    G.DrawLine(&Dark, Rt - 10, B - 9, Rt - 5, B - 9);
    TGPSolidBrush Black(MakeARGBFromColor(255, clBlack));
    const TGPPointF Triangle[3] = {{Rt - 10, B - 6}, {Rt - 4, B - 6}, {Rt - 7, B - 3}};
    G.FillPolygon(&Black, Triangle, 3);
    TGPPen Light(MakeARGBFromColor(200, clWhite));
    G.DrawLine(&Light, Rt - 10, B - 8, Rt - 5, B - 8);
    G.DrawLine(&Light, Rt - 10, B - 5, Rt - 7, B - 2);
    G.DrawLine(&Light, Rt - 7, B - 2, Rt - 5, B - 5);
}
