// The smooth list box: rich items (caption, notes, info, graphics, progress bar, delete button)
// in a kinetically scrolled list with sections, header, footer, filter, lookup bar, scroll
// indicator, drag reordering, OLE drop and a sliding detail control.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "graphics/GDIPButton.h"
#include "graphics/GDIPFill.h"
#include "graphics/GDIPPictureContainer.h"
#include "graphics/GDIPProgress.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/core/Collection.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "smooth/VazSmoothListBoxDragDrop.h"

class TVazSmoothListBox;
class TVazSmoothListBoxItem;

// ---------------------------------------------------------------------------------------------
// Enumerations

enum class TVazSmoothListBoxMouseSelect { lmsLeft, lmsRight, lmsBoth };
enum class TVazSmoothListBoxShowDetailClick { sdOnClick, sdOnDetailImageClick, sdOnDblClick, sdOnDetailImageDblClick };
enum class TVazSmoothListBoxShowDetailKey { dkSpace, dkNone, dkF2, dkReturn };
enum class TVazSmoothListBoxTextRendering { tAntiAlias, tAntiAliasGridFit, tClearType };
enum class TVazSmoothListBoxGraphicClicked { cLeft, cRight };
enum class TVazSmoothListBoxSelectionMode { sPersistSelection, sAutoDeselect, sPersistSelectionAlways };
enum class TVazSmoothListBoxDetailStatus { dsDetailsNotVisible, dsDetailsVisible };
enum class TVazSmoothListBoxLayout { lblNormal, lblBubble };
enum class TVazSmoothListBoxCategoryType { alphanumeric, custom };
enum class TVazSmoothListBoxItemKind { ikItem, ikSection };
enum class TVazSmoothListBoxLocation {
    plTopLeft, plTopCenter, plTopRight, plCenterLeft, plCenterCenter, plCenterRight, plBottomLeft, plBottomCenter,
    plBottomRight, plCustom
};
enum class TVazSmoothListBoxCaptionLocation {
    cpTopLeft, cpTopCenter, cpTopRight, cpCenterLeft, cpCenterCenter, cpCenterRight, cpBottomLeft, cpBottomCenter,
    cpBottomRight, cpCustom
};
enum class TVazSmoothListBoxGraphicType {
    gtCheckBox, gtRadio, gtButton, gtImage, gtDetailImage, gtCommonImage, gtCommonDetailImage, gtSmoothButton,
    gtDropDownButton, gtNone, gtNode
};
enum class TVazSmoothListBoxGraphicShow { gsAlways, gsSelected, gsEnabled, gsNever };
enum class TVazSmoothListBoxAlternate { lbaAuto, lbaLeft, lbaRight };
enum class TVazSmoothListBoxImageAlign { alLeft, alRight };
enum class TScrollIndicatorStyle { ssiPhone, ssAlways };
enum class TVazSmoothListBoxLookUpBarPosition { pLeft, pRight };
enum class TLookUpBarOrder { loNumericFirst, loNumericLast };
enum class TVazSmoothListBoxFilterMode { fmCaption, fmNotes, fmInfo };
using TVazSmoothListBoxFilterModes = TSet<TVazSmoothListBoxFilterMode>;

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxMouseSelect>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxShowDetailClick>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxShowDetailKey>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxTextRendering>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxSelectionMode>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLayout>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxCategoryType>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLocation>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxCaptionLocation>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxGraphicType>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxGraphicShow>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxAlternate>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxImageAlign>();
template <>
const std::vector<String>& EnumIdents<TScrollIndicatorStyle>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLookUpBarPosition>();
template <>
const std::vector<String>& EnumIdents<TLookUpBarOrder>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxFilterMode>();

// A control class the items make their drop-down controls from.
using TDropDownControlClass = std::function<TWinControl*(TComponent* AOwner)>;

// What a drop-down control may want to know: the item it belongs to when it is made, and the
// item before each showing.
class ISmoothListBoxDropDownControl {
public:
    static constexpr const char* IID = "{A1D46CBB-5185-48B5-AB7F-E02D63DEEC63}";
    virtual ~ISmoothListBoxDropDownControl() = default;
    virtual void SetListBoxItem(TVazSmoothListBox* AListBox, TVazSmoothListBoxItem* AItem) = 0;
    virtual void BeforeDropDown(TVazSmoothListBoxItem* AItem) = 0;
};

// ---------------------------------------------------------------------------------------------
// Events; itemindex is always an index in Items.

using TVazSmoothListBoxItemClickEvent = std::function<void(TObject* Sender, Integer itemindex)>;
using TVazSmoothListBoxItemCaptionClick = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxItemInfoClick = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxItemMouseEvent = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxItemChanged = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxDetailEvent = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxItemSelectedEvent = TVazSmoothListBoxItemClickEvent;
using TVazSmoothListBoxItemSelectionChangedEvent =
    std::function<void(TObject* Sender, Integer previousitemindex, Integer itemindex)>;
using TVazSmoothListBoxItemCheckedEvent = std::function<void(TObject* Sender, Integer itemindex, bool checked)>;
using TVazSmoothListBoxScrollEvent = std::function<void(TObject* Sender, Double CurrentPosition, Double EndPosition)>;
using TVazSmoothListBoxItemTextEvent = std::function<void(TObject* Sender, Integer itemindex, String& itemcaption,
                                                          String& iteminfo, String& itemnotes)>;
using TVazSmoothListBoxSectionDrawEvent = std::function<void(TObject* Sender, TCanvas* Canvas, const TRect& Rect,
                                                             const String& Caption, Integer CategoryID, bool& defaultdraw)>;
using TVazSmoothListBoxItemBkgDrawEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, Integer itemindex, const TRect& itemRect, bool& defaultdraw)>;
using TVazSmoothListBoxItemDrawEvent = TVazSmoothListBoxItemBkgDrawEvent;
using TVazSmoothListBoxAnchorClickEvent = std::function<void(TObject* Sender, const String& Anchor)>;
using TVazSmoothListBoxItemAnchorClickEvent =
    std::function<void(TObject* Sender, const String& Anchor, Integer ItemIndex)>;
using TVazSmoothListBoxLookUpClickEvent =
    std::function<void(TObject* Sender, Integer lookupindex, const String& lookupvalue)>;
using TVazSmoothListBoxItemHintEvent = std::function<void(TObject* Sender, Integer itemindex, String& hint)>;
using TVazSmoothListBoxHeaderClickEvent = std::function<void(TObject* Sender, Integer X, Integer Y)>;
using TVazSmoothListBoxFooterClickEvent = TVazSmoothListBoxHeaderClickEvent;
using TVazSmoothListBoxItemDragStartEvent =
    std::function<void(TObject* Sender, Integer DragItemIndex, bool& allowdrag)>;
using TVazSmoothListBoxItemDragOverEvent =
    std::function<void(TObject* Sender, Integer DragItemIndex, Integer DropItemIndex)>;
using TVazSmoothListBoxItemDragDropEvent =
    std::function<void(TObject* Sender, Integer DragItemIndex, Integer DropItemIndex, bool& allowdrop)>;
using TVazSmoothListBoxItemDragEndEvent = std::function<void(TObject* Sender, Integer DragItemIndex)>;
using TVazSmoothListBoxItemDropDownEvent =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, bool& Allow)>;
using TVazSmoothListBoxItemDropDownSelectEvent =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, Integer ItemIndex, const String& Value)>;
using TVazSmoothListBoxItemGPRectEvent =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, const String& Text, TGPRectF& R)>;
using TVazSmoothListBoxItemRectEvent =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, const String& Text, TRect& R)>;
using TVazSmoothListBoxDragOver = TDragOverEvent;
using TVazSmoothListBoxDragDrop = TDragDropEvent;
using TVazSmoothListBoxCompare = std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item1,
                                                    TVazSmoothListBoxItem* Item2, Integer& CompareResult)>;
using TVazSmoothListBoxItemDeleteClicked =
    std::function<void(TObject* Sender, TVazSmoothListBoxItem* Item, bool& Allow)>;
using TVazSmoothListBoxFilterChangeEvent = std::function<void(TObject* Sender, String& FilterText, bool& AllowFilter)>;
using TVazSmoothListBoxFilterProcessedEvent = std::function<void(TObject* Sender, const String& FilterText)>;
using TVazSmoothListBoxItemCustomizeFontEvent = std::function<void(
    TObject* Sender, TVazSmoothListBoxItem* Item, TFont* ACaptionFont, TFont* ANotesFont, TFont* AInfoFont)>;
using TVazSmoothListBoxItemCustomizeFillEvent = std::function<void(
    TObject* Sender, TVazSmoothListBoxItem* Item, TGDIPFill* AFill, TGDIPFill* ADisabledFill, TGDIPFill* ASelectedFill)>;
using TVazSmoothListBoxSectionClickEvent =
    std::function<void(TObject* Sender, const String& Caption, Integer CategoryID)>;
using TVazSmoothListBoxSectionHeight =
    std::function<void(TObject* Sender, const String& Caption, Integer CategoryID, Integer& AHeight)>;

// ---------------------------------------------------------------------------------------------
// Items

