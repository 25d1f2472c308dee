#include "platform/rtl/DateUtils.h"

#include <cmath>
#include <ctime>
#include <mutex>

namespace {

constexpr Int64 MSecsPerDay64 = MSecsPerDay;
constexpr Int64 FileTimeDaysTo1899 = 109205;  // 1601-01-01 .. 1899-12-30

// Days relative to 1899-12-30 from a civil date and back (proleptic Gregorian calendar).
Int64 DaysFromCivil(Int64 Y, unsigned M, unsigned D) {
    Y -= M <= 2;
    const Int64 Era = (Y >= 0 ? Y : Y - 399) / 400;
    const Int64 YearOfEra = Y - Era * 400;
    const Int64 DayOfYear = (153 * (M > 2 ? M - 3 : M + 9) + 2) / 5 + D - 1;
    const Int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + DayOfEra - 719468 + UnixDateDelta;
}

void CivilFromDays(Int64 Days, Word& Year, Word& Month, Word& Day) {
    const Int64 Z = Days - UnixDateDelta + 719468;
    const Int64 Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const Int64 DayOfEra = Z - Era * 146097;
    const Int64 YearOfEra =
        (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const Int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const Int64 MonthIndex = (5 * DayOfYear + 2) / 153;
    Day = static_cast<Word>(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
    Month = static_cast<Word>(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
    Year = static_cast<Word>(YearOfEra + Era * 400 + (Month <= 2));
}

// A date and a time of day as the platform combines them: before day 0 the time counts
// backwards, since the fraction of a negative value is the time of that day.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) {
    return Date >= 0 ? Date + Time : Date - Time;
}

// Milliseconds since 1899-12-30 00:00, the value's moment on a straight time line.
Int64 ToMSecs(TDateTime Value) {
    const Int64 Days = Trunc(Value);
    const Int64 MSecs = Round(std::fabs(Frac(Value)) * MSecsPerDay);
    return Days * MSecsPerDay64 + MSecs;
}

Int64 FloorDiv(Int64 A, Int64 B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

TDateTime FromMSecs(Int64 MSecs) {
    const Int64 Days = FloorDiv(MSecs, MSecsPerDay64);
    const Int64 Rest = MSecs - Days * MSecsPerDay64;
    return ComposeDateTime(static_cast<TDateTime>(Days), static_cast<TDateTime>(Rest) / MSecsPerDay);
}

// Splits a value into days and milliseconds of the day, as decoding sees it.
void SplitValue(TDateTime Value, Int64& Days, Int64& MSecs) {
    Days = Trunc(Value);
    MSecs = Round(std::fabs(Frac(Value)) * MSecsPerDay);
    if (MSecs == MSecsPerDay64) {  // rounded up to the next midnight
        MSecs = 0;
        ++Days;
    }
}

TDateTime SystemNow() {
    timespec Spec{};
    clock_gettime(CLOCK_REALTIME, &Spec);
    tm Local{};
    localtime_r(&Spec.tv_sec, &Local);
    return EncodeDateTime(static_cast<Word>(Local.tm_year + 1900), static_cast<Word>(Local.tm_mon + 1),
                          static_cast<Word>(Local.tm_mday), static_cast<Word>(Local.tm_hour),
                          static_cast<Word>(Local.tm_min), static_cast<Word>(std::min(Local.tm_sec, 59)),
                          static_cast<Word>(Spec.tv_nsec / 1000000));
}

std::mutex NowLock;
TNowProvider NowProvider;

}  // namespace

// ---- Encoding ----------------------------------------------------------------------------------

bool IsLeapYear(Word Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

Word DaysInAMonth(Word Year, Word Month) {
    static constexpr Word Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
        Day > DaysInAMonth(Year, Month))
        return false;
    Date = static_cast<TDateTime>(DaysFromCivil(Year, Month, Day));
    return true;
}

bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time) {
    if (Hour >= HoursPerDay || Min >= MinsPerHour || Sec >= SecsPerMin || MSec >= MSecsPerSec)
        return false;
    Time = static_cast<TDateTime>(((Hour * MinsPerHour + Min) * SecsPerMin + Sec) * MSecsPerSec + MSec) /
           MSecsPerDay;
    return true;
}

bool TryEncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Min, Word Sec, Word MSec,
                       TDateTime& Value) {
    TDateTime D = 0, T = 0;
    if (!TryEncodeDate(Year, Month, Day, D) || !TryEncodeTime(Hour, Min, Sec, MSec, T)) return false;
    Value = ComposeDateTime(D, T);
    return true;
}

TDateTime EncodeDate(Word Year, Word Month, Word Day) {
    TDateTime Result = 0;
    if (!TryEncodeDate(Year, Month, Day, Result))
        throw EConvertError("Invalid argument to date encode");
    return Result;
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec) {
    TDateTime Result = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, Result))
        throw EConvertError("Invalid argument to time encode");
    return Result;
}

