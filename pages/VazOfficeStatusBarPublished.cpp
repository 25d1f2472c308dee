// What form files store of the Office status bar, its panels and its stylers.
#include "pages/PagesPublished.h"
#include "pages/VazOfficeStatusBar.h"

using namespace PagesPublished;

template <>
const std::vector<String>& EnumIdents<TVazOfficeStatusPanelStyle>() {
    static const std::vector<String> Idents{"psHTML",      "psText",     "psOwnerDraw",    "psTime",  "psDate",
                                            "psNumLock",   "psCapsLock", "psScrollLock",   "psProgress", "psImage",
                                            "psImageList", "psAnimation", "psEllipsText", "psFileEllipsText"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPanelAppearanceStyle>() {
    static const std::vector<String> Idents{"psLight", "psDark"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVerticalPanelAlignment>() {
    static const std::vector<String> Idents{"vpaTop", "vpaCenter", "vpaBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TURLStyle>() {
    static const std::vector<String> Idents{"usUnderline", "usNone"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TProgressIndication>() {
    static const std::vector<String> Idents{"piPercentage", "piAbsolute", "piNone"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TOfficeStatusBarStyle>() {
    return PagesPublished::OfficeStyleNames;
}

// In the order of the fields; only Steps has a stored default.
const TPropTable* VazOfficeStatusBar::TVistaBackground::PublishedProperties() const {
    using C = TVistaBackground;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("Steps", &C::Steps, &C::SetSteps, 64), IntegerProp("Color", &C::Color, &C::SetColor),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror),
         IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         IntegerProp("TextColor", &C::TextColor, &C::SetTextColor),
         SetProp("TextStyle", &C::TextStyle, &C::SetTextStyle),
         IntegerProp("ColorMirrorDownTo", &C::ColorMirrorDownTo, &C::SetColorMirrorDownTo),
         IntegerProp("ColorHot", &C::ColorHot, &C::SetColorHot),
         IntegerProp("ColorMirrorDown", &C::ColorMirrorDown, &C::SetColorMirrorDown),
         IntegerProp("ColorDownTo", &C::ColorDownTo, &C::SetColorDownTo),
         IntegerProp("TextColorDown", &C::TextColorDown, &C::SetTextColorDown),
         IntegerProp("ColorDown", &C::ColorDown, &C::SetColorDown),
         IntegerProp("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo),
         IntegerProp("BorderColorDown", &C::BorderColorDown, &C::SetBorderColorDown),
         IntegerProp("ColorMirrorHot", &C::ColorMirrorHot, &C::SetColorMirrorHot),
         IntegerProp("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot),
         IntegerProp("ColorMirrorHotTo", &C::ColorMirrorHotTo, &C::SetColorMirrorHotTo),
         IntegerProp("TextColorHot", &C::TextColorHot, &C::SetTextColorHot)});
    return &Table;
}

const TPropTable* TProgressStyle::PublishedProperties() const {
    using C = TProgressStyle;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {IntegerProp("BackGround", &C::BackGround, &C::SetBackGround),
         EnumerationProp("Indication", &C::Indication, &C::SetIndication), IntegerProp("Min", &C::Min, &C::SetMin),
         IntegerProp("Max", &C::Max, &C::SetMax), IntegerProp("Position", &C::Position, &C::SetPosition),
         IntegerProp("Level0Color", &C::Level0Color, &C::SetLevel0Color),
         IntegerProp("Level0ColorTo", &C::Level0ColorTo, &C::SetLevel0ColorTo),
         IntegerProp("Level1Color", &C::Level1Color, &C::SetLevel1Color),
         IntegerProp("Level1ColorTo", &C::Level1ColorTo, &C::SetLevel1ColorTo),
         IntegerProp("Level2Color", &C::Level2Color, &C::SetLevel2Color),
         IntegerProp("Level2ColorTo", &C::Level2ColorTo, &C::SetLevel2ColorTo),
         IntegerProp("Level3Color", &C::Level3Color, &C::SetLevel3Color),
         IntegerProp("Level3ColorTo", &C::Level3ColorTo, &C::SetLevel3ColorTo),
         IntegerProp("Level1Perc", &C::Level1Perc, &C::SetLevel1Perc),
         IntegerProp("Level2Perc", &C::Level2Perc, &C::SetLevel2Perc),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         BooleanProp("ShowBorder", &C::ShowBorder, &C::SetShowBorder),
         BooleanProp("Stacked", &C::Stacked, &C::SetStacked),
         BooleanProp("ShowPercentage", &C::ShowPercentage, &C::SetShowPercentage, true),
         BooleanProp("CompletionSmooth", &C::CompletionSmooth, &C::SetCompletionSmooth, false),
         StringProp("Suffix", &C::Suffix, &C::SetSuffix), StringProp("Prefix", &C::Prefix, &C::SetPrefix),
         BooleanProp("ShowGradient", &C::ShowGradient, &C::SetShowGradient, true)});
    return &Table;
}

// The timed kinds make their text themselves.
const TPropTable* TVazOfficeStatusPanel::PublishedProperties() const {
    using C = TVazOfficeStatusPanel;
    using enum TVazOfficeStatusPanelStyle;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taLeftJustify),
         BooleanProp("Animated", &C::Animated, &C::SetAnimated, false),
         ComponentProp("AnimationImages", &C::AnimationImages, &C::SetAnimationImages),
         IntegerProp("AnimationDelay", &C::AnimationDelay, &C::SetAnimationDelay, 0),
         EnumerationProp("AppearanceStyle", &C::AppearanceStyle, &C::SetAppearanceStyle),
         BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
         StoredWhen(EnumerationProp("BiDiMode", &C::BiDiMode, &C::SetBiDiMode),
                    [](const C& S) { return !S.ParentBiDiMode(); }),
         BooleanProp("ParentBiDiMode", &C::ParentBiDiMode, &C::SetParentBiDiMode, true),
         BooleanProp("Button", &C::Button, &C::SetButton, false),
         StringProp("DateFormat", &C::DateFormat, &C::SetDateFormat),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         IntegerProp("HTMLOffsetX", &C::HTMLOffsetX, &C::SetHTMLOffsetX, 1),
         IntegerProp("HTMLOffsetY", &C::HTMLOffsetY, &C::SetHTMLOffsetY, 1),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         IntegerProp("MinWidth", &C::MinWidth, &C::SetMinWidth, 20), ObjectProp("OfficeHint", &C::OfficeHint),
         ObjectProp("Progress", &C::Progress),
         EnumerationProp("Style", &C::Style, &C::SetStyle, psHTML),
         StoredWhen(StringProp("Text", &C::Text, &C::SetText),
                    [](const C& S) {
                        const TVazOfficeStatusPanelStyle Kind = S.Style();
                        return Kind != psTime && Kind != psDate && Kind != psNumLock && Kind != psCapsLock &&
                               Kind != psScrollLock;
                    }),
         StringProp("TimeFormat", &C::TimeFormat, &C::SetTimeFormat),
         EnumerationProp("VAlignment", &C::VAlignment, &C::SetVAlignment, TVerticalPanelAlignment::vpaCenter),
         IntegerProp("Width", &C::Width, &C::SetWidth)});
    return &Table;
}

std::vector<TPropInfo> TCustomVazOfficeStatusBarStyler::Rows() {
    using C = TCustomVazOfficeStatusBarStyler;
    return {BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false),
            IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
            ObjectProp("PanelAppearanceLight", &C::PanelAppearanceLight),
            ObjectProp("PanelAppearanceDark", &C::PanelAppearanceDark)};
}

// The look first, so that the colours read after it stay.
const TPropTable* TVazOfficeStatusBarOfficeStyler::PublishedProperties() const {
    using C = TVazOfficeStatusBarOfficeStyler;
    static const TPropTable Table(TCustomVazOfficeStatusBarStyler::PublishedProperties(), [] {
        std::vector<TPropInfo> Own{
            EnumerationProp("Style", &C::Style, &C::SetStyle, TOfficeStatusBarStyle::psOffice2003Blue)};
        for (TPropInfo& Row : Rows()) Own.push_back(std::move(Row));
        return Own;
    }());
    return &Table;
}

// The panel hint proxy is made by the bar; the events are bound in code.
const TPropTable* TVazOfficeStatusBar::PublishedProperties() const {
    using C = TVazOfficeStatusBar;
    const TPropTable* Base = TCustomControl::PublishedProperties();
    static const TPropTable Table(
        Base,
        {BooleanProp("AnchorHint", &C::AnchorHint, &C::SetAnchorHint),
         EnumerationProp("AntiAlias", &C::AntiAlias, &C::SetAntiAlias, TAntiAlias::aaClearType),
         BooleanProp("AutoHint", &C::AutoHint, &C::SetAutoHint, false),
         BaseRow(Base, "Align", Int64(TAlign::alBottom)), BaseRow(Base, "Color", clBtnFace),
         StoredWhen(ObjectProp("Font", &C::Font), [](const C& S) { return !S.UseSystemFont() && !S.ParentFont(); }),
         ComponentProp("Images", &C::Images, &C::SetImages),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         CollectionProp("Panels", &C::Panels), BaseRow(Base, "ParentColor", 0), BaseRow(Base, "ParentFont", 0),
         BaseRow(Base, "ParentShowHint"), ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
         BaseRow(Base, "PopupMenu"), BaseRow(Base, "ShowHint"),
         BooleanProp("ShowSplitter", &C::ShowSplitter, &C::SetShowSplitter),
         BooleanProp("SimplePanel", &C::SimplePanel, &C::SetSimplePanel),
         StringProp("SimpleText", &C::SimpleText, &C::SetSimpleText),
         BooleanProp("SizeGrip", &C::SizeGrip, &C::SetSizeGrip, true),
         IntegerProp("URLColor", &C::URLColor, &C::SetURLColor, clBlue),
         EnumerationProp("URLStyle", &C::URLStyle, &C::SetURLStyle, TURLStyle::usUnderline),
         IntegerProp("StretchPanel", &C::StretchPanel, &C::SetStretchPanel, -1),
         ComponentProp("Styler", &C::Styler, &C::SetStyler),
         BooleanProp("UseSystemFont", &C::UseSystemFont, &C::SetUseSystemFont, true), BaseRow(Base, "Visible"),
         StringProp("Version", &C::Version, &C::SetVersion), BaseRow(Base, "Action"), BaseRow(Base, "Anchors"),
         BaseRow(Base, "BiDiMode"), BaseRow(Base, "ParentBiDiMode"), BaseRow(Base, "Constraints"),
         BaseRow(Base, "DragCursor"), BaseRow(Base, "DragKind"), BaseRow(Base, "DragMode"),
         BaseRow(Base, "Enabled")});
    return &Table;
}
