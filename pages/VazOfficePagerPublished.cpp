// What form files store of the Office pager, its pages, its stylers and their sets.
#include "pages/PagesPublished.h"
#include "pages/VazOfficePager.h"

using namespace PagesPublished;
using namespace VazOfficePager;

template <>
const std::vector<String>& EnumIdents<TImagePosition>() {
    static const std::vector<String> Idents{"ipLeft", "ipTop", "ipRight", "ipBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazTabShape>() {
    static const std::vector<String> Idents{"tsRectangle", "tsLeftRamp", "tsRightRamp", "tsLeftRightRamp"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCloseOnTabPos>() {
    static const std::vector<String> Idents{"cpRight", "cpLeft"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCloseButtonLook>() {
    static const std::vector<String> Idents{"cblOffice", "cblChrome"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazOfficePager::TGradientDirection>() {
    static const std::vector<String> Idents{"gdHorizontal", "gdVertical"};
    return Idents;
}

// The sets name no stored defaults: every value is written.
const TPropTable* TGradientBackground::PublishedProperties() const {
    using C = TGradientBackground;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("Color", &C::Color, &C::SetColor),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
                                   EnumerationProp("Direction", &C::Direction, &C::SetDirection),
                                   IntegerProp("Steps", &C::Steps, &C::SetSteps)});
    return &Table;
}

const TPropTable* VazOfficePager::TVistaBackground::PublishedProperties() const {
    using C = TVistaBackground;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
                                   IntegerProp("Color", &C::Color, &C::SetColor),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
                                   IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror),
                                   IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo),
                                   EnumerationProp("Gradient", GradientNames, &C::Gradient, &C::SetGradient),
                                   EnumerationProp("GradientMirror", GradientNames, &C::GradientMirror,
                                                   &C::SetGradientMirror),
                                   IntegerProp("Steps", &C::Steps, &C::SetSteps)});
    return &Table;
}

const TPropTable* TCustomTabAppearance::PublishedProperties() const {
    using C = TCustomTabAppearance;
    const auto Gradient = [](const char* Name, auto Get, auto Set) {
        return EnumerationProp(Name, GradientNames, Get, Set);
    };
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         IntegerProp("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot),
         IntegerProp("BorderColorSelected", &C::BorderColorSelected, &C::SetBorderColorSelected),
         IntegerProp("BorderColorSelectedHot", &C::BorderColorSelectedHot, &C::SetBorderColorSelectedHot),
         IntegerProp("BorderColorDisabled", &C::BorderColorDisabled, &C::SetBorderColorDisabled),
         IntegerProp("BorderColorDown", &C::BorderColorDown, &C::SetBorderColorDown),
         IntegerProp("Color", &C::Color, &C::SetColor), IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         IntegerProp("ColorSelected", &C::ColorSelected, &C::SetColorSelected),
         IntegerProp("ColorSelectedTo", &C::ColorSelectedTo, &C::SetColorSelectedTo),
         IntegerProp("ColorDisabled", &C::ColorDisabled, &C::SetColorDisabled),
         IntegerProp("ColorDisabledTo", &C::ColorDisabledTo, &C::SetColorDisabledTo),
         IntegerProp("ColorHot", &C::ColorHot, &C::SetColorHot),
         IntegerProp("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo),
         IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror),
         IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo),
         IntegerProp("ColorMirrorHot", &C::ColorMirrorHot, &C::SetColorMirrorHot),
         IntegerProp("ColorMirrorHotTo", &C::ColorMirrorHotTo, &C::SetColorMirrorHotTo),
         IntegerProp("ColorMirrorSelected", &C::ColorMirrorSelected, &C::SetColorMirrorSelected),
         IntegerProp("ColorMirrorSelectedTo", &C::ColorMirrorSelectedTo, &C::SetColorMirrorSelectedTo),
         IntegerProp("ColorMirrorDisabled", &C::ColorMirrorDisabled, &C::SetColorMirrorDisabled),
         IntegerProp("ColorMirrorDisabledTo", &C::ColorMirrorDisabledTo, &C::SetColorMirrorDisabledTo),
         ObjectProp("Font", &C::Font),
         Gradient("Gradient", &C::Gradient, &C::SetGradient),
         Gradient("GradientMirror", &C::GradientMirror, &C::SetGradientMirror),
         Gradient("GradientHot", &C::GradientHot, &C::SetGradientHot),
         Gradient("GradientMirrorHot", &C::GradientMirrorHot, &C::SetGradientMirrorHot),
         Gradient("GradientSelected", &C::GradientSelected, &C::SetGradientSelected),
         Gradient("GradientMirrorSelected", &C::GradientMirrorSelected, &C::SetGradientMirrorSelected),
         Gradient("GradientDisabled", &C::GradientDisabled, &C::SetGradientDisabled),
         Gradient("GradientMirrorDisabled", &C::GradientMirrorDisabled, &C::SetGradientMirrorDisabled),
         IntegerProp("TextColor", &C::TextColor, &C::SetTextColor),
         IntegerProp("TextColorHot", &C::TextColorHot, &C::SetTextColorHot),
         IntegerProp("TextColorSelected", &C::TextColorSelected, &C::SetTextColorSelected),
         IntegerProp("TextColorDisabled", &C::TextColorDisabled, &C::SetTextColorDisabled),
         IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor),
         IntegerProp("HighLightColor", &C::HighLightColor, &C::SetHighLightColor),
         IntegerProp("HighLightColorHot", &C::HighLightColorHot, &C::SetHighLightColorHot),
         IntegerProp("HighLightColorSelected", &C::HighLightColorSelected, &C::SetHighLightColorSelected),
         IntegerProp("HighLightColorSelectedHot", &C::HighLightColorSelectedHot, &C::SetHighLightColorSelectedHot),
         IntegerProp("HighLightColorDown", &C::HighLightColorDown, &C::SetHighLightColorDown)});
    return &Table;
}