TDateTime EncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Min, Word Sec, Word MSec) {
    return ComposeDateTime(EncodeDate(Year, Month, Day), EncodeTime(Hour, Min, Sec, MSec));
}

void DecodeDateTime(TDateTime Value, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Min,
                    Word& Sec, Word& MSec) {
    Int64 Days = 0, MSecs = 0;
    SplitValue(Value, Days, MSecs);
    CivilFromDays(Days, Year, Month, Day);
    Hour = static_cast<Word>(MSecs / 3600000);
    Min = static_cast<Word>(MSecs / 60000 % 60);
    Sec = static_cast<Word>(MSecs / 1000 % 60);
    MSec = static_cast<Word>(MSecs % 1000);
}

void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day) {
    Word H, N, S, Z;
    DecodeDateTime(Date, Year, Month, Day, H, N, S, Z);
}

void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
    Word Y, M, D;
    DecodeDateTime(Time, Y, M, D, Hour, Min, Sec, MSec);
}

// ---- Clock -------------------------------------------------------------------------------------

TNowProvider SetNowProvider(TNowProvider Provider) {
    std::lock_guard Guard(NowLock);
    std::swap(NowProvider, Provider);
    return Provider;
}

TDateTime Now() {
    TNowProvider Provider;
    {
        std::lock_guard Guard(NowLock);
        Provider = NowProvider;
    }
    return Provider ? Provider() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// ---- Calendar ----------------------------------------------------------------------------------

Word DaysInMonth(TDateTime Value) { return DaysInAMonth(YearOf(Value), MonthOf(Value)); }

Word DayOfWeek(TDateTime Value) {
    Int64 Days = 0, MSecs = 0;
    SplitValue(Value, Days, MSecs);
    // 0001-01-01, day 1 of the platform's time stamps, was a Monday.
    const Int64 Stamp = Days + DateDelta;
    return static_cast<Word>(((Stamp % 7) + 7) % 7 + 1);
}

Word DayOfTheWeek(TDateTime Value) { return static_cast<Word>((DayOfWeek(Value) + 5) % 7 + 1); }

Word WeekOfTheYear(TDateTime Value) {
    // The Thursday of the value's week decides the year; its week is counted from that year's start.
    const TDateTime Thursday = DateOf(Value) - DayOfTheWeek(Value) + 4;
    Word Year, Month, Day;
    DecodeDate(Thursday, Year, Month, Day);
    return static_cast<Word>(Trunc(Thursday - EncodeDate(Year, 1, 1)) / 7 + 1);
}

namespace {
struct TDecoded {
    Word Year, Month, Day, Hour, Min, Sec, MSec;
};

TDecoded Decoded(TDateTime Value) {
    TDecoded P{};
    DecodeDateTime(Value, P.Year, P.Month, P.Day, P.Hour, P.Min, P.Sec, P.MSec);
    return P;
}
}  // namespace

Word YearOf(TDateTime Value) { return Decoded(Value).Year; }
Word MonthOf(TDateTime Value) { return Decoded(Value).Month; }
Word DayOf(TDateTime Value) { return Decoded(Value).Day; }
Word HourOf(TDateTime Value) { return Decoded(Value).Hour; }
Word MinuteOf(TDateTime Value) { return Decoded(Value).Min; }
Word SecondOf(TDateTime Value) { return Decoded(Value).Sec; }
Word MilliSecondOf(TDateTime Value) { return Decoded(Value).MSec; }

TDateTime DateOf(TDateTime Value) {
    Int64 Days = 0, MSecs = 0;
    SplitValue(Value, Days, MSecs);
    return static_cast<TDateTime>(Days);
}

TDateTime TimeOf(TDateTime Value) {
    Int64 Days = 0, MSecs = 0;
    SplitValue(Value, Days, MSecs);
    return static_cast<TDateTime>(MSecs) / MSecsPerDay;
}

// ---- Arithmetic --------------------------------------------------------------------------------

TDateTime IncMilliSecond(TDateTime Value, Int64 NumberOfMilliSeconds) {
    return FromMSecs(ToMSecs(Value) + NumberOfMilliSeconds);
}

TDateTime IncDay(TDateTime Value, Integer NumberOfDays) {
    return IncMilliSecond(Value, NumberOfDays * MSecsPerDay64);
}
TDateTime IncHour(TDateTime Value, Int64 NumberOfHours) {
    return IncMilliSecond(Value, NumberOfHours * 3600000);
}
TDateTime IncMinute(TDateTime Value, Int64 NumberOfMinutes) {
    return IncMilliSecond(Value, NumberOfMinutes * 60000);
}
TDateTime IncSecond(TDateTime Value, Int64 NumberOfSeconds) {
    return IncMilliSecond(Value, NumberOfSeconds * 1000);
}

TDateTime IncMonth(TDateTime Value, Integer NumberOfMonths) {
    Word Year, Month, Day;
    DecodeDate(Value, Year, Month, Day);
    const Int64 MonthIndex = Int64(Year) * 12 + (Month - 1) + NumberOfMonths;
    const auto NewYear = static_cast<Word>(FloorDiv(MonthIndex, 12));
    const auto NewMonth = static_cast<Word>(MonthIndex - Int64(NewYear) * 12 + 1);
    const Word NewDay = std::min(Day, DaysInAMonth(NewYear, NewMonth));
    return ComposeDateTime(EncodeDate(NewYear, NewMonth, NewDay), TimeOf(Value));
}

TDateTime IncYear(TDateTime Value, Integer NumberOfYears) {
    return IncMonth(Value, NumberOfYears * 12);
}

Int64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen) {
    const Int64 Span = ToMSecs(ANow) - ToMSecs(AThen);
    return Span < 0 ? -Span : Span;
}

