// Blits: raster operations between DCs, pattern blits, transparency, alpha and DIB transfers.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/gdi/GdiPrivate.h"

namespace {

constexpr bool UsesSource(DWORD Rop) { return ((Rop >> 2) ^ Rop) & 0x330000; }
constexpr bool UsesPattern(DWORD Rop) { return ((Rop >> 4) ^ Rop) & 0x0F0000; }

// A source area in surface pixels; negative sizes mirror.
struct TBlitSource {
    cairo_surface_t* Surface = nullptr;
    double X = 0, Y = 0, Width = 0, Height = 0;
    bool Mono = false;
    COLORREF BkColor = 0;  // a colour source's background becomes white on a 1-bit target
};

// The destination area in surface pixels (normalised) and whether it is mirrored.
struct TBlitTarget {
    TRect Rect;
    bool FlipX = false, FlipY = false;
};

TBlitTarget Target(TGdiDC& Dc, int X, int Y, int Width, int Height) {
    TBlitTarget T;
    int L = Dc.SX(X), Tp = Dc.SY(Y);
    T.FlipX = Width < 0, T.FlipY = Height < 0;
    T.Rect = {T.FlipX ? L + Width : L, T.FlipY ? Tp + Height : Tp, T.FlipX ? L : L + Width, T.FlipY ? Tp : Tp + Height};
    return T;
}

TBlitSource SourceOf(TGdiDC& Src, int X, int Y, int Width, int Height) {
    TBlitSource S;
    S.Surface = Src.Target();
    S.X = Src.SX(X), S.Y = Src.SY(Y), S.Width = Width, S.Height = Height;
    S.Mono = Src.MonoTarget();
    S.BkColor = Src.State.BkColor;
    return S;
}

// Sets the source onto the destination rectangle of Cr (whose user space is surface pixels
// offset by Offset), scaled and mirrored as asked.
void SetScaledSource(cairo_t* Cr, const TBlitSource& S, const TBlitTarget& T, TPoint Offset, cairo_filter_t Filter) {
    cairo_pattern_t* P = cairo_pattern_create_for_surface(S.Surface);
    cairo_pattern_set_filter(P, Filter);
    double SW = std::abs(S.Width), SH = std::abs(S.Height);
    double SL = S.Width < 0 ? S.X + S.Width : S.X, ST = S.Height < 0 ? S.Y + S.Height : S.Y;
    bool FlipX = (S.Width < 0) != T.FlipX, FlipY = (S.Height < 0) != T.FlipY;
    double SX = SW / T.Rect.Width(), SY = SH / T.Rect.Height();
    double DL = T.Rect.Left - Offset.X, DT = T.Rect.Top - Offset.Y;
    cairo_matrix_t M;
    cairo_matrix_init(&M, FlipX ? -SX : SX, 0, 0, FlipY ? -SY : SY, FlipX ? SL + SW + DL * SX : SL - DL * SX,
                      FlipY ? ST + SH + DT * SY : ST - DT * SY);
    cairo_pattern_set_matrix(P, &M);
    cairo_set_source(Cr, P);
    cairo_pattern_destroy(P);
}

cairo_filter_t FilterFor(const TGdiDC& Dc) {
    return Dc.State.StretchMode == HALFTONE ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
}

// The source as Area of the destination sees it: scaled, and with 1-bit sources in the
// destination's colours (or colour sources reduced to black and white for a 1-bit target).
TSurfacePtr SourceImage(TGdiDC& Dst, const TBlitSource& S, const TBlitTarget& T, const TRect& Area) {
    TSurfacePtr Img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area.Width(), Area.Height()));
    cairo_t* Cr = cairo_create(Img.get());
    SetScaledSource(Cr, S, T, Area.TopLeft(), FilterFor(Dst));
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    bool ToColour = S.Mono && !Dst.MonoTarget();
    bool ToMono = !S.Mono && Dst.MonoTarget();
    if (ToColour || ToMono) {
        TPixels P(Img.get());
        uint32_t Fore = ToPixel(Dst.State.TextColor), Back = ToPixel(Dst.State.BkColor);
        uint32_t SrcBack = ToPixel(S.BkColor) & 0xFFFFFF;
        for (int Y = 0; Y < P.Height; ++Y)
            for (int X = 0; X < P.Width; ++X) {
                uint32_t& Px = P.At(X, Y);
                if (ToColour) Px = (Px & 0xFFFFFF) ? Back : Fore;
                else Px = (Px & 0xFFFFFF) == SrcBack ? 0xFFFFFFFFu : 0xFF000000u;
            }
        P.Done();
    }
    return Img;
}

