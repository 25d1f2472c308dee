// The builder's main window: the open update project lives in its controls and file list; it
// saves and loads project files, writes the update control file, builds and uploads the update.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "builder/FileHashCache.h"
#include "builder/IniTextWriter.h"
#include "builder/PreviewWriter.h"
#include "builder/ReleasePublisher.h"
#include "builder/main/ProgramOptions.h"
#include "controls/TaskDialog.h"
#include "controls/VazFontCombo.h"
#include "controls/VazGlowButton.h"
#include "controls/VazOfficeButtons.h"
#include "controls/VazProgressBar.h"
#include "controls/VazSpin.h"
#include "distribution/NetCopy.h"
#include "distribution/NetUpdate.h"
#include "distribution/cabfiles.h"
#include "pages/VazOfficePager.h"
#include "pages/VazOfficePagerStylers.h"
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrayIcon.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazPreviewMenu.h"
#include "ribbon/VazPreviewMenuStylers.h"
#include "ribbon/VazShapeButton.h"
#include "ribbon/VazToolBarStylers.h"
#include "smooth/VazSmoothDatePicker.h"
#include "smooth/VazSmoothListBox.h"

class TCustomIniFile;
struct TProjectSection;
class TFramePacer;
class TGDIPPictureContainer;
class TVazHintInfo;
class TVazOfficeHint;
class TImageList;

enum class TMsgState { msInformation, msWarning, msError };

// The console build's log file would overwrite the project or one of its inputs.
class EConsoleLogFile : public Exception {
public:
    using Exception::Exception;
};

// How the last build ended; the console road turns it into the exit code.
enum class TBuildOutcome { boFinished, boCheckFailed, boUploadFailed, boCancelled, boException };

// One entry of the file list, owned through its list item's object.
class TFileObject : public TObject {
public:
    void Assign(const TFileObject* Source);

    Integer Compressed() const { return fCompressed; }
    void SetCompressed(Integer Value) { fCompressed = Value; }
    Integer Major() const { return fMajor; }
    void SetMajor(Integer Value) { fMajor = Value; }
    Integer Build() const { return fBuild; }
    void SetBuild(Integer Value) { fBuild = Value; }
    Integer Release() const { return fRelease; }
    void SetRelease(Integer Value) { fRelease = Value; }
    Integer Minor() const { return fMinor; }
    void SetMinor(Integer Value) { fMinor = Value; }
    const String& LocalVer() const { return fLocalVer; }
    void SetLocalVer(const String& Value) { fLocalVer = Value; }
    const String& TargetDir() const { return fTargetDir; }
    void SetTargetDir(const String& Value) { fTargetDir = Value; }
    const String& Descr() const { return fDescr; }
    void SetDescr(const String& Value) { fDescr = Value; }
    const String& Filename() const { return fFileName; }
    void SetFilename(const String& Value) { fFileName = Value; }
    Int64 NewSize() const { return fNewSize; }
    void SetNewSize(Int64 Value) { fNewSize = Value; }
    // The file's sums are measured when first asked for, once: opening a project measures only
    // what its update rules and the control file need.
    Integer NewSum() const;
    void SetNewSum(Integer Value) { FNewSum = Value; }
    Int64 FileSize() const { return fFileSize; }
    void SetFileSize(Int64 Value) { fFileSize = Value; }
    bool Mandatory() const { return fMandatory; }
    void SetMandatory(bool Value) { fMandatory = Value; }
    Integer Update() const { return FUpdate; }
    void SetUpdate(Integer Value) { FUpdate = Value; }
    Integer NewCRC32Sum() const;
    void SetNewCRC32Sum(Integer Value) { FNewCRC32Sum = Value; }
    // The file may have changed: its sums are measured again when next asked for.
    void ForgetSums() { FNewSum.reset(), FNewCRC32Sum.reset(); }
    bool IncludeAppComps() const { return FIncludeAppComps; }
    void SetIncludeAppComps(bool Value) { FIncludeAppComps = Value; }
    bool IncludeFileSize() const { return FIncludeFileSize; }
    void SetIncludeFileSize(bool Value) { FIncludeFileSize = Value; }

