// TNetUpdate against a server that sends without end, announces more than the entry's size,
// stalls, trickles or never answers: the download stops where the control file says, and a
// waiting transfer ends when the client is cancelled.
#include <chrono>
#include <filesystem>

#include "platform/core/Thread.h"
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
    // What the run left in the download folder besides the control file.
    bool DownloadLeftBehind() const {
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Temp.Path()))
            if (Entry.is_regular_file() && Entry.path().extension() != ".inf") return true;
        return false;
    }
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
    Serve("hostile/slow.bin", std::string(1000, 's'));
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        SCOPED_TRACE(Mode);
        Statuses.clear();
        const std::string Address = Server->Url(std::string("/") + Mode + "/hostile/slow.bin");
        Update->SetURL(ControlFile(Mode, Address, "filesize=1000\r\n"));
        bool Done = false;
        Update->OnThreadUpdateDone = [&](TObject*) { Done = true; };
        Update->DoThreadUpdate(false);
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

// Without Cancel, a server that trickles less than a slow line carries fails after the receive
// time-out.
TEST_F(NetUpdateHostileTest, TricklingServerTimesOut) {
    Serve("hostile/slow.bin", std::string(1000, 's'));
    const std::string Address = Server->Url("/trickle/hostile/slow.bin");
    Update->SetReceiveTimeOut(2000);
    SetNetUpdateUI(nullptr);  // refusals go to standard error
    Update->SetURL(ControlFile("timeout", Address, "filesize=1000\r\n"));
    const auto Start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    Update->DoUpdate(false);
    const std::string Errors = testing::internal::GetCapturedStderr();
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(15));
    EXPECT_NE(Errors.find("Refused " + Address + ": the transfer did not end cleanly: The operation timed out\n"),
              std::string::npos)
        << Errors;
    EXPECT_FALSE(App.Exists("data/slow.bin"));
}