class TVazSmoothListBoxItem : public TCollectionItem {
public:
    explicit TVazSmoothListBoxItem(TCollection* Collection);
    ~TVazSmoothListBoxItem() override;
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
    TVazSmoothListBox* ListBox() const { return FListBox; }

    TVazSmoothListBoxAlternate Alternate() const { return FAlternate; }
    void SetAlternate(TVazSmoothListBoxAlternate Value) { Store(FAlternate, Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Store(FAutoSize, Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { StoreText(FCaption, Value); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { Store(FChecked, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value) { Store(FIndent, Value); }
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment Value) { Store(FCaptionAlignment, Value); }
    const String& Notes() const { return Extras().FNotes; }
    void SetNotes(const String& Value) { StoreExtraText(&TExtras::FNotes, Value); }
    TColor NotesURLColor() const { return Extras().FNotesURLColor; }
    void SetNotesURLColor(TColor Value) { StoreExtra(&TExtras::FNotesURLColor, Value); }
    TColor NotesShadowColor() const { return Extras().FNotesShadowColor; }
    void SetNotesShadowColor(TColor Value) { StoreExtra(&TExtras::FNotesShadowColor, Value); }
    Integer NotesShadowOffset() const { return Extras().FNotesShadowOffset; }
    void SetNotesShadowOffset(Integer Value) { StoreExtra(&TExtras::FNotesShadowOffset, Value); }
    TVazSmoothListBoxLocation NotesLocation() const { return Extras().FNotesLocation; }
    void SetNotesLocation(TVazSmoothListBoxLocation Value) { StoreExtra(&TExtras::FNotesLocation, Value); }
    Integer NotesLeft() const { return Extras().FNotesLeft; }
    void SetNotesLeft(Integer Value) { StoreExtra(&TExtras::FNotesLeft, Value); }
    Integer NotesTop() const { return Extras().FNotesTop; }
    void SetNotesTop(Integer Value) { StoreExtra(&TExtras::FNotesTop, Value); }
    const String& Info() const { return Extras().FInfo; }
    void SetInfo(const String& Value) { StoreExtraText(&TExtras::FInfo, Value); }
    const String& Hint() const { return Extras().FHint; }
    void SetHint(const String& Value) { StoreExtra(&TExtras::FHint, Value); }
    Integer GraphicLeftMargin() const { return Extras().FGraphicLeftMargin; }
    void SetGraphicLeftMargin(Integer Value) { StoreExtra(&TExtras::FGraphicLeftMargin, Value); }
    Integer GraphicRightMargin() const { return Extras().FGraphicRightMargin; }
    void SetGraphicRightMargin(Integer Value) { StoreExtra(&TExtras::FGraphicRightMargin, Value); }
    TVazSmoothListBoxGraphicType GraphicLeftType() const { return Extras().FGraphicLeftType; }
    void SetGraphicLeftType(TVazSmoothListBoxGraphicType Value) { StoreExtra(&TExtras::FGraphicLeftType, Value); }
    TVazSmoothListBoxGraphicType GraphicRightType() const { return Extras().FGraphicRightType; }
    void SetGraphicRightType(TVazSmoothListBoxGraphicType Value) { StoreExtra(&TExtras::FGraphicRightType, Value); }
    Integer GraphicLeftIndex() const { return Extras().FGraphicLeftIndex; }
    void SetGraphicLeftIndex(Integer Value) { StoreExtra(&TExtras::FGraphicLeftIndex, Value); }
    const String& GraphicLeftName() const { return Extras().FGraphicLeftName; }
    void SetGraphicLeftName(const String& Value) { StoreExtra(&TExtras::FGraphicLeftName, Value); }
    const String& GraphicLeftSelectedName() const { return Extras().FGraphicLeftSelectedName; }
    void SetGraphicLeftSelectedName(const String& Value) { StoreExtra(&TExtras::FGraphicLeftSelectedName, Value); }
    Integer GraphicRightIndex() const { return Extras().FGraphicRightIndex; }
    void SetGraphicRightIndex(Integer Value) { StoreExtra(&TExtras::FGraphicRightIndex, Value); }
    const String& GraphicRightName() const { return Extras().FGraphicRightName; }
    void SetGraphicRightName(const String& Value) { StoreExtra(&TExtras::FGraphicRightName, Value); }
    const String& GraphicRightSelectedName() const { return Extras().FGraphicRightSelectedName; }
    void SetGraphicRightSelectedName(const String& Value) { StoreExtra(&TExtras::FGraphicRightSelectedName, Value); }
    // The pictures are made on first use; the setters copy.
    TVazGDIPPicture* GraphicLeft() { return Picture(&TExtras::FGraphicLeft); }
    void SetGraphicLeft(TVazGDIPPicture* Value) { GraphicLeft()->Assign(Value); }
    TVazGDIPPicture* GraphicLeftSelected() { return Picture(&TExtras::FGraphicLeftSelected); }
    void SetGraphicLeftSelected(TVazGDIPPicture* Value) { GraphicLeftSelected()->Assign(Value); }
    TVazGDIPPicture* GraphicRight() { return Picture(&TExtras::FGraphicRight); }
    void SetGraphicRight(TVazGDIPPicture* Value) { GraphicRight()->Assign(Value); }
    TVazGDIPPicture* GraphicRightSelected() { return Picture(&TExtras::FGraphicRightSelected); }
    void SetGraphicRightSelected(TVazGDIPPicture* Value) { GraphicRightSelected()->Assign(Value); }
    TVazSmoothListBoxGraphicShow GraphicLeftShow() const { return Extras().FGraphicLeftShow; }
    void SetGraphicLeftShow(TVazSmoothListBoxGraphicShow Value) { StoreExtra(&TExtras::FGraphicLeftShow, Value); }
    TVazSmoothListBoxGraphicShow GraphicRightShow() const { return Extras().FGraphicRightShow; }
    void SetGraphicRightShow(TVazSmoothListBoxGraphicShow Value) { StoreExtra(&TExtras::FGraphicRightShow, Value); }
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
    // Not owned.
    TControl* DetailControl() const { return Extras().FDetailControl; }
    void SetDetailControl(TControl* Value);
    Integer Tag() const { return Extras().FTag; }
    void SetTag(Integer Value) { StoreExtraQuietly(&TExtras::FTag, Value); }
    bool Splitter() const { return FSplitter; }
    void SetSplitter(bool Value);
    Integer CaptionMargin() const { return Extras().FCaptionMargin; }
    void SetCaptionMargin(Integer Value) { StoreExtra(&TExtras::FCaptionMargin, Value); }
    Integer CaptionMarginRight() const { return Extras().FCaptionMarginRight; }
    void SetCaptionMarginRight(Integer Value) { StoreExtra(&TExtras::FCaptionMarginRight, Value); }
    bool CaptionWordWrap() const { return Extras().FCaptionWordWrap; }
    void SetCaptionWordWrap(bool Value) { StoreExtra(&TExtras::FCaptionWordWrap, Value); }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    Integer CategoryID() const { return Extras().FCategoryID; }
    void SetCategoryID(Integer Value) { StoreExtra(&TExtras::FCategoryID, Value); }
    TVazHintInfo* OfficeHint();
    void SetOfficeHint(TVazHintInfo* Value) { OfficeHint()->Assign(Value); }
    Double ProgressMinimum() const { return Extras().FProgressMinimum; }
    void SetProgressMinimum(Double Value) { StoreExtra(&TExtras::FProgressMinimum, Value); }
    Double ProgressMaximum() const { return Extras().FProgressMaximum; }
    void SetProgressMaximum(Double Value) { StoreExtra(&TExtras::FProgressMaximum, Value); }
    Double ProgressValue() const { return Extras().FProgressValue; }
    void SetProgressValue(Double Value) { StoreExtra(&TExtras::FProgressValue, Value); }
    TVazSmoothListBoxLocation ProgressPosition() const { return Extras().FProgressPosition; }
    void SetProgressPosition(TVazSmoothListBoxLocation Value) { StoreExtra(&TExtras::FProgressPosition, Value); }
    Integer ProgressHeight() const { return Extras().FProgressHeight; }
    void SetProgressHeight(Integer Value) { StoreExtra(&TExtras::FProgressHeight, Value); }
    Integer ProgressWidth() const { return Extras().FProgressWidth; }
    void SetProgressWidth(Integer Value) { StoreExtra(&TExtras::FProgressWidth, Value); }
    Integer ProgressMargin() const { return Extras().FProgressMargin; }
    void SetProgressMargin(Integer Value) { StoreExtra(&TExtras::FProgressMargin, Value); }
    bool ProgressVisible() const { return Extras().FProgressVisible; }
    void SetProgressVisible(bool Value) { StoreExtra(&TExtras::FProgressVisible, Value); }
    Integer ProgressLeft() const { return Extras().FProgressLeft; }
    void SetProgressLeft(Integer Value) { StoreExtra(&TExtras::FProgressLeft, Value); }
    Integer ProgressTop() const { return Extras().FProgressTop; }
    void SetProgressTop(Integer Value) { StoreExtra(&TExtras::FProgressTop, Value); }
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor Value) { Store(FButtonColor, Value); }
    TColor ButtonBevelColor() const { return Extras().FButtonBevelColor; }
    void SetButtonBevelColor(TColor Value) { StoreExtra(&TExtras::FButtonBevelColor, Value); }
    bool ButtonBevel() const { return Extras().FButtonBevel; }
    void SetButtonBevel(bool Value) { StoreExtra(&TExtras::FButtonBevel, Value); }
    bool ButtonShadow() const { return Extras().FButtonShadow; }
    void SetButtonShadow(bool Value) { StoreExtra(&TExtras::FButtonShadow, Value); }
    const String& ButtonCaption() const { return Extras().FButtonCaption; }
    void SetButtonCaption(const String& Value) { StoreExtra(&TExtras::FButtonCaption, Value); }
    Integer Level() const { return FLevel; }
    // Negative values are ignored; any other value runs Changed, the same value too.
    void SetLevel(Integer Value);
    bool DeleteButton() const { return Extras().FDeleteButton; }
    void SetDeleteButton(bool Value) { StoreExtra(&TExtras::FDeleteButton, Value); }
    bool DeleteButtonVisible() const { return Extras().FDeleteButtonVisible; }
    void SetDeleteButtonVisible(bool Value) { StoreExtra(&TExtras::FDeleteButtonVisible, Value); }
    TPopupMenu* PopupMenu() const { return Extras().FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    bool SeparatorLine() const { return Extras().FSeparatorLine; }
    void SetSeparatorLine(bool Value) { StoreExtra(&TExtras::FSeparatorLine, Value); }

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    // Not owned.
    TObject* ItemObject() const { return Extras().FItemObject; }
    void SetItemObject(TObject* Value) { StoreExtraQuietly(&TExtras::FItemObject, Value); }
    bool ButtonLeftDown() const { return Extras().FButtonLeftDown; }
    void SetButtonLeftDown(bool Value);
    bool ButtonRightDown() const { return Extras().FButtonRightDown; }
    void SetButtonRightDown(bool Value);
    TWinControl* DropDownControl() const { return Extras().FDropDownControl; }
    void SetDropDownControl(TWinControl* Value);
    // The caption, info and notes rectangles of the last layout, in content coordinates.
    TGPRectF Captionr();
    TGPRectF Infor();
    TRect NotesR();
    const String& Key() const { return Extras().FKey; }
    void SetKey(const String& Value) { StoreExtraQuietly(&TExtras::FKey, Value); }
    // Client rectangles of the graphics as last drawn.
    TRect GraphicLeftRect() const { return FPlacement ? FPlacement->GraphicLeft : TRect(); }
    TRect GraphicRightRect() const { return FPlacement ? FPlacement->GraphicRight : TRect(); }

private:
    friend class TVazSmoothListBox;
    friend class TVazSmoothListBoxItems;
    friend class TVazSmoothListBoxFilter;
    friend class TVazSmoothListBoxLookUpBar;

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
        if (FPlacement) FPlacement->Measure.Valid = false;
    }

    // The settings most items keep at their defaults and the states few items reach, made on the
    // first change of one of them.
    struct TExtras {
        String FNotes, FInfo, FHint;
        TColor FNotesURLColor = 0xFF0000;
        TColor FNotesShadowColor = 0x808080;
        Integer FNotesShadowOffset = 5;
        TVazSmoothListBoxLocation FNotesLocation = TVazSmoothListBoxLocation::plCenterCenter;
        Integer FNotesLeft = 0, FNotesTop = 0;
        Integer FGraphicLeftMargin = 3, FGraphicRightMargin = 3;
        TVazSmoothListBoxGraphicType FGraphicLeftType = TVazSmoothListBoxGraphicType::gtNone;
        TVazSmoothListBoxGraphicType FGraphicRightType = TVazSmoothListBoxGraphicType::gtNone;
        Integer FGraphicLeftIndex = -1;
        String FGraphicLeftName, FGraphicLeftSelectedName;
        Integer FGraphicRightIndex = -1;
        String FGraphicRightName, FGraphicRightSelectedName;
        std::unique_ptr<TVazGDIPPicture> FGraphicLeft, FGraphicLeftSelected, FGraphicRight, FGraphicRightSelected;
        TVazSmoothListBoxGraphicShow FGraphicLeftShow = TVazSmoothListBoxGraphicShow::gsAlways;
        TVazSmoothListBoxGraphicShow FGraphicRightShow = TVazSmoothListBoxGraphicShow::gsAlways;
        Integer FGraphicLeftWidth = 30, FGraphicLeftHeight = 25, FGraphicRightWidth = 30, FGraphicRightHeight = 25;
        std::array<std::unique_ptr<TFont>, 6> FFonts;  // by TFontSlot
        TControl* FDetailControl = nullptr;
        Integer FTag = 0;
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
        TObject* FItemObject = nullptr;
        bool FButtonLeftDown = false, FButtonRightDown = false;
        bool FLeftDropDown = false, FRightDropDown = false;
        TWinControl* FDropDownControl = nullptr;
        String FKey;
        bool FDeleteButtonDown = false;
        bool FMouseEntered = false, FMouseLeft = false;
        Integer FLevelBound = 0;
        bool FShowingChildren = false;
        String FStrippedCaption;  // when it is not the caption itself
    };
    // The item's settings for reading: the defaults while it has none of its own.
    const TExtras& Extras() const;
    TExtras& OwnExtras() const;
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
    void StoreExtraQuietly(T TExtras::*Field, const V& Value) {
        if (Extras().*Field != Value) OwnExtras().*Field = Value;
    }
    TFont* OwnFont(TFontSlot Slot) const;

    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    // The caption: the cached plain caption goes with it.
    void StoreText(String& Field, const String& Value) {
        if (Field == Value) return;
        Field = Value;
        TextsChanged();
    }
    void Changed();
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
    // The stripped caption upper-cased, for the filter and the look-ups; made when first asked for.
    const String& FoldedCaption();
    // Selection flags that the list box sets without the change routine.
    void SetSelectedDirect(bool Value);
    // The flag itself, with the list box's record of the selected items.
    void StoreSelected(bool Value);
    // A pressed button or delete button, which the list box lets go on release.
    void Pressed();
    bool IsMarkupCaption() const;
    void TextsChanged();

    // What every pass over the items reads, together and inline; the rest waits in FExtras.
    Integer FDisplayIndex = -1;  // of the display list as last built; first, in the base's padding
    TVazSmoothListBox* FListBox = nullptr;
    Integer FLevel = 0;
    Integer FHeight = -1;
    Integer FIndent = 0;
    TColor FButtonColor = 0x808080;  // every look sets it on every item
    TVazSmoothListBoxAlternate FAlternate = TVazSmoothListBoxAlternate::lbaAuto;
    TAlignment FCaptionAlignment = TAlignment::taLeftJustify;
    bool FVisible = true;
    bool FSplitter = false;
    bool FAutoSize = false;
    bool FSelected = false;
    bool FExpanded = true;
    bool FChecked = false;
    bool FEnabled = true;
    bool FStrippedValid = false;
    bool FStrippedIsCaption = true;  // else the stripped caption is FExtras->FStrippedCaption
    bool FFoldedValid = false;
    Word FFontSet = 0;  // the list box's fonts it draws with where it has made none of its own
    String FCaption;
    String FFoldedCaption;  // see FoldedCaption
    std::unique_ptr<TPlacement> FPlacement;
    mutable std::unique_ptr<TExtras> FExtras;
};

class TVazSmoothListBoxItems : public TOwnedCollection {
public:
    explicit TVazSmoothListBoxItems(TVazSmoothListBox* AOwner);

    TVazSmoothListBoxItem* Add() { return static_cast<TVazSmoothListBoxItem*>(TCollection::Add()); }
    TVazSmoothListBoxItem* Insert(Integer Index) { return static_cast<TVazSmoothListBoxItem*>(TCollection::Insert(Index)); }
    TVazSmoothListBoxItem* Items(Integer Index) const { return static_cast<TVazSmoothListBoxItem*>(TCollection::Items(Index)); }
    void SetItems(Integer Index, TVazSmoothListBoxItem* Value) { Items(Index)->Assign(Value); }
    void Delete(Integer Index) { TCollection::Delete(Index); }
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

private:
    friend class TVazSmoothListBoxItem;
    friend class TVazSmoothListBox;
    void SetAllSelected(bool Value);

    TVazSmoothListBox* FListBox;
    TVazSmoothListBoxItem* FSelectedItem = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Item appearance, header and footer, sections, scroll indicator

class TVazSmoothListBoxItemAppearance : public TPersistent {
public:
    explicit TVazSmoothListBoxItemAppearance(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxItemAppearance() override;
    // Spacing, height, the normal, selected and disabled fills, progress and button looks and the
    // delete button; not the alternate and info fills, node pictures or separator colours.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TGDIPFill* FillAlternate() const { return FFillAlternate.get(); }
    void SetFillAlternate(TGDIPFill* Value) { CopyObject(FFillAlternate.get(), Value); }
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { CopyObject(FFill.get(), Value); }
    TGDIPFill* FillSelected() const { return FFillSelected.get(); }
    void SetFillSelected(TGDIPFill* Value) { CopyObject(FFillSelected.get(), Value); }
    TGDIPFill* FillSelectedAlternate() const { return FFillSelectedAlternate.get(); }
    void SetFillSelectedAlternate(TGDIPFill* Value) { CopyObject(FFillSelectedAlternate.get(), Value); }
    TGDIPFill* FillDisabled() const { return FFillDisabled.get(); }
    void SetFillDisabled(TGDIPFill* Value) { CopyObject(FFillDisabled.get(), Value); }
    TGDIPProgress* ProgressAppearance() const { return FProgressAppearance.get(); }
    void SetProgressAppearance(TGDIPProgress* Value) { CopyObject(FProgressAppearance.get(), Value); }
    TGDIPButton* ButtonAppearance() const { return FButtonAppearance.get(); }
    void SetButtonAppearance(TGDIPButton* Value) { CopyObject(FButtonAppearance.get(), Value); }
    Integer VerticalSpacing() const { return FVerticalSpacing; }
    void SetVerticalSpacing(Integer Value) { StoreLayout(FVerticalSpacing, Value); }
    Integer HorizontalSpacing() const { return FHorizontalSpacing; }
    void SetHorizontalSpacing(Integer Value) { StoreLayout(FHorizontalSpacing, Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { StoreLayout(FHeight, Value); }
    TGDIPFill* InfoFill() const { return FInfoFill.get(); }
    void SetInfoFill(TGDIPFill* Value) { CopyObject(FInfoFill.get(), Value); }
    TGDIPFill* InfoFillSelected() const { return FInfoFillSelected.get(); }
    void SetInfoFillSelected(TGDIPFill* Value) { CopyObject(FInfoFillSelected.get(), Value); }
    TGDIPFill* InfoFillDisabled() const { return FInfoFillDisabled.get(); }
    void SetInfoFillDisabled(TGDIPFill* Value) { CopyObject(FInfoFillDisabled.get(), Value); }
    const String& DeleteButtonCaption() const { return FDeleteButtonCaption; }
    void SetDeleteButtonCaption(const String& Value) { StoreLook(FDeleteButtonCaption, Value); }
    TFont* DeleteButtonFont() const { return FDeleteButtonFont.get(); }
    void SetDeleteButtonFont(TFont* Value) { CopyObject(FDeleteButtonFont.get(), Value); }
    Integer DeleteButtonHeight() const { return FDeleteButtonHeight; }
    void SetDeleteButtonHeight(Integer Value) { StoreLook(FDeleteButtonHeight, Value); }
    Integer DeleteButtonWidth() const { return FDeleteButtonWidth; }
    void SetDeleteButtonWidth(Integer Value) { StoreLook(FDeleteButtonWidth, Value); }
    TColor DeleteButtonColor() const { return FDeleteButtonColor; }
    void SetDeleteButtonColor(TColor Value) { StoreLook(FDeleteButtonColor, Value); }
    TColor DeleteButtonColorDown() const { return FDeleteButtonColorDown; }
    void SetDeleteButtonColorDown(TColor Value) { StoreLook(FDeleteButtonColorDown, Value); }
    TVazGDIPPicture* NodeOpen() const { return FNodeOpen.get(); }
    void SetNodeOpen(TVazGDIPPicture* Value) { CopyObject(FNodeOpen.get(), Value); }
    const String& NodeOpenName() const { return FNodeOpenName; }
    void SetNodeOpenName(const String& Value) { StoreLook(FNodeOpenName, Value); }
    TVazGDIPPicture* NodeClosed() const { return FNodeClosed.get(); }
    void SetNodeClosed(TVazGDIPPicture* Value) { CopyObject(FNodeClosed.get(), Value); }
    const String& NodeClosedName() const { return FNodeClosedName; }
    void SetNodeClosedName(const String& Value) { StoreLook(FNodeClosedName, Value); }
    TColor SeparatorLineColor() const { return FSeparatorLineColor; }
    void SetSeparatorLineColor(TColor Value) { StoreLook(FSeparatorLineColor, Value); }
    TColor SeparatorLineShadowColor() const { return FSeparatorLineShadowColor; }
    void SetSeparatorLineShadowColor(TColor Value) { StoreLook(FSeparatorLineShadowColor, Value); }
    bool UseInfoFill() const { return FUseInfoFill; }
    // Stored without a repaint: it shows at the next one.
    void SetUseInfoFill(bool Value) { FUseInfoFill = Value; }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void StoreLook(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed(nullptr);
    }
    template <typename T>
    void StoreLayout(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        LayoutChanged();
    }
    template <typename T>
    void CopyObject(T* Own, T* Value) {
        if (Own != Value) Own->Assign(Value);
    }
    void Changed(TObject* Sender);
    void LayoutChanged();

    TVazSmoothListBox* FOwner;
    std::unique_ptr<TGDIPFill> FFillAlternate, FFill, FFillSelected, FFillSelectedAlternate, FFillDisabled;
    std::unique_ptr<TGDIPProgress> FProgressAppearance;
    std::unique_ptr<TGDIPButton> FButtonAppearance;
    Integer FVerticalSpacing = 0, FHorizontalSpacing = 0, FHeight = 30;
    std::unique_ptr<TGDIPFill> FInfoFill, FInfoFillSelected, FInfoFillDisabled;
    String FDeleteButtonCaption = "Delete";
    std::unique_ptr<TFont> FDeleteButtonFont;
    Integer FDeleteButtonHeight = 22, FDeleteButtonWidth = 45;
    TColor FDeleteButtonColor = 0x0000FF, FDeleteButtonColorDown = 0x0000D9;
    std::unique_ptr<TVazGDIPPicture> FNodeOpen, FNodeClosed;
    String FNodeOpenName, FNodeClosedName;
    TColor FSeparatorLineColor = clNone, FSeparatorLineShadowColor = clNone;
    bool FUseInfoFill = false;
};

// What the list box's settings objects share: the list box that owns them, and setters that
// store a new value and report the change.
class TVazSmoothListBoxPart {
public:
    virtual ~TVazSmoothListBoxPart() = default;

protected:
    explicit TVazSmoothListBoxPart(TVazSmoothListBox* AOwner) : FOwner(AOwner) {}
    virtual void Changed() = 0;
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }

    TVazSmoothListBox* FOwner;
};

class TVazSmoothListBoxHeaderFooter : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxHeaderFooter(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxHeaderFooter() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 when hidden; the height plus the fill's border when that has a colour.
    Integer GetHeight() const;
    // The link of the caption at (X, Y) when the point lies in r; the focus link with Focus.
    String GetAnchorAt(const TRect& r, Integer X, Integer Y, bool Focus);

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Store(FCaption, Value); }
    TColor CaptionURLColor() const { return FCaptionURLColor; }
    void SetCaptionURLColor(TColor Value) { Store(FCaptionURLColor, Value); }
    TColor CaptionShadowColor() const { return FCaptionShadowColor; }
    void SetCaptionShadowColor(TColor Value) { Store(FCaptionShadowColor, Value); }
    Integer CaptionShadowOffset() const { return FCaptionShadowOffset; }
    void SetCaptionShadowOffset(Integer Value) { Store(FCaptionShadowOffset, Value); }
    TVazSmoothListBoxCaptionLocation CaptionLocation() const { return FCaptionLocation; }
    void SetCaptionLocation(TVazSmoothListBoxCaptionLocation Value) { Store(FCaptionLocation, Value); }
    Integer CaptionLeft() const { return FCaptionLeft; }
    void SetCaptionLeft(Integer Value) { Store(FCaptionLeft, Value); }
    Integer CaptionTop() const { return FCaptionTop; }
    void SetCaptionTop(Integer Value) { Store(FCaptionTop, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { if (Value != FFont.get()) FFont->Assign(Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    TNotifyEvent OnChange;

private:
    void Changed() override;
    void Relayout();

    std::unique_ptr<TGDIPFill> FFill;
    Integer FHeight = 40;
    String FCaption;
    TColor FCaptionURLColor = 0xFF0000, FCaptionShadowColor = 0x808080;
    Integer FCaptionShadowOffset = 5;
    TVazSmoothListBoxCaptionLocation FCaptionLocation = TVazSmoothListBoxCaptionLocation::cpCenterCenter;
    Integer FCaptionLeft = 0, FCaptionTop = 0;
    std::unique_ptr<TFont> FFont;
    bool FVisible = true;
};

class TVazSmoothListBoxSections : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxSections(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxSections() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // -1: the text height of "gh" in Font plus 4.
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { if (Value != FFont.get()) FFont->Assign(Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Store(FBorderColor, Value); }
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value) { Store(FBorderWidth, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    Byte OpacityTo() const { return FOpacityTo; }
    void SetOpacityTo(Byte Value) { Store(FOpacityTo, Value); }
    TVazSmoothListBoxImageAlign ImageAlign() const { return FImageAlign; }
    void SetImageAlign(TVazSmoothListBoxImageAlign Value) { Store(FImageAlign, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;

    Integer FHeight = -1;
    std::unique_ptr<TFont> FFont;
    bool FVisible = false;
    TVazGradientType FGradientType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    TColor FBorderColor = 0xC0C0C0;
    Integer FBorderWidth = 1;
    TColor FColor = 0xFFFFFF, FColorTo = 0xC0C0C0;
    Byte FOpacity = 180, FOpacityTo = 180;
    TVazSmoothListBoxImageAlign FImageAlign = TVazSmoothListBoxImageAlign::alLeft;
};

class TVazSmoothListBoxIndicator : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxIndicator(TVazSmoothListBox* AOwner);
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Width when visible, else 0.
    Integer GetWidth() const { return FVisible ? FWidth : 0; }
    // The fading opacity while the list animates a scroll and Fade is on; Opacity otherwise.
    Integer GetAnimationOpacity() const;
    Integer AnimationOpacity() const { return FAnimationOpacity; }
    void SetAnimationOpacity(Integer Value) { FAnimationOpacity = Value; }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    bool Fade() const { return FFade; }
    void SetFade(bool Value) { Store(FFade, Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    TScrollIndicatorStyle Style() const { return FStyle; }
    void SetStyle(TScrollIndicatorStyle Value) { FStyle = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { Store(FWidth, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;

    Integer FAnimationOpacity = 0;
    TColor FColor = 0x000000, FColorTo = 0x808080;
    bool FFade = true;
    TVazGradientType FGradientType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    Byte FOpacity = 100;
    TScrollIndicatorStyle FStyle = TScrollIndicatorStyle::ssiPhone;
    bool FVisible = true;
    Integer FWidth = 5;
};

// ---------------------------------------------------------------------------------------------
// Lookup bar and categories

class TVazSmoothListBoxLookUpBar : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxLookUpBar(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxLookUpBar() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 when hidden; the room the bar takes at the side of the items.
    Integer GetWidth();
    bool GetVisible() const { return FVisible; }
    // Recounts which entries have items.
    void UpdateLookup();
    // Entries numbered 1 to 36.
    bool Entry(Integer Number) const { return Number >= 1 && Number <= 36 && FEntries[size_t(Number - 1)]; }
    const std::vector<bool>& CategoryFlags() const { return FCategoryFlags; }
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

    std::array<bool, 36> FEntries{};
    std::vector<bool> FCategoryFlags;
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

// ---------------------------------------------------------------------------------------------
// Filter

class TVazSmoothListBoxFilter : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxFilter(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxFilter() override;
    // Not Modes.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 unless visible and enabled; the height plus the fill's border when that has a colour.
    Integer GetHeight() const;
    // Shows the items whose texts (by Modes) contain Filter, case ignored; all for an empty one.
    void ProcessFilter(const String& Filter);
    // Places the edit and the buttons.
    void UpdateFilter();
    // A black triangle in R pointing up or down.
    static void DrawArrow(TGPGraphics* g, const TRect& R, bool Up);

    TCustomEdit* Edit() const { return FEdit; }
    TSpeedButton* FilterButton() const { return FFilterButton; }
    TSpeedButton* ShowButton() const { return FShowButton; }

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    bool AutoFilter() const { return FAutoFilter; }
    void SetAutoFilter(bool Value) { Store(FAutoFilter, Value); }
    bool CollapseButton() const { return FCollapseButton; }
    void SetCollapseButton(bool Value) { Store(FCollapseButton, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Store(FEnabled, Value); }
    const String& TextHint() const { return FTextHint; }
    void SetTextHint(const String& Value) { Store(FTextHint, Value); }
    TVazSmoothListBoxFilterModes Modes() const { return FModes; }
    void SetModes(TVazSmoothListBoxFilterModes Value) { Store(FModes, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;
    void EditChanged(TObject* Sender);
    void ButtonClicked(TObject* Sender);
    void ShowButtonClicked(TObject* Sender);
    void EditKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    TCustomEdit* FEdit = nullptr;
    TSpeedButton* FFilterButton = nullptr;
    TSpeedButton* FShowButton = nullptr;
    std::unique_ptr<TGDIPFill> FFill;
    Integer FHeight = 40;
    bool FVisible = false;
    bool FAutoFilter = true;
    bool FCollapseButton = false;
    bool FEnabled = true;
    String FTextHint;
    TVazSmoothListBoxFilterModes FModes{TVazSmoothListBoxFilterMode::fmCaption};
};

// ---------------------------------------------------------------------------------------------
// Display list: the laid-out sequence of section headers and visible items.

class TVazSmoothListBoxDisplayListItem : public TObject {
public:
    TRect ItemRect;  // content coordinates
    TVazSmoothListBoxItem* DisplayItem = nullptr;  // nullptr for a section header

    bool Floating() const { return FFloating; }
    void SetFloating(bool Value) { FFloating = Value; }
    TVazSmoothListBoxItemKind Kind() const { return FKind; }
    void SetKind(TVazSmoothListBoxItemKind Value) { FKind = Value; }
    const String& SectionCaption() const;
    void SetSectionCaption(const String& Value);
    Integer SectionCategoryID() const { return FSectionCategoryID; }
    void SetSectionCategoryID(Integer Value) { FSectionCategoryID = Value; }

private:
    friend class TVazSmoothListBoxDisplayList;
    friend class TVazSmoothListBox;
    bool FFloating = false;
    TVazSmoothListBoxItemKind FKind = TVazSmoothListBoxItemKind::ikItem;
    Integer FSectionCategoryID = -1;
    Integer FItemIndex = -1;  // the item's index when the list was built
    std::unique_ptr<String> FSectionCaption;  // section headers only
};

// Entries are kept for reuse when the list is built again; a deque keeps them in place as it grows.
class TVazSmoothListBoxDisplayList {
public:
    TVazSmoothListBoxDisplayListItem* AddItem();
    void Clear() { FCount = 0; }
    void DeleteItem(Integer Index);
    // Beyond the end: the last entry; negative or empty: nullptr.
    TVazSmoothListBoxDisplayListItem* GetItem(Integer Index) const;
    Integer Count() const { return FCount; }
    // The last entry whose top is at or above Y, or -1.
    Integer LastAtOrAbove(Integer Y) const;

private:
    std::deque<TVazSmoothListBoxDisplayListItem> FEntries;
    Integer FCount = 0;
};

// ---------------------------------------------------------------------------------------------
// The list box

class TVazSmoothListBoxDropTarget;

class TVazSmoothListBox : public TCustomControl,
                          public IVexonStyle,
                          public IVexonTones,
                          public IVexonOfficeHint {
public:
    explicit TVazSmoothListBox(TComponent* AOwner);
    ~TVazSmoothListBox() override;

    // From another list box only; anything else is ignored.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // The form file keeps the last look as "VexonStyle", always written; reading only records it
    // (the colours come with the other properties).
    void DefineProperties(TFiler* Filer) override;
    void Dispatch(TMessage& Message) override;

    void BeginUpdate() { FItems->BeginUpdate(); }
    void EndUpdate() { FItems->EndUpdate(); }
    // -1: the selected item. bypasstimer places the control at once.
    void ShowDetails(Integer itemindex = -1, bool bypasstimer = false);
    void HideDetails();

    // Geometry and hit tests (client coordinates unless said otherwise).
    virtual Integer YToItem(Integer X, Integer Y, bool CountSections = true, bool CheckDisplayRectangle = true);
    virtual Integer YToDeleteButton(Integer X, Integer Y);
    virtual Integer ItemAtXY(Integer X, Integer Y);
    virtual TVazSmoothListBoxDisplayListItem* SectionAtXY(Integer X, Integer Y);
    Integer DeleteButtonAtXY(Integer X, Integer Y);
    Integer GetTopIndex();
    Integer GetBottomIndex();
    Integer GetShadowOffset() const;
    TRect GetInsideRect() const;
    TRect GetListRect();
    TRect GetHeaderFooterRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader) const;
    static void GetTextPosition(const TGPRectF& Rect, Integer Location, Integer TextHeight, Integer TextWidth,
                                Integer& dx, Integer& dy);
    static bool PtInGPRect(const TGPRectF& R, TPoint P);
    Integer GetItemHeight(TVazSmoothListBoxItem* Item, bool AutoSized);
    virtual Integer GetTotalHeight();
    // The display position of the item's entry, -1 when it has none.
    Integer DisplayIndexOfItem(Integer ItemIndex);

    void BuildDisplayList(bool AutoSized);
    void LayoutItems(bool AutoSized);
    void LayoutItem(TVazSmoothListBoxItem* Item);

    void ScrollToItem(Integer ItemIndex, bool Select = false);
    void ScrollInView(Integer ItemIndex);
    Integer GetScrollPosition();
    Integer GetScrollTarget();
    static bool AnimateValue(Integer& Value, Integer& Target, Integer Threshold, Double Step);
    void SmoothTimerTick(TObject* Sender);

    void DoFilterChange(TObject* Sender, String& FilterText, bool& AllowFilter);
    void ApplyFilter(const String& AFilter);
    virtual void ClearFilter();
    void ExpandAll();
    void CollapseAll();
    void InitState();
    void InitSelection(Integer itemindex);
    bool CheckSelection(Integer X, Integer Y);
    void SaveToTheme(const String& /*FileName*/) {}
    void LoadFromTheme(const String& /*FileName*/) {}
    String GetThemeId() const { return ClassName(); }
    String Version() const;
    virtual Integer GetVersionNr() const { return 0x02090213; }
    // The control's canvas, or the drawing bitmap's while painting off screen.
    TCanvas* GetCanvas();

    void SetComponentStyle(TVexonStyle AStyle) override;
    TVexonStyle GetComponentStyle() const { return FVexonStyle; }
    void SetColorTones(TColorTones ATones) override;
    void SetProgressStyle(TVexonStyle AStyle, bool Selected);
    TVazHintInfo* GetOfficeHint(TPoint P) override;

    void ShowDropDown(TVazSmoothListBoxItem* Item);
    void HideDropDown();
    // The one-letter row a caption sorts into for the lookup bar, or the caption itself.
    static String FoldLookupLetter(const String& S);
    void DragDrop(TObject* Source, Integer X, Integer Y) override;

    // Properties.
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TVazSmoothListBoxItems* Items() const { return FItems.get(); }
    void SetItems(TVazSmoothListBoxItems* Value) { if (Value != FItems.get()) FItems->Assign(Value); }
    TVazSmoothListBoxItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
    void SetItemAppearance(TVazSmoothListBoxItemAppearance* Value);
    Integer SplitterHeight() const { return FSplitterHeight; }
    void SetSplitterHeight(Integer Value);
    TVazSmoothListBoxLookUpBar* LookupBar() const { return FLookUpBar.get(); }
    void SetLookupBar(TVazSmoothListBoxLookUpBar* Value) { if (Value != FLookUpBar.get()) FLookUpBar->Assign(Value); }
    Integer SpeedFactor() const { return FSpeedFactor; }
    void SetSpeedFactor(Integer Value);
    Integer DetailSpeedFactor() const { return FDetailSpeedFactor; }
    void SetDetailSpeedFactor(Integer Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TVazSmoothListBoxSections* Sections() const { return FSections.get(); }
    void SetSections(TVazSmoothListBoxSections* Value) { if (Value != FSections.get()) FSections->Assign(Value); }
    Integer SelectedItemIndex() const;
    virtual void SetSelectedItemIndex(Integer Value);
    TVazSmoothListBoxHeaderFooter* Header() const { return FHeader.get(); }
    void SetHeader(TVazSmoothListBoxHeaderFooter* Value) { if (Value != FHeader.get()) FHeader->Assign(Value); }
    TVazSmoothListBoxFilter* Filter() const { return FFilter.get(); }
    void SetFilter(TVazSmoothListBoxFilter* Value) { if (Value != FFilter.get()) FFilter->Assign(Value); }
    TVazSmoothListBoxHeaderFooter* Footer() const { return FFooter.get(); }
    void SetFooter(TVazSmoothListBoxHeaderFooter* Value) { if (Value != FFooter.get()) FFooter->Assign(Value); }
    TVazSmoothListBoxIndicator* ScrollIndicator() const { return FScrollIndicator.get(); }
    void SetScrollIndicator(TVazSmoothListBoxIndicator* Value);
    TControl* DetailControl() const { return FControl; }
    void SetDetailControl(TControl* Value);
    bool KeyBoardLookup() const { return FKeyBoardLookup; }
    void SetKeyBoardLookup(bool Value);
    TVazSmoothListBoxMouseSelect MouseSelect() const { return FMouseSelect; }
    void SetMouseSelect(TVazSmoothListBoxMouseSelect Value);
    TGDIPPictureContainer* PictureContainer() const { return FContainer; }
    void SetPictureContainer(TGDIPPictureContainer* Value);
    TVazSmoothListBoxShowDetailClick ShowDetailClick() const { return FShowDetailClick; }
    void SetShowDetailClick(TVazSmoothListBoxShowDetailClick Value) { StoreAndPaint(FShowDetailClick, Value); }
    TVazSmoothListBoxShowDetailKey ShowDetailKey() const { return FShowDetailKey; }
    void SetShowDetailKey(TVazSmoothListBoxShowDetailKey Value) { StoreAndPaint(FShowDetailKey, Value); }
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value) { StoreAndPaint(FShowFocus, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { StoreAndPaint(FFocusColor, Value); }
    Byte DragOpacity() const { return FDragOpacity; }
    void SetDragOpacity(Byte Value) { StoreAndPaint(FDragOpacity, Value); }
    bool DragAlphaBlend() const { return FDragAlphaBlend; }
    void SetDragAlphaBlend(bool Value) { StoreAndPaint(FDragAlphaBlend, Value); }
    Integer DragBorderWidth() const { return FDragBorderWidth; }
    void SetDragBorderWidth(Integer Value) { StoreAndPaint(FDragBorderWidth, Value); }
    TColor DragBorderColor() const { return FDragBorderColor; }
    void SetDragBorderColor(TColor Value) { StoreAndPaint(FDragBorderColor, Value); }
    TVazSmoothListBoxItem* DefaultItem() const { return FDefaultItem; }
    void SetDefaultItem(TVazSmoothListBoxItem* Value) { if (Value != FDefaultItem) FDefaultItem->Assign(Value); }
    TVazGDIPPicture* ItemImage() const { return FItemImage.get(); }
    void SetItemImage(TVazGDIPPicture* Value) { if (Value != FItemImage.get()) FItemImage->Assign(Value); }
    TVazGDIPPicture* DetailItemImage() const { return FDetailItemImage.get(); }
    void SetDetailItemImage(TVazGDIPPicture* Value) {
        if (Value != FDetailItemImage.get()) FDetailItemImage->Assign(Value);
    }
    TVazSmoothListBoxSelectionMode SelectionMode() const { return FSelectionMode; }
    virtual void SetSelectionMode(TVazSmoothListBoxSelectionMode Value) { StoreAndPaint(FSelectionMode, Value); }
    bool ItemDragging() const { return FItemDragging; }
    void SetItemDragging(bool Value) { StoreAndPaint(FItemDragging, Value); }
    bool MultiSelect() const { return FMultiSelect; }
    virtual void SetMultiSelect(bool Value) { StoreAndPaint(FMultiSelect, Value); }
    TVazSmoothListBoxCategoryType CategoryType() const { return FCategoryType; }
    void SetCategoryType(TVazSmoothListBoxCategoryType Value);
    TVazSmoothListBoxLayout Layout() const { return FLayout; }
    void SetLayout(TVazSmoothListBoxLayout Value);
    Integer LayoutIndenting() const { return FLayoutIndenting; }
    void SetLayoutIndenting(Integer Value) { StoreAndPaint(FLayoutIndenting, Value); }
    TVazSmoothListBoxCategoryItems* Categories() const { return FCategories.get(); }
    void SetCategories(TVazSmoothListBoxCategoryItems* Value) {
        if (Value != FCategories.get()) FCategories->Assign(Value);
    }
    bool OleDragDrop() const { return FOleDragDrop; }
    // Registers the window as a drop target of texts, files and links, or revokes it.
    void SetOleDragDrop(bool Value);
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TVazSmoothListBoxTextRendering TextRendering() const { return FTextRendering; }
    void SetTextRendering(TVazSmoothListBoxTextRendering Value);
    bool EnableDragging() const { return FEnableDragging; }
    void SetEnableDragging(bool Value) { StoreAndPaint(FEnableDragging, Value); }
    void SetCursor(TCursor Value);

    Integer ClickMargin() const { return FClickMargin; }
    void SetClickMargin(Integer Value) { FClickMargin = Value; }
    Integer DragMargin() const { return FDragMargin; }
    void SetDragMargin(Integer Value) { FDragMargin = Value; }
    Integer DeleteMargin() const { return FDeleteMargin; }
    void SetDeleteMargin(Integer Value) { FDeleteMargin = Value; }
    const TDropDownControlClass& DropDownControlClass() const { return FDropDownControlClass; }
    void SetDropDownControlClass(TDropDownControlClass Value);
    TVazSmoothListBoxDetailStatus DetailStatus() const { return FDetailStatus; }
    TVazSmoothListBoxGraphicClicked GraphicClicked() const { return FGraphicClicked; }
    TCanvas* Canvas() { return GetCanvas(); }
    Integer CurrentScrollPosition() const { return FCurrentScPos; }
    void SetCurrentScrollPosition(Integer Value) { FCurrentScPos = Value; }
    Integer NextScrollPosition() const { return FScPosTo; }
    void SetNextScrollPosition(Integer Value);
    Integer FocusedItemIndex() const { return FFocusedItemIndex; }
    TVazSmoothListBoxDisplayList* DisplayList() const { return FDisplayList.get(); }
    bool ComboUse() const { return FComboUse; }
    void SetComboUse(bool Value) { FComboUse = Value; }
    // The item being lifted by an item drag, and its floating window.
    TVazSmoothListBoxItem* SelectedDragItem() const { return FSelectedDragItem; }
    TForm* DragItemForm() const { return FDragItemForm; }
    TForm* DropDownForm() const { return FDropDownForm; }
    TVazSmoothListBoxItem* DropDownItem() const { return FDropDownItem; }
    Integer HoveredItemIndex() const { return FhoveredItemIndex; }

    TVazSmoothListBoxItemClickEvent OnItemClick, OnItemDblClick, OnItemImageClick, OnGraphicLeftClick,
        OnGraphicRightClick, OnItemButtonClick, OnItemButtonLeftClick, OnItemButtonRightClick;
    TVazSmoothListBoxItemCaptionClick OnItemCaptionClick;
    TVazSmoothListBoxItemInfoClick OnItemInfoClick;
    TVazSmoothListBoxItemMouseEvent OnItemMouseEnter, OnItemMouseLeave;
    TVazSmoothListBoxItemChanged OnItemChanged;
    TVazSmoothListBoxDetailEvent OnShowDetail, OnHideDetail;
    TVazSmoothListBoxItemSelectedEvent OnItemSelected;
    TVazSmoothListBoxItemSelectionChangedEvent OnItemSelectionChanged;
    TVazSmoothListBoxItemCheckedEvent OnItemCheckClick, OnItemRadioClick;
    TVazSmoothListBoxScrollEvent OnScroll;
    TVazSmoothListBoxItemTextEvent OnItemText;
    TVazSmoothListBoxSectionDrawEvent OnSectionDraw, OnSectionDrawContent;
    TVazSmoothListBoxItemBkgDrawEvent OnItemBkgDraw;
    TVazSmoothListBoxItemDrawEvent OnItemDraw;
    TVazSmoothListBoxAnchorClickEvent OnAnchorClick;
    TVazSmoothListBoxItemAnchorClickEvent OnItemAnchorClick;
    TVazSmoothListBoxLookUpClickEvent OnLookUpClick;
    TVazSmoothListBoxItemHintEvent OnItemHint;
    TVazSmoothListBoxHeaderClickEvent OnHeaderClick;
    TVazSmoothListBoxFooterClickEvent OnFooterClick;
    TVazSmoothListBoxItemDragStartEvent OnItemDragStart;
    TVazSmoothListBoxItemDragOverEvent OnItemDragOver;
    TVazSmoothListBoxItemDragDropEvent OnItemDragDrop;
    TVazSmoothListBoxItemDragEndEvent OnItemDragEnd;
    TVazSmoothListBoxItemDropDownEvent OnItemDropDownShow, OnItemDropDownHide;
    TVazSmoothListBoxItemDropDownSelectEvent OnItemDropDownSelect;
    TVazSmoothListBoxItemGPRectEvent OnItemCaptionRect, OnItemInfoRect;
    TVazSmoothListBoxItemRectEvent OnItemNotesRect;
    TVazSmoothListBoxCompare OnCompare;
    TVazSmoothListBoxItemDeleteClicked OnItemDeleteClicked;
    TVazSmoothListBoxFilterChangeEvent OnFilterChange;
    TVazSmoothListBoxFilterProcessedEvent OnFilterProcessed;
    TVazSmoothListBoxItemCustomizeFontEvent OnItemCustomizeFont;
    TVazSmoothListBoxItemCustomizeFillEvent OnItemCustomizeFill;
    TVazSmoothListBoxSectionClickEvent OnSectionClick;
    TVazSmoothListBoxSectionHeight OnSectionHeight;

protected:
    virtual TVazSmoothListBox* GetFilterListBox() { return this; }
    // Makes the filter's edit.
    virtual TCustomEdit* GetEditorClass(TComponent* AOwner);
    virtual void FilterEditPlaced(TCustomEdit* /*Edit*/) {}
    virtual void FilterChanged();
    virtual void AppearanceChanged();
    virtual void DoItemClick(TObject* Sender, Integer itemindex);
    virtual void DoSectionDraw(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                               Integer CategoryID, bool& defaultdraw);
    virtual void DoSectionDrawContent(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                                      Integer CategoryID, bool& defaultdraw);
    virtual void DoSectionHeight(TObject* Sender, const String& Caption, Integer CategoryID, Integer& AHeight);
    virtual void DoSectionClick(TObject* Sender, const String& Caption, Integer CategoryID);
    virtual void ItemSelected(Integer /*itemindex*/) {}
    virtual void DoScroll(Double CurrentPosition, Double EndPosition);
    virtual void Scrolled(Double /*CurrentPosition*/, Double /*EndPosition*/) {}
    virtual void ItemStateChanging(TVazSmoothListBoxItem* /*Item*/, Integer /*Kind*/, bool& /*Value*/) {}
    virtual void DoLookUp(TVazSmoothListBoxDisplayListItem* /*Entry*/) {}
    virtual bool GetLookUpBarVisible() { return FLookUpBar->GetVisible(); }
    virtual bool AllowItemCheck(TVazSmoothListBoxItem* /*Item*/, bool /*Left*/, bool& /*Checked*/) { return true; }
    virtual void DoItemText(TObject* Sender, Integer itemindex, String& itemcaption, String& iteminfo,
                            String& itemnotes);
    virtual void InitializeDefaults();
    // True when Item1 starts a new section after Item2.
    virtual bool CompareItems(TVazSmoothListBoxItem* Item1, TVazSmoothListBoxItem* Item2);

    void Changed();
    void Loaded() override;
    // Everything the list box owns is its own inner machinery (timers, buttons, the drop-down
    // form): written as a root it streams its properties only.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void DblClick() override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    friend class TVazSmoothListBoxItem;
    friend class TVazSmoothListBoxItems;
    friend class TVazSmoothListBoxItemAppearance;
    friend class TVazSmoothListBoxHeaderFooter;
    friend class TVazSmoothListBoxSections;
    friend class TVazSmoothListBoxIndicator;
    friend class TVazSmoothListBoxLookUpBar;
    friend class TVazSmoothListBoxCategoryItem;
    friend class TVazSmoothListBoxCategoryItems;
    friend class TVazSmoothListBoxFilter;
    friend class TVazSmoothListBoxDropTarget;

    template <typename T>
    void StoreAndPaint(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    bool Destroying() const { return ComponentState().Contains(TComponentStateItem::csDestroying); }
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    // The standard relayout of every structural change.
    void Relayout();
    // Item measures made for other settings are redone.
    void MeasuresChanged() { ++FListGeneration; }
    void SubObjectChanged(TObject* Sender);
    void ItemsChanged(TObject* Sender);
    // The detail control leaves the visible area.
    void ParkDetailControl();
    // The item of an entry, and its index.
    Integer EntryItemIndex(TVazSmoothListBoxDisplayListItem* Entry) const;
    Integer ItemIndexOf(TVazSmoothListBoxItem* Item) const;
    Integer FirstEntryHeight() const;
    // Measures on demand: an entry's item is measured when something reads its layout.
    void EnsureMeasured(TVazSmoothListBoxItem* Item);
    void MeasureItem(TVazSmoothListBoxItem* Item, TVazSmoothListBoxDisplayListItem* Entry);
    TCanvas* MeasureCanvas();
    TGPGraphics* MeasureGraphics();
    // GDI+ fonts kept for the life of the control.
    TGPFont* GPFont(TFont* Font);
    // The horizontal room of entries in a build of the display list.
    struct TEntryFrame {
        Integer Left, Right;  // of items, before spacing, indent and delete button
        Integer SectionLeft, SectionRight;
    };
    TEntryFrame EntryFrame(Integer lw) const;
    void AddItemEntry(TVazSmoothListBoxItem* Item, Integer ItemIndex, Integer& Bottom, Integer Height,
                      const TEntryFrame& Frame);
    void AddSectionEntry(TVazSmoothListBoxItem* Item, Integer& Bottom, const TEntryFrame& Frame, Integer sh);
    Integer SectionHeight();
    void ItemRemoving(TVazSmoothListBoxItem* Item);
    void ItemRemoved(TVazSmoothListBoxItem* Item, Integer OldIndex, bool WasSelected);
    // Every item's selected flag cleared without the change routine.
    void ClearSelectionFlags();
    // Every item deselected through its setter.
    void DeselectAll();
    void SelectOnly(TVazSmoothListBoxItem* Item, Integer Index);
    void ScrollEntryIntoView(Integer ItemIndex, bool SectionInTopTest);
    TextRenderingHint RenderingHint() const;

    // Painting.
    void DrawItems(TGPGraphics* g);
    void DrawSection(TGPGraphics* g, const TRect& R, const String& Caption, Integer CategoryID);
    void DrawHeaderFooter(TGPGraphics* g, TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader);
    void DrawIndicator(TGPGraphics* g);
    void DrawLookUpBar(TGPGraphics* g);
    void DrawDetailSlide();
    // The caption rectangle of a bar, as painting places it (for link hit tests).
    TRect GetCaptionRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader);
    Integer LookupExtent(TCanvas* ACanvas);
    // The working fills of item drawing, kept between paints; Fresh copies the source anew.
    TGDIPFill* WorkingFill(Integer Slot, TGDIPFill* Source, bool Fresh);
    // The surface of the paint in progress when ACanvas is its canvas, else a new one in Own.
    TGPGraphics* PaintGraphics(TCanvas* ACanvas, std::unique_ptr<TGPGraphics>& Own);
    void SlideDetail();
    // The item area the detail control covers, as left, top, right and bottom (height).
    TRect DetailArea() const;

    // Mouse.
    void FingerDrag(Integer Y);
    bool Flick(Integer Y);
    void CatchGlide();
    void ReleaseClick(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void GraphicClick(TVazSmoothListBoxItem* T, Integer i, bool Left);
    void DropDownClick(Integer i);
    void LookupClick(Integer Y);
    void ItemDragMove(TShiftState Shift, Integer X, Integer Y);
    void StartItemDrag(Integer e);
    void EndItemDrag(Integer X, Integer Y);
    void FreeDragItemForm();
    void DragTimerTick(TObject* Sender);
    void HoverMove(Integer X, Integer Y);
    void DropDownDeactivate(TObject* Sender);
    TPoint ParentClientOrigin();
    void DoItemDblClick(Integer itemindex);
    void DoItemCheckClick(Integer itemindex, bool Radio);
    void DoGraphicClick(Integer itemindex, bool Left, bool Right);
    void DoAnchorClick(const String& Anchor);
    void DoItemAnchorClick(const String& Anchor, Integer itemindex);
    void DoItemInfoClick(Integer itemindex);
    void DoItemButtonClick(Integer itemindex);
    void DoShowDetail(Integer itemindex);
    void DoHideDetail(Integer itemindex);

    // Keyboard and hints.
    bool KeyNavigate(Word Key);
    void MultiSelectNavigate(Word Key, TShiftState Shift);
    Integer DetailKeyCode() const;
    void KeyboardLookup(char Key);
    void CMHintShow(TMessage& Message);
    void WMContextMenu(TMessage& Message);

    // OLE drop: the target's calls, with the screen point the drag-and-drop service reports.
    void RevokeDropTarget();
    void OleDragOverAt(TObject* Source, TPoint ScreenPt, bool& Accept);
    void OleDropAt(TObject* Source, TPoint ScreenPt);

    TVexonStyle FVexonStyle = TVexonStyle::tsOffice2003Blue;
    Integer FDragCount = 0;
    bool FMetroStyle = false;
    bool FCreatedThroughClass = false;
    TMouseButton fmb = TMouseButton::mbLeft;
    bool FEnableDetail = false;
    bool FDragging = false;
    bool keepoldcursor = false;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    TCursor FoldCursor = 0;
    bool FOleDropTargetAssigned = false;
    TVazSmoothListBoxDropTarget* FListBoxDropTarget = nullptr;
    bool FMouseDblClick = false;
    Integer FUpdateCount = 0;
    TVazSmoothListBoxItem* FDropDownItem = nullptr;
    TTimer* FTimer = nullptr;
    TTimer* FDragCountTimer = nullptr;
    bool FDeactivating = false;
    bool FBypassBitBlt = false;
    std::unique_ptr<TBitmap> FDrawingBitmap;
    bool FConstructed = false;
    TVazSmoothListBoxMouseSelect FMouseSelect = TVazSmoothListBoxMouseSelect::lmsLeft;
    TSet<TMouseButton> FTriggerButtons{TMouseButton::mbLeft};
    TVazSmoothListBoxItem* FSelectedDragItem = nullptr;
    Byte FMode = 1;
    TForm* FDragItemForm = nullptr;
    Integer FDragAnimateDelta = 0;
    Integer FDragDelta = 0, FDragClickY = 0, FDragOldTop = 0;
    Integer FPrevHoveredItemIndex = -1, FhoveredItemIndex = -1;
    Integer FTimerCount = 0;
    bool FDesignTime = false;
    bool FFocused = false;
    TControl* FCurrentControl = nullptr;
    String FLookupKey;
    std::unique_ptr<TBitmap> FAnimateBitmap;
    Integer FClickX = 0, FClickY = 0;
    bool FLookUp = false;
    Integer FLookUpSize = 0;
    Double FSp = 0;
    Integer FTimeStart = 0, FTimeStop = 0;
    bool FDetailShow = false;
    bool FAnimatingdetail = false, FAnimatingScroll = false, FAnimating = false;
    bool FMouseUp = false, FMouseDown = false;
    bool FAnimate = true;
    Integer FDetailIndex = 0;
    Integer FDragY = 0, FScrollY = 0, FDragX = 0;
    TTimer* FSmoothTimer = nullptr;
    TTimer* FDragTimer = nullptr;
    Integer FScPosTo = 0;
    Integer FCurrentScPos = 0;
    Integer FSelectedItemIndex = -1;
    Integer FFocusedItemIndex = 0;
    std::unique_ptr<TVazSmoothListBoxItems> FItems;
    std::unique_ptr<TVazSmoothListBoxDisplayList> FDisplayList;
    std::unique_ptr<TVazSmoothListBoxItemAppearance> FItemAppearance;
    std::unique_ptr<TVazSmoothListBoxLookUpBar> FLookUpBar;
    Integer FSpeedFactor = 4;
    bool FSorted = false;
    std::unique_ptr<TVazSmoothListBoxSections> FSections;
    std::unique_ptr<TVazSmoothListBoxHeaderFooter> FHeader, FFooter;
    std::unique_ptr<TVazSmoothListBoxIndicator> FScrollIndicator;
    TControl* FControl = nullptr;
    TVazSmoothListBoxDetailStatus FDetailStatus = TVazSmoothListBoxDetailStatus::dsDetailsNotVisible;
    bool FKeyBoardLookup = false;
    Integer FSplitterHeight = 20;
    TGDIPPictureContainer* FContainer = nullptr;
    TVazSmoothListBoxShowDetailKey FShowDetailKey = TVazSmoothListBoxShowDetailKey::dkSpace;
    TVazSmoothListBoxShowDetailClick FShowDetailClick = TVazSmoothListBoxShowDetailClick::sdOnClick;
    std::unique_ptr<TGDIPFill> FFill;
    bool FShowFocus = true;
    TColor FFocusColor = 0;
    std::unique_ptr<TVazSmoothListBoxItems> FDefaultItems;
    TVazSmoothListBoxItem* FDefaultItem = nullptr;
    TCustomImageList* FImages = nullptr;
    bool FIsWinXP = false;
    std::unique_ptr<TVazGDIPPicture> FDetailItemImage, FItemImage;
    TVazSmoothListBoxSelectionMode FSelectionMode = TVazSmoothListBoxSelectionMode::sAutoDeselect;
    bool FDragAlphaBlend = true;
    Byte FDragOpacity = 200;
    Integer FDragBorderWidth = 1;
    TColor FDragBorderColor = 0;
    bool FItemDragging = true;
    bool FMultiSelect = false;
    std::unique_ptr<TVazSmoothListBoxCategoryItems> FCategories;
    TVazSmoothListBoxCategoryType FCategoryType = TVazSmoothListBoxCategoryType::alphanumeric;
    TVazSmoothListBoxGraphicClicked FGraphicClicked = TVazSmoothListBoxGraphicClicked::cLeft;
    Integer FDetailSpeedFactor = 4;
    TForm* FDropDownForm = nullptr;
    TDropDownControlClass FDropDownControlClass;
    bool FOleDragDrop = false;
    bool FSetDisplayItemValues = false;
    TVazSmoothListBoxTextRendering FTextRendering = TVazSmoothListBoxTextRendering::tClearType;
    bool FEnableDragging = true;
    std::unique_ptr<TVazSmoothListBoxFilter> FFilter;
    bool FBlockMouseMovement = false;
    Integer FClickMargin = 2, FDeleteMargin = 20, FDragMargin = 15;
    TVazSmoothListBoxLayout FLayout = TVazSmoothListBoxLayout::lblNormal;
    Integer FLayoutIndenting = 60;
    bool FComboUse = false;

    // Caches: measuring surface, GDI+ fonts, the working fills of item drawing and the surface of
    // the paint in progress.
    UInt64 FListGeneration = 1;
    std::unique_ptr<TBitmap> FMeasureBitmap;
    std::unique_ptr<TGPGraphics> FMeasureGraphics;
    std::map<std::tuple<String, Integer, Integer>, std::unique_ptr<TGPFont>> FGPFonts;
    struct TWorkingFill {
        std::unique_ptr<TGDIPFill> Fill;
        TGDIPFill* Source = nullptr;
        UInt64 Generation = 0;
    };
    std::array<TWorkingFill, 4> FWorkingFills;
    TGPGraphics* FPaintGraphics = nullptr;
    HDC FPaintDC = nullptr;
    // What the last build of the display list found: entries of auto-sized items, and items whose
    // height the second pass changes.
    bool FAutoSizedEntries = false, FSecondPass = false;
    // The items of Items whose selected flag is set, and those holding a pressed state.
    std::unordered_set<TVazSmoothListBoxItem*> FSelectedItems, FPressedItems;
    // The sets of fonts items draw with until they make fonts of their own, each set once, so that
    // a million items share a few; 0 is the platform's default font.
    using TItemFontSet = std::array<TFont, 6>;
    std::vector<std::unique_ptr<TItemFontSet>> FItemFontSets;
    Word ItemFontSet(const std::array<TFont*, 6>& Fonts);
    TFont* ItemFont(Word Set, TVazSmoothListBoxItem::TFontSlot Slot);
    // The looks' text colours on the items' fonts.
    void SetItemFontColors(TColor Normal, TColor Selected);
};
