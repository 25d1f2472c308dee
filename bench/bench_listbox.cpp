// The smooth list box with 100,000 items (captions of several words, info on all, notes on every
// tenth, sections by first letter, lookup bar, header, footer, Office 2016 White) in an 800x1000
// list: a full repaint, one kinetic frame (a tick mid-glide with its repaint), a selecting click,
// and a filter step (two letters, then none) with its relayout and paint. The reference draws the
// same visible rows (fill, caption, info) with cairo and pango, keeping the layouts of the rows in
// view as the list keeps its measures; its filter step scans the 100,000 captions, case-folded once
// as the list keeps them, for a case-folded substring and draws the first rows that match (then,
// with no filter, the first rows). Prints the medians of the repetitions and the list's cost over them.
// A second list holds 1,000,000 items of short captions: its filling, the heap it takes per item,
// and its repaint and scroll step, judged by the frame time of 16.7 ms. Last, a shown list filled one
// item at a time without an update bracket, at 1,000, 4,000 and 16,000 items, then painted: the
// time per item should stay within twice its figure at 1,000.
#include <benchmark/benchmark.h>

#include "bench/HeapInUse.h"
#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"  // before glib, whose TRUE and FALSE macros would hide the platform's
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "smooth/VazSmoothListBox.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr Integer ItemCount = 100000;
constexpr Integer ListWidth = 800, ListHeight = 1000;

const char* const Words[] = {"alpha", "bravo", "charlie", "delta",  "echo",   "foxtrot", "golf",
                             "hotel", "india", "juliet",  "kilo",   "lima",   "mike",    "november",
                             "oscar", "papa",  "quebec",  "romeo",  "sierra", "tango",   "uniform",
                             "victor", "whiskey", "xray", "yankee", "zulu"};
constexpr size_t WordCount = std::size(Words);

// Captions sorted by their first word, so that sections group them.
String Caption(Integer I) {
    const Integer First = I * Integer(WordCount) / ItemCount;
    String S = Words[First];
    S[0] = char(S[0] - 32);
    for (Integer K = 1; K <= 3; ++K) S += String(" ") + Words[(I * 7 + K * 11) % WordCount];
    return S + " " + IntToStr(I);
}

String Info(Integer I) { return IntToStr((I * 37) % 9000 + 10) + " KB"; }

struct TListFixture {
    std::unique_ptr<TForm> Form;
    TVazSmoothListBox* List = nullptr;

    TListFixture() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, ListWidth, ListHeight);
        List = new TVazSmoothListBox(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(0, 0, ListWidth, ListHeight);
        List->BeginUpdate();
        for (Integer I = 0; I < ItemCount; ++I) {
            TVazSmoothListBoxItem* Item = List->Items()->Add();
            Item->SetCaption(Caption(I));
            Item->SetInfo(Info(I));
            if (I % 10 == 0) Item->SetNotes("Notes of item " + IntToStr(I));
        }
        List->Sections()->SetVisible(true);
        List->Header()->SetCaption("Header");
        List->Footer()->SetCaption("Footer");
        List->SetComponentStyle(TVexonStyle::tsOffice2016White);
        List->EndUpdate();
        Form->Show();
        ProcessPendingMessages();
    }
    void Repaint() {
        List->Invalidate();
        UpdateWindow(List->Handle());
    }
};

TListFixture& Fixture() {
    static TListFixture F;
    return F;
}

void BM_ListBoxRepaint(benchmark::State& State) {
    TListFixture& F = Fixture();
    F.List->SetNextScrollPosition(250000);
    F.List->SetCurrentScrollPosition(250000);
    for (auto _ : State) F.Repaint();
    State.SetItemsProcessed(State.iterations());
}

