#include "platform/rtl/SysUtils.h"

#include <locale.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/UTF8.h"

TFormatSettings FormatSettings;
TSysLocale SysLocale;

// ---- UTF-8 --------------------------------------------------------------------------------

namespace {
constexpr char32_t ReplacementChar = 0xFFFD;
}  // namespace

char32_t DecodeUTF8(std::string_view S, size_t& I) {
    const auto Lead = static_cast<unsigned char>(S[I++]);
    if (Lead < 0x80) return Lead;
    const int Extra = Lead >= 0xF0 && Lead < 0xF8 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC2 ? 1 : -1;
    if (Extra < 0 || Lead >= 0xF8 || I + Extra > S.size()) return ReplacementChar;
    char32_t Code = Lead & (0x3F >> Extra);
    for (int K = 0; K < Extra; ++K) {
        const auto Next = static_cast<unsigned char>(S[I + K]);
        if ((Next & 0xC0) != 0x80) return ReplacementChar;
        Code = (Code << 6) | (Next & 0x3F);
    }
    static constexpr char32_t MinOfLength[] = {0, 0x80, 0x800, 0x10000};
    if (Code < MinOfLength[Extra] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return ReplacementChar;
    I += Extra;
    return Code;
}

std::size_t NextUTF8Char(std::string_view S, std::size_t I) {
    if (I >= S.size()) return S.size();
    DecodeUTF8(S, I);
    return I;
}

std::size_t UTF8CharStart(std::string_view S, std::size_t I) {
    if (I >= S.size()) return S.size();
    // Only the nearest byte that is not a continuation can start a sequence reaching I.
    for (std::size_t Back = 0; Back < 4 && Back <= I; ++Back) {
        if ((static_cast<unsigned char>(S[I - Back]) & 0xC0) == 0x80) continue;
        return NextUTF8Char(S, I - Back) > I ? I - Back : I;
    }
    return I;
}

namespace {

void AppendUTF8(String& Out, char32_t C) {
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

// ---- Letter case ---------------------------------------------------------------------------
// Only pairs whose UTF-8 forms have the same length are mapped, so a case change never moves a
// byte position; case-insensitive searches rely on that.

char32_t ToUpperChar(char32_t C) {
    if (C >= 'a' && C <= 'z') return C - 32;
    if (C < 0xE0) return C;
    if (C <= 0xFE) return C == 0xF7 ? C : C - 32;
    if (C == 0xFF) return 0x178;
    if (C >= 0x100 && C <= 0x137 && C != 0x131) return C & ~char32_t(1);
    if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C % 2 == 0 ? C - 1 : C;
    if (C >= 0x14A && C <= 0x177) return C & ~char32_t(1);
    if (C == 0x3C2) return 0x3A3;
    if (C >= 0x3B1 && C <= 0x3C9) return C - 32;
    if (C >= 0x430 && C <= 0x44F) return C - 32;
    if (C >= 0x450 && C <= 0x45F) return C - 80;
    return C;
}

char32_t ToLowerChar(char32_t C) {
    if (C >= 'A' && C <= 'Z') return C + 32;
    if (C < 0xC0) return C;
    if (C <= 0xDE) return C == 0xD7 ? C : C + 32;
    if (C == 0x178) return 0xFF;
    if (C >= 0x100 && C <= 0x137 && C != 0x130) return C | 1;
    if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C % 2 == 1 ? C + 1 : C;
    if (C >= 0x14A && C <= 0x177) return C | 1;
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) return C + 32;
    if (C >= 0x410 && C <= 0x42F) return C + 32;
    if (C >= 0x400 && C <= 0x40F) return C + 80;
    return C;
}

// The map is a template argument so that the ASCII loop, which most texts are, calls it inline.
template <char32_t (*Map)(char32_t)>
String MapChars(const String& S) {
    String Out = S;
    for (size_t I = 0; I < Out.size();) {
        if (const auto Byte = static_cast<unsigned char>(Out[I]); Byte < 0x80) {  // ASCII maps to ASCII
            Out[I++] = char(Map(Byte));
            continue;
        }
        const size_t Start = I;
        const char32_t C = DecodeUTF8(Out, I);
        if (C == ReplacementChar) continue;  // invalid bytes stay as they are
        String Mapped;
        AppendUTF8(Mapped, Map(C));
        Out.replace(Start, I - Start, Mapped);
        I = Start + Mapped.size();
    }
    return Out;
}

// ---- Collation ----------------------------------------------------------------------------
// The invariant order of AnsiCompareStr: letters by their base letter (signs, then digits, then
// Latin, Greek, Cyrillic and other letters), then by accent, then by case, lower case first.

// Base letters of U+00C0..U+017F, lower case; "" for the two signs among them.
constexpr const char* LatinBase[] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",
};

struct TCollationElement {
    UInt64 Primary = 0;
    char32_t Secondary = 0;
    int Tertiary = 0;
};

// The collation elements of a text one by one; a ligature or sharp s gives two.
class TCollationElements {
public:
    explicit TCollationElements(std::string_view S) : FText(S) {}
    bool Next(TCollationElement& E) {
        if (FNext == FCount) {
            if (FAt >= FText.size()) return false;
            Fill(DecodeUTF8(FText, FAt));
        }
        E = FPending[FNext++];
        return true;
    }

private:
    static constexpr UInt64 Weight(unsigned Class, UInt64 Value) { return UInt64(Class) << 32 | Value; }
    void Fill(char32_t C);

    std::string_view FText;
    size_t FAt = 0;
    TCollationElement FPending[2];
    int FNext = 0, FCount = 0;
};

void TCollationElements::Fill(char32_t C) {
    const char32_t L = ToLowerChar(C);
    const int Tertiary = L != C ? 1 : 0;
    FNext = 0;
    FCount = 1;
    if (L >= 'a' && L <= 'z') FPending[0] = {Weight(3, L), 0, Tertiary};
    else if (L >= '0' && L <= '9') FPending[0] = {Weight(2, L), 0, 0};
    else if (L < 0x80) FPending[0] = {Weight(1, L), 0, 0};
    else if (L >= 0xC0 && L <= 0x17F && *LatinBase[L - 0xC0]) {
        const char* Base = LatinBase[L - 0xC0];
        FCount = 0;
        for (const char* P = Base; *P && FCount < 2; ++P) FPending[FCount++] = {Weight(3, UInt64(*P)), L, Tertiary};
    } else if (L >= 0x3B1 && L <= 0x3C9) FPending[0] = {Weight(4, L), 0, Tertiary};
    else if (L >= 0x430 && L <= 0x45F) FPending[0] = {Weight(5, L), 0, Tertiary};
    else FPending[0] = {Weight(L >= 0x300 ? 6 : 1, L), 0, Tertiary};
}

template <typename TKey>
int CompareCollationLevel(std::string_view S1, std::string_view S2, TKey Key) {
    TCollationElements A(S1), B(S2);
    TCollationElement EA, EB;
    for (;;) {
        const bool HasA = A.Next(EA), HasB = B.Next(EB);
        if (!HasA || !HasB) return HasA == HasB ? 0 : HasA ? 1 : -1;
        if (Key(EA) != Key(EB)) return Key(EA) < Key(EB) ? -1 : 1;
    }
}

Integer InvariantCompare(const String& S1, const String& S2) {
    if (int R = CompareCollationLevel(S1, S2, [](const TCollationElement& E) { return E.Primary; })) return R;
    if (int R = CompareCollationLevel(S1, S2, [](const TCollationElement& E) { return E.Secondary; })) return R;
    if (int R = CompareCollationLevel(S1, S2, [](const TCollationElement& E) { return E.Tertiary; })) return R;
    const int R = S1.compare(S2);
    return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

// The collation of a named system locale, or none for the invariant order.
std::atomic<locale_t> SystemCollation{nullptr};
std::once_flag UserCollationRead;

void UseCollation(const String& Name) {
    const String Upper = UpperCase(Name);
    const bool Invariant = Name.empty() || Upper == "C" || Upper == "POSIX" || Upper.starts_with("C.");
    locale_t Loaded = Invariant ? nullptr : newlocale(LC_COLLATE_MASK, Name.c_str(), locale_t(0));
    if (locale_t Old = SystemCollation.exchange(Loaded)) freelocale(Old);
}

String UserCollationName() {
    for (const char* Variable : {"LC_ALL", "LC_COLLATE", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value) return Value;
    return {};
}

char AsciiUpper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; }
char AsciiLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; }

bool IsBlank(char C) { return static_cast<unsigned char>(C) <= ' '; }

// ---- Number parsing ------------------------------------------------------------------------

// The platform's Val for integers of Bits width: leading blanks, a sign, "$", "x" or "0x" for
// hex. Hex values may use the full unsigned range and wrap to negative, as the platform's do.
bool ParseInteger(const String& S, int Bits, Int64& Value) {
    size_t I = 0;
    while (I < S.size() && S[I] == ' ') ++I;
    bool Negative = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
    int Base = 10;
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    if (I == S.size()) return false;
    UInt64 Magnitude = 0;
    const auto [End, Error] = std::from_chars(S.data() + I, S.data() + S.size(), Magnitude, Base);
    if (Error != std::errc() || End != S.data() + S.size()) return false;
    const UInt64 SignedLimit = UInt64(1) << (Bits - 1);
    if (Base == 16) {
        const UInt64 UnsignedMax = Bits == 64 ? ~UInt64(0) : (UInt64(1) << Bits) - 1;
        if (Magnitude > UnsignedMax) return false;
        if (Magnitude >= SignedLimit) Magnitude -= SignedLimit * 2;  // wraps as two's complement
    } else if (Magnitude > SignedLimit - (Negative ? 0 : 1)) {
        return false;
    }
    Value = Negative ? static_cast<Int64>(UInt64(0) - Magnitude) : static_cast<Int64>(Magnitude);
    return true;
}

[[noreturn]] void InvalidInteger(const String& S) {
    throw EConvertError("'" + S + "' is not a valid integer value");
}

// ---- Float to decimal digits ---------------------------------------------------------------

constexpr Integer MaxFloatDigits = 15;
constexpr Integer NoDecimalLimit = -1;

// Value = 0.Digits * 10^Exponent, Digits without trailing zeros (empty for zero). Precision
// significant digits; with Decimals >= 0 rounded half away from zero to that many decimals.
struct TDecimal {
    bool Negative = false;
    Integer Exponent = 0;
    String Digits;
};

// Rounds the digits to Keep of them, half away from zero.
void RoundDigits(TDecimal& D, Integer Keep) {
    if (Keep < 0) {
        D.Digits.clear();
        return;
    }
    if (static_cast<size_t>(Keep) >= D.Digits.size()) return;
    const bool Up = D.Digits[Keep] >= '5';
    D.Digits.resize(Keep);
    if (!Up) return;
    Integer I = Keep - 1;
    while (I >= 0 && D.Digits[I] == '9') D.Digits[I--] = '0';
    if (I >= 0) {
        ++D.Digits[I];
    } else {
        D.Digits.insert(D.Digits.begin(), '1');
        ++D.Exponent;
    }
}

TDecimal ToDecimal(Double Value, Integer Precision, Integer Decimals) {
    TDecimal D;
    // The shortest exact form of a double has up to 17 digits; the platform shows 15 and rounds
    // those half away from zero.
    // "d.dddddddddddddde±x", as printf's "%.14e" writes it, without its locale or its parsing:
    // sizes and progress are formatted for every block a build moves.
    char Text[40];
    char* const End =
        std::to_chars(Text, Text + sizeof Text, std::fabs(Value), std::chars_format::scientific, MaxFloatDigits - 1).ptr;
    char* const E = std::find(Text, End, 'e');
    D.Digits.assign(1, Text[0]).append(Text + 2, E);
    std::from_chars(E + (E[1] == '+' ? 2 : 1), End, D.Exponent);
    ++D.Exponent;
    D.Negative = std::signbit(Value);
    Integer Keep = std::clamp(Precision, 1, MaxFloatDigits);
    if (Decimals != NoDecimalLimit) Keep = std::min(Keep, D.Exponent + Decimals);
    RoundDigits(D, Keep);
    while (!D.Digits.empty() && D.Digits.back() == '0') D.Digits.pop_back();
    if (D.Digits.empty()) D = TDecimal{};  // a zero result shows no sign
    return D;
}

String WithThousands(const String& IntDigits, char Separator) {
    String Out;
    for (size_t I = 0; I < IntDigits.size(); ++I) {
        if (I > 0 && (IntDigits.size() - I) % 3 == 0) Out += Separator;
        Out += IntDigits[I];
    }
    return Out;
}

// Digits of D before and after the point, the fraction padded to Decimals.
void SplitDecimal(const TDecimal& D, Integer Decimals, String& IntPart, String& FracPart) {
    IntPart.clear();
    FracPart.clear();
    for (Integer I = 0; I < D.Exponent; ++I)
        IntPart += static_cast<size_t>(I) < D.Digits.size() ? D.Digits[I] : '0';
    if (IntPart.empty()) IntPart = "0";
    for (Integer I = 0; I < Decimals; ++I) {
        const Integer Index = D.Exponent + I;
        FracPart += Index >= 0 && static_cast<size_t>(Index) < D.Digits.size() ? D.Digits[Index] : '0';
    }
}

String ExponentText(Integer Exponent, Integer MinDigits, bool AlwaysSign) {
    String Digits = std::to_string(std::abs(Exponent));
    if (static_cast<Integer>(Digits.size()) < MinDigits)
        Digits.insert(0, MinDigits - Digits.size(), '0');
    return (Exponent < 0 ? "-" : AlwaysSign ? "+" : "") + Digits;
}

String FormatGeneral(Double Value, Integer Precision, Integer Digits, const TFormatSettings& FS) {
    const TDecimal D = ToDecimal(Value, Precision, NoDecimalLimit);
    if (D.Digits.empty()) return "0";
    String Out = D.Negative ? "-" : "";
    if (D.Exponent > std::min(Precision, MaxFloatDigits) || D.Exponent < -3) {
        Out += D.Digits[0];
        if (D.Digits.size() > 1) Out += FS.DecimalSeparator + D.Digits.substr(1);
        return Out + "E" + ExponentText(D.Exponent - 1, std::clamp(Digits, 0, 4), false);
    }
    String IntPart, FracPart;
    SplitDecimal(D, std::max<Integer>(0, static_cast<Integer>(D.Digits.size()) - D.Exponent),
                 IntPart, FracPart);
    Out += IntPart;
    if (!FracPart.empty()) Out += FS.DecimalSeparator + FracPart;
    return Out;
}

String FormatExponent(Double Value, Integer Precision, Integer Digits, const TFormatSettings& FS) {
    const Integer Significant = std::clamp(Precision, 1, 18);
    const TDecimal D = ToDecimal(Value, Significant, NoDecimalLimit);
    String Mantissa = D.Digits.empty() ? "0" : D.Digits;
    Mantissa.resize(Significant, '0');
    String Out = D.Negative ? "-" : "";
    Out += Mantissa[0];
    if (Significant > 1) Out += FS.DecimalSeparator + Mantissa.substr(1);
    const Integer Exponent = D.Digits.empty() ? 0 : D.Exponent - 1;
    return Out + "E" + ExponentText(Exponent, std::clamp(Digits, 0, 4), true);
}

String CurrencyPattern(bool Negative, const TFormatSettings& FS) {
    static const char* const Positive[] = {"$1", "1$", "$ 1", "1 $"};
    static const char* const NegativeForms[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",
                                                "1-$",  "1$-",  "-1 $", "-$ 1", "1 $-", "$ 1-",
                                                "$ -1", "1- $", "($ 1)", "(1 $)"};
    return Negative ? NegativeForms[std::min<Byte>(FS.NegCurrFormat, 15)]
                    : Positive[std::min<Byte>(FS.CurrencyFormat, 3)];
}

String FormatFixedKinds(Double Value, TFloatFormat Format, Integer Precision, Integer Digits,
                        const TFormatSettings& FS) {
    Digits = std::clamp(Digits, 0, 18);
    const TDecimal D = ToDecimal(Value, Precision, Digits);
    if (D.Exponent > Precision) return FormatGeneral(Value, Precision, 0, FS);
    String IntPart, FracPart;
    SplitDecimal(D, Digits, IntPart, FracPart);
    if (Format != TFloatFormat::ffFixed) IntPart = WithThousands(IntPart, FS.ThousandSeparator);
    String Number = IntPart;
    if (Digits > 0) Number += FS.DecimalSeparator + FracPart;
    if (Format != TFloatFormat::ffCurrency) return D.Negative ? "-" + Number : Number;
    String Out;
    for (char C : CurrencyPattern(D.Negative, FS)) {
        if (C == '$')
            Out += FS.CurrencyString;
        else if (C == '1')
            Out += Number;
        else
            Out += C;
    }
    return Out;
}

// ---- FormatFloat pictures ------------------------------------------------------------------

// Splits a picture into its ';' sections, leaving quoted text intact.
std::vector<String> PictureSections(const String& Format) {
    std::vector<String> Sections(1);
    char Quote = 0;
    for (char C : Format) {
        if (Quote) {
            if (C == Quote) Quote = 0;
        } else if (C == '"' || C == '\'') {
            Quote = C;
        } else if (C == ';') {
            Sections.emplace_back();
            continue;
        }
        Sections.back() += C;
    }
    return Sections;
}

struct TPicture {
    Integer IntPlaceholders = 0;  // '0' and '#' before the point
    Integer IntZeros = 0;         // placeholders from the first '0' before the point
    Integer MinFrac = 0;          // '0' after the point
    Integer MaxFrac = 0;          // '0' and '#' after the point
    bool Thousands = false;
    bool Scientific = false;
    Integer ExponentDigits = 0;
    bool ExponentPlus = false;
};

// Walks the picture's characters outside quotes; Fn gets each with its index.
template <typename Fn>
void ForEachPictureChar(const String& Section, Fn&& Visit) {
    char Quote = 0;
    for (size_t I = 0; I < Section.size(); ++I) {
        const char C = Section[I];
        if (Quote) {
            if (C == Quote) Quote = 0;
        } else if (C == '"' || C == '\'') {
            Quote = C;
        } else {
            Visit(C, I);
        }
    }
}

bool IsExponentAt(const String& S, size_t I) {
    return (S[I] == 'E' || S[I] == 'e') && I + 1 < S.size() && (S[I + 1] == '+' || S[I + 1] == '-');
}

TPicture AnalysePicture(const String& Section) {
    TPicture P;
    bool AfterPoint = false;
    bool InExponent = false;
    bool SeenZero = false;
    ForEachPictureChar(Section, [&](char C, size_t I) {
        if (InExponent) {
            if (C == '0') ++P.ExponentDigits;
            return;
        }
        if (C == '.') {
            AfterPoint = true;
        } else if (C == ',') {
            if (!AfterPoint) P.Thousands = true;
        } else if (C == '0' || C == '#') {
            if (AfterPoint) {
                ++P.MaxFrac;
                if (C == '0') P.MinFrac = P.MaxFrac;
            } else {
                ++P.IntPlaceholders;
                SeenZero = SeenZero || C == '0';
                if (SeenZero) ++P.IntZeros;
            }
        } else if (IsExponentAt(Section, I)) {
            P.Scientific = true;
            P.ExponentPlus = Section[I + 1] == '+';
            InExponent = true;
        }
    });
    return P;
}

String ApplyPicture(const String& Section, Double Value, const TFormatSettings& FS) {
    const TPicture P = AnalysePicture(Section);
    Integer Exponent = 0;
    TDecimal D;
    if (P.Scientific) {
        // Rounded to the digits the picture shows first, so a carry moves the exponent.
        const Integer IntDigits = std::max<Integer>(P.IntPlaceholders, 1);
        D = ToDecimal(Value, IntDigits + P.MaxFrac, NoDecimalLimit);
        if (!D.Digits.empty()) {
            Exponent = D.Exponent - IntDigits;
            D.Exponent = IntDigits;
        }
    } else {
        D = ToDecimal(Value, MaxFloatDigits, P.MaxFrac);
    }
    String IntDigits, FracDigits;
    SplitDecimal(D, P.MaxFrac, IntDigits, FracDigits);
    if (IntDigits == "0") IntDigits.clear();
    if (static_cast<Integer>(IntDigits.size()) < P.IntZeros)
        IntDigits.insert(0, P.IntZeros - IntDigits.size(), '0');
    while (static_cast<Integer>(FracDigits.size()) > P.MinFrac && FracDigits.back() == '0')
        FracDigits.pop_back();

    String Out;
    Integer IntSeen = 0;
    Integer FracSeen = 0;
    bool AfterPoint = false;
    bool InExponent = false;
    const Integer Excess = static_cast<Integer>(IntDigits.size()) - P.IntPlaceholders;
    char Quote = 0;
    for (size_t I = 0; I < Section.size(); ++I) {
        const char C = Section[I];
        if (Quote) {
            if (C == Quote)
                Quote = 0;
            else
                Out += C;
            continue;
        }
        if (C == '"' || C == '\'') {
            Quote = C;
        } else if (InExponent) {
            if (C != '0') Out += C;
        } else if (C == '.') {
            AfterPoint = true;
            if (!FracDigits.empty()) Out += FS.DecimalSeparator;
        } else if (C == ',') {
            if (AfterPoint) Out += C;
        } else if (C == '0' || C == '#') {
            if (AfterPoint) {
                if (FracSeen < static_cast<Integer>(FracDigits.size())) Out += FracDigits[FracSeen];
                ++FracSeen;
                continue;
            }
            // The first placeholder takes every digit the picture has no room for.
            const Integer From = IntSeen == 0 ? 0 : Excess + IntSeen;
            const Integer To = Excess + IntSeen + 1;
            for (Integer K = std::max(From, 0); K < To; ++K) {
                Out += IntDigits[K];
                const size_t Left = IntDigits.size() - K - 1;
                if (P.Thousands && Left > 0 && Left % 3 == 0) Out += FS.ThousandSeparator;
            }
            ++IntSeen;
        } else if (IsExponentAt(Section, I)) {
            Out += C;
            Out += ExponentText(Exponent, P.ExponentDigits, P.ExponentPlus);
            InExponent = true;
            ++I;
        } else {
            Out += C;
        }
    }
    return Out;
}

}  // namespace

