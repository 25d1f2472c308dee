// Device contexts: creation, targets, state, coordinates, clipping and the pixel helpers.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "platform/gdi/GdiPrivate.h"

namespace {

struct TScreen {
    int Width = 1920;
    int Height = 1080;
    int PixelsPerInch = 96;
    TSurfacePtr Surface;
};

TScreen& Screen() {
    static TScreen S;
    return S;
}

cairo_surface_t* ScreenSurface() {
    TScreen& S = Screen();
    if (!S.Surface) {
        S.Surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, S.Width, S.Height));
        ClearWhite(S.Surface.get());
    }
    return S.Surface.get();
}

void SelectDefaults(HDC Dc) {
    SelectObject(Dc, GetStockObject(BLACK_PEN));
    SelectObject(Dc, GetStockObject(WHITE_BRUSH));
    SelectObject(Dc, GetStockObject(SYSTEM_FONT));
}

HDC NewDC(TGdiDCKind Kind, cairo_surface_t* Surface, const TRect& Bounds) {
    auto Dc = std::make_unique<TGdiDC>(Kind);
    Dc->SetTarget(Surface, Bounds);
    Dc->Origin = Bounds.TopLeft();
    HDC H = ToHandle<HDC>(GdiAddObject(std::move(Dc)));
    SelectDefaults(H);
    return H;
}

void Release(HGDIOBJ Handle) {
    if (TGdiObject* O = GdiFindObject(Handle)) O->SelectCount = std::max(0, O->SelectCount - 1);
}