void BM_ListBoxFrame(benchmark::State& State) {
    TListFixture& F = Fixture();
    bool Down = true;
    for (auto _ : State) {
        // Mid-glide: a far target keeps every tick moving.
        if (std::abs(F.List->NextScrollPosition() - F.List->CurrentScrollPosition()) < 2000) {
            Down = !Down;
            F.List->SetNextScrollPosition(Down ? 2000000 : 0);
        }
        F.List->SmoothTimerTick(nullptr);
        UpdateWindow(F.List->Handle());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_ListBoxClick(benchmark::State& State) {
    TListFixture& F = Fixture();
    F.List->SetNextScrollPosition(500000);
    F.List->SetCurrentScrollPosition(500000);
    F.Repaint();
    Integer Row = 0;
    for (auto _ : State) {
        Row = (Row + 7) % 25;
        TestClick(F.List->ClientToScreen({300, 100 + Row * 30}));
        ProcessPendingMessages();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_ListBoxFilter(benchmark::State& State) {
    TListFixture& F = Fixture();
    bool Filtered = false;
    for (auto _ : State) {
        Filtered = !Filtered;
        F.List->ApplyFilter(Filtered ? "ta" : "");
        F.Repaint();
    }
    State.SetItemsProcessed(State.iterations());
}

// ---------------------------------------------------------------------------------------------
// A million items of short captions

constexpr Integer MillionCount = 1000000;

// A list box in a form of the same size, without items.
struct TEmptyList {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TVazSmoothListBox* List = new TVazSmoothListBox(Form.get());
    TEmptyList() {
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, ListWidth, ListHeight);
        List->SetParent(Form.get());
        List->SetBounds(0, 0, ListWidth, ListHeight);
        List->SetComponentStyle(TVexonStyle::tsOffice2016White);
    }
    void Fill(Integer Count) {
        List->BeginUpdate();
        for (Integer I = 0; I < Count; ++I) List->Items()->Add()->SetCaption("Item " + IntToStr(I));
        List->EndUpdate();
    }
};

// Filling, with the relayout the update bracket ends with; the heap the filled items take.
void BM_ListBoxFillMillion(benchmark::State& State) {
    size_t Bytes = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto L = std::make_unique<TEmptyList>();
        const size_t Before = HeapInUse();
        State.ResumeTiming();
        L->Fill(MillionCount);
        State.PauseTiming();
        Bytes = HeapInUse() - Before;
        L.reset();
        State.ResumeTiming();
    }
    State.counters["bytes/item"] = double(Bytes) / MillionCount;
}

struct TMillionList : TEmptyList {
    TMillionList() {
        Fill(MillionCount);
        Form->Show();
        ProcessPendingMessages();
    }
};

TVazSmoothListBox* Million() {
    static TMillionList L;
    return L.List;
}

void BM_ListBoxRepaintMillion(benchmark::State& State) {
    TVazSmoothListBox* List = Million();
    List->SetNextScrollPosition(15000000);
    List->SetCurrentScrollPosition(15000000);
    for (auto _ : State) {
        List->Invalidate();
        UpdateWindow(List->Handle());
    }
}

// One kinetic frame far down the list: a tick mid-glide and its repaint.
void BM_ListBoxFrameMillion(benchmark::State& State) {
    TVazSmoothListBox* List = Million();
    bool Down = true;
    for (auto _ : State) {
        if (std::abs(List->NextScrollPosition() - List->CurrentScrollPosition()) < 2000) {
            Down = !Down;
            List->SetNextScrollPosition(Down ? 29000000 : 1000000);
        }
        List->SmoothTimerTick(nullptr);
        UpdateWindow(List->Handle());
    }
}

// Items added one at a time to a shown list, each given its caption, then the paint that follows.
void BM_ListBoxAddShown(benchmark::State& State) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto L = std::make_unique<TEmptyList>();
        L->Form->Show();
        ProcessPendingMessages();
        State.ResumeTiming();
        for (Integer I = 0; I < Count; ++I) L->List->Items()->Add()->SetCaption("Item " + IntToStr(I));
        ProcessPendingMessages();
        State.PauseTiming();
        L.reset();
        State.ResumeTiming();
    }
    State.counters["per_item"] =
        benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---------------------------------------------------------------------------------------------
// The reference: the same rows drawn straight with cairo and pango, and the scan of the captions

struct TDirect {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ListWidth, ListHeight);
    cairo_t* Cr = cairo_create(Surface);
    PangoFontDescription* Font = pango_font_description_from_string("Liberation Sans");
    std::vector<String> Captions, Infos, FoldedCaptions;
    struct TRowLayouts {
        PangoLayout* Caption;
        PangoLayout* Info;
    };
    std::map<Integer, TRowLayouts> Kept;  // of the rows in view, by item
    static constexpr Integer RowsInView = (ListHeight - 80) / 30 + 1;

    TDirect() {
        pango_font_description_set_absolute_size(Font, 8 * 96.0 / 72 * PANGO_SCALE);
        for (Integer I = 0; I < ItemCount; ++I) {
            Captions.push_back(Caption(I));
            Infos.push_back(Info(I));
            gchar* Folded = g_utf8_casefold(Captions.back().c_str(), gssize(Captions.back().size()));
            FoldedCaptions.emplace_back(Folded);
            g_free(Folded);
        }
    }
    PangoLayout* NewLayout(const String& S) {
        PangoLayout* Layout = pango_cairo_create_layout(Cr);
        pango_layout_set_font_description(Layout, Font);
        pango_layout_set_text(Layout, S.c_str(), int(S.size()));
        return Layout;
    }
    const TRowLayouts& LayoutsOf(Integer Item) {
        auto Found = Kept.find(Item);
        if (Found == Kept.end())
            Found = Kept.emplace(Item, TRowLayouts{NewLayout(Captions[size_t(Item)]), NewLayout(Infos[size_t(Item)])})
                        .first;
        return Found->second;
    }
    // The layouts of rows that left the view go.
    void KeepOnly(const std::vector<Integer>& Shown) {
        for (auto It = Kept.begin(); It != Kept.end();) {
            if (std::binary_search(Shown.begin(), Shown.end(), It->first)) {
                ++It;
                continue;
            }
            g_object_unref(It->second.Caption);
            g_object_unref(It->second.Info);
            It = Kept.erase(It);
        }
    }
    void Text(PangoLayout* Layout, double X, double Y) {
        cairo_move_to(Cr, X, Y);
        pango_cairo_show_layout(Cr, Layout);
    }
    // The rows that an 800x1000 list shows between its 40-pixel header and footer: the items of
    // Shown, in ascending order, as many as fit.
    void DrawRows(const std::vector<Integer>& Shown) {
        cairo_set_source_rgb(Cr, 1, 1, 1);
        cairo_paint(Cr);
        for (Integer Row = 0; Row < RowsInView && Row < Integer(Shown.size()); ++Row) {
            const double Y = 40 + Row * 30;
            cairo_rectangle(Cr, 0.5, Y + 0.5, ListWidth - 20, 29);
            cairo_set_source_rgb(Cr, 1, 1, 1);
            cairo_fill_preserve(Cr);
            cairo_set_source_rgb(Cr, 0xD4 / 255.0, 0xD4 / 255.0, 0xD4 / 255.0);
            cairo_stroke(Cr);
            cairo_set_source_rgb(Cr, 0, 0, 0);
            const TRowLayouts& Layouts = LayoutsOf(Shown[size_t(Row)]);
            Text(Layouts.Caption, 6, Y + 8);
            Text(Layouts.Info, ListWidth - 80, Y + 8);
        }
        KeepOnly(Shown);
        cairo_surface_flush(Surface);
    }
};

