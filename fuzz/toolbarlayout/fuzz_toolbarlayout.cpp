// A toolbar layout INI from outside is read by a dock panel holding three toolbars and by a
// toolbar of its own, then laid out.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "toolbars/VazToolBar.h"

namespace {

TForm* Form = nullptr;

void Store(TPersistence* P, const std::string& File) {
    P->SetLocation(TPersistenceLocation::plIniFile);
    P->SetKey(File);
    P->SetSection("Top");
}

}  // namespace

void FuzzSetUp() { Form = NewShownForm(400, 300); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string File = WriteScratchFile("layout.ini", Data, Size);
    auto* Panel = new TVazDockPanel(Form);
    Panel->SetParent(Form);
    Panel->SetAlign(TDockAlign::daTop);
    Store(Panel->Persistence(), File);
    for (const char* Name : {"A", "B", "C"}) {
        auto* T = new TVazToolBar(Form);
        T->SetName(Name);
        T->SetParent(Panel);
        Store(T->Persistence(), File);
    }
    try {
        Panel->LoadToolBarsPosition();
        static_cast<TVazToolBar*>(Form->FindComponent("C"))->LoadPosition();
        Application->ProcessMessages();
    } catch (const Exception&) {
    }
    // Freeing saves the layout back into the file, which stays in the scratch folder.
    for (const char* Name : {"A", "B", "C"}) delete Form->FindComponent(Name);
    delete Panel;
    Application->ProcessMessages();
}
