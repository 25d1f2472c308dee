// What the source files of TNetCopy share.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/inet/WinInet.h"
#include "platform/rtl/FileUtils.h"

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

// A local file read in large chunks and handed out in the transfer's blocks, so that a block
// costs no system call.
class TLocalFileReader {
public:
    // Opens the file for reading; Opened() tells whether that worked (never for a folder).
    explicit TLocalFileReader(const String& FileName)
        : FHandle(FileExists(FileName) ? CreateFile(NormalizePath(FileName).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                    nullptr, OPEN_EXISTING, 0, nullptr)
                                       : INVALID_HANDLE_VALUE) {}
    ~TLocalFileReader() {
        if (Opened()) CloseHandle(FHandle);
    }
    TLocalFileReader(const TLocalFileReader&) = delete;
    TLocalFileReader& operator=(const TLocalFileReader&) = delete;

    bool Opened() const { return FHandle != INVALID_HANDLE_VALUE; }
    Int64 Size() const {
        LARGE_INTEGER Value;
        return GetFileSizeEx(FHandle, &Value) ? Value.QuadPart : -1;
    }
    // Up to Count bytes; 0 at the end, -1 on a read error.
    Integer Read(char* Buffer, Integer Count) {
        if (FStart == FEnd) {
            DWORD Read = 0;
            if (!ReadFile(FHandle, FData.data(), DWORD(FData.size()), &Read, nullptr)) return -1;
            FStart = 0;
            FEnd = Read;
        }
        DWORD Taken = std::min<DWORD>(DWORD(Count), FEnd - FStart);
        std::copy_n(FData.data() + FStart, Taken, Buffer);
        FStart += Taken;
        return Integer(Taken);
    }

private:
    HANDLE FHandle;
    std::vector<char> FData = std::vector<char>(256 << 10);
    DWORD FStart = 0;
    DWORD FEnd = 0;
};
