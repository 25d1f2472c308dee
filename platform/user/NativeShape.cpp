// The shape of a native window: what of a top-level window reaches the screen is its window
// region, less the pixels that layering leaves fully transparent (its colour key, or per-pixel
// alpha of 0). A back end that can shape windows gets it as rectangles.
#include <cstdint>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

// The rectangles covering a mask's set pixels: runs per row, rows with the same runs joined.
std::vector<RECT> MaskRectangles(cairo_surface_t* Mask) {
    cairo_surface_flush(Mask);
    const int Width = cairo_image_surface_get_width(Mask), Height = cairo_image_surface_get_height(Mask);
    const int Stride = cairo_image_surface_get_stride(Mask);
    const unsigned char* Data = cairo_image_surface_get_data(Mask);
    std::vector<RECT> Rects;
    std::vector<std::pair<int, int>> Band;  // the runs of the rows joined last
    size_t BandStart = 0;
    for (int Y = 0; Y < Height; ++Y) {
        const auto* Row = reinterpret_cast<const uint32_t*>(Data + ptrdiff_t(Y) * Stride);
        std::vector<std::pair<int, int>> Runs;
        for (int X = 0; X < Width;) {
            if (!Row[X]) {
                ++X;
                continue;
            }
            const int Start = X;
            while (X < Width && Row[X]) ++X;
            Runs.emplace_back(Start, X);
        }
        if (Y > 0 && Runs == Band) {
            for (size_t I = BandStart; I < Rects.size(); ++I) Rects[I].Bottom = Y + 1;
            continue;
        }
        Band = std::move(Runs);
        BandStart = Rects.size();
        for (auto [Left, Right] : Band) Rects.push_back({Left, Y, Right, Y + 1});
    }
    return Rects;
}

// The window region's pixels, within Width x Height, less those clear in Layered.
std::vector<RECT> ShapeRectangles(const TWnd& Top, int Width, int Height, cairo_surface_t* Layered) {
    cairo_surface_t* Mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    HDC Dc = GdiCreateSurfaceDC(Mask, Bounds(0, 0, Width, Height));
    HBRUSH Set = CreateSolidBrush(RGB(255, 255, 255));
    if (Top.Shape) FillRgn(Dc, Top.Shape, Set);
    else {
        RECT All = Bounds(0, 0, Width, Height);
        FillRect(Dc, &All, Set);
    }
    DeleteObject(Set);
    DeleteDC(Dc);
    if (Layered && cairo_image_surface_get_width(Layered) >= Width && cairo_image_surface_get_height(Layered) >= Height) {
        cairo_surface_flush(Mask);
        cairo_surface_flush(Layered);
        for (int Y = 0; Y < Height; ++Y) {
            auto* Out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Mask) + ptrdiff_t(Y) * cairo_image_surface_get_stride(Mask));
            const auto* In = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Layered) +
                                                               ptrdiff_t(Y) * cairo_image_surface_get_stride(Layered));
            for (int X = 0; X < Width; ++X)
                if ((In[X] >> 24) == 0) Out[X] = 0;
        }
        cairo_surface_mark_dirty(Mask);
    }
    std::vector<RECT> Rects = MaskRectangles(Mask);
    cairo_surface_destroy(Mask);
    return Rects;
}

}  // namespace

void ShapeNativeWindow(TWnd& Top, cairo_surface_t* Layered) {
    TDisplayBackend* B = ActiveBackend();
    if (!B || !Top.Native) return;
    if (!Top.Shape && !Layered) return B->SetNativeShape(Top.Native, nullptr);
    const std::vector<RECT> Rects = ShapeRectangles(Top, Top.Window.Width(), Top.Window.Height(), Layered);
    B->SetNativeShape(Top.Native, &Rects);
}

void RefreshNativeShape(TWnd& Top) {
    if (!IsLayered(Top) || !Top.Surface) return ShapeNativeWindow(Top, nullptr);
    cairo_surface_t* Image = LayeredImage(Top, false);
    ShapeNativeWindow(Top, Image);
    cairo_surface_destroy(Image);
}
