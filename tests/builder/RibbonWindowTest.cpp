// The main window on the ribbon: its look after start-up, and the application menu, the help,
// minimise and close buttons driven by clicks through the real controls.
#include <gtest/gtest.h>

#include "builder/UAboutForm.h"
#include "builder/USettingsForm.h"
#include "markup/VazOfficeHint.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "ribbon/VazPreviewMenuPanel.h"
#include "tests/builder/BuilderFixture.h"

namespace {

class RibbonWindowTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        FOldClock = SetClock(&FClock);
    }
    void TearDown() override {
        BuilderTest::TearDown();
        SetClock(FOldClock);
    }
    TShipwrightForm* ShownForm() {
        OpenForm();
        Form->Show();
        ProcessPendingMessages();
        return Form;
    }
    void Step(ULONGLONG Milliseconds) {
        FClock.Advance(Milliseconds);
        ProcessPendingMessages();
    }
    static POINT Centre(TControl* C, const TRect& R) { return C->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}); }
    void Click(POINT P) {
        TestClick(P);
        ProcessPendingMessages();
    }
    // The window shown with two recent projects; the second, returned, exists.
    std::string ShownFormWithRecentProjects() {
        TTestProject Project;
        Project.Entries = {TTestEntry("readme.txt")};
        const std::string File = WriteProject(Project);
        ShownForm();
        Form->AddToRecentProject(Settings.File("elsewhere.SWProj"));
        Form->AddToRecentProject(File);
        return File;
    }
    // "File" clicked, the open delay past: the menu's panel.
    TVazPreviewMenuPanel* OpenFileMenu() {
        TVazShapeButton* Button = Form->VazShapeButton1;
        Click(Centre(Button, Button->ClientRect()));
        Step(TVazCustomShapeButton::ShowMenuDelay + 10);
        EXPECT_TRUE(Form->VazPreviewMenu1->IsMenuVisible());
        return Form->VazPreviewMenu1->Panel();
    }
    // Clicks the entry of the menu's item list.
    void ClickMenuItem(Integer Index) {
        TVazPreviewMenuPanel* Panel = OpenFileMenu();
        ASSERT_NE(Panel, nullptr);
        Click(Centre(Panel, Panel->GetItemRect(Index)));
    }
    Integer OpenAboutWindows() {
        Integer Count = 0;
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* About = dynamic_cast<TShipwrightAboutForm*>(Form->Components(I)); About && About->Visible()) ++Count;
        return Count;
    }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
};

TEST_F(RibbonWindowTest, StartsInTheFlatOffice2016WhiteLook) {
    ShownForm();
    TVazToolBarPager* Pager = Form->VazToolBarPager1;
    EXPECT_EQ(Form->VazFormStyler1->Style(), TVexonStyle::tsOffice2016White);
    EXPECT_EQ(Form->VazFormStyler1->AppColor(), TColor(14917120));
    EXPECT_EQ(Form->VazToolBarOfficeStyler1->Style(), TToolBarStyle::bsOffice2016White);
    EXPECT_EQ(Pager->ToolBarStyler(), static_cast<TCustomVazToolBarStyler*>(Form->VazToolBarOfficeStyler1));
    EXPECT_TRUE(Pager->FItones);
    EXPECT_EQ(Pager->GroupStyle(), TGroupStyle::gsOffice2013);
    EXPECT_TRUE(Form->InFlatLook());
    EXPECT_TRUE(Form->VazQuickAccessToolBar1->IsFlatStyle());
    EXPECT_EQ(Form->VazPreviewMenu1->Styler(), Form->VazPreviewMenuOfficeStyler1);
    EXPECT_EQ(Form->VazPreviewMenuOfficeStyler1->Style(), TPreviewMenuStyle::psOffice2016White);
    EXPECT_EQ(Pager->CaptionButtons(), (TCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize}));

    // The caption strip holds the application button and the quick access toolbar.
    EXPECT_EQ(Form->VazShapeButton1->Parent(), Pager);
    EXPECT_EQ(Pager->FindAppButton(), static_cast<TControl*>(Form->VazShapeButton1));
    EXPECT_EQ(Form->VazShapeButton1->Caption(), "File");
    EXPECT_EQ(Form->VazShapeButton1->VazPreviewMenu(), Form->VazPreviewMenu1);
    EXPECT_EQ(Pager->QuickAccessToolBar(), Form->VazQuickAccessToolBar1);
    EXPECT_FALSE(Form->VazQuickAccessToolBar1->ShowCustomizeOption());
    // The program's icon leads the caption strip: its blue tile, not an empty slot.
    TAppIconGlowButton* Icon = Form->VazQuickAccessToolBar1->App();
    ASSERT_NE(Icon, nullptr);
    EXPECT_TRUE(Icon->Visible());
    EXPECT_FALSE(Icon->Picture()->Empty());
    RECT Frame;
    GetWindowRect(Form->Handle(), &Frame);
    const POINT Tile = Icon->ClientToScreen({Icon->Width() / 4, Icon->Height() * 3 / 8});
    EXPECT_EQ(WindowPixel(Form->Handle(), Tile.X - Frame.Left, Tile.Y - Frame.Top) & 0xFFFFFF, RGB(43, 87, 154));
    std::vector<String> Order;
    for (const char* Name : {"VazGlowButton7", "VazGlowButton9", "VazGlowButton10", "VazGlowButton13", "VazGlowButton11", "VazGlowButton12"}) {
        auto* Button = dynamic_cast<TControl*>(Form->FindComponent(Name));
        ASSERT_NE(Button, nullptr) << Name;
        EXPECT_EQ(Button->Parent(), Form->VazQuickAccessToolBar1) << Name;
        if (!Order.empty()) {
            EXPECT_GT(Button->Left(), dynamic_cast<TControl*>(Form->FindComponent(Order.back()))->Left()) << Name;
        }
        Order.push_back(Name);
    }
    ASSERT_EQ(Pager->VazPageCount(), 5);
    EXPECT_EQ(Pager->ActivePage(), Form->VazPage2);
}

