// Actions, action lists and the links between actions and their clients.
#include "platform/forms/ActnList.h"

#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

// The check state of the controls that show one.
bool HasCheckState(TControl* Control, bool& Checked) {
    if (auto* Check = dynamic_cast<TCustomCheckBox*>(Control)) Checked = Check->Checked();
    else if (auto* Radio = dynamic_cast<TRadioButton*>(Control)) Checked = Radio->Checked();
    else return false;
    return true;
}

void SetCheckState(TControl* Control, bool Checked) {
    if (auto* Check = dynamic_cast<TCustomCheckBox*>(Control)) Check->SetChecked(Checked);
    else if (auto* Radio = dynamic_cast<TRadioButton*>(Control)) Radio->SetChecked(Checked);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TBasicAction

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

TBasicAction::~TBasicAction() {
    for (TBasicActionLink* L : FClients) L->FAction = nullptr;
}

bool TBasicAction::Execute() {
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::Change() {
    for (TBasicActionLink* L : std::vector<TBasicActionLink*>(FClients)) L->Change();
}

// ---------------------------------------------------------------------------------------------
// TCustomAction

TCustomAction::TCustomAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TCustomAction::~TCustomAction() { SetActionList(nullptr); }

void TCustomAction::SetActionList(TCustomActionList* Value) {
    if (FActionList == Value) return;
    if (FActionList) std::erase(FActionList->FActions, this);
    FActionList = Value;
    if (Value) Value->FActions.push_back(this);
}

bool TCustomAction::Execute() {
    bool Handled = false;
    if (FActionList && FActionList->OnExecute) FActionList->OnExecute(this, Handled);
    if (Handled) return true;
    if (!FEnabled) return false;
    if (FAutoCheck) SetChecked(!FChecked);
    return TBasicAction::Execute() || Application->DispatchAction(this);
}

bool TCustomAction::Update() {
    bool Handled = false;
    if (FActionList && FActionList->OnUpdate) FActionList->OnUpdate(this, Handled);
    return Handled || TBasicAction::Update();
}

// Linked clients still hold the old value; they take the new one before the field changes.
template <typename T, typename F>
void TCustomAction::SetProperty(T& Field, const T& Value, F ToLink) {
    if (Field == Value) return;
    for (TBasicActionLink* L : std::vector<TBasicActionLink*>(FClients))
        if (auto* Link = dynamic_cast<TActionLink*>(L)) ToLink(Link);
    Field = Value;
    Change();
}

void TCustomAction::SetCaption(const String& Value) {
    SetProperty(FCaption, Value, [&](TActionLink* L) { L->SetCaption(Value); });
}

void TCustomAction::SetEnabled(bool Value) {
    SetProperty(FEnabled, Value, [&](TActionLink* L) { L->SetEnabled(Value); });
}

void TCustomAction::SetChecked(bool Value) {
    if (FChecked == Value) return;
    SetProperty(FChecked, Value, [&](TActionLink* L) { L->SetChecked(Value); });
    if (!Value || FGroupIndex == 0 || !FActionList) return;
    for (TCustomAction* A : std::vector<TCustomAction*>(FActionList->FActions))
        if (A != this && A->FGroupIndex == FGroupIndex) A->SetChecked(false);
}

void TCustomAction::SetGroupIndex(Integer Value) {
    SetProperty(FGroupIndex, Value, [&](TActionLink* L) { L->SetGroupIndex(Value); });
}

void TCustomAction::SetVisible(bool Value) {
    SetProperty(FVisible, Value, [&](TActionLink* L) { L->SetVisible(Value); });
}

void TCustomAction::SetHint(const String& Value) {
    SetProperty(FHint, Value, [&](TActionLink* L) { L->SetHint(Value); });
}

void TCustomAction::SetImageIndex(Integer Value) {
    SetProperty(FImageIndex, Value, [&](TActionLink* L) { L->SetImageIndex(Value); });
}

void TCustomAction::SetShortCut(TShortCut Value) {
    SetProperty(FShortCut, Value, [&](TActionLink* L) { L->SetShortCut(Value); });
}

void TCustomAction::SetHelpType(THelpType Value) {
    SetProperty(FHelpType, Value, [&](TActionLink* L) { L->SetHelpType(Value); });
}

void TCustomAction::SetHelpKeyword(const String& Value) {
    SetProperty(FHelpKeyword, Value, [&](TActionLink* L) { L->SetHelpKeyword(Value); });
}

void TCustomAction::SetHelpContext(THelpContext Value) {
    SetProperty(FHelpContext, Value, [&](TActionLink* L) { L->SetHelpContext(Value); });
}

// ---------------------------------------------------------------------------------------------
// TCustomActionList, TActionManager

TCustomActionList::~TCustomActionList() {
    for (TCustomAction* A : std::vector<TCustomAction*>(FActions)) A->SetActionList(nullptr);
}

void TCustomActionList::UpdateActions() {
    for (TCustomAction* A : std::vector<TCustomAction*>(FActions)) A->Update();
}

bool TCustomActionList::IsShortCut(TShortCut ShortCut) {
    if (ShortCut == scNone) return false;
    for (TCustomAction* A : std::vector<TCustomAction*>(FActions)) {
        if (A->ShortCut() != ShortCut) continue;
        A->Update();
        if (!A->Enabled() || !A->Visible()) return false;
        return A->Execute();
    }
    return false;
}

void TCustomActionList::SetImageList(TCustomImageList*& Field, TCustomImageList* Value) {
    if (Field == Value) return;
    if (Field) Field->RemoveFreeNotification(this);
    Field = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FImages) FImages = nullptr;
}

void TActionManager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomActionList::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    for (TCustomImageList** Field : {&FLargeImages, &FDisabledImages, &FLargeDisabledImages})
        if (AComponent == *Field) *Field = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Links

TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

void TBasicActionLink::SetAction(TBasicAction* Value) {
    if (FAction == Value) return;
    if (FAction) std::erase(FAction->FClients, this);
    FAction = Value;
    if (Value) Value->FClients.push_back(this);
}

bool TBasicActionLink::Execute(TComponent* AComponent) {
    if (!FAction) return false;
    TBasicAction* Action = FAction;
    Action->SetActionComponent(AComponent);
    TScopeGuard Executed([&] { Action->SetActionComponent(nullptr); });
    return Action->Execute();
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

void TBasicActionLink::Change() {
    if (OnChange) OnChange(FAction);
}

void TControlActionLink::AssignClient(TObject* AClient) { FClient = static_cast<TControl*>(AClient); }

bool TControlActionLink::IsCaptionLinked() {
    return TActionLink::IsCaptionLinked() && FClient->Caption() == CustomAction()->Caption();
}

bool TControlActionLink::IsCheckedLinked() {
    bool Checked = false;
    return TActionLink::IsCheckedLinked() && HasCheckState(FClient, Checked) && Checked == CustomAction()->Checked();
}

bool TControlActionLink::IsEnabledLinked() {
    return TActionLink::IsEnabledLinked() && FClient->Enabled() == CustomAction()->Enabled();
}

bool TControlActionLink::IsHintLinked() {
    return TActionLink::IsHintLinked() && FClient->Hint() == CustomAction()->Hint();
}

bool TControlActionLink::IsVisibleLinked() {
    return TActionLink::IsVisibleLinked() && FClient->Visible() == CustomAction()->Visible();
}

bool TControlActionLink::IsHelpLinked() {
    const TCustomAction* A = CustomAction();
    return TActionLink::IsHelpLinked() && FClient->HelpType() == A->HelpType() &&
           FClient->HelpKeyword() == A->HelpKeyword() && FClient->HelpContext() == A->HelpContext();
}

bool TControlActionLink::IsOnExecuteLinked() { return TActionLink::IsOnExecuteLinked() && !FClient->OnClick; }

void TControlActionLink::SetCaption(const String& Value) {
    if (IsCaptionLinked()) FClient->SetCaption(Value);
}

void TControlActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) SetClientChecked(Value);
}

void TControlActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked()) FClient->SetEnabled(Value);
}

void TControlActionLink::SetHint(const String& Value) {
    if (IsHintLinked()) FClient->SetHint(Value);
}

void TControlActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked()) FClient->SetVisible(Value);
}

void TControlActionLink::SetHelpType(THelpType Value) {
    if (IsHelpLinked()) FClient->SetHelpType(Value);
}

void TControlActionLink::SetHelpKeyword(const String& Value) {
    if (IsHelpLinked()) FClient->SetHelpKeyword(Value);
}

void TControlActionLink::SetHelpContext(THelpContext Value) {
    if (IsHelpLinked()) FClient->SetHelpContext(Value);
}

void TControlActionLink::ApplyChecked(bool Value, bool CheckDefaults) {
    bool Checked = false;
    if (HasCheckState(FClient, Checked) && !(CheckDefaults && Checked)) SetClientChecked(Value);
}

// Checking a check box clicks it; that click is the action's own change, not the user's.
void TControlActionLink::SetClientChecked(bool Value) {
    FClicksDisabled = true;
    TScopeGuard Checked([&] { FClicksDisabled = false; });
    SetCheckState(FClient, Value);
}

void TMenuActionLink::AssignClient(TObject* AClient) { FClient = static_cast<TMenuItem*>(AClient); }

