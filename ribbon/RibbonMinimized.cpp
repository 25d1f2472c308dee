// The minimised ribbon, its floating window, the expand/collapse button and the hidden state.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::SetExpandedState(bool) {}
void TVazToolBarPager::ShowFloatingRibbon() {}
void TVazToolBarPager::HideFloatingRibbon() {}
bool TVazToolBarPager::IsFloatingRibbonShowing() const { return false; }
void TVazToolBarPager::CreateMinimizedRibbonWindow() {}
void TVazToolBarPager::FreeMinimizedRibbonWindow() {}
void TVazToolBarPager::DblClickTimerExpired(TObject*) {
    FDblClickTimer->SetEnabled(false);
    FClickCount = 0;
}
void TVazToolBarPager::SetHideState(bool) {}
void TVazToolBarPager::UpdateExpandCollapseButton() {}
void TVazToolBarPager::BuildExpandCollapseButton() {}
TRect TVazToolBarPager::GetExpandCollapseButtonRect() { return TRect(-1, -1, -1, -1); }
void TVazToolBarPager::SetShowExpandCollapsButton(bool Value) { FShowExpandCollapsButton = Value; }

TMinimizedRibbonWindow::TMinimizedRibbonWindow(TComponent* AOwner) : TCustomMinimizedRibbonWindow(AOwner) {}
TMinimizedRibbonWindow::~TMinimizedRibbonWindow() = default;
TVazToolBarPager* TMinimizedRibbonWindow::VazToolBarPager() const { return dynamic_cast<TVazToolBarPager*>(FVazToolBarPager); }
void TMinimizedRibbonWindow::SetWindowSize() {}
void TMinimizedRibbonWindow::HideTimerExpired(TObject*) {}
