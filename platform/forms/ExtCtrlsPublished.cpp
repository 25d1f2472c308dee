// What form files store of panels, bevels, shapes, images, splitters and radio groups.
#include "platform/forms/ExtCtrls.h"

template <>
const std::vector<String>& EnumIdents<TBevelCut>() {
    static const std::vector<String> Idents{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBevelShape>() {
    static const std::vector<String> Idents{"bsBox",      "bsFrame",     "bsTopLine", "bsBottomLine",
                                            "bsLeftLine", "bsRightLine", "bsSpacer"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBevelStyle>() {
    static const std::vector<String> Idents{"bsLowered", "bsRaised"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TShapeType>() {
    static const std::vector<String> Idents{"stRectangle", "stSquare", "stRoundRect",
                                            "stRoundSquare", "stEllipse", "stCircle"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVerticalAlignment>() {
    static const std::vector<String> Idents{"taAlignTop", "taAlignBottom", "taVerticalCenter"};
    return Idents;
}

const TPropTable* TCustomPanel::PublishedProperties() const {
    using C = TCustomPanel;
    using enum TBorderStyle;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TAlignment::taCenter),
         EnumerationProp("BevelInner", &C::BevelInner, &C::SetBevelInner, TBevelCut::bvNone),
         EnumerationProp("BevelOuter", &C::BevelOuter, &C::SetBevelOuter, TBevelCut::bvRaised),
         IntegerProp("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, 1),
         EnumerationProp(
             "BorderStyle", [](const C& S) { return S.BorderSingle() ? bsSingle : bsNone; },
             [](C& S, TBorderStyle V) { S.SetBorderSingle(V == bsSingle); }, bsNone),
         IntegerProp("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 0), PublishedCaption(),
         BooleanProp("FullRepaint", &C::FullRepaint, &C::SetFullRepaint, true),
         BooleanProp("ShowCaption", &C::ShowCaption, &C::SetShowCaption, true),
         EnumerationProp("VerticalAlignment", &C::VerticalAlignment, &C::SetVerticalAlignment,
                         TVerticalAlignment::taVerticalCenter)});
    return &Table;
}

const TPropTable* TBevel::PublishedProperties() const {
    using C = TBevel;
    static const TPropTable Table(TGraphicControl::PublishedProperties(),
                                  {EnumerationProp("Shape", &C::Shape, &C::SetShape, TBevelShape::bsBox),
                                   EnumerationProp("Style", &C::Style, &C::SetStyle, TBevelStyle::bsLowered)});
    return &Table;
}

const TPropTable* TShape::PublishedProperties() const {
    using C = TShape;
    static const TPropTable Table(TGraphicControl::PublishedProperties(),
                                  {ObjectProp("Brush", &C::Brush), ObjectProp("Pen", &C::Pen),
                                   EnumerationProp("Shape", &C::Shape, &C::SetShape, TShapeType::stRectangle)});
    return &Table;
}

const TPropTable* TImage::PublishedProperties() const {
    using C = TImage;
    static const TPropTable Table(TGraphicControl::PublishedProperties(),
                                  {BooleanProp("Center", &C::Center, &C::SetCenter, false),
                                   ObjectProp("Picture", &C::Picture),
                                   BooleanProp("Proportional", &C::Proportional, &C::SetProportional, false),
                                   BooleanProp("Stretch", &C::Stretch, &C::SetStretch, false),
                                   BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false)});
    return &Table;
}

const TPropTable* TSplitter::PublishedProperties() const {
    using C = TSplitter;
    static const TPropTable Table(TGraphicControl::PublishedProperties(),
                                  {IntegerProp("MinSize", &C::MinSize, &C::SetMinSize, 30)});
    return &Table;
}

// ItemIndex after the items it picks from.
const TPropTable* TCustomRadioGroup::PublishedProperties() const {
    using C = TCustomRadioGroup;
    static const TPropTable Table(TCustomGroupBox::PublishedProperties(),
                                  {IntegerProp("Columns", &C::Columns, &C::SetColumns, 1),
                                   ObjectProp("Items", &C::Items),
                                   IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1)});
    return &Table;
}
