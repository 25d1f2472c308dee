// The update control file (".INF") written from the project, and the values it draws on.
#include "builder/UShipwright.h"
#include "builder/PreviewWriter.h"
#include "distribution/NetUpdateControlFile.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A memo counts when it has at least one line.
void WriteMemo(TCustomIniFile& Ini, const String& Section, const String& Key, TMemo* Memo) {
    if (Memo->Lines()->Count() > 0) Ini.WriteString(Section, Key, EncodeMemoText(Memo->Lines()->Text()));
}

void WriteUnlessEmpty(TCustomIniFile& Ini, const String& Section, const String& Key, const String& Value) {
    if (!Value.empty()) Ini.WriteString(Section, Key, Value);
}

// In an address, '%', '#' and '?' of a file's name would read as an escape, a fragment and a
// query, so they are escaped; the client escapes blanks and other letters itself.
String NameInAddress(const String& Name) {
    String Result;
    for (const char C : Name) Result += C == '%' ? "%25" : C == '#' ? "%23" : C == '?' ? "%3F" : String(1, C);
    return Result;
}

}  // namespace

String UploadName(const TFileObject* f) {
    const String Name = ExtractFileName(f->fFileName);
    if (f->fCompressed == 1) return ChangeFileExt(Name, ".CAB");
    return f->FIncludeAppComps ? Name + "_NEW" : Name;
}

String VersionNumber(const TFileObject* f) {
    return IntToStr(f->fMajor) + "." + IntToStr(f->fMinor) + "." + IntToStr(f->fRelease) + "." + IntToStr(f->fBuild);
}

String TShipwrightForm::GetVersionNumber(const TFileObject* f) { return VersionNumber(f); }

String TShipwrightForm::BaseAddress() {
    String Base;
    if (unc->Checked()) {
        Base = uncdir->Text();
    } else if (const String Url = baseurl->Text(); !Url.empty()) {
        Base = StartsText("http://", Url) || StartsText("https://", Url) ? Url : "http://" + Url;
    }
    if (!Base.empty() && !EndsStr("/", Base) && !EndsStr("\\", Base)) Base += "/";
    // A build's files lie in the folder of its release.
    if (FPublisher) {
        const String Release = FPublisher->ReleaseFolder();
        Base += (Base.find("://") != String::npos ? NameInAddress(Release) : Release) + "/";
    }
    return Base;
}

void TShipwrightForm::MarkProjectModified() {
    if (CurrentProjectName.empty()) CreateNewProject();
    ProjectSaved = false;
    VazToolBarPager1->Caption()->SetCaption(ExtractFileName(CurrentProjectName) + "* - Shipwright");
}

// Writing the control file takes time in the number of entries: a keystroke only marks the
// project and waits for the typing to pause.
void TShipwrightForm::PreviewWhenTypingPauses() {
    if (ReadMode) return;
    MarkProjectModified();
    PreviewTimer->SetEnabled(false);
    PreviewTimer->SetEnabled(true);
}

void TShipwrightForm::WritePendingPreview() {
    if (PreviewTimer->Enabled()) UpdatePreview();
    WaitForPreview();
}

String TShipwrightForm::CreateINF() { return WriteINF(false); }

void TShipwrightForm::UpdatePreview() {
    // A console build shows no preview: its control file is written where it is asked for.
    WriteINF(!BuildFromCons);
}

