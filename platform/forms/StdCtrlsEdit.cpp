// TCustomEdit and TCustomMemo: the platform's edit control (text, selection, caret, keyboard and
// mouse, clipboard, one level of undo, EM_* messages) as the control's default handler.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/forms/StdCtrls.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace {

// Characters as the text shows them (UTF8.h): a step always moves at least one byte, whatever
// stray bytes the text holds.
Integer NextChar(const String& S, Integer Pos) { return Integer(NextUTF8Char(S, size_t(std::max(Pos, 0)))); }

Integer PrevChar(const String& S, Integer Pos) { return Pos <= 0 ? 0 : Integer(UTF8CharStart(S, size_t(Pos - 1))); }

// Pos itself when a character starts there, else the start of the next one.
Integer CharBoundaryFrom(const String& S, Integer Pos) {
    const Integer Start = Integer(UTF8CharStart(S, size_t(Pos)));
    return Start == Pos ? Pos : NextChar(S, Start);
}

// The longest prefix of S of at most Limit bytes that ends on a whole character.
String CutAtCharacter(const String& S, size_t Limit) {
    if (S.size() <= Limit) return S;
    return S.substr(0, UTF8CharStart(S, Limit));
}

String CodePointToUtf8(unsigned CP) {
    String R;
    if (CP < 0x80) R += char(CP);
    else if (CP < 0x800) { R += char(0xC0 | (CP >> 6)); R += char(0x80 | (CP & 0x3F)); }
    else if (CP < 0x10000) {
        R += char(0xE0 | (CP >> 12)); R += char(0x80 | ((CP >> 6) & 0x3F)); R += char(0x80 | (CP & 0x3F));
    } else {
        R += char(0xF0 | (CP >> 18)); R += char(0x80 | ((CP >> 12) & 0x3F));
        R += char(0x80 | ((CP >> 6) & 0x3F)); R += char(0x80 | (CP & 0x3F));
    }
    return R;
}

bool IsWordChar(char C) { return Byte(C) >= 0x80 || std::isalnum(Byte(C)) || C == '_'; }

bool IsPressed(int Key) { return GetKeyState(Key) < 0; }

DWORD AlignmentStyle(TAlignment Alignment) {
    return Alignment == TAlignment::taRightJustify ? ES_RIGHT : Alignment == TAlignment::taCenter ? ES_CENTER : ES_LEFT;
}

// Where a memo's tabs reach: the stops EM_SETTABSTOPS set, in dialog units of a quarter of the
// font's average character width. One stop repeats; without any, and past the last of several,
// there is a stop every 32 units. A one-line edit shows a tab as a blank.
class TTabStops {
public:
    TTabStops(HDC DC, const std::vector<Integer>& Units, bool Expand) : FUnits(Units), FExpand(Expand) {
        TEXTMETRIC TM{};
        GetTextMetrics(DC, &TM);
        FAverage = std::max<Integer>(1, TM.tmAveCharWidth);
    }
    bool Expands() const { return FExpand; }
    Integer After(Integer X) const {
        if (FUnits.size() > 1)
            for (Integer Units : FUnits)
                if (Pixels(Units) > X) return Pixels(Units);
        const Integer Every = Pixels(FUnits.size() == 1 ? FUnits[0] : 32);
        return (X / Every + 1) * Every;
    }

private:
    Integer Pixels(Integer Units) const { return Integer(std::clamp<Int64>(Int64(Units) * FAverage / 4, 1, INT32_MAX / 2)); }
    const std::vector<Integer>& FUnits;
    bool FExpand;
    Integer FAverage = 1;
};

// Text layout shapes no more of one string than a line can show (some tens of thousands of
// characters, fewer in a large font): a longer stretch is measured and drawn in pieces of this
// many bytes at most, so that a line of megabytes reaches its true end.
constexpr Integer PieceBytes = 4096;

// The end of the piece of Text from Begin, no further than End, on a whole character.
Integer PieceEnd(const char* Text, Integer Begin, Integer End) {
    if (End - Begin <= PieceBytes) return End;
    Integer Cut = Begin + PieceBytes;
    for (int Back = 0; Back < 3 && (Byte(Text[Cut]) & 0xC0) == 0x80; ++Back) --Cut;
    return Cut;
}

Integer ExtentOf(HDC DC, const char* Text, Integer Count) {
    Integer Width = 0;
    for (Integer Begin = 0, End; Begin < Count; Begin = End) {
        End = PieceEnd(Text, Begin, Count);
        SIZE S{};
        GetTextExtentPoint32(DC, Text + Begin, End - Begin, &S);
        Width += S.cx;
    }
    return Width;
}

// Calls Run(Begin, End, X) for each stretch of Text between tabs, X being where it starts, while
// Run returns true; the width of what was walked.
template <class TRun>
Integer EachStretch(HDC DC, const TTabStops& Tabs, const char* Text, Integer Count, TRun&& Run) {
    Integer X = 0;
    for (Integer Begin = 0;;) {
        const void* Tab = Tabs.Expands() ? std::memchr(Text + Begin, '\t', size_t(Count - Begin)) : nullptr;
        const Integer End = Tab ? Integer(static_cast<const char*>(Tab) - Text) : Count;
        if (!Run(Begin, End, X)) return X;
        X += ExtentOf(DC, Text + Begin, End - Begin);
        if (!Tab) return X;
        X = Tabs.After(X);
        Begin = End + 1;
    }
}

Integer ShownWidth(HDC DC, const TTabStops& Tabs, const char* Text, Integer Count) {
    return EachStretch(DC, Tabs, Text, Count, [](Integer, Integer, Integer) { return true; });
}

// The bytes of Text, ending on whole characters, that fit in MaxWidth as shown.
Integer ShownFit(HDC DC, const TTabStops& Tabs, const char* Text, Integer Count, Integer MaxWidth) {
    Integer Fit = Count;
    EachStretch(DC, Tabs, Text, Count, [&](Integer Begin, Integer End, Integer X) {
        if (Begin > 0 && X > MaxWidth) {
            Fit = Begin - 1;  // the tab before reaches past the width
            return false;
        }
        INT In = 0;
        SIZE S{};
        if (End > Begin) GetTextExtentExPoint(DC, Text + Begin, End - Begin, MaxWidth - X, &In, nullptr, &S);
        if (In < End - Begin) Fit = Begin + In;
        return In == End - Begin;
    });
    return Fit;
}

