#include "graphics/VazDWM.h"

#include "platform/user/User.h"
#include "platform/win/Library.h"
#include "platform/win/Resources.h"

namespace {

HMODULE DwmLibrary = nullptr;
TDwmDefWindowProc BoundDefWindowProc = nullptr;
TDwmExtendFrameIntoClientArea BoundExtendFrame = nullptr;
TDwmIsCompositionEnabled BoundIsCompositionEnabled = nullptr;

// Binds Pointer to the function Name on its first use; false when that cannot be done yet.
template <typename F>
bool Bound(F& Pointer, const char* Name) {
    if (Pointer) return true;
    if (!DwmLibrary) DwmLibrary = LoadLibrary("DWMAPI.DLL");
    if (DwmLibrary) Pointer = reinterpret_cast<F>(GetProcAddress(DwmLibrary, Name));
    return Pointer != nullptr;
}

}  // namespace

BOOL DwmDefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (!Bound(BoundDefWindowProc, "DwmDefWindowProc")) return FALSE;
    return BoundDefWindowProc(hWnd, msg, wParam, lParam, &lResult);
}

HRESULT DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS& Margins) {
    if (!Bound(BoundExtendFrame, "DwmExtendFrameIntoClientArea")) return E_NOTIMPL;
    return BoundExtendFrame(hWnd, &Margins);
}

HRESULT DwmIsCompositionEnabled(BOOL& Enabled) {
    if (!Bound(BoundIsCompositionEnabled, "DwmIsCompositionEnabled")) return E_NOTIMPL;
    return BoundIsCompositionEnabled(&Enabled);
}

bool IsCompositionActive() {
    OSVERSIONINFO Info;
    GetVersionEx(&Info);
    BOOL Enabled = FALSE;
    return Info.dwMajorVersion >= 6 && DwmIsCompositionEnabled(Enabled) == S_OK && Enabled;
}

void UnloadVazDWM() {
    if (DwmLibrary) FreeLibrary(DwmLibrary);
    DwmLibrary = nullptr;
    BoundDefWindowProc = nullptr;
    BoundExtendFrame = nullptr;
    BoundIsCompositionEnabled = nullptr;
}
