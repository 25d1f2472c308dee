// What form files store of the spin button and the spin edit.
#include "controls/VazSpin.h"

template <>
const std::vector<String>& EnumIdents<VazSpin::TLabelPosition>() {
    static const std::vector<String> Idents{"lpLeftTop", "lpLeftCenter", "lpLeftBottom", "lpTopLeft", "lpBottomLeft",
                                            "lpLeftTopLeft", "lpLeftCenterLeft", "lpLeftBottomLeft", "lpTopCenter",
                                            "lpBottomCenter", "lpRightTop", "lpRightCenter", "lpRighBottom",
                                            "lpTopRight", "lpBottomRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazSpin::TEditAlign>() {
    static const std::vector<String> Idents{"eaLeft", "eaRight", "eaCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TSpinDirection>() {
    static const std::vector<String> Idents{"spVertical", "spHorizontal"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSpinType>() {
    static const std::vector<String> Idents{"sptNormal", "sptFloat", "sptDate", "sptTime", "sptHex"};
    return Idents;
}

// The glyph counts follow the glyphs they divide.
const TPropTable* TVazSpinButton::PublishedProperties() const {
    using C = TVazSpinButton;
    static const TPropTable Table(
        TWinControl::PublishedProperties(),
        {ComponentProp("FocusControl", &C::FocusControl, &C::SetFocusControl),
         EnumerationProp("Direction", &C::Direction, &C::SetDirection, TSpinDirection::spVertical),
         IntegerProp("ButtonColorDown", &C::ButtonColorDown, &C::SetButtonColorDown, clNone),
         IntegerProp("ButtonBorderColor", &C::ButtonBorderColor, &C::SetButtonBorderColor, 0),
         IntegerProp("ButtonTextColor", &C::ButtonTextColor, &C::SetButtonTextColor, clNone),
         IntegerProp("ButtonTextColorHot", &C::ButtonTextColorHot, &C::SetButtonTextColorHot, clNone),
         IntegerProp("ButtonColor", &C::ButtonColor, &C::SetButtonColor, clNone),
         IntegerProp("ButtonColorHot", &C::ButtonColorHot, &C::SetButtonColorHot, clNone),
         IntegerProp("ButtonTextColorDown", &C::ButtonTextColorDown, &C::SetButtonTextColorDown, clNone),
         IntegerProp("ButtonWidth", &C::ButtonWidth, &C::SetButtonWidth, 0), ObjectProp("UpGlyph", &C::UpGlyph),
         ObjectProp("DownGlyph", &C::DownGlyph), IntegerProp("UpNumGlyphs", &C::UpNumGlyphs, &C::SetUpNumGlyphs),
         IntegerProp("DownNumGlyphs", &C::DownNumGlyphs, &C::SetDownNumGlyphs)});
    return &Table;
}

// The value lives in the text: the value properties carry it (the kind's own last, Loaded
// formats the date, time and hexadecimal kinds), so the text itself is not written.
const TPropTable* TVazSpinEdit::PublishedProperties() const {
    using C = TVazSpinEdit;
    static const TPropTable Table(
        TCustomMaskEdit::PublishedProperties(),
        {BooleanProp("Flat", &C::Flat, &C::SetFlat, false),
         IntegerProp("FlatLineColor", &C::FlatLineColor, &C::SetFlatLineColor, 0),
         IntegerProp("DisabledColor", &C::DisabledColor, &C::SetDisabledColor, clSilver),
         BooleanProp("DisabledBorder", &C::DisabledBorder, &C::SetDisabledBorder, true),
         ObjectProp("LabelFont", &C::LabelFont),
         EnumerationProp("LabelPosition", &C::LabelPosition, &C::SetLabelPosition, VazSpin::TLabelPosition::lpLeftTop),
         IntegerProp("LabelMargin", &C::LabelMargin, &C::SetLabelMargin, 4),
         BooleanProp("LabelTransparent", &C::LabelTransparent, &C::SetLabelTransparent, false),
         IntegerProp("MinValue", &C::MinValue, &C::SetMinValue, 0),
         IntegerProp("MaxValue", &C::MaxValue, &C::SetMaxValue, 0),
         BooleanProp("CheckMinValue", &C::CheckMinValue, &C::SetCheckMinValue, false),
         BooleanProp("CheckMaxValue", &C::CheckMaxValue, &C::SetCheckMaxValue, false),
         FloatProp("MinFloatValue", &C::MinFloatValue, &C::SetMinFloatValue, 0.0),
         FloatProp("MaxFloatValue", &C::MaxFloatValue, &C::SetMaxFloatValue, 0.0),
         FloatProp("MinDateValue", &C::MinDateValue, &C::SetMinDateValue, 0.0),
         FloatProp("MaxDateValue", &C::MaxDateValue, &C::SetMaxDateValue, 0.0),
         IntegerProp("HexDigits", &C::HexDigits, &C::SetHexDigits, 0),
         IntegerProp("Increment", &C::Increment, &C::SetIncrement, 1),
         FloatProp("IncrementFloat", &C::IncrementFloat, &C::SetIncrementFloat, 0.1),
         IntegerProp("IncrementPage", &C::IncrementPage, &C::SetIncrementPage, 10),
         FloatProp("IncrementFloatPage", &C::IncrementFloatPage, &C::SetIncrementFloatPage, 1.0),
         BooleanProp("IncrementSmart", &C::IncrementSmart, &C::SetIncrementSmart, false),
         BooleanProp("EditorEnabled", &C::EditorEnabled, &C::SetEditorEnabled, true),
         EnumerationProp("Direction", &C::Direction, &C::SetDirection, TSpinDirection::spVertical),
         EnumerationProp("SpinType", &C::SpinType, &C::SetSpinType, TVazSpinType::sptNormal),
         IntegerProp("Precision", &C::Precision, &C::SetPrecision, 0),
         BooleanProp("ReturnIsTab", &C::ReturnIsTab, &C::SetReturnIsTab, false),
         BooleanProp("SpinFlat", &C::SpinFlat, &C::SetSpinFlat, false),
         BooleanProp("SpinTransparent", &C::SpinTransparent, &C::SetSpinTransparent, false),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false),
         BooleanProp("AutoFocus", &C::AutoFocus, &C::SetAutoFocus, false),
         IntegerProp("IncrementHours", &C::IncrementHours, &C::SetIncrementHours, 1),
         IntegerProp("IncrementMinutes", &C::IncrementMinutes, &C::SetIncrementMinutes, 1),
         BooleanProp("ShowSeconds", &C::ShowSeconds, &C::SetShowSeconds, true),
         BooleanProp("Signed", &C::Signed, &C::SetSigned, false),
         BooleanProp("LabelAlwaysEnabled", &C::LabelAlwaysEnabled, &C::SetLabelAlwaysEnabled, false),
         EnumerationProp("EditAlign", &C::EditAlign, &C::SetEditAlign, VazSpin::TEditAlign::eaLeft),
         IntegerProp("FocusBorderColor", &C::FocusBorderColor, &C::SetFocusBorderColor, clNone),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clNone),
         BooleanProp("FocusBorder", &C::FocusBorder, &C::SetFocusBorder, false),
         IntegerProp("FocusColor", &C::FocusColor, &C::SetFocusColor, clWindow),
         BooleanProp("AllowNullValue", &C::AllowNullValue, &C::SetAllowNullValue, true),
         BooleanProp("FocusLabel", &C::FocusLabel, &C::SetFocusLabel, false),
         IntegerProp("FocusFontColor", &C::FocusFontColor, &C::SetFocusFontColor, clWindowText),
         BooleanProp("ExcelStyleDecimalSeparator", &C::ExcelStyleDecimalSeparator, &C::SetExcelStyleDecimalSeparator,
                     false),
         IntegerProp("SpinButtonWidth", &C::SpinButtonWidth, &C::SetSpinButtonWidth, 0),
         IntegerProp("Value", &C::Value, &C::SetValue), FloatProp("FloatValue", &C::FloatValue, &C::SetFloatValue),
         FloatProp("DateValue", &C::DateValue, &C::SetDateValue),
         FloatProp("TimeValue", &C::TimeValue, &C::SetTimeValue), IntegerProp("HexValue", &C::HexValue, &C::SetHexValue),
         StringProp("LabelCaption", &C::LabelCaption, &C::SetLabelCaption),
         StringProp("Version", &C::Version, &C::SetVersion), NotStored(PublishedText())});
    return &Table;
}
