// Programs a benchmark runs beside itself. RunWithOwnPeak measures a program's own peak resident
// memory: a process spawned from a benchmark
// starts as a copy of it, and the kernel keeps that copy's high-water mark across the exec, so
// its ru_maxrss would report the benchmark's peak, not the program's. /usr/bin/time is a small
// process of its own: the program it starts inherits next to nothing, and it reports that
// program's ru_maxrss. PeakGrowthInFork measures how far a task raises the peak, in a
// forked copy of the benchmark.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

// Runs Args (a program found on PATH and its arguments) with its output thrown away; answers its
// peak resident memory in MiB, or -1 when it could not run or did not exit with 0. PeakFile is
// where /usr/bin/time writes the figure.
inline double RunWithOwnPeak(const std::vector<std::string>& Args, const std::string& PeakFile) {
    std::vector<std::string> Line{"/usr/bin/time", "-f", "%M", "-o", PeakFile};
    Line.insert(Line.end(), Args.begin(), Args.end());
    std::vector<char*> Argv;
    for (std::string& Arg : Line) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t Pid = -1;
    const bool Started = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    if (!Started || waitpid(Pid, &Status, 0) != Pid || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return -1;
    long long KiB = -1;
    std::ifstream(PeakFile) >> KiB;
    return KiB < 0 ? -1 : double(KiB) / 1024;
}

// Runs this benchmark program again with the one argument Option, in a process of its own (so
// that nothing of the benchmarks before is in its heap); answers the number it prints, 0 when it
// fails.
inline size_t NumberFromOwnProcess(const std::string& Option) {
    int Pipe[2];
    if (pipe(Pipe) != 0) return 0;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    const std::string Program = "/proc/self/exe";
    char* Argv[] = {const_cast<char*>(Program.c_str()), const_cast<char*>(Option.c_str()), nullptr};
    pid_t Pid = -1;
    const bool Started = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv, environ) == 0;
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    std::string Answer;
    char Buffer[64];
    for (ssize_t Count; Started && (Count = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Answer.append(Buffer, size_t(Count));
    close(Pipe[0]);
    int Status = 0;
    if (Started) waitpid(Pid, &Status, 0);
    return Started && WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? size_t(std::strtoull(Answer.c_str(), nullptr, 10)) : 0;
}

// Runs Work in a forked copy of this process and answers how far it raised that copy's peak
// resident memory, in bytes (0 when the copy could not run). A forked process starts with the
// pages it shares with its parent as its high-water mark, so the growth is Work's own: what it
// allocated and touched at its highest, freed or not.
template <class TWork>
size_t PeakGrowthInFork(TWork Work) {
    const auto PeakKiB = [] {
        struct rusage Usage {};
        getrusage(RUSAGE_SELF, &Usage);
        return static_cast<long long>(Usage.ru_maxrss);
    };
    int Pipe[2];
    if (pipe(Pipe) != 0) return 0;
    const pid_t Pid = fork();
    if (Pid == 0) {
        close(Pipe[0]);
        const long long Before = PeakKiB();
        Work();
        const long long Growth = (PeakKiB() - Before) * 1024;
        const bool Written = write(Pipe[1], &Growth, sizeof Growth) == sizeof Growth;
        _exit(Written ? 0 : 1);
    }
    close(Pipe[1]);
    long long Growth = 0;
    const bool Read = Pid > 0 && read(Pipe[0], &Growth, sizeof Growth) == sizeof Growth;
    close(Pipe[0]);
    int Status = 0;
    if (Pid > 0) waitpid(Pid, &Status, 0);
    return Read && WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? size_t(std::max(Growth, 0LL)) : 0;
}
