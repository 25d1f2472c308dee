#include "platform/rtl/List.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

void TList::CheckIndex(Integer Index, Integer Limit) const {
    if (Index < 0 || Index >= Limit) throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
}

void* TList::Items(Integer Index) const {
    CheckIndex(Index, Count());
    return FItems[size_t(Index)];
}

void TList::SetItems(Integer Index, void* Item) {
    CheckIndex(Index, Count());
    FItems[size_t(Index)] = Item;
}

Integer TList::Add(void* Item) {
    FItems.push_back(Item);
    return Count() - 1;
}

void TList::Insert(Integer Index, void* Item) {
    CheckIndex(Index, Count() + 1);
    FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(Integer Index) {
    CheckIndex(Index, Count());
    FItems.erase(FItems.begin() + Index);
}

Integer TList::Remove(void* Item) {
    const Integer Index = IndexOf(Item);
    if (Index >= 0) Delete(Index);
    return Index;
}

void* TList::Extract(void* Item) { return Remove(Item) >= 0 ? Item : nullptr; }

Integer TList::IndexOf(void* Item) const {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : Integer(It - FItems.begin());
}

void TList::Exchange(Integer Index1, Integer Index2) {
    CheckIndex(Index1, Count());
    CheckIndex(Index2, Count());
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

void TList::Move(Integer CurIndex, Integer NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckIndex(NewIndex, Count());
    void* Item = Items(CurIndex);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, Item);
}

void TList::Sort(const TListSortCompare& Compare) {
    std::stable_sort(FItems.begin(), FItems.end(), [&](void* A, void* B) { return Compare(A, B) < 0; });
}