int RegionKind(const cairo_region_t* R) {
    int N = cairo_region_num_rectangles(R);
    return N == 0 ? NULLREGION : N == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TGdiDC

TGdiDC::TGdiDC(TGdiDCKind AKind) : TGdiObject(AKind == TGdiDCKind::Memory ? OBJ_MEMDC : OBJ_DC), Kind(AKind) {}

TGdiDC::~TGdiDC() {
    if (Cr) cairo_destroy(Cr);
}

bool TGdiDC::MonoTarget() const {
    TGdiBitmap* B = Bitmap();
    return Kind == TGdiDCKind::Memory && B && B->Mono();
}

void TGdiDC::SetTarget(cairo_surface_t* Surface, const TRect& ABounds) {
    if (Cr) cairo_destroy(Cr);
    Cr = nullptr;
    FTarget = Surface;
    Bounds = ABounds;
    ClipDirty = true;
}

const cairo_region_t* TGdiDC::Clip() {
    if (ClipDirty || !EffectiveClip) {
        EffectiveClip = RectRegion(Bounds);
        if (Visible) cairo_region_intersect(EffectiveClip.get(), Visible.get());
        if (State.Clip) {
            TRegionPtr C = CopyRegion(State.Clip.get());
            cairo_region_translate(C.get(), Origin.X, Origin.Y);
            cairo_region_intersect(EffectiveClip.get(), C.get());
        }
        ClipDirty = false;
        if (Cr) {
            cairo_destroy(Cr);  // a fresh context takes the new clip
            Cr = nullptr;
        }
    }
    return EffectiveClip.get();
}

cairo_surface_t* TGdiDC::Target() {
    if (!FTarget && Kind == TGdiDCKind::Screen) {
        FTarget = ScreenSurface();
        KeptSurface.reset(cairo_surface_reference(FTarget));
    }
    return FTarget;
}

cairo_t* TGdiDC::Context() {
    const cairo_region_t* C = Clip();
    if (!Cr) {
        Cr = cairo_create(Target());
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
        // A clip of the whole surface is left out: cairo draws faster without one.
        cairo_rectangle_int_t Whole{0, 0, cairo_image_surface_get_width(Target()), cairo_image_surface_get_height(Target())};
        if (cairo_region_contains_rectangle(C, &Whole) != CAIRO_REGION_OVERLAP_IN) {
            int N = cairo_region_num_rectangles(C);
            for (int I = 0; I < N; ++I) {
                cairo_rectangle_int_t R;
                cairo_region_get_rectangle(C, I, &R);
                cairo_rectangle(Cr, R.x, R.y, R.width, R.height);
            }
            cairo_clip(Cr);
        }
    }
    cairo_identity_matrix(Cr);
    cairo_translate(Cr, SX(0), SY(0));
    return Cr;
}

namespace {

// The DCs whose Drawn flag went up since GdiTakeDrawnDCs last gave them, so that the taker visits
// what was drawn, not every DC there is.
struct TDrawnDCs {
    std::mutex Lock;
    std::vector<HDC> List;
};
TDrawnDCs& DrawnDCs() {
    static TDrawnDCs D;
    return D;
}

}  // namespace

void TGdiDC::Changed() {
    if (!Drawn.load(std::memory_order_relaxed)) {
        TDrawnDCs& D = DrawnDCs();
        std::lock_guard Guard(D.Lock);
        if (!Drawn.exchange(true)) D.List.push_back(ToHandle<HDC>(HGDIOBJ(static_cast<TGdiObject*>(this))));
    }
    TGdiBitmap* B = Kind == TGdiDCKind::Memory ? Bitmap() : nullptr;
    if (!B) return;
    if (B->Mono()) {
        TPixels P(Target());
        for (int Y = 0; Y < P.Height; ++Y)
            for (uint32_t& Px : std::span(P.Row(Y), P.Width)) Px = ToPixel(MonoColor(FromPixel(Px)));
        P.Done();
    }
    if (B->IsDIB && !B->SharesBits()) B->ShadowDirty = true;
}

TGdiDC* FindDC(HDC Dc) {
    TGdiObject* O = GdiFindObject(Dc);
    return O && (O->Type == OBJ_DC || O->Type == OBJ_MEMDC) ? static_cast<TGdiDC*>(O) : nullptr;
}

HDC ScreenDC() {
    static HDC Dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    return Dc;
}

// ---------------------------------------------------------------------------------------------
// Colours and pixels

COLORREF ResolveColor(COLORREF C) { return C & 0x00FFFFFF; }

COLORREF MonoColor(COLORREF C) {
    int Luma = GetRValue(C) * 30 + GetGValue(C) * 59 + GetBValue(C) * 11;
    return Luma >= 128 * 100 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void SetSourceColor(cairo_t* Cr, COLORREF C) {
    cairo_set_source_rgb(Cr, GetRValue(C) / 255.0, GetGValue(C) / 255.0, GetBValue(C) / 255.0);
}

void ClearWhite(cairo_surface_t* S) {
    cairo_t* Cr = cairo_create(S);
    cairo_set_source_rgb(Cr, 1, 1, 1);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
}

TPixels::TPixels(cairo_surface_t* S)
    : Surface(S), Data(nullptr), Stride(0), Width(0), Height(0) {
    cairo_surface_flush(S);
    Data = cairo_image_surface_get_data(S);
    Stride = cairo_image_surface_get_stride(S);
    Width = cairo_image_surface_get_width(S);
    Height = cairo_image_surface_get_height(S);
}

uint32_t Rop2Pixel(int Rop2, uint32_t Pen, uint32_t Dest) {
    if (Rop2 == R2_COPYPEN) return Pen | 0xFF000000u;  // nearly every line drawn
    uint32_t R = 0;
    int Table = (Rop2 - 1) & 0xF;  // bit (P * 2 + D) gives the result for those input bits
    for (int I = 0; I < 4; ++I)
        if (Table & (1 << I)) R |= ((I & 2) ? Pen : ~Pen) & ((I & 1) ? Dest : ~Dest);
    return R | 0xFF000000u;
}

uint32_t Rop3Pixel(DWORD Rop, uint32_t Pattern, uint32_t Source, uint32_t Dest) {
    switch (Rop) {
    case SRCCOPY: return Source;
    case SRCPAINT: return Source | Dest;
    case SRCAND: return Source & Dest;
    case SRCINVERT: return (Source ^ Dest) | 0xFF000000u;
    case PATCOPY: return Pattern;
    case BLACKNESS: return 0xFF000000u;
    case WHITENESS: return 0xFFFFFFFFu;
    default: break;
    }
    uint32_t R = 0;
    int Table = (Rop >> 16) & 0xFF;  // bit (P * 4 + S * 2 + D)
    for (int I = 0; I < 8; ++I)
        if (Table & (1 << I))
            R |= ((I & 4) ? Pattern : ~Pattern) & ((I & 2) ? Source : ~Source) & ((I & 1) ? Dest : ~Dest);
    return R | 0xFF000000u;
}

void DrawWithRop2(TGdiDC& Dc, int Rop2, const std::function<void(cairo_t*)>& Draw) {
    cairo_t* Cr = Dc.Context();
    if (Rop2 == R2_COPYPEN) {
        Draw(Cr);
        Dc.Changed();
        return;
    }
    const cairo_region_t* Clip = Dc.Clip();
    cairo_rectangle_int_t E;
    cairo_region_get_extents(Clip, &E);
    if (E.width <= 0 || E.height <= 0) return;
    TSurfacePtr Tmp(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, E.width, E.height));
    cairo_surface_set_device_offset(Tmp.get(), -E.x, -E.y);
    cairo_t* T = cairo_create(Tmp.get());
    cairo_set_antialias(T, CAIRO_ANTIALIAS_NONE);
    cairo_matrix_t M;
    cairo_get_matrix(Cr, &M);
    cairo_set_matrix(T, &M);
    Draw(T);
    cairo_destroy(T);
    TPixels Src(Tmp.get());
    TPixels Dst(Dc.Target());
    int N = cairo_region_num_rectangles(Clip);
    for (int I = 0; I < N; ++I) {
        cairo_rectangle_int_t R;
        cairo_region_get_rectangle(Clip, I, &R);
        for (int Y = R.y; Y < R.y + R.height; ++Y) {
            uint32_t* S = Src.Row(Y - E.y) - E.x;
            uint32_t* D = Dst.Row(Y);
            for (int X = R.x; X < R.x + R.width; ++X)
                if (S[X] >> 24) D[X] = Rop2Pixel(Rop2, S[X], D[X]);
        }
    }
    Dst.Done();
    Dc.Changed();
}

// ---------------------------------------------------------------------------------------------
// Creation

HDC CreateCompatibleDC(HDC) {
    TGdiBitmap* B = FindBitmap(StockBitmap());
    auto Dc = std::make_unique<TGdiDC>(TGdiDCKind::Memory);
    Dc->SetTarget(B->Surface.get(), {0, 0, B->Width, B->Height});
    Dc->State.Bitmap = StockBitmap();
    B->SelectCount++;
    HDC H = ToHandle<HDC>(GdiAddObject(std::move(Dc)));
    SelectDefaults(H);
    return H;
}

HDC CreateDC(LPCSTR Driver, LPCSTR, LPCSTR, const void*) {
    if (Driver && std::string_view(Driver) != "DISPLAY") return nullptr;
    return NewDC(TGdiDCKind::Screen, nullptr, {0, 0, Screen().Width, Screen().Height});
}

HDC GdiCreateSurfaceDC(cairo_surface_t* Surface, const TRect& Bounds) {
    if (!Surface || cairo_image_surface_get_format(Surface) != CAIRO_FORMAT_ARGB32) return nullptr;
    TRect B = Bounds;
    B.Left = std::max(B.Left, 0);
    B.Top = std::max(B.Top, 0);
    B.Right = std::min(B.Right, cairo_image_surface_get_width(Surface));
    B.Bottom = std::min(B.Bottom, cairo_image_surface_get_height(Surface));
    HDC H = NewDC(TGdiDCKind::Surface, Surface, B);
    FindDC(H)->Origin = Bounds.TopLeft();
    return H;
}

void GdiSetVisibleRegion(HDC Dc, HRGN Region) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return;
    TGdiRegion* R = FindRegion(Region);
    D->Visible = R ? CopyRegion(R->Region.get()) : nullptr;
    if (D->Visible) cairo_region_translate(D->Visible.get(), D->Origin.X, D->Origin.Y);
    D->ClipDirty = true;
}

