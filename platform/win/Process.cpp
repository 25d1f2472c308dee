#include "platform/win/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

// ---------------------------------------------------------------------------------------------
// Command lines

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// The program: up to the closing quote, or up to the first blank.
size_t ParseProgram(const String& Line, String& Program) {
    size_t I = 0;
    if (I < Line.size() && Line[I] == '"') {
        const size_t End = Line.find('"', I + 1);
        Program = Line.substr(I + 1, End == String::npos ? String::npos : End - I - 1);
        return End == String::npos ? Line.size() : End + 1;
    }
    while (I < Line.size() && !IsBlank(Line[I])) Program += Line[I++];
    return I;
}

// One argument from Position on, by the backslash and quote rules.
String ParseArgument(const String& Line, size_t& Position) {
    String Result;
    bool Quoted = false;
    size_t I = Position;
    while (I < Line.size() && (Quoted || !IsBlank(Line[I]))) {
        if (Line[I] == '\\') {
            size_t Count = 0;
            while (I < Line.size() && Line[I] == '\\') ++Count, ++I;
            if (I < Line.size() && Line[I] == '"') {
                Result.append(Count / 2, '\\');
                if (Count % 2) Result += Line[I++];  // an escaped quote
            } else {
                Result.append(Count, '\\');
            }
        } else if (Line[I] == '"') {
            if (Quoted && I + 1 < Line.size() && Line[I + 1] == '"') {
                Result += '"';
                I += 2;
            } else {
                Quoted = !Quoted;
                ++I;
            }
        } else {
            Result += Line[I++];
        }
    }
    Position = I;
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Processes

int OpenPidFd(pid_t Pid) { return int(syscall(SYS_pidfd_open, Pid, 0)); }

// The exit state of one of our children, shared by every handle to it.
struct TChild {
    std::mutex Lock;
    pid_t Pid = 0;
    bool Reaped = false;
    DWORD ExitCode = STILL_ACTIVE;
    bool Terminated = false;
    DWORD TerminateCode = 0;
};

std::mutex ChildrenLock;
std::map<pid_t, std::weak_ptr<TChild>> Children;

DWORD ExitCodeOf(int Status, const TChild& Child) {
    if (Child.Terminated) return Child.TerminateCode;
    if (WIFEXITED(Status)) return DWORD(WEXITSTATUS(Status));
    if (WIFSIGNALED(Status)) return DWORD(128 + WTERMSIG(Status));
    return DWORD(-1);
}

// Collects the exit status when the child has ended; Block waits for it.
void Reap(TChild& Child, bool Block) {
    std::lock_guard Lock(Child.Lock);
    if (Child.Reaped) return;
    int Status = 0;
    pid_t Result;
    do Result = waitpid(Child.Pid, &Status, Block ? 0 : WNOHANG);
    while (Result < 0 && errno == EINTR);
    if (Result != Child.Pid) return;
    Child.Reaped = true;
    Child.ExitCode = ExitCodeOf(Status, Child);
}

// A child whose handles are all closed before it ended is reaped in the background.
void ReapLater(std::shared_ptr<TChild> Child) {
    std::thread([Child] { Reap(*Child, true); }).detach();
}

class TProcessObject : public TWaitableObject {
public:
    TProcessObject(pid_t Pid, int PidFd, std::shared_ptr<TChild> Child)
        : FPid(Pid), FPidFd(PidFd), FChild(std::move(Child)) {}
    ~TProcessObject() override {
        if (FPidFd >= 0) close(FPidFd);
        if (FChild && FChild.use_count() == 1) {
            Reap(*FChild, false);
            if (!FChild->Reaped) ReapLater(FChild);
        }
    }

    bool WaitFor(DWORD Milliseconds) override {
        pollfd Poll{FPidFd, POLLIN, 0};
        int Ready;
        do Ready = poll(&Poll, 1, Milliseconds == INFINITE ? -1 : int(Milliseconds));
        while (Ready < 0 && errno == EINTR);
        if (Ready <= 0) return false;
        if (FChild) Reap(*FChild, true);
        return true;
    }

    pid_t Pid() const { return FPid; }
    int PidFd() const { return FPidFd; }
    const std::shared_ptr<TChild>& Child() const { return FChild; }

private:
    pid_t FPid;
    int FPidFd;
    std::shared_ptr<TChild> FChild;  // nullptr for a process we did not start
};

HANDLE RegisterProcess(pid_t Pid, std::shared_ptr<TChild> Child) {
    const int PidFd = OpenPidFd(Pid);
    if (PidFd < 0) {
        SetLastErrorFromErrno();
        return nullptr;
    }
    fcntl(PidFd, F_SETFD, FD_CLOEXEC);
    return RegisterKernelObject(std::make_unique<TProcessObject>(Pid, PidFd, std::move(Child)));
}

std::shared_ptr<TChild> ChildOf(pid_t Pid) {
    std::lock_guard Lock(ChildrenLock);
    const auto It = Children.find(Pid);
    return It == Children.end() ? nullptr : It->second.lock();
}

// A path stays a path, fixed against our current folder before the child changes its own.
String ProgramPath(const String& Name) {
    if (Name.find_first_of("/\\") == String::npos) return Name;
    String Path = NativePath(Name);
    if (Path[0] == '/') return Path;
    char Current[4096];
    return getcwd(Current, sizeof Current) ? String(Current) + "/" + Path : Path;
}

// Spawns the program; Environment nullptr inherits ours.
pid_t Spawn(const std::vector<String>& Arguments, const String& Directory, char* const* Environment) {
    if (Arguments.empty() || Arguments[0].empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return -1;
    }
    const String Program = ProgramPath(Arguments[0]);
    std::vector<char*> Argv = {const_cast<char*>(Program.c_str())};
    for (size_t I = 1; I < Arguments.size(); ++I) Argv.push_back(const_cast<char*>(Arguments[I].c_str()));
    Argv.push_back(nullptr);

    const String Folder = NativePath(Directory);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    if (!Folder.empty()) posix_spawn_file_actions_addchdir_np(&Actions, Folder.c_str());
    pid_t Pid = -1;
    const int Error = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(),
                                   Environment ? Environment : environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) {
        SetLastError(Error == ENOEXEC ? ERROR_BAD_FORMAT : Win32ErrorFromErrno(Error));
        return -1;
    }
    return Pid;
}

