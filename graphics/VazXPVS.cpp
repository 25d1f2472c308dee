#include "graphics/VazXPVS.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Library.h"
#include "platform/win/Resources.h"

TXPVSLoader::TXPVSLoader(const char* UnitName, Integer FirstLine, bool BindsPartSize)
    : FUnitName(UnitName), FFirstLine(FirstLine), FBindsPartSize(BindsPartSize) {}

void TXPVSLoader::Load() {
    if (FLoaded) return;
    std::lock_guard Guard(FLock);
    FHandle = LoadLibrary("UXTHEME.DLL");
    if (reinterpret_cast<UINT_PTR>(FHandle) < 32) return;
    try {
        BindAll();
    } catch (...) {
        // A half-bound family must not pass for loaded: its callers would call null pointers.
        FreeLibrary(FHandle);
        FHandle = nullptr;
        FProcs = {};
        throw;
    }
    FLoaded = true;
}

void TXPVSLoader::BindAll() {
    Integer Line = FFirstLine;
    auto Bind = [&](auto& Pointer, const char* Name) {
        Pointer = reinterpret_cast<std::remove_reference_t<decltype(Pointer)>>(GetProcAddress(FHandle, Name));
        if (!Pointer) throw EAssertionFailed(Format("%s (%s, line %d)", {"Assertion failure", FUnitName, Line}));
        Line += 3;
    };
#define BIND(Name) Bind(FProcs.Name, #Name)
    BIND(OpenThemeData); BIND(CloseThemeData); BIND(DrawThemeBackground); BIND(DrawThemeText);
    BIND(GetThemeBackgroundContentRect); BIND(GetThemeBackgroundExtent); BIND(GetThemeTextExtent);
    BIND(GetThemeTextMetrics); BIND(GetThemeBackgroundRegion); BIND(HitTestThemeBackground);
    BIND(DrawThemeEdge); BIND(DrawThemeIcon); BIND(IsThemePartDefined);
    BIND(IsThemeBackgroundPartiallyTransparent); BIND(GetThemeColor); BIND(GetThemeMetric);
    BIND(GetThemeString); BIND(GetThemeBool); BIND(GetThemeInt); BIND(GetThemeEnumValue);
    BIND(GetThemePosition); BIND(GetThemeFont); BIND(GetThemeRect); BIND(GetThemeMargins);
    BIND(GetThemeIntList); BIND(SetWindowTheme); BIND(GetThemeFilename); BIND(GetThemeSysColor);
    BIND(GetThemeSysColorBrush); BIND(GetThemeSysBool); BIND(GetThemeSysSize); BIND(GetThemeSysFont);
    BIND(GetThemeSysString); BIND(GetThemeSysInt); BIND(IsThemeActive); BIND(IsAppThemed);
    BIND(GetWindowTheme); BIND(EnableThemeDialogTexture); BIND(IsThemeDialogTextureEnabled);
    BIND(GetThemeAppProperties); BIND(SetThemeAppProperties); BIND(GetCurrentThemeName);
    BIND(GetThemeDocumentationProperty);
    if (FBindsPartSize) BIND(GetThemePartSize);
    BIND(DrawThemeParentBackground); BIND(EnableTheming);
#undef BIND
}

void TXPVSLoader::Unload() {
    std::lock_guard Guard(FLock);
    if (!FLoaded) return;
    FreeLibrary(FHandle);
    FLoaded = false;
    FHandle = nullptr;
    FProcs = {};
    FDrawThemeTextEx = nullptr;
}

HRESULT TXPVSLoader::DrawThemeTextEx(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText,
                                     int cchText, DWORD dwTextFlags, RECT* pRect, const DTTOPTS* pOptions) {
    if (!FDrawThemeTextEx) {
        if (!FHandle) return E_NOTIMPL;
        FDrawThemeTextEx = reinterpret_cast<TDrawThemeTextEx>(GetProcAddress(FHandle, "DrawThemeTextEx"));
        if (!FDrawThemeTextEx) return E_NOTIMPL;
    }
    return FDrawThemeTextEx(hTheme, hdc, iPartId, iStateId, pszText, cchText, dwTextFlags, pRect, pOptions);
}

TXPVSLoader& VazTBXPVS() {
    static TXPVSLoader Loader("VazTBXPVS", 1678, false);
    return Loader;
}
TXPVSLoader& ACXPVS() {
    static TXPVSLoader Loader("acxpvs", 1537, false);
    return Loader;
}
TXPVSLoader& AOBXPVS() {
    static TXPVSLoader Loader("aobxpvs", 1533, false);
    return Loader;
}
TXPVSLoader& APXPVS() {
    static TXPVSLoader Loader("apxpvs", 1552, true);
    return Loader;
}
TXPVSLoader& VazSmoothXPVS() {
    static TXPVSLoader Loader("VazSmoothXPVS", 1537, false);
    return Loader;
}
TXPVSLoader& VazSmoothTheme() {
    static TXPVSLoader Loader("VazSmoothTheme", 1536, false);
    return Loader;
}
TXPVSLoader& ASXPVS() {
    static TXPVSLoader Loader("asxpvs", 1537, false);
    return Loader;
}
