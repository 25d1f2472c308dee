// The modal menu loop: pop-up windows for the open menus, mouse and keyboard navigation, the
// owner's notifications, and the command chosen.
#include <algorithm>
#include <cctype>

#include "platform/user/MenuPrivate.h"

namespace {

constexpr LPCSTR PopupClassName = "#32768";

struct TLevel {
    HMENU Menu = nullptr;
    HWND Wnd = nullptr;  // nullptr: the window's menu bar
};

struct TTracker {
    HWND Owner = nullptr;
    UINT Flags = 0;
    TWnd* BarWindow = nullptr;
    std::vector<TLevel> Levels;
    bool Done = false;
    bool Chosen = false;
    UINT Command = 0;
    bool SystemCommand = false;
    TTracker* Outer = nullptr;  // TPM_RECURSE
};

thread_local TTracker* Tracking = nullptr;

TMenuRec& Rec(const TLevel& L) { return *FindMenuRec(L.Menu); }

void Notify(TTracker& T, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!(T.Flags & TPM_NONOTIFY)) SendMessage(T.Owner, Msg, WParam, LParam);
    // The loop's message filter hears of each selection and of the closing too.
    if (Msg == WM_MENUSELECT) {
        MSG Select{T.Owner, Msg, WParam, LParam, DWORD(GetMessageTime()), {}};
        GetCursorPos(&Select.pt);
        CallMsgFilter(&Select, MSGF_MENU);
    }
}

int Selected(const TLevel& L) {
    TMenuRec* M = FindMenuRec(L.Menu);
    for (size_t I = 0; M && I < M->Items.size(); ++I)
        if (M->Items[I].State & MFS_HILITE) return int(I);
    return -1;
}

void Repaint(TTracker& T, const TLevel& L) {
    if (L.Wnd) {
        InvalidateRect(L.Wnd, nullptr, TRUE);
        UpdateWindow(L.Wnd);
    } else if (T.BarWindow) {
        DrawMenuBar(T.BarWindow->Handle);
    }
}

LRESULT PopupProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_PAINT: {
            PAINTSTRUCT Ps;
            HDC Dc = BeginPaint(Wnd, &Ps);
            auto Menu = reinterpret_cast<HMENU>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
            if (TMenuRec* M = FindMenuRec(Menu)) {
                HFONT Font = CreateMenuFont();
                HGDIOBJ Old = SelectObject(Dc, Font);
                for (size_t I = 0; I < M->Items.size(); ++I)
                    DrawMenuEntry(*M, int(I), Dc, Tracking ? Tracking->Owner : nullptr, false);
                SelectObject(Dc, Old);
                DeleteObject(Font);
            }
            EndPaint(Wnd, &Ps);
            return 0;
        }
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

void RegisterPopupClass() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    WNDCLASSEX C;
    C.style = CS_SAVEBITS | CS_DROPSHADOW;
    C.lpfnWndProc = PopupProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    C.lpszClassName = PopupClassName;
    RegisterClassEx(&C);
}

// Where a menu of Size goes for the point and alignment flags, kept on the monitor and off
// Exclude (screen coordinates).
POINT PlacePopup(POINT At, SIZE Size, UINT Flags, const RECT* Exclude) {
    int X = At.X, Y = At.Y;
    if (Flags & TPM_CENTERALIGN) X -= Size.cx / 2;
    else if (Flags & TPM_RIGHTALIGN) X -= Size.cx;
    if (Flags & TPM_VCENTERALIGN) Y -= Size.cy / 2;
    else if (Flags & TPM_BOTTOMALIGN) Y -= Size.cy;
    MONITORINFO Info;
    GetMonitorInfo(MonitorFromPoint(At, MONITOR_DEFAULTTONEAREST), &Info);
    const RECT& Work = Info.rcWork;
    if (X + Size.cx > Work.Right) X = (Flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN)) ? Work.Right - Size.cx : At.X - Size.cx;
    if (Y + Size.cy > Work.Bottom) Y = (Flags & (TPM_VCENTERALIGN | TPM_BOTTOMALIGN)) ? Work.Bottom - Size.cy : At.Y - Size.cy;
    X = std::max(X, int(Work.Left));
    Y = std::max(Y, int(Work.Top));
    RECT Menu = Bounds(X, Y, Size.cx, Size.cy), Overlap;
    if (Exclude && IntersectRect(&Overlap, &Menu, Exclude)) {
        if (Flags & TPM_VERTICAL) Y = Exclude->Bottom + Size.cy <= Work.Bottom ? Exclude->Bottom : Exclude->Top - Size.cy;
        else X = Exclude->Right + Size.cx <= Work.Right ? Exclude->Right : Exclude->Left - Size.cx;
    }
    return {X, Y};
}

