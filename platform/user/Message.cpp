// Queues and messages: sending (across threads too), posting, retrieval in the platform's order
// (sent, posted, input, quit, paint, timers), dispatching and waiting.
#include <algorithm>
#include <chrono>

#include "platform/core/Thread.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"
#include "platform/win/Clock.h"
#include "platform/win/Synch.h"

struct TSentMessage {
    HWND Wnd = nullptr;
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
    bool Replied = false;
    std::shared_ptr<TQueue> Sender;
};

namespace {

std::mutex QueuesLock;
std::unordered_map<DWORD, std::shared_ptr<TQueue>> Queues;

void Reply(TSentMessage& M, LRESULT Result) {
    if (M.Replied) return;
    std::lock_guard Guard(M.Sender->Lock);
    M.Result = Result;
    M.Replied = true;
    M.Sender->Changed.notify_all();
}

}  // namespace

std::shared_ptr<TQueue> QueueOf(DWORD ThreadId, bool Create) {
    std::lock_guard Guard(QueuesLock);
    auto It = Queues.find(ThreadId);
    if (It != Queues.end()) return It->second;
    if (!Create) return nullptr;
    auto Q = std::make_shared<TQueue>();
    Q->ThreadId = ThreadId;
    Queues[ThreadId] = Q;
    if (ThreadId == MainThreadID)
        WakeMainThread = [Main = std::weak_ptr<TQueue>(Q)](TObject*) {
            if (auto M = Main.lock()) WakeQueue(*M);
        };
    return Q;
}

TQueue& CurrentQueue() {
    thread_local std::shared_ptr<TQueue> Q = QueueOf(CurrentThread(), true);
    return *Q;
}

void WakeQueue(TQueue& Q) {
    std::lock_guard Guard(Q.Lock);
    Q.Woken = true;
    Q.Changed.notify_all();
}

DWORD MessageClockTime() { return DWORD(Clock().TickCount()); }

bool MessageInFilter(UINT Msg, UINT Min, UINT Max) {
    return (Min == 0 && Max == 0) || (Msg >= Min && Msg <= Max);
}

// ---------------------------------------------------------------------------------------------
// Sending

LRESULT SendTo(TWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    PWnd Keep = W.shared_from_this();
    if (HasHooks(WH_CALLWNDPROC)) {
        CWPSTRUCT Cwp{LParam, WParam, Msg, W.Handle};
        CallHooks(WH_CALLWNDPROC, HC_ACTION, TRUE, reinterpret_cast<LPARAM>(&Cwp));
    }
    WNDPROC Proc = W.Proc;
    return Proc ? Proc(W.Handle, Msg, WParam, LParam) : DefWindowProc(W.Handle, Msg, WParam, LParam);
}

void ProcessSentMessages(TQueue& Q) {
    for (;;) {
        std::shared_ptr<TSentMessage> M;
        {
            std::lock_guard Guard(Q.Lock);
            if (Q.Sent.empty()) return;
            M = Q.Sent.front();
            Q.Sent.pop_front();
        }
        Q.Receiving++;
        Q.ReplyStack.push_back(M.get());
        LRESULT Result = 0;
        PWnd W = FindWnd(M->Wnd);
        if (W && W->ThreadId == Q.ThreadId) Result = SendTo(*W, M->Msg, M->WParam, M->LParam);
        Q.ReplyStack.pop_back();
        Q.Receiving--;
        Reply(*M, Result);
    }
}

