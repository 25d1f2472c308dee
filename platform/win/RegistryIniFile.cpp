#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"

TRegistryIniFile::TRegistryIniFile(const String& AFileName, REGSAM AAccess)
    : TCustomIniFile(AFileName), FAccess(AAccess) {}

TRegistryIniFile::TRegistryIniFile(const String& AFileName, REGSAM AAccess, bool AHeld)
    : TCustomIniFile(AFileName), FAccess(AAccess), FHeld(AHeld) {}

TRegistryIniFile::~TRegistryIniFile() { Release(); }

void TRegistryIniFile::Hold() {
    if (FFileKey) return;
    FTransaction = CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr);
    if (RegCreateKeyTransacted(HKEY_CURRENT_USER, FileName().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess,
                               nullptr, &FFileKey, nullptr, FTransaction, nullptr) == ERROR_SUCCESS)
        return;
    Release();
    throw ERegistryException("Failed to create key " + FileName());
}

void TRegistryIniFile::Release() {
    if (FFileKey) RegCloseKey(FFileKey);
    if (FTransaction) CloseHandle(FTransaction);
    FFileKey = nullptr;
    FTransaction = nullptr;
}

void TRegistryIniFile::UpdateFile() {
    if (!FTransaction) return;
    const bool Saved = CommitTransaction(FTransaction);
    Release();
    if (!Saved) throw ERegistryException("Failed to save " + FileName());
}

// Held, the sections are found from the file's key in the transaction.
bool TRegistryIniFile::OpenSection(TRegistry& Reg, const String& Section, bool Create) {
    const String SectionPath = Section.empty() ? "" : "\\" + Section;
    String Path = "\\" + FileName() + SectionPath;
    if (FHeld) {
        Hold();
        Reg.SetRootKey(FFileKey);
        Path = SectionPath;
    }
    if (Reg.OpenKey(Path, Create)) return true;
    if (Create) throw ERegistryException("Failed to create key " + Section);
    return false;
}

String TRegistryIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    TRegistry Reg(FAccess);
    if (!OpenSection(Reg, Section, false)) return Default;
    switch (Reg.GetDataType(Ident)) {
        case REG_SZ: case REG_EXPAND_SZ: return Reg.ReadString(Ident);
        case REG_DWORD: return IntToStr(Reg.ReadInteger(Ident));
        default: return Default;
    }
}

void TRegistryIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    TRegistry Reg(FAccess);
    OpenSection(Reg, Section, true);
    Reg.WriteString(Ident, Value);
}

Integer TRegistryIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default) {
    TRegistry Reg(FAccess);
    if (!OpenSection(Reg, Section, false)) return Default;
    switch (Reg.GetDataType(Ident)) {
        case REG_DWORD: return Reg.ReadInteger(Ident);
        case REG_SZ: case REG_EXPAND_SZ: return StrToIntDef(Reg.ReadString(Ident), Default);
        default: return Default;
    }
}

void TRegistryIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value) {
    TRegistry Reg(FAccess);
    OpenSection(Reg, Section, true);
    Reg.WriteInteger(Ident, Value);
}

void TRegistryIniFile::ReadSection(const String& Section, TStrings* Strings) {
    Strings->Clear();
    TRegistry Reg(FAccess);
    if (OpenSection(Reg, Section, false)) Reg.GetValueNames(Strings);
}

void TRegistryIniFile::ReadSections(TStrings* Strings) {
    Strings->Clear();
    TRegistry Reg(FAccess);
    if (OpenSection(Reg, "", false)) Reg.GetKeyNames(Strings);
}

void TRegistryIniFile::ReadSectionValues(const String& Section, TStrings* Strings) {
    TStringList Names;
    ReadSection(Section, &Names);
    Strings->Clear();
    for (Integer I = 0; I < Names.Count(); ++I)
        Strings->Add(Names.Strings(I) + "=" + ReadString(Section, Names.Strings(I), ""));
}

void TRegistryIniFile::EraseSection(const String& Section) {
    TRegistry Reg(FAccess);
    if (OpenSection(Reg, "", false)) Reg.DeleteKey(Section);
}

void TRegistryIniFile::DeleteKey(const String& Section, const String& Ident) {
    TRegistry Reg(FAccess);
    if (OpenSection(Reg, Section, false)) Reg.DeleteValue(Ident);
}