// ---- Strings --------------------------------------------------------------------------------

String Trim(const String& S) { return String(TrimView(S)); }

std::string_view TrimView(std::string_view S) {
    while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
    while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
    return S;
}

size_t FindLineBreak(std::string_view S, size_t From) {
    for (size_t I = From; I < S.size(); ++I)
        if (S[I] == '\r' || S[I] == '\n') return I;
    return std::string_view::npos;
}

size_t SkipLineBreaks(std::string_view S, size_t From) {
    From = std::min(From, S.size());
    while (From < S.size() && (S[From] == '\r' || S[From] == '\n')) ++From;
    return From;
}

String TrimLeft(const String& S) {
    size_t I = 0;
    while (I < S.size() && IsBlank(S[I])) ++I;
    return S.substr(I);
}

String TrimRight(const String& S) {
    size_t N = S.size();
    while (N > 0 && IsBlank(S[N - 1])) --N;
    return S.substr(0, N);
}

String UpperCase(const String& S) {
    String Out = S;
    std::transform(Out.begin(), Out.end(), Out.begin(), AsciiUpper);
    return Out;
}

String LowerCase(const String& S) {
    String Out = S;
    std::transform(Out.begin(), Out.end(), Out.begin(), AsciiLower);
    return Out;
}

String AnsiUpperCase(const String& S) { return MapChars<ToUpperChar>(S); }
String AnsiLowerCase(const String& S) { return MapChars<ToLowerChar>(S); }

