// The main window as its form resource describes it: every control with its name, caption,
// items, tag and first value, the non-visual components with their settings, the bound events.
#include "builder/UShipwright.h"
#include <tuple>
#include <utility>

#include "builder/FormLayout.h"
#include "controls/FramePacer.h"
#include "graphics/GDIPPictureContainer.h"

using namespace FormLayout;

namespace {

constexpr const char* ProjectFilter = "Shipwright Project Files (*.SWProj)|*.SWProj";
// The window's image and list pictures take the pictures of its picture container, which a
// picture holder copies only for a class it knows.
const bool PictureClassKnown = [] {
    TPicture::RegisterFileFormat("gdippicture", "GDI+ picture", [] { return std::unique_ptr<TGraphic>(new TVazGDIPPicture); });
    return true;
}();

constexpr const char* PictureNames[] = {"R1", "R2", "R3", "R4", "OK", "cancel", "cab", "lz", "collapse", "expand"};

template <typename T>
T* Captioned(T* Control, const String& Caption, const String& Hint = "") {
    Control->SetCaption(Caption);
    Control->SetHint(Hint);
    return Control;
}

template <typename T>
T* Hinted(T* Control, const String& Hint) {
    Control->SetHint(Hint);
    return Control;
}

// A list of the project's files to pick one from.
void FileChoice(TVazOfficeComboBox* List) {
    List->SetStyle(TComboStyle::csDropDownList);
    List->SetItemHeight(14);
    List->SetDisplayRecentSelection(false);
    List->SetAutoThemeAdapt(true);
}

TMenuItem* AddMenuItem(TComponent* Owner, TPopupMenu* Menu, const char* Name, const String& Caption) {
    auto* Item = new TMenuItem(Owner);
    Item->SetName(Name);
    Item->SetCaption(Caption);
    Menu->Items()->Add(Item);
    return Item;
}

}  // namespace

TShipwrightForm::TShipwrightForm(TComponent* AOwner) : TVazToolBarForm(AOwner) {
    BeginLoading();
    DesignedAt96(this);
    SetName("ShipwrightForm");
    SetCaption("Vexon Shipwright");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
    SetClientWidth(777);
    SetClientHeight(542);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    SetShowHint(true);

    CreateComponents();
    CreateStatusBar();
    CreateRibbon();
    CreateFilesPage();
    CreateVersionPage();
    CreateCommandsPage();
    CreateApplicationPage();
    CreateUploadPage();
    CreateCustomPage();
    CreateDescriptionPage();
    CreateBuildPage();
    CreatePreviewAndLogPages();
    BindEditHandlers();
    BindWindowHandlers();
    SetTabStops(this);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };
    EndLoading();
}

