// Timers on the one clock: due times in clock ticks, WM_TIMER made when the queue is asked and
// the timer is due, rescheduled from the moment it is taken.
#include <algorithm>

#include "platform/user/UserPrivate.h"
#include "platform/win/Clock.h"

namespace {

struct TTimer {
    HWND Wnd = nullptr;
    UINT_PTR Id = 0;
    UINT Elapse = 0;
    TIMERPROC Proc = nullptr;
    DWORD ThreadId = 0;
    ULONGLONG Due = 0;
};

std::mutex TimersLock;
std::vector<TTimer> Timers;
UINT_PTR NextThreadTimerId = 0x7FFF;

ULONGLONG Now() { return Clock().TickCount(); }

}  // namespace

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc) {
    DWORD ThreadId = CurrentThread();
    if (Wnd) {
        PWnd W = FindWnd(Wnd);
        if (!W) return 0;
        ThreadId = W->ThreadId;
    }
    Elapse = std::clamp<UINT>(Elapse, USER_TIMER_MINIMUM, 0x7FFFFFFF);
    std::lock_guard Guard(TimersLock);
    auto It = std::find_if(Timers.begin(), Timers.end(), [&](const TTimer& T) {
        return T.Wnd == Wnd && T.Id == Id && (Wnd || T.ThreadId == ThreadId);
    });
    if (It == Timers.end()) {
        if (!Wnd) Id = ++NextThreadTimerId;
        It = Timers.insert(Timers.end(), TTimer{Wnd, Id, 0, nullptr, ThreadId, 0});
    }
    It->Elapse = Elapse;
    It->Proc = Proc;
    It->Due = Now() + Elapse;
    return Wnd ? (Id ? Id : 1) : Id;
}

BOOL KillTimer(HWND Wnd, UINT_PTR Id) {
    DWORD ThreadId = CurrentThread();
    std::lock_guard Guard(TimersLock);
    auto Count = std::erase_if(Timers, [&](const TTimer& T) {
        return T.Wnd == Wnd && T.Id == Id && (Wnd || T.ThreadId == ThreadId);
    });
    return Count ? TRUE : FALSE;
}

void KillWindowTimers(HWND Wnd) {
    std::lock_guard Guard(TimersLock);
    std::erase_if(Timers, [&](const TTimer& T) { return T.Wnd == Wnd; });
}

bool TimerStillSet(HWND Wnd, UINT_PTR Id, LPARAM Proc) {
    std::lock_guard Guard(TimersLock);
    return std::any_of(Timers.begin(), Timers.end(), [&](const TTimer& T) {
        return T.Wnd == Wnd && T.Id == Id && reinterpret_cast<LPARAM>(T.Proc) == Proc;
    });
}

bool FindDueTimer(DWORD ThreadId, HWND Filter, MSG& Msg, bool Remove) {
    ULONGLONG Ticks = Now();
    std::lock_guard Guard(TimersLock);
    TTimer* Best = nullptr;
    for (auto& T : Timers) {
        if (T.ThreadId != ThreadId || T.Due > Ticks) continue;
        if (Filter && T.Wnd != Filter && !IsChild(Filter, T.Wnd)) continue;
        if (!Best || T.Due < Best->Due) Best = &T;
    }
    if (!Best) return false;
    Msg = MSG{Best->Wnd, WM_TIMER, Best->Id, reinterpret_cast<LPARAM>(Best->Proc), DWORD(Ticks), Input().Cursor};
    if (Remove) Best->Due = Ticks + Best->Elapse;
    return true;
}

ULONGLONG NextTimerDue(DWORD ThreadId) {
    std::lock_guard Guard(TimersLock);
    ULONGLONG Due = ~0ULL;
    for (auto& T : Timers)
        if (T.ThreadId == ThreadId) Due = std::min(Due, T.Due);
    return Due;
}
