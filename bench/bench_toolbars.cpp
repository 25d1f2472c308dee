// Docked toolbars: one drag step of a toolbar along its row in a top dock panel of 4 rows of 6
// toolbars with 12 buttons each, the bounds going through the rows and the row repacked (aim: a
// step under 0.5 ms); the repaint of 4 toolbars of 12 glyph buttons against a panel of as many
// framework speed buttons (aim: at most 3 times, under 8 ms); one step of a 100-item toolbar
// shrinking by a pixel toward its minimum, hiding items as it goes (aim: under 0.3 ms).
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

constexpr Integer Rows = 4, ToolBarsPerRow = 6, ButtonsPerToolBar = 12, ButtonWidth = 23;

struct TDockForm {
    TForm Form{nullptr};
    TVazDockPanel* Panel = nullptr;
    std::vector<TVazToolBar*> ToolBars;

    TDockForm() {
        Form.SetBounds(0, 0, 1400, 400);
        Form.Show();
        Panel = new TVazDockPanel(&Form);
        Panel->SetParent(&Form);
        for (Integer R = 0; R < Rows; ++R)
            for (Integer K = 0; K < ToolBarsPerRow; ++K) {
                auto* T = new TVazToolBar(&Form);
                for (Integer B = 0; B < ButtonsPerToolBar; ++B) {
                    auto* Button = new TSpeedButton(&Form);
                    Button->SetParent(T);
                    Button->SetBounds(9 + B * ButtonWidth, 1, ButtonWidth, 22);
                }
                T->SetParent(Panel);
                if (K > 0) Panel->Rows()->MoveToolBarToRow(T, R);
                ToolBars.push_back(T);
            }
        ProcessPendingMessages();
    }
};

void BM_ToolBarDragStep(benchmark::State& State) {
    TDockForm F;
    TVazToolBar* Dragged = F.ToolBars[2 * ToolBarsPerRow + 3];
    const Integer From = Dragged->Left();
    Dragged->SetLeft(From - 4);
    if (Dragged->Left() == From) State.SkipWithError("the toolbar does not move");
    Dragged->SetLeft(From);
    Integer Step = 0;
    for (auto _ : State) {
        // Back and forth by a few pixels, as the pointer moves.
        Dragged->SetLeft(From + (Step++ % 2 == 0 ? -4 : 0));
    }
    State.SetItemsProcessed(State.iterations());
}

// The glyph both sides draw: a disc on a keyed-out ground.
void PaintGlyph(TBitmap& Glyph) {
    Glyph.SetSize(16, 16);
    TCanvas* C = Glyph.Canvas();
    C->Brush()->SetColor(clFuchsia);
    C->FillRect(TRect(0, 0, 16, 16));
    C->Brush()->SetColor(clBlue);
    C->Ellipse(1, 1, 15, 15);
}

constexpr Integer RepaintRows = 4, RepaintButtons = 12;

void Repaint(benchmark::State& State, TForm& Form) {
    ProcessPendingMessages();
    for (auto _ : State)
        RedrawWindow(Form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}

void BM_ToolBarRepaint(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 600, 200);
    Form.Show();
    TBitmap Glyph;
    PaintGlyph(Glyph);
    auto* Panel = new TVazDockPanel(&Form);
    Panel->SetParent(&Form);
    for (Integer R = 0; R < RepaintRows; ++R) {
        auto* T = new TVazToolBar(&Form);
        T->SetParent(Panel);
        for (Integer B = 0; B < RepaintButtons; ++B) {
            auto* Button = new TVazToolBarButton(&Form);
            Button->SetLeft(T->Width() + 100);
            Button->SetGlyph(&Glyph);
            Button->SetVazToolBar(T);
        }
    }
    Repaint(State, Form);
}

void BM_DirectRepaint(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 600, 200);
    Form.Show();
    TBitmap Glyph;
    PaintGlyph(Glyph);
    auto* Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetAlign(TAlign::alTop);
    Panel->SetHeight(RepaintRows * 27);
    for (Integer R = 0; R < RepaintRows; ++R)
        for (Integer B = 0; B < RepaintButtons; ++B) {
            auto* Button = new TSpeedButton(&Form);
            Button->SetParent(Panel);
            Button->SetFlat(true);
            Button->SetGlyph(&Glyph);
            Button->SetBounds(9 + B * ButtonWidth, R * 27 + 2, ButtonWidth, 22);
        }
    Repaint(State, Form);
}

void BM_ToolBarShrinkStep(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 3000, 200);
    Form.Show();
    auto* Panel = new TVazDockPanel(&Form);
    Panel->SetParent(&Form);
    auto* T = new TVazToolBar(&Form);
    T->SetParent(Panel);
    for (Integer I = 0; I < 100; ++I) {
        TControl* Item = I % 10 == 9 ? static_cast<TControl*>(new TVazToolBarSeparator(&Form)) : new TSpeedButton(&Form);
        Item->SetBounds(T->Width() + 100, 1, ButtonWidth, 22);
        Item->SetParent(T);
    }
    ProcessPendingMessages();
    const Integer Full = T->Width(), Least = T->Constraints()->MinWidth();
    TBoundChangeGuard Guard(T);
    for (auto _ : State) {
        if (T->Width() <= Least) {
            State.PauseTiming();
            T->SetWidth(Full);
            State.ResumeTiming();
        }
        T->SetWidth(T->Width() - 1);
    }
    if (T->HiddenControls().empty()) State.SkipWithError("nothing was hidden");
    State.SetItemsProcessed(State.iterations());
}

}  // namespace

BENCHMARK(BM_ToolBarDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolBarRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToolBarShrinkStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"toolbar repaint", "BM_ToolBarRepaint", {"BM_DirectRepaint"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