namespace {

// Hands the message to the window's thread and waits for its answer, meanwhile answering what
// other threads send to this one.
bool SendAcross(const PWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam, DWORD Timeout,
                LRESULT& Result) {
    auto Target = QueueOf(W->ThreadId, true);
    TQueue& Me = CurrentQueue();
    auto M = std::make_shared<TSentMessage>();
    M->Wnd = W->Handle;
    M->Msg = Msg;
    M->WParam = WParam;
    M->LParam = LParam;
    M->Sender = QueueOf(Me.ThreadId, true);
    {
        std::lock_guard Guard(Target->Lock);
        Target->Sent.push_back(M);
        Target->Changed.notify_all();
    }
    if (W->ThreadId == MainThreadID && WakeMainThread) WakeMainThread(nullptr);
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Timeout);
    for (;;) {
        {
            std::unique_lock Lock(Me.Lock);
            auto Ready = [&] { return M->Replied || !Me.Sent.empty(); };
            if (Timeout == INFINITE) Me.Changed.wait(Lock, Ready);
            else Me.Changed.wait_until(Lock, Deadline, Ready);
            if (M->Replied) {
                Result = M->Result;
                return true;
            }
        }
        ProcessSentMessages(Me);
        if (Timeout != INFINITE && std::chrono::steady_clock::now() >= Deadline) {
            std::lock_guard Guard(Target->Lock);
            std::erase(Target->Sent, M);
            SetLastError(ERROR_TIMEOUT);
            return false;
        }
    }
}

}  // namespace

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    if (W->ThreadId == CurrentThread() || W->Desktop) return SendTo(*W, Msg, WParam, LParam);
    LRESULT Result = 0;
    SendAcross(W, Msg, WParam, LParam, INFINITE, Result);
    return Result;
}

LRESULT SendMessageTimeout(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT /*Flags*/,
                           UINT Timeout, DWORD_PTR* Result) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    LRESULT R = 0;
    if (W->ThreadId == CurrentThread()) R = SendTo(*W, Msg, WParam, LParam);
    else if (!SendAcross(W, Msg, WParam, LParam, Timeout, R)) return 0;
    if (Result) *Result = DWORD_PTR(R);
    return 1;
}

BOOL InSendMessage() { return CurrentQueue().Receiving > 0; }

BOOL ReplyMessage(LRESULT Result) {
    TQueue& Q = CurrentQueue();
    if (Q.ReplyStack.empty() || Q.ReplyStack.back()->Replied) return FALSE;
    Reply(*Q.ReplyStack.back(), Result);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Posting

namespace {

BOOL PostTo(TQueue& Q, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    MSG M{Wnd, Msg, WParam, LParam, MessageClockTime(), Input().Cursor};
    std::lock_guard Guard(Q.Lock);
    Q.Posted.push_back(M);
    Q.Changed.notify_all();
    return TRUE;
}

}  // namespace

BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!Wnd) return PostThreadMessage(CurrentThread(), Msg, WParam, LParam);
    if (Wnd == HWND_BROADCAST) {
        const std::vector<PWnd> Tops = TopLevels().TopFirst();
        for (auto& T : Tops)
            if (!T->MessageOnly) PostMessage(T->Handle, Msg, WParam, LParam);
        return TRUE;
    }
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    auto Q = QueueOf(W->ThreadId, true);
    BOOL Ok = PostTo(*Q, Wnd, Msg, WParam, LParam);
    if (W->ThreadId == MainThreadID && W->ThreadId != CurrentThread() && WakeMainThread)
        WakeMainThread(nullptr);
    return Ok;
}

BOOL PostThreadMessage(DWORD ThreadId, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto Q = QueueOf(ThreadId, ThreadId == CurrentThread());
    if (!Q) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PostTo(*Q, nullptr, Msg, WParam, LParam);
}

void PostQuitMessage(int ExitCode) {
    TQueue& Q = CurrentQueue();
    std::lock_guard Guard(Q.Lock);
    Q.QuitPosted = true;
    Q.QuitCode = ExitCode;
}

void PostInput(const TInputEvent& Event) {
    TQueue& Q = CurrentQueue();
    std::lock_guard Guard(Q.Lock);
    Q.RawInput.push_back(Event);
    Q.Changed.notify_all();
}

// ---------------------------------------------------------------------------------------------
// Retrieval