Int64 SecondsBetween(TDateTime ANow, TDateTime AThen) {
    return MilliSecondsBetween(ANow, AThen) / MSecsPerSec;
}

Integer DaysBetween(TDateTime ANow, TDateTime AThen) {
    return static_cast<Integer>(MilliSecondsBetween(ANow, AThen) / MSecsPerDay64);
}

Integer CompareDateTime(TDateTime A, TDateTime B) { return CompareValue(ToMSecs(A), ToMSecs(B)); }
Integer CompareDate(TDateTime A, TDateTime B) { return CompareValue(DateOf(A), DateOf(B)); }
bool SameDateTime(TDateTime A, TDateTime B) { return CompareDateTime(A, B) == 0; }
bool SameDate(TDateTime A, TDateTime B) { return CompareDate(A, B) == 0; }

// ---- File dates, file times, Unix time ---------------------------------------------------------

Integer DateTimeToFileDate(TDateTime Value) {
    Word Y, M, D, H, N, S, Z;
    DecodeDateTime(Value, Y, M, D, H, N, S, Z);
    if (Y < 1980 || Y > 2107) return 0;
    const auto DatePart = static_cast<Cardinal>(((Y - 1980) << 9) | (M << 5) | D);
    const auto TimePart = static_cast<Cardinal>((H << 11) | (N << 5) | (S / 2));
    return static_cast<Integer>((DatePart << 16) | TimePart);
}

