// libFuzzer target: a project file (".SWProj") from outside, opened as the builder opens it, its
// update control file written from it, and the project saved again. The main window lives for the
// whole run; its log is emptied before each input.
#include "builder/UShipwright.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

TShipwrightForm* Main = nullptr;

}  // namespace

void FuzzSetUp() {
    Application->SetUnattended(true);
    Main = new TShipwrightForm(nullptr);
    Main->AfterConstruction();
    Application->ProcessMessages();
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    for (TMemo* Memo : {Main->Memo2, Main->Memo3}) Memo->Lines()->Clear();
    const std::string Project = WriteScratchFile("fuzz.SWProj", Data, Size);
    if (!Main->LoadProjectFromFile(Project)) return;
    Main->CreateINF();
    Main->SaveProjectToFile(ScratchFolder() + "/saved.SWProj");
}
