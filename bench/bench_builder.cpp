// The console build of a generated project: 500 files of 64 MiB in all, 100 of them packed into
// one CAB entry, uploaded to a local folder. Besides the total, the time of each stage, read from
// the moments the "@TOTAL:" lines reach the console: open and check (to 10), control file with its
// checksums (to 35), packing, "_NEW" copies and upload checksums (to 75), copying (to the end).
// BM_StartupToFirstLine runs the program itself and waits for its first console line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "builder/UShipwright.h"
#include "platform/win/Registry.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

constexpr int FileCount = 500;
constexpr int CabMembers = 100;
constexpr size_t TotalBytes = size_t(64) << 20;

// An environment variable set for the lifetime of the object.
class TScopedVariable {
public:
    TScopedVariable(const char* Name, const std::string& Value) : FName(Name) {
        if (const char* Old = std::getenv(Name)) FOld = Old;
        setenv(Name, Value.c_str(), 1);
    }
    ~TScopedVariable() {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

// The project's files: half random bytes, half repeated text, so that packing has work to do.
class TBenchProject {
public:
    TBenchProject() {
        SetRegistryFolder(Registry.Path());
        std::mt19937 Random(42);
        const size_t Size = TotalBytes / FileCount;
        std::string Sections;
        for (int I = 0; I < FileCount; ++I) {
            std::string Content(Size, ' ');
            for (size_t At = 0; At < Size / 2; ++At) Content[At] = char(Random());
            for (size_t At = Size / 2; At < Size; ++At) Content[At] = "update file "[At % 12];
            const std::string Name = "file" + std::to_string(I) + ".dat";
            Files.Write(Name, Content);
            // Files 0..99 are the members of the CAB entry made from file 0.
            if (I == 0) Sections += Section(I, Files.File(Name), "compressed=1\r\nupdate=4\r\n");
            Sections += Section(I + 1, Files.File(Name), I < CabMembers ? "level=1\r\n" : "update=4\r\n");
        }
        Files.Write("bench.SWProj", "[upload]\r\nunc=1\r\nuncdir=" + Upload.File("release") +
                                        "\r\n\r\n[version]\r\nupdate=12\r\n\r\n[files]\r\ncount=" +
                                        std::to_string(FileCount + 1) + "\r\n\r\n" + Sections);
    }
    ~TBenchProject() { SetRegistryFolder(""); }
    std::string ProjectFile() const { return Files.File("bench.SWProj"); }
    TTempFolder Files, Upload, Settings, Temp, Registry;
    const TScopedVariable ConfigHome{"XDG_CONFIG_HOME", Settings.Path()};
    const TScopedVariable TempDir{"TMPDIR", Temp.Path()};

private:
    static std::string Section(int Index, const std::string& Path, const std::string& Keys) {
        return "[file" + std::to_string(Index) + "]\r\nurl=" + Path + "\r\n" + Keys + "\r\n";
    }
};

// Standard output goes through a pipe whose reader notes when each "@TOTAL:" line arrives.
class TConsoleTimes {
public:
    TConsoleTimes() {
        std::fflush(stdout);
        int Pipe[2];
        if (pipe(Pipe) != 0) std::abort();
        FSaved = dup(1);
        dup2(Pipe[1], 1);
        close(Pipe[1]);
        FReader = std::thread([this, In = Pipe[0]] { Read(In); });
    }
    // Restores standard output and answers the moment of each percentage's first line.
    std::map<int, TClock::time_point> Finish() {
        std::fflush(stdout);
        dup2(FSaved, 1);
        close(FSaved);
        FReader.join();
        return FTimes;
    }

private:
    void Read(int In) {
        std::string Pending;
        char Buffer[4096];
        for (ssize_t Count; (Count = read(In, Buffer, sizeof Buffer)) > 0;) {
            const auto Now = TClock::now();
            Pending.append(Buffer, size_t(Count));
            for (size_t End; (End = Pending.find('\n')) != std::string::npos; Pending.erase(0, End + 1))
                if (Pending.rfind("@TOTAL:", 0) == 0) FTimes.emplace(std::atoi(Pending.c_str() + 7), Now);
        }
        close(In);
    }
    int FSaved = -1;
    std::thread FReader;
    std::map<int, TClock::time_point> FTimes;
};

double Seconds(TClock::time_point From, TClock::time_point To) {
    return std::chrono::duration<double>(To - From).count();
}

void BM_ConsoleBuild(benchmark::State& State) {
    const TBenchProject Project;
    Application->SetUnattended(true);
    double Check = 0, ControlFile = 0, Packing = 0, Copying = 0;
    for (auto _ : State) {
        std::filesystem::remove_all(Project.Upload.File("release"));
        CurrentProjectName.clear();
        CurrentProjectPath.clear();
        auto* Form = new TShipwrightForm(nullptr);
        Form->AfterConstruction();
        TConsoleTimes Console;
        const auto Start = TClock::now();
        Form->BuildFromConsole(Project.ProjectFile(), "");
        const auto End = TClock::now();
        auto Times = Console.Finish();
        State.SetIterationTime(Seconds(Start, End));
        if (LastBuildOutcome != TBuildOutcome::boFinished) State.SkipWithError("the build failed");
        Check += Seconds(Start, Times[10]);
        ControlFile += Seconds(Times[10], Times[35]);
        Packing += Seconds(Times[35], Times[75]);
        Copying += Seconds(Times[75], End);
        Form->FreeFileList();
        Form->FreeUpdateList();
        Form->FreeUpdateListLocal();
        delete Form;
    }
    const auto Average = benchmark::Counter::kAvgIterations;
    State.counters["open_check_s"] = benchmark::Counter(Check, Average);
    State.counters["control_file_s"] = benchmark::Counter(ControlFile, Average);
    State.counters["packing_s"] = benchmark::Counter(Packing, Average);
    State.counters["copying_s"] = benchmark::Counter(Copying, Average);
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(TotalBytes));
}
BENCHMARK(BM_ConsoleBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// From starting the program to its first console line, for a project of one small file.
void BM_StartupToFirstLine(benchmark::State& State) {
    const TTempFolder Files, Settings;
    const TScopedVariable ConfigHome("XDG_CONFIG_HOME", Settings.Path());
    Files.Write("a.txt", "a");
    Files.Write("small.SWProj", "[upload]\r\nunc=1\r\nuncdir=" + Files.File("release") +
                                    "\r\n\r\n[files]\r\ncount=1\r\n\r\n[file0]\r\nurl=" + Files.File("a.txt") +
                                    "\r\nupdate=4\r\n\r\n");
    const std::string Program =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + "/builder/main/shipwright";
    std::string ProjectFile = Files.File("small.SWProj");
    char* Argv[] = {const_cast<char*>(Program.c_str()), const_cast<char*>("/C"), ProjectFile.data(), nullptr};
    for (auto _ : State) {
        int Pipe[2];
        if (pipe(Pipe) != 0) std::abort();
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
        posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        const auto Start = TClock::now();
        pid_t Pid = -1;
        posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv, environ);
        posix_spawn_file_actions_destroy(&Actions);
        close(Pipe[1]);
        char Byte;
        const bool Answered = read(Pipe[0], &Byte, 1) == 1;
        State.SetIterationTime(Seconds(Start, TClock::now()));
        while (read(Pipe[0], &Byte, 1) > 0) {
        }
        close(Pipe[0]);
        int Status = 0;
        waitpid(Pid, &Status, 0);
        if (!Answered) State.SkipWithError("the program wrote nothing");
    }
}
BENCHMARK(BM_StartupToFirstLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
