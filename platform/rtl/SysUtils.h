// Strings, number conversions, Format and the locale settings of the runtime library.
// Strings are UTF-8; positions are 0-based and a failed search gives -1.
#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

// ---------------------------------------------------------------------------------------------
// Locale settings. The global FormatSettings is an invariant US-English set; every conversion
// that depends on it also has an overload taking explicit settings.

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char ListSeparator = ',';
    String CurrencyString;  // empty: the invariant set has no currency symbol
    Byte CurrencyFormat = 0;     // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    Byte NegCurrFormat = 1;      // 0 "($1)", 1 "-$1", ... as the platform numbers them (0..15)
    Byte CurrencyDecimals = 2;
    String ShortDateFormat = "M/d/yyyy";
    String LongDateFormat = "dddd, mmmm d, yyyy";
    String ShortTimeFormat = "h:nn AMPM";
    String LongTimeFormat = "h:nn:ss AMPM";
    String TimeAMString = "AM";
    String TimePMString = "PM";
    std::array<String, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<String, 12> LongMonthNames{"January", "February", "March",     "April",
                                          "May",     "June",     "July",      "August",
                                          "September", "October", "November", "December"};
    // Index 0 is Sunday, as DayOfWeek - 1.
    std::array<String, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<String, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    // Two-digit years are taken within this many years around the present year (0: the
    // current century).
    Word TwoDigitYearCenturyWindow = 50;
};

extern TFormatSettings FormatSettings;

// What the system locale is: a left-to-right Western one unless a test says otherwise.
struct TSysLocale {
    bool FarEast = false;
    bool MiddleEast = false;  // right-to-left scripts
};
extern TSysLocale SysLocale;

// ---------------------------------------------------------------------------------------------
// Strings

String Trim(const String& S);       // removes blanks and control characters at both ends
std::string_view TrimView(std::string_view S);  // the same, without a copy
// The first CR or LF at or after From; npos when there is none. One pass: a string's search for
// any of a set of characters calls memchr for every character it passes.
size_t FindLineBreak(std::string_view S, size_t From = 0);
// The first character at or after From that is no CR or LF (S's size when there is none): where
// the next line that is not blank starts.
size_t SkipLineBreaks(std::string_view S, size_t From = 0);
inline bool HasLineBreak(std::string_view S) { return FindLineBreak(S) != std::string_view::npos; }
String TrimLeft(const String& S);
String TrimRight(const String& S);
String UpperCase(const String& S);  // ASCII letters only
String LowerCase(const String& S);
String AnsiUpperCase(const String& S);  // also Latin, Greek and Cyrillic letters
String AnsiLowerCase(const String& S);

// CompareStr/CompareText give <0, 0 or >0; the Text forms ignore ASCII letter case.
Integer CompareStr(const String& S1, const String& S2);
Integer CompareText(const String& S1, const String& S2);
bool SameStr(const String& S1, const String& S2);
bool SameText(const String& S1, const String& S2);
// Hashing and equality as SameText sees texts, for maps keyed by names whose case does not matter.
struct TTextHash {
    size_t operator()(const String& S) const;
};
struct TTextEqual {
    bool operator()(const String& A, const String& B) const { return SameText(A, B); }
};
// A letter or '_' (ASCII) followed by letters, digits and '_'.
bool IsValidIdent(const String& Ident);
// The Ansi forms ignore the case of every letter AnsiUpperCase knows.
Integer AnsiCompareText(const String& S1, const String& S2);
bool AnsiSameText(const String& S1, const String& S2);
// Case-sensitive, in the collation of the user's locale: by base letter first, then accent, then
// case (lower case first), so "Ä" sorts between "A" and "B".
Integer AnsiCompareStr(const String& S1, const String& S2);
// Not in the platform: the locale whose collation AnsiCompareStr follows (tests fix one). The empty
// name takes the user's (LC_ALL, LC_COLLATE, LANG); C, POSIX and locales the system lacks give the
// invariant order. Set it while no other thread compares.
void SetCollationLocale(const String& Name);

