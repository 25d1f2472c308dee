// TNetUpdate against a server that sends without end, announces more than the entry's size,
// stalls, trickles or never answers: the download stops where the control file says, when it
// arrives too slowly, at its deadline, and when the client is cancelled.
#include <atomic>
#include <chrono>
#include <filesystem>

#include "platform/core/Thread.h"
#include "platform/win/Clock.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

class NetUpdateHostileTest : public NetUpdateTest {
protected:
    void SetUp() override {
        NetUpdateTest::SetUp();
        Update->SetAllowUnverifiedUpdates(true);
    }
    // Serves a control file whose one entry comes from Address with the further Keys.
    std::string ControlFile(const std::string& Name, const std::string& Address, const std::string& Keys) {
        return Serve("hostile/" + Name + ".inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=" +
                                                     Address + "\r\ntargetdir=" + App.File("data") + "\r\n" + Keys);
    }
    // The run's time is the manual clock's: a download's deadline passes only as a test says.
    // Without Deadline the rate is watched over the default 30 seconds.
    void UseManualClock(bool Deadline = true) {
        FOldClock = SetClock(&Clock);
        FClockSet = true;
        if (!Deadline) return;
        Update->SetMinTransferRate(100);  // a minute and ten seconds for 1,000 bytes
        Update->SetReceiveTimeOut(3600000);  // the rate is watched over an hour: the deadline comes first
    }
    void TearDown() override {
        if (FClockSet) SetClock(FOldClock);
        NetUpdateTest::TearDown();
    }
    // Starts a threaded run whose one entry the server holds as Mode says ("stall", "trickle",
    // "silent"); Done is set at the run's end. Answers the entry's address.
    std::string StartHeldDownload(const char* Mode, bool& Done) {
        Serve("hostile/slow.bin", std::string(1000, 's'));
        Statuses.clear();
        const std::string Address = Server->Url(std::string("/") + Mode + "/hostile/slow.bin");
        Update->SetURL(ControlFile(Mode, Address, "filesize=1000\r\n"));
        Done = false;
        Update->OnThreadUpdateDone = [&Done](TObject*) { Done = true; };
        Update->DoThreadUpdate(false);
        return Address;
    }
    // What the run left in the download folder besides the control file.
    bool DownloadLeftBehind() const {
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Temp.Path()))
            if (Entry.is_regular_file() && Entry.path().extension() != ".inf") return true;
        return false;
    }

    TManualClock Clock;

private:
    TClock* FOldClock = nullptr;
    bool FClockSet = false;
};

}  // namespace

TEST_F(NetUpdateHostileTest, DownloadsStopAtTheEntrysSizeOrTheClientsLimit) {
    Serve("hostile/file.bin", "12345678");
    const struct {
        const char* Mode;
        const char* Keys;
        Int64 Limit;
    } Cases[] = {
        {"endless", "filesize=8\r\n", 8},
        {"huge", "filesize=8\r\n", 8},
        {"endless", "", 100000},
        {"huge", "", 100000},
    };
    Update->SetMaxFileSize(100000);
    SetNetUpdateUI(nullptr);  // refusals go to standard error
    for (const auto& Case : Cases) {
        const std::string Address = Server->Url(std::string("/") + Case.Mode + "/hostile/file.bin");
        SCOPED_TRACE(Address + " " + Case.Keys);
        Statuses.clear();
        Update->SetURL(ControlFile(Case.Mode, Address, Case.Keys));
        testing::internal::CaptureStderr();
        Update->DoUpdate(false);
        const std::string Errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(HasStatus("Download larger than the size limit refused : " + Address + " (" +
                              std::to_string(Case.Limit) + ")"));
        EXPECT_NE(Errors.find("Refused " + Address + ": it is larger than the limit of " + std::to_string(Case.Limit) +
                              " bytes\n"),
                  std::string::npos)
            << Errors;
        EXPECT_FALSE(App.Exists("data/file.bin"));
        EXPECT_FALSE(DownloadLeftBehind());
        EXPECT_FALSE(Succeeded);
    }
}

