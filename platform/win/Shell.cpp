#include "platform/win/Shell.h"

#include "platform/win/ShellPrivate.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/win/Process.h"
#include "platform/win/Synch.h"

namespace fs = std::filesystem;

String ShellEnvironment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

String ShellHomeFolder() {
    String Home = ShellEnvironment("HOME");
    if (Home.empty())
        if (const passwd* User = getpwuid(getuid())) Home = User->pw_dir;
    return Home;
}

String XdgBaseFolder(const char* Variable, const char* UnderHome) {
    const String Value = ShellEnvironment(Variable);
    return (!Value.empty() && Value[0] == '/') ? Value : ShellHomeFolder() + "/" + UnderHome;
}

namespace {

// A user folder (XDG_DOCUMENTS_DIR, ...): the environment, then user-dirs.dirs, then the default.
String UserFolder(const char* Variable, const char* Default) {
    String Value = ShellEnvironment(Variable);
    if (Value.empty()) {
        std::ifstream In(XdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
        const String Prefix = String(Variable) + "=\"";
        for (String Line; std::getline(In, Line);)
            if (Line.starts_with(Prefix) && Line.size() > Prefix.size() && Line.back() == '"')
                Value = Line.substr(Prefix.size(), Line.size() - Prefix.size() - 1);
        if (Value.starts_with("$HOME")) Value = ShellHomeFolder() + Value.substr(5);
    }
    return (!Value.empty() && Value[0] == '/') ? Value : ShellHomeFolder() + "/" + Default;
}

String CommonDataFolder() {
    const String Dirs = ShellEnvironment("XDG_DATA_DIRS");
    const String First = Dirs.substr(0, Dirs.find(':'));
    return (!First.empty() && First[0] == '/') ? First : "/usr/local/share";
}

String WithoutTrailingSlash(String Path) {
    while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
    return Path;
}

DWORD Answer(String& Buffer, const String& Value) {
    Buffer = Value;
    return DWORD(Buffer.size());
}

HINSTANCE ShellResult(int Code) { return reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(Code)); }

constexpr int ShellSuccess = 42;

std::mutex OpenerLock;
std::vector<String> LinkOpener = {"xdg-open"};

String LowerCase(String S) {
    for (char& C : S)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return S;
}

// The scheme of an address ("" when the text is not one): letters, digits, '+', '-' or '.'
// before a colon, at least two characters so that "C:" stays a drive.
String SchemeOf(const String& Target) {
    const size_t Colon = Target.find(':');
    if (Colon == String::npos || Colon < 2) return {};
    for (size_t I = 0; I < Colon; ++I) {
        const char C = Target[I];
        if (!std::isalnum(static_cast<unsigned char>(C)) && C != '+' && C != '-' && C != '.') return {};
    }
    return LowerCase(Target.substr(0, Colon));
}

// A local address opens only a folder: a file could be a program, or a document that starts one.
bool IsFolderAddress(const String& Address) {
    if (Address.compare(0, 7, "file://") != 0 || Address.size() < 8 || Address[7] != '/') return false;
    struct stat Info {};
    return stat(Address.c_str() + 7, &Info) == 0 && S_ISDIR(Info.st_mode);
}

int OpenLink(const String& Address) {
    const String Scheme = SchemeOf(Address);
    if (Scheme != "http" && Scheme != "https" && Scheme != "ftp" && Scheme != "mailto" && !IsFolderAddress(Address))
        return SE_ERR_NOASSOC;
    std::vector<String> Command;
    {
        std::lock_guard Lock(OpenerLock);
        Command = LinkOpener;
    }
    Command.push_back(Address);
    const HANDLE Opener = StartProcess(Command, "");
    if (!Opener) return SE_ERR_NOASSOC;
    DWORD Code = 1;
    WaitForSingleObject(Opener, INFINITE);
    GetExitCodeProcess(Opener, &Code);
    CloseHandle(Opener);
    return Code == 0 ? ShellSuccess : SE_ERR_NOASSOC;
}

int StartProgram(const String& File, const String& Parameters, const String& Directory) {
    String Program = NativePath(File);
    if (Program.find('/') != String::npos) {
        std::error_code Error;
        Program = fs::absolute(Program, Error).string();
        struct stat Info {};
        if (stat(Program.c_str(), &Info) != 0) return SE_ERR_FNF;
        if (!S_ISREG(Info.st_mode) || access(Program.c_str(), X_OK) != 0) return SE_ERR_NOASSOC;
    }
    std::vector<String> Arguments = CommandLineToArgs("program " + Parameters);
    Arguments[0] = Program;
    if (StartDetachedProcess(Arguments, Directory)) return ShellSuccess;
    switch (GetLastError()) {
    case ERROR_PATH_NOT_FOUND: return SE_ERR_PNF;
    case ERROR_ACCESS_DENIED: return SE_ERR_ACCESSDENIED;
    case ERROR_NOT_ENOUGH_MEMORY: return SE_ERR_OOM;
    default: return SE_ERR_FNF;
    }
}

}  // namespace

