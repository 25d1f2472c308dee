// What the status bar tests share: a manual clock, a shown form with bars on it, pixels of the
// form's surface, and small image lists.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

// A bar that counts its paints.
class TCountingBar : public TVazOfficeStatusBar {
public:
    using TVazOfficeStatusBar::TVazOfficeStatusBar;
    Integer Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        TVazOfficeStatusBar::Paint();
    }
};

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 620, 240);
        Form->Show();
        ProcessPendingMessages();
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

    // A bar on the form with panels of these widths (psText unless Style says otherwise).
    template <class T = TVazOfficeStatusBar>
    T* AddBar(std::initializer_list<Integer> Widths = {}, TVazOfficeStatusPanelStyle Style = TVazOfficeStatusPanelStyle::psText) {
        auto* Bar = new T(Form.get());
        Bar->SetParent(Form.get());
        for (Integer W : Widths) {
            TVazOfficeStatusPanel* P = Bar->Panels()->Add();
            P->SetWidth(W);
            P->SetStyle(Style);
        }
        ProcessPendingMessages();
        return Bar;
    }

    // A pixel of a control, from the form's surface as painted.
    COLORREF Pixel(TControl* C, Integer X, Integer Y) {
        ProcessPendingMessages();
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top) & 0xFFFFFF;
    }

    static POINT At(TControl* C, Integer X, Integer Y) { return C->ClientToScreen({X, Y}); }

    // Count squares of distinct colours in 16 x 16 images, owned by the form.
    TImageList* MakeImages(Integer Count) {
        auto* Images = new TImageList(Form.get());
        static const TColor Colors[] = {clRed, clGreen, clBlue, 0x00A5FF, clPurple, clTeal};
        for (Integer I = 0; I < Count; ++I) {
            TBitmap Image(16, 16);
            Image.Canvas()->Brush()->SetColor(clFuchsia);
            Image.Canvas()->FillRect(::Rect(0, 0, 16, 16));
            Image.Canvas()->Brush()->SetColor(Colors[I % 6]);
            Image.Canvas()->FillRect(::Rect(2, 2, 14, 14));
            Images->AddMasked(&Image, clFuchsia);
        }
        return Images;
    }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
};
