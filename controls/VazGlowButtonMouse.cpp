// How the glow button answers the pointer, the keyboard and its container: the glow fade, press
// and release, the drop-down menu, auto-repeat, keys, accelerators, the click and key tips.
#include "controls/ControlsPrivate.h"
#include "controls/VazGlowButton.h"
#include "platform/forms/ControlWatch.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool TouchOrPen(TShiftState Shift) {
    return Shift.Contains(TShiftStateItem::ssTouch) || Shift.Contains(TShiftStateItem::ssPen);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Glow fade

void TVazCustomGlowButton::StartGlowTimer() {
    if (FTimer || GlowSpeed <= 0) return;
    FTimer = new TTimer(this);
    FTimer->SetInterval(Cardinal(GlowSpeed));
    FTimer->SetOnTimer([this](TObject* Sender) { GlowTimerTick(Sender); });
}

// The timer is freed inside its own tick, so nothing here touches it afterwards.
void TVazCustomGlowButton::GlowTimerTick(TObject*) {
    if (FGlowState == TGlowState::gsNone) return;
    Integer& Step = FGlowState == TGlowState::gsHover ? FStepHover : FStepPush;
    Step += FTimeInc;
    if ((Step > 100 && FTimeInc > 0) || (Step < 0 && FTimeInc < 0)) {
        Step = std::clamp(Step, 0, 100);
        const bool PushEnded = FGlowState == TGlowState::gsPush;
        FGlowState = TGlowState::gsNone;
        if (PushEnded && FTimeInc < 0 && FStyle == TVazButtonStyle::bsButton) {
            FDown = FLeftDown = false;
            Perform(CM_MOUSELEAVE);
        }
        TTimer* Done = FTimer;
        FTimer = nullptr;
        delete Done;
        return;
    }
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Enter, leave, press, move, release

void TVazCustomGlowButton::CMMouseEnter(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (Message.LParam != 0 || VazControls::Designing(this) || FMouseEnter) return;
    FHot = true;
    FDown = FLeftDown;
    StartGlowTimer();
    if (!FDown && FGlowState != TGlowState::gsPush) {
        FTimeInc = 20;
        FGlowState = TGlowState::gsHover;
    }
    Invalidate();
    FMouseInControl = FMouseEnter = FHasMouse = true;
}

void TVazCustomGlowButton::CMMouseLeave(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (Message.LParam != 0 || VazControls::Designing(this) || !FMouseEnter) return;
    FHasMouse = FMouseEnter = FMouseInControl = FHot = FInButton = false;
    const bool LeftPressed = FDown && FMouseDown;
    FDown = false;
    if (!LeftPressed) FStepHover = 100;
    FTimeInc = -20;
    FGlowState = TGlowState::gsHover;
    Invalidate();
    if (LeftPressed) FLeftDown = true;
    StartGlowTimer();
}

Integer TVazCustomGlowButton::DropDownExtent() {
    return Integer(Round(14 * CalcCanvasDPIScale(Canvas(), nullptr)));
}

// The press test leaves out the boundary column or row that the hover test takes in.
bool TVazCustomGlowButton::InDropDownPart(Integer X, Integer Y, bool Hover) {
    const Integer W = DropDownExtent();
    if (FDropDownPosition == TDropDownPosition::dpRight) return Hover ? X >= Width() - W : X > Width() - W;
    return Hover ? Y >= Height() - W : Y > Height() - W;
}

void TVazCustomGlowButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    FCheckBeforeAction = FDownChecked;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (TouchOrPen(Shift)) Perform(CM_MOUSEENTER);
    if (Button != TMouseButton::mbLeft) return;
    if (FRepeatClick) {
        if (!FRepeatTimer) FRepeatTimer = new TTimer(this);
        FRepeatTimer->SetInterval(Cardinal(FInitRepeatPause));
        FRepeatTimer->SetOnTimer([this](TObject* Sender) { RepeatTimerExpired(Sender); });
        FRepeatTimer->SetEnabled(true);
    }
    FDown = FMouseDown = true;
    if (TabStop() && CanFocus()) SetFocus();
    StartGlowTimer();
    FTimeInc = 20;
    FGlowState = TGlowState::gsPush;
    const bool InPart = InDropDownPart(X, Y, false);
    const bool OpensMenu = (!FDropDownButton && IsMenuButton()) || (FDropDownButton && InPart && FDropDownSplit) ||
                           (FDropDownButton && !FDropDownSplit && FStyle != TVazButtonStyle::bsCheck && FGroupIndex <= 0);
    if (OpensMenu) {
        OpenDropDownMenu();
    } else {
        if (!FDownChecked) {
            FState = TVazButtonState::absDown;
            Invalidate();
        }
        if (FStyle == TVazButtonStyle::bsCheck) {
            FState = TVazButtonState::absDown;
            Repaint();
        }
        FDragging = true;
    }
    // A touch or a pen fades even when fading is off.
    if (TouchOrPen(Shift) && !FTimer) {
        FTimer = new TTimer(this);
        FTimer->SetInterval(20);
        FTimer->SetOnTimer([this](TObject* Sender) { GlowTimerTick(Sender); });
    }
}