void GdiSetScreen(int Width, int Height, int PixelsPerInch) {
    TScreen& S = Screen();
    S.PixelsPerInch = PixelsPerInch;
    if (Width == S.Width && Height == S.Height) return;
    S.Width = Width;
    S.Height = Height;
    S.Surface.reset();  // screen DCs made before keep the old surface until deleted
}

int GdiScreenPixelsPerInch() { return Screen().PixelsPerInch; }

bool GdiGetDCTarget(HDC Dc, TGdiDCTarget& Target) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return false;
    Target.Surface = D->Target();
    Target.Origin = {D->SX(0), D->SY(0)};
    Target.Clip = D->Clip();
    return true;
}

void GdiTargetChanged(HDC Dc) {
    if (TGdiDC* D = FindDC(Dc)) D->Changed();
}

std::vector<HDC> GdiTakeDrawnDCs() {
    TDrawnDCs& Drawn = DrawnDCs();
    std::lock_guard Guard(Drawn.Lock);
    std::vector<HDC> Taken;
    for (HDC Dc : Drawn.List)
        if (TGdiDC* D = FindDC(Dc)) {
            D->Drawn = false;
            Taken.push_back(Dc);
        }
    Drawn.List.clear();
    return Taken;
}

BOOL DeleteDC(HDC Dc) {
    TGdiDC* D = FindDC(Dc);
    if (!D || D == FindDC(ScreenDC())) return FALSE;
    for (HGDIOBJ H : {HGDIOBJ(D->State.Pen), HGDIOBJ(D->State.Brush), HGDIOBJ(D->State.Font)}) Release(H);
    if (TGdiBitmap* B = D->Bitmap()) {
        SyncToBits(*B);
        B->SelectedIn = nullptr;
        Release(D->State.Bitmap);
    }
    D->SelectCount = 0;
    return DeleteObject(Dc);
}