void TShipwrightForm::CreateComponents() {
    NetCopy1 = new TNetCopy(this);
    NetCopy1->SetName("NetCopy1");
    NetCopy1->SetAgent("NetCopy");
    NetCopy1->SetShowDialog(false);
    NetCopy1->SetTimeout(0);
    NetCopy1->SetFTPPassive(false);
    NetCopy1->OnCopyProgress = [this](TObject* Sender, Integer fileidx, Int64 size, Int64 totsize) {
        NetCopy1CopyProgress(Sender, fileidx, size, totsize);
    };
    NetCopy1->OnErrorInfo = [this](TObject* Sender, Integer ErrorCode, const String& ErrorInfo) {
        NetCopy1ErrorInfo(Sender, ErrorCode, ErrorInfo);
    };
    NetCopy1->OnCopyCancel = [this](TObject* Sender) { NetCopy1CopyCancel(Sender); };
    NetCopy1->OnFileStart = [this](TObject* Sender, Integer Index) { NetCopy1FileStart(Sender, Index); };
    NetCopy1->OnFileDone = [this](TObject* Sender, Integer Index) { NetCopy1FileDone(Sender, Index); };

    CABFile1 = new TCABFile(this);
    CABFile1->SetName("CABFile1");
    CABFile1->SetLZXMemory(TLZXMemory::lzxLowest);
    CABFile1->OnCompressProgress = [this](TObject* Sender, Int64 pos, Int64 tot) {
        CABFile1CompressProgress(Sender, pos, tot);
    };

    NetUpdate1 = new TNetUpdate(this);
    NetUpdate1->SetName("NetUpdate1");
    NetUpdate1->SetAgent("TNetUpdate");
    NetUpdate1->SetDateFormat("dd/mm/yyyy");
    NetUpdate1->SetDateSeparator('/');
    NetUpdate1->SetTimeFormat("hh:nn");
    NetUpdate1->SetTimeSeparator(':');
    NetUpdate1->SetLogging(true);
    TNetUpdate::SetLogFileName("NUPDATE.LOG");
    NetUpdate1->SetTempDirectory(".");
    NetUpdate1->PostUpdateInfo().Enabled = false;
    NetUpdate1->SetSignatureCheck(true);

    VazTaskDialog1 = new TVazTaskDialog(this);
    VazTaskDialog1->SetName("VazTaskDialog1");
    VazTaskDialog1->SetCommonButtons({TCommonButton::cbYes, TCommonButton::cbNo});
    VazTaskDialog1->SetDefaultButton(0);
    VazTaskDialog1->SetDefaultRadioButton(200);
    VazTaskDialog1->SetFooterTextColor(clWindowText);
    VazTaskDialog1->SetOptions({});

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->SetFilter(ProjectFilter);
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->SetName("SaveDialog1");
    SaveDialog1->SetFilter(ProjectFilter);
    SaveDialog1->SetOptions(SaveDialog1->Options().Include(TOpenOption::ofOverwritePrompt));

    Timer2 = new TTimer(this);
    Timer2->SetName("Timer2");
    Timer2->SetInterval(300);
    Timer2->SetEnabled(false);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    AddMenuItem(this, PopupMenu1, "LoadProject1", "Load Project");
    AddMenuItem(this, PopupMenu1, "BuildProject1", "Build Project")->OnClick = [this](TObject* Sender) {
        BuildProject1Click(Sender);
    };
    AddMenuItem(this, PopupMenu1, "Exit1", "Exit");

    TrayIcon1 = new TTrayIcon(this);
    TrayIcon1->SetName("TrayIcon1");
    TrayIcon1->SetAnimateInterval(400);
    TrayIcon1->SetBalloonTimeout(1500);
    TrayIcon1->SetPopupMenu(PopupMenu1);
    TrayIcon1->SetVisible(true);

    GDIPPictureContainer1 = new TGDIPPictureContainer(this);
    GDIPPictureContainer1->SetName("GDIPPictureContainer1");
    for (const char* Name : PictureNames) GDIPPictureContainer1->AddFromResource(String("SHIPWRIGHT_") + Name, Name);
}

void TShipwrightForm::CreateStatusBar() {
    VazOfficeStatusBarOfficeStyler1 = new TVazOfficeStatusBarOfficeStyler(this);
    VazOfficeStatusBarOfficeStyler1->SetName("VazOfficeStatusBarOfficeStyler1");
    VazOfficeStatusBarOfficeStyler1->SetStyle(TOfficeStatusBarStyle::psOffice2016White);
    VazOfficeStatusBar1 = Place<TVazOfficeStatusBar>(this, this, "VazOfficeStatusBar1", 0, 520, 777, 22);
    // Read as loading too: the form's scaling reaches its panel widths once, through its Loaded.
    VazOfficeStatusBar1->BeginLoading();
    VazOfficeStatusBar1->SetAlign(TAlign::alBottom);
    VazOfficeStatusBar1->SetSizeGrip(false);
    VazOfficeStatusBar1->SetStyler(VazOfficeStatusBarOfficeStyler1);
    // The bar keeps a font of its own: the form's, at the 96 dpi the sizes here are for.
    VazOfficeStatusBar1->Font()->Assign(Font());
    // The project and its location, the time, the product line.
    const std::tuple<Integer, TVazOfficeStatusPanelStyle, bool> Panels[] = {
        {420, TVazOfficeStatusPanelStyle::psHTML, true},
        {120, TVazOfficeStatusPanelStyle::psTime, false},
        {200, TVazOfficeStatusPanelStyle::psHTML, true}};
    for (const auto& [Width, Style, AutoSize] : Panels) {
        TVazOfficeStatusPanel* Panel = VazOfficeStatusBar1->Panels()->Add();
        Panel->SetWidth(Width);
        Panel->SetStyle(Style);
        Panel->SetAutoSize(AutoSize);
    }
    VazOfficeStatusBar1->Panels()->Items(1)->SetTimeFormat("h:mm:ss AMPM");
}

