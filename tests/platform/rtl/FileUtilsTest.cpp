#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempFolder.h"

namespace {

mode_t ModeOf(const String& Path) {
    struct stat Info {};
    ::stat(Path.c_str(), &Info);
    return Info.st_mode & 0777;
}

std::vector<String> FolderEntries(const String& Path) {
    std::vector<String> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Path)) Names.push_back(Entry.path().filename());
    std::sort(Names.begin(), Names.end());
    return Names;
}

std::vector<String> FindAll(const String& Path, Integer Attr) {
    std::vector<String> Names;
    TSearchRec Rec;
    for (Integer R = FindFirst(Path, Attr, Rec); R == 0; R = FindNext(Rec)) Names.push_back(Rec.Name);
    FindClose(Rec);
    return Names;
}

class TUNCRootScope {
public:
    explicit TUNCRootScope(const String& Root) : FOld(UNCRoot()) { SetUNCRoot(Root); }
    ~TUNCRootScope() { SetUNCRoot(FOld); }

private:
    String FOld;
};

}  // namespace

TEST(FileUtils, PathPartsAcceptBothSeparators) {
    struct {
        String Path, Name, FilePath, Dir, Ext, Drive;
    } const Cases[] = {
        {"C:\\dir\\sub\\file.txt", "file.txt", "C:\\dir\\sub\\", "C:\\dir\\sub", ".txt", ""},
        {"/home/u/a.b.c", "a.b.c", "/home/u/", "/home/u", ".c", ""},
        {"dir/sub\\name", "name", "dir/sub\\", "dir/sub", "", ""},
        {"\\\\server\\share\\f.cab", "f.cab", "\\\\server\\share\\", "\\\\server\\share", ".cab",
         "\\\\server\\share"},
        {"//server/share", "share", "//server/", "//server", "", "//server/share"},
        {"/file", "file", "/", "/", "", ""},
        {"dir.d\\file", "file", "dir.d\\", "dir.d", "", ""},
        {".hidden", ".hidden", "", "", ".hidden", ""},
        {"folder/", "", "folder/", "folder", "", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Path);
        EXPECT_EQ(ExtractFileName(C.Path), C.Name);
        EXPECT_EQ(ExtractFilePath(C.Path), C.FilePath);
        EXPECT_EQ(ExtractFileDir(C.Path), C.Dir);
        EXPECT_EQ(ExtractFileExt(C.Path), C.Ext);
        EXPECT_EQ(ExtractFileDrive(C.Path), C.Drive);
    }
}

TEST(FileUtils, ExtensionsAndTrailingDelimiters) {
    EXPECT_EQ(ChangeFileExt("proj\\Project1.SWProj", ".INF"), "proj\\Project1.INF");
    EXPECT_EQ(ChangeFileExt("a.d/readme", ".txt"), "a.d/readme.txt");
    EXPECT_EQ(ChangeFileExt("b.tar.gz", ""), "b.tar");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a\\"), "a\\");
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a\\"), "a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a/"), "a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a"), "a");
}

TEST(FileUtils, NormalizePathMapsSharesUnderTheRoot) {
    EXPECT_EQ(NormalizePath("a\\b/c"), "a/b/c");
    EXPECT_EQ(NormalizePath("C:\\x\\y"), "C:/x/y");
    EXPECT_EQ(NormalizePath("\\\\srv\\share\\x.cab"), "/srv/share/x.cab");
    TUNCRootScope Root("/mnt/unc/");
    EXPECT_EQ(NormalizePath("\\\\srv\\share\\x.cab"), "/mnt/unc/srv/share/x.cab");
    EXPECT_EQ(NormalizePath("//srv/share"), "/mnt/unc/srv/share");
    EXPECT_EQ(NormalizePath("/local/path"), "/local/path");
}

TEST(FileUtils, ExpandAndRelativePaths) {
    EXPECT_EQ(ExpandFileName("/a/b/../c/./d"), "/a/c/d");
    EXPECT_EQ(ExpandFileName("\\a\\b\\"), "/a/b/");
    EXPECT_EQ(ExpandFileName("/.."), "/");
    EXPECT_EQ(ExpandFileName("x\\y"), GetCurrentDir() + "/x/y");
    EXPECT_EQ(ExtractRelativePath("/a/b/file", "/a/c/d.txt"), "../c/d.txt");
    EXPECT_EQ(ExtractRelativePath("/a/b/", "\\a\\b\\c\\d"), "c/d");
}

