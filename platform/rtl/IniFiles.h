// INI files in UTF-8: "[section]" lines followed by "key=value" lines. Section and key names are
// compared without regard to case; blanks around names and values are trimmed; a value is
// everything after the first '=', as written (quotes are part of it). Comment lines (';') and
// other lines that hold no value are kept in place when the file is written back; blank lines
// are not, and every section is followed by one empty line. Lines end with CR LF. A missing file
// reads as empty; one that exists but cannot be read raises EFOpenError, so that a write never
// replaces what could not be read.
#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/FileStamp.h"

// Raises EIniFileException for an entry that would change a file's structure (see WriteString).
void CheckIniEntry(const String& Section, const String& Ident, const String& Value);

class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(const String& AFileName) : FFileName(AFileName) {}

    const String& FileName() const { return FFileName; }

    virtual String ReadString(const String& Section, const String& Ident, const String& Default) = 0;
    // Values holding a line break, and names holding one or '=', would change the file's
    // structure: they raise EIniFileException.
    virtual void WriteString(const String& Section, const String& Ident, const String& Value) = 0;

    // Decimal, or hexadecimal after "0x" or "$"; anything else reads as Default. A store with
    // typed values keeps numbers as numbers.
    virtual Integer ReadInteger(const String& Section, const String& Ident, Integer Default);
    virtual void WriteInteger(const String& Section, const String& Ident, Integer Value);
    // Written as "1" or "0"; any integer but 0 reads as true.
    bool ReadBool(const String& Section, const String& Ident, bool Default);
    void WriteBool(const String& Section, const String& Ident, bool Value);
    // Floats, dates and times use the invariant settings ('.', "M/d/yyyy", "h:nn:ss AMPM").
    Double ReadFloat(const String& Section, const String& Ident, Double Default);
    void WriteFloat(const String& Section, const String& Ident, Double Value);
    TDateTime ReadDate(const String& Section, const String& Ident, TDateTime Default);
    void WriteDate(const String& Section, const String& Ident, TDateTime Value);
    TDateTime ReadDateTime(const String& Section, const String& Ident, TDateTime Default);
    void WriteDateTime(const String& Section, const String& Ident, TDateTime Value);
    TDateTime ReadTime(const String& Section, const String& Ident, TDateTime Default);
    void WriteTime(const String& Section, const String& Ident, TDateTime Value);

    virtual void ReadSection(const String& Section, TStrings* Strings) = 0;       // key names
    virtual void ReadSections(TStrings* Strings) = 0;                             // section names
    virtual void ReadSectionValues(const String& Section, TStrings* Strings) = 0; // "key=value"
    virtual void EraseSection(const String& Section) = 0;
    virtual void DeleteKey(const String& Section, const String& Ident) = 0;
    virtual void UpdateFile() = 0;

    // A section exists when it holds at least one key.
    bool SectionExists(const String& Section);
    bool ValueExists(const String& Section, const String& Ident);

private:
    String FFileName;
};

// The parsed text of an INI file, shared by the INI classes.
class TIniContent {
public:
    void Parse(const String& Text);
    String Serialize() const;

    // nullptr when the key is absent.
    const String* Value(const String& Section, const String& Ident) const;
    // Answers whether the content changed.
    bool SetValue(const String& Section, const String& Ident, const String& Value);
    bool EraseSection(const String& Section);
    bool DeleteKey(const String& Section, const String& Ident);
    void Clear() { FSections.clear(); FSectionIndex.clear(); FTrailing.clear(); }

    void ReadSection(const String& Section, TStrings* Strings) const;
    void ReadSections(TStrings* Strings) const;
    void ReadSectionValues(const String& Section, TStrings* Strings) const;

private:
    struct TLine {
        bool IsKey = false;
        String Key;    // of a key line
        String Value;  // of a key line; the whole text of any other line
        String Folded;  // of a key line: the key as lookups compare it
    };
    struct TSection {
        String Name;
        std::vector<String> Leading;  // lines above the section's header
        std::vector<TLine> Lines;
        // The first line of each key by its folded name, in a section of many lines, which is not
        // walked for each key read or written; a section of a few is walked, where an index of it
        // would hold more than its lines.
        std::unordered_map<String, size_t> KeyIndex;
    };
    TSection* FindSection(const String& Name);
    const TSection* FindSection(const String& Name) const;
    static bool IsIndexed(const TSection& Section);
    static TLine* FindKey(TSection& Section, const String& Ident);
    static void AddKey(TSection& Section, String Key, String Value);
    static void IndexKeys(TSection& Section);
    TSection& AddSection(TSection Section);
    void IndexSections();

    std::vector<TSection> FSections;
    // The first section of each name as lookups compare it: a file of many sections is not
    // walked, case-folding every name, for each key read.
    std::unordered_map<String, size_t> FSectionIndex;
    std::vector<String> FTrailing;  // lines after the last value that belong to no section
};

// Reads and writes the file itself on every call; each write saves it atomically and raises
// EIniFileException "Unable to write to <file>" when that fails. A byte-order mark in the file is
// kept. The file's text and what it holds are kept: the file is read again only when its stamp
// (which file, its size and times) changed or may have stayed through a change (a file changed in
// the last seconds), and parsed again only when its text changed.
class TIniFile : public TCustomIniFile {
public:
    using TCustomIniFile::TCustomIniFile;

    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    void UpdateFile() override {}  // every change is already on disk

private:
    const TIniContent& Current();
    void Change(const std::function<bool(TIniContent&)>& Edit);

    TIniContent FContent;
    std::optional<String> FText;  // the text FContent holds, without its byte-order mark
    bool FHasBOM = false;
    TFileStamp FReadFrom;  // of the file FText was read from
    bool FSettled = false;  // FText is the file's as long as its stamp is FReadFrom
};

// Reads the file once and keeps it in memory; UpdateFile writes it back atomically (raising
// EFCreateError or EWriteError when that fails). Without WriteBOM the file keeps the byte-order
// mark it had; with it, the file is written with (true) or without (false) one.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const String& AFileName);
    TMemIniFile(const String& AFileName, bool AWriteBOM);

    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    void UpdateFile() override;
    void Clear() { FContent.Clear(); }

private:
    TIniContent FContent;
    bool FWriteBOM = false;
};
