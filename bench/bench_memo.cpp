// Loading a long description into a word-wrapping memo against the same text wrapped by pango
// directly at the same width and font. Prints operations per second and the memo's cost over the
// direct layout.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "platform/forms/Forms.h"  // before glib, whose TRUE and FALSE macros would hide the platform's
#include "platform/forms/StdCtrls.h"

#include <pango/pangocairo.h>

#include <map>

namespace {

constexpr int MemoWidth = 400;

// Paragraphs of ordinary words, the longest a few thousand characters, up to Size bytes.
String Description(size_t Size) {
    static const char* const Words[] = {"update", "the", "application", "files", "version", "of", "a",
                                        "release", "notes", "fixes", "and", "improvements", "for", "users"};
    String Text;
    unsigned Seed = 1;
    while (Text.size() < Size) {
        Seed = Seed * 1103515245 + 12345;
        Text += Words[(Seed >> 16) % std::size(Words)];
        Text += (Seed >> 8) % 400 == 0 ? "\r\n" : " ";
    }
    Text.resize(Size);
    return Text;
}

const String& Text(size_t Size) {
    static std::map<size_t, String> Texts;
    auto Found = Texts.find(Size);
    if (Found == Texts.end()) Found = Texts.emplace(Size, Description(Size)).first;
    return Found->second;
}

// The memo's layout: the text loaded through its lines, then the count of visual lines.
void BM_MemoLoad(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetClientWidth(MemoWidth + 40);
    auto* Memo = new TMemo(&Form);
    Memo->SetParent(&Form);
    Memo->SetBounds(0, 0, MemoWidth, 300);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    Memo->HandleNeeded();
    Integer Lines = 0;
    bool Other = false;
    for (auto _ : State) {
        // A font of its own each time, so no text is measured from an earlier run's cache.
        Memo->Font()->SetName((Other = !Other) ? "Tahoma" : "Arial");
        Memo->Lines()->SetText(Text(size_t(State.range(0))));
        Lines = Integer(Memo->Perform(EM_GETLINECOUNT));
        Memo->Lines()->Clear();
    }
    State.counters["lines"] = Lines;
    State.SetItemsProcessed(State.iterations());
}

// pango wrapping the same text at the memo's text width, in the memo's font.
void BM_DirectLoad(benchmark::State& State) {
    TForm Form(nullptr);
    TMemo Probe(&Form);
    const int Width = MemoWidth - 2 - GetSystemMetrics(SM_CXVSCROLL) - 4;  // borders, bar and margins
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Cr = cairo_create(Surface);
    PangoLayout* Layout = pango_cairo_create_layout(Cr);
    PangoFontDescription* Font = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(Font, -Probe.Font()->Height() * PANGO_SCALE);
    pango_layout_set_font_description(Layout, Font);
    pango_layout_set_width(Layout, Width * PANGO_SCALE);
    pango_layout_set_wrap(Layout, PANGO_WRAP_WORD);
    int Lines = 0;
    for (auto _ : State) {
        const String& Value = Text(size_t(State.range(0)));
        pango_layout_set_text(Layout, Value.c_str(), int(Value.size()));
        Lines = pango_layout_get_line_count(Layout);
    }
    State.counters["lines"] = Lines;
    State.SetItemsProcessed(State.iterations());
    pango_font_description_free(Font);
    g_object_unref(Layout);
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
}

}  // namespace

// Descriptions of 30 KB and 1 MB.
BENCHMARK(BM_MemoLoad)->Arg(30 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectLoad)->Arg(30 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    Application->SetUnattended(true);
    TRatioReporter Reporter("Memo", "memo", {"Load"});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