Integer CompareStr(const String& S1, const String& S2) {
    const int R = S1.compare(S2);
    return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

Integer CompareText(const String& S1, const String& S2) {
    const size_t N = std::min(S1.size(), S2.size());
    for (size_t I = 0; I < N; ++I) {
        const int A = static_cast<unsigned char>(AsciiUpper(S1[I]));
        const int B = static_cast<unsigned char>(AsciiUpper(S2[I]));
        if (A != B) return A - B;
    }
    return static_cast<Integer>(S1.size()) - static_cast<Integer>(S2.size());
}

bool SameStr(const String& S1, const String& S2) { return S1 == S2; }
// ASCII case folding keeps the length: texts of other lengths differ at once.
bool SameText(const String& S1, const String& S2) { return S1.size() == S2.size() && CompareText(S1, S2) == 0; }

size_t TTextHash::operator()(const String& S) const {
    size_t Hash = 14695981039346656037ull;
    for (const char C : S) Hash = (Hash ^ size_t(static_cast<unsigned char>(AsciiUpper(C)))) * 1099511628211ull;
    return Hash;
}

bool IsValidIdent(const String& Ident) {
    const auto Alpha = [](char Ch) { return (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z') || Ch == '_'; };
    const auto Digit = [](char Ch) { return Ch >= '0' && Ch <= '9'; };
    if (Ident.empty() || !Alpha(Ident[0])) return false;
    return std::all_of(Ident.begin() + 1, Ident.end(), [&](char Ch) { return Alpha(Ch) || Digit(Ch); });
}

Integer AnsiCompareText(const String& S1, const String& S2) {
    return CompareStr(AnsiUpperCase(S1), AnsiUpperCase(S2));
}

bool AnsiSameText(const String& S1, const String& S2) { return AnsiCompareText(S1, S2) == 0; }

Integer AnsiCompareStr(const String& S1, const String& S2) {
    std::call_once(UserCollationRead, [] { UseCollation(UserCollationName()); });
    if (locale_t Collation = SystemCollation.load()) {
        const int R = strcoll_l(S1.c_str(), S2.c_str(), Collation);
        return R < 0 ? -1 : R > 0 ? 1 : CompareStr(S1, S2);
    }
    return InvariantCompare(S1, S2);
}

void SetCollationLocale(const String& Name) {
    std::call_once(UserCollationRead, [] {});
    UseCollation(Name.empty() ? UserCollationName() : Name);
}

Integer Pos(const String& SubStr, const String& S, Integer Offset) {
    if (SubStr.empty() || Offset < 0 || static_cast<size_t>(Offset) > S.size()) return -1;
    const size_t Found = S.find(SubStr, Offset);
    return Found == String::npos ? -1 : static_cast<Integer>(Found);
}

Integer PosEx(const String& SubStr, const String& S, Integer Offset) {
    return Pos(SubStr, S, Offset);
}

Integer LastDelimiter(const String& Delimiters, const String& S) {
    const size_t Found = S.find_last_of(Delimiters);
    return Found == String::npos ? -1 : static_cast<Integer>(Found);
}

bool ContainsStr(const String& Text, const String& SubText) {
    return Text.find(SubText) != String::npos;
}

bool ContainsText(const String& Text, const String& SubText) {
    return ContainsStr(AnsiUpperCase(Text), AnsiUpperCase(SubText));
}

bool StartsStr(const String& SubText, const String& Text) { return Text.starts_with(SubText); }
bool EndsStr(const String& SubText, const String& Text) { return Text.ends_with(SubText); }

bool StartsText(const String& SubText, const String& Text) {
    return SubText.size() <= Text.size() && AnsiSameText(SubText, Text.substr(0, SubText.size()));
}

bool EndsText(const String& SubText, const String& Text) {
    return SubText.size() <= Text.size() &&
           AnsiSameText(SubText, Text.substr(Text.size() - SubText.size()));
}

String Copy(const String& S, Integer Index, Integer Count) {
    Index = std::max(Index, 0);
    if (Count <= 0 || static_cast<size_t>(Index) >= S.size()) return String();
    return S.substr(Index, Count);
}

String LeftStr(const String& S, Integer Count) { return Copy(S, 0, Count); }

String RightStr(const String& S, Integer Count) {
    Count = std::clamp<Integer>(Count, 0, static_cast<Integer>(S.size()));
    return S.substr(S.size() - Count);
}

String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags) {
    if (OldPattern.empty()) return S;
    const bool IgnoreCase = Flags.Contains(TReplaceFlag::rfIgnoreCase);
    // Case folding keeps byte positions, so a match in the folded text is a match in S.
    const String Haystack = IgnoreCase ? AnsiUpperCase(S) : S;
    const String Needle = IgnoreCase ? AnsiUpperCase(OldPattern) : OldPattern;
    String Out;
    size_t From = 0;
    for (;;) {
        const size_t Found = Haystack.find(Needle, From);
        if (Found == String::npos) break;
        Out.append(S, From, Found - From);
        Out += NewPattern;
        From = Found + Needle.size();
        if (!Flags.Contains(TReplaceFlag::rfReplaceAll)) break;
    }
    Out.append(S, From);
    return Out;
}

String StringOfChar(char Ch, Integer Count) { return String(std::max(Count, 0), Ch); }

String QuotedStr(const String& S) { return AnsiQuotedStr(S, '\''); }

String AnsiQuotedStr(const String& S, char Quote) {
    String Out(1, Quote);
    for (char C : S) {
        Out += C;
        if (C == Quote) Out += C;
    }
    return Out + Quote;
}

String AnsiDequotedStr(const String& S, char Quote) {
    if (S.empty() || S[0] != Quote) return S;
    String Out;
    for (size_t I = 1; I < S.size(); ++I) {
        if (S[I] == Quote) {
            if (I + 1 < S.size() && S[I + 1] == Quote)
                ++I;
            else
                break;
        }
        Out += S[I];
    }
    return Out;
}

std::vector<String> SplitString(const String& S, const String& Delimiters) {
    std::vector<String> Parts(1);
    for (char C : S) {
        if (Delimiters.find(C) != String::npos)
            Parts.emplace_back();
        else
            Parts.back() += C;
    }
    return Parts;
}

String Join(const std::vector<String>& Parts, const String& Separator) {
    String Out;
    for (size_t I = 0; I < Parts.size(); ++I) {
        if (I > 0) Out += Separator;
        Out += Parts[I];
    }
    return Out;
}

Integer UTF8Length(const String& S) {
    Integer N = 0;
    for (size_t I = 0; I < S.size();) {
        DecodeUTF8(S, I);
        ++N;
    }
    return N;
}

String ReplaceInvalidUTF8(const String& S, char Substitute) {
    String Out;
    Out.reserve(S.size());
    for (size_t I = 0; I < S.size();) {
        const size_t Start = I;
        // A bad sequence is taken one byte at a time; a real U+FFFD is three bytes long.
        if (DecodeUTF8(S, I) == ReplacementChar && I - Start == 1)
            Out += Substitute;
        else
            Out.append(S, Start, I - Start);
    }
    return Out;
}

std::u16string UTF8ToUTF16(const String& S) {
    std::u16string Out;
    for (size_t I = 0; I < S.size();) {
        const char32_t C = DecodeUTF8(S, I);
        if (C >= 0x10000) {
            Out += static_cast<char16_t>(0xD800 + ((C - 0x10000) >> 10));
            Out += static_cast<char16_t>(0xDC00 + ((C - 0x10000) & 0x3FF));
        } else {
            Out += static_cast<char16_t>(C);
        }
    }
    return Out;
}

String UTF16ToUTF8(std::u16string_view S) {
    String Out;
    for (size_t I = 0; I < S.size(); ++I) {
        char32_t C = S[I];
        if (C >= 0xD800 && C <= 0xDBFF && I + 1 < S.size() && S[I + 1] >= 0xDC00 &&
            S[I + 1] <= 0xDFFF) {
            C = 0x10000 + ((C - 0xD800) << 10) + (S[++I] - 0xDC00);
        } else if (C >= 0xD800 && C <= 0xDFFF) {
            C = ReplacementChar;  // unpaired surrogate
        }
        AppendUTF8(Out, C);
    }
    return Out;
}

// ---- Integers -------------------------------------------------------------------------------

String IntToStr(Integer Value) { return std::to_string(Value); }
String IntToStr(Int64 Value) { return std::to_string(Value); }

String IntToHex(Integer Value, Integer Digits) {
    return IntToHex(static_cast<Int64>(static_cast<Cardinal>(Value)), Digits);
}

String IntToHex(Int64 Value, Integer Digits) {
    char Buffer[20];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<UInt64>(Value), 16).ptr;
    String Out = UpperCase(String(Buffer, End));
    if (static_cast<Integer>(Out.size()) < Digits) Out.insert(0, Digits - Out.size(), '0');
    return Out;
}

bool TryStrToInt(const String& S, Integer& Value) {
    Int64 Wide = 0;
    if (!ParseInteger(S, 32, Wide)) return false;
    Value = static_cast<Integer>(Wide);
    return true;
}

bool TryStrToInt64(const String& S, Int64& Value) { return ParseInteger(S, 64, Value); }

Integer StrToInt(const String& S) {
    Integer Value = 0;
    if (!TryStrToInt(S, Value)) InvalidInteger(S);
    return Value;
}

Int64 StrToInt64(const String& S) {
    Int64 Value = 0;
    if (!TryStrToInt64(S, Value)) InvalidInteger(S);
    return Value;
}

Integer StrToIntDef(const String& S, Integer Default) {
    Integer Value = 0;
    return TryStrToInt(S, Value) ? Value : Default;
}

Int64 StrToInt64Def(const String& S, Int64 Default) {
    Int64 Value = 0;
    return TryStrToInt64(S, Value) ? Value : Default;
}

// ---- Floating point -------------------------------------------------------------------------

String FloatToStrF(Double Value, TFloatFormat Format, Integer Precision, Integer Digits) {
    return FloatToStrF(Value, Format, Precision, Digits, FormatSettings);
}

String FloatToStrF(Double Value, TFloatFormat Format, Integer Precision, Integer Digits,
                   const TFormatSettings& Settings) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    switch (Format) {
        case TFloatFormat::ffGeneral:
            return FormatGeneral(Value, Precision, Digits, Settings);
        case TFloatFormat::ffExponent:
            return FormatExponent(Value, Precision, Digits, Settings);
        default:
            return FormatFixedKinds(Value, Format, Precision, Digits, Settings);
    }
}

