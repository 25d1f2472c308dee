#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"
#include "tests/support/HeapHeld.h"

namespace {

struct TSel {
    Integer Start, End;
    bool operator==(const TSel&) const = default;
};

TSel GetSel(TWinControl* C) {
    DWORD Start = 0, End = 0;
    C->Perform(EM_GETSEL, WPARAM(&Start), LPARAM(&End));
    return {Integer(Start), Integer(End)};
}

void PutClipboard(const String& Text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL H = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    std::memcpy(GlobalLock(H), Text.c_str(), Text.size() + 1);
    GlobalUnlock(H);
    SetClipboardData(CF_TEXT, H);
    CloseClipboard();
}

String ClipboardText() {
    String Result;
    if (!OpenClipboard(nullptr)) return Result;
    if (HANDLE H = GetClipboardData(CF_TEXT)) {
        Result = static_cast<const char*>(GlobalLock(H));
        GlobalUnlock(H);
    }
    CloseClipboard();
    return Result;
}

COLORREF PixelOf(TControl* C, Integer X, Integer Y) {
    const TPoint P = C->ClientToScreen({X, Y});
    RECT Frame;
    GetWindowRect(C->Parent()->Handle(), &Frame);
    return WindowPixel(C->Parent()->Handle(), P.X - Frame.Left, P.Y - Frame.Top);
}

}  // namespace

class EditTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        Edit = Add<TEdit>(10, 10, 200, 21);
    }
    TEdit* Edit = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Keyboard editing

struct TEditCase {
    const char* Name;
    String Text;
    TSel Sel;
    std::function<void(TEdit*)> Setup;
    std::function<void()> Input;
    String Expected;
    TSel ExpectedSel;
};

TEST_F(EditTest, KeyboardEditsTextAndSelectionAsThePlatformEdit) {
    const std::vector<TEditCase> Cases = {
        {"TypeAtEnd", "hello", {5, 5}, nullptr, [] { TestText("!"); }, "hello!", {6, 6}},
        {"TypeReplacesSelection", "hello", {0, 5}, nullptr, [] { TestText("x"); }, "x", {1, 1}},
        {"Backspace", "hello", {5, 5}, nullptr, [] { TestKeys({VK_BACK}); }, "hell", {4, 4}},
        {"BackspaceRemovesWholeCharacter", "h\xC3\xA9llo", {3, 3}, nullptr, [] { TestKeys({VK_BACK}); }, "hllo", {1, 1}},
        {"DeleteNext", "hello", {0, 0}, nullptr, [] { TestKeys({VK_DELETE}); }, "ello", {0, 0}},
        {"DeleteSelection", "hello", {1, 4}, nullptr, [] { TestKeys({VK_DELETE}); }, "ho", {1, 1}},
        {"ShiftLeftSelects", "abc", {3, 3}, nullptr, [] { TestKeys({VK_SHIFT, VK_LEFT}); }, "abc", {2, 3}},
        {"LeftCollapsesSelectionToStart", "abcdef", {1, 4}, nullptr, [] { TestKeys({VK_LEFT}); }, "abcdef", {1, 1}},
        {"CtrlLeftMovesByWord", "one two", {7, 7}, nullptr, [] { TestKeys({VK_CONTROL, VK_LEFT}); }, "one two", {4, 4}},
        {"CtrlRightMovesByWord", "one two", {0, 0}, nullptr, [] { TestKeys({VK_CONTROL, VK_RIGHT}); }, "one two", {4, 4}},
        {"ShiftHomeSelectsToStart", "hello", {3, 3}, nullptr, [] { TestKeys({VK_SHIFT, VK_HOME}); }, "hello", {0, 3}},
        {"EndMovesToEnd", "hello", {0, 0}, nullptr, [] { TestKeys({VK_END}); }, "hello", {5, 5}},
        {"MaxLengthCutsTyping", "abc", {3, 3}, [](TEdit* E) { E->SetMaxLength(5); }, [] { TestText("defg"); }, "abcde", {5, 5}},
        {"NumbersOnlyRefusesLetters", "", {0, 0}, [](TEdit* E) { E->SetNumbersOnly(true); }, [] { TestText("a1b2"); }, "12", {2, 2}},
        {"UpperCase", "", {0, 0}, [](TEdit* E) { E->SetCharCase(TEditCharCase::ecUpperCase); }, [] { TestText("abc"); }, "ABC", {3, 3}},
        {"ReadOnlyRefusesTyping", "abc", {3, 3}, [](TEdit* E) { E->SetReadOnly(true); }, [] { TestText("x"); TestKeys({VK_BACK}); }, "abc", {3, 3}},
        {"SingleLineIgnoresReturn", "abc", {3, 3}, nullptr, [] { TestKeys({VK_RETURN}); }, "abc", {3, 3}},
        // Letters whose code points end in the bytes of Ctrl+V, X, Z and A are typed as letters.
        {"LettersBeyondAsciiAreNoControlKeys", "ab", {0, 2}, nullptr, [] { TestText("ЖИКЁ№"); }, "ЖИКЁ№", {11, 11}},
        // A stray continuation byte is a character of its own, as it shows.
        {"RightStepsOverOneStrayByte", "a\x80\x80" "b", {1, 1}, nullptr, [] { TestKeys({VK_RIGHT}); }, "a\x80\x80" "b", {2, 2}},
        {"BackspaceRemovesOneStrayByte", "a\xC3\xA9\x80" "b", {4, 4}, nullptr, [] { TestKeys({VK_BACK}); }, "a\xC3\xA9" "b", {3, 3}},
        {"CaretStaysBetweenStrayBytes", "a\x80\x80" "b", {2, 2}, nullptr, [] {}, "a\x80\x80" "b", {2, 2}},
        {"CaretInsideACharacterMovesToItsStart", "a\xE2\x82\xAC" "b", {3, 3}, nullptr, [] {}, "a\xE2\x82\xAC" "b", {1, 1}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* E = Add<TEdit>(10, 40, 200, 21);
        E->SetAutoSelect(false);
        if (C.Setup) C.Setup(E);
        E->SetText(C.Text);
        Focus(E);
        E->Perform(EM_SETSEL, WPARAM(C.Sel.Start), LPARAM(C.Sel.End));
        C.Input();
        ProcessPendingMessages();
        EXPECT_EQ(E->Text(), C.Expected);
        EXPECT_EQ(GetSel(E), C.ExpectedSel);
        delete E;
    }
}

TEST_F(EditTest, SetSelFollowsThePlatformsRules) {
    Edit->SetText("0123456789");
    struct { WPARAM Start; LPARAM End; TSel Expected; } Cases[] = {
        {0, -1, {0, 10}},          // everything
        {WPARAM(-1), 0, {3, 3}},   // -1 removes the selection, keeping the caret
        {7, 2, {2, 7}},            // reversed
        {4, 40, {4, 10}},          // past the end
    };
    for (const auto& C : Cases) {
        Edit->Perform(EM_SETSEL, 1, 3);
        Edit->Perform(EM_SETSEL, C.Start, C.End);
        EXPECT_EQ(GetSel(Edit), C.Expected) << C.Start << "," << C.End;
    }
    Edit->Perform(EM_SETSEL, 2, 5);
    EXPECT_EQ(Edit->SelText(), "234");
    Edit->SetSelText("-");
    EXPECT_EQ(Edit->Text(), "01-56789");
}

// ---------------------------------------------------------------------------------------------
// Clipboard and undo

TEST_F(EditTest, ClipboardKeysCutCopyAndPaste) {
    Edit->SetText("copy me");
    Focus(Edit);
    Edit->Perform(EM_SETSEL, 0, 4);
    TestKeys({VK_CONTROL, 'C'});
    ProcessPendingMessages();
    EXPECT_EQ(ClipboardText(), "copy");
    Edit->Perform(EM_SETSEL, 4, 7);
    TestKeys({VK_CONTROL, 'X'});
    ProcessPendingMessages();
    EXPECT_EQ(ClipboardText(), " me");
    EXPECT_EQ(Edit->Text(), "copy");
    PutClipboard("line one\r\nline two");
    TestKeys({VK_CONTROL, 'V'});
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Text(), "copyline one") << "a single-line edit pastes up to the first break";
}

