// What the list box tests share: a shown form on the manual clock with one list box, the invariant
// collation, and helpers for items, synthesized input, animation ticks and pixels.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "smooth/VazSmoothListBox.h"

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(true);
        SetCollationLocale("C");
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 400, 500);
        Form->SetClientWidth(300);
        Form->SetClientHeight(400);
        List = new TVazSmoothListBox(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(0, 0, 250, 350);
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
        SetCollationLocale("");
        SetClock(FOldClock);
    }

    // Items with these captions, added in one update bracket.
    void AddItems(const std::vector<String>& Captions) {
        List->BeginUpdate();
        for (const String& Caption : Captions) List->Items()->Add()->SetCaption(Caption);
        List->EndUpdate();
    }
    TVazSmoothListBoxItem* Item(Integer Index) { return List->Items()->Items(Index); }
    // The captions (sections as "[x]") of the display list in order.
    std::vector<String> Entries() {
        std::vector<String> Result;
        for (Integer d = 0; d < List->DisplayList()->Count(); ++d) {
            TVazSmoothListBoxDisplayListItem* E = List->DisplayList()->GetItem(d);
            Result.push_back(E->DisplayItem() ? E->DisplayItem()->Caption() : "[" + E->SectionCaption() + "]");
        }
        return Result;
    }
    TRect EntryRect(Integer Display) { return List->DisplayList()->GetItem(Display)->ItemRect(); }

    POINT At(Integer X, Integer Y) { return List->ClientToScreen({X, Y}); }
    // A click long enough after the last one not to make a double click.
    void Click(Integer X, Integer Y) {
        FClock.Advance(1000);
        TestClick(At(X, Y));
        ProcessPendingMessages();
    }
    void Press(Integer X, Integer Y) {
        TestMouseMove(At(X, Y));
        TestMouseDown(At(X, Y));
        ProcessPendingMessages();
    }
    void MoveTo(Integer X, Integer Y) {
        TestMouseMove(At(X, Y));
        ProcessPendingMessages();
    }
    void Release(Integer X, Integer Y) {
        TestMouseUp(At(X, Y));
        ProcessPendingMessages();
    }
    void Keys(std::initializer_list<int> Codes) {
        List->SetFocus();
        TestKeys(Codes);
        ProcessPendingMessages();
    }
    // Animation ticks: the smooth timer runs every 10 ms, the platform's shortest interval.
    void Tick(Integer Count = 1) {
        for (Integer I = 0; I < Count; ++I) AdvanceClock(10);
    }
    void Settle() { Tick(200); }

    // A pixel of the list box's client area as shown.
    COLORREF Pixel(Integer X, Integer Y) {
        ProcessPendingMessages();
        const TPoint S = List->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top) & 0xFFFFFF;
    }
    static COLORREF RGBOf(TColor Color) { return ColorToRGB(Color) & 0xFFFFFF; }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
    TVazSmoothListBox* List = nullptr;
};
