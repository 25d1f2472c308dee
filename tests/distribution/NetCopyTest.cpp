// TNetCopy: the run over the list, file copies and the shared routines.
#include <sys/resource.h>

#include <csignal>

#include <filesystem>

#include "distribution/WcBase64.h"
#include "distribution/WcLogin.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/distribution/NetCopyTestSupport.h"

namespace {

using enum TNetCopyProtocol;

TEST(NetCopyRoutinesTest, AddressAndNameHelpers) {
    EXPECT_EQ(URLFileName("http://host/dir/setup.zip"), "setup.zip");
    EXPECT_EQ(URLFileName("C:\\data\\a.txt"), "a.txt");
    EXPECT_EQ(URLFileName("noslash"), "noslash");
    EXPECT_EQ(JoinPath("", "a"), "a");
    EXPECT_EQ(JoinPath("dir\\", "a"), "dir\\a");
    EXPECT_EQ(JoinPath("dir", "a"), "dir\\a");
    EXPECT_EQ(URLHost("http://user:pw@host:81/path/x"), "host:81");
    EXPECT_EQ(URLHost("host/x"), "host");
    EXPECT_EQ(URLPath("http://host:81/path/x"), "/path/x");
    EXPECT_EQ(URLPath("http://host"), "host");
    EXPECT_EQ(LoginServerName("http://host/path"), "host");
    EXPECT_EQ(LoginServerName("http://host\\path"), "host");
    for (const char* Bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsSafeFileName(Bad)) << Bad;
    EXPECT_TRUE(IsSafeFileName("setup(1).zip"));
}

TEST(NetCopyRoutinesTest, URLDecodeKeepsOnlyUpperCaseEscapes) {
    const std::pair<const char*, const char*> Cases[] = {
        {"a%20b", "a b"}, {"abc%4", "abc4"}, {"x%zzy", "xy"}, {"%2f", ""}, {"%41%42", "AB"}, {"plain", "plain"}};
    for (auto [Input, Expected] : Cases) EXPECT_EQ(URLDecode(Input), Expected) << Input;
}

TEST(NetCopyRoutinesTest, Base64PadsToWholeGroupsAndReadsOnlyThem) {
    const std::pair<String, const char*> Cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"user:secret", "dXNlcjpzZWNyZXQ="},
        {String("\xff\x00", 2), "/wA="}};
    for (const auto& [Input, Expected] : Cases) {
        EXPECT_EQ(EncodeBase64(Input), Expected) << Input;
        EXPECT_EQ(DecodeBase64(Expected), Input) << Expected;
    }
    for (const char* Bad : {"YQ=", "YQ", "Y===", "====", "YQ=a", "YQ==YQ==", "Y Q=", "-_8=", "YWJj\r\n"})
        EXPECT_EQ(DecodeBase64(Bad), std::nullopt) << Bad;
}

TEST(NetCopyRoutinesTest, ProgressTexts) {
    EXPECT_EQ(TransferSizeText(999), "999 bytes");
    EXPECT_EQ(TransferSizeText(1000), "1.00 Kb");
    EXPECT_EQ(TransferSizeText(1500000), "1.50 Mb");
    EXPECT_EQ(TransferRateText(2500), "2.50 Kb/sec");
    const std::pair<Int64, const char*> Times[] = {{29000, "29 sec."},   {30000, "30 sec."},    {31000, "1 minutes."},
                                                   {90000, "2 minutes."}, {31 * 60000, "0h 31"}, {130 * 60000, "2h 10"}};
    for (auto [Elapsed, Expected] : Times) EXPECT_EQ(TransferTimeText(Elapsed, "sec", "minutes", 0, 0), Expected);
    EXPECT_EQ(TransferTimeText(10000, "sec", "minutes", 400, 100), "30 sec.");
}

TEST(NetCopyRoutinesTest, UniqueFileNameCountsUpFromOne) {
    TTempFolder Folder;
    Folder.Write("setup.zip", "");
    EXPECT_EQ(UniqueFileName(Folder.File("setup.zip")), Folder.File("setup(1).zip"));
    Folder.Write("setup(1).zip", "");
    EXPECT_EQ(UniqueFileName(Folder.File("setup.zip")), Folder.File("setup(2).zip"));
}

