// The cabinet library is built into this program. Components still load it and bind its functions
// by name, as on the platform, so their path for a missing library stays; tests can hide it.
#pragma once
#include "platform/win/WinTypes.h"

// The module for "cabinet.dll" (any case), or nullptr when the name is another or the library is hidden.
HMODULE LoadCabinetLibrary(LPCSTR lpLibFileName);
// The entry point named, or nullptr.
void* GetCabinetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeCabinetLibrary(HMODULE hLibModule);

// For tests: False makes LoadCabinetLibrary fail as if the library were missing.
void SetCabinetLibraryAvailable(bool Available);
