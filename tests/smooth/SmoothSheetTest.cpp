// The smooth controls of this family on one PNG to look at: calendars in day, month and year
// view with a range, separate dates, week numbers and status bubbles, in the three given looks
// and with tones.
#include "tests/smooth/CalendarFixture.h"

using enum TVazSmoothCalendarDateMode;

namespace {

class SmoothSheet : public TFormsTest {
protected:
    TVazSmoothCalendar* AddCalendar(Integer Left, Integer Top, TVexonStyle Style, const TColorTones* Tones = nullptr) {
        auto* C = new TVazSmoothCalendar(Form);
        C->SetAnimation(false);
        C->SetBounds(Left, Top, 257, 249);
        C->SetComponentStyle(Style);
        if (Tones) C->SetColorTones(*Tones);
        C->SetParent(Form);
        return C;
    }

    TForm* Form = nullptr;
};

void Statuses(TVazSmoothCalendar* C) {
    C->OnDateStatus = [](TObject*, TDateTime Date, String& Message, TGDIPStatus* Bubble, Integer&, Integer&) {
        if (DayOf(Date) == 18) Message = "3";
        if (DayOf(Date) == 23) {
            Message = "New";
            Bubble->Fill()->SetColor(0x2020C0);
            Bubble->Fill()->SetColorTo(0x2020C0);
            Bubble->Font()->SetColor(clWhite);
        }
    };
}

}  // namespace

TEST_F(SmoothSheet, CalendarsInEveryViewAndLook) {
    Form = MakeForm(0, 0, 4 * 267 + 10, 3 * 259 + 10);
    const TVexonStyle Looks[] = {TVexonStyle::tsOffice2007Luna, TVexonStyle::tsWindows10, TVexonStyle::tsOffice2016White};
    const TColorTones Light = CreateMetroTones(true, 0xD77800, 0x000000);
    const TColorTones Dark = CreateMetroTones(false, 0xD77800, 0xFFFFFF);
    for (Integer Row = 0; Row < 3; ++Row) {
        const Integer Top = 5 + Row * 259;
        // A range with week numbers starting on Monday and status bubbles.
        TVazSmoothCalendar* Range = AddCalendar(5, Top, Looks[Row]);
        Range->SetMultiSelect(true);
        Range->DateAppearance()->WeekNumbers()->SetVisible(true);
        Range->DateAppearance()->SetStartDay(TVazSmoothCalendarStartDay::Monday);
        Range->DateAppearance()->SetShowDaysBefore(true);
        Range->DateAppearance()->SetShowDaysAfter(true);
        Range->SelectDate({}, D(2025, 12, 3));
        Range->SelectDate({TShiftStateItem::ssShift}, D(2025, 12, 12));
        Range->SetHoveredDate(D(2025, 12, 26));
        Statuses(Range);
        // Separate dates, with a minimum date and the footer caption.
        TVazSmoothCalendar* Separate = AddCalendar(272, Top, Looks[Row]);
        Separate->SetMultiSelect(true);
        Separate->SetDisjunctDaySelect(true);
        Separate->SetMinDate(D(2025, 12, 4));
        Separate->Footer()->SetCaption("Today:");
        Separate->SelectDisjunctDates({D(2025, 12, 5), D(2025, 12, 11), D(2025, 12, 17), D(2025, 12, 30)});
        // Month and year views.
        TVazSmoothCalendar* Months = AddCalendar(539, Top, Looks[Row]);
        Months->ChangeMode(dmMonth);
        Months->SetHoveredDate(D(2025, 3, 9));
        TVazSmoothCalendar* Years = AddCalendar(806, Top, Looks[Row]);
        Years->ChangeMode(dmYear);
        Years->SetYear(2019);
    }
    // The tones on two further calendars over the year views' places would hide them: a second
    // sheet row is not needed, the tones take the separate-date calendars of a fourth form.
    TForm* Toned = MakeForm(0, 0, 2 * 267 + 10, 259 + 10);
    std::swap(Form, Toned);
    TVazSmoothCalendar* L = AddCalendar(5, 5, TVexonStyle::tsOffice2016White, &Light);
    L->SetMultiSelect(true);
    L->SelectDate({}, D(2025, 12, 15));
    L->SelectDate({TShiftStateItem::ssShift}, D(2025, 12, 19));
    L->DateAppearance()->WeekNumbers()->SetVisible(true);
    TVazSmoothCalendar* K = AddCalendar(272, 5, TVexonStyle::tsOffice2016White, &Dark);
    K->SelectDate({}, D(2025, 12, 22));
    std::swap(Form, Toned);

    Form->Show();
    Toned->Show();
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/smooth-controls.png"));
    ASSERT_TRUE(WriteWindowToPng(Toned->Handle(), SHIPWRIGHT_BINARY_DIR "/smooth-controls-tones.png"));
}
