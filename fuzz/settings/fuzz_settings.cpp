// The builder's settings file "Shipwright.ini" from outside (project folder, developer guide,
// update check, look, scenic ribbon and the recent projects), read as the builder reads it: the
// main window lists the recent projects (as when it is made) and takes its settings (as when it
// is first shown); the settings window shows them and writes them back (its "Ok"), after which
// the main window reads the file again (its close); an opened project joins the recent list,
// which is written again. Both windows live for the whole run; each input starts the main window
// with an empty recent list.
#include "builder/USettingsForm.h"
#include "builder/UShipwright.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

TShipwrightForm* Main = nullptr;
TShipwrightSettingsForm* Settings = nullptr;

}  // namespace

void FuzzSetUp() {
    Application->SetUnattended(true);
    Main = new TShipwrightForm(nullptr);
    Main->AfterConstruction();
    Settings = new TShipwrightSettingsForm(Main);
    Settings->Show();
    Application->ProcessMessages();
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    WriteScratchFile(SettingsFileName().substr(ScratchFolder().size() + 1), Data, Size);
    Main->LoadRecentProjects();
    Main->InitProjectVariables();
    Settings->ReadSettings();
    Application->ProcessMessages();
    Settings->UpdateSettings();
    Main->InitProjectVariables();
    Main->AddToRecentProject(ScratchFolder() + "/opened.SWProj");
}
