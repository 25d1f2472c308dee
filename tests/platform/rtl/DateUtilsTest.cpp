#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/rtl/DateUtils.h"

namespace {

// Holds the clock at a fixed moment for the test's lifetime.
class TFixedClock {
public:
    explicit TFixedClock(TDateTime At) : FPrevious(SetNowProvider([At] { return At; })) {}
    ~TFixedClock() { SetNowProvider(FPrevious); }

private:
    TNowProvider FPrevious;
};

// A time zone for the test's lifetime.
class TZone {
public:
    explicit TZone(const char* Name) {
        if (const char* Old = std::getenv("TZ")) FOld = Old, FHadOld = true;
        setenv("TZ", Name, 1);
        tzset();
    }
    ~TZone() {
        FHadOld ? setenv("TZ", FOld.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    String FOld;
    bool FHadOld = false;
};

}  // namespace

TEST(DateUtils, EncodeDecodeAcrossTheCalendar) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(1970, 1, 1), UnixDateDelta);
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
    EXPECT_EQ(EncodeDate(1, 1, 1), 1 - DateDelta);
    for (TDateTime Day : {1.0 - DateDelta, -1.0, 0.0, 59.0, 60.0, 36585.0, 2958465.0}) {
        Word Y, M, D;
        DecodeDate(Day, Y, M, D);
        EXPECT_EQ(EncodeDate(Y, M, D), Day);
    }
    Word Y, M, D, H, N, S, Z;
    DecodeDateTime(EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), Y, M, D, H, N, S, Z);
    EXPECT_EQ((std::vector<Word>{Y, M, D, H, N, S, Z}),
              (std::vector<Word>{2024, 2, 29, 23, 59, 59, 999}));
    // Before day 0 the fraction is still the time of the day.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(HourOf(-1.25), 6);
    EXPECT_EQ(DayOf(-1.25), 29);
}

TEST(DateUtils, InvalidPartsRaiseConvertErrors) {
    TDateTime Value = 0;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, Value));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1, Value));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, Value));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, Value));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, Value));
    try {
        EncodeDate(1900, 2, 29);
        FAIL();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "Invalid argument to date encode");
    }
    EXPECT_THROW(EncodeTime(12, 60, 0, 0), EConvertError);
}

TEST(DateUtils, CalendarQueries) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 10)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 29)), 6);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 3, 10)), 7);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 3, 11)), 1);
    // ISO weeks across the turn of the year.
    const struct { Word Y, M, D, Week; } Weeks[] = {
        {2021, 1, 1, 53}, {2021, 1, 3, 53}, {2021, 1, 4, 1}, {2020, 12, 31, 53}, {2019, 12, 30, 1},
        {2024, 12, 30, 1}, {2026, 1, 1, 1}, {2027, 1, 1, 53}, {2022, 1, 2, 52}, {2021, 6, 15, 24}};
    for (const auto& W : Weeks)
        EXPECT_EQ(WeekOfTheYear(EncodeDate(W.Y, W.M, W.D) + 0.75), W.Week) << W.Y << "-" << W.M << "-" << W.D;
    // The millisecond that rounds up to midnight belongs to the next day.
    EXPECT_EQ(DateOf(EncodeDate(2024, 1, 1) - 1e-10), EncodeDate(2024, 1, 1));
}