// 0-based position of SubStr in S at or after Offset, -1 when absent (also for an empty SubStr).
Integer Pos(const String& SubStr, const String& S, Integer Offset = 0);
Integer PosEx(const String& SubStr, const String& S, Integer Offset = 0);
// Position of the last occurrence, -1 when absent.
Integer LastDelimiter(const String& Delimiters, const String& S);
bool ContainsStr(const String& Text, const String& SubText);
bool ContainsText(const String& Text, const String& SubText);
bool StartsStr(const String& SubText, const String& Text);
bool StartsText(const String& SubText, const String& Text);
bool EndsStr(const String& SubText, const String& Text);
bool EndsText(const String& SubText, const String& Text);

// Count bytes from the 0-based Index; out-of-range parts are clipped, as the platform does.
String Copy(const String& S, Integer Index, Integer Count);
String LeftStr(const String& S, Integer Count);
String RightStr(const String& S, Integer Count);

enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;
String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags);

String StringOfChar(char Ch, Integer Count);
// Encloses S in Quote, doubling every Quote inside it.
String QuotedStr(const String& S);
String AnsiQuotedStr(const String& S, char Quote);
// Removes the enclosing Quote and undoubles inner ones; text not starting with Quote is returned
// as it is. An unterminated quote takes the rest of the text.
String AnsiDequotedStr(const String& S, char Quote);

// Splits at every character of Delimiters; empty parts are kept ("a,,b" gives 3 parts).
std::vector<String> SplitString(const String& S, const String& Delimiters);
String Join(const std::vector<String>& Parts, const String& Separator);

// UTF-8 helpers.
Integer UTF8Length(const String& S);  // in code points
std::u16string UTF8ToUTF16(const String& S);
String UTF16ToUTF8(std::u16string_view S);
// Each byte that does not belong to a valid UTF-8 sequence becomes Substitute, so byte positions
// in the text keep their meaning.
String ReplaceInvalidUTF8(const String& S, char Substitute = '?');

// ---------------------------------------------------------------------------------------------
// Integers

String IntToStr(Integer Value);
String IntToStr(Int64 Value);
// Upper-case hex digits, at least Digits of them; a negative value shows its two's complement.
String IntToHex(Integer Value, Integer Digits);
String IntToHex(Int64 Value, Integer Digits);

// Leading blanks, a sign, and hex with "$", "0x" or "x" are accepted. Errors raise EConvertError
// "'abc' is not a valid integer value".
Integer StrToInt(const String& S);
Int64 StrToInt64(const String& S);
Integer StrToIntDef(const String& S, Integer Default);
Int64 StrToInt64Def(const String& S, Int64 Default);
bool TryStrToInt(const String& S, Integer& Value);
bool TryStrToInt64(const String& S, Int64& Value);

// ---------------------------------------------------------------------------------------------
// Floating point

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The platform's FloatToText: Precision significant digits (at most 15 are meaningful), Digits
// decimals for ffFixed/ffNumber/ffCurrency and minimum exponent digits for ffGeneral/ffExponent.
String FloatToStrF(Double Value, TFloatFormat Format, Integer Precision, Integer Digits);
String FloatToStrF(Double Value, TFloatFormat Format, Integer Precision, Integer Digits,
                   const TFormatSettings& Settings);
String FloatToStr(Double Value);
String FloatToStr(Double Value, const TFormatSettings& Settings);
// Picture formats: "0.00", "#,##0.0", "0.###E+00", sections "pos;neg;zero", quoted literals.
String FormatFloat(const String& Format, Double Value);
String FormatFloat(const String& Format, Double Value, const TFormatSettings& Settings);

// Blanks around the number are allowed; errors raise EConvertError
// "'abc' is not a valid floating point value".
Double StrToFloat(const String& S);
Double StrToFloat(const String& S, const TFormatSettings& Settings);
Double StrToFloatDef(const String& S, Double Default);
Double StrToFloatDef(const String& S, Double Default, const TFormatSettings& Settings);
bool TryStrToFloat(const String& S, Double& Value);
bool TryStrToFloat(const String& S, Double& Value, const TFormatSettings& Settings);

