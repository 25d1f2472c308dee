// What form files store of progress bars and status bars.
#include "platform/forms/ComCtrls.h"

template <>
const std::vector<String>& EnumIdents<TProgressBarStyle>() {
    static const std::vector<String> Idents{"pbstNormal", "pbstMarquee"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TProgressBarOrientation>() {
    static const std::vector<String> Idents{"pbHorizontal", "pbVertical"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TStatusPanelStyle>() {
    static const std::vector<String> Idents{"psText", "psOwnerDraw"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TStatusPanelBevel>() {
    static const std::vector<String> Idents{"pbNone", "pbLowered", "pbRaised"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTabPosition>() {
    static const std::vector<String> Idents{"tpTop", "tpBottom", "tpLeft", "tpRight"};
    return Idents;
}

// Min and Max before the position that must lie between them.
const TPropTable* TProgressBar::PublishedProperties() const {
    using C = TProgressBar;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {IntegerProp("Max", &C::Max, &C::SetMax, 100), IntegerProp("Min", &C::Min, &C::SetMin, 0),
         IntegerProp("MarqueeInterval", &C::MarqueeInterval, &C::SetMarqueeInterval, 10),
         EnumerationProp("Orientation", &C::Orientation, &C::SetOrientation, TProgressBarOrientation::pbHorizontal),
         IntegerProp("Position", &C::Position, &C::SetPosition, 0), BooleanProp("Smooth", &C::Smooth, &C::SetSmooth, false),
         IntegerProp("Step", &C::Step, &C::SetStep, 10),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TProgressBarStyle::pbstNormal)});
    return &Table;
}

const TPropTable* TStatusPanel::PublishedProperties() const {
    using C = TStatusPanel;
    static const TPropTable Table(
        TCollectionItem::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taLeftJustify),
         EnumerationProp("Bevel", &C::Bevel, &C::SetBevel, TStatusPanelBevel::pbLowered),
         EnumerationProp("Style", &C::Style, &C::SetStyle, TStatusPanelStyle::psText),
         StringProp("Text", &C::Text, &C::SetText), IntegerProp("Width", &C::Width, &C::SetWidth, 50)});
    return &Table;
}

const TPropTable* TStatusBar::PublishedProperties() const {
    using C = TStatusBar;
    static const TPropTable Table(TCustomControl::PublishedProperties(),
                                  {CollectionProp("Panels", &C::Panels),
                                   BooleanProp("SimplePanel", &C::SimplePanel, &C::SetSimplePanel, false),
                                   StringProp("SimpleText", &C::SimpleText, &C::SetSimpleText),
                                   BooleanProp("SizeGrip", &C::SizeGrip, &C::SetSizeGrip, true)});
    return &Table;
}

const TPropTable* TTabSheet::PublishedProperties() const {
    using C = TTabSheet;
    static const TPropTable Table(TCustomControl::PublishedProperties(),
                                  {PublishedCaption(), BooleanProp("TabVisible", &C::TabVisible, &C::SetTabVisible, true),
                                   NotStored(BooleanProp("Visible", &C::Visible, &C::SetVisible))});
    return &Table;
}

// The active page is a reference, set once the pages are read.
const TPropTable* TPageControl::PublishedProperties() const {
    using C = TPageControl;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {ComponentProp("ActivePage", &C::ActivePage, &C::SetActivePage),
         IntegerProp("TabHeight", [](const C& S) { return S.FTabHeight; }, &C::SetTabHeight, 0),
         EnumerationProp("TabPosition", &C::TabPosition, &C::SetTabPosition, TTabPosition::tpTop)});
    return &Table;
}
