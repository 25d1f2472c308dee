// The framework's binary component stream ("TPF0"): a root component's class name, its name, its
// published properties (each left out while it equals its declared default), then its children,
// each written the same way with its own children. The properties of a nested object travel as
// "Object.Property". Without run-time type information, each class declares its published
// properties in a table beside it (PublishedProperties); properties stored its own way come from
// DefineProperties.
#pragma once
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Streams.h"

enum class TValueType : Byte {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
    vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
    vaInt64, vaUTF8String, vaDouble
};

// How deep objects, collections and lists may nest in a form file; deeper ones are refused
// (EReadError, EWriteError) rather than read or written. An empty collection nests nothing, so
// that a component read at the deepest level writes with its collections.
inline constexpr Integer MaxStreamNesting = 200;
// The message naming that limit.
String NestingTooDeep();

enum class TPropKind {
    pkInteger, pkBoolean, pkEnumeration, pkSet, pkString, pkObject, pkComponent, pkCollection, pkBinary, pkFloat
};

// One published property: a row of its class's table. The accessors take the object the row is
// used on, of the row's class or one derived from it. Ordinal kinds (integer, boolean,
// enumeration, set) go through GetOrd/SetOrd; a set's ordinal is its bits.
struct TPropInfo {
    String Name;
    TPropKind Kind = TPropKind::pkInteger;
    std::optional<Int64> Default;  // ordinal kinds: a value equal to it is not written; none: always written
    Int64 MinValue = 0, MaxValue = 0;  // what an ordinal value read must fit
    std::vector<String> EnumNames;  // identifiers by ordinal (of the members, for a set)
    std::function<bool(TPersistent*)> IsStored;  // when set, written only while it answers true
    std::function<Int64(TPersistent*)> GetOrd;
    std::function<void(TPersistent*, Int64)> SetOrd;
    std::function<String(TPersistent*)> GetStr;  // written when not empty
    std::function<void(TPersistent*, const String&)> SetStr;
    std::optional<double> FloatDefault;  // floats: a value equal to it is not written; none: always written
    std::function<double(TPersistent*)> GetFloat;
    std::function<void(TPersistent*, double)> SetFloat;
    std::function<TPersistent*(TPersistent*)> GetObject;  // objects, components and collections
    std::function<bool(TPersistent*, TComponent*)> SetComponent;  // false: not of the property's class
    std::function<bool(TPersistent*)> HasData;  // binary data such as a picture's
    std::function<void(TPersistent*, TStream*)> WriteData;
    std::function<void(TPersistent*, TStream*)> ReadData;
};

// The published properties of one class: its base's rows, then its own. An own row named like
// one of the base's takes the base's row out (a class may give a property another default).
// Each class keeps one table, made on first use:
//     const TPropTable* TThing::PublishedProperties() const {
//         static const TPropTable Table(TBase::PublishedProperties(), {...rows...});
//         return &Table;
//     }
class TPropTable {
public:
    TPropTable(const TPropTable* Base, std::vector<TPropInfo> Own);
    TPropTable(const TPropTable&) = delete;
    TPropTable& operator=(const TPropTable&) = delete;

    const std::vector<const TPropInfo*>& Rows() const { return FRows; }
    // The row of that name, ignoring case; nullptr when there is none.
    const TPropInfo* Find(const String& Name) const;

private:
    std::vector<TPropInfo> FOwn;
    std::vector<const TPropInfo*> FRows;
    std::unordered_map<String, const TPropInfo*, TTextHash, TTextEqual> FByName;
};

// The published property Name of an object, as the platform's GetPropInfo; nullptr when its class
// publishes none of that name.
const TPropInfo* GetPropInfo(const TPersistent* Object, const String& Name);
// Copies every published property of Source, an object of Dest's class, into Dest: ordinal and
// string values through the setters, objects and collections by their Assign, references as they
// are. For an Assign whose copy list is the published list.
void AssignPublished(TPersistent* Dest, TPersistent* Source);
// The same copy over the rows of Table, which both objects' classes must have.
void AssignProperties(const TPropTable* Table, TPersistent* Dest, TPersistent* Source);

// The same copy over class C's own table (its rows and its bases', none of a class derived from
// it), so that either object may be of a class derived from C.
template <typename C>
void AssignPublishedAs(C* Dest, C* Source) {
    AssignProperties(Dest->C::PublishedProperties(), Dest, Source);
}

