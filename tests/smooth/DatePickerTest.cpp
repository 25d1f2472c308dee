// The smooth date picker: its text in a month-first and a day-first locale, what typing and
// leaving the field make of it, the drop-down's placement and its open and close paths, and the
// calendar's events as the picker passes them on. Today is 9 December 2025 on the manual clock.
#include <algorithm>
#include <string>
#include <vector>

#include "smooth/VazSmoothDatePicker.h"
#include "tests/smooth/CalendarFixture.h"
#include "tests/support/PublishedRoundTrip.h"

using enum TVazSmoothCalendarDateMode;

namespace {

TFormatSettings MonthFirst() { return TFormatSettings(); }  // M/d/yyyy

TFormatSettings DayFirst() {
    TFormatSettings S;
    S.ShortDateFormat = "dd.mm.yyyy";
    S.DateSeparator = '.';
    return S;
}

class DatePickerTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 400, 300);
        Form->Show();
        Picker = Add();
        Other = Place<TSolidControl>(Form, Rect(300, 250, 380, 290));
        Other->SetTabStop(true);
        ProcessPendingMessages();
    }
    void TearDown() override {
        FormatSettings = TFormatSettings();
        SetMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}});
        TFormsTest::TearDown();
    }

    TVazSmoothDatePicker* Add(Integer X = 20, Integer Y = 20) {
        auto* P = new TVazSmoothDatePicker(Form);
        P->SetParent(Form);
        P->SetBounds(X, Y, 160, 21);
        P->Calendar()->SetAnimation(false);
        return P;
    }
    TVazSmoothCalendar* Cal() { return Picker->HostedCalendar(); }
    void ClickButton() {
        TSmoothEditButton* B = Picker->Button();
        TestClick(At(B, B->Width() / 2, B->Height() / 2));
    }
    // Types Text over the whole field (emptying it first would refill it with today).
    void TypeIn(const String& Text) {
        Picker->SetFocus();
        ProcessPendingMessages();
        Picker->SelectAll();
        TestText(Text);
        ProcessPendingMessages();
    }
    void LeaveField() {
        Other->SetFocus();
        ProcessPendingMessages();
    }
    void ClickDay(TDateTime Day) {
        const TGPRectF A = Cal()->GetDateAreaRect();
        const Double W = Cal()->GetCellWidth(), H = Cal()->GetCellHeight();
        const TDateTime First = EncodeDate(Word(Cal()->Year()), Word(Cal()->Month()), 1);
        const Integer Index = Integer(Day - First) + Cal()->GetDayOfWeekColumn(First) - 1;
        TestClick(At(Cal(), Integer(A.X + W * (Index % 7) + W / 2), Integer(A.Y + H * (Index / 7) + H / 2)));
    }

    TForm* Form = nullptr;
    TVazSmoothDatePicker* Picker = nullptr;
    TSolidControl* Other = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The date and its text

TEST_F(DatePickerTest, ANewPickerShowsTodayEvenAfterMidday) {
    FClock.Advance(6 * 3600 * 1000);  // 18:00
    TVazSmoothDatePicker* Late = Add(20, 60);
    EXPECT_EQ(Late->Text(), "12/9/2025");
    EXPECT_EQ(Late->Date(), D(2025, 12, 9));
    EXPECT_EQ(Late->HostedCalendar()->SelectedDate(), D(2025, 12, 9));
    EXPECT_EQ(Late->GetVersionNr(), 0x02040000);
    // The button shows the system's combo arrow.
    EXPECT_EQ(Late->Glyph()->Width(), 7);
    EXPECT_EQ(Late->Glyph()->Height(), 4);
}

