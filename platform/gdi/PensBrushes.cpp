// Pens and brushes, and painting with a brush.
#include <cstring>

#include "platform/gdi/GdiPrivate.h"

namespace {

HPEN AddPen(std::unique_ptr<TGdiPen> Pen) { return ToHandle<HPEN>(GdiAddObject(std::move(Pen))); }
HBRUSH AddBrush(std::unique_ptr<TGdiBrush> Brush) { return ToHandle<HBRUSH>(GdiAddObject(std::move(Brush))); }

bool HatchPixel(int Hatch, int X, int Y) {
    switch (Hatch) {
    case HS_HORIZONTAL: return Y == 7;
    case HS_VERTICAL: return X == 7;
    case HS_FDIAGONAL: return X == Y;
    case HS_BDIAGONAL: return X + Y == 7;
    case HS_CROSS: return X == 7 || Y == 7;
    case HS_DIAGCROSS: return X == Y || X + Y == 7;
    default: return false;
    }
}

TSurfacePtr HatchSurface(int Hatch, COLORREF Fore, COLORREF Back, bool Opaque) {
    TSurfacePtr S(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    TPixels P(S.get());
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            P.At(X, Y) = HatchPixel(Hatch, X, Y) ? ToPixel(Fore) : Opaque ? ToPixel(Back) : 0;
    P.Done();
    return S;
}

// A monochrome pattern takes the DC's colours: black bits the text colour, white the background.
TSurfacePtr ColourMonoPattern(cairo_surface_t* Pattern, COLORREF Fore, COLORREF Back) {
    int W = cairo_image_surface_get_width(Pattern), H = cairo_image_surface_get_height(Pattern);
    TSurfacePtr S(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H));
    TPixels Src(Pattern), Dst(S.get());
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) Dst.At(X, Y) = (Src.At(X, Y) & 0xFFFFFF) ? ToPixel(Back) : ToPixel(Fore);
    Dst.Done();
    return S;
}

