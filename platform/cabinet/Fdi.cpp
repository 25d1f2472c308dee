#include "platform/cabinet/Fdi.h"

#include <mspack.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

// Reading is libmspack's; its file access is routed to the client's callbacks.
namespace {

struct TFdiSystem {
    mspack_system Base;
    FDI_CONTEXT* Context;
};

// A file libmspack works on: one the client opened, or an output handle the client gave us.
struct TFdiFile {
    FDI_CONTEXT* Context;
    INT_PTR Handle;
    bool Owned;
};

// The name under which a handle the client already holds is lent to libmspack.
constexpr const char* LentName = "\x01lent handle";

}  // namespace

struct FDI_CONTEXT {
    PFNALLOC Alloc;
    PFNFREE Free;
    PFNOPEN Open;
    PFNREAD Read;
    PFNWRITE Write;
    PFNCLOSE Close;
    PFNSEEK Seek;
    ERF* Erf;
    INT_PTR Lent = -1;  // opened by the name LentName while set
    TFdiSystem System;
    mscab_decompressor* Decompressor = nullptr;

    void SetError(FDIERROR Code) { *Erf = {Code, 0, TRUE}; }
};

namespace {

FDI_CONTEXT* ContextOf(mspack_system* Self) { return reinterpret_cast<TFdiSystem*>(Self)->Context; }

mspack_file* SysOpen(mspack_system* Self, const char* Name, int Mode) {
    FDI_CONTEXT* Context = ContextOf(Self);
    INT_PTR Handle = Context->Lent;
    bool Owned = Handle == -1 || std::strcmp(Name, LentName) != 0;
    if (Owned) {
        if (Mode != MSPACK_SYS_OPEN_READ) return nullptr;
        Handle = Context->Open(const_cast<char*>(Name), _O_RDONLY | _O_BINARY, 0);
        if (Handle == -1) return nullptr;
    }
    auto* File = new (std::nothrow) TFdiFile{Context, Handle, Owned};
    if (!File && Owned) Context->Close(Handle);
    return reinterpret_cast<mspack_file*>(File);
}

TFdiFile* FileOf(mspack_file* File) { return reinterpret_cast<TFdiFile*>(File); }

void SysClose(mspack_file* Handle) {
    TFdiFile* File = FileOf(Handle);
    if (File->Owned) File->Context->Close(File->Handle);
    delete File;
}

int SysRead(mspack_file* Handle, void* Buffer, int Bytes) {
    TFdiFile* File = FileOf(Handle);
    if (Bytes < 0) return -1;
    UINT Got = File->Context->Read(File->Handle, Buffer, static_cast<UINT>(Bytes));
    return Got > static_cast<UINT>(Bytes) ? -1 : static_cast<int>(Got);
}

int SysWrite(mspack_file* Handle, void* Buffer, int Bytes) {
    TFdiFile* File = FileOf(Handle);
    if (Bytes < 0) return -1;
    UINT Put = File->Context->Write(File->Handle, Buffer, static_cast<UINT>(Bytes));
    return Put > static_cast<UINT>(Bytes) ? -1 : static_cast<int>(Put);
}

int SysSeek(mspack_file* Handle, off_t Offset, int Mode) {
    TFdiFile* File = FileOf(Handle);
    if (Offset > std::numeric_limits<long>::max() || Offset < std::numeric_limits<long>::min()) return -1;
    int Whence = Mode == MSPACK_SYS_SEEK_START ? SEEK_SET : Mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return File->Context->Seek(File->Handle, static_cast<long>(Offset), Whence) == -1 ? -1 : 0;
}

off_t SysTell(mspack_file* Handle) {
    TFdiFile* File = FileOf(Handle);
    return File->Context->Seek(File->Handle, 0, SEEK_CUR);
}

void SysMessage(mspack_file*, const char*, ...) {}

// libmspack's free has no system pointer to find the client's allocator by, so its own working
// memory comes from the C heap.
void* SysAlloc(mspack_system*, size_t Bytes) { return std::malloc(Bytes); }
void SysFree(void* Pointer) { std::free(Pointer); }

void SysCopy(void* Source, void* Dest, size_t Bytes) { std::memmove(Dest, Source, Bytes); }

FDIERROR ErrorOf(int MspackError) {
    switch (MspackError) {
        case MSPACK_ERR_OK: return FDIERROR_NONE;
        case MSPACK_ERR_OPEN: return FDIERROR_CABINET_NOT_FOUND;
        case MSPACK_ERR_SIGNATURE: return FDIERROR_NOT_A_CABINET;
        case MSPACK_ERR_NOMEMORY: return FDIERROR_ALLOC_FAIL;
        case MSPACK_ERR_WRITE: return FDIERROR_TARGET_FILE;
        case MSPACK_ERR_DECRUNCH: return FDIERROR_MDI_FAIL;
        default: return FDIERROR_CORRUPT_CABINET;
    }
}

USHORT DosDate(const mscabd_file& F) {
    return static_cast<USHORT>(((F.date_y - 1980) << 9) | (F.date_m << 5) | F.date_d);
}
USHORT DosTime(const mscabd_file& F) {
    return static_cast<USHORT>((F.time_h << 11) | (F.time_m << 5) | (F.time_s >> 1));
}

}  // namespace