TEST_F(DatePickerTest, TextsFollowTheLocaleOrFormatBothWays) {
    struct Case {
        TFormatSettings Locale;
        const char* Format;
        TDateTime Date;
        const char* Text;
    };
    const Case Cases[] = {
        {MonthFirst(), "", D(2025, 3, 5), "3/5/2025"},
        {DayFirst(), "", D(2025, 3, 5), "05.03.2025"},
        {DayFirst(), "yyyy-mm-dd", D(2025, 3, 5), "2025-03-05"},
        {MonthFirst(), "dd/mm/yyyy", D(2025, 3, 5), "05/03/2025"},
    };
    for (const Case& C : Cases) {
        FormatSettings = C.Locale;
        Picker->SetFormat(C.Format);
        Picker->SetDate(C.Date + 0.25);
        EXPECT_EQ(Picker->Text(), C.Text) << C.Text;
        EXPECT_EQ(Picker->Date(), C.Date + 0.25) << C.Text;
        // Typed back, the text moves the calendar; the time of day stays.
        Picker->SetDate(D(2024, 1, 1) + 0.25);
        TypeIn(C.Text);
        EXPECT_EQ(Cal()->SelectedDate(), C.Date) << C.Text;
        EXPECT_EQ(Picker->Date(), C.Date + 0.25) << C.Text;
    }
}

TEST_F(DatePickerTest, ADateOutsideTheCalendarsRangeReadsBackAsWritten) {
    Picker->Calendar()->SetMinDate(D(2025, 1, 1));
    Picker->Calendar()->SetMaxDate(D(2025, 12, 31));
    Picker->Calendar()->ApplyTo(Cal());
    Picker->SetDate(D(2026, 2, 3));
    EXPECT_EQ(Picker->Text(), "2/3/2026");
    EXPECT_EQ(Picker->Date(), D(2026, 2, 3));
    EXPECT_EQ(Cal()->SelectedDate(), D(2025, 12, 9)) << "the calendar keeps its selection";
}

TEST_F(DatePickerTest, EmptyTextIsRefilledUnlessAnEmptyTextOrNullIsAllowed) {
    Picker->SetDate(D(2025, 3, 5) + 0.5);
    Picker->SetText("");
    EXPECT_EQ(Picker->Text(), "12/9/2025") << "today again";

    for (bool AllowNull : {false, true}) {
        Picker->SetEmptyText(AllowNull ? "" : "no date");
        Picker->SetAllowNumericNullValue(AllowNull);
        Picker->SetDate(D(2025, 3, 5) + 0.5);
        Picker->SetText("");
        EXPECT_EQ(Picker->Text(), "");
        EXPECT_EQ(Picker->Date(), 0.5) << "the time of day alone";
        // Up and Down have no day to step.
        Picker->SetFocus();
        TestKeys({VK_UP});
        EXPECT_EQ(Picker->Text(), "");
    }
}

// A prefix or suffix that the edit cannot show whole (its window text ends at a NUL, a one-line
// edit's at a line break) leaves the text reading empty after today's date is set: it is set
// once, and the prefix and suffix keep what they were given.
TEST_F(DatePickerTest, APrefixOrSuffixTheEditCannotShowRefillsTheTextOnce) {
    const std::pair<String, String> Cases[] = {{String("a\0b", 3), "s"},
                                               {"a\r\nb", "s"},
                                               {"p", String("s\0", 2) + String(40, 'x')}};
    for (const auto& [Prefix, Suffix] : Cases) {
        SCOPED_TRACE(Prefix);
        TVazSmoothDatePicker* P = Add(20, 60);
        P->SetPrefix(Prefix);
        P->SetSuffix(Suffix);
        P->SetText("");
        EXPECT_EQ(P->Prefix(), Prefix);
        EXPECT_EQ(P->Suffix(), Suffix);
        delete P;
    }
}

TEST_F(DatePickerTest, LeavingTheFieldCompletesABareNumberOrShowsTheDateItHolds) {
    struct Case {
        TFormatSettings Locale;
        const char* Typed;
        const char* Left;
    };
    const Case Cases[] = {
        {MonthFirst(), "3", "3/9/2025"},     // a month of this year, today's day
        {MonthFirst(), "12", "12/9/2025"},
        {MonthFirst(), "13", "13"},          // no such month
        {MonthFirst(), "0", "0"},
        {DayFirst(), "31", "31.12.2025"},    // a day of this month
        {DayFirst(), "32", "32"},
        {MonthFirst(), "3/5/2025", "3/5/2025"},
        {MonthFirst(), "2025-03-05", "3/5/2025"},
        {MonthFirst(), "someday", "1/1/2024"},  // no date: the one it holds
        {DayFirst(), "ef", "01.01.2024"},
    };
    for (const Case& C : Cases) {
        FormatSettings = C.Locale;
        Picker->SetDate(D(2024, 1, 1));
        TypeIn(C.Typed);
        LeaveField();
        EXPECT_EQ(Picker->Text(), C.Left) << C.Typed;
    }
    FormatSettings = DayFirst();
    FClock.Advance(60ull * 24 * 3600 * 1000);  // 7 February 2026
    TypeIn("30");
    LeaveField();
    EXPECT_EQ(Picker->Text(), "30") << "February has no 30th";
}

