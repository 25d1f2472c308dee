// A panel's stored position from outside (an INI file), read into a panel on a form.
#include "fuzz/support/FuzzSupport.h"
#include "pages/VazPanel.h"
#include "platform/forms/Forms.h"

namespace {

TForm* Form = nullptr;

}  // namespace

void FuzzSetUp() {
    Application->SetUnattended(true);
    Form = new TForm(nullptr);
    Form->SetBounds(50, 50, 400, 300);
    Form->Show();
    Application->ProcessMessages();
}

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
