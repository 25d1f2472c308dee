// The calendar's answer to synthesized clicks, drags, swipes and keys.
#include "platform/forms/Forms.h"
#include "tests/smooth/CalendarFixture.h"

using enum TVazSmoothCalendarDateMode;

namespace {

TPoint Centre(const TGPRectF& R) { return {Integer(R.X + R.Width / 2), Integer(R.Y + R.Height / 2)}; }

}  // namespace

TEST_F(CalendarTest, ClicksPickDaysZoomAndPage) {
    std::vector<std::pair<TVazSmoothCalendarDateMode, TDateTime>> Picks;
    Cal->OnSelectDate = [&](TObject*, TVazSmoothCalendarDateMode M, TDateTime Date) { Picks.push_back({M, Date}); };
    ClickDay(D(2025, 12, 17));
    EXPECT_EQ(Cal->SelectedDate(), D(2025, 12, 17));
    EXPECT_TRUE(Cal->Focused());

    const TPoint Right = Centre(Cal->GetArrowRect(false));
    TestClick(At(Cal, Right.X, Right.Y));
    EXPECT_EQ(Cal->Month(), 1);
    EXPECT_EQ(Cal->Year(), 2026);

    // The caption zooms out; a month picked zooms back in.
    const TPoint Caption = Centre(Cal->GetHeaderCaptionRect());
    TestClick(At(Cal, Caption.X, Caption.Y));
    ASSERT_EQ(Cal->DateMode(), dmMonth);
    const TGPRectF A = Cal->GetDateAreaRect();
    const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
    TestClick(At(Cal, Integer(A.X + W * 1.5), Integer(A.Y + H * 1.5)));  // June
    EXPECT_EQ(Cal->DateMode(), dmDay);
    EXPECT_EQ(Cal->Month(), 6);
    const std::vector<std::pair<TVazSmoothCalendarDateMode, TDateTime>> Expected{{dmDay, D(2025, 12, 17)},
                                                                                 {dmMonth, D(2026, 6, 17)}};
    EXPECT_EQ(Picks, Expected);

    // The footer goes to today.
    Integer TodayClicks = 0;
    Cal->OnCurrentDayClick = [&](TObject*, bool& Allow) {
        ++TodayClicks;
        Allow = TodayClicks > 1;
    };
    const TPoint Footer = Centre(Cal->GetFooterCaptionRect());
    TestClick(At(Cal, Footer.X, Footer.Y));
    EXPECT_EQ(Cal->Month(), 6);  // vetoed
    TestClick(At(Cal, Footer.X, Footer.Y));
    EXPECT_EQ(Cal->Month(), 12);
    EXPECT_EQ(Cal->SelectedDate(), D(2025, 12, 9));
}

TEST_F(CalendarTest, DraggingWithShiftStretchesTheRange) {
    Cal->SetMultiSelect(true);
    std::vector<TDateTime> Ends;
    Cal->OnSelectMultiDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime, TDateTime E) { Ends.push_back(E); };
    ClickDay(D(2025, 12, 3));
    BYTE Keys[256] = {};
    Keys[VK_SHIFT] = 0x80;
    SetKeyboardState(Keys);
    const TPoint From = CellCentre(D(2025, 12, 10)), To = CellCentre(D(2025, 12, 12));
    TestDrag(At(Cal, From.X, From.Y), At(Cal, To.X, To.Y), 2);
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 3));
    EXPECT_EQ(Cal->EndDate(), D(2025, 12, 12));
    ASSERT_FALSE(Ends.empty());
    EXPECT_EQ(Ends.front(), D(2025, 12, 10));
    EXPECT_EQ(Ends.back(), D(2025, 12, 12));
}