TEST_F(EditTest, PasswordIsNeitherCopiedNorCut) {
    PutClipboard("before");
    Edit->SetPasswordChar('*');
    Edit->SetText("secret");
    Edit->SelectAll();
    Edit->CopyToClipboard();
    Edit->CutToClipboard();
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(Edit->Text(), "secret");
    EXPECT_EQ(Edit->Perform(EM_GETPASSWORDCHAR), '*');
}

TEST_F(EditTest, UndoTakesBackTheLastChangeAndASecondUndoRedoesIt) {
    Edit->SetText("abc");
    Focus(Edit);
    EXPECT_FALSE(Edit->CanUndo()) << "setting the text empties the undo buffer";
    Edit->Perform(EM_SETSEL, 3, 3);
    TestText("d");
    ProcessPendingMessages();
    ASSERT_EQ(Edit->Text(), "abcd");
    EXPECT_TRUE(Edit->CanUndo());
    TestKeys({VK_CONTROL, 'Z'});
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Text(), "abc");
    Edit->Undo();
    EXPECT_EQ(Edit->Text(), "abcd");
    Edit->ClearUndo();
    EXPECT_FALSE(Edit->CanUndo());
}

// A long text's room goes with it when the memo is set to a shorter one or cleared: its text, the
// undo copy an edit made of it and its laid-out lines.
TEST_F(EditTest, AMemoSetShorterOrClearedKeepsNoRoomForItsLongText) {
    String Long;
    for (Integer I = 0; I < 20000; ++I) Long += "line " + IntToStr(I) + "\r\n";
    for (const char* Then : {"short", ""}) {
        SCOPED_TRACE(*Then ? "set shorter" : "cleared");
        auto* M = Add<TMemo>(10, 40, 200, 100);
        M->SetText(Long);
        ASSERT_EQ(M->Perform(EM_GETLINECOUNT), 20001);
        M->Perform(EM_SETSEL, 0, 0);
        M->Perform(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
        ASSERT_TRUE(M->CanUndo());
        const size_t Held = HeapHeld();
        M->SetText(Then);
        EXPECT_GE(std::int64_t(Held) - std::int64_t(HeapHeld()), std::int64_t(2 * Long.size()));
        EXPECT_FALSE(M->CanUndo());
        delete M;
    }
}

// ---------------------------------------------------------------------------------------------
// Notifications

TEST_F(EditTest, OnChangeFollowsEveryChangeAndTheParentHearsEnChange) {
    std::vector<String> Seen;
    Edit->OnChange = [&](TObject*) { Seen.push_back(Edit->Text()); };
    Edit->SetText("a");
    Focus(Edit);
    Edit->Perform(EM_SETSEL, 1, 1);
    TMessageLog Log;
    TestText("bc");
    ProcessPendingMessages();
    EXPECT_EQ(Seen, (std::vector<String>{"a", "ab", "abc"}));
    size_t Commands = 0;
    for (const auto& E : Log.Entries())
        if (E.Msg == WM_COMMAND && HIWORD(E.WParam) == EN_CHANGE && HWND(E.LParam) == Edit->Handle()) ++Commands;
    EXPECT_EQ(Commands, 2u);
    Edit->Perform(EM_SETSEL, 0, 0);
    Edit->Perform(EM_SETSEL, 0, 3);
    EXPECT_EQ(Seen.size(), 3u) << "selecting changes nothing";
}

// ---------------------------------------------------------------------------------------------
// Positions, mouse and scrolling

TEST_F(EditTest, PositionsAndCharactersMapBothWays) {
    Edit->SetText("abcdef");
    for (Integer I = 0; I < 6; ++I) {
        const LRESULT P = Edit->Perform(EM_POSFROMCHAR, WPARAM(I));
        const LRESULT C = Edit->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(LOWORD(P), HIWORD(P) + 2));
        EXPECT_EQ(LOWORD(C), I);
    }
    EXPECT_LT(LOWORD(Edit->Perform(EM_POSFROMCHAR, 1)), LOWORD(Edit->Perform(EM_POSFROMCHAR, 2)));
    EXPECT_EQ(Edit->Perform(EM_POSFROMCHAR, 6), -1) << "nothing just past a one-line edit's end";
    EXPECT_EQ(Edit->Perform(EM_POSFROMCHAR, 7), -1);
    auto* Memo = Add<TMemo>(10, 40, 200, 60);
    Memo->SetText("abc");
    EXPECT_GT(LOWORD(Memo->Perform(EM_POSFROMCHAR, 3)), LOWORD(Memo->Perform(EM_POSFROMCHAR, 2)));
}