// The DC's brush painted over the destination area.
TSurfacePtr PatternImage(TGdiDC& Dc, const TRect& R) {
    TSurfacePtr Img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, R.Width(), R.Height()));
    cairo_surface_set_device_offset(Img.get(), -R.Left, -R.Top);
    cairo_t* Cr = cairo_create(Img.get());
    cairo_translate(Cr, Dc.SX(0), Dc.SY(0));
    TGdiBrush* B = FindBrush(Dc.State.Brush);
    if (B && SetBrushSource(Dc, Cr, *B)) cairo_paint(Cr);
    cairo_destroy(Cr);
    cairo_surface_set_device_offset(Img.get(), 0, 0);
    return Img;
}

// The part of R that the DC's clip lets change. Images made for a blit cover only it: the
// rectangle may be far larger than any image can be.
TRect ChangeableArea(TGdiDC& Dc, const TRect& R) {
    cairo_rectangle_int_t Box;
    cairo_region_get_extents(Dc.Clip(), &Box);
    return {std::max(R.Left, Box.x), std::max(R.Top, Box.y), std::min(R.Right, Box.x + Box.width),
            std::min(R.Bottom, Box.y + Box.height)};
}

bool CopyFast(TGdiDC& Dst, const TBlitSource& S, const TBlitTarget& T) {
    if (S.Mono != Dst.MonoTarget() || S.Surface == Dst.Target()) return false;
    cairo_t* Cr = Dst.Context();
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    SetScaledSource(Cr, S, T, {0, 0}, FilterFor(Dst));
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(Cr, T.Rect.Left, T.Rect.Top, T.Rect.Width(), T.Rect.Height());
    cairo_fill(Cr);
    cairo_restore(Cr);
    Dst.Changed();
    return true;
}

BOOL Blit(TGdiDC& Dst, const TBlitTarget& T, const TBlitSource* S, DWORD Rop) {
    if (T.Rect.Width() <= 0 || T.Rect.Height() <= 0) return TRUE;
    bool NeedSource = UsesSource(Rop);
    if (NeedSource && !S) return FALSE;
    if (Rop == SRCCOPY && CopyFast(Dst, *S, T)) return TRUE;
    const TRect Area = ChangeableArea(Dst, T.Rect);
    if (Area.Width() <= 0 || Area.Height() <= 0) return TRUE;
    TSurfacePtr SrcImg = NeedSource ? SourceImage(Dst, *S, T, Area) : nullptr;
    TSurfacePtr PatImg = UsesPattern(Rop) ? PatternImage(Dst, Area) : nullptr;
    std::optional<TPixels> SP, PP;
    if (SrcImg) SP.emplace(SrcImg.get());
    if (PatImg) PP.emplace(PatImg.get());
    ForEachPixel(Dst, Area, [&](int X, int Y, uint32_t& D) {
        D = Rop3Pixel(Rop, PP ? PP->At(X, Y) : 0, SP ? SP->At(X, Y) : 0, D);
    });
    return TRUE;
}

TBlitSource DibSource(const TSurfacePtr& S, const BITMAPINFO* Info, int XSrc, int YSrc, int Width, int Height) {
    TBlitSource B;
    B.Surface = S.get();
    int Rows = std::abs(Info->bmiHeader.biHeight);
    // Source rows of a bottom-up DIB count from its bottom.
    int Top = Info->bmiHeader.biHeight > 0 ? Rows - YSrc - std::abs(Height) : YSrc;
    B.X = Width < 0 ? XSrc - Width : XSrc;
    B.Y = Height < 0 ? Top - Height : Top;
    B.Width = Width, B.Height = Height;
    return B;
}

}  // namespace

