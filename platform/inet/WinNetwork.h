// The mpr network connections: a share is reachable when its mapped folder (see NormalizePath)
// exists; mounting it is left to the system's tools.
#pragma once
#include "platform/win/Kernel32.h"
#include "platform/win/WinTypes.h"

inline constexpr DWORD RESOURCETYPE_DISK = 0x1;
inline constexpr DWORD CONNECT_UPDATE_PROFILE = 0x1;
inline constexpr DWORD ERROR_BAD_NETPATH = 53;
inline constexpr DWORD ERROR_NOT_CONNECTED = 2250;

struct NETRESOURCE {
    DWORD dwScope = 0;
    DWORD dwType = 0;
    DWORD dwDisplayType = 0;
    DWORD dwUsage = 0;
    LPSTR lpLocalName = nullptr;
    LPSTR lpRemoteName = nullptr;
    LPSTR lpComment = nullptr;
    LPSTR lpProvider = nullptr;
};

// Answers NO_ERROR when the share's folder is reachable, ERROR_BAD_NETPATH otherwise.
DWORD WNetAddConnection2(NETRESOURCE* lpNetResource, LPCSTR lpPassword, LPCSTR lpUserName, DWORD dwFlags);
// Answers NO_ERROR for a share connected before, ERROR_NOT_CONNECTED otherwise.
DWORD WNetCancelConnection2(LPCSTR lpName, DWORD dwFlags, BOOL fForce);
