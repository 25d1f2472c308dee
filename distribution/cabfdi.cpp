#include "distribution/cabfdi.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cabinet/CabinetClient.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "platform/cabinet/Fdi.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Kernel32.h"

namespace {

// Unit state, alive from one call to the next.
String TargetFolderName;
bool ExtractionEnabled = false;
bool NoTargetFolder = false;
String PartialFile;     // the file being written, until it is closed
bool RefusedName = false;

void* MemAlloc(ULONG Size) { return std::malloc(Size); }
void MemFree(void* Memory) { std::free(Memory); }

// The library's open flags carry the access in their low bits, as the open call takes it.
INT_PTR FileOpen(char* Path, int Flags, int) { return CabOpenFile(Path, Flags); }

INT_PTR CopyFileNotice(const String& Stored) {
    if (!ExtractionEnabled) return 0;
    if (!IsSafeStoredName(Stored)) {
        RefusedName = true;
        return 0;
    }
    String Relative = Stored;
    std::replace(Relative.begin(), Relative.end(), '\\', PathDelim);
    String Target = NoTargetFolder ? Relative : IncludeTrailingPathDelimiter(TargetFolderName) + Relative;
    String Folder = ExcludeTrailingPathDelimiter(ExtractFilePath(ExpandFileName(Target)));
    if (!DirectoryExists(Folder)) ForceDirectories(Folder);
    INT_PTR Handle = CabCreateFile(Target.c_str());
    if (Handle != -1) PartialFile = Target;
    return Handle;
}

INT_PTR CloseFileNotice(PFDINOTIFICATION Info) {
    if (!ExtractionEnabled) return 1;
    CabSetFileDate(Info->hf, Info->date, Info->time);
    CabCloseFile(Info->hf);
    PartialFile.clear();
    return 1;
}

INT_PTR Notify(FDINOTIFICATIONTYPE Type, PFDINOTIFICATION Info) {
    switch (Type) {
        case fdintCOPY_FILE: return CopyFileNotice(Info->psz1);
        case fdintCLOSE_FILE_INFO: return CloseFileNotice(Info);
        default: return 0;
    }
}

}  // namespace

Integer ExtractCAB(const String& ArchiveName, const String& TargetFolder) {
    HANDLE Probe = CreateFileA(ArchiveName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Probe == INVALID_HANDLE_VALUE) return -1;
    CloseHandle(Probe);

    HMODULE Library = LoadCabinetLibrary("cabinet.dll");
    if (!Library) return -1;
    auto* Create = reinterpret_cast<decltype(FDICreate)*>(GetCabinetProcAddress(Library, "FDICreate"));
    auto* IsCabinet = reinterpret_cast<decltype(FDIIsCabinet)*>(GetCabinetProcAddress(Library, "FDIIsCabinet"));
    auto* Copy = reinterpret_cast<decltype(FDICopy)*>(GetCabinetProcAddress(Library, "FDICopy"));
    auto* Destroy = reinterpret_cast<decltype(FDIDestroy)*>(GetCabinetProcAddress(Library, "FDIDestroy"));
    if (!Create || !IsCabinet || !Copy || !Destroy) {
        FreeCabinetLibrary(Library);
        return -1;
    }

    TargetFolderName = TargetFolder;
    ERF Erf;
    HFDI Context = Create(MemAlloc, MemFree, FileOpen, CabReadFile, CabWriteFile, CabCloseFile, CabSeekFile, cpu80386, &Erf);
    if (!Context) {
        FreeCabinetLibrary(Library);
        return -1;
    }
    INT_PTR Cab = FileOpen(const_cast<char*>(ArchiveName.c_str()), _O_RDONLY, 0);
    FDICABINETINFO Info;
    bool IsCab = Cab != -1 && IsCabinet(Context, Cab, &Info);
    if (Cab != -1) CabCloseFile(Cab);

    bool Copied = false;
    if (IsCab) {
        ExtractionEnabled = true;
        NoTargetFolder = TargetFolder.empty();
        RefusedName = false;
        PartialFile.clear();
        String Name = ExtractFileName(ArchiveName);
        String Folder = IncludeTrailingPathDelimiter(ExtractFileDir(ExpandFileName(ArchiveName)));
        Copied = Copy(Context, Name.data(), Folder.data(), 0, Notify, nullptr, nullptr) && !RefusedName;
        // A file cut short by a failure is not left behind as if it were complete.
        if (!PartialFile.empty()) DeleteFileA(PartialFile.c_str());
    }
    bool Destroyed = Destroy(Context);
    FreeCabinetLibrary(Library);
    return IsCab && Copied && Destroyed ? 0 : -1;
}
