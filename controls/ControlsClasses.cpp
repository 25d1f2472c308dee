#include "controls/ControlsClasses.h"

#include "controls/DBVazGlowButton.h"
#include "controls/FolderDialog.h"
#include "controls/TaskDialog.h"
#include "controls/VazFontCombo.h"
#include "controls/VazGlowButton.h"
#include "controls/VazGroupBox.h"
#include "controls/VazOfficeButtons.h"
#include "controls/VazProgressBar.h"
#include "controls/VazSpin.h"

// The key tip and the combo box's drop-down window publish too, but they are windows their
// controls make at run time, never parts of a form.
void RegisterControlsClasses() {
    RegisterClasses<TVazGlowButton, TDBVazGlowButton, TVazProgressBar, TFolderDialog, TVazTaskDialog,
                    TVazInputTaskDialog, TTaskDialogButton, TVazGroupBox, TVazOfficeCheckBox, TVazOfficeRadioButton,
                    TVazOfficeRadioGroup, TVazOfficeComboBox, TVazSpinButton, TVazSpinEdit>();
}
