// The update project: creating, opening and saving it, the ".SWProj" project file, and measuring
// files as they enter the project.
#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

#include "builder/FormLayout.h"
#include "builder/Credentials.h"
#include "builder/ReadAhead.h"
#include "builder/UShipwright.h"
#include "distribution/wucrc32.h"
#include "graphics/GDIPPictureContainer.h"
#include "markup/HTMLDraw.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"
#include "platform/win/Version.h"

// One key of the project file: how the window's value gets into its section and back.
struct TProjectKey {
    std::function<void(TCustomIniFile& Ini, const String& Section)> Write;
    std::function<void(TCustomIniFile& Ini, const String& Section)> Read;
};

struct TProjectSection {
    String Name;
    std::vector<TProjectKey> Keys;
};

namespace {

// Project files are UTF-8 text. UTF-16 text, its byte order mark or the zero bytes of its ASCII
// letters, would read as a file of no settings at all, and so would any file that holds zero
// bytes. Answers why the file cannot be a project, or nothing.
String NotUtf8Text(const String& FileName) {
    String Head(512, '\0');
    try {
        TFileStream File(FileName, fmOpenRead | fmShareDenyNone);
        Head.resize(size_t(File.Read(Head.data(), Integer(Head.size()))));
    } catch (const EStreamError&) {
        return {};  // the reading proper says why
    }
    size_t Zeros[2] = {0, 0};  // at even and at odd offsets
    for (size_t I = 0; I < Head.size(); ++I) Zeros[I % 2] += Head[I] == '\0';
    // ASCII letters in UTF-16 put their zero bytes all on one side.
    const bool Utf16 = StartsStr("\xFF\xFE", Head) || StartsStr("\xFE\xFF", Head) ||
                       (std::min(Zeros[0], Zeros[1]) == 0 && std::max(Zeros[0], Zeros[1]) * 4 >= Head.size());
    if (Utf16) return "is UTF-16 text : Shipwright reads project files in UTF-8";
    if (Zeros[0] + Zeros[1] > 0) return "holds zero bytes : it is not a text file, and Shipwright reads project files in UTF-8";
    return {};
}

const String CaptionSuffix = " - Shipwright";
const String ModifiedCaptionSuffix = "* - Shipwright";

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

// The [version] keys of the release date's parts and of the release time's.
const char* const DateKeys[3] = {"year", "month", "day"};
const char* const TimeKeys[3] = {"hour", "min", "sec"};

// Parts out of a word's range would wrap into a valid date, so they are refused first.
bool TryProjectDateTime(const Integer (&Parts)[3], bool IsTime, TDateTime& Value) {
    for (Integer Part : Parts)
        if (Part < 0 || Part > 0xFFFF) return false;
    return IsTime ? TryEncodeTime(Word(Parts[0]), Word(Parts[1]), Word(Parts[2]), 0, Value)
                  : TryEncodeDate(Word(Parts[0]), Word(Parts[1]), Word(Parts[2]), Value);
}

// A sum of the entry's file, measured when first asked for.
struct TSumKey {
    Integer (TFileObject::*Get)() const;
    void (TFileObject::*Set)(Integer);
};

// The keys of an entry's section, in the order they are written.
struct TEntryKey {
    const char* Key;
    std::variant<Integer TFileObject::*, Int64 TFileObject::*, String TFileObject::*, bool TFileObject::*, TSumKey> Field;
    Integer Default = 0;

    void Write(TCustomIniFile& Ini, const String& Section, const TFileObject& o) const {
        std::visit(
            [&](auto Member) {
                if constexpr (std::is_same_v<decltype(Member), TSumKey>) {
                    Ini.WriteInteger(Section, Key, (o.*Member.Get)());
                } else {
                    const auto& Value = o.*Member;
                    using TValue = std::decay_t<decltype(Value)>;
                    if constexpr (std::is_same_v<TValue, String>) Ini.WriteString(Section, Key, Value);
                    else if constexpr (std::is_same_v<TValue, Int64>) Ini.WriteString(Section, Key, IntToStr(Value));
                    else if constexpr (std::is_same_v<TValue, bool>) Ini.WriteBool(Section, Key, Value);
                    else Ini.WriteInteger(Section, Key, Value);
                }
            },
            Field);
    }

