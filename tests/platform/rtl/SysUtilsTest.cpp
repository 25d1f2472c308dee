#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace {

template <typename Fn>
String ConvertErrorOf(Fn&& Call) {
    try {
        Call();
    } catch (const EConvertError& E) {
        return E.Message();
    }
    return "no error";
}

}  // namespace

TEST(Strings, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a \n"), "  a");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, LineBreaksAreFoundAndPassedOverFromWhereTheSearchStarts) {
    constexpr size_t None = std::string_view::npos;
    struct {
        std::string_view Text;
        size_t From, Break, NextLine;
    } const Cases[] = {
        {"", 0, None, 0},         {"no break", 0, None, 0}, {"a\rb", 0, 1, 0},        {"ab\ncd\re", 0, 2, 0},
        {"ab\ncd\re", 3, 5, 3},   {"\r\n", 1, 1, 2},        {"a\nb", 2, None, 2},     {"a\n", 5, None, 2},
        {"\r\n\r\n\rab", 0, 0, 5}, {"a\r\r\nb", 1, 1, 4},   {"x\n\r", 1, 1, 3},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(String(C.Text) + " from " + std::to_string(C.From));
        EXPECT_EQ(FindLineBreak(C.Text, C.From), C.Break);
        EXPECT_EQ(SkipLineBreaks(C.Text, C.From), C.NextLine);
    }
    EXPECT_TRUE(HasLineBreak("a\nb"));
    EXPECT_FALSE(HasLineBreak("a b"));
}

TEST(Strings, CaseMappingKeepsByteLengths) {
    EXPECT_EQ(UpperCase("abc äö"), "ABC äö");
    EXPECT_EQ(AnsiUpperCase("straße äöü ÿ ąč жё"), "STRAßE ÄÖÜ Ÿ ĄČ ЖЁ");
    EXPECT_EQ(AnsiLowerCase("ÄÖÜ ĄČ ЖЁ ΣΩ"), "äöü ąč жё σω");
    const String Invalid = "a\xff" "b";
    EXPECT_EQ(AnsiUpperCase(Invalid), "A\xff" "B");
}

TEST(Strings, CompareTextFoldsAsciiToUpperCase) {
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abc", "ab"), 0);
    EXPECT_LT(CompareText("a", "_"), 0);  // 'A' sorts before '_'
    EXPECT_LT(CompareStr("ABC", "abc"), 0);
    EXPECT_TRUE(SameText("Setup.EXE", "setup.exe"));
    EXPECT_FALSE(SameText("ä", "Ä"));
    EXPECT_TRUE(AnsiSameText("ä", "Ä"));
}

TEST(Strings, AnsiCompareStrCollatesByLetterThenAccentThenCase) {
    SetCollationLocale("C");
    struct {
        const char* Lower;
        const char* Higher;
    } const Ordered[] = {
        {"A", "Äpfel"}, {"Äpfel", "B"},      // an accented letter files under its base letter
        {"a", "A"},     {"apple", "Apple"},  // lower case first, but only as a last resort
        {"Apple", "apples"},                 // letters before case
        {"résumé", "resumes"},               // letters before accents
        {"resume", "résumé"},                {"straße", "strasses"},  // ß is ss
        {"#tag", "7up"},    {"7up", "apple"},  // signs, digits, letters
        {"zebra", "ωμέγα"}, {"ωμέγα", "яблоко"},
    };
    for (const auto& Pair : Ordered) {
        EXPECT_LT(AnsiCompareStr(Pair.Lower, Pair.Higher), 0) << Pair.Lower << " < " << Pair.Higher;
        EXPECT_GT(AnsiCompareStr(Pair.Higher, Pair.Lower), 0) << Pair.Higher << " > " << Pair.Lower;
    }
    EXPECT_EQ(AnsiCompareStr("Äpfel", "Äpfel"), 0);
    SetCollationLocale("");
}

