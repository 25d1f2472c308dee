#include "smooth/SmoothClasses.h"

#include "smooth/VazSmoothDatePicker.h"
#include "smooth/VazSmoothListBox.h"

void RegisterSmoothClasses() {
    RegisterClasses<TVazSmoothEdit, TVazSmoothSpeedButton, TSmoothEditButton, TVazSmoothEditBtn, TVazSmoothCalendar,
                    TVazSmoothDatePicker, TVazSmoothListBox>();
}
