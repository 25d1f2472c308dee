// What form files store of the Office combo box and its drop-down button.
#include "controls/VazFontCombo.h"

template <>
const std::vector<String>& EnumIdents<TComboStyle>() {
    static const std::vector<String> Idents{"csDropDown", "csDropDownList"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TSelectionGradient>() {
    static const std::vector<String> Idents{"sgVertical", "sgHorizontal", "sgVerticalInOut", "sgHorizontalInOut"};
    return Idents;
}

const TPropTable* TVazComboBtn::PublishedProperties() const {
    using C = TVazComboBtn;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("Width", &C::Width, &C::SetWidth, 12), ObjectProp("Glyph", &C::Glyph),
                                   ObjectProp("GlyphDown", &C::GlyphDown), ObjectProp("GlyphHot", &C::GlyphHot),
                                   IntegerProp("ColorHot", &C::ColorHot, &C::SetColorHot, clBtnFace),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clBtnFace),
                                   IntegerProp("ColorDownTo", &C::ColorDownTo, &C::SetColorDownTo, clBtnFace),
                                   IntegerProp("ColorDown", &C::ColorDown, &C::SetColorDown, clBtnFace),
                                   IntegerProp("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo, clBtnFace),
                                   IntegerProp("Color", &C::Color, &C::SetColor, clBtnFace)});
    return &Table;
}

const TPropTable* TDropDownWindow::PublishedProperties() const {
    using C = TDropDownWindow;
    static const TPropTable Table(THintWindow::PublishedProperties(),
                                  {ComponentProp("ListControl", &C::ListControl, &C::SetListControl)});
    return &Table;
}

// The look applied last (AppearanceStyle) is not published: its colours are.
const TPropTable* TVazCustomComboBox::PublishedProperties() const {
    using C = TVazCustomComboBox;
    static const TPropTable Table(
        TCustomEdit::PublishedProperties(),
        {BooleanProp("AutoFocus", &C::AutoFocus, &C::SetAutoFocus, false), ObjectProp("Button", &C::Button),
         IntegerProp("BorderHotColor", &C::BorderHotColor, &C::SetBorderHotColor, clNone),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clNone),
         BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false),
         IntegerProp("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
         IntegerProp("DropDownWidth", &C::DropDownWidth, &C::SetDropDownWidth, 0),
         IntegerProp("SelectionColor", &C::SelectionColor, &C::SetSelectionColor, clHighlight),
         BooleanProp("LookUp", &C::LookUp, &C::SetLookUp, true),
         IntegerProp("SelectionColorTo", &C::SelectionColorTo, &C::SetSelectionColorTo, clNone),
         EnumerationProp("SelectionGradient", &C::SelectionGradient, &C::SetSelectionGradient,
                         TSelectionGradient::sgVerticalInOut),
         BooleanProp("DisplayRecentSelection", &C::DisplayRecentSelection, &C::SetDisplayRecentSelection, true),
         IntegerProp("SelectionTextColor", &C::SelectionTextColor, &C::SetSelectionTextColor, clHighlightText),
         StringProp("Text", &C::Text, &C::SetText), StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}

// The index is read after the items it points into.
const TPropTable* TVazOfficeComboBox::PublishedProperties() const {
    using C = TVazOfficeComboBox;
    static const TPropTable Table(TVazCustomComboBox::PublishedProperties(),
                                  {ObjectProp("Items", &C::Items),
                                   IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
                                   IntegerProp("ItemHeight", &C::ItemHeight, &C::SetItemHeight, 14),
                                   EnumerationProp("Style", &C::Style, &C::SetStyle, TComboStyle::csDropDown)});
    return &Table;
}
