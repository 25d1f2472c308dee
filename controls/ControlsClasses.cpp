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

void RegisterControlsClasses() {
    RegisterClasses<TVazGlowButton, TDBVazGlowButton, TShortCutHintWindow, TVazProgressBar, TFolderDialog,
                    TVazTaskDialog, TVazInputTaskDialog, TTaskDialogButton, TVazGroupBox, TVazOfficeCheckBox,
                    TVazOfficeRadioButton, TVazOfficeRadioGroup, TVazOfficeComboBox, TDropDownWindow, TVazSpinButton,
                    TVazSpinEdit>();
}
