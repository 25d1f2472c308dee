// TNetCopy's HTTP and HTTPS transfers against a real server (and proxy) on loopback.
#include <chrono>
#include <filesystem>

#include "distribution/WcBase64.h"
#include "tests/distribution/NetCopyTestSupport.h"

namespace {

using enum TNetCopyProtocol;
using enum TNetCopyAuthentication;

// Windows that answer the login dialog with fixed values and count the calls.
class TScriptedUI : public TNetCopyUI {
public:
    void CreateProgressWindow(TNetCopy&) override {}
    void UpdateProgressWindow(TNetCopy&) override {}
    void FinishProgressWindow(TNetCopy&, bool) override {}
    void ProcessMessages() override {}
    bool ShowLoginDialog(const String& Caption, String& User, String& Password) override {
        Captions.push_back(Caption);
        User = "user";
        Password = "secret";
        return Answer;
    }
    bool Answer = true;
    std::vector<std::string> Captions;
};

class NetCopyHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Server.Start();
        Server.Folder().Write("pkg/setup.zip", TestPattern(30000));
        Server.Folder().Write("pkg/empty.txt", "");
    }
    TNetCopyItem* Download(const std::string& Url) {
        TNetCopyItem* Item = Run.AddItem(wpHttp);
        Item->SetURL(Url);
        Item->SetTargetDir(Local.Path());
        return Item;
    }
    THttpServerFixture Server;
    TTempFolder Local;
    TRecordedNetCopy Run;
};

TEST_F(NetCopyHttpTest, DownloadsAndNamesTheFileAfterItsFinalAddress) {
    Server.Folder().Write("pkg/final.txt", "final");
    TNetCopyItem* Plain = Download(Server.Url("/files/pkg/setup.zip"));
    TNetCopyItem* Redirected = Download(Server.Url("/redirect?to=") + Server.Url("/files/pkg/final.txt"));
    TNetCopyItem* NoLength = Download(Server.Url("/nolength/pkg/setup.zip"));
    NoLength->SetTargetFilename("nolength.zip");
    TNetCopyItem* Empty = Download(Server.Url("/files/pkg/empty.txt"));
    Run.Copy->Execute();

    EXPECT_TRUE(Plain->Success());
    EXPECT_EQ(Local.Read("setup.zip"), TestPattern(30000));
    EXPECT_TRUE(Redirected->Success());
    EXPECT_EQ(Local.Read("final.txt"), "final");
    EXPECT_TRUE(NoLength->Success());
    EXPECT_EQ(Local.Read("nolength.zip"), TestPattern(30000));
    EXPECT_FALSE(Empty->Success());  // an empty answer is no download
    EXPECT_FALSE(Local.Exists("empty.txt"));
    EXPECT_EQ(Run.Reports(), Strings{});
}

TEST_F(NetCopyHttpTest, FailedDownloadsReportAndLeaveTheOldFile) {
    Local.Write("setup.zip", "old");
    TNetCopyItem* Missing = Download(Server.Url("/files/pkg/none.zip"));
    TNetCopyItem* Short = Download(Server.Url("/short/pkg/setup.zip"));
    Short->SetTargetFilename("setup.zip");
    TNetCopyItem* Gone = Download("http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/x.zip");
    Run.Copy->Execute();

    EXPECT_FALSE(Missing->Success());
    EXPECT_FALSE(Short->Success());
    EXPECT_FALSE(Gone->Success());
    EXPECT_EQ(Local.Read("setup.zip"), "old");
    EXPECT_EQ(Run.Reports(), (Strings{"Error 404", "ErrorInfo 404 Returned http error code 404", "Error 4",
                                      "ErrorInfo 4 Error reading source file " + Server.Url("/short/pkg/setup.zip"),
                                      "URLNotFound " + Gone->URL()}));
    EXPECT_EQ(Run.Copy->LastUpdateStatus(), TNetCopyStatus::wusFailed);
}

TEST_F(NetCopyHttpTest, BasicAuthenticationAsksOnlyWhenItMay) {
    const std::string Url = Server.Url("/auth/pkg/setup.zip");
    TNetCopyItem* Never = Download(Url);
    TNetCopyItem* AutoUnattended = Download(Url);
    AutoUnattended->SetAuthenticate(waAuto);
    Run.Copy->Execute();
    EXPECT_FALSE(Never->Success());
    EXPECT_FALSE(AutoUnattended->Success());  // no windows: the dialog answers Cancel
    EXPECT_EQ(Run.Reports(), (Strings{"Error 401", "ErrorInfo 401 Returned http error code 401"}));

    TScriptedUI UI;
    TNetCopyUI* Previous = SetNetCopyUI(&UI);
    TRecordedNetCopy Asked;
    TNetCopyItem* Auto = Asked.AddItem(wpHttp);
    Auto->SetURL(Url);
    Auto->SetTargetDir(Local.Path());
    Auto->SetAuthenticate(waAuto);
    TNetCopyItem* Always = Asked.AddItem(wpHttp);
    Always->SetURL(Url);
    Always->SetTargetDir(Local.Path() + "/b");
    Always->SetAuthenticate(waAlways);
    Always->SetHTTPUserID("user");
    Always->SetHTTPPassword("secret");
    Asked.Copy->Execute();
    SetNetCopyUI(Previous);

    EXPECT_TRUE(Auto->Success());
    EXPECT_TRUE(Always->Success());
    EXPECT_EQ(UI.Captions, Strings{"Connect to 127.0.0.1:" + std::to_string(Server.Port())});
    const std::string Header = "Basic " + EncodeBase64("user:secret");
    auto Log = Server.RequestLog();
    ASSERT_EQ(Log.size(), 5u);  // two refused, then 401 and the retry, then one with the header at once
    EXPECT_EQ(Log[2], "GET /auth/pkg/setup.zip -");
    EXPECT_EQ(Log[3], "GET /auth/pkg/setup.zip " + Header);
    EXPECT_EQ(Log[4], "GET /auth/pkg/setup.zip " + Header);
}

