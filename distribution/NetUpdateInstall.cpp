// The install step of an update run: staged files put in place all together, or not at all.
#include "distribution/NetUpdateInstall.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

String FolderOf(const String& Path) {
    const String Folder = ExtractFileDir(Path);
    return Folder.empty() ? String(".") : Folder;
}

// Copies the file Source into the open file Out with its permissions and times.
bool CopyInto(const String& Source, int Out) {
    const int In = ::open(Source.c_str(), O_RDONLY | O_CLOEXEC);
    if (In < 0) return false;
    struct stat Info {};
    bool Done = ::fstat(In, &Info) == 0;
    static thread_local char Buffer[1 << 16];
    for (ssize_t Read; Done && (Read = ::read(In, Buffer, sizeof Buffer)) != 0;) {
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

// Folder + "/WUPD" + a unique ending + Ending, once Make(name) made it; Make fails with EEXIST
// when a name is taken. Empty when Make failed otherwise, errno saying why.
template <typename TMake>
String UniqueName(const String& Folder, const char* Ending, TMake&& Make) {
    static thread_local std::mt19937 Random{std::random_device{}()};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const String Name = Folder + "/WUPD" + IntToHex(Integer(Random() & 0x7FFFFFFF), 8) + Ending;
        if (Make(Name)) return Name;
        if (errno != EEXIST) break;
    }
    return {};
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

// Gives the installed file Target a second name beside it: a hard link, so that its own name never
// goes missing, or a rename where the file system has no links. Moved tells which.
bool KeepAside(const String& Target, String& Backup, bool& Moved) {
    const String Folder = FolderOf(Target);
    Moved = false;
    Backup = UniqueName(Folder, ".old", [&](const String& Name) { return ::link(Target.c_str(), Name.c_str()) == 0; });
    if (!Backup.empty()) return true;
    Moved = true;
    Backup = UniqueName(Folder, ".old", [&](const String& Name) { return RenameToNew(Target, Name); });
    return !Backup.empty();
}

void RemoveContents(int Folder) {
    const int Listed = ::dup(Folder);
    DIR* Handle = Listed < 0 ? nullptr : ::fdopendir(Listed);
    if (!Handle) {
        if (Listed >= 0) ::close(Listed);
        return;
    }
    std::vector<String> Names;
    while (const dirent* Entry = ::readdir(Handle))
        if (String Name = Entry->d_name; Name != "." && Name != "..") Names.push_back(std::move(Name));
    ::closedir(Handle);
    for (const String& Name : Names) {
        if (::unlinkat(Folder, Name.c_str(), 0) == 0 || errno != EISDIR) continue;
        const int Inner = ::openat(Folder, Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (Inner < 0) continue;
        RemoveContents(Inner);
        ::close(Inner);
        ::unlinkat(Folder, Name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace

void RemoveFolderTree(const String& Folder) {
    const String Path = ExcludeTrailingPathDelimiter(NormalizePath(Folder));
    const int Handle = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Handle < 0) return;
    RemoveContents(Handle);
    ::close(Handle);
    ::rmdir(Path.c_str());
}

TUpdateInstall::~TUpdateInstall() { Clean(true); }

void TUpdateInstall::Add(const String& Staged, const String& Target) {
    FFiles.emplace_back();
    FFiles.back().Staged = Staged;
    FFiles.back().Target = Target;
}

bool TUpdateInstall::Fail(const TFile& File, const String& Why) {
    FFailedTarget = File.Target;
    FFailure = Why;
    return false;
}

bool TUpdateInstall::MakeFolders(const String& Folder, String& Why) {
    std::vector<String> Missing;
    for (String Level = Folder; !Level.empty() && Level != "/" && Level != "."; Level = ExtractFileDir(Level)) {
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

bool TUpdateInstall::BringBeside(TFile& File, std::vector<String>& FileSystems) {
    const String Target = NormalizePath(File.Target);
    const String Folder = FolderOf(Target);
    String Why;
    if (!MakeFolders(Folder, Why)) return Fail(File, Why);
    const String Staged = NormalizePath(File.Staged);
    File.Temp = UniqueName(Folder, "", [&](const String& Name) { return RenameToNew(Staged, Name); });
    if (File.Temp.empty() && errno == EXDEV)
        File.Temp = UniqueName(Folder, "", [&](const String& Name) { return CopyToNew(Staged, Name); });
    if (File.Temp.empty()) return Fail(File, "cannot write in the folder " + Folder + ": " + OSErrorMessage(errno));
    const String& Temp = File.Temp;
    // A replaced file keeps its permissions.
    struct stat Old {};
    if (::stat(Target.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) ::chmod(Temp.c_str(), Old.st_mode & 07777);
    if (FileSystems.empty() || FileSystems.back() != Folder) FileSystems.push_back(Folder);
    return true;
}

bool TUpdateInstall::Place(TFile& File) {
    const String Target = NormalizePath(File.Target);
    struct stat Old {};
    bool Moved = false;
    if (::lstat(Target.c_str(), &Old) == 0) {
        if (S_ISDIR(Old.st_mode)) return Fail(File, "a folder has its name");
        if (!KeepAside(Target, File.Backup, Moved))
            return Fail(File, "cannot keep the installed file aside: " + OSErrorMessage(errno));
    }
    if (::rename(File.Temp.c_str(), Target.c_str()) != 0) {
        const String Why = "cannot replace it: " + OSErrorMessage(errno);
        if (Moved) ::rename(File.Backup.c_str(), Target.c_str());
        return Fail(File, Why);
    }
    File.Temp.clear();
    File.Placed = true;
    return true;
}

String TUpdateInstall::TakeBack() {
    String Lost;
    for (auto File = FFiles.rbegin(); File != FFiles.rend(); ++File) {
        if (!File->Placed) continue;
        const String Target = NormalizePath(File->Target);
        const bool Back = File->Backup.empty() ? ::unlink(Target.c_str()) == 0
                                               : ::rename(File->Backup.c_str(), Target.c_str()) == 0;
        if (!Back) Lost += "; " + File->Target + " could not be put back (" + OSErrorMessage(errno) + ")" +
                           (File->Backup.empty() ? String() : ", the installed file is kept as " + File->Backup);
        File->Backup.clear();
        File->Placed = false;
    }
    return Lost;
}

void TUpdateInstall::Clean(bool Failed) {
    for (TFile& File : FFiles) {
        if (!File.Temp.empty()) ::unlink(File.Temp.c_str());
        if (!File.Backup.empty()) ::unlink(File.Backup.c_str());
        File.Temp.clear();
        File.Backup.clear();
    }
    if (Failed)
        for (auto Folder = FMadeFolders.rbegin(); Folder != FMadeFolders.rend(); ++Folder) ::rmdir(Folder->c_str());
    FMadeFolders.clear();
}

bool TUpdateInstall::Commit() {
    FFailedTarget.clear();
    FFailure.clear();
    std::vector<String> Folders;
    bool Done = std::all_of(FFiles.begin(), FFiles.end(), [&](TFile& File) { return BringBeside(File, Folders); });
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
    Done = Done && std::all_of(FFiles.begin(), FFiles.end(), [this](TFile& File) { return Place(File); });
    if (!Done) FFailure += TakeBack();
    Clean(!Done);
    FFiles.clear();
    return Done;
}
