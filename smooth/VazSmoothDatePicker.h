// The smooth date picker: a smooth edit showing one date, whose drop-down button opens a smooth
// calendar on a borderless pop-up under (or, short of room, above) the edit. The calendar's look
// is kept in a settings object of the picker and copied into the hosted calendar at each drop-down.
#pragma once
#include <memory>

#include "platform/rtl/SysUtils.h"

#include "smooth/VazSmoothCalendar.h"
#include "smooth/VazSmoothEditButton.h"

class TVazSmoothDatePicker;

// The pop-up holding the calendar; its owner window is the form the picker sits on.
class TDropDownForm : public TForm {
public:
    using TForm::TForm;

protected:
    void CreateParams(TCreateParams& Params) override;
};

// The calendar settings a picker publishes.
class TVazSmoothDatePickerCalendar : public TPersistent {
public:
    explicit TVazSmoothDatePickerCalendar(TVazSmoothDatePicker* AOwner);
    ~TVazSmoothDatePickerCalendar() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TVazSmoothCalendarHeader* Header() const { return FHeader.get(); }
    void SetHeader(TVazSmoothCalendarHeader* Value) { FHeader->Assign(Value); }
    TVazSmoothCalendarDateAppearance* DateAppearance() const { return FDateAppearance.get(); }
    void SetDateAppearance(TVazSmoothCalendarDateAppearance* Value) { FDateAppearance->Assign(Value); }
    TVazSmoothCalendarFooter* Footer() const { return FFooter.get(); }
    void SetFooter(TVazSmoothCalendarFooter* Value) { FFooter->Assign(Value); }
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { FFill->Assign(Value); }
    TGDIPStatus* StatusAppearance() const { return FStatusAppearance.get(); }
    void SetStatusAppearance(TGDIPStatus* Value) { FStatusAppearance->Assign(Value); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { FWidth = Value; }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { FHeight = Value; }
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime Value) { FMaxDate = Value; }
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime Value) { FMinDate = Value; }
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    bool ShowCurrentDate() const { return FShowCurrentDate; }
    void SetShowCurrentDate(bool Value) { FShowCurrentDate = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }

    // Into the hosted calendar, before it drops down.
    void ApplyTo(TVazSmoothCalendar* Cal) const;
    // Back from the hosted calendar after a look was applied to it: fonts and fills of the date
    // cells only, and not the size.
    void TakeLookFrom(TVazSmoothCalendar* Cal);

private:
    TVazSmoothDatePicker* FOwner;
    std::unique_ptr<TVazSmoothCalendarHeader> FHeader;
    std::unique_ptr<TVazSmoothCalendarDateAppearance> FDateAppearance;
    std::unique_ptr<TVazSmoothCalendarFooter> FFooter;
    std::unique_ptr<TGDIPFill> FFill;
    Integer FWidth = 0;
    Integer FHeight = 0;
    TDateTime FMaxDate = 0;
    bool FAnimation = true;
    TDateTime FMinDate = 0;
    bool FShowCurrentDate = true;
    std::unique_ptr<TGDIPStatus> FStatusAppearance;
    bool FShowHint = false;
};

class TVazSmoothDatePicker : public TVazSmoothEditBtn, public IVexonStyle, public IVexonTones {
public:
    explicit TVazSmoothDatePicker(TComponent* AOwner);
    ~TVazSmoothDatePicker() override;
    const TPropTable* PublishedProperties() const override;

    // The whole day the calendar holds plus the time of day kept beside it; empty text gives the
    // time of day alone.
    TDateTime Date();
    void SetDate(TDateTime Value);
    const String& Format() const { return FFormat; }
    void SetFormat(const String& Value);
    TVazSmoothDatePickerCalendar* Calendar() const { return FCalendar.get(); }
    void SetCalendar(TVazSmoothDatePickerCalendar* Value);
    bool HideCalendarAfterSelection() const { return FHideCalendarAfterSelection; }
    void SetHideCalendarAfterSelection(bool Value) { FHideCalendarAfterSelection = Value; }
    // The hosted calendar and its pop-up.
    TVazSmoothCalendar* HostedCalendar() const { return FCal; }
    TDropDownForm* DropDownForm() const { return CalParent; }

