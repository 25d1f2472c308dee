// What the files of platform/gdi share: the objects behind the handles, the DC and its state,
// and the pixel helpers every drawing call goes through.
#pragma once
#include <cairo.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiSurface.h"

#include <pango/pangocairo.h>
// glib's macros would shadow the platform's TRUE and FALSE constants.
#undef TRUE
#undef FALSE

// ---------------------------------------------------------------------------------------------
// Objects and the handle table

struct TGdiObject {
    explicit TGdiObject(DWORD AType) : Type(AType) {}
    virtual ~TGdiObject() = default;
    const DWORD Type;
    bool Stock = false;
    int SelectCount = 0;  // DCs that have it selected now
};

struct TRegionDeleter {
    void operator()(cairo_region_t* R) const { cairo_region_destroy(R); }
};
using TRegionPtr = std::unique_ptr<cairo_region_t, TRegionDeleter>;
TRegionPtr CopyRegion(const cairo_region_t* R);
TRegionPtr RectRegion(const TRect& R);

struct TSurfaceDeleter {
    void operator()(cairo_surface_t* S) const { cairo_surface_destroy(S); }
};
using TSurfacePtr = std::unique_ptr<cairo_surface_t, TSurfaceDeleter>;

struct TGdiPen : TGdiObject {
    explicit TGdiPen(DWORD AType = OBJ_PEN) : TGdiObject(AType) {}
    int Style = PS_SOLID;  // with end cap, join and type bits
    int Width = 1;
    COLORREF Color = 0;
    std::vector<DWORD> UserStyle;
    int StyleKind() const { return Style & PS_STYLE_MASK; }
    // Drawn pixel by pixel (one pixel wide, styles in pixels) rather than stroked.
    bool Thin() const { return Width <= 1; }
};

struct TGdiBrush : TGdiObject {
    TGdiBrush() : TGdiObject(OBJ_BRUSH) {}
    UINT Style = BS_SOLID;
    COLORREF Color = 0;
    int Hatch = 0;
    TSurfacePtr Pattern;  // a copy of the pattern bitmap
    bool MonoPattern = false;  // painted in the DC's text and background colours
    int SysColorIndex = -1;    // a system colour brush follows SetSysColors
};

struct TGdiFontData;  // pango objects and metrics, in Fonts.cpp
struct TGdiFont : TGdiObject {
    explicit TGdiFont(const LOGFONT& L);
    ~TGdiFont() override;
    LOGFONT Log;
    // Built on first use: a font only made and selected reads no face (nor waits for fontconfig).
    TGdiFontData& Data() const;

private:
    std::shared_ptr<TGdiFontData> FData;  // shared by the fonts made from the same LOGFONT
};

struct TGdiBitmap : TGdiObject {
    TGdiBitmap() : TGdiObject(OBJ_BITMAP) {}
    ~TGdiBitmap() override;
    int Width = 0;
    int Height = 0;
    int BitsPixel = 32;  // as the bitmap was created; drawing always goes to a 32-bit surface
    TSurfacePtr Surface;
    // DIB sections
    bool IsDIB = false;
    BITMAPINFOHEADER Header;
    std::vector<RGBQUAD> Colors;  // colour table (<= 8 bits) or the three masks (BI_BITFIELDS)
    void* Bits = nullptr;         // what the caller sees
    int Stride = 0;               // bytes per DIB row
    bool ShadowDirty = false;     // a non-32-bit section's surface has changes not in Bits
    struct TGdiDC* SelectedIn = nullptr;
    bool Mono() const { return BitsPixel == 1; }
    bool SharesBits() const;  // a 32-bit section in the surface's own byte order draws in place
};

struct TGdiRegion : TGdiObject {
    TGdiRegion() : TGdiObject(OBJ_REGION), Region(cairo_region_create()) {}
    TRegionPtr Region;
};

struct TGdiIcon {
    bool IsIcon = true;
    DWORD XHotspot = 0, YHotspot = 0;
    HBITMAP Mask = nullptr;
    HBITMAP Color = nullptr;  // nullptr: a monochrome icon, the mask holds AND over XOR
};