TEST_F(RibbonWindowTest, FileMenuCommandsRunByClicks) {
    ShownForm();
    ClickMenuItem(5);  // "About Shipwright"
    EXPECT_FALSE(Form->VazPreviewMenu1->IsMenuVisible()) << "the menu hides before the command runs";
    EXPECT_EQ(OpenAboutWindows(), 1);

    ClickMenuItem(0);  // "New Update Project"
    const String Name = "Project" + IntToStr(NewProjectCount) + ".SWProj";
    EXPECT_EQ(CurrentProjectName, Name);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), Name + "* - Shipwright");
}

TEST_F(RibbonWindowTest, ARecentEntryOpensItsProject) {
    const std::string File = ShownFormWithRecentProjects();
    TVazPreviewMenuPanel* Panel = OpenFileMenu();
    ASSERT_NE(Panel, nullptr);
    const POINT Entry = Centre(Panel, Panel->GetSubMenuItemRect(1));
    TestMouseMove(Entry);
    TestMouseDown(Entry);
    Step(60);
    TestMouseUp(Entry);
    ProcessPendingMessages();
    EXPECT_EQ(CurrentProjectPath, File);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "project.SWProj - Shipwright");
}

// Without the mouse: Alt shows the key tips of the application button, "F", and of the quick
// access toolbar, "1" to "6"; F opens the menu, whose recent projects the arrows and Enter reach;
// Alt and F together open it as well, and Alt and 6 close the window.
TEST_F(RibbonWindowTest, KeyTipsOpenTheFileMenuAndARecentProject) {
    const std::string File = ShownFormWithRecentProjects();
    TestKeys({VK_MENU});
    Step(60);
    const auto Tip = [](TShortCutHintWindow* Window) { return Window && Window->Visible() ? Window->Caption() : String("-"); };
    EXPECT_EQ(Tip(Form->VazShapeButton1->ShortCutHintWindow()), "F");
    String QuickTips;
    for (const char* Name : {"VazGlowButton7", "VazGlowButton9", "VazGlowButton10", "VazGlowButton13", "VazGlowButton11", "VazGlowButton12"})
        QuickTips += Tip(dynamic_cast<TVazGlowButton*>(Form->FindComponent(Name))->ShortCutHintWindow());
    EXPECT_EQ(QuickTips, "123456");

    TestKeys({'F'});
    Step(TVazCustomShapeButton::ShowMenuDelay + 10);
    ASSERT_TRUE(Form->VazPreviewMenu1->IsMenuVisible());
    TestKeys({VK_ESCAPE});
    ProcessPendingMessages();
    ASSERT_FALSE(Form->VazPreviewMenu1->IsMenuVisible());

    TestKeys({VK_MENU, 'F'});
    Step(TVazCustomShapeButton::ShowMenuDelay + 10);
    ASSERT_TRUE(Form->VazPreviewMenu1->IsMenuVisible());
    TestKeys({VK_RIGHT});  // into the recent projects
    TestKeys({VK_DOWN});
    TestKeys({VK_RETURN});
    ProcessPendingMessages();
    EXPECT_EQ(CurrentProjectPath, File);

    TestKeys({VK_MENU});
    Step(60);
    TestKeys({'6'});  // "Close"
    ProcessPendingMessages();
    EXPECT_FALSE(Form->Visible());
}

