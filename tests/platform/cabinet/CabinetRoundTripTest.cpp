#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "CabClient.h"
#include "CabTools.h"
#include "tests/support/TempFolder.h"

namespace {

std::string RandomBytes(std::size_t Size, unsigned Seed) {
    std::mt19937 Random(Seed);
    std::string Bytes(Size, '\0');
    for (char& C : Bytes) C = static_cast<char>(Random());
    return Bytes;
}

// Text-like data with repeats near and far, and noise: exercises literals, repeated offsets and
// long matches.
std::string MixedBytes(std::size_t Size, unsigned Seed) {
    std::mt19937 Random(Seed);
    const char* Words[] = {"cabinet ", "folder ", "data ", "block ", "\r\n", "window ", "0x", "LZX ", "MSZIP "};
    std::string Bytes;
    while (Bytes.size() < Size) {
        unsigned Pick = Random() % 16;
        if (Pick >= 12) Bytes += static_cast<char>(Random());
        else if (Pick < 9) Bytes += Words[Pick];
        else if (Bytes.size() > 100) Bytes += Bytes.substr(Random() % (Bytes.size() - 50), 40);
    }
    Bytes.resize(Size);
    return Bytes;
}

std::vector<TCabEntry> SampleEntries() {
    std::vector<TCabEntry> Entries = {
        {"empty.txt", ""},
        {"one.txt", "x"},
        {"sub\\dir\\mixed.bin", MixedBytes(200000, 1)},
        {"sub\\noise.bin", RandomBytes(70000, 2)},
        {"exact.bin", MixedBytes(32768, 3)},
    };
    for (int I = 0; I < 120; ++I)
        Entries.push_back({"many\\file" + std::to_string(I) + ".txt", "content of file " + std::to_string(I) + "\n"});
    return Entries;
}

std::string ToSlashes(std::string Name) {
    std::replace(Name.begin(), Name.end(), '\\', '/');
    return Name;
}

// cabextract's test, then cabextract, 7-Zip and our reader (libmspack) each extract Cab: every
// file comes back byte for byte.
void ExpectEveryReaderExtracts(const std::string& Cab, const std::vector<TCabEntry>& Entries, const TTempFolder& Temp) {
    std::string Output;
    EXPECT_EQ(RunTool({"cabextract", "-t", Cab}, Output, Temp.File("tool.out")), 0) << Output;
    EXPECT_NE(Output.find("All done, no errors"), std::string::npos) << Output;
    const std::vector<std::string> Tools[] = {{"cabextract", "-q", "-d", Temp.File("cabextract"), Cab},
                                              {"7zz", "x", "-y", "-o" + Temp.File("7zz"), Cab}};
    for (const std::vector<std::string>& Tool : Tools) {
        std::filesystem::remove_all(Temp.File(Tool[0]));
        ASSERT_EQ(RunTool(Tool, Output, Temp.File("tool.out")), 0) << Tool[0] << ": " << Output;
        for (const TCabEntry& Entry : Entries)
            EXPECT_TRUE(Temp.Read(Tool[0] + "/" + ToSlashes(Entry.StoredName)) == Entry.Content)
                << Tool[0] << " " << Entry.StoredName;
    }
    std::map<std::string, std::string> Files;
    ERF Erf;
    ASSERT_TRUE(ReadCabinet(Cab, Files, Erf)) << Erf.erfOper;
    ASSERT_EQ(Files.size(), Entries.size());
    for (const TCabEntry& Entry : Entries) EXPECT_TRUE(Files[Entry.StoredName] == Entry.Content) << Entry.StoredName;
}

struct TWriteCase {
    const char* Label;
    TCOMP TypeCompress;
    ULONG FolderThreshold;
};

class CabinetWriteTest : public testing::TestWithParam<TWriteCase> {
protected:
    TTempFolder Temp;
    std::string Run(const std::vector<std::string>& Args, int& Code) {
        std::string Output;
        Code = RunTool(Args, Output, Temp.File("tool.out"));
        return Output;
    }
};

TEST_P(CabinetWriteTest, IndependentToolsAndOurReaderGetTheFilesBack) {
    const TWriteCase& Case = GetParam();
    std::vector<TCabEntry> Entries = SampleEntries();
    std::filesystem::create_directories(Temp.File("src"));
    std::string Cab = Temp.File("out.cab");
    ERF Erf;
    TCabWriteOptions Options;
    Options.TypeCompress = Case.TypeCompress;
    Options.FolderThreshold = Case.FolderThreshold;
    ASSERT_TRUE(WriteCabinet(Cab, Temp.File("src"), Entries, Options, Erf)) << Erf.erfOper;
    ExpectEveryReaderExtracts(Cab, Entries, Temp);

    int Code = 0;
    std::string Listing = Run({"gcab", "-t", Cab}, Code);
    EXPECT_EQ(Code, 0) << Listing;
    for (const TCabEntry& Entry : Entries)
        EXPECT_NE(Listing.find(Entry.StoredName + "\n"), std::string::npos) << Entry.StoredName;
}

INSTANTIATE_TEST_SUITE_P(
    Compressions, CabinetWriteTest,
    testing::Values(TWriteCase{"None", tcompTYPE_NONE, 900000}, TWriteCase{"MSZIP", tcompTYPE_MSZIP, 900000},
                    TWriteCase{"MSZIPManyFolders", tcompTYPE_MSZIP, 1000},
                    TWriteCase{"LZX15", TCOMPfromLZXWindow(15), 900000},
                    TWriteCase{"LZX15ManyFolders", TCOMPfromLZXWindow(15), 1000},
                    TWriteCase{"LZX16", TCOMPfromLZXWindow(16), 900000}, TWriteCase{"LZX17", TCOMPfromLZXWindow(17), 900000},
                    TWriteCase{"LZX18", TCOMPfromLZXWindow(18), 900000}, TWriteCase{"LZX19", TCOMPfromLZXWindow(19), 900000},
                    TWriteCase{"LZX20", TCOMPfromLZXWindow(20), 900000}, TWriteCase{"LZX21", TCOMPfromLZXWindow(21), 900000}),
    [](const testing::TestParamInfo<TWriteCase>& Info) { return Info.param.Label; });

std::uintmax_t CabinetSize(TTempFolder& Temp, const std::string& Content, TCOMP TypeCompress) {
    std::filesystem::create_directories(Temp.File("src"));
    ERF Erf;
    TCabWriteOptions Options;
    Options.TypeCompress = TypeCompress;
    std::string Cab = Temp.File("size.cab");
    EXPECT_TRUE(WriteCabinet(Cab, Temp.File("src"), {{"data.bin", Content}}, Options, Erf));
    std::map<std::string, std::string> Files;
    EXPECT_TRUE(ReadCabinet(Cab, Files, Erf));
    EXPECT_EQ(Files["data.bin"], Content);
    return std::filesystem::file_size(Cab);
}

TEST(CabinetLzx, WindowReachesRepeatsAsFarAsItsSize) {
    TTempFolder Temp;
    std::string Block = RandomBytes(100000, 7);
    std::string Content = Block + Block + Block + Block;
    // The repeats lie 100000 bytes back: beyond a 32 KiB window, within a 2 MiB one.
    EXPECT_GT(CabinetSize(Temp, Content, TCOMPfromLZXWindow(15)), Content.size() * 95 / 100);
    EXPECT_LT(CabinetSize(Temp, Content, TCOMPfromLZXWindow(21)), Content.size() * 30 / 100);
}

// x86-like code: calls (E8 and a 32-bit target relative to the call) of a few routines between
// other bytes, and calls at the places and with the targets where the E8 translation changes its
// mind: the last ten bytes of a frame, an E8 inside another call's operand, targets at the edges of
// the translated range.
std::string X86Calls(std::size_t Size, unsigned Seed) {
    constexpr std::int64_t Translated = 12000000;
    std::mt19937 Random(Seed);
    std::string Code;
    auto Call = [&](std::int64_t Target) {
        Code += '\xE8';
        const auto Operand = static_cast<std::uint32_t>(Target);
        for (int I = 0; I < 4; ++I) Code += static_cast<char>(Operand >> (8 * I));
    };
    while (Code.size() < Size) {
        const std::int64_t Here = static_cast<std::int64_t>(Code.size());
        const std::size_t InFrame = Code.size() % 32768;
        if (InFrame >= 32768 - 12) {
            Call(Random() % 64 - Here);
            continue;
        }
        switch (Random() % 12) {
            case 0: Call(-Here); break;
            case 1: Call(-Here - 1); break;
            case 2: Call(Translated - Here - 1); break;
            case 3: Call(Translated - Here); break;
            case 4: Call(Translated - 1); break;
            case 5: Call(Random() % 2 ? INT32_MIN : INT32_MAX); break;
            case 6: Code += "\xE8\xE8\xE8"; break;
            default:
                Call(static_cast<std::int64_t>(Random() % 8) * 4096 - Here);
                for (unsigned Filler = Random() % 12; Filler; --Filler) Code += static_cast<char>("\x48\x89\x45\x8B\xC3"[Random() % 5]);
        }
    }
    Code.resize(Size);
    return Code;
}

// Inputs that push the LZX encoder's match finding and call translation to their limits, for the
// smallest and the largest window.
struct TLzxStressCase {
    const char* Label;
    std::vector<TCabEntry> (*Make)(int WindowBits);
};

const TLzxStressCase LzxStressCases[] = {
    {"LongRun", [](int) { return std::vector<TCabEntry>{{"run.bin", std::string(300000, 'a')}}; }},
    {"ShortPeriod",
     [](int) {
         std::string Text;
         while (Text.size() < 200000) Text += "period7";
         return std::vector<TCabEntry>{{"period.txt", Text}};
     }},
    {"Random", [](int) { return std::vector<TCabEntry>{{"random.bin", RandomBytes(100000, 11)}}; }},
    {"MaximalLength",
     [](int) {
         const std::string Block = RandomBytes(1000, 12);
         return std::vector<TCabEntry>{{"repeats.bin", Block + Block + Block + Block}};
     }},
    {"MaximalDistance",
     [](int WindowBits) {
         // Two blocks come again, the first from as far back as every reader takes, the second one
         // byte further; the bytes between have one hash, which keeps the blocks' rows as they were.
         const std::string Near = RandomBytes(600, 13), Far = RandomBytes(600, 14);
         const std::string Between((std::size_t(1) << WindowBits) - 4 - 1200, '\0');
         return std::vector<TCabEntry>{{"far.bin", Near + Far + Between + Near + "x" + Far}};
     }},
    {"FrameSizes",
     [](int) {
         std::vector<TCabEntry> Entries;
         for (std::size_t Size : {32767, 32768, 32769, 65537})
             Entries.push_back({"frame" + std::to_string(Size) + ".bin", MixedBytes(Size, static_cast<unsigned>(Size))});
         return Entries;
     }},
    {"TinyFiles",
     [](int) { return std::vector<TCabEntry>{{"empty", ""}, {"one", "x"}, {"two", "xy"}, {"three", "xyz"}, {"empty2", ""}}; }},
    {"ManyFiles",
     [](int) {
         std::vector<TCabEntry> Entries;
         for (int I = 0; I < 3000; ++I)
             Entries.push_back({"many\\f" + std::to_string(I), "line " + std::to_string(I % 97) + (I % 3 ? "\n" : "")});
         return Entries;
     }},
    {"X86Calls", [](int) { return std::vector<TCabEntry>{{"code.bin", X86Calls(200000, 15)}}; }},
};

class CabinetLzxStressTest : public testing::TestWithParam<std::tuple<int, TLzxStressCase>> {};

TEST_P(CabinetLzxStressTest, EveryReaderGetsTheFilesBack) {
    const auto& [WindowBits, Case] = GetParam();
    const std::vector<TCabEntry> Entries = Case.Make(WindowBits);
    TTempFolder Temp;
    std::filesystem::create_directories(Temp.File("src"));
    ERF Erf;
    TCabWriteOptions Options;
    Options.TypeCompress = TCOMPfromLZXWindow(WindowBits);
    ASSERT_TRUE(WriteCabinet(Temp.File("out.cab"), Temp.File("src"), Entries, Options, Erf)) << Erf.erfOper;
    ExpectEveryReaderExtracts(Temp.File("out.cab"), Entries, Temp);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CabinetLzxStressTest, testing::Combine(testing::Values(15, 21), testing::ValuesIn(LzxStressCases)),
                         [](const testing::TestParamInfo<std::tuple<int, TLzxStressCase>>& Info) {
                             return std::string(std::get<1>(Info.param).Label) + "Window" +
                                    std::to_string(std::get<0>(Info.param));
                         });

// Real text: this project's own sources.
std::string SourceText() {
    std::string Text;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(SHIPWRIGHT_SOURCE_DIR "/platform"))
        if (Entry.path().extension() == ".cpp" || Entry.path().extension() == ".h") Text += ReadFileText(Entry.path());
    return Text;
}

