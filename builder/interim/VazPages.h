// Stand-ins for the Office pager and the Office status bar.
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
