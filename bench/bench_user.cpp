// The window manager's message and paint paths: sending and posting through a window procedure,
// and repainting a window with 200 child windows.
#include <benchmark/benchmark.h>

#include "platform/user/User.h"

namespace {

LRESULT CountingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    static LRESULT Count = 0;
    if (Msg == WM_USER) return ++Count;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

LRESULT FillingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg != WM_PAINT) return DefWindowProc(Wnd, Msg, WParam, LParam);
    PAINTSTRUCT Ps;
    HDC Dc = BeginPaint(Wnd, &Ps);
    FillRect(Dc, &Ps.rcPaint, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    EndPaint(Wnd, &Ps);
    return 0;
}

void RegisterBenchClasses() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    WNDCLASSEX C;
    C.lpfnWndProc = CountingProc;
    C.lpszClassName = "BenchCounting";
    RegisterClassEx(&C);
    C.lpfnWndProc = FillingProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    C.lpszClassName = "BenchFilling";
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

void BM_Repaint200Children(benchmark::State& State) {
    RegisterBenchClasses();
    HWND Top = CreateWindowEx(0, "BenchFilling", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600,
                              nullptr, nullptr, nullptr, nullptr);
    for (int I = 0; I < 200; ++I)
        CreateWindowEx(0, "BenchFilling", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, (I % 20) * 40,
                       (I / 20) * 60, 38, 58, Top, nullptr, nullptr, nullptr);
    for (auto _ : State)
        RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
    DestroyWindow(Top);
}
BENCHMARK(BM_Repaint200Children)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
