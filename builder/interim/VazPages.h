// Stand-ins for the Office pager, the Office status bar and the panel.
#pragma once
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"

class TVazOfficePage : public TTabSheet {
public:
    using TTabSheet::TTabSheet;
};

class TVazOfficePager : public TPageControl {
public:
    explicit TVazOfficePager(TComponent* AOwner);
    TVazOfficePage* ActivePage() const { return static_cast<TVazOfficePage*>(TPageControl::ActivePage()); }
    void SetActivePage(TVazOfficePage* Page) { TPageControl::SetActivePage(Page); }
};

using TVazOfficeStatusPanel = TStatusPanel;

// Panel texts may hold markup, of which the stand-in shows the plain text.
class TVazOfficeStatusBar : public TStatusBar {
public:
    using TStatusBar::TStatusBar;
    // A new panel, drawn by the bar.
    TVazOfficeStatusPanel* AddPanel(Integer Width);

protected:
    void DrawPanel(TStatusPanel* Panel, const TRect& Rect) override;
};

class TVazPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);

protected:
    void Paint() override;

private:
    TColor FBorderColor = clNone;
};
