// The builder's window under the SDL2 back end on an Xvfb server of its own: a project is built by
// clicking "Build Project" through the X server, and the window is kept as a picture, at 96 and at
// 192 dpi, and shows whole on a screen too small for it as laid out; the program's end, the system
// menu on the ribbon's caption and an Office combo box's list through the X server; a changed
// project's mark in the caption, whatever the length of its name.
#include <algorithm>
#include <memory>

#include "WindowUnderXvfbFixture.h"
#include "builder/UAboutForm.h"
#include "builder/USettingsForm.h"
#include "controls/VazFontCombo.h"
#include "platform/rtl/FileUtils.h"

namespace {

using namespace xvfb;

TEST_F(WindowUnderXvfbTest, BuildsAProjectWhenItsButtonIsClicked) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    const auto Pump = [&](int Rounds) { X.Pump(Rounds); };

    TTestProject Project;
    Project.Entries = {TTestEntry("myapp", {}, true), TTestEntry("data.dll", {"data.dll", "notes.txt"}),
                       TTestEntry("readme.txt")};
    Project.UncDir = Upload.Path();
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    BuildByClick(X, Window);
    EXPECT_TRUE(FileExists(Upload.File("project.INF")));
    for (const char* Name : {"myapp_NEW", "data.CAB", "readme.txt"}) EXPECT_TRUE(FileExists(LiveFile(Upload.Path(), Name))) << Name;

    Pump(10);
    const std::string Pictures = std::string(SHIPWRIGHT_BINARY_DIR "/builder-window");
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + ".png"));
    EXPECT_GT(CaptureScreen(X.Display(), Pictures + "-screen.xwd").Data.size(), 100u);
    CloseForm();
}

// Without the mouse: Alt shows the key tips, U picks "Update process", Tab reaches "Build Project"
// and Space presses it.
TEST_F(WindowUnderXvfbTest, BuildsAProjectByKeyboardAlone) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    Project.UncDir = Upload.Path();
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    X.Pump(50);
    ASSERT_EQ(RunTool({"xdotool", "key", "alt"}), 0);
    ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazPage3->FShortCutHint && Window->VazPage3->FShortCutHint->Visible(); }));
    ASSERT_EQ(RunTool({"xdotool", "key", "u"}), 0);
    ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazToolBarPager1->ActivePage() == Window->VazPage3; }));
    X.Pump(10);
    for (int Tabs = 0; Tabs < 20 && Window->ActiveControl() != Window->VazGlowButton6; ++Tabs) {
        ASSERT_EQ(RunTool({"xdotool", "key", "Tab"}), 0);
        X.Pump(5);
    }
    ASSERT_EQ(Window->ActiveControl(), Window->VazGlowButton6);
    ASSERT_EQ(RunTool({"xdotool", "key", "space"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return Window->Label22->Caption() == "Project Finished"; }));
    EXPECT_TRUE(FileExists(LiveFile(Upload.Path(), "readme.txt")));
    CloseForm();
}

// Without the mouse: Alt and F open the application menu, the arrows and Enter open a recent
// project; Tab on the "Files" page reaches the rule radios, the compression choice and the check
// boxes.
TEST_F(WindowUnderXvfbTest, OpensARecentProjectAndReachesTheFileChoicesByKeyboardAlone) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    const std::string File = WriteProject(Project);
    TShipwrightForm* Window = OpenForm();
    Window->AddToRecentProject(File);
    ASSERT_NO_FATAL_FAILURE(OpenFileMenuByKeyTips(X, Window));
    X.Pump(10);
    for (const char* Key : {"Right", "Return"}) {
        ASSERT_EQ(RunTool({"xdotool", "key", Key}), 0);
        X.Pump(10);
    }
    ASSERT_TRUE(PumpUntil(X, [&] { return CurrentProjectPath == File; }));

    std::vector<TWinControl*> Reached;
    for (int Tabs = 0; Tabs < 12; ++Tabs) {
        ASSERT_EQ(RunTool({"xdotool", "key", "Tab"}), 0);
        X.Pump(5);
        Reached.push_back(Window->ActiveControl());
    }
    const auto WasReached = [&](TWinControl* C) { return std::find(Reached.begin(), Reached.end(), C) != Reached.end(); };
    EXPECT_TRUE(WasReached(Window->uncondf));
    EXPECT_TRUE(WasReached(Window->compress->GetRadioButton(0)));
    for (TWinControl* Box : {Window->cMandatory, Window->cinclude, Window->filesinc}) EXPECT_TRUE(WasReached(Box)) << Box->Name();
    CloseForm();
}

