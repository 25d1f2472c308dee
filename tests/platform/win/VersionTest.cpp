#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/win/Version.h"
#include "platform/win/VersionStamp.h"

// This test program carries a version record of its own, as the build stamps our programs.
SHIPWRIGHT_VERSION_STAMP(3, 1, 4, 15, {"CompanyName", "Vexon Software"},
                         {"FileDescription", "Platform tests \xC3\xBC\xF0\x9F\x9A\xA2"},
                         {"FileVersion", "3.1.4.15"})

namespace fs = std::filesystem;

namespace {

const VersionStamp::TInfo SampleInfo{{2, 4, 4, 0},
                                     {{"CompanyName", "Vexon Software"},
                                      {"FileVersion", "2.4.4.0"},
                                      {"ProductName", "Update Client"}}};

// A minimal 32-bit Windows program: headers, one ".rsrc" section at RVA 0x1000 (file offset
// Rsrc) holding a resource directory with an icon type (skipped) and the version type.
std::vector<BYTE> MakePortableExecutable(const std::vector<BYTE>& Record, size_t Rsrc = 0x200) {
    std::vector<BYTE> File(0x200, 0);
    const auto Put16 = [&](size_t At, unsigned Value) {
        if (File.size() < At + 2) File.resize(At + 2);
        File[At] = BYTE(Value);
        File[At + 1] = BYTE(Value >> 8);
    };
    const auto Put32 = [&](size_t At, unsigned Value) {
        Put16(At, Value & 0xFFFF);
        Put16(At + 2, Value >> 16);
    };
    Put16(0, 0x5A4D);           // "MZ"
    Put32(0x3C, 0x40);          // e_lfanew
    Put32(0x40, 0x00004550);    // "PE\0\0"
    Put16(0x44, 0x14C);         // i386
    Put16(0x46, 1);             // one section
    Put16(0x54, 224);           // size of the optional header
    const size_t Optional = 0x58;
    Put16(Optional, 0x10B);     // PE32
    Put32(Optional + 92, 16);   // data directories
    const size_t Section = Optional + 224;
    std::memcpy(&File[Section], ".rsrc", 5);

    const size_t Root = 0, Names = 32, Languages = 56, DataEntry = 80, Data = 96;
    if (File.size() < Rsrc) File.resize(Rsrc);
    const auto Directory = [&](size_t At, std::vector<std::pair<unsigned, unsigned>> Entries) {
        Put16(Rsrc + At + 14, unsigned(Entries.size()));
        for (size_t I = 0; I < Entries.size(); ++I) {
            Put32(Rsrc + At + 16 + I * 8, Entries[I].first);
            Put32(Rsrc + At + 20 + I * 8, Entries[I].second);
        }
    };
    Directory(Root, {{3, 0x80000000 | 0x7000}, {16, 0x80000000 | Names}});
    Directory(Names, {{1, 0x80000000 | Languages}});
    Directory(Languages, {{0x409, DataEntry}});
    Put32(Rsrc + DataEntry, unsigned(0x1000 + Data));
    Put32(Rsrc + DataEntry + 4, unsigned(Record.size()));
    File.resize(Rsrc + Data);
    File.insert(File.end(), Record.begin(), Record.end());
    const unsigned RawSize = unsigned(File.size() - Rsrc);
    Put32(Optional + 96 + 2 * 8, 0x1000);  // resource directory RVA
    Put32(Optional + 96 + 2 * 8 + 4, RawSize);
    Put32(Section + 8, RawSize);
    Put32(Section + 12, 0x1000);
    Put32(Section + 16, RawSize);
    Put32(Section + 20, unsigned(Rsrc));
    return File;
}

class VersionTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "vertest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    void TearDown() override { fs::remove_all(Folder); }

