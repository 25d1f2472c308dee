// The toolbar customizer: its settings, its link to the toolbar and its layout file.
#include "toolbars/CustomizerU.h"

// ---------------------------------------------------------------------------------------------
// TDialogSettings

void TDialogSettings::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TDialogSettings*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    const String Customize = F.Customize;
    F = Other->F;
    F.Customize = Customize;
}

// ---------------------------------------------------------------------------------------------
// TVazToolBarCustomizer

TVazToolBarCustomizer::TVazToolBarCustomizer(TComponent* AOwner)
    : TComponent(AOwner), FDialogSettings(std::make_unique<TDialogSettings>()) {}

TVazToolBarCustomizer::~TVazToolBarCustomizer() {
    if (FVazToolBar && FVazToolBar->Customizer() == this) FVazToolBar->SetCustomizer(nullptr);
}

void TVazToolBarCustomizer::SetVazToolBar(TVazCustomToolBar* Value) {
    if (Value == FVazToolBar) return;
    if (FVazToolBar) {
        if (FVazToolBar->Customizer() == this) FVazToolBar->SetCustomizer(nullptr);
        FVazToolBar->RemoveFreeNotification(this);
    }
    FVazToolBar = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    Value->SetCustomizer(this);
}

void TVazToolBarCustomizer::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (AComponent == FVazToolBar) SetVazToolBar(nullptr);
}

void TVazToolBarCustomizer::ShowDialog() {
    if (!FVazToolBar) return;
}
