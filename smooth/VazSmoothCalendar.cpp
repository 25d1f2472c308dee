// The calendar's data: creation, the date model, zoom levels, navigation by month, year and
// year page, and selection.
#include "smooth/VazSmoothCalendar.h"

#include <algorithm>

#include "platform/rtl/DateUtils.h"

namespace {

using enum TVazSmoothCalendarDateMode;


bool Designing(TComponent* C) { return C && C->ComponentState().Contains(TComponentStateItem::csDesigning); }

}  // namespace

TVazSmoothCalendar::TVazSmoothCalendar(TComponent* AOwner) : TCustomControl(AOwner) {
    FDesignTime = Designing(AOwner) && !AOwner->ComponentState().Contains(TComponentStateItem::csReading) &&
                  !AOwner->ComponentState().Contains(TComponentStateItem::csLoading);
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    FControlStyle.Exclude(TControlStyleItem::csOpaque);

    FAnimateTimer = std::make_unique<TTimer>(nullptr);
    FAnimateTimer->SetInterval(10);
    FAnimateTimer->SetEnabled(!Designing(AOwner));
    FAnimateTimer->SetOnTimer([this](TObject* Sender) { AnimateTimerTick(Sender); });

    const TNotifyEvent Changed = [this](TObject* Sender) { SubObjectChanged(Sender); };
    FFill = std::make_unique<TGDIPFill>();
    FFill->OnChange = Changed;
    FDateAppearance = std::make_unique<TVazSmoothCalendarDateAppearance>(this);
    FDateAppearance->OnChange = Changed;
    FStatusAppearance = std::make_unique<TGDIPStatus>();
    FStatusAppearance->OnChange = Changed;
    FHeader = std::make_unique<TVazSmoothCalendarHeader>(this);
    FHeader->OnChange = Changed;
    FFooter = std::make_unique<TVazSmoothCalendarFooter>(this);
    FFooter->OnChange = Changed;
    SetDoubleBuffered(true);
    if (FDesignTime) {
        FStatusAppearance->Fill()->SetColor(clRed);
        FStatusAppearance->Fill()->SetGradientType(TVazGradientType::gtSolid);
        FStatusAppearance->Fill()->SetBorderColor(clGray);
        FStatusAppearance->Font()->SetColor(clWhite);
    }
    SetBounds(Left(), Top(), 257, 249);

    const TDateTime Today = ::Date();
    FYear = FCurrentYear = std::clamp<Integer>(YearOf(Today), FirstYear, LastPageYear);
    FMonth = FCurrentMonth = MonthOf(Today);
    FCurrentYearFrom = FCurrentYear;
    FCurrentYearTo = FCurrentYear + 11;
    SettleNavigation();
    FCurrentDate = Today;
    FCurrentDay = DayOf(Today);
    FFocusDate = Today;

    FUpDown = new TUpDown(this);
    FUpDown->SetVisible(false);
    FUpDown->SetBounds(0, 0, FUpDown->Width() - 2, FUpDown->Height() - 4);
    FUpDown->SetMin(FCurrentYear - 10);
    FUpDown->SetMax(FCurrentYear + 10);
    FUpDown->SetPosition(FCurrentYear);
    FUpDown->OnChangingEx = [this](TObject* Sender, bool& AllowChange, Integer NewValue, TUpDownDirection Direction) {
        UpDownChanging(Sender, AllowChange, NewValue, Direction);
    };

    FDisjunctDays = std::make_unique<TDisjunctDateTimeArray>();
    FDisjunctDays->OnDisjunctArrayChange = Changed;
    SetTabStop(true);
    if (FDesignTime) SetComponentStyle(TVexonStyle::tsOffice2007Luna);
}

TVazSmoothCalendar::~TVazSmoothCalendar() {
    // The timer and sub-objects go before the window and its children.
    FAnimateTimer.reset();
    FDisjunctDays->OnDisjunctArrayChange = nullptr;
}

void TVazSmoothCalendar::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendar*>(Source);
    if (!S) return;
    FSingleFillSelection = S->FSingleFillSelection;
    FFill->Assign(S->FFill.get());
    FTransparent = S->FTransparent;
    FHeader->Assign(S->FHeader.get());
    FDateAppearance->Assign(S->FDateAppearance.get());
    FFooter->Assign(S->FFooter.get());
    FShowFocus = S->FShowFocus;
    FFocusColor = S->FFocusColor;
    FMultiSelect = S->FMultiSelect;
    FDisjunctDaySelect = S->FDisjunctDaySelect;
    SignalChange();
}

