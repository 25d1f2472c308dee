// TButtonControl, TButton, TCustomCheckBox and TRadioButton: the platform's button control
// (pressed look while the mouse or the space bar holds it, BN_CLICKED, BM_* messages).
#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"

namespace {

// Where the box of a check box or radio button goes, and the text beside it: the box and the
// space after it grow with the screen as the text does.
void SplitBox(const TRect& Client, bool BoxRight, TRect& Box, TRect& Text) {
    const Integer BoxSize = GetSystemMetrics(SM_CXMENUCHECK), Space = MulDiv(4, Screen->PixelsPerInch(), 96);
    const Integer Top = Client.Top + (Client.Height() - BoxSize) / 2;
    if (BoxRight) {
        Box = Rect(Client.Right - BoxSize, Top, Client.Right, Top + BoxSize);
        Text = Rect(Client.Left, Client.Top, Box.Left - Space, Client.Bottom);
    } else {
        Box = Rect(Client.Left, Top, Client.Left + BoxSize, Top + BoxSize);
        Text = Rect(Box.Right + Space, Client.Top, Client.Right, Client.Bottom);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TButtonControl

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
    // Clicks come from the control's BN_CLICKED, not from the framework's mouse handling.
    FControlStyle = {TControlStyleItem::csSetCaption, TControlStyleItem::csDoubleClicks,
                     TControlStyleItem::csCaptureMouse};
    SetTabStop(true);
}

void TButtonControl::SetWordWrap(bool Value) { FWordWrap = Value; Invalidate(); }

void TButtonControl::SetPushed(bool Value) {
    if (FPushed == Value) return;
    FPushed = Value;
    Invalidate();
}

void TButtonControl::ButtonClicked() { NotifyParentCommand(this, BN_CLICKED); }

void TButtonControl::Dispatch(TMessage& Message) {
    const TPoint P = MessagePos(Message);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
            if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
            FTracking = true;
            SetPushed(true);
            break;
        case WM_MOUSEMOVE:
            if (FTracking) SetPushed(PtInRect(&static_cast<const RECT&>(ClientRect()), P) != FALSE);
            break;
        case WM_LBUTTONUP:
            if (FTracking) {
                FTracking = false;
                const bool Click = FPushed;
                SetPushed(false);
                TCustomControl::Dispatch(Message);
                if (Click) ButtonClicked();
                return;
            }
            break;
        case WM_KILLFOCUS: case WM_CANCELMODE:
            FTracking = false;
            SetPushed(false);
            break;
        case WM_ENABLE: case CM_ENABLEDCHANGED: case CM_TEXTCHANGED: case CM_FONTCHANGED:
            Invalidate();
            break;
        case CM_DIALOGCHAR:
            if (Message.WParam < 0x80 && IsAccelerator(char(Message.WParam), Caption()) && CanFocus()) {
                AcceleratorPressed();
                Message.Result = 1;
                return;
            }
            break;
    }
    TCustomControl::Dispatch(Message);
}

// A check box or radio button takes the focus and is clicked there.
void TButtonControl::AcceleratorPressed() {
    SetFocus();
    if (Focused()) ButtonClicked();
}

void TButtonControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_BUTTON; return;
        case WM_KEYDOWN:
            if (Message.WParam == WPARAM(VK_SPACE)) SetPushed(true);
            return;
        case WM_KEYUP:
            if (Message.WParam == WPARAM(VK_SPACE) && FPushed) {
                SetPushed(false);
                ButtonClicked();
            }
            return;
        case BM_CLICK: ButtonClicked(); return;
        case BM_GETSTATE: Message.Result = FPushed ? BST_PUSHED : 0; return;
        case BM_SETSTATE: SetPushed(Message.WParam != 0); return;
        case WM_SETFOCUS: case WM_KILLFOCUS: Invalidate(); break;
    }
    TCustomControl::DefaultHandler(Message);
}

TRect TButtonControl::DrawCaption(HDC DC, TRect R, UINT Format) {
    const String Text = Caption();
    const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    if (FWordWrap) Format = (Format & ~DT_SINGLELINE) | DT_WORDBREAK;
    RECT Calc = R;
    DrawText(DC, Text.c_str(), Integer(Text.size()), &Calc, Format | DT_CALCRECT);
    // The measured text centred where the format asks for it.
    if (Format & DT_CENTER) OffsetRect(&Calc, (R.Width() - Calc.Width()) / 2, 0);
    if (Format & DT_VCENTER || (Format & DT_WORDBREAK)) OffsetRect(&Calc, 0, (R.Height() - Calc.Height()) / 2);
    const UINT DrawFormat = Format & ~(DT_VCENTER | DT_CENTER);
    if (!Enabled()) {
        RECT Shadow = Calc;
        OffsetRect(&Shadow, 1, 1);
        SetTextColor(DC, ColorToRGB(clBtnHighlight));
        DrawText(DC, Text.c_str(), Integer(Text.size()), &Shadow, DrawFormat);
        SetTextColor(DC, ColorToRGB(clBtnShadow));
    } else {
        SetTextColor(DC, ColorToRGB(Font()->Color()));
    }
    DrawText(DC, Text.c_str(), Integer(Text.size()), &Calc, DrawFormat);
    SelectObject(DC, Old);
    return Calc;
}

