// gdi32 of the platform, with the user32 drawing functions that are GDI work (FillRect, DrawText,
// DrawEdge, system colours, icons). Strings are UTF-8; text counts and positions are in bytes.
// Every DC draws on a 32-bit premultiplied ARGB surface: shapes and lines without antialiasing,
// text with greyscale antialiasing. GDI writes its pixels opaque (alpha 255); copies keep the
// source's fourth byte, and AlphaBlend with AC_SRC_ALPHA reads it as premultiplied alpha.
#pragma once
#include "platform/win/WinTypes.h"

// ---------------------------------------------------------------------------------------------
// Constants

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
inline constexpr int GDI_ERROR = -1;
inline const HGDIOBJ HGDI_ERROR = reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(-1));

// Object types (GetObjectType)
inline constexpr DWORD OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_DC = 3, OBJ_PAL = 5, OBJ_FONT = 6,
                       OBJ_BITMAP = 7, OBJ_REGION = 8, OBJ_MEMDC = 10, OBJ_EXTPEN = 11;

// Stock objects
inline constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3,
                     BLACK_BRUSH = 4, NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6,
                     BLACK_PEN = 7, NULL_PEN = 8, OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11,
                     ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEVICE_DEFAULT_FONT = 14,
                     DEFAULT_PALETTE = 15, SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17,
                     DC_BRUSH = 18, DC_PEN = 19;

// Background modes, ROP2 codes, polygon fill and stretch modes
inline constexpr int TRANSPARENT = 1, OPAQUE = 2;
inline constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4,
                     R2_MASKPENNOT = 5, R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8,
                     R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
                     R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;
inline constexpr int ALTERNATE = 1, WINDING = 2;
inline constexpr int BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4,
                     STRETCH_ANDSCANS = BLACKONWHITE, STRETCH_ORSCANS = WHITEONBLACK,
                     STRETCH_DELETESCANS = COLORONCOLOR, STRETCH_HALFTONE = HALFTONE;
inline constexpr int MM_TEXT = 1;
inline constexpr int AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2;

// Text alignment
inline constexpr UINT TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2,
                      TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
                      TA_RTLREADING = 256;

// ExtTextOut options
inline constexpr UINT ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004, ETO_RTLREADING = 0x0080;

// Raster operations
inline constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                       SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
                       NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA, MERGEPAINT = 0x00BB0226,
                       PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                       DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;
constexpr DWORD MAKEROP4(DWORD Fore, DWORD Back) { return ((Back << 8) & 0xFF000000) | Fore; }

// Pens
inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
                     PS_NULL = 5, PS_INSIDEFRAME = 6, PS_USERSTYLE = 7, PS_ALTERNATE = 8,
                     PS_STYLE_MASK = 0x0F;
inline constexpr int PS_ENDCAP_ROUND = 0x000, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200,
                     PS_ENDCAP_MASK = 0xF00;
inline constexpr int PS_JOIN_ROUND = 0x0000, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000,
                     PS_JOIN_MASK = 0xF000;
inline constexpr int PS_COSMETIC = 0x00000, PS_GEOMETRIC = 0x10000, PS_TYPE_MASK = 0xF0000;

// Brushes
inline constexpr UINT BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL, BS_HATCHED = 2,
                      BS_PATTERN = 3, BS_DIBPATTERN = 5, BS_DIBPATTERNPT = 6;
inline constexpr int HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
                     HS_CROSS = 4, HS_DIAGCROSS = 5;

// Fonts
inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_DONTCARE = 0, FW_THIN = 100, FW_EXTRALIGHT = 200, FW_LIGHT = 300,
                      FW_NORMAL = 400, FW_REGULAR = 400, FW_MEDIUM = 500, FW_SEMIBOLD = 600,
                      FW_BOLD = 700, FW_EXTRABOLD = 800, FW_HEAVY = 900;
inline constexpr BYTE ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2,
                      OEM_CHARSET = 255;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0, OUT_TT_PRECIS = 4, CLIP_DEFAULT_PRECIS = 0,
                      DEFAULT_QUALITY = 0, NONANTIALIASED_QUALITY = 3, ANTIALIASED_QUALITY = 4,
                      CLEARTYPE_QUALITY = 5;