// Draws a line's text from Origin, stretch by stretch and piece by piece as ExtentOf measures
// them, only the pieces within the clip.
void DrawShown(HDC DC, const TTabStops& Tabs, TPoint Origin, const RECT& Clip, const String& Shown) {
    const char* Text = Shown.c_str();
    EachStretch(DC, Tabs, Text, Integer(Shown.size()), [&](Integer Begin, Integer End, Integer X) {
        for (Integer From = Begin; From < End && Origin.X + X <= Clip.Right;) {
            const Integer To = PieceEnd(Text, From, End), Width = ExtentOf(DC, Text + From, To - From);
            if (Origin.X + X + Width >= Clip.Left)
                ExtTextOut(DC, Origin.X + X, Origin.Y, ETO_CLIPPED, &Clip, Text + From, UINT(To - From), nullptr);
            X += Width;
            From = To;
        }
        return Origin.X + X <= Clip.Right;
    });
}

// The caret blinks as the platform's does by default, on the window manager's clock.
constexpr UINT_PTR CaretTimer = 0xCA7E;
constexpr UINT CaretBlinkTime = 530;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and properties

TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csCaptureMouse};
    SetCursor(crIBeam);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

// The window's styles rule, as a descendant's CreateParams may have changed them: its alignment
// and password style are the edit's. ES_MULTILINE alone does not make a one-line edit a memo.
void TCustomEdit::CreateWnd() {
    TCustomControl::CreateWnd();
    const DWORD Style = DWORD(GetWindowLong(FHandle, GWL_STYLE));
    FAlignment = Style & ES_RIGHT ? TAlignment::taRightJustify
                 : Style & ES_CENTER ? TAlignment::taCenter
                                     : TAlignment::taLeftJustify;
    if (!(Style & ES_PASSWORD)) FPasswordChar = 0;
    else if (!FPasswordChar) FPasswordChar = '*';
    InvalidateLayout();
    UpdateScrollBars();
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.Style |= ES_AUTOHSCROLL | AlignmentStyle(FAlignment);
    if (FBorder) Params.ExStyle |= WS_EX_CLIENTEDGE;
    if (FMultiLine) Params.Style |= ES_MULTILINE;
    if (FReadOnly) Params.Style |= ES_READONLY;
    if (FNumbersOnly) Params.Style |= ES_NUMBER;
    if (FPasswordChar) Params.Style |= ES_PASSWORD;
}

void TCustomEdit::SetStyleBits(DWORD Bits, DWORD Value) {
    if (!HandleAllocated()) return;
    const DWORD Style = DWORD(GetWindowLong(FHandle, GWL_STYLE));
    SetWindowLong(FHandle, GWL_STYLE, LONG((Style & ~Bits) | Value));
}

void TCustomEdit::SetTextHint(const String& Value) {
    TMessage M{EM_SETCUEBANNER, WPARAM(FHintWhenFocused), LPARAM(Value.c_str()), 0};
    DefaultHandler(M);
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
    if (FCharCase == Value) return;
    FCharCase = Value;
    if (Value != TEditCharCase::ecNormal) {
        String T = FilterInput(FText);
        if (T != FText) SetText(T);
    }
}

void TCustomEdit::SetHideSelection(bool Value) {
    FHideSelection = Value;
    Invalidate();
}

void TCustomEdit::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    SetStyleBits(ES_CENTER | ES_RIGHT, AlignmentStyle(Value));
    Invalidate();
}

void TCustomEdit::SetBorderStyleSingle(bool Value) {
    if (FBorder == Value) return;
    FBorder = Value;
    if (HandleAllocated()) RecreateWnd();
}

void TCustomEdit::SetWordWrapping(bool Value) {
    FWordWrap = Value;
    InvalidateLayout();
}

Integer TCustomEdit::SelStart() {
    DWORD Start = 0;
    Perform(EM_GETSEL, WPARAM(&Start), 0);
    return Integer(Start);
}

void TCustomEdit::SetSelStart(Integer Value) { Perform(EM_SETSEL, WPARAM(Value), LPARAM(Value)); }

Integer TCustomEdit::SelLength() {
    DWORD Start = 0, End = 0;
    Perform(EM_GETSEL, WPARAM(&Start), LPARAM(&End));
    return Integer(End - Start);
}

void TCustomEdit::SetSelLength(Integer Value) {
    const Integer Start = SelStart();
    Perform(EM_SETSEL, WPARAM(Start), LPARAM(Start + Value));
}

String TCustomEdit::SelText() { return FText.substr(size_t(SelMin()), size_t(SelMax() - SelMin())); }

void TCustomEdit::SetSelText(const String& Value) { Perform(EM_REPLACESEL, 0, LPARAM(Value.c_str())); }

void TCustomEdit::SelectAll() { Perform(EM_SETSEL, 0, -1); }

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
    if (FAutoSelect && !FMultiLine && !FControlState.Contains(TControlStateItem::csLButtonDown))
        SelectAll();
    TCustomControl::DoEnter();
}

// The framework's mouse handlers do not pass the mouse on, so the control's own mouse work is
// done here, before the framework's events, in the order the platform has them.
void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE: case WM_LBUTTONUP:
            MouseDefault(Message);
            TCustomControl::Dispatch(Message);
            break;
        case CN_COMMAND:
            NoteReflectedCommand();
            if (HIWORD(Message.WParam) == EN_CHANGE) Change();
            break;
        case CM_TEXTCHANGED:
            TCustomControl::Dispatch(Message);
            // The platform tells about text set from outside only for a single-line edit.
            if (FMultiLine) Change();
            break;
        case CM_SHOWINGCHANGED:
            TCustomControl::Dispatch(Message);
            if (Showing()) ScrollPendingCaret();
            break;
        default: TCustomControl::Dispatch(Message);
    }
}

// ---------------------------------------------------------------------------------------------
// The platform's edit control

