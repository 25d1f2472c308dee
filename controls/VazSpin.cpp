// TVazSpinEdit: the value in the text (parsing, ranges, formatting per kind), the steps of the
// arrows, keys and wheel, the character filter, the clipboard and the focus.
#include "controls/VazSpin.h"
#include <cstring>

#include "controls/EditSupport.h"
#include "graphics/VersionText.h"
#include <cmath>
#include <cstring>

#include "platform/forms/Clipbrd.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/Character.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

using enum TVazSpinType;

char32_t DecSep() { return char32_t(Byte(FormatSettings.DecimalSeparator)); }
char32_t ThSep() { return char32_t(Byte(FormatSettings.ThousandSeparator)); }
char32_t TimeSep() { return char32_t(Byte(FormatSettings.TimeSeparator)); }
char32_t DateSep() { return char32_t(Byte(FormatSettings.DateSeparator)); }

bool Contains(const String& Text, char32_t C) { return C < 0x80 && Text.find(char(C)) != String::npos; }

// 1-based, 0 when absent.
Integer PosOf(const String& Text, char C, size_t From = 0) {
    const size_t P = Text.find(C, From);
    return P == String::npos ? 0 : Integer(P) + 1;
}

bool IsHexDigit(char32_t C) { return IsNumber(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }

bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }

}  // namespace

TVazSpinEdit::TVazSpinEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner), FLabelFont(std::make_unique<TFont>()) {
    FButton = new TVazSpinButton(this);
    FButton->SetParent(this);
    FButton->SetFocusControl(this);
    FButton->SetButtonWidth(FSpinButtonWidth);
    FButton->SetBounds(0, 0, 15, 17);
    FButton->SetVisible(true);
    FButton->OnUpClick = [this](TObject* Sender) { UpClick(Sender); };
    FButton->OnDownClick = [this](TObject* Sender) { DownClick(Sender); };
    SetText("0");
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    FLabelFont->OnChange = [this](TObject*) {
        RefreshLabel();
        if (!FLabelUpdating) FLabelFontHeight = FLabelFont->Height();
    };
    FLabelFontHeight = FLabelFont->Height();
}

TVazSpinEdit::~TVazSpinEdit() { FLabelFont->OnChange = nullptr; }

String TVazSpinEdit::Version() const { return PackedVersionText(GetVersionNr()); }

void TVazSpinEdit::Init() {
    FNormalColor = Color();
    FSavedFontColor = Font()->Color();
    if (!Enabled() && FDisabledColor != clNone) SetColor(FDisabledColor);
}

// ---------------------------------------------------------------------------------------------
// Ranges

bool TVazSpinEdit::IntRangeActive() const {
    return FMinValue != FMaxValue || FCheckMinValue != FCheckMaxValue || (FCheckMinValue && FCheckMaxValue);
}

bool TVazSpinEdit::FloatRangeActive() const {
    return FMinFloatValue != FMaxFloatValue || FCheckMinValue != FCheckMaxValue;
}

bool TVazSpinEdit::DateRangeActive() const { return FMinDateValue != FMaxDateValue || FCheckMinValue != FCheckMaxValue; }

Integer TVazSpinEdit::ClampInt(Integer V) const {
    if (Loading(this) || !IntRangeActive()) return V;
    if (V < FMinValue && FCheckMinValue) return FMinValue;
    if (V > FMaxValue && FCheckMaxValue) return FMaxValue;
    return V;
}

Double TVazSpinEdit::ClampFloat(Double V) const {
    if (Loading(this) || !FloatRangeActive()) return V;
    if (V < FMinFloatValue && FCheckMinValue) return FMinFloatValue;
    if (V > FMaxFloatValue && FCheckMaxValue) return FMaxFloatValue;
    return V;
}

TDateTime TVazSpinEdit::ClampDate(TDateTime V) const {
    if (Loading(this) || !DateRangeActive()) return V;
    if (V < FMinDateValue && FCheckMinValue) return FMinDateValue;
    if (V > FMaxDateValue && FCheckMaxValue) return FMaxDateValue;
    return V;
}

