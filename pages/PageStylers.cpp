#include "pages/PageStylers.h"

#include "graphics/VazStyleIF.h"

namespace PageStylers {

void* TDbgList::GetItemsEx(Integer Index) const {
    if (Index >= Count()) throw Exception("Index out of bounds in list read access");
    return Items(Index);
}

void TDbgList::SetItemsEx(Integer Index, void* Value) {
    if (Index >= Count()) throw Exception("Index out of bounds in list write access");
    SetItems(Index, Value);
}

void TNotifierWindow::WndProc(TMessage& Message) {
    if ((Message.Msg == WM_THEMECHANGED || Message.Msg == WM_OFFICETHEMECHANGE) && OnThemeChange) OnThemeChange(this);
    TWinControl::WndProc(Message);
}

}  // namespace PageStylers
