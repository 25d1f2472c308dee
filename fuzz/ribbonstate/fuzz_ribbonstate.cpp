// A ribbon's saved state from outside, given as its INI file and as the registry hive that holds
// its key: a ribbon pager with a quick access toolbar reads it as it finishes loading, applies
// it (minimised, toolbar below), is painted and saves its state again when it goes.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzRegistry.h"
#include "fuzz/support/FuzzSupport.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazQuickAccessToolBar.h"

namespace {

TForm* Form = nullptr;

void LoadRibbon(TPersistenceLocation Where) {
    auto* Pager = new TVazToolBarPager(Form);
    Pager->SetParent(Form);
    Pager->BeginLoading();
    TPersistence* Store = Pager->Persistence();
    Store->SetLocation(Where);
    Store->SetKey(Where == TPersistenceLocation::plIniFile ? ScratchFolder() + "/ribbon.ini"
                                                            : String("Software\\Shipwright\\Ribbon"));
    Store->SetSection("Ribbon");
    Store->SetEnabled(true);
    for (const char* Caption : {"Home", "View"}) Pager->AddVazPage(Caption);
    auto* Bar = new TVazQuickAccessToolBar(Form);
    Bar->SetParent(Pager);
    Pager->EndLoading();
    Application->ProcessMessages();
    Pager->Expand();
    Application->ProcessMessages();
    delete Pager;
    Application->ProcessMessages();
}

}  // namespace

void FuzzSetUp() { Form = NewShownForm(640, 300); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    WriteScratchFile("ribbon.ini", Data, Size);
    InstallHive(Data, Size);
    LoadRibbon(TPersistenceLocation::plIniFile);
    LoadRibbon(TPersistenceLocation::plRegistry);
}
