// Glow buttons against the framework's speed buttons: a full repaint of a form with 60 of them
// (a 32-pixel picture, a caption and, for the glow buttons, a line of notes in GDI+ text), and one
// step of a glow fade. Aims: under 10 ms for the 60, under 0.3 ms for one fade step. A button given
// a 100 MB caption: the time to set it and paint, to paint it again, and how far setting and
// painting raise the peak memory, against the caption's own size (aim: at most twice it). An
// auto-sized button with a caption of one word of 20 KB to 1 MB, sized and painted: wrapped, about
// what the same button costs unwrapped, also in a font one pixel high.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ChildProcess.h"
#include "bench/RatioReporter.h"
#include "controls/VazGlowButton.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"

namespace {

constexpr Integer Count = 60;

// The same 32-pixel round picture, as PNG bytes and as a bitmap.
std::vector<uint32_t> GlyphPixels() {
    std::vector<uint32_t> Pixels;
    for (Integer Y = 0; Y < 32; ++Y)
        for (Integer X = 0; X < 32; ++X) {
            const Integer DX = X - 16, DY = Y - 16;
            Pixels.push_back(DX * DX + DY * DY < 225 ? 0xFF3070C0 : 0xFFFF00FF);
        }
    return Pixels;
}

class TFadingButton : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
    void Step(Integer Percent) { FStepHover = Percent; }
};

std::unique_ptr<TForm> MakeForm() {
    Application->SetUnattended(true);
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 1000, 700);
    Form->Font()->SetName("Liberation Sans");
    return Form;
}

void Place(TControl* C, Integer I) { C->SetBounds((I % 6) * 160 + 8, (I / 6) * 66 + 8, 150, 60); }

void Repaint(benchmark::State& State, TForm* Form) {
    Form->Show();
    ProcessPendingMessages();
    for (auto _ : State)
        RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}

void BM_GlowRepaint60(benchmark::State& State) {
    auto Form = MakeForm();
    TPngImage Png;
    Png.SetPixels(32, 32, GlyphPixels());
    TMemoryStream Data;
    Png.SaveToStream(&Data);
    for (Integer I = 0; I < Count; ++I) {
        auto* B = new TVazGlowButton(Form.get());
        Place(B, I);
        B->SetCaption("Button " + IntToStr(I));
        B->Notes()->Add("A line of notes");
        B->SetLayout(VazGlowButton::TButtonLayout::blGlyphLeftAdjusted);
        Data.SetPosition(0);
        B->Picture()->LoadFromStream(&Data);
        B->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
        B->SetParent(Form.get());
    }
    Repaint(State, Form.get());
}

void BM_DirectRepaint60(benchmark::State& State) {
    auto Form = MakeForm();
    TBitmap Glyph(32, 32);
    Glyph.SetPixels32(GlyphPixels());
    for (Integer I = 0; I < Count; ++I) {
        auto* B = new TSpeedButton(Form.get());
        Place(B, I);
        B->SetCaption("Button " + IntToStr(I));
        B->SetGlyph(&Glyph);
        B->SetParent(Form.get());
    }
    Repaint(State, Form.get());
}

void BM_GlowFadeStep(benchmark::State& State) {
    auto Form = MakeForm();
    TPngImage Png;
    Png.SetPixels(32, 32, GlyphPixels());
    TMemoryStream Data;
    Png.SaveToStream(&Data);
    Data.SetPosition(0);
    auto* B = new TFadingButton(Form.get());
    Place(B, 0);
    B->SetCaption("Fading");
    B->Notes()->Add("A line of notes");
    B->Picture()->LoadFromStream(&Data);
    B->SetParent(Form.get());
    Form->Show();
    ProcessPendingMessages();
    B->Perform(CM_MOUSEENTER);  // starts the fade's timer, so the colours blend
    Integer Percent = 0;
    for (auto _ : State) {
        B->Step(Percent = (Percent + 20) % 100);
        B->Repaint();
    }
    State.SetItemsProcessed(State.iterations());
}

