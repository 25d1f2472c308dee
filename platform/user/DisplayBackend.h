// The small interface through which the window manager reaches a display back end, and the entry
// points through which a back end (or a test) hands input to the window manager. With no back end
// active every window stays in memory: painting, messages and synthesized input all work.
#pragma once
#include <cairo.h>

#include <vector>

#include "platform/user/User.h"

class TDisplayBackend {
public:
    virtual ~TDisplayBackend() = default;

    // A native window for a top-level window; the returned value is the back end's own.
    virtual void* CreateNativeWindow(HWND Wnd, const RECT& ScreenRect, DWORD Style,
                                     DWORD ExStyle) = 0;
    virtual void DestroyNativeWindow(void* Native) = 0;
    virtual void ShowNativeWindow(void* Native, bool Show, bool Activate) = 0;
    virtual void MoveNativeWindow(void* Native, const RECT& ScreenRect) = 0;
    // The desktop iconifies Native's window, shown or not: it keeps its place and size, and moves
    // and presents nothing until shown again (ShowNativeWindow), which brings it back. False when
    // nothing on the desktop can iconify it (no window manager): the program then places it.
    virtual bool MinimizeNativeWindow(void* /*Native*/) { return false; }
    // Area (surface pixels) of the window's surface changed and should reach the screen.
    virtual void Present(void* Native, cairo_surface_t* Surface, const RECT& Area) = 0;
    // A layered window's opacity over the desktop (255: opaque); a back end that cannot fade
    // windows ignores it.
    virtual void SetNativeOpacity(void* /*Native*/, BYTE /*Alpha*/) {}
    // The part of the native window that shows, as rectangles in window coordinates; nullptr
    // shows all of it. A back end that cannot shape windows ignores it.
    virtual void SetNativeShape(void* /*Native*/, const std::vector<RECT>* /*Shape*/) {}
    // The pointer's input stays with Native while one of its windows holds the capture, a button
    // held or not; nullptr lets it go.
    virtual void CaptureNativeMouse(void* /*Native*/) {}
    // The text the desktop shows for Native's window (its caption's on the taskbar and in the
    // window switcher), each time the window's text changes.
    virtual void SetNativeTitle(void* /*Native*/, const String& /*Title*/) {}
    // Native's window is owned by Owner's (nullptr: by none): the desktop keeps it above that one.
    virtual void SetNativeOwner(void* /*Native*/, void* /*Owner*/) {}
    // The window manager made Native's window the active one: the desktop's keyboard goes to it.
    virtual void ActivateNativeWindow(void* /*Native*/) {}
    // Rings the desktop's bell; a back end without one stays silent.
    virtual void Beep() {}
    // Delivers waiting native events through the Inject calls below, waiting up to Timeout
    // milliseconds for one; true when anything arrived.
    virtual bool PumpEvents(DWORD Timeout) = 0;
    virtual bool SetClipboardText(const String& Text) = 0;
    virtual bool GetClipboardText(String& Text) = 0;
};

// Makes Backend the active one (nullptr: none); windows created before keep no native window.
// The caller keeps ownership and must clear it before freeing the back end.
void SetDisplayBackend(TDisplayBackend* Backend);
TDisplayBackend* GetDisplayBackend();

// The window a modal loop keeps in front of Wnd, where a press on Wnd or the desktop's keyboard
// given to it goes: the visible, enabled window Wnd owns (directly or through the windows it owns)
// nearest the top; Wnd itself when it owns none.
HWND ModalPopupOf(HWND Wnd);
// Whether Owner owns Wnd, directly or through the windows it owns.
bool OwnedBy(HWND Wnd, HWND Owner);

// Input for the current thread's queue; points are in screen coordinates.
// ExtraInfo: MI_WP_SIGNATURE (| MI_WP_TOUCH) for a pen's (a touch's) pointer, else 0.
void InjectMouseMove(POINT Pt, LPARAM ExtraInfo = 0);
void InjectMouseButton(int Button, bool Down, POINT Pt, LPARAM ExtraInfo = 0);  // VK_LBUTTON, VK_RBUTTON, VK_MBUTTON
void InjectMouseWheel(int Delta, POINT Pt, bool Horizontal = false);
void InjectKey(int VirtKey, bool Down);
// A key pressed on the desktop's keyboard with the character its layout typed for it (0: none, as
// for a dead key): TranslateMessage gives that character, not the one the key has on a US keyboard.
// Ctrl and a key, Enter, Tab, Backspace and Escape still give their control characters.
void InjectTypedKey(int VirtKey, UINT CodePoint);
void InjectChar(UINT CodePoint);  // a key press and release carrying a character (VK_PACKET)
// The desktop says a key is held, or no longer, without the key having been pressed or released
// for the program (the keyboard's focus moved): both key state tables follow, no message comes.
void SetKeyHeld(int VirtKey, bool Down);
// The desktop's Num Lock, Caps Lock and Scroll Lock states: the toggle bits of VK_NUMLOCK,
// VK_CAPITAL and VK_SCROLL follow them, counting the lock keys still queued.
void SetLockKeyStates(bool NumLock, bool CapsLock, bool ScrollLock);
// Another program took the desktop clipboard: what this one had there is dropped, and text is
// fetched from the back end when asked for.
void DesktopClipboardChanged();
// Files dropped from the desktop at a screen point: a registered OLE drop target there (the
// window's or an ancestor's) gets a data object with CF_HDROP; if none takes it, the window there
// that accepts files (WS_EX_ACCEPTFILES, itself or an ancestor) gets WM_DROPFILES with an HDROP.
void InjectDroppedFiles(POINT Pt, const std::vector<String>& Files);
// Text dropped from the desktop: the registered OLE drop target there gets it as CF_TEXT.
void InjectDroppedText(POINT Pt, const String& Text);