    Integer fCompressed = 0;
    Integer fMajor = 0;
    Integer fBuild = 0;
    Integer fRelease = 0;
    Integer fMinor = 0;
    String fLocalVer;
    String fTargetDir;
    String fDescr;
    String fFileName;
    Int64 fNewSize = 0;
    Int64 fFileSize = 0;
    bool fMandatory = false;
    Integer FUpdate = 0;
    bool FIncludeAppComps = false;
    bool FIncludeFileSize = false;

private:
    // Empty while to be measured; an entry never measured (a CAB member) has none.
    mutable std::optional<Integer> FNewSum = 0;
    mutable std::optional<Integer> FNewCRC32Sum = 0;
};

// "major.minor.release.build" of the entry's file version.
String VersionNumber(const TFileObject* f);

// What an entry takes from its file when it is added: the size (-1 for no regular file) and the
// file version, when the file has one.
struct TFileFacts {
    Int64 Size = -1;
    bool HasVersion = false;
    DWORD VersionMS = 0, VersionLS = 0;
};
TFileFacts ReadFileFacts(const String& FileName);

// A control file whose sections before and after the entries' are written. The preview's follow
// in Write, from copies of what their sections say, so that it may run on the preview's thread; a
// build writes them one at a time as it takes its entries (HeadText, EntryText, TailText).
struct TControlFileDraft {
    // Room is made for Entries entries at once: a large project's would move many times.
    TControlFileDraft(const String& Path, Integer Entries);
    // Copies the entry's part; the sums its rule names are measured first, once, into the entry.
    void AddEntry(const TFileObject& o);
    // Writes the entries' sections, each file's SHA-256 from Hash, and saves the file; answers its
    // text.
    String Write(const std::function<String(const String&)>& Hash);

    // The file's start: its byte-order mark and the sections before the entries'.
    String HeadText() const;
    // The section of the entry Number. A build gives the size of the file it uploads for the
    // entry, which replaces the entry's own.
    String EntryText(Integer Number, const TFileObject& o, const String& Sha256,
                     std::optional<Int64> UploadSize = std::nullopt) const;
    String TailText() const;

    TIniTextWriter Head;
    Integer FileSectionsAt = 0;  // the entries' sections come before Head's section of this index
    String Base, AppComps;

private:
    // An entry's plain values; its texts lie in FTexts one after the other and end at Ends: a copy
    // of a large project's entries fills two blocks, with no object or text of its own an entry.
    struct TEntry {
        Int64 NewSize, FileSize;
        Integer Compressed, Major, Minor, Release, Build, Update;
        Integer Sum;  // the sum the update rule names, measured once into the entry
        bool Mandatory, IncludeAppComps, IncludeFileSize;
        size_t Ends[4];  // of the file name, local version, target folder and description
    };

    std::vector<TEntry> FEntries;
    String FTexts;
};

struct TFileInfo {
    HICON Icon = nullptr;
    Integer Image = 0;
    String DisplayName;
    String TypeName;
    Integer Size = 0;
    String SizeDescription;
    TDateTime DateTime = 0;
    bool AttrArchive = false;
    bool AttrReadOnly = false;
    bool AttrSystem = false;
    bool AttrHidden = false;
    bool AttrVolume = false;
    bool AttrDirectory = false;
};

class TShipwrightForm : public TVazToolBarForm {
public:
    // Builds the window as its form resource describes (ShipwrightForm.cpp).
    explicit TShipwrightForm(TComponent* AOwner);
    // Frees the entries.
    ~TShipwrightForm() override;

    // Start-up and shut-down.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SetProjectToLoad(const String& Project);
    void CloseShipwright();
    void AboutFormClose(TObject* Sender, TCloseAction& Action);
    void SettingsFormClose(TObject* Sender, TCloseAction& Action);
    // Refuses (EConsoleLogFile) a console log file that names the project file or one of its
    // input files; called once the project is opened (or failed to open), before it is built.
    void CheckConsoleLogFile(const String& LogFile, const String& Project);

    // Project.
    void CreateNewProject();
    // True when a project was loaded.
    bool OpenExistingProject(const String& Project);
    void SaveCurrentProject();
    void SaveCurrentProjectAs();
    void SaveProjectToFile(const String& UBFile);
    // False when the file is missing or cannot be read; the window then keeps its project.
    bool LoadProjectFromFile(const String& UBFile);
    void CreateNewFile(const String& UBFile);
    void UpdateCurrentProject(const String& UBFile);
    void UpdateStatusBar();
    String GetProjectPath();
    void InsertFileToProject(TFileObject* f, const String& fn);
    void InsertFileToProject(TFileObject* f, const String& fn, const TFileFacts& Facts);
    String GetFileVersion(const String& f);
    std::unique_ptr<TStringList> GetCabFiles(Integer ItemIndex);
    TVazSmoothListBoxItem* GetCabFromFile(const String& FileName);
    Integer GetTotalFileCount();
    Integer GetCountfilesInAppComp();