void TCustomEdit::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    const Integer Len = Integer(FText.size());
    switch (M.Msg) {
        case WM_GETDLGCODE:
            M.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            // A memo that does not want Enter leaves it (and Escape) to the dialog's buttons, and
            // one that does not want Tab leaves it to the tab order.
            if (FMultiLine && FWantReturns) M.Result |= DLGC_WANTALLKEYS;
            if (FMultiLine && FWantTabs) M.Result |= DLGC_WANTTAB;
            return;
        case WM_SETTEXT: {
            // The old text's room, its undo copy's and its lines' go (swapped out: a short string
            // assigned keeps the room it is assigned to), so that a memo cleared or set to a shorter
            // text keeps none for the longer one.
            FilterInput(M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "").swap(FText);
            String().swap(FUndoText);
            std::vector<TLine>().swap(FLines);
            InvalidateLayout();
            FAnchor = FCaret = 0;
            FCanUndo = false;
            FModified = false;
            FScrollX = 0;
            FTopLine = 0;
            Changed(!FMultiLine);
            M.Result = TRUE;
            return;
        }
        case WM_GETTEXTLENGTH: M.Result = Len; return;
        case WM_GETTEXT: {
            auto* Out = reinterpret_cast<char*>(M.LParam);
            if (!Out || M.WParam == 0) { M.Result = 0; return; }
            const size_t Count = std::min(FText.size(), size_t(M.WParam) - 1);
            std::memcpy(Out, FText.data(), Count);
            Out[Count] = 0;
            M.Result = LRESULT(Count);
            return;
        }
        case EM_GETSEL:
            if (M.WParam) *reinterpret_cast<DWORD*>(M.WParam) = DWORD(SelMin());
            if (M.LParam) *reinterpret_cast<DWORD*>(M.LParam) = DWORD(SelMax());
            M.Result = MAKELONG(std::min(SelMin(), 0xFFFF), std::min(SelMax(), 0xFFFF));
            return;
        case EM_SETSEL: {
            Integer Start = Integer(LONG_PTR(M.WParam)), End = Integer(M.LParam);
            if (Start == -1) { SetSel(FCaret, FCaret); return; }
            if (End < 0 || End > Len) End = Len;
            SetSel(std::clamp(Start, 0, Len), End);
            return;
        }
        case EM_REPLACESEL:
            ReplaceSel(M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "", M.WParam != 0);
            return;
        case EM_GETRECT: *reinterpret_cast<RECT*>(M.LParam) = FormatRect(); return;
        case EM_SETRECT: case EM_SETRECTNP:
            FUserRect = M.LParam != 0;
            if (M.LParam) FUserFormatRect = *reinterpret_cast<const RECT*>(M.LParam);
            InvalidateLayout();
            if (M.Msg == EM_SETRECT) Invalidate();
            return;
        case EM_SETMARGINS: {
            const Integer Left = M.LParam == LPARAM(EC_USEFONTINFO) ? 1 : LOWORD(M.LParam);
            const Integer Right = M.LParam == LPARAM(EC_USEFONTINFO) ? 1 : HIWORD(M.LParam);
            if (M.WParam & EC_LEFTMARGIN) FLeftMargin = Left;
            if (M.WParam & EC_RIGHTMARGIN) FRightMargin = Right;
            InvalidateLayout();
            Invalidate();
            return;
        }
        case EM_GETMARGINS: M.Result = MAKELONG(FLeftMargin, FRightMargin); return;
        case EM_SETTABSTOPS: {
            if (!FMultiLine) { M.Result = FALSE; return; }
            const auto* Stops = reinterpret_cast<const INT*>(M.LParam);
            FTabStops.assign(Stops, Stops + (Stops ? M.WParam : 0));
            InvalidateLayout();
            Invalidate();
            M.Result = TRUE;
            return;
        }
        case EM_CHARFROMPOS: {
            const Integer Pos = CharFromPos(MessagePos(M));
            M.Result = MAKELONG(Pos, LineOf(Pos));
            return;
        }
        case EM_POSFROMCHAR: {
            // A one-line edit has no position just past its end, as the platform's has none.
            const Integer Pos = Integer(M.WParam);
            if (Pos > Len || (Pos == Len && !FMultiLine)) { M.Result = -1; return; }
            const TPoint P = PosFromChar(Pos);
            M.Result = MAKELONG(P.X, P.Y);
            return;
        }
        case EM_LINEFROMCHAR: {
            const Integer Pos = Integer(LONG_PTR(M.WParam));
            M.Result = LineOf(Pos < 0 ? SelMin() : std::min(Pos, Len));
            return;
        }
        case EM_LINEINDEX: {
            Integer Line = Integer(LONG_PTR(M.WParam));
            if (Line < 0) Line = LineOf(FCaret);
            M.Result = Line < Integer(Lines().size()) ? Lines()[size_t(Line)].Start : -1;
            return;
        }
        case EM_LINELENGTH: {
            const Integer Pos = Integer(LONG_PTR(M.WParam));
            M.Result = Lines()[size_t(LineOf(Pos < 0 ? FCaret : std::min(Pos, Len)))].Length;
            return;
        }
        case EM_GETLINECOUNT: M.Result = Integer(Lines().size()); return;
        case EM_GETFIRSTVISIBLELINE:
            M.Result = FMultiLine ? TopLine() : CharFromPos({FormatRect().Left, FormatRect().Top});
            return;
        case EM_LINESCROLL:
            if (FMultiLine) SetTopLine(TopLine() + Integer(M.LParam), Integer(Lines().size()) - 1);
            M.Result = FMultiLine;
            return;
        case EM_SCROLLCARET: ScrollCaret(); M.Result = TRUE; return;
        case WM_MOUSEWHEEL:
            if (!FMultiLine) break;
            WheelScroll(GET_WHEEL_DELTA_WPARAM(M.WParam));
            return;
        case EM_GETMODIFY: M.Result = FModified; return;
        case EM_SETMODIFY: FModified = M.WParam != 0; return;
        case EM_LIMITTEXT: FMaxLength = Integer(M.WParam); return;
        case EM_GETLIMITTEXT: M.Result = FMaxLength ? FMaxLength : 0x7FFFFFFE; return;
        case EM_CANUNDO: M.Result = FCanUndo; return;
        case EM_UNDO: case WM_UNDO: M.Result = FCanUndo; DoUndo(); return;
        case EM_EMPTYUNDOBUFFER: FCanUndo = false; return;
        case EM_SETREADONLY:
            FReadOnly = M.WParam != 0;
            if (HandleAllocated()) {
                const LONG Style = GetWindowLong(FHandle, GWL_STYLE);
                SetWindowLong(FHandle, GWL_STYLE, FReadOnly ? Style | LONG(ES_READONLY) : Style & ~LONG(ES_READONLY));
            }
            Invalidate();
            M.Result = TRUE;
            return;
        case EM_SETPASSWORDCHAR:
            FPasswordChar = char(M.WParam);
            SetStyleBits(ES_PASSWORD, FPasswordChar ? ES_PASSWORD : 0);
            InvalidateLayout();
            Invalidate();
            return;
        case EM_GETPASSWORDCHAR: M.Result = Byte(FPasswordChar); return;
        case EM_SETCUEBANNER:
            if (FMultiLine) { M.Result = FALSE; return; }
            FTextHint = M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "";
            FHintWhenFocused = M.WParam != 0;
            Invalidate();
            M.Result = TRUE;
            return;
        case EM_GETCUEBANNER: {
            if (!M.WParam || M.LParam <= 0) { M.Result = FALSE; return; }
            const String S = CutAtCharacter(FTextHint, size_t(M.LParam - 1));
            std::memcpy(reinterpret_cast<char*>(M.WParam), S.c_str(), S.size() + 1);
            M.Result = TRUE;
            return;
        }
        case WM_COPY: CopySelection(); return;
        case WM_CUT:
            if (FPasswordChar || FReadOnly) return;
            CopySelection();
            ReplaceSel("", true);
            return;
        case WM_CLEAR: if (!FReadOnly) ReplaceSel("", true); return;
        case WM_PASTE: if (!FReadOnly) Paste(); return;
        case WM_KEYDOWN: KeyDownDefault(Word(M.WParam)); return;
        // A character beyond ASCII is no control key, whatever its low byte (Ж is not Ctrl+V).
        case WM_CHAR: CharDefault(M.WParam < 0x80 ? char(M.WParam) : 0, CodePointToUtf8(unsigned(M.WParam))); return;
        case WM_SETFOCUS:
            CreateCaret(FHandle, nullptr, 1, LineHeight());
            ShowCaret(FHandle);
            RestartCaretBlink();
            Invalidate();
            NotifyParentCommand(this, EN_SETFOCUS);
            return;
        case WM_KILLFOCUS:
            DestroyCaret();
            KillTimer(FHandle, CaretTimer);
            FSelecting = false;
            Invalidate();
            NotifyParentCommand(this, EN_KILLFOCUS);
            return;
        case WM_SIZE: InvalidateLayout(); UpdateScrollBars(); break;
        case WM_VSCROLL: VScroll(LOWORD(M.WParam)); return;
        case WM_HSCROLL: HScroll(LOWORD(M.WParam)); return;
    }
    TCustomControl::DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// Text and selection

