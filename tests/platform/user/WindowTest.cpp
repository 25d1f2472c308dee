#include <gtest/gtest.h>

#include "platform/user/Menu.h"
#include "tests/platform/user/UserFixture.h"

namespace {

class WindowTest : public TUserTest {};

constexpr UINT Lifecycle[] = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                              WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE,
                              WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_WINDOWPOSCHANGED,
                              WM_PARENTNOTIFY, WM_DESTROY, WM_NCDESTROY};

std::vector<UINT> LifecycleOf(const TMessageLog& Log, HWND Wnd) {
    std::vector<UINT> Result;
    for (UINT M : Log.Messages(Wnd))
        if (std::find(std::begin(Lifecycle), std::end(Lifecycle), M) != std::end(Lifecycle)) Result.push_back(M);
    return Result;
}

TEST_F(WindowTest, CreatingAVisibleTopLevelWindowSendsThePlatformsOrder) {
    TMessageLog Log;
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(10, 20, 300, 200));
    ASSERT_TRUE(W);
    EXPECT_EQ(LifecycleOf(Log, W),
              (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                 WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE,
                                 WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED}));
    EXPECT_EQ(GetActiveWindow(), W);
    EXPECT_EQ(GetFocus(), W);
}

TEST_F(WindowTest, ChildCreationNotifiesTheParentAndDestructionRunsParentFirstThenChildrenLast) {
    HWND Parent = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 200, 200));
    TMessageLog Log;
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(5, 5, 50, 50), Parent, nullptr, 0, "Test", 7);
    HWND Grandchild = Make(WS_CHILD | WS_VISIBLE, Bounds(1, 1, 10, 10), Child);
    EXPECT_EQ(LifecycleOf(Log, Child),
              (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                                 WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
                                 WM_PARENTNOTIFY}));  // the grandchild's creation
    auto Notify = std::find_if(Log.Entries().begin(), Log.Entries().end(),
                               [&](auto& E) { return E.Wnd == Parent && E.Msg == WM_PARENTNOTIFY; });
    ASSERT_NE(Notify, Log.Entries().end());
    EXPECT_EQ(Notify->WParam, MAKEWPARAM(WM_CREATE, 7));
    EXPECT_EQ(Notify->LParam, reinterpret_cast<LPARAM>(Child));

    Log.Clear();
    ASSERT_TRUE(DestroyWindow(Parent));
    std::vector<std::pair<HWND, UINT>> Order;
    for (auto& E : Log.Entries())
        if (E.Msg == WM_DESTROY || E.Msg == WM_NCDESTROY) Order.push_back({E.Wnd, E.Msg});
    EXPECT_EQ(Order, (std::vector<std::pair<HWND, UINT>>{{Parent, WM_DESTROY}, {Child, WM_DESTROY},
                                                         {Grandchild, WM_DESTROY}, {Grandchild, WM_NCDESTROY},
                                                         {Child, WM_NCDESTROY}, {Parent, WM_NCDESTROY}}));
    for (HWND H : {Parent, Child, Grandchild}) EXPECT_FALSE(IsWindow(H));
}

TEST_F(WindowTest, OwnedWindowsAreDestroyedWithTheirOwnerAndDeadHandlesFailHarmlessly) {
    HWND Owner = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 100, 100));
    HWND Owned = Make(WS_POPUP, Bounds(0, 0, 50, 50), Owner);
    EXPECT_EQ(GetWindow(Owned, GW_OWNER), Owner);
    EXPECT_EQ(GetParent(Owned), Owner);  // a popup's parent is its owner
    EXPECT_EQ(GetAncestor(Owned, GA_PARENT), GetDesktopWindow());
    DestroyWindow(Owner);
    EXPECT_FALSE(IsWindow(Owned));

    EXPECT_EQ(SendMessage(Owned, WM_USER, 1, 2), 0);
    EXPECT_FALSE(PostMessage(Owned, WM_USER, 1, 2));
    EXPECT_EQ(GetLastError(), 1400u);
    EXPECT_FALSE(DestroyWindow(Owned));
    EXPECT_FALSE(SetWindowText(Owned, "x"));
    RECT R;
    EXPECT_FALSE(GetWindowRect(Owned, &R));
}

