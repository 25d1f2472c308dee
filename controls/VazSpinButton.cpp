// TVazSpinButton and its arrows, TVazTimerSpeedButton: layout, keys, focus, auto-repeat and
// the arrows' painting (high contrast, coloured or classic).
#include "controls/VazSpin.h"
#include "graphics/VazXPVS.h"

// ---------------------------------------------------------------------------------------------
// TVazTimerSpeedButton

TVazTimerSpeedButton::TVazTimerSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {
    OSVERSIONINFO Info;
    FIsWinXP = GetVersionEx(&Info) && (Info.dwMajorVersion > 5 || (Info.dwMajorVersion == 5 && Info.dwMinorVersion >= 1));
}

TVazSpinButton* TVazTimerSpeedButton::SpinButton() const { return dynamic_cast<TVazSpinButton*>(Owner()); }

void TVazTimerSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TSpeedButton::MouseDown(Button, Shift, X, Y);
    FTracking = FPressed = Button == TMouseButton::mbLeft && Enabled();
    if (FTimeBtnState.Contains(TTimeBtnStateItem::tbAllowTimer)) {
        if (!FRepeatTimer) FRepeatTimer = new TTimer(this);
        FRepeatTimer->SetEnabled(false);
        FRepeatTimer->SetInterval(400);
        FRepeatTimer->SetOnTimer([this](TObject* Sender) { TimerExpired(Sender); });
        FRepeatTimer->SetEnabled(true);
    }
    if (Parent() && Parent()->HandleAllocated()) InvalidateRect(Parent()->Handle(), nullptr, TRUE);
}

void TVazTimerSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TSpeedButton::MouseMove(Shift, X, Y);
    if (FTracking) FPressed = X >= 0 && Y >= 0 && X < Width() && Y < Height();
}

void TVazTimerSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    FTracking = FPressed = false;
    TSpeedButton::MouseUp(Button, Shift, X, Y);
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    if (Parent() && Parent()->HandleAllocated()) InvalidateRect(Parent()->Handle(), nullptr, TRUE);
}