TEST(DateUtils, ArithmeticAndSpans) {
    const TDateTime Start = EncodeDateTime(2024, 1, 31, 10, 0, 0, 0);
    EXPECT_EQ(IncMonth(Start), EncodeDateTime(2024, 2, 29, 10, 0, 0, 0));
    EXPECT_EQ(IncMonth(Start, -2), EncodeDateTime(2023, 11, 30, 10, 0, 0, 0));
    EXPECT_EQ(IncYear(EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
    EXPECT_TRUE(SameDateTime(IncSecond(Start, 3600 * 14), EncodeDate(2024, 2, 1)));
    EXPECT_TRUE(SameDateTime(IncMinute(Start, -1), EncodeDateTime(2024, 1, 31, 9, 59, 0, 0)));
    EXPECT_TRUE(SameDateTime(IncDay(EncodeDate(1899, 12, 30) + 0.25, -1),
                             EncodeDateTime(1899, 12, 29, 6, 0, 0, 0)));
    EXPECT_EQ(DaysBetween(Start, IncHour(Start, -47)), 1);
    EXPECT_EQ(SecondsBetween(Start, IncMilliSecond(Start, 2999)), 2);
    EXPECT_EQ(MilliSecondsBetween(IncMilliSecond(Start, 5), Start), 5);
    EXPECT_EQ(CompareDateTime(Start, IncMilliSecond(Start, 1)), -1);
    EXPECT_EQ(CompareDateTime(Start, Start + 1e-10), 0);
    EXPECT_TRUE(SameDate(Start, EncodeDate(2024, 1, 31)));
}

TEST(DateUtils, FormatDateTimeTokens) {
    const TDateTime Value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* Format;
        const char* Expected;
    };
    const Case Cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"hh:nn dd/mm/yyyy : ", "14:07 05/03/2024 : "},
        {"dd/mm/yyyy hh:nn:ss:zzz", "05/03/2024 14:07:09:045"},
        {"h:m", "14:7"},  // m after h is the minute
        {"hh:mm:ss", "14:07:09"},
        {"hh dd mm", "14 05 03"},  // a day token in between makes mm the month again
        {"ddd dddd mmm mmmm", "Tue Tuesday Mar March"},
        {"mmmm yyyy", "March 2024"},
        {"yyyy-mm-dd\"T\"hh:nn:ss", "2024-03-05T14:07:09"},
        {"'dd' d", "dd 5"},
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"h a/p", "2 p"},
        {"hh:nn ampm", "02:07 PM"},
        {"ddddd", "3/5/2024"},
        {"dddddd", "Tuesday, March 5, 2024"},
        {"t", "2:07 PM"},
        {"tt", "2:07:09 PM"},
        {"c", "3/5/2024 2:07:09 PM"},
        {"z", "45"},
    };
    for (const Case& C : Cases) EXPECT_EQ(FormatDateTime(C.Format, Value), C.Expected) << C.Format;
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(0, 5, 0, 0)), "12:05 am");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "3/5/2024");
    EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 1, 0)), "9:05:01 AM");

    TFormatSettings Dotted;
    Dotted.DateSeparator = '.';
    Dotted.TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Value, Dotted), "05.03.2024 14.07");
}

TEST(DateUtils, SelfReferencingFormatsStop) {
    TFormatSettings Loop;
    Loop.ShortDateFormat = "ddddd";
    EXPECT_EQ(FormatDateTime("ddddd", 0, Loop), "");
}

TEST(DateUtils, ParseDatesInTheSettingsOrder) {
    const TFixedClock Clock(EncodeDate(2026, 6, 15));
    TFormatSettings DayFirst;
    DayFirst.ShortDateFormat = "dd/mm/yyyy";
    TFormatSettings YearFirst;
    YearFirst.ShortDateFormat = "yyyy-mm-dd";
    YearFirst.DateSeparator = '-';
    struct Case {
        const char* Text;
        const TFormatSettings& Settings;
        TDateTime Expected;  // 0: not a date
    };
    const Case Cases[] = {
        {"3/5/2024", FormatSettings, EncodeDate(2024, 3, 5)},
        {"3/5/2024", DayFirst, EncodeDate(2024, 5, 3)},
        {" 05 / 03 / 2024 ", DayFirst, EncodeDate(2024, 3, 5)},
        {"2024-03-05", YearFirst, EncodeDate(2024, 3, 5)},
        {"03-05", YearFirst, EncodeDate(2026, 3, 5)},
        {"5/3", DayFirst, EncodeDate(2026, 3, 5)},
        {"1/1/75", DayFirst, EncodeDate(2075, 1, 1)},  // window 1976..2075 in 2026
        {"1/1/76", DayFirst, EncodeDate(1976, 1, 1)},
        {"1/1/0099", DayFirst, EncodeDate(99, 1, 1)},  // four digits are taken as written
        {"31/2/2024", DayFirst, 0},
        {"2024/03/05", DayFirst, 0},
        {"5.3.2024", DayFirst, 0},
        {"5/3/2024x", DayFirst, 0},
        {"", DayFirst, 0},
    };
    for (const Case& C : Cases) {
        TDateTime Value = 0;
        EXPECT_EQ(TryStrToDate(C.Text, Value, C.Settings), C.Expected != 0) << C.Text;
        EXPECT_EQ(Value, C.Expected) << C.Text;
    }
    try {
        StrToDate("32/1/2024", DayFirst);
        FAIL();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'32/1/2024' is not a valid date");
    }
    EXPECT_EQ(StrToDateDef("x", 7), 7);
}

