// The SDL2 back end's libraries are opened when it first opens (SdlLibraries.cpp).
#pragma once

// True when SDL2, X11 and its shape extension can be loaded.
bool SdlLibrariesAvailable();
