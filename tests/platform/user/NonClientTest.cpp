#include <gtest/gtest.h>

#include "tests/platform/user/UserFixture.h"

namespace {

class NonClientTest : public TUserTest {};

LRESULT HitAt(HWND W, int X, int Y) {  // window coordinates
    RECT R;
    GetWindowRect(W, &R);
    return SendMessage(W, WM_NCHITTEST, 0, MAKELPARAM(R.Left + X, R.Top + Y));
}

TEST_F(NonClientTest, HitTestingNamesEveryPartOfTheFrame) {
    // 300 x 200 at (100, 100): frame 4, caption 19, buttons 16 x 14 from the right.
    HWND W = Make(WS_OVERLAPPEDWINDOW, Bounds(100, 100, 300, 200));
    struct TCase {
        int X, Y;
        LRESULT Hit;
    };
    const TCase Cases[] = {
        {150, 10, HTCAPTION},   {285, 12, HTCLOSE},      {268, 12, HTMAXBUTTON},  {250, 12, HTMINBUTTON},
        {10, 10, HTSYSMENU},    {1, 100, HTLEFT},        {298, 100, HTRIGHT},     {150, 1, HTTOP},
        {150, 198, HTBOTTOM},   {1, 1, HTTOPLEFT},       {298, 10, HTTOPRIGHT},   {2, 197, HTBOTTOMLEFT},
        {298, 198, HTBOTTOMRIGHT}, {150, 100, HTCLIENT}, {-5, -5, HTNOWHERE},
    };
    for (const TCase& C : Cases) EXPECT_EQ(HitAt(W, C.X, C.Y), C.Hit) << C.X << "," << C.Y;

    HWND Scrolled = Make(WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL, Bounds(0, 0, 100, 100));
    const TCase ScrollCases[] = {{0, 50, HTBORDER}, {90, 40, HTVSCROLL}, {40, 90, HTHSCROLL}, {90, 90, HTGROWBOX}};
    for (const TCase& C : ScrollCases) EXPECT_EQ(HitAt(Scrolled, C.X, C.Y), C.Hit) << C.X << "," << C.Y;
    RECT Client;
    GetClientRect(Scrolled, &Client);
    EXPECT_EQ(Client, Bounds(0, 0, 100 - 2 - 17, 100 - 2 - 17));
}

TEST_F(NonClientTest, AdjustWindowRectMatchesTheClientAreaTheFrameLeaves) {
    for (DWORD Style : {DWORD(WS_OVERLAPPEDWINDOW), DWORD(WS_POPUP | WS_BORDER), DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU)}) {
        for (DWORD Ex : {DWORD(0), DWORD(WS_EX_CLIENTEDGE), DWORD(WS_EX_TOOLWINDOW)}) {
            RECT R = Bounds(50, 50, 200, 120);
            AdjustWindowRectEx(&R, Style, FALSE, Ex);
            HWND W = Make(Style, R, nullptr, {}, Ex);
            RECT Client;
            GetClientRect(W, &Client);
            POINT Origin{0, 0};
            ClientToScreen(W, &Origin);
            EXPECT_EQ(Client, Bounds(0, 0, 200, 120)) << std::hex << Style << " " << Ex;
            EXPECT_EQ(Origin, Point(50, 50));
            DestroyWindow(W);
        }
    }
}

TEST_F(NonClientTest, DraggingTheCaptionRunsTheMoveLoop) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    TMessageLog Log;
    TestDrag({250, 110}, {280, 150});
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(130, 140, 300, 200));
    auto Loop = Log.Messages(W, {WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE, WM_CAPTURECHANGED});
    ASSERT_GE(Loop.size(), 4u);
    EXPECT_EQ(Loop.front(), UINT(WM_SYSCOMMAND));
    EXPECT_EQ(Loop[1], UINT(WM_ENTERSIZEMOVE));
    EXPECT_EQ(Loop[2], UINT(WM_MOVING));
    EXPECT_EQ(Loop.back(), UINT(WM_EXITSIZEMOVE));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClientTest, DraggingABorderSizesWithinTheTrackLimits) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    TestDrag({398, 200}, {448, 200});
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(100, 100, 350, 200));
    TestDrag({100, 290}, {400, 500});  // bottom-left corner, far past the minimum width
    GetWindowRect(W, &R);
    EXPECT_EQ(R, RECT(450 - GetSystemMetrics(SM_CXMINTRACK), 100, 450, 510));
}

TEST_F(NonClientTest, EscapeDuringTheLoopPutsTheWindowBack) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    InjectMouseButton(VK_LBUTTON, true, {250, 110});
    InjectMouseMove({300, 300});
    InjectKey(VK_ESCAPE, true);
    InjectMouseButton(VK_LBUTTON, false, {300, 300});
    ProcessPendingMessages();
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(100, 100, 300, 200));
}

