// The stand-in for the builder's release time: the smooth date picker shows dates only and the
// platform's time picker has no check box.
#pragma once
#include "platform/forms/ComCtrls.h"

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