String FloatToStr(Double Value) { return FloatToStr(Value, FormatSettings); }

String FloatToStr(Double Value, const TFormatSettings& Settings) {
    return FloatToStrF(Value, TFloatFormat::ffGeneral, MaxFloatDigits, 0, Settings);
}

String FormatFloat(const String& Format, Double Value) {
    return FormatFloat(Format, Value, FormatSettings);
}

String FormatFloat(const String& Format, Double Value, const TFormatSettings& Settings) {
    if (std::isnan(Value) || std::isinf(Value) || Format.empty()) return FloatToStr(Value, Settings);
    const std::vector<String> Sections = PictureSections(Format);
    const auto SectionOrFirst = [&](size_t Index) {
        return Index < Sections.size() && !Sections[Index].empty() ? Sections[Index] : Sections[0];
    };
    if (Value == 0) return ApplyPicture(SectionOrFirst(2), 0, Settings);
    if (Value > 0 || Sections.size() < 2 || Sections[1].empty()) {
        const String Text = ApplyPicture(Sections[0], std::fabs(Value), Settings);
        if (Value > 0) return Text;
        // A value that rounds to zero in the picture shows no sign.
        const TPicture P = AnalysePicture(Sections[0]);
        const bool RoundsToZero =
            !P.Scientific && ToDecimal(Value, MaxFloatDigits, P.MaxFrac).Digits.empty();
        return RoundsToZero ? Text : "-" + Text;
    }
    return ApplyPicture(Sections[1], std::fabs(Value), Settings);
}