void TShipwrightForm::CreateRibbon() {
    VazToolBarOfficeStyler1 = new TVazToolBarOfficeStyler(this);
    // The toolbar styler and the form styler are read as the form file reads them: the look
    // reaches the pager once both are loaded, when the form ends loading.
    VazToolBarOfficeStyler1->BeginLoading();
    VazToolBarOfficeStyler1->SetName("VazToolBarOfficeStyler1");
    VazToolBarPager1 = Place<TVazToolBarPager>(this, this, "VazToolBarPager1", 0, 0, 777, 520);
    // Read as loading too: the form's scaling reaches its tab row once, through its Loaded.
    VazToolBarPager1->BeginLoading();
    VazToolBarPager1->SetToolBarStyler(VazToolBarOfficeStyler1);
    // As the form's border icons: no maximise.
    VazToolBarPager1->SetCaptionButtons(TCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize});
    // Minimise this window, whose state the tray icon's double click toggles.
    VazToolBarPager1->SetMinimizeApp(false);
    KeepPagesShown(VazToolBarPager1);
    // Until a project is made or opened the ribbon shows the form's caption.
    VazToolBarPager1->Caption()->SetCaption(Caption());

    VazPreviewMenuOfficeStyler1 = new TVazPreviewMenuOfficeStyler(this);
    VazPreviewMenuOfficeStyler1->SetName("VazPreviewMenuOfficeStyler1");
    VazPreviewMenu1 = new TVazPreviewMenu(this);
    VazPreviewMenu1->SetName("VazPreviewMenu1");
    VazPreviewMenu1->SetStyler(VazPreviewMenuOfficeStyler1);
    VazPreviewMenu1->SetSubMenuCaption("  Recent documents");
    // The items of the window's shortcuts (FormKeyDown) name them in their hints.
    const std::pair<const char*, const char*> Items[] = {
        {"New Update Project", ""}, {"Open existing Update Project", "Ctrl+O"}, {"Save Update Project", "Ctrl+S"},
        {"Save Update Project As...", "Ctrl+Alt+S"}, {"Build Update Project", "Ctrl+B"}, {"About Shipwright", ""},
        {"Developers Guide", ""}, {"Close Shipwright", ""}};
    for (const auto& [Caption, ShortCut] : Items) {
        TVazPreviewMenuItem* Item = VazPreviewMenu1->MenuItems()->Add();
        Item->SetCaption(Caption);
        Item->SetSeparator(String(Caption) == "Developers Guide");
        if (!*ShortCut) continue;
        Item->OfficeHint()->SetTitle(Caption);
        Item->OfficeHint()->Notes()->Add(ShortCut);
    }
    VazPreviewMenu1->SetShowHint(true);
    VazPreviewMenu1->Buttons()->Add()->SetCaption("Options");

    VazShapeButton1 = Captioned(Place<TVazShapeButton>(this, VazToolBarPager1, "VazShapeButton1", 0, 0, 55, 26), "File");
    VazShapeButton1->Appearance()->SetShape(TVazButtonShape::bsOrb);
    VazShapeButton1->Font()->SetColor(clWhite);
    VazShapeButton1->SetVazPreviewMenu(VazPreviewMenu1);
    VazShapeButton1->SetShortCutHint("F");

    VazQuickAccessToolBar1 = new TVazQuickAccessToolBar(this);
    VazQuickAccessToolBar1->SetName("VazQuickAccessToolBar1");
    VazQuickAccessToolBar1->SetParent(VazToolBarPager1);
    VazQuickAccessToolBar1->SetShowCustomizeOption(false);
    // Read as the form file reads it: the buttons keep their order, which the toolbar takes from
    // their places once loaded.
    VazQuickAccessToolBar1->BeginLoading();
    struct TQuickButton {
        const char* Name;
        const char* Caption;
        const char* Hint;
    };
    static constexpr TQuickButton QuickButtons[] = {
        {"VazGlowButton7", "New", "Vexon Shipwright#Create new project"},
        {"VazGlowButton9", "Open", "Vexon Shipwright#Open project"},
        {"VazGlowButton10", "Save", "Vexon Shipwright#Save project"},
        {"VazGlowButton13", "Save As", "Vexon Shipwright#Save Current Project with a different name"},
        {"VazGlowButton11", "Build", "Shipwright#Build Current Project"},
        {"VazGlowButton12", "Close", "Vexon Shipwright#Close Vexon Shipwright"},
    };
    // Key tips "1" to "6", in the toolbar's order.
    Integer Left = 0;
    char KeyTip = '1';
    for (const TQuickButton& Button : QuickButtons) {
        Captioned(Place<TVazGlowButton>(this, VazQuickAccessToolBar1, Button.Name, Left, 0, 50, 22), Button.Caption, Button.Hint)
            ->SetShortCutHint(String(1, KeyTip++));
        Left += 50;
    }
    VazQuickAccessToolBar1->EndLoading();

    const auto AddPage = [this](const char* Name, const String& Caption, const String& KeyTip) {
        return AddRibbonPage(this, VazToolBarPager1, Name, Caption, KeyTip);
    };
    VazPage2 = AddPage("VazPage2", "Files", "I");
    VazPage1 = AddPage("VazPage1", "Global Settings", "G");
    VazPage3 = AddPage("VazPage3", "Update process", "U");
    VazPage4 = AddPage("VazPage4", "Preview", "P");
    VazPage5 = AddPage("VazPage5", "Project Logging", "L");

    VazFormStyler1 = new TVazFormStyler(this);
    VazFormStyler1->BeginLoading();
    VazFormStyler1->SetName("VazFormStyler1");
    VazFormStyler1->SetAppColor(ShipwrightAppColor);
    VazFormStyler1->SetStyle(TVexonStyle::tsOffice2016White);

    VazOfficePagerOfficeStyler1 = new TVazOfficePagerOfficeStyler(this);
    VazOfficePagerOfficeStyler1->SetName("VazOfficePagerOfficeStyler1");
    VazOfficePagerOfficeStyler1->SetStyle(TOfficePagerStyle::psOffice2016White);
    VazOfficePager1 = Place<TVazOfficePager>(this, VazPage1, "VazOfficePager1", 0, 0, 779, 461);
    VazOfficePager1->SetAlign(TAlign::alClient);
    VazOfficePager1->SetVazOfficePagerStyler(VazOfficePagerOfficeStyler1);
    VazOfficePager1->SetTabPosition(TTabPosition::tpLeft);
    VazOfficePager1->SetRotateTabLeftRight(false);
    VazOfficePager1->TabSettings()->SetHeight(110);
    VazOfficePager1->TabSettings()->SetWidth(40);
    VazOfficePager1->TabSettings()->SetRounding(0);
    VazOfficePager1->SetAntiAlias(TAntiAlias::aaAntiAlias);
    VazOfficePager1->SetShowShortCutHints(false);
    const auto AddOfficePage = [this](const char* Name, const String& Caption) {
        auto* Page = new TVazOfficePage(this);
        Page->SetName(Name);
        Page->SetCaption(Caption);
        Page->SetVazOfficePager(VazOfficePager1);
        return Page;
    };
    VazOfficePage1 = AddOfficePage("VazOfficePage1", "Version");
    VazOfficePage2 = AddOfficePage("VazOfficePage2", "Commands");
    VazOfficePage3 = AddOfficePage("VazOfficePage3", "Application");
    VazOfficePage4 = AddOfficePage("VazOfficePage4", "Upload");
    VazOfficePage5 = AddOfficePage("VazOfficePage5", "Custom");
    VazOfficePage6 = AddOfficePage("VazOfficePage6", "Update Description");
}