// Cancel from the main thread two seconds into a threaded run whose server holds the download.
TEST_F(NetUpdateHostileTest, CancelEndsAWaitingDownloadWithinASecond) {
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        SCOPED_TRACE(Mode);
        bool Done = false;
        StartHeldDownload(Mode, Done);
        const auto Start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - Start < std::chrono::seconds(2)) CheckSynchronize(50);
        ASSERT_FALSE(Done) << "the server held the download";
        Update->Cancel();
        const auto Cancelled = std::chrono::steady_clock::now();
        while (!Done && std::chrono::steady_clock::now() - Cancelled < std::chrono::seconds(60)) CheckSynchronize(50);
        ASSERT_TRUE(Done);
        EXPECT_LT(std::chrono::steady_clock::now() - Cancelled, std::chrono::seconds(3));
        EXPECT_TRUE(HasStatus("NetUpdate process cancelled")) << testing::PrintToString(Statuses);
        EXPECT_FALSE(App.Exists("data/slow.bin"));
        EXPECT_FALSE(DownloadLeftBehind());
        EXPECT_FALSE(Succeeded);
    }
}

// A control file or an entry that arrives slower than MinTransferRate, or stops arriving, for the
// receive time-out is stopped then, long before its deadline, and the report says which it was.
TEST_F(NetUpdateHostileTest, SlowOrStalledTransfersStopAfterTheReceiveTimeOut) {
    // Large enough that the first 90 % arrive faster than the rate.
    Serve("hostile/slow.bin", std::string(100000, 's'));
    Serve("hostile/slow.inf", "[update]\r\nunconditional=1\r\n;" + std::string(100000, 's') + "\r\n");
    const std::string TooSlow = "it arrived at less than 1000 bytes a second for 2 seconds";
    const struct {
        const char* Mode;
        bool ControlFile;
        const char* Status;
        std::string Reason;
    } Cases[] = {
        {"trickle", false, "Download too slow, stopped : ", TooSlow},
        {"slowheaders", false, "Download too slow, stopped : ", TooSlow},
        {"stall90", false, "Download stalled, stopped : ", "nothing of it arrived for 2 seconds"},
        {"slowheaders", true, "Download too slow, stopped : ", TooSlow},
        {"stall90", true, "Download stalled, stopped : ", "nothing of it arrived for 2 seconds"},
    };
    Update->SetMinTransferRate(1000);
    Update->SetReceiveTimeOut(2000);
    SetNetUpdateUI(nullptr);  // refusals go to standard error
    for (const auto& Case : Cases) {
        const std::string Address = Server->Url(std::string("/") + Case.Mode + "/hostile/" +
                                                (Case.ControlFile ? "slow.inf" : "slow.bin"));
        SCOPED_TRACE(Address);
        Statuses.clear();
        Update->SetURL(Case.ControlFile ? Address : ControlFile(Case.Mode, Address, "filesize=100000\r\n"));
        const auto Start = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        Update->DoUpdate(false);
        const std::string Errors = testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(15));
        EXPECT_TRUE(HasStatus(Case.Status + Address)) << testing::PrintToString(Statuses);
        EXPECT_TRUE(HasStatus(Case.ControlFile ? "Update control file not found" : "Cannot download update file : " + Address));
        EXPECT_NE(Errors.find("Refused " + Address + ": " + Case.Reason + "\n"), std::string::npos) << Errors;
        EXPECT_FALSE(App.Exists("data/slow.bin"));
        EXPECT_FALSE(DownloadLeftBehind());
        EXPECT_FALSE(Succeeded);
    }
}

