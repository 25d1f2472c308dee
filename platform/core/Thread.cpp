#include "platform/core/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One call for the main thread. Synchronize waits for Done; Queue does not wait.
struct TSyncRequest {
    TThread* Thread = nullptr;
    TThreadMethod Method;
    bool Waited = false;
    bool Done = false;
    std::exception_ptr Error;
};

// The queue of calls for the main thread. Never destroyed: a thread that frees itself may still
// queue or signal while the program's statics go at exit.
struct TSyncState {
    std::mutex Lock;
    // Signalled when a request arrives, a request is done, or a thread finishes.
    std::condition_variable Changed;
    std::deque<std::shared_ptr<TSyncRequest>> Queue;
};
TSyncState& Sync() {
    static auto* Instance = new TSyncState;
    return *Instance;
}

void Enqueue(std::shared_ptr<TSyncRequest> Request) {
    TThread* Thread = Request->Thread;
    {
        std::lock_guard Lock(Sync().Lock);
        Sync().Queue.push_back(std::move(Request));
    }
    Sync().Changed.notify_all();
    if (WakeMainThread) WakeMainThread(Thread);
}

// Joins the system threads of threads that freed themselves. Each is added by its own thread as
// the last thing it does, so joining the ones added earlier never waits long.
class TReaper {
public:
    void Add(std::thread Finished) {
        std::lock_guard Lock(FLock);
        JoinAll();
        FThreads.push_back(std::move(Finished));
    }
    void JoinAtExit() {
        std::lock_guard Lock(FLock);
        JoinAll();
    }

private:
    void JoinAll() {
        for (std::thread& Thread : FThreads) Thread.join();
        FThreads.clear();
    }
    std::mutex FLock;
    std::vector<std::thread> FThreads;
};

// Never destroyed, as a thread may finish while the program exits; what finished before is joined.
TReaper& Reaper() {
    static auto* Instance = new TReaper;
    return *Instance;
}
struct TReaperAtExit {
    ~TReaperAtExit() { Reaper().JoinAtExit(); }
} ReaperAtExit;

}  // namespace

const TThreadID MainThreadID = CurrentThreadID();
TNotifyEvent WakeMainThread;

// A thread's id is asked for at every look at the message queue: it is asked of the system once.
TThreadID CurrentThreadID() {
    thread_local const TThreadID Id = TThreadID(::syscall(SYS_gettid));
    return Id;
}

bool IsMainThread() { return CurrentThreadID() == MainThreadID; }

bool CheckSynchronize(Integer Timeout) {
    if (!IsMainThread())
        throw EThread("CheckSynchronize called from thread $" + IntToHex(Integer(CurrentThreadID()), 8) +
                      ", which is NOT the main thread");
    std::unique_lock Lock(Sync().Lock);
    if (Timeout > 0)
        Sync().Changed.wait_for(Lock, std::chrono::milliseconds(Timeout), [] { return !Sync().Queue.empty(); });
    bool Ran = false;
    while (!Sync().Queue.empty()) {
        const std::shared_ptr<TSyncRequest> Request = std::move(Sync().Queue.front());
        Sync().Queue.pop_front();
        Lock.unlock();
        Ran = true;
        if (!Request->Waited) {
            Request->Method();  // an exception here leaves the rest queued for the next call
            Lock.lock();
            continue;
        }
        try {
            Request->Method();
        } catch (...) {
            Request->Error = std::current_exception();
        }
        Lock.lock();
        Request->Done = true;
        Sync().Changed.notify_all();
    }
    return Ran;
}

// ---------------------------------------------------------------------------------------------
// TThread

TThread::~TThread() {
    if (FStarted && !FFinished) {
        Terminate();
        WaitFor();
    }
    if (FThread.joinable()) FThread.join();
    RemoveQueuedEvents(this);
}

void TThread::Start() {
    if (FStarted.exchange(true)) throw EThread("Cannot call Start on a running or suspended thread");
    // Held until FThread is assigned: a thread that frees itself takes FThread along, and may get
    // there before the assignment has finished.
    std::lock_guard Lock(FLock);
    FThread = std::thread(&TThread::Run, this);
}

Integer TThread::WaitFor() {
    if (!FStarted) throw EThread("Cannot wait for a thread that was not started");
    if (IsMainThread()) {
        while (!FFinished) {
            {
                std::unique_lock Lock(Sync().Lock);
                Sync().Changed.wait(Lock, [this] { return FFinished || !Sync().Queue.empty(); });
            }
            CheckSynchronize();
        }
    } else {
        std::unique_lock Lock(FLock);
        FFinishedChanged.wait(Lock, [this] { return FFinished.load(); });
    }
    return FReturnValue;
}

void TThread::DoTerminate() {
    if (OnTerminate) Synchronize([this] { OnTerminate(this); });
}

void TThread::Run(TThread* Self) {
    Self->FThreadID = CurrentThreadID();
    try {
        if (!Self->FTerminated) Self->Execute();
    } catch (...) {
        Self->FFatalException = std::current_exception();
    }
    try {
        Self->DoTerminate();
    } catch (...) {
        if (!Self->FFatalException) Self->FFatalException = std::current_exception();
    }
    if (!Self->FFreeOnTerminate) {
        Self->MarkFinished();  // Self may be freed from here on
        return;
    }
    std::thread Own;
    {
        std::lock_guard Lock(Self->FLock);
        Own = std::move(Self->FThread);
    }
    Self->MarkFinished();
    delete Self;
    Reaper().Add(std::move(Own));
}

void TThread::MarkFinished() {
    {
        std::lock_guard Lock(FLock);
        std::lock_guard SyncGuard(Sync().Lock);
        FFinished = true;
    }
    FFinishedChanged.notify_all();
    Sync().Changed.notify_all();
}

void TThread::Synchronize(TThread* AThread, const TThreadMethod& Method) {
    if (IsMainThread()) {
        Method();
        return;
    }
    auto Request = std::make_shared<TSyncRequest>();
    Request->Thread = AThread;
    Request->Method = Method;
    Request->Waited = true;
    Enqueue(Request);
    {
        std::unique_lock Lock(Sync().Lock);
        Sync().Changed.wait(Lock, [&] { return Request->Done; });
    }
    if (Request->Error) std::rethrow_exception(Request->Error);
}

void TThread::Queue(TThread* AThread, TThreadMethod Method) {
    if (IsMainThread()) {
        Method();
        return;
    }
    auto Request = std::make_shared<TSyncRequest>();
    Request->Thread = AThread;
    Request->Method = std::move(Method);
    Enqueue(std::move(Request));
}

void TThread::RemoveQueuedEvents(TThread* AThread) {
    std::lock_guard Lock(Sync().Lock);
    std::erase_if(Sync().Queue, [AThread](const std::shared_ptr<TSyncRequest>& Request) {
        return !Request->Waited && Request->Thread == AThread;
    });
}
