// What the pager tests share: the framework tests' manual clock and a shown form, pagers with
// captioned pages on it, and pixels of the form's surface.
#pragma once
#include <gtest/gtest.h>

#include "pages/VazOfficePager.h"
#include "pages/VazOfficePagerStylers.h"
#include "tests/platform/forms/FormsFixture.h"

class PagerTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 600, 400);
        Form->Show();
        ProcessPendingMessages();
    }

    // A pager at R on the form with a page for each caption.
    TVazOfficePager* AddPager(std::initializer_list<const char*> Captions, const TRect& R = Rect(10, 10, 410, 210)) {
        auto* Pager = new TVazOfficePager(Form);
        Pager->SetParent(Form);
        Pager->SetBoundsRect(R);
        for (const char* Caption : Captions) Pager->AddVazPage(Caption);
        ProcessPendingMessages();
        return Pager;
    }

    // A pixel of a control as painted on the form's surface.
    COLORREF Pixel(TControl* C, Integer X, Integer Y) {
        ProcessPendingMessages();
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top) & 0xFFFFFF;
    }

    // The centre of a tab on the screen.
    static POINT TabCentre(TVazOfficePager* Pager, Integer Index) {
        const TRect R = Pager->GetTabRect(Index);
        return At(Pager, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }

    TForm* Form = nullptr;
};
