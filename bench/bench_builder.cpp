// The console build of a generated project of 500 files, 64 MiB in all: 100 of them packed into one
// CAB entry, 100 under the checksum rule, 20 application components uploaded as "_NEW" copies, all
// uploaded to a local release folder. Besides the whole build, each of its stages alone over the
// same files, done as plainly as their libraries allow and as the build does them: the checksums
// the control file needs (each once), packing the CAB, the "_NEW" copies, writing the control
// file (twice: before packing, and with the sizes of what is uploaded), and the upload (each file
// written under a temporary name, flushed to the disk and renamed into place, the control file
// last). The build is the program run as a publisher runs it (`shipwright /C`, from its start to
// its exit: loading the program and making its form count); each stage starts from a heap that has
// given its free memory back, as a new process does. The build's overhead is its time over the sum
// of the stages' (aim: under 1.1). BM_FirstConsoleLine runs the program on the project and times its
// first console line (aim: under 50 ms); BM_UsageAnswer times `shipwright /?` from start to exit
// (aim: under 5 ms); BM_WindowFirstPaint times the window from its making to its first paint in
// this process, BM_WindowFirstPaintFromOutside from starting the program to its window's first
// pixels on an X server (aim: under 120 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "builder/UShipwright.h"
#include "distribution/NetUpdate.h"
#include "distribution/cabfiles.h"
#include "distribution/wucrc32.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Streams.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Registry.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"
#ifdef SHIPWRIGHT_BENCH_X11
#include "bench/FirstPaintWatch.h"
#include "tests/support/Xvfb.h"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr int FileCount = 500;
constexpr int CabMembers = 100;        // files 0..99, packed into the CAB entry made from file 0
constexpr int ChecksumRuleFiles = 100;  // files 100..199
constexpr int AppComponents = 20;       // files 480..499
constexpr size_t TotalBytes = size_t(64) << 20;

// The project's files: half random bytes, half repeated text, so that packing has work to do.
class TBenchProject {
public:
    TBenchProject() {
        SetRegistryFolder(Registry.Path());
        std::mt19937 Random(42);
        const size_t Size = TotalBytes / FileCount;
        std::string Sections, Comps;
        for (int I = 0; I < FileCount; ++I) {
            std::string Content(Size, ' ');
            for (size_t At = 0; At < Size / 2; ++At) Content[At] = char(Random());
            for (size_t At = Size / 2; At < Size; ++At) Content[At] = "update file "[At % 12];
            const std::string Name = "file" + std::to_string(I) + ".dat";
            Files.Write(Name, Content);
            const std::string Path = Files.File(Name);
            if (I == 0) Sections += Section(I, Path, "compressed=1\r\nupdate=4\r\n");
            if (I < CabMembers) {
                Members.push_back(Path);
                Sections += Section(I + 1, Path, "level=1\r\n");
                continue;
            }
            Plain.push_back(Path);
            if (I < CabMembers + ChecksumRuleFiles) {
                ChecksumRule.push_back(Path);
                Sections += Section(I + 1, Path, "update=2\r\n");
            } else if (I >= FileCount - AppComponents) {
                Components.push_back(Path);
                Comps += Name + "_NEW ";
                Sections += Section(I + 1, Path, "update=4\r\nincludeappcomps=1\r\n");
            } else {
                Sections += Section(I + 1, Path, "update=4\r\n");
            }
        }
        Files.Write("bench.SWProj", "[upload]\r\nunc=1\r\nuncdir=" + Upload.File("release") +
                                        "\r\n\r\n[version]\r\nupdate=12\r\n\r\n[application]\r\ncl=app\r\ncomps=" +
                                        Comps + "\r\n\r\n[files]\r\ncount=" +
                                        std::to_string(FileCount + 1) + "\r\n\r\n" + Sections);
    }
    ~TBenchProject() { SetRegistryFolder(""); }
    std::string ProjectFile() const { return Files.File("bench.SWProj"); }

    TTempFolder Files, Upload, Settings, Temp, Registry;
    const TScopedVariable ConfigHome{"XDG_CONFIG_HOME", Settings.Path()};
    const TScopedVariable TempDir{"TMPDIR", Temp.Path()};
    std::vector<std::string> Members, Plain, ChecksumRule, Components;

private:
    static std::string Section(int Index, const std::string& Path, const std::string& Keys) {
        return "[file" + std::to_string(Index) + "]\r\nurl=" + Path + "\r\n" + Keys + "\r\n";
    }
};

const TBenchProject& Project() {
    static const TBenchProject Instance;
    return Instance;
}

