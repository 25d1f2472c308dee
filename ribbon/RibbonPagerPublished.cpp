// What form files store of the ribbon pager, its pages and its companions.
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"

template <>
const std::vector<String>& EnumIdents<TCaptionButton>() {
    static const std::vector<String> Idents{"cbClose", "cbMinimize", "cbMaximize"};
    return Idents;
}

// Height has no stored default: it starts at the family's caption height for the screen's DPI.
const TPropTable* TVazPageCaption::PublishedProperties() const {
    using C = TVazPageCaption;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {StringProp("Caption", &C::Caption, &C::SetCaption),
                                   BooleanProp("Visible", &C::Visible, &C::SetVisible, true),
                                   IntegerProp("Height", &C::Height, &C::SetHeight),
                                   IntegerProp("Indent", &C::Indent, &C::SetIndent, 100),
                                   IntegerProp("MinWidth", &C::MinWidth, &C::SetMinWidth, 100)});
    return &Table;
}

const TPropTable* TATBTabSettings::PublishedProperties() const {
    using C = TATBTabSettings;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("LeftMargin", &C::LeftMargin, &C::SetLeftMargin, 4),
                                   IntegerProp("RightMargin", &C::RightMargin, &C::SetRightMargin, 4),
                                   IntegerProp("StartMargin", &C::StartMargin, &C::SetStartMargin, 60),
                                   IntegerProp("EndMargin", &C::EndMargin, &C::SetEndMargin, 0),
                                   IntegerProp("Height", &C::HeightAt96, &C::SetHeight, 26),
                                   IntegerProp("Spacing", &C::Spacing, &C::SetSpacing, 4)});
    return &Table;
}

const TPropTable* TTabGroupItem::PublishedProperties() const {
    using C = TTabGroupItem;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {StringProp("Caption", &C::Caption, &C::SetCaption),
         EnumerationProp("CaptionAlignment", &C::CaptionAlignment, &C::SetCaptionAlignment, TAlignment::taLeftJustify),
         BooleanProp("DefaultAppearance", &C::DefaultAppearance, &C::SetDefaultAppearance, true),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         IntegerProp("TabIndexStart", &C::TabIndexStart, &C::SetTabIndexStart, -1),
         IntegerProp("TabIndexEnd", &C::TabIndexEnd, &C::SetTabIndexEnd, -1),
         ObjectProp("GroupAppearance", &C::GroupAppearance), IntegerProp("Tag", &C::Tag, &C::SetTag, 0)});
    return &Table;
}

const TPropTable* TPagerHints::PublishedProperties() const {
    using C = TPagerHints;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {StringProp("HelpBtnHint", &C::HelpBtnHint, &C::SetHelpBtnHint),
                                   StringProp("MDICloseBtnHint", &C::MDICloseBtnHint, &C::SetMDICloseBtnHint),
                                   StringProp("MDIMaximizeBtnHint", &C::MDIMaximizeBtnHint, &C::SetMDIMaximizeBtnHint),
                                   StringProp("MDIMinimizeBtnHint", &C::MDIMinimizeBtnHint, &C::SetMDIMinimizeBtnHint)});
    return &Table;
}

// PageIndex has no stored default; read before the page joins its pager, it changes nothing.
const TPropTable* TVazPage::PublishedProperties() const {
    using C = TVazPage;
    static const TPropTable Table(
        TCustomRibbonPage::PublishedProperties(),
        {BooleanProp("AutoPosition", &C::AutoPosition, &C::SetAutoPosition, true),
         StringProp("Caption", &C::Caption, &C::SetCaption), IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         StringProp("TabHint", &C::TabHint, &C::SetTabHint),
         BooleanProp("TabVisible", &C::TabVisible, &C::SetTabVisible, true),
         BooleanProp("TabEnabled", &C::TabEnabled, &C::SetTabEnabled, true), ObjectProp("OfficeHint", &C::OfficeHint),
         IntegerProp("PageIndex", &C::PageIndex, &C::SetPageIndex),
         StringProp("ShortCutHint", &C::ShortCutHint, &C::SetShortCutHint),
         EnumerationProp("ShortCutHintPos", &C::ShortCutHintPos, &C::SetShortCutHintPos, TShortCutHintPos::shpBottom)});
    return &Table;
}