    // Control file. CreateINF writes it at once and shows it in the preview. An edit writes it with
    // UpdatePreview on the preview's thread, typing once the typing pauses; the preview shows the
    // last file written meanwhile. WaitForPreview returns once the newest is written and shown, and
    // WritePendingPreview also writes the one typing left behind.
    String CreateINF();
    void UpdatePreview();
    void PreviewWhenTypingPauses();
    void WaitForPreview();
    void WritePendingPreview();
    TTimer* PreviewTimer = nullptr;
    void UpdateAppComps();
    void UpdateFileBasedINF();
    String GetVersionNumber(const TFileObject* f);

    // Build.
    void BuildProject();
    void DoBuildProject();
    void BuildFromConsole(const String& UBFile, const String& LogFile);
    void VazGlowButton6Click(TObject* Sender);
    void BuildProject1Click(TObject* Sender);
    String CreateCAB(Integer item);
    void NetCopyAdd(const String& fn);
    void AddBuildLine(const String& Line);  // a line of the build output
    void UpdateStatus(Integer StatusPercentage);
    void UpdateStatusCompress(Integer StatusPercentage, const String& FileSource, const String& FileDest,
                              const String& FileSize, const String& FileTotalSize);
    // The window is kept alive at every step of the build; a console build has none, so it looks
    // at its messages (calls queued by other threads) only now and then.
    void PumpBuildMessages();
    DWORD FBuildMessagesPumpedAt = 0;  // the tick count of a console build's last look
    void NetCopy1CopyProgress(TObject* Sender, Integer fileidx, Int64 size, Int64 totsize);
    void NetCopy1ErrorInfo(TObject* Sender, Integer ErrorCode, const String& ErrorInfo);
    void NetCopy1CopyCancel(TObject* Sender);
    // A queued file that did not arrive is logged with its target and what the transfer and the
    // server said about it.
    void NetCopy1FileStart(TObject* Sender, Integer Index);
    void NetCopy1FileDone(TObject* Sender, Integer Index);
    void CABFile1CompressProgress(TObject* Sender, Int64 pos, Int64 tot);

    // Build check and project log.
    void Log(const String& Msg, TMsgState MsgState);
    const String& LogTimeText();
    double FLogTimeAt = -1;  // the millisecond FLogTimeText shows
    String FLogTimeText;
    bool Verify();
    void VerifyPublishing(const std::function<void(const String&, TMsgState)>& Problem);
    // Opening or building adds lines to the log memos for every file: between Begin and End a
    // memo lays itself out once for all of them, or at ShowLogBatch while the user can see it,
    // which shows the new lines at most every tenth of a second.
    void BeginLogBatch();
    void EndLogBatch();
    void ShowLogBatch();
    // Shows a batch's lines now, as a dialog about to come up over the memos speaks of them.
    void ShowLogLines();
    Integer FLogLinesShown[2] = {-1, -1};  // the lines each memo has shown of the batch (-1: none yet)
    std::optional<DWORD> FLogShownAt;  // the tick count when ShowLogBatch last showed lines

    // Editing.
    void UpdateProjectToFile(TFileObject* entry, const String& FileName);
    void UpdateFileToProject(TFileObject* entry);
    void SetFileValues(TFileObject* entry);
    void EnableFileFields(bool Enabled);
    void ClearControls();

    // File list and reference lists.
    void SynchronizeLists();
    void SynchronizeEntry(Integer ItemIndex);
    void FreeFileList();
    void FreeUpdateList();
    void FreeUpdateListLocal();
    Integer GetItemByFileNameFromFileList(const String& FileName);
    Integer GetItemByFileNameFromUpdateList(const String& FileName);
    Integer GetItemByFileNameFromUpdateListLocal(const String& FileName);
    TFileObject* GetSelectedMajorFile();
    TFileObject* GetSelectedLocalFile();

    // Settings and recent projects.
    void InitProjectVariables();
    void AddToRecentProject(const String& Path);
    bool AddRecentMenuItem(const String& Path);  // false when the menu lists it already
    void LoadRecentProjects();

    // The private Ed25519 key with which a build signs the control file ([upload] signkey).
    String SignKeyFile() const { return signkey->Text(); }
    void SetSignKeyFile(const String& Value) { signkey->SetText(Value); }
    // The key file chooser and the key pair generation of the upload page.
    void ChooseSignKey();
    void GenerateSigningKey();
    // Shows where the public key of the chosen signing key is, when it is there.
    void ShowPublicKey();

