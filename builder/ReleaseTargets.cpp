// The two places a release goes to: a folder (on a share) and a folder on an FTP server.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "builder/BuildFolder.h"
#include "builder/ReleasePublisher.h"
#include "distribution/NetCopy.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A control file of a release with tens of thousands of files stays far below this.
constexpr Int64 MaxTextSize = 64 << 20;

// The folder is reached through descriptors: each folder of a name is entered without following
// a link, so nothing of the release is written, read or removed outside the upload folder.
class TFolderTarget : public TReleaseTarget {
public:
    explicit TFolderTarget(String Folder) : FFolder(std::move(Folder)) {}
    ~TFolderTarget() override {
        if (FHandle >= 0) ::close(FHandle);
    }

    String Place() const override { return FFolder; }

    bool Open() override {
        const String Path = NormalizePath(FFolder);
        if (!ForceDirectories(Path)) {
            if (errno == EEXIST) errno = ENOTDIR;  // a file stands where a folder of the path must be
            return FailErrno("the folder cannot be made");
        }
        FHandle = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return FHandle >= 0 || FailErrno("the folder cannot be opened");
    }

    bool MakeFolder(const String& Name) override {
        return WithParent(Name, [&](int Parent, const String& Leaf) { return ::mkdirat(Parent, Leaf.c_str(), 0777) == 0; });
    }

