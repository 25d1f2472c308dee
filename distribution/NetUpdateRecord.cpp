// The registry record of the installed release, written at once or saved for the switch.
#include "distribution/NetUpdateRecord.h"

#include "distribution/NetUpdateInstall.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"

bool OpenLastURLKey(TRegistry& Registry, const TLastURLEntry& Entry) {
    Registry.SetRootKey(Entry.RegRoot == TLastURLReg::lurLOCALMACHINE ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
    try {
        return Registry.OpenKey(Entry.Key, true) && Registry.OpenKey(Entry.Section, true);
    } catch (const Exception&) {
        return false;
    }
}

void TUpdateRecord::SetAddress(const String& Address) { FValues.emplace_back("LastURL", Address); }

void TUpdateRecord::SetDate(TDateTime Date) {
    FValues.emplace_back("LastTime", TimeOf(Date) != 0 ? TimeToStr(Date) : String());
    FValues.emplace_back("LastDate", FormatDateTime("dd/mm/yyyy", Date));
}

bool TUpdateRecord::Empty() const {
    return FValues.empty() || !FEntry.Save || FEntry.Key.empty() || FEntry.Section.empty();
}

bool TUpdateRecord::Write(String& Why) const {
    Why.clear();
    if (Empty()) return true;
    TRegistry Registry;
    try {
        if (!OpenLastURLKey(Registry, FEntry)) {
            Why = "the registry key " + FEntry.Key + "\\" + FEntry.Section + " cannot be opened";
            return false;
        }
        for (const auto& [Name, Text] : FValues)
            if (Text.empty())
                Registry.DeleteValue(Name);
            else
                Registry.WriteString(Name, Text);
    } catch (const Exception& E) {
        Why = E.Message();
    }
    return Why.empty();
}

// The file: the entry in section "entry" (root 1 for the machine's), the values in "values" in
// their order.
void TUpdateRecord::Save(const String& FileName) const {
    TIniContent Content;
    Content.SetValue("entry", "root", FEntry.RegRoot == TLastURLReg::lurLOCALMACHINE ? "1" : "0");
    Content.SetValue("entry", "key", FEntry.Key);
    Content.SetValue("entry", "section", FEntry.Section);
    for (const auto& [Name, Text] : FValues) Content.SetValue("values", Name, Text);
    SaveFileAtomically(FileName, Content.Serialize());
}

bool TUpdateRecord::WriteSaved(const String& FileName, String& Why) {
    Why.clear();
    const String Text = ReadOwnFile(FileName);
    if (Text.empty()) return true;
    TIniContent Content;
    Content.Parse(Text);
    const auto Value = [&Content](const String& Section, const String& Ident) {
        const String* Found = Content.Value(Section, Ident);
        return Found ? *Found : String();
    };
    TUpdateRecord Record({true, Value("entry", "key"), Value("entry", "section"),
                          Value("entry", "root") == "1" ? TLastURLReg::lurLOCALMACHINE : TLastURLReg::lurLOCALUSER});
    TStringList Values;
    Content.ReadSectionValues("values", &Values);
    for (Integer I = 0; I < Values.Count(); ++I) Record.FValues.emplace_back(Values.Names(I), Values.ValueFromIndex(I));
    const bool Written = Record.Write(Why);
    DeleteFile(FileName);
    return Written;
}
