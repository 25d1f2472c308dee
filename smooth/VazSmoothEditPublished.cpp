// What form files store of the smooth edit, its lookup and persistence settings, and the edit
// with a button.
#include "smooth/VazSmoothEditButton.h"

template <>
const std::vector<String>& EnumIdents<TVazSmoothEditType>() {
    static const std::vector<String> Idents{"etString",    "etNumeric",   "etFloat",        "etUppercase",
                                            "etMixedCase", "etLowerCase", "etPassword",     "etMoney",
                                            "etRange",     "etHex",       "etAlphaNumeric", "etValidChars"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPrecisionDisplay>() {
    static const std::vector<String> Idents{"pdNormal", "pdShortest"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TEditAlign>() {
    static const std::vector<String> Idents{"eaLeft", "eaRight", "eaDefault", "eaCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TLabelPosition>() {
    static const std::vector<String> Idents{"lpLeftTop",    "lpLeftCenter",   "lpLeftBottom",     "lpTopLeft",
                                            "lpBottomLeft", "lpLeftTopLeft",  "lpLeftCenterLeft", "lpLeftBottomLeft",
                                            "lpTopCenter",  "lpBottomCenter", "lpRightTop",       "lpRightCenter",
                                            "lpRighBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TPersistenceLocation>() {
    static const std::vector<String> Idents{"plInifile", "plRegistry"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TButtonStyle>() {
    static const std::vector<String> Idents{"bsButton", "bsDropDown"};
    return Idents;
}

const TPropTable* VazSmoothEdit::TPersistence::PublishedProperties() const {
    using C = TPersistence;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("Enable", &C::Enable, &C::SetEnable, false), StringProp("Key", &C::Key, &C::SetKey),
         StringProp("Section", &C::Section, &C::SetSection),
         EnumerationProp("Location", &C::Location, &C::SetLocation, TPersistenceLocation::plInifile)});
    return &Table;
}

const TPropTable* TLookupSettings::PublishedProperties() const {
    using C = TLookupSettings;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {ObjectProp("DisplayList", &C::DisplayList), ObjectProp("ValueList", &C::ValueList),
                                   IntegerProp("DisplayCount", &C::DisplayCount, &C::SetDisplayCount, 4),
                                   IntegerProp("Color", &C::Color, &C::SetColor, clWindow),
                                   BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, false),
                                   IntegerProp("NumChars", &C::NumChars, &C::SetNumChars, 2),
                                   BooleanProp("CaseSensitive", &C::CaseSensitive, &C::SetCaseSensitive, false),
                                   BooleanProp("History", &C::History, &C::SetHistory, false),
                                   BooleanProp("Multi", &C::Multi, &C::SetMulti, false),
                                   IntegerProp("Separator", &C::Separator, &C::SetSeparator, ';')});
    return &Table;
}

void TLookupSettings::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TLookupSettings*>(Source)) AssignPublishedAs(this, S);
}

// The text comes last, once the type, precision, prefix and suffix that shape it are read; the
// alignment is the edit type's alignment and goes with it.
const TPropTable* TVazSmoothEdit::PublishedProperties() const {
    using C = TVazSmoothEdit;
    using enum TVazSmoothEditType;
    static const TPropTable Table(
        TCustomMaskEdit::PublishedProperties(),
        {NotStored(EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment)),
         ObjectProp("LabelFont", &C::LabelFont),
         EnumerationProp("LabelPosition", &C::LabelPosition, &C::SetLabelPosition, TLabelPosition::lpLeftTop),
         IntegerProp("LabelMargin", &C::LabelMargin, &C::SetLabelMargin, 4),
         BooleanProp("LabelTransparent", &C::LabelTransparent, &C::SetLabelTransparent, false),
         BooleanProp("AutoFocus", &C::AutoFocus, &C::SetAutoFocus, false),
         BooleanProp("CanUndo", &C::CanUndo, &C::SetCanUndo, true),
         EnumerationProp("EditType", &C::EditType, &C::SetEditType, etString),
         EnumerationProp("EditAlign", &C::EditAlign, &C::SetEditAlign, TEditAlign::eaLeft),
         BooleanProp("ExcelStyleDecimalSeparator", &C::ExcelStyleDecimalSeparator, &C::SetExcelStyleDecimalSeparator,
                     false),
         BooleanProp("TabOnFullLength", &C::TabOnFullLength, &C::SetTabOnFullLength, false),
         IntegerProp("DisabledColor", &C::DisabledColor, &C::SetDisabledColor, 0xC0C0C0),
         BooleanProp("DisabledBorder", &C::DisabledBorder, &C::SetDisabledBorder, true),
         IntegerProp("FocusColor", &C::FocusColor, &C::SetFocusColor, clNone),
         IntegerProp("FocusFontColor", &C::FocusFontColor, &C::SetFocusFontColor, clWindowText),
         IntegerProp("ErrorColor", &C::ErrorColor, &C::SetErrorColor, clRed),
         IntegerProp("ErrorFontColor", &C::ErrorFontColor, &C::SetErrorFontColor, clWhite),
         BooleanProp("FocusLabel", &C::FocusLabel, &C::SetFocusLabel, false),
         IntegerProp("ModifiedColor", &C::ModifiedColor, &C::SetModifiedColor, clHighlight),
         BooleanProp("ReturnIsTab", &C::ReturnIsTab, &C::SetReturnIsTab, false),
         BooleanProp("ShowModified", &C::ShowModified, &C::SetShowModified, false),
         BooleanProp("ShowURL", &C::ShowURL, &C::SetShowURL, false),
         IntegerProp("URLColor", &C::URLColor, &C::SetURLColor, clBlue),
         IntegerProp("FocusWidthInc", &C::FocusWidthInc, &C::SetFocusWidthInc, 0),
         EnumerationProp("FocusAlign", &C::FocusAlign, &C::SetFocusAlign, TEditAlign::eaDefault),
         IntegerProp("LengthLimit", &C::LengthLimit, &C::SetLengthLimit, 0),
         StoredWhen(
             IntegerProp("Precision", &C::Precision, &C::SetPrecision, 0),
             [](const C& S) { return S.EditType() == etString || S.EditType() == etFloat || S.EditType() == etMoney; }),
         EnumerationProp("PrecisionDisplay", &C::PrecisionDisplay, &C::SetPrecisionDisplay,
                         TPrecisionDisplay::pdNormal),
         StringProp("Prefix", &C::Prefix, &C::SetPrefix),
         StringProp("Suffix", &C::Suffix, &C::SetSuffix),
         BooleanProp("Signed", &C::Signed, &C::SetSigned, false),
         BooleanProp("Flat", &C::Flat, &C::SetFlat, false),
         IntegerProp("FlatLineColor", &C::FlatLineColor, &C::SetFlatLineColor, clBlack),
         ObjectProp("Persistence", &C::Persistence),
         BooleanProp("FlatParentColor", &C::FlatParentColor, &C::SetFlatParentColor, true),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false),
         BooleanProp("OleDropSource", &C::OleDropSource, &C::SetOleDropSource, false),
         BooleanProp("OleDropTarget", &C::OleDropTarget, &C::SetOleDropTarget, false),
         BooleanProp("FocusBorder", &C::FocusBorder, &C::SetFocusBorder, false),
         IntegerProp("FocusBorderColor", &C::FocusBorderColor, &C::SetFocusBorderColor, clNone),
         BooleanProp("HintShowLargeText", &C::HintShowLargeText, &C::SetHintShowLargeText, false),
         BooleanProp("ShowError", &C::ShowError, &C::SetShowError, false),
         BooleanProp("AutoThousandSeparator", &C::AutoThousandSeparator, &C::SetAutoThousandSeparator, true),
         StringProp("EmptyText", &C::EmptyText, &C::SetEmptyText),
         BooleanProp("SoftBorder", &C::SoftBorder, &C::SetSoftBorder, false),
         BooleanProp("LabelAlwaysEnabled", &C::LabelAlwaysEnabled, &C::SetLabelAlwaysEnabled, false),
         IntegerProp("ErrorMarkerLen", &C::ErrorMarkerLen, &C::SetErrorMarkerLen, 0),
         IntegerProp("ErrorMarkerPos", &C::ErrorMarkerPos, &C::SetErrorMarkerPos, 0),
         ObjectProp("Lookup", &C::Lookup),
         StringProp("ValidChars", &C::ValidChars, &C::SetValidChars),
         BooleanProp("AllowNumericNullValue", &C::AllowNumericNullValue, &C::SetAllowNumericNullValue, false),
         StringProp("Text", &C::Text, &C::SetText),
         StoredWhen(IntegerProp("Color", &C::Color, &C::SetColor), [](const C& S) { return !S.ParentColor(); }),
         StringProp("LabelCaption", &C::LabelCaption, &C::SetLabelCaption),
         StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}

const TPropTable* TVazSmoothSpeedButton::PublishedProperties() const {
    using C = TVazSmoothSpeedButton;
    static const TPropTable Table(TSpeedButton::PublishedProperties(),
                                  {BooleanProp("Etched", &C::Etched, &C::SetEtched, false),
                                   BooleanProp("Focused", &C::Focused, &C::SetFocused, false)});
    return &Table;
}

const TPropTable* TSmoothEditButton::PublishedProperties() const {
    using C = TSmoothEditButton;
    static const TPropTable Table(
        TWinControl::PublishedProperties(),
        {ComponentProp("FocusControl", &C::FocusControl, &C::SetFocusControl), ObjectProp("Glyph", &C::Glyph),
         IntegerProp("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, 1),
         StringProp("ButtonCaption", &C::ButtonCaption, &C::SetButtonCaption)});
    return &Table;
}

const TPropTable* TVazSmoothEditBtn::PublishedProperties() const {
    using C = TVazSmoothEditBtn;
    static const TPropTable Table(
        TVazSmoothEdit::PublishedProperties(),
        {BooleanProp("EditorEnabled", &C::EditorEnabled, &C::SetEditorEnabled, true),
         BooleanProp("Flat", &C::Flat, &C::SetFlat, false), BooleanProp("Etched", &C::Etched, &C::SetEtched, false),
         StringProp("ButtonHint", &C::ButtonHint, &C::SetButtonHint),
         EnumerationProp("ButtonStyle", &C::ButtonStyle, &C::SetButtonStyle, TButtonStyle::bsButton),
         IntegerProp("ButtonWidth", &C::ButtonWidth, &C::SetButtonWidth), ObjectProp("Glyph", &C::Glyph),
         StringProp("ButtonCaption", &C::ButtonCaption, &C::SetButtonCaption),
         BooleanProp("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false)});
    return &Table;
}