void TButtonControl::PaintBoxAndCaption(HDC DC, const TRect& Client, bool BoxRight, UINT State) {
    TRect Box, Text;
    SplitBox(Client, BoxRight, Box, Text);
    if (Pushed()) State |= DFCS_PUSHED;
    if (!Enabled()) State |= DFCS_INACTIVE;
    RECT B = Box;
    DrawFrameControl(DC, &B, DFC_BUTTON, State);
    RECT Drawn = DrawCaption(DC, Text, DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        InflateRect(&Drawn, 1, 1);
        DrawFocusRect(DC, &Drawn);
    }
}

void TButtonControl::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    PaintButton(C->Handle(), ClientRect());
}

// ---------------------------------------------------------------------------------------------
// TButton

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool Value) {
    FDefault = Value;
    FActive = Value;
    Invalidate();
}

void TButton::AcceleratorPressed() { Click(); }

void TButton::Click() {
    if (TCustomForm* Form = GetParentForm(this); Form && FModalResult != mrNone)
        Form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CN_COMMAND:
            NoteReflectedCommand();
            if (HIWORD(Message.WParam) == BN_CLICKED) Click();
            return;
        case CM_DIALOGKEY:
            // Enter presses the active button, Escape the cancel button.
            if (((Message.WParam == WPARAM(VK_RETURN) && FActive) || (Message.WParam == WPARAM(VK_ESCAPE) && FCancel)) &&
                Enabled() && Showing()) {
                Click();
                Message.Result = 1;
                return;
            }
            break;
        case CM_FOCUSCHANGED: {
            auto* Focused = reinterpret_cast<TWinControl*>(Message.LParam);
            const bool Active = dynamic_cast<TButton*>(Focused) ? Focused == this : FDefault;
            if (Active != FActive) { FActive = Active; Invalidate(); }
            break;
        }
        case WM_GETDLGCODE:
            Message.Result = DLGC_BUTTON | (FActive ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            return;
    }
    TButtonControl::Dispatch(Message);
}

TRect TButton::PaintFrame(HDC DC, const TRect& Client) {
    RECT R = Client;
    if (FActive) {
        FrameRect(DC, &R, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&R, -1, -1);
    }
    DrawFrameControl(DC, &R, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed() ? DFCS_PUSHED : 0));
    return R;
}

void TButton::PaintButton(HDC DC, const TRect& Client) {
    RECT R = PaintFrame(DC, Client);
    RECT Text = R;
    if (Pushed()) OffsetRect(&Text, 1, 1);
    const TRect Drawn = DrawCaption(DC, Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        // Four pixels in, but never across the caption of a low button.
        RECT F = R;
        InflateRect(&F, -4, -4);
        F.Top = std::max(R.Top + 1, std::min(F.Top, Drawn.Top - 1));
        F.Bottom = std::min(R.Bottom - 1, std::max(F.Bottom, Drawn.Bottom + 1));
        DrawFocusRect(DC, &F);
    }
}

// ---------------------------------------------------------------------------------------------
// TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 97, 17);
}

void TCustomCheckBox::SetAlignment(TAlignment Value) { FAlignment = Value; Invalidate(); }

void TCustomCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    Invalidate();
    Click();
}

void TCustomCheckBox::Toggle() {
    using enum TCheckBoxState;
    switch (FState) {
        case cbUnchecked: SetState(cbChecked); break;
        case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
        case cbGrayed: SetState(cbUnchecked); break;
    }
}

void TCustomCheckBox::ButtonClicked() {
    TButtonControl::ButtonClicked();
    Toggle();
}

void TCustomCheckBox::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case BM_GETCHECK: Message.Result = LRESULT(FState); return;
        case BM_SETCHECK:
            FState = Message.WParam == BST_CHECKED ? TCheckBoxState::cbChecked
                     : Message.WParam == BST_INDETERMINATE ? TCheckBoxState::cbGrayed
                                                           : TCheckBoxState::cbUnchecked;
            Invalidate();
            return;
    }
    TButtonControl::DefaultHandler(Message);
}

void TCustomCheckBox::PaintButton(HDC DC, const TRect& Client) {
    UINT State = DFCS_BUTTONCHECK;
    if (FState == TCheckBoxState::cbChecked) State |= DFCS_CHECKED;
    if (FState == TCheckBoxState::cbGrayed) State |= DFCS_BUTTON3STATE | DFCS_CHECKED;
    PaintBoxAndCaption(DC, Client, FAlignment == TAlignment::taLeftJustify, State);
}

// ---------------------------------------------------------------------------------------------
// TRadioButton

// The tab stop follows the check: a group is reached at its checked button.
TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetTabStop(false);
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    SetTabStop(Value);
    Invalidate();
    if (!Value) return;
    if (TWinControl* P = Parent())
        for (Integer I = 0; I < P->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TRadioButton*>(P->Controls(I)); Other && Other != this)
                Other->SetChecked(false);
    Click();
}

void TRadioButton::ButtonClicked() {
    TButtonControl::ButtonClicked();
    SetChecked(true);
}

void TRadioButton::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_RADIOBUTTON | DLGC_BUTTON; return;
        case BM_GETCHECK: Message.Result = FChecked ? BST_CHECKED : BST_UNCHECKED; return;
        case BM_SETCHECK: FChecked = Message.WParam == BST_CHECKED; Invalidate(); return;
    }
    TButtonControl::DefaultHandler(Message);
}

void TRadioButton::PaintButton(HDC DC, const TRect& Client) {
    PaintBoxAndCaption(DC, Client, false, DFCS_BUTTONRADIO | (FChecked ? DFCS_CHECKED : 0));
}
