#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "distribution/cabfdi.h"
#include "distribution/cabfiles.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/platform/cabinet/CabTools.h"

namespace fs = std::filesystem;

namespace {

String ReadAll(const String& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

void WriteAll(const String& Path, const String& Content) {
    fs::create_directories(fs::path(Path).parent_path());
    std::ofstream(Path, std::ios::binary) << Content;
}

String SampleContent(std::size_t Size, unsigned Seed) {
    std::mt19937 Random(Seed);
    String Text;
    while (Text.size() < Size) Text += "line " + std::to_string(Random() % 1000) + " of the sample\n";
    Text.resize(Size);
    return Text;
}

class CabFileTest : public testing::Test {
protected:
    void SetUp() override {
        char Pattern[] = "/tmp/cabfileXXXXXX";
        ASSERT_NE(mkdtemp(Pattern), nullptr);
        Root = Pattern;
        Cab.SetCABFile(Path("out.cab"));
    }
    void TearDown() override { fs::remove_all(Root); }

    String Path(const String& Name) const { return Root + "/" + Name; }
    // Stages a file to pack and lists it with the relative path.
    void AddSource(const String& Name, const String& Content, const String& RelPath = "") {
        WriteAll(Path("src/" + Name), Content);
        TCABFileEntry* Entry = Cab.CABFileContents()->Add();
        Entry->SetName(Path("src/" + Name));
        Entry->SetRelPath(RelPath);
    }
    std::vector<String> ListedNames() {
        Cab.GetContents();
        std::vector<String> Names;
        for (Integer I = 0; I < Cab.CABFileContents()->Count(); ++I) Names.push_back(Cab.CABFileContents()->Items(I)->Name());
        return Names;
    }
    std::string CabExtractTest() {
        std::string Output;
        EXPECT_EQ(RunTool({"cabextract", "-t", Path("out.cab")}, Output, Path("tool.out")), 0) << Output;
        return Output;
    }

    String Root;
    TCABFile Cab{nullptr};
};

TEST_F(CabFileTest, BuilderArchiveStoresBareNamesWithLzxWindow15) {
    AddSource("dir1/a.txt", SampleContent(5000, 1));
    AddSource("dir2/b.bin", SampleContent(100000, 2));
    Cab.SetCompressionType(TCompressionType::typLZX);
    Cab.SetLZXMemory(TLZXMemory::lzxLowest);
    ASSERT_TRUE(Cab.Compress());
    CabExtractTest();
    String Archive = ReadAll(Path("out.cab"));
    EXPECT_EQ(static_cast<unsigned char>(Archive[36 + 6]) | (static_cast<unsigned char>(Archive[36 + 7]) << 8), 3843);
    EXPECT_EQ(ListedNames(), (std::vector<String>{"a.txt", "b.bin"}));
}

struct TStoredNameCase {
    const char* RelPath;
    const char* Stored;
};

TEST_F(CabFileTest, StoredNameIsRelPathPlusFileName) {
    const TStoredNameCase Cases[] = {{"sub", "sub\\a.txt"}, {"sub\\", "sub\\a.txt"}, {"sub/deep", "sub\\deep\\a.txt"}, {"", "a.txt"}};
    for (const TStoredNameCase& Case : Cases) {
        Cab.CABFileContents()->Clear();
        AddSource("x/a.txt", "text", Case.RelPath);
        ASSERT_TRUE(Cab.Compress());
        EXPECT_EQ(ListedNames(), std::vector<String>{Case.Stored}) << Case.RelPath;
    }
}

struct TCompressionCase {
    TCompressionType Type;
    TLZXMemory Memory;
};

class CabFileRoundTripTest : public CabFileTest, public testing::WithParamInterface<TCompressionCase> {};

TEST_P(CabFileRoundTripTest, ListsAndExtractsWhatItPacked) {
    using enum TLZXMemory;
    std::vector<std::pair<String, String>> Files = {
        {"empty.txt", ""}, {"small.txt", "small"}, {"big.txt", SampleContent(150000, 3)}};
    for (const auto& [Name, Content] : Files) AddSource(Name, Content, Name == "big.txt" ? "sub" : "");
    // A known modification time, to find in the listing and on the extracted file.
    TDateTime Stamp = EncodeDateTime(2024, 5, 6, 7, 8, 10, 0);
    for (const auto& [Name, Content] : Files) FileSetDate(Path("src/" + Name), Stamp);
    Cab.SetCompressionType(GetParam().Type);
    Cab.SetLZXMemory(GetParam().Memory);
    ASSERT_TRUE(Cab.Compress());
    CabExtractTest();

    EXPECT_EQ(ListedNames(), (std::vector<String>{"empty.txt", "small.txt", "sub\\big.txt"}));
    for (Integer I = 0; I < Cab.CABFileContents()->Count(); ++I) {
        TCABFileEntry* Entry = Cab.CABFileContents()->Items(I);
        EXPECT_TRUE(Entry->DateCorrect());
        EXPECT_NEAR(Entry->Date(), Stamp, 1.0 / 86400);
        EXPECT_EQ(Entry->Size(), Int64(Files[I].second.size()));
    }

    Cab.SetTargetPath(Path("out"));
    ASSERT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("out/empty.txt")), "");
    EXPECT_EQ(ReadAll(Path("out/small.txt")), "small");
    EXPECT_EQ(ReadAll(Path("out/sub/big.txt")), Files[2].second);
    EXPECT_NEAR(FileGetDate(Path("out/sub/big.txt")), Stamp, 1.0 / 86400);
}