namespace {

bool WindowMatches(HWND Filter, HWND Wnd) {
    return !Filter || Filter == Wnd || IsChild(Filter, Wnd);
}

bool TakePosted(TQueue& Q, MSG& Msg, HWND Wnd, UINT Min, UINT Max, bool Remove) {
    std::lock_guard Guard(Q.Lock);
    for (auto It = Q.Posted.begin(); It != Q.Posted.end(); ++It) {
        if (!MessageInFilter(It->message, Min, Max) || !WindowMatches(Wnd, It->hwnd)) continue;
        Msg = *It;
        if (Remove) Q.Posted.erase(It);
        return true;
    }
    return false;
}

bool WantsInput(UINT Min, UINT Max) {
    return (Min == 0 && Max == 0) || (Min <= WM_MOUSELAST && Max >= WM_NCMOUSEMOVE);
}

bool TakeInput(TQueue& Q, MSG& Msg, HWND Wnd, UINT Min, UINT Max, bool Remove, LPARAM& ExtraInfo) {
    if (!WantsInput(Min, Max)) return false;
    for (;;) {
        TInputEvent Event;
        {
            std::lock_guard Guard(Q.Lock);
            if (!Q.Input.empty()) {
                const TCookedInput& Front = Q.Input.front();
                if (!MessageInFilter(Front.Msg.message, Min, Max) || !WindowMatches(Wnd, Front.Msg.hwnd)) return false;
                Msg = Front.Msg;
                ExtraInfo = Front.ExtraInfo;
                if (Remove) Q.Input.pop_front();
                break;
            }
            if (Q.RawInput.empty()) return false;
            Event = Q.RawInput.front();
            Q.RawInput.pop_front();
        }
        MSG Cooked;
        if (CookInput(Q, Event, Cooked)) {
            std::lock_guard Guard(Q.Lock);
            Q.Input.push_back({Cooked, Event.ExtraInfo});
        }
    }
    if (Remove) UpdateKeyStateFor(Msg);
    return true;
}

bool TakeQuit(TQueue& Q, MSG& Msg, bool Remove) {
    std::lock_guard Guard(Q.Lock);
    if (!Q.QuitPosted) return false;
    Msg = MSG{nullptr, WM_QUIT, WPARAM(Q.QuitCode), 0, MessageClockTime(), Input().Cursor};
    if (Remove) Q.QuitPosted = false;
    return true;
}

bool TakePaint(TQueue& Q, MSG& Msg, HWND Wnd, UINT Min, UINT Max) {
    if (!MessageInFilter(WM_PAINT, Min, Max)) return false;
    TWnd* P = FindPaintWindow(Q.ThreadId);
    if (!P || !WindowMatches(Wnd, P->Handle)) return false;
    Msg = MSG{P->Handle, WM_PAINT, 0, 0, MessageClockTime(), Input().Cursor};
    return true;
}

void PumpOutside(TQueue& Q) {
    ProcessSentMessages(Q);
    if (Q.ThreadId != MainThreadID) return;
    CheckSynchronize(0);
    PresentHeldDCs();
    if (TDisplayBackend* B = ActiveBackend()) B->PumpEvents(0);
}

bool PeekIn(TQueue& Q, MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg) {
    PumpOutside(Q);
    bool Remove = RemoveMsg & PM_REMOVE;
    LPARAM ExtraInfo = 0;
    bool Found = TakePosted(Q, Msg, Wnd, Min, Max, Remove) ||
                 TakeInput(Q, Msg, Wnd, Min, Max, Remove, ExtraInfo) || TakeQuit(Q, Msg, Remove) ||
                 TakePaint(Q, Msg, Wnd, Min, Max) ||
                 (MessageInFilter(WM_MOUSEHOVER, Min, Max) && TakeHover(Q.ThreadId, Wnd, Msg, Remove)) ||
                 (MessageInFilter(WM_TIMER, Min, Max) && FindDueTimer(Q.ThreadId, Wnd, Msg, Remove));
    if (!Found) return false;
    Q.MessageTime = Msg.time;
    Q.MessagePos = Msg.pt;
    Q.MessageExtraInfo = ExtraInfo;
    if (HasHooks(WH_GETMESSAGE))
        CallHooks(WH_GETMESSAGE, HC_ACTION, Remove ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(&Msg));
    return true;
}

bool HasWaiting(const TQueue& Q) {
    return Q.Woken || !Q.Posted.empty() || !Q.Sent.empty() || !Q.RawInput.empty() ||
           !Q.Input.empty() || Q.QuitPosted;
}

// Sleeps until something may have arrived for Q or Milliseconds passed (also when the next timer
// is due); short slices while a back end has native events to pump.
void WaitForQueue(TQueue& Q, DWORD Milliseconds) {
    ULONGLONG Due = std::min(NextTimerDue(Q.ThreadId), HoverDue()), Now = Clock().TickCount();
    // A due timer the caller filtered out must not make this spin.
    if (Due != ~0ULL) Milliseconds = std::min<ULONGLONG>(Milliseconds, Due > Now ? Due - Now : 1);
    if (ActiveBackend() && Q.ThreadId == MainThreadID) Milliseconds = std::min<DWORD>(Milliseconds, 10);
    std::unique_lock Lock(Q.Lock);
    if (Milliseconds == INFINITE) Q.Changed.wait(Lock, [&] { return HasWaiting(Q); });
    else Q.Changed.wait_for(Lock, std::chrono::milliseconds(Milliseconds), [&] { return HasWaiting(Q); });
    Q.Woken = false;
}

}  // namespace

