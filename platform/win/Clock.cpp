#include "platform/win/Clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

#include "platform/rtl/DateUtils.h"
#include "platform/win/Kernel32.h"

namespace {

TSystemClock SystemClock;
std::atomic<TClock*> CurrentClock{nullptr};

}  // namespace

ULONGLONG TSystemClock::TickCount() {
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return ULONGLONG(Now.tv_sec) * 1000 + ULONGLONG(Now.tv_nsec) / 1000000;
}

TDateTime TSystemClock::Now() {
    // Not ::Now(): that reads the installed clock, which may be this one.
    timespec Real{};
    clock_gettime(CLOCK_REALTIME, &Real);
    tm Local{};
    localtime_r(&Real.tv_sec, &Local);
    return EncodeDate(Word(Local.tm_year + 1900), Word(Local.tm_mon + 1), Word(Local.tm_mday)) +
           (Local.tm_hour * 3600000.0 + Local.tm_min * 60000.0 + Local.tm_sec * 1000.0 +
            Real.tv_nsec / 1000000) / MSecsPerDay;
}

void TSystemClock::Sleep(DWORD Milliseconds) {
    if (Milliseconds == 0) {
        sched_yield();
        return;
    }
    timespec Remaining{time_t(Milliseconds / 1000), long(Milliseconds % 1000) * 1000000};
    while (nanosleep(&Remaining, &Remaining) != 0 && errno == EINTR) {
    }
}

TManualClock::TManualClock(TDateTime Start, ULONGLONG StartTicks)
    : FStart(Start), FStartTicks(StartTicks), FTicks(StartTicks) {}

TDateTime TManualClock::Now() { return FStart + double(FTicks - FStartTicks) / MSecsPerDay; }

TClock* SetClock(TClock* NewClock) {
    TClock* Previous = CurrentClock.exchange(NewClock);
    if (NewClock)
        SetNowProvider([NewClock] { return NewClock->Now(); });
    else
        SetNowProvider({});
    return Previous;
}

TClock& Clock() {
    TClock* Current = CurrentClock.load();
    return Current ? *Current : SystemClock;
}

DWORD GetTickCount() { return DWORD(Clock().TickCount()); }

ULONGLONG GetTickCount64() { return Clock().TickCount(); }

void Sleep(DWORD dwMilliseconds) { Clock().Sleep(dwMilliseconds); }