void SetPatternSource(TGdiDC& Dc, cairo_t* Cr, cairo_surface_t* S) {
    cairo_pattern_t* P = cairo_pattern_create_for_surface(S);
    cairo_pattern_set_extend(P, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(P, CAIRO_FILTER_NEAREST);
    cairo_matrix_t M;
    const TGdiDCState& St = Dc.State;
    cairo_matrix_init_translate(&M, St.ViewportOrg.X - St.WindowOrg.X - St.BrushOrg.X,
                                St.ViewportOrg.Y - St.WindowOrg.Y - St.BrushOrg.Y);
    cairo_pattern_set_matrix(P, &M);
    cairo_set_source(Cr, P);
    cairo_pattern_destroy(P);
}

COLORREF BrushColor(TGdiDC& Dc, const TGdiBrush& Brush) {
    static const TGdiBrush* DcBrush = FindBrush(GetStockObject(DC_BRUSH));
    COLORREF C = Brush.SysColorIndex >= 0 ? GetSysColor(Brush.SysColorIndex)
                 : &Brush == DcBrush      ? Dc.State.DCBrushColor
                                          : Brush.Color;
    return Dc.MonoTarget() ? MonoColor(C) : C;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pens

HPEN CreatePen(int Style, int Width, COLORREF Color) {
    if ((Style & PS_STYLE_MASK) > PS_INSIDEFRAME) return nullptr;
    auto P = std::make_unique<TGdiPen>();
    // Wide pens of the simple kind are always solid.
    int Kind = Style & PS_STYLE_MASK;
    if (Width > 1 && Kind >= PS_DASH && Kind <= PS_DASHDOTDOT) Kind = PS_SOLID;
    P->Style = Kind;
    P->Width = std::max(0, Width);
    P->Color = ResolveColor(Color);
    return AddPen(std::move(P));
}

HPEN CreatePenIndirect(const LOGPEN* Pen) {
    return Pen ? CreatePen(int(Pen->lopnStyle), Pen->lopnWidth.X, Pen->lopnColor) : nullptr;
}

HPEN ExtCreatePen(DWORD Style, DWORD Width, const LOGBRUSH* Brush, DWORD StyleCount, const DWORD* StyleEntries) {
    if (!Brush) return nullptr;
    bool Geometric = (Style & PS_TYPE_MASK) == PS_GEOMETRIC;
    int Kind = int(Style & PS_STYLE_MASK);
    if (!Geometric && Width != 1) return nullptr;
    if (Kind == PS_USERSTYLE ? (StyleCount == 0 || StyleCount > 16 || !StyleEntries) : StyleCount != 0) return nullptr;
    if (Kind == PS_ALTERNATE && Geometric) return nullptr;
    auto P = std::make_unique<TGdiPen>(OBJ_EXTPEN);
    P->Style = int(Style);
    P->Width = int(Width);
    P->Color = Brush->lbStyle == BS_NULL ? 0 : ResolveColor(Brush->lbColor);
    if (Brush->lbStyle == BS_NULL) P->Style = (P->Style & ~PS_STYLE_MASK) | PS_NULL;
    if (Kind == PS_USERSTYLE) P->UserStyle.assign(StyleEntries, StyleEntries + StyleCount);
    return AddPen(std::move(P));
}

// ---------------------------------------------------------------------------------------------
// Brushes

HBRUSH CreateSolidBrush(COLORREF Color) {
    auto B = std::make_unique<TGdiBrush>();
    B->Color = ResolveColor(Color);
    return AddBrush(std::move(B));
}

HBRUSH CreateHatchBrush(int Hatch, COLORREF Color) {
    if (Hatch < HS_HORIZONTAL || Hatch > HS_DIAGCROSS) return nullptr;
    auto B = std::make_unique<TGdiBrush>();
    B->Style = BS_HATCHED;
    B->Hatch = Hatch;
    B->Color = ResolveColor(Color);
    return AddBrush(std::move(B));
}

HBRUSH CreatePatternBrush(HBITMAP Bitmap) {
    TGdiBitmap* Bm = FindBitmap(Bitmap);
    if (!Bm) return nullptr;
    SyncFromBits(*Bm);
    auto B = std::make_unique<TGdiBrush>();
    B->Style = BS_PATTERN;
    B->Hatch = 0;
    B->MonoPattern = Bm->Mono();
    B->Pattern.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Bm->Width, Bm->Height));
    cairo_t* Cr = cairo_create(B->Pattern.get());
    cairo_set_source_surface(Cr, Bm->Surface.get(), 0, 0);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    return AddBrush(std::move(B));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* Brush) {
    if (!Brush) return nullptr;
    switch (Brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(Brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(int(Brush->lbHatch), Brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(Brush->lbHatch));
    case BS_NULL: {
        auto B = std::make_unique<TGdiBrush>();
        B->Style = BS_NULL;
        return AddBrush(std::move(B));
    }
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Painting with brushes

bool SetBrushSource(TGdiDC& Dc, cairo_t* Cr, const TGdiBrush& Brush) {
    switch (Brush.Style) {
    case BS_SOLID: SetSourceColor(Cr, BrushColor(Dc, Brush)); return true;
    case BS_HATCHED: {
        bool Mono = Dc.MonoTarget();
        COLORREF Back = Mono ? MonoColor(Dc.State.BkColor) : Dc.State.BkColor;
        TSurfacePtr S = HatchSurface(Brush.Hatch, BrushColor(Dc, Brush), Back, Dc.State.BkMode == OPAQUE);
        SetPatternSource(Dc, Cr, S.get());
        return true;
    }
    case BS_PATTERN:
        if (Brush.MonoPattern) {
            TSurfacePtr S = ColourMonoPattern(Brush.Pattern.get(), Dc.State.TextColor, Dc.State.BkColor);
            SetPatternSource(Dc, Cr, S.get());
        } else {
            SetPatternSource(Dc, Cr, Brush.Pattern.get());
        }
        return true;
    default: return false;
    }
}

TGdiBrush* SysColorBrushOrSelf(HBRUSH Brush) {
    auto Value = reinterpret_cast<UINT_PTR>(Brush);
    if (Value >= 1 && Value <= UINT_PTR(COLOR_ENDCOLORS) + 1) return FindBrush(GetSysColorBrush(int(Value - 1)));
    return FindBrush(Brush);
}

namespace {

// Four pixels a step, in two 64-bit stores.
void FillPixels(uint32_t* Row, int Count, uint32_t Pixel) {
    const uint64_t Two = Pixel * 0x100000001ull;
    int X = 0;
    for (; X + 4 <= Count; X += 4) {
        std::memcpy(Row + X, &Two, 8);
        std::memcpy(Row + X + 2, &Two, 8);
    }
    for (; X < Count; ++X) Row[X] = Pixel;
}

// A solid brush covers whole pixels with one opaque colour: written straight into the surface,
// rectangle by rectangle of the clip, they are the pixels cairo would write, without its cost per
// call (which a repaint of many controls pays thousands of times). Area is in surface pixels.
void FillSolid(TGdiDC& Dc, cairo_region_t* Area, COLORREF Color) {
    cairo_region_intersect(Area, Dc.Clip());
    TPixels D(Dc.Target());
    const cairo_rectangle_int_t Surface{0, 0, D.Width, D.Height};
    cairo_region_intersect_rectangle(Area, &Surface);
    const uint32_t Pixel = ToPixel(Color);
    for (int I = 0, N = cairo_region_num_rectangles(Area); I < N; ++I) {
        cairo_rectangle_int_t C;
        cairo_region_get_rectangle(Area, I, &C);
        for (int Y = C.y; Y < C.y + C.height; ++Y) FillPixels(D.Row(Y) + C.x, C.width, Pixel);
    }
    D.Done();
    Dc.Changed();
}

}  // namespace

void FillLogicalRect(TGdiDC& Dc, const TRect& R, const TGdiBrush& Brush, bool UseRop2) {
    if (R.Right <= R.Left || R.Bottom <= R.Top) return;
    if (Brush.Style == BS_SOLID && (!UseRop2 || Dc.State.Rop2 == R2_COPYPEN)) {
        TRegionPtr Area = RectRegion({Dc.SX(R.Left), Dc.SY(R.Top), Dc.SX(R.Right), Dc.SY(R.Bottom)});
        return FillSolid(Dc, Area.get(), BrushColor(Dc, Brush));
    }
    DrawWithRop2(Dc, UseRop2 ? Dc.State.Rop2 : R2_COPYPEN, [&](cairo_t* Cr) {
        if (!SetBrushSource(Dc, Cr, Brush)) return;
        cairo_rectangle(Cr, R.Left, R.Top, R.Width(), R.Height());
        cairo_fill(Cr);
    });
}

void FillLogicalRegion(TGdiDC& Dc, const cairo_region_t* Region, const TGdiBrush& Brush) {
    if (Brush.Style == BS_SOLID) {
        TRegionPtr Area = CopyRegion(Region);
        cairo_region_translate(Area.get(), Dc.SX(0), Dc.SY(0));
        return FillSolid(Dc, Area.get(), BrushColor(Dc, Brush));
    }
    cairo_t* Cr = Dc.Context();
    if (!SetBrushSource(Dc, Cr, Brush)) return;
    int N = cairo_region_num_rectangles(Region);
    for (int I = 0; I < N; ++I) {
        cairo_rectangle_int_t R;
        cairo_region_get_rectangle(Region, I, &R);
        cairo_rectangle(Cr, R.x, R.y, R.width, R.height);
    }
    cairo_fill(Cr);
    Dc.Changed();
}

int FillRect(HDC Dc, const RECT* Rect, HBRUSH Brush) {
    TGdiDC* D = FindDC(Dc);
    TGdiBrush* B = SysColorBrushOrSelf(Brush);
    if (!D || !Rect || !B) return FALSE;
    FillLogicalRect(*D, *Rect, *B, false);
    return TRUE;
}

int FrameRect(HDC Dc, const RECT* Rect, HBRUSH Brush) {
    TGdiDC* D = FindDC(Dc);
    TGdiBrush* B = SysColorBrushOrSelf(Brush);
    if (!D || !Rect || !B) return FALSE;
    const TRect& R = *Rect;
    if (R.Right <= R.Left || R.Bottom <= R.Top) return TRUE;
    TRegionPtr Frame = RectRegion(R);
    TRegionPtr Inner = RectRegion({R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1});
    cairo_region_subtract(Frame.get(), Inner.get());
    FillLogicalRegion(*D, Frame.get(), *B);
    return TRUE;
}