TEST_F(WindowTest, CreationFailsWhenTheProcedureRefusesOrTheClassIsUnknown) {
    THandler Refuse = [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_CREATE) return false;
        R = -1;
        return true;
    };
    EXPECT_EQ(Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, Refuse), nullptr);
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Make(WS_CHILD, Bounds(0, 0, 10, 10)), nullptr);  // a child needs a parent
}

TEST_F(WindowTest, ClassesRegisterOncePerModuleAndStayWhileWindowsUseThem) {
    WNDCLASSEX C;
    C.lpfnWndProc = DefWindowProc;
    C.lpszClassName = "Once";
    C.cbWndExtra = 16;
    ATOM Atom = RegisterClassEx(&C);
    ASSERT_NE(Atom, 0);
    EXPECT_EQ(RegisterClassEx(&C), 0);
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, nullptr, 0, "once");
    ASSERT_TRUE(W);
    char Name[16];
    EXPECT_EQ(GetClassName(W, Name, 16), 4);
    EXPECT_STREQ(Name, "Once");
    EXPECT_EQ(SetWindowLongPtr(W, 8, 1234), 0);
    EXPECT_EQ(GetWindowLongPtr(W, 8), 1234);
    EXPECT_EQ(GetWindowLongPtr(W, 9), 0);  // past the extra bytes
    EXPECT_FALSE(UnregisterClass("Once", nullptr));
    DestroyWindow(W);
    EXPECT_TRUE(UnregisterClass("Once", nullptr));
}

LRESULT SubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto Previous = reinterpret_cast<WNDPROC>(GetProp(Wnd, "Previous"));
    if (Msg == WM_USER) return 10 * CallWindowProc(Previous, Wnd, Msg, WParam, LParam);
    return CallWindowProc(Previous, Wnd, Msg, WParam, LParam);
}

TEST_F(WindowTest, SubclassingReplacesTheProcedureAndCallsTheOldOne) {
    THandler Base = [](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT& R) {
        if (Msg != WM_USER) return false;
        R = LRESULT(WParam) + 1;
        return true;
    };
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, Base);
    auto Old = reinterpret_cast<WNDPROC>(SetWindowLongPtr(W, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    SetProp(W, "Previous", reinterpret_cast<HANDLE>(Old));
    EXPECT_EQ(SendMessage(W, WM_USER, 4, 0), 50);
    SetWindowLongPtr(W, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Old));
    EXPECT_EQ(SendMessage(W, WM_USER, 4, 0), 5);
    EXPECT_EQ(RemoveProp(W, "previous"), reinterpret_cast<HANDLE>(Old));
    EXPECT_EQ(GetProp(W, "Previous"), nullptr);
}

TEST_F(WindowTest, TextGoesThroughTheMessages) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    EXPECT_EQ(GetWindowTextString(W), "Window");
    SetWindowText(W, "Grüße");
    EXPECT_EQ(GetWindowTextLength(W), 7);
    char Small[4];
    EXPECT_EQ(GetWindowText(W, Small, 4), 3);
    EXPECT_STREQ(Small, "Gr\xC3");
}

