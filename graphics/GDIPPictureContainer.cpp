#include "graphics/GDIPPictureContainer.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

namespace GDIPPictureContainer {

TPictureItem::TPictureItem(TCollection* Collection)
    : TCollectionItem(Collection), FPicture(std::make_unique<TVazGDIPPicture>()) {}

TPictureItem::~TPictureItem() = default;

void TPictureItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TPictureItem*>(Source);
    if (!S) throw EConvertError("Invalid class typecast");
    AssignPublishedAs(this, S);
}

const TPropTable* TPictureItem::PublishedProperties() const {
    using C = TPictureItem;
    static const TPropTable Table(TCollectionItem::PublishedProperties(),
                                  {ObjectProp("Picture", &C::FPicture), IntegerProp("Tag", &C::FTag, &C::FTag),
                                   StringProp("Name", &C::FName, &C::FName)});
    return &Table;
}

TPictureCollection::TPictureCollection(TComponent* AOwner)
    : TCollection(CollectionItemClass<TPictureItem>()), FOwner(AOwner) {}

TPictureItem* TPictureCollection::Add() { return static_cast<TPictureItem*>(TCollection::Add()); }

TPictureItem* TPictureCollection::Insert(Integer Index) { return static_cast<TPictureItem*>(TCollection::Insert(Index)); }

TPictureItem* TPictureCollection::Items(Integer Index) const {
    return static_cast<TPictureItem*>(TCollection::Items(Index));
}

TPersistent* TPictureCollection::GetOwner() const { return FOwner; }

}  // namespace GDIPPictureContainer

using namespace GDIPPictureContainer;

TGDIPPictureContainer::TGDIPPictureContainer(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TPictureCollection>(this)) {}

TGDIPPictureContainer::~TGDIPPictureContainer() = default;

String TGDIPPictureContainer::Version() const {
    constexpr Cardinal Number = 0x01000000;
    String Text;
    for (int Shift = 24; Shift >= 0; Shift -= 8) Text += (Text.empty() ? "" : ".") + IntToStr(Integer((Number >> Shift) & 0xFF));
    return Text;
}

TVazGDIPPicture* TGDIPPictureContainer::FindPicture(const String& s) {
    const String Wanted = UpperCase(s);
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (UpperCase(FItems->Items(I)->Name()) == Wanted) return FItems->Items(I)->Picture();
    return nullptr;
}

void TGDIPPictureContainer::AddFromResource(const String& ResourceName, const String& PictureName) {
    TPictureItem* Item = FItems->Add();
    Item->Picture()->LoadFromResourceName(HInstance, ResourceName);
    Item->SetName(PictureName);
}

const TPropTable* TGDIPPictureContainer::PublishedProperties() const {
    using C = TGDIPPictureContainer;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {CollectionProp("Items", &C::Items), StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}
