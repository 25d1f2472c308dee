// Scrolling a ribbon page's toolbar row.
#include "ribbon/RibbonPager.h"

void TVazPage::UpdateToolBarScroller() {}
Integer TVazPage::ScrollToolBars(Integer) { return 0; }
void TVazPage::ScrollToolBarsBack(TObject*) { ScrollToolBars(-1); }
void TVazPage::ScrollToolBarsForward(TObject*) { ScrollToolBars(1); }
void TVazPage::ScrollToToolBar(Integer) {}
void TVazPage::ResetToolBarScroll() {}
Integer TVazPage::CountFittingToolBars(Integer, bool) { return 0; }
Integer TVazPage::GetVisibleToolBarCount() { return 0; }
bool TVazPage::AllToolBarsCompact() { return false; }
void TVazPage::InvalidateScrollButtons() {}
