// Loading a long description into a word-wrapping memo against the same text wrapped by pango
// directly at the same width and font; each call a new text, the same sequence of texts on both
// sides, so that neither lays out anything it has seen. Prints operations per second and the
// memo's cost over the direct layout, and the cost of texts holding runs of stray continuation
// bytes over plain ones (aim: at most 3).
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "platform/forms/Forms.h"  // before glib, whose TRUE and FALSE macros would hide the platform's
#include "platform/forms/StdCtrls.h"

#include <pango/pangocairo.h>


namespace {

constexpr int MemoWidth = 400;

// Paragraphs of ordinary words, the longest a few thousand characters, up to Size bytes; each seed
// gives another text.
String Description(size_t Size, unsigned Seed) {
    static const char* const Words[] = {"update", "the", "application", "files", "version", "of", "a",
                                        "release", "notes", "fixes", "and", "improvements", "for", "users"};
    String Text;
    while (Text.size() < Size) {
        Seed = Seed * 1103515245 + 12345;
        Text += Words[(Seed >> 16) % std::size(Words)];
        Text += (Seed >> 8) % 400 == 0 ? "\r\n" : " ";
    }
    Text.resize(Size);
    return Text;
}

// The same with every tenth word a run of stray continuation bytes, as a text of another encoding
// from a server may hold.
String StrayDescription(size_t Size, unsigned Seed) {
    String Text = Description(Size, Seed);
    size_t Words = 0;
    for (char& C : Text) {
        if (C == ' ') ++Words;
        else if (Words % 10 == 9 && C != '\r' && C != '\n') C = '\x80';
    }
    return Text;
}

// The texts of one run, made outside the timing: the n-th call of either side gets the same one.
struct TTexts {
    TTexts(size_t ASize, String (*AMake)(size_t, unsigned) = Description) : Size(ASize), Make(AMake) {}
    size_t Size;
    String (*Make)(size_t, unsigned);
    unsigned Seed = 0;
    String Current;
    const String& Next(benchmark::State& State) {
        State.PauseTiming();
        Current = Make(Size, ++Seed);
        State.ResumeTiming();
        return Current;
    }
};

// The memo's layout: the text loaded through its lines, then the count of visual lines.
void MemoLoad(benchmark::State& State, TTexts Texts) {
    TForm Form(nullptr);
    Form.SetClientWidth(MemoWidth + 40);
    auto* Memo = new TMemo(&Form);
    Memo->SetParent(&Form);
    Memo->SetBounds(0, 0, MemoWidth, 300);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    Memo->HandleNeeded();
    Integer Lines = 0;
    for (auto _ : State) {
        Memo->Lines()->SetText(Texts.Next(State));
        Lines = Integer(Memo->Perform(EM_GETLINECOUNT));
        Memo->Lines()->Clear();
    }
    State.counters["lines"] = Lines;
    State.SetItemsProcessed(State.iterations());
}

void BM_MemoLoad(benchmark::State& State) { MemoLoad(State, TTexts(size_t(State.range(0)))); }
void BM_MemoLoadStray(benchmark::State& State) { MemoLoad(State, TTexts(size_t(State.range(0)), StrayDescription)); }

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
    TTexts Texts(size_t(State.range(0)));
    for (auto _ : State) {
        const String& Value = Texts.Next(State);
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
BENCHMARK(BM_MemoLoadStray)->Arg(30 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    Application->SetUnattended(true);
    TRatioReporter Reporter({{"Load memo / direct", "BM_MemoLoad", {"BM_DirectLoad"}, 1.3},
                             {"Load with stray bytes / plain text", "BM_MemoLoadStray", {"BM_MemoLoad"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
