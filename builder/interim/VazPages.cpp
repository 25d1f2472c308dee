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
