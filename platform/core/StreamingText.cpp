// The text form of the component stream, as people read and diff it:
//     object Name: TClass
//       Prop = value
//       object Child: TClass
//       end
//     end
// Values are numbers, 'quoted' strings (control characters as #N), identifiers, True/False/nil,
// sets [a, b], lists ( ... ), binary data { hex } and collections < item ... end >.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/core/Streaming.h"
#include "platform/core/StreamingPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

using StreamingPrivate::Signature;
using StreamingPrivate::TBytesReader;

bool IsIdentStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
bool IsIdentChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }

// An identifier, or dotted ones ("Font.Name", "Owner.Button1").
bool IsDottedIdent(const String& S) {
    bool Start = true;
    for (const char C : S) {
        if (Start ? !IsIdentStart(C) : !(IsIdentChar(C) || C == '.')) return false;
        Start = C == '.';
    }
    return !S.empty() && !Start;
}

// The shortest text that reads back as the same double, always with a point or an exponent.
String FloatText(double Value) {
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    String Text(Buffer, End);
    if (Text.find_first_of(".e") == String::npos) Text += ".0";
    return Text;
}

String Quoted(const String& S) {
    String Out;
    bool Open = false;
    for (const char C : S) {
        const auto Code = static_cast<unsigned char>(C);
        if (Code < ' ' || Code == 0x7F) {
            if (Open) Out += '\'';
            Open = false;
            Out += '#' + std::to_string(Code);
            continue;
        }
        if (!Open) Out += '\'';
        Open = true;
        Out += C == '\'' ? "''" : String(1, C);
    }
    if (Open) Out += '\'';
    return Out.empty() ? "''" : Out;
}

// ---------------------------------------------------------------------------------------------
// Binary to text

class TBinaryToText {
public:
    TBinaryToText(std::string_view Data, TStream* Output) : FData(Data), FOutput(Output) {}

    void Convert() {
        if (FData.compare(0, 4, std::string_view(Signature, 4)) != 0) Fail("Invalid stream format");
        FPos = 4;
        ConvertObject(0);
    }

private:
    // Depth counts the objects, lists and collections open; properties are indented one more.
    void ConvertObject(Integer Depth) {
        if (Depth >= MaxStreamNesting) Fail(NestingTooDeep());
        const String ClassName = Ident(ShortString());
        const String Name = ShortString();
        if (!Name.empty()) Ident(Name);
        Line(Depth, "object " + (Name.empty() ? ClassName : Name + ": " + ClassName));
        while (!EndOfList()) ConvertProperty(Depth, Depth + 1);
        ++FPos;
        while (!EndOfList()) ConvertObject(Depth + 1);
        ++FPos;
        Line(Depth, "end");
    }

    void ConvertProperty(Integer Depth, Integer Indent) {
        const String Name = Ident(ShortString());
        Write(Spaces(Indent) + Name + " = ");
        ConvertValue(Depth, Indent);
        Write("\n");
    }

    void ConvertValue(Integer Depth, Integer Indent) {
        using enum TValueType;
        const TValueType Type = Value();
        switch (Type) {
            case vaList:
                if (Depth + 1 >= MaxStreamNesting) Fail(NestingTooDeep());
                Write("(");
                while (!EndOfList()) {
                    Write("\n" + Spaces(Indent + 1));
                    ConvertValue(Depth + 1, Indent + 1);
                }
                ++FPos;
                Write(")");
                break;
            case vaInt8: Write(std::to_string(Fixed<std::int8_t>())); break;
            case vaInt16: Write(std::to_string(Fixed<std::int16_t>())); break;
            case vaInt32: Write(std::to_string(Fixed<std::int32_t>())); break;
            case vaInt64: Write(std::to_string(Fixed<Int64>())); break;
            case vaDouble:
            case vaDate: Write(Float(Fixed<double>())); break;
            case vaSingle: Write(Float(Fixed<float>())); break;
            case vaExtended: {
                const auto Mantissa = Fixed<std::uint64_t>();
                Write(Float(StreamingPrivate::ExtendedToDouble(Mantissa, Fixed<std::uint16_t>())));
                break;
            }
            case vaString: Write(Quoted(ShortString())); break;
            case vaLString:
            case vaUTF8String: Write(Quoted(Bytes(Fixed<std::int32_t>()))); break;
            case vaIdent: Write(Ident(ShortString())); break;
            case vaFalse: Write("False"); break;
            case vaTrue: Write("True"); break;
            case vaNil: Write("nil"); break;
            case vaSet: {
                String Members;
                for (String Member; !(Member = ShortString()).empty();)
                    Members += (Members.empty() ? "" : ", ") + Ident(Member);
                Write("[" + Members + "]");
                break;
            }
            case vaBinary: ConvertBinary(Indent); break;
            case vaCollection: ConvertCollection(Depth + 1, Indent); break;
            default: Fail("Unsupported value type " + std::to_string(Integer(Type)));
        }
    }

