#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/rtl/Exceptions.h"

namespace {

using enum TComponentStateItem;

// Records what happens to it in a log shared by the test.
class TProbe : public TComponent {
public:
    TProbe(TComponent* AOwner, const String& AName, std::vector<String>& Log)
        : TComponent(AOwner), FLog(Log) {
        SetName(AName);
    }
    ~TProbe() override {
        FLog.push_back("free " + Name() + (ComponentState().Contains(csDestroying) ? " destroying" : ""));
    }

    TComponent* Target = nullptr;  // cleared by free notification

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == Target) Target = nullptr;
        FLog.push_back(Name() + (Operation == TOperation::opInsert ? " insert " : " remove ") +
                       AComponent->Name());
    }
    void Loaded() override {
        TComponent::Loaded();
        FLog.push_back("loaded " + Name() + (ComponentState().Contains(csLoading) ? " loading" : ""));
    }

private:
    std::vector<String>& FLog;
};

TEST(ComponentTest, OwnerFreesWhatItOwnsLastFirstAndMarkedDestroying) {
    std::vector<String> Log;
    auto* Owner = new TComponent(nullptr);
    new TProbe(Owner, "First", Log);
    auto* Second = new TProbe(Owner, "Second", Log);
    new TProbe(Second, "Inner", Log);
    Log.clear();
    delete Owner;
    EXPECT_EQ(Log, (std::vector<String>{"free Second destroying", "free Inner destroying",
                                        "free First destroying"}));
}

TEST(ComponentTest, ComponentsAndFindComponent) {
    std::vector<String> Log;
    TComponent Owner(nullptr);
    auto* Button = new TProbe(&Owner, "Button1", Log);
    auto* Label = new TProbe(&Owner, "Label1", Log);
    EXPECT_EQ(Owner.ComponentCount(), 2);
    EXPECT_EQ(Owner.Components(1), Label);
    EXPECT_EQ(Label->ComponentIndex(), 1);
    EXPECT_EQ(Owner.FindComponent("BUTTON1"), Button);
    EXPECT_EQ(Owner.FindComponent("Missing"), nullptr);
    EXPECT_EQ(Owner.FindComponent(""), nullptr);
    try {
        Owner.Components(2);
        FAIL();
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "List index out of bounds (2)");
    }
    delete Button;
    EXPECT_EQ(Owner.ComponentCount(), 1);
    EXPECT_EQ(Label->ComponentIndex(), 0);
}

TEST(ComponentTest, NamesAreIdentifiersUniqueUnderTheOwner) {
    TComponent Owner(nullptr), OtherOwner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    A->SetName("Edit1");
    for (const String Bad : {"1Edit", "Edit 1", "Edit-1", "Ünit"}) {
        try {
            B->SetName(Bad);
            FAIL() << Bad;
        } catch (const EComponentError& E) {
            EXPECT_EQ(E.Message(), "'" + Bad + "' is not a valid component name");
        }
    }
    try {
        B->SetName("EDIT1");
        FAIL();
    } catch (const EComponentError& E) {
        EXPECT_EQ(E.Message(), "A component named EDIT1 already exists");
    }
    EXPECT_EQ(B->Name(), "");
    A->SetName("EDIT1");  // the same component may change the case of its name
    B->SetName("_Edit2");
    (new TComponent(&OtherOwner))->SetName("Edit1");
    // Moving a component to an owner that has its name is refused too.
    auto* Clash = new TComponent(&OtherOwner);
    Clash->SetName("_edit2");
    EXPECT_THROW(Owner.InsertComponent(Clash), EComponentError);
    Clash->SetName("Edit3");
    Owner.InsertComponent(Clash);
    EXPECT_EQ(Clash->Owner(), &Owner);
    EXPECT_EQ(OtherOwner.ComponentCount(), 1);
}

