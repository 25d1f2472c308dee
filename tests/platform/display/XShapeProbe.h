// What tests ask of the X server through Xlib (kept apart: Xlib's macros collide with the
// platform's names).
#pragma once
#include <string>
#include <vector>

struct TProbeRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The bounding shape of the top-level X window titled Title, in window coordinates; false when
// there is no such window. An unshaped window answers its whole rectangle.
bool XWindowShape(const std::string& Display, const std::string& Title, std::vector<TProbeRect>& Shape);
// Sets the server's resources (the root window's RESOURCE_MANAGER text, as xrdb does).
bool SetXResources(const std::string& Display, const std::string& Resources);