inline constexpr BYTE DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30,
                      FF_SCRIPT = 0x40, FF_DECORATIVE = 0x50;
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01, TMPF_VECTOR = 0x02, TMPF_TRUETYPE = 0x04, TMPF_DEVICE = 0x08;
inline constexpr DWORD RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4;

// Bitmaps and DIBs
inline constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;
inline constexpr BYTE AC_SRC_OVER = 0x00, AC_SRC_ALPHA = 0x01;
inline constexpr ULONG GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1,
                       GRADIENT_FILL_TRIANGLE = 2;

// Regions
inline constexpr int ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;

// GetDeviceCaps
inline constexpr int DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6,
                     HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMBRUSHES = 16,
                     NUMPENS = 18, NUMFONTS = 22, NUMCOLORS = 24, RASTERCAPS = 38,
                     LOGPIXELSX = 88, LOGPIXELSY = 90, SIZEPALETTE = 104, COLORRES = 108,
                     DESKTOPVERTRES = 117, DESKTOPHORZRES = 118, SHADEBLENDCAPS = 120;
inline constexpr int DT_RASDISPLAY = 1;

// DrawText
inline constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2,
                      DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10,
                      DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80,
                      DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400,
                      DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000,
                      DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
                      DT_MODIFYSTRING = 0x10000, DT_RTLREADING = 0x20000,
                      DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
                      DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000;

// DrawEdge
inline constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                      BDR_SUNKENINNER = 0x8, BDR_OUTER = 0x3, BDR_INNER = 0xC,
                      EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
                      EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                      EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
                      EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8,
                      BF_TOPLEFT = BF_TOP | BF_LEFT, BF_TOPRIGHT = BF_TOP | BF_RIGHT,
                      BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT, BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
                      BF_RECT = 0xF, BF_DIAGONAL = 0x10, BF_MIDDLE = 0x800, BF_SOFT = 0x1000,
                      BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000;

// DrawFrameControl
inline constexpr UINT DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4;
inline constexpr UINT DFCS_CAPTIONCLOSE = 0x0, DFCS_CAPTIONMIN = 0x1, DFCS_CAPTIONMAX = 0x2,
                      DFCS_CAPTIONRESTORE = 0x3, DFCS_CAPTIONHELP = 0x4;
inline constexpr UINT DFCS_MENUARROW = 0x0, DFCS_MENUCHECK = 0x1, DFCS_MENUBULLET = 0x2,
                      DFCS_MENUARROWRIGHT = 0x4;
inline constexpr UINT DFCS_SCROLLUP = 0x0, DFCS_SCROLLDOWN = 0x1, DFCS_SCROLLLEFT = 0x2,
                      DFCS_SCROLLRIGHT = 0x3, DFCS_SCROLLCOMBOBOX = 0x5,
                      DFCS_SCROLLSIZEGRIP = 0x8, DFCS_SCROLLSIZEGRIPRIGHT = 0x10;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0, DFCS_BUTTONRADIOIMAGE = 0x1,
                      DFCS_BUTTONRADIOMASK = 0x2, DFCS_BUTTONRADIO = 0x4,
                      DFCS_BUTTON3STATE = 0x8, DFCS_BUTTONPUSH = 0x10;
inline constexpr UINT DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200, DFCS_CHECKED = 0x400,
                      DFCS_TRANSPARENT = 0x800, DFCS_HOT = 0x1000, DFCS_ADJUSTRECT = 0x2000,
                      DFCS_FLAT = 0x4000, DFCS_MONO = 0x8000;

// DrawIconEx
inline constexpr UINT DI_MASK = 0x1, DI_IMAGE = 0x2, DI_NORMAL = 0x3, DI_COMPAT = 0x4,
                      DI_DEFAULTSIZE = 0x8;

// System colours
inline constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_DESKTOP = 1,
                     COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4,
                     COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7,
                     COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10,
                     COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13,
                     COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_3DFACE = 15,
                     COLOR_BTNSHADOW = 16, COLOR_3DSHADOW = 16, COLOR_GRAYTEXT = 17,
                     COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19,
                     COLOR_BTNHIGHLIGHT = 20, COLOR_3DHILIGHT = 20, COLOR_3DHIGHLIGHT = 20,
                     COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
                     COLOR_INFOBK = 24, COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27,
                     COLOR_GRADIENTINACTIVECAPTION = 28, COLOR_MENUHILIGHT = 29,
                     COLOR_MENUBAR = 30, COLOR_ENDCOLORS = 30;

