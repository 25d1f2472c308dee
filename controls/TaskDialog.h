// Task dialogs: a modal message window with a main instruction, content, icons, common and custom
// buttons (push buttons or command links), radio buttons, a verification box, an expandable
// text, a footer, a progress bar, a timer and links; and the input task dialog, which asks for one
// value. The dialog is built as a form of its own (TVazMessageForm); unattended, Execute shows
// nothing and takes the answer that changes nothing.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/SysUtils.h"

enum class TNonNativeDialog { nndAuto, nndAlways };
enum class TTaskDialogOption {
    doHyperlinks, doCommandLinks, doCommandLinksNoIcon, doExpandedDefault, doExpandedFooter,
    doAllowMinimize, doVerifyChecked, doProgressBar, doProgressBarMarquee, doTimer,
    doNoDefaultRadioButton, doAllowDialogCancel, doSizeToContent, doHyperlinkWithoutUAC
};
using TTaskDialogOptions = TSet<TTaskDialogOption>;
enum class TTaskDialogIcon { tiBlank, tiWarning, tiQuestion, tiError, tiInformation, tiNotUsed, tiShield };
enum class TTaskDialogFooterIcon { tfiBlank, tfiWarning, tfiQuestion, tfiError, tfiInformation, tfiShield };
enum class TTaskDialogProgressState { psNormal, psError, psPaused };
enum class TTaskDialogPosition { dpScreenCenter, dpOwnerFormCenter };
enum class TCommonButton { cbOK, cbYes, cbNo, cbCancel, cbRetry, cbClose };
using TCommonButtons = TSet<TCommonButton>;
enum class TInputType { itEdit, itMemo, itComboEdit, itComboList, itDate, itCustom, itNone, itTime, itPassword };

// The identifiers form files write (TaskDialogPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TNonNativeDialog>();
template <>
const std::vector<String>& EnumIdents<TTaskDialogOption>();
template <>
const std::vector<String>& EnumIdents<TTaskDialogIcon>();
template <>
const std::vector<String>& EnumIdents<TTaskDialogFooterIcon>();
template <>
const std::vector<String>& EnumIdents<TTaskDialogPosition>();
template <>
const std::vector<String>& EnumIdents<TCommonButton>();
template <>
const std::vector<String>& EnumIdents<TInputType>();

using TTaskDialogButtonClickEvent = std::function<void(TObject* Sender, Integer ButtonID)>;
using TTaskDialogHyperlinkClickEvent = std::function<void(TObject* Sender, const String& HRef)>;
using TTaskDialogVerifyClickEvent = std::function<void(TObject* Sender, bool Checked)>;
using TTaskDialogCloseEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TTaskDialogProgressEvent = std::function<void(TObject* Sender, Integer& Pos, TTaskDialogProgressState& State)>;
using TInputGetTextEvent = std::function<void(TObject* Sender, String& Text)>;
using TInputSetTextEvent = std::function<void(TObject* Sender, const String& Text)>;
using TValidateInputTextEvent =
    std::function<void(TObject* Sender, String& NewValue, Integer Data, Integer ModalResult, bool& IsValid)>;

// ---------------------------------------------------------------------------------------------
// Text routines of the dialog's texts. A line break is the two characters backslash and "n"
// typed into a text, or a CR (taken as the start of CR LF).

// Text without the spaces at its start and end; tabs and line breaks stay.
String TrimSpaces(const String& Text);
// Holds backslash "n" and no ":" backslash (a path is no line break).
bool HasLiteralLineBreak(const String& Text);
// Appends the lines of Text to Lines: split at backslash "n" pairs while any remain, then at
// CRs, each line trimmed of spaces.
void SplitTextLines(const String& Text, TStrings* Lines);
// The size of Text as a command link draws it: the first line in HeadingFont, the others in
// TextFont; Padded adds room around the lines. Format adds DrawText flags (reading order).
void MeasureTextLines(TCanvas* Canvas, const String& Text, TFont* HeadingFont, TFont* TextFont, UINT Format,
                      Integer& Width, Integer& Height, bool MultiLine, bool Padded);

// ---------------------------------------------------------------------------------------------
// TTaskDialogButton: the command link and the expand button of the dialog.

class TTaskDialogButton : public TCustomControl {
public:
    explicit TTaskDialogButton(TComponent* AOwner);
    ~TTaskDialogButton() override;
    const TPropTable* PublishedProperties() const override;

