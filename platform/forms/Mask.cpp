// TCustomMaskEdit: typing fills the mask's places one by one and skips its literals; Backspace,
// Delete, cut and clear put blanks back; the text keeps the mask's length.
#include <cctype>

#include "platform/forms/Mask.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/StdCtrlsPrivate.h"

namespace {

bool IsRequired(char Kind) { return Kind == 'L' || Kind == 'A' || Kind == 'C' || Kind == '0'; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The mask

void TCustomMaskEdit::SetEditMask(const String& Value) {
    const String Old = Text();
    FEditMask = Value;
    ParseMask();
    SetText(Old);
}

void TCustomMaskEdit::ParseMask() {
    FPlaces.clear();
    FSaveLiterals = true;
    FBlank = '_';
    const size_t Body = FEditMask.find(';');
    if (Body != String::npos) {
        const String Rest = FEditMask.substr(Body + 1);
        FSaveLiterals = Rest.empty() || Rest[0] != '0';
        const size_t Second = Rest.find(';');
        if (Second != String::npos && Second + 1 < Rest.size()) FBlank = Rest[Second + 1];
    }
    const String Mask = FEditMask.substr(0, Body);
    TCase Case = TCase::None;
    for (size_t I = 0; I < Mask.size(); ++I) {
        const char C = Mask[I];
        if (C == '>') { Case = TCase::Upper; continue; }
        if (C == '<') {
            if (I + 1 < Mask.size() && Mask[I + 1] == '>') { Case = TCase::None; ++I; }
            else Case = TCase::Lower;
            continue;
        }
        if (C == '!') continue;
        if (C == '\\' && I + 1 < Mask.size()) { FPlaces.push_back({0, Mask[++I], Case}); continue; }
        if (String("LlAaCc09#").find(C) != String::npos) FPlaces.push_back({C, 0, Case});
        else FPlaces.push_back({0, C, Case});
    }
}

// The edit text for Value: Value's characters fill the places in order (matching the literals
// too when the mask saves them); what is missing or refused stays blank.
String TCustomMaskEdit::Formatted(const String& Value) const {
    String Result;
    size_t From = 0;
    for (const TPlace& P : FPlaces) {
        if (!P.Kind) {
            Result += P.Literal;
            if (FSaveLiterals && From < Value.size()) ++From;
            continue;
        }
        char C = From < Value.size() ? Value[From++] : ' ';
        Result += C != ' ' && Accepts(P, C) ? C : FBlank;
    }
    return Result;
}

bool TCustomMaskEdit::Accepts(const TPlace& Place, char& C) const {
    const Byte B = Byte(C);
    if (B >= 0x80 || B < 0x20) return false;
    bool Fits = false;
    switch (Place.Kind) {
        case 'L': case 'l': Fits = std::isalpha(B); break;
        case 'A': case 'a': Fits = std::isalnum(B); break;
        case 'C': case 'c': Fits = true; break;
        case '0': case '9': Fits = std::isdigit(B); break;
        case '#': Fits = std::isdigit(B) || C == '+' || C == '-'; break;
    }
    if (Place.Case == TCase::Upper) C = char(std::toupper(B));
    if (Place.Case == TCase::Lower) C = char(std::tolower(B));
    return Fits;
}

// The first place to type into from Pos on (Step 1) or before Pos (Step -1); -1 when none.
Integer TCustomMaskEdit::NextPlace(Integer Pos, Integer Step) const {
    for (Integer I = Step > 0 ? Pos : Pos - 1; I >= 0 && I < Integer(FPlaces.size()); I += Step)
        if (FPlaces[size_t(I)].Kind) return I;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Text

String TCustomMaskEdit::Text() {
    String Shown = TCustomEdit::Text();
    if (!IsMasked()) return Shown;
    String Result;
    for (size_t I = 0; I < FPlaces.size() && I < Shown.size(); ++I) {
        if (!FPlaces[I].Kind && !FSaveLiterals) continue;
        Result += FPlaces[I].Kind && Shown[I] == FBlank ? ' ' : Shown[I];
    }
    return Result;
}

void TCustomMaskEdit::SetText(const String& Value) {
    TCustomEdit::SetText(IsMasked() ? Formatted(Value) : Value);
}

void TCustomMaskEdit::PutEditText(const String& Value, Integer Caret) {
    TCustomEdit::SetText(Value);
    SetModified(true);
    Perform(EM_SETSEL, WPARAM(Caret), LPARAM(Caret));
}

void TCustomMaskEdit::ValidateEdit() {
    if (!IsMasked()) return;
    const String Shown = EditText();
    for (size_t I = 0; I < FPlaces.size() && I < Shown.size(); ++I)
        if (IsRequired(FPlaces[I].Kind) && Shown[I] == FBlank) {
            Perform(EM_SETSEL, WPARAM(I), LPARAM(I));
            throw EDBEditError("Invalid input value.  Use escape key to abandon changes");
        }
}

// ---------------------------------------------------------------------------------------------
// Editing

void TCustomMaskEdit::TypeChar(char C) {
    if (ReadOnly()) return;
    const Integer Place = NextPlace(SelStart(), 1);
    if (Place < 0 || !Accepts(FPlaces[size_t(Place)], C)) {
        MessageBeep(0);
        return;
    }
    String Shown = EditText();
    Shown[size_t(Place)] = C;
    const Integer Next = NextPlace(Place + 1, 1);
    PutEditText(Shown, Next < 0 ? Place + 1 : Next);
}

void TCustomMaskEdit::Blank(Integer From, Integer To) {
    if (ReadOnly()) return;
    String Shown = EditText();
    for (Integer I = From; I < To && I < Integer(Shown.size()); ++I)
        if (FPlaces[size_t(I)].Kind) Shown[size_t(I)] = FBlank;
    PutEditText(Shown, From);
}

void TCustomMaskEdit::KeyDown(Word& Key, TShiftState Shift) {
    TCustomEdit::KeyDown(Key, Shift);
    if (!IsMasked()) return;
    const Integer Start = SelStart(), End = Start + SelLength();
    if (Key == VK_DELETE && !Shift.Contains(TShiftStateItem::ssShift)) {
        Blank(Start, End > Start ? End : Start + 1);
        Key = 0;
    } else if (Key == VK_BACK) {
        const Integer Place = End > Start ? Start : NextPlace(Start, -1);
        if (Place >= 0) Blank(Place, End > Start ? End : Place + 1);
        Key = 0;
    }
}

void TCustomMaskEdit::KeyPress(char& Key) {
    TCustomEdit::KeyPress(Key);
    if (!IsMasked() || Key == 0) return;
    if (Key == VK_ESCAPE) {
        if (Modified()) SetText(FTextOnEnter);
        Key = 0;
    } else if (Byte(Key) >= 0x20) {
        if (SelLength() > 0) Blank(SelStart(), SelStart() + SelLength());
        TypeChar(Key);
        Key = 0;
    } else if (Key == VK_BACK) {
        Key = 0;  // done on the key going down
    }
}

void TCustomMaskEdit::DoEnter() {
    FTextOnEnter = Text();
    TCustomEdit::DoEnter();
}

// The text must fill the mask before the focus may leave.
void TCustomMaskEdit::DoExit() {
    try {
        ValidateEdit();
    } catch (...) {
        SetFocus();
        throw;
    }
    TCustomEdit::DoExit();
}

void TCustomMaskEdit::DefaultHandler(TMessage& Message) {
    if (IsMasked()) {
        switch (Message.Msg) {
            case WM_PASTE: {
                String Pasted;
                if (ReadOnly() || !GetClipboardString(HandleAllocated() ? Handle() : nullptr, Pasted)) return;
                for (char C : Pasted) TypeChar(C);
                return;
            }
            case WM_CUT: {
                TMessage Copy{WM_COPY, 0, 0, 0};
                TCustomEdit::DefaultHandler(Copy);
                Blank(SelStart(), SelStart() + SelLength());
                return;
            }
            case WM_CLEAR: Blank(SelStart(), SelStart() + SelLength()); return;
        }
    }
    TCustomEdit::DefaultHandler(Message);
}
