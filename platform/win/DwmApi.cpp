#include "platform/win/DwmApi.h"

#include "platform/win/Library.h"

namespace {

inline constexpr HRESULT DWM_E_COMPOSITIONDISABLED = HRESULT(0x80263001);

// With composition off the frame handles no message of its own.
BOOL DwmDefWindowProc(HWND, UINT, WPARAM, LPARAM, LRESULT* plResult) {
    if (plResult) *plResult = 0;
    return FALSE;
}

HRESULT DwmExtendFrameIntoClientArea(HWND, const MARGINS* pMarInset) {
    if (!pMarInset) return E_INVALIDARG;
    return DesktopComposition() ? S_OK : DWM_E_COMPOSITIONDISABLED;
}

HRESULT DwmIsCompositionEnabled(BOOL* pfEnabled) {
    if (!pfEnabled) return E_INVALIDARG;
    *pfEnabled = DesktopComposition() ? TRUE : FALSE;
    return S_OK;
}

}  // namespace

TSystemSwitch& DesktopComposition() {
    static TSystemSwitch Enabled{TSystemChange::Composition};
    return Enabled;
}

std::vector<TLibraryExport> DwmApiExports() {
    return {{"DwmDefWindowProc", reinterpret_cast<FARPROC>(&DwmDefWindowProc)},
            {"DwmExtendFrameIntoClientArea", reinterpret_cast<FARPROC>(&DwmExtendFrameIntoClientArea)},
            {"DwmIsCompositionEnabled", reinterpret_cast<FARPROC>(&DwmIsCompositionEnabled)}};
}
