// The visual-styles library "UXTHEME.DLL". Programs bind it at run time (Library.h); these are the
// signatures they bind its entry points as. Texts are UTF-8. The system answers with visual styles
// inactive, and no window class has theme data, so OpenThemeData gives no theme and every call
// on a theme handle fails with E_HANDLE; tests may switch the styles on.
#pragma once
#include "platform/rtl/Types.h"
#include "platform/win/Shell.h"
#include "platform/win/WinTypes.h"

struct LOGFONT;
struct TEXTMETRIC;

using HTHEME = HANDLE;
struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;  // as the image lists declare it

inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_HANDLE = HRESULT(0x80070006);

struct MARGINS {
    int cxLeftWidth = 0;
    int cxRightWidth = 0;
    int cyTopHeight = 0;
    int cyBottomHeight = 0;
};

struct INTLIST {
    int iValueCount = 0;
    int iValues[402] = {};
};

enum THEMESIZE { TS_MIN = 0, TS_TRUE = 1, TS_DRAW = 2 };

using DTT_CALLBACK_PROC = int (*)(HDC hdc, LPSTR pszText, int cchText, RECT* prc, UINT dwFlags,
                                  LPARAM lParam);

struct DTTOPTS {
    DWORD dwSize = sizeof(DTTOPTS);
    DWORD dwFlags = 0;
    COLORREF crText = 0;
    COLORREF crBorder = 0;
    COLORREF crShadow = 0;
    int iTextShadowType = 0;
    POINT ptShadowOffset;
    int iBorderSize = 0;
    int iFontPropId = 0;
    int iColorPropId = 0;
    int iStateId = 0;
    BOOL fApplyOverlay = FALSE;
    int iGlowSize = 0;
    DTT_CALLBACK_PROC pfnDrawTextCallback = nullptr;
    LPARAM lParam = 0;
};

inline constexpr DWORD STAP_ALLOW_NONCLIENT = 0x1, STAP_ALLOW_CONTROLS = 0x2,
                       STAP_ALLOW_WEBCONTENT = 0x4;

// Entry points, as bound.
using TOpenThemeData = HTHEME (*)(HWND hwnd, LPCSTR pszClassList);
using TCloseThemeData = HRESULT (*)(HTHEME hTheme);
using TDrawThemeBackground = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                         const RECT* pRect, const RECT* pClipRect);
using TDrawThemeText = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText,
                                   int iCharCount, DWORD dwTextFlags, DWORD dwTextFlags2,
                                   const RECT* pRect);
using TGetThemeBackgroundContentRect = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                                   const RECT* pBoundingRect, RECT* pContentRect);
using TGetThemeBackgroundExtent = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                              const RECT* pContentRect, RECT* pExtentRect);
using TGetThemeTextExtent = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                        LPCSTR pszText, int iCharCount, DWORD dwTextFlags,
                                        const RECT* pBoundingRect, RECT* pExtentRect);
using TGetThemeTextMetrics = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                         TEXTMETRIC* ptm);
using TGetThemeBackgroundRegion = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                              const RECT* pRect, HRGN* pRegion);
using THitTestThemeBackground = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                            DWORD dwOptions, const RECT* pRect, HRGN hrgn,
                                            POINT ptTest, WORD* pwHitTestCode);
using TDrawThemeEdge = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                   const RECT* pDestRect, UINT uEdge, UINT uFlags, RECT* pContentRect);
using TDrawThemeIcon = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, const RECT* pRect,
                                   HIMAGELIST himl, int iImageIndex);
using TIsThemePartDefined = BOOL (*)(HTHEME hTheme, int iPartId, int iStateId);
using TIsThemeBackgroundPartiallyTransparent = BOOL (*)(HTHEME hTheme, int iPartId, int iStateId);
using TGetThemeColor = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                   COLORREF* pColor);
using TGetThemeMetric = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, int iPropId,
                                    int* piVal);
using TGetThemeString = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                    LPSTR pszBuff, int cchMaxBuffChars);
using TGetThemeBool = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId, BOOL* pfVal);
using TGetThemeInt = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId, int* piVal);
using TGetThemeEnumValue = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                       int* piVal);
using TGetThemePosition = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                      POINT* pPoint);
using TGetThemeFont = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, int iPropId,
                                  LOGFONT* pFont);
using TGetThemeRect = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId, RECT* pRect);
using TGetThemeMargins = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, int iPropId,
                                     const RECT* prc, MARGINS* pMargins);
using TGetThemeIntList = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                     INTLIST* pIntList);
using TSetWindowTheme = HRESULT (*)(HWND hwnd, LPCSTR pszSubAppName, LPCSTR pszSubIdList);
using TGetThemeFilename = HRESULT (*)(HTHEME hTheme, int iPartId, int iStateId, int iPropId,
                                      LPSTR pszThemeFileName, int cchMaxBuffChars);
using TGetThemeSysColor = COLORREF (*)(HTHEME hTheme, int iColorId);
using TGetThemeSysColorBrush = HBRUSH (*)(HTHEME hTheme, int iColorId);
using TGetThemeSysBool = BOOL (*)(HTHEME hTheme, int iBoolId);
using TGetThemeSysSize = int (*)(HTHEME hTheme, int iSizeId);
using TGetThemeSysFont = HRESULT (*)(HTHEME hTheme, int iFontId, LOGFONT* plf);
using TGetThemeSysString = HRESULT (*)(HTHEME hTheme, int iStringId, LPSTR pszStringBuff,
                                       int cchMaxStringChars);
using TGetThemeSysInt = HRESULT (*)(HTHEME hTheme, int iIntId, int* piValue);
using TIsThemeActive = BOOL (*)();
using TIsAppThemed = BOOL (*)();
using TGetWindowTheme = HTHEME (*)(HWND hwnd);
using TEnableThemeDialogTexture = HRESULT (*)(HWND hwnd, DWORD dwFlags);
using TIsThemeDialogTextureEnabled = BOOL (*)(HWND hwnd);
using TGetThemeAppProperties = DWORD (*)();
using TSetThemeAppProperties = void (*)(DWORD dwFlags);
using TGetCurrentThemeName = HRESULT (*)(LPSTR pszThemeFileName, int cchMaxNameChars,
                                         LPSTR pszColorBuff, int cchMaxColorChars, LPSTR pszSizeBuff,
                                         int cchMaxSizeChars);
using TGetThemeDocumentationProperty = HRESULT (*)(LPCSTR pszThemeName, LPCSTR pszPropertyName,
                                                   LPSTR pszValueBuff, int cchMaxValChars);
using TGetThemePartSize = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                      const RECT* prc, THEMESIZE eSize, SIZE* psz);
using TDrawThemeParentBackground = HRESULT (*)(HWND hwnd, HDC hdc, const RECT* prc);
using TEnableTheming = HRESULT (*)(BOOL fEnable);
using TDrawThemeTextEx = HRESULT (*)(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText,
                                     int cchText, DWORD dwTextFlags, RECT* pRect,
                                     const DTTOPTS* pOptions);

// The answers of the library, for tests to change. GetCurrentThemeName reports the names while
// the styles are active (EnableTheming switches them too).
struct TVisualStyles {
    bool Active = false;
    String ThemeFileName = "C:\\Windows\\resources\\Themes\\Luna\\Luna.msstyles";
    String ColorName = "NormalColor";
    String SizeName = "NormalSize";
};
TVisualStyles& VisualStyles();