// A click finds the nearest boundary between characters by halving the line, so that a line of a
// hundred thousand characters is measured a few dozen times rather than once per character.
TEST_F(EditTest, AClickInAVeryLongLineFindsTheNearestBoundary) {
    Edit->SetText(String(100000, 'W'));
    const auto X = [&](Integer I) { return Integer(LOWORD(Edit->Perform(EM_POSFROMCHAR, WPARAM(I)))); };
    const Integer Half = (X(1) - X(0)) / 2;
    for (const Integer I : {1, 2, 5, 12})
        for (const Integer Offset : {1 - Half, 0, Half - 1}) {
            const LRESULT C = Edit->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(X(I) + Offset, 8));
            EXPECT_EQ(LOWORD(C), I) << I << " " << Offset;
        }
}

TEST_F(EditTest, MouseDragSelectsAndDoubleClickSelectsAWord) {
    Edit->SetText("alpha beta gamma");
    const auto X = [&](Integer I) { return Integer(LOWORD(Edit->Perform(EM_POSFROMCHAR, WPARAM(I)))); };
    TestDrag(At(Edit, X(6), 8), At(Edit, X(10), 8));
    ProcessPendingMessages();
    EXPECT_EQ(GetSel(Edit), (TSel{6, 10}));
    EXPECT_TRUE(Edit->Focused());
    TestDoubleClick(At(Edit, X(12), 8));
    ProcessPendingMessages();
    EXPECT_EQ(Edit->SelText(), "gamma");
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInView) {
    Edit->SetWidth(60);
    Focus(Edit);
    TestText("a long line that cannot fit in sixty pixels");
    ProcessPendingMessages();
    RECT R;
    Edit->Perform(EM_GETRECT, 0, LPARAM(&R));
    const Integer CaretX = LOWORD(Edit->Perform(EM_POSFROMCHAR, WPARAM(Edit->Text().size() - 1)));
    EXPECT_GE(CaretX, R.Left);
    EXPECT_LE(CaretX, R.Right);
    EXPECT_GT(Edit->Perform(EM_GETFIRSTVISIBLELINE), 0) << "the first visible character moved on";
    TestKeys({VK_HOME});
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Perform(EM_GETFIRSTVISIBLELINE), 0);
}

// A line of a megabyte, longer than text layout shapes at once, in a one-line edit and in memos
// that do not wrap: End scrolls to its true end, drawn there (the last characters stand apart by
// their widths, the blanks before the last two show as blanks), and Home back to its start.
TEST_F(EditTest, EndAndHomeReachTheEndsOfALineOfAMegabyte) {
    String Line;
    for (Integer N = 0; Line.size() < 1'000'000; ++N) Line += IntToStr(N) + "W\xC3\xBC\xE2\x82\xAC";
    Line += String(80, ' ') + "WW";
    const Integer End = Integer(Line.size());
    auto* Memo = Add<TMemo>(10, 40, 200, 60);
    Memo->SetWordWrap(false);
    auto* Bars = Add<TMemo>(10, 110, 200, 80);
    Bars->SetWordWrap(false);
    Bars->SetScrollBars(TScrollStyle::ssBoth);
    for (TCustomEdit* E : std::initializer_list<TCustomEdit*>{Edit, Memo, Bars}) {
        SCOPED_TRACE(E->ClassName());
        E->SetText(Line);
        Focus(E);
        TestKeys({VK_END});
        ProcessPendingMessages();
        RECT R;
        E->Perform(EM_GETRECT, 0, LPARAM(&R));
        const auto X = [&](Integer I) { return Integer(short(LOWORD(E->Perform(EM_POSFROMCHAR, WPARAM(I))))); };
        // A one-line edit has no position past its end: the caret stands a W after the last W.
        const Integer W = X(End - 1) - X(End - 2), Caret = X(End - 1) + W, Ws = 2 * W;
        const Integer Blanks = X(End - 2) - X(End - 82);
        EXPECT_EQ(E->SelStart(), End);
        EXPECT_GE(Caret, R.Left);
        EXPECT_LE(Caret, R.Right);
        EXPECT_GT(W, 0);
        EXPECT_GT(Blanks, R.Right - R.Left) << "eighty blanks fill the view";
        EXPECT_EQ(LOWORD(E->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(Caret - Ws / 4, R.Top + 3))), LOWORD(End - 1));
        const auto Ink = [&](Integer From, Integer To) {
            Integer Dark = 0;
            for (Integer Col = std::max<Integer>(From, R.Left); Col < To; ++Col)
                for (Integer Y = R.Top; Y < R.Top + 12; ++Y) Dark += GetRValue(PixelOf(E, Col, Y)) < 0x80;
            return Dark;
        };
        EXPECT_GT(Ink(Caret - Ws + 1, Caret - 1), 0) << "the last two characters";
        EXPECT_EQ(Ink(R.Left, Caret - Ws - 2), 0) << "the blanks before them";
        TestKeys({VK_HOME});
        ProcessPendingMessages();
        EXPECT_EQ(X(0), R.Left);
        EXPECT_GT(Ink(R.Left, R.Right), 0);
    }
}

TEST_F(EditTest, CaretBlinksOnTheClockAndShowsAgainWhenMoved) {
    Edit->SetText("abc ");
    Focus(Edit);
    Edit->SetSelStart(3);
    ProcessPendingMessages();
    // The caret's column before the trailing blank, on the window's surface.
    auto CaretShown = [&] {
        const LRESULT At = Edit->Perform(EM_POSFROMCHAR, WPARAM(Edit->SelStart()));
        const POINT P = Edit->ClientToScreen({LOWORD(At), HIWORD(At) + 3});
        RECT Frame;
        GetWindowRect(Edit->Handle(), &Frame);
        return WindowPixel(Edit->Handle(), P.X - Frame.Left, P.Y - Frame.Top) == RGB(0, 0, 0);
    };
    EXPECT_TRUE(CaretShown());
    AdvanceClock(530);
    EXPECT_FALSE(CaretShown());
    AdvanceClock(530);
    EXPECT_TRUE(CaretShown());
    AdvanceClock(530);
    TestKeys({VK_LEFT});
    TestKeys({VK_RIGHT});
    EXPECT_TRUE(CaretShown()) << "moving the caret shows it at once";
    // Hiding counts: two hides need two shows.
    EXPECT_TRUE(HideCaret(Edit->Handle()));
    EXPECT_TRUE(HideCaret(nullptr));
    ProcessPendingMessages();
    EXPECT_FALSE(CaretShown());
    EXPECT_TRUE(ShowCaret(Edit->Handle()));
    ProcessPendingMessages();
    EXPECT_FALSE(CaretShown());
    EXPECT_TRUE(ShowCaret(Edit->Handle()));
    ProcessPendingMessages();
    EXPECT_TRUE(CaretShown());
    EXPECT_FALSE(ShowCaret(Edit->Handle())) << "a caret that is not hidden cannot be shown";
    // A new focus makes a new caret: the old hiding does not follow the edit around.
    HideCaret(Edit->Handle());
    auto* Other = Add<TEdit>(10, 40, 200, 21);
    Focus(Other);
    EXPECT_FALSE(HideCaret(Edit->Handle())) << "the edit gave its caret up with the focus";
    Focus(Edit);
    Edit->SetSelStart(3);
    ProcessPendingMessages();
    EXPECT_TRUE(CaretShown());
}

