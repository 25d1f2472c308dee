// Network share paths on Linux. "\\server\share\rest" and "//server/share/rest" map to
// <root>/server/share/rest, where the root is a setting of the application: the folder under
// which the user mounts shares (CIFS or GVfs). Mounting is left to the system's tools; connecting
// checks that the mapped share is reachable. A plain folder works wherever a share path does.
#pragma once
#include "platform/win/Kernel32.h"

inline constexpr DWORD RESOURCETYPE_ANY = 0;
inline constexpr DWORD RESOURCETYPE_DISK = 1;
inline constexpr DWORD CONNECT_UPDATE_PROFILE = 0x1;
inline constexpr DWORD CONNECT_TEMPORARY = 0x4;

inline constexpr DWORD ERROR_BAD_NETPATH = 53;
inline constexpr DWORD ERROR_BAD_NET_NAME = 67;
inline constexpr DWORD ERROR_BAD_DEVICE = 1200;
inline constexpr DWORD ERROR_NO_NETWORK = 1222;
inline constexpr DWORD ERROR_NOT_CONNECTED = 2250;

struct NETRESOURCE {
    DWORD dwScope = 0;
    DWORD dwType = RESOURCETYPE_DISK;
    DWORD dwDisplayType = 0;
    DWORD dwUsage = 0;
    LPSTR lpLocalName = nullptr;
    LPSTR lpRemoteName = nullptr;
    LPSTR lpComment = nullptr;
    LPSTR lpProvider = nullptr;
};
using LPNETRESOURCE = NETRESOURCE*;

// An empty root (the default) leaves share paths unmapped.
void SetUncRoot(const String& Folder);
String UncRoot();

// Starts with two separators ('\' or '/').
bool IsUncPath(const String& Path);
// The local path: a share path under the root, any other path with '\' turned into '/'. A share
// path without server or share, with a "." or ".." part, or without a root gives "".
String MapUncPath(const String& Path);

// The password and user name are not used or kept: the share is mounted by the system. A local
// device name (drive letter) cannot be given.
DWORD WNetAddConnection2(LPNETRESOURCE lpNetResource, LPCSTR lpPassword, LPCSTR lpUserName,
                         DWORD dwFlags);
// ERROR_NOT_CONNECTED when the name was not connected by WNetAddConnection2.
DWORD WNetCancelConnection2(LPCSTR lpName, DWORD dwFlags, BOOL fForce);
