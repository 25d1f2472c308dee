// What the controls' tests share: a manual clock, unattended dialogs, a shown form the fixture
// frees, screen points of controls and pixels read back from the window's surface.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/VazGDIP.h"
#include "platform/forms/Forms.h"
#include "platform/forms/PngImage.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "tests/support/FormFileTesting.h"


class TControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, Form->Width(), Form->Height());
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        Form->SetColor(clWhite);
        Form->Font()->SetName("Liberation Sans");
    }
    void TearDown() override {
        Form.reset();
        Application->CancelHint();
        ReleaseCapture();
        ProcessPendingMessages();
        BYTE Keys[256] = {};
        SetKeyboardState(Keys);
        SetClock(FOldClock);
    }

    // A control of the form's, placed at (X, Y) with the given size.
    template <typename T>
    T* Add(Integer X, Integer Y, Integer W, Integer H) {
        auto* C = new T(Form.get());
        C->SetBounds(X, Y, W, H);
        C->SetParent(Form.get());
        return C;
    }
    void Show() {
        Form->Show();
        ProcessPendingMessages();
    }
    // The screen point of a client point of Control.
    static POINT At(TControl* Control, Integer X, Integer Y) { return Control->ClientToScreen({X, Y}); }
    // The colour of a client pixel of Control as the window shows it.
    static COLORREF Pixel(TControl* Control, Integer X, Integer Y) {
        ProcessPendingMessages();
        TControl* Top = Control;
        while (Top->Parent()) Top = Top->Parent();
        HWND Wnd = static_cast<TWinControl*>(Top)->Handle();
        RECT Window;
        GetWindowRect(Wnd, &Window);
        const TPoint Screen = Control->ClientToScreen({X, Y});
        return WindowPixel(Wnd, Screen.X - Window.Left, Screen.Y - Window.Top);
    }
    static String BuildFile(const String& Name) { return String(SHIPWRIGHT_BINARY_DIR) + "/" + Name; }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
};
