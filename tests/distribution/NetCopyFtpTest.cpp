// TNetCopy's FTP transfers against a real FTP server on loopback.
#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/distribution/NetCopyTestSupport.h"

namespace {

using enum TNetCopyProtocol;

class NetCopyFtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Server.Start({{"user", "secret", "", "elradfmwMT"},
                      {"other", "secret2", "", "elradfmwMT"},
                      {"reader", "secret", "", "elr"},
                      {"blank", "", "", "elradfmwMT"}});
    }
    TFtpServerFixture Server;
    TTempFolder Local;
    TRecordedNetCopy Run;
};

TEST_F(NetCopyFtpTest, UploadRoadCreatesFoldersSegmentBySegmentAndLogsEachStep) {
    Local.Write("a.bin", TestPattern(10000));
    Local.Write("b.txt", "second");
    for (const char* Name : {"a.bin", "b.txt"}) {
        TNetCopyItem* Item = Run.AddFtpItem(wpFtpUpload, Server);
        Item->SetURL(Local.File(Name));
        Item->SetTargetDir("/pub/app");
    }
    Run.Copy->SetLogfileName(Local.File("transfer.log"));
    Run.Copy->Execute();

    EXPECT_EQ(Run.Reports(), Strings{});
    EXPECT_EQ(Run.Copy->LastUpdateStatus(), TNetCopyStatus::wusSuccess);
    EXPECT_EQ(Server.Folder().Read("pub/app/a.bin"), TestPattern(10000));
    EXPECT_EQ(Server.Folder().Read("pub/app/b.txt"), "second");
    EXPECT_EQ(Server.CommandCount("USER"), 2);  // each upload opens and closes its own connection
    EXPECT_EQ(Server.CommandCount("MKD"), 2);   // pub, then app; the second upload finds them

    std::vector<std::string> Texts;
    std::istringstream Log(ReadFileText(Local.File("transfer.log")));
    for (std::string Line; std::getline(Log, Line);) {
        ASSERT_GT(Line.size(), 19u);
        EXPECT_EQ(Line.substr(16, 3), " : ") << Line;  // "hh:nn dd/mm/yyyy : "
        Texts.push_back(Line.substr(19, Line.find_last_not_of('\r') - 18));
    }
    const std::string Path = Local.File("a.bin");
    Strings Expected = {"start ftp upload", "connected to server:127.0.0.1", "start to upload file:" + Path,
                        "filesize:10000", "uploaded:4096", "uploaded:8192", "uploaded:10000", "uploaded:10000",
                        "done upload:10000", "done ftp upload"};
    ASSERT_GE(Texts.size(), Expected.size());
    EXPECT_EQ(Strings(Texts.begin(), Texts.begin() + Expected.size()), Expected);
}

TEST_F(NetCopyFtpTest, ConnectionFailuresReportErrorSix) {
    Local.Write("a.txt", "x");
    for (auto Protocol : {wpFtpUpload, wpFtp, wpFtpList, wpFtpDelete, wpFtpTest, wpMultiFtp, wpMultiFtpUpload}) {
        TNetCopyItem* Item = Run.AddFtpItem(Protocol, Server, "user", "wrong");
        Item->SetURL(Local.File("a.txt"));
    }
    Run.Copy->Execute();
    for (Integer I = 0; I < Run.Copy->Items()->Count(); ++I) EXPECT_FALSE(Run.Item(I)->Success()) << I;
    EXPECT_EQ(std::count(Run.Events.begin(), Run.Events.end(), "ErrorInfo 6 Cannot connect to FTP server 127.0.0.1"), 7);

    Server.Stop();
    TRecordedNetCopy Gone;
    Gone.AddFtpItem(wpFtpTest, Server);
    Gone.Copy->Execute();
    EXPECT_EQ(Gone.Reports(), (Strings{"Error 6", "ErrorInfo 6 Cannot connect to FTP server 127.0.0.1"}));
}

