// A smooth edit's stored text and lookup history from outside (an INI file), read and shown.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "smooth/VazSmoothEdit.h"

namespace {

class TReadingEdit : public TVazSmoothEdit {
public:
    using TVazSmoothEdit::LoadPersist;
    using TVazSmoothEdit::TVazSmoothEdit;
};

TForm* Form = nullptr;

}  // namespace

void FuzzSetUp() { Form = NewShownForm(300, 200); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string File = WriteScratchFile("edit.ini", Data, Size);
    auto* Edit = new TReadingEdit(Form);
    Edit->SetName("Edit1");
    Edit->SetParent(Form);
    Edit->SetBounds(10, 10, 150, 21);
    Edit->Persistence()->SetEnable(true);
    Edit->Persistence()->SetKey(File);
    Edit->Persistence()->SetSection("Edits");
    Edit->Lookup()->SetEnabled(true);
    Edit->Lookup()->SetHistory(true);
    try {
        Edit->LoadPersist();
        Application->ProcessMessages();
    } catch (const Exception&) {
    }
    delete Edit;  // saves back into the file, in the scratch folder
    Application->ProcessMessages();
}