TEST(NetCopyTest, DefaultsVersionAndAssign) {
    TNetCopy Copy(nullptr);
    EXPECT_EQ(Copy.Version(), "2.4.5.1");
    EXPECT_EQ(Copy.Agent(), "NetCopy");
    EXPECT_EQ(Copy.DlgTimeLabel(), "Estimated time left :");
    TNetCopyItem* Source = Copy.Items()->Add();
    EXPECT_TRUE(Source->Active());
    EXPECT_EQ(Source->FTPPort(), 21);
    Source->SetURL("u");
    Source->SetFTPPassword("p");
    Source->SetProtocol(wpFtpDelete);
    Source->SetFileSize(7);
    TNetCopyItem* Copied = Copy.Items()->Add();
    Copied->Assign(Source);
    EXPECT_EQ(Copied->URL(), "u");
    EXPECT_EQ(Copied->FTPPassword(), "p");
    EXPECT_EQ(Copied->Protocol(), wpFtpDelete);
    EXPECT_EQ(Copied->FileSize(), 0u);  // not a published property
}

TEST(NetCopyTest, RunFrameCountsActiveItemsAndStatusCountsAll) {
    TRecordedNetCopy Empty;
    Empty.Copy->Execute();
    EXPECT_EQ(Empty.Events, Strings{"CopyDone"});
    EXPECT_EQ(Empty.Copy->LastUpdateStatus(), TNetCopyStatus::wusSuccess);

    TTempFolder Folder;
    Folder.Write("a.txt", "aaaa");
    TRecordedNetCopy Run;
    for (int I = 0; I < 3; ++I) {
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Folder.File("a.txt"));
        Item->SetTargetDir(Folder.Path() + "/out" + std::to_string(I));
        Item->SetActive(I != 1);
    }
    Strings Progress;
    Run.Copy->OnCopyProgress = [&](TObject*, Integer FileIndex, Int64 Size, Int64 Done) {
        Progress.push_back(std::to_string(FileIndex) + ":" + std::to_string(Size) + ":" + std::to_string(Done));
    };
    Run.Copy->CancelCopy();  // before the run: no effect
    Run.Copy->Execute();
    EXPECT_EQ(Run.Events, (Strings{"FileStart 0", "FileDone 0", "FileStart 2", "FileDone 2", "CopyDone"}));
    EXPECT_EQ(Progress, (Strings{"1:4:4", "2:4:4"}));  // one step a block: the end of the file is no block
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 2);
    EXPECT_EQ(Run.Copy->Items()->ActiveItems(), 2);
    EXPECT_EQ(Run.Copy->LastUpdateStatus(), TNetCopyStatus::wusFailed);  // item 1 never succeeded
    EXPECT_EQ(Run.Copy->ProgressState().FileLabel,
              "File : 2 of 2 : a.txt from " + Folder.Path());
    EXPECT_EQ(Run.Copy->ProgressState().Caption, "Copying ...");
    EXPECT_FALSE(Run.Copy->RateStr().empty());
}

// The count of active items is kept as the list changes, rather than counted when asked.
TEST(NetCopyTest, ActiveItemsFollowEveryChangeOfTheList) {
    TNetCopyItems Items(nullptr), Other(nullptr);
    auto Count = [&] { return std::pair{Items.ActiveItems(), Other.ActiveItems()}; };
    for (int I = 0; I < 4; ++I) Items.Add();
    EXPECT_EQ(Count(), std::pair(4, 0));
    Items.Items(1)->SetActive(false);
    Items.Items(1)->SetActive(false);
    Items.Items(2)->SetActive(false);
    EXPECT_EQ(Count(), std::pair(2, 0));
    Items.Items(2)->SetActive(true);
    EXPECT_EQ(Count(), std::pair(3, 0));
    Items.Items(0)->Assign(Items.Items(1));  // takes the inactive flag with the rest
    EXPECT_EQ(Count(), std::pair(2, 0));
    Items.Items(0)->SetCollection(&Other);   // an inactive item moves to the other list
    EXPECT_EQ(Count(), std::pair(2, 0));
    EXPECT_EQ(Other.Count(), 1);
    Other.Items(0)->SetActive(true);
    EXPECT_EQ(Count(), std::pair(2, 1));
    Items.Delete(0);  // the inactive one
    EXPECT_EQ(Count(), std::pair(2, 1));
    Items.Insert(0)->SetActive(false);
    EXPECT_EQ(Count(), std::pair(2, 1));
    Items.Clear();
    Other.Assign(&Items);
    EXPECT_EQ(Count(), std::pair(0, 0));
    Items.Add();
    EXPECT_EQ(Count(), std::pair(1, 0));
}