BOOL PeekMessage(LPMSG Msg, HWND Wnd, UINT FilterMin, UINT FilterMax, UINT RemoveMsg) {
    MSG Local;
    return PeekIn(CurrentQueue(), Msg ? *Msg : Local, Wnd, FilterMin, FilterMax, RemoveMsg);
}

BOOL GetMessage(LPMSG Msg, HWND Wnd, UINT FilterMin, UINT FilterMax) {
    if (!Msg) return -1;
    TQueue& Q = CurrentQueue();
    while (!PeekIn(Q, *Msg, Wnd, FilterMin, FilterMax, PM_REMOVE)) WaitForQueue(Q, INFINITE);
    return Msg->message != WM_QUIT;
}

BOOL WaitMessage() {
    TQueue& Q = CurrentQueue();
    MSG Msg;
    while (!PeekIn(Q, Msg, nullptr, 0, 0, PM_NOREMOVE)) WaitForQueue(Q, INFINITE);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* Msg) {
    if (!Msg) return 0;
    if (Msg->message == WM_TIMER && Msg->lParam) {
        // Only a timer still set runs: one killed after its tick was taken stays quiet.
        if (!TimerStillSet(Msg->hwnd, Msg->wParam, Msg->lParam)) return 0;
        auto Proc = reinterpret_cast<TIMERPROC>(Msg->lParam);
        Proc(Msg->hwnd, WM_TIMER, Msg->wParam, MessageClockTime());
        return 0;
    }
    PWnd W = FindWnd(Msg->hwnd);
    if (!W || W->ThreadId != CurrentThread()) return 0;
    WNDPROC Proc = W->Proc;
    return Proc ? Proc(W->Handle, Msg->message, Msg->wParam, Msg->lParam)
                : DefWindowProc(W->Handle, Msg->message, Msg->wParam, Msg->lParam);
}