const TPropTable* VazOfficePager::TTabAppearance::PublishedProperties() const {
    static const TPropTable Table(TCustomTabAppearance::PublishedProperties(),
                                  {ObjectProp("BackGround", &TTabAppearance::BackGround)});
    return &Table;
}

const TPropTable* TPagerTabSettings::PublishedProperties() const {
    using C = TPagerTabSettings;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment),
         BooleanProp("ButtonBorder", &C::ButtonBorder, &C::SetButtonBorder),
         IntegerProp("LeftMargin", &C::LeftMargin, &C::SetLeftMargin),
         IntegerProp("RightMargin", &C::RightMargin, &C::SetRightMargin),
         IntegerProp("StartMargin", &C::StartMargin, &C::SetStartMargin),
         IntegerProp("EndMargin", &C::EndMargin, &C::SetEndMargin), IntegerProp("Height", &C::Height, &C::SetHeight),
         IntegerProp("Spacing", &C::Spacing, &C::SetSpacing), IntegerProp("Width", &C::Width, &C::SetWidth),
         BooleanProp("WordWrap", &C::WordWrap, &C::SetWordWrap),
         EnumerationProp("ImagePosition", &C::ImagePosition, &C::SetImagePosition),
         EnumerationProp("Shape", &C::Shape, &C::SetShape), IntegerProp("Rounding", &C::Rounding, &C::SetRounding),
         BooleanProp("Glass", &C::Glass, &C::SetGlass)});
    return &Table;
}

const TPropTable* TTabProgress::PublishedProperties() const {
    using C = TTabProgress;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("Color", &C::Color, &C::SetColor),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
                                   IntegerProp("CompleteColor", &C::CompleteColor, &C::SetCompleteColor),
                                   IntegerProp("CompleteColorTo", &C::CompleteColorTo, &C::SetCompleteColorTo),
                                   IntegerProp("Min", &C::Min, &C::SetMin), IntegerProp("Max", &C::Max, &C::SetMax),
                                   IntegerProp("Position", &C::Position, &C::SetPosition),
                                   BooleanProp("Visible", &C::Visible, &C::SetVisible)});
    return &Table;
}