TDirect& Direct() {
    static TDirect D;
    return D;
}

std::vector<Integer> RowsFrom(Integer First) {
    std::vector<Integer> Rows;
    for (Integer Row = 0; Row < TDirect::RowsInView; ++Row) Rows.push_back(First + Row);
    return Rows;
}

void DirectRows(benchmark::State& State) {
    TDirect& D = Direct();
    Integer First = 8000;
    for (auto _ : State) {
        First = (First + 1) % 60000;
        D.DrawRows(RowsFrom(First));
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectRepaint(benchmark::State& State) { DirectRows(State); }
void BM_DirectFrame(benchmark::State& State) { DirectRows(State); }
void BM_DirectClick(benchmark::State& State) { DirectRows(State); }

void BM_DirectFilter(benchmark::State& State) {
    TDirect& D = Direct();
    gchar* Needle = g_utf8_casefold("ta", -1);
    bool Filtered = false;
    std::vector<Integer> Matches;
    for (auto _ : State) {
        Filtered = !Filtered;
        if (!Filtered) {
            D.DrawRows(RowsFrom(0));
            continue;
        }
        Matches.clear();
        for (Integer I = 0; I < ItemCount; ++I)
            if (std::strstr(D.FoldedCaptions[size_t(I)].c_str(), Needle)) Matches.push_back(I);
        D.DrawRows(Matches);
    }
    g_free(Needle);
    State.SetItemsProcessed(State.iterations());
}

}  // namespace

BENCHMARK(BM_ListBoxRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxClick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectClick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFilter)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectFilter)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFillMillion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ListBoxRepaintMillion)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFrameMillion)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxAddShown)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

int main(int argc, char** argv) {
    TRatioReporter Reporter("ListBox", "list box", {"Repaint", "Frame", "Click", "Filter"}, 10.0);
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
