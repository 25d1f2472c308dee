#include "platform/core/Collection.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuard.h"

// ---------------------------------------------------------------------------------------------
// TCollectionItem

TCollectionItem::TCollectionItem(TCollection* Collection) { SetCollection(Collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* Value) {
    if (FCollection == Value) return;
    if (FCollection) FCollection->RemoveItem(this);
    if (Value) Value->InsertItem(this);
}

Integer TCollectionItem::Index() const {
    if (!FCollection) return -1;
    // Looked for from both ends at once: the items asked for most, the first ones and the last
    // (a collection is cleared from its end), are found at once in a collection of any size.
    const auto& Items = FCollection->FItems;
    for (size_t Front = 0, Back = Items.size(); Front < Back; ++Front) {
        if (Items[Front] == this) return Integer(Front);
        if (Items[--Back] == this) return Integer(Back);
    }
    return Integer(Items.size());
}

void TCollectionItem::SetIndex(Integer Value) {
    const Integer CurIndex = Index();
    if (CurIndex < 0 || CurIndex == Value) return;
    FCollection->MoveItem(CurIndex, Value);
    Changed(true);
}

String TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::SetDisplayName(const String& /*Value*/) { Changed(false); }

void TCollectionItem::Changed(bool AllItems) {
    if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(AllItems ? nullptr : this);
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

// ---------------------------------------------------------------------------------------------
// TCollection

TCollection::TCollection(TCollectionItemClass ItemClass) : FItemClass(std::move(ItemClass)) {}

TCollection::~TCollection() {
    FUpdateCount = 1;  // no updates while going away
    Clear();
}

TCollectionItem* TCollection::Add() { return FItemClass(this); }

TCollectionItem* TCollection::Insert(Integer Index) {
    if (Index < 0 || Index > Count()) IndexError(Index);
    TCollectionItem* Item = Add();
    Item->SetIndex(Index);
    return Item;
}

void TCollection::Delete(Integer Index) {
    TCollectionItem* Item = Items(Index);
    Notify(Item, TCollectionNotification::cnDeleting);
    delete Item;
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    while (!FItems.empty()) delete FItems.back();
    EndUpdate();
}

TCollectionItem* TCollection::Items(Integer Index) const {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FItems[size_t(Index)];
}

void TCollection::SetItems(Integer Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }

TCollectionItem* TCollection::FindItemID(Integer ID) const {
    for (TCollectionItem* Item : FItems)
        if (Item->FID == ID) return Item;
    return nullptr;
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
    --FUpdateCount;
    Changed();
}

void TCollection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCollection*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    TScopeGuard Update([&] { EndUpdate(); });
    Clear();
    for (TCollectionItem* Item : Other->FItems) Add()->Assign(Item);
}

void TCollection::Update(TCollectionItem* /*Item*/) {}

void TCollection::Notify(TCollectionItem* /*Item*/, TCollectionNotification /*Action*/) {}

TPersistent* TCollection::GetOwner() const { return nullptr; }

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    Item->FID = FNextID++;
    Notify(Item, TCollectionNotification::cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    Notify(Item, TCollectionNotification::cnExtracting);
    // From the end: clearing frees the items last first.
    FItems.erase(std::find(FItems.rbegin(), FItems.rend(), Item).base() - 1);
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(Integer CurIndex, Integer NewIndex) {
    if (NewIndex < 0 || NewIndex >= Count()) IndexError(NewIndex);
    TCollectionItem* Item = FItems[size_t(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, Item);
}

void TCollection::ExchangeItems(Integer Index1, Integer Index2) {
    std::swap(FItems.at(size_t(Index1)), FItems.at(size_t(Index2)));
}

void TCollection::IndexError(Integer Index) {
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}
