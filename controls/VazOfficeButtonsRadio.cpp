// The Office radio button.
#include "controls/ControlsPrivate.h"
#include "controls/VazOfficeButtons.h"
#include "platform/rtl/SysUtils.h"

namespace {
constexpr Byte OfficeRadioKind = 1;  // never in one group with the platform's buttons
}  // namespace

TCustomVazOfficeRadioButton::TCustomVazOfficeRadioButton(TComponent* AOwner) : TVazOfficeButtonControl(AOwner) {
    SetBounds(Left(), Top(), 135, 20);
}

TCustomVazOfficeRadioGroup* TCustomVazOfficeRadioButton::Group() const {
    return dynamic_cast<TCustomVazOfficeRadioGroup*>(Parent());
}

void TCustomVazOfficeRadioButton::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    if (FSuppressClick) FPressPending = false;
    if (FAutoCheck) SetTabStop(Value);
    if (Value) {
        if (TWinControl* P = Parent())
            for (Integer I = 0; I < P->ControlCount(); ++I)
                if (auto* Other = dynamic_cast<TCustomVazOfficeRadioButton*>(P->Controls(I));
                    Other && Other != this && Other->FGroupIndex == FGroupIndex)
                    Other->SetChecked(false);
        if (!FSuppressClick && Group()) DoClick();
    }
    if (!HandleAllocated() || !Parent()) return;
    if (BiDiMode() != TBiDiMode::bdLeftToRight || FAlignment != TAlignment::taLeftJustify) Repaint();
    else InvalidateRect(Handle(), nullptr, TRUE);
}

void TCustomVazOfficeRadioButton::DoClick() {
    if (VazControls::Loading(this)) return;
    if (OnClick) OnClick(this);
    else if (!VazControls::Designing(this) && ActionLink()) ActionLink()->Execute(this);
}

void TCustomVazOfficeRadioButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
            // Focusing checks an AutoCheck button; that is no click.
            FSuppressClick = true;
            if (CanFocus() && !VazControls::Designing(this)) {
                if (TCustomVazOfficeRadioGroup* G = Group()) G->FFocusIndex = G->IndexOf(this);
                SetFocus();
            }
            FSuppressClick = false;
            break;
        case WM_LBUTTONDBLCLK:
            TVazOfficeButtonControl::Dispatch(Message);
            if (TCustomVazOfficeRadioGroup* G = Group(); G && G->OnDblClick) G->OnDblClick(G);
            return;
        case CM_DIALOGCHAR:
            if (IsCaptionAccelerator(char(Message.WParam)) && CanFocus()) {
                SetChecked(true);
                if (TabStop() && !VazControls::Designing(this)) SetFocus();
                Message.Result = 1;
                return;
            }
            break;
        // What the dialog navigation asks of a radio button: its group, whose tab stop is its
        // checked button when none of its buttons is one, and an arrow key clicks the button it
        // moves to.
        case WM_GETDLGCODE: Message.Result = DLGC_RADIOBUTTON | DLGC_BUTTON; return;
        case BM_GETCHECK: Message.Result = FChecked ? BST_CHECKED : BST_UNCHECKED; return;
        case BM_CLICK: CheckByKey(); return;
        case CM_RADIOGROUP: Message.Result = RadioGroupKey(OfficeRadioKind, FGroupIndex); return;
    }
    TVazOfficeButtonControl::Dispatch(Message);
}

void TCustomVazOfficeRadioButton::CheckByKey() {
    if (FChecked) return;
    FSuppressClick = false;
    SetChecked(true);
    DoClick();
}

void TCustomVazOfficeRadioButton::DoEnter() {
    FCheckedOnEnter = FChecked;
    TVazOfficeButtonControl::DoEnter();
    FHasFocus = true;
    if (FAutoCheck) SetChecked(true);
    PaintNow();
}

// Any mouse button presses a radio button.
void TCustomVazOfficeRadioButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    PressCaption(Button, Shift, X, Y);
    if (FAlignment != TAlignment::taLeftJustify) Repaint();
    else InvalidateGlyphStrip(16, false);
}

void TCustomVazOfficeRadioButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    SetCaptureControl(nullptr);
    FDown = false;
    if (InBounds(X, Y) && !FChecked && FPressPending) {
        FSuppressClick = true;
        SetChecked(true);
        FPressPending = true;
    }
    const bool Now = FChecked;
    TVazOfficeButtonControl::MouseUp(Button, Shift, X, Y);
    if (FPressPending) DoClick();
    if (FAlignment != TAlignment::taLeftJustify) Repaint();
    else InvalidateGlyphStrip(16, false);
    FPressPending = false;
    TCustomVazOfficeRadioGroup* G = Group();
    if (G && G->OnRadioButtonClick && FCheckedOnEnter != Now) {
        G->FItemIndex = G->IndexOf(this);
        G->OnRadioButtonClick(G);
    }
}

