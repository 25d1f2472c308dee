// An Office popup menu under the SDL2 back end on an Xvfb server of its own: clicks through the X
// server open its sub-menu and choose an item of it, and the menu windows on the screen look as
// the window manager draws them, inside their regions.
#include <gtest/gtest.h>

#include <memory>

#include "platform/forms/Forms.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbFixture.h"
#include "toolbarlook/VazMenuUtil.h"

namespace {

using namespace xvfb;

// Drives the open menu from the loop's idle moments: each step runs once its menu windows are
// open; the menu is ended when the steps take too many rounds.
struct TDriver {
    TSdlOnXvfb* X = nullptr;
    TTempFolder* Folder = nullptr;
    TMenuItem* More = nullptr;
    int Phase = 0, Rounds = 0;
    std::vector<int> Differences;

    static std::vector<HWND> MenuWindows() {
        std::vector<HWND> List;
        EnumWindows(
            [](HWND Wnd, LPARAM Param) -> BOOL {
                char Class[16] = {};
                GetClassName(Wnd, Class, sizeof(Class));
                if (String(Class) == "#32768" && IsWindowVisible(Wnd)) reinterpret_cast<std::vector<HWND>*>(Param)->push_back(Wnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&List));
        return List;
    }
    // Pixels inside the window's region that differ between the X screen and the window manager.
    int ScreenDifferences(HWND Wnd) {
        const TXwd Screen = CaptureScreen(X->Display(), Folder->File("screen.xwd"));
        if (Screen.Data.size() < 100) return -1;
        RECT W;
        GetWindowRect(Wnd, &W);
        int Count = 0;
        for (int Y = 1; Y < W.Height() - 1; ++Y)
            for (int Col = 1; Col < W.Width() - 1 - MenuArrowMargin(); ++Col)
                Count += Screen.Pixel(W.Left + Col, W.Top + Y) != WindowPixel(Wnd, Col, Y);
        return Count;
    }
    static POINT Centre(HMENU Menu, UINT Index) {
        RECT R;
        GetMenuItemRect(nullptr, Menu, Index, &R);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }

    void Idle() {
        if (++Rounds > 3000) {
            EndMenu();
            return;
        }
        const std::vector<HWND> Open = MenuWindows();
        if (Phase == 0 && Open.size() == 1) {
            X->Pump(5);
            Differences.push_back(ScreenDifferences(Open[0]));
            const POINT P = Centre(More->Parent()->Handle(), UINT(More->MenuIndex()));
            ClickAt(P.X, P.Y);
            Phase = 1;
        } else if (Phase == 1 && Open.size() == 2) {
            X->Pump(5);
            Differences.push_back(ScreenDifferences(Open[0]));
            const POINT P = Centre(More->Handle(), 1);
            ClickAt(P.X, P.Y);
            Phase = 2;
        }
    }
};

TDriver* Driver = nullptr;

LRESULT IdleHook(int Code, WPARAM WParam, LPARAM LParam) {
    auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
    if (Code >= 0 && Driver && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) Driver->Idle();
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

using MenuUnderXvfb = TSdlOnXvfbTest;

}  // namespace

TEST_F(MenuUnderXvfb, ClicksOpenTheSubMenuAndChooseItsItem) {
    TForm Form(nullptr);
    Form.SetBounds(40, 40, 400, 300);
    Form.Show();
    X->Pump(20);
    TVazPopupMenu Menu(&Form);
    for (const char* Caption : {"&Open", "&Save", "-"}) {
        auto* Item = new TMenuItem(&Menu);
        Item->SetCaption(Caption);
        Menu.Items()->Add(Item);
    }
    auto* More = new TMenuItem(&Menu);
    More->SetCaption("&More");
    Menu.Items()->Add(More);
    String Chosen;
    for (const char* Caption : {"&First", "&Second"}) {
        auto* Item = new TMenuItem(&Menu);
        Item->SetCaption(Caption);
        Item->OnClick = [&Chosen, Item](TObject*) { Chosen = Item->Caption(); };
        More->Add(Item);
    }

    TDriver D;
    D.X = X.get();
    D.Folder = &Folder;
    D.More = More;
    Driver = &D;
    HHOOK Hook = SetWindowsHookEx(WH_CALLWNDPROC, IdleHook, nullptr, GetCurrentThreadId());
    Menu.Popup(120, 100);
    UnhookWindowsHookEx(Hook);
    Driver = nullptr;
    X->Pump(10);

    EXPECT_EQ(D.Phase, 2);
    EXPECT_EQ(Chosen, "&Second");
    EXPECT_EQ(D.Differences, (std::vector<int>{0, 0})) << "the first window, then the sub-menu";
}
