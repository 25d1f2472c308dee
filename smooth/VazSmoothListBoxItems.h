// The smooth list box's items and their collection.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "graphics/GDIPPicture.h"
#include "graphics/VazHintInfo.h"
#include "platform/core/Collection.h"
#include "platform/forms/StdCtrls.h"
#include "smooth/VazSmoothListBoxTypes.h"

class TVazSmoothListBoxItem : public TCollectionItem {
public:
    explicit TVazSmoothListBoxItem(TCollection* Collection);
    ~TVazSmoothListBoxItem() override;
    // Items are carved from slabs, without a heap block's header each.
    static void* operator new(size_t Size);
    static void operator delete(void* Block, size_t Size);
    const TPropTable* PublishedProperties() const override;

    // From another item: CopySettings, then Changed. Anything else is ignored.
    void Assign(TPersistent* Source) override;
    // Texts, states, graphics, progress, Tag and ItemObject; not the selected pictures and their
    // names, PopupMenu, SeparatorLine or Key.
    void CopySettings(TPersistent* Source);
    // The look only: texts, Tag, ItemObject, CategoryID, Visible, OfficeHint, ProgressMargin and
    // Alternate stay.
    void AssignVisuals(TPersistent* Source);
    void SaveItemValues(const String& ACaption, const String& AInfo, const String& ANotes);
    // The walks over the following items; they leave the refresh to the update bracket.
    void Expand();
    void Collapse();
    // The caption without markup, trimmed: sorting, look-ups, the lookup bar and the filter use it.
    const String& GetStrippedHTMLCaption();
    // The link under a client point in the notes or the caption; the focus link with Focus.
    String GetAnchorAt(Integer X, Integer Y, bool Focus);
    String GetCaptionAnchorAt(Integer X, Integer Y, bool Focus);
    // Client points; the right and bottom edges are outside.
    bool IsGraphicLeft(Integer X, Integer Y) const;
    bool IsGraphicRight(Integer X, Integer Y) const;
    // Content points; edges included.
    bool IsCaption(Integer X, Integer Y);
    bool IsInfo(Integer X, Integer Y);
    // Paints the item of display entry DisplayIndex into R (content coordinates).
    void Draw(TCanvas* ACanvas, const TRect& R, Integer DisplayIndex, bool DragItem, bool Transparent, bool PaintFocus);
    String DisplayName() const override;
    void SetIndex(Integer Value) override;
    // The list box of the item's collection; none outside one.
    TVazSmoothListBox* ListBox() const;