    void ConvertBinary(Integer Indent) {
        static const char Digits[] = "0123456789ABCDEF";
        const String Data = Bytes(Fixed<std::int32_t>());
        Write("{");
        for (size_t I = 0; I < Data.size(); ++I) {
            if (I % 32 == 0) Write("\n" + Spaces(Indent + 1));
            const auto B = static_cast<unsigned char>(Data[I]);
            Write(String{Digits[B >> 4], Digits[B & 15]});
        }
        Write("}");
    }

    void ConvertCollection(Integer Depth, Integer Indent) {
        if (!EndOfList() && Depth >= MaxStreamNesting) Fail(NestingTooDeep());
        Write("<");
        while (!EndOfList()) {
            if (Value() != TValueType::vaList) Fail("Invalid collection item");
            Write("\n");
            Line(Indent + 1, "item");
            while (!EndOfList()) ConvertProperty(Depth, Indent + 2);
            ++FPos;
            Write(Spaces(Indent + 1) + "end");
        }
        ++FPos;
        Write(">");
    }

    [[noreturn]] void Fail(const String& What) const {
        throw EReadError(What + " at byte " + std::to_string(FPos));
    }
    String Float(double Value) const {
        if (!std::isfinite(Value)) Fail("Invalid floating-point value");
        return FloatText(Value);
    }
    const String& Ident(const String& S) const {
        if (!IsDottedIdent(S)) Fail("Invalid identifier '" + S + "'");
        return S;
    }
    void Need(size_t Count) const {
        if (Count > FData.size() - FPos) Fail("Unexpected end of stream");
    }
    bool EndOfList() const {
        Need(1);
        return FData[FPos] == 0;
    }
    TValueType Value() {
        Need(1);
        return TValueType(static_cast<unsigned char>(FData[FPos++]));
    }
    template <typename T>
    T Fixed() {
        Need(sizeof(T));
        T Result;
        std::memcpy(&Result, FData.data() + FPos, sizeof(T));
        FPos += sizeof(T);
        return Result;
    }
    String Bytes(Int64 Count) {
        if (Count < 0) Fail("Invalid length");
        Need(size_t(Count));
        String Result(FData.substr(FPos, size_t(Count)));
        FPos += size_t(Count);
        return Result;
    }
    String ShortString() { return Bytes(static_cast<unsigned char>(Fixed<char>())); }
    static String Spaces(Integer Indent) { return String(size_t(Indent) * 2, ' '); }
    void Line(Integer Indent, const String& Text) { Write(Spaces(Indent) + Text + "\n"); }
    void Write(const String& Text) { FOutput->WriteBuffer(Text.data(), Int64(Text.size())); }

    std::string_view FData;
    TStream* FOutput;
    size_t FPos = 0;
};

// ---------------------------------------------------------------------------------------------
// Text to binary

class TTextToBinary {
public:
    // Base: where Output will begin in the stream it goes to, for Lines.
    TTextToBinary(std::string_view Text, String& Output, Int64 Base, std::vector<TTextPosition>* Lines)
        : FText(Text), FOutput(Output), FBase(Base), FLines(Lines) {}

    void Convert() {
        FOutput.append(Signature, sizeof(Signature));
        Next();
        ConvertObject(0);
        if (FToken != tkEnd) Fail("Text after the end of the form");
    }

private:
    enum TToken { tkEnd, tkIdent, tkInteger, tkFloat, tkString, tkBinary, tkSymbol };