void OpenPopup(TTracker& T, HMENU Menu, POINT At, UINT Flags, const RECT* Exclude) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return;
    LayoutPopup(*M, T.Owner);
    RegisterPopupClass();
    RECT Frame = FrameInsets(WS_POPUP | WS_DLGFRAME, 0);
    SIZE Size{M->Size.cx + Frame.Left + Frame.Right, M->Size.cy + Frame.Top + Frame.Bottom};
    POINT P = PlacePopup(At, Size, Flags, Exclude);
    HWND Wnd = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, PopupClassName, "",
                              WS_POPUP | WS_DLGFRAME, P.X, P.Y, Size.cx, Size.cy, T.Owner, nullptr, nullptr, nullptr);
    SetWindowLongPtr(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Menu));
    M->Shown = Wnd;
    T.Levels.push_back({Menu, Wnd});
    ShowWindow(Wnd, SW_SHOWNOACTIVATE);
    UpdateWindow(Wnd);
}

// Closes the pop-ups of the levels from First on.
void CloseFrom(TTracker& T, size_t First) {
    while (T.Levels.size() > First) {
        TLevel L = T.Levels.back();
        T.Levels.pop_back();
        if (TMenuRec* M = FindMenuRec(L.Menu)) {
            for (TMenuEntry& E : M->Items) E.State &= ~MFS_HILITE;
            M->Shown = nullptr;
        }
        if (L.Wnd) {
            DestroyWindow(L.Wnd);
            Notify(T, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(L.Menu), 0);
        }
    }
}

void Select(TTracker& T, size_t Level, int Item, bool Mouse) {
    CloseFrom(T, Level + 1);
    TLevel L = T.Levels[Level];
    TMenuRec& M = Rec(L);
    if (Item >= 0 && M.Items[size_t(Item)].Separator()) Item = -1;
    int Old = Selected(L);
    if (Old == Item) return;
    if (Old >= 0) M.Items[size_t(Old)].State &= ~MFS_HILITE;
    if (Item >= 0) {
        TMenuEntry& E = M.Items[size_t(Item)];
        E.State |= MFS_HILITE;
        UINT Flags = (E.State | E.Type | (E.SubMenu ? MF_POPUP : 0) | (Mouse ? MF_MOUSESELECT : 0) |
                      (M.System ? MF_SYSMENU : 0)) & 0xFFFF;
        Notify(T, WM_MENUSELECT, MAKEWPARAM(E.SubMenu ? UINT(Item) : E.Id, Flags),
               reinterpret_cast<LPARAM>(L.Menu));
    }
    Repaint(T, L);
}

RECT ScreenItemRect(TTracker& T, const TLevel& L, int Item) {
    RECT R = Rec(L).Items[size_t(Item)].Rect;
    POINT O{};
    if (L.Wnd) ClientToScreen(L.Wnd, &O);
    else O = WindowOrigin(*T.BarWindow);
    OffsetRect(&R, O.X, O.Y);
    return R;
}

