#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Thread.h"
#include "platform/win/Synch.h"
#include "tests/platform/user/UserFixture.h"

namespace {

class MessageTest : public TUserTest {};

TEST_F(MessageTest, PostedMessagesComeInOrderBeforePaintAndQuitEndsTheLoop) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    ProcessPendingMessages();
    InvalidateRect(W, nullptr, TRUE);
    PostMessage(W, WM_USER + 1, 0, 0);
    PostMessage(W, WM_USER + 2, 0, 0);
    PostQuitMessage(3);
    std::vector<UINT> Seen;
    MSG Msg;
    while (GetMessage(&Msg, nullptr, 0, 0)) {
        Seen.push_back(Msg.message);
        DispatchMessage(&Msg);
    }
    EXPECT_EQ(Seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(Msg.wParam, 3u);
    EXPECT_TRUE(PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.message, UINT(WM_PAINT));  // painting waits until the queue is empty
}

TEST_F(MessageTest, PeekFiltersByWindowAndRangeAndCanLeaveMessagesQueued) {
    HWND A = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    HWND B = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    PostMessage(A, WM_USER, 1, 0);
    PostMessage(B, WM_USER + 5, 2, 0);
    MSG Msg;
    EXPECT_TRUE(PeekMessage(&Msg, B, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(Msg.wParam, 2u);
    EXPECT_FALSE(PeekMessage(&Msg, nullptr, WM_USER + 1, WM_USER + 4, PM_REMOVE));
    EXPECT_TRUE(PeekMessage(&Msg, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE));
    EXPECT_EQ(Msg.hwnd, B);
    EXPECT_TRUE(PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.hwnd, A);
    EXPECT_FALSE(PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageTest, RegisteredMessagesShareOneIdPerNameFromC000) {
    UINT A = RegisterWindowMessage("ShipwrightTestMessage");
    EXPECT_GE(A, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("shipwrighttestmessage"), A);
    EXPECT_NE(RegisterWindowMessage("ShipwrightOtherMessage"), A);
    EXPECT_EQ(RegisterClipboardFormat("ShipwrightTestMessage"), A);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(MessageTest, SendingFromAnotherThreadRunsOnTheWindowsThreadAndWaits) {
    std::atomic<DWORD> HandledOn{0};
    THandler Handler = [&](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT& R) {
        if (Msg != WM_USER) return false;
        HandledOn = GetCurrentThreadId();
        R = LRESULT(WParam) * 2;
        return true;
    };
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, Handler);
    std::atomic<LRESULT> Result{0};
    std::atomic<bool> Done{false};
    std::thread Sender([&] {
        Result = SendMessage(W, WM_USER, 21, 0);
        PostMessage(W, WM_USER + 1, 0, 0);
        Done = true;
    });
    MSG Msg;
    while (GetMessage(&Msg, nullptr, 0, 0) && Msg.message != WM_USER + 1) DispatchMessage(&Msg);
    Sender.join();
    EXPECT_TRUE(Done);
    EXPECT_EQ(Result, 42);
    EXPECT_EQ(HandledOn, GetCurrentThreadId());
}

TEST_F(MessageTest, AThreadWaitingOnASendAnswersSendsToItsOwnWindows) {
    std::atomic<HWND> WorkerWnd{nullptr};
    THandler AsksBack = [&](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_USER) return false;
        R = SendMessage(WorkerWnd, WM_USER + 1, 0, 0) + 1;  // the worker is blocked in its own send
        return true;
    };
    HWND Ui = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, AsksBack);
    std::atomic<LRESULT> Result{0};
    std::thread Worker([&] {
        THandler Answers = [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
            if (Msg != WM_USER + 1) return false;
            R = 40;
            return true;
        };
        HWND Own = CreateWindowEx(0, "Test", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, &Answers);
        WorkerWnd = Own;
        Result = SendMessage(Ui, WM_USER, 0, 0);
        DestroyWindow(Own);
        PostMessage(Ui, WM_USER + 2, 0, 0);
    });
    MSG Msg;
    while (GetMessage(&Msg, nullptr, 0, 0) && Msg.message != WM_USER + 2) DispatchMessage(&Msg);
    Worker.join();
    EXPECT_EQ(Result, 41);
}

TEST_F(MessageTest, SendMessageTimeoutGivesUpOnABusyThread) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    DWORD_PTR Result = 99;
    LRESULT Ok = 1;
    std::thread Sender([&] { Ok = SendMessageTimeout(W, WM_USER, 0, 0, SMTO_NORMAL, 20, &Result); });
    Sender.join();  // this thread never looked at its queue meanwhile
    EXPECT_EQ(Ok, 0);
    EXPECT_EQ(Result, 99u);
    EXPECT_EQ(ProcessPendingMessages(), 0);  // the abandoned message is not delivered later
}

TEST_F(MessageTest, ThreadMessagesReachAThreadQueue) {
    std::atomic<DWORD> ThreadId{0};
    std::atomic<bool> Got{false};
    std::thread Worker([&] {
        MSG Msg;
        PeekMessage(&Msg, nullptr, 0, 0, PM_NOREMOVE);  // makes the queue
        ThreadId = GetCurrentThreadId();
        while (GetMessage(&Msg, nullptr, 0, 0))
            if (Msg.message == WM_APP && Msg.wParam == 7 && !Msg.hwnd) Got = true;
    });
    while (!ThreadId) std::this_thread::yield();
    EXPECT_TRUE(PostThreadMessage(ThreadId, WM_APP, 7, 0));
    EXPECT_TRUE(PostThreadMessage(ThreadId, WM_QUIT, 0, 0));
    Worker.join();
    EXPECT_TRUE(Got);
    EXPECT_FALSE(PostThreadMessage(0xFFFFFF0, WM_APP, 0, 0));
}

TEST_F(MessageTest, QueuedThreadCallsWakeTheMessageLoop) {
    class TPoster : public TThread {
    protected:
        void Execute() override {
            Queue([] { PostQuitMessage(5); });
        }
    } Poster;
    Poster.Start();
    MSG Msg;
    while (GetMessage(&Msg, nullptr, 0, 0)) DispatchMessage(&Msg);
    EXPECT_EQ(Msg.wParam, 5u);
    Poster.WaitFor();
}

TEST_F(MessageTest, MsgWaitReturnsForASignalledObjectOrWaitingInput) {
    HANDLE Event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &Event, FALSE, 0, QS_ALLINPUT), WAIT_TIMEOUT);
    PostThreadMessage(GetCurrentThreadId(), WM_USER, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &Event, FALSE, 1000, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &Event, FALSE, 0, QS_PAINT), WAIT_TIMEOUT);
    ProcessPendingMessages();
    std::thread Setter([&] { SetEvent(Event); });
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &Event, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
    Setter.join();
    CloseHandle(Event);
}

