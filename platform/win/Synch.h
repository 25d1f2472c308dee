// Waitable kernel objects: events, and the wait that also serves process handles.
#pragma once
#include <condition_variable>
#include <mutex>

#include "platform/win/Kernel32.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// A kernel object that WaitForSingleObject can wait on.
class TWaitableObject : public TKernelObject {
public:
    // True when the object is signalled within Milliseconds (INFINITE: no limit).
    virtual bool WaitFor(DWORD Milliseconds) = 0;
};

class TEventObject : public TWaitableObject {
public:
    TEventObject(bool ManualReset, bool InitialState)
        : FManualReset(ManualReset), FSignalled(InitialState) {}
    bool WaitFor(DWORD Milliseconds) override;
    void Set();
    void Reset();

private:
    std::mutex FLock;
    std::condition_variable FChanged;
    const bool FManualReset;
    bool FSignalled;
};

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                    LPCSTR lpName);
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset,
                          BOOL bInitialState, LPCSTR lpName) {
    return CreateEventA(lpEventAttributes, bManualReset, bInitialState, lpName);
}
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