INSTANTIATE_TEST_SUITE_P(
    Compressions, CabFileRoundTripTest,
    testing::Values(TCompressionCase{TCompressionType::typNone, TLZXMemory::lzxLowest},
                    TCompressionCase{TCompressionType::typMSZIP, TLZXMemory::lzxLowest},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxLowest},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxLower},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxLow},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxMedium},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxHigh},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxHigher},
                    TCompressionCase{TCompressionType::typLZX, TLZXMemory::lzxHighest}));

TEST_F(CabFileTest, SizesRatioAndCompressProgressDescribeTheCompression) {
    EXPECT_EQ(Cab.CompressionRatio(), 0);
    AddSource("a.txt", String(1000, 'a'));
    AddSource("b.txt", SampleContent(80000, 4));
    std::vector<std::pair<Int64, Int64>> Progress;
    Cab.OnCompressProgress = [&](TObject*, Int64 Pos, Int64 Tot) { Progress.push_back({Pos, Tot}); };
    ASSERT_TRUE(Cab.Compress());
    EXPECT_EQ(Cab.OriginalSize(), 81000);
    EXPECT_GT(Cab.CompressedSize(), 0);
    EXPECT_LT(Cab.CompressedSize(), Cab.OriginalSize());
    EXPECT_DOUBLE_EQ(Cab.CompressionRatio(), 100 - double(Cab.CompressedSize()) / 81000 * 100);
    ASSERT_EQ(Progress.size(), 3u);  // one per 32 KiB data block
    EXPECT_EQ(Progress.back(), (std::pair<Int64, Int64>{81000, 81000}));
    for (std::size_t I = 1; I < Progress.size(); ++I) EXPECT_GT(Progress[I].first, Progress[I - 1].first);
}

TEST_F(CabFileTest, DecompressProgressCountsEachFileUpToItsSize) {
    AddSource("a.txt", SampleContent(70000, 5), "sub");
    AddSource("b.txt", "b");
    ASSERT_TRUE(Cab.Compress());
    std::map<String, std::pair<Int64, Int64>> Last;
    Cab.OnDecompressProgress = [&](TObject*, const String& Name, Int64 Pos, Int64 Tot) { Last[Name] = {Pos, Tot}; };
    Cab.SetTargetPath(Path("out"));
    ASSERT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(Last["a.txt"], (std::pair<Int64, Int64>{70000, 70000}));
    EXPECT_EQ(Last["b.txt"], (std::pair<Int64, Int64>{1, 1}));
}

TEST_F(CabFileTest, OverWriteFileDecidesWhetherAnExistingFileIsReplaced) {
    AddSource("a.txt", "new", "sub");
    ASSERT_TRUE(Cab.Compress());
    Cab.SetTargetPath(Path("out"));
    WriteAll(Path("out/sub/a.txt"), "old");
    String Asked;
    Cab.OnOverWriteFile = [&](TObject*, const String& Name, bool& Allow) {
        Asked = Name;
        EXPECT_TRUE(Allow);
        Allow = false;
    };
    EXPECT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(Asked, IncludeTrailingPathDelimiter(Path("out")) + "sub/a.txt");
    EXPECT_EQ(ReadAll(Path("out/sub/a.txt")), "old");
    Cab.OnOverWriteFile = [](TObject*, const String&, bool&) {};
    EXPECT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("out/sub/a.txt")), "new");
}

