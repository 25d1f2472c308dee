#include <gtest/gtest.h>

#include "tests/platform/core/PartFixture.h"

namespace {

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
    TPart Refused(nullptr);
    EXPECT_THROW(Load(Odd, &Refused), EReadError);  // no member of the set type
    EXPECT_EQ(Refused.ComponentCount(), 0);
}

}  // namespace
