#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/rtl/FileUtils.h"
#include "platform/win/Kernel32.h"

namespace {

class TFileObject : public TKernelObject {
public:
    explicit TFileObject(int Fd) : FFd(Fd) {}
    ~TFileObject() override { ::close(FFd); }
    int Fd() const { return FFd; }

private:
    int FFd;
};

int FileDescriptor(HANDLE hFile) {
    const auto* File = KernelObjectOf<TFileObject>(hFile);
    return File ? File->Fd() : -1;
}

String ParentFolder(const String& Path) {
    const auto Slash = Path.find_last_of('/');
    if (Slash == String::npos) return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

bool IsFolder(const String& Path) {
    struct stat Info {};
    return ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool Exists(const String& Path) {
    struct stat Info {};
    return ::lstat(Path.c_str(), &Info) == 0;
}

// The last error for a failed call on Path; the platform tells a missing file from a missing folder.
void SetPathError(const String& Path) {
    if (errno == ENOENT && !IsFolder(ParentFolder(Path)))
        SetLastError(ERROR_PATH_NOT_FOUND);
    else
        SetLastErrorFromErrno();
}

// For a failed call from Source to a target: a missing source is reported as such, else the
// target's folder.
void SetTwoPathError(const String& Source) {
    if (errno != ENOENT)
        SetLastErrorFromErrno();
    else if (!Exists(Source))
        SetPathError(Source);
    else
        SetLastError(ERROR_PATH_NOT_FOUND);
}

bool IsLink(const String& Path) {
    struct stat Info {};
    return ::lstat(Path.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
}

// Opens or creates Path; Existed tells which. A link to nothing is neither created through nor
// taken for a file: it fails as a missing file.
int OpenAlways(const String& Path, int Flags, mode_t Mode, bool& Existed) {
    for (;;) {
        const int Fd = ::open(Path.c_str(), Flags | O_CREAT | O_EXCL, Mode);
        if (Fd >= 0 || errno != EEXIST) {
            Existed = false;
            return Fd;
        }
        const int Existing = ::open(Path.c_str(), Flags);
        if (Existing >= 0 || errno != ENOENT || IsLink(Path)) {  // ENOENT: deleted in between, try again
            Existed = true;
            return Existing;
        }
    }
}

int OpenFlags(DWORD Access, DWORD FlagsAndAttributes) {
    const bool Read = Access & GENERIC_READ, Write = Access & GENERIC_WRITE;
    int Flags = O_CLOEXEC | (Read && Write ? O_RDWR : Write ? O_WRONLY : O_RDONLY);
    if (FlagsAndAttributes & FILE_FLAG_WRITE_THROUGH) Flags |= O_DSYNC;
    return Flags;
}

void AdviseAccessPattern(int Fd, DWORD FlagsAndAttributes) {
    if (FlagsAndAttributes & FILE_FLAG_SEQUENTIAL_SCAN)
        ::posix_fadvise(Fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    else if (FlagsAndAttributes & FILE_FLAG_RANDOM_ACCESS)
        ::posix_fadvise(Fd, 0, 0, POSIX_FADV_RANDOM);
}

constexpr Int64 UnixEpochAsFileTime = 116444736000000000;  // 100 ns units since 1601

FILETIME ToFileTime(const statx_timestamp& Time) {
    const UInt64 Value = UInt64(UnixEpochAsFileTime + Time.tv_sec * 10000000 + Time.tv_nsec / 100);
    return FILETIME{DWORD(Value), DWORD(Value >> 32)};
}

timespec ToTimespec(const FILETIME* Time) {
    const Int64 Value = Time ? Int64(UInt64(Time->dwHighDateTime) << 32 | Time->dwLowDateTime) : 0;
    if (Value == 0) return timespec{0, UTIME_OMIT};
    const Int64 Unix = Value - UnixEpochAsFileTime;
    Int64 Seconds = Unix / 10000000, Rest = Unix % 10000000;
    if (Rest < 0) {
        --Seconds;
        Rest += 10000000;
    }
    return timespec{time_t(Seconds), long(Rest * 100)};
}

bool WriteAll(int Fd, const Byte* Data, size_t Count, size_t& Written) {
    Written = 0;
    while (Written < Count) {
        const ssize_t Done = ::write(Fd, Data + Written, Count - Written);
        if (Done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Written += size_t(Done);
    }
    return true;
}

bool CopyContents(int From, int To) {
    std::vector<Byte> Buffer(1 << 16);
    for (;;) {
        const long Got = ReadOnce(From, Buffer.data(), Buffer.size());
        if (Got <= 0) return Got == 0;
        size_t Written = 0;
        if (!WriteAll(To, Buffer.data(), size_t(Got), Written)) return false;
    }
}

// Puts Temp in Target's place; without Replace an existing Target makes it fail with EEXIST.
bool PlaceFile(const String& Temp, const String& Target, bool Replace) {
    if (Replace) return ::rename(Temp.c_str(), Target.c_str()) == 0;
    if (::renameat2(AT_FDCWD, Temp.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL) return false;
    // The file system cannot rename without replacing: a hard link fails on an existing target.
    if (::link(Temp.c_str(), Target.c_str()) != 0) return false;
    ::unlink(Temp.c_str());
    return true;
}

}  // namespace

String NativePath(const String& Path) { return NormalizePath(Path); }

HANDLE FileHandleFromDescriptor(int Fd) { return RegisterKernelObject(std::make_unique<TFileObject>(Fd)); }

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD /*dwShareMode*/,
                   LPSECURITY_ATTRIBUTES /*lpSecurityAttributes*/, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE /*hTemplateFile*/) {
    if (!lpFileName || !*lpFileName) {
        SetLastError(lpFileName ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const String Path = NativePath(lpFileName);
    const int Flags = OpenFlags(dwDesiredAccess, dwFlagsAndAttributes);
    const mode_t Mode = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    bool Existed = false;
    int Fd = -1;
    switch (dwCreationDisposition) {
    case CREATE_NEW: Fd = ::open(Path.c_str(), Flags | O_CREAT | O_EXCL, Mode); break;
    case CREATE_ALWAYS: Fd = OpenAlways(Path, Flags | O_TRUNC, Mode, Existed); break;
    case OPEN_EXISTING: Fd = ::open(Path.c_str(), Flags); break;
    case OPEN_ALWAYS: Fd = OpenAlways(Path, Flags, Mode, Existed); break;
    case TRUNCATE_EXISTING:
        if (dwDesiredAccess & GENERIC_WRITE) Fd = ::open(Path.c_str(), Flags | O_TRUNC);
        else errno = EINVAL;
        break;
    default: errno = EINVAL;
    }
    if (Fd < 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else
            SetPathError(Path);
        return INVALID_HANDLE_VALUE;
    }
    struct stat Info {};
    if (::fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode)) {
        ::close(Fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    AdviseAccessPattern(Fd, dwFlagsAndAttributes);
    const HANDLE Handle = FileHandleFromDescriptor(Fd);
    SetLastError(Existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return Handle;
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
              DWORD* lpNumberOfBytesRead, LPOVERLAPPED /*lpOverlapped*/) {
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    auto* Buffer = static_cast<Byte*>(lpBuffer);
    DWORD Total = 0;
    while (Total < nNumberOfBytesToRead) {
        const long Got = ReadOnce(Fd, Buffer + Total, nNumberOfBytesToRead - Total);
        if (Got < 0) {
            // The bytes before the failure are delivered; the next read reports it.
            if (Total > 0) break;
            SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : Win32ErrorFromErrno(errno));
            return FALSE;
        }
        if (Got == 0) break;
        Total += DWORD(Got);
    }
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = Total;
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, LPOVERLAPPED /*lpOverlapped*/) {
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    size_t Written = 0;
    const bool Done = WriteAll(Fd, static_cast<const Byte*>(lpBuffer), nNumberOfBytesToWrite, Written);
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = DWORD(Written);
    if (!Done) SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : Win32ErrorFromErrno(errno));
    return Done ? TRUE : FALSE;
}

BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    struct stat Info {};
    if (::fstat(Fd, &Info) != 0) {
        SetLastErrorFromErrno();
        return FALSE;
    }
    lpFileSize->QuadPart = Info.st_size;
    return TRUE;
}

DWORD GetFileSize(HANDLE hFile, DWORD* lpFileSizeHigh) {
    LARGE_INTEGER Size;
    if (!GetFileSizeEx(hFile, &Size)) return INVALID_FILE_SIZE;
    if (lpFileSizeHigh) *lpFileSizeHigh = DWORD(UInt64(Size.QuadPart) >> 32);
    SetLastError(ERROR_SUCCESS);  // a size whose low part is INVALID_FILE_SIZE is no failure
    return DWORD(Size.QuadPart);
}

BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    static constexpr int Whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (dwMoveMethod > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const off_t Position = ::lseek(Fd, 0, SEEK_CUR);
    const off_t Target = ::lseek(Fd, liDistanceToMove.QuadPart, Whence[dwMoveMethod]);
    if (Target < 0) {
        ::lseek(Fd, Position, SEEK_SET);
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : Win32ErrorFromErrno(errno));
        return FALSE;
    }
    if (lpNewFilePointer) lpNewFilePointer->QuadPart = Target;
    return TRUE;
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LONG* lpDistanceToMoveHigh,
                     DWORD dwMoveMethod) {
    LARGE_INTEGER Distance{lDistanceToMove};
    if (lpDistanceToMoveHigh)
        Distance.QuadPart = LONGLONG(UInt64(DWORD(*lpDistanceToMoveHigh)) << 32 | DWORD(lDistanceToMove));
    LARGE_INTEGER NewPosition;
    if (!SetFilePointerEx(hFile, Distance, &NewPosition, dwMoveMethod)) return INVALID_SET_FILE_POINTER;
    if (lpDistanceToMoveHigh) *lpDistanceToMoveHigh = LONG(UInt64(NewPosition.QuadPart) >> 32);
    SetLastError(ERROR_SUCCESS);
    return DWORD(NewPosition.QuadPart);
}

BOOL SetEndOfFile(HANDLE hFile) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    const off_t Position = ::lseek(Fd, 0, SEEK_CUR);
    if (Position < 0 || ::ftruncate(Fd, Position) != 0) {
        SetLastError(errno == EBADF || errno == EINVAL ? ERROR_ACCESS_DENIED : Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE hFile) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    if (::fsync(Fd) != 0) {
        SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileTime(HANDLE hFile, FILETIME* lpCreationTime, FILETIME* lpLastAccessTime,
                 FILETIME* lpLastWriteTime) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    struct statx Info {};
    if (::statx(Fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &Info) != 0) {
        SetLastErrorFromErrno();
        return FALSE;
    }
    if (lpCreationTime)
        *lpCreationTime = ToFileTime((Info.stx_mask & STATX_BTIME) ? Info.stx_btime : Info.stx_ctime);
    if (lpLastAccessTime) *lpLastAccessTime = ToFileTime(Info.stx_atime);
    if (lpLastWriteTime) *lpLastWriteTime = ToFileTime(Info.stx_mtime);
    return TRUE;
}

BOOL SetFileTime(HANDLE hFile, const FILETIME* /*lpCreationTime*/, const FILETIME* lpLastAccessTime,
                 const FILETIME* lpLastWriteTime) {
    const int Fd = FileDescriptor(hFile);
    if (Fd < 0) return FALSE;
    const timespec Times[2] = {ToTimespec(lpLastAccessTime), ToTimespec(lpLastWriteTime)};
    if (::futimens(Fd, Times) != 0) {
        SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileA(LPCSTR lpFileName) {
    const String Path = NativePath(lpFileName ? lpFileName : "");
    if (::unlink(Path.c_str()) != 0) {
        SetPathError(Path);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
    const String Source = NativePath(lpExistingFileName ? lpExistingFileName : "");
    const String Target = NativePath(lpNewFileName ? lpNewFileName : "");
    const bool Replace = dwFlags & MOVEFILE_REPLACE_EXISTING;
    bool Moved = Replace ? ::rename(Source.c_str(), Target.c_str()) == 0
                         : ::renameat2(AT_FDCWD, Source.c_str(), AT_FDCWD, Target.c_str(),
                                       RENAME_NOREPLACE) == 0;
    if (!Moved && !Replace && errno == EINVAL && !Exists(Target))
        Moved = ::rename(Source.c_str(), Target.c_str()) == 0;
    if (!Moved && errno == EXDEV && (dwFlags & MOVEFILE_COPY_ALLOWED))
        return CopyFileA(Source.c_str(), Target.c_str(), !Replace) && DeleteFileA(Source.c_str());
    if (!Moved) {
        SetTwoPathError(Source);
        return FALSE;
    }
    if (dwFlags & MOVEFILE_WRITE_THROUGH) {
        const int Folder = ::open(ParentFolder(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Folder >= 0) {
            ::fsync(Folder);
            ::close(Folder);
        }
    }
    return TRUE;
}

BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
    const String Source = NativePath(lpExistingFileName ? lpExistingFileName : "");
    const String Target = NativePath(lpNewFileName ? lpNewFileName : "");
    const int From = ::open(Source.c_str(), O_RDONLY | O_CLOEXEC);
    if (From < 0) {
        SetPathError(Source);
        return FALSE;
    }
    struct stat Info {};
    if (::fstat(From, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        ::close(From);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (bFailIfExists && Exists(Target)) {
        ::close(From);
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    const String Folder = ParentFolder(Target);
    String Temp = Folder + "/.copy-XXXXXX";
    const int To = ::mkostemp(Temp.data(), O_CLOEXEC);
    if (To < 0) {
        SetPathError(Target);
        ::close(From);
        return FALSE;
    }
    const timespec Times[2] = {Info.st_atim, Info.st_mtim};
    bool Done = CopyContents(From, To) && ::fchmod(To, Info.st_mode & 07777) == 0 &&
                ::futimens(To, Times) == 0 && ::fsync(To) == 0;
    const int CopyErrno = errno;
    ::close(From);
    Done = ::close(To) == 0 && Done;
    if (Done) Done = PlaceFile(Temp, Target, !bFailIfExists);
    else errno = CopyErrno;
    if (!Done) {
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : Win32ErrorFromErrno(errno));
        ::unlink(Temp.c_str());
        return FALSE;
    }
    return TRUE;
}