// Halves go to the even neighbour, as the platform's Round.
Int64 Round(Double Value);
Int64 Trunc(Double Value);  // toward zero
Double Frac(Double Value);
Double Int(Double Value);

// The platform's pseudo-random generator. Randomize seeds it from the clock (Now), so a test's
// manual clock makes the numbers repeat; Random(Range) gives 0 <= n < Range (0 for Range <= 0).
void Randomize();
Integer Random(Integer Range);

// -1, 0 or 1.
template <typename T>
constexpr Integer CompareValue(T A, T B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}
template <typename T>
constexpr T Min(T A, T B) { return B < A ? B : A; }
template <typename T>
constexpr T Max(T A, T B) { return A < B ? B : A; }
// True when A and B differ by no more than Epsilon (0: a small relative tolerance).
bool SameValue(Double A, Double B, Double Epsilon = 0);

// ---------------------------------------------------------------------------------------------
// Booleans

// Without UseBoolStrs: "-1" and "0", as the platform writes them; with it "True" and "False".
String BoolToStr(bool B, bool UseBoolStrs = false);
// Accepts "True"/"False" in any case and numbers (non-zero is true); errors raise EConvertError
// "'abc' is not a valid boolean value".
bool StrToBool(const String& S);
bool StrToBoolDef(const String& S, bool Default);
bool TryStrToBool(const String& S, bool& Value);

// ---------------------------------------------------------------------------------------------
// Format

// One argument of Format, as the platform's "array of const" element.
class TVarRec {
public:
    enum class TKind { vkInteger, vkInt64, vkUInt64, vkFloat, vkString, vkChar, vkBoolean, vkPointer };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    TVarRec(T Value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            FKind = TKind::vkInteger;
            FInt = Value;
        } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
            FKind = TKind::vkInt64;
            FInt = static_cast<Int64>(Value);
        } else {
            FKind = TKind::vkUInt64;
            FUInt = Value;
        }
    }
    template <std::floating_point T>
    TVarRec(T Value) : FKind(TKind::vkFloat), FFloat(static_cast<Double>(Value)) {}
    TVarRec(bool Value) : FKind(TKind::vkBoolean), FInt(Value) {}
    TVarRec(char Value) : FKind(TKind::vkChar), FChar(Value) {}
    TVarRec(const char* Value) : FKind(TKind::vkString), FStr(Value ? Value : "") {}
    TVarRec(const String& Value) : FKind(TKind::vkString), FStr(Value) {}
    TVarRec(std::string_view Value) : FKind(TKind::vkString), FStr(Value) {}
    template <typename T>
        requires(!std::same_as<std::remove_cv_t<T>, char>)
    TVarRec(T* Value) : FKind(TKind::vkPointer), FPointer(Value) {}
    TVarRec(std::nullptr_t) : FKind(TKind::vkPointer) {}

    TKind Kind() const { return FKind; }
    Int64 AsInt64() const { return FInt; }
    UInt64 AsUInt64() const { return FUInt; }
    Double AsFloat() const { return FFloat; }
    std::string_view AsString() const {
        return FKind == TKind::vkChar ? std::string_view(&FChar, 1) : FStr;
    }
    const void* AsPointer() const { return FPointer; }

private:
    TKind FKind = TKind::vkInteger;
    Int64 FInt = 0;
    UInt64 FUInt = 0;
    Double FFloat = 0;
    std::string_view FStr;
    char FChar = 0;
    const void* FPointer = nullptr;
};

// The platform's Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d u x e f g n m p s (in either case), "*" for a width or precision taken from the arguments,
// and "%%". A missing argument raises EConvertError "No argument for format 'fmt'"; a wrong one
// "Format 'fmt' invalid or incompatible with argument".
String Format(const String& Fmt, std::initializer_list<TVarRec> Args);
String Format(const String& Fmt, std::initializer_list<TVarRec> Args,
              const TFormatSettings& Settings);
