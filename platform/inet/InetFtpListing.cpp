// FTP directory listings: the machine form of MLSD and the two LIST forms servers write for people
// (Unix "ls -l" and DOS "dir").
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/inet/InetPrivate.h"

namespace {

String Lower(String Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    return Text;
}

bool AllDigits(const String& Text) {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](unsigned char C) { return std::isdigit(C); });
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
Int64 DaysFromCivil(Int64 Year, unsigned Month, unsigned Day) {
    Year -= Month <= 2;
    Int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
    unsigned YearOfEra = unsigned(Year - Era * 400);
    unsigned DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    unsigned DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + Int64(DayOfEra) - 719468;
}

Int64 SecondsOf(Int64 Year, unsigned Month, unsigned Day, unsigned Hour, unsigned Minute, unsigned Second = 0) {
    return DaysFromCivil(Year, Month, Day) * 86400 + Hour * 3600 + Minute * 60 + Second;
}

Int64 YearOf(Int64 Seconds) {
    Int64 Year = 1970 + Seconds / 31556952;
    while (SecondsOf(Year, 1, 1, 0, 0) > Seconds) --Year;
    while (SecondsOf(Year + 1, 1, 1, 0, 0) <= Seconds) ++Year;
    return Year;
}

FILETIME FileTimeOfSeconds(Int64 Seconds) {
    UInt64 Ticks = UInt64(Seconds + 11644473600LL) * 10000000ULL;
    FILETIME Time;
    Time.dwLowDateTime = DWORD(Ticks);
    Time.dwHighDateTime = DWORD(Ticks >> 32);
    return Time;
}

bool Valid(unsigned Month, unsigned Day, unsigned Hour, unsigned Minute) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31 && Hour < 24 && Minute < 60;
}

bool SetEntry(WIN32_FIND_DATA& Data, const String& Name, bool Directory, UInt64 Size, Int64 Seconds) {
    if (Name.empty() || Name.size() >= MAX_PATH || Name == "." || Name == "..") return false;
    Data.dwFileAttributes = Directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    Data.nFileSizeLow = DWORD(Size);
    Data.nFileSizeHigh = DWORD(Size >> 32);
    Data.ftLastWriteTime = FileTimeOfSeconds(Seconds);
    std::memcpy(Data.cFileName, Name.c_str(), Name.size() + 1);
    return true;
}

// "fact=value;fact=value; name" (the facts end with ';'); the modify fact is UTC, YYYYMMDDHHMMSS[.sss].
bool ParseMachineLine(const String& Line, WIN32_FIND_DATA& Data) {
    const size_t Space = Line.find(' ');
    if (Space == String::npos || Space == 0 || Line[Space - 1] != ';') return false;
    String Type;
    UInt64 Size = 0;
    Int64 Seconds = 0;
    std::istringstream Facts(Line.substr(0, Space));
    for (String Fact; std::getline(Facts, Fact, ';');) {
        const size_t Equals = Fact.find('=');
        if (Equals == String::npos) continue;
        const String Key = Lower(Fact.substr(0, Equals)), Value = Fact.substr(Equals + 1);
        if (Key == "type") Type = Lower(Value);
        else if (Key == "size") Size = std::strtoull(Value.c_str(), nullptr, 10);
        else if (Key == "modify" && Value.size() >= 14 && AllDigits(Value.substr(0, 14))) {
            auto Part = [&](size_t At, size_t Length) { return unsigned(std::stoi(Value.substr(At, Length))); };
            Seconds = SecondsOf(Part(0, 4), Part(4, 2), Part(6, 2), Part(8, 2), Part(10, 2), Part(12, 2));
        }
    }
    if (Type == "cdir" || Type == "pdir") return false;
    return SetEntry(Data, Line.substr(Space + 1), Type == "dir", Size, Seconds);
}

// The fields of a line separated by blanks, with where each begins, so that a name keeps the
// blanks inside it.
struct TField {
    String Text;
    size_t Start;
};

std::vector<TField> FieldsOf(const String& Line) {
    std::vector<TField> Fields;
    for (size_t At = Line.find_first_not_of(' '); At != String::npos; At = Line.find_first_not_of(' ', At)) {
        const size_t End = std::min(Line.find(' ', At), Line.size());
        Fields.push_back({Line.substr(At, End - At), At});
        At = End;
    }
    return Fields;
}

