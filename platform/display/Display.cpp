#include "platform/display/Display.h"

#include <cstdlib>
#include <memory>

#include "platform/display/Headless.h"
#ifdef SHIPWRIGHT_HAVE_SDL2
#include "platform/display/sdl/SdlBackend.h"
#endif

namespace {

constexpr int MinPixelsPerInch = 48, MaxPixelsPerInch = 960;

String Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

bool WantsSdl(bool Unattended) {
    String Choice = Environment("SHIPWRIGHT_DISPLAY");
    if (!Choice.empty()) return Choice == "sdl";
    return !Unattended && (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty());
}

THeadlessBackend& Headless() {
    static THeadlessBackend Backend;
    return Backend;
}

#ifdef SHIPWRIGHT_HAVE_SDL2
std::unique_ptr<TSdlBackend>& Sdl() {
    static std::unique_ptr<TSdlBackend> Backend;
    return Backend;
}
#endif

// The headless screen has the resolution SHIPWRIGHT_DPI names, 96 dpi without it.
void SetHeadlessResolution() {
    const int Dpi = std::atoi(Environment("SHIPWRIGHT_DPI").c_str());
    if (Dpi < MinPixelsPerInch || Dpi > MaxPixelsPerInch) return;
    std::vector<TMonitorArea> Monitors = GetMonitors();
    for (TMonitorArea& M : Monitors) M.PixelsPerInch = Dpi;
    SetMonitors(Monitors);
}

}  // namespace

TDisplayBackend& InstallDisplayBackend(bool Unattended) {
    TDisplayBackend* Chosen = &Headless();
#ifdef SHIPWRIGHT_HAVE_SDL2
    if (WantsSdl(Unattended) && !Sdl()) Sdl() = TSdlBackend::Open();
    if (WantsSdl(Unattended) && Sdl()) Chosen = Sdl().get();
#else
    (void)WantsSdl(Unattended);
#endif
    if (Chosen == &Headless()) SetHeadlessResolution();
    SetDisplayBackend(Chosen);
    return *Chosen;
}

void CloseDisplayBackend() {
    SetDisplayBackend(nullptr);
#ifdef SHIPWRIGHT_HAVE_SDL2
    Sdl().reset();
#endif
}