// The edit keeps its text itself and answers WM_GETTEXT from it, so that a change costs what it
// changes: a line added at the end of a long log is not a copy of the whole log.
void TCustomEdit::StoreText(Integer Start, Integer Count, const String& Insert) {
    FText.replace(size_t(Start), size_t(Count), Insert);
    InvalidateLayoutFrom(Start);
}

void TCustomEdit::SetSel(Integer Anchor, Integer Caret) {
    const Integer Len = Integer(FText.size());
    // Positions inside a character move to its start.
    auto Snap = [&](Integer P) { return Integer(UTF8CharStart(FText, size_t(std::clamp(P, 0, Len)))); };
    FAnchor = Snap(Anchor);
    FCaret = Snap(Caret);
    ScrollCaret();
    RestartCaretBlink();
    Invalidate();
}

String TCustomEdit::FilterInput(const String& Value) const {
    String S = Value;
    if (!FMultiLine) {
        const size_t Break = FindLineBreak(S);
        if (Break != String::npos) S.erase(Break);
    }
    if (FCharCase == TEditCharCase::ecUpperCase) S = AnsiUpperCase(S);
    else if (FCharCase == TEditCharCase::ecLowerCase) S = AnsiLowerCase(S);
    return S;
}

void TCustomEdit::SaveUndo() {
    FUndoText = FText;
    FUndoAnchor = FAnchor;
    FUndoCaret = FCaret;
    FCanUndo = true;
}

void TCustomEdit::DoUndo() {
    if (!FCanUndo) return;
    const Integer Anchor = FAnchor, Caret = FCaret;
    std::swap(FText, FUndoText);
    InvalidateLayout();
    FAnchor = FUndoAnchor;
    FCaret = FUndoCaret;
    // A second undo takes the undone change back.
    FUndoAnchor = Anchor;
    FUndoCaret = Caret;
    FModified = true;
    Changed(true);
}

void TCustomEdit::ReplaceSel(const String& Value, bool CanUndo) {
    String Insert = FilterInput(Value);
    const size_t Kept = FText.size() - size_t(SelMax() - SelMin());
    bool Truncated = false;
    if (FMaxLength > 0 && Kept + Insert.size() > size_t(FMaxLength)) {
        Insert = CutAtCharacter(Insert, Kept >= size_t(FMaxLength) ? 0 : size_t(FMaxLength) - Kept);
        Truncated = true;
    }
    if (Insert.empty() && SelMin() == SelMax()) {
        if (Truncated) NotifyParentCommand(this, EN_MAXTEXT);
        return;
    }
    if (CanUndo) SaveUndo();
    const Integer Start = SelMin();
    StoreText(Start, SelMax() - Start, Insert);
    FAnchor = FCaret = Start + Integer(Insert.size());
    FModified = true;
    Changed(true);
    if (Truncated) NotifyParentCommand(this, EN_MAXTEXT);
}

