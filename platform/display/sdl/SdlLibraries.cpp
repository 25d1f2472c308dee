// SDL2, X11 and its shape extension, opened when the SDL2 back end first opens: a program that
// stays headless never loads them, nor the fifty libraries SDL2 brings. Each function the back end
// calls forwards to the library's definition; the libraries' own declarations check the
// signatures.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/display/sdl/SdlLibraries.h"
#include "platform/win/LateLibrary.h"
// Xlib last: its macros would collide with the platform's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace {

TLateLibrary& Sdl() {
    static TLateLibrary Library("libSDL2-2.0.so.0");
    return Library;
}

TLateLibrary& X11() {
    static TLateLibrary Library("libX11.so.6");
    return Library;
}

TLateLibrary& XExt() {
    static TLateLibrary Library("libXext.so.6");
    return Library;
}

}  // namespace

bool SdlLibrariesAvailable() { return Sdl().Available() && X11().Available() && XExt().Available(); }

extern "C" {

int SDL_CaptureMouse(SDL_bool enabled) { return LateCall<SDL_CaptureMouse>(Sdl(), "SDL_CaptureMouse", enabled); }
int SDL_ConvertPixels(int width, int height, Uint32 src_format, const void* src, int src_pitch, Uint32 dst_format,
                      void* dst, int dst_pitch) {
    return LateCall<SDL_ConvertPixels>(Sdl(), "SDL_ConvertPixels", width, height, src_format, src, src_pitch,
                                      dst_format, dst, dst_pitch);
}
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch, Uint32 format) {
    return LateCall<SDL_CreateRGBSurfaceWithFormatFrom>(Sdl(), "SDL_CreateRGBSurfaceWithFormatFrom", pixels, width, height,
                                                        depth, pitch, format);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return LateCall<SDL_CreateWindow>(Sdl(), "SDL_CreateWindow", title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { LateCall<SDL_DestroyWindow>(Sdl(), "SDL_DestroyWindow", window); }
void SDL_FreeSurface(SDL_Surface* surface) { LateCall<SDL_FreeSurface>(Sdl(), "SDL_FreeSurface", surface); }
Uint8 SDL_EventState(Uint32 type, int state) { return LateCall<SDL_EventState>(Sdl(), "SDL_EventState", type, state); }
char* SDL_GetClipboardText() { return LateCall<SDL_GetClipboardText>(Sdl(), "SDL_GetClipboardText"); }
int SDL_GetDisplayBounds(int displayIndex, SDL_Rect* rect) {
    return LateCall<SDL_GetDisplayBounds>(Sdl(), "SDL_GetDisplayBounds", displayIndex, rect);
}
int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    return LateCall<SDL_GetDisplayUsableBounds>(Sdl(), "SDL_GetDisplayUsableBounds", displayIndex, rect);
}
const char* SDL_GetCurrentVideoDriver() {
    return LateCall<SDL_GetCurrentVideoDriver>(Sdl(), "SDL_GetCurrentVideoDriver");
}
SDL_Window* SDL_GetKeyboardFocus() { return LateCall<SDL_GetKeyboardFocus>(Sdl(), "SDL_GetKeyboardFocus"); }
SDL_Keymod SDL_GetModState() { return LateCall<SDL_GetModState>(Sdl(), "SDL_GetModState"); }
int SDL_GetNumVideoDisplays() { return LateCall<SDL_GetNumVideoDisplays>(Sdl(), "SDL_GetNumVideoDisplays"); }
Uint32 SDL_GetWindowFlags(SDL_Window* window) { return LateCall<SDL_GetWindowFlags>(Sdl(), "SDL_GetWindowFlags", window); }
Uint32 SDL_GetWindowID(SDL_Window* window) { return LateCall<SDL_GetWindowID>(Sdl(), "SDL_GetWindowID", window); }
SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    return LateCall<SDL_GetWindowSurface>(Sdl(), "SDL_GetWindowSurface", window);
}
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    return LateCall<SDL_GetWindowWMInfo>(Sdl(), "SDL_GetWindowWMInfo", window, info);
}
SDL_bool SDL_HasClipboardText() { return LateCall<SDL_HasClipboardText>(Sdl(), "SDL_HasClipboardText"); }
void SDL_HideWindow(SDL_Window* window) { LateCall<SDL_HideWindow>(Sdl(), "SDL_HideWindow", window); }
int SDL_InitSubSystem(Uint32 flags) { return LateCall<SDL_InitSubSystem>(Sdl(), "SDL_InitSubSystem", flags); }
int SDL_LockSurface(SDL_Surface* surface) { return LateCall<SDL_LockSurface>(Sdl(), "SDL_LockSurface", surface); }
int SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 minType, Uint32 maxType) {
    return LateCall<SDL_PeepEvents>(Sdl(), "SDL_PeepEvents", events, numevents, action, minType, maxType);
}
int SDL_PollEvent(SDL_Event* event) { return LateCall<SDL_PollEvent>(Sdl(), "SDL_PollEvent", event); }
void SDL_MinimizeWindow(SDL_Window* window) { LateCall<SDL_MinimizeWindow>(Sdl(), "SDL_MinimizeWindow", window); }
void SDL_PumpEvents() { LateCall<SDL_PumpEvents>(Sdl(), "SDL_PumpEvents"); }
void SDL_Quit() { LateCall<SDL_Quit>(Sdl(), "SDL_Quit"); }
void SDL_RaiseWindow(SDL_Window* window) { LateCall<SDL_RaiseWindow>(Sdl(), "SDL_RaiseWindow", window); }
void SDL_RestoreWindow(SDL_Window* window) { LateCall<SDL_RestoreWindow>(Sdl(), "SDL_RestoreWindow", window); }
int SDL_SetClipboardText(const char* text) { return LateCall<SDL_SetClipboardText>(Sdl(), "SDL_SetClipboardText", text); }
SDL_bool SDL_SetHint(const char* name, const char* value) {
    return LateCall<SDL_SetHint>(Sdl(), "SDL_SetHint", name, value);
}
void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    LateCall<SDL_SetWindowIcon>(Sdl(), "SDL_SetWindowIcon", window, icon);
}
int SDL_SetWindowInputFocus(SDL_Window* window) {
    return LateCall<SDL_SetWindowInputFocus>(Sdl(), "SDL_SetWindowInputFocus", window);
}
int SDL_SetWindowOpacity(SDL_Window* window, float opacity) {
    return LateCall<SDL_SetWindowOpacity>(Sdl(), "SDL_SetWindowOpacity", window, opacity);
}
void SDL_SetWindowPosition(SDL_Window* window, int x, int y) {
    LateCall<SDL_SetWindowPosition>(Sdl(), "SDL_SetWindowPosition", window, x, y);
}
void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    LateCall<SDL_SetWindowSize>(Sdl(), "SDL_SetWindowSize", window, w, h);
}
void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
    LateCall<SDL_SetWindowTitle>(Sdl(), "SDL_SetWindowTitle", window, title);
}
void SDL_ShowWindow(SDL_Window* window) { LateCall<SDL_ShowWindow>(Sdl(), "SDL_ShowWindow", window); }
void SDL_StartTextInput() { LateCall<SDL_StartTextInput>(Sdl(), "SDL_StartTextInput"); }
void SDL_UnlockSurface(SDL_Surface* surface) { LateCall<SDL_UnlockSurface>(Sdl(), "SDL_UnlockSurface", surface); }
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    return LateCall<SDL_UpdateWindowSurfaceRects>(Sdl(), "SDL_UpdateWindowSurfaceRects", window, rects, numrects);
}
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    return LateCall<SDL_WaitEventTimeout>(Sdl(), "SDL_WaitEventTimeout", event, timeout);
}
void SDL_free(void* mem) { LateCall<SDL_free>(Sdl(), "SDL_free", mem); }

