// What the menu files share: the menu records, their layout and drawing, and the menu loop.
#pragma once
#include <vector>

#include "platform/user/Menu.h"
#include "platform/user/UserPrivate.h"

struct TMenuEntry {
    UINT Type = 0;
    UINT State = 0;
    UINT Id = 0;
    HMENU SubMenu = nullptr;
    HBITMAP Checked = nullptr, Unchecked = nullptr, Bitmap = nullptr;
    ULONG_PTR Data = 0;
    String Text;  // "label\tshortcut", "&" marking the mnemonic
    RECT Rect;    // pop-ups: client coordinates; bars: window coordinates
    bool Hot = false;  // a bar item under the mouse outside the menu loop

    bool Separator() const { return Type & MFT_SEPARATOR; }
    bool Disabled() const { return State & MFS_GRAYED; }
};

struct TMenuRec {
    HMENU Handle = nullptr;
    bool Popup = false;
    bool System = false;
    HWND Window = nullptr;  // a system menu's window
    std::vector<TMenuEntry> Items;
    SIZE Size;          // pop-ups: the client size the last layout needed
    HWND Shown = nullptr;  // the pop-up window showing it
};

// Menu.cpp
TMenuRec* FindMenuRec(HMENU Menu);  // nullptr with ERROR_INVALID_MENU_HANDLE
int PositionOf(TMenuRec& M, UINT Item, bool ByPosition);  // -1: none
bool IsSystemMenuCommand(UINT Id);
// Enables a system menu's commands as its window's state allows, each time it opens; a Close that
// the program grayed stays grayed.
void InitSystemMenu(TMenuRec& M);

// Menu layout and drawing (MenuBar.cpp)
HFONT CreateMenuFont();
// A maximised MDI child's system icon or caption button on its frame's bar: one
// SM_CXMENUSIZE x SM_CYMENUSIZE slot each.
bool IsMdiButton(HBITMAP Bitmap);
void LayoutPopup(TMenuRec& M, HWND Owner);
// Lays the bar out in the window's coordinates from (Left, Top), Width wide; returns its height.
int LayoutMenuBar(TMenuRec& M, HWND Owner, int Left, int Top, int Width);
void DrawMenuEntry(TMenuRec& M, int Index, HDC Dc, HWND Owner, bool Bar);
int MenuBarHeight(TWnd& W, int WindowWidth);  // 0 without a menu bar
RECT MenuBarRect(TWnd& W);                     // window coordinates; empty without one
void DrawWindowMenuBar(TWnd& W, HDC WindowDc);
// The mouse over the bar outside the menu loop (Hit is the window's hit code, HTNOWHERE when it
// left): an owner-drawn item under it is drawn hot.
void HotTrackMenuBar(TWnd& W, LRESULT Hit, POINT ScreenPoint);
// The mnemonic of an item's caption (lower case), 0 for none.
UINT MenuMnemonic(const TMenuEntry& E);

// The menu loop (MenuTracking.cpp)
// From a press on the bar (Key 0 and Mouse true) or the keyboard (Key the mnemonic, or 0 for F10).
void TrackMenuBar(TWnd& W, bool Mouse, UINT Key);
void TrackSystemMenu(TWnd& W, POINT ScreenPoint);
void DestroyWindowMenus(TWnd& W);  // as the window goes away
bool InMenuLoop();