// On the screen, by keyboard alone: after Alt and F, Right highlights the first recent project,
// and Shift+Tab from the first item highlights "Options".
TEST_F(WindowUnderXvfbTest, TheApplicationMenuShowsWhatTheKeyboardReaches) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    Window->AddToRecentProject(Settings.File("first.SWProj"));
    Window->AddToRecentProject(Settings.File("second.SWProj"));
    ASSERT_NO_FATAL_FAILURE(OpenFileMenuByKeyTips(X, Window));
    TVazPreviewMenuPanel* Panel = Window->VazPreviewMenu1->Panel();
    const auto OnScreen = [&](TControl* C, TPoint P) {
        X.Pump(20);
        P = C->ClientToScreen(P);
        return CaptureScreen(X.Display(), SHIPWRIGHT_BINARY_DIR "/builder-menu-keyboard.xwd").Pixel(P.X, P.Y);
    };
    const auto Key = [&](const char* Name) {
        ASSERT_EQ(RunTool({"xdotool", "key", Name}), 0);
        X.Pump(10);
    };
    const TRect First = Panel->GetSubMenuItemRect(0);
    const TPoint Entry{First.Right - 4, (First.Top + First.Bottom) / 2};
    TVazGlowButton* Options = Panel->ButtonList().front();
    const TPoint Face{6, Options->Height() / 2};
    const uint32_t PlainEntry = OnScreen(Panel, Entry), PlainOptions = OnScreen(Options, Face);
    Key("Right");
    ASSERT_EQ(Panel->SubMenuItemHot(), 0);
    EXPECT_NE(OnScreen(Panel, Entry), PlainEntry);
    Key("Left");
    Key("shift+Tab");
    ASSERT_EQ(Panel->ButtonHot(), 0);
    EXPECT_NE(OnScreen(Options, Face), PlainOptions);
    EXPECT_EQ(OnScreen(Panel, Entry), PlainEntry);
    Key("Escape");
    CloseForm();
}

// After a failed upload the log page shows the reason: the log scrolled to its last line.
TEST_F(WindowUnderXvfbTest, LogPageShowsItsLastLineAfterAFailedUpload) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    for (int I = 0; I < 15; ++I) Project.Entries.push_back(TTestEntry("file" + std::to_string(I) + ".txt"));
    Upload.Write("blocked", "a file where the folder should be");
    Project.UncDir = Upload.File("blocked");
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    BuildByClick(X, Window, "Project Failed");
    Window->VazToolBarPager1->SetActivePage(Window->VazPage5);
    X.Pump(10);

    TMemo* Log = Window->Memo2;
    const Integer Last = Integer(Log->Perform(EM_GETLINECOUNT)) - 1;
    ASSERT_GT(Last, 30) << "more lines than the page shows";
    EXPECT_NE(Log->Lines()->Text().find("Failure during upload"), std::string::npos);
    const LRESULT At = Log->Perform(EM_POSFROMCHAR, WPARAM(Log->Perform(EM_LINEINDEX, WPARAM(Last))));
    const Integer Y = Integer(short(HIWORD(At)));
    EXPECT_GE(Y, 0);
    EXPECT_LE(Y + Log->Canvas()->TextHeight("Ag"), Log->ClientHeight()) << "the last line is in view";
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-log-failed-upload.png"));
    CloseForm();
}

