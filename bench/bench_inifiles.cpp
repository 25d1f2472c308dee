// Stored settings read back through TIniFile, which answers every read from the file itself:
// BM_ReadKeys reads 20 keys of a file of 10,000 to 1,000,000 keys; BM_LoadFill loads a fill preset
// (TGDIPFill::LoadFromFile, 35 keys) from a file of 1 to 100 MB, BM_LoadRibbonState the ribbon's
// state (two keys) from a file of as many. The files are dated a day back, as stored files are,
// so that each is parsed once for all its reads: the time grows with the file alone. Odd line
// breaks against key lines of the same size: a section read from the end of 10 MB of bare CRs,
// and TMemIniFile reading 30 or 100 MB of bare CRs or empty lines, with how far that raises the
// peak memory per byte of the file (aim: each at most 3 times the cost of the key lines).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ChildProcess.h"
#include "bench/RatioReporter.h"
#include "graphics/GDIPFill.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/IniSectionFile.h"
#include "ribbon/RibbonPager.h"
#include "tests/support/TempFolder.h"

namespace {

TTempFolder& Folder() {
    static TTempFolder Temp;
    return Temp;
}

// A file of Keys lines of about 100 bytes in section "Filler", then Tail.
String WriteFile(const String& Name, Int64 Keys, const String& Tail) {
    String Text = "[Filler]\r\n";
    const String Padding(80, 'x');
    for (Int64 I = 0; I < Keys; ++I) Text += "key" + std::to_string(I) + "=" + Padding + "\r\n";
    const String Path = Folder().File(Name);
    WriteFileText(Path, Text + Tail);
    FileSetDate(Path, Now() - 1);
    return Path;
}

constexpr Int64 KeysPerMB = 10000;

void BM_ReadKeys(benchmark::State& State) {
    const String Path = WriteFile("keys.ini", State.range(0), "");
    for (auto _ : State) {
        TIniFile Ini(Path);
        for (Int64 I = 0; I < 20; ++I)
            benchmark::DoNotOptimize(Ini.ReadString("Filler", "key" + std::to_string(I * State.range(0) / 20), ""));
    }
}

void BM_LoadFill(benchmark::State& State) {
    const String Path = WriteFile("fill.ini", State.range(0) * KeysPerMB, "[Fill]\r\nColor=255\r\nRounding=4\r\n");
    TGDIPFill Fill;
    for (auto _ : State) {
        Fill.LoadFromFile(Path, "Fill");
        benchmark::DoNotOptimize(Fill.Rounding());
    }
}

void BM_LoadRibbonState(benchmark::State& State) {
    const String Path =
        WriteFile("ribbon.ini", State.range(0) * KeysPerMB, "[Ribbon]\r\nMinimized=0\r\nShowQATBelow=0\r\n");
    Application->SetUnattended(true);
    auto Form = std::make_unique<TForm>(nullptr);
    auto* Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->Persistence()->SetLocation(TPersistenceLocation::plIniFile);
    Pager->Persistence()->SetKey(Path);
    Pager->Persistence()->SetSection("Ribbon");
    Pager->Persistence()->SetEnabled(true);
    for (auto _ : State) Pager->LoadState();
}

// Files of Size bytes by their line breaks: plain key lines, bare CRs, or empty CR LF lines, each
// with a last section [Tail] holding one key.
enum class TBreaks { Plain, BareCRs, EmptyLines };

String WriteBreaksFile(TBreaks Breaks, Int64 Size) {
    String Text;
    Text.reserve(size_t(Size) + 32);
    if (Breaks == TBreaks::Plain)
        for (Int64 I = 0; Int64(Text.size()) < Size; ++I) Text += "key" + std::to_string(I) + "=" + String(80, 'x') + "\n";
    else
        Text.assign(size_t(Size), '\r');
    if (Breaks == TBreaks::EmptyLines)
        for (size_t I = 1; I < Text.size(); I += 2) Text[I] = '\n';
    Text += "[Tail]\r\nKey=1\r\n";
    const String Path = Folder().File("breaks.ini");
    WriteFileText(Path, Text);
    return Path;
}

// The ribbon's state section read from the end of a file of 10 MB.
void SectionRead(benchmark::State& State, TBreaks Breaks) {
    const String Path = WriteBreaksFile(Breaks, 10 << 20);
    for (auto _ : State) benchmark::DoNotOptimize(TIniSectionFile(Path, "Tail").ReadString("Tail", "Key", ""));
}

void BM_SectionReadBareCRs(benchmark::State& State) { SectionRead(State, TBreaks::BareCRs); }
void BM_SectionReadPlain(benchmark::State& State) { SectionRead(State, TBreaks::Plain); }

// A whole file of Arg MB read by TMemIniFile; the counter is how far one reading raises the peak
// memory, over the file's size.
void MemIniRead(benchmark::State& State, TBreaks Breaks) {
    const Int64 Size = State.range(0) << 20;
    const String Path = WriteBreaksFile(Breaks, Size);
    const auto Read = [&] { return TMemIniFile(Path).ReadString("Tail", "Key", ""); };
    for (auto _ : State) benchmark::DoNotOptimize(Read());
    State.counters["peak_per_byte"] = double(PeakGrowthInFork(Read)) / double(Size);
}

void BM_MemIniBareCRs(benchmark::State& State) { MemIniRead(State, TBreaks::BareCRs); }
void BM_MemIniEmptyLines(benchmark::State& State) { MemIniRead(State, TBreaks::EmptyLines); }
void BM_MemIniPlain(benchmark::State& State) { MemIniRead(State, TBreaks::Plain); }

}  // namespace

BENCHMARK(BM_SectionReadBareCRs)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_SectionReadPlain)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_MemIniBareCRs)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_MemIniEmptyLines)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_MemIniPlain)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ReadKeys)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadFill)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadRibbonState)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"section of bare CRs / of key lines", "BM_SectionReadBareCRs", {"BM_SectionReadPlain"}, 3},
                             {"TMemIniFile of bare CRs / of key lines", "BM_MemIniBareCRs", {"BM_MemIniPlain"}, 3},
                             {"TMemIniFile of empty lines / of key lines", "BM_MemIniEmptyLines", {"BM_MemIniPlain"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
