// The current user's registry hive file from outside (left by another process or another build),
// read whole through the registry API, every value also in each typed way the registry class
// offers. A change then writes the hive back; read again from the written file, it must hold the
// same tree.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "fuzz/support/FuzzRegistry.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/RegistryClass.h"

namespace {

const char* const Probe = "fuzz probe";  // the value the change sets and deletes again

void ReadTyped(const String& Path, const String& Name) {
    TRegistry Reg(KEY_READ);
    Reg.SetRootKey(HKEY_CURRENT_USER);
    if (!Reg.OpenKeyReadOnly(Path)) return;
    Byte Buffer[64];
    const std::function<void()> Reads[] = {
        [&] { Reg.GetDataSize(Name); }, [&] { Reg.ReadBinaryData(Name, Buffer, sizeof Buffer); },
        [&] { Reg.ReadString(Name); },  [&] { Reg.ReadInteger(Name); },
        [&] { Reg.ReadBool(Name); },    [&] { Reg.ReadDateTime(Name); },
    };
    for (const auto& Read : Reads) {
        try {
            Read();
        } catch (const Exception&) {
        }
    }
}

void DescribeValues(HKEY Key, const String& Path, String& Out) {
    DWORD NameRoom = 0, DataRoom = 0;
    if (RegQueryInfoKey(Key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &NameRoom, &DataRoom,
                        nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::vector<char> Name(NameRoom + 1);
    std::vector<BYTE> Data(DataRoom + 1);
    for (DWORD I = 0;; ++I) {
        DWORD NameLength = DWORD(Name.size()), Type = 0, Size = DWORD(Data.size());
        if (RegEnumValue(Key, I, Name.data(), &NameLength, nullptr, &Type, Data.data(), &Size) != ERROR_SUCCESS) break;
        const String ValueName(Name.data(), NameLength);
        Out += "V " + std::to_string(Type) + " " + ValueName + "=" + String(reinterpret_cast<char*>(Data.data()), Size) + "\n";
        ReadTyped(Path, ValueName);
    }
}

// The tree below the hive's root as text, walked without recursion: a hive may be deep.
String Describe() {
    struct TLevel {
        HKEY Key;
        String Path;
        DWORD Next = 0;
    };
    String Out;
    std::vector<TLevel> Levels{{HKEY_CURRENT_USER, ""}};
    DescribeValues(HKEY_CURRENT_USER, "", Out);
    while (!Levels.empty()) {
        TLevel& Level = Levels.back();
        DWORD Room = 0;
        std::vector<char> Name;
        if (RegQueryInfoKey(Level.Key, nullptr, nullptr, nullptr, nullptr, &Room, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS) {
            Name.resize(Room + 1);
            DWORD Length = DWORD(Name.size());
            if (RegEnumKeyEx(Level.Key, Level.Next++, Name.data(), &Length, nullptr, nullptr, nullptr, nullptr) ==
                ERROR_SUCCESS) {
                const String SubName(Name.data(), Length);
                Out += "K " + SubName + "\n";
                HKEY Sub = nullptr;
                // A name holding a NUL is listed but cannot be named to open it.
                if (RegOpenKeyEx(Level.Key, SubName.c_str(), 0, KEY_READ, &Sub) == ERROR_SUCCESS) {
                    const String Path = Level.Path.empty() ? SubName : Level.Path + "\\" + SubName;
                    DescribeValues(Sub, Path, Out);
                    Levels.push_back({Sub, Path});
                }
                continue;
            }
        }
        if (Levels.size() > 1) RegCloseKey(Level.Key);
        Levels.pop_back();
        Out += "end\n";
    }
    return Out;
}

}  // namespace

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    InstallHive(Data, Size);
    const String Read = Describe();
    DWORD Type = 0;
    if (RegQueryValueEx(HKEY_CURRENT_USER, Probe, nullptr, &Type, nullptr, nullptr) != ERROR_FILE_NOT_FOUND) return;
    const BYTE Value[] = {1, 2, 3};
    if (RegSetValueEx(HKEY_CURRENT_USER, Probe, 0, REG_BINARY, Value, sizeof Value) != ERROR_SUCCESS) return;
    if (RegDeleteValue(HKEY_CURRENT_USER, Probe) != ERROR_SUCCESS) std::abort();

    const String Written = RegistryFolder() + "/HKCU.reg";
    std::filesystem::remove_all(ScratchFolder() + "/written");
    std::filesystem::create_directories(ScratchFolder() + "/written");
    std::filesystem::copy_file(Written, ScratchFolder() + "/written/HKCU.reg");
    SetRegistryFolder(ScratchFolder() + "/written");
    if (Describe() != Read) std::abort();  // the written hive lost or changed something
}