TEST_F(WindowTest, SizingSendsPositionMessagesAndReportsWhatChanged) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
    HWND Child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 40, 30), W);
    TMessageLog Log;
    MoveWindow(Child, 20, 15, 50, 30, TRUE);
    EXPECT_EQ(Log.Messages(Child, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    auto Size = std::find_if(Log.Entries().begin(), Log.Entries().end(), [](auto& E) { return E.Msg == WM_SIZE; });
    EXPECT_EQ(Size->LParam, MAKELPARAM(48, 28));  // the client area inside the border
    auto Move = std::find_if(Log.Entries().begin(), Log.Entries().end(), [](auto& E) { return E.Msg == WM_MOVE; });
    EXPECT_EQ(Move->LParam, MAKELPARAM(21, 16));

    Log.Clear();
    SetWindowPos(Child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Log.Messages(Child, {WM_MOVE, WM_SIZE, WM_NCCALCSIZE}), std::vector<UINT>{});
    RECT R;
    GetWindowRect(Child, &R);
    EXPECT_EQ(R, Bounds(20, 15, 50, 30));
    GetClientRect(Child, &R);
    EXPECT_EQ(R, Bounds(0, 0, 48, 28));
}

// Places are kept as the platform keeps them, whatever a caller or a WM_WINDOWPOSCHANGING handler
// asks: positions from -32768 to 32767, sizes from 0 to 32767. A window's edges never overflow.
TEST_F(WindowTest, PlacesAreClampedToTheWindowManagersRange) {
    constexpr int Max = 0x7FFFFFFF, Min = -Max - 1;
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 200, 100));
    HWND Huge = Make(WS_CHILD | WS_VISIBLE, TRect{Max - 5, Min, Max, Min + 10}, W);
    RECT R;
    GetWindowRect(Huge, &R);
    EXPECT_EQ(R, (TRect{32767, -32768, 32767 + 5, -32768 + 10}));
    const struct {
        int X, Y, Cx, Cy;
        TRect Expected;
    } Cases[] = {{Max, Max, Max, Max, {32767, 32767, 65534, 65534}},
                 {Min, Min, Min, Min, {-32768, -32768, -32768, -32768}},
                 {10, 20, 1000000, 30, {10, 20, 32777, 50}}};
    for (const auto& C : Cases) {
        SetWindowPos(Huge, nullptr, C.X, C.Y, C.Cx, C.Cy, SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(Huge, &R);
        EXPECT_EQ(R, C.Expected);
    }
    THandler Grow = [](HWND, UINT Msg, WPARAM, LPARAM L, LRESULT&) {
        if (Msg != WM_WINDOWPOSCHANGING) return false;
        auto* Pos = reinterpret_cast<WINDOWPOS*>(L);
        Pos->y = 0x7FFFFFF0;
        Pos->cx = Pos->cy = 0x7FFFFFFF;
        return true;
    };
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), W, Grow);
    MoveWindow(Child, 1, 2, 3, 4, TRUE);
    GetWindowRect(Child, &R);
    EXPECT_EQ(R, (TRect{1, 32767, 1 + 32767, 32767 + 32767}));
}

TEST_F(WindowTest, DeferredPositionsApplyTogetherAtTheEnd) {
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 200, 100));
    HWND A = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), W);
    HWND B = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), W);
    HDWP Batch = BeginDeferWindowPos(2);
    Batch = DeferWindowPos(Batch, A, nullptr, 5, 6, 30, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    Batch = DeferWindowPos(Batch, B, nullptr, 50, 6, 30, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT R;
    GetWindowRect(A, &R);
    EXPECT_EQ(R, Bounds(0, 0, 10, 10)) << "nothing moves before the end";
    EXPECT_TRUE(EndDeferWindowPos(Batch));
    GetWindowRect(A, &R);
    EXPECT_EQ(R, Bounds(5, 6, 30, 20));
    GetWindowRect(B, &R);
    EXPECT_EQ(R, Bounds(50, 6, 30, 20));

    Batch = DeferWindowPos(BeginDeferWindowPos(1), reinterpret_cast<HWND>(0x7777), nullptr, 0, 0, 1, 1, 0);
    EXPECT_EQ(Batch, nullptr) << "a window that is none ends the batch";
    EXPECT_FALSE(EndDeferWindowPos(Batch));
}

TEST_F(WindowTest, MinMaxInfoLimitsTheSizeAndPlacesTheMaximizedWindow) {
    THandler Limit = [](HWND, UINT Msg, WPARAM, LPARAM L, LRESULT&) {
        if (Msg == WM_GETMINMAXINFO) {
            auto* Info = reinterpret_cast<MINMAXINFO*>(L);
            Info->ptMinTrackSize = {150, 120};
            Info->ptMaxTrackSize = {400, 300};
            Info->ptMaxPosition = {10, 20};
            Info->ptMaxSize = {500, 350};
        }
        return false;
    };
    HWND W = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 200, 200), nullptr, Limit);
    MoveWindow(W, 0, 0, 10, 10, TRUE);
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(0, 0, 150, 120));
    MoveWindow(W, 0, 0, 900, 900, TRUE);
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(0, 0, 400, 300));
    ShowWindow(W, SW_MAXIMIZE);
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(10, 20, 500, 350));
}

