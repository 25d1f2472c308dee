// What form files store of the list box, its items, categories and look objects.
#include "smooth/VazSmoothListBoxPrivate.h"

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxMouseSelect>() {
    static const std::vector<String> Idents{"lmsLeft", "lmsRight", "lmsBoth"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxShowDetailClick>() {
    static const std::vector<String> Idents{"sdOnClick", "sdOnDetailImageClick", "sdOnDblClick",
                                            "sdOnDetailImageDblClick"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxShowDetailKey>() {
    static const std::vector<String> Idents{"dkSpace", "dkNone", "dkF2", "dkReturn"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxTextRendering>() {
    static const std::vector<String> Idents{"tAntiAlias", "tAntiAliasGridFit", "tClearType"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxSelectionMode>() {
    static const std::vector<String> Idents{"sPersistSelection", "sAutoDeselect", "sPersistSelectionAlways"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLayout>() {
    static const std::vector<String> Idents{"lblNormal", "lblBubble"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxCategoryType>() {
    static const std::vector<String> Idents{"alphanumeric", "custom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLocation>() {
    static const std::vector<String> Idents{"plTopLeft",      "plTopCenter",   "plTopRight",   "plCenterLeft",
                                            "plCenterCenter", "plCenterRight", "plBottomLeft", "plBottomCenter",
                                            "plBottomRight",  "plCustom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxCaptionLocation>() {
    static const std::vector<String> Idents{"cpTopLeft",      "cpTopCenter",   "cpTopRight",   "cpCenterLeft",
                                            "cpCenterCenter", "cpCenterRight", "cpBottomLeft", "cpBottomCenter",
                                            "cpBottomRight",  "cpCustom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxGraphicType>() {
    static const std::vector<String> Idents{
        "gtCheckBox",          "gtRadio",        "gtButton",         "gtImage", "gtDetailImage", "gtCommonImage",
        "gtCommonDetailImage", "gtSmoothButton", "gtDropDownButton", "gtNone",  "gtNode"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxGraphicShow>() {
    static const std::vector<String> Idents{"gsAlways", "gsSelected", "gsEnabled", "gsNever"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxAlternate>() {
    static const std::vector<String> Idents{"lbaAuto", "lbaLeft", "lbaRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxImageAlign>() {
    static const std::vector<String> Idents{"alLeft", "alRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TScrollIndicatorStyle>() {
    static const std::vector<String> Idents{"ssiPhone", "ssAlways"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxLookUpBarPosition>() {
    static const std::vector<String> Idents{"pLeft", "pRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TLookUpBarOrder>() {
    static const std::vector<String> Idents{"loNumericFirst", "loNumericLast"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothListBoxFilterMode>() {
    static const std::vector<String> Idents{"fmCaption", "fmNotes", "fmInfo"};
    return Idents;
}

namespace {

// An item's font is kept only where it is not the platform's default font.
TPropInfo ItemFontProp(const String& Name, TFont* (TVazSmoothListBoxItem::*Font)() const) {
    return StoredWhen(ObjectProp(Name, Font), [Font](const TVazSmoothListBoxItem& Item) {
        static const TFont Default;
        const TFont* F = (Item.*Font)();
        return F->Name() != Default.Name() || F->Height() != Default.Height() || F->Style() != Default.Style() ||
               F->Color() != Default.Color();
    });
}

}  // namespace

// Items are read before the selection and the categories they name; the default item after
// them, so that the items read take only what the file says.
const TPropTable* TVazSmoothListBox::PublishedProperties() const {
    using C = TVazSmoothListBox;
    using enum TVazSmoothListBoxSelectionMode;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {IntegerProp("Cursor", &C::Cursor, &C::SetCursor, crDefault),
         NotStored(StringProp("Version", &C::Version, [](C&, const String&) {})),
         ObjectProp("Fill", &C::Fill),
         ComponentProp("Images", &C::Images, &C::SetImages),
         CollectionProp("Items", &C::Items),
         ObjectProp("ItemAppearance", &C::ItemAppearance),
         IntegerProp("SplitterHeight", &C::SplitterHeight, &C::SetSplitterHeight, 20),
         ObjectProp("LookupBar", &C::LookupBar),
         IntegerProp("SpeedFactor", &C::SpeedFactor, &C::SetSpeedFactor, 4),
         IntegerProp("DetailSpeedFactor", &C::DetailSpeedFactor, &C::SetDetailSpeedFactor, 4),
         BooleanProp("Sorted", &C::Sorted, &C::SetSorted, false),
         ObjectProp("Sections", &C::Sections),
         IntegerProp("SelectedItemIndex", &C::SelectedItemIndex, &C::SetSelectedItemIndex),
         ObjectProp("Header", &C::Header),
         ObjectProp("Filter", &C::Filter),
         ObjectProp("Footer", &C::Footer),
         ObjectProp("ScrollIndicator", &C::ScrollIndicator),
         ComponentProp("DetailControl", &C::DetailControl, &C::SetDetailControl),
         BooleanProp("KeyBoardLookup", &C::KeyBoardLookup, &C::SetKeyBoardLookup, false),
         EnumerationProp("MouseSelect", &C::MouseSelect, &C::SetMouseSelect, TVazSmoothListBoxMouseSelect::lmsLeft),
         ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
         EnumerationProp("ShowDetailClick", &C::ShowDetailClick, &C::SetShowDetailClick,
                         TVazSmoothListBoxShowDetailClick::sdOnClick),
         EnumerationProp("ShowDetailKey", &C::ShowDetailKey, &C::SetShowDetailKey,
                         TVazSmoothListBoxShowDetailKey::dkSpace),
         BooleanProp("ShowFocus", &C::ShowFocus, &C::SetShowFocus, true),
         IntegerProp("FocusColor", &C::FocusColor, &C::SetFocusColor, clBlack),
         IntegerProp("DragOpacity", &C::DragOpacity, &C::SetDragOpacity, 200),
         BooleanProp("DragAlphaBlend", &C::DragAlphaBlend, &C::SetDragAlphaBlend, true),
         IntegerProp("DragBorderWidth", &C::DragBorderWidth, &C::SetDragBorderWidth, 1),
         IntegerProp("DragBorderColor", &C::DragBorderColor, &C::SetDragBorderColor, clBlack),
         ObjectProp("DefaultItem", &C::DefaultItem),
         ObjectProp("ItemImage", &C::ItemImage),
         ObjectProp("DetailItemImage", &C::DetailItemImage),
         EnumerationProp("SelectionMode", &C::SelectionMode, &C::SetSelectionMode, sAutoDeselect),
         BooleanProp("ItemDragging", &C::ItemDragging, &C::SetItemDragging, true),
         BooleanProp("MultiSelect", &C::MultiSelect, &C::SetMultiSelect, false),
         EnumerationProp("CategoryType", &C::CategoryType, &C::SetCategoryType,
                         TVazSmoothListBoxCategoryType::alphanumeric),
         EnumerationProp("Layout", &C::Layout, &C::SetLayout, TVazSmoothListBoxLayout::lblNormal),
         IntegerProp("LayoutIndenting", &C::LayoutIndenting, &C::SetLayoutIndenting, 60),
         CollectionProp("Categories", &C::Categories),
         BooleanProp("OleDragDrop", &C::OleDragDrop, &C::SetOleDragDrop, false),
         ObjectProp("OfficeHint", &C::OfficeHint),
         EnumerationProp("TextRendering", &C::TextRendering, &C::SetTextRendering,
                         TVazSmoothListBoxTextRendering::tClearType),
         BooleanProp("EnableDragging", &C::EnableDragging, &C::SetEnableDragging, true),
         PublishedTabStop(true)});
    return &Table;
}

void TVazSmoothListBox::DefineProperties(TFiler* Filer) {
    Filer->DefineProperty(
        "VexonStyle", [this](TReader* Reader) { FVexonStyle = TVexonStyle(Reader->ReadInteger()); },
        [this](TWriter* Writer) { Writer->WriteInteger(Integer(FVexonStyle)); }, true);
}

const TPropTable* TVazSmoothListBoxItem::PublishedProperties() const {
    using C = TVazSmoothListBoxItem;
    using enum TVazSmoothListBoxGraphicType;
    using enum TVazSmoothListBoxGraphicShow;
    using enum TVazSmoothListBoxLocation;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {EnumerationProp("Alternate", &C::Alternate, &C::SetAlternate, TVazSmoothListBoxAlternate::lbaAuto),
         BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
         IntegerProp("Height", &C::Height, &C::SetHeight, -1),
         StringProp("Caption", &C::Caption, &C::SetCaption),
         BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true),
         IntegerProp("Indent", &C::Indent, &C::SetIndent, 0),
         EnumerationProp("CaptionAlignment", &C::CaptionAlignment, &C::SetCaptionAlignment, TAlignment::taLeftJustify),
         StringProp("Notes", &C::Notes, &C::SetNotes),
         IntegerProp("NotesURLColor", &C::NotesURLColor, &C::SetNotesURLColor, clBlue),
         IntegerProp("NotesShadowColor", &C::NotesShadowColor, &C::SetNotesShadowColor, clGray),
         IntegerProp("NotesShadowOffset", &C::NotesShadowOffset, &C::SetNotesShadowOffset, 5),
         EnumerationProp("NotesLocation", &C::NotesLocation, &C::SetNotesLocation, plCenterCenter),
         IntegerProp("NotesLeft", &C::NotesLeft, &C::SetNotesLeft, 0),
         IntegerProp("NotesTop", &C::NotesTop, &C::SetNotesTop, 0),
         StringProp("Info", &C::Info, &C::SetInfo),
         StringProp("Hint", &C::Hint, &C::SetHint),
         IntegerProp("GraphicLeftMargin", &C::GraphicLeftMargin, &C::SetGraphicLeftMargin, 3),
         IntegerProp("GraphicRightMargin", &C::GraphicRightMargin, &C::SetGraphicRightMargin, 3),
         EnumerationProp("GraphicLeftType", &C::GraphicLeftType, &C::SetGraphicLeftType, gtNone),
         EnumerationProp("GraphicRightType", &C::GraphicRightType, &C::SetGraphicRightType, gtNone),
         IntegerProp("GraphicLeftIndex", &C::GraphicLeftIndex, &C::SetGraphicLeftIndex, -1),
         StringProp("GraphicLeftName", &C::GraphicLeftName, &C::SetGraphicLeftName),
         StringProp("GraphicLeftSelectedName", &C::GraphicLeftSelectedName, &C::SetGraphicLeftSelectedName),
         IntegerProp("GraphicRightIndex", &C::GraphicRightIndex, &C::SetGraphicRightIndex, -1),
         StringProp("GraphicRightName", &C::GraphicRightName, &C::SetGraphicRightName),
         StringProp("GraphicRightSelectedName", &C::GraphicRightSelectedName, &C::SetGraphicRightSelectedName),
         ObjectProp("GraphicLeft", &C::GraphicLeft),
         ObjectProp("GraphicLeftSelected", &C::GraphicLeftSelected),
         ObjectProp("GraphicRight", &C::GraphicRight),
         ObjectProp("GraphicRightSelected", &C::GraphicRightSelected),
         EnumerationProp("GraphicLeftShow", &C::GraphicLeftShow, &C::SetGraphicLeftShow, gsAlways),
         EnumerationProp("GraphicRightShow", &C::GraphicRightShow, &C::SetGraphicRightShow, gsAlways),
         IntegerProp("GraphicLeftWidth", &C::GraphicLeftWidth, &C::SetGraphicLeftWidth, 30),
         IntegerProp("GraphicLeftHeight", &C::GraphicLeftHeight, &C::SetGraphicLeftHeight, 25),
         IntegerProp("GraphicRightWidth", &C::GraphicRightWidth, &C::SetGraphicRightWidth, 30),
         IntegerProp("GraphicRightHeight", &C::GraphicRightHeight, &C::SetGraphicRightHeight, 25),
         ItemFontProp("CaptionFont", &C::CaptionFont),
         ItemFontProp("CaptionSelectedFont", &C::CaptionSelectedFont),
         ItemFontProp("InfoFont", &C::InfoFont),
         ItemFontProp("InfoSelectedFont", &C::InfoSelectedFont),
         ItemFontProp("NotesFont", &C::NotesFont),
         ItemFontProp("NotesSelectedFont", &C::NotesSelectedFont),
         ComponentProp("DetailControl", &C::DetailControl, &C::SetDetailControl),
         IntegerProp("Tag", &C::Tag, &C::SetTag, 0),
         BooleanProp("Splitter", &C::Splitter, &C::SetSplitter, false),
         IntegerProp("CaptionMargin", &C::CaptionMargin, &C::SetCaptionMargin, 3),
         IntegerProp("CaptionMarginRight", &C::CaptionMarginRight, &C::SetCaptionMarginRight, 3),
         BooleanProp("CaptionWordWrap", &C::CaptionWordWrap, &C::SetCaptionWordWrap, true),
         BooleanProp("Selected", &C::Selected, &C::SetSelected, false),
         IntegerProp("CategoryID", &C::CategoryID, &C::SetCategoryID, -1),
         ObjectProp("OfficeHint", &C::OfficeHint),
         FloatProp("ProgressMinimum", &C::ProgressMinimum, &C::SetProgressMinimum, 0.0),
         FloatProp("ProgressMaximum", &C::ProgressMaximum, &C::SetProgressMaximum, 100.0),
         FloatProp("ProgressValue", &C::ProgressValue, &C::SetProgressValue, 0.0),
         EnumerationProp("ProgressPosition", &C::ProgressPosition, &C::SetProgressPosition, plBottomCenter),
         IntegerProp("ProgressHeight", &C::ProgressHeight, &C::SetProgressHeight, 15),
         IntegerProp("ProgressWidth", &C::ProgressWidth, &C::SetProgressWidth, 130),
         IntegerProp("ProgressMargin", &C::ProgressMargin, &C::SetProgressMargin, 3),
         BooleanProp("ProgressVisible", &C::ProgressVisible, &C::SetProgressVisible, false),
         IntegerProp("ProgressLeft", &C::ProgressLeft, &C::SetProgressLeft, 0),
         IntegerProp("ProgressTop", &C::ProgressTop, &C::SetProgressTop, 0),
         IntegerProp("ButtonColor", &C::ButtonColor, &C::SetButtonColor, clGray),
         IntegerProp("ButtonBevelColor", &C::ButtonBevelColor, &C::SetButtonBevelColor, clWhite),
         BooleanProp("ButtonBevel", &C::ButtonBevel, &C::SetButtonBevel, true),
         BooleanProp("ButtonShadow", &C::ButtonShadow, &C::SetButtonShadow, false),
         StringProp("ButtonCaption", &C::ButtonCaption, &C::SetButtonCaption),
         IntegerProp("Level", &C::Level, &C::SetLevel, 0),
         BooleanProp("DeleteButton", &C::DeleteButton, &C::SetDeleteButton, false),
         BooleanProp("DeleteButtonVisible", &C::DeleteButtonVisible, &C::SetDeleteButtonVisible, false),
         ComponentProp("PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
         BooleanProp("SeparatorLine", &C::SeparatorLine, &C::SetSeparatorLine, false)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxItemAppearance::PublishedProperties() const {
    using C = TVazSmoothListBoxItemAppearance;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("FillAlternate", &C::FillAlternate),
         ObjectProp("Fill", &C::Fill),
         ObjectProp("FillSelected", &C::FillSelected),
         ObjectProp("FillSelectedAlternate", &C::FillSelectedAlternate),
         ObjectProp("FillDisabled", &C::FillDisabled),
         ObjectProp("ProgressAppearance", &C::ProgressAppearance),
         ObjectProp("ButtonAppearance", &C::ButtonAppearance),
         IntegerProp("VerticalSpacing", &C::VerticalSpacing, &C::SetVerticalSpacing, 0),
         IntegerProp("HorizontalSpacing", &C::HorizontalSpacing, &C::SetHorizontalSpacing, 0),
         IntegerProp("Height", &C::Height, &C::SetHeight, 30),
         ObjectProp("InfoFill", &C::InfoFill),
         ObjectProp("InfoFillSelected", &C::InfoFillSelected),
         ObjectProp("InfoFillDisabled", &C::InfoFillDisabled),
         StringProp("DeleteButtonCaption", &C::DeleteButtonCaption, &C::SetDeleteButtonCaption),
         ObjectProp("DeleteButtonFont", &C::DeleteButtonFont),
         IntegerProp("DeleteButtonHeight", &C::DeleteButtonHeight, &C::SetDeleteButtonHeight, 22),
         IntegerProp("DeleteButtonWidth", &C::DeleteButtonWidth, &C::SetDeleteButtonWidth, 45),
         IntegerProp("DeleteButtonColor", &C::DeleteButtonColor, &C::SetDeleteButtonColor, clRed),
         IntegerProp("DeleteButtonColorDown", &C::DeleteButtonColorDown, &C::SetDeleteButtonColorDown, 0x0000D9),
         ObjectProp("NodeOpen", &C::NodeOpen),
         StringProp("NodeOpenName", &C::NodeOpenName, &C::SetNodeOpenName),
         ObjectProp("NodeClosed", &C::NodeClosed),
         StringProp("NodeClosedName", &C::NodeClosedName, &C::SetNodeClosedName),
         IntegerProp("SeparatorLineColor", &C::SeparatorLineColor, &C::SetSeparatorLineColor, clNone),
         IntegerProp("SeparatorLineShadowColor", &C::SeparatorLineShadowColor, &C::SetSeparatorLineShadowColor, clNone),
         BooleanProp("UseInfoFill", &C::UseInfoFill, &C::SetUseInfoFill, false)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxHeaderFooter::PublishedProperties() const {
    using C = TVazSmoothListBoxHeaderFooter;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Fill", &C::Fill), IntegerProp("Height", &C::Height, &C::SetHeight, 40),
         StringProp("Caption", &C::Caption, &C::SetCaption),
         IntegerProp("CaptionURLColor", &C::CaptionURLColor, &C::SetCaptionURLColor, clBlue),
         IntegerProp("CaptionShadowColor", &C::CaptionShadowColor, &C::SetCaptionShadowColor, clGray),
         IntegerProp("CaptionShadowOffset", &C::CaptionShadowOffset, &C::SetCaptionShadowOffset, 5),
         EnumerationProp("CaptionLocation", &C::CaptionLocation, &C::SetCaptionLocation,
                         TVazSmoothListBoxCaptionLocation::cpCenterCenter),
         IntegerProp("CaptionLeft", &C::CaptionLeft, &C::SetCaptionLeft, 0),
         IntegerProp("CaptionTop", &C::CaptionTop, &C::SetCaptionTop, 0), ObjectProp("Font", &C::Font),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxSections::PublishedProperties() const {
    using C = TVazSmoothListBoxSections;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("Height", &C::Height, &C::SetHeight, -1), ObjectProp("Font", &C::Font),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, false),
         EnumerationProp("GradientType", &C::GradientType, &C::SetGradientType, TVazGradientType::gtSolid),
         EnumerationProp("HatchStyle", &C::HatchStyle, &C::SetHatchStyle, ::HatchStyle::HatchStyleHorizontal),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clSilver),
         IntegerProp("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 1),
         IntegerProp("Color", &C::Color, &C::SetColor, clWhite),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clSilver),
         IntegerProp("Opacity", &C::Opacity, &C::SetOpacity, 180),
         IntegerProp("OpacityTo", &C::OpacityTo, &C::SetOpacityTo, 180),
         EnumerationProp("ImageAlign", &C::ImageAlign, &C::SetImageAlign, TVazSmoothListBoxImageAlign::alLeft)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxIndicator::PublishedProperties() const {
    using C = TVazSmoothListBoxIndicator;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("Color", &C::Color, &C::SetColor, clBlack),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clGray), BooleanProp("Fade", &C::Fade, &C::SetFade, true),
         EnumerationProp("GradientType", &C::GradientType, &C::SetGradientType, TVazGradientType::gtSolid),
         EnumerationProp("HatchStyle", &C::HatchStyle, &C::SetHatchStyle, ::HatchStyle::HatchStyleHorizontal),
         IntegerProp("Opacity", &C::Opacity, &C::SetOpacity, 100),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TScrollIndicatorStyle::ssiPhone),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true), IntegerProp("Width", &C::Width, &C::SetWidth, 5)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxLookUpBar::PublishedProperties() const {
    using C = TVazSmoothListBoxLookUpBar;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, true),
         IntegerProp("Color", &C::Color, &C::SetColor, clWhite),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clWhite), ObjectProp("DisabledFont", &C::DisabledFont),
         ObjectProp("Font", &C::Font),
         EnumerationProp("GradientType", &C::GradientType, &C::SetGradientType, TVazGradientType::gtSolid),
         EnumerationProp("HatchStyle", &C::HatchStyle, &C::SetHatchStyle, ::HatchStyle::HatchStyleHorizontal),
         BooleanProp("MainLevelOnly", &C::MainLevelOnly, &C::SetMainLevelOnly, false),
         IntegerProp("Margin", &C::Margin, &C::SetMargin, 4),
         BooleanProp("Numeric", &C::Numeric, &C::SetNumeric, false),
         IntegerProp("Opacity", &C::Opacity, &C::SetOpacity, 100),
         IntegerProp("OpacityTo", &C::OpacityTo, &C::SetOpacityTo, 100),
         EnumerationProp("Order", &C::Order, &C::SetOrder, TLookUpBarOrder::loNumericLast),
         EnumerationProp("Position", &C::Position, &C::SetPosition, TVazSmoothListBoxLookUpBarPosition::pRight),
         BooleanProp("OnTop", &C::OnTop, &C::SetOnTop, false), IntegerProp("Spacing", &C::Spacing, &C::SetSpacing, 3),
         BooleanProp("Rotated", &C::Rotated, &C::SetRotated, false),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

// The identifier is always written: a new category's depends on those before it.
const TPropTable* TVazSmoothListBoxCategoryItem::PublishedProperties() const {
    using C = TVazSmoothListBoxCategoryItem;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1), IntegerProp("Tag", &C::Tag, &C::SetTag, 0),
         StringProp("Text", &C::Text, &C::SetText), StringProp("LookupText", &C::LookupText, &C::SetLookupText),
         IntegerProp("Id", &C::Id, &C::SetId)});
    return &Table;
}

const TPropTable* TVazSmoothListBoxFilter::PublishedProperties() const {
    using C = TVazSmoothListBoxFilter;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {ObjectProp("Fill", &C::Fill), IntegerProp("Height", &C::Height, &C::SetHeight, 40),
                                   BooleanProp("Visible", &C::Visible, &C::SetVisible, false),
                                   BooleanProp("AutoFilter", &C::AutoFilter, &C::SetAutoFilter, true),
                                   BooleanProp("CollapseButton", &C::CollapseButton, &C::SetCollapseButton, false),
                                   BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
                                   StringProp("TextHint", &C::TextHint, &C::SetTextHint),
                                   SetProp("Modes", &C::Modes, &C::SetModes,
                                           TVazSmoothListBoxFilterModes{TVazSmoothListBoxFilterMode::fmCaption})});
    return &Table;
}
