// TVazSmoothEdit's typed input: the character filter per edit type, values read from and written
// into the text by the locale, money grouping, mixed case, pasting and range lists.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/forms/Clipbrd.h"
#include "platform/rtl/SysUtils.h"
#include "smooth/VazSmoothEdit.h"

using enum TVazSmoothEditType;

namespace {

char Dec() { return FormatSettings.DecimalSeparator; }
char Th() { return FormatSettings.ThousandSeparator; }

bool Has(const String& S, char C) { return S.find(C) != String::npos; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexLetter(char C) { return (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }
bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

String WithoutThousands(String S) {
    S.erase(std::remove(S.begin(), S.end(), Th()), S.end());
    return S;
}

enum class TNumberClass { Integer, Decimal, Hex, Other };

TNumberClass NumberClass(const String& S) {
    if (S.empty() || std::count(S.begin(), S.end(), '-') > 1 || std::count(S.begin(), S.end(), Dec()) > 1)
        return TNumberClass::Other;
    bool Hex = true, Int = true, Decimal = true;
    Integer LastTh = -1;
    for (Integer I = 0; I < Integer(S.size()); ++I) {
        const char C = S[size_t(I)];
        Hex = Hex && (C == '-' || IsDigit(C) || IsHexLetter(C));
        Int = Int && (C == '-' || IsDigit(C));
        Decimal = Decimal && (IsDigit(C) || C == ',' || C == '-' || C == '.');
        if (C == Th()) {
            if (I == 0 || (LastTh >= 0 && I - LastTh <= 2)) Decimal = false;
            LastTh = I;
        }
    }
    return Int ? TNumberClass::Integer : Decimal ? TNumberClass::Decimal : Hex ? TNumberClass::Hex : TNumberClass::Other;
}

Double NumberValue(const String& S) {
    Double V = 0;
    return TryStrToFloat(WithoutThousands(S), V) ? V : 0;
}

Double HexValue(const String& S) {
    Double V = 0;
    for (const char C : S) {
        const Integer Digit = IsDigit(C) ? C - '0' : IsHexLetter(C) ? std::toupper(Byte(C)) - 'A' + 10 : 0;
        V = V * 16 + Digit;
    }
    return V;
}

// The integer parser's value: the digits read before the first character that is not one.
Integer LeadingInteger(const String& S) {
    size_t I = S.find_first_not_of(' ');
    if (I == String::npos) return 0;
    Integer Sign = 1;
    if (S[I] == '-' || S[I] == '+') Sign = S[I++] == '-' ? -1 : 1;
    Int64 V = 0;
    for (; I < S.size() && IsDigit(S[I]) && V < 0x80000000LL; ++I) V = V * 10 + (S[I] - '0');
    return Integer(Sign * V);
}

String Fixed(Double V, Integer Digits) { return FloatToStrF(V, TFloatFormat::ffFixed, 18, Digits); }
String Grouped(Double V, Integer Digits) { return FloatToStrF(V, TFloatFormat::ffNumber, 18, Digits); }
String General(Double V) { return FloatToStrF(V, TFloatFormat::ffGeneral, 15, 0); }

bool IsMixedCaseSeparator(char C) { return String(" ,.-'\\/:*$)\"").find(C) != String::npos; }

// Words start upper case, as do the letters after "Mc", "Mac" and a closing " II".
String MixedCase(const String& S) {
    String R = S;
    bool Capital = true;
    const Integer N = Integer(S.size());
    for (Integer I = 0; I < N; ++I) {
        const char C = S[size_t(I)];
        if (IsMixedCaseSeparator(C)) {
            Capital = true;
        } else {
            R[size_t(I)] = char(Capital ? std::toupper(Byte(C)) : std::tolower(Byte(C)));
            Capital = false;
        }
        const Integer Pos = I + 1;
        const String Head = R.substr(0, size_t(Pos));
        const size_t Mc = R.find(" Mc");
        if (Head == "Mc" || Head == "Mac" || (Mc != String::npos && Pos == Integer(Mc) + 3 && Pos > 2))
            Capital = true;
        if (Pos > N - 3 && (Head.ends_with(" I") || Head.ends_with(" II"))) Capital = true;
    }
    return R;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Measures of the inner text

Integer TVazSmoothEdit::IntegerWidth(const String& S) {
    const String T = WithoutThousands(S);
    const size_t P = T.find(Dec());
    Integer N = P == String::npos ? Integer(T.size()) + 1 : Integer(P) + 1;
    if ((FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney) && FSigned && Has(S, '-')) --N;
    return N;
}

Integer TVazSmoothEdit::DecimalPos(const String& S) {
    const size_t P = S.find(Dec());
    if (P != String::npos) return Integer(P) + 1 + Integer(FPrefix.size());
    return Integer(FPrefix.size() + S.size() + FSuffix.size()) + 1;
}

Integer TVazSmoothEdit::SelStartInner() { return SelStart() - Integer(FPrefix.size()); }

String TVazSmoothEdit::FormatByType(String Value) {
    const bool Number = FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney || FEditType == etHex;
    if (Value.empty() && !FAllowNumericNullValue && Number) Value = "0";
    const bool Decimal = FEditType == etFloat || FEditType == etMoney;
    if (FPrecisionDisplay == TPrecisionDisplay::pdShortest && Decimal) {
        if (!Value.empty()) Value = General(NumberValue(Value));
    } else if (FPrecision > 0 && !Value.empty()) {
        if (FEditType == etMoney) Value = Grouped(NumberValue(Value), FPrecision);
        else if (FEditType == etFloat) Value = Fixed(NumberValue(Value), FPrecision);
    }
    if (FEditType == etHex) Value = UpperCase(Value);
    return Value;
}

// ---------------------------------------------------------------------------------------------
// Values

Double TVazSmoothEdit::FloatValue() {
    String S = Text();
    switch (FEditType) {
        case etString: {
            TFormatSettings Dot;
            Dot.DecimalSeparator = '.';
            Double V = 0;
            return TryStrToFloat(S, V, Dot) ? V : 0;
        }
        case etMoney:
            S = WithoutThousands(S);
            if (S.ends_with(Dec())) S.pop_back();
            [[fallthrough]];
        case etNumeric: case etFloat: return S.empty() || S == "-" ? 0 : NumberValue(S);
        case etHex: return HexValue(S);
        default: return 0;
    }
}

void TVazSmoothEdit::SetFloatValue(Double Value) {
    switch (FEditType) {
        case etString: case etFloat: case etMoney:
            SetText(FPrecision < 0 ? General(Value) : Fixed(Value, FPrecision));
            if (FEditType == etMoney) RegroupMoney();
            break;
        case etNumeric: SetText(FPrecision < 0 ? General(Value) : Grouped(Value, FPrecision)); break;
        case etHex: SetText(IntToHex(Int64(Trunc(Value)), 0)); break;
        default: return;
    }
    SetModified(true);
}

Integer TVazSmoothEdit::IntValue() {
    switch (FEditType) {
        case etNumeric: case etFloat: return LeadingInteger(Text());
        case etMoney: return LeadingInteger(WithoutThousands(Text()));
        case etHex: return Integer(Int64(HexValue(Text())));
        default: return 0;
    }
}

void TVazSmoothEdit::SetIntValue(Integer Value) {
    switch (FEditType) {
        case etNumeric: case etFloat: SetText(IntToStr(Value)); break;
        case etMoney:
            SetText(IntToStr(Value));
            RegroupMoney();
            break;
        case etHex: SetText(IntToHex(Value, 0)); break;
        default: return;
    }
    SetModified(true);
}

void TVazSmoothEdit::SetEditType(TVazSmoothEditType Value) {
    FEditType = Value;
    if (Value == etPassword) {
        SetPasswordChar('*');
        FCanUndo = false;
    } else {
        SetPasswordChar(0);
    }
    const String Inner = Text();
    if (Inner.empty() && FAllowNumericNullValue) return;
    const TNumberClass Class = NumberClass(Inner);
    if (Value == etNumeric && Class != TNumberClass::Integer) SetIntValue(0);
    if ((Value == etFloat || Value == etMoney) && (Class == TNumberClass::Hex || Class == TNumberClass::Other))
        SetFloatValue(0);
    if (Value == etHex && Class != TNumberClass::Integer && Class != TNumberClass::Hex) SetIntValue(0);
    if (Designing() && Value == etFloat && FPrecision == 0) FPrecision = 2;
}

void TVazSmoothEdit::SetPrecision(Integer Value) {
    if (FEditType != etString && FEditType != etFloat && FEditType != etMoney) return;
    FPrecision = Value;
    const String Inner = Text();
    if (Inner.empty() && FAllowNumericNullValue) return;
    const TNumberClass Class = NumberClass(Inner);
    SetFloatValue(Class == TNumberClass::Hex || Class == TNumberClass::Other ? 0 : FloatValue());
}

void TVazSmoothEdit::SetPrecisionDisplay(TPrecisionDisplay Value) {
    FPrecisionDisplay = Value;
    SetFloatValue(FloatValue());
}

void TVazSmoothEdit::SetAutoThousandSeparator(bool Value) {
    FAutoThousandSeparator = Value;
    if (FEditType == etFloat || FEditType == etMoney) RegroupMoney();
}

// The integer part regrouped, the typed fraction kept as it is; the caret keeps its place among
// the digits.
void TVazSmoothEdit::RegroupMoney() {
    const String Old = Text();
    if (Old.empty() || Old == "-") return;
    const Integer Caret = SelStart();
    String Rest = Old;
    String Sign;
    if (Rest[0] == '-') {
        Sign = "-";
        Rest.erase(0, 1);
    }
    const size_t P = Rest.find(Dec());
    const String Fraction = P == String::npos ? String() : Rest.substr(P, 255);
    const Double Whole = Double(Trunc(std::fabs(FloatValue())));
    String Digits = FAutoThousandSeparator ? Grouped(Whole, 0) : Fixed(Whole, 0);
    if (const size_t D = Digits.find(Dec()); D != String::npos) Digits.resize(D);
    const String Inner = Sign + Digits + Fraction;
    if (Inner != Old) {
        FBlockChange = true;
        SetWindowText(FPrefix + Inner + FSuffix);
    }
    const Integer NewCaret = std::max(Integer(FPrefix.size()), Caret + Integer(Inner.size()) - Integer(Old.size()));
    Perform(EM_SETSEL, WPARAM(NewCaret), LPARAM(NewCaret));
}

void TVazSmoothEdit::WriteInner(const String& Inner, Integer Caret) {
    SetWindowText(FPrefix + Inner + FSuffix);
    Perform(EM_SETSEL, WPARAM(Caret), LPARAM(Caret));
}

// The minus key adds or removes the leading sign; a whole selection becomes a lone minus.
void TVazSmoothEdit::ToggleSign(bool MarkModified) {
    const String Inner = Text();
    const Integer PrefixEnd = Integer(FPrefix.size());
    const Integer Caret = SelStart();
    if (Inner.empty() || SelLength() == Integer(Inner.size())) {
        WriteInner("-", PrefixEnd + 1);
    } else if (!Has(Inner, '-')) {
        WriteInner("-" + Inner, Caret + 1);
        FIsModified = true;
    } else {
        WriteInner(Inner.substr(1), Caret > PrefixEnd ? Caret - 1 : PrefixEnd);
    }
    if (MarkModified) SetModified(true);
}

// ---------------------------------------------------------------------------------------------
// Typed characters

void TVazSmoothEdit::CharMessage(TMessage& Message) {
    const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
    TCustomForm* Form = GetParentForm(this);
    const bool Preview = Form && Form->KeyPreview();
    if (Message.WParam > 0x7F) {
        // Letters beyond ASCII go only where any letter may.
        const bool Text = FEditType == etString || FEditType == etPassword || FEditType == etUppercase ||
                          FEditType == etLowerCase || FEditType == etMixedCase;
        if (Text) TCustomMaskEdit::Dispatch(Message);
        return;
    }
    char C = char(Message.WParam);
    if (C == '\r') {
        if (Ctrl) return;
        char Key = C;
        if (OnKeyPress) OnKeyPress(this, Key);
        if (!FDefaultHandling && Parent()) {
            PostKey(Parent()->Handle(), VK_RETURN, false);
            if (Preview) TCustomMaskEdit::Dispatch(Message);
            else PostKey(Parent()->Handle(), VK_RETURN, true);
        }
        return;
    }
    if (C == 27) {
        if (!FDefaultHandling && Parent()) {
            if (Preview) {
                TCustomMaskEdit::Dispatch(Message);
                return;
            }
            PostKey(Parent()->Handle(), VK_ESCAPE, false);
            PostKey(Parent()->Handle(), VK_ESCAPE, true);
        }
        if (!FCanUndo) TCustomMaskEdit::Dispatch(Message);
        return;
    }
    if (Ctrl && (C == 3 || C == 22 || C == 24)) {
        TCustomMaskEdit::Dispatch(Message);
        return;
    }
    if (FExcelStyleDecimalSeparator && (C == '.' || C == ',') && (Message.LParam & 0x400000)) C = Dec();
    const String Inner = Text();
    DWORD Start = 0, Stop = 0;
    Perform(EM_GETSEL, WPARAM(&Start), LPARAM(&Stop));
    const bool NoSelection = Start == Stop;
    const Integer PrefixEnd = Integer(FPrefix.size());
    if (C == 8 && !FPrefix.empty() && Integer(Start) <= PrefixEnd && NoSelection) return;
    if (FLengthLimit > 0 && IntegerWidth(Inner) > FLengthLimit && NoSelection && Integer(Start) < DecimalPos(Inner) &&
        C != 8 && !(C == Dec() || (C == '-' && FSigned)))
        return;
    if (C == 8) {
        String After = Inner;
        const Integer From = std::clamp(Integer(Start) - PrefixEnd, 0, Integer(Inner.size()));
        if (!NoSelection) After.erase(size_t(From), size_t(Stop - Start));
        else if (From > 0) After.erase(size_t(From - 1), 1);
        if (After != Inner) SetModified(true);
        TCustomMaskEdit::Dispatch(Message);
        if (FEditType == etMoney) RegroupMoney();
        return;
    }
    const bool Number = FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney;
    if ((C == 10 && Ctrl) || (C == '-' && Number && !FSigned)) return;
    Message.WParam = WPARAM(Byte(C));
    const TCharOutcome Outcome = TypeHandling(C);
    if (Outcome == TCharOutcome::Stop) return;
    if (Outcome == TCharOutcome::Pass) {
        Message.WParam = WPARAM(Byte(C));
        const Integer Caret = SelStart();
        TCustomMaskEdit::Dispatch(Message);
        if (FEditType == etMixedCase) WriteInner(MixedCase(Text()), Caret + 1);
        const String Now = Text();
        if (FEditType == etMoney && !Now.empty() && Now != "-" && C != Dec()) {
            FIsModified = TCustomEdit::Modified();
            RegroupMoney();
        }
    }
    AfterChar();
}

TVazSmoothEdit::TCharOutcome TVazSmoothEdit::TypeHandling(char& C) {
    using enum TCharOutcome;
    const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool Tab = C == '\t';
    switch (FEditType) {
        case etString: case etPassword:
            SetModified(true);
            return Pass;
        case etNumeric:
            if (C == '-') {
                ToggleSign(false);
                return Stop;
            }
            return Tab || IsDigit(C) || Ctrl ? Pass : Drop;
        case etFloat: return FloatHandling(C, false);
        case etMoney: return FloatHandling(C, true);
        case etUppercase: C = AnsiUpperCase(String(1, C))[0]; return Pass;
        case etLowerCase: C = AnsiLowerCase(String(1, C))[0]; return Pass;
        case etMixedCase: return Pass;
        case etRange: {
            if (!(Tab || IsDigit(C) || C == ',' || C == '-' || C == ';')) return Drop;
            if (C == ',' || C == '-' || C == ';') {
                const String Inner = Text();
                const Integer At = SelStartInner();
                const auto IsSep = [&](Integer I) {
                    return I >= 0 && I < Integer(Inner.size()) && String(",-;").find(Inner[size_t(I)]) != String::npos;
                };
                if (At <= 0 || IsSep(At - 1) || IsSep(At)) return Drop;
            }
            SetModified(true);
            return Pass;
        }
        case etHex:
            if (!(Tab || C == '\r' || C == '-' || IsDigit(C) || IsHexLetter(C))) return Drop;
            SetModified(true);
            return Pass;
        case etAlphaNumeric:
            if (!(Tab || C == '\r' || IsDigit(C) || IsAsciiLetter(C))) return Drop;
            SetModified(true);
            return Pass;
        case etValidChars:
            if (!Has(FValidChars, C)) return Drop;
            SetModified(true);
            return Pass;
    }
    return Drop;
}

// A separator typed among thousand separators must keep three digits between them.
bool TVazSmoothEdit::SeparatorFits() {
    String S = Text();
    if (!Has(S, Th())) return true;
    Integer P = SelStartInner(), Best = Integer(S.size());
    for (size_t Q0 = S.find(Th()); Q0 != String::npos; Q0 = S.find(Th())) {
        const Integer Q = Integer(Q0) + 1, Distance = std::abs(Q - P);
        Best = std::min(Best, Distance);
        if (Distance < 3) return false;
        if (Q < P) P -= Q;
        S.erase(0, size_t(Q));
    }
    return Best <= 3;
}

TVazSmoothEdit::TCharOutcome TVazSmoothEdit::FloatHandling(char& C, bool Money) {
    using enum TCharOutcome;
    const String Inner = Text();
    const String Selected = SelText();
    const bool NoSelection = Selected.empty();
    const bool Tab = C == '\t';
    if (Money) {
        if (C == Dec() && (Has(Inner, Dec()) || FPrecision == 0)) {
            if (FPrecision > 0) {
                if (!Inner.empty() && Selected.size() == Inner.size()) SetText(String("0") + Dec() + "0");
                SelectAfterDecimal();
            }
            return Stop;
        }
        if (!(Tab || C == '-' || IsDigit(C) || C == Dec())) return Stop;
        if (C == Dec() && !SeparatorFits()) return Stop;
    } else {
        if ((C == ',' || C == '.') && C != Dec() && C != Th()) return Stop;
        if (!(Tab || C == ',' || C == '-' || C == '.' || IsDigit(C))) return Stop;
        if (C == Dec() && !Has(Selected, Dec()) && (Has(Inner, Dec()) || FPrecision == 0)) {
            if (FPrecision > 0) SelectAfterDecimal();
            return Stop;
        }
        if (C == ',' && Has(Inner, ',') && !Has(Selected, ',') && Th() != ',') return Stop;
        if ((C == Th() || C == Dec()) && !SeparatorFits()) return Stop;
    }
    // Every decimal place taken: a digit overwrites the next one, if there is one.
    const size_t SepAt = Inner.find(Dec());
    const Integer Caret = SelStartInner(), Length = Integer(Inner.size());
    if (FPrecision > 0 && SepAt != String::npos) {
        const Integer P = Integer(SepAt) + 1;
        const bool Full = Caret >= P && Length - Caret <= FPrecision && Length - P >= FPrecision;
        if (Full && NoSelection && (IsDigit(C) || C == Dec())) {
            if (!(IsDigit(C) && Caret < Length)) return Stop;
            SetSelLength(1);
        }
    }
    if (C == Dec() && Caret == 0 && Inner.empty()) {
        WriteInner(String("0") + Dec(), Integer(FPrefix.size()) + 2);
        SetModified(true);
        return Stop;
    }
    if (C == '-' && NoSelection) {
        ToggleSign(true);
        return Stop;
    }
    return Pass;
}

// ---------------------------------------------------------------------------------------------
// Pasting

void TVazSmoothEdit::PasteMessage() {
    String Clip;
    if (ReadOnly() || !GetClipboardString(HandleAllocated() ? Handle() : nullptr, Clip)) return;
    const String Inner = Text();
    const Integer PrefixEnd = Integer(FPrefix.size());
    const Integer At = std::clamp(SelStart() - PrefixEnd, 0, Integer(Inner.size()));
    const Integer Replaced = std::min(SelLength(), Integer(Inner.size()) - At);
    String New = Inner;
    New.replace(size_t(At), size_t(Replaced), Clip);
    bool Allow = true;
    if (OnClipboardPaste) OnClipboardPaste(this, New, Allow);
    if (!Allow) return;
    if (MaxLength() > 0 && Integer(Clip.size() + Inner.size()) - Replaced > MaxLength()) return;
    const TNumberClass Class = NumberClass(New);
    const bool SignOk = FSigned || !Has(New, '-');
    const auto All = [&](auto Accepts) { return std::all_of(New.begin(), New.end(), Accepts); };
    switch (FEditType) {
        case etString: case etPassword: SetText(New); break;
        case etNumeric:
            if (Class == TNumberClass::Integer && SignOk) {
                SetText(New);
                SetModified(true);
            }
            break;
        case etFloat: case etMoney:
            if ((Class == TNumberClass::Integer || Class == TNumberClass::Decimal) &&
                (FPrecision != 0 || !Has(Clip, Dec())) && SignOk) {
                SetText(New);
                SetFloatValue(FloatValue());
                SetModified(true);
            }
            break;
        case etUppercase: SetText(AnsiUpperCase(New)); break;
        case etLowerCase: SetText(AnsiLowerCase(New)); break;
        case etMixedCase: SetText(MixedCase(New)); break;
        case etAlphaNumeric:
            if (All([](char C) { return IsDigit(C) || IsAsciiLetter(C); })) {
                SetText(New);
                SetModified(true);
            }
            break;
        case etValidChars:
            if (All([this](char C) { return Has(FValidChars, C); })) {
                SetText(New);
                SetModified(true);
            }
            break;
        case etRange: case etHex: break;
    }
    if (FEditType == etMoney && Text().size() > 3) {
        SelectAll();
    } else if (Replaced > 0) {
        Perform(EM_SETSEL, WPARAM(PrefixEnd + At), LPARAM(PrefixEnd + At + Integer(Clip.size())));
    } else {
        const Integer Caret = PrefixEnd + At + Integer(Clip.size());
        Perform(EM_SETSEL, WPARAM(Caret), LPARAM(Caret));
    }
    using enum TVazSmoothEditType;
    if (FEditType == etString || FEditType == etUppercase || FEditType == etMixedCase || FEditType == etLowerCase ||
        FEditType == etPassword)
        SetModified(true);
    UpdateLookup();
    // A full paste moves on, as a full typed text does.
    if (FTabOnFullLength && FLengthLimit > 0 && Integer(Text().size()) == FLengthLimit && Parent())
        PostKey(Handle(), VK_TAB, false);
}

// ---------------------------------------------------------------------------------------------
// Range lists

void TRangeList::Add(Integer Value) {
    if (!InList(Value)) TList::Add(reinterpret_cast<void*>(intptr_t(Value)));
}

void TRangeList::AddMultiple(Integer Value, Integer Count) {
    for (Integer I = 0; I < Count; ++I) Add(Value + I);
}

bool TRangeList::InList(Integer Value) const { return IndexOf(reinterpret_cast<void*>(intptr_t(Value))) >= 0; }

void TRangeList::Show() const {
    for (Integer I = 0; I < Count(); ++I) std::fprintf(stderr, "%d\n", GetInteger(I));
}

bool TRangeList::StrToList(String S) {
    Clear();
    bool Valid = true;
    const auto Single = [&](const String& Part) {
        Integer V = 0;
        if (TryStrToInt(Part, V)) Add(V);
        else Valid = false;
    };
    const auto Run = [&](const String& Part) {
        const size_t Dash = Part.find('-');
        Integer A = 0, B = 0;
        if (!TryStrToInt(Part.substr(0, Dash), A) || !TryStrToInt(Part.substr(Dash + 1), B)) {
            Valid = false;
            return;
        }
        if (B >= A) AddMultiple(A, B - A + 1);
    };
    while (!S.empty()) {
        const size_t Sep = S.find_first_of(",;");
        const String Part = S.substr(0, Sep);
        if (Has(Part, '-')) Run(Part);
        else Single(Part);
        S = Sep == String::npos ? String() : S.substr(Sep + 1);
    }
    return Valid;
}

bool TVazSmoothEdit::RangeStrToList(TRangeList* List) { return List->StrToList(Text()); }

void TVazSmoothEdit::ListToRangeStr(TRangeList* List) {
    List->Sort([](void* A, void* B) {
        return CompareValue(Integer(reinterpret_cast<intptr_t>(A)), Integer(reinterpret_cast<intptr_t>(B)));
    });
    String S;
    for (Integer I = 0; I < List->Count();) {
        const Integer First = List->GetInteger(I);
        Integer J = I;
        while (J + 1 < List->Count() && List->GetInteger(J + 1) == List->GetInteger(J) + 1) ++J;
        if (!S.empty()) S += ',';
        S += J > I ? IntToStr(First) + "-" + IntToStr(List->GetInteger(J)) : IntToStr(First);
        I = J + 1;
    }
    SetWindowText(S);
}

void TVazSmoothEdit::AfterChar() {
    const String Inner = Text();
    if (FTabOnFullLength && FLengthLimit > 0 && IntegerWidth(Inner) > FLengthLimit && SelLength() == 0 &&
        SelStartInner() == FLengthLimit)
        PostKey(Handle(), VK_TAB, false);
    if (TCustomEdit::Modified()) SetModified(true);
    UpdateLookup();
}
