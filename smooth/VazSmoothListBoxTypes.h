// The smooth list box's enumerations, events and the base its settings objects share.
#pragma once

#include <functional>
#include <vector>

#include "graphics/GDIPFill.h"
#include "platform/forms/Controls.h"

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