TEST_F(NetCopyHttpTest, AuthorizationIsNotSentToTheHostARedirectNames) {
    TNetCopyItem* Item = Download(Server.Url("/redirect?to=") + Server.LocalhostUrl("/files/pkg/setup.zip"));
    Item->SetHTTPUserID("user");
    Item->SetHTTPPassword("secret");
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Success());
    auto Log = Server.RequestLog();
    ASSERT_EQ(Log.size(), 2u);
    EXPECT_EQ(Log[1], "GET /files/pkg/setup.zip -");
}

// An address written with blanks and letters beyond ASCII goes out escaped; the file keeps the
// name the address gives, as it would were the address written escaped and decoded.
TEST_F(NetCopyHttpTest, AnAddressWithBlanksAndLettersBeyondAsciiNamesTheFileAsWritten) {
    Server.Folder().Write("pkg/My Notes \xc3\xa9t\xc3\xa9.txt", "notes");
    TNetCopyItem* Item = Download(Server.Url("/files/pkg/My Notes \xc3\xa9t\xc3\xa9.txt"));
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Success());
    EXPECT_EQ(Local.Read("My Notes \xc3\xa9t\xc3\xa9.txt"), "notes");
}

TEST_F(NetCopyHttpTest, DecodedNamesThatLeaveTheFolderAreRefused) {
    Server.Folder().Write("pkg/a b.zip", "blank");
    Server.Folder().Write("evil.zip", "evil");
    TNetCopyItem* Decoded = Download(Server.Url("/files/pkg/a%20b.zip"));
    TNetCopyItem* Escaping = Download(Server.Url("/files/pkg/..%2Fevil.zip"));
    Run.Copy->SetAutoURLDecode(true);
    Run.Copy->Execute();
    EXPECT_TRUE(Decoded->Success());
    EXPECT_EQ(Local.Read("a b.zip"), "blank");
    EXPECT_FALSE(Escaping->Success());
    EXPECT_TRUE(Run.Has("ErrorInfo 3 Cannot create file " + Local.Path() + "\\../evil.zip"));
}

TEST_F(NetCopyHttpTest, CancelDeletesThePartialDownload) {
    Server.Folder().Write("pkg/big.bin", TestPattern(3 << 20));
    TNetCopyItem* Item = Download(Server.Url("/files/pkg/big.bin"));
    Download(Server.Url("/files/pkg/setup.zip"));
    Run.Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64 Done) {
        if (Done >= 8192) Run.Copy->CancelCopy();
    };
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Cancelled());
    EXPECT_FALSE(Local.Exists("big.bin"));
    EXPECT_FALSE(Local.Exists("setup.zip"));
}

// The user presses Cancel two seconds into a download the server holds: the window's pump runs
// while the transfer waits, and the wait ends at once.
TEST_F(NetCopyHttpTest, CancelEndsADownloadTheServerHolds) {
    class TCancellingUI : public TScriptedUI {
    public:
        explicit TCancellingUI(TNetCopy& ACopy) : Copy(ACopy) {}
        void ProcessMessages() override {
            if (std::chrono::steady_clock::now() - Started >= std::chrono::seconds(2)) Copy.CancelCopy();
        }
        TNetCopy& Copy;
        const std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
    };
    Server.Folder().Write("pkg/slow.bin", std::string(1000, 's'));
    Local.Write("slow.bin", "old");
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        SCOPED_TRACE(Mode);
        TRecordedNetCopy Held;
        TNetCopyItem* Item = Held.AddItem(wpHttp);
        Item->SetURL(Server.Url(std::string("/") + Mode + "/pkg/slow.bin"));
        Item->SetTargetDir(Local.Path());
        TCancellingUI UI(*Held.Copy);
        TNetCopyUI* Previous = SetNetCopyUI(&UI);
        Held.Copy->Execute();
        SetNetCopyUI(Previous);

        // Two seconds to the cancel, at most one to the end, one more for a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - UI.Started, std::chrono::seconds(4));
        EXPECT_TRUE(Item->Cancelled());
        EXPECT_FALSE(Item->Success());
        EXPECT_EQ(Local.Read("slow.bin"), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Local.Path()), {}), 1);  // no partial file
        EXPECT_EQ(Held.Reports(), Strings{});  // a cancel is no read error
    }
}