TEST_F(MessageTest, ReplyMessageFreesTheSenderEarly) {
    std::atomic<bool> SenderBack{false};
    THandler Handler = [&](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_USER) return false;
        EXPECT_TRUE(InSendMessage());
        ReplyMessage(8);
        while (!SenderBack) std::this_thread::yield();
        R = 9;
        return true;
    };
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, Handler);
    LRESULT Result = 0;
    std::thread Sender([&] {
        Result = SendMessage(W, WM_USER, 0, 0);
        SenderBack = true;
    });
    while (!SenderBack) {
        MSG Msg;
        PeekMessage(&Msg, nullptr, 0, 0, PM_NOREMOVE);
    }
    Sender.join();
    EXPECT_EQ(Result, 8);
    EXPECT_FALSE(InSendMessage());
}

// ---------------------------------------------------------------------------------------------
// Timers

class TimerTest : public TUserTest {};

std::vector<UINT_PTR> Ticks;

void RecordTick(HWND, UINT, UINT_PTR Id, DWORD) { Ticks.push_back(Id); }

void KillSelf(HWND Wnd, UINT, UINT_PTR Id, DWORD) {
    Ticks.push_back(Id);
    KillTimer(Wnd, Id);
}

TEST_F(TimerTest, TimersTickOnTheManualClockAndNeverCatchUpInBursts) {
    std::vector<UINT_PTR> Seen;
    THandler Handler = [&](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
        if (Msg == WM_TIMER) Seen.push_back(WParam);
        return false;
    };
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, Handler);
    EXPECT_EQ(SetTimer(W, 1, 100, nullptr), 1u);
    EXPECT_EQ(SetTimer(W, 2, 250, nullptr), 2u);
    AdvanceClock(99);
    EXPECT_TRUE(Seen.empty());
    AdvanceClock(1);
    EXPECT_EQ(Seen, std::vector<UINT_PTR>{1});
    AdvanceClock(1000);
    EXPECT_EQ(Seen, (std::vector<UINT_PTR>{1, 1, 2}));
    EXPECT_TRUE(KillTimer(W, 1));
    EXPECT_FALSE(KillTimer(W, 1));
    AdvanceClock(250);
    EXPECT_EQ(Seen, (std::vector<UINT_PTR>{1, 1, 2, 2}));
}

TEST_F(TimerTest, ATimerKilledInItsOwnTickStaysQuiet) {
    Ticks.clear();
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    SetTimer(W, 5, 50, KillSelf);
    SetTimer(W, 6, 50, RecordTick);
    AdvanceClock(50);
    AdvanceClock(50);
    AdvanceClock(50);
    EXPECT_EQ(Ticks, (std::vector<UINT_PTR>{5, 6, 6, 6}));
}

TEST_F(TimerTest, ThreadTimersGetTheirOwnIdsAndDieWithNothing) {
    Ticks.clear();
    UINT_PTR A = SetTimer(nullptr, 0, 10, RecordTick);
    UINT_PTR B = SetTimer(nullptr, 0, 20, RecordTick);
    EXPECT_NE(A, 0u);
    EXPECT_NE(A, B);
    AdvanceClock(20);
    EXPECT_EQ(Ticks.size(), 2u);
    KillTimer(nullptr, A);
    KillTimer(nullptr, B);
    AdvanceClock(100);
    EXPECT_EQ(Ticks.size(), 2u);
}

TEST_F(TimerTest, DestroyingTheWindowKillsItsTimers) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    SetTimer(W, 1, 10, nullptr);
    DestroyWindow(W);
    AdvanceClock(100);
    MSG Msg;
    EXPECT_FALSE(PeekMessage(&Msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(SetTimer(W, 1, 10, nullptr), 0u);
}

}  // namespace