TEST_F(CalendarTest, SwipesPageOnlyWhenQuickFlatAndLongEnough) {
    struct {
        Integer Dx, Dy, Millis, Month;
    } const Cases[] = {
        {-30, 0, 200, 1},    // left: the next month
        {30, 5, 200, 11},    // right: the one before
        {-30, 0, 1200, 12},  // too slow
        {-30, 12, 200, 12},  // too steep
        {-18, 0, 200, 12},   // too short
    };
    for (const auto& C : Cases) {
        Cal->SetYear(2025);
        Cal->SetMonth(12);
        // Below the grid, where a press selects nothing.
        const TGPRectF A = Cal->GetDateAreaRect();
        const POINT Start = At(Cal, 120, Integer(A.Y + A.Height) - 3);
        TestMouseDown(Start);
        AdvanceClock(ULONGLONG(C.Millis));
        TestMouseMove({Start.X + C.Dx, Start.Y + C.Dy});
        TestMouseUp({Start.X + C.Dx, Start.Y + C.Dy});
        EXPECT_EQ(Cal->Month(), C.Month) << C.Dx << "," << C.Dy << " in " << C.Millis << " ms";
    }
}

TEST_F(CalendarTest, DuringASlideOnlyTheArrowsAnswer) {
    Cal->SetAnimation(true);
    Cal->NextDate();
    Ticks(1);
    ASSERT_TRUE(Cal->Fanimating);
    ClickDay(D(2026, 1, 14));
    EXPECT_EQ(Cal->SelectedDate(), 0);
    const TPoint Right = Centre(Cal->GetArrowRect(false));
    TestClick(At(Cal, Right.X, Right.Y));
    EXPECT_EQ(Cal->Month(), 2);
    // The new slide starts from the edge and runs its whole way.
    EXPECT_EQ(Cal->FNextMonth, 1);
    Ticks(1);
    EXPECT_EQ(Cal->FCurrentPos, -64);
}

TEST_F(CalendarTest, ShiftAndArrowsSelectARange) {
    Cal->SetMultiSelect(true);
    Cal->SetFocus();
    Cal->SetFocusDate(D(2025, 12, 3));
    Integer Events = 0;
    Cal->OnSelectMultiDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime, TDateTime) { ++Events; };
    TestKeys({VK_SHIFT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 3));
    EXPECT_EQ(Cal->EndDate(), D(2025, 12, 8));
    EXPECT_EQ(Events, 5);
}

TEST_F(CalendarTest, ArrowKeysCrossMonthsAndYearsAtOnce) {
    std::vector<String> Events;
    Cal->OnMonthChanged = [&](TObject*, Integer M) { Events.push_back("month " + IntToStr(M)); };
    Cal->OnYearChanged = [&](TObject*, Integer Y) { Events.push_back("year " + IntToStr(Y)); };
    Cal->SetAnimation(true);
    Cal->SetFocus();
    Cal->SetFocusDate(D(2025, 11, 30));
    Cal->SetMonth(11);
    TestKeys({VK_RIGHT});
    EXPECT_EQ(Cal->Month(), 12);
    EXPECT_FALSE(Cal->Fanimating);
    Cal->SetFocusDate(D(2025, 12, 31));
    TestKeys({VK_RIGHT});
    EXPECT_EQ(Cal->FocusDate(), D(2026, 1, 1));
    EXPECT_EQ(Cal->Year(), 2026);
    EXPECT_EQ(Events, (std::vector<String>{"month 12", "month 1", "year 2026"}));
    Ticks(1);
    EXPECT_EQ(Cal->FCurrentPos, 0);

    // Paging keeps the day where the month has it, else its last day.
    Cal->SetFocusDate(D(2026, 1, 31));
    TestKeys({VK_NEXT});
    EXPECT_EQ(Cal->FocusDate(), D(2026, 2, 28));
}