// ---------------------------------------------------------------------------------------------
// Values

Integer TVazSpinEdit::Value() {
    const String T = Trim(Text());
    if (T.empty()) return 0;
    Integer V = 0;
    return TryStrToInt(T, V) ? V : FMinValue;
}

void TVazSpinEdit::SetValue(Integer AValue) {
    SetText(IntToStr(ClampInt(AValue)));
    if (!FEditorEnabled && AutoSelect()) SelectAll();
}

// A text that is no number gives the real lower bound.
Double TVazSpinEdit::FloatValue() {
    const String T = Trim(Text());
    if (T.empty()) return 0;
    Double V = 0;
    return TryStrToFloat(T, V) ? V : FMinFloatValue;
}

void TVazSpinEdit::SetFloatValue(Double AValue) {
    const Double V = ClampFloat(AValue);
    if (FPrecision < 0) SetText(FloatToStrF(V, TFloatFormat::ffGeneral, 4, 0));
    else if (FPrecision > 0) SetText(FloatToStrF(V, TFloatFormat::ffFixed, 15, FPrecision));
    else SetText(FloatToStr(V));
}

void TVazSpinEdit::WriteTextKeepingCaret(const String& Value) {
    const Integer Start = SelStart();
    SetText(Value);
    SetSelStart(Start);
}

TDateTime TVazSpinEdit::DateValue() {
    const String T = Text();
    if (T.empty() || T == "0") return FDateValue;
    TDateTime D = 0;
    return TryStrToDate(T, D) ? TimeOf(FDateValue) + D : FMinDateValue;
}

void TVazSpinEdit::SetDateValue(TDateTime AValue) {
    FDateValue = AValue;
    if (Loading(this)) return;
    FDateValue = ClampDate(AValue);
    WriteTextKeepingCaret(DateToStr(FDateValue));
}

TDateTime TVazSpinEdit::TimeValue() {
    const String T = Trim(Text());
    if (T.empty()) return 0;
    TDateTime Time = 0;
    if (!TryStrToTime(FShowSeconds ? T : T + char(TimeSep()) + "00", Time)) return 0;
    return Int(FTimeValue) + Time;
}

// A time beyond midnight keeps its day in the stored value and shows the time of day.
void TVazSpinEdit::SetTimeValue(TDateTime AValue) {
    FTimeValue = AValue;
    if (Loading(this)) return;
    FTimeValue = ClampDate(AValue);
    WriteTextKeepingCaret(FormatDateTime(FShowSeconds ? "h:nn:ss" : "h:nn", FTimeValue));
}

// Read two digits at a time after the "0x", without validation, as the text stands.
Integer TVazSpinEdit::HexValue() {
    const String T = Text();
    const auto Digit = [](char C) {
        const Integer Code = Byte(std::toupper(Byte(C)));
        return Code < 59 ? Code - 48 : Code - 55;
    };
    Cardinal Result = 0;
    size_t I = 2;
    for (; I + 1 < T.size(); I += 2) Result = Result * 256 + Cardinal(Digit(T[I]) * 16 + Digit(T[I + 1]));
    if (I < T.size()) Result = Result * 16 + Cardinal(Digit(T[I]));
    return Integer(Result);
}

void TVazSpinEdit::SetHexValue(Integer AValue) {
    const Integer V = ClampInt(AValue);
    const String S = "0x" + IntToHex(V, FHexDigits);
    if (MaxLength() > 0 && Integer(S.size()) > MaxLength()) return;
    FHexValue = V;
    if (!Loading(this)) SetText(S);
}

// The value written again in the form of the kind, without telling OnChange.
void TVazSpinEdit::RewriteForKind() {
    if (Loading(this)) return;
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    try {
        switch (FSpinType) {
            case sptNormal: SetValue(Value()); break;
            case sptFloat: SetFloatValue(FloatValue()); break;
            case sptDate: SetDateValue(DateValue()); break;
            case sptTime: SetTimeValue(TimeValue()); break;
            case sptHex: SetHexValue(HexValue()); break;
        }
    } catch (...) {
        OnChange = std::move(Saved);
        throw;
    }
    OnChange = std::move(Saved);
}