namespace {

// An edit whose descendant adds window styles and answers its own colours, as component edits do.
class TStyledEdit : public TEdit {
public:
    using TEdit::TEdit;
    DWORD Extra = 0;
    HBRUSH Answer = nullptr;
    COLORREF AnswerText = 0;
    std::vector<UINT> Asked;

protected:
    void CreateParams(TCreateParams& Params) override {
        TEdit::CreateParams(Params);
        Params.Style |= Extra;
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CN_CTLCOLOREDIT || Message.Msg == CN_CTLCOLORSTATIC) {
            Asked.push_back(Message.Msg);
            if (Answer) {
                SetTextColor(reinterpret_cast<HDC>(Message.WParam), AnswerText);
                Message.Result = reinterpret_cast<LRESULT>(Answer);
                return;
            }
        }
        TEdit::Dispatch(Message);
    }
};


}  // namespace

TEST_F(EditTest, StylesOfADescendantsCreateParamsRule) {
    struct {
        DWORD Extra;
        bool Right, Centre, Password;
    } const Cases[] = {
        {ES_RIGHT, true, false, false},
        {ES_CENTER, false, true, false},
        {ES_PASSWORD, false, false, true},
        {ES_MULTILINE, false, false, false},
    };
    for (const auto& Case : Cases) {
        auto* Styled = new TStyledEdit(Form.get());
        Styled->Extra = Case.Extra;
        Styled->SetParent(Form.get());
        Styled->SetBounds(10, 40, 200, 21);
        Styled->SetText("ab");
        const Integer X = LOWORD(Styled->Perform(EM_POSFROMCHAR, 0));
        EXPECT_EQ(Styled->Alignment() == TAlignment::taRightJustify, Case.Right) << Case.Extra;
        EXPECT_EQ(X > 100, Case.Right) << Case.Extra;
        EXPECT_EQ(X > 50 && X < 150, Case.Centre) << Case.Extra;
        EXPECT_EQ(Styled->PasswordChar(), Case.Password ? '*' : 0) << Case.Extra;
        delete Styled;
    }
    // ES_MULTILINE only makes room for a formatting rectangle: the edit keeps to one line.
    auto* Styled = new TStyledEdit(Form.get());
    Styled->Extra = ES_MULTILINE;
    Styled->SetParent(Form.get());
    Styled->SetBounds(10, 40, 200, 21);
    Focus(Styled);
    TestText("one");
    TestKeys({VK_RETURN});
    TestText("two");
    EXPECT_EQ(Styled->Text(), "onetwo");
    EXPECT_EQ(Styled->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS, 0);
    RECT Formatting{30, 2, 150, 22};
    Styled->Perform(EM_SETRECT, 0, LPARAM(&Formatting));
    EXPECT_EQ(LOWORD(Styled->Perform(EM_POSFROMCHAR, 0)), 30);
}

TEST_F(EditTest, ColoursAreAskedOfTheParentAndAHollowBrushShowsItsBackground) {
    Form->SetColor(clRed);
    auto* Styled = new TStyledEdit(Form.get());
    Styled->SetParent(Form.get());
    Styled->SetBounds(10, 40, 200, 21);
    Styled->SetBorderStyleSingle(false);
    Styled->SetText("W");
    ProcessPendingMessages();
    ASSERT_FALSE(Styled->Asked.empty());
    EXPECT_EQ(Styled->Asked.back(), CN_CTLCOLOREDIT);
    EXPECT_EQ(PixelOf(Styled, 150, 10), GetSysColor(COLOR_WINDOW)) << "the edit's own colour by default";

    const HBRUSH Green = CreateSolidBrush(RGB(0, 128, 0));
    Styled->Answer = Green;
    Styled->SetReadOnly(true);
    ProcessPendingMessages();
    EXPECT_EQ(Styled->Asked.back(), CN_CTLCOLORSTATIC) << "read-only";
    EXPECT_EQ(PixelOf(Styled, 150, 10), RGB(0, 128, 0));

    Styled->Answer = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    Styled->AnswerText = RGB(0, 0, 255);
    Styled->SetReadOnly(false);
    Styled->SetEnabled(true);
    Styled->Invalidate();
    ProcessPendingMessages();
    EXPECT_EQ(Styled->Asked.back(), CN_CTLCOLOREDIT);
    EXPECT_EQ(PixelOf(Styled, 150, 10), RGB(255, 0, 0)) << "the parent's background shows through";
    bool BlueText = false;
    for (Integer X = 0; X < 20 && !BlueText; ++X)
        for (Integer Y = 0; Y < 21 && !BlueText; ++Y) BlueText = PixelOf(Styled, X, Y) == RGB(0, 0, 255);
    EXPECT_TRUE(BlueText) << "the text in the answered colour";

    Styled->Answer = nullptr;
    Styled->SetEnabled(false);
    ProcessPendingMessages();
    EXPECT_EQ(Styled->Asked.back(), CN_CTLCOLORSTATIC) << "disabled";
    delete Styled;
    DeleteObject(Green);
}