// Alt+Down and F4 open the lists of the settings window's look and the main window's target
// directory from the keyboard; the arrow ends "Alt alone", so no key tips follow Alt's release.
TEST_F(RibbonWindowTest, AltDownAndF4OpenTheDropDownListsOfBothWindows) {
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    const std::string File = WriteProject(Project);
    ShownForm();
    ASSERT_TRUE(Form->OpenExistingProject(File));
    Form->filelist->SetSelectedItemIndex(0);
    ProcessPendingMessages();
    Form->OpenSettings();
    TShipwrightSettingsForm* Settings = nullptr;
    for (Integer I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Window = dynamic_cast<TShipwrightSettingsForm*>(Form->Components(I))) Settings = Window;
    ASSERT_NE(Settings, nullptr);
    ProcessPendingMessages();
    const struct {
        TCustomForm* Window;
        TComboBox* List;
    } Cases[] = {{Settings, Settings->ComboBox1}, {Form, Form->ComboBox1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Window->Name());
        if (C.Window == Form) Settings->Close();
        ProcessPendingMessages();
        ASSERT_TRUE(C.List->CanFocus());
        C.List->SetFocus();
        ProcessPendingMessages();
        TestKeys({VK_MENU, VK_DOWN});
        Step(60);
        EXPECT_TRUE(C.List->DroppedDown()) << "Alt+Down";
        EXPECT_TRUE(GetFocus() == C.List->Handle() || IsChild(C.List->Handle(), GetFocus())) << "the focus stays";
        TestKeys({VK_MENU, VK_UP});
        Step(60);
        EXPECT_FALSE(C.List->DroppedDown()) << "Alt+Up";
        TestKeys({VK_F4});
        EXPECT_TRUE(C.List->DroppedDown()) << "F4";
        TestKeys({VK_ESCAPE});
        EXPECT_FALSE(C.List->DroppedDown());
    }
    TVazShapeButton* Button = Form->VazShapeButton1;
    EXPECT_FALSE(Button->ShortCutHintWindow() && Button->ShortCutHintWindow()->Visible()) << "no key tips";
}

// The menu's items of the window's shortcuts name them in their hints.
TEST_F(RibbonWindowTest, MenuItemsNameTheShortcutsInTheirHints) {
    ShownForm();
    TVazPreviewMenuPanel* Panel = OpenFileMenu();
    ASSERT_NE(Panel, nullptr);
    TestMouseMove(Centre(Panel, Panel->GetItemRect(1)));
    ProcessPendingMessages();
    // What the application asks of the Office hint once the mouse has rested on the item.
    THintInfo Info;
    Info.HintControl = Panel;
    String Text = Panel->Hint();
    bool CanShow = true;
    TVazOfficeHint* Hint = Form->VazOfficeHint1;
    Hint->AppShowHint(Text, CanShow, Info);
    EXPECT_TRUE(CanShow);
    EXPECT_EQ(Hint->HintInfo()->Title(), "Open existing Update Project");
    ASSERT_EQ(Hint->HintInfo()->Notes()->Count(), 1);
    EXPECT_EQ(Hint->HintInfo()->Notes()->Strings(0), "Ctrl+O");
}

// The builder's pager fills the window and its pages hold no toolbars: neither a double click on
// the active tab nor Ctrl+F1 minimises it, so a tab click never floats an empty page over it.
TEST_F(RibbonWindowTest, TheRibbonDoesNotMinimise) {
    ShownForm();
    TVazToolBarPager* Pager = Form->VazToolBarPager1;
    const Integer Height = Pager->Height();
    TestDoubleClick(Centre(Pager, Pager->GetTabRect(Form->VazPage2)));
    Step(700);
    EXPECT_TRUE(Pager->Expanded()) << "double click";
    TestKeys({VK_CONTROL, VK_F1});
    ProcessPendingMessages();
    EXPECT_TRUE(Pager->Expanded()) << "Ctrl+F1";
    Click(Centre(Pager, Pager->GetTabRect(Form->VazPage3)));
    EXPECT_EQ(Pager->ActivePage(), Form->VazPage3);
    EXPECT_FALSE(Pager->IsFloatingRibbonShowing());
    EXPECT_EQ(Pager->Height(), Height);
}