TEST_F(CalendarTest, ArrowKeysInMonthAndYearMode) {
    Cal->SetFocus();
    Cal->ChangeMode(dmMonth);
    struct {
        TDateTime From;
        int Key;
        TDateTime To;
    } const MonthCases[] = {
        {D(2025, 3, 9), VK_UP, D(2025, 1, 9)},
        {D(2025, 1, 9), VK_UP, D(2024, 12, 9)},
        {D(2025, 1, 31), VK_RIGHT, D(2025, 2, 28)},
        {D(2025, 12, 9), VK_RIGHT, D(2026, 1, 9)},
        {D(2025, 6, 9), VK_DOWN, D(2025, 10, 9)},
    };
    for (const auto& C : MonthCases) {
        Cal->SetYear(YearOf(C.From));
        Cal->SetFocusDate(C.From);
        TestKeys({C.Key});
        EXPECT_EQ(Cal->FocusDate(), C.To) << DateToStr(C.From);
        EXPECT_EQ(Cal->Year(), YearOf(C.To));
    }

    Cal->ChangeMode(dmYear);
    Cal->SetYear(2019);
    Cal->SetFocusDate(D(2019, 12, 9));
    TestKeys({VK_LEFT});
    EXPECT_EQ(Cal->CurrentYearFrom(), 2008);
    EXPECT_EQ(Cal->CurrentYearTo(), 2019);
    EXPECT_EQ(YearOf(Cal->FocusDate()), 2019);
    TestKeys({VK_UP});
    EXPECT_EQ(YearOf(Cal->FocusDate()), 2015);
}

TEST_F(CalendarTest, F4CyclesTheZoomLevelWhenAllowed) {
    Cal->SetFocus();
    std::vector<TVazSmoothCalendarDateMode> Modes;
    for (Integer I = 0; I < 3; ++I) {
        TestKeys({VK_F4});
        Modes.push_back(Cal->DateMode());
    }
    EXPECT_EQ(Modes, (std::vector<TVazSmoothCalendarDateMode>{dmMonth, dmYear, dmDay}));
    Cal->SetKeyBoardDateModeToggle(false);
    TestKeys({VK_F4});
    EXPECT_EQ(Cal->DateMode(), dmDay);
}

TEST_F(CalendarTest, HintsNameTheHoveredDate) {
    THintInfo Info;
    Info.HintStr = "prepared";
    Cal->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "prepared");
    const TPoint P = CellCentre(D(2025, 12, 24));
    TestMouseMove(At(Cal, P.X, P.Y));
    EXPECT_EQ(Cal->HoveredDate(), D(2025, 12, 24));
    Cal->OnDateHint = [](TObject*, TDateTime, String& Hint) { Hint = "Eve " + Hint; };
    Cal->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "Eve 24/12/2025");
}

TEST_F(CalendarTest, TheYearSpinnerShowsBesideTheCaption) {
    std::vector<Integer> Years;
    Cal->OnYearChanged = [&](TObject*, Integer Y) { Years.push_back(Y); };
    const TGPRectF Caption = Cal->GetHeaderCaptionRect();
    TestMouseMove(At(Cal, Integer(Caption.X + Caption.Width + 4), Integer(Caption.Y + Caption.Height / 2)));
    TUpDown* Spinner = Cal->UpDown();
    ASSERT_TRUE(Spinner->Visible());
    ASSERT_EQ(Spinner->Parent(), Cal);
    EXPECT_EQ(Spinner->Left(), Integer(Round(Caption.X + Caption.Width + 5)));
    TestClick(At(Spinner, 5, 2));  // the upper half steps up
    EXPECT_EQ(Cal->Year(), 2026);
    EXPECT_EQ(Cal->Month(), 12);
    EXPECT_EQ(Years, std::vector<Integer>{2026});
    EXPECT_EQ(Spinner->Min(), 2016);
    EXPECT_EQ(Spinner->Max(), 2036);
    TestMouseMove(At(Cal, 100, 150));
    EXPECT_FALSE(Spinner->Visible());
    EXPECT_EQ(Spinner->Parent(), nullptr);
}
