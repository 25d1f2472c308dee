// Regions: rectangle lists, with curved and polygonal shapes rasterised at pixel centres.
#include <algorithm>
#include <cmath>

#include "platform/gdi/GdiPrivate.h"

namespace {

HRGN AddRegion(TRegionPtr R) {
    auto O = std::make_unique<TGdiRegion>();
    O->Region = std::move(R);
    return ToHandle<HRGN>(GdiAddObject(std::move(O)));
}

int Kind(const cairo_region_t* R) {
    int N = cairo_region_num_rectangles(R);
    return N == 0 ? NULLREGION : N == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The pixels whose centres a path encloses, within Box.
TRegionPtr RegionFromPath(const TRect& Box, cairo_fill_rule_t Rule, const std::function<void(cairo_t*)>& Path) {
    std::vector<cairo_rectangle_int_t> Rects;
    if (Box.Width() > 0 && Box.Height() > 0) {
        TSurfacePtr Mask(cairo_image_surface_create(CAIRO_FORMAT_A8, Box.Width(), Box.Height()));
        cairo_t* Cr = cairo_create(Mask.get());
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_fill_rule(Cr, Rule);
        cairo_translate(Cr, -Box.Left, -Box.Top);
        Path(Cr);
        cairo_fill(Cr);
        cairo_destroy(Cr);
        cairo_surface_flush(Mask.get());
        const unsigned char* Data = cairo_image_surface_get_data(Mask.get());
        int Stride = cairo_image_surface_get_stride(Mask.get());
        for (int Y = 0; Y < Box.Height(); ++Y) {
            const unsigned char* Row = Data + ptrdiff_t(Y) * Stride;
            for (int X = 0; X < Box.Width();) {
                if (!Row[X]) { ++X; continue; }
                int Start = X;
                while (X < Box.Width() && Row[X]) ++X;
                Rects.push_back({Box.Left + Start, Box.Top + Y, X - Start, 1});
            }
        }
    }
    return TRegionPtr(cairo_region_create_rectangles(Rects.data(), int(Rects.size())));
}

TRect Normalized(int Left, int Top, int Right, int Bottom) {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
}

}  // namespace

void EllipsePath(cairo_t* Cr, double Left, double Top, double Right, double Bottom) {
    double RX = (Right - Left) / 2, RY = (Bottom - Top) / 2;
    if (RX <= 0 || RY <= 0) return;
    cairo_save(Cr);
    cairo_translate(Cr, Left + RX, Top + RY);
    cairo_scale(Cr, RX, RY);
    cairo_new_sub_path(Cr);
    cairo_arc(Cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(Cr);
    cairo_restore(Cr);
}

void RoundRectPath(cairo_t* Cr, double Left, double Top, double Right, double Bottom, double Width, double Height) {
    double RX = std::min(Width, Right - Left) / 2, RY = std::min(Height, Bottom - Top) / 2;
    if (RX <= 0 || RY <= 0) {
        cairo_rectangle(Cr, Left, Top, Right - Left, Bottom - Top);
        return;
    }
    auto Corner = [&](double CX, double CY, double From) {
        cairo_save(Cr);
        cairo_translate(Cr, CX, CY);
        cairo_scale(Cr, RX, RY);
        cairo_arc(Cr, 0, 0, 1, From, From + M_PI / 2);
        cairo_restore(Cr);
    };
    cairo_new_sub_path(Cr);
    Corner(Right - RX, Top + RY, -M_PI / 2);
    Corner(Right - RX, Bottom - RY, 0);
    Corner(Left + RX, Bottom - RY, M_PI / 2);
    Corner(Left + RX, Top + RY, M_PI);
    cairo_close_path(Cr);
}

void PolyPolygonPath(cairo_t* Cr, const POINT* Points, const INT* Counts, int PolyCount, double Offset) {
    for (int P = 0; P < PolyCount; ++P) {
        cairo_new_sub_path(Cr);
        for (int I = 0; I < Counts[P]; ++I) cairo_line_to(Cr, Points[I].X + Offset, Points[I].Y + Offset);
        cairo_close_path(Cr);
        Points += Counts[P];
    }
}

// ---------------------------------------------------------------------------------------------
// Creation

HRGN GdiCreateRectsRegion(const RECT* Rects, int Count) {
    std::vector<cairo_rectangle_int_t> Cairo;
    Cairo.reserve(std::size_t(std::max(0, Count)));
    for (int I = 0; I < Count; ++I)
        if (Rects[I].Right > Rects[I].Left && Rects[I].Bottom > Rects[I].Top)
            Cairo.push_back({Rects[I].Left, Rects[I].Top, Rects[I].Width(), Rects[I].Height()});
    return AddRegion(TRegionPtr(cairo_region_create_rectangles(Cairo.data(), int(Cairo.size()))));
}

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) {
    return AddRegion(RectRegion(Normalized(Left, Top, Right, Bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* Rect) {
    return Rect ? CreateRectRgn(Rect->Left, Rect->Top, Rect->Right, Rect->Bottom) : nullptr;
}

HRGN CreateEllipticRgn(int Left, int Top, int Right, int Bottom) {
    TRect B = Normalized(Left, Top, Right, Bottom);
    return AddRegion(RegionFromPath(B, CAIRO_FILL_RULE_WINDING, [&](cairo_t* Cr) {
        EllipsePath(Cr, B.Left, B.Top, B.Right, B.Bottom);
    }));
}

HRGN CreateEllipticRgnIndirect(const RECT* Rect) {
    return Rect ? CreateEllipticRgn(Rect->Left, Rect->Top, Rect->Right, Rect->Bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int Left, int Top, int Right, int Bottom, int WidthEllipse, int HeightEllipse) {
    TRect B = Normalized(Left, Top, Right, Bottom);
    return AddRegion(RegionFromPath(B, CAIRO_FILL_RULE_WINDING, [&](cairo_t* Cr) {
        RoundRectPath(Cr, B.Left, B.Top, B.Right, B.Bottom, std::abs(WidthEllipse), std::abs(HeightEllipse));
    }));
}

HRGN CreatePolyPolygonRgn(const POINT* Points, const INT* Counts, int PolyCount, int FillMode) {
    if (!Points || !Counts || PolyCount <= 0 || (FillMode != ALTERNATE && FillMode != WINDING)) return nullptr;
    int Total = 0;
    for (int P = 0; P < PolyCount; ++P) Total += std::max(0, Counts[P]);
    if (Total == 0) return CreateRectRgn(0, 0, 0, 0);
    TRect Box{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (int I = 0; I < Total; ++I) {
        Box.Left = std::min(Box.Left, Points[I].X), Box.Right = std::max(Box.Right, Points[I].X);
        Box.Top = std::min(Box.Top, Points[I].Y), Box.Bottom = std::max(Box.Bottom, Points[I].Y);
    }
    auto Rule = FillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
    return AddRegion(RegionFromPath(Box, Rule, [&](cairo_t* Cr) { PolyPolygonPath(Cr, Points, Counts, PolyCount, 0); }));
}

HRGN CreatePolygonRgn(const POINT* Points, int Count, int FillMode) {
    INT Counts[1] = {Count};
    return CreatePolyPolygonRgn(Points, Counts, 1, FillMode);
}

BOOL SetRectRgn(HRGN Region, int Left, int Top, int Right, int Bottom) {
    TGdiRegion* R = FindRegion(Region);
    if (!R) return FALSE;
    R->Region = RectRegion(Normalized(Left, Top, Right, Bottom));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Operations

int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode) {
    TGdiRegion* D = FindRegion(Dest);
    TGdiRegion* A = FindRegion(Src1);
    TGdiRegion* B = FindRegion(Src2);
    if (!D || !A || (Mode != RGN_COPY && !B)) return ERROR;
    TRegionPtr R = CopyRegion(A->Region.get());
    switch (Mode) {
    case RGN_COPY: break;
    case RGN_AND: cairo_region_intersect(R.get(), B->Region.get()); break;
    case RGN_OR: cairo_region_union(R.get(), B->Region.get()); break;
    case RGN_XOR: cairo_region_xor(R.get(), B->Region.get()); break;
    case RGN_DIFF: cairo_region_subtract(R.get(), B->Region.get()); break;
    default: return ERROR;
    }
    D->Region = std::move(R);
    return Kind(D->Region.get());
}

int OffsetRgn(HRGN Region, int DX, int DY) {
    TGdiRegion* R = FindRegion(Region);
    if (!R) return ERROR;
    cairo_region_translate(R->Region.get(), DX, DY);
    return Kind(R->Region.get());
}

BOOL PtInRegion(HRGN Region, int X, int Y) {
    TGdiRegion* R = FindRegion(Region);
    return R && cairo_region_contains_point(R->Region.get(), X, Y);
}

BOOL RectInRegion(HRGN Region, const RECT* Rect) {
    TGdiRegion* R = FindRegion(Region);
    if (!R || !Rect) return FALSE;
    TRect N = Normalized(Rect->Left, Rect->Top, Rect->Right, Rect->Bottom);
    cairo_rectangle_int_t C{N.Left, N.Top, N.Width(), N.Height()};
    return cairo_region_contains_rectangle(R->Region.get(), &C) != CAIRO_REGION_OVERLAP_OUT;
}

int GetRgnBox(HRGN Region, LPRECT Rect) {
    TGdiRegion* R = FindRegion(Region);
    if (!R || !Rect) return ERROR;
    cairo_rectangle_int_t E;
    cairo_region_get_extents(R->Region.get(), &E);
    *Rect = cairo_region_is_empty(R->Region.get()) ? TRect{} : TRect{E.x, E.y, E.x + E.width, E.y + E.height};
    return Kind(R->Region.get());
}

BOOL EqualRgn(HRGN Region1, HRGN Region2) {
    TGdiRegion* A = FindRegion(Region1);
    TGdiRegion* B = FindRegion(Region2);
    return A && B && cairo_region_equal(A->Region.get(), B->Region.get());
}

// ---------------------------------------------------------------------------------------------
// Painting (regions here are in logical units)

BOOL FillRgn(HDC Dc, HRGN Region, HBRUSH Brush) {
    TGdiDC* D = FindDC(Dc);
    TGdiRegion* R = FindRegion(Region);
    TGdiBrush* B = SysColorBrushOrSelf(Brush);
    if (!D || !R || !B) return FALSE;
    FillLogicalRegion(*D, R->Region.get(), *B);
    return TRUE;
}

BOOL PaintRgn(HDC Dc, HRGN Region) {
    TGdiDC* D = FindDC(Dc);
    return D && FillRgn(Dc, Region, D->State.Brush);
}

// The frame is what the region loses when shrunk by Width and Height from every side.
BOOL FrameRgn(HDC Dc, HRGN Region, HBRUSH Brush, int Width, int Height) {
    TGdiDC* D = FindDC(Dc);
    TGdiRegion* R = FindRegion(Region);
    TGdiBrush* B = SysColorBrushOrSelf(Brush);
    if (!D || !R || !B || Width <= 0 || Height <= 0) return FALSE;
    TRegionPtr Inner = CopyRegion(R->Region.get());
    for (auto [DX, DY] : {std::pair{Width, 0}, {-Width, 0}, {0, Height}, {0, -Height}}) {
        TRegionPtr Moved = CopyRegion(R->Region.get());
        cairo_region_translate(Moved.get(), DX, DY);
        cairo_region_intersect(Inner.get(), Moved.get());
    }
    TRegionPtr Frame = CopyRegion(R->Region.get());
    cairo_region_subtract(Frame.get(), Inner.get());
    FillLogicalRegion(*D, Frame.get(), *B);
    return TRUE;
}

BOOL InvertRgn(HDC Dc, HRGN Region) {
    TGdiDC* D = FindDC(Dc);
    TGdiRegion* R = FindRegion(Region);
    if (!D || !R) return FALSE;
    int N = cairo_region_num_rectangles(R->Region.get());
    for (int I = 0; I < N; ++I) {
        cairo_rectangle_int_t C;
        cairo_region_get_rectangle(R->Region.get(), I, &C);
        PatBltRect(*D, {C.x, C.y, C.x + C.width, C.y + C.height}, DSTINVERT);
    }
    return TRUE;
}
