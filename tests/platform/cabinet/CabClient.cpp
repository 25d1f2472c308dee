#include "CabClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

int PosixFlags(int Flags) {
    int Result = (Flags & _O_RDWR) ? O_RDWR : (Flags & _O_WRONLY) ? O_WRONLY : O_RDONLY;
    if (Flags & _O_CREAT) Result |= O_CREAT;
    if (Flags & _O_TRUNC) Result |= O_TRUNC;
    if (Flags & _O_EXCL) Result |= O_EXCL;
    return Result;
}

const TCabWriteOptions* Faults = nullptr;
INT_PTR PartialCabinet = -1;

bool IsPartialCabinet(const char* Name) {
    std::string_view Text(Name);
    return Text.size() > 5 && Text.substr(Text.size() - 5) == ".part";
}

void* Alloc(ULONG Size) { return std::malloc(Size); }
void Free(void* Memory) { std::free(Memory); }
INT_PTR FciOpen(char* Name, int Flags, int, int* Err, void*) {
    int Handle = open(Name, PosixFlags(Flags), 0644);
    *Err = errno;
    if (IsPartialCabinet(Name)) PartialCabinet = Handle;
    return Handle;
}
UINT FciRead(INT_PTR Handle, void* Memory, UINT Size, int* Err, void*) {
    if (Faults->FailSourceRead) return static_cast<UINT>(-1);
    ssize_t Got = read(static_cast<int>(Handle), Memory, Size);
    *Err = errno;
    return static_cast<UINT>(Got);
}
UINT FciWrite(INT_PTR Handle, void* Memory, UINT Size, int* Err, void*) {
    if (Faults->FailCabinetWrite && Handle == PartialCabinet) return static_cast<UINT>(-1);
    ssize_t Put = write(static_cast<int>(Handle), Memory, Size);
    *Err = errno;
    return static_cast<UINT>(Put);
}
int FciClose(INT_PTR Handle, int*, void*) {
    int Result = close(static_cast<int>(Handle));
    return Faults->FailCabinetClose && Handle == PartialCabinet ? -1 : Result;
}
long FciSeek(INT_PTR Handle, long Distance, int Type, int*, void*) { return lseek(static_cast<int>(Handle), Distance, Type); }
int FciDelete(char* Name, int*, void*) { return unlink(Name); }
BOOL FciTempFile(char* Name, int Size, void*) {
    if (Faults->FailTempFile) return FALSE;
    std::snprintf(Name, Size, "%s/cabXXXXXX", std::filesystem::temp_directory_path().c_str());
    int Handle = mkstemp(Name);
    if (Handle < 0) return FALSE;
    close(Handle);
    return TRUE;
}
INT_PTR FciOpenInfo(char* Name, USHORT* Date, USHORT* Time, USHORT* Attribs, int* Err, void*) {
    *Date = 0x5A21;  // 2025-01-01
    *Time = 0x6000;  // 12:00:00
    *Attribs = _A_ARCH;
    int Handle = open(Name, O_RDONLY);
    *Err = errno;
    return Handle;
}
long FciStatus(UINT Type, ULONG, ULONG, void*) { return Faults->AbortInStatus && Type == statusFile ? -1 : 0; }

INT_PTR FdiOpen(char* Name, int Flags, int) { return open(Name, PosixFlags(Flags)); }
UINT FdiRead(INT_PTR Handle, void* Memory, UINT Size) { return static_cast<UINT>(read(static_cast<int>(Handle), Memory, Size)); }
UINT FdiWrite(INT_PTR Handle, void* Memory, UINT Size) {
    return static_cast<UINT>(write(static_cast<int>(Handle), Memory, Size));
}
int FdiClose(INT_PTR Handle) { return close(static_cast<int>(Handle)); }
long FdiSeek(INT_PTR Handle, long Distance, int Type) { return lseek(static_cast<int>(Handle), Distance, Type); }

