// Copying an entry between its object and the "Files" page, resetting the window for a new
// project, and the change handlers of the "Files" and "Global Settings" pages.
#include "builder/ControlFileSignature.h"
#include "builder/UShipwright.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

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
        sum->SetCaption("File Checksum Update [" + IntToStr(entry->NewSum()) + "]");
        sumcrc32->SetCaption("File Checksum Update (CRC32) [" + IntToStr(entry->NewCRC32Sum()) + "]");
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
    datetimepicker1->SetDate(Now());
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
    signkey->Clear();
    cinclude->SetChecked(false);
    filesinc->SetChecked(false);
    FreeLists();
    FProjectFileFaults.clear();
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

// ---------------------------------------------------------------------------------------------
// Handlers of the pages

TFileObject* TShipwrightForm::SelectedEntry() {
    const Integer Selected = filelist->SelectedItemIndex();
    return Selected >= 0 ? FileObjectOf(Selected) : nullptr;
}

bool TShipwrightForm::StoreSelectedEntry() {
    TFileObject* o = SelectedEntry();
    if (!o) return false;
    UpdateProjectToFile(o, o->fFileName);
    SynchronizeEntry(filelist->SelectedItemIndex());
    return true;
}

void TShipwrightForm::cincludeClick(TObject* /*Sender*/) {
    TFileObject* o = SelectedEntry();
    if (!o) return;
    UpdateProjectToFile(o, o->fFileName);
    if (o->fCompressed == 0) ShowEntryCaption(filelist->SelectedItemIndex());
    UpdateAppComps();
    SynchronizeLists();
    UpdatePreview();
}

void TShipwrightForm::RuleClick() {
    // Showing an entry checks its rule: nothing changed.
    if (ReadMode) return;
    UpdateFileBasedINF();
    SynchronizeLists();
    UpdatePreview();
}

void TShipwrightForm::CheckAndPreview(TVazOfficeRadioButton* Button) {
    Button->SetChecked(true);
    UpdatePreview();
}

bool ExecuteWithFilter(TOpenDialog* Dialog, const String& Filter) {
    const TScopeGuard Restore([Dialog, Saved = Dialog->Filter()] { Dialog->SetFilter(Saved); });
    Dialog->SetFilter(Filter);
    return Dialog->Execute();
}

void TShipwrightForm::ChooseTextFile(TEdit* Edit) {
    if (!ExecuteWithFilter(OpenDialog1, "Text files (*.txt)|*.txt|All files (*.*)|*.*")) return;
    Edit->SetText(OpenDialog1->FileName());
    UpdatePreview();
}

void TShipwrightForm::ChooseSignKey() {
    if (!ExecuteWithFilter(OpenDialog1, "Key files (*.pem)|*.pem|All files (*.*)|*.*")) return;
    signkey->SetText(OpenDialog1->FileName());
    UpdatePreview();
}

void TShipwrightForm::GenerateSigningKey() {
    String KeyFile;
    {
        const TScopeGuard RestoreName([this, Saved = SaveDialog1->FileName()] { SaveDialog1->SetFileName(Saved); });
        SaveDialog1->SetFileName("signing-key.pem");
        if (!ExecuteWithFilter(SaveDialog1, "Key files (*.pem)|*.pem")) return;
        KeyFile = SaveDialog1->FileName();
    }
    try {
        GenerateSigningKeyPair(KeyFile);
    } catch (const Exception& E) {
        LogException(E);
        return;
    }
    Log("Signing key pair generated : private key " + KeyFile + ", public key " + PublicKeyFileOf(KeyFile),
        TMsgState::msInformation);
    signkey->SetText(KeyFile);
    UpdatePreview();
}

void TShipwrightForm::ShowPublicKey() {
    const String Public = signkey->Text().empty() ? String() : PublicKeyFileOf(signkey->Text());
    PublicKeyLabel->SetCaption(FileExists(Public) ? "Public key for the update client : " + Public : String());
}

