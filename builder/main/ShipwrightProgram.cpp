// The tool behind the program, which loads it for a build or the window.
#include "builder/UShipwright.h"

extern "C" __attribute__((visibility("default"))) int ShipwrightProgram(int argc, char** argv) {
    return MainProgramBlock(argc, argv);
}
