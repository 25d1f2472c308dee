// Every text of the date picker reads: its edit closed (plain, flat, read-only, disabled) and its
// drop-down calendar in every look the picker passes on, and with tones.
#include "smooth/VazSmoothDatePicker.h"
#include "tests/smooth/CalendarFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

class DatePickerLegibility : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 400, 300);
        Form->Show();
        Picker = new TVazSmoothDatePicker(Form);
        Picker->SetParent(Form);
        Picker->SetBounds(20, 20, 160, 21);
        Picker->Calendar()->SetAnimation(false);
        Picker->SetDate(D(2025, 12, 17));
        ProcessPendingMessages();
    }
    void TearDown() override {
        if (Picker->IsDropDownVisible()) Picker->CloseDropDown();
        TFormsTest::TearDown();
    }

    // The drop-down calendar's day in the cell grid, its edges left out.
    static TRect DayCell(TVazSmoothCalendar* Cal, TDateTime Day) {
        const TDateTime First = D(2025, 12, 1);
        const Integer Index = Integer(Day - First) + Cal->GetDayOfWeekColumn(First) - 1;
        const TGPRectF A = Cal->GetDateAreaRect();
        const Double W = Cal->GetCellWidth(), H = Cal->GetCellHeight();
        const Integer L = Integer(A.X + W * (Index % 7)), T = Integer(A.Y + H * (Index / 7));
        return ::Rect(L + 3, T + 3, L + Integer(W) - 3, T + Integer(H) - 3);
    }

    void ExpectDropDownReadable(const String& Look) {
        Picker->DropDown();
        ProcessPendingMessages();
        TVazSmoothCalendar* Cal = Picker->HostedCalendar();
        const Integer W = Cal->ClientWidth(), H = Cal->ClientHeight();
        const Integer HH = Cal->Header()->GetHeight(), FH = Cal->Footer()->GetHeight();
        const struct {
            const char* What;
            TRect R;
        } Texts[] = {{"a day", DayCell(Cal, D(2025, 12, 10))},
                     {"the picked day", DayCell(Cal, D(2025, 12, 17))},
                     {"the header", ::Rect(30, 3, W - 30, HH - 3)},
                     {"the footer", ::Rect(30, H - FH + 3, W - 30, H - 3)}};
        for (const auto& T : Texts) {
            const TTextContrast C = MeasureText(Cal, T.R);
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", " << T.What << ": " << C;
        }
        Picker->CloseDropDown();
        ProcessPendingMessages();
    }

    TForm* Form = nullptr;
    TVazSmoothDatePicker* Picker = nullptr;
};

TEST_F(DatePickerLegibility, TheClosedEditReadsInEveryState) {
    const struct {
        const char* State;
        void (*Set)(TVazSmoothDatePicker*);
        Double Needed;
    } Cases[] = {{"plain", [](TVazSmoothDatePicker*) {}, ReadableContrast},
                 {"flat", [](TVazSmoothDatePicker* P) { P->SetFlat(true); }, ReadableContrast},
                 {"read-only", [](TVazSmoothDatePicker* P) { P->SetReadOnly(true); }, ReadableContrast},
                 {"disabled", [](TVazSmoothDatePicker* P) { P->SetEnabled(false); }, DisabledContrast}};
    for (const auto& Case : Cases) {
        Case.Set(Picker);
        ProcessPendingMessages();
        const TTextContrast C =
            MeasureText(Picker, ::Rect(1, 1, Picker->ClientWidth() - Picker->ButtonWidth() - 2, Picker->ClientHeight() - 1));
        EXPECT_GE(C.Ratio, Case.Needed) << Case.State << ": " << C;
        Picker->SetFlat(false);
        Picker->SetReadOnly(false);
        Picker->SetEnabled(true);
    }
}

TEST_F(DatePickerLegibility, TheDropDownReadsInEveryLookAndWithTones) {
    for (Integer Look = 0; Look <= Integer(TVexonStyle::tsOffice2016Black); ++Look) {
        Picker->SetComponentStyle(TVexonStyle(Look));
        ExpectDropDownReadable("look " + std::to_string(Look));
    }
    for (const bool Light : {true, false}) {
        Picker->SetColorTones(CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF));
        ExpectDropDownReadable(Light ? "light tones" : "dark tones");
    }
}

}  // namespace