bool TMenuActionLink::IsCaptionLinked() {
    return TActionLink::IsCaptionLinked() && FClient->Caption() == CustomAction()->Caption();
}

bool TMenuActionLink::IsCheckedLinked() {
    return TActionLink::IsCheckedLinked() && FClient->Checked() == CustomAction()->Checked();
}

bool TMenuActionLink::IsEnabledLinked() {
    return TActionLink::IsEnabledLinked() && FClient->Enabled() == CustomAction()->Enabled();
}

bool TMenuActionLink::IsGroupIndexLinked() {
    return TActionLink::IsGroupIndexLinked() && FClient->GroupIndex() == CustomAction()->GroupIndex();
}

bool TMenuActionLink::IsHintLinked() {
    return TActionLink::IsHintLinked() && FClient->Hint() == CustomAction()->Hint();
}

bool TMenuActionLink::IsImageIndexLinked() {
    return TActionLink::IsImageIndexLinked() && FClient->ImageIndex() == CustomAction()->ImageIndex();
}

bool TMenuActionLink::IsShortCutLinked() {
    return TActionLink::IsShortCutLinked() && FClient->ShortCut() == CustomAction()->ShortCut();
}

bool TMenuActionLink::IsVisibleLinked() {
    return TActionLink::IsVisibleLinked() && FClient->Visible() == CustomAction()->Visible();
}

bool TMenuActionLink::IsOnExecuteLinked() { return TActionLink::IsOnExecuteLinked() && !FClient->OnClick; }

void TMenuActionLink::SetCaption(const String& Value) {
    if (IsCaptionLinked()) FClient->SetCaption(Value);
}

void TMenuActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) FClient->SetChecked(Value);
}

void TMenuActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked()) FClient->SetEnabled(Value);
}

void TMenuActionLink::SetGroupIndex(Integer Value) {
    if (IsGroupIndexLinked()) FClient->SetGroupIndex(Byte(Value));
}

void TMenuActionLink::SetHint(const String& Value) {
    if (IsHintLinked()) FClient->SetHint(Value);
}

void TMenuActionLink::SetImageIndex(Integer Value) {
    if (IsImageIndexLinked()) FClient->SetImageIndex(Value);
}

void TMenuActionLink::SetShortCut(TShortCut Value) {
    if (IsShortCutLinked()) FClient->SetShortCut(Value);
}

void TMenuActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked()) FClient->SetVisible(Value);
}
