// A toolbar layout INI from outside is read by a dock panel holding three toolbars and by a
// toolbar of its own, then laid out. The panel and toolbars live for the whole run: every input
// is read into the layout the inputs before it left.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "toolbars/VazToolBar.h"

namespace {

TVazDockPanel* Panel = nullptr;
TVazToolBar* Floating = nullptr;

void Store(TPersistence* P) {
    P->SetLocation(TPersistenceLocation::plIniFile);
    P->SetKey(ScratchFolder() + "/layout.ini");
    P->SetSection("Top");
}

}  // namespace

void FuzzSetUp() {
    TForm* Form = NewShownForm(400, 300);
    Panel = new TVazDockPanel(Form);
    Panel->SetParent(Form);
    Panel->SetAlign(TDockAlign::daTop);
    Store(Panel->Persistence());
    for (const char* Name : {"A", "B", "C"}) {
        auto* T = new TVazToolBar(Form);
        T->SetName(Name);
        T->SetParent(Panel);
        Store(T->Persistence());
        Floating = T;
    }
    Application->ProcessMessages();
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    WriteScratchFile("layout.ini", Data, Size);
    try {
        Panel->LoadToolBarsPosition();
        Floating->LoadPosition();
        Application->ProcessMessages();
    } catch (const Exception&) {
    }
}
