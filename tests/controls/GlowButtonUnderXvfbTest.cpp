// A drop-down glow button under the SDL2 back end on an Xvfb server of its own: clicked through the
// X server, its menu picked from, and the screen compared with the windows as the window manager
// writes them.
#include <gtest/gtest.h>

#include <memory>

#include "controls/VazGlowButton.h"
#include "platform/display/Display.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

class GlowButtonUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
            if (!OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
        Server = std::make_unique<TXvfb>("800x600x24");
        ASSERT_FALSE(Server->Display().empty());
        Display = std::make_unique<TDisplayVariable>(Server->Display());
        setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
        Backend = &InstallDisplayBackend(false);
        unsetenv("SHIPWRIGHT_DISPLAY");
        // No fade: a glow between the two pictures would tell them apart.
        FOldSpeed = GlowSpeed;
        GlowSpeed = 0;
    }

    void TearDown() override {
        if (!Backend) return;
        GlowSpeed = FOldSpeed;
        ProcessPendingMessages();
        CloseDisplayBackend();
    }

    void Pump(int Rounds) {
        for (int I = 0; I < Rounds; ++I) {
            Backend->PumpEvents(10);
            ProcessPendingMessages();
        }
    }

    // Pixels of the window on the X screen that differ from the window as the window manager writes it.
    int DifferencesOnScreen(HWND Wnd) {
        if (!WriteWindowToPng(Wnd, Folder.File("window.png"))) return -1;
        const TXwd Screen = CaptureScreen(Server->Display(), Folder.File("screen.xwd"));
        if (Screen.Data.size() < 100) return -1;
        RECT R;
        GetWindowRect(Wnd, &R);
        return ScreenDifferences(Screen, Folder.File("window.png"), R.Left, R.Top);
    }

    std::unique_ptr<TXvfb> Server;
    std::unique_ptr<TDisplayVariable> Display;
    TDisplayBackend* Backend = nullptr;
    TTempFolder Folder;
    Integer FOldSpeed = 0;
};

TEST_F(GlowButtonUnderXvfbTest, ItsDropDownColumnOpensTheMenuAndAPickRunsItsHandler) {
    TForm Form(nullptr);
    Form.SetCaption("Glow");
    Form.SetBounds(60, 40, 320, 220);
    auto* Menu = new TPopupMenu(&Form);
    String Picked;
    for (const char* Caption : {"Open", "Save", "Close"}) {
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption(Caption);
        Item->OnClick = [&Picked, Item](TObject*) { Picked = Item->Caption(); };
        Menu->Items()->Add(Item);
    }
    auto* Button = new TVazGlowButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(20, 20, 120, 32);
    Button->SetCaption("Files");
    Button->SetDropDownButton(true);
    Button->SetDropDownMenu(Menu);
    int Clicks = 0;
    Button->OnClick = [&](TObject*) { ++Clicks; };
    Form.Show();
    Pump(50);  // the window is mapped and exposed

    // The menu loop runs inside the press; a timer sees the menu up, compares it with the screen
    // and has the second entry clicked.
    int MenuDifferences = -2;
    pid_t Picker = -1;
    int Ticks = 0, TicksShown = 0;
    TTimer Watch(nullptr);
    Watch.SetInterval(50);
    Watch.SetOnTimer([&](TObject*) {
        if (++Ticks > 200) EndMenu();  // the pick never came: no hanging
        HWND Popup = FindWindow("#32768", nullptr);
        if (!Popup || !IsWindowVisible(Popup) || Picker > 0) return;
        if (++TicksShown < 3) return;  // painted and on the screen
        MenuDifferences = DifferencesOnScreen(Popup);
        RECT Item;
        ASSERT_TRUE(GetMenuItemRect(nullptr, Menu->Handle(), 1, &Item));
        Picker = Spawn({"xdotool", "mousemove", std::to_string((Item.Left + Item.Right) / 2),
                        std::to_string((Item.Top + Item.Bottom) / 2), "click", "1"},
                       nullptr);
    });

    const TPoint Arrow = Button->ClientToScreen({Button->Width() - 6, 16});
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Arrow.X), std::to_string(Arrow.Y), "click", "1"}), 0);
    for (int I = 0; I < 500 && Picked.empty(); ++I) Pump(1);
    Watch.SetEnabled(false);
    if (Picker > 0) waitpid(Picker, nullptr, 0);

    EXPECT_EQ(MenuDifferences, 0);
    EXPECT_EQ(Picked, "Save");
    EXPECT_EQ(Clicks, 0) << "the drop-down column does not click the button";
    HWND Popup = FindWindow("#32768", nullptr);
    EXPECT_FALSE(Popup && IsWindowVisible(Popup)) << "the menu closed";
    Pump(20);
    EXPECT_EQ(DifferencesOnScreen(Form.Handle()), 0);
}

}  // namespace