void TVazSpinEdit::SetSpinType(TVazSpinType Value) {
    FSpinType = Value;
    RewriteForKind();
}

void TVazSpinEdit::SetHexDigits(Byte Value) {
    FHexDigits = Value;
    RewriteForKind();
}

void TVazSpinEdit::SetPrecision(Integer Value) {
    FPrecision = Value;
    if (FSpinType == sptFloat) RewriteForKind();
}

// The time is read in the old form before it is written in the new one.
void TVazSpinEdit::SetShowSeconds(bool Value) {
    if (FSpinType != sptTime) return;
    const TDateTime Time = TimeValue();
    FShowSeconds = Value;
    if (Loading(this)) return;
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    SetTimeValue(Time);
    OnChange = std::move(Saved);
}

// ---------------------------------------------------------------------------------------------
// Steps

void TVazSpinEdit::UpClick(TObject*) { Step(true); }

void TVazSpinEdit::DownClick(TObject*) { Step(false); }

void TVazSpinEdit::Step(bool Up) {
    const Integer Start = SelStart(), Length = SelLength();
    const String Old = Text();
    const Integer Sign = Up ? 1 : -1;
    if (ReadOnly()) {
        MessageBeep(0);
    } else {
        switch (FSpinType) {
            case sptNormal:
                if (FIncrementSmart) StepSmart(Sign);
                else SetValue(Value() + Sign * FIncrement);
                break;
            case sptFloat:
                if (FIncrementSmart) StepSmart(Sign);
                else SetFloatValue(FloatValue() + Sign * FIncrementFloat);
                break;
            case sptDate: StepDate(Up); break;
            case sptTime: StepTime(Up); break;
            case sptHex: SetHexValue(HexValue() + Sign * FIncrement); break;
        }
    }
    const String New = Text();
    Integer Caret = Start;
    if (Contains(Old, '-') && !Contains(New, '-')) --Caret;
    else if (!Contains(Old, '-') && Contains(New, '-')) ++Caret;
    SetSelStart(Caret);
    SetSelLength(Length);
    if (Up && New.size() != Old.size() && FSpinType != sptDate && FSpinType != sptTime) SetSelLength(Integer(New.size()));
    if (New != Old) SetModified(true);
    const TNotifyEvent& Event = Up ? OnUpClick : OnDownClick;
    if (Event) Event(this);
}

// 0, 1 or 2: the year, month or day part under the caret, by the short date format's order.
Integer TVazSpinEdit::DatePartAtCaret() {
    const String Format = UpperCase(FormatSettings.ShortDateFormat);
    const size_t D = Format.find('D'), M = Format.find('M'), Y = Format.find('Y');
    enum { Year, Month, Day };
    Integer Order[3];
    if (M < D) {
        if (Y < M) Order[0] = Year, Order[1] = Month, Order[2] = Day;
        else Order[0] = Month, Order[1] = Day, Order[2] = Year;
    } else {
        if (Y < M) Order[0] = Year, Order[1] = Day, Order[2] = Month;
        else Order[0] = Day, Order[1] = Month, Order[2] = Year;
    }
    const String T = Text();
    const char Sep = char(DateSep());
    const Integer E = PosOf(T, Sep), G = E ? PosOf(T, Sep, size_t(E)) : 0;
    const Integer S = SelStart();
    if (S < E) return Order[0];
    if (S < G) return Order[1];
    return Order[2];
}

// The year and month steps keep the day within the month they reach.
void TVazSpinEdit::StepDate(bool Up) {
    const Integer Sign = Up ? 1 : -1;
    const TDateTime D = DateValue();
    switch (DatePartAtCaret()) {
        case 0: SetDateValue(IncYear(D, Sign)); break;
        case 1: SetDateValue(IncMonth(D, Sign)); break;
        default: SetDateValue(D + Sign); break;
    }
}

