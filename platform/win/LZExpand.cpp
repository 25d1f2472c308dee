#include "platform/win/LZExpand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/win/SzddFormat.h"

namespace {

constexpr INT FirstHandle = 0x400;

struct TLZFile {
    bool Writing = false;
    // Reading: the expanded contents, or a read error found while expanding.
    std::vector<Byte> Contents;
    mode_t Mode = 0644;
    bool Damaged = false;
    size_t Position = 0;
    // Writing: the temporary file that takes the name when it is closed after a complete copy.
    String Target;
    String Temporary;
    bool Failed = false;
};

std::mutex FilesLock;
std::map<INT, TLZFile> Files;
INT NextHandle = FirstHandle;

bool ReadWhole(const String& FileName, std::vector<Byte>& Data) {
    std::ifstream In(FileName, std::ios::binary);
    if (!In) return false;
    Data.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    return !In.bad();
}

void Describe(LPOFSTRUCT Info, const String& FileName, WORD Error) {
    if (!Info) return;
    *Info = OFSTRUCT{};
    Info->nErrCode = Error;
    std::error_code Ignored;
    const String Full = std::filesystem::absolute(FileName, Ignored).string();
    std::strncpy(Info->szPathName, Full.c_str(), sizeof Info->szPathName - 1);
}

INT Register(TLZFile File) {
    std::lock_guard Lock(FilesLock);
    const INT Handle = NextHandle++;
    Files.emplace(Handle, std::move(File));
    return Handle;
}

TLZFile* Find(INT Handle) {
    const auto It = Files.find(Handle);
    return It == Files.end() ? nullptr : &It->second;
}

INT OpenForReading(const String& FileName, LPOFSTRUCT Info) {
    TLZFile File;
    if (!ReadWhole(FileName, File.Contents)) {
        Describe(Info, FileName, WORD(ERROR_FILE_NOT_FOUND));
        return LZERROR_BADINHANDLE;
    }
    Describe(Info, FileName, 0);
    struct stat Status {};
    if (stat(FileName.c_str(), &Status) == 0) File.Mode = Status.st_mode & 07777;
    if (Szdd::IsCompressed(File.Contents)) {
        auto Expanded = Szdd::Expand(File.Contents);
        File.Damaged = !Expanded;
        File.Contents = Expanded ? std::move(*Expanded) : std::vector<Byte>{};
    }
    return Register(std::move(File));
}

INT OpenForWriting(const String& FileName, LPOFSTRUCT Info) {
    TLZFile File;
    File.Writing = true;
    File.Target = NativePath(FileName);
    File.Temporary = File.Target + ".XXXXXX";
    const int Handle = mkstemp(File.Temporary.data());
    if (Handle < 0) {
        Describe(Info, FileName, WORD(Win32ErrorFromErrno(errno)));
        return LZERROR_BADOUTHANDLE;
    }
    close(Handle);
    Describe(Info, FileName, 0);
    return Register(std::move(File));
}

bool WriteAll(const String& FileName, const std::vector<Byte>& Data, mode_t Mode) {
    const int Handle = open(FileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (Handle < 0) return false;
    fchmod(Handle, Mode);
    bool Written = true;
    for (size_t Done = 0; Written && Done < Data.size();) {
        const ssize_t Count = write(Handle, Data.data() + Done, Data.size() - Done);
        Written = Count > 0;
        Done += Written ? size_t(Count) : 0;
    }
    Written = Written && fsync(Handle) == 0;
    return (close(Handle) == 0) && Written;
}

char InCaseOf(const String& Name, char Value) {
    const bool Lower = std::any_of(Name.begin(), Name.end(), [](char C) { return std::islower(static_cast<unsigned char>(C)); });
    return char(Lower ? std::tolower(static_cast<unsigned char>(Value)) : std::toupper(static_cast<unsigned char>(Value)));
}

}  // namespace

INT LZOpenFile(LPCSTR lpFileName, LPOFSTRUCT lpReOpenBuf, WORD wStyle) {
    if (!lpFileName || !*lpFileName) return LZERROR_BADVALUE;
    const String FileName = NativePath(lpFileName);
    if (wStyle & (OF_CREATE | OF_WRITE | OF_READWRITE)) return OpenForWriting(FileName, lpReOpenBuf);
    return OpenForReading(FileName, lpReOpenBuf);
}

LONG LZCopy(INT hfSource, INT hfDest) {
    std::lock_guard Lock(FilesLock);
    TLZFile* Source = Find(hfSource);
    TLZFile* Dest = Find(hfDest);
    if (!Source || Source->Writing) return LZERROR_BADINHANDLE;
    if (!Dest || !Dest->Writing) return LZERROR_BADOUTHANDLE;
    if (Source->Damaged) {
        Dest->Failed = true;
        return LZERROR_READ;
    }
    if (!WriteAll(Dest->Temporary, Source->Contents, Source->Mode)) {
        Dest->Failed = true;
        return LZERROR_WRITE;
    }
    return LONG(Source->Contents.size());
}

INT LZRead(INT hFile, LPSTR lpBuffer, INT cbRead) {
    std::lock_guard Lock(FilesLock);
    TLZFile* File = Find(hFile);
    if (!File || File->Writing) return LZERROR_BADINHANDLE;
    if (File->Damaged) return LZERROR_READ;
    if (cbRead < 0 || (!lpBuffer && cbRead > 0)) return LZERROR_BADVALUE;
    const size_t Available = File->Position < File->Contents.size() ? File->Contents.size() - File->Position : 0;
    const size_t Count = std::min(Available, size_t(cbRead));
    if (Count) std::memcpy(lpBuffer, File->Contents.data() + File->Position, Count);
    File->Position += Count;
    return INT(Count);
}

LONG LZSeek(INT hFile, LONG lOffset, INT iOrigin) {
    std::lock_guard Lock(FilesLock);
    TLZFile* File = Find(hFile);
    if (!File || File->Writing) return LZERROR_BADINHANDLE;
    Int64 Base;
    switch (iOrigin) {
    case 0: Base = 0; break;
    case 1: Base = Int64(File->Position); break;
    case 2: Base = Int64(File->Contents.size()); break;
    default: return LZERROR_BADVALUE;
    }
    const Int64 Target = Base + lOffset;
    if (Target < 0 || Target > Int64(File->Contents.size())) return LZERROR_BADVALUE;
    File->Position = size_t(Target);
    return LONG(Target);
}

void LZClose(INT hFile) {
    std::lock_guard Lock(FilesLock);
    TLZFile* File = Find(hFile);
    if (!File) return;
    if (File->Writing && (File->Failed || rename(File->Temporary.c_str(), File->Target.c_str()) != 0))
        unlink(File->Temporary.c_str());
    Files.erase(hFile);
}

INT GetExpandedName(const String& Source, String& Buffer) {
    std::vector<Byte> Data;
    if (!ReadWhole(NativePath(Source), Data)) return LZERROR_BADINHANDLE;
    Buffer = Source;
    const auto Header = Szdd::ReadHeader(Data);
    if (!Header || Header->MissingChar == 0) return 1;
    const size_t NameStart = Buffer.find_last_of("/\\") + 1;  // npos + 1 is 0
    if (Buffer.size() > NameStart && Buffer.back() == '_')
        Buffer.back() = InCaseOf(Buffer.substr(NameStart), Header->MissingChar);
    return 1;
}