bool TryStrToFloat(const String& S, Double& Value) {
    return TryStrToFloat(S, Value, FormatSettings);
}

bool TryStrToFloat(const String& S, Double& Value, const TFormatSettings& Settings) {
    size_t I = 0;
    size_t End = S.size();
    while (I < End && S[I] == ' ') ++I;
    while (End > I && S[End - 1] == ' ') --End;
    String Clean;  // the number in from_chars' syntax
    if (I < End && (S[I] == '+' || S[I] == '-')) {
        if (S[I] == '-') Clean += '-';
        ++I;
    }
    size_t MantissaDigits = 0;
    bool SeenPoint = false;
    for (; I < End; ++I) {
        const char C = S[I];
        if (C >= '0' && C <= '9') {
            ++MantissaDigits;
            Clean += C;
        } else if (C == Settings.DecimalSeparator && !SeenPoint) {
            SeenPoint = true;
            Clean += '.';
        } else {
            break;
        }
    }
    if (MantissaDigits == 0) return false;
    if (I < End && (S[I] == 'E' || S[I] == 'e')) {
        Clean += 'e';
        ++I;
        if (I < End && (S[I] == '+' || S[I] == '-')) Clean += S[I++];
        size_t ExponentDigits = 0;
        for (; I < End && S[I] >= '0' && S[I] <= '9'; ++I, ++ExponentDigits) Clean += S[I];
        if (ExponentDigits == 0) return false;
    }
    if (I != End) return false;
    Double Result = 0;
    const auto [Ptr, Error] = std::from_chars(Clean.data(), Clean.data() + Clean.size(), Result);
    if (Error != std::errc() || Ptr != Clean.data() + Clean.size()) return false;
    Value = Result;
    return true;
}