const TPropTable* TPageButtonSettings::PublishedProperties() const {
    using C = TPageButtonSettings;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("CloseButton", &C::CloseButton, &C::SetCloseButton),
         BooleanProp("PageListButton", &C::PageListButton, &C::SetPageListButton),
         BooleanProp("ClosedListButton", &C::ClosedListButton, &C::SetClosedListButton),
         ObjectProp("CloseButtonPicture", &C::CloseButtonPicture),
         ObjectProp("PageListButtonPicture", &C::PageListButtonPicture),
         ObjectProp("ScrollButtonPrevPicture", &C::ScrollButtonPrevPicture),
         ObjectProp("ScrollButtonNextPicture", &C::ScrollButtonNextPicture),
         ObjectProp("ScrollButtonFirstPicture", &C::ScrollButtonFirstPicture),
         ObjectProp("ScrollButtonLastPicture", &C::ScrollButtonLastPicture),
         ObjectProp("ClosedListButtonPicture", &C::ClosedListButtonPicture),
         StringProp("CloseButtonHint", &C::CloseButtonHint, &C::SetCloseButtonHint),
         StringProp("InsertButtonHint", &C::InsertButtonHint, &C::SetInsertButtonHint),
         StringProp("PageListButtonHint", &C::PageListButtonHint, &C::SetPageListButtonHint),
         BooleanProp("ScrollButtonsAlways", &C::ScrollButtonsAlways, &C::SetScrollButtonsAlways),
         StringProp("ScrollButtonNextHint", &C::ScrollButtonNextHint, &C::SetScrollButtonNextHint),
         StringProp("ScrollButtonPrevHint", &C::ScrollButtonPrevHint, &C::SetScrollButtonPrevHint),
         StringProp("ScrollButtonFirstHint", &C::ScrollButtonFirstHint, &C::SetScrollButtonFirstHint),
         StringProp("ScrollButtonLastHint", &C::ScrollButtonLastHint, &C::SetScrollButtonLastHint),
         StringProp("ClosedListButtonHint", &C::ClosedListButtonHint, &C::SetClosedListButtonHint),
         BooleanProp("FirstButton", &C::FirstButton, &C::SetFirstButton),
         BooleanProp("LastButton", &C::LastButton, &C::SetLastButton),
         EnumerationProp("CloseButtonLook", &C::CloseButtonLook, &C::SetCloseButtonLook),
         IntegerProp("ButtonSize", &C::ButtonSize, &C::SetButtonSize),
         BooleanProp("ShowInsertButton", &C::ShowInsertButton, &C::SetShowInsertButton)});
    return &Table;
}

std::vector<TPropInfo> TCustomVazOfficePagerStyler::SetRows() {
    using C = TCustomVazOfficePagerStyler;
    return {ObjectProp("TabAppearance", &C::TabAppearance),
            ObjectProp("PageAppearance", &C::PageAppearance),
            ObjectProp("GlowButtonAppearance", &C::GlowButtonAppearance),
            BooleanProp("Show3D", &C::Show3D, &C::SetShow3D),
            BooleanProp("ShowShadow", &C::ShowShadow, &C::SetShowShadow),
            IntegerProp("TabRounding", &C::TabRounding, &C::SetTabRounding)};
}

const TPropTable* TVazOfficePage::PublishedProperties() const {
    using C = TVazOfficePage;
    const TPropTable* Base = TCustomControl::PublishedProperties();
    static const TPropTable Table(
        Base,
        {StringProp("Badge", &C::Badge, &C::SetBadge), IntegerProp("BadgeColor", &C::BadgeColor, &C::SetBadgeColor, clRed),
         IntegerProp("BadgeTextColor", &C::BadgeTextColor, &C::SetBadgeTextColor, clWhite),
         StringProp("Caption", &C::Caption, &C::SetCaption), BaseRow(Base, "DoubleBuffered"),
         StringProp("WideCaption", &C::WideCaption, &C::SetWideCaption),
         ObjectProp("DisabledPicture", &C::DisabledPicture),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         ObjectProp("PageAppearance", &C::PageAppearance),
         BooleanProp("UsePageAppearance", &C::UsePageAppearance, &C::SetUsePageAppearance, false),
         ObjectProp("Picture", &C::Picture), StringProp("TabHint", &C::TabHint, &C::SetTabHint),
         BooleanProp("TabVisible", &C::TabVisible, &C::SetTabVisible, true),
         BooleanProp("TabEnabled", &C::TabEnabled, &C::SetTabEnabled, true), StringProp("Text", &C::Text, &C::SetText),
         BooleanProp("ShowClose", &C::ShowClose, &C::SetShowClose, true), BaseRow(Base, "ShowHint"),
         ObjectProp("OfficeHint", &C::OfficeHint),
         NotStored(IntegerProp("PageIndex", &C::PageIndex, &C::SetPageIndex)),
         StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint),
         EnumerationProp("ShortCutHintPos", ShortCutHintPosNames, &C::ShortCutHintPos, &C::SetShortCutHintPos,
                         TShortCutHintPos::shpTop),
         ObjectProp("TabAppearance", &C::TabAppearance),
         BooleanProp("UseTabAppearance", &C::UseTabAppearance, &C::SetUseTabAppearance, false),
         BooleanProp("ShowCheckBox", &C::ShowCheckBox, &C::SetShowCheckBox, false),
         BooleanProp("Checked", &C::Checked, &C::SetChecked, false), ObjectProp("Progress", &C::Progress),
         BooleanProp("Glow", &C::Glow, &C::SetGlow, false), IntegerProp("GlowColor", &C::GlowColor, &C::SetGlowColor, clRed),
         BooleanProp("Locked", &C::Locked, &C::SetLocked, false), BaseRow(Base, "PopupMenu")});
    return &Table;
}

