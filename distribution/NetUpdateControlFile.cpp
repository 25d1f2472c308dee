// The update control file reader.
#include "distribution/NetUpdateControlFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Enough for any real nesting of prefixes; more means a folder that names itself.
constexpr int MaxPrefixExpansions = 64;

// Whether Name is its own AnsiLowerCase: then it needs no copy to be looked up.
bool IsLowerCase(std::string_view Name) {
    for (const char C : Name)
        if ((C >= 'A' && C <= 'Z') || static_cast<unsigned char>(C) >= 0x80) return false;
    return true;
}

// The number of a section "file<number>" with the number as the builder writes it (no sign, no
// leading zero); 0 for any other name.
Integer FileSectionNumber(std::string_view Name) {
    if (Name.size() < 5 || Name.size() > 14 || Name[4] == '0') return 0;
    for (size_t I = 0; I < 4; ++I)
        if ((Name[I] | 0x20) != "file"[I]) return 0;  // only the letters themselves fold onto them
    Int64 Number = 0;
    for (size_t I = 4; I < Name.size(); ++I) {
        if (Name[I] < '0' || Name[I] > '9') return 0;
        Number = Number * 10 + (Name[I] - '0');
    }
    return Number <= std::numeric_limits<Integer>::max() ? Integer(Number) : 0;
}

// The form of the application component list: blank-separated, double quotes where needed.
void SetComponentListForm(TStringList& List) {
    List.SetDelimiter(' ');
    List.SetQuoteChar('"');
}

}  // namespace

TUpdateControlFile::TUpdateControlFile(String Text) : FText(std::move(Text)) {
    const std::string_view All(FText);
    size_t Start = All.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // Lines end at CR, LF or CR LF. The next of each is looked for once it is passed, so every
    // byte is looked at once, whichever of them a file uses.
    size_t CR = All.find('\r', Start), LF = All.find('\n', Start);
    bool InSection = false;
    while (Start < All.size()) {
        if (CR < Start) CR = All.find('\r', Start);
        if (LF < Start) LF = All.find('\n', Start);
        const size_t End = std::min({CR, LF, All.size()});
        const std::string_view Line = TrimView(All.substr(Start, End - Start));
        Start = End;
        if (Start < All.size() && All[Start] == '\r') ++Start;
        if (Start < All.size() && All[Start] == '\n') ++Start;
        if (Line.empty()) continue;
        if (Line.front() == '[' && Line.back() == ']') {
            const std::string_view Name = TrimView(Line.substr(1, Line.size() - 2));
            const size_t LowerAt = AddLowerName(Name);
            FSections.push_back({size_t(Name.data() - All.data()), Name.size(), LowerAt, FNames.size() - LowerAt,
                                 FEntries.size(), FEntries.size()});
            InSection = IndexLastSection();
            continue;
        }
        const size_t Equals = Line.find('=');
        if (InSection && Line.front() != ';' && Equals != std::string_view::npos) {
            const std::string_view Value = TrimView(Line.substr(Equals + 1));
            const size_t KeyAt = AddLowerName(TrimView(Line.substr(0, Equals)));
            FEntries.push_back({KeyAt, FNames.size() - KeyAt, size_t(Value.data() - All.data()), Value.size()});
            FSections.back().End = FEntries.size();
        }
    }
}

size_t TUpdateControlFile::Bucket(std::string_view LowerName) const {
    const size_t Mask = FBuckets.size() - 1;
    for (size_t Slot = std::hash<std::string_view>()(LowerName) & Mask;; Slot = (Slot + 1) & Mask)
        if (FBuckets[Slot] == 0 || this->LowerName(FSections[FBuckets[Slot] - 1]) == LowerName) return Slot;
}

