// Menus of the platform's window manager: menu handles and their items, the menu bar in a
// window's non-client area, pop-up menus and the modal loop that tracks them.
#pragma once
#include "platform/user/User.h"

// AppendMenu, InsertMenu, CheckMenuItem, EnableMenuItem, GetMenuState, WM_MENUSELECT
inline constexpr UINT MF_INSERT = 0x0, MF_CHANGE = 0x80, MF_APPEND = 0x100, MF_DELETE = 0x200,
                      MF_REMOVE = 0x1000, MF_BYCOMMAND = 0x0, MF_BYPOSITION = 0x400,
                      MF_SEPARATOR = 0x800, MF_ENABLED = 0x0, MF_GRAYED = 0x1, MF_DISABLED = 0x2,
                      MF_UNCHECKED = 0x0, MF_CHECKED = 0x8, MF_USECHECKBITMAPS = 0x200,
                      MF_STRING = 0x0, MF_BITMAP = 0x4, MF_OWNERDRAW = 0x100, MF_POPUP = 0x10,
                      MF_MENUBARBREAK = 0x20, MF_MENUBREAK = 0x40, MF_UNHILITE = 0x0,
                      MF_HILITE = 0x80, MF_DEFAULT = 0x1000, MF_SYSMENU = 0x2000,
                      MF_HELP = 0x4000, MF_RIGHTJUSTIFY = 0x4000, MF_MOUSESELECT = 0x8000;

// MENUITEMINFO
inline constexpr UINT MFT_STRING = MF_STRING, MFT_BITMAP = MF_BITMAP,
                      MFT_MENUBARBREAK = MF_MENUBARBREAK, MFT_MENUBREAK = MF_MENUBREAK,
                      MFT_OWNERDRAW = MF_OWNERDRAW, MFT_RADIOCHECK = 0x200,
                      MFT_SEPARATOR = MF_SEPARATOR, MFT_RIGHTORDER = 0x2000,
                      MFT_RIGHTJUSTIFY = MF_RIGHTJUSTIFY;
inline constexpr UINT MFS_GRAYED = 0x3, MFS_DISABLED = MFS_GRAYED, MFS_CHECKED = MF_CHECKED,
                      MFS_HILITE = MF_HILITE, MFS_ENABLED = MF_ENABLED,
                      MFS_UNCHECKED = MF_UNCHECKED, MFS_UNHILITE = MF_UNHILITE,
                      MFS_DEFAULT = MF_DEFAULT;
inline constexpr UINT MIIM_STATE = 0x1, MIIM_ID = 0x2, MIIM_SUBMENU = 0x4, MIIM_CHECKMARKS = 0x8,
                      MIIM_TYPE = 0x10, MIIM_DATA = 0x20, MIIM_STRING = 0x40, MIIM_BITMAP = 0x80,
                      MIIM_FTYPE = 0x100;

struct MENUITEMINFO {
    UINT cbSize = sizeof(MENUITEMINFO);
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    HBITMAP hbmpChecked = nullptr;
    HBITMAP hbmpUnchecked = nullptr;
    ULONG_PTR dwItemData = 0;
    LPSTR dwTypeData = nullptr;  // UTF-8 text; GetMenuItemInfo fills at most cch bytes
    UINT cch = 0;
    HBITMAP hbmpItem = nullptr;
};
using LPMENUITEMINFO = MENUITEMINFO*;
using LPCMENUITEMINFO = const MENUITEMINFO*;

// TrackPopupMenu(Ex)
inline constexpr UINT TPM_LEFTBUTTON = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_LEFTALIGN = 0x0,
                      TPM_CENTERALIGN = 0x4, TPM_RIGHTALIGN = 0x8, TPM_TOPALIGN = 0x0,
                      TPM_VCENTERALIGN = 0x10, TPM_BOTTOMALIGN = 0x20, TPM_HORIZONTAL = 0x0,
                      TPM_VERTICAL = 0x40, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100,
                      TPM_RECURSE = 0x1, TPM_HORPOSANIMATION = 0x400,
                      TPM_HORNEGANIMATION = 0x800, TPM_VERPOSANIMATION = 0x1000,
                      TPM_VERNEGANIMATION = 0x2000, TPM_NOANIMATION = 0x4000,
                      TPM_LAYOUTRTL = 0x8000;
