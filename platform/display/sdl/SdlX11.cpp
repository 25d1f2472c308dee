#include "platform/display/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/shape.h>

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

void SyncSdlWindow(SDL_Window* Window) {
    Display* Dpy = nullptr;
    ::Window Xw = 0;
    if (X11Of(Window, Dpy, Xw)) XSync(Dpy, False);
    SDL_PumpEvents();
}
