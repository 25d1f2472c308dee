// What the toolbar look's tests share: a manual clock, unattended dialogs, a form the fixture
// frees, pixels of windows and bitmaps, and the family's process-wide values put back after
// each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "toolbarlook/VazToolBarEnvironment.h"

class TToolBarLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, Form->Width(), Form->Height());
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        Form->SetColor(clWhite);
    }
    void TearDown() override {
        Form.reset();
        ReleaseCapture();
        ProcessPendingMessages();
        ToolBarDPIScale = 1.0f;
        ToolBarFormPPI = ToolBarScreenPPI = 96;
        ToolBarFormScaled = true;
        ToolBarDPIScaleReady = false;
        ScaledToolBarCaptionHeight = 16;
        ScaledPageCaptionHeight = 26;
        SetClock(FOldClock);
    }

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
    static String BuildFile(const String& Name) { return SHIPWRIGHT_BINARY_DIR "/" + Name; }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
};

// A white 32-bit bitmap to draw on, with its pixels read back as RGB colours.
class TDrawSurface {
public:
    TDrawSurface(Integer W, Integer H, TColor Background = clWhite) : Bitmap(W, H) {
        Bitmap.SetPixelFormat(TPixelFormat::pf32bit);
        Canvas()->Brush()->SetColor(Background);
        Canvas()->FillRect({0, 0, W, H});
    }
    TCanvas* Canvas() { return Bitmap.Canvas(); }
    HDC DC() { return Canvas()->Handle(); }
    TColor Pixel(Integer X, Integer Y) { return Canvas()->Pixels(X, Y); }

    TBitmap Bitmap;
};

// Channels within Tolerance of each other.
inline bool Near(TColor A, TColor B, Integer Tolerance = 3) {
    for (int Shift = 0; Shift <= 16; Shift += 8)
        if (std::abs(Integer((A >> Shift) & 0xFF) - Integer((B >> Shift) & 0xFF)) > Tolerance) return false;
    return true;
}
