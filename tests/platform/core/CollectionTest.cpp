#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Collection.h"
#include "platform/rtl/Exceptions.h"

namespace {

class TNamedItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    ~TNamedItem() override { ++Freed; }

    String Text;
    static inline int Freed = 0;

    void Assign(TPersistent* Source) override {
        if (auto* Other = dynamic_cast<TNamedItem*>(Source))
            Text = Other->Text;
        else
            TCollectionItem::Assign(Source);
    }
    String DisplayName() const override { return Text; }
    void Touch() { Changed(false); }
};

// Logs its updates: "all" for Update(nullptr), else the item's text.
class TLoggedCollection : public TOwnedCollection {
public:
    explicit TLoggedCollection(TPersistent* AOwner = nullptr)
        : TOwnedCollection(AOwner, CollectionItemClass<TNamedItem>()) {}

    TNamedItem* AddItem(const String& Text) {
        auto* Item = static_cast<TNamedItem*>(Add());
        Item->Text = Text;
        return Item;
    }
    String Texts() const {
        String Result;
        for (Integer I = 0; I < Count(); ++I) Result += static_cast<TNamedItem*>(Items(I))->Text;
        return Result;
    }

    std::vector<String> Log;

protected:
    void Update(TCollectionItem* Item) override { Log.push_back(Item ? Item->DisplayName() : "all"); }
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override {
        if (Action == TCollectionNotification::cnDeleting) Log.push_back("deleting " + Item->DisplayName());
    }
};

TEST(CollectionTest, ItemsBelongToTheCollection) {
    TNamedItem::Freed = 0;
    {
        TLoggedCollection Collection;
        auto* A = Collection.AddItem("a");
        Collection.AddItem("b");
        auto* C = Collection.AddItem("c");
        EXPECT_EQ(A->Collection(), &Collection);
        EXPECT_EQ(C->Index(), 2);
        EXPECT_EQ(Collection.FindItemID(C->ID()), C);

        const Integer IDOfA = A->ID();
        delete A;  // leaves the collection
        EXPECT_EQ(Collection.Texts(), "bc");
        EXPECT_EQ(Collection.FindItemID(IDOfA), nullptr);

        Collection.Delete(0);
        EXPECT_EQ(Collection.Texts(), "c");
        EXPECT_EQ(TNamedItem::Freed, 2);

        // Moving an item to another collection.
        TLoggedCollection Other;
        C->SetCollection(&Other);
        EXPECT_EQ(Collection.Count(), 0);
        EXPECT_EQ(Other.Texts(), "c");
        Collection.AddItem("x");
    }
    EXPECT_EQ(TNamedItem::Freed, 4);
}

TEST(CollectionTest, InsertAndSetIndexMoveItems) {
    TLoggedCollection Collection;
    for (const char* Text : {"a", "b", "c", "d"}) Collection.AddItem(Text);
    Collection.Items(0)->SetIndex(2);
    EXPECT_EQ(Collection.Texts(), "bcad");
    Collection.Items(3)->SetIndex(0);
    EXPECT_EQ(Collection.Texts(), "dbca");
    static_cast<TNamedItem*>(Collection.Insert(1))->Text = "i";
    EXPECT_EQ(Collection.Texts(), "dibca");
    static_cast<TNamedItem*>(Collection.Insert(5))->Text = "z";
    EXPECT_EQ(Collection.Texts(), "dibcaz");
}

TEST(CollectionTest, IndexErrors) {
    TLoggedCollection Collection;
    Collection.AddItem("a");
    const auto Message = [](auto&& Call) -> String {
        try {
            Call();
        } catch (const EListError& E) {
            return E.Message();
        }
        return "no error";
    };
    EXPECT_EQ(Message([&] { Collection.Items(1); }), "List index out of bounds (1)");
    EXPECT_EQ(Message([&] { Collection.Delete(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(Message([&] { Collection.Insert(2); }), "List index out of bounds (2)");
    EXPECT_EQ(Message([&] { Collection.Items(0)->SetIndex(1); }), "List index out of bounds (1)");
    EXPECT_EQ(Collection.Count(), 1);
}

TEST(CollectionTest, UpdatesAreHeldWhileUpdating) {
    TLoggedCollection Collection;
    auto* A = Collection.AddItem("a");
    A->Touch();
    EXPECT_EQ(Collection.Log, (std::vector<String>{"all", "a"}));

    Collection.Log.clear();
    Collection.BeginUpdate();
    Collection.BeginUpdate();
    Collection.AddItem("b");
    A->Touch();
    Collection.EndUpdate();
    EXPECT_TRUE(Collection.Log.empty());
    Collection.EndUpdate();
    EXPECT_EQ(Collection.Log, (std::vector<String>{"all"}));

    Collection.Log.clear();
    Collection.Delete(0);
    Collection.Clear();
    EXPECT_EQ(Collection.Log, (std::vector<String>{"deleting a", "all", "all"}));
}

TEST(CollectionTest, AssignCopiesItemsAndKeepsOwner) {
    TPersistent Owner;
    TLoggedCollection Source, Target(&Owner);
    Source.AddItem("x");
    Source.AddItem("y");
    Target.AddItem("old");
    Target.Log.clear();
    Target.Assign(&Source);
    EXPECT_EQ(Target.Texts(), "xy");
    EXPECT_EQ(Target.Log, (std::vector<String>{"all"}));
    EXPECT_EQ(Target.Owner(), &Owner);
    EXPECT_EQ(Source.Owner(), nullptr);
    EXPECT_EQ(Target.Items(0)->Collection(), &Target);
    EXPECT_THROW(Target.Assign(&Owner), EConvertError);
}

}  // namespace
