#include "platform/win/RegistryClass.h"

#include <cstring>

#include "platform/rtl/Classes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

[[noreturn]] void ReadError(const String& Name) {
    throw ERegistryException("Invalid data type for '" + Name + "'");
}

bool IsRelative(const String& Key) { return Key.empty() || Key[0] != '\\'; }

void Fill(TStrings* Strings, const std::vector<String>& Names) {
    Strings->Clear();
    for (const String& Name : Names) Strings->Add(Name);
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::TRegistry(REGSAM AAccess) : FAccess(AAccess) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY Value) {
    if (Value == FRootKey) return;
    CloseKey();
    FRootKey = Value;
}

HKEY TRegistry::BaseKeyFor(const String& Key) const {
    return (FCurrentKey && IsRelative(Key)) ? FCurrentKey : FRootKey;
}

String TRegistry::RelativePath(const String& Key) const {
    return IsRelative(Key) ? Key : Key.substr(1);
}

HKEY TRegistry::OpenFor(const String& Key, REGSAM Access) {
    HKEY Result = nullptr;
    if (RegOpenKeyEx(BaseKeyFor(Key), RelativePath(Key).c_str(), 0, Access, &Result) != ERROR_SUCCESS)
        return nullptr;
    return Result;
}

void TRegistry::ChangeKey(HKEY Value, const String& Path) {
    CloseKey();
    FCurrentKey = Value;
    FCurrentPath = Path;
}

bool TRegistry::OpenKey(const String& Key, bool CanCreate) {
    const String Path = RelativePath(Key);
    HKEY Opened = nullptr;
    LONG Result;
    if (!CanCreate || Path.empty())
        Result = RegOpenKeyEx(BaseKeyFor(Key), Path.c_str(), 0, FAccess, &Opened);
    else
        Result = RegCreateKeyEx(BaseKeyFor(Key), Path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                FAccess, nullptr, &Opened, nullptr);
    if (Result != ERROR_SUCCESS) return false;
    ChangeKey(Opened, (FCurrentKey && IsRelative(Key)) ? FCurrentPath + "\\" + Path : Path);
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String& Key) {
    HKEY Opened = OpenFor(Key, KEY_READ);
    if (!Opened) return false;
    FAccess = KEY_READ;
    ChangeKey(Opened, (FCurrentKey && IsRelative(Key)) ? FCurrentPath + "\\" + RelativePath(Key)
                                                        : RelativePath(Key));
    return true;
}

void TRegistry::CloseKey() {
    if (!FCurrentKey) return;
    RegCloseKey(FCurrentKey);
    FCurrentKey = nullptr;
    FCurrentPath.clear();
}

bool TRegistry::CreateKey(const String& Key) {
    HKEY Created = nullptr;
    const bool Result = RegCreateKeyEx(BaseKeyFor(Key), RelativePath(Key).c_str(), 0, nullptr,
                                       REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &Created,
                                       nullptr) == ERROR_SUCCESS;
    if (!Result) throw ERegistryException("Failed to create key " + Key);
    RegCloseKey(Created);
    return Result;
}

bool TRegistry::DeleteKey(const String& Key) {
    if (HKEY Doomed = OpenFor(Key, FAccess)) {
        const HKEY Saved = FCurrentKey;
        FCurrentKey = Doomed;
        for (const String& Name : KeyNames()) DeleteKey(Name);
        FCurrentKey = Saved;
        RegCloseKey(Doomed);
    }
    return RegDeleteKey(BaseKeyFor(Key), RelativePath(Key).c_str()) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const String& Name) {
    return RegDeleteValue(FCurrentKey, Name.c_str()) == ERROR_SUCCESS;
}

bool TRegistry::KeyExists(const String& Key) {
    HKEY Opened = OpenFor(Key, KEY_QUERY_VALUE);
    if (Opened) RegCloseKey(Opened);
    return Opened != nullptr;
}