    void ConvertObject(Integer Depth) {
        if (Depth >= MaxStreamNesting) Fail(NestingTooDeep());
        if (!IsKeyword("object")) Fail("'object' expected");
        Mark();
        Next();
        String Name, ClassName = Identifier();
        if (FToken == tkSymbol && FValue == ":") {
            Next();
            Name = std::exchange(ClassName, Identifier());
        }
        ShortString(ClassName);
        ShortString(Name);
        while (FToken == tkIdent && !IsKeyword("object") && !IsKeyword("end")) ConvertProperty(Depth);
        Value(TValueType::vaNull);
        while (IsKeyword("object")) ConvertObject(Depth + 1);
        Value(TValueType::vaNull);
        if (!IsKeyword("end")) Fail("'end' expected");
        Next();
    }

    void ConvertProperty(Integer Depth) {
        Mark();
        ShortString(Identifier());
        Symbol("=");
        ConvertValue(Depth);
    }

    void ConvertValue(Integer Depth) {
        using enum TValueType;
        if (FToken == tkInteger) return ConvertInteger();
        if (FToken == tkFloat) return ConvertFloat();
        if (FToken == tkString) return ConvertString();
        if (FToken == tkBinary) {
            if (FValue.size() > size_t(INT32_MAX)) Fail("Binary data too long");
            Value(vaBinary);
            Fixed(std::int32_t(FValue.size()));
            Write(FValue);
            return Next();
        }
        if (FToken == tkIdent) {
            const String Ident = Identifier();
            if (SameText(Ident, "True")) Value(vaTrue);
            else if (SameText(Ident, "False")) Value(vaFalse);
            else if (SameText(Ident, "nil")) Value(vaNil);
            else {
                Value(vaIdent);
                ShortString(Ident);
            }
            return;
        }
        if (FToken != tkSymbol) Fail("Value expected");
        const String Open = FValue;
        Next();
        if (Open == "[") return ConvertSet();
        if (Open == "(") return ConvertList(Depth + 1);
        if (Open == "<") return ConvertCollection(Depth + 1);
        Fail("Value expected");
    }

    void ConvertInteger() {
        errno = 0;
        char* End = nullptr;
        const long long V = std::strtoll(FValue.c_str(), &End, 10);
        if (errno == ERANGE || *End) Fail("Number out of range");
        Next();
        using enum TValueType;
        if (V >= -128 && V <= 127) {
            Value(vaInt8);
            Fixed(std::int8_t(V));
        } else if (V >= -32768 && V <= 32767) {
            Value(vaInt16);
            Fixed(std::int16_t(V));
        } else if (V >= INT32_MIN && V <= INT32_MAX) {
            Value(vaInt32);
            Fixed(std::int32_t(V));
        } else {
            Value(vaInt64);
            Fixed(Int64(V));
        }
    }

    void ConvertFloat() {
        double V = 0;
        const auto [End, Error] = std::from_chars(FValue.data(), FValue.data() + FValue.size(), V);
        if (Error != std::errc() || End != FValue.data() + FValue.size() || !std::isfinite(V)) Fail("Number out of range");
        Next();
        Value(TValueType::vaDouble);
        Fixed(V);
    }

    void ConvertString() {
        String S = std::move(FValue);
        Next();
        while (FToken == tkSymbol && FValue == "+") {
            Next();
            if (FToken != tkString) Fail("String expected");
            S += FValue;
            Next();
        }
        if (S.size() <= 255) {
            Value(TValueType::vaString);
            ShortString(S);
            return;
        }
        if (S.size() > size_t(INT32_MAX)) Fail("String too long");
        Value(TValueType::vaLString);
        Fixed(std::int32_t(S.size()));
        Write(S);
    }

    void ConvertSet() {
        Value(TValueType::vaSet);
        while (!(FToken == tkSymbol && FValue == "]")) {
            ShortString(Identifier());
            if (FToken == tkSymbol && FValue == ",") Next();
            else if (!(FToken == tkSymbol && FValue == "]")) Fail("',' or ']' expected");
        }
        Next();
        ShortString("");
    }

    void ConvertList(Integer Depth) {
        if (Depth >= MaxStreamNesting) Fail(NestingTooDeep());
        Value(TValueType::vaList);
        while (!(FToken == tkSymbol && FValue == ")")) ConvertValue(Depth);
        Next();
        Value(TValueType::vaNull);
    }