// AssignPublishedAs with Notices (what the setters tell of a change: an event, an owner) unhooked
// meanwhile, so that the copy makes no notice of its own and the caller announces it once.
template <typename C, typename THook>
void AssignPublishedQuietly(C* Dest, C* Source, THook& Notices) {
    THook Saved = std::exchange(Notices, THook{});
    const TScopeGuard Restore([&] { Notices = std::move(Saved); });
    AssignPublishedAs(Dest, Source);
}

// ---------------------------------------------------------------------------------------------
// Rows. An accessor is what a property declaration names: a member function, a field (as
// "read FField"), or a lambda taking the object first ([](TThing& S) { return S.FCount; }).

namespace PropAccess {

template <typename M>
struct TMember;
template <typename T, typename B>
struct TMember<T B::*> {
    using Class = B;
    using Type = T;
};

template <typename F>
struct TCall;
template <typename R, typename... A>
struct TCall<R(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <typename R, typename... A>
struct TCall<R(A...) const> : TCall<R(A...)> {};
template <typename R, typename... A>
struct TCall<R(A...) noexcept> : TCall<R(A...)> {};
template <typename R, typename... A>
struct TCall<R(A...) const noexcept> : TCall<R(A...)> {};

// Class: the object's class; Result: what a getter gives; Value: what a setter takes.
template <typename F, typename = void>
struct TAccessor {  // a lambda, the object first
    using Call = TCall<typename TMember<decltype(&F::operator())>::Type>;
    using Class = std::remove_cvref_t<std::tuple_element_t<0, typename Call::Args>>;
    using Result = std::remove_cvref_t<typename Call::Result>;
    template <size_t N = 1>
    using Value = std::remove_cvref_t<std::tuple_element_t<N, typename Call::Args>>;
};
template <typename F>
struct TAccessor<F, std::enable_if_t<std::is_member_function_pointer_v<F>>> {
    using Call = TCall<typename TMember<F>::Type>;
    using Class = typename TMember<F>::Class;
    using Result = std::remove_cvref_t<typename Call::Result>;
    template <size_t N = 1>
    using Value = std::remove_cvref_t<std::tuple_element_t<N - 1, typename Call::Args>>;
};
template <typename F>
struct TAccessor<F, std::enable_if_t<std::is_member_object_pointer_v<F>>> {
    using Class = typename TMember<F>::Class;
    using Result = typename TMember<F>::Type;
    template <size_t = 1>
    using Value = typename TMember<F>::Type;
};

template <typename F>
using ClassOf = typename TAccessor<F>::Class;
template <typename G>
using ResultOf = typename TAccessor<G>::Result;
template <typename S>
using ValueOf = typename TAccessor<S>::template Value<>;

template <typename F>
ClassOf<F>& Self(TPersistent* Object) {
    return *static_cast<ClassOf<F>*>(Object);
}
template <typename G>
decltype(auto) Get(const G& Getter, TPersistent* Object) {
    return std::invoke(Getter, Self<G>(Object));
}
template <typename S, typename V>
void Set(const S& Setter, TPersistent* Object, V&& Value) {
    if constexpr (std::is_member_object_pointer_v<S>)
        Self<S>(Object).*Setter = std::forward<V>(Value);
    else
        std::invoke(Setter, Self<S>(Object), std::forward<V>(Value));
}

// An object a getter gives, as a plain pointer.
template <typename T>
TPersistent* Pointer(T* Value) {
    return Value;
}
template <typename T>
TPersistent* Pointer(const std::unique_ptr<T>& Value) {
    return Value.get();
}

template <typename T>
struct TSetMember {};
template <typename E>
struct TSetMember<TSet<E>> {
    using Type = E;
};
template <typename T>
struct TIsSet : std::false_type {};
template <typename E>
struct TIsSet<TSet<E>> : std::true_type {};

template <typename T>
Int64 ToOrd(const T& Value) {
    if constexpr (TIsSet<T>::value) return Int64(Value.ToBits());
    else if constexpr (std::is_enum_v<T>) return Int64(static_cast<std::underlying_type_t<T>>(Value));
    else return Int64(Value);
}
template <typename T>
T FromOrd(Int64 Value) {
    if constexpr (TIsSet<T>::value) return T::FromBits(std::uint64_t(Value));
    else if constexpr (std::is_same_v<T, bool>) return Value != 0;
    else return T(Value);
}
// The range of a type's ordinals.
template <typename T>
std::pair<Int64, Int64> RangeOf() {
    if constexpr (TIsSet<T>::value || std::is_same_v<T, Int64> || std::is_same_v<T, UInt64>)
        return {std::numeric_limits<Int64>::min(), std::numeric_limits<Int64>::max()};
    else if constexpr (std::is_same_v<T, bool>) return {0, 1};
    else if constexpr (std::is_enum_v<T>) return RangeOf<std::underlying_type_t<T>>();
    else return {Int64(std::numeric_limits<T>::min()), Int64(std::numeric_limits<T>::max())};
}

template <typename G, typename S>
TPropInfo Ordinal(const String& Name, TPropKind Kind, G Getter, S Setter, std::optional<Int64> Default) {
    using T = ValueOf<S>;
    TPropInfo P;
    P.Name = Name;
    P.Kind = Kind;
    P.Default = Default;
    std::tie(P.MinValue, P.MaxValue) = RangeOf<T>();
    P.GetOrd = [Getter](TPersistent* O) { return ToOrd(ResultOf<G>(Get(Getter, O))); };
    P.SetOrd = [Setter](TPersistent* O, Int64 V) { Set(Setter, O, FromOrd<T>(V)); };
    return P;
}

// A stored default as an ordinal: none, an optional value, or a value (an enumeration's given
// as its type's value or its ordinal).
inline std::optional<Int64> OrdinalOf(std::nullopt_t) { return std::nullopt; }
template <typename T>
std::optional<Int64> OrdinalOf(const std::optional<T>& Value) {
    return Value ? std::optional<Int64>(ToOrd(*Value)) : std::nullopt;
}
template <typename T>
std::optional<Int64> OrdinalOf(const T& Value) {
    return ToOrd(Value);
}

}  // namespace PropAccess

// The identifiers of an enumeration's values, in ordinal order, for a type whose unit declares
// them once beside it (specialised there); EnumerationProp and SetProp then need no list.
template <typename E>
const std::vector<String>& EnumIdents();

// The Default of an ordinal property: a value equal to it is not written; none: always written.
template <typename G, typename S, typename D = std::nullopt_t>
TPropInfo IntegerProp(const String& Name, G Get, S Set, D Default = std::nullopt) {
    return PropAccess::Ordinal(Name, TPropKind::pkInteger, Get, Set, PropAccess::OrdinalOf(Default));
}
template <typename G, typename S, typename D = std::nullopt_t>
TPropInfo BooleanProp(const String& Name, G Get, S Set, D Default = std::nullopt) {
    return PropAccess::Ordinal(Name, TPropKind::pkBoolean, Get, Set, PropAccess::OrdinalOf(Default));
}
// An enumeration, written by the names of its values (Names, in ordinal order).
template <typename G, typename S, typename D = std::nullopt_t>
TPropInfo EnumerationProp(const String& Name, std::vector<String> Names, G Get, S Set, D Default = std::nullopt) {
    TPropInfo P = PropAccess::Ordinal(Name, TPropKind::pkEnumeration, Get, Set, PropAccess::OrdinalOf(Default));
    P.MinValue = 0;
    P.MaxValue = Int64(Names.size()) - 1;
    P.EnumNames = std::move(Names);
    return P;
}
template <typename G, typename S, typename D = std::nullopt_t>
    requires(!std::is_convertible_v<G, std::vector<String>>)
TPropInfo EnumerationProp(const String& Name, G Get, S Set, D Default = std::nullopt) {
    return EnumerationProp(Name, EnumIdents<PropAccess::ValueOf<S>>(), Get, Set, Default);
}
// A set, written as the names of its members (MemberNames, in ordinal order).
template <typename G, typename S, typename D = std::nullopt_t>
TPropInfo SetProp(const String& Name, std::vector<String> MemberNames, G Get, S Set, D Default = std::nullopt) {
    TPropInfo P = PropAccess::Ordinal(Name, TPropKind::pkSet, Get, Set, PropAccess::OrdinalOf(Default));
    P.EnumNames = std::move(MemberNames);
    return P;
}
template <typename G, typename S, typename D = std::nullopt_t>
    requires(!std::is_convertible_v<G, std::vector<String>>)
TPropInfo SetProp(const String& Name, G Get, S Set, D Default = std::nullopt) {
    using E = typename PropAccess::TSetMember<PropAccess::ValueOf<S>>::Type;
    return SetProp(Name, EnumIdents<E>(), Get, Set, Default);
}
// A floating-point value (Double, TDateTime).
template <typename G, typename S>
TPropInfo FloatProp(const String& Name, G Get, S Set, std::optional<double> Default = std::nullopt) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkFloat;
    P.FloatDefault = Default;
    P.GetFloat = [Get](TPersistent* O) { return double(PropAccess::Get(Get, O)); };
    P.SetFloat = [Set](TPersistent* O, double V) { PropAccess::Set(Set, O, PropAccess::ValueOf<S>(V)); };
    return P;
}
template <typename G, typename S>
TPropInfo StringProp(const String& Name, G Get, S Set) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkString;
    P.GetStr = [Get](TPersistent* O) { return String(PropAccess::Get(Get, O)); };
    P.SetStr = [Set](TPersistent* O, const String& V) { PropAccess::Set(Set, O, V); };
    return P;
}
// An object the property's owner keeps; its properties travel under the property's name, and a
// TStrings carries its lines.
template <typename G>
TPropInfo ObjectProp(const String& Name, G Get) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkObject;
    P.GetObject = [Get](TPersistent* O) { return PropAccess::Pointer(PropAccess::Get(Get, O)); };
    return P;
}
// A reference to another component of the root's tree, written as its name and set once the
// whole root is read. The holder's own sub-component (SetSubComponent) travels inline instead,
// as an object does.
template <typename G, typename S>
TPropInfo ComponentProp(const String& Name, G Get, S Set) {
    TPropInfo P = ObjectProp(Name, Get);
    P.Kind = TPropKind::pkComponent;
    P.SetComponent = [Set](TPersistent* O, TComponent* V) {
        using T = std::remove_pointer_t<PropAccess::ValueOf<S>>;
        T* Typed = dynamic_cast<T*>(V);
        if (V && !Typed) return false;
        PropAccess::Set(Set, O, Typed);
        return true;
    };
    return P;
}
// A collection's items, each with its own properties; reading replaces the items.
template <typename G>
TPropInfo CollectionProp(const String& Name, G Get) {
    TPropInfo P = ObjectProp(Name, Get);
    P.Kind = TPropKind::pkCollection;
    return P;
}
// Bytes of the object's own format, written while HasData answers true.
template <typename H, typename W, typename R>
TPropInfo BinaryProp(const String& Name, H HasData, W Write, R Read) {
    TPropInfo P;
    P.Name = Name;
    P.Kind = TPropKind::pkBinary;
    P.HasData = [HasData](TPersistent* O) { return bool(PropAccess::Get(HasData, O)); };
    P.WriteData = [Write](TPersistent* O, TStream* S) { std::invoke(Write, PropAccess::Self<W>(O), S); };
    P.ReadData = [Read](TPersistent* O, TStream* S) { std::invoke(Read, PropAccess::Self<R>(O), S); };
    return P;
}
// The property is written only while When answers true (as "stored IsFontStored").
template <typename F>
TPropInfo StoredWhen(TPropInfo Prop, F When) {
    Prop.IsStored = [When](TPersistent* O) { return bool(PropAccess::Get(When, O)); };
    return Prop;
}
// A published property that is never written (as "stored False").
TPropInfo NotStored(TPropInfo Prop);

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
template <typename... T>
void RegisterClasses() {
    (RegisterClass<T>(), ...);
}
// EClassNotFound "Class <name> not found" for a class nobody registered.
TComponentClass FindClass(const String& ClassName);
// The names of the registered classes, in alphabetical order.
std::vector<String> RegisteredClasses();