bool TUpdateControlFile::IndexLastSection() {
    // At most half full, so that a look-up meets an empty slot soon.
    if (FSections.size() * 2 > FBuckets.size()) {
        FBuckets.assign(std::max<size_t>(16, FBuckets.size() * 2), 0);
        for (size_t I = 0; I + 1 < FSections.size(); ++I) FBuckets[Bucket(LowerName(FSections[I]))] = I + 1;
    }
    const size_t Slot = Bucket(LowerName(FSections.back()));
    if (FBuckets[Slot] != 0) {
        FSections.pop_back();
        return false;
    }
    FBuckets[Slot] = FSections.size();
    return true;
}

size_t TUpdateControlFile::AddLowerName(std::string_view Name) {
    const size_t At = FNames.size();
    if (IsLowerCase(Name))
        FNames.append(Name);
    else
        FNames += AnsiLowerCase(String(Name));
    return At;
}

TUpdateControlFile TUpdateControlFile::FromFile(const String& FileName) {
    try {
        TMemoryStream Stream;
        Stream.LoadFromFile(FileName);
        return TUpdateControlFile(String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size())));
    } catch (const Exception&) {
        return TUpdateControlFile();
    }
}

TUpdateControlSection TUpdateControlFile::Section(const String& Name) const {
    const String Lowered = IsLowerCase(Name) ? String() : AnsiLowerCase(Name);
    const std::string_view Key = Lowered.empty() ? std::string_view(Name) : std::string_view(Lowered);
    TUpdateControlSection Result;
    if (FBuckets.empty()) return Result;
    if (const size_t Found = FBuckets[Bucket(Key)]; Found != 0) {
        Result.FText = FText.data();
        Result.FNames = FNames.data();
        Result.FFirst = FEntries.data() + FSections[Found - 1].First;
        Result.FLast = FEntries.data() + FSections[Found - 1].End;
    }
    return Result;
}

bool TUpdateControlSection::Find(std::string_view Key, std::string_view& Value) const {
    String Lowered;
    if (!IsLowerCase(Key)) {
        Lowered = AnsiLowerCase(String(Key));
        Key = Lowered;
    }
    for (const TEntry* Entry = FFirst; Entry != FLast; ++Entry)
        if (std::string_view(FNames + Entry->KeyAt, Entry->KeyLength) == Key) {
            Value = std::string_view(FText + Entry->ValueAt, Entry->ValueLength);
            return true;
        }
    return false;
}

String TUpdateControlSection::Text(std::string_view Key) const {
    std::string_view Value;
    Find(Key, Value);
    return String(Value);
}

Integer TUpdateControlSection::IntValue(std::string_view Value, Integer Default) {
    return StrToIntDef(String(Value), Default);
}

bool TUpdateControlSection::FlagValue(std::string_view Value, bool Default) {
    return IntValue(Value, Default ? 1 : 0) == 1;
}

Integer TUpdateControlSection::Int(std::string_view Key, Integer Default) const {
    std::string_view Value;
    Find(Key, Value);
    return IntValue(Value, Default);
}

bool TUpdateControlSection::Flag(std::string_view Key, bool Default) const {
    std::string_view Value;
    Find(Key, Value);
    return FlagValue(Value, Default);
}

String TUpdateControlSection::MultiLine(std::string_view Key) const { return RestoreLineBreaks(Text(Key)); }

bool TUpdateControlSection::HasKey(std::string_view Key) const {
    std::string_view Value;
    return Find(Key, Value);
}

std::vector<String> TUpdateControlFile::FileSections(Integer Count) const {
    // Only sections that are there count, so a huge count costs nothing.
    std::vector<std::pair<Integer, std::string_view>> Numbered;
    for (const TSectionRange& Section : FSections) {
        const std::string_view Name = std::string_view(FText).substr(Section.NameAt, Section.NameLength);
        if (const Integer Number = FileSectionNumber(Name); Number >= 1 && Number <= Count)
            Numbered.emplace_back(Number, Name);
    }
    // Section names are unique, and so are their numbers. The builder writes them in order.
    if (!std::is_sorted(Numbered.begin(), Numbered.end())) std::sort(Numbered.begin(), Numbered.end());
    std::vector<String> Result;
    Result.reserve(Numbered.size());
    for (const auto& [Number, Name] : Numbered) Result.emplace_back(Name);
    return Result;
}

