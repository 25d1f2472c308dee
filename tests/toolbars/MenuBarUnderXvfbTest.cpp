// A menu-bar toolbar under the SDL2 back end on an Xvfb server of its own: Alt+F, Right and Enter
// typed through the X server run the second menu's first item, and the screen matches the form
// as the window manager writes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbFixture.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazToolBar.h"

namespace {

using namespace xvfb;

using MenuBarUnderXvfbTest = TSdlOnXvfbTest;

TEST_F(MenuBarUnderXvfbTest, AltFRightAndEnterRunTheSecondMenusFirstItem) {
    TForm Form(nullptr);
    Form.SetCaption("Menu bar");
    Form.SetBounds(60, 40, 420, 320);
    auto* Panel = new TVazDockPanel(&Form);
    Panel->SetParent(&Form);
    auto* Menu = new TVazMainMenu(&Form);
    std::vector<std::string> Log;
    for (const auto& [Caption, Subs] : std::vector<std::pair<String, std::vector<String>>>{
             {"&File", {"&New", "&Open"}}, {"&Edit", {"Cu&t", "&Copy"}}}) {
        auto* Item = new TMenuItem(&Form);
        Item->SetCaption(Caption);
        Menu->Items()->Add(Item);
        for (const String& S : Subs) {
            auto* Sub = new TMenuItem(&Form);
            Sub->SetCaption(S);
            Sub->OnClick = [&Log, S](TObject*) { Log.push_back(S); };
            Item->Add(Sub);
        }
    }
    auto* Bar = new TVazToolBar(&Form);
    Bar->SetParent(Panel);
    Bar->SetMenu(Menu);
    Form.Show();
    X->Pump(50);

    // The X server gives the keys to the window under the pointer. Alt+F is typed in full before
    // the form reads it: Alt is up again when the menu's window shows and takes the keyboard for a
    // moment, so SDL has no held key to catch up with.
    const TPoint Inside = Form.ClientToScreen({200, 150});
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Inside.X), std::to_string(Inside.Y), "key", "alt+f"}), 0);
    const pid_t Typist = Spawn({"xdotool", "sleep", "0.5", "key", "Right", "sleep", "0.5", "key", "Return",
                                // Whatever went wrong, nothing stays open.
                                "sleep", "0.5", "key", "Escape", "Escape", "Escape"},
                               nullptr);
    for (int I = 0; I < 500 && Log.empty(); ++I) X->Pump(1);
    if (Typist > 0) waitpid(Typist, nullptr, 0);
    X->Pump(20);
    EXPECT_EQ(Log, (std::vector<std::string>{"Cu&t"}));
    EXPECT_FALSE(Bar->InMenuLoop());
    EXPECT_EQ(Menu->Items()->Items(1)->Count(), 2);
    EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Folder.File("form.png"), Folder.File("screen.xwd")), 0);
}

}  // namespace