TEST(FileUtils, MatchesMaskIgnoresCaseAndCountsCharacters) {
    struct {
        String Name, Mask;
        bool Matches;
    } const Cases[] = {
        {"File.TXT", "*.txt", true},      {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},       {"Über.doc", "über.*", true},
        {"é", "?", true},                 {"data1.cab", "data[0-9].cab", true},
        {"dataX.cab", "data[!0-9].cab", true}, {"data1.cab", "data[!0-9].cab", false},
        {"", "*", true},                  {"abcbc", "a*bc", true},
        {"ab", "a*c", false},             {"a[b", "a[b", true},
    };
    for (const auto& C : Cases) EXPECT_EQ(MatchesMask(C.Name, C.Mask), C.Matches) << C.Name << " " << C.Mask;
}

class FileSystemTest : public ::testing::Test {
protected:
    TTempFolder Temp;
};

TEST_F(FileSystemTest, FoldersFilesSizesAndRenames) {
    const String Deep = Temp.Path() + "\\sub\\deeper";
    EXPECT_TRUE(ForceDirectories(Deep));
    EXPECT_TRUE(DirectoryExists(Temp.File("sub/deeper")));
    EXPECT_FALSE(FileExists(Deep));

    Temp.Write("sub/a.txt", "12345");
    const String A = Temp.Path() + "\\sub\\a.txt";
    EXPECT_TRUE(FileExists(A));
    EXPECT_EQ(FileSize(A), 5);
    EXPECT_EQ(FileSize(Temp.File("missing")), -1);

    Temp.Write("sub/b.txt", "b");
    EXPECT_FALSE(RenameFile(A, Temp.File("sub/b.txt")));  // never over an existing file
    EXPECT_EQ(Temp.Read("sub/b.txt"), "b");
    EXPECT_TRUE(RenameFile(A, Temp.File("sub/c.txt")));
    EXPECT_FALSE(FileExists(A));

    EXPECT_FALSE(DeleteFile(Deep));  // a folder
    EXPECT_FALSE(RemoveDir(Temp.File("sub")));  // not empty
    EXPECT_TRUE(RemoveDir(Deep));
    EXPECT_TRUE(DeleteFile(Temp.File("sub/c.txt")));
    EXPECT_FALSE(DeleteFile(Temp.File("sub/c.txt")));
}

TEST_F(FileSystemTest, FileDatesRoundTripInLocalTime) {
    Temp.Write("f.bin", "x");
    const TDateTime When = EncodeDateTime(2020, 5, 17, 10, 20, 30, 250);
    ASSERT_TRUE(FileSetDate(Temp.File("f.bin"), When));
    TDateTime Age = 0;
    ASSERT_TRUE(FileAge(Temp.File("f.bin"), Age));
    EXPECT_TRUE(SameDateTime(Age, When));
    EXPECT_TRUE(SameDateTime(FileGetDate(Temp.File("f.bin")), When));
    EXPECT_EQ(FileGetDate(Temp.File("missing")), -1);
    EXPECT_FALSE(FileAge(Temp.Path(), Age));
}

TEST_F(FileSystemTest, AttributesOfTheLinuxStandIns) {
    Temp.Write("plain.txt", "");
    Temp.Write(".hidden", "");
    const String Plain = Temp.File("plain.txt");
    EXPECT_EQ(FileGetAttr(Plain), faArchive);
    EXPECT_EQ(FileGetAttr(Temp.File(".hidden")), faArchive | faHidden);
    EXPECT_EQ(FileGetAttr(Temp.Path()) & faDirectory, faDirectory);
    EXPECT_EQ(FileGetAttr(Temp.File("missing")), -1);

    EXPECT_EQ(FileSetAttr(Plain, faReadOnly), 0);
    EXPECT_EQ(FileGetAttr(Plain), faArchive | faReadOnly);
    EXPECT_EQ(FileSetAttr(Plain, faNormal), 0);
    EXPECT_EQ(FileGetAttr(Plain), faArchive);
}