// The window in three looks, with its application menu open on the recent list, and the settings
// window, as pictures.
TEST_F(WindowUnderXvfbTest, KeepsItsLooksAndTheSettingsWindowAsPictures) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("data.dll", {"data.dll", "notes.txt"})};
    TShipwrightForm* Window = OpenForm();
    Window->AddToRecentProject(Files.File("release-1.SWProj"));
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    X.Pump(20);
    const std::string Pictures = std::string(SHIPWRIGHT_BINARY_DIR "/builder-look-");

    const TPoint File = Window->VazShapeButton1->ClientToScreen({20, 10});
    ASSERT_TRUE(ClickAt(File.X, File.Y));
    for (int I = 0; I < 100 && !Window->VazPreviewMenu1->IsMenuVisible(); ++I) X.Pump(1);
    ASSERT_TRUE(Window->VazPreviewMenu1->IsMenuVisible());
    X.Pump(10);
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + "office2016white.png"));
    EXPECT_TRUE(WriteWindowToPng(Window->VazPreviewMenu1->PreviewMenuWindow()->Handle(), Pictures + "office2016white-menu.png"));
    Window->VazPreviewMenu1->HideMenu();

    Window->VazToolBarPager1->SetWin7ScenicRibbon(true);
    Window->ApplyStyle(10);
    X.Pump(20);
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + "windows7.png"));
    Window->VazToolBarPager1->SetWin7ScenicRibbon(false);
    Window->ApplyStyle(4);
    X.Pump(20);
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + "office2007luna.png"));

    Window->OpenSettings();
    TShipwrightSettingsForm* Settings = nullptr;
    for (Integer I = 0; I < Window->ComponentCount(); ++I)
        if (auto* Found = dynamic_cast<TShipwrightSettingsForm*>(Window->Components(I))) Settings = Found;
    ASSERT_NE(Settings, nullptr);
    X.Pump(20);
    EXPECT_TRUE(WriteWindowToPng(Settings->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-settings.png"));
    CloseForm();
}

// The program on an X server of its own: its window shows the program's icon to the desktop, and
// when the server goes away the program ends and says why, instead of waiting on the dead
// connection.
TEST_F(WindowUnderXvfbTest, TheProgramsWindowHasItsIconAndTheProgramEndsWithItsDisplay) {
    if (!OnPath("xprop")) GTEST_SKIP() << "xprop is not installed";
    auto Server = std::make_unique<TXvfb>("1024x768x24");
    ASSERT_FALSE(Server->Display().empty());
    const std::string Display = Server->Display();
    TDisplayVariable Variable(Display);
    TScopedVariable Sdl("SHIPWRIGHT_DISPLAY", "sdl");
    const pid_t Program = StartShipwright({});
    std::string Windows, Icon;
    EXPECT_EQ(RunTool({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Shipwright"}, Windows), 0);
    EXPECT_EQ(RunTool({"xprop", "-id", Windows.substr(0, Windows.find('\n')), "_NET_WM_ICON"}, Icon), 0);
    EXPECT_NE(Icon.find("Icon (32 x 32)"), std::string::npos) << Icon;

    Server.reset();
    const std::optional<int> Status = EndOf(Program, 20000);
    if (!Status) {
        kill(Program, SIGKILL);
        waitpid(Program, nullptr, 0);
    }
    ASSERT_TRUE(Status) << "the program kept running without its display";
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) != 0);
    EXPECT_NE(Temp.Read("shipwright.err").find("the connection to the display " + Display + " was lost"), std::string::npos)
        << Temp.Read("shipwright.err");
}

// The program ends as its window goes, closed by Alt+F4 or by the caption's close button: no wait
// after the last window is off the screen. A sanitized build's leak check at the end symbolizes every
// suppressed allocation of fontconfig, which takes seconds of its own: it is off for this program.
TEST_F(WindowUnderXvfbTest, TheProgramEndsWhenItsWindowCloses) {
    const char* Sanitizer = std::getenv("ASAN_OPTIONS");
    TScopedVariable NoLeakCheck("ASAN_OPTIONS", std::string(Sanitizer ? Sanitizer : "") + ":detect_leaks=0");
    for (const bool ByMouse : {false, true}) {
        SCOPED_TRACE(ByMouse ? "the close button" : "Alt+F4");
        TXvfb Server("1024x768x24");
        ASSERT_FALSE(Server.Display().empty());
        TDisplayVariable Variable(Server.Display());
        TScopedVariable Sdl("SHIPWRIGHT_DISPLAY", "sdl");
        const pid_t Program = StartShipwright({});
        std::string Found;
        ASSERT_EQ(RunTool({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Shipwright"}, Found), 0);
        const std::string Window = Found.substr(0, Found.find('\n'));
        const TRect Place = XWindowRect(std::strtoul(Window.c_str(), nullptr, 10));
        ASSERT_GT(Place.Width(), 0);
        if (ByMouse) ASSERT_TRUE(ClickAt(Place.Right - 15, Place.Top + 15));
        else ASSERT_EQ(RunTool({"xdotool", "windowfocus", "--sync", Window, "key", "alt+F4"}), 0);
        bool Shown = true;
        for (int I = 0; I < 200 && Shown; ++I) Shown = RunTool({"xdotool", "search", "--onlyvisible", "--name", "Shipwright"}) == 0;
        EXPECT_FALSE(Shown) << "the window closed";
        const std::optional<int> Status = EndOf(Program, 1000);
        if (!Status) {
            kill(Program, SIGKILL);
            waitpid(Program, nullptr, 0);
        }
        ASSERT_TRUE(Status) << "the program still ran a second after its window went";
        EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << Temp.Read("shipwright.err");
    }
}

// On a 192 dpi screen the window and its fonts are twice their size at 96 dpi.
TEST_F(WindowUnderXvfbTest, WindowFollowsA192DpiScreen) {
    TSdlOnXvfb X("2048x1536x24", 192);
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("data.dll", {"data.dll", "notes.txt"})};
    Project.UncDir = Upload.Path();
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    EXPECT_EQ(Window->ClientWidth(), 2 * 777);
    EXPECT_EQ(Window->ClientHeight(), 2 * 542);
    EXPECT_EQ(Window->Font()->Height(), -22);
    EXPECT_EQ(Window->VazOfficeStatusBar1->Font()->Height(), -22);
    EXPECT_EQ(Window->Memo2->Width(), 2 * 750);
    // Scaled once by the toolbars' text-height factor (about 2), not twice.
    EXPECT_NEAR(Window->VazToolBarPager1->DefTabHeight(), 2 * 26, 2);
    BuildByClick(X, Window);
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-window-192dpi.png"));
    Window->VazToolBarPager1->SetActivePage(Window->VazPage2);
    X.Pump(10);
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-files-192dpi.png"));
    CloseForm();
}

// A changed project's "*" shows in the ribbon's caption whatever the length of the project's
// name: a name too long for the caption gives way before the mark. In the flat look and in one
// drawn in gradients, on each display; the window with a long name changed is kept as a picture.
TEST_F(WindowUnderXvfbTest, TheChangedMarkShowsInTheCaptionWhateverTheNamesLength) {
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    const std::string Short = WriteProject(Project);
    const std::string Long = Files.File("The update of the accounting program for the eastern branch offices, with the new "
                                        "reports and the tax tables of the coming year.SWProj");
    Files.Write(ExtractFileName(Long), ReadFileText(Short));
    // The caption strip as the window shows it.
    const auto Caption = [](TShipwrightForm* Window) {
        TVazToolBarPager* Pager = Window->VazToolBarPager1;
        Pager->Update();
        RECT Frame;
        GetWindowRect(Window->Handle(), &Frame);
        const TRect Strip = Pager->GetCaptionRect();
        std::vector<COLORREF> Pixels;
        for (Integer Y = Strip.Top; Y < Strip.Bottom; ++Y)
            for (Integer X = Strip.Left; X < Strip.Right; ++X) {
                const TPoint P = Pager->ClientToScreen({X, Y});
                Pixels.push_back(WindowPixel(Window->Handle(), P.X - Frame.Left, P.Y - Frame.Top));
            }
        return Pixels;
    };
    OnEachDisplay([&](TSdlOnXvfb& X, int Dpi, bool Managed) {
        TShipwrightForm* Window = OpenForm(Managed);
        ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
        for (const Integer Look : {-1, 4}) {  // Office 2016 White as at start, Office 2007 Luna
            if (Look >= 0) Window->ApplyStyle(Look);
            for (const std::string& File : {Short, Long}) {
                SCOPED_TRACE(ExtractFileName(File) + ", look " + std::to_string(Look));
                ProjectSaved = true;  // nothing to ask about the project before
                ASSERT_TRUE(Window->OpenExistingProject(File));
                X.Pump(10);
                const std::vector<COLORREF> Saved = Caption(Window);
                Window->VerDescr->SetText("Changed");  // an edit
                EXPECT_NE(Caption(Window), Saved) << "the mark shows";
            }
            EXPECT_TRUE(WriteWindowToPng(Window->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-changed-caption-" +
                                                               std::to_string(Look) + "-" + std::to_string(Dpi) + "dpi.png"));
        }
        CloseForm();
    });
}

// On a 1280x900 screen of 96, 144 and 192 dpi, under openbox and with no window manager, the main,
// settings and About windows show whole on the screen, as the X server has them. A window that
// fits shows centred at the size it is laid out in; the main window at 192 dpi, laid out larger
// than the screen, fills its work area.
TEST_F(WindowUnderXvfbTest, EveryWindowShowsWholeOnA1280x900Screen) {
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    const TRect Work = Rect(0, 0, 1280, 900);  // no panel takes any of it
    for (const int Dpi : {96, 144, 192})
        for (const bool Managed : {false, true}) {
            SCOPED_TRACE(std::to_string(Dpi) + " dpi" + (Managed ? ", openbox" : ", no window manager"));
            TTempFolder Files;
            std::unique_ptr<TOpenbox> WindowManager;
            TSdlOnXvfb X("1280x900x24", Dpi, [&] {
                if (Managed) WindowManager = std::make_unique<TOpenbox>(Files.Path());
            });
            ASSERT_FALSE(X.Display().empty());
            const auto ExpectWhole = [&](TCustomForm* Shown, bool Fits) {
                SCOPED_TRACE(Shown->Caption());
                RECT Placed;
                GetWindowRect(Shown->Handle(), &Placed);
                EXPECT_EQ(XWindowRect(XWindowOf(Shown)), Placed) << "as the X server has it";
                const TRect Centred = Bounds((Work.Width() - Placed.Width()) / 2, (Work.Height() - Placed.Height()) / 2,
                                             Placed.Width(), Placed.Height());
                EXPECT_EQ(Placed, Fits ? Centred : Work);
            };
            TShipwrightForm* Window = OpenForm();
            const TSize Laid{Window->Width(), Window->Height()};
            const bool Fits = Laid.cx <= Work.Width() && Laid.cy <= Work.Height();
            EXPECT_EQ(Fits, Dpi < 192) << Laid.cx << "x" << Laid.cy;
            ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
            ExpectWhole(Window, Fits);
            if (Fits) {
                EXPECT_EQ(Window->Width(), Laid.cx);
                EXPECT_EQ(Window->Height(), Laid.cy);
            }

            TShipwrightSettingsForm* Settings = OpenSettings(X, Window);
            ASSERT_NE(Settings, nullptr);
            ExpectWhole(Settings, true);
            Settings->VazGlowButton2Click(Settings);

            Window->ShowAbout();
            TShipwrightAboutForm* About = nullptr;
            for (Integer I = 0; I < Window->ComponentCount() && !About; ++I)
                About = dynamic_cast<TShipwrightAboutForm*>(Window->Components(I));
            ASSERT_NE(About, nullptr);
            ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == About->Handle(); }));
            ExpectWhole(About, true);
            CloseForm();
        }
}

// A right click on the ribbon's caption and Alt+Space open the window's system menu, each command
// enabled as the window's state allows.
TEST_F(WindowUnderXvfbTest, RightClickOnTheRibbonCaptionAndAltSpaceOpenTheSystemMenu) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TShipwrightForm* Window = OpenForm();
    ASSERT_NO_FATAL_FAILURE(ShowActive(X, Window));
    X.Pump(50);
    TSystemMenuWatch Watch(Window->Handle());
    // The caption's middle, past the quick access toolbar on its left.
    TVazToolBarPager* Pager = Window->VazToolBarPager1;
    const TRect Caption = Pager->GetCaptionRect();
    TPoint At = Pager->ClientToScreen({Caption.Left + Caption.Width() / 2, Caption.Top + Caption.Height() / 2});
    while (WindowFromPoint({At.X, At.Y}) != Pager->Handle() && At.X < Pager->ClientToScreen({Caption.Right, 0}).X) ++At.X;
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(At.X), std::to_string(At.Y), "click", "3"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 1; })) << "a right click on the caption";
    X.Pump(10);
    ASSERT_EQ(RunTool({"xdotool", "key", "alt+space"}), 0);
    EXPECT_TRUE(PumpUntil(X, [&] { return Watch.Seen.size() == 2; })) << "Alt+Space";
    // A window of a fixed size that can be minimized, as it is now.
    const std::vector<UINT> Normal{SC_MOVE, SC_MINIMIZE, SC_CLOSE};
    EXPECT_EQ(Watch.Seen, (std::vector<std::vector<UINT>>(2, Normal)));
    CloseForm();
}