    String Write(const String& Name, const std::vector<BYTE>& Data) {
        std::ofstream(Folder + "/" + Name, std::ios::binary)
            .write(reinterpret_cast<const char*>(Data.data()), std::streamsize(Data.size()));
        return Folder + "/" + Name;
    }
    static std::vector<BYTE> Block(const String& FileName) {
        DWORD Handle = 1;
        const DWORD Size = GetFileVersionInfoSize(FileName.c_str(), &Handle);
        EXPECT_EQ(Handle, 0u);
        std::vector<BYTE> Result(Size);
        if (Size) {
            EXPECT_TRUE(GetFileVersionInfo(FileName.c_str(), 0, Size, Result.data()));
        }
        return Result;
    }
    static String Text(const std::vector<BYTE>& Block, const char* Path) {
        LPVOID Value = nullptr;
        UINT Length = 0;
        if (!VerQueryValue(Block.data(), Path, &Value, &Length)) return "<none>";
        EXPECT_EQ(Length, std::strlen(static_cast<char*>(Value)) + 1);
        return static_cast<char*>(Value);
    }

    String Folder;
};

TEST_F(VersionTest, RecordHasThePlatformLayout) {
    const std::vector<unsigned char> Record = VersionStamp::Record(SampleInfo);
    EXPECT_EQ(Record[0] | Record[1] << 8, int(Record.size()));
    EXPECT_EQ(Record[2] | Record[3] << 8, 52);  // the fixed record
    EXPECT_EQ(Record[6], 'V');
    EXPECT_EQ(Record[36], 0);  // "VS_VERSION_INFO" and its zero end at 38, padded to 40
    const DWORD Signature = Record[40] | Record[41] << 8 | Record[42] << 16 | DWORD(Record[43]) << 24;
    EXPECT_EQ(Signature, VS_FFI_SIGNATURE);
    EXPECT_EQ(Record.size() % 4, 0u);
}