String RestoreLineBreaks(const String& Text) { return StringReplace(Text, "\\n", "\r", {TReplaceFlag::rfReplaceAll}); }

String ExpandFolderPrefixes(const String& Path, const std::function<String(const String& Name)>& Folder) {
    String Result = Path;
    size_t From = 0;
    for (int Expansions = 0; Expansions < MaxPrefixExpansions; ++Expansions) {
        const size_t Open = Result.find('{', From);
        if (Open == String::npos) break;
        const size_t Close = Result.find('}', Open + 1);
        if (Close == String::npos) break;
        const String Inserted = NormalizePrefixFolder(Folder(UpperCase(Result.substr(Open + 1, Close - Open - 1))));
        Result.replace(Open, Close - Open + 1, Inserted);
        From = Open;
    }
    return Result;
}

String NormalizePrefixFolder(const String& Folder) {
    if (Folder.empty()) return ".";
    String Result = Folder;
    if (Result.back() != '\\' && Result.back() != '/') Result += Folder.find('/') != String::npos ? '/' : '\\';
    const bool DrivePath = Result.size() > 3 && Result[1] == ':';
    const bool RootedPath = Result.size() > 1 && Result[0] == '/' && Result[1] != '/';
    if (DrivePath || RootedPath)
        Result.pop_back();
    else
        Result += '.';
    return Result;
}

TDateTime DefaultUpdateDate() { return EncodeDate(1980, 1, 1); }

TDateTime ParseUpdateDateTime(const String& Date, const String& Time, const TUpdateDateFormat& Format) {
    TFormatSettings Settings = FormatSettings;
    Settings.ShortDateFormat = Format.DateFormat;
    Settings.DateSeparator = Format.DateSeparator;
    Settings.ShortTimeFormat = Format.TimeFormat;
    Settings.TimeSeparator = Format.TimeSeparator;
    TDateTime Result;
    if (!TryStrToDate(Trim(Date), Result, Settings)) Result = DefaultUpdateDate();
    TDateTime TimeOfDay;
    if (!Time.empty() && TryStrToTime(Trim(Time), TimeOfDay, Settings)) Result += TimeOfDay;
    return Result;
}

TFileVersion ParseFileVersion(const String& Text) {
    const std::vector<String> Parts = SplitString(Text, ContainsStr(Text, ",") ? "," : ".");
    Integer Numbers[4] = {0, 0, 0, 0};
    for (size_t I = 0; I < Parts.size() && I < 4; ++I) {
        Integer Number;
        const bool IsNumber = TryStrToInt(Trim(Parts[I]), Number);
        if (!IsNumber && (Parts.size() == 1 || I == 3)) return {};
        Numbers[I] = IsNumber ? (Number & 0xFFFF) : 0;
    }
    return {Integer(Cardinal(Numbers[0]) << 16 | Cardinal(Numbers[1])),
            Integer(Cardinal(Numbers[2]) << 16 | Cardinal(Numbers[3]))};
}

String FileVersionText(const TFileVersion& Version) {
    const Cardinal High = Cardinal(Version.High), Low = Cardinal(Version.Low);
    return Format("%d.%d.%d.%d", {High >> 16, High & 0xFFFF, Low >> 16, Low & 0xFFFF});
}

std::vector<String> ApplicationComponents(const String& List) {
    TStringList Names;
    SetComponentListForm(Names);
    Names.SetDelimitedText(List);
    std::vector<String> Result;
    for (Integer I = 0; I < Names.Count(); ++I)
        if (!Names.Strings(I).empty()) Result.push_back(Names.Strings(I));
    return Result;
}

String ApplicationComponentText(const String& Name) {
    TStringList One;
    SetComponentListForm(One);
    One.Add(Name);
    return One.DelimitedText();
}
