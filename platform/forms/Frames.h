// TFrame: a container a program builds once and places on forms like a control.
#pragma once
#include "platform/forms/Controls.h"

class TCustomFrame : public TCustomControl {
public:
    explicit TCustomFrame(TComponent* AOwner) : TCustomControl(AOwner) {
        FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                         TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                         TControlStyleItem::csDoubleClicks, TControlStyleItem::csParentBackground};
        SetBounds(0, 0, 320, 240);
    }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
};

class TFrame : public TCustomFrame {
public:
    using TCustomFrame::TCustomFrame;
};
