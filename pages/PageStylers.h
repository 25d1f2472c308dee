// What the pager's and the status bar's stylers share: the list of the controls they serve, with
// checked access, and the hidden window that hears theme changes. Each unit names them in its own
// namespace.
#pragma once
#include "platform/forms/Controls.h"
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

// The styler's hidden window: OnThemeChange on a visual-style or Office theme change.
class TNotifierWindow : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnThemeChange;

protected:
    void WndProc(TMessage& Message) override;
};

// A styler's notifier window: hidden, a child of the first windowed control among Owner and its
// owners (so that it gets a window), calling OnThemeChange.
TNotifierWindow* MakeNotifierWindow(TComponent* Owner, TNotifyEvent OnThemeChange);
// Puts the window on the process-wide theme notifier's list, or takes it off; nothing for a window
// that found no windowed owner.
void RegisterNotifierWindow(TNotifierWindow* Window, bool Register);

}  // namespace PageStylers
