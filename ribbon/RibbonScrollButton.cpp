// The scroll arrow of the pager's tab row and of a page's toolbar row.
#include "ribbon/RibbonPager.h"

#include "toolbarlook/VazToolBarDraw.h"

void SetUpArrowButton(TControl* Button, TGlowButtonAppearance* Appearance) {
    Button->SetBounds(0, 0, 23, 22);
    Button->SetControlStyle({TControlStyleItem::csCaptureMouse, TControlStyleItem::csDoubleClicks});
    Button->SetParentFont(true);
    Button->Font()->SetName("Tahoma");
    Button->SetShowHint(false);
    Appearance->OnChange = [Button](TObject*) { Button->Invalidate(); };
}

TVazPageScrollButton::TVazPageScrollButton(TComponent* AOwner)
    : TCustomControl(AOwner), FAppearance(std::make_unique<TGlowButtonAppearance>()) {
    SetUpArrowButton(this, FAppearance.get());
}

TVazPageScrollButton::~TVazPageScrollButton() { FAppearance->OnChange = nullptr; }

void TVazPageScrollButton::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    Invalidate();
}

void TVazPageScrollButton::SetScrollArrow(TScrollArrow Value) {
    FScrollArrow = Value;
    Invalidate();
}

void TVazPageScrollButton::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) Message.Result = 1;
    else TCustomControl::Dispatch(Message);
}

void TVazPageScrollButton::MouseEnter() {
    if (Designing() || FMouseEnter) return;
    FMouseEnter = true;
    if (Enabled()) Invalidate();
    TCustomControl::MouseEnter();
}

void TVazPageScrollButton::MouseLeave() {
    if (Designing() || !FMouseEnter) return;
    FMouseEnter = false;
    if (Enabled()) Invalidate();
    TCustomControl::MouseLeave();
}

void TVazPageScrollButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !Enabled() || Designing()) return;
    if (FRepeatClick) {
        if (!FRepeatTimer) {
            FRepeatTimer = new TTimer(this);
            FRepeatTimer->OnTimer = [this](TObject* Sender) { RepeatTimerExpired(Sender); };
        }
        FRepeatTimer->SetInterval(FInitRepeatPause);
        FRepeatTimer->SetEnabled(true);
    }
    FMouseDown = true;
    Invalidate();
}

void TVazPageScrollButton::RepeatTimerExpired(TObject*) {
    FRepeatTimer->SetInterval(FRepeatPause);
    if (!FMouseDown || GetCapture() != Handle()) return;
    try {
        Click();
    } catch (...) {
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TVazPageScrollButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Designing()) return;
    Invalidate();
    FMouseDown = false;
    if (Enabled()) Click();
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

void TVazPageScrollButton::PaintParentInto(HDC DC, const TRect& Clip) {
    const int Saved = SaveDC(DC);
    IntersectClipRect(DC, Clip.Left, Clip.Top, Clip.Right, Clip.Bottom);
    PaintParentBackground(DC);
    RestoreDC(DC, Saved);
}

void TVazPageScrollButton::Paint() {
    const TRect R = ClientRect();
    HDC DC = Canvas()->Handle();
    if (FTransparent && !FMouseEnter) PaintParentInto(DC, R);
    const TGlowButtonAppearance* A = FAppearance.get();
    TVistaButtonFace C = VistaButtonFace(A, Enabled(), FMouseDown, FMouseEnter);
    if (FButtonPosition != TButtonPosition::bpStandalone && FMouseDown) C.Border = A->BorderColor();
    const bool Glass = GetGlassFlag();
    const bool Idle = FTransparent && !FMouseEnter && !FMouseDown;
    DrawVistaButton(Canvas(), R, C.Color, C.ColorTo, C.Mirror, C.MirrorTo, C.Border, C.Gradient, C.GradientMirror, Idle,
                    FMouseEnter, Glass ? TButtonPosition::bpStandalone : FButtonPosition, true, !Glass);

    if (FScrollArrow == TScrollArrow::saLeft || FScrollArrow == TScrollArrow::saRight) {
        TCustomForm* Form = GetParentForm(this);
        const Integer PPI = Form ? Form->PixelsPerInch() : 96;
        const Integer Size = Integer(Round(3.0 * PPI / 96)), Mid = Width() / 2, Half = Size / 2;
        const Integer Top = Height() / 2 - Size + 1;
        Canvas()->Pen()->SetColor(BlendColors(clBlack, C.Border, 50));
        for (Integer I = 0; I < Size; ++I) {
            const Integer X = FScrollArrow == TScrollArrow::saLeft ? Mid + Half - I : Mid - Half + I;
            Canvas()->MoveTo(X, Top + I);
            Canvas()->LineTo(X, Top + 2 * Size - I - 1);
        }
    }

    if (!Parent() || Idle) return;
    const Integer W = Width() - 1, H = Height() - 1;
    std::vector<TPoint> Corners;
    if (FButtonPosition == TButtonPosition::bpStandalone || FButtonPosition == TButtonPosition::bpLeft)
        Corners.insert(Corners.end(), {{0, 0}, {0, H}});
    if (FButtonPosition == TButtonPosition::bpStandalone || FButtonPosition == TButtonPosition::bpRight)
        Corners.insert(Corners.end(), {{W, 0}, {W, H}});
    for (const TPoint P : Corners) PaintParentInto(DC, {P.X, P.Y, P.X + 1, P.Y + 1});
}
