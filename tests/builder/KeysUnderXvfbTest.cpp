// Key combinations of the builder's windows as a person presses them, through the X server (no
// window manager): Alt+Down opens every drop-down list the keyboard reaches, Alt+Space opens the
// system menu, Esc with key tips up takes only the tips away, the first click after the tips
// acts where it is made, and another program taking the keyboard closes the File menu and ends the
// tips; under a window manager a fast Alt+Tab with the tips up switches to another program. Tab
// reaches every "..." button and Space presses it.
#include <set>

#include "WindowUnderXvfbFixture.h"
#include "controls/VazFontCombo.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

using namespace xvfb;

class KeysUnderXvfbTest : public WindowUnderXvfbTest {
protected:
    // Keys (in xdotool's names) through the X server, and what they brought pumped.
    static void Key(TSdlOnXvfb& X, const char* Keys) {
        ASSERT_EQ(RunTool({"xdotool", "key", Keys}), 0);
        X.Pump(20);
    }
    // Alt held, Key pressed and released, Alt released, a person's pace apart.
    static void AltAnd(TSdlOnXvfb& X, const char* Key) {
        const pid_t Keys = Spawn({"xdotool", "keydown", "alt", "sleep", "0.2", "key", Key, "sleep", "0.3", "keyup", "alt"}, nullptr);
        ASSERT_GT(Keys, 0);
        while (!EndOf(Keys, 0)) X.Pump(1);
        X.Pump(20);
    }
    // Key pressed and released a person's pace apart, the events it brought pumped meanwhile;
    // KeyHeld() tells whether it is still down.
    void Press(TSdlOnXvfb& X, const char* Key) {
        FKeys = Spawn({"xdotool", "keydown", Key, "sleep", "0.2", "keyup", Key}, nullptr);
        ASSERT_GT(FKeys, 0);
        while (KeyHeld()) X.Pump(1);
        X.Pump(20);
    }
    bool KeyHeld() {
        if (FKeys > 0 && EndOf(FKeys, 0)) FKeys = 0;
        return FKeys > 0;
    }
    static bool KeyTipsShown(TVazToolBarPager* Pager) {
        for (Integer I = 0; I < Pager->VazPageCount(); ++I)
            if (TVazPage* Page = Pager->VazPages(I); Page->FShortCutHint && Page->FShortCutHint->Visible()) return true;
        return false;
    }
    static bool HasFocus(TWinControl* C) { return GetFocus() == C->Handle() || IsChild(C->Handle(), GetFocus()); }

    pid_t FKeys = 0;
};

// Alt+Down opens the list of each drop-down, which keeps the focus, and no key tips follow. The settings window's look, the main window's target directory and an Office combo
// box reached by Tab.
TEST_F(KeysUnderXvfbTest, AltDownOpensEveryDropDownList) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("notes.txt")};
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->filelist->SetSelectedItemIndex(0);
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    const auto OpensAndCloses = [&](TWinControl* List, const std::function<bool()>& Dropped, TVazToolBarPager* Pager) {
        ASSERT_TRUE(PumpUntil(X, [&] { return HasFocus(List); })) << List->Name();
        AltAnd(X, "Down");
        EXPECT_TRUE(PumpUntil(X, Dropped)) << List->Name() << ": Alt+Down";
        X.Pump(80);  // past the time Alt held alone shows the tips
        EXPECT_TRUE(Dropped()) << List->Name();
        EXPECT_TRUE(HasFocus(List)) << List->Name() << ": the focus stays";
        EXPECT_FALSE(KeyTipsShown(Pager)) << List->Name() << ": no key tips";
        Key(X, "Escape");
        EXPECT_TRUE(PumpUntil(X, [&] { return !Dropped(); })) << List->Name();
    };

    TShipwrightSettingsForm* Settings = OpenSettings(X, Window);
    ASSERT_NE(Settings, nullptr);
    Settings->ComboBox1->SetFocus();
    OpensAndCloses(Settings->ComboBox1, [&] { return Settings->ComboBox1->DroppedDown(); }, Settings->VazToolBarPager1);
    Key(X, "Escape");
    ASSERT_TRUE(PumpUntil(X, [&] { return !ShownSettings(Window); }));

    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    Window->ComboBox1->SetFocus();
    OpensAndCloses(Window->ComboBox1, [&] { return Window->ComboBox1->DroppedDown(); }, Window->VazToolBarPager1);

    Window->VazToolBarPager1->SetActivePage(Window->VazPage1);
    Window->VazOfficePager1->SetActivePage(Window->VazOfficePage1);
    TVazOfficeComboBox* Office = Window->UpdateListLocal;
    X.Pump(10);
    for (int Tabs = 0; Tabs < 40 && !HasFocus(Office); ++Tabs) Key(X, "Tab");
    OpensAndCloses(Office, [&] { return Office->DroppedDown(); }, Window->VazToolBarPager1);
    CloseForm();
}

