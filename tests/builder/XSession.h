// The SDL2 back end on an Xvfb server of the test's own, for the builder's tests that show real
// windows; SkipReason says why a machine cannot have it.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display/Display.h"
#include "tests/support/Xvfb.h"

class TXSession {
public:
    TXSession() {
#ifndef SHIPWRIGHT_HAVE_SDL2
        FSkipReason = "SDL2 is not built";
        return;
#endif
        for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
            if (!xvfb::OnPath(Tool)) {
                FSkipReason = std::string(Tool) + " is not installed";
                return;
            }
        FServer = std::make_unique<xvfb::TXvfb>("1024x768x24");
        if (FServer->Display().empty()) {
            FSkipReason = "Xvfb did not start";
            return;
        }
        FDisplay = std::make_unique<xvfb::TDisplayVariable>(FServer->Display());
        setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
        FBackend = &InstallDisplayBackend(false);
        unsetenv("SHIPWRIGHT_DISPLAY");
    }
    ~TXSession() {
        if (FBackend) CloseDisplayBackend();
    }
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    const std::string& SkipReason() const { return FSkipReason; }
    std::string Display() const { return FServer->Display(); }
    TDisplayBackend& Backend() { return *FBackend; }

private:
    std::string FSkipReason;
    std::unique_ptr<xvfb::TXvfb> FServer;
    std::unique_ptr<xvfb::TDisplayVariable> FDisplay;
    TDisplayBackend* FBackend = nullptr;
};
