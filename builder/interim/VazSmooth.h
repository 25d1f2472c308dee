// Stand-ins for the smooth list box and the smooth date picker, as the builder's file list and
// release date use them.
#pragma once
#include <memory>

#include "platform/core/Collection.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Graphics.h"

class TVazSmoothListBox;

enum class TGraphicLeftType {
    gtNone, gtImage, gtDetailImage, gtCommonImage, gtCommonDetailImage, gtSmoothButton, gtDropDownButton,
    gtNode, gtCheckBox, gtRadio
};

class TVazSmoothListBoxItem : public TCollectionItem {
public:
    explicit TVazSmoothListBoxItem(TCollection* Collection);
    ~TVazSmoothListBoxItem() override;
    void Assign(TPersistent* Source) override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    const String& Notes() const { return FNotes; }
    void SetNotes(const String& Value);
    TFont* NotesFont() const { return FNotesFont.get(); }
    Integer Level() const { return FLevel; }
    void SetLevel(Integer Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value);
    TPicture* GraphicLeft() const { return FGraphicLeft.get(); }
    TPicture* GraphicRight() const { return FGraphicRight.get(); }
    TGraphicLeftType GraphicLeftType() const { return FGraphicLeftType; }
    void SetGraphicLeftType(TGraphicLeftType Value) { FGraphicLeftType = Value; }
    Integer GraphicLeftWidth() const { return FGraphicLeftWidth; }
    void SetGraphicLeftWidth(Integer Value);
    Integer GraphicLeftHeight() const { return FGraphicLeftHeight; }
    void SetGraphicLeftHeight(Integer Value);
    // Not owned.
    TObject* ItemObject() const { return FItemObject; }
    void SetItemObject(TObject* Value) { FItemObject = Value; }
    bool Expanded() const { return FExpanded; }
    // Shows or hides the run of following items of a higher level.
    void SetExpanded(bool Value);
    // Hidden under a collapsed item above it.
    bool Hidden() const { return FHidden; }

private:
    friend class TVazSmoothListBox;
    void Changed(TObject* Sender = nullptr);

    String FCaption, FNotes;
    std::unique_ptr<TFont> FNotesFont;
    Integer FLevel = 0, FIndent = 0;
    std::unique_ptr<TPicture> FGraphicLeft, FGraphicRight;
    TGraphicLeftType FGraphicLeftType = TGraphicLeftType::gtImage;
    Integer FGraphicLeftWidth = 0, FGraphicLeftHeight = 0;
    TObject* FItemObject = nullptr;
    bool FExpanded = true;
    bool FHidden = false;
};

class TVazSmoothListBoxItems : public TOwnedCollection {
public:
    explicit TVazSmoothListBoxItems(TVazSmoothListBox* AOwner);
    TVazSmoothListBoxItem* Add() { return static_cast<TVazSmoothListBoxItem*>(TCollection::Add()); }
    TVazSmoothListBoxItem* Insert(Integer Index) { return static_cast<TVazSmoothListBoxItem*>(TCollection::Insert(Index)); }
    TVazSmoothListBoxItem* Items(Integer Index) const { return static_cast<TVazSmoothListBoxItem*>(TCollection::Items(Index)); }
    TVazSmoothListBoxItem* SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(TVazSmoothListBoxItem* Value);
    // Drops the selection first; the items' objects stay.
    void Clear();

protected:
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    TVazSmoothListBox* FListBox;
    TVazSmoothListBoxItem* FSelectedItem = nullptr;
};

// Text, rich text or a link dragged over or dropped on the list: the source of its drag events
// (dragged files come as a string list of full paths).
class TOleDropText : public TObject {
public:
    String Text;
};

using TItemSelectedEvent = std::function<void(TObject* Sender, Integer itemindex)>;
using TItemHintEvent = std::function<void(TObject* Sender, Integer itemindex, String& hint)>;
using TItemDrawEvent =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, TCanvas* Canvas, TRect R, Integer itemindex)>;

class TVazSmoothListBox : public TCustomControl {
public:
    explicit TVazSmoothListBox(TComponent* AOwner);
    ~TVazSmoothListBox() override;

    TVazSmoothListBoxItems* Items() const { return FItems.get(); }
    Integer SelectedItemIndex() const;
    void SetSelectedItemIndex(Integer Value);
    bool OleDragDrop() const { return FOleDragDrop; }
    // Registers the list as a drop target for files, texts and links, or revokes it.
    void SetOleDragDrop(bool Value);
    void CollapseAll();
    // The index of the item at a client point, or -1.
    Integer ItemAtXY(Integer X, Integer Y);

    TItemSelectedEvent OnItemSelected;
    TItemSelectedEvent OnItemImageClick;
    TItemSelectedEvent OnGraphicLeftClick;
    TItemHintEvent OnItemHint;
    TItemDrawEvent OnItemDraw;

protected:
    void CreateWnd() override;
    void DestroyWnd() override;
    // A hint shows the text OnItemHint gives for the item under the mouse.
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    friend class TVazSmoothListBoxItems;
    friend class TVazSmoothListBoxItem;
    class TDropTarget;
    void UpdateDropTarget();
    void RevokeDropTarget();
    void ItemsChanged();
    void SelectionChanged();
    TRect ItemRect(Integer Index);
    TRect GraphicLeftRect(Integer Index);
    Integer ItemHeight() const { return 40; }

    std::unique_ptr<TVazSmoothListBoxItems> FItems;
    bool FOleDragDrop = false;
    TDropTarget* FDropTarget = nullptr;  // registered on the window while OleDragDrop is on
};

// Date reads as the chosen date plus the time of day the picker holds.
class TVazSmoothDatePicker : public TDateTimePicker {
public:
    using TDateTimePicker::TDateTimePicker;
    TDateTime Date() const { return DateTime(); }
};

// A time picker with a check box in front: Checked says whether the time counts.
class TCheckedTimePicker : public TDateTimePicker {
public:
    explicit TCheckedTimePicker(TComponent* AOwner);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    static constexpr Integer BoxWidth = 16;
    bool FChecked = false;
};
