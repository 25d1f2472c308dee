// The install step of an update run: staged files put in place all together, or not at all.
#include "distribution/NetUpdateInstall.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/LockedFolders.h"
#include "platform/rtl/SysUtils.h"

namespace {

String FolderOf(const String& Path) {
    const String Folder = ExtractFileDir(Path);
    return Folder.empty() ? String(".") : Folder;
}

// The folder above Level on a walk up, or an empty string where the walk ends: a folder named with
// a doubled delimiter ("sub//", the folder of "sub//a.txt") is its own folder to ExtractFileDir.
String LevelAbove(const String& Level) {
    const String Above = ExtractFileDir(Level);
    return Above == Level ? String() : Above;
}

// Copies the file Source into the open file Out with its permissions and times.
bool CopyInto(const String& Source, int Out) {
    const int In = ::open(Source.c_str(), O_RDONLY | O_CLOEXEC);
    if (In < 0) return false;
    struct stat Info {};
    bool Done = ::fstat(In, &Info) == 0;
    static thread_local char Buffer[1 << 16];
    for (long Read; Done && (Read = ReadOnce(In, Buffer, sizeof Buffer)) != 0;) {
        Done = Read > 0;
        for (ssize_t At = 0; Done && At < Read;) {
            const ssize_t Written = ::write(Out, Buffer + At, size_t(Read - At));
            Done = Written > 0;
            At += std::max<ssize_t>(Written, 0);
        }
    }
    const timespec Times[2] = {Info.st_atim, Info.st_mtim};
    Done = Done && ::fchmod(Out, Info.st_mode & 07777) == 0 && ::futimens(Out, Times) == 0;
    const int Why = errno;
    ::close(In);
    errno = Why;
    return Done;
}

// Renames Source to Target unless Target exists; a file system that cannot tell is asked to make
// Target first.
bool RenameToNew(const String& Source, const String& Target) {
    if (::renameat2(AT_FDCWD, Source.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    const int Made = ::open(Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return Made >= 0 && ::close(Made) == 0 && ::rename(Source.c_str(), Target.c_str()) == 0;
}

// A copy of Source made as the new file Target (for a staging folder on another file system than
// the target); the commit's one flush writes it out.
bool CopyToNew(const String& Source, const String& Target) {
    const int Out = ::open(Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Out < 0) return false;
    bool Done = CopyInto(Source, Out);
    const int Why = errno;
    Done = ::close(Out) == 0 && Done;
    if (!Done) ::unlink(Target.c_str());
    errno = Done ? 0 : Why;
    return Done;
}

bool Exists(const String& Path) {
    struct stat Info {};
    return ::lstat(Path.c_str(), &Info) == 0;
}

// The journal: fields ended by a NUL byte. "WUPD1", the state, then "D" and a folder the commit
// makes for each such folder (outermost first), and "F", the target, the temporary file, the
// backup and "1" or "0" (no file was at the target) for each file.
constexpr const char* JournalMark = "WUPD1";

constexpr const char* StagingFolderPrefix = "stage.";

// Whether Path is a folder of this user that no other user may write in (nor, with Shut 077, see).
bool PrivateFolder(const String& Path, mode_t Shut = 022) {
    struct stat Info {};
    return ::lstat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode) && Info.st_uid == ::geteuid() &&
           (Info.st_mode & Shut) == 0;
}

}  // namespace

void RemoveFolderTree(const String& Folder) {
    const String Path = ExcludeTrailingPathDelimiter(NormalizePath(Folder));
    const int Handle = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Handle < 0) return;
    RemoveFolderContents(Handle);
    ::close(Handle);
    ::rmdir(Path.c_str());
}

TUpdateInstall::~TUpdateInstall() { Clean(true); }

void TUpdateInstall::Add(const String& Staged, const String& Target) {
    FFiles.emplace_back();
    FFiles.back().Staged = Staged;
    FFiles.back().Target = Target;
}

void TUpdateInstall::AddTree(const String& Staged, const String& TargetFolder) {
    const std::filesystem::path Root(NormalizePath(Staged));
    for (const auto& Member : std::filesystem::recursive_directory_iterator(Root))
        if (Member.is_regular_file())
            Add(Member.path().string(), TargetFolder + Member.path().lexically_relative(Root).string());
}

bool TUpdateInstall::Fail(const TFile& File, const String& Why) {
    FFailedTarget = File.Target;
    FFailure = Why;
    return false;
}

bool TUpdateInstall::MakeFolders(const String& Folder, String& Why) {
    std::vector<String> Missing;
    for (String Level = Folder; !Level.empty() && Level != "/" && Level != "."; Level = LevelAbove(Level)) {
        struct stat Info {};
        if (::stat(Level.c_str(), &Info) == 0) {
            if (S_ISDIR(Info.st_mode)) break;
            Why = "the file " + Level + " stands where a folder must be made";
            return false;
        }
        Missing.push_back(Level);
    }
    for (auto Level = Missing.rbegin(); Level != Missing.rend(); ++Level) {
        if (::mkdir(Level->c_str(), 0777) != 0) {
            Why = "cannot make the folder " + *Level + ": " + OSErrorMessage(errno);
            return false;
        }
        FMadeFolders.push_back(*Level);
    }
    return true;
}

void TUpdateInstall::Plan() {
    static thread_local std::mt19937 Random{std::random_device{}()};
    const String Token = IntToHex(Integer(Random() & 0x7FFFFFFF), 8) + IntToHex(Integer(Random() & 0x7FFFFFFF), 8);
    FMissingFolders.clear();
    for (size_t Index = 0; Index < FFiles.size(); ++Index) {
        TFile& File = FFiles[Index];
        const String Target = NormalizePath(File.Target);
        const String Folder = FolderOf(Target);
        File.Temp = Folder + "/WUPD" + Token + "-" + IntToStr(Integer(Index));
        File.Backup = File.Temp + ".old";
        File.New = !Exists(Target);
        std::vector<String> Missing;
        for (String Level = Folder; !Level.empty() && Level != "/" && Level != "." && !Exists(Level);
             Level = LevelAbove(Level))
            Missing.push_back(Level);
        for (auto Level = Missing.rbegin(); Level != Missing.rend(); ++Level)
            if (std::find(FMissingFolders.begin(), FMissingFolders.end(), *Level) == FMissingFolders.end())
                FMissingFolders.push_back(*Level);
    }
}

bool TUpdateInstall::Note(const char* State) {
    if (FJournal.empty()) return true;
    String Text = String(JournalMark) + '\0' + State + '\0';
    for (const String& Folder : FMissingFolders) Text += String("D") + '\0' + Folder + '\0';
    for (const TFile& File : FFiles)
        Text += String("F") + '\0' + NormalizePath(File.Target) + '\0' + File.Temp + '\0' + File.Backup + '\0' +
                (File.New ? "1" : "0") + '\0';
    try {
        SaveFileAtomically(FJournal, Text);  // flushed to the disk with its name
        return true;
    } catch (const Exception& E) {
        FFailedTarget = FJournal;
        FFailure = "cannot write the install journal: " + E.Message();
        return false;
    }
}

bool TUpdateInstall::BringBeside(TFile& File, std::vector<String>& FileSystems) {
    const String Target = NormalizePath(File.Target);
    const String Folder = FolderOf(Target);
    String Why;
    if (!MakeFolders(Folder, Why)) return Fail(File, Why);
    const String Staged = NormalizePath(File.Staged);
    const String& Temp = File.Temp;
    File.Made = RenameToNew(Staged, Temp) || (errno == EXDEV && CopyToNew(Staged, Temp));
    if (!File.Made) return Fail(File, "cannot write in the folder " + Folder + ": " + OSErrorMessage(errno));
    // A replaced file keeps its permissions.
    struct stat Old {};
    if (::stat(Target.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) ::chmod(Temp.c_str(), Old.st_mode & 07777);
    if (FileSystems.empty() || FileSystems.back() != Folder) FileSystems.push_back(Folder);
    return true;
}

// The installed file is given a second name beside it first: a hard link, so that its own name
// never goes missing, or a rename where the file system has no links.
bool TUpdateInstall::Place(TFile& File) {
    const String Target = NormalizePath(File.Target);
    struct stat Old {};
    bool Moved = false;
    if (::lstat(Target.c_str(), &Old) == 0) {
        if (S_ISDIR(Old.st_mode)) return Fail(File, "a folder has its name");
        File.Kept = ::link(Target.c_str(), File.Backup.c_str()) == 0;
        if (!File.Kept && errno != EEXIST) File.Kept = Moved = RenameToNew(Target, File.Backup);
        if (!File.Kept) return Fail(File, "cannot keep the installed file aside: " + OSErrorMessage(errno));
    }
    if (::rename(File.Temp.c_str(), Target.c_str()) != 0) {
        const String Why = "cannot replace it: " + OSErrorMessage(errno);
        if (Moved && ::rename(File.Backup.c_str(), Target.c_str()) == 0) File.Kept = false;
        return Fail(File, Why);
    }
    File.Made = false;
    File.Placed = true;
    return true;
}

String TUpdateInstall::TakeBack() {
    String Lost;
    for (auto File = FFiles.rbegin(); File != FFiles.rend(); ++File) {
        if (!File->Placed) continue;
        const String Target = NormalizePath(File->Target);
        const bool Back = !File->Kept ? ::unlink(Target.c_str()) == 0
                                      : ::rename(File->Backup.c_str(), Target.c_str()) == 0;
        if (!Back) Lost += "; " + File->Target + " could not be put back (" + OSErrorMessage(errno) + ")" +
                           (!File->Kept ? String() : ", the installed file is kept as " + File->Backup);
        File->Kept = false;
        File->Placed = false;
    }
    return Lost;
}

void TUpdateInstall::Clean(bool Failed) {
    for (TFile& File : FFiles) {
        if (File.Made) ::unlink(File.Temp.c_str());
        if (File.Kept) ::unlink(File.Backup.c_str());
        File.Made = File.Kept = false;
    }
    if (Failed)
        for (auto Folder = FMadeFolders.rbegin(); Folder != FMadeFolders.rend(); ++Folder) ::rmdir(Folder->c_str());
    FMadeFolders.clear();
}

bool TUpdateInstall::Commit() {
    FFailedTarget.clear();
    FFailure.clear();
    Plan();
    std::vector<String> Folders;
    bool Done = Note("prepared") &&
                std::all_of(FFiles.begin(), FFiles.end(), [&](TFile& File) { return BringBeside(File, Folders); });
    // The staged files reach the disk before any takes a place: one flush of each file system.
    std::vector<dev_t> Flushed;
    for (const String& Folder : Folders) {
        struct stat Info {};
        if (!Done || ::stat(Folder.c_str(), &Info) != 0 ||
            std::find(Flushed.begin(), Flushed.end(), Info.st_dev) != Flushed.end())
            continue;
        Flushed.push_back(Info.st_dev);
        const int Handle = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Handle < 0 || ::syncfs(Handle) != 0) {
            Done = false;
            FFailedTarget = Folder;
            FFailure = "cannot write to the disk: " + OSErrorMessage(errno);
        }
        if (Handle >= 0) ::close(Handle);
    }
    // From here on a commit cut short is finished, until one file fails.
    const bool Ready = Done && Note("ready");
    Done = Ready && std::all_of(FFiles.begin(), FFiles.end(), [this](TFile& File) { return Place(File); });
    if (!Done && Ready) {
        const String Failed = FFailedTarget, Why = FFailure;
        Note("undo");
        FFailedTarget = Failed;
        FFailure = Why + TakeBack();
    }
    Clean(!Done);
    if (!FJournal.empty()) ::unlink(FJournal.c_str());
    FFiles.clear();
    return Done;
}

void TUpdateInstall::Recover(const String& Journal) {
    if (!Exists(Journal)) return;
    const String Text = ReadOwnFile(Journal);
    std::vector<String> Fields;
    for (size_t At = 0, End; (End = Text.find('\0', At)) != String::npos; At = End + 1)
        Fields.push_back(Text.substr(At, End - At));
    std::vector<String> Folders;
    std::vector<TFile> Files;
    for (size_t At = 2; At < Fields.size();) {
        if (Fields[At] == "D" && At + 1 < Fields.size()) {
            Folders.push_back(Fields[At + 1]);
            At += 2;
        } else if (Fields[At] == "F" && At + 4 < Fields.size()) {
            Files.emplace_back();
            Files.back().Target = Fields[At + 1];
            Files.back().Temp = Fields[At + 2];
            Files.back().Backup = Fields[At + 3];
            Files.back().New = Fields[At + 4] == "1";
            At += 5;
        } else {
            Fields.clear();  // not a journal this program wrote
            break;
        }
    }
    const String State = Fields.size() >= 2 && Fields[0] == JournalMark ? Fields[1] : String();
    // Every temporary file was whole and flushed: they all take their places. Should one not,
    // the commit is undone as one that failed.
    bool Forward = State == "ready";
    for (auto File = Files.begin(); Forward && File != Files.end(); ++File)
        Forward = !Exists(File->Temp) || ::rename(File->Temp.c_str(), File->Target.c_str()) == 0;
    if (!Forward && (State == "ready" || State == "undo"))
        for (auto File = Files.rbegin(); File != Files.rend(); ++File) {
            if (Exists(File->Backup))
                ::rename(File->Backup.c_str(), File->Target.c_str());
            else if (File->New && !Exists(File->Temp))
                ::unlink(File->Target.c_str());  // placed where no file was
        }
    for (const TFile& File : Files) {
        ::unlink(File.Temp.c_str());
        ::unlink(File.Backup.c_str());
    }
    if (!Forward)
        for (auto Folder = Folders.rbegin(); Folder != Folders.rend(); ++Folder) ::rmdir(Folder->c_str());
    ::unlink(Journal.c_str());
}

String MakeStagingFolder(const String& Folder, int& Lock) {
    String Path;
    Lock = MakeLockedFolder(Folder, StagingFolderPrefix, Path);
    return Lock >= 0 ? Path + "/" : String();
}

String MakeStagingFolder(const String& Folder) {
    int Lock = -1;
    const String Path = MakeStagingFolder(Folder, Lock);
    if (Lock >= 0) ::close(Lock);
    return Path;
}

int HoldHandOver(const String& Folder) {
    int Lock = -1;
    if (PrivateFolder(Folder)) MakeStagingFolder(Folder, Lock);
    return Lock;
}

bool RecoverCutInstalls(const String& Folder) {
    return PrivateFolder(Folder) && RemoveAbandonedFolders(Folder, StagingFolderPrefix, [](const String& Stage) {
               // Only a folder made as a staging folder is: one of the user's that has such a name stays.
               if (!PrivateFolder(Stage, 077)) return false;
               TUpdateInstall::Recover(IncludeTrailingPathDelimiter(Stage) + InstallJournalName);
               return true;
           });
}

String ReadOwnFile(const String& FileName) {
    const int Handle = ::open(FileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (Handle < 0) return {};
    String Text;
    struct stat Info {};
    if (::fstat(Handle, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_uid == ::geteuid()) {
        char Buffer[1 << 14];
        for (long Read; (Read = ReadOnce(Handle, Buffer, sizeof Buffer)) > 0;) Text.append(Buffer, size_t(Read));
    }
    ::close(Handle);
    return Text;
}
