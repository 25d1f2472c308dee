#include "platform/rtl/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/rtl/Streams.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"

namespace {

bool IsDelimiter(char C) { return C == '/' || C == '\\'; }

// Position of the last path delimiter, -1 when there is none.
Integer LastPathDelimiter(const String& S) {
    Integer I = Integer(S.size());
    while (--I >= 0 && !IsDelimiter(S[size_t(I)])) {
    }
    return I;
}

// Position of the extension's dot, -1 when the name part has none.
Integer ExtensionDot(const String& FileName) {
    Integer I = Integer(FileName.size());
    while (--I >= 0 && FileName[size_t(I)] != '.' && !IsDelimiter(FileName[size_t(I)])) {
    }
    return I >= 0 && FileName[size_t(I)] == '.' ? I : -1;
}

String& UNCRootSetting() {
    static String Root;
    return Root;
}

std::vector<String> SplitPath(const String& Path) {
    std::vector<String> Parts;
    String Part;
    for (char C : Path) {
        if (C == '/') {
            if (!Part.empty()) Parts.push_back(std::move(Part));
            Part.clear();
        } else {
            Part += C;
        }
    }
    if (!Part.empty()) Parts.push_back(std::move(Part));
    return Parts;
}

// Resolves "." and ".." in an absolute path.
std::vector<String> ResolvedParts(const String& AbsolutePath) {
    std::vector<String> Parts;
    for (String& Part : SplitPath(AbsolutePath)) {
        if (Part == ".") continue;
        if (Part == "..") {
            if (!Parts.empty()) Parts.pop_back();
        } else {
            Parts.push_back(std::move(Part));
        }
    }
    return Parts;
}

// ---- Masks

struct TMaskElement {
    enum class TKind { mkChar, mkAnyChar, mkAnyText, mkSet } Kind;
    char32_t Char = 0;
    std::vector<std::pair<char32_t, char32_t>> Ranges;  // of a set
    bool Negated = false;
};

std::u32string UpperCodePoints(const String& S) {
    const std::u16string U16 = UTF8ToUTF16(AnsiUpperCase(S));
    std::u32string Result;
    for (size_t I = 0; I < U16.size(); ++I) {
        char32_t C = U16[I];
        if (C >= 0xD800 && C < 0xDC00 && I + 1 < U16.size()) {
            C = 0x10000 + ((C - 0xD800) << 10) + (U16[I + 1] - 0xDC00);
            ++I;
        }
        Result += C;
    }
    return Result;
}

// Parses "[...]" starting at Pos (just after the '['); false when the set is not closed.
bool ParseSet(const std::u32string& Mask, size_t& Pos, TMaskElement& Set) {
    size_t I = Pos;
    if (I < Mask.size() && Mask[I] == U'!') {
        Set.Negated = true;
        ++I;
    }
    for (; I < Mask.size() && Mask[I] != U']'; ++I) {
        const char32_t Low = Mask[I];
        if (I + 2 < Mask.size() && Mask[I + 1] == U'-' && Mask[I + 2] != U']') {
            Set.Ranges.emplace_back(Low, Mask[I + 2]);
            I += 2;
        } else {
            Set.Ranges.emplace_back(Low, Low);
        }
    }
    if (I >= Mask.size()) return false;
    Pos = I + 1;
    return true;
}

std::vector<TMaskElement> ParseMask(const std::u32string& Mask, bool WithSets) {
    using enum TMaskElement::TKind;
    std::vector<TMaskElement> Elements;
    for (size_t I = 0; I < Mask.size();) {
        const char32_t C = Mask[I++];
        TMaskElement E{mkChar, C, {}, false};
        if (C == U'*') {
            E.Kind = mkAnyText;
        } else if (C == U'?') {
            E.Kind = mkAnyChar;
        } else if (C == U'[' && WithSets) {
            size_t Pos = I;
            TMaskElement Set{mkSet, 0, {}, false};
            if (ParseSet(Mask, Pos, Set)) {  // an unclosed '[' stands for itself
                E = std::move(Set);
                I = Pos;
            }
        }
        Elements.push_back(std::move(E));
    }
    return Elements;
}

bool ElementMatches(const TMaskElement& E, char32_t C) {
    using enum TMaskElement::TKind;
    switch (E.Kind) {
        case mkChar: return E.Char == C;
        case mkAnyChar: return true;
        case mkSet: {
            const bool In = std::any_of(E.Ranges.begin(), E.Ranges.end(),
                                        [C](const auto& R) { return C >= R.first && C <= R.second; });
            return In != E.Negated;
        }
        case mkAnyText: break;
    }
    return false;
}

// Wildcard matching with one backtracking point per '*'.
bool MatchElements(const std::u32string& Name, const std::vector<TMaskElement>& Mask) {
    size_t N = 0, M = 0, StarM = String::npos, StarN = 0;
    while (N < Name.size()) {
        if (M < Mask.size() && Mask[M].Kind == TMaskElement::TKind::mkAnyText) {
            StarM = M++;
            StarN = N;
        } else if (M < Mask.size() && ElementMatches(Mask[M], Name[N])) {
            ++M;
            ++N;
        } else if (StarM != String::npos) {
            M = StarM + 1;
            N = ++StarN;
        } else {
            return false;
        }
    }
    while (M < Mask.size() && Mask[M].Kind == TMaskElement::TKind::mkAnyText) ++M;
    return M == Mask.size();
}

bool MatchWildcards(const String& Name, const String& Mask, bool WithSets) {
    return MatchElements(UpperCodePoints(Name), ParseMask(UpperCodePoints(Mask), WithSets));
}

// ---- Times and attributes

TDateTime ToLocalDateTime(const timespec& Time) {
    const double Seconds = double(Time.tv_sec) + double(Time.tv_nsec) / 1e9;
    return UniversalTimeToLocal(UnixDateDelta + Seconds / SecsPerDay);
}

timespec FromLocalDateTime(TDateTime Value) {
    const Int64 MSecs = Round((LocalTimeToUniversal(Value) - UnixDateDelta) * MSecsPerDay);
    Int64 Seconds = MSecs / MSecsPerSec;
    Int64 Rest = MSecs % MSecsPerSec;
    if (Rest < 0) {
        Rest += MSecsPerSec;
        --Seconds;
    }
    return timespec{time_t(Seconds), long(Rest * 1000000)};
}

bool IsDotEntry(const String& Name) { return Name == "." || Name == ".."; }

Integer AttributesOf(const String& Name, const struct stat& Info) {
    Integer Attr = 0;
    if (S_ISDIR(Info.st_mode))
        Attr |= faDirectory;
    else if (S_ISREG(Info.st_mode))
        Attr |= faArchive;
    else
        Attr |= faSysFile;
    if ((Info.st_mode & S_IWUSR) == 0) Attr |= faReadOnly;
    if (!Name.empty() && Name[0] == '.' && !IsDotEntry(Name)) Attr |= faHidden;
    return Attr;
}

bool StatPath(const String& FileName, struct stat& Info) {
    return !FileName.empty() && ::stat(NormalizePath(FileName).c_str(), &Info) == 0;
}

// The file an atomic save replaces: the target of a symbolic link, and never a file that may not
// be written (the rename alone would not ask). Mode: its permissions, when it exists.
String SaveTarget(const String& FileName, std::optional<mode_t>& Mode) {
    String Target = NormalizePath(FileName);
    struct stat Info;
    if (::lstat(Target.c_str(), &Info) != 0) return Target;
    if (S_ISLNK(Info.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> Real(::realpath(Target.c_str(), nullptr), &std::free);
        if (Real) Target = Real.get();
        if (::stat(Target.c_str(), &Info) != 0) return Target;  // a link to a file still to be made
    }
    if (::access(Target.c_str(), W_OK) != 0 && errno != ENOENT)
        throw EFCreateError("Cannot create file \"" + FileName + "\". " + OSErrorMessage(errno));
    Mode = Info.st_mode & 07777;
    return Target;
}

mode_t ProcessUmask() {
    std::ifstream Status("/proc/self/status");
    String Line;
    while (std::getline(Status, Line))
        if (Line.rfind("Umask:", 0) == 0) return mode_t(std::strtoul(Line.c_str() + 6, nullptr, 8));
    return 022;
}

mode_t NewFileMode() { return 0666 & ~ProcessUmask(); }

}  // namespace

struct TFindState {
    struct TEntry {
        String Name;
        Integer Attr;
        Int64 Size;
        TDateTime TimeStamp;
    };
    std::vector<TEntry> Entries;
    size_t Next = 0;
};

// ---------------------------------------------------------------------------------------------
// Path strings

bool IsPathDelimiter(const String& S, Integer Index) {
    return Index >= 0 && Index < Integer(S.size()) && IsDelimiter(S[Index]);
}

String IncludeTrailingPathDelimiter(const String& S) {
    return !S.empty() && IsDelimiter(S.back()) ? S : S + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& S) {
    return !S.empty() && IsDelimiter(S.back()) ? S.substr(0, S.size() - 1) : S;
}

String ExtractFileName(const String& FileName) {
    return FileName.substr(LastPathDelimiter(FileName) + 1);
}

String ExtractFilePath(const String& FileName) {
    return FileName.substr(0, LastPathDelimiter(FileName) + 1);
}

String ExtractFileDir(const String& FileName) {
    Integer I = LastPathDelimiter(FileName);
    // A root ("/") or a doubled delimiter keeps its last delimiter.
    if (I > 0 && !IsDelimiter(FileName[I - 1])) --I;
    return FileName.substr(0, I + 1);
}

String ExtractFileExt(const String& FileName) {
    const Integer Dot = ExtensionDot(FileName);
    return Dot < 0 ? String() : FileName.substr(Dot);
}

String ExtractFileDrive(const String& FileName) {
    if (FileName.size() < 2 || !IsDelimiter(FileName[0]) || !IsDelimiter(FileName[1])) return {};
    size_t I = 2;
    int Delimiters = 0;
    for (; I < FileName.size(); ++I)
        if (IsDelimiter(FileName[I]) && ++Delimiters == 2) break;
    return FileName.substr(0, I);
}

String ChangeFileExt(const String& FileName, const String& Extension) {
    const Integer Dot = ExtensionDot(FileName);
    return (Dot < 0 ? FileName : FileName.substr(0, Dot)) + Extension;
}

String NormalizePath(const String& FileName) {
    String Path = FileName;
    std::replace(Path.begin(), Path.end(), '\\', '/');
    const bool IsShare = Path.size() > 2 && Path[0] == '/' && Path[1] == '/' && Path[2] != '/';
    if (IsShare) return ExcludeTrailingPathDelimiter(UNCRoot()) + Path.substr(1);
    return Path;
}

const String& UNCRoot() { return UNCRootSetting(); }

void SetUNCRoot(const String& Value) { UNCRootSetting() = Value; }

String ExpandFileName(const String& FileName) {
    if (FileName.empty()) return {};
    String Path = NormalizePath(FileName);
    if (Path[0] != '/') Path = GetCurrentDir() + "/" + Path;
    String Result;
    for (const String& Part : ResolvedParts(Path)) Result += "/" + Part;
    if (Result.empty() || Path.back() == '/') Result += '/';
    return Result;
}

String ExtractRelativePath(const String& BaseName, const String& DestName) {
    const auto Base = ResolvedParts(ExtractFilePath(ExpandFileName(BaseName)));
    const String Dest = ExpandFileName(DestName);
    const auto DestParts = ResolvedParts(ExtractFilePath(Dest));
    size_t Common = 0;
    while (Common < Base.size() && Common < DestParts.size() && Base[Common] == DestParts[Common])
        ++Common;
    String Result;
    for (size_t I = Common; I < Base.size(); ++I) Result += "../";
    for (size_t I = Common; I < DestParts.size(); ++I) Result += DestParts[I] + "/";
    return Result + ExtractFileName(Dest);
}

bool MatchesMask(const String& FileName, const String& Mask) {
    return MatchWildcards(FileName, Mask, true);
}

// ---------------------------------------------------------------------------------------------
// The file system

bool FileExists(const String& FileName) {
    struct stat Info;
    return StatPath(FileName, Info) && S_ISREG(Info.st_mode);
}

bool DirectoryExists(const String& Directory) {
    struct stat Info;
    return StatPath(Directory, Info) && S_ISDIR(Info.st_mode);
}

bool CreateDir(const String& Dir) {
    return !Dir.empty() && ::mkdir(NormalizePath(Dir).c_str(), 0777) == 0;
}

bool ForceDirectories(const String& Dir) {
    const String Path = ExcludeTrailingPathDelimiter(NormalizePath(Dir));
    if (Path.empty() || DirectoryExists(Path)) return !Path.empty();
    const String Parent = ExtractFileDir(Path);
    if (Parent != Path && !Parent.empty() && !ForceDirectories(Parent)) return false;
    return CreateDir(Path) || (errno == EEXIST && DirectoryExists(Path));
}

bool RemoveDir(const String& Dir) {
    return !Dir.empty() && ::rmdir(NormalizePath(Dir).c_str()) == 0;
}

bool DeleteFile(const String& FileName) {
    struct stat Info;
    const String Path = NormalizePath(FileName);
    if (FileName.empty() || ::lstat(Path.c_str(), &Info) != 0 || S_ISDIR(Info.st_mode)) return false;
    return ::unlink(Path.c_str()) == 0;
}

bool RenameFile(const String& OldName, const String& NewName) {
    if (OldName.empty() || NewName.empty()) return false;
    const String From = NormalizePath(OldName), To = NormalizePath(NewName);
    if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE.
    struct stat Info;
    if (::lstat(To.c_str(), &Info) == 0) return false;
    return ::rename(From.c_str(), To.c_str()) == 0;
}

String GetCurrentDir() {
    std::vector<char> Buffer(4096);
    while (!::getcwd(Buffer.data(), Buffer.size())) {
        if (errno != ERANGE) return {};
        Buffer.resize(Buffer.size() * 2);
    }
    return Buffer.data();
}

bool SetCurrentDir(const String& Dir) {
    return !Dir.empty() && ::chdir(NormalizePath(Dir).c_str()) == 0;
}

long ReadOnce(int Descriptor, void* Buffer, size_t Count) {
    ssize_t Read;
    do Read = ::read(Descriptor, Buffer, Count);
    while (Read < 0 && errno == EINTR);
    return long(Read);
}

Int64 FileSize(const String& FileName) {
    struct stat Info;
    return StatPath(FileName, Info) && S_ISREG(Info.st_mode) ? Int64(Info.st_size) : -1;
}

bool FileAge(const String& FileName, TDateTime& FileDateTime) {
    struct stat Info;
    if (!StatPath(FileName, Info) || S_ISDIR(Info.st_mode)) return false;
    FileDateTime = ToLocalDateTime(Info.st_mtim);
    return true;
}

TDateTime FileGetDate(const String& FileName) {
    TDateTime Result;
    return FileAge(FileName, Result) ? Result : -1;
}

bool FileSetDate(const String& FileName, TDateTime Value) {
    const timespec Times[2] = {{0, UTIME_OMIT}, FromLocalDateTime(Value)};
    return !FileName.empty() && ::utimensat(AT_FDCWD, NormalizePath(FileName).c_str(), Times, 0) == 0;
}

Integer FileGetAttr(const String& FileName) {
    struct stat Info;
    return StatPath(FileName, Info)
               ? AttributesOf(ExtractFileName(ExcludeTrailingPathDelimiter(NormalizePath(FileName))), Info)
               : -1;
}

Integer FileSetAttr(const String& FileName, Integer Attr) {
    struct stat Info;
    if (!StatPath(FileName, Info)) return errno ? errno : ENOENT;
    const mode_t Mode = (Attr & faReadOnly) ? Info.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)
                                            : Info.st_mode | S_IWUSR;
    return ::chmod(NormalizePath(FileName).c_str(), Mode & 07777) == 0 ? 0 : errno;
}

