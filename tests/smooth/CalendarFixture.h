// What the calendar tests share: the framework tests' manual clock (today is 9 December 2025,
// noon), a shown form with a calendar on it, and a calendar that lets the tests read its
// animation state.
#pragma once
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "smooth/VazSmoothCalendar.h"
#include "tests/platform/forms/FormsFixture.h"

class TProbedCalendar : public TVazSmoothCalendar {
public:
    using TVazSmoothCalendar::TVazSmoothCalendar;
    using TVazSmoothCalendar::arrMulti;
    using TVazSmoothCalendar::Fanimating;
    using TVazSmoothCalendar::FCurrentPos;
    using TVazSmoothCalendar::FDayOpc;
    using TVazSmoothCalendar::FMetroStyle;
    using TVazSmoothCalendar::FMonthOpc;
    using TVazSmoothCalendar::FNextMonth;
    using TVazSmoothCalendar::FPosTo;
    using TVazSmoothCalendar::FWeekNumberOpc;
    Integer Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        TVazSmoothCalendar::Paint();
    }
};

class CalendarTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 400, 300);
        Cal = new TProbedCalendar(Form);
        Cal->SetBounds(10, 10, 257, 249);
        Cal->SetComponentStyle(TVexonStyle::tsOffice2016White);
        Cal->SetAnimation(false);
        Cal->SetParent(Form);
        Form->Show();
        ProcessPendingMessages();
    }

    // The centre of the day cell of D in the month shown (day mode).
    TPoint CellCentre(TDateTime D) {
        const TGPRectF A = Cal->GetDateAreaRect();
        const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
        const TDateTime First = EncodeDate(Word(Cal->Year()), Word(Cal->Month()), 1);
        const Integer Index = Integer(D - First) + Cal->GetDayOfWeekColumn(First) - 1;
        return {Integer(A.X + W * (Index % 7) + W / 2), Integer(A.Y + H * (Index / 7) + H / 2)};
    }
    void ClickDay(TDateTime D) {
        const TPoint P = CellCentre(D);
        TestClick(At(Cal, P.X, P.Y));
    }

    // Timer ticks of 10 ms, one at a time (a late timer fires once, as the platform's does).
    void Ticks(Integer Count) {
        for (Integer I = 0; I < Count; ++I) AdvanceClock(10);
    }

    TForm* Form = nullptr;
    TProbedCalendar* Cal = nullptr;
};

inline TDateTime D(Word Year, Word Month, Word Day) { return EncodeDate(Year, Month, Day); }
