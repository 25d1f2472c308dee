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

TNotifierWindow* MakeNotifierWindow(TComponent* Owner, TNotifyEvent OnThemeChange) {
    auto* Window = new TNotifierWindow(Owner);
    for (TComponent* C = Owner; C; C = C->Owner())
        if (auto* Parent = dynamic_cast<TWinControl*>(C)) {
            Window->SetVisible(false);
            Window->SetParent(Parent);
            break;
        }
    Window->OnThemeChange = std::move(OnThemeChange);
    return Window;
}

void RegisterNotifierWindow(TNotifierWindow* Window, bool Register) {
    if (!Window->Parent()) return;
    TThemeNotifier* Notifier = GetThemeNotifier(Window->Parent());
    if (Register) Notifier->RegisterWindow(Window->Handle());
    else Notifier->UnRegisterWindow(Window->Handle());
}

}  // namespace PageStylers