// As the form gives it: a plain list of the entries and their CAB members, whose new items show
// their notes at the left between a file icon and the CAB picture.
void TShipwrightForm::SetUpFileList() {
    using enum TVazSmoothListBoxGraphicType;
    filelist->Header()->SetVisible(false);
    filelist->Footer()->SetVisible(false);
    filelist->LookupBar()->SetVisible(false);
    filelist->ItemAppearance()->SetHeight(40);
    TVazSmoothListBoxItem* Default = filelist->DefaultItem();
    Default->SetNotesLocation(TVazSmoothListBoxLocation::plCenterLeft);
    Default->SetGraphicLeftType(gtImage);
    Default->SetGraphicRightType(gtImage);
    Default->SetGraphicLeftWidth(25);
    Default->SetGraphicRightWidth(32);
    Default->SetGraphicRightHeight(32);
    filelist->SetComponentStyle(TVexonStyle::tsOffice2016White);
}

void TShipwrightForm::CreateFilesPage() {
    TWinControl* Page = VazPage2;
    VazGlowButton1 = Captioned(Place<TVazGlowButton>(this, Page, "VazGlowButton1", 8, 6, 70, 24), "Add",
                               "Files#Add one or multiple file(s) to the project");
    VazGlowButton2 = Captioned(Place<TVazGlowButton>(this, Page, "VazGlowButton2", 82, 6, 80, 24), "Add to Cab",
                               "Files#Add file(s) to selected CAB file");
    VazGlowButton2->SetEnabled(false);
    VazGlowButton3 = Captioned(Place<TVazGlowButton>(this, Page, "VazGlowButton3", 166, 6, 70, 24), "Remove",
                               "Files#Remove selected file from file list");
    VazGlowButton3->SetEnabled(false);
    VazGlowButton8 = Captioned(Place<TVazGlowButton>(this, Page, "VazGlowButton8", 240, 6, 70, 24), "Refresh",
                               "Files#Refresh Files (Version, Checksum, Size)");
    AddLabel(this, Page, "File List", 8, 36);
    filelist = Place<TVazSmoothListBox>(this, Page, "filelist", 8, 52, 302, 400);
    SetUpFileList();
    filelist->OnItemSelected = [this](TObject* Sender, Integer itemindex) { filelistItemSelected(Sender, itemindex); };
    // A selection the program makes loads the item as well.
    filelist->OnItemSelectionChanged = [this](TObject* Sender, Integer, Integer itemindex) {
        filelistItemSelected(Sender, itemindex);
    };

    const Integer X = 322, Field = 430;
    AddLabel(this, Page, "Filename :", X, 10, 100);
    lblfname = Hinted(Place<TLabel>(this, Page, "lblfname", X + 110, 10, Field - 110, 14), "Files#The name of the file");
    // A long path stays in its column and keeps the file's own name in view.
    lblfname->SetAutoSize(false);
    lblfname->SetBounds(X + 110, 10, Field - 110, 14);
    lblfname->SetEllipsisPosition(TEllipsisPosition::epPathEllipsis);
    AddLabel(this, Page, "Target directory :", X, 36, 100);
    ComboBox1 = Place<TComboBox>(this, Page, "ComboBox1", X + 110, 32, Field - 110, 21);
    for (const char* Prefix : {"{app}", "{tmp}", "{sys}", "{win}", "{doc}", "{pf}", "{appdata}"}) ComboBox1->Items()->Add(Prefix);
    AddLabel(this, Page, "Description :", X, 62, 100);
    descrip = Hinted(Place<TEdit>(this, Page, "descrip", X + 110, 58, Field - 110, 21), "Files#A Short description of the file");
    AddLabel(this, Page, "Local version :", X, 88, 100);
    localvers = Hinted(Place<TEdit>(this, Page, "localvers", X + 110, 84, Field - 110, 21),
                       "Files#The local file to verify when a File Based Update is used");

    auto* RuleBox = Captioned(Place<TGroupBox>(this, Page, "GroupBox1", X, 114, Field, 132), "File Update ");
    const auto AddRule = [this, RuleBox](const char* Name, Integer Tag, const String& Caption, const String& Hint) {
        auto* Button = Captioned(Place<TVazOfficeRadioButton>(this, RuleBox, Name, 10, 18 + Tag * 22, Field - 20, 20), Caption, Hint);
        Button->SetTag(Tag);
        return Button;
    };
    ver = AddRule("ver", 0, "File Version Update []", "Files#File version update");
    size = AddRule("size", 1, "File Size Update []", "Files#File size update");
    sum = AddRule("sum", 2, "File Checksum Update []", "Files#File checksum update");
    sumcrc32 = AddRule("sumcrc32", 3, "File Checksum Update (CRC32) []", "Files#File checksum(CRC32) update");
    uncondf = AddRule("uncondf", 4, "Unconditional Update", "Files#Unconditional update");
    uncondf->SetChecked(true);

    compress = Captioned(Place<TVazOfficeRadioGroup>(this, Page, "compress", X, 254, Field, 64), "File Compression ",
                         "Files#The type of compression to use when building the project, when CAB compression is used extra files can be added");
    compress->Items()->Add("Not compressed");
    compress->Items()->Add("CAB compression");
    compress->SetItemIndex(0);

    cMandatory = Captioned(Place<TVazOfficeCheckBox>(this, Page, "cMandatory", X, 326, Field, 20), "Mandatory",
                           "Files#Specify whether the file is mandatory and needs to be updated");
    cinclude = Captioned(Place<TVazOfficeCheckBox>(this, Page, "cinclude", X, 350, Field, 20), "Include in Application Components",
                         "Files#Specify if the file must be included in the Application components ");
    filesinc = Captioned(Place<TVazOfficeCheckBox>(this, Page, "filesinc", X, 374, Field, 20), "Include filesize in update file",
                         "Files#Specify if the filesize must be included in the update file");
}

