// The markup renderer against the same text laid out and painted with Pango markup directly:
// a 2 KB text with bold, colour, links, a list and a picture in a 400-pixel-wide rectangle.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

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

const String& Markup() {
    static const String Text = Repeat(
        "Release <b>notes</b> for the <font color=\"#C00000\">update</font> client, see "
        "<a href=\"https://example.org\">the site</a> <img src=\"logo\"> for more.<br>"
        "<ul><li>Faster downloads<li>Smaller cabinets</ul>",
        2048);
    return Text;
}

const String& PangoMarkup() {
    static const String Text = Repeat(
        "Release <b>notes</b> for the <span foreground=\"#C00000\">update</span> client, see "
        "<u><span foreground=\"blue\">the site</span></u> for more.\n"
        "  \xC2\xB7 Faster downloads\n  \xC2\xB7 Smaller cabinets\n",
        2048);
    return Text;
}

void DrawMarkup(benchmark::State& State, bool MeasureOnly) {
    TBitmap Bitmap(400, 2000);
    TCanvas* Canvas = Bitmap.Canvas();
    Canvas->Font()->SetName("Liberation Sans");
    Canvas->Font()->SetHeight(-13);
    TOnePicture Pictures;
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    for (auto _ : State) {
        DrawHTMLText(Canvas, Markup(), Rect(0, 0, 400, 2000), nullptr, -1, -1, -1, -1, 2, false,
                     MeasureOnly, false, false, true, false, true, false, 1.0, clBlue, clNone,
                     clNone, clGray, Anchor, Plain, Title, SizeX, SizeY, Links, Link, LinkRect,
                     nullptr, &Pictures, 0, TBiDiMode::bdLeftToRight, clHighlight,
                     clHighlightText, {});
        benchmark::DoNotOptimize(SizeY);
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(Markup().size()));
}

void BM_DrawHTMLTextPaint(benchmark::State& State) { DrawMarkup(State, false); }
void BM_DrawHTMLTextMeasure(benchmark::State& State) { DrawMarkup(State, true); }

void BM_PangoMarkupPaint(benchmark::State& State) {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 2000);
    cairo_t* Cr = cairo_create(Surface);
    PangoLayout* Layout = pango_cairo_create_layout(Cr);
    PangoFontDescription* Font = pango_font_description_from_string("Liberation Sans 10");
    pango_layout_set_font_description(Layout, Font);
    pango_layout_set_width(Layout, 400 * PANGO_SCALE);
    pango_layout_set_wrap(Layout, PANGO_WRAP_WORD);
    for (auto _ : State) {
        pango_layout_set_markup(Layout, PangoMarkup().c_str(), int(PangoMarkup().size()));
        int Width = 0, Height = 0;
        pango_layout_get_pixel_size(Layout, &Width, &Height);
        cairo_move_to(Cr, 0, 0);
        pango_cairo_show_layout(Cr, Layout);
        benchmark::DoNotOptimize(Height);
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(PangoMarkup().size()));
    pango_font_description_free(Font);
    g_object_unref(Layout);
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
}

}  // namespace

BENCHMARK(BM_DrawHTMLTextPaint);
BENCHMARK(BM_DrawHTMLTextMeasure);
BENCHMARK(BM_PangoMarkupPaint);
BENCHMARK_MAIN();
