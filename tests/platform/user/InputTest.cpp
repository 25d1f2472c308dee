#include <gtest/gtest.h>

#include "tests/platform/user/UserFixture.h"

namespace {

class InputTest : public TUserTest {};

std::vector<TLoggedMessage> Only(const TMessageLog& Log, HWND Wnd, std::initializer_list<UINT> Messages) {
    std::vector<TLoggedMessage> Result;
    for (auto& E : Log.Entries())
        if (E.Wnd == Wnd && std::find(Messages.begin(), Messages.end(), E.Msg) != Messages.end()) Result.push_back(E);
    return Result;
}

TEST_F(InputTest, AClickOnAnInactiveWindowActivatesItAndArrivesInClientCoordinates) {
    HWND Other = Make(WS_POPUP | WS_VISIBLE, Bounds(400, 0, 50, 50));
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 200, 200), nullptr, {}, WS_EX_NOACTIVATE);
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 20, 50, 50), Top);
    ShowWindow(Top, SW_SHOWNA);
    SetWindowLongPtr(Top, GWL_EXSTYLE, 0);
    ASSERT_EQ(GetActiveWindow(), Other);
    TMessageLog Log;
    TestClick({115, 125});
    EXPECT_EQ(Log.Messages(Child, {WM_SETCURSOR, WM_MOUSEACTIVATE, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_LBUTTONDOWN,
                                 WM_SETCURSOR, WM_LBUTTONUP}));
    auto Clicks = Only(Log, Child, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(Clicks.size(), 2u);
    EXPECT_EQ(Clicks[0].WParam, MK_LBUTTON);
    EXPECT_EQ(Clicks[0].LParam, MAKELPARAM(5, 5));
    EXPECT_EQ(Clicks[1].WParam, 0u);
    EXPECT_EQ(GetActiveWindow(), Top);
    auto Activate = Only(Log, Top, {WM_ACTIVATE});
    ASSERT_EQ(Activate.size(), 1u);
    EXPECT_EQ(LOWORD(Activate[0].WParam), WA_CLICKACTIVE);
}

TEST_F(InputTest, PenAndTouchMarkTheirMouseMessages) {
    std::vector<LPARAM> Seen;
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), nullptr,
                  [&](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
                      if (Msg == WM_LBUTTONDOWN) Seen.push_back(GetMessageExtraInfo());
                      return false;
                  });
    const POINT P = ClientPoint(W, 5, 5);
    for (LPARAM Info : {LPARAM(0), MI_WP_SIGNATURE, MI_WP_SIGNATURE | MI_WP_TOUCH}) TestClick(P, VK_LBUTTON, Info);
    EXPECT_EQ(Seen, (std::vector<LPARAM>{0, MI_WP_SIGNATURE, MI_WP_SIGNATURE | MI_WP_TOUCH}));
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
    struct TCase {
        LPCSTR Class;
        std::vector<UINT> Expected;
    };
    for (const TCase& C : {TCase{"Test", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
                           TCase{"TestDbl", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}}}) {
        HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50), nullptr, {}, 0, C.Class);
        TMessageLog Log;
        TestDoubleClick({10, 10});
        EXPECT_EQ(Log.Messages(W, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}), C.Expected) << C.Class;
        FClock.Advance(1000);
        DestroyWindow(W);
    }
}