    // Ribbon and pages.
    TVazToolBarPager* VazToolBarPager1 = nullptr;
    TVazPage* VazPage1 = nullptr;
    TVazPage* VazPage2 = nullptr;
    TVazPage* VazPage3 = nullptr;
    TVazPage* VazPage4 = nullptr;
    TVazPage* VazPage5 = nullptr;
    TVazShapeButton* VazShapeButton1 = nullptr;
    TVazPreviewMenu* VazPreviewMenu1 = nullptr;
    TVazQuickAccessToolBar* VazQuickAccessToolBar1 = nullptr;
    TVazToolBarOfficeStyler* VazToolBarOfficeStyler1 = nullptr;
    TVazFormStyler* VazFormStyler1 = nullptr;
    TVazPreviewMenuOfficeStyler* VazPreviewMenuOfficeStyler1 = nullptr;
    TVazOfficeStatusBar* VazOfficeStatusBar1 = nullptr;
    TVazOfficeStatusBarOfficeStyler* VazOfficeStatusBarOfficeStyler1 = nullptr;
    TVazOfficePagerOfficeStyler* VazOfficePagerOfficeStyler1 = nullptr;

    // Page "Files".
    TVazSmoothListBox* filelist = nullptr;
    TVazGlowButton* VazGlowButton1 = nullptr;  // Add
    TVazGlowButton* VazGlowButton2 = nullptr;  // Add to Cab
    TVazGlowButton* VazGlowButton3 = nullptr;  // Remove
    TVazGlowButton* VazGlowButton8 = nullptr;  // refresh
    TLabel* lblfname = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TEdit* descrip = nullptr;
    TEdit* localvers = nullptr;
    TVazOfficeRadioButton* ver = nullptr;
    TVazOfficeRadioButton* size = nullptr;
    TVazOfficeRadioButton* sum = nullptr;
    TVazOfficeRadioButton* sumcrc32 = nullptr;
    TVazOfficeRadioButton* uncondf = nullptr;
    TVazOfficeRadioGroup* compress = nullptr;
    TVazOfficeCheckBox* cMandatory = nullptr;
    TVazOfficeCheckBox* cinclude = nullptr;
    TVazOfficeCheckBox* filesinc = nullptr;

    // Page "Global Settings".
    TVazOfficePager* VazOfficePager1 = nullptr;
    TVazOfficePage* VazOfficePage1 = nullptr;  // Version
    TVazOfficePage* VazOfficePage2 = nullptr;  // Commands
    TVazOfficePage* VazOfficePage3 = nullptr;  // Application
    TVazOfficePage* VazOfficePage4 = nullptr;  // Upload
    TVazOfficePage* VazOfficePage5 = nullptr;  // Custom
    TVazOfficePage* VazOfficePage6 = nullptr;  // Update Description
    TVazOfficeRadioButton* date = nullptr;
    TVazSmoothDatePicker* datetimepicker1 = nullptr;
    TVazOfficeCheckBox* VazOfficeCheckBox1 = nullptr;
    TDateTimePicker* DateTimePicker2 = nullptr;
    TVazGlowButton* SpeedButton16 = nullptr;
    TVazOfficeRadioGroup* datefmt = nullptr;
    TVazOfficeComboBox* UpdateListLocal = nullptr;
    TVazOfficeRadioButton* fbased = nullptr;
    TVazOfficeComboBox* UpdateList = nullptr;
    TVazOfficeRadioButton* uncond = nullptr;
    TMemo* inform = nullptr;
    TMemo* query = nullptr;
    TEdit* htmldlg = nullptr;
    TEdit* weburl = nullptr;
    TEdit* runbefore = nullptr;
    TEdit* runbeforeparam = nullptr;
    TEdit* runafter = nullptr;
    TEdit* runafterparam = nullptr;
    TEdit* whatsnew = nullptr;
    TVazGlowButton* SpeedButton8 = nullptr;
    TEdit* eula = nullptr;
    TVazGlowButton* SpeedButton9 = nullptr;
    TVazOfficeCheckBox* appprompt = nullptr;
    TVazOfficeCheckBox* apprestart = nullptr;
    TEdit* restartcl = nullptr;
    TEdit* appparam = nullptr;
    TEdit* appcomps = nullptr;
    TVazOfficeRadioButton* unc = nullptr;
    TEdit* uncdir = nullptr;
    TVazOfficeRadioButton* ftp = nullptr;
    TEdit* userid = nullptr;
    TEdit* passwd = nullptr;
    TVazSpinEdit* ftpportspin = nullptr;
    TEdit* host = nullptr;
    TEdit* ftpdir = nullptr;
    TVazOfficeCheckBox* FTPPass = nullptr;
    TEdit* baseurl = nullptr;
    TEdit* signkey = nullptr;
    TVazGlowButton* SpeedButton17 = nullptr;  // chooses the signing key
    TButton* GenerateKeyButton = nullptr;
    TLabel* PublicKeyLabel = nullptr;
    TEdit* valmsg = nullptr;
    TEdit* valparam = nullptr;
    TEdit* procmsg = nullptr;
    TEdit* procparam = nullptr;
    TEdit* sig = nullptr;
    TMemo* VerDescr = nullptr;

