#include "distribution/cabfiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/cabinet/CabinetClient.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "platform/cabinet/Fci.h"
#include "platform/cabinet/Fdi.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"

// ---------------------------------------------------------------------------------------------
// Error texts

String CABErrorText(int ErrorCode) {
    static const char* const Texts[] = {
        "No error",
        "Failure opening file to be stored in cabinet",
        "Failure reading file to be stored in cabinet",
        "Insufficient memory in FCI",
        "Could not create a temporary file",
        "Unknown compression type",
        "Could not create cabinet file",
        "Client requested abort",
        "Failure compressing data",
    };
    if (ErrorCode < 0 || ErrorCode >= Integer(std::size(Texts))) return "Unknown error";
    return Texts[ErrorCode];
}

// ---------------------------------------------------------------------------------------------
// Entries and the contents collection

TCABFileEntry::TCABFileEntry(TCollection* Collection) : TCollectionItem(Collection) {}

void TCABFileEntry::Assign(TPersistent* Source) {
    auto* Entry = dynamic_cast<TCABFileEntry*>(Source);
    if (!Entry) {
        TCollectionItem::Assign(Source);
        return;
    }
    FName = Entry->FName;
    FRelPath = Entry->FRelPath;
    FSize = Entry->FSize;
    FDate = Entry->FDate;
    FDateCorrect = Entry->FDateCorrect;
    FSelected = Entry->FSelected;
}

TCABFileContents::TCABFileContents(TPersistent* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TCABFileEntry>()) {}

TCABFileEntry* TCABFileContents::Add() { return static_cast<TCABFileEntry*>(TCollection::Add()); }

TCABFileEntry* TCABFileContents::Insert(Integer Index) {
    return static_cast<TCABFileEntry*>(TCollection::Insert(Index));
}

TCABFileEntry* TCABFileContents::Items(Integer Index) const {
    return static_cast<TCABFileEntry*>(TCollection::Items(Index));
}

void TCABFileContents::SetItems(Integer Index, TCABFileEntry* Value) { TCollection::SetItems(Index, Value); }

bool TCABFileContents::IsInList(const String& Name) const {
    for (Integer I = 0; I < Count(); ++I)
        if (AnsiSameText(Items(I)->Name(), Name)) return true;
    return false;
}

bool TCABFileContents::IsSelected(const String& Name) const {
    for (Integer I = 0; I < Count(); ++I)
        if (AnsiSameText(Items(I)->Name(), Name)) return Items(I)->Selected();
    return false;
}

void TCABFileContents::SelectAll() {
    for (Integer I = 0; I < Count(); ++I) Items(I)->SetSelected(true);
}

void TCABFileContents::SelectNone() {
    for (Integer I = 0; I < Count(); ++I) Items(I)->SetSelected(false);
}

TCABFileEntry* TCABFileContents::NewEntry(const String& Name, const String& RelPath) {
    TCABFileEntry* Entry = Add();
    Entry->SetName(Name);
    Entry->SetRelPath(RelPath);
    return Entry;
}

void TCABFileContents::AddFolder(const String& FileSpec) { AddRelFolder(FileSpec, ""); }

namespace {

// The folder part of a file pattern, ending in a separator unless it is empty (the current
// folder).
String FolderOfSpec(const String& FileSpec) {
    String Folder = ExtractFilePath(FileSpec);
    return Folder.empty() ? Folder : IncludeTrailingPathDelimiter(Folder);
}

template <typename TVisit>
void ForEachMatch(const String& FileSpec, TVisit Visit) {
    TSearchRec Rec;
    if (FindFirst(FileSpec, faAnyFile, Rec) != 0) return;
    do {
        if (Rec.Name != "." && Rec.Name != "..") Visit(Rec);
    } while (FindNext(Rec) == 0);
    FindClose(Rec);
}

}  // namespace

