// The window manager's message and paint paths: sending and posting through a window procedure,
// repainting a form of 200 real controls (aim: under 2 ms), and a list box filled an item at a
// time against the same list box filled in one update (aim: at most 3 times its cost).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"

namespace {

LRESULT CountingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    static LRESULT Count = 0;
    if (Msg == WM_USER) return ++Count;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

void RegisterBenchClasses() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    WNDCLASSEX C;
    C.lpfnWndProc = CountingProc;
    C.lpszClassName = "BenchCounting";
    RegisterClassEx(&C);
}

constexpr int Messages = 10000;

void BM_SendMessage(benchmark::State& State) {
    RegisterBenchClasses();
    HWND W = CreateWindowEx(0, "BenchCounting", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (auto _ : State)
        for (int I = 0; I < Messages; ++I) benchmark::DoNotOptimize(SendMessage(W, WM_USER, WPARAM(I), 0));
    State.SetItemsProcessed(State.iterations() * Messages);
    DestroyWindow(W);
}
BENCHMARK(BM_SendMessage);

void BM_PostAndDispatch(benchmark::State& State) {
    RegisterBenchClasses();
    HWND W = CreateWindowEx(0, "BenchCounting", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG Msg;
    for (auto _ : State) {
        for (int I = 0; I < Messages; ++I) PostMessage(W, WM_USER, WPARAM(I), 0);
        while (PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&Msg);
    }
    State.SetItemsProcessed(State.iterations() * Messages);
    DestroyWindow(W);
}
BENCHMARK(BM_PostAndDispatch);

// A form of 200 real controls (buttons, edits, check boxes and labels, 50 of each) repainted
// whole, as when it is uncovered: erase, frames and every control's own painting.
void BM_RepaintFormOf200Controls(benchmark::State& State) {
    Application->SetUnattended(true);
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 1000, 640);
    for (int I = 0; I < 200; ++I) {
        const int Left = 10 + (I % 8) * 120, Top = 10 + (I / 8) * 24;
        TControl* Control = nullptr;
        switch (I % 4) {
            case 0: {
                auto* Button = new TButton(&Form);
                Button->SetCaption("Button " + std::to_string(I));
                Control = Button;
                break;
            }
            case 1: {
                auto* Edit = new TEdit(&Form);
                Edit->SetText("Edit text " + std::to_string(I));
                Control = Edit;
                break;
            }
            case 2: {
                auto* Check = new TCheckBox(&Form);
                Check->SetCaption("Check " + std::to_string(I));
                Check->SetChecked(I % 8 == 2);
                Control = Check;
                break;
            }
            default: {
                auto* Label = new TLabel(&Form);
                Label->SetCaption("Label " + std::to_string(I));
                Control = Label;
            }
        }
        Control->SetParent(&Form);
        Control->SetBounds(Left, Top, 110, 21);
    }
    Form.Show();
    const HWND Wnd = Form.Handle();
    RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (auto _ : State)
        RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_RepaintFormOf200Controls)->Unit(benchmark::kMicrosecond);

// A list box on a shown form filled with 100,000 items one Add at a time, against the same items
// added to it in one update.
constexpr int ListItems = 100000;

const std::vector<String>& ListTexts() {
    static const std::vector<String> Texts = [] {
        std::vector<String> Made;
        for (int I = 0; I < ListItems; ++I) Made.push_back("Item " + std::to_string(I));
        return Made;
    }();
    return Texts;
}

void ListBoxAdd(benchmark::State& State, bool OneUpdate) {
    Application->SetUnattended(true);
    for (auto _ : State) {
        State.PauseTiming();
        auto Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 400, 300);
        auto* List = new TListBox(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(10, 10, 200, 200);
        Form->Show();
        ProcessPendingMessages();
        State.ResumeTiming();
        if (OneUpdate) List->Items()->BeginUpdate();
        for (const String& Text : ListTexts()) List->Items()->Add(Text);
        if (OneUpdate) List->Items()->EndUpdate();
        ProcessPendingMessages();
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * ListItems);
}

void BM_ListBoxAddOneAtATime(benchmark::State& State) { ListBoxAdd(State, false); }
void BM_ListBoxAddInOneUpdate(benchmark::State& State) { ListBoxAdd(State, true); }
BENCHMARK(BM_ListBoxAddOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ListBoxAddInOneUpdate)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"list box, Add one at a time / in one update", "BM_ListBoxAddOneAtATime", {"BM_ListBoxAddInOneUpdate"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
