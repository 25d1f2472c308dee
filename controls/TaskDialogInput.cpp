// The input task dialog: the input control the dialog form makes (or borrows from the
// application), its place in the layout, its value on every button and on closing, and the
// validation that may keep the dialog open.
#include "controls/TaskDialog.h"
#include "platform/forms/Mask.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// TInputMemoSettings, TVazInputTaskDialog

void TInputMemoSettings::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TInputMemoSettings*>(Source)) AssignPublishedAs(this, Other);
}

void TInputMemoSettings::SetHeight(Integer Value) {
    if (Value != FHeight && FHeight >= 0) FHeight = Value;
}

TVazInputTaskDialog::TVazInputTaskDialog(TComponent* AOwner) : TCustomVazTaskDialog(AOwner) {
    SetInputType(TInputType::itEdit);
    SetInputDropDownCount(8);
    SetOptions(Options() + TTaskDialogOptions{TTaskDialogOption::doHyperlinks});
}

Integer TVazInputTaskDialog::Execute() {
    using enum TTaskDialogOption;
    if (InputType() == TInputType::itCustom && !InputControl()) throw EInvalidOperation("No custom input control assigned");
    TTaskDialogOptions O = Options();
    if (FExpandedDefault) O.Include(doExpandedDefault);
    else O.Exclude(doExpandedDefault);
    if (VerifyResult()) O.Include(doVerifyChecked);
    else O.Exclude(doVerifyChecked);
    SetOptions(O);
    // Every showing counts its time from zero, as ExecuteAt does.
    ResetAutoCloseCounter();
    return ExecuteEmulated(-1, -1);
}

// ---------------------------------------------------------------------------------------------
// The input control on the dialog form

namespace {

template <class T>
T* MakeInput(TCustomForm* Form, const char* Name) {
    auto* Control = new T(Form);
    Control->SetName(Name);
    Control->SetParent(Form);
    Control->SetTabStop(true);
    return Control;
}

}  // namespace

void TVazMessageForm::CreateInputControl(Integer X, Integer T, Integer& MinW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    const Integer LineH = Scaled(20);
    switch (D.InputType()) {
        case TInputType::itEdit: case TInputType::itPassword:
            FInputEdit = MakeInput<TEdit>(this, "TASKDLGEDIT");
            FInputEdit->SetBounds(X, T, ClientWidth() - X, LineH);
            FInputEdit->SetText(D.InputText());
            FInputEdit->SetMaxLength(D.InputMaxLength());
            FInputEdit->SetPasswordChar(D.InputType() == TInputType::itPassword ? '*' : 0);
            break;
        case TInputType::itMemo:
            FInputMemo = MakeInput<TMemo>(this, "TASKDLGMEMO");
            FInputMemo->SetWantReturns(D.InputMemoSettings()->WantReturns());
            FInputMemo->SetMaxLength(D.InputMaxLength());
            FInputMemo->SetBounds(X, T, ClientWidth() - X, D.InputMemoSettings()->Height());
            FInputMemo->Lines()->SetText(D.InputText());
            break;
        case TInputType::itComboEdit: case TInputType::itComboList:
            FInputCombo = MakeInput<TComboBox>(this, "TASKDLGCOMBO");
            FInputCombo->SetBounds(X, T, ClientWidth() - X, LineH);
            FInputCombo->SetDropDownCount(D.InputDropDownCount());
            FInputCombo->Items()->Assign(D.InputItems());
            FInputCombo->Perform(CB_LIMITTEXT, WPARAM(D.InputMaxLength()));
            if (D.InputType() == TInputType::itComboEdit) {
                FInputCombo->SetText(D.InputText());
            } else {
                FInputCombo->SetStyle(TComboBoxStyle::csDropDownList);
                FInputCombo->SetItemIndex(D.InputItemIndex() >= -1 ? D.InputItemIndex()
                                                                    : D.InputItems()->IndexOf(D.InputText()));
            }
            break;
        case TInputType::itDate: case TInputType::itTime: {
            FInputDate = MakeInput<TDateTimePicker>(this, "TASKDLGDATE");
            FInputDate->SetKind(D.InputType() == TInputType::itDate ? TDateTimeKind::dtkDate : TDateTimeKind::dtkTime);
            FInputDate->SetLeft(X);
            FInputDate->SetTop(T);
            TDateTime Value = 0;
            if (D.InputDateTime() != 0) FInputDate->SetDateTime(D.InputDateTime());
            else if (TryStrToDate(D.InputText(), Value)) FInputDate->SetDate(Value);
            if (!D.DateTimeFormat().empty()) FInputDate->SetFormat(D.DateTimeFormat());
            break;
        }
        case TInputType::itCustom: {
            TWinControl* Lent = D.InputControl();
            if (!Lent) break;
            FOldParent = Lent->Parent();
            FLentControl = Lent;
            Lent->SetParent(this);
            Lent->SetVisible(true);
            if (D.OnDialogInputSetText) D.OnDialogInputSetText(&D, D.InputText());
            else if (auto* Mask = dynamic_cast<TCustomMaskEdit*>(Lent)) Mask->SetText(D.InputText());
            else SetWindowText(Lent->Handle(), D.InputText().c_str());
            Lent->SetLeft(X);
            Lent->SetTop(T);
            if (X + Lent->Width() > Width()) MinW = Lent->Width() + 2 * X;
            break;
        }
        case TInputType::itNone: break;
    }
}