void TShipwrightForm::CreateVersionPage() {
    TWinControl* Page = VazOfficePage1;
    date = Captioned(Place<TVazOfficeRadioButton>(this, Page, "date", 10, 10, 200, 20), "Date Based Update");
    date->SetTag(10);
    datetimepicker1 = Hinted(Place<TVazSmoothDatePicker>(this, Page, "datetimepicker1", 30, 34, 130, 21),
                             "Version#Choose a date to use a Date Based Update");
    datetimepicker1->SetButtonWidth(16);
    datetimepicker1->SetComponentStyle(TVexonStyle::tsOffice2016White);
    DateTimePicker2 = Place<TDateTimePicker>(this, Page, "DateTimePicker2", 170, 34, 110, 21);
    DateTimePicker2->SetKind(TDateTimeKind::dtkTime);
    DateTimePicker2->SetShowCheckbox(true);
    DateTimePicker2->SetChecked(false);
    SpeedButton16 = Captioned(Place<TVazGlowButton>(this, Page, "SpeedButton16", 290, 34, 130, 21), "Reset to current time",
                              "Version#Apply current date/time");
    VazOfficeCheckBox1 = Captioned(Place<TVazOfficeCheckBox>(this, Page, "VazOfficeCheckBox1", 30, 60, 300, 20),
                                   "Automatically use current Date and Time",
                                   "Application#Automatically use the current date and time for date based update");
    VazOfficeCheckBox1->SetChecked(true);
    datefmt = Captioned(Place<TVazOfficeRadioGroup>(this, Page, "datefmt", 30, 84, 200, 64), "Date format",
                        "Version#Choose from the list below to apply a date format");
    datefmt->Items()->Add("d/m/y");
    datefmt->Items()->Add("m/d/y");
    datefmt->SetItemIndex(0);
    AddLabel(this, Page, "Local version:", 30, 156);
    UpdateListLocal = Hinted(Place<TVazOfficeComboBox>(this, Page, "UpdateListLocal", 30, 172, 250, 21),
                             "Version#Choose a file from the list, which the update will be based on");
    FileChoice(UpdateListLocal);

    fbased = Captioned(Place<TVazOfficeRadioButton>(this, Page, "fbased", 10, 206, 200, 20), "File Based Update");
    fbased->SetTag(11);
    UpdateList = Hinted(Place<TVazOfficeComboBox>(this, Page, "UpdateList", 30, 230, 250, 21),
                        "Version#Choose a file from the list, which the update will be based on");
    FileChoice(UpdateList);

    uncond = Captioned(Place<TVazOfficeRadioButton>(this, Page, "uncond", 10, 264, 200, 20), "Unconditional Update",
                       "Version#Update process will start unconditionally");
    uncond->SetTag(12);
    uncond->SetChecked(true);
}