    // Page "Update process".
    TVazGlowButton* VazGlowButton6 = nullptr;
    TMemo* Memo3 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label20 = nullptr;
    TLabel* Label22 = nullptr;
    TImage* Image1 = nullptr;
    TVazProgressBar* VazProgressBar1 = nullptr;
    TVazProgressBar* VazProgressBar2 = nullptr;

    // Pages "Preview" and "Project Logging".
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TVazGlowButton* VazGlowButton4 = nullptr;  // Clear
    TVazGlowButton* VazGlowButton5 = nullptr;  // Save Project Log

    // Components without a window.
    TNetCopy* NetCopy1 = nullptr;
    TCABFile* CABFile1 = nullptr;
    TNetUpdate* NetUpdate1 = nullptr;
    TVazTaskDialog* VazTaskDialog1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TTimer* Timer2 = nullptr;
    TTrayIcon* TrayIcon1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TGDIPPictureContainer* GDIPPictureContainer1 = nullptr;

private:
    void CreateRibbon();
    void CreateFilesPage();
    void CreateVersionPage();
    void CreateCommandsPage();
    void CreateApplicationPage();
    void CreateUploadPage();
    void CreateCustomPage();
    void CreateDescriptionPage();
    void CreateBuildPage();
    void CreatePreviewAndLogPages();
    void CreateStatusBar();
    void CreateComponents();

    bool frmab = false;
    bool frmop = false;
    std::unordered_set<String> FRecentTitles;  // the paths the recent list holds
    Integer iR = 0;
    bool ReadMode = false;
    String ConsoleOutput;
    bool BuildFromCons = false;
    // A console build shows its lines on the console as they come, and keeps them only for the log
    // file it was asked to write: its memos, which nobody sees, stay empty.
    struct TConsoleLines {
        TStringList Output, Log;  // the build output and the project log
    };
    std::unique_ptr<TConsoleLines> FConsoleLines;
    String FConsoleLogError;  // why the console build's log could not be written
    // What the open project's file holds that cannot be published, for the build check to name.
    std::vector<String> FProjectFileFaults;

    // project file and control file
public:
    TFileObject* FileObjectOf(Integer ItemIndex);
    Integer FileSectionCount(TCustomIniFile& Ini);
    // Adds the entry to each reference list, under its local version; the lists refer to the file
    // list's entries and own none.
    void AddToUpdateLists(const TFileObject* f);
    // Takes the entry's items out of the reference lists, before the entry goes; each list's
    // choice stays on its text.
    void RemoveFromUpdateLists(const TFileObject* f);
    // "Save Project?" when the project has unsaved changes; Yes saves it.
    void AskSaveProject();
    // "<class> error raised, with message : <message>" as an error line.
    void LogException(const Exception& E);
    void filelistItemSelected(TObject* Sender, Integer itemindex);

private:
    // The radio button of an update rule (0..4), or null; the first checked rule, or -1.
    TVazOfficeRadioButton* RuleButton(Integer Rule);
    Integer CheckedRule();
    void SaveProject(bool AskName);
    // The sections of the project file and their keys, in the order they are written and read.
    std::vector<TProjectSection> ProjectSections();
    void WriteReleaseDate(TCustomIniFile& Ini);
    void ReadReleaseDate(TCustomIniFile& Ini);
    void WriteVersionCondition(TCustomIniFile& Ini);
    void WriteProjectFiles(TCustomIniFile& Ini);
    void ReadProjectFiles(TCustomIniFile& Ini);
    void FreeLists();
    void ShowEntryCaptions();
    void SelectUpdateCondition(Integer Tag);
    void AssignPicture(TVazGDIPPicture* Target, const String& Name);
    String BaseAddress();
    void WriteUpdateSection(TCustomIniFile& Ini);
    void WriteActionSection(TCustomIniFile& Ini);
    void WriteApplicationSection(TCustomIniFile& Ini);
    // The control file's sections but the entries', from the window, with copies of the entries
    // when CopyEntries; none in read mode.
    std::shared_ptr<TControlFileDraft> DraftINF(bool CopyEntries);
    // The control file, written here or (OffTheLoop) on the preview's thread; answers its path.
    String WriteINF(bool OffTheLoop);
    void ShowWrittenPreview();
    void ShowPreview(const String& Text);
    // The preview of the project before goes, also one still being written.
    void DiscardPreview();