TEST_F(NetCopyFtpTest, UploadOfAMissingLocalFileCreatesNothingRemote) {
    TNetCopyItem* Item = Run.AddFtpItem(wpFtpUpload, Server);
    Item->SetURL(Local.File("missing.txt"));
    Run.Copy->Execute();
    EXPECT_FALSE(Item->Success());
    EXPECT_EQ(Run.Reports(), (Strings{"URLNotFound " + Local.File("missing.txt"), "Error 1",
                                      "ErrorInfo 1 Cannot open source file " + Local.File("missing.txt")}));
    EXPECT_FALSE(Server.Folder().Exists("missing.txt"));
    EXPECT_EQ(Server.CommandCount("STOR"), 0);
}

TEST_F(NetCopyFtpTest, RefusedFolderAndRefusedUploadFailWithAnError) {
    Local.Write("a.txt", "x");
    TNetCopyItem* NoFolder = Run.AddFtpItem(wpFtpUpload, Server, "reader", "secret");
    NoFolder->SetURL(Local.File("a.txt"));
    NoFolder->SetTargetDir("new/dir");
    TNetCopyItem* NoWrite = Run.AddFtpItem(wpFtpUpload, Server, "reader", "secret");
    NoWrite->SetURL(Local.File("a.txt"));
    Run.Copy->Execute();
    EXPECT_FALSE(NoFolder->Success());
    EXPECT_FALSE(NoWrite->Success());
    EXPECT_TRUE(Run.Has("ErrorInfo 3 Cannot create target file new/dir"));
    EXPECT_TRUE(Run.Has("URLNotFound " + Local.File("a.txt")) || Run.Has("Error 5"));
}

TEST_F(NetCopyFtpTest, DownloadKeepsItsConnectionForTheNextItemOfTheSameLogin) {
    Local.Write("up.txt", "up");
    struct TCase {
        std::string SecondPassword;
        bool SecondActive;
        int Logins;
    };
    for (const TCase& Case : {TCase{"secret", true, 1}, TCase{"secret2", true, 2}, TCase{"secret", false, 1}}) {
        TFtpServerFixture Fresh;
        Fresh.Start();
        Fresh.Folder().Write("files/one.txt", "one");
        TRecordedNetCopy Pair;
        TNetCopyItem* Download = Pair.AddFtpItem(wpFtp, Fresh);
        Download->SetURL("files/one.txt");
        Download->SetTargetDir(Local.Path());
        TNetCopyItem* Upload = Pair.AddFtpItem(wpFtpUpload, Fresh, "user", Case.SecondPassword);
        Upload->SetURL(Local.File("up.txt"));
        Upload->SetActive(Case.SecondActive);
        Pair.Copy->Execute();
        EXPECT_TRUE(Download->Success());
        EXPECT_EQ(Local.Read("one.txt"), "one");
        EXPECT_EQ(Fresh.CommandCount("USER"), Case.Logins) << Case.SecondPassword << Case.SecondActive;
    }
}

TEST_F(NetCopyFtpTest, DownloadChecksDatesAndReportsMissingFiles) {
    Server.Folder().Write("pkg.zip", "new package");
    TNetCopyItem* Newer = Run.AddFtpItem(wpFtp, Server);
    Newer->SetURL("pkg.zip");
    Newer->SetTargetDir(Local.Path() + "/a");
    Newer->SetCopyNewerOnly(true);
    TNetCopyItem* NotNewer = Run.AddFtpItem(wpFtp, Server);
    NotNewer->SetURL("pkg.zip");
    NotNewer->SetTargetDir(Local.Path() + "/b");
    NotNewer->SetCopyNewerOnly(true);
    NotNewer->SetFileDate(Now() + 1);
    TNetCopyItem* Missing = Run.AddFtpItem(wpFtp, Server);
    Missing->SetURL("/none/missing.zip");
    Missing->SetTargetDir(Local.Path());
    Run.Copy->Execute();

    EXPECT_TRUE(Newer->Success());
    EXPECT_EQ(Local.Read("a/pkg.zip"), "new package");
    EXPECT_GT(Newer->NewFileDate(), 40000);
    EXPECT_FALSE(NotNewer->Success());
    EXPECT_TRUE(NotNewer->NoNewVersion());
    EXPECT_FALSE(Local.Exists("b/pkg.zip"));
    EXPECT_EQ(NotNewer->NewFileDate(), Newer->NewFileDate());
    EXPECT_FALSE(Missing->Success());
    EXPECT_EQ(Run.Reports(), (Strings{"NoNewFileFound pkg.zip", "URLNotFound /none/missing.zip"}));
}

