// Types shared by the cabinet library's compression (FCI) and extraction (FDI) interfaces.
#pragma once
#include <cstdint>

#include "platform/win/WinTypes.h"

using INT_PTR = std::intptr_t;

// The error record both interfaces fill in.
struct ERF {
    int erfOper = 0;  // FCIERR_* or FDIERROR_* code
    int erfType = 0;  // the C runtime error behind it, when there is one
    BOOL fError = FALSE;
};

// Open flags the library passes to the client's open callback (the C runtime's values).
inline constexpr int _O_RDONLY = 0x0000;
inline constexpr int _O_WRONLY = 0x0001;
inline constexpr int _O_RDWR = 0x0002;
inline constexpr int _O_CREAT = 0x0100;
inline constexpr int _O_TRUNC = 0x0200;
inline constexpr int _O_EXCL = 0x0400;
inline constexpr int _O_BINARY = 0x8000;
inline constexpr int _S_IREAD = 0x0100;
inline constexpr int _S_IWRITE = 0x0080;

// File attributes stored in the cabinet.
inline constexpr int _A_RDONLY = 0x01;
inline constexpr int _A_HIDDEN = 0x02;
inline constexpr int _A_SYSTEM = 0x04;
inline constexpr int _A_ARCH = 0x20;
inline constexpr int _A_EXEC = 0x40;
inline constexpr int _A_NAME_IS_UTF = 0x80;

// Compression codes: the type in the low bits; for LZX the window size in bits 8 to 12.
using TCOMP = unsigned short;
inline constexpr TCOMP tcompMASK_TYPE = 0x000F;
inline constexpr TCOMP tcompTYPE_NONE = 0x0000;
inline constexpr TCOMP tcompTYPE_MSZIP = 0x0001;
inline constexpr TCOMP tcompTYPE_QUANTUM = 0x0002;
inline constexpr TCOMP tcompTYPE_LZX = 0x0003;
inline constexpr TCOMP tcompMASK_LZX_WINDOW = 0x1F00;
inline constexpr TCOMP tcompLZX_WINDOW_LO = 0x0F00;
inline constexpr TCOMP tcompLZX_WINDOW_HI = 0x1500;
inline constexpr int tcompSHIFT_LZX_WINDOW = 8;

constexpr TCOMP TCOMPfromLZXWindow(int Bits) {
    return static_cast<TCOMP>((Bits << tcompSHIFT_LZX_WINDOW) | tcompTYPE_LZX);
}

inline constexpr int CB_MAX_DISK_NAME = 256;
inline constexpr int CB_MAX_CABINET_NAME = 256;
inline constexpr int CB_MAX_CAB_PATH = 256;
inline constexpr int CB_MAX_FILENAME = 256;
