#include "platform/win/Unc.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex UncLock;
String Root;
std::map<String, int> Connections;  // mapped path -> number of connections

bool IsSeparator(char C) { return C == '\\' || C == '/'; }

std::vector<String> Parts(const String& Path) {
    std::vector<String> Result;
    String Part;
    for (char C : Path) {
        if (!IsSeparator(C)) {
            Part += C;
            continue;
        }
        if (!Part.empty()) Result.push_back(Part);
        Part.clear();
    }
    if (!Part.empty()) Result.push_back(Part);
    return Result;
}

bool IsFolder(const String& Path) {
    struct stat Info {};
    return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

}  // namespace

void SetUncRoot(const String& Folder) {
    std::lock_guard Lock(UncLock);
    Root = Folder;
    while (Root.size() > 1 && IsSeparator(Root.back())) Root.pop_back();
}

String UncRoot() {
    std::lock_guard Lock(UncLock);
    return Root;
}

bool IsUncPath(const String& Path) { return Path.size() >= 2 && IsSeparator(Path[0]) && IsSeparator(Path[1]); }

String MapUncPath(const String& Path) {
    if (!IsUncPath(Path)) return NativePath(Path);
    const std::vector<String> Names = Parts(Path);
    const String Folder = UncRoot();
    if (Folder.empty() || Names.size() < 2) return {};
    String Result = Folder == "/" ? "" : Folder;
    for (const String& Name : Names) {
        if (Name == "." || Name == "..") return {};  // a share path never leaves its root
        Result += "/" + Name;
    }
    return Result;
}

DWORD WNetAddConnection2(LPNETRESOURCE lpNetResource, LPCSTR, LPCSTR, DWORD) {
    if (!lpNetResource || !lpNetResource->lpRemoteName || !*lpNetResource->lpRemoteName)
        return ERROR_INVALID_PARAMETER;
    if (lpNetResource->lpLocalName && *lpNetResource->lpLocalName) return ERROR_BAD_DEVICE;
    const String Remote = lpNetResource->lpRemoteName;
    const String Local = MapUncPath(Remote);
    if (IsUncPath(Remote)) {
        if (UncRoot().empty()) return ERROR_NO_NETWORK;
        if (Local.empty()) return ERROR_BAD_NET_NAME;
        const std::vector<String> Names = Parts(Remote);
        if (!IsFolder(UncRoot() + "/" + Names[0])) return ERROR_BAD_NETPATH;
    }
    if (!IsFolder(Local)) return IsUncPath(Remote) ? ERROR_BAD_NET_NAME : ERROR_BAD_NETPATH;
    std::lock_guard Lock(UncLock);
    ++Connections[Local];
    return NO_ERROR;
}

DWORD WNetCancelConnection2(LPCSTR lpName, DWORD, BOOL) {
    const String Local = MapUncPath(lpName ? lpName : "");
    std::lock_guard Lock(UncLock);
    const auto It = Connections.find(Local);
    if (Local.empty() || It == Connections.end()) return ERROR_NOT_CONNECTED;
    if (--It->second == 0) Connections.erase(It);
    return NO_ERROR;
}