TEST_F(NonClientTest, ArrowKeysMoveOrSizeAfterTheSystemMenuCommand) {
    const int MinCx = GetSystemMetrics(SM_CXMINTRACK);
    // The right edge chosen first, then pulled in far past the minimum width.
    std::vector<int> PullIn{VK_RIGHT};
    PullIn.insert(PullIn.end(), 30, VK_LEFT);
    PullIn.push_back(VK_RETURN);
    struct TCase {
        WPARAM Command;
        std::vector<int> Keys;
        RECT Expected;
        WPARAM LastEdge;
    } Cases[] = {
        {SC_MOVE, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, Bounds(116, 108, 300, 200), 0},
        {SC_MOVE, {VK_RIGHT, VK_ESCAPE}, Bounds(100, 100, 300, 200), 0},
        {SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, Bounds(100, 100, 316, 208), WMSZ_BOTTOMRIGHT},
        {SC_SIZE, {VK_LEFT, VK_UP, VK_RETURN}, Bounds(92, 92, 308, 208), WMSZ_TOPLEFT},
        {SC_SIZE, {VK_DOWN, VK_ESCAPE}, Bounds(100, 100, 300, 200), WMSZ_BOTTOM},
        {SC_SIZE, PullIn, Bounds(100, 100, MinCx, 200), WMSZ_RIGHT},
    };
    for (const TCase& T : Cases) {
        SCOPED_TRACE(T.Command == SC_MOVE ? "move" : "size");
        HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
        for (int K : T.Keys) {
            InjectKey(K, true);
            InjectKey(K, false);
        }
        TMessageLog Log;
        SendMessage(W, WM_SYSCOMMAND, T.Command, 0);
        RECT R;
        GetWindowRect(W, &R);
        EXPECT_EQ(R, T.Expected);
        EXPECT_EQ(GetCapture(), nullptr);
        auto Loop = Log.Messages(W, {WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
        EXPECT_EQ(Loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
        WPARAM LastEdge = 0;
        for (auto& E : Log.Entries())
            if (E.Wnd == W && E.Msg == WM_SIZING) LastEdge = E.WParam;
        EXPECT_EQ(LastEdge, T.LastEdge);
        DestroyWindow(W);
    }
}

TEST_F(NonClientTest, TheSystemMenusMoveCommandHandsTheWindowToTheArrowKeys) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    SetActiveWindow(W);
    InjectKey(VK_MENU, true);
    InjectKey(VK_SPACE, true);
    InjectKey(VK_SPACE, false);
    InjectKey(VK_MENU, false);
    for (int K : {int('M'), VK_LEFT, VK_UP, VK_RETURN}) {
        InjectKey(K, true);
        InjectKey(K, false);
    }
    ProcessPendingMessages();
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(92, 92, 300, 200));
}

TEST_F(NonClientTest, AChildAnsweringCaptionOrBorderCodesMovesAndSizesInsideItsParent) {
    HWND Parent = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 400, 400));
    THandler Grip = [](HWND Wnd, UINT Msg, WPARAM, LPARAM L, LRESULT& R) {
        if (Msg != WM_NCHITTEST) return false;
        POINT P{GET_X_LPARAM(L), GET_Y_LPARAM(L)};
        ScreenToClient(Wnd, &P);
        R = P.X >= 90 ? HTRIGHT : HTCAPTION;
        return true;
    };
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 100, 50), Parent, Grip);
    TestDrag({20, 20}, {70, 90});
    RECT R;
    GetWindowRect(Child, &R);
    EXPECT_EQ(R, Bounds(60, 80, 100, 50));
    TestDrag({155, 100}, {185, 100});
    GetWindowRect(Child, &R);
    EXPECT_EQ(R, Bounds(60, 80, 130, 50));
}

TEST_F(NonClientTest, AMoveOrSizeCommandWithNoPointStartsAtTheCursor) {
    // A client press hands the drag to the window manager, as a form drawing its own caption does.
    struct TCase {
        WPARAM Command;
        RECT Expected;
    } Cases[] = {
        {SC_MOVE + HTCLIENT, Bounds(130, 140, 300, 200)},
        {SC_MOVE + HTCAPTION, Bounds(130, 140, 300, 200)},
        {SC_SIZE + WMSZ_RIGHT, Bounds(100, 100, 330, 200)},
        {SC_SIZE + WMSZ_BOTTOMRIGHT, Bounds(100, 100, 330, 240)},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Command);
        WPARAM Command = C.Command;
        bool LastChangeWithButtonUp = false;
        THandler Drags = [&](HWND Wnd, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
            if (Msg == WM_WINDOWPOSCHANGED) LastChangeWithButtonUp = GetKeyState(VK_LBUTTON) >= 0;
            if (Msg != WM_LBUTTONDOWN) return false;
            ReleaseCapture();
            SendMessage(Wnd, WM_SYSCOMMAND, Command, 0);
            R = 0;
            return true;
        };
        HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 300, 200), nullptr, Drags);
        TestDrag({250, 200}, {280, 240});
        RECT R;
        GetWindowRect(W, &R);
        EXPECT_EQ(R, C.Expected);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(LastChangeWithButtonUp);
        DestroyWindow(W);
    }
}