void TShipwrightForm::CreateCommandsPage() {
    TWinControl* Page = VazOfficePage2;
    AddLabel(this, Page, "(Leave fields blank when not used)", 10, 6, 300);
    AddLabel(this, Page, "Informational message: ", 10, 26);
    inform = Hinted(Place<TMemo>(this, Page, "inform", 10, 42, 290, 80), "Commands#simple message displayed during the update");
    AddLabel(this, Page, "Query message:", 320, 26);
    query = Hinted(Place<TMemo>(this, Page, "query", 320, 42, 290, 80), "Commands#Query string allowing the user to cancel the update");
    const auto AddEdit = [this, Page](const char* Name, const String& Caption, Integer Left, Integer Top, const String& Hint) {
        AddLabel(this, Page, Caption, Left, Top);
        return Hinted(Place<TEdit>(this, Page, Name, Left, Top + 16, 290, 21), Hint);
    };
    htmldlg = AddEdit("htmldlg", "Show HTML dialog from URL:", 10, 132, "");
    weburl = AddEdit("weburl", "Show webpage at URL:", 320, 132, "");
    runbefore = AddEdit("runbefore", "Run application before:", 10, 176, "Commands#Run any application before the update starts");
    runbeforeparam = AddEdit("runbeforeparam", "App before params:", 320, 176, "Commands#Run any application before the update starts");
    runafter = AddEdit("runafter", "Run application after:", 10, 220, "Commands#Run any application after the updated files are transferred");
    runafterparam = AddEdit("runafterparam", "App after params:", 320, 220, "");
}

