#include "platform/cabinet/CabinetClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>

#include "platform/cabinet/Fdi.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

INT_PTR CabOpenFile(const char* Path, int Mode) {
    DWORD Access = (Mode & 3) == 1 ? GENERIC_WRITE : (Mode & 3) == 2 ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    return HandleValue(CreateFileA(Path, Access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

UINT CabReadFile(INT_PTR Handle, void* Buffer, UINT Count) {
    DWORD Done = 0;
    return ReadFile(FileHandle(Handle), Buffer, Count, &Done, nullptr) ? Done : static_cast<UINT>(-1);
}

UINT CabWriteFile(INT_PTR Handle, void* Buffer, UINT Count) {
    DWORD Done = 0;
    return WriteFile(FileHandle(Handle), Buffer, Count, &Done, nullptr) ? Done : static_cast<UINT>(-1);
}

long CabSeekFile(INT_PTR Handle, long Distance, int Origin) {
    LARGE_INTEGER Move, Position;
    Move.QuadPart = Distance;
    if (!SetFilePointerEx(FileHandle(Handle), Move, &Position, static_cast<DWORD>(Origin))) return -1;
    return static_cast<long>(Position.QuadPart);
}

int CabCloseFile(INT_PTR Handle) { return CloseHandle(FileHandle(Handle)) ? 0 : -1; }

void CabSetFileDate(INT_PTR Handle, USHORT Date, USHORT Time) {
    TDateTime Local;
    Integer Packed = (Integer(Date) << 16) | Time;
    if (Packed == 0 || !TryFileDateToDateTime(Packed, Local)) Local = Now();
    Int64 Value = DateTimeToFileTimeValue(LocalTimeToUniversal(Local));
    FILETIME Written{static_cast<DWORD>(Value), static_cast<DWORD>(Value >> 32)};
    SetFileTime(FileHandle(Handle), nullptr, nullptr, &Written);
}

bool IsSafeStoredName(const String& Name) {
    if (Name.empty() || Name[0] == '\\' || Name[0] == '/' || Name.find(':') != String::npos) return false;
    if (std::any_of(Name.begin(), Name.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; }))
        return false;
    for (size_t Start = 0; Start <= Name.size();) {
        size_t End = std::min(Name.find_first_of("\\/", Start), Name.size());
        String Part = Name.substr(Start, End - Start);
        if (Part.empty() || Part == "." || Part == "..") return false;
        Start = End + 1;
    }
    return true;
}

String FdiErrorText(int Code) {
    switch (Code) {
        case FDIERROR_NONE: return "no error";
        case FDIERROR_CABINET_NOT_FOUND: return "the cabinet cannot be opened";
        case FDIERROR_NOT_A_CABINET: return "not a cabinet";
        case FDIERROR_UNKNOWN_CABINET_VERSION: return "unknown cabinet version";
        case FDIERROR_CORRUPT_CABINET: return "the cabinet is damaged";
        case FDIERROR_ALLOC_FAIL: return "out of memory";
        case FDIERROR_BAD_COMPR_TYPE: return "unknown compression type";
        case FDIERROR_MDI_FAIL: return "the compressed data is damaged";
        case FDIERROR_TARGET_FILE: return "the file cannot be written";
        case FDIERROR_EOF: return "the cabinet ends too early";
        default: return "extraction failed (error " + IntToStr(Code) + ")";
    }
}

namespace {

int OpenFolder(int Parent, const char* Name) {
    return ::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Opens the folder Relative below Folder, creating what is missing; a link or a file in the way fails.
int OpenFolderBelow(const String& Folder, const String& Relative, String& Error) {
    const String Base = Folder.empty() ? String(".") : NativePath(Folder);
    if (!DirectoryExists(Base)) ForceDirectories(Base);
    int Current = ::open(Base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Current < 0) {
        Error = "cannot open the folder " + Base + ": " + OSErrorMessage(errno);
        return -1;
    }
    for (const String& Part : SplitString(Relative, "/")) {
        if (Part.empty()) continue;
        int Next = OpenFolder(Current, Part.c_str());
        if (Next < 0 && errno == ENOENT && (::mkdirat(Current, Part.c_str(), 0777) == 0 || errno == EEXIST))
            Next = OpenFolder(Current, Part.c_str());
        const int Why = errno;
        ::close(Current);
        if (Next < 0) {
            Error = Why == ELOOP || Why == ENOTDIR ? "the folder " + Part + " is a link or not a folder"
                                                   : "cannot create the folder " + Part + ": " + OSErrorMessage(Why);
            return -1;
        }
        Current = Next;
    }
    return Current;
}

// A private new file in Folder whose name starts with Prefix; its name is returned in Name.
int CreateTemporaryIn(int Folder, const String& Prefix, String& Name) {
    static thread_local std::mt19937 Random{std::random_device{}()};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        Name = Prefix + IntToHex(Integer(Random() & 0x7FFFFFFF), 8);
        const int File = ::openat(Folder, Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (File >= 0 || errno != EEXIST) return File;
    }
    return -1;
}

}  // namespace

bool CabForceFoldersBelow(const String& Folder, const String& Relative, String& Error) {
    const int Opened = OpenFolderBelow(Folder, Relative, Error);
    if (Opened < 0) return false;
    ::close(Opened);
    return true;
}

TCabMemberFiles::~TCabMemberFiles() {
    Discard();
    CloseFolder();
    ForEachFinished([](int Folder, const TMember& Member) {
        if (Folder >= 0) ::unlinkat(Folder, Member.TempName.c_str(), 0);
    });
    for (const auto& [Device, Folder] : FFileSystems) ::close(Folder);
}

bool TCabMemberFiles::Create(const String& Folder, const String& Relative) {
    Discard();
    FError.clear();
    const size_t Slash = Relative.rfind('/');
    FMember = {Folder, Slash == String::npos ? String() : Relative.substr(0, Slash),
               String(), Slash == String::npos ? Relative : Relative.substr(Slash + 1)};
    // Members come folder by folder: the folder of the last one usually takes the next.
    if (FFolder < 0 || FOpenFolder != FMember.Folder || FOpenBelow != FMember.Below) {
        CloseFolder();
        FFolder = OpenFolderBelow(Folder, FMember.Below, FError);
        if (FFolder < 0) return false;
        FOpenFolder = FMember.Folder;
        FOpenBelow = FMember.Below;
        struct stat Place {};
        if (::fstat(FFolder, &Place) == 0 &&
            std::none_of(FFileSystems.begin(), FFileSystems.end(), [&](const auto& Known) { return Known.first == Place.st_dev; }))
            FFileSystems.emplace_back(Place.st_dev, ::dup(FFolder));
    }
    // The temporary name keeps as much of the member's name as fits beside its ending.
    const int File = CreateTemporaryIn(FFolder, "." + FMember.FileName.substr(0, NAME_MAX - 10) + ".", FMember.TempName);
    if (File < 0) {
        FError = "cannot create a temporary file: " + OSErrorMessage(errno);
        Discard();
        return false;
    }
    // A replaced file keeps its permissions.
    struct stat Old {};
    if (::fstatat(FFolder, FMember.FileName.c_str(), &Old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Old.st_mode))
        ::fchmod(File, Old.st_mode & 07777);
    FHandle = HandleValue(FileHandleFromDescriptor(File));
    return true;
}

void TCabMemberFiles::Close(USHORT Date, USHORT Time) {
    if (!Active()) return;
    CabSetFileDate(FHandle, Date, Time);
    CabCloseFile(FHandle);
    FHandle = -1;
    FFinished.push_back(std::move(FMember));
    FMember = {};
}

void TCabMemberFiles::Discard() {
    if (FHandle != -1) CabCloseFile(FHandle);
    FHandle = -1;
    if (FFolder >= 0 && !FMember.TempName.empty()) ::unlinkat(FFolder, FMember.TempName.c_str(), 0);
    FMember = {};
}

void TCabMemberFiles::CloseFolder() {
    if (FFolder >= 0) ::close(FFolder);
    FFolder = -1;
}

template <typename TAct>
void TCabMemberFiles::ForEachFinished(TAct&& Act) {
    int Folder = -1;
    const TMember* Opened = nullptr;  // the member whose folder Folder is
    for (const TMember& Member : FFinished) {
        if (!Opened || Member.Folder != Opened->Folder || Member.Below != Opened->Below) {
            if (Folder >= 0) ::close(Folder);
            String Unused;
            Folder = OpenFolderBelow(Member.Folder, Member.Below, Unused);
            Opened = &Member;
        }
        Act(Folder, Member);
    }
    if (Folder >= 0) ::close(Folder);
    FFinished.clear();
}

void TCabMemberFiles::PutInPlace(std::vector<String>& Failures) {
    // The next extraction opens its folders afresh: they may have been replaced in between.
    CloseFolder();
    int Flushed = 0;
    for (const auto& [Device, Folder] : FFileSystems) {
        if (Flushed == 0 && ::syncfs(Folder) != 0) Flushed = errno;
        ::close(Folder);
    }
    FFileSystems.clear();
    ForEachFinished([&](int Folder, const TMember& Member) {
        const String Name = Member.Below.empty() ? Member.FileName : Member.Below + "/" + Member.FileName;
        if (Folder < 0) {
            Failures.push_back(Name + ": its folder cannot be opened again");
        } else if (Flushed != 0) {
            Failures.push_back(Name + ": cannot write the file: " + OSErrorMessage(Flushed));
            ::unlinkat(Folder, Member.TempName.c_str(), 0);
        } else if (::renameat(Folder, Member.TempName.c_str(), Folder, Member.FileName.c_str()) != 0) {
            Failures.push_back(Name + ": cannot put the file in place: " + OSErrorMessage(errno));
            ::unlinkat(Folder, Member.TempName.c_str(), 0);
        }
    });
}
