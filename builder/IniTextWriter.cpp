#include "builder/IniTextWriter.h"

#include <algorithm>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

const String LineBreak = "\r\n";

String Folded(const String& Name) { return AnsiUpperCase(Trim(Name)); }

}  // namespace

TIniTextWriter::TIniTextWriter(const String& AFileName, bool AWriteBOM)
    : TCustomIniFile(AFileName), FWriteBOM(AWriteBOM) {}

void TIniTextWriter::Open(const String& Name) {
    String Fold = Folded(Name);
    if (FOpen >= 0 && FSections[size_t(FOpen)].Folded == Fold) return;
    FOpenKeys.clear();
    const auto [Known, Added] = FIndex.try_emplace(Fold, Integer(FSections.size()));
    FOpen = Known->second;
    if (Added) {
        FSections.push_back({Trim(Name), std::move(Fold), {}});
        return;
    }
    const String& Lines = FSections[size_t(FOpen)].Lines;
    for (size_t At = 0; At < Lines.size(); At = Lines.find(LineBreak, At) + LineBreak.size())
        FOpenKeys.push_back(Folded(Lines.substr(At, Lines.find('=', At) - At)));
}

void TIniTextWriter::WriteString(const String& Section, const String& Ident, const String& Value) {
    CheckIniEntry(Section, Ident, Value);
    Open(Section);
    String& Lines = FSections[size_t(FOpen)].Lines;
    const String Key = Folded(Ident);
    const auto Known = std::find(FOpenKeys.begin(), FOpenKeys.end(), Key);
    if (Known == FOpenKeys.end()) {
        FOpenKeys.push_back(Key);
        Lines += Trim(Ident) + "=" + Trim(Value) + LineBreak;
        return;
    }
    size_t Start = 0;
    for (auto It = FOpenKeys.begin(); It != Known; ++It) Start = Lines.find(LineBreak, Start) + LineBreak.size();
    const size_t ValueAt = Lines.find('=', Start) + 1;
    Lines.replace(ValueAt, Lines.find(LineBreak, ValueAt) - ValueAt, Trim(Value));
}

String TIniTextWriter::Text(Integer First, Integer Last) const {
    size_t Size = 0;
    for (Integer I = First; I < Last; ++I) Size += FSections[size_t(I)].Name.size() + FSections[size_t(I)].Lines.size() + 6;
    String Result;
    Result.reserve(Size);
    for (Integer I = First; I < Last; ++I) {
        const TSection& S = FSections[size_t(I)];
        Result += "[";
        Result += S.Name;
        Result += "]\r\n";
        Result += S.Lines;
        Result += LineBreak;
    }
    return Result;
}

void TIniTextWriter::UpdateFile() { SaveFileAtomically(FileName(), ByteOrderMark() + Text()); }

void TIniTextWriter::Refuse() const { throw EIniFileException("The INI file " + FileName() + " is being written: nothing is read"); }
String TIniTextWriter::ReadString(const String&, const String&, const String&) { Refuse(); }
void TIniTextWriter::ReadSection(const String&, TStrings*) { Refuse(); }
void TIniTextWriter::ReadSections(TStrings*) { Refuse(); }
void TIniTextWriter::ReadSectionValues(const String&, TStrings*) { Refuse(); }
void TIniTextWriter::EraseSection(const String&) { Refuse(); }
void TIniTextWriter::DeleteKey(const String&, const String&) { Refuse(); }