// Tab from a field reaches the button that belongs to it, and Space presses it: "..." opens its
// dialog, Esc closes it and the keyboard is back on the button; "Reset to current time" sets the
// date and the time to now. In both windows, at 96 dpi with no window manager and under openbox,
// and at 192 dpi; each window keeps a picture of a focused button.
TEST_F(KeysUnderXvfbTest, TabReachesEachBrowseButtonAndSpacePressesIt) {
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    using TPair = std::pair<TWinControl*, TControl*>;  // a field and its button
    const struct {
        std::function<TPair(TShipwrightForm*)> Main;
        std::function<TPair(TShipwrightSettingsForm*)> Settings;
    } Cases[] = {
        {[](TShipwrightForm* W) { return TPair{W->DateTimePicker2, W->SpeedButton16}; }, nullptr},
        {[](TShipwrightForm* W) { return TPair{W->signkey, W->SpeedButton17}; }, nullptr},
        {[](TShipwrightForm* W) { return TPair{W->whatsnew, W->SpeedButton8}; }, nullptr},
        {[](TShipwrightForm* W) { return TPair{W->eula, W->SpeedButton9}; }, nullptr},
        {nullptr, [](TShipwrightSettingsForm* S) { return TPair{S->Edit1, S->SpeedButton6}; }},
        {nullptr, [](TShipwrightSettingsForm* S) { return TPair{S->Edit3, S->SpeedButton2}; }},
    };
    OnEachDisplay([&](TSdlOnXvfb& X, int Dpi, bool Managed) {
        TShipwrightForm* Window = OpenForm(Managed);
        ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
        Window->VazToolBarPager1->SetActivePage(Window->VazPage1);
        TShipwrightSettingsForm* Settings = nullptr;
        std::set<TCustomForm*> Pictured;
        for (const auto& C : Cases) {
            if (C.Settings && !Settings) {
                Settings = OpenSettings(X, Window);
                ASSERT_NE(Settings, nullptr);
                Settings->VazToolBarPager1->SetActivePage(Settings->VazPage2);
            }
            const TPair Pair = C.Main ? C.Main(Window) : C.Settings(Settings);
            TWinControl* Field = Pair.first;
            TControl* Button = Pair.second;
            const auto ButtonFocused = [&] {
                auto* Focusable = dynamic_cast<TWinControl*>(Button);
                return Focusable && HasFocus(Focusable);
            };
            SCOPED_TRACE(Button->Name());
            TCustomForm* Form = GetParentForm(Button);
            if (auto* Page = dynamic_cast<TVazOfficePage*>(Field->Parent())) Window->VazOfficePager1->SetActivePage(Page);
            Field->SetFocus();
            ASSERT_TRUE(PumpUntil(X, [&] { return HasFocus(Field); }));
            Key(X, "Tab");
            ASSERT_TRUE(PumpUntil(X, ButtonFocused)) << "Tab reaches the button";
            if (Pictured.insert(Form).second) {
                X.Pump(10);
                EXPECT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-focused-button-" + Button->Name() +
                                                                 "-" + std::to_string(Dpi) + "dpi.png"));
            }
            if (Button == Window->SpeedButton16) {
                Window->datetimepicker1->SetDate(EncodeDate(2001, 2, 3));
                Press(X, "space");
                EXPECT_TRUE(PumpUntil(X, [&] { return Trunc(Window->datetimepicker1->Date()) == Trunc(Now()); }));
                EXPECT_EQ(Trunc(Window->DateTimePicker2->DateTime()), Trunc(Now()));
                continue;
            }
            // The dialog runs its own loop: the steps run from its idle time.
            String Dialog;
            bool EscPressed = false;
            int Rounds = 0;
            Application->OnIdle = [&](TObject*, bool& Done) {
                Done = false;
                X.Pump(1);
                const HWND Active = GetActiveWindow();
                if (Dialog.empty() && Active && Active != Form->Handle()) {
                    Dialog = GetWindowTextString(Active);
                } else if (!Dialog.empty() && !EscPressed && !KeyHeld()) {
                    EscPressed = true;
                    EXPECT_EQ(RunTool({"xdotool", "key", "Escape"}), 0);
                } else if (++Rounds > 3000 && Active) {
                    ADD_FAILURE() << Dialog << ": Esc did not close it";
                    PostMessage(Active, WM_CLOSE, 0, 0);  // instead of hanging
                }
            };
            Application->SetUnattended(false);  // the dialog shows instead of cancelling itself
            TScopeGuard Restore([] {
                Application->OnIdle = nullptr;
                Application->SetUnattended(true);
            });
            Press(X, "space");
            EXPECT_TRUE(PumpUntil(X, [&] { return !Dialog.empty(); })) << "the key opens a dialog";
            EXPECT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Form->Handle() && ButtonFocused(); }))
                << Dialog << ": Esc gives the keyboard back to the button";
        }
        ASSERT_EQ(ShownSettings(Window), Settings) << "no key reached the settings window's Ok or Cancel";
        CloseForm();
    });
}

