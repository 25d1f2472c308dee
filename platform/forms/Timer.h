// A component that calls OnTimer every Interval milliseconds of the platform clock while it is
// enabled and has a handler, through a hidden window of its own, made when it first runs (a
// program may hold many timers that never do). The handler may free the timer.
#pragma once
#include "platform/core/Component.h"
#include "platform/forms/Controls.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    const TPropTable* PublishedProperties() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal Value);  // 0 stops the timer

    TNotifyEvent OnTimer;
    // Setting OnTimer after the timer was enabled needs this to start it.
    void SetOnTimer(TNotifyEvent Value);

protected:
    virtual void Timer();
    void Loaded() override;

private:
    void UpdateTimer();
    void WndProc(TMessage& Message);

    bool FEnabled = true;
    Cardinal FInterval = 1000;
    HWND FWindowHandle = nullptr;
    bool FRunning = false;
};