// Registers an object and gives its handle; DeleteObject frees it.
HGDIOBJ GdiAddObject(std::unique_ptr<TGdiObject> Object);
TGdiObject* GdiFindObject(const void* Handle);  // nullptr when not a live object
void GdiForEachObject(const std::function<void(TGdiObject&)>& Visit);
template <typename T>
T* GdiFind(const void* Handle, DWORD Type) {
    TGdiObject* O = GdiFindObject(Handle);
    return O && O->Type == Type ? static_cast<T*>(O) : nullptr;
}
inline TGdiPen* FindPen(const void* H) {
    TGdiObject* O = GdiFindObject(H);
    return O && (O->Type == OBJ_PEN || O->Type == OBJ_EXTPEN) ? static_cast<TGdiPen*>(O) : nullptr;
}
inline TGdiBrush* FindBrush(const void* H) { return GdiFind<TGdiBrush>(H, OBJ_BRUSH); }
inline TGdiFont* FindFont(const void* H) { return GdiFind<TGdiFont>(H, OBJ_FONT); }
inline TGdiBitmap* FindBitmap(const void* H) { return GdiFind<TGdiBitmap>(H, OBJ_BITMAP); }
inline TGdiRegion* FindRegion(const void* H) { return GdiFind<TGdiRegion>(H, OBJ_REGION); }
template <typename H>
H ToHandle(HGDIOBJ Object) { return reinterpret_cast<H>(Object); }

HBITMAP StockBitmap();  // the 1x1 monochrome bitmap of a new memory DC

// Gives the visual styles (platform/win/UxTheme.h) what they draw with; done with the first object.
void InstallThemeRenderer();
TGdiIcon* FindIcon(HICON Icon);

// ---------------------------------------------------------------------------------------------
// Device contexts

struct TGdiDCState {
    HPEN Pen = nullptr;
    HBRUSH Brush = nullptr;
    HFONT Font = nullptr;
    HBITMAP Bitmap = nullptr;
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF BkColor = RGB(255, 255, 255);
    COLORREF DCBrushColor = RGB(255, 255, 255);
    COLORREF DCPenColor = RGB(0, 0, 0);
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    int StretchMode = BLACKONWHITE;
    int PolyFillMode = ALTERNATE;
    int ArcDirection = AD_COUNTERCLOCKWISE;
    UINT TextAlign = TA_LEFT | TA_TOP;
    POINT WindowOrg, ViewportOrg, BrushOrg, CurrentPos;
    std::shared_ptr<cairo_region_t> Clip;  // device units; none: the whole surface area
};

enum class TGdiDCKind { Memory, Screen, Surface };

struct TGdiDC : TGdiObject {
    explicit TGdiDC(TGdiDCKind AKind);
    ~TGdiDC() override;
    TGdiDCKind Kind;
    TGdiDCState State;
    std::vector<TGdiDCState> Saved;
    cairo_surface_t* FTarget = nullptr;  // the selected bitmap's surface, or the caller's
    TSurfacePtr KeptSurface;             // screen DCs hold on to the screen surface they draw on
    TPoint Origin;                      // device (0, 0) in surface pixels
    TRect Bounds;                       // surface pixels the DC may touch
    TRegionPtr Visible;                 // surface pixels; narrows Bounds for surface DCs
    TRegionPtr EffectiveClip;           // Bounds ∩ Visible ∩ clip, surface pixels
    cairo_t* Cr = nullptr;
    bool ClipDirty = true;
    std::atomic<bool> Drawn = false;  // pixels changed since GdiTakeDrawnDCs last gave it

