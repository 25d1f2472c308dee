// What the SDL2 back end asks of X directly, kept apart from the platform's names (Xlib's macros
// would collide with them). On another video driver these do nothing.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_SysWMmsg;

struct TShapeRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The window shows (and takes input) only in Rects, window coordinates; nullptr: everywhere.
void ShapeSdlWindow(SDL_Window* Window, const std::vector<TShapeRect>* Rects);
// Window is transient for Owner (nullptr: for none): the desktop keeps it above Owner and out of the
// task list, as a dialog stays above the window it belongs to.
void SetSdlWindowOwner(SDL_Window* Window, SDL_Window* Owner);
// Raises Window over its siblings, asking nothing of the keyboard's focus.
void RaiseSdlWindow(SDL_Window* Window);
// Whether a window manager runs on Window's screen, which can iconify Window and give it back; on
// another video driver the desktop's compositor does.
bool WindowManagerRuns(SDL_Window* Window);
// Whether the window manager holds Window iconified (its WM_STATE says so).
bool SdlWindowIconified(SDL_Window* Window);
// Whether the X event SDL passes on is a key's press or release; SDL's key events that follow
// another X event (the keyboard's focus moving) are SDL's own.
bool IsXKeyEvent(const SDL_SysWMmsg* Msg);
// The X window SDL made for Window; 0 on another video driver.
unsigned long SdlXWindow(SDL_Window* Window);
// Whether the X event SDL passes on is the pointer's (a button pressed or released, a move, the
// pointer coming in or going out), with the X window it reached and the place in that window.
bool XPointerEvent(const SDL_SysWMmsg* Msg, unsigned long& Window, int& X, int& Y);
// The X window whose WM_STATE (the window manager's iconic or normal) the X event SDL passes on
// changed; 0 for any other event.
unsigned long XWmStateChanged(const SDL_SysWMmsg* Msg);
// The X button (1 left, 2 middle, 3 right) of the X event SDL passes on when it is a button's press;
// 0 for any other event.
unsigned XButtonPress(const SDL_SysWMmsg* Msg);
// Whether the X event is the desktop taking the keyboard for itself (a key it grabbed, its menu):
// the keys held then are released for the desktop, not for the program.
bool IsXKeyboardGrab(const SDL_SysWMmsg* Msg);
// Waits until the X server has handled what was asked of it, and the events that follow are in.
void SyncSdlWindow(SDL_Window* Window);
// Rings the X display's bell, at the volume the server is set to, on Window's connection.
void RingSdlBell(SDL_Window* Window);
// From now on a broken connection to the X server (the server ended) ends the program at once,
// with a line on standard error and exit code 1: Xlib's own handler would run the program's exit
// and with it SDL's shutdown, which waits forever on the dead connection. Nothing is left half
// written: files are saved whole or not at all.
void EndProgramOnLostXConnection();
// The X screen's resolution: Xft.dpi when the X resources name one (the scale a desktop set),
// else the screen's height in pixels over its height in millimetres, taken to the nearest step
// of 24 dpi (a quarter of 96), as desktop scales go. 0 without an X display.
int XScreenPixelsPerInch();
// The same from the resource text (nullptr: none) and the screen's height.
int ScreenPixelsPerInch(const char* Resources, int Pixels, int Millimetres);
// SDL marks its borderless windows for the window manager (_MOTIF_WM_HINTS) only when the X server
// already knows that name, as it does once a window manager ran there: one started after the
// program would frame them, though they draw their own frames. Naming it first has every window
// marked.
void NameWindowManagerHints();
// The window manager drops a window's states (_NET_WM_STATE) as it goes out of sight, and SDL sets
// them only as it makes the window: set again before it shows again, a window keeps out of the task
// list and the window manager's Alt+Tab (SkipTaskbar) and above other windows (OnTop); a modal
// window (Modal) stands for the window it is transient for in the window manager's Alt+Tab.
void SetSdlWindowStates(SDL_Window* Window, bool SkipTaskbar, bool OnTop, bool Modal);
// Gives the keyboard back to the desktop, as X has it without a window manager: to the window under
// the pointer, whichever program's.
void FocusPointerRoot(SDL_Window* Window);
// The X window that holds the CLIPBOARD selection (the desktop's clipboard), 0 for none; asked on
// a connection of its own.
unsigned long XClipboardOwner();
// The longest text one X request puts on a window property, as SDL puts the program's copy on X;
// the server refuses a longer one, and Xlib's handler of that error exits, to hang in SDL's
// shutdown. 0 without an X display.
size_t XLongestPropertyText();
// The text the CLIPBOARD selection's owner gives as UTF8_STRING (a large one in INCR chunks), read
// on a connection of its own, as SDL cannot read a large one: false when it gives none, says
// nothing for SilenceLimit milliseconds at any step (an owner that hangs, or ended half way), or
// has not given all of it in WholeLimit milliseconds (one that trickles); Text is then untouched.
// The owner must be another program: this one answers only while it pumps its events.
bool ReadXClipboardText(std::string& Text, int SilenceLimit, int WholeLimit);
