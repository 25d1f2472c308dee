// The update control file reader.
#include "distribution/NetUpdateControlFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Streams.h"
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

String LowerCaseName(std::string_view Name) {
    return IsLowerCase(Name) ? String(Name) : AnsiLowerCase(String(Name));
}

// The number of a section "file<number>" with the number as the builder writes it (no sign, no
// leading zero); 0 for any other name.
Integer FileSectionNumber(const String& Name) {
    if (Name.size() < 5 || Name.size() > 14 || !StartsText("file", Name) || Name[4] == '0') return 0;
    Int64 Number = 0;
    for (size_t I = 4; I < Name.size(); ++I) {
        if (Name[I] < '0' || Name[I] > '9') return 0;
        Number = Number * 10 + (Name[I] - '0');
    }
    return Number <= std::numeric_limits<Integer>::max() ? Integer(Number) : 0;
}


}  // namespace

TUpdateControlFile::TUpdateControlFile(const String& Text) {
    size_t Start = Text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // Lines end at CR, LF or CR LF. The next of each is looked for once it is passed, so every
    // byte is looked at once, whichever of them a file uses.
    size_t CR = Text.find('\r', Start), LF = Text.find('\n', Start);
    std::pair<size_t, size_t>* Current = nullptr;
    while (Start < Text.size()) {
        if (CR < Start) CR = Text.find('\r', Start);
        if (LF < Start) LF = Text.find('\n', Start);
        const size_t End = std::min({CR, LF, Text.size()});
        const std::string_view Line = TrimView(std::string_view(Text).substr(Start, End - Start));
        Start = End;
        if (Start < Text.size() && Text[Start] == '\r') ++Start;
        if (Start < Text.size() && Text[Start] == '\n') ++Start;
        if (Line.empty()) continue;
        if (Line.front() == '[' && Line.back() == ']') {
            const String Name(TrimView(Line.substr(1, Line.size() - 2)));
            const auto [It, Added] = FSections.try_emplace(LowerCaseName(Name), FEntries.size(), FEntries.size());
            if (Added) FSectionNames.push_back(Name);
            Current = Added ? &It->second : nullptr;
            continue;
        }
        const size_t Equals = Line.find('=');
        if (Current && Line.front() != ';' && Equals != std::string_view::npos) {
            FEntries.push_back({LowerCaseName(TrimView(Line.substr(0, Equals))), String(TrimView(Line.substr(Equals + 1)))});
            Current->second = FEntries.size();
        }
    }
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
    TUpdateControlSection Result;
    const auto Found = IsLowerCase(Name) ? FSections.find(Name) : FSections.find(AnsiLowerCase(Name));
    if (Found != FSections.end()) {
        Result.FFirst = FEntries.data() + Found->second.first;
        Result.FLast = FEntries.data() + Found->second.second;
    }
    return Result;
}

const String* TUpdateControlSection::Value(std::string_view Key) const {
    return IsLowerCase(Key) ? Find(Key) : Find(AnsiLowerCase(String(Key)));
}

const String* TUpdateControlSection::Find(std::string_view LowerCaseKey) const {
    for (const TEntry* Entry = FFirst; Entry != FLast; ++Entry)
        if (Entry->Key == LowerCaseKey) return &Entry->Value;
    return nullptr;
}

String TUpdateControlSection::Text(std::string_view Key) const {
    const String* Value = this->Value(Key);
    return Value ? *Value : String();
}

Integer TUpdateControlSection::Int(std::string_view Key, Integer Default) const {
    const String* Value = this->Value(Key);
    return Value ? StrToIntDef(*Value, Default) : Default;
}

bool TUpdateControlSection::Flag(std::string_view Key, bool Default) const {
    return Int(Key, Default ? 1 : 0) == 1;
}

String TUpdateControlSection::MultiLine(std::string_view Key) const { return RestoreLineBreaks(Text(Key)); }

bool TUpdateControlSection::HasKey(std::string_view Key) const { return Value(Key) != nullptr; }

std::vector<String> TUpdateControlFile::FileSections(Integer Count) const {
    // Only sections that are there count, so a huge count costs nothing.
    std::vector<std::pair<Integer, const String*>> Numbered;
    for (const String& Name : FSectionNames)
        if (const Integer Number = FileSectionNumber(Name); Number >= 1 && Number <= Count)
            Numbered.emplace_back(Number, &Name);
    // Section names are unique, and so are their numbers.
    std::sort(Numbered.begin(), Numbered.end());
    std::vector<String> Result;
    Result.reserve(Numbered.size());
    for (const auto& [Number, Name] : Numbered) Result.push_back(*Name);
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