TEST_F(WindowTest, MappingPointsFollowsTheParentChain) {
    HWND Top = Make(WS_POPUP | WS_BORDER, Bounds(100, 50, 300, 300));
    HWND Child = Make(WS_CHILD | WS_BORDER, Bounds(10, 20, 100, 100), Top);
    POINT P{0, 0};
    ClientToScreen(Child, &P);
    EXPECT_EQ(P, Point(100 + 1 + 10 + 1, 50 + 1 + 20 + 1));
    ScreenToClient(Top, &P);
    EXPECT_EQ(P, Point(11, 21));
    POINT Q[2] = {{0, 0}, {5, 5}};
    MapWindowPoints(Child, Top, Q, 2);
    EXPECT_EQ(Q[1], Point(16, 26));
    MapWindowPoints(Top, nullptr, Q, 1);
    EXPECT_EQ(Q[0], Point(112, 72));
}

TEST_F(WindowTest, TreeNavigationAndReparenting) {
    HWND Top = Make(WS_POPUP, Bounds(0, 0, 200, 200));
    HWND A = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Top);
    HWND B = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Top);
    EXPECT_EQ(GetWindow(Top, GW_CHILD), B);  // newest on top
    EXPECT_EQ(GetWindow(B, GW_HWNDNEXT), A);
    EXPECT_EQ(GetWindow(A, GW_HWNDPREV), B);
    EXPECT_EQ(GetWindow(A, GW_HWNDLAST), A);
    SetWindowPos(A, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(Top, GW_CHILD), A);
    EXPECT_EQ(GetParent(A), Top);
    EXPECT_EQ(GetAncestor(A, GA_ROOT), Top);
    EXPECT_TRUE(IsChild(Top, A));

    HWND Other = Make(WS_POPUP, Bounds(0, 0, 50, 50));
    EXPECT_EQ(SetParent(A, Other), Top);
    EXPECT_EQ(GetParent(A), Other);
    EXPECT_FALSE(IsChild(Top, A));
    EXPECT_EQ(SetParent(Other, A), nullptr);  // a window cannot become its own descendant's child
}

TEST_F(WindowTest, VisibilityAndEnablingFollowAncestors) {
    HWND Top = Make(WS_POPUP, Bounds(0, 0, 50, 50));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Top);
    EXPECT_FALSE(IsWindowVisible(Child));
    ShowWindow(Top, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(Child));
    TMessageLog Log;
    EXPECT_FALSE(EnableWindow(Child, FALSE));
    EXPECT_TRUE(EnableWindow(Child, TRUE));
    EXPECT_EQ(Log.Messages(Child, {WM_ENABLE, WM_CANCELMODE}), (std::vector<UINT>{WM_CANCELMODE, WM_ENABLE, WM_ENABLE}));
}

