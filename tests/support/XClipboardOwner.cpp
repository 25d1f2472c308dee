#include "tests/support/XClipboardOwner.h"

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {

// A requestor that gave up has destroyed its window: what the owner still sends there fails, which
// Xlib's own handler would answer by ending the test. Other connections' errors go on as before.
std::atomic<Display*> Quiet = nullptr;
XErrorHandler Previous = nullptr;

int IgnoreOwnersErrors(Display* Dpy, XErrorEvent* Error) {
    if (Dpy == Quiet) return 0;
    return Previous ? Previous(Dpy, Error) : 0;
}

}  // namespace

TXClipboardOwner::TXClipboardOwner(const std::string& DisplayName, std::string Text, size_t Chunk,
                                   std::chrono::milliseconds Pause)
    : FText(std::move(Text)), FChunk(Chunk), FPause(Pause) {
    Display* Dpy = XOpenDisplay(DisplayName.c_str());
    if (!Dpy) return;
    FDisplay = Dpy;
    Quiet = Dpy;
    Previous = XSetErrorHandler(IgnoreOwnersErrors);
    const Window Xw = XCreateSimpleWindow(Dpy, DefaultRootWindow(Dpy), 0, 0, 1, 1, 0, 0, 0);
    const Atom Clipboard = XInternAtom(Dpy, "CLIPBOARD", False);
    XSetSelectionOwner(Dpy, Clipboard, Xw, CurrentTime);
    if (XGetSelectionOwner(Dpy, Clipboard) != Xw) return;
    FWindow = Xw;
    FThread = std::thread([this] { Serve(); });
}

TXClipboardOwner::~TXClipboardOwner() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
    if (!FDisplay) return;
    XCloseDisplay(static_cast<Display*>(FDisplay));
    XSetErrorHandler(Previous);
    Quiet = nullptr;
}

// One transfer at a time: the requestor's property, and how much of the text it has.
void TXClipboardOwner::Serve() {
    using namespace std::chrono;
    auto* Dpy = static_cast<Display*>(FDisplay);
    const Atom Utf8 = XInternAtom(Dpy, "UTF8_STRING", False), Incr = XInternAtom(Dpy, "INCR", False);
    Window To = 0;
    Atom Property = None;
    size_t Sent = 0;
    bool Taken = false;  // the requestor took what was on the property: the next chunk is due
    steady_clock::time_point Due;
    while (!FStop) {
        while (XPending(Dpy)) {
            XEvent Event;
            XNextEvent(Dpy, &Event);
            if (Event.type == PropertyNotify && Event.xproperty.window == To && Event.xproperty.atom == Property &&
                Event.xproperty.state == PropertyDelete && FPause.count() >= 0) {
                Taken = true;
                Due = steady_clock::now() + FPause;
            }
            if (Event.type != SelectionRequest) continue;
            const XSelectionRequestEvent& Request = Event.xselectionrequest;
            XEvent Reply{};
            Reply.xselection = {SelectionNotify, 0, True, Dpy, Request.requestor, Request.selection,
                                Request.target, Request.property, Request.time};
            if (Request.target != Utf8) {
                Reply.xselection.property = None;
            } else if (++FRequests; FText.size() <= FChunk) {
                XChangeProperty(Dpy, Request.requestor, Request.property, Utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(FText.data()), int(FText.size()));
            } else {
                XSelectInput(Dpy, Request.requestor, PropertyChangeMask);
                const long Size = long(FText.size());  // a lower bound of the text's size, as INCR has it
                XChangeProperty(Dpy, Request.requestor, Request.property, Incr, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&Size), 1);
                To = Request.requestor, Property = Request.property, Sent = 0, Taken = false;
            }
            XSendEvent(Dpy, Request.requestor, False, NoEventMask, &Reply);
            XFlush(Dpy);
        }
        if (To && Taken && steady_clock::now() >= Due) {
            const size_t Count = std::min(FChunk, FText.size() - Sent);  // the last one empty
            XChangeProperty(Dpy, To, Property, Utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(FText.data() + Sent), int(Count));
            XFlush(Dpy);
            if (Count == 0) To = 0;
            Sent += Count, Taken = false;
        }
        pollfd Readable{ConnectionNumber(Dpy), POLLIN, 0};
        const auto Wait = Taken ? std::max(0L, long(duration_cast<milliseconds>(Due - steady_clock::now()).count())) : 20L;
        poll(&Readable, 1, int(std::min(Wait, 20L)));
    }
}
