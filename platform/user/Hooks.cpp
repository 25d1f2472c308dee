// Hook chains: the newest hook runs first and hands on with CallNextHookEx. A chain does not run
// again on a thread that is already inside it.
#include <algorithm>
#include <atomic>

#include "platform/user/UserPrivate.h"

namespace {

struct THook {
    HHOOK Handle = nullptr;
    int Id = 0;
    HOOKPROC Proc = nullptr;
    DWORD ThreadId = 0;  // 0: every thread
};

constexpr int FirstId = WH_MSGFILTER, LastId = WH_CALLWNDPROCRET;
constexpr int Slots = LastId - FirstId + 1;

std::mutex HooksLock;
std::vector<THook> Hooks;  // newest first
std::atomic<int> Counts[Slots];
UINT_PTR NextHook = 0x20000;
thread_local bool Inside[Slots];

bool Supported(int Id) {
    return Id == WH_MSGFILTER || Id == WH_KEYBOARD || Id == WH_GETMESSAGE || Id == WH_CALLWNDPROC ||
           Id == WH_MOUSE || Id == WH_CALLWNDPROCRET;
}

bool Applies(const THook& H, int Id, DWORD ThreadId) {
    return H.Id == Id && (H.ThreadId == 0 || H.ThreadId == ThreadId);
}

// The first hook of the chain after Previous (nullptr: the first of all).
bool NextInChain(int Id, HHOOK Previous, THook& Next) {
    DWORD ThreadId = CurrentThread();
    std::lock_guard Guard(HooksLock);
    auto It = Hooks.begin();
    if (Previous) {
        It = std::find_if(Hooks.begin(), Hooks.end(), [&](const THook& H) { return H.Handle == Previous; });
        if (It == Hooks.end()) return false;
        ++It;
    }
    It = std::find_if(It, Hooks.end(), [&](const THook& H) { return Applies(H, Id, ThreadId); });
    if (It == Hooks.end()) return false;
    Next = *It;
    return true;
}

}  // namespace

HHOOK SetWindowsHookEx(int IdHook, HOOKPROC Proc, HINSTANCE /*Module*/, DWORD ThreadId) {
    if (!Supported(IdHook) || !Proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard Guard(HooksLock);
    NextHook += 4;
    THook H{reinterpret_cast<HHOOK>(NextHook), IdHook, Proc, ThreadId};
    Hooks.insert(Hooks.begin(), H);
    Counts[IdHook - FirstId]++;
    return H.Handle;
}

BOOL UnhookWindowsHookEx(HHOOK Hook) {
    std::lock_guard Guard(HooksLock);
    auto It = std::find_if(Hooks.begin(), Hooks.end(), [&](const THook& H) { return H.Handle == Hook; });
    if (It == Hooks.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    Counts[It->Id - FirstId]--;
    Hooks.erase(It);
    return TRUE;
}

bool HasHooks(int IdHook) { return Counts[IdHook - FirstId] > 0 && !Inside[IdHook - FirstId]; }

LRESULT CallHooks(int IdHook, int Code, WPARAM WParam, LPARAM LParam) {
    THook First;
    if (Inside[IdHook - FirstId] || !NextInChain(IdHook, nullptr, First)) return 0;
    Inside[IdHook - FirstId] = true;
    LRESULT Result = First.Proc(Code, WParam, LParam);
    Inside[IdHook - FirstId] = false;
    return Result;
}

LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam) {
    int Id;
    {
        std::lock_guard Guard(HooksLock);
        auto It = std::find_if(Hooks.begin(), Hooks.end(), [&](const THook& H) { return H.Handle == Hook; });
        if (It == Hooks.end()) return 0;
        Id = It->Id;
    }
    THook Next;
    return NextInChain(Id, Hook, Next) ? Next.Proc(Code, WParam, LParam) : 0;
}

BOOL CallMsgFilter(LPMSG Msg, int Code) {
    if (!Msg || !HasHooks(WH_MSGFILTER)) return FALSE;
    return CallHooks(WH_MSGFILTER, Code, 0, reinterpret_cast<LPARAM>(Msg)) ? TRUE : FALSE;
}