void TVazCustomGlowButton::OpenDropDownMenu() {
    FMouseInControl = false;
    if (OnDropDown) OnDropDown(this);
    if (FDropDownMenu) {
        FDropDownMenu->SetPopupComponent(this);
        FDown = !FDropDownSplit;
        FDroppedDown = true;
        FMouseEnter = false;
        Repaint();
        PopupDropDownMenu();
        FDown = FDroppedDown = false;
        FMouseEnter = FMouseInControl = FHot = FInButton = false;
        Repaint();
    }
    Invalidate();
}

// Under the button for ddDown and ddUp, beside it for ddRight; moved along by the menu's alignment.
void TVazCustomGlowButton::PopupDropDownMenu() {
    TPoint P = FDropDownDirection == TDropDownDirection::ddRight ? TPoint{Left() + Width(), Top()}
                                                                   : TPoint{Left(), Top() + Height()};
    if (Parent()) P = Parent()->ClientToScreen(P);
    if (FDropDownMenu->Alignment() == TPopupAlignment::paRight) P.X += Width();
    else if (FDropDownMenu->Alignment() == TPopupAlignment::paCenter) P.X += Width() / 2;
    FDropDownMenu->Popup(P.X, P.Y);
}

void TVazCustomGlowButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (VazControls::Designing(this)) return;
    const bool InButton = FDropDownButton && InDropDownPart(X, Y, true);
    if (InButton != FInButton) {
        FInButton = InButton;
        Invalidate();
    }
    if (FDragging) {
        const bool Inside = X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
        TVazButtonState NewState = FDownChecked ? TVazButtonState::absExclusive
                                   : Inside     ? TVazButtonState::absDown
                                                : TVazButtonState::absUp;
        if (FStyle == TVazButtonStyle::bsCheck && FDownChecked) NewState = TVazButtonState::absDown;
        if (NewState != FState) {
            FState = NewState;
            Invalidate();
        }
    } else if (!FMouseInControl) {
        TrackPointer();
    }
}

void TVazCustomGlowButton::TrackPointer() {
    if (!Enabled()) return;
    POINT P;
    GetCursorPos(&P);
    const bool NotOver = FindDragTarget(P, true) != this;
    if (NotOver == FMouseInControl) return;
    FMouseInControl = NotOver;
    Perform(NotOver ? CM_MOUSELEAVE : CM_MOUSEENTER);
}

void TVazCustomGlowButton::WMLButtonUp(TMessage& Message) {
    const TPoint P = MessagePos(Message);
    const TRect Client = ClientRect();
    const bool InClient = PtInRect(&Client, P);
    FTimeInc = -10;
    FStepPush = 100;
    if (InClient) {
        FGlowState = TGlowState::gsHover;
        FHot = FHasMouse = FMouseEnter = true;
    } else {
        FGlowState = TGlowState::gsNone;
        FHasMouse = FMouseDown = FMouseEnter = FHot = FInButton = false;
    }
    FMouseDown = FLeftDown = false;
    if (FStyle == TVazButtonStyle::bsCheck && InClient && (!Action() || FDownChecked == FCheckBeforeAction))
        SetDown(!FDownChecked);
    // The framework's handling of the release clicks, and the click's handler may free the
    // button: Release tells whether it still stands.
    const TControlWatch Watch(this);
    bool Released = false;
    const auto Release = [&] {
        TCustomControl::Dispatch(Message);
        Released = true;
        return !Watch.Freed();
    };
    if ((FDropDownButton || !IsMenuButton()) && FDragging) {
        FDragging = false;
        const bool Inside = P.X >= 0 && P.X < ClientWidth() && P.Y >= 0 && P.Y <= ClientHeight();
        if (FGroupIndex == 0) {
            FState = TVazButtonState::absUp;
            FMouseInControl = false;
            if (FStyle == TVazButtonStyle::bsCheck && Action()) {
                if (!Release()) return;
                auto* Plain = dynamic_cast<TAction*>(Action());
                if (FCheckLinked || FGroupIndexLinked || (Plain && Plain->AutoCheck())) return;
            }
            if (FStyle == TVazButtonStyle::bsCheck) {
                if (!Inside && FDownChecked) SetDown(false);
                FMouseInControl = true;
                Repaint();
            }
            if (Inside && FState != TVazButtonState::absDown && FState != TVazButtonState::absExclusive) Invalidate();
        } else {
            if (Action() && (FCheckLinked || FGroupIndexLinked)) {
                Release();
                return;
            }
            if (Inside) {
                SetDown(!FDownChecked);
                if (FDownChecked) Repaint();
            } else {
                if (FDownChecked) FState = TVazButtonState::absExclusive;
                Repaint();
            }
        }
        TrackPointer();
    }
    if (FGotButtonClick) {
        FControlState.Include(TControlStateItem::csClicked);
        FGotButtonClick = false;
    }
    if (!Released && !FDroppedDown && !Release()) return;
    if (FStyle == TVazButtonStyle::bsCheck || FGroupIndex > 0) Repaint();
    Invalidate();
}

void TVazCustomGlowButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    if (FStyle == TVazButtonStyle::bsButton) {
        FDown = false;
        Invalidate();
    }
}

// The first repeat comes after InitRepeatPause, the next ones every RepeatPause, while the
// button is held down with the mouse over it.
void TVazCustomGlowButton::RepeatTimerExpired(TObject*) {
    FRepeatTimer->SetInterval(Cardinal(FRepeatPause));
    if (!FDown || GetCaptureControl() != this) return;
    try {
        Click();
    } catch (...) {
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

void TVazCustomGlowButton::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    FGotDownKey = true;
    if (Key == VK_RETURN || Key == VK_SPACE) {
        if (FGroupIndex == 0) FDown = true;
        Repaint();
    }
    if (Key == VK_F4 && Shift.Empty()) DoDropDown();
    if (FOnInternalKeyDown) FOnInternalKeyDown(this, Key, Shift);
}

// One click per press: an ungrouped button clicks here, a grouped one when the key comes up.
void TVazCustomGlowButton::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if ((Key == ' ' || Key == '\r') && FGroupIndex == 0) Click();
}

void TVazCustomGlowButton::KeyUp(Word& Key, TShiftState Shift) {
    const TControlWatch Watch(this);  // the click's handler may free the button
    TCustomControl::KeyUp(Key, Shift);
    if ((Key == VK_RETURN || Key == VK_SPACE) && FGotDownKey) {
        if (FGroupIndex == 0) {
            FDown = false;
            FState = TVazButtonState::absUp;
        } else {
            if (FState == TVazButtonState::absDown || FState == TVazButtonState::absExclusive) {
                FState = TVazButtonState::absUp;
                FDown = false;
            } else {
                FState = TVazButtonState::absExclusive;
            }
            FDownChecked = !FDownChecked;
            AnnounceDown();
            Click();
            if (Watch.Freed()) return;
        }
    }
    FGotDownKey = false;
    Repaint();
}

void TVazCustomGlowButton::CMDialogKey(TMessage& Message) {
    const WPARAM Key = Message.WParam;
    TShiftState Shift = KeyDataToShiftState(Message.LParam);
    const bool Plain = !Shift.Contains(TShiftStateItem::ssShift) && !Shift.Contains(TShiftStateItem::ssCtrl) &&
                       !Shift.Contains(TShiftStateItem::ssAlt);
    if (!(((Key == VK_RETURN && FActive) || (Key == VK_ESCAPE && FCancel)) && Plain && CanFocus())) {
        TCustomControl::Dispatch(Message);
        return;
    }
    if (FGroupIndex == 0) {
        FState = TVazButtonState::absUp;
    } else if (Key == VK_RETURN) {
        FState = FState == TVazButtonState::absExclusive ? TVazButtonState::absUp : TVazButtonState::absExclusive;
        FDown = FDownChecked = FState == TVazButtonState::absExclusive;
        AnnounceDown();
        Repaint();
    }
    PerformClick();
    Message.Result = 1;
}

bool TVazCustomGlowButton::MatchesAccelerator(char Key, bool& FromCaption) {
    const String Caption = this->Caption();
    FromCaption = !Caption.empty() && IsAccelerator(Key, Caption);
    if (FromCaption) return true;
    for (const String& Text : {FWideCaption, Hint(), FOfficeHint->Title()})
        if (!Text.empty() && IsAccelerator(Key, Text)) return true;
    return false;
}

