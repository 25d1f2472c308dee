// What the units of this folder share and nobody else needs.
#pragma once
#include <initializer_list>

#include "platform/forms/Controls.h"

namespace VazControls {

inline bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }
inline bool Designing(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDesigning); }
inline bool Destroying(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

// Has the parent paint its background and itself into DC, shifted so that what it draws at the
// control's place lands on the control's top-left corner; Region (device units) narrows it.
void PaintParentBackground(TControl* Control, HDC DC, HRGN Region = nullptr);

// Visual styles for the Office check, radio and group controls: whether a style is active, and a
// part of the "button" class drawn into R of DC; false when Window's class has no theme data.
bool ThemeActive();
bool DrawThemedButtonPart(HWND Window, HDC DC, int Part, int State, const TRect& R);

// A bitmap resource of the program drawn into Dest, its lower-left pixel's colour transparent.
void DrawGlyphResource(TCanvas* Canvas, const String& Name, const TRect& Dest);

// The rows of All named by Names, in that order: for classes that publish their own choice from
// one list of rows kept by their common base.
std::vector<TPropInfo> PickRows(const std::vector<TPropInfo>& All, std::initializer_list<const char*> Names);

// The "VersionNr" of a component, four bytes joined by points: 0x0204070C is "2.4.7.12".
String VersionText(Integer VersionNr);

}  // namespace VazControls