void TShipwrightForm::CreateApplicationPage() {
    TWinControl* Page = VazOfficePage3;
    appprompt = Captioned(Place<TVazOfficeCheckBox>(this, Page, "appprompt", 10, 10, 400, 20), "Do not prompt for shutdown of application",
                          "Application#Choose whether netupdate should ask for confirmation if the application should be terminated");
    apprestart = Captioned(Place<TVazOfficeCheckBox>(this, Page, "apprestart", 10, 34, 400, 20),
                           "Update application files but do not restart application",
                           "Application#Enable or Disable application shutdown when application files are copied");
    AddLabel(this, Page, "Command line (re)start application:", 10, 64, 300);
    restartcl = Hinted(Place<TEdit>(this, Page, "restartcl", 10, 80, 400, 21),
                       "Application#Specify which application should be (re)started after updating ");
    AddLabel(this, Page, "Command line (re)start parameters:", 10, 108, 300);
    appparam = Hinted(Place<TEdit>(this, Page, "appparam", 10, 124, 400, 21),
                      "Application#Specify which parameters should be passed when the above application is executed.");
    AddLabel(this, Page, "Application components :", 10, 152, 300);
    appcomps = Hinted(Place<TEdit>(this, Page, "appcomps", 10, 168, 400, 21),
                      "Application#A list of space separated files which need an application restart when copied");
    AddLabel(this, Page,
             "(Specify list of files that include parts of the application, ie. .EXE, .DLL, .OCX files separated by a space)",
             10, 194, 600);
}

void TShipwrightForm::CreateUploadPage() {
    TWinControl* Page = VazOfficePage4;
    unc = Captioned(Place<TVazOfficeRadioButton>(this, Page, "unc", 10, 10, 200, 20), "UNC file based");
    unc->SetChecked(true);
    AddLabel(this, Page, "Directory:", 30, 36, 80);
    uncdir = Hinted(Place<TEdit>(this, Page, "uncdir", 120, 32, 400, 21),
                    "Upload#The UNC file based directory to copy files when building project");

    ftp = Captioned(Place<TVazOfficeRadioButton>(this, Page, "ftp", 10, 66, 200, 20), "FTP / HTTP based");
    const auto AddEdit = [this, Page](const char* Name, const String& Caption, Integer Top, const String& Hint) {
        AddLabel(this, Page, Caption, 30, Top + 4, 80);
        return Hinted(Place<TEdit>(this, Page, Name, 120, Top, 400, 21), Hint);
    };
    host = AddEdit("host", "Host:", 90, "Upload#The FTP/HTTP Host address to use when building project");
    ftpdir = AddEdit("ftpdir", "Directory:", 116, "Upload#The FTP/HTTP Sub directory  to use when building project");
    userid = AddEdit("userid", "Username:", 142, "Upload#The FTP/HTTP Username to login when building project");
    passwd = AddEdit("passwd", "Password:", 168, "Upload#The FTP/HTTP Password to login when building project");
    passwd->SetPasswordChar('*');
    AddLabel(this, Page, "Port:", 30, 198, 80);
    ftpportspin = Place<TVazSpinEdit>(this, Page, "ftpportspin", 120, 194, 80, 21);
    ftpportspin->SetValue(21);
    FTPPass = Captioned(Place<TVazOfficeCheckBox>(this, Page, "FTPPass", 220, 194, 200, 20), "FTP Passive", "Upload#The FTP passive switch");
    baseurl = AddEdit("baseurl", "HTTP base URL:", 224,
                      "Upload#The HTTP base URL necessary to tell netupdate where to download the new files");
    signkey = AddEdit("signkey", "Signing key:", 254,
                      "Upload#The private key that signs the control file; the update client checks it with the public key");
    signkey->SetWidth(370);
    SpeedButton17 = Captioned(Place<TVazGlowButton>(this, Page, "SpeedButton17", 494, 254, 26, 21), "...", "Select signing key");
    GenerateKeyButton = Captioned(Place<TButton>(this, Page, "GenerateKeyButton", 120, 280, 150, 23), "Generate a key pair");
    PublicKeyLabel = Place<TLabel>(this, Page, "PublicKeyLabel", 120, 308, 400, 14);
}

void TShipwrightForm::CreateCustomPage() {
    TWinControl* Page = VazOfficePage5;
    const auto AddPair = [this, Page](const String& Caption, Integer Top, const char* MsgName, const char* ParamName) {
        auto* Box = Captioned(Place<TGroupBox>(this, Page, "", 10, Top, 520, 80), Caption);
        AddLabel(this, Box, "Message :", 10, 22, 80);
        auto* Msg = Place<TEdit>(this, Box, MsgName, 100, 18, 400, 21);
        AddLabel(this, Box, "Parameter :", 10, 50, 80);
        return std::pair{Msg, Place<TEdit>(this, Box, ParamName, 100, 46, 400, 21)};
    };
    std::tie(valmsg, valparam) = AddPair("Validation", 10, "valmsg", "valparam");
    std::tie(procmsg, procparam) = AddPair("Processing", 100, "procmsg", "procparam");
    AddLabel(this, Page, "Signature :", 20, 198, 80);
    sig = Hinted(Place<TEdit>(this, Page, "sig", 110, 194, 400, 21), "Custom#Signature is used to check the integrity of the control file");
}