TEST_F(NetCopyHttpTest, UploadsWithPutAndPostAndReadsTheAnswer) {
    Local.Write("report.bin", TestPattern(20000));
    struct TCase {
        TNetCopyHTTPCommand Command;
        std::string Path;
        bool Success;
    };
    for (const TCase& Case : {TCase{TNetCopyHTTPCommand::hcPut, "/upload/put.bin", true},
                              TCase{TNetCopyHTTPCommand::hcPost, "/upload/post.bin", true},
                              TCase{TNetCopyHTTPCommand::hcPut, "/status/500", false}}) {
        TNetCopyItem* Item = Run.AddItem(wpHttpUpload);
        Item->SetURL(Server.Url(Case.Path));
        Item->SetTargetDir(Local.Path());
        Item->SetTargetFilename("report.bin");
        Item->SetHTTPCommand(Case.Command);
    }
    TNetCopyItem* Missing = Run.AddItem(wpHttpUpload);
    Missing->SetURL(Server.Url("/upload/none.bin"));
    Missing->SetTargetDir(Local.Path());
    Run.Copy->Execute();

    EXPECT_TRUE(Run.Item(0)->Success());
    EXPECT_TRUE(Run.Item(1)->Success());
    EXPECT_FALSE(Run.Item(2)->Success());
    EXPECT_FALSE(Missing->Success());
    EXPECT_EQ(Server.Folder().Read("uploads/put.bin"), TestPattern(20000));
    EXPECT_EQ(Server.Folder().Read("uploads/post.bin"), TestPattern(20000));
    EXPECT_EQ(Run.Reports(), (Strings{"Error 500", "ErrorInfo 500 Returned http error code 500"}));
    auto Log = Server.RequestLog();
    EXPECT_EQ(Log[0], "PUT /upload/put.bin -");
    EXPECT_EQ(Log[1], "POST /upload/post.bin -");

    TRecordedNetCopy Gone;
    TNetCopyItem* Item = Gone.AddItem(wpHttpUpload);
    Item->SetURL("http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/upload/report.bin");
    Item->SetTargetDir(Local.Path());
    Gone.Copy->Execute();
    EXPECT_FALSE(Item->Success());
    EXPECT_EQ(Gone.Reports(), (Strings{"Error 12029", "ErrorInfo 12029 " + WinInetErrorText(12029)}));
}

TEST(NetCopyHttpsTest, DownloadAndUploadUseTlsWithACheckedCertificate) {
    THttpServerFixture Server;
    Server.Start(true);
    Server.Folder().Write("secure.txt", "secure");
    TTempFolder Local;
    Local.Write("up.txt", "upload");
    auto Items = [&](TRecordedNetCopy& Run) {
        TNetCopyItem* Down = Run.AddItem(wpHttp);
        Down->SetURL(Server.Url("/files/secure.txt"));
        Down->SetTargetDir(Local.Path());
        TNetCopyItem* Up = Run.AddItem(wpHttpUpload);
        Up->SetURL(Server.Url("/upload/up.txt"));
        Up->SetTargetDir(Local.Path());
        Up->SetHTTPCommand(TNetCopyHTTPCommand::hcPut);
    };
    TRecordedNetCopy Untrusted;
    Items(Untrusted);
    Untrusted.Copy->Execute();
    EXPECT_FALSE(Untrusted.Item(0)->Success());
    EXPECT_FALSE(Untrusted.Item(1)->Success());
    EXPECT_TRUE(Untrusted.Has("Error 12045"));

    InternetAddTrustedCertificates(Server.CertificateFile());
    TRecordedNetCopy Trusted;
    Items(Trusted);
    Trusted.Copy->Execute();
    EXPECT_TRUE(Trusted.Item(0)->Success());
    EXPECT_TRUE(Trusted.Item(1)->Success());
    EXPECT_EQ(Local.Read("secure.txt"), "secure");
    EXPECT_EQ(Server.Folder().Read("uploads/up.txt"), "upload");
}

TEST(NetCopyProxyTest, ProxyCredentialsGoToTheProxyOnly) {
    THttpServerFixture Server;
    Server.Start();
    Server.Folder().Write("a.txt", "via proxy");
    TProxyFixture Proxy;
    Proxy.Start("puser", "ppass");
    TTempFolder Local;
    TRecordedNetCopy Run;
    TNetCopyItem* Item = Run.AddItem(wpHttp);
    Item->SetURL(Server.Url("/files/a.txt"));
    Item->SetTargetDir(Local.Path());
    Run.Copy->SetProxy(Proxy.Address());
    Run.Copy->SetProxyUserID("puser");
    Run.Copy->SetProxyPassword("ppass");
    Run.Copy->Execute();
    EXPECT_TRUE(Item->Success());
    EXPECT_EQ(Local.Read("a.txt"), "via proxy");
    EXPECT_NE(Proxy.Log().find("GET " + Server.Url("/files/a.txt")), std::string::npos);
    EXPECT_EQ(Server.RequestLog(), Strings{"GET /files/a.txt -"});
}

}  // namespace