TEST(CabinetLzx, CompressesTextAboutAsWellAsMszip) {
    TTempFolder Temp;
    std::string Content = SourceText();
    ASSERT_GT(Content.size(), 100000u);
    std::uintmax_t Lzx = CabinetSize(Temp, Content, TCOMPfromLZXWindow(15));
    EXPECT_LT(Lzx, Content.size() * 35 / 100);
    EXPECT_LT(Lzx, CabinetSize(Temp, Content, tcompTYPE_MSZIP) * 102 / 100);
}

// Calls of one routine from many places, between bytes that do not repeat: their operands differ
// from call to call, the targets they stand for do not.
TEST(CabinetLzx, CallsOfOneRoutineCostLittle) {
    TTempFolder Temp;
    std::mt19937 Random(16);
    std::string Code;
    for (std::uint32_t Unit = 0; Unit < 20000; ++Unit) {
        const std::uint32_t Operand = 0x40000 - 8 * Unit;
        Code += '\xE8';
        for (int I = 0; I < 4; ++I) Code += static_cast<char>(Operand >> (8 * I));
        for (int I = 0; I < 3; ++I) Code += static_cast<char>(Random());
    }
    // Coded as they stand, the calls take about 53 % of the bytes; as targets, about 45 %.
    EXPECT_LT(CabinetSize(Temp, Code, TCOMPfromLZXWindow(15)), Code.size() * 49 / 100);
}

