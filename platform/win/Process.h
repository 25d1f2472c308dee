// Starting and watching processes. A program always starts through posix_spawn with an argument
// vector, never through a shell: a command line is split by the platform's rules and nothing in it
// is interpreted further. A process handle is waitable (Synch.h).
#pragma once
#include <vector>

#include "platform/win/Kernel32.h"
#include "platform/win/Synch.h"

inline constexpr DWORD STARTF_USESHOWWINDOW = 0x1;
inline constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
inline constexpr DWORD CREATE_NEW_CONSOLE = 0x10;
inline constexpr DWORD CREATE_NO_WINDOW = 0x08000000;
inline constexpr DWORD DETACHED_PROCESS = 0x8;
inline constexpr DWORD STILL_ACTIVE = 259;

inline constexpr DWORD PROCESS_TERMINATE = 0x0001;
inline constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
inline constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;
inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD PROCESS_ALL_ACCESS = 0x001FFFFF;

inline constexpr DWORD ERROR_BAD_FORMAT = 11;

// Show-window values (SW_*) are accepted and not used: the window layer defines them.
// Window placement and standard handles are accepted and not used: the new process shares the
// caller's standard input and output.
struct STARTUPINFOA {
    DWORD cb = sizeof(STARTUPINFOA);
    LPSTR lpReserved = nullptr;
    LPSTR lpDesktop = nullptr;
    LPSTR lpTitle = nullptr;
    DWORD dwX = 0, dwY = 0, dwXSize = 0, dwYSize = 0;
    DWORD dwXCountChars = 0, dwYCountChars = 0, dwFillAttribute = 0;
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
    WORD cbReserved2 = 0;
    BYTE* lpReserved2 = nullptr;
    HANDLE hStdInput = nullptr;
    HANDLE hStdOutput = nullptr;
    HANDLE hStdError = nullptr;
};
using STARTUPINFO = STARTUPINFOA;

struct PROCESS_INFORMATION {
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr;  // a second handle to the process: Linux has no main-thread object
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};

// Splits a command line by the platform's rules: blanks and tabs separate arguments; "..." quotes;
// 2n backslashes before a quote give n backslashes and the quote counts, 2n+1 give n and a literal
// quote; other backslashes are literal; "" inside quotes is a literal quote. The first argument
// (the program) ends at the closing quote or the first blank, with no backslash rules.
std::vector<String> CommandLineToArgs(const String& CommandLine);

// Starts Arguments[0] with the arguments, in Directory when it is not empty. A program name with
// a separator is a path (relative to the caller's current folder, '\' and share paths taken as
// NativePath takes them); a bare name is searched in PATH only. Gives the process handle, or
// nullptr with the last error set.
HANDLE StartProcess(const std::vector<String>& Arguments, const String& Directory,
                    DWORD* ProcessId = nullptr);
// Starts a program that nobody waits for; it is reaped when it ends.
bool StartDetachedProcess(const std::vector<String>& Arguments, const String& Directory);

// lpApplicationName, when given, is the program; the command line then supplies only the
// arguments after its first one. lpEnvironment is a block of "name=value" strings ended by an
// empty one; nullptr inherits the caller's environment.
BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine,
                    LPSECURITY_ATTRIBUTES lpProcessAttributes, LPSECURITY_ATTRIBUTES lpThreadAttributes,
                    BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
                    LPCSTR lpCurrentDirectory, STARTUPINFOA* lpStartupInfo,
                    PROCESS_INFORMATION* lpProcessInformation);
inline BOOL CreateProcess(LPCSTR lpApplicationName, LPSTR lpCommandLine,
                          LPSECURITY_ATTRIBUTES lpProcessAttributes,
                          LPSECURITY_ATTRIBUTES lpThreadAttributes, BOOL bInheritHandles,
                          DWORD dwCreationFlags, LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
                          STARTUPINFOA* lpStartupInfo, PROCESS_INFORMATION* lpProcessInformation) {
    return CreateProcessA(lpApplicationName, lpCommandLine, lpProcessAttributes, lpThreadAttributes,
                          bInheritHandles, dwCreationFlags, lpEnvironment, lpCurrentDirectory,
                          lpStartupInfo, lpProcessInformation);
}
// Above 31 on success, else 0, ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND or ERROR_BAD_FORMAT.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);

// A process that ended through a signal has the exit code 128 + the signal number, unless it was
// ended by TerminateProcess, which gives the code passed there. The exit code of a process that
// is not our child cannot be read: GetExitCodeProcess then fails with ERROR_NOT_SUPPORTED once it
// has ended.
BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode);
HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
DWORD GetProcessId(HANDLE Process);