TEST_F(EditTest, MarginsRectAndCueBanner) {
    Edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(5, 7));
    EXPECT_EQ(Edit->Perform(EM_GETMARGINS), MAKELONG(5, 7));
    RECT R;
    Edit->Perform(EM_GETRECT, 0, LPARAM(&R));
    EXPECT_EQ(R.Left, 5);
    EXPECT_EQ(R.Right, Edit->ClientWidth() - 7);
    RECT Mine = {20, 2, 80, 15};
    Edit->Perform(EM_SETRECT, 0, LPARAM(&Mine));
    Edit->Perform(EM_GETRECT, 0, LPARAM(&R));
    EXPECT_EQ(R, Mine);

    EXPECT_TRUE(Edit->Perform(EM_SETCUEBANNER, 0, LPARAM("Search")));
    char Buffer[4];
    EXPECT_TRUE(Edit->Perform(EM_GETCUEBANNER, WPARAM(Buffer), 4));
    EXPECT_STREQ(Buffer, "Sea");
    EXPECT_EQ(Edit->TextHint(), "Search");
}

// ---------------------------------------------------------------------------------------------
// Memo

TEST_F(EditTest, MemoLinesAndTextStayTogether) {
    auto* M = Add<TMemo>(10, 40, 200, 100);
    M->SetWordWrap(false);
    M->Lines()->Add("one");
    M->Lines()->Add("two");
    EXPECT_EQ(M->Text(), "one\r\ntwo");
    EXPECT_EQ(M->Perform(EM_GETLINECOUNT), 2);
    EXPECT_EQ(M->Perform(EM_LINEINDEX, 1), 5);
    EXPECT_EQ(M->Perform(EM_LINEFROMCHAR, 6), 1);
    Focus(M);
    M->Perform(EM_SETSEL, 3, 3);
    TestKeys({VK_RETURN});
    TestText("x");
    ProcessPendingMessages();
    EXPECT_EQ(M->Text(), "one\r\nx\r\ntwo");
    ASSERT_EQ(M->Lines()->Count(), 3);
    EXPECT_EQ(M->Lines()->Strings(1), "x");
    EXPECT_EQ(M->CaretPos(), (TPoint{1, 1}));
    TestKeys({VK_DOWN});
    ProcessPendingMessages();
    EXPECT_EQ(M->CaretPos().Y, 2);
}

TEST_F(EditTest, MemoWrapsLongLinesAtBlanks) {
    auto* M = Add<TMemo>(10, 40, 80, 100);
    M->SetText("wrap these words inside a narrow memo");
    const LRESULT Lines = M->Perform(EM_GETLINECOUNT);
    EXPECT_GT(Lines, 2);
    for (LRESULT L = 1; L < Lines; ++L) {
        const LRESULT Start = M->Perform(EM_LINEINDEX, WPARAM(L));
        EXPECT_EQ(M->Text()[size_t(Start - 1)], ' ') << "line " << L << " starts after a blank";
    }
}

// A selection shows on every wrapped line it covers: a line's end is the next line's start, and
// the line drawn ends its highlight at its own end, not at the next line's left edge.
TEST_F(EditTest, MemoSelectionShowsOnEveryWrappedLineItCovers) {
    auto* M = Add<TMemo>(10, 40, 80, 100);
    M->SetText("wrap these words inside a narrow memo");
    ASSERT_GT(M->Perform(EM_GETLINECOUNT), 2);
    Focus(M);
    const auto Highlighted = [&](LRESULT Line) {
        const LRESULT Start = M->Perform(EM_LINEINDEX, WPARAM(Line));
        const LRESULT P = M->Perform(EM_POSFROMCHAR, WPARAM(Start));
        return PixelOf(M, GET_X_LPARAM(P) + 1, GET_Y_LPARAM(P) + 1) == GetSysColor(COLOR_HIGHLIGHT);
    };
    const LRESULT SecondLine = M->Perform(EM_LINEINDEX, 1);
    for (const TSel Sel : {TSel{0, -1}, TSel{0, Integer(SecondLine)}}) {
        M->Perform(EM_SETSEL, WPARAM(Sel.Start), LPARAM(Sel.End));
        ProcessPendingMessages();
        EXPECT_TRUE(Highlighted(0)) << Sel.End << ": the first line";
        EXPECT_EQ(Highlighted(1), Sel.End == -1) << Sel.End << ": the second line";
    }
}

TEST_F(EditTest, MemoWrapsALongParagraphAsFullAsEachLineAllows) {
    // Narrow letters overrun any guess from the average width; a word too long for a line breaks.
    String Text;
    for (int I = 0; I < 300; ++I) Text += I % 7 == 0 ? "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii " : "wide words ";
    Text += String(200, 'W');
    auto* M = Add<TMemo>(10, 40, 150, 100);
    M->SetText(Text);
    HDC DC = CreateCompatibleDC(nullptr);
    const HGDIOBJ Old = SelectObject(DC, M->Font()->Handle());
    const auto Width = [&](LRESULT From, LRESULT To) {
        SIZE S{};
        GetTextExtentPoint32(DC, Text.c_str() + From, int(To - From), &S);
        return S.cx;
    };
    RECT Format{};
    M->Perform(EM_GETRECT, 0, LPARAM(&Format));
    const LRESULT Lines = M->Perform(EM_GETLINECOUNT);
    ASSERT_GT(Lines, 100);
    for (LRESULT L = 0; L + 1 < Lines; ++L) {
        const LRESULT Start = M->Perform(EM_LINEINDEX, WPARAM(L)), Next = M->Perform(EM_LINEINDEX, WPARAM(L + 1));
        const size_t NextBlank = std::min(Text.find(' ', size_t(Next)), Text.size());
        EXPECT_LE(Width(Start, Next), Format.Width()) << "line " << L;
        if (Text[size_t(Next - 1)] == ' ') {  // the following word would not have fitted
            EXPECT_GT(Width(Start, LRESULT(NextBlank)), Format.Width()) << "line " << L;
        }
    }
    SelectObject(DC, Old);
    DeleteDC(DC);
}

