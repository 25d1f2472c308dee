// The calendar's input: clicks on the arrows, captions and cells, hover, Shift-drag ranges,
// swipes, the keys, the year spinner of the header, hints and focus.
#include <algorithm>
#include <cmath>

#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "smooth/VazSmoothCalendar.h"

namespace {

using enum TVazSmoothCalendarDateMode;

bool Inside(const TGPRectF& R, Integer X, Integer Y) {
    return R.Width > 0 && R.Height > 0 && X >= R.X && X < R.X + R.Width && Y >= R.Y && Y < R.Y + R.Height;
}

// A date of Year and Month with Day, capped at the month's length.
TDateTime CappedDate(Integer Year, Integer Month, Integer Day) {
    return EncodeDate(Word(Year), Word(Month), Word(std::min<Integer>(Day, DaysInAMonth(Word(Year), Word(Month)))));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Messages

void TVazSmoothCalendar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            // Paint covers everything over the parent's picture.
            Message.Result = 1;
            return;
        case WM_GETDLGCODE:
            Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0;
            return;
        case WM_LBUTTONDBLCLK: {
            TCustomControl::WndProc(Message);
            const TDateTime D = XYToDate(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
            if (D != -1) DoDateDblClick(D);
            return;
        }
        case CM_HINTSHOW:
            CMHintShow(Message);
            return;
        case CM_MOUSELEAVE:
            TCustomControl::WndProc(Message);
            FHoverDate = -1;
            SignalChange();
            return;
    }
    TCustomControl::WndProc(Message);
}

void TVazSmoothCalendar::CMHintShow(TMessage& Message) {
    if (FHoverDate <= 0) {
        TCustomControl::WndProc(Message);
        return;
    }
    auto& Info = *reinterpret_cast<THintInfo*>(Message.LParam);
    String Hint = FormatDateTime("dd/mm/yyyy", FHoverDate);
    if (OnDateHint) OnDateHint(this, FHoverDate, Hint);
    Info.HintStr = Hint;
    Info.ReshowTimeout = 0;
    Message.Result = 0;
}

void TVazSmoothCalendar::Resize() {
    TCustomControl::Resize();
    const Integer Least = FHeader->GetHeight() + FFooter->GetHeight();
    if (Height() < Least || Width() < Least)
        SetBounds(Left(), Top(), std::max(Width(), Least), std::max(Height(), Least));
}

void TVazSmoothCalendar::DoEnter() {
    TCustomControl::DoEnter();
    FFocused = true;
    SignalChange();
}

void TVazSmoothCalendar::DoExit() {
    TCustomControl::DoExit();
    FFocused = false;
    SignalChange();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TVazSmoothCalendar::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (CanFocus()) SetFocus();
    FTick = Cardinal(GetTickCount());
    TDateStatus Status;
    GetStatusAt(X, Y, Status);
    if (Status.Found) return;  // reported when the button comes up
    FMouseDown = true;
    FMx = X;
    FMy = Y;
    const bool ArrowsShown = FHeader->Visible() && FHeader->ArrowsVisible();
    const bool OnLeftArrow = ArrowsShown && FArrowLeftVisible && Inside(GetArrowRect(true), X, Y);
    const bool OnRightArrow = ArrowsShown && FArrowRightVisible && Inside(GetArrowRect(false), X, Y);
    // While a slide moves only the arrows answer.
    if (Fanimating && !OnLeftArrow && !OnRightArrow) return;

    if (FFooter->CurrentDateCaption() && FFooter->Visible() && Inside(GetFooterCaptionRect(), X, Y)) {
        GoToToday(Shift);
        return;
    }
    if (Inside(GetHeaderCaptionRect(), X, Y)) {
        ToggleMode();
        return;
    }
    StopSlide();
    SetHoveredDate(-1);
    if (OnLeftArrow) {
        PreviousDate();
        if (FArrowLeftClick) FArrowLeftClick(this);
        return;
    }
    if (OnRightArrow) {
        NextDate();
        if (FArrowRightClick) FArrowRightClick(this);
        return;
    }
    const TDateTime D = XYToDate(X, Y);
    bool Allow = true;
    if (D == DateOf(FCurrentDate) && OnCurrentDayClick) OnCurrentDayClick(this, Allow);
    if (D != -1) {
        if (FDateMode == dmMonth) DoMonthChanged(this, MonthOf(D));
        if (FDateMode == dmYear) DoYearChanged(this, YearOf(D));
    }
    if (Allow) SelectDate(Shift, D);
}

void TVazSmoothCalendar::GoToToday(TShiftState Shift) {
    bool Allow = true;
    if (OnCurrentDayClick) OnCurrentDayClick(this, Allow);
    if (!Allow) return;
    const TDateTime Today = DateOf(FCurrentDate);
    const Integer Year = std::clamp<Integer>(YearOf(Today), FirstYear, LastPageYear), Month = MonthOf(Today);
    const bool YearChanged = Year != FCurrentYear;
    const bool MonthChanged = !YearChanged && Month != FCurrentMonth;
    if (YearChanged || MonthChanged) {
        FCurrentYear = Year;
        FCurrentMonth = Month;
        FCurrentDay = DayOf(Today);
        FCurrentYearFrom = Year;
        FCurrentYearTo = Year + 11;
        FTempDateMode = dmDay;
        SetModeTargets(dmDay);
        if (MonthChanged) DoMonthChanged(this, Month);
        if (YearChanged) DoYearChanged(this, Year);
        DoYearRangeChanged(this, FCurrentYearFrom, FCurrentYearTo);
        JumpOpacities();
        FDateMode = dmDay;
        SettleNavigation();
        SignalChange();
    }
    SelectDate(Shift, Today);
}

void TVazSmoothCalendar::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    TDateStatus Status;
    GetStatusAt(X, Y, Status);
    if (Status.Found) {
        if (FHoverDate != -1) SetHoveredDate(-1);
        SetCursor(FStatusCursor);
        return;
    }
    SetCursor(crArrow);
    if (Fanimating) return;

