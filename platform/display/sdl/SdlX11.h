// What the SDL2 back end asks of X directly, kept apart from the platform's names (Xlib's macros
// would collide with them). On another video driver these do nothing.
#pragma once
#include <vector>

struct SDL_Window;

struct TShapeRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The window shows (and takes input) only in Rects, window coordinates; nullptr: everywhere.
void ShapeSdlWindow(SDL_Window* Window, const std::vector<TShapeRect>* Rects);
// Waits until the X server has handled what was asked of it, and the events that follow are in.
void SyncSdlWindow(SDL_Window* Window);
