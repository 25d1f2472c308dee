// FTP uploads to a loopback server: TNetCopy against the curl command-line tool. 200 files of
// 64 KiB (TNetCopy: one multi-file upload on one kept connection; curl: one process per file) and
// one file of 256 MiB. The server (pyftpdlib, in Python) may well be the slower side of both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "distribution/NetCopy.h"
#include "tests/support/TestServers.h"

namespace {

constexpr int SmallFileCount = 200;
constexpr size_t SmallFileSize = 64 << 10;
constexpr size_t LargeFileSize = 256 << 20;

struct TBenchData {
    TFtpServerFixture Server;
    TTempFolder Files;
    TBenchData() {
        Server.Start();
        std::string Small(SmallFileSize, 's');
        for (int I = 0; I < SmallFileCount; ++I) Files.Write("small/f" + std::to_string(I) + ".bin", Small);
        Files.Write("large/big.bin", std::string(LargeFileSize, 'L'));
    }
    std::string Url(const std::string& Path) const { return "ftp://127.0.0.1:" + std::to_string(Server.Port()) + Path; }
};

TBenchData& Data() {
    static TBenchData Instance;
    return Instance;
}

TNetCopyItem* AddUpload(TNetCopy& Copy, TNetCopyProtocol Protocol, const std::string& Url, const std::string& Dir) {
    TNetCopyItem* Item = Copy.Items()->Add();
    Item->SetProtocol(Protocol);
    Item->SetFTPHost("127.0.0.1");
    Item->SetFTPPort(Data().Server.Port());
    Item->SetFTPUserID("user");
    Item->SetFTPPassword("secret");
    Item->SetURL(Url);
    Item->SetTargetDir(Dir);
    return Item;
}

void RunNetCopy(benchmark::State& State, bool Small, bool Large) {
    Data();
    for (auto _ : State) {
        TNetCopy Copy(nullptr);
        Copy.SetShowDialog(false);
        Copy.SetFTPPassive(true);
        if (Small) AddUpload(Copy, TNetCopyProtocol::wpMultiFtpUpload, Data().Files.File("small/*.bin"), "netcopy-small");
        if (Large) AddUpload(Copy, TNetCopyProtocol::wpFtpUpload, Data().Files.File("large/big.bin"), "netcopy-large");
        Copy.Execute();
        if (Copy.LastUpdateStatus() != TNetCopyStatus::wusSuccess) State.SkipWithError("upload failed");
    }
}

void Curl(benchmark::State& State, const std::string& File, const std::string& Dir) {
    if (RunProgram({"/usr/bin/curl", "-s", "-S", "--ftp-create-dirs", "-u", "user:secret", "-T", File,
                    Data().Url("/" + Dir + "/")}) != 0)
        State.SkipWithError("curl failed");
}

void BM_NetCopySmallFiles(benchmark::State& State) { RunNetCopy(State, true, false); }

void BM_CurlSmallFiles(benchmark::State& State) {
    Data();
    for (auto _ : State)
        for (int I = 0; I < SmallFileCount; ++I) Curl(State, Data().Files.File("small/f" + std::to_string(I) + ".bin"), "curl-small");
}

void BM_NetCopyLargeFile(benchmark::State& State) { RunNetCopy(State, false, true); }

void BM_CurlLargeFile(benchmark::State& State) {
    Data();
    for (auto _ : State) Curl(State, Data().Files.File("large/big.bin"), "curl-large");
}

// The same 200-file upload 20 times over, each on a new kept connection: a stall in any run shows
// as the slowest run standing far above the median.
void BM_NetCopySmallFilesRepeated(benchmark::State& State) {
    Data();
    std::vector<double> Runs;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        TNetCopy Copy(nullptr);
        Copy.SetShowDialog(false);
        Copy.SetFTPPassive(true);
        AddUpload(Copy, TNetCopyProtocol::wpMultiFtpUpload, Data().Files.File("small/*.bin"), "netcopy-repeated");
        Copy.Execute();
        if (Copy.LastUpdateStatus() != TNetCopyStatus::wusSuccess) State.SkipWithError("upload failed");
        Runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    std::sort(Runs.begin(), Runs.end());
    State.counters["median_ms"] = Runs[Runs.size() / 2];
    State.counters["slowest_ms"] = Runs.back();
}

// Both sets in one run, as a build uploads them.
void BM_NetCopyBothInOneRun(benchmark::State& State) { RunNetCopy(State, true, true); }

void BM_CurlBoth(benchmark::State& State) {
    Data();
    for (auto _ : State) {
        for (int I = 0; I < SmallFileCount; ++I) Curl(State, Data().Files.File("small/f" + std::to_string(I) + ".bin"), "curl-small");
        Curl(State, Data().Files.File("large/big.bin"), "curl-large");
    }
}

BENCHMARK(BM_NetCopySmallFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CurlSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NetCopySmallFilesRepeated)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NetCopyLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CurlLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NetCopyBothInOneRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CurlBoth)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
