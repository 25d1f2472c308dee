// The main window's side of the settings file: the project folder, the developer guide and the
// update check.
#include "builder/UShipwright.h"
#include "builder/USettingsForm.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

String AppDataFolder() { return GetSpecialFolder(CSIDL_APPDATA); }

String SettingsFolder() {
    const String Folder = AppDataFolder() + "/VexonSoftware";
    // A fresh account may lack the application-data folder itself.
    if (!DirectoryExists(Folder)) ForceDirectories(Folder);
    return Folder;
}

String SettingsFileName() { return SettingsFolder() + "/Shipwright.ini"; }

void TShipwrightForm::InitProjectVariables() {
    TMemIniFile Ini(SettingsFileName());
    ProjectFolder = Ini.ReadString("Project Settings", "ShipwrightProjectPath", "");
    DevGuidePath = Ini.ReadString("Project Settings", "DevGuide", "");
    // The tool's own control file is looked for only where the user said; no address, no check.
    const String UpdateAddress = Ini.ReadString("Project Settings", "UpdateAddress", "");
    NetUpdate1->SetURL(UpdateAddress);
    UpdateEnabled = Ini.ReadBool("Project Settings", "UpdateEnabled", true) && !UpdateAddress.empty();
    ApplyStyle(Ini.ReadInteger("Shipwright Environment", "Style", -1));
    if (ProjectFolder.empty() || !DirectoryExists(ProjectFolder)) {
        ProjectFolder = SettingsFolder();
        Ini.WriteString("Project Settings", "ShipwrightProjectPath", ProjectFolder);
    }
    if (!FileExists(DevGuidePath)) {
        DevGuidePath = ExtractFilePath(GetModuleName(nullptr)) + "Shipwright - QuickStartGuide.pdf";
        Ini.WriteString("Project Settings", "DevGuide", DevGuidePath);
    }
    Ini.UpdateFile();
}

void TShipwrightForm::ApplyStyle(Integer StyleIndex) {
    const TVexonStyle Style = SettingsStyle(StyleIndex);
    VazFormStyler1->SetStyle(Style);
    // The Terminal look selects with the system's dark highlight: the selected file's note is
    // written white on it, the others black.
    if (Style == TVexonStyle::tsTerminal)
        filelist->OnItemCustomizeFont = [](TObject*, TVazSmoothListBoxItem* Item, TFont*, TFont* Notes, TFont*) {
            Notes->SetColor(Item->Selected() ? clWhite : clBlack);
        };
    else
        filelist->OnItemCustomizeFont = nullptr;
}

void TShipwrightForm::OpenSettings() {
    if (frmop) {
        // The window is open, maybe behind this one: it comes to the front with the keyboard.
        for (Integer I = 0; I < ComponentCount(); ++I)
            if (auto* Open = dynamic_cast<TShipwrightSettingsForm*>(Components(I)); Open && Open->Visible()) {
                Open->Show();
                Open->SetFocus();
            }
        return;
    }
    Log("Opening Settings", TMsgState::msInformation);
    try {
        auto* Settings = new TShipwrightSettingsForm(this);
        Settings->OnClose = [this](TObject* Sender, TCloseAction& Action) { SettingsFormClose(Sender, Action); };
        Settings->Show();
        frmop = true;
    } catch (const Exception& E) {
        LogException(E);
    }
}

void TShipwrightForm::WndProc(TMessage& Message) {
    if (Message.Msg == WM_SETTINGSSTYLE) {
        ApplyStyle(Integer(Message.WParam));
        return;
    }
    if (Message.Msg == WM_PREVIEWWRITTEN) {
        ShowWrittenPreview();
        return;
    }
    TVazToolBarForm::WndProc(Message);
}
