// Driving the Office menus in the real menu loop: a script of steps, one run each time the loop
// idles (WM_ENTERIDLE), queues input or looks at the open menu windows; with no step left the
// menu is ended. Popup menus of the tests are measured and drawn at the screen's 96 dpi.
#pragma once
#include <functional>
#include <vector>

#include "platform/forms/ImgList.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "tests/support/ScreenAt.h"
#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "toolbarlook/VazMenuUtil.h"

class TMenuLoopTest : public TToolBarLookTest {
protected:
    using TStep = std::function<void()>;

    void SetUp() override {
        TToolBarLookTest::SetUp();
        Show();  // injected input goes to the active window's thread, which the menu loop reads
        Current = this;
        FHook = SetWindowsHookEx(WH_CALLWNDPROC, &TMenuLoopTest::Hook, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(FHook);
        Current = nullptr;
        TToolBarLookTest::TearDown();
    }

    // The steps run while the next menu is open.
    void Script(std::vector<TStep> Steps) {
        FSteps = std::move(Steps);
        FStep = 0;
    }

    // Every step of the script has run.
    bool ScriptDone() const { return FStep == FSteps.size(); }

    // The menu windows open now, the deepest first.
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
    static RECT WindowRect(HWND Wnd) {
        RECT R;
        GetWindowRect(Wnd, &R);
        return R;
    }
    // A screen point inside an item of an open menu.
    static POINT ItemPoint(HMENU Menu, UINT Index) {
        RECT R;
        GetMenuItemRect(nullptr, Menu, Index, &R);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    static void Keys(std::initializer_list<int> List) {
        for (int K : List) {
            InjectKey(K, true);
            InjectKey(K, false);
        }
    }
    static void MoveTo(POINT P) { InjectMouseMove(P); }

private:
    static LRESULT Hook(int Code, WPARAM WParam, LPARAM LParam) {
        auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
        if (Code >= 0 && Current && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) {
            if (Current->FStep < Current->FSteps.size()) {
                Current->FSteps[Current->FStep++]();
                // The loop waits for a message after idling: a step that queued no input still
                // gets the next idle.
                PostMessage(Call->hwnd, WM_NULL, 0, 0);
            } else {
                EndMenu();
            }
        }
        return CallNextHookEx(nullptr, Code, WParam, LParam);
    }

    static inline TMenuLoopTest* Current = nullptr;
    HHOOK FHook = nullptr;
    std::vector<TStep> FSteps;
    size_t FStep = 0;
};

// The screen at Dpi while this lives, with the screen's menu font a program started there has.
class TMenuScreenAt : public TScreenAt {
public:
    explicit TMenuScreenAt(int Dpi) : TScreenAt(Dpi) {
        NONCLIENTMETRICS Metrics;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
        Screen->MenuFont()->SetPixelsPerInch(Dpi);
        Screen->MenuFont()->SetHeight(Metrics.lfMenuFont.lfHeight);
    }
    ~TMenuScreenAt() {
        Screen->MenuFont()->SetPixelsPerInch(FMenuFontPixelsPerInch);
        Screen->MenuFont()->SetHeight(FMenuFontHeight);
    }

private:
    const Integer FMenuFontPixelsPerInch = Screen->MenuFont()->PixelsPerInch();
    const Integer FMenuFontHeight = Screen->MenuFont()->Height();
};

// Adds an item to Parent.
inline TMenuItem* AddItem(TMenuItem* Parent, const String& Caption, TShortCut Short = scNone) {
    auto* Item = new TMenuItem(nullptr);
    Item->SetCaption(Caption);
    Item->SetShortCut(Short);
    Parent->Add(Item);
    return Item;
}
