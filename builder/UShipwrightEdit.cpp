// Copying an entry between its object and the "Files" page, and resetting the window for a new
// project.
#include "builder/UShipwright.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr Integer DefaultFtpPort = 21;

}  // namespace

void TShipwrightForm::LogException(const Exception& E) {
    Log(E.ClassName() + " error raised, with message : " + E.Message(), TMsgState::msError);
}

TVazOfficeRadioButton* TShipwrightForm::RuleButton(Integer Rule) {
    TVazOfficeRadioButton* const Buttons[] = {ver, size, sum, sumcrc32, uncondf};
    return Rule >= 0 && Rule < 5 ? Buttons[Rule] : nullptr;
}

Integer TShipwrightForm::CheckedRule() {
    for (Integer Rule = 0; RuleButton(Rule); ++Rule)
        if (RuleButton(Rule)->Checked()) return Rule;
    return -1;
}

void TShipwrightForm::UpdateProjectToFile(TFileObject* entry, const String& FileName) {
    try {
        Log("Updating Project to file : " + FileName, TMsgState::msInformation);
        entry->fFileName = FileName;
        entry->fTargetDir = ComboBox1->Text();
        entry->fDescr = descrip->Text();
        entry->fLocalVer = localvers->Text();
        entry->fCompressed = compress->ItemIndex();
        entry->fMandatory = cMandatory->Checked();
        entry->FIncludeAppComps = cinclude->Checked();
        entry->FIncludeFileSize = filesinc->Checked();
        if (const Integer Rule = CheckedRule(); Rule >= 0) entry->FUpdate = Rule;
    } catch (const Exception& E) {
        LogException(E);
    }
}

void TShipwrightForm::UpdateFileToProject(TFileObject* entry) {
    try {
        Log("Updating File to Project : " + entry->fFileName, TMsgState::msInformation);
        lblfname->SetCaption(entry->fFileName);
        ComboBox1->SetText(entry->fTargetDir);
        descrip->SetText(entry->fDescr);
        localvers->SetText(entry->fLocalVer);
        compress->SetItemIndex(entry->fCompressed);
        cMandatory->SetChecked(entry->fMandatory);
        cinclude->SetChecked(entry->FIncludeAppComps);
        filesinc->SetChecked(entry->FIncludeFileSize);
        SetFileValues(entry);
        if (TVazOfficeRadioButton* Button = RuleButton(entry->FUpdate)) Button->SetChecked(true);
        size->SetEnabled(size->Enabled() && FitsControlFileSize(entry->fNewSize));
    } catch (const Exception& E) {
        LogException(E);
    }
}

void TShipwrightForm::SetFileValues(TFileObject* entry) {
    if (entry) {
        ver->SetCaption("File Version Update [" + GetVersionNumber(entry) + "]");
        size->SetCaption("File Sized Update [" + IntToStr(entry->fNewSize) + "]");
        sum->SetCaption("File Checksum Update [" + IntToStr(entry->fNewSum) + "]");
        sumcrc32->SetCaption("File Checksum Update (CRC32) [" + IntToStr(entry->fNewCRC32Sum) + "]");
    } else {
        ver->SetCaption("File Version Update []");
        size->SetCaption("File Size Update []");
        sum->SetCaption("File Checksum Update []");
        sumcrc32->SetCaption("File Checksum Update (CRC32) []");
    }
    Screen->SetCursor(crDefault);
}

void TShipwrightForm::EnableFileFields(bool Enabled) {
    for (TControl* Control : std::initializer_list<TControl*>{ComboBox1, descrip, localvers, cMandatory, cinclude,
                                                              filesinc, ver, size, sum, sumcrc32, uncondf, compress})
        Control->SetEnabled(Enabled);
}

void TShipwrightForm::ClearControls() {
    Log("Clearing Controls", TMsgState::msInformation);
    const TReadModeScope Reading(ReadMode);
    datetimepicker1->SetDateTime(Now());
    DateTimePicker2->SetDateTime(Now());
    DateTimePicker2->SetChecked(false);
    date->SetChecked(true);
    for (TMemo* Memo : {inform, query}) Memo->Lines()->Clear();
    for (TEdit* Edit : {weburl, htmldlg, runbefore, runafter, runbeforeparam, runafterparam}) Edit->Clear();
    apprestart->SetChecked(false);
    appprompt->SetChecked(false);
    for (TEdit* Edit : {restartcl, appcomps, uncdir, userid, passwd, ftpdir}) Edit->Clear();
    ftpportspin->SetValue(DefaultFtpPort);
    host->Clear();
    FTPPass->SetChecked(false);
    baseurl->Clear();
    unc->SetChecked(true);
    FSignKeyFile.clear();
    cinclude->SetChecked(false);
    filesinc->SetChecked(false);
    FreeFileList();
    FreeUpdateList();
    FreeUpdateListLocal();
    for (TEdit* Edit : {procmsg, procparam, valmsg, valparam, eula, whatsnew}) Edit->Clear();
    SetFileValues(nullptr);
    lblfname->SetCaption("");
    ComboBox1->SetText("");
    descrip->Clear();
    localvers->Clear();
    compress->SetItemIndex(0);
    uncond->SetChecked(true);
    uncondf->SetChecked(true);
}