// The Version page's list of files drops down without taking the window's activation: the
// caption stays active, the keys move in the list, and a click elsewhere closes it.
TEST_F(WindowUnderXvfbTest, AnOfficeComboBoxListLeavesTheWindowActive) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("notes.txt")};
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->VazToolBarPager1->SetActivePage(Window->VazPage1);
    Window->VazOfficePager1->SetActivePage(Window->VazOfficePage1);
    Window->Show();
    X.Pump(50);
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    TVazOfficeComboBox* Combo = Window->UpdateListLocal;
    ASSERT_GE(Combo->Items()->Count(), 2);
    const auto Click = ClickOn;
    const auto Key = [&](const char* Name) {
        ASSERT_EQ(RunTool({"xdotool", "key", Name}), 0);
        X.Pump(10);
    };
    const auto Opened = [&] {
        Click(Combo, {Combo->Width() - 5, Combo->Height() / 2});
        ASSERT_TRUE(PumpUntil(X, [&] { return Combo->DroppedDown(); }));
        X.Pump(10);
        EXPECT_EQ(GetActiveWindow(), Window->Handle()) << "the main caption stays active";
        EXPECT_TRUE(Combo->Focused());
    };
    ASSERT_NO_FATAL_FAILURE(Opened());
    Click(Combo->List(), {10, Combo->List()->ItemRect(1).Top + 2});
    ASSERT_TRUE(PumpUntil(X, [&] { return !Combo->DroppedDown(); }));
    EXPECT_EQ(Combo->ItemIndex(), 1) << "the row clicked";
    EXPECT_EQ(GetActiveWindow(), Window->Handle());

    ASSERT_NO_FATAL_FAILURE(Opened());
    Key("Up");
    EXPECT_EQ(Combo->ItemIndex(), 0);
    Key("Return");
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(Opened());
    Key("Down");
    Key("Escape");
    EXPECT_FALSE(Combo->DroppedDown());

    ASSERT_NO_FATAL_FAILURE(Opened());
    Click(Window->UpdateList, {5, 5});
    EXPECT_TRUE(PumpUntil(X, [&] { return !Combo->DroppedDown(); })) << "the combo box lost the keyboard";
    CloseForm();
}

