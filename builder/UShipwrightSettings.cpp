// The main window's side of the settings file: the project folder, the developer guide, the
// update check and the recent projects.
#include "builder/UShipwright.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

namespace {

const String RecentSection = "Recent Projects";

String SettingsFileName() { return SettingsFolder() + "/Shipwright.ini"; }

}  // namespace

String AppDataFolder() { return GetSpecialFolder(CSIDL_APPDATA); }

String SettingsFolder() {
    const String Folder = AppDataFolder() + "/VexonSoftware";
    // A fresh account may lack the application-data folder itself.
    if (!DirectoryExists(Folder)) ForceDirectories(Folder);
    return Folder;
}

void TShipwrightForm::InitProjectVariables() {
    TMemIniFile Ini(SettingsFileName());
    ProjectFolder = Ini.ReadString("Project Settings", "ShipwrightProjectPath", "");
    DevGuidePath = Ini.ReadString("Project Settings", "DevGuide", "");
    UpdateEnabled = Ini.ReadBool("Project Settings", "UpdateEnabled", true);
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

void TShipwrightForm::AddToRecentProject(const String& Path) {
    auto* Items = VazPreviewMenu1->SubMenuItems();
    for (Integer I = 0; I < Items->Count(); ++I)
        if (Items->Items(I)->Title() == Path) return;
    Items->Add()->SetTitle(Path);
    TMemIniFile Ini(SettingsFileName());
    Ini.EraseSection(RecentSection);
    for (Integer I = 0; I < Items->Count(); ++I)
        Ini.WriteString(RecentSection, ExtractFileName(Items->Items(I)->Title()), Items->Items(I)->Title());
    Ini.UpdateFile();
}

void TShipwrightForm::LoadRecentProjects() {
    const String FileName = SettingsFileName();
    if (!FileExists(FileName)) return;
    TStringList Lines;
    TMemIniFile(FileName).ReadSectionValues(RecentSection, &Lines);
    for (Integer I = 0; I < Lines.Count(); ++I) {
        const String Line = Lines.Strings(I);
        const Integer Equals = Pos("=", Line);
        AddToRecentProject(Equals < 0 ? Line : Line.substr(size_t(Equals) + 1));
    }
}