    TVazSmoothListBoxAlternate Alternate() const { return FAlternate; }
    void SetAlternate(TVazSmoothListBoxAlternate Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { StoreText(FCaption, Value); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { SetVisibleIn(ListBox(), Value); }
    Integer Indent() const { return Extras().FIndent; }
    void SetIndent(Integer Value) { StoreExtra(&TExtras::FIndent, Value); }
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment Value);
    const String& Notes() const { return Extras().FNotes; }
    void SetNotes(const String& Value) { StoreExtraText(&TExtras::FNotes, Value); }
    TColor NotesURLColor() const { return Rare().FNotesURLColor; }
    void SetNotesURLColor(TColor Value) { StoreExtra(&TRare::FNotesURLColor, Value); }
    TColor NotesShadowColor() const { return Rare().FNotesShadowColor; }
    void SetNotesShadowColor(TColor Value) { StoreExtra(&TRare::FNotesShadowColor, Value); }
    Integer NotesShadowOffset() const { return Rare().FNotesShadowOffset; }
    void SetNotesShadowOffset(Integer Value) { StoreExtra(&TRare::FNotesShadowOffset, Value); }
    TVazSmoothListBoxLocation NotesLocation() const { return Extras().FNotesLocation; }
    void SetNotesLocation(TVazSmoothListBoxLocation Value) { StoreExtra(&TExtras::FNotesLocation, Value); }
    Integer NotesLeft() const { return Rare().FNotesLeft; }
    void SetNotesLeft(Integer Value) { StoreExtra(&TRare::FNotesLeft, Value); }
    Integer NotesTop() const { return Rare().FNotesTop; }
    void SetNotesTop(Integer Value) { StoreExtra(&TRare::FNotesTop, Value); }
    const String& Info() const { return Extras().FInfo; }
    void SetInfo(const String& Value) { StoreExtraText(&TExtras::FInfo, Value); }
    const String& Hint() const { return Rare().FHint; }
    void SetHint(const String& Value) { StoreExtra(&TRare::FHint, Value); }
    Integer GraphicLeftMargin() const { return Rare().FGraphicLeftMargin; }
    void SetGraphicLeftMargin(Integer Value) { StoreExtra(&TRare::FGraphicLeftMargin, Value); }
    Integer GraphicRightMargin() const { return Rare().FGraphicRightMargin; }
    void SetGraphicRightMargin(Integer Value) { StoreExtra(&TRare::FGraphicRightMargin, Value); }
    TVazSmoothListBoxGraphicType GraphicLeftType() const { return Extras().FGraphicLeftType; }
    void SetGraphicLeftType(TVazSmoothListBoxGraphicType Value) { StoreExtra(&TExtras::FGraphicLeftType, Value); }
    TVazSmoothListBoxGraphicType GraphicRightType() const { return Extras().FGraphicRightType; }
    void SetGraphicRightType(TVazSmoothListBoxGraphicType Value) { StoreExtra(&TExtras::FGraphicRightType, Value); }
    Integer GraphicLeftIndex() const { return Rare().FGraphicLeftIndex; }
    void SetGraphicLeftIndex(Integer Value) { StoreExtra(&TRare::FGraphicLeftIndex, Value); }
    const String& GraphicLeftName() const { return Rare().FGraphicLeftName; }
    void SetGraphicLeftName(const String& Value) { StoreExtra(&TRare::FGraphicLeftName, Value); }
    const String& GraphicLeftSelectedName() const { return Rare().FGraphicLeftSelectedName; }
    void SetGraphicLeftSelectedName(const String& Value) { StoreExtra(&TRare::FGraphicLeftSelectedName, Value); }
    Integer GraphicRightIndex() const { return Rare().FGraphicRightIndex; }
    void SetGraphicRightIndex(Integer Value) { StoreExtra(&TRare::FGraphicRightIndex, Value); }
    const String& GraphicRightName() const { return Rare().FGraphicRightName; }
    void SetGraphicRightName(const String& Value) { StoreExtra(&TRare::FGraphicRightName, Value); }
    const String& GraphicRightSelectedName() const { return Rare().FGraphicRightSelectedName; }
    void SetGraphicRightSelectedName(const String& Value) { StoreExtra(&TRare::FGraphicRightSelectedName, Value); }
    // The pictures are made on first use; the setters copy.
    TVazGDIPPicture* GraphicLeft() { return Picture(&TExtras::FGraphicLeft); }
    void SetGraphicLeft(TVazGDIPPicture* Value) { GraphicLeft()->Assign(Value); }
    TVazGDIPPicture* GraphicLeftSelected() { return Picture(&TExtras::FGraphicLeftSelected); }
    void SetGraphicLeftSelected(TVazGDIPPicture* Value) { GraphicLeftSelected()->Assign(Value); }
    TVazGDIPPicture* GraphicRight() { return Picture(&TExtras::FGraphicRight); }
    void SetGraphicRight(TVazGDIPPicture* Value) { GraphicRight()->Assign(Value); }
    TVazGDIPPicture* GraphicRightSelected() { return Picture(&TExtras::FGraphicRightSelected); }
    void SetGraphicRightSelected(TVazGDIPPicture* Value) { GraphicRightSelected()->Assign(Value); }
    TVazSmoothListBoxGraphicShow GraphicLeftShow() const { return Rare().FGraphicLeftShow; }
    void SetGraphicLeftShow(TVazSmoothListBoxGraphicShow Value) { StoreExtra(&TRare::FGraphicLeftShow, Value); }
    TVazSmoothListBoxGraphicShow GraphicRightShow() const { return Rare().FGraphicRightShow; }
    void SetGraphicRightShow(TVazSmoothListBoxGraphicShow Value) { StoreExtra(&TRare::FGraphicRightShow, Value); }
    Integer GraphicLeftWidth() const { return Extras().FGraphicLeftWidth; }
    void SetGraphicLeftWidth(Integer Value) { StoreExtra(&TExtras::FGraphicLeftWidth, Value); }
    Integer GraphicLeftHeight() const { return Extras().FGraphicLeftHeight; }
    void SetGraphicLeftHeight(Integer Value) { StoreExtra(&TExtras::FGraphicLeftHeight, Value); }
    Integer GraphicRightWidth() const { return Extras().FGraphicRightWidth; }
    void SetGraphicRightWidth(Integer Value) { StoreExtra(&TExtras::FGraphicRightWidth, Value); }
    Integer GraphicRightHeight() const { return Extras().FGraphicRightHeight; }
    void SetGraphicRightHeight(Integer Value) { StoreExtra(&TExtras::FGraphicRightHeight, Value); }
    // An item makes its own fonts when they are first asked for; until then it draws with the
    // list box's item fonts (ShownFont).
    enum class TFontSlot { fsCaption, fsCaptionSelected, fsInfo, fsInfoSelected, fsNotes, fsNotesSelected };
    TFont* ShownFont(TFontSlot Slot) const;
    TFont* CaptionFont() const { return OwnFont(TFontSlot::fsCaption); }
    void SetCaptionFont(TFont* Value) { CaptionFont()->Assign(Value); }
    TFont* CaptionSelectedFont() const { return OwnFont(TFontSlot::fsCaptionSelected); }
    void SetCaptionSelectedFont(TFont* Value) { CaptionSelectedFont()->Assign(Value); }
    TFont* InfoFont() const { return OwnFont(TFontSlot::fsInfo); }
    void SetInfoFont(TFont* Value) { InfoFont()->Assign(Value); }
    TFont* InfoSelectedFont() const { return OwnFont(TFontSlot::fsInfoSelected); }
    void SetInfoSelectedFont(TFont* Value) { InfoSelectedFont()->Assign(Value); }
    TFont* NotesFont() const { return OwnFont(TFontSlot::fsNotes); }
    void SetNotesFont(TFont* Value) { NotesFont()->Assign(Value); }
    TFont* NotesSelectedFont() const { return OwnFont(TFontSlot::fsNotesSelected); }
    void SetNotesSelectedFont(TFont* Value) { NotesSelectedFont()->Assign(Value); }
    // Its sizes and own fonts by M / D, as its list box scales with its form.
    void ChangeScale(Integer M, Integer D);
    // Not owned.
    TControl* DetailControl() const { return Rare().FDetailControl; }
    void SetDetailControl(TControl* Value);
    Integer Tag() const { return Extras().FTag; }
    void SetTag(Integer Value) { StoreExtraQuietly(&TExtras::FTag, Value); }
    bool Splitter() const { return FSplitter; }
    void SetSplitter(bool Value);
    Integer CaptionMargin() const { return Rare().FCaptionMargin; }
    void SetCaptionMargin(Integer Value) { StoreExtra(&TRare::FCaptionMargin, Value); }
    Integer CaptionMarginRight() const { return Rare().FCaptionMarginRight; }
    void SetCaptionMarginRight(Integer Value) { StoreExtra(&TRare::FCaptionMarginRight, Value); }
    bool CaptionWordWrap() const { return Rare().FCaptionWordWrap; }
    void SetCaptionWordWrap(bool Value) { StoreExtra(&TRare::FCaptionWordWrap, Value); }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    Integer CategoryID() const { return Rare().FCategoryID; }
    void SetCategoryID(Integer Value) { StoreExtra(&TRare::FCategoryID, Value); }
    TVazHintInfo* OfficeHint();
    void SetOfficeHint(TVazHintInfo* Value) { OfficeHint()->Assign(Value); }
    Double ProgressMinimum() const { return Rare().FProgressMinimum; }
    void SetProgressMinimum(Double Value) { StoreExtra(&TRare::FProgressMinimum, Value); }
    Double ProgressMaximum() const { return Rare().FProgressMaximum; }
    void SetProgressMaximum(Double Value) { StoreExtra(&TRare::FProgressMaximum, Value); }
    Double ProgressValue() const { return Rare().FProgressValue; }
    void SetProgressValue(Double Value) { StoreExtra(&TRare::FProgressValue, Value); }
    TVazSmoothListBoxLocation ProgressPosition() const { return Rare().FProgressPosition; }
    void SetProgressPosition(TVazSmoothListBoxLocation Value) { StoreExtra(&TRare::FProgressPosition, Value); }
    Integer ProgressHeight() const { return Rare().FProgressHeight; }
    void SetProgressHeight(Integer Value) { StoreExtra(&TRare::FProgressHeight, Value); }
    Integer ProgressWidth() const { return Rare().FProgressWidth; }
    void SetProgressWidth(Integer Value) { StoreExtra(&TRare::FProgressWidth, Value); }
    Integer ProgressMargin() const { return Rare().FProgressMargin; }
    void SetProgressMargin(Integer Value) { StoreExtra(&TRare::FProgressMargin, Value); }
    bool ProgressVisible() const { return Rare().FProgressVisible; }
    void SetProgressVisible(bool Value) { StoreExtra(&TRare::FProgressVisible, Value); }
    Integer ProgressLeft() const { return Rare().FProgressLeft; }
    void SetProgressLeft(Integer Value) { StoreExtra(&TRare::FProgressLeft, Value); }
    Integer ProgressTop() const { return Rare().FProgressTop; }
    void SetProgressTop(Integer Value) { StoreExtra(&TRare::FProgressTop, Value); }
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor Value) { Store(FButtonColor, Value); }
    TColor ButtonBevelColor() const { return Rare().FButtonBevelColor; }
    void SetButtonBevelColor(TColor Value) { StoreExtra(&TRare::FButtonBevelColor, Value); }
    bool ButtonBevel() const { return Rare().FButtonBevel; }
    void SetButtonBevel(bool Value) { StoreExtra(&TRare::FButtonBevel, Value); }
    bool ButtonShadow() const { return Rare().FButtonShadow; }
    void SetButtonShadow(bool Value) { StoreExtra(&TRare::FButtonShadow, Value); }
    const String& ButtonCaption() const { return Rare().FButtonCaption; }
    void SetButtonCaption(const String& Value) { StoreExtra(&TRare::FButtonCaption, Value); }
    Integer Level() const { return Extras().FLevel; }
    // Negative values are ignored; any other value runs Changed, the same value too.
    void SetLevel(Integer Value);
    bool DeleteButton() const { return Rare().FDeleteButton; }
    void SetDeleteButton(bool Value) { StoreExtra(&TRare::FDeleteButton, Value); }
    bool DeleteButtonVisible() const { return Rare().FDeleteButtonVisible; }
    void SetDeleteButtonVisible(bool Value) { StoreExtra(&TRare::FDeleteButtonVisible, Value); }
    TPopupMenu* PopupMenu() const { return Rare().FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    bool SeparatorLine() const { return Rare().FSeparatorLine; }
    void SetSeparatorLine(bool Value) { StoreExtra(&TRare::FSeparatorLine, Value); }

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    // Not owned.
    TObject* ItemObject() const { return Extras().FItemObject; }
    void SetItemObject(TObject* Value) { StoreExtraQuietly(&TExtras::FItemObject, Value); }
    bool ButtonLeftDown() const { return Extras().FButtonLeftDown; }
    void SetButtonLeftDown(bool Value);
    bool ButtonRightDown() const { return Extras().FButtonRightDown; }
    void SetButtonRightDown(bool Value);
    TWinControl* DropDownControl() const { return Rare().FDropDownControl; }
    void SetDropDownControl(TWinControl* Value);
    // The caption, info and notes rectangles of the last layout, in content coordinates.
    TGPRectF Captionr();
    TGPRectF Infor();
    TRect NotesR();
    const String& Key() const { return Rare().FKey; }
    void SetKey(const String& Value) { StoreExtraQuietly(&TRare::FKey, Value); }
    // Client rectangles of the graphics as last drawn.
    TRect GraphicLeftRect() const {
        const TPlacement* P = MadePlacement();
        return P ? P->GraphicLeft : TRect();
    }
    TRect GraphicRightRect() const {
        const TPlacement* P = MadePlacement();
        return P ? P->GraphicRight : TRect();
    }

private:
    friend class TVazSmoothListBox;
    friend class TVazSmoothListBoxItems;
    friend class TVazSmoothListBoxFilter;
    friend class TVazSmoothListBoxLookUpBar;
    // Collapse, for the item at Self in its collection (a caller walking the list knows it).
    void CollapseAt(Integer Self);
    // The Visible setter for a caller that knows the item's list box (LB is ListBox()).
    void SetVisibleIn(TVazSmoothListBox* LB, bool Value);

    // Where the layout pass put the texts, relative to the display entry's top left, and what it
    // was made for; a measure stays good while none of that changes.
    struct TMeasure {
        bool Valid = false;
        Integer Width = 0, Height = 0;
        bool Selected = false;
        UInt64 ListGeneration = 0;
        double CaptionX = 0, CaptionY = 0, CaptionW = 0, CaptionH = 0;
        double InfoX = 0, InfoY = 0, InfoW = 0, InfoH = 0;
        TRect Notes;
        String NotesText;
    };
    // The measure and where it put the texts in content coordinates, and the graphics' client
    // rectangles as last drawn: made when the item is first measured or drawn.
    struct TPlacement {
        TMeasure Measure;
        TGPRectF Captionr{}, Infor{};
        TRect NotesR, GraphicLeft, GraphicRight;
    };
    TPlacement& Placement();
    // The item's measure is to be made again.
    void MeasureChanged() {
        if (TPlacement* P = MadePlacement()) P->Measure.Valid = false;
    }

    // The settings most items keep at their defaults and the states few items reach, made on the
    // first change of one of them.
    // The settings and states few items reach, behind one more pointer: an item made from a
    // default item that keeps them all at their defaults has none.
    struct TRare {
        String FHint;
        TColor FNotesURLColor = 0xFF0000;
        TColor FNotesShadowColor = 0x808080;
        Integer FNotesShadowOffset = 5;
        Integer FNotesLeft = 0, FNotesTop = 0;
        Integer FGraphicLeftMargin = 3, FGraphicRightMargin = 3;
        Integer FGraphicLeftIndex = -1;
        String FGraphicLeftName, FGraphicLeftSelectedName;
        Integer FGraphicRightIndex = -1;
        String FGraphicRightName, FGraphicRightSelectedName;
        TVazSmoothListBoxGraphicShow FGraphicLeftShow = TVazSmoothListBoxGraphicShow::gsAlways;
        TVazSmoothListBoxGraphicShow FGraphicRightShow = TVazSmoothListBoxGraphicShow::gsAlways;
        std::array<std::unique_ptr<TFont>, 6> FFonts;  // by TFontSlot
        TControl* FDetailControl = nullptr;
        Integer FCaptionMargin = 3, FCaptionMarginRight = 3;
        bool FCaptionWordWrap = true;
        Integer FCategoryID = -1;
        std::unique_ptr<TVazHintInfo> FOfficeHint;
        Double FProgressMinimum = 0, FProgressMaximum = 100, FProgressValue = 0;
        TVazSmoothListBoxLocation FProgressPosition = TVazSmoothListBoxLocation::plBottomCenter;
        Integer FProgressHeight = 15, FProgressWidth = 130, FProgressMargin = 3;
        bool FProgressVisible = false;
        Integer FProgressLeft = 0, FProgressTop = 0;
        TColor FButtonBevelColor = 0xFFFFFF;
        bool FButtonBevel = true, FButtonShadow = false;
        String FButtonCaption;
        bool FDeleteButton = false, FDeleteButtonVisible = false;
        TPopupMenu* FPopupMenu = nullptr;
        bool FSeparatorLine = false;
        TWinControl* FDropDownControl = nullptr;
        String FKey;
    };
    // The settings most items keep at their defaults and the states few items reach, made on the
    // first change of one of them.
    struct TExtras {
        String FNotes, FInfo;
        String FStrippedCaption;  // when it is not the caption itself
        Integer FIndent = 0;
        Integer FLevel = 0;
        Integer FTag = 0;
        TVazSmoothListBoxLocation FNotesLocation = TVazSmoothListBoxLocation::plCenterCenter;
        TVazSmoothListBoxGraphicType FGraphicLeftType = TVazSmoothListBoxGraphicType::gtNone;
        TVazSmoothListBoxGraphicType FGraphicRightType = TVazSmoothListBoxGraphicType::gtNone;
        Integer FGraphicLeftWidth = 30, FGraphicLeftHeight = 25, FGraphicRightWidth = 30, FGraphicRightHeight = 25;
        Integer FLevelBound = 0;
        bool FShowingChildren = false;
        bool FButtonLeftDown = false, FButtonRightDown = false;
        bool FLeftDropDown = false, FRightDropDown = false;
        bool FDeleteButtonDown = false;
        bool FMouseEntered = false, FMouseLeft = false;
        std::unique_ptr<TVazGDIPPicture> FGraphicLeft, FGraphicLeftSelected, FGraphicRight, FGraphicRightSelected;
        TObject* FItemObject = nullptr;
        std::unique_ptr<TRare> FRare;
    };
    // The item's settings for reading: the defaults while it has none of its own.
    // What few items need, behind one pointer that most items leave empty.
    struct TOnDemand {
        std::unique_ptr<TPlacement> Placement;
        std::unique_ptr<TExtras> Extras;
    };
    TOnDemand& OnDemand() const;
    TPlacement* MadePlacement() const { return FOnDemand ? FOnDemand->Placement.get() : nullptr; }
    TExtras* MadeExtras() const { return FOnDemand ? FOnDemand->Extras.get() : nullptr; }
    // Inline: the walks over all items read settings through it.
    const TExtras& Extras() const {
        const TExtras* Made = MadeExtras();
        return Made ? *Made : FDefaultExtras;
    }
    static const TExtras FDefaultExtras;
    TExtras& OwnExtras() const;
    TRare* MadeRare() const {
        const TExtras* Made = MadeExtras();
        return Made ? Made->FRare.get() : nullptr;
    }
    const TRare& Rare() const {
        const TRare* Made = MadeRare();
        return Made ? *Made : FDefaultRare;
    }
    static const TRare FDefaultRare;
    TRare& OwnRare() const;
    // A setting changes only when the value differs, so that setting a default makes nothing.
    template <typename T, typename V>
    void StoreExtra(T TExtras::*Field, const V& Value) {
        if (Extras().*Field == Value) return;
        OwnExtras().*Field = Value;
        Changed();
    }
    void StoreExtraText(String TExtras::*Field, const String& Value) {
        if (Extras().*Field == Value) return;
        OwnExtras().*Field = Value;
        TextsChanged();
    }
    template <typename T, typename V>
    void StoreExtra(T TRare::*Field, const V& Value) {
        if (Rare().*Field == Value) return;
        OwnRare().*Field = Value;
        Changed();
    }
    template <typename T, typename V>
    void StoreExtraQuietly(T TExtras::*Field, const V& Value) {
        if (Extras().*Field != Value) OwnExtras().*Field = Value;
    }
    template <typename T, typename V>
    void StoreExtraQuietly(T TRare::*Field, const V& Value) {
        if (Rare().*Field != Value) OwnRare().*Field = Value;
    }
    TFont* OwnFont(TFontSlot Slot) const;

    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    // For the bit fields, which Store cannot take by reference: Write sets the field.
    template <typename T, typename W>
    void StoreFlag(T Current, T Value, W Write) {
        if (Current == Value) return;
        Write();
        Changed();
    }
    // The caption: the cached plain caption goes with it.
    void StoreText(String& Field, const String& Value) {
        if (Field == Value) return;
        Field = Value;
        TextsChanged();
    }
    void Changed() { ChangedIn(ListBox()); }
    // The change routine for a caller that knows the item's list box (LB is ListBox()).
    void ChangedIn(TVazSmoothListBox* LB);
    void SubObjectChanged(TObject*) { Changed(); }
    // What one side's graphic draws from.
    struct TGraphicSide {
        TVazSmoothListBoxGraphicType Type;
        bool Down;
        TVazGDIPPicture* Picture;
        TVazGDIPPicture* SelectedPicture;
        Integer ImageIndex;
        const String& Name;
        const String& SelectedName;
    };
    void DrawGraphic(TCanvas* ACanvas, TGPGraphics* g, const TRect& G, const TGraphicSide& Side, bool DrawnSelected,
                     bool Left);
    void DrawDeleteButton(TGPGraphics* g, const TRect& W, Integer Dy);
    TVazGDIPPicture* Picture(std::unique_ptr<TVazGDIPPicture> TExtras::*Slot);
    // The list box hears when a component the item refers to goes.
    void Watch(TComponent* Component);
    // What CopySettings and AssignVisuals both take from another item.
    void CopyCommon(TVazSmoothListBoxItem* S);
    void CopyFonts(TVazSmoothListBoxItem* S);
    const String& StrippedCaption() const { return FStrippedIsCaption ? FCaption : Extras().FStrippedCaption; }
    // Selection flags that the list box sets without the change routine.
    void SetSelectedDirect(bool Value);
    // The flag itself, with the list box's record of the selected items.
    void StoreSelected(bool Value);
    // A pressed button or delete button, which the list box lets go on release.
    void Pressed();
    bool IsMarkupCaption() const;
    void TextsChanged();

    // What every pass over the items reads, together and inline; the rest waits in FOnDemand. The
    // flags are bit fields, so their setters cannot go through Store.
    Integer FDisplayIndex = -1;  // of the display list as last built; first, in the base's padding
    Integer FHeight = -1;
    TColor FButtonColor = 0x808080;  // every look sets it on every item
    Integer FItemIndex = -1;  // in the collection when the display list was built
    // Enum bit fields are signed: one bit more than the values need.
    TVazSmoothListBoxAlternate FAlternate : 3 = TVazSmoothListBoxAlternate::lbaAuto;
    TAlignment FCaptionAlignment : 3 = TAlignment::taLeftJustify;
    bool FVisible : 1 = true;
    bool FSplitter : 1 = false;
    bool FAutoSize : 1 = false;
    bool FSelected : 1 = false;
    bool FExpanded : 1 = true;
    bool FChecked : 1 = false;
    bool FEnabled : 1 = true;
    bool FStrippedValid : 1 = false;
    bool FStrippedIsCaption : 1 = true;  // else the stripped caption is the extras' FStrippedCaption
    Word FFontSet = 0;  // the list box's fonts it draws with where it has made none of its own
    String FCaption;
    mutable std::unique_ptr<TOnDemand> FOnDemand;
};

class TVazSmoothListBoxItems : public TOwnedCollection {
public:
    explicit TVazSmoothListBoxItems(TVazSmoothListBox* AOwner);

