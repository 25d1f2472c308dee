// A quick access toolbar in the caption of a shown ribbon pager, with glow buttons placed on it
// left to right.
#pragma once
#include "platform/forms/ImgList.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazVistaButton.h"
#include "tests/ribbon/PagerFixture.h"
#include "toolbars/VazOptionSelector.h"

// A 16 x 16 icon: a frame of Frame round a square of Fill; the caller destroys it.
inline HICON MakeIcon(TColor Fill, TColor Frame) {
    TBitmap Color(16, 16), Mask(16, 16);
    Color.Canvas()->Brush()->SetColor(Frame);
    Color.Canvas()->FillRect(TRect(0, 0, 16, 16));
    Color.Canvas()->Brush()->SetColor(Fill);
    Color.Canvas()->FillRect(TRect(2, 2, 14, 14));
    Mask.Canvas()->Brush()->SetColor(clBlack);
    Mask.Canvas()->FillRect(TRect(0, 0, 16, 16));
    ICONINFO Info;
    Info.hbmColor = Color.Handle();
    Info.hbmMask = Mask.Handle();
    return CreateIconIndirect(&Info);
}

class QuickAccessTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        AddPages({"Home", "Insert"});
        Bar = new TVazQuickAccessToolBar(Form);
        Bar->SetParent(Pager);
        Bar->SetHeight(26);
        ProcessPendingMessages();
    }

    // A button at the right end of the row.
    TVazGlowButton* AddButton(Integer Width, const String& Tip = "") {
        auto* Button = new TVazGlowButton(Form);
        Button->SetBounds(10000, 0, Width, 20);
        Button->SetShortCutHint(Tip);
        Button->SetParent(Bar);
        ProcessPendingMessages();
        return Button;
    }
    // The right edge the row's controls must keep within.
    Integer RowRight() {
        TRect R;
        Bar->GetControlsRect(R);
        return R.Right;
    }

    TVazQuickAccessToolBar* Bar = nullptr;
};