bool TryFileDateToDateTime(Integer FileDate, TDateTime& Value) {
    const auto Packed = static_cast<Cardinal>(FileDate);
    const Cardinal DatePart = Packed >> 16;
    const Cardinal TimePart = Packed & 0xFFFF;
    return TryEncodeDateTime(static_cast<Word>(1980 + (DatePart >> 9)),
                             static_cast<Word>((DatePart >> 5) & 15), static_cast<Word>(DatePart & 31),
                             static_cast<Word>(TimePart >> 11), static_cast<Word>((TimePart >> 5) & 63),
                             static_cast<Word>((TimePart & 31) * 2), 0, Value);
}

TDateTime FileDateToDateTime(Integer FileDate) {
    TDateTime Value = 0;
    if (!TryFileDateToDateTime(FileDate, Value))
        throw EConvertError("Invalid argument to date encode");
    return Value;
}

Int64 DateTimeToFileTimeValue(TDateTime Value) {
    return (ToMSecs(Value) + FileTimeDaysTo1899 * MSecsPerDay64) * 10000;
}

TDateTime FileTimeValueToDateTime(Int64 FileTime) {
    return FromMSecs(FloorDiv(FileTime, 10000) - FileTimeDaysTo1899 * MSecsPerDay64);
}

Int64 DateTimeToUnix(TDateTime Value) {
    return FloorDiv(ToMSecs(Value) - UnixDateDelta * MSecsPerDay64 + 500, MSecsPerSec);
}

TDateTime UnixToDateTime(Int64 Value) {
    return FromMSecs((Value + Int64(UnixDateDelta) * SecsPerDay) * MSecsPerSec);
}

// ---- Time zones --------------------------------------------------------------------------------

TDateTime UniversalTimeToLocal(TDateTime UT) {
    const Int64 MSecs = ToMSecs(UT);
    const auto Seconds = static_cast<time_t>(FloorDiv(MSecs, MSecsPerSec) - Int64(UnixDateDelta) * SecsPerDay);
    tm Local{};
    localtime_r(&Seconds, &Local);
    return FromMSecs(MSecs + Int64(Local.tm_gmtoff) * MSecsPerSec);
}

TDateTime LocalTimeToUniversal(TDateTime LT) {
    Word Y, M, D, H, N, S, Z;
    DecodeDateTime(LT, Y, M, D, H, N, S, Z);
    tm Local{};
    Local.tm_year = Y - 1900;
    Local.tm_mon = M - 1;
    Local.tm_mday = D;
    Local.tm_hour = H;
    Local.tm_min = N;
    Local.tm_sec = S;
    Local.tm_isdst = -1;  // let the zone rules decide
    const time_t Seconds = mktime(&Local);
    return FromMSecs((Int64(Seconds) + Int64(UnixDateDelta) * SecsPerDay) * MSecsPerSec + Z);
}

TDateTime NowUTC() { return LocalTimeToUniversal(Now()); }

// ---- Formatting --------------------------------------------------------------------------------

namespace {

bool StartsWithNoCase(const String& S, size_t Pos, const char* Text) {
    for (size_t K = 0; Text[K]; ++K)
        if (Pos + K >= S.size() || (S[Pos + K] | 0x20) != (Text[K] | 0x20)) return false;
    return true;
}

// The length of a quoted literal starting at Pos, its quotes included.
size_t QuotedLength(const String& Format, size_t Pos) {
    const size_t Close = Format.find(Format[Pos], Pos + 1);
    return (Close == String::npos ? Format.size() : Close + 1) - Pos;
}

// Whether the text from Pos holds an am/pm, a/p or ampm token: the hours then count to 12.
bool HasAmPmFrom(const String& Format, size_t Pos) {
    while (Pos < Format.size()) {
        const char C = Format[Pos];
        if (C == '"' || C == '\'') {
            Pos += QuotedLength(Format, Pos);
        } else if (StartsWithNoCase(Format, Pos, "am/pm") || StartsWithNoCase(Format, Pos, "a/p") ||
                   StartsWithNoCase(Format, Pos, "ampm")) {
            return true;
        } else {
            ++Pos;
        }
    }
    return false;
}

String Padded(Integer Value, Integer Width) {
    String Text = std::to_string(Value);
    if (static_cast<Integer>(Text.size()) < Width) Text.insert(0, Width - Text.size(), '0');
    return Text;
}

class TDateFormatter {
public:
    TDateFormatter(TDateTime Value, const TFormatSettings& FS) : FValue(Value), FSettings(FS) {
        DecodeDateTime(Value, FYear, FMonth, FDay, FHour, FMin, FSec, FMSec);
    }

