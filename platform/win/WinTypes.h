// The Win32 API's basic types, handles and structures. Handles are distinct pointer types, so a
// brush cannot be passed where a window is expected.
#pragma once
#include <cstdint>

#include "platform/rtl/Geometry.h"

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using COLORREF = DWORD;
using HRESULT = std::int32_t;
using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

#define SHIPWRIGHT_DECLARE_HANDLE(Name) \
    struct Name##__;                    \
    using Name = Name##__*;

using HANDLE = void*;
using HGDIOBJ = void*;  // as on the platform: every GDI handle converts to it
SHIPWRIGHT_DECLARE_HANDLE(HWND)
SHIPWRIGHT_DECLARE_HANDLE(HDC)
SHIPWRIGHT_DECLARE_HANDLE(HBITMAP)
SHIPWRIGHT_DECLARE_HANDLE(HBRUSH)
SHIPWRIGHT_DECLARE_HANDLE(HPEN)
SHIPWRIGHT_DECLARE_HANDLE(HFONT)
SHIPWRIGHT_DECLARE_HANDLE(HRGN)
SHIPWRIGHT_DECLARE_HANDLE(HPALETTE)
SHIPWRIGHT_DECLARE_HANDLE(HICON)
SHIPWRIGHT_DECLARE_HANDLE(HMENU)
SHIPWRIGHT_DECLARE_HANDLE(HINSTANCE)
SHIPWRIGHT_DECLARE_HANDLE(HKEY)
SHIPWRIGHT_DECLARE_HANDLE(HRSRC)
SHIPWRIGHT_DECLARE_HANDLE(HHOOK)
SHIPWRIGHT_DECLARE_HANDLE(HMONITOR)
#undef SHIPWRIGHT_DECLARE_HANDLE
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using HGLOBAL = HANDLE;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

using RECT = TRect;
using POINT = TPoint;
using SIZE = TSize;
using LPRECT = RECT*;
using LPPOINT = POINT*;

struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

constexpr WORD LOWORD(DWORD_PTR Value) { return static_cast<WORD>(Value & 0xFFFF); }
constexpr WORD HIWORD(DWORD_PTR Value) { return static_cast<WORD>((Value >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD Low, WORD High) { return DWORD(Low) | (DWORD(High) << 16); }
constexpr COLORREF RGB(BYTE R, BYTE G, BYTE B) { return DWORD(R) | (DWORD(G) << 8) | (DWORD(B) << 16); }
constexpr BYTE GetRValue(COLORREF C) { return static_cast<BYTE>(C & 0xFF); }
constexpr BYTE GetGValue(COLORREF C) { return static_cast<BYTE>((C >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF C) { return static_cast<BYTE>((C >> 16) & 0xFF); }
