// The one clock behind GetTickCount, Sleep, Now and the timers. Tests install a TManualClock and
// step it, so nothing waits on real time.
#pragma once
#include <atomic>

#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

class TClock {
public:
    virtual ~TClock() = default;
    virtual ULONGLONG TickCount() = 0;  // milliseconds since an arbitrary start
    virtual TDateTime Now() = 0;        // local time
    virtual void Sleep(DWORD Milliseconds) = 0;
};

// Monotonic ticks since boot, the system's local time and real sleeping.
class TSystemClock : public TClock {
public:
    ULONGLONG TickCount() override;
    TDateTime Now() override;
    void Sleep(DWORD Milliseconds) override;
};

// Time moves only when stepped; Sleep steps it by the time asked and returns at once.
class TManualClock : public TClock {
public:
    explicit TManualClock(TDateTime Start = 46000.5, ULONGLONG StartTicks = 1000);

    void Advance(ULONGLONG Milliseconds) { FTicks += Milliseconds; }
    ULONGLONG TickCount() override { return FTicks; }
    TDateTime Now() override;
    void Sleep(DWORD Milliseconds) override { Advance(Milliseconds); }

private:
    const TDateTime FStart;
    const ULONGLONG FStartTicks;
    std::atomic<ULONGLONG> FTicks;
};

// Installs Clock (nullptr: the system clock) for every caller, Now included, and returns the one
// it replaced. The caller keeps ownership and must restore the previous clock before freeing it.
TClock* SetClock(TClock* Clock);
TClock& Clock();
