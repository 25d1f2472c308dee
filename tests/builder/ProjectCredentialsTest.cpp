#include "builder/Credentials.h"
#include "tests/builder/BuilderFixture.h"

using ProjectCredentialsTest = BuilderTest;

TEST_F(ProjectCredentialsTest, PasswordsAreStoredPerHostAndUser) {
    const std::string Awkward[] = {"plain", "with blank", "quote\"and\\backslash", "tab\there"};
    for (const std::string& Password : Awkward) {
        StoreFtpPassword("ftp.example.com", "pub", Password);
        StoreFtpPassword("other.example.com", "pub", "other");
        EXPECT_EQ(LookupFtpPassword("FTP.Example.com", "pub"), Password);
    }
    EXPECT_EQ(LookupFtpPassword("ftp.example.com", "PUB"), "");
    EXPECT_EQ(LookupFtpPassword("other.example.com", "pub"), "other");
    EXPECT_EQ(ReadFileText(CredentialsFileName()),
              "machine ftp.example.com login pub password \"tab\there\"\n"
              "machine other.example.com login pub password other\n");

    StoreFtpPassword("ftp.example.com", "pub", "");
    EXPECT_EQ(LookupFtpPassword("ftp.example.com", "pub"), "");
    EXPECT_EQ(LookupFtpPassword("other.example.com", "pub"), "other");
}

// A login written twice (by hand) is read from its first entry: a stored or removed password
// leaves no second entry to take over.
TEST_F(ProjectCredentialsTest, ALoginWrittenTwiceIsReplacedAndRemovedWhole) {
    Settings.Write("VexonSoftware/Shipwright.netrc",
                   "machine ftp.example.com login pub password first\n"
                   "machine other.example.com login pub password other\n"
                   "machine FTP.EXAMPLE.COM login pub password stale\n");
    StoreFtpPassword("ftp.example.com", "pub", "new");
    EXPECT_EQ(LookupFtpPassword("ftp.example.com", "pub"), "new");
    StoreFtpPassword("ftp.example.com", "pub", "");
    EXPECT_EQ(LookupFtpPassword("ftp.example.com", "pub"), "");
    EXPECT_EQ(LookupFtpPassword("other.example.com", "pub"), "other");
}
