#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/win/Kernel32.h"
#include "platform/win/ResourceTable.h"
#include "platform/win/Resources.h"

namespace {

// The pending state of BeginUpdateResource: the file and the resources it will carry.
class TResourceUpdate : public TKernelObject {
public:
    String FileName;
    std::vector<TNewResource> Resources;

    void Put(TResKey Type, TResKey Name, const Byte* Data, DWORD Size) {
        Remove(Type, Name);
        Resources.push_back({std::move(Type), std::move(Name), std::vector<Byte>(Data, Data + Size)});
    }
    void Remove(const TResKey& Type, const TResKey& Name) {
        std::erase_if(Resources, [&](const TNewResource& R) { return R.Type == Type && R.Name == Name; });
    }
};

bool ReadExisting(int Fd, TAppendedTable& Table, std::vector<TNewResource>& Resources) {
    for (const TAppendedEntry& Entry : Table.Entries) {
        std::vector<Byte> Data(size_t(Entry.Size));
        if (::pread(Fd, Data.data(), Data.size(), off_t(Entry.Offset)) != ssize_t(Data.size())) return false;
        Resources.push_back({Entry.Type, Entry.Name, std::move(Data)});
    }
    return true;
}

bool CopyPrefix(int From, int To, UInt64 Count) {
    std::vector<Byte> Buffer(1 << 16);
    for (UInt64 Offset = 0; Offset < Count;) {
        const size_t Want = size_t(std::min<UInt64>(Buffer.size(), Count - Offset));
        const ssize_t Got = ::pread(From, Buffer.data(), Want, off_t(Offset));
        if (Got <= 0) return false;
        for (ssize_t Done = 0; Done < Got;) {
            const ssize_t Written = ::write(To, Buffer.data() + Done, size_t(Got - Done));
            if (Written <= 0) return false;
            Done += Written;
        }
        Offset += UInt64(Got);
    }
    return true;
}

// Writes the program part of the file and the new table to a temporary file beside it, then
// puts that in its place, so the file is never seen half-written.
bool Rewrite(const TResourceUpdate& Update) {
    const int From = ::open(Update.FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (From < 0) return false;
    struct stat Info {};
    if (::fstat(From, &Info) != 0) {
        ::close(From);
        return false;
    }
    TAppendedTable Existing;
    const UInt64 ProgramSize =
        ReadAppendedTable(From, Existing) ? Existing.ProgramSize : UInt64(Info.st_size);
    const auto Slash = Update.FileName.find_last_of('/');
    String Temp = (Slash == String::npos ? String(".") : Update.FileName.substr(0, Slash)) +
                  "/.resources-XXXXXX";
    const int To = ::mkostemp(Temp.data(), O_CLOEXEC);
    if (To < 0) {
        ::close(From);
        return false;
    }
    bool Done = CopyPrefix(From, To, ProgramSize) && WriteAppendedTable(To, ProgramSize, Update.Resources) &&
                ::fchmod(To, Info.st_mode & 07777) == 0 && ::fsync(To) == 0;
    ::close(From);
    Done = ::close(To) == 0 && Done;
    Done = Done && ::rename(Temp.c_str(), Update.FileName.c_str()) == 0;
    if (!Done) {
        const int Saved = errno;
        ::unlink(Temp.c_str());
        errno = Saved;
    }
    return Done;
}

}  // namespace

HANDLE BeginUpdateResourceA(LPCSTR pFileName, BOOL bDeleteExistingResources) {
    auto Update = std::make_unique<TResourceUpdate>();
    Update->FileName = NativePath(pFileName ? pFileName : "");
    const int Fd = ::open(Update->FileName.c_str(), O_RDWR | O_CLOEXEC);
    if (Fd < 0) {
        SetLastErrorFromErrno();
        return nullptr;
    }
    TAppendedTable Table;
    const bool Read = bDeleteExistingResources || !ReadAppendedTable(Fd, Table) ||
                      ReadExisting(Fd, Table, Update->Resources);
    ::close(Fd);
    if (!Read) {
        SetLastError(ERROR_IO_DEVICE);
        return nullptr;
    }
    return RegisterKernelObject(std::move(Update));
}

BOOL UpdateResourceA(HANDLE hUpdate, LPCSTR lpType, LPCSTR lpName, WORD /*wLanguage*/, LPVOID lpData,
                     DWORD cb) {
    auto* Update = KernelObjectOf<TResourceUpdate>(hUpdate);
    if (!Update) return FALSE;
    if (!lpType || !lpName || (!lpData && cb != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const TResKey Type = TResKey::FromParam(lpType), Name = TResKey::FromParam(lpName);
    if (lpData)
        Update->Put(Type, Name, static_cast<const Byte*>(lpData), cb);
    else
        Update->Remove(Type, Name);
    return TRUE;
}

BOOL EndUpdateResourceA(HANDLE hUpdate, BOOL fDiscard) {
    auto* Update = KernelObjectOf<TResourceUpdate>(hUpdate);
    if (!Update) return FALSE;
    const bool Written = fDiscard || Rewrite(*Update);
    if (!Written) SetLastErrorFromErrno();
    const DWORD Error = GetLastError();
    CloseHandle(hUpdate);
    SetLastError(Error);
    return Written ? TRUE : FALSE;
}