    bool IsDropDownVisible() override;
    Integer GetVersionNr() const override { return 0x02040000; }
    String Version() const { return "2.4.0.0"; }
    void ClickButton(TObject* Sender) override;
    virtual void CalendarDateSelected(TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime Date);
    virtual void DropDown();
    virtual void CloseDropDown();
    // Called from OnClickBtn, keeps that click from opening or closing the calendar.
    void CancelBtnClick() { CancelThisBtnClick = true; }

    void SetComponentStyle(TVexonStyle AStyle) override;
    void SetColorTones(TColorTones ATones) override;
    TVexonStyle GetComponentStyle() const { return FVexonStyle; }
    String GetThemeID() const { return "TVazSmoothDatePicker"; }
    void SaveToTheme(const String&) {}
    void LoadFromTheme(const String&) {}

    // The last look as "VexonStyle", always written; reading only records it.
    void DefineProperties(TFiler* Filer) override;

    TVazSmoothCalendarDateSelectedEvent OnSelectDate;
    TVazSmoothCalendarDateFillEvent OnDateFill;
    TVazSmoothCalendarGetDateStatusEvent OnDateStatus;
    TVazSmoothCalendarDateHintEvent OnDateHint;
    TVazSmoothCalendarDateModeChangedEvent OnDateModeChanged;
    TVazSmoothCalendarMonthChangedEvent OnMonthChanged;
    TVazSmoothCalendarYearChangedEvent OnYearChanged;
    TVazSmoothCalendarYearRangeChangedEvent OnYearRangeChanged;
    TVazSmoothCalendarCurrentDayClickEvent OnCurrentDayClick;
    TVazSmoothCalendarGetTextEvent OnGetHeaderText;
    TVazSmoothCalendarGetTextEvent OnGetFooterText;
    TVazSmoothCalendarGetWeekDayNameEvent OnGetWeekDayName;
    TVazSmoothCalendarGetMonthNameEvent OnGetMonthName;
    TVazSmoothCalendarGetYearNameEvent OnGetYearName;
    TVazSmoothCalendarNormalDateFillEvent OnMonthFill;
    TVazSmoothCalendarNormalDateFillEvent OnYearFill;

protected:
    void DoExit() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Change() override;
    void Dispatch(TMessage& Message) override;

private:
    // The text of a date: Format, else the locale's short date.
    String Formatted(TDateTime Value) const;
    // The settings a text of this picker is read with: the locale's, with Format as the short
    // date (and its own separator) when one is set.
    TFormatSettings TextSettings() const;
    // Where the field of Letter ('D', 'M' or 'Y') stands in Pattern, from 0, ignoring case.
    static Integer FieldIndex(const String& Pattern, char Letter);
    // The day the text names for the calendar to open on: today when it names none.
    TDateTime TextDay();
    void AttachRelays();
    void Deactivated(TObject* Sender);
    void GuardTick(TObject* Sender);
    void CalendarKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CalendarKeyPress(TObject* Sender, char& Key);
    // Moves the calendar's selection without it counting as the user's choice.
    void SelectQuietly(TDateTime Value);
    // Steps the day field under the caret with Up and Down.
    void StepField(Word Key);
    // A bare number left in the text completes today's date as a month or a day.
    void CompleteBareNumber(TDateTime Value);

    TVexonStyle FVexonStyle = TVexonStyle::tsOffice2003Blue;
    std::unique_ptr<TTimer> FTimer;
    TDateTime FTime = 0;
    bool FDesignTime = false;
    TVazSmoothCalendar* FCal = nullptr;
    bool FDeactivating = false;
    bool FIgnoreSelect = false;
    bool FFillingToday = false;  // while an emptied text takes today's date
    TDropDownForm* CalParent = nullptr;
    bool CancelThisBtnClick = false;
    bool FHideCalendarAfterSelection = true;
    std::unique_ptr<TVazSmoothDatePickerCalendar> FCalendar;
    String FFormat;
    // The day shown, as written or picked, even one the calendar refuses to select.
    TDateTime FDay = 0;
};
