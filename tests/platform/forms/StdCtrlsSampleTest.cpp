// A form holding the standard controls, written to a PNG to look at, and checked at a few pixels.
#include <gtest/gtest.h>

#include "StandardSample.h"
#include "StdCtrlsFixture.h"

using SampleFormTest = TStdCtrlsTest;

TEST_F(SampleFormTest, StandardControlsPaintInTheClassicLook) {
    const auto [Panel, Edit, List, Ok] = BuildStandardSample(*Form);
    ProcessPendingMessages();
    Focus(Edit);
    Edit->Perform(EM_SETSEL, 5, 9);

    const String File = String(SHIPWRIGHT_BINARY_DIR "/stdctrls-sample.png");
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), File));
    const auto Pixel = [&](TControl* C, Integer X, Integer Y) {
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top);
    };
    EXPECT_EQ(Pixel(Panel, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised bevel";
    EXPECT_EQ(Pixel(Panel, Panel->Width() - 1, Panel->Height() - 1), GetSysColor(COLOR_BTNSHADOW));
    const TPoint SelStart = {LOWORD(Edit->Perform(EM_POSFROMCHAR, 6)), 2};
    EXPECT_EQ(Pixel(Edit, SelStart.X, SelStart.Y), GetSysColor(COLOR_HIGHLIGHT)) << "selection of a focused edit";
    EXPECT_EQ(Pixel(List, 60, List->ItemRect(1).Top + 1), GetSysColor(COLOR_HIGHLIGHT)) << "selected item";
    EXPECT_EQ(Pixel(Ok, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "default button frame";
}

TEST_F(SampleFormTest, ScrollingAndPickingControlsPaintInTheClassicLook) {
    const auto [Memo, List, Box, Picker, Speed, Image] = BuildMoreSample(*Form);
    ProcessPendingMessages();
    Focus(Picker);
    Picker->SetDroppedDown(true);

    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), String(SHIPWRIGHT_BINARY_DIR "/stdctrls-sample-more.png")));
    ASSERT_TRUE(WriteWindowToPng(Picker->Calendar()->Handle(), String(SHIPWRIGHT_BINARY_DIR "/stdctrls-sample-calendar.png")));
    for (TWinControl* Scrolled : {static_cast<TWinControl*>(Memo), static_cast<TWinControl*>(List), static_cast<TWinControl*>(Box)})
        EXPECT_TRUE(GetWindowLong(Scrolled->Handle(), GWL_STYLE) & WS_VSCROLL) << Scrolled->ClassName();
    const auto Pixel = [&](TControl* C, Integer X, Integer Y) {
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top);
    };
    EXPECT_EQ(Pixel(Image, 30, 20), ColorToRGB(clTeal)) << "stretched picture";
    EXPECT_NE(Pixel(Speed, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "speed button down";
}