TEST_F(InputTest, ClicksTooFarApartInTimeStaySingle) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50), nullptr, {}, 0, "TestDbl");
    TMessageLog Log;
    TestClick({10, 10});
    FClock.Advance(GetDoubleClickTime() + 1);
    TestClick({10, 10});
    EXPECT_EQ(Log.Messages(W, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, CaptureTakesEveryMouseMessageAndReportsItsLoss) {
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 300, 300));
    HWND A = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), Top);
    HWND B = Make(WS_CHILD | WS_VISIBLE, Bounds(100, 100, 50, 50), Top);
    TMessageLog Log;
    EXPECT_EQ(SetCapture(A), nullptr);
    TestMouseMove({120, 130});
    auto Moves = Only(Log, A, {WM_MOUSEMOVE});
    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_EQ(Moves[0].LParam, MAKELPARAM(120, 130));
    EXPECT_TRUE(Log.Messages(B, {WM_MOUSEMOVE, WM_SETCURSOR}).empty());
    EXPECT_EQ(SetCapture(B), A);
    auto Changed = Only(Log, A, {WM_CAPTURECHANGED});
    ASSERT_EQ(Changed.size(), 1u);
    EXPECT_EQ(Changed[0].LParam, reinterpret_cast<LPARAM>(B));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Only(Log, B, {WM_CAPTURECHANGED}).size(), 1u);
    SetCapture(A);
    DestroyWindow(A);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, ActivationAndFocusMoveInThePlatformsOrder) {
    HWND A = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 100, 100));
    HWND AChild = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), A);
    HWND B = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(200, 0, 100, 100));
    SetFocus(AChild);
    EXPECT_EQ(GetActiveWindow(), A);
    TMessageLog Log;
    SetActiveWindow(B);
    std::vector<std::pair<HWND, UINT>> Order;
    for (auto& E : Log.Entries())
        if (E.Msg == WM_NCACTIVATE || E.Msg == WM_ACTIVATE || E.Msg == WM_SETFOCUS || E.Msg == WM_KILLFOCUS ||
            E.Msg == WM_ACTIVATEAPP)
            Order.push_back({E.Wnd, E.Msg});
    EXPECT_EQ(Order, (std::vector<std::pair<HWND, UINT>>{{A, WM_NCACTIVATE}, {A, WM_ACTIVATE}, {B, WM_NCACTIVATE},
                                                         {B, WM_ACTIVATE}, {AChild, WM_KILLFOCUS}, {B, WM_SETFOCUS}}));
    EXPECT_EQ(GetFocus(), B);
    Log.Clear();
    SetFocus(AChild);  // focusing a child of another window activates that window first
    EXPECT_EQ(GetActiveWindow(), A);
    EXPECT_EQ(GetFocus(), AChild);
    EXPECT_EQ(Log.Messages(AChild, {WM_SETFOCUS}).size(), 1u);
    EnableWindow(AChild, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SetFocus(AChild), nullptr);
    Log.Clear();
    DestroyWindow(A);
    EXPECT_EQ(GetActiveWindow(), B);
    SetActiveWindow(nullptr);
    EXPECT_EQ(Log.Messages(B, {WM_ACTIVATEAPP}), (std::vector<UINT>{WM_ACTIVATEAPP}));
}

// A window that hides itself as it goes inactive (a menu) while another program takes the keyboard
// activates none of the program's other windows, which would take the keyboard back.
TEST_F(InputTest, AWindowHidingAsAnotherProgramTakesTheKeyboardActivatesNoOther) {
    HWND Owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 300, 200));
    HWND Menu = Make(WS_POPUP, Bounds(20, 20, 100, 60), Owner, [](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
        if (Msg == WM_ACTIVATE && LOWORD(WParam) == WA_INACTIVE) ShowWindow(Wnd, SW_HIDE);
        return false;
    });
    ShowWindow(Menu, SW_SHOW);
    ASSERT_EQ(GetActiveWindow(), Menu);
    TMessageLog Log;
    SetActiveWindow(nullptr);  // another program has the keyboard
    EXPECT_FALSE(IsWindowVisible(Menu));
    EXPECT_TRUE(Log.Messages(Owner, {WM_ACTIVATE, WM_SETFOCUS}).empty());
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

// A press held when another program takes the keyboard ends: the capture goes, and says so.
TEST_F(InputTest, AnotherProgramTakingTheKeyboardEndsTheCapture) {
    HWND Top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 300, 200));
    HWND Button = Make(WS_CHILD | WS_VISIBLE, Bounds(20, 20, 80, 30), Top);
    SetFocus(Button);
    SetCapture(Button);
    TMessageLog Log;
    SetActiveWindow(nullptr);  // another program has the keyboard
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Log.Messages(Button, {WM_CAPTURECHANGED}), (std::vector<UINT>{WM_CAPTURECHANGED}));
}

TEST_F(InputTest, KeysBecomeKeyAndCharacterMessagesWithTheSystemVariants) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    SetFocus(W);
    struct TCase {
        std::initializer_list<int> Keys;
        std::vector<UINT> Messages;
        std::vector<WPARAM> Chars;
    };
    const TCase Cases[] = {
        {{'A'}, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'a'}},
        {{VK_SHIFT, 'A'}, {WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}, {'A'}},
        {{VK_CONTROL, 'C'}, {WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}, {3}},
        {{VK_MENU, 'X'}, {WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}, {'x'}},
        {{VK_F10}, {WM_SYSKEYDOWN, WM_SYSKEYUP}, {}},
        {{VK_SHIFT, '1'}, {WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}, {'!'}},
    };
    for (const TCase& C : Cases) {
        TMessageLog Log;
        TestKeys(C.Keys);
        auto Keys = {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};
        EXPECT_EQ(Log.Messages(W, Keys), C.Messages);
        std::vector<WPARAM> Chars;
        for (auto& E : Only(Log, W, {WM_CHAR, WM_SYSCHAR})) Chars.push_back(E.WParam);
        EXPECT_EQ(Chars, C.Chars);
    }
}