    TGdiBitmap* Bitmap() const { return FindBitmap(State.Bitmap); }
    bool MonoTarget() const;
    // Logical to surface pixels.
    int SX(int X) const { return X - State.WindowOrg.X + State.ViewportOrg.X + Origin.X; }
    int SY(int Y) const { return Y - State.WindowOrg.Y + State.ViewportOrg.Y + Origin.Y; }
    TPoint LogicalToDevice(TPoint P) const {
        return {P.X - State.WindowOrg.X + State.ViewportOrg.X, P.Y - State.WindowOrg.Y + State.ViewportOrg.Y};
    }
    TPoint DeviceToLogical(TPoint P) const {
        return {P.X + State.WindowOrg.X - State.ViewportOrg.X, P.Y + State.WindowOrg.Y - State.ViewportOrg.Y};
    }
    const cairo_region_t* Clip();  // EffectiveClip, brought up to date
    // The DC's cairo context: no antialiasing, clipped, user space = logical units.
    cairo_t* Context();
    // The surface drawn on. A screen DC takes the screen's only when first asked: one made to
    // measure text never makes the screen's pixels.
    cairo_surface_t* Target();
    void SetTarget(cairo_surface_t* Surface, const TRect& ABounds);
    // After pixels changed: keeps 1-bit targets black and white and notes DIB shadows as dirty.
    void Changed();
};

TGdiDC* FindDC(HDC Dc);
HDC ScreenDC();  // shared, for measuring and compatible objects

// ---------------------------------------------------------------------------------------------
// Colours and pixels. Surface pixels are premultiplied ARGB32; GDI writes them opaque.

inline uint32_t ToPixel(COLORREF C) {
    return 0xFF000000u | (uint32_t(GetRValue(C)) << 16) | (uint32_t(GetGValue(C)) << 8) | GetBValue(C);
}
inline COLORREF FromPixel(uint32_t P) {
    return RGB(BYTE(P >> 16), BYTE(P >> 8), BYTE(P));
}
COLORREF ResolveColor(COLORREF C);  // palette-index forms to plain RGB
COLORREF MonoColor(COLORREF C);     // black or white, as a 1-bit target stores it
void SetSourceColor(cairo_t* Cr, COLORREF C);

// Raw access to an image surface, flushed on creation; call Done() after writing.
struct TPixels {
    explicit TPixels(cairo_surface_t* S);
    cairo_surface_t* Surface;
    unsigned char* Data;
    int Stride, Width, Height;
    uint32_t* Row(int Y) const { return reinterpret_cast<uint32_t*>(Data + ptrdiff_t(Y) * Stride); }
    uint32_t& At(int X, int Y) const { return Row(Y)[X]; }
    void Done() const { cairo_surface_mark_dirty(Surface); }
};

uint32_t Rop2Pixel(int Rop2, uint32_t Pen, uint32_t Dest);
uint32_t Rop3Pixel(DWORD Rop, uint32_t Pattern, uint32_t Source, uint32_t Dest);

// Calls Op(X, Y, Dest) for every pixel of R (surface pixels) inside the DC's clip, X and Y
// relative to R, then notes the change.
template <typename TOp>
void ForEachPixel(TGdiDC& Dc, const TRect& R, TOp Op) {
    TRegionPtr Area = RectRegion(R);
    cairo_region_intersect(Area.get(), Dc.Clip());
    TPixels D(Dc.Target());
    int N = cairo_region_num_rectangles(Area.get());
    for (int I = 0; I < N; ++I) {
        cairo_rectangle_int_t C;
        cairo_region_get_rectangle(Area.get(), I, &C);
        for (int Y = C.y; Y < C.y + C.height; ++Y) {
            uint32_t* Row = D.Row(Y);
            for (int X = C.x; X < C.x + C.width; ++X) Op(X - R.Left, Y - R.Top, Row[X]);
        }
    }
    D.Done();
    Dc.Changed();
}

// Runs Draw on a context like the DC's and combines what it paints with ROP2. R2_COPYPEN draws
// on the DC directly.
void DrawWithRop2(TGdiDC& Dc, int Rop2, const std::function<void(cairo_t*)>& Draw);