// A text from a server may hold any bytes (the update client shows such texts in word-wrapped
// memos): stray continuation bytes wrap a character at a time like any other, and never stop the
// layout.
TEST_F(EditTest, MemoWrapsTextsOfStrayBytesACharacterAtATime) {
    const String Stray(154, '\x80');
    const struct {
        const char* Case;
        String Text;
    } Cases[] = {
        {"a word, then stray bytes", "Ready " + Stray},
        {"stray bytes after a whole character", "\xC3\xA9" + Stray + " and words after them"},
        {"characters cut short", [] { String T; for (int I = 0; I < 100; ++I) T += "\xE2\x82"; return T; }()},
        {"stray bytes alone, over many lines", String(3000, '\x80')},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* M = Add<TMemo>(10, 40, 80, 100);
        M->Lines()->SetText(C.Text);
        ASSERT_EQ(M->Text(), C.Text);
        HDC DC = CreateCompatibleDC(nullptr);
        const HGDIOBJ Old = SelectObject(DC, M->Font()->Handle());
        RECT Format{};
        M->Perform(EM_GETRECT, 0, LPARAM(&Format));
        const LRESULT Lines = M->Perform(EM_GETLINECOUNT);
        EXPECT_GT(Lines, 1);
        for (LRESULT L = 0; L < Lines; ++L) {
            const LRESULT Start = M->Perform(EM_LINEINDEX, WPARAM(L));
            const LRESULT End = L + 1 < Lines ? M->Perform(EM_LINEINDEX, WPARAM(L + 1)) : LRESULT(C.Text.size());
            ASSERT_LT(Start, End) << "line " << L;
            SIZE S{};
            GetTextExtentPoint32(DC, C.Text.c_str() + Start, int(End - Start), &S);
            EXPECT_LE(S.cx, Format.Width()) << "line " << L;
        }
        SelectObject(DC, Old);
        DeleteDC(DC);
        delete M;
    }
}

TEST_F(EditTest, MemoScrollBarFollowsTheLinesAndScrollsThem) {
    auto* M = Add<TMemo>(10, 40, 200, 100);
    M->SetScrollBars(TScrollStyle::ssVertical);
    M->SetWordWrap(false);
    ProcessPendingMessages();
    EXPECT_TRUE(GetWindowLong(M->Handle(), GWL_STYLE) & WS_VSCROLL) << "shown, disabled, with one line";
    for (int I = 0; I < 30; ++I) M->Lines()->Add("line " + std::to_string(I));
    ProcessPendingMessages();
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(M->Handle(), SB_VERT, &Info));
    EXPECT_EQ(Info.nMax, 29);
    EXPECT_GT(Info.nPage, 1u);
    M->Perform(WM_VSCROLL, SB_TOP, 0);
    TestClick(At(M, M->ClientWidth() + 8, M->ClientHeight() - 8));
    EXPECT_EQ(M->Perform(EM_GETFIRSTVISIBLELINE), 1) << "the down arrow scrolls one line";
    M->Perform(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(M->Perform(EM_GETFIRSTVISIBLELINE), LRESULT(30 - Info.nPage));
    EXPECT_EQ(GetScrollPos(M->Handle(), SB_VERT), Integer(30 - Info.nPage));
}

// As the platform's edit: a line added at the end comes into view (the memo replaces the part of
// its text that changed), text set as a whole shows from the top.
TEST_F(EditTest, MemoShowsTheLinesAChangeTouched) {
    const struct {
        const char* What;
        std::function<void(TStrings*)> Change;
        bool AtBottom;  // the view shows the last lines; else it stays at the top
        Integer Caret;  // line of the caret; -1: the last line
    } Cases[] = {
        {"a line added", [](TStrings* L) { L->Add("added"); }, true, -1},
        {"lines added in one update",
         [](TStrings* L) {
             L->BeginUpdate();
             for (int I = 0; I < 5; ++I) L->Add("added " + std::to_string(I));
             L->EndUpdate();
         },
         true, -1},
        {"cleared, then lines added in one update",
         [](TStrings* L) {
             L->BeginUpdate();
             L->Clear();
             for (int I = 0; I < 45; ++I) L->Add("again " + std::to_string(I));
             L->EndUpdate();
         },
         true, -1},
        {"a line changed near the top", [](TStrings* L) { L->SetStrings(2, "changed"); }, false, 2},
        {"the text set as a whole", [](TStrings* L) { L->SetText("a\r\nb\r\nc"); }, false, 0},
    };
    for (const auto& C : Cases) {
        auto* M = Add<TMemo>(10, 40, 200, 100);
        M->SetWordWrap(false);
        for (int I = 0; I < 40; ++I) M->Lines()->Add("line " + std::to_string(I));
        M->Perform(WM_VSCROLL, SB_TOP, 0);
        C.Change(M->Lines());
        ProcessPendingMessages();
        const LRESULT First = M->Perform(EM_GETFIRSTVISIBLELINE);
        M->Perform(WM_VSCROLL, SB_BOTTOM, 0);
        EXPECT_EQ(First, C.AtBottom ? M->Perform(EM_GETFIRSTVISIBLELINE) : 0) << C.What;
        EXPECT_EQ(M->CaretPos().Y, C.Caret < 0 ? Integer(M->Perform(EM_GETLINECOUNT) - 1) : C.Caret) << C.What;
        delete M;
    }
}

// Lines added at the end reach the memo as new text after its own: the text comes out as the
// lines' whole text would, whatever came before.
TEST_F(EditTest, MemoTakesLinesAddedAtTheEndAsTheWholeText) {
    const struct {
        const char* What;
        std::function<void(TMemo*)> Change;
        const char* Text;
    } Cases[] = {
        {"into an empty memo", [](TMemo* M) { M->Lines()->Add("a"); }, "a"},
        {"after an empty line",
         [](TMemo* M) {
             M->Lines()->Add("");
             M->Lines()->Add("a");
         },
         "\r\na"},
        // An empty last line is the break after the line before it: read back, it is a line.
        {"an empty line",
         [](TMemo* M) {
             M->Lines()->Add("a");
             M->Lines()->Add("");
         },
         "a\r\n\r\n"},
        {"in one update",
         [](TMemo* M) {
             M->Lines()->Add("a");
             M->Lines()->BeginUpdate();
             M->Lines()->Add("b");
             M->Lines()->Add("c");
             M->Lines()->EndUpdate();
         },
         "a\r\nb\r\nc"},
        {"with a deletion in the same update",
         [](TMemo* M) {
             M->Lines()->Add("a");
             M->Lines()->BeginUpdate();
             M->Lines()->Add("b");
             M->Lines()->Delete(0);
             M->Lines()->Add("c");
             M->Lines()->EndUpdate();
         },
         "b\r\nc"},
        {"after text set on the memo",
         [](TMemo* M) {
             M->Lines();
             M->SetText("x\r\ny");
             M->Lines()->Add("z");
         },
         "x\r\ny\r\nz"},
        // A break that ends the text ends its last line: the next line follows it.
        {"after text that ends in a break",
         [](TMemo* M) {
             M->SetText("a\r\nb\r\n");
             M->Lines()->Add("c");
             M->Lines()->Add("d");
         },
         "a\r\nb\r\nc\r\nd"},
        {"after text that ends in an empty line",
         [](TMemo* M) {
             M->SetText("a\r\n\r\n");
             M->Lines()->Add("c");
         },
         "a\r\n\r\nc"},
        {"after a typed Enter",
         [](TMemo* M) {
             Focus(M);
             TestText("ab");
             TestKeys({VK_RETURN});
             ProcessPendingMessages();
             M->Lines()->Add("c");
         },
         "ab\r\nc"},
        {"after an empty line added",
         [](TMemo* M) {
             M->Lines()->Add("a");
             M->Lines()->Add("");
             M->Lines()->Add("b");
         },
         "a\r\n\r\nb"},
    };
    for (const auto& C : Cases) {
        auto* M = Add<TMemo>(10, 40, 200, 100);
        C.Change(M);
        EXPECT_EQ(M->Text(), C.Text) << C.What;
        const bool EndsEmpty = EndsStr("\r\n", C.Text);
        EXPECT_EQ(M->Perform(EM_GETLINECOUNT), std::max(M->Lines()->Count() + (EndsEmpty ? 1 : 0), 1)) << C.What;
        EXPECT_EQ(M->Lines()->Text(), C.Text + String(EndsEmpty ? "" : "\r\n")) << C.What;
        const String Lines = M->Lines()->Text();
        M->Perform(EM_SETSEL, 0, 0);
        M->Perform(EM_REPLACESEL, 0, LPARAM("x"));  // an edit reads the lines back from the text
        EXPECT_EQ(M->Lines()->Text(), "x" + Lines) << C.What;
        delete M;
    }
}

