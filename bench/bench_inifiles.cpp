// Stored settings read back through TIniFile, which answers every read from the file itself:
// BM_ReadKeys reads 20 keys of a file of 10,000 to 1,000,000 keys; BM_LoadFill loads a fill preset
// (TGDIPFill::LoadFromFile, 35 keys) from a file of 1 to 100 MB, BM_LoadRibbonState the ribbon's
// state (two keys) from a file of as many. The files are dated a day back, as stored files are,
// so that each is parsed once for all its reads: the time grows with the file alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "graphics/GDIPFill.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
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

}  // namespace

BENCHMARK(BM_ReadKeys)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadFill)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadRibbonState)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
