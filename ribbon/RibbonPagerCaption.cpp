// The ribbon pager's caption buttons, its caption areas and the glass caption layer.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::SetCaptionButtons(TCaptionButtons Value) { FCaptionButtons = Value; }
void TVazToolBarPager::UpdateCaptionButtons(bool) {}
TRect TVazToolBarPager::GetCaptionButtonsRect() { return TRect(-1, -1, -1, -1); }
TRect TVazToolBarPager::GetQATRect() { return TRect(-1, -1, -1, -1); }
void TVazToolBarPager::UpdateButtonHints(TObject*) {}
void TVazToolBarPager::CreateCaptionLayer() {}
void TVazToolBarPager::UpdateCaptionLayer() {}
void TVazToolBarPager::UnsubclassForm() {}
void TVazToolBarPager::CaptionCloseClick(TObject*) {}
void TVazToolBarPager::CaptionMaxClick(TObject*) {}
void TVazToolBarPager::CaptionMinClick(TObject*) {}
void TVazToolBarPager::HideAppMenus() {}