    void Read(TCustomIniFile& Ini, const String& Section, TFileObject& o) const {
        std::visit(
            [&](auto Member) {
                if constexpr (std::is_same_v<decltype(Member), TSumKey>) {
                    (o.*Member.Set)(Ini.ReadInteger(Section, Key, Default));
                } else {
                    auto& Value = o.*Member;
                    using TValue = std::decay_t<decltype(Value)>;
                    if constexpr (std::is_same_v<TValue, String>) Value = Ini.ReadString(Section, Key, "");
                    else if constexpr (std::is_same_v<TValue, Int64>) Value = StrToInt64Def(Ini.ReadString(Section, Key, ""), 0);
                    else if constexpr (std::is_same_v<TValue, bool>) Value = Ini.ReadBool(Section, Key, false);
                    else Value = Ini.ReadInteger(Section, Key, Default);
                }
            },
            Field);
    }
};

const TEntryKey EntryKeys[] = {
    {"major", &TFileObject::fMajor},
    {"minor", &TFileObject::fMinor},
    {"release", &TFileObject::fRelease},
    {"build", &TFileObject::fBuild},
    {"localver", &TFileObject::fLocalVer},
    {"targetdir", &TFileObject::fTargetDir},
    {"compressed", &TFileObject::fCompressed},
    {"descr", &TFileObject::fDescr},
    {"newsize", &TFileObject::fNewSize},
    {"newsum", TSumKey{&TFileObject::NewSum, &TFileObject::SetNewSum}},
    {"newcrc32sum", TSumKey{&TFileObject::NewCRC32Sum, &TFileObject::SetNewCRC32Sum}},
    {"includeappcomps", &TFileObject::FIncludeAppComps},
    {"includefilesize", &TFileObject::FIncludeFileSize},
    {"mandatory", &TFileObject::fMandatory},
    {"update", &TFileObject::FUpdate, 4},
};

// The kinds of key a control's value is stored as.

TProjectKey TextKey(const char* Key, TControl* Edit) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteString(Section, Key, Edit->Text()); },
            [=](TCustomIniFile& Ini, auto& Section) { Edit->SetText(Ini.ReadString(Section, Key, "")); }};
}

// No key at all while the text is empty.
TProjectKey OptionalTextKey(const char* Key, TControl* Edit) {
    TProjectKey Text = TextKey(Key, Edit);
    Text.Write = [=](TCustomIniFile& Ini, auto& Section) {
        if (!Edit->Text().empty()) Ini.WriteString(Section, Key, Edit->Text());
    };
    return Text;
}

// The password goes to the credentials file, never into the project file; one that an older
// project file holds is still read.
TProjectKey FtpPasswordKey(const char* Key, TEdit* Password, TEdit* Host, TEdit* User) {
    TProjectKey Text = TextKey(Key, Password);
    Text.Write = [=](TCustomIniFile& Ini, auto& Section) {
        if (!Password->Text().empty()) StoreFtpPassword(Host->Text(), User->Text(), Password->Text());
        Ini.WriteString(Section, Key, "");
    };
    return Text;
}

// A memo value ends with its last line break, so only the first line's indentation needs quotes;
// earlier versions never ended a memo value with a quote, and read as before.
TProjectKey LinesKey(const char* Key, TMemo* Memo) {
    return {[=](TCustomIniFile& Ini, auto& Section) {
                Ini.WriteString(Section, Key, QuotedIniText(EncodeMemoText(Memo->Lines()->Text())));
            },
            [=](TCustomIniFile& Ini, auto& Section) {
                Memo->Lines()->SetText(DecodeMemoText(UnquotedIniText(Ini.ReadString(Section, Key, ""))));
            }};
}

// 1 or 0; only 1 checks the box.
template <typename TBox>
TProjectKey FlagKey(const char* Key, TBox* Box) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteInteger(Section, Key, Box->Checked() ? 1 : 0); },
            [=](TCustomIniFile& Ini, auto& Section) { Box->SetChecked(Ini.ReadInteger(Section, Key, 0) == 1); }};
}

