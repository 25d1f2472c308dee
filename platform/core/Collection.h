// Collections of items that belong to them: an item is freed with its collection, and freeing or
// moving an item updates the collection.
#pragma once
#include <functional>
#include <vector>

#include "platform/rtl/Persistent.h"
#include "platform/rtl/Types.h"

class TCollection;
class TCollectionItem;

// Makes a new item in the given collection, as the platform's item class reference.
using TCollectionItemClass = std::function<TCollectionItem*(TCollection*)>;

template <typename TItem>
TCollectionItemClass CollectionItemClass() {
    return [](TCollection* Collection) -> TCollectionItem* { return new TItem(Collection); };
}

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* Collection);
    // Leaves the collection.
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* Value);
    Integer ID() const { return FID; }
    // Position in the collection, -1 outside one; setting it moves the item.
    Integer Index() const;
    virtual void SetIndex(Integer Value);
    // The class name unless a descendant says better.
    virtual String DisplayName() const;
    virtual void SetDisplayName(const String& Value);

protected:
    // Asks the collection to update this item, or all items.
    void Changed(bool AllItems);
    virtual TPersistent* GetOwner() const;

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    Integer FID = 0;
};

class TCollection : public TPersistent {
public:
    explicit TCollection(TCollectionItemClass ItemClass);
    ~TCollection() override;

    TCollectionItem* Add();
    // A new item at Index.
    TCollectionItem* Insert(Integer Index);
    void Delete(Integer Index);
    void Clear();
    Integer Count() const { return Integer(FItems.size()); }
    TCollectionItem* Items(Integer Index) const;
    // Copies Value's contents into the item at Index.
    void SetItems(Integer Index, TCollectionItem* Value);
    TCollectionItem* FindItemID(Integer ID) const;
    const TCollectionItemClass& ItemClass() const { return FItemClass; }

    // Update is held back while updating; the last EndUpdate calls Update(nullptr).
    virtual void BeginUpdate();
    virtual void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }

    // Replaces the items with new ones assigned from Source's items.
    void Assign(TPersistent* Source) override;
    TPersistent* Owner() const { return GetOwner(); }

protected:
    // An item (or, with nullptr, the whole collection) changed.
    virtual void Update(TCollectionItem* Item);
    virtual void Notify(TCollectionItem* Item, TCollectionNotification Action);
    virtual TPersistent* GetOwner() const;
    void Changed();
    // Swaps two items without notice, as a sort of the items does.
    void ExchangeItems(Integer Index1, Integer Index2);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(Integer CurIndex, Integer NewIndex);
    [[noreturn]] static void IndexError(Integer Index);

    TCollectionItemClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    Integer FUpdateCount = 0;
    Integer FNextID = 0;
};

// A collection that knows the object it belongs to.
class TOwnedCollection : public TCollection {
public:
    TOwnedCollection(TPersistent* AOwner, TCollectionItemClass ItemClass)
        : TCollection(std::move(ItemClass)), FOwner(AOwner) {}

protected:
    TPersistent* GetOwner() const override { return FOwner; }

private:
    TPersistent* FOwner;
};