    TBitmap* Picture() const { return FGlyph.get(); }
    void SetPicture(TBitmap* Value);
    TBitmap* PictureHot() const { return FGlyphHot.get(); }
    void SetPictureHot(TBitmap* Value) { FGlyphHot->Assign(Value); }
    TBitmap* PictureDown() const { return FGlyphDown.get(); }
    void SetPictureDown(TBitmap* Value) { FGlyphDown->Assign(Value); }
    TBitmap* PictureDisabled() const { return FGlyphDisabled.get(); }
    void SetPictureDisabled(TBitmap* Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { FBorderColor = Value; }
    TColor BorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(TColor Value) { FBorderColorHot = Value; }
    TColor BorderColorDown() const { return FBorderColorDown; }
    void SetBorderColorDown(TColor Value) { FBorderColorDown = Value; }
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value) { FBackColor = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    TFont* HeadingFont() const { return FHeadingFont.get(); }
    void SetHeadingFont(TFont* Value) { FHeadingFont->Assign(Value); }
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value) { FMultiLine = Value; }

    // Gives the form it sits on the button's modal result, then raises OnClick.
    void Click() override;

protected:
    void Paint() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    TBitmap* CurrentGlyph() const;
    void DrawCaption(TCanvas* C, TRect R);

    std::unique_ptr<TBitmap> FGlyph, FGlyphDisabled, FGlyphDown, FGlyphHot;
    bool FMouseInControl = false;
    bool FMouseDown = false;
    TColor FBorderColorDown = clNone;
    TColor FBorderColorHot = clNone;
    TColor FBorderColor = clNone;  // kept for the form file; no state draws it
    TModalResult FModalResult = mrNone;
    std::unique_ptr<TFont> FHeadingFont;
    bool FAutoFocus = false;
    TColor FBackColor = clNone;
    bool FMultiLine = true;
};

// ---------------------------------------------------------------------------------------------
// TInputMemoSettings: the input dialog's memo.

class TInputMemoSettings : public TPersistent {
public:
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    Integer Height() const { return FHeight; }
    // Takes a new height only while the stored one is 0 or more.
    void SetHeight(Integer Value);

private:
    bool FWantReturns = false;
    Integer FHeight = 60;
};

// ---------------------------------------------------------------------------------------------
// TCustomVazTaskDialog, TVazTaskDialog

class TVazMessageForm;

class TCustomVazTaskDialog : public TComponent {
public:
    explicit TCustomVazTaskDialog(TComponent* AOwner);
    ~TCustomVazTaskDialog() override;