TEST_F(WindowTest, PointsFindTheTopmostVisibleEnabledWindowAndRespectShapes) {
    HWND Top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 200, 200));
    HWND Low = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 100, 100), Top);
    HWND High = Make(WS_CHILD | WS_VISIBLE, Bounds(50, 50, 100, 100), Top);
    HWND Hidden = Make(WS_CHILD, Bounds(0, 0, 200, 200), Top);
    EXPECT_EQ(WindowFromPoint({60, 60}), High);
    EXPECT_EQ(WindowFromPoint({20, 20}), Low);
    EXPECT_EQ(WindowFromPoint({5, 5}), Top);
    EXPECT_EQ(ChildWindowFromPointEx(Top, {5, 5}, CWP_ALL), Hidden);
    EXPECT_EQ(ChildWindowFromPointEx(Top, {5, 5}, CWP_SKIPINVISIBLE), Top);
    EXPECT_EQ(ChildWindowFromPointEx(Top, {500, 5}, CWP_ALL), nullptr);
    EnableWindow(High, FALSE);
    EXPECT_EQ(WindowFromPoint({60, 60}), Low);
    EXPECT_EQ(ChildWindowFromPointEx(Top, {60, 60}, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE), Low);
    EnableWindow(High, TRUE);
    SetWindowRgn(High, CreateEllipticRgn(0, 0, 100, 100), TRUE);
    EXPECT_EQ(WindowFromPoint({52, 52}), Low);  // outside the ellipse, in the corner
    EXPECT_EQ(WindowFromPoint({100, 100}), High);
    HRGN Copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(High, Copy), COMPLEXREGION);
    DeleteObject(Copy);
}

TEST_F(WindowTest, TopmostWindowsStayAboveOthers) {
    HWND A = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50), nullptr, nullptr, WS_EX_TOPMOST);
    HWND B = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    EXPECT_EQ(WindowFromPoint({1, 1}), A);
    SetWindowPos(A, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(B, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(WindowFromPoint({1, 1}), B);
    EXPECT_TRUE(GetWindowLongPtr(B, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(GetWindowLongPtr(A, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(WindowTest, MaximizeAndRestoreUseTheWorkAreaAndTheNormalRectangle) {
    std::vector<bool> StateChanges;
    THandler Changing = [&](HWND, UINT Msg, WPARAM, LPARAM L, LRESULT&) {
        if (Msg == WM_WINDOWPOSCHANGING) StateChanges.push_back(reinterpret_cast<WINDOWPOS*>(L)->flags & SWP_STATECHANGED);
        return false;
    };
    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(10, 10, 300, 200), nullptr, Changing);
    StateChanges.clear();
    TMessageLog Log;
    ShowWindow(W, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(W));
    auto Size = std::find_if(Log.Entries().begin(), Log.Entries().end(), [](auto& E) { return E.Msg == WM_SIZE; });
    ASSERT_NE(Size, Log.Entries().end());
    EXPECT_EQ(Size->WParam, SIZE_MAXIMIZED);
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, RECT(-4, -4, 1924, 1044));
    ShowWindow(W, SW_RESTORE);
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(10, 10, 300, 200));
    SetWindowPos(W, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(StateChanges, (std::vector<bool>{true, true, false}));  // maximized, restored, moved
}

TEST_F(WindowTest, TheMenuHandleIsATopLevelWindowsMenuBarAndAChildsId) {
    HMENU Bar = CreateMenu();
    AppendMenu(Bar, MF_STRING, 1, "&File");
    HWND Top = CreateWindowEx(0, "Test", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, Bar, nullptr, nullptr);
    ASSERT_NE(Top, nullptr);
    FWindows.push_back(Top);
    EXPECT_EQ(GetMenu(Top), Bar);
    RECT Client, Plain;
    GetClientRect(Top, &Client);
    HWND NoMenu = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 300, 200));
    GetClientRect(NoMenu, &Plain);
    EXPECT_EQ(Plain.Height() - Client.Height(), GetSystemMetrics(SM_CYMENU));

    HWND Child = CreateWindowEx(0, "Test", "", WS_CHILD, 0, 0, 10, 10, Top, reinterpret_cast<HMENU>(42), nullptr, nullptr);
    EXPECT_EQ(GetDlgCtrlID(Child), 42);
    EXPECT_EQ(GetMenu(Child), nullptr);

    HMENU Dead = CreateMenu();
    DestroyMenu(Dead);
    EXPECT_EQ(CreateWindowEx(0, "Test", "", WS_POPUP, 0, 0, 10, 10, nullptr, Dead, nullptr, nullptr), nullptr);
    DestroyWindow(Top);
    EXPECT_FALSE(IsMenu(Bar));  // destroyed with its window
}

}  // namespace
