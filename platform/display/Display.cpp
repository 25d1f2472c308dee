#include "platform/display/Display.h"

#include <cstdlib>
#include <memory>

#include "platform/display/Headless.h"
#ifdef SHIPWRIGHT_HAVE_SDL2
#include "platform/display/sdl/SdlBackend.h"
#endif

namespace {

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

}  // namespace

TDisplayBackend& InstallDisplayBackend(bool Unattended) {
    TDisplayBackend* Chosen = &Headless();
#ifdef SHIPWRIGHT_HAVE_SDL2
    if (WantsSdl(Unattended) && !Sdl()) Sdl() = TSdlBackend::Open();
    if (WantsSdl(Unattended) && Sdl()) Chosen = Sdl().get();
#else
    (void)WantsSdl(Unattended);
#endif
    SetDisplayBackend(Chosen);
    return *Chosen;
}

void CloseDisplayBackend() {
    SetDisplayBackend(nullptr);
#ifdef SHIPWRIGHT_HAVE_SDL2
    Sdl().reset();
#endif
}
