// Choosing the display back end. The headless back end is the default and, so far, the only one.
#pragma once
#include "platform/user/DisplayBackend.h"

// Installs the default back end (once) and returns it.
TDisplayBackend& InstallDisplayBackend();
