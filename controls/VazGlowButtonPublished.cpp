// What form files store of glow buttons and key tips.
#include "controls/VazGlowButton.h"

template <>
const std::vector<String>& EnumIdents<TGDIPGradient>() {
    static const std::vector<String> Idents{"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazButtonStyle>() {
    static const std::vector<String> Idents{"bsButton", "bsCheck"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDropDownPosition>() {
    static const std::vector<String> Idents{"dpRight", "dpBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDropDownDirection>() {
    static const std::vector<String> Idents{"ddDown", "ddRight", "ddUp"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFocusType>() {
    static const std::vector<String> Idents{"ftBorder", "ftHot", "ftHotBorder", "ftNone"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TShortCutHintPos>() {
    static const std::vector<String> Idents{"shpLeft", "shpTop", "shpRight", "shpBottom", "shpCenter", "shpAuto",
                                            "shpTopLeft", "shpTopRight", "shpAboveTop", "shpAboveTopLeft",
                                            "shpAboveTopRight", "shpBottomLeft", "shpBottomRight", "shpBelowBottom",
                                            "shpBelowBottomLeft", "shpBelowBottomRight", "shpBelowBottomCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TButtonPosition>() {
    static const std::vector<String> Idents{"bpStandalone", "bpLeft", "bpMiddle", "bpRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TButtonSizeState>() {
    static const std::vector<String> Idents{"bsGlyph", "bsLabel", "bsLarge"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TImageListType>() {
    static const std::vector<String> Idents{"ipActionList", "ipOwnLists"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazGlowButton::TButtonLayout>() {
    static const std::vector<String> Idents{"blGlyphLeft", "blGlyphTop", "blGlyphRight", "blGlyphBottom",
                                            "blGlyphLeftAdjusted", "blGlyphRightAdjusted", "blGlyphTopAdjusted",
                                            "blGlyphBottomAdjusted"};
    return Idents;
}

// The colours are plain fields: a key tip takes them without repainting.
const TPropTable* TShortCutHintWindow::PublishedProperties() const {
    using C = TShortCutHintWindow;
    static const TPropTable Table(THintWindow::PublishedProperties(),
                                  {IntegerProp("Color", &C::Color, &C::SetColor),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo)});
    return &Table;
}

TPropInfo TVazCustomGlowButton::PublishedAppearance() {
    return ObjectProp("Appearance", &TVazCustomGlowButton::Appearance);
}

TPropInfo TVazCustomGlowButton::PublishedLayout() {
    using C = TVazCustomGlowButton;
    return EnumerationProp("Layout", &C::Layout, &C::SetLayout, TButtonLayout::blGlyphLeft);
}

// The grouping, drop-down and size-state properties are published by TVazGlowButton only.
const TPropTable* TVazCustomGlowButton::PublishedProperties() const {
    using C = TVazCustomGlowButton;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {PublishedCaption(),
         ComponentProp("Images", &C::Images, &C::SetImages),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         ComponentProp("HotImages", &C::HotImages, &C::SetHotImages),
         ObjectProp("Picture", &C::Picture),
         ObjectProp("DisabledPicture", &C::DisabledPicture),
         ObjectProp("HotPicture", &C::HotPicture),
         BooleanProp("ShowCaption", &C::ShowCaption, &C::SetShowCaption, true),
         EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         IntegerProp("ModalResult", &C::ModalResult, &C::SetModalResult, 0),
         BooleanProp("Default", &C::Default, &C::SetDefault, false),
         BooleanProp("Cancel", &C::Cancel, &C::SetCancel, false),
         EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TBorderStyle::bsSingle),
         EnumerationProp("Position", &C::Position, &C::SetPosition, TButtonPosition::bpStandalone),
         ObjectProp("OfficeHint", &C::OfficeHint),
         EnumerationProp("FocusType", &C::FocusType, &C::SetFocusType, TFocusType::ftBorder),
         EnumerationProp("ShortCutHintPos", &C::ShortCutHintPos, &C::SetShortCutHintPos, TShortCutHintPos::shpTop),
         StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint),
         BooleanProp("ShowDisabled", &C::ShowDisabled, &C::SetShowDisabled, true),
         IntegerProp("Spacing", &C::Spacing, &C::SetSpacing, 2),
         BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
         BooleanProp("WordWrap", &C::WordWrap, &C::SetWordWrap, true),
         IntegerProp("MarginVert", &C::MarginVert, &C::SetMarginVert, 1),
         IntegerProp("MarginHorz", &C::MarginHorz, &C::SetMarginHorz, 1),
         BooleanProp("Rounded", &C::Rounded, &C::SetRounded, true),
         EnumerationProp("Trimming", &C::Trimming, &C::SetTrimming, StringTrimming::StringTrimmingNone),
         IntegerProp("InitRepeatPause", &C::InitRepeatPause, &C::SetInitRepeatPause, 400),
         IntegerProp("RepeatPause", &C::RepeatPause, &C::SetRepeatPause, 100),
         BooleanProp("RepeatClick", &C::RepeatClick, &C::SetRepeatClick, false),
         ObjectProp("Notes", &C::Notes),
         ObjectProp("NotesFont", &C::NotesFont),
         EnumerationProp("ImageListType", &C::ImageListType, &C::SetImageListType, TImageListType::ipActionList),
         BooleanProp("UseAppearance", &C::UseAppearance, &C::SetUseAppearance, false),
         ObjectProp("DownPicture", &C::DownPicture),
         NotStored(StringProp("Version", &C::Version, &C::SetVersion))});
    return &Table;
}

// Down comes before the group and style it depends on: it waits for Loaded.
const TPropTable* TVazGlowButton::PublishedProperties() const {
    using C = TVazGlowButton;
    static const TPropTable Table(
        TVazCustomGlowButton::PublishedProperties(),
        {BooleanProp("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, false),
         BooleanProp("AlwaysShowAccel", &C::AlwaysShowAccel, &C::SetAlwaysShowAccel, false),
         PublishedAppearance(),
         BooleanProp("Down", &C::Down, &C::SetDown, false),
         IntegerProp("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
         PublishedLayout(),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TVazButtonStyle::bsButton),
         EnumerationProp("MaxButtonSizeState", &C::MaxButtonSizeState, &C::SetMaxButtonSizeState,
                         TButtonSizeState::bsLarge),
         EnumerationProp("MinButtonSizeState", &C::MinButtonSizeState, &C::SetMinButtonSizeState,
                         TButtonSizeState::bsGlyph),
         BooleanProp("DropDownButton", &C::DropDownButton, &C::SetDropDownButton, false),
         EnumerationProp("DropDownPosition", &C::DropDownPosition, &C::SetDropDownPosition, TDropDownPosition::dpRight),
         EnumerationProp("DropDownDirection", &C::DropDownDirection, &C::SetDropDownDirection,
                         TDropDownDirection::ddDown),
         BooleanProp("DropDownSplit", &C::DropDownSplit, &C::SetDropDownSplit, true),
         ComponentProp("DropDownMenu", &C::DropDownMenu, &C::SetDropDownMenu)});
    return &Table;
}
