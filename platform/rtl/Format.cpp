// The platform's Format.
#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/rtl/SysUtils.h"

namespace {

using TKind = TVarRec::TKind;

class TFormatter {
public:
    TFormatter(const String& Fmt, std::initializer_list<TVarRec> Args, const TFormatSettings& FS)
        : FFmt(Fmt), FArgs(Args), FSettings(FS) {}

    String Run() {
        while (FPos < FFmt.size()) {
            const size_t Percent = FFmt.find('%', FPos);
            FOut.append(FFmt, FPos, Percent == String::npos ? String::npos : Percent - FPos);
            if (Percent == String::npos) break;
            FPos = Percent + 1;
            if (Peek() == '%') {
                FOut += '%';
                ++FPos;
            } else {
                Specifier();
            }
        }
        return FOut;
    }

private:
    const String& FFmt;
    std::initializer_list<TVarRec> FArgs;
    const TFormatSettings& FSettings;
    String FOut;
    size_t FPos = 0;
    size_t FArgIndex = 0;

    char Peek() const { return FPos < FFmt.size() ? FFmt[FPos] : '\0'; }

    [[noreturn]] void Invalid() const {
        throw EConvertError("Format '" + FFmt + "' invalid or incompatible with argument");
    }

    const TVarRec& NextArg() {
        if (FArgIndex >= FArgs.size()) throw EConvertError("No argument for format '" + FFmt + "'");
        return FArgs.begin()[FArgIndex++];
    }

    // A number written in the specifier, or "*" taking it from the arguments.
    std::optional<Integer> Number() {
        if (Peek() == '*') {
            ++FPos;
            const TVarRec& Arg = NextArg();
            if (Arg.Kind() != TKind::vkInteger) Invalid();
            return static_cast<Integer>(Arg.AsInt64());
        }
        if (Peek() < '0' || Peek() > '9') return std::nullopt;
        Integer Value = 0;
        const auto [End, Error] =
            std::from_chars(FFmt.data() + FPos, FFmt.data() + FFmt.size(), Value);
        if (Error != std::errc()) Invalid();
        FPos = End - FFmt.data();
        return Value;
    }

    void Specifier() {
        bool Left = false;
        if (Peek() == '-') {
            Left = true;
            ++FPos;
        }
        std::optional<Integer> Width = Number();
        if (!Left && Width && Peek() == ':') {
            ++FPos;
            FArgIndex = static_cast<size_t>(std::max(*Width, 0));
            if (Peek() == '-') {
                Left = true;
                ++FPos;
            }
            Width = Number();
        }
        std::optional<Integer> Precision;
        if (Peek() == '.') {
            ++FPos;
            Precision = Number().value_or(0);
        }
        if (FPos >= FFmt.size()) Invalid();
        const char Type = static_cast<char>(FFmt[FPos++] & ~0x20);  // either case
        const String Text = Convert(Type, NextArg(), Precision);
        const Integer Pad = Width.value_or(0) - UTF8Length(Text);
        if (Pad > 0 && !Left) FOut.append(Pad, ' ');
        FOut += Text;
        if (Pad > 0 && Left) FOut.append(Pad, ' ');
    }

    static bool IsInteger(const TVarRec& Arg) {
        return Arg.Kind() == TKind::vkInteger || Arg.Kind() == TKind::vkInt64 ||
               Arg.Kind() == TKind::vkUInt64;
    }

    static String ZeroPadded(String Digits, std::optional<Integer> Precision) {
        const Integer MinDigits = Precision.value_or(0);
        if (static_cast<Integer>(Digits.size()) < MinDigits)
            Digits.insert(0, MinDigits - Digits.size(), '0');
        return Digits;
    }

    // The argument's bits as the platform's unsigned view of its width.
    static UInt64 Unsigned(const TVarRec& Arg) {
        if (Arg.Kind() == TKind::vkInteger) return static_cast<Cardinal>(Arg.AsInt64());
        if (Arg.Kind() == TKind::vkInt64) return static_cast<UInt64>(Arg.AsInt64());
        return Arg.AsUInt64();
    }

    String Convert(char Type, const TVarRec& Arg, std::optional<Integer> Precision) const {
        switch (Type) {
            case 'D': {
                if (!IsInteger(Arg)) Invalid();
                if (Arg.Kind() == TKind::vkUInt64)
                    return ZeroPadded(std::to_string(Arg.AsUInt64()), Precision);
                const Int64 V = Arg.AsInt64();
                const UInt64 Magnitude = V < 0 ? UInt64(0) - static_cast<UInt64>(V) : V;
                return (V < 0 ? "-" : "") + ZeroPadded(std::to_string(Magnitude), Precision);
            }
            case 'U':
                if (!IsInteger(Arg)) Invalid();
                return ZeroPadded(std::to_string(Unsigned(Arg)), Precision);
            case 'X':
                if (!IsInteger(Arg)) Invalid();
                return IntToHex(static_cast<Int64>(Unsigned(Arg)), Precision.value_or(0));
            case 'P':
                if (Arg.Kind() != TKind::vkPointer) Invalid();
                return IntToHex(static_cast<Int64>(reinterpret_cast<uintptr_t>(Arg.AsPointer())),
                                static_cast<Integer>(sizeof(void*) * 2));
            case 'S': {
                if (Arg.Kind() != TKind::vkString && Arg.Kind() != TKind::vkChar) Invalid();
                const String Text(Arg.AsString());
                return Precision ? TruncatedChars(Text, *Precision) : Text;
            }
            case 'E':
                return Float(Arg, TFloatFormat::ffExponent, Precision.value_or(15), 3);
            case 'F':
                return Float(Arg, TFloatFormat::ffFixed, 18, Precision.value_or(2));
            case 'G':
                return Float(Arg, TFloatFormat::ffGeneral, Precision.value_or(15), 3);
            case 'N':
                return Float(Arg, TFloatFormat::ffNumber, 18, Precision.value_or(2));
            case 'M':
                return Float(Arg, TFloatFormat::ffCurrency, 18,
                             Precision.value_or(FSettings.CurrencyDecimals));
            default:
                Invalid();
        }
    }

    String Float(const TVarRec& Arg, TFloatFormat Kind, Integer Precision, Integer Digits) const {
        if (Arg.Kind() != TKind::vkFloat) Invalid();
        return FloatToStrF(Arg.AsFloat(), Kind, Precision, Digits, FSettings);
    }

    // The first Count characters (code points) of Text.
    static String TruncatedChars(const String& Text, Integer Count) {
        size_t I = 0;
        for (Integer N = 0; N < Count && I < Text.size(); ++N) {
            ++I;
            while (I < Text.size() && (static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80) ++I;
        }
        return Text.substr(0, I);
    }
};

}  // namespace

String Format(const String& Fmt, std::initializer_list<TVarRec> Args) {
    return Format(Fmt, Args, FormatSettings);
}

String Format(const String& Fmt, std::initializer_list<TVarRec> Args,
              const TFormatSettings& Settings) {
    return TFormatter(Fmt, Args, Settings).Run();
}
