#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Streaming.h"
#include "platform/rtl/StringList.h"

namespace {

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

std::vector<String> LoadedNames;

// A component with one property of each kind, which can also sit in another part as in a parent
// (and is then streamed by that part).
class TPart : public TComponent {
public:
    explicit TPart(TComponent* AOwner) : TComponent(AOwner) {}
    ~TPart() override { SetContainer(nullptr); }

    Integer Size = 0;
    TSides Sides{TSide::sdLeft};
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

TPart* AddPart(TPart* Root, const String& Name, TPart* Container = nullptr) {
    auto* Part = new TPart(Root);
    Part->SetName(Name);
    Part->SetContainer(Container);
    return Part;
}

String Save(TComponent* Root) {
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Root);
    return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
}

void Load(const String& Bytes, TComponent* Root) {
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Root);
}

class ComponentStreamingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClass<TPart>();
        LoadedNames.clear();
    }
};

TEST_F(ComponentStreamingTest, SetsCollectionsLinesAndDefinedPropertiesRoundTrip) {
    TPart Source(nullptr);
    Source.SetName("Board");
    Source.Sides = {TSide::sdTop, TSide::sdBottom};
    Source.Lines->SetText("first\nsecond\n");
    Source.AddNote("one", 50);
    Source.AddNote(String(300, 'n'), 80);
    Source.Version = 7;
    Source.Blob = String("\0\xFF", 2);
    const String Bytes = Save(&Source);
    for (const char* Stored : {"sdTop", "sdBottom", "Lines.Strings", "Notes", "Version", "Blob"})
        EXPECT_NE(Bytes.find(Stored), String::npos) << Stored;
    EXPECT_EQ(Bytes.find("sdLeft"), String::npos);

    TPart Target(nullptr);
    Target.Lines->Add("old");
    Target.AddNote("old", 1);
    Load(Bytes, &Target);
    EXPECT_EQ(Target.Sides, Source.Sides);
    EXPECT_EQ(Target.Lines->CommaText(), "first,second");
    ASSERT_EQ(Target.Notes.Count(), 2);
    EXPECT_EQ(static_cast<TNote*>(Target.Notes.Items(0))->Caption, "one");
    EXPECT_EQ(static_cast<TNote*>(Target.Notes.Items(1))->Caption, String(300, 'n'));
    EXPECT_EQ(static_cast<TNote*>(Target.Notes.Items(1))->Width, 80);
    EXPECT_EQ(Target.Version, 7);
    EXPECT_EQ(Target.Blob, Source.Blob);

    // Defaults stay out; an empty set differs from the default and is stored.
    Source.Sides = {};
    Source.Lines->Clear();
    Source.Notes.Clear();
    Source.Version = 0;
    Source.Blob.clear();
    const String Empty = Save(&Source);
    for (const char* Left : {"Lines", "Version", "Blob"}) EXPECT_EQ(Empty.find(Left), String::npos) << Left;
    Load(Empty, &Target);
    EXPECT_TRUE(Target.Sides.Empty());
    EXPECT_EQ(Target.Notes.Count(), 0);
}

TEST_F(ComponentStreamingTest, ChildrenAreFoundByNameOrMadeByClassAndGoUnderTheirParents) {
    TPart Source(nullptr);
    TPart* Panel = AddPart(&Source, "Panel");
    AddPart(&Source, "Button", Panel)->Size = 3;
    AddPart(&Source, "Loose")->Size = 4;
    Panel->Size = 2;
    const String Bytes = Save(&Source);

    TPart Target(nullptr);
    TPart* Existing = AddPart(&Target, "Panel");
    Load(Bytes, &Target);
    ASSERT_EQ(Target.ComponentCount(), 3);
    EXPECT_EQ(Target.FindComponent("Panel"), Existing);
    EXPECT_EQ(Existing->Size, 2);
    auto* Button = dynamic_cast<TPart*>(Target.FindComponent("Button"));
    ASSERT_TRUE(Button);
    EXPECT_EQ(Button->Size, 3);
    EXPECT_EQ(Button->Container, Existing);
    auto* Loose = dynamic_cast<TPart*>(Target.FindComponent("Loose"));
    ASSERT_TRUE(Loose);
    EXPECT_EQ(Loose->Container, nullptr);
    EXPECT_EQ(LoadedNames, (std::vector<String>{"", "Panel", "Button", "Loose"}));  // owner first
    for (TComponent* C : {static_cast<TComponent*>(&Target), Target.Components(0), Target.Components(2)})
        EXPECT_FALSE(C->ComponentState().Contains(TComponentStateItem::csLoading));
}

