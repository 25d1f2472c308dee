// A form file from outside, binary or text, read into the library's real components: any class a
// folder registers for form files may appear, under a plain form or a ribbon form as the file
// names. What was read is shown, painted, sized smaller and larger, painted again and freed.
// Refusals are fine; crashes, hangs, leaks and changes outside the scratch folder are findings.
#include <unistd.h>

#include <sstream>

#include "controls/ControlsClasses.h"
#include "fuzz/support/FuzzSupport.h"
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "pages/PagesClasses.h"
#include "platform/core/DB.h"
#include "platform/forms/FormsClasses.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/RibbonClasses.h"
#include "ribbon/RibbonForm.h"
#include "smooth/SmoothClasses.h"
#include "tests/support/FormFiles.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbars/ToolBarsClasses.h"

namespace {

// The form in the text form, as far as it reads.
String AsText(const String& Input) {
    String Binary = Input;
    try {
        Binary = ToBinary(Input);
    } catch (const Exception&) {
        // not text: the binary form, or nothing the reader takes
    }
    TMemoryStream In, Out;
    In.WriteBuffer(Binary.data(), Int64(Binary.size()));
    In.SetPosition(0);
    try {
        ObjectBinaryToText(&In, &Out);
    } catch (const Exception&) {
    }
    return String(static_cast<const char*>(Out.Memory()), size_t(Out.Size()));
}

// Components keep their state where the form says (a layout file, an INI file, a registry key),
// and they read and write it as the form is read and freed. A relative name stays in the scratch
// folder, the current one; a form that names a store by an absolute path or one leading up and
// out would write wherever it points, as its designer meant, and is left out.
bool NamesAStoreElsewhere(const String& Text) {
    std::istringstream Lines(Text);
    for (String Line; std::getline(Lines, Line);) {
        const size_t Equals = Line.find(" = ");
        if (Equals == String::npos) continue;
        String Name = Trim(Line.substr(0, Equals));
        Name = Name.substr(Name.rfind('.') + 1);
        const String Value = Trim(Line.substr(Equals + 3));
        if ((SameText(Name, "Key") || SameText(Name, "FileName")) &&
            (Value.starts_with("'/") || Value.starts_with("'\\") || Value.find("..") != String::npos))
            return true;
    }
    return false;
}

void ShowAndPaint(TForm* Form) {
    Form->Show();
    Application->ProcessMessages();
    for (const TRect& Bounds : {Rect(20, 20, 180, 120), Rect(0, 0, 900, 700)}) {
        Form->SetBoundsRect(Bounds);
        Application->ProcessMessages();
    }
}

}  // namespace

void FuzzSetUp() {
    Application->SetUnattended(true);
    if (chdir(ScratchFolder().c_str()) != 0) std::abort();
    for (void (*Register)() : {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses,
                               RegisterControlsClasses, RegisterSmoothClasses, RegisterPagesClasses,
                               RegisterToolBarLookClasses, RegisterToolBarsClasses, RegisterRibbonClasses})
        Register();
    RegisterClass<TDataSource>();  // what data-aware controls refer to
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Input(reinterpret_cast<const char*>(Data), Size);
    const String Text = AsText(Input);
    if (NamesAStoreElsewhere(Text)) return;
    const String FirstLine = Trim(Text.substr(0, Text.find('\n')));
    const bool RibbonForm = EndsText(": TVazToolBarForm", FirstLine);
    TForm* Form = RibbonForm ? new TVazToolBarForm(nullptr) : new TForm(nullptr);
    try {
        LoadForm(Input, Form);
    } catch (const Exception&) {
    }
    ShowAndPaint(Form);
    delete Form;
    Application->ProcessMessages();
}
