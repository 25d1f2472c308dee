// The update control file reader.
#include "distribution/NetUpdateControlFile.h"

#include <algorithm>
#include <cctype>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Enough for any real nesting of prefixes; more means a folder that names itself.
constexpr int MaxPrefixExpansions = 64;

}  // namespace

TUpdateControlFile::TUpdateControlFile(const String& Text) {
    const bool HasBOM = Text.size() >= 3 && Text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    TStringList Lines;
    Lines.SetText(HasBOM ? Text.substr(3) : Text);
    TSection* Current = nullptr;
    for (Integer I = 0; I < Lines.Count(); ++I) {
        const String Line = Trim(Lines.Strings(I));
        if (Line.empty()) continue;
        if (Line.front() == '[' && Line.back() == ']') {
            const String Name = Trim(Line.substr(1, Line.size() - 2));
            const auto [It, Added] = FSections.try_emplace(AnsiLowerCase(Name));
            if (Added) FSectionNames.push_back(Name);
            Current = Added ? &It->second : nullptr;
            continue;
        }
        const size_t Equals = Line.find('=');
        if (Current && Line.front() != ';' && Equals != String::npos)
            Current->try_emplace(AnsiLowerCase(Trim(Line.substr(0, Equals))), Trim(Line.substr(Equals + 1)));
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

const String* TUpdateControlFile::Value(const String& Section, const String& Key) const {
    const auto Found = FSections.find(AnsiLowerCase(Section));
    if (Found == FSections.end()) return nullptr;
    const auto Entry = Found->second.find(AnsiLowerCase(Key));
    return Entry == Found->second.end() ? nullptr : &Entry->second;
}

String TUpdateControlFile::Text(const String& Section, const String& Key) const {
    const String* Value = this->Value(Section, Key);
    return Value ? *Value : String();
}

Integer TUpdateControlFile::Int(const String& Section, const String& Key, Integer Default) const {
    const String* Value = this->Value(Section, Key);
    return Value ? StrToIntDef(*Value, Default) : Default;
}

bool TUpdateControlFile::Flag(const String& Section, const String& Key, bool Default) const {
    return Int(Section, Key, Default ? 1 : 0) == 1;
}

String TUpdateControlFile::MultiLine(const String& Section, const String& Key) const {
    return RestoreLineBreaks(Text(Section, Key));
}

bool TUpdateControlFile::HasKey(const String& Section, const String& Key) const {
    return Value(Section, Key) != nullptr;
}

std::vector<String> TUpdateControlFile::FileSections(Integer Count) const {
    // Only sections that are there count, so a huge count costs nothing.
    std::vector<std::pair<Integer, String>> Numbered;
    for (const String& Name : FSectionNames) {
        Integer Number;
        // "file" and a number as the builder writes it: no sign, no leading zero.
        if (StartsText("file", Name) && Name.size() > 4 && std::isdigit(static_cast<unsigned char>(Name[4])) &&
            TryStrToInt(Name.substr(4), Number) && IntToStr(Number) == Name.substr(4) && Number >= 1 &&
            Number <= Count)
            Numbered.emplace_back(Number, Name);
    }
    std::sort(Numbered.begin(), Numbered.end());
    std::vector<String> Result;
    for (const auto& [Number, Name] : Numbered) Result.push_back(Name);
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
