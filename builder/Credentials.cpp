#include "builder/Credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "builder/UShipwright.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct TNetrcEntry {
    String Machine;
    String Login;
    String Password;
};

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

std::vector<String> Tokens(const String& Text) {
    std::vector<String> Result;
    size_t I = 0;
    while (I < Text.size()) {
        if (IsBlank(Text[I])) { ++I; continue; }
        String Token;
        if (Text[I] == '"') {
            for (++I; I < Text.size() && Text[I] != '"'; ++I) {
                if (Text[I] == '\\' && I + 1 < Text.size()) {
                    const char E = Text[++I];
                    Token += E == 'n' ? '\n' : E == 'r' ? '\r' : E == 't' ? '\t' : E;
                } else {
                    Token += Text[I];
                }
            }
            ++I;
        } else {
            while (I < Text.size() && !IsBlank(Text[I])) Token += Text[I++];
        }
        Result.push_back(Token);
    }
    return Result;
}

std::vector<TNetrcEntry> ReadEntries() {
    const String FileName = CredentialsFileName();
    if (!FileExists(FileName)) return {};
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    String Text(size_t(Stream.Size()), '\0');
    Stream.ReadBuffer(Text.data(), Int64(Text.size()));
    std::vector<TNetrcEntry> Entries;
    const std::vector<String> Words = Tokens(Text);
    for (size_t I = 0; I + 1 < Words.size(); I += 2) {
        if (Words[I] == "machine") Entries.push_back({Words[I + 1], "", ""});
        else if (Entries.empty()) continue;
        else if (Words[I] == "login") Entries.back().Login = Words[I + 1];
        else if (Words[I] == "password") Entries.back().Password = Words[I + 1];
    }
    return Entries;
}

String Quoted(const String& Value) {
    const bool Plain = !Value.empty() && Value.find_first_of(" \t\r\n\"\\") == String::npos;
    if (Plain) return Value;
    String Result = "\"";
    for (char C : Value) {
        if (C == '"' || C == '\\') Result += '\\';
        if (C == '\n') Result += "\\n";
        else if (C == '\r') Result += "\\r";
        else Result += C;
    }
    return Result + "\"";
}

// The file exists with mode 0600 before it is replaced, so that the atomic save keeps that mode
// and the password is never readable by others.
void MakePrivate(const String& FileName) {
    const int Handle = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (Handle < 0 || ::fchmod(Handle, 0600) != 0) {
        const int Error = errno;
        if (Handle >= 0) ::close(Handle);
        throw EFCreateError("Cannot create file \"" + FileName + "\". " + OSErrorMessage(Error));
    }
    ::close(Handle);
}

bool Matches(const TNetrcEntry& Entry, const String& Host, const String& User) {
    return SameText(Entry.Machine, Host) && Entry.Login == User;
}

}  // namespace

String CredentialsFileName() { return SettingsFolder() + "/Shipwright.netrc"; }

String LookupFtpPassword(const String& Host, const String& User) {
    for (const TNetrcEntry& Entry : ReadEntries())
        if (Matches(Entry, Host, User)) return Entry.Password;
    return {};
}

void StoreFtpPassword(const String& Host, const String& User, const String& Password) {
    std::vector<TNetrcEntry> Entries = ReadEntries();
    const auto Same = [&](const TNetrcEntry& Entry) { return Matches(Entry, Host, User); };
    auto Found = std::find_if(Entries.begin(), Entries.end(), Same);
    if (Found == Entries.end() && Password.empty()) return;
    if (Found == Entries.end()) Found = Entries.insert(Found, {Host, User, ""});
    Found->Password = Password;
    // Only a login's first entry is read: one written again by hand would take over once the
    // first changed or went.
    Entries.erase(std::remove_if(std::next(Found), Entries.end(), Same), Entries.end());
    if (Password.empty()) Entries.erase(Found);
    String Text;
    for (const TNetrcEntry& Entry : Entries)
        Text += "machine " + Quoted(Entry.Machine) + " login " + Quoted(Entry.Login) + " password " +
                Quoted(Entry.Password) + "\n";
    const String FileName = CredentialsFileName();
    MakePrivate(FileName);
    SaveFileAtomically(FileName, Text);
}
