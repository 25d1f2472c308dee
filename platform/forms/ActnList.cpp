// TCustomAction, TActionList and TControlActionLink.
#include "platform/forms/ActnList.h"

#include <algorithm>

#include "platform/forms/StdCtrls.h"

// ---------------------------------------------------------------------------------------------
// TCustomAction

TCustomAction::TCustomAction(TComponent* AOwner) : TComponent(AOwner) {}

TCustomAction::~TCustomAction() {
    SetActionList(nullptr);
    for (TControlActionLink* L : std::vector<TControlActionLink*>(FLinks)) L->SetAction(nullptr);
}

void TCustomAction::SetActionList(TActionList* Value) {
    if (FActionList == Value) return;
    if (FActionList) {
        auto& A = FActionList->FActions;
        A.erase(std::remove(A.begin(), A.end(), this), A.end());
    }
    FActionList = Value;
    if (Value) Value->FActions.push_back(this);
}

bool TCustomAction::Execute() {
    bool Handled = false;
    if (FActionList && FActionList->OnExecute) FActionList->OnExecute(this, Handled);
    if (Handled) return true;
    if (!FEnabled || !OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TCustomAction::Update() {
    bool Handled = false;
    if (FActionList && FActionList->OnUpdate) FActionList->OnUpdate(this, Handled);
    if (Handled) return true;
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TCustomAction::Changed() {
    for (TControlActionLink* L : FLinks) L->Apply();
}

// ---------------------------------------------------------------------------------------------
// TActionList

TActionList::~TActionList() {
    for (TCustomAction* A : std::vector<TCustomAction*>(FActions)) A->SetActionList(nullptr);
}

void TActionList::UpdateActions() {
    for (TCustomAction* A : std::vector<TCustomAction*>(FActions)) A->Update();
}

// ---------------------------------------------------------------------------------------------
// TControlActionLink

TControlActionLink::TControlActionLink(TControl* Client) : TComponent(Client), FClient(Client) {
    Client->OnClick = [this](TObject*) {
        if (FAction && !FApplying) FAction->Execute();
    };
}

TControlActionLink::~TControlActionLink() { SetAction(nullptr); }

void TControlActionLink::SetAction(TCustomAction* Value) {
    if (FAction == Value) return;
    if (FAction) {
        auto& L = FAction->FLinks;
        L.erase(std::remove(L.begin(), L.end(), this), L.end());
        FAction->RemoveFreeNotification(this);
    }
    FAction = Value;
    if (!Value) return;
    Value->FLinks.push_back(this);
    Value->FreeNotification(this);
    Apply();
}

void TControlActionLink::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FAction) FAction = nullptr;
}

void TControlActionLink::Apply() {
    // Checking a check box from the action clicks it; that click is not the user's.
    FApplying = true;
    FClient->SetCaption(FAction->Caption());
    FClient->SetEnabled(FAction->Enabled());
    FClient->SetVisible(FAction->Visible());
    FClient->SetHint(FAction->Hint());
    if (auto* Check = dynamic_cast<TCustomCheckBox*>(FClient)) Check->SetChecked(FAction->Checked());
    else if (auto* Radio = dynamic_cast<TRadioButton*>(FClient)) Radio->SetChecked(FAction->Checked());
    FApplying = false;
}
