#include "builder/USettingsForm.h"

#include "builder/FormLayout.h"
#include "builder/UShipwright.h"
#include "graphics/VazGDIP.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"

using namespace FormLayout;

namespace {

struct TLook {
    const char* Caption;
    TVexonStyle Style;
};

constexpr TLook Looks[] = {
    {"Office 2003 Blue", TVexonStyle::tsOffice2003Blue},
    {"Office 2003 Silver", TVexonStyle::tsOffice2003Silver},
    {"Office 2003 Olive", TVexonStyle::tsOffice2003Olive},
    {"Office 2003 Classic", TVexonStyle::tsOffice2003Classic},
    {"Office 2007 Luna", TVexonStyle::tsOffice2007Luna},
    {"Office 2007 Obsidian", TVexonStyle::tsOffice2007Obsidian},
    {"Office 2007 Silver", TVexonStyle::tsOffice2007Silver},
    {"Windows XP", TVexonStyle::tsWindowsXP},
    {"Whidbey", TVexonStyle::tsWhidbey},
    {"Windows Vista", TVexonStyle::tsWindowsVista},
    {"Windows 7", TVexonStyle::tsWindows7},
    {"Terminal", TVexonStyle::tsTerminal},
};

// Path itself when it is a folder, else the nearest of its parents that is one; empty when none is.
String NearestFolder(String Path) {
    while (!Path.empty() && !DirectoryExists(Path)) {
        const String Up = ExtractFileDir(Path);
        if (Up == Path) return String();
        Path = Up;
    }
    return Path;
}

}  // namespace

TVexonStyle SettingsStyle(Integer Index) {
    if (Index < 0 || Index >= Integer(std::size(Looks))) return TVexonStyle::tsOffice2016White;
    return Looks[Index].Style;
}

TShipwrightSettingsForm::TShipwrightSettingsForm(TComponent* AOwner)
    : TVazToolBarForm(AOwner), FMain(dynamic_cast<TForm*>(AOwner)) {
    BeginLoading();
    DesignedAt96(this);
    SetCaption("Shipwright Settings");
    // A window of a fixed size, the size it has always had (460 x 250 inside a sizing frame): the
    // ribbon draws its frame, the system none.
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{});
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(462);
    SetClientHeight(252);

    auto* Buttons = Place<TPanel>(this, this, "Panel1", 0, 210, 460, 40);
    Buttons->SetAlign(TAlign::alBottom);
    Buttons->SetCaption("");
    VazGlowButton1 = Place<TVazGlowButton>(this, Buttons, "VazGlowButton1", 290, 8, 75, 25);
    VazGlowButton1->SetCaption("Ok");
    VazGlowButton1->SetDefault(true);  // Enter saves, as Esc cancels
    VazGlowButton1->OnClick = [this](TObject* Sender) { VazGlowButton1Click(Sender); };
    VazGlowButton2 = Place<TVazGlowButton>(this, Buttons, "VazGlowButton2", 375, 8, 75, 25);
    VazGlowButton2->SetCaption("Cancel");
    VazGlowButton2->OnClick = [this](TObject* Sender) { VazGlowButton2Click(Sender); };

    VazToolBarOfficeStyler1 = new TVazToolBarOfficeStyler(this);
    // Read as the form file reads them, as the main window's: the look reaches the pager once
    // the toolbar styler and the form styler are loaded.
    VazToolBarOfficeStyler1->BeginLoading();
    VazToolBarOfficeStyler1->SetName("VazToolBarOfficeStyler1");
    VazToolBarPager1 = Place<TVazToolBarPager>(this, this, "VazToolBarPager1", 0, 0, 460, 210);
    // Read as loading too: the form's scaling reaches its tab row once, through its Loaded.
    VazToolBarPager1->BeginLoading();
    VazToolBarPager1->SetToolBarStyler(VazToolBarOfficeStyler1);
    VazToolBarPager1->Caption()->SetCaption("Vexon Shipwright Settings");
    VazToolBarPager1->SetCaptionButtons(TCaptionButtons{TCaptionButton::cbClose});
    KeepPagesShown(VazToolBarPager1);
    VazToolBarPager1->OnCloseButtonClick = [this](TObject*) { Close(); };
    // Key tips as the main window's pages have: what Alt arms is seen, and reaches each page.
    const auto AddPage = [this](const char* Name, const String& Caption, const String& KeyTip) {
        return AddRibbonPage(this, VazToolBarPager1, Name, Caption, KeyTip);
    };
    VazPage1 = AddPage("VazPage1", "Shipwright environment", "S");
    VazPage2 = AddPage("VazPage2", "Project Settings", "P");
    VazToolBarPager1->SetActivePage(VazPage1);

    AddLabel(this, VazPage1, "Style:", 10, 14, 300);
    ComboBox1 = Place<TComboBox>(this, VazPage1, "ComboBox1", 110, 10, 200, 21);
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    for (const TLook& Look : Looks) ComboBox1->Items()->Add(Look.Caption);
    ComboBox1->OnChange = [this](TObject* Sender) { ComboBox1Change(Sender); };
    VazOfficeCheckBox1 = Place<TVazOfficeCheckBox>(this, VazPage1, "VazOfficeCheckBox1", 10, 44, 400, 20);
    VazOfficeCheckBox1->SetCaption("Enable automatic updates for Shipwright:");
    VazOfficeCheckBox1->SetChecked(true);
    VazOfficeCheckBox2 = Place<TVazOfficeCheckBox>(this, VazPage1, "VazOfficeCheckBox2", 10, 70, 400, 20);
    VazOfficeCheckBox2->SetCaption("Windows 7 Scenic Ribbon");
    VazOfficeCheckBox2->SetChecked(true);

    const auto AddPath = [this](const char* EditName, const char* ButtonName, const String& Caption, Integer Top,
                                TEdit*& Edit, TVazGlowButton*& Button) {
        AddLabel(this, VazPage2, Caption, 10, Top, 300);
        Edit = Place<TEdit>(this, VazPage2, EditName, 10, Top + 16, 400, 21);
        Button = Place<TVazGlowButton>(this, VazPage2, ButtonName, 414, Top + 16, 26, 21);
        Button->SetCaption("...");
        Button->SetHint("Select file");
        Button->SetShowHint(true);
    };
    AddPath("Edit1", "SpeedButton6", "Shipwright Project (.SWProj) save directory:", 10, Edit1, SpeedButton6);
    AddPath("Edit3", "SpeedButton2", "Developers Guide location:", 60, Edit3, SpeedButton2);
    SpeedButton6->OnClick = [this](TObject* Sender) { SpeedButton6Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };

    VazFormStyler1 = new TVazFormStyler(this);
    VazFormStyler1->BeginLoading();
    VazFormStyler1->SetName("VazFormStyler1");
    VazFormStyler1->SetAppColor(ShipwrightAppColor);
    VazFormStyler1->SetStyle(TVexonStyle::tsOffice2016White);
    FolderDialog1 = new TFolderDialog(this);
    FolderDialog1->SetName("FolderDialog1");
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");

    SetTabStops(this);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    EndLoading();
}

