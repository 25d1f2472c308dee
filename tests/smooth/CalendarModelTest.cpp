// The calendar's data: appearance objects, grid arithmetic, selection kinds and their events,
// zoom levels and navigation.
#include "tests/smooth/CalendarFixture.h"

using enum TVazSmoothCalendarDateMode;
using enum TVazSmoothCalendarStartDay;

// ---------------------------------------------------------------------------------------------
// Appearance objects

TEST_F(CalendarTest, AppearanceSettersFireOnlyOnAChange) {
    TVazSmoothCalendarHeader* H = Cal->Header();
    Integer Changes = 0;
    H->OnChange = [&](TObject*) { ++Changes; };
    H->SetHeight(25);
    H->SetFill(H->Fill());
    H->SetFont(H->Font());
    EXPECT_EQ(Changes, 0);
    H->SetHeight(30);
    H->Font()->SetColor(clRed);
    H->Fill()->SetColor(clBlue);
    EXPECT_EQ(Changes, 3);

    // Hidden bands take no room; hidden week numbers no width.
    H->SetVisible(false);
    Cal->Footer()->SetVisible(false);
    EXPECT_EQ(H->GetHeight(), 0);
    EXPECT_EQ(Cal->Footer()->GetHeight(), 0);
    EXPECT_EQ(Cal->DateAppearance()->WeekNumbers()->GetWidth(), 0);
    Cal->DateAppearance()->WeekNumbers()->SetVisible(true);
    EXPECT_EQ(Cal->DateAppearance()->WeekNumbers()->GetWidth(), 30);
}

TEST_F(CalendarTest, AssignCopiesExactlyAndFiresOnce) {
    TVazSmoothCalendarFooter Source(nullptr), Target(nullptr);
    Source.SetCaption("Today:");
    Source.SetCurrentDateFormat("yyyy-mm-dd");
    Source.Fill()->SetColor(0x123456);
    Integer Changes = 0;
    Target.OnChange = [&](TObject*) { ++Changes; };
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Target.Caption(), "Today:");
    EXPECT_EQ(Target.CurrentDateFormat(), "yyyy-mm-dd");
    EXPECT_EQ(Target.Fill()->Color(), 0x123456);
    EXPECT_EQ(Target.Text(D(2025, 12, 9)), "Today: 2025-12-09");
    // From another class: nothing.
    TVazSmoothCalendarHeader Other(nullptr);
    Target.Assign(&Other);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Target.Caption(), "Today:");

    // AssignVisuals takes fonts and fills only, Assign everything, both both ways.
    TVazSmoothCalendarDateAppearance A(nullptr), B(nullptr);
    A.SetStartDay(Monday);
    A.SetShowDaysBefore(true);
    A.WeekNumbers()->SetVisible(true);
    A.WeekNumbers()->SetWidth(40);
    A.WeekNumbers()->Font()->SetColor(clRed);
    A.SelectedDateFill()->SetColor(0x00FF00);
    A.DateBeforeFont()->SetSize(14);
    B.AssignVisuals(&A);
    EXPECT_EQ(B.StartDay(), Sunday);
    EXPECT_FALSE(B.ShowDaysBefore());
    EXPECT_FALSE(B.WeekNumbers()->Visible());
    EXPECT_EQ(B.WeekNumbers()->Width(), 30);
    EXPECT_EQ(B.WeekNumbers()->Font()->Color(), clRed);
    EXPECT_EQ(B.SelectedDateFill()->Color(), 0x00FF00);
    EXPECT_EQ(B.DateBeforeFont()->Size(), 14);
    B.Assign(&A);
    EXPECT_EQ(B.StartDay(), Monday);
    EXPECT_TRUE(B.ShowDaysBefore());
    EXPECT_TRUE(B.WeekNumbers()->Visible());
    EXPECT_EQ(B.WeekNumbers()->Width(), 40);
}

