// The calendar's layout, hit tests, painting choices and animation, on the manual clock.
#include <set>

#include "tests/smooth/CalendarFixture.h"

using enum TVazSmoothCalendarDateMode;
using enum TVazSmoothCalendarDateKind;

class TWeekCalendar : public TProbedCalendar {
public:
    using TProbedCalendar::TProbedCalendar;
    using TVazSmoothCalendar::WeekNumbersShown;
};

TEST_F(CalendarTest, WeekNumbersAreIsoWeeksOfEachRow) {
    auto* C = new TWeekCalendar(Form);
    C->DateAppearance()->SetStartDay(TVazSmoothCalendarStartDay::Monday);
    C->SetYear(2021);
    C->SetMonth(1);
    EXPECT_EQ(C->WeekNumbersShown(), (std::vector<Word>{53, 1, 2, 3, 4}));
    // Rows that start on Sunday take the week that Sunday ends.
    C->DateAppearance()->SetStartDay(TVazSmoothCalendarStartDay::Sunday);
    C->SetMonth(3);
    EXPECT_EQ(C->WeekNumbersShown(), (std::vector<Word>{8, 9, 10, 11, 12}));
}

TEST_F(CalendarTest, HitTestEdges) {
    // Day mode: the rightmost pixel column of a cell belongs to no cell; its bottom edge to the
    // cell below. A width of 218 makes the cells 31 pixels wide.
    Cal->SetWidth(218);
    ASSERT_EQ(Cal->GetCellWidth(), 31);
    Cal->SetYear(2025);
    Cal->SetMonth(12);
    const TGPRectF A = Cal->GetDateAreaRect();
    const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
    const Integer Mid = Integer(A.Y + H * 1.5);  // the second row: 7 to 13 December
    const Integer Right = Integer(Round(W * 1 + A.X - 1));
    EXPECT_EQ(Cal->XYToDate(Right - 1, Mid), D(2025, 12, 7));
    EXPECT_EQ(Cal->XYToDate(Right, Mid), -1);
    EXPECT_EQ(Cal->XYToDate(Right + 1, Mid), D(2025, 12, 8));
    const Integer Bottom = Integer(Round(H + Round(H + A.Y)));
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W / 2), Bottom - 1), D(2025, 12, 7));
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W / 2), Bottom), D(2025, 12, 14));
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W / 2), Integer(A.Y) - 2), -1);

    // Month mode: the cells touch, and a month cell keeps the day, capped at its length.
    Cal->SelectDate({}, D(2025, 1, 31));
    Cal->ChangeMode(dmMonth);
    const TGPRectF M = Cal->GetDateAreaRect();
    const Double MW = Cal->GetCellWidth(), MH = Cal->GetCellHeight();
    const Integer Edge = Integer(Round(M.X + MW));
    const Integer Row1 = Integer(M.Y + MH / 2);
    EXPECT_EQ(Cal->XYToDate(Edge - 1, Row1), D(2025, 1, 31));
    EXPECT_EQ(Cal->XYToDate(Edge, Row1), D(2025, 2, 28));
    EXPECT_EQ(Cal->XYToDate(Integer(M.X + MW * 3.5), Integer(M.Y + MH * 2.5)), D(2025, 12, 31));
    EXPECT_EQ(Cal->XYToDate(Integer(M.X + MW * 3.5), Integer(M.Y + MH * 3.5)), -1);
    Cal->ChangeMode(dmYear);
    EXPECT_EQ(Cal->XYToDate(Integer(M.X + MW * 1.5), Row1), D(2026, 1, 31));
}

