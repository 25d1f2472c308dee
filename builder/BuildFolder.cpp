#include "builder/BuildFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/win/Shell.h"

namespace {

constexpr const char* Prefix = "shipwright-";

bool IsBuildFolderName(const char* Name) {
    return std::strncmp(Name, Prefix, std::strlen(Prefix)) == 0 && std::strlen(Name) == std::strlen(Prefix) + 6;
}

int OpenFolderAt(int Parent, const char* Name) {
    return ::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder left by a killed build: its lock is free. Builds that run lock theirs.
void RemoveAbandoned(const String& Temp) {
    const int TempFolder = ::open(Temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (TempFolder < 0) return;
    ForEachFolderEntry(TempFolder, [&](const char* Name) {
        if (!IsBuildFolderName(Name)) return;
        const int Folder = OpenFolderAt(TempFolder, Name);
        if (Folder < 0) return;
        if (::flock(Folder, LOCK_EX | LOCK_NB) == 0 && RemoveFolderContents(Folder))
            ::unlinkat(TempFolder, Name, AT_REMOVEDIR);
        ::close(Folder);
    });
    ::close(TempFolder);
}

}  // namespace

bool ForEachFolderEntry(int Folder, const std::function<void(const char* Name)>& Visit) {
    const int Listing = ::dup(Folder);
    DIR* Handle = Listing >= 0 ? ::fdopendir(Listing) : nullptr;
    if (!Handle) {
        if (Listing >= 0) ::close(Listing);
        return false;
    }
    while (const dirent* Entry = ::readdir(Handle))
        if (std::strcmp(Entry->d_name, ".") != 0 && std::strcmp(Entry->d_name, "..") != 0) Visit(Entry->d_name);
    ::closedir(Handle);
    return true;
}

bool RemoveFolderContents(int Folder) {
    bool Emptied = true;
    const bool Listed = ForEachFolderEntry(Folder, [&](const char* Name) {
        if (::unlinkat(Folder, Name, 0) == 0) return;
        // Linux answers EISDIR for a folder, other systems EPERM.
        Emptied = (errno == EISDIR || errno == EPERM) && RemoveFolderAt(Folder, Name) && Emptied;
    });
    return Listed && Emptied;
}

bool RemoveFolderAt(int Parent, const String& Name) {
    const int Folder = OpenFolderAt(Parent, Name.c_str());
    if (Folder < 0) return errno == ENOENT;
    const bool Emptied = RemoveFolderContents(Folder);
    ::close(Folder);
    return Emptied && (::unlinkat(Parent, Name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
}

TBuildFolder::TBuildFolder() {
    String Temp;
    GetTempPath(Temp);
    RemoveAbandoned(Temp);
    String Template = Temp + Prefix + "XXXXXX";
    if (!::mkdtemp(Template.data())) throw EInOutError("Cannot create a build folder in " + Temp);
    FPath = Template;
    FHandle = ::open(FPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (FHandle < 0 || ::flock(FHandle, LOCK_EX | LOCK_NB) != 0) {
        if (FHandle >= 0) ::close(FHandle);
        ::rmdir(FPath.c_str());
        throw EInOutError("Cannot lock the build folder " + FPath);
    }
}

TBuildFolder::~TBuildFolder() {
    // An emptied folder is removed by name: should that name lead elsewhere now, only an empty
    // folder could go.
    if (RemoveFolderContents(FHandle)) ::rmdir(FPath.c_str());
    ::close(FHandle);
}