TEST_F(CabFileTest, ExtractFileIgnoresCaseAndExtractSelectedTakesTheSelection) {
    AddSource("a.txt", "A", "Sub");
    AddSource("b.txt", "B");
    AddSource("c.txt", "C");
    ASSERT_TRUE(Cab.Compress());
    Cab.SetTargetPath(Path("one"));
    EXPECT_TRUE(Cab.ExtractFile("sub\\A.TXT"));
    EXPECT_EQ(ReadAll(Path("one/Sub/a.txt")), "A");
    EXPECT_FALSE(fs::exists(Path("one/b.txt")));

    Cab.GetContents();
    Cab.CABFileContents()->Items(2)->SetSelected(true);
    Cab.SetTargetPath(Path("selected"));
    EXPECT_TRUE(Cab.ExtractSelected());
    EXPECT_EQ(ReadAll(Path("selected/c.txt")), "C");
    EXPECT_FALSE(fs::exists(Path("selected/b.txt")));
    EXPECT_FALSE(fs::exists(Path("selected/Sub")));
}

TEST_F(CabFileTest, WithoutExtractRelativeFilesLandInTheTargetAndFoldersAreStillMade) {
    AddSource("a.txt", "A", "sub");
    ASSERT_TRUE(Cab.Compress());
    Cab.SetTargetPath(Path("out"));
    Cab.SetExtractRelative(false);
    EXPECT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("out/a.txt")), "A");
    EXPECT_TRUE(fs::is_directory(Path("out/sub")));
    EXPECT_FALSE(fs::exists(Path("out/sub/a.txt")));
}

TEST_F(CabFileTest, EntryWithoutDateListsTheCurrentTime) {
    AddSource("old.txt", "from 1970");
    struct utimbuf Times {0, 0};
    ASSERT_EQ(utime(Path("src/old.txt").c_str(), &Times), 0);
    ASSERT_TRUE(Cab.Compress());
    Cab.GetContents();
    ASSERT_EQ(Cab.CABFileContents()->Count(), 1);
    EXPECT_FALSE(Cab.CABFileContents()->Items(0)->DateCorrect());
    EXPECT_NEAR(Cab.CABFileContents()->Items(0)->Date(), Now(), 60.0 / 86400);
}

TEST_F(CabFileTest, MissingLibraryMakesEveryOperationReturnFalse) {
    AddSource("a.txt", "A");
    ASSERT_TRUE(Cab.Compress());
    SetCabinetLibraryAvailable(false);
    EXPECT_FALSE(Cab.Compress());
    Cab.GetContents();
    EXPECT_EQ(Cab.CABFileContents()->Count(), 0);
    EXPECT_FALSE(Cab.ExtractAll());
    EXPECT_FALSE(Cab.ExtractFile("a.txt"));
    SetCabinetLibraryAvailable(true);
}

