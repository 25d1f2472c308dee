#include "platform/win/Resources.h"
#include "platform/win/Library.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/ResourceTable.h"

namespace {

constexpr const char* ProgramFile = "/proc/self/exe";

struct TResourceEntry {
    TResKey Type;
    TResKey Name;
    const Byte* Data;
    DWORD Size;
};

// The program itself, a module of compiled-in resources named in the build, or a file opened by
// LoadLibraryEx. Entries never move, as HRSRC points to them.
class TModule {
public:
    TModule(String Name, String FileName) : FName(std::move(Name)), FFileName(std::move(FileName)) {}
    ~TModule() {
        if (FMap) ::munmap(FMap, FMapSize);
    }
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    const String& Name() const { return FName; }
    const String& FileName() const { return FFileName; }

    void AddEmbedded(TResKey Type, TResKey Name, const Byte* Data, DWORD Size) {
        FEmbedded.push_back({std::move(Type), std::move(Name), Data, Size});
    }

    // The entries to search, the appended ones first as they replace compiled-in ones.
    std::vector<const TResourceEntry*> Entries() {
        ReadAppended();
        std::vector<const TResourceEntry*> Result;
        for (const auto& Entry : FAppended) Result.push_back(&Entry);
        for (const auto& Entry : FEmbedded) Result.push_back(&Entry);
        return Result;
    }

private:
    void ReadAppended() {
        if (FAppendedRead || FFileName.empty()) return;
        FAppendedRead = true;
        const int Fd = ::open(FFileName.c_str(), O_RDONLY | O_CLOEXEC);
        if (Fd < 0) return;
        TAppendedTable Table;
        if (ReadAppendedTable(Fd, Table)) MapEntries(Fd, Table);
        ::close(Fd);
    }

    void MapEntries(int Fd, const TAppendedTable& Table) {
        const off_t Size = ::lseek(Fd, 0, SEEK_END);
        void* Map = ::mmap(nullptr, size_t(Size), PROT_READ, MAP_PRIVATE, Fd, 0);
        if (Map == MAP_FAILED) return;
        FMap = Map;
        FMapSize = size_t(Size);
        for (const TAppendedEntry& Entry : Table.Entries)
            FAppended.push_back({Entry.Type, Entry.Name, static_cast<const Byte*>(Map) + Entry.Offset,
                                 DWORD(Entry.Size)});
    }

    String FName;
    String FFileName;
    std::deque<TResourceEntry> FEmbedded;
    std::deque<TResourceEntry> FAppended;
    bool FAppendedRead = false;
    void* FMap = nullptr;
    size_t FMapSize = 0;
};

class TModules {
public:
    std::mutex Lock;

    TModule* Find(HMODULE Handle) {
        const auto It = FModules.find(Handle ? Handle : HInstance);
        return It == FModules.end() ? nullptr : It->second.get();
    }
    HMODULE FindByName(const String& Name) const {
        for (const auto& [Handle, Module] : FModules)
            if (!Module->Name().empty() && SameText(Module->Name(), Name)) return Handle;
        return nullptr;
    }
    // The module compiled-in resources of this name belong to; "" is the program.
    TModule& Named(const String& Name) {
        if (Name.empty()) return *Find(HInstance);
        if (const HMODULE Handle = FindByName(Name)) return *Find(Handle);
        return *Find(Add(std::make_unique<TModule>(Name, String())));
    }
    HMODULE Add(std::unique_ptr<TModule> Module) {
        const auto Handle = reinterpret_cast<HMODULE>(Module.get());
        FModules.emplace(Handle, std::move(Module));
        return Handle;
    }
    bool Remove(HMODULE Handle) { return FModules.erase(Handle) > 0; }

    TModules() { FModules.emplace(HInstance, std::make_unique<TModule>(String(), ProgramFile)); }

private:
    std::map<HMODULE, std::unique_ptr<TModule>> FModules;
};

// Built on first use, as compiled-in resources register while static objects are being built,
// and never destroyed, so resource bytes stay valid for static objects that outlive main.
TModules& Modules() {
    static auto* Instance = new TModules;
    return *Instance;
}

const TResourceEntry* Entry(HRSRC Handle) { return reinterpret_cast<const TResourceEntry*>(Handle); }

String ProgramFileName() {
    char Buffer[4096];
    const ssize_t Length = ::readlink(ProgramFile, Buffer, sizeof(Buffer));
    return Length > 0 ? String(Buffer, size_t(Length)) : String();
}

}  // namespace

