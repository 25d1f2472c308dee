// What the edit-based controls of this folder share: the least height of a one-line edit for its
// font, and taking the focus when the mouse enters.
#pragma once
#include "platform/forms/Controls.h"

// The font's text height plus a quarter of the smaller of it and the screen font's.
Integer LeastEditHeight(TFont* Font);
// The control takes the focus when its form is the active window (or it has no form).
void FocusOnMouseEnter(TWinControl* Control);
