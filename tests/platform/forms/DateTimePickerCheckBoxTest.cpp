// The date and time picker's check box: beside the text, toggled by the user alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/ComCtrls.h"
#include "platform/rtl/DateUtils.h"
#include "StdCtrlsFixture.h"

namespace {

class DateTimePickerCheckBoxTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        Picker = Add<TDateTimePicker>(10, 10, 150, 21);
        Picker->SetKind(TDateTimeKind::dtkTime);
        Picker->SetFormat("HH:mm");
        Picker->SetDateTime(EncodeDateTime(2024, 1, 31, 13, 5, 0, 0));
        Picker->SetShowCheckbox(true);
        Picker->OnChange = [this](TObject*) { ++Changes; };
    }
    void ClickAt(Integer X) {
        TestClick(At(Picker, X, Picker->ClientHeight() / 2));
        ProcessPendingMessages();
    }

    TDateTimePicker* Picker = nullptr;
    int Changes = 0;
};

TEST_F(DateTimePickerCheckBoxTest, TheBoxTogglesTheTextLeftOfItDoesNot) {
    ASSERT_TRUE(Picker->Checked()) << "checked until the user says otherwise";
    ClickAt(6);
    EXPECT_FALSE(Picker->Checked());
    ClickAt(6);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 2);

    // The hour stands right of the box: a click on it picks the hour field and leaves the box.
    ClickAt(Picker->ClientHeight() + 6);
    EXPECT_TRUE(Picker->Checked());
    TestKeys({VK_UP});
    ProcessPendingMessages();
    EXPECT_EQ(Picker->DisplayText(), "14:05");
}

TEST_F(DateTimePickerCheckBoxTest, SpaceTogglesAndTheProgramsSetterFiresNothing) {
    Focus(Picker);
    TestText(" ");
    ProcessPendingMessages();
    EXPECT_FALSE(Picker->Checked());
    EXPECT_EQ(Changes, 1);
    Picker->SetChecked(true);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Picker->DisplayText(), "13:05") << "the value stays whatever the box says";
}

// Unchecked, the keyboard is on the box (Space checks it): the focus is drawn around the box and no
// field is marked; checked, the hour is marked again.
TEST_F(DateTimePickerCheckBoxTest, UncheckedTheFocusIsOnTheBox) {
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    const auto Pixel = [&](Integer X, Integer Y) {
        const TPoint S = Picker->ClientToScreen({X, Y});
        return WindowPixel(Form->Handle(), S.X - Window.Left, S.Y - Window.Top);
    };
    const auto FieldMarked = [&] {
        for (Integer X = Picker->ClientHeight(); X < Picker->ClientWidth() / 2; ++X)
            if (Pixel(X, Picker->ClientHeight() / 2) == GetSysColor(COLOR_HIGHLIGHT)) return true;
        return false;
    };
    // The focus rectangle is dotted: one of two pixels left of the box is drawn.
    const auto BoxFocused = [&] {
        const Integer Middle = Picker->ClientHeight() / 2;
        return Pixel(1, Middle) != GetSysColor(COLOR_WINDOW) || Pixel(1, Middle + 1) != GetSysColor(COLOR_WINDOW);
    };
    Focus(Picker);
    ProcessPendingMessages();
    ASSERT_TRUE(FieldMarked());
    EXPECT_FALSE(BoxFocused());
    for (const bool Checked : {false, true}) {
        SCOPED_TRACE(Checked);
        TestText(" ");
        ProcessPendingMessages();
        ASSERT_EQ(Picker->Checked(), Checked);
        EXPECT_EQ(FieldMarked(), Checked);
        EXPECT_EQ(BoxFocused(), !Checked);
    }
}

TEST_F(DateTimePickerCheckBoxTest, WithoutTheBoxTheLeftEdgeIsText) {
    Picker->SetShowCheckbox(false);
    ClickAt(4);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 0);
    TestKeys({VK_UP});
    ProcessPendingMessages();
    EXPECT_EQ(Picker->DisplayText(), "14:05");
}

// The box is as high as a line of the text: at 144 and 192 dpi one and a half and two times its
// size at 96.
TEST_F(DateTimePickerCheckBoxTest, TheBoxGrowsWithTheText) {
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    // Whether a client pixel of the picker is drawn, not the window's colour.
    const auto Ink = [&](Integer X, Integer Y) {
        const TPoint S = Picker->ClientToScreen({X, Y});
        return WindowPixel(Form->Handle(), S.X - Window.Left, S.Y - Window.Top) != GetSysColor(COLOR_WINDOW);
    };
    Integer Width96 = 0, Height96 = 0;
    for (const int Dpi : {96, 144, 192}) {
        SCOPED_TRACE(Dpi);
        Picker->Font()->SetHeight(-MulDiv(11, Dpi, 96));
        Picker->SetHeight(MulDiv(21, Dpi, 96));
        ProcessPendingMessages();
        ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/picker-box-" + std::to_string(Dpi) + "dpi.png"));
        // The box's left and top edges are unbroken lines.
        const Integer Middle = Picker->ClientHeight() / 2;
        Integer Left = 0;
        while (Left < Picker->ClientWidth() && !Ink(Left, Middle)) ++Left;
        Integer Top = Middle, Bottom = Middle;
        while (Top > 0 && Ink(Left, Top - 1)) --Top;
        while (Bottom + 1 < Picker->ClientHeight() && Ink(Left, Bottom + 1)) ++Bottom;
        Integer Right = Left;
        while (Ink(Right + 1, Top)) ++Right;
        if (Dpi == 96) {
            Width96 = Right - Left + 1;
            Height96 = Bottom - Top + 1;
            EXPECT_GE(Width96, 10);
        }
        EXPECT_NEAR(Right - Left + 1, MulDiv(Width96, Dpi, 96), 2);
        EXPECT_NEAR(Bottom - Top + 1, MulDiv(Height96, Dpi, 96), 2);
    }
}

}  // namespace
