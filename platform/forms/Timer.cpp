#include "platform/forms/Timer.h"

#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    if (FRunning) KillTimer(FWindowHandle, 1);
    if (FWindowHandle) DeallocateHWnd(FWindowHandle);
}

void TTimer::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value) {
    if (FInterval == Value) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    OnTimer = std::move(Value);
    UpdateTimer();
}

const TPropTable* TTimer::PublishedProperties() const {
    using C = TTimer;
    static const TPropTable Table(TComponent::PublishedProperties(),
                                  {BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
                                   IntegerProp("Interval", &C::Interval, &C::SetInterval, 1000)});
    return &Table;
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

// A new interval starts counting from now.
void TTimer::UpdateTimer() {
    if (FRunning) KillTimer(FWindowHandle, 1);
    FRunning = false;
    if (IsLoading(this)) return;
    if (FEnabled && FInterval != 0 && OnTimer) {
        if (!FWindowHandle) FWindowHandle = AllocateHWnd([this](TMessage& M) { WndProc(M); });
        if (!SetTimer(FWindowHandle, 1, FInterval, nullptr)) throw EOutOfResources("Not enough timers available");
        FRunning = true;
    }
}

void TTimer::WndProc(TMessage& Message) {
    if (Message.Msg != WM_TIMER) {
        Message.Result = DefWindowProc(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    try {
        Timer();
    } catch (...) {
        Application->HandleException(nullptr);  // the handler may have freed the timer
    }
}

// The handler runs from a copy: it may free the timer, and its captures must outlive that.
void TTimer::Timer() {
    if (!FEnabled || !OnTimer) return;
    const TNotifyEvent Handler = OnTimer;
    Handler(this);
}