TEST_F(CalendarTest, EveryEndUpdateOfTheDisjunctDatesFires) {
    TDisjunctDateTimeArray Dates;
    Integer Fired = 0;
    Dates.OnDisjunctArrayChange = [&](TObject*) { ++Fired; };
    Dates.Add()->SetDateTime(1);
    Dates.Add()->SetDateTime(2);
    Dates.Delete(0);
    EXPECT_EQ(Fired, 0);
    Dates.BeginUpdate();
    Dates.BeginUpdate();
    Dates.EndUpdate();
    Dates.EndUpdate();
    EXPECT_EQ(Fired, 2);
    Dates.Clear();
    EXPECT_EQ(Fired, 3);
    EXPECT_EQ(Dates.Count(), 0);
}

TEST_F(CalendarTest, TWinCtrlPaintsTheGraphicChildrenFromTheOneGiven) {
    auto* Host = Place<TWinCtrl>(Form, Rect(0, 0, 40, 20));
    auto* First = Place<TSolidGraphic>(Host, Rect(0, 0, 20, 20));
    First->Fill = clBlue;
    auto* Second = Place<TSolidGraphic>(Host, Rect(20, 0, 40, 20));
    Second->Fill = clRed;
    TBitmap Image(40, 20);
    Image.Canvas()->Brush()->SetColor(clWhite);
    Image.Canvas()->FillRect(Rect(0, 0, 40, 20));
    Host->PaintCtrls(Image.Canvas()->Handle(), Second);
    EXPECT_EQ(Image.Canvas()->Pixels(5, 5), clWhite);
    EXPECT_EQ(Image.Canvas()->Pixels(25, 5), clRed);
    Host->PaintCtrls(Image.Canvas()->Handle(), nullptr);
    EXPECT_EQ(Image.Canvas()->Pixels(5, 5), clBlue);
}

TEST_F(CalendarTest, SubObjectChangesRepaintAndFireOnChange) {
    Integer Changes = 0;
    Cal->OnChange = [&](TObject*) { ++Changes; };
    Cal->Header()->SetArrowSize(12);
    Cal->Footer()->SetCaption("x");
    Cal->DateAppearance()->DateFont()->SetColor(clRed);
    Cal->Fill()->SetColor(clYellow);
    Cal->StatusAppearance()->SetSpacing(3);
    EXPECT_EQ(Changes, 5);
}

// ---------------------------------------------------------------------------------------------
// Grid arithmetic

TEST_F(CalendarTest, ColumnsFollowTheStartDay) {
    Cal->DateAppearance()->SetStartDay(Monday);
    EXPECT_EQ(Cal->GetDayOfWeekColumn(D(2021, 3, 1)), 1);
    EXPECT_EQ(Cal->GetDayOfWeekColumn(D(2021, 3, 7)), 7);
    Cal->DateAppearance()->SetStartDay(Sunday);
    EXPECT_EQ(Cal->GetDayOfWeekColumn(D(2021, 3, 7)), 1);
    EXPECT_EQ(Cal->GetDayOfWeekColumn(D(2021, 3, 6)), 7);
}

TEST_F(CalendarTest, MonthsSpanFourToSixWeekRows) {
    struct {
        Integer Year, Month;
        TVazSmoothCalendarStartDay Start;
        Integer Rows;
    } const Cases[] = {
        {2021, 2, Monday, 4},  // a common February starting in column 1
        {2015, 2, Sunday, 4},
        {2021, 5, Sunday, 6},  // 31 days from column 7
        {2020, 8, Sunday, 6},
        {2021, 3, Monday, 5},
        {2021, 1, Monday, 5},
    };
    for (const auto& C : Cases) {
        Cal->DateAppearance()->SetStartDay(C.Start);
        Cal->SetYear(C.Year);
        Cal->SetMonth(C.Month);
        EXPECT_EQ(Cal->GetWeekRowCount(), C.Rows) << C.Year << "-" << C.Month;
    }
}

