// The GDI+ layer against the same work done directly with cairo and pango: an Office button face
// (a 200x30 rounded rectangle with a two-colour gradient and a gloss band), a 40-character string
// both ways (the same string every call, which pango lays out once as we shape it once, and a new
// string every call, which both sides lay out anew), and a 32x32 PNG drawn scaled to 48x48. Prints operations per second and the cost of the layer
// (aim: at most 1.3). GdipDrawLongString draws texts of 128 KB to 1 MB wrapped into the canvas and
// fits the cost against the text's size (the lines shown are the same: constant is the aim).
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/gdiplus/GdiPlus.h"  // before glib, whose TRUE and FALSE macros would hide the platform's

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

const char* const Line = "Checking for updates of this application";  // 40 characters
constexpr int Width = 300, Height = 100;

cairo_surface_t* SmallPicture() {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* Cr = cairo_create(S);
    cairo_set_source_rgba(Cr, 0.2, 0.5, 0.9, 0.8);
    cairo_arc(Cr, 16, 16, 14, 0, 2 * M_PI);
    cairo_fill(Cr);
    cairo_destroy(Cr);
    return S;
}

struct TGdipCanvas {
    GpBitmap* Bitmap = nullptr;
    GpGraphics* G = nullptr;
    GpFontFamily* Family = nullptr;
    GpFont* Font = nullptr;
    GpImage* Picture = nullptr;
    TGdipCanvas() {
        GdipCreateBitmapFromScan0(Width, Height, 0, PixelFormat32bppARGB, nullptr, &Bitmap);
        GdipGetImageGraphicsContext(Bitmap, &G);
        GdipSetSmoothingMode(G, SmoothingModeAntiAlias);
        GdipCreateFontFamilyFromName("Tahoma", nullptr, &Family);
        GdipCreateFont(Family, 8, FontStyleRegular, Unit_::UnitPoint, &Font);
        // The picture goes through the PNG decoder, as a picture loaded from a file does.
        cairo_surface_t* S = SmallPicture();
        std::string Png;
        cairo_surface_write_to_png_stream(
            S, [](void* C, const unsigned char* D, unsigned int N) {
                static_cast<std::string*>(C)->append(reinterpret_cast<const char*>(D), N);
                return CAIRO_STATUS_SUCCESS;
            }, &Png);
        cairo_surface_destroy(S);
        char Name[] = "/tmp/bench_gdiplus_XXXXXX";
        int Fd = mkstemp(Name);
        if (Fd >= 0) {
            if (write(Fd, Png.data(), Png.size()) == ssize_t(Png.size())) GdipLoadImageFromFile(Name, &Picture);
            close(Fd);
            unlink(Name);
        }
    }
};

struct TDirectCanvas {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* Cr = cairo_create(Surface);
    PangoLayout* Layout = pango_cairo_create_layout(Cr);
    cairo_surface_t* Picture = SmallPicture();
    TDirectCanvas() {
        PangoFontDescription* D = pango_font_description_from_string("Liberation Sans");
        pango_font_description_set_absolute_size(D, 8 * 96.0 / 72 * PANGO_SCALE);
        pango_layout_set_font_description(Layout, D);
        pango_font_description_free(D);
    }
};

TGdipCanvas& Gdip() {
    static TGdipCanvas C;
    return C;
}

TDirectCanvas& Direct() {
    static TDirectCanvas C;
    return C;
}

void GdipRounded(GpPath* P, float X, float Y, float W, float H, float R) {
    GdipAddPathArc(P, X, Y, R, R, 180, 90);
    GdipAddPathArc(P, X + W - R, Y, R, R, 270, 90);
    GdipAddPathArc(P, X + W - R, Y + H - R, R, R, 0, 90);
    GdipAddPathArc(P, X, Y + H - R, R, R, 90, 90);
    GdipClosePathFigure(P);
}

void CairoRounded(cairo_t* Cr, double X, double Y, double W, double H, double R) {
    double Q = R / 2;
    cairo_new_sub_path(Cr);
    cairo_arc(Cr, X + W - Q, Y + Q, Q, -M_PI / 2, 0);
    cairo_arc(Cr, X + W - Q, Y + H - Q, Q, 0, M_PI / 2);
    cairo_arc(Cr, X + Q, Y + H - Q, Q, M_PI / 2, M_PI);
    cairo_arc(Cr, X + Q, Y + Q, Q, M_PI, 3 * M_PI / 2);
    cairo_close_path(Cr);
}

