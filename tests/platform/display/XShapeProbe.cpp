#include "tests/platform/display/XShapeProbe.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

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
