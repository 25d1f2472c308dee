// Reading a form file of 500 components in its text form (ReadForm: the text turned into the
// binary form, then every component made, its properties set through their setters and the
// references resolved) against reading the same text with a plain tokenizer into a map of
// "Component.Property" to value text, in the same run (aim: at most 3, and under 20 ms a form).
// BM_ReadSiblings reads 1,000 to 100,000 unnamed siblings (labels to 1,000,000),
// BM_FreeSiblingPanels frees a form of as many panels and BM_PaintSiblingPanels shows and paints
// it, BM_PaintPlacedPanels and BM_PaintAlignedPanels the same with each panel in a place of its own
// or aligned below the one before, and BM_ReadPanelsShown reads them into a form already shown:
// the time per sibling stays flat.
// BM_ReadStatusPanels reads a status bar of 10,000 to 1,000,000 panels, its collection's items,
// and BM_ReadTabGroups a ribbon pager of as many contextual tab groups: time and the heap the
// loaded form holds, per item.
#include <benchmark/benchmark.h>

#include <cctype>
#include <memory>
#include <unordered_map>

#include "bench/HeapInUse.h"
#include "bench/RatioReporter.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/UserTesting.h"
#include "ribbon/RibbonClasses.h"

namespace {

// 100 panels, each with a label, an edit, a button and a check box.
String FormText() {
    String Text = "object Form1: TForm\n  Left = 10\n  Top = 10\n  Width = 800\n  Height = 600\n  Caption = 'Form'\n";
    for (int P = 0; P < 100; ++P) {
        const String N = std::to_string(P);
        const String Top = std::to_string(P * 30);
        Text += "  object Panel" + N + ": TPanel\n    Left = 0\n    Top = " + Top +
                "\n    Width = 780\n    Height = 28\n    Anchors = [akLeft, akTop, akRight]\n    Caption = ''\n"
                "    TabOrder = " + N + "\n";
        Text += "    object Label" + N + ": TLabel\n      Left = 4\n      Top = 6\n      Width = 60\n      Height = 13\n"
                "      Caption = 'Field " + N + ":'\n      FocusControl = Edit" + N + "\n    end\n";
        Text += "    object Edit" + N + ": TEdit\n      Left = 70\n      Top = 3\n      Width = 200\n      Height = 21\n"
                "      MaxLength = 64\n      TabOrder = 0\n      Text = 'value " + N + "'\n    end\n";
        Text += "    object Button" + N + ": TButton\n      Left = 280\n      Top = 2\n      Width = 75\n      Height = 25\n"
                "      Caption = 'Apply'\n      Enabled = False\n      TabOrder = 1\n    end\n";
        Text += "    object Check" + N + ": TCheckBox\n      Left = 370\n      Top = 5\n      Width = 120\n      Height = 17\n"
                "      Caption = 'Enabled'\n      State = cbChecked\n      TabOrder = 2\n    end\n";
        Text += "  end\n";
    }
    return Text + "end\n";
}

const String& Text() {
    static const String Form = FormText();
    return Form;
}

// The reference: each line split into words; "object" opens a component, "end" closes it, and a
// property line puts its value text under "Component.Property".
std::unordered_map<String, String> Tokenize(const String& S) {
    std::unordered_map<String, String> Values;
    std::vector<String> Open;
    size_t P = 0;
    while (P < S.size()) {
        const size_t End = S.find('\n', P);
        size_t B = P;
        while (B < End && S[B] == ' ') ++B;
        const size_t Word = S.find_first_of(" :=", B);
        const String First = S.substr(B, std::min(Word, End) - B);
        if (First == "object") {
            const size_t NameEnd = S.find(':', Word + 1);
            Open.push_back(S.substr(Word + 1, NameEnd - Word - 1));
        } else if (First == "end") {
            Open.pop_back();
        } else {
            const size_t Value = S.find("= ", Word) + 2;
            Values[Open.back() + "." + First] = S.substr(Value, End - Value);
        }
        P = End + 1;
    }
    return Values;
}

// The form classes registered, and no message box waiting for a user.
void PrepareReading() {
    RegisterFormsClasses();
    Application->SetUnattended(true);
}

// Stream holds Form's text, ready to read.
void Fill(TMemoryStream& Stream, const String& Form) {
    Stream.WriteBuffer(Form.data(), Int64(Form.size()));
    Stream.SetPosition(0);
}

void BM_ReadForm(benchmark::State& State) {
    PrepareReading();
    for (auto _ : State) {
        State.PauseTiming();
        auto Form = std::make_unique<TForm>(nullptr);
        TMemoryStream Stream;
        Fill(Stream, Text());
        State.ResumeTiming();
        ReadForm(&Stream, Form.get());
        benchmark::DoNotOptimize(Form->ComponentCount());
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.counters["components"] = 500;
}

void BM_TokenizeForm(benchmark::State& State) {
    for (auto _ : State) {
        std::unordered_map<String, String> Values = Tokenize(Text());
        benchmark::DoNotOptimize(Values.size());
        State.PauseTiming();
        Values.clear();
        State.ResumeTiming();
    }
}

// Reads Form into a new form once an iteration, timing the reading only; answers the heap the
// loaded form held.
size_t TimeReading(benchmark::State& State, const String& Form) {
    PrepareReading();
    size_t Held = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Target = std::make_unique<TForm>(nullptr);
        TMemoryStream Stream;
        Fill(Stream, Form);
        const size_t Before = HeapInUse();
        State.ResumeTiming();
        ReadForm(&Stream, Target.get());
        State.PauseTiming();
        Held = HeapInUse() - Before;
        Target.reset();
        State.ResumeTiming();
    }
    return Held;
}

// A form of Count unnamed siblings of one class, each with the properties Body gives for its index.
String SiblingsForm(const String& ClassName, int64_t Count, String (*Body)(int64_t) = nullptr) {
    String Form = "object Form1: TForm\n";
    for (int64_t I = 0; I < Count; ++I) Form += "  object " + ClassName + "\n" + (Body ? Body(I) : "") + "  end\n";
    return Form + "end\n";
}

// Unnamed siblings of one class, time per sibling.
void ReadSiblings(benchmark::State& State, const String& ClassName) {
    const size_t Held = TimeReading(State, SiblingsForm(ClassName, State.range(0)));
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["held_bytes_per_item"] = double(Held) / double(State.range(0));
}

// A form read with that many unnamed panels (stacked on one place, as panels without bounds
// are), outside the timing; Timed then works on it. Time per panel.
template <typename TTimed>
void WithSiblingPanels(benchmark::State& State, TTimed Timed, String (*Body)(int64_t) = nullptr) {
    PrepareReading();
    const String Form = SiblingsForm("TPanel", State.range(0), Body);
    for (auto _ : State) {
        State.PauseTiming();
        auto Target = std::make_unique<TForm>(nullptr);
        TMemoryStream Stream;
        Fill(Stream, Form);
        ReadForm(&Stream, Target.get());
        State.ResumeTiming();
        Timed(State, Target);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_FreeSiblingPanels(benchmark::State& State) {
    WithSiblingPanels(State, [](benchmark::State&, std::unique_ptr<TForm>& Target) { Target.reset(); });
}

// Showing and painting it; freeing it is left out.
void ShowAndPaint(benchmark::State& Timing, std::unique_ptr<TForm>& Target) {
    Target->Show();
    ProcessPendingMessages();
    Timing.PauseTiming();
    Target.reset();
    Timing.ResumeTiming();
}

void BM_PaintSiblingPanels(benchmark::State& State) { WithSiblingPanels(State, ShowAndPaint); }

// Each panel in a place of its own that shows: rows of 400 panels of 2 x 2 pixels on a form of
// 800 x 500.
void BM_PaintPlacedPanels(benchmark::State& State) {
    WithSiblingPanels(
        State,
        [](benchmark::State& Timing, std::unique_ptr<TForm>& Target) {
            Target->SetClientWidth(800);
            Target->SetClientHeight(500);
            ShowAndPaint(Timing, Target);
        },
        [](int64_t I) {
            return "    Left = " + std::to_string(I % 400 * 2) + "\n    Top = " + std::to_string(I / 400 * 2) +
                   "\n    Width = 2\n    Height = 2\n";
        });
}

// Each panel aligned to the top, below the one before.
void BM_PaintAlignedPanels(benchmark::State& State) {
    WithSiblingPanels(State, ShowAndPaint, [](int64_t I) {
        return "    Top = " + std::to_string(I * 4) + "\n    Height = 4\n    Align = alTop\n";
    });
}

// Read into a form already shown, then painted.
void BM_ReadPanelsShown(benchmark::State& State) {
    PrepareReading();
    const String Form = SiblingsForm("TPanel", State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto Target = std::make_unique<TForm>(nullptr);
        Target->Show();
        ProcessPendingMessages();
        TMemoryStream Stream;
        Fill(Stream, Form);
        State.ResumeTiming();
        ReadForm(&Stream, Target.get());
        ProcessPendingMessages();
        State.PauseTiming();
        Target.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_ReadSiblingLabels(benchmark::State& State) { ReadSiblings(State, "TLabel"); }
void BM_ReadSiblingActionLists(benchmark::State& State) { ReadSiblings(State, "TActionList"); }
void BM_ReadSiblingPanels(benchmark::State& State) { ReadSiblings(State, "TPanel"); }

// A form with one component of ClassName whose collection Property holds that many items of Item.
void ReadCollectionItems(benchmark::State& State, const String& ClassName, const String& Property, const String& Item) {
    String Form = "object Form1: TForm\n  object Holder: " + ClassName + "\n    " + Property + " = <";
    for (int64_t I = 0; I < State.range(0); ++I) Form += "\n      item" + Item + "\n      end";
    Form += ">\n  end\nend\n";
    const size_t Held = TimeReading(State, Form);
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["held_bytes_per_item"] = double(Held) / double(State.range(0));
}

void BM_ReadStatusPanels(benchmark::State& State) {
    ReadCollectionItems(State, "TStatusBar", "Panels", "\n        Width = 50");
}

void BM_ReadTabGroups(benchmark::State& State) {
    RegisterRibbonClasses();
    ReadCollectionItems(State, "TVazToolBarPager", "TabGroups", "\n        Caption = 'Group'");
}

}  // namespace

BENCHMARK(BM_ReadForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSiblingLabels)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadSiblingActionLists)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadSiblingPanels)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintSiblingPanels)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintPlacedPanels)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintAlignedPanels)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadPanelsShown)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FreeSiblingPanels)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadStatusPanels)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadTabGroups)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter Reporter({{"500-component form, text / tokenizer", "BM_ReadForm", {"BM_TokenizeForm"}, 3.0}});
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
