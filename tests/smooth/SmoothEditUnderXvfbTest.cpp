// The smooth edit and calendar under the SDL2 back end on an Xvfb server of their own: digits
// typed through the X server into a money edit are grouped as they arrive, a click on a day of
// the calendar selects it, and Ctrl+V pastes another program's text, asking it for the text once.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/DisplayBackend.h"
#include "platform/win/Clock.h"
#include "smooth/VazSmoothCalendar.h"
#include "smooth/VazSmoothEdit.h"
#include "tests/support/XClipboardOwner.h"
#include "tests/support/Xvfb.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

class SmoothEditUnderXvfbTest : public TSdlOnXvfbTest {
protected:
    SmoothEditUnderXvfbTest() : TSdlOnXvfbTest("1024x768x24") {}
};

TEST_F(SmoothEditUnderXvfbTest, TypingIntoAMoneyEditAndPickingADateByClicks) {
    TManualClock Clock;
    TClock* OldClock = SetClock(&Clock);
    FormatSettings.DecimalSeparator = '.';
    FormatSettings.ThousandSeparator = ',';
    {
        TForm Form(nullptr);
        Form.SetCaption("Smooth edit");
        Form.SetBounds(80, 60, 320, 340);
        auto* Money = new TVazSmoothEdit(&Form);
        Money->SetParent(&Form);
        Money->SetBounds(20, 20, 200, 21);
        Money->SetEditType(TVazSmoothEditType::etMoney);
        Money->SetAllowNumericNullValue(true);
        Money->SetText("");
        auto* Calendar = new TVazSmoothCalendar(&Form);
        Calendar->SetParent(&Form);
        Calendar->SetBounds(20, 60, 257, 249);
        Calendar->SetAnimation(false);
        Calendar->SetSelectedDate(EncodeDate(2025, 12, 9));
        TDateTime Picked = 0;
        Calendar->OnSelectDate = [&](TObject*, TVazSmoothCalendarDateMode Mode, TDateTime Date) {
            if (Mode == TVazSmoothCalendarDateMode::dmDay) Picked = Date;
        };
        Form.Show();
        X->Pump(50);

        const TPoint InEdit = Money->ClientToScreen({100, 10});
        ASSERT_TRUE(ClickAt(InEdit.X, InEdit.Y));
        for (int I = 0; I < 200 && !Money->Focused(); ++I) X->Pump(1);
        ASSERT_EQ(RunTool({"xdotool", "type", "--delay", "0", "1234567"}), 0);
        for (int I = 0; I < 400 && Money->Text() != "1,234,567"; ++I) X->Pump(1);
        EXPECT_EQ(Money->Text(), "1,234,567");

        // The cell of 17 December 2025, counted from the column of the 1st.
        const TGPRectF Area = Calendar->GetDateAreaRect();
        const TDateTime First = EncodeDate(2025, 12, 1);
        const Integer Index = 16 + Calendar->GetDayOfWeekColumn(First) - 1;
        const TPoint Day = Calendar->ClientToScreen(
            {Integer(Area.X + Calendar->GetCellWidth() * (Index % 7 + 0.5)),
             Integer(Area.Y + Calendar->GetCellHeight() * (Index / 7 + 0.5))});
        ASSERT_TRUE(ClickAt(Day.X, Day.Y));
        for (int I = 0; I < 200 && Picked == 0; ++I) X->Pump(1);
        EXPECT_EQ(Picked, EncodeDate(2025, 12, 17));
    }
    FormatSettings = TFormatSettings();
    SetClock(OldClock);
}

// The other program sends its text in chunks, as a large one comes: it crosses the display once.
TEST_F(SmoothEditUnderXvfbTest, CtrlVAsksAnotherProgramForItsTextOnce) {
    String Text;
    while (Text.size() < 200'000) Text += IntToStr(Integer(Text.size())) + " \xC3\xBC\xE2\x82\xAC ";
    TXClipboardOwner Owner(X->Display(), Text, 1 << 14);
    ASSERT_TRUE(Owner.Owns());
    DesktopClipboardChanged();  // as the program starts: no copy of its own from tests before
    TForm Form(nullptr);
    Form.SetCaption("Smooth edit");
    Form.SetBounds(80, 60, 320, 100);
    auto* Edit = new TVazSmoothEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(20, 20, 200, 21);
    Form.Show();
    X->Pump(50);

    const auto PumpUntil = [&](const auto& Done) {
        for (const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !Done() && std::chrono::steady_clock::now() < Until;)
            X->Pump(1);
        return Done();
    };
    const TPoint InEdit = Edit->ClientToScreen({100, 10});
    ASSERT_TRUE(ClickAt(InEdit.X, InEdit.Y));
    ASSERT_TRUE(PumpUntil([&] { return Edit->Focused(); }));
    ASSERT_EQ(RunTool({"xdotool", "key", "ctrl+v"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == Text; }));
    EXPECT_EQ(Owner.Requests(), 1);
}

}  // namespace
