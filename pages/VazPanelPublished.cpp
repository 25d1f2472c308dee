// What form files store of panels, their settings objects, the panel styler and the panel group.
// A property without a stored default is always written.
#include "pages/VazPanel.h"

using namespace VazPanel;

template <>
const std::vector<String>& EnumIdents<TShadeType>() {
    static const std::vector<String> Idents{
        "stNormal", "stNoise", "stDiagShade", "stHShade", "stVShade", "stHBump", "stVBump", "stSoftBump",
        "stHardBump", "stLMetal", "stRMetal", "stIRadial", "stORadial", "stHShadeInv", "stVShadeInv",
        "stXPCaption", "stBitmap", "stBitmapRStretch", "stBitmapLStretch"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCaptionShape>() {
    static const std::vector<String> Idents{"csRectangle", "csRounded", "csSemiRounded"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCaptionButtonPosition>() {
    static const std::vector<String> Idents{"cbpRight", "cbpLeft"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTextVAlignment>() {
    static const std::vector<String> Idents{"tvaTop", "tvaCenter", "tvaBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPanelPositionLocation>() {
    static const std::vector<String> Idents{"clRegistry", "clInifile"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazPanelStyle>() {
    static const std::vector<String> Idents{
        "psXP", "psFlat", "psVexon", "psClassic", "psOffice2003Blue", "psOffice2003Olive", "psOffice2003Silver",
        "psOffice2003Classic", "psOffice2007Luna", "psOffice2007Obsidian", "psWhidbey", "psWindowsXP", "psCustom",
        "psOffice2007Silver", "psWindowsVista", "psWindows7", "psTerminal", "psOffice2010Blue", "psOffice2010Silver",
        "psOffice2010Black", "psWindows8", "psOffice2013White", "psOffice2013LightGray", "psOffice2013Gray",
        "psWindows10", "psOffice2016White", "psOffice2016Gray", "psOffice2016Black"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazPanel::TGradientDirection>() {
    static const std::vector<String> Idents{"gdVertical", "gdHorizontal"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazPanel::TCaptionPosition>() {
    static const std::vector<String> Idents{"cpTop", "cpLeft", "cpRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazPanel::TBackGroundPosition>() {
    static const std::vector<String> Idents{"bpTopLeft", "bpTopRight", "bpBottomLeft", "bpBottomRight",
                                            "bpTiled",   "bpStretched", "bpCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<VazPanel::TGroupStyle>() {
    static const std::vector<String> Idents{"gsVertical", "gsHorizontal"};
    return Idents;
}

// Color and ColorTo are always stored: their declared defaults are each other's initial values,
// so a caption given either initial colour would read back with the other. The other declared
// defaults are the initial values.
const TPropTable* TPanelCaption::PublishedProperties() const {
    using C = TPanelCaption;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Background", &C::Background),
         EnumerationProp("ButtonPosition", &C::ButtonPosition, &C::SetButtonPosition, TCaptionButtonPosition::cbpRight),
         IntegerProp("Color", &C::Color, &C::SetColor), IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         IntegerProp("CloseColor", &C::CloseColor, &C::SetCloseColor, clBtnFace),
         BooleanProp("CloseButton", &C::CloseButton, &C::SetCloseButton, false),
         IntegerProp("CloseButtonColor", &C::CloseButtonColor, &C::SetCloseButtonColor, clWhite),
         IntegerProp("CloseButtonHoverColor", &C::CloseButtonHoverColor, &C::SetCloseButtonHoverColor, clNone),
         ObjectProp("CloseMinGlyph", &C::CloseMinGlyph), ObjectProp("CloseMaxGlyph", &C::CloseMaxGlyph),
         BooleanProp("Flat", &C::Flat, &C::SetFlat, false), ObjectProp("Font", &C::Font),
         EnumerationProp("GradientDirection", &C::GradientDirection, &C::SetGradientDirection,
                         TGradientDirection::gdHorizontal),
         IntegerProp("Height", &C::Height, &C::SetHeight, 20), IntegerProp("Indent", &C::Indent, &C::SetIndent, 0),
         ObjectProp("MaxGlyph", &C::MaxGlyph), ObjectProp("MinGlyph", &C::MinGlyph),
         BooleanProp("MinMaxButton", &C::MinMaxButton, &C::SetMinMaxButton, false),
         IntegerProp("MinMaxButtonColor", &C::MinMaxButtonColor, &C::SetMinMaxButtonColor, clWhite),
         IntegerProp("MinMaxButtonHoverColor", &C::MinMaxButtonHoverColor, &C::SetMinMaxButtonHoverColor, clNone),
         BooleanProp("MinMaxCaption", &C::MinMaxCaption, &C::SetMinMaxCaption, false),
         ObjectProp("OfficeHint", &C::OfficeHint),
         EnumerationProp("Position", &C::Position, &C::SetPosition, TCaptionPosition::cpTop),
         IntegerProp("ShadeLight", &C::ShadeLight, &C::SetShadeLight, 200),
         IntegerProp("ShadeGrain", &C::ShadeGrain, &C::SetShadeGrain, 32),
         EnumerationProp("ShadeType", &C::ShadeType, &C::SetShadeType, TShadeType::stNormal),
         EnumerationProp("Shape", &C::Shape, &C::SetShape, TCaptionShape::csRectangle),
         StringProp("Text", &C::Text, &C::SetText), IntegerProp("TopIndent", &C::TopIndent, &C::SetTopIndent, 0),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, false)});
    return &Table;
}

const TPropTable* TPanelStatusBar::PublishedProperties() const {
    using C = TPanelStatusBar;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("BevelInner", &C::BevelInner, &C::SetBevelInner),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex), ObjectProp("Font", &C::Font),
         StringProp("Text", &C::Text, &C::SetText), IntegerProp("Color", &C::Color, &C::SetColor),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         EnumerationProp("GradientDirection", &C::GradientDirection, &C::SetGradientDirection),
         IntegerProp("Height", &C::Height, &C::SetHeight), IntegerProp("TopIndent", &C::TopIndent, &C::SetTopIndent),
         BooleanProp("Visible", &C::Visible, &C::SetVisible)});
    return &Table;
}

const TPropTable* TPanelPosition::PublishedProperties() const {
    using C = TPanelPosition;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("Save", &C::Save, &C::SetSave, false), StringProp("Key", &C::Key, &C::SetKey),
         StringProp("Section", &C::Section, &C::SetSection),
         EnumerationProp("Location", &C::Location, &C::SetLocation, TPanelPositionLocation::clRegistry)});
    return &Table;
}

const TPropTable* TAutoSize::PublishedProperties() const {
    using C = TAutoSize;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, false),
                                   BooleanProp("Height", &C::Height, &C::SetHeight, true),
                                   BooleanProp("Width", &C::Width, &C::SetWidth, true)});
    return &Table;
}

const TPropTable* TCustomVazPanel::PublishedProperties() const {
    using C = TCustomVazPanel;
    static const TPropTable Table(TCustomPanel::PublishedProperties(),
                                  {StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}

// The expanded size is no published property, yet a panel stored collapsed needs it.
void TCustomVazPanel::DefineProperties(TFiler* Filer) {
    TCustomPanel::DefineProperties(Filer);
    Filer->DefineProperty(
        "FullHeight", [this](TReader* Reader) { FFullHeight = Integer(Reader->ReadInteger()); },
        [this](TWriter* Writer) { Writer->WriteInteger(FFullHeight); }, true);
}

const TPropTable* TVazPanel::PublishedProperties() const {
    using C = TCustomVazPanel;
    static const TPropTable Table(
        TCustomVazPanel::PublishedProperties(),
        {BooleanProp("AnchorHint", &C::AnchorHint, &C::SetAnchorHint),
         BooleanProp("AutoHideChildren", &C::AutoHideChildren, &C::SetAutoHideChildren),
         ObjectProp("AutoSize", &C::AutoSize), ObjectProp("Background", &C::Background),
         EnumerationProp("BackgroundPosition", &C::BackgroundPosition, &C::SetBackgroundPosition),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         BooleanProp("BorderShadow", &C::BorderShadow, &C::SetBorderShadow),
         IntegerProp("BottomIndent", &C::BottomIndent, &C::SetBottomIndent),
         BooleanProp("Buffered", &C::Buffered, &C::SetBuffered), BooleanProp("CanMove", &C::CanMove, &C::SetCanMove),
         BooleanProp("CanSize", &C::CanSize, &C::SetCanSize), ObjectProp("Caption", &C::Caption),
         BooleanProp("Collaps", &C::Collaps, &C::SetCollaps),
         IntegerProp("CollapsColor", &C::CollapsColor, &C::SetCollapsColor),
         IntegerProp("CollapsDelay", &C::CollapsDelay, &C::SetCollapsDelay),
         IntegerProp("CollapsSteps", &C::CollapsSteps, &C::SetCollapsSteps),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror),
         IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo),
         BooleanProp("Ellipsis", &C::Ellipsis, &C::SetEllipsis),
         BooleanProp("FixedTop", &C::FixedTop, &C::SetFixedTop),
         BooleanProp("FixedLeft", &C::FixedLeft, &C::SetFixedLeft),
         BooleanProp("FixedHeight", &C::FixedHeight, &C::SetFixedHeight),
         BooleanProp("FixedWidth", &C::FixedWidth, &C::SetFixedWidth),
         BooleanProp("FreeOnClose", &C::FreeOnClose, &C::SetFreeOnClose),
         EnumerationProp("GradientDirection", &C::GradientDirection, &C::SetGradientDirection),
         BooleanProp("Hover", &C::Hover, &C::SetHover), IntegerProp("HoverColor", &C::HoverColor, &C::SetHoverColor),
         IntegerProp("HoverFontColor", &C::HoverFontColor, &C::SetHoverFontColor),
         ComponentProp("Images", &C::Images, &C::SetImages), IntegerProp("Indent", &C::Indent, &C::SetIndent),
         IntegerProp("LineSpacing", &C::LineSpacing, &C::SetLineSpacing), ObjectProp("OfficeHint", &C::OfficeHint),
         ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
         ObjectProp("Position", &C::Position), IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor),
         IntegerProp("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset),
         BooleanProp("ShowMoveCursor", &C::ShowMoveCursor, &C::SetShowMoveCursor),
         ObjectProp("StatusBar", &C::StatusBar), ComponentProp("Styler", &C::Styler, &C::SetStyler),
         PublishedText(), EnumerationProp("TextVAlign", &C::TextVAlign, &C::SetTextVAlign),
         IntegerProp("TopIndent", &C::TopIndent, &C::SetTopIndent),
         IntegerProp("URLColor", &C::URLColor, &C::SetURLColor)});
    return &Table;
}

const TPropTable* TVazPanelSettings::PublishedProperties() const {
    using C = TVazPanelSettings;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("AnchorHint", &C::AnchorHint, &C::SetAnchorHint),
         BooleanProp("AutoHideChildren", &C::AutoHideChildren, &C::SetAutoHideChildren, true),
         EnumerationProp("BevelInner", &C::BevelInner, &C::SetBevelInner),
         EnumerationProp("BevelOuter", &C::BevelOuter, &C::SetBevelOuter),
         IntegerProp("BevelWidth", &C::BevelWidth, &C::SetBevelWidth),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor),
         BooleanProp("BorderShadow", &C::BorderShadow, &C::SetBorderShadow),
         EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
         IntegerProp("BorderWidth", &C::BorderWidth, &C::SetBorderWidth),
         IntegerProp("BottomIndent", &C::BottomIndent, &C::SetBottomIndent),
         BooleanProp("CanMove", &C::CanMove, &C::SetCanMove), BooleanProp("CanSize", &C::CanSize, &C::SetCanSize),
         ObjectProp("Caption", &C::Caption), BooleanProp("Collaps", &C::Collaps, &C::SetCollaps),
         IntegerProp("CollapsColor", &C::CollapsColor, &C::SetCollapsColor),
         IntegerProp("CollapsDelay", &C::CollapsDelay, &C::SetCollapsDelay),
         IntegerProp("CollapsSteps", &C::CollapsSteps, &C::SetCollapsSteps),
         IntegerProp("Color", &C::Color, &C::SetColor), IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo),
         IntegerProp("ColorMirror", &C::ColorMirror, &C::SetColorMirror),
         IntegerProp("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo),
         IntegerProp("Cursor", &C::Cursor, &C::SetCursor), ObjectProp("Font", &C::Font),
         BooleanProp("FixedTop", &C::FixedTop, &C::SetFixedTop),
         BooleanProp("FixedLeft", &C::FixedLeft, &C::SetFixedLeft),
         BooleanProp("FixedHeight", &C::FixedHeight, &C::SetFixedHeight),
         BooleanProp("FixedWidth", &C::FixedWidth, &C::SetFixedWidth), IntegerProp("Height", &C::Height, &C::SetHeight),
         StringProp("Hint", &C::Hint, &C::SetHint), BooleanProp("Hover", &C::Hover, &C::SetHover),
         IntegerProp("HoverColor", &C::HoverColor, &C::SetHoverColor),
         IntegerProp("HoverFontColor", &C::HoverFontColor, &C::SetHoverFontColor),
         IntegerProp("Indent", &C::Indent, &C::SetIndent), ObjectProp("Position", &C::Position),
         IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor),
         IntegerProp("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset),
         BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint),
         BooleanProp("ShowMoveCursor", &C::ShowMoveCursor, &C::SetShowMoveCursor),
         ObjectProp("StatusBar", &C::StatusBar), StringProp("Text", &C::Text, &C::SetText),
         EnumerationProp("TextVAlign", &C::TextVAlign, &C::SetTextVAlign),
         IntegerProp("TopIndent", &C::TopIndent, &C::SetTopIndent),
         IntegerProp("URLColor", &C::URLColor, &C::SetURLColor), IntegerProp("Width", &C::Width, &C::SetWidth)});
    return &Table;
}

