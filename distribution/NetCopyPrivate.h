// What the source files of TNetCopy share.
#pragma once
#include "platform/inet/WinInet.h"

// An inet handle closed when it goes out of scope.
struct TInetHandle {
    HINTERNET Value = nullptr;
    TInetHandle() = default;
    explicit TInetHandle(HINTERNET AValue) : Value(AValue) {}
    ~TInetHandle() { Close(); }
    TInetHandle(const TInetHandle&) = delete;
    TInetHandle& operator=(const TInetHandle&) = delete;
    // False when closing reported a failure (an upload the server did not take).
    bool Close() {
        bool Closed = !Value || InternetCloseHandle(Value);
        Value = nullptr;
        return Closed;
    }
};

inline constexpr DWORD NetCopyBlockSize = 4096;