// ---------------------------------------------------------------------------------------------
// Listing

namespace {

// Adds the entry Name of the folder DirPath when it exists and has none of the attributes in
// ExcludeAttr; answers whether it did.
bool AddFoundEntry(TFindState& State, const String& DirPath, const String& Name, Integer ExcludeAttr) {
    struct stat Info;
    const String Full = DirPath + "/" + Name;
    if (::stat(Full.c_str(), &Info) != 0 && ::lstat(Full.c_str(), &Info) != 0) return false;
    const Integer EntryAttr = AttributesOf(Name, Info);
    if (EntryAttr & ExcludeAttr) return false;
    State.Entries.push_back({Name, EntryAttr, S_ISREG(Info.st_mode) ? Int64(Info.st_size) : 0,
                             ToLocalDateTime(Info.st_mtim)});
    return true;
}

}  // namespace

Integer FindFirst(const String& Path, Integer Attr, TSearchRec& Rec) {
    constexpr Integer ErrorFileNotFound = 2, ErrorPathNotFound = 3;
    FindClose(Rec);
    const String Dir = ExtractFilePath(Path);
    const String Mask = ExtractFileName(Path) == "*.*" ? String("*") : ExtractFileName(Path);
    const String DirPath = Dir.empty() ? String(".") : NormalizePath(Dir);
    auto State = std::make_shared<TFindState>();
    const Integer ExcludeAttr = ~Attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    // A name without wildcards mostly names the entry itself: looking it up spares listing a
    // folder of any size. Only a name that differs from the entry's in letter case needs the list.
    const bool Plain = !Mask.empty() && Mask.find_first_of("*?") == String::npos;
    if (!Plain || !AddFoundEntry(*State, DirPath, Mask, ExcludeAttr)) {
        DIR* Handle = ::opendir(DirPath.c_str());
        if (!Handle) return ErrorPathNotFound;
        while (const dirent* Entry = ::readdir(Handle))
            if (MatchWildcards(Entry->d_name, Mask, false)) AddFoundEntry(*State, DirPath, Entry->d_name, ExcludeAttr);
        ::closedir(Handle);
    }
    // Listings come sorted by name, as on the platform's usual file system.
    std::sort(State->Entries.begin(), State->Entries.end(), [](const auto& A, const auto& B) {
        const Integer ByText = AnsiCompareText(A.Name, B.Name);
        return ByText != 0 ? ByText < 0 : A.Name < B.Name;
    });
    if (State->Entries.empty()) return ErrorFileNotFound;
    Rec.ExcludeAttr = ExcludeAttr;
    Rec.FindHandle = std::move(State);
    return FindNext(Rec);
}