// ---------------------------------------------------------------------------------------------
// State

int SaveDC(HDC Dc) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return 0;
    D->Saved.push_back(D->State);
    if (D->State.Clip) D->Saved.back().Clip = std::shared_ptr<cairo_region_t>(cairo_region_copy(D->State.Clip.get()), cairo_region_destroy);
    return int(D->Saved.size());
}

BOOL RestoreDC(HDC Dc, int SavedDc) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    int Level = SavedDc < 0 ? int(D->Saved.size()) + SavedDc + 1 : SavedDc;
    if (Level < 1 || Level > int(D->Saved.size())) return FALSE;
    TGdiDCState S = D->Saved[Level - 1];
    D->Saved.resize(Level - 1);
    auto Reselect = [&](HGDIOBJ H, int Stock) {
        SelectObject(Dc, GdiFindObject(H) ? H : GetStockObject(Stock));
    };
    Reselect(S.Pen, BLACK_PEN);
    Reselect(S.Brush, WHITE_BRUSH);
    Reselect(S.Font, SYSTEM_FONT);
    if (D->Kind == TGdiDCKind::Memory)
        SelectObject(Dc, FindBitmap(S.Bitmap) ? S.Bitmap : StockBitmap());
    S.Pen = D->State.Pen;
    S.Brush = D->State.Brush;
    S.Font = D->State.Font;
    S.Bitmap = D->State.Bitmap;
    D->State = S;
    D->ClipDirty = true;
    return TRUE;
}