constexpr size_t HugeCaptionBytes = 100 << 20;

// A caption of HugeCaptionBytes in words, ending in Last.
String HugeCaption(char Last) {
    const String Words = "Release notes for the update ";
    String Caption;
    Caption.reserve(HugeCaptionBytes);
    while (Caption.size() + Words.size() < HugeCaptionBytes) Caption += Words;
    Caption.resize(HugeCaptionBytes - 1, '.');
    return Caption + Last;
}

// A shown button of the repaint benchmark's size, with a caption.
TVazGlowButton* ShownButton(TForm* Form) {
    auto* B = new TVazGlowButton(Form);
    Place(B, 0);
    B->SetCaption("Button");
    B->SetParent(Form);
    Form->Show();
    ProcessPendingMessages();
    return B;
}

void BM_GlowHugeCaption(benchmark::State& State) {
    auto Form = MakeForm();
    TVazGlowButton* B = ShownButton(Form.get());
    const String Captions[] = {HugeCaption('a'), HugeCaption('b')};
    size_t Next = 0;
    for (auto _ : State) {
        B->SetCaption(Captions[Next ^= 1]);
        B->Repaint();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GlowHugeCaptionRepaint(benchmark::State& State) {
    auto Form = MakeForm();
    TVazGlowButton* B = ShownButton(Form.get());
    B->SetCaption(HugeCaption('a'));
    for (auto _ : State) B->Repaint();
    State.SetItemsProcessed(State.iterations());
}

void BM_GlowHugeCaptionPeak(benchmark::State& State) {
    auto Form = MakeForm();
    TVazGlowButton* B = ShownButton(Form.get());
    const String Caption = HugeCaption('a');
    size_t Growth = 0;
    for (auto _ : State) Growth = PeakGrowthInFork([&] {
        B->SetCaption(Caption);
        B->Repaint();
    });
    State.counters["peak_MiB"] = double(Growth) / (1 << 20);
    State.counters["peak_per_caption"] = double(Growth) / double(Caption.size());
}

// An auto-sized button given a caption of one word of the argument's bytes, sized and painted,
// word-wrapping or not (the plain input), and wrapping in a font one pixel high.
void GlowWordAutoSize(benchmark::State& State, bool Wrap, Integer FontHeight = 0) {
    auto Form = MakeForm();
    TVazGlowButton* B = ShownButton(Form.get());
    B->SetWordWrap(Wrap);
    B->SetAutoSize(true);
    if (FontHeight) B->Font()->SetHeight(FontHeight);
    const String Captions[] = {String(size_t(State.range(0)), 'a'), String(size_t(State.range(0)), 'b')};
    size_t Next = 0;
    for (auto _ : State) {
        B->SetCaption(Captions[Next ^= 1]);
        B->Repaint();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_GlowWrappedWordAutoSize(benchmark::State& State) { GlowWordAutoSize(State, true); }
void BM_GlowUnwrappedWordAutoSize(benchmark::State& State) { GlowWordAutoSize(State, false); }
void BM_GlowWrappedWordAutoSizeTinyFont(benchmark::State& State) { GlowWordAutoSize(State, true, -1); }
void BM_GlowUnwrappedWordAutoSizeTinyFont(benchmark::State& State) { GlowWordAutoSize(State, false, -1); }

}  // namespace

BENCHMARK(BM_GlowRepaint60)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectRepaint60)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowFadeStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowHugeCaption)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowHugeCaptionRepaint)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowWrappedWordAutoSize)->Arg(20 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowUnwrappedWordAutoSize)->Arg(20 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowWrappedWordAutoSizeTinyFont)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowUnwrappedWordAutoSizeTinyFont)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlowHugeCaptionPeak)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    TRatioReporter Reporter("Glow", "glow buttons", {"Repaint60"});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
