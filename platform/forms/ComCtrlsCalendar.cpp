// TMonthCalendar, and the date picker's drop-down calendar.
#include <algorithm>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr Integer Weeks = 6;

TDateTime FirstOfMonth(TDateTime Value) {
    Word Y, M, D;
    DecodeDate(Value, Y, M, D);
    return EncodeDate(Y, M, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TMonthCalendar

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csOpaque};
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FDate = Trunc(Now());
    FMonth = FirstOfMonth(FDate);
    SetBounds(0, 0, 191, 154);
}

void TMonthCalendar::SetDate(TDateTime Value) {
    FDate = Trunc(Value);
    FMonth = FirstOfMonth(FDate);
    Invalidate();
}

void TMonthCalendar::Change() {
    if (OnChange) OnChange(this);
}

void TMonthCalendar::MoveDate(TDateTime Value) {
    if (Trunc(Value) == FDate) return;
    SetDate(Value);
    Change();
}

Integer TMonthCalendar::TitleHeight() {
    TTextMeasure Measure(Font());
    return Measure.LineHeight() + 8;
}

// The weekday names take one row above the weeks.
Integer TMonthCalendar::RowHeight() { return std::max(1, (ClientHeight() - TitleHeight()) / (Weeks + 1)); }

TDateTime TMonthCalendar::FirstShown() const { return FMonth - (DayOfWeek(FMonth) - 1); }

TRect TMonthCalendar::CellRect(Integer Index) {
    const Integer W = ClientWidth() / 7, H = RowHeight();
    const Integer X = (ClientWidth() - 7 * W) / 2 + (Index % 7) * W;
    const Integer Y = TitleHeight() + H * (1 + Index / 7);
    return Rect(X, Y, X + W, Y + H);
}

TRect TMonthCalendar::ArrowRect(bool Next) {
    const Integer H = TitleHeight() - 4;
    return Next ? Rect(ClientWidth() - 2 - H, 2, ClientWidth() - 2, 2 + H) : Rect(2, 2, 2 + H, 2 + H);
}

bool TMonthCalendar::DateAtPos(TPoint Pos, TDateTime& Date) {
    for (Integer I = 0; I < 7 * Weeks; ++I) {
        const RECT R = CellRect(I);
        if (!PtInRect(&R, Pos)) continue;
        Date = FirstShown() + I;
        return true;
    }
    return false;
}

bool TMonthCalendar::KeyDownDefault(Word Key) {
    switch (Key) {
        case VK_LEFT: MoveDate(FDate - 1); return true;
        case VK_RIGHT: MoveDate(FDate + 1); return true;
        case VK_UP: MoveDate(FDate - 7); return true;
        case VK_DOWN: MoveDate(FDate + 7); return true;
        case VK_PRIOR: MoveDate(IncMonth(FDate, -1)); return true;
        case VK_NEXT: MoveDate(IncMonth(FDate, 1)); return true;
        case VK_RETURN: if (OnPick) OnPick(this); return true;
    }
    return false;
}

void TMonthCalendar::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_LBUTTONDOWN) {
        const TPoint P = MessagePos(Message);
        const RECT Before = ArrowRect(false), After = ArrowRect(true);
        TDateTime Picked;
        if (PtInRect(&Before, P)) MoveDate(IncMonth(FDate, -1));
        else if (PtInRect(&After, P)) MoveDate(IncMonth(FDate, 1));
        else if (DateAtPos(P, Picked)) {
            MoveDate(Picked);
            if (OnPick) OnPick(this);
            return;  // a pick may close and free a drop-down calendar
        }
    }
    TCustomControl::Dispatch(Message);
}

void TMonthCalendar::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case WM_KEYDOWN: KeyDownDefault(Word(Message.WParam)); return;
        case WM_SETFOCUS: case WM_KILLFOCUS: Invalidate(); break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TMonthCalendar::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    const HGDIOBJ OldFont = SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    // The title: month and year between the two arrows.
    RECT Title = Rect(0, 0, ClientWidth(), TitleHeight());
    FillRect(DC, &Title, GetSysColorBrush(COLOR_3DFACE));
    for (bool Next : {false, true}) {
        RECT A = ArrowRect(Next);
        DrawFrameControl(DC, &A, DFC_SCROLL, Next ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT);
    }
    Word Y, M, D;
    DecodeDate(FMonth, Y, M, D);
    const String Heading = FormatSettings.LongMonthNames[M - 1] + " " + IntToStr(Y);
    SetTextColor(DC, GetSysColor(COLOR_BTNTEXT));
    DrawText(DC, Heading.c_str(), Integer(Heading.size()), &Title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Weekday names, then the weeks; days of other months in grey.
    for (Integer I = 0; I < 7; ++I) {
        RECT R = CellRect(I);
        OffsetRect(&R, 0, -RowHeight());
        const String& Name = FormatSettings.ShortDayNames[size_t(I)];
        DrawText(DC, Name.c_str(), Integer(Name.size()), &R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const TDateTime First = FirstShown();
    for (Integer I = 0; I < 7 * Weeks; ++I) {
        const TDateTime Day = First + I;
        RECT R = CellRect(I);
        Word DY, DM, DD;
        DecodeDate(Day, DY, DM, DD);
        const bool Selected = Day == FDate;
        if (Selected) FillRect(DC, &R, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(DC, Selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(DM == M ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        const String Text = IntToStr(DD);
        DrawText(DC, Text.c_str(), Integer(Text.size()), &R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (Selected && Focused()) DrawFocusRect(DC, &R);
    }
    SelectObject(DC, OldFont);
}

// ---------------------------------------------------------------------------------------------
// The picker's drop-down: a pop-up calendar owned by the form that never takes the focus (the
// picker keeps it and passes the keys on).

namespace {

class TDropDownCalendar : public TMonthCalendar {
public:
    using TMonthCalendar::TMonthCalendar;

protected:
    void CreateParams(TCreateParams& Params) override {
        TMonthCalendar::CreateParams(Params);
        Params.Style = (Params.Style & ~(WS_CHILD | WS_TABSTOP)) | WS_POPUP | WS_BORDER;
        Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_MOUSEACTIVATE) { Message.Result = MA_NOACTIVATE; return; }
        TMonthCalendar::Dispatch(Message);
    }
};

}  // namespace

void TDateTimePicker::SetDroppedDown(bool Value) {
    if (Value == DroppedDown() || (Value && FKind != TDateTimeKind::dtkDate)) return;
    if (!Value) {
        CloseUp(true);
        return;
    }
    if (!FCalendar) {
        FCalendar = new TDropDownCalendar(this);
        FCalendar->SetVisible(false);
        FCalendar->OnPick = [this](TObject*) { CloseUp(true); };
    }
    if (TCustomForm* Form = GetParentForm(this)) FCalendar->SetParentWindow(Form->Handle());
    FCalendar->SetDate(FDateTime);
    RECT W;
    GetWindowRect(Handle(), &W);
    FCalendar->SetBounds(W.Left, W.Bottom, FCalendar->Width(), FCalendar->Height());
    if (OnDropDown) OnDropDown(this);
    FCalendar->SetVisible(true);
}

// Accepting takes the calendar's day and keeps the time of day.
void TDateTimePicker::CloseUp(bool Accept) {
    if (!DroppedDown()) return;
    FCalendar->SetVisible(false);
    const TDateTime Picked = FCalendar->Date() + Time();
    if (Accept && Picked != FDateTime) {
        FDateTime = Picked;
        Invalidate();
        Change();
    }
    if (OnCloseUp) OnCloseUp(this);
}
