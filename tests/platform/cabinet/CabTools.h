// Runs the independent cabinet tools (cabextract, gcab) that tests check our archives against.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// Runs Args[0] (searched on PATH) with its output and errors in Output; returns its exit code, or
// -1 when it could not be started.
inline int RunTool(const std::vector<std::string>& Args, std::string& Output, const std::string& OutputFile) {
    std::vector<char*> Argv;
    for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t Pid;
    int Started = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Started != 0) return -1;
    int Status = 0;
    waitpid(Pid, &Status, 0);
    std::ifstream In(OutputFile, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    Output = Text.str();
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}