// Hands the heap's free memory back to the system, so that the timed work touches fresh pages as
// in a new console process. Without it a stage repeated in a loop finds its memory from the last
// round in place, which the build, doing other work between its steps, does not.
void ColdHeap(benchmark::State& State) {
    State.PauseTiming();
    malloc_trim(0);
    State.ResumeTiming();
}

double Seconds(TClock::time_point From, TClock::time_point To) {
    return std::chrono::duration<double>(To - From).count();
}

// The program on the build folder's side: build/builder/main/shipwright.
std::string ProgramPath() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path().string() + "/builder/main/shipwright";
}

// Starts the program with Args and its output on a pipe; answers the reading end.
int StartProgram(std::vector<std::string> Args, pid_t& Pid) {
    int Pipe[2];
    if (pipe(Pipe) != 0) std::abort();
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string Program = ProgramPath();
    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (std::string& Arg : Args) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    if (posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    return Pipe[0];
}

// Reads the program's output to its end; answers the moment of each percentage's first "@TOTAL:" line.
std::map<int, TClock::time_point> TotalLines(int Output) {
    std::map<int, TClock::time_point> Times;
    std::string Pending;
    char Buffer[4096];
    for (ssize_t Count; (Count = read(Output, Buffer, sizeof Buffer)) > 0;) {
        const auto Now = TClock::now();
        Pending.append(Buffer, size_t(Count));
        for (size_t End; (End = Pending.find('\n')) != std::string::npos; Pending.erase(0, End + 1))
            if (Pending.rfind("@TOTAL:", 0) == 0) Times.emplace(std::atoi(Pending.c_str() + 7), Now);
    }
    close(Output);
    return Times;
}

// `shipwright /C project` from its start to its exit, as a publisher runs it: loading the
// program, making its form, the build and the way out.
void BM_ConsoleBuild(benchmark::State& State) {
    const TBenchProject& P = Project();
    double Check = 0, ControlFile = 0, Packing = 0, Copying = 0;
    for (auto _ : State) {
        fs::remove_all(P.Upload.File("release"));
        const auto Start = TClock::now();
        pid_t Pid = -1;
        auto Times = TotalLines(StartProgram({"/C", P.ProjectFile()}, Pid));
        int Status = 0;
        waitpid(Pid, &Status, 0);
        const auto End = TClock::now();
        State.SetIterationTime(Seconds(Start, End));
        if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 || !Times.count(10) || !Times.count(35) ||
            !Times.count(75))
            State.SkipWithError("the build failed");
        Check += Seconds(Start, Times[10]);
        ControlFile += Seconds(Times[10], Times[35]);
        Packing += Seconds(Times[35], Times[75]);
        Copying += Seconds(Times[75], End);
    }
    // Where the build's time goes, from the moments its "@TOTAL:" lines reach the pipe; the first
    // part holds the program's start.
    const auto Average = benchmark::Counter::kAvgIterations;
    State.counters["start_open_check_s"] = benchmark::Counter(Check, Average);
    State.counters["control_file_s"] = benchmark::Counter(ControlFile, Average);
    State.counters["packing_s"] = benchmark::Counter(Packing, Average);
    State.counters["upload_s"] = benchmark::Counter(Copying, Average);
}
BENCHMARK(BM_ConsoleBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// ---------------------------------------------------------------------------------------------
// The stages alone

// What packing makes, for the stages that come after it.
std::string PackedCab() {
    static const std::string Cab = [] {
        const std::string Path = Project().Temp.File("packed.CAB");
        TCABFile Cab(nullptr);
        for (const std::string& Member : Project().Members) Cab.CABFileContents()->Add()->SetName(Member);
        Cab.SetCABFile(Path);
        Cab.SetCompressionType(TCompressionType::typLZX);
        Cab.SetLZXMemory(TLZXMemory::lzxLowest);
        if (!Cab.Compress()) std::abort();
        return Path;
    }();
    return Cab;
}

// The files uploaded besides the control file: the CAB, the plain files, and the components'
// "_NEW" copies in place of the components.
std::vector<std::string> UploadedFiles() {
    std::vector<std::string> Files{PackedCab()};
    for (const std::string& File : Project().Plain)
        if (std::find(Project().Components.begin(), Project().Components.end(), File) == Project().Components.end())
            Files.push_back(File);
    for (const std::string& Component : Project().Components) Files.push_back(Component);
    return Files;
}

void BM_StageChecksums(benchmark::State& State) {
    // The control file states a SHA-256 for each entry's source before packing replaces the CAB
    // entry's with its cabinet's.
    std::vector<std::string> Files = UploadedFiles();
    Files.push_back(Project().Members.front());
    for (auto _ : State) {
        ColdHeap(State);
        for (const std::string& File : Project().ChecksumRule) benchmark::DoNotOptimize(AdditiveChecksum(File));
        for (const std::string& File : Files) benchmark::DoNotOptimize(FileSHA256(File));
    }
}
BENCHMARK(BM_StageChecksums)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StagePacking(benchmark::State& State) {
    TCABFile Cab(nullptr);
    for (const std::string& Member : Project().Members) Cab.CABFileContents()->Add()->SetName(Member);
    Cab.SetCABFile(Project().Temp.File("stage.CAB"));
    Cab.SetCompressionType(TCompressionType::typLZX);
    Cab.SetLZXMemory(TLZXMemory::lzxLowest);
    for (auto _ : State) {
        ColdHeap(State);
        if (!Cab.Compress()) State.SkipWithError("no cabinet");
    }
}
BENCHMARK(BM_StagePacking)->Unit(benchmark::kMillisecond)->UseRealTime();

// Into a new folder each time, as each build makes its own, through the platform's copy as the
// build makes them (each copy flushed to the disk and renamed into place).
void BM_StageCopying(benchmark::State& State) {
    const TTempFolder Copies;
    const fs::path Folder = Copies.File("build");
    for (auto _ : State) {
        State.PauseTiming();
        fs::remove_all(Folder);
        fs::create_directory(Folder);
        malloc_trim(0);
        State.ResumeTiming();
        for (const std::string& Component : Project().Components) {
            const std::string Copy = (Folder / (fs::path(Component).filename().string() + "_NEW")).string();
            if (!CopyFile(Component.c_str(), Copy.c_str(), FALSE)) State.SkipWithError("no copy");
        }
    }
}
BENCHMARK(BM_StageCopying)->Unit(benchmark::kMillisecond)->UseRealTime();

// The control file's entries with the values the build gives them, computed once beforehand.
struct TControlEntry {
    std::string Url, LocalVersion, Sha256, Size, Checksum;
};

const std::vector<TControlEntry>& ControlEntries() {
    static const std::vector<TControlEntry> Entries = [] {
        std::vector<TControlEntry> Made;
        for (const std::string& File : UploadedFiles()) {
            const std::string Name = fs::path(File).filename().string();
            TControlEntry Entry{Project().Upload.File("release/") + Name, Name, FileSHA256(File),
                                std::to_string(fs::file_size(File)), ""};
            const auto& Rule = Project().ChecksumRule;
            if (std::find(Rule.begin(), Rule.end(), File) != Rule.end())
                Entry.Checksum = std::to_string(AdditiveChecksum(File));
            Made.push_back(Entry);
        }
        return Made;
    }();
    return Entries;
}

// Without sizes: the build's first control file, written before packing; the sizes come with the
// second, once the uploaded files are made.
void WriteControlFile(const std::string& Path, bool WithSizes = true) {
    const std::vector<TControlEntry>& Entries = ControlEntries();
    TMemIniFile Ini(Path, true);
    Ini.WriteString("update", "unconditional", "1");
    Ini.WriteInteger("files", "count", Integer(Entries.size()));
    for (size_t I = 0; I < Entries.size(); ++I) {
        const TControlEntry& Entry = Entries[I];
        const String Section = "file" + std::to_string(I + 1);
        Ini.WriteString(Section, "url", Entry.Url);
        Ini.WriteString(Section, "localversion", Entry.LocalVersion);
        if (!Entry.Checksum.empty()) Ini.WriteString(Section, "newchecksum", Entry.Checksum);
        if (WithSizes) Ini.WriteString(Section, "filesize", Entry.Size);
        Ini.WriteString(Section, "sha256", Entry.Sha256);
    }
    Ini.UpdateFile();
}

void BM_StageControlFile(benchmark::State& State) {
    ControlEntries();
    const std::string Path = Project().Temp.File("stage.INF");
    for (auto _ : State) {
        std::remove(Path.c_str());
        ColdHeap(State);
        WriteControlFile(Path, false);
        WriteControlFile(Path);
    }
}
BENCHMARK(BM_StageControlFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Publishes Files into Release as the build does: each copied in blocks of the transfer's 32 KiB
// copy buffer beside its place under a temporary name, then each flushed to the disk and renamed
// into place, through the same atomic saves.
void Publish(benchmark::State& State, const std::vector<std::string>& Files, const fs::path& Release) {
    TAtomicSaveBatch Batch;
    std::vector<char> Buffer(32768);
    for (const std::string& File : Files)
        Batch.Save((Release / fs::path(File).filename()).string(), [&](TStream& Output) {
            const int Input = open(File.c_str(), O_RDONLY | O_CLOEXEC);
            for (ssize_t Count; (Count = read(Input, Buffer.data(), Buffer.size())) > 0;)
                Output.WriteBuffer(Buffer.data(), Count);
            close(Input);
        });
    String Error;
    if (Batch.Commit(Error) != Files.size()) State.SkipWithError(("the files were not published: " + Error).c_str());
}

// The files, then the control file once all of them are in place.
void BM_StageUpload(benchmark::State& State) {
    const std::vector<std::string> Files = UploadedFiles();
    const std::string ControlFile = Project().Temp.File("upload.INF");
    WriteControlFile(ControlFile);
    const fs::path Release = Project().Temp.File("release");
    for (auto _ : State) {
        State.PauseTiming();
        fs::remove_all(Release);
        fs::create_directory(Release);
        malloc_trim(0);
        State.ResumeTiming();
        Publish(State, Files, Release);
        Publish(State, {ControlFile}, Release);
    }
}
BENCHMARK(BM_StageUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// The program itself

// From starting the program on the project to its first console line; the build is then stopped.
void BM_FirstConsoleLine(benchmark::State& State) {
    const TBenchProject& P = Project();
    for (auto _ : State) {
        fs::remove_all(P.Upload.File("release"));
        const auto Start = TClock::now();
        pid_t Pid = -1;
        const int Output = StartProgram({"/C", P.ProjectFile()}, Pid);
        char Byte;
        const bool Answered = read(Output, &Byte, 1) == 1;
        State.SetIterationTime(Seconds(Start, TClock::now()));
        kill(Pid, SIGKILL);
        close(Output);
        waitpid(Pid, nullptr, 0);
        if (!Answered) State.SkipWithError("the program wrote nothing");
    }
}
BENCHMARK(BM_FirstConsoleLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The window from its making to its first paint done, in this process (so without loading the
// program): the form built, shown on the headless display and painted.
void BM_WindowFirstPaint(benchmark::State& State) {
    Project();  // settings and registry in private folders
    for (auto _ : State) {
        CurrentProjectName.clear();
        CurrentProjectPath.clear();
        const auto Start = TClock::now();
        auto* Form = new TShipwrightForm(nullptr);
        Form->AfterConstruction();
        Form->Show();
        Form->Update();
        State.SetIterationTime(Seconds(Start, TClock::now()));
        Form->FreeFileList();
        Form->FreeUpdateList();
        Form->FreeUpdateListLocal();
        delete Form;
    }
}
BENCHMARK(BM_WindowFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

#ifdef SHIPWRIGHT_BENCH_X11
// From starting the program on the project, on an X server (the SDL2 display), to its window's
// first painted pixels as another client of the server sees them: loading, building, showing and
// painting, as a user who opens a project file waits for them.
void BM_WindowFirstPaintFromOutside(benchmark::State& State) {
    if (!xvfb::OnPath("Xvfb")) return State.SkipWithError("Xvfb is not installed");
    const TBenchProject& P = Project();
    xvfb::TXvfb Server("1280x1024x24");
    TFirstPaintWatch Watch(Server.Display());
    if (!Watch.Watching()) return State.SkipWithError("no X server");
    const TScopedVariable OnServer{"DISPLAY", Server.Display()}, Sdl{"SHIPWRIGHT_DISPLAY", "sdl"};
    for (auto _ : State) {
        const auto Start = TClock::now();
        pid_t Pid = -1;
        const int Output = StartProgram({P.ProjectFile()}, Pid);
        const bool Painted = Watch.WaitForPaint(400, 300, std::chrono::seconds(20));
        State.SetIterationTime(Seconds(Start, TClock::now()));
        kill(Pid, SIGKILL);
        close(Output);
        waitpid(Pid, nullptr, 0);
        Watch.Forget();
        if (!Painted) State.SkipWithError("the window was not painted");
    }
}
BENCHMARK(BM_WindowFirstPaintFromOutside)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
#endif

// `shipwright /?` from start to exit.
void BM_UsageAnswer(benchmark::State& State) {
    for (auto _ : State) {
        const auto Start = TClock::now();
        pid_t Pid = -1;
        const int Output = StartProgram({"/?"}, Pid);
        char Buffer[4096];
        size_t Total = 0;
        for (ssize_t Count; (Count = read(Output, Buffer, sizeof Buffer)) > 0;) Total += size_t(Count);
        close(Output);
        int Status = 0;
        waitpid(Pid, &Status, 0);
        State.SetIterationTime(Seconds(Start, TClock::now()));
        if (Total == 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) State.SkipWithError("no usage text");
    }
}
BENCHMARK(BM_UsageAnswer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"console build / its stages alone", "BM_ConsoleBuild",
                              {"BM_StageChecksums", "BM_StagePacking", "BM_StageCopying", "BM_StageControlFile",
                               "BM_StageUpload"},
                              1.1}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