TEST_F(VersionTest, WindowsProgramResourceIsRead) {
    const String File = Write("app.exe", MakePortableExecutable(VersionStamp::Record(SampleInfo)));
    const std::vector<BYTE> Info = Block(File);
    ASSERT_FALSE(Info.empty());

    LPVOID Value = nullptr;
    UINT Length = 0;
    ASSERT_TRUE(VerQueryValue(Info.data(), "\\", &Value, &Length));
    ASSERT_EQ(Length, sizeof(VS_FIXEDFILEINFO));
    const auto* Fixed = static_cast<const VS_FIXEDFILEINFO*>(Value);
    EXPECT_EQ(Fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(Fixed->dwFileVersionMS, (2u << 16) | 4u);
    EXPECT_EQ(Fixed->dwFileVersionLS, (4u << 16) | 0u);

    EXPECT_EQ(Text(Info, "\\StringFileInfo\\040904B0\\ProductName"), "Update Client");
    EXPECT_EQ(Text(Info, "\\stringfileinfo\\040904b0\\fileversion"), "2.4.4.0");
    EXPECT_EQ(Text(Info, "\\StringFileInfo\\040904B0\\Comments"), "<none>");
    ASSERT_TRUE(VerQueryValue(Info.data(), "\\VarFileInfo\\Translation", &Value, &Length));
    ASSERT_EQ(Length, 4u);
    EXPECT_EQ(*static_cast<const DWORD*>(Value), (1200u << 16) | 0x409u);
}

// The reader keeps a block of the file around the fields it reads: fields and records that
// cross from one block into the next read the same as any other.
TEST_F(VersionTest, FieldsAcrossTheReadersBlocksReadTheSame) {
    for (const size_t Rsrc : {0x3AEu, 0x3AAu, 0x3F1u, 0x3A2u, 0x7A2u}) {
        SCOPED_TRACE(Rsrc);
        const std::vector<BYTE> Info = Block(Write("app.exe", MakePortableExecutable(VersionStamp::Record(SampleInfo), Rsrc)));
        ASSERT_FALSE(Info.empty());
        EXPECT_EQ(Text(Info, "\\StringFileInfo\\040904B0\\ProductName"), "Update Client");
    }
}

TEST_F(VersionTest, StampedNoteOfOurOwnProgramIsRead) {
    const std::vector<BYTE> Info = Block("/proc/self/exe");
    ASSERT_FALSE(Info.empty());
    LPVOID Value = nullptr;
    UINT Length = 0;
    ASSERT_TRUE(VerQueryValue(Info.data(), "\\", &Value, &Length));
    const auto* Fixed = static_cast<const VS_FIXEDFILEINFO*>(Value);
    EXPECT_EQ(Fixed->dwFileVersionMS, (3u << 16) | 1u);
    EXPECT_EQ(Fixed->dwFileVersionLS, (4u << 16) | 15u);
    EXPECT_EQ(Fixed->dwProductVersionLS, Fixed->dwFileVersionLS);
    EXPECT_EQ(Text(Info, "\\StringFileInfo\\040904B0\\CompanyName"), "Vexon Software");
    // UTF-8 texts survive the UTF-16 record, surrogate pairs included.
    EXPECT_EQ(Text(Info, "\\StringFileInfo\\040904B0\\FileDescription"),
              "Platform tests \xC3\xBC\xF0\x9F\x9A\xA2");
}

TEST_F(VersionTest, FilesWithoutAnIntactRecordHaveNone) {
    const std::vector<BYTE> Good = MakePortableExecutable(VersionStamp::Record(SampleInfo));
    std::vector<std::pair<String, std::vector<BYTE>>> Cases = {
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
        {"cut", std::vector<BYTE>(Good.begin(), Good.begin() + 0x210)},
    };
    const auto Damaged = [&](const char* Name, size_t At, BYTE Value) {
        std::vector<BYTE> Copy = Good;
        Copy[At] = Value;
        Cases.emplace_back(Name, Copy);
    };
    Damaged("section beyond the file", 0x58 + 224 + 20 + 2, 0x7F);
    Damaged("resource entry beyond the file", 0x200 + 80 + 1, 0x7F);
    Damaged("record longer than its resource", 0x200 + 96 + 1, 0x7F);
    Damaged("record with a wrong key", 0x200 + 96 + 6, 'W');
    Damaged("resource of size 0", 0x200 + 80 + 4, 0);
    Cases.back().second[0x200 + 80 + 5] = 0;
    for (const auto& [Name, Data] : Cases) {
        SCOPED_TRACE(Name);
        const String File = Write(Name, Data);
        DWORD Handle = 0;
        EXPECT_EQ(GetFileVersionInfoSize(File.c_str(), &Handle), 0u);
        EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    }
    DWORD Handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize((Folder + "/missing.exe").c_str(), &Handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize(Folder.c_str(), &Handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize("/bin/true", &Handle), 0u);  // an ELF program without our note

    const String File = Write("small.exe", Good);
    std::vector<BYTE> Small(16);
    EXPECT_FALSE(GetFileVersionInfo(File.c_str(), 0, DWORD(Small.size()), Small.data()));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST_F(VersionTest, DamagedProgramsNeverCrashTheReader) {
    const std::vector<BYTE> Good = MakePortableExecutable(VersionStamp::Record(SampleInfo));
    std::mt19937 Random(5);
    for (int Round = 0; Round < 1000; ++Round) {
        std::vector<BYTE> Data = Good;
        for (int Hit = 0; Hit < 3; ++Hit) Data[Random() % Data.size()] = BYTE(Random());
        const std::vector<BYTE> Info = Block(Write("damaged.exe", Data));
        if (Info.empty()) continue;
        LPVOID Value = nullptr;
        UINT Length = 0;
        VerQueryValue(Info.data(), "\\", &Value, &Length);
        VerQueryValue(Info.data(), "\\StringFileInfo\\040904B0\\ProductName", &Value, &Length);
        VerQueryValue(Info.data(), "\\VarFileInfo\\Translation", &Value, &Length);
    }
}

}  // namespace