int GetDeviceCaps(HDC Dc, int Index) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return 0;
    const TScreen& S = Screen();
    switch (Index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return S.Width * 254 / (S.PixelsPerInch * 10);
    case VERTSIZE: return S.Height * 254 / (S.PixelsPerInch * 10);
    case HORZRES: case DESKTOPHORZRES: return S.Width;
    case VERTRES: case DESKTOPVERTRES: return S.Height;
    case BITSPIXEL: return D->MonoTarget() ? 1 : 32;
    case PLANES: return 1;
    case NUMBRUSHES: case NUMPENS: case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0080 | 0x0200 | 0x0800 | 0x2000;
    case LOGPIXELSX: case LOGPIXELSY: return S.PixelsPerInch;
    case SIZEPALETTE: return 0;
    case COLORRES: return 24;
    case SHADEBLENDCAPS: return 0x1 | 0x2;  // constant and per-pixel alpha
    default: return 0;
    }
}


namespace {

template <typename T>
T SetState(HDC Dc, T TGdiDCState::*Field, T Value, bool Valid, T Failed) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Valid) return Failed;
    T Old = D->State.*Field;
    D->State.*Field = Value;
    return Old;
}

template <typename T>
T GetState(HDC Dc, T TGdiDCState::*Field, T Failed) {
    TGdiDC* D = FindDC(Dc);
    return D ? D->State.*Field : Failed;
}

}  // namespace

COLORREF SetTextColor(HDC Dc, COLORREF C) { return SetState(Dc, &TGdiDCState::TextColor, ResolveColor(C), true, CLR_INVALID); }
COLORREF GetTextColor(HDC Dc) { return GetState(Dc, &TGdiDCState::TextColor, CLR_INVALID); }
COLORREF SetBkColor(HDC Dc, COLORREF C) { return SetState(Dc, &TGdiDCState::BkColor, ResolveColor(C), true, CLR_INVALID); }
COLORREF GetBkColor(HDC Dc) { return GetState(Dc, &TGdiDCState::BkColor, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC Dc, COLORREF C) { return SetState(Dc, &TGdiDCState::DCBrushColor, ResolveColor(C), true, CLR_INVALID); }
COLORREF GetDCBrushColor(HDC Dc) { return GetState(Dc, &TGdiDCState::DCBrushColor, CLR_INVALID); }
COLORREF SetDCPenColor(HDC Dc, COLORREF C) { return SetState(Dc, &TGdiDCState::DCPenColor, ResolveColor(C), true, CLR_INVALID); }
COLORREF GetDCPenColor(HDC Dc) { return GetState(Dc, &TGdiDCState::DCPenColor, CLR_INVALID); }
int SetBkMode(HDC Dc, int M) { return SetState(Dc, &TGdiDCState::BkMode, M, M == TRANSPARENT || M == OPAQUE, 0); }
int GetBkMode(HDC Dc) { return GetState(Dc, &TGdiDCState::BkMode, 0); }
int SetROP2(HDC Dc, int M) { return SetState(Dc, &TGdiDCState::Rop2, M, M >= R2_BLACK && M <= R2_WHITE, 0); }
int GetROP2(HDC Dc) { return GetState(Dc, &TGdiDCState::Rop2, 0); }
int SetStretchBltMode(HDC Dc, int M) { return SetState(Dc, &TGdiDCState::StretchMode, M, M >= BLACKONWHITE && M <= HALFTONE, 0); }
int GetStretchBltMode(HDC Dc) { return GetState(Dc, &TGdiDCState::StretchMode, 0); }
int SetPolyFillMode(HDC Dc, int M) { return SetState(Dc, &TGdiDCState::PolyFillMode, M, M == ALTERNATE || M == WINDING, 0); }
int GetPolyFillMode(HDC Dc) { return GetState(Dc, &TGdiDCState::PolyFillMode, 0); }
int SetArcDirection(HDC Dc, int M) { return SetState(Dc, &TGdiDCState::ArcDirection, M, M == AD_CLOCKWISE || M == AD_COUNTERCLOCKWISE, 0); }
int GetArcDirection(HDC Dc) { return GetState(Dc, &TGdiDCState::ArcDirection, 0); }
UINT SetTextAlign(HDC Dc, UINT A) { return SetState(Dc, &TGdiDCState::TextAlign, A, true, UINT(GDI_ERROR)); }
UINT GetTextAlign(HDC Dc) { return GetState(Dc, &TGdiDCState::TextAlign, UINT(GDI_ERROR)); }
int GetMapMode(HDC Dc) { return FindDC(Dc) ? MM_TEXT : 0; }

// ---------------------------------------------------------------------------------------------
// Coordinates

namespace {

BOOL SetPoint(HDC Dc, POINT TGdiDCState::*Field, int X, int Y, bool Relative, LPPOINT Old) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    POINT& P = D->State.*Field;
    if (Old) *Old = P;
    P = Relative ? POINT{P.X + X, P.Y + Y} : POINT{X, Y};
    return TRUE;
}

BOOL GetPoint(HDC Dc, POINT TGdiDCState::*Field, LPPOINT Out) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Out) return FALSE;
    *Out = D->State.*Field;
    return TRUE;
}

}  // namespace

