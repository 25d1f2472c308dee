// What a build learns of each of many files (its sum, whether it can be read, its version), read
// in their order by a thread of its own while the build goes on with the files before: the disk
// answers for the next files while the build writes what it learnt of the last.
#pragma once
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/rtl/Types.h"

// How many files are read ahead of the one taken: enough to go on while a CAB is packed, few
// enough that what waits holds next to no memory.
constexpr size_t FilesReadAhead = 512;

template <typename TFacts>
class TReadAhead {
public:
    using TRead = std::function<TFacts(const String& FileName)>;

    // Starts reading Files, in their order, at most Window of them ahead of the ones taken. Read
    // runs on the thread of its own.
    TReadAhead(std::vector<String> Files, TRead Read, size_t Window = FilesReadAhead)
        : FFiles(std::move(Files)), FRead(std::move(Read)), FWindow(std::max<size_t>(Window, 1)),
          FThread([this](const std::stop_token& Stop) { Run(Stop); }) {}
    // Stops the thread (its member goes first): the files not yet reached are not read.
    ~TReadAhead() = default;
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    // The next file's facts, once read; each file is taken once, in order.
    TFacts Next() {
        // One more would wait for a file that never comes.
        if (FTaken == FFiles.size()) throw std::logic_error("Every file read ahead was taken");
        std::unique_lock Guard(FLock);
        if (FReady.empty()) {
            // Woken for a batch rather than for each file: the two threads take turns less often.
            FWanted = std::min(FFiles.size() - FTaken, Batch(FWindow));
            FChanged.wait(Guard, [this] { return FReady.size() >= FWanted; });
            FWanted = 0;
        }
        ++FTaken;
        TFacts Facts = std::move(FReady.front());
        FReady.pop_front();
        if (FReaderWaits && FReady.size() <= FWindow - Batch(FWindow)) FChanged.notify_all();
        return Facts;
    }

private:
    static size_t Batch(size_t Window) { return std::max<size_t>(Window / 16, 1); }

    void Run(const std::stop_token& Stop) {
        for (const String& File : FFiles) {
            {
                std::unique_lock Guard(FLock);
                if (FReady.size() >= FWindow) {
                    FReaderWaits = true;
                    const bool Going =
                        FChanged.wait(Guard, Stop, [this] { return FReady.size() <= FWindow - Batch(FWindow); });
                    FReaderWaits = false;
                    if (!Going) return;
                }
            }
            if (Stop.stop_requested()) return;
            TFacts Facts = FRead(File);
            const std::lock_guard Guard(FLock);
            FReady.push_back(std::move(Facts));
            if (FWanted != 0 && FReady.size() >= FWanted) FChanged.notify_all();
        }
    }

    const std::vector<String> FFiles;
    const TRead FRead;
    const size_t FWindow;
    size_t FTaken = 0;
    std::mutex FLock;
    size_t FWanted = 0;         // how many the taker waits for; 0 while it does not wait
    bool FReaderWaits = false;  // the reader waits for room
    std::condition_variable_any FChanged;
    std::deque<TFacts> FReady;
    std::jthread FThread;  // last: it starts once the rest is made
};