TEST_F(NetCopyFtpTest, CancelInTheMiddleKeepsTheOldTargetAndStopsTheRun) {
    Server.Folder().Write("big.bin", TestPattern(2 << 20));
    Local.Write("big.bin", "old contents");
    for (int I = 0; I < 2; ++I) {
        TNetCopyItem* Item = Run.AddFtpItem(wpFtp, Server);
        Item->SetURL("big.bin");
        Item->SetTargetDir(Local.Path());
    }
    Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64 Done) {
        if (Done > 100000) Run.Copy->CancelCopy();
    };
    Run.Copy->Execute();
    EXPECT_TRUE(Run.Item(0)->Cancelled());
    EXPECT_FALSE(Run.Item(0)->Success());
    EXPECT_FALSE(Run.Item(1)->Success());
    EXPECT_FALSE(Run.Has("FileStart 1"));
    EXPECT_EQ(Local.Read("big.bin"), "old contents");
    TSearchRec Entry;
    int Files = 0;
    for (Integer Status = FindFirst(Local.File("*"), faAnyFile, Entry); Status == 0; Status = FindNext(Entry))
        Files += Entry.Name != "." && Entry.Name != "..";
    FindClose(Entry);
    EXPECT_EQ(Files, 1);  // no temporary file left behind
}

TEST_F(NetCopyFtpTest, UploadReplacesTheLiveFileOnlyWhenComplete) {
    Server.Folder().Write("pub/update.inf", "live");
    Local.Write("update.inf", TestPattern(2 << 20));
    TNetCopyItem* Item = Run.AddFtpItem(wpFtpUpload, Server);
    Item->SetURL(Local.File("update.inf"));
    Item->SetTargetDir("pub");
    Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64 Done) {
        if (Done > 100000) Run.Copy->CancelCopy();
    };
    Run.Copy->Execute();
    EXPECT_FALSE(Item->Success());
    EXPECT_EQ(Server.Folder().Read("pub/update.inf"), "live");
    EXPECT_FALSE(Server.Folder().Exists("pub/update.inf.part"));

    Run.Copy->OnCopyProgress = nullptr;
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Success());
    EXPECT_EQ(Server.Folder().Read("pub/update.inf"), TestPattern(2 << 20));
    const std::vector<std::string> Log = Server.CommandLog();
    const auto Stored = std::find(Log.rbegin(), Log.rend(), "STOR update.inf.part");
    ASSERT_NE(Stored, Log.rend());
    EXPECT_EQ(*(Stored - 1), "RNFR /pub/update.inf.part");
    EXPECT_EQ(*(Stored - 2), "RNTO /pub/update.inf");
}

TEST_F(NetCopyFtpTest, MultiFileTransfersMoveEveryMatchingFile) {
    Server.Folder().Write("files/a.zip", "A");
    Server.Folder().Write("files/b.zip", "B");
    Server.Folder().Write("files/c.txt", "C");
    Local.Write("up/x.dat", "X");
    Local.Write("up/y.dat", "Y");
    Local.Write("up/folder.dat/inner", "");
    TNetCopyItem* Down = Run.AddFtpItem(wpMultiFtp, Server);
    Down->SetURL("files/*.zip");
    Down->SetTargetDir(Local.Path() + "/down");
    TNetCopyItem* Up = Run.AddFtpItem(wpMultiFtpUpload, Server);
    Up->SetURL(Local.Path() + "/up/*.dat");
    Up->SetTargetDir("incoming");
    Run.Copy->Execute();

    EXPECT_TRUE(Down->Success());
    EXPECT_EQ(Local.Read("down/a.zip"), "A");
    EXPECT_EQ(Local.Read("down/b.zip"), "B");
    EXPECT_FALSE(Local.Exists("down/c.txt"));
    EXPECT_TRUE(Run.Has("MultiFTPFileDone a.zip"));
    EXPECT_TRUE(Run.Has("MultiFTPFileDone b.zip"));
    EXPECT_EQ(Server.Folder().Read("incoming/x.dat"), "X");
    EXPECT_EQ(Server.Folder().Read("incoming/y.dat"), "Y");
    EXPECT_TRUE(Run.Has("ErrorInfo 1 Cannot open source file " + Local.Path() + "/up/folder.dat"));
    EXPECT_FALSE(Server.Folder().Exists("incoming/folder.dat"));
    EXPECT_FALSE(Server.Folder().Exists("incoming/pub"));
}

