// TDateTimePicker: the date and time picker's face, its fields and their keys.
#include <algorithm>
#include <cctype>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool StartsWithNoCase(const String& S, size_t At, const char* Token) {
    for (size_t I = 0; Token[I]; ++I)
        if (At + I >= S.size() || std::tolower(Byte(S[At + I])) != Token[I]) return false;
    return true;
}

Integer TwelveHourOf(Integer Hour) { return Hour % 12 == 0 ? 12 : Hour % 12; }

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csOpaque};
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FDateTime = Now();
    SetBounds(0, 0, 186, 21);
}

void TDateTimePicker::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TDateTimePicker::SetDateTime(TDateTime Value) {
    if (Value == FDateTime) return;
    FDateTime = Value;
    Invalidate();
}

TDateTime TDateTimePicker::Date() const { return Trunc(FDateTime); }
TDateTime TDateTimePicker::Time() const { return FDateTime - Trunc(FDateTime); }
void TDateTimePicker::SetDate(TDateTime Value) { SetDateTime(Trunc(Value) + Time()); }
void TDateTimePicker::SetTime(TDateTime Value) { SetDateTime(Date() + (Value - Trunc(Value))); }

void TDateTimePicker::SetKind(TDateTimeKind Value) {
    FKind = Value;
    FField = 0;
    Invalidate();
}

void TDateTimePicker::SetShowCheckbox(bool Value) {
    if (Value == FShowCheckbox) return;
    FShowCheckbox = Value;
    Invalidate();
}

void TDateTimePicker::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    Invalidate();
}

// As high as a line of the font, so that it grows with the screen's resolution.
TRect TDateTimePicker::CheckBoxRect() {
    const Integer Side = std::min(TTextMeasure(Font()).LineHeight(), ClientHeight() - 2);
    const Integer Top = (ClientHeight() - Side) / 2;
    return TRect{2, Top, 2 + Side, Top + Side};
}

// The platform draws a check box no larger than the system's check size: drawn so and stretched
// to the line, it grows with the text.
void TDateTimePicker::PaintCheckBox(HDC DC) {
    const TRect Box = CheckBoxRect();
    const Integer Side = std::min(GetSystemMetrics(SM_CXMENUCHECK), Box.Width());
    TBitmap Glyph;
    Glyph.SetSize(Side, Side);
    RECT R = Rect(0, 0, Side, Side);
    DrawFrameControl(Glyph.Canvas()->Handle(), &R, DFC_BUTTON,
                     DFCS_BUTTONCHECK | (FChecked ? DFCS_CHECKED : 0) | (Enabled() ? 0 : DFCS_INACTIVE));
    const int OldMode = SetStretchBltMode(DC, COLORONCOLOR);
    StretchBlt(DC, Box.Left, Box.Top, Box.Width(), Box.Height(), Glyph.Canvas()->Handle(), 0, 0, Side, Side, SRCCOPY);
    SetStretchBltMode(DC, OldMode);
}

Integer TDateTimePicker::TextLeft() { return FShowCheckbox ? CheckBoxRect().Right + 4 : 2; }

void TDateTimePicker::Change() {
    if (OnChange) OnChange(this);
}

String TDateTimePicker::EffectiveFormat() const {
    if (!FFormat.empty()) return FFormat;
    if (FKind == TDateTimeKind::dtkTime) return FormatSettings.LongTimeFormat;
    return FDateFormat == TDTDateFormat::dfLong ? FormatSettings.LongDateFormat : FormatSettings.ShortDateFormat;
}

