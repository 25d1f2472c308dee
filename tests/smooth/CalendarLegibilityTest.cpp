// Every text of the calendar reads in every look and with tones: days, the selected and the
// disabled day, and the month and year views.
#include "tests/smooth/CalendarFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;
using enum TVazSmoothCalendarDateMode;

class CalendarLegibility : public CalendarTest {
protected:
    // The cell at Column, Row of the view shown, its edges left out.
    TRect Cell(Integer Column, Integer Row) {
        const TGPRectF A = Cal->GetDateAreaRect();
        const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
        const Integer L = Integer(A.X + W * Column), T = Integer(A.Y + H * Row);
        return ::Rect(L + 3, T + 3, L + Integer(W) - 3, T + Integer(H) - 3);
    }
    TRect DayCell(TDateTime Day) {
        const TDateTime First = D(2025, 12, 1);
        const Integer Index = Integer(Day - First) + Cal->GetDayOfWeekColumn(First) - 1;
        return Cell(Index % 7, Index / 7);
    }
    void ExpectReadable(const String& Look) {
        Cal->ChangeMode(dmDay);
        Cal->SetMinDate(D(2025, 12, 4));
        Cal->SelectDate({}, D(2025, 12, 17));
        ProcessPendingMessages();
        const struct {
            const char* What;
            TDateTime Day;
            Double Needed;
        } Days[] = {{"a day", D(2025, 12, 10), ReadableContrast},
                    {"the selected day", D(2025, 12, 17), ReadableContrast},
                    {"a disabled day", D(2025, 12, 2), DisabledContrast}};
        for (const auto& Day : Days) {
            const TTextContrast C = MeasureText(Cal, DayCell(Day.Day));
            EXPECT_GE(C.Ratio, Day.Needed) << Look << ", " << Day.What << ": " << C;
        }
        for (const TVazSmoothCalendarDateMode Mode : {dmMonth, dmYear}) {
            Cal->ChangeMode(Mode);
            ProcessPendingMessages();
            const TTextContrast C = MeasureText(Cal, Cell(1, 1));
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << (Mode == dmMonth ? ", month view: " : ", year view: ") << C;
        }
    }
};

TEST_F(CalendarLegibility, EveryTextReadsInEveryLookAndWithTones) {
    for (Integer Look = 0; Look <= Integer(TVexonStyle::tsOffice2016Black); ++Look) {
        Cal->SetComponentStyle(TVexonStyle(Look));
        ExpectReadable("look " + std::to_string(Look));
    }
    for (const bool Light : {true, false}) {
        Cal->SetColorTones(CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF));
        ExpectReadable(Light ? "light tones" : "dark tones");
    }
}

}  // namespace