// The multi-file download's connection, kept for the upload after it, has never entered the
// folder the multi-file upload before it used.
TEST_F(NetCopyFtpTest, UploadOnAConnectionKeptByAMultiFileDownloadEntersItsFolder) {
    Server.Folder().Write("a.zip", "A");
    Local.Write("up/x.dat", "X");
    Local.Write("z.dat", "Z");
    TNetCopyItem* Up = Run.AddFtpItem(wpMultiFtpUpload, Server);
    Up->SetURL(Local.Path() + "/up/*.dat");
    Up->SetTargetDir("incoming");
    TNetCopyItem* Down = Run.AddFtpItem(wpMultiFtp, Server);
    Down->SetURL("*.zip");
    Down->SetTargetDir(Local.Path() + "/down");
    TNetCopyItem* Single = Run.AddFtpItem(wpFtpUpload, Server);
    Single->SetURL(Local.File("z.dat"));
    Single->SetTargetDir("incoming");
    Run.Copy->Execute();

    EXPECT_EQ(Run.Copy->LastUpdateStatus(), TNetCopyStatus::wusSuccess);
    EXPECT_EQ(Server.Folder().Read("incoming/x.dat"), "X");
    EXPECT_EQ(Local.Read("down/a.zip"), "A");
    EXPECT_EQ(Server.Folder().Read("incoming/z.dat"), "Z");
    EXPECT_FALSE(Server.Folder().Exists("z.dat"));
}

TEST_F(NetCopyFtpTest, CancelStopsAMultiFileTransferAtTheFirstFile) {
    for (const char* Name : {"a.zip", "b.zip", "c.zip"}) Server.Folder().Write(std::string("files/") + Name, Name);
    TNetCopyItem* Item = Run.AddFtpItem(wpMultiFtp, Server);
    Item->SetURL("files/*.zip");
    Item->SetTargetDir(Local.Path());
    Run.Copy->OnMultiFTPFileDone = [&](TObject*, const String&) { Run.Copy->CancelCopy(); };
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Cancelled());
    EXPECT_EQ(Server.CommandCount("RETR"), 1);
}

TEST_F(NetCopyFtpTest, UploadWithCopyNewerOnlyLeavesANewerRemoteFile) {
    Server.Folder().Write("app/setup.zip", "remote");
    Local.Write("setup.zip", "local");
    TNetCopyItem* Kept = Run.AddFtpItem(wpFtpUpload, Server);
    TNetCopyItem* Replaced = Run.AddFtpItem(wpFtpUpload, Server, "other", "secret2");
    for (TNetCopyItem* Item : {Kept, Replaced}) {
        Item->SetURL(Local.File("setup.zip"));
        Item->SetTargetDir("app");
        Item->SetCopyNewerOnly(true);
    }
    Replaced->SetFileDate(Now() + 2);  // the local file counts as newer than the remote one
    Run.Copy->Execute();
    EXPECT_FALSE(Kept->Success());
    EXPECT_TRUE(Kept->NoNewVersion());
    EXPECT_GT(Kept->NewFileDate(), 40000);
    EXPECT_TRUE(Run.Has("NoNewFileFound setup.zip"));
    EXPECT_TRUE(Replaced->Success());
    EXPECT_EQ(Replaced->NewFileDate(), Kept->NewFileDate());
    EXPECT_EQ(Server.Folder().Read("app/setup.zip"), "local");
}