// The year before the month: the month shown is one of that year.
const TPropTable* TVazSmoothCalendar::PublishedProperties() const {
    using C = TVazSmoothCalendar;
    static const TPropTable Table(
        TCustomControl::PublishedProperties(),
        {BooleanProp("Animation", &C::Animation, &C::SetAnimation, true),
         IntegerProp("Year", &C::Year, &C::SetYear),
         IntegerProp("Month", &C::Month, &C::SetMonth),
         FloatProp("MaxDate", &C::MaxDate, &C::SetMaxDate, 0.0),
         FloatProp("MinDate", &C::MinDate, &C::SetMinDate, 0.0),
         ObjectProp("Fill", &C::Fill),
         ObjectProp("DateAppearance", &C::DateAppearance),
         ObjectProp("StatusAppearance", &C::StatusAppearance),
         ObjectProp("Header", &C::Header),
         ObjectProp("Footer", &C::Footer),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, false),
         StringProp("Version", &C::Version, &C::SetVersion),
         BooleanProp("ShowFocus", &C::ShowFocus, &C::SetShowFocus, true),
         BooleanProp("ShowCurrentDate", &C::ShowCurrentDate, &C::SetShowCurrentDate, true),
         IntegerProp("FocusColor", &C::FocusColor, &C::SetFocusColor, 0),
         BooleanProp("MultiSelect", &C::MultiSelect, &C::SetMultiSelect, false),
         BooleanProp("DisjunctDaySelect", &C::DisjunctDaySelect, &C::SetDisjunctDaySelect, false),
         BooleanProp("SingleFillSelection", &C::SingleFillSelection, &C::SetSingleFillSelection, false),
         IntegerProp("StatusCursor", &C::StatusCursor, &C::SetStatusCursor, crHandPoint),
         PublishedTabStop(true)});
    return &Table;
}

void TVazSmoothCalendar::DefineProperties(TFiler* Filer) {
    Filer->DefineProperty(
        "VexonStyle", [this](TReader* Reader) { FVexonStyle = TVexonStyle(Reader->ReadInteger()); },
        [this](TWriter* Writer) { Writer->WriteInteger(Integer(FVexonStyle)); }, true);
}

void TVazSmoothCalendar::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WindowClass.style &= ~CS_DROPSHADOW;
}

