#include <gtest/gtest.h>

#include "tests/platform/user/UserFixture.h"

namespace {

// What each subclass saw, as "<id>:<message>", with the window's own procedure as "own".
std::vector<String> Calls;
constexpr UINT Probe = WM_USER + 1;

LRESULT Recording(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id, DWORD_PTR RefData) {
    if (Msg == Probe) Calls.push_back(std::to_string(Id) + ":" + std::to_string(RefData));
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

// Removes the subclass whose id its RefData names, then passes the message on.
LRESULT Removing(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id, DWORD_PTR RefData) {
    if (Msg == Probe) {
        Calls.push_back(std::to_string(Id) + ":removes " + std::to_string(RefData));
        RemoveWindowSubclass(Wnd, RefData == 0 ? Removing : Recording, RefData == 0 ? Id : UINT_PTR(RefData));
    }
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

class SubclassTest : public TUserTest {
protected:
    HWND MakeRecorded() {
        Calls.clear();
        return Make(WS_POPUP, Bounds(0, 0, 50, 50), nullptr, [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT& Result) {
            if (Msg != Probe) return false;
            Calls.push_back("own");
            Result = 42;
            return true;
        });
    }
};

TEST_F(SubclassTest, NewestRunsFirstAndRemovingInAnyOrderKeepsTheChain) {
    HWND W = MakeRecorded();
    const LONG_PTR Own = GetWindowLongPtr(W, GWLP_WNDPROC);
    ASSERT_TRUE(SetWindowSubclass(W, Recording, 1, 10));
    ASSERT_TRUE(SetWindowSubclass(W, Recording, 2, 20));
    ASSERT_TRUE(SetWindowSubclass(W, Recording, 3, 30));
    ASSERT_TRUE(SetWindowSubclass(W, Recording, 2, 21));  // same id: new data, same place
    EXPECT_EQ(SendMessage(W, Probe, 0, 0), 42);
    EXPECT_EQ(Calls, (std::vector<String>{"3:30", "2:21", "1:10", "own"}));

    Calls.clear();
    EXPECT_TRUE(RemoveWindowSubclass(W, Recording, 2));
    EXPECT_FALSE(RemoveWindowSubclass(W, Recording, 2));
    EXPECT_EQ(SendMessage(W, Probe, 0, 0), 42);
    EXPECT_EQ(Calls, (std::vector<String>{"3:30", "1:10", "own"}));

    EXPECT_TRUE(RemoveWindowSubclass(W, Recording, 3));
    EXPECT_NE(GetWindowLongPtr(W, GWLP_WNDPROC), Own);
    EXPECT_TRUE(RemoveWindowSubclass(W, Recording, 1));
    EXPECT_EQ(GetWindowLongPtr(W, GWLP_WNDPROC), Own);
}

TEST_F(SubclassTest, RemovalDuringACallSkipsTheRemovedAndFinishesTheRest) {
    HWND W = MakeRecorded();
    SetWindowSubclass(W, Recording, 1, 10);
    SetWindowSubclass(W, Recording, 2, 20);
    SetWindowSubclass(W, Removing, 4, 2);  // removes subclass 2, below it, before it runs
    SetWindowSubclass(W, Removing, 5, 0);  // removes itself
    EXPECT_EQ(SendMessage(W, Probe, 0, 0), 42);
    EXPECT_EQ(Calls, (std::vector<String>{"5:removes 0", "4:removes 2", "1:10", "own"}));
    Calls.clear();
    SendMessage(W, Probe, 0, 0);
    EXPECT_EQ(Calls, (std::vector<String>{"4:removes 2", "1:10", "own"}));
}

TEST_F(SubclassTest, ForeignAndDeadWindowsRefuseAndDestructionDropsTheChain) {
    HWND W = MakeRecorded();
    EXPECT_FALSE(SetWindowSubclass(W, nullptr, 1, 0));
    SetWindowSubclass(W, Recording, 1, 10);
    DestroyWindow(W);
    EXPECT_FALSE(SetWindowSubclass(W, Recording, 1, 10));
    EXPECT_FALSE(RemoveWindowSubclass(W, Recording, 1));
    EXPECT_EQ(DefSubclassProc(nullptr, Probe, 0, 0), 0);  // outside any chain: DefWindowProc
}

}  // namespace
