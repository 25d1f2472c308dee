#include "platform/rtl/IniFiles.h"

#include <algorithm>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

constexpr char UTF8BOM[] = "\xEF\xBB\xBF";
constexpr char LineBreak[] = "\r\n";
// The fewest lines of a section whose keys are indexed.
constexpr size_t IndexedLineCount = 8;

const TFormatSettings& InvariantSettings() {
    static const TFormatSettings Settings;
    return Settings;
}

// A missing file reads as empty; one that cannot be read raises EFOpenError.
String ReadFileText(const String& FileName) {
    if (!FileExists(FileName)) return {};
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    String Text(size_t(File.Size()), '\0');
    File.ReadBuffer(Text.data(), Int64(Text.size()));
    return Text;
}

// A key's name as lookups compare it. Keys are read far more often than written: a name in ASCII
// alone, as nearly all are, is folded a byte at a time.
String FoldedName(std::string_view Name) {
    Name = TrimView(Name);
    if (!std::all_of(Name.begin(), Name.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; }))
        return AnsiUpperCase(String(Name));
    String Folded(Name);
    for (char& C : Folded)
        if (C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
    return Folded;
}

bool StripBOM(String& Text) {
    if (Text.rfind(UTF8BOM, 0) != 0) return false;
    Text.erase(0, 3);
    return true;
}

void SaveText(const String& FileName, const String& Text, bool WriteBOM) {
    SaveFileAtomically(FileName, (WriteBOM ? String(UTF8BOM) : String()) + Text);
}

void FillStrings(TStrings* Strings, const std::function<void()>& Fill) {
    Strings->BeginUpdate();
    TScopeGuard EndUpdate([&] { Strings->EndUpdate(); });
    Strings->Clear();
    Fill();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomIniFile

Integer TCustomIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default) {
    return StrToIntDef(ReadString(Section, Ident, String()), Default);
}

void TCustomIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

