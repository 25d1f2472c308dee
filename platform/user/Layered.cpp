// Layered windows: a constant opacity, a colour key and per-pixel alpha, applied to what reaches
// the screen and to a window written to PNG.
#include <cstdint>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

void ApplyLayering(const TWnd& Top, cairo_surface_t* Image, bool ConstantAlpha) {
    cairo_surface_flush(Image);
    bool Keyed = Top.LayeredFlags & LWA_COLORKEY;
    UINT Alpha = ConstantAlpha && (Top.LayeredFlags & LWA_ALPHA) ? Top.Alpha : 255;
    uint32_t Key = 0xFF000000u | (uint32_t(GetRValue(Top.ColorKey)) << 16) |
                   (uint32_t(GetGValue(Top.ColorKey)) << 8) | GetBValue(Top.ColorKey);
    int Stride = cairo_image_surface_get_stride(Image);
    unsigned char* Data = cairo_image_surface_get_data(Image);
    for (int Y = 0; Y < cairo_image_surface_get_height(Image); ++Y) {
        auto* Row = reinterpret_cast<uint32_t*>(Data + Y * Stride);
        for (int X = 0; X < cairo_image_surface_get_width(Image); ++X) {
            uint32_t& P = Row[X];
            if (Keyed && P == Key) P = 0;
            else if (Alpha != 255) {
                uint32_t Scaled = 0;
                for (int Shift = 0; Shift < 32; Shift += 8)
                    Scaled |= (((P >> Shift) & 0xFF) * Alpha + 127) / 255 << Shift;
                P = Scaled;
            }
        }
    }
    cairo_surface_mark_dirty(Image);
}

}  // namespace

bool IsLayered(const TWnd& Top) { return !Top.Parent && (Top.ExStyle & WS_EX_LAYERED); }

cairo_surface_t* LayeredImage(const TWnd& Top, bool ConstantAlpha) {
    int Cx = cairo_image_surface_get_width(Top.Surface), Cy = cairo_image_surface_get_height(Top.Surface);
    cairo_surface_t* Image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Cx, Cy);
    cairo_t* Cr = cairo_create(Image);
    cairo_set_source_surface(Cr, Top.Surface, 0, 0);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    ApplyLayering(Top, Image, ConstantAlpha);
    return Image;
}

void PresentLayered(TDisplayBackend& Backend, TWnd& Top, const RECT& Area) {
    // The back end fades the whole window itself; the image carries the key and per-pixel alpha.
    Backend.SetNativeOpacity(Top.Native, (Top.LayeredFlags & LWA_ALPHA) ? Top.Alpha : 255);
    cairo_surface_t* Image = LayeredImage(Top, false);
    ShapeNativeWindow(Top, Image);
    Backend.Present(Top.Native, Image, Area);
    cairo_surface_destroy(Image);
}

BOOL SetLayeredWindowAttributes(HWND Wnd, COLORREF Key, BYTE Alpha, DWORD Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W || !(W->ExStyle & WS_EX_LAYERED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    W->ColorKey = Key;
    W->Alpha = Alpha;
    W->LayeredFlags = Flags;
    RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND Wnd, COLORREF* Key, BYTE* Alpha, DWORD* Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W || !(W->ExStyle & WS_EX_LAYERED)) return FALSE;
    if (Key) *Key = W->ColorKey;
    if (Alpha) *Alpha = W->Alpha;
    if (Flags) *Flags = W->LayeredFlags;
    return TRUE;
}

BOOL UpdateLayeredWindow(HWND Wnd, HDC /*DstDc*/, const POINT* DstPoint, const SIZE* Size, HDC SrcDc,
                         const POINT* SrcPoint, COLORREF Key, const BLENDFUNCTION* Blend, DWORD Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W || W->Parent || !(W->ExStyle & WS_EX_LAYERED) || ((Flags & ULW_ALPHA) && !Blend) ||
        (SrcDc && !Size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UINT Move = (DstPoint ? 0 : SWP_NOMOVE) | (Size ? 0 : SWP_NOSIZE);
    if (Move != (SWP_NOMOVE | SWP_NOSIZE))
        SetWindowPos(Wnd, nullptr, DstPoint ? DstPoint->X : 0, DstPoint ? DstPoint->Y : 0, Size ? Size->cx : 0,
                     Size ? Size->cy : 0, Move | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    W->LayeredFlags = (Flags & ULW_COLORKEY ? LWA_COLORKEY : 0) | (Flags & ULW_ALPHA ? LWA_ALPHA : 0);
    W->ColorKey = Key;
    W->Alpha = (Flags & ULW_ALPHA) ? Blend->SourceConstantAlpha : 255;
    if (SrcDc) {
        // The window shows the source's pixels as they are, alpha included.
        DiscardPaint(*W);
        HDC Dc = GetDCEx(Wnd, nullptr, DCX_WINDOW | DCX_CACHE);
        POINT From = SrcPoint ? *SrcPoint : POINT{0, 0};
        BitBlt(Dc, 0, 0, Size->cx, Size->cy, SrcDc, From.X, From.Y, SRCCOPY);
        ReleaseDC(Wnd, Dc);
    }
    return TRUE;
}
