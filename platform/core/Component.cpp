#include "platform/core/Component.h"

#include "platform/core/Streaming.h"

#include <algorithm>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/VectorUtils.h"

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(Integer Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[size_t(Index)];
}

Integer TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    const auto& Siblings = FOwner->FComponents;
    return Integer(std::find(Siblings.begin(), Siblings.end(), this) - Siblings.begin());
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty()) return nullptr;
    const auto It = FNamedComponents.find(AName);
    return It == FNamedComponents.end() ? nullptr : It->second;
}

void TComponent::SetName(const String& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner) {
        FOwner->ValidateRename(this, FName, NewName);
        FOwner->UnindexName(this);
    }
    FName = NewName;
    if (FOwner) FOwner->IndexName(this);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) const {
    const TComponent* Holder = FindComponent(NewName);
    if (AComponent && !SameText(CurName, NewName) && Holder && Holder != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::InsertComponent(TComponent* AComponent) {
    ValidateRename(AComponent, "", AComponent->FName);  // before it leaves its owner
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    if (FComponentState.Contains(TComponentStateItem::csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    Notification(AComponent, TOperation::opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
}

void TComponent::Remove(TComponent* AComponent) {
    UnindexName(AComponent);
    EraseLastOf(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

// Names are unique among the owned components (ValidateRename): one entry each.
void TComponent::IndexName(TComponent* AComponent) {
    if (!AComponent->FName.empty()) FNamedComponents.emplace(AComponent->FName, AComponent);
}

void TComponent::UnindexName(TComponent* AComponent) {
    const auto It = FNamedComponents.find(AComponent->FName);
    if (It != FNamedComponents.end() && It->second == AComponent) FNamedComponents.erase(It);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Instance = FComponents.back();
        // Siblings hear of the removal only when someone asked to: the rest go down together.
        if (Instance->FComponentState.Contains(TComponentStateItem::csFreeNotification))
            RemoveComponent(Instance);
        else
            Remove(Instance);
        delete Instance;
    }
}

void TComponent::Destroying() {
    if (FComponentState.Contains(TComponentStateItem::csDestroying)) return;
    FComponentState.Include(TComponentStateItem::csDestroying);
    for (TComponent* Component : FComponents) Component->Destroying();
}

// A component under another owner is told through the lists, each holding the other; one under
// the same owner hears of it as a sibling, even while their owner goes down.
void TComponent::FreeNotification(TComponent* AComponent) {
    if (!FOwner || AComponent->FOwner != FOwner) {
        if (!FreeNotifies(AComponent)) {
            FFreeNotifies.push_back(AComponent);
            AComponent->FFreeNotifies.push_back(this);
            AComponent->FComponentState.Include(TComponentStateItem::csFreeNotification);
        }
    } else {
        FSiblingAsked = true;
    }
    FComponentState.Include(TComponentStateItem::csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!FreeNotifies(AComponent)) return;
    RemoveNotification(AComponent);
    AComponent->RemoveNotification(this);
}

// The pair is in both lists or in neither: the shorter one answers.
bool TComponent::FreeNotifies(const TComponent* AComponent) const {
    const bool Mine = FFreeNotifies.size() <= AComponent->FFreeNotifies.size();
    const std::vector<TComponent*>& Shorter = Mine ? FFreeNotifies : AComponent->FFreeNotifies;
    return std::find(Shorter.begin(), Shorter.end(), Mine ? AComponent : this) != Shorter.end();
}

void TComponent::RemoveNotification(TComponent* AComponent) { EraseLastOf(FFreeNotifies, AComponent); }

void TComponent::RemoveFreeNotifications() {
    while (!FFreeNotifies.empty()) {
        TComponent* Other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Other->RemoveNotification(this);
        Other->Notification(this, TOperation::opRemove);
    }
}

// Owned components hear of removals, so that their references to the removed one are cleared.
// Nothing here listens for additions among its siblings: an insertion is the owner's alone, and
// telling every sibling of every newcomer would take time growing with the square of their
// number. While this component goes down, what it owns goes down with it: a removal is passed
// on then only when a sibling asked for it (FreeNotification).
void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opInsert || !AComponent) return;
    RemoveFreeNotification(AComponent);
    if (FComponentState.Contains(TComponentStateItem::csDestroying) && !AComponent->FSiblingAsked) return;
    // Backwards, and re-checked each step: a notified component may remove itself.
    for (size_t I = FComponents.size(); I-- > 0;)
        if (I < FComponents.size()) FComponents[I]->Notification(AComponent, Operation);
}

void TComponent::BeginLoading() {
    FComponentState += {TComponentStateItem::csLoading, TComponentStateItem::csReading};
    for (TComponent* Component : FComponents) Component->BeginLoading();
}

void TComponent::EndLoading() {
    FComponentState -= {TComponentStateItem::csLoading, TComponentStateItem::csReading};
    Loaded();
    for (TComponent* Component : FComponents) Component->EndLoading();
}

void TComponent::Loaded() {}

void TComponent::SetSubComponent(bool Value) {
    if (Value) FComponentStyle.Include(TComponentStyleItem::csSubComponent);
    else FComponentStyle.Exclude(TComponentStyleItem::csSubComponent);
}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    if (Root != this) return;
    for (TComponent* Component : FComponents)
        if (!Component->HasParent() && !Component->FComponentStyle.Contains(TComponentStyleItem::csSubComponent))
            Proc(Component);
}

void TComponent::ReadState(TReader* Reader) { Reader->ReadData(this); }

const TPropTable* TComponent::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("Tag", &TComponent::FTag, &TComponent::SetTag, 0)});
    return &Table;
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    if (Value)
        FComponentState.Include(TComponentStateItem::csDesigning);
    else
        FComponentState.Exclude(TComponentStateItem::csDesigning);
    if (SetChildren)
        for (TComponent* Component : FComponents) Component->SetDesigning(Value);
}
