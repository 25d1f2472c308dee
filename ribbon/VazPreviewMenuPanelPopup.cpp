// The pop-up menus of the pane's entries: placed beside the entry and kept on the monitor, run
// modally while a message filter hook watches the menu loop for Left and for the mouse moving
// over the panel.
#include "platform/user/Menu.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenuPanel.h"

namespace {

bool Holds(const TRect& R, Integer X, Integer Y) { return R.Left <= X && X < R.Right && R.Top <= Y && Y < R.Bottom; }

}  // namespace

// The process-wide state of the one pop-up that can be open: the hook, its panel, whether the
// loop's first message was seen, and the last pointer position passed on.
class TPreviewMenuFilter {
public:
    static void Install(TVazPreviewMenuPanel* Panel) {
        FPanel = Panel;
        FFirstSeen = false;
        GetCursorPos(&FLast);
        if (!FHook) FHook = SetWindowsHookEx(WH_MSGFILTER, Proc, nullptr, GetCurrentThreadId());
    }
    static void Remove() {
        if (FHook) UnhookWindowsHookEx(std::exchange(FHook, nullptr));
        FPanel = nullptr;
    }
    // A panel that goes takes the state with it.
    static void Forget(TVazPreviewMenuPanel* Panel) {
        if (FPanel == Panel) Remove();
    }

private:
    static LRESULT Proc(int Code, WPARAM WParam, LPARAM LParam) {
        const LRESULT Result = CallNextHookEx(FHook, Code, WParam, LParam);
        if (Result != 0 || Code != MSGF_MENU || !FPanel) return Result;
        const MSG& Msg = *reinterpret_cast<MSG*>(LParam);
        if (!FFirstSeen && Msg.message != WM_MENUSELECT) {
            FFirstSeen = true;
            PostMessage(Msg.hwnd, WM_KEYDOWN, VK_DOWN, 0);  // the pop-up opens on its first item
        }
        if (Msg.message == WM_KEYDOWN) {
            FPanel->PopupKeyDown(Word(Msg.wParam));
        } else if (Msg.message == WM_MOUSEMOVE) {
            POINT P;
            GetCursorPos(&P);
            if (P.X != FLast.X || P.Y != FLast.Y) {
                FLast = P;
                FPanel->PopupMouseMove(P);
            }
        }
        return Result;
    }

    static inline HHOOK FHook = nullptr;
    static inline TVazPreviewMenuPanel* FPanel = nullptr;
    static inline bool FFirstSeen = false;
    static inline POINT FLast{};
};

TVazPreviewMenuPanel::~TVazPreviewMenuPanel() { TPreviewMenuFilter::Forget(this); }

// Beside the entry's right edge; a pop-up that would pass the monitor moves left, and the part of
// the pane it covers is remembered so that the mouse there is the pop-up's.
TPoint TVazPreviewMenuPanel::GetPopupPosition(TPopupMenu* Popup, const TRect& Entry) {
    TPoint P = ClientToScreen(TPoint{Entry.Right, Entry.Top});
    Canvas()->Font()->Assign(Font());
    Integer Width = 0;
    TMenuItem* Items = Popup->Items();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TMenuItem* Item = Items->Items(I);
        const String Shortcut = ShortCutToText(Item->ShortCut());
        Integer W = Canvas()->TextWidth(Item->Caption()) + Canvas()->TextWidth(Shortcut);
        MEASUREITEMSTRUCT Measure{};
        Measure.CtlType = ODT_MENU;
        Measure.itemID = Item->Command();
        Measure.itemWidth = Measure.itemHeight = 10;
        SendMessage(PopupListWindow(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
        if (Measure.itemWidth != 10) W = Integer(Measure.itemWidth);
        Width = std::max(Width, W);
    }
    MONITORINFO Info{};
    Info.cbSize = sizeof(Info);
    FPopupOverlapRect = Rect(-1, -1, -1, -1);
    if (GetMonitorInfo(MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST), &Info) && Info.rcMonitor.Right < P.X + Width + 52) {
        P.X = Info.rcMonitor.Right - Width - 22;
        const TPoint Local = ScreenToClient(P);
        FPopupOverlapRect = Rect(Local.X, Local.Y, Local.X + Width,
                                  Local.Y + GetSystemMetrics(SM_CYMENU) * Items->Count() + 18);
    }
    return P;
}

void TVazPreviewMenuPanel::ShowSubMenuPopup(Integer Index) {
    HideSubMenuPopup();
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List || Index < 0 || Index >= List->Count() || FSubMenuItemHot < 0 || !List->GetItem(FSubMenuItemHot)->SubMenu())
        return;
    FPopupSwitchEntry = -1;
    FSubMenuPopup = List->GetItem(FSubMenuItemHot)->SubMenu();
    FShowingPopupMenu = true;
    TPreviewMenuFilter::Install(this);
    const TPoint P = GetPopupPosition(FSubMenuPopup, GetSubMenuItemRect(Index));
    FSubMenuPopup->Popup(P.X, P.Y);
    TPreviewMenuFilter::Remove();
    FShowingPopupMenu = false;
    FSubMenuPopup = nullptr;
    FPopupOverlapRect = Rect(-1, -1, -1, -1);
    if (std::exchange(FInternalHideSubMenuPopup, false)) {
        // The panel ended it: to switch to another entry's pop-up, or on Left.
        if (const Integer Next = std::exchange(FPopupSwitchEntry, -1); Next >= 0) SetSubMenuItemHot(Next);
        return;
    }
    POINT Cursor;
    GetCursorPos(&Cursor);
    const TPoint C = ScreenToClient(Cursor);
    if (SubMenuItemAtPos(C.X, C.Y) < 0) CloseMenu();
}

// The panel's own ending of the open pop-up; the menu loop's end runs no click here.
void TVazPreviewMenuPanel::HideSubMenuPopup() {
    if (!FShowingPopupMenu) return;
    FInternalHideSubMenuPopup = true;
    EndMenu();
}

void TVazPreviewMenuPanel::PopupKeyDown(Word Key) {
    if (Key == VK_LEFT) HideSubMenuPopup();
}

void TVazPreviewMenuPanel::SwitchPopupTo(Integer Entry) {
    FPopupSwitchEntry = Entry;
    HideSubMenuPopup();
}

void TVazPreviewMenuPanel::PopupMouseMove(TPoint Screen) {
    if (WindowFromPoint(Screen) != Handle()) return;
    const TPoint P = ScreenToClient(Screen);
    if (Holds(FLeftFrameRect, P.X, P.Y)) {
        const Integer Item = ItemAtPos(P.X, P.Y);
        if (Item >= 0 && Item != FItemHot) {
            HideSubMenuPopup();
            SetItemHot(Item);
        }
        return;
    }
    if (FPopupOverlapRect.Left > 0 && Holds(FPopupOverlapRect, P.X, P.Y)) return;
    const Integer Entry = SubMenuItemAtPos(P.X, P.Y);
    if (Entry >= 0 && Entry != FSubMenuItemHot) {
        TVazPreviewSubMenuItems* List = GetShownSubItems();
        if (List->GetItem(Entry)->SubMenu()) return SwitchPopupTo(Entry);
        HideSubMenuPopup();
        SetSubMenuItemHot(Entry);
        return;
    }
    if (Entry < 0 && FSubMenuScroller.Visible() && (ScrollArrowHit(true, P.X, P.Y) || ScrollArrowHit(false, P.X, P.Y))) {
        HideSubMenuPopup();
        SetSubMenuItemHot(-1);
    }
}
