#include "tests/platform/display/XShapeProbe.h"

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <chrono>

bool XWindowShape(const std::string& DisplayName, const std::string& Title, std::vector<TProbeRect>& Shape) {
    Display* Dpy = XOpenDisplay(DisplayName.c_str());
    if (!Dpy) return false;
    Window Root = 0, Parent = 0, *Children = nullptr;
    unsigned Count = 0;
    bool Found = false;
    if (XQueryTree(Dpy, DefaultRootWindow(Dpy), &Root, &Parent, &Children, &Count)) {
        for (unsigned I = 0; I < Count && !Found; ++I) {
            char* Name = nullptr;
            if (!XFetchName(Dpy, Children[I], &Name) || !Name) continue;
            Found = Title == Name;
            XFree(Name);
            if (!Found) continue;
            int Rects = 0, Ordering = 0;
            XRectangle* List = XShapeGetRectangles(Dpy, Children[I], ShapeBounding, &Rects, &Ordering);
            Shape.clear();
            for (int R = 0; R < Rects; ++R) Shape.push_back({List[R].x, List[R].y, List[R].width, List[R].height});
            if (List) XFree(List);
        }
        if (Children) XFree(Children);
    }
    XCloseDisplay(Dpy);
    return Found;
}

bool SetXResources(const std::string& DisplayName, const std::string& Resources) {
    Display* Dpy = XOpenDisplay(DisplayName.c_str());
    if (!Dpy) return false;
    XChangeProperty(Dpy, DefaultRootWindow(Dpy), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Resources.data()), int(Resources.size()));
    XSync(Dpy, False);
    XCloseDisplay(Dpy);
    return true;
}

TBellListener::TBellListener(const std::string& DisplayName) {
    int Major = XkbMajorVersion, Minor = XkbMinorVersion, Error = 0, Reason = 0;
    Display* Dpy = XkbOpenDisplay(DisplayName.c_str(), &FEventBase, &Error, &Major, &Minor, &Reason);
    if (!Dpy) return;
    XkbSelectEvents(Dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(Dpy, False);
    FDisplay = Dpy;
}

TBellListener::~TBellListener() {
    if (FDisplay) XCloseDisplay(static_cast<Display*>(FDisplay));
}

bool TBellListener::Heard(int Milliseconds) {
    auto* Dpy = static_cast<Display*>(FDisplay);
    if (!Dpy) return false;
    using namespace std::chrono;
    const auto Until = steady_clock::now() + milliseconds(Milliseconds);
    for (;;) {
        while (XPending(Dpy)) {
            XEvent Event;
            XNextEvent(Dpy, &Event);
            if (Event.type == FEventBase && reinterpret_cast<XkbEvent&>(Event).any.xkb_type == XkbBellNotify) return true;
        }
        const auto Left = duration_cast<milliseconds>(Until - steady_clock::now()).count();
        pollfd Readable{ConnectionNumber(Dpy), POLLIN, 0};
        if (Left <= 0 || poll(&Readable, 1, int(Left)) <= 0) return false;
    }
}
