// What the standard controls' tests share: a manual clock, a shown form to put controls on, and
// the screen points of a control's client area for synthesized input.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

// The screen at another resolution while it lives.
struct TScreenAt {
    std::vector<TMonitorArea> Before = GetMonitors();
    explicit TScreenAt(int Dpi) {
        std::vector<TMonitorArea> Monitors = Before;
        for (TMonitorArea& M : Monitors) M.PixelsPerInch = Dpi;
        SetMonitors(Monitors);
    }
    ~TScreenAt() { SetMonitors(Before); }
};

class TStdCtrlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 480, 360);
        Form->Show();
        ProcessPendingMessages();
    }

    void TearDown() override {
        Form.reset();
        ProcessPendingMessages();
        SetClock(FOldClock);
    }

    template <class T>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height) {
        auto* C = new T(Form.get());
        C->SetParent(Form.get());
        C->SetBounds(Left, Top, Width, Height);
        ProcessPendingMessages();
        return C;
    }

    // A client point of a control on the screen.
    static POINT At(TControl* C, Integer X, Integer Y) { return C->ClientToScreen({X, Y}); }

    // Focuses a windowed control the way a click on the form would not disturb.
    static void Focus(TWinControl* C) {
        C->SetFocus();
        ProcessPendingMessages();
    }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
};
