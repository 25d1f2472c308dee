#include "platform/display/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool X11Of(SDL_Window* Window, Display*& Dpy, ::Window& Xw) {
    SDL_SysWMinfo Info;
    SDL_VERSION(&Info.version);
    if (!SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11) return false;
    Dpy = Info.info.x11.display;
    Xw = Info.info.x11.window;
    return true;
}

}  // namespace

void ShapeSdlWindow(SDL_Window* Window, const std::vector<TShapeRect>* Rects) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return;
    if (!Rects) {
        XShapeCombineMask(Dpy, Xw, ShapeBounding, 0, 0, None, ShapeSet);
    } else {
        std::vector<XRectangle> Shape;
        for (const TShapeRect& R : *Rects)
            Shape.push_back({short(R.X), short(R.Y), static_cast<unsigned short>(R.Width), static_cast<unsigned short>(R.Height)});
        XShapeCombineRectangles(Dpy, Xw, ShapeBounding, 0, 0, Shape.data(), int(Shape.size()), ShapeSet, Unsorted);
    }
    XFlush(Dpy);
}

void SetSdlWindowOwner(SDL_Window* Window, SDL_Window* Owner) {
    Display* Dpy = nullptr;
    ::Window Xw = 0, OwnerXw = 0;
    if (!X11Of(Window, Dpy, Xw)) return;
    if (Owner && X11Of(Owner, Dpy, OwnerXw)) XSetTransientForHint(Dpy, Xw, OwnerXw);
    else XDeleteProperty(Dpy, Xw, XA_WM_TRANSIENT_FOR);
}

void RaiseSdlWindow(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return;
    XRaiseWindow(Dpy, Xw);
    XFlush(Dpy);
}

namespace {

// The first 32-bit item of a window's property of Type; none when it has no such property.
std::optional<long> FirstItem(Display* Dpy, ::Window Xw, Atom Property, Atom Type) {
    Atom Actual = None;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    std::optional<long> Item;
    if (XGetWindowProperty(Dpy, Xw, Property, 0, 1, False, Type, &Actual, &Format, &Count, &After, &Data) == Success &&
        Actual == Type && Format == 32 && Count >= 1)
        Item = *reinterpret_cast<long*>(Data);
    if (Data) XFree(Data);
    return Item;
}

// The window a window property names, 0 for none.
::Window WindowProperty(Display* Dpy, ::Window Xw, Atom Property) {
    return ::Window(FirstItem(Dpy, Xw, Property, XA_WINDOW).value_or(0));
}

}  // namespace

// A manager holds the screen's WM_Sn selection, or names a window of its own on the root (a
// manager that ended leaves the name behind, its window gone).
bool WindowManagerRuns(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return true;
    const int Screen = DefaultScreen(Dpy);  // SDL's windows are on it
    const std::string Selection = "WM_S" + std::to_string(Screen);
    if (XGetSelectionOwner(Dpy, XInternAtom(Dpy, Selection.c_str(), False)) != None) return true;
    const Atom Check = XInternAtom(Dpy, "_NET_SUPPORTING_WM_CHECK", True);
    const ::Window Named = Check == None ? 0 : WindowProperty(Dpy, RootWindow(Dpy, Screen), Check);
    if (!Named) return false;
    XSync(Dpy, False);
    auto* Before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // BadWindow when it is gone
    const ::Window Again = WindowProperty(Dpy, Named, Check);
    XSync(Dpy, False);
    XSetErrorHandler(Before);
    return Again == Named;
}

bool SdlWindowIconified(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return false;
    const Atom State = XInternAtom(Dpy, "WM_STATE", True);
    return State != None && FirstItem(Dpy, Xw, State, State) == IconicState;
}

bool IsXKeyEvent(const SDL_SysWMmsg* Msg) {
    return Msg && Msg->subsystem == SDL_SYSWM_X11 &&
           (Msg->msg.x11.event.type == KeyPress || Msg->msg.x11.event.type == KeyRelease);
}

unsigned long SdlXWindow(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    return X11Of(Window, Dpy, Xw) ? Xw : 0;
}