void TShipwrightSettingsForm::FormCreate(TObject*) {
    VazToolBarPager1->SetAlign(TAlign::alClient);
    ReadSettings();
}

void TShipwrightSettingsForm::ReadSettings() {
    TReadModeScope Reading(ReadMode);
    const String FileName = SettingsFileName();
    if (!FileExists(FileName)) return;
    TIniFile Ini(FileName);
    Edit1->SetText(Ini.ReadString("Project Settings", "ShipwrightProjectPath", Edit1->Text()));
    Edit3->SetText(Ini.ReadString("Project Settings", "DevGuide", Edit3->Text()));
    VazOfficeCheckBox1->SetChecked(Ini.ReadBool("Project Settings", "UpdateEnabled", true));
    ComboBox1->SetItemIndex(Ini.ReadInteger("Shipwright Environment", "Style", ComboBox1->ItemIndex()));
    VazOfficeCheckBox2->SetChecked(Ini.ReadBool("Windows 7 Scenic Ribbon", "Style", false));
    // Through the pager: the flag is the process's, and every pager and application button follows it.
    VazToolBarPager1->SetWin7ScenicRibbon(VazOfficeCheckBox2->Checked());
    ApplyStyle(ComboBox1->ItemIndex());
    Validate();
}

bool TShipwrightSettingsForm::Validate() {
    if (Edit1->Text().empty() || DirectoryExists(Edit1->Text())) {
        Edit1->Font()->SetColor(clBlack);
        return true;
    }
    Edit1->Font()->SetColor(clRed);
    Edit1->SetText("Directory does not exist !");
    return false;
}

void TShipwrightSettingsForm::ApplyStyle(Integer Index) { VazFormStyler1->SetStyle(SettingsStyle(Index)); }

void TShipwrightSettingsForm::UpdateSettings() {
    if (ReadMode) return;
    // Single keys straight to the file: the recent projects and any other section stay.
    TIniFile Ini(SettingsFileName());
    Ini.WriteString("Project Settings", "ShipwrightProjectPath", Edit1->Text());
    Ini.WriteString("Project Settings", "DevGuide", Edit3->Text());
    Ini.WriteInteger("Shipwright Environment", "Style", ComboBox1->ItemIndex());
    Ini.WriteBool("Project Settings", "UpdateEnabled", VazOfficeCheckBox1->Checked());
    Ini.WriteBool("Windows 7 Scenic Ribbon", "Style", VazOfficeCheckBox2->Checked());
}

void TShipwrightSettingsForm::ComboBox1Change(TObject*) {
    ApplyStyle(ComboBox1->ItemIndex());
    if (FMain) SendMessage(FMain->Handle(), WM_SETTINGSSTYLE, WPARAM(ComboBox1->ItemIndex()), 0);
}

void TShipwrightSettingsForm::VazGlowButton1Click(TObject*) {
    UpdateSettings();
    Close();
}

void TShipwrightSettingsForm::VazGlowButton2Click(TObject*) { Close(); }

// Esc that no control takes (an open list closes itself first) cancels, as the Cancel button does.
void TShipwrightSettingsForm::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_ESCAPE && GetKeyState(VK_MENU) >= 0) {
        VazGlowButton2Click(VazGlowButton2);
        Message.Result = 1;
        return;
    }
    TVazToolBarForm::Dispatch(Message);
}

// The browser opens at the field's folder; with none to be found there, where it opened before.
void TShipwrightSettingsForm::SpeedButton6Click(TObject*) {
    if (const String Start = NearestFolder(Edit1->Text()); !Start.empty()) FolderDialog1->SetDirectory(Start);
    if (FolderDialog1->Execute()) Edit1->SetText(FolderDialog1->Directory());
}

void TShipwrightSettingsForm::SpeedButton2Click(TObject*) {
    if (OpenDialog1->Execute()) Edit3->SetText(OpenDialog1->FileName());
}