// ---------------------------------------------------------------------------------------------
// Structures

struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    POINT lopnWidth;  // only X is used
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    UINT_PTR lbHatch = 0;  // hatch style, or the HBITMAP of a pattern brush
};

struct EXTLOGPEN {
    DWORD elpPenStyle = 0;
    DWORD elpWidth = 0;
    UINT elpBrushStyle = BS_SOLID;
    COLORREF elpColor = 0;
    UINT_PTR elpHatch = 0;
    DWORD elpNumEntries = 0;
    DWORD elpStyleEntry[1] = {0};
};

struct LOGFONT {
    LONG lfHeight = 0;  // < 0: em height in pixels, > 0: cell height, 0: default
    LONG lfWidth = 0;
    LONG lfEscapement = 0;   // tenths of a degree, counter-clockwise
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
    BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = DEFAULT_PITCH;
    char lfFaceName[LF_FACESIZE] = {};  // UTF-8, nul-terminated
};
using LOGFONTA = LOGFONT;

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 0;
    LONG tmDigitizedAspectY = 0;
    char tmFirstChar = 0;
    char tmLastChar = 0;
    char tmDefaultChar = 0;
    char tmBreakChar = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};
using TEXTMETRICA = TEXTMETRIC;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    LPVOID bmBits = nullptr;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;  // > 0: bottom-up rows, < 0: top-down
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The header followed by the colour table (or the three masks of BI_BITFIELDS); callers with
// more than one entry allocate the larger block, as on the platform.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3] = {0, 0, 0};
    HANDLE dshSection = nullptr;
    DWORD dsOffset = 0;
};

struct BLENDFUNCTION {
    BYTE BlendOp = AC_SRC_OVER;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};

struct TRIVERTEX {
    LONG x = 0;
    LONG y = 0;
    USHORT Red = 0;  // 16-bit colour components
    USHORT Green = 0;
    USHORT Blue = 0;
    USHORT Alpha = 0;
};

struct GRADIENT_RECT {
    ULONG UpperLeft = 0;
    ULONG LowerRight = 0;
};

struct GRADIENT_TRIANGLE {
    ULONG Vertex1 = 0;
    ULONG Vertex2 = 0;
    ULONG Vertex3 = 0;
};

struct DRAWTEXTPARAMS {
    UINT cbSize = sizeof(DRAWTEXTPARAMS);
    int iTabLength = 0;  // in average character widths
    int iLeftMargin = 0;
    int iRightMargin = 0;
    UINT uiLengthDrawn = 0;
};

struct ICONINFO {
    BOOL fIcon = TRUE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

using FONTENUMPROC = int (*)(const LOGFONT* Font, const TEXTMETRIC* Metrics, DWORD FontType,
                             LPARAM Param);

// ---------------------------------------------------------------------------------------------
// Device contexts

HDC CreateCompatibleDC(HDC Dc);  // nullptr: compatible with the screen
HDC CreateDC(LPCSTR Driver, LPCSTR Device, LPCSTR Output, const void* InitData);  // "DISPLAY"
BOOL DeleteDC(HDC Dc);
int SaveDC(HDC Dc);
BOOL RestoreDC(HDC Dc, int SavedDc);  // < 0: relative to the current level
int GetDeviceCaps(HDC Dc, int Index);
BOOL GdiFlush();
// GdiFlush for one bitmap, all that a reader or writer of its own bits needs.
BOOL GdiFlushBitmap(HBITMAP Bitmap);

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object);  // a region selects the clip region
HGDIOBJ GetCurrentObject(HDC Dc, UINT ObjectType);
HGDIOBJ GetStockObject(int Object);
BOOL DeleteObject(HGDIOBJ Object);
int GetObject(HGDIOBJ Object, int Size, LPVOID Buffer);
DWORD GetObjectType(HGDIOBJ Object);

