// What form files store of task dialogs, their memo settings and their command-link buttons.
#include "controls/ControlsPrivate.h"
#include "controls/TaskDialog.h"

template <>
const std::vector<String>& EnumIdents<TNonNativeDialog>() {
    static const std::vector<String> Idents{"nndAuto", "nndAlways"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTaskDialogOption>() {
    static const std::vector<String> Idents{"doHyperlinks", "doCommandLinks", "doCommandLinksNoIcon",
                                            "doExpandedDefault", "doExpandedFooter", "doAllowMinimize",
                                            "doVerifyChecked", "doProgressBar", "doProgressBarMarquee", "doTimer",
                                            "doNoDefaultRadioButton", "doAllowDialogCancel", "doSizeToContent",
                                            "doHyperlinkWithoutUAC"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTaskDialogIcon>() {
    static const std::vector<String> Idents{"tiBlank", "tiWarning", "tiQuestion", "tiError", "tiInformation",
                                            "tiNotUsed", "tiShield"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTaskDialogFooterIcon>() {
    static const std::vector<String> Idents{"tfiBlank", "tfiWarning", "tfiQuestion", "tfiError", "tfiInformation",
                                            "tfiShield"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTaskDialogPosition>() {
    static const std::vector<String> Idents{"dpScreenCenter", "dpOwnerFormCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TCommonButton>() {
    static const std::vector<String> Idents{"cbOK", "cbYes", "cbNo", "cbCancel", "cbRetry", "cbClose"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TInputType>() {
    static const std::vector<String> Idents{"itEdit", "itMemo", "itComboEdit", "itComboList", "itDate", "itCustom",
                                            "itNone", "itTime", "itPassword"};
    return Idents;
}

const TPropTable* TTaskDialogButton::PublishedProperties() const {
    using C = TTaskDialogButton;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {IntegerProp("BackColor", &C::BackColor, &C::SetBackColor, clNone),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clNone),
         IntegerProp("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot, clNone),
         IntegerProp("BorderColorDown", &C::BorderColorDown, &C::SetBorderColorDown, clNone),
         ObjectProp("HeadingFont", &C::HeadingFont), IntegerProp("ModalResult", &C::ModalResult, &C::SetModalResult, 0),
         BooleanProp("MultiLine", &C::MultiLine, &C::SetMultiLine, true), ObjectProp("Picture", &C::Picture),
         ObjectProp("PictureHot", &C::PictureHot), ObjectProp("PictureDown", &C::PictureDown),
         ObjectProp("PictureDisabled", &C::PictureDisabled)});
    return &Table;
}

const TPropTable* TInputMemoSettings::PublishedProperties() const {
    using C = TInputMemoSettings;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("WantReturns", &C::WantReturns, &C::SetWantReturns, false),
                                   IntegerProp("Height", &C::Height, &C::SetHeight, 60)});
    return &Table;
}

// The common buttons, the default buttons, the footer's text colour and the options have no
// stored default: a form always carries them.
std::vector<TPropInfo> TCustomVazTaskDialog::PublishedRows(std::vector<TPropInfo> Own,
                                                           std::initializer_list<const char*> Names) {
    using C = TCustomVazTaskDialog;
    static const std::vector<TPropInfo> All{
        StringProp("Title", &C::Title, &C::SetTitle),
        StringProp("Content", &C::Content, &C::SetContent),
        StringProp("Footer", &C::Footer, &C::SetFooter),
        StringProp("Instruction", &C::Instruction, &C::SetInstruction),
        SetProp("CommonButtons", &C::CommonButtons, &C::SetCommonButtons),
        StringProp("ExpandedText", &C::ExpandedText, &C::SetExpandedText),
        StringProp("CollapsControlText", &C::CollapsControlText, &C::SetCollapsControlText),
        StringProp("ExpandControlText", &C::ExpandControlText, &C::SetExpandControlText),
        StringProp("VerificationText", &C::VerificationText, &C::SetVerificationText),
        ObjectProp("CustomButtons", &C::CustomButtons),
        ObjectProp("CustomIcon", &C::CustomIcon),
        SetProp("Options", &C::Options, &C::SetOptions),
        ObjectProp("RadioButtons", &C::RadioButtons),
        IntegerProp("HelpContext", &C::HelpContext, &C::SetHelpContext, 0),
        IntegerProp("ProgressBarMin", &C::ProgressBarMin, &C::SetProgressBarMin, 0),
        IntegerProp("ProgressBarMax", &C::ProgressBarMax, &C::SetProgressBarMax, 100),
        BooleanProp("AutoClose", &C::AutoClose, &C::SetAutoClose, false),
        IntegerProp("AutoCloseTimeOut", &C::AutoCloseTimeOut, &C::SetAutoCloseTimeOut, 0),
        EnumerationProp("Icon", &C::Icon, &C::SetIcon, TTaskDialogIcon::tiBlank),
        EnumerationProp("FooterIcon", &C::FooterIcon, &C::SetFooterIcon, TTaskDialogFooterIcon::tfiBlank),
        IntegerProp("DefaultButton", &C::DefaultButton, &C::SetDefaultButton),
        IntegerProp("DefaultRadioButton", &C::DefaultRadioButton, &C::SetDefaultRadioButton),
        EnumerationProp("DialogPosition", &C::DialogPosition, &C::SetDialogPosition,
                        TTaskDialogPosition::dpScreenCenter),
        BooleanProp("ApplicationIsParent", &C::ApplicationIsParent, &C::SetApplicationIsParent, false),
        IntegerProp("NonNativeMinFormWidth", &C::NonNativeMinFormWidth, &C::SetNonNativeMinFormWidth, 350),
        EnumerationProp("NonNativeDialog", &C::NonNativeDialog, &C::SetNonNativeDialog, TNonNativeDialog::nndAuto),
        // The input dialog's own defaults: only it publishes these.
        EnumerationProp("InputType", &C::InputType, &C::SetInputType, TInputType::itEdit),
        StringProp("InputText", &C::InputText, &C::SetInputText),
        ObjectProp("InputItems", &C::InputItems),
        ComponentProp("InputControl", &C::InputControl, &C::SetInputControl),
        ComponentProp("FocusControl", &C::FocusControl, &C::SetFocusControl),
        IntegerProp("InputDropDownCount", &C::InputDropDownCount, &C::SetInputDropDownCount, 8),
        IntegerProp("FooterColor", &C::FooterColor, &C::SetFooterColor, 0xF0F0F0),
        IntegerProp("InputMaxLength", &C::InputMaxLength, &C::SetInputMaxLength, 0),
        StringProp("DateTimeFormat", &C::DateTimeFormat, &C::SetDateTimeFormat),
        IntegerProp("FooterTextColor", &C::FooterTextColor, &C::SetFooterTextColor),
        ObjectProp("InputMemoSettings", &C::InputMemoSettings),
        StringProp("Version", &C::Version, &C::SetVersion)};
    Own.insert(Own.end(), All.begin(), All.end());
    return VazControls::PickRows(Own, Names);
}

const TPropTable* TVazTaskDialog::PublishedProperties() const {
    static const TPropTable Table(
        TCustomVazTaskDialog::PublishedProperties(),
        PublishedRows({}, {"AutoClose", "AutoCloseTimeOut", "CustomButtons", "CustomIcon", "RadioButtons",
                           "CommonButtons", "DefaultButton", "DefaultRadioButton", "DialogPosition", "ExpandedText",
                           "Footer", "FooterIcon", "FooterTextColor", "HelpContext", "Icon", "Title", "Instruction",
                           "Content", "ExpandControlText", "CollapsControlText", "Options", "ApplicationIsParent",
                           "VerificationText", "NonNativeDialog", "NonNativeMinFormWidth", "ProgressBarMin",
                           "ProgressBarMax", "Version"}));
    return &Table;
}

const TPropTable* TVazInputTaskDialog::PublishedProperties() const {
    using C = TVazInputTaskDialog;
    static const TPropTable Table(
        TCustomVazTaskDialog::PublishedProperties(),
        PublishedRows({BooleanProp("ExpandedDefault", &C::ExpandedDefault, &C::SetExpandedDefault, false)},
                      {"AutoClose", "AutoCloseTimeOut", "ApplicationIsParent", "CustomButtons", "CustomIcon",
                       "CommonButtons", "DateTimeFormat", "DefaultButton", "DialogPosition", "ExpandedDefault",
                       "ExpandedText", "Footer", "FooterColor", "FooterIcon", "FooterTextColor", "Icon", "InputControl",
                       "FocusControl", "InputDropDownCount", "InputMaxLength", "InputType", "InputText", "InputItems",
                       "InputMemoSettings", "Instruction", "NonNativeMinFormWidth", "Title", "Content",
                       "ExpandControlText", "CollapsControlText", "VerificationText"}));
    return &Table;
}
