// The update project: creating, opening and saving it, the ".SWProj" project file, and measuring
// files as they enter the project.
#include "builder/Credentials.h"
#include "builder/UShipwright.h"
#include "distribution/wucrc32.h"
#include "graphics/GDIPPictureContainer.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"
#include "platform/win/Version.h"

namespace {

const String CaptionSuffix = " - Shipwright";
const String ModifiedCaptionSuffix = "* - Shipwright";
constexpr Integer MemberIndent = 20;

// The hourglass while the project file is read or written.
class TBusyCursor {
public:
    TBusyCursor() { Screen->SetCursor(crHourGlass); }
    ~TBusyCursor() { Screen->SetCursor(crDefault); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The file version of f's version record, when it has one with the expected signature.
bool ReadFileVersion(const String& f, DWORD& VersionMS, DWORD& VersionLS) {
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSize(f.c_str(), &Handle);
    if (Size == 0) return false;
    std::vector<BYTE> Block(Size);
    VS_FIXEDFILEINFO* Info = nullptr;
    UINT Length = 0;
    if (!GetFileVersionInfo(f.c_str(), Handle, Size, Block.data()) ||
        !VerQueryValue(Block.data(), "\\", reinterpret_cast<LPVOID*>(&Info), &Length) || !Info ||
        Info->dwSignature != VS_FFI_SIGNATURE)
        return false;
    VersionMS = Info->dwFileVersionMS;
    VersionLS = Info->dwFileVersionLS;
    return true;
}

// Parts out of a word's range would wrap into a valid date, so they are refused first.
bool TryProjectDateTime(const Integer (&Parts)[3], bool IsTime, TDateTime& Value) {
    for (Integer Part : Parts)
        if (Part < 0 || Part > 0xFFFF) return false;
    return IsTime ? TryEncodeTime(Word(Parts[0]), Word(Parts[1]), Word(Parts[2]), 0, Value)
                  : TryEncodeDate(Word(Parts[0]), Word(Parts[1]), Word(Parts[2]), Value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Unit routines

void TFileObject::Assign(const TFileObject* Source) {
    if (Source) *this = *Source;
}

void GetFileInfo(const String& name, TFileInfo& info) {
    if (Trim(name).empty()) return;
    SHFILEINFO Shell;
    if (SHGetFileInfo(name.c_str(), 0, &Shell, sizeof Shell,
                      SHGFI_ICON | SHGFI_LARGEICON | SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_TYPENAME)) {
        info.Icon = Shell.hIcon;
        info.Image = Shell.iIcon;
        info.DisplayName = Shell.szDisplayName;
        info.TypeName = Shell.szTypeName;
    }
    TSearchRec Rec;
    if (FindFirst(name, 0, Rec) != 0) return;
    info.Size = Integer(Rec.Size);
    info.AttrArchive = Rec.Attr & faArchive;
    info.AttrReadOnly = Rec.Attr & faReadOnly;
    info.AttrSystem = Rec.Attr & faSysFile;
    info.AttrHidden = Rec.Attr & faHidden;
    info.AttrVolume = Rec.Attr & faVolumeID;
    info.AttrDirectory = Rec.Attr & faDirectory;
    info.SizeDescription = FormatSizeLong(Rec.Size);
    FindClose(Rec);
}

Int64 GetFileSizeOf(const String& name) {
    const HANDLE File = CreateFile(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (File == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER Size{};
    const bool Known = GetFileSizeEx(File, &Size);
    CloseHandle(File);
    return Known ? Size.QuadPart : 0;
}

String EncodeMemoText(const String& text) {
    String Result;
    for (char C : text) {
        if (C == '\r') Result += "\\n";
        else if (C != '\n') Result += C;
    }
    return Result;
}

String DecodeMemoText(const String& text) { return StringReplace(text, "\\n", "\r", {TReplaceFlag::rfReplaceAll}); }

// ---------------------------------------------------------------------------------------------
// Creating, opening and saving

void TShipwrightForm::AskSaveProject() {
    if (ProjectSaved || CurrentProjectName.empty()) return;
    VazTaskDialog1->SetTitle("Save Project?");
    VazTaskDialog1->SetContent("Do you want to save the existing project?");
    VazTaskDialog1->SetIcon(TTaskDialogIcon::tiInformation);
    if (VazTaskDialog1->Execute() == IDYES) SaveCurrentProject();
}

void TShipwrightForm::CreateNewProject() {
    AskSaveProject();
    ++NewProjectCount;
    CurrentProjectName = "Project" + IntToStr(NewProjectCount) + ".SWProj";
    CurrentProjectPath.clear();
    Log("Creating New Project : " + CurrentProjectName, TMsgState::msInformation);
    VazToolBarPager1->Caption()->SetCaption(CurrentProjectName + ModifiedCaptionSuffix);
    ClearControls();
    Memo1->Lines()->Clear();
    UpdateStatusBar();
    ProjectSaved = false;
}

bool TShipwrightForm::OpenExistingProject(const String& Project) {
    AskSaveProject();
    String FileName = Project;
    if (FileName.empty()) {
        if (!OpenDialog1->Execute()) return false;
        FileName = OpenDialog1->FileName();
        Log("Opening existing project " + FileName, TMsgState::msInformation);
    }
    if (!LoadProjectFromFile(FileName)) return false;
    AddToRecentProject(FileName);
    ProjectSaved = true;
    return true;
}

void TShipwrightForm::SaveCurrentProject() { SaveProject(false); }

void TShipwrightForm::SaveCurrentProjectAs() { SaveProject(true); }

void TShipwrightForm::SaveProject(bool AskName) {
    if (CurrentProjectName.empty()) return;
    String FileName = CurrentProjectPath;
    if (AskName || FileName.empty()) {
        SaveDialog1->SetFileName(CurrentProjectName);
        SaveDialog1->SetInitialDir(ExtractFileDir(CurrentProjectPath));
        Log("Saving Project : " + CurrentProjectName + " at " + ProjectFolder, TMsgState::msInformation);
        if (!SaveDialog1->Execute()) return;
        FileName = SaveDialog1->FileName();
        if (ExtractFileExt(FileName).empty()) FileName += ".SWProj";
    }
    // The control file goes beside the project once the project file exists.
    if (!FileExists(FileName)) CreateNewFile(FileName);
    UpdateCurrentProject(FileName);
    CreateINF();
    SaveProjectToFile(FileName);
    AddToRecentProject(FileName);
    VazToolBarPager1->Caption()->SetCaption(CurrentProjectName + CaptionSuffix);
}

void TShipwrightForm::CreateNewFile(const String& UBFile) { TMemIniFile(UBFile, true).UpdateFile(); }

void TShipwrightForm::UpdateCurrentProject(const String& UBFile) {
    CurrentProjectPath = UBFile;
    CurrentProjectName = ExtractFileName(UBFile);
    UpdateStatusBar();
    ProjectSaved = true;
}

void TShipwrightForm::UpdateStatusBar() {
    VazOfficeStatusBar1->Panels()->Items(0)->SetText("Current Project : " + CurrentProjectName +
                                                     "      Location : " + GetProjectPath());
}

String TShipwrightForm::GetProjectPath() {
    return FileExists(CurrentProjectPath) ? CurrentProjectPath : String("Project Not Saved");
}

// ---------------------------------------------------------------------------------------------
// The project file

void TShipwrightForm::SaveProjectToFile(const String& UBFile) {
    const TBusyCursor Busy;
    // The password goes to the credentials file, never into the project file.
    if (!passwd->Text().empty()) StoreFtpPassword(host->Text(), userid->Text(), passwd->Text());
    TMemIniFile Ini(UBFile, true);
    Ini.Clear();
    Ini.WriteString("update", "descr", EncodeMemoText(VerDescr->Lines()->Text()));
    Ini.WriteInteger("version", "inctime", DateTimePicker2->Checked() ? 1 : 0);
    Ini.WriteBool("version", "autotime", VazOfficeCheckBox1->Checked());
    Word Year, Month, Day, Hour, Min, Sec, MSec;
    DecodeDate(datetimepicker1->Date(), Year, Month, Day);
    DecodeTime(DateTimePicker2->Time(), Hour, Min, Sec, MSec);
    Ini.WriteInteger("version", "year", Year);
    Ini.WriteInteger("version", "month", Month);
    Ini.WriteInteger("version", "day", Day);
    Ini.WriteInteger("version", "hour", Hour);
    Ini.WriteInteger("version", "min", Min);
    Ini.WriteInteger("version", "sec", Sec);
    WriteVersionCondition(Ini);

    Ini.WriteString("commands", "inform", EncodeMemoText(inform->Lines()->Text()));
    Ini.WriteString("commands", "query", EncodeMemoText(query->Lines()->Text()));
    Ini.WriteString("commands", "weburl", weburl->Text());
    Ini.WriteString("commands", "htmldlg", htmldlg->Text());
    Ini.WriteString("commands", "runbefore", runbefore->Text());
    Ini.WriteString("commands", "runafter", runafter->Text());
    Ini.WriteString("commands", "runbeforeparam", runbeforeparam->Text());
    Ini.WriteString("commands", "runafterparam", runafterparam->Text());

    Ini.WriteInteger("application", "restart", apprestart->Checked() ? 1 : 0);
    Ini.WriteInteger("application", "prompt", appprompt->Checked() ? 1 : 0);
    Ini.WriteString("application", "cl", restartcl->Text());
    Ini.WriteString("application", "appparam", appparam->Text());
    Ini.WriteString("application", "comps", appcomps->Text());

    Ini.WriteString("upload", "uncdir", uncdir->Text());
    Ini.WriteString("upload", "host", host->Text());
    Ini.WriteString("upload", "userid", userid->Text());
    Ini.WriteString("upload", "passwd", "");
    Ini.WriteString("upload", "ftpdir", ftpdir->Text());
    Ini.WriteString("upload", "baseurl", baseurl->Text());
    Ini.WriteInteger("upload", "unc", unc->Checked() ? 1 : 0);
    Ini.WriteInteger("upload", "ftppass", FTPPass->Checked() ? 1 : 0);
    Ini.WriteInteger("upload", "ftpport", ftpportspin->Value());
    if (!SignKeyFile().empty()) Ini.WriteString("upload", "signkey", SignKeyFile());

    Ini.WriteString("custom", "procmsg", procmsg->Text());
    Ini.WriteString("custom", "procparam", procparam->Text());
    Ini.WriteString("custom", "valmsg", valmsg->Text());
    Ini.WriteString("custom", "valparam", valparam->Text());
    Ini.WriteString("custom", "signature", sig->Text());
    Ini.WriteInteger("update", "datefmt", datefmt->ItemIndex());

    TVazSmoothListBoxItems* Items = filelist->Items();
    Ini.WriteInteger("files", "count", Items->Count());
    for (Integer I = 0; I < Items->Count(); ++I) {
        const String Section = "file" + IntToStr(I);
        const TFileObject* o = FileObjectOf(I);
        const String Url = o ? o->fFileName : String();
        Ini.WriteString(Section, "url", Url);
        if (Items->Items(I)->Level() != 0 || !o) {
            Ini.WriteInteger(Section, "level", Items->Items(I)->Level());
            continue;
        }
        Ini.WriteInteger(Section, "major", o->fMajor);
        Ini.WriteInteger(Section, "minor", o->fMinor);
        Ini.WriteInteger(Section, "release", o->fRelease);
        Ini.WriteInteger(Section, "build", o->fBuild);
        Ini.WriteString(Section, "localver", o->fLocalVer);
        Ini.WriteString(Section, "targetdir", o->fTargetDir);
        Ini.WriteInteger(Section, "compressed", o->fCompressed);
        Ini.WriteString(Section, "descr", o->fDescr);
        Ini.WriteString(Section, "newsize", IntToStr(o->fNewSize));
        Ini.WriteInteger(Section, "newsum", o->fNewSum);
        Ini.WriteInteger(Section, "newcrc32sum", o->fNewCRC32Sum);
        Ini.WriteBool(Section, "includeappcomps", o->FIncludeAppComps);
        Ini.WriteBool(Section, "includefilesize", o->FIncludeFileSize);
        Ini.WriteInteger(Section, "mandatory", o->fMandatory ? 1 : 0);
        Ini.WriteInteger(Section, "update", o->FUpdate);
    }
    Ini.WriteString("whatsnew", "file", whatsnew->Text());
    Ini.WriteString("eula", "file", eula->Text());
    Ini.UpdateFile();
    UpdateCurrentProject(UBFile);
}

// A file-based project without a chosen reference entry is stored without a condition.
void TShipwrightForm::WriteVersionCondition(TCustomIniFile& Ini) {
    if (date->Checked()) Ini.WriteInteger("version", "update", date->Tag());
    if (fbased->Checked())
        if (const TFileObject* o = GetSelectedMajorFile()) {
            Ini.WriteInteger("version", "update", fbased->Tag());
            Ini.WriteString("version", "app", o->fFileName);
        }
    if (date->Checked())
        if (const TFileObject* o = GetSelectedLocalFile()) {
            Ini.WriteInteger("version", "update", date->Tag());
            Ini.WriteString("version", "applocal", o->fFileName);
        }
    if (uncond->Checked()) Ini.WriteInteger("version", "update", uncond->Tag());
}

// The count of file sections to read: no more than the sections present, however large the
// count. A count that is not a number of sections is kept for the build check to name.
Integer TShipwrightForm::FileSectionCount(TCustomIniFile& Ini) {
    const String Text = Trim(Ini.ReadString("files", "count", "0"));
    Integer Count = 0;
    FInvalidFileCount.clear();
    if (!TryStrToInt(Text, Count) || Count < 0) {
        FInvalidFileCount = Text;
        return 0;
    }
    TStringList Sections;
    Ini.ReadSections(&Sections);
    Integer Present = 0;
    for (Integer I = 0; I < Sections.Count(); ++I) {
        const String& Name = Sections.Strings(I);
        Integer Number;
        if (StartsText("file", Name) && TryStrToInt(Name.substr(4), Number) && Number >= 0)
            Present = std::max(Present, Number + 1);
    }
    return std::min(Count, Present);
}

bool TShipwrightForm::LoadProjectFromFile(const String& UBFile) {
    const TBusyCursor Busy;
    const TReadModeScope Reading(ReadMode);
    if (!FileExists(UBFile)) {
        MessageDlg("Project file not found", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    try {
        // The platform's text encoding is UTF-8 here, so the file is read once, as it stands.
        TMemIniFile Ini(UBFile);
        ReadProjectSettings(Ini);
        FreeFileList();
        FreeUpdateList();
        FreeUpdateListLocal();
        ReadProjectFiles(Ini, FileSectionCount(Ini));
        ShowEntryCaptions();
        SelectUpdateCondition(Ini.ReadInteger("version", "update", uncond->Tag()));
        whatsnew->SetText(Ini.ReadString("whatsnew", "file", ""));
        eula->SetText(Ini.ReadString("eula", "file", ""));
        UpdateCurrentProject(UBFile);
        if (filelist->Items()->Count() > 0) filelist->SetSelectedItemIndex(0);
        if (fbased->Checked())
            UpdateList->SetItemIndex(GetItemByFileNameFromUpdateList(Ini.ReadString("version", "app", "")));
        if (date->Checked())
            UpdateListLocal->SetItemIndex(
                GetItemByFileNameFromUpdateListLocal(Ini.ReadString("version", "applocal", "")));
        filelist->CollapseAll();
    } catch (const Exception& E) {
        LogException(E);
        return false;
    }
    VazToolBarPager1->Caption()->SetCaption(CurrentProjectName + CaptionSuffix);
    return true;
}

void TShipwrightForm::ReadProjectSettings(TCustomIniFile& Ini) {
    Word Year, Month, Day, Hour, Min, Sec, MSec;
    DecodeDateTime(Now(), Year, Month, Day, Hour, Min, Sec, MSec);
    const Integer DateParts[3] = {Ini.ReadInteger("version", "year", Year), Ini.ReadInteger("version", "month", Month),
                                  Ini.ReadInteger("version", "day", Day)};
    const Integer TimeParts[3] = {Ini.ReadInteger("version", "hour", Hour), Ini.ReadInteger("version", "min", Min),
                                  Ini.ReadInteger("version", "sec", Sec)};
    TDateTime ReleaseDate, ReleaseTime;
    if (!TryProjectDateTime(DateParts, false, ReleaseDate)) {
        Log("Invalid release date in the project file; today's date is used", TMsgState::msWarning);
        ReleaseDate = Date();
    }
    if (!TryProjectDateTime(TimeParts, true, ReleaseTime)) {
        Log("Invalid release time in the project file; the current time is used", TMsgState::msWarning);
        ReleaseTime = TimeOf(Now());
    }
    VerDescr->Lines()->SetText(DecodeMemoText(Ini.ReadString("update", "descr", "")));
    VazOfficeCheckBox1->SetChecked(Ini.ReadBool("version", "autotime", true));
    DateTimePicker2->SetChecked(Ini.ReadInteger("version", "inctime", 0) == 1);
    datetimepicker1->SetDate(ReleaseDate);
    DateTimePicker2->SetTime(ReleaseTime);

    inform->Lines()->SetText(DecodeMemoText(Ini.ReadString("commands", "inform", "")));
    query->Lines()->SetText(DecodeMemoText(Ini.ReadString("commands", "query", "")));
    weburl->SetText(Ini.ReadString("commands", "weburl", ""));
    htmldlg->SetText(Ini.ReadString("commands", "htmldlg", ""));
    runbefore->SetText(Ini.ReadString("commands", "runbefore", ""));
    runafter->SetText(Ini.ReadString("commands", "runafter", ""));
    runbeforeparam->SetText(Ini.ReadString("commands", "runbeforeparam", ""));
    runafterparam->SetText(Ini.ReadString("commands", "runafterparam", ""));

    apprestart->SetChecked(Ini.ReadInteger("application", "restart", 0) == 1);
    appprompt->SetChecked(Ini.ReadInteger("application", "prompt", 0) == 1);
    restartcl->SetText(Ini.ReadString("application", "cl", ""));
    appparam->SetText(Ini.ReadString("application", "appparam", ""));
    appcomps->SetText(Ini.ReadString("application", "comps", ""));

    uncdir->SetText(Ini.ReadString("upload", "uncdir", ""));
    host->SetText(Ini.ReadString("upload", "host", ""));
    userid->SetText(Ini.ReadString("upload", "userid", ""));
    passwd->SetText(Ini.ReadString("upload", "passwd", ""));
    ftpdir->SetText(Ini.ReadString("upload", "ftpdir", ""));
    baseurl->SetText(Ini.ReadString("upload", "baseurl", ""));
    const Integer Unc = Ini.ReadInteger("upload", "unc", 0);
    unc->SetChecked(Unc == 1);
    ftp->SetChecked(Unc == 0);
    FTPPass->SetChecked(Ini.ReadInteger("upload", "ftppass", 0) == 1);
    ftpportspin->SetValue(Ini.ReadInteger("upload", "ftpport", 21));
    SetSignKeyFile(Ini.ReadString("upload", "signkey", ""));

    procmsg->SetText(Ini.ReadString("custom", "procmsg", ""));
    procparam->SetText(Ini.ReadString("custom", "procparam", ""));
    valmsg->SetText(Ini.ReadString("custom", "valmsg", ""));
    valparam->SetText(Ini.ReadString("custom", "valparam", ""));
    sig->SetText(Ini.ReadString("custom", "signature", ""));
    NetCopy1->SetFTPPassive(FTPPass->Checked());
    datefmt->SetItemIndex(Ini.ReadInteger("update", "datefmt", 0));
}

void TShipwrightForm::ReadProjectFiles(TCustomIniFile& Ini, Integer Count) {
    for (Integer I = 0; I < Count; ++I) {
        const String Section = "file" + IntToStr(I);
        const String Url = Ini.ReadString(Section, "url", "");
        if (Url.empty()) continue;
        const Integer Level = Ini.ReadInteger(Section, "level", 0);
        TVazSmoothListBoxItem* Item = filelist->Items()->Add();
        auto* o = new TFileObject;
        Item->SetItemObject(o);
        Item->SetNotes(ShortenCaption(ExtractFileName(Url)));
        Item->SetCaption("");
        Item->SetLevel(Level);
        Item->SetIndent(Level * MemberIndent);
        o->fFileName = Url;
        if (Level != 0) continue;
        o->fTargetDir = Ini.ReadString(Section, "targetdir", "");
        o->fDescr = Ini.ReadString(Section, "descr", "");
        o->fLocalVer = Ini.ReadString(Section, "localver", "");
        o->fMajor = Ini.ReadInteger(Section, "major", 0);
        o->fMinor = Ini.ReadInteger(Section, "minor", 0);
        o->fRelease = Ini.ReadInteger(Section, "release", 0);
        o->fBuild = Ini.ReadInteger(Section, "build", 0);
        o->fCompressed = Ini.ReadInteger(Section, "compressed", 0);
        o->fNewSize = StrToInt64Def(Ini.ReadString(Section, "newsize", ""), 0);
        o->fNewSum = Ini.ReadInteger(Section, "newsum", 0);
        o->fNewCRC32Sum = Ini.ReadInteger(Section, "newcrc32sum", 0);
        o->FIncludeAppComps = Ini.ReadBool(Section, "includeappcomps", false);
        o->FIncludeFileSize = Ini.ReadBool(Section, "includefilesize", false);
        o->fMandatory = Ini.ReadInteger(Section, "mandatory", 0) != 0;
        o->FUpdate = Ini.ReadInteger(Section, "update", 4);
        InsertFileToProject(o, Url);
        AddToUpdateLists(o);
    }
}

void TShipwrightForm::ShowEntryCaptions() {
    TVazSmoothListBoxItems* Items = filelist->Items();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TVazSmoothListBoxItem* Item = Items->Items(I);
        const TFileObject* o = FileObjectOf(I);
        if (Item->Level() != 0 || !o) continue;
        const Integer Members = GetCabFiles(I)->Count();
        if (o->fCompressed == 1 && Members > 0) {
            AssignPicture(Item->GraphicRight(), "cab");
            AssignPicture(Item->GraphicLeft(), "expand");
            Item->SetGraphicLeftWidth(12);
            Item->SetGraphicLeftHeight(12);
            Item->SetNotes(ShortenCaption(ChangeFileExt(Item->Notes(), ".CAB")) + " [Total file count : " +
                           IntToStr(Members) + "]");
        } else if (o->fCompressed == 0) {
            Item->SetNotes(ShortenCaption(ExtractFileName(o->fFileName) + (o->FIncludeAppComps ? "_NEW" : "")));
        }
    }
}

void TShipwrightForm::SelectUpdateCondition(Integer Tag) {
    for (TVazOfficeRadioButton* Button : {date, fbased, uncond}) Button->SetChecked(Button->Tag() == Tag);
}

void TShipwrightForm::AssignPicture(TVazGDIPPicture* Target, const String& Name) {
    Target->Assign(GDIPPictureContainer1 ? GDIPPictureContainer1->FindPicture(Name) : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Files of the project

void TShipwrightForm::InsertFileToProject(TFileObject* f, const String& fn) {
    f->fFileName = fn;
    DWORD VersionMS, VersionLS;
    if (ReadFileVersion(fn, VersionMS, VersionLS)) {
        f->fMajor = Integer(HIWORD(VersionMS));
        f->fMinor = Integer(LOWORD(VersionMS));
        f->fRelease = Integer(HIWORD(VersionLS));
        f->fBuild = Integer(LOWORD(VersionLS));
    }
    f->fNewSize = GetFileSizeOf(fn);
    f->fFileSize = f->fNewSize;
    if (!FitsControlFileSize(f->fNewSize))
        Log("File too large for a size based update : " + fn, TMsgState::msWarning);
    f->fNewSum = AdditiveChecksum(fn);
    f->fNewCRC32Sum = FileCRC32(fn);
    if (f->fLocalVer.empty()) f->fLocalVer = ExtractFileName(fn);
    SetFileValues(f);
}

String TShipwrightForm::GetFileVersion(const String& f) {
    DWORD VersionMS, VersionLS;
    if (!ReadFileVersion(f, VersionMS, VersionLS)) return {};
    return IntToStr(Integer(HIWORD(VersionMS))) + "." + IntToStr(Integer(LOWORD(VersionMS))) + "." +
           IntToStr(Integer(HIWORD(VersionLS))) + "." + IntToStr(Integer(LOWORD(VersionLS)));
}

std::unique_ptr<TStringList> TShipwrightForm::GetCabFiles(Integer ItemIndex) {
    auto Result = std::make_unique<TStringList>();
    TVazSmoothListBoxItems* Items = filelist->Items();
    if (ItemIndex < 0 || ItemIndex >= Items->Count() || Items->Items(ItemIndex)->Level() != 0) return Result;
    for (Integer I = ItemIndex + 1; I < Items->Count() && Items->Items(I)->Level() != 0; ++I)
        if (const TFileObject* o = FileObjectOf(I)) Result->Add(o->fFileName);
    return Result;
}

TVazSmoothListBoxItem* TShipwrightForm::GetCabFromFile(const String& FileName) {
    Integer Index = GetItemByFileNameFromFileList(FileName);
    if (Index < 0) return nullptr;
    while (Index > 0 && filelist->Items()->Items(Index)->Level() != 0) --Index;
    return filelist->Items()->Items(Index);
}

Integer TShipwrightForm::GetTotalFileCount() {
    Integer Count = 0;
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (filelist->Items()->Items(I)->Level() == 0) ++Count;
    return Count;
}

Integer TShipwrightForm::GetCountfilesInAppComp() {
    Integer Count = 0;
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (const TFileObject* o = FileObjectOf(I); o && o->FIncludeAppComps) ++Count;
    return Count;
}
