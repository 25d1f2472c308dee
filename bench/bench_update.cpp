// NewVersionAvailable over a control file whose entries carry the checksum rule, each naming a
// local file, beside a plain loop over the same files in the same run: 10,000 files of 4 KiB
// against stat(), open, one read() and close of each (aim: at most 1.3 times its cost), and 1,000
// files of 1 MiB against read() of each in 128 KiB blocks (aim: at most 1.1; also against read() in
// the check's block size, which leaves mostly the summing). The files sit in the page cache, so both
// measure the work on the files rather than the disk.
//
// A whole update over HTTP from nginx on loopback: 1,000, 10,000 and 100,000 files of 4 KiB, each
// downloaded, checked against its SHA-256 and size and installed by DoUpdate, beside curl fetching
// the same files from the same server (one process, one connection) followed by sha256sum -c over
// them. per_file is the time one file takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "distribution/NetUpdate.h"
#include "distribution/wucrc32.h"
#include "tests/support/NginxServer.h"

namespace {

struct TTree {
    std::filesystem::path Folder;
    std::vector<String> Files;
    String ControlFile;

    TTree(int FileCount, size_t FileBytes) {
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
    Int64 Bytes() const { return Int64(Files.size()) * Int64(std::filesystem::file_size(Files.front())); }
};

const TTree& SmallFiles() {
    static const TTree Instance(10000, 4096);
    return Instance;
}

const TTree& LargeFiles() {
    static const TTree Instance(1000, size_t(1) << 20);
    return Instance;
}

void CheckForUpdate(benchmark::State& State, const TTree& Files) {
    const Integer Outdated = Integer(Files.Files.size() / 2);
    TNetUpdate Update(nullptr);
    Update.SetUpdateType(TNetUpdateType::fileUpdate);
    Update.SetURL(Files.ControlFile);
    for (auto _ : State) {
        if (!Update.NewVersionAvailable(false)) State.SkipWithError("no update found");
        if (Update.FileList()->Count() != Outdated) State.SkipWithError("wrong entries");
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Files.Bytes());
}

// What a program that only reads the files does. ReadFiles: open, read() 128 KiB at a time (as cat
// and cp do) to the end, close. StatAndReadFiles: stat() of each file, as a check for its presence
// does, then open, one read() of its size + 1 (the short read tells the end), close.
void ReadFiles(benchmark::State& State, const TTree& Files, size_t BlockSize = 128 << 10) {
    std::vector<char> Buffer(BlockSize);
    for (auto _ : State) {
        for (const String& Name : Files.Files) {
            const int File = open(Name.c_str(), O_RDONLY);
            if (File < 0) State.SkipWithError("a file went missing");
            while (read(File, Buffer.data(), Buffer.size()) > 0) benchmark::DoNotOptimize(Buffer.data());
            close(File);
        }
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Files.Bytes());
}

void StatAndReadFiles(benchmark::State& State, const TTree& Files) {
    std::vector<char> Buffer;
    for (auto _ : State) {
        for (const String& Name : Files.Files) {
            struct stat Info;
            if (stat(Name.c_str(), &Info) != 0) State.SkipWithError("a file went missing");
            const int File = open(Name.c_str(), O_RDONLY);
            if (File < 0) State.SkipWithError("a file went missing");
            Buffer.resize(size_t(Info.st_size) + 1);
            if (read(File, Buffer.data(), Buffer.size()) != Info.st_size) State.SkipWithError("a short read");
            benchmark::DoNotOptimize(Buffer.data());
            close(File);
        }
    }
    State.SetBytesProcessed(Int64(State.iterations()) * Files.Bytes());
}

// A release of Count files of 4 KiB on nginx, its control file, and what curl and sha256sum are given
// for the same files.
struct TRelease {
    TTempFolder Work;  // the installed and the fetched files, and curl's and sha256sum's lists
    String ControlFile;
    Int64 Count;