void TVazSpinEdit::StepTime(bool Up) {
    const String T = Text();
    const char Sep = char(TimeSep());
    const Integer First = PosOf(T, Sep), Next = First ? PosOf(T, Sep, size_t(First)) : 0;
    const Integer S = SelStart();
    TDateTime Amount = 0;
    if (S < First) Amount = FIncrementHours != 0 ? FIncrementHours / 24.0 : FIncrementMinutes / 1440.0;
    else if (Next && S >= Next && FShowSeconds) Amount = 1 / 86400.0;
    else Amount = FIncrementMinutes / 1440.0;
    const TDateTime Now = TimeValue();
    if (Up) SetTimeValue(Now + Amount);
    else if (Now >= Amount - 1e-9) SetTimeValue(Now - Amount);
}

void TVazSpinEdit::IncSmart() { StepSmart(1); }

void TVazSpinEdit::DecSmart() { StepSmart(-1); }

// The place value of the digit left of the caret: 100 in 1234 after the 2, 0.001 at the end
// of 12.345, 1 right after the decimal separator.
void TVazSpinEdit::StepSmart(Integer Sign) {
    const String T = Text();
    const Integer N = Integer(T.size()), S = SelStart(), P = PosOf(T, char(DecSep()));
    const Integer Decimals = P ? N - P : -1;
    if (S == 0 || (Contains(T, '-') && S == 1)) {
        if (FSpinType == sptNormal) SetValue(Value() + Sign * FIncrement);
        else if (FSpinType == sptFloat) SetFloatValue(FloatValue() + Sign * FIncrementFloat);
        return;
    }
    const Integer Right = N - S;
    if (Right < Decimals) {
        if (FSpinType == sptFloat) SetFloatValue(FloatValue() + Sign * std::pow(10.0, -(Decimals - Right)));
        return;
    }
    const Integer Exponent = std::max(Right - Decimals - 1, 0);
    if (FSpinType == sptNormal) SetValue(Value() + Sign * Integer(std::pow(10.0, Exponent)));
    else if (FSpinType == sptFloat) SetFloatValue(FloatValue() + Sign * std::pow(10.0, Exponent));
}

// ---------------------------------------------------------------------------------------------
// Keys, characters, wheel

void TVazSpinEdit::KeyDown(Word& Key, TShiftState Shift) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    const Integer Start = SelStart(), Length = SelLength();
    const String Old = Text();
    const bool Smart = FIncrementSmart && Length == 0;
    const bool Numeric = FSpinType == sptNormal || FSpinType == sptFloat;
    switch (Key) {
        case VK_RETURN:
            if (FReturnIsTab) {
                Key = VK_TAB;
                PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
            }
            break;
        case VK_PRIOR: case VK_NEXT: {
            const Integer Sign = Key == VK_PRIOR ? 1 : -1;
            if (Smart) StepSmart(Sign);
            else if (FSpinType == sptNormal) SetValue(Value() + Sign * FIncrementPage);
            else if (FSpinType == sptFloat) SetFloatValue(FloatValue() + Sign * FIncrementFloatPage);
            break;
        }
        case VK_UP:
            if (Smart && Numeric) IncSmart();
            else UpClick(this);
            break;
        case VK_DOWN:
            if (Smart && Numeric) DecSmart();
            else DownClick(this);
            break;
        case VK_DELETE:
            if (!FEditorEnabled || (FSpinType == sptHex && Start < 2)) Key = 0;
            break;
    }
    switch (Key) {
        case VK_RETURN: case VK_PRIOR: case VK_NEXT: case VK_UP: case VK_DOWN: case VK_DELETE:
            SetSelStart(Start);
            SetSelLength(Length);
            break;
    }
    if (Text() != Old) SetModified(true);
}

void TVazSpinEdit::KeyPress(char& Key) {
    char32_t C = char32_t(Byte(Key));
    if (!IsValidChar(C)) {
        MessageBeep(0);
        Key = 0;
        return;
    }
    Key = char(C);
    TCustomMaskEdit::KeyPress(Key);
}

