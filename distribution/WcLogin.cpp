#include "distribution/WcLogin.h"

#include "distribution/NetCopyUI.h"

namespace {
TNetCopyUI* InstalledUI = nullptr;
}

TNetCopyUI* NetCopyUI() { return InstalledUI; }

TNetCopyUI* SetNetCopyUI(TNetCopyUI* UI) {
    TNetCopyUI* Previous = InstalledUI;
    InstalledUI = UI;
    return Previous;
}

bool ShowLoginDialog(const String& Caption, String& User, String& Password) {
    if (!InstalledUI) return false;
    String EnteredUser = User, EnteredPassword = Password;
    if (!InstalledUI->ShowLoginDialog(Caption, EnteredUser, EnteredPassword)) return false;
    User = EnteredUser;
    Password = EnteredPassword;
    return true;
}

String LoginServerName(const String& Address) {
    size_t Scheme = Address.find("://");
    size_t Start = Scheme == String::npos ? 0 : Scheme + 3;
    size_t End = Address.find_first_of("/\\", Start);
    return Address.substr(Start, End == String::npos ? String::npos : End - Start);
}