class TWriter : public TFiler {
public:
    explicit TWriter(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root, EWriteError for objects nested deeper than
    // MaxStreamNesting.
    void WriteRootComponent(TComponent* Root);

    void DefineProperty(const String& Name, const std::function<void(TReader*)>& ReadData,
                        const std::function<void(TWriter*)>& WriteData, bool HasData) override;
    void DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& ReadData,
                              const std::function<void(TStream*)>& WriteData, bool HasData) override;

    // Values, for DefineProperties.
    void WriteInteger(Int64 Value);
    void WriteBoolean(bool Value);
    void WriteFloat(double Value);
    void WriteString(const String& Text);
    void WriteIdent(const String& Ident);
    void WriteListBegin();
    void WriteListEnd();

private:
    void WriteComponent(TComponent* Component);
    void WriteProperties(TPersistent* Object, const String& Prefix);
    void WriteProperty(TPersistent* Object, const TPropInfo& Prop, const String& Name);
    void WriteReference(TComponent* Value);
    void WriteCollection(TCollection* Collection);
    void WriteValue(TValueType Value);
    void WriteShortString(const String& Text);
    void WriteBinary(const std::function<void(TStream*)>& Write);

    TStream* FStream;
    TComponent* FRoot = nullptr;
    String FPrefix;  // of the object whose defined properties are being written
    Integer FDepth = 0;        // components and collections, as a reader counts them
    Integer FObjectDepth = 0;  // objects within objects
};

