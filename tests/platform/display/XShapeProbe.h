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

// A connection of its own that hears the display's bell (the keyboard extension's bell events).
class TBellListener {
public:
    explicit TBellListener(const std::string& Display);
    ~TBellListener();
    TBellListener(const TBellListener&) = delete;
    TBellListener& operator=(const TBellListener&) = delete;
    bool Listening() const { return FDisplay != nullptr; }
    // Whether the bell rings within Milliseconds.
    bool Heard(int Milliseconds);

private:
    void* FDisplay = nullptr;
    int FEventBase = 0;
};