TEST_F(DatePickerTest, UpAndDownStepTheDayFieldUnderTheCaret) {
    struct Case {
        TFormatSettings Locale;
        Integer Caret;
        Word Key;
        const char* Text;
    };
    // "12/9/2025" month first; "09.12.2025" day first. A caret right after a separator is in
    // the field before it.
    const Case Cases[] = {
        {MonthFirst(), 0, VK_UP, "12/9/2025"},   {MonthFirst(), 3, VK_UP, "12/9/2025"},
        {MonthFirst(), 4, VK_UP, "12/10/2025"},  {MonthFirst(), 5, VK_DOWN, "12/8/2025"},
        {MonthFirst(), 6, VK_UP, "12/9/2025"},   {DayFirst(), 0, VK_UP, "10.12.2025"},
        {DayFirst(), 3, VK_DOWN, "08.12.2025"},  {DayFirst(), 4, VK_UP, "09.12.2025"},
        {DayFirst(), 10, VK_DOWN, "09.12.2025"},
    };
    for (const Case& C : Cases) {
        FormatSettings = C.Locale;
        Picker->SetDate(D(2025, 12, 9));
        Picker->SetFocus();
        Picker->SetSelStart(C.Caret);
        TestKeys({C.Key});
        EXPECT_EQ(Picker->Text(), C.Text) << C.Caret;
        EXPECT_EQ(Picker->SelStart(), C.Caret);
    }
    // Year first: the day is the third field.
    Picker->SetFormat("yyyy-mm-dd");
    Picker->SetSelStart(9);
    TestKeys({VK_UP});
    EXPECT_EQ(Picker->Text(), "2025-12-10");
}

// ---------------------------------------------------------------------------------------------
// The drop-down

TEST_F(DatePickerTest, TheCalendarDropsUnderTheEditOnTheTextsDay) {
    Picker->SetText("3/5/2025");
    ClickButton();
    ASSERT_TRUE(Picker->IsDropDownVisible());
    const TPoint Anchor = At(Picker, -2, Picker->Height() - 3);
    TDropDownForm* Pop = Picker->DropDownForm();
    EXPECT_EQ(Pop->BoundsRect(), Rect(Anchor.X, Anchor.Y, Anchor.X + 257, Anchor.Y + 249));
    EXPECT_EQ(Cal()->SelectedDate(), D(2025, 3, 5));
    EXPECT_EQ(Cal()->Month(), 3);
    EXPECT_TRUE(Cal()->Focused());
    EXPECT_TRUE(Form->Active() || Application->Active());

    // Unreadable text opens on today and stays as typed.
    Picker->CloseDropDown();
    Picker->SetText("whenever");
    ClickButton();
    EXPECT_TRUE(Picker->IsDropDownVisible());
    EXPECT_EQ(Cal()->SelectedDate(), D(2025, 12, 9));
    EXPECT_EQ(Picker->Text(), "whenever");
}

TEST_F(DatePickerTest, ShortOfRoomTheCalendarFlipsAndStaysOnTheWorkArea) {
    // A small work area: the calendar cannot fit below the edit nor right of its left edge.
    SetMonitors({{{0, 0, 640, 480}, {0, 0, 640, 440}}});
    Form->SetBounds(380, 250, 260, 190);
    TVazSmoothDatePicker* Low = Add(20, 130);
    ProcessPendingMessages();
    Low->DropDown();
    const TPoint Edit = At(Low, 0, 0);
    const TRect R = Low->DropDownForm()->BoundsRect();
    EXPECT_EQ(R.Bottom, Edit.Y) << "opens above the edit";
    EXPECT_EQ(R.Right, Edit.X - 2 + Low->Width()) << "right edges aligned";

    // Too close to the top for above and too far right for aligned: kept inside.
    Form->SetBounds(500, 0, 140, 200);
    TVazSmoothDatePicker* Corner = Add(10, 10);
    Corner->SetWidth(100);
    SetMonitors({{{0, 0, 640, 260}, {0, 0, 640, 260}}});
    ProcessPendingMessages();
    Corner->DropDown();
    const TRect C = Corner->DropDownForm()->BoundsRect();
    EXPECT_GE(C.Top, 0);
    EXPECT_LE(C.Right, 640);
    EXPECT_LE(C.Bottom, 260);
}

