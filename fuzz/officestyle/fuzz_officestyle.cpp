// An Office toolbar styler's style file from outside: the first line names the look, the rest is
// the body of the toolbar look. Read into a styler that a ribbon pager with a toolbar on its page
// uses, painted, written out and read again: the written file must read back to itself.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

TForm* Form = nullptr;

String Saved(TVazToolBarOfficeStyler* Styler, const String& FileName) {
    Styler->SaveToFile(FileName);
    std::ifstream In(FileName, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

}  // namespace

void FuzzSetUp() { Form = NewShownForm(600, 200); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String File = WriteScratchFile("look.txt", Data, Size);
    auto* Styler = new TVazToolBarOfficeStyler(Form);
    auto* Pager = new TVazToolBarPager(Form);
    Pager->SetParent(Form);
    Pager->SetToolBarStyler(Styler);
    auto* Bar = new TVazToolBar(Form);
    Bar->SetParent(Pager->VazPages(Pager->AddVazPage("Home")));
    auto* Button = new TVazToolBarButton(Form);
    Button->SetCaption("Open");
    Button->SetVazToolBar(Bar);
    Application->ProcessMessages();
    try {
        Styler->LoadFromFile(File);
    } catch (const Exception&) {
    }
    Application->ProcessMessages();

    const String Written = Saved(Styler, ScratchFolder() + "/written.txt");
    TVazToolBarOfficeStyler Again(nullptr);
    Again.LoadFromFile(ScratchFolder() + "/written.txt");
    if (Saved(&Again, ScratchFolder() + "/again.txt") != Written) std::abort();  // the file lost something

    delete Pager;
    delete Styler;
    Application->ProcessMessages();
}