COLORREF SetTextColor(HDC Dc, COLORREF Color);
COLORREF GetTextColor(HDC Dc);
COLORREF SetBkColor(HDC Dc, COLORREF Color);
COLORREF GetBkColor(HDC Dc);
int SetBkMode(HDC Dc, int Mode);
int GetBkMode(HDC Dc);
int SetROP2(HDC Dc, int Mode);
int GetROP2(HDC Dc);
int SetStretchBltMode(HDC Dc, int Mode);
int GetStretchBltMode(HDC Dc);
int SetPolyFillMode(HDC Dc, int Mode);
int GetPolyFillMode(HDC Dc);
UINT SetTextAlign(HDC Dc, UINT Align);
UINT GetTextAlign(HDC Dc);
int SetArcDirection(HDC Dc, int Direction);
int GetArcDirection(HDC Dc);
int GetMapMode(HDC Dc);
COLORREF SetDCBrushColor(HDC Dc, COLORREF Color);
COLORREF GetDCBrushColor(HDC Dc);
COLORREF SetDCPenColor(HDC Dc, COLORREF Color);
COLORREF GetDCPenColor(HDC Dc);
BOOL SetBrushOrgEx(HDC Dc, int X, int Y, LPPOINT Old);
BOOL GetBrushOrgEx(HDC Dc, LPPOINT Org);

BOOL SetWindowOrgEx(HDC Dc, int X, int Y, LPPOINT Old);
BOOL GetWindowOrgEx(HDC Dc, LPPOINT Org);
BOOL OffsetWindowOrgEx(HDC Dc, int DX, int DY, LPPOINT Old);
BOOL SetViewportOrgEx(HDC Dc, int X, int Y, LPPOINT Old);
BOOL GetViewportOrgEx(HDC Dc, LPPOINT Org);
BOOL OffsetViewportOrgEx(HDC Dc, int DX, int DY, LPPOINT Old);
BOOL LPtoDP(HDC Dc, LPPOINT Points, int Count);
BOOL DPtoLP(HDC Dc, LPPOINT Points, int Count);
BOOL GetCurrentPositionEx(HDC Dc, LPPOINT Point);

// ---------------------------------------------------------------------------------------------
// Pens, brushes, fonts, bitmaps

HPEN CreatePen(int Style, int Width, COLORREF Color);
HPEN CreatePenIndirect(const LOGPEN* Pen);
HPEN ExtCreatePen(DWORD Style, DWORD Width, const LOGBRUSH* Brush, DWORD StyleCount,
                  const DWORD* StyleEntries);
HBRUSH CreateSolidBrush(COLORREF Color);
HBRUSH CreateHatchBrush(int Hatch, COLORREF Color);
HBRUSH CreatePatternBrush(HBITMAP Bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* Brush);

HFONT CreateFontIndirect(const LOGFONT* Font);
HFONT CreateFont(int Height, int Width, int Escapement, int Orientation, int Weight,
                 DWORD Italic, DWORD Underline, DWORD StrikeOut, DWORD CharSet,
                 DWORD OutPrecision, DWORD ClipPrecision, DWORD Quality, DWORD PitchAndFamily,
                 LPCSTR FaceName);
int EnumFontFamiliesEx(HDC Dc, const LOGFONT* Font, FONTENUMPROC Proc, LPARAM Param,
                       DWORD Flags);

HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitCount, const void* Bits);
HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height);
// 32-bit sections draw straight into their bits. Other depths draw into a 32-bit copy taken when
// the section is selected into a DC, written back on GdiFlush and when it leaves the DC.
HBITMAP CreateDIBSection(HDC Dc, const BITMAPINFO* Info, UINT Usage, void** Bits,
                         HANDLE Section, DWORD Offset);
HBITMAP CreateDIBitmap(HDC Dc, const BITMAPINFOHEADER* Header, DWORD Init, const void* Bits,
                       const BITMAPINFO* Info, UINT Usage);
inline constexpr DWORD CBM_INIT = 4;
LONG GetBitmapBits(HBITMAP Bitmap, LONG Count, LPVOID Bits);
LONG SetBitmapBits(HBITMAP Bitmap, DWORD Count, const void* Bits);

// ---------------------------------------------------------------------------------------------
// Regions and clipping

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom);
HRGN CreateRectRgnIndirect(const RECT* Rect);
HRGN CreateRoundRectRgn(int Left, int Top, int Right, int Bottom, int WidthEllipse,
                        int HeightEllipse);
