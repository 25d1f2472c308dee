// Docked toolbars: one drag step of a toolbar along its row in a top dock panel of 4 rows of 6
// toolbars with 12 buttons each, the bounds going through the rows and the row repacked. Aim: a
// step under 0.5 ms.
#include <benchmark/benchmark.h>

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "toolbars/VazToolBar.h"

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

}  // namespace

BENCHMARK(BM_ToolBarDragStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
