#include "builder/PreviewWriter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

#include "platform/rtl/Exceptions.h"

TPreviewWriter::~TPreviewWriter() {
    {
        const std::lock_guard Guard(FLock);
        FStopping = true;
        FWaiting.reset();
    }
    FChanged.notify_all();
    if (FThread.joinable()) FThread.join();
}

void TPreviewWriter::Run(TTask Task, HWND Notify, UINT Msg) {
    {
        const std::lock_guard Guard(FLock);
        FWaiting = std::move(Task);
        FNotify = Notify;
        FMsg = Msg;
    }
    FChanged.notify_all();
    if (!FThread.joinable()) FThread = std::thread([this] { Work(); });
}

void TPreviewWriter::Wait() {
    std::unique_lock Guard(FLock);
    FChanged.wait(Guard, [this] { return !FRunning && !FWaiting; });
}

std::optional<TPreviewWriter::TOutcome> TPreviewWriter::TakeOutcome() {
    const std::lock_guard Guard(FLock);
    if (FRunning || FWaiting) return std::nullopt;
    return std::exchange(FOutcome, std::nullopt);
}

void TPreviewWriter::Work() {
    // The window's thread goes first: a preview written a little later is still the newest.
    setpriority(PRIO_PROCESS, gettid(), BackgroundNice);
    std::unique_lock Guard(FLock);
    while (true) {
        FChanged.wait(Guard, [this] { return FStopping || FWaiting; });
        if (FStopping) return;
        std::optional<TTask> Task = std::exchange(FWaiting, std::nullopt);
        FRunning = true;
        Guard.unlock();
        TOutcome Outcome;
        try {
            Outcome.Text = (*Task)();
        } catch (const Exception& E) {
            Outcome.Error = E.ClassName() + " error raised, with message : " + E.Message();
        } catch (const std::exception& E) {
            Outcome.Error = String("Exception error raised, with message : ") + E.what();
        }
        Task.reset();  // what it held goes before the lock is taken again
        Guard.lock();
        FRunning = false;
        FOutcome = std::move(Outcome);
        FChanged.notify_all();
        // Posted without the lock: the window's thread may hold the window manager's while it
        // asks for the outcome.
        const HWND Notify = FNotify;
        const UINT Msg = FMsg;
        Guard.unlock();
        PostMessage(Notify, Msg, 0, 0);
        Guard.lock();
    }
}
