// What form files store of controls: their published properties.
#include "platform/forms/Controls.h"

#include <algorithm>

#include "platform/forms/ActnList.h"
#include "platform/forms/Menus.h"

template <>
const std::vector<String>& EnumIdents<TAlign>() {
    static const std::vector<String> Idents{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TAnchorKind>() {
    static const std::vector<String> Idents{"akLeft", "akTop", "akRight", "akBottom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBiDiMode>() {
    static const std::vector<String> Idents{"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                            "bdRightToLeftReadingOnly"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDragMode>() {
    static const std::vector<String> Idents{"dmManual", "dmAutomatic"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDragKind>() {
    static const std::vector<String> Idents{"dkDrag", "dkDock"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBorderStyle>() {
    static const std::vector<String> Idents{"bsNone", "bsSingle"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<THelpType>() {
    static const std::vector<String> Idents{"htKeyword", "htContext"};
    return Idents;
}

const TPropTable* TSizeConstraints::PublishedProperties() const {
    using C = TSizeConstraints;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {IntegerProp("MaxHeight", &C::MaxHeight, &C::SetMaxHeight, 0),
                                   IntegerProp("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, 0),
                                   IntegerProp("MinHeight", &C::MinHeight, &C::SetMinHeight, 0),
                                   IntegerProp("MinWidth", &C::MinWidth, &C::SetMinWidth, 0)});
    return &Table;
}

namespace {

// Margins and padding differ in their defaults only.
std::vector<TPropInfo> MarginRows(Integer Default) {
    using C = TMargins;
    return {IntegerProp("Left", &C::Left, &C::SetLeft, Default), IntegerProp("Top", &C::Top, &C::SetTop, Default),
            IntegerProp("Right", &C::Right, &C::SetRight, Default),
            IntegerProp("Bottom", &C::Bottom, &C::SetBottom, Default)};
}

// Whether a form file keeps anything of Object (constraints, margins, padding): a row away from
// its default. One never made holds the defaults, and only the objects a control made are asked.
bool KeepsAny(TPersistent* Object) {
    const std::vector<const TPropInfo*>& Rows = Object->PublishedProperties()->Rows();
    return std::any_of(Rows.begin(), Rows.end(),
                       [Object](const TPropInfo* Row) { return Row->GetOrd(Object) != Row->Default; });
}

}  // namespace

const TPropTable* TMargins::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(), MarginRows(3));
    return &Table;
}

const TPropTable* TPadding::PublishedProperties() const {
    static const TPropTable Table(TMargins::PublishedProperties(), MarginRows(0));
    return &Table;
}

TPropInfo TControl::PublishedCaption() { return StringProp("Caption", &TControl::Caption, &TControl::SetCaption); }

TPropInfo TControl::PublishedText() { return StringProp("Text", &TControl::Text, &TControl::SetText); }

// The font, colour, hint switch and reading order are stored only where the control does not
// take its parent's; constraints and margins, made on first use, only when they hold more than
// their defaults.
const TPropTable* TControl::PublishedProperties() const {
    using C = TControl;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {IntegerProp("Left", &C::Left, &C::SetLeft), IntegerProp("Top", &C::Top, &C::SetTop),
         IntegerProp("Width", &C::Width, &C::SetWidth), IntegerProp("Height", &C::Height, &C::SetHeight),
         ComponentProp("Action", &C::Action, &C::SetAction),
         EnumerationProp("Align", &C::Align, &C::SetAlign, TAlign::alNone),
         BooleanProp("AlignWithMargins", &C::AlignWithMargins, &C::SetAlignWithMargins, false),
         SetProp("Anchors", &C::Anchors, &C::SetAnchors, TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop}),
         StoredWhen(EnumerationProp("BiDiMode", &C::BiDiMode, &C::SetBiDiMode),
                    [](const C& S) { return !S.ParentBiDiMode(); }),
         StoredWhen(IntegerProp("Color", &C::Color, &C::SetColor), [](const C& S) { return !S.ParentColor(); }),
         StoredWhen(ObjectProp("Constraints", &C::Constraints),
                    [](const C& S) { return S.FConstraints && KeepsAny(S.FConstraints.get()); }),
         IntegerProp("Cursor", &C::Cursor, &C::SetCursor, crDefault),
         IntegerProp("DragCursor", &C::DragCursor, &C::SetDragCursor, crDrag),
         EnumerationProp("DragKind", &C::DragKind, &C::SetDragKind, TDragKind::dkDrag),
         EnumerationProp("DragMode", &C::DragMode, &C::SetDragMode, TDragMode::dmManual),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         StoredWhen(ObjectProp("Font", &C::Font), [](const C& S) { return !S.ParentFont(); }),
         IntegerProp("HelpContext", &C::HelpContext, &C::SetHelpContext, 0),
         StringProp("HelpKeyword", &C::HelpKeyword, &C::SetHelpKeyword),
         EnumerationProp("HelpType", &C::HelpType, &C::SetHelpType, THelpType::htContext),
         StringProp("Hint", &C::Hint, &C::SetHint),
         StoredWhen(ObjectProp("Margins", &C::Margins), [](const C& S) { return S.FMargins && KeepsAny(S.FMargins.get()); }),
         BooleanProp("ParentBiDiMode", &C::ParentBiDiMode, &C::SetParentBiDiMode, true),
         BooleanProp("ParentColor", &C::ParentColor, &C::SetParentColor, true),
         BooleanProp("ParentFont", &C::ParentFont, &C::SetParentFont, true),
         BooleanProp("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true),
         ComponentProp("PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
         StoredWhen(BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint),
                    [](const C& S) { return !S.ParentShowHint(); }),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

const TPropTable* TWinControl::PublishedProperties() const {
    using C = TWinControl;
    static const TPropTable Table(
        TControl::PublishedProperties(),
        {StoredWhen(BooleanProp("Ctl3D", &C::Ctl3D, &C::SetCtl3D), [](const C& S) { return !S.ParentCtl3D(); }),
         BooleanProp("DockSite", &C::DockSite, &C::SetDockSite, false),
         BooleanProp("DoubleBuffered", &C::DoubleBuffered, &C::SetDoubleBuffered, false),
         StoredWhen(ObjectProp("Padding", &C::Padding), [](const C& S) { return S.FPadding && KeepsAny(S.FPadding.get()); }),
         BooleanProp("ParentCtl3D", &C::ParentCtl3D, &C::SetParentCtl3D, true),
         IntegerProp("TabOrder", &C::TabOrder, &C::SetTabOrder, -1), PublishedTabStop(false)});
    return &Table;
}

TPropInfo TWinControl::PublishedTabStop(bool Default) {
    return BooleanProp("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, Default);
}
