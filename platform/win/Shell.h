// The shell services: special folders mapped to their Linux counterparts, and ShellExecute.
//
// Special folders follow the XDG variables: documents and desktop from XDG_DOCUMENTS_DIR and
// XDG_DESKTOP_DIR (the environment, then $XDG_CONFIG_HOME/user-dirs.dirs, then ~/Documents and
// ~/Desktop), roaming application data from $XDG_CONFIG_HOME (~/.config), local application data
// from $XDG_DATA_HOME (~/.local/share), common application data from the first folder of
// $XDG_DATA_DIRS (/usr/local/share), program files /opt, the Windows folder /usr and the system
// folder /usr/lib. Folders are given without a trailing separator.
#pragma once
#include <vector>

#include "platform/win/Kernel32.h"

inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_MYDOCUMENTS = CSIDL_PERSONAL;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_WINDOWS = 0x0024;
inline constexpr int CSIDL_SYSTEM = 0x0025;
inline constexpr int CSIDL_PROGRAM_FILES = 0x0026;
inline constexpr int CSIDL_FLAG_CREATE = 0x8000;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);

inline constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// ShellExecute results of 32 or less are errors.
inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_NOASSOC = 31;

// The folder, or "" for an unknown CSIDL. With Create (or CSIDL_FLAG_CREATE in Csidl) a missing
// folder is created.
String GetSpecialFolder(int Csidl, bool Create = false);

BOOL SHGetSpecialFolderPath(HWND hwndOwner, String& Path, int Csidl, BOOL fCreate);
// S_OK, E_INVALIDARG for an unknown CSIDL, E_FAIL when the folder cannot be created.
HRESULT SHGetFolderPath(HWND hwndOwner, int Csidl, HANDLE hToken, DWORD dwFlags, String& Path);

// $TMPDIR (else /tmp) with a trailing "/"; the result is the length, as the platform returns it.
DWORD GetTempPath(String& Buffer);
DWORD GetWindowsDirectory(String& Buffer);
DWORD GetSystemDirectory(String& Buffer);

// "open" (or no verb) of an http, https, ftp or mailto address hands it to the link opener
// (xdg-open) and waits for the opener's answer; any other address is refused. "open" of a program
// starts it with Parameters split by the platform's rules (Process.h), in Directory when given;
// a bare name is searched in PATH only. Documents are not opened. Results above 32 are success.
HINSTANCE ShellExecute(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                       LPCSTR lpDirectory, INT nShowCmd);

// The program that opens links, with its leading arguments; tests replace it. An empty command
// returns to xdg-open.
void SetLinkOpener(const std::vector<String>& Command);
