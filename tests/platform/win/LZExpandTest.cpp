#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mspack.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/win/LZExpand.h"
#include "platform/win/SzddFormat.h"

namespace fs = std::filesystem;

namespace {

class LZExpandTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "lztest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    void TearDown() override { fs::remove_all(Folder); }

    String Path(const String& Name) const { return Folder + "/" + Name; }
    void Write(const String& Name, const std::vector<Byte>& Data) {
        std::ofstream(Path(Name), std::ios::binary)
            .write(reinterpret_cast<const char*>(Data.data()), std::streamsize(Data.size()));
    }
    std::vector<Byte> Read(const String& Name) {
        std::ifstream In(Path(Name), std::ios::binary);
        return {std::istreambuf_iterator<char>(In), {}};
    }
    // Expands Source into Target as the update client does; the LZCopy result.
    LONG Expand(const String& Source, const String& Target) {
        OFSTRUCT Info;
        const INT In = LZOpenFile(Path(Source).c_str(), &Info, OF_READ);
        const INT Out = LZOpenFile(Path(Target).c_str(), &Info, OF_CREATE);
        const LONG Result = LZCopy(In, Out);
        LZClose(In);
        LZClose(Out);
        return Result;
    }

    String Folder;
};

std::vector<Byte> SampleProgram() {
    std::vector<Byte> Data;
    const String Text = "    leading blanks match the initial window; ";
    Data.insert(Data.end(), Text.begin(), Text.end());
    std::mt19937 Random(7);
    for (int I = 0; I < 20000; ++I) Data.push_back(Byte(Random() % 7 == 0 ? Random() : 'a' + I % 13));
    Data.insert(Data.end(), 9000, 0);  // a run longer than the window
    for (int I = 0; I < 5000; ++I) Data.push_back(Byte(Random()));
    return Data;
}

TEST_F(LZExpandTest, PackedProgramExpandsToItsRecordedName) {
    const std::vector<Byte> Program = SampleProgram();
    const std::vector<Byte> Packed = Szdd::Compress(Program, 'e');
    EXPECT_LT(Packed.size(), Program.size() * 3 / 4);
    Write("nusetup.ex_", Packed);

    String Expanded;
    ASSERT_EQ(GetExpandedName(Path("nusetup.ex_"), Expanded), 1);
    EXPECT_EQ(Expanded, Path("nusetup.exe"));
    EXPECT_EQ(Expand("nusetup.ex_", "nusetup.exe"), LONG(Program.size()));
    EXPECT_EQ(Read("nusetup.exe"), Program);

    fs::permissions(Path("nusetup.ex_"), fs::perms(0750));
    EXPECT_EQ(Expand("nusetup.ex_", "nusetup.exe"), LONG(Program.size()));
    EXPECT_EQ(fs::status(Path("nusetup.exe")).permissions(), fs::perms(0750));

    Write("empty.tx_", Szdd::Compress({}, 't'));
    EXPECT_EQ(Expand("empty.tx_", "empty.txt"), 0);
    EXPECT_TRUE(fs::exists(Path("empty.txt")));
}

// libmspack, loaded at run time, is the independent reader of what the packer writes.
TEST_F(LZExpandTest, PackerOutputIsReadByAnIndependentExpander) {
    void* Library = dlopen("libmspack.so.0", RTLD_NOW);
    ASSERT_NE(Library, nullptr) << dlerror();
    using TCreate = msszdd_decompressor* (*)(mspack_system*);
    using TDestroy = void (*)(msszdd_decompressor*);
    const auto Create = reinterpret_cast<TCreate>(dlsym(Library, "mspack_create_szdd_decompressor"));
    const auto Destroy = reinterpret_cast<TDestroy>(dlsym(Library, "mspack_destroy_szdd_decompressor"));
    ASSERT_TRUE(Create && Destroy);
    msszdd_decompressor* Expander = Create(nullptr);
    ASSERT_NE(Expander, nullptr);

    const std::vector<Byte> Program = SampleProgram();
    Write("tool.ex_", Szdd::Compress(Program, 'e'));
    msszddd_header* Header = Expander->open(Expander, Path("tool.ex_").c_str());
    ASSERT_NE(Header, nullptr);
    EXPECT_EQ(Header->missing_char, 'e');
    EXPECT_EQ(Header->length, off_t(Program.size()));
    EXPECT_EQ(Expander->extract(Expander, Header, Path("tool.exe").c_str()), MSPACK_ERR_OK);
    Expander->close(Expander, Header);
    Destroy(Expander);
    dlclose(Library);
    EXPECT_EQ(Read("tool.exe"), Program);
}