void TCABFileContents::AddRelFolder(const String& FileSpec, const String& RelativePath) {
    String Folder = FolderOfSpec(FileSpec);
    ForEachMatch(FileSpec, [&](const TSearchRec& Rec) {
        if (!(Rec.Attr & faDirectory)) NewEntry(Folder + Rec.Name, RelativePath);
    });
}

void TCABFileContents::AddFiles(const String& FileSpec, const String& RelativePath, bool SubDirectory) {
    String Folder = FolderOfSpec(FileSpec);
    String Mask = ExtractFileName(FileSpec);
    ForEachMatch(FileSpec, [&](const TSearchRec& Rec) {
        if (!(Rec.Attr & faDirectory)) {
            NewEntry(Folder + Rec.Name, RelativePath);
        } else if (SubDirectory) {
            // Without a relative path the folder name alone, so no stored name starts with a separator.
            String SubPath = RelativePath.empty() ? Rec.Name : IncludeTrailingPathDelimiter(RelativePath) + Rec.Name;
            AddFiles(Folder + Rec.Name + PathDelim + Mask, SubPath, true);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The callbacks of the cabinet library. They find the component working at the moment through one
// process-wide reference.

namespace {

TCABFile* CurrentCABFile = nullptr;

void* MemAlloc(ULONG Size) { return std::malloc(Size); }
void MemFree(void* Memory) { std::free(Memory); }

// I/O failures come back to FCI as errors, so Compress reports them.
int LastErrorOr(bool Failed) { return Failed ? static_cast<int>(GetLastError()) : 0; }

int FciFilePlaced(PCCAB, char*, long, BOOL, void*) { return 0; }

INT_PTR FciOpen(char* Path, int Flags, int, int* Err, void*) {
    INT_PTR Handle;
    if (Flags & _O_CREAT) {
        SECURITY_ATTRIBUTES Security;
        Security.bInheritHandle = TRUE;
        Handle = HandleValue(CreateFileA(Path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         &Security, OPEN_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    } else {
        Handle = CabOpenFile(Path, Flags);
    }
    *Err = LastErrorOr(Handle == -1);
    return Handle;
}

UINT FciRead(INT_PTR Handle, void* Buffer, UINT Count, int* Err, void*) {
    UINT Done = CabReadFile(Handle, Buffer, Count);
    *Err = LastErrorOr(Done == static_cast<UINT>(-1));
    return Done;
}

UINT FciWrite(INT_PTR Handle, void* Buffer, UINT Count, int* Err, void*) {
    UINT Done = CabWriteFile(Handle, Buffer, Count);
    *Err = LastErrorOr(Done != Count);
    return Done;
}

int FciClose(INT_PTR Handle, int* Err, void*) {
    int Result = CabCloseFile(Handle);
    *Err = LastErrorOr(Result == -1);
    return Result;
}

long FciSeek(INT_PTR Handle, long Distance, int Origin, int* Err, void*) {
    long Result = CabSeekFile(Handle, Distance, Origin);
    *Err = LastErrorOr(Result == -1);
    return Result;
}

int FciDelete(char* Path, int* Err, void*) {
    DeleteFileA(Path);
    *Err = 0;
    return 0;
}

// A new empty file "CAB......" beside the cabinet, so that what a killed packing leaves lies with
// the cabinet's own partial file; in the temporary folder when the cabinet's folder takes none.
BOOL FciGetTempFile(char* Buffer, int Size, void*) {
    String Temp;
    GetTempPath(Temp);
    for (const String& Folder : {CurrentCABFile ? ExtractFilePath(ExpandFileName(CurrentCABFile->CABFile())) : Temp, Temp}) {
        String Name = Folder + "CABXXXXXX";
        const int Handle = mkstemp(Name.data());
        if (Handle < 0) continue;
        close(Handle);
        if (Integer(Name.size()) >= Size) {
            unlink(Name.c_str());
            return FALSE;
        }
        std::copy(Name.begin(), Name.end(), Buffer);
        Buffer[Name.size()] = '\0';
        return TRUE;
    }
    return FALSE;
}

BOOL FciGetNextCabinet(PCCAB Ccab, ULONG, void*) {
    String Name = "FOO" + IntToStr(Ccab->iCab);
    std::snprintf(Ccab->szCab, sizeof(Ccab->szCab), "%s", Name.c_str());
    return FALSE;
}

INT_PTR FciGetOpenInfo(char* Path, USHORT* Date, USHORT* Time, USHORT* Attributes, int* Err, void*) {
    HANDLE Handle = CreateFileA(Path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                nullptr);
    if (Handle == INVALID_HANDLE_VALUE) return -1;
    FILETIME Written;
    Integer Attr = FileGetAttr(Path);
    if (!GetFileTime(Handle, nullptr, nullptr, &Written) || Attr == -1) {
        CloseHandle(Handle);
        return -1;
    }
    Int64 Value = (Int64(Written.dwHighDateTime) << 32) | Written.dwLowDateTime;
    Integer Packed = DateTimeToFileDate(UniversalTimeToLocal(FileTimeValueToDateTime(Value)));
    *Date = static_cast<USHORT>(Cardinal(Packed) >> 16);
    *Time = static_cast<USHORT>(Packed & 0xFFFF);
    *Attributes = static_cast<USHORT>(Attr & (_A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_ARCH));
    CloseHandle(Handle);
    *Err = 0;
    return CabOpenFile(Path, 0);
}

INT_PTR FdiOpen(char* Path, int Flags, int) { return CabOpenFile(Path, Flags); }

// The DOS date and time of an archive entry; the present moment when both are 0.
TDateTime EntryDate(Word Date, Word Time, bool& Correct) {
    TDateTime Value;
    Correct = (Date || Time) && TryFileDateToDateTime((Integer(Date) << 16) | Time, Value);
    return Correct ? Value : Now();
}

String WithSlashes(String Name) {
    std::replace(Name.begin(), Name.end(), '\\', PathDelim);
    return Name;
}

}  // namespace

struct TCABFileCallbacks {
    static long FciStatus(UINT Type, ULONG Cb1, ULONG Cb2, void*) {
        if (Type == statusFile) {
            if (CurrentCABFile) CurrentCABFile->AddTotals(Cb1, Cb2);
            return 0;
        }
        return Type == statusFolder || Type == statusCabinet ? 0 : -1;
    }

    static UINT FdiWrite(INT_PTR Handle, void* Buffer, UINT Count) {
        UINT Done = CabWriteFile(Handle, Buffer, Count);
        if (Done != static_cast<UINT>(-1) && CurrentCABFile) CurrentCABFile->FileWritten(Done);
        return Done;
    }

    static INT_PTR FdiNotify(FDINOTIFICATIONTYPE Type, PFDINOTIFICATION Info) {
        auto* Self = static_cast<TCABFile*>(Info->pv);
        switch (Type) {
            case fdintCOPY_FILE:
                return Self->CopyFileNotice(Info->psz1, Info->cb, Info->date, Info->time);
            case fdintCLOSE_FILE_INFO: return Self->FileClosed(Info->date, Info->time);
            default:
                return 0;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// The component

TCABFile::TCABFile(TComponent* AOwner)
    : TComponent(AOwner), FCABFileContents(std::make_unique<TCABFileContents>(this)) {}

TCABFile::~TCABFile() {
    if (CurrentCABFile == this) CurrentCABFile = nullptr;
}

void TCABFile::SetCABFileContents(TCABFileContents* Value) { FCABFileContents->Assign(Value); }

String TCABFile::Version() const {
    constexpr Cardinal Packed = 0x01050501;
    return IntToStr(Integer(Packed >> 24)) + "." + IntToStr(Integer((Packed >> 16) & 0xFF)) + "." +
           IntToStr(Integer((Packed >> 8) & 0xFF)) + "." + IntToStr(Integer(Packed & 0xFF));
}

double TCABFile::CompressionRatio() const {
    if (FOriginalSize == 0) return 0;
    return 100.0 - double(FCompressedSize) / double(FOriginalSize) * 100.0;
}

void TCABFile::AddTotals(Int64 Compressed, Int64 Uncompressed) {
    FCompressedSize += Compressed;
    FRunningTotal += Uncompressed;
    if (OnCompressProgress) OnCompressProgress(this, FRunningTotal, FOriginalSize);
}

Int64 TCABFile::MeasureEntries() const {
    Int64 Total = 0;
    for (Integer I = 0; I < FCABFileContents->Count(); ++I) {
        String Path = ExpandFileName(FCABFileContents->Items(I)->Name());
        Int64 Size = FileSize(Path);
        if (Size <= 0) {
            TFileStream Stream(Path, fmOpenRead | fmShareDenyNone);
            Size = Stream.Size();
        }
        Total += Size;
    }
    return Total;
}

String TCABFile::StoredName(const TCABFileEntry& Entry) const {
    String Name = ExtractFileName(Entry.Name());
    String RelPath = Entry.RelPath();
    std::replace(RelPath.begin(), RelPath.end(), '/', '\\');
    if (RelPath.empty()) return Name;
    return RelPath.back() == '\\' ? RelPath + Name : RelPath + "\\" + Name;
}

namespace {

TCOMP CompressionCode(TCompressionType Type, TLZXMemory Memory) {
    switch (Type) {
        case TCompressionType::typNone: return tcompTYPE_NONE;
        case TCompressionType::typMSZIP: return tcompTYPE_MSZIP;
        default: return TCOMPfromLZXWindow(15 + static_cast<int>(Memory));
    }
}

// The cabinet library, bound for one operation and released after it.
class TCabinetBinding {
public:
    TCabinetBinding() : FModule(LoadCabinetLibrary("cabinet.dll")) {}
    ~TCabinetBinding() {
        if (FModule) FreeCabinetLibrary(FModule);
    }
    bool Loaded() const { return FModule != nullptr; }
    template <typename TFunction>
    TFunction* Bind(const char* Name) const {
        return reinterpret_cast<TFunction*>(GetCabinetProcAddress(FModule, Name));
    }

private:
    HMODULE FModule;
};

// Clears the process-wide reference when an operation ends, however it ends.
struct TCurrentScope {
    explicit TCurrentScope(TCABFile* Component) { CurrentCABFile = Component; }
    ~TCurrentScope() { CurrentCABFile = nullptr; }
};

void CopyName(char* Target, std::size_t Size, const String& Value) {
    std::snprintf(Target, Size, "%s", Value.c_str());
}

}  // namespace

bool TCABFile::Compress() {
    TCabinetBinding Library;
    if (!Library.Loaded()) return false;
    auto* Create = Library.Bind<decltype(FCICreate)>("FCICreate");
    auto* AddFile = Library.Bind<decltype(FCIAddFile)>("FCIAddFile");
    auto* FlushCabinet = Library.Bind<decltype(FCIFlushCabinet)>("FCIFlushCabinet");
    auto* Destroy = Library.Bind<decltype(FCIDestroy)>("FCIDestroy");
    Library.Bind<decltype(FCIFlushFolder)>("FCIFlushFolder");
    if (!Create || !AddFile || !FlushCabinet || !Destroy) return false;

    CCAB Ccab;
    Ccab.cb = 2147483647;
    Ccab.cbFolderThresh = 900000;
    Ccab.iCab = 1;
    Ccab.iDisk = 0;
    Ccab.setID = 12345;
    CopyName(Ccab.szDisk, sizeof(Ccab.szDisk), "CAB");
    CopyName(Ccab.szCab, sizeof(Ccab.szCab), ExtractFileName(FCABFile));
    CopyName(Ccab.szCabPath, sizeof(Ccab.szCabPath), ExtractFilePath(ExpandFileName(FCABFile)));

    ERF Erf;
    HFCI Context = Create(&Erf, FciFilePlaced, MemAlloc, MemFree, FciOpen, FciRead, FciWrite, FciClose, FciSeek,
                          FciDelete, FciGetTempFile, &Ccab, nullptr);
    if (!Context) throw ECABFileError(CABErrorText(Erf.erfOper));
    std::unique_ptr<FCI_CONTEXT, decltype(Destroy)> Guard(Context, Destroy);
    TCurrentScope Scope(this);

    FOriginalSize = 0;
    FCompressedSize = 0;
    FRunningTotal = 0;
    FOriginalSize = MeasureEntries();

    TCOMP Code = CompressionCode(FCompressionType, FLZXMemory);
    for (Integer I = 0; I < FCABFileContents->Count(); ++I) {
        const TCABFileEntry& Entry = *FCABFileContents->Items(I);
        String Source = ExpandFileName(Entry.Name());
        String Stored = StoredName(Entry);
        if (!AddFile(Context, Source.data(), Stored.data(), FALSE, FciGetNextCabinet, TCABFileCallbacks::FciStatus, FciGetOpenInfo, Code))
            throw ECABFileError(CABErrorText(Erf.erfOper));
    }
    if (!FlushCabinet(Context, FALSE, FciGetNextCabinet, TCABFileCallbacks::FciStatus)) throw ECABFileError(CABErrorText(Erf.erfOper));
    return true;
}

void TCABFile::GetContents() {
    FCABFileContents->Clear();
    Process(TProcessMode::pmContents);
}

bool TCABFile::ExtractAll() { return Process(TProcessMode::pmExtractAll); }

bool TCABFile::ExtractSelected() { return Process(TProcessMode::pmExtractSelected); }

bool TCABFile::ExtractFile(const String& FileName) {
    FFileToExtract = FileName;
    return Process(TProcessMode::pmExtractFile);
}

bool TCABFile::Process(TProcessMode Mode) {
    HANDLE Probe = CreateFileA(FCABFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Probe == INVALID_HANDLE_VALUE) return false;
    CloseHandle(Probe);
    TCabinetBinding Library;
    if (!Library.Loaded()) return false;
    auto* Create = Library.Bind<decltype(FDICreate)>("FDICreate");
    auto* IsCabinet = Library.Bind<decltype(FDIIsCabinet)>("FDIIsCabinet");
    auto* Copy = Library.Bind<decltype(FDICopy)>("FDICopy");
    auto* Destroy = Library.Bind<decltype(FDIDestroy)>("FDIDestroy");
    if (!Create || !IsCabinet || !Copy || !Destroy) return false;

    FProcessMode = Mode;
    FRefusedName = false;
    ERF Erf;
    HFDI Context = Create(MemAlloc, MemFree, FdiOpen, CabReadFile, TCABFileCallbacks::FdiWrite, CabCloseFile, CabSeekFile,
                          cpu80386, &Erf);
    if (!Context) return false;
    bool Succeeded = false;
    {
        TCurrentScope Scope(this);
        INT_PTR Cab = CabOpenFile(FCABFile.c_str(), 0);
        FDICABINETINFO Info;
        bool IsCab = Cab != -1 && IsCabinet(Context, Cab, &Info);
        if (Cab != -1) CabCloseFile(Cab);
        if (IsCab) {
            String Name = ExtractFileName(FCABFile);
            String Folder = ExtractFilePath(ExpandFileName(FCABFile));
            Succeeded = Copy(Context, Name.data(), Folder.data(), 0, TCABFileCallbacks::FdiNotify, nullptr, this);
        }
    }
    // A file cut short by a failure never takes the place of the one it would replace.
    if (FMembers.Active()) FMembers.Abandon();
    std::vector<String> Failures;
    FMembers.PutInPlace(Failures);
    if (!Destroy(Context)) Succeeded = false;
    return Succeeded && !FRefusedName && Failures.empty();
}

std::intptr_t TCABFile::CopyFileNotice(const String& Stored, Int64 Size, Word Date, Word Time) {
    using enum TProcessMode;
    if (FProcessMode == pmContents) {
        TCABFileEntry* Entry = FCABFileContents->Add();
        Entry->SetName(Stored);
        Entry->SetSize(Size);
        bool Correct;
        Entry->SetDate(EntryDate(Date, Time, Correct));
        Entry->SetDateCorrect(Correct);
    }
    bool Extract = FProcessMode == pmExtractAll || (FProcessMode == pmExtractFile && AnsiSameText(Stored, FFileToExtract)) ||
                   (FProcessMode == pmExtractSelected && FCABFileContents->IsSelected(Stored));
    if (!Extract) return 0;
    if (!IsSafeStoredName(Stored)) {
        FRefusedName = true;
        return 0;
    }
    String Relative = WithSlashes(Stored);
    String Folder = IncludeTrailingPathDelimiter(FTargetPath);
    String OutputName = FExtractRelative ? Relative : ExtractFileName(Relative);
    String Unused;
    if (!FExtractRelative && !CabForceFoldersBelow(Folder, ExtractFileDir(Relative), Unused)) return -1;
    if (FileExists(Folder + OutputName)) {
        bool Allow = true;
        if (OnOverWriteFile) OnOverWriteFile(this, Folder + Relative, Allow);
        if (!Allow) return 0;
    }
    // The existing file stays until the new one is complete.
    if (!FMembers.Create(Folder, OutputName)) return -1;
    CurrentCABFile = this;
    FCurrentFileName = ExtractFileName(Relative);
    FCurrentSize = Size;
    FCurrentWritten = 0;
    return FMembers.Handle();
}

void TCABFile::FileWritten(Int64 Count) {
    FCurrentWritten += Count;
    if (OnDecompressProgress) OnDecompressProgress(this, FCurrentFileName, FCurrentWritten, FCurrentSize);
}

bool TCABFile::FileClosed(Word Date, Word Time) {
    FMembers.Close(Date, Time);
    return true;
}

// Our platform is always of the NT family, so the conversion needs no version check. The archive is
// read first, so that a missing archive leaves no half-made program behind.
bool TCABFile::ConvertToSFX() {
    String Archive;
    {
        TFileStream Stream(FCABFile, fmOpenRead | fmShareDenyWrite);
        Archive.resize(static_cast<size_t>(Stream.Size()));
        Stream.ReadBuffer(Archive.data(), Int64(Archive.size()));
    }
    String Target = ChangeFileExt(FCABFile, ".EXE");
    HRSRC Stub = FindResourceA(nullptr, "SFX", RT_RCDATA);
    if (!Stub) throw EResNotFound("Resource SFX not found");
    const char* StubBytes = static_cast<const char*>(LockResource(LoadResource(nullptr, Stub)));
    SaveFileAtomically(Target, std::string_view(StubBytes, SizeofResource(nullptr, Stub)));
    chmod(Target.c_str(), 0755);

    HANDLE Update = BeginUpdateResourceA(Target.c_str(), TRUE);
    bool Updated = Update && UpdateResourceA(Update, RT_RCDATA, "SFX", 0, Archive.data(), DWORD(Archive.size()));
    if (Update && !EndUpdateResourceA(Update, Updated ? FALSE : TRUE)) Updated = false;
    if (!Updated) {
        DeleteFileA(Target.c_str());
        throw EInOutError("Cannot store the archive in " + Target);
    }
    DeleteFileA(FCABFile.c_str());
    return true;
}

bool TCABFile::MakeSFX() {
    bool Compressed = Compress();
    ConvertToSFX();
    return Compressed;
}
