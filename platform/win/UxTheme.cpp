#include "platform/win/UxTheme.h"

#include <cstring>
#include <map>
#include <mutex>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Library.h"
#include "platform/win/UxThemePrivate.h"

namespace {

DWORD AppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT;
TThemeRenderer* Renderer = nullptr;

// Copies Text into a caller's buffer of Size characters; E_INVALIDARG when it does not fit.
HRESULT CopyName(const String& Text, LPSTR Buffer, int Size) {
    if (!Buffer || Size <= 0) return S_OK;
    if (Text.size() >= size_t(Size)) return E_INVALIDARG;
    std::memcpy(Buffer, Text.c_str(), Text.size() + 1);
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Theme handles

struct TThemeData {
    TThemeClass Class;
    HWND Window;
};

struct TThemeHandles {
    std::mutex Lock;
    std::map<HTHEME, TThemeData> Open;
    std::map<HWND, HTHEME> ByWindow;  // the theme last opened for a window
    UINT_PTR Next = 0x7E000;
};

TThemeHandles& Handles() {
    static TThemeHandles All;
    return All;
}

// The class a class list names first ("Button;Edit"), compared without case.
bool ClassOf(const String& List, TThemeClass& Class) {
    static const std::pair<const char*, TThemeClass> Known[] = {
        {"BUTTON", TThemeClass::Button}, {"COMBOBOX", TThemeClass::ComboBox}, {"SPIN", TThemeClass::Spin},
        {"EDIT", TThemeClass::Edit},     {"TAB", TThemeClass::Tab},           {"WINDOW", TThemeClass::Window},
        {"COMPOSITEDWINDOW::WINDOW", TThemeClass::Window}};
    size_t Start = 0;
    while (Start <= List.size()) {
        size_t End = List.find(';', Start);
        if (End == String::npos) End = List.size();
        const String Name = UpperCase(Trim(List.substr(Start, End - Start)));
        for (auto [Known_, Which] : Known)
            if (Name == Known_) {
                Class = Which;
                return true;
            }
        Start = End + 1;
    }
    return false;
}

bool FindTheme(HTHEME Theme, TThemeData& Data) {
    TThemeHandles& H = Handles();
    std::lock_guard Guard(H.Lock);
    auto It = H.Open.find(Theme);
    if (It == H.Open.end()) return false;
    Data = It->second;
    return true;
}

// E_HANDLE for a handle that is not open, else what the property query has: nothing.
HRESULT Unsupported(HTHEME Theme) {
    TThemeData Data;
    return FindTheme(Theme, Data) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}

HTHEME OpenThemeData(HWND hwnd, LPCSTR pszClassList) {
    TThemeClass Class;
    if (!VisualStyles().Active || !pszClassList || !ClassOf(pszClassList, Class)) return nullptr;
    TThemeHandles& H = Handles();
    std::lock_guard Guard(H.Lock);
    auto Theme = reinterpret_cast<HTHEME>(H.Next += 4);
    H.Open[Theme] = {Class, hwnd};
    if (hwnd) H.ByWindow[hwnd] = Theme;
    return Theme;
}

HRESULT CloseThemeData(HTHEME hTheme) {
    TThemeHandles& H = Handles();
    std::lock_guard Guard(H.Lock);
    auto It = H.Open.find(hTheme);
    if (It == H.Open.end()) return E_HANDLE;
    if (auto W = H.ByWindow.find(It->second.Window); W != H.ByWindow.end() && W->second == hTheme) H.ByWindow.erase(W);
    H.Open.erase(It);
    return S_OK;
}

HTHEME GetWindowTheme(HWND hwnd) {
    TThemeHandles& H = Handles();
    std::lock_guard Guard(H.Lock);
    auto It = H.ByWindow.find(hwnd);
    return It == H.ByWindow.end() ? nullptr : It->second;
}

// ---------------------------------------------------------------------------------------------
// Parts

HRESULT DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, const RECT* pRect,
                            const RECT* pClipRect) {
    TThemeData Data;
    if (!FindTheme(hTheme, Data)) return E_HANDLE;
    TThemePartLook Look;
    if (!pRect || !ThemePartLook(Data.Class, iPartId, iStateId, Look)) return E_INVALIDARG;
    if (!Renderer) return E_FAIL;
    return Renderer->DrawPart(Data.Class, hdc, iPartId, iStateId, *pRect, pClipRect);
}

BOOL IsThemePartDefined(HTHEME hTheme, int iPartId, int iStateId) {
    TThemeData Data;
    TThemePartLook Look;
    return FindTheme(hTheme, Data) && ThemePartLook(Data.Class, iPartId, iStateId == 0 ? 1 : iStateId, Look);
}

BOOL IsThemeBackgroundPartiallyTransparent(HTHEME hTheme, int iPartId, int iStateId) {
    TThemeData Data;
    TThemePartLook Look;
    return FindTheme(hTheme, Data) && ThemePartLook(Data.Class, iPartId, iStateId, Look) && Look.Fill == ThemeNoColor;
}

HRESULT GetThemeColor(HTHEME hTheme, int iPartId, int iStateId, int iPropId, COLORREF* pColor) {
    TThemeData Data;
    if (!FindTheme(hTheme, Data)) return E_HANDLE;
    TThemePartLook Look;
    if (!pColor || !ThemePartLook(Data.Class, iPartId, iStateId, Look)) return E_INVALIDARG;
    const COLORREF Color = iPropId == TMT_BORDERCOLOR ? Look.Border
                         : iPropId == TMT_FILLCOLOR   ? Look.Fill
                         : iPropId == TMT_TEXTCOLOR   ? Look.Text
                                                      : ThemeNoColor;
    if (Color == ThemeNoColor) return E_PROP_ID_UNSUPPORTED;
    *pColor = Color;
    return S_OK;
}

HRESULT GetThemePartSize(HTHEME hTheme, HDC, int iPartId, int iStateId, const RECT* prc, THEMESIZE eSize, SIZE* psz) {
    TThemeData Data;
    if (!FindTheme(hTheme, Data)) return E_HANDLE;
    TThemePartLook Look;
    if (!psz || !ThemePartLook(Data.Class, iPartId, iStateId, Look)) return E_INVALIDARG;
    *psz = ThemePartSize(Data.Class, iPartId, eSize, prc);
    return S_OK;
}

HRESULT GetThemeBackgroundContentRect(HTHEME hTheme, HDC, int iPartId, int iStateId, const RECT* pBoundingRect,
                                      RECT* pContentRect) {
    TThemeData Data;
    if (!FindTheme(hTheme, Data)) return E_HANDLE;
    TThemePartLook Look;
    if (!pBoundingRect || !pContentRect || !ThemePartLook(Data.Class, iPartId, iStateId, Look)) return E_INVALIDARG;
    RECT R = *pBoundingRect;
    if (Look.Border != ThemeNoColor) R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    *pContentRect = R;
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Text and fonts

HRESULT ThemeText(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText, int cchText, DWORD dwTextFlags,
                  RECT* pRect, const DTTOPTS* pOptions, bool Grayed) {
    TThemeData Data;
    if (!FindTheme(hTheme, Data)) return E_HANDLE;
    TThemePartLook Look, Disabled;
    if (!pszText || !pRect || !ThemePartLook(Data.Class, iPartId, iStateId, Look)) return E_INVALIDARG;
    if (!Renderer) return E_FAIL;
    const String Text = cchText < 0 ? String(pszText) : String(pszText, strnlen(pszText, size_t(cchText)));
    COLORREF Color = Look.Text;
    if (Grayed && ThemePartLook(TThemeClass::Edit, EP_EDITTEXT, ETS_DISABLED, Disabled)) Color = Disabled.Text;
    return Renderer->DrawText(hdc, Text, dwTextFlags, *pRect, Color, pOptions);
}

HRESULT DrawThemeText(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText, int iCharCount,
                      DWORD dwTextFlags, DWORD dwTextFlags2, const RECT* pRect) {
    if (!pRect) return E_INVALIDARG;
    RECT R = *pRect;
    return ThemeText(hTheme, hdc, iPartId, iStateId, pszText, iCharCount, dwTextFlags & ~DT_CALCRECT_FLAG, &R, nullptr,
                     dwTextFlags2 & DTT_GRAYED);
}

HRESULT DrawThemeTextEx(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText, int cchText,
                        DWORD dwTextFlags, RECT* pRect, const DTTOPTS* pOptions) {
    return ThemeText(hTheme, hdc, iPartId, iStateId, pszText, cchText, dwTextFlags, pRect, pOptions, false);
}

HRESULT GetThemeTextExtent(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText, int iCharCount,
                           DWORD dwTextFlags, const RECT* pBoundingRect, RECT* pExtentRect) {
    if (!pExtentRect) return E_INVALIDARG;
    RECT R = pBoundingRect ? *pBoundingRect : RECT{0, 0, 0, 0};
    HRESULT Result = ThemeText(hTheme, hdc, iPartId, iStateId, pszText, iCharCount, dwTextFlags | DT_CALCRECT_FLAG,
                               &R, nullptr, false);
    if (Result == S_OK) *pExtentRect = R;
    return Result;
}

HRESULT GetThemeSysFont(HTHEME hTheme, int iFontId, LOGFONT* plf) {
    if (hTheme && Unsupported(hTheme) == E_HANDLE) return E_HANDLE;
    if (!plf || iFontId < TMT_CAPTIONFONT || iFontId > TMT_ICONTITLEFONT) return E_INVALIDARG;
    return Renderer ? Renderer->MakeLogFont(TThemeFont{}, plf) : E_FAIL;
}

HRESULT GetThemeFont(HTHEME hTheme, HDC, int, int, int iPropId, LOGFONT* pFont) {
    if (Unsupported(hTheme) == E_HANDLE) return E_HANDLE;
    return GetThemeSysFont(hTheme, iPropId, pFont);
}

// ---------------------------------------------------------------------------------------------
// Everything else: answers of a theme that has no such property

HRESULT GetThemeBackgroundExtent(HTHEME hTheme, HDC, int, int, const RECT*, RECT*) { return Unsupported(hTheme); }
HRESULT GetThemeTextMetrics(HTHEME hTheme, HDC, int, int, TEXTMETRIC*) { return Unsupported(hTheme); }
HRESULT GetThemeBackgroundRegion(HTHEME hTheme, HDC, int, int, const RECT*, HRGN*) { return Unsupported(hTheme); }
HRESULT HitTestThemeBackground(HTHEME hTheme, HDC, int, int, DWORD, const RECT*, HRGN, POINT, WORD*) {
    return Unsupported(hTheme);
}
HRESULT DrawThemeEdge(HTHEME hTheme, HDC, int, int, const RECT*, UINT, UINT, RECT*) { return Unsupported(hTheme); }
HRESULT DrawThemeIcon(HTHEME hTheme, HDC, int, int, const RECT*, HIMAGELIST, int) { return Unsupported(hTheme); }
HRESULT GetThemeMetric(HTHEME hTheme, HDC, int, int, int, int*) { return Unsupported(hTheme); }
HRESULT GetThemeString(HTHEME hTheme, int, int, int, LPSTR, int) { return Unsupported(hTheme); }
HRESULT GetThemeBool(HTHEME hTheme, int, int, int, BOOL*) { return Unsupported(hTheme); }
HRESULT GetThemeInt(HTHEME hTheme, int, int, int, int*) { return Unsupported(hTheme); }
HRESULT GetThemeEnumValue(HTHEME hTheme, int, int, int, int*) { return Unsupported(hTheme); }
HRESULT GetThemePosition(HTHEME hTheme, int, int, int, POINT*) { return Unsupported(hTheme); }
HRESULT GetThemeRect(HTHEME hTheme, int, int, int, RECT*) { return Unsupported(hTheme); }
HRESULT GetThemeMargins(HTHEME hTheme, HDC, int, int, int, const RECT*, MARGINS*) { return Unsupported(hTheme); }
HRESULT GetThemeIntList(HTHEME hTheme, int, int, int, INTLIST*) { return Unsupported(hTheme); }
HRESULT SetWindowTheme(HWND, LPCSTR, LPCSTR) { return S_OK; }
HRESULT GetThemeFilename(HTHEME hTheme, int, int, int, LPSTR, int) { return Unsupported(hTheme); }
COLORREF GetThemeSysColor(HTHEME, int) { return 0; }
HBRUSH GetThemeSysColorBrush(HTHEME, int) { return nullptr; }
BOOL GetThemeSysBool(HTHEME, int) { return FALSE; }
int GetThemeSysSize(HTHEME, int) { return 0; }
HRESULT GetThemeSysString(HTHEME hTheme, int, LPSTR, int) { return Unsupported(hTheme); }
HRESULT GetThemeSysInt(HTHEME hTheme, int, int*) { return Unsupported(hTheme); }
BOOL IsThemeActive() { return VisualStyles().Active ? TRUE : FALSE; }
BOOL IsAppThemed() { return IsThemeActive(); }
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
HRESULT DrawThemeParentBackground(HWND, HDC, const RECT*) { return E_FAIL; }

HRESULT EnableTheming(BOOL fEnable) {
    VisualStyles().Active = fEnable != FALSE;
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Buffered painting

std::mutex BufferedPaintLock;
int BufferedPaintUsers = 0;

HRESULT BufferedPaintInit() {
    std::lock_guard Guard(BufferedPaintLock);
    ++BufferedPaintUsers;
    return S_OK;
}

HRESULT BufferedPaintUnInit() {
    std::lock_guard Guard(BufferedPaintLock);
    if (BufferedPaintUsers > 0) --BufferedPaintUsers;
    return S_OK;
}

HPAINTBUFFER BeginBufferedPaint(HDC hdcTarget, const RECT* prcTarget, BP_BUFFERFORMAT dwFormat,
                                BP_PAINTPARAMS* pPaintParams, HDC* phdc) {
    if (phdc) *phdc = nullptr;
    if (!hdcTarget || !prcTarget || !phdc || !Renderer) return nullptr;
    return Renderer->BeginBuffer(hdcTarget, *prcTarget, dwFormat, pPaintParams, phdc);
}

HRESULT EndBufferedPaint(HPAINTBUFFER hBufferedPaint, BOOL fUpdateTarget) {
    return Renderer ? Renderer->EndBuffer(hBufferedPaint, fUpdateTarget) : E_INVALIDARG;
}

HRESULT BufferedPaintSetAlpha(HPAINTBUFFER hBufferedPaint, const RECT* prc, BYTE alpha) {
    return Renderer ? Renderer->SetBufferAlpha(hBufferedPaint, prc, alpha) : E_INVALIDARG;
}

// ---------------------------------------------------------------------------------------------
// The switches

std::mutex ListenerLock;
std::function<void(TSystemChange)>& Listener() {
    static std::function<void(TSystemChange)> Function;
    return Function;
}

#define EXPORT(Name) TLibraryExport{#Name, reinterpret_cast<FARPROC>(&Name)}

}  // namespace

TVisualStyles& VisualStyles() {
    static TVisualStyles Styles;
    return Styles;
}

void SetThemeRenderer(TThemeRenderer* Value) { Renderer = Value; }

TSystemSwitch& TSystemSwitch::operator=(bool On) {
    if (On == FOn) return *this;
    FOn = On;
    std::function<void(TSystemChange)> Tell;
    {
        std::lock_guard Guard(ListenerLock);
        Tell = Listener();
    }
    if (Tell) Tell(FKind);
    return *this;
}

void SetSystemChangeListener(std::function<void(TSystemChange)> Function) {
    std::lock_guard Guard(ListenerLock);
    Listener() = std::move(Function);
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
            EXPORT(DrawThemeParentBackground), EXPORT(EnableTheming), EXPORT(DrawThemeTextEx),
            EXPORT(BufferedPaintInit), EXPORT(BufferedPaintUnInit), EXPORT(BeginBufferedPaint),
            EXPORT(EndBufferedPaint), EXPORT(BufferedPaintSetAlpha)};
}
