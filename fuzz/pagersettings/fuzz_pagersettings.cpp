// A pager's settings string from outside, given as a string and as its file of one line.
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "pages/VazOfficePager.h"

namespace {

TForm* Form = nullptr;

TVazOfficePager* NewPager() {
    auto* Pager = new TVazOfficePager(Form);
    Pager->SetParent(Form);
    Pager->SetBoundsRect(Rect(10, 10, 410, 210));
    for (const char* Caption : {"A", "B", "C"}) Pager->AddVazPage(Caption);
    return Pager;
}

}  // namespace

void FuzzSetUp() { Form = NewShownForm(500, 300); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    const std::string File = WriteScratchFile("pager.txt", Data, Size);
    for (bool FromFile : {false, true}) {
        TVazOfficePager* Pager = NewPager();
        try {
            if (FromFile)
                Pager->LoadFromFile(File);
            else
                Pager->SetSettings(Text);
            Application->ProcessMessages();
            (void)Pager->Settings();
        } catch (const Exception&) {
        }
        delete Pager;
        Application->ProcessMessages();
    }
}
