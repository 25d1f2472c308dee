// Panels against the plainest drawing of the same pixels with cairo and pango: one sizing step of
// a 1000 x 40 panel with a shaded caption, for each shade type (the shade rebuilt, the panel
// repainted), against a gradient fill and the caption text of the same band; and arranging and
// repainting a group of 50 panels against 50 such bands. Aims: a step under 16.7 ms and at most
// 20 times the direct drawing; the group under 16.7 ms. And a repaint of an Office status bar whose
// panel holds a 100 MB text of words, invalid bytes, empty tags or one open tag, as markup and as
// plain text (aim: a few milliseconds, as for a short one).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RatioReporter.h"
#include "pages/VazOfficeStatusBar.h"
#include "pages/VazPanel.h"  // before glib, whose TRUE and FALSE macros would hide the platform's
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr int BandWidth = 1000, BandHeight = 20;
const char* const CaptionText = "Release notes";

// A shown form holding what a benchmark draws.
struct TPanelForm {
    TForm Form{nullptr};
    TPanelForm(Integer Width, Integer Height) {
        Form.SetBounds(0, 0, Width, Height);
        Form.Show();
    }
    template <class T>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height) {
        auto* P = new T(&Form);
        P->SetParent(&Form);
        P->SetBounds(Left, Top, Width, Height);
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(CaptionText);
        return P;
    }
};

void PanelSizingStep(benchmark::State& State, TShadeType Type) {
    TPanelForm F(BandWidth + 40, 100);
    auto* Panel = F.Add<TVazPanel>(10, 10, BandWidth, 40);
    Panel->Caption()->SetColor(TColor(0xB06020));
    Panel->Caption()->SetShadeType(Type);
    ProcessPendingMessages();
    Integer Width = BandWidth;
    for (auto _ : State) {
        Width = Width == BandWidth ? BandWidth - 1 : BandWidth;
        Panel->SetWidth(Width);
        Panel->Update();
    }
    State.SetItemsProcessed(State.iterations());
}

// The band as cairo and pango draw it plainly: a gradient and the caption's text, laid out once and
// kept as the panels keep theirs.
struct TDirectBands {
    cairo_surface_t* Surface;
    cairo_t* Cr;
    PangoLayout* Layout;
    explicit TDirectBands(Integer Height)
        : Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, BandWidth, Height)),
          Cr(cairo_create(Surface)),
          Layout(pango_cairo_create_layout(Cr)) {
        PangoFontDescription* D = pango_font_description_from_string("Liberation Sans");
        pango_font_description_set_absolute_size(D, 11 * PANGO_SCALE);
        pango_layout_set_font_description(Layout, D);
        pango_font_description_free(D);
        pango_layout_set_text(Layout, CaptionText, -1);
    }
    ~TDirectBands() {
        g_object_unref(Layout);
        cairo_destroy(Cr);
        cairo_surface_destroy(Surface);
    }
    void Band(Integer Top) {
        cairo_pattern_t* Gradient = cairo_pattern_create_linear(0, 0, BandWidth, 0);
        cairo_pattern_add_color_stop_rgb(Gradient, 0, 0.1, 0.2, 0.5);
        cairo_pattern_add_color_stop_rgb(Gradient, 1, 0.4, 0.6, 0.9);
        cairo_rectangle(Cr, 0, Top, BandWidth, BandHeight);
        cairo_set_source(Cr, Gradient);
        cairo_fill(Cr);
        cairo_pattern_destroy(Gradient);
        cairo_set_source_rgb(Cr, 1, 1, 1);
        cairo_move_to(Cr, 4, Top + 2);
        pango_cairo_show_layout(Cr, Layout);
    }
};

void DirectBand(benchmark::State& State) {
    TDirectBands Direct(BandHeight);
    for (auto _ : State) {
        Direct.Band(0);
        cairo_surface_flush(Direct.Surface);
    }
    State.SetItemsProcessed(State.iterations());
}

constexpr Integer GroupPanels = 50;

void BM_PanelGroup(benchmark::State& State) {
    TPanelForm F(360, 640);
    auto* Group = new TVazPanelGroup(&F.Form);
    Group->SetParent(&F.Form);
    Group->SetBounds(0, 0, 340, 600);
    for (Integer I = 0; I < GroupPanels; ++I) {
        TCustomVazPanel* P = Group->AddPanel();
        P->SetHeight(60);
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(CaptionText);
    }
    ProcessPendingMessages();
    for (auto _ : State) {
        Group->ArrangePanels();
        ProcessPendingMessages();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectGroup(benchmark::State& State) {
    TDirectBands Direct(GroupPanels * (BandHeight + 4));
    for (auto _ : State) {
        for (Integer I = 0; I < GroupPanels; ++I) Direct.Band(I * (BandHeight + 4));
        cairo_surface_flush(Direct.Surface);
    }
    State.SetItemsProcessed(State.iterations());
}

// The texts of the huge panel: words, bytes of no valid sequence, empty tags, and a tag never
// closed before its letters.
const char* const HugeFills[][2] = {{"", "Downloading the update "}, {"", "\x80"}, {"", "<b></b>"}, {"<", "W"}};

void BM_StatusPanelHugeText(benchmark::State& State) {
    TPanelForm F(600, 100);
    auto* Bar = new TVazOfficeStatusBar(&F.Form);
    Bar->SetParent(&F.Form);
    TVazOfficeStatusPanel* Panel = Bar->Panels()->Add();
    Panel->SetWidth(300);
    Panel->SetStyle(TVazOfficeStatusPanelStyle(State.range(0)));
    const String Fill = HugeFills[State.range(1)][1];
    String Text = HugeFills[State.range(1)][0];
    Text.reserve(100 << 20);
    while (Text.size() + Fill.size() <= 100 << 20) Text += Fill;
    Panel->SetText(Text);
    ProcessPendingMessages();
    for (auto _ : State) Bar->Repaint();
    State.SetItemsProcessed(State.iterations());
}

}  // namespace

BENCHMARK(BM_StatusPanelHugeText)
    ->ArgNames({"style", "fill"})
    ->ArgsProduct({{Integer(TVazOfficeStatusPanelStyle::psHTML), Integer(TVazOfficeStatusPanelStyle::psText)}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanelGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectGroup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::vector<String>& ShadeTypeNames = EnumIdents<TShadeType>();
    for (size_t I = 0; I < ShadeTypeNames.size(); ++I) {
        benchmark::RegisterBenchmark(("BM_Panel" + ShadeTypeNames[I]).c_str(), PanelSizingStep, TShadeType(I))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Direct" + ShadeTypeNames[I]).c_str(), DirectBand)->Unit(benchmark::kMillisecond);
    }
    TRatioReporter Reporter("Panel", "panel",
                            {"stNormal", "stNoise", "stDiagShade", "stHShade", "stVShade", "stHBump", "stVBump",
                             "stSoftBump", "stHardBump", "stLMetal", "stRMetal", "stIRadial", "stORadial",
                             "stHShadeInv", "stVShadeInv", "stXPCaption", "stBitmap", "stBitmapRStretch",
                             "stBitmapLStretch", "Group"},
                            20.0);
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