std::shared_ptr<TControlFileDraft> TShipwrightForm::DraftINF(bool CopyEntries) {
    PreviewTimer->SetEnabled(false);
    if (ReadMode) return nullptr;
    Log("Updating INF file", TMsgState::msInformation);
    MarkProjectModified();
    const String Path = FileExists(CurrentProjectPath)
                            ? ExtractFilePath(CurrentProjectPath) + ChangeFileExt(CurrentProjectName, ".INF")
                            : SettingsFolder() + "/" + ChangeFileExt(CurrentProjectName, ".INF");
    const Integer Entries = GetTotalFileCount();
    auto Draft = std::make_shared<TControlFileDraft>(Path, CopyEntries ? Entries : 0);
    Draft->Base = BaseAddress();
    Draft->AppComps = appcomps->Text();
    TIniTextWriter& Ini = Draft->Head;
    WriteUpdateSection(Ini);
    WriteActionSection(Ini);
    if (filelist->Items()->Count() > 0) Ini.WriteInteger("files", "count", Entries);
    Draft->FileSectionsAt = Ini.SectionCount();
    WriteApplicationSection(Ini);
    WriteUnlessEmpty(Ini, "custom", "processmsg", procmsg->Text());
    WriteUnlessEmpty(Ini, "custom", "processparam", procparam->Text());
    WriteUnlessEmpty(Ini, "custom", "validatemsg", valmsg->Text());
    WriteUnlessEmpty(Ini, "custom", "validateparam", valparam->Text());
    if (!eula->Text().empty()) Ini.WriteString("eula", "file", Draft->Base + ExtractFileName(eula->Text()));
    if (!whatsnew->Text().empty()) Ini.WriteString("whatsnew", "file", Draft->Base + ExtractFileName(whatsnew->Text()));
    WriteUnlessEmpty(Ini, "update", "signature", sig->Text());
    if (CopyEntries)
        for (Integer I = 0; I < filelist->Items()->Count(); ++I)
            if (const TFileObject* o = FileObjectOf(I); o && filelist->Items()->Items(I)->Level() == 0) Draft->AddEntry(*o);
    return Draft;
}

// The sections before and after the entries' are written from the window at once; the entries'
// follow from the entries as they were then, here or on the preview's thread.
String TShipwrightForm::WriteINF(bool OffTheLoop) {
    const std::shared_ptr<TControlFileDraft> Draft = DraftINF(true);
    if (!Draft) return {};
    const String Path = Draft->Head.FileName();
    TFileHashCache* Hashes = &FPreviewHashes;
    const auto Hash = [Hashes](const String& F) { return Hashes->Hash(F); };
    if (OffTheLoop) {
        FPreview->Run([Draft, Hash] { return Draft->Write(Hash); }, Handle(), WM_PREVIEWWRITTEN);
        return Path;
    }
    // The preview's thread uses the sums' cache and writes the same file: it is done first.
    FPreview->Wait();
    const String Text = Draft->Write(Hash);
    if (!BuildFromCons) ShowPreview(Text);
    return Path;
}

void TShipwrightForm::WaitForPreview() {
    FPreview->Wait();
    ShowWrittenPreview();
}

void TShipwrightForm::DiscardPreview() {
    FPreview->Wait();
    FPreview->TakeOutcome();
    Memo1->Clear();
}

void TShipwrightForm::ShowWrittenPreview() {
    const std::optional<TPreviewWriter::TOutcome> Outcome = FPreview->TakeOutcome();
    if (!Outcome) return;
    if (Outcome->Error.empty()) ShowPreview(Outcome->Text);
    else Log(Outcome->Error, TMsgState::msError);
}

// The preview shows the file's lines: its text without the byte-order mark and the last line's
// break.
void TShipwrightForm::ShowPreview(const String& Text) {
    size_t End = Text.size();
    if (End >= 2 && Text.compare(End - 2, 2, "\r\n") == 0) End -= 2;
    Memo1->SetText(Text.substr(0, End));
}

TControlFileDraft::TControlFileDraft(const String& Path, Integer Entries) : Head(Path, true) {
    FEntries.reserve(size_t(std::max<Integer>(Entries, 0)));
}

void TControlFileDraft::AddEntry(const TFileObject& o) {
    const Integer Sum = o.FUpdate == 2 ? o.NewSum() : o.FUpdate == 3 ? o.NewCRC32Sum() : 0;
    TEntry& E = FEntries.emplace_back(TEntry{o.fNewSize, o.fFileSize, o.fCompressed, o.fMajor, o.fMinor, o.fRelease,
                                             o.fBuild, o.FUpdate, Sum, o.fMandatory, o.FIncludeAppComps,
                                             o.FIncludeFileSize, {}});
    const String* const Texts[] = {&o.fFileName, &o.fLocalVer, &o.fTargetDir, &o.fDescr};
    for (size_t T = 0; T < 4; ++T) {
        FTexts += *Texts[T];
        E.Ends[T] = FTexts.size();
    }
}