void RegisterEmbeddedResources(const TEmbeddedResource* Table, std::size_t Count) {
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    for (std::size_t I = 0; I < Count; ++I) {
        const TEmbeddedResource& Resource = Table[I];
        All.Named(Resource.Module).AddEmbedded(TResKey::FromScript(Resource.Type),
                                               TResKey::FromScript(Resource.Name), Resource.Data,
                                               DWORD(Resource.Size));
    }
}

HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
    if (!lpName || !lpType) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const TResKey Type = TResKey::FromParam(lpType), Name = TResKey::FromParam(lpName);
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    TModule* Module = All.Find(hModule);
    if (!Module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const auto Entries = Module->Entries();
    bool TypeFound = false;
    for (const TResourceEntry* Candidate : Entries) {
        if (!(Candidate->Type == Type)) continue;
        TypeFound = true;
        if (Candidate->Name == Name) return reinterpret_cast<HRSRC>(const_cast<TResourceEntry*>(Candidate));
    }
    SetLastError(Entries.empty() ? ERROR_RESOURCE_DATA_NOT_FOUND
                 : TypeFound     ? ERROR_RESOURCE_NAME_NOT_FOUND
                                 : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

HGLOBAL LoadResource(HMODULE /*hModule*/, HRSRC hResInfo) {
    static const Byte Empty = 0;
    if (!hResInfo) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const TResourceEntry* Resource = Entry(hResInfo);
    return const_cast<Byte*>(Resource->Size ? Resource->Data : &Empty);
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

DWORD SizeofResource(HMODULE /*hModule*/, HRSRC hResInfo) {
    if (!hResInfo) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return Entry(hResInfo)->Size;
}

BOOL FreeResource(HGLOBAL /*hResData*/) { return FALSE; }

BOOL EnumResourceNamesA(HMODULE hModule, LPCSTR lpType, ENUMRESNAMEPROCA lpEnumFunc, LONG_PTR lParam) {
    const TResKey Type = TResKey::FromParam(lpType);
    std::vector<TResKey> Names;
    {
        TModules& All = Modules();
        std::lock_guard Lock(All.Lock);
        TModule* Module = All.Find(hModule);
        if (!Module) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        for (const TResourceEntry* Candidate : Module->Entries())
            if (Candidate->Type == Type && std::find(Names.begin(), Names.end(), Candidate->Name) == Names.end())
                Names.push_back(Candidate->Name);
    }
    if (Names.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return FALSE;
    }
    // The callback runs unlocked: it may look resources up itself.
    for (const TResKey& Name : Names)
        if (!lpEnumFunc(hModule, lpType, const_cast<LPSTR>(Name.Param()), lParam)) return FALSE;
    return TRUE;
}

HMODULE LoadLibraryExA(LPCSTR lpLibFileName, HANDLE /*hFile*/, DWORD dwFlags) {
    if (!(dwFlags & (LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    const String FileName = NativePath(lpLibFileName ? lpLibFileName : "");
    const int Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        SetLastError(errno == ENOENT ? ERROR_MOD_NOT_FOUND : Win32ErrorFromErrno(errno));
        return nullptr;
    }
    ::close(Fd);
    const String Name = FileName.substr(FileName.find_last_of('/') + 1);
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    return All.Add(std::make_unique<TModule>(Name, FileName));
}

BOOL FreeLibrary(HMODULE hLibModule) {
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    TModule* Module = All.Find(hLibModule);
    if (!hLibModule || !Module) return ReleaseLibraryModule(hLibModule);  // a library of code
    // The program and its compiled-in modules stay loaded.
    if (Module->FileName() != ProgramFile && !Module->FileName().empty()) All.Remove(hLibModule);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// The process and its modules

DWORD GetCurrentProcessId() { return DWORD(::getpid()); }

DWORD GetCurrentThreadId() { return DWORD(::syscall(SYS_gettid)); }

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
    if (!lpModuleName) return HInstance;
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    const HMODULE Handle = All.FindByName(lpModuleName);
    if (!Handle) SetLastError(ERROR_MOD_NOT_FOUND);
    return Handle;
}

String GetModuleName(HMODULE Module) {
    TModules& All = Modules();
    std::lock_guard Lock(All.Lock);
    const TModule* Found = All.Find(Module);
    if (!Found) return {};
    // Compiled-in modules live in the program file.
    return Found->FileName().empty() || Found->FileName() == ProgramFile ? ProgramFileName()
                                                                        : Found->FileName();
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    const String Name = GetModuleName(hModule);
    if (Name.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (Name.size() >= nSize) {
        std::memcpy(lpFilename, Name.data(), nSize - 1);
        lpFilename[nSize - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, Name.c_str(), Name.size() + 1);
    return DWORD(Name.size());
}