    const TDateTime D = XYToDate(X, Y);
    if (FDateMode != dmDay || SelectableInDay(D)) {
        if (D != FHoverDate) {
            FHoverDate = D;
            Application->CancelHint();
            SignalChange();
        }
        // Dragging with Shift held stretches the range.
        if (Shift.Contains(TShiftStateItem::ssShift) && FMouseDown && FMultiSelect && D != -1 &&
            D != DateOf(FStartDate) && D != FEndDate) {
            FEndDate = D;
            FSelectedDateRange = TVazSmoothCalendarDateRange::drMultiDates;
            if (OnSelectMultiDate) OnSelectMultiDate(this, FDateMode, GetStartDate(), GetEndDate());
            SignalChange();
        }
    }

    const bool ArrowsShown = FHeader->Visible() && FHeader->ArrowsVisible();
    const bool Hand = (ArrowsShown && FArrowLeftVisible && Inside(GetArrowRect(true), X, Y)) ||
                      (ArrowsShown && FArrowRightVisible && Inside(GetArrowRect(false), X, Y)) ||
                      (FAllowToggle && Inside(GetHeaderCaptionRect(), X, Y)) || Inside(GetFooterCaptionRect(), X, Y);
    SetCursor(Hand ? crHandPoint : crArrow);
    UpdateYearSpinner(X, Y);
}

void TVazSmoothCalendar::UpdateYearSpinner(Integer X, Integer Y) {
    if (!FHeader->UpDownVisible()) return;
    const TGPRectF Caption = GetHeaderCaptionRect();
    const TGPRectF Hot{Caption.X, Caption.Y, Caption.Width + FUpDown->Width() + 5, Caption.Height};
    if (FDateMode == dmDay && Inside(Hot, X, Y)) {
        if (FUpDown->Visible() && FUpDown->Parent() == this) return;
        FUpDown->SetLeft(Integer(Round(Caption.X + Caption.Width + 5)));
        FUpDown->SetTop(Integer(Round((Caption.Height - FUpDown->Height()) / 2 + Caption.Y)));
        FUpDown->SetParent(this);
        FUpDown->Show();
    } else if (FUpDown->Visible()) {
        FUpDown->Hide();
        FUpDown->SetParent(nullptr);
    }
}

void TVazSmoothCalendar::UpDownChanging(TObject*, bool&, Integer, TUpDownDirection Direction) {
    if (FLoading) return;
    // The month shown stays; the spinner is re-centred on the new year.
    SetYear(Direction == TUpDownDirection::updUp ? Year() + 1 : Year() - 1);
    DoYearChanged(this, Year());
}

