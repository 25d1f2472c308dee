// The file checksums over a 256 MiB file in the page cache, beside zlib's crc32 and a plain table
// loop of the same CRC variant over the same bytes in memory.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "distribution/wucrc32.h"

namespace {

constexpr size_t FileSize = size_t(256) << 20;

struct TSample {
    std::filesystem::path Folder;
    String FileName;
    std::vector<Byte> Bytes;

    TSample() : Bytes(FileSize) {
        char Template[] = "/tmp/bench-checksums-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
        Folder = Template;
        FileName = (Folder / "sample.bin").string();
        std::mt19937_64 Random(42);
        for (size_t I = 0; I < FileSize; I += 8) {
            const UInt64 Value = Random();
            std::memcpy(&Bytes[I], &Value, 8);
        }
        std::ofstream(FileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
        AdditiveChecksum(FileName);  // brings the file into the page cache
    }
    ~TSample() { std::filesystem::remove_all(Folder); }
};

const TSample& Sample() {
    static const TSample Instance;
    return Instance;
}

void BM_AdditiveChecksum(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(AdditiveChecksum(Sample().FileName));
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

void BM_FileCRC32(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(FileCRC32(Sample().FileName));
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

void BM_ZlibCrc32InMemory(benchmark::State& State) {
    const auto& Bytes = Sample().Bytes;
    for (auto _ : State) benchmark::DoNotOptimize(crc32_z(0, Bytes.data(), Bytes.size()));
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

void BM_PlainTableLoopInMemory(benchmark::State& State) {
    const auto& Bytes = Sample().Bytes;
    for (auto _ : State) {
        Cardinal C = 0xFFFFFFFF;
        for (const Byte B : Bytes) C += CRC32TableStep(B, C);
        benchmark::DoNotOptimize(~C);
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

BENCHMARK(BM_AdditiveChecksum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibCrc32InMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileCRC32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainTableLoopInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Sample();  // made before timing starts
    TRatioReporter Reporter({{"AdditiveChecksum / zlib crc32", "BM_AdditiveChecksum", {"BM_ZlibCrc32InMemory"}, 1.0},
                             {"FileCRC32 / plain table loop", "BM_FileCRC32", {"BM_PlainTableLoopInMemory"}, 1.1}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
