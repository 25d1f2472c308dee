// Threads, and the main-thread queue through which they run code on the main thread. The message
// loop drains the queue by calling CheckSynchronize whenever WakeMainThread wakes it.
#pragma once
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/rtl/Object.h"
#include "platform/rtl/Types.h"

using TThreadMethod = std::function<void()>;
using TThreadID = Cardinal;

// The thread that started the program.
extern const TThreadID MainThreadID;
TThreadID CurrentThreadID();
bool IsMainThread();

// Called (with the thread that queued, or nullptr) whenever work is queued for the main thread;
// the window manager sets it to wake its message loop. Set it before starting threads.
extern TNotifyEvent WakeMainThread;

// Runs what threads queued for the main thread, waiting up to Timeout milliseconds for something
// to arrive; true when anything ran. Raises EThread on another thread than the main one.
bool CheckSynchronize(Integer Timeout = 0);

// A thread object is created suspended (C++ builds the derived class after this one, so nothing
// may run Execute earlier) and runs Execute once Start is called.
class TThread : public TObject {
public:
    TThread() = default;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    // Terminates and waits for a running thread, and drops its queued main-thread calls.
    ~TThread() override;

    void Start();
    void Resume() { Start(); }
    // Asks Execute to stop; Execute checks Terminated.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    bool Suspended() const { return !FStarted; }
    bool Finished() const { return FFinished; }
    // Waits until Execute has returned and OnTerminate has run; on the main thread it keeps
    // running queued calls meanwhile. Returns ReturnValue.
    Integer WaitFor();

    // The thread frees itself after OnTerminate; it must then not be waited for or freed.
    bool FreeOnTerminate() const { return FFreeOnTerminate; }
    void SetFreeOnTerminate(bool Value) { FFreeOnTerminate = Value; }
    Integer ReturnValue() const { return FReturnValue; }
    TThreadID ThreadID() const { return FThreadID; }  // 0 until the thread runs
    std::thread::native_handle_type Handle() { return FThread.native_handle(); }
    // What escaped Execute, if anything.
    std::exception_ptr FatalException() const { return FFatalException; }

    // Run after Execute, on the main thread.
    TNotifyEvent OnTerminate;

    // Runs Method on the main thread and waits for it (directly when called there); an exception
    // in Method is raised again in the caller.
    static void Synchronize(TThread* AThread, const TThreadMethod& Method);
    // Runs Method on the main thread later without waiting (directly when called there).
    static void Queue(TThread* AThread, TThreadMethod Method);
    // Drops the calls AThread queued that have not run yet.
    static void RemoveQueuedEvents(TThread* AThread);

protected:
    virtual void Execute() = 0;
    virtual void DoTerminate();
    void Synchronize(const TThreadMethod& Method) { Synchronize(this, Method); }
    void Queue(TThreadMethod Method) { Queue(this, std::move(Method)); }
    void SetReturnValue(Integer Value) { FReturnValue = Value; }

private:
    static void Run(TThread* Self);
    void MarkFinished();

    std::thread FThread;
    std::atomic<bool> FStarted{false};
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFinished{false};
    std::atomic<bool> FFreeOnTerminate{false};
    std::atomic<Integer> FReturnValue{0};
    std::atomic<TThreadID> FThreadID{0};
    std::exception_ptr FFatalException;
    std::mutex FLock;
    std::condition_variable FFinishedChanged;
};
