#include "platform/rtl/IniFiles.h"

#include <algorithm>
#include <optional>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

constexpr char UTF8BOM[] = "\xEF\xBB\xBF";
constexpr char LineBreak[] = "\r\n";

const TFormatSettings& InvariantSettings() {
    static const TFormatSettings Settings;
    return Settings;
}

bool HasLineBreak(const String& S) { return S.find_first_of("\r\n") != String::npos; }

void CheckEntry(const String& Section, const String& Ident, const String& Value) {
    if (HasLineBreak(Section) || HasLineBreak(Ident) || HasLineBreak(Value))
        throw EIniFileException("Invalid INI file entry [" + Section + "] " + Ident);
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

// Keys and values that would not read back as they are (a key that reads as a comment, a section
// or a quoted name, or that holds "="; a value with blanks at either end or in quotes) are
// written in double quotes, any quote inside doubled.
String Quoted(std::string_view Text) {
    String Result = "\"";
    for (char C : Text) {
        Result += C;
        if (C == '"') Result += '"';
    }
    return Result + "\"";
}

// The text in double quotes at the start of Text and the position just past its closing quote;
// nothing when Text does not start with such a text.
std::optional<std::pair<String, size_t>> ReadQuoted(std::string_view Text) {
    if (Text.empty() || Text.front() != '"') return std::nullopt;
    String Result;
    for (size_t I = 1; I < Text.size(); ++I) {
        if (Text[I] != '"') {
            Result += Text[I];
        } else if (I + 1 < Text.size() && Text[I + 1] == '"') {
            Result += '"';
            ++I;
        } else {
            return std::pair{std::move(Result), I + 1};
        }
    }
    return std::nullopt;
}

// A value without blanks at either end and, when it is in quotes as a whole, without them.
String ValueOf(std::string_view Field) {
    Field = TrimView(Field);
    const auto Text = ReadQuoted(Field);
    return Text && Text->second == Field.size() ? Text->first : String(Field);
}

struct TKeyLine {
    String Key, Value;
};

// The key and value of a line (trimmed, not empty); nothing for a comment, a section's header or
// a line without "=". A key in quotes may hold anything but a line break.
std::optional<TKeyLine> ReadKeyLine(std::string_view Line) {
    if (Line.front() == ';' || (Line.front() == '[' && Line.back() == ']')) return std::nullopt;
    if (const auto Key = ReadQuoted(Line)) {
        const std::string_view Rest = TrimView(Line.substr(Key->second));
        if (!Rest.empty() && Rest.front() == '=') return TKeyLine{Key->first, ValueOf(Rest.substr(1))};
    }
    const size_t Equals = Line.find('=');
    if (Equals == std::string_view::npos) return std::nullopt;
    return TKeyLine{String(TrimView(Line.substr(0, Equals))), ValueOf(Line.substr(Equals + 1))};
}

// Plain unless it would read back as something else, so that files read as they always have.
String KeyLineText(const String& Key, const String& Value) {
    const String Text = ValueOf(Value) == Value ? Value : Quoted(Value);
    const String Plain = Key + "=" + Text;
    const auto Read = ReadKeyLine(Plain);
    return Read && Read->Key == Key ? Plain : Quoted(Key) + "=" + Text;
}

bool StripBOM(String& Text) {
    if (Text.rfind(UTF8BOM, 0) != 0) return false;
    Text.erase(0, 3);
    return true;
}

void SaveText(const String& FileName, const TIniContent& Content, bool WriteBOM) {
    SaveFileAtomically(FileName, (WriteBOM ? String(UTF8BOM) : String()) + Content.Serialize());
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

// ---------------------------------------------------------------------------------------------
// TIniContent

void TIniContent::Parse(const String& Text) {
    Clear();
    TStringList Lines;
    Lines.SetText(Text);
    std::vector<String> Pending;  // lines without a value, waiting for their place
    for (Integer I = 0; I < Lines.Count(); ++I) {
        const String S = Trim(Lines.Strings(I));
        if (S.empty()) continue;
        auto KeyLine = ReadKeyLine(S);
        if (S.front() == '[' && S.back() == ']') {
            AddSection({Trim(S.substr(1, S.size() - 2)), std::move(Pending), {}, {}});
            Pending.clear();
        } else if (KeyLine && !FSections.empty()) {
            TSection& Section = FSections.back();
            for (String& Other : Pending) Section.Lines.push_back({false, {}, std::move(Other), {}});
            Pending.clear();
            AddKey(Section, std::move(KeyLine->Key), std::move(KeyLine->Value));
        } else {
            Pending.push_back(S);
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
            Result += (Line.IsKey ? KeyLineText(Line.Key, Line.Value) : Line.Value) + LineBreak;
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

TIniContent::TLine* TIniContent::FindKey(TSection& Section, const String& Ident) {
    const auto Found = Section.KeyIndex.find(FoldedName(Ident));
    return Found == Section.KeyIndex.end() ? nullptr : &Section.Lines[Found->second];
}

void TIniContent::AddKey(TSection& Section, String Key, String Value) {
    String Folded = FoldedName(Key);
    Section.KeyIndex.emplace(Folded, Section.Lines.size());
    Section.Lines.push_back({true, std::move(Key), std::move(Value), std::move(Folded)});
}

void TIniContent::IndexKeys(TSection& Section) {
    Section.KeyIndex.clear();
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
    CheckEntry(Section, Ident, Value);
    TSection* S = FindSection(Section);
    if (!S) S = &AddSection({Trim(Section), {}, {}, {}});
    if (TLine* Line = FindKey(*S, Ident)) {
        if (Line->Value == Value) return false;
        Line->Value = Value;
        return true;
    }
    AddKey(*S, Trim(Ident), Value);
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

TIniContent TIniFile::Load(bool& HasBOM) const {
    String Text = ReadFileText(FileName());
    HasBOM = StripBOM(Text);
    TIniContent Content;
    Content.Parse(Text);
    return Content;
}

void TIniFile::Change(const std::function<bool(TIniContent&)>& Edit) {
    bool HasBOM;
    TIniContent Content = Load(HasBOM);
    if (!Edit(Content)) return;
    try {
        SaveText(FileName(), Content, HasBOM);
    } catch (const EStreamError&) {
        throw EIniFileException("Unable to write to " + FileName());
    }
}

String TIniFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    bool HasBOM;
    const TIniContent Content = Load(HasBOM);
    const String* Value = Content.Value(Section, Ident);
    return Value ? *Value : Default;
}

void TIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
    Change([&](TIniContent& Content) { return Content.SetValue(Section, Ident, Value); });
}

void TIniFile::ReadSection(const String& Section, TStrings* Strings) {
    bool HasBOM;
    Load(HasBOM).ReadSection(Section, Strings);
}

void TIniFile::ReadSections(TStrings* Strings) {
    bool HasBOM;
    Load(HasBOM).ReadSections(Strings);
}

void TIniFile::ReadSectionValues(const String& Section, TStrings* Strings) {
    bool HasBOM;
    Load(HasBOM).ReadSectionValues(Section, Strings);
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

void TMemIniFile::UpdateFile() { SaveText(FileName(), FContent, FWriteBOM); }