// Alt+Space opens the window's system menu, at start and with the focus in a field; the ribbon's
// key tips stay away.
TEST_F(KeysUnderXvfbTest, AltSpaceOpensTheSystemMenu) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    TSystemMenuWatch Watch(Window->Handle());
    AltAnd(X, "space");
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 1; })) << "at start";
    X.Pump(80);
    EXPECT_FALSE(KeyTipsShown(Window->VazToolBarPager1));
    Window->descrip->SetFocus();
    ASSERT_TRUE(PumpUntil(X, [&] { return Window->descrip->Focused(); }));
    AltAnd(X, "space");
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 2; })) << "in a field";
    X.Pump(80);
    EXPECT_FALSE(KeyTipsShown(Window->VazToolBarPager1));
    CloseForm();
}

// In the settings window Alt shows the key tips, each with its letter on the screen, and Esc takes
// them away, leaving the window and its edits; Esc with no tips then closes it as Cancel does. A
// tip typed reaches its page.
TEST_F(KeysUnderXvfbTest, EscWithKeyTipsUpInTheSettingsWindowTakesOnlyTheTipsAway) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    TShipwrightSettingsForm* Settings = OpenSettings(X, Window);
    ASSERT_NE(Settings, nullptr);
    Settings->VazOfficeCheckBox1->SetChecked(false);
    TVazToolBarPager* Pager = Settings->VazToolBarPager1;
    Key(X, "alt");
    ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); }));
    X.Pump(20);
    for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
        TShortCutHintWindow* Tip = Pager->VazPages(I)->FShortCutHint;
        ASSERT_NE(Tip, nullptr) << I;
        EXPECT_FALSE(Tip->Caption().empty()) << I << ": a tip to read";
        EXPECT_EQ(X.DifferencesOnScreen(Tip->Handle(), Temp.File("tip.png"), Temp.File("screen.xwd")), 0) << I;
    }
    Key(X, "p");
    EXPECT_EQ(Pager->ActivePage(), Settings->VazPage2) << "the tip typed";
    Key(X, "alt");
    ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); }));
    Key(X, "Escape");
    EXPECT_TRUE(PumpUntil(X, [&] { return !KeyTipsShown(Settings->VazToolBarPager1); }));
    X.Pump(20);
    ASSERT_EQ(ShownSettings(Window), Settings) << "the window stays";
    EXPECT_FALSE(Settings->VazOfficeCheckBox1->Checked()) << "with its edits";
    Key(X, "Escape");
    EXPECT_TRUE(PumpUntil(X, [&] { return !ShownSettings(Window); })) << "Esc with no tips cancels";
    CloseForm();
}

