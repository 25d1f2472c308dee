// The file checksums over a 256 MiB file in the page cache, each beside a plain loop that reads the
// same file with read() and folds its bytes one by one into the same checksum, and the additive
// one also beside those reads alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

    TSample() {
        char Template[] = "/tmp/bench-checksums-XXXXXX";
        if (!mkdtemp(Template)) std::abort();
        Folder = Template;
        FileName = (Folder / "sample.bin").string();
        std::vector<Byte> Bytes(FileSize);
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

// Reads the file 128 KiB at a time and hands every byte to Fold.
template <typename TFold>
void ReadEveryByte(const String& FileName, TFold&& Fold) {
    static std::vector<Byte> Buffer(128 << 10);
    const int File = open(FileName.c_str(), O_RDONLY);
    if (File < 0) std::abort();
    for (ssize_t Count; (Count = read(File, Buffer.data(), Buffer.size())) > 0;)
        for (ssize_t I = 0; I < Count; ++I) Fold(Buffer[size_t(I)]);
    close(File);
}

Integer PlainAdditiveChecksum(const String& FileName) {
    Cardinal Sum = 0xFFFFFFFF;
    ReadEveryByte(FileName, [&Sum](Byte B) { Sum += B; });
    return Integer(Sum);
}

Integer PlainCRC32(const String& FileName) {
    Cardinal C = 0xFFFFFFFF;
    ReadEveryByte(FileName, [&C](Byte B) { C += CRC32TableStep(B, C); });
    return Integer(~C);
}

// Times Checksum over the sample; fails when it disagrees with Expected, the other side's answer.
void Run(benchmark::State& State, Integer (*Checksum)(const String&), Integer (*Expected)(const String&)) {
    const String& FileName = Sample().FileName;
    if (Checksum(FileName) != Expected(FileName)) State.SkipWithError("the two sides disagree");
    for (auto _ : State) benchmark::DoNotOptimize(Checksum(FileName));
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

// The floor of both: the same reads, with nothing done on the bytes.
void BM_ReadOnly(benchmark::State& State) {
    const String& FileName = Sample().FileName;
    for (auto _ : State) ReadEveryByte(FileName, [](Byte) {});
    State.SetBytesProcessed(Int64(State.iterations()) * Int64(FileSize));
}

void BM_AdditiveChecksum(benchmark::State& State) { Run(State, AdditiveChecksum, PlainAdditiveChecksum); }
void BM_PlainSumLoop(benchmark::State& State) { Run(State, PlainAdditiveChecksum, AdditiveChecksum); }
void BM_FileCRC32(benchmark::State& State) { Run(State, FileCRC32, PlainCRC32); }
void BM_PlainTableLoop(benchmark::State& State) { Run(State, PlainCRC32, FileCRC32); }

BENCHMARK(BM_AdditiveChecksum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSumLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileCRC32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainTableLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Sample();  // made before timing starts
    TRatioReporter Reporter({{"AdditiveChecksum / plain read and sum loop", "BM_AdditiveChecksum", {"BM_PlainSumLoop"}, 1.0},
                             {"AdditiveChecksum / the reads alone", "BM_AdditiveChecksum", {"BM_ReadOnly"}},
                             {"FileCRC32 / plain read and table loop", "BM_FileCRC32", {"BM_PlainTableLoop"}, 1.1}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