TEST_F(DatePickerTest, TheClickThatClosesThePopUpDoesNotReopenIt) {
    ClickButton();
    ASSERT_TRUE(Picker->IsDropDownVisible());
    ClickButton();
    EXPECT_FALSE(Picker->IsDropDownVisible()) << "the pop-up lost activation to this click";
    ClickButton();
    EXPECT_TRUE(Picker->IsDropDownVisible()) << "the next one opens it";

    // A click elsewhere closes it; the button opens it again only once 100 ms have passed.
    TestClick(At(Other, 5, 5));
    EXPECT_FALSE(Picker->IsDropDownVisible());
    AdvanceClock(50);
    ClickButton();
    EXPECT_FALSE(Picker->IsDropDownVisible());
    TestClick(At(Other, 5, 5));
    AdvanceClock(100);
    ClickButton();
    EXPECT_TRUE(Picker->IsDropDownVisible());

    // OnClickBtn may cancel the click.
    Picker->CloseDropDown();
    Picker->OnClickBtn = [this](TObject*) { Picker->CancelBtnClick(); };
    ClickButton();
    EXPECT_FALSE(Picker->IsDropDownVisible());
}

TEST_F(DatePickerTest, KeysOpenPickAndClose) {
    std::vector<TDateTime> Picked;
    Picker->OnSelectDate = [&](TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime Date) {
        EXPECT_EQ(Sender, Picker);
        EXPECT_EQ(Mode, dmDay);
        Picked.push_back(Date);
    };
    Picker->SetFocus();
    TestKeys({VK_F4});
    ASSERT_TRUE(Picker->IsDropDownVisible());
    TestKeys({VK_RIGHT});
    TestKeys({VK_RETURN});
    EXPECT_FALSE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/10/2025");
    EXPECT_TRUE(Picker->Focused());
    EXPECT_EQ(Picked, std::vector<TDateTime>{D(2025, 12, 10)}) << "picked once";

    TestKeys({VK_MENU, VK_DOWN});
    ASSERT_TRUE(Picker->IsDropDownVisible());
    TestKeys({VK_RIGHT});
    TestKeys({VK_ESCAPE});
    EXPECT_FALSE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/10/2025") << "Escape picks nothing";
    EXPECT_TRUE(Picker->Focused());

    TestKeys({VK_MENU, VK_DOWN});
    ASSERT_TRUE(Picker->IsDropDownVisible());
    TestKeys({VK_F4});
    EXPECT_FALSE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/10/2025");
}

TEST_F(DatePickerTest, AClickedDayFillsTheTextAndMonthAndYearViewsOnlyNavigate) {
    Picker->SetDate(D(2025, 12, 9) + 0.75);
    ClickButton();
    Cal()->ChangeMode(dmMonth);
    Cal()->SelectDate({}, D(2025, 3, 1));
    Cal()->ChangeMode(dmYear);
    Cal()->SelectDate({}, D(2027, 1, 1));
    EXPECT_TRUE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/9/2025");

    Cal()->ChangeMode(dmDay);
    Cal()->SetYear(2025);
    Cal()->SetMonth(12);
    ProcessPendingMessages();
    ClickDay(D(2025, 12, 23));
    EXPECT_FALSE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/23/2025");
    EXPECT_EQ(Picker->Date(), D(2025, 12, 23) + 0.75) << "the time of day stays";

    // Kept open when asked.
    Picker->SetHideCalendarAfterSelection(false);
    ClickButton();
    ClickDay(D(2025, 12, 24));
    EXPECT_TRUE(Picker->IsDropDownVisible());
    EXPECT_EQ(Picker->Text(), "12/24/2025");
}