    // editing
public:
    // Binds the handlers of the "Files" and "Global Settings" pages and of the file list.
    void BindEditHandlers();
    void cincludeClick(TObject* Sender);
    void VazGlowButton1Click(TObject* Sender);
    // Adds the files as the "Add" button does with the files picked.
    void AddFiles(const std::vector<String>& Files);
    void VazGlowButton2Click(TObject* Sender);
    void VazGlowButton3Click(TObject* Sender);
    void VazGlowButton8Click(TObject* Sender);
    void compressClick(TObject* Sender);
    void filelistDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void filelistDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);
    void filelistItemImageClick(TObject* Sender, Integer itemindex);
    void filelistItemHint(TObject* Sender, Integer itemindex, String& hint);
    void filelistMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    String GetAllFilesFilter();

private:
    TFileObject* SelectedEntry();
    // False when no entry is selected.
    bool StoreSelectedEntry();
    void MarkProjectModified();
    void RuleClick();
    void CheckAndPreview(TVazOfficeRadioButton* Button);
    void ChooseTextFile(TEdit* Edit);
    // Runs the open dialog for files to add; false when cancelled.
    bool ChooseFiles(std::vector<String>& Files);
    // False, after saying why, for a file name that a project file could not keep as it is.
    bool CanKeepFileName(const String& Path);
    void SetUpFileList();
    TVazSmoothListBoxItem* AddEntryItem(const String& Path);
    void SetShellIcon(TVazSmoothListBoxItem* Item, const String& Path);
    bool HasAppExecutable();
    bool AddPickedFile(const String& Path, bool ExecutableFound);
    bool AskMainExecutable();
    // The level-0 item at or above Index.
    Integer EntryIndexOf(Integer Index);
    void DeleteItems(Integer First, Integer Count);
    void ShowCabCaption(Integer EntryIndex);
    void ShowEntryCaption(Integer EntryIndex);
    void ClearFileFields();
    void MakeCab(Integer EntryIndex, TFileObject* o);
    // False when the user keeps the members.
    bool Uncompress(Integer EntryIndex);
    // True when an item was removed.
    bool RemoveItem(Integer Index);
    bool AskRemove(const String& Content);

    // windows