HRGN CreateEllipticRgn(int Left, int Top, int Right, int Bottom);
HRGN CreateEllipticRgnIndirect(const RECT* Rect);
HRGN CreatePolygonRgn(const POINT* Points, int Count, int FillMode);
HRGN CreatePolyPolygonRgn(const POINT* Points, const INT* Counts, int PolyCount, int FillMode);
BOOL SetRectRgn(HRGN Region, int Left, int Top, int Right, int Bottom);
int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode);
int OffsetRgn(HRGN Region, int DX, int DY);
BOOL PtInRegion(HRGN Region, int X, int Y);
BOOL RectInRegion(HRGN Region, const RECT* Rect);
int GetRgnBox(HRGN Region, LPRECT Rect);
BOOL EqualRgn(HRGN Region1, HRGN Region2);
BOOL FillRgn(HDC Dc, HRGN Region, HBRUSH Brush);
BOOL FrameRgn(HDC Dc, HRGN Region, HBRUSH Brush, int Width, int Height);
BOOL InvertRgn(HDC Dc, HRGN Region);
BOOL PaintRgn(HDC Dc, HRGN Region);

int SelectClipRgn(HDC Dc, HRGN Region);  // the region is in device units and copied
int ExtSelectClipRgn(HDC Dc, HRGN Region, int Mode);
int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom);
int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom);
int OffsetClipRgn(HDC Dc, int DX, int DY);
int GetClipBox(HDC Dc, LPRECT Rect);
int GetClipRgn(HDC Dc, HRGN Region);  // 1: copied, 0: the DC has no clip region
BOOL PtVisible(HDC Dc, int X, int Y);
BOOL RectVisible(HDC Dc, const RECT* Rect);

// ---------------------------------------------------------------------------------------------
// Drawing

BOOL MoveToEx(HDC Dc, int X, int Y, LPPOINT Old);
BOOL LineTo(HDC Dc, int X, int Y);
BOOL Polyline(HDC Dc, const POINT* Points, int Count);
BOOL PolylineTo(HDC Dc, const POINT* Points, DWORD Count);
BOOL PolyPolyline(HDC Dc, const POINT* Points, const DWORD* Counts, DWORD PolyCount);
BOOL Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom);
BOOL RoundRect(HDC Dc, int Left, int Top, int Right, int Bottom, int Width, int Height);
BOOL Ellipse(HDC Dc, int Left, int Top, int Right, int Bottom);
BOOL Polygon(HDC Dc, const POINT* Points, int Count);
BOOL PolyPolygon(HDC Dc, const POINT* Points, const INT* Counts, int PolyCount);
BOOL Arc(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd,
         int YEnd);
BOOL Pie(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd,
         int YEnd);
BOOL Chord(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd,
           int YEnd);
COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color);
BOOL SetPixelV(HDC Dc, int X, int Y, COLORREF Color);
COLORREF GetPixel(HDC Dc, int X, int Y);
BOOL GradientFill(HDC Dc, const TRIVERTEX* Vertices, ULONG VertexCount, const void* Mesh,
                  ULONG MeshCount, ULONG Mode);

// user32 drawing
int FillRect(HDC Dc, const RECT* Rect, HBRUSH Brush);  // a brush of (COLOR_x + 1) is a system colour
int FrameRect(HDC Dc, const RECT* Rect, HBRUSH Brush);
BOOL InvertRect(HDC Dc, const RECT* Rect);
BOOL DrawEdge(HDC Dc, LPRECT Rect, UINT Edge, UINT Flags);
BOOL DrawFocusRect(HDC Dc, const RECT* Rect);
BOOL DrawFrameControl(HDC Dc, LPRECT Rect, UINT Type, UINT State);
DWORD GetSysColor(int Index);
HBRUSH GetSysColorBrush(int Index);
BOOL SetSysColors(int Count, const INT* Elements, const COLORREF* Colors);

// Icons and cursors: a mask bitmap and a colour bitmap (or a mask of twice the height).
HICON CreateIconIndirect(const ICONINFO* Info);
BOOL GetIconInfo(HICON Icon, ICONINFO* Info);  // the caller deletes the returned bitmaps
BOOL DestroyIcon(HICON Icon);
HICON CopyIcon(HICON Icon);
BOOL DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height, UINT Step,
                HBRUSH FlickerFreeDraw, UINT Flags);
BOOL DrawIcon(HDC Dc, int X, int Y, HICON Icon);

// ---------------------------------------------------------------------------------------------
// Text (Count -1: up to the terminating nul)

BOOL TextOut(HDC Dc, int X, int Y, LPCSTR Text, int Count);
BOOL ExtTextOut(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, LPCSTR Text, UINT Count,
                const INT* Dx);
