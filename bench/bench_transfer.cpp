// FTP uploads to a loopback server: TNetCopy against the curl command-line tool, judged by the
// clock. 200 files of 64 KiB (TNetCopy: one multi-file upload on one kept connection; curl: one
// process uploading them all on one connection) and one file of 256 MiB. After every run the server's copies are checked against the sources by size and
// SHA-256. The server (pyftpdlib, in Python) may well be the slower side of both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "distribution/NetCopy.h"
#include "distribution/NetUpdate.h"
#include "tests/support/TestServers.h"

namespace {

namespace fs = std::filesystem;

constexpr int SmallFileCount = 200;
constexpr size_t SmallFileSize = 64 << 10;
constexpr size_t LargeFileSize = 256 << 20;

struct TSource {
    std::string Name;
    uintmax_t Size;
    std::string Sha256;
};

struct TBenchData {
    TFtpServerFixture Server;
    TTempFolder Files;
    std::vector<TSource> Small;
    TSource Large;
    TBenchData() {
        Server.Start();
        std::mt19937 Random(22);
        std::string Bytes(SmallFileSize, '\0');
        for (int I = 0; I < SmallFileCount; ++I) {
            for (char& Byte : Bytes) Byte = char(Random());
            Small.push_back(Add("small/f" + std::to_string(I) + ".bin", Bytes));
        }
        Bytes.assign(LargeFileSize, '\0');
        for (size_t At = 0; At < LargeFileSize; At += 4096) Bytes[At] = char(Random());
        Large = Add("large/big.bin", Bytes);
    }
    TSource Add(const std::string& Name, const std::string& Bytes) {
        Files.Write(Name, Bytes);
        return {fs::path(Name).filename().string(), Bytes.size(), FileSHA256(Files.File(Name))};
    }
    std::string Url(const std::string& Path) const { return "ftp://127.0.0.1:" + std::to_string(Server.Port()) + Path; }
};

TBenchData& Data() {
    static TBenchData Instance;
    return Instance;
}

// Clears the server's folder Dir before a run, outside the timing.
void ClearTarget(benchmark::State& State, const std::string& Dir) {
    State.PauseTiming();
    fs::remove_all(Data().Server.Folder().File(Dir));
    State.ResumeTiming();
}

// Whether every source arrived in the server's folder Dir whole, outside the timing.
void CheckArrived(benchmark::State& State, const std::vector<TSource>& Sources, const std::string& Dir) {
    State.PauseTiming();
    for (const TSource& Source : Sources) {
        const std::string Copy = Data().Server.Folder().File(Dir + "/" + Source.Name);
        std::error_code Error;
        if (fs::file_size(Copy, Error) != Source.Size || FileSHA256(Copy) != Source.Sha256) {
            State.SkipWithError(("arrived changed or not at all: " + Copy).c_str());
            break;
        }
    }
    State.ResumeTiming();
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

void NetCopy(benchmark::State& State, bool Small, bool Large) {
    TNetCopy Copy(nullptr);
    Copy.SetShowDialog(false);
    Copy.SetFTPPassive(true);
    if (Small) AddUpload(Copy, TNetCopyProtocol::wpMultiFtpUpload, Data().Files.File("small/*.bin"), "netcopy-small");
    if (Large) AddUpload(Copy, TNetCopyProtocol::wpFtpUpload, Data().Files.File("large/big.bin"), "netcopy-large");
    Copy.Execute();
    if (Copy.LastUpdateStatus() != TNetCopyStatus::wusSuccess) State.SkipWithError("upload failed");
}

void RunNetCopy(benchmark::State& State, bool Small, bool Large) {
    Data();
    for (auto _ : State) {
        if (Small) ClearTarget(State, "netcopy-small");
        if (Large) ClearTarget(State, "netcopy-large");
        NetCopy(State, Small, Large);
        if (Small) CheckArrived(State, Data().Small, "netcopy-small");
        if (Large) CheckArrived(State, {Data().Large}, "netcopy-large");
    }
}

// One curl process uploading File (a name or a curl glob such as "f[0-199].bin") into Dir.
void Curl(benchmark::State& State, const std::string& File, const std::string& Dir) {
    if (RunProgram({"/usr/bin/curl", "-s", "-S", "--ftp-create-dirs", "-u", "user:secret", "-T", File,
                    Data().Url("/" + Dir + "/")}) != 0)
        State.SkipWithError("curl failed");
}

std::string SmallGlob() { return Data().Files.File("small/f[0-" + std::to_string(SmallFileCount - 1) + "].bin"); }

void BM_NetCopySmallFiles(benchmark::State& State) { RunNetCopy(State, true, false); }

void BM_CurlSmallFilesOneConnection(benchmark::State& State) {
    Data();
    for (auto _ : State) {
        ClearTarget(State, "curl-small");
        Curl(State, SmallGlob(), "curl-small");
        CheckArrived(State, Data().Small, "curl-small");
    }
}

void BM_NetCopyLargeFile(benchmark::State& State) { RunNetCopy(State, false, true); }

void BM_CurlLargeFile(benchmark::State& State) {
    Data();
    for (auto _ : State) {
        ClearTarget(State, "curl-large");
        Curl(State, Data().Files.File("large/big.bin"), "curl-large");
        CheckArrived(State, {Data().Large}, "curl-large");
    }
}

// The same 200-file upload 20 times over, each on a new kept connection: a stall in any run shows
// as the slowest run standing far above the median.
void BM_NetCopySmallFilesRepeated(benchmark::State& State) {
    Data();
    std::vector<double> Runs;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        NetCopy(State, true, false);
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
        ClearTarget(State, "curl-small");
        ClearTarget(State, "curl-large");
        Curl(State, SmallGlob(), "curl-small");
        Curl(State, Data().Files.File("large/big.bin"), "curl-large");
        CheckArrived(State, Data().Small, "curl-small");
        CheckArrived(State, {Data().Large}, "curl-large");
    }
}

}  // namespace

BENCHMARK(BM_NetCopySmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlSmallFilesOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_NetCopySmallFilesRepeated)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_NetCopyLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_NetCopyBothInOneRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlBoth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    TRatioReporter Reporter(
        {{"200 small files / curl, one connection", "BM_NetCopySmallFiles", {"BM_CurlSmallFilesOneConnection"}},
         {"256 MiB file / curl", "BM_NetCopyLargeFile", {"BM_CurlLargeFile"}, 1.1},
         {"both sets in one run / curl", "BM_NetCopyBothInOneRun", {"BM_CurlBoth"}}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
