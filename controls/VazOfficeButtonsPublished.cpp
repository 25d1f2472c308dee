// What form files store of the Office check box and radio button.
#include "controls/ControlsPrivate.h"
#include "controls/VazOfficeButtons.h"

std::vector<TPropInfo> TVazOfficeButtonControl::PublishedRows(std::vector<TPropInfo> Own,
                                                              std::initializer_list<const char*> Names) {
    using C = TVazOfficeButtonControl;
    static const std::vector<TPropInfo> All{
        BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
        EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taLeftJustify),
        EnumerationProp("ButtonVertAlign", &C::ButtonVertAlign, &C::SetButtonVertAlign, TTextLayout::tlTop),
        PublishedCaption(),
        IntegerProp("DisabledFontColor", &C::DisabledFontColor, &C::SetDisabledFontColor, clGray),
        BooleanProp("Down", &C::Down, &C::SetDown),
        BooleanProp("Ellipsis", &C::Ellipsis, &C::SetEllipsis, false),
        ComponentProp("Images", &C::Images, &C::SetImages),
        ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
        BooleanProp("ReturnIsTab", &C::ReturnIsTab, &C::SetReturnIsTab, false),
        IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor, clGray),
        IntegerProp("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset, 1),
        BooleanProp("ShowFocus", &C::ShowFocus, &C::SetShowFocus, true),
        BooleanProp("Themed", &C::Themed, &C::SetThemed, false),
        IntegerProp("URLColor", &C::URLColor, &C::SetURLColor, clBlue),
        StringProp("Version", &C::Version, &C::SetVersion)};
    Own.insert(Own.end(), All.begin(), All.end());
    return VazControls::PickRows(Own, Names);
}

// The state is read after Checked, which it refines (a grayed box is not checked).
const TPropTable* TVazOfficeCheckBox::PublishedProperties() const {
    using C = TVazOfficeCheckBox;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        PublishedRows({BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
                       BooleanProp("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false),
                       EnumerationProp("State", &C::State, &C::SetState, TCheckBoxState::cbUnchecked)},
                      {"AutoSize", "Checked", "Alignment", "ButtonVertAlign", "Caption", "DisabledFontColor", "Down",
                       "Ellipsis", "Images", "PictureContainer", "ReadOnly", "ReturnIsTab", "ShadowColor",
                       "ShadowOffset", "ShowFocus", "State", "Themed", "URLColor", "Version"}));
    return &Table;
}

const TPropTable* TVazOfficeRadioButton::PublishedProperties() const {
    using C = TVazOfficeRadioButton;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        PublishedRows({BooleanProp("AutoCheck", &C::AutoCheck, &C::SetAutoCheck, false),
                       BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
                       IntegerProp("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0)},
                      {"AutoCheck", "AutoSize", "Alignment", "URLColor", "ButtonVertAlign", "Caption", "Checked",
                       "DisabledFontColor", "Down", "Ellipsis", "GroupIndex", "Images", "PictureContainer",
                       "ReturnIsTab", "ShadowColor", "ShadowOffset", "ShowFocus", "Themed", "Version"}));
    return &Table;
}
