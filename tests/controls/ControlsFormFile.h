// The controls' part of the form file tests: every control of the folder, with sub-objects,
// string lists and references between its components, made in code. Defined in a unit of its own:
// the controls' names may not meet the toolbars' in one translation unit.
#pragma once
#include "platform/forms/Forms.h"

void RegisterControlsFormClasses();
// The components owned by F, the controls on Host.
void BuildControlsPart(TForm* F, TWinControl* Host);