public:
    // Binds the application menu, quick access toolbar, caption buttons, tray icon, build
    // animation, hints and log page, and makes the hint and the log's save dialog.
    void BindWindowHandlers();
    void OpenSettings();
    // Follows the look chosen in the settings window (0 to 11); other indexes change nothing.
    void ApplyStyle(Integer StyleIndex);
    void ShowAbout();
    void OpenDevGuide();
    void VazPreviewMenu1SubMenuItemClick(TObject* Sender, Integer MenuItemIndex, Integer SubMenuItemIndex);
    void TrayIcon1DblClick(TObject* Sender);
    void LoadProject1Click(TObject* Sender);
    void TrayBuildProjectClick(TObject* Sender);
    void Exit1Click(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void VazOfficeHint1BeforeShowHint(TObject* Sender, TControl* AControl, TVazHintInfo* AHintInfo, bool& UseOfficeHint);
    void VazGlowButton4Click(TObject* Sender);
    void VazGlowButton5Click(TObject* Sender);
    void FormResize(TObject* Sender);

    TVazOfficeHint* VazOfficeHint1 = nullptr;
    TSaveDialog* SaveDialog2 = nullptr;
    TImageList* ImageList1 = nullptr;  // the tray icon's frames

protected:
    void WndProc(TMessage& Message) override;

private:
    void BindTrayHandlers();
    // Runs Action now, or once the running build has ended (a tray command comes in while the
    // build pumps messages, and the build can only end after the command has returned).
    void RunAfterBuild(std::function<void()> Action);
    void BuildEndTimerTimer(TObject* Sender);
    TTimer* BuildEndTimer = nullptr;
    std::function<void()> FAfterBuild;

    // build
public:
    // Asks whether to cancel the running build; Yes cancels the transfer. True after Yes.
    bool AskCancelBuild(TTaskDialogIcon Icon);

private:
    TBuildOutcome RunBuildSteps();
    void ReportBuildErrors();
    void AddAndLog(const String& Msg, TMsgState MsgState = TMsgState::msInformation);
    void QueueFile(const String& Msg, const String& fn);
    // Packs or copies each entry's file, and writes its section into the control file Written as
    // it goes. False when an entry could not be packed or copied: then nothing is uploaded.
    bool PrepareEntries(const TControlFileDraft& Draft, const String& Written);
    // The control file written in the build folder, saved in its place beside the project and, in
    // the window, shown in the preview.
    void SaveControlFile(const TControlFileDraft& Draft, const String& Written);
    String PrepareEntry(Integer item, const TFileObject& o);
    String UploadPath(const String& UploadName) const;
    // Transfers the queued items First to Last - 1 alone; true when each of them arrived.
    bool RunTransfer(Integer First, Integer Last);
    // Takes the release's lock, uploads the queue into the release's folder and puts the control
    // file in place; true when the release is live.
    bool PublishRelease();
    // Whether every file uploaded as it is stayed the file that was summed; each that did not is
    // logged.
    bool SourcesUnchanged();
    // Whether the build was cancelled: pending messages handled first, so that a Cancel pressed
    // now counts.
    bool CancelledNow();
    // Whether the build was cancelled; a signal counts from the first look after it came.
    bool NoteCancelSignal();
    // Where a release of the open project goes, and the password of its FTP login.
    std::unique_ptr<TReleaseTarget> MakeReleaseTarget();
    String FtpPassword();
    // What a release that did not go live left behind.
    String ReleaseState() const;
    void ShowBuildResult(const String& Status, const String& PictureName);
    // The file source, destination and progress labels: a transfer reports every block it sends,
    // and they change at most once a frame, the last texts shown when the frame is due.
    void SetFileProgressText(std::array<String, 3> Texts);
    void ShowFileProgressText();
    std::array<String, 3> FFileProgressText;
    std::unique_ptr<TFramePacer> FFileProgressPacer;
    void SaveConsoleOutput();
    // Where a queued item goes: the UNC folder, or the FTP server, login name and folder (never
    // the password).
    String UploadTarget(const TNetCopyItem& Item) const;
    String FItemErrors;  // what the transfer reported about the item under way
    String FBuildFolder;          // the private folder of the running build
    // Where the running build publishes, and how; the folder of this release is named in the
    // addresses of the control file.
    std::unique_ptr<TReleaseTarget> FReleaseTarget;
    std::unique_ptr<TReleasePublisher> FPublisher;
    bool FReleaseLeft = false;  // the release folder of a build that did not go live was not removed
    Integer FFirstItemOfRun = 0;  // the queue index of the transfer run's first item
    // The preview hashes a file again only when it changed.
    TFileHashCache FPreviewHashes;
    // Uses FPreviewHashes: it goes first.
    std::unique_ptr<TPreviewWriter> FPreview = std::make_unique<TPreviewWriter>();
    std::unordered_set<String> FQueuedUrls;  // the transfer queue's sources, folded
    // An entry of the running build whose file is uploaded as it is, by its index in the file
    // list, and the file's stamp when it was summed; the sums of those whose stamp may miss a later
    // write, by the same index. A stamp holds no name: the list has it.
    struct TSummedSource {
        Integer Entry;
        TFileStamp Stamp;
    };
    std::vector<TSummedSource> FSummedSources;
    std::unordered_map<Integer, String> FUnsettledSums;
    // The shell's icons by their index in the system image list, each made into a picture once:
    // the items of the file list share them.
    std::unordered_map<Integer, std::unique_ptr<TVazGDIPPicture>> FShellIcons;
};

// Command line.
extern String ProjectToBuild;
extern String ProjectToOpen;
extern String BuildLogFile;

// Project state.
extern String CurrentProjectName;
extern String CurrentProjectPath;
extern Integer NewProjectCount;
extern bool ProjectSaved;
extern String ProjectFolder;
extern String DevGuidePath;
extern bool UpdateEnabled;
extern String ProjectToLoad;