TEST_F(ComponentStreamingTest, ReferencesResolveAfterTheReadAndSubComponentsTravelInline) {
    TPart Source(nullptr);
    Source.SetName("Board");
    TPart* First = AddPart(&Source, "First");
    TPart* Second = AddPart(&Source, "Second");
    First->Buddy = Second;  // read before Second exists
    Source.Buddy = &Source;
    Source.MakeInner()->Size = 9;
    Second->Buddy = Source.Inner;  // another's sub-component: a reference
    const String Bytes = Save(&Source);
    EXPECT_NE(Bytes.find("Inner.Size"), String::npos);

    TPart Target(nullptr);
    Target.SetName("Board");
    Target.MakeInner();
    Load(Bytes, &Target);
    auto* TargetFirst = dynamic_cast<TPart*>(Target.FindComponent("First"));
    auto* TargetSecond = dynamic_cast<TPart*>(Target.FindComponent("Second"));
    ASSERT_TRUE(TargetFirst && TargetSecond);
    EXPECT_EQ(TargetFirst->Buddy, TargetSecond);
    EXPECT_EQ(TargetSecond->Buddy, Target.Inner);
    EXPECT_EQ(Target.Inner->Size, 9);
    EXPECT_EQ(Target.Buddy, &Target);
    EXPECT_EQ(Target.ComponentCount(), 3);  // Inner, First, Second: the sub-component is no child
}

TEST_F(ComponentStreamingTest, BadChildrenAndDamagedStreamsFailAndFreeWhatTheReadMade) {
    TPart Source(nullptr);
    AddPart(&Source, "Panel")->Sides = {TSide::sdRight};
    AddPart(&Source, "Button", static_cast<TPart*>(Source.FindComponent("Panel")))->Lines->Add("x");
    static_cast<TPart*>(Source.FindComponent("Button"))->AddNote("n", 1);
    const String Bytes = Save(&Source);
    for (size_t Length = 0; Length < Bytes.size(); ++Length) {
        TPart Target(nullptr);
        EXPECT_THROW(Load(Bytes.substr(0, Length), &Target), EReadError) << Length;
        EXPECT_EQ(Target.ComponentCount(), 0) << Length;
        EXPECT_FALSE(Target.ComponentState().Contains(TComponentStateItem::csLoading));
    }

    String Unknown = Bytes;
    Unknown.replace(Unknown.find("TPart", 10), 5, "TPort");
    TPart Target(nullptr);
    EXPECT_THROW(Load(Unknown, &Target), EClassNotFound);
    EXPECT_EQ(Target.ComponentCount(), 0);

    TPart Clash(nullptr);
    auto* Other = new TComponent(&Clash);
    Other->SetName("Panel");
    EXPECT_THROW(Load(Bytes, &Clash), EReadError);  // "Panel" is no TPart here

    String Odd = Bytes;
    Odd.replace(Odd.find("sdRight"), 7, "sdAbove");
    TPart Kept(nullptr);
    Load(Odd, &Kept);
    EXPECT_EQ(static_cast<TPart*>(Kept.FindComponent("Panel"))->Sides, TSides{TSide::sdLeft});
}

}  // namespace
