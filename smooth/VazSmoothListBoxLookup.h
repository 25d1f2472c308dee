// The smooth list box's lookup bar and the categories it shows.
#pragma once

#include "platform/core/Collection.h"
#include "smooth/VazSmoothListBoxTypes.h"

class TVazSmoothListBoxCategoryItems;

class TVazSmoothListBoxLookUpBar : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxLookUpBar(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxLookUpBar() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 when hidden; the room the bar takes at the side of the items.
    Integer GetWidth();
    bool GetVisible() const { return FVisible; }
    // Which entries have items is counted again when next asked: the bar shows them, and a hidden
    // bar costs a change of the items nothing.
    void UpdateLookup() { FCountDue = true; }
    // Entries numbered 1 to 36.
    bool Entry(Integer Number) const {
        Settle();
        return Number >= 1 && Number <= 36 && FEntries[size_t(Number - 1)];
    }
    const std::vector<bool>& CategoryFlags() const {
        Settle();
        return FCategoryFlags;
    }
    bool CountDue() const { return FCountDue; }

    // A count of the entries that have items, fed the items in collection order: the recount's
    // own walk, or the display list's build, which counts on its walk when a count is due.
    class TCounter {
    public:
        explicit TCounter(const TVazSmoothListBoxLookUpBar& Bar);
        void Add(TVazSmoothListBoxItem* Item);

    private:
        void Restart(Integer Level);

        const TVazSmoothListBoxLookUpBar& FBar;
        TVazSmoothListBoxCategoryItems* FCategories = nullptr;
        bool FCounting = false;  // else the flags stay as they are
        bool FAlphanumeric = true;
        Integer FLowest = 0;  // the lowest level seen; the flags start over at a lower one
    };
    // The character of entry Number (1 to 36) under Numeric and Order.
    char EntryChar(Integer Number) const;
    // The entry number of a character 0-9 or A-Z, 0 for any other.
    Integer EntryNumber(char C) const;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Store(FAutoSize, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TFont* DisabledFont() const { return FDisabledFont.get(); }
    void SetDisabledFont(TFont* Value) { if (Value != FDisabledFont.get()) FDisabledFont->Assign(Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { if (Value != FFont.get()) FFont->Assign(Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    bool MainLevelOnly() const { return FMainLevelOnly; }
    void SetMainLevelOnly(bool Value) { Store(FMainLevelOnly, Value); }
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer Value) { Store(FMargin, Value); }
    bool Numeric() const { return FNumeric; }
    void SetNumeric(bool Value) { Store(FNumeric, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    Byte OpacityTo() const { return FOpacityTo; }
    void SetOpacityTo(Byte Value) { Store(FOpacityTo, Value); }
    TLookUpBarOrder Order() const { return FOrder; }
    void SetOrder(TLookUpBarOrder Value) { Store(FOrder, Value); }
    TVazSmoothListBoxLookUpBarPosition Position() const { return FPosition; }
    void SetPosition(TVazSmoothListBoxLookUpBarPosition Value) { Store(FPosition, Value); }
    bool OnTop() const { return FOnTop; }
    void SetOnTop(bool Value) { Store(FOnTop, Value); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value);
    bool Rotated() const { return FRotated; }
    void SetRotated(bool Value) { Store(FRotated, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;
    void FontChanged(TObject*) { Changed(); }

    void Settle() const {
        if (FCountDue) Recount();
    }
    void Recount() const;

    mutable bool FCountDue = false;
    mutable std::array<bool, 36> FEntries{};
    mutable std::vector<bool> FCategoryFlags;
    bool FAutoSize = true;
    TColor FColor = 0xFFFFFF, FColorTo = 0xFFFFFF;
    std::unique_ptr<TFont> FDisabledFont, FFont;
    TVazGradientType FGradientType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    bool FMainLevelOnly = false;
    Integer FMargin = 4;
    bool FNumeric = false;
    Byte FOpacity = 100, FOpacityTo = 100;
    TLookUpBarOrder FOrder = TLookUpBarOrder::loNumericLast;
    TVazSmoothListBoxLookUpBarPosition FPosition = TVazSmoothListBoxLookUpBarPosition::pRight;
    bool FOnTop = false;
    Integer FSpacing = 3;
    bool FRotated = false;
    bool FVisible = true;
};

class TVazSmoothListBoxCategoryItem : public TCollectionItem {
public:
    explicit TVazSmoothListBoxCategoryItem(TCollection* Collection);
    ~TVazSmoothListBoxCategoryItem() override;
    const TPropTable* PublishedProperties() const override;
    // Text, LookupText, Id and ImageIndex; not Tag.
    void Assign(TPersistent* Source) override;

    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { Store(FImageIndex, Value); }
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { Store(FTag, Value); }
    const String& Text() const { return FText; }
    void SetText(const String& Value) { Store(FText, Value); }
    const String& LookupText() const { return FLookupText; }
    void SetLookupText(const String& Value) { Store(FLookupText, Value); }
    Integer Id() const { return FId; }
    void SetId(Integer Value) { Store(FId, Value); }
    // LookupText, or Text when that is empty.
    const String& ShownLookupText() const { return FLookupText.empty() ? FText : FLookupText; }

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Refresh();
    }
    void Refresh();

    TVazSmoothListBox* FOwner;
    String FText;
    Integer FId = 0;
    Integer FTag = 0;
    Integer FImageIndex = -1;
    String FLookupText;
};

class TVazSmoothListBoxCategoryItems : public TOwnedCollection {
public:
    explicit TVazSmoothListBoxCategoryItems(TVazSmoothListBox* AOwner);

    TVazSmoothListBoxCategoryItem* Add() { return static_cast<TVazSmoothListBoxCategoryItem*>(TCollection::Add()); }
    TVazSmoothListBoxCategoryItem* Insert(Integer Index) {
        return static_cast<TVazSmoothListBoxCategoryItem*>(TCollection::Insert(Index));
    }
    TVazSmoothListBoxCategoryItem* Items(Integer Index) const {
        return static_cast<TVazSmoothListBoxCategoryItem*>(TCollection::Items(Index));
    }
    void SetItems(Integer Index, TVazSmoothListBoxCategoryItem* Value) { Items(Index)->Assign(Value); }
    // The first category with that Id, or nullptr.
    TVazSmoothListBoxCategoryItem* ItemById(Integer id) const;
    Integer ItemIndexById(Integer id) const;
    // The largest Id plus 1, 0 for the first.
    Integer NextId() const;
    virtual Integer Compare(TVazSmoothListBoxCategoryItem* Item1, TVazSmoothListBoxCategoryItem* Item2);
    void Sort();
    TVazSmoothListBox* ListBox() const { return FListBox; }

    TNotifyEvent OnChange;

private:
    TVazSmoothListBox* FListBox;
};