Double StrToFloat(const String& S) { return StrToFloat(S, FormatSettings); }

Double StrToFloat(const String& S, const TFormatSettings& Settings) {
    Double Value = 0;
    if (!TryStrToFloat(S, Value, Settings))
        throw EConvertError("'" + S + "' is not a valid floating point value");
    return Value;
}

Double StrToFloatDef(const String& S, Double Default) {
    return StrToFloatDef(S, Default, FormatSettings);
}

Double StrToFloatDef(const String& S, Double Default, const TFormatSettings& Settings) {
    Double Value = 0;
    return TryStrToFloat(S, Value, Settings) ? Value : Default;
}

namespace {
Int64 CheckedToInt64(Double Value) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr Double Limit = 9223372036854775808.0;
    if (std::isnan(Value) || Value >= Limit || Value < -Limit)
        throw EInvalidOp("Invalid floating point operation");
    return static_cast<Int64>(Value);
}
}  // namespace

Int64 Round(Double Value) {
    Double Whole = std::floor(Value);
    const Double Rest = Value - Whole;
    if (Rest > 0.5 || (Rest == 0.5 && std::fmod(Whole, 2.0) != 0)) Whole += 1;
    return CheckedToInt64(Whole);
}

Int64 Trunc(Double Value) { return CheckedToInt64(std::trunc(Value)); }
Double Frac(Double Value) { return Value - std::trunc(Value); }
Double Int(Double Value) { return std::trunc(Value); }

