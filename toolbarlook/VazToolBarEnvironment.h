// What the toolbar family lays out and paints against: one DPI factor with the sizes made from
// it, the family's default font and corner radius, tests of the system and the desktop, and the
// family's range-checked list.
#pragma once
#include "graphics/VazDWM.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Themes.h"
#include "platform/rtl/List.h"

// A list whose item access past the end raises the family's own messages; a negative index gets
// the list's index error.
class TDbgList : public TList {
public:
    // Exception "Index out of bounds in list read access" for an index at or beyond Count.
    void* GetItemsEx(Integer Index) const;
    // Exception "Index out of bounds in list write access" likewise.
    void SetItemsEx(Integer Index, void* Value);
    // Empties the list and appends Source's items in order.
    void AssignList(const TList* Source);
};

// The DPI of the family, set once by the first dock panel or ribbon pager that is sized with a
// window and a parent form (each only while ToolBarDPIScaleReady is false); the ribbon pager's
// scale change adjusts it later.
extern Single ToolBarDPIScale;              // 1.0
extern Integer ToolBarFormPPI;              // 96
extern Integer ToolBarScreenPPI;            // 96
extern bool ToolBarFormScaled;              // true; while false the factor is 1.0
extern bool ToolBarDPIScaleReady;           // false until UpdateDPIScale ran
extern Integer ScaledToolBarCaptionHeight;  // Round(16 x factor)
extern Integer ScaledPageCaptionHeight;     // Round(26 x factor)
// Whether the ribbon may draw on glass at all; true for the life of the program.
extern bool ToolBarGlassAllowed;

// Major and minor version from ntdll's RtlGetVersion; both left as they are without it.
void GetRealOSVersion(Integer& Major, Integer& Minor);
// The factor for a form on a monitor of PPI: the measured height of "0" at 9 points there over
// its height at 96; exactly 1 at 96 or while ToolBarFormScaled is false.
Single CalcDPIScaleFactor(Integer PPI);
// Sets every DPI variable above for a monitor of PPI.
void UpdateDPIScale(Integer PPI);
// Target takes Source at the family's screen: Source's height taken from its own resolution to
// the pixels per inch the family's scale was taken at (96 while that form is not scaled), as a
// form scales its controls' fonts, so that the family's text grows as the form's. The fonts of
// stylers and appearance sets keep the resolution they were made at (a form's design, or the
// screen), which no form's scaling changes; a control's font is at the screen's.
void AssignScreenFont(TFont* Target, TFont* Source);

TCustomStyleServices* GetActiveStyleServices();
bool StyleServicesEnabled();
// "Segoe UI" 9 pt with UseVistaFace, else "Tahoma" 8 pt; every caller passes IsVistaOrLater().
void SetDefaultFont(TFont* Font, bool UseVistaFace);
// 0 in the scenic ribbon look, else 3.
Integer GetCornerRadius();
bool IsTaskbarAutoHide();
// The control and every parent of it are visible; false for none.
bool IsControlShowing(TControl* Control);
// The focused window lies inside the enabled Pager's window (the pager itself not counted);
// at most 50 ancestors are looked at.
bool PagerContainsFocus(TWinControl* Pager);

// The toolbar container (toolbars/) says what it is through this, so key tips can skip it.
class IVazToolBarContainer {
public:
    virtual ~IVazToolBarContainer() = default;
};
// Deletes the controls key tips skip: hint windows, toolbar containers and windowed controls
// that cannot take the focus.
void RemoveUnfocusableControls(TDbgList* List);