TEST_F(NonClientTest, TheCloseButtonClosesOnlyWhenReleasedOverIt) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    TestDrag({385, 112}, {200, 200});  // pressed, then released elsewhere
    EXPECT_TRUE(IsWindow(W));
    FClock.Advance(1000);  // not a double click
    TMessageLog Log;
    TestClick({385, 112});
    EXPECT_EQ(Log.Messages(W, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(IsWindow(W));
}

TEST_F(NonClientTest, DoubleClickingTheCaptionMaximizesAndRestores) {
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    TestDoubleClick({200, 110});
    EXPECT_TRUE(IsZoomed(W));
    FClock.Advance(1000);
    TestDoubleClick({200, 10});
    EXPECT_FALSE(IsZoomed(W));
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(100, 100, 300, 200));
}

// ---------------------------------------------------------------------------------------------
// Hooks

class HookTest : public TUserTest {};

std::vector<String> Calls;
HHOOK First = nullptr, Second = nullptr;

LRESULT FirstHook(int Code, WPARAM W, LPARAM L) {
    Calls.push_back("first");
    return CallNextHookEx(First, Code, W, L);
}

LRESULT SecondHook(int Code, WPARAM W, LPARAM L) {
    Calls.push_back("second");
    return CallNextHookEx(Second, Code, W, L);
}

LRESULT EatKeys(int Code, WPARAM W, LPARAM L) {
    if (Code == HC_ACTION && W == 'E') return 1;
    return CallNextHookEx(nullptr, Code, W, L);
}

LRESULT EatClicks(int Code, WPARAM W, LPARAM L) {
    if (Code == HC_ACTION && W == WM_LBUTTONDOWN) return 1;
    return CallNextHookEx(nullptr, Code, W, L);
}

LRESULT RewritePosted(int Code, WPARAM W, LPARAM L) {
    auto* Msg = reinterpret_cast<MSG*>(L);
    if (Code == HC_ACTION && Msg->message == WM_USER) Msg->wParam = 77;
    return CallNextHookEx(nullptr, Code, W, L);
}

TEST_F(HookTest, TheNewestHookRunsFirstAndHandsOn) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    Calls.clear();
    First = SetWindowsHookEx(WH_CALLWNDPROC, FirstHook, nullptr, GetCurrentThreadId());
    Second = SetWindowsHookEx(WH_CALLWNDPROC, SecondHook, nullptr, GetCurrentThreadId());
    SendMessage(W, WM_USER, 0, 0);
    EXPECT_EQ(Calls, (std::vector<String>{"second", "first"}));
    EXPECT_TRUE(UnhookWindowsHookEx(Second));
    EXPECT_FALSE(UnhookWindowsHookEx(Second));
    Calls.clear();
    SendMessage(W, WM_USER, 0, 0);
    EXPECT_EQ(Calls, (std::vector<String>{"first"}));
    UnhookWindowsHookEx(First);
    EXPECT_EQ(SetWindowsHookEx(12345, FirstHook, nullptr, 0), nullptr);
}

TEST_F(HookTest, InputHooksCanSwallowKeysAndClicks) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    SetFocus(W);
    HHOOK Keys = SetWindowsHookEx(WH_KEYBOARD, EatKeys, nullptr, GetCurrentThreadId());
    HHOOK Mouse = SetWindowsHookEx(WH_MOUSE, EatClicks, nullptr, GetCurrentThreadId());
    TMessageLog Log;
    TestKeys({'E'});
    TestKeys({'F'});
    TestClick({10, 10});
    EXPECT_EQ(Log.Messages(W, {WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_KEYDOWN, WM_LBUTTONUP}));
    UnhookWindowsHookEx(Keys);
    UnhookWindowsHookEx(Mouse);
}

TEST_F(HookTest, GetMessageHooksSeeAndMayChangeWhatTheQueueHandsOut) {
    HHOOK Hook = SetWindowsHookEx(WH_GETMESSAGE, RewritePosted, nullptr, GetCurrentThreadId());
    PostThreadMessage(GetCurrentThreadId(), WM_USER, 1, 0);
    MSG Msg;
    ASSERT_TRUE(PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.wParam, 77u);
    UnhookWindowsHookEx(Hook);
}

std::vector<int> FilterCodes;

LRESULT RecordFilter(int Code, WPARAM W, LPARAM L) {
    FilterCodes.push_back(Code);
    return CallNextHookEx(nullptr, Code, W, L);
}

TEST_F(HookTest, ModalLoopsCallTheMessageFilter) {
    Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
    FilterCodes.clear();
    HHOOK Hook = SetWindowsHookEx(WH_MSGFILTER, RecordFilter, nullptr, GetCurrentThreadId());
    TestDrag({250, 110}, {260, 120}, 2);
    UnhookWindowsHookEx(Hook);
    ASSERT_FALSE(FilterCodes.empty());
    EXPECT_EQ(FilterCodes.front(), MSGF_MOVE);
    MSG Msg{};
    EXPECT_FALSE(CallMsgFilter(&Msg, MSGF_DIALOGBOX));  // no hook left
}

}  // namespace