    void ConvertCollection(Integer Depth) {
        if (IsKeyword("item") && Depth >= MaxStreamNesting) Fail(NestingTooDeep());
        Value(TValueType::vaCollection);
        while (IsKeyword("item")) {
            Next();
            Value(TValueType::vaList);
            while (FToken == tkIdent && !IsKeyword("end")) ConvertProperty(Depth);
            if (!IsKeyword("end")) Fail("'end' expected");
            Next();
            Value(TValueType::vaNull);
        }
        Symbol(">");
        Value(TValueType::vaNull);
    }

    // Tokens.
    void Next() {
        FPos = FTokenEnd;
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos])))
            if (FText[FPos++] == '\n') ++FLine;
        FValue.clear();
        if (FPos >= FText.size()) {
            FToken = tkEnd;
            FTokenEnd = FPos;
            return;
        }
        size_t P = FPos;
        const char C = FText[P];
        if (IsIdentStart(C)) {
            while (P < FText.size() && (IsIdentChar(FText[P]) || FText[P] == '.')) ++P;
            FToken = tkIdent;
            FValue = FText.substr(FPos, P - FPos);
            if (!IsDottedIdent(FValue)) Fail("Invalid identifier '" + FValue + "'");
        } else if (std::isdigit(static_cast<unsigned char>(C)) || (C == '-' && P + 1 < FText.size())) {
            P = ReadNumber(P + 1);
        } else if (C == '\'' || C == '#') {
            P = ReadString(P);
            FToken = tkString;
        } else if (C == '{') {
            P = ReadBinary(P + 1);
            FToken = tkBinary;
        } else {
            ++P;
            FToken = tkSymbol;
            FValue = String(1, C);
            if (!std::strchr("=:[](){}<>,+", C)) Fail("Invalid character");
        }
        FTokenEnd = P;
    }

    // Digits, then a fraction and an exponent for a float.
    size_t ReadNumber(size_t P) {
        const auto Digits = [&] {
            const size_t Start = P;
            while (P < FText.size() && std::isdigit(static_cast<unsigned char>(FText[P]))) ++P;
            return P > Start;
        };
        bool Valid = Digits() || std::isdigit(static_cast<unsigned char>(FText[FPos]));
        FToken = tkInteger;
        if (P < FText.size() && FText[P] == '.') {
            ++P;
            Valid = Valid && Digits();
            FToken = tkFloat;
        }
        if (P < FText.size() && (FText[P] == 'e' || FText[P] == 'E')) {
            if (++P < FText.size() && (FText[P] == '+' || FText[P] == '-')) ++P;
            Valid = Valid && Digits();
            FToken = tkFloat;
        }
        if (!Valid || (P < FText.size() && IsIdentChar(FText[P]))) Fail("Invalid number");
        FValue = FText.substr(FPos, P - FPos);
        return P;
    }

    // 'quoted' pieces and #N character codes, run together.
    size_t ReadString(size_t P) {
        while (P < FText.size() && (FText[P] == '\'' || FText[P] == '#')) {
            if (FText[P] == '#') {
                size_t End = ++P;
                while (End < FText.size() && std::isdigit(static_cast<unsigned char>(FText[End]))) ++End;
                if (End == P || End - P > 3) Fail("Invalid character code");
                const int Code = std::stoi(String(FText.substr(P, End - P)));
                if (Code > 255) Fail("Invalid character code");
                FValue += char(Code);
                P = End;
                continue;
            }
            for (++P;; ++P) {
                if (P >= FText.size() || FText[P] == '\n') Fail("Unterminated string");
                if (FText[P] == '\'') {
                    if (P + 1 < FText.size() && FText[P + 1] == '\'') {
                        FValue += '\'';
                        ++P;
                        continue;
                    }
                    ++P;
                    break;
                }
                FValue += FText[P];
            }
        }
        return P;
    }

    // Hex digits and white space up to "}".
    size_t ReadBinary(size_t P) {
        int High = -1;
        for (;; ++P) {
            if (P >= FText.size()) Fail("'}' expected");
            const char C = FText[P];
            if (C == '}') break;
            if (C == '\n') ++FLine;
            if (std::isspace(static_cast<unsigned char>(C))) continue;
            const int Digit = HexValue(C);
            if (Digit < 0) Fail("Invalid binary data");
            if (High < 0) High = Digit;
            else FValue += char(High << 4 | Digit), High = -1;
        }
        if (High >= 0) Fail("Invalid binary data");
        return P + 1;
    }

    static int HexValue(char C) {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        return -1;
    }

    bool IsKeyword(const char* Word) const { return FToken == tkIdent && SameText(FValue, Word); }
    String Identifier() {
        if (FToken != tkIdent) Fail("Identifier expected");
        String Ident = std::move(FValue);
        if (Ident.size() > 255) Fail("Identifier too long");
        Next();
        return Ident;
    }
    void Symbol(const char* S) {
        if (FToken != tkSymbol || FValue != S) Fail(String("'") + S + "' expected");
        Next();
    }
    [[noreturn]] void Fail(const String& What) const { throw EReadError(What + " at line " + std::to_string(FLine)); }
    // Where the next property or object begins in the binary form.
    void Mark() {
        if (FLines) FLines->push_back({FBase + Int64(FOutput.size()), FLine});
    }

    void Value(TValueType Type) { FOutput += char(Type); }
    void ShortString(const String& S) {
        if (S.size() > 255) Fail("Identifier too long");
        FOutput += char(Byte(S.size()));
        Write(S);
    }
    template <typename T>
    void Fixed(T Value) {
        FOutput.append(reinterpret_cast<const char*>(&Value), sizeof(T));
    }
    void Write(const String& S) { FOutput += S; }

    std::string_view FText;
    String& FOutput;
    Int64 FBase;
    std::vector<TTextPosition>* FLines;
    size_t FPos = 0, FTokenEnd = 0;
    Integer FLine = 1;
    TToken FToken = tkEnd;
    String FValue;
};