struct TPMPARAMS {
    UINT cbSize = sizeof(TPMPARAMS);
    RECT rcExclude;  // screen coordinates the menu must not cover
};

// WM_MENUCHAR results (high word)
inline constexpr LRESULT MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2, MNC_SELECT = 3;
inline constexpr LRESULT MAKELRESULT(WORD Low, WORD High) { return LRESULT(DWORD(Low) | (DWORD(High) << 16)); }

HMENU CreateMenu();       // a menu bar
HMENU CreatePopupMenu();  // a drop-down or pop-up menu
BOOL DestroyMenu(HMENU Menu);  // and its sub-menus
BOOL IsMenu(HMENU Menu);
// IdOrSubMenu is the command id, or the sub-menu's handle with MF_POPUP.
BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text);
BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text);
BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrSubMenu, LPCSTR Text);
BOOL InsertMenuItem(HMENU Menu, UINT Item, BOOL ByPosition, LPCMENUITEMINFO Info);
BOOL GetMenuItemInfo(HMENU Menu, UINT Item, BOOL ByPosition, LPMENUITEMINFO Info);
BOOL SetMenuItemInfo(HMENU Menu, UINT Item, BOOL ByPosition, LPCMENUITEMINFO Info);
BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags);  // destroys a sub-menu there
BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags);  // keeps it
int GetMenuItemCount(HMENU Menu);  // -1 for a bad handle
UINT GetMenuItemID(HMENU Menu, int Position);  // -1 for a sub-menu or no item
HMENU GetSubMenu(HMENU Menu, int Position);
int GetMenuString(HMENU Menu, UINT Item, LPSTR Buffer, int MaxCount, UINT Flags);
UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags);  // -1 for no item
DWORD CheckMenuItem(HMENU Menu, UINT Item, UINT Check);    // the previous state, -1 for no item
BOOL CheckMenuRadioItem(HMENU Menu, UINT First, UINT Last, UINT Check, UINT Flags);
BOOL EnableMenuItem(HMENU Menu, UINT Item, UINT Enable);   // the previous state, -1 for no item
BOOL HiliteMenuItem(HWND Wnd, HMENU Menu, UINT Item, UINT Hilite);
BOOL SetMenuDefaultItem(HMENU Menu, UINT Item, UINT ByPosition);  // -1: none
UINT GetMenuDefaultItem(HMENU Menu, UINT ByPosition, UINT Flags);

BOOL SetMenu(HWND Wnd, HMENU Menu);  // the window's menu bar; the old one is not destroyed
HMENU GetMenu(HWND Wnd);
BOOL DrawMenuBar(HWND Wnd);
// The window's copy of the system menu, made on first use; Revert drops the copy.
HMENU GetSystemMenu(HWND Wnd, BOOL Revert);

// Shows Menu at (X, Y) (screen) for Owner and runs the menu loop until it closes. With
// TPM_RETURNCMD the chosen command's id is returned (0 for none) and no WM_COMMAND is posted.
BOOL TrackPopupMenu(HMENU Menu, UINT Flags, int X, int Y, int Reserved, HWND Owner,
                    const RECT* Reserved2);
BOOL TrackPopupMenuEx(HMENU Menu, UINT Flags, int X, int Y, HWND Owner, const TPMPARAMS* Params);
BOOL EndMenu();  // closes the menu this thread tracks
// Screen rectangle of an item of a menu bar or of a shown pop-up menu.
BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Item, LPRECT Rect);
int MenuItemFromPoint(HWND Wnd, HMENU Menu, POINT ScreenPoint);  // -1: none
