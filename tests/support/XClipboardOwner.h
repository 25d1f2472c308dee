// Another X client, on a thread of its own, that holds the CLIPBOARD selection and gives its text
// as UTF8_STRING: in one reply, or in INCR chunks when longer than one chunk, each chunk a pause
// after the requestor took the one before. It counts the requests for the text. (Kept apart from
// the platform's names: Xlib's macros collide with them.)
#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class TXClipboardOwner {
public:
    // A negative Pause begins the transfer in chunks and sends none: an owner that ended half way.
    TXClipboardOwner(const std::string& Display, std::string Text, size_t Chunk,
                     std::chrono::milliseconds Pause = {});
    ~TXClipboardOwner();
    TXClipboardOwner(const TXClipboardOwner&) = delete;
    TXClipboardOwner& operator=(const TXClipboardOwner&) = delete;
    bool Owns() const { return FWindow != 0; }
    // The requests for the text that came so far.
    int Requests() const { return FRequests; }

private:
    void Serve();

    void* FDisplay = nullptr;
    unsigned long FWindow = 0;
    std::string FText;
    size_t FChunk;
    std::chrono::milliseconds FPause;
    std::atomic<bool> FStop = false;
    std::atomic<int> FRequests = 0;
    std::thread FThread;
};
