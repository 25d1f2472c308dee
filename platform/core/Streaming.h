// The framework's binary component stream ("TPF0"): a root component's class name, its name, its
// published properties (each left out while it equals its declared default), then its children,
// each written the same way with its own children. The properties of a nested object travel as
// "Object.Property". Without run-time type information, an object lists its published properties
// itself by implementing IStreamable; properties stored its own way come from DefineProperties.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"

enum class TValueType : Byte {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
    vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
    vaInt64, vaUTF8String, vaDouble
};

enum class TPropKind { pkInteger, pkBoolean, pkEnumeration, pkSet, pkString, pkObject, pkComponent, pkCollection, pkBinary };

// One published property. Ordinal kinds (integer, boolean, enumeration, set) go through
// GetOrd/SetOrd; a set's ordinal is its bits.
struct TPropInfo {
    String Name;
    TPropKind Kind = TPropKind::pkInteger;
    std::function<Int64()> GetOrd;
    std::function<void(Int64)> SetOrd;
    std::optional<Int64> Default;  // none: always stored
    std::vector<String> EnumNames;  // identifiers by ordinal (of the members, for a set)
    std::function<String()> GetStr;  // stored when not empty
    std::function<void(const String&)> SetStr;
    std::function<TPersistent*()> GetObject;  // objects, components and collections
    std::function<void(TComponent*)> SetComponent;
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
// A set, written as the names of its members.
template <typename E>
TPropInfo SetProp(const String& Name, std::vector<String> MemberNames, std::function<TSet<E>()> Get,
                  std::function<void(TSet<E>)> Set, std::optional<TSet<E>> Default = std::nullopt);
TPropInfo StringProp(const String& Name, std::function<String()> Get, std::function<void(const String&)> Set);
// An object the property's owner keeps; its properties travel under the property's name, and a
// TStrings carries its lines.
TPropInfo ObjectProp(const String& Name, std::function<TPersistent*()> Get);
// A reference to another component of the root's tree, written as its name and set once the
// whole root is read. The holder's own sub-component (SetSubComponent) travels inline instead,
// as an object does.
TPropInfo ComponentProp(const String& Name, std::function<TComponent*()> Get, std::function<void(TComponent*)> Set);
// A collection's items, each with its own properties; reading replaces the items.
TPropInfo CollectionProp(const String& Name, std::function<TCollection*()> Get);
TPropInfo BinaryProp(const String& Name, std::function<bool()> HasData, std::function<void(TStream*)> Write,
                     std::function<void(TStream*)> Read);

class TReader;
class TWriter;

// What a DefineProperties override talks to: the writer or the reader of the moment.
class TFiler {
public:
    virtual ~TFiler() = default;
    // A property written by WriteData when HasData, read back by ReadData.
    virtual void DefineProperty(const String& Name, const std::function<void(TReader*)>& ReadData,
                                const std::function<void(TWriter*)>& WriteData, bool HasData) = 0;
    // The same for bytes of the object's own format.
    virtual void DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& ReadData,
                                      const std::function<void(TStream*)>& WriteData, bool HasData) = 0;
};

class IStreamable {
public:
    virtual ~IStreamable() = default;
    virtual std::vector<TPropInfo> PublishedProperties() = 0;
    // Properties the object stores its own way, after the published ones.
    virtual void DefineProperties(TFiler* /*Filer*/) {}
};

class EClassNotFound : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// Components read from a stream are made by the class registered under their class name.
using TComponentClass = std::function<TComponent*(TComponent* AOwner)>;
void RegisterClass(const String& ClassName, TComponentClass Make);
template <typename T>
void RegisterClass() {
    RegisterClass(ClassNameOf(typeid(T)), [](TComponent* AOwner) -> TComponent* { return new T(AOwner); });
}
// EClassNotFound "Class <name> not found" for a class nobody registered.
TComponentClass FindClass(const String& ClassName);