    void Append(const String& Format, int Depth = 0) {
        char LastToken = 0;
        size_t Pos = 0;
        while (Pos < Format.size()) {
            const char C = Format[Pos];
            const char Token = static_cast<char>(C >= 'a' && C <= 'z' ? C - 32 : C);
            const size_t Count = RunLength(Format, Pos);
            size_t Used = Count;
            switch (Token) {
                case 'Y': FOut += Count <= 2 ? Padded(FYear % 100, 2) : Padded(FYear, 4); break;
                case 'M':
                    if (LastToken == 'H' && Count <= 2)
                        FOut += Padded(FMin, Count == 1 ? 1 : 2);
                    else if (Count <= 2)
                        FOut += Padded(FMonth, static_cast<Integer>(Count));
                    else
                        FOut += (Count == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames)[FMonth - 1];
                    break;
                case 'D': Day(Count, Depth); break;
                case 'H': FOut += Padded(Hour(Format, Pos), Count == 1 ? 1 : 2); break;
                case 'N': FOut += Padded(FMin, Count == 1 ? 1 : 2); break;
                case 'S': FOut += Padded(FSec, Count == 1 ? 1 : 2); break;
                case 'Z': FOut += Padded(FMSec, Count < 3 ? 1 : 3); break;
                case 'T':
                    Nested(Count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, Depth);
                    break;
                case 'C':
                    Used = 1;
                    Nested(FSettings.ShortDateFormat, Depth);
                    if (FHour != 0 || FMin != 0 || FSec != 0 || FMSec != 0) {
                        FOut += ' ';
                        Nested(FSettings.LongTimeFormat, Depth);
                    }
                    break;
                case 'A': Used = AmPm(Format, Pos); break;
                case '/': Used = 1; FOut += FSettings.DateSeparator; break;
                case ':': Used = 1; FOut += FSettings.TimeSeparator; break;
                case '"':
                case '\'':
                    Used = QuotedLength(Format, Pos);
                    FOut.append(Format, Pos + 1, Used - (Format.find(C, Pos + 1) == String::npos ? 1 : 2));
                    break;
                default: Used = 1; FOut += C; break;
            }
            if (Token >= 'A' && Token <= 'Z') LastToken = Token;
            Pos += Used;
        }
    }

    const String& Text() const { return FOut; }

private:
    TDateTime FValue;
    const TFormatSettings& FSettings;
    Word FYear, FMonth, FDay, FHour, FMin, FSec, FMSec;
    String FOut;

    static size_t RunLength(const String& Format, size_t Pos) {
        size_t End = Pos + 1;
        while (End < Format.size() && (Format[End] | 0x20) == (Format[Pos] | 0x20)) ++End;
        return End - Pos;
    }

    // Nested formats (c, ddddd, t) go one level deep, which stops a format that names itself.
    void Nested(const String& Format, int Depth) {
        if (Depth < 2) Append(Format, Depth + 1);
    }

    void Day(size_t Count, int Depth) {
        if (Count <= 2)
            FOut += Padded(FDay, static_cast<Integer>(Count));
        else if (Count <= 4)
            FOut += (Count == 3 ? FSettings.ShortDayNames : FSettings.LongDayNames)[DayOfWeek(FValue) - 1];
        else
            Nested(Count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, Depth);
    }

    Integer Hour(const String& Format, size_t Pos) const {
        if (!HasAmPmFrom(Format, Pos)) return FHour;
        return FHour % 12 == 0 ? 12 : FHour % 12;
    }

