#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/core/Thread.h"
#include "platform/rtl/Exceptions.h"

namespace {

// A thread whose Execute is given by the test.
class TTestThread : public TThread {
public:
    explicit TTestThread(std::function<void(TTestThread&)> Body, std::atomic<bool>* Freed = nullptr)
        : FBody(std::move(Body)), FFreed(Freed) {}
    ~TTestThread() override {
        if (FFreed) *FFreed = true;
    }

    using TThread::Queue;
    using TThread::SetReturnValue;
    using TThread::Synchronize;

protected:
    void Execute() override { FBody(*this); }

private:
    std::function<void(TTestThread&)> FBody;
    std::atomic<bool>* FFreed;
};

// Drains the main-thread queue until Done, giving up after about ten seconds.
template <typename TDone>
bool PumpUntil(TDone Done) {
    for (int I = 0; I < 1000 && !Done(); ++I) CheckSynchronize(10);
    return Done();
}

TEST(ThreadTest, SynchronizeRunsOnTheMainThreadAndWaits) {
    std::vector<String> Log;  // touched by the main thread only, or under Synchronize
    TTestThread Thread([&](TTestThread& Self) {
        Self.Synchronize([&] { Log.push_back(IsMainThread() ? "main 1" : "worker 1"); });
        Self.Synchronize([&] { Log.push_back(IsMainThread() ? "main 2" : "worker 2"); });
        Self.SetReturnValue(7);
    });
    EXPECT_TRUE(Thread.Suspended());
    Thread.Start();
    EXPECT_EQ(Thread.WaitFor(), 7);
    EXPECT_EQ(Log, (std::vector<String>{"main 1", "main 2"}));
    EXPECT_NE(Thread.ThreadID(), MainThreadID);
    EXPECT_TRUE(Thread.Finished());
    EXPECT_THROW(Thread.Start(), EThread);
}

TEST(ThreadTest, SynchronizeOnTheMainThreadRunsDirectly) {
    bool Ran = false;
    TThread::Synchronize(nullptr, [&] { Ran = true; });
    EXPECT_TRUE(Ran);
    EXPECT_FALSE(CheckSynchronize());
}

TEST(ThreadTest, ExceptionsReachTheirCaller) {
    TTestThread Thread([](TTestThread& Self) {
        try {
            Self.Synchronize([] { throw EAbort("stop"); });
        } catch (const EAbort&) {
            Self.SetReturnValue(1);
        }
        throw EInOutError("broken");
    });
    Thread.Start();
    EXPECT_EQ(Thread.WaitFor(), 1);
    ASSERT_TRUE(Thread.FatalException());
    EXPECT_THROW(std::rethrow_exception(Thread.FatalException()), EInOutError);
}

TEST(ThreadTest, QueuedCallsRunInOrderWhenTheMainThreadChecks) {
    std::vector<int> Order;
    std::atomic<int> Wakes{0};
    WakeMainThread = [&](TObject*) { ++Wakes; };
    TTestThread Thread([&](TTestThread& Self) {
        for (int I = 1; I <= 3; ++I) Self.Queue([&Order, I] { Order.push_back(I); });
    });
    Thread.Start();
    Thread.WaitFor();
    CheckSynchronize();
    WakeMainThread = nullptr;
    EXPECT_EQ(Order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Wakes, 3);
}

TEST(ThreadTest, FreeingAThreadDropsItsQueuedCalls) {
    bool Ran = false;
    auto* Thread = new TTestThread([&](TTestThread& Self) { Self.Queue([&] { Ran = true; }); });
    Thread->Start();
    while (!Thread->Finished()) std::this_thread::yield();
    delete Thread;
    EXPECT_FALSE(CheckSynchronize());
    EXPECT_FALSE(Ran);
}

TEST(ThreadTest, FreeOnTerminateRunsOnTerminateOnTheMainThreadThenFrees) {
    std::atomic<bool> Freed{false};
    bool TerminateOnMain = false;
    auto* Thread = new TTestThread([](TTestThread&) {}, &Freed);
    Thread->SetFreeOnTerminate(true);
    Thread->OnTerminate = [&](TObject* Sender) { TerminateOnMain = IsMainThread() && Sender == Thread; };
    Thread->Start();
    EXPECT_TRUE(PumpUntil([&] { return Freed.load(); }));
    EXPECT_TRUE(TerminateOnMain);
}

TEST(ThreadTest, FreeingARunningThreadTerminatesAndWaits) {
    std::atomic<bool> Running{false};
    auto* Thread = new TTestThread([&](TTestThread& Self) {
        Running = true;
        while (!Self.Terminated()) std::this_thread::yield();
        Self.Synchronize([] {});  // the waiting main thread still serves it
    });
    Thread->Start();
    while (!Running) std::this_thread::yield();
    delete Thread;
    SUCCEED();
}

TEST(ThreadTest, AWorkerWaitsForAnother) {
    std::atomic<bool> Go{false};
    TTestThread Inner([&](TTestThread& Self) {
        while (!Go) std::this_thread::yield();
        Self.SetReturnValue(42);
    });
    Integer Seen = 0;
    TTestThread Outer([&](TTestThread&) {
        Inner.Start();
        Go = true;
        Seen = Inner.WaitFor();
    });
    Outer.Start();
    Outer.WaitFor();
    EXPECT_EQ(Seen, 42);
}

TEST(ThreadTest, CheckSynchronizeBelongsToTheMainThread) {
    bool Raised = false;
    TTestThread Thread([&](TTestThread&) {
        try {
            CheckSynchronize();
        } catch (const EThread&) {
            Raised = true;
        }
    });
    Thread.Start();
    Thread.WaitFor();
    EXPECT_TRUE(Raised);
}

}  // namespace