// Splits the format into fields and literals.
std::vector<TDateTimePicker::TField> TDateTimePicker::ParseFormat() const {
    using enum TFieldKind;
    const String F = EffectiveFormat();
    std::vector<TField> Fields;
    bool AfterHour = false;
    for (size_t I = 0; I < F.size();) {
        TField Field;
        const char C = char(std::tolower(Byte(F[I])));
        size_t Run = 1;
        while (I + Run < F.size() && std::tolower(Byte(F[I + Run])) == C) ++Run;
        if (const size_t AmPm = StartsWithNoCase(F, I, "am/pm") ? 5 : StartsWithNoCase(F, I, "ampm") ? 4
                                : StartsWithNoCase(F, I, "a/p")  ? 3 : 0) {
            Run = AmPm;
            Field.Kind = fkAmPm;
            Field.Token = F.substr(I, Run);  // its letters' case is the text's
        } else if (C == 'd' || C == 'y' || C == 'h' || C == 'n' || C == 's' || C == 'm') {
            Field.Kind = C == 'd' ? fkDay : C == 'y' ? fkYear : C == 'h' ? fkHour : C == 'n' ? fkMinute
                         : C == 's' ? fkSecond : AfterHour ? fkMinute : fkMonth;
            Field.Token = String(Run, Field.Kind == fkMinute ? 'n' : C);
            if (C == 'h') AfterHour = true;
            else if (C != 'm' && C != 'n') AfterHour = false;
        } else if (F[I] == '"' || F[I] == '\'') {
            const size_t Close = F.find(F[I], I + 1);
            Run = (Close == String::npos ? F.size() : Close + 1) - I;
            Field.Token = F.substr(I + 1, Run - 2);
        } else {
            Run = 1;
            Field.Token = F[I] == '/' ? String(1, FormatSettings.DateSeparator)
                          : F[I] == ':' ? String(1, FormatSettings.TimeSeparator) : String(1, F[I]);
        }
        Fields.push_back(Field);
        I += Run;
    }
    // Hours with an am/pm after them count from 1 to 12.
    bool AmPmAfter = false;
    for (auto Field = Fields.rbegin(); Field != Fields.rend(); ++Field) {
        if (Field->Kind == fkAmPm) AmPmAfter = true;
        else if (Field->Kind == fkHour) Field->TwelveHour = AmPmAfter;
    }
    return Fields;
}

// Each field formatted alone, and placed in the display text.
std::vector<TDateTimePicker::TField> TDateTimePicker::Layout(String* Shown) {
    std::vector<TField> Fields = ParseFormat();
    String Text;
    for (TField& Field : Fields) {
        Field.Start = Integer(Text.size());
        if (Field.Kind == TFieldKind::fkLiteral) Text += Field.Token;
        else if (Field.TwelveHour) Text += FormatFloat(String(Field.Token.size(), '0'), TwelveHourOf(FieldValue(TFieldKind::fkHour)));
        else Text += FormatDateTime(Field.Token, FDateTime);
        Field.End = Integer(Text.size());
    }
    if (Shown) *Shown = Text;
    return Fields;
}

String TDateTimePicker::DisplayText() {
    String Text;
    Layout(&Text);
    return Text;
}

Integer TDateTimePicker::FieldValue(TFieldKind Kind) const {
    Word Y, Mo, D, H, Mi, S, Ms;
    DecodeDateTime(FDateTime, Y, Mo, D, H, Mi, S, Ms);
    switch (Kind) {
        case TFieldKind::fkDay: return D;
        case TFieldKind::fkMonth: return Mo;
        case TFieldKind::fkYear: return Y;
        case TFieldKind::fkHour: return H;
        case TFieldKind::fkMinute: return Mi;
        case TFieldKind::fkSecond: return S;
        case TFieldKind::fkAmPm: return H >= 12;
        case TFieldKind::fkLiteral: break;
    }
    return 0;
}

// Sets one field; the day keeps within the month, as the platform's picker does.
void TDateTimePicker::SetField(TFieldKind Kind, Integer Value) {
    Word Y, Mo, D, H, Mi, S, Ms;
    DecodeDateTime(FDateTime, Y, Mo, D, H, Mi, S, Ms);
    switch (Kind) {
        case TFieldKind::fkDay: D = Word(Value); break;
        case TFieldKind::fkMonth: Mo = Word(Value); break;
        case TFieldKind::fkYear: Y = Word(std::clamp(Value, 1, 9999)); break;
        case TFieldKind::fkHour: H = Word(Value); break;
        case TFieldKind::fkMinute: Mi = Word(Value); break;
        case TFieldKind::fkSecond: S = Word(Value); break;
        case TFieldKind::fkAmPm: H = Word(H % 12 + (Value ? 12 : 0)); break;
        case TFieldKind::fkLiteral: return;
    }
    D = std::min(D, DaysInAMonth(Y, Mo));
    const TDateTime Value2 = EncodeDateTime(Y, Mo, D, H, Mi, S, Ms);
    if (Value2 == FDateTime) return;
    FDateTime = Value2;
    Invalidate();
    Change();
}

