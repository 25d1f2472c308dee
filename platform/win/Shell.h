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
inline constexpr int CSIDL_PROFILE = 0x0028;  // the user's home folder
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

// ---------------------------------------------------------------------------------------------
// The folder browser

// An item list names one folder by its path; free the ones SHBrowseForFolder returns with ILFree.
struct ITEMIDLIST {
    String Path;
};
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
using PCIDLIST_ABSOLUTE = const ITEMIDLIST*;

// Called with the browser's window, a BFFM_* notification, its data and BROWSEINFO::lParam.
using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
    HWND hwndOwner = nullptr;
    PCIDLIST_ABSOLUTE pidlRoot = nullptr;  // nullptr: the whole file system
    LPSTR pszDisplayName = nullptr;        // receives the chosen folder's name (260 bytes)
    LPCSTR lpszTitle = nullptr;            // shown above the folders
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;  // the chosen folder's image
};

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001, BIF_DONTGOBELOWDOMAIN = 0x0002, BIF_STATUSTEXT = 0x0004,
                      BIF_RETURNFSANCESTORS = 0x0008, BIF_EDITBOX = 0x0010, BIF_VALIDATE = 0x0020,
                      BIF_NEWDIALOGSTYLE = 0x0040, BIF_USENEWUI = 0x0050, BIF_NONEWFOLDERBUTTON = 0x0200,
                      BIF_BROWSEFORCOMPUTER = 0x1000, BIF_BROWSEFORPRINTER = 0x2000, BIF_SHAREABLE = 0x8000;

// Notifications to the callback: the window is ready (lParam 0), the selection changed (lParam the
// new item list, valid during the call), a name typed in the edit box is no folder (lParam the
// text; a zero answer closes the browser with no choice, any other keeps it open).
inline constexpr UINT BFFM_INITIALIZED = 1, BFFM_SELCHANGED = 2, BFFM_VALIDATEFAILED = 3;
// Messages to the browser's window: the status text (lParam text), OK enabled (lParam), the
// selection (wParam TRUE: lParam a path; FALSE: an item list), the OK button's text (lParam) and
// a folder to expand (as for the selection). Strings are UTF-8 in both the A and W forms.
inline constexpr UINT BFFM_SETSTATUSTEXT = 0x0400 + 100, BFFM_ENABLEOK = 0x0400 + 101,
                      BFFM_SETSELECTIONA = 0x0400 + 102, BFFM_SETSELECTIONW = 0x0400 + 103,
                      BFFM_SETSELECTION = BFFM_SETSELECTIONW, BFFM_SETOKTEXT = 0x0400 + 105,
                      BFFM_SETEXPANDED = 0x0400 + 106;

// The folder tree of the browser (window class "SysTreeView32") answers these tree-view messages:
// TVM_GETNEXTITEM with TVGN_CARET gives the selected item, TVM_ENSUREVISIBLE scrolls an item into
// view.
using HTREEITEM = struct TTreeItemHandle*;
inline constexpr UINT TV_FIRST = 0x1100, TVM_GETNEXTITEM = TV_FIRST + 10, TVM_ENSUREVISIBLE = TV_FIRST + 20;
inline constexpr WPARAM TVGN_CARET = 0x0009;

// Shows the folder browser modally (made by the framework's dialogs in platform/forms): the
// chosen folder, or nullptr when cancelled. Unattended, the title goes to standard error and the
// browser cancels at once.
PIDLIST_ABSOLUTE SHBrowseForFolder(BROWSEINFO* lpbi);
// The folder's path; FALSE for an empty list.
BOOL SHGetPathFromIDList(PCIDLIST_ABSOLUTE pidl, String& Path);
void ILFree(PIDLIST_ABSOLUTE pidl);

// ---------------------------------------------------------------------------------------------
// File information and the system image lists

inline constexpr UINT SHGFI_LARGEICON = 0x0, SHGFI_SMALLICON = 0x1, SHGFI_OPENICON = 0x2,
                      SHGFI_USEFILEATTRIBUTES = 0x10, SHGFI_ICON = 0x100, SHGFI_DISPLAYNAME = 0x200,
                      SHGFI_TYPENAME = 0x400, SHGFI_SYSICONINDEX = 0x4000;

struct SHFILEINFO {
    HICON hIcon = nullptr;   // SHGFI_ICON: the caller destroys it
    int iIcon = 0;           // SHGFI_SYSICONINDEX: the icon's index in the system image lists
    DWORD dwAttributes = 0;
    char szDisplayName[260] = {};
    char szTypeName[80] = {};
};

// What the shell shows for a file or folder (made with the framework's image lists in
// platform/forms), from the desktop's MIME database and icon theme (ShellIcons.h). With
// SHGFI_USEFILEATTRIBUTES the path need not exist: dwFileAttributes tells whether it is a folder
// (FILE_ATTRIBUTE_DIRECTORY) and the name gives its type; otherwise a path that does not exist
// fails. SHGFI_SYSICONINDEX answers the system image list (small with SHGFI_SMALLICON, else large:
// 16 and 32 pixels) as an HIMAGELIST, also for an empty path; anything else answers nonzero on
// success. 0 when the path fails or cbFileInfo is too small.
DWORD_PTR SHGetFileInfo(LPCSTR pszPath, DWORD dwFileAttributes, SHFILEINFO* psfi, UINT cbFileInfo, UINT uFlags);
