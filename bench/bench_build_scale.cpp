// Builds of projects of many small files (bench/ScaleProject.h: a CAB entry of a tenth of them,
// every other file an entry of its own, all uploaded to a local release folder).
//
// BM_ConsoleBuild runs `shipwright /C project` from its start to its exit, against BM_Pipeline,
// the same work done with the system's tools: gcab packs the CAB entry's files (MSZIP), sha256sum
// hashes the CAB and every other file, cp copies them into the release folder (both given as many
// files at a time as xargs would), and `sync -f` writes the release folder's file system out, as
// the builder makes its release durable before it publishes it. Aims: the time per file the same
// from 1,000 to 100,000 files (us_per_file), at most the pipeline's time on 2,000 and on 100,000
// files, and a peak memory (peak_rss_mib) that does not grow with the number of files beyond the
// project's own list. Each program's peak is its own: it runs under /usr/bin/time, a small process
// of its own whose fork holds next to nothing, so that the peak reported is not this benchmark's
// (as a program spawned from here would report); user_ms is the user CPU of all the programs
// of a run, /usr/bin/time's included on both sides. The files made up lie in folders of 100; the
// UsrShare runs copy 2,000 and 8,000 files of /usr/share.
//
// BM_WindowBuild builds the same projects in the window, in this process (shown on the headless
// display): the time per file must not grow with the number of files either.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/RatioReporter.h"
#include "bench/ScaleProject.h"
#include "builder/UShipwright.h"
#include "platform/forms/Forms.h"

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr int FilesPerFolder = 100;
// Arguments per command, as xargs gives them (well within the system's limit).
constexpr size_t ArgumentsPerCommand = 2000;

using scale::Home;

scale::TProject& Project(int Count, scale::TSource Source) {
    static std::map<std::pair<int, scale::TSource>, std::unique_ptr<scale::TProject>> Made;
    auto& Slot = Made[{Count, Source}];
    if (!Slot) {
        const fs::path Work = Home().Home.File("project-" + std::to_string(Count) + (Source == scale::TSource::Made ? "" : "-share"));
        Slot = std::make_unique<scale::TProject>(Work, Count, FilesPerFolder, Source);
    }
    return *Slot;
}

double RunMeasured(const std::vector<std::string>& Args) { return RunWithOwnPeak(Args, Home().Home.File("peak")); }

// Runs Command with Files appended, as many at a time as xargs would; answers the highest peak.
double RunInChunks(const std::vector<std::string>& Command, const std::vector<std::string>& Files) {
    double Peak = 0;
    for (size_t First = 0; First < Files.size(); First += ArgumentsPerCommand) {
        std::vector<std::string> Args = Command;
        Args.insert(Args.end(), Files.begin() + long(First),
                    Files.begin() + long(std::min(Files.size(), First + ArgumentsPerCommand)));
        const double Used = RunMeasured(Args);
        if (Used < 0) return -1;
        Peak = std::max(Peak, Used);
    }
    return Peak;
}

double Seconds(TClock::time_point Start) { return std::chrono::duration<double>(TClock::now() - Start).count(); }

// The user CPU seconds of every program run from here and waited for so far, theirs and their children's.
double ChildrenUserSeconds() {
    struct rusage Usage {};
    getrusage(RUSAGE_CHILDREN, &Usage);
    return double(Usage.ru_utime.tv_sec) + double(Usage.ru_utime.tv_usec) / 1e6;
}

void Report(benchmark::State& State, const scale::TProject& P, double TotalSeconds, double PeakMiB,
            double UserSeconds = 0) {
    State.counters["files"] = double(P.Files.size());
    if (UserSeconds > 0) State.counters["user_ms"] = benchmark::Counter(UserSeconds * 1e3, benchmark::Counter::kAvgIterations);
    State.counters["us_per_file"] =
        benchmark::Counter(TotalSeconds * 1e6 / double(P.Files.size()), benchmark::Counter::kAvgIterations);
    if (PeakMiB > 0) State.counters["peak_rss_mib"] = PeakMiB;
}

void ClearRelease(const scale::TProject& P) {
    fs::remove_all(P.Release());
    fs::create_directory(P.Release());
}

