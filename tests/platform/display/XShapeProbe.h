// What tests ask of the X server through Xlib (kept apart: Xlib's macros collide with the
// platform's names).
#pragma once
#include <atomic>
#include <string>
#include <thread>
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

// Another X client, on a thread of its own, that holds the CLIPBOARD selection and answers a request
// for its text with the start of an INCR transfer, then sends no chunk: an owner that ended half way.
class TStalledClipboardOwner {
public:
    explicit TStalledClipboardOwner(const std::string& Display);
    ~TStalledClipboardOwner();
    TStalledClipboardOwner(const TStalledClipboardOwner&) = delete;
    TStalledClipboardOwner& operator=(const TStalledClipboardOwner&) = delete;
    bool Owns() const { return FWindow != 0; }
    // Whether a request for the text came, and the transfer was begun.
    bool Began() const { return FBegan; }

private:
    void Serve();

    void* FDisplay = nullptr;
    unsigned long FWindow = 0;
    std::atomic<bool> FStop = false, FBegan = false;
    std::thread FThread;
};