TEST(NetCopyTest, FileCopyCreatesTheFolderAndKeepsGoodFiles) {
    TTempFolder Folder;
    Folder.Write("src/a.txt", "new");
    Folder.Write("src/empty.txt", "");
    Folder.Write("keep/a.txt", "old");
    TRecordedNetCopy Run;
    auto Copy = [&](const std::string& Url, const std::string& Dir) {
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Url);
        Item->SetTargetDir(Dir);
        return Item;
    };
    TNetCopyItem* Created = Copy("FILE://" + Folder.File("src/a.txt"), Folder.Path() + "\\deep\\er");
    TNetCopyItem* Empty = Copy(Folder.File("src/empty.txt"), Folder.Path() + "/out");
    TNetCopyItem* Identical = Copy(Folder.Path() + "\\src\\a.txt", Folder.Path() + "\\src");
    TNetCopyItem* Missing = Copy(Folder.File("src/none.txt"), Folder.Path() + "/out");
    TNetCopyItem* Refused = Copy(Folder.File("src/a.txt"), Folder.Path() + "/keep");
    Run.Copy->OnCopyOverWrite = [](TObject*, const String&, bool& Allow) { Allow = false; };
    Run.Copy->Execute();

    EXPECT_TRUE(Created->Success());
    EXPECT_EQ(Folder.Read("deep/er/a.txt"), "new");
    EXPECT_TRUE(Empty->Success());
    EXPECT_EQ(Folder.Read("out/empty.txt"), "");
    EXPECT_FALSE(Identical->Success());
    EXPECT_FALSE(Missing->Success());
    EXPECT_FALSE(Refused->Success());
    EXPECT_EQ(Folder.Read("keep/a.txt"), "old");
    EXPECT_EQ(Run.Reports(), (Strings{"Error 0", "ErrorInfo 0 Cannot copy identical files " + Folder.Path() + "\\src\\a.txt",
                                      "Error 1", "ErrorInfo 1 Cannot open source file " + Folder.File("src/none.txt")}));
}

// A copy reads in blocks of 32 KiB and finds the end of the last one by its short read: every
// size around a block's arrives whole, and the progress of each copy ends at its size.
TEST(NetCopyTest, FileCopiesArriveWholeAtEverySizeAroundABlock) {
    TTempFolder Folder;
    const std::vector<size_t> Sizes{0, 1, 32767, 32768, 32769, 65536, 100000};
    TRecordedNetCopy Run;
    std::vector<std::vector<std::pair<Int64, Int64>>> Progress(Sizes.size());
    Run.Copy->OnCopyProgress = [&](TObject*, Integer File, Int64 Size, Int64 Done) {
        Progress[size_t(File - 1)].emplace_back(Size, Done);
    };
    for (size_t Size : Sizes) {
        const std::string Name = "src/" + std::to_string(Size) + ".bin";
        Folder.Write(Name, TestPattern(Size));
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Folder.File(Name));
        Item->SetTargetDir(Folder.Path() + "/out");
    }
    Run.Copy->Execute();
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), Integer(Sizes.size()));
    for (size_t I = 0; I < Sizes.size(); ++I) {
        SCOPED_TRACE(Sizes[I]);
        EXPECT_EQ(Folder.Read("out/" + std::to_string(Sizes[I]) + ".bin"), TestPattern(Sizes[I]));
        ASSERT_FALSE(Progress[I].empty());
        EXPECT_EQ(Progress[I].back(), std::pair(Int64(Sizes[I]), Int64(Sizes[I])));
        EXPECT_TRUE(std::is_sorted(Progress[I].begin(), Progress[I].end()));
    }
}