    // am/pm and a/p copy the letters of the format in their case; ampm gives the settings' texts.
    size_t AmPm(const String& Format, size_t Pos) {
        const bool Pm = FHour >= 12;
        if (StartsWithNoCase(Format, Pos, "am/pm")) {
            FOut.append(Format, Pos + (Pm ? 3 : 0), 2);
            return 5;
        }
        if (StartsWithNoCase(Format, Pos, "a/p")) {
            FOut += Format[Pos + (Pm ? 2 : 0)];
            return 3;
        }
        if (StartsWithNoCase(Format, Pos, "ampm")) {
            FOut += Pm ? FSettings.TimePMString : FSettings.TimeAMString;
            return 4;
        }
        FOut += Format[Pos];
        return 1;
    }
};

}  // namespace

String FormatDateTime(const String& Format, TDateTime Value) {
    return FormatDateTime(Format, Value, FormatSettings);
}

String FormatDateTime(const String& Format, TDateTime Value, const TFormatSettings& Settings) {
    TDateFormatter Formatter(Value, Settings);
    Formatter.Append(Format);
    return Formatter.Text();
}

String DateToStr(TDateTime Value) { return DateToStr(Value, FormatSettings); }
String DateToStr(TDateTime Value, const TFormatSettings& Settings) {
    return FormatDateTime(Settings.ShortDateFormat, Value, Settings);
}

String TimeToStr(TDateTime Value) { return TimeToStr(Value, FormatSettings); }
String TimeToStr(TDateTime Value, const TFormatSettings& Settings) {
    return FormatDateTime(Settings.LongTimeFormat, Value, Settings);
}

String DateTimeToStr(TDateTime Value) { return DateTimeToStr(Value, FormatSettings); }
String DateTimeToStr(TDateTime Value, const TFormatSettings& Settings) {
    return FormatDateTime("c", Value, Settings);
}

// ---- Parsing -----------------------------------------------------------------------------------

namespace {

class TDateScanner {
public:
    TDateScanner(const String& S, const TFormatSettings& FS) : FText(S), FSettings(FS) {}

    bool Date(TDateTime& Value) {
        Integer N1 = 0, N2 = 0, N3 = 0;
        size_t L1 = 0, L2 = 0, L3 = 0;
        if (!Number(N1, L1) || !Char(FSettings.DateSeparator) || !Number(N2, L2)) return false;
        const size_t Saved = FPos;
        const bool HasYear = Char(FSettings.DateSeparator) && Number(N3, L3);
        if (!HasYear) FPos = Saved;
        Integer Year = 0, Month = 0, Day = 0;
        size_t YearDigits = 4;
        switch (Order()) {
            case 'Y':
                if (HasYear) {
                    Year = N1, Month = N2, Day = N3, YearDigits = L1;
                } else {
                    Month = N1, Day = N2;
                }
                break;
            case 'D': Day = N1, Month = N2, Year = N3, YearDigits = L3; break;
            default: Month = N1, Day = N2, Year = N3, YearDigits = L3; break;
        }
        const Integer ThisYear = YearOf(Now());
        if (!HasYear) {
            Year = ThisYear;
        } else if (YearDigits <= 2) {
            Year = WindowedYear(Year, ThisYear);
        }
        if (Year > 9999 || Month > 12 || Day > 31) return false;
        return TryEncodeDate(static_cast<Word>(Year), static_cast<Word>(Month), static_cast<Word>(Day), Value);
    }

    bool Time(TDateTime& Value) {
        Integer Hour = 0, Min = 0, Sec = 0, MSec = 0;
        size_t Length = 0;
        if (!Number(Hour, Length)) return false;
        bool HasSeparator = false;
        if (Char(FSettings.TimeSeparator)) {
            HasSeparator = true;
            if (!Number(Min, Length)) return false;
            if (Char(FSettings.TimeSeparator)) {
                if (!Number(Sec, Length)) return false;
                if (Char(FSettings.DecimalSeparator) && !Number(MSec, Length)) return false;
            }
        }
        const int Half = AmPm();
        if (!HasSeparator && Half == 0) return false;
        if (Half != 0) {
            if (Hour == 0 || Hour > 12) return false;
            Hour = Hour % 12 + (Half == 2 ? 12 : 0);
        }
        if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) return false;
        return TryEncodeTime(static_cast<Word>(Hour), static_cast<Word>(Min), static_cast<Word>(Sec),
                             static_cast<Word>(MSec), Value);
    }