TEST_F(NetCopyFtpTest, ListingFillsTheItemsLists) {
    Server.Folder().Write("list/one.txt", "1");
    Server.Folder().Write("list/two.txt", "22");
    RunProgram({"/bin/mkdir", "-p", Server.Folder().File("empty")});
    TNetCopyItem* Listed = Run.AddFtpItem(wpFtpList, Server);
    Listed->SetURL("list/*.txt");
    TNetCopyItem* Empty = Run.AddFtpItem(wpFtpList, Server);
    Empty->SetURL("empty/*");
    Run.Copy->Execute();

    ASSERT_TRUE(Listed->Success());
    Strings Names;
    for (Integer I = 0; I < Listed->FileList()->Count(); ++I) Names.push_back(Listed->FileList()->Strings(I));
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names, (Strings{"one.txt", "two.txt"}));
    ASSERT_EQ(Listed->FileDetails()->Count(), 2);
    for (Integer I = 0; I < 2; ++I) {
        TFileDetailItem* Detail = Listed->FileDetails()->Items(I);
        EXPECT_EQ(Detail->FileSizeLow(), Detail->Filename() == "one.txt" ? 1u : 2u);
        EXPECT_NE(Detail->FileDate().dwHighDateTime, 0u);
    }
    EXPECT_TRUE(Empty->Success());
    EXPECT_EQ(Empty->FileList()->Count(), 0);
    EXPECT_EQ(Empty->FileDetails()->Count(), 0);
}

TEST_F(NetCopyFtpTest, DeletionAndLoginTestReportTheirResults) {
    Server.Folder().Write("old/remove.txt", "x");
    Server.Folder().Write("old/keep.txt", "x");
    TNetCopyItem* Removed = Run.AddFtpItem(wpFtpDelete, Server);
    Removed->SetTargetDir("old");
    Removed->SetURL("ftp://host/remove.txt");
    TNetCopyItem* Refused = Run.AddFtpItem(wpFtpDelete, Server, "reader", "secret");
    Refused->SetTargetDir("old");
    Refused->SetTargetFilename("keep.txt");
    TNetCopyItem* Login = Run.AddFtpItem(wpFtpTest, Server, "blank", "");
    Run.Copy->Execute();

    EXPECT_TRUE(Removed->Success());
    EXPECT_FALSE(Server.Folder().Exists("old/remove.txt"));
    EXPECT_FALSE(Refused->Success());
    EXPECT_TRUE(Server.Folder().Exists("old/keep.txt"));
    EXPECT_EQ(Run.Reports(), (Strings{"RemovedFile 0", "RemovedFileFailed 1"}));
    EXPECT_TRUE(Login->Success());
    auto Log = Server.CommandLog();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "USER blank"), Log.end());  // not anonymous
}

TEST_F(NetCopyFtpTest, ActiveModeAndAsciiTypeAreUsedWhenAsked) {
    Local.Write("t.txt", "text\r\n");
    TNetCopyItem* Item = Run.AddFtpItem(wpFtpUpload, Server);
    Item->SetURL(Local.File("t.txt"));
    Run.Copy->SetFTPMode(TFTPMode::fmASCII);
    Run.Copy->SetFTPPassive(false);
    Run.Copy->Execute();
    ASSERT_TRUE(Item->Success());
    EXPECT_EQ(Server.CommandCount("TYPE"), 1);
    auto Log = Server.CommandLog();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "TYPE A"), Log.end());
    EXPECT_EQ(Server.CommandCount("EPSV") + Server.CommandCount("PASV"), 0);

    TRecordedNetCopy Passive;
    Passive.AddFtpItem(wpFtpUpload, Server)->SetURL(Local.File("t.txt"));
    Passive.Copy->SetFTPPassive(true);
    Passive.Copy->Execute();
    EXPECT_GE(Server.CommandCount("EPSV") + Server.CommandCount("PASV"), 1);
}

// Three files published all or nothing into "rel", where the live release holds older ones.
class NetCopyPublishFtpTest : public ::testing::Test {
protected:
    void Publish() {
        Server.Start();
        for (const std::string& Name : Names) {
            Server.Folder().Write("rel/" + Name, "old " + Name);
            Local.Write(Name, "new " + Name);
            TNetCopyItem* Item = Run.AddFtpItem(wpFtpUpload, Server);
            Item->SetURL(Local.File(Name));
            Item->SetTargetDir("rel");
        }
        Run.Copy->SetAllOrNothing(true);
        Run.Copy->Execute();
    }
    // The uploads and renames the server saw, by file name.
    Strings Transfers() const {
        Strings Result;
        for (const std::string& Command : Server.CommandLog())
            if (Command.rfind("STOR ", 0) == 0 || Command.rfind("RNTO ", 0) == 0)
                Result.push_back(Command.substr(0, 5) + std::filesystem::path(Command.substr(5)).filename().string());
        return Result;
    }
    Strings ReleaseFolder() const {
        Strings Result;
        for (const auto& Entry : std::filesystem::directory_iterator(Server.Root() + "/rel"))
            Result.push_back(Entry.path().filename());
        std::sort(Result.begin(), Result.end());
        return Result;
    }

