// Menu handles and their items.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/user/MenuPrivate.h"

namespace {

constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
constexpr DWORD ERROR_MENU_ITEM_NOT_FOUND = 1456;

std::mutex MenusLock;
std::map<HMENU, std::unique_ptr<TMenuRec>> Menus;
UINT_PTR NextMenu = 0x30000;

HMENU NewMenu(bool Popup) {
    std::lock_guard Guard(MenusLock);
    NextMenu += 4;
    auto M = std::make_unique<TMenuRec>();
    M->Handle = reinterpret_cast<HMENU>(NextMenu);
    M->Popup = Popup;
    HMENU Handle = M->Handle;
    Menus.emplace(Handle, std::move(M));
    return Handle;
}

// The item Item names in Menu: a position, or a command id searched for in the sub-menus too.
struct TFound {
    TMenuRec* Menu = nullptr;
    int Position = -1;
    TMenuEntry* Entry() const { return Menu ? &Menu->Items[size_t(Position)] : nullptr; }
};

TFound FindByCommand(TMenuRec& M, UINT Id, int Depth) {
    for (size_t I = 0; I < M.Items.size(); ++I) {
        TMenuEntry& E = M.Items[I];
        if (E.SubMenu && Depth < 32)
            if (TMenuRec* Sub = FindMenuRec(E.SubMenu))
                if (TFound F = FindByCommand(*Sub, Id, Depth + 1); F.Menu) return F;
        if (E.Id == Id && !E.SubMenu) return {&M, int(I)};
    }
    // A sub-menu's entry answers to its id when no command has it.
    for (size_t I = 0; I < M.Items.size(); ++I)
        if (M.Items[I].SubMenu && M.Items[I].Id == Id) return {&M, int(I)};
    return {};
}

TFound FindItem(HMENU Menu, UINT Item, bool ByPosition) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return {};
    TFound F;
    if (ByPosition) {
        if (Item < M->Items.size()) F = {M, int(Item)};
    } else {
        F = FindByCommand(*M, Item, 0);
    }
    if (!F.Menu) SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return F;
}

// The type and state bits of the old flag form.
TMenuEntry EntryFromFlags(UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text) {
    TMenuEntry E;
    E.Type = Flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK |
                      MF_RIGHTJUSTIFY | MFT_RADIOCHECK);
    E.State = Flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    if (Flags & MF_POPUP) E.SubMenu = reinterpret_cast<HMENU>(IdOrSubMenu);
    else E.Id = UINT(IdOrSubMenu);
    if (E.Type & MF_OWNERDRAW) E.Data = reinterpret_cast<ULONG_PTR>(Text);
    else if (E.Type & MF_BITMAP) E.Bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(Text));
    else if (Text && !(E.Type & MF_SEPARATOR)) E.Text = Text;
    return E;
}

void ApplyInfo(TMenuEntry& E, const MENUITEMINFO& Info) {
    if (Info.fMask & MIIM_TYPE) {
        E.Type = Info.fType;
        E.Text.clear();
        E.Bitmap = nullptr;
        if (Info.fType & MFT_BITMAP) E.Bitmap = reinterpret_cast<HBITMAP>(Info.dwTypeData);
        else if (!(Info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) && Info.dwTypeData) E.Text = Info.dwTypeData;
    }
    if (Info.fMask & MIIM_FTYPE) E.Type = (E.Type & MFT_BITMAP) | (Info.fType & ~MFT_BITMAP);
    if (Info.fMask & MIIM_STRING) E.Text = Info.dwTypeData ? Info.dwTypeData : "";
    if (Info.fMask & MIIM_BITMAP) E.Bitmap = Info.hbmpItem;
    if (Info.fMask & MIIM_STATE) E.State = Info.fState;
    if (Info.fMask & MIIM_ID) E.Id = Info.wID;
    if (Info.fMask & MIIM_SUBMENU) E.SubMenu = Info.hSubMenu;
    if (Info.fMask & MIIM_CHECKMARKS) {
        E.Checked = Info.hbmpChecked;
        E.Unchecked = Info.hbmpUnchecked;
    }
    if (Info.fMask & MIIM_DATA) E.Data = Info.dwItemData;
}

void CopyText(const String& Text, LPSTR Buffer, UINT Size) {
    if (!Buffer || Size == 0) return;
    size_t N = std::min(Text.size(), size_t(Size) - 1);
    std::memcpy(Buffer, Text.data(), N);
    Buffer[N] = 0;
}

// A shown pop-up repaints after an item changed; a bar waits for DrawMenuBar.
void MenuChanged(TMenuRec& M) {
    if (M.Shown) InvalidateRect(M.Shown, nullptr, TRUE);
}