// Opens the sub-menu of the selected item of Level; SelectFirst for the keyboard.
void OpenSubMenu(TTracker& T, size_t Level, bool SelectFirst) {
    TLevel L = T.Levels[Level];
    int Item = Selected(L);
    if (Item < 0) return;
    TMenuEntry& E = Rec(L).Items[size_t(Item)];
    if (!E.SubMenu || E.Disabled() || !IsMenu(E.SubMenu)) return;
    CloseFrom(T, Level + 1);
    HMENU Sub = E.SubMenu;
    Notify(T, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Sub), MAKELPARAM(Item, Rec(L).System ? 1 : 0));
    if (!IsMenu(Sub) || !IsMenu(L.Menu) || GetMenuItemCount(Sub) <= 0) return;
    RECT Item_ = ScreenItemRect(T, L, Item);
    if (L.Wnd) OpenPopup(T, Sub, {Item_.Right, Item_.Top - 3}, TPM_LEFTALIGN, &Item_);
    else OpenPopup(T, Sub, {Item_.Left, Item_.Bottom}, TPM_LEFTALIGN | TPM_VERTICAL, &Item_);
    if (SelectFirst) {
        TMenuRec& S = *FindMenuRec(Sub);
        for (size_t I = 0; I < S.Items.size(); ++I)
            if (!S.Items[I].Separator()) return Select(T, T.Levels.size() - 1, int(I), false);
    }
}

// Chooses the item of Level: a command ends the loop, a sub-menu opens.
void Choose(TTracker& T, size_t Level, int Item, bool Keyboard) {
    if (Item < 0) return;
    TLevel L = T.Levels[Level];
    TMenuEntry& E = Rec(L).Items[size_t(Item)];
    if (E.Separator() || E.Disabled()) return;
    if (E.SubMenu) {
        Select(T, Level, Item, !Keyboard);
        return OpenSubMenu(T, Level, Keyboard);
    }
    T.Chosen = true;
    T.Command = E.Id;
    T.SystemCommand = Rec(L).System;
    T.Done = true;
}

// The level and item at a screen point; false outside every open menu.
bool HitTest(TTracker& T, POINT Pt, size_t& Level, int& Item) {
    for (size_t I = T.Levels.size(); I-- > 0;) {
        const TLevel& L = T.Levels[I];
        RECT Area;
        if (L.Wnd) {
            GetWindowRect(L.Wnd, &Area);
        } else {
            Area = MenuBarRect(*T.BarWindow);
            POINT O = WindowOrigin(*T.BarWindow);
            OffsetRect(&Area, O.X, O.Y);
        }
        if (!PtInRect(&Area, Pt)) continue;
        Level = I;
        Item = -1;
        TMenuRec& M = Rec(L);
        for (size_t J = 0; J < M.Items.size(); ++J) {
            RECT R = ScreenItemRect(T, L, int(J));
            if (PtInRect(&R, Pt)) Item = int(J);
        }
        return true;
    }
    return false;
}

bool IsButtonDown(UINT Msg) {
    switch (Msg) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK:
            return true;
    }
    return false;
}

bool IsButtonUp(UINT Msg) {
    return Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP || Msg == WM_NCLBUTTONUP ||
           Msg == WM_NCRBUTTONUP || Msg == WM_NCMBUTTONUP;
}

bool OnBar(const TTracker& T, size_t Level) { return !T.Levels[Level].Wnd; }

void MouseMove(TTracker& T, POINT Pt) {
    size_t Level;
    int Item;
    if (!HitTest(T, Pt, Level, Item)) return;
    if (OnBar(T, Level)) {
        // Across the bar the open drop-down follows the mouse.
        if (Item < 0 || Item == Selected(T.Levels[Level]) || T.Levels.size() == 1) return;
        Select(T, Level, Item, true);
        return OpenSubMenu(T, Level, false);
    }
    if (Item < 0 || Item == Selected(T.Levels[Level])) return;
    Select(T, Level, Item, true);
    OpenSubMenu(T, Level, false);
}

void ButtonDown(TTracker& T, POINT Pt) {
    size_t Level;
    int Item;
    if (!HitTest(T, Pt, Level, Item) || Item < 0) return;
    if (OnBar(T, Level)) {
        if (Item == Selected(T.Levels[Level]) && T.Levels.size() > 1) {
            T.Done = true;  // a second press on the open item closes the menu
            return;
        }
        Select(T, Level, Item, true);
        return OpenSubMenu(T, Level, false);
    }
    Select(T, Level, Item, true);
    OpenSubMenu(T, Level, false);
}