Display* XOpenDisplay(const char* display_name) { return LateCall<XOpenDisplay>(X11(), "XOpenDisplay", display_name); }
int XCloseDisplay(Display* display) { return LateCall<XCloseDisplay>(X11(), "XCloseDisplay", display); }
int XFlush(Display* display) { return LateCall<XFlush>(X11(), "XFlush", display); }
int XBell(Display* display, int percent) { return LateCall<XBell>(X11(), "XBell", display, percent); }
XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler handler) {
    return LateCall<XSetIOErrorHandler>(X11(), "XSetIOErrorHandler", handler);
}
int XSetTransientForHint(Display* display, Window w, Window prop_window) {
    return LateCall<XSetTransientForHint>(X11(), "XSetTransientForHint", display, w, prop_window);
}
int XDeleteProperty(Display* display, Window w, Atom property) {
    return LateCall<XDeleteProperty>(X11(), "XDeleteProperty", display, w, property);
}
int XChangeProperty(Display* display, Window w, Atom property, Atom type, int format, int mode,
                    const unsigned char* data, int nelements) {
    return LateCall<XChangeProperty>(X11(), "XChangeProperty", display, w, property, type, format, mode, data,
                                     nelements);
}
int XSetInputFocus(Display* display, Window focus, int revert_to, Time time) {
    return LateCall<XSetInputFocus>(X11(), "XSetInputFocus", display, focus, revert_to, time);
}
int XRaiseWindow(Display* display, Window w) { return LateCall<XRaiseWindow>(X11(), "XRaiseWindow", display, w); }
int XFree(void* data) { return LateCall<XFree>(X11(), "XFree", data); }
Atom XInternAtom(Display* display, const char* atom_name, Bool only_if_exists) {
    return LateCall<XInternAtom>(X11(), "XInternAtom", display, atom_name, only_if_exists);
}
Window XGetSelectionOwner(Display* display, Atom selection) {
    return LateCall<XGetSelectionOwner>(X11(), "XGetSelectionOwner", display, selection);
}
int XGetWindowProperty(Display* display, Window w, Atom property, long long_offset, long long_length, Bool del,
                       Atom req_type, Atom* actual_type_return, int* actual_format_return, unsigned long* nitems_return,
                       unsigned long* bytes_after_return, unsigned char** prop_return) {
    return LateCall<XGetWindowProperty>(X11(), "XGetWindowProperty", display, w, property, long_offset, long_length,
                                        del, req_type, actual_type_return, actual_format_return, nitems_return,
                                        bytes_after_return, prop_return);
}
Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned int width, unsigned int height,
                     unsigned int border_width, int depth, unsigned int c_class, Visual* visual, unsigned long valuemask,
                     XSetWindowAttributes* attributes) {
    return LateCall<XCreateWindow>(X11(), "XCreateWindow", display, parent, x, y, width, height, border_width, depth,
                                   c_class, visual, valuemask, attributes);
}
int XConvertSelection(Display* display, Atom selection, Atom target, Atom property, Window requestor, Time time) {
    return LateCall<XConvertSelection>(X11(), "XConvertSelection", display, selection, target, property, requestor,
                                       time);
}
long XMaxRequestSize(Display* display) { return LateCall<XMaxRequestSize>(X11(), "XMaxRequestSize", display); }
long XExtendedMaxRequestSize(Display* display) {
    return LateCall<XExtendedMaxRequestSize>(X11(), "XExtendedMaxRequestSize", display);
}
int XPending(Display* display) { return LateCall<XPending>(X11(), "XPending", display); }
int XNextEvent(Display* display, XEvent* event_return) {
    return LateCall<XNextEvent>(X11(), "XNextEvent", display, event_return);
}
XErrorHandler XSetErrorHandler(XErrorHandler handler) {
    return LateCall<XSetErrorHandler>(X11(), "XSetErrorHandler", handler);
}
int XSync(Display* display, Bool discard) { return LateCall<XSync>(X11(), "XSync", display, discard); }
char* XResourceManagerString(Display* display) {
    return LateCall<XResourceManagerString>(X11(), "XResourceManagerString", display);
}
void XShapeCombineMask(Display* display, Window dest, int dest_kind, int x_off, int y_off, Pixmap src, int op) {
    LateCall<XShapeCombineMask>(XExt(), "XShapeCombineMask", display, dest, dest_kind, x_off, y_off, src, op);
}
void XShapeCombineRectangles(Display* display, Window dest, int dest_kind, int x_off, int y_off,
                             XRectangle* rectangles, int n_rects, int op, int ordering) {
    LateCall<XShapeCombineRectangles>(XExt(), "XShapeCombineRectangles", display, dest, dest_kind, x_off, y_off,
                                     rectangles, n_rects, op, ordering);
}

}  // extern "C"
