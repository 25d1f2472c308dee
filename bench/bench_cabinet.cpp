// Cabinet compression of a corpus every Debian machine has, about 105 MB of real files: its shared
// libraries (machine code and data, as publishers ship) and its package documentation, each in name
// order (so the corpus changes when packages are installed). TCABFile's MSZIP, LZX-15 and LZX-21
// archives, made in this process, beside gcab's MSZIP archive of the same files, made by the gcab
// program; starting a process costs gcab about a millisecond of the seconds it takes. Aims: LZX-21
// at least gcab's speed (cost / reference at most 1) at no more than 0.80 of its size
// (ratio_to_gcab_mszip). BM_ConsoleBuild runs `shipwright /C` on a project whose CAB entry packs
// the corpus (the builder's LZX window, 15), uploaded to a local folder, and reports the peak
// resident memory of the whole build (aim: at most 48 MiB) beside gcab's peak_rss_mib, each the
// program's own (bench/ChildProcess.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/RatioReporter.h"
#include "distribution/cabfiles.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t LibraryBytes = 84'000'000;
constexpr std::uintmax_t DocumentationBytes = 21'000'000;
constexpr std::uintmax_t LargestFile = 16u << 20;  // so that no one library makes most of the corpus
constexpr std::size_t MaxStoredName = 200;         // cabinets take names of up to 255 bytes

// The regular files below Folder that Take accepts, in name order.
template <typename TTake>
std::vector<fs::path> FilesBelow(const fs::path& Folder, TTake Take) {
    std::vector<fs::path> Files;
    std::error_code Error;
    for (auto It = fs::recursive_directory_iterator(Folder, fs::directory_options::skip_permission_denied, Error);
         It != fs::recursive_directory_iterator(); It.increment(Error))
        if (It->is_regular_file() && !It->is_symlink() && Take(It->path())) Files.push_back(It->path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

bool IsSharedLibrary(const fs::path& Path) {
    const std::string Name = Path.filename().string();
    return Name.size() > 3 && (Name.ends_with(".so") || Name.find(".so.") != std::string::npos);
}

// The corpus is copied into a private folder under names of their own (archives keep file names
// only), so that both sides read the same bytes from the same place.
struct TCorpus {
    std::vector<std::string> Files;
    std::uintmax_t Bytes = 0;
    fs::path Work;

    TCorpus() {
        char Template[] = "/tmp/bench-cabinet-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
        Work = Template;
        fs::create_directory(Work / "corpus");
        AddUpTo(FilesBelow("/usr/lib/x86_64-linux-gnu", IsSharedLibrary), "/usr/lib/x86_64-linux-gnu", LibraryBytes);
        AddUpTo(FilesBelow("/usr/share/doc", [](const fs::path&) { return true; }), "/usr/share/doc",
                Bytes + DocumentationBytes);
        std::cerr << "corpus: " << Files.size() << " files, " << Bytes << " bytes\n";
    }
    ~TCorpus() { fs::remove_all(Work); }

    void AddUpTo(const std::vector<fs::path>& Sources, const fs::path& Root, std::uintmax_t Limit) {
        for (const fs::path& Source : Sources) {
            const std::uintmax_t Size = fs::file_size(Source);
            if (Size > LargestFile || Bytes + Size > Limit) continue;
            std::string Name = fs::relative(Source, Root).string();
            std::replace(Name.begin(), Name.end(), '/', '_');
            if (Name.size() >= MaxStoredName) continue;
            const fs::path Copy = Work / "corpus" / Name;
            fs::copy_file(Source, Copy);
            Files.push_back(Copy.string());
            Bytes += Size;
        }
    }
};

TCorpus& Corpus() {
    static TCorpus Instance;
    return Instance;
}

// Runs Args; answers its own peak resident memory in MiB.
double RunProcess(const std::vector<std::string>& Args) {
    const double PeakMiB = RunWithOwnPeak(Args, (Corpus().Work / "peak").string());
    if (PeakMiB < 0) std::abort();
    return PeakMiB;
}

double GcabArchive(const std::string& Target) {
    std::vector<std::string> Args = {"gcab", "-c", "-z", "-n", Target};
    Args.insert(Args.end(), Corpus().Files.begin(), Corpus().Files.end());
    return RunProcess(Args);
}

std::uintmax_t GcabSize() {
    static const std::uintmax_t Size = [] {
        const std::string Target = (Corpus().Work / "reference.cab").string();
        GcabArchive(Target);
        return fs::file_size(Target);
    }();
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
    const std::string Target = (Corpus().Work / "gcab.cab").string();
    double PeakMiB = 0;
    for (auto _ : State) PeakMiB = GcabArchive(Target);
    Report(State, fs::file_size(Target));
    State.counters["peak_rss_mib"] = PeakMiB;
}

// A project of one CAB entry whose members are the corpus, uploaded to a local folder.
std::string ConsoleProject() {
    const fs::path Folder = Corpus().Work / "project";
    fs::create_directories(Folder / "release");
    const std::vector<std::string>& Files = Corpus().Files;
    std::string Text = "[upload]\r\nunc=1\r\nuncdir=" + (Folder / "release").string() +
                       "\r\n\r\n[version]\r\nupdate=1\r\n\r\n[files]\r\ncount=" + std::to_string(Files.size() + 1) +
                       "\r\n\r\n[file0]\r\nurl=" + Files.front() + "\r\ncompressed=1\r\nupdate=4\r\n\r\n";
    for (std::size_t I = 0; I < Files.size(); ++I)
        Text += "[file" + std::to_string(I + 1) + "]\r\nurl=" + Files[I] + "\r\nlevel=1\r\n\r\n";
    const fs::path Project = Folder / "corpus.SWProj";
    std::ofstream(Project, std::ios::binary) << Text;
    return Project.string();
}

// The CAB the console build uploaded; 0 when there is none.
std::uintmax_t UploadedCabSize(const fs::path& Release) {
    for (const fs::directory_entry& Entry : fs::directory_iterator(Release))
        if (Entry.path().extension() == ".CAB") return Entry.file_size();
    return 0;
}

void BM_ConsoleBuild(benchmark::State& State) {
    const std::string Project = ConsoleProject();
    const fs::path Release = Corpus().Work / "project" / "release";
    const std::string Program =
        fs::canonical("/proc/self/exe").parent_path().parent_path().string() + "/builder/main/shipwright";
    // Settings, registry and temporary files of the build stay in the work folder.
    const fs::path Home = Corpus().Work / "home";
    fs::create_directories(Home / "tmp");
    setenv("XDG_CONFIG_HOME", Home.c_str(), 1);
    setenv("TMPDIR", (Home / "tmp").c_str(), 1);
    double PeakMiB = 0;
    for (auto _ : State) {
        fs::remove_all(Release);
        fs::create_directory(Release);
        PeakMiB = RunProcess({Program, "/C", Project});
    }
    const std::uintmax_t CabSize = UploadedCabSize(Release);
    if (CabSize == 0) State.SkipWithError("the build uploaded no CAB");
    State.counters["cab_bytes"] = double(CabSize);
    State.counters["peak_rss_mib"] = PeakMiB;
    State.SetBytesProcessed(std::int64_t(State.iterations() * Corpus().Bytes));
}

BENCHMARK(BM_TCABFile_MSZIP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TCABFile_LZX15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TCABFile_LZX21)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gcab_MSZIP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConsoleBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"LZX-21 / gcab MSZIP", "BM_TCABFile_LZX21", {"BM_Gcab_MSZIP"}, 1.0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
