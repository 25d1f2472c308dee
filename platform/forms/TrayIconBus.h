// The tray icon on the desktop: a StatusNotifierItem on the session bus, registered with the
// StatusNotifierWatcher. GDBus is bound at run time, so a system without it keeps the icon
// unregistered.
#pragma once
#include <memory>

#include "platform/forms/Controls.h"

class TTrayIcon;

// One icon's item on the bus while a watcher shows it. The bus's calls to it are handled on the
// thread that runs the message loop, polled from a timer.
class TStatusNotifierItem {
public:
    // The item registered with the watcher, or nullptr without GDBus, a session bus or a watcher.
    static std::unique_ptr<TStatusNotifierItem> Register(TTrayIcon* Icon);
    virtual ~TStatusNotifierItem() = default;

    virtual const String& BusName() const = 0;
    // Tells the host that the icon or the tool tip changed ("NewIcon", "NewToolTip").
    virtual void Changed(const char* Signal) = 0;
    // Shows a desktop notification (the balloon); without a notification service nothing shows.
    virtual void Notify(const String& Title, const String& Text, Integer Timeout) = 0;
};

// A function of libgio-2.0 by name, or nullptr when the library or the function is missing.
void* GioSymbol(const char* Name);
