// The update control file (".INF"): typed reading of its keys, folder prefixes, dates and
// versions. The file is read once into an index, so that a file of many sections reads fast.
// Nothing here touches the network or the file system beyond reading the file, so the reader can
// be fed any text.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

// The keys of one section of a control file. It reads the file it came from, and must not outlive it.
class TUpdateControlSection {
public:
    // Key names ignore case; an absent key gives the default.
    String Text(std::string_view Key) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives Default.
    Integer Int(std::string_view Key, Integer Default) const;
    // Set only when the value is exactly 1 (or, when absent, by Default).
    bool Flag(std::string_view Key, bool Default = false) const;
    // "\n" (backslash, n) becomes a carriage return.
    String MultiLine(std::string_view Key) const;
    bool HasKey(std::string_view Key) const;
    // Calls Visit(Key, Value) for every key of the section in file order, the key in lower case,
    // so that a reader of many keys walks the section once.
    template <typename TVisit>
    void ForEachKey(TVisit&& Visit) const {
        for (const TEntry* Entry = FFirst; Entry != FLast; ++Entry)
            Visit(std::string_view(FNames + Entry->KeyAt, Entry->KeyLength),
                  std::string_view(FText + Entry->ValueAt, Entry->ValueLength));
    }
    // What Int and Flag make of a value; an absent key reads as an empty value.
    static Integer IntValue(std::string_view Value, Integer Default);
    static bool FlagValue(std::string_view Value, bool Default = false);

private:
    friend class TUpdateControlFile;
    // Where a key and its value lie: the key in the file's lower-case names, the value in its text.
    struct TEntry {
        size_t KeyAt, KeyLength;
        size_t ValueAt, ValueLength;
    };
    bool Find(std::string_view Key, std::string_view& Value) const;

    const char* FText = nullptr;
    const char* FNames = nullptr;
    const TEntry* FFirst = nullptr;  // the section's entries in file order: the first of equal keys counts
    const TEntry* FLast = nullptr;
};

class TUpdateControlFile {
public:
    TUpdateControlFile() = default;
    explicit TUpdateControlFile(String Text);
    // A file that cannot be read gives an empty control file.
    static TUpdateControlFile FromFile(const String& FileName);

    // Section names ignore case; an absent section has no keys. A step that reads many keys of one
    // section finds it once.
    TUpdateControlSection Section(const String& Name) const;
    String Text(const String& Section, const String& Key) const { return this->Section(Section).Text(Key); }
    Integer Int(const String& Section, const String& Key, Integer Default) const {
        return this->Section(Section).Int(Key, Default);
    }
    bool Flag(const String& Section, const String& Key, bool Default = false) const {
        return this->Section(Section).Flag(Key, Default);
    }
    String MultiLine(const String& Section, const String& Key) const { return this->Section(Section).MultiLine(Key); }
    bool HasKey(const String& Section, const String& Key) const { return this->Section(Section).HasKey(Key); }
    // The names of the sections "file1" .. "file<Count>" that exist, in order of their number.
    std::vector<String> FileSections(Integer Count) const;

private:
    // Lines "[name]" open a section, "key=value" lines fill it; blanks around names and values
    // are dropped, ';' starts a comment, the first of equal section names counts. The file is read
    // once into a table of places in its text, so that a file of many sections costs no block of
    // its own for each name and value: the entries of a section lie together, so a section is a
    // range of them.
    struct TSectionRange {
        size_t NameAt, NameLength;    // as written, in FText
        size_t LowerAt, LowerLength;  // in FNames
        size_t First, End;            // of FEntries
    };
    std::string_view LowerName(const TSectionRange& Section) const {
        return std::string_view(FNames).substr(Section.LowerAt, Section.LowerLength);
    }
    // Appends the lower case of Name to FNames; answers where it starts.
    size_t AddLowerName(std::string_view Name);
    // The slot of FBuckets that holds the section of that lower-case name, or the empty slot where it would go.
    size_t Bucket(std::string_view LowerName) const;
    // Adds the last of FSections to FBuckets, unless a section of its name is there: then it goes.
    bool IndexLastSection();

    String FText;   // the file
    String FNames;  // the lower case of every key and section name, one after the other
    std::vector<TUpdateControlSection::TEntry> FEntries;
    std::vector<TSectionRange> FSections;  // in file order
    std::vector<size_t> FBuckets;          // open addressing by lower-case name: FSections index + 1, 0 empty
};

String RestoreLineBreaks(const String& Text);

// The names of the application components (appcomps): separated by blanks, a name that holds a
// blank or a double quote written in double quotes, inner quotes doubled, as
// ApplicationComponentText writes it. A list without quotes reads as it always did.
std::vector<String> ApplicationComponents(const String& List);
// Name as the list holds it.
String ApplicationComponentText(const String& Name);

// Replaces each "{NAME}" by Folder(upper-cased NAME) put through NormalizePrefixFolder, scanning
// on at the start of the inserted text. An unclosed "{" stays. Expansion stops after a bounded
// number of replacements, so a folder that names itself cannot loop.
String ExpandFolderPrefixes(const String& Path, const std::function<String(const String& Name)>& Folder);
// A folder as a prefix stands for it: without its trailing separator when it is a full local
// path (a drive path or a path from "/"), else with a separator and "." appended ("\\srv\sh\.",
// "/."); an empty folder gives ".".
String NormalizePrefixFolder(const String& Folder);

// Control-file date and time. DateFormat gives the order of d, m and y; a date that cannot be
// parsed gives 1 January 1980, a time that cannot be parsed is left out.
struct TUpdateDateFormat {
    String DateFormat = "dd/mm/yyyy";
    char DateSeparator = '/';
    String TimeFormat = "hh:nn";
    char TimeSeparator = ':';
};
TDateTime DefaultUpdateDate();  // 1 January 1980, 00:00
TDateTime ParseUpdateDateTime(const String& Date, const String& Time, const TUpdateDateFormat& Format);

// A file version as the platform's version record holds it: (major<<16 | minor, release<<16 |
// build). -1 in either half means "no version".
struct TFileVersion {
    Integer High = -1;
    Integer Low = -1;
    bool Valid() const { return High != -1 && Low != -1; }
};
// "a.b.c.d" (or "a,b,c,d"); missing trailing parts are 0; each part keeps its low 16 bits. A
// version whose only part, or whose fourth part, is not a number is invalid.
TFileVersion ParseFileVersion(const String& Text);
// Four numbers joined by ".", a missing version as 65535.65535.65535.65535.
String FileVersionText(const TFileVersion& Version);
