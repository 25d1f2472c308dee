// What the non-client code asks of a window's scroll bars (ScrollBars.cpp).
#pragma once
#include "platform/user/UserPrivate.h"

// Draws the window's WS_HSCROLL and WS_VSCROLL bars (and the box between them) into a DC of the
// whole window.
void DrawNcScrollBars(TWnd& W, HDC WindowDc);
// A press on a bar (HTHSCROLL or HTVSCROLL at a screen point): sends WM_HSCROLL or WM_VSCROLL,
// repeating while an arrow or the track is held and following a dragged thumb, until release.
void TrackNcScrollBar(TWnd& W, LRESULT Hit, POINT ScreenPoint);