// The bytes from the stream's position to its end, which it then reaches: in place when the stream
// lies in memory and InPlace (nothing writes to it while they are used), else read into Copy.
std::string_view ReadRest(TStream* Stream, String& Copy, bool InPlace = true) {
    const Int64 Start = Stream->Position(), Count = std::max<Int64>(0, Stream->Size() - Start);
    if (auto* Memory = dynamic_cast<TCustomMemoryStream*>(Stream); InPlace && Memory && Count > 0) {
        Stream->Seek(Count, TSeekOrigin::soCurrent);
        return {static_cast<const char*>(Memory->Memory()) + Start, size_t(Count)};
    }
    Copy.resize(size_t(Count));
    Stream->ReadBuffer(Copy.data(), Count);
    return Copy;
}

String TextToBinary(TStream* Input, Int64 Base, std::vector<TTextPosition>* Lines) {
    String Copy, Binary;
    const std::string_view Text = ReadRest(Input, Copy);
    Binary.reserve(Text.size());  // the binary form is the shorter in all but odd cases
    TTextToBinary(Text, Binary, Base, Lines).Convert();
    return Binary;
}

}  // namespace

String NestingTooDeep() { return "Objects nested deeper than " + std::to_string(MaxStreamNesting) + " levels"; }

void ObjectBinaryToText(TStream* Input, TStream* Output) {
    String Copy;
    TBinaryToText(ReadRest(Input, Copy, Input != Output), Output).Convert();
}

void ObjectTextToBinary(TStream* Input, TStream* Output, std::vector<TTextPosition>* Lines) {
    const String Binary = TextToBinary(Input, Output->Position(), Lines);
    Output->WriteBuffer(Binary.data(), Int64(Binary.size()));
}

void ReadForm(TStream* Stream, TComponent* Root) {
    char Head[4] = {};
    const Int64 Start = Stream->Position();
    const bool Binary = Stream->Read(Head, 4) == 4 && std::memcmp(Head, Signature, 4) == 0;
    Stream->SetPosition(Start);
    if (Binary) return TReader(Stream).ReadRootComponent(Root);
    std::vector<TTextPosition> Lines;
    const String Bytes = TextToBinary(Stream, 0, &Lines);
    TBytesReader Converted(Bytes);
    TReader Reader(&Converted);
    // Every reference read asks for its place: searched, as a form may hold very many.
    Reader.SetPositionText([&Lines](Int64 Offset) {
        const auto After = std::upper_bound(Lines.begin(), Lines.end(), Offset,
                                            [](Int64 O, const TTextPosition& P) { return O < P.Offset; });
        return "line " + std::to_string(After == Lines.begin() ? 1 : std::prev(After)->Line);
    });
    Reader.ReadRootComponent(Root);
}
