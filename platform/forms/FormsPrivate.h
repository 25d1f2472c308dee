// What the files of the framework share and no component needs.
#pragma once
#include "platform/forms/Controls.h"

// The widest window the window manager keeps (ClampWindowPlace): an inset past it covers any
// window all the same.
inline constexpr Integer MaxWindowSize = 32767;

// R no larger than Within, moved as little as needed into it, its top left corner (the caption)
// first.
TRect MovedInto(const TRect& R, const TRect& Within);

// Being read, or made inside the loading bracket of its owner (components made there are not
// marked themselves).
bool IsLoading(const TComponent* Component);
// A control is going away: every global reference to it (mouse, capture, hint, drag, watches) is
// cleared.
void FormsControlDestroying(TControl* Control);
// The window procedure of every window this framework makes.
LRESULT ControlWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// The application loop's step for a message taken from the queue: a key down goes to its control
// as CN_KEYDOWN (or CN_SYSKEYDOWN) first; taken as a shortcut or dialog key, it is neither
// translated nor dispatched. Everything else is translated and dispatched.
void TranslateAndDispatch(const MSG& Msg);
// The mouse went from the control it was over to Control (nullptr: off every control).
void TrackMouseControl(TControl* Control);
// Control had a mouse message: it is now the control under the mouse, unless it holds the capture
// and the pointer is outside it.
void TrackMouseMessage(TControl* Control, const TMessage& Message);
// Where a graphic control's canvas draws: the control's rectangle on its parent's window.
HDC GetControlDC(TControl* Control, HWND& Window);
// Where a graphic control is measured outside painting: as GetControlDC while a window above it
// can be had, else the screen's DC.
HDC GetControlMeasureDC(TControl* Control, HWND& Window);
// The standard cursor a TCursor stands for.
HCURSOR CursorHandle(TCursor Cursor);
// An arrow key on a radio button: the next (or previous) button of its group takes the focus and,
// when not checked yet, is clicked, as on an automatic radio button. False for any other control
// (and for a radio button that cannot take the focus).
bool SelectNextRadioButton(TWinControl* Radio, bool GoForward);
// A dialog asked for while unattended: "<caption>: <text> (cancelled: unattended)" on standard error.
void ReportUnattended(const String& Caption, const String& Text);