String TControlFileDraft::Write(const std::function<String(const String&)>& Hash) {
    String Text = Head.Text(0, FileSectionsAt);
    Integer k = 0;
    size_t Start = 0;
    TFileObject o;  // each entry's values in turn
    for (const TEntry& E : FEntries) {
        o.fNewSize = E.NewSize, o.fFileSize = E.FileSize;
        o.fCompressed = E.Compressed, o.fMajor = E.Major, o.fMinor = E.Minor, o.fRelease = E.Release;
        o.fBuild = E.Build, o.FUpdate = E.Update;
        o.SetNewSum(E.Sum), o.SetNewCRC32Sum(E.Sum);
        o.fMandatory = E.Mandatory, o.FIncludeAppComps = E.IncludeAppComps, o.FIncludeFileSize = E.IncludeFileSize;
        String* const Texts[] = {&o.fFileName, &o.fLocalVer, &o.fTargetDir, &o.fDescr};
        for (size_t T = 0; T < 4; ++T) {
            Texts[T]->assign(FTexts, Start, E.Ends[T] - Start);
            Start = E.Ends[T];
        }
        Text += EntryText(++k, o, Hash(o.fFileName));
    }
    Text += TailText();
    SaveFileAtomically(Head.FileName(), [&](TStream& Out) {
        const String Start = Head.ByteOrderMark();
        Out.WriteBuffer(Start.data(), Int64(Start.size()));
        Out.WriteBuffer(Text.data(), Int64(Text.size()));
    });
    return Text;
}

String TControlFileDraft::HeadText() const { return Head.ByteOrderMark() + Head.Text(0, FileSectionsAt); }

String TControlFileDraft::TailText() const { return Head.Text(FileSectionsAt, Head.SectionCount()); }

void TShipwrightForm::WriteUpdateSection(TCustomIniFile& Ini) {
    const bool Auto = VazOfficeCheckBox1->Checked();
    if (date->Checked()) {
        Word Year, Month, Day;
        DecodeDate(Auto ? Date() : datetimepicker1->Date(), Year, Month, Day);
        const String D = IntToStr(Integer(Day)), M = IntToStr(Integer(Month));
        Ini.WriteString("update", "date", (datefmt->ItemIndex() == 1 ? M + "/" + D : D + "/" + M) + "/" +
                                              IntToStr(Integer(Year)));
        if (const TFileObject* o = GetSelectedLocalFile()) Ini.WriteString("update", "localversion", o->fLocalVer);
        if (DateTimePicker2->Checked())
            Ini.WriteString("update", "time", FormatDateTime("h:nn", Auto ? Now() : DateTimePicker2->Time()));
    }
    if (fbased->Checked())
        if (const TFileObject* o = GetSelectedMajorFile(); o && o->FUpdate >= 0 && o->FUpdate <= 3) {
            switch (o->FUpdate) {
            case 0: Ini.WriteString("update", "newversion", GetVersionNumber(o)); break;
            case 1:
                if (FitsControlFileSize(o->fNewSize)) Ini.WriteString("update", "newsize", IntToStr(o->fNewSize));
                break;
            case 2: Ini.WriteInteger("update", "newchecksum", o->NewSum()); break;
            case 3: Ini.WriteInteger("update", "newchecksum", o->NewCRC32Sum()); break;
            }
            Ini.WriteString("update", "localversion", o->fLocalVer);
        }
    if (uncond->Checked()) Ini.WriteString("update", "unconditional", "1");
    if (!VerDescr->Text().empty()) Ini.WriteString("update", "descr", EncodeMemoText(VerDescr->Lines()->Text()));
}

void TShipwrightForm::WriteActionSection(TCustomIniFile& Ini) {
    WriteMemo(Ini, "action", "msg", inform);
    WriteMemo(Ini, "action", "query", query);
    WriteUnlessEmpty(Ini, "action", "showurl", weburl->Text());
    WriteUnlessEmpty(Ini, "action", "htmldlg", htmldlg->Text());
    WriteUnlessEmpty(Ini, "action", "runbefore", runbefore->Text());
    WriteUnlessEmpty(Ini, "action", "runbeforeparam", runbeforeparam->Text());
    WriteUnlessEmpty(Ini, "action", "runafter", runafter->Text());
    WriteUnlessEmpty(Ini, "action", "runafterparam", runafterparam->Text());
}