void TShipwrightForm::BindEditHandlers() {
    // The build walks the entries and rewrites the control file: no edits while it runs.
    const auto Unlocked = [](std::function<void()> Handler) {
        return [Handler = std::move(Handler)](TObject*) {
            if (!Building) Handler();
        };
    };
    PreviewTimer = new TTimer(this);
    PreviewTimer->SetName("PreviewTimer");
    PreviewTimer->SetInterval(300);
    PreviewTimer->SetEnabled(false);
    PreviewTimer->SetOnTimer([this](TObject*) { UpdatePreview(); });

    const auto StoreTyped = Unlocked([this] {
        if (!ReadMode && StoreSelectedEntry()) PreviewWhenTypingPauses();
    });
    ComboBox1->OnChange = StoreTyped;
    descrip->OnChange = StoreTyped;
    localvers->OnChange = StoreTyped;
    cMandatory->OnClick = Unlocked([this] {
        if (StoreSelectedEntry()) UpdatePreview();
    });
    filesinc->OnClick = cMandatory->OnClick;
    cinclude->OnClick = Unlocked([this] { cincludeClick(cinclude); });
    for (TVazOfficeRadioButton* Rule : {ver, size, sum, sumcrc32, uncondf}) Rule->OnClick = Unlocked([this] { RuleClick(); });
    compress->OnClick = Unlocked([this] { compressClick(compress); });

    const TNotifyEvent Preview = Unlocked([this] { UpdatePreview(); });
    for (TControl* Control : std::initializer_list<TControl*>{date, fbased, uncond, unc, ftp, appprompt, apprestart})
        Control->OnClick = Preview;
    UpdateListLocal->OnChange = Preview;
    const TNotifyEvent TypedPreview = Unlocked([this] { PreviewWhenTypingPauses(); });
    for (TMemo* Memo : {inform, query, VerDescr}) Memo->OnChange = TypedPreview;
    for (TEdit* Edit : {htmldlg, weburl, runbefore, runbeforeparam, runafter, runafterparam, whatsnew, eula, restartcl,
                        appparam, appcomps, valmsg, valparam, procmsg, procparam, sig})
        Edit->OnChange = TypedPreview;
    signkey->OnChange = Unlocked([this] {
        ShowPublicKey();
        PreviewWhenTypingPauses();
    });
    SpeedButton17->OnClick = Unlocked([this] { ChooseSignKey(); });
    GenerateKeyButton->OnClick = Unlocked([this] { GenerateSigningKey(); });

    datetimepicker1->OnChange = Unlocked([this] { CheckAndPreview(date); });
    datefmt->OnClick = datetimepicker1->OnChange;
    UpdateList->OnChange = Unlocked([this] { CheckAndPreview(fbased); });
    // The upload choice follows what the user types; the program's own filling leaves it alone.
    const auto Typed = [this, Unlocked](TEdit* Edit, TVazOfficeRadioButton* Choice) {
        Edit->OnChange = Unlocked([this, Edit, Choice] {
            if (!Edit->Focused()) return;
            Choice->SetChecked(true);
            PreviewWhenTypingPauses();
        });
    };
    Typed(uncdir, unc);
    for (TEdit* Edit : {host, userid, passwd, ftpdir, baseurl}) Typed(Edit, ftp);
    FTPPass->OnClick = Unlocked([this] { CheckAndPreview(ftp); });

    baseurl->OnEnter = Unlocked([this] {
        if (baseurl->Text().empty()) baseurl->SetText("http://" + host->Text());
    });
    SpeedButton16->OnClick = Unlocked([this] {
        datetimepicker1->SetDate(Now());
        DateTimePicker2->SetDateTime(Now());
        UpdatePreview();
    });
    SpeedButton8->OnClick = Unlocked([this] { ChooseTextFile(whatsnew); });
    SpeedButton9->OnClick = Unlocked([this] { ChooseTextFile(eula); });

    VazGlowButton1->OnClick = Unlocked([this] { VazGlowButton1Click(VazGlowButton1); });
    VazGlowButton2->OnClick = Unlocked([this] { VazGlowButton2Click(VazGlowButton2); });
    VazGlowButton3->OnClick = Unlocked([this] { VazGlowButton3Click(VazGlowButton3); });
    VazGlowButton8->OnClick = Unlocked([this] { VazGlowButton8Click(VazGlowButton8); });
    filelist->OnDragOver = [this](TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
        filelistDragOver(Sender, Source, X, Y, State, Accept);
    };
    filelist->OnDragDrop = [this](TObject* Sender, TObject* Source, Integer X, Integer Y) {
        if (!Building) filelistDragDrop(Sender, Source, X, Y);
    };
    filelist->OnItemImageClick = [this](TObject* Sender, Integer Index) { filelistItemImageClick(Sender, Index); };
    filelist->OnItemHint = [this](TObject* Sender, Integer Index, String& Hint) { filelistItemHint(Sender, Index, Hint); };
    filelist->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
        filelistMouseUp(Sender, Button, Shift, X, Y);
    };
}
