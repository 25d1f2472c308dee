#include "builder/interim/VazEdits.h"

#include <cstdio>

#include "platform/forms/Dialogs.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// TVazTaskDialog

namespace {

TMsgDlgType DialogType(TTaskDialogIcon Icon) {
    switch (Icon) {
        case TTaskDialogIcon::tiWarning: return TMsgDlgType::mtWarning;
        case TTaskDialogIcon::tiQuestion: return TMsgDlgType::mtConfirmation;
        case TTaskDialogIcon::tiError: return TMsgDlgType::mtError;
        case TTaskDialogIcon::tiInformation: return TMsgDlgType::mtInformation;
        default: return TMsgDlgType::mtCustom;
    }
}

TMsgDlgButtons DialogButtons(TTaskDialogCommonButtons Buttons) {
    using enum TTaskDialogCommonButton;
    TMsgDlgButtons Result;
    if (Buttons.Contains(cbOK)) Result.Include(TMsgDlgBtn::mbOK);
    if (Buttons.Contains(cbYes)) Result.Include(TMsgDlgBtn::mbYes);
    if (Buttons.Contains(cbNo)) Result.Include(TMsgDlgBtn::mbNo);
    if (Buttons.Contains(cbCancel)) Result.Include(TMsgDlgBtn::mbCancel);
    if (Buttons.Contains(cbRetry)) Result.Include(TMsgDlgBtn::mbRetry);
    if (Buttons.Contains(cbClose)) Result.Include(TMsgDlgBtn::mbClose);
    if (Result.Empty()) Result.Include(TMsgDlgBtn::mbOK);
    return Result;
}

}  // namespace

Integer TVazTaskDialog::Execute() {
    const String Text = FTitle.empty() ? FContent : FTitle + "\r\n\r\n" + FContent;
    const TModalResult Answer = MessageDlg(Text, DialogType(FIcon), DialogButtons(FCommonButtons));
    // The window system's identifiers agree with the modal results but for Close.
    constexpr Integer IDCLOSE = 8;
    return Answer == mrClose ? IDCLOSE : Answer;
}

// ---------------------------------------------------------------------------------------------
// TVazOfficeComboBox, TVazSpinEdit

TVazOfficeComboBox::TVazOfficeComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
    SetStyle(TComboBoxStyle::csDropDownList);
}

TVazSpinEdit::TVazSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    SetNumbersOnly(true);
    SetText("0");
}

Integer TVazSpinEdit::Value() { return StrToIntDef(Trim(Text()), 0); }

void TVazSpinEdit::SetValue(Integer Value) { SetText(IntToStr(Value)); }

// ---------------------------------------------------------------------------------------------
// TFolderDialog

bool TFolderDialog::Execute() {
    if (Application->Unattended()) {
        std::fputs("Browse for Folder: cancelled (unattended)\n", stderr);
        return false;
    }
    String Folder = FDirectory;
    if (!InputQuery("Browse for Folder", "Folder:", Folder) || !DirectoryExists(Folder)) return false;
    FDirectory = Folder;
    return true;
}
