#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "distribution/NetUpdate.h"
#include "distribution/wucrc32.h"
#include "platform/win/Kernel32.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

class ChecksumTest : public testing::Test {
protected:
    void SetUp() override {
        char Template[] = "/tmp/checksum-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        FFolder = Template;
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    String Write(const std::string& Contents, const String& FileName = "file.bin") {
        const String Name = FFolder + "/" + FileName;
        std::ofstream(Name, std::ios::binary | std::ios::trunc) << Contents;
        return Name;
    }

    String FFolder;
};

TEST(CRC32TableTest, IsTheReflectedStandardTable) {
    EXPECT_EQ(CRC32Table[1], 0x77073096u);
    EXPECT_EQ(CRC32Table[255], 0x2D02EF8Du);
    EXPECT_EQ(CRC32TableStep('a', 0x12345678), CRC32Table[('a' ^ 0x78)] ^ 0x123456u);
}

TEST_F(ChecksumTest, KnownValues) {
    struct Case {
        std::string Contents;
        Integer Additive;
        Integer CRC;
    };
    const Case Cases[] = {
        {"", -1, 0},
        {"abc", 293, 1821220161},
        {"a", 96, -390611388},
        {"123456789", 476, 517010384},
        {std::string(1, '\0'), -1, -771559538},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE("contents \"" + C.Contents + "\"");
        const String Name = Write(C.Contents);
        EXPECT_EQ(AdditiveChecksum(Name), C.Additive);
        EXPECT_EQ(FileCRC32(Name), C.CRC);
        EXPECT_EQ(ExistingFileChecksum(Name, false), C.Additive);
        EXPECT_EQ(ExistingFileChecksum(Name, true), C.CRC);
    }
}

std::string Pattern(size_t Size, size_t Seed = 0) {
    std::string Contents(Size, '\0');
    for (size_t I = 0; I < Size; ++I) Contents[I] = char((I * 7 + I / 251 + Seed) & 0xFF);
    return Contents;
}

// Reference values computed byte by byte.
Integer ByteByByteSum(const std::string& Contents) {
    Cardinal Sum = 0xFFFFFFFF;
    for (const char Ch : Contents) Sum += Byte(Ch);
    return Integer(Sum);
}

// Sizes at and around the read block (512 KiB) and over several blocks.
TEST_F(ChecksumTest, FilesAroundTheBlockSizeCoverEveryByte) {
    for (const size_t Size : {4095u, 4096u, 4097u, 65536u, 65537u, 200000u, 524287u, 524288u, 524289u, 1048576u,
                              1100000u, 1600000u}) {
        SCOPED_TRACE(Size);
        const std::string Contents = Pattern(Size);
        Cardinal C = 0xFFFFFFFF;
        for (const char Ch : Contents) C += CRC32TableStep(Byte(Ch), C);
        const String Name = Write(Contents);
        EXPECT_EQ(AdditiveChecksum(Name), ByteByByteSum(Contents));
        EXPECT_EQ(FileCRC32(Name), Integer(~C));
        EXPECT_EQ(FileSHA256(Name), SHA256Hex(Contents));
    }
}

// The wide lanes against the byte loop, over random bytes: every alignment of the start, every
// length up to a few steps of the widest lanes and its leftovers, and lengths around the read size.
TEST(ChecksumStepsTest, WideSumsEqualTheByteLoop) {
    std::mt19937_64 Random(5);
    std::vector<Byte> Bytes((size_t(1) << 20) + 200);
    for (Byte& B : Bytes) B = Byte(Random());
    const auto ByteLoop = [](Cardinal Sum, const Byte* From, size_t Count) {
        for (size_t I = 0; I < Count; ++I) Sum += From[I];
        return Sum;
    };
    for (size_t Offset = 0; Offset < 64; ++Offset)
        for (size_t Count = 0; Count <= 1100; Count += Offset % 2 ? 1 : 7)
            ASSERT_EQ(AddBytes(0xFFFFFFFF, Bytes.data() + Offset, Count), ByteLoop(0xFFFFFFFF, Bytes.data() + Offset, Count))
                << "offset " << Offset << ", " << Count << " bytes";
    for (const size_t Count : {4095u, 4096u, 4097u, 524287u, 524288u, 524289u, 1048576u + 131u})
        for (const size_t Offset : {0u, 1u, 33u})
            EXPECT_EQ(AddBytes(7, Bytes.data() + Offset, Count), ByteLoop(7, Bytes.data() + Offset, Count))
                << "offset " << Offset << ", " << Count << " bytes";
    // All 0xFF: the lanes' sums come nearest to wrapping.
    const std::vector<Byte> Full(300000, 0xFF);
    EXPECT_EQ(AddBytes(1, Full.data(), Full.size()), ByteLoop(1, Full.data(), Full.size()));
}

// Each thread reads into a block of its own.
TEST_F(ChecksumTest, ThreadsScanningAtOnceEachGetTheirOwnFile) {
    std::vector<std::string> Contents;
    std::vector<String> Names;
    for (size_t I = 0; I < 4; ++I) {
        Contents.push_back(Pattern(700000 + I * 1000, I * 13));
        Names.push_back(Write(Contents.back(), "file" + std::to_string(I) + ".bin"));
    }
    std::vector<int> Wrong(Names.size(), 0);
    std::vector<std::thread> Threads;
    for (size_t I = 0; I < Names.size(); ++I)
        Threads.emplace_back([&, I] {
            const Integer Expected = ByteByByteSum(Contents[I]);
            for (int Round = 0; Round < 20; ++Round)
                if (AdditiveChecksum(Names[I]) != Expected) ++Wrong[I];
        });
    for (std::thread& Thread : Threads) Thread.join();
    for (size_t I = 0; I < Names.size(); ++I) EXPECT_EQ(Wrong[I], 0) << Names[I];
}

TEST_F(ChecksumTest, UnreadableFilesCountAsEmpty) {
    const std::pair<String, DWORD> Cases[] = {{FFolder + "/missing.bin", ERROR_FILE_NOT_FOUND},
                                              {FFolder + "/no/such/folder.bin", ERROR_FILE_NOT_FOUND},
                                              {FFolder, ERROR_ACCESS_DENIED}};
    for (const auto& [Name, Why] : Cases) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(AdditiveChecksum(Name), -1);
        EXPECT_EQ(FileCRC32(Name), 0);
        // No regular file there: that differs from an empty one.
        EXPECT_EQ(ExistingFileChecksum(Name, false), std::nullopt);
        EXPECT_EQ(ExistingFileChecksum(Name, true), std::nullopt);
        SetLastError(0);
        EXPECT_EQ(FileSHA256(Name), "");  // and no hash, saying why
        EXPECT_EQ(GetLastError(), Why);
    }
}

}  // namespace