bool XPointerEvent(const SDL_SysWMmsg* Msg, unsigned long& Window, int& X, int& Y) {
    if (!Msg || Msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& E = Msg->msg.x11.event;
    switch (E.type) {
        case ButtonPress:
        case ButtonRelease: Window = E.xbutton.window, X = E.xbutton.x, Y = E.xbutton.y; return true;
        case MotionNotify: Window = E.xmotion.window, X = E.xmotion.x, Y = E.xmotion.y; return true;
        case EnterNotify:
        case LeaveNotify: Window = E.xcrossing.window, X = E.xcrossing.x, Y = E.xcrossing.y; return true;
        default: return false;
    }
}

unsigned long XWmStateChanged(const SDL_SysWMmsg* Msg) {
    if (!Msg || Msg->subsystem != SDL_SYSWM_X11 || Msg->msg.x11.event.type != PropertyNotify) return 0;
    const XPropertyEvent& E = Msg->msg.x11.event.xproperty;
    return E.atom == XInternAtom(E.display, "WM_STATE", True) ? E.window : 0;
}

unsigned XButtonPress(const SDL_SysWMmsg* Msg) {
    return Msg && Msg->subsystem == SDL_SYSWM_X11 && Msg->msg.x11.event.type == ButtonPress ? Msg->msg.x11.event.xbutton.button : 0;
}

bool IsXKeyboardGrab(const SDL_SysWMmsg* Msg) {
    return Msg && Msg->subsystem == SDL_SYSWM_X11 && Msg->msg.x11.event.type == FocusOut &&
           Msg->msg.x11.event.xfocus.mode == NotifyGrab;
}

void SyncSdlWindow(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (X11Of(Window, Dpy, Xw)) XSync(Dpy, False);
    SDL_PumpEvents();
}

void RingSdlBell(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return;
    XBell(Dpy, 0);
    XFlush(Dpy);
}

void EndProgramOnLostXConnection() {
    XSetIOErrorHandler([](Display* Dpy) -> int {
        std::fprintf(stderr, "%s: the connection to the display %s was lost\n", program_invocation_short_name,
                     DisplayString(Dpy));
        _exit(1);
    });
}

int ScreenPixelsPerInch(const char* Resources, int Pixels, int Millimetres) {
    static const char Key[] = "Xft.dpi:";
    for (const char* Line = Resources; Line && *Line;) {
        if (std::strncmp(Line, Key, sizeof Key - 1) == 0) {
            const double Dpi = std::strtod(Line + sizeof Key - 1, nullptr);
            if (Dpi >= 1 && Dpi <= 10000) return int(std::lround(Dpi));
        }
        const char* End = std::strchr(Line, '\n');
        Line = End ? End + 1 : nullptr;
    }
    if (Pixels <= 0 || Millimetres <= 0) return 0;
    const double Measured = Pixels * 25.4 / Millimetres;
    return int(std::max(1L, std::lround(Measured / 24))) * 24;
}

int XScreenPixelsPerInch() {
    Display* Dpy = XOpenDisplay(nullptr);
    if (!Dpy) return 0;
    const int Screen = DefaultScreen(Dpy);
    const int Dpi = ScreenPixelsPerInch(XResourceManagerString(Dpy), DisplayHeight(Dpy, Screen), DisplayHeightMM(Dpy, Screen));
    XCloseDisplay(Dpy);
    return Dpi;
}

void NameWindowManagerHints() {
    Display* Dpy = XOpenDisplay(nullptr);
    if (!Dpy) return;
    XInternAtom(Dpy, "_MOTIF_WM_HINTS", False);  // a name stays with the server while any client is connected
    XCloseDisplay(Dpy);
}

void SetSdlWindowStates(SDL_Window* Window, bool SkipTaskbar, bool OnTop, bool Modal) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (!X11Of(Window, Dpy, Xw)) return;
    std::vector<Atom> States;
    if (SkipTaskbar)
        States.insert(States.end(), {XInternAtom(Dpy, "_NET_WM_STATE_SKIP_TASKBAR", False),
                                     XInternAtom(Dpy, "_NET_WM_STATE_SKIP_PAGER", False)});
    if (OnTop) States.push_back(XInternAtom(Dpy, "_NET_WM_STATE_ABOVE", False));
    if (Modal) States.push_back(XInternAtom(Dpy, "_NET_WM_STATE_MODAL", False));
    const Atom State = XInternAtom(Dpy, "_NET_WM_STATE", False);
    if (States.empty()) XDeleteProperty(Dpy, Xw, State);
    else
        XChangeProperty(Dpy, Xw, State, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(States.data()),
                        int(States.size()));
}

void FocusPointerRoot(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (X11Of(Window, Dpy, Xw)) XSetInputFocus(Dpy, PointerRoot, RevertToPointerRoot, CurrentTime);
}

