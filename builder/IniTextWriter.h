// An INI file written from nothing, with the text TMemIniFile gives a file it starts empty:
// sections in the order first written, a key on the line of its first writing (written again, it
// takes the new value there), values without blanks at either end, a blank line after each
// section, and the same refusal of a line break. Nothing is read back and only the section names
// are indexed, so a file of many sections written one after the other costs little more than its
// text.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/rtl/IniFiles.h"

class TIniTextWriter : public TCustomIniFile {
public:
    TIniTextWriter(const String& AFileName, bool AWriteBOM);

    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    // Saved atomically, with a byte-order mark when asked for.
    void UpdateFile() override;
    String Text() const { return Text(0, SectionCount()); }
    // The text of sections First to Last - 1 alone, so that a file may be written a part at a time.
    String Text(Integer First, Integer Last) const;
    Integer SectionCount() const { return Integer(FSections.size()); }
    // What the file starts with: the byte-order mark, when asked for.
    String ByteOrderMark() const { return FWriteBOM ? "\xEF\xBB\xBF" : ""; }

    // The writer holds nothing to read: these raise EIniFileException.
    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;

private:
    struct TSection {
        String Name, Folded;
        String Lines;  // "key=value" lines, each with its line break
    };
    [[noreturn]] void Refuse() const;
    void Open(const String& Name);

    std::vector<TSection> FSections;
    std::unordered_map<String, Integer> FIndex;  // by folded name
    Integer FOpen = -1;               // the section written last
    std::vector<String> FOpenKeys;    // its keys, folded, in the order of its lines
    bool FWriteBOM;
};