// Reads what TWriter wrote into an existing root component through its property setters;
// properties the stream lacks keep their values and bytes after the end are left unread. A child
// is the root's component of that name when there is one, else a new one of its registered class.
// The root and its components are loading meanwhile, and Loaded follows. Reading is strict: an
// unknown class or property, a value of the wrong kind or beyond its type, a reference to a
// component of another class, a component or collection stored twice, data cut short or nested
// deeper than MaxStreamNesting raise EReadError (EClassNotFound for a class) naming the
// component, the property and the position, and the components the read made are freed.
class TReader : public TFiler {
public:
    explicit TReader(TStream* Stream) : FStream(Stream) {}

    // Raises EAssertionFailed for a null Root, EReadError when the stream holds another class.
    void ReadRootComponent(TComponent* Root);
    // How messages name a position of the stream; "byte N" by default.
    void SetPositionText(std::function<String(Int64 Offset)> Describe) { FPositionText = std::move(Describe); }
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
    double ReadFloat();
    String ReadString();
    String ReadIdent();
    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList();

private:
    struct TFixup {
        TPersistent* Object;
        const TPropInfo* Prop;
        String Path;
        String Place;  // of the property, for a message
    };
    // Names the component and property being read until it goes.
    class TPlace {
    public:
        TPlace(TReader* Reader, String Component, String Property);
        ~TPlace();
        TPlace(const TPlace&) = delete;
        TPlace& operator=(const TPlace&) = delete;

