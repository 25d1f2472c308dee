// What the edit-based controls share: the least height of a one-line edit for its font, taking the
// focus when the mouse enters, and the colours of a transparent edit.
#pragma once
#include "platform/forms/Controls.h"

// The font's text height plus a quarter of the smaller of it and the screen font's.
Integer LeastEditHeight(TFont* Font);
// The control takes the focus when its form is the active window (or it has no form).
void FocusOnMouseEnter(TWinControl* Control);
// Answers a CN_CTLCOLOREDIT or CN_CTLCOLORSTATIC of a transparent edit: text in the font's colour
// on no background, no brush.
void AnswerTransparentEditColors(TMessage& Message, TFont* Font);
