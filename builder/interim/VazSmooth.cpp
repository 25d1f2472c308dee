#include "builder/interim/VazSmooth.h"

// ---------------------------------------------------------------------------------------------
// TCheckedTimePicker

TCheckedTimePicker::TCheckedTimePicker(TComponent* AOwner) : TDateTimePicker(AOwner) {
    SetKind(TDateTimeKind::dtkTime);
}

void TCheckedTimePicker::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    Invalidate();
}

void TCheckedTimePicker::Paint() {
    TDateTimePicker::Paint();
    TCanvas* C = Canvas();
    const TRect Box = Bounds(2, (Height() - 12) / 2, 12, 12);
    C->Brush()->SetColor(clWindow);
    C->FillRect(Box);
    C->Brush()->SetColor(clWindowText);
    C->FrameRect(Box);
    if (FChecked) {
        C->Pen()->SetColor(clWindowText);
        C->MoveTo(Box.Left + 3, Box.Top + 6);
        C->LineTo(Box.Left + 5, Box.Top + 9);
        C->LineTo(Box.Left + 10, Box.Top + 3);
    }
}

void TCheckedTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == TMouseButton::mbLeft && X < BoxWidth) {
        SetChecked(!FChecked);
        Change();
        return;
    }
    TDateTimePicker::MouseDown(Button, Shift, X, Y);
}