void TCustomEdit::Changed(bool Notify) {
    ScrollCaret();
    RestartCaretBlink();
    Invalidate();
    EditTextChanged();
    if (Notify) NotifyParentCommand(this, EN_CHANGE);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TCustomEdit::MoveCaret(Integer Pos, bool Extend) {
    SetSel(Extend ? FAnchor : Pos, Pos);
}

Integer TCustomEdit::WordLeft(Integer Pos) const {
    while (Pos > 0 && !IsWordChar(FText[size_t(Pos - 1)])) Pos = PrevChar(FText, Pos);
    while (Pos > 0 && IsWordChar(FText[size_t(Pos - 1)])) Pos = PrevChar(FText, Pos);
    return Pos;
}

Integer TCustomEdit::WordRight(Integer Pos) const {
    const Integer Len = Integer(FText.size());
    while (Pos < Len && IsWordChar(FText[size_t(Pos)])) Pos = NextChar(FText, Pos);
    while (Pos < Len && !IsWordChar(FText[size_t(Pos)])) Pos = NextChar(FText, Pos);
    return Pos;
}

void TCustomEdit::KeyDownDefault(Word Key) {
    const bool Shift = IsPressed(VK_SHIFT), Ctrl = IsPressed(VK_CONTROL);
    const bool HasSel = FAnchor != FCaret;
    const TLine Line = Lines()[size_t(LineOf(FCaret))];
    switch (Key) {
        case VK_LEFT:
            if (HasSel && !Shift) MoveCaret(SelMin(), false);
            else MoveCaret(Ctrl ? WordLeft(FCaret) : PrevChar(FText, FCaret), Shift);
            break;
        case VK_RIGHT:
            if (HasSel && !Shift) MoveCaret(SelMax(), false);
            else MoveCaret(Ctrl ? WordRight(FCaret) : NextChar(FText, FCaret), Shift);
            break;
        case VK_HOME: MoveCaret(Ctrl ? 0 : Line.Start, Shift); break;
        case VK_END: MoveCaret(Ctrl ? Integer(FText.size()) : Line.Start + Line.Length, Shift); break;
        case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: {
            if (!FMultiLine) break;
            const Integer Page = std::max(1, FormatRect().Height() / LineHeight());
            const Integer Step = Key == VK_UP ? -1 : Key == VK_DOWN ? 1 : Key == VK_PRIOR ? -Page : Page;
            const Integer Target = std::clamp(LineOf(FCaret) + Step, 0, Integer(Lines().size()) - 1);
            const TPoint P = PosFromChar(FCaret);
            MoveCaret(CharFromPos({P.X, P.Y + (Target - LineOf(FCaret)) * LineHeight()}), Shift);
            break;
        }
        case VK_DELETE:
            if (FReadOnly) break;
            if (Shift) { Perform(WM_CUT); break; }
            if (!HasSel) SetSel(FCaret, Ctrl ? WordRight(FCaret) : NextChar(FText, FCaret));
            ReplaceSel("", true);
            break;
        case VK_INSERT:
            if (Ctrl) Perform(WM_COPY);
            else if (Shift) Perform(WM_PASTE);
            break;
    }
}

void TCustomEdit::CharDefault(char Key, const String& Text) {
    switch (Key) {
        case 0x01: SelectAll(); return;            // Ctrl+A
        case 0x03: Perform(WM_COPY); return;       // Ctrl+C
        case 0x16: Perform(WM_PASTE); return;      // Ctrl+V
        case 0x18: Perform(WM_CUT); return;        // Ctrl+X
        case 0x1A: Perform(WM_UNDO); return;       // Ctrl+Z
        case VK_BACK:
            if (FReadOnly) { MessageBeep(0); return; }
            if (FAnchor == FCaret) SetSel(PrevChar(FText, FCaret), FCaret);
            ReplaceSel("", true);
            return;
        case VK_RETURN:
            if (FMultiLine && FWantReturns) InsertTyped("\r\n");
            return;
        case VK_TAB:
            if (FMultiLine && FWantTabs) InsertTyped("\t");
            return;
    }
    if (Byte(Key) < 0x20 && Text.size() == 1) return;
    if (FNumbersOnly && !(Text.size() == 1 && std::isdigit(Byte(Text[0])))) { MessageBeep(0); return; }
    InsertTyped(Text);
}

bool TCustomEdit::InsertTyped(const String& Value) {
    if (FReadOnly) { MessageBeep(0); return false; }
    ReplaceSel(Value, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TCustomEdit::MouseDefault(const TMessage& M) {
    switch (M.Msg) {
        case WM_LBUTTONDOWN:
            if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
            MouseDownDefault(MessagePos(M), (M.WParam & MK_SHIFT) != 0);
            break;
        case WM_LBUTTONDBLCLK: SelectWordAt(MessagePos(M)); break;
        case WM_MOUSEMOVE: if (M.WParam & MK_LBUTTON) MouseMoveDefault(MessagePos(M)); break;
        case WM_LBUTTONUP: FSelecting = false; break;
    }
}

void TCustomEdit::MouseDownDefault(TPoint P, bool Extend) {
    MoveCaret(CharFromPos(P), Extend);
    FSelecting = true;
}

void TCustomEdit::MouseMoveDefault(TPoint P) {
    if (FSelecting) MoveCaret(CharFromPos(P), true);
}

void TCustomEdit::SelectWordAt(TPoint P) {
    const Integer Pos = CharFromPos(P);
    Integer Start = Pos, End = Pos;
    while (Start > 0 && IsWordChar(FText[size_t(Start - 1)])) Start = PrevChar(FText, Start);
    while (End < Integer(FText.size()) && IsWordChar(FText[size_t(End)])) End = NextChar(FText, End);
    SetSel(Start, End);
    FSelecting = false;
}

// ---------------------------------------------------------------------------------------------
// Clipboard

void TCustomEdit::CopySelection() {
    // A password is never handed out.
    if (FPasswordChar || FAnchor == FCaret) return;
    SetClipboardString(HandleAllocated() ? FHandle : nullptr, SelText());
}

void TCustomEdit::Paste() {
    String Text;
    if (GetClipboardString(HandleAllocated() ? FHandle : nullptr, Text)) ReplaceSel(Text, true);
}

// ---------------------------------------------------------------------------------------------
// Layout

void TCustomEdit::InvalidateLayout() {
    FLayoutValid = false;
    FLinesKept = 0;
    FWidestLine = -1;
}

// The lines of the paragraphs before Pos stay as they are (the text before Pos is the same): a
// memo that grows at its end lays out only its last paragraph again, not the whole text.
void TCustomEdit::InvalidateLayoutFrom(Integer Pos) {
    Integer ParagraphStart = std::clamp(Pos, 0, Integer(FText.size()));
    while (ParagraphStart > 0 && FText[size_t(ParagraphStart - 1)] != '\r' && FText[size_t(ParagraphStart - 1)] != '\n')
        --ParagraphStart;
    const auto Kept = std::lower_bound(FLines.begin(), FLines.end(), ParagraphStart,
                                       [](const TLine& Line, Integer P) { return Line.Start < P; });
    const size_t Count = size_t(Kept - FLines.begin());
    FLinesKept = FLayoutValid ? Count : std::min(FLinesKept, Count);
    FLayoutValid = false;
    FWidestLine = -1;
}

TRect TCustomEdit::FormatRect() {
    if (FUserRect) return FUserFormatRect;
    TRect R = ClientRect();
    R.Left += FLeftMargin;
    R.Right = std::max(R.Left, R.Right - FRightMargin);
    if (!FMultiLine) R.Top += 1;
    return R;
}

Integer TCustomEdit::LineHeight() {
    TTextMeasure Measure(Font());
    return Measure.LineHeight();
}

const std::vector<TCustomEdit::TLine>& TCustomEdit::Lines() {
    if (FLayoutValid) return FLines;
    FLines.resize(FLinesKept);
    const Integer Len = Integer(FText.size());
    const Integer WrapWidth = FWordWrap && FMultiLine ? FormatRect().Width() : 0;
    TTextMeasure Measure(Font());
    const TTabStops Tabs(Measure.DC(), FTabStops, FMultiLine);
    // Fit measures only a window a little wider than a line can hold, widened when all of it
    // fits, so that a long paragraph costs time in proportion to its length.
    TEXTMETRIC Metrics{};
    GetTextMetrics(Measure.DC(), &Metrics);
    const Integer Window = 2 * (WrapWidth / std::max<Integer>(1, Metrics.tmAveCharWidth) + 8);
    const auto FitFrom = [&](Integer From, Integer End) {
        for (Integer Count = std::min(End - From, Window);; Count = std::min(End - From, Count * 2)) {
            // Rounded up to whole characters, so that the window grows on every round.
            Count = CharBoundaryFrom(FText, From + Count) - From;
            const Integer Fit = ShownFit(Measure.DC(), Tabs, FText.c_str() + From, Count, WrapWidth);
            if (Fit < Count || From + Count >= End) return Fit;
        }
    };
    // After the lines kept, the next paragraph.
    Integer Start = 0;
    if (!FLines.empty()) {
        const Integer Break = FLines.back().Start + FLines.back().Length;
        Start = Break + (FText.compare(size_t(Break), 2, "\r\n") == 0 ? 2 : 1);
    }
    while (true) {
        Integer End = Start;
        while (FMultiLine && End < Len && FText[size_t(End)] != '\r' && FText[size_t(End)] != '\n') ++End;
        if (!FMultiLine) End = Len;
        // Word wrap breaks the hard line after the last blank that fits.
        Integer LineStart = Start;
        while (WrapWidth > 0 && LineStart < End) {
            const Integer Fit = FitFrom(LineStart, End);
            if (LineStart + Fit >= End) break;
            // At least one character a line, even one wider than the width.
            Integer Break = Fit > 0 ? LineStart + Fit : NextChar(FText, LineStart);
            Integer Blank = Break;
            while (Blank > LineStart && FText[size_t(Blank - 1)] != ' ' && FText[size_t(Blank - 1)] != '\t') --Blank;
            if (Blank > LineStart) Break = Blank;
            FLines.push_back({LineStart, Break - LineStart});
            LineStart = Break;
        }
        FLines.push_back({LineStart, End - LineStart});
        if (End >= Len) break;
        Start = End + (FText.compare(size_t(End), 2, "\r\n") == 0 ? 2 : 1);
        if (Start > Len) break;
    }
    FLayoutValid = true;
    return FLines;
}

Integer TCustomEdit::LineOf(Integer Pos) {
    const auto& L = Lines();
    const auto After = std::upper_bound(L.begin(), L.end(), Pos, [](Integer P, const TLine& Line) { return P < Line.Start; });
    return After == L.begin() ? 0 : Integer(After - L.begin()) - 1;
}

// The width of the first Length bytes of a line as shown (password characters for a password).
Integer TCustomEdit::TextWidthOf(Integer LineIndex, Integer Length) {
    const TLine L = Lines()[size_t(LineIndex)];
    TTextMeasure Measure(Font());
    if (!FPasswordChar) return ShownWidth(Measure.DC(), TTabStops(Measure.DC(), FTabStops, FMultiLine), FText.c_str() + L.Start, Length);
    Integer Chars = 0;
    for (Integer P = L.Start; P < L.Start + Length; P = NextChar(FText, P)) ++Chars;
    const String Shown(size_t(Chars), FPasswordChar);
    return ExtentOf(Measure.DC(), Shown.c_str(), Chars);
}

TPoint TCustomEdit::PosFromChar(Integer Pos) { return PosOnLine(LineOf(Pos), Pos); }

// Where Pos stands on the shown line Line. The end of a word-wrapped line is the start of the
// next one, which PosFromChar gives: a selection drawn line by line asks for its end here.
TPoint TCustomEdit::PosOnLine(Integer Line, Integer Pos) {
    const TLine L = Lines()[size_t(Line)];
    const TRect R = FormatRect();
    Integer X = R.Left + TextWidthOf(Line, std::min(Pos - L.Start, L.Length)) - ScrollX();
    if (FAlignment != TAlignment::taLeftJustify) {
        const Integer Room = R.Width() - TextWidthOf(Line, L.Length);
        if (Room > 0) X += FAlignment == TAlignment::taCenter ? Room / 2 : Room;
    }
    return {X, R.Top + (Line - TopLine()) * LineHeight()};
}

Integer TCustomEdit::CharFromPos(TPoint P) {
    const TRect R = FormatRect();
    const Integer Line = std::clamp(TopLine() + (P.Y - R.Top) / std::max(1, LineHeight()), 0, Integer(Lines().size()) - 1);
    const TLine L = Lines()[size_t(Line)];
    // The nearest boundary between characters: the first at or past P.X, found by halving the line
    // (a boundary further on never stands further left), or the one before it when that is nearer.
    // Measuring every boundary of a long line measured its text as often as it has characters.
    Integer First = L.Start, Last = L.Start + L.Length;
    while (First < Last) {
        const Integer Middle = Integer(UTF8CharStart(FText, size_t(First + (Last - First) / 2)));
        if (PosFromChar(Middle).X >= P.X) Last = Middle;
        else First = NextChar(FText, Middle);
    }
    if (First == L.Start) return First;
    const Integer Before = PrevChar(FText, First);
    const auto Distance = [&](Integer Pos) { return std::abs(PosFromChar(Pos).X - P.X); };
    return Distance(Before) <= Distance(First) ? Before : First;
}

// An edit nobody can see scrolls its caret into view when it is first looked at (shown, painted,
// asked for its view): a log filled on a form never shown would otherwise lay out its whole
// word-wrapped text again on every change.
void TCustomEdit::ScrollCaret() {
    if (Showing()) ScrollCaretIntoView();
    else FCaretScrollPending = true;
}

void TCustomEdit::ScrollPendingCaret() {
    if (FCaretScrollPending) ScrollCaretIntoView();
}

Integer TCustomEdit::TopLine() {
    ScrollPendingCaret();
    return FTopLine;
}

Integer TCustomEdit::ScrollX() {
    ScrollPendingCaret();
    return FScrollX;
}

void TCustomEdit::ScrollCaretIntoView() {
    FCaretScrollPending = false;
    const TRect R = FormatRect();
    const Integer Width = R.Width();
    if (Width <= 0) return;
    const Integer Line = LineOf(FCaret);
    const TLine L = Lines()[size_t(Line)];
    const Integer X = TextWidthOf(Line, FCaret - L.Start);
    // Scrolls by a quarter of the width when the caret leaves the view, as the platform does.
    if (X - FScrollX > Width) FScrollX = X - Width + Width / 4;
    else if (X < FScrollX) FScrollX = std::max(0, X - Width / 4);
    if (FMultiLine) {
        const Integer Visible = std::max(1, R.Height() / LineHeight());
        if (Line < FTopLine) FTopLine = Line;
        else if (Line >= FTopLine + Visible) FTopLine = Line - Visible + 1;
    }
    UpdateScrollBars();
}

// ---------------------------------------------------------------------------------------------
// Scroll bars (a memo's WS_VSCROLL and WS_HSCROLL)

Integer TCustomEdit::VisibleLines() { return std::max(1, FormatRect().Height() / std::max(1, LineHeight())); }

// Measured once per layout: scrolling asks for it again and again.
Integer TCustomEdit::WidestLine() {
    if (FWidestLine >= 0 && FLayoutValid) return FWidestLine;
    Integer Widest = 0;
    for (Integer I = 0; I < Integer(Lines().size()); ++I) Widest = std::max(Widest, TextWidthOf(I, Lines()[size_t(I)].Length));
    return FWidestLine = Widest;
}

// The bars stay while they cannot scroll, disabled, as the platform's edit keeps them.
void TCustomEdit::UpdateScrollBars() {
    if (!HandleAllocated()) return;
    ScrollPendingCaret();
    const LONG Style = GetWindowLong(FHandle, GWL_STYLE);
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    if (Style & WS_VSCROLL) {
        Info.nMax = Integer(Lines().size()) - 1;
        Info.nPage = UINT(VisibleLines());
        Info.nPos = FTopLine;
        SetScrollInfo(FHandle, SB_VERT, &Info, TRUE);
    }
    if (Style & WS_HSCROLL) {
        Info.nMax = std::max(0, WidestLine() - 1);
        Info.nPage = UINT(std::max(0, FormatRect().Width()));
        Info.nPos = FScrollX;
        SetScrollInfo(FHandle, SB_HORZ, &Info, TRUE);
    }
}

void TCustomEdit::SetTopLine(Integer Value, Integer Last) {
    FTopLine = std::clamp(Value, 0, std::max(0, Last));
    UpdateScrollBars();
    Invalidate();
}

// The wheel scrolls a memo by the system's lines per notch, as the platform's edit does.
void TCustomEdit::WheelScroll(Integer Delta) {
    UINT Step = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Step, 0);
    SetTopLine(TopLine() - Delta / WHEEL_DELTA * Integer(Step), Integer(Lines().size()) - VisibleLines());
}

void TCustomEdit::VScroll(WORD Code) {
    if (!FMultiLine) return;
    ScrollPendingCaret();
    const Integer Page = VisibleLines(), Last = Integer(Lines().size()) - Page;
    switch (Code) {
        case SB_LINEUP: SetTopLine(FTopLine - 1, Last); break;
        case SB_LINEDOWN: SetTopLine(FTopLine + 1, Last); break;
        case SB_PAGEUP: SetTopLine(FTopLine - Page, Last); break;
        case SB_PAGEDOWN: SetTopLine(FTopLine + Page, Last); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: SetTopLine(ScrollTrackPos(FHandle, SB_VERT), Last); break;
        case SB_TOP: SetTopLine(0, Last); break;
        case SB_BOTTOM: SetTopLine(Last, Last); break;
    }
}

void TCustomEdit::HScroll(WORD Code) {
    const Integer Page = FormatRect().Width(), Last = WidestLine() - Page, Step = std::max(1, LineHeight() / 2);
    Integer X = ScrollX();
    switch (Code) {
        case SB_LINELEFT: X -= Step; break;
        case SB_LINERIGHT: X += Step; break;
        case SB_PAGELEFT: X -= Page; break;
        case SB_PAGERIGHT: X += Page; break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: X = ScrollTrackPos(FHandle, SB_HORZ); break;
        case SB_LEFT: X = 0; break;
        case SB_RIGHT: X = Last; break;
        default: return;
    }
    FScrollX = std::clamp(X, 0, std::max(0, Last));
    UpdateScrollBars();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Caret

void TCustomEdit::RestartCaretBlink() {
    FCaretOn = true;
    if (HandleAllocated() && GetFocus() == FHandle) SetTimer(FHandle, CaretTimer, CaretBlinkTime, BlinkCaret);
}

void TCustomEdit::BlinkCaret(HWND Wnd, UINT, UINT_PTR, DWORD) {
    auto* Edit = dynamic_cast<TCustomEdit*>(FindControl(Wnd));
    if (!Edit) return;
    Edit->FCaretOn = !Edit->FCaretOn;
    const RECT R = Edit->CaretRect();
    ::InvalidateRect(Wnd, &R, FALSE);
}

TRect TCustomEdit::CaretRect() {
    const TPoint P = PosFromChar(FCaret);
    return Rect(P.X, P.Y, P.X + 1, P.Y + LineHeight());
}

// ---------------------------------------------------------------------------------------------
// Painting

// The parent answers the colours (reflected to a framework control as CN_CTLCOLOREDIT, or
// CN_CTLCOLORSTATIC for a read-only or disabled edit); with a hollow brush the parent's
// background shows through.
HBRUSH TCustomEdit::AskColors(HDC DC) {
    const HWND Parent = HandleAllocated() ? GetParent(FHandle) : nullptr;
    const UINT Msg = FReadOnly || !Enabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    SetTextColor(DC, ColorToRGB(Font()->Color()));
    SetBkColor(DC, ColorToRGB(Color()));
    const auto Answer = Parent ? reinterpret_cast<HBRUSH>(SendMessage(Parent, Msg, WPARAM(DC), LPARAM(FHandle))) : nullptr;
    return Answer ? Answer : Brush()->Handle();
}

void TCustomEdit::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    const HBRUSH Background = AskColors(DC);
    const COLORREF TextColor = Enabled() ? GetTextColor(DC) : ColorToRGB(clGrayText);
    if (static_cast<HGDIOBJ>(Background) == GetStockObject(NULL_BRUSH)) {
        PaintParentBackground(DC);
    } else {
        const RECT All = ClientRect();
        FillRect(DC, &All, Background);
    }
    const TRect R = FormatRect();
    const Integer LH = LineHeight();
    const bool Focus = Focused();
    const HGDIOBJ OldFont = SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    const RECT Clip = R;
    if (FText.empty() && !FTextHint.empty() && (!Focus || FHintWhenFocused)) {
        SetTextColor(DC, ColorToRGB(clGrayText));
        ExtTextOut(DC, R.Left, R.Top, ETO_CLIPPED, &Clip, FTextHint.c_str(), UINT(FTextHint.size()), nullptr);
    }
    const bool ShowSel = FAnchor != FCaret && (Focus || !FHideSelection);
    const TTabStops Tabs(DC, FTabStops, FMultiLine);
    const auto& L = Lines();
    for (Integer I = TopLine(); I < Integer(L.size()); ++I) {
        const TPoint Origin = PosFromChar(L[size_t(I)].Start);
        if (Origin.Y >= R.Bottom) break;
        String Shown = FText.substr(size_t(L[size_t(I)].Start), size_t(L[size_t(I)].Length));
        if (FPasswordChar) {
            Integer Chars = 0;
            for (Integer P = 0; P < Integer(Shown.size()); P = NextChar(Shown, P)) ++Chars;
            Shown.assign(size_t(Chars), FPasswordChar);
        }
        SetTextColor(DC, TextColor);
        DrawShown(DC, Tabs, Origin, Clip, Shown);
        const Integer A = std::max(SelMin(), L[size_t(I)].Start);
        const Integer B = std::min(SelMax(), L[size_t(I)].Start + L[size_t(I)].Length);
        if (ShowSel && A < B) {
            RECT Sel = {std::max(PosOnLine(I, A).X, R.Left), Origin.Y, std::min(PosOnLine(I, B).X, R.Right), Origin.Y + LH};
            FillRect(DC, &Sel, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(DC, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawShown(DC, Tabs, Origin, Sel, Shown);
        }
    }
    if (Focus && FCaretOn && IsCaretShown(FHandle)) {
        RECT Caret = CaretRect();
        if (Caret.Left >= R.Left && Caret.Left <= R.Right) InvertRect(DC, &Caret);
    }
    SelectObject(DC, OldFont);
}

// ---------------------------------------------------------------------------------------------
// TCustomMemo

// The memo's lines. Text set as a whole (Text, LoadFromFile) reaches the memo as WM_SETTEXT does;
// lines only added at the end reach it as new text after its own; every other change only
// replaces the part of the text it touched, as EM_REPLACESEL does.
class TMemoStrings : public TStringList {
public:
    bool TakeWholeText() { return std::exchange(FWholeText, false); }
    // The first line added since the memo took the lines, while lines were only added at the end.
    std::optional<Integer> AppendedFrom() const { return FOnlyAdded ? std::optional(FTaken) : std::nullopt; }
    // The memo has the lines' text (ListText): it ends with a break when the last line is empty.
    void Taken() {
        FTaken = Count();
        FOnlyAdded = LineBreak() == "\r\n";
        FBreakAfterLines = EndsWithEmptyLine();
    }
    bool EndsWithEmptyLine() const { return Count() > 0 && Strings(Count() - 1).empty(); }
    // The list drops a break that ends the memo's text, as the end of its last line: lines added
    // next go straight after that break.
    void TakeText(const String& Text) {
        SetText(Text);
        Taken();
        FBreakAfterLines = !Text.empty() && (Text.back() == '\r' || Text.back() == '\n');
    }
    bool BreakAfterLines() const { return FBreakAfterLines; }
    Integer AddObject(const String& S, TObject* AObject) override {
        FAdding = !Sorted();
        const Integer Index = TStringList::AddObject(S, AObject);
        FAdding = false;
        return Index;
    }

protected:
    // A batch begun changes nothing yet: lines only added within it still reach the memo as new
    // text after its own, not as its whole text compared again.
    void SetUpdateState(bool Updating) override {
        if (Updating) TStringList::Changing();
        else Changed();
    }
    void SetTextStr(const String& Value) override {
        BeginUpdate();
        TStringList::SetTextStr(Value);
        FWholeText = true;
        EndUpdate();
    }
    void Changing() override {
        FWholeText = false;
        FOnlyAdded = FOnlyAdded && FAdding;
        TStringList::Changing();
    }

private:
    bool FWholeText = false;
    bool FAdding = false;
    bool FOnlyAdded = false;
    bool FBreakAfterLines = false;
    Integer FTaken = 0;
};

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner) {
    SetMultiLine(true);
    SetWordWrapping(true);
    SetAutoSelect(false);
    SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_AUTOVSCROLL;
    if (WordWrap()) Params.Style &= ~ES_AUTOHSCROLL;
    if (FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth) Params.Style |= WS_VSCROLL;
    if (FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth) Params.Style |= WS_HSCROLL;
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
    if (FScrollBars == Value) return;
    FScrollBars = Value;
    if (HandleAllocated()) RecreateWnd();
}

TStrings* TCustomMemo::Lines() {
    if (!FLines) {
        FLines = std::make_unique<TMemoStrings>();
        FLines->TakeText(FText);
        FLines->OnChange = [this](TObject*) { LinesChanged(); };
    }
    return FLines.get();
}

void TCustomMemo::LinesChanged() {
    if (FSyncing) return;
    FSyncing = true;
    const std::optional<Integer> Added = FLines->AppendedFrom();
    if (FLines->TakeWholeText()) SetText(ListText());
    else if (Added) AppendLines(*Added);
    else ReplaceChangedPart(ListText());
    FLines->Taken();
    FSyncing = false;
}

// The list ends every line with a break; the memo's text has none after the last line, unless
// that line is empty: it is the break that makes the memo show it, and read back it is the line.
String TCustomMemo::ListText() const {
    String T = FLines->Text();
    if (FLines->EndsWithEmptyLine()) return T;
    if (T.size() >= 2 && T.compare(T.size() - 2, 2, "\r\n") == 0) T.resize(T.size() - 2);
    else if (!T.empty() && T.back() == '\n') T.pop_back();
    return T;
}

// A log that grows by a line takes only the line, not its whole text again.
void TCustomMemo::AppendLines(Integer From) {
    String Added;
    size_t Size = 0;
    for (Integer I = From; I < FLines->Count(); ++I) Size += 2 + FLines->Strings(I).size();
    Added.reserve(Size);
    for (Integer I = From; I < FLines->Count(); ++I) {
        if (I > From || (I > 0 && !FLines->BreakAfterLines())) Added += "\r\n";
        Added += FLines->Strings(I);
    }
    if (FLines->EndsWithEmptyLine()) Added += "\r\n";  // as ListText has it
    if (Added.empty()) return;
    const Integer End = Integer(FText.size());
    Perform(EM_SETSEL, WPARAM(End), LPARAM(End));
    Perform(EM_REPLACESEL, 0, LPARAM(Added.c_str()));
}

// The caret goes after the new part and scrolls it into view: a line added at the end shows.
void TCustomMemo::ReplaceChangedPart(const String& T) {
    const String Old = Text();
    if (Old == T) return;
    const size_t Shorter = std::min(Old.size(), T.size());
    size_t Head = 0, Tail = 0;
    while (Head < Shorter && Old[Head] == T[Head]) ++Head;
    while (Tail < Shorter - Head && Old[Old.size() - 1 - Tail] == T[T.size() - 1 - Tail]) ++Tail;
    // Both ends of the changed part fall between characters.
    const auto Inside = [](const String& S, size_t At) { return UTF8CharStart(S, At) != At; };
    while (Head > 0 && (Inside(Old, Head) || Inside(T, Head))) --Head;
    while (Tail > 0 && Inside(Old, Old.size() - Tail)) --Tail;
    Perform(EM_SETSEL, WPARAM(Head), LPARAM(Old.size() - Tail));
    Perform(EM_REPLACESEL, 0, LPARAM(T.substr(Head, T.size() - Tail - Head).c_str()));
}

void TCustomMemo::EditTextChanged() {
    if (!FLines || FSyncing) return;
    FSyncing = true;
    FLines->TakeText(FText);
    FSyncing = false;
}

TPoint TCustomMemo::CaretPos() {
    const Integer Line = LineOf(CaretIndex());
    return {CaretIndex() - TCustomEdit::Lines()[size_t(Line)].Start, Line};
}
