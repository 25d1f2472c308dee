// The builder's secondary windows under a window manager (openbox) on an Xvfb server, clicked
// through the X server: the settings window is owned by the main window, and the folder dialog
// it opens by the settings window, so that a click on the main window leaves them in front; the
// settings window goes with the main window to the icons and comes back with it.
#include <unistd.h>

#include <optional>

#include "WindowUnderXvfbFixture.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "tests/support/ScopedVariable.h"

namespace {

using namespace xvfb;

class OwnedWindowsUnderXvfbTest : public WindowUnderXvfbTest {
protected:
    void SetUp() override {
        WindowUnderXvfbTest::SetUp();
        if (IsSkipped()) return;
        for (const char* Tool : {"openbox", "xprop"})
            if (!OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
        Application->SetMainFormOnTaskbar(true);
    }
    void TearDown() override {
        Desktop.reset();  // after the test's own windows are closed, as a display of the test's own would be
        Application->SetMainFormOnTaskbar(false);
        WindowUnderXvfbTest::TearDown();
    }

    static bool InFront(TSdlOnXvfb& X, HWND Wnd, const std::string& Name, TTempFolder& Folder) {
        return X.DifferencesOnScreen(Wnd, Folder.File(Name + ".png"), Folder.File(Name + ".xwd")) == 0;
    }
    // Under openbox, the main window shown with the keyboard and its settings window opened.
    void OpenSettingsOverTheMainWindow() {
        Desktop.emplace();
        ASSERT_TRUE(Desktop->Running());
        Window = OpenForm(true);
        ASSERT_NO_FATAL_FAILURE(ShowActive(Desktop->X, Window));
        Settings = OpenSettings(Desktop->X, Window);
        ASSERT_NE(Settings, nullptr);
    }

    std::optional<TOpenboxDisplay> Desktop;
    TShipwrightForm* Window = nullptr;
    TShipwrightSettingsForm* Settings = nullptr;
};

TEST_F(OwnedWindowsUnderXvfbTest, TheSettingsWindowStaysInFrontOfTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenSettingsOverTheMainWindow());
    TSdlOnXvfb& X = Desktop->X;
    const unsigned long MainX = XWindowOf(Window), SettingsX = XWindowOf(Settings);
    ASSERT_NE(MainX, 0u);
    EXPECT_EQ(TransientFor(SettingsX), MainX) << "the settings window is the main window's";

    // A click on the main window makes it active, and leaves the settings window in front of it.
    const TPoint OnMain = Window->VazOfficeStatusBar1->ClientToScreen({Window->VazOfficeStatusBar1->Width() - 20, 5});
    ASSERT_TRUE(ClickAt(OnMain.X, OnMain.Y));
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    X.Pump(30);
    EXPECT_TRUE(InFront(X, Settings->Handle(), "settings", Temp));

