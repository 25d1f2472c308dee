#include "pages/PageStylers.h"

namespace PageStylers {

void* TDbgList::GetItemsEx(Integer Index) const {
    if (Index >= Count()) throw Exception("Index out of bounds in list read access");
    return Items(Index);
}

void TDbgList::SetItemsEx(Integer Index, void* Value) {
    if (Index >= Count()) throw Exception("Index out of bounds in list write access");
    SetItems(Index, Value);
}

}  // namespace PageStylers
