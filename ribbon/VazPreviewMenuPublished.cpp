// What form files store of the application menu, its entries, sets and panel.
#include "ribbon/VazPreviewMenuPanel.h"

using VazPreviewMenu::TVistaBackground;

const TPropTable* TVistaBackground::PublishedProperties() const {
    using C = TVistaBackground;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clGray),
                                   IntegerProp("CaptionBackground", &C::CaptionBackground, &C::SetCaptionBackground, 0xEEE7DD),
                                   IntegerProp("Color", &C::Color, &C::SetColor, clWhite),
                                   IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clWhite),
                                   IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror, clSilver),
                                   IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo, clWhite),
                                   EnumerationProp("Gradient", &C::Gradient, &C::SetGradient, TGDIPGradient::ggVertical),
                                   EnumerationProp("GradientMirror", &C::GradientMirror, &C::SetGradientMirror,
                                                   TGDIPGradient::ggVertical),
                                   IntegerProp("Steps", &C::Steps, &C::SetSteps, 64)});
    return &Table;
}

const TPropTable* TSelectionAppearance::PublishedProperties() const {
    using C = TSelectionAppearance;
    static const TPropTable Table(
        TGlowButtonAppearance::PublishedProperties(),
        {ObjectProp("Font", &C::Font), ObjectProp("SubMenuCaptionFont", &C::SubMenuCaptionFont),
         ObjectProp("SubItemTitleFont", &C::SubItemTitleFont), ObjectProp("SubItemFont", &C::SubItemFont),
         BooleanProp("SystemFont", &C::SystemFont, &C::SetSystemFont, true),
         IntegerProp("TextColor", &C::TextColor, &C::SetTextColor, clBlack),
         IntegerProp("TextColorHot", &C::TextColorHot, &C::SetTextColorHot, clWhite),
         IntegerProp("TextColorDown", &C::TextColorDown, &C::SetTextColorDown, clWhite),
         IntegerProp("TextColorChecked", &C::TextColorChecked, &C::SetTextColorChecked, clBlack),
         IntegerProp("TextColorDisabled", &C::TextColorDisabled, &C::SetTextColorDisabled, clGray),
         BooleanProp("Rounded", &C::Rounded, &C::SetRounded, true)});
    return &Table;
}

