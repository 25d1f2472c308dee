#include "platform/rtl/LockedFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int OpenFolderAt(int Parent, const char* Name) {
    return ::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

String WithSeparator(const String& Folder) { return Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/"; }

// Opens and locks a folder just made; -1 with errno when it cannot, EWOULDBLOCK when another
// program took it first (it holds the lock, or has removed the folder).
int LockNewFolder(const String& Path) {
    const int Handle = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Handle < 0) {
        if (errno == ENOENT) errno = EWOULDBLOCK;
        return -1;
    }
    struct stat Info {};
    if (::flock(Handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(Handle, &Info) == 0) {
        if (Info.st_nlink > 0) return Handle;
        errno = EWOULDBLOCK;  // removed before this lock
    }
    const int Why = errno;
    ::close(Handle);
    errno = Why;
    return -1;
}

}  // namespace

int MakeLockedFolder(const String& Parent, const String& Prefix, String& Path) {
    // Until it is locked, a new folder may be taken for an abandoned one by a program starting at
    // the same moment, and removed: then another is made.
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        String Template = WithSeparator(Parent) + Prefix + "XXXXXX";
        if (!::mkdtemp(Template.data())) return -1;
        const int Handle = LockNewFolder(Template);
        if (Handle >= 0) {
            Path = Template;
            return Handle;
        }
        const int Why = errno;
        ::rmdir(Template.c_str());
        errno = Why;
        if (Why != EWOULDBLOCK) return -1;
    }
    return -1;
}

bool RemoveAbandonedFolders(const String& Parent, const String& Prefix,
                            const std::function<bool(const String& Path)>& Abandoned) {
    const int Folder = ::open(Parent.empty() ? "." : Parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Folder < 0) return true;
    bool Unused = true;
    ForEachFolderEntry(Folder, [&](const char* Name) {
        if (std::strncmp(Name, Prefix.c_str(), Prefix.size()) != 0 || std::strlen(Name) != Prefix.size() + 6) return;
        const int Entry = OpenFolderAt(Folder, Name);
        if (Entry < 0) return;
        if (::flock(Entry, LOCK_EX | LOCK_NB) != 0)
            Unused = false;
        else if ((!Abandoned || Abandoned(WithSeparator(Parent) + Name)) && RemoveFolderContents(Entry))
            ::unlinkat(Folder, Name, AT_REMOVEDIR);
        ::close(Entry);
    });
    ::close(Folder);
    return Unused;
}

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