HFDI FDICreate(PFNALLOC pfnalloc, PFNFREE pfnfree, PFNOPEN pfnopen, PFNREAD pfnread, PFNWRITE pfnwrite,
               PFNCLOSE pfnclose, PFNSEEK pfnseek, int, ERF* perf) {
    if (!perf) return nullptr;
    *perf = {};
    if (!pfnalloc || !pfnfree || !pfnopen || !pfnread || !pfnwrite || !pfnclose || !pfnseek) {
        *perf = {FDIERROR_ALLOC_FAIL, 0, TRUE};
        return nullptr;
    }
    void* Memory = pfnalloc(sizeof(FDI_CONTEXT));
    if (!Memory) {
        *perf = {FDIERROR_ALLOC_FAIL, 0, TRUE};
        return nullptr;
    }
    auto* Context = new (Memory) FDI_CONTEXT{pfnalloc, pfnfree, pfnopen, pfnread, pfnwrite, pfnclose, pfnseek, perf, -1, {}};
    Context->System = {{SysOpen, SysClose, SysRead, SysWrite, SysSeek, SysTell, SysMessage, SysAlloc, SysFree, SysCopy,
                        nullptr},
                       Context};
    Context->Decompressor = mspack_create_cab_decompressor(&Context->System.Base);
    if (!Context->Decompressor) {
        *perf = {FDIERROR_ALLOC_FAIL, 0, TRUE};
        Context->~FDI_CONTEXT();
        pfnfree(Memory);
        return nullptr;
    }
    return Context;
}

BOOL FDIIsCabinet(HFDI hfdi, INT_PTR hf, PFDICABINETINFO pfdici) {
    if (!hfdi || !pfdici) return FALSE;
    mscab_decompressor* Cabd = hfdi->Decompressor;
    hfdi->Lent = hf;
    mscabd_cabinet* Cab = Cabd->open(Cabd, LentName);
    hfdi->Lent = -1;
    if (!Cab) {
        hfdi->SetError(ErrorOf(Cabd->last_error(Cabd)));
        return FALSE;
    }
    FDICABINETINFO Info;
    Info.cbCabinet = static_cast<long>(Cab->length);
    for (mscabd_folder* Folder = Cab->folders; Folder; Folder = Folder->next) ++Info.cFolders;
    for (mscabd_file* File = Cab->files; File; File = File->next) ++Info.cFiles;
    Info.setID = Cab->set_id;
    Info.iCabinet = Cab->set_index;
    Info.fReserve = (Cab->flags & MSCAB_HDR_RESV) != 0;
    Info.hasprev = (Cab->flags & MSCAB_HDR_PREVCAB) != 0;
    Info.hasnext = (Cab->flags & MSCAB_HDR_NEXTCAB) != 0;
    *pfdici = Info;
    Cabd->close(Cabd, Cab);
    return TRUE;
}