TEST(Strings, SearchIsZeroBasedWithMinusOneForAbsent) {
    EXPECT_EQ(Pos("b", "abcb"), 1);
    EXPECT_EQ(Pos("b", "abcb", 2), 3);
    EXPECT_EQ(Pos("x", "abc"), -1);
    EXPECT_EQ(Pos("", "abc"), -1);
    EXPECT_EQ(Pos("a", "abc", 9), -1);
    EXPECT_EQ(LastDelimiter("\\/", "a/b\\c.txt"), 3);
    EXPECT_EQ(LastDelimiter(".", "abc"), -1);
    EXPECT_TRUE(ContainsText("Hello World", "WORLD"));
    EXPECT_FALSE(ContainsStr("Hello World", "WORLD"));
    EXPECT_TRUE(StartsText("HTTP://", "http://host"));
    EXPECT_TRUE(EndsText(".CAB", "x.cab"));
    EXPECT_FALSE(EndsText("longer.cab", "x.cab"));
    EXPECT_EQ(Copy("abcdef", 2, 3), "cde");
    EXPECT_EQ(Copy("abcdef", 4, 10), "ef");
    EXPECT_EQ(Copy("abc", 5, 1), "");
    EXPECT_EQ(RightStr("abcdef", 2), "ef");
}

TEST(Strings, StringReplaceHonoursFlags) {
    using enum TReplaceFlag;
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", {}), "a+b-c");
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
    EXPECT_EQ(StringReplace("Ab ab AB", "ab", "x", {rfReplaceAll, rfIgnoreCase}), "x x x");
    EXPECT_EQ(StringReplace("Äb äb", "äb", "x", {rfReplaceAll, rfIgnoreCase}), "x x");
    EXPECT_EQ(StringReplace("aaa", "a", "aa", {rfReplaceAll}), "aaaaaa");
}

TEST(Strings, QuotingDoublesInnerQuotes) {
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("say \"hi\"", '"'), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(AnsiDequotedStr("'it''s' rest", '\''), "it's");
    EXPECT_EQ(AnsiDequotedStr("plain", '\''), "plain");
    EXPECT_EQ(AnsiDequotedStr("'open", '\''), "open");
}

TEST(Strings, SplitKeepsEmptyPartsAndJoinReverses) {
    const std::vector<String> Parts = SplitString("a,,b;c", ",;");
    EXPECT_EQ(Parts, (std::vector<String>{"a", "", "b", "c"}));
    EXPECT_EQ(Join(Parts, "|"), "a||b|c");
    EXPECT_EQ(SplitString("", ","), std::vector<String>{""});
}

TEST(Strings, Utf16RoundTrip) {
    const String Text = "aé€😀";
    EXPECT_EQ(UTF8Length(Text), 4);
    EXPECT_EQ(UTF8ToUTF16(Text).size(), 5u);  // the emoji takes a surrogate pair
    EXPECT_EQ(UTF16ToUTF8(UTF8ToUTF16(Text)), Text);
}

TEST(Strings, InvalidUtf8BytesAreReplacedOneForOne) {
    struct Case {
        String Text, Expected;
    } Cases[] = {
        {"aé€😀\xEF\xBF\xBD", "aé€😀\xEF\xBF\xBD"},  // valid, a real U+FFFD included
        {"a\xFF" "b", "a?b"},
        {"\xC3", "?"},                           // cut short at the end
        {"\xE2\x82x", "??x"},                   // cut short before another character
        {"\xC0\xAF", "??"},                     // overlong
        {"\xED\xA0\x80", "???"},               // surrogate
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ReplaceInvalidUTF8(C.Text), C.Expected);
        EXPECT_EQ(ReplaceInvalidUTF8(C.Text).size(), C.Text.size());
    }
}

