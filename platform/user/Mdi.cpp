// MDI: the client window of a frame, its child windows, the active and the maximised child, and
// the maximised child's buttons on the frame's menu bar.
#include <map>

#include "platform/user/MenuPrivate.h"

namespace {

struct TMdiClient {
    HWND Active = nullptr;
    bool Maximized = false;
    HMENU WindowMenu = nullptr;
};

std::map<HWND, TMdiClient>& Clients() {
    static std::map<HWND, TMdiClient> Map;
    return Map;
}

TMdiClient* ClientOf(HWND Client) {
    auto It = Clients().find(Client);
    return It == Clients().end() ? nullptr : &It->second;
}

HWND FrameOf(HWND Client) { return GetParent(Client); }

// The client's children, topmost first.
std::vector<HWND> Children(HWND Client) {
    std::vector<HWND> List;
    for (HWND C = GetWindow(Client, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
        if (GetWindowLongPtr(C, GWL_EXSTYLE) & WS_EX_MDICHILD) List.push_back(C);
    return List;
}

void RemoveButtons(HMENU Bar) {
    for (int I = GetMenuItemCount(Bar) - 1; I >= 0; --I) {
        MENUITEMINFO Info;
        Info.fMask = MIIM_BITMAP | MIIM_FTYPE;
        if (GetMenuItemInfo(Bar, UINT(I), TRUE, &Info) && IsMdiButton(Info.hbmpItem)) RemoveMenu(Bar, UINT(I), MF_BYPOSITION);
    }
}

void InsertButton(HMENU Bar, UINT Position, UINT Id, HBITMAP Bitmap, UINT Type, ULONG_PTR Data) {
    MENUITEMINFO Info;
    Info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_BITMAP | MIIM_DATA;
    Info.fType = MFT_BITMAP | Type;
    Info.wID = Id;
    Info.hbmpItem = Bitmap;
    Info.dwItemData = Data;
    InsertMenuItem(Bar, Position, TRUE, &Info);
}

// The maximised child's system icon first on the frame's bar, its buttons last on the right; a
// child without a system menu shows neither.
void UpdateButtons(HWND Client) {
    TMdiClient* C = ClientOf(Client);
    HMENU Bar = GetMenu(FrameOf(Client));
    if (!C) return;
    // A frame without a menu bar still hears of the change, as a bar's new buttons would tell it.
    if (!Bar) {
        SetWindowPos(FrameOf(Client), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    RemoveButtons(Bar);
    const DWORD Style = C->Active ? DWORD(GetWindowLongPtr(C->Active, GWL_STYLE)) : 0;
    if (C->Maximized && (Style & WS_SYSMENU)) {
        const auto Child = reinterpret_cast<ULONG_PTR>(C->Active);
        InsertButton(Bar, 0, 0, HBMMENU_SYSTEM, 0, Child);
        if (Style & WS_MINIMIZEBOX) InsertButton(Bar, UINT(-1), SC_MINIMIZE, HBMMENU_MBAR_MINIMIZE, MFT_RIGHTJUSTIFY, Child);
        if (Style & WS_MAXIMIZEBOX) InsertButton(Bar, UINT(-1), SC_RESTORE, HBMMENU_MBAR_RESTORE, MFT_RIGHTJUSTIFY, Child);
        InsertButton(Bar, UINT(-1), SC_CLOSE, HBMMENU_MBAR_CLOSE, MFT_RIGHTJUSTIFY, Child);
    }
    DrawMenuBar(FrameOf(Client));
}

void Maximize(HWND Client, HWND Child) {
    TMdiClient* C = ClientOf(Client);
    C->Maximized = true;
    ShowWindow(Child, SW_MAXIMIZE);
    UpdateButtons(Client);
}

void Restore(HWND Client, HWND Child) {
    TMdiClient* C = ClientOf(Client);
    if (Child == C->Active) C->Maximized = false;
    ShowWindow(Child, SW_RESTORE);
    UpdateButtons(Client);
}

// The active child maximised, restored or minimised by ShowWindow rather than through the client.
void ChildSized(HWND Client, HWND Child, WPARAM Kind) {
    TMdiClient* C = ClientOf(Client);
    if (!C || Child != C->Active || (Kind == SIZE_MAXIMIZED) == C->Maximized) return;
    C->Maximized = Kind == SIZE_MAXIMIZED;
    UpdateButtons(Client);
}

void Activate(HWND Client, HWND Child) {
    TMdiClient* C = ClientOf(Client);
    if (!C || Child == C->Active || (Child && GetParent(Child) != Client)) return;
    const HWND Old = C->Active;
    C->Active = Child;
    // A maximised child hands its state on to the child that takes its place.
    if (Old && C->Maximized) ShowWindow(Old, SW_RESTORE);
    if (Old) {
        SendMessage(Old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(Old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Old), reinterpret_cast<LPARAM>(Child));
    }
    if (Child) {
        SetWindowPos(Child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (C->Maximized) ShowWindow(Child, SW_MAXIMIZE);
        SendMessage(Child, WM_NCACTIVATE, TRUE, 0);
        SendMessage(Child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Old), reinterpret_cast<LPARAM>(Child));
        if (GetActiveWindow() == FrameOf(Client)) SetFocus(Child);
    } else {
        C->Maximized = false;
    }
    UpdateButtons(Client);
}

// The next child after From (or before it), skipping hidden ones.
HWND Neighbour(HWND Client, HWND From, bool Previous) {
    std::vector<HWND> List = Children(Client);
    std::erase_if(List, [](HWND W) { return !IsWindowVisible(W); });
    if (List.empty()) return nullptr;
    auto It = std::find(List.begin(), List.end(), From);
    if (It == List.end()) return List.front();
    const size_t Index = size_t(It - List.begin());
    return List[(Previous ? Index + List.size() - 1 : Index + 1) % List.size()];
}

void Arrange(HWND Client, bool Tile) {
    std::vector<HWND> List = Children(Client);
    std::erase_if(List, [](HWND W) { return !IsWindowVisible(W) || IsIconic(W); });
    TMdiClient* C = ClientOf(Client);
    if (C->Maximized && C->Active) Restore(Client, C->Active);
    RECT Area;
    GetClientRect(Client, &Area);
    const int Step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    for (size_t I = 0; I < List.size(); ++I) {
        const int N = int(List.size()), K = int(I);
        RECT R = Tile ? RECT{0, Area.Height() * K / N, Area.Width(), Area.Height() * (K + 1) / N}
                      : Bounds(Step * K, Step * K, Area.Width() * 3 / 4, Area.Height() * 3 / 4);
        // Cascaded windows stack with the first on top.
        const HWND Window = Tile ? List[I] : List[List.size() - 1 - I];
        SetWindowPos(Window, nullptr, R.Left, R.Top, R.Width(), R.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Forget(HWND Client, HWND Child) {
    TMdiClient* C = ClientOf(Client);
    if (!C || C->Active != Child) return;
    C->Active = nullptr;
    const bool WasMaximized = C->Maximized;
    C->Maximized = false;
    HWND Next = Neighbour(Client, Child, false);
    if (Next == Child) Next = nullptr;
    if (Next) {
        Activate(Client, Next);
        if (WasMaximized) Maximize(Client, Next);
    } else {
        UpdateButtons(Client);
    }
}

}  // namespace

LRESULT MDIClientProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const auto Child = reinterpret_cast<HWND>(WParam);
    switch (Msg) {
        case WM_CREATE: {
            auto* Create = reinterpret_cast<CREATESTRUCT*>(LParam);
            auto* Params = static_cast<CLIENTCREATESTRUCT*>(Create->lpCreateParams);
            Clients()[Wnd].WindowMenu = Params ? static_cast<HMENU>(Params->hWindowMenu) : nullptr;
            return 0;
        }
        case WM_NCDESTROY: Clients().erase(Wnd); break;
        case WM_MDIACTIVATE: Activate(Wnd, Child); return 0;
        case WM_MDIGETACTIVE: {
            TMdiClient* C = ClientOf(Wnd);
            if (LParam) *reinterpret_cast<BOOL*>(LParam) = C && C->Maximized;
            return C ? reinterpret_cast<LRESULT>(C->Active) : 0;
        }
        case WM_MDIMAXIMIZE:
            Activate(Wnd, Child);
            Maximize(Wnd, Child);
            return 0;
        case WM_MDIRESTORE: Restore(Wnd, Child); return 0;
        case WM_MDIDESTROY: DestroyWindow(Child); return 0;
        case WM_MDINEXT: Activate(Wnd, Neighbour(Wnd, Child ? Child : ClientOf(Wnd)->Active, LParam != 0)); return 0;
        case WM_MDICASCADE: Arrange(Wnd, false); return TRUE;
        case WM_MDITILE: Arrange(Wnd, true); return TRUE;
        case WM_MDIICONARRANGE: return 0;
        case WM_MDISETMENU: {
            const HWND Frame = FrameOf(Wnd);
            HMENU Old = GetMenu(Frame);
            if (WParam) SetMenu(Frame, reinterpret_cast<HMENU>(WParam));
            if (LParam) ClientOf(Wnd)->WindowMenu = reinterpret_cast<HMENU>(LParam);
            UpdateButtons(Wnd);
            return reinterpret_cast<LRESULT>(Old);
        }
        case WM_MDIREFRESHMENU:
            UpdateButtons(Wnd);
            return reinterpret_cast<LRESULT>(GetMenu(FrameOf(Wnd)));
        case WM_SIZE: {
            TMdiClient* C = ClientOf(Wnd);
            if (C && C->Maximized && C->Active) ShowWindow(C->Active, SW_MAXIMIZE);
            break;
        }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

LRESULT DefFrameProc(HWND Wnd, HWND MDIClient, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMdiClient* C = MDIClient ? ClientOf(MDIClient) : nullptr;
    switch (Msg) {
        case WM_SIZE:
            if (MDIClient) {
                RECT R;
                GetClientRect(Wnd, &R);
                MoveWindow(MDIClient, 0, 0, R.Width(), R.Height(), TRUE);
            }
            break;
        case WM_SETFOCUS:
            if (C && C->Active) SetFocus(C->Active);
            else if (MDIClient) SetFocus(MDIClient);
            return 0;
        case WM_COMMAND: {
            const UINT Id = LOWORD(WParam);
            if (C && C->Maximized && C->Active && (Id == SC_MINIMIZE || Id == SC_RESTORE || Id == SC_CLOSE)) {
                SendMessage(C->Active, WM_SYSCOMMAND, Id, 0);
                return 0;
            }
            break;
        }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

LRESULT DefMDIChildProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const HWND Client = GetParent(Wnd);
    switch (Msg) {
        case WM_SYSCOMMAND:
            switch (WParam & 0xFFF0) {
                case SC_MAXIMIZE: SendMessage(Client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(Wnd), 0); return 0;
                case SC_RESTORE: SendMessage(Client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(Wnd), 0); return 0;
                case SC_NEXTWINDOW: SendMessage(Client, WM_MDINEXT, 0, 0); return 0;
            }
            break;
        case WM_SHOWWINDOW:
            if (WParam) SendMessage(Client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Wnd), 0);
            break;
        case WM_CHILDACTIVATE:
        case WM_MOUSEACTIVATE:
            SendMessage(Client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Wnd), 0);
            break;
        case WM_SETTEXT: {
            const LRESULT Result = DefWindowProc(Wnd, Msg, WParam, LParam);
            DrawMenuBar(GetParent(Client));
            return Result;
        }
        case WM_SIZE:
            if (WParam == SIZE_MAXIMIZED || WParam == SIZE_RESTORED || WParam == SIZE_MINIMIZED) ChildSized(Client, Wnd, WParam);
            break;
        case WM_DESTROY: Forget(Client, Wnd); break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