void ButtonUp(TTracker& T, POINT Pt, UINT Msg) {
    bool Right = Msg == WM_RBUTTONUP || Msg == WM_NCRBUTTONUP;
    if ((Right && !(T.Flags & TPM_RIGHTBUTTON) && !T.BarWindow) || Msg == WM_MBUTTONUP || Msg == WM_NCMBUTTONUP)
        return;
    size_t Level;
    int Item;
    if (!HitTest(T, Pt, Level, Item) || Item < 0 || OnBar(T, Level)) return;
    if (!Rec(T.Levels[Level]).Items[size_t(Item)].SubMenu) Choose(T, Level, Item, false);
}

// The next item of the level in Step's direction that is not a separator, wrapping around.
int Neighbour(const TLevel& L, int From, int Step) {
    TMenuRec& M = Rec(L);
    int N = int(M.Items.size());
    if (N == 0) return -1;
    int I = From < 0 ? (Step > 0 ? -1 : N) : From;
    for (int K = 0; K < N; ++K) {
        I = (I + Step + N) % N;
        if (!M.Items[size_t(I)].Separator()) return I;
    }
    return -1;
}

// Left or right on the bar: the neighbouring bar item, its drop-down open.
void MoveOnBar(TTracker& T, int Step) {
    int Next = Neighbour(T.Levels[0], Selected(T.Levels[0]), Step);
    Select(T, 0, Next, false);
    OpenSubMenu(T, 0, true);
}

void KeyDown(TTracker& T, WPARAM Key) {
    size_t Deepest = T.Levels.size() - 1;
    const TLevel& L = T.Levels[Deepest];
    bool Bar = T.BarWindow != nullptr;
    int Sel = Selected(L);
    switch (Key) {
        case VK_ESCAPE:
            if (Deepest == 0) T.Done = true;
            else CloseFrom(T, Deepest), Repaint(T, T.Levels.back());
            break;
        case VK_UP: case VK_DOWN:
            if (OnBar(T, Deepest)) OpenSubMenu(T, Deepest, true);
            else Select(T, Deepest, Neighbour(L, Sel, Key == VK_DOWN ? 1 : -1), false);
            break;
        case VK_HOME: case VK_END:
            if (!OnBar(T, Deepest)) Select(T, Deepest, Neighbour(L, -1, Key == VK_HOME ? 1 : -1), false);
            break;
        case VK_LEFT:
            if (OnBar(T, Deepest)) MoveOnBar(T, -1);
            else if (Deepest > (Bar ? 1u : 0u)) CloseFrom(T, Deepest);
            else if (Bar) MoveOnBar(T, -1);
            break;
        case VK_RIGHT:
            if (OnBar(T, Deepest)) MoveOnBar(T, 1);
            else if (Sel >= 0 && Rec(L).Items[size_t(Sel)].SubMenu) OpenSubMenu(T, Deepest, true);
            else if (Bar) MoveOnBar(T, 1);
            break;
        case VK_RETURN:
            if (OnBar(T, Deepest)) OpenSubMenu(T, Deepest, true);
            else Choose(T, Deepest, Sel, true);
            break;
        case VK_MENU: case VK_F10:
            T.Done = true;
            break;
    }
}

