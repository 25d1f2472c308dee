// TList: an ordered list of untyped pointers that it does not own.
#pragma once
#include <functional>
#include <vector>

#include "platform/rtl/Object.h"

// <0, 0 or >0 as Item1 sorts before, with or after Item2.
using TListSortCompare = std::function<Integer(void* Item1, void* Item2)>;

// Index errors raise EListError "List index out of bounds (<index>)".
class TList : public TObject {
public:
    Integer Count() const { return Integer(FItems.size()); }
    void* Items(Integer Index) const;
    void SetItems(Integer Index, void* Item);
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }

    Integer Add(void* Item);
    void Insert(Integer Index, void* Item);
    void Delete(Integer Index);
    // Remove and Extract take the first occurrence out; Remove answers its index (-1: absent),
    // Extract the item (nullptr: absent).
    Integer Remove(void* Item);
    void* Extract(void* Item);
    void Clear() { FItems.clear(); }
    Integer IndexOf(void* Item) const;

    void Exchange(Integer Index1, Integer Index2);
    void Move(Integer CurIndex, Integer NewIndex);
    // Equal items keep their order.
    void Sort(const TListSortCompare& Compare);

private:
    void CheckIndex(Integer Index, Integer Limit) const;
    std::vector<void*> FItems;
};
