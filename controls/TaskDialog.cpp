// TCustomVazTaskDialog: the task dialog component, its properties and the way it shows its form.
#include "controls/TaskDialog.h"

#include <cstdio>

#include "graphics/VersionText.h"
#include "platform/rtl/SysUtils.h"

TCustomVazTaskDialog::TCustomVazTaskDialog(TComponent* AOwner)
    : TComponent(AOwner), FCustomButtons(std::make_unique<TStringList>()), FCustomIcon(std::make_unique<TIcon>()),
      FRadioButtons(std::make_unique<TStringList>()), FInputItems(std::make_unique<TStringList>()),
      FInputMemoSettings(std::make_unique<TInputMemoSettings>()) {}

TCustomVazTaskDialog::~TCustomVazTaskDialog() {
    SetInputControl(nullptr);
    SetFocusControl(nullptr);
}

String TCustomVazTaskDialog::Version() const { return PackedVersionText(GetVersionNr()); }

void TCustomVazTaskDialog::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;  // also while going: the destructor lets go of what is left
    if (AComponent == FInputControl) FInputControl = nullptr;
    if (AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomVazTaskDialog::SetInputControl(TWinControl* Value) {
    if (FInputControl) FInputControl->RemoveFreeNotification(this);
    FInputControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomVazTaskDialog::SetFocusControl(TWinControl* Value) {
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value) Value->FreeNotification(this);
}

// A shown dialog lays itself out again for a changed text.
void TCustomVazTaskDialog::TextChanged() {
    if (FDialogForm) FDialogForm->UpdateDialog();
}

void TCustomVazTaskDialog::SetContent(const String& Value) {
    if (Value == FContent) return;
    FContent = Value;
    TextChanged();
}

void TCustomVazTaskDialog::SetFooter(const String& Value) {
    if (Value == FFooter) return;
    FFooter = Value;
    TextChanged();
}

void TCustomVazTaskDialog::SetInstruction(const String& Value) {
    if (Value == FInstruction) return;
    FInstruction = Value;
    TextChanged();
}

void TCustomVazTaskDialog::SetExpandedText(const String& Value) {
    if (Value == FExpandedText) return;
    FExpandedText = Value;
    TextChanged();
}

void TCustomVazTaskDialog::Clear() {
    FCommonButtons = {};
    FCustomButtons->Clear();
    FRadioButtons->Clear();
    FIcon = TTaskDialogIcon::tiBlank;
    FFooterIcon = TTaskDialogFooterIcon::tfiBlank;
    SetInstruction("");
    FTitle.clear();
    SetContent("");
    SetFooter("");
    FVerifyText.clear();
    FExpandControlText.clear();
    FCollapsControlText.clear();
    SetExpandedText("");
    FDefaultRadioButton = 200;
    FDefaultButton = 0;
    FOptions = {};
    FVerifyResult = false;
    FInputText.clear();
}

void TCustomVazTaskDialog::ClickButton(Integer ButtonID) {
    if (FDialogForm) FDialogForm->ClickButtonByID(ButtonID);
}

void TCustomVazTaskDialog::EnableButton(Integer ButtonID, bool Enabled) {
    if (FDialogForm) FDialogForm->EnableButtonByID(ButtonID, Enabled);
}

void TCustomVazTaskDialog::ElevateButton(Integer, bool) {}

void TCustomVazTaskDialog::Close() {
    if (FDialogForm) FDialogForm->Close();
}

void TCustomVazTaskDialog::DoAutoClose() {
    if (OnAutoClose) OnAutoClose(this);
}

Integer TCustomVazTaskDialog::Execute() { return ExecuteAt(-1, -1); }

Integer TCustomVazTaskDialog::ExecuteAt(Integer X, Integer Y) {
    FVerifyResult = false;
    ResetAutoCloseCounter();
    return ExecuteEmulated(X, Y);
}

void TCustomVazTaskDialog::DialogFormShow(TObject*) {
    if (FDialogForm) FhWnd = FDialogForm->Handle();
    if (OnDialogCreated) OnDialogCreated(this);
}

namespace {

// What an unattended run answers: the choice that changes nothing (the implicit OK of a dialog
// without buttons; Cancel, as closing it, for one with only other choices).
Integer UnattendedAnswer(TCommonButtons Buttons, bool HasCustomButtons) {
    using enum TCommonButton;
    if (Buttons.Contains(cbCancel)) return mrCancel;
    if (Buttons.Contains(cbNo)) return mrNo;
    if (Buttons.Contains(cbClose)) return mrAbort;
    if (Buttons.Contains(cbOK) || (Buttons.Empty() && !HasCustomButtons)) return mrOk;
    return mrCancel;
}

TCustomForm* OwnerForm(TComponent* Owner, bool ApplicationIsParent) {
    return ApplicationIsParent ? nullptr : dynamic_cast<TCustomForm*>(Owner);
}

}  // namespace

Integer TCustomVazTaskDialog::ExecuteEmulated(Integer X, Integer Y) {
    if (Application->Unattended()) {
        std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), FContent.c_str());
        return UnattendedAnswer(FCommonButtons, FCustomButtons->Count() > 0);
    }
    TCustomForm* Around = OwnerForm(Owner(), FApplicationIsParent);
    auto Form = std::make_unique<TVazMessageForm>(Around ? static_cast<TComponent*>(Around) : Application);
    Form->BeginLoading();
    if (FAlwaysOnTop || (Around && Around->FormStyle() == TFormStyle::fsStayOnTop))
        Form->SetFormStyle(TFormStyle::fsStayOnTop);
    Form->OnShow = [this](TObject* Sender) { DialogFormShow(Sender); };
    Form->SetColor(clWindow);
    Form->BuildTaskDialog(this);
    if (X >= 0 || Y >= 0) {
        Form->SetPosition(TPosition::poDesigned);
        if (X >= 0) Form->SetLeft(X);
        if (Y >= 0) Form->SetTop(Y);
    } else {
        Form->SetPosition(FDlgPosition == TTaskDialogPosition::dpOwnerFormCenter ? TPosition::poOwnerFormCenter
                                                                                 : TPosition::poScreenCenter);
    }
    Form->EndLoading();
    FDialogForm = Form.get();
    Integer Result = mrNone;
    try {
        Result = Form->ShowModal();
    } catch (...) {
        FDialogForm = nullptr;
        throw;
    }
    FDialogForm = nullptr;
    return Result;
}