    bool AtEnd() {
        SkipBlanks();
        return FPos == FText.size();
    }

private:
    const String& FText;
    const TFormatSettings& FSettings;
    size_t FPos = 0;

    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }

    bool Number(Integer& Value, size_t& Digits) {
        SkipBlanks();
        Value = 0;
        Digits = 0;
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9' && Digits < 9) {
            Value = Value * 10 + (FText[FPos++] - '0');
            ++Digits;
        }
        return Digits > 0;
    }

    bool Char(char C) {
        SkipBlanks();
        if (FPos >= FText.size() || FText[FPos] != C) return false;
        ++FPos;
        return true;
    }

    bool Keyword(const String& Text) {
        SkipBlanks();
        if (Text.empty() || !SameText(FText.substr(FPos, Text.size()), Text)) return false;
        FPos += Text.size();
        return true;
    }

    // 0 without a marker, 1 for AM, 2 for PM.
    int AmPm() {
        if (Keyword(FSettings.TimeAMString) || Keyword("AM")) return 1;
        if (Keyword(FSettings.TimePMString) || Keyword("PM")) return 2;
        return 0;
    }

    // 'D', 'M' or 'Y': the part ShortDateFormat names first.
    char Order() const {
        for (char C : FSettings.ShortDateFormat) {
            const char Upper = static_cast<char>(C & ~0x20);
            if (Upper == 'D' || Upper == 'M' || Upper == 'Y') return Upper;
        }
        return 'M';
    }

    Integer WindowedYear(Integer TwoDigits, Integer ThisYear) const {
        const Integer Window = FSettings.TwoDigitYearCenturyWindow;
        const Integer CenturyBase = ThisYear - Window;
        Integer Year = TwoDigits + CenturyBase / 100 * 100;
        if (Window > 0 && Year < CenturyBase) Year += 100;
        return Year;
    }
};

[[noreturn]] void NotValid(const String& S, const char* What) {
    throw EConvertError("'" + S + "' is not a valid " + What);
}

}  // namespace

bool TryStrToDate(const String& S, TDateTime& Value) { return TryStrToDate(S, Value, FormatSettings); }

bool TryStrToDate(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    TDateScanner Scanner(S, Settings);
    TDateTime Result = 0;
    if (!Scanner.Date(Result) || !Scanner.AtEnd()) return false;
    Value = Result;
    return true;
}

TDateTime StrToDate(const String& S) { return StrToDate(S, FormatSettings); }

TDateTime StrToDate(const String& S, const TFormatSettings& Settings) {
    TDateTime Value = 0;
    if (!TryStrToDate(S, Value, Settings)) NotValid(S, "date");
    return Value;
}

TDateTime StrToDateDef(const String& S, TDateTime Default) {
    return StrToDateDef(S, Default, FormatSettings);
}

TDateTime StrToDateDef(const String& S, TDateTime Default, const TFormatSettings& Settings) {
    TDateTime Value = 0;
    return TryStrToDate(S, Value, Settings) ? Value : Default;
}

bool TryStrToTime(const String& S, TDateTime& Value) { return TryStrToTime(S, Value, FormatSettings); }

bool TryStrToTime(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    TDateScanner Scanner(S, Settings);
    TDateTime Result = 0;
    if (!Scanner.Time(Result) || !Scanner.AtEnd()) return false;
    Value = Result;
    return true;
}

TDateTime StrToTime(const String& S) { return StrToTime(S, FormatSettings); }

TDateTime StrToTime(const String& S, const TFormatSettings& Settings) {
    TDateTime Value = 0;
    if (!TryStrToTime(S, Value, Settings)) NotValid(S, "time");
    return Value;
}