// The look comes before the settings: applying it rewrites them, so read after them it would
// undo a styler's own settings.
const TPropTable* TVazPanelStyler::PublishedProperties() const {
    using C = TVazPanelStyler;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TVazPanelStyle::psXP),
         ObjectProp("Settings", &C::Settings), StringProp("Comments", &C::Comments, &C::SetComments),
         IntegerProp("Tag", &C::Tag, &C::SetTag)});
    return &Table;
}

const TPropTable* TVazPanelGroup::PublishedProperties() const {
    using C = TVazPanelGroup;
    static const TPropTable Table(
        TVazPanel::PublishedProperties(),
        {IntegerProp("Columns", &C::Columns, &C::SetColumns), ObjectProp("DefaultPanel", &C::DefaultPanel),
         EnumerationProp("GroupStyle", &C::GroupStyle, &C::SetGroupStyle),
         BooleanProp("ScrollSmooth", &C::ScrollSmooth, &C::SetScrollSmooth, false),
         IntegerProp("MouseWheelDelta", &C::MouseWheelDelta, &C::SetMouseWheelDelta),
         IntegerProp("HorzPadding", &C::HorzPadding, &C::SetHorzPadding),
         IntegerProp("VertPadding", &C::VertPadding, &C::SetVertPadding)});
    return &Table;
}
