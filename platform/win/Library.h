// Libraries that programs load by name at run time and bind by entry-point name. Ours are built
// into the program: each is a table of exported functions under a file name. Names are compared
// without regard to case, and the ".dll" extension may be left out.
#pragma once
#include <vector>

#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

using FARPROC = void*;

inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

// One exported function; Proc is the function's address.
struct TLibraryExport {
    const char* Name;
    FARPROC Proc;
};

// A handle (at least 32) that stays the same for the life of the program, or nullptr with
// ERROR_MOD_NOT_FOUND. Each load counts until it is taken back.
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
inline HMODULE LoadLibrary(LPCSTR lpLibFileName) { return LoadLibraryA(lpLibFileName); }
// Takes one load of a library back; FALSE with ERROR_INVALID_HANDLE for a handle that is not a
// loaded library. Callers use FreeLibrary (Resources.h), which hands such handles here.
BOOL ReleaseLibraryModule(HMODULE hLibModule);
// nullptr with ERROR_PROC_NOT_FOUND, or ERROR_INVALID_HANDLE for a handle that is not loaded.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// Makes a function table loadable under FileName (e.g. "UXTHEME.DLL"). The built-in libraries of
// this layer are registered before the first load.
void RegisterLibrary(const String& FileName, std::vector<TLibraryExport> Exports);

// For tests: hiding a library makes it fail to load as if it were missing; hiding an export makes
// GetProcAddress miss it. RestoreLibraries undoes every hiding.
void SetLibraryHidden(const String& FileName, bool Hidden);
void SetLibraryExportHidden(const String& FileName, const String& ProcName, bool Hidden);
void RestoreLibraries();
// Loads not yet taken back.
Integer LibraryLoadCount(const String& FileName);

// Export tables of the built-in libraries, registered before the first load.
std::vector<TLibraryExport> UxThemeExports();  // "UXTHEME.DLL"
std::vector<TLibraryExport> DwmApiExports();   // "DWMAPI.DLL"
