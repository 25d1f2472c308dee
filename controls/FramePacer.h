// Work the screen cannot show more often than once a frame: asked again within a frame of the
// last time, it waits for the frame's end and is done then once, however often it was asked.
#pragma once
#include <functional>
#include <optional>

#include "platform/forms/Timer.h"
#include "platform/win/Kernel32.h"

class TFramePacer {
public:
    static constexpr DWORD FrameInterval = 16;

    // The frame's timer belongs to Owner.
    TFramePacer(TComponent* Owner, std::function<void()> Work) : FWork(std::move(Work)), FTimer(new TTimer(Owner)) {
        FTimer->SetEnabled(false);
        FTimer->SetOnTimer([this](TObject*) { DoNow(); });
    }
    TFramePacer(const TFramePacer&) = delete;
    TFramePacer& operator=(const TFramePacer&) = delete;

    void Request() {
        const DWORD Now = GetTickCount();
        if (FDoneAt && Now - *FDoneAt < FrameInterval) {
            if (!FTimer->Enabled()) {
                FTimer->SetInterval(FrameInterval - (Now - *FDoneAt));
                FTimer->SetEnabled(true);
            }
            return;
        }
        DoNow();
    }
    // Forgets what waits for the frame's end.
    void Cancel() { FTimer->SetEnabled(false); }

private:
    void DoNow() {
        FTimer->SetEnabled(false);
        FDoneAt = GetTickCount();
        FWork();
    }

    std::function<void()> FWork;
    TTimer* FTimer;
    std::optional<DWORD> FDoneAt;
};