Integer FindNext(TSearchRec& Rec) {
    constexpr Integer ErrorNoMoreFiles = 18;
    TFindState* State = Rec.FindHandle.get();
    if (!State || State->Next >= State->Entries.size()) return ErrorNoMoreFiles;
    const TFindState::TEntry& Entry = State->Entries[State->Next++];
    Rec.Name = Entry.Name;
    Rec.Attr = Entry.Attr;
    Rec.Size = Entry.Size;
    Rec.TimeStamp = Entry.TimeStamp;
    Rec.Time = DateTimeToFileDate(Entry.TimeStamp);
    return 0;
}

void FindClose(TSearchRec& Rec) { Rec.FindHandle.reset(); }

// ---------------------------------------------------------------------------------------------
// Atomic saves

namespace {

[[noreturn]] void FailSave(const String& FileName, int ErrorCode) {
    throw EWriteError("Cannot save file \"" + FileName + "\". " + OSErrorMessage(ErrorCode));
}

constexpr std::string_view TemporarySuffix = ".XXXXXX";

// The name a file of a batch goes by, and the file written: a batch keeps the caller's name only where
// it is not the target, and the file written only where it is a temporary file.
const String& NameOf(const TAtomicSave& File) { return File.FileName.empty() ? File.Target : File.FileName; }
const String& WrittenName(const TAtomicSave& File) { return File.Temp.empty() ? File.Target : File.Temp; }

// The name of the temporary file of a save of Target, with the suffix that mkstemp fills.
String TemporaryTemplate(const String& Target) {
    return ExtractFilePath(Target) + "." + ExtractFileName(Target) + String(TemporarySuffix);
}

// Writes the content into a new private file beside the target, with the target's permissions
// (NewMode's when there is none yet), and leaves it open; on failure removes it and raises.
TAtomicSave WriteTemporary(const String& FileName, const std::function<void(TStream&)>& Write,
                           const std::function<mode_t()>& NewMode) {
    std::optional<mode_t> Mode;
    TAtomicSave File{FileName, SaveTarget(FileName, Mode), {}, -1};
    File.Temp = TemporaryTemplate(File.Target);
    File.Handle = ::mkostemp(File.Temp.data(), O_CLOEXEC);
    if (File.Handle < 0)
        throw EFCreateError("Cannot create file \"" + FileName + "\". " + OSErrorMessage(errno));
    try {
        {
            THandleStream Stream(File.Handle);
            Write(Stream);
        }
        if (::fchmod(File.Handle, Mode ? *Mode : NewMode()) != 0) FailSave(FileName, errno);
    } catch (...) {
        ::close(File.Handle);
        ::unlink(File.Temp.c_str());
        throw;
    }
    return File;
}

// Writes a new file under its own name, which then stands as its temporary name too; answers
// false, having written nothing, when the name is taken (a link among them). On failure removes
// the file and raises.
bool WriteInPlace(TAtomicSave& File, const std::function<void(TStream&)>& Write, mode_t Mode) {
    File.Target = NormalizePath(File.FileName);
    File.Handle = ::open(File.Target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mode);
    if (File.Handle < 0 && errno == EEXIST) return false;
    if (File.Handle < 0)
        throw EFCreateError("Cannot create file \"" + File.FileName + "\". " + OSErrorMessage(errno));
    try {
        THandleStream Stream(File.Handle);
        Write(Stream);
    } catch (...) {
        ::close(File.Handle);
        ::unlink(File.Target.c_str());
        throw;
    }
    return true;
}

// Flushes the temporary file to disk and closes it (one already closed is opened again for the
// flush); on failure removes it and raises.
void SyncTemporary(TAtomicSave& File) {
    if (File.Handle < 0) File.Handle = ::open(File.Temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (File.Handle < 0) {
        const int OpenError = errno;
        ::unlink(File.Temp.c_str());
        FailSave(File.FileName, OpenError);
    }
    const bool Synced = ::fsync(File.Handle) == 0;
    const int SyncError = errno;
    const bool Closed = ::close(File.Handle) == 0;
    const int CloseError = errno;
    File.Handle = -1;
    if (Synced && Closed) return;
    ::unlink(File.Temp.c_str());
    FailSave(File.FileName, Synced ? CloseError : SyncError);
}

void RenameTemporary(const TAtomicSave& File) {
    if (File.Temp.empty()) return;  // written in place
    if (::rename(File.Temp.c_str(), File.Target.c_str()) == 0) return;
    const int Error = errno;
    ::unlink(File.Temp.c_str());
    FailSave(NameOf(File), Error);
}

// Flushes the file system that holds the folder Dir, and with it every temporary file of Files
// there: one wait for the disk however many files there are, where a flush of each file would
// wait for it each time. On failure raises, naming the first of those files.
void SyncFileSystem(const String& Dir, const std::deque<TAtomicSave>& Files) {
    const int DirHandle = ::open(Dir.empty() ? "." : Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool Synced = DirHandle >= 0 && ::syncfs(DirHandle) == 0;
    const int Error = errno;
    if (DirHandle >= 0) ::close(DirHandle);
    if (Synced) return;
    for (const TAtomicSave& File : Files)
        if (ExtractFilePath(File.Target) == Dir) FailSave(NameOf(File), Error);
}

// Makes the renames into a folder durable.
void SyncFolder(const String& Target) {
    const String Dir = ExtractFilePath(Target);
    const int DirHandle = ::open(Dir.empty() ? "." : Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DirHandle >= 0) {
        ::fsync(DirHandle);
        ::close(DirHandle);
    }
}

}  // namespace

void SaveFileAtomically(const String& FileName, const std::function<void(TStream&)>& Write) {
    TAtomicSave File = WriteTemporary(FileName, Write, NewFileMode);
    SyncTemporary(File);
    RenameTemporary(File);
    SyncFolder(File.Target);
}

TAtomicSaveBatch::~TAtomicSaveBatch() { Discard(); }

void TAtomicSaveBatch::Save(const String& FileName, const std::function<void(TStream&)>& Write, bool InPlace) {
    // The files of one batch are made with the same permissions: the umask is read once.
    const auto Mode = [this] {
        if (!FNewFileMode) FNewFileMode = NewFileMode();
        return mode_t(*FNewFileMode);
    };
    TAtomicSave File{FileName, {}, {}, -1};
    if (!InPlace || !WriteInPlace(File, Write, Mode())) File = WriteTemporary(FileName, Write, Mode);
    // The file closes at once, so that a batch of any size holds no file open; Commit's one flush
    // of the file system writes the whole batch out together.
    const bool Closed = ::close(std::exchange(File.Handle, -1)) == 0;
    const int CloseError = errno;
    if (!Closed) {
        ::unlink(WrittenName(File).c_str());
        FailSave(FileName, CloseError);
    }
    if (FNames) FNames->insert(NormalizePath(FileName));
    // A file written in place goes by its target: the caller's name in this system's form.
    if (File.Temp.empty() || File.FileName == File.Target) String().swap(File.FileName);  // its buffer too
    FFiles.push_back(std::move(File));
}

size_t TAtomicSaveBatch::Commit(String& Error) {
    // The folders of the batch in order of first use; each temporary file lies beside its target.
    std::vector<String> Folders;
    std::unordered_set<String> Seen;
    for (const TAtomicSave& File : FFiles)
        if (String Dir = ExtractFilePath(File.Target); Seen.insert(Dir).second) Folders.push_back(std::move(Dir));
    size_t Published = 0;
    try {
        for (const String& Dir : Folders) SyncFileSystem(Dir, FFiles);
        for (; Published < FFiles.size(); ++Published) RenameTemporary(FFiles[Published]);
    } catch (const EStreamError& E) {
        Error = E.Message();
    }
    // The flush of the file system made the names of the files written in place durable with their
    // bytes: only a rename since then waits for the disk again.
    if (std::any_of(FFiles.begin(), FFiles.begin() + std::ptrdiff_t(Published),
                    [](const TAtomicSave& File) { return !File.Temp.empty(); }))
        for (const String& Dir : Folders) SyncFolder(Dir + "x");
    FFiles.erase(FFiles.begin(), FFiles.begin() + Integer(Published));
    Discard();
    return Published;
}

bool TAtomicSaveBatch::Holds(const String& FileName) {
    if (!FNames) {
        FNames.emplace();
        for (const TAtomicSave& File : FFiles) FNames->insert(NormalizePath(NameOf(File)));
    }
    return FNames->count(NormalizePath(FileName)) > 0;
}

void TAtomicSaveBatch::Discard() {
    for (TAtomicSave& File : FFiles) {
        if (File.Handle >= 0) ::close(File.Handle);
        ::unlink(WrittenName(File).c_str());
    }
    FFiles.clear();
    FNames.reset();
    FNewFileMode.reset();
}

void SaveFileAtomically(const String& FileName, std::string_view Bytes) {
    SaveFileAtomically(FileName, [Bytes](TStream& Stream) { Stream.WriteBuffer(Bytes.data(), Int64(Bytes.size())); });
}

String OSErrorMessage(int ErrorCode) {
    char Buffer[256];
    return ::strerror_r(ErrorCode, Buffer, sizeof Buffer);
}