TEST(DateUtils, ParseTimesAndDateTimes) {
    EXPECT_EQ(StrToTime("14:07"), EncodeTime(14, 7, 0, 0));
    EXPECT_EQ(StrToTime("2:07:09 PM"), EncodeTime(14, 7, 9, 0));
    EXPECT_EQ(StrToTime("12:00 am"), 0);
    EXPECT_EQ(StrToTime("1:02:03.5"), EncodeTime(1, 2, 3, 5));
    TDateTime Value = 0;
    for (const char* Bad : {"24:00", "12:60", "13:00 PM", "14", "1:", "x"})
        EXPECT_FALSE(TryStrToTime(Bad, Value)) << Bad;
    EXPECT_EQ(StrToDateTime("3/5/2024 2:07:09 PM"), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(StrToDateTime("3/5/2024"), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime("14:07"), EncodeTime(14, 7, 0, 0));
    EXPECT_THROW(StrToDateTime("3/5/2024 junk"), EConvertError);
}

TEST(DateUtils, TextToDateTimeTriesTheLocaleThenIsoThenADaySerial) {
    const TFixedClock Clock(EncodeDate(2026, 6, 15));
    TFormatSettings DayFirst;
    DayFirst.ShortDateFormat = "dd.mm.yyyy";
    DayFirst.DateSeparator = '.';
    DayFirst.DecimalSeparator = ',';
    struct Case {
        const char* Text;
        const TFormatSettings& Settings;
        std::optional<TDateTime> Expected;  // none: not a date
    };
    const Case Cases[] = {
        {"3/5/2024", FormatSettings, EncodeDate(2024, 3, 5)},
        {"3/5/2024 2:30 PM", FormatSettings, EncodeDateTime(2024, 3, 5, 14, 30, 0, 0)},
        {"3.5.2024", DayFirst, EncodeDate(2024, 5, 3)},
        {"2024-05-03", DayFirst, EncodeDate(2024, 5, 3)},
        {" 2024-05-03T08:15:30 ", FormatSettings, EncodeDateTime(2024, 5, 3, 8, 15, 30, 0)},
        {"2024-05-03 8:15", FormatSettings, EncodeDateTime(2024, 5, 3, 8, 15, 0, 0)},
        {"12", FormatSettings, 12},  // not noon: a bare number is a day serial
        {"45000,5", DayFirst, 45000.5},
        {"-1", FormatSettings, -1},
        {"2024-13-01", FormatSettings, {}},
        {"2024-5-3", FormatSettings, {}},
        {"2024-05-03T25:00", FormatSettings, {}},
        {"3000000", FormatSettings, {}},
        {"tomorrow", FormatSettings, {}},
        {"12 5", FormatSettings, {}},
        {"", FormatSettings, {}},
    };
    for (const Case& C : Cases) {
        TDateTime Value = -7;
        EXPECT_EQ(TryTextToDateTime(C.Text, Value, C.Settings), C.Expected.has_value()) << C.Text;
        EXPECT_EQ(Value, C.Expected.value_or(-7)) << C.Text;
    }
    EXPECT_THROW(TextToDateTime("tomorrow"), EConvertError);
}

TEST(DateUtils, FormatAndParseRoundTrip) {
    TFormatSettings FS;
    for (const char* Order : {"d/m/yyyy", "m/d/yyyy", "yyyy/mm/dd"}) {
        FS.ShortDateFormat = Order;
        for (TDateTime Day : {EncodeDate(1980, 1, 1), EncodeDate(2024, 2, 29), EncodeDate(2107, 12, 31)}) {
            const TDateTime Value = Day + EncodeTime(23, 59, 58, 0);
            EXPECT_EQ(StrToDateTime(DateTimeToStr(Value, FS), FS), Value) << Order;
        }
    }
}

TEST(DateUtils, DosDatesRoundTripInTwoSecondSteps) {
    const TDateTime Value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 500);
    const Integer Packed = DateTimeToFileDate(Value);
    EXPECT_EQ(static_cast<Cardinal>(Packed), (44u << 25 | 3u << 21 | 5u << 16 | 14u << 11 | 7u << 5 | 4u));
    EXPECT_EQ(FileDateToDateTime(Packed), EncodeDateTime(2024, 3, 5, 14, 7, 8, 0));
    const TDateTime Last = EncodeDateTime(2107, 12, 31, 23, 59, 58, 0);
    EXPECT_EQ(FileDateToDateTime(DateTimeToFileDate(Last)), Last);
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(1979, 12, 31)), 0);
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(2108, 1, 1)), 0);
    TDateTime Unused = 0;
    EXPECT_FALSE(TryFileDateToDateTime(0, Unused));  // month 0
    EXPECT_THROW(FileDateToDateTime(0), EConvertError);
}