BOOL SetWindowOrgEx(HDC Dc, int X, int Y, LPPOINT Old) { return SetPoint(Dc, &TGdiDCState::WindowOrg, X, Y, false, Old); }
BOOL GetWindowOrgEx(HDC Dc, LPPOINT Org) { return GetPoint(Dc, &TGdiDCState::WindowOrg, Org); }
BOOL OffsetWindowOrgEx(HDC Dc, int DX, int DY, LPPOINT Old) { return SetPoint(Dc, &TGdiDCState::WindowOrg, DX, DY, true, Old); }
BOOL SetViewportOrgEx(HDC Dc, int X, int Y, LPPOINT Old) { return SetPoint(Dc, &TGdiDCState::ViewportOrg, X, Y, false, Old); }
BOOL GetViewportOrgEx(HDC Dc, LPPOINT Org) { return GetPoint(Dc, &TGdiDCState::ViewportOrg, Org); }
BOOL OffsetViewportOrgEx(HDC Dc, int DX, int DY, LPPOINT Old) { return SetPoint(Dc, &TGdiDCState::ViewportOrg, DX, DY, true, Old); }
BOOL SetBrushOrgEx(HDC Dc, int X, int Y, LPPOINT Old) { return SetPoint(Dc, &TGdiDCState::BrushOrg, X, Y, false, Old); }
BOOL GetBrushOrgEx(HDC Dc, LPPOINT Org) { return GetPoint(Dc, &TGdiDCState::BrushOrg, Org); }
BOOL GetCurrentPositionEx(HDC Dc, LPPOINT Point) { return GetPoint(Dc, &TGdiDCState::CurrentPos, Point); }

BOOL LPtoDP(HDC Dc, LPPOINT Points, int Count) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    for (int I = 0; I < Count; ++I) Points[I] = D->LogicalToDevice(Points[I]);
    return TRUE;
}

BOOL DPtoLP(HDC Dc, LPPOINT Points, int Count) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    for (int I = 0; I < Count; ++I) Points[I] = D->DeviceToLogical(Points[I]);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Clipping (clip regions are kept in device units)

namespace {

int SetClip(TGdiDC& D, TRegionPtr R) {
    D.State.Clip = R ? std::shared_ptr<cairo_region_t>(R.release(), cairo_region_destroy) : nullptr;
    D.ClipDirty = true;
    return RegionKind(D.Clip());
}

// The clip as a region, the DC's whole device area standing in for "no clip".
TRegionPtr CurrentClipOrAll(TGdiDC& D) {
    if (D.State.Clip) return CopyRegion(D.State.Clip.get());
    TRect B = D.Bounds;
    return RectRegion({B.Left - D.Origin.X, B.Top - D.Origin.Y, B.Right - D.Origin.X, B.Bottom - D.Origin.Y});
}

TRect DeviceRect(TGdiDC& D, int Left, int Top, int Right, int Bottom) {
    TPoint A = D.LogicalToDevice({std::min(Left, Right), std::min(Top, Bottom)});
    TPoint B = D.LogicalToDevice({std::max(Left, Right), std::max(Top, Bottom)});
    return {A.X, A.Y, B.X, B.Y};
}

}  // namespace