// The field the keys change (a literal when the format has none).
TDateTimePicker::TField TDateTimePicker::CurrentField() const {
    std::vector<TField> Editable;
    for (const TField& F : ParseFormat())
        if (F.Kind != TFieldKind::fkLiteral) Editable.push_back(F);
    return Editable.empty() ? TField{} : Editable[size_t(std::min(FField, Integer(Editable.size()) - 1))];
}

void TDateTimePicker::StepField(Integer Step) {
    const TFieldKind Kind = CurrentField().Kind;
    if (Kind == TFieldKind::fkLiteral) return;
    Word Y, Mo, D, H, Mi, S, Ms;
    DecodeDateTime(FDateTime, Y, Mo, D, H, Mi, S, Ms);
    auto Wrap = [](Integer V, Integer Low, Integer High) { return Low + ((V - Low) % (High - Low + 1) + (High - Low + 1)) % (High - Low + 1); };
    const Integer V = FieldValue(Kind) + Step;
    switch (Kind) {
        case TFieldKind::fkDay: SetField(Kind, Wrap(V, 1, DaysInAMonth(Y, Mo))); break;
        case TFieldKind::fkMonth: SetField(Kind, Wrap(V, 1, 12)); break;
        case TFieldKind::fkYear: SetField(Kind, V); break;
        case TFieldKind::fkHour: SetField(Kind, Wrap(V, 0, 23)); break;
        case TFieldKind::fkMinute: case TFieldKind::fkSecond: SetField(Kind, Wrap(V, 0, 59)); break;
        case TFieldKind::fkAmPm: SetField(Kind, Wrap(V, 0, 1)); break;
        case TFieldKind::fkLiteral: break;
    }
}

void TDateTimePicker::MoveField(Integer Step) {
    const auto Fields = ParseFormat();
    const Integer Count = Integer(std::count_if(Fields.begin(), Fields.end(), [](const TField& F) { return F.Kind != TFieldKind::fkLiteral; }));
    FField = std::clamp(FField + Step, 0, std::max(0, Count - 1));
    FTyped.clear();
    Invalidate();
}

// Digits fill the field; once it can take no more, the next field has the keys.
// An hour counted to 12 keeps its half of the day.
void TDateTimePicker::TypeDigit(char Digit) {
    const TField Field = CurrentField();
    const TFieldKind Kind = Field.Kind;
    if (Kind == TFieldKind::fkLiteral || Kind == TFieldKind::fkAmPm) return;
    FTyped += Digit;
    const Integer Value = StrToInt(FTyped);
    const size_t Room = Kind == TFieldKind::fkYear ? 4 : 2;
    const Integer Low = Kind == TFieldKind::fkDay || Kind == TFieldKind::fkMonth || Field.TwelveHour ? 1 : 0;
    const Integer High = Kind == TFieldKind::fkMonth || Field.TwelveHour ? 12 : Kind == TFieldKind::fkDay ? 31
                         : Kind == TFieldKind::fkHour ? 23 : Kind == TFieldKind::fkYear ? 9999 : 59;
    if (Value >= Low && Value <= High)
        SetField(Kind, Field.TwelveHour ? Value % 12 + (FieldValue(Kind) >= 12 ? 12 : 0) : Value);
    if (FTyped.size() >= Room || Value * 10 > High) MoveField(1);
}

void TDateTimePicker::Dispatch(TMessage& Message) {
    // A quick second click on the box toggles it again, as a check box's does.
    const bool Press = Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK;
    if (Press && FShowCheckbox && MessagePos(Message).X < TextLeft()) {
        if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
        SetChecked(!FChecked);
        Change();
        TCustomControl::Dispatch(Message);
        return;
    }
    if (Message.Msg == WM_LBUTTONDOWN) {
        if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
        if (FKind == TDateTimeKind::dtkDate && MessagePos(Message).X >= ClientWidth() - GetSystemMetrics(SM_CXVSCROLL)) {
            SetDroppedDown(!DroppedDown());
            TCustomControl::Dispatch(Message);
            return;
        }
        // The field under the mouse takes the keys.
        TTextMeasure Measure(Font());
        const String Text = DisplayText();
        const Integer X = MessagePos(Message).X - TextLeft();
        Integer Index = 0;
        for (const auto& F : Layout()) {
            if (F.Kind == TFieldKind::fkLiteral) continue;
            if (X < Measure.Width(Text.c_str(), F.End)) break;
            ++Index;
        }
        FField = Index;
        MoveField(0);
    }
    TCustomControl::Dispatch(Message);
}