// A change lays out again only from its paragraph on: the lines come out as a memo given the
// whole text at once lays them out.
TEST_F(EditTest, MemoChangedInPlaceWrapsAsTheWholeText) {
    const String Paragraph = "words that wrap in a narrow memo, again and again and again";
    const struct {
        const char* What;
        Integer Start, End;  // the part replaced
        String Insert;
    } Cases[] = {
        {"a paragraph added at the end", -1, -1, "\r\n" + Paragraph},
        {"words typed into the middle paragraph", 70, 70, " more words here"},
        {"a break splitting the first paragraph", 20, 20, "\r\n"},
        {"two paragraphs joined", 119, 121, " "},
        {"words added at the end of the first paragraph", 59, 59, " and more"},
        {"a line feed after a lone return", 60, 60, "\n"},
        {"everything after the first word cut", 5, -1, ""},
    };
    for (const auto& C : Cases) {
        auto* M = Add<TMemo>(10, 40, 120, 100);
        M->SetText(Paragraph + "\r" + Paragraph + "\r\n" + Paragraph);
        M->Perform(EM_GETLINECOUNT);  // laid out before the change
        const Integer Len = Integer(M->Text().size());
        M->Perform(EM_SETSEL, WPARAM(C.Start < 0 ? Len : C.Start), LPARAM(C.End < 0 ? Len : C.End));
        M->Perform(EM_REPLACESEL, 0, LPARAM(C.Insert.c_str()));
        auto* Whole = Add<TMemo>(10, 40, 120, 100);
        Whole->SetText(M->Text());
        const LRESULT Count = Whole->Perform(EM_GETLINECOUNT);
        ASSERT_EQ(M->Perform(EM_GETLINECOUNT), Count) << C.What;
        for (WPARAM Line = 0; Line < WPARAM(Count); ++Line) {
            const LRESULT Start = Whole->Perform(EM_LINEINDEX, Line);
            EXPECT_EQ(M->Perform(EM_LINEINDEX, Line), Start) << C.What << ", line " << Line;
            EXPECT_EQ(M->Perform(EM_LINELENGTH, WPARAM(Start)), Whole->Perform(EM_LINELENGTH, WPARAM(Start)))
                << C.What << ", line " << Line;
        }
        delete M;
        delete Whole;
    }
}

// The wheel scrolls a memo under the pointer by three lines a notch, focused or not, and stops at
// either end.
TEST_F(EditTest, MemoScrollsByTheWheelUnderThePointer) {
    auto* M = Add<TMemo>(10, 40, 200, 100);
    auto* Other = Add<TEdit>(10, 200, 100, 21);
    M->SetWordWrap(false);
    for (int I = 0; I < 300; ++I) M->Lines()->Add("line " + std::to_string(I));
    const LRESULT Last = M->Perform(EM_GETFIRSTVISIBLELINE);
    ASSERT_GT(Last, 250);
    for (TWinControl* Focused : {static_cast<TWinControl*>(M), static_cast<TWinControl*>(Other)}) {
        Focus(Focused);
        M->Perform(WM_VSCROLL, SB_BOTTOM, 0);
        for (int I = 0; I < 10; ++I) TestWheel(At(M, 50, 50), WHEEL_DELTA);
        EXPECT_EQ(M->Perform(EM_GETFIRSTVISIBLELINE), Last - 30) << "ten notches up, focused: " << (Focused == M);
        for (int I = 0; I < 60; ++I) TestWheel(At(M, 50, 50), -WHEEL_DELTA);
        EXPECT_EQ(M->Perform(EM_GETFIRSTVISIBLELINE), Last) << "sixty notches down stop at the end";
        for (int I = 0; I < 120; ++I) TestWheel(At(M, 50, 50), WHEEL_DELTA);
        EXPECT_EQ(M->Perform(EM_GETFIRSTVISIBLELINE), 0) << "and at the top";
    }
}

TEST_F(EditTest, MemoWithoutWantReturnsLeavesEnterToTheDefaultButton) {
    auto* Memo = Add<TMemo>(10, 40, 200, 60);
    auto* Ok = Add<TButton>(10, 110, 75, 25);
    Ok->SetDefault(true);
    int Clicks = 0;
    Ok->OnClick = [&](TObject*) { ++Clicks; };
    Focus(Memo);
    TestText("a");
    TestKeys({VK_RETURN});
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Memo->Text(), "a\r\n") << "a memo takes Enter by default";
    Memo->SetWantReturns(false);
    TestKeys({VK_RETURN});
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Memo->Text(), "a\r\n");
}

