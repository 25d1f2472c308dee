// NewVersionAvailable over a control file of 1,000 entries with the checksum rule, each naming a
// local file of 1 MiB, beside reading those files once with a plain read() loop in the same run
// (aim: at most 1.2 times its cost). The files sit in the page cache, so both measure the work on
// the bytes rather than the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "distribution/NetUpdate.h"
#include "distribution/wucrc32.h"

namespace {

constexpr int FileCount = 1000;
constexpr size_t FileBytes = size_t(1) << 20;

struct TTree {
    std::filesystem::path Folder;
    std::vector<String> Files;
    String ControlFile;

    TTree() {
        // A gigabyte of files: TMPDIR may name a roomier place than /tmp.
        const char* Temp = std::getenv("TMPDIR");
        std::string Template = std::string(Temp && *Temp ? Temp : "/tmp") + "/bench-update-XXXXXX";
        if (!mkdtemp(Template.data())) std::abort();
        Folder = Template;
        std::mt19937_64 Random(7);
        std::vector<char> Bytes(FileBytes);
        String Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=" + std::to_string(FileCount) + "\r\n";
        for (int I = 1; I <= FileCount; ++I) {
            for (char& B : Bytes) B = char(Random());
            const String Name = (Folder / ("file" + std::to_string(I) + ".bin")).string();
            std::ofstream(Name, std::ios::binary).write(Bytes.data(), std::streamsize(Bytes.size()));
            Files.push_back(Name);
            // Every other file is outdated, so the list keeps half its entries.
            const Integer Sum = AdditiveChecksum(Name) + (I % 2);
            Text += "[file" + std::to_string(I) + "]\r\nurl=" + Name + "\r\nlocalversion=" + Name +
                    "\r\nnewchecksum=" + std::to_string(Sum) + "\r\n";
        }
        ControlFile = (Folder / "update.inf").string();
        std::ofstream(ControlFile, std::ios::binary) << Text;
    }
    ~TTree() { std::filesystem::remove_all(Folder); }
};

const TTree& Tree() {
    static const TTree Instance;
    return Instance;
}

void BM_NewVersionAvailableChecksums(benchmark::State& State) {
    const TTree& Files = Tree();
    TNetUpdate Update(nullptr);
    Update.SetUpdateType(TNetUpdateType::fileUpdate);
    Update.SetURL(Files.ControlFile);
    for (auto _ : State) {
        if (!Update.NewVersionAvailable(false)) State.SkipWithError("no update found");
        if (Update.FileList()->Count() != FileCount / 2) State.SkipWithError("wrong entries");
    }
    State.SetBytesProcessed(Int64(State.iterations()) * FileCount * Int64(FileBytes));
}

// What a program that only reads the files does: open, read() 128 KiB at a time, close.
void BM_ReadFilesOnce(benchmark::State& State) {
    const TTree& Files = Tree();
    std::vector<char> Buffer(128 << 10);
    for (auto _ : State) {
        for (const String& Name : Files.Files) {
            const int File = open(Name.c_str(), O_RDONLY);
            if (File < 0) State.SkipWithError("a file went missing");
            while (read(File, Buffer.data(), Buffer.size()) > 0) benchmark::DoNotOptimize(Buffer.data());
            close(File);
        }
    }
    State.SetBytesProcessed(Int64(State.iterations()) * FileCount * Int64(FileBytes));
}

// The checksums alone, without the client around them.
void BM_AdditiveChecksumsOnce(benchmark::State& State) {
    const TTree& Files = Tree();
    for (auto _ : State)
        for (const String& Name : Files.Files) benchmark::DoNotOptimize(AdditiveChecksum(Name));
    State.SetBytesProcessed(Int64(State.iterations()) * FileCount * Int64(FileBytes));
}

}  // namespace

BENCHMARK(BM_AdditiveChecksumsOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFilesOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewVersionAvailableChecksums)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"update check / read() loop", "BM_NewVersionAvailableChecksums", {"BM_ReadFilesOnce"}, 1.2},
                             {"checksums alone / read() loop", "BM_AdditiveChecksumsOnce", {"BM_ReadFilesOnce"}}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