// Archives written by gcab, with and without compression, read by our reader.
class CabinetReadGcabTest : public testing::TestWithParam<bool> {};

TEST_P(CabinetReadGcabTest, ReadsEveryFileBack) {
    TTempFolder Temp;
    std::vector<TCabEntry> Entries = {{"a.txt", "alpha\n"}, {"empty", ""}, {"sub/mixed.bin", MixedBytes(150000, 5)},
                                      {"sub/deeper/noise.bin", RandomBytes(40000, 6)}};
    std::vector<std::string> Args = {"gcab", "-c"};
    if (GetParam()) Args.push_back("-z");
    Args.push_back(Temp.File("gcab.cab"));
    for (const TCabEntry& Entry : Entries) {
        Temp.Write("in/" + Entry.StoredName, Entry.Content);
        Args.push_back(Entry.StoredName);
    }
    // gcab stores the names as given, relative to its working folder.
    std::string Output;
    std::string Previous = std::filesystem::current_path();
    std::filesystem::current_path(Temp.File("in"));
    int Code = RunTool(Args, Output, Temp.File("gcab.out"));
    std::filesystem::current_path(Previous);
    ASSERT_EQ(Code, 0) << Output;

    std::map<std::string, std::string> Files;
    ERF Erf;
    ASSERT_TRUE(ReadCabinet(Temp.File("gcab.cab"), Files, Erf)) << Erf.erfOper;
    ASSERT_EQ(Files.size(), Entries.size());
    for (const TCabEntry& Entry : Entries) {
        std::string Stored = Entry.StoredName;
        std::replace(Stored.begin(), Stored.end(), '/', '\\');
        EXPECT_EQ(Files[Stored], Entry.Content) << Stored;
    }
}

INSTANTIATE_TEST_SUITE_P(Gcab, CabinetReadGcabTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& Info) { return Info.param ? "MSZIP" : "Stored"; });

}  // namespace
