// The smooth calendar: a month drawn with GDI+ under a header with arrows and above a footer with
// today's date, zooming out to the months of a year and to a page of twelve years. Month, year and
// page changes slide, zoom changes cross-fade, both on a 10 ms timer. Selections are one date, a
// range (Shift) or separate dates (Ctrl), each with events a host may veto or colour by.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "graphics/GDIPFill.h"
#include "graphics/GDIPStatus.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazStyleIF.h"
#include "platform/core/Collection.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/Timer.h"

class TVazSmoothCalendar;
class TDisjunctDateTimeArray;

enum class TVazSmoothCalendarDateMode { dmDay, dmMonth, dmYear };
enum class TVazSmoothCalendarDateRange { drSingledate, drMultiDates };
enum class TVazSmoothCalendarDateKind { dkNormal, dkWeekend, dkCurrent, dkDisabled, dkHovered, dkSelected };
enum class TVazSmoothCalendarStartDay { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class TVazSmoothCalendarCaptionLocation {
    cpTopLeft, cpTopRight, cpTopCenter, cpCenterLeft, cpCenterRight, cpCenterCenter, cpBottomLeft,
    cpBottomRight, cpBottomCenter, cpCustom
};
template <>
const std::vector<String>& EnumIdents<TVazSmoothCalendarStartDay>();
template <>
const std::vector<String>& EnumIdents<TVazSmoothCalendarCaptionLocation>();

// The status bubble under a point.
struct TDateStatus {
    TDateTime Date = 0;
    String Text;
    bool Found = false;
};

using TVazSmoothCalendarBeforeDateSelectedEvent =
    std::function<void(TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime Date, bool& AllowChange)>;
using TVazSmoothCalendarDateSelectedEvent =
    std::function<void(TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime Date)>;
using TVazSmoothCalendarMultiDateSelectedEvent =
    std::function<void(TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime StartDate, TDateTime EndDate)>;
using TVazSmoothCalendarDisjunctDateSelectedEvent =
    std::function<void(TObject* Sender, TVazSmoothCalendarDateMode Mode, TDisjunctDateTimeArray* DisjunctDates)>;
using TVazSmoothCalendarDateModeChangedEvent = std::function<void(
    TObject* Sender, TVazSmoothCalendarDateMode Mode, TVazSmoothCalendarDateMode ModeTo, bool& allow)>;
using TVazSmoothCalendarMonthChangedEvent = std::function<void(TObject* Sender, Integer Month)>;
using TVazSmoothCalendarYearChangedEvent = std::function<void(TObject* Sender, Integer Year)>;
using TVazSmoothCalendarYearRangeChangedEvent = std::function<void(TObject* Sender, Integer YearFrom, Integer YearTo)>;
using TVazSmoothCalendarCurrentDayClickEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TVazSmoothCalendarDateHintEvent = std::function<void(TObject* Sender, TDateTime Date, String& hint)>;
using TVazSmoothCalendarDateEvent = std::function<void(TObject* Sender, TDateTime Date)>;
using TVazSmoothCalendarDateFillEvent = std::function<void(TObject* Sender, TGDIPFill* AFill, TFont* AFont,
                                                           TDateTime Date, TVazSmoothCalendarDateKind DateKind)>;
using TVazSmoothCalendarNormalDateFillEvent = TVazSmoothCalendarDateFillEvent;
using TVazSmoothCalendarDateTextEvent =
    std::function<void(TObject* Sender, TDateTime Date, TFont* AFont, String& AText)>;
using TVazSmoothCalendarGetWeekDayNameEvent = std::function<void(TObject* Sender, Integer WeekDay, String& WeekDayName)>;
using TVazSmoothCalendarGetMonthNameEvent = std::function<void(TObject* Sender, Integer Month, String& MonthName)>;
using TVazSmoothCalendarGetYearNameEvent = std::function<void(TObject* Sender, Integer Year, String& YearName)>;
using TVazSmoothCalendarGetTextEvent = std::function<void(TObject* Sender, String& AText)>;
using TVazSmoothCalendarGetDateStatusEvent =
    std::function<void(TObject* Sender, TDateTime Date, String& StatusMessage, TGDIPStatus* Fill, Integer& OffsetX,
                       Integer& OffsetY)>;
using TVazSmoothCalendarStatusClickEvent =
    std::function<void(TObject* Sender, const String& StatusMessage, TDateTime Date)>;

// ---------------------------------------------------------------------------------------------
// Appearance objects. Value setters store and fire OnChange only on a change; font and fill
// setters copy another object in; Assign copies from an object of the same class only and fires
// OnChange once.

class TVazSmoothCalendarHeader : public TPersistent {
public:
    explicit TVazSmoothCalendarHeader(TVazSmoothCalendar* AOwner);
    ~TVazSmoothCalendarHeader() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // The height the band takes: Height when Visible, else 0.
    Integer GetHeight() const { return FVisible ? FHeight : 0; }

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    TVazSmoothCalendarCaptionLocation CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(TVazSmoothCalendarCaptionLocation Value) { Store(FCaptionPosition, Value); }
    Integer CaptionLeft() const { return FCaptionLeft; }
    void SetCaptionLeft(Integer Value) { Store(FCaptionLeft, Value); }
    Integer CaptionTop() const { return FCaptionTop; }
    void SetCaptionTop(Integer Value) { Store(FCaptionTop, Value); }
    bool ArrowsVisible() const { return FArrowsVisible; }
    void SetArrowsVisible(bool Value) { Store(FArrowsVisible, Value); }
    TColor ArrowColor() const { return FArrowColor; }
    void SetArrowColor(TColor Value) { Store(FArrowColor, Value); }
    Integer ArrowSize() const { return FArrowSize; }
    void SetArrowSize(Integer Value) { Store(FArrowSize, Value); }
    bool UpDownVisible() const { return FUpDownVisible; }
    void SetUpDownVisible(bool Value) { Store(FUpDownVisible, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();

    TVazSmoothCalendar* FOwner;
    TVazSmoothCalendarCaptionLocation FCaptionPosition = TVazSmoothCalendarCaptionLocation::cpCenterCenter;
    std::unique_ptr<TFont> FFont;
    Integer FHeight = 25;
    bool FVisible = true;
    Integer FCaptionTop = 0;
    Integer FCaptionLeft = 0;
    std::unique_ptr<TGDIPFill> FFill;
    bool FArrowsVisible = true;
    TColor FArrowColor = 0xFFFFFF;
    Integer FArrowSize = 10;
    bool FUpDownVisible = true;
};

class TVazSmoothCalendarFooter : public TPersistent {
public:
    explicit TVazSmoothCalendarFooter(TVazSmoothCalendar* AOwner);
    ~TVazSmoothCalendarFooter() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    Integer GetHeight() const { return FVisible ? FHeight : 0; }
    // The text the footer shows: Caption, a space and Today formatted by CurrentDateFormat (the
    // locale's short date without one) with CurrentDateCaption; Caption alone without.
    String Text(TDateTime Today) const;

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Store(FCaption, Value); }
    TVazSmoothCalendarCaptionLocation CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(TVazSmoothCalendarCaptionLocation Value) { Store(FCaptionPosition, Value); }
    Integer CaptionLeft() const { return FCaptionLeft; }
    void SetCaptionLeft(Integer Value) { Store(FCaptionLeft, Value); }
    Integer CaptionTop() const { return FCaptionTop; }
    void SetCaptionTop(Integer Value) { Store(FCaptionTop, Value); }
    bool CurrentDateCaption() const { return FCurrentDateCaption; }
    void SetCurrentDateCaption(bool Value) { Store(FCurrentDateCaption, Value); }
    const String& CurrentDateFormat() const { return FCurrentDateFormat; }
    void SetCurrentDateFormat(const String& Value) { Store(FCurrentDateFormat, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();

    TVazSmoothCalendar* FOwner;
    Integer FCaptionTop = 0;
    Integer FCaptionLeft = 0;
    TVazSmoothCalendarCaptionLocation FCaptionPosition = TVazSmoothCalendarCaptionLocation::cpCenterCenter;
    std::unique_ptr<TFont> FFont;
    bool FVisible = true;
    bool FCurrentDateCaption = true;
    String FCurrentDateFormat;
    std::unique_ptr<TGDIPFill> FFill;
    Integer FHeight = 25;
    String FCaption;
};

class TVazSmoothCalendarDateAppearance;

class TVazSmoothCalendarDateWeekNumbers : public TPersistent {
public:
    explicit TVazSmoothCalendarDateWeekNumbers(TVazSmoothCalendarDateAppearance* AOwner);
    ~TVazSmoothCalendarDateWeekNumbers() override;
    // All four values.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // The font and the fill only.
    void AssignVisuals(TPersistent* Source);
    Integer GetWidth() const { return FVisible ? FWidth : 0; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value);
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { Store(FWidth, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();

    TVazSmoothCalendarDateAppearance* FOwner;
    std::unique_ptr<TFont> FFont;
    bool FVisible = false;
    std::unique_ptr<TGDIPFill> FFill;
    Integer FWidth = 30;
};

class TVazSmoothCalendarDateAppearance : public TPersistent {
public:
    explicit TVazSmoothCalendarDateAppearance(TVazSmoothCalendar* AOwner);
    ~TVazSmoothCalendarDateAppearance() override;
    // Every font and fill, the week numbers, StartDay and the two show flags.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // Fonts and fills only, and the week numbers' font and fill.
    void AssignVisuals(TPersistent* Source);

    TFont* DateFont() const { return FDateFont.get(); }
    void SetDateFont(TFont* Value) { SetFontOf(FDateFont.get(), Value); }
    TFont* DisabledDateFont() const { return FDisabledDateFont.get(); }
    void SetDisabledDateFont(TFont* Value) { SetFontOf(FDisabledDateFont.get(), Value); }
    TFont* DayOfWeekFont() const { return FDayOfWeekFont.get(); }
    void SetDayOfWeekFont(TFont* Value) { SetFontOf(FDayOfWeekFont.get(), Value); }
    TFont* SelectedDateFont() const { return FSelectedDateFont.get(); }
    void SetSelectedDateFont(TFont* Value) { SetFontOf(FSelectedDateFont.get(), Value); }
    TFont* CurrentDateFont() const { return FCurrentDateFont.get(); }
    void SetCurrentDateFont(TFont* Value) { SetFontOf(FCurrentDateFont.get(), Value); }
    TFont* HoverDateFont() const { return FHoverDateFont.get(); }
    void SetHoverDateFont(TFont* Value) { SetFontOf(FHoverDateFont.get(), Value); }
    TFont* MonthDateFont() const { return FMonthFont.get(); }
    void SetMonthDateFont(TFont* Value) { SetFontOf(FMonthFont.get(), Value); }
    TFont* YearDateFont() const { return FYearFont.get(); }
    void SetYearDateFont(TFont* Value) { SetFontOf(FYearFont.get(), Value); }
    TFont* WeekendFont() const { return FWeekendFont.get(); }
    void SetWeekendFont(TFont* Value) { SetFontOf(FWeekendFont.get(), Value); }
    TFont* DateBeforeFont() const { return FDateBeforeFont.get(); }
    void SetDateBeforeFont(TFont* Value) { SetFontOf(FDateBeforeFont.get(), Value); }
    TFont* DateAfterFont() const { return FDateAfterFont.get(); }
    void SetDateAfterFont(TFont* Value) { SetFontOf(FDateAfterFont.get(), Value); }

    TGDIPFill* DateFill() const { return FDateFill.get(); }
    void SetDateFill(TGDIPFill* Value) { SetFillOf(FDateFill.get(), Value); }
    TGDIPFill* DisabledDateFill() const { return FDisabledDateFill.get(); }
    void SetDisabledDateFill(TGDIPFill* Value) { SetFillOf(FDisabledDateFill.get(), Value); }
    TGDIPFill* DayOfWeekFill() const { return FDayOfWeekFill.get(); }
    void SetDayOfWeekFill(TGDIPFill* Value) { SetFillOf(FDayOfWeekFill.get(), Value); }
    TGDIPFill* SelectedDateFill() const { return FSelectedDateFill.get(); }
    void SetSelectedDateFill(TGDIPFill* Value) { SetFillOf(FSelectedDateFill.get(), Value); }
    TGDIPFill* CurrentDateFill() const { return FCurrentDateFill.get(); }
    void SetCurrentDateFill(TGDIPFill* Value) { SetFillOf(FCurrentDateFill.get(), Value); }
    TGDIPFill* HoverDateFill() const { return FHoverDateFill.get(); }
    void SetHoverDateFill(TGDIPFill* Value) { SetFillOf(FHoverDateFill.get(), Value); }
    TGDIPFill* WeekendFill() const { return FWeekendFill.get(); }
    void SetWeekendFill(TGDIPFill* Value) { SetFillOf(FWeekendFill.get(), Value); }
    TGDIPFill* DateBeforeFill() const { return FDateBeforeFill.get(); }
    void SetDateBeforeFill(TGDIPFill* Value) { SetFillOf(FDateBeforeFill.get(), Value); }
    TGDIPFill* DateAfterFill() const { return FDateAfterFill.get(); }
    void SetDateAfterFill(TGDIPFill* Value) { SetFillOf(FDateAfterFill.get(), Value); }

    TVazSmoothCalendarDateWeekNumbers* WeekNumbers() const { return FWeekNumbers.get(); }
    void SetWeekNumbers(TVazSmoothCalendarDateWeekNumbers* Value);
    TVazSmoothCalendarStartDay StartDay() const { return FStartDay; }
    void SetStartDay(TVazSmoothCalendarStartDay Value) { Store(FStartDay, Value); }
    bool ShowDaysBefore() const { return FShowDaysBefore; }
    void SetShowDaysBefore(bool Value) { Store(FShowDaysBefore, Value); }
    bool ShowDaysAfter() const { return FShowDaysAfter; }
    void SetShowDaysAfter(bool Value) { Store(FShowDaysAfter, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();
    void SetFontOf(TFont* Own, TFont* Value);
    void SetFillOf(TGDIPFill* Own, TGDIPFill* Value);
    // The eleven fonts and nine fills, in one order, for copying.
    std::vector<TFont*> Fonts() const;
    std::vector<TGDIPFill*> Fills() const;
    void CopyVisuals(TVazSmoothCalendarDateAppearance* Source);

    TVazSmoothCalendar* FOwner;
    std::unique_ptr<TGDIPFill> FDayOfWeekFill;
    std::unique_ptr<TFont> FSelectedDateFont;
    std::unique_ptr<TFont> FDateFont;
    std::unique_ptr<TGDIPFill> FSelectedDateFill;
    std::unique_ptr<TFont> FCurrentDateFont;
    std::unique_ptr<TFont> FHoverDateFont;
    std::unique_ptr<TGDIPFill> FDateFill;
    std::unique_ptr<TGDIPFill> FCurrentDateFill;
    std::unique_ptr<TGDIPFill> FHoverDateFill;
    std::unique_ptr<TFont> FDayOfWeekFont;
    std::unique_ptr<TVazSmoothCalendarDateWeekNumbers> FWeekNumbers;
    std::unique_ptr<TFont> FMonthFont;
    std::unique_ptr<TFont> FYearFont;
    TVazSmoothCalendarStartDay FStartDay = TVazSmoothCalendarStartDay::Sunday;
    std::unique_ptr<TFont> FDisabledDateFont;
    std::unique_ptr<TGDIPFill> FDisabledDateFill;
    std::unique_ptr<TFont> FWeekendFont;
    std::unique_ptr<TGDIPFill> FWeekendFill;
    bool FShowDaysBefore = false;
    bool FShowDaysAfter = false;
    std::unique_ptr<TGDIPFill> FDateBeforeFill;
    std::unique_ptr<TGDIPFill> FDateAfterFill;
    std::unique_ptr<TFont> FDateAfterFont;
    std::unique_ptr<TFont> FDateBeforeFont;
};

// ---------------------------------------------------------------------------------------------
// The separate selected dates

class TDisjunctDateTimeItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TDateTime DateTime() const { return FDateTime; }
    void SetDateTime(TDateTime Value) { FDateTime = Value; }
    TVazSmoothCalendar* Calendar() const { return FCalendar; }
    void SetCalendar(TVazSmoothCalendar* Value) { FCalendar = Value; }

private:
    TDateTime FDateTime = 0;
    TVazSmoothCalendar* FCalendar = nullptr;
};

class TDisjunctDateTimeArray : public TCollection {
public:
    TDisjunctDateTimeArray();

    TDisjunctDateTimeItem* Add() { return static_cast<TDisjunctDateTimeItem*>(TCollection::Add()); }
    TDisjunctDateTimeItem* Insert(Integer Index) { return static_cast<TDisjunctDateTimeItem*>(TCollection::Insert(Index)); }
    TDisjunctDateTimeItem* Items(Integer Index) const {
        return static_cast<TDisjunctDateTimeItem*>(TCollection::Items(Index));
    }
    // Fires OnDisjunctArrayChange on every call, nested or not.
    void EndUpdate() override;
    // The first item holding exactly Value, -1 for none.
    Integer IndexOfDate(TDateTime Value) const;

    TNotifyEvent OnDisjunctArrayChange;
};

// Paints the graphic children of a windowed control, from First on (all for nullptr), into DC.
class TWinCtrl : public TWinControl {
public:
    using TWinControl::TWinControl;
    void PaintCtrls(HDC DC, TControl* First) { PaintControls(DC, First); }
};

// ---------------------------------------------------------------------------------------------
// TVazSmoothCalendar

class TVazSmoothCalendar : public TCustomControl, public IVexonStyle, public IVexonTones {
public:
    explicit TVazSmoothCalendar(TComponent* AOwner);
    ~TVazSmoothCalendar() override;
    // From another calendar: the looks and switches, not the month shown.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Selection (the one entry point), separate dates, zoom and navigation.
    void SelectDate(TShiftState Shift, TDateTime Date);
    void SelectDisjunctDates(const std::vector<TDateTime>& ADisjunctDates);
    void ChangeMode(TVazSmoothCalendarDateMode ADateMode);
    void ToggleMode();
    void NextDate();
    void PreviousDate();

    // Grid arithmetic of the month shown.
    Integer GetDayOfWeekColumn(TDateTime Date) const;
    Integer GetCurrentDay(Integer Year, Integer Month) const;
    Integer GetWeekRowCount() const { return WeekRowCount(FCurrentYear, FCurrentMonth); }
    Integer CurrentDay() const { return FCurrentDay; }
    Integer CurrentMonth() const { return FCurrentMonth; }
    Integer CurrentYear() const { return FCurrentYear; }
    Integer CurrentYearFrom() const { return FCurrentYearFrom; }
    Integer CurrentYearTo() const { return FCurrentYearTo; }
    TVazSmoothCalendarDateMode DateMode() const { return FDateMode; }

    // Layout, hit tests and drawing (client coordinates).
    TRect GetInnerClientRect();
    Integer GetShadowOffset();
    TGPRectF GetDayOfWeekRect();
    TGPRectF GetDateAreaRect();
    Double GetCellWidth();
    Double GetCellHeight();
    TGPRectF GetArrowRect(bool Left);
    TGPRectF GetHeaderCaptionRect();
    TGPRectF GetFooterCaptionRect();
    static TGPPointF GetCaptionOffset(TVazSmoothCalendarCaptionLocation Location, Double BandWidth,
                                      Double BandHeight, Double TextWidth, Double TextHeight);
    // The date under a client point, -1 for none.
    TDateTime XYToDate(Integer X, Integer Y);
    void GetStatusAt(Integer X, Integer Y, TDateStatus& Status);

    void DrawBackGround(TGPGraphics* g);
    void DrawHeader(TGPGraphics* g);
    void DrawFooter(TGPGraphics* g);
    void DrawDayOfWeek(TGPGraphics* g);
    void DrawWeekNumbers(TGPGraphics* g);
    void DrawArrow(TGPGraphics* g, bool Left);
    void DrawDays(TGPGraphics* g, Integer Month, Integer Year, Single XPos);
    void DrawMonths(TGPGraphics* g, Integer Year, Single XPos);
    void DrawYears(TGPGraphics* g, Integer YearFrom, Integer YearTo, Single XPos);

    // The form file keeps the last look as "VexonStyle", always written; reading only records it
    // (the colours come with the other properties).
    void DefineProperties(TFiler* Filer) override;

    // Looks.
    void SetComponentStyle(TVexonStyle AStyle) override;
    TVexonStyle GetComponentStyle() const { return FVexonStyle; }
    void SetColorTones(TColorTones ATones) override;
    void LoadFromTheme(const String&) {}
    void SaveToTheme(const String&) {}
    String GetThemeId() const { return "TVazSmoothCalendar"; }

    // Properties.
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { StoreAndSignal(FAnimation, Value); }
    Integer Year() const { return FCurrentYear; }
    void SetYear(Integer Value);
    Integer Month() const { return FCurrentMonth; }
    void SetMonth(Integer Value);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime Value) { StoreAndSignal(FMaxDate, Value); }
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime Value) { StoreAndSignal(FMinDate, Value); }
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value);
    TVazSmoothCalendarDateAppearance* DateAppearance() const { return FDateAppearance.get(); }
    void SetDateAppearance(TVazSmoothCalendarDateAppearance* Value);
    TGDIPStatus* StatusAppearance() const { return FStatusAppearance.get(); }
    void SetStatusAppearance(TGDIPStatus* Value);
    TVazSmoothCalendarHeader* Header() const { return FHeader.get(); }
    void SetHeader(TVazSmoothCalendarHeader* Value);
    TVazSmoothCalendarFooter* Footer() const { return FFooter.get(); }
    void SetFooter(TVazSmoothCalendarFooter* Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { StoreAndSignal(FTransparent, Value); }
    String Version() const { return "2.3.1.0"; }
    void SetVersion(const String&) {}
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value) { StoreAndSignal(FShowFocus, Value); }
    bool ShowCurrentDate() const { return FShowCurrentDate; }
    void SetShowCurrentDate(bool Value) { StoreAndSignal(FShowCurrentDate, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { StoreAndSignal(FFocusColor, Value); }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value) { StoreAndSignal(FMultiSelect, Value); }
    bool DisjunctDaySelect() const { return FDisjunctDaySelect; }
    void SetDisjunctDaySelect(bool Value) { StoreAndSignal(FDisjunctDaySelect, Value); }
    bool SingleFillSelection() const { return FSingleFillSelection; }
    void SetSingleFillSelection(bool Value) { StoreAndSignal(FSingleFillSelection, Value); }
    bool KeyBoardDateModeToggle() const { return FKeyBoardDateModeToggle; }
    void SetKeyBoardDateModeToggle(bool Value) { StoreAndSignal(FKeyBoardDateModeToggle, Value); }
    TCursor StatusCursor() const { return FStatusCursor; }
    void SetStatusCursor(TCursor Value) { FStatusCursor = Value; }

    TDateTime HoveredDate() const { return FHoverDate; }
    void SetHoveredDate(TDateTime Value) { StoreAndSignal(FHoverDate, Value); }
    TDateTime StartDate() const { return GetStartDate(); }
    void SetStartDate(TDateTime Value) { SetRangeEnd(FStartDate, Value); }
    TDateTime EndDate() const { return GetEndDate(); }
    void SetEndDate(TDateTime Value) { SetRangeEnd(FEndDate, Value); }
    TDateTime GetStartDate() const { return std::min(FStartDate, FEndDate); }
    TDateTime GetEndDate() const { return std::max(FStartDate, FEndDate); }
    TDateTime SelectedDate() const { return FSelectedDate; }
    // Selects the whole day without firing selection events.
    void SetSelectedDate(TDateTime Value);
    TDisjunctDateTimeArray* DisjunctDates() const { return FDisjunctDays.get(); }
    Integer OriginalMonth() const { return FOriginalMonth; }
    void SetOriginalMonth(Integer Value) { FOriginalMonth = Value; }
    TDateTime FocusDate() const { return FFocusDate; }
    virtual void SetFocusDate(TDateTime Value) { FFocusDate = Value; }
    TVazSmoothCalendarDateRange SelectedDateRange() const { return FSelectedDateRange; }
    void SetSelectedDateRange(TVazSmoothCalendarDateRange Value) { FSelectedDateRange = Value; }
    // The year spinner beside the header caption (hidden until the mouse is near it).
    TUpDown* UpDown() const { return FUpDown; }

    TVazSmoothCalendarBeforeDateSelectedEvent OnBeforeSelectDate;
    TVazSmoothCalendarDateSelectedEvent OnSelectDate;
    TVazSmoothCalendarMultiDateSelectedEvent OnSelectMultiDate;
    TVazSmoothCalendarDisjunctDateSelectedEvent OnSelectDisjunctDate;
    TVazSmoothCalendarDateModeChangedEvent OnDateModeChanged;
    TVazSmoothCalendarMonthChangedEvent OnMonthChanged;
    TVazSmoothCalendarYearChangedEvent OnYearChanged;
    TVazSmoothCalendarYearRangeChangedEvent OnYearRangeChanged;
    TVazSmoothCalendarCurrentDayClickEvent OnCurrentDayClick;
    TVazSmoothCalendarDateHintEvent OnDateHint;
    TVazSmoothCalendarDateEvent OnDateDblClick;
    TVazSmoothCalendarDateFillEvent OnDateFill;
    TVazSmoothCalendarNormalDateFillEvent OnMonthFill;
    TVazSmoothCalendarNormalDateFillEvent OnYearFill;
    TVazSmoothCalendarDateTextEvent OnGetDateText;
    TVazSmoothCalendarGetWeekDayNameEvent OnGetWeekDayName;
    TVazSmoothCalendarGetMonthNameEvent OnGetMonthName;
    TVazSmoothCalendarGetYearNameEvent OnGetYearName;
    TVazSmoothCalendarGetTextEvent OnGetHeaderText;
    TVazSmoothCalendarGetTextEvent OnGetFooterText;
    TVazSmoothCalendarGetDateStatusEvent OnDateStatus;
    TVazSmoothCalendarStatusClickEvent OnDateStatusClick;
    TNotifyEvent OnChange;

protected:
    virtual void DoMonthChanged(TObject* Sender, Integer Month);
    virtual void DoYearChanged(TObject* Sender, Integer Year);
    virtual void DoYearRangeChanged(TObject* Sender, Integer YearFrom, Integer YearTo);
    virtual void DoDateDblClick(TDateTime Date);

    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void PaintWindow(HDC DC) override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

    // Invalidates, then fires OnChange.
    void SignalChange();
    // The week number of each row of the month shown.
    std::vector<Word> WeekNumbersShown() const;
    void AnimateTimerTick(TObject* Sender);
    // One step of Pos toward Target by Speed (at least 1, on whole numbers); false once arrived.
    static bool AnimateValue(Single& Pos, Single Target, Single Speed, Single Threshold);

    // State a descendant (and the tests) may read; names as the design has them.
    bool FBlockEvents = false;
    TVexonStyle FVexonStyle = TVexonStyle::tsOffice2003Blue;
    TShiftState FShift;
    bool FMetroStyle = false;
    Cardinal FTick = 0;
    bool FLoading = false;
    std::unique_ptr<TDisjunctDateTimeArray> FDisjunctDays;
    TUpDown* FUpDown = nullptr;
    Integer FMx = 0, FMy = 0;
    bool FMultiDateSet = false;
    bool FMouseDown = false;
    bool FFocused = false;
    bool FDesignTime = false;
    std::vector<TGPRectF> arrMulti;
    Integer FRows = 0;
    TVazSmoothCalendarDateMode FTempDateMode = TVazSmoothCalendarDateMode::dmDay;
    TVazSmoothCalendarDateMode FDateMode = TVazSmoothCalendarDateMode::dmDay;
    bool FAnimateDateMode = false;
    bool FAnimateDayOpc = false;
    bool FAnimateOpacity = false;
    bool FAnimate = false;
    bool Fanimating = false;
    Single FStartPos = 0, FCurrentPos = 0, FPosTo = 0;
    Byte FYearOpc = 0, FYearOpcTo = 0, FDayOpc = 255, FDayOpcTo = 0, FMonthOpc = 0, FMonthOpcTo = 0,
         FWeekNumberOpc = 255, FWeekNumberOpcTo = 0;
    std::unique_ptr<TTimer> FAnimateTimer;
    TDateTime FStartDate = 0, FEndDate = 0;
    TVazSmoothCalendarDateRange FSelectedDateRange = TVazSmoothCalendarDateRange::drSingledate;
    TDateTime FHoverDate = 0;
    TDateTime FFocusDate = 0;
    TDateTime FSelectedDate = 0;
    TDateTime FCurrentDate = 0;
    std::unique_ptr<TGDIPFill> FFill;
    bool FTransparent = false;
    std::unique_ptr<TVazSmoothCalendarHeader> FHeader;
    Integer FNextYearFrom = 0, FNextYearTo = 0;
    Integer FCurrentYearFrom = 0, FCurrentYearTo = 0;
    Integer FNextYear = 0;
    Integer FCurrentYear = 0;
    Integer FYear = 0;
    Integer FNextMonth = 0;
    Integer FCurrentMonth = 0;
    Integer FMonth = 0;
    Integer FCurrentDay = 0;
    std::unique_ptr<TVazSmoothCalendarDateAppearance> FDateAppearance;
    std::unique_ptr<TVazSmoothCalendarFooter> FFooter;
    bool FAnimation = true;
    bool FShowFocus = true;
    TColor FFocusColor = 0;
    bool FMultiSelect = false;
    bool FShowCurrentDate = true;
    bool FKeyBoardDateModeToggle = true;
    TDateTime FMaxDate = 0, FMinDate = 0;
    std::unique_ptr<TGDIPStatus> FStatusAppearance;
    bool FDisjunctDaySelect = false;
    bool FSingleFillSelection = false;
    TCursor FStatusCursor = crHandPoint;
    Integer FOriginalMonth = 0;
    bool FDisableInteraction = false;
    bool FArrowLeftVisible = true, FArrowRightVisible = true;
    TNotifyEvent FArrowLeftClick, FArrowRightClick;
    bool FAllowToggle = true;

private:
    // Every year of a page (the year shown and the eleven after it) is one the calendar draws.
    static constexpr Integer FirstYear = 1900;
    static constexpr Integer LastPageYear = 9999 - 11;
    static bool ShowableYear(Integer Year) { return Year >= FirstYear && Year <= LastPageYear; }

    // One month's grid: cell indices First..Last, index 1 the 1st of the month.
    struct TMonthGrid {
        Integer Year = 0, Month = 0, Days = 0, First = 1, Last = 0;
        TDateTime FirstOfMonth = 0;
        TDateTime DateOf(Integer Index) const { return FirstOfMonth + Index - 1; }
    };
    TMonthGrid MonthGrid(Integer Year, Integer Month) const;
    Integer WeekRowCount(Integer Year, Integer Month) const;
    // The shown month and year page, and the "before the step" copies, at once.
    void SettleNavigation();
    // Starts the slide of a month, year or page step toward Target (minus or plus the width).
    void StartSlide(Single Target);
    void StopSlide();
    void SetRangeEnd(TDateTime& Field, TDateTime Value);
    template <typename T>
    void StoreAndSignal(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        SignalChange();
    }
    void SubObjectChanged(TObject*) { SignalChange(); }
    void DoSelectDate(TVazSmoothCalendarDateMode Mode, TDateTime Date);
    void SetModeTargets(TVazSmoothCalendarDateMode Mode);
    void JumpOpacities();
    bool SelectableInDay(TDateTime Date) const;
    void CenterUpDown(Integer Position);
    bool AnimateLayerOpacity(Byte& Opacity, Byte Target);

    // Layout of the zoom level Mode (day mode with Rows week rows).
    struct TLayout {
        TRect R;                  // the client rectangle inside the border
        Integer S = 0;            // shadow offset
        Integer HH = 0, FH = 0;   // header and footer heights as shown
        Integer WN = 0;           // week-number column as shown
        TGPRectF DayNames;        // the row of day names
        TGPRectF Area;            // the grid
        Double W = 0, H = 0;      // cell size
    };
    TLayout Layout(TGPGraphics* g, TVazSmoothCalendarDateMode Mode, Integer Rows);
    TLayout ShownLayout();
    // One cell of the month or year grid as its chooser fills it.
    struct TGridCell {
        TDateTime Date = 0;
        TVazSmoothCalendarDateKind Kind = TVazSmoothCalendarDateKind::dkNormal;
        String Text;
    };

    // Drawing helpers (the calendar's Paint unit).
    String HeaderCaption();
    void DrawRangeRuns(TGPGraphics* g, const TMonthGrid& Grid, const TLayout& L, Single XPos);
    void DrawStatusBubbles(TGPGraphics* g, const TMonthGrid& Grid, const TLayout& L, Single XPos);
    void DrawGridCells(TGPGraphics* g, const TLayout& L, Single XPos, bool Months,
                       const std::function<void(Integer K, TGridCell& Cell)>& Choose);
    bool IsDisjunct(TDateTime Date) const;
    static bool IsWeekend(TDateTime Date);
    template <typename Visit>
    void ForEachCell(const TMonthGrid& Grid, Visit&& Visitor);

    // Input helpers (the calendar's Mouse unit).
    void GoToToday(TShiftState Shift);
    void KeyMove(Word Key, TShiftState Shift);
    void UpdateYearSpinner(Integer X, Integer Y);
    void UpDownChanging(TObject* Sender, bool& AllowChange, Integer NewValue, TUpDownDirection Direction);
    void CMHintShow(TMessage& Message);
};