TEST_F(CalendarTest, DaysAroundTheMonthComeFromItsNeighbours) {
    // January 2021 starts on a Friday: column 6 with Sunday first.
    Cal->DateAppearance()->SetShowDaysBefore(true);
    Cal->DateAppearance()->SetShowDaysAfter(true);
    Cal->SetYear(2021);
    Cal->SetMonth(1);
    const TGPRectF A = Cal->GetDateAreaRect();
    const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
    const Integer Y = Integer(A.Y + H / 2);
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W / 2), Y), D(2020, 12, 27));
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W * 4.5), Y), D(2020, 12, 31));
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W * 5.5), Y), D(2021, 1, 1));
    // The sixth row ends with the first days of February.
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W * 6.5), Integer(A.Y + H * 5.5)), D(2021, 2, 6));
    Cal->DateAppearance()->SetShowDaysBefore(false);
    EXPECT_EQ(Cal->XYToDate(Integer(A.X + W / 2), Y), -1);
}

// ---------------------------------------------------------------------------------------------
// Selection

TEST_F(CalendarTest, ShiftSelectsTheSpanFromTheLastDateInOrder) {
    Cal->SetMultiSelect(true);
    std::vector<std::pair<TDateTime, TDateTime>> Ranges;
    Cal->OnSelectMultiDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime S, TDateTime E) { Ranges.push_back({S, E}); };
    Cal->SelectDate({}, D(2025, 12, 3));
    Cal->SelectDate({TShiftStateItem::ssShift}, D(2025, 12, 10));
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 3));
    EXPECT_EQ(Cal->EndDate(), D(2025, 12, 10));
    Cal->SelectDate({TShiftStateItem::ssShift}, D(2025, 12, 1));
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 1));
    EXPECT_EQ(Cal->EndDate(), D(2025, 12, 3));
    const std::vector<std::pair<TDateTime, TDateTime>> Expected{{D(2025, 12, 3), D(2025, 12, 10)},
                                                                {D(2025, 12, 1), D(2025, 12, 3)}};
    EXPECT_EQ(Ranges, Expected);
    EXPECT_EQ(Cal->SelectedDateRange(), TVazSmoothCalendarDateRange::drMultiDates);
    EXPECT_EQ(Cal->DisjunctDates()->Count(), 0);
}

TEST_F(CalendarTest, ShiftWithoutAnAnchorStartsAtTheDate) {
    Cal->SetMultiSelect(true);
    Cal->SelectDate({TShiftStateItem::ssShift}, D(2025, 12, 12));
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 12));
    EXPECT_EQ(Cal->EndDate(), D(2025, 12, 12));
}

TEST_F(CalendarTest, CtrlTogglesSeparateDates) {
    Cal->SetMultiSelect(true);
    Cal->SetDisjunctDaySelect(true);
    Integer Events = 0;
    Cal->OnSelectDisjunctDate = [&](TObject*, TVazSmoothCalendarDateMode, TDisjunctDateTimeArray*) { ++Events; };
    Cal->SelectDate({}, D(2025, 12, 2));
    Cal->SelectDate({TShiftStateItem::ssCtrl}, D(2025, 12, 5));
    EXPECT_EQ(Cal->DisjunctDates()->Count(), 2);
    EXPECT_EQ(Cal->DisjunctDates()->Items(1)->Calendar(), Cal);
    Cal->SelectDate({TShiftStateItem::ssCtrl}, D(2025, 12, 5));
    ASSERT_EQ(Cal->DisjunctDates()->Count(), 1);
    EXPECT_EQ(Cal->DisjunctDates()->Items(0)->DateTime(), D(2025, 12, 2));
    EXPECT_EQ(Events, 2);

    // Without DisjunctDaySelect Ctrl is a plain click.
    Cal->SetDisjunctDaySelect(false);
    Cal->SelectDate({TShiftStateItem::ssCtrl}, D(2025, 12, 7));
    EXPECT_EQ(Cal->DisjunctDates()->Count(), 1);
    EXPECT_EQ(Cal->SelectedDate(), D(2025, 12, 7));

    // Code replaces the set, with the days cut off their times.
    Cal->SetDisjunctDaySelect(true);
    Cal->SelectDisjunctDates({D(2025, 12, 1) + 0.5, D(2025, 12, 24)});
    ASSERT_EQ(Cal->DisjunctDates()->Count(), 2);
    EXPECT_EQ(Cal->DisjunctDates()->Items(0)->DateTime(), D(2025, 12, 1));
    EXPECT_EQ(Events, 3);
}

