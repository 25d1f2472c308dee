// Parts that stream one property of each kind, for the tests of the component stream.
#pragma once
#include <memory>

#include "platform/core/Streaming.h"
#include "platform/rtl/StringList.h"
#include "tests/support/FormFiles.h"

enum class TSide { sdLeft, sdTop, sdRight, sdBottom };
using TSides = TSet<TSide>;

class TNote : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    String Caption;
    Integer Width = 50;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TCollectionItem::PublishedProperties(),
                                      {StringProp("Caption", &TNote::Caption, &TNote::Caption),
                                       IntegerProp("Width", &TNote::Width, &TNote::Width, 50)});
        return &Table;
    }
};

inline std::vector<String> LoadedNames;

// A component with one property of each kind, which can also sit in another part as in a parent
// (and is then streamed by that part).
class TPart : public TComponent {
public:
    explicit TPart(TComponent* AOwner) : TComponent(AOwner) {}
    ~TPart() override { SetContainer(nullptr); }

    Integer Size = 0;
    TSides Sides{TSide::sdLeft};
    TSide Edge = TSide::sdLeft;
    std::unique_ptr<TStringList> Lines = std::make_unique<TStringList>();
    TCollection Notes{CollectionItemClass<TNote>()};
    TPart* Buddy = nullptr;
    TPart* Inner = nullptr;  // a sub-component, made on demand
    Integer Version = 0;     // defined property
    String Blob;             // defined binary property
    TPart* Container = nullptr;
    std::vector<TPart*> Parts;

    TPart* MakeInner() {
        Inner = new TPart(this);
        Inner->SetName("Inner");
        Inner->SetSubComponent(true);
        return Inner;
    }
    void SetContainer(TPart* Value) {
        if (Container) std::erase(Container->Parts, this);
        Container = Value;
        if (Value) Value->Parts.push_back(this);
    }
    TNote* AddNote(const String& Caption, Integer Width) {
        auto* Note = static_cast<TNote*>(Notes.Add());
        Note->Caption = Caption;
        Note->Width = Width;
        return Note;
    }

    const TPropTable* PublishedProperties() const override {
        using C = TPart;
        static const TPropTable Table(
            TComponent::PublishedProperties(),
            {IntegerProp("Size", &C::Size, &C::Size, 0),
             // A name longer than any value type's number.
             SetProp("SidesThatCarryTheBorder", {"sdLeft", "sdTop", "sdRight", "sdBottom"}, &C::Sides, &C::Sides,
                     TSides{TSide::sdLeft}),
             EnumerationProp("Edge", {"sdLeft", "sdTop", "sdRight", "sdBottom"}, &C::Edge, &C::Edge, TSide::sdLeft),
             ObjectProp("Lines", &C::Lines), CollectionProp("Notes", [](C& S) { return &S.Notes; }),
             ComponentProp("Buddy", &C::Buddy, &C::Buddy), ComponentProp("Inner", &C::Inner, [](C&, TPart*) {})});
        return &Table;
    }
    void DefineProperties(TFiler* Filer) override {
        Filer->DefineProperty(
            "Version", [this](TReader* R) { Version = Integer(R->ReadInteger()); },
            [this](TWriter* W) { W->WriteInteger(Version); }, Version != 0);
        Filer->DefineBinaryProperty(
            "Blob",
            [this](TStream* S) {
                Blob.assign(size_t(S->Size()), '\0');
                S->ReadBuffer(Blob.data(), S->Size());
            },
            [this](TStream* S) { S->WriteBuffer(Blob.data(), Int64(Blob.size())); }, !Blob.empty());
    }

    bool HasParent() const override { return Container != nullptr; }
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
        TComponent::GetChildren(Proc, Root);
        for (TPart* Part : Parts)
            if (Part->Owner() == Root) Proc(Part);
    }

protected:
    void ReadState(TReader* Reader) override {
        auto* Parent = dynamic_cast<TPart*>(Reader->Parent());
        if (Parent && Parent != Reader->Root()) SetContainer(Parent);
        TComponent::ReadState(Reader);
    }
    void Loaded() override {
        TComponent::Loaded();
        LoadedNames.push_back(Name());
    }
};

inline TPart* AddPart(TPart* Root, const String& Name, TPart* Container = nullptr) {
    auto* Part = new TPart(Root);
    Part->SetName(Name);
    Part->SetContainer(Container);
    return Part;
}