    TRead ReadText(const String& Name, String& Text) override {
        TRead Result = TRead::rdFailed;
        WithParent(Name, [&](int Parent, const String& Leaf) {
            const int File = ::openat(Parent, Leaf.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (File < 0) {
                if (errno == ENOENT) Result = TRead::rdMissing;
                return false;
            }
            struct stat Info {};
            const bool Readable = ::fstat(File, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size <= MaxTextSize;
            Text.assign(Readable ? size_t(Info.st_size) : 0, '\0');
            size_t Done = 0;
            for (long Got = 1; Readable && Done < Text.size() && Got > 0; Done += size_t(std::max(Got, 0L)))
                Got = ReadOnce(File, Text.data() + Done, Text.size() - Done);
            const bool Read = Readable && Done == Text.size();
            ::close(File);
            if (Read) Result = TRead::rdRead;
            return Read || Fail(Name + " is no file that can be read");
        });
        return Result;
    }

    bool WriteText(const String& Name, const String& Text) override {
        return WithParent(Name, [&](int Parent, const String& Leaf) {
            const int File = ::openat(Parent, Leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (File < 0) return false;
            const bool Written = ::write(File, Text.data(), Text.size()) == ssize_t(Text.size());
            return ::close(File) == 0 && Written;
        });
    }

    bool Rename(const String& From, const String& To, TRename Kind) override {
        return WithParent(From, [&](int FromParent, const String& FromLeaf) {
            return WithParent(To, [&](int ToParent, const String& ToLeaf) {
                if (::renameat(FromParent, FromLeaf.c_str(), ToParent, ToLeaf.c_str()) != 0) return false;
                if (Kind == TRename::rnSwitch) ::fsync(ToParent);  // the switch outlasts a crash
                return true;
            });
        });
    }

    bool ListFolders(const String& Name, std::vector<String>& Folders) override {
        const int Folder = OpenFolder(Name);
        if (Folder < 0) return errno == ENOENT || FailErrno(Name);
        const bool Listed = ForEachFolderEntry(Folder, [&](const char* Entry) {
            struct stat Info {};
            if (::fstatat(Folder, Entry, &Info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(Info.st_mode))
                Folders.push_back(Entry);
        });
        ::close(Folder);
        return Listed;
    }

    bool RemoveFolder(const String& Name) override {
        return WithParent(Name, [&](int Parent, const String& Leaf) { return RemoveFolderAt(Parent, Leaf); });
    }

private:
    bool FailErrno(const String& What) { return Fail(What + " : " + OSErrorMessage(errno)); }

    // The folder of a relative name, each of its folders entered without following a link.
    int OpenFolder(const String& Name) {
        int Folder = ::dup(FHandle);
        for (const String& Segment : SplitString(Name, "/")) {
            if (Folder < 0) break;
            if (Segment.empty()) continue;
            const int Inner = ::openat(Folder, Segment.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            const int Error = errno;
            ::close(Folder);
            Folder = Inner;
            errno = Error;
        }
        return Folder;
    }

    // Runs Step with the folder that holds Name and Name's last part; a step that fails without
    // saying why fails with the system's reason.
    bool WithParent(const String& Name, const std::function<bool(int, const String&)>& Step) {
        const size_t Slash = Name.rfind('/');
        const int Parent = OpenFolder(Slash == String::npos ? String() : Name.substr(0, Slash));
        if (Parent < 0) return FailErrno(Name);
        FError.clear();
        const bool Done = Step(Parent, Slash == String::npos ? Name : Name.substr(Slash + 1));
        const int Error = errno;
        ::close(Parent);
        errno = Error;
        return Done || (FError.empty() ? FailErrno(Name) : false);
    }

    String FFolder;
    int FHandle = -1;
};

// Every step is one or a few commands on one login; the names are relative to the upload folder,
// which the connection stays in.
class TFtpTarget : public TReleaseTarget {
public:
    explicit TFtpTarget(const TFtpLogin& Login) : FLogin(Login) {}
    ~TFtpTarget() override {
        if (FSession) InternetCloseHandle(FSession);  // closes the connection with it
    }

    String Place() const override { return FtpPlace(FLogin.User, FLogin.Host, FLogin.Port, FLogin.Folder); }

    bool Open() override {
        FSession = InternetOpen("Shipwright", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (!FSession) return FailInet("no network session");
        InternetSetCancelCheck(FSession, [this] { return Cancelled && Cancelled(); });
        const bool Named = !FLogin.User.empty();
        FConnection = InternetConnect(FSession, FLogin.Host.c_str(), INTERNET_PORT(FLogin.Port),
                                      Named ? FLogin.User.c_str() : nullptr, Named ? FLogin.Password.c_str() : nullptr,
                                      INTERNET_SERVICE_FTP, FLogin.Passive ? INTERNET_FLAG_PASSIVE : 0, 0);
        if (!FConnection) return FailInet("Cannot connect to FTP server " + FLogin.Host);
        return FLogin.Folder.empty() || FtpChangeOrCreateDirectory(FConnection, FLogin.Folder) ||
               FailInet("Cannot enter the folder " + FLogin.Folder);
    }

    bool MakeFolder(const String& Name) override {
        return FtpCreateDirectory(FConnection, Name.c_str()) || FailInet("Cannot make the folder " + Name);
    }

    TRead ReadText(const String& Name, String& Text) override {
        TInetFile File(FtpOpenFile(FConnection, Name.c_str(), GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0));
        if (!File.Handle) {
            const bool Missing = Refused550();
            FailInet("Cannot read " + Name);
            return Missing ? TRead::rdMissing : TRead::rdFailed;
        }
        Text.clear();
        char Buffer[65536];
        for (DWORD Read = 1; Read > 0;) {
            if (!InternetReadFile(File.Handle, Buffer, sizeof Buffer, &Read)) {
                FailInet("Cannot read " + Name);
                return TRead::rdFailed;
            }
            Text.append(Buffer, Read);
            if (Int64(Text.size()) > MaxTextSize) {
                Fail(Name + " is larger than a control file can be");
                return TRead::rdFailed;
            }
        }
        return TRead::rdRead;
    }

    bool WriteText(const String& Name, const String& Text) override {
        TInetFile File(FtpOpenFile(FConnection, Name.c_str(), GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0));
        DWORD Written = 0;
        const bool Sent = File.Handle && InternetWriteFile(File.Handle, Text.data(), DWORD(Text.size()), &Written);
        return (File.Close() && Sent) || FailInet("Cannot write " + Name);
    }

    bool Rename(const String& From, const String& To, TRename) override {
        return FtpRenameFile(FConnection, From.c_str(), To.c_str()) || FailInet("Cannot rename " + From + " to " + To);
    }

    bool ListFolders(const String& Name, std::vector<String>& Folders) override {
        bool Missing = false;
        return ListFolder(Name, Missing, [&](const WIN32_FIND_DATA& Found) {
            if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Folders.push_back(Found.cFileName);
        });
    }

    // A release folder holds files only: a folder inside it stays, and so does the folder.
    bool RemoveFolder(const String& Name) override {
        std::vector<String> Files;
        bool Missing = false;
        const bool Listed = ListFolder(Name, Missing, [&](const WIN32_FIND_DATA& Found) {
            if (!(Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) Files.push_back(Found.cFileName);
        });
        if (!Listed || Missing) return Listed;
        for (const String& File : Files)
            if (!FtpDeleteFile(FConnection, (Name + "/" + File).c_str())) return FailInet("Cannot delete " + Name + "/" + File);
        return FtpRemoveDirectory(FConnection, Name.c_str()) || FailInet("Cannot remove the folder " + Name);
    }

private:
    struct TInetFile {
        explicit TInetFile(HINTERNET AHandle) : Handle(AHandle) {}
        ~TInetFile() { Close(); }
        bool Close() { return !Handle || InternetCloseHandle(std::exchange(Handle, nullptr)); }
        HINTERNET Handle;
    };

    // The server answered the last step with 550: there is no such file or folder.
    static bool Refused550() {
        return GetLastError() == ERROR_INTERNET_EXTENDED_ERROR && StartsStr("550", LastReply());
    }

    static String LastReply() {
        char Reply[1024];
        DWORD Length = sizeof Reply, Code = 0;
        return InternetGetLastResponseInfo(&Code, Reply, &Length) ? Trim(String(Reply, Length)) : String();
    }

    // What failed, and why: the server's refusal, else the transfer's error.
    bool FailInet(const String& What) {
        const DWORD Code = GetLastError();
        const String Reply = LastReply();
        if (StartsStr("4", Reply) || StartsStr("5", Reply)) return Fail(What + "; server reply : " + Reply);
        return Fail(What + " : " + Trim(WinInetErrorText(Code)));
    }

    // Visits the entries of the folder Name; a folder that is not there (Missing) has none.
    template <typename TVisit>
    bool ListFolder(const String& Name, bool& Missing, TVisit Visit) {
        WIN32_FIND_DATA Found;
        HINTERNET Find = FtpFindFirstFile(FConnection, (Name + "/*").c_str(), &Found, INTERNET_FLAG_RELOAD, 0);
        if (!Find) {
            if (GetLastError() == ERROR_NO_MORE_FILES) return true;
            Missing = Refused550();
            return Missing || FailInet("Cannot list " + Name);
        }
        do Visit(Found);
        while (InternetFindNextFile(Find, &Found));
        InternetCloseHandle(Find);
        return true;
    }

    TFtpLogin FLogin;
    HINTERNET FSession = nullptr;
    HINTERNET FConnection = nullptr;
};

}  // namespace

std::unique_ptr<TReleaseTarget> FolderReleaseTarget(const String& Folder) { return std::make_unique<TFolderTarget>(Folder); }

std::unique_ptr<TReleaseTarget> FtpReleaseTarget(const TFtpLogin& Login) { return std::make_unique<TFtpTarget>(Login); }

String FtpPlace(const String& User, const String& Host, Integer Port, const String& Folder) {
    const String Login = User.empty() ? String() : User + "@";
    const String Path = StringReplace(Folder, "\\", "/", {TReplaceFlag::rfReplaceAll});
    return "ftp://" + Login + Host + ":" + IntToStr(Port) + (StartsStr("/", Path) ? "" : "/") + Path;
}
