#include "platform/win/Synch.h"

#include <chrono>

bool TEventObject::WaitFor(DWORD Milliseconds) {
    std::unique_lock Lock(FLock);
    const auto Signalled = [this] { return FSignalled; };
    if (Milliseconds == INFINITE)
        FChanged.wait(Lock, Signalled);
    else if (!FChanged.wait_for(Lock, std::chrono::milliseconds(Milliseconds), Signalled))
        return false;
    if (!FManualReset) FSignalled = false;
    return true;
}

void TEventObject::Set() {
    {
        std::lock_guard Lock(FLock);
        FSignalled = true;
    }
    FChanged.notify_all();
}

void TEventObject::Reset() {
    std::lock_guard Lock(FLock);
    FSignalled = false;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
    if (lpName && *lpName) {  // named events would be shared across processes
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    return RegisterKernelObject(std::make_unique<TEventObject>(bManualReset, bInitialState));
}

BOOL SetEvent(HANDLE hEvent) {
    auto* Event = KernelObjectOf<TEventObject>(hEvent);
    if (!Event) return FALSE;
    Event->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent) {
    auto* Event = KernelObjectOf<TEventObject>(hEvent);
    if (!Event) return FALSE;
    Event->Reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    auto* Object = KernelObjectOf<TWaitableObject>(hHandle);
    if (!Object) return WAIT_FAILED;
    return Object->WaitFor(dwMilliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}
