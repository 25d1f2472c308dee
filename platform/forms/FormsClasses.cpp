#include "platform/forms/FormsClasses.h"

#include "platform/forms/ActnList.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Frames.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Mask.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/ScrollBox.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"

void RegisterFormsClasses() {
    RegisterClasses<TLabel, TEdit, TMemo, TButton, TCheckBox, TRadioButton, TGroupBox, TListBox, TComboBox,
                    TScrollBar, TPanel, TBevel, TShape, TImage, TSplitter, TRadioGroup, TProgressBar, TStatusBar,
                    TPageControl, TTabSheet, TUpDown, TMonthCalendar, TDateTimePicker, TSpeedButton, TBitBtn,
                    TMaskEdit, TRichEdit, TScrollBox, TFrame, TTimer, TImageList, TMainMenu, TPopupMenu, TMenuItem,
                    TActionList, TAction, TOpenDialog, TSaveDialog>();
}
