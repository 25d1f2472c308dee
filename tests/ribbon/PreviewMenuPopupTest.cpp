// The pop-up menus of pane entries: opened on their first item under the filter hook, Left closing
// only the pop-up, an ending elsewhere closing the whole menu, and the pop-up kept on the monitor.
#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "tests/ribbon/PreviewMenuFixture.h"

namespace {

class PreviewMenuPopupTest : public PreviewMenuTest {
protected:
    using TStep = std::function<void()>;

    void SetUp() override {
        PreviewMenuTest::SetUp();
        Current = this;
        FHook = SetWindowsHookEx(WH_CALLWNDPROC, &PreviewMenuPopupTest::Hook, nullptr, GetCurrentThreadId());
        FillMenu();
        Popup = new TPopupMenu(Form);
        for (const char* Caption : {"Open read-only", "Open a copy"}) {
            auto* Item = new TMenuItem(Form);
            Item->SetCaption(Caption);
            Item->OnClick = Logger(Caption);
            Popup->Items()->Add(Item);
        }
        Menu->SubMenuItems()->GetItem(1)->SetSubMenu(Popup);
    }
    void TearDown() override {
        UnhookWindowsHookEx(FHook);
        Current = nullptr;
        SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
        PreviewMenuTest::TearDown();
    }
    // Steps run one at a time while the pop-up's menu loop idles; none left ends the menu.
    void Script(std::vector<TStep> Steps) {
        FSteps = std::move(Steps);
        FStep = 0;
    }
    static void Key(int K) {
        InjectKey(K, true);
        InjectKey(K, false);
    }

    TPopupMenu* Popup = nullptr;

private:
    static LRESULT Hook(int Code, WPARAM WParam, LPARAM LParam) {
        auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
        if (Code >= 0 && Current && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) {
            if (Current->FStep < Current->FSteps.size()) Current->FSteps[Current->FStep++]();
            else EndMenu();
            PostMessage(Call->hwnd, WM_NULL, 0, 0);
        }
        return CallNextHookEx(nullptr, Code, WParam, LParam);
    }

    static inline PreviewMenuPopupTest* Current = nullptr;
    HHOOK FHook = nullptr;
    std::vector<TStep> FSteps;
    size_t FStep = 0;
};

TEST_F(PreviewMenuPopupTest, LeftClosesOnlyThePopupAndTheMenuStays) {
    OpenByClick();
    bool Showing = false;
    Script({[&] { Showing = Panel()->ShowingPopupMenu(); }, [] { Key(VK_LEFT); }});
    Panel()->ClickSubMenuItem(1);
    EXPECT_TRUE(Showing);
    EXPECT_FALSE(Panel()->ShowingPopupMenu());
    EXPECT_TRUE(Menu->IsMenuVisible());
    EXPECT_EQ(Panel()->SubMenuItemHot(), 1);
}

TEST_F(PreviewMenuPopupTest, ACommandChosenInThePopupClosesTheWholeMenu) {
    OpenByClick();
    TestMouseMove(OnPanel(5, 5));  // the cursor over no pane entry
    Script({[] { Key(VK_RETURN); }});  // the first item, selected on opening
    Panel()->ClickSubMenuItem(1);
    ProcessPendingMessages();
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog, (std::vector<std::string>{"Open read-only"}));
}

TEST_F(PreviewMenuPopupTest, APopupAtTheMonitorsRightEdgeMovesLeftAndCoversPartOfThePane) {
    Integer W = 0, H = 0;
    Menu->GetMenuSize(W, H);
    const TPoint Anchor = Button->ClientToScreen(TPoint{-3, 0});
    SetScreenBounds({0, 0, Anchor.X + W + 10, 1080}, {0, 0, Anchor.X + W + 10, 1040});
    OpenByClick();
    TRect Overlap;
    Script({[&] { Overlap = Panel()->PopupOverlapRect(); }, [] { Key(VK_LEFT); }});
    Panel()->ClickSubMenuItem(1);
    EXPECT_GT(Overlap.Left, 0);
    EXPECT_LT(Overlap.Left, Panel()->GetSubMenuItemRect(1).Right);
}

}  // namespace