// The settings window opened from the application menu's "Options", the menu opened by a click and
// by its key tip, takes the keyboard; closed, it gives the keyboard back to the field it left in
// the main window.
TEST_F(WindowUnderXvfbTest, TheSettingsWindowFromTheMenuTakesTheKeyboardAndGivesItBack) {
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    const auto Click = ClickOn;
    const auto Type = [&](const char* Text) {
        ASSERT_EQ(RunTool({"xdotool", "type", Text}), 0);
        X.Pump(20);
    };
    const auto SettingsShown = [&] {
        for (Integer I = 0; I < Window->ComponentCount(); ++I)
            if (auto* S = dynamic_cast<TShipwrightSettingsForm*>(Window->Components(I)); S && S->Visible()) return S;
        return static_cast<TShipwrightSettingsForm*>(nullptr);
    };
    TEdit* Field = Window->descrip;
    Click(Field, {Field->Width() - 10, Field->Height() / 2});
    ASSERT_TRUE(PumpUntil(X, [&] { return Field->Focused(); }));
    Type("a");
    ASSERT_EQ(Field->Text(), "a");

    for (int Round = 0; Round < 2; ++Round) {
        if (Round == 0) {
            Click(Window->VazShapeButton1, {20, 10});
        } else {
            ASSERT_EQ(RunTool({"xdotool", "key", "alt"}), 0);
            ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazShapeButton1->ShortCutHintWindow() != nullptr; }));
            ASSERT_EQ(RunTool({"xdotool", "key", "f"}), 0);
        }
        ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazPreviewMenu1->IsMenuVisible(); }));
        X.Pump(10);
        TVazGlowButton* Options = Window->VazPreviewMenu1->Panel()->ButtonList().front();
        Click(Options, {Options->Width() / 2, Options->Height() / 2});
        ASSERT_TRUE(PumpUntil(X, [&] { return SettingsShown() != nullptr; }));
        X.Pump(20);
        TShipwrightSettingsForm* Settings = SettingsShown();
        EXPECT_EQ(GetActiveWindow(), Settings->Handle()) << "round " << Round;
        if (Round == 1) {
            // A click on the main window puts the settings window behind it; Options again
            // brings that window back, not a second one.
            Click(Window->VazOfficeStatusBar1, {Window->VazOfficeStatusBar1->Width() - 20, 5});
            ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
            Click(Window->VazShapeButton1, {20, 10});
            ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazPreviewMenu1->IsMenuVisible(); }));
            X.Pump(10);
            Options = Window->VazPreviewMenu1->Panel()->ButtonList().front();
            Click(Options, {Options->Width() / 2, Options->Height() / 2});
            EXPECT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Settings->Handle(); }));
            EXPECT_EQ(SettingsShown(), Settings);
            const TPoint Middle = Settings->ClientToScreen({Settings->ClientWidth() / 2, 40});
            EXPECT_EQ(WindowFromPoint(Middle), Settings->VazToolBarPager1->Handle()) << "in front";
        }
        Click(Settings->VazGlowButton2, {10, 10});
        ASSERT_TRUE(PumpUntil(X, [&] { return SettingsShown() == nullptr; })) << "Cancel closes it, round " << Round;
        X.Pump(20);
        EXPECT_EQ(GetActiveWindow(), Window->Handle()) << "round " << Round;
        EXPECT_TRUE(Field->Focused()) << "round " << Round;
        Type("b");
        EXPECT_TRUE(EndsStr("b", Field->Text())) << Field->Text() << ", round " << Round;
    }
    CloseForm();
}

}  // namespace
