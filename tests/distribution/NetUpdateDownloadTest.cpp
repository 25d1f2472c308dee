// TNetUpdate: names from addresses, local copies, LZ expansion and the log lines of downloads.
#include <sys/stat.h>

#include <filesystem>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/SzddFormat.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

using NetUpdateDownloadTest = NetUpdateTest;

TEST_F(NetUpdateDownloadTest, NamesComeFromTheLastPartOfAnAddress) {
    const struct {
        const char* Address;
        const char* File;
        const char* Domain;
    } Cases[] = {
        {"http://host/dir/a.zip", "a.zip", "host"},
        {"http://host:8080/get.php?file=a.zip", "file=a.zip", "host:8080"},
        {"ftp://host\\dir\\b.cab", "b.cab", "host"},
        {"plain.txt", "plain.txt", "plain.txt"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Update->URLtoFile(Case.Address), Case.File) << Case.Address;
        EXPECT_EQ(TNetUpdate::URLToDomain(Case.Address), Case.Domain) << Case.Address;
    }
    Update->OnFileNameFromURL = [](TObject*, const String&, String& Name) { Name = "../escape.txt"; };
    EXPECT_FALSE(Update->URLGetFile(nullptr, Serve("names/a.txt", "a"), false, App.Path() + "/"));
    EXPECT_TRUE(HasStatus("Unsafe file name refused : ../escape.txt"));
    EXPECT_FALSE(FileExists(App.Path() + "/../escape.txt"));
}

TEST_F(NetUpdateDownloadTest, LocalCopiesReplaceOnlyWithACompleteFile) {
    App.Write("source.txt", "new");
    App.Write("empty.txt", "");
    App.Write("target.txt", "old");
    EXPECT_FALSE(Update->CopyLocalFile(App.File("source.txt"), App.File("source.txt")));
    EXPECT_TRUE(HasStatus("Equal source and target files : " + App.File("source.txt")));
    EXPECT_FALSE(Update->CopyLocalFile(App.File("missing.txt"), App.File("target.txt")));
    EXPECT_TRUE(HasStatus("File not found : " + App.File("missing.txt")));
    EXPECT_FALSE(Update->CopyLocalFile(App.File("empty.txt"), App.File("target.txt")));
    EXPECT_TRUE(HasStatus("Zero length source file : " + App.File("empty.txt")));
    EXPECT_EQ(App.Read("target.txt"), "old");

    chmod(App.File("target.txt").c_str(), 0444);  // a read-only target is replaced all the same
    EXPECT_TRUE(Update->CopyLocalFile(App.File("source.txt"), App.File("target.txt")));
    EXPECT_EQ(App.Read("target.txt"), "new");

    Update->OnProgressCancel = [](TObject*, bool& Cancel) { Cancel = true; };
    App.Write("other.txt", "other");
    EXPECT_FALSE(Update->CopyLocalFile(App.File("other.txt"), App.File("target.txt")));
    EXPECT_EQ(App.Read("target.txt"), "new");
    EXPECT_TRUE(HasStatus("NetUpdate process cancelled"));
}

TEST_F(NetUpdateDownloadTest, LZFilesExpandUnderTheirRecordedName) {
    const std::string Text = "expanded";
    const std::vector<Byte> Packed = Szdd::Compress(std::vector<Byte>(Text.begin(), Text.end()), 'e');
    App.Write("tool.ex_", std::string(Packed.begin(), Packed.end()));
    EXPECT_EQ(Update->ExpandLZFile(App.File("tool.ex_")), App.File("tool.exe"));
    EXPECT_EQ(App.Read("tool.exe"), Text);
    EXPECT_FALSE(App.Exists("tool.ex_"));

    // A file that is not compressed is left as it is.
    App.Write("plain.ex_", "plain");
    EXPECT_EQ(Update->ExpandLZFile(App.File("plain.ex_")), App.File("plain.ex_"));
    EXPECT_EQ(App.Read("plain.ex_"), "plain");
}

TEST_F(NetUpdateDownloadTest, HttpAuthenticationAsksThroughTheLoginDialog) {
    const std::string Address = Serve("auth/secret.txt", "secret data");
    const std::string Protected = Server->Url("/auth/auth/secret.txt");
    Update->SetAuthenticate(TNetUpdateAuthentication::waAuto);
    EXPECT_TRUE(Update->StartConnection() == 0);
    // Unattended the login dialog answers Cancel.
    EXPECT_FALSE(Update->URLGetFile(Update->HintConnect(), Protected, false, App.Path() + "/"));
    EXPECT_TRUE(HasStatus("Authentication cancelled"));
    Update->SetUserID("user");
    Update->SetPassword("secret");
    EXPECT_TRUE(Update->URLGetFile(Update->HintConnect(), Protected, false, App.Path() + "/"));
    EXPECT_EQ(App.Read("secret.txt"), "secret data");
    Update->StopConnection();
}

TEST_F(NetUpdateDownloadTest, AnErrorInTheMiddleOfADownloadLeavesNoTemporaryFile) {
    App.Write("data.bin", "old");
    const std::string Address = Serve("big/data.bin", std::string(100000, 'x'));
    Update->OnFileProgress = [](TObject*, const String&, Integer, Integer) { throw Exception("stopped by the handler"); };
    ASSERT_EQ(Update->StartConnection(), 0);
    EXPECT_THROW(Update->URLGetFile(Update->HintConnect(), Address, false, App.Path() + "/"), Exception);
    Update->StopConnection();
    EXPECT_EQ(App.Read("data.bin"), "old");
    std::vector<std::string> Left;
    for (const auto& Entry : std::filesystem::directory_iterator(App.Path())) Left.push_back(Entry.path().filename());
    EXPECT_EQ(Left, std::vector<std::string>{"data.bin"});
}

TEST_F(NetUpdateDownloadTest, ProxyCredentialsGoToTheProxyOnly) {
    TProxyFixture Proxy;
    Proxy.Start("puser", "ppass");
    const std::string Address = Serve("proxy/a.txt", "via proxy");
    Update->SetProxy(Proxy.Address());
    Update->SetProxyUserID("puser");
    Update->SetProxyPassword("ppass");
    ASSERT_EQ(Update->StartConnection(), 0);
    EXPECT_TRUE(Update->URLGetFile(Update->HintConnect(), Address, false, App.Path() + "/"));
    Update->StopConnection();
    EXPECT_EQ(App.Read("a.txt"), "via proxy");
    EXPECT_NE(Proxy.Log().find("GET " + Address), std::string::npos);
    const std::vector<std::string> Requests = Server->RequestLog();
    EXPECT_NE(std::find(Requests.begin(), Requests.end(), "GET /files/proxy/a.txt -"), Requests.end());
}

}  // namespace