void TVazSmoothCalendar::SignalChange() {
    Invalidate();
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Grid arithmetic

Integer TVazSmoothCalendar::GetDayOfWeekColumn(TDateTime Date) const {
    Integer D = DayOfWeek(Date) - Integer(FDateAppearance->StartDay());
    return D <= 0 ? D + 7 : D;
}

Integer TVazSmoothCalendar::GetCurrentDay(Integer Year, Integer Month) const {
    return std::min<Integer>(FCurrentDay, DaysInAMonth(Word(Year), Word(Month)));
}

TVazSmoothCalendar::TMonthGrid TVazSmoothCalendar::MonthGrid(Integer Year, Integer Month) const {
    TMonthGrid G;
    G.Year = Year;
    G.Month = Month;
    G.Days = DaysInAMonth(Word(Year), Word(Month));
    G.FirstOfMonth = EncodeDate(Word(Year), Word(Month), 1);
    G.First = FDateAppearance->ShowDaysBefore() ? 2 - GetDayOfWeekColumn(G.FirstOfMonth) : 1;
    G.Last = FDateAppearance->ShowDaysAfter() ? G.Days + 7 - GetDayOfWeekColumn(G.DateOf(G.Days)) : G.Days;
    return G;
}

Integer TVazSmoothCalendar::WeekRowCount(Integer Year, Integer Month) const {
    const TMonthGrid G = MonthGrid(Year, Month);
    // Rows end after column 7; a last row that does not reach column 7 still counts.
    const Integer Leading = GetDayOfWeekColumn(G.FirstOfMonth) - 1;
    return (Leading + G.Days + 6) / 7;
}

// ---------------------------------------------------------------------------------------------
// Selection

bool TVazSmoothCalendar::SelectableInDay(TDateTime Date) const {
    const TDateTime Lo = FMinDate != 0 ? FMinDate : Date;
    const TDateTime Hi = FMaxDate != 0 ? FMaxDate : Date;
    return Date >= Lo && Date <= Hi;
}

void TVazSmoothCalendar::SelectDate(TShiftState Shift, TDateTime Date) {
    using enum TShiftStateItem;
    bool Allow = true;
    if (OnBeforeSelectDate && !FBlockEvents) OnBeforeSelectDate(this, FDateMode, Date, Allow);
    if (!Allow || Date == -1) return;
    if (FDateMode == dmDay && !SelectableInDay(Date)) return;

    if (Shift.Contains(ssShift) && FDateMode == dmDay && FMultiSelect) {
        FDisjunctDays->Clear();
        // Without an anchor the range starts at the date itself.
        if (FStartDate <= 0) FStartDate = Date;
        FEndDate = Date;
        FSelectedDateRange = TVazSmoothCalendarDateRange::drMultiDates;
        if (!FBlockEvents && OnSelectMultiDate) OnSelectMultiDate(this, FDateMode, GetStartDate(), GetEndDate());
        FHoverDate = -1;
    } else if (Shift.Contains(ssCtrl) && FDateMode == dmDay && FMultiSelect && FDisjunctDaySelect) {
        FStartDate = FEndDate = Date;
        const Integer Index = FDisjunctDays->IndexOfDate(Date);
        if (Index >= 0) {
            FDisjunctDays->Delete(Index);
        } else {
            TDisjunctDateTimeItem* Item = FDisjunctDays->Add();
            Item->SetDateTime(Date);
            Item->SetCalendar(this);
        }
        FSelectedDateRange = TVazSmoothCalendarDateRange::drSingledate;
        if (!FBlockEvents && OnSelectDisjunctDate) OnSelectDisjunctDate(this, FDateMode, FDisjunctDays.get());
        FHoverDate = -1;
    } else {
        FDisjunctDays->BeginUpdate();
        FDisjunctDays->Clear();
        TDisjunctDateTimeItem* Item = FDisjunctDays->Add();
        Item->SetDateTime(Date);
        Item->SetCalendar(this);
        FDisjunctDays->EndUpdate();
        FSelectedDateRange = TVazSmoothCalendarDateRange::drSingledate;
        FStartDate = FEndDate = Date;

        // The month shown follows the date, within the years the calendar draws.
        Integer Year = YearOf(Date), Month = MonthOf(Date);
        if (Year < FirstYear) Year = FirstYear, Month = 1;
        Year = std::min(Year, LastPageYear);
        if (Year != FCurrentYear) {
            FCurrentYear = Year;
            if (!FBlockEvents) DoYearChanged(this, Year);
        }
        FCurrentYearFrom = FNextYearFrom = Year;
        FCurrentYearTo = FNextYearTo = Year + 11;
        FNextYear = FCurrentYear;
        if (Month != FCurrentMonth) {
            FCurrentMonth = Month;
            if (!FBlockEvents) DoMonthChanged(this, Month);
        }
        FNextMonth = FCurrentMonth;
        FCurrentDay = DayOf(Date);
        FSelectedDate = Date;
        SetFocusDate(Date);
        FHoverDate = -1;

        // The event tells the zoom level the date was picked in: before the zoom change without
        // animation, and after it with (an animated change keeps FDateMode until its fade ends).
        const TVazSmoothCalendarDateMode Picked = FDateMode;
        if (!FAnimation && !FBlockEvents) DoSelectDate(Picked, Date);
        ChangeMode(Picked == dmYear ? dmMonth : dmDay);
        if (FAnimation && !FBlockEvents) DoSelectDate(Picked, Date);
    }
    SignalChange();
}

void TVazSmoothCalendar::DoSelectDate(TVazSmoothCalendarDateMode Mode, TDateTime Date) {
    CenterUpDown(YearOf(Date));
    if (OnSelectDate) OnSelectDate(this, Mode, Date);
}

void TVazSmoothCalendar::CenterUpDown(Integer Position) {
    FLoading = true;
    FUpDown->SetMin(FCurrentYear - 10);
    FUpDown->SetMax(FCurrentYear + 10);
    FUpDown->SetPosition(Position);
    FLoading = false;
}

void TVazSmoothCalendar::SetSelectedDate(TDateTime Value) {
    FBlockEvents = true;
    try {
        SelectDate({}, DateOf(Value));
    } catch (...) {
        FBlockEvents = false;
        throw;
    }
    FBlockEvents = false;
}

void TVazSmoothCalendar::SelectDisjunctDates(const std::vector<TDateTime>& ADisjunctDates) {
    if (!FMultiSelect || !FDisjunctDaySelect) return;
    FDisjunctDays->BeginUpdate();
    FDisjunctDays->Clear();
    for (TDateTime D : ADisjunctDates) {
        TDisjunctDateTimeItem* Item = FDisjunctDays->Add();
        Item->SetDateTime(DateOf(D));
        Item->SetCalendar(this);
    }
    FDisjunctDays->EndUpdate();
    FSelectedDateRange = TVazSmoothCalendarDateRange::drSingledate;
    if (OnSelectDisjunctDate) OnSelectDisjunctDate(this, FDateMode, FDisjunctDays.get());
    FHoverDate = -1;
    SignalChange();
}

void TVazSmoothCalendar::SetRangeEnd(TDateTime& Field, TDateTime Value) {
    if (Field == Value) return;
    Field = Value;
    FSelectedDateRange = TVazSmoothCalendarDateRange::drMultiDates;
    // The second of two assignments tells the range.
    if (FMultiDateSet) {
        if (OnSelectMultiDate) OnSelectMultiDate(this, FDateMode, GetStartDate(), GetEndDate());
        FMultiDateSet = false;
    } else {
        FMultiDateSet = true;
    }
    SignalChange();
}

// ---------------------------------------------------------------------------------------------
// Setters

void TVazSmoothCalendar::SetYear(Integer Value) {
    Value = std::clamp(Value, FirstYear, LastPageYear);
    FYear = FCurrentYear = Value;
    FCurrentYearFrom = Value;
    FCurrentYearTo = Value + 11;
    // No slide: the picture before the change is the new one.
    SettleNavigation();
    FLoading = true;
    FUpDown->SetMin(Value - 10);
    FUpDown->SetMax(Value + 10);
    FUpDown->SetPosition(Value);
    FLoading = false;
    SignalChange();
}

void TVazSmoothCalendar::SetMonth(Integer Value) {
    Value = std::clamp(Value, 1, 12);
    FMonth = FCurrentMonth = Value;
    SettleNavigation();
    SignalChange();
}

void TVazSmoothCalendar::SetFill(TGDIPFill* Value) {
    if (!Value || Value == FFill.get()) return;
    FFill->Assign(Value);
    SignalChange();
}

void TVazSmoothCalendar::SetDateAppearance(TVazSmoothCalendarDateAppearance* Value) {
    if (!Value || Value == FDateAppearance.get()) return;
    FDateAppearance->Assign(Value);
    SignalChange();
}

void TVazSmoothCalendar::SetStatusAppearance(TGDIPStatus* Value) {
    if (!Value || Value == FStatusAppearance.get()) return;
    FStatusAppearance->Assign(Value);
    SignalChange();
}

void TVazSmoothCalendar::SetHeader(TVazSmoothCalendarHeader* Value) {
    if (!Value || Value == FHeader.get()) return;
    FHeader->Assign(Value);
    SignalChange();
}

void TVazSmoothCalendar::SetFooter(TVazSmoothCalendarFooter* Value) {
    if (!Value || Value == FFooter.get()) return;
    FFooter->Assign(Value);
    SignalChange();
}

// ---------------------------------------------------------------------------------------------
// Zoom levels

void TVazSmoothCalendar::SetModeTargets(TVazSmoothCalendarDateMode Mode) {
    FDayOpcTo = Mode == dmDay ? 255 : 0;
    FMonthOpcTo = Mode == dmMonth ? 255 : 0;
    FYearOpcTo = Mode == dmYear ? 255 : 0;
    FWeekNumberOpcTo = Mode == dmDay ? 255 : 0;
}

void TVazSmoothCalendar::JumpOpacities() {
    FDayOpc = FDayOpcTo;
    FMonthOpc = FMonthOpcTo;
    FYearOpc = FYearOpcTo;
    FWeekNumberOpc = FWeekNumberOpcTo;
}

void TVazSmoothCalendar::ChangeMode(TVazSmoothCalendarDateMode ADateMode) {
    if (FTempDateMode != FDateMode) return;  // a fade is running
    bool Allow = true;
    if (OnDateModeChanged) OnDateModeChanged(this, FDateMode, ADateMode, Allow);
    if (!Allow) return;
    FTempDateMode = ADateMode;
    SetModeTargets(ADateMode);
    if (FAnimation) {
        FAnimateDateMode = true;
        FAnimate = true;
    } else {
        JumpOpacities();
        FDateMode = ADateMode;
        SignalChange();
    }
}

void TVazSmoothCalendar::ToggleMode() {
    if (!FAllowToggle || FTempDateMode != FDateMode) return;
    ChangeMode(FDateMode == dmDay ? dmMonth : FDateMode == dmMonth ? dmYear : dmDay);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TVazSmoothCalendar::SettleNavigation() {
    FNextYear = FCurrentYear;
    FNextMonth = FCurrentMonth;
    FNextYearFrom = FCurrentYearFrom;
    FNextYearTo = FCurrentYearTo;
}

void TVazSmoothCalendar::NextDate() {
    if (FDisableInteraction) return;
    if (FAnimate) StopSlide();
    switch (FDateMode) {
        case dmDay:
            if (FCurrentMonth == 12) {
                if (!ShowableYear(FCurrentYear + 1)) return;
                FCurrentMonth = 1;
                ++FCurrentYear;
                ++FCurrentYearFrom;
                ++FCurrentYearTo;
                DoYearChanged(this, FCurrentYear);
            } else {
                ++FCurrentMonth;
            }
            DoMonthChanged(this, FCurrentMonth);
            break;
        case dmMonth:
            if (!ShowableYear(FCurrentYear + 1)) return;
            ++FCurrentYear;
            ++FCurrentYearFrom;
            ++FCurrentYearTo;
            DoYearChanged(this, FCurrentYear);
            break;
        case dmYear:
            // The last year of a page is the first of the next.
            if (!ShowableYear(FCurrentYearFrom + 11)) return;
            FCurrentYearFrom += 11;
            FCurrentYearTo += 11;
            DoYearRangeChanged(this, FCurrentYearFrom, FCurrentYearTo);
            break;
    }
    StartSlide(-Single(ClientWidth()));
}

void TVazSmoothCalendar::PreviousDate() {
    if (FDisableInteraction) return;
    if (FAnimate) StopSlide();
    switch (FDateMode) {
        case dmDay:
            if (FCurrentMonth == 1) {
                if (!ShowableYear(FCurrentYear - 1)) return;
                FCurrentMonth = 12;
                --FCurrentYear;
                --FCurrentYearFrom;
                --FCurrentYearTo;
                DoYearChanged(this, FCurrentYear);
            } else {
                --FCurrentMonth;
            }
            DoMonthChanged(this, FCurrentMonth);
            break;
        case dmMonth:
            if (!ShowableYear(FCurrentYear - 1)) return;
            --FCurrentYear;
            --FCurrentYearFrom;
            --FCurrentYearTo;
            DoYearChanged(this, FCurrentYear);
            break;
        case dmYear: {
            const Integer From = std::max(FirstYear, FCurrentYearFrom - 11);
            if (From == FCurrentYearFrom) return;
            FCurrentYearFrom = From;
            FCurrentYearTo = From + 11;
            DoYearRangeChanged(this, FCurrentYearFrom, FCurrentYearTo);
            break;
        }
    }
    StartSlide(Single(ClientWidth()));
}

void TVazSmoothCalendar::StartSlide(Single Target) {
    FPosTo = Target;
    FStartPos = -Target;
    FWeekNumberOpc = 0;
    FWeekNumberOpcTo = 255;
    if (FAnimation) {
        FAnimate = true;
        return;
    }
    FCurrentPos = FPosTo = 0;
    SettleNavigation();
    FWeekNumberOpc = 255;
    SignalChange();
}

void TVazSmoothCalendar::StopSlide() {
    // Ends at once what a running slide would end with, so the next one moves its full width.
    FAnimate = false;
    Fanimating = false;
    FCurrentPos = FPosTo = 0;
    SettleNavigation();
    FWeekNumberOpc = FWeekNumberOpcTo;
}

// ---------------------------------------------------------------------------------------------
// Events

void TVazSmoothCalendar::DoMonthChanged(TObject* Sender, Integer Month) {
    if (OnMonthChanged) OnMonthChanged(Sender, Month);
}

void TVazSmoothCalendar::DoYearChanged(TObject* Sender, Integer Year) {
    if (OnYearChanged) OnYearChanged(Sender, Year);
}

void TVazSmoothCalendar::DoYearRangeChanged(TObject* Sender, Integer YearFrom, Integer YearTo) {
    if (OnYearRangeChanged) OnYearRangeChanged(Sender, YearFrom, YearTo);
}

void TVazSmoothCalendar::DoDateDblClick(TDateTime Date) {
    if (OnDateDblClick) OnDateDblClick(this, Date);
}
