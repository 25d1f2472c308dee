// A stand-in for the panel.
#pragma once
#include "platform/forms/ExtCtrls.h"

class TVazPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);

protected:
    void Paint() override;

private:
    TColor FBorderColor = clNone;
};
