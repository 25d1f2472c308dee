// TDateTime: days since 1899-12-30 as a double, the time of day as the fraction. Encoding and
// decoding, the clock, arithmetic, the platform's date formats and parsing, and conversion to and
// from DOS dates, file times (100 ns since 1601) and Unix time.
#pragma once
#include <functional>

#include "platform/rtl/SysUtils.h"

inline constexpr Integer HoursPerDay = 24;
inline constexpr Integer MinsPerHour = 60;
inline constexpr Integer SecsPerMin = 60;
inline constexpr Integer MSecsPerSec = 1000;
inline constexpr Integer MinsPerDay = HoursPerDay * MinsPerHour;
inline constexpr Integer SecsPerDay = MinsPerDay * SecsPerMin;
inline constexpr Integer MSecsPerDay = SecsPerDay * MSecsPerSec;
inline constexpr Integer DateDelta = 693594;     // 0001-01-01 is day 1 - DateDelta
inline constexpr Integer UnixDateDelta = 25569;  // TDateTime of 1970-01-01

// Encoding and decoding. The Encode functions raise EConvertError "Invalid argument to date
// encode" / "Invalid argument to time encode"; the Try forms answer false instead.
TDateTime EncodeDate(Word Year, Word Month, Word Day);
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);
TDateTime EncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Min, Word Sec, Word MSec);
bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date);
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time);
bool TryEncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Min, Word Sec, Word MSec,
                       TDateTime& Value);
void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day);
void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec);
void DecodeDateTime(TDateTime Value, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Min,
                    Word& Sec, Word& MSec);

// The clock. Now reads the installed provider (the system's local time by default); tests install
// their own clock. SetNowProvider with an empty function restores the system clock and returns
// the provider it replaced.
using TNowProvider = std::function<TDateTime()>;
TNowProvider SetNowProvider(TNowProvider Provider);
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Calendar.
bool IsLeapYear(Word Year);
Word DaysInAMonth(Word Year, Word Month);
Word DaysInMonth(TDateTime Value);
Word DayOfWeek(TDateTime Value);     // 1 = Sunday .. 7 = Saturday
Word DayOfTheWeek(TDateTime Value);  // 1 = Monday .. 7 = Sunday
// ISO 8601: weeks start on Monday and week 1 holds the year's first Thursday, so early January
// can lie in week 52 or 53 of the year before and late December in week 1 of the next.
Word WeekOfTheYear(TDateTime Value);
Word YearOf(TDateTime Value);
Word MonthOf(TDateTime Value);
Word DayOf(TDateTime Value);
Word HourOf(TDateTime Value);
Word MinuteOf(TDateTime Value);
Word SecondOf(TDateTime Value);
Word MilliSecondOf(TDateTime Value);
TDateTime DateOf(TDateTime Value);
TDateTime TimeOf(TDateTime Value);

// Arithmetic. IncMonth keeps the day, clipped to the length of the target month.
TDateTime IncDay(TDateTime Value, Integer NumberOfDays = 1);
TDateTime IncHour(TDateTime Value, Int64 NumberOfHours = 1);
TDateTime IncMinute(TDateTime Value, Int64 NumberOfMinutes = 1);
TDateTime IncSecond(TDateTime Value, Int64 NumberOfSeconds = 1);
TDateTime IncMilliSecond(TDateTime Value, Int64 NumberOfMilliSeconds = 1);
TDateTime IncMonth(TDateTime Value, Integer NumberOfMonths = 1);
TDateTime IncYear(TDateTime Value, Integer NumberOfYears = 1);
// Whole units between two moments, never negative.
Integer DaysBetween(TDateTime ANow, TDateTime AThen);
Int64 SecondsBetween(TDateTime ANow, TDateTime AThen);
Int64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen);
// -1, 0 or 1, comparing to the millisecond.
Integer CompareDateTime(TDateTime A, TDateTime B);
Integer CompareDate(TDateTime A, TDateTime B);
bool SameDateTime(TDateTime A, TDateTime B);
bool SameDate(TDateTime A, TDateTime B);

// Formatting with the platform's tokens: c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh
// n nn s ss z zzz t tt am/pm a/p ampm / : and quoted text; m or mm right after h or hh means
// minutes. "/" and ":" give the settings' separators.
String FormatDateTime(const String& Format, TDateTime Value);
String FormatDateTime(const String& Format, TDateTime Value, const TFormatSettings& Settings);
String DateToStr(TDateTime Value);  // ShortDateFormat
String DateToStr(TDateTime Value, const TFormatSettings& Settings);
String TimeToStr(TDateTime Value);  // LongTimeFormat
String TimeToStr(TDateTime Value, const TFormatSettings& Settings);
String DateTimeToStr(TDateTime Value);  // "c": the time is left out at midnight
String DateTimeToStr(TDateTime Value, const TFormatSettings& Settings);

// Parsing: the order of day, month and year comes from ShortDateFormat, the separator is
// DateSeparator; a missing year is the present one; a two-digit year falls in the century window
// around the present year. Times are h[:n[:s[.z]]] with TimeSeparator and an optional AM/PM.
// Errors raise EConvertError "'text' is not a valid date" (time, date and time).
TDateTime StrToDate(const String& S);
TDateTime StrToDate(const String& S, const TFormatSettings& Settings);
TDateTime StrToDateDef(const String& S, TDateTime Default);
TDateTime StrToDateDef(const String& S, TDateTime Default, const TFormatSettings& Settings);
bool TryStrToDate(const String& S, TDateTime& Value);
bool TryStrToDate(const String& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToTime(const String& S);
TDateTime StrToTime(const String& S, const TFormatSettings& Settings);
TDateTime StrToTimeDef(const String& S, TDateTime Default);
bool TryStrToTime(const String& S, TDateTime& Value);
bool TryStrToTime(const String& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToDateTime(const String& S);
TDateTime StrToDateTime(const String& S, const TFormatSettings& Settings);
TDateTime StrToDateTimeDef(const String& S, TDateTime Default);
bool TryStrToDateTime(const String& S, TDateTime& Value);
bool TryStrToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings);

// The general conversion of a text to a date, as a variant holding text converts: the settings'
// short date (with an optional time), else an ISO 8601 date yyyy-mm-dd (with an optional time
// after "T" or a blank, hh:nn[:ss]), else a bare number taken as its own day serial (years 1 to
// 9999). Anything else raises EConvertError "'text' is not a valid date".
TDateTime TextToDateTime(const String& S, const TFormatSettings& Settings = FormatSettings);
bool TryTextToDateTime(const String& S, TDateTime& Value, const TFormatSettings& Settings = FormatSettings);

// DOS date and time in 32 bits (date in the high word, time in the low word, 2-second steps,
// years 1980..2107), as FAT and CAB files store them. Out-of-range dates give 0; an invalid packed
// value raises EConvertError (the Try form answers false).
Integer DateTimeToFileDate(TDateTime Value);
TDateTime FileDateToDateTime(Integer FileDate);
bool TryFileDateToDateTime(Integer FileDate, TDateTime& Value);

// File time: 100-nanosecond intervals since 1601-01-01, the value of a FILETIME.
Int64 DateTimeToFileTimeValue(TDateTime Value);
TDateTime FileTimeValueToDateTime(Int64 FileTime);

// Unix time in seconds since 1970-01-01 (no time-zone conversion).
Int64 DateTimeToUnix(TDateTime Value);
TDateTime UnixToDateTime(Int64 Value);

// Time zones, through the system's zone rules.
TDateTime UniversalTimeToLocal(TDateTime UT);
TDateTime LocalTimeToUniversal(TDateTime LT);
TDateTime NowUTC();