int ExtSelectClipRgn(HDC Dc, HRGN Region, int Mode) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return ERROR;
    TGdiRegion* R = FindRegion(Region);
    if (!R) {
        if (Mode != RGN_COPY) return ERROR;
        return SetClip(*D, nullptr);
    }
    if (Mode == RGN_COPY) return SetClip(*D, CopyRegion(R->Region.get()));
    TRegionPtr C = CurrentClipOrAll(*D);
    switch (Mode) {
    case RGN_AND: cairo_region_intersect(C.get(), R->Region.get()); break;
    case RGN_OR: cairo_region_union(C.get(), R->Region.get()); break;
    case RGN_XOR: cairo_region_xor(C.get(), R->Region.get()); break;
    case RGN_DIFF: cairo_region_subtract(C.get(), R->Region.get()); break;
    default: return ERROR;
    }
    return SetClip(*D, std::move(C));
}

int SelectClipRgn(HDC Dc, HRGN Region) { return ExtSelectClipRgn(Dc, Region, RGN_COPY); }

int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return ERROR;
    TRegionPtr C = CurrentClipOrAll(*D);
    TRegionPtr R = RectRegion(DeviceRect(*D, Left, Top, Right, Bottom));
    cairo_region_intersect(C.get(), R.get());
    return SetClip(*D, std::move(C));
}

int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return ERROR;
    TRegionPtr C = CurrentClipOrAll(*D);
    TRegionPtr R = RectRegion(DeviceRect(*D, Left, Top, Right, Bottom));
    cairo_region_subtract(C.get(), R.get());
    return SetClip(*D, std::move(C));
}

int OffsetClipRgn(HDC Dc, int DX, int DY) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return ERROR;
    if (!D->State.Clip) return SIMPLEREGION;
    TRegionPtr C = CopyRegion(D->State.Clip.get());
    cairo_region_translate(C.get(), DX, DY);
    return SetClip(*D, std::move(C));
}

int GetClipBox(HDC Dc, LPRECT Rect) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect) return ERROR;
    const cairo_region_t* C = D->Clip();
    cairo_rectangle_int_t E;
    cairo_region_get_extents(C, &E);
    TPoint A = D->DeviceToLogical({E.x - D->Origin.X, E.y - D->Origin.Y});
    *Rect = {A.X, A.Y, A.X + E.width, A.Y + E.height};
    return RegionKind(C);
}

int GetClipRgn(HDC Dc, HRGN Region) {
    TGdiDC* D = FindDC(Dc);
    TGdiRegion* R = FindRegion(Region);
    if (!D || !R) return -1;
    if (!D->State.Clip) return 0;
    R->Region = CopyRegion(D->State.Clip.get());
    return 1;
}

BOOL PtVisible(HDC Dc, int X, int Y) {
    TGdiDC* D = FindDC(Dc);
    return D && cairo_region_contains_point(D->Clip(), D->SX(X), D->SY(Y));
}

BOOL RectVisible(HDC Dc, const RECT* Rect) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect) return FALSE;
    cairo_rectangle_int_t R{D->SX(std::min(Rect->Left, Rect->Right)), D->SY(std::min(Rect->Top, Rect->Bottom)),
                            std::abs(Rect->Right - Rect->Left), std::abs(Rect->Bottom - Rect->Top)};
    return cairo_region_contains_rectangle(D->Clip(), &R) != CAIRO_REGION_OVERLAP_OUT;
}
