// Cabinet compression over a fixed corpus: this project's built test programs (in name order, up to
// 40 MiB) plus the text files of the shared documents folder (SHIPWRIGHT_SOURCE_DIR/../shared, or
// --corpus=<folder>). TCABFile's MSZIP and LZX-15 archives beside gcab's MSZIP archive of the same
// files, with sizes and ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "distribution/cabfiles.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MaxProgramBytes = std::uintmax_t(40) << 20;

std::string TextFolder = SHIPWRIGHT_SOURCE_DIR "/../shared";

struct TCorpus {
    std::vector<std::string> Files;
    std::uintmax_t Bytes = 0;
    fs::path Work;

    TCorpus() {
        // The test programs of the build folder holding this program.
        fs::path Build = fs::canonical("/proc/self/exe").parent_path().parent_path();
        std::vector<fs::path> Programs;
        for (const auto& Entry : fs::recursive_directory_iterator(Build))
            if (Entry.is_regular_file() && Entry.path().filename().string().rfind("tests_", 0) == 0 &&
                (fs::status(Entry).permissions() & fs::perms::owner_exec) != fs::perms::none)
                Programs.push_back(Entry.path());
        std::sort(Programs.begin(), Programs.end(),
                  [](const fs::path& A, const fs::path& B) { return A.filename() < B.filename(); });
        std::uintmax_t ProgramBytes = 0;
        for (const fs::path& Program : Programs) {
            if (ProgramBytes + fs::file_size(Program) > MaxProgramBytes) continue;
            ProgramBytes += fs::file_size(Program);
            Add(Program);
        }
        for (const auto& Entry : fs::recursive_directory_iterator(TextFolder))
            if (Entry.is_regular_file() && (Entry.path().extension() == ".md" || Entry.path().extension() == ".txt"))
                Add(Entry.path());
        char Template[] = "/tmp/bench-cabinet-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
        Work = Template;
        std::cerr << "corpus: " << Files.size() << " files, " << Bytes << " bytes (" << ProgramBytes
                  << " in programs)\n";
    }
    ~TCorpus() { fs::remove_all(Work); }

    void Add(const fs::path& Path) {
        Files.push_back(Path.string());
        Bytes += fs::file_size(Path);
    }
};

TCorpus& Corpus() {
    static TCorpus Instance;
    return Instance;
}

std::uintmax_t GcabArchive(const std::string& Target) {
    std::vector<std::string> Args = {"gcab", "-c", "-z", "-n", Target};
    Args.insert(Args.end(), Corpus().Files.begin(), Corpus().Files.end());
    std::vector<char*> Argv;
    for (std::string& Arg : Args) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t Pid;
    int Status = 0;
    if (posix_spawnp(&Pid, "gcab", &Actions, nullptr, Argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&Actions);
    waitpid(Pid, &Status, 0);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) std::abort();
    return fs::file_size(Target);
}

std::uintmax_t GcabSize() {
    static std::uintmax_t Size = GcabArchive((Corpus().Work / "reference.cab").string());
    return Size;
}

void Report(benchmark::State& State, std::uintmax_t Size) {
    State.SetBytesProcessed(std::int64_t(State.iterations() * Corpus().Bytes));
    State.counters["archive_bytes"] = double(Size);
    State.counters["ratio_to_input"] = double(Size) / double(Corpus().Bytes);
    State.counters["ratio_to_gcab_mszip"] = double(Size) / double(GcabSize());
}

void CABFileArchive(benchmark::State& State, TCompressionType Type) {
    TCABFile Cab(nullptr);
    for (const std::string& File : Corpus().Files) Cab.CABFileContents()->Add()->SetName(File);
    Cab.SetCABFile((Corpus().Work / "ours.cab").string());
    Cab.SetCompressionType(Type);
    Cab.SetLZXMemory(TLZXMemory::lzxLowest);
    GcabSize();
    for (auto _ : State)
        if (!Cab.Compress()) State.SkipWithError("no cabinet library");
    Report(State, fs::file_size(Cab.CABFile()));
}

void BM_TCABFile_MSZIP(benchmark::State& State) { CABFileArchive(State, TCompressionType::typMSZIP); }
void BM_TCABFile_LZX15(benchmark::State& State) { CABFileArchive(State, TCompressionType::typLZX); }

void BM_Gcab_MSZIP(benchmark::State& State) {
    std::string Target = (Corpus().Work / "gcab.cab").string();
    std::uintmax_t Size = 0;
    for (auto _ : State) Size = GcabArchive(Target);
    Report(State, Size);
}

BENCHMARK(BM_TCABFile_MSZIP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TCABFile_LZX15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gcab_MSZIP)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    for (int I = 1; I < argc; ++I)
        if (std::strncmp(argv[I], "--corpus=", 9) == 0) TextFolder = argv[I] + 9;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