void TVazCustomGlowButton::CMDialogChar(TMessage& Message) {
    const bool Alt = KeyDataToShiftState(Message.LParam).Contains(TShiftStateItem::ssAlt);
    // On a toolbar the letters are the toolbar's keys; the buttons answer only with Alt.
    if (!Alt && Parent() && Parent()->ClassName() == "TVazToolBar") {
        TCustomControl::Dispatch(Message);
        return;
    }
    if (!CanFocus()) return;
    bool FromCaption = false;
    if (!MatchesAccelerator(char(Message.WParam), FromCaption)) {
        TCustomControl::Dispatch(Message);
        return;
    }
    const bool DropsDown = IsMenuButton() || (FDropDownMenu && (!FromCaption || !FDropDownSplit));
    if (DropsDown) DoDropDown();
    else Click();
    Message.Result = 1;
}

// ---------------------------------------------------------------------------------------------
// Clicks, the drop-down menu and key tips

void TVazCustomGlowButton::PerformClick() {
    const bool PlainDropDown = FDropDownButton && FStyle != TVazButtonStyle::bsCheck && FGroupIndex <= 0 && !FDropDownSplit;
    if ((!FDropDownButton && IsMenuButton()) || PlainDropDown) {
        if (FDropDownMenu) DoDropDown();
        else Click();
        return;
    }
    if (FStyle == TVazButtonStyle::bsCheck) {
        SetDown(!FDownChecked);
        FState = TVazButtonState::absDown;
        Repaint();
    }
    Click();
}

void TVazCustomGlowButton::Click() {
    if (TCustomForm* Form = GetParentForm(this)) Form->SetModalResult(FModalResult);
    if (FOnInternalClick) FOnInternalClick(this);
    TCustomControl::Click();
}

void TVazCustomGlowButton::DoDropDown() {
    if (!IsMenuButton() && !FDropDownMenu) return;
    if (FDropDownMenu) {
        if (FOnInternalDropDown) FOnInternalDropDown(this);
        FDropDownMenu->SetPopupComponent(this);
        FState = TVazButtonState::absDown;
        if (OnDropDown) OnDropDown(this);
        Invalidate();
        PopupDropDownMenu();
        FState = TVazButtonState::absUp;
        Repaint();
    }
    Invalidate();
}

void TVazCustomGlowButton::ShowShortCutHint() {
    if (!FShortCutHint) {
        FShortCutHint = new TShortCutHintWindow(this);
        FShortCutHint->SetParent(this);
        FShortCutHint->Hide();
        RecolourShortCutHint();
    }
    FShortCutHint->SetCaption(FShortCutHintText);
    const TPoint Origin = ClientToScreen({0, 0});
    const Integer X = Origin.X, Y = Origin.Y, W = Width(), H = Height();
    const Integer KW = FShortCutHint->Width(), KH = FShortCutHint->Height();
    TShortCutHintPos Place = FShortCutHintPos;
    if (FOnGetShortCutHintPos) FOnGetShortCutHintPos(this, FButtonSizeState, Place);
    using enum TShortCutHintPos;
    const Integer Centre = X + (W - KW) / 2, LeftEdge = X + 6, RightEdge = X + W - KW + 1;
    const Integer Middle = Y + (H - KH) / 2, OnTop = Y - KH / 2, Above = Y - KH, OnBottom = Y + H - KH / 2,
                  Below = Y + H;
    TPoint At;
    switch (Place) {
        case shpLeft: At = {LeftEdge, Middle}; break;
        case shpTop: case shpAuto: At = {Centre, OnTop}; break;
        case shpRight: At = {X + W - KW / 2, Middle}; break;
        case shpBottom: At = {Centre, OnBottom}; break;
        case shpCenter: At = {Centre, Middle}; break;
        case shpTopLeft: At = {LeftEdge, OnTop}; break;
        case shpTopRight: At = {RightEdge, OnTop}; break;
        case shpAboveTop: At = {Centre, Above}; break;
        case shpAboveTopLeft: At = {LeftEdge, Above}; break;
        case shpAboveTopRight: At = {RightEdge, Above}; break;
        case shpBottomLeft: At = {LeftEdge, OnBottom}; break;
        case shpBottomRight: At = {RightEdge, OnBottom}; break;
        case shpBelowBottom: case shpBelowBottomCenter: At = {Centre, Below}; break;
        case shpBelowBottomLeft: At = {LeftEdge, Below}; break;
        case shpBelowBottomRight: At = {RightEdge, Below}; break;
    }
    FShortCutHint->SetBounds(At.X, At.Y, KW, KH);
    FShortCutHint->Show();
}

void TVazCustomGlowButton::HideShortCutHint() {
    if (FShortCutHint) FShortCutHint->Hide();
}