TEST_F(LZExpandTest, ExpandsAStreamWrittenByHand) {
    // Three literals, then a match of four bytes from window position 4080, where writing began.
    Write("hand.tx_", {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 'x', 7, 0, 0, 0,
                       0x07, 'a', 'b', 'c', 0xF0, 0xF1});
    EXPECT_EQ(Expand("hand.tx_", "hand.txt"), 7);
    EXPECT_EQ(Read("hand.txt"), (std::vector<Byte>{'a', 'b', 'c', 'a', 'b', 'c', 'a'}));
    // A match into the untouched window reads blanks.
    Write("blank.tx_", {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 'x', 3, 0, 0, 0, 0x00, 0x00, 0x00});
    EXPECT_EQ(Expand("blank.tx_", "blank.txt"), 3);
    EXPECT_EQ(Read("blank.txt"), (std::vector<Byte>{' ', ' ', ' '}));
}

TEST_F(LZExpandTest, UncompressedFileIsCopiedAsItIs) {
    const std::vector<Byte> Plain = {'S', 'Z', 'x', 0, 1, 2};
    Write("plain.ex_", Plain);
    String Expanded;
    ASSERT_EQ(GetExpandedName(Path("plain.ex_"), Expanded), 1);
    EXPECT_EQ(Expanded, Path("plain.ex_"));
    EXPECT_EQ(Expand("plain.ex_", "copy.bin"), LONG(Plain.size()));
    EXPECT_EQ(Read("copy.bin"), Plain);
}

TEST_F(LZExpandTest, TruncatedFileGivesAnErrorAndNoTarget) {
    const std::vector<Byte> Packed = Szdd::Compress(SampleProgram(), 'e');
    const size_t Cuts[] = {10, Szdd::HeaderSize, Packed.size() / 2, Packed.size() - 1};
    for (size_t Cut : Cuts) {
        SCOPED_TRACE(Cut);
        Write("cut.ex_", std::vector<Byte>(Packed.begin(), Packed.begin() + Cut));
        EXPECT_EQ(Expand("cut.ex_", "cut.exe"), LZERROR_READ);
        EXPECT_FALSE(fs::exists(Path("cut.exe")));
    }
    // A target that existed before keeps its contents.
    Write("cut.exe", {'o', 'l', 'd'});
    EXPECT_EQ(Expand("cut.ex_", "cut.exe"), LZERROR_READ);
    EXPECT_EQ(Read("cut.exe"), (std::vector<Byte>{'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
}

TEST_F(LZExpandTest, DamagedStreamsNeverExpandToAWrongSize) {
    const size_t Size = SampleProgram().size();
    const std::vector<Byte> Good = Szdd::Compress(SampleProgram(), 'e');
    std::mt19937 Random(11);
    for (int Round = 0; Round < 2000; ++Round) {
        std::vector<Byte> Data = Good;
        for (int Hit = 0; Hit < 4; ++Hit) Data[Szdd::HeaderSize + Random() % (Data.size() - Szdd::HeaderSize)] = Byte(Random());
        if (Random() % 2) Data.resize(Szdd::HeaderSize + Random() % (Data.size() - Szdd::HeaderSize));
        const auto Expanded = Szdd::Expand(Data);
        if (Expanded) {
            ASSERT_EQ(Expanded->size(), Size);
        }
    }
}

TEST_F(LZExpandTest, ReadAndSeekWorkOnTheExpandedContents) {
    Write("data.tx_", Szdd::Compress({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, 't'));
    OFSTRUCT Info;
    const INT File = LZOpenFile(Path("data.tx_").c_str(), &Info, OF_READ);
    ASSERT_GE(File, 0);
    EXPECT_EQ(String(Info.szPathName), Path("data.tx_"));
    char Buffer[8] = {};
    EXPECT_EQ(LZSeek(File, -3, 2), 7);
    EXPECT_EQ(LZRead(File, Buffer, 8), 3);
    EXPECT_EQ(String(Buffer, 3), "789");
    EXPECT_EQ(LZSeek(File, 2, 0), 2);
    EXPECT_EQ(LZSeek(File, 1, 1), 3);
    EXPECT_EQ(LZRead(File, Buffer, 2), 2);
    EXPECT_EQ(String(Buffer, 2), "34");
    EXPECT_EQ(LZSeek(File, 11, 0), LZERROR_BADVALUE);
    LZClose(File);

    EXPECT_EQ(LZOpenFile(Path("missing").c_str(), &Info, OF_READ), LZERROR_BADINHANDLE);
    EXPECT_EQ(Info.nErrCode, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LZRead(File, Buffer, 1), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZCopy(File, File), LZERROR_BADINHANDLE);
    String Name;
    EXPECT_EQ(GetExpandedName(Path("missing"), Name), LZERROR_BADINHANDLE);
}

TEST_F(LZExpandTest, ExpandedNameTakesTheCaseOfTheName) {
    const std::pair<const char*, const char*> Cases[] = {
        {"SETUP.EX_", "SETUP.EXE"},
        {"Setup.ex_", "Setup.exe"},
        {"README", "README"},  // no "_" to replace
    };
    for (const auto& [Name, Expected] : Cases) {
        Write(Name, Szdd::Compress({'x'}, 'e'));
        String Expanded;
        ASSERT_EQ(GetExpandedName(Path(Name), Expanded), 1);
        EXPECT_EQ(Expanded, Path(Expected));
    }
}

}  // namespace
