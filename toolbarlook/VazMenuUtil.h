// The engine of the Office menus: it measures and paints the owner-drawn items of a
// TVazPopupMenu or TVazMainMenu with the current menu styler, read anew on every call. Popup
// windows show an icon bar, the item area (gradient or picture), an optional side bar with a
// rotated caption, separators with faded ends, the hot item framed, check and radio boxes,
// images, captions with note lines and right-aligned shortcuts; a menu bar shows its items on a
// gradient band.
#pragma once
#include "platform/forms/Menus.h"
#include "toolbarlook/VazMenus.h"

// The menus' scale: LOGPIXELSX of the main form's window (else the desktop's) over 96, read
// again at every use.
Single MenuDPIScale();
// Round(17 x the scale when the unit starts): every popup item is measured this much wider and
// painted this much narrower; the menu window's region cuts the strip off its right edge.
Integer MenuArrowMargin();

// What an item is to its menu.
bool IsMenuBarItem(TMenuItem* Item);    // a top-level item of a menu other than a popup menu
bool IsMainMenuRoot(TMenuItem* Item);   // a top-level item of a main menu
bool IsFirstLevelItem(TMenuItem* Item);  // an item of a popup, or a drop-down item of a menu bar
// 0 for a popup menu's items and the menu-bar items, 1 for a main menu's drop-down items, one
// more for each sub-menu level.
Integer MenuItemLevel(TMenuItem* Item);
// The item, or a visible item before it, starts a column.
bool IsInNewColumn(TMenuItem* Item);
// The styler's side bar shows in the item's menu window.
bool SideBarShown(TMenuItem* Item);

// Adjusts the width and height the framework proposes for the item.
void MeasureMenuItem(TMenuItem* Item, TCanvas* Canvas, Integer& Width, Integer& Height, bool SideBar);
// Paints one item in ARect (a popup item's rectangle already narrowed by MenuArrowMargin).
void DrawMenuItem(TMenuItem* Item, TCanvas* Canvas, TRect ARect, bool SideBar, TOwnerDrawState State);
// The shortcut's text: the framework's ("Win+" in front for the Windows-key bit $0200), or with
// International the keyboard layout's key names, joined Alt, Ctrl, Shift, key.
String MenuShortCutText(TShortCut ShortCut, bool International);

// ---------------------------------------------------------------------------------------------
// Drawing primitives. ColorTo clNone means ColorFrom; a border of clNone is not drawn.

// One-pixel lines from ColorFrom to ColorTo across R (a solid fill for equal colours); onto the
// canvas, or into Target's 32-bit pixels when a bitmap is given.
void MenuGradientFill(TBitmap* Target, TCanvas* Canvas, const TRect& R, VazMenus::TGradientDirection Direction,
                      TColor ColorFrom, TColor ColorTo);
// The part of a gradient over Full that lies in Clip, as the whole would paint it.
void MenuGradientSlice(TCanvas* Canvas, const TRect& Full, const TRect& Clip, VazMenus::TGradientDirection Direction,
                       TColor ColorFrom, TColor ColorTo);
void MenuGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor ColorFrom, TColor ColorTo,
                     VazMenus::TGradientDirection Direction, TColor Border);
// The upper half in Color to ColorTo, the lower in Mirror to MirrorTo (one gradient without a
// mirror), then the border.
void MenuMirrorBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor Color, TColor ColorTo, TColor Mirror,
                   TColor MirrorTo, VazMenus::TGradientDirection Direction, TColor Border);
// A line the size of R whose end or ends fade over GradientWidth, inset by Margin.
void MenuGradientLine(TCanvas* Canvas, TRect R, TColor Color, TColor ColorTo, VazMenus::TGradientDirection Direction,
                      VazMenus::TGradientType GradientType, Integer GradientWidth, Integer Margin);
// Paints a background part into R through its work bitmap: gradient and picture.
void DrawMenuBackground(TCanvas* Canvas, TRect R, VazMenus::TBackground* Background, bool WithGradient);
// A menu glyph (black on white) at G: its white keyed out, its black in the text colour clBtnText.
void DrawMenuGlyph(TCanvas* Canvas, TBitmap* Glyph, const TRect& G);
// A font turned by Angle degrees; the caller deletes it.
HFONT CreateRotatedMenuFont(TFont* Font, Integer Angle);
