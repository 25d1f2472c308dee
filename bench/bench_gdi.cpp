// The GDI layer against the same work done directly with cairo and pango: DrawText of 40-character
// lines with word breaks and an ellipsis into a 200-pixel rectangle, FillRect, and a 256x256
// BitBlt. DrawText takes a different line on every call, more lines than the layer keeps shaped,
// so both sides shape every line; DrawTextRepeated draws one line again and again, with the layer's
// shaped text against a pango layout kept with its text. Prints operations per second and the
// cost of the layer (aim: at most 1.3), and the cost of an ellipsis on a line of zero-width
// characters over one on a plain line of the same size (aim: at most 3).
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/RatioReporter.h"
#include "platform/gdi/Gdi.h"  // before glib, whose TRUE and FALSE macros would hide the platform's

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace {

const char* const Line = "Checking for updates of this application";  // 40 characters
constexpr int Width = 300, Height = 300;

// Distinct lines of 40 characters made of ordinary words.
const std::vector<std::string>& Lines() {
    static const std::vector<std::string> All = [] {
        static const char* const Words[] = {"update", "the", "files", "of", "this", "application", "check",
                                            "release", "notes", "for", "new", "version", "download", "now"};
        std::vector<std::string> Made;
        unsigned Seed = 7;
        while (Made.size() < 4096) {
            std::string Text;
            while (Text.size() < 40) {
                Seed = Seed * 1103515245 + 12345;
                Text += Words[(Seed >> 16) % std::size(Words)];
                Text += ' ';
            }
            Text.resize(40);
            Made.push_back(Text);
        }
        return Made;
    }();
    return All;
}

// A memory DC on a 32-bit bitmap with Arial 8 points selected, and a source DC for blits.
struct TGdiCanvas {
    HDC Dc = CreateCompatibleDC(nullptr);
    HDC Src = CreateCompatibleDC(nullptr);
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
    HBITMAP SrcBitmap = CreateCompatibleBitmap(Screen, 256, 256);
    HFONT Font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    HBRUSH Brush = CreateSolidBrush(RGB(10, 120, 200));
    TGdiCanvas() {
        SelectObject(Dc, Bitmap);
        SelectObject(Src, SrcBitmap);
        SelectObject(Dc, Font);
        SetBkMode(Dc, TRANSPARENT);
        PatBlt(Src, 0, 0, 256, 256, WHITENESS);
    }
};

struct TDirectCanvas {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_surface_t* Src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    cairo_t* Cr = cairo_create(Surface);
    PangoLayout* Layout = pango_cairo_create_layout(Cr);
    TDirectCanvas() {
        cairo_t* Fill = cairo_create(Src);  // opaque white, as the GDI source
        cairo_set_source_rgb(Fill, 1, 1, 1);
        cairo_paint(Fill);
        cairo_destroy(Fill);
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
        PangoFontDescription* D = pango_font_description_from_string("Liberation Sans");
        pango_font_description_set_absolute_size(D, 11 * PANGO_SCALE);
        pango_layout_set_font_description(Layout, D);
        pango_font_description_free(D);
        pango_layout_set_width(Layout, 200 * PANGO_SCALE);
        pango_layout_set_height(Layout, 60 * PANGO_SCALE);
        pango_layout_set_wrap(Layout, PANGO_WRAP_WORD);
        pango_layout_set_ellipsize(Layout, PANGO_ELLIPSIZE_END);
    }
};

TGdiCanvas& Gdi() {
    static TGdiCanvas C;
    return C;
}

TDirectCanvas& Direct() {
    static TDirectCanvas C;
    return C;
}

void BM_GdiDrawText(benchmark::State& State) {
    TGdiCanvas& C = Gdi();
    size_t Next = 0;
    for (auto _ : State) {
        const std::string& Text = Lines()[Next++ % Lines().size()];
        RECT R{0, 0, 200, 60};
        benchmark::DoNotOptimize(DrawText(C.Dc, Text.c_str(), -1, &R, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX));
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectDrawText(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    size_t Next = 0;
    for (auto _ : State) {
        const std::string& Text = Lines()[Next++ % Lines().size()];
        pango_layout_set_text(C.Layout, Text.c_str(), -1);
        cairo_move_to(C.Cr, 0, 0);
        cairo_set_source_rgb(C.Cr, 0, 0, 0);
        pango_cairo_show_layout(C.Cr, C.Layout);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GdiDrawTextRepeated(benchmark::State& State) {
    TGdiCanvas& C = Gdi();
    for (auto _ : State) {
        RECT R{0, 0, 200, 60};
        benchmark::DoNotOptimize(DrawText(C.Dc, Line, -1, &R, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX));
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectDrawTextRepeated(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    pango_layout_set_text(C.Layout, Line, -1);
    for (auto _ : State) {
        cairo_move_to(C.Cr, 0, 0);
        cairo_set_source_rgb(C.Cr, 0, 0, 0);
        pango_cairo_show_layout(C.Cr, C.Layout);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GdiFillRect(benchmark::State& State) {
    TGdiCanvas& C = Gdi();
    RECT R{0, 0, 200, 60};
    for (auto _ : State) benchmark::DoNotOptimize(FillRect(C.Dc, &R, C.Brush));
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectFillRect(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    for (auto _ : State) {
        cairo_set_source_rgb(C.Cr, 200 / 255.0, 120 / 255.0, 10 / 255.0);
        cairo_rectangle(C.Cr, 0, 0, 200, 60);
        cairo_fill(C.Cr);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GdiBitBlt(benchmark::State& State) {
    TGdiCanvas& C = Gdi();
    for (auto _ : State) benchmark::DoNotOptimize(BitBlt(C.Dc, 10, 10, 256, 256, C.Src, 0, 0, SRCCOPY));
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectBitBlt(benchmark::State& State) {
    TDirectCanvas& C = Direct();
    for (auto _ : State) {
        cairo_save(C.Cr);
        cairo_set_source_surface(C.Cr, C.Src, 10, 10);
        cairo_set_operator(C.Cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(C.Cr, 10, 10, 256, 256);
        cairo_fill(C.Cr);
        cairo_restore(C.Cr);
    }
    State.SetItemsProcessed(State.iterations());
}

// DrawText of one line of 1 MB, of letters or of bytes of no valid sequence (each shows as a
// character of its own): the layer lays out what a line can show of either.
void BM_GdiDrawTextHugeLine(benchmark::State& State) {
    TGdiCanvas& C = Gdi();
    const std::string Text(1 << 20, State.range(0) ? '\x80' : 'W');
    for (auto _ : State) {
        RECT R{0, 0, 200, 60};
        benchmark::DoNotOptimize(DrawText(C.Dc, Text.c_str(), int(Text.size()), &R, DT_SINGLELINE | DT_NOPREFIX));
    }
    State.SetItemsProcessed(State.iterations());
}

// DrawText with an end ellipsis of one line of 10 MB: "WWW", 66,000 zero-width spaces, then W's,
// against a line of W's alone; the counter is how far one call raises the peak memory.
std::string EllipsisLine(bool ZeroWidth) {
    std::string Text = "WWW";
    if (ZeroWidth)
        for (int I = 0; I < 66000; ++I) Text += "\xE2\x80\x8B";
    Text.resize(10 << 20, 'W');
    return Text;
}

void EllipsisLineBenchmark(benchmark::State& State, bool ZeroWidth) {
    TGdiCanvas& C = Gdi();
    const std::string Text = EllipsisLine(ZeroWidth);
    const auto Draw = [&] {
        RECT R{0, 0, 200, 20};
        return DrawText(C.Dc, Text.c_str(), int(Text.size()), &R, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    };
    for (auto _ : State) benchmark::DoNotOptimize(Draw());
    State.counters["peak_MiB"] = double(PeakGrowthInFork(Draw)) / (1 << 20);
}

void BM_GdiEllipsisZeroWidthLine(benchmark::State& State) { EllipsisLineBenchmark(State, true); }
void BM_GdiEllipsisPlainLine(benchmark::State& State) { EllipsisLineBenchmark(State, false); }

BENCHMARK(BM_GdiEllipsisZeroWidthLine)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_GdiEllipsisPlainLine)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_GdiDrawTextHugeLine)->ArgName("invalid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GdiDrawText);
BENCHMARK(BM_DirectDrawText);
BENCHMARK(BM_GdiDrawTextRepeated);
BENCHMARK(BM_DirectDrawTextRepeated);
BENCHMARK(BM_GdiFillRect);
BENCHMARK(BM_DirectFillRect);
BENCHMARK(BM_GdiBitBlt);
BENCHMARK(BM_DirectBitBlt);

}  // namespace

int main(int argc, char** argv) {
    std::vector<TRatioPair> Pairs;
    for (const char* Name : {"DrawText", "DrawTextRepeated", "FillRect", "BitBlt"})
        Pairs.push_back({std::string(Name) + " GDI / direct", std::string("BM_Gdi") + Name, {std::string("BM_Direct") + Name}, 1.3});
    Pairs.push_back({"ellipsis, zero-width line / plain line", "BM_GdiEllipsisZeroWidthLine", {"BM_GdiEllipsisPlainLine"}, 3});
    TRatioReporter Reporter(Pairs);
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
