// The inet layer against real servers on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/inet/WinInet.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TestServers.h"

namespace {

struct THandle {
    HINTERNET Value = nullptr;
    THandle(HINTERNET AValue = nullptr) : Value(AValue) {}
    ~THandle() {
        if (Value) InternetCloseHandle(Value);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    operator HINTERNET() const { return Value; }
};

std::string Pattern(size_t Size) {
    std::string Data(Size, '\0');
    for (size_t I = 0; I < Size; ++I) Data[I] = char((I * 131 + I / 7) & 0xFF);
    return Data;
}

bool WriteAll(HINTERNET File, const std::string& Data, size_t Block) {
    for (size_t At = 0; At < Data.size(); At += Block) {
        DWORD Written = 0;
        DWORD Count = DWORD(std::min(Block, Data.size() - At));
        if (!InternetWriteFile(File, Data.data() + At, Count, &Written) || Written != Count) return false;
    }
    return true;
}

// Reads in blocks to the end; false when a read fails (the data so far stays in Data).
bool ReadAll(HINTERNET File, std::string& Data, DWORD Block = 4096) {
    std::vector<char> Buffer(Block);
    for (;;) {
        DWORD Read = 0;
        if (!InternetReadFile(File, Buffer.data(), Block, &Read)) return false;
        if (Read == 0) return true;
        Data.append(Buffer.data(), Read);
    }
}

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Server.Start({{"user", "secret", "", "elradfmwMT"}, {"reader", "secret", "", "elr"}});
        Session.Value = InternetOpen("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
        ASSERT_TRUE(Session.Value);
    }
    HINTERNET Connect(const char* User = "user", const char* Password = "secret", bool Passive = true) {
        return InternetConnect(Session, "127.0.0.1", INTERNET_PORT(Server.Port()), User, Password,
                               INTERNET_SERVICE_FTP, Passive ? INTERNET_FLAG_PASSIVE : 0, 0);
    }
    TFtpServerFixture Server;
    THandle Session;
};

TEST_F(FtpTest, LoginFailuresCarryTheirErrors) {
    EXPECT_EQ(Connect("user", "wrong"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_LOGIN_FAILURE);
    Server.Stop();
    EXPECT_EQ(Connect(), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
}

TEST_F(FtpTest, UploadListDownloadDeleteInPassiveAndActiveMode) {
    for (bool Passive : {true, false}) {
        SCOPED_TRACE(Passive ? "passive" : "active");
        THandle Connection(Connect("user", "secret", Passive));
        ASSERT_TRUE(Connection.Value);
        const std::string Data = Pattern(300000);

        ASSERT_TRUE(FtpCreateDirectory(Connection, "pub"));
        ASSERT_TRUE(FtpSetCurrentDirectory(Connection, "pub"));
        {
            THandle File(FtpOpenFile(Connection, "data.bin", GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0));
            ASSERT_TRUE(File.Value);
            EXPECT_FALSE(FtpSetCurrentDirectory(Connection, "/"));  // one transfer at a time
            EXPECT_EQ(GetLastError(), ERROR_FTP_TRANSFER_IN_PROGRESS);
            ASSERT_TRUE(WriteAll(File, Data, 4096));
            ASSERT_TRUE(InternetCloseHandle(File.Value));
            File.Value = nullptr;
        }
        EXPECT_EQ(Server.Folder().Read("pub/data.bin"), Data);

        WIN32_FIND_DATA Found;
        THandle Find(FtpFindFirstFile(Connection, "*.bin", &Found, INTERNET_FLAG_RELOAD, 0));
        ASSERT_TRUE(Find.Value);
        EXPECT_STREQ(Found.cFileName, "data.bin");
        EXPECT_EQ(Found.nFileSizeLow, Data.size());
        EXPECT_NE(Found.ftLastWriteTime.dwHighDateTime, 0u);
        EXPECT_FALSE(InternetFindNextFile(Find, &Found));
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);

        {
            THandle File(FtpOpenFile(Connection, "/pub/data.bin", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0));
            ASSERT_TRUE(File.Value);
            EXPECT_EQ(FtpGetFileSize(File, nullptr), Data.size());
            std::string Received;
            ASSERT_TRUE(ReadAll(File, Received, 1000));
            EXPECT_EQ(Received, Data);
        }
        ASSERT_TRUE(FtpDeleteFile(Connection, "data.bin"));
        EXPECT_FALSE(Server.Folder().Exists("pub/data.bin"));
        EXPECT_EQ(FtpFindFirstFile(Connection, "data.bin", &Found, 0, 0), nullptr);
        ASSERT_TRUE(FtpSetCurrentDirectory(Connection, ".."));
        RunProgram({"/bin/rmdir", Server.Folder().File("pub")});
    }
}

TEST_F(FtpTest, CurrentDirectoryFollowsRelativeAndAbsolutePaths) {
    Server.Folder().Write("a/b/c/file.txt", "x");
    THandle Connection(Connect());
    char Directory[256];
    DWORD Length = sizeof Directory;
    ASSERT_TRUE(FtpGetCurrentDirectory(Connection, Directory, &Length));
    EXPECT_STREQ(Directory, "/");
    ASSERT_TRUE(FtpSetCurrentDirectory(Connection, "a/b"));
    ASSERT_TRUE(FtpSetCurrentDirectory(Connection, "c"));
    EXPECT_FALSE(FtpSetCurrentDirectory(Connection, "missing"));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_EXTENDED_ERROR);
    Length = sizeof Directory;
    ASSERT_TRUE(FtpGetCurrentDirectory(Connection, Directory, &Length));
    EXPECT_STREQ(Directory, "/a/b/c");
    ASSERT_TRUE(FtpSetCurrentDirectory(Connection, "/a"));
    WIN32_FIND_DATA Found;
    THandle Find(FtpFindFirstFile(Connection, "b/c/*", &Found, 0, 0));
    ASSERT_TRUE(Find.Value);
    EXPECT_STREQ(Found.cFileName, "file.txt");
}

TEST_F(FtpTest, RefusedCommandsFailAndLineBreaksAreRejected) {
    Server.Folder().Write("keep.txt", "keep");
    THandle Connection(Connect("reader", "secret"));
    ASSERT_TRUE(Connection.Value);
    EXPECT_FALSE(FtpDeleteFile(Connection, "keep.txt"));
    EXPECT_FALSE(FtpCreateDirectory(Connection, "new"));
    HINTERNET File = FtpOpenFile(Connection, "up.txt", GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0);
    if (File) {
        WriteAll(File, "data", 4);
        EXPECT_FALSE(InternetCloseHandle(File));
    }
    EXPECT_FALSE(FtpDeleteFile(Connection, "keep.txt\r\nDELE keep.txt"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(Server.Folder().Exists("keep.txt"));
    EXPECT_FALSE(Server.Folder().Exists("up.txt"));
    char Reply[512];
    DWORD Length = sizeof Reply, Error = 0;
    ASSERT_TRUE(InternetGetLastResponseInfo(&Error, Reply, &Length));
}

TEST_F(FtpTest, ClosingAConnectionClosesItsFiles) {
    Server.Folder().Write("big.bin", Pattern(3 << 20));
    HINTERNET Connection = Connect();
    HINTERNET File = FtpOpenFile(Connection, "big.bin", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0);
    ASSERT_TRUE(File);
    char Buffer[100];
    DWORD Read = 0;
    ASSERT_TRUE(InternetReadFile(File, Buffer, sizeof Buffer, &Read));
    ASSERT_TRUE(InternetCloseHandle(Connection));
    EXPECT_FALSE(InternetReadFile(File, Buffer, sizeof Buffer, &Read));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(InternetCloseHandle(File));
}

TEST_F(FtpTest, TransferTypeAndConnectionAreThoseAsked) {
    THandle Connection(Connect("user", "secret", false));
    for (DWORD Type : {FTP_TRANSFER_TYPE_ASCII, FTP_TRANSFER_TYPE_BINARY}) {
        THandle File(FtpOpenFile(Connection, "text.txt", GENERIC_WRITE, Type, 0));
        ASSERT_TRUE(WriteAll(File, "one\r\n", 100));
    }
    auto Log = Server.CommandLog();
    auto Has = [&](const std::string& Line) { return std::find(Log.begin(), Log.end(), Line) != Log.end(); };
    EXPECT_TRUE(Has("TYPE A"));
    EXPECT_TRUE(Has("TYPE I"));
    EXPECT_EQ(Server.CommandCount("USER"), 1);  // both files on the one login
    EXPECT_GE(Server.CommandCount("EPRT") + Server.CommandCount("PORT"), 2);
    EXPECT_EQ(Server.CommandCount("EPSV") + Server.CommandCount("PASV"), 0);
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Server.Start();
        Server.Folder().Write("dir/file.txt", Pattern(50000));
        Session.Value = InternetOpen("test-agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    }
    HINTERNET Open(const std::string& Url, const char* Headers = nullptr, HINTERNET In = nullptr) {
        return InternetOpenUrl(In ? In : Session.Value, Url.c_str(), Headers, DWORD(-1),
                               INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    }
    static DWORD Number(HINTERNET Request, DWORD Query) {
        DWORD Value = 0, Length = sizeof Value;
        return HttpQueryInfo(Request, Query | HTTP_QUERY_FLAG_NUMBER, &Value, &Length, nullptr) ? Value : DWORD(-1);
    }
    THttpServerFixture Server;
    THandle Session;
};

TEST_F(HttpTest, DownloadGivesStatusLengthDateAndBody) {
    THandle Request(Open(Server.Url("/files/dir/file.txt")));
    ASSERT_TRUE(Request.Value);
    EXPECT_EQ(Number(Request, HTTP_QUERY_STATUS_CODE), 200u);
    EXPECT_EQ(Number(Request, HTTP_QUERY_CONTENT_LENGTH), 50000u);
    SYSTEMTIME Modified;
    DWORD Length = sizeof Modified;
    ASSERT_TRUE(HttpQueryInfo(Request, HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &Modified, &Length, nullptr));
    EXPECT_GE(Modified.wYear, 2024);
    std::string Body;
    ASSERT_TRUE(ReadAll(Request, Body));
    EXPECT_EQ(Body, Pattern(50000));
}

TEST_F(HttpTest, ErrorStatusesShortBodiesAndMissingLengths) {
    THandle Missing(Open(Server.Url("/files/none")));
    EXPECT_EQ(Number(Missing, HTTP_QUERY_STATUS_CODE), 404u);

    THandle Short(Open(Server.Url("/short/dir/file.txt")));
    std::string Body;
    EXPECT_FALSE(ReadAll(Short, Body));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CONNECTION_ABORTED);
    EXPECT_EQ(Body.size(), 50000u);

    THandle NoLength(Open(Server.Url("/nolength/dir/file.txt")));
    DWORD Value, Length = sizeof Value;
    EXPECT_FALSE(HttpQueryInfo(NoLength, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &Value, &Length, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_HTTP_HEADER_NOT_FOUND);
    Body.clear();
    EXPECT_TRUE(ReadAll(NoLength, Body));
    EXPECT_EQ(Body.size(), 50000u);

    EXPECT_EQ(Open("ftp://127.0.0.1/x"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_UNRECOGNIZED_SCHEME);
}

// Opens Url and reads it to its end: the error of the call that failed, or 0.
DWORD FailureOfDownload(HINTERNET Session, const std::string& Url) {
    THandle Request(InternetOpenUrl(Session, Url.c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0));
    if (!Request.Value) return GetLastError();
    std::string Body;
    return ReadAll(Request, Body) ? 0 : GetLastError();
}

// A server that stalls, trickles or never answers fails the transfer after the receive time-out
// instead of holding it; the session's cancel check ends it sooner.
TEST_F(HttpTest, StalledTricklingOrSilentServersEndTheTransfer) {
    const DWORD Timeout = 2000;
    ASSERT_TRUE(InternetSetOption(Session, INTERNET_OPTION_RECEIVE_TIMEOUT, const_cast<DWORD*>(&Timeout), sizeof Timeout));
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        const auto Start = std::chrono::steady_clock::now();
        EXPECT_EQ(FailureOfDownload(Session, Server.Url(std::string("/") + Mode + "/dir/file.txt")),
                  ERROR_INTERNET_TIMEOUT) << Mode;
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(10)) << Mode;
    }

    THandle Patient(InternetOpen("test-agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    std::atomic<bool> Cancelled{false};
    ASSERT_TRUE(InternetSetCancelCheck(Patient, [&] { return Cancelled.load(); }));
    for (const char* Mode : {"stall", "trickle", "silent"}) {
        Cancelled = false;
        std::thread Canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            Cancelled = true;
        });
        const auto Start = std::chrono::steady_clock::now();
        EXPECT_EQ(FailureOfDownload(Patient, Server.Url(std::string("/") + Mode + "/dir/file.txt")),
                  ERROR_INTERNET_OPERATION_CANCELLED) << Mode;
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(5)) << Mode;
        Canceller.join();
    }
}

// Requests of one session, one after another, go over the connection the last one left open;
// another session has a connection of its own.
TEST(HttpConnectionTest, RequestsOfASessionShareItsConnection) {
    TNginxFixture Server;
    Server.Start();
    for (const char* Name : {"a.txt", "b.txt", "c.txt"}) Server.Folder().Write(Name, Name);
    THandle First(InternetOpen("test-agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    THandle Second(InternetOpen("test-agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    const auto Fetch = [&](HINTERNET Session, const std::string& Name) {
        THandle Request(InternetOpenUrl(Session, Server.Url("/files/" + Name).c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0));
        std::string Body;
        EXPECT_TRUE(Request.Value && ReadAll(Request, Body));
        EXPECT_EQ(Body, Name);
    };
    for (const char* Name : {"a.txt", "b.txt", "c.txt"}) Fetch(First, Name);
    Fetch(Second, "a.txt");
    std::vector<std::string> Connections;
    for (const std::string& Line : Server.RequestLog()) Connections.push_back(Line.substr(0, Line.find(' ')));
    ASSERT_EQ(Connections.size(), 4u);
    EXPECT_EQ(Connections[1], Connections[0]);
    EXPECT_EQ(Connections[2], Connections[0]);
    EXPECT_NE(Connections[3], Connections[0]);
}

// An address as people write it reaches the server as the file's name: blanks, letters beyond
// ASCII and a '%' that begins no escape are escaped; escapes already there stay.
TEST_F(HttpTest, AddressesWithBlanksAndLettersBeyondAsciiReachTheirFile) {
    const std::pair<const char*, const char*> Cases[] = {
        {"My Notes.txt", "/files/names/My Notes.txt"},
        {"caf\xc3\xa9 \xc3\xbc.txt", "/files/names/caf\xc3\xa9 \xc3\xbc.txt"},
        {"50% off+more.txt", "/files/names/50% off+more.txt"},
        {"a#b.txt", "/files/names/a%23b.txt"},
        {"100%.txt", "/files/names/100%25.txt"},
        {"My Notes.txt", "/files/names/My%20Notes.txt"},
    };
    for (const auto& [Name, Path] : Cases) {
        Server.Folder().Write(std::string("names/") + Name, Name);
        THandle Request(Open(Server.Url(Path)));
        ASSERT_TRUE(Request.Value) << Path << " " << GetLastError();
        EXPECT_EQ(Number(Request, HTTP_QUERY_STATUS_CODE), 200u) << Path;
        std::string Body;
        EXPECT_TRUE(ReadAll(Request, Body));
        EXPECT_EQ(Body, Name) << Path;
    }
}

TEST(InetUrlTest, EscapingLeavesTheServerAndEscapesAlone) {
    const std::pair<const char*, const char*> Cases[] = {
        {"http://user:pa ss@host:81/a b/c\xc3\xa9.txt?x=1 2#f g", "http://user:pa ss@host:81/a%20b/c%C3%A9.txt?x=1%202#f%20g"},
        {"http://host/50%25%2f%zz%4", "http://host/50%25%2f%25zz%254"},
        {"https://host", "https://host"},
        {"plain name.txt", "plain%20name.txt"},
        {"http://host/tab\there\x7f", "http://host/tab%09here%7F"},
    };
    for (const auto& [Url, Escaped] : Cases) {
        EXPECT_EQ(InternetEscapeUrl(Url), Escaped) << Url;
        EXPECT_EQ(InternetEscapeUrl(Escaped), Escaped) << Url;  // escaping twice changes nothing
    }
    const std::pair<const char*, const char*> Unescaped[] = {
        {"My%20Notes.txt", "My Notes.txt"}, {"caf%C3%a9", "caf\xc3\xa9"}, {"50%25", "50%"},
        {"50% off", "50% off"},             {"x%4", "x%4"},                  {"a%2Fb", "a/b"},
    };
    for (const auto& [Text, Plain] : Unescaped) EXPECT_EQ(InternetUnescapeUrl(Text), Plain) << Text;
}

TEST_F(HttpTest, RedirectGivesFinalAddressAndDropsAuthorizationForAnotherHost) {
    std::string Final = Server.LocalhostUrl("/files/dir/file.txt");
    THandle Request(Open(Server.Url("/redirect?to=" + Final), "Authorization: Basic dXNlcjpzZWNyZXQ=\r\n\r\n"));
    ASSERT_TRUE(Request.Value);
    EXPECT_EQ(Number(Request, HTTP_QUERY_STATUS_CODE), 200u);
    char Url[4096];
    DWORD Length = sizeof Url;
    ASSERT_TRUE(InternetQueryOption(Request, INTERNET_OPTION_URL, Url, &Length));
    EXPECT_EQ(std::string(Url), Final);
    auto Log = Server.RequestLog();
    ASSERT_EQ(Log.size(), 2u);
    EXPECT_NE(Log[0].find("Basic dXNlcjpzZWNyZXQ="), std::string::npos);
    EXPECT_EQ(Log[1], "GET /files/dir/file.txt -");
}

TEST_F(HttpTest, UploadsWithPutAndPostAndReadsTheAnswer) {
    const std::string Data = Pattern(70000);
    for (const char* Verb : {"PUT", "POST"}) {
        SCOPED_TRACE(Verb);
        THandle Connection(InternetConnect(Session, "127.0.0.1", INTERNET_PORT(Server.Port()), nullptr, nullptr,
                                           INTERNET_SERVICE_HTTP, 0, 0));
        for (auto [Path, Status] : {std::pair{"/upload/put.bin", 201u}, std::pair{"/status/500", 500u}}) {
            THandle Request(HttpOpenRequest(Connection, Verb, Path, nullptr, nullptr, nullptr, INTERNET_FLAG_NO_CACHE_WRITE, 0));
            INTERNET_BUFFERS Buffers;
            Buffers.dwBufferTotal = DWORD(Data.size());
            ASSERT_TRUE(HttpSendRequestEx(Request, &Buffers, nullptr, HSR_INITIATE, 0));
            ASSERT_TRUE(WriteAll(Request, Data, 4096));
            ASSERT_TRUE(HttpEndRequest(Request, nullptr, 0, 0));
            EXPECT_EQ(Number(Request, HTTP_QUERY_STATUS_CODE), Status);
        }
        EXPECT_EQ(Server.Folder().Read("uploads/put.bin"), Data);
    }
    THandle Connection(InternetConnect(Session, "127.0.0.1", INTERNET_PORT(FreeLoopbackPort()), nullptr, nullptr,
                                       INTERNET_SERVICE_HTTP, 0, 0));
    THandle Request(HttpOpenRequest(Connection, "PUT", "/x", nullptr, nullptr, nullptr, 0, 0));
    INTERNET_BUFFERS Buffers;
    EXPECT_FALSE(HttpSendRequestEx(Request, &Buffers, nullptr, HSR_INITIATE, 0));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
    EXPECT_FALSE(InternetErrorText(ERROR_INTERNET_CANNOT_CONNECT).empty());
}

TEST(HttpsTest, CertificatesAreVerified) {
    THttpServerFixture Server;
    Server.Start(true);
    Server.Folder().Write("a.txt", "secure");
    THandle Session(InternetOpen("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    EXPECT_EQ(InternetOpenUrl(Session, Server.Url("/files/a.txt").c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_CA);

    InternetAddTrustedCertificates(Server.CertificateFile());
    THandle Request(InternetOpenUrl(Session, Server.Url("/files/a.txt").c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(Request.Value);
    std::string Body;
    ASSERT_TRUE(ReadAll(Request, Body));
    EXPECT_EQ(Body, "secure");

    // A body that only the connection's end delimits is complete only when the server said so.
    Body.clear();
    THandle Announced(InternetOpenUrl(Session, Server.Url("/nolength/a.txt").c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(ReadAll(Announced, Body));
    EXPECT_EQ(Body, "secure");
    Body.clear();
    THandle Unannounced(InternetOpenUrl(Session, Server.Url("/cut/a.txt").c_str(), nullptr, 0, 0, 0));
    EXPECT_FALSE(ReadAll(Unannounced, Body));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CONNECTION_ABORTED);
}

TEST(ProxyTest, CredentialsGoToTheProxyOnly) {
    THttpServerFixture Server;
    Server.Start();
    Server.Folder().Write("a.txt", "via proxy");
    TProxyFixture Proxy;
    Proxy.Start("puser", "ppass");
    THandle Session(InternetOpen("test", INTERNET_OPEN_TYPE_PROXY, Proxy.Address().c_str(), nullptr, 0));
    {
        THandle Refused(InternetOpenUrl(Session, Server.Url("/files/a.txt").c_str(), nullptr, 0, 0, 0));
        DWORD Status = 0, Length = sizeof Status;
        HttpQueryInfo(Refused, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &Status, &Length, nullptr);
        EXPECT_EQ(Status, 407u);
    }
    char User[] = "puser", Password[] = "ppass";
    ASSERT_TRUE(InternetSetOption(Session, INTERNET_OPTION_PROXY_USERNAME, User, sizeof User - 1));
    ASSERT_TRUE(InternetSetOption(Session, INTERNET_OPTION_PROXY_PASSWORD, Password, sizeof Password - 1));
    THandle Request(InternetOpenUrl(Session, Server.Url("/files/a.txt").c_str(), nullptr, 0, 0, 0));
    std::string Body;
    ASSERT_TRUE(ReadAll(Request, Body));
    EXPECT_EQ(Body, "via proxy");
    EXPECT_NE(Proxy.Log().find("GET " + Server.Url("/files/a.txt")), std::string::npos);
    for (const std::string& Line : Server.RequestLog()) EXPECT_EQ(Line.find("ppass"), std::string::npos);
}

TEST(InetOptionsTest, TimeoutsAreKeptOnTheSession) {
    THandle Session(InternetOpen("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    const std::pair<DWORD, DWORD> Defaults[] = {{INTERNET_OPTION_CONNECT_TIMEOUT, 60000},
                                                {INTERNET_OPTION_SEND_TIMEOUT, 30000},
                                                {INTERNET_OPTION_RECEIVE_TIMEOUT, 30000}};
    for (const auto& [Option, Default] : Defaults) {
        DWORD Read = 0, Length = sizeof Read;
        ASSERT_TRUE(InternetQueryOption(Session, Option, &Read, &Length));
        EXPECT_EQ(Read, Default) << Option;
    }
    DWORD Value = 45000;
    for (DWORD Option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        ASSERT_TRUE(InternetSetOption(Session, Option, &Value, sizeof Value));
        DWORD Read = 0, Length = sizeof Read;
        ASSERT_TRUE(InternetQueryOption(Session, Option, &Read, &Length));
        EXPECT_EQ(Read, 45000u);
    }
    EXPECT_FALSE(InternetSetOption(Session, 9999, &Value, sizeof Value));
    EXPECT_FALSE(InternetCloseHandle(reinterpret_cast<HINTERNET>(std::uintptr_t(0x12))));
}

}  // namespace
