// What form files store of the standard controls.
#include "platform/forms/StdCtrls.h"

template <>
const std::vector<String>& EnumIdents<TAlignment>() {
    static const std::vector<String> Idents{"taLeftJustify", "taRightJustify", "taCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTextLayout>() {
    static const std::vector<String> Idents{"tlTop", "tlCenter", "tlBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TEditCharCase>() {
    static const std::vector<String> Idents{"ecNormal", "ecUpperCase", "ecLowerCase"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TScrollStyle>() {
    static const std::vector<String> Idents{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TScrollBarKind>() {
    static const std::vector<String> Idents{"sbHorizontal", "sbVertical"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCheckBoxState>() {
    static const std::vector<String> Idents{"cbUnchecked", "cbChecked", "cbGrayed"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TListBoxStyle>() {
    static const std::vector<String> Idents{"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TComboBoxStyle>() {
    static const std::vector<String> Idents{"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                            "csOwnerDrawVariable"};
    return Idents;
}

const TPropTable* TCustomLabel::PublishedProperties() const {
    using C = TCustomLabel;
    static const TPropTable Table(
        TGraphicControl::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taLeftJustify),
         BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, true), PublishedCaption(),
         ComponentProp("FocusControl", &C::FocusControl, &C::SetFocusControl),
         EnumerationProp("Layout", &C::Layout, &C::SetLayout, TTextLayout::tlTop),
         BooleanProp("ShowAccelChar", &C::ShowAccelChar, &C::SetShowAccelChar, true),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent),
         BooleanProp("WordWrap", &C::WordWrap, &C::SetWordWrap, false)});
    return &Table;
}

// The text comes last, once the limits that shape it are read.
const TPropTable* TCustomEdit::PublishedProperties() const {
    using C = TCustomEdit;
    using enum TBorderStyle;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taLeftJustify),
         BooleanProp("AutoSelect", &C::AutoSelect, &C::SetAutoSelect, true),
         EnumerationProp(
             "BorderStyle", [](const C& S) { return S.BorderStyleSingle() ? bsSingle : bsNone; },
             [](C& S, TBorderStyle V) { S.SetBorderStyleSingle(V == bsSingle); }, bsSingle),
         EnumerationProp("CharCase", &C::CharCase, &C::SetCharCase, TEditCharCase::ecNormal),
         BooleanProp("HideSelection", &C::HideSelection, &C::SetHideSelection, true),
         IntegerProp("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
         BooleanProp("NumbersOnly", &C::NumbersOnly, &C::SetNumbersOnly, false),
         IntegerProp("PasswordChar", &C::PasswordChar, &C::SetPasswordChar, '\0'),
         BooleanProp("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false), PublishedTabStop(true),
         StringProp("TextHint", &C::TextHint, &C::SetTextHint), PublishedText()});
    return &Table;
}

const TPropTable* TCustomMemo::PublishedProperties() const {
    using C = TCustomMemo;
    static const TPropTable Table(
        TCustomEdit::PublishedProperties(),
        {BooleanProp("AutoSelect", &C::AutoSelect, &C::SetAutoSelect, false), ObjectProp("Lines", &C::Lines),
         EnumerationProp("ScrollBars", &C::ScrollBars, &C::SetScrollBars),
         BooleanProp("WantReturns", &C::WantReturns, &C::SetWantReturns, true),
         BooleanProp("WantTabs", &C::WantTabs, &C::SetWantTabs, false),
         BooleanProp("WordWrap", &C::WordWrap, &C::SetWordWrap, true), NotStored(PublishedText())});
    return &Table;
}

const TPropTable* TButtonControl::PublishedProperties() const {
    using C = TButtonControl;
    static const TPropTable Table(TCustomControl::PublishedProperties(),
                                  {PublishedCaption(), PublishedTabStop(true),
                                   BooleanProp("WordWrap", &C::WordWrap, &C::SetWordWrap, false)});
    return &Table;
}

const TPropTable* TButton::PublishedProperties() const {
    using C = TButton;
    static const TPropTable Table(TButtonControl::PublishedProperties(),
                                  {BooleanProp("Cancel", &C::Cancel, &C::SetCancel, false),
                                   BooleanProp("Default", &C::Default, &C::SetDefault, false),
                                   IntegerProp("ModalResult", &C::ModalResult, &C::SetModalResult, 0)});
    return &Table;
}

// The state carries the check; Checked is not written.
const TPropTable* TCustomCheckBox::PublishedProperties() const {
    using C = TCustomCheckBox;
    static const TPropTable Table(
        TButtonControl::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taRightJustify),
         BooleanProp("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false),
         NotStored(BooleanProp("Checked", &C::Checked, &C::SetChecked)),
         EnumerationProp("State", &C::State, &C::SetState, TCheckBoxState::cbUnchecked)});
    return &Table;
}

const TPropTable* TRadioButton::PublishedProperties() const {
    using C = TRadioButton;
    static const TPropTable Table(TButtonControl::PublishedProperties(),
                                  {BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
                                   PublishedTabStop(false)});
    return &Table;
}

const TPropTable* TCustomGroupBox::PublishedProperties() const {
    static const TPropTable Table(TCustomControl::PublishedProperties(), {PublishedCaption()});
    return &Table;
}

// ItemIndex follows the items.
const TPropTable* TCustomListBox::PublishedProperties() const {
    using C = TCustomListBox;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TBorderStyle::bsSingle),
         BooleanProp("ExtendedSelect", &C::ExtendedSelect, &C::SetExtendedSelect, true),
         IntegerProp("ItemHeight", &C::ItemHeight, &C::SetItemHeight), ObjectProp("Items", &C::Items),
         IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
         BooleanProp("MultiSelect", &C::MultiSelect, &C::SetMultiSelect, false),
         BooleanProp("Sorted", &C::Sorted, &C::SetSorted, false),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TListBoxStyle::lbStandard), PublishedTabStop(true)});
    return &Table;
}

const TPropTable* TCustomComboBox::PublishedProperties() const {
    using C = TCustomComboBox;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {BooleanProp("AutoComplete", &C::AutoComplete, &C::SetAutoComplete, true),
         IntegerProp("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
         IntegerProp("ItemHeight", &C::ItemHeight, &C::SetItemHeight),
         BooleanProp("Sorted", &C::Sorted, &C::SetSorted, false),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TComboBoxStyle::csDropDown), PublishedTabStop(true),
         ObjectProp("Items", &C::Items), IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
         PublishedText()});
    return &Table;
}

// Min and Max before the position that must lie between them.
const TPropTable* TScrollBar::PublishedProperties() const {
    using C = TScrollBar;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {EnumerationProp("Kind", &C::Kind, &C::SetKind, TScrollBarKind::sbHorizontal),
         IntegerProp("LargeChange", &C::LargeChange, &C::SetLargeChange, 1),
         IntegerProp("Max", &C::Max, &C::SetMax, 100), IntegerProp("Min", &C::Min, &C::SetMin, 0),
         IntegerProp("PageSize", &C::PageSize, &C::SetPageSize, 0),
         IntegerProp("Position", &C::Position, &C::SetPosition, 0),
         IntegerProp("SmallChange", &C::SmallChange, &C::SetSmallChange, 1), PublishedTabStop(true)});
    return &Table;
}