// Steps through a text go from character to character as the text shows them, a byte of no valid
// sequence being one; every byte belongs to the character of the last start before it.
TEST(Strings, CharacterStepsStopWhereTheShownCharactersStart) {
    const struct {
        String Text;
        std::vector<size_t> Starts;
    } Cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0, 1, 3, 6}},
        {"Ready \x80\x80\x80", {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // stray continuation bytes
        {"\xC3\xA9\x80\x80", {0, 2, 3}},                          // after a whole character
        {"\xE2\x82x", {0, 1, 2}},                                  // cut short
        {"\xF0\x9F\x98", {0, 1, 2}},                              // cut short at the end
        {"\xC0\xAF\xED\xA0\x80", {0, 1, 2, 3, 4}},              // overlong, surrogate
        {"\xFF\x80", {0, 1}},
    };
    for (const auto& C : Cases) {
        std::vector<size_t> Forward;
        for (size_t I = 0; I < C.Text.size(); I = NextUTF8Char(C.Text, I)) Forward.push_back(I);
        EXPECT_EQ(Forward, C.Starts) << C.Text;
        for (size_t I = 0; I < C.Text.size(); ++I)
            EXPECT_EQ(UTF8CharStart(C.Text, I), *std::prev(std::upper_bound(C.Starts.begin(), C.Starts.end(), I))) << C.Text << I;
        EXPECT_EQ(NextUTF8Char(C.Text, C.Text.size()), C.Text.size());
        EXPECT_EQ(UTF8CharStart(C.Text, C.Text.size()), C.Text.size());
    }
}

TEST(Integers, ParsingFollowsThePlatform) {
    struct Case {
        const char* Text;
        bool Valid;
        Integer Value;
    };
    const Case Cases[] = {
        {"42", true, 42},          {"  -17", true, -17},      {"+5", true, 5},
        {"$FF", true, 255},        {"0x1f", true, 31},        {"x10", true, 16},
        {"$FFFFFFFF", true, -1},   {"-$10", true, -16},       {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<Integer>::min()},
        {"2147483648", false, 0},  {"12 ", false, 0},         {"", false, 0},
        {"-", false, 0},           {"$", false, 0},           {"1.5", false, 0},
        {"abc", false, 0},         {"$100000000", false, 0},
    };
    for (const Case& C : Cases) {
        Integer Value = 0;
        EXPECT_EQ(TryStrToInt(C.Text, Value), C.Valid) << C.Text;
        if (C.Valid) {
            EXPECT_EQ(Value, C.Value) << C.Text;
        }
    }
    EXPECT_EQ(ConvertErrorOf([] { StrToInt("abc"); }), "'abc' is not a valid integer value");
    EXPECT_EQ(StrToIntDef("zz", 7), 7);
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<Int64>::max());
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64Def("9223372036854775808", -5), -5);
}

TEST(Integers, HexShowsTwosComplementOfItsWidth) {
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(Int64(-1), 0), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToStr(Int64(-9000000000)), "-9000000000");
}