// A key the desktop's layout typed brings the layout's character, not the US keyboard's; the
// keys of control characters, and Ctrl with a letter, bring theirs on every layout.
TEST_F(InputTest, AKeyTypedByALayoutBringsTheLayoutsCharacter) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    SetFocus(W);
    struct TCase {
        std::initializer_list<int> Keys;
        UINT Typed;
        std::vector<UINT> Messages;
        std::vector<WPARAM> Chars;
    };
    const TCase Cases[] = {
        {{0xDD}, '+', {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'+'}},                                  // German +, US ]
        {{VK_SHIFT, '3'}, 0xA7, {WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}, {0xA7}},  // German §, US #
        {{'1'}, '&', {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'&'}},                                   // French digit row
        {{0xDE}, 0, {WM_KEYDOWN, WM_KEYUP}, {}},                                                // a dead key
        {{VK_CONTROL, 'S'}, 0x44B, {WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}, {0x13}},  // Russian
        {{VK_MENU, 'F'}, 0x430, {WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}, {'f'}},
        {{VK_RETURN}, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'\r'}},
        {{VK_BACK}, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {8}},
        {{VK_ESCAPE}, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {27}},
        {{VK_TAB}, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {9}},
        {{VK_NUMPAD0 + 1}, '1', {WM_KEYDOWN, WM_CHAR, WM_KEYUP}, {'1'}},
        {{VK_END}, 0, {WM_KEYDOWN, WM_KEYUP}, {}},
    };
    for (const TCase& C : Cases) {
        TMessageLog Log;
        TestTypedKeys(C.Keys, C.Typed);
        auto Keys = {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};
        EXPECT_EQ(Log.Messages(W, Keys), C.Messages) << C.Typed;
        std::vector<WPARAM> Chars;
        for (auto& E : Only(Log, W, {WM_CHAR, WM_SYSCHAR})) {
            Chars.push_back(E.WParam);
            EXPECT_EQ(UINT_PTR(E.LParam) >> 32, 0u);  // a character's flags are the key's 32 bits
        }
        EXPECT_EQ(Chars, C.Chars) << C.Typed;
    }
}

TEST_F(InputTest, KeyStateFollowsTheMessagesTakenAndTextArrivesAsCharacters) {
    std::vector<SHORT> ShiftSeen;
    std::vector<WPARAM> Chars;
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50), nullptr,
                  [&](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
                      if (Msg == WM_KEYDOWN) ShiftSeen.push_back(GetKeyState(VK_SHIFT));
                      if (Msg == WM_CHAR) Chars.push_back(WParam);
                      return false;
                  });
    SetFocus(W);
    TestKeys({VK_SHIFT, 'Q'});
    ASSERT_EQ(ShiftSeen.size(), 2u);
    EXPECT_LT(ShiftSeen[1], 0);  // down while Q is handled
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    Chars.clear();
    TestText("é€");
    EXPECT_EQ(Chars, (std::vector<WPARAM>{0xE9, 0x20AC}));
}

TEST_F(InputTest, WheelGoesToTheFocusAndChildrenPassItUp) {
    std::vector<WPARAM> Seen;
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), nullptr,
                    [&](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
                        if (Msg == WM_MOUSEWHEEL) Seen.push_back(WParam);
                        return false;
                    });
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Top);
    SetFocus(Child);
    TestWheel({50, 50}, -WHEEL_DELTA);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Seen[0]), -WHEEL_DELTA);
}

