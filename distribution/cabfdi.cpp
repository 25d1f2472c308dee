#include "distribution/cabfdi.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cabinet/CabinetClient.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "platform/cabinet/Fdi.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

namespace {

// Unit state, alive from one call to the next.
String TargetFolderName;
bool ExtractionEnabled = false;
bool NoTargetFolder = false;
TCabMemberFiles Members;  // of the extraction under way
String MemberName;      // its name in the cabinet
std::vector<String> Failures;

void* MemAlloc(ULONG Size) { return std::malloc(Size); }
void MemFree(void* Memory) { std::free(Memory); }

// The library's open flags carry the access in their low bits, as the open call takes it.
INT_PTR FileOpen(char* Path, int Flags, int) { return CabOpenFile(Path, Flags); }

INT_PTR CopyFileNotice(const String& Stored) {
    if (!ExtractionEnabled) return 0;
    if (!IsSafeStoredName(Stored)) {
        Failures.push_back(Stored + ": unsafe name refused");
        return 0;
    }
    String Relative = Stored;
    std::replace(Relative.begin(), Relative.end(), '\\', '/');
    MemberName = Stored;
    if (!Members.Create(NoTargetFolder ? String() : TargetFolderName, Relative)) {
        Failures.push_back(Stored + ": " + Members.Error());
        return -1;
    }
    return Members.Handle();
}

INT_PTR CloseFileNotice(PFDINOTIFICATION Info) {
    if (ExtractionEnabled) Members.Close(Info->date, Info->time);
    return 1;
}

INT_PTR Notify(FDINOTIFICATIONTYPE Type, PFDINOTIFICATION Info) {
    switch (Type) {
        case fdintCOPY_FILE: return CopyFileNotice(Info->psz1);
        case fdintCLOSE_FILE_INFO: return CloseFileNotice(Info);
        default: return 0;
    }
}

// The copy stopped: a member cut short by it is removed, and the reason recorded once.
void CopyFailed(const ERF& Erf) {
    if (Members.Active()) {
        Failures.push_back(MemberName + ": " + FdiErrorText(Erf.erfOper));
        Members.Abandon();
    } else if (Failures.empty()) {
        Failures.push_back(FdiErrorText(Erf.erfOper));
    }
}

}  // namespace

Integer ExtractCAB(const String& ArchiveName, const String& TargetFolder, String* Failure) {
    if (Failure) Failure->clear();
    const auto Fail = [Failure](const String& Why) {
        if (Failure) *Failure = Why;
        return -1;
    };
    HANDLE Probe = CreateFileA(ArchiveName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Probe == INVALID_HANDLE_VALUE) return Fail(FdiErrorText(FDIERROR_CABINET_NOT_FOUND));
    CloseHandle(Probe);

    HMODULE Library = LoadCabinetLibrary("cabinet.dll");
    if (!Library) return Fail("the cabinet library is missing");
    auto* Create = reinterpret_cast<decltype(FDICreate)*>(GetCabinetProcAddress(Library, "FDICreate"));
    auto* IsCabinet = reinterpret_cast<decltype(FDIIsCabinet)*>(GetCabinetProcAddress(Library, "FDIIsCabinet"));
    auto* Copy = reinterpret_cast<decltype(FDICopy)*>(GetCabinetProcAddress(Library, "FDICopy"));
    auto* Destroy = reinterpret_cast<decltype(FDIDestroy)*>(GetCabinetProcAddress(Library, "FDIDestroy"));
    if (!Create || !IsCabinet || !Copy || !Destroy) {
        FreeCabinetLibrary(Library);
        return Fail("the cabinet library is missing");
    }

    TargetFolderName = TargetFolder;
    ERF Erf;
    HFDI Context = Create(MemAlloc, MemFree, FileOpen, CabReadFile, CabWriteFile, CabCloseFile, CabSeekFile, cpu80386, &Erf);
    if (!Context) {
        FreeCabinetLibrary(Library);
        return Fail(FdiErrorText(Erf.erfOper));
    }
    INT_PTR Cab = FileOpen(const_cast<char*>(ArchiveName.c_str()), _O_RDONLY, 0);
    FDICABINETINFO Info;
    bool IsCab = Cab != -1 && IsCabinet(Context, Cab, &Info);
    if (Cab != -1) CabCloseFile(Cab);

    Failures.clear();
    if (!IsCab) Failures.push_back(FdiErrorText(FDIERROR_NOT_A_CABINET));
    if (IsCab) {
        ExtractionEnabled = true;
        NoTargetFolder = TargetFolder.empty();
        String Name = ExtractFileName(ArchiveName);
        String Folder = IncludeTrailingPathDelimiter(ExtractFileDir(ExpandFileName(ArchiveName)));
        if (!Copy(Context, Name.data(), Folder.data(), 0, Notify, nullptr, nullptr)) CopyFailed(Erf);
        Members.PutInPlace(Failures);
    }
    if (!Destroy(Context)) Failures.push_back("the cabinet library failed");
    FreeCabinetLibrary(Library);
    if (Failures.empty()) return 0;
    return Fail(Join(Failures, "; "));
}