HANDLE WatchChild(pid_t Pid, DWORD* ProcessId) {
    auto Child = std::make_shared<TChild>();
    Child->Pid = Pid;
    {
        std::lock_guard Lock(ChildrenLock);
        std::erase_if(Children, [](const auto& Entry) { return Entry.second.expired(); });
        Children[Pid] = Child;
    }
    const HANDLE Handle = RegisterProcess(Pid, Child);
    if (!Handle) ReapLater(Child);
    if (ProcessId) *ProcessId = DWORD(Pid);
    return Handle;
}

std::vector<String> EnvironmentBlock(const char* Block) {
    std::vector<String> Result;
    for (const char* Entry = Block; *Entry; Entry += std::strlen(Entry) + 1) Result.emplace_back(Entry);
    return Result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::vector<String> CommandLineToArgs(const String& CommandLine) {
    std::vector<String> Result(1);
    size_t I = ParseProgram(CommandLine, Result[0]);
    for (;;) {
        while (I < CommandLine.size() && IsBlank(CommandLine[I])) ++I;
        if (I >= CommandLine.size()) break;
        Result.push_back(ParseArgument(CommandLine, I));
    }
    if (Result[0].empty() && Result.size() == 1) Result.clear();
    return Result;
}

HANDLE StartProcess(const std::vector<String>& Arguments, const String& Directory, DWORD* ProcessId) {
    const pid_t Pid = Spawn(Arguments, Directory, nullptr);
    return Pid < 0 ? nullptr : WatchChild(Pid, ProcessId);
}

bool StartDetachedProcess(const std::vector<String>& Arguments, const String& Directory) {
    const HANDLE Process = StartProcess(Arguments, Directory);
    if (!Process) return false;
    CloseHandle(Process);  // the last handle hands the child to a reaper
    return true;
}

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID lpEnvironment,
                    LPCSTR lpCurrentDirectory, STARTUPINFOA*, PROCESS_INFORMATION* lpProcessInformation) {
    std::vector<String> Arguments = CommandLineToArgs(lpCommandLine ? lpCommandLine : "");
    if (lpApplicationName && *lpApplicationName) {
        if (Arguments.empty()) Arguments.emplace_back();
        Arguments[0] = lpApplicationName;
    }
    std::vector<String> Environment;
    std::vector<char*> Envp;
    if (lpEnvironment) {
        Environment = EnvironmentBlock(static_cast<const char*>(lpEnvironment));
        for (auto& Entry : Environment) Envp.push_back(Entry.data());
        Envp.push_back(nullptr);
    }
    const pid_t Pid = Spawn(Arguments, lpCurrentDirectory ? lpCurrentDirectory : "",
                            lpEnvironment ? Envp.data() : nullptr);
    if (Pid < 0) return FALSE;
    DWORD ProcessId = 0;
    const HANDLE Process = WatchChild(Pid, &ProcessId);
    if (!Process) return FALSE;
    if (!lpProcessInformation) {
        CloseHandle(Process);
        return TRUE;
    }
    lpProcessInformation->hProcess = Process;
    lpProcessInformation->hThread = RegisterProcess(Pid, ChildOf(Pid));
    lpProcessInformation->dwProcessId = ProcessId;
    lpProcessInformation->dwThreadId = ProcessId;
    return TRUE;
}

