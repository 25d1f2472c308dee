#include "platform/win/Library.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

namespace {

// Present from Windows Vista on; programs probe for it to tell the generation. We keep no locale
// data of that kind, so a call answers nothing.
int GetLocaleInfoEx(LPCSTR, DWORD, LPSTR, int) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0;
}

struct TLibrary {
    std::map<String, FARPROC> Exports;  // by lower-case name
    std::set<String> HiddenExports;
    bool Hidden = false;
    Integer Loads = 0;
};

// The key of a file name: lower case, without a ".dll" extension.
String LibraryKey(const String& FileName) {
    String Key = LowerCase(FileName);
    if (Key.size() > 4 && Key.ends_with(".dll")) Key.resize(Key.size() - 4);
    return Key;
}

struct TLibraries {
    std::mutex Lock;
    std::map<String, std::unique_ptr<TLibrary>> ByKey;

    TLibraries() {
        Add("kernel32.dll", {{"GetLocaleInfoEx", reinterpret_cast<FARPROC>(&GetLocaleInfoEx)}});
        Add("uxtheme.dll", UxThemeExports());
        Add("dwmapi.dll", DwmApiExports());
    }

    void Add(const String& FileName, const std::vector<TLibraryExport>& Exports) {
        auto& Library = ByKey[LibraryKey(FileName)];
        if (!Library) Library = std::make_unique<TLibrary>();
        for (const TLibraryExport& Export : Exports) Library->Exports[LowerCase(Export.Name)] = Export.Proc;
    }

    TLibrary* Find(const String& FileName) {
        auto It = ByKey.find(LibraryKey(FileName));
        return It == ByKey.end() ? nullptr : It->second.get();
    }

    // The library behind a handle while it is loaded.
    TLibrary* Loaded(HMODULE Handle) {
        for (auto& [Key, Library] : ByKey)
            if (reinterpret_cast<HMODULE>(Library.get()) == Handle && Library->Loads > 0) return Library.get();
        return nullptr;
    }
};

TLibraries& Libraries() {
    static TLibraries All;
    return All;
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    TLibrary* Library = lpLibFileName ? All.Find(lpLibFileName) : nullptr;
    if (!Library || Library->Hidden) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    ++Library->Loads;
    return reinterpret_cast<HMODULE>(Library);
}

BOOL ReleaseLibraryModule(HMODULE hLibModule) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    TLibrary* Library = All.Loaded(hLibModule);
    if (!Library) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    --Library->Loads;
    return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    TLibrary* Library = All.Loaded(hModule);
    if (!Library) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const String Name = lpProcName ? LowerCase(lpProcName) : String();
    auto It = Library->Exports.find(Name);
    if (It == Library->Exports.end() || Library->HiddenExports.contains(Name)) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return It->second;
}

void RegisterLibrary(const String& FileName, std::vector<TLibraryExport> Exports) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    All.Add(FileName, Exports);
}

void SetLibraryHidden(const String& FileName, bool Hidden) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    if (TLibrary* Library = All.Find(FileName)) Library->Hidden = Hidden;
}

void SetLibraryExportHidden(const String& FileName, const String& ProcName, bool Hidden) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    TLibrary* Library = All.Find(FileName);
    if (!Library) return;
    if (Hidden)
        Library->HiddenExports.insert(LowerCase(ProcName));
    else
        Library->HiddenExports.erase(LowerCase(ProcName));
}

void RestoreLibraries() {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    for (auto& [Key, Library] : All.ByKey) {
        Library->Hidden = false;
        Library->HiddenExports.clear();
    }
}

Integer LibraryLoadCount(const String& FileName) {
    TLibraries& All = Libraries();
    std::lock_guard Guard(All.Lock);
    TLibrary* Library = All.Find(FileName);
    return Library ? Library->Loads : 0;
}