void TDateTimePicker::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (DroppedDown() ? DLGC_WANTALLKEYS : 0); return;
        case WM_SYSKEYDOWN:
            if (M.WParam == VK_DOWN || M.WParam == VK_UP) { SetDroppedDown(!DroppedDown()); return; }
            break;
        case WM_KEYDOWN:
            // While the calendar is down it has the keys; Escape leaves the date as it was.
            if (DroppedDown()) {
                if (M.WParam == VK_ESCAPE || M.WParam == VK_F4) CloseUp(M.WParam == VK_F4);
                else FCalendar->KeyDownDefault(Word(M.WParam));
                return;
            }
            if (M.WParam == VK_F4) {
                SetDroppedDown(true);
                return;
            }
            switch (M.WParam) {
                case VK_LEFT: MoveField(-1); break;
                case VK_RIGHT: MoveField(1); break;
                case VK_UP: FTyped.clear(); StepField(1); break;
                case VK_DOWN: FTyped.clear(); StepField(-1); break;
                case VK_HOME: MoveField(-1000); break;
                case VK_END: MoveField(1000); break;
            }
            return;
        case WM_CHAR:
            if (FShowCheckbox && M.WParam == ' ') {
                SetChecked(!FChecked);
                Change();
            } else if (M.WParam >= 0x80) {
                // no digit nor separator, whatever its low byte
            } else if (std::isdigit(Byte(M.WParam))) TypeDigit(char(M.WParam));
            else if (char(M.WParam) == FormatSettings.DateSeparator || char(M.WParam) == FormatSettings.TimeSeparator) MoveField(1);
            return;
        case WM_KILLFOCUS: CloseUp(true); FTyped.clear(); Invalidate(); break;
        case WM_SETFOCUS: FTyped.clear(); Invalidate(); break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TDateTimePicker::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    TTextMeasure Measure(Font());
    const String Text = DisplayText();
    const Integer Y = (ClientHeight() - Measure.LineHeight()) / 2;
    const Integer Left = TextLeft();
    // An unchecked value does not count: its text is greyed, as a disabled one's.
    const bool Counts = Enabled() && (!FShowCheckbox || FChecked);
    SetTextColor(DC, ColorToRGB(Counts ? Font()->Color() : clGrayText));
    TextOut(DC, Left, Y, Text.c_str(), Integer(Text.size()));
    if (FShowCheckbox) PaintCheckBox(DC);
    // Unchecked, the box has the keyboard (Space checks it): the focus is drawn around it.
    if (Focused() && FShowCheckbox && !FChecked) {
        TRect Box = CheckBoxRect();
        RECT Around = Rect(Box.Left - 1, Box.Top - 1, Box.Right + 1, Box.Bottom + 1);
        DrawFocusRect(DC, &Around);
    } else if (Focused()) {
        Integer Index = 0;
        for (const auto& F : Layout()) {
            if (F.Kind == TFieldKind::fkLiteral) continue;
            if (Index++ != FField) continue;
            RECT R = Rect(Left + Measure.Width(Text.c_str(), F.Start), Y, Left + Measure.Width(Text.c_str(), F.End), Y + Measure.LineHeight());
            FillRect(DC, &R, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(DC, GetSysColor(COLOR_HIGHLIGHTTEXT));
            TextOut(DC, R.Left, Y, Text.c_str() + F.Start, F.End - F.Start);
        }
    }
    SelectObject(DC, Old);
    // The time kind has up and down arrows; the date kind its drop-down button.
    const Integer W = GetSystemMetrics(SM_CXVSCROLL);
    if (FKind == TDateTimeKind::dtkTime) {
        RECT Up = Rect(ClientWidth() - W, 0, ClientWidth(), ClientHeight() / 2);
        RECT Down = Rect(ClientWidth() - W, ClientHeight() / 2, ClientWidth(), ClientHeight());
        DrawFrameControl(DC, &Up, DFC_SCROLL, DFCS_SCROLLUP);
        DrawFrameControl(DC, &Down, DFC_SCROLL, DFCS_SCROLLDOWN);
    } else {
        RECT B = Rect(ClientWidth() - W, 0, ClientWidth(), ClientHeight());
        DrawFrameControl(DC, &B, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    }
}