// Alt, then Esc, gives the keyboard back to the control that had it before Alt: in the settings
// window as in the main window, whatever control stands before the pager.
TEST_F(KeysUnderXvfbTest, EscAfterAltGivesTheFocusBack) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    const auto TipsComeAndGo = [&](TWinControl* Field, TVazToolBarPager* Pager) {
        Field->SetFocus();
        ASSERT_TRUE(PumpUntil(X, [&] { return HasFocus(Field); })) << Field->Name();
        Key(X, "alt");
        ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); })) << Field->Name();
        Key(X, "Escape");
        EXPECT_TRUE(PumpUntil(X, [&] { return !KeyTipsShown(Pager); })) << Field->Name();
        X.Pump(20);
        EXPECT_TRUE(HasFocus(Field)) << Field->Name() << ": the focus is back";
    };
    TipsComeAndGo(Window->descrip, Window->VazToolBarPager1);
    TShipwrightSettingsForm* Settings = OpenSettings(X, Window);
    ASSERT_NE(Settings, nullptr);
    TipsComeAndGo(Settings->ComboBox1, Settings->VazToolBarPager1);
    Settings->VazToolBarPager1->SetActivePage(Settings->VazPage2);
    X.Pump(20);
    TipsComeAndGo(Settings->Edit1, Settings->VazToolBarPager1);
    ASSERT_EQ(ShownSettings(Window), Settings) << "Esc spent on the tips";
    CloseForm();
}

// The key tips take the mouse while they show. Given back with the pointer away from the window
// (which a window manager frames), the first click after them, made where the pointer jumps to,
// acts there and nowhere else: after Esc and after a tip that opens a page, in the main window and
// in the settings window.
TEST_F(KeysUnderXvfbTest, TheFirstClickAfterKeyTipsActsWhereItIsMade) {
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    TOpenboxDisplay Desktop;
    ASSERT_TRUE(Desktop.Running());
    TSdlOnXvfb& X = Desktop.X;
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("notes.txt")};
    TShipwrightForm* Window = OpenForm(true);
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->filelist->SetSelectedItemIndex(0);
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    // Alt and Keys with the pointer in the screen's corner, away from the windows, then a click on Box.
    const auto ClickAfterTips = [&](TCustomForm* Form, TVazToolBarPager* Pager, const char* Keys, TVazOfficeCheckBox* Box) {
        const POINT Away{1023, 767};
        for (TCustomForm* Shown : {static_cast<TCustomForm*>(Window), Form}) {
            RECT Frame;
            GetWindowRect(Shown->Handle(), &Frame);
            ASSERT_FALSE(PtInRect(&Frame, Away)) << Shown->Name();
        }
        ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Away.X), std::to_string(Away.Y)}), 0);
        X.Pump(20);
        Key(X, "alt");
        ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); })) << Keys;
        Key(X, Keys);
        ASSERT_TRUE(PumpUntil(X, [&] { return !KeyTipsShown(Pager); })) << Keys;
        const bool Was = Box->Checked();
        ClickOn(Box, {8, Box->Height() / 2});
        EXPECT_TRUE(PumpUntil(X, [&] { return Box->Checked() != Was; })) << Keys << ": the box clicked";
    };
    for (const char* Keys : {"Escape", "i"}) {
        ASSERT_NO_FATAL_FAILURE(ClickAfterTips(Window, Window->VazToolBarPager1, Keys, Window->cMandatory));
        EXPECT_EQ(Window->VazToolBarPager1->ActivePage(), Window->VazPage2) << Keys;
        EXPECT_EQ(Window->compress->ItemIndex(), 0) << Keys << ": the entry stays uncompressed";
        EXPECT_EQ(Window->filelist->SelectedItemIndex(), 0) << Keys;
    }
    TShipwrightSettingsForm* Settings = OpenSettings(X, Window);
    ASSERT_NE(Settings, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickAfterTips(Settings, Settings->VazToolBarPager1, "Escape", Settings->VazOfficeCheckBox1));
    EXPECT_EQ(ShownSettings(Window), Settings);
    CloseForm();
}

