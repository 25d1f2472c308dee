// Taking an item out of a list that holds it once, from the back: lists of parts usually lose
// them in the reverse of their coming, so freeing many costs no search through all of them.
#pragma once
#include <algorithm>
#include <iterator>
#include <vector>

// Whether the list held the item.
template <class T, class U>
bool EraseLastOf(std::vector<T>& List, const U& Item) {
    const auto It = std::find(List.rbegin(), List.rend(), Item);
    if (It == List.rend()) return false;
    List.erase(std::next(It).base());
    return true;
}