// The pager takes ShowHint off and TabStop on when made; its PopupMenu setter hands an Office
// menu the styler's menu styler. Version is written (the Part stores it) but never read into.
// Height is stored without what the tab row grew by from its given height on this screen: reading
// the file grows the pager by that again, so a file written and read any number of times lays out
// the same.
const TPropTable* TVazToolBarPager::PublishedProperties() const {
    using C = TVazToolBarPager;
    static const TPropTable Table(
        TCustomRibbonPager::PublishedProperties(),
        {IntegerProp(
             "Height", [](const C& S) { return S.Height() - (S.FTabSettings->Height() - S.FTabSettings->HeightAt96()); },
             &C::SetHeight),
         ComponentProp("ActivePage", &C::ActivePage, &C::SetActivePage),
         EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         BooleanProp("AutoMDIButtons", &C::AutoMDIButtons, &C::SetAutoMDIButtons, false),
         BooleanProp("CanMove", &C::CanMove, &C::SetCanMove, true), ObjectProp("Caption", &C::FCaption),
         SetProp("CaptionButtons", &C::CaptionButtons, &C::SetCaptionButtons,
                 TCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize, TCaptionButton::cbMaximize}),
         ComponentProp("Images", &C::Images, &C::SetImages),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         BooleanProp("HidePagesOnDblClick", &C::HidePagesOnDblClick, &C::SetHidePagesOnDblClick, true),
         ObjectProp("Hints", &C::FHints), BooleanProp("EnableWheel", &C::EnableWheel, &C::SetEnableWheel, true),
         CollectionProp("TabGroups", &C::FTabGroups), ObjectProp("TabSettings", &C::FTabSettings),
         ObjectProp("Persistence", &C::FPersistence), ComponentProp("PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
         ComponentProp("ToolBarStyler", &C::ToolBarStyler, &C::SetToolBarStyler),
         BooleanProp("ShowDisabledControlsHint", &C::ShowDisabledControlsHint, &C::SetShowDisabledControlsHint, false),
         BooleanProp("ShowHelpButton", &C::ShowHelpButton, &C::SetShowHelpButton, true),
         BooleanProp("ShowExpandCollapsButton", &C::ShowExpandCollapsButton, &C::SetShowExpandCollapsButton, false),
         BooleanProp("ShowNonSelectedTabs", &C::ShowNonSelectedTabs, &C::SetShowNonSelectedTabs, false),
         BooleanProp("ShowTabHint", &C::ShowTabHint, &C::SetShowTabHint, false),
         BooleanProp("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, false),
         StoredWhen(BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint, false),
                    [](const C& S) { return !S.ParentShowHint(); }),
         PublishedTabStop(true), ObjectProp("OfficeHint", &C::FOfficeHint),
         StringProp("Version", &C::Version, &C::SetVersion),
         IntegerProp("PageLeftMargin", &C::PageLeftMargin, &C::SetPageLeftMargin, 0),
         IntegerProp("PageRightMargin", &C::PageRightMargin, &C::SetPageRightMargin, 0),
         ObjectProp("HelpButtonPicture", &C::FHelpButtonPicture), ObjectProp("OptionPicture", &C::FIOptionPicture),
         ObjectProp("OptionDisabledPicture", &C::FIOptionDisabledPicture),
         BooleanProp("Win7ScenicRibbon", &C::Win7ScenicRibbon, &C::SetWin7ScenicRibbon, false),
         ObjectProp("BrandingPicture", &C::FIBrandingPicture)});
    return &Table;
}