class TWriter : public TFiler {
public:
    explicit TWriter(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root.
    void WriteRootComponent(TComponent* Root);

    void DefineProperty(const String& Name, const std::function<void(TReader*)>& ReadData,
                        const std::function<void(TWriter*)>& WriteData, bool HasData) override;
    void DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& ReadData,
                              const std::function<void(TStream*)>& WriteData, bool HasData) override;

    // Values, for DefineProperties.
    void WriteInteger(Int64 Value);
    void WriteBoolean(bool Value);
    void WriteString(const String& Text);
    void WriteIdent(const String& Ident);
    void WriteListBegin();
    void WriteListEnd();

private:
    void WriteComponent(TComponent* Component);
    void WriteProperties(TPersistent* Object, const String& Prefix);
    void WriteProperty(const TPropInfo& Prop, const String& Name);
    void WriteReference(TComponent* Value);
    void WriteCollection(TCollection* Collection);
    void WriteValue(TValueType Value);
    void WriteShortString(const String& Text);
    void WriteBinary(const std::function<void(TStream*)>& Write);

    TStream* FStream;
    TComponent* FRoot = nullptr;
    String FPrefix;  // of the object whose defined properties are being written
};

// Reads what TWriter wrote into an existing root component through its property setters;
// properties the stream lacks keep their values and bytes after the end are left unread. A child
// is the root's component of that name when there is one, else a new one of its registered class.
// The root and its components are loading meanwhile, and Loaded follows. Damaged data raises
// EReadError, and the components the read made are freed; an enumeration identifier that is not
// one of the type's leaves the property as it was.
class TReader : public TFiler {
public:
    explicit TReader(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root, EReadError when the stream holds another class.
    void ReadRootComponent(TComponent* Root);
    TComponent* Root() const { return FRoot; }
    // The component the children being read go into (a windowed control's children are its).
    TComponent* Parent() const { return FParent; }
    // A component's properties, then its children (ReadState calls it).
    void ReadData(TComponent* Instance);

    void DefineProperty(const String& Name, const std::function<void(TReader*)>& ReadData,
                        const std::function<void(TWriter*)>& WriteData, bool HasData) override;
    void DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& ReadData,
                              const std::function<void(TStream*)>& WriteData, bool HasData) override;

    // Values, for DefineProperties.
    Int64 ReadInteger();
    bool ReadBoolean();
    String ReadString();
    String ReadIdent();
    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList();

private:
    struct TFixup {
        std::function<void(TComponent*)> Set;
        String Path;
    };

    void ReadComponent();
    TComponent* MakeComponent(const String& ClassName, const String& Name);
    void ReadProperty(TPersistent* Object);
    void ReadPropertyValue(const TPropInfo& Prop);
    void ReadSet(const TPropInfo& Prop);
    void ReadCollection(TCollection* Collection);
    void ResolveFixups();
    TComponent* FindReference(const String& Path) const;
    TValueType ReadValue();
    String ReadShortString();
    String ReadBytes(Int64 Count);
    Int64 ReadIntegerOf(TValueType Type);
    String ReadStringOf(TValueType Type);
    String ReadBinary();

    TStream* FStream;
    TComponent* FRoot = nullptr;
    TComponent* FParent = nullptr;
    std::vector<TComponent*> FMade;
    std::vector<TFixup> FFixups;
    String FDefining;  // the defined property wanted, while DefineProperties runs
    bool FDefined = false;
};

template <typename E>
TPropInfo SetProp(const String& Name, std::vector<String> MemberNames, std::function<TSet<E>()> Get,
                  std::function<void(TSet<E>)> Set, std::optional<TSet<E>> Default) {
    TPropInfo P = IntegerProp(
        Name, [Get = std::move(Get)] { return Int64(Get().ToBits()); },
        [Set = std::move(Set)](Int64 Bits) { Set(TSet<E>::FromBits(std::uint64_t(Bits))); });
    P.Kind = TPropKind::pkSet;
    P.EnumNames = std::move(MemberNames);
    if (Default) P.Default = Int64(Default->ToBits());
    return P;
}
