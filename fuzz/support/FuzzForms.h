// For fuzz targets that read into controls: one shown form, made in FuzzSetUp, that the inputs'
// controls go on.
#pragma once
#include "platform/forms/Forms.h"

inline TForm* NewShownForm(Integer Width, Integer Height) {
    Application->SetUnattended(true);
    auto* Form = new TForm(nullptr);
    Form->SetBounds(50, 50, Width, Height);
    Form->Show();
    Application->ProcessMessages();
    return Form;
}