bool TCustomIniFile::ReadBool(const String& Section, const String& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

Double TCustomIniFile::ReadFloat(const String& Section, const String& Ident, Double Default) {
    return StrToFloatDef(ReadString(Section, Ident, String()), Default, InvariantSettings());
}

void TCustomIniFile::WriteFloat(const String& Section, const String& Ident, Double Value) {
    WriteString(Section, Ident, FloatToStr(Value, InvariantSettings()));
}

TDateTime TCustomIniFile::ReadDate(const String& Section, const String& Ident, TDateTime Default) {
    return StrToDateDef(ReadString(Section, Ident, String()), Default, InvariantSettings());
}

void TCustomIniFile::WriteDate(const String& Section, const String& Ident, TDateTime Value) {
    WriteString(Section, Ident, DateToStr(Value, InvariantSettings()));
}

TDateTime TCustomIniFile::ReadDateTime(const String& Section, const String& Ident, TDateTime Default) {
    TDateTime Result;
    return TryStrToDateTime(ReadString(Section, Ident, String()), Result, InvariantSettings()) ? Result
                                                                                              : Default;
}

void TCustomIniFile::WriteDateTime(const String& Section, const String& Ident, TDateTime Value) {
    WriteString(Section, Ident, DateTimeToStr(Value, InvariantSettings()));
}

TDateTime TCustomIniFile::ReadTime(const String& Section, const String& Ident, TDateTime Default) {
    TDateTime Result;
    return TryStrToTime(ReadString(Section, Ident, String()), Result, InvariantSettings()) ? Result : Default;
}

void TCustomIniFile::WriteTime(const String& Section, const String& Ident, TDateTime Value) {
    WriteString(Section, Ident, TimeToStr(Value, InvariantSettings()));
}

bool TCustomIniFile::SectionExists(const String& Section) {
    TStringList Keys;
    ReadSection(Section, &Keys);
    return Keys.Count() > 0;
}

bool TCustomIniFile::ValueExists(const String& Section, const String& Ident) {
    TStringList Keys;
    ReadSection(Section, &Keys);
    return Keys.IndexOf(Ident) >= 0;
}

void CheckIniEntry(const String& Section, const String& Ident, const String& Value) {
    if (HasLineBreak(Section) || HasLineBreak(Ident) || HasLineBreak(Value) || Ident.find('=') != String::npos)
        throw EIniFileException("Invalid INI file entry [" + Section + "] " + Ident);
}

// ---------------------------------------------------------------------------------------------
// TIniContent

// Lines end with CR, LF or CR LF, as a string list splits them. They are cut from the text in
// place: a file of blank lines holds nothing, however many there are.
void TIniContent::Parse(const String& Text) {
    Clear();
    std::vector<String> Pending;  // lines without a value, waiting for their place
    for (size_t Start = SkipLineBreaks(Text); Start < Text.size();) {
        const size_t End = std::min(FindLineBreak(Text, Start), Text.size());
        const std::string_view S = TrimView(std::string_view(Text).substr(Start, End - Start));
        Start = SkipLineBreaks(Text, End);  // blank lines among them
        if (S.empty()) continue;
        const auto Equals = S.find('=');
        if (S.front() == '[' && S.back() == ']') {
            AddSection({String(TrimView(S.substr(1, S.size() - 2))), std::move(Pending), {}, {}});
            Pending.clear();
        } else if (S.front() != ';' && Equals != String::npos && !FSections.empty()) {
            TSection& Section = FSections.back();
            for (String& Other : Pending) Section.Lines.push_back({false, {}, std::move(Other), {}});
            Pending.clear();
            AddKey(Section, String(TrimView(S.substr(0, Equals))), String(TrimView(S.substr(Equals + 1))));
        } else {
            Pending.emplace_back(S);
        }
    }
    FTrailing = std::move(Pending);
}

String TIniContent::Serialize() const {
    String Result;
    for (const TSection& Section : FSections) {
        for (const String& Line : Section.Leading) Result += Line + LineBreak;
        Result += "[" + Section.Name + "]" + LineBreak;
        for (const TLine& Line : Section.Lines)
            Result += (Line.IsKey ? Line.Key + "=" + Line.Value : Line.Value) + LineBreak;
        Result += LineBreak;
    }
    for (const String& Line : FTrailing) Result += Line + LineBreak;
    return Result;
}

TIniContent::TSection* TIniContent::FindSection(const String& Name) {
    const auto Found = FSectionIndex.find(AnsiUpperCase(Trim(Name)));
    return Found == FSectionIndex.end() ? nullptr : &FSections[Found->second];
}

const TIniContent::TSection* TIniContent::FindSection(const String& Name) const {
    return const_cast<TIniContent*>(this)->FindSection(Name);
}

bool TIniContent::IsIndexed(const TSection& Section) { return Section.Lines.size() >= IndexedLineCount; }

TIniContent::TLine* TIniContent::FindKey(TSection& Section, const String& Ident) {
    const String Folded = FoldedName(Ident);
    if (IsIndexed(Section)) {
        const auto Found = Section.KeyIndex.find(Folded);
        return Found == Section.KeyIndex.end() ? nullptr : &Section.Lines[Found->second];
    }
    for (TLine& Line : Section.Lines)
        if (Line.IsKey && Line.Folded == Folded) return &Line;
    return nullptr;
}

void TIniContent::AddKey(TSection& Section, String Key, String Value) {
    String Folded = FoldedName(Key);
    Section.Lines.push_back({true, std::move(Key), std::move(Value), std::move(Folded)});
    // A section that has just grown to be indexed has no index yet.
    if (!IsIndexed(Section)) return;
    if (Section.KeyIndex.empty()) IndexKeys(Section);
    else Section.KeyIndex.emplace(Section.Lines.back().Folded, Section.Lines.size() - 1);
}

void TIniContent::IndexKeys(TSection& Section) {
    Section.KeyIndex.clear();
    if (!IsIndexed(Section)) return;
    for (size_t I = 0; I < Section.Lines.size(); ++I)
        if (Section.Lines[I].IsKey) Section.KeyIndex.emplace(Section.Lines[I].Folded, I);
}

TIniContent::TSection& TIniContent::AddSection(TSection Section) {
    FSectionIndex.emplace(AnsiUpperCase(Section.Name), FSections.size());
    return FSections.emplace_back(std::move(Section));
}

void TIniContent::IndexSections() {
    FSectionIndex.clear();
    for (size_t I = 0; I < FSections.size(); ++I) FSectionIndex.emplace(AnsiUpperCase(FSections[I].Name), I);
}

const String* TIniContent::Value(const String& Section, const String& Ident) const {
    TSection* S = const_cast<TIniContent*>(this)->FindSection(Section);
    const TLine* Line = S ? FindKey(*S, Ident) : nullptr;
    return Line ? &Line->Value : nullptr;
}

bool TIniContent::SetValue(const String& Section, const String& Ident, const String& Value) {
    CheckIniEntry(Section, Ident, Value);
    const String Text = Trim(Value);
    TSection* S = FindSection(Section);
    if (!S) S = &AddSection({Trim(Section), {}, {}, {}});
    if (TLine* Line = FindKey(*S, Ident)) {
        if (Line->Value == Text) return false;
        Line->Value = Text;
        return true;
    }
    AddKey(*S, Trim(Ident), Text);
    return true;
}

bool TIniContent::EraseSection(const String& Section) {
    const String Name = Trim(Section);
    if (std::erase_if(FSections, [&](const TSection& S) { return AnsiSameText(S.Name, Name); }) == 0) return false;
    IndexSections();
    return true;
}

bool TIniContent::DeleteKey(const String& Section, const String& Ident) {
    TSection* S = FindSection(Section);
    if (!S || !FindKey(*S, Ident)) return false;
    const String Folded = FoldedName(Ident);
    std::erase_if(S->Lines, [&](const TLine& Line) { return Line.IsKey && Line.Folded == Folded; });
    IndexKeys(*S);
    return true;
}

void TIniContent::ReadSection(const String& Section, TStrings* Strings) const {
    FillStrings(Strings, [&] {
        if (const TSection* S = FindSection(Section))
            for (const TLine& Line : S->Lines)
                if (Line.IsKey) Strings->Add(Line.Key);
    });
}

void TIniContent::ReadSections(TStrings* Strings) const {
    FillStrings(Strings, [&] {
        for (const TSection& S : FSections) Strings->Add(S.Name);
    });
}

void TIniContent::ReadSectionValues(const String& Section, TStrings* Strings) const {
    FillStrings(Strings, [&] {
        if (const TSection* S = FindSection(Section))
            for (const TLine& Line : S->Lines)
                if (Line.IsKey) Strings->Add(Line.Key + "=" + Line.Value);
    });
}

// ---------------------------------------------------------------------------------------------
// TIniFile

// A file whose stamp cannot have stayed through a change is read again, and parsed again only
// when its text differs from what was parsed.
const TIniContent& TIniFile::Current() {
    const Int64 Now = FileClockNow();
    const TFileStamp Stamp = FileStamp(FileName());
    if (FSettled && Stamp == FReadFrom) return FContent;
    String Text = ReadFileText(FileName());
    const bool HasBOM = StripBOM(Text);
    if (!FText || HasBOM != FHasBOM || Text != *FText) {
        FText.reset();
        FContent.Parse(Text);
        FText = std::move(Text);
        FHasBOM = HasBOM;
    }
    FReadFrom = Stamp;
    FSettled = Stamp.SettledBy(Now);
    return FContent;
}

void TIniFile::Change(const std::function<bool(TIniContent&)>& Edit) {
    Current();
    if (!Edit(FContent)) return;
    FText.reset();  // ahead of the file until it is saved
    FSettled = false;
    String Text = FContent.Serialize();
    try {
        SaveText(FileName(), Text, FHasBOM);
    } catch (const EStreamError&) {
        throw EIniFileException("Unable to write to " + FileName());
    }
    FText = std::move(Text);
}

String TIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    const String* Value = Current().Value(Section, Ident);
    return Value ? *Value : Default;
}

void TIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    Change([&](TIniContent& Content) { return Content.SetValue(Section, Ident, Value); });
}

void TIniFile::ReadSection(const String& Section, TStrings* Strings) { Current().ReadSection(Section, Strings); }

void TIniFile::ReadSections(TStrings* Strings) { Current().ReadSections(Strings); }

void TIniFile::ReadSectionValues(const String& Section, TStrings* Strings) {
    Current().ReadSectionValues(Section, Strings);
}

void TIniFile::EraseSection(const String& Section) {
    Change([&](TIniContent& Content) { return Content.EraseSection(Section); });
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
    Change([&](TIniContent& Content) { return Content.DeleteKey(Section, Ident); });
}

// ---------------------------------------------------------------------------------------------
// TMemIniFile

TMemIniFile::TMemIniFile(const String& AFileName) : TCustomIniFile(AFileName) {
    String Text = ReadFileText(AFileName);
    FWriteBOM = StripBOM(Text);
    FContent.Parse(Text);
}

TMemIniFile::TMemIniFile(const String& AFileName, bool AWriteBOM) : TMemIniFile(AFileName) {
    FWriteBOM = AWriteBOM;
}

String TMemIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    const String* Value = FContent.Value(Section, Ident);
    return Value ? *Value : Default;
}

void TMemIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    FContent.SetValue(Section, Ident, Value);
}

void TMemIniFile::ReadSection(const String& Section, TStrings* Strings) {
    FContent.ReadSection(Section, Strings);
}

void TMemIniFile::ReadSections(TStrings* Strings) { FContent.ReadSections(Strings); }

void TMemIniFile::ReadSectionValues(const String& Section, TStrings* Strings) {
    FContent.ReadSectionValues(Section, Strings);
}

void TMemIniFile::EraseSection(const String& Section) { FContent.EraseSection(Section); }

void TMemIniFile::DeleteKey(const String& Section, const String& Ident) {
    FContent.DeleteKey(Section, Ident);
}

void TMemIniFile::UpdateFile() { SaveText(FileName(), FContent.Serialize(), FWriteBOM); }