TEST_F(CabFileTest, FailuresRaiseTheirExceptions) {
    TCABFileEntry* Missing = Cab.CABFileContents()->Add();
    Missing->SetName(Path("src/missing.txt"));
    EXPECT_THROW(Cab.Compress(), EFOpenError);

    Cab.CABFileContents()->Clear();
    AddSource("a.txt", "A");
    Cab.SetCABFile(Path("no/such/folder/out.cab"));
    try {
        Cab.Compress();
        ADD_FAILURE() << "no exception";
    } catch (const ECABFileError& E) {
        EXPECT_EQ(E.Message(), "Could not create cabinet file");
    }
    // An I/O failure inside the library's callbacks comes out as the matching error: the temporary
    // files go beside the cabinet, or into the temporary folder.
    const char* Saved = getenv("TMPDIR");
    std::string SavedTmp = Saved ? Saved : "";
    setenv("TMPDIR", Path("no/temp").c_str(), 1);
    try {
        Cab.Compress();
        ADD_FAILURE() << "no exception";
    } catch (const ECABFileError& E) {
        EXPECT_EQ(E.Message(), "Could not create a temporary file");
    }
    if (Saved) setenv("TMPDIR", SavedTmp.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_FALSE(fs::exists(Path("no")));

    Cab.SetCABFile(Path("missing.cab"));
    EXPECT_FALSE(Cab.ExtractAll());  // no archive
    WriteAll(Path("text.cab"), "not a cabinet");
    Cab.SetCABFile(Path("text.cab"));
    EXPECT_FALSE(Cab.ExtractAll());
}

TEST_F(CabFileTest, MakeSFXBuildsAProgramThatExtractsTheArchive) {
    AddSource("a.txt", "alpha", "sub");
    AddSource("b.bin", SampleContent(90000, 8));
    Cab.SetCompressionType(TCompressionType::typLZX);
    ASSERT_TRUE(Cab.MakeSFX());
    EXPECT_FALSE(fs::exists(Path("out.cab")));
    ASSERT_TRUE(fs::exists(Path("out.EXE")));
    std::string Output;
    ASSERT_EQ(RunTool({Path("out.EXE"), Path("unpacked")}, Output, Path("sfx.out")), 0) << Output;
    EXPECT_EQ(ReadAll(Path("unpacked/sub/a.txt")), "alpha");
    EXPECT_EQ(ReadAll(Path("unpacked/b.bin")), SampleContent(90000, 8));
}

TEST_F(CabFileTest, MakeSFXWithoutAnArchiveStillConvertsAndFails) {
    AddSource("a.txt", "alpha");
    SetCabinetLibraryAvailable(false);
    EXPECT_THROW(Cab.MakeSFX(), EFOpenError);
    SetCabinetLibraryAvailable(true);
    EXPECT_FALSE(fs::exists(Path("out.EXE")));
}

TEST(CabFileErrorText, MapsEveryCode) {
    const char* Texts[] = {"No error",
                           "Failure opening file to be stored in cabinet",
                           "Failure reading file to be stored in cabinet",
                           "Insufficient memory in FCI",
                           "Could not create a temporary file",
                           "Unknown compression type",
                           "Could not create cabinet file",
                           "Client requested abort",
                           "Failure compressing data",
                           "Unknown error"};
    for (int Code = 0; Code < 10; ++Code) EXPECT_EQ(CABErrorText(Code), Texts[Code]);
    EXPECT_EQ(CABErrorText(-1), "Unknown error");
}

TEST_F(CabFileTest, ReadsArchivesWrittenByGcab) {
    WriteAll(Path("g/a.txt"), "alpha");
    WriteAll(Path("g/sub/b.txt"), SampleContent(60000, 6));
    std::string Output;
    std::string Previous = fs::current_path();
    fs::current_path(Path("g"));
    int Code = RunTool({"gcab", "-c", "-z", Path("gcab.cab"), "a.txt", "sub/b.txt"}, Output, Path("gcab.out"));
    fs::current_path(Previous);
    ASSERT_EQ(Code, 0) << Output;
    Cab.SetCABFile(Path("gcab.cab"));
    EXPECT_EQ(ListedNames(), (std::vector<String>{"a.txt", "sub\\b.txt"}));
    Cab.SetTargetPath(Path("out"));
    ASSERT_TRUE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("out/a.txt")), "alpha");
    EXPECT_EQ(ReadAll(Path("out/sub/b.txt")), SampleContent(60000, 6));
}

// Names up to the longest a folder takes, in an archive of a peer's making, extract in place.
TEST_F(CabFileTest, MembersWithTheLongestNamesExtract) {
    std::vector<std::string> Names;
    for (size_t Length : {245, 246, 250, 255}) Names.push_back(std::string(Length - 4, char('a' + Length % 26)) + ".txt");
    std::vector<std::string> Command{"gcab", "-c", Path("long.cab")};
    for (const std::string& Name : Names) {
        WriteAll(Path("long/" + Name), Name.substr(0, 3));
        Command.push_back(Name);
    }
    std::string Output;
    const std::string Previous = fs::current_path();
    fs::current_path(Path("long"));
    const int Code = RunTool(Command, Output, Path("gcab.out"));
    fs::current_path(Previous);
    ASSERT_EQ(Code, 0) << Output;
    fs::create_directories(Path("component"));
    fs::create_directories(Path("update"));
    Cab.SetCABFile(Path("long.cab"));
    Cab.SetTargetPath(Path("component"));
    EXPECT_TRUE(Cab.ExtractAll());
    String Failure;
    EXPECT_EQ(ExtractCAB(Path("long.cab"), Path("update"), &Failure), 0) << Failure;
    for (const std::string& Name : Names) {
        EXPECT_EQ(ReadAll(Path("component/" + Name)), Name.substr(0, 3)) << Name.size();
        EXPECT_EQ(ReadAll(Path("update/" + Name)), Name.substr(0, 3)) << Name.size();
    }
}

