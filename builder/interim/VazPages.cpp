#include "builder/interim/VazPages.h"

void TVazPanel::SetBorderColor(TColor Value) {
    if (Value == FBorderColor) return;
    FBorderColor = Value;
    Invalidate();
}

void TVazPanel::Paint() {
    TCustomPanel::Paint();
    if (FBorderColor == clNone || BorderWidth() <= 0) return;
    TCanvas* C = Canvas();
    C->Brush()->SetColor(FBorderColor);
    TRect R = ClientRect();
    for (Integer I = 0; I < BorderWidth(); ++I) {
        C->FrameRect(R);
        R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
    }
}
