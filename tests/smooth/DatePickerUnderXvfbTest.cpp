// The date picker under the SDL2 back end on an Xvfb server of its own: its button, clicked
// through the X server, drops the calendar, which the X screen shows as the window manager paints
// it, and a click on a day fills the text.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/DateUtils.h"
#include "platform/win/Clock.h"
#include "smooth/VazSmoothDatePicker.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST(DatePickerUnderXvfbTest, TheButtonDropsTheCalendarAndADayClickFillsTheText) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TManualClock Clock;  // 9 December 2025
    TClock* OldClock = SetClock(&Clock);
    TTempFolder Folder;
    {
        TForm Form(nullptr);
        Form.SetCaption("Date picker");
        Form.SetBounds(80, 60, 320, 120);
        auto* Picker = new TVazSmoothDatePicker(&Form);
        Picker->SetParent(&Form);
        Picker->SetBounds(20, 20, 160, 21);
        Picker->Calendar()->SetAnimation(false);
        Picker->SetComponentStyle(TVexonStyle::tsOffice2016White);
        Form.Show();
        X.Pump(50);

        TSmoothEditButton* Button = Picker->Button();
        const TPoint OnButton = Button->ClientToScreen({Button->Width() / 2, Button->Height() / 2});
        ASSERT_TRUE(ClickAt(OnButton.X, OnButton.Y));
        for (int I = 0; I < 200 && !Picker->IsDropDownVisible(); ++I) X.Pump(1);
        ASSERT_TRUE(Picker->IsDropDownVisible());
        X.Pump(20);
        const HWND Pop = Picker->DropDownForm()->Handle();
        EXPECT_EQ(X.DifferencesOnScreen(Pop, Folder.File("pop.png"), Folder.File("screen.xwd")), 0);
        std::filesystem::copy_file(Folder.File("pop.png"), SHIPWRIGHT_BINARY_DIR "/smooth-datepicker-xvfb.png",
                                   std::filesystem::copy_options::overwrite_existing);

        // The cell of 17 December 2025, counted from the column of the 1st.
        TVazSmoothCalendar* Cal = Picker->HostedCalendar();
        const TGPRectF Area = Cal->GetDateAreaRect();
        const Integer Index = 16 + Cal->GetDayOfWeekColumn(EncodeDate(2025, 12, 1)) - 1;
        const TPoint Day = Cal->ClientToScreen({Integer(Area.X + Cal->GetCellWidth() * (Index % 7 + 0.5)),
                                                Integer(Area.Y + Cal->GetCellHeight() * (Index / 7 + 0.5))});
        ASSERT_TRUE(ClickAt(Day.X, Day.Y));
        for (int I = 0; I < 200 && Picker->Text() != "12/17/2025"; ++I) X.Pump(1);
        EXPECT_EQ(Picker->Text(), "12/17/2025");
        EXPECT_FALSE(Picker->IsDropDownVisible());
        EXPECT_EQ(Picker->Date(), EncodeDate(2025, 12, 17));
    }
    SetClock(OldClock);
}

}  // namespace
