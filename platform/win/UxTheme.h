// The visual-styles library "UXTHEME.DLL". Programs bind it at run time (Library.h); these are
// the signatures they bind its entry points as. Texts are UTF-8.
//
// The system answers with visual styles inactive. Switched on (a test switch, or EnableTheming),
// OpenThemeData gives handles for the classes "BUTTON", "COMBOBOX", "SPIN", "EDIT", "TAB",
// "WINDOW" and "CompositedWindow::Window", whose parts draw in a flat light look, answer their
// colours, sizes and fonts, and draw text with a glow; every other class has no theme data. A
// call on a handle that is not open fails with E_HANDLE.
#pragma once
#include <functional>

#include "platform/rtl/Types.h"
#include "platform/win/Shell.h"
#include "platform/win/WinTypes.h"

struct LOGFONT;
struct TEXTMETRIC;
struct BLENDFUNCTION;

using HTHEME = HANDLE;
struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;  // the framework's image lists (platform/forms/ImgList.h)

inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_HANDLE = HRESULT(0x80070006);
inline constexpr HRESULT E_PROP_ID_UNSUPPORTED = HRESULT(0x80070490);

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

// Buffered painting.
using HPAINTBUFFER = struct _HPAINTBUFFER*;
enum BP_BUFFERFORMAT { BPBF_COMPATIBLEBITMAP = 0, BPBF_DIB = 1, BPBF_TOPDOWNDIB = 2, BPBF_TOPDOWNMONODIB = 3 };
inline constexpr DWORD BPPF_ERASE = 0x1, BPPF_NOCLIP = 0x2, BPPF_NONCLIENT = 0x4;
struct BP_PAINTPARAMS {
    DWORD cbSize = sizeof(BP_PAINTPARAMS);
    DWORD dwFlags = 0;
    const RECT* prcExclude = nullptr;
    const BLENDFUNCTION* pBlendFunction = nullptr;  // EndBufferedPaint blends with it instead of copying
};
using TBufferedPaintInit = HRESULT (*)();
using TBufferedPaintUnInit = HRESULT (*)();
using TBeginBufferedPaint = HPAINTBUFFER (*)(HDC hdcTarget, const RECT* prcTarget, BP_BUFFERFORMAT dwFormat,
                                             BP_PAINTPARAMS* pPaintParams, HDC* phdc);
using TEndBufferedPaint = HRESULT (*)(HPAINTBUFFER hBufferedPaint, BOOL fUpdateTarget);
using TBufferedPaintSetAlpha = HRESULT (*)(HPAINTBUFFER hBufferedPaint, const RECT* prc, BYTE alpha);

// DrawThemeTextEx options (DTTOPTS::dwFlags) and DrawThemeText's dwTextFlags2.
inline constexpr DWORD DTT_TEXTCOLOR = 0x1, DTT_BORDERCOLOR = 0x2, DTT_SHADOWCOLOR = 0x4, DTT_SHADOWTYPE = 0x8,
                       DTT_SHADOWOFFSET = 0x10, DTT_BORDERSIZE = 0x20, DTT_FONTPROP = 0x40, DTT_COLORPROP = 0x80,
                       DTT_STATEID = 0x100, DTT_CALCRECT = 0x200, DTT_APPLYOVERLAY = 0x400, DTT_GLOWSIZE = 0x800,
                       DTT_CALLBACK = 0x1000, DTT_COMPOSITED = 0x2000, DTT_GRAYED = 0x1;

// Properties: colours, and the system fonts of GetThemeSysFont.
inline constexpr int TMT_BORDERCOLOR = 3801, TMT_FILLCOLOR = 3802, TMT_TEXTCOLOR = 3803;
inline constexpr int TMT_CAPTIONFONT = 801, TMT_SMALLCAPTIONFONT = 802, TMT_MENUFONT = 803, TMT_STATUSFONT = 804,
                     TMT_MSGBOXFONT = 805, TMT_ICONTITLEFONT = 806;

