#include "platform/core/Streaming.h"

#include "platform/core/StreamingPrivate.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

namespace {

using StreamingPrivate::Signature;

[[noreturn]] void InvalidFormat() { throw EReadError("Invalid stream format"); }
[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

// The ordinal of one of the property's identifiers.
Int64 OrdinalOf(const TPropInfo& Prop, const String& Ident) {
    for (size_t I = 0; I < Prop.EnumNames.size() && I < 64; ++I)
        if (SameText(Prop.EnumNames[I], Ident)) return Int64(I);
    InvalidValue();
}

Int64 InRange(const TPropInfo& Prop, Int64 Value) {
    if (Value < Prop.MinValue || Value > Prop.MaxValue) InvalidValue();
    return Value;
}

const std::vector<const TPropInfo*>& PropertiesOf(const TPersistent* Object) {
    static const std::vector<const TPropInfo*> None;
    const TPropTable* Table = Object->PublishedProperties();
    return Table ? Table->Rows() : None;
}

// The properties an object stores its own way: its DefineProperties, and the lines of a TStrings.
void DefinePropertiesOf(TPersistent* Object, TFiler* Filer) {
    Object->DefineProperties(Filer);
    auto* Lines = dynamic_cast<TStrings*>(Object);
    if (!Lines) return;
    Filer->DefineProperty(
        "Strings",
        [Lines](TReader* Reader) {
            Lines->BeginUpdate();
            Lines->Clear();
            Reader->ReadListBegin();
            while (!Reader->EndOfList()) Lines->Add(Reader->ReadString());
            Reader->ReadListEnd();
            Lines->EndUpdate();
        },
        [Lines](TWriter* Writer) {
            Writer->WriteListBegin();
            for (Integer I = 0; I < Lines->Count(); ++I) Writer->WriteString(Lines->Strings(I));
            Writer->WriteListEnd();
        },
        Lines->Count() > 0);
}

bool IsOrdinal(TPropKind Kind) {
    using enum TPropKind;
    return Kind == pkInteger || Kind == pkBoolean || Kind == pkEnumeration || Kind == pkSet;
}

// A sub-component travels inside the object whose part it is; anywhere else it is a reference.
bool IsOwnSubComponent(TPersistent* Value, TPersistent* Holder) {
    auto* Component = dynamic_cast<TComponent*>(Value);
    return Component && Component->Owner() == Holder &&
           Component->ComponentStyle().Contains(TComponentStyleItem::csSubComponent);
}

struct TRegisteredClass {
    String Name;
    TComponentClass Make;
};

// By upper-case name.
// Counts the objects open while writing, so that nothing is written that cannot be read.
class TNesting {
public:
    explicit TNesting(Integer& Depth) : FDepth(Depth) {
        if (++FDepth > MaxStreamNesting) {
            --FDepth;
            throw EWriteError(NestingTooDeep());
        }
    }
    ~TNesting() { --FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

private:
    Integer& FDepth;
};

std::map<String, TRegisteredClass>& Classes() {
    static std::map<String, TRegisteredClass> Map;
    return Map;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Property tables

TPropTable::TPropTable(const TPropTable* Base, std::vector<TPropInfo> Own) : FOwn(std::move(Own)) {
    for (const TPropInfo& Row : FOwn) FByName[Row.Name] = &Row;
    if (Base)
        for (const TPropInfo* Row : Base->FRows)
            if (FByName.try_emplace(Row->Name, Row).second) FRows.push_back(Row);
    for (const TPropInfo& Row : FOwn) FRows.push_back(&Row);
}

const TPropInfo* TPropTable::Find(const String& Name) const {
    const auto It = FByName.find(Name);
    return It == FByName.end() ? nullptr : It->second;
}

const TPropInfo* GetPropInfo(const TPersistent* Object, const String& Name) {
    const TPropTable* Table = Object ? Object->PublishedProperties() : nullptr;
    return Table ? Table->Find(Name) : nullptr;
}

void AssignPublished(TPersistent* Dest, TPersistent* Source) {
    AssignProperties(Source->PublishedProperties(), Dest, Source);
}

void AssignProperties(const TPropTable* Table, TPersistent* Dest, TPersistent* Source) {
    using enum TPropKind;
    if (!Table) return;
    for (const TPropInfo* Prop : Table->Rows()) {
        switch (Prop->Kind) {
            case pkInteger: case pkBoolean: case pkEnumeration: case pkSet:
                Prop->SetOrd(Dest, Prop->GetOrd(Source));
                break;
            case pkString: Prop->SetStr(Dest, Prop->GetStr(Source)); break;
            case pkFloat: Prop->SetFloat(Dest, Prop->GetFloat(Source)); break;
            case pkObject: case pkCollection:
                if (TPersistent* To = Prop->GetObject(Dest)) To->Assign(Prop->GetObject(Source));
                break;
            case pkComponent:
                Prop->SetComponent(Dest, dynamic_cast<TComponent*>(Prop->GetObject(Source)));
                break;
            case pkBinary: {
                TMemoryStream Data;
                if (Prop->HasData(Source)) Prop->WriteData(Source, &Data);
                Data.SetPosition(0);
                Prop->ReadData(Dest, &Data);
                break;
            }
        }
    }
}

TPropInfo NotStored(TPropInfo Prop) {
    Prop.IsStored = [](TPersistent*) { return false; };
    return Prop;
}

// ---------------------------------------------------------------------------------------------
// Class registry

void RegisterClass(const String& ClassName, TComponentClass Make) {
    Classes()[UpperCase(ClassName)] = {ClassName, std::move(Make)};
}

TComponentClass FindClass(const String& ClassName) {
    const auto It = Classes().find(UpperCase(ClassName));
    if (It == Classes().end()) throw EClassNotFound("Class " + ClassName + " not found");
    return It->second.Make;
}

std::vector<String> RegisteredClasses() {
    std::vector<String> Names;
    for (const auto& [Key, Class] : Classes()) Names.push_back(Class.Name);
    return Names;
}

// ---------------------------------------------------------------------------------------------
// Writer

void TWriter::WriteRootComponent(TComponent* Root) {
    if (!Root) throw EAssertionFailed("Assertion failure");
    FRoot = Root;
    FStream->WriteBuffer(Signature, sizeof(Signature));
    WriteComponent(Root);
}

void TWriter::WriteComponent(TComponent* Component) {
    const TNesting Nesting(FDepth);
    WriteShortString(Component->ClassName());
    WriteShortString(Component->Name());
    WriteProperties(Component, "");
    WriteListEnd();
    Component->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FRoot);
    WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* Object, const String& Prefix) {
    for (const TPropInfo* Prop : PropertiesOf(Object)) {
        if (Prop->IsStored && !Prop->IsStored(Object)) continue;
        const String Name = Prefix + Prop->Name;
        TPersistent* Nested = Prop->GetObject ? Prop->GetObject(Object) : nullptr;
        if (Prop->Kind == TPropKind::pkObject || (Prop->Kind == TPropKind::pkComponent && IsOwnSubComponent(Nested, Object))) {
            const TNesting Nesting(FObjectDepth);  // objects that hold each other end here
            if (Nested) WriteProperties(Nested, Name + ".");
        } else {
            WriteProperty(Object, *Prop, Name);
        }
    }
    const String Outer = std::exchange(FPrefix, Prefix);
    DefinePropertiesOf(Object, this);
    FPrefix = Outer;
}

void TWriter::WriteProperty(TPersistent* Object, const TPropInfo& Prop, const String& Name) {
    using enum TPropKind;
    if (IsOrdinal(Prop.Kind)) {
        const Int64 Value = Prop.GetOrd(Object);
        if (Prop.Default == Value) return;
        WriteShortString(Name);
        if (Prop.Kind == pkBoolean) {
            WriteBoolean(Value != 0);
        } else if (Prop.Kind == pkSet) {
            WriteValue(TValueType::vaSet);
            for (size_t I = 0; I < Prop.EnumNames.size() && I < 64; ++I)
                if (std::uint64_t(Value) & (std::uint64_t(1) << I)) WriteShortString(Prop.EnumNames[I]);
            WriteShortString("");
        } else if (Prop.Kind == pkEnumeration && Value >= 0 && Value < Int64(Prop.EnumNames.size())) {
            WriteIdent(Prop.EnumNames[size_t(Value)]);
        } else {
            WriteInteger(Value);
        }
    } else if (Prop.Kind == pkString) {
        const String Value = Prop.GetStr(Object);
        if (Value.empty()) return;
        WriteShortString(Name);
        WriteString(Value);
    } else if (Prop.Kind == pkFloat) {
        const double Value = Prop.GetFloat(Object);
        if (Prop.FloatDefault == Value) return;
        WriteShortString(Name);
        WriteFloat(Value);
    } else if (Prop.Kind == pkComponent) {
        auto* Value = dynamic_cast<TComponent*>(Prop.GetObject(Object));
        if (!Value || Value->Name().empty()) return;  // nothing to name it by
        WriteShortString(Name);
        WriteReference(Value);
    } else if (Prop.Kind == pkCollection) {
        auto* Collection = dynamic_cast<TCollection*>(Prop.GetObject(Object));
        if (!Collection) return;
        WriteShortString(Name);
        WriteCollection(Collection);
    } else if (Prop.Kind == pkBinary && Prop.HasData(Object)) {
        WriteShortString(Name);
        WriteBinary([&](TStream* Data) { Prop.WriteData(Object, Data); });
    }
}

// The root by its name, one of its components by theirs, anything further by "Owner.Name".
void TWriter::WriteReference(TComponent* Value) {
    String Path = Value->Name();
    for (TComponent* Owner = Value->Owner(); Owner && Owner != FRoot && Value != FRoot; Owner = Owner->Owner())
        Path = Owner->Name() + "." + Path;
    WriteIdent(Path);
}

void TWriter::WriteCollection(TCollection* Collection) {
    std::optional<TNesting> Nesting;
    if (Collection->Count() > 0) Nesting.emplace(FDepth);
    WriteValue(TValueType::vaCollection);
    for (Integer I = 0; I < Collection->Count(); ++I) {
        WriteListBegin();
        WriteProperties(Collection->Items(I), "");
        WriteListEnd();
    }
    WriteListEnd();
}

void TWriter::DefineProperty(const String& Name, const std::function<void(TReader*)>& /*ReadData*/,
                             const std::function<void(TWriter*)>& WriteData, bool HasData) {
    if (!HasData) return;
    WriteShortString(FPrefix + Name);
    WriteData(this);
}

void TWriter::DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& /*ReadData*/,
                                   const std::function<void(TStream*)>& WriteData, bool HasData) {
    if (!HasData) return;
    WriteShortString(FPrefix + Name);
    WriteBinary(WriteData);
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

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? TValueType::vaTrue : TValueType::vaFalse); }

void TWriter::WriteFloat(double Value) {
    WriteValue(TValueType::vaDouble);
    FStream->WriteBuffer(&Value, 8);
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

void TWriter::WriteIdent(const String& Ident) {
    WriteValue(TValueType::vaIdent);
    WriteShortString(Ident);
}

void TWriter::WriteListBegin() { WriteValue(TValueType::vaList); }
void TWriter::WriteListEnd() { WriteValue(TValueType::vaNull); }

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
    FRoot = Root;
    TPlace Place(this, Root->Name().empty() ? Root->ClassName() : Root->Name(), "");
    try {
        char Head[4];
        if (FStream->Read(Head, 4) != 4 || std::memcmp(Head, Signature, 4) != 0) InvalidFormat();
        const String ClassName = ReadShortString();
        if (!SameText(ClassName, Root->ClassName())) Fail("The form holds a " + ClassName + ", not a " + Root->ClassName());
        ReadShortString();  // the component's name: the root keeps its own
    } catch (...) {
        RethrowWithPlace();
    }
    Root->BeginLoading();
    TScopeGuard Loaded([&] { Root->EndLoading(); });
    try {
        Root->ReadState(this);
        ResolveFixups();
    } catch (...) {
        FreeMade();
        RethrowWithPlace();
    }
}

void TReader::RethrowWithPlace() {
    if (FPlaced) throw;
    FPlaced = true;
    const String Where = " (" + Place() + ")";
    try {
        throw;
    } catch (const EClassNotFound& E) {
        throw EClassNotFound(E.Message() + Where);
    } catch (const Exception& E) {
        throw EReadError(E.Message() + Where);
    }
}

String TReader::Place() const {
    if (!FFixupPlace.empty()) return FFixupPlace;
    const Int64 At = FStream->Position();
    const String Position = FPositionText ? FPositionText(At) : "byte " + std::to_string(At);
    return FComponent + (FProperty.empty() ? "" : "." + FProperty) + " at " + Position;
}

TReader::TPlace::TPlace(TReader* Reader, String Component, String Property)
    : FReader(Reader), FComponent(std::exchange(Reader->FComponent, std::move(Component))),
      FProperty(std::exchange(Reader->FProperty, std::move(Property))), FDepth(Reader->FDepth) {}

TReader::TPlace::~TPlace() {
    FReader->FComponent = std::move(FComponent);
    FReader->FProperty = std::move(FProperty);
    FReader->FDepth = FDepth;
}

// Objects and collections within each other; the place being read restores the count.
void TReader::EnterNesting() {
    if (++FDepth >= MaxStreamNesting) Fail(NestingTooDeep());
}

// The components the read made leave their owner quietly first, so the others hear of each
// removal once and freeing them takes linear time.
void TReader::FreeMade() {
    for (auto It = FMade.rbegin(); It != FMade.rend(); ++It) FRoot->Remove(*It);
    for (auto It = FMade.rbegin(); It != FMade.rend(); ++It) {
        FRoot->Notification(*It, TOperation::opRemove);
        delete *It;
    }
    FMade.clear();
}

void TReader::ReadData(TComponent* Instance) {
    while (!EndOfList()) ReadProperty(Instance);
    ReadListEnd();
    TComponent* const Outer = std::exchange(FParent, Instance->GetChildParent());
    while (!EndOfList()) ReadComponent();
    ReadListEnd();
    FParent = Outer;
}

void TReader::ReadComponent() {
    const String ClassName = ReadShortString();
    const String Name = ReadShortString();
    TPlace Place(this, Name.empty() ? ClassName : Name, "");
    try {
        EnterNesting();
        TComponent* Component = Name.empty() ? nullptr : FRoot->FindComponent(Name);
        if (Component && !SameText(Component->ClassName(), ClassName))
            Fail("Component " + Name + " is a " + Component->ClassName() + ", not a " + ClassName);
        if (!Component) Component = MakeComponent(ClassName, Name);
        if (!FRead.insert(Component).second) Fail("Component " + Name + " is stored twice");
        Component->ReadState(this);
    } catch (...) {
        RethrowWithPlace();
    }
}

// A new component loads like those of the root it joins.
TComponent* TReader::MakeComponent(const String& ClassName, const String& Name) {
    const TComponentClass Make = FindClass(ClassName);
    TComponent* Component = Make(FRoot);
    FMade.push_back(Component);
    Component->SetName(Name);
    Component->BeginLoading();
    return Component;
}

// The property's name goes after the outer ones' while it is read; appended and cut back, as
// forms hold very many properties.
void TReader::ReadProperty(TPersistent* Object) {
    const String Path = ReadShortString();
    const TScopeGuard Restore([this, Outer = FProperty.size(), Depth = FDepth] {
        FProperty.resize(Outer);
        FDepth = Depth;
    });
    FProperty += Path;
    try {
        ReadPropertyAt(Object, Path);
    } catch (...) {
        RethrowWithPlace();
    }
}

void TReader::ReadPropertyAt(TPersistent* Object, const String& Path) {
    size_t Start = 0;
    for (size_t Dot; (Dot = Path.find('.', Start)) != String::npos; Start = Dot + 1) {
        const String Step = Path.substr(Start, Dot - Start);
        const TPropInfo* Prop = GetPropInfo(Object, Step);
        if (!Prop || (Prop->Kind != TPropKind::pkObject && Prop->Kind != TPropKind::pkComponent))
            Fail("Property " + Path + " does not exist");
        Object = Prop->GetObject(Object);
        if (!Object) InvalidValue();
    }
    const String Name = Path.substr(Start);
    if (const TPropInfo* Prop = GetPropInfo(Object, Name)) return ReadPropertyValue(Object, *Prop);
    // A defined property's reader may read nested objects with defined properties of their own.
    const String OuterDefining = std::exchange(FDefining, Name);
    const bool OuterDefined = std::exchange(FDefined, false);
    DefinePropertiesOf(Object, this);
    const bool Found = std::exchange(FDefined, OuterDefined);
    FDefining = OuterDefining;
    if (!Found) Fail("Property " + Name + " does not exist");
}

void TReader::ReadPropertyValue(TPersistent* Object, const TPropInfo& Prop) {
    const TValueType Type = ReadValue();
    using enum TValueType;
    switch (Prop.Kind) {
        case TPropKind::pkBoolean:
            if (Type != vaFalse && Type != vaTrue) InvalidValue();
            Prop.SetOrd(Object, Type == vaTrue);
            break;
        case TPropKind::pkEnumeration:
            if (Type == vaIdent) Prop.SetOrd(Object, OrdinalOf(Prop, ReadShortString()));
            else Prop.SetOrd(Object, InRange(Prop, ReadIntegerOf(Type)));
            break;
        case TPropKind::pkSet:
            if (Type != vaSet) InvalidValue();
            ReadSet(Object, Prop);
            break;
        case TPropKind::pkInteger: Prop.SetOrd(Object, InRange(Prop, ReadIntegerOf(Type))); break;
        case TPropKind::pkString: Prop.SetStr(Object, ReadStringOf(Type)); break;
        case TPropKind::pkFloat: {
            const double Value = ReadFloatOf(Type);
            if (!std::isfinite(Value)) InvalidValue();  // no property holds these
            Prop.SetFloat(Object, Value);
            break;
        }
        case TPropKind::pkComponent:
            if (Type == vaNil) Prop.SetComponent(Object, nullptr);
            else if (Type == vaIdent) FFixups.push_back({Object, &Prop, ReadShortString(), Place()});
            else InvalidValue();
            break;
        case TPropKind::pkCollection: {
            auto* Collection = dynamic_cast<TCollection*>(Prop.GetObject(Object));
            if (Type != vaCollection || !Collection) InvalidValue();
            ReadCollection(Collection);
            break;
        }
        case TPropKind::pkBinary: {
            if (Type != vaBinary) InvalidValue();
            FStream->Seek(-1, TSeekOrigin::soCurrent);
            const String Bytes = ReadBinary();
            StreamingPrivate::TBytesReader Data(Bytes);
            Prop.ReadData(Object, &Data);
            break;
        }
        case TPropKind::pkObject: InvalidValue();
    }
}

void TReader::ReadSet(TPersistent* Object, const TPropInfo& Prop) {
    std::uint64_t Bits = 0;
    for (String Ident; !(Ident = ReadShortString()).empty();) Bits |= std::uint64_t(1) << OrdinalOf(Prop, Ident);
    Prop.SetOrd(Object, Int64(Bits));
}

// Each item's properties are named after its place ("Items[2].Caption").
void TReader::ReadCollection(TCollection* Collection) {
    if (!FRead.insert(Collection).second) Fail("The collection is stored twice");
    if (!EndOfList()) EnterNesting();  // an empty collection, as every one is written, nests nothing
    Collection->BeginUpdate();
    TScopeGuard Update([&] { Collection->EndUpdate(); });
    Collection->Clear();
    for (Integer I = 0; !EndOfList(); ++I) {
        ReadListBegin();
        TCollectionItem* Item = Collection->Add();
        const TScopeGuard Restore([this, Items = FProperty.size(), Depth = FDepth] {
            FProperty.resize(Items);
            FDepth = Depth;
        });
        FProperty += "[" + std::to_string(I) + "].";
        while (!EndOfList()) ReadProperty(Item);
        ReadListEnd();
    }
    ReadListEnd();
}

// A reference nobody in the root's tree answers to stays unset; one to a component of another
// class is refused.
void TReader::ResolveFixups() {
    for (const TFixup& Fixup : FFixups) {
        TComponent* Found = FindReference(Fixup.Path);
        FFixupPlace = Fixup.Place;
        if (Found && !Fixup.Prop->SetComponent(Fixup.Object, Found))
            Fail(Fixup.Path + " is a " + Found->ClassName() + ", which this property cannot hold");
        FFixupPlace.clear();
    }
    FFixups.clear();
}

// The root by its name, one of its components by theirs, anything further by "Owner.Name".
TComponent* TReader::FindReference(const String& Path) const {
    if (SameText(Path, FRoot->Name())) return FRoot;
    TComponent* Found = FRoot;
    size_t Start = 0;
    for (size_t Dot = 0; Found && Dot != String::npos; Start = Dot + 1) {
        Dot = Path.find('.', Start);
        Found = Found->FindComponent(Path.substr(Start, Dot == String::npos ? String::npos : Dot - Start));
    }
    return Found;
}

void TReader::DefineProperty(const String& Name, const std::function<void(TReader*)>& ReadData,
                             const std::function<void(TWriter*)>& /*WriteData*/, bool /*HasData*/) {
    if (FDefined || !SameText(Name, FDefining)) return;
    FDefined = true;
    ReadData(this);
}

void TReader::DefineBinaryProperty(const String& Name, const std::function<void(TStream*)>& ReadData,
                                   const std::function<void(TStream*)>& /*WriteData*/, bool /*HasData*/) {
    if (FDefined || !SameText(Name, FDefining)) return;
    FDefined = true;
    const String Bytes = ReadBinary();
    StreamingPrivate::TBytesReader Data(Bytes);
    ReadData(&Data);
}

Int64 TReader::ReadInteger() { return ReadIntegerOf(ReadValue()); }

bool TReader::ReadBoolean() {
    const TValueType Type = ReadValue();
    if (Type != TValueType::vaTrue && Type != TValueType::vaFalse) InvalidValue();
    return Type == TValueType::vaTrue;
}

double TReader::ReadFloat() { return ReadFloatOf(ReadValue()); }

String TReader::ReadString() { return ReadStringOf(ReadValue()); }

String TReader::ReadIdent() {
    if (ReadValue() != TValueType::vaIdent) InvalidValue();
    return ReadShortString();
}

void TReader::ReadListBegin() {
    if (ReadValue() != TValueType::vaList) InvalidValue();
}

void TReader::ReadListEnd() {
    if (ReadValue() != TValueType::vaNull) InvalidFormat();
}

// The next byte is a value's type or a name's length; either way 0 ends the list.
bool TReader::EndOfList() {
    Byte Next = 0;
    FStream->ReadBuffer(&Next, 1);
    FStream->Seek(-1, TSeekOrigin::soCurrent);
    return Next == 0;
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

Int64 TReader::ReadIntegerOf(TValueType Type) {
    switch (Type) {
        case TValueType::vaInt8: { std::int8_t V; FStream->ReadBuffer(&V, 1); return V; }
        case TValueType::vaInt16: { std::int16_t V; FStream->ReadBuffer(&V, 2); return V; }
        case TValueType::vaInt32: { std::int32_t V; FStream->ReadBuffer(&V, 4); return V; }
        case TValueType::vaInt64: { Int64 V; FStream->ReadBuffer(&V, 8); return V; }
        default: InvalidValue();
    }
}

// Any number: the platform's 80-bit extended, a double, a date, a single or an integer.
double TReader::ReadFloatOf(TValueType Type) {
    switch (Type) {
        case TValueType::vaDouble:
        case TValueType::vaDate: { double V; FStream->ReadBuffer(&V, 8); return V; }
        case TValueType::vaSingle: { float V; FStream->ReadBuffer(&V, 4); return V; }
        case TValueType::vaExtended: {
            std::uint64_t Mantissa;
            std::uint16_t SignExponent;
            FStream->ReadBuffer(&Mantissa, 8);
            FStream->ReadBuffer(&SignExponent, 2);
            return StreamingPrivate::ExtendedToDouble(Mantissa, SignExponent);
        }
        default: return double(ReadIntegerOf(Type));
    }
}

double StreamingPrivate::ExtendedToDouble(std::uint64_t Mantissa, std::uint16_t SignExponent) {
    const double Magnitude = std::ldexp(double(Mantissa), Integer(SignExponent & 0x7FFF) - 16383 - 63);
    return SignExponent & 0x8000 ? -Magnitude : Magnitude;
}

String TReader::ReadStringOf(TValueType Type) {
    if (Type == TValueType::vaString) return ReadShortString();
    if (Type != TValueType::vaLString && Type != TValueType::vaUTF8String) InvalidValue();
    std::int32_t Length = 0;
    FStream->ReadBuffer(&Length, 4);
    return ReadBytes(Length);
}

String TReader::ReadBinary() {
    if (ReadValue() != TValueType::vaBinary) InvalidValue();
    std::int32_t Length = 0;
    FStream->ReadBuffer(&Length, 4);
    return ReadBytes(Length);
}