    TRelease(TNginxFixture& Server, Int64 ACount) : Count(ACount) {
        const std::string Name = "release-" + std::to_string(Count);
        std::filesystem::create_directories(Work.File("installed"));
        std::filesystem::create_directories(Work.File("fetched"));
        std::mt19937_64 Random{uint64_t(Count)};
        std::string Bytes(4096, '\0');
        String Text = "[update]\r\nunconditional=1\r\n[files]\r\ncount=" + std::to_string(Count) + "\r\n";
        std::string Config, Sums;
        for (Int64 I = 1; I <= Count; ++I) {
            for (char& B : Bytes) B = char(Random());
            const std::string File = "f" + std::to_string(I) + ".bin";
            Server.Folder().Write(Name + "/" + File, Bytes);
            const String Hash = FileSHA256(Server.Folder().File(Name + "/" + File));
            const std::string Address = Server.Url("/files/" + Name + "/" + File);
            Text += "[file" + std::to_string(I) + "]\r\nurl=" + Address + "\r\nsha256=" + Hash +
                    "\r\nfilesize=4096\r\ntargetdir=" + Work.File("installed") + "\r\n";
            Config += "url = \"" + Address + "\"\noutput = \"" + Work.File("fetched/" + File) + "\"\n";
            Sums += Hash + "  " + Work.File("fetched/" + File) + "\n";
        }
        Server.Folder().Write(Name + "/update.inf", Text);
        ControlFile = Server.Url("/files/" + Name + "/update.inf");
        Work.Write("curl.config", Config);
        Work.Write("sums.txt", Sums);
    }
};

TRelease& Release(Int64 Count) {
    static TNginxFixture Server;
    static std::map<Int64, std::unique_ptr<TRelease>> Releases;
    if (Releases.empty()) Server.Start();
    auto& Made = Releases[Count];
    if (!Made) Made = std::make_unique<TRelease>(Server, Count);
    return *Made;
}

void ReportPerFile(benchmark::State& State, Int64 Count) {
    State.counters["per_file"] = benchmark::Counter(
        double(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdateOverHttp(benchmark::State& State) {
    const TRelease& Files = Release(State.range(0));
    TNetUpdate Update(nullptr);
    Update.SetURL(Files.ControlFile);
    Update.SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
    Update.SetAllowUnverifiedUpdates(true);  // each file is checked against its SHA-256 all the same
    Update.SetMaxTextSize(Int64(1) << 30);
    bool Succeeded = false;
    Update.OnSuccess = [&](TObject*) { Succeeded = true; };
    for (auto _ : State) {
        Succeeded = false;
        Update.DoUpdate(false);
        if (!Succeeded) State.SkipWithError("the update failed");
    }
    ReportPerFile(State, Files.Count);
}

void BM_CurlThenSha256sum(benchmark::State& State) {
    const TRelease& Files = Release(State.range(0));
    for (auto _ : State) {
        if (RunProgram({"/usr/bin/curl", "--silent", "--fail", "--config", Files.Work.File("curl.config")}) != 0 ||
            RunProgram({"/usr/bin/sha256sum", "--check", "--quiet", Files.Work.File("sums.txt")}) != 0)
            State.SkipWithError("curl or sha256sum failed");
    }
    ReportPerFile(State, Files.Count);
}

void BM_CheckSmallFiles(benchmark::State& State) { CheckForUpdate(State, SmallFiles()); }
void BM_StatAndReadSmallFiles(benchmark::State& State) { StatAndReadFiles(State, SmallFiles()); }
void BM_CheckLargeFiles(benchmark::State& State) { CheckForUpdate(State, LargeFiles()); }
void BM_ReadLargeFiles(benchmark::State& State) { ReadFiles(State, LargeFiles()); }
// In blocks of the check's size (512 KiB): what the check takes beyond it is mostly the summing.
void BM_ReadLargeFilesCheckBlocks(benchmark::State& State) { ReadFiles(State, LargeFiles(), 512 << 10); }

}  // namespace

BENCHMARK(BM_StatAndReadSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLargeFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLargeFilesCheckBlocks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckLargeFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlThenSha256sum)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateOverHttp)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    TRatioReporter Reporter(
        {{"10,000 x 4 KiB check / stat and read()", "BM_CheckSmallFiles", {"BM_StatAndReadSmallFiles"}, 1.3},
         {"1,000 x 1 MiB check / read()", "BM_CheckLargeFiles", {"BM_ReadLargeFiles"}, 1.1},
         {"1,000 x 1 MiB check / read() in 512 KiB blocks", "BM_CheckLargeFiles", {"BM_ReadLargeFilesCheckBlocks"}},
         {"update over HTTP / curl and sha256sum -c", "BM_UpdateOverHttp", {"BM_CurlThenSha256sum"}}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