// Parts and states of the classes the styles draw.
enum BUTTONPARTS { BP_PUSHBUTTON = 1, BP_RADIOBUTTON = 2, BP_CHECKBOX = 3, BP_GROUPBOX = 4 };
enum PUSHBUTTONSTATES { PBS_NORMAL = 1, PBS_HOT = 2, PBS_PRESSED = 3, PBS_DISABLED = 4, PBS_DEFAULTED = 5 };
enum RADIOBUTTONSTATES {
    RBS_UNCHECKEDNORMAL = 1, RBS_UNCHECKEDHOT, RBS_UNCHECKEDPRESSED, RBS_UNCHECKEDDISABLED,
    RBS_CHECKEDNORMAL, RBS_CHECKEDHOT, RBS_CHECKEDPRESSED, RBS_CHECKEDDISABLED
};
enum CHECKBOXSTATES {
    CBS_UNCHECKEDNORMAL = 1, CBS_UNCHECKEDHOT, CBS_UNCHECKEDPRESSED, CBS_UNCHECKEDDISABLED,
    CBS_CHECKEDNORMAL, CBS_CHECKEDHOT, CBS_CHECKEDPRESSED, CBS_CHECKEDDISABLED,
    CBS_MIXEDNORMAL, CBS_MIXEDHOT, CBS_MIXEDPRESSED, CBS_MIXEDDISABLED
};
enum GROUPBOXSTATES { GBS_NORMAL = 1, GBS_DISABLED = 2 };
enum COMBOBOXPARTS { CP_DROPDOWNBUTTON = 1, CP_BORDER = 4, CP_READONLY = 5, CP_DROPDOWNBUTTONRIGHT = 6,
                     CP_DROPDOWNBUTTONLEFT = 7 };
enum COMBOBOXSTYLESTATES { CBXS_NORMAL = 1, CBXS_HOT = 2, CBXS_PRESSED = 3, CBXS_DISABLED = 4 };
enum BORDERSTATES { CBB_NORMAL = 1, CBB_HOT = 2, CBB_FOCUSED = 3, CBB_DISABLED = 4 };
enum SPINPARTS { SPNP_UP = 1, SPNP_DOWN = 2, SPNP_UPHORZ = 3, SPNP_DOWNHORZ = 4 };
enum SPINSTATES { SPS_NORMAL = 1, SPS_HOT = 2, SPS_PRESSED = 3, SPS_DISABLED = 4 };
enum EDITPARTS { EP_EDITTEXT = 1, EP_BACKGROUND = 3, EP_BACKGROUNDWITHBORDER = 5, EP_EDITBORDER_NOSCROLL = 6 };
enum EDITTEXTSTATES { ETS_NORMAL = 1, ETS_HOT, ETS_SELECTED, ETS_DISABLED, ETS_FOCUSED, ETS_READONLY, ETS_ASSIST,
                      ETS_CUEBANNER };
enum TABPARTS { TABP_TABITEM = 1, TABP_TABITEMLEFTEDGE, TABP_TABITEMRIGHTEDGE, TABP_TABITEMBOTHEDGE, TABP_TOPTABITEM,
                TABP_TOPTABITEMLEFTEDGE, TABP_TOPTABITEMRIGHTEDGE, TABP_TOPTABITEMBOTHEDGE, TABP_PANE, TABP_BODY };
enum TABITEMSTATES { TIS_NORMAL = 1, TIS_HOT, TIS_SELECTED, TIS_DISABLED, TIS_FOCUSED };
enum WINDOWPARTS {
    WP_CAPTION = 1, WP_SMALLCAPTION, WP_MINCAPTION, WP_SMALLMINCAPTION, WP_MAXCAPTION, WP_SMALLMAXCAPTION,
    WP_FRAMELEFT, WP_FRAMERIGHT, WP_FRAMEBOTTOM, WP_SMALLFRAMELEFT, WP_SMALLFRAMERIGHT, WP_SMALLFRAMEBOTTOM,
    WP_SYSBUTTON, WP_MDISYSBUTTON, WP_MINBUTTON, WP_MDIMINBUTTON, WP_MAXBUTTON, WP_CLOSEBUTTON, WP_SMALLCLOSEBUTTON,
    WP_MDICLOSEBUTTON, WP_RESTOREBUTTON, WP_MDIRESTOREBUTTON, WP_HELPBUTTON, WP_MDIHELPBUTTON
};
enum CAPTIONSTATES { CS_ACTIVE = 1, CS_INACTIVE = 2, CS_DISABLED = 3 };
enum FRAMESTATES { FS_ACTIVE = 1, FS_INACTIVE = 2 };
enum CAPTIONBUTTONSTATES { CBS_NORMAL = 1, CBS_HOT = 2, CBS_PUSHED = 3, CBS_DISABLED = 4 };