// The events are bound in code; OnGesture and Touch have no counterpart on this platform.
const TPropTable* TVazOfficePager::PublishedProperties() const {
    using C = TVazOfficePager;
    const TPropTable* Base = TCustomControl::PublishedProperties();
    static const TPropTable Table(
        Base,
        {ComponentProp("VazOfficePagerStyler", &C::VazOfficePagerStyler, &C::SetVazOfficePagerStyler),
         BaseRow(Base, "Align"), BaseRow(Base, "Anchors"),
         ComponentProp("ActivePage", &C::ActivePage, &C::SetActivePage),
         EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         BooleanProp("AllowTabUndock", &C::AllowTabUndock, &C::SetAllowTabUndock, false),
         ObjectProp("ButtonSettings", &C::ButtonSettings), BaseRow(Base, "Constraints"),
         BooleanProp("CloseOnTab", &C::CloseOnTab, &C::SetCloseOnTab, false),
         EnumerationProp("CloseOnTabPosition", &C::CloseOnTabPosition, &C::SetCloseOnTabPosition,
                         TCloseOnTabPos::cpRight),
         ComponentProp("ClosedListMenu", &C::ClosedListMenu, &C::SetClosedListMenu),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         BaseRow(Base, "DoubleBuffered"), BooleanProp("FreeOnClose", &C::FreeOnClose, &C::SetFreeOnClose, false),
         IntegerProp("FixedTabs", &C::FixedTabs, &C::SetFixedTabs, 0),
         SetProp("FloatingBorderIcons", &C::FloatingBorderIcons, &C::SetFloatingBorderIcons,
                 TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize}),
         EnumerationProp("FloatingBorderStyle", &C::FloatingBorderStyle, &C::SetFloatingBorderStyle,
                         TFormBorderStyle::bsSizeable),
         BaseRow(Base, "DockSite"), BooleanProp("Glow", &C::Glow, &C::SetGlow, true),
         ComponentProp("Images", &C::Images, &C::SetImages),
         BooleanProp("MultiLine", &C::MultiLine, &C::SetMultiLine, false), ObjectProp("OfficeHint", &C::OfficeHint),
         IntegerProp("PageMargin", &C::PageMargin, &C::SetPageMargin, 1),
         ComponentProp("PageListMenu", &C::PageListMenu, &C::SetPageListMenu), BaseRow(Base, "PopupMenu"),
         BooleanProp("RotateTabLeftRight", &C::RotateTabLeftRight, &C::SetRotateTabLeftRight, true),
         BooleanProp("ShowCloseOnNonSelectedTabs", &C::ShowCloseOnNonSelectedTabs, &C::SetShowCloseOnNonSelectedTabs,
                     false),
         BooleanProp("ShowNonSelectedTabs", &C::ShowNonSelectedTabs, &C::SetShowNonSelectedTabs, false),
         BooleanProp("ShowTabHint", &C::ShowTabHint, &C::SetShowTabHint, false), BaseRow(Base, "ShowHint"),
         EnumerationProp("TabPosition", &C::TabPosition, &C::SetTabPosition, TTabPosition::tpTop),
         ObjectProp("TabSettings", &C::TabSettings),
         BooleanProp("TabReorder", &C::TabReorder, &C::SetTabReorder, false),
         BooleanProp("TabEdit", &C::TabEdit, &C::SetTabEdit, false),
         IntegerProp("TabReorderIndicatorColor", &C::TabReorderIndicatorColor, &C::SetTabReorderIndicatorColor, clBlue),
         StringProp("Text", &C::Text, &C::SetText),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false),
         BooleanProp("ShowShortCutHints", &C::ShowShortCutHints, &C::SetShowShortCutHints),
         NotStored(StringProp("Version", &C::Version, &C::SetVersion)), BaseRow(Base, "Visible"),
         BaseRow(Base, "TabOrder"), BaseRow(Base, "TabStop")});
    return &Table;
}

void TVazOfficePager::DefineProperties(TFiler* Filer) {
    TCustomControl::DefineProperties(Filer);
    const auto Flag = [&](const String& Name, bool& Changed) {
        Filer->DefineProperty(
            Name, [&Changed](TReader* Reader) { Changed = Reader->ReadBoolean(); },
            [&Changed](TWriter* Writer) { Writer->WriteBoolean(Changed); }, true);
    };
    Flag("NextPictureChanged", FButtonSettings->FNextPictureChanged);
    Flag("PrevPictureChanged", FButtonSettings->FPrevPictureChanged);
}
