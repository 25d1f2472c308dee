// NewVersionAvailable over a control file of 1,000 entries with the checksum rule, each naming a
// local file of 1 MiB, beside reading those files once in the same run. The files sit in the page
// cache, so both measure the work on the bytes rather than the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "distribution/NetUpdate.h"
#include "distribution/wucrc32.h"
#include "platform/win/Kernel32.h"

namespace {

constexpr int FileCount = 1000;
constexpr size_t FileBytes = size_t(1) << 20;

struct TTree {
    std::filesystem::path Folder;
    std::vector<String> Files;
    String ControlFile;

    TTree() {
        char Template[] = "/tmp/bench-update-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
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

void BM_ReadFilesOnce(benchmark::State& State) {
    const TTree& Files = Tree();
    std::vector<char> Buffer(1 << 16);
    for (auto _ : State) {
        for (const String& Name : Files.Files) {
            const HANDLE File = CreateFile(Name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
            DWORD Read = 0;
            while (ReadFile(File, Buffer.data(), DWORD(Buffer.size()), &Read, nullptr) && Read > 0)
                benchmark::DoNotOptimize(Buffer.data());
            CloseHandle(File);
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

BENCHMARK(BM_AdditiveChecksumsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewVersionAvailableChecksums)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