// The copies of a run go into place together, yet a second copy to the same target still finds
// the first there.
TEST(NetCopyTest, FileCopiesOfARunAllArriveAndSeeEachOther) {
    TTempFolder Folder;
    Folder.Write("src/a.txt", "first");
    Folder.Write("src/b/a.txt", "second");
    TRecordedNetCopy Run;
    Run.Copy->SetCreateUniqueFilenames(true);
    for (const char* Source : {"src/a.txt", "src/b/a.txt"}) {
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Folder.File(Source));
        Item->SetTargetDir(Folder.Path() + "/out");
    }
    Run.Copy->Execute();
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 2);
    EXPECT_EQ(Folder.Read("out/a.txt"), "first");
    EXPECT_EQ(Folder.Read("out/a(1).txt"), "second");
    const std::filesystem::directory_iterator Out(Folder.File("out"));
    EXPECT_EQ(std::distance(begin(Out), end(Out)), 2);  // no temporary copy left
}

// A run publishes any number of files to a folder, more than the process may hold open at once.
TEST(NetCopyTest, FileCopiesOfARunHoldNoFileOpenEach) {
    constexpr Integer Files = 400;
    rlimit Limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &Limit), 0);
    const rlimit Lowered{256, Limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &Lowered), 0);
    TTempFolder Folder;
    TRecordedNetCopy Run;
    for (Integer I = 0; I < Files; ++I) {
        const std::string Name = "src/f" + std::to_string(I) + ".txt";
        Folder.Write(Name, std::to_string(I));
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Folder.File(Name));
        Item->SetTargetDir(Folder.Path() + "/out");
    }
    Run.Copy->Execute();
    setrlimit(RLIMIT_NOFILE, &Limit);
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), Files);
    EXPECT_EQ(Folder.Read("out/f399.txt"), "399");
    const std::filesystem::directory_iterator Out(Folder.File("out"));
    EXPECT_EQ(std::distance(begin(Out), end(Out)), Files);
}

// An item for each name, copying the folder's src/<name> into its release folder.
void AddReleaseCopies(TRecordedNetCopy& Run, const TTempFolder& Folder, const Strings& Names) {
    for (const std::string& Name : Names) {
        TNetCopyItem* Item = Run.AddItem(wpFile);
        Item->SetURL(Folder.File("src/" + Name));
        Item->SetTargetDir(Folder.File("release"));
    }
}

Strings SortedNames(const std::string& Folder) {
    Strings Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) Names.push_back(Entry.path().filename());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// Runs the copy with files limited to Bytes, as a full disk would limit them.
void ExecuteWithFileSizeLimit(TNetCopy& Copy, rlim_t Bytes) {
    rlimit Limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Limit), 0);
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit Lowered{Bytes, Limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Lowered), 0);
    Copy.Execute();
    setrlimit(RLIMIT_FSIZE, &Limit);
    std::signal(SIGXFSZ, OldHandler);
}

// A release published all or nothing: the first failure ends the run, and no file has replaced its
// live one; the failure says why, once. A file-size limit stands in for a full disk.
TEST(NetCopyTest, AllOrNothingCopiesReplaceNothingWhenOneCannotBeWritten) {
    TTempFolder Folder;
    const Strings Names = {"a.txt", "big.bin", "c.txt"};
    for (const std::string& Name : Names) {
        Folder.Write("release/" + Name, "old " + Name);
        Folder.Write("src/" + Name, Name == "big.bin" ? TestPattern(200000) : "new " + Name);
    }
    TRecordedNetCopy Run;
    AddReleaseCopies(Run, Folder, Names);
    Run.Copy->SetAllOrNothing(true);
    ExecuteWithFileSizeLimit(*Run.Copy, 100000);

    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 0);
    EXPECT_FALSE(Run.Has("FileStart 2"));
    EXPECT_EQ(Run.Reports(), (Strings{"Error 5", "ErrorInfo 5 Error writing to destination file " +
                                                     Folder.File("release") + "\\big.bin: File too large"}));
    EXPECT_EQ(SortedNames(Folder.File("release")), Names);  // no temporary copy either
    for (const std::string& Name : Names) EXPECT_EQ(Folder.Read("release/" + Name), "old " + Name);
}

