// Writes the control-file preview on a thread of its own, so that the window answers while a large
// project's file is written: a task handed in while one runs replaces any that waits, and the
// window keeps showing the last preview written until the newest is. A posted message tells the
// window's thread when a task ended.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/rtl/Types.h"
#include "platform/user/User.h"

class TPreviewWriter {
public:
    // Answers the text it wrote; raises when it could not.
    using TTask = std::function<String()>;
    struct TOutcome {
        String Text;
        String Error;  // the log line of what the task raised; empty when it wrote
    };

    TPreviewWriter() = default;
    // Lets the running task end and drops the waiting one.
    ~TPreviewWriter();
    TPreviewWriter(const TPreviewWriter&) = delete;
    TPreviewWriter& operator=(const TPreviewWriter&) = delete;

    // Msg is posted to Notify when the task has ended.
    void Run(TTask Task, HWND Notify, UINT Msg);
    // Returns once no task runs or waits.
    void Wait();
    // What the last task that ended gave, once; none while a newer task waits or runs.
    std::optional<TOutcome> TakeOutcome();

private:
    static constexpr int BackgroundNice = 10;
    void Work();

    std::mutex FLock;
    std::condition_variable FChanged;
    std::optional<TTask> FWaiting;
    bool FRunning = false;
    bool FStopping = false;
    std::optional<TOutcome> FOutcome;
    HWND FNotify = nullptr;
    UINT FMsg = 0;
    std::thread FThread;
};
