#include "platform/win/UxTheme.h"

#include <cstring>

#include "platform/win/Library.h"

namespace {

DWORD AppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT;

// Copies Text into a caller's buffer of Size characters; E_INVALIDARG when it does not fit.
HRESULT CopyName(const String& Text, LPSTR Buffer, int Size) {
    if (!Buffer || Size <= 0) return S_OK;
    if (Text.size() >= size_t(Size)) return E_INVALIDARG;
    std::memcpy(Buffer, Text.c_str(), Text.size() + 1);
    return S_OK;
}

// No window class has theme data, so there is never a theme handle to work on.
HTHEME OpenThemeData(HWND, LPCSTR) { return nullptr; }
HRESULT CloseThemeData(HTHEME) { return E_HANDLE; }
HRESULT DrawThemeBackground(HTHEME, HDC, int, int, const RECT*, const RECT*) { return E_HANDLE; }
HRESULT DrawThemeText(HTHEME, HDC, int, int, LPCSTR, int, DWORD, DWORD, const RECT*) { return E_HANDLE; }
HRESULT GetThemeBackgroundContentRect(HTHEME, HDC, int, int, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeBackgroundExtent(HTHEME, HDC, int, int, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeTextExtent(HTHEME, HDC, int, int, LPCSTR, int, DWORD, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeTextMetrics(HTHEME, HDC, int, int, TEXTMETRIC*) { return E_HANDLE; }
HRESULT GetThemeBackgroundRegion(HTHEME, HDC, int, int, const RECT*, HRGN*) { return E_HANDLE; }
HRESULT HitTestThemeBackground(HTHEME, HDC, int, int, DWORD, const RECT*, HRGN, POINT, WORD*) {
    return E_HANDLE;
}
HRESULT DrawThemeEdge(HTHEME, HDC, int, int, const RECT*, UINT, UINT, RECT*) { return E_HANDLE; }
HRESULT DrawThemeIcon(HTHEME, HDC, int, int, const RECT*, HIMAGELIST, int) { return E_HANDLE; }
BOOL IsThemePartDefined(HTHEME, int, int) { return FALSE; }
BOOL IsThemeBackgroundPartiallyTransparent(HTHEME, int, int) { return FALSE; }
HRESULT GetThemeColor(HTHEME, int, int, int, COLORREF*) { return E_HANDLE; }
HRESULT GetThemeMetric(HTHEME, HDC, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemeString(HTHEME, int, int, int, LPSTR, int) { return E_HANDLE; }
HRESULT GetThemeBool(HTHEME, int, int, int, BOOL*) { return E_HANDLE; }
HRESULT GetThemeInt(HTHEME, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemeEnumValue(HTHEME, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemePosition(HTHEME, int, int, int, POINT*) { return E_HANDLE; }
HRESULT GetThemeFont(HTHEME, HDC, int, int, int, LOGFONT*) { return E_HANDLE; }
HRESULT GetThemeRect(HTHEME, int, int, int, RECT*) { return E_HANDLE; }
HRESULT GetThemeMargins(HTHEME, HDC, int, int, int, const RECT*, MARGINS*) { return E_HANDLE; }
HRESULT GetThemeIntList(HTHEME, int, int, int, INTLIST*) { return E_HANDLE; }
HRESULT SetWindowTheme(HWND, LPCSTR, LPCSTR) { return S_OK; }
HRESULT GetThemeFilename(HTHEME, int, int, int, LPSTR, int) { return E_HANDLE; }
COLORREF GetThemeSysColor(HTHEME, int) { return 0; }
HBRUSH GetThemeSysColorBrush(HTHEME, int) { return nullptr; }
BOOL GetThemeSysBool(HTHEME, int) { return FALSE; }
int GetThemeSysSize(HTHEME, int) { return 0; }
HRESULT GetThemeSysFont(HTHEME, int, LOGFONT*) { return E_HANDLE; }
HRESULT GetThemeSysString(HTHEME, int, LPSTR, int) { return E_HANDLE; }
HRESULT GetThemeSysInt(HTHEME, int, int*) { return E_HANDLE; }
BOOL IsThemeActive() { return VisualStyles().Active ? TRUE : FALSE; }
BOOL IsAppThemed() { return IsThemeActive(); }
HTHEME GetWindowTheme(HWND) { return nullptr; }
HRESULT EnableThemeDialogTexture(HWND, DWORD) { return S_OK; }
BOOL IsThemeDialogTextureEnabled(HWND) { return FALSE; }
DWORD GetThemeAppProperties() { return AppProperties; }
void SetThemeAppProperties(DWORD dwFlags) { AppProperties = dwFlags; }

HRESULT GetCurrentThemeName(LPSTR pszThemeFileName, int cchMaxNameChars, LPSTR pszColorBuff,
                            int cchMaxColorChars, LPSTR pszSizeBuff, int cchMaxSizeChars) {
    const TVisualStyles& Styles = VisualStyles();
    if (!Styles.Active) return E_FAIL;
    for (HRESULT Result : {CopyName(Styles.ThemeFileName, pszThemeFileName, cchMaxNameChars),
                           CopyName(Styles.ColorName, pszColorBuff, cchMaxColorChars),
                           CopyName(Styles.SizeName, pszSizeBuff, cchMaxSizeChars)})
        if (Result != S_OK) return Result;
    return S_OK;
}

HRESULT GetThemeDocumentationProperty(LPCSTR, LPCSTR, LPSTR, int) { return E_FAIL; }
HRESULT GetThemePartSize(HTHEME, HDC, int, int, const RECT*, THEMESIZE, SIZE*) { return E_HANDLE; }
HRESULT DrawThemeParentBackground(HWND, HDC, const RECT*) { return E_FAIL; }

HRESULT EnableTheming(BOOL fEnable) {
    VisualStyles().Active = fEnable != FALSE;
    return S_OK;
}

HRESULT DrawThemeTextEx(HTHEME, HDC, int, int, LPCSTR, int, DWORD, RECT*, const DTTOPTS*) {
    return E_HANDLE;
}

#define EXPORT(Name) TLibraryExport{#Name, reinterpret_cast<FARPROC>(&Name)}

}  // namespace

TVisualStyles& VisualStyles() {
    static TVisualStyles Styles;
    return Styles;
}

std::vector<TLibraryExport> UxThemeExports() {
    return {EXPORT(OpenThemeData), EXPORT(CloseThemeData), EXPORT(DrawThemeBackground),
            EXPORT(DrawThemeText), EXPORT(GetThemeBackgroundContentRect),
            EXPORT(GetThemeBackgroundExtent), EXPORT(GetThemeTextExtent),
            EXPORT(GetThemeTextMetrics), EXPORT(GetThemeBackgroundRegion),
            EXPORT(HitTestThemeBackground), EXPORT(DrawThemeEdge), EXPORT(DrawThemeIcon),
            EXPORT(IsThemePartDefined), EXPORT(IsThemeBackgroundPartiallyTransparent),
            EXPORT(GetThemeColor), EXPORT(GetThemeMetric), EXPORT(GetThemeString),
            EXPORT(GetThemeBool), EXPORT(GetThemeInt), EXPORT(GetThemeEnumValue),
            EXPORT(GetThemePosition), EXPORT(GetThemeFont), EXPORT(GetThemeRect),
            EXPORT(GetThemeMargins), EXPORT(GetThemeIntList), EXPORT(SetWindowTheme),
            EXPORT(GetThemeFilename), EXPORT(GetThemeSysColor), EXPORT(GetThemeSysColorBrush),
            EXPORT(GetThemeSysBool), EXPORT(GetThemeSysSize), EXPORT(GetThemeSysFont),
            EXPORT(GetThemeSysString), EXPORT(GetThemeSysInt), EXPORT(IsThemeActive),
            EXPORT(IsAppThemed), EXPORT(GetWindowTheme), EXPORT(EnableThemeDialogTexture),
            EXPORT(IsThemeDialogTextureEnabled), EXPORT(GetThemeAppProperties),
            EXPORT(SetThemeAppProperties), EXPORT(GetCurrentThemeName),
            EXPORT(GetThemeDocumentationProperty), EXPORT(GetThemePartSize),
            EXPORT(DrawThemeParentBackground), EXPORT(EnableTheming), EXPORT(DrawThemeTextEx)};
}