// Another program taking the keyboard closes the File menu opened by the keyboard, and ends
// key-tip mode as Esc does; it keeps the keyboard: no window of the builder's takes it back.
TEST_F(KeysUnderXvfbTest, AnotherProgramTakingTheKeyboardClosesTheFileMenuAndEndsKeyTips) {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    ASSERT_NO_FATAL_FAILURE(OpenFileMenuByKeyTips(X, Window));
    {
        const TOtherProgramWithTheKeyboard Other("860+600", false);
        ASSERT_TRUE(Other.TookTheKeyboard());
        EXPECT_TRUE(PumpUntil(X, [&] { return !Window->VazPreviewMenu1->IsMenuVisible(); }));
        X.Pump(50);
        EXPECT_EQ(GetActiveWindow(), nullptr) << "the other program keeps the keyboard";
    }
    Window->descrip->SetFocus();
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle() && HasFocus(Window->descrip); }));
    TVazToolBarPager* Pager = Window->VazToolBarPager1;
    Key(X, "alt");
    ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); }));
    {
        const TOtherProgramWithTheKeyboard Other("860+600", false);
        ASSERT_TRUE(Other.TookTheKeyboard());
        ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == nullptr; }));
        X.Pump(20);
        EXPECT_FALSE(KeyTipsShown(Pager));
        EXPECT_EQ(GetCapture(), nullptr) << "the tips' hold on the mouse ends with them";
    }
    Window->SetFocus();
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    EXPECT_TRUE(HasFocus(Window->descrip)) << "active again, the window's keyboard is where it was before Alt";
    CloseForm();
}

// Under a window manager Alt+Space opens the desktop's window menu: Alt, held while the window
// manager took the keyboard, shows no key tips, neither behind the menu nor once it is gone.
TEST_F(KeysUnderXvfbTest, AltHeldWhileTheWindowManagerTakesTheKeyboardShowsNoKeyTips) {
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    TOpenboxDisplay Desktop;
    ASSERT_TRUE(Desktop.Running());
    TSdlOnXvfb& X = Desktop.X;
    TShipwrightForm* Window = OpenForm(true);
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    AltAnd(X, "space");
    X.Pump(100);
    EXPECT_FALSE(KeyTipsShown(Window->VazToolBarPager1)) << "behind the window menu";
    Key(X, "Escape");
    X.Pump(100);
    EXPECT_FALSE(KeyTipsShown(Window->VazToolBarPager1)) << "once the menu is gone";
    Key(X, "alt");
    EXPECT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Window->VazToolBarPager1); })) << "Alt alone still shows them";
    CloseForm();
}

// Alt+Tab pressed quickly with the key tips up switches to the other program under the window
// manager, also with the tips shown a second time (their windows shown again); the tips go as the
// window loses the keyboard.
TEST_F(KeysUnderXvfbTest, AFastAltTabWithKeyTipsUpSwitchesToAnotherProgram) {
    if (!OnPath("openbox") || !OnPath("xlogo")) GTEST_SKIP() << "openbox or xlogo is not installed";
    TOpenboxDisplay Desktop;
    ASSERT_TRUE(Desktop.Running());
    TSdlOnXvfb& X = Desktop.X;
    TShipwrightForm* Window = OpenForm(true);
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    const TOtherProgramWithTheKeyboard Other("860+600", true);
    ASSERT_TRUE(Other.TookTheKeyboard());
    const std::string OtherWindow = InputFocus();
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == nullptr; }));
    ASSERT_EQ(RunTool({"xdotool", "windowactivate", "--sync", std::to_string(XWindowNamed("Shipwright"))}), 0);
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    TVazToolBarPager* Pager = Window->VazToolBarPager1;
    Key(X, "alt");
    ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); }));
    Key(X, "Escape");
    ASSERT_TRUE(PumpUntil(X, [&] { return !KeyTipsShown(Pager); }));
    Key(X, "alt");
    ASSERT_TRUE(PumpUntil(X, [&] { return KeyTipsShown(Pager); }));
    X.Pump(20);
    ASSERT_EQ(RunTool({"xdotool", "key", "--delay", "0", "alt+Tab"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return InputFocus() == OtherWindow; })) << InputFocus();
    X.Pump(50);
    EXPECT_EQ(InputFocus(), OtherWindow) << "the other program keeps the keyboard";
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_FALSE(KeyTipsShown(Pager));
    CloseForm();
}

}  // namespace
