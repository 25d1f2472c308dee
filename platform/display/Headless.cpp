#include "platform/display/Headless.h"

void* THeadlessBackend::CreateNativeWindow(HWND Wnd, const RECT& ScreenRect, DWORD /*Style*/, DWORD /*ExStyle*/) {
    auto Window = std::make_unique<THeadlessWindow>();
    Window->Wnd = Wnd;
    Window->Bounds = ScreenRect;
    void* Native = Window.get();
    FWindows[Native] = std::move(Window);
    return Native;
}

void THeadlessBackend::DestroyNativeWindow(void* Native) { FWindows.erase(Native); }

void THeadlessBackend::ShowNativeWindow(void* Native, bool Show, bool /*Activate*/) {
    if (auto It = FWindows.find(Native); It != FWindows.end()) It->second->Visible = Show;
}

void THeadlessBackend::MoveNativeWindow(void* Native, const RECT& ScreenRect) {
    if (auto It = FWindows.find(Native); It != FWindows.end()) It->second->Bounds = ScreenRect;
}

void THeadlessBackend::Present(void* Native, cairo_surface_t* /*Surface*/, const RECT& Area) {
    if (auto It = FWindows.find(Native); It != FWindows.end()) {
        It->second->Presents++;
        It->second->LastPresented = Area;
    }
}

bool THeadlessBackend::PumpEvents(DWORD /*Timeout*/) { return false; }

bool THeadlessBackend::SetClipboardText(const String& Text) {
    FClipboard = Text;
    FHasText = true;
    return true;
}

bool THeadlessBackend::GetClipboardText(String& Text) {
    if (!FHasText) return false;
    Text = FClipboard;
    return true;
}

const THeadlessWindow* THeadlessBackend::NativeOf(HWND Wnd) const {
    for (auto& [Native, Window] : FWindows)
        if (Window->Wnd == Wnd) return Window.get();
    return nullptr;
}

void THeadlessBackend::SetDesktopText(const String& Text) {
    SetClipboardText(Text);
    DesktopClipboardChanged();
}