// While the arrow is held down under the mouse, one click per tick; a click that raises stops
// the repetition.
void TVazTimerSpeedButton::TimerExpired(TObject*) {
    FRepeatTimer->SetInterval(100);
    if (!FPressed || GetCaptureControl() != this) return;
    try {
        Click();
    } catch (...) {
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TVazTimerSpeedButton::MouseEnter() {
    TSpeedButton::MouseEnter();
    FHasMouse = true;
    Invalidate();
}

void TVazTimerSpeedButton::MouseLeave() {
    TSpeedButton::MouseLeave();
    FHasMouse = false;
    Invalidate();
}

namespace {

// The three corners of an arrow, relative to the given corner of the button.
std::vector<TPoint> Arrow(TButtonDirection Direction, const TRect& R, bool FromRight) {
    const Integer X = FromRight ? R.Right : R.Left, T = R.Top;
    using enum TButtonDirection;
    if (FromRight) switch (Direction) {
            case bdLeft: return {{X - 3, T + 5}, {X - 6, T + 7}, {X - 3, T + 9}};
            case bdRight: return {{X - 6, T + 5}, {X - 3, T + 7}, {X - 6, T + 9}};
            case bdUp: return {{X - 10, T + 6}, {X - 4, T + 6}, {X - 7, T + 3}};
            case bdDown: return {{X - 10, T + 3}, {X - 4, T + 3}, {X - 7, T + 6}};
        }
    switch (Direction) {
        case bdLeft: return {{X + 5, T + 5}, {X + 3, T + 7}, {X + 5, T + 9}};
        case bdRight: return {{X + 3, T + 5}, {X + 5, T + 7}, {X + 3, T + 9}};
        case bdUp: return {{X + 4, T + 4}, {X + 8, T + 4}, {X + 6, T + 2}};
        case bdDown: return {{X + 4, T + 2}, {X + 8, T + 2}, {X + 6, T + 4}};
    }
    return {};
}

bool HighContrast() {
    HIGHCONTRAST Info;
    return SystemParametersInfo(SPI_GETHIGHCONTRAST, sizeof(Info), &Info, 0) && (Info.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

void TVazTimerSpeedButton::Paint() {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    TVazSpinButton* Spin = SpinButton();
    if (HighContrast()) PaintHighContrast(C, R);
    else if (Spin && Spin->ButtonColor() != clNone) PaintColoured(C, R);
    else if (!PaintThemed(C, R)) PaintClassic(C, R);
}

// The visual style's "spin" part for the arrow and its state; false when no style is active.
bool TVazTimerSpeedButton::PaintThemed(TCanvas* C, TRect R) {
    TXPVSLoader& Loader = ASXPVS();
    if (!Loader.Loaded()) Loader.Load();
    const TUxThemeProcs& Procs = Loader.Procs();
    TVazSpinButton* Spin = SpinButton();
    if (!FIsWinXP || !Spin || !Procs.IsThemeActive || !Procs.IsThemeActive()) return false;
    const HTHEME Theme = Procs.OpenThemeData(Spin->Handle(), "spin");
    if (!Theme) return false;
    using enum TButtonDirection;
    const int Part = FButtonDirection == bdUp     ? SPNP_UP
                     : FButtonDirection == bdDown ? SPNP_DOWN
                     : FButtonDirection == bdRight ? SPNP_UPHORZ
                                                   : SPNP_DOWNHORZ;
    if (FButtonDirection == bdUp) R.Top -= 1;
    const int State = !Enabled() ? SPS_DISABLED : FPressed ? SPS_PRESSED : FHasMouse ? SPS_HOT : SPS_NORMAL;
    RECT Box = R;
    Procs.DrawThemeBackground(Theme, C->Handle(), Part, State, &Box, nullptr);
    Procs.CloseThemeData(Theme);
    return true;
}

void TVazTimerSpeedButton::PaintHighContrast(TCanvas* C, const TRect& R) {
    C->Pen()->SetColor(clBlack);
    C->Brush()->SetColor(clBlack);
    C->FillRect(R);
    C->Pen()->SetColor(clWhite);
    C->Brush()->SetColor(clWhite);
    C->Polygon(Arrow(FButtonDirection, R, true));
}

void TVazTimerSpeedButton::PaintColoured(TCanvas* C, const TRect& R) {
    const TVazSpinButton* Spin = SpinButton();
    const TColor Fill = FPressed ? Spin->ButtonColorDown() : FHasMouse ? Spin->ButtonColorHot() : Spin->ButtonColor();
    if (Fill != clNone) {
        C->Pen()->SetColor(Fill);
        C->Brush()->SetColor(Fill);
        C->FillRect(R);
    }
    C->Pen()->SetColor(clBlack);
    C->Brush()->SetColor(clBlack);
    C->Polygon(Arrow(FButtonDirection, R, false));
}

// Left and right are the platform's scroll-bar arrows; up and down the speed button with its glyph.
void TVazTimerSpeedButton::PaintClassic(TCanvas* C, const TRect& R) {
    if (FButtonDirection == TButtonDirection::bdUp || FButtonDirection == TButtonDirection::bdDown) {
        TSpeedButton::Paint();
        return;
    }
    UINT State = FButtonDirection == TButtonDirection::bdLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    if (FPressed) State |= DFCS_PUSHED;
    if (!Enabled()) State |= DFCS_INACTIVE;
    if (Flat()) State |= DFCS_FLAT;
    RECT Box = R;
    DrawFrameControl(C->Handle(), &Box, DFC_SCROLL, State);
}

// ---------------------------------------------------------------------------------------------
// TVazSpinButton

TVazSpinButton::TVazSpinButton(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle.Exclude(TControlStyleItem::csAcceptsControls);
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    FControlStyle.Include(TControlStyleItem::csOpaque);
    FUpButton = MakeButton(TButtonDirection::bdUp);
    FDownButton = MakeButton(TButtonDirection::bdDown);
    SetUpGlyph(nullptr);
    SetDownGlyph(nullptr);
    SetBounds(0, 0, FButtonWidth ? FButtonWidth : 15, 25);
    FFocusedButton = FUpButton;
}

TVazTimerSpeedButton* TVazSpinButton::MakeButton(TButtonDirection Direction) {
    auto* B = new TVazTimerSpeedButton(this);
    B->SetParent(this);
    B->SetTimeBtnState({TTimeBtnStateItem::tbAllowTimer});
    B->SetButtonDirection(Direction);
    B->OnClick = [this](TObject* Sender) { BtnClick(Sender); };
    B->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, Integer, Integer) {
        if (Button == TMouseButton::mbLeft) BtnMouseDown(Sender);
    };
    return B;
}

namespace {

// A bitmap given, or else the built-in arrow of that name.
void SetArrowGlyph(TVazTimerSpeedButton* Button, TBitmap* Value, const char* BuiltIn) {
    if (Value) {
        Button->SetGlyph(Value);
        return;
    }
    Button->Glyph()->LoadFromResourceName(HInstance, BuiltIn);
    Button->SetNumGlyphs(1);
    Button->Invalidate();
}

}  // namespace

void TVazSpinButton::SetUpGlyph(TBitmap* Value) { SetArrowGlyph(FUpButton, Value, "VazSpinUp"); }

void TVazSpinButton::SetDownGlyph(TBitmap* Value) { SetArrowGlyph(FDownButton, Value, "VazSpinDown"); }

void TVazSpinButton::SetFocusControl(TWinControl* Value) {
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazSpinButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

Integer TVazSpinButton::AdjustSize(Integer W, Integer H) {
    if (!FUpButton || !FDownButton || ComponentState().Contains(TComponentStateItem::csLoading)) return W;
    if (FDirection == TSpinDirection::spVertical) {
        W = FButtonWidth ? FButtonWidth : std::max(W, 15);
        const Integer Half = (H + 2) / 2;
        FUpButton->SetBounds(0, 0, W, Half - 1);
        FDownButton->SetBounds(0, FUpButton->Height(), W, Half);
    } else {
        W = FButtonWidth ? FButtonWidth : std::max(W, 20);
        FDownButton->SetBounds(0, 0, W / 2, H);
        FUpButton->SetBounds(W / 2 + 1, 0, W / 2, H);
    }
    return W;
}

void TVazSpinButton::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AdjustSize(AWidth, AHeight), AHeight);
}

void TVazSpinButton::LayoutAgain() {
    const Integer W = AdjustSize(Width(), Height());
    if (W != Width()) SetBounds(Left(), Top(), W, Height());
}

void TVazSpinButton::Resize() {
    TWinControl::Resize();
    LayoutAgain();
}

void TVazSpinButton::Loaded() {
    TWinControl::Loaded();
    LayoutAgain();
}

void TVazSpinButton::ArrowsForDirection() {
    const bool Horizontal = FDirection == TSpinDirection::spHorizontal;
    FUpButton->SetButtonDirection(Horizontal ? TButtonDirection::bdRight : TButtonDirection::bdUp);
    FDownButton->SetButtonDirection(Horizontal ? TButtonDirection::bdLeft : TButtonDirection::bdDown);
}

void TVazSpinButton::SetDirection(TSpinDirection Value) {
    if (Value == FDirection) return;
    FDirection = Value;
    if (HandleAllocated()) RecreateWnd();
    SetWidth(FButtonWidth ? FButtonWidth : Value == TSpinDirection::spHorizontal ? 20 : 15);
    ArrowsForDirection();
}

void TVazSpinButton::SetButtonWidth(Integer Value) {
    if (Value == FButtonWidth) return;
    FButtonWidth = Value;
    if (HandleAllocated()) RecreateWnd();
    if (Value) SetWidth(Value);
    LayoutAgain();
}

void TVazSpinButton::BtnClick(TObject* Sender) {
    if (Sender == FUpButton && OnUpClick) OnUpClick(this);
    else if (Sender == FDownButton && OnDownClick) OnDownClick(this);
}

void TVazSpinButton::SetFocusBtn(TVazTimerSpeedButton* Btn) {
    if (!TabStop() || !CanFocus() || Btn == FFocusedButton) return;
    FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState() - TTimeBtnState{TTimeBtnStateItem::tbFocusRect});
    FFocusedButton = Btn;
    if (Focused()) {
        Btn->SetTimeBtnState(Btn->TimeBtnState() + TTimeBtnState{TTimeBtnStateItem::tbFocusRect});
        Invalidate();
    }
}

void TVazSpinButton::BtnMouseDown(TObject* Sender) {
    SetFocusBtn(static_cast<TVazTimerSpeedButton*>(Sender));
    if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
        FFocusControl->SetFocus();
    else if (TabStop() && !Focused() && CanFocus())
        SetFocus();
}

void TVazSpinButton::KeyDown(Word& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    switch (Key) {
        case VK_SPACE: FFocusedButton->Click(); break;
        case VK_UP:
            SetFocusBtn(FUpButton);
            FUpButton->Click();
            break;
        case VK_DOWN:
            SetFocusBtn(FDownButton);
            FDownButton->Click();
            break;
    }
}

void TVazSpinButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case WM_SETFOCUS: case WM_KILLFOCUS: {
            TWinControl::Dispatch(Message);
            const TTimeBtnState Focus{TTimeBtnStateItem::tbFocusRect};
            TTimeBtnState State = FFocusedButton->TimeBtnState();
            FFocusedButton->SetTimeBtnState(Message.Msg == WM_SETFOCUS ? State + Focus : State - Focus);
            FFocusedButton->Invalidate();
            return;
        }
    }
    TWinControl::Dispatch(Message);
}