bool TRegistry::ValueExists(const String& Name) {
    return RegQueryValueEx(FCurrentKey, Name.c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

bool TRegistry::HasSubKeys() {
    DWORD Count = 0;
    return RegQueryInfoKey(FCurrentKey, nullptr, nullptr, nullptr, &Count, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           Count > 0;
}

std::vector<String> TRegistry::Enumerate(bool Keys) {
    std::vector<String> Names;
    char Name[16384];
    for (DWORD Index = 0;; ++Index) {
        DWORD Length = sizeof Name;
        const LONG Result =
            Keys ? RegEnumKeyEx(FCurrentKey, Index, Name, &Length, nullptr, nullptr, nullptr, nullptr)
                 : RegEnumValue(FCurrentKey, Index, Name, &Length, nullptr, nullptr, nullptr, nullptr);
        if (Result != ERROR_SUCCESS) break;
        Names.emplace_back(Name, Length);
    }
    return Names;
}

void TRegistry::GetKeyNames(TStrings* Strings) { Fill(Strings, KeyNames()); }

void TRegistry::GetValueNames(TStrings* Strings) { Fill(Strings, ValueNames()); }

std::vector<String> TRegistry::KeyNames() { return Enumerate(true); }

std::vector<String> TRegistry::ValueNames() { return Enumerate(false); }

Integer TRegistry::GetDataSize(const String& ValueName) {
    DWORD Size = 0;
    if (RegQueryValueEx(FCurrentKey, ValueName.c_str(), nullptr, nullptr, nullptr, &Size) !=
        ERROR_SUCCESS)
        return -1;
    return Integer(Size);
}

DWORD TRegistry::GetDataType(const String& ValueName) {
    DWORD Type = REG_NONE;
    if (RegQueryValueEx(FCurrentKey, ValueName.c_str(), nullptr, &Type, nullptr, nullptr) !=
        ERROR_SUCCESS)
        return REG_NONE;
    return Type;
}

DWORD TRegistry::GetData(const String& Name, void* Buffer, DWORD BufSize, DWORD& Type) {
    DWORD Size = BufSize;
    Type = REG_NONE;
    if (RegQueryValueEx(FCurrentKey, Name.c_str(), nullptr, &Type, static_cast<BYTE*>(Buffer),
                        &Size) != ERROR_SUCCESS)
        throw ERegistryException("Failed to get data for '" + Name + "'");
    return Size;
}

void TRegistry::PutData(const String& Name, const void* Buffer, DWORD BufSize, DWORD Type) {
    if (RegSetValueEx(FCurrentKey, Name.c_str(), 0, Type, static_cast<const BYTE*>(Buffer),
                      BufSize) != ERROR_SUCCESS)
        throw ERegistryException("Failed to set data for '" + Name + "'");
}

String TRegistry::ReadString(const String& Name) {
    const Integer Size = GetDataSize(Name);
    if (Size <= 0) return {};
    String Result(size_t(Size), '\0');
    DWORD Type;
    GetData(Name, Result.data(), DWORD(Size), Type);
    if (Type != REG_SZ && Type != REG_EXPAND_SZ) ReadError(Name);
    Result.resize(std::strlen(Result.c_str()));
    return Result;
}

void TRegistry::WriteString(const String& Name, const String& Value) {
    PutData(Name, Value.c_str(), DWORD(Value.size() + 1), REG_SZ);
}

void TRegistry::WriteExpandString(const String& Name, const String& Value) {
    PutData(Name, Value.c_str(), DWORD(Value.size() + 1), REG_EXPAND_SZ);
}

Integer TRegistry::ReadInteger(const String& Name) {
    Integer Result = 0;
    DWORD Type;
    GetData(Name, &Result, sizeof Result, Type);
    if (Type != REG_DWORD) ReadError(Name);
    return Result;
}

void TRegistry::WriteInteger(const String& Name, Integer Value) {
    PutData(Name, &Value, sizeof Value, REG_DWORD);
}

bool TRegistry::ReadBool(const String& Name) { return ReadInteger(Name) != 0; }

void TRegistry::WriteBool(const String& Name, bool Value) { WriteInteger(Name, Value ? 1 : 0); }

TDateTime TRegistry::ReadDateTime(const String& Name) {
    TDateTime Result = 0;
    DWORD Type;
    if (GetData(Name, &Result, sizeof Result, Type) != sizeof Result || Type != REG_BINARY)
        ReadError(Name);
    return Result;
}

void TRegistry::WriteDateTime(const String& Name, TDateTime Value) {
    PutData(Name, &Value, sizeof Value, REG_BINARY);
}

Integer TRegistry::ReadBinaryData(const String& Name, void* Buffer, Integer BufSize) {
    const Integer Size = GetDataSize(Name);
    if (Size < 0) return 0;
    const DWORD Type = GetDataType(Name);
    const bool Textual = Type == REG_SZ || Type == REG_EXPAND_SZ || Type == REG_DWORD;
    if (Textual || Size > BufSize) ReadError(Name);
    DWORD Read;
    return Integer(GetData(Name, Buffer, DWORD(Size), Read));
}

void TRegistry::WriteBinaryData(const String& Name, const void* Buffer, Integer BufSize) {
    PutData(Name, Buffer, DWORD(BufSize), REG_BINARY);
}

// ---------------------------------------------------------------------------------------------

TRegIniFile::TRegIniFile(const String& AFileName) : FFileName(AFileName) {
    OpenKey(AFileName, true);
}

TRegIniFile::TRegIniFile(const String& AFileName, REGSAM AAccess)
    : TRegistry(AAccess), FFileName(AFileName) {
    OpenKey(AFileName, true);
}

template <typename T, typename F>
T TRegIniFile::InSection(const String& Section, bool CanCreate, T Default, F Action) {
    if (Section.empty()) return Action();
    HKEY SectionKey = nullptr;
    const LONG Result =
        CanCreate ? RegCreateKeyEx(CurrentKey(), Section.c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, Access(), nullptr, &SectionKey, nullptr)
                  : RegOpenKeyEx(CurrentKey(), Section.c_str(), 0, Access(), &SectionKey);
    if (Result != ERROR_SUCCESS) {
        if (CanCreate) throw ERegistryException("Failed to create key " + Section);
        return Default;
    }
    // The section's key stands in for the current key only while Action runs.
    const HKEY Saved = CurrentKey();
    SetCurrentKey(SectionKey);
    TScopeGuard Restore([&] {
        SetCurrentKey(Saved);
        RegCloseKey(SectionKey);
    });
    return Action();
}

String TRegIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    return InSection(Section, false, Default, [&] {
        return ValueExists(Ident) ? TRegistry::ReadString(Ident) : Default;
    });
}

void TRegIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    InSection(Section, true, false, [&] {
        TRegistry::WriteString(Ident, Value);
        return true;
    });
}

Integer TRegIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default) {
    return InSection(Section, false, Default, [&] {
        if (!ValueExists(Ident)) return Default;
        if (GetDataType(Ident) == REG_SZ) return StrToIntDef(TRegistry::ReadString(Ident), Default);
        return TRegistry::ReadInteger(Ident);
    });
}

void TRegIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

bool TRegIniFile::ReadBool(const String& Section, const String& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
    WriteInteger(Section, Ident, Value ? 1 : 0);
}

void TRegIniFile::ReadSection(const String& Section, TStrings* Strings) {
    Fill(Strings, InSection(Section, false, std::vector<String>{}, [&] { return ValueNames(); }));
}

void TRegIniFile::ReadSections(TStrings* Strings) { GetKeyNames(Strings); }

void TRegIniFile::EraseSection(const String& Section) { TRegistry::DeleteKey(Section); }

void TRegIniFile::DeleteKey(const String& Section, const String& Ident) {
    InSection(Section, false, false, [&] { return DeleteValue(Ident); });
}