    const Strings Names = {"a.txt", "b.txt", "c.txt"};
    TFtpServerFixture Server;
    TTempFolder Local;
    TRecordedNetCopy Run;
};

TEST_F(NetCopyPublishFtpTest, FilesTakeTheirNamesInOrderOnceAllHaveArrived) {
    Publish();
    EXPECT_EQ(Run.Reports(), Strings{});
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 3);
    EXPECT_EQ(Transfers(), (Strings{"STOR a.txt.part", "STOR b.txt.part", "STOR c.txt.part", "RNTO a.txt", "RNTO b.txt",
                                    "RNTO c.txt"}));
    EXPECT_EQ(ReleaseFolder(), Names);
    for (const std::string& Name : Names) EXPECT_EQ(Server.Folder().Read("rel/" + Name), "new " + Name);
}

TEST_F(NetCopyPublishFtpTest, AFullDiskLeavesTheLiveReleaseAsItWasAndKeepsTheServersReply) {
    Server.SetDiskFull("b.txt");
    Publish();
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 0);
    EXPECT_EQ(Transfers(), (Strings{"STOR a.txt.part", "STOR b.txt.part"}));
    EXPECT_EQ(ReleaseFolder(), Names);  // the temporaries are gone
    for (const std::string& Name : Names) EXPECT_EQ(Server.Folder().Read("rel/" + Name), "old " + Name);
    EXPECT_EQ(Run.Reports(), (Strings{"Error 5", "ErrorInfo 5 Error writing to destination file b.txt"}));
    EXPECT_EQ(Run.Item(1)->ServerReply(), "451 Requested action aborted: insufficient storage space.");
}

// vsftpd stops taking the data of a file it cannot write, and says why only on the control
// connection: the reply is kept all the same.
TEST(NetCopyVsftpdTest, AServerThatRefusesTheDataMidUploadGivesItsReply) {
    TVsftpdFixture Server;
    Server.SetFileSizeLimit(1 << 20);
    Server.Start();
    TTempFolder Local;
    Local.Write("big.bin", std::string(16 << 20, 'b'));
    TRecordedNetCopy Run;
    TNetCopyItem* Item = Run.AddItem(wpFtpUpload);
    Item->SetFTPHost("127.0.0.1");
    Item->SetFTPPort(Server.Port());
    Item->SetFTPUserID("anonymous");
    Item->SetURL(Local.File("big.bin"));
    Run.Copy->Execute();
    EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 0);
    EXPECT_EQ(Run.Reports(), (Strings{"Error 5", "ErrorInfo 5 Error writing to destination file big.bin"}));
    EXPECT_EQ(Item->ServerReply(), "451 Failure writing to local file.");
}

// A server that refuses a file midway, says so on the control connection and leaves the data
// connection open without reading it: the upload fails with its reply at once, whether the rest
// of the file still waits to be written or already lies in the buffers.
TEST(NetCopyRefusedUploadTest, AServerThatStopsReadingAndRepliesEndsTheUploadAtOnce) {
    TFtpServerFixture Server;
    Server.SetDiskFull("big", true);
    Server.Start();
    TTempFolder Local;
    for (const int Size : {1 << 20, 32 << 20}) {
        SCOPED_TRACE(Size);
        Local.Write("big.bin", std::string(size_t(Size), 'b'));
        TRecordedNetCopy Run;
        Run.AddFtpItem(wpFtpUpload, Server)->SetURL(Local.File("big.bin"));
        const auto Start = std::chrono::steady_clock::now();
        Run.Copy->Execute();
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(10));  // not the idle time-out
        EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 0);
        EXPECT_EQ(Run.Reports(), (Strings{"Error 5", "ErrorInfo 5 Error writing to destination file big.bin"}));
        EXPECT_EQ(Run.Item(0)->ServerReply(), "451 Requested action aborted: insufficient storage space.");
    }
}

