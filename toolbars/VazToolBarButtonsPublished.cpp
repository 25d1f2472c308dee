// What form files store of the toolbar's items: buttons, menu-bar buttons and separators.
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazToolBarButtons.h"

template <>
const std::vector<String>& EnumIdents<TGlyphPosition>() {
    static const std::vector<String> Idents{"gpLeft", "gpTop", "gpRight", "gpBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TRotateDirection>() {
    static const std::vector<String> Idents{"rdNormal", "rdReverse"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazToolButtonStyle>() {
    static const std::vector<String> Idents{"tasButton", "tasCheck"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSeparatorStyle>() {
    static const std::vector<String> Idents{"ssOffice2003", "ssBlank"};
    return Idents;
}

const TPropTable* TVazToolBarButtonDrawPosition::PublishedProperties() const {
    using C = TVazToolBarButtonDrawPosition;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, false),
                                   IntegerProp("TextX", &C::TextX, &C::SetTextX, 0),
                                   IntegerProp("TextY", &C::TextY, &C::SetTextY, 0),
                                   IntegerProp("ImageX", &C::ImageX, &C::SetImageX, 0),
                                   IntegerProp("ImageY", &C::ImageY, &C::SetImageY, 0)});
    return &Table;
}

// Every button property a form file may hold, in the order both buttons publish them; the
// framework's own (Action, Enabled, Font, ...) come from the base. Down, read before the group and
// style it depends on, waits for Loaded.
std::vector<TPropInfo> TVazCustomToolBarButton::Rows(std::initializer_list<const char*> Names) {
    using C = TVazCustomToolBarButton;
    const std::vector<TPropInfo> All{
        BooleanProp("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, false),
        BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, true),
        ObjectProp("Appearance", &C::Appearance),
        BooleanProp("CanRotate", &C::CanRotate, &C::SetCanRotate, true),
        PublishedCaption(),
        BooleanProp("Down", &C::Down, &C::SetDown, false),
        ObjectProp("DrawPosition", &C::DrawPosition),
        BooleanProp("DropDownButton", &C::DropDownButton, &C::SetDropDownButton, false),
        ComponentProp("DropDownMenu", &C::DropDownMenu, &C::SetDropDownMenu),
        BooleanProp("DropDownSplit", &C::DropDownSplit, &C::SetDropDownSplit, true),
        ObjectProp("Glyph", &C::Glyph),
        ObjectProp("GlyphChecked", &C::GlyphChecked),
        ObjectProp("GlyphDisabled", &C::GlyphDisabled),
        ObjectProp("GlyphDown", &C::GlyphDown),
        ObjectProp("GlyphHot", &C::GlyphHot),
        EnumerationProp("GlyphPosition", &C::GlyphPosition, &C::SetGlyphPosition, TGlyphPosition::gpLeft),
        IntegerProp("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
        IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
        ObjectProp("OfficeHint", &C::OfficeHint),
        BooleanProp("ParentStyler", &C::ParentStyler, &C::SetParentStyler, true),
        ObjectProp("Picture", &C::Picture),
        ObjectProp("PictureDisabled", &C::PictureDisabled),
        EnumerationProp("Position", &C::Position, &C::SetPosition, TDockAlign::daTop),
        EnumerationProp("RotateDirection", &C::RotateDirection, &C::SetRotateDirection, TRotateDirection::rdNormal),
        BooleanProp("Shaded", &C::Shaded, &C::SetShaded, true),
        BooleanProp("ShowCaption", &C::ShowCaption, &C::SetShowCaption, false),
        EnumerationProp("Style", &C::Style, &C::SetStyle, TVazToolButtonStyle::tasButton),
        BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, true),
        NotStored(StringProp("Version", &C::Version, [](C&, const String&) {}))};
    std::vector<TPropInfo> Chosen;
    for (const TPropInfo& Row : All)
        if (std::find_if(Names.begin(), Names.end(), [&](const char* N) { return Row.Name == N; }) != Names.end())
            Chosen.push_back(Row);
    return Chosen;
}

const TPropTable* TVazToolBarButton::PublishedProperties() const {
    static const TPropTable Table(
        TVazCustomToolBarControl::PublishedProperties(),
        Rows({"AllowAllUp",  "AutoSize",        "Appearance",    "CanRotate",   "Caption",    "Down",
              "DrawPosition", "DropDownButton", "DropDownMenu",  "DropDownSplit", "Glyph",    "GlyphChecked",
              "GlyphDisabled", "GlyphDown",     "GlyphHot",      "GlyphPosition", "GroupIndex", "ImageIndex",
              "OfficeHint",  "ParentStyler",    "Picture",       "PictureDisabled", "Position", "RotateDirection",
              "Shaded",      "ShowCaption",     "Style",         "Transparent", "Version"}));
    return &Table;
}

const TPropTable* TVazToolBarMenuButton::PublishedProperties() const {
    static const TPropTable Table(
        TVazCustomToolBarControl::PublishedProperties(),
        Rows({"Appearance", "CanRotate", "Caption", "DropDownButton", "DropDownMenu", "DropDownSplit", "Glyph",
              "GlyphChecked", "GlyphDisabled", "GlyphDown", "GlyphHot", "GlyphPosition", "ImageIndex", "OfficeHint",
              "ParentStyler", "Picture", "Position", "Shaded", "ShowCaption", "Version"}));
    return &Table;
}

const TPropTable* TVazToolBarSeparator::PublishedProperties() const {
    using C = TVazToolBarSeparator;
    static const TPropTable Table(
        TVazCustomToolBarControl::PublishedProperties(),
        {EnumerationProp("SeparatorStyle", &C::SeparatorStyle, &C::SetSeparatorStyle, TVazSeparatorStyle::ssOffice2003),
         IntegerProp("LineColor", &C::LineColor, &C::SetLineColor, clBtnShadow)});
    return &Table;
}
