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

    int Code = 0;
    std::string Tested = Run({"cabextract", "-t", Cab}, Code);
    EXPECT_EQ(Code, 0) << Tested;
    EXPECT_NE(Tested.find("All done, no errors"), std::string::npos) << Tested;

    Run({"cabextract", "-q", "-d", Temp.File("cabextract"), Cab}, Code);
    ASSERT_EQ(Code, 0);
    for (const TCabEntry& Entry : Entries)
        EXPECT_EQ(Temp.Read("cabextract/" + ToSlashes(Entry.StoredName)), Entry.Content) << Entry.StoredName;

    std::string Listing = Run({"gcab", "-t", Cab}, Code);
    EXPECT_EQ(Code, 0) << Listing;
    for (const TCabEntry& Entry : Entries)
        EXPECT_NE(Listing.find(Entry.StoredName + "\n"), std::string::npos) << Entry.StoredName;

    std::map<std::string, std::string> Files;
    ASSERT_TRUE(ReadCabinet(Cab, Files, Erf)) << Erf.erfOper;
    ASSERT_EQ(Files.size(), Entries.size());
    for (const TCabEntry& Entry : Entries) EXPECT_EQ(Files[Entry.StoredName], Entry.Content) << Entry.StoredName;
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
