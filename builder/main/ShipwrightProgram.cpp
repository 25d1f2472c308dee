// The tool behind the program, which loads it for a build or the window.
#include "builder/UShipwright.h"
#include "platform/gdi/GdiSurface.h"

extern "C" __attribute__((visibility("default"))) int ShipwrightProgram(int argc, char** argv,
                                                                        void (*AwaitFontConfiguration)()) {
    SetFontConfigurationWait(AwaitFontConfiguration);
    return MainProgramBlock(argc, argv);
}
