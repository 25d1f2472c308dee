// What form files store of forms.
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

template <>
const std::vector<String>& EnumIdents<TFormBorderStyle>() {
    static const std::vector<String> Idents{"bsNone",   "bsSingle",     "bsSizeable",
                                            "bsDialog", "bsToolWindow", "bsSizeToolWin"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBorderIcon>() {
    static const std::vector<String> Idents{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFormStyle>() {
    static const std::vector<String> Idents{"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPosition>() {
    static const std::vector<String> Idents{"poDesigned",     "poDefault",       "poDefaultPosOnly",
                                            "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                                            "poMainFormCenter", "poOwnerFormCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TWindowState>() {
    static const std::vector<String> Idents{"wsNormal", "wsMinimized", "wsMaximized"};
    return Idents;
}

// The window state last, once the bounds it restores to are read.
const TPropTable* TCustomForm::PublishedProperties() const {
    using C = TCustomForm;
    using enum TBorderIcon;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {ComponentProp("ActiveControl", &C::ActiveControl, &C::SetActiveControl),
         BooleanProp("AlphaBlend", &C::AlphaBlend, &C::SetAlphaBlend, false),
         IntegerProp("AlphaBlendValue", &C::AlphaBlendValue, &C::SetAlphaBlendValue, 255),
         SetProp("BorderIcons", &C::BorderIcons, &C::SetBorderIcons, TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
         EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TFormBorderStyle::bsSizeable),
         PublishedCaption(), EnumerationProp("FormStyle", &C::FormStyle, &C::SetFormStyle, TFormStyle::fsNormal),
         ObjectProp("Icon", &C::Icon), BooleanProp("KeyPreview", &C::KeyPreview, &C::SetKeyPreview, false),
         ComponentProp("Menu", &C::Menu, &C::SetMenu), IntegerProp("PixelsPerInch", &C::PixelsPerInch, &C::SetPixelsPerInch),
         EnumerationProp("Position", &C::Position, &C::SetPosition, TPosition::poDesigned),
         BooleanProp("Scaled", &C::Scaled, &C::SetScaled, true),
         BooleanProp("TransparentColor", &C::TransparentColor, &C::SetTransparentColor, false),
         IntegerProp("TransparentColorValue", &C::TransparentColorValue, &C::SetTransparentColorValue, clBlack),
         EnumerationProp("WindowState", &C::WindowState, &C::SetWindowState, TWindowState::wsNormal)});
    return &Table;
}