void ConsoleBuild(benchmark::State& State, scale::TSource Source) {
    const scale::TProject& P = Project(int(State.range(0)), Source);
    const std::string Program =
        fs::canonical("/proc/self/exe").parent_path().parent_path().string() + "/builder/main/shipwright";
    double Peak = 0, Total = 0, User = 0;
    for (auto _ : State) {
        ClearRelease(P);
        const auto Start = TClock::now();
        const double UserBefore = ChildrenUserSeconds();
        Peak = RunMeasured({Program, "/C", P.ProjectFile()});
        State.SetIterationTime(Seconds(Start));
        Total += Seconds(Start);
        User += ChildrenUserSeconds() - UserBefore;
        if (Peak < 0) State.SkipWithError("the build failed");
    }
    Report(State, P, Total, Peak, User);
}

void Pipeline(benchmark::State& State, scale::TSource Source) {
    const scale::TProject& P = Project(int(State.range(0)), Source);
    const std::string Cab = Home().Home.File(fs::path(P.Files.front()).stem().string() + ".CAB");
    std::vector<std::string> Uploaded{Cab};
    Uploaded.insert(Uploaded.end(), P.Files.begin() + long(P.CabMembers()), P.Files.end());
    const std::vector<std::string> Members(P.Files.begin(), P.Files.begin() + long(P.CabMembers()));
    double Peak = 0, Total = 0, User = 0;
    for (auto _ : State) {
        ClearRelease(P);
        const auto Start = TClock::now();
        const double UserBefore = ChildrenUserSeconds();
        std::vector<std::string> Pack{"gcab", "-c", "-z", "-n", Cab};
        Pack.insert(Pack.end(), Members.begin(), Members.end());
        const double Packing = RunMeasured(Pack);
        const double Hashing = RunInChunks({"sha256sum"}, Uploaded);
        const double Copying = RunInChunks({"cp", "-t", P.Release().string()}, Uploaded);
        const double Syncing = RunMeasured({"sync", "-f", P.Release().string()});
        State.SetIterationTime(Seconds(Start));
        Total += Seconds(Start);
        User += ChildrenUserSeconds() - UserBefore;
        if (Packing < 0 || Hashing < 0 || Copying < 0 || Syncing < 0) State.SkipWithError("the pipeline failed");
        Peak = std::max({Packing, Hashing, Copying, Syncing});
    }
    Report(State, P, Total, Peak, User);
}

void BM_ConsoleBuild(benchmark::State& State) { ConsoleBuild(State, scale::TSource::Made); }
void BM_Pipeline(benchmark::State& State) { Pipeline(State, scale::TSource::Made); }
void BM_ConsoleBuildUsrShare(benchmark::State& State) { ConsoleBuild(State, scale::TSource::UsrShare); }
void BM_PipelineUsrShare(benchmark::State& State) { Pipeline(State, scale::TSource::UsrShare); }

// The window's build of the project, opened in a window shown on the headless display.
void BM_WindowBuild(benchmark::State& State) {
    const scale::TProject& P = Project(int(State.range(0)), scale::TSource::Made);
    auto* Form = new TShipwrightForm(nullptr);
    Form->SetProjectToLoad(P.ProjectFile());
    Form->AfterConstruction();
    Form->Show();
    Form->Update();
    double Total = 0;
    for (auto _ : State) {
        ClearRelease(P);
        const auto Start = TClock::now();
        Form->BuildProject();
        State.SetIterationTime(Seconds(Start));
        Total += Seconds(Start);
        if (LastBuildOutcome != TBuildOutcome::boFinished) State.SkipWithError("the build failed");
    }
    Report(State, P, Total, 0);
    Form->FreeFileList();
    Form->FreeUpdateList();
    Form->FreeUpdateListLocal();
    delete Form;
    ProjectToLoad.clear();
}

void Sizes(benchmark::internal::Benchmark* B) {
    for (int Count : {1000, 2000, 10000, 100000}) B->Arg(Count);
    B->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
}

void CorpusSizes(benchmark::internal::Benchmark* B) {
    for (int Count : {2000, 8000}) B->Arg(Count);
    B->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
}

// Each project is made when first used and kept for the runs that follow.
BENCHMARK(BM_ConsoleBuild)->Apply(Sizes);
BENCHMARK(BM_Pipeline)->Apply(Sizes);
BENCHMARK(BM_WindowBuild)->Apply(Sizes);
BENCHMARK(BM_ConsoleBuildUsrShare)->Apply(CorpusSizes);
BENCHMARK(BM_PipelineUsrShare)->Apply(CorpusSizes);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"console build / pipeline", "BM_ConsoleBuild", {"BM_Pipeline"}, 1.0},
                             {"console build / pipeline, /usr/share", "BM_ConsoleBuildUsrShare",
                              {"BM_PipelineUsrShare"}, 1.0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