TEST_F(InputTest, TrackMouseEventPostsLeaveOnceTheMouseGoes) {
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), Top);
    TestMouseMove({10, 10});
    TRACKMOUSEEVENT Track;
    Track.dwFlags = TME_LEAVE;
    Track.hwndTrack = Child;
    ASSERT_TRUE(TrackMouseEvent(&Track));
    TMessageLog Log;
    TestMouseMove({20, 20});
    EXPECT_TRUE(Log.Messages(Child, {WM_MOUSELEAVE}).empty());
    TestMouseMove({70, 70});
    EXPECT_EQ(Log.Messages(Child, {WM_MOUSELEAVE}).size(), 1u);
    TestMouseMove({10, 10});
    EXPECT_EQ(Log.Messages(Child, {WM_MOUSELEAVE}).size(), 1u);  // tracking ended
    TrackMouseEvent(&Track);
    Track.dwFlags = TME_QUERY;
    TrackMouseEvent(&Track);
    EXPECT_EQ(Track.hwndTrack, Child);
    EXPECT_EQ(Track.dwFlags, TME_LEAVE);
}

// A window minimized or hidden under a resting pointer (its own minimize button, say) is left.
TEST_F(InputTest, AWindowHiddenOrMinimizedUnderThePointerHearsItLeave) {
    for (const int Cmd : {SW_MINIMIZE, SW_HIDE}) {
        SCOPED_TRACE(Cmd);
        HWND Top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 200, 200));
        HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 100, 100), Top);
        TestMouseMove(ClientPoint(Child, 10, 10));
        TRACKMOUSEEVENT Track;
        Track.dwFlags = TME_LEAVE;
        Track.hwndTrack = Child;
        ASSERT_TRUE(TrackMouseEvent(&Track));
        TMessageLog Log;
        ShowWindow(Top, Cmd);
        ProcessPendingMessages();
        EXPECT_EQ(Log.Messages(Child, {WM_MOUSELEAVE}).size(), 1u);
        DestroyWindow(Top);
    }
}

TEST_F(InputTest, HoverComesOnceTheMouseRestsForTheHoverTime) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
    TestMouseMove({10, 10});
    TRACKMOUSEEVENT Track;
    Track.dwFlags = TME_HOVER;
    Track.hwndTrack = W;
    Track.dwHoverTime = 300;
    ASSERT_TRUE(TrackMouseEvent(&Track));
    TMessageLog Log;
    AdvanceClock(200);
    TestMouseMove({30, 30});  // out of the hover rectangle: the wait starts again
    AdvanceClock(200);
    EXPECT_TRUE(Log.Messages(W, {WM_MOUSEHOVER}).empty());
    AdvanceClock(100);
    ASSERT_EQ(Log.Messages(W, {WM_MOUSEHOVER}).size(), 1u);
    EXPECT_EQ(Log.Entries().back().LParam, MAKELPARAM(30, 30));
    AdvanceClock(1000);
    EXPECT_EQ(Log.Messages(W, {WM_MOUSEHOVER}).size(), 1u);
}

TEST_F(InputTest, SetCursorAsksTheParentFirstAndUsesTheClassCursor) {
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), nullptr, [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_SETCURSOR) return false;
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        R = TRUE;
        return true;
    });
    Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), Top);
    SetCursor(nullptr);
    TestMouseMove({10, 10});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), LoadCursor(nullptr, IDC_HAND));

    WNDCLASSEX Beam;  // a child's own class cursor wins over a parent that only has a class cursor
    Beam.lpfnWndProc = DefWindowProc;
    Beam.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    Beam.lpszClassName = "BeamTest";
    RegisterClassEx(&Beam);
    HWND Plain = Make(WS_POPUP | WS_VISIBLE, Bounds(200, 0, 100, 100));
    SetClassLongPtr(Plain, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_ARROW)));
    Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), Plain, {}, 0, "BeamTest");
    TestMouseMove({210, 10});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_IBEAM));
    TestMouseMove({280, 80});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    SetClassLongPtr(Plain, GCLP_HCURSOR, 0);
}

TEST_F(InputTest, DragDetectTellsADragFromAClick) {
    std::vector<BOOL> Detected;
    Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), nullptr, [&](HWND Wnd, UINT Msg, WPARAM, LPARAM L, LRESULT&) {
        if (Msg == WM_LBUTTONDOWN) Detected.push_back(DragDetect(Wnd, {GET_X_LPARAM(L), GET_Y_LPARAM(L)}));
        return false;
    });
    TestDrag({10, 10}, {40, 10});
    FClock.Advance(1000);
    TestClick({10, 10});
    EXPECT_EQ(Detected, (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, AltF4ClosesTheWindow) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 200, 100));
    TestKeys({VK_MENU, VK_F4});
    EXPECT_FALSE(IsWindow(W));
}

