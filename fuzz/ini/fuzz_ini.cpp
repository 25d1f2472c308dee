// An INI file from outside (project files, settings) read whole, every value in every typed way.
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string File = WriteScratchFile("project.ini", Data, Size);
    try {
        TMemIniFile Ini(File);
        TStringList Sections, Keys, Values;
        Ini.ReadSections(&Sections);
        for (Integer S = 0; S < Sections.Count(); ++S) {
            const String Section = Sections.Strings(S);
            Ini.ReadSectionValues(Section, &Values);
            Ini.ReadSection(Section, &Keys);
            for (Integer K = 0; K < Keys.Count(); ++K) {
                const String Key = Keys.Strings(K);
                Ini.ReadString(Section, Key, "");
                Ini.ReadInteger(Section, Key, 0);
                Ini.ReadBool(Section, Key, false);
                Ini.ReadFloat(Section, Key, 0);
                Ini.ReadDateTime(Section, Key, 0);
            }
        }
    } catch (const Exception&) {
    }
}