TDateTime StrToTimeDef(const String& S, TDateTime Default) {
    TDateTime Value = 0;
    return TryStrToTime(S, Value) ? Value : Default;
}

bool TryStrToDateTime(const String& S, TDateTime& Value) {
    return TryStrToDateTime(S, Value, FormatSettings);
}

bool TryStrToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    TDateScanner Scanner(S, Settings);
    TDateTime DatePart = 0, TimePart = 0;
    if (!Scanner.Date(DatePart)) return TryStrToTime(S, Value, Settings);
    if (!Scanner.AtEnd() && (!Scanner.Time(TimePart) || !Scanner.AtEnd())) return false;
    Value = ComposeDateTime(DatePart, TimePart);
    return true;
}

TDateTime StrToDateTime(const String& S) { return StrToDateTime(S, FormatSettings); }

TDateTime StrToDateTime(const String& S, const TFormatSettings& Settings) {
    TDateTime Value = 0;
    if (!TryStrToDateTime(S, Value, Settings)) NotValid(S, "date and time");
    return Value;
}

namespace {

// Reads exactly Count digits (Count 0: one or two) at Pos.
bool Digits(const String& S, size_t& Pos, size_t Count, Word& Value) {
    const size_t Start = Pos, Most = Count ? Count : 2;
    Value = 0;
    while (Pos < S.size() && Pos - Start < Most && S[Pos] >= '0' && S[Pos] <= '9')
        Value = Word(Value * 10 + (S[Pos++] - '0'));
    return Count ? Pos - Start == Count : Pos > Start;
}

bool Literal(const String& S, size_t& Pos, char C) {
    if (Pos >= S.size() || S[Pos] != C) return false;
    ++Pos;
    return true;
}

bool TryIsoDateTime(const String& S, TDateTime& Value) {
    size_t Pos = 0;
    Word Year, Month, Day, Hour = 0, Min = 0, Sec = 0;
    if (!Digits(S, Pos, 4, Year) || !Literal(S, Pos, '-') || !Digits(S, Pos, 2, Month) || !Literal(S, Pos, '-') ||
        !Digits(S, Pos, 2, Day))
        return false;
    if (Pos < S.size()) {
        if (S[Pos] != 'T' && S[Pos] != ' ') return false;
        ++Pos;
        if (!Digits(S, Pos, 0, Hour) || !Literal(S, Pos, ':') || !Digits(S, Pos, 2, Min)) return false;
        if (Pos < S.size() && (!Literal(S, Pos, ':') || !Digits(S, Pos, 2, Sec))) return false;
        if (Pos != S.size()) return false;
    }
    TDateTime D = 0, T = 0;
    if (!TryEncodeDate(Year, Month, Day, D) || !TryEncodeTime(Hour, Min, Sec, 0, T)) return false;
    Value = ComposeDateTime(D, T);
    return true;
}

}  // namespace

bool TryTextToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings) {
    const String Text = Trim(S);
    TDateScanner Scanner(Text, Settings);
    TDateTime DatePart = 0, TimePart = 0;
    if (Scanner.Date(DatePart) && (Scanner.AtEnd() || (Scanner.Time(TimePart) && Scanner.AtEnd()))) {
        Value = ComposeDateTime(DatePart, TimePart);
        return true;
    }
    if (TryIsoDateTime(Text, Value)) return true;
    Double Serial = 0;
    // The first and the last day the calendar encodes: 0001-01-01 and 9999-12-31.
    if (!TryStrToFloat(Text, Serial, Settings) || !(Serial >= -693593.0 && Serial < 2958466.0)) return false;
    Value = Serial;
    return true;
}

TDateTime TextToDateTime(const String& S, const TFormatSettings& Settings) {
    TDateTime Value = 0;
    if (!TryTextToDateTime(S, Value, Settings)) NotValid(S, "date");
    return Value;
}

TDateTime StrToDateTimeDef(const String& S, TDateTime Default) {
    TDateTime Value = 0;
    return TryStrToDateTime(S, Value) ? Value : Default;
}