TEST_F(CabFileTest, ContentsOperations) {
    TCABFileContents& Contents = *Cab.CABFileContents();
    Contents.Add()->SetName("First.txt");
    Contents.Add()->SetName("Third.txt");
    Contents.Insert(1)->SetName("Second.txt");
    ASSERT_EQ(Contents.Count(), 3);
    EXPECT_EQ(Contents.Items(1)->Name(), "Second.txt");
    EXPECT_TRUE(Contents.IsInList("second.TXT"));
    EXPECT_FALSE(Contents.IsInList("fourth.txt"));
    Contents.SelectAll();
    EXPECT_TRUE(Contents.IsSelected("THIRD.txt"));
    Contents.SelectNone();
    EXPECT_FALSE(Contents.IsSelected("third.txt"));
    EXPECT_FALSE(Contents.IsSelected("missing.txt"));
    EXPECT_EQ(Cab.Version(), "1.5.5.1");
}

TEST_F(CabFileTest, AddFilesWalksMatchingFoldersAndAddRelFolderTakesFilesOnly) {
    WriteAll(Path("tree/a.txt"), "a");
    WriteAll(Path("tree/b.dat"), "b");
    WriteAll(Path("tree/in.txt/c.txt"), "c");  // a folder whose name matches the mask
    WriteAll(Path("tree/other/d.txt"), "d");   // a folder whose name does not
    TCABFileContents& Contents = *Cab.CABFileContents();
    Contents.AddFiles(Path("tree/*.txt"), "", true);
    std::map<String, String> Found;
    for (Integer I = 0; I < Contents.Count(); ++I) Found[Contents.Items(I)->Name()] = Contents.Items(I)->RelPath();
    EXPECT_EQ(Found, (std::map<String, String>{{Path("tree/a.txt"), ""}, {Path("tree/in.txt/c.txt"), "in.txt"}}));

    Contents.Clear();
    Contents.AddRelFolder(Path("tree/*"), "rel");
    Found.clear();
    for (Integer I = 0; I < Contents.Count(); ++I) Found[Contents.Items(I)->Name()] = Contents.Items(I)->RelPath();
    EXPECT_EQ(Found, (std::map<String, String>{{Path("tree/a.txt"), "rel"}, {Path("tree/b.dat"), "rel"}}));
}

TEST_F(CabFileTest, StoredNamesThatLeaveTheTargetAreRefusedAndTheRestExtracted) {
    AddSource("ok.txt", "fine");
    const char* Hostile[] = {"..", "\\abs", "C:", "\\\\server\\share", "sub\\..\\..", "ctl\x01"};
    for (int I = 0; I < 6; ++I) AddSource("evil" + std::to_string(I) + ".txt", "evil", Hostile[I]);
    ASSERT_TRUE(Cab.Compress());
    fs::create_directories(Path("nest/out"));
    Cab.SetTargetPath(Path("nest/out"));
    EXPECT_FALSE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("nest/out/ok.txt")), "fine");
    std::vector<String> Written;
    for (const auto& Entry : fs::recursive_directory_iterator(Path("nest")))
        if (Entry.is_regular_file()) Written.push_back(Entry.path());
    EXPECT_EQ(Written, std::vector<String>{Path("nest/out/ok.txt")});
    EXPECT_FALSE(fs::exists("/abs/evil1.txt"));
}

TEST_F(CabFileTest, DamagedMemberLeavesTheInstalledFile) {
    AddSource("app.bin", String(5000, 'n'));
    ASSERT_TRUE(Cab.Compress());
    {
        std::fstream File(Path("out.cab"), std::ios::in | std::ios::out | std::ios::binary);
        File.seekp(-3, std::ios::end);
        File.put('\x55');
    }
    WriteAll(Path("out/app.bin"), "installed");
    Cab.SetTargetPath(Path("out"));
    EXPECT_FALSE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("out/app.bin")), "installed");
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("out")), {}), 1);
}

TEST_F(CabFileTest, LinksBelowTheTargetAreReplacedOrRefusedNeverWrittenThrough) {
    AddSource("app.bin", "new");
    AddSource("x.txt", "evil", "linked");
    ASSERT_TRUE(Cab.Compress());
    WriteAll(Path("outside/app.bin"), "outside");
    fs::create_directories(Path("out"));
    fs::create_symlink(Path("outside/app.bin"), Path("out/app.bin"));
    fs::create_directory_symlink(Path("outside"), Path("out/linked"));
    Cab.SetTargetPath(Path("out"));
    EXPECT_FALSE(Cab.ExtractAll());
    EXPECT_EQ(ReadAll(Path("outside/app.bin")), "outside");
    EXPECT_FALSE(fs::exists(Path("outside/x.txt")));
    EXPECT_FALSE(fs::is_symlink(Path("out/app.bin")));
    EXPECT_EQ(ReadAll(Path("out/app.bin")), "new");
}

}  // namespace
