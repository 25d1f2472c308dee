#include "platform/inet/WinNetwork.h"

#include <map>
#include <mutex>

#include "platform/rtl/FileUtils.h"

namespace {
std::mutex Lock;
std::map<String, int> Connections;  // share -> connection count
}

DWORD WNetAddConnection2(NETRESOURCE* lpNetResource, LPCSTR /*lpPassword*/, LPCSTR /*lpUserName*/, DWORD /*dwFlags*/) {
    if (!lpNetResource || !lpNetResource->lpRemoteName) return ERROR_INVALID_PARAMETER;
    String Share = lpNetResource->lpRemoteName;
    if (!DirectoryExists(Share)) return ERROR_BAD_NETPATH;
    std::lock_guard Guard(Lock);
    ++Connections[Share];
    return NO_ERROR;
}

DWORD WNetCancelConnection2(LPCSTR lpName, DWORD /*dwFlags*/, BOOL /*fForce*/) {
    std::lock_guard Guard(Lock);
    auto It = Connections.find(lpName ? lpName : "");
    if (It == Connections.end()) return ERROR_NOT_CONNECTED;
    if (--It->second == 0) Connections.erase(It);
    return NO_ERROR;
}
