// Stand-ins for the smooth date picker, as the builder's release date uses it.
#pragma once
#include "platform/forms/ComCtrls.h"

// Date reads as the chosen date plus the time of day the picker holds.
class TVazSmoothDatePicker : public TDateTimePicker {
public:
    using TDateTimePicker::TDateTimePicker;
    TDateTime Date() const { return DateTime(); }
};

// A time picker with a check box in front: Checked says whether the time counts.
class TCheckedTimePicker : public TDateTimePicker {
public:
    explicit TCheckedTimePicker(TComponent* AOwner);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    static constexpr Integer BoxWidth = 16;
    bool FChecked = false;
};
