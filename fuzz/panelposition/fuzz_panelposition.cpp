// A panel's stored position from outside (an INI file), read into a panel on a form.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "pages/VazPanel.h"

namespace {

TForm* Form = nullptr;

}  // namespace

void FuzzSetUp() { Form = NewShownForm(400, 300); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string File = WriteScratchFile("panels.ini", Data, Size);
    auto* Panel = new TVazPanel(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(10, 20, 300, 200);
    Panel->Position()->SetLocation(TPanelPositionLocation::clInifile);
    Panel->Position()->SetKey(File);
    Panel->Position()->SetSection("Panel1");
    try {
        Panel->LoadPosition();
        Panel->SetCollaps(!Panel->Collaps());
        (void)Panel->BoundsRect();
    } catch (const Exception&) {
    }
    delete Panel;
}
