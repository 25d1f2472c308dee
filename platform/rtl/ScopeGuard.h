// TScopeGuard: cleanup written once, run when the scope ends by return or by exception.
//
//     Strings->BeginUpdate();
//     TScopeGuard EndUpdate([&] { Strings->EndUpdate(); });
#pragma once
#include <exception>
#include <utility>

template <typename TCleanup>
class TScopeGuard {
public:
    explicit TScopeGuard(TCleanup Cleanup) : FCleanup(std::move(Cleanup)) {}
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;

    // On the normal path an exception of the cleanup reaches the caller. While another is on its
    // way, the cleanup's own is dropped: the first error is the one that explains what happened.
    ~TScopeGuard() noexcept(false) {
        if (std::uncaught_exceptions() == FUncaught) {
            FCleanup();
            return;
        }
        try {
            FCleanup();
        } catch (...) {
        }
    }

private:
    TCleanup FCleanup;
    int FUncaught = std::uncaught_exceptions();
};
