// Choosing the display back end: SHIPWRIGHT_DISPLAY=sdl or =headless, and otherwise SDL2 when a
// display is present and the program is not running unattended. Headless when SDL2 is not built
// or cannot open the display. SDL2 takes the screen's resolution from the display; the headless
// screen has 96 dpi, or what SHIPWRIGHT_DPI names (48 to 960).
#pragma once
#include "platform/user/DisplayBackend.h"

// Installs the chosen back end and returns it.
TDisplayBackend& InstallDisplayBackend(bool Unattended);
// Closes the native back end (its windows and its display connection); none is active afterwards.
void CloseDisplayBackend();
