// The framework's registry classes over the registry API.
#pragma once
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/win/Registry.h"

class TStrings;

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// A key path starting with "\" is taken from RootKey, any other from the current key.
class TRegistry : public TObject {
public:
    TRegistry();
    explicit TRegistry(REGSAM AAccess);
    ~TRegistry() override;

    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY Value);  // closes the current key
    HKEY CurrentKey() const { return FCurrentKey; }
    const String& CurrentPath() const { return FCurrentPath; }
    REGSAM Access() const { return FAccess; }
    void SetAccess(REGSAM Value) { FAccess = Value; }

    bool OpenKey(const String& Key, bool CanCreate);
    // Opens with KEY_READ, which also becomes the access of later calls.
    bool OpenKeyReadOnly(const String& Key);
    void CloseKey();
    // Raises ERegistryException "Failed to create key <Key>" on failure.
    bool CreateKey(const String& Key);
    // Deletes the key with all its sub-keys.
    bool DeleteKey(const String& Key);
    bool DeleteValue(const String& Name);
    bool KeyExists(const String& Key);
    bool ValueExists(const String& Name);
    bool HasSubKeys();
    void GetKeyNames(TStrings* Strings);
    void GetValueNames(TStrings* Strings);
    std::vector<String> KeyNames();
    std::vector<String> ValueNames();
    // -1 when the value does not exist.
    Integer GetDataSize(const String& ValueName);
    // REG_NONE when the value does not exist.
    DWORD GetDataType(const String& ValueName);

    // A missing value reads as "", a value of another type raises "Invalid data type for '<Name>'".
    String ReadString(const String& Name);
    void WriteString(const String& Name, const String& Value);
    void WriteExpandString(const String& Name, const String& Value);
    // A missing value raises "Failed to get data for '<Name>'".
    Integer ReadInteger(const String& Name);
    void WriteInteger(const String& Name, Integer Value);
    bool ReadBool(const String& Name);
    void WriteBool(const String& Name, bool Value);
    // Dates are stored as the 8 bytes of the TDateTime value, as binary data.
    TDateTime ReadDateTime(const String& Name);
    void WriteDateTime(const String& Name, TDateTime Value);
    // The number of bytes read; 0 for a missing value; a value larger than BufSize raises.
    Integer ReadBinaryData(const String& Name, void* Buffer, Integer BufSize);
    void WriteBinaryData(const String& Name, const void* Buffer, Integer BufSize);

protected:
    // Replaces the current key without closing it or changing CurrentPath.
    void SetCurrentKey(HKEY Value) { FCurrentKey = Value; }

private:
    HKEY BaseKeyFor(const String& Key) const;
    String RelativePath(const String& Key) const;
    HKEY OpenFor(const String& Key, REGSAM Access);
    std::vector<String> Enumerate(bool Keys);
    // Returns the size and the type of the value; raises "Failed to get data for '<Name>'".
    DWORD GetData(const String& Name, void* Buffer, DWORD BufSize, DWORD& Type);
    void PutData(const String& Name, const void* Buffer, DWORD BufSize, DWORD Type);
    void ChangeKey(HKEY Value, const String& Path);

    HKEY FRootKey = HKEY_CURRENT_USER;
    HKEY FCurrentKey = nullptr;
    String FCurrentPath;
    REGSAM FAccess = KEY_ALL_ACCESS;
};

// A registry key used as an INI file: sections are sub-keys, entries string values.
class TRegIniFile : public TRegistry {
public:
    explicit TRegIniFile(const String& AFileName);
    TRegIniFile(const String& AFileName, REGSAM AAccess);

    const String& FileName() const { return FFileName; }

    String ReadString(const String& Section, const String& Ident, const String& Default);
    void WriteString(const String& Section, const String& Ident, const String& Value);
    // Integers are written as decimal text; a text that is not a number reads as Default.
    Integer ReadInteger(const String& Section, const String& Ident, Integer Default);
    void WriteInteger(const String& Section, const String& Ident, Integer Value);
    bool ReadBool(const String& Section, const String& Ident, bool Default);
    void WriteBool(const String& Section, const String& Ident, bool Value);
    void ReadSection(const String& Section, TStrings* Strings);  // the entry names
    void ReadSections(TStrings* Strings);  // the section names
    void EraseSection(const String& Section);
    void DeleteKey(const String& Section, const String& Ident);

private:
    // Runs Action with the section's key current, then returns to the file's key; gives Default
    // when the section cannot be opened.
    template <typename T, typename F>
    T InSection(const String& Section, bool CanCreate, T Default, F Action);

    String FFileName;
};

// An INI file object over a registry key under HKEY_CURRENT_USER (the file name is the key path):
// sections are sub-keys, keys named values. Integers are stored as numbers; a number stored as
// text reads too, and a number reads as text.
class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(const String& AFileName, REGSAM AAccess = KEY_ALL_ACCESS);
    // With AHeld the changes wait in a registry transaction, unseen by others, until UpdateFile
    // saves them all in one save; freed before that, the object drops them.
    TRegistryIniFile(const String& AFileName, REGSAM AAccess, bool AHeld);
    ~TRegistryIniFile() override;

    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    // Raises ERegistryException "Failed to create key <Section>" when the section cannot be made.
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    Integer ReadInteger(const String& Section, const String& Ident, Integer Default) override;
    void WriteInteger(const String& Section, const String& Ident, Integer Value) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    // Held changes are saved; raises ERegistryException "Failed to save <FileName>" when the key
    // changed meanwhile or cannot be written, and nothing is saved then. Without AHeld there is
    // nothing to do: the registry keeps every change at once.
    void UpdateFile() override;

private:
    // Opens the section's key in Reg; false when it is missing (and not to be created).
    bool OpenSection(TRegistry& Reg, const String& Section, bool Create);
    // A transaction for the held changes and the file's key in it, when there are none yet.
    void Hold();
    void Release();

    REGSAM FAccess;
    bool FHeld = false;
    HANDLE FTransaction = nullptr;
    HKEY FFileKey = nullptr;
};