TEST_F(CalendarTest, VetoesAndBoundsLeaveEverythingAsItWas) {
    Cal->SelectDate({}, D(2025, 12, 4));
    Integer Selected = 0;
    Cal->OnSelectDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime) { ++Selected; };
    Cal->OnBeforeSelectDate = [](TObject*, TVazSmoothCalendarDateMode, TDateTime Date, bool& Allow) {
        Allow = Date != D(2025, 12, 25);
    };
    Cal->SelectDate({}, D(2025, 12, 25));
    Cal->SetMinDate(D(2025, 12, 5));
    Cal->SetMaxDate(D(2025, 12, 20));
    Cal->SelectDate({}, D(2025, 12, 21));
    Cal->SelectDate({}, D(2025, 12, 1));
    Cal->SelectDate({}, -1);
    EXPECT_EQ(Cal->SelectedDate(), D(2025, 12, 4));
    EXPECT_EQ(Selected, 0);
    Cal->SelectDate({}, D(2025, 12, 20));
    EXPECT_EQ(Cal->SelectedDate(), D(2025, 12, 20));
    EXPECT_EQ(Selected, 1);
    // A vetoed zoom change keeps the level.
    Cal->OnDateModeChanged = [](TObject*, TVazSmoothCalendarDateMode, TVazSmoothCalendarDateMode, bool& Allow) {
        Allow = false;
    };
    Cal->ToggleMode();
    EXPECT_EQ(Cal->DateMode(), dmDay);
}

// What the date picker relies on: it takes a date only from OnSelectDate in day mode, which code
// assignments never fire, and the zoom level in which a date was picked comes with it.
TEST_F(CalendarTest, CodeAssignmentsFireNoSelectionAndPicksTellTheirZoomLevel) {
    std::vector<std::pair<TVazSmoothCalendarDateMode, TDateTime>> Picks;
    std::vector<std::pair<TVazSmoothCalendarDateMode, TVazSmoothCalendarDateMode>> Zooms;
    Integer Before = 0;
    Cal->OnSelectDate = [&](TObject*, TVazSmoothCalendarDateMode M, TDateTime Date) { Picks.push_back({M, Date}); };
    Cal->OnBeforeSelectDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime, bool&) { ++Before; };
    Cal->OnDateModeChanged = [&](TObject*, TVazSmoothCalendarDateMode M, TVazSmoothCalendarDateMode To, bool&) {
        Zooms.push_back({M, To});
    };
    Cal->SetSelectedDate(D(2024, 3, 15) + 0.75);
    Cal->SetYear(2024);
    Cal->SetMonth(3);
    EXPECT_EQ(Cal->SelectedDate(), D(2024, 3, 15));
    EXPECT_TRUE(Picks.empty());
    EXPECT_EQ(Before, 0);

    for (bool Animated : {false, true}) {
        Picks.clear();
        Zooms.clear();
        Cal->SetAnimation(Animated);
        Cal->ChangeMode(dmYear);
        Ticks(100);
        ASSERT_EQ(Cal->DateMode(), dmYear);
        Zooms.clear();
        Cal->SelectDate({}, D(2030, 3, 15));  // a year picked: zooms to months
        Ticks(100);
        Cal->SelectDate({}, D(2030, 7, 15));  // a month picked: zooms to days
        Ticks(100);
        Cal->SelectDate({}, D(2030, 7, 20));  // a day picked: stays
        Ticks(100);
        const std::vector<std::pair<TVazSmoothCalendarDateMode, TDateTime>> ExpectedPicks{
            {dmYear, D(2030, 3, 15)}, {dmMonth, D(2030, 7, 15)}, {dmDay, D(2030, 7, 20)}};
        EXPECT_EQ(Picks, ExpectedPicks) << "animated " << Animated;
        const std::vector<std::pair<TVazSmoothCalendarDateMode, TVazSmoothCalendarDateMode>> ExpectedZooms{
            {dmYear, dmMonth}, {dmMonth, dmDay}, {dmDay, dmDay}};
        EXPECT_EQ(Zooms, ExpectedZooms) << "animated " << Animated;
        EXPECT_EQ(Cal->DateMode(), dmDay);
    }
}