TEST_F(RibbonWindowTest, HelpOpensTheAboutWindowAndCloseClosesTheWindow) {
    ShownForm();
    TVazGlowButton* Help = Form->VazToolBarPager1->HelpButton();
    ASSERT_NE(Help, nullptr);
    Click(Centre(Help, Help->ClientRect()));
    EXPECT_EQ(OpenAboutWindows(), 1);

    const TRect Buttons = Form->VazToolBarPager1->GetCaptionButtonsRect();
    Click(Form->VazToolBarPager1->ClientToScreen({Buttons.Right - 6, (Buttons.Top + Buttons.Bottom) / 2}));
    EXPECT_FALSE(Form->Visible());
}

TEST_F(RibbonWindowTest, MinimiseButtonMinimisesAndTheTrayBringsTheWindowBack) {
    ShownForm();
    const TRect Buttons = Form->VazToolBarPager1->GetCaptionButtonsRect();
    Click(Form->VazToolBarPager1->ClientToScreen({Buttons.Left + 6, (Buttons.Top + Buttons.Bottom) / 2}));
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMinimized);
    Form->TrayIcon1->SecondaryActivate(0, 0);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
}

TEST_F(RibbonWindowTest, OptionsOpenTheSettingsWhoseWindows7RestylesBothWindows) {
    ShownForm();
    OpenFileMenu();
    TVazGlowButton* Options = nullptr;
    TPreviewMenuWindow* Menu = Form->VazPreviewMenu1->PreviewMenuWindow();
    ASSERT_NE(Menu, nullptr);
    const std::function<void(TWinControl*)> Find = [&](TWinControl* Parent) {
        for (Integer I = 0; I < Parent->ControlCount(); ++I) {
            if (auto* Button = dynamic_cast<TVazGlowButton*>(Parent->Controls(I)); Button && Button->Caption() == "Options") Options = Button;
            if (auto* Inner = dynamic_cast<TWinControl*>(Parent->Controls(I))) Find(Inner);
        }
    };
    Find(Menu);
    ASSERT_NE(Options, nullptr);
    Click(Centre(Options, Options->ClientRect()));
    TShipwrightSettingsForm* Settings = nullptr;
    for (Integer I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Window = dynamic_cast<TShipwrightSettingsForm*>(Form->Components(I))) Settings = Window;
    ASSERT_NE(Settings, nullptr);
    EXPECT_EQ(Settings->VazToolBarPager1->Caption()->Caption(), "Vexon Shipwright Settings");
    EXPECT_EQ(Settings->VazToolBarPager1->CaptionButtons(), TCaptionButtons{TCaptionButton::cbClose});
    EXPECT_EQ(Settings->VazFormStyler1->AppColor(), TColor(14917120));

    Settings->ComboBox1->SetItemIndex(10);  // "Windows 7"
    Settings->ComboBox1Change(Settings->ComboBox1);
    ProcessPendingMessages();
    for (TVazToolBarForm* Window : {static_cast<TVazToolBarForm*>(Form), static_cast<TVazToolBarForm*>(Settings)}) {
        auto* Styler = dynamic_cast<TVazToolBarOfficeStyler*>(Window->FindComponent("VazToolBarOfficeStyler1"));
        ASSERT_NE(Styler, nullptr);
        EXPECT_EQ(Styler->Style(), TToolBarStyle::bsWindows7) << Window->Name();
        EXPECT_FALSE(Window->InFlatLook()) << Window->Name();
    }
    EXPECT_FALSE(Form->VazToolBarPager1->FItones);
    EXPECT_EQ(CurrentProjectName, "") << "nothing else changed";
}

}  // namespace

namespace {

// Leaving the flat look re-creates the window; entering it again too.
TEST_F(RibbonWindowTest, ALookChangeKeepsTheProjectFocusAndPlace) {
    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt"), TTestEntry("data.dll")};
    const std::string File = WriteProject(Project);
    ShownForm();
    ASSERT_TRUE(Form->OpenExistingProject(File));
    Form->SetBounds(40, 30, Form->Width(), Form->Height());
    Form->descrip->SetFocus();
    ProcessPendingMessages();
    const TRect Place = Form->BoundsRect();
    for (Integer Look : {4, 10, -1}) {
        SCOPED_TRACE(Look);
        if (Look < 0) Form->VazFormStyler1->SetStyle(TVexonStyle::tsOffice2016White);
        else Form->ApplyStyle(Look);
        ProcessPendingMessages();
        EXPECT_EQ(Form->InFlatLook(), Look < 0);
        EXPECT_EQ(CurrentProjectPath, File);
        EXPECT_EQ(Form->filelist->Items()->Count(), 2);
        EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "project.SWProj - Shipwright");
        EXPECT_EQ(Form->BoundsRect(), Place);
        EXPECT_EQ(Form->ActiveControl(), Form->descrip);
        EXPECT_TRUE(Form->Visible());
    }
}

}  // namespace
