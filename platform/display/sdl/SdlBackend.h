// The SDL2 display back end: each top-level window is a borderless native window showing its
// surface (the window manager draws frames and captions); native input, focus, moves and the
// desktop clipboard come back as the platform's messages.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/user/DisplayBackend.h"

struct SDL_Window;
struct SDL_Keysym;
union SDL_Event;
struct SDL_SysWMmsg;

// The virtual-key code of an SDL key: letters and digits by the layout's Latin character, else by
// their place on the keyboard, so that Ctrl and Alt with them work on every layout.
int SdlVirtualKey(const SDL_Keysym& Key, bool NumLock);

class TSdlBackend : public TDisplayBackend {
public:
    // Nullptr when SDL2's libraries cannot be loaded or SDL finds no display to open.
    static std::unique_ptr<TSdlBackend> Open();
    ~TSdlBackend() override;

    void* CreateNativeWindow(HWND Wnd, const RECT& ScreenRect, DWORD Style, DWORD ExStyle) override;
    void DestroyNativeWindow(void* Native) override;
    void ShowNativeWindow(void* Native, bool Show, bool Activate) override;
    void MoveNativeWindow(void* Native, const RECT& ScreenRect) override;
    bool MinimizeNativeWindow(void* Native) override;
    void Present(void* Native, cairo_surface_t* Surface, const RECT& Area) override;
    void SetNativeOpacity(void* Native, BYTE Alpha) override;
    void SetNativeShape(void* Native, const std::vector<RECT>* Shape) override;
    void CaptureNativeMouse(void* Native) override;
    void SetNativeTitle(void* Native, const String& Title) override;
    void SetNativeOwner(void* Native, void* Owner) override;
    void ActivateNativeWindow(void* Native) override;
    void Beep() override;
    bool PumpEvents(DWORD Timeout) override;
    bool SetClipboardText(const String& Text) override;
    bool GetClipboardText(String& Text) override;

private:
    struct TNative {
        HWND Wnd = nullptr;
        SDL_Window* Window = nullptr;  // made when first shown
        unsigned long XWindow = 0;  // Window's on X
        unsigned Flags = 0;  // SDL's window flags, for making it
        DWORD Style = 0, ExStyle = 0;  // as made
        RECT Bounds;
        BYTE Alpha = 255;
        bool Stale = true;  // the native surface is new: the next present covers all of it
        bool ShownInactive = false;  // shown without activation: the desktop's focus activates it not
        bool Iconified = false;  // minimized to the desktop's icons, at Bounds when it comes back
        bool Shaped = false;
        std::vector<RECT> Shape;  // window coordinates, while Shaped
    };

    TSdlBackend() = default;
    bool MakeWindow(TNative& N);
    static bool IsBare(const TNative& N);
    void ApplyShape(TNative& N);
    void ApplyIcon(TNative& N);
    void MarkStates(const TNative& N) const;
    TNative* NativeOfEvent(unsigned WindowId);
    TNative* NativeOfXWindow(unsigned long XWindow) const;
    bool XPointerPlace(const SDL_SysWMmsg* Msg, POINT& At) const;
    void Deliver(const SDL_Event& Event);
    void DeliverKey(const SDL_Event& Event);
    void MaskHeldAlt();
    void SendPressSdlDrops(const SDL_SysWMmsg* Msg);
    void WindowEvent(TNative& N, const SDL_Event& Event);
    void FollowIconified(const TNative& N);
    SDL_Window* OwnerWindow(const TNative& N) const;
    void RaiseOwnedWindows(const TNative& N);
    void TakeKeyboard(HWND Wnd);
    static void RestoreForDesktop(const TNative& N);
    void FocusNative(SDL_Window* Window);
    bool FocusActiveWindow();  // false when no shown window is active
    bool ClipboardTaken();

    std::vector<std::unique_ptr<TNative>> FNatives;
    std::map<unsigned, TNative*> FWindows;  // those with a window, by SDL window id
    String FLastSetText;  // off X: the text this program put on the clipboard last
    unsigned long FOwnClipboard = 0;  // on X: the window SDL holds the clipboard with, once it has
    bool FAltGr = false;  // right Alt (AltGr) is down: the layout's third level types
    // SDL runs on X: X tells which of SDL's key events a key made, and another program's clipboard
    // is read through X.
    bool FOnX = false;
    bool FAfterXKey = false;  // the X event SDL handled last was a key's
    // The X event SDL handles now is the pointer's, at FXPointer on the screen, until the mouse
    // event SDL makes of it takes that place: SDL's own mouse events tell it from where SDL last saw
    // the pointer.
    bool FXPointerKnown = false;
    POINT FXPointer{};
    unsigned FButtonsDown = 0;  // the mouse buttons SDL has said are down, as SDL_BUTTON masks
    std::vector<String> FDropped;  // files of the drop under way
};