UINT WinExec(LPCSTR lpCmdLine, UINT) {
    const HANDLE Process = StartProcess(CommandLineToArgs(lpCmdLine ? lpCmdLine : ""), "");
    if (!Process) {
        const DWORD Error = GetLastError();
        return (Error == ERROR_PATH_NOT_FOUND || Error == ERROR_BAD_FORMAT) ? Error
                                                                            : ERROR_FILE_NOT_FOUND;
    }
    CloseHandle(Process);
    return 33;
}

BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode) {
    auto* Process = KernelObjectOf<TProcessObject>(hProcess);
    if (!Process || !lpExitCode) {
        if (Process) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (const auto& Child = Process->Child()) {
        Reap(*Child, false);
        std::lock_guard Lock(Child->Lock);
        *lpExitCode = Child->ExitCode;
        return TRUE;
    }
    if (!Process->WaitFor(0)) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
    if (dwProcessId == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const pid_t Pid = pid_t(dwProcessId);
    const HANDLE Handle = RegisterProcess(Pid, ChildOf(Pid));
    if (!Handle && GetLastError() == ERROR_FILE_NOT_FOUND) SetLastError(ERROR_INVALID_PARAMETER);
    return Handle;
}

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode) {
    auto* Process = KernelObjectOf<TProcessObject>(hProcess);
    if (!Process) return FALSE;
    const auto& Child = Process->Child();
    if (Child) {
        Reap(*Child, false);
        std::lock_guard Lock(Child->Lock);
        if (Child->Reaped) {
            SetLastError(ERROR_ACCESS_DENIED);  // as the platform answers for an ended process
            return FALSE;
        }
        Child->Terminated = true;
        Child->TerminateCode = uExitCode;
    }
    // Through the pidfd, so that a recycled process id is never hit.
    if (syscall(SYS_pidfd_send_signal, Process->PidFd(), SIGKILL, nullptr, 0) == 0) return TRUE;
    SetLastErrorFromErrno();
    if (Child) {
        std::lock_guard Lock(Child->Lock);
        Child->Terminated = false;
    }
    return FALSE;
}

DWORD GetProcessId(HANDLE Process) {
    auto* Object = KernelObjectOf<TProcessObject>(Process);
    return Object ? DWORD(Object->Pid()) : 0;
}