TEST_F(FileSystemTest, FindFirstListsMatchesSortedAndFiltersByAttribute) {
    for (const char* Name : {"b.TXT", "a.txt", "c.log", ".hidden.txt"}) Temp.Write(Name, "data");
    Temp.Write("sub.txt/inner", "");
    const String Mask = Temp.Path() + "\\*.txt";

    EXPECT_EQ(FindAll(Mask, 0), (std::vector<String>{"a.txt", "b.TXT"}));
    EXPECT_EQ(FindAll(Mask, faDirectory), (std::vector<String>{"a.txt", "b.TXT", "sub.txt"}));
    EXPECT_EQ(FindAll(Mask, faAnyFile), (std::vector<String>{".hidden.txt", "a.txt", "b.TXT", "sub.txt"}));
    EXPECT_EQ(FindAll(Temp.Path() + "/*.*", faDirectory),
              (std::vector<String>{".", "..", "a.txt", "b.TXT", "c.log", "sub.txt"}));

    TSearchRec Rec;
    ASSERT_EQ(FindFirst(Temp.Path() + "/A.TXT", faAnyFile, Rec), 0);
    EXPECT_EQ(Rec.Name, "a.txt");
    EXPECT_EQ(Rec.Size, 4);
    EXPECT_EQ(Rec.Attr, faArchive);
    EXPECT_EQ(Rec.Time, DateTimeToFileDate(Rec.TimeStamp));
    EXPECT_NE(FindNext(Rec), 0);
    FindClose(Rec);

    EXPECT_NE(FindFirst(Temp.Path() + "/*.none", faAnyFile, Rec), 0);
    EXPECT_NE(FindFirst(Temp.File("missing/*"), faAnyFile, Rec), 0);
}

