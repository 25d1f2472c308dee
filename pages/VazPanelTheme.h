// The panels' binding of the visual-styles library, kept apart from the image-list headers.
#pragma once
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

namespace VazPanel {

// Windows XP or later with a visual style active.
bool ThemeActive();
// Part (1 caption, 15 minimise, 17 maximise, 18 close; state 1) of the "window" class, opened on
// Wnd, into R; nothing without a theme.
void DrawWindowPart(HWND Wnd, HDC DC, int Part, const TRect& R);
// The fill colour of the caption part (state 1) of the "window" class; clNone without a theme.
TColor WindowCaptionFill(HWND Wnd);

}  // namespace VazPanel
