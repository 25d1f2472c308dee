// The framework's binary component stream ("TPF0"): a root component's class name, its name and
// its published properties, each left out while it equals its declared default. The properties of
// a nested object travel as "Object.Property". Without run-time type information, an object
// lists its published properties itself by implementing IStreamable.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/rtl/Streams.h"

enum class TValueType : Byte {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
    vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
    vaInt64, vaUTF8String, vaDouble
};

enum class TPropKind { pkInteger, pkBoolean, pkEnumeration, pkString, pkObject, pkBinary };

// One published property. Ordinal kinds (integer, boolean, enumeration) go through GetOrd/SetOrd.
struct TPropInfo {
    String Name;
    TPropKind Kind = TPropKind::pkInteger;
    std::function<Int64()> GetOrd;
    std::function<void(Int64)> SetOrd;
    std::optional<Int64> Default;  // none: always stored
    std::vector<String> EnumNames;  // identifiers by ordinal
    std::function<String()> GetStr;  // stored when not empty
    std::function<void(const String&)> SetStr;
    std::function<TPersistent*()> GetObject;
    std::function<bool()> HasData;  // binary data such as a picture's
    std::function<void(TStream*)> WriteData;
    std::function<void(TStream*)> ReadData;
};

TPropInfo IntegerProp(const String& Name, std::function<Int64()> Get, std::function<void(Int64)> Set,
                      std::optional<Int64> Default = std::nullopt);
TPropInfo BooleanProp(const String& Name, std::function<bool()> Get, std::function<void(bool)> Set,
                      std::optional<bool> Default = std::nullopt);
TPropInfo EnumerationProp(const String& Name, std::vector<String> Names, std::function<Int64()> Get,
                          std::function<void(Int64)> Set, std::optional<Int64> Default = std::nullopt);
TPropInfo StringProp(const String& Name, std::function<String()> Get, std::function<void(const String&)> Set);
TPropInfo ObjectProp(const String& Name, std::function<TPersistent*()> Get);
TPropInfo BinaryProp(const String& Name, std::function<bool()> HasData, std::function<void(TStream*)> Write,
                     std::function<void(TStream*)> Read);

class IStreamable {
public:
    virtual ~IStreamable() = default;
    virtual std::vector<TPropInfo> PublishedProperties() = 0;
};

class TWriter {
public:
    explicit TWriter(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root.
    void WriteRootComponent(TComponent* Root);

private:
    void WriteProperties(TPersistent* Object, const String& Prefix);
    void WriteProperty(const TPropInfo& Prop, const String& Name);
    void WriteValue(TValueType Value);
    void WriteShortString(const String& Text);
    void WriteInteger(Int64 Value);
    void WriteString(const String& Text);
    void WriteBinary(const std::function<void(TStream*)>& Write);

    TStream* FStream;
};

// Reads what TWriter wrote into an existing root component through its property setters;
// properties the stream lacks keep their values and bytes after the end are left unread.
// Damaged data raises EReadError; an enumeration identifier that is not one of the type's
// leaves the property as it was.
class TReader {
public:
    explicit TReader(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root, EReadError when the stream holds another class.
    void ReadRootComponent(TComponent* Root);

private:
    void ReadProperty(TPersistent* Root);
    TPropInfo FindProperty(TPersistent* Object, const String& Name);
    TValueType ReadValue();
    String ReadShortString();
    String ReadBytes(Int64 Count);
    Int64 ReadInteger(TValueType Type);
    String ReadString(TValueType Type);

    TStream* FStream;
};