// Sets a brush as the cairo source, aligned to the DC's brush origin. False for a null brush.
bool SetBrushSource(TGdiDC& Dc, cairo_t* Cr, const TGdiBrush& Brush);
TGdiBrush* SysColorBrushOrSelf(HBRUSH Brush);  // (COLOR_x + 1) handles of FillRect
void FillLogicalRegion(TGdiDC& Dc, const cairo_region_t* Region, const TGdiBrush& Brush);
// Fills a logical rectangle with a brush, honouring ROP2 only when asked.
void FillLogicalRect(TGdiDC& Dc, const TRect& R, const TGdiBrush& Brush, bool UseRop2);
void PatBltRect(TGdiDC& Dc, const TRect& R, DWORD Rop);  // logical rectangle

// Bitmaps: DIB shadow conversions and DIB decoding.
void SyncFromBits(TGdiBitmap& Bitmap);  // Bits -> Surface for sections of fewer than 32 bits
void SyncToBits(TGdiBitmap& Bitmap);    // Surface -> Bits when drawing changed the surface
// A top-down 32-bit surface from packed DIB rows (nullptr for unsupported formats).
TSurfacePtr SurfaceFromDIB(const BITMAPINFO* Info, const void* Bits, UINT Usage, int FirstRow,
                           int RowCount);
void ClearWhite(cairo_surface_t* S);

// Shape outlines shared by regions and drawing (coordinates of pixel edges).
void EllipsePath(cairo_t* Cr, double Left, double Top, double Right, double Bottom);
void RoundRectPath(cairo_t* Cr, double Left, double Top, double Right, double Bottom, double Width, double Height);
void PolyPolygonPath(cairo_t* Cr, const POINT* Points, const INT* Counts, int PolyCount, double Offset);

// ---------------------------------------------------------------------------------------------
// Fonts and shaped text (Fonts.cpp). pango's objects are shared by every thread that draws
// text, so every use holds TextLock().

std::recursive_mutex& TextLock();

// A string shaped once in one font and kept: its layout, total width and, for every byte, the
// extent of the text up to the end of that byte's character. A string longer than a line can show
// is shaped as far as it can (GdiShowableBytes): the bytes past that add nothing to its extent.
struct TShapedText {
    ~TShapedText();
    PangoLayout* Layout = nullptr;
    std::vector<int> Extents;
    int Width = 0;
    int ExtentBefore(std::size_t Byte) const { return Byte == 0 ? 0 : Byte > Extents.size() ? Width : Extents[Byte - 1]; }
    // Pixels the glyphs may touch, from the start of the baseline.
    TRect Ink;
    // The glyphs as pango hands them to cairo, in runs of one font, placed from the start of the
    // baseline; Direct is false when pango must draw the line itself (it shows some as boxes).
    struct TGlyphRun {
        cairo_scaled_font_t* Font;  // the layout's, alive with it
        std::vector<cairo_glyph_t> Glyphs;
    };
    std::vector<TGlyphRun> Runs;
    bool Direct = true;
};

struct TGdiFontData {
    ~TGdiFontData();
    bool Built = false;
    PangoFontDescription* Description = nullptr;
    PangoAttrList* Attributes = nullptr;
    TEXTMETRIC Metrics;
    String Family;      // the installed family that stands in for the face name
    bool SymbolFace = false;  // texts are in "Symbol"'s code points
    double Angle = 0;   // escapement in radians, counter-clockwise
    // Lines GDI draws itself, in whole pixels from the baseline (down for the underline, up for
    // the strike-out).
    int UnderlineOffset = 0, UnderlineThickness = 0, StrikeOutOffset = 0, StrikeOutThickness = 0;
    std::unordered_map<String, std::shared_ptr<const TShapedText>> Shaped[2];  // left to right, right to left
};

TGdiFont& SelectedFont(TGdiDC& Dc);  // the DC's font, or the system font
// Kept in the font's cache; the pointer keeps it alive past the cache being trimmed. A string
// longer than a line can show is shaped as far as it can.
std::shared_ptr<const TShapedText> Shape(TGdiFont& Font, const String& Text, bool RightToLeft = false);