void TShipwrightForm::CreateDescriptionPage() {
    TWinControl* Page = VazOfficePage6;
    AddLabel(this, Page, "Update description", 10, 6);
    VerDescr = Hinted(Place<TMemo>(this, Page, "VerDescr", 10, 22, 600, 260),
                      "Update Description#Short description for what is new in the new version");
    AddLabel(this, Page, "What's new file: ", 10, 296, 140);
    whatsnew = Hinted(Place<TEdit>(this, Page, "whatsnew", 150, 292, 430, 21), "Commands#What's new file to specify update information");
    SpeedButton8 = Captioned(Place<TVazGlowButton>(this, Page, "SpeedButton8", 584, 292, 26, 21), "...", "Select What's new file ");
    AddLabel(this, Page, "License agreement file: ", 10, 324, 140);
    eula = Hinted(Place<TEdit>(this, Page, "eula", 150, 320, 430, 21), "Commands#License agreement file of the Application");
    SpeedButton9 = Captioned(Place<TVazGlowButton>(this, Page, "SpeedButton9", 584, 320, 26, 21), "...", "Select license agreement file ");
}

void TShipwrightForm::CreateBuildPage() {
    TWinControl* Page = VazPage3;
    VazGlowButton6 = Captioned(Place<TVazGlowButton>(this, Page, "VazGlowButton6", 8, 8, 110, 28), "Build Project",
                               "Update Process#Build Current Project");
    VazGlowButton6->OnClick = [this](TObject* Sender) { VazGlowButton6Click(Sender); };
    Image1 = Place<TImage>(this, Page, "Image1", 130, 4, 36, 36);
    Image1->SetStretch(true);
    AddLabel(this, Page, "Project Status:", 180, 16, 90);
    Label22 = Captioned(Place<TLabel>(this, Page, "Label22", 272, 16, 300, 14), "");
    Label11 = Captioned(Place<TLabel>(this, Page, "Label11", 8, 48, 750, 14), "File Source:");
    Label16 = Captioned(Place<TLabel>(this, Page, "Label16", 8, 66, 750, 14), "File Destination:");
    Label20 = Captioned(Place<TLabel>(this, Page, "Label20", 8, 84, 750, 14), "File Progress:");
    AddLabel(this, Page, "Current Progress:", 8, 106);
    VazProgressBar1 = Place<TVazProgressBar>(this, Page, "VazProgressBar1", 8, 122, 750, 16);
    AddLabel(this, Page, "Total Progress:", 8, 144);
    VazProgressBar2 = Place<TVazProgressBar>(this, Page, "VazProgressBar2", 8, 160, 750, 16);
    // Empty until a build moves them.
    for (TVazProgressBar* Gauge : {VazProgressBar1, VazProgressBar2}) Gauge->SetPosition(0);
    Memo3 = Place<TMemo>(this, Page, "Memo3", 8, 186, 750, 270);
    Memo3->SetReadOnly(true);
    Memo3->SetScrollBars(TScrollStyle::ssVertical);
}

void TShipwrightForm::CreatePreviewAndLogPages() {
    AddLabel(this, VazPage4, "Generated .INF file", 8, 6);
    Memo1 = Place<TMemo>(this, VazPage4, "Memo1", 8, 22, 750, 434);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(TScrollStyle::ssBoth);

    AddLabel(this, VazPage5, "Project log file", 8, 6);
    Memo2 = Place<TMemo>(this, VazPage5, "Memo2", 8, 22, 750, 400);
    Memo2->SetReadOnly(true);
    Memo2->SetScrollBars(TScrollStyle::ssVertical);
    VazGlowButton4 = Captioned(Place<TVazGlowButton>(this, VazPage5, "VazGlowButton4", 8, 428, 90, 26), "Clear",
                               "Project Logging#Clear the project log");
    VazGlowButton5 = Captioned(Place<TVazGlowButton>(this, VazPage5, "VazGlowButton5", 104, 428, 120, 26), "Save Project Log",
                               "Project Logging#Save the project log to a file");
}