// Each file is written to an anonymous temporary file and read back when it is closed.
INT_PTR Notify(FDINOTIFICATIONTYPE Type, PFDINOTIFICATION Info) {
    auto& Files = *static_cast<std::map<std::string, std::string>*>(Info->pv);
    if (Type == fdintCOPY_FILE) {
        std::string Name = std::filesystem::temp_directory_path().string() + "/cabfileXXXXXX";
        int Handle = mkstemp(Name.data());
        if (Handle >= 0) unlink(Name.c_str());
        return Handle;
    }
    if (Type == fdintCLOSE_FILE_INFO) {
        int Handle = static_cast<int>(Info->hf);
        std::string Content(static_cast<std::size_t>(lseek(Handle, 0, SEEK_END)), '\0');
        lseek(Handle, 0, SEEK_SET);
        if (!Content.empty() && read(Handle, Content.data(), Content.size()) != static_cast<ssize_t>(Content.size()))
            return FALSE;
        Files[Info->psz1] = Content;
        close(Handle);
        return TRUE;
    }
    return 0;
}

}  // namespace

bool WriteCabinet(const std::string& CabPath, const std::string& SourceFolder, const std::vector<TCabEntry>& Entries,
                  const TCabWriteOptions& Options, ERF& Erf) {
    Faults = &Options;
    CCAB Ccab;
    Ccab.cb = 0x7FFFFFFF;
    Ccab.cbFolderThresh = Options.FolderThreshold;
    Ccab.iCab = 1;
    Ccab.setID = 12345;
    std::filesystem::path Path(CabPath);
    std::snprintf(Ccab.szCab, sizeof(Ccab.szCab), "%s", Path.filename().c_str());
    std::snprintf(Ccab.szCabPath, sizeof(Ccab.szCabPath), "%s/", Path.parent_path().c_str());
    HFCI Context = FCICreate(&Erf, nullptr, Alloc, Free, FciOpen, FciRead, FciWrite, FciClose, FciSeek, FciDelete,
                             FciTempFile, &Ccab, nullptr);
    bool Done = Context != nullptr;
    for (std::size_t I = 0; Done && I < Entries.size(); ++I) {
        std::string Source = SourceFolder + "/source" + std::to_string(I);
        if (!Options.MissingSource) std::ofstream(Source, std::ios::binary) << Entries[I].Content;
        std::string Stored = Entries[I].StoredName;
        Done = FCIAddFile(Context, Source.data(), Stored.data(), FALSE, nullptr, FciStatus, FciOpenInfo,
                          Options.TypeCompress);
    }
    Done = Done && FCIFlushCabinet(Context, FALSE, nullptr, FciStatus);
    if (Context) FCIDestroy(Context);
    return Done;
}

bool ReadCabinet(const std::string& CabPath, std::map<std::string, std::string>& Files, ERF& Erf) {
    HFDI Context = FDICreate(Alloc, Free, FdiOpen, FdiRead, FdiWrite, FdiClose, FdiSeek, cpu80386, &Erf);
    if (!Context) return false;
    std::filesystem::path Path(CabPath);
    std::string Name = Path.filename(), Folder = Path.parent_path().string() + "/";
    bool Done = FDICopy(Context, Name.data(), Folder.data(), 0, Notify, nullptr, &Files);
    FDIDestroy(Context);
    return Done;
}

bool IsCabinetFile(const std::string& Path, FDICABINETINFO& Info) {
    ERF Erf;
    HFDI Context = FDICreate(Alloc, Free, FdiOpen, FdiRead, FdiWrite, FdiClose, FdiSeek, cpu80386, &Erf);
    int Handle = open(Path.c_str(), O_RDONLY);
    bool Result = Handle >= 0 && FDIIsCabinet(Context, Handle, &Info);
    if (Handle >= 0) close(Handle);
    FDIDestroy(Context);
    return Result;
}
