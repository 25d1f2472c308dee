// A cabinet of many empty members unpacked into a new folder: the update client's extraction
// (ExtractCAB) beside cabextract, run as a child process on the same cabinet into the same kind of
// folder, at 5,000 and 65,535 members (the most a cabinet folder holds). With nothing to
// decompress, what is left is making the files and waiting for the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/RatioReporter.h"
#include "distribution/cabfdi.h"
#include "distribution/cabfiles.h"
#include "tests/support/TestServers.h"

namespace {

namespace fs = std::filesystem;

struct TCabinets {
    fs::path Work;
    std::map<int64_t, std::string> ByMembers;

    TCabinets() {
        const char* Temp = std::getenv("TMPDIR");
        std::string Template = std::string(Temp && *Temp ? Temp : "/tmp") + "/bench-unpack-XXXXXX";
        if (!mkdtemp(Template.data())) std::abort();
        Work = Template;
    }
    ~TCabinets() { fs::remove_all(Work); }

    const std::string& Of(int64_t Members) {
        std::string& Cabinet = ByMembers[Members];
        if (!Cabinet.empty()) return Cabinet;
        const fs::path Sources = Work / ("members-" + std::to_string(Members));
        fs::create_directories(Sources);
        TCABFile Cab(nullptr);
        for (int64_t I = 0; I < Members; ++I) {
            const std::string Name = (Sources / ("m" + std::to_string(I) + ".txt")).string();
            std::ofstream{Name};
            Cab.CABFileContents()->Add()->SetName(Name);
        }
        Cabinet = (Work / ("empty-" + std::to_string(Members) + ".cab")).string();
        Cab.SetCABFile(Cabinet);
        if (!Cab.Compress()) std::abort();
        fs::remove_all(Sources);
        return Cabinet;
    }
};

TCabinets& Cabinets() {
    static TCabinets Instance;
    return Instance;
}

// Times Unpack(cabinet, new folder); every run starts from no folder and must leave every member.
template <typename TUnpack>
void Unpack(benchmark::State& State, const char* Side, TUnpack&& Run) {
    const int64_t Members = State.range(0);
    const std::string& Cabinet = Cabinets().Of(Members);
    const fs::path Target = Cabinets().Work / Side;
    for (auto _ : State) {
        State.PauseTiming();
        fs::remove_all(Target);
        State.ResumeTiming();
        if (!Run(Cabinet, Target.string())) State.SkipWithError("the cabinet was not unpacked");
    }
    if (std::distance(fs::directory_iterator(Target), {}) != Members) State.SkipWithError("members went missing");
    fs::remove_all(Target);
    State.counters["per_member"] = benchmark::Counter(
        double(Members), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExtractCAB(benchmark::State& State) {
    Unpack(State, "ours", [](const std::string& Cabinet, const std::string& Target) {
        return ExtractCAB(Cabinet, Target) == 0;
    });
}

void BM_Cabextract(benchmark::State& State) {
    Unpack(State, "cabextract", [](const std::string& Cabinet, const std::string& Target) {
        return RunProgram({"/usr/bin/cabextract", "-q", "-d", Target, Cabinet}) == 0;
    });
}

}  // namespace

BENCHMARK(BM_Cabextract)->Arg(5000)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtractCAB)->Arg(5000)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"ExtractCAB / cabextract, empty members", "BM_ExtractCAB", {"BM_Cabextract"}, 2.0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
