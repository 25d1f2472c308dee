// What the pager's and the status bar's stylers share: the list of the controls they serve, with
// checked access, and the hidden window that hears theme changes (graphics'). Each unit names them
// in its own namespace.
#pragma once
#include "graphics/VazStyleIF.h"
#include "platform/rtl/List.h"

namespace PageStylers {

// A list whose indexed access names the failing direction.
class TDbgList : public TList {
public:
    // Exception "Index out of bounds in list read access" for an index at or beyond Count.
    void* GetItemsEx(Integer Index) const;
    // Exception "Index out of bounds in list write access" likewise.
    void SetItemsEx(Integer Index, void* Value);
};

using VazStyleIF::MakeNotifierWindow;
using VazStyleIF::RegisterNotifierWindow;
using VazStyleIF::TNotifierWindow;

}  // namespace PageStylers
