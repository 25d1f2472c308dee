// The kernel32 basics: last error, files through handles, the tick clock, the process and its
// modules. Paths accept both '\' and '/' as separators, and share paths (NativePath).
#pragma once
#include <memory>

#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

// ---------------------------------------------------------------------------------------------
// Last error (one per thread)

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD NO_ERROR = 0;
inline constexpr DWORD ERROR_INVALID_FUNCTION = 1;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_WRITE_PROTECT = 19;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_HANDLE_EOF = 38;
inline constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr DWORD ERROR_DIRECTORY = 267;
inline constexpr DWORD ERROR_IO_DEVICE = 1117;
inline constexpr DWORD ERROR_TIMEOUT = 1460;
inline constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

DWORD GetLastError();
void SetLastError(DWORD dwErrCode);

// The Win32 error closest to a C library errno value.
DWORD Win32ErrorFromErrno(int Errno);
// Sets the last error from errno; for calls not made through these stand-ins.
void SetLastErrorFromErrno();

// The system's text for an error code, without the final period ("" for an unknown code).
String SysErrorMessage(DWORD ErrorCode);
// Raises EOSError "System Error.  Code: <n>.\n<text>" (or "A call to an OS function failed" when
// the code is 0).
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(DWORD LastError);
// Raises through RaiseLastOSError when Value is FALSE; returns Value otherwise.
BOOL Win32Check(BOOL Value);

// ---------------------------------------------------------------------------------------------
// Kernel objects. A HANDLE from CreateFile (and later from processes and events) points to one of
// these; CloseHandle frees it. Handles are never file descriptors cast to pointers.

class TKernelObject {
public:
    virtual ~TKernelObject() = default;
};

HANDLE RegisterKernelObject(std::unique_ptr<TKernelObject> Object);
// The live object behind Handle when it is a T, or nullptr with ERROR_INVALID_HANDLE.
TKernelObject* FindKernelObject(HANDLE Handle);
template <typename T>
T* KernelObjectOf(HANDLE Handle) {
    auto* Object = dynamic_cast<T*>(FindKernelObject(Handle));
    if (!Object) SetLastError(ERROR_INVALID_HANDLE);
    return Object;
}
BOOL CloseHandle(HANDLE hObject);

// ---------------------------------------------------------------------------------------------
// Files

struct SECURITY_ATTRIBUTES {
    DWORD nLength = sizeof(SECURITY_ATTRIBUTES);
    LPVOID lpSecurityDescriptor = nullptr;
    BOOL bInheritHandle = FALSE;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct LARGE_INTEGER {
    LONGLONG QuadPart = 0;
};
using PLARGE_INTEGER = LARGE_INTEGER*;

struct OVERLAPPED;  // asynchronous file calls are not supported; pass nullptr
using LPOVERLAPPED = OVERLAPPED*;

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;

inline constexpr DWORD FILE_FLAG_WRITE_THROUGH = 0x80000000;
inline constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000;
inline constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;

inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// Share modes are accepted and not enforced: Linux has no mandatory file locks.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
// Reads until nNumberOfBytesToRead bytes or the end of the file; at the end it succeeds with 0.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
              DWORD* lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);
DWORD GetFileSize(HANDLE hFile, DWORD* lpFileSizeHigh);
BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize);
DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LONG* lpDistanceToMoveHigh,
                     DWORD dwMoveMethod);
BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod);
BOOL SetEndOfFile(HANDLE hFile);
BOOL FlushFileBuffers(HANDLE hFile);
// The creation time is the birth time where the file system records one, else the change time.
BOOL GetFileTime(HANDLE hFile, FILETIME* lpCreationTime, FILETIME* lpLastAccessTime,
                 FILETIME* lpLastWriteTime);
// The creation time cannot be set on Linux and is ignored; null or zero times stay as they are.
BOOL SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime, const FILETIME* lpLastAccessTime,
                 const FILETIME* lpLastWriteTime);

BOOL DeleteFileA(LPCSTR lpFileName);
BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
// Copies contents, permissions and the last-write time; the copy appears complete or not at all.
BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists);

inline HANDLE CreateFile(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                         LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                         DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
    return CreateFileA(lpFileName, dwDesiredAccess, dwShareMode, lpSecurityAttributes,
                       dwCreationDisposition, dwFlagsAndAttributes, hTemplateFile);
}
inline BOOL DeleteFile(LPCSTR lpFileName) { return DeleteFileA(lpFileName); }
inline BOOL MoveFileEx(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
    return MoveFileExA(lpExistingFileName, lpNewFileName, dwFlags);
}
inline BOOL CopyFile(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
    return CopyFileA(lpExistingFileName, lpNewFileName, bFailIfExists);
}

// A path as Linux takes it: NormalizePath, so '\' becomes '/' and share paths map under UNCRoot().
String NativePath(const String& Path);
// A file handle that takes over an open descriptor, for callers that open files below a folder
// descriptor themselves.
HANDLE FileHandleFromDescriptor(int Fd);

// ---------------------------------------------------------------------------------------------
// Time: every call reads the installed clock (platform/win/Clock.h).

DWORD GetTickCount();  // wraps after 49.7 days, as the platform's
ULONGLONG GetTickCount64();
void Sleep(DWORD dwMilliseconds);

// ---------------------------------------------------------------------------------------------
// The process and its modules. The running program is the module HInstance; a module named in
// shipwright_resources(... MODULE <name>) has its own handle.

inline const HINSTANCE HInstance = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x400000));

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
// nullptr gives HInstance; a name gives that resource module, or nullptr with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
// Copies the module's file name (the running program's for HInstance) with a terminating NUL and
// returns its length; a short buffer gets the truncated name and ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
// The module's file name as a string ("" for an unknown module).
String GetModuleName(HMODULE Module);

inline HMODULE GetModuleHandle(LPCSTR lpModuleName) { return GetModuleHandleA(lpModuleName); }
inline DWORD GetModuleFileName(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    return GetModuleFileNameA(hModule, lpFilename, nSize);
}

// Number * Numerator / Denominator through a 64-bit product, rounded half away from zero; -1
// for a zero denominator or a result beyond an int.
int MulDiv(int Number, int Numerator, int Denominator);