TEST(Floats, FormattingTable) {
    using enum TFloatFormat;
    struct Case {
        Double Value;
        TFloatFormat Format;
        Integer Precision, Digits;
        const char* Expected;
    };
    const Case Cases[] = {
        {0.1, ffGeneral, 15, 0, "0.1"},
        {1.0 / 3, ffGeneral, 15, 0, "0.333333333333333"},
        {1e15, ffGeneral, 15, 0, "1E15"},
        {123456789012345.0, ffGeneral, 15, 0, "123456789012345"},
        {0.0001, ffGeneral, 15, 0, "0.0001"},
        {0.00001, ffGeneral, 15, 0, "1E-5"},
        {-2.5, ffGeneral, 15, 0, "-2.5"},
        {0, ffGeneral, 15, 0, "0"},
        {2.675, ffFixed, 15, 2, "2.68"},  // half away from zero on the decimal digits
        {-0.001, ffFixed, 15, 2, "0.00"},
        {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
        {999.999, ffNumber, 15, 2, "1,000.00"},
        {1234.5, ffExponent, 4, 2, "1.235E+03"},
        {-0.00012, ffExponent, 3, 3, "-1.20E-004"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(FloatToStrF(C.Value, C.Format, C.Precision, C.Digits), C.Expected) << C.Expected;

    TFormatSettings German;
    German.DecimalSeparator = ',';
    German.ThousandSeparator = '.';
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 1, German), "1.234,5");
}

TEST(Floats, FormatFloatPictures) {
    struct Case {
        const char* Picture;
        Double Value;
        const char* Expected;
    };
    const Case Cases[] = {
        {"0.00", 3.14159, "3.14"},
        {"0.00", 0.005, "0.01"},
        {"#,##0.0", 1234567.25, "1,234,567.3"},
        {"#,##0.0", 12.0, "12.0"},
        {"0.##", 1.0, "1"},
        {"0.##", 1.5, "1.5"},
        {"000", 7, "007"},
        {"#.##", 0.5, ".5"},
        {"0.00", -1.5, "-1.50"},
        {"0.0", -0.01, "0.0"},
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0;-0;'zero'", 0, "zero"},
        {"0.0 'kB'", 12.34, "12.3 kB"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 99999, "1.00E+05"},
        {"00.0e-0", 0.012345, "12.3e-3"},
        {"00-00", 1234, "12-34"},
        {"", 2.5, "2.5"},
    };
    for (const Case& C : Cases) EXPECT_EQ(FormatFloat(C.Picture, C.Value), C.Expected) << C.Picture;
}

TEST(Floats, ParsingUsesTheDecimalSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat(" 1.5e3 "), 1500);
    EXPECT_DOUBLE_EQ(StrToFloat("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("+3."), 3);
    Double Value = 0;
    for (const char* Bad : {"", "1,5", "1.2.3", "e5", "1e", "0x10", "inf", "1 2"})
        EXPECT_FALSE(TryStrToFloat(Bad, Value)) << Bad;
    TFormatSettings German;
    German.DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(StrToFloat("1,5", German), 1.5);
    EXPECT_FALSE(TryStrToFloat("1.5", Value, German));
    EXPECT_EQ(ConvertErrorOf([] { StrToFloat("x"); }), "'x' is not a valid floating point value");
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 2.5), 2.5);
}

TEST(Floats, RoundTakesHalvesToEven) {
    const std::pair<Double, Int64> Cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},   {-0.5, 0},
                                              {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [Value, Expected] : Cases) EXPECT_EQ(Round(Value), Expected) << Value;
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
    EXPECT_THROW(Round(1e30), EInvalidOp);
    EXPECT_THROW(Trunc(std::numeric_limits<Double>::quiet_NaN()), EInvalidOp);
}

TEST(Random, RandomizeSeedsFromTheClockSoAFixedClockRepeatsTheNumbers) {
    auto Draw = [] {
        Randomize();
        std::vector<Integer> Numbers;
        for (int I = 0; I < 200; ++I) Numbers.push_back(Random(10));
        return Numbers;
    };
    const TNowProvider Previous = SetNowProvider([] { return 46000.25; });
    const std::vector<Integer> First = Draw(), Second = Draw();
    SetNowProvider([] { return 46000.5; });
    const std::vector<Integer> Later = Draw();
    SetNowProvider(Previous);
    EXPECT_EQ(First, Second);
    EXPECT_NE(First, Later);
    EXPECT_TRUE(std::all_of(First.begin(), First.end(), [](Integer N) { return N >= 0 && N < 10; }));
    EXPECT_EQ(std::set<Integer>(First.begin(), First.end()).size(), 10u) << "every value comes up";
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Booleans, PlatformTextsAndParsing) {
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    EXPECT_EQ(BoolToStr(true, true), "True");
    EXPECT_TRUE(StrToBool("true"));
    EXPECT_FALSE(StrToBool("FALSE"));
    EXPECT_TRUE(StrToBool("-1"));
    EXPECT_TRUE(StrToBool("2"));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_TRUE(StrToBoolDef("maybe", true));
    EXPECT_EQ(ConvertErrorOf([] { StrToBool("yes"); }), "'yes' is not a valid boolean value");
}