TEST(DateUtils, FileTimeAndUnixTime) {
    EXPECT_EQ(DateTimeToFileTimeValue(EncodeDate(1601, 1, 1)), 0);
    EXPECT_EQ(DateTimeToFileTimeValue(EncodeDate(1970, 1, 1)), 116444736000000000);
    const TDateTime Value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_TRUE(SameDateTime(FileTimeValueToDateTime(DateTimeToFileTimeValue(Value)), Value));
    EXPECT_TRUE(SameDateTime(FileTimeValueToDateTime(116444736000000000 + 9999), UnixDateDelta));
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(2001, 9, 9, 1, 46, 40, 0)), 1000000000);
    EXPECT_EQ(DateTimeToUnix(EncodeDate(1969, 12, 31)), -86400);
    EXPECT_TRUE(SameDateTime(UnixToDateTime(1000000000), EncodeDateTime(2001, 9, 9, 1, 46, 40, 0)));
}

TEST(DateUtils, LocalAndUniversalTimeFollowTheZoneRules) {
    const TZone Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const TDateTime Winter = EncodeDateTime(2024, 1, 15, 12, 0, 0, 0);
    const TDateTime Summer = EncodeDateTime(2024, 7, 15, 12, 0, 0, 0);
    EXPECT_TRUE(SameDateTime(UniversalTimeToLocal(Winter), IncHour(Winter, 1)));
    EXPECT_TRUE(SameDateTime(UniversalTimeToLocal(Summer), IncHour(Summer, 2)));
    EXPECT_TRUE(SameDateTime(LocalTimeToUniversal(IncHour(Summer, 2)), Summer));
    EXPECT_TRUE(SameDateTime(LocalTimeToUniversal(UniversalTimeToLocal(Winter + 0.123)), Winter + 0.123));
}

TEST(DateUtils, NowFollowsTheInstalledClock) {
    const TDateTime Moment = EncodeDateTime(2030, 1, 2, 3, 4, 5, 6);
    {
        const TFixedClock Clock(Moment);
        EXPECT_EQ(Now(), Moment);
        EXPECT_EQ(Date(), EncodeDate(2030, 1, 2));
        EXPECT_TRUE(SameDateTime(Time(), EncodeTime(3, 4, 5, 6)));
    }
    EXPECT_GT(YearOf(Now()), 2000);  // the system clock again
}
