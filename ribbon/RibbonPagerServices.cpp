// The ribbon pager's help and MDI buttons, form hook, quick access toolbar placement and state.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::UpdateHelpButton() {}
void TVazToolBarPager::UpdateMDIButtons(bool) {}
void TVazToolBarPager::UpdateMDIButtonsVisibility() {}
bool TVazToolBarPager::ShowQATBelow() const { return false; }
void TVazToolBarPager::SetShowQATBelow(bool) {}
Integer TVazToolBarPager::GetQATBelowHeight() { return 32; }
void TVazToolBarPager::UpdateQATBelowHeight() {}
void TVazToolBarPager::SaveState() {}
void TVazToolBarPager::LoadState() {}
void TVazToolBarPager::SetAutoMDIButtons(bool Value) { FAutoMDIButtons = Value; }
void TVazToolBarPager::SetShowHelpButton(bool Value) { FShowHelpButton = Value; }
void TVazToolBarPager::SetHelpButtonPicture(TGDIPPicture* Value) { FHelpButtonPicture->Assign(Value); }
void TVazToolBarPager::SetAutoCompactToolBars(bool Value) { FAutoCompactToolBars = Value; }
void TVazToolBarPager::PrevActivePage() {}
void TVazToolBarPager::NextActivePage() {}
void TVazToolBarPager::UpdateQAT() {}
void TVazToolBarPager::UpdateQATLayout() {
    if (!FQuickAccessToolBar) return;
    FQuickAccessToolBar->UpdateAppIcon();
    FQuickAccessToolBar->UpdateSize();
    FQuickAccessToolBar->UpdateControlPositions(true);
    FQuickAccessToolBar->UpdateOverflow();
}
void TVazToolBarPager::UpdateQATGlass() {
    if (FQuickAccessToolBar) FQuickAccessToolBar->SetIsAeroVista(FIsAeroVista);
}
void TVazToolBarPager::CreateWnd() { TCustomRibbonPager::CreateWnd(); }
void TVazToolBarPager::OptionPictureChanged(TObject*) {}
TRect TVazToolBarPager::GetHelpButtonRect() { return TRect(-1, -1, -1, -1); }
TRect TVazToolBarPager::GetMDIButtonsRect() { return TRect(-1, -1, -1, -1); }
void TVazToolBarPager::HelpButtonClick(TObject*) {}
bool TVazToolBarPager::SubclassForm() { return false; }
void TVazToolBarPager::WMLButtonDblClk(TMessage& Message) { TCustomRibbonPager::Dispatch(Message); }