    // "..." opens Browse For Folder, owned by the settings window; a click on the main window,
    // which it holds, brings it back to the front with the keyboard. The steps run from its
    // modal loop's idle time.
    Settings->VazToolBarPager1->SetActivePage(Settings->VazPage2);
    X.Pump(20);
    HWND Browser = nullptr, ActiveAfterClick = nullptr;
    unsigned long BrowserOwner = 0;
    bool BrowserInFront = false;
    int Step = 0, Rounds = 0;
    Application->OnIdle = [&](TObject*, bool& Done) {
        Done = false;  // the next round comes without waiting for a message
        X.Pump(1);
        const HWND Active = GetActiveWindow();
        if (++Rounds > 3000) {
            if (Active) PostMessage(Active, WM_CLOSE, 0, 0);  // the test fails instead of hanging
        } else if (Step == 0 && Active && GetWindowTextString(Active) == "Browse For Folder") {
            Step = 1;
            Rounds = 0;
            Browser = Active;
            BrowserOwner = TransientFor(XWindowNamed("^Browse For Folder$"));
            X.Pump(30);
            EXPECT_TRUE(ClickAt(OnMain.X, OnMain.Y));
        } else if (Step == 1 && Rounds == 60) {
            Step = 2;
            ActiveAfterClick = Active;
            BrowserInFront = InFront(X, Browser, "browser", Temp);
            PostMessage(Browser, WM_CLOSE, 0, 0);
        }
    };
    Application->SetUnattended(false);  // the dialog shows instead of cancelling itself
    TScopeGuard Restore([] {
        Application->OnIdle = nullptr;
        Application->SetUnattended(true);
    });
    ClickOn(Settings->SpeedButton6, {8, 8});
    ASSERT_TRUE(PumpUntil(X, [&] { return Step == 2 && !IsWindow(Browser); }));
    EXPECT_EQ(BrowserOwner, SettingsX) << "the folder dialog is the settings window's";
    EXPECT_EQ(ActiveAfterClick, Browser) << "a click on the main window gives the folder dialog the keyboard";
    EXPECT_TRUE(BrowserInFront) << "and leaves it in front";
    CloseForm();
}

// The main window minimized as its caption's button does takes the settings window with it to the
// window manager's icons; brought back by the desktop (its taskbar, Alt+Tab) it comes back with the
// keyboard, and the settings window shows again in front of it without taking the keyboard.
TEST_F(OwnedWindowsUnderXvfbTest, TheMainWindowBroughtBackFromTheIconsKeepsTheKeyboard) {
    // Office 2007 Luna: a look whose windows have a system menu, which minimizes them.
    TIniFile(SettingsFileName()).WriteInteger("Shipwright Environment", "Style", 4);
    ASSERT_NO_FATAL_FAILURE(OpenSettingsOverTheMainWindow());
    TSdlOnXvfb& X = Desktop->X;
    const std::string MainX = std::to_string(XWindowOf(Window)), SettingsX = std::to_string(XWindowOf(Settings));
    const TPoint OnMain = Window->VazOfficeStatusBar1->ClientToScreen({Window->VazOfficeStatusBar1->Width() - 20, 5});
    ASSERT_TRUE(ClickAt(OnMain.X, OnMain.Y));
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));

    // The program reads what the window manager did once it has iconified both windows, as a busy
    // program does.
    SendMessage(Window->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    const auto SettingsIconified = [&] {
        std::string State;
        return RunTool({"xprop", "-id", SettingsX, "WM_STATE"}, State) == 0 && State.find("Iconic") != std::string::npos;
    };
    for (int Wait = 0; Wait < 400 && !SettingsIconified(); ++Wait) usleep(25000);
    ASSERT_TRUE(SettingsIconified()) << "the window manager iconified the settings window with the main window";
    X.Pump(30);
    ASSERT_EQ(RunTool({"xdotool", "windowactivate", "--sync", MainX}), 0);
    ASSERT_TRUE(PumpUntil(X, [&] { return !IsIconic(Window->Handle()); }));
    X.Pump(30);
    EXPECT_EQ(GetActiveWindow(), Window->Handle()) << "the main window has the keyboard";
    EXPECT_FALSE(IsIconic(Settings->Handle()));
    EXPECT_TRUE(InFront(X, Settings->Handle(), "settings", Temp)) << "the settings window shows in front of it";
    CloseForm();
}

// Esc on the open list of looks puts back the look the settings window opened with; with none
// chosen that look makes the main window's window again, and the settings window stays in front
// of it with the keyboard.
TEST_F(OwnedWindowsUnderXvfbTest, TheSettingsWindowStaysInFrontOfTheMainWindowMadeAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenSettingsOverTheMainWindow());
    TSdlOnXvfb& X = Desktop->X;
    Settings->ComboBox1->SetFocus();
    X.Pump(20);
    const HWND MainBefore = Window->Handle();
    for (const char* Key : {"F4", "Down", "Escape"}) {
        ASSERT_EQ(RunTool({"xdotool", "key", Key}), 0);
        X.Pump(30);
    }
    ASSERT_EQ(Window->VazFormStyler1->Style(), TVexonStyle::tsOffice2016White);
    ASSERT_NE(Window->Handle(), MainBefore) << "the main window's window was made again";
    EXPECT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Settings->Handle(); }));
    X.Pump(30);
    EXPECT_TRUE(InFront(X, Settings->Handle(), "settings", Temp));
    CloseForm();
}

}  // namespace