const TPropTable* TVazPreviewMenuItem::PublishedProperties() const {
    using C = TVazPreviewMenuItem;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {ComponentProp("Action", &C::Action, &C::SetAction), BooleanProp("CanSelect", &C::CanSelect, &C::SetCanSelect, false),
         StringProp("Caption", &C::Caption, &C::SetCaption), StringProp("WideCaption", &C::WideCaption, &C::SetWideCaption),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         ObjectProp("DisabledPicture", &C::DisabledPicture), ObjectProp("Picture", &C::Picture),
         ObjectProp("OfficeHint", &C::OfficeHint), CollectionProp("SubItems", &C::SubItems),
         StringProp("SubMenuCaption", &C::SubMenuCaption, &C::SetSubMenuCaption),
         IntegerProp("SubMenuItemHeight", &C::SubMenuItemHeight, &C::SetSubMenuItemHeight, 0),
         StringProp("WideSubMenuCaption", &C::WideSubMenuCaption, &C::SetWideSubMenuCaption),
         BooleanProp("Separator", &C::Separator, &C::SetSeparator, false),
         IntegerProp("SubMenuItemSpacing", &C::SubMenuItemSpacing, &C::SetSubMenuItemSpacing, 4),
         StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint),
         StringProp("ShortCutSubItemsHint", &C::ShortCutSubItemsHint, &C::SetShortCutSubItemsHint),
         IntegerProp("Tag", &C::Tag, &C::SetTag, 0), BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

const TPropTable* TVazPreviewSubMenuItem::PublishedProperties() const {
    using C = TVazPreviewSubMenuItem;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {ComponentProp("Action", &C::Action, &C::SetAction), StringProp("Title", &C::Title, &C::SetTitle),
         StringProp("WideTitle", &C::WideTitle, &C::SetWideTitle), ObjectProp("Notes", &C::Notes),
         StringProp("WideNotes", &C::WideNotes, &C::SetWideNotes), BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         ObjectProp("DisabledPicture", &C::DisabledPicture), ObjectProp("Picture", &C::Picture),
         ObjectProp("OfficeHint", &C::OfficeHint), BooleanProp("Separator", &C::Separator, &C::SetSeparator, false),
         ComponentProp("SubMenu", &C::SubMenu, &C::SetSubMenu),
         StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint), IntegerProp("Tag", &C::Tag, &C::SetTag, 0),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

const TPropTable* TButtonCollectionItem::PublishedProperties() const {
    using C = TButtonCollectionItem;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {ComponentProp("Action", &C::Action, &C::SetAction), StringProp("Caption", &C::Caption, &C::SetCaption),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         ObjectProp("DisabledPicture", &C::DisabledPicture), ObjectProp("Picture", &C::Picture),
         ObjectProp("OfficeHint", &C::OfficeHint), IntegerProp("Tag", &C::Tag, &C::SetTag, 0), ObjectProp("Font", &C::Font),
         IntegerProp("Width", &C::Width, &C::SetWidth, 75), BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

std::vector<TPropInfo> TVazCustomPreviewMenuStyler::Rows() {
    using C = TVazCustomPreviewMenuStyler;
    return {ObjectProp("FrameAppearance", &C::FrameAppearance),
            IntegerProp("LeftFrameColor", &C::LeftFrameColor, &C::SetLeftFrameColor, clWhite),
            IntegerProp("RightFrameColor", &C::RightFrameColor, &C::SetRightFrameColor, 0xEEEAE9),
            ObjectProp("MenuItemAppearance", &C::MenuItemAppearance), ObjectProp("ButtonAppearance", &C::ButtonAppearance)};
}

const TPropTable* TVazPreviewMenu::PublishedProperties() const {
    using C = TVazPreviewMenu;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         CollectionProp("Buttons", &C::Buttons), IntegerProp("ButtonSpacing", &C::ButtonSpacing, &C::SetButtonSpacing, 4),
         IntegerProp("ButtonHeight", &C::ButtonHeight, &C::SetButtonHeight, 25), CollectionProp("MenuItems", &C::MenuItems),
         IntegerProp("MenuSpacing", &C::MenuSpacing, &C::SetMenuSpacing, 8),
         ComponentProp("MenuImages", &C::MenuImages, &C::SetMenuImages),
         ComponentProp("MenuDisabledImages", &C::MenuDisabledImages, &C::SetMenuDisabledImages),
         IntegerProp("MenuWidth", &C::MenuWidth, &C::SetMenuWidth, 0), StringProp("MenuText", &C::MenuText, &C::SetMenuText),
         ObjectProp("MenuFont", &C::MenuFont), IntegerProp("SubMenuWidth", &C::SubMenuWidth, &C::SetSubMenuWidth, 0),
         CollectionProp("SubMenuItems", &C::SubMenuItems),
         StringProp("SubMenuCaption", &C::SubMenuCaption, &C::SetSubMenuCaption),
         IntegerProp("SubMenuItemHeight", &C::SubMenuItemHeight, &C::SetSubMenuItemHeight, 0),
         StringProp("WideSubMenuCaption", &C::WideSubMenuCaption, &C::SetWideSubMenuCaption),
         IntegerProp("SubMenuItemSpacing", &C::SubMenuItemSpacing, &C::SetSubMenuItemSpacing, 0),
         ComponentProp("SubMenuImages", &C::SubMenuImages, &C::SetSubMenuImages),
         ComponentProp("SubMenuDisabledImages", &C::SubMenuDisabledImages, &C::SetSubMenuDisabledImages),
         ComponentProp("ButtonImages", &C::ButtonImages, &C::SetButtonImages),
         ComponentProp("ButtonDisabledImages", &C::ButtonDisabledImages, &C::SetButtonDisabledImages),
         ComponentProp("Styler", &C::Styler, &C::SetStyler), BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint, false),
         NotStored(StringProp("Version", &C::Version, &C::SetVersion))});
    return &Table;
}

const TPropTable* TVazPreviewMenuPanel::PublishedProperties() const {
    using C = TVazPreviewMenuPanel;
    static const TPropTable Table(TCustomControl::PublishedProperties(),
                                  {ComponentProp("VazPreviewMenu", &C::VazPreviewMenu, &C::SetVazPreviewMenu),
                                   ObjectProp("OfficeHint", &C::OfficeHint)});
    return &Table;
}
