// A non-visual component holding named GDI+ pictures, which controls drawing through GDI+ look
// up by name.
#pragma once
#include <memory>

#include "graphics/GDIPPicture.h"
#include "platform/core/Collection.h"
#include "platform/core/Component.h"

// The markup's picture store has item and collection classes of the same names; these live in
// their unit's namespace so the two pairs stay distinct types.
namespace GDIPPictureContainer {

class TPictureItem : public TCollectionItem {
public:
    explicit TPictureItem(TCollection* Collection);
    ~TPictureItem() override;

    // From another item only: EInvalidCast otherwise.
    void Assign(TPersistent* Source) override;

    TVazGDIPPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TVazGDIPPicture* Value) { FPicture->Assign(Value); }
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }
    const String& Name() const { return FName; }
    void SetName(const String& Value) { FName = Value; }

    const TPropTable* PublishedProperties() const override;

private:
    std::unique_ptr<TVazGDIPPicture> FPicture;
    Integer FTag = 0;
    String FName;
};

class TPictureCollection : public TCollection {
public:
    explicit TPictureCollection(TComponent* AOwner);

    TPictureItem* Add();
    TPictureItem* Insert(Integer Index);
    TPictureItem* Items(Integer Index) const;
    void SetItems(Integer Index, TPictureItem* Value) { TCollection::SetItems(Index, Value); }

protected:
    TPersistent* GetOwner() const override;

private:
    TComponent* FOwner;
};

}  // namespace GDIPPictureContainer

class TGDIPPictureContainer : public TComponent {
public:
    explicit TGDIPPictureContainer(TComponent* AOwner);
    ~TGDIPPictureContainer() override;

    GDIPPictureContainer::TPictureCollection* Items() const { return FItems.get(); }
    // Copies the given collection's items.
    void SetItems(GDIPPictureContainer::TPictureCollection* Value) { FItems->Assign(Value); }
    // Always "1.0.0.0"; writing is ignored.
    String Version() const;
    void SetVersion(const String&) {}

    // The picture of the first item whose name matches ignoring the case of a-z; nullptr when none.
    // The picture stays the container's.
    virtual TVazGDIPPicture* FindPicture(const String& s);
    // Appends an item named PictureName with the picture of our own RCDATA resource; a missing
    // resource leaves the picture empty.
    void AddFromResource(const String& ResourceName, const String& PictureName);

    const TPropTable* PublishedProperties() const override;

private:
    std::unique_ptr<GDIPPictureContainer::TPictureCollection> FItems;
};