// Tab is the memo's own only when it wants tabs; otherwise it moves on in the tab order, as Enter
// goes to the default button when the memo does not want returns.
TEST_F(EditTest, MemoWithWantTabsTakesTabAndOtherwiseLeavesItToTheTabOrder) {
    for (const bool Wants : {true, false}) {
        SCOPED_TRACE(Wants);
        auto* Memo = Add<TMemo>(10, 40, 200, 60);
        auto* Next = Add<TEdit>(10, 110, 100, 21);
        Memo->SetWantTabs(Wants);
        Focus(Memo);
        TestText("a");
        TestKeys({VK_TAB});
        ProcessPendingMessages();
        EXPECT_EQ(Memo->Text(), Wants ? "a\t" : "a");
        EXPECT_EQ(Memo->Focused(), Wants);
        EXPECT_EQ(Next->Focused(), !Wants);
        delete Memo;
        delete Next;
    }
}

// ---------------------------------------------------------------------------------------------
// Tabs of a memo

namespace {

// A memo's positions and the measures of its font.
struct TMemoRuler {
    TMemo* Memo;
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Old;
    explicit TMemoRuler(TMemo* M) : Memo(M), Old(SelectObject(DC, M->Font()->Handle())) {}
    ~TMemoRuler() {
        SelectObject(DC, Old);
        DeleteDC(DC);
    }
    TEXTMETRIC Metrics() {
        TEXTMETRIC TM{};
        GetTextMetrics(DC, &TM);
        return TM;
    }
    Integer Average() { return Metrics().tmAveCharWidth; }
    Integer Width(const char* S) {
        SIZE Size{};
        GetTextExtentPoint32(DC, S, int(std::strlen(S)), &Size);
        return Size.cx;
    }
    // From the start of the first line.
    Integer X(Integer Pos) { return Integer(short(LOWORD(Memo->Perform(EM_POSFROMCHAR, WPARAM(Pos))))) - Left(); }
    Integer Left() { return Integer(short(LOWORD(Memo->Perform(EM_POSFROMCHAR, 0)))); }
    Integer Hit(Integer X) { return Integer(LOWORD(Memo->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(Left() + X, 3)))); }
};

const char* const Columns = "Name\tSize\tDate\r\nmyapp\t121\t2026";
constexpr Integer SizeAt = 5, DateAt = 10, LineEnd = 14, SecondSizeAt = 22, SecondDateAt = 26;

}  // namespace

// Tabs reach the next stop, every 32 dialog units (eight average characters): the columns of
// tab-separated lines start at one x, on the screen as in positions and hits, at every resolution.
TEST_F(EditTest, MemoTabsLineColumnsUpAtTheirStops) {
    for (const int Dpi : {96, 192}) {
        SCOPED_TRACE(Dpi);
        TScreenAt Screen(Dpi);
        TForm F(nullptr);
        F.BeginLoading();
        DesignedAt96(&F);
        F.SetBounds(40, 40, 260, 90);
        auto* M = new TMemo(&F);
        M->SetParent(&F);
        M->SetBounds(8, 8, 230, 50);
        M->SetWordWrap(false);
        F.EndLoading();
        M->SetText(Columns);
        F.Show();
        ProcessPendingMessages();
        TMemoRuler R(M);
        const Integer Stop = 8 * R.Average();
        EXPECT_EQ(R.X(SizeAt), Stop);
        EXPECT_EQ(R.X(DateAt), 2 * Stop);
        EXPECT_EQ(R.X(LineEnd), 2 * Stop + R.Width("Date"));
        EXPECT_EQ(R.X(SecondSizeAt), R.X(SizeAt));
        EXPECT_EQ(R.X(SecondDateAt), R.X(DateAt));
        EXPECT_EQ(R.Hit(Stop - 1), SizeAt) << "the nearer end of the tab";
        EXPECT_EQ(R.Hit(R.Width("Name") + 1), SizeAt - 1);
        // Drawn where they are placed: nothing in the tab's room, the column's ink from its stop.
        const auto Ink = [&](Integer From, Integer To) {
            Integer Dark = 0;
            for (Integer X = R.Left() + From; X < R.Left() + To; ++X)
                for (Integer Y = 0; Y < R.Metrics().tmHeight; ++Y) Dark += GetRValue(PixelOf(M, X, Y)) < 0x80;
            return Dark;
        };
        EXPECT_EQ(Ink(R.Width("Name") + 2, Stop - 1), 0);
        EXPECT_GT(Ink(Stop, Stop + R.Width("Size")), 0);
        Focus(M);
        M->Perform(EM_SETSEL, SizeAt, DateAt);
        ProcessPendingMessages();
        EXPECT_TRUE(WriteWindowToPng(F.Handle(), SHIPWRIGHT_BINARY_DIR "/memo-tabs-" + std::to_string(Dpi) + "dpi.png"));
    }
}

// EM_SETTABSTOPS: one stop repeats, several are taken as they are and past the last the stops
// are every 32 units again; none is the default. A typed tab reaches its stop too.
TEST_F(EditTest, MemoTabStopsAreSetInDialogUnits) {
    auto* M = Add<TMemo>(10, 40, 400, 60);
    M->SetWordWrap(false);
    M->SetText("Name\tSize\tDate\tEnd");
    TMemoRuler R(M);
    const Integer Ave = R.Average();
    const auto Next = [&](Integer X, Integer Every) { return (X / Every + 1) * Every; };
    struct {
        std::vector<INT> Stops;
        Integer Size, Date;
    } const Cases[] = {{{40}, 10 * Ave, 20 * Ave}, {{28, 60}, 7 * Ave, 15 * Ave}, {{}, 8 * Ave, 16 * Ave}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Stops.size());
        EXPECT_TRUE(M->Perform(EM_SETTABSTOPS, C.Stops.size(), LPARAM(C.Stops.data())));
        EXPECT_EQ(R.X(SizeAt), C.Size);
        EXPECT_EQ(R.X(DateAt), C.Date);
        const Integer Every = C.Stops.size() == 1 ? C.Size : 8 * Ave;
        EXPECT_EQ(R.X(15), Next(C.Date + R.Width("Date"), Every));
    }
    M->SetWantTabs(true);
    M->Clear();
    Focus(M);
    TestText("a");
    TestKeys({VK_TAB});
    TestText("b");
    ProcessPendingMessages();
    EXPECT_EQ(R.X(2), 8 * Ave);
    EXPECT_FALSE(Edit->Perform(EM_SETTABSTOPS, 0, 0)) << "a one-line edit has no stops";
}