void BM_GdipButtonFace(benchmark::State& State) {
    TGdipCanvas& C = Gdip();
    for (auto _ : State) {
        GpPath* Face = nullptr;
        GdipCreatePath(FillMode::FillModeAlternate, &Face);
        GdipRounded(Face, 10, 10, 200, 30, 6);
        GpRectF R{9, 9, 202, 32};
        GpLineGradient* Gradient = nullptr;
        GdipCreateLineBrushFromRect(&R, 0xFFFDEBA8, 0xFFF9C95A, LinearGradientMode::LinearGradientModeVertical,
                                    WrapMode::WrapModeTile, &Gradient);
        GdipFillPath(C.G, ToGpBrush(Gradient), Face);
        GpPath* Gloss = nullptr;
        GdipCreatePath(FillMode::FillModeAlternate, &Gloss);
        GdipRounded(Gloss, 11, 11, 198, 14, 5);
        GpSolidFill* White = nullptr;
        GdipCreateSolidFill(0x80FFFFFF, &White);
        GdipFillPath(C.G, ToGpBrush(White), Gloss);
        GdipDeleteBrush(ToGpBrush(White));
        GdipDeletePath(Gloss);
        GdipDeleteBrush(ToGpBrush(Gradient));
        GdipDeletePath(Face);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectButtonFace(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    for (auto _ : State) {
        cairo_new_path(C.Cr);
        CairoRounded(C.Cr, 10, 10, 200, 30, 6);
        cairo_pattern_t* P = cairo_pattern_create_linear(0, 9, 0, 41);
        cairo_pattern_add_color_stop_rgb(P, 0, 0xFD / 255.0, 0xEB / 255.0, 0xA8 / 255.0);
        cairo_pattern_add_color_stop_rgb(P, 1, 0xF9 / 255.0, 0xC9 / 255.0, 0x5A / 255.0);
        cairo_pattern_set_extend(P, CAIRO_EXTEND_REPEAT);
        cairo_set_source(C.Cr, P);
        cairo_fill(C.Cr);
        cairo_pattern_destroy(P);
        CairoRounded(C.Cr, 11, 11, 198, 14, 5);
        cairo_set_source_rgba(C.Cr, 1, 1, 1, 0.5);
        cairo_fill(C.Cr);
    }
    State.SetItemsProcessed(State.iterations());
}

// A 40-character text that no call before has drawn.
struct TNewText {
    char Text[48];
    unsigned Number = 0;
    const char* Next() {
        std::snprintf(Text, sizeof Text, "Checking for updates, step %013u", ++Number);
        return Text;
    }
};

void GdipText(TGdipCanvas& C, const char* Text) {
    GpSolidFill* Ink = nullptr;
    GdipCreateSolidFill(0xFF000000, &Ink);
    GpRectF R{0, 50, 0, 0};
    GdipDrawString(C.G, Text, -1, C.Font, &R, nullptr, ToGpBrush(Ink));
    GdipDeleteBrush(ToGpBrush(Ink));
}

void DirectText(TDirectCanvas& C) {
    cairo_move_to(C.Cr, 2, 50);
    cairo_set_source_rgb(C.Cr, 0, 0, 0);
    pango_cairo_show_layout(C.Cr, C.Layout);
}

void BM_GdipDrawString(benchmark::State& State) {
    TGdipCanvas& C = Gdip();
    for (auto _ : State) GdipText(C, Line);
    State.SetItemsProcessed(State.iterations());
}

void BM_GdipDrawNewString(benchmark::State& State) {
    TGdipCanvas& C = Gdip();
    TNewText Text;
    for (auto _ : State) GdipText(C, Text.Next());
    State.SetItemsProcessed(State.iterations());
}

void BM_GdipDrawLongString(benchmark::State& State) {
    TGdipCanvas& C = Gdip();
    std::string Text;
    while (Text.size() < size_t(State.range(0))) Text += std::string(Line) + " ";
    GpSolidFill* Ink = nullptr;
    GdipCreateSolidFill(0xFF000000, &Ink);
    for (auto _ : State) {
        GpRectF R{0, 0, Width, Height};
        GdipDrawString(C.G, Text.c_str(), INT(Text.size()), C.Font, &R, nullptr, ToGpBrush(Ink));
    }
    GdipDeleteBrush(ToGpBrush(Ink));
    State.SetComplexityN(State.range(0));
}

void BM_DirectDrawString(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    pango_layout_set_text(C.Layout, Line, -1);
    for (auto _ : State) DirectText(C);
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectDrawNewString(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    TNewText Text;
    for (auto _ : State) {
        pango_layout_set_text(C.Layout, Text.Next(), -1);
        DirectText(C);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GdipDrawImage(benchmark::State& State) {
    TGdipCanvas& C = Gdip();
    for (auto _ : State) benchmark::DoNotOptimize(GdipDrawImageRectI(C.G, C.Picture, 220, 10, 48, 48));
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectDrawImage(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    for (auto _ : State) {
        cairo_save(C.Cr);
        cairo_rectangle(C.Cr, 220, 10, 48, 48);
        cairo_translate(C.Cr, 220, 10);
        cairo_scale(C.Cr, 48 / 32.0, 48 / 32.0);
        cairo_set_source_surface(C.Cr, C.Picture, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(C.Cr), CAIRO_EXTEND_PAD);
        cairo_fill(C.Cr);
        cairo_restore(C.Cr);
    }
    State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_GdipButtonFace);
BENCHMARK(BM_DirectButtonFace);
BENCHMARK(BM_GdipDrawString);
BENCHMARK(BM_DirectDrawString);
BENCHMARK(BM_GdipDrawNewString);
BENCHMARK(BM_DirectDrawNewString);
BENCHMARK(BM_GdipDrawLongString)->RangeMultiplier(2)->Range(1 << 17, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GdipDrawImage);
BENCHMARK(BM_DirectDrawImage);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter("Gdip", "GDI+", {"ButtonFace", "DrawString", "DrawNewString", "DrawImage"});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