bool TVazSpinEdit::IsValidChar(char32_t& Key) {
    constexpr char32_t Enter = 13, Escape = 27, Backspace = 8;
    const String T = Text();
    const char32_t Dec = DecSep(), Th = ThSep(), TS = TimeSep(), DS = DateSep();
    const bool Fraction = Key == 0xBC || Key == 0xBD || Key == 0xBE;
    bool Ok = Key == Dec || Key == Th || Key == TS || Key == DS || (IsNumber(Key) && !Fraction) || Key == '-' ||
              Key == '+' || (Key < 32 && Key != Enter);
    if (FSpinType == sptNormal && (Key == Dec || Key == Th || Key == TS || Key == DS)) Ok = false;
    const bool NumberKind = FSpinType == sptNormal || FSpinType == sptFloat;
    const auto SeparatorAllowed = [&](char32_t Sep) {
        return NumberKind && (Sep == Dec || Sep == Th || Sep == '-' || Sep == '+');
    };
    if (Key == TS && FSpinType != sptTime && !SeparatorAllowed(TS)) Ok = false;
    if (Key == DS && FSpinType != sptDate && !SeparatorAllowed(DS)) Ok = false;
    if (FSpinType == sptFloat && Key != Escape && Key != Enter && Key != Backspace) {
        if (Key == Th) Key = Dec;
        const Integer P = PosOf(T, char(Dec));
        if (Key == Dec) {
            if (SelLength() != Integer(T.size())) Ok = Ok && !Contains(T, Dec) && FPrecision != 0;
        } else if (FPrecision > 0 && P && SelStart() >= P && SelLength() == 0) {
            Ok = Ok && Integer(T.size()) < P + FPrecision;
        }
    }
    if (FSpinType == sptTime) {
        if ((Key == ',' || Key == '.') && Key != TS) Key = TS;
        if (Key == TS && Contains(T, TS)) Ok = false;
    }
    if (FSpinType == sptHex) {
        Ok = (IsHexDigit(Key) || (Key < 32 && Key != Enter)) && SelStart() >= 2;
        if (Key == Backspace && SelStart() == 2 && SelLength() == 0) Ok = false;
    }
    if (!FEditorEnabled && Ok && (Key >= 32 || Key == Backspace)) Ok = false;
    return Ok;
}

void TVazSpinEdit::PostToParent(Word Key, bool KeyUpToo) {
    PostMessage(Parent()->Handle(), WM_KEYDOWN, Key, 0);
    if (KeyUpToo) PostMessage(Parent()->Handle(), WM_KEYUP, Key, 0);
}

// A leading minus comes and goes with the minus key (with Signed); the key itself is never typed.
void TVazSpinEdit::ToggleSign() {
    Integer Start = SelStart();
    const Integer Length = SelLength();
    String T = Text();
    if (FSigned) {
        if (!T.empty() && T[0] == '-') {
            T.erase(0, 1);
            --Start;
        } else {
            T.insert(0, "-");
            ++Start;
        }
    }
    SetText(T);
    SetSelStart(std::max(Start, 0));
    SetSelLength(Length);
    char Minus = '-';
    TCustomMaskEdit::KeyPress(Minus);
}

void TVazSpinEdit::CharMessage(TMessage& Message) {
    char32_t C = char32_t(Message.WParam);
    if (C == '+') return;
    if (FExcelStyleDecimalSeparator && (C == '.' || C == ',') && (Message.LParam & 0x400000)) {
        C = DecSep();
        Message.WParam = WPARAM(C);
    }
    if (C == '-' && !(FSpinType == sptDate && DateSep() == '-')) {
        ToggleSign();
        return;
    }
    TCustomForm* Form = GetParentForm(this);
    const bool Preview = Form && Form->KeyPreview();
    if (C == 27 && !FDefaultHandling && Parent()) {
        if (!Preview) PostToParent(VK_ESCAPE, true);
        TCustomMaskEdit::Dispatch(Message);
        return;
    }
    if (C == 13) {
        char Enter = '\r';
        TCustomMaskEdit::KeyPress(Enter);
        if (!FDefaultHandling && Parent()) {
            PostToParent(VK_RETURN, !Preview);
            if (Preview) TCustomMaskEdit::Dispatch(Message);
        }
        return;
    }
    // Characters beyond ASCII skip the key-press step: the filter sees them here.
    if (C > 0x7F && !IsValidChar(C)) {
        MessageBeep(0);
        return;
    }
    TCustomMaskEdit::Dispatch(Message);
}