void TVazMessageForm::FitInputControl(Integer X, Integer) {
    if (FLentControl && FLentControl->Width() > ClientWidth() - X) FLentControl->SetWidth(ClientWidth() - X);
    for (TWinControl* C : {static_cast<TWinControl*>(FInputEdit), static_cast<TWinControl*>(FInputCombo),
                           static_cast<TWinControl*>(FInputMemo)})
        if (C) C->SetBounds(C->Left(), C->Top(), ClientWidth() - C->Left() - 15, C->Height());
}

// Puts the control below the content and answers the room it takes.
Integer TVazMessageForm::PlaceInputControl(Integer Y, bool HasContent) {
    TWinControl* Input = FInputEdit   ? static_cast<TWinControl*>(FInputEdit)
                         : FInputMemo ? static_cast<TWinControl*>(FInputMemo)
                         : FInputCombo ? static_cast<TWinControl*>(FInputCombo)
                         : FInputDate  ? static_cast<TWinControl*>(FInputDate)
                                       : FLentControl;
    if (Input && HasContent) Input->SetTop(Y - 10);
    switch (FTaskDialog->InputType()) {
        case TInputType::itNone: return 0;
        case TInputType::itMemo: return FTaskDialog->InputMemoSettings()->Height() + 10;
        case TInputType::itCustom: return FLentControl ? FLentControl->Height() + 16 : 36;
        default: return 36;
    }
}

void TVazMessageForm::FocusInputControl(bool Reopened) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    if (!Reopened && D.FocusControl()) {
        TWinControl* Wanted = D.FocusControl();
        if (GetParentForm(Wanted) == this && Wanted->CanFocus()) SetActiveControl(Wanted);
        return;
    }
    TWinControl* Target = nullptr;
    switch (D.InputType()) {
        case TInputType::itEdit: case TInputType::itPassword: Target = FInputEdit; break;
        case TInputType::itMemo: Target = FInputMemo; break;
        case TInputType::itComboEdit: Target = FInputCombo; break;
        case TInputType::itComboList: Target = Reopened ? nullptr : FInputCombo; break;
        case TInputType::itDate: case TInputType::itTime: Target = FInputDate; break;
        case TInputType::itCustom: Target = FLentControl && FLentControl->TabStop() ? FLentControl : nullptr; break;
        case TInputType::itNone: break;
    }
    if (!Target || !Target->CanFocus()) return;
    if (Reopened && Active()) Target->SetFocus();
    else SetActiveControl(Target);
}

void TVazMessageForm::GetInputResult() {
    if (!FTaskDialog) return;
    TCustomVazTaskDialog& D = *FTaskDialog;
    switch (D.InputType()) {
        case TInputType::itEdit: case TInputType::itPassword:
            if (FInputEdit) D.SetInputText(FInputEdit->Text());
            break;
        case TInputType::itMemo:
            if (FInputMemo) D.SetInputText(FInputMemo->Lines()->Text());
            break;
        case TInputType::itComboEdit: case TInputType::itComboList:
            if (!FInputCombo) break;
            D.SetInputText(FInputCombo->Text());
            D.SetInputItemIndex(FInputCombo->ItemIndex());
            break;
        case TInputType::itDate: case TInputType::itTime:
            if (!FInputDate) break;
            D.SetInputDateTime(FInputDate->DateTime());
            D.SetInputText(D.InputType() == TInputType::itDate ? DateToStr(FInputDate->Date()) : TimeToStr(FInputDate->Time()));
            break;
        case TInputType::itCustom: {
            TWinControl* Lent = D.InputControl();
            if (!Lent || !Lent->HandleAllocated()) break;
            String Text = GetWindowTextString(Lent->Handle());
            if (D.OnDialogInputGetText) {
                Text.clear();
                D.OnDialogInputGetText(this, Text);
            }
            D.SetInputText(Text);
            break;
        }
        case TInputType::itNone: break;
    }
}

// True when the dialog may close; a refusing handler's new value replaces the text.
bool TVazMessageForm::ValidateInput() {
    auto* Input = dynamic_cast<TVazInputTaskDialog*>(FTaskDialog);
    bool CanClose = true;
    if (!Input || !Input->OnValidateInputText) return CanClose;
    String NewValue = Input->InputText();
    Input->OnValidateInputText(Input, NewValue, Input->ValidateData(), ModalResult(), CanClose);
    if (NewValue != Input->InputText() && !CanClose) {
        Input->SetInputText(NewValue);
        ShowValidatedValue();
    }
    return CanClose;
}

void TVazMessageForm::ShowValidatedValue() {
    const TCustomVazTaskDialog& D = *FTaskDialog;
    TDateTime Value = 0;
    switch (D.InputType()) {
        case TInputType::itEdit: case TInputType::itPassword: FInputEdit->SetText(D.InputText()); break;
        case TInputType::itMemo: FInputMemo->Lines()->SetText(D.InputText()); break;
        case TInputType::itComboEdit: FInputCombo->SetText(D.InputText()); break;
        case TInputType::itDate:
            if (D.InputDateTime() == 0 && TryStrToDate(D.InputText(), Value)) FInputDate->SetDate(Value);
            break;
        case TInputType::itTime:
            if (D.InputDateTime() == 0 && TryStrToTime(D.InputText(), Value)) FInputDate->SetTime(Value);
            break;
        default: break;
    }
}

// The application's control goes back, hidden, to where it came from: on closing, and on any
// other way out of the dialog (the form would free it with itself).
void TVazMessageForm::ReturnInputControl() {
    if (!FLentControl) return;
    TWinControl* Lent = FLentControl;
    FLentControl = nullptr;
    Lent->SetVisible(false);
    Lent->SetParent(FOldParent);
}
