// The ribbon form: the form of windows whose caption belongs to their ribbon pager.
#pragma once
#include "platform/forms/Forms.h"

class TVazToolBarForm : public TForm {
public:
    using TForm::TForm;
    // Maximised with a size constraint and filling the work area.
    bool IsConstrainedMaximized() { return false; }
};