TEST_F(DatePickerTest, CalendarEventsReachThePickersHandlers) {
    std::vector<std::string> Log;
    const auto Who = [this](TObject* Sender) {
        return Sender == Picker ? "picker" : Sender == Cal() ? "calendar" : "?";
    };
    Picker->OnMonthChanged = [&](TObject* S, Integer M) { Log.push_back(std::string("month ") + Who(S) + " " + std::to_string(M)); };
    Picker->OnYearChanged = [&](TObject* S, Integer Y) { Log.push_back(std::string("year ") + Who(S) + " " + std::to_string(Y)); };
    Picker->OnGetHeaderText = [&](TObject* S, String& Text) {
        Log.push_back(std::string("header ") + Who(S));
        Text = "Pick a day";
    };
    Picker->OnKeyDown = [&](TObject* S, Word& Key, TShiftState) {
        if (Key == VK_NEXT) Log.push_back(std::string("key ") + Who(S));
    };
    Picker->OnDateModeChanged = [&](TObject* S, TVazSmoothCalendarDateMode, TVazSmoothCalendarDateMode To, bool& Allow) {
        Log.push_back(std::string("mode ") + Who(S));
        Allow = To != dmYear;
    };
    ClickButton();
    ProcessPendingMessages();
    TestKeys({VK_NEXT});
    Cal()->ChangeMode(dmMonth);
    Cal()->ChangeMode(dmYear);
    const auto Has = [&](const std::string& Entry) { return std::find(Log.begin(), Log.end(), Entry) != Log.end(); };
    EXPECT_TRUE(Has("header calendar"));
    EXPECT_TRUE(Has("key picker"));
    EXPECT_TRUE(Has("month picker 1"));
    EXPECT_TRUE(Has("year picker 2026"));
    EXPECT_TRUE(Has("mode picker"));
    EXPECT_EQ(Cal()->DateMode(), dmMonth) << "the picker's handler vetoed the year view";
}

// ---------------------------------------------------------------------------------------------
// Looks

TEST_F(DatePickerTest, LooksPassThroughTheCalendarIntoTheSettings) {
    TVazSmoothDatePickerCalendar* S = Picker->Calendar();
    S->DateAppearance()->SetStartDay(TVazSmoothCalendarStartDay::Monday);
    S->SetWidth(300);
    Picker->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(Picker->GetComponentStyle(), TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(S->Header()->Fill()->Color(), Cal()->Header()->Fill()->Color());
    EXPECT_EQ(S->DateAppearance()->SelectedDateFill()->Color(), Cal()->DateAppearance()->SelectedDateFill()->Color());
    EXPECT_EQ(S->DateAppearance()->StartDay(), TVazSmoothCalendarStartDay::Monday) << "fonts and fills only";
    EXPECT_EQ(S->Width(), 300) << "the size is the picker's own";

    // The settings reach the calendar when it drops down.
    const TColor Black = S->Fill()->Color();
    Cal()->Fill()->SetColor(clLime);
    Picker->DropDown();
    EXPECT_EQ(Cal()->Fill()->Color(), Black);
    EXPECT_EQ(Cal()->DateAppearance()->StartDay(), TVazSmoothCalendarStartDay::Monday);
    EXPECT_EQ(Cal()->Width(), 300);
    Picker->CloseDropDown();

    // Another settings object is copied, not adopted.
    TVazSmoothDatePicker* Second = Add(20, 60);
    Second->SetCalendar(S);
    EXPECT_NE(Second->Calendar(), S);
    EXPECT_EQ(Second->Calendar()->Fill()->Color(), Black);
    EXPECT_EQ(Second->Calendar()->Width(), 300);

    // The form file records the look; reading it applies nothing, the colours come with the
    // settings (one changed after the look survives).
    S->Fill()->SetColor(clLime);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Picker);
    TVazSmoothDatePicker* Read = Add(20, 100);
    Read->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Read);
    EXPECT_EQ(Read->GetComponentStyle(), TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(Read->Calendar()->Fill()->Color(), clLime);
    EXPECT_EQ(Read->Calendar()->Width(), 300);
}

TEST_F(DatePickerTest, AnotherPickersSettingsAreCopiedWhole) {
    EXPECT_EQ(PublishedRoundTrip::AssignDifferences(Add(20, 60)->Calendar(), Picker->Calendar()), "");
}