// 1 or 0; anything but 0 checks the box.
TProjectKey BoolKey(const char* Key, TVazOfficeCheckBox* Box, bool Default) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteBool(Section, Key, Box->Checked()); },
            [=](TCustomIniFile& Ini, auto& Section) { Box->SetChecked(Ini.ReadBool(Section, Key, Default)); }};
}

// 1 for One, 0 for Zero; another value checks neither.
TProjectKey ChoiceKey(const char* Key, TVazOfficeRadioButton* One, TVazOfficeRadioButton* Zero) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteInteger(Section, Key, One->Checked() ? 1 : 0); },
            [=](TCustomIniFile& Ini, auto& Section) {
                const Integer Value = Ini.ReadInteger(Section, Key, 0);
                One->SetChecked(Value == 1);
                Zero->SetChecked(Value == 0);
            }};
}

TProjectKey IndexKey(const char* Key, TVazOfficeRadioGroup* Group) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteInteger(Section, Key, Group->ItemIndex()); },
            [=](TCustomIniFile& Ini, auto& Section) { Group->SetItemIndex(Ini.ReadInteger(Section, Key, 0)); }};
}

TProjectKey SpinKey(const char* Key, TVazSpinEdit* Spin, Integer Default) {
    return {[=](TCustomIniFile& Ini, auto& Section) { Ini.WriteInteger(Section, Key, Spin->Value()); },
            [=](TCustomIniFile& Ini, auto& Section) { Spin->SetValue(Ini.ReadInteger(Section, Key, Default)); }};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Unit routines

Integer TFileObject::NewSum() const {
    if (!FNewSum) FNewSum = AdditiveChecksum(fFileName);
    return *FNewSum;
}

Integer TFileObject::NewCRC32Sum() const {
    if (!FNewCRC32Sum) FNewCRC32Sum = FileCRC32(fFileName);
    return *FNewCRC32Sum;
}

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

bool IsSpecialFile(const String& name) {
    const Integer Attributes = FileGetAttr(name);
    return Attributes != -1 && (Attributes & faSysFile);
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

namespace {

// The text of Value read as one text in double quotes ("" inside standing for one quote); nothing
// when Value is not one.
std::optional<String> Unquoted(std::string_view Value) {
    if (Value.size() < 2 || Value.front() != '"') return std::nullopt;
    String Text;
    for (size_t I = 1; I < Value.size(); ++I) {
        if (Value[I] != '"') {
            Text += Value[I];
        } else if (I + 1 == Value.size()) {
            return Text;
        } else if (Value[I + 1] == '"') {
            Text += '"';
            ++I;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

String QuotedIniText(const String& Text) {
    if (Trim(Text) == Text && !Unquoted(Text)) return Text;
    String Quoted = "\"";
    for (char C : Text) Quoted += C == '"' ? String("\"\"") : String(1, C);
    return Quoted + "\"";
}

String UnquotedIniText(const String& Value) { return Unquoted(Value).value_or(Value); }

// ---------------------------------------------------------------------------------------------
// Creating, opening and saving

void TShipwrightForm::AskSaveProject() {
    WritePendingPreview();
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
    DiscardPreview();
    UpdateStatusBar();
    ProjectSaved = false;
}

bool TShipwrightForm::OpenExistingProject(const String& Project) {
    AskSaveProject();
    String FileName = ExpandFileName(Project);  // as the recent list keeps it
    if (Project.empty()) {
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

// The project's name and location share the room the other panels leave on the bar, so that none
// is pushed off it (or wraps out of sight): the location is shortened in its middle, so that the
// project's own file name stays in view, and a name too long for half of that room is shortened at
// its end, so that the location still shows beside it.
void TShipwrightForm::UpdateStatusBar() {
    TVazOfficeStatusBar* Bar = VazOfficeStatusBar1;
    TVazOfficeStatusPanels* Panels = Bar->Panels();
    const String Head = "Current Project : ", Middle = "      Location : ";
    Integer Room = std::min(Bar->ClientWidth(), Bar->AutoSizeRoom().Width());
    for (Integer I = 1; I < Panels->Count(); ++I) Room -= Panels->Items(I)->Width();
    TBitmap Measure(1, 1);
    TCanvas* Canvas = Measure.Canvas();
    Canvas->Font()->Assign(Bar->Font());
    // The panel's margins, and room for the markup's measure to differ a little from the canvas's.
    Room -= Canvas->TextWidth(Head + Middle) + Canvas->TextWidth("MMM");
    using enum TTextFormats;
    const auto Fitted = [Canvas](String Text, Integer Width, TTextFormats Ellipsis) {
        TRect Box = Rect(0, 0, std::max(Width, 0), 1);
        Canvas->TextRect(Box, Text, {Ellipsis, tfModifyString, tfCalcRect, tfSingleLine, tfNoPrefix});
        return Text;
    };
    const String Location = GetProjectPath();
    const String Name =
        Fitted(CurrentProjectName, std::max(Room / 2, Room - Canvas->TextWidth(Location)), tfEndEllipsis);
    // The panel shows markup: a name or folder holding "<" or "&" is shown as it is written.
    Panels->Items(0)->SetText(Head + EncodeMarkupText(Name) + Middle +
                              EncodeMarkupText(Fitted(Location, Room - Canvas->TextWidth(Name), tfPathEllipsis)));
}

String TShipwrightForm::GetProjectPath() {
    return FileExists(CurrentProjectPath) ? CurrentProjectPath : String("Project Not Saved");
}

// ---------------------------------------------------------------------------------------------
// The project file

void TShipwrightForm::SaveProjectToFile(const String& UBFile) {
    const TBusyCursor Busy;
    TIniTextWriter Ini(UBFile, true);
    for (const TProjectSection& Section : ProjectSections())
        for (const TProjectKey& Key : Section.Keys) Key.Write(Ini, Section.Name);
    WriteReleaseDate(Ini);
    WriteVersionCondition(Ini);
    Ini.UpdateFile();
    UpdateCurrentProject(UBFile);
}

bool TShipwrightForm::LoadProjectFromFile(const String& UBFile) {
    const TBusyCursor Busy;
    const TReadModeScope Reading(ReadMode);
    BeginLogBatch();
    const TScopeGuard ShowLog([this] { EndLogBatch(); });
    if (!FileExists(UBFile)) {
        MessageDlg("Project file not found", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    if (const String Why = NotUtf8Text(UBFile); !Why.empty()) {
        const String Problem = "The project file " + UBFile + " " + Why;
        Log(Problem, TMsgState::msError);
        if (!BuildFromCons) MessageDlg(Problem, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    try {
        // The platform's text encoding is UTF-8 here, so the file is read once, as it stands.
        TMemIniFile Ini(UBFile);
        ReadReleaseDate(Ini);
        for (const TProjectSection& Section : ProjectSections())
        for (const TProjectKey& Key : Section.Keys) Key.Read(Ini, Section.Name);
        NetCopy1->SetFTPPassive(FTPPass->Checked());
        ShowEntryCaptions();
        SelectUpdateCondition(Ini.ReadInteger("version", "update", uncond->Tag()));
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
    // The control file is written at the next edit: until then the preview has none to show, and
    // certainly not the one of the project before.
    DiscardPreview();
    VazToolBarPager1->Caption()->SetCaption(CurrentProjectName + CaptionSuffix);
    return true;
}

std::vector<TProjectSection> TShipwrightForm::ProjectSections() {
    // The count, and after it a section for each item of the file list.
    const TProjectKey FileList{[this](TCustomIniFile& Ini, auto&) { WriteProjectFiles(Ini); },
                               [this](TCustomIniFile& Ini, auto&) { ReadProjectFiles(Ini); }};
    return {
        {"update", {LinesKey("descr", VerDescr), IndexKey("datefmt", datefmt)}},
        {"version", {FlagKey("inctime", DateTimePicker2), BoolKey("autotime", VazOfficeCheckBox1, true)}},
        {"commands", {LinesKey("inform", inform), LinesKey("query", query), TextKey("weburl", weburl),
                      TextKey("htmldlg", htmldlg), TextKey("runbefore", runbefore), TextKey("runafter", runafter),
                      TextKey("runbeforeparam", runbeforeparam), TextKey("runafterparam", runafterparam)}},
        {"application", {FlagKey("restart", apprestart), FlagKey("prompt", appprompt), TextKey("cl", restartcl),
                         TextKey("appparam", appparam), TextKey("comps", appcomps)}},
        {"upload", {TextKey("uncdir", uncdir), TextKey("host", host), TextKey("userid", userid),
                    FtpPasswordKey("passwd", passwd, host, userid), TextKey("ftpdir", ftpdir),
                    TextKey("baseurl", baseurl), ChoiceKey("unc", unc, ftp), FlagKey("ftppass", FTPPass),
                    SpinKey("ftpport", ftpportspin, DefaultFtpPort), OptionalTextKey("signkey", signkey)}},
        {"custom", {TextKey("procmsg", procmsg), TextKey("procparam", procparam), TextKey("valmsg", valmsg),
                    TextKey("valparam", valparam), TextKey("signature", sig)}},
        {"files", {FileList}},
        {"whatsnew", {TextKey("file", whatsnew)}},
        {"eula", {TextKey("file", eula)}},
    };
}

void TShipwrightForm::WriteReleaseDate(TCustomIniFile& Ini) {
    Word DateParts[3], TimeParts[3], MSec;
    DecodeDate(datetimepicker1->Date(), DateParts[0], DateParts[1], DateParts[2]);
    DecodeTime(DateTimePicker2->Time(), TimeParts[0], TimeParts[1], TimeParts[2], MSec);
    for (Integer I = 0; I < 3; ++I) Ini.WriteInteger("version", DateKeys[I], DateParts[I]);
    for (Integer I = 0; I < 3; ++I) Ini.WriteInteger("version", TimeKeys[I], TimeParts[I]);
}

// Missing parts are those of the present moment.
void TShipwrightForm::ReadReleaseDate(TCustomIniFile& Ini) {
    Word Present[6], MSec;
    DecodeDateTime(Now(), Present[0], Present[1], Present[2], Present[3], Present[4], Present[5], MSec);
    Integer DateParts[3], TimeParts[3];
    for (Integer I = 0; I < 3; ++I) {
        DateParts[I] = Ini.ReadInteger("version", DateKeys[I], Present[I]);
        TimeParts[I] = Ini.ReadInteger("version", TimeKeys[I], Present[3 + I]);
    }
    TDateTime ReleaseDate, ReleaseTime;
    if (!TryProjectDateTime(DateParts, false, ReleaseDate)) {
        Log("Invalid release date in the project file; today's date is used", TMsgState::msWarning);
        ReleaseDate = Date();
    }
    if (!TryProjectDateTime(TimeParts, true, ReleaseTime)) {
        Log("Invalid release time in the project file; the current time is used", TMsgState::msWarning);
        ReleaseTime = TimeOf(Now());
    }
    datetimepicker1->SetDate(ReleaseDate);
    DateTimePicker2->SetTime(ReleaseTime);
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
    if (!TryStrToInt(Text, Count) || Count < 0) {
        FProjectFileFaults.push_back("The project file's key count of section files is not a number of files : " + Text);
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

// An entry's section holds its measures and settings; a member of a CAB holds its name and level.
void TShipwrightForm::WriteProjectFiles(TCustomIniFile& Ini) {
    TVazSmoothListBoxItems* Items = filelist->Items();
    Ini.WriteInteger("files", "count", Items->Count());
    for (Integer I = 0; I < Items->Count(); ++I) {
        const String Section = "file" + IntToStr(I);
        const TFileObject* o = FileObjectOf(I);
        Ini.WriteString(Section, "url", o ? o->fFileName : String());
        if (Items->Items(I)->Level() != 0 || !o) {
            Ini.WriteInteger(Section, "level", Items->Items(I)->Level());
            continue;
        }
        for (const TEntryKey& Key : EntryKeys) Key.Write(Ini, Section, *o);
    }
}

void TShipwrightForm::ReadProjectFiles(TCustomIniFile& Ini) {
    FreeLists();
    FProjectFileFaults.clear();
    const TListBatch Batch(this);
    const Integer Count = FileSectionCount(Ini);
    const auto SectionOf = [](Integer I) { return "file" + IntToStr(I); };
    // The entries' files are looked at ahead while the list is filled.
    const auto NextEntryFile = [&, Next = Integer(0)]() mutable -> std::optional<String> {
        while (Next < Count) {
            const String Section = SectionOf(Next++);
            String Url = Ini.ReadString(Section, "url", "");
            if (!Url.empty() && Ini.ReadInteger(Section, "level", 0) == 0) return Url;
        }
        return std::nullopt;
    };
    TReadAhead<TFileFacts> Facts(NextEntryFile, ReadFileFacts);
    for (Integer I = 0; I < Count; ++I) {
        const String Section = SectionOf(I);
        const String Url = Ini.ReadString(Section, "url", "");
        if (Url.empty()) continue;
        const Integer Level = Ini.ReadInteger(Section, "level", 0);
        // The list cannot hold a level below 0: the item would turn into an entry of its own.
        if (Level < 0)
            FProjectFileFaults.push_back("The project file's section " + Section + " has the level " + IntToStr(Level) +
                                         " : an item is an entry (0) or a CAB member (1)");
        TVazSmoothListBoxItem* Item = filelist->Items()->Add();
        auto* o = new TFileObject;
        Item->SetItemObject(o);
        Item->SetNotes(ShortenCaption(ExtractFileName(Url)));
        Item->SetCaption("");
        Item->SetLevel(Level);
        // The list has two levels, an entry and a member of a CAB: a level stored beyond them is
        // indented as the nearer of the two.
        Item->SetIndent(FormLayout::Scaled(this, std::clamp(Level, 0, 1) * MemberIndent));
        // A console build shows no list: the icons (the dearest part of opening) would go unseen.
        if (!BuildFromCons) SetShellIcon(Item, Url);
        o->fFileName = Url;
        if (Level != 0) continue;
        for (const TEntryKey& Key : EntryKeys) Key.Read(Ini, Section, *o);
        InsertFileToProject(o, Url, Facts.Next());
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
            Item->SetGraphicLeftWidth(FormLayout::Scaled(this, CabPictureSize));
            Item->SetGraphicLeftHeight(FormLayout::Scaled(this, CabPictureSize));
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

TFileFacts ReadFileFacts(const String& FileName) {
    TFileFacts Facts;
    // One look at the file: only a regular file has a size and a version to read. Nothing is read
    // from a special file (the build check names it), nor from a folder or a missing file.
    Facts.Size = FileSize(FileName);
    Facts.HasVersion = Facts.Size >= 0 && ReadFileVersion(FileName, Facts.VersionMS, Facts.VersionLS);
    return Facts;
}

void TShipwrightForm::InsertFileToProject(TFileObject* f, const String& fn) {
    InsertFileToProject(f, fn, ReadFileFacts(fn));
}

void TShipwrightForm::InsertFileToProject(TFileObject* f, const String& fn, const TFileFacts& Facts) {
    f->fFileName = fn;
    if (Facts.HasVersion) {
        f->fMajor = Integer(HIWORD(Facts.VersionMS));
        f->fMinor = Integer(LOWORD(Facts.VersionMS));
        f->fRelease = Integer(HIWORD(Facts.VersionLS));
        f->fBuild = Integer(LOWORD(Facts.VersionLS));
    }
    f->fNewSize = std::max<Int64>(Facts.Size, 0);
    f->fFileSize = f->fNewSize;
    if (!FitsControlFileSize(f->fNewSize))
        Log("File too large for a size based update : " + fn, TMsgState::msWarning);
    f->ForgetSums();
    if (f->fLocalVer.empty()) f->fLocalVer = ExtractFileName(fn);
    // A project being read shows the values of the entry it selects at the end, so the entries
    // on the way are not measured for the captions.
    if (!ReadMode) SetFileValues(f);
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