void TVazSmoothCalendar::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    TDateStatus Status;
    GetStatusAt(X, Y, Status);
    if (Status.Found && OnDateStatusClick) OnDateStatusClick(this, Status.Text, Status.Date);
    const bool Swipe = std::abs(Y - FMy) < 10 && std::abs(X - FMx) > 20 && FMouseDown &&
                       Cardinal(GetTickCount()) - FTick < 1000;
    if (Swipe) {
        if (X < FMx)
            NextDate();
        else
            PreviousDate();
    }
    FMx = X;
    FMy = Y;
    FMouseDown = false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TVazSmoothCalendar::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0) return;  // the OnKeyDown handler took it
    if (CanFocus() && !Focused()) SetFocus();
    FShift = Shift;
    const TDateTime F = FFocusDate;
    switch (Key) {
        case VK_RETURN:
        case VK_SPACE:
            SelectDate(Shift, F);
            break;
        case VK_SHIFT:
            if (!FDisableInteraction) FStartDate = F;  // the range anchor
            break;
        case VK_PRIOR:
        case VK_NEXT:
            if (Key == VK_PRIOR)
                PreviousDate();
            else
                NextDate();
            SetFocusDate(CappedDate(FCurrentYear, FCurrentMonth, DayOf(F)));
            break;
        case VK_HOME:
            SetFocusDate(DateOf(FCurrentDate));
            FCurrentYear = std::clamp<Integer>(YearOf(FFocusDate), FirstYear, LastPageYear);
            FCurrentMonth = MonthOf(FFocusDate);
            SettleNavigation();
            SignalChange();
            break;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            KeyMove(Key, Shift);
            SignalChange();
            break;
        case VK_F4:
            if (FKeyBoardDateModeToggle) ToggleMode();
            break;
    }
}

void TVazSmoothCalendar::KeyMove(Word Key, TShiftState Shift) {
    const bool Back = Key == VK_LEFT || Key == VK_UP;
    const bool Row = Key == VK_UP || Key == VK_DOWN;
    const TDateTime F = FFocusDate;
    switch (FDateMode) {
        case dmDay: {
            const TDateTime NewF = F + (Back ? -1 : 1) * (Row ? 7 : 1);
            const Integer Year = YearOf(NewF), Month = MonthOf(NewF);
            if (Year < FirstYear || Year > LastPageYear) return;
            SetFocusDate(NewF);
            // The month shown follows the focus, at once (no slide).
            if (Year != FCurrentYear || Month != FCurrentMonth) {
                const bool Wrapped = Year != FCurrentYear;
                FCurrentYearFrom += Year - FCurrentYear;
                FCurrentYearTo += Year - FCurrentYear;
                FCurrentYear = Year;
                FCurrentMonth = Month;
                SettleNavigation();
                DoMonthChanged(this, Month);
                if (Wrapped) DoYearChanged(this, Year);
            }
            if (Shift.Contains(TShiftStateItem::ssShift)) SelectDate(Shift, NewF);
            break;
        }
        case dmMonth: {
            const Integer M = MonthOf(F);
            Integer Target;
            if ((Back && M == 1) || (!Back && M == 12)) {
                const Integer Year = FCurrentYear + (Back ? -1 : 1);
                if (Year < FirstYear || Year > LastPageYear) return;
                FCurrentYearFrom += Year - FCurrentYear;
                FCurrentYearTo += Year - FCurrentYear;
                FCurrentYear = FNextYear = Year;
                DoYearChanged(this, Year);
                Target = Back ? 12 : 1;
            } else {
                Target = std::clamp(M + (Back ? -1 : 1) * (Row ? 4 : 1), 1, 12);
            }
            SetFocusDate(CappedDate(FCurrentYear, Target, DayOf(F)));
            break;
        }
        case dmYear: {
            const Integer Y = YearOf(F);
            Integer Target;
            if ((Back && Y == FCurrentYearFrom) || (!Back && Y == FCurrentYearTo)) {
                const Integer From = std::clamp(Back ? Y - 11 : Y, FirstYear, LastPageYear);
                if (From == FCurrentYearFrom) return;
                FCurrentYearFrom = FNextYearFrom = From;
                FCurrentYearTo = FNextYearTo = From + 11;
                DoYearRangeChanged(this, FCurrentYearFrom, FCurrentYearTo);
                Target = Y;
            } else {
                Target = std::clamp(Y + (Back ? -1 : 1) * (Row ? 4 : 1), FCurrentYearFrom, FCurrentYearTo);
            }
            SetFocusDate(CappedDate(Target, FCurrentMonth, DayOf(F)));
            break;
        }
    }
}

void TVazSmoothCalendar::KeyUp(Word& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    FShift = {};
}