TEST_F(CalendarTest, RangeRunsCloseAtWeekEndsAndTheEnds) {
    // 5 to 20 June 2019, Sunday first: the 1st, a Saturday, is the first row alone; the 5th is
    // the Wednesday of the second.
    Cal->SetMultiSelect(true);
    Cal->SelectDate({}, D(2019, 6, 5));
    Cal->SelectDate({TShiftStateItem::ssShift}, D(2019, 6, 20));
    Cal->Repaint();
    const TGPRectF A = Cal->GetDateAreaRect();
    const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
    struct {
        Double Column, Row, Cells;
    } const Runs[] = {{3, 1, 1}, {3, 1, 4}, {0, 2, 7}, {0, 3, 5}};
    ASSERT_EQ(Cal->arrMulti.size(), std::size(Runs));
    for (size_t I = 0; I < std::size(Runs); ++I) {
        EXPECT_NEAR(Cal->arrMulti[I].X, A.X + W * Runs[I].Column, 0.01) << I;
        EXPECT_NEAR(Cal->arrMulti[I].Y, A.Y + H * Runs[I].Row, 0.01) << I;
        EXPECT_NEAR(Cal->arrMulti[I].Width, W * Runs[I].Cells, 0.01) << I;
    }
}

TEST_F(CalendarTest, CellsTakeTheirFillByKind) {
    Cal->SetMultiSelect(true);
    Cal->SetDisjunctDaySelect(true);
    Cal->SetMinDate(D(2025, 12, 2));
    Cal->SelectDate({}, D(2025, 12, 4));
    Cal->SelectDate({TShiftStateItem::ssCtrl}, D(2025, 12, 11));
    Cal->SelectDate({TShiftStateItem::ssCtrl}, D(2025, 12, 11));  // toggled off again
    Cal->SetHoveredDate(D(2025, 12, 16));
    std::map<Integer, std::pair<TVazSmoothCalendarDateKind, TColor>> Seen;
    Cal->OnDateFill = [&](TObject*, TGDIPFill* F, TFont*, TDateTime Date, TVazSmoothCalendarDateKind Kind) {
        Seen[DayOf(Date)] = {Kind, F->Color()};
    };
    Cal->Repaint();
    TVazSmoothCalendarDateAppearance* DA = Cal->DateAppearance();
    EXPECT_EQ(Seen[1], std::make_pair(dkDisabled, DA->DisabledDateFill()->Color()));
    EXPECT_EQ(Seen[4], std::make_pair(dkSelected, DA->SelectedDateFill()->Color()));
    EXPECT_EQ(Seen[9], std::make_pair(dkCurrent, DA->CurrentDateFill()->Color()));
    EXPECT_EQ(Seen[16], std::make_pair(dkHovered, DA->HoverDateFill()->Color()));
    EXPECT_EQ(Seen[13], std::make_pair(dkWeekend, DA->WeekendFill()->Color()));
    // The day toggled off lies in the span of the last toggle and still gets its own fill.
    EXPECT_EQ(Seen[11], std::make_pair(dkNormal, DA->DateFill()->Color()));
}

TEST_F(CalendarTest, HeaderAndFooterFillingTheControlLeaveNoGrid) {
    Integer Cells = 0;
    Cal->OnDateFill = [&](TObject*, TGDIPFill*, TFont*, TDateTime, TVazSmoothCalendarDateKind) { ++Cells; };
    Cal->SetHeight(50);
    Cal->Repaint();
    EXPECT_EQ(Cells, 0);
    Cal->SetHeight(40);  // never lower than the two bands
    EXPECT_EQ(Cal->Height(), 50);
}

TEST_F(CalendarTest, IdleTicksRepaintNothing) {
    Cal->SetAnimation(true);
    Cal->ChangeMode(dmDay);  // the layer fades from now on stay switched on
    Ticks(20);
    const Integer Paints = Cal->Paints;
    Integer Changes = 0;
    Cal->OnChange = [&](TObject*) { ++Changes; };
    Ticks(50);
    EXPECT_EQ(Cal->Paints, Paints);
    EXPECT_EQ(Changes, 0);
}