// A download must arrive within a minute and its expected size at MinTransferRate: the size its
// control file gives, else the length its server announces. The clock moves while the file arrives.
TEST_F(NetUpdateHostileTest, ADownloadMustArriveWithinItsDeadline) {
    UseManualClock();
    Serve("hostile/deadline.bin", std::string(1000, 'd'));
    const std::string Address = Server->Url("/files/hostile/deadline.bin");
    const struct {
        const char* Keys;
        ULONGLONG Taken;
        bool Arrives;
    } Cases[] = {
        {"filesize=1000\r\n", 69000, true},
        {"filesize=1000\r\n", 71000, false},
        {"", 69000, true},
        {"", 71000, false},
    };
    SetNetUpdateUI(nullptr);  // refusals go to standard error
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Keys) + " " + std::to_string(Case.Taken));
        std::filesystem::remove(App.File("data/deadline.bin"));
        Statuses.clear();
        Succeeded = false;
        bool Taken = false;
        Update->OnFileProgress = [&](TObject*, const String& FileName, Integer, Integer) {
            if (!EndsStr("deadline.bin", FileName) || std::exchange(Taken, true)) return;
            Clock.Advance(Case.Taken);
        };
        Update->SetURL(ControlFile("deadline", Address, Case.Keys));
        testing::internal::CaptureStderr();
        Update->DoUpdate(false);
        const std::string Errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Succeeded, Case.Arrives);
        EXPECT_EQ(App.Exists("data/deadline.bin"), Case.Arrives);
        EXPECT_EQ(HasStatus("Download too slow, stopped at its deadline : " + Address), !Case.Arrives);
        EXPECT_EQ(Errors.find("Refused " + Address +
                              ": it did not arrive within 70 seconds, the time its size allows at 100 bytes a second\n") !=
                      std::string::npos,
                  !Case.Arrives)
            << Errors;
        EXPECT_FALSE(DownloadLeftBehind());
    }
}

// A server that stalls, trickles or never answers holds a download only until its deadline (the
// main thread moves the clock while the threaded run waits on the server).
TEST_F(NetUpdateHostileTest, AServerThatHoldsADownloadIsLeftAtItsDeadline) {
    UseManualClock();
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        SCOPED_TRACE(Mode);
        std::atomic<bool> Started{false};
        Update->OnBeforeFileDownload = [&](TObject*, Integer, const String&, String&) { Started = true; };
        bool Done = false;
        const std::string Address = StartHeldDownload(Mode, Done);
        while (!Done) {
            CheckSynchronize(50);
            if (Started) Clock.Advance(10000);
        }
        EXPECT_TRUE(HasStatus("Download too slow, stopped at its deadline : " + Address)) << testing::PrintToString(Statuses);
        EXPECT_FALSE(HasStatus("NetUpdate process cancelled"));
        EXPECT_FALSE(App.Exists("data/slow.bin"));
        EXPECT_FALSE(DownloadLeftBehind());
        EXPECT_FALSE(Succeeded);
    }
}

// With the defaults a download that stops arriving is given up 30 seconds after its last data, not
// at the deadline its size allows (the entry gives none: over 72 hours away).
TEST_F(NetUpdateHostileTest, WithTheDefaultsAStalledDownloadStopsAfterThirtySeconds) {
    UseManualClock(false);
    Serve("hostile/stalled.bin", std::string(1000000, 's'));
    const std::string Address = Server->Url("/stall90/hostile/stalled.bin");
    std::atomic<bool> Arrived{false};
    Update->OnFileProgress = [&](TObject*, const String&, Integer Pos, Integer) { Arrived = Pos >= 900000; };
    Update->SetURL(ControlFile("defaults", Address, ""));
    bool Done = false;
    Update->OnThreadUpdateDone = [&Done](TObject*) { Done = true; };
    Update->DoThreadUpdate(false);
    // Moves the clock to Seconds after the last data, then gives the run Patience to notice.
    ULONGLONG Waited = 0;
    const auto WaitUntil = [&](ULONGLONG Seconds, std::chrono::milliseconds Patience) {
        auto Start = std::chrono::steady_clock::now();
        while (!Done && std::chrono::steady_clock::now() - Start < Patience) {
            CheckSynchronize(50);
            if (Waited >= Seconds * 1000) continue;
            Clock.Advance(1000);
            Waited += 1000;
            Start = std::chrono::steady_clock::now();
        }
    };
    const auto Begun = std::chrono::steady_clock::now();
    while (!Arrived && !Done && std::chrono::steady_clock::now() - Begun < std::chrono::seconds(20)) CheckSynchronize(50);
    WaitUntil(29, std::chrono::milliseconds(500));
    EXPECT_FALSE(Done);
    WaitUntil(31, std::chrono::seconds(20));  // the run may have seen the last data a second late
    ASSERT_TRUE(Done);
    EXPECT_TRUE(HasStatus("Download stalled, stopped : " + Address)) << testing::PrintToString(Statuses);
    EXPECT_FALSE(App.Exists("data/stalled.bin"));
    EXPECT_FALSE(Succeeded);
}