TEST(ComponentTest, FindComponentFollowsRenamesMovesAndRemovals) {
    TComponent Owner(nullptr), Other(nullptr);
    auto* A = new TComponent(&Owner);
    A->SetName("Edit1");
    A->SetName("Memo1");
    EXPECT_EQ(Owner.FindComponent("Edit1"), nullptr);
    EXPECT_EQ(Owner.FindComponent("memo1"), A);
    A->SetName("");
    EXPECT_EQ(Owner.FindComponent("Memo1"), nullptr);
    A->SetName("Memo1");
    Other.InsertComponent(A);
    EXPECT_EQ(Owner.FindComponent("Memo1"), nullptr);
    EXPECT_EQ(Other.FindComponent("MEMO1"), A);
    auto* B = new TComponent(&Owner);
    B->SetName("Memo1");  // free again under the old owner
    delete A;
    EXPECT_EQ(Other.FindComponent("Memo1"), nullptr);
    EXPECT_EQ(Owner.FindComponent("Memo1"), B);
}

TEST(ComponentTest, SiblingsHearOfRemovalsAndTheOwnerOfInsertions) {
    std::vector<String> Log;
    TProbe Owner(nullptr, "Owner", Log);
    new TProbe(&Owner, "Watcher", Log);
    Log.clear();
    auto* Added = new TComponent(&Owner);
    Added->SetName("Added");
    delete Added;
    EXPECT_EQ(Log, (std::vector<String>{"Owner insert ", "Watcher remove Added", "Owner remove Added"}));
}

// Freeing what an owner holds costs time in proportion to their number: while the owner goes down,
// a component freed before its turn (as a parent frees its children) is not announced to every
// sibling, unless someone asked to hear of it.
TEST(ComponentTest, WhileTheOwnerGoesDownOnlyAskedForRemovalsArePassedOn) {
    std::vector<String> Log;
    TProbe OtherForm(nullptr, "OtherForm", Log);
    auto* Far = new TProbe(&OtherForm, "Far", Log);
    auto* Owner = new TComponent(nullptr);
    auto* Watcher = new TProbe(Owner, "Watcher", Log);
    auto* Plain = new TProbe(Owner, "Plain", Log);
    auto* Watched = new TProbe(Owner, "Watched", Log);
    Watcher->Target = Watched;
    Watched->FreeNotification(Watcher);
    Plain->FreeNotification(Far);
    Owner->Destroying();
    Log.clear();
    delete Plain;
    delete Watched;
    EXPECT_EQ(Watcher->Target, nullptr);
    EXPECT_EQ(Log, (std::vector<String>{"free Plain destroying", "Far remove Plain", "free Watched destroying",
                                        "Watcher remove Watched"}));
    delete Owner;
}

TEST(ComponentTest, FreeNotificationClearsPointersAcrossOwners) {
    std::vector<String> Log;
    TComponent FormA(nullptr), FormB(nullptr);
    auto* Linker = new TProbe(&FormA, "Linker", Log);
    auto* Target = new TProbe(&FormB, "Target", Log);
    Linker->Target = Target;
    Target->FreeNotification(Linker);
    EXPECT_TRUE(Target->ComponentState().Contains(csFreeNotification));
    delete Target;
    EXPECT_EQ(Linker->Target, nullptr);

    // Freed the other way round, the survivor keeps no pointer to the freed one.
    auto* Other = new TProbe(&FormB, "Other", Log);
    Other->FreeNotification(Linker);
    delete Linker;
    Log.clear();
    delete Other;
    EXPECT_EQ(Log, (std::vector<String>{"free Other"}));

    // Removed notifications are not sent.
    auto* Quiet = new TProbe(&FormA, "Quiet", Log);
    auto* Gone = new TProbe(&FormB, "Gone", Log);
    Gone->FreeNotification(Quiet);
    Gone->RemoveFreeNotification(Quiet);
    Log.clear();
    delete Gone;
    EXPECT_EQ(Log, (std::vector<String>{"free Gone"}));
}

TEST(ComponentTest, EndLoadingCallsLoadedOwnerFirst) {
    std::vector<String> Log;
    TProbe Form(nullptr, "Form", Log);
    auto* Child = new TProbe(&Form, "Child", Log);
    Form.BeginLoading();
    EXPECT_TRUE(Child->ComponentState().Contains(csLoading));
    EXPECT_TRUE(Child->ComponentState().Contains(csReading));
    Log.clear();
    Form.EndLoading();
    EXPECT_EQ(Log, (std::vector<String>{"loaded Form", "loaded Child"}));
    EXPECT_TRUE(Child->ComponentState().Empty());
}

}  // namespace
