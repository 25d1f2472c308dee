// What the pager's source files share.
#pragma once
#include "pages/VazOfficePager.h"

namespace VazOfficePagerPrivate {

inline bool Designing(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDesigning); }
inline bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }
inline bool Reading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csReading); }
inline bool BeingDestroyed(const TComponent* C) {
    return C->ComponentState().Contains(TComponentStateItem::csDestroying);
}

// Posted to place the hidden pages after adds moved the page area.
UINT WM_OPALIGNPAGES();

// The tab position as the painters number it: 0 top, 1 bottom, 2 left, 3 right.
inline Integer PositionCode(TTabPosition P) { return Integer(P); }

}  // namespace VazOfficePagerPrivate
