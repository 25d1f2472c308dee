// Window subclass chains. The window's procedure becomes ChainProc, which walks the chain; each
// call under way keeps its place in a frame of its own, so DefSubclassProc knows who comes next
// even when subclasses come and go during the call. Removed entries stay (marked) until no call
// runs through the chain.
#include <map>

#include "platform/user/UserPrivate.h"

namespace {

struct TSubclass {
    SUBCLASSPROC Proc = nullptr;
    UINT_PTR Id = 0;
    DWORD_PTR RefData = 0;
    bool Removed = false;
};
using PSubclass = std::shared_ptr<TSubclass>;

struct TChain {
    WNDPROC Original = nullptr;
    std::vector<PSubclass> Entries;  // newest first
    int Running = 0;
    bool Gone = false;  // the window had WM_NCDESTROY: the chain goes with the last call
};
using PChain = std::shared_ptr<TChain>;

// A message on its way down one window's chain: Current is the subclass last called.
struct TFrame {
    HWND Wnd = nullptr;
    PChain Chain;
    PSubclass Current;
};
thread_local std::vector<TFrame> Frames;

std::map<HWND, PChain>& Chains() {
    static std::map<HWND, PChain> Map;
    return Map;
}

PChain ChainOf(HWND Wnd) {
    std::lock_guard Guard(UserLock());
    const auto It = Chains().find(Wnd);
    return It == Chains().end() ? nullptr : It->second;
}

PSubclass FindLive(const TChain& Chain, SUBCLASSPROC Proc, UINT_PTR Id) {
    for (const PSubclass& S : Chain.Entries)
        if (!S->Removed && S->Proc == Proc && S->Id == Id) return S;
    return nullptr;
}

LRESULT ChainProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// Drops removed entries once no call needs their places; an empty chain gives the window its
// procedure back, unless someone has put another procedure over ours since.
void Tidy(HWND Wnd, TChain& Chain) {
    if (Chain.Running > 0) return;
    std::erase_if(Chain.Entries, [](const PSubclass& S) { return S->Removed; });
    if (!Chain.Entries.empty()) return;
    if (GetWindowLongPtr(Wnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&ChainProc)) return;
    SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Chain.Original));
    std::lock_guard Guard(UserLock());
    Chains().erase(Wnd);
}

// Calls the subclass after the frame's current one, or the window's own procedure.
LRESULT CallNext(size_t FrameIndex, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const HWND Wnd = Frames[FrameIndex].Wnd;
    const PChain Chain = Frames[FrameIndex].Chain;
    const PSubclass Current = Frames[FrameIndex].Current;
    auto It = Chain->Entries.begin();
    if (Current) It = std::find(Chain->Entries.begin(), Chain->Entries.end(), Current) + 1;
    while (It != Chain->Entries.end() && (*It)->Removed) ++It;
    if (It == Chain->Entries.end()) return CallWindowProc(Chain->Original, Wnd, Msg, WParam, LParam);
    const PSubclass Next = *It;
    Frames[FrameIndex].Current = Next;
    struct TRestore {
        size_t Index;
        PSubclass Current;
        ~TRestore() { Frames[Index].Current = Current; }
    } Restore{FrameIndex, Current};
    return Next->Proc(Wnd, Msg, WParam, LParam, Next->Id, Next->RefData);
}

LRESULT ChainProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const PChain Chain = ChainOf(Wnd);
    if (!Chain) return DefWindowProc(Wnd, Msg, WParam, LParam);
    ++Chain->Running;
    Frames.push_back({Wnd, Chain, nullptr});
    struct TLeave {
        HWND Wnd;
        UINT Msg;
        TChain& Chain;
        ~TLeave() {
            Frames.pop_back();
            --Chain.Running;
            if (Msg == WM_NCDESTROY) Chain.Gone = true;
            if (!Chain.Gone) {
                Tidy(Wnd, Chain);
            } else if (Chain.Running == 0) {
                std::lock_guard Guard(UserLock());
                Chains().erase(Wnd);
            }
        }
    } Leave{Wnd, Msg, *Chain};
    return CallNext(Frames.size() - 1, Msg, WParam, LParam);
}

}  // namespace

BOOL SetWindowSubclass(HWND Wnd, SUBCLASSPROC Proc, UINT_PTR IdSubclass, DWORD_PTR RefData) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Proc || W->ThreadId != CurrentThread()) return FALSE;
    PChain Chain = ChainOf(Wnd);
    if (!Chain) {
        Chain = std::make_shared<TChain>();
        Chain->Original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(Wnd, GWLP_WNDPROC));
        {
            std::lock_guard Guard(UserLock());
            Chains()[Wnd] = Chain;
        }
        SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainProc));
    }
    if (PSubclass Existing = FindLive(*Chain, Proc, IdSubclass)) {
        Existing->RefData = RefData;
        return TRUE;
    }
    Chain->Entries.insert(Chain->Entries.begin(), std::make_shared<TSubclass>(TSubclass{Proc, IdSubclass, RefData}));
    return TRUE;
}

BOOL RemoveWindowSubclass(HWND Wnd, SUBCLASSPROC Proc, UINT_PTR IdSubclass) {
    const PChain Chain = ChainOf(Wnd);
    PSubclass Entry = Chain ? FindLive(*Chain, Proc, IdSubclass) : nullptr;
    if (!Entry) return FALSE;
    Entry->Removed = true;
    Tidy(Wnd, *Chain);
    return TRUE;
}

LRESULT DefSubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    for (size_t I = Frames.size(); I-- > 0;)
        if (Frames[I].Wnd == Wnd) return CallNext(I, Msg, WParam, LParam);
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