    // The id of the button that ended the dialog: 1 OK, 2 Cancel, 3 Close, 4 Retry, 6 Yes, 7 No,
    // 100 + index for a custom button. Afterwards RadioButtonResult and VerifyResult hold the
    // radio button (200 + index) and the verification box.
    virtual Integer Execute();
    // X and Y place the dialog's left and top edge; -1 keeps the default placement.
    virtual Integer ExecuteAt(Integer X, Integer Y);
    void Clear();
    // Clicks or enables a shown button: a common one by its result (Close answers to 3 and 8), a
    // custom one by 100 + index. A disabled button is not clicked.
    void ClickButton(Integer ButtonID);
    void EnableButton(Integer ButtonID, bool Enabled);
    // The system dialog's shield on a button; the dialog built here has none.
    void ElevateButton(Integer ButtonID, bool Enabled);
    void Close();

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    const String& Content() const { return FContent; }
    void SetContent(const String& Value);
    const String& Footer() const { return FFooter; }
    void SetFooter(const String& Value);
    const String& Instruction() const { return FInstruction; }
    void SetInstruction(const String& Value);
    const String& ExpandedText() const { return FExpandedText; }
    void SetExpandedText(const String& Value);
    const String& CollapsControlText() const { return FCollapsControlText; }
    void SetCollapsControlText(const String& Value) { FCollapsControlText = Value; }
    const String& ExpandControlText() const { return FExpandControlText; }
    void SetExpandControlText(const String& Value) { FExpandControlText = Value; }
    const String& VerificationText() const { return FVerifyText; }
    void SetVerificationText(const String& Value) { FVerifyText = Value; }
    TCommonButtons CommonButtons() const { return FCommonButtons; }
    void SetCommonButtons(TCommonButtons Value) { FCommonButtons = Value; }
    TStrings* CustomButtons() const { return FCustomButtons.get(); }
    void SetCustomButtons(TStrings* Value) { FCustomButtons->Assign(Value); }
    TStrings* RadioButtons() const { return FRadioButtons.get(); }
    void SetRadioButtons(TStrings* Value) { FRadioButtons->Assign(Value); }
    TIcon* CustomIcon() const { return FCustomIcon.get(); }
    void SetCustomIcon(TIcon* Value) { FCustomIcon->Assign(Value); }
    TTaskDialogOptions Options() const { return FOptions; }
    void SetOptions(TTaskDialogOptions Value) { FOptions = Value; }
    TTaskDialogIcon Icon() const { return FIcon; }
    void SetIcon(TTaskDialogIcon Value) { FIcon = Value; }
    TTaskDialogFooterIcon FooterIcon() const { return FFooterIcon; }
    void SetFooterIcon(TTaskDialogFooterIcon Value) { FFooterIcon = Value; }
    // 0: chosen by the buttons shown; -1: none.
    Integer DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(Integer Value) { FDefaultButton = Value; }
    Integer DefaultRadioButton() const { return FDefaultRadioButton; }
    void SetDefaultRadioButton(Integer Value) { FDefaultRadioButton = Value; }
    Integer RadioButtonResult() const { return FButtonResult; }
    void SetRadioButtonResult(Integer Value) { FButtonResult = Value; }
    bool VerifyResult() const { return FVerifyResult; }
    void SetVerifyResult(bool Value) { FVerifyResult = Value; }
    Integer HelpContext() const { return FHelpContext; }
    void SetHelpContext(Integer Value) { FHelpContext = Value; }
    Integer ProgressBarMin() const { return FProgressBarMin; }
    void SetProgressBarMin(Integer Value) { FProgressBarMin = Value; }
    Integer ProgressBarMax() const { return FProgressBarMax; }
    void SetProgressBarMax(Integer Value) { FProgressBarMax = Value; }
    bool AutoClose() const { return FAutoClose; }
    void SetAutoClose(bool Value) { FAutoClose = Value; }
    // Milliseconds; 0 or less never closes.
    Integer AutoCloseTimeOut() const { return FAutoCloseTimeout; }
    void SetAutoCloseTimeOut(Integer Value) { FAutoCloseTimeout = Value; }
    // Milliseconds counted since the dialog showed.
    Integer AutoCloseCounter() const { return FAutoCloseCounter; }
    TTaskDialogPosition DialogPosition() const { return FDlgPosition; }
    void SetDialogPosition(TTaskDialogPosition Value) { FDlgPosition = Value; }
    bool ApplicationIsParent() const { return FApplicationIsParent; }
    void SetApplicationIsParent(bool Value) { FApplicationIsParent = Value; }
    bool AlwaysOnTop() const { return FAlwaysOnTop; }
    void SetAlwaysOnTop(bool Value) { FAlwaysOnTop = Value; }
    HWND ModalParent() const { return FModalParent; }
    void SetModalParent(HWND Value) { FModalParent = Value; }
    // The least client width at 96 dots per inch.
    Integer NonNativeMinFormWidth() const { return FMinFormWidth; }
    void SetNonNativeMinFormWidth(Integer Value) { FMinFormWidth = Value; }
    // Kept for form files: there is no system task dialog here, the dialog is always built.
    TNonNativeDialog NonNativeDialog() const { return FNonNativeDialog; }
    void SetNonNativeDialog(TNonNativeDialog Value) { FNonNativeDialog = Value; }
    TColor FooterColor() const { return FFooterColor; }
    void SetFooterColor(TColor Value) { FFooterColor = Value; }
    TColor FooterLineColor() const { return FFooterLineColor; }
    void SetFooterLineColor(TColor Value) { FFooterLineColor = Value; }
    TColor FooterTextColor() const { return FFooterTextColor; }
    void SetFooterTextColor(TColor Value) { FFooterTextColor = Value; }
    bool MultiLineButtons() const { return FMultiLineButtons; }
    void SetMultiLineButtons(bool Value) { FMultiLineButtons = Value; }
    Integer DefaultButtonHeight() const { return FDefaultButtonHeight; }
    void SetDefaultButtonHeight(Integer Value) { FDefaultButtonHeight = Value; }
    // Kept for form files; the layout does not read it.
    Integer DefaultButtonWidth() const { return FDefaultButtonWidth; }
    void SetDefaultButtonWidth(Integer Value) { FDefaultButtonWidth = Value; }
    // The window of the dialog while it shows (and of the last one after).
    HWND hWnd() const { return FhWnd; }
    TVazMessageForm* DialogForm() const { return FDialogForm; }
    String Version() const;
    void SetVersion(const String&) {}

