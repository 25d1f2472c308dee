// A client of an X server that sees when a program's window is first painted. Its own unit, since
// Xlib's names (Screen, Status, None) clash with the platform's.
#pragma once
#include <chrono>
#include <string>

class TFirstPaintWatch {
public:
    explicit TFirstPaintWatch(const std::string& Display);  // the root cleared to black
    ~TFirstPaintWatch();
    TFirstPaintWatch(const TFirstPaintWatch&) = delete;
    TFirstPaintWatch& operator=(const TFirstPaintWatch&) = delete;

    bool Watching() const { return FDisplay != nullptr; }
    // Waits for a top-level window of at least MinWidth x MinHeight to be mapped and then for its
    // middle row to show more than one colour (unpainted, it shows the root's black).
    bool WaitForPaint(int MinWidth, int MinHeight, std::chrono::seconds Limit);
    // Drops what the server reported so far (the last program's windows).
    void Forget();

private:
    unsigned long MappedWindow(int MinWidth, int MinHeight, std::chrono::steady_clock::time_point End);
    bool ShowsPaint(unsigned long Window);
    void* FDisplay = nullptr;
};