// Build state.
extern bool Building;
extern bool BuildCancelled;
extern Integer BuildErrorCount;
extern TBuildOutcome LastBuildOutcome;

// Unit routines.
void GetFileInfo(const String& name, TFileInfo& info);
// A device, pipe or socket: opening or reading it may wait for ever, or never end.
bool IsSpecialFile(const String& name);
String EncodeMemoText(const String& text);
String DecodeMemoText(const String& text);
// The settings and project files keep their values without blanks at either end: a text with such
// blanks, or one that reads as a quoted text itself, is stored in double quotes (a quote inside
// doubled). Any other text is stored as it stands.
String QuotedIniText(const String& Text);
String UnquotedIniText(const String& Value);
// Why no client could download from a base URL: empty when it is http or https with a host, an
// optional port from 1 to 65535 and a path. A URL without "://" is taken with "http://".
String BaseUrlProblem(const String& Url);
String FormatSize(Int64 n);
String FormatSizeLong(Int64 n);
String ShortenCaption(const String& Caption);
String AppDataFolder();
// Runs Dialog with Filter in place of its own filter, which it gets back afterwards.
bool ExecuteWithFilter(TOpenDialog* Dialog, const String& Filter);

// windows
// The settings file "Shipwright.ini" in the settings folder.
String SettingsFileName();
// The keys of the recent list's entries, given out in list order.
class TRecentKeys {
public:
    // The key under which the recent list stores Path: its file name without blanks at either end,
    // with '_' for every '=' and for a ';' or '[' it starts with, numbered " (2)", " (3)" ... when
    // an earlier entry already uses that name (letter case ignored, as the settings file compares
    // names).
    String KeyFor(const String& Path);

private:
    std::unordered_set<String> FTaken;  // as compared
    std::unordered_map<String, Integer> FNextNumber;  // by file name as compared: the number to try next
};
// The title of a hint of the form title + "#" + text, and its text; without "#" the title is
// empty and the text is the whole hint.
String HintTitle(const String& Hint);
String HintText(const String& Hint);
// The application colour of the builder's form stylers (red 0, green 158, blue 227).
inline constexpr TColor ShipwrightAppColor = TColor(0x00E39E00);
// Message of the settings window: wParam is the chosen style index.
inline constexpr UINT WM_SETTINGSSTYLE = WM_USER + 100;
// Posted by the preview's thread when it wrote a control file.
inline constexpr UINT WM_PREVIEWWRITTEN = WM_USER + 101;

// project file and control file
// The settings folder under the application-data folder, created when missing.
String SettingsFolder();
// The name under which an entry is uploaded: its file name, with "_NEW" appended for an
// uncompressed application component and the extension ".CAB" for a packed entry.
String UploadName(const TFileObject* f);
inline constexpr Integer DefaultFtpPort = 21;
// How far a CAB member's item is indented below its entry.
inline constexpr Integer MemberIndent = 20;
// The side of a CAB entry's expand and collapse pictures at 96 dpi.
inline constexpr Integer CabPictureSize = 12;
// Sizes are 32-bit signed numbers in the control file; a larger file cannot be judged by its size.
inline bool FitsControlFileSize(Int64 Size) { return Size <= 0x7FFFFFFF; }
// Sets the window's ReadMode flag for its lifetime and gives it back its former value afterwards,
// also after an exception, so that the window never stays in read mode.
class TReadModeScope {
public:
    explicit TReadModeScope(bool& ReadMode) : FReadMode(ReadMode), FFormer(ReadMode) { FReadMode = true; }
    ~TReadModeScope() { FReadMode = FFormer; }
    TReadModeScope(const TReadModeScope&) = delete;
    TReadModeScope& operator=(const TReadModeScope&) = delete;

private:
    bool& FReadMode;
    bool FFormer;
};

// Many items added to or removed from the file list as one change: the log memos, the file list
// and the reference lists lay themselves out once, when the outermost batch ends (also after an
// exception), not once an item.
class TListBatch {
public:
    explicit TListBatch(TShipwrightForm* Form);
    ~TListBatch();
    TListBatch(const TListBatch&) = delete;
    TListBatch& operator=(const TListBatch&) = delete;

private:
    TShipwrightForm* FForm;
};

// The program: reads the command line, takes one road and returns the exit code.
Integer MainProgramBlock(Integer argc, char** argv);
Integer RunConsoleBuild(const String& Project, const String& LogFile);
Integer RunApplication(const String& Project);