    // The input control (TVazInputTaskDialog).
    TInputType InputType() const { return FInputType; }
    void SetInputType(TInputType Value) { FInputType = Value; }
    const String& InputText() const { return FInputText; }
    void SetInputText(const String& Value) { FInputText = Value; }
    TStrings* InputItems() const { return FInputItems.get(); }
    void SetInputItems(TStrings* Value) { FInputItems->Assign(Value); }
    TWinControl* InputControl() const { return FInputControl; }
    void SetInputControl(TWinControl* Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    Integer InputDropDownCount() const { return FInputDropDownCount; }
    void SetInputDropDownCount(Integer Value) { FInputDropDownCount = Value; }
    Integer InputMaxLength() const { return FInputMaxLength; }
    void SetInputMaxLength(Integer Value) { FInputMaxLength = Value; }
    Integer InputItemIndex() const { return FInputItemIndex; }
    void SetInputItemIndex(Integer Value) { FInputItemIndex = Value; }
    TDateTime InputDateTime() const { return FInputDateTime; }
    void SetInputDateTime(TDateTime Value) { FInputDateTime = Value; }
    const String& DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const String& Value) { FDateTimeFormat = Value; }
    TInputMemoSettings* InputMemoSettings() const { return FInputMemoSettings.get(); }
    void SetInputMemoSettings(TInputMemoSettings* Value) { FInputMemoSettings->Assign(Value); }

    TNotifyEvent OnDialogCreated;
    TNotifyEvent OnDialogTimer;
    TNotifyEvent OnAutoClose;
    TTaskDialogHyperlinkClickEvent OnDialogHyperlinkClick;
    TTaskDialogButtonClickEvent OnDialogButtonClick;
    TTaskDialogButtonClickEvent OnDialogRadioClick;
    TTaskDialogVerifyClickEvent OnDialogVerifyClick;
    TTaskDialogProgressEvent OnDialogProgress;
    TTaskDialogCloseEvent OnDialogClose;
    TInputGetTextEvent OnDialogInputGetText;
    TInputSetTextEvent OnDialogInputSetText;

    // The controls the dialog form builds itself from; a descendant may use others.
    virtual TWinControl* CreateButton(TComponent* AOwner);
    virtual TWinControl* CreateRadioButton(TComponent* AOwner);
    virtual void InitRadioButton(TCustomForm* AForm, TWinControl* ARadio, TNotifyEvent AOnClick, Integer AIndex);
    virtual void SetRadioButtonChecked(TWinControl* ARadio, bool AChecked);
    virtual void SetControlText(TWinControl* AControl, const String& AText);
    // A "|" in the text puts the rest into the button's hint.
    virtual void SetButtonCaption(TWinControl* AButton, const String& AText);
    virtual void SetButtonCancel(TWinControl* AButton, bool AValue);
    virtual void SetButtonDefault(TWinControl* AButton, bool AValue);
    virtual void SetButtonModalResult(TWinControl* AButton, Integer AValue);
    virtual void DoAutoClose();
    virtual Integer GetButtonModalResult(TWinControl* AButton);

protected:
    virtual Cardinal GetVersionNr() const { return 0x02000502; }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The published properties named, in that order, from the rows of this class and a
    // descendant's Own: each dialog class publishes its own choice.
    static std::vector<TPropInfo> PublishedRows(std::vector<TPropInfo> Own, std::initializer_list<const char*> Names);
    // Shows the dialog form modally: its modal result, or unattended the answer that changes
    // nothing.
    Integer ExecuteEmulated(Integer X, Integer Y);
    void ResetAutoCloseCounter() { FAutoCloseCounter = 0; }

private:
    friend class TVazMessageForm;
    void DialogFormShow(TObject* Sender);
    void TextChanged();

