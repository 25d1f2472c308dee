#include "platform/cabinet/CabinetLibrary.h"

#include <atomic>
#include <strings.h>

#include "platform/cabinet/Fci.h"
#include "platform/cabinet/Fdi.h"

namespace {

std::atomic<bool> LibraryAvailable{true};
const HMODULE CabinetModule = reinterpret_cast<HMODULE>(std::uintptr_t(0xCAB0000));

struct TExport {
    const char* Name;
    void* Address;
};

const TExport Exports[] = {
    {"FCICreate", reinterpret_cast<void*>(&FCICreate)},
    {"FCIAddFile", reinterpret_cast<void*>(&FCIAddFile)},
    {"FCIFlushFolder", reinterpret_cast<void*>(&FCIFlushFolder)},
    {"FCIFlushCabinet", reinterpret_cast<void*>(&FCIFlushCabinet)},
    {"FCIDestroy", reinterpret_cast<void*>(&FCIDestroy)},
    {"FDICreate", reinterpret_cast<void*>(&FDICreate)},
    {"FDIIsCabinet", reinterpret_cast<void*>(&FDIIsCabinet)},
    {"FDICopy", reinterpret_cast<void*>(&FDICopy)},
    {"FDIDestroy", reinterpret_cast<void*>(&FDIDestroy)},
};

}  // namespace

HMODULE LoadCabinetLibrary(LPCSTR lpLibFileName) {
    if (!LibraryAvailable || !lpLibFileName || strcasecmp(lpLibFileName, "cabinet.dll") != 0) return nullptr;
    return CabinetModule;
}

void* GetCabinetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    if (hModule != CabinetModule || !lpProcName) return nullptr;
    for (const TExport& Export : Exports)
        if (std::string_view(Export.Name) == lpProcName) return Export.Address;
    return nullptr;
}

BOOL FreeCabinetLibrary(HMODULE hLibModule) { return hLibModule == CabinetModule ? TRUE : FALSE; }

void SetCabinetLibraryAvailable(bool Available) { LibraryAvailable = Available; }
