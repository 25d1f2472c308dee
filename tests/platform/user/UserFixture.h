// What the window manager tests share: a manual clock, window classes with raw procedures (one
// plain, one whose behaviour a test passes in the creation parameter) and clean-up.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <vector>

#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

// Answers a message by returning true with Result set; false leaves it to DefWindowProc.
using THandler = std::function<bool(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result)>;

inline LRESULT HandlerProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_NCCREATE)
        SetWindowLongPtr(Wnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(LParam)->lpCreateParams));
    auto* Handler = reinterpret_cast<THandler*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
    LRESULT Result = 0;
    if (Handler && *Handler && (*Handler)(Wnd, Msg, WParam, LParam, Result)) return Result;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

inline void RegisterTestClasses() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    WNDCLASSEX C;
    C.lpfnWndProc = HandlerProc;
    C.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    C.lpszClassName = "Test";
    RegisterClassEx(&C);
    C.style = CS_DBLCLKS;
    C.lpszClassName = "TestDbl";
    RegisterClassEx(&C);
}

class TUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        FOldClock = SetClock(&FClock);
    }
    void TearDown() override {
        for (auto& H : FHandlers) H = nullptr;  // what they captured is gone
        for (auto It = FWindows.rbegin(); It != FWindows.rend(); ++It)
            if (IsWindow(*It)) DestroyWindow(*It);
        ReleaseCapture();
        ProcessPendingMessages();
        BYTE Keys[256] = {};
        SetKeyboardState(Keys);
        SetClock(FOldClock);
    }

    // A window of the "Test" class; Handler answers its messages.
    HWND Make(DWORD Style, RECT R, HWND Parent = nullptr, THandler Handler = {}, DWORD ExStyle = 0,
              LPCSTR Class = "Test", UINT_PTR Id = 0) {
        THandler* Kept = &FHandlers.emplace_back(std::move(Handler));
        HWND W = CreateWindowEx(ExStyle, Class, "Window", Style, R.Left, R.Top, R.Width(), R.Height(),
                                Parent, reinterpret_cast<HMENU>(Id), nullptr, Kept);
        if (W) FWindows.push_back(W);
        return W;
    }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::vector<HWND> FWindows;
    std::list<THandler> FHandlers;
};