BOOL Insert(HMENU Menu, UINT Item, bool ByPosition, TMenuEntry E) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return FALSE;
    TMenuRec* Into = M;
    size_t At = M->Items.size();
    if (ByPosition) {
        At = std::min<size_t>(Item, M->Items.size());
    } else if (Item != UINT(-1)) {
        TFound F = FindByCommand(*M, Item, 0);
        if (F.Menu) {
            Into = F.Menu;
            At = size_t(F.Position);
        }
    }
    Into->Items.insert(Into->Items.begin() + std::ptrdiff_t(At), std::move(E));
    MenuChanged(*Into);
    return TRUE;
}

BOOL Remove(HMENU Menu, UINT Position, UINT Flags, bool DestroySub) {
    TFound F = FindItem(Menu, Position, Flags & MF_BYPOSITION);
    if (!F.Menu) return FALSE;
    HMENU Sub = F.Entry()->SubMenu;
    F.Menu->Items.erase(F.Menu->Items.begin() + F.Position);
    MenuChanged(*F.Menu);
    if (DestroySub && Sub) DestroyMenu(Sub);
    return TRUE;
}

}  // namespace

TMenuRec* FindMenuRec(HMENU Menu) {
    std::lock_guard Guard(MenusLock);
    auto It = Menus.find(Menu);
    if (It == Menus.end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return It->second.get();
}

int PositionOf(TMenuRec& M, UINT Item, bool ByPosition) {
    if (ByPosition) return Item < M.Items.size() ? int(Item) : -1;
    for (size_t I = 0; I < M.Items.size(); ++I)
        if (M.Items[I].Id == Item) return int(I);
    return -1;
}

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL IsMenu(HMENU Menu) {
    std::lock_guard Guard(MenusLock);
    return Menus.count(Menu) ? TRUE : FALSE;
}

BOOL DestroyMenu(HMENU Menu) {
    std::unique_ptr<TMenuRec> M;
    {
        std::lock_guard Guard(MenusLock);
        auto It = Menus.find(Menu);
        if (It == Menus.end()) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return FALSE;
        }
        M = std::move(It->second);
        Menus.erase(It);
    }
    if (M->Shown) DestroyWindow(M->Shown);
    for (TMenuEntry& E : M->Items)
        if (E.SubMenu) DestroyMenu(E.SubMenu);
    return TRUE;
}

BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text) {
    return Insert(Menu, UINT(-1), true, EntryFromFlags(Flags, IdOrSubMenu, Text));
}

BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text) {
    return Insert(Menu, Position, Flags & MF_BYPOSITION, EntryFromFlags(Flags, IdOrSubMenu, Text));
}

BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text) {
    TFound F = FindItem(Menu, Position, Flags & MF_BYPOSITION);
    if (!F.Menu) return FALSE;
    TMenuEntry& E = *F.Entry();
    HMENU OldSub = E.SubMenu;
    E = EntryFromFlags(Flags, IdOrSubMenu, Text);
    if (OldSub && OldSub != E.SubMenu) DestroyMenu(OldSub);
    MenuChanged(*F.Menu);
    return TRUE;
}

BOOL InsertMenuItem(HMENU Menu, UINT Item, BOOL ByPosition, LPCMENUITEMINFO Info) {
    if (!Info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TMenuEntry E;
    ApplyInfo(E, *Info);
    return Insert(Menu, Item, ByPosition, std::move(E));
}

BOOL GetMenuItemInfo(HMENU Menu, UINT Item, BOOL ByPosition, LPMENUITEMINFO Info) {
    if (!Info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TFound F = FindItem(Menu, Item, ByPosition);
    if (!F.Menu) return FALSE;
    const TMenuEntry& E = *F.Entry();
    if (Info->fMask & (MIIM_TYPE | MIIM_FTYPE)) Info->fType = E.Type;
    if (Info->fMask & (MIIM_TYPE | MIIM_STRING)) {
        bool HasText = !(E.Type & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP));
        const String Text = HasText ? E.Text : String();
        if ((Info->fMask & MIIM_TYPE) && (E.Type & MFT_BITMAP)) {
            Info->dwTypeData = reinterpret_cast<LPSTR>(E.Bitmap);
        } else {
            CopyText(Text, Info->dwTypeData, Info->cch);
            Info->cch = UINT(Text.size());
        }
    }
    if (Info->fMask & MIIM_BITMAP) Info->hbmpItem = E.Bitmap;
    if (Info->fMask & MIIM_STATE) Info->fState = E.State;
    if (Info->fMask & MIIM_ID) Info->wID = E.Id;
    if (Info->fMask & MIIM_SUBMENU) Info->hSubMenu = E.SubMenu;
    if (Info->fMask & MIIM_CHECKMARKS) {
        Info->hbmpChecked = E.Checked;
        Info->hbmpUnchecked = E.Unchecked;
    }
    if (Info->fMask & MIIM_DATA) Info->dwItemData = E.Data;
    return TRUE;
}

BOOL SetMenuItemInfo(HMENU Menu, UINT Item, BOOL ByPosition, LPCMENUITEMINFO Info) {
    if (!Info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TFound F = FindItem(Menu, Item, ByPosition);
    if (!F.Menu) return FALSE;
    ApplyInfo(*F.Entry(), *Info);
    MenuChanged(*F.Menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags) { return Remove(Menu, Position, Flags, true); }
BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags) { return Remove(Menu, Position, Flags, false); }

int GetMenuItemCount(HMENU Menu) {
    TMenuRec* M = FindMenuRec(Menu);
    return M ? int(M->Items.size()) : -1;
}

UINT GetMenuItemID(HMENU Menu, int Position) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M || Position < 0 || size_t(Position) >= M->Items.size()) return UINT(-1);
    const TMenuEntry& E = M->Items[size_t(Position)];
    return E.SubMenu ? UINT(-1) : E.Id;
}