String TControlFileDraft::EntryText(Integer Number, const TFileObject& o, const String& Sha256,
                                     std::optional<Int64> UploadSize) const {
    TIniTextWriter Ini("", false);
    const String Section = "file" + IntToStr(Number);
    const String Name = UploadName(&o);
    Ini.WriteString(Section, "url", Base + (Base.find("://") != String::npos ? NameInAddress(Name) : Name));
    if (o.FUpdate == 0 && (o.fMajor || o.fMinor || o.fRelease || o.fBuild))
        Ini.WriteString(Section, "newversion", VersionNumber(&o));
    WriteUnlessEmpty(Ini, Section, "localversion", o.fLocalVer);
    WriteUnlessEmpty(Ini, Section, "targetdir", o.fTargetDir);
    WriteUnlessEmpty(Ini, Section, "descr", o.fDescr);
    // A CAB named among the application components is handed to the restart, not unpacked.
    if (o.fCompressed == 1) Ini.WriteInteger(Section, "compressed", Pos(Name, AppComps) >= 0 ? 0 : 1);
    if (o.fFileSize > 0 && FitsControlFileSize(o.fFileSize) && o.FIncludeFileSize)
        Ini.WriteString(Section, "filesize", IntToStr(o.fFileSize));
    if (o.fNewSize > 0 && FitsControlFileSize(o.fNewSize) && o.FUpdate == 1)
        Ini.WriteString(Section, "newsize", IntToStr(o.fNewSize));
    if (o.FUpdate == 2 && o.NewSum() != 0) Ini.WriteInteger(Section, "newchecksum", o.NewSum());
    if (o.FUpdate == 3 && o.NewCRC32Sum() != 0) Ini.WriteInteger(Section, "newchecksum", o.NewCRC32Sum());
    if (o.fMandatory) Ini.WriteString(Section, "mandatory", "1");
    WriteUnlessEmpty(Ini, Section, "sha256", Sha256);
    // The uploaded file's size takes the place of the entry's, or comes last when it had none.
    if (UploadSize) Ini.WriteString(Section, "filesize", IntToStr(*UploadSize));
    return Ini.Text();
}

void TShipwrightForm::WriteApplicationSection(TCustomIniFile& Ini) {
    if (GetCountfilesInAppComp() == 0) return;
    Ini.WriteString("application", "appupdate", "1");
    Ini.WriteString("application", "appname", apprestart->Checked() ? String("null") : restartcl->Text());
    WriteUnlessEmpty(Ini, "application", "appparam", appparam->Text());
    if (appprompt->Checked()) Ini.WriteString("application", "silentrestart", "1");
    WriteUnlessEmpty(Ini, "application", "appcomps", appcomps->Text());
}

void TShipwrightForm::UpdateAppComps() {
    String Text;
    for (Integer I = 0; I < filelist->Items()->Count(); ++I) {
        const TFileObject* o = FileObjectOf(I);
        if (!o || !o->FIncludeAppComps) continue;
        const String Name = ExtractFileName(o->fFileName);
        if (o->fCompressed == 0) Text += ApplicationComponentText(Name + "_NEW") + " ";
        else if (o->fCompressed == 1) Text += ApplicationComponentText(ChangeFileExt(Name, ".CAB")) + " ";
    }
    appcomps->SetText(Text);
}

void TShipwrightForm::UpdateFileBasedINF() {
    if (ReadMode) return;
    Log("Updating File Based INF Settings", TMsgState::msInformation);
    try {
        const Integer Selected = filelist->SelectedItemIndex();
        TFileObject* o = Selected >= 0 ? FileObjectOf(Selected) : nullptr;
        if (!o) return;
        SetFileValues(o);
        if (const Integer Rule = CheckedRule(); Rule >= 0) o->FUpdate = Rule;
    } catch (const Exception& E) {
        LogException(E);
    }
}
