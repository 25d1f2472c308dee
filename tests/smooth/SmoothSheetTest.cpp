// The smooth controls of this family on one PNG to look at: edits of several types, with prefix
// and suffix, error marker, hint text, labels, flat, soft and 3D frames and both button styles;
// calendars in day, month and year view with a range, separate dates, week numbers and status
// bubbles, in the three given looks and with tones.
#include "smooth/VazSmoothEditButton.h"
#include "tests/smooth/CalendarFixture.h"

using enum TVazSmoothCalendarDateMode;

namespace {

class SmoothSheet : public TFormsTest {
protected:
    void AddEdits(Integer Top);

    TVazSmoothCalendar* AddCalendar(Integer Left, Integer Top, TVexonStyle Style, const TColorTones* Tones = nullptr) {
        auto* C = new TVazSmoothCalendar(Form);
        C->SetAnimation(false);
        C->SetBounds(Left, Top, 257, 249);
        C->SetComponentStyle(Style);
        if (Tones) C->SetColorTones(*Tones);
        C->SetParent(Form);
        return C;
    }

    template <class T = TVazSmoothEdit>
    T* AddEdit(Integer Left, Integer Top, const String& Label, TVazSmoothEditType Type = TVazSmoothEditType::etString,
               Integer Width = 150) {
        auto* E = new T(Form);
        E->SetParent(Form);
        E->SetBounds(Left, Top, Width, 21);
        E->SetEditType(Type);
        if (!Label.empty()) E->SetLabelCaption(Label);
        return E;
    }

    TForm* Form = nullptr;
};

// A small black arrow on white, white being the glyph's transparent colour.
void ArrowGlyph(TBitmap* B) {
    B->SetSize(7, 4);
    B->Canvas()->Brush()->SetColor(clWhite);
    B->Canvas()->FillRect(Rect(0, 0, 7, 4));
    for (Integer Row = 0; Row < 4; ++Row)
        for (Integer X = Row; X < 7 - Row; ++X) B->Canvas()->SetPixels(X, Row, clBlack);
}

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

// Four columns of edits under the calendars.
void SmoothSheet::AddEdits(Integer Top) {
    using enum TVazSmoothEditType;
    using VazSmoothEdit::TLabelPosition;
    const Integer Row = 34;
    AddEdit(70, Top, "Number", etNumeric)->SetText("1234");
    auto* Money = AddEdit(70, Top + Row, "Money", etMoney);
    Money->SetPrecision(2);
    Money->SetFloatValue(1234567.5);
    auto* Float = AddEdit(70, Top + 2 * Row, "Float", etFloat);
    Float->SetPrecision(3);
    Float->SetFloatValue(3.14159);
    AddEdit(70, Top + 3 * Row, "Hex", etHex)->SetIntValue(48879);
    AddEdit(70, Top + 4 * Row, "Name", etMixedCase)->SetText("McDonald");

    auto* Price = AddEdit(330, Top, "Price", etMoney);
    Price->SetPrefix("$ ");
    Price->SetSuffix(" USD");
    Price->SetPrecision(2);
    Price->SetFloatValue(99.5);
    auto* Spelling = AddEdit(330, Top + Row, "Spelling");
    Spelling->SetText("Helo wrold");
    Spelling->SetErrorMarkerPos(5);
    Spelling->SetErrorMarkerLen(5);
    AddEdit(330, Top + 2 * Row, "Search")->SetEmptyText("Type to search");
    auto* Wrong = AddEdit(330, Top + 3 * Row, "Error", etNumeric);
    Wrong->SetShowError(true);
    Wrong->OnValueValidate = [](TObject*, const String& V, bool& Valid) { Valid = V != "13"; };
    Wrong->SetText("13");
    auto* Off = AddEdit(330, Top + 4 * Row, "Disabled");
    Off->SetText("not now");
    Off->SetEnabled(false);

    auto* Flat = AddEdit(590, Top, "Flat");
    Flat->SetText("underlined");
    Flat->SetFlat(true);
    auto* Soft = AddEdit(590, Top + Row, "Soft");
    Soft->SetText("soft frame");
    Soft->SetFlat(true);
    Soft->SetSoftBorder(true);
    Soft->SetFlatLineColor(0xB08040);
    auto* Sunken = AddEdit(590, Top + 2 * Row, "3D");
    Sunken->SetText("sunken edge");
    Sunken->SetBorder3D(true);
    auto* Right = AddEdit(590, Top + 3 * Row, "Right of it");
    Right->SetLabelPosition(TLabelPosition::lpRightCenter);
    Right->SetBounds(530, Top + 3 * Row, 120, 21);
    auto* Over = AddEdit(530, Top + 4 * Row + 14, "Label over it");
    Over->SetLabelPosition(TLabelPosition::lpTopCenter);
    Over->SetBounds(530, Top + 4 * Row + 16, 120, 21);
    Over->SetText("centred label");

    auto* Browse = AddEdit<TVazSmoothEditBtn>(860, Top, "Button");
    Browse->SetButtonCaption("...");
    Browse->SetText("C:/setup.inf");
    auto* Drop = AddEdit<TVazSmoothEditBtn>(860, Top + Row, "Drop-down");
    Drop->SetButtonStyle(TButtonStyle::bsDropDown);
    ArrowGlyph(Drop->Glyph());
    Drop->SetText("12/09/2025");
    auto* FlatBtn = AddEdit<TVazSmoothEditBtn>(860, Top + 2 * Row, "Flat button");
    FlatBtn->SetButtonCaption("...");
    FlatBtn->SetFlat(true);
    FlatBtn->SetEtched(true);
    FlatBtn->SetText("etched");
    auto* Locked = AddEdit<TVazSmoothEditBtn>(860, Top + 3 * Row, "Read-only");
    Locked->SetButtonCaption("...");
    Locked->SetText("locked");
    Locked->SetReadOnly(true);
}

TEST_F(SmoothSheet, CalendarsInEveryViewAndLook) {
    Form = MakeForm(0, 0, 4 * 267 + 10, 3 * 259 + 10 + 200);
    AddEdits(3 * 259 + 30);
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