HMENU GetSubMenu(HMENU Menu, int Position) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M || Position < 0 || size_t(Position) >= M->Items.size()) return nullptr;
    return M->Items[size_t(Position)].SubMenu;
}

int GetMenuString(HMENU Menu, UINT Item, LPSTR Buffer, int MaxCount, UINT Flags) {
    TFound F = FindItem(Menu, Item, Flags & MF_BYPOSITION);
    if (!F.Menu) return 0;
    const String& Text = F.Entry()->Text;
    if (!Buffer || MaxCount <= 0) return int(Text.size());
    CopyText(Text, Buffer, UINT(MaxCount));
    return int(std::min(Text.size(), size_t(MaxCount) - 1));
}

UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags) {
    TFound F = FindItem(Menu, Item, Flags & MF_BYPOSITION);
    if (!F.Menu) return UINT(-1);
    const TMenuEntry& E = *F.Entry();
    UINT State = E.State | E.Type;
    if (E.SubMenu) {
        TMenuRec* Sub = FindMenuRec(E.SubMenu);
        State = (State & 0xFF) | MF_POPUP | (UINT(Sub ? Sub->Items.size() : 0) << 8);
    }
    return State;
}

DWORD CheckMenuItem(HMENU Menu, UINT Item, UINT Check) {
    TFound F = FindItem(Menu, Item, Check & MF_BYPOSITION);
    if (!F.Menu) return DWORD(-1);
    UINT& State = F.Entry()->State;
    DWORD Old = State & MF_CHECKED;
    State = (State & ~MF_CHECKED) | (Check & MF_CHECKED);
    MenuChanged(*F.Menu);
    return Old;
}

BOOL CheckMenuRadioItem(HMENU Menu, UINT First, UINT Last, UINT Check, UINT Flags) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return FALSE;
    bool ByPosition = Flags & MF_BYPOSITION;
    int From = PositionOf(*M, First, ByPosition), To = PositionOf(*M, Last, ByPosition);
    int On = PositionOf(*M, Check, ByPosition);
    if (From < 0 || To < 0 || On < std::min(From, To) || On > std::max(From, To)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    for (int I = std::min(From, To); I <= std::max(From, To); ++I) {
        TMenuEntry& E = M->Items[size_t(I)];
        E.State &= ~MF_CHECKED;
        if (I == On) E.State |= MF_CHECKED;
        E.Type = I == On ? E.Type | MFT_RADIOCHECK : E.Type;
    }
    MenuChanged(*M);
    return TRUE;
}

BOOL EnableMenuItem(HMENU Menu, UINT Item, UINT Enable) {
    TFound F = FindItem(Menu, Item, Enable & MF_BYPOSITION);
    if (!F.Menu) return -1;
    UINT& State = F.Entry()->State;
    BOOL Old = BOOL(State & (MF_GRAYED | MF_DISABLED));
    State = (State & ~(MF_GRAYED | MF_DISABLED)) | (Enable & (MF_GRAYED | MF_DISABLED));
    MenuChanged(*F.Menu);
    return Old;
}

BOOL HiliteMenuItem(HWND Wnd, HMENU Menu, UINT Item, UINT Hilite) {
    TFound F = FindItem(Menu, Item, Hilite & MF_BYPOSITION);
    if (!F.Menu) return FALSE;
    UINT& State = F.Entry()->State;
    State = (State & ~MF_HILITE) | (Hilite & MF_HILITE);
    if (GetMenu(Wnd) == Menu) DrawMenuBar(Wnd);
    return TRUE;
}