    private:
        TReader* FReader;
        String FComponent, FProperty;
        Integer FDepth;
    };

    [[noreturn]] void Fail(const String& What) const { throw EReadError(What); }
    // The exception being handled, its message completed with the place it arose (once).
    [[noreturn]] void RethrowWithPlace();
    String Place() const;
    void EnterNesting();
    void FreeMade();
    void ReadComponent();
    TComponent* MakeComponent(const String& ClassName, const String& Name);
    void ReadProperty(TPersistent* Object);
    void ReadPropertyAt(TPersistent* Object, const String& Path);
    void ReadPropertyValue(TPersistent* Object, const TPropInfo& Prop);
    void ReadSet(TPersistent* Object, const TPropInfo& Prop);
    void ReadCollection(TCollection* Collection);
    void ResolveFixups();
    TComponent* FindReference(const String& Path) const;
    TValueType ReadValue();
    String ReadShortString();
    String ReadBytes(Int64 Count);
    Int64 ReadIntegerOf(TValueType Type);
    double ReadFloatOf(TValueType Type);
    String ReadStringOf(TValueType Type);
    String ReadBinary();

    TStream* FStream;
    TComponent* FRoot = nullptr;
    TComponent* FParent = nullptr;
    std::vector<TComponent*> FMade;
    std::set<const TPersistent*> FRead;  // components and collections read so far
    std::vector<TFixup> FFixups;
    std::function<String(Int64)> FPositionText;
    String FComponent, FProperty;  // being read
    String FFixupPlace;            // while references are set
    bool FPlaced = false;          // the error on its way names its place
    Integer FDepth = 0;
    String FDefining;  // the defined property wanted, while DefineProperties runs
    bool FDefined = false;
};

// ---------------------------------------------------------------------------------------------
// The text form of a form file, as people read and diff it: "object Name: TClass", its
// properties as "Name = value" and its children, each up to "end"; strings quoted, sets in
// brackets, lists in parentheses, binary data in braces, collections as <item ... end>. Input
// that is not a form raises EReadError naming what and where (the byte, or the line).

// Where the binary form of a text form's lines begins.
struct TTextPosition {
    Int64 Offset;
    Integer Line;
};

void ObjectBinaryToText(TStream* Input, TStream* Output);
// Lines, when given, receives where each object and property begins.
void ObjectTextToBinary(TStream* Input, TStream* Output, std::vector<TTextPosition>* Lines = nullptr);
// Reads a form file in either form into Root; messages about a text form name its lines.
void ReadForm(TStream* Stream, TComponent* Root);
