// Version records of files: the RT_VERSION resource of a Windows program (.exe, .dll), or the
// ELF note "Shipwright" that the build stamps into our own programs (VersionStamp.h); both carry
// the same VS_VERSIONINFO block and are read by the same routines.
#pragma once
#include <optional>
#include <vector>

#include "platform/win/Kernel32.h"

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// 0 when the file has no version record (last error ERROR_RESOURCE_TYPE_NOT_FOUND) or cannot be
// read. *lpdwHandle is set to 0.
DWORD GetFileVersionInfoSize(LPCSTR lptstrFilename, DWORD* lpdwHandle);
// Copies the record into lpData, which must hold GetFileVersionInfoSize bytes: the block also
// keeps the UTF-8 forms of the texts that VerQueryValue hands out.
BOOL GetFileVersionInfo(LPCSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData);
// "\" gives the VS_FIXEDFILEINFO, "\VarFileInfo\Translation" the language and code-page pairs,
// "\StringFileInfo\<table>\<name>" a UTF-8 text (*puLen counts its terminating zero). Names are
// compared without regard to case.
BOOL VerQueryValue(LPCVOID pBlock, LPCSTR lpSubBlock, LPVOID* lplpBuffer, UINT* puLen);

// The raw VS_VERSIONINFO block of a file, found as GetFileVersionInfo finds it.
std::optional<std::vector<BYTE>> ReadVersionRecord(const String& FileName);