DWORD GetQueueStatus(UINT Flags) {
    TQueue& Q = CurrentQueue();
    ProcessSentMessages(Q);
    DWORD Status = 0;
    {
        std::lock_guard Guard(Q.Lock);
        if (!Q.Posted.empty() || Q.QuitPosted) Status |= QS_POSTMESSAGE;
        if (!Q.Sent.empty()) Status |= QS_SENDMESSAGE;
        auto Kind = [&](TInputEvent::TKind K) {
            using enum TInputEvent::TKind;
            return (K == KeyDown || K == KeyUp) ? QS_KEY : K == Move ? QS_MOUSEMOVE : QS_MOUSEBUTTON;
        };
        for (auto& E : Q.RawInput) Status |= Kind(E.Kind);
        for (auto& C : Q.Input)
            Status |= (C.Msg.message >= WM_KEYFIRST && C.Msg.message <= WM_KEYLAST) ? QS_KEY : QS_MOUSEBUTTON;
    }
    if (FindPaintWindow(Q.ThreadId)) Status |= QS_PAINT;
    ULONGLONG Due = NextTimerDue(Q.ThreadId);
    if (Due != ~0ULL && Due <= Clock().TickCount()) Status |= QS_TIMER;
    Status &= Flags;
    return MAKELONG(WORD(Status), WORD(Status));
}

DWORD MsgWaitForMultipleObjectsEx(DWORD Count, const HANDLE* Handles, DWORD Milliseconds,
                                  DWORD WakeMask, DWORD Flags) {
    TQueue& Q = CurrentQueue();
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    for (;;) {
        DWORD Signalled = 0;
        for (DWORD I = 0; I < Count; ++I) {
            auto* Object = KernelObjectOf<TWaitableObject>(Handles[I]);
            if (!Object) return WAIT_FAILED;
            if (Object->WaitFor(0)) {
                if (!(Flags & MWMO_WAITALL)) return WAIT_OBJECT_0 + I;
                ++Signalled;
            }
        }
        if (Count && Signalled == Count) return WAIT_OBJECT_0;
        PumpOutside(Q);
        if (LOWORD(GetQueueStatus(WakeMask))) return WAIT_OBJECT_0 + Count;
        if (Milliseconds != INFINITE && std::chrono::steady_clock::now() >= Deadline) return WAIT_TIMEOUT;
        // Kernel objects cannot wake this queue, so they are polled in short slices.
        WaitForQueue(Q, Count ? 5 : Milliseconds == INFINITE ? INFINITE : 5);
    }
}

DWORD MsgWaitForMultipleObjects(DWORD Count, const HANDLE* Handles, BOOL WaitAll,
                                DWORD Milliseconds, DWORD WakeMask) {
    return MsgWaitForMultipleObjectsEx(Count, Handles, Milliseconds, WakeMask,
                                       WaitAll ? MWMO_WAITALL : 0);
}

DWORD GetMessagePos() {
    POINT P = CurrentQueue().MessagePos;
    return MAKELONG(WORD(P.X), WORD(P.Y));
}

LONG GetMessageTime() { return LONG(CurrentQueue().MessageTime); }

LPARAM GetMessageExtraInfo() { return CurrentQueue().MessageExtraInfo; }

// ---------------------------------------------------------------------------------------------
// Registered names

namespace {

std::mutex AtomsLock;
std::map<String, UINT> AtomsByName;  // upper-case names
std::map<UINT, String> NamesByAtom;

}  // namespace

UINT RegisterAtomName(LPCSTR Name) {
    if (!Name || !*Name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard Guard(AtomsLock);
    String Key = UpperCase(Name);
    auto It = AtomsByName.find(Key);
    if (It != AtomsByName.end()) return It->second;
    UINT Atom = 0xC000 + UINT(AtomsByName.size());
    if (Atom > 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return 0;
    }
    AtomsByName[Key] = Atom;
    NamesByAtom[Atom] = Name;
    return Atom;
}

String AtomName(UINT Atom) {
    std::lock_guard Guard(AtomsLock);
    auto It = NamesByAtom.find(Atom);
    return It == NamesByAtom.end() ? String() : It->second;
}

UINT RegisterWindowMessage(LPCSTR Name) { return RegisterAtomName(Name); }