void PatBltRect(TGdiDC& Dc, const TRect& R, DWORD Rop) {
    TBlitTarget T;
    T.Rect = {Dc.SX(R.Left), Dc.SY(R.Top), Dc.SX(R.Right), Dc.SY(R.Bottom)};
    TGdiBrush* B = FindBrush(Dc.State.Brush);
    if (Rop == PATCOPY && B) FillLogicalRect(Dc, R, *B, false);
    else Blit(Dc, T, nullptr, Rop);
}

BOOL PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop) {
    TGdiDC* D = FindDC(Dc);
    if (!D || UsesSource(Rop)) return FALSE;
    TRect R{std::min(X, X + Width), std::min(Y, Y + Height), std::max(X, X + Width), std::max(Y, Y + Height)};
    PatBltRect(*D, R, Rop);
    return TRUE;
}

BOOL InvertRect(HDC Dc, const RECT* Rect) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect) return FALSE;
    PatBltRect(*D, *Rect, DSTINVERT);
    return TRUE;
}

BOOL StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, int SrcWidth,
                int SrcHeight, DWORD Rop) {
    TGdiDC* D = FindDC(Dest);
    if (!D) return FALSE;
    TGdiDC* S = FindDC(Src);
    if (!S) return UsesSource(Rop) ? FALSE : Blit(*D, Target(*D, X, Y, Width, Height), nullptr, Rop);
    TBlitSource Source = SourceOf(*S, XSrc, YSrc, SrcWidth, SrcHeight);
    return Blit(*D, Target(*D, X, Y, Width, Height), &Source, Rop);
}

BOOL BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, DWORD Rop) {
    return StretchBlt(Dest, X, Y, Width, Height, Src, XSrc, YSrc, Width, Height, Rop);
}

BOOL TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, int SrcWidth,
                    int SrcHeight, UINT TransparentColor) {
    TGdiDC* D = FindDC(Dest);
    TGdiDC* S = FindDC(Src);
    if (!D || !S || Width <= 0 || Height <= 0 || SrcWidth <= 0 || SrcHeight <= 0) return FALSE;
    TBlitTarget T = Target(*D, X, Y, Width, Height);
    const TRect Area = ChangeableArea(*D, T.Rect);
    if (Area.Width() <= 0 || Area.Height() <= 0) return TRUE;
    TBlitSource Source = SourceOf(*S, XSrc, YSrc, SrcWidth, SrcHeight);
    TSurfacePtr Img = SourceImage(*D, Source, T, Area);
    TPixels P(Img.get());
    uint32_t Key = ToPixel(ResolveColor(TransparentColor)) & 0xFFFFFF;
    ForEachPixel(*D, Area, [&](int PX, int PY, uint32_t& Px) {
        uint32_t V = P.At(PX, PY);
        if ((V & 0xFFFFFF) != Key) Px = V | 0xFF000000u;
    });
    return TRUE;
}

BOOL AlphaBlend(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, int SrcWidth,
                int SrcHeight, BLENDFUNCTION Blend) {
    TGdiDC* D = FindDC(Dest);
    TGdiDC* S = FindDC(Src);
    if (!D || !S || Blend.BlendOp != AC_SRC_OVER || Width < 0 || Height < 0 || SrcWidth < 0 || SrcHeight < 0)
        return FALSE;
    TBlitSource Source = SourceOf(*S, XSrc, YSrc, SrcWidth, SrcHeight);
    const TRect& B = S->Bounds;
    if (Source.X < B.Left || Source.Y < B.Top || Source.X + SrcWidth > B.Right || Source.Y + SrcHeight > B.Bottom)
        return FALSE;
    if (Width == 0 || Height == 0) return TRUE;
    // Without per-pixel alpha the source counts as opaque: read it as 24-bit.
    TSurfacePtr Opaque;
    if (!(Blend.AlphaFormat & AC_SRC_ALPHA)) {
        cairo_surface_flush(Source.Surface);
        Opaque.reset(cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(Source.Surface), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(Source.Surface),
            cairo_image_surface_get_height(Source.Surface), cairo_image_surface_get_stride(Source.Surface)));
        Source.Surface = Opaque.get();
    }
    TBlitTarget T = Target(*D, X, Y, Width, Height);
    TSurfacePtr Copy;
    if (Source.Surface == D->Target()) {  // blending a surface onto itself reads a copy
        Copy = SourceImage(*D, Source, T, T.Rect);
        Source = {Copy.get(), 0, 0, double(Width), double(Height)};
    }
    cairo_t* Cr = D->Context();
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    SetScaledSource(Cr, Source, T, {0, 0}, CAIRO_FILTER_NEAREST);
    cairo_rectangle(Cr, T.Rect.Left, T.Rect.Top, Width, Height);
    cairo_clip(Cr);
    cairo_paint_with_alpha(Cr, Blend.SourceConstantAlpha / 255.0);
    cairo_restore(Cr);
    D->Changed();
    return TRUE;
}