// ---- Random numbers -------------------------------------------------------------------------

namespace {
std::atomic<Cardinal> RandSeed{0};
}  // namespace

// The low 32 bits of the milliseconds since the epoch.
void Randomize() { RandSeed = Cardinal(std::llround(Now() * MSecsPerDay)); }

// The platform's linear congruence; the high bits of seed times range give the number.
Integer Random(Integer Range) {
    Cardinal Seed = RandSeed.load(std::memory_order_relaxed) * 134775813u + 1u;
    RandSeed.store(Seed, std::memory_order_relaxed);
    return Range <= 0 ? 0 : Integer((uint64_t(Seed) * uint64_t(Range)) >> 32);
}

bool SameValue(Double A, Double B, Double Epsilon) {
    if (Epsilon == 0) Epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
    return A > B ? A - B <= Epsilon : B - A <= Epsilon;
}

// ---- Booleans -------------------------------------------------------------------------------

String BoolToStr(bool B, bool UseBoolStrs) {
    if (UseBoolStrs) return B ? "True" : "False";
    return B ? "-1" : "0";
}

bool TryStrToBool(const String& S, bool& Value) {
    const String Text = Trim(S);
    if (SameText(Text, "True")) {
        Value = true;
    } else if (SameText(Text, "False")) {
        Value = false;
    } else {
        Double Number = 0;
        if (!TryStrToFloat(Text, Number)) return false;
        Value = Number != 0;
    }
    return true;
}

bool StrToBool(const String& S) {
    bool Value = false;
    if (!TryStrToBool(S, Value)) throw EConvertError("'" + S + "' is not a valid boolean value");
    return Value;
}

bool StrToBoolDef(const String& S, bool Default) {
    bool Value = false;
    return TryStrToBool(S, Value) ? Value : Default;
}