TEST_F(CalendarTest, RangeEndsFromCodeTellTheRangeOnce) {
    Integer Events = 0;
    Cal->OnSelectMultiDate = [&](TObject*, TVazSmoothCalendarDateMode, TDateTime S, TDateTime E) {
        ++Events;
        EXPECT_LE(S, E);
    };
    Cal->SetStartDate(D(2025, 12, 20));
    EXPECT_EQ(Events, 0);
    Cal->SetEndDate(D(2025, 12, 10));
    EXPECT_EQ(Events, 1);
    EXPECT_EQ(Cal->StartDate(), D(2025, 12, 10));
    EXPECT_EQ(Cal->SelectedDateRange(), TVazSmoothCalendarDateRange::drMultiDates);
}

TEST_F(CalendarTest, YearAndMonthStayInRange) {
    Cal->SetYear(1800);
    EXPECT_EQ(Cal->Year(), 1900);
    Cal->SetMonth(13);
    EXPECT_EQ(Cal->Month(), 12);
    Cal->SetMonth(0);
    EXPECT_EQ(Cal->Month(), 1);
    // Before 1900 nothing moves back, and a selection before it shows January 1900.
    Cal->PreviousDate();
    EXPECT_EQ(Cal->Year(), 1900);
    EXPECT_EQ(Cal->Month(), 1);
    Cal->SetSelectedDate(0);
    EXPECT_EQ(Cal->Year(), 1900);
    EXPECT_EQ(Cal->Month(), 1);
    Cal->ChangeMode(dmYear);
    Cal->PreviousDate();
    EXPECT_EQ(Cal->CurrentYearFrom(), 1900);
}

// ---------------------------------------------------------------------------------------------
// Navigation

TEST_F(CalendarTest, NextAndPreviousStepByZoomLevel) {
    std::vector<String> Events;
    Cal->OnMonthChanged = [&](TObject*, Integer M) { Events.push_back("month " + IntToStr(M)); };
    Cal->OnYearChanged = [&](TObject*, Integer Y) { Events.push_back("year " + IntToStr(Y)); };
    Cal->OnYearRangeChanged = [&](TObject*, Integer F, Integer T) {
        Events.push_back("page " + IntToStr(F) + "-" + IntToStr(T));
    };
    Cal->SetYear(2019);
    Cal->SetMonth(12);
    Cal->NextDate();
    EXPECT_EQ(Cal->Year(), 2020);
    EXPECT_EQ(Cal->Month(), 1);
    Cal->PreviousDate();
    Cal->ChangeMode(dmMonth);
    Cal->NextDate();
    Cal->ChangeMode(dmYear);
    Cal->SetYear(2019);
    Cal->NextDate();
    EXPECT_EQ(Cal->CurrentYearFrom(), 2030);
    EXPECT_EQ(Cal->CurrentYearTo(), 2041);
    Cal->PreviousDate();
    const std::vector<String> Expected{"year 2020", "month 1",         "year 2019",       "month 12",
                                       "year 2020", "page 2030-2041", "page 2019-2030"};
    EXPECT_EQ(Events, Expected);
}

// The colours come with the fills: a colour changed after the look survives the read.
TEST_F(CalendarTest, TheFormFileKeepsTheLookWithoutApplyingIt) {
    Cal->SetComponentStyle(TVexonStyle::tsWindows10);
    Cal->Fill()->SetColor(clLime);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Cal);
    auto* Other = new TProbedCalendar(Form);
    Other->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Other);
    EXPECT_EQ(Other->GetComponentStyle(), TVexonStyle::tsWindows10);
    EXPECT_EQ(Other->Fill()->Color(), clLime);
}