// With DT_MODIFYSTRING the buffer is written and must have room for 4 more bytes.
int DrawText(HDC Dc, LPCSTR Text, int Count, LPRECT Rect, UINT Format);
int DrawTextEx(HDC Dc, LPSTR Text, int Count, LPRECT Rect, UINT Format, DRAWTEXTPARAMS* Params);
BOOL GetTextExtentPoint32(HDC Dc, LPCSTR Text, int Count, SIZE* Size);
// Fit counts a number of bytes that fit in MaxExtent; Dx gets, for every byte, the extent of the
// text up to the end of its character.
BOOL GetTextExtentExPoint(HDC Dc, LPCSTR Text, int Count, int MaxExtent, INT* Fit, INT* Dx,
                          SIZE* Size);
BOOL GetTextMetrics(HDC Dc, TEXTMETRIC* Metrics);
BOOL GetCharWidth32(HDC Dc, UINT First, UINT Last, INT* Widths);  // code points
// A: from the pen position to the first inked pixel (negative where a glyph reaches back), B: the
// ink's width, C: from its last pixel to the next pen position; A + B + C is the advance.
struct ABC {
    int abcA = 0;
    UINT abcB = 0;
    int abcC = 0;
};
BOOL GetCharABCWidths(HDC Dc, UINT First, UINT Last, ABC* Widths);  // code points
int GetTextFace(HDC Dc, int Count, LPSTR Name);

// The wide forms take the same UTF-8 text: the system's wide strings are Strings here.
inline BOOL TextOutW(HDC Dc, int X, int Y, LPCSTR Text, int Count) { return TextOut(Dc, X, Y, Text, Count); }
inline BOOL ExtTextOutW(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, LPCSTR Text, UINT Count, const INT* Dx) {
    return ExtTextOut(Dc, X, Y, Options, Rect, Text, Count, Dx);
}
inline int DrawTextW(HDC Dc, LPCSTR Text, int Count, LPRECT Rect, UINT Format) {
    return DrawText(Dc, Text, Count, Rect, Format);
}
inline int DrawTextExW(HDC Dc, LPSTR Text, int Count, LPRECT Rect, UINT Format, DRAWTEXTPARAMS* Params) {
    return DrawTextEx(Dc, Text, Count, Rect, Format, Params);
}
inline BOOL GetTextExtentPoint32W(HDC Dc, LPCSTR Text, int Count, SIZE* Size) {
    return GetTextExtentPoint32(Dc, Text, Count, Size);
}

// ---------------------------------------------------------------------------------------------
// Blits

BOOL BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, DWORD Rop);
BOOL StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc,
                int SrcWidth, int SrcHeight, DWORD Rop);
BOOL PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop);
BOOL TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc,
                    int SrcWidth, int SrcHeight, UINT TransparentColor);
BOOL AlphaBlend(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc,
                int SrcWidth, int SrcHeight, BLENDFUNCTION Blend);
BOOL MaskBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc,
             HBITMAP Mask, int XMask, int YMask, DWORD Rop);
int StretchDIBits(HDC Dc, int X, int Y, int Width, int Height, int XSrc, int YSrc, int SrcWidth,
                  int SrcHeight, const void* Bits, const BITMAPINFO* Info, UINT Usage, DWORD Rop);
int SetDIBitsToDevice(HDC Dc, int X, int Y, DWORD Width, DWORD Height, int XSrc, int YSrc,
                      UINT StartScan, UINT Lines, const void* Bits, const BITMAPINFO* Info,
                      UINT Usage);
// Bits nullptr: fills the header (biBitCount 0 asks for the bitmap's own format).
int GetDIBits(HDC Dc, HBITMAP Bitmap, UINT StartScan, UINT Lines, LPVOID Bits, BITMAPINFO* Info,
              UINT Usage);
int SetDIBits(HDC Dc, HBITMAP Bitmap, UINT StartScan, UINT Lines, const void* Bits,
              const BITMAPINFO* Info, UINT Usage);

// ---------------------------------------------------------------------------------------------
// Not in gdi32: writes what a DC shows (its selected bitmap or its surface area) or a bitmap to
// a PNG file, atomically. False when the object is invalid or the file cannot be written.
bool GdiWritePng(HDC Dc, const String& FileName);
bool GdiWritePng(HBITMAP Bitmap, const String& FileName);