// ---------------------------------------------------------------------------------------------
// The controls of the dialog form

TWinControl* TCustomVazTaskDialog::CreateButton(TComponent* AOwner) { return new TButton(AOwner); }

TWinControl* TCustomVazTaskDialog::CreateRadioButton(TComponent* AOwner) { return new TRadioButton(AOwner); }

void TCustomVazTaskDialog::InitRadioButton(TCustomForm* AForm, TWinControl* ARadio, TNotifyEvent AOnClick, Integer AIndex) {
    ARadio->SetName("Radio" + IntToStr(AIndex));
    ARadio->SetParent(AForm);
    ARadio->Font()->SetName(AForm->Canvas()->Font()->Name());
    ARadio->Font()->SetSize(8);
    ARadio->SetBiDiMode(AForm->BiDiMode());
    ARadio->OnClick = std::move(AOnClick);
}

void TCustomVazTaskDialog::SetRadioButtonChecked(TWinControl* ARadio, bool AChecked) {
    if (auto* Radio = dynamic_cast<TRadioButton*>(ARadio)) Radio->SetChecked(AChecked);
}

void TCustomVazTaskDialog::SetControlText(TWinControl* AControl, const String& AText) { AControl->SetText(AText); }

void TCustomVazTaskDialog::SetButtonCaption(TWinControl* AButton, const String& AText) {
    auto* Button = dynamic_cast<TButton*>(AButton);
    if (!Button) return;
    const size_t Bar = AText.find('|');
    if (Bar == String::npos) {
        Button->SetCaption(AText);
        return;
    }
    Button->SetCaption(AText.substr(0, Bar));
    Button->SetHint(AText.substr(Bar + 1));
    Button->SetShowHint(true);
}

void TCustomVazTaskDialog::SetButtonCancel(TWinControl* AButton, bool AValue) {
    if (auto* Button = dynamic_cast<TButton*>(AButton)) Button->SetCancel(AValue);
}

void TCustomVazTaskDialog::SetButtonDefault(TWinControl* AButton, bool AValue) {
    if (auto* Button = dynamic_cast<TButton*>(AButton)) Button->SetDefault(AValue);
}

void TCustomVazTaskDialog::SetButtonModalResult(TWinControl* AButton, Integer AValue) {
    if (auto* Button = dynamic_cast<TButton*>(AButton)) Button->SetModalResult(AValue);
}

Integer TCustomVazTaskDialog::GetButtonModalResult(TWinControl* AButton) {
    auto* Button = dynamic_cast<TButton*>(AButton);
    return Button ? Button->ModalResult() : 0;
}
