// What form files store of the application button and its appearance.
#include "platform/forms/StdCtrls.h"
#include "ribbon/VazShapeButton.h"

template <>
const std::vector<String>& EnumIdents<TVazButtonShape>() {
    static const std::vector<String> Idents{"bsCustom", "bsRectangle", "bsOrb"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TShapeButtonLayout>() {
    static const std::vector<String> Idents{"plPictureCenter", "plPictureOnTop", "plPictureAtBottom", "plPictureLeft",
                                            "plPictureRight"};
    return Idents;
}

const TPropTable* TVazShapeButtonAppearance::PublishedProperties() const {
    using C = TVazShapeButtonAppearance;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {EnumerationProp("Shape", &C::Shape, &C::SetShape, TVazButtonShape::bsCustom),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, 0xBD6A41),
         IntegerProp("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot, 0xD58744),
         IntegerProp("BorderColorDown", &C::BorderColorDown, &C::SetBorderColorDown, 0xBD6A41),
         IntegerProp("BorderColorDisabled", &C::BorderColorDisabled, &C::SetBorderColorDisabled, 0x808080),
         IntegerProp("InnerBorderColor", &C::InnerBorderColor, &C::SetInnerBorderColor, 0xCFA079),
         IntegerProp("InnerBorderColorHot", &C::InnerBorderColorHot, &C::SetInnerBorderColorHot, 0xF3CE9F),
         IntegerProp("InnerBorderColorDown", &C::InnerBorderColorDown, &C::SetInnerBorderColorDown, 0xCFA079),
         IntegerProp("InnerBorderColorDisabled", &C::InnerBorderColorDisabled, &C::SetInnerBorderColorDisabled, 0xC0C0C0),
         IntegerProp("Color", &C::Color, &C::SetColor, 0xC68B49), IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, 0xB3692F),
         IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror, 0x88411A),
         IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo, 0xCE9B40),
         IntegerProp("ColorHot", &C::ColorHot, &C::SetColorHot, 0xEFB978),
         IntegerProp("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo, 0xD28448),
         IntegerProp("ColorHotMirror", &C::ColorHotMirror, &C::SetColorHotMirror, 0xAF4E11),
         IntegerProp("ColorHotMirrorTo", &C::ColorHotMirrorTo, &C::SetColorHotMirrorTo, 0xFFFF96),
         IntegerProp("ColorDown", &C::ColorDown, &C::SetColorDown, 0xC68B49),
         IntegerProp("ColorDownTo", &C::ColorDownTo, &C::SetColorDownTo, 0xB3692F),
         IntegerProp("ColorDownMirror", &C::ColorDownMirror, &C::SetColorDownMirror, 0x88411A),
         IntegerProp("ColorDownMirrorTo", &C::ColorDownMirrorTo, &C::SetColorDownMirrorTo, 0xCE9B40),
         IntegerProp("ColorDisabled", &C::ColorDisabled, &C::SetColorDisabled, 0xDBDBDB),
         IntegerProp("ColorDisabledTo", &C::ColorDisabledTo, &C::SetColorDisabledTo, 0xC4C4C4),
         IntegerProp("ColorDisabledMirror", &C::ColorDisabledMirror, &C::SetColorDisabledMirror, 0xAAAAAA),
         IntegerProp("ColorDisabledMirrorTo", &C::ColorDisabledMirrorTo, &C::SetColorDisabledMirrorTo, 0xC0C0C0),
         BooleanProp("ShowMenuShape", &C::ShowMenuShape, &C::SetShowMenuShape, false),
         IntegerProp("MenuShapeColor", &C::MenuShapeColor, &C::SetMenuShapeColor, 0xFFFFFF),
         IntegerProp("MenuShapeColorHot", &C::MenuShapeColorHot, &C::SetMenuShapeColorHot, 0xFFFFFF),
         IntegerProp("MenuShapeColorDown", &C::MenuShapeColorDown, &C::SetMenuShapeColorDown, 0xFFFFFF),
         IntegerProp("MenuShapeColorDisabled", &C::MenuShapeColorDisabled, &C::SetMenuShapeColorDisabled, 0xFFFFFF),
         BooleanProp("ShowPicture", &C::ShowPicture, &C::SetShowPicture, true)});
    return &Table;
}

std::vector<TPropInfo> TVazCustomShapeButton::Rows() {
    using C = TVazCustomShapeButton;
    return {ObjectProp("Appearance", &C::Appearance),
            ComponentProp("VazPreviewMenu", &C::VazPreviewMenu, &C::SetVazPreviewMenu),
            BooleanProp("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, false),
            EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
            BooleanProp("Cancel", &C::Cancel, &C::SetCancel, false),
            BooleanProp("Default", &C::Default, &C::SetDefault, false),
            IntegerProp("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
            BooleanProp("Down", &C::Down, &C::SetDown, false),
            ComponentProp("Frame", &C::Frame, &C::SetFrame),
            EnumerationProp("Layout", &C::Layout, &C::SetLayout, TShapeButtonLayout::plPictureCenter),
            ObjectProp("Picture", &C::Picture), ObjectProp("PictureDisabled", &C::PictureDisabled),
            ObjectProp("PictureHot", &C::PictureHot), ObjectProp("PictureDown", &C::PictureDown),
            ObjectProp("OfficeHint", &C::OfficeHint),
            StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint),
            EnumerationProp("ShortCutHintPos", &C::ShortCutHintPos, &C::SetShortCutHintPos, TShortCutHintPos::shpCenter),
            BooleanProp("ShowDropPicture", &C::ShowDropPicture, &C::SetShowDropPicture, true),
            EnumerationProp("Style", &C::Style, &C::SetStyle, TVazToolButtonStyle::tasButton),
            EnumerationProp("TextAlignment", &C::TextAlignment, &C::SetTextAlignment, TAlignment::taCenter),
            IntegerProp("TextOffset", &C::TextOffset, &C::SetTextOffset, 0),
            NotStored(StringProp("Version", &C::Version, &C::SetVersion))};
}

const TPropTable* TVazShapeButton::PublishedProperties() const {
    static const TPropTable Table(TCustomControl::PublishedProperties(), [] {
        std::vector<TPropInfo> Own = Rows();
        Own.insert(Own.begin(), {PublishedText(), PublishedTabStop(false)});
        return Own;
    }());
    return &Table;
}
