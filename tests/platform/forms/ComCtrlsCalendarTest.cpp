#include <gtest/gtest.h>

#include "platform/forms/ComCtrls.h"
#include "platform/rtl/DateUtils.h"
#include "StdCtrlsFixture.h"

namespace {

class CalendarTest : public TStdCtrlsTest {
protected:
    // A client point of Calendar over Day.
    static TPoint PointOf(TMonthCalendar* Calendar, TDateTime Day) {
        for (Integer Y = 0; Y < Calendar->ClientHeight(); Y += 3)
            for (Integer X = 0; X < Calendar->ClientWidth(); X += 3) {
                TDateTime At;
                if (Calendar->DateAtPos({X, Y}, At) && At == Day) return {X, Y};
            }
        ADD_FAILURE() << "day not shown";
        return {};
    }
};

TEST_F(CalendarTest, KeysAndClicksMoveThroughDaysWeeksAndMonths) {
    auto* Calendar = Add<TMonthCalendar>(10, 10, 220, 160);
    Calendar->SetDate(EncodeDate(2024, 2, 14));
    int Changes = 0, Picks = 0;
    Calendar->OnChange = [&](TObject*) { ++Changes; };
    Calendar->OnPick = [&](TObject*) { ++Picks; };
    TDateTime First;
    ASSERT_TRUE(Calendar->DateAtPos(PointOf(Calendar, EncodeDate(2024, 1, 28)), First));
    EXPECT_EQ(First, EncodeDate(2024, 1, 28)) << "the weeks start on the Sunday before the first";
    Focus(Calendar);
    struct { int Key; TDateTime Expected; } Cases[] = {
        {VK_RIGHT, EncodeDate(2024, 2, 15)}, {VK_DOWN, EncodeDate(2024, 2, 22)},
        {VK_NEXT, EncodeDate(2024, 3, 22)}, {VK_UP, EncodeDate(2024, 3, 15)}, {VK_PRIOR, EncodeDate(2024, 2, 15)},
    };
    for (const auto& C : Cases) {
        TestKeys({C.Key});
        EXPECT_EQ(Calendar->Date(), C.Expected) << C.Key;
    }
    EXPECT_EQ(Calendar->Month(), EncodeDate(2024, 2, 1));
    TestClick(Calendar->ClientToScreen(PointOf(Calendar, EncodeDate(2024, 3, 2))));
    EXPECT_EQ(Calendar->Date(), EncodeDate(2024, 3, 2)) << "a grey day of the next month";
    EXPECT_EQ(Calendar->Month(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(Changes, 6);
    EXPECT_EQ(Picks, 1);
}

TEST_F(CalendarTest, PickerDropsDownItsCalendarAndKeepsTheTime) {
    auto* Picker = Add<TDateTimePicker>(10, 10, 186, 21);
    Picker->SetDateTime(EncodeDateTime(2024, 2, 14, 10, 30, 0, 0));
    std::vector<std::string> Events;
    Picker->OnChange = [&](TObject*) { Events.push_back("change"); };
    Picker->OnDropDown = [&](TObject*) { Events.push_back("dropdown"); };
    Picker->OnCloseUp = [&](TObject*) { Events.push_back("closeup"); };
    Focus(Picker);
    TestKeys({VK_F4});
    ASSERT_TRUE(Picker->DroppedDown());
    EXPECT_TRUE(Picker->Focused()) << "the picker keeps the focus";
    TestKeys({VK_RIGHT});
    TestKeys({VK_ESCAPE});
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->DateTime(), EncodeDateTime(2024, 2, 14, 10, 30, 0, 0)) << "Escape keeps the date";
    TestClick(At(Picker, Picker->ClientWidth() - 5, 8));  // the button
    ASSERT_TRUE(Picker->DroppedDown());
    TMonthCalendar* Calendar = Picker->Calendar();
    TestClick(Calendar->ClientToScreen(PointOf(Calendar, EncodeDate(2024, 2, 20))));
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->DateTime(), EncodeDateTime(2024, 2, 20, 10, 30, 0, 0));
    EXPECT_EQ(Events, (std::vector<std::string>{"dropdown", "closeup", "dropdown", "change", "closeup"}));
}

}  // namespace
