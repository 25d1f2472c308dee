// What the clients of the cabinet library share: file access through kernel32 handles in the shape
// of the platform's _lopen family (a handle travels as INT_PTR, -1 on failure), and the check that
// a stored name stays inside the folder it is extracted into.
#pragma once
#include "platform/cabinet/CabinetTypes.h"
#include "platform/rtl/Types.h"
#include "platform/win/Kernel32.h"

inline INT_PTR HandleValue(HANDLE Handle) { return reinterpret_cast<INT_PTR>(Handle); }
inline HANDLE FileHandle(INT_PTR Value) { return reinterpret_cast<HANDLE>(Value); }

// An existing file, with the access in the low bits of Mode (0 read, 1 write, 2 both).
INT_PTR CabOpenFile(const char* Path, int Mode);
// A new empty file for writing (an existing one is replaced).
INT_PTR CabCreateFile(const char* Path);
UINT CabReadFile(INT_PTR Handle, void* Buffer, UINT Count);    // -1 on failure
UINT CabWriteFile(INT_PTR Handle, void* Buffer, UINT Count);   // -1 on failure
long CabSeekFile(INT_PTR Handle, long Distance, int Origin);   // the new position, -1 on failure
int CabCloseFile(INT_PTR Handle);                              // 0, or -1 on failure
// Sets the last-write time from a DOS date and time taken as local time (now when both are 0).
void CabSetFileDate(INT_PTR Handle, USHORT Date, USHORT Time);

// Relative, without "." or ".." parts, a drive or a share prefix; '\' and '/' both separate.
bool IsSafeStoredName(const String& Name);
