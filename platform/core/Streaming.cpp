#include "platform/core/Streaming.h"

#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

const char Signature[4] = {'T', 'P', 'F', '0'};

[[noreturn]] void InvalidFormat() { throw EReadError("Invalid stream format"); }
[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

std::vector<TPropInfo> PropertiesOf(TPersistent* Object) {
    auto* Streamable = dynamic_cast<IStreamable*>(Object);
    return Streamable ? Streamable->PublishedProperties() : std::vector<TPropInfo>{};
}

bool IsOrdinal(TPropKind Kind) {
    return Kind == TPropKind::pkInteger || Kind == TPropKind::pkBoolean || Kind == TPropKind::pkEnumeration;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Property descriptions

TPropInfo IntegerProp(const String& Name, std::function<Int64()> Get, std::function<void(Int64)> Set,
                      std::optional<Int64> Default) {
    TPropInfo P;
    P.Name = Name;
    P.GetOrd = std::move(Get);
    P.SetOrd = std::move(Set);
    P.Default = Default;
    return P;
}

TPropInfo BooleanProp(const String& Name, std::function<bool()> Get, std::function<void(bool)> Set,
                      std::optional<bool> Default) {
    TPropInfo P = IntegerProp(Name, [Get] { return Int64(Get()); }, [Set](Int64 V) { Set(V != 0); });
    P.Kind = TPropKind::pkBoolean;
    if (Default) P.Default = Int64(*Default);
    return P;
}

TPropInfo EnumerationProp(const String& Name, std::vector<String> Names, std::function<Int64()> Get,
                          std::function<void(Int64)> Set, std::optional<Int64> Default) {
    TPropInfo P = IntegerProp(Name, std::move(Get), std::move(Set), Default);
    P.Kind = TPropKind::pkEnumeration;
    P.EnumNames = std::move(Names);
    return P;
}

TPropInfo StringProp(const String& Name, std::function<String()> Get, std::function<void(const String&)> Set) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkString;
    P.GetStr = std::move(Get);
    P.SetStr = std::move(Set);
    return P;
}

TPropInfo ObjectProp(const String& Name, std::function<TPersistent*()> Get) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkObject;
    P.GetObject = std::move(Get);
    return P;
}

TPropInfo BinaryProp(const String& Name, std::function<bool()> HasData, std::function<void(TStream*)> Write,
                     std::function<void(TStream*)> Read) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkBinary;
    P.HasData = std::move(HasData);
    P.WriteData = std::move(Write);
    P.ReadData = std::move(Read);
    return P;
}

// ---------------------------------------------------------------------------------------------
// Writer

void TWriter::WriteRootComponent(TComponent* Root) {
    if (!Root) throw EAssertionFailed("Assertion failure");
    FStream->WriteBuffer(Signature, sizeof(Signature));
    WriteShortString(Root->ClassName());
    WriteShortString(Root->Name());
    WriteProperties(Root, "");
    WriteValue(TValueType::vaNull);  // end of the properties
    WriteValue(TValueType::vaNull);  // end of the (absent) children
}

void TWriter::WriteProperties(TPersistent* Object, const String& Prefix) {
    for (const TPropInfo& Prop : PropertiesOf(Object)) {
        const String Name = Prefix + Prop.Name;
        if (Prop.Kind == TPropKind::pkObject) {
            if (TPersistent* Nested = Prop.GetObject()) WriteProperties(Nested, Name + ".");
        } else {
            WriteProperty(Prop, Name);
        }
    }
}

void TWriter::WriteProperty(const TPropInfo& Prop, const String& Name) {
    using enum TPropKind;
    if (IsOrdinal(Prop.Kind)) {
        const Int64 Value = Prop.GetOrd();
        if (Prop.Default == Value) return;
        WriteShortString(Name);
        if (Prop.Kind == pkBoolean)
            WriteValue(Value ? TValueType::vaTrue : TValueType::vaFalse);
        else if (Prop.Kind == pkEnumeration && Value >= 0 && Value < Int64(Prop.EnumNames.size())) {
            WriteValue(TValueType::vaIdent);
            WriteShortString(Prop.EnumNames[size_t(Value)]);
        } else
            WriteInteger(Value);
    } else if (Prop.Kind == pkString) {
        const String Value = Prop.GetStr();
        if (Value.empty()) return;
        WriteShortString(Name);
        WriteString(Value);
    } else if (Prop.Kind == pkBinary && Prop.HasData()) {
        WriteShortString(Name);
        WriteBinary(Prop.WriteData);
    }
}

void TWriter::WriteValue(TValueType Value) { FStream->WriteBuffer(&Value, 1); }

void TWriter::WriteShortString(const String& Text) {
    if (Text.size() > 255) throw EWriteError("Name too long: " + Text);
    const Byte Length = Byte(Text.size());
    FStream->WriteBuffer(&Length, 1);
    FStream->WriteBuffer(Text.data(), Length);
}

void TWriter::WriteInteger(Int64 Value) {
    if (Value >= -128 && Value <= 127) {
        WriteValue(TValueType::vaInt8);
        const std::int8_t V = std::int8_t(Value);
        FStream->WriteBuffer(&V, 1);
    } else if (Value >= -32768 && Value <= 32767) {
        WriteValue(TValueType::vaInt16);
        const std::int16_t V = std::int16_t(Value);
        FStream->WriteBuffer(&V, 2);
    } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
        WriteValue(TValueType::vaInt32);
        const std::int32_t V = std::int32_t(Value);
        FStream->WriteBuffer(&V, 4);
    } else {
        WriteValue(TValueType::vaInt64);
        FStream->WriteBuffer(&Value, 8);
    }
}

