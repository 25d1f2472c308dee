// Expansion of files in the platform's LZ ("SZDD") format, as its LZ expansion library does it.
// A file that is not compressed reads as it is. A file opened for writing appears under its name
// only when it is closed after a complete copy: a failed LZCopy leaves no half-written file.
#pragma once
#include "platform/win/Kernel32.h"

inline constexpr INT LZERROR_BADINHANDLE = -1;
inline constexpr INT LZERROR_BADOUTHANDLE = -2;
inline constexpr INT LZERROR_READ = -3;
inline constexpr INT LZERROR_WRITE = -4;
inline constexpr INT LZERROR_GLOBALLOC = -5;
inline constexpr INT LZERROR_GLOBLOCK = -6;
inline constexpr INT LZERROR_BADVALUE = -7;
inline constexpr INT LZERROR_UNKNOWNALG = -8;

inline constexpr WORD OF_READ = 0x0000;
inline constexpr WORD OF_WRITE = 0x0001;
inline constexpr WORD OF_READWRITE = 0x0002;
inline constexpr WORD OF_CREATE = 0x1000;

inline constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes = sizeof(OFSTRUCT);
    BYTE fFixedDisk = 1;
    WORD nErrCode = 0;
    WORD Reserved1 = 0;
    WORD Reserved2 = 0;
    char szPathName[OFS_MAXPATHNAME] = {};  // cut to fit: Linux paths can be longer
};
using LPOFSTRUCT = OFSTRUCT*;

// OF_READ opens a file to read (expanded when compressed); OF_CREATE or OF_WRITE opens a target.
INT LZOpenFile(LPCSTR lpFileName, LPOFSTRUCT lpReOpenBuf, WORD wStyle);
// Expands (or copies) the source into the target, which takes the source's permission bits (a
// packed program expands to a program); the size written, or an LZERROR_ value.
LONG LZCopy(INT hfSource, INT hfDest);
INT LZRead(INT hFile, LPSTR lpBuffer, INT cbRead);
LONG LZSeek(INT hFile, LONG lOffset, INT iOrigin);
void LZClose(INT hFile);
// The name recorded in a compressed file: its trailing "_" replaced by the stored character, in
// the case of the name's letters. An uncompressed file keeps its name. 1 on success, or
// LZERROR_BADINHANDLE when the file cannot be read.
INT GetExpandedName(const String& Source, String& Buffer);
