// What the menu engine's files and the Office menus share beyond the engine's interface.
#pragma once
#include <vector>

#include "toolbarlook/VazMenuUtil.h"

// This library's bit for the Windows key in a shortcut.
inline constexpr TShortCut WinKeyShortCut = 0x0200;

// The menu interface of an item's menu: its parent menu, or for a root item its owner.
IVazMenu* MenuOfItem(TMenuItem* Item);
// The side bar's and the icon bar's widths at Scale.
Integer SideBarWidth(TCustomVazMenuStyler* Styler, Single Scale);
Integer IconBarWidth(TCustomVazMenuStyler* Styler, Single Scale);
// A caption's parts between the two-character separators backslash and "n".
std::vector<String> SplitNotes(const String& Caption);
// The caption carries note lines the menu shows.
bool HasNotes(TMenuItem* Item, IVazMenu* Menu);
// The font the item's role takes from the styler onto the canvas, its height scaled; false when
// the styler gives none and the canvas keeps the framework's.
bool TakeItemFont(TMenuItem* Item, TCanvas* Canvas, TCustomVazMenuStyler* Styler, Single Scale);

// Measuring widens the icon bar for a wider image: stored without a refresh, then one re-measure
// of the menu is posted, so the menu being measured is not rebuilt under it (VazMenusWindows).
void WidenIconBar(IVazMenu* Menu, Integer Size);
// A menu that goes is taken out of the re-measures still to come.
void ForgetRemeasure(TMenu* Menu);
// After an item is painted: the frame and region of the menu window it is painted in.
void FrameMenuWindow(TMenuItem* Item, TCanvas* Canvas);
// The images an Office menu shows for disabled items; nullptr for other menus.
TCustomImageList* VazDisabledImages(TMenu* Menu);