void TWriter::WriteString(const String& Text) {
    if (Text.size() <= 255) {
        WriteValue(TValueType::vaString);
        WriteShortString(Text);
        return;
    }
    WriteValue(TValueType::vaLString);
    const std::int32_t Length = std::int32_t(Text.size());
    FStream->WriteBuffer(&Length, 4);
    FStream->WriteBuffer(Text.data(), Length);
}

void TWriter::WriteBinary(const std::function<void(TStream*)>& Write) {
    TMemoryStream Data;
    Write(&Data);
    WriteValue(TValueType::vaBinary);
    const std::int32_t Length = std::int32_t(Data.Size());
    FStream->WriteBuffer(&Length, 4);
    FStream->WriteBuffer(Data.Memory(), Length);
}

// ---------------------------------------------------------------------------------------------
// Reader

void TReader::ReadRootComponent(TComponent* Root) {
    if (!Root) throw EAssertionFailed("Assertion failure");
    char Head[4];
    if (FStream->Read(Head, 4) != 4 || std::memcmp(Head, Signature, 4) != 0) InvalidFormat();
    if (!SameText(ReadShortString(), Root->ClassName())) InvalidFormat();
    ReadShortString();  // the component's name: the root keeps its own
    while (FStream->Position() < FStream->Size()) {
        Byte Next = 0;
        FStream->ReadBuffer(&Next, 1);
        if (Next == 0) {
            if (ReadValue() != TValueType::vaNull) InvalidFormat();  // children are not carried
            return;
        }
        FStream->Seek(-1, TSeekOrigin::soCurrent);
        ReadProperty(Root);
    }
    InvalidFormat();
}

void TReader::ReadProperty(TPersistent* Root) {
    const String Path = ReadShortString();
    TPersistent* Object = Root;
    size_t Start = 0;
    for (size_t Dot; (Dot = Path.find('.', Start)) != String::npos; Start = Dot + 1) {
        const TPropInfo Nested = FindProperty(Object, Path.substr(Start, Dot - Start));
        if (Nested.Kind != TPropKind::pkObject || !(Object = Nested.GetObject())) InvalidValue();
    }
    const TPropInfo Prop = FindProperty(Object, Path.substr(Start));
    const TValueType Type = ReadValue();
    using enum TValueType;
    switch (Prop.Kind) {
        case TPropKind::pkBoolean:
            if (Type != vaFalse && Type != vaTrue) InvalidValue();
            Prop.SetOrd(Type == vaTrue);
            break;
        case TPropKind::pkEnumeration: {
            const Int64 Count = Int64(Prop.EnumNames.size());
            if (Type != vaIdent) {
                const Int64 Value = ReadInteger(Type);
                if (Value >= 0 && Value < Count) Prop.SetOrd(Value);
                break;
            }
            const String Ident = ReadShortString();
            for (Int64 I = 0; I < Count; ++I)
                if (SameText(Prop.EnumNames[size_t(I)], Ident)) Prop.SetOrd(I);
            break;
        }
        case TPropKind::pkInteger: Prop.SetOrd(ReadInteger(Type)); break;
        case TPropKind::pkString: Prop.SetStr(ReadString(Type)); break;
        case TPropKind::pkBinary: {
            if (Type != vaBinary) InvalidValue();
            std::int32_t Length = 0;
            FStream->ReadBuffer(&Length, 4);
            const String Bytes = ReadBytes(Length);
            TMemoryStream Data;
            Data.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
            Data.SetPosition(0);
            Prop.ReadData(&Data);
            break;
        }
        case TPropKind::pkObject: InvalidValue();
    }
}

TPropInfo TReader::FindProperty(TPersistent* Object, const String& Name) {
    for (TPropInfo& Prop : PropertiesOf(Object))
        if (SameText(Prop.Name, Name)) return Prop;
    throw EReadError("Property " + Name + " does not exist");
}

TValueType TReader::ReadValue() {
    Byte Value = 0;
    FStream->ReadBuffer(&Value, 1);
    if (Value > Byte(TValueType::vaDouble)) InvalidFormat();
    return TValueType(Value);
}

String TReader::ReadShortString() {
    Byte Length = 0;
    FStream->ReadBuffer(&Length, 1);
    return ReadBytes(Length);
}

// Count is checked against what the stream still holds before anything is allocated.
String TReader::ReadBytes(Int64 Count) {
    if (Count < 0 || Count > FStream->Size() - FStream->Position()) InvalidFormat();
    String Bytes(size_t(Count), '\0');
    FStream->ReadBuffer(Bytes.data(), Count);
    return Bytes;
}

Int64 TReader::ReadInteger(TValueType Type) {
    switch (Type) {
        case TValueType::vaInt8: { std::int8_t V; FStream->ReadBuffer(&V, 1); return V; }
        case TValueType::vaInt16: { std::int16_t V; FStream->ReadBuffer(&V, 2); return V; }
        case TValueType::vaInt32: { std::int32_t V; FStream->ReadBuffer(&V, 4); return V; }
        case TValueType::vaInt64: { Int64 V; FStream->ReadBuffer(&V, 8); return V; }
        default: InvalidValue();
    }
}

String TReader::ReadString(TValueType Type) {
    if (Type == TValueType::vaString) return ReadShortString();
    if (Type != TValueType::vaLString && Type != TValueType::vaUTF8String) InvalidValue();
    std::int32_t Length = 0;
    FStream->ReadBuffer(&Length, 4);
    return ReadBytes(Length);
}
