#include "bench/FirstPaintWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <thread>

namespace {
Display* X(void* D) { return static_cast<Display*>(D); }
// A window gone while it is looked at (the program killed) is no reason to end the benchmark.
int IgnoreError(Display*, XErrorEvent*) { return 0; }
}  // namespace

TFirstPaintWatch::TFirstPaintWatch(const std::string& Name) {
    FDisplay = Name.empty() ? nullptr : XOpenDisplay(Name.c_str());
    if (!FDisplay) return;
    XSetErrorHandler(IgnoreError);
    const Window Root = DefaultRootWindow(X(FDisplay));
    XSetWindowBackground(X(FDisplay), Root, BlackPixel(X(FDisplay), DefaultScreen(X(FDisplay))));
    XClearWindow(X(FDisplay), Root);
    XSelectInput(X(FDisplay), Root, SubstructureNotifyMask);
    XSync(X(FDisplay), False);
}

TFirstPaintWatch::~TFirstPaintWatch() {
    if (FDisplay) XCloseDisplay(X(FDisplay));
}

unsigned long TFirstPaintWatch::MappedWindow(int MinWidth, int MinHeight, std::chrono::steady_clock::time_point End) {
    while (std::chrono::steady_clock::now() < End) {
        while (XPending(X(FDisplay)) > 0) {
            XEvent Event;
            XNextEvent(X(FDisplay), &Event);
            if (Event.type != MapNotify) continue;
            XWindowAttributes Attributes;
            if (XGetWindowAttributes(X(FDisplay), Event.xmap.window, &Attributes) && Attributes.width >= MinWidth &&
                Attributes.height >= MinHeight)
                return Event.xmap.window;
        }
        pollfd Wait{ConnectionNumber(X(FDisplay)), POLLIN, 0};
        poll(&Wait, 1, 10);
    }
    return None;
}

bool TFirstPaintWatch::ShowsPaint(unsigned long W) {
    XWindowAttributes Attributes;
    if (!XGetWindowAttributes(X(FDisplay), W, &Attributes)) return false;
    XImage* Row = XGetImage(X(FDisplay), W, 0, Attributes.height / 2, unsigned(Attributes.width), 1, AllPlanes, ZPixmap);
    if (!Row) return false;
    bool Painted = false;
    for (int Col = 1; Col < Attributes.width && !Painted; ++Col) Painted = XGetPixel(Row, Col, 0) != XGetPixel(Row, 0, 0);
    XDestroyImage(Row);
    return Painted;
}

bool TFirstPaintWatch::WaitForPaint(int MinWidth, int MinHeight, std::chrono::seconds Limit) {
    const auto End = std::chrono::steady_clock::now() + Limit;
    const Window Shown = MappedWindow(MinWidth, MinHeight, End);
    if (Shown == None) return false;
    while (std::chrono::steady_clock::now() < End) {
        if (ShowsPaint(Shown)) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

void TFirstPaintWatch::Forget() {
    XSync(X(FDisplay), True);
}