TEST(Format, SpecifierTable) {
    int Local = 0;
    EXPECT_EQ(Format("%d items", {42}), "42 items");
    EXPECT_EQ(Format("%5d|%-5d|%.3d", {42, 42, -7}), "   42|42   |-007");
    EXPECT_EQ(Format("%u", {-1}), "4294967295");
    EXPECT_EQ(Format("%u", {Int64(-1)}), "18446744073709551615");
    EXPECT_EQ(Format("%x %X %.4x", {255, -1, 10}), "FF FFFFFFFF 000A");
    EXPECT_EQ(Format("%d", {UInt64(18446744073709551615ULL)}), "18446744073709551615");
    EXPECT_EQ(Format("%f|%.1f|%8.3f", {2.5, 2.25, -1.0}), "2.50|2.3|  -1.000");
    EXPECT_EQ(Format("%e", {1234.5}), "1.23450000000000E+003");
    EXPECT_EQ(Format("%.3e", {1234.5}), "1.23E+003");
    EXPECT_EQ(Format("%g|%g", {1234.5, 0.5}), "1234.5|0.5");
    EXPECT_EQ(Format("%n|%.0n", {1234567.891, 1234567.891}), "1,234,567.89|1,234,568");
    EXPECT_EQ(Format("%m|%m", {1234.5, -2.0}), "1,234.50|-2.00");
    EXPECT_EQ(Format("%s and %s", {"this", String("that")}), "this and that");
    EXPECT_EQ(Format("[%6s][%-6s][%.2s]", {"abc", "abc", "abcdef"}), "[   abc][abc   ][ab]");
    EXPECT_EQ(Format("[%4s][%.2s]", {"äö", "äöü"}), "[  äö][äö]");  // characters, not bytes
    EXPECT_EQ(Format("%s%s", {'a', 'b'}), "ab");
    EXPECT_EQ(Format("%1:s %0:s %s", {"a", "b"}), "b a b");
    EXPECT_EQ(Format("%*d|%-*.*d", {4, 7, 5, 3, 9}), "   7|009  ");
    EXPECT_EQ(Format("100%%", {}), "100%");
    EXPECT_EQ(Format("%p", {&Local}).size(), sizeof(void*) * 2);
    EXPECT_EQ(Format("%p", {nullptr}), String(sizeof(void*) * 2, '0'));
    EXPECT_EQ(Format("%D %S", {1, "x"}), "1 x");
}

TEST(Format, UsesTheGivenSettings) {
    TFormatSettings FS;
    FS.DecimalSeparator = ',';
    FS.ThousandSeparator = '.';
    FS.CurrencyString = "€";
    FS.CurrencyFormat = 3;
    FS.NegCurrFormat = 8;
    EXPECT_EQ(Format("%.1f %n", {1.25, 1234.5}, FS), "1,3 1.234,50");
    EXPECT_EQ(Format("%m|%m", {1234.5, -2.0}, FS), "1.234,50 €|-2,00 €");
}

TEST(Format, WrongOrMissingArgumentsRaiseConvertErrors) {
    EXPECT_EQ(ConvertErrorOf([] { Format("%d", {"abc"}); }),
              "Format '%d' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%s", {1}); }),
              "Format '%s' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%f", {1}); }),
              "Format '%f' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%d", {1.5}); }),
              "Format '%d' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%s", {true}); }),
              "Format '%s' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%q", {1}); }),
              "Format '%q' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("abc %", {1}); }),
              "Format 'abc %' invalid or incompatible with argument");
    EXPECT_EQ(ConvertErrorOf([] { Format("%d %d", {1}); }), "No argument for format '%d %d'");
    EXPECT_EQ(ConvertErrorOf([] { Format("%*d", {"x", 1}); }),
              "Format '%*d' invalid or incompatible with argument");
}
