// Tells whether a control was freed while watched: an event handler may free its own control
// (a button deleted in its OnClick), and what called the handler must then leave it alone.
#pragma once
#include "platform/forms/Controls.h"

// Watches live on the stack of the user-interface thread.
class TControlWatch {
public:
    explicit TControlWatch(TControl* Control);
    ~TControlWatch();
    TControlWatch(const TControlWatch&) = delete;
    TControlWatch& operator=(const TControlWatch&) = delete;
    bool Freed() const { return !FControl; }

private:
    friend void FormsControlDestroying(TControl* Control);
    TControl* FControl;
    TControlWatch* FOuter;
};