TEST_F(CalendarTest, ASlideMovesAQuarterOfTheRestPerTick) {
    Cal->SetAnimation(true);
    ASSERT_EQ(Cal->ClientWidth(), 257);
    Cal->NextDate();
    std::vector<Integer> Steps;
    Single Last = 0;
    for (Integer I = 0; I < 100 && Cal->FPosTo != 0; ++I) {
        Ticks(1);
        const Single Pos = Cal->FPosTo == 0 ? -257.0f : Cal->FCurrentPos;
        Steps.push_back(Integer(Last - Pos));
        Last = Pos;
    }
    ASSERT_GE(Steps.size(), 5u);
    EXPECT_EQ((std::vector<Integer>(Steps.begin(), Steps.begin() + 4)), (std::vector<Integer>{64, 48, 36, 27}));
    for (Integer Step : Steps) EXPECT_GE(Step, 0);
    EXPECT_LT(Steps.size(), 40u);
    // The tick that ends the slide starts the week numbers' fade from 0, ending at full opacity.
    EXPECT_EQ(Cal->FWeekNumberOpc, 64);
    Integer Previous = 64;
    for (Integer I = 0; I < 40; ++I) {
        Ticks(1);
        EXPECT_GE(Integer(Cal->FWeekNumberOpc), Previous);
        Previous = Cal->FWeekNumberOpc;
    }
    EXPECT_EQ(Cal->FWeekNumberOpc, 255);
}

TEST_F(CalendarTest, TheOutgoingPictureShowsTheMonthBefore) {
    Cal->SetAnimation(true);
    Cal->NextDate();  // December 2025 to January 2026
    Ticks(2);
    std::set<Integer> Months;
    Cal->OnGetDateText = [&](TObject*, TDateTime Date, TFont*, String&) { Months.insert(MonthOf(Date)); };
    Cal->Repaint();
    EXPECT_EQ(Months, (std::set<Integer>{1, 12}));
    Ticks(60);
    Months.clear();
    Cal->Repaint();
    EXPECT_EQ(Months, (std::set<Integer>{1}));
}

TEST_F(CalendarTest, ZoomChangesCrossFadeTheLayers) {
    Cal->SetAnimation(true);
    Cal->ChangeMode(dmMonth);
    Cal->ToggleMode();  // ignored while the fade runs
    EXPECT_EQ(Cal->DateMode(), dmDay);
    std::vector<Integer> Day, Month;
    for (Integer I = 0; I < 60; ++I) {
        Ticks(1);
        Day.push_back(Cal->FDayOpc);
        Month.push_back(Cal->FMonthOpc);
    }
    EXPECT_EQ(Cal->DateMode(), dmMonth);
    EXPECT_EQ(Day.front(), 191);  // a quarter of the way out
    EXPECT_EQ(Day.back(), 0);
    EXPECT_EQ(Month.back(), 255);
    // The month layer starts only once the day layer is gone.
    for (size_t I = 0; I < Day.size(); ++I) {
        if (Month[I] > 0) {
            EXPECT_EQ(Day[I], 0) << I;
        }
    }
}

TEST_F(CalendarTest, StatusBubblesSitOnTheTopRightOfTheirCell) {
    Cal->OnDateStatus = [](TObject*, TDateTime Date, String& Message, TGDIPStatus*, Integer&, Integer&) {
        if (Date == D(2025, 12, 18)) Message = "3";
    };
    std::vector<std::pair<String, TDateTime>> Clicks;
    Cal->OnDateStatusClick = [&](TObject*, const String& Message, TDateTime Date) { Clicks.push_back({Message, Date}); };
    Cal->Repaint();
    // The 18th is a Thursday in the third row: column 5.
    const TGPRectF A = Cal->GetDateAreaRect();
    const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
    const Integer CellRight = Integer(A.X + W * 5), CellTop = Integer(A.Y + H * 2);
    TDateStatus Status;
    Cal->GetStatusAt(CellRight - 1, CellTop, Status);
    EXPECT_TRUE(Status.Found);
    EXPECT_EQ(Status.Text, "3");
    EXPECT_EQ(Status.Date, D(2025, 12, 18));
    Cal->GetStatusAt(CellRight - 1, CellTop + Integer(H / 2), Status);
    EXPECT_FALSE(Status.Found);

    TestClick(At(Cal, CellRight - 1, CellTop));
    EXPECT_EQ(Clicks, (std::vector<std::pair<String, TDateTime>>{{"3", D(2025, 12, 18)}}));
    EXPECT_EQ(Cal->HoveredDate(), -1);
    EXPECT_EQ(Cal->Cursor(), Cal->StatusCursor());
}