void TCustomVazOfficeRadioButton::KeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_SPACE) {
        FDown = false;
        CheckByKey();
        Invalidate();
    }
    TVazOfficeButtonControl::KeyUp(Key, Shift);
}

void TCustomVazOfficeRadioButton::PaintCheckGlyph() {
    TCanvas* C = Canvas();
    const auto Place = [&](Integer A, Integer BottomGap) {
        Integer Y = 4;
        if (FButtonVertAlign == TTextLayout::tlCenter) Y = ClientHeight() / 2 - A / 2;
        else if (FButtonVertAlign == TTextLayout::tlBottom) Y = ClientRect().Bottom - A - BottomGap;
        return Bounds(RightToLeft() ? ClientRect().Right - A - 1 : 0, Y, A, A);
    };
    if (ThemedGlyph()) {
        const Integer Base = FChecked ? 5 : 1;
        const Integer State = !Enabled() ? Base + 3 : FDown ? Base + 2 : FHover ? Base + 1 : Base;
        if (VazControls::DrawThemedButtonPart(Handle(), C->Handle(), 2, State, Place(FScale > 1.5f ? 20 : 16, 0))) return;
    }
    const String Name = String("VEXONOFR") + (FChecked ? "C" : "U") + (FDown ? "D" : FHover ? "H" : "");
    VazControls::DrawGlyphResource(C, Name, Place(Integer(Round(FScale * 12)), 2));
}

Integer TCustomVazOfficeRadioButton::CaptionIndent() const { return Integer(Round(FScale * 16)) + 2; }

void TCustomVazOfficeRadioButton::Paint() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    const bool Under = FDrawBkg || IsWinXPOrLater();
    if (FTransparentChaching || (Under && (Color() == clBtnFace || Group() || ParentColor()))) PaintBackground();
    PaintCheckGlyph();
    C->Font()->Assign(Font());
    const Integer Indent = CaptionIndent();
    TRect R = ClientRect();
    if (RightToLeft()) {
        R.Left = 0;
        R.Right -= Indent;
    } else {
        R.Left += Indent;
    }
    R.Top += 4;
    const String Text = Caption();
    TSize Measured;
    if (UseRightToLeftReading() && Text.find("</") == String::npos) {
        Measured.cx = PaintPlainCaption(R);
    } else {
        String Anchor;
        DrawCaption(C, R, {}, true, false, clGray, BiDiMode(), Anchor, Measured);
        if (UseRightToLeftAlignment()) R.Left = R.Right - Measured.cx - 3;
        if (FButtonVertAlign != TTextLayout::tlTop) {
            TSize Height;
            DrawCaption(C, R, {}, false, true, FURLColor, BiDiMode(), Anchor, Height);
            if (FButtonVertAlign == TTextLayout::tlCenter) R.Top += (R.Bottom - R.Top - Height.cy) / 2 - 3;
            else R.Top = R.Bottom - Height.cy - 3;
        }
        PaintCaption(R, BiDiMode());
    }
    FMeasuredWidth = Indent + Measured.cx;
    if (FHasFocus && FShowFocus) DrawFocusLine({0, R.Top - 1, R.Left + Measured.cx + 1, ClientHeight() - 1});
}

void TCustomVazOfficeRadioButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TVazOfficeButtonControl::ActionChange(Sender, CheckDefaults);
    if (auto* A = dynamic_cast<TCustomAction*>(Sender)) {
        SetCaption(A->Caption());
        SetChecked(A->Checked());
        SetEnabled(A->Enabled());
    }
}

TControlActionLinkClass TCustomVazOfficeRadioButton::GetActionLinkClass() {
    return MakeActionLink<TVazOfficeRadioButtonActionLink>;
}

void TVazOfficeRadioButtonActionLink::AssignClient(TObject* AClient) {
    TControlActionLink::AssignClient(AClient);
    FClient = dynamic_cast<TCustomVazOfficeRadioButton*>(AClient);
}

void TVazOfficeRadioButtonActionLink::SetChecked(bool Value) {
    FClient->FSuppressClick = true;
    FClient->SetChecked(Value);
    FClient->FSuppressClick = false;
}

void TVazOfficeRadioButtonActionLink::SetCaption(const String& Value) { FClient->SetCaption(Value); }