// A name without wildcards that names an entry finds it alone, as it would if the folder were not
// listed at all; only a name in other letter case lists the folder for the entries it matches.
TEST_F(FileSystemTest, FindFirstOfAPlainNameFindsThatEntryAlone) {
    for (const char* Name : {"a.txt", "A.TXT", ".hidden"}) Temp.Write(Name, "data");
    const struct {
        const char* Name;
        Integer Attr;
        std::vector<String> Found;
    } Cases[] = {
        {"a.txt", 0, {"a.txt"}},
        {"A.TXT", 0, {"A.TXT"}},
        {"a.TXT", 0, {"A.TXT", "a.txt"}},
        {".hidden", 0, {}},
        {".hidden", faHidden, {".hidden"}},
        {"missing.txt", faAnyFile, {}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(FindAll(Temp.File(Case.Name), Case.Attr), Case.Found) << Case.Name;
}

TEST_F(FileSystemTest, AtomicSaveReplacesTheTargetAndKeepsItsPermissions) {
    const String Target = Temp.File("out.ini");
    const mode_t OldMask = ::umask(022);
    SaveFileAtomically(Target, "first");
    ::umask(OldMask);
    EXPECT_EQ(Temp.Read("out.ini"), "first");
    EXPECT_EQ(ModeOf(Target), 0644u);  // a new file gets the usual mode, not the temporary's 0600

    ::chmod(Target.c_str(), 0640);
    SaveFileAtomically(Target, [](TStream& S) { S.WriteBuffer("second", 6); });
    EXPECT_EQ(Temp.Read("out.ini"), "second");
    EXPECT_EQ(ModeOf(Target), 0640u);
    EXPECT_EQ(FolderEntries(Temp.Path()), std::vector<String>{"out.ini"});
}

TEST_F(FileSystemTest, AtomicSaveWritesThroughALinkAndRespectsReadOnly) {
    Temp.Write("real.ini", "old");
    std::filesystem::create_symlink("real.ini", Temp.File("link.ini"));
    SaveFileAtomically(Temp.File("link.ini"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(Temp.File("link.ini")));
    EXPECT_EQ(Temp.Read("real.ini"), "new");

    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    FileSetAttr(Temp.File("real.ini"), faReadOnly);
    EXPECT_THROW(SaveFileAtomically(Temp.File("real.ini"), "newer"), EFCreateError);
    EXPECT_EQ(Temp.Read("real.ini"), "new");
}

// A batch shows nothing before Commit, then every file it can place, in order: one that cannot be
// placed is reported with the rest left out, and nothing of the batch is left behind.
TEST_F(FileSystemTest, AtomicSaveBatchPlacesFilesOnlyOnCommit) {
    Temp.Write("b.txt", "old b");
    {
        TAtomicSaveBatch Dropped;
        Dropped.Save(Temp.File("a.txt"), [](TStream& S) { S.WriteBuffer("a", 1); });
    }
    EXPECT_EQ(FolderEntries(Temp.Path()), std::vector<String>{"b.txt"});

    TAtomicSaveBatch Batch;
    for (const char* Name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        Batch.Save(Temp.File(Name), [Name](TStream& S) { S.WriteBuffer(Name, 5); });
    EXPECT_TRUE(Batch.Holds(Temp.File("b.txt")));
    EXPECT_EQ(Temp.Read("b.txt"), "old b");
    Temp.Write("c.txt/in the way", "");  // a folder the rename cannot replace
    String Error;
    EXPECT_EQ(Batch.Commit(Error), 2u);
    EXPECT_NE(Error.find(Temp.File("c.txt")), String::npos) << Error;
    EXPECT_EQ(Temp.Read("a.txt"), "a.txt");
    EXPECT_EQ(Temp.Read("b.txt"), "b.txt");
    EXPECT_EQ(FolderEntries(Temp.Path()), (std::vector<String>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_FALSE(Batch.Holds(Temp.File("d.txt")));
    EXPECT_EQ(Batch.Commit(Error), 0u);  // nothing left to place
}

// In place, a new file takes its name at once, with the permissions a new file gets; a taken name
// (a link among them) waits for Commit as usual. What is not committed or not placed goes, and a
// writer that fails leaves nothing.
TEST_F(FileSystemTest, AtomicSaveBatchInPlaceWritesNewFilesUnderTheirNames) {
    Temp.Write("b.txt", "old b");
    std::filesystem::create_symlink("b.txt", Temp.File("link.txt"));
    const auto Text = [](const char* Name) { return [Name](TStream& S) { S.WriteBuffer(Name, 5); }; };
    {
        TAtomicSaveBatch Dropped;
        Dropped.Save(Temp.File("a.txt"), Text("a.txt"), true);
        EXPECT_EQ(Temp.Read("a.txt"), "a.txt");
        const auto Failing = [](TStream& S) {
            S.WriteBuffer("e", 1);
            throw EAbort("writer failed");
        };
        EXPECT_THROW(Dropped.Save(Temp.File("e.txt"), Failing, true), EAbort);
        EXPECT_EQ(FolderEntries(Temp.Path()), (std::vector<String>{"a.txt", "b.txt", "link.txt"}));
        Dropped.Save(Temp.File("link.txt"), Text("link."), true);
        EXPECT_TRUE(std::filesystem::is_symlink(Temp.File("link.txt")));
        EXPECT_EQ(Temp.Read("b.txt"), "old b");
    }
    EXPECT_EQ(FolderEntries(Temp.Path()), (std::vector<String>{"b.txt", "link.txt"}));

    TAtomicSaveBatch Batch;
    for (const char* Name : {"a.txt", "b.txt", "c.txt"}) Batch.Save(Temp.File(Name), Text(Name), true);
    EXPECT_EQ(Temp.Read("b.txt"), "old b");
    // A file is held under either form of its name, whether the batch is asked before or after it
    // is saved.
    EXPECT_TRUE(Batch.Holds(Temp.Path() + "\\a.txt"));
    Batch.Save(Temp.Path() + "\\d.txt", Text("d.txt"), true);
    EXPECT_TRUE(Batch.Holds(Temp.File("d.txt")));
    EXPECT_FALSE(Batch.Holds(Temp.File("e.txt")));
    const mode_t Umask = ::umask(0);
    ::umask(Umask);
    struct stat Info {};
    ASSERT_EQ(::stat(Temp.File("a.txt").c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0666 & ~Umask);
    std::filesystem::remove(Temp.File("b.txt"));
    Temp.Write("b.txt/in the way", "");  // a folder the rename cannot replace
    String Error;
    EXPECT_EQ(Batch.Commit(Error), 1u);
    EXPECT_NE(Error.find(Temp.File("b.txt")), String::npos) << Error;
    EXPECT_EQ(Temp.Read("a.txt"), "a.txt");
    EXPECT_EQ(FolderEntries(Temp.Path()), (std::vector<String>{"a.txt", "b.txt", "link.txt"}));
}

TEST_F(FileSystemTest, FailedAtomicSaveLeavesTheTargetUntouched) {
    const String Target = Temp.File("out.ini");
    SaveFileAtomically(Target, "good");
    EXPECT_THROW(SaveFileAtomically(Target,
                                    [](TStream& S) {
                                        S.WriteBuffer("partial", 7);
                                        throw EAbort("writer failed");
                                    }),
                 EAbort);
    EXPECT_EQ(Temp.Read("out.ini"), "good");
    EXPECT_EQ(FolderEntries(Temp.Path()), std::vector<String>{"out.ini"});

    try {
        SaveFileAtomically(Temp.File("missing/out.ini"), "x");
        FAIL() << "saved into a missing folder";
    } catch (const EFCreateError& E) {
        EXPECT_EQ(E.Message(), "Cannot create file \"" + Temp.File("missing/out.ini") +
                                   "\". No such file or directory");
    }
}