void Char(TTracker& T, UINT Ch) {
    size_t Deepest = T.Levels.size() - 1;
    const TLevel& L = T.Levels[Deepest];
    TMenuRec& M = Rec(L);
    UINT Key = Ch < 128 ? UINT(std::tolower(int(Ch))) : Ch;
    std::vector<int> Matches;
    for (size_t I = 0; I < M.Items.size(); ++I)
        if (MenuMnemonic(M.Items[I]) == Key) Matches.push_back(int(I));
    if (Matches.size() == 1) return Choose(T, Deepest, Matches[0], true);
    if (Matches.size() > 1) {
        auto After = std::upper_bound(Matches.begin(), Matches.end(), Selected(L));
        return Select(T, Deepest, After == Matches.end() ? Matches[0] : *After, false);
    }
    WORD Kind = WORD((M.Popup ? MF_POPUP : 0) | (M.System ? MF_SYSMENU : 0));
    LRESULT R = (T.Flags & TPM_NONOTIFY) ? 0 : SendMessage(T.Owner, WM_MENUCHAR, MAKEWPARAM(Ch, Kind),
                                                          reinterpret_cast<LPARAM>(L.Menu));
    if (!IsMenu(L.Menu)) return;
    int Item = LOWORD(R);
    switch (HIWORD(R)) {
        case MNC_CLOSE: T.Done = true; break;
        case MNC_EXECUTE: if (size_t(Item) < M.Items.size()) Choose(T, Deepest, Item, true); break;
        case MNC_SELECT: if (size_t(Item) < M.Items.size()) Select(T, Deepest, Item, false); break;
        default: MessageBeep(0);
    }
}

void Handle(TTracker& T, MSG& Msg) {
    UINT M = Msg.message;
    if (M == WM_MOUSEMOVE || M == WM_NCMOUSEMOVE) MouseMove(T, Msg.pt);
    else if (IsButtonDown(M)) ButtonDown(T, Msg.pt);
    else if (IsButtonUp(M)) ButtonUp(T, Msg.pt, M);
    else if (M == WM_KEYDOWN || M == WM_SYSKEYDOWN) {
        KeyDown(T, Msg.wParam);
        TranslateMessage(&Msg);
    } else if ((M == WM_CHAR || M == WM_SYSCHAR) && Msg.wParam >= 0x20) Char(T, UINT(Msg.wParam));
    else if (!IsInputMessage(M)) DispatchMessage(&Msg);
}

bool OutsideMenus(TTracker& T, POINT Pt) {
    size_t Level;
    int Item;
    return !HitTest(T, Pt, Level, Item);
}

bool MenusAlive(const TTracker& T) {
    return std::all_of(T.Levels.begin(), T.Levels.end(), [](const TLevel& L) { return IsMenu(L.Menu); });
}

// Runs until a command is chosen or the menu is closed. A press outside the menus closes them
// and stays in the queue for the window under the pointer. An owner that destroys an open
// menu ends the loop.
void Loop(TTracker& T) {
    MSG Msg;
    while (!T.Done && IsWindow(T.Owner) && MenusAlive(T)) {
        if (!PeekMessage(&Msg, nullptr, 0, 0, PM_NOREMOVE)) {
            Notify(T, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(T.Levels.back().Wnd));
            if (!T.Done && MenusAlive(T)) WaitMessage();
            continue;
        }
        if (Msg.message == WM_QUIT) break;
        if (IsButtonDown(Msg.message) && OutsideMenus(T, Msg.pt)) break;
        PeekMessage(&Msg, nullptr, Msg.message, Msg.message, PM_REMOVE);
        if (CallMsgFilter(&Msg, MSGF_MENU)) continue;
        Handle(T, Msg);
    }
}

void Install(TTracker& T) {
    T.Outer = Tracking;
    Tracking = &T;
}

// Runs the loop of the installed T; returns with the pop-ups closed and the owner told.
void Track(TTracker& T, bool PopupMenu) {
    Loop(T);
    CloseFrom(T, 1);
    if (T.BarWindow) {
        CloseFrom(T, 0);
        DrawMenuBar(T.BarWindow->Handle);
    }
    CloseFrom(T, 0);
    Tracking = T.Outer;
    Notify(T, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Notify(T, WM_EXITMENULOOP, PopupMenu, 0);
}

void PostCommand(const TTracker& T) {
    if (T.Chosen) PostMessage(T.Owner, T.SystemCommand ? WM_SYSCOMMAND : WM_COMMAND, T.Command, 0);
}

}  // namespace

