#include "platform/display/Display.h"

#include "platform/display/Headless.h"

TDisplayBackend& InstallDisplayBackend() {
    static THeadlessBackend Headless;
    if (GetDisplayBackend() != &Headless) SetDisplayBackend(&Headless);
    return Headless;
}
