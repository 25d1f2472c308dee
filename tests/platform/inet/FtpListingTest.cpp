// Folder listings in every form servers write them, and the fall-back to LIST against servers
// that have no MLSD.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/inet/InetPrivate.h"
#include "tests/support/TestServers.h"

namespace {

// Seconds since 1970 of a find record's write time.
Int64 SecondsOf(const FILETIME& Time) {
    const UInt64 Ticks = (UInt64(Time.dwHighDateTime) << 32) | Time.dwLowDateTime;
    return Int64(Ticks / 10000000ULL) - 11644473600LL;
}

// 2023-06-15 12:00:00 UTC
constexpr Int64 Now = 1686830400;

TEST(FtpListingLine, EveryFormGivesNameKindSizeAndTime) {
    const struct {
        const char* Line;
        bool Machine;
        const char* Name;
        bool Directory;
        UInt64 Size;
        Int64 Time;
    } Cases[] = {
        {"type=file;size=6;modify=20230614083000; f.txt", true, "f.txt", false, 6, 1686731400},
        {"Type=DIR;Modify=20230614083000.123; sub dir", true, "sub dir", true, 0, 1686731400},
        {"type=file;size=5000000000;modify=20230614083000; big.bin", true, "big.bin", false, 5000000000, 1686731400},
        // vsftpd, and servers without a group column or with a symbolic link
        {"-rw-r--r--    1 0        0               6 Jun 14 08:30 f.txt", false, "f.txt", false, 6, 1686731400},
        {"drwxr-xr-x    2 ftp      ftp          4096 Jun 14 08:30 sub dir", false, "sub dir", true, 4096, 1686731400},
        {"-rw-r--r-- 1 owner 123 Jun 14 08:30 nogroup.txt", false, "nogroup.txt", false, 123, 1686731400},
        {"lrwxrwxrwx 1 u g 7 Jun 14 08:30 link -> target", false, "link", false, 7, 1686731400},
        {"-rw-r--r-- 1 u g 10 Mar  3  2021 old.txt", false, "old.txt", false, 10, 1614729600},
        // a date without a year that would lie ahead is last year's
        {"-rw-r--r-- 1 u g 10 Dec 24 18:00 xmas.txt", false, "xmas.txt", false, 10, 1671904800},
        // IIS and other DOS-style servers
        {"06-14-23  08:30AM       <DIR>          sub dir", false, "sub dir", true, 0, 1686731400},
        {"06-14-2023  08:30PM                 6 f.txt", false, "f.txt", false, 6, 1686774600},
        {"06-14-23  12:05AM                 1 midnight.txt", false, "midnight.txt", false, 1, 1686701100},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Line);
        WIN32_FIND_DATA Data;
        ASSERT_TRUE(ParseFtpListingLine(Case.Line, Case.Machine, Now, Data));
        EXPECT_STREQ(Data.cFileName, Case.Name);
        EXPECT_EQ(Data.dwFileAttributes, Case.Directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ((UInt64(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow, Case.Size);
        EXPECT_EQ(SecondsOf(Data.ftLastWriteTime), Case.Time);
    }
}

TEST(FtpListingLine, LinesThatNameNoEntryAreSkipped) {
    for (const auto& [Line, Machine] : std::vector<std::pair<std::string, bool>>{
             {"total 8", false},
             {"", false},
             {"drwxr-xr-x 2 u g 4096 Jun 14 08:30 .", false},
             {"drwxr-xr-x 2 u g 4096 Jun 14 08:30 ..", false},
             {"-rw-r--r-- 1 u g 10 Foo 14 08:30 odd.txt", false},
             {"-rw-r--r-- 1 u g 10 Jun 44 08:30 odd.txt", false},
             {"13-14-23  08:30AM  6 odd.txt", false},
             {"type=cdir;modify=20230614083000; /pub", true},
             {"type=pdir;modify=20230614083000; ..", true},
             {"no facts here", true},
         }) {
        WIN32_FIND_DATA Data;
        EXPECT_FALSE(ParseFtpListingLine(Line, Machine, Now, Data)) << Line;
    }
}

struct THandle {
    HINTERNET Value = nullptr;
    ~THandle() {
        if (Value) InternetCloseHandle(Value);
    }
};

// Uploads two files and a folder, then lists them by mask and by name.
void ExpectListing(int Port, const char* User, const char* Password, const std::string& Root) {
    THandle Session{InternetOpen("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)};
    THandle Connection{InternetConnect(Session.Value, "127.0.0.1", INTERNET_PORT(Port), User, Password,
                                       INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE, 0)};
    ASSERT_TRUE(Connection.Value) << GetLastError();
    for (const char* Name : {"one file.txt", "two.bin"}) {
        THandle File{FtpOpenFile(Connection.Value, Name, GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0)};
        ASSERT_TRUE(File.Value) << Name;
        DWORD Written = 0;
        ASSERT_TRUE(InternetWriteFile(File.Value, Name, DWORD(std::strlen(Name)), &Written));
    }
    ASSERT_TRUE(FtpCreateDirectory(Connection.Value, "sub"));

    std::map<std::string, WIN32_FIND_DATA> Listed;
    WIN32_FIND_DATA Found;
    THandle Find{FtpFindFirstFile(Connection.Value, "*", &Found, 0, 0)};
    ASSERT_TRUE(Find.Value) << GetLastError();
    do Listed[Found.cFileName] = Found;
    while (InternetFindNextFile(Find.Value, &Found));
    ASSERT_EQ(Listed.size(), 3u) << Root;
    EXPECT_EQ(Listed["one file.txt"].nFileSizeLow, 12u);
    EXPECT_EQ(Listed["two.bin"].nFileSizeLow, 7u);
    EXPECT_EQ(Listed["sub"].dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    // Listings give minutes, in UTC.
    EXPECT_NEAR(double(SecondsOf(Listed["two.bin"].ftLastWriteTime)), double(std::time(nullptr)), 180.0);

    THandle One{FtpFindFirstFile(Connection.Value, "two.*", &Found, 0, 0)};
    ASSERT_TRUE(One.Value);
    EXPECT_STREQ(Found.cFileName, "two.bin");
    EXPECT_FALSE(InternetFindNextFile(One.Value, &Found));
    EXPECT_EQ(FtpFindFirstFile(Connection.Value, "missing.txt", &Found, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
}

TEST(FtpListingServers, ServerWithoutMachineListingsIsListedWithLIST) {
    TFtpServerFixture Server;
    Server.Start({{"user", "secret", "", "elradfmwMT"}}, false, false);
    ExpectListing(Server.Port(), "user", "secret", Server.Root());
    EXPECT_EQ(Server.CommandCount("MLSD"), 1) << "refused once, then not asked again on the connection";
    EXPECT_EQ(Server.CommandCount("LIST"), 3);
}

TEST(FtpListingServers, VsftpdIsListedWithLIST) {
    TVsftpdFixture Server;
    Server.Start();
    ExpectListing(Server.Port(), nullptr, nullptr, Server.Root());
}

}  // namespace