namespace {

// A connection of its own to the display DISPLAY names (SDL's), closed as this goes.
struct TXConnection {
    Display* Dpy = XOpenDisplay(nullptr);
    TXConnection() = default;
    TXConnection(const TXConnection&) = delete;
    TXConnection& operator=(const TXConnection&) = delete;
    ~TXConnection() {
        if (Dpy) XCloseDisplay(Dpy);
    }
};

// The next event that Wanted takes, waiting no later than Until; false when none came by then.
// Other events are passed over.
template <class F>
bool AwaitEvent(Display* Dpy, std::chrono::steady_clock::time_point Until, XEvent& Event, F Wanted) {
    using namespace std::chrono;
    for (;;) {
        while (XPending(Dpy)) {
            XNextEvent(Dpy, &Event);
            if (Wanted(Event)) return true;
        }
        const auto Left = duration_cast<milliseconds>(Until - steady_clock::now()).count();
        if (Left <= 0) return false;
        pollfd Readable{ConnectionNumber(Dpy), POLLIN, 0};
        if (poll(&Readable, 1, int(Left)) < 0 && errno != EINTR) return false;
    }
}

// Takes Property off Xw, deleting it (which asks an INCR owner for its next chunk): its type, and
// its bytes when they are 8-bit items.
bool TakeProperty(Display* Dpy, ::Window Xw, Atom Property, Atom& Type, std::string& Bytes) {
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(Dpy, Xw, Property, 0, INT_MAX / 4, True, AnyPropertyType, &Type, &Format, &Count, &After,
                           &Data) != Success)
        return false;
    Bytes.assign(Format == 8 && Data ? reinterpret_cast<const char*>(Data) : "", Format == 8 ? Count : 0);
    if (Data) XFree(Data);
    return true;
}

}  // namespace

unsigned long XClipboardOwner() {
    TXConnection X;
    return X.Dpy ? XGetSelectionOwner(X.Dpy, XInternAtom(X.Dpy, "CLIPBOARD", False)) : 0;
}

// A ChangeProperty request holds 24 bytes besides its data, and 4 more when longer than the
// protocol's own limit (the BIG-REQUESTS extension); sizes are counted in 4-byte units.
size_t XLongestPropertyText() {
    TXConnection X;
    if (!X.Dpy) return 0;
    const long Extended = XExtendedMaxRequestSize(X.Dpy);
    return size_t(Extended ? Extended : XMaxRequestSize(X.Dpy)) * 4 - 28;
}

// The owner puts the text on a property of a window of ours and says so; a text too large for one
// request comes as INCR, in chunks that follow each deletion of the property, until an empty one.
bool ReadXClipboardText(std::string& Text, int SilenceLimit, int WholeLimit) {
    using namespace std::chrono;
    TXConnection X;
    Display* Dpy = X.Dpy;
    if (!Dpy) return false;
    const auto Deadline = steady_clock::now() + milliseconds(WholeLimit);
    const auto NextStep = [&] { return std::min(steady_clock::now() + milliseconds(SilenceLimit), Deadline); };
    XSetWindowAttributes Attributes{};
    Attributes.event_mask = PropertyChangeMask;
    const ::Window Xw = XCreateWindow(Dpy, DefaultRootWindow(Dpy), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                      CWEventMask, &Attributes);
    const Atom Utf8 = XInternAtom(Dpy, "UTF8_STRING", False), Incr = XInternAtom(Dpy, "INCR", False);
    const Atom Into = XInternAtom(Dpy, "PASTED_TEXT", False);
    XConvertSelection(Dpy, XInternAtom(Dpy, "CLIPBOARD", False), Utf8, Into, Xw, CurrentTime);
    XEvent Event;
    if (!AwaitEvent(Dpy, NextStep(), Event, [](const XEvent& E) { return E.type == SelectionNotify; }) ||
        Event.xselection.property == None)
        return false;
    Atom Type = None;
    std::string Chunk;
    if (!TakeProperty(Dpy, Xw, Into, Type, Chunk)) return false;
    if (Type == Utf8) {
        Text = std::move(Chunk);
        return true;
    }
    if (Type != Incr) return false;
    const auto NewChunk = [Into](const XEvent& E) {
        return E.type == PropertyNotify && E.xproperty.atom == Into && E.xproperty.state == PropertyNewValue;
    };
    std::string Whole;
    do {
        if (!AwaitEvent(Dpy, NextStep(), Event, NewChunk) || !TakeProperty(Dpy, Xw, Into, Type, Chunk) ||
            Type != Utf8)
            return false;
        Whole += Chunk;
    } while (!Chunk.empty());
    Text = std::move(Whole);
    return true;
}