bool TVazSpinEdit::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    TCustomMaskEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    bool Handled = false;
    const TMouseWheelUpDownEvent& Event = WheelDelta < 0 ? OnMouseWheelDown : OnMouseWheelUp;
    if (Event) Event(this, Shift, MousePos, Handled);
    if (!Handled) Step(WheelDelta > 0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Clipboard

void TVazSpinEdit::ClipboardMessage(TMessage& Message) {
    bool Allow = true;
    switch (Message.Msg) {
        case WM_COPY:
            if (OnClipboardCopy) OnClipboardCopy(this, SelText(), Allow);
            if (!Allow) return;
            TCustomMaskEdit::Dispatch(Message);
            if (OnAfterClipboardCopy) OnAfterClipboardCopy(this);
            return;
        case WM_CUT:
            if (!FEditorEnabled || ReadOnly()) return;
            if (OnClipboardCut) OnClipboardCut(this, SelText(), Allow);
            if (!Allow) return;
            TCustomMaskEdit::Dispatch(Message);
            if (OnAfterClipboardCut) OnAfterClipboardCut(this);
            return;
        case WM_PASTE: {
            if (!FEditorEnabled || ReadOnly()) return;
            String Pasted;
            GetClipboardString(Handle(), Pasted);
            const Integer Start = SelStart(), Length = SelLength();
            String New = Text();
            New.replace(size_t(Start), size_t(Length), Pasted);
            Double Number = 0;
            if (!TryStrToFloat(New, Number)) return;
            if (OnClipboardPaste) OnClipboardPaste(this, New, Allow);
            if (!Allow) return;
            TCustomMaskEdit::Dispatch(Message);
            if (Length > 0) {
                SetSelStart(Start);
                SetSelLength(Integer(Pasted.size()));
            } else {
                SetSelStart(Start + Integer(Pasted.size()));
            }
            if (OnAfterClipboardPaste) OnAfterClipboardPaste(this);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Focus, mouse, enabled state

void TVazSpinEdit::GainedFocus() {
    if (FFocusBorderColor != clNone) Invalidate();
    if (FFocusColor != clNone) SetColor(FFocusColor);
    if (FFocusFontColor != clNone) {
        FSavedFontColor = Font()->Color();
        Font()->SetColor(FFocusFontColor);
        RefreshLabel();
    }
    if (FFocusLabel && FLabel) {
        FLabel->Font()->SetStyle(FLabel->Font()->Style() + TFontStyles{TFontStyle::fsBold});
        PlaceLabel();
    }
    if (AutoSelect()) SelectAll();
}

void TVazSpinEdit::LostFocus() {
    if (FFocusColor != clNone && FNormalColor != clNone) SetColor(FNormalColor);
    if (FFocusLabel && FLabel) {
        FLabel->Font()->SetStyle(FLabel->Font()->Style() - TFontStyles{TFontStyle::fsBold});
        PlaceLabel();
    }
    if (FFocusFontColor != clNone) Font()->SetColor(FSavedFontColor);
    const bool RangeActive = FSpinType == sptFloat ? FloatRangeActive()
                             : FSpinType == sptDate || FSpinType == sptTime ? DateRangeActive()
                                                                             : IntRangeActive();
    if (!FAllowNullValue && RangeActive && Text().empty() && FCheckMinValue) {
        switch (FSpinType) {
            case sptNormal: SetValue(FMinValue); break;
            case sptFloat: SetFloatValue(FMinFloatValue); break;
            case sptDate: case sptTime: SetDateValue(FMinDateValue); break;
            case sptHex: SetHexValue(FMinValue); break;
        }
    }
    Invalidate();
}

// Leaving writes the value back within its bounds.
void TVazSpinEdit::ClampOnExit() {
    if (FAllowNullValue && Text().empty()) return;
    switch (FSpinType) {
        case sptNormal:
            if (const Integer V = Value(); ClampInt(V) != V) SetValue(V);
            break;
        case sptFloat: SetFloatValue(FloatValue()); break;
        case sptDate:
            if (const TDateTime V = DateValue(); ClampDate(V) != V) SetDateValue(V);
            break;
        case sptTime:
            if (const TDateTime V = TimeValue(); ClampDate(V) != V) SetTimeValue(V);
            break;
        case sptHex: SetHexValue(HexValue()); break;
    }
}

void TVazSpinEdit::DoExit() {
    ClampOnExit();
    TCustomMaskEdit::DoExit();
}

void TVazSpinEdit::MouseEnter() {
    if (FAutoFocus) FocusOnMouseEnter(this);
    if (!FMouseIn && Enabled()) {
        FMouseIn = true;
        if (FFocusBorder) DrawFrame();
    }
    TCustomMaskEdit::MouseEnter();
}

void TVazSpinEdit::MouseLeave() {
    if (FMouseIn && Enabled()) {
        FMouseIn = false;
        if (FFocusBorder) Invalidate();
    }
    TCustomMaskEdit::MouseLeave();
}

void TVazSpinEdit::EnabledChanged() {
    FButton->SetEnabled(Enabled());
    FButton->UpButton()->SetEnabled(Enabled());
    FButton->DownButton()->SetEnabled(Enabled());
    if (Loading(this)) return;
    if (Enabled()) {
        if (Color() != FNormalColor) SetColor(FNormalColor);
    } else if (FDisabledColor != clNone) {
        FNormalColor = Color();
        SetColor(FDisabledColor);
    }
    if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
}

void TVazSpinEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CHAR: CharMessage(Message); return;
        case WM_KEYDOWN:
            TCustomMaskEdit::Dispatch(Message);
            if (Message.WParam == VK_RETURN && GetKeyState(VK_CONTROL) < 0) PostMessage(Handle(), WM_KEYDOWN, VK_UP, 0);
            return;
        // Enter and Escape stay in the edit unless the parent should have them.
        case CM_WANTSPECIALKEY:
            if (FDefaultHandling && (Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE)) {
                Message.Result = 1;
                return;
            }
            break;
        case WM_COPY: case WM_CUT: case WM_PASTE: ClipboardMessage(Message); return;
        case WM_SETFOCUS:
            TCustomMaskEdit::Dispatch(Message);
            GainedFocus();
            return;
        case WM_KILLFOCUS:
            TCustomMaskEdit::Dispatch(Message);
            LostFocus();
            return;
        case CM_ENABLEDCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            EnabledChanged();
            return;
        case CN_COMMAND:
            if (HIWORD(Message.WParam) == EN_CHANGE) {
                if (FTransparent) Invalidate();
                if (FBlockChange) {
                    NoteReflectedCommand();
                    return;
                }
            }
            break;
        case CM_TEXTCHANGED:
            if (FBlockChange) return;
            break;
        case CN_CTLCOLOREDIT: case CN_CTLCOLORSTATIC:
            if (FTransparent) {
                AnswerTransparentEditColors(Message, Font());
                return;
            }
            break;
        case WM_PAINT:
            TCustomMaskEdit::Dispatch(Message);
            if (FFlat) DrawFlatLine();
            if (WantsFrame(true)) DrawFrame();
            FButton->Invalidate();
            return;
        case WM_NCPAINT:
            TCustomMaskEdit::Dispatch(Message);
            if (WantsFrame(false)) DrawFrame();
            return;
        case CM_FONTCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            if (Loading(this) && FLabel && ParentFont()) FLabel->Font()->Assign(Font());
            if (HandleAllocated()) SetEditRect();
            return;
        case CM_VISIBLECHANGED: case CM_SHOWINGCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            ShowingChanged();
            return;
    }
    TCustomMaskEdit::Dispatch(Message);
}
