#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "CabClient.h"
#include "platform/cabinet/CabFormat.h"
#include "tests/support/TempFolder.h"

namespace {

using TBytes = std::string;

void Set16(TBytes& Cab, std::size_t Offset, unsigned Value) {
    Cab[Offset] = static_cast<char>(Value);
    Cab[Offset + 1] = static_cast<char>(Value >> 8);
}
void Set32(TBytes& Cab, std::size_t Offset, std::uint32_t Value) {
    Set16(Cab, Offset, Value & 0xFFFF);
    Set16(Cab, Offset + 2, Value >> 16);
}
std::uint32_t Get32(const TBytes& Cab, std::size_t Offset) {
    auto Byte = [&](std::size_t I) { return std::uint32_t(static_cast<unsigned char>(Cab[Offset + I])); };
    return Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (Byte(3) << 24);
}

// Offsets in a cabinet of one folder and one file, as our writer lays it out.
constexpr std::size_t FolderRecord = CabHeaderSize;
constexpr std::size_t FileRecord = CabHeaderSize + CabFolderSize;
std::size_t FirstBlock(const TBytes& Cab) { return Get32(Cab, FolderRecord); }

struct TMalformedCase {
    const char* Label;
    std::function<void(TBytes&)> Damage;
};

const TMalformedCase MalformedCases[] = {
    {"Empty", [](TBytes& Cab) { Cab.clear(); }},
    {"TruncatedHeader", [](TBytes& Cab) { Cab.resize(20); }},
    {"TruncatedFileList", [](TBytes& Cab) { Cab.resize(FileRecord + 10); }},
    {"TruncatedData", [](TBytes& Cab) { Cab.resize(Cab.size() - 1000); }},
    {"BadSignature", [](TBytes& Cab) { Cab[0] = 'X'; }},
    {"FileListBeyondEnd", [](TBytes& Cab) { Set32(Cab, 16, 0xFFFFFF00); }},
    {"HugeFileCount", [](TBytes& Cab) { Set16(Cab, 28, 0xFFFF); }},
    {"HugeFolderCount", [](TBytes& Cab) { Set16(Cab, 26, 0xFFFF); }},
    {"DataBeyondEnd", [](TBytes& Cab) { Set32(Cab, FolderRecord, 0x7FFFFFF0); }},
    {"HugeBlockCount", [](TBytes& Cab) { Set16(Cab, FolderRecord + 4, 0xFFFF); }},
    {"UnknownCompression", [](TBytes& Cab) { Set16(Cab, FolderRecord + 6, 0x000F); }},
    {"FileBeyondFolder", [](TBytes& Cab) { Set32(Cab, FileRecord, 0x7FFFFFF0); }},
    {"FileInMissingFolder", [](TBytes& Cab) { Set16(Cab, FileRecord + 8, 5); }},
    {"WrongChecksum", [](TBytes& Cab) { Cab[FirstBlock(Cab)] ^= 0x55; }},
    {"OversizedBlock", [](TBytes& Cab) { Set16(Cab, FirstBlock(Cab) + 6, 0xFFFF); }},
    {"BlockLongerThanFile", [](TBytes& Cab) { Set16(Cab, FirstBlock(Cab) + 4, 0xFFF0); }},
};

// Only compressed data can show this damage: stored data without a checksum carries no check.
const TMalformedCase GarbageData = {"GarbageData", [](TBytes& Cab) {
                                        std::size_t Block = FirstBlock(Cab);
                                        Set32(Cab, Block, 0);  // no checksum, so the decoder meets the garbage
                                        std::mt19937 Random(3);
                                        for (std::size_t I = Block + 10; I < Block + 2000; ++I)
                                            Cab[I] = static_cast<char>(Random());
                                    }};

void PrintTo(const TMalformedCase& Case, std::ostream* Out) { *Out << Case.Label; }

class CabinetMalformedTest : public testing::TestWithParam<std::tuple<TCOMP, TMalformedCase>> {};

// Damage is either reported as an error or, where it does not touch what the file needs (a header
// field the reader does not use, blocks past the file's end), the file comes back intact.
TEST_P(CabinetMalformedTest, FailsWithAnErrorOrYieldsTheIntactFile) {
    const auto& [TypeCompress, Case] = GetParam();
    TTempFolder Temp;
    std::filesystem::create_directories(Temp.File("src"));
    std::mt19937 Random(9);
    std::string Content;
    for (int I = 0; I < 100000; ++I) Content += static_cast<char>('a' + Random() % 20);
    ERF Erf;
    TCabWriteOptions Options;
    Options.TypeCompress = TypeCompress;
    ASSERT_TRUE(WriteCabinet(Temp.File("good.cab"), Temp.File("src"), {{"file.txt", Content}}, Options, Erf));

    TBytes Cab = Temp.Read("good.cab");
    Case.Damage(Cab);
    Temp.Write("bad.cab", Cab);
    std::map<std::string, std::string> Files;
    if (ReadCabinet(Temp.File("bad.cab"), Files, Erf)) {
        EXPECT_EQ(Files, (std::map<std::string, std::string>{{"file.txt", Content}}));
    } else {
        EXPECT_TRUE(Erf.fError);
        EXPECT_NE(Erf.erfOper, FDIERROR_NONE);
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<TCOMP, TMalformedCase>>& Info) {
    TCOMP Type = std::get<0>(Info.param);
    const char* Name = Type == tcompTYPE_NONE ? "None" : Type == tcompTYPE_MSZIP ? "MSZIP" : "LZX";
    return std::string(Name) + "_" + std::get<1>(Info.param).Label;
}

INSTANTIATE_TEST_SUITE_P(Cases, CabinetMalformedTest,
                         testing::Combine(testing::Values(tcompTYPE_NONE, tcompTYPE_MSZIP, TCOMPfromLZXWindow(15)),
                                          testing::ValuesIn(MalformedCases)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Compressed, CabinetMalformedTest,
                         testing::Combine(testing::Values(tcompTYPE_MSZIP, TCOMPfromLZXWindow(15)),
                                          testing::Values(GarbageData)),
                         CaseName);

TEST(CabinetIsCabinet, ReportsTheHeaderOfACabinetAndRejectsOtherFiles) {
    TTempFolder Temp;
    std::filesystem::create_directories(Temp.File("src"));
    ERF Erf;
    ASSERT_TRUE(WriteCabinet(Temp.File("a.cab"), Temp.File("src"), {{"x", "1"}, {"y", "2"}}, {}, Erf));
    FDICABINETINFO Info;
    ASSERT_TRUE(IsCabinetFile(Temp.File("a.cab"), Info));
    EXPECT_EQ(Info.cFiles, 2);
    EXPECT_EQ(Info.cFolders, 1);
    EXPECT_EQ(Info.setID, 12345);
    EXPECT_EQ(Info.cbCabinet, static_cast<long>(std::filesystem::file_size(Temp.File("a.cab"))));
    Temp.Write("text.txt", "not a cabinet at all, just some text");
    EXPECT_FALSE(IsCabinetFile(Temp.File("text.txt"), Info));
}

}  // namespace
