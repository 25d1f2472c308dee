// The headless display back end: the default, and what tests and console builds use. Native
// windows are records in memory, presenting only counts, and the desktop clipboard is a string.
#pragma once
#include <map>

#include "platform/user/DisplayBackend.h"

struct THeadlessWindow {
    HWND Wnd = nullptr;
    RECT Bounds;
    bool Visible = false;
    int Presents = 0;
    RECT LastPresented;
};

class THeadlessBackend : public TDisplayBackend {
public:
    void* CreateNativeWindow(HWND Wnd, const RECT& ScreenRect, DWORD Style, DWORD ExStyle) override;
    void DestroyNativeWindow(void* Native) override;
    void ShowNativeWindow(void* Native, bool Show, bool Activate) override;
    void MoveNativeWindow(void* Native, const RECT& ScreenRect) override;
    void Present(void* Native, cairo_surface_t* Surface, const RECT& Area) override;
    bool PumpEvents(DWORD Timeout) override;
    bool SetClipboardText(const String& Text) override;
    bool GetClipboardText(String& Text) override;

    // The native window of a top-level window, or nullptr.
    const THeadlessWindow* NativeOf(HWND Wnd) const;
    size_t NativeCount() const { return FWindows.size(); }
    // Another program puts text on the desktop clipboard.
    void SetDesktopText(const String& Text);

private:
    std::map<void*, std::unique_ptr<THeadlessWindow>> FWindows;
    String FClipboard;
    bool FHasText = false;
};