BOOL TrackPopupMenuEx(HMENU Menu, UINT Flags, int X, int Y, HWND Owner, const TPMPARAMS* Params) {
    if (!IsMenu(Menu) || !IsWindow(Owner) || (Tracking && !(Flags & TPM_RECURSE))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (TMenuRec* M = FindMenuRec(Menu); M->System) InitSystemMenu(*M);
    TTracker T;
    T.Owner = Owner;
    T.Flags = Flags;
    Notify(T, WM_ENTERMENULOOP, TRUE, 0);
    Notify(T, WM_INITMENU, reinterpret_cast<WPARAM>(Menu), 0);
    Notify(T, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Menu), MAKELPARAM(0, FindMenuRec(Menu)->System ? 1 : 0));
    if (!IsMenu(Menu) || GetMenuItemCount(Menu) <= 0) {
        Notify(T, WM_EXITMENULOOP, TRUE, 0);
        return FALSE;
    }
    Install(T);
    OpenPopup(T, Menu, {X, Y}, Flags, Params ? &Params->rcExclude : nullptr);
    Track(T, true);
    if (Flags & TPM_RETURNCMD) return T.Chosen ? BOOL(T.Command) : 0;
    PostCommand(T);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int /*Reserved*/, HWND Owner, const RECT* /*Reserved2*/) {
    return TrackPopupMenuEx(Menu, Flags, X, Y, Owner, nullptr);
}

bool InMenuLoop() { return Tracking != nullptr; }

BOOL EndMenu() {
    if (!Tracking) return FALSE;
    Tracking->Done = true;
    return TRUE;
}

void TrackMenuBar(TWnd& W, bool Mouse, UINT Key) {
    if (!W.Menu || Tracking || IsChildStyle(W)) return;
    PWnd Keep = W.shared_from_this();
    HotTrackMenuBar(W, HTNOWHERE, {});
    TTracker T;
    T.Owner = W.Handle;
    T.BarWindow = &W;
    T.Levels.push_back({W.Menu, nullptr});
    Notify(T, WM_ENTERMENULOOP, FALSE, 0);
    Notify(T, WM_INITMENU, reinterpret_cast<WPARAM>(W.Menu), 0);
    if (!IsMenu(W.Menu) || W.Menu != T.Levels[0].Menu) return;
    Install(T);
    if (Mouse) {
        POINT Pt;
        GetCursorPos(&Pt);
        ButtonDown(T, Pt);
    } else if (Key) {
        Char(T, Key);
    } else {
        Select(T, 0, Neighbour(T.Levels[0], -1, 1), false);
    }
    Track(T, false);
    PostCommand(T);
}

void TrackSystemMenu(TWnd& W, POINT ScreenPoint) {
    HMENU Menu = GetSystemMenu(W.Handle, FALSE);
    if (Menu) TrackPopupMenuEx(Menu, TPM_LEFTALIGN | TPM_TOPALIGN, ScreenPoint.X, ScreenPoint.Y, W.Handle, nullptr);
}

BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Item, LPRECT Rect) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M || !Rect || Item >= M->Items.size()) return FALSE;
    PWnd W = Wnd ? FindWnd(Wnd) : nullptr;
    if (W && W->Menu == Menu && !IsChildStyle(*W)) {
        MenuBarHeight(*W, W->Window.Width());
        *Rect = M->Items[Item].Rect;
        POINT O = WindowOrigin(*W);
        OffsetRect(Rect, O.X, O.Y);
        return TRUE;
    }
    if (!M->Shown) return FALSE;
    *Rect = M->Items[Item].Rect;
    POINT O{};
    ClientToScreen(M->Shown, &O);
    OffsetRect(Rect, O.X, O.Y);
    return TRUE;
}

int MenuItemFromPoint(HWND Wnd, HMENU Menu, POINT ScreenPoint) {
    int Count = GetMenuItemCount(Menu);
    for (int I = 0; I < Count; ++I) {
        RECT R;
        if (GetMenuItemRect(Wnd, Menu, UINT(I), &R) && PtInRect(&R, ScreenPoint)) return I;
    }
    return -1;
}
