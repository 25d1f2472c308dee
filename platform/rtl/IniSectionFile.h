// One section of an INI file, for reading only. The file is streamed up to the end of the
// section's first occurrence, where the other INI classes stop looking too, so a large file costs
// what lies before the section and memory holds the section alone. Values read as TMemIniFile
// reads them; a missing file reads as empty, and one that cannot be read raises EFOpenError.
#pragma once
#include "platform/rtl/IniFiles.h"

class TIniSectionFile : public TCustomIniFile {
public:
    TIniSectionFile(const String& AFileName, const String& ASection);

    // Other sections read as empty.
    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    // The rest of the file is not held, so nothing may be written back: these raise
    // EIniFileException.
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    void UpdateFile() override;

private:
    [[noreturn]] void RefuseWrite() const;

    String FSection;
    TIniContent FContent;
};
