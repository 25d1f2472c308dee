#include "builder/interim/VazPages.h"

#include "markup/HTMLDraw.h"

TVazOfficePager::TVazOfficePager(TComponent* AOwner) : TPageControl(AOwner) {
    SetTabPosition(TTabPosition::tpLeft);
}

TVazOfficeStatusPanel* TVazOfficeStatusBar::AddPanel(Integer Width) {
    TVazOfficeStatusPanel* Panel = Panels()->Add();
    Panel->SetWidth(Width);
    Panel->SetStyle(TStatusPanelStyle::psOwnerDraw);
    return Panel;
}

void TVazOfficeStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Font()->Assign(Font());
    C->TextRect(Rect, Rect.Left + 2, Rect.Top + 1, StripHTML(Panel->Text()));
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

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
