#include "pages/PagesClasses.h"

#include "pages/VazOfficePagerStylers.h"
#include "pages/VazOfficeStatusBar.h"
#include "pages/VazPanel.h"

void RegisterPagesClasses() {
    RegisterClasses<TVazOfficePager, TVazOfficePage, TVazOfficePagerOfficeStyler, TVazOfficeStatusBar,
                    TVazOfficeStatusBarOfficeStyler, TVazPanel, TVazPanelGroup, TVazPanelStyler>();
}
