// Runs a program and measures its own peak resident memory. A process spawned from a benchmark
// starts as a copy of it, and the kernel keeps that copy's high-water mark across the exec, so
// its ru_maxrss would report the benchmark's peak, not the program's. /usr/bin/time is a small
// process of its own: the program it starts inherits next to nothing, and it reports that
// program's ru_maxrss.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