int MonthOf(const String& Text) {
    static const char* const Months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int I = 0; I < 12; ++I)
        if (Lower(Text) == Months[I]) return I + 1;
    return 0;
}

// "drwxr-xr-x 2 owner group 4096 Dec 12 20:50 name"; the group (and on some servers the owner) may
// be missing, so the date is found by its shape: size, month, day, then a time or a year.
bool ParseUnixLine(const String& Line, Int64 NowSeconds, WIN32_FIND_DATA& Data) {
    const std::vector<TField> Fields = FieldsOf(Line);
    if (Fields.size() < 6 || Fields[0].Text.size() < 10 || !std::strchr("-dlbcps", Fields[0].Text[0])) return false;
    for (size_t M = 2; M + 3 < Fields.size(); ++M) {
        const int Month = MonthOf(Fields[M].Text);
        if (!Month || !AllDigits(Fields[M - 1].Text) || !AllDigits(Fields[M + 1].Text)) continue;
        const unsigned Day = unsigned(std::atoi(Fields[M + 1].Text.c_str()));
        const String& When = Fields[M + 2].Text;
        Int64 Seconds;
        if (When.size() == 5 && When[2] == ':' && AllDigits(When.substr(0, 2)) && AllDigits(When.substr(3))) {
            const unsigned Hour = unsigned(std::atoi(When.c_str())), Minute = unsigned(std::atoi(When.c_str() + 3));
            if (!Valid(unsigned(Month), Day, Hour, Minute)) return false;
            // Without a year the date lies within the last year: a date ahead of today is last year's.
            Int64 Year = YearOf(NowSeconds);
            Seconds = SecondsOf(Year, unsigned(Month), Day, Hour, Minute);
            if (Seconds > NowSeconds + 86400) Seconds = SecondsOf(Year - 1, unsigned(Month), Day, Hour, Minute);
        } else if (When.size() == 4 && AllDigits(When)) {
            if (!Valid(unsigned(Month), Day, 0, 0)) return false;
            Seconds = SecondsOf(std::atoi(When.c_str()), unsigned(Month), Day, 0, 0);
        } else {
            continue;
        }
        String Name = Line.substr(Fields[M + 3].Start);
        const char Type = Fields[0].Text[0];
        if (Type == 'l') Name = Name.substr(0, Name.find(" -> "));
        return SetEntry(Data, Name, Type == 'd', std::strtoull(Fields[M - 1].Text.c_str(), nullptr, 10), Seconds);
    }
    return false;
}

// "12-13-23  08:50PM       <DIR>          name" or "12-13-2023  08:50PM  6 name".
bool ParseDosLine(const String& Line, WIN32_FIND_DATA& Data) {
    const std::vector<TField> Fields = FieldsOf(Line);
    if (Fields.size() < 4) return false;
    unsigned Month, Day, Year, Hour, Minute;
    char Dash1, Dash2, Colon;
    std::istringstream Date(Fields[0].Text), Time(Fields[1].Text);
    if (!(Date >> Month >> Dash1 >> Day >> Dash2 >> Year) || Dash1 != '-' || Dash2 != '-' || !Date.eof()) return false;
    if (!(Time >> Hour >> Colon >> Minute) || Colon != ':') return false;
    String Half;
    Time >> Half;
    Half = Lower(Half);
    if (Half == "pm" && Hour < 12) Hour += 12;
    else if (Half == "am" && Hour == 12) Hour = 0;
    else if (!Half.empty() && Half != "am" && Half != "pm") return false;
    if (Fields[0].Text.size() <= 8) Year += Year < 70 ? 2000 : 1900;
    if (!Valid(Month, Day, Hour, Minute)) return false;
    const bool Directory = Fields[2].Text == "<DIR>";
    if (!Directory && !AllDigits(Fields[2].Text)) return false;
    return SetEntry(Data, Line.substr(Fields[3].Start), Directory, Directory ? 0 : std::strtoull(Fields[2].Text.c_str(), nullptr, 10),
                    SecondsOf(Year, Month, Day, Hour, Minute));
}

}  // namespace

bool ParseFtpListingLine(const String& Line, bool Machine, Int64 NowSeconds, WIN32_FIND_DATA& Data) {
    Data = WIN32_FIND_DATA();
    if (Machine) return ParseMachineLine(Line, Data);
    return ParseUnixLine(Line, NowSeconds, Data) || ParseDosLine(Line, Data);
}