    TVazSmoothListBoxItem* Add() { return static_cast<TVazSmoothListBoxItem*>(TCollection::Add()); }
    TVazSmoothListBoxItem* Insert(Integer Index) { return static_cast<TVazSmoothListBoxItem*>(TCollection::Insert(Index)); }
    TVazSmoothListBoxItem* Items(Integer Index) const { return static_cast<TVazSmoothListBoxItem*>(TCollection::Items(Index)); }
    void SetItems(Integer Index, TVazSmoothListBoxItem* Value) { Items(Index)->Assign(Value); }
    void Delete(Integer Index) { TCollection::Delete(Index); }
    // Count items from Index on; the selection follows once, as it follows a single deletion.
    void Delete(Integer Index, Integer Count);
    // Drops the display list and the selection first; the items' objects are not freed.
    void Clear();
    void Move(Integer FromIndex, Integer ToIndex);
    void Sort();
    virtual Integer Compare(TVazSmoothListBoxItem* Item1, TVazSmoothListBoxItem* Item2);
    // Markup stripped, trimmed, case ignored in the user's locale; -1 when none.
    Integer IndexOfCaption(const String& S);
    Integer IndexOfInfo(const String& S);
    Integer IndexOfNotes(const String& S);
    void Select(const std::vector<Integer>& AItems);
    void SelectAll();
    void UnSelectAll();
    Integer CountSelected() const;

    void BeginUpdate() override;
    void EndUpdate() override;

    TVazSmoothListBoxItem* SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(TVazSmoothListBoxItem* Value);
    TVazSmoothListBox* ListBox() const { return FListBox; }

    TNotifyEvent OnChange;

protected:
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    friend class TVazSmoothListBoxItem;
    friend class TVazSmoothListBox;
    void SetAllSelected(bool Value);
    void DeleteFromEnd(Integer Index, Integer Count);

    TVazSmoothListBox* FListBox;
    TVazSmoothListBoxItem* FSelectedItem = nullptr;
};
