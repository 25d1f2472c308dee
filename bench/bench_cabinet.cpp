// Cabinet compression over a corpus every checkout has: this benchmark program itself (machine code
// and data, as publishers ship) and the text files of the source tree (SHIPWRIGHT_SOURCE_DIR, or
// --corpus=<folder>), in name order. TCABFile's MSZIP, LZX-15 and LZX-21 archives beside gcab's MSZIP
// archive of the same files, with sizes and ratios. LZX-21's aims: at least 6 MB/s, and its size
// advantage over MSZIP (1 - ratio_to_gcab_mszip) within 1 % of what it was.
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

std::string TextFolder = SHIPWRIGHT_SOURCE_DIR;

bool IsText(const fs::path& Path) {
    static const char* const Extensions[] = {".cpp", ".h", ".md", ".txt", ".cmake", ".py", ".sh"};
    for (const char* Extension : Extensions)
        if (Path.extension() == Extension) return true;
    return false;
}

// Hidden folders and build folders (which hold a CMakeCache.txt) are not sources.
bool IsSourceFolder(const fs::path& Folder) {
    return Folder.filename().string().rfind('.', 0) != 0 && !fs::exists(Folder / "CMakeCache.txt");
}

// The corpus is copied into a private folder under names of their own (archives keep file names
// only), so that both sides read the same files from the same place.
struct TCorpus {
    std::vector<std::string> Files;
    std::uintmax_t Bytes = 0;
    fs::path Work;

    TCorpus() {
        char Template[] = "/tmp/bench-cabinet-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
        Work = Template;
        fs::create_directory(Work / "corpus");
        Add(fs::canonical("/proc/self/exe"), "program");
        const std::uintmax_t ProgramBytes = Bytes;
        std::vector<fs::path> Texts;
        for (auto It = fs::recursive_directory_iterator(TextFolder); It != fs::recursive_directory_iterator(); ++It) {
            if (It->is_directory() && !IsSourceFolder(It->path())) It.disable_recursion_pending();
            else if (It->is_regular_file() && IsText(It->path())) Texts.push_back(It->path());
        }
        std::sort(Texts.begin(), Texts.end());
        for (const fs::path& Text : Texts) {
            std::string Name = fs::relative(Text, TextFolder).string();
            std::replace(Name.begin(), Name.end(), '/', '_');
            Add(Text, Name);
        }
        std::cerr << "corpus: " << Files.size() << " files, " << Bytes << " bytes (" << ProgramBytes
                  << " in the program)\n";
    }
    ~TCorpus() { fs::remove_all(Work); }

    void Add(const fs::path& Path, const std::string& Name) {
        const fs::path Copy = Work / "corpus" / Name;
        fs::copy_file(Path, Copy);
        Files.push_back(Copy.string());
        Bytes += fs::file_size(Copy);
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

void CABFileArchive(benchmark::State& State, TCompressionType Type, TLZXMemory Memory = TLZXMemory::lzxLowest) {
    TCABFile Cab(nullptr);
    for (const std::string& File : Corpus().Files) Cab.CABFileContents()->Add()->SetName(File);
    Cab.SetCABFile((Corpus().Work / "ours.cab").string());
    Cab.SetCompressionType(Type);
    Cab.SetLZXMemory(Memory);
    GcabSize();
    for (auto _ : State)
        if (!Cab.Compress()) State.SkipWithError("no cabinet library");
    Report(State, fs::file_size(Cab.CABFile()));
}

void BM_TCABFile_MSZIP(benchmark::State& State) { CABFileArchive(State, TCompressionType::typMSZIP); }
void BM_TCABFile_LZX15(benchmark::State& State) { CABFileArchive(State, TCompressionType::typLZX); }
void BM_TCABFile_LZX21(benchmark::State& State) {
    CABFileArchive(State, TCompressionType::typLZX, TLZXMemory::lzxHighest);
}

void BM_Gcab_MSZIP(benchmark::State& State) {
    std::string Target = (Corpus().Work / "gcab.cab").string();
    std::uintmax_t Size = 0;
    for (auto _ : State) Size = GcabArchive(Target);
    Report(State, Size);
}

BENCHMARK(BM_TCABFile_MSZIP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TCABFile_LZX15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TCABFile_LZX21)->Unit(benchmark::kMillisecond)->UseRealTime();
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