TEST_F(InputTest, AltPressedAndReleasedAloneAsksTheTopWindowForTheMenuWithKeyZero) {
    HWND Top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 200, 100));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), Top);
    SetFocus(Child);
    struct TCase {
        std::vector<std::pair<int, bool>> Keys;
        std::vector<LPARAM> KeyMenus;
    };
    const TCase Cases[] = {
        {{{VK_MENU, true}, {VK_MENU, false}}, {0}},
        {{{VK_MENU, true}, {'X', true}, {'X', false}, {VK_MENU, false}}, {'x'}},
        {{{VK_MENU, true}, {VK_CONTROL, true}, {VK_CONTROL, false}, {VK_MENU, false}}, {}},
        {{{VK_MENU, true}, {VK_MENU, true}, {VK_MENU, false}}, {}},  // held until it repeated
    };
    for (const TCase& C : Cases) {
        TMessageLog Log;
        for (auto [Key, Down] : C.Keys) InjectKey(Key, Down);
        ProcessPendingMessages();
        std::vector<LPARAM> KeyMenus;
        for (auto& E : Only(Log, Top, {WM_SYSCOMMAND}))
            if (E.WParam == SC_KEYMENU) KeyMenus.push_back(E.LParam);
        EXPECT_EQ(KeyMenus, C.KeyMenus) << C.Keys.size();
    }
}

TEST_F(InputTest, KeypadKeysCarryTheirScanCodesAndLockStatesFollowTheDesktop) {
    std::vector<std::pair<WPARAM, LPARAM>> Chars;
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50), nullptr, [&](HWND, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT&) {
        if (Msg == WM_CHAR) Chars.emplace_back(WParam, LParam);
        return false;
    });
    SetFocus(W);
    TestKeys({VK_DECIMAL});
    TestKeys({VK_OEM_PERIOD});
    TestKeys({VK_NUMPAD0 + 7});
    ASSERT_EQ(Chars.size(), 3u);
    EXPECT_EQ(Chars[0].first, WPARAM('.'));
    EXPECT_EQ((Chars[0].second >> 16) & 0xFF, 0x53);  // bit 22 set: the keypad's decimal key
    EXPECT_EQ((Chars[1].second >> 16) & 0xFF, 0x34);
    EXPECT_EQ((Chars[2].second >> 16) & 0xFF, 0x47);

    SetLockKeyStates(true, false, true);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    EXPECT_EQ(GetKeyState(VK_SCROLL) & 1, 1);
    // Caps Lock pressed on the desktop: its key is queued, the desktop already says on.
    InjectKey(VK_CAPITAL, true);
    InjectKey(VK_CAPITAL, false);
    SetLockKeyStates(true, true, true);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0) << "not yet taken";
    ProcessPendingMessages();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    Chars.clear();
    TestKeys({'A'});
    EXPECT_EQ(Chars.front().first, WPARAM('A'));
    SetLockKeyStates(false, false, false);
}

TEST_F(InputTest, DisabledWindowsGetNoClicksButAPressBeeps) {
    HWND Top = Make(WS_POPUP | WS_VISIBLE | WS_DISABLED, Bounds(0, 0, 100, 100));
    TMessageLog Log;
    UINT Beeps = MessageBeepCount();
    TestClick({10, 10});
    EXPECT_TRUE(Log.Messages(Top, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
}

// The window a modal window holds (disabled, the modal window owned by it or by a window it owns):
// a press on one of its enabled children reaches neither, and brings the modal window back.
TEST_F(InputTest, APressOnAWindowAModalWindowHoldsActivatesTheModalWindow) {
    HWND Owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(0, 0, 300, 200));
    HWND Button = Make(WS_CHILD | WS_VISIBLE, Bounds(150, 100, 80, 30), Owner);
    HWND Dialog = Make(WS_POPUP | WS_VISIBLE, Bounds(20, 20, 100, 60), Owner);
    HWND Nested = Make(WS_POPUP, Bounds(40, 40, 60, 40), Dialog);
    for (auto [Modal, Held] : {std::pair{Dialog, Owner}, std::pair{Nested, Dialog}}) {
        ShowWindow(Modal, SW_SHOW);
        EnableWindow(Held, FALSE);
        SetActiveWindow(nullptr);  // another program has the keyboard
        TMessageLog Log;
        const UINT Beeps = MessageBeepCount();
        TestClick({170, 110});
        EXPECT_TRUE(Log.Messages(Button, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEACTIVATE}).empty());
        EXPECT_EQ(GetActiveWindow(), Modal);
        EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    }
}

}  // namespace