BOOL SetMenuDefaultItem(HMENU Menu, UINT Item, UINT ByPosition) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return FALSE;
    int At = Item == UINT(-1) ? -1 : PositionOf(*M, Item, ByPosition);
    if (Item != UINT(-1) && At < 0) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    for (size_t I = 0; I < M->Items.size(); ++I) {
        UINT& State = M->Items[I].State;
        State = int(I) == At ? State | MFS_DEFAULT : State & ~MFS_DEFAULT;
    }
    MenuChanged(*M);
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU Menu, UINT ByPosition, UINT /*Flags*/) {
    TMenuRec* M = FindMenuRec(Menu);
    if (!M) return UINT(-1);
    for (size_t I = 0; I < M->Items.size(); ++I)
        if (M->Items[I].State & MFS_DEFAULT) return ByPosition ? UINT(I) : M->Items[I].Id;
    return UINT(-1);
}

// ---------------------------------------------------------------------------------------------
// A window's menus

namespace {

TWnd* TopLevelWithMenu(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    if (!W || IsChildStyle(*W)) return nullptr;
    return W.get();
}

HMENU MakeSystemMenu(const TWnd& W) {
    HMENU Menu = CreatePopupMenu();
    TMenuRec* M = FindMenuRec(Menu);
    M->System = true;
    M->Window = W.Handle;
    AppendMenu(Menu, MF_STRING, UINT(SC_RESTORE), "&Restore");
    AppendMenu(Menu, MF_STRING, UINT(SC_MOVE), "&Move");
    AppendMenu(Menu, MF_STRING, UINT(SC_SIZE), "&Size");
    AppendMenu(Menu, MF_STRING, UINT(SC_MINIMIZE), "Mi&nimize");
    AppendMenu(Menu, MF_STRING, UINT(SC_MAXIMIZE), "Ma&ximize");
    AppendMenu(Menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(Menu, MF_STRING, UINT(SC_CLOSE), "&Close\tAlt+F4");
    SetMenuDefaultItem(Menu, UINT(SC_CLOSE), FALSE);
    InitSystemMenu(*M);
    return Menu;
}

}  // namespace

void InitSystemMenu(TMenuRec& M) {
    PWnd Found = FindWnd(M.Window);
    if (!Found) return;
    const TWnd& W = *Found;
    auto Enable = [&](UINT Id, bool Enabled) {
        EnableMenuItem(M.Handle, Id, MF_BYCOMMAND | (Enabled ? MF_ENABLED : MF_GRAYED));
    };
    const bool Changed = W.Style & (WS_MINIMIZE | WS_MAXIMIZE);
    Enable(UINT(SC_RESTORE), Changed);
    Enable(UINT(SC_MOVE), !(W.Style & WS_MAXIMIZE));
    Enable(UINT(SC_SIZE), (W.Style & WS_THICKFRAME) && !Changed);
    Enable(UINT(SC_MINIMIZE), (W.Style & WS_MINIMIZEBOX) && !(W.Style & WS_MINIMIZE));
    Enable(UINT(SC_MAXIMIZE), (W.Style & WS_MAXIMIZEBOX) && !(W.Style & WS_MAXIMIZE));
    if (W.Class->Style & CS_NOCLOSE) Enable(UINT(SC_CLOSE), false);
}

bool IsSystemMenuCommand(UINT Id) { return Id >= SC_SIZE; }

BOOL SetMenu(HWND Wnd, HMENU Menu) {
    TWnd* W = TopLevelWithMenu(Wnd);
    if (!W || (Menu && !IsMenu(Menu))) return FALSE;
    W->Menu = Menu;
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

HMENU GetMenu(HWND Wnd) {
    TWnd* W = TopLevelWithMenu(Wnd);
    return W ? W->Menu : nullptr;
}

BOOL DrawMenuBar(HWND Wnd) {
    TWnd* W = TopLevelWithMenu(Wnd);
    if (!W || !W->Menu) return FALSE;
    RECT Bar = MenuBarRect(*W);
    if (MenuBarHeight(*W, W->Window.Width()) != Bar.Height()) {
        return SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                            SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT Nothing{};
    return RedrawWindow(Wnd, &Nothing, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

HMENU GetSystemMenu(HWND Wnd, BOOL Revert) {
    PWnd W = FindWnd(Wnd);
    if (!W) return nullptr;
    if (Revert) {
        if (W->SystemMenu) DestroyMenu(W->SystemMenu);
        W->SystemMenu = nullptr;
        return nullptr;
    }
    if (!W->SystemMenu && (W->Style & WS_SYSMENU)) W->SystemMenu = MakeSystemMenu(*W);
    return W->SystemMenu;
}

void DestroyWindowMenus(TWnd& W) {
    if (W.SystemMenu) DestroyMenu(W.SystemMenu);
    W.SystemMenu = nullptr;
    if (W.Menu && !IsChildStyle(W)) DestroyMenu(W.Menu);
    W.Menu = nullptr;
}
