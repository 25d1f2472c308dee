// What form files store of toolbars, dock panels and their layout settings.
#include "graphics/VazHintInfo.h"
#include "platform/forms/ImgList.h"
#include "toolbars/VazToolBar.h"

template <>
const std::vector<String>& EnumIdents<TDockAlign>() {
    static const std::vector<String> Idents{"daLeft", "daTop", "daRight", "daBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCaptionPosition>() {
    static const std::vector<String> Idents{"cpTop", "cpBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDockMode>() {
    static const std::vector<String> Idents{"dmAll", "dmAllParentDockPanels", "dmParentDockPanelOnly"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPersistenceLocation>() {
    static const std::vector<String> Idents{"plRegistry", "plIniFile"};
    return Idents;
}

const TPropTable* TPersistence::PublishedProperties() const {
    using C = TPersistence;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {StringProp("Key", &C::Key, &C::SetKey), StringProp("Section", &C::Section, &C::SetSection),
         EnumerationProp("Location", &C::Location, &C::SetLocation, TPersistenceLocation::plRegistry),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, false)});
    return &Table;
}

// Rows without a stored default (AllowFloating, CompactImageIndex, ParentOptionPicture, ToolBarIndex)
// are always written; ParentShowHint and ShowHint take the toolbar's own defaults, and ShowHint is
// kept only while it is the toolbar's own, as the framework's.
const TPropTable* TVazToolBar::PublishedProperties() const {
    using C = TVazToolBar;
    static const TPropTable Table(
        TVazCustomToolBar::PublishedProperties(),
        {BooleanProp("AllowFloating", &C::AllowFloating, &C::SetAllowFloating),
         EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         BooleanProp("AutoArrangeButtons", &C::AutoArrangeButtons, &C::SetAutoArrangeButtons, true),
         BooleanProp("AutoDockOnClose", &C::AutoDockOnClose, &C::SetAutoDockOnClose, false),
         BooleanProp("AutoMDIButtons", &C::AutoMDIButtons, &C::SetAutoMDIButtons, false),
         BooleanProp("AutoOptionMenu", &C::AutoOptionMenu, &C::SetAutoOptionMenu, false),
         BooleanProp("AutoPositionControls", &C::AutoPositionControls, &C::SetAutoPositionControls, true),
         BooleanProp("AutoPositionMultiRow", &C::AutoPositionMultiRow, &C::SetAutoPositionMultiRow, false),
         BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, true),
         BooleanProp("Locked", &C::Locked, &C::SetLocked, false),
         StringProp("Caption", &C::Caption, &C::SetCaption),
         ObjectProp("CaptionFont", &C::CaptionFont),
         IntegerProp("CaptionHeight", &C::CaptionHeight, &C::SetCaptionHeight, 16),
         EnumerationProp("CaptionPosition", &C::CaptionPosition, &C::SetCaptionPosition, TCaptionPosition::cpTop),
         EnumerationProp("CaptionAlignment", &C::CaptionAlignment, &C::SetCaptionAlignment, TAlignment::taLeftJustify),
         StringProp("CompactCaption", &C::CompactCaption, &C::SetCompactCaption),
         ObjectProp("CompactPicture", &C::CompactPicture),
         IntegerProp("CompactImageIndex", &C::CompactImageIndex, &C::SetCompactImageIndex),
         StringProp("CompactShortCutHint", &C::CompactShortCutHint, &C::SetCompactShortCutHint),
         BooleanProp("ShowCaption", &C::ShowCaption, &C::SetShowCaption, false),
         StringProp("HintOptionButton", &C::HintOptionButton, &C::SetHintOptionButton),
         StringProp("HintCloseButton", &C::HintCloseButton, &C::SetHintCloseButton),
         BooleanProp("ShowRightHandle", &C::ShowRightHandle, &C::SetShowRightHandle, true),
         BooleanProp("ShowClose", &C::ShowClose, &C::SetShowClose, true),
         BooleanProp("ShowOptionIndicator", &C::ShowOptionIndicator, &C::SetShowOptionIndicator, true),
         SetProp("DockableTo", &C::DockableTo, &C::SetDockableTo,
                 TDockableTo{TDockAlign::daLeft, TDockAlign::daTop, TDockAlign::daRight, TDockAlign::daBottom}),
         EnumerationProp("DockMode", &C::DockMode, &C::SetDockMode, TDockMode::dmAll),
         BooleanProp("FullSize", &C::FullSize, &C::SetFullSize, false),
         StringProp("TextAutoOptionMenu", &C::TextAutoOptionMenu, &C::SetTextAutoOptionMenu),
         StringProp("TextOptionMenu", &C::TextOptionMenu, &C::SetTextOptionMenu),
         BooleanProp("ParentStyler", &C::ParentStyler, &C::SetParentStyler, true),
         ComponentProp("ToolBarStyler", &C::ToolBarStyler, &C::SetToolBarStyler),
         ComponentProp("Images", &C::Images, &C::SetImages),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         ComponentProp("Menu", &C::Menu, &C::SetMenu),
         ComponentProp("OptionMenu", &C::OptionMenu, &C::SetOptionMenu),
         ObjectProp("OptionDisabledPicture", &C::OptionDisabledPicture),
         ObjectProp("OptionPicture", &C::OptionPicture),
         BooleanProp("ParentOptionPicture", &C::ParentOptionPicture, &C::SetParentOptionPicture),
         BooleanProp("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, false),
         StoredWhen(BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint, true),
                    [](const C& S) { return !S.ParentShowHint(); }),
         IntegerProp("ToolBarIndex", &C::ToolBarIndex, &C::SetToolBarIndex),
         ObjectProp("OfficeHint", &C::OfficeHint),
         NotStored(StringProp("Version", &C::Version, [](C&, const String&) {}))});
    return &Table;
}

// MinimumSize, LockHeight and UseRunTimeHeight have no stored default: always written.
const TPropTable* TVazDockPanel::PublishedProperties() const {
    using C = TVazDockPanel;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {EnumerationProp("Align", &C::Align, &C::SetAlign, TDockAlign::daTop),
         IntegerProp("MinimumSize", &C::MinimumSize, &C::SetMinimumSize),
         BooleanProp("LockHeight", &C::LockHeight, &C::SetLockHeight),
         BooleanProp("UseRunTimeHeight", &C::UseRunTimeHeight, &C::SetUseRunTimeHeight),
         ObjectProp("Persistence", &C::Persistence),
         ComponentProp("ToolBarStyler", &C::ToolBarStyler, &C::SetToolBarStyler),
         NotStored(StringProp("Version", &C::Version, [](C&, const String&) {}))});
    return &Table;
}
