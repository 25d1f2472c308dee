#include <gtest/gtest.h>
#include <stdlib.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "distribution/cabfdi.h"
#include "distribution/cabfiles.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"

namespace fs = std::filesystem;

namespace {

class CabFdiTest : public testing::Test {
protected:
    void SetUp() override {
        char Pattern[] = "/tmp/cabfdiXXXXXX";
        ASSERT_NE(mkdtemp(Pattern), nullptr);
        Root = Pattern;
    }
    void TearDown() override { fs::remove_all(Root); }

    String Path(const String& Name) const { return Root + "/" + Name; }
    String Read(const String& Name) const {
        std::ifstream In(Path(Name), std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    // Packs (stored folder, name, content) triples into Root/a.cab.
    String Pack(const std::vector<std::array<String, 3>>& Files, bool Dated = true) {
        TCABFile Cab(nullptr);
        for (const auto& [RelPath, Name, Content] : Files) {
            String Source = Path("src/" + Name);
            fs::create_directories(Path("src"));
            std::ofstream(Source, std::ios::binary) << Content;
            if (Dated) {
                FileSetDate(Source, EncodeDateTime(2023, 3, 4, 5, 6, 8, 0));
            } else {
                struct utimbuf Times {0, 0};
                utime(Source.c_str(), &Times);
            }
            TCABFileEntry* Entry = Cab.CABFileContents()->Add();
            Entry->SetName(Source);
            Entry->SetRelPath(RelPath);
        }
        Cab.SetCABFile(Path("a.cab"));
        Cab.SetCompressionType(TCompressionType::typLZX);
        EXPECT_TRUE(Cab.Compress());
        return Path("a.cab");
    }

    // Flips a byte near the end of the archive, inside its last data block.
    void Damage(const String& Cab) {
        std::fstream File(Cab, std::ios::in | std::ios::out | std::ios::binary);
        File.seekg(-3, std::ios::end);
        const char Byte = char(File.get() ^ 0x55);
        File.seekp(-3, std::ios::end);
        File.put(Byte);
    }

    String Root;
};

TEST_F(CabFdiTest, ExtractsIntoTheTargetCreatingRelativeFoldersWithTheirDates) {
    String Cab = Pack({{"sub", "file.txt", "inside"}, {"", "top.txt", "top"}});
    EXPECT_EQ(ExtractCAB(Cab, Path("T")), 0);
    EXPECT_EQ(Read("T/sub/file.txt"), "inside");
    EXPECT_EQ(Read("T/top.txt"), "top");
    EXPECT_NEAR(FileGetDate(Path("T/sub/file.txt")), EncodeDateTime(2023, 3, 4, 5, 6, 8, 0), 1.0 / 86400);
}

TEST_F(CabFdiTest, EmptyTargetExtractsRelativeToTheCurrentFolder) {
    String Cab = Pack({{"sub", "file.txt", "here"}});
    fs::create_directories(Path("cwd"));
    String Previous = fs::current_path();
    fs::current_path(Path("cwd"));
    Integer Result = ExtractCAB(Cab, "");
    fs::current_path(Previous);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(Read("cwd/sub/file.txt"), "here");
}

TEST_F(CabFdiTest, EntryWithoutDateGetsTheCurrentTime) {
    String Cab = Pack({{"", "old.txt", "x"}}, false);
    EXPECT_EQ(ExtractCAB(Cab, Path("T")), 0);
    EXPECT_NEAR(FileGetDate(Path("T/old.txt")), Now(), 60.0 / 86400);
}

TEST_F(CabFdiTest, FailuresGiveMinusOneAndCreateNothing) {
    std::ofstream(Path("text.cab")) << "not a cabinet";
    EXPECT_EQ(ExtractCAB(Path("text.cab"), Path("T")), -1);
    EXPECT_EQ(ExtractCAB(Path("missing.cab"), Path("T")), -1);
    EXPECT_FALSE(fs::exists(Path("T")));

    String Cab = Pack({{"", "a.txt", "a"}});
    SetCabinetLibraryAvailable(false);
    EXPECT_EQ(ExtractCAB(Cab, Path("T")), -1);
    SetCabinetLibraryAvailable(true);
    EXPECT_FALSE(fs::exists(Path("T")));
}

TEST_F(CabFdiTest, StoredNamesThatLeaveTheTargetAreRefusedAndTheRestExtracted) {
    String Cab = Pack({{"", "ok.txt", "fine"}, {"..", "up.txt", "evil"}, {"\\\\abs", "abs.txt", "evil"}, {"C:", "drive.txt", "evil"}});
    fs::create_directories(Path("nest/T"));
    EXPECT_EQ(ExtractCAB(Cab, Path("nest/T")), -1);
    EXPECT_EQ(Read("nest/T/ok.txt"), "fine");
    std::vector<String> Written;
    for (const auto& Entry : fs::recursive_directory_iterator(Path("nest")))
        if (Entry.is_regular_file()) Written.push_back(Entry.path());
    EXPECT_EQ(Written, std::vector<String>{Path("nest/T/ok.txt")});
}

TEST_F(CabFdiTest, DamagedMemberLeavesTheInstalledFileAndNamesItself) {
    String Cab = Pack({{"", "app.bin", String(5000, 'n')}});
    Damage(Cab);
    fs::create_directories(Path("T"));
    std::ofstream(Path("T/app.bin")) << "installed";
    String Failure;
    EXPECT_EQ(ExtractCAB(Cab, Path("T"), &Failure), -1);
    EXPECT_EQ(Read("T/app.bin"), "installed");
    EXPECT_NE(Failure.find("app.bin: "), String::npos) << Failure;
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("T")), {}), 1);  // no temporary file stays
}

TEST_F(CabFdiTest, LinksBelowTheTargetAreReplacedOrRefusedNeverWrittenThrough) {
    String Cab = Pack({{"", "app.bin", "new"}, {"linked", "x.txt", "evil"}});
    fs::create_directories(Path("T"));
    fs::create_directories(Path("outside"));
    std::ofstream(Path("outside/app.bin")) << "outside";
    fs::create_symlink(Path("outside/app.bin"), Path("T/app.bin"));
    fs::create_directory_symlink(Path("outside"), Path("T/linked"));
    String Failure;
    EXPECT_EQ(ExtractCAB(Cab, Path("T"), &Failure), -1);
    EXPECT_EQ(Read("outside/app.bin"), "outside");
    EXPECT_FALSE(fs::exists(Path("outside/x.txt")));
    EXPECT_FALSE(fs::is_symlink(Path("T/app.bin")));
    EXPECT_EQ(Read("T/app.bin"), "new");
    EXPECT_NE(Failure.find("linked\\x.txt: the folder linked is a link"), String::npos) << Failure;
}

TEST_F(CabFdiTest, ControlCharactersInNamesAreRefused) {
    String Cab = Pack({{"", "ok.txt", "fine"}, {"bad\x07", "bell.txt", "evil"}, {"tab\t", "tab.txt", "evil"}});
    String Failure;
    EXPECT_EQ(ExtractCAB(Cab, Path("T"), &Failure), -1);
    EXPECT_EQ(Read("T/ok.txt"), "fine");
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("T")), {}), 1);
    EXPECT_NE(Failure.find("unsafe name refused"), String::npos) << Failure;
}

}  // namespace
