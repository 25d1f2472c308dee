// What the status bar tests share: the framework tests' manual clock and forms, a shown form with
// bars on it, pixels of the form's surface, and small image lists.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "pages/VazOfficeStatusBar.h"
#include "tests/platform/forms/FormsFixture.h"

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

class StatusBarTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 612, 213);
        Form->Show();
        ProcessPendingMessages();
    }

    // A bar on the form with panels of these widths (psText unless Style says otherwise).
    template <class T = TVazOfficeStatusBar>
    T* AddBar(std::initializer_list<Integer> Widths = {}, TVazOfficeStatusPanelStyle Style = TVazOfficeStatusPanelStyle::psText) {
        auto* Bar = new T(Form);
        Bar->SetParent(Form);
        for (Integer W : Widths) {
            TVazOfficeStatusPanel* P = Bar->Panels()->Add();
            P->SetWidth(W);
            P->SetStyle(Style);
        }
        ProcessPendingMessages();
        return Bar;
    }

    // Count squares of distinct colours in 16 x 16 images, owned by the form.
    TImageList* MakeImages(Integer Count) {
        auto* Images = new TImageList(Form);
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

    TForm* Form = nullptr;
};