// ---------------------------------------------------------------------------------------------
// The look behind the entry points

enum class TThemeClass { Button, ComboBox, Spin, Edit, Tab, Window };

// How a part looks in one state. ThemeNoColor: the part has no fill (or no border) there.
inline constexpr COLORREF ThemeNoColor = 0xFFFFFFFF;
struct TThemePartLook {
    COLORREF Border = ThemeNoColor;
    COLORREF Fill = ThemeNoColor;
    COLORREF Text = 0;  // text and glyphs (check marks, arrows, caption button symbols)
};
// False for a part or state the class does not have.
bool ThemePartLook(TThemeClass Class, int Part, int State, TThemePartLook& Look);

// The font of the styles' captions, menus, status bars, message boxes and icon titles.
struct TThemeFont {
    const char* Face = "Segoe UI";
    LONG Height = -12;  // 9 points at 96 pixels per inch
    LONG Weight = 400;
};

// What the styles need of the drawing layer (platform/gdi), which installs itself when it makes
// its first object: until then nothing can be drawn, and the calls that draw or fill a LOGFONT
// fail with E_FAIL.
class TThemeRenderer {
public:
    virtual HRESULT DrawPart(TThemeClass Class, HDC Dc, int Part, int State, const RECT& Rect, const RECT* Clip) = 0;
    // DrawText's flags; Color is used unless the options give their own. With DT_CALCRECT (or
    // DTT_CALCRECT) only Rect is set.
    virtual HRESULT DrawText(HDC Dc, const String& Text, DWORD Flags, RECT& Rect, COLORREF Color,
                             const DTTOPTS* Options) = 0;
    virtual HRESULT MakeLogFont(const TThemeFont& Font, LOGFONT* Out) = 0;
    virtual HPAINTBUFFER BeginBuffer(HDC Target, const RECT& Rect, BP_BUFFERFORMAT Format,
                                     const BP_PAINTPARAMS* Params, HDC* Dc) = 0;
    virtual HRESULT EndBuffer(HPAINTBUFFER Buffer, BOOL UpdateTarget) = 0;
    virtual HRESULT SetBufferAlpha(HPAINTBUFFER Buffer, const RECT* Rect, BYTE Alpha) = 0;

protected:
    ~TThemeRenderer() = default;
};
void SetThemeRenderer(TThemeRenderer* Renderer);

// ---------------------------------------------------------------------------------------------
// The switches

// A system setting tests switch like a bool. Every change (not a write of the value it has)
// goes to the listener, through which the window manager tells its windows.
enum class TSystemChange { VisualStyles, Composition };
class TSystemSwitch {
public:
    explicit TSystemSwitch(TSystemChange AKind) : FKind(AKind) {}
    TSystemSwitch(const TSystemSwitch&) = default;
    operator bool() const { return FOn; }
    TSystemSwitch& operator=(bool On);
    TSystemSwitch& operator=(const TSystemSwitch& Other) { return *this = bool(Other); }

private:
    TSystemChange FKind;
    bool FOn = false;
};
void SetSystemChangeListener(std::function<void(TSystemChange)> Listener);

// The answers of the library, for tests to change. GetCurrentThemeName reports the names while
// the styles are active (EnableTheming switches them too).
struct TVisualStyles {
    TSystemSwitch Active{TSystemChange::VisualStyles};
    String ThemeFileName = "C:\\Windows\\resources\\Themes\\Luna\\Luna.msstyles";
    String ColorName = "NormalColor";
    String SizeName = "NormalSize";
};
TVisualStyles& VisualStyles();