// Into a folder of the run's own, copies take their names at once: a run that fails takes them all
// away again, one that succeeds leaves its files whole.
TEST(NetCopyTest, AllOrNothingCopiesIntoPrivateTargetsLeaveAllOrNone) {
    TTempFolder Folder;
    const Strings Names = {"a.txt", "big.bin", "c.txt"};
    for (const std::string& Name : Names) Folder.Write("src/" + Name, Name == "big.bin" ? TestPattern(200000) : "new " + Name);
    for (const bool Fits : {false, true}) {
        SCOPED_TRACE(Fits ? "fits" : "too large");
        std::filesystem::create_directory(Folder.File("release"));
        TRecordedNetCopy Run;
        AddReleaseCopies(Run, Folder, Names);
        Run.Copy->SetAllOrNothing(true);
        Run.Copy->SetPrivateTargets(true);
        if (Fits)
            Run.Copy->Execute();
        else
            ExecuteWithFileSizeLimit(*Run.Copy, 100000);

        EXPECT_EQ(Run.Copy->Items()->SuccessCount(), Fits ? 3 : 0);
        EXPECT_EQ(SortedNames(Folder.File("release")), Fits ? Names : Strings{});
        if (Fits)
            for (const std::string& Name : Names) EXPECT_EQ(Folder.Read("release/" + Name), Folder.Read("src/" + Name));
    }
}

TEST(NetCopyTest, FileCopyConnectsToTheShareAndChecksDates) {
    TTempFolder Root;
    Root.Write("server/share/app/a.txt", "on share");
    String OldRoot = UNCRoot();
    SetUNCRoot(Root.Path());
    TRecordedNetCopy Run;
    TNetCopyItem* FromShare = Run.AddItem(wpFile);
    FromShare->SetFTPHost("\\\\server\\share");
    FromShare->SetURL("app\\a.txt");
    FromShare->SetTargetDir(Root.Path() + "/out");
    TNetCopyItem* NotNewer = Run.AddItem(wpFile);
    NotNewer->SetURL(Root.File("server/share/app/a.txt"));
    NotNewer->SetTargetDir(Root.Path() + "/out2");
    NotNewer->SetCopyNewerOnly(true);
    NotNewer->SetFileDate(Now() + 1);
    TNetCopyItem* NoShare = Run.AddItem(wpFile);
    NoShare->SetFTPHost("\\\\server\\missing");
    NoShare->SetURL("a.txt");
    Run.Copy->Execute();
    SetUNCRoot(OldRoot);

    EXPECT_TRUE(FromShare->Success());
    EXPECT_EQ(Root.Read("out/a.txt"), "on share");
    EXPECT_FALSE(NotNewer->Success());
    EXPECT_TRUE(NotNewer->NoNewVersion());
    EXPECT_LT(NotNewer->NewFileDate(), Now() + 0.5);
    EXPECT_FALSE(NoShare->Success());
    EXPECT_EQ(Run.Reports(), (Strings{"NoNewFileFound " + Root.File("server/share/app/a.txt"), "ConnectError",
                                      "ConnectError"}));
}

TEST(NetCopyTest, CancelledCopyLeavesNoPartialFile) {
    TTempFolder Folder;
    Folder.Write("big.bin", TestPattern(1 << 20));
    Folder.Write("out/big.bin", "old");
    TRecordedNetCopy Run;
    TNetCopyItem* Item = Run.AddItem(wpFile);
    Item->SetURL(Folder.File("big.bin"));
    Item->SetTargetDir(Folder.Path() + "/out");
    Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64) { Run.Copy->CancelCopy(); };
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Cancelled());
    EXPECT_EQ(Folder.Read("out/big.bin"), "old");
}

TEST(NetCopyTest, ThreadExecAndWaitReturnsAfterTheRun) {
    TTempFolder Folder;
    Folder.Write("a.txt", "a");
    TRecordedNetCopy Run;
    TNetCopyItem* Item = Run.AddItem(wpFile);
    Item->SetURL(Folder.File("a.txt"));
    Item->SetTargetDir(Folder.Path() + "/out");
    Run.Copy->ThreadExecAndWait();
    EXPECT_TRUE(Item->Success());
    EXPECT_EQ(Run.Events.back(), "CopyDone");
}

}  // namespace