// A refused login ends the run: servers that ban count every attempt.
TEST_F(NetCopyPublishFtpTest, ARefusedLoginIsTriedOnce) {
    Server.Start();
    for (const std::string& Name : Names) {
        Local.Write(Name, Name);
        Run.AddFtpItem(wpFtpUpload, Server, "user", "wrong")->SetURL(Local.File(Name));
    }
    Run.Copy->SetAllOrNothing(true);
    Run.Copy->Execute();
    EXPECT_EQ(Server.CommandCount("USER"), 1);
    EXPECT_EQ(Run.Item(0)->ServerReply(), "530 Authentication failed.");
}

// What is written waits in buffers while a slow server reads it: the progress follows what the
// server has taken, also while the upload waits for it to take the rest, and shows the whole file
// only once the server has it.
TEST(NetCopyUploadProgressTest, TheProgressFollowsWhatTheServerHasTaken) {
    constexpr Cardinal Size = 2 << 20;
    TFtpServerFixture Server;
    Server.SetThrottle(Size / 4);
    Server.Start();
    TTempFolder Local;
    Local.Write("big.bin", TestPattern(Size));
    TRecordedNetCopy Run;
    Run.AddFtpItem(wpFtpUpload, Server)->SetURL(Local.File("big.bin"));
    struct TStep {
        Cardinal Done;
        bool Waiting;
        std::uintmax_t ServerHas;
    };
    std::vector<TStep> Steps;
    std::string WaitingLabel;
    Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64 Done) {
        std::error_code Error;
        std::uintmax_t Has = std::filesystem::file_size(Server.Root() + "/big.bin.part", Error);
        Steps.push_back({Done, Run.Copy->WaitingForServer(), Error ? Size : Has});
        if (Run.Copy->WaitingForServer()) WaitingLabel = Run.Copy->ProgressState().SizeLabel;
    };
    Run.Copy->Execute();
    ASSERT_TRUE(Run.Item(0)->Success());
    // Never ahead of the server by more than its buffers and the bytes on their way hold.
    std::vector<Cardinal> WhileWaiting;
    for (const TStep& Step : Steps) {
        EXPECT_LE(Step.Done, Step.ServerHas + (512 << 10)) << Step.Done;
        if (Step.Waiting && (WhileWaiting.empty() || WhileWaiting.back() != Step.Done)) WhileWaiting.push_back(Step.Done);
        if (Step.Done == Size && !Step.Waiting) {
            EXPECT_EQ(Step.ServerHas, Size);
        }
    }
    EXPECT_GE(WhileWaiting.size(), 2u) << "the wait shows the server's pace: " << testing::PrintToString(WhileWaiting);
    EXPECT_TRUE(std::is_sorted(WhileWaiting.begin(), WhileWaiting.end()));
    EXPECT_EQ(Steps.back().Done, Size);
    EXPECT_EQ(WaitingLabel.rfind("Progress : ", 0), 0u) << WaitingLabel;
    EXPECT_NE(WaitingLabel.find(" of 2.10 Mb, waiting for the server"), std::string::npos) << WaitingLabel;
}

// A server that ends while an upload travels, whether the rest of the file still waits to be
// written or already lies in the buffers: the upload fails at once, not after the idle time-out.
TEST(NetCopyServerGoneTest, AServerThatEndsDuringAnUploadFailsItAtOnce) {
    TTempFolder Local;
    for (const int Size : {1 << 20, 32 << 20}) {
        SCOPED_TRACE(Size);
        TFtpServerFixture Server;
        Server.SetThrottle(64 << 10);
        Server.Start();
        Local.Write("big.bin", std::string(size_t(Size), 'b'));
        TRecordedNetCopy Run;
        Run.AddFtpItem(wpFtpUpload, Server)->SetURL(Local.File("big.bin"));
        std::optional<std::chrono::steady_clock::time_point> Stopped;
        Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64 Done) {
            if (Done < (128 << 10) || Stopped) return;
            Server.Stop();
            Stopped = std::chrono::steady_clock::now();
        };
        Run.Copy->Execute();
        ASSERT_TRUE(Stopped);
        EXPECT_LT(std::chrono::steady_clock::now() - *Stopped, std::chrono::seconds(10));
        EXPECT_EQ(Run.Copy->Items()->SuccessCount(), 0);
        EXPECT_EQ(Run.Reports(), (Strings{"Error 5", "ErrorInfo 5 Error writing to destination file big.bin"}));
    }
}

}  // namespace
