// The screen at a resolution for the lifetime of the object: every monitor takes Dpi, as on a
// machine started there, and the monitors are put back as they were afterwards.
#pragma once
#include <vector>

#include "platform/user/User.h"

class TScreenAt {
public:
    explicit TScreenAt(int Dpi) {
        std::vector<TMonitorArea> Scaled = FMonitors;
        for (TMonitorArea& M : Scaled) M.PixelsPerInch = Dpi;
        SetMonitors(Scaled);
    }
    ~TScreenAt() { SetMonitors(FMonitors); }
    TScreenAt(const TScreenAt&) = delete;
    TScreenAt& operator=(const TScreenAt&) = delete;

private:
    const std::vector<TMonitorArea> FMonitors = GetMonitors();
};
