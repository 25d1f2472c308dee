// What a build learns of each of many files (its sum, its size and version), read in their order
// by a thread of its own while the build goes on with the files before: the disk answers for the
// next files while the build writes what it learnt of the last.
#pragma once
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/rtl/Types.h"

// How many files are read ahead of the one taken: enough to go on while a CAB is packed, few
// enough that what waits holds next to no memory, however many files there are.
constexpr size_t FilesReadAhead = 512;

template <typename TFacts>
class TReadAhead {
public:
    // The next file to read, none once there are no more; asked on the taker's thread, as the
    // files taken make room.
    using TNextFile = std::function<std::optional<String>()>;
    // Runs on the thread of its own, and throws nothing.
    using TRead = std::function<TFacts(const String& FileName)>;

    TReadAhead(TNextFile NextFile, TRead Read, size_t Window = FilesReadAhead)
        : FNextFile(std::move(NextFile)), FRead(std::move(Read)), FWindow(std::max<size_t>(Window, 1)) {
        Feed();
        FThread = std::jthread([this](const std::stop_token& Stop) { Run(Stop); });
    }
    // Stops the thread (its member goes first): the files not yet reached are not read.
    ~TReadAhead() = default;
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    // The next file's facts, once read; each file is taken once, in order.
    TFacts Next() {
        if (!FLastFed && FFed + Batch() <= FTaken + FWindow) Feed();
        // One more would wait for a file that never comes.
        if (FTaken == FFed) throw std::logic_error("Every file read ahead was taken");
        std::unique_lock Guard(FLock);
        if (FReady.empty()) {
            // Woken for a batch rather than for each file: the two threads take turns less often.
            FWanted = std::min(FFed - FTaken, Batch());
            FChanged.wait(Guard, [this] { return FReady.size() >= FWanted; });
            FWanted = 0;
        }
        ++FTaken;
        TFacts Facts = std::move(FReady.front());
        FReady.pop_front();
        return Facts;
    }

private:
    size_t Batch() const { return std::max<size_t>(FWindow / 16, 1); }

    // Names the files up to the window's end to the reader.
    void Feed() {
        std::vector<String> Files;
        bool NoMore = false;
        while (!NoMore && FFed + Files.size() < FTaken + FWindow) {
            std::optional<String> File = FNextFile();
            if (File) Files.push_back(std::move(*File));
            else NoMore = true;
        }
        FFed += Files.size();
        const std::lock_guard Guard(FLock);
        std::move(Files.begin(), Files.end(), std::back_inserter(FFiles));
        FLastFed = NoMore;
        if (FReaderWaits) FChanged.notify_all();
    }

    void Run(const std::stop_token& Stop) {
        for (;;) {
            String File;
            {
                std::unique_lock Guard(FLock);
                FReaderWaits = true;
                const bool Going = FChanged.wait(Guard, Stop, [this] { return !FFiles.empty() || FLastFed; });
                FReaderWaits = false;
                if (!Going || Stop.stop_requested() || FFiles.empty()) return;
                File = std::move(FFiles.front());
                FFiles.pop_front();
            }
            TFacts Facts = FRead(File);
            const std::lock_guard Guard(FLock);
            FReady.push_back(std::move(Facts));
            if (FWanted != 0 && FReady.size() >= FWanted) FChanged.notify_all();
        }
    }

    const TNextFile FNextFile;
    const TRead FRead;
    const size_t FWindow;
    // The taker's own count of the files named to the reader and taken.
    size_t FFed = 0, FTaken = 0;
    std::mutex FLock;
    std::condition_variable_any FChanged;
    std::deque<String> FFiles;  // named, not yet read
    bool FLastFed = false;      // no more files come (set by the taker, under the lock)
    std::deque<TFacts> FReady;
    size_t FWanted = 0;         // how many the taker waits for; 0 while it does not wait
    bool FReaderWaits = false;  // the reader waits for files
    std::jthread FThread;       // last: it starts once the rest is made
};
