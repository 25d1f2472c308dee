// The builder's FTP credentials file from outside ("Shipwright.netrc" in the settings folder): the
// passwords of a few logins are looked up, then one login's password is stored and removed again.
// Each change must read back as made and leave the other logins' passwords as they were.
#include <cstdlib>
#include <vector>

#include "builder/Credentials.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

struct TLogin {
    const char* Host;
    const char* User;
};

constexpr TLogin Changed{"ftp.example.com", "publisher"};
constexpr TLogin Others[] = {{"FTP.example.COM", "other"}, {"upload host", "us\"er"}, {"", ""}};

void ExpectPassword(const TLogin& Login, const String& Password) {
    if (LookupFtpPassword(Login.Host, Login.User) != Password) std::abort();
}

}  // namespace

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    WriteScratchFile(CredentialsFileName().substr(ScratchFolder().size() + 1), Data, Size);
    std::vector<String> Kept;
    for (const TLogin& Login : Others) Kept.push_back(LookupFtpPassword(Login.Host, Login.User));
    (void)LookupFtpPassword(Changed.Host, Changed.User);

    const String Password = "p \"w\"\\d\t\r\n#";
    StoreFtpPassword(Changed.Host, Changed.User, Password);
    ExpectPassword(Changed, Password);
    StoreFtpPassword(Changed.Host, Changed.User, "");
    ExpectPassword(Changed, "");
    for (size_t I = 0; I < Kept.size(); ++I) ExpectPassword(Others[I], Kept[I]);
}
