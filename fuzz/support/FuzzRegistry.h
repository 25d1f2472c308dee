// For fuzz targets that read the registry: an input put in place as the current user's hive file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/win/Registry.h"

// Each input gets a registry folder of its own, taking turns between two, so that the registry
// reads the file anew even when the input before left one of the same size and time.
inline void InstallHive(const std::uint8_t* Data, std::size_t Size) {
    static int Turn = 0;
    Turn ^= 1;
    const std::string Folder = "registry" + std::to_string(Turn);
    std::filesystem::remove_all(ScratchFolder() + "/" + Folder);
    std::filesystem::create_directories(ScratchFolder() + "/" + Folder);
    WriteScratchFile(Folder + "/HKCU.reg", Data, Size);
    SetRegistryFolder(ScratchFolder() + "/" + Folder);
}