    String FTitle, FContent, FFooter, FInstruction;
    TCommonButtons FCommonButtons;
    String FExpandedText, FCollapsControlText, FExpandControlText;
    Integer FButtonResult = 0;
    bool FVerifyResult = false;
    String FVerifyText;
    std::unique_ptr<TStringList> FCustomButtons;
    std::unique_ptr<TIcon> FCustomIcon;
    TTaskDialogOptions FOptions;
    std::unique_ptr<TStringList> FRadioButtons;
    HWND FhWnd = nullptr;
    Integer FHelpContext = 0;
    Integer FProgressBarMin = 0, FProgressBarMax = 100;
    bool FAutoClose = false;
    Integer FAutoCloseTimeout = 0;
    Integer FAutoCloseCounter = 0;
    TTaskDialogIcon FIcon = TTaskDialogIcon::tiBlank;
    TTaskDialogFooterIcon FFooterIcon = TTaskDialogFooterIcon::tfiBlank;
    Integer FDefaultButton = 0;
    Integer FDefaultRadioButton = 200;
    TVazMessageForm* FDialogForm = nullptr;
    TTaskDialogPosition FDlgPosition = TTaskDialogPosition::dpScreenCenter;
    bool FApplicationIsParent = false;
    bool FAlwaysOnTop = false;
    HWND FModalParent = nullptr;
    Integer FMinFormWidth = 350;
    TNonNativeDialog FNonNativeDialog = TNonNativeDialog::nndAuto;
    TInputType FInputType = TInputType::itNone;
    String FInputText;
    std::unique_ptr<TStringList> FInputItems;
    TWinControl* FInputControl = nullptr;
    TWinControl* FFocusControl = nullptr;
    Integer FInputDropDownCount = 0;
    TColor FFooterColor = 0xF0F0F0;
    TColor FFooterLineColor = 0xDFDFDF;
    bool FMultiLineButtons = true;
    Integer FInputMaxLength = 0;
    Integer FInputItemIndex = -2;
    TDateTime FInputDateTime = 0;
    String FDateTimeFormat;
    TColor FFooterTextColor = clWindowText;
    Integer FDefaultButtonHeight = 0;
    Integer FDefaultButtonWidth = 0;
    std::unique_ptr<TInputMemoSettings> FInputMemoSettings;
};

class TVazTaskDialog : public TCustomVazTaskDialog {
public:
    using TCustomVazTaskDialog::TCustomVazTaskDialog;
    const TPropTable* PublishedProperties() const override;
};

// Asks for one value below the content: InputType picks the control, InputText brings the
// value in and out. Always the dialog built here.
class TVazInputTaskDialog : public TCustomVazTaskDialog {
public:
    explicit TVazInputTaskDialog(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    // EInvalidOperation "No custom input control assigned" for itCustom without InputControl.
    Integer Execute() override;

    Integer ValidateData() const { return FData; }
    void SetValidateData(Integer Value) { FData = Value; }
    bool ExpandedDefault() const { return FExpandedDefault; }
    void SetExpandedDefault(bool Value) { FExpandedDefault = Value; }

    // Sees the value before the dialog closes; clearing IsValid keeps it open, a changed
    // NewValue then replaces the text.
    TValidateInputTextEvent OnValidateInputText;

private:
    Integer FData = 0;
    bool FExpandedDefault = false;
};

// ---------------------------------------------------------------------------------------------
// TVazMessageForm: the dialog's form, built for one Execute.

class TVazMessageForm : public TForm {
public:
    explicit TVazMessageForm(TComponent* AOwner);
    ~TVazMessageForm() override;

    void BuildTaskDialog(TCustomVazTaskDialog* Dialog);
    void SetPositions();
    // Lays the dialog out again after its texts changed.
    void UpdateDialog();
    void SetExpanded(bool Value);
    void ToggleExpanded(TObject* Sender);
    bool Expanded() const { return FExpanded; }
    void ClickButtonByID(Integer ID);
    void EnableButtonByID(Integer ID, bool Enabled);
    // The link target under a client point, or empty.
    String GetLinkAtPoint(Integer X, Integer Y);
    // The caption, instruction and button captions, between dashed lines.
    String GetFormText();
    // EClipboardException "Cannot open clipboard: %s" when the clipboard is held elsewhere.
    void WriteTextToClipboard(const String& Text);

