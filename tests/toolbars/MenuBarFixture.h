// A form whose menu bar is a toolbar in a top dock panel, and a script of steps run while its
// menus or its keyboard menu mode wait for input: one step each time the menu loop or the
// keyboard loop idles. With no step left an open menu is ended and keyboard menu mode left.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "tests/platform/forms/FormsFixture.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazToolBarButtons.h"

class MenuBarTest : public TFormsTest {
protected:
    using TStep = std::function<void()>;

    void SetUp() override {
        TFormsTest::SetUp();
        Current = this;
        FHook = SetWindowsHookEx(WH_CALLWNDPROC, &MenuBarTest::Hook, nullptr, GetCurrentThreadId());
        Application->OnIdle = [this](TObject*, bool& Done) {
            Done = false;
            if (Bar && Bar->InMenuLoop() && !Bar->MenuDropped()) NextStep([this] { Bar->LeaveMenuMode(); });
        };
        Form = NewForm();
        Panel = new TVazDockPanel(Form);
        Panel->SetParent(Form);
        Menu = new TVazMainMenu(Form);
        File = AddItem(Menu->Items(), "&File", {"&New", "&Open"});
        Edit = AddItem(Menu->Items(), "&Edit", {"Cu&t", "&Copy"});
        Help = AddItem(Menu->Items(), "&Help", {"&About"});
        Bar = new TVazToolBar(Form);
        Bar->SetParent(Panel);
        Bar->SetMenu(Menu);
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        Application->OnIdle = nullptr;
        UnhookWindowsHookEx(FHook);
        Current = nullptr;
        TFormsTest::TearDown();
    }

    virtual TForm* NewForm() { return MakeForm(50, 50, 400, 300); }

    // Parent gets an item with sub-items of these captions; each sub-item's click is logged.
    TMenuItem* AddItem(TMenuItem* Parent, const String& Caption, std::vector<String> Subs) {
        auto* Item = new TMenuItem(Form);
        Item->SetCaption(Caption);
        Parent->Add(Item);
        for (const String& S : Subs) {
            auto* Sub = new TMenuItem(Form);
            Sub->SetCaption(S);
            Sub->OnClick = Logger(StripHotkey(S));
            Item->Add(Sub);
        }
        return Item;
    }
    static String StripHotkey(String S) {
        std::erase(S, '&');
        return S;
    }

    TMenuItem* New() const { return File->Items(0); }
    TVazCustomToolBarButton* Button(Integer Index) const {
        return dynamic_cast<TVazCustomToolBarButton*>(Bar->GetToolBarControls(Index));
    }
    POINT Middle(Integer Index) const {
        TControl* B = Button(Index);
        return B->ClientToScreen({B->Width() / 2, B->Height() / 2});
    }
    // The first item of the open menu, which tells which button's menu it is.
    std::string Open() const {
        TVazPopupMenu* M = Bar->ActiveMenu();
        return M && Bar->MenuDropped() && M->Items()->Count() > 0 ? StripHotkey(M->Items()->Items(0)->Caption()) : "";
    }

    void Script(std::vector<TStep> Steps) {
        FSteps = std::move(Steps);
        FStep = 0;
    }
    bool ScriptDone() const { return FStep == FSteps.size(); }
    static void Keys(std::initializer_list<int> List) {
        for (int K : List) {
            InjectKey(K, true);
            InjectKey(K, false);
        }
    }

    TVazDockPanel* Panel = nullptr;
    TVazMainMenu* Menu = nullptr;
    TMenuItem* File = nullptr;
    TMenuItem* Edit = nullptr;
    TMenuItem* Help = nullptr;
    TVazToolBar* Bar = nullptr;
    TForm* Form = nullptr;

private:
    void NextStep(const TStep& WhenDone) {
        if (FStep < FSteps.size()) FSteps[FStep++]();
        else WhenDone();
    }
    static LRESULT Hook(int Code, WPARAM WParam, LPARAM LParam) {
        auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
        if (Code >= 0 && Current && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) {
            Current->NextStep([] { EndMenu(); });
            // The loop waits for a message after idling: a step that queued no input still gets
            // the next idle.
            PostMessage(Call->hwnd, WM_NULL, 0, 0);
        }
        return CallNextHookEx(nullptr, Code, WParam, LParam);
    }

    static inline MenuBarTest* Current = nullptr;
    HHOOK FHook = nullptr;
    std::vector<TStep> FSteps;
    size_t FStep = 0;
};