String GetSpecialFolder(int Csidl, bool Create) {
    String Folder;
    switch (Csidl & ~CSIDL_FLAG_CREATE) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: Folder = UserFolder("XDG_DESKTOP_DIR", "Desktop"); break;
    case CSIDL_PERSONAL: Folder = UserFolder("XDG_DOCUMENTS_DIR", "Documents"); break;
    case CSIDL_APPDATA: Folder = XdgBaseFolder("XDG_CONFIG_HOME", ".config"); break;
    case CSIDL_LOCAL_APPDATA: Folder = XdgBaseFolder("XDG_DATA_HOME", ".local/share"); break;
    case CSIDL_COMMON_APPDATA: Folder = CommonDataFolder(); break;
    case CSIDL_PROGRAM_FILES: Folder = "/opt"; break;
    case CSIDL_PROFILE: Folder = ShellHomeFolder(); break;
    case CSIDL_WINDOWS: Folder = "/usr"; break;
    case CSIDL_SYSTEM: Folder = "/usr/lib"; break;
    default: return {};
    }
    Folder = WithoutTrailingSlash(Folder);
    if (Create || (Csidl & CSIDL_FLAG_CREATE)) {
        std::error_code Error;
        fs::create_directories(Folder, Error);
        if (!fs::is_directory(Folder, Error)) return {};
    }
    return Folder;
}

BOOL SHGetSpecialFolderPath(HWND, String& Path, int Csidl, BOOL fCreate) {
    Path = GetSpecialFolder(Csidl, fCreate);
    return Path.empty() ? FALSE : TRUE;
}

HRESULT SHGetFolderPath(HWND, int Csidl, HANDLE, DWORD, String& Path) {
    Path.clear();
    if (GetSpecialFolder(Csidl & ~CSIDL_FLAG_CREATE).empty()) return E_INVALIDARG;
    Path = GetSpecialFolder(Csidl);
    return Path.empty() ? E_FAIL : S_OK;
}

DWORD GetTempPath(String& Buffer) {
    const String Folder = ShellEnvironment("TMPDIR");
    return Answer(Buffer, WithoutTrailingSlash(Folder.empty() || Folder[0] != '/' ? "/tmp" : Folder) + "/");
}

DWORD GetWindowsDirectory(String& Buffer) { return Answer(Buffer, GetSpecialFolder(CSIDL_WINDOWS)); }

DWORD GetSystemDirectory(String& Buffer) { return Answer(Buffer, GetSpecialFolder(CSIDL_SYSTEM)); }

HINSTANCE ShellExecute(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                       LPCSTR lpDirectory, INT) {
    const String Verb = LowerCase(lpOperation ? lpOperation : "");
    const String File = lpFile ? lpFile : "";
    if (!Verb.empty() && Verb != "open") return ShellResult(SE_ERR_NOASSOC);
    if (File.empty()) return ShellResult(SE_ERR_FNF);
    if (!SchemeOf(File).empty()) return ShellResult(OpenLink(File));
    return ShellResult(StartProgram(File, lpParameters ? lpParameters : "", lpDirectory ? lpDirectory : ""));
}

void SetLinkOpener(const std::vector<String>& Command) {
    std::lock_guard Lock(OpenerLock);
    LinkOpener = Command.empty() ? std::vector<String>{"xdg-open"} : Command;
}

BOOL SHGetPathFromIDList(PCIDLIST_ABSOLUTE pidl, String& Path) {
    if (!pidl || pidl->Path.empty()) return FALSE;
    Path = pidl->Path;
    return TRUE;
}

void ILFree(PIDLIST_ABSOLUTE pidl) { delete pidl; }