    Integer MinFormWidth() const { return FMinFormWidth; }
    void SetMinFormWidth(Integer Value) { FMinFormWidth = Value; }
    TEdit* InputEdit() const { return FInputEdit; }
    TComboBox* InputCombo() const { return FInputCombo; }
    TDateTimePicker* InputDate() const { return FInputDate; }
    TMemo* InputMemo() const { return FInputMemo; }
    const std::vector<TWinControl*>& CommonButtonList() const { return FcmBtnList; }
    const std::vector<TWinControl*>& CustomButtonList() const { return FcsBtnList; }
    const std::vector<TWinControl*>& RadioList() const { return FRadioList; }
    TTaskDialogButton* ExpandButton() const { return FExpandButton; }
    TCheckBox* VerificationCheck() const { return FVerificationCheck; }
    TProgressBar* ProgressBar() const { return FProgressBar; }
    TImage* MainIcon() const { return FIcon; }
    TLabel* InstructionLabel() const { return Message; }
    Integer WhiteWindowHeight() const { return FWhiteWindowHeight; }
    TRect GetContentRect();
    TRect GetExpandedTextRect();
    TRect GetFooterRect();

protected:
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    // Copies the input control's value into the dialog.
    virtual void GetInputResult();

private:
    // Building (TaskDialogForm.cpp)
    void AddCommonButtons(Integer BtnH, Integer& CommonW);
    void AddPushButtons(Integer BtnH, Integer& CustomW);
    void AddCommandLinks(Integer BtnH, Integer& MinW);
    void AddImplicitOK(Integer BtnH, Integer& CommonW);
    void AddMainIcon(Integer Y);
    Integer AddRadioButtons(Integer Y, const TRect& R);
    void AddExpandButton(Integer Y);
    Integer AddVerification(Integer Y, const TRect& R, Integer& VerifyW);
    void AddFooter(Integer Y);
    Integer ControlTextsWidth();
    // Painting and interaction (TaskDialogFormInteraction.cpp)
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DialogChar(TMessage& Message);
    void DrawContent();
    void DrawExpandedText();
    void DrawExpandLabel();
    void DrawFooter();
    void DrawPlainOrMarkup(const String& Text, TRect R);
    void OpenLink(const String& Link);
    void TimerTick(TObject* Sender);
    void ButtonClick(TObject* Sender);
    void VerifyClick(TObject* Sender);
    void RadioClick(TObject* Sender);
    TWinControl* FindButtonByID(Integer ID);
    bool InputEditHasSelection();
    // The input control (TaskDialogInput.cpp)
    void CreateInputControl(Integer X, Integer T, Integer& MinW);
    void FitInputControl(Integer X, Integer T);
    Integer PlaceInputControl(Integer Y, bool HasContent);
    void FocusInputControl(bool Reopened);
    bool ValidateInput();
    void ShowValidatedValue();
    void ReturnInputControl();
    // Shared measures
    TPoint AverageCharSize();
    Double Scale();
    Integer Scaled(Double Value) { return Integer(Round(Value * Scale())); }
    TSize MeasureWrapped(const String& Text, Integer Limit);
    TRect MeasureInstruction();
    TSize MeasureMarkup(const String& Text, const TRect& R, bool Only);
    String HintLinkAt(const String& Text, const TRect& R, Integer X, Integer Y);
    void DrawMarkup(const String& Text, const TRect& R);

    TLabel* Message = nullptr;
    Integer FHorzMargin = 0, FVertMargin = 0, FHorzSpacing = 0, FVertSpacing = 0;
    TTaskDialogButton* FExpandButton = nullptr;
    bool FExpanded = true;
    std::vector<TWinControl*> FcmBtnList;
    std::vector<TWinControl*> FcsBtnList;
    TCustomVazTaskDialog* FTaskDialog = nullptr;
    TImage* FFooterIcon = nullptr;
    LPCSTR FFooterIconID = nullptr;
    std::vector<TWinControl*> FRadioList;
    TCheckBox* FVerificationCheck = nullptr;
    TProgressBar* FProgressBar = nullptr;
    TImage* FIcon = nullptr;
    Integer FFooterXSize = 0, FFooterYSize = 0;
    Integer FContentXSize = 0, FContentYSize = 0;
    Integer FExpTextXSize = 0, FExpTextYSize = 0;
    Integer FExpTextTop = 0;
    String FAnchor;
    TTimer* FTimer = nullptr;
    Integer FWhiteWindowHeight = 0;
    Integer FHorzParaMargin = 0;
    Integer FMinFormWidth = 350;
    TEdit* FInputEdit = nullptr;
    TComboBox* FInputCombo = nullptr;
    TDateTimePicker* FInputDate = nullptr;
    TMemo* FInputMemo = nullptr;
    TWinControl* FOldParent = nullptr;
    TWinControl* FLentControl = nullptr;  // the application's control while it sits here
    TColor FFooterColor = 0xF0F0F0, FFooterLineColor = 0xDFDFDF, FFooterTextColor = clWindowText;
};