namespace {

USHORT FolderIndex(const mscabd_cabinet& Cab, const mscabd_folder* Target) {
    USHORT Index = 0;
    for (const mscabd_folder* Folder = Cab.folders; Folder && Folder != Target; Folder = Folder->next) ++Index;
    return Index;
}

// Offers every file to the client and extracts those it takes; False with the error set otherwise.
bool CopyFiles(HFDI Context, mscabd_cabinet& Cab, char* CabPath, PFNFDINOTIFY Notify, void* User) {
    mscab_decompressor* Cabd = Context->Decompressor;
    FDINOTIFICATION Info;
    Info.psz1 = const_cast<char*>(Cab.nextname ? Cab.nextname : "");
    Info.psz2 = const_cast<char*>(Cab.nextinfo ? Cab.nextinfo : "");
    Info.psz3 = CabPath;
    Info.pv = User;
    Info.setID = Cab.set_id;
    Info.iCabinet = Cab.set_index;
    if (Notify(fdintCABINET_INFO, &Info) == -1) {
        Context->SetError(FDIERROR_USER_ABORT);
        return false;
    }
    for (mscabd_file* File = Cab.files; File; File = File->next) {
        FDINOTIFICATION Copy;
        Copy.cb = static_cast<long>(File->length);
        Copy.psz1 = File->filename;
        Copy.pv = User;
        Copy.date = DosDate(*File);
        Copy.time = DosTime(*File);
        Copy.attribs = static_cast<USHORT>(File->attribs);
        Copy.setID = Cab.set_id;
        Copy.iCabinet = Cab.set_index;
        Copy.iFolder = FolderIndex(Cab, File->folder);
        INT_PTR Output = Notify(fdintCOPY_FILE, &Copy);
        if (Output == -1) {
            Context->SetError(FDIERROR_USER_ABORT);
            return false;
        }
        if (Output == 0) continue;
        Context->Lent = Output;
        int Extracted = Cabd->extract(Cabd, File, LentName);
        Context->Lent = -1;
        if (Extracted != MSPACK_ERR_OK) {
            Context->Close(Output);
            Context->SetError(ErrorOf(Cabd->last_error(Cabd)));
            return false;
        }
        Copy.hf = Output;
        Copy.cb = (File->attribs & MSCAB_ATTRIB_EXEC) ? 1 : 0;
        if (!Notify(fdintCLOSE_FILE_INFO, &Copy)) {
            Context->SetError(FDIERROR_USER_ABORT);
            return false;
        }
    }
    return true;
}

}  // namespace

BOOL FDICopy(HFDI hfdi, char* pszCabinet, char* pszCabPath, int, PFNFDINOTIFY pfnfdin, PFNFDIDECRYPT, void* pvUser) {
    if (!hfdi || !pszCabinet || !pszCabPath || !pfnfdin) return FALSE;
    mscab_decompressor* Cabd = hfdi->Decompressor;
    std::string Path = std::string(pszCabPath) + pszCabinet;
    mscabd_cabinet* Cab = Cabd->open(Cabd, Path.c_str());
    if (!Cab) {
        hfdi->SetError(ErrorOf(Cabd->last_error(Cabd)));
        return FALSE;
    }
    bool Done = CopyFiles(hfdi, *Cab, pszCabPath, pfnfdin, pvUser);
    Cabd->close(Cabd, Cab);
    return Done ? TRUE : FALSE;
}

BOOL FDIDestroy(HFDI hfdi) {
    if (!hfdi) return FALSE;
    mspack_destroy_cab_decompressor(hfdi->Decompressor);
    PFNFREE Free = hfdi->Free;
    hfdi->~FDI_CONTEXT();
    Free(hfdi);
    return TRUE;
}
