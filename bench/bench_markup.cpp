// The markup renderer against the same text laid out and painted with Pango markup directly:
// a 2 KB text with bold, colour, links, a list and a picture in a 400-pixel-wide rectangle.
// DrawHTMLTextPaint and DrawHTMLTextMeasure take a text of their own on every call (one number in
// it changes), so that nothing laid out before is of use, as for Pango setting its markup each
// time; DrawHTMLTextRepaint paints one text again and again, against Pango showing the layout it
// keeps (aim: at most 1.5). DrawHTMLTextNested paints bold tags nested 12,500 to 100,000 deep,
// wrapped, and fits the cost against the depth (linear is the aim).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "markup/HTMLDraw.h"  // before glib, whose TRUE and FALSE macros would hide the platform's

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

class TOnePicture : public TPictureContainer {
public:
    TOnePicture() : TPictureContainer(nullptr), FPicture(24, 16) {}
    TGraphic* FindPicture(const String& Name) override { return Name == "logo" ? &FPicture : nullptr; }

private:
    TBitmap FPicture;
};

String Repeat(const String& Part, size_t Size) {
    String S;
    while (S.size() < Size) S += Part;
    return S;
}

constexpr int Variants = 64;

// The texts of both sides, the first variant being the one repainted.
struct TTexts {
    std::vector<String> Markup, Pango;
    TTexts() {
        for (int V = 0; V < Variants; ++V) {
            const String Version = std::to_string(100 + V);
            Markup.push_back(Repeat(
                "Release <b>notes</b> " + Version + " for the <font color=\"#C00000\">update</font> client, see "
                "<a href=\"https://example.org\">the site</a> <img src=\"logo\"> for more.<br>"
                "<ul><li>Faster downloads<li>Smaller cabinets</ul>",
                2048));
            Pango.push_back(Repeat(
                "Release <b>notes</b> " + Version + " for the <span foreground=\"#C00000\">update</span> client, see "
                "<u><span foreground=\"blue\">the site</span></u> for more.\n"
                "  \xC2\xB7 Faster downloads\n  \xC2\xB7 Smaller cabinets\n",
                2048));
        }
    }
};

const TTexts& Texts() {
    static const TTexts Instance;
    return Instance;
}

void DrawMarkup(benchmark::State& State, bool MeasureOnly, bool Repaint) {
    TBitmap Bitmap(400, 2000);
    TCanvas* Canvas = Bitmap.Canvas();
    Canvas->Font()->SetName("Liberation Sans");
    Canvas->Font()->SetHeight(-13);
    TOnePicture Pictures;
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    size_t Bytes = 0;
    int Next = 0;
    for (auto _ : State) {
        const String& Markup = Texts().Markup[Repaint ? 0 : Next++ % Variants];
        Bytes += Markup.size();
        DrawHTMLText(Canvas, Markup, Rect(0, 0, 400, 2000), nullptr, -1, -1, -1, -1, 2, false,
                     MeasureOnly, false, false, true, false, true, false, 1.0, clBlue, clNone,
                     clNone, clGray, Anchor, Plain, Title, SizeX, SizeY, Links, Link, LinkRect,
                     nullptr, &Pictures, 0, TBiDiMode::bdLeftToRight, clHighlight,
                     clHighlightText, {});
        benchmark::DoNotOptimize(SizeY);
    }
    State.SetBytesProcessed(Int64(Bytes));
}

void BM_DrawHTMLTextPaint(benchmark::State& State) { DrawMarkup(State, false, false); }
void BM_DrawHTMLTextMeasure(benchmark::State& State) { DrawMarkup(State, true, false); }
void BM_DrawHTMLTextRepaint(benchmark::State& State) { DrawMarkup(State, false, true); }

void BM_DrawHTMLTextNested(benchmark::State& State) {
    const size_t Depth = size_t(State.range(0));
    String Markup;
    for (size_t I = 0; I < Depth; ++I) Markup += "<b>";
    Markup += "deep";
    for (size_t I = 0; I < Depth; ++I) Markup += "</b>";
    TBitmap Bitmap(400, 200);
    Bitmap.Canvas()->Font()->SetName("Liberation Sans");
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    for (auto _ : State) {
        DrawHTMLText(Bitmap.Canvas(), Markup, Rect(0, 0, 400, 200), nullptr, -1, -1, -1, -1, 2, false, false, false,
                     false, true, false, true, false, 1.0, clBlue, clNone, clNone, clGray, Anchor, Plain, Title, SizeX,
                     SizeY, Links, Link, LinkRect, nullptr, nullptr, 0, TBiDiMode::bdLeftToRight, clHighlight,
                     clHighlightText, {});
        benchmark::DoNotOptimize(SizeY);
    }
    State.SetComplexityN(Int64(Depth));
}

void PangoMarkup(benchmark::State& State, bool KeepLayout) {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 2000);
    cairo_t* Cr = cairo_create(Surface);
    PangoLayout* Layout = pango_cairo_create_layout(Cr);
    PangoFontDescription* Font = pango_font_description_from_string("Liberation Sans 10");
    pango_layout_set_font_description(Layout, Font);
    pango_layout_set_width(Layout, 400 * PANGO_SCALE);
    pango_layout_set_wrap(Layout, PANGO_WRAP_WORD);
    if (KeepLayout) pango_layout_set_markup(Layout, Texts().Pango[0].c_str(), int(Texts().Pango[0].size()));
    size_t Bytes = 0;
    int Next = 0;
    for (auto _ : State) {
        const String& Markup = Texts().Pango[KeepLayout ? 0 : Next++ % Variants];
        Bytes += Markup.size();
        if (!KeepLayout) pango_layout_set_markup(Layout, Markup.c_str(), int(Markup.size()));
        int Width = 0, Height = 0;
        pango_layout_get_pixel_size(Layout, &Width, &Height);
        cairo_move_to(Cr, 0, 0);
        pango_cairo_show_layout(Cr, Layout);
        benchmark::DoNotOptimize(Height);
    }
    State.SetBytesProcessed(Int64(Bytes));
    pango_font_description_free(Font);
    g_object_unref(Layout);
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
}

void BM_PangoMarkupPaint(benchmark::State& State) { PangoMarkup(State, false); }
void BM_PangoMarkupRepaint(benchmark::State& State) { PangoMarkup(State, true); }

}  // namespace

BENCHMARK(BM_DrawHTMLTextPaint);
BENCHMARK(BM_DrawHTMLTextMeasure);
BENCHMARK(BM_PangoMarkupPaint);
BENCHMARK(BM_DrawHTMLTextRepaint);
BENCHMARK(BM_PangoMarkupRepaint);
BENCHMARK(BM_DrawHTMLTextNested)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"paint / Pango setting its markup", "BM_DrawHTMLTextPaint", {"BM_PangoMarkupPaint"}},
                             {"repaint / Pango with its layout kept", "BM_DrawHTMLTextRepaint", {"BM_PangoMarkupRepaint"},
                              1.5}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