BOOL MaskBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int XSrc, int YSrc, HBITMAP Mask, int XMask,
             int YMask, DWORD Rop) {
    DWORD Fore = Rop & 0x00FFFFFF, Back = (Rop >> 8) & 0x00FF0000;
    if (!Mask) return BitBlt(Dest, X, Y, Width, Height, Src, XSrc, YSrc, Fore);
    TGdiDC* D = FindDC(Dest);
    TGdiDC* S = FindDC(Src);
    TGdiBitmap* M = FindBitmap(Mask);
    if (!D || !M || Width <= 0 || Height <= 0) return FALSE;
    bool NeedSource = UsesSource(Fore) || UsesSource(Back);
    if (NeedSource && !S) return FALSE;
    TBlitTarget T = Target(*D, X, Y, Width, Height);
    const TRect Area = ChangeableArea(*D, T.Rect);
    if (Area.Width() <= 0 || Area.Height() <= 0) return TRUE;
    TSurfacePtr SrcImg, PatImg = PatternImage(*D, Area);
    if (S) {
        TBlitSource Source = SourceOf(*S, XSrc, YSrc, Width, Height);
        SrcImg = SourceImage(*D, Source, T, Area);
    }
    SyncFromBits(*M);
    TPixels MP(M->Surface.get()), PP(PatImg.get());
    std::optional<TPixels> SP;
    if (SrcImg) SP.emplace(SrcImg.get());
    ForEachPixel(*D, Area, [&](int PX, int PY, uint32_t& Px) {
        int MX = XMask + Area.Left - T.Rect.Left + PX, MY = YMask + Area.Top - T.Rect.Top + PY;
        bool Foreground = MX >= 0 && MY >= 0 && MX < MP.Width && MY < MP.Height && (MP.At(MX, MY) & 0xFFFFFF);
        Px = Rop3Pixel(Foreground ? Fore : Back, PP.At(PX, PY), SP ? SP->At(PX, PY) : 0, Px);
    });
    return TRUE;
}

int StretchDIBits(HDC Dc, int X, int Y, int Width, int Height, int XSrc, int YSrc, int SrcWidth, int SrcHeight,
                  const void* Bits, const BITMAPINFO* Info, UINT Usage, DWORD Rop) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Info) return 0;
    TSurfacePtr S = SurfaceFromDIB(Info, Bits, Usage, 0, std::abs(Info->bmiHeader.biHeight));
    if (!S) return 0;
    TBlitSource Source = DibSource(S, Info, XSrc, YSrc, SrcWidth, SrcHeight);
    Source.Mono = false;
    return Blit(*D, Target(*D, X, Y, Width, Height), &Source, Rop) ? std::abs(SrcHeight) : 0;
}

int SetDIBitsToDevice(HDC Dc, int X, int Y, DWORD Width, DWORD Height, int XSrc, int YSrc, UINT StartScan,
                      UINT Lines, const void* Bits, const BITMAPINFO* Info, UINT Usage) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Info) return 0;
    TSurfacePtr S = SurfaceFromDIB(Info, Bits, Usage, int(StartScan), int(Lines));
    if (!S) return 0;
    TBlitSource Source = DibSource(S, Info, XSrc, YSrc, int(Width), int(Height));
    return Blit(*D, Target(*D, X, Y, int(Width), int(Height)), &Source, SRCCOPY) ? int(Lines) : 0;
}
