// Every window of the builder on a screen of 96, 144 and 192 dpi: each is kept as a picture in the
// build folder, and each caption is measured against its room in the font it is drawn with.
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/UAboutForm.h"
#include "builder/USettingsForm.h"
#include "platform/forms/PngImage.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "ribbon/VazPreviewMenuPanel.h"
#include "tests/builder/BuilderFixture.h"
#include "tests/support/Ink.h"

namespace {

class ScreenScaleTest : public BuilderTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        FOldClock = SetClock(&FClock);
        FMonitors = GetMonitors();
        std::vector<TMonitorArea> Monitors = FMonitors;
        for (TMonitorArea& M : Monitors) M.PixelsPerInch = Dpi();
        SetMonitors(Monitors);
        TTestProject Project;
        Project.Entries = {TTestEntry("readme.txt"), TTestEntry("data.dll", {"data.dll", "notes.txt"})};
        OpenForm();
        ASSERT_TRUE(Form->OpenExistingProject(WriteProject(Project)));
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        BuilderTest::TearDown();
        SetMonitors(FMonitors);
        SetClock(FOldClock);
    }

    static int Dpi() { return GetParam(); }
    static std::string Picture(const std::string& Name) {
        return SHIPWRIGHT_BINARY_DIR "/builder-" + Name + "-" + std::to_string(Dpi()) + "dpi.png";
    }
    // The window's 96 dpi size on this screen.
    static Integer Scaled(Integer Size) { return MulDiv(Size, Dpi(), 96); }

    // Text in Font as a canvas on this screen measures it (one made now: a font takes the
    // screen's resolution when it is made).
    static TSize Extent(TFont* Font, const String& Text) {
        TBitmap Measure;
        Measure.Canvas()->Font()->Assign(Font);
        return Measure.Canvas()->TextExtent(Text);
    }
    // Text in Font on one line within Room: no cut, no wrap.
    static void ExpectFits(TFont* Font, const String& Text, const TRect& Room) {
        const TSize Size = Extent(Font, Text);
        EXPECT_LE(Size.cx, Room.Width()) << '"' << Text << "\" at " << Dpi() << " dpi";
        EXPECT_LE(Size.cy, Room.Height()) << '"' << Text << "\" at " << Dpi() << " dpi";
    }
    // Every label, check box and button of Window: its caption within the control as far as its
    // parent shows it, past the box of a check box.
    static void ExpectCaptionsFit(TCustomForm* Window) {
        for (Integer I = 0; I < Window->ComponentCount(); ++I) {
            auto* Control = dynamic_cast<TControl*>(Window->Components(I));
            if (!dynamic_cast<TLabel*>(Control) && !dynamic_cast<TVazGlowButton*>(Control) &&
                !dynamic_cast<TVazOfficeCheckBox*>(Control))
                continue;
            TRect Room = Control->BoundsRect();
            Room.Right = std::min(Room.Right, Control->Parent()->ClientWidth());
            Room.Bottom = std::min(Room.Bottom, Control->Parent()->ClientHeight());
            if (dynamic_cast<TVazOfficeCheckBox*>(Control)) Room.Left += Scaled(16);
            if (!Control->Caption().empty()) ExpectFits(Control->Font(), Control->Caption(), Room);
        }
    }
    // Window as shown, kept as a picture, with its captions measured.
    static void ExpectWindowReads(TCustomForm* Window, const std::string& Name) {
        ProcessPendingMessages();
        EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Picture(Name)));
        ExpectCaptionsFit(Window);
    }
    template <typename T>
    T* Owned() {
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* Found = dynamic_cast<T*>(Form->Components(I))) return Found;
        return nullptr;
    }

    std::vector<TMonitorArea> FMonitors;
    TManualClock FClock;
    TClock* FOldClock = nullptr;
};

// Entries, the recent list's heading and "Options" in the menu's own scale of its own fonts: about
// the window's text, each on one line in its row or button.
TEST_P(ScreenScaleTest, ApplicationMenuReadsAsTheWindowDoes) {
    Form->VazShapeButton1->Click();
    for (int I = 0; I < 10 && !Form->VazPreviewMenu1->IsMenuVisible(); ++I) AdvanceClock(50);
    ASSERT_TRUE(Form->VazPreviewMenu1->IsMenuVisible());
    TPreviewMenuWindow* Window = Form->VazPreviewMenu1->PreviewMenuWindow();
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Picture("menu")));
    auto* Panel = static_cast<TVazPreviewMenuPanel*>(Window->PreviewMenuPanel());

    TFont Font;
    Font.Assign(Form->VazPreviewMenu1->CurrentStyler()->MenuItemAppearance()->Font());
    Font.SetSize(Integer(Round(Font.Size() * Double(Form->VazPreviewMenu1->DPIScale()))));
    EXPECT_LE(Extent(&Font, "Ag").cy * 4, Extent(Form->Font(), "Ag").cy * 5) << "about the window's text";
    for (Integer I = 0; I < Form->VazPreviewMenu1->MenuItems()->Count(); ++I)
        ExpectFits(&Font, Form->VazPreviewMenu1->MenuItems()->GetItem(I)->Caption(), Panel->GetItemRect(I));
    ASSERT_EQ(Panel->ButtonList().size(), 1u);
    TVazGlowButton* Options = Panel->ButtonList().front();
    ExpectFits(Options->Font(), Options->Caption(), Options->ClientRect());
    Form->VazPreviewMenu1->HideMenu();
}

// The settings and about windows: labels, check boxes and buttons in the main window's font, each
// caption whole.
TEST_P(ScreenScaleTest, SettingsWindowCaptionsFit) {
    Form->OpenSettings();
    auto* Settings = Owned<TShipwrightSettingsForm>();
    ASSERT_NE(Settings, nullptr);
    ExpectWindowReads(Settings, "settings");
    EXPECT_EQ(Settings->Font()->Height(), Form->Font()->Height());
}

// The "Style:" list, open: a row of the text's height for each look, the list as high as the rows
// it shows, and a click on its last row chooses that look. Kept as a picture of the window with
// its list, as a user sees them.
TEST_P(ScreenScaleTest, SettingsStyleListOpensWithRowsOfItsText) {
    Form->OpenSettings();
    auto* Settings = Owned<TShipwrightSettingsForm>();
    ASSERT_NE(Settings, nullptr);
    ProcessPendingMessages();
    TComboBox* Style = Settings->ComboBox1;
    Style->SetFocus();
    TestKeys({VK_MENU, VK_DOWN});
    ProcessPendingMessages();
    ASSERT_TRUE(Style->DroppedDown());
    const Integer Row = Style->ItemHeight();
    EXPECT_GE(Row, Extent(Style->Font(), "Ag").cy);
    RECT Open;
    ASSERT_TRUE(Style->Perform(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&Open)));
    EXPECT_EQ(Open.Bottom - Open.Top, Style->DropDownCount() * Row + 2);

    RECT Window;
    GetWindowRect(Settings->Handle(), &Window);
    TBitmap Sheet(Window.Right - Window.Left, std::max(Window.Bottom, Open.Bottom) - Window.Top);
    const auto Shoot = [&](HWND Wnd, const RECT& At) {
        TBitmap Shot(At.Right - At.Left, At.Bottom - At.Top);
        PrintWindow(Wnd, Shot.Canvas()->Handle(), 0);
        Sheet.Canvas()->Draw(At.Left - Window.Left, At.Top - Window.Top, &Shot);
    };
    Shoot(Settings->Handle(), Window);
    Shoot(WindowFromPoint({Open.Left + 4, Open.Top + 4}), Open);
    TPngImage Png;
    Png.Assign(&Sheet);
    Png.SaveToFile(Picture("settings-style-open"));

    const Integer Last = Style->DropDownCount() - 1;
    TestClick({Open.Left + 20, Open.Top + 1 + Last * Row + Row / 2});
    ProcessPendingMessages();
    EXPECT_FALSE(Style->DroppedDown());
    EXPECT_EQ(Style->ItemIndex(), Last);
    EXPECT_EQ(Style->Text(), "Windows XP");
}

TEST_P(ScreenScaleTest, AboutWindowCaptionsFit) {
    Form->ShowAbout();
    auto* About = Owned<TShipwrightAboutForm>();
    ASSERT_NE(About, nullptr);
    ExpectWindowReads(About, "about");
    EXPECT_EQ(About->VazGlowButton1->Font()->Height(), Form->Font()->Height()) << "\"Ok\" in the window's font";
}

// The side tabs of "Global Settings" hold their captions whole, in the tab font at the pager's scale.
TEST_P(ScreenScaleTest, GlobalSettingsSideTabsHoldTheirCaptions) {
    Form->VazToolBarPager1->SetActivePage(Form->VazPage1);
    ProcessPendingMessages();
    EXPECT_TRUE(WriteWindowToPng(Form->Handle(), Picture("global-settings")));
    TVazOfficePager* Pager = Form->VazOfficePager1;
    TFont Font;
    Font.Assign(Pager->CurrentTabAppearance()->Font());
    Font.SetHeight(Integer(Round(Font.Height() * Double(Pager->DPIScale()))));
    for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
        const TRect Tab = Pager->GetTabRect(I);
        ExpectFits(&Font, Pager->VazPages(I)->Caption(), TRect(Tab.Left + 4, Tab.Top, Tab.Right - 4, Tab.Bottom));
    }
}

// The arrows of the lists' and the date box's buttons grow with the screen as the boxes do, from
// their widths at 96 dpi: the Files page's "Target directory" list (7), the Version page's date box
// (7, on a button as much wider as the box is higher), its time box's up and down arrows (3) and its
// two lists (5), and the settings window's "Style:" list (7). Measured within each button, inside
// its edges.
TEST_P(ScreenScaleTest, DropDownArrowsGrowWithTheirBoxes) {
    const auto ExpectArrow = [](TControl* Control, const TRect& Button, Integer WidthAt96) {
        SCOPED_TRACE(testing::Message() << Control->ClassName() << ' ' << Control->Name() << " at " << Dpi() << " dpi");
        const TRect Ink = InkIn(Control, {Button.Left + 2, Button.Top + 2, Button.Right - 2, Button.Bottom - 2});
        EXPECT_NEAR(Ink.Width(), WidthAt96 * Dpi() / 96.0, Dpi() / 96.0);
        EXPECT_GE(Ink.Height(), (WidthAt96 + 1) / 2 * Dpi() / 96);
    };
    // A classic combo button, as wide as a scroll bar, at the right of Control's client area.
    const auto ScrollButton = [](TControl* Control, Integer Top, Integer Bottom) {
        const Integer Right = Control->ClientWidth();
        return TRect{Right - GetSystemMetrics(SM_CXVSCROLL), Top, Right, Bottom};
    };
    Form->VazToolBarPager1->SetActivePage(Form->VazPage2);
    ExpectArrow(Form->ComboBox1, ScrollButton(Form->ComboBox1, 0, Form->ComboBox1->ClientHeight()), 7);

    Form->VazToolBarPager1->SetActivePage(Form->VazPage1);
    EXPECT_TRUE(WriteWindowToPng(Form->Handle(), Picture("version")));
    TSmoothEditButton* DateButton = Form->datetimepicker1->Button();
    EXPECT_EQ(DateButton->Width(), Scaled(16));
    ExpectArrow(DateButton, DateButton->ClientRect(), 7);
    TDateTimePicker* Time = Form->DateTimePicker2;
    const Integer Half = Time->ClientHeight() / 2;
    ExpectArrow(Time, ScrollButton(Time, 0, Half), 3);
    ExpectArrow(Time, ScrollButton(Time, Half, 2 * Half), 3);
    for (TVazOfficeComboBox* List : {Form->UpdateListLocal, Form->UpdateList}) {
        const Integer Right = List->ClientWidth() - 1, Width = Integer(Round(List->Button()->Width() * Dpi() / 96.0));
        const TRect Button{Right - Width, 1, Right, List->ClientHeight() - 2};
        ExpectArrow(List, Button, 5);
    }

    Form->OpenSettings();
    auto* Settings = Owned<TShipwrightSettingsForm>();
    ASSERT_NE(Settings, nullptr);
    ProcessPendingMessages();
    TComboBox* Style = Settings->ComboBox1;
    ExpectArrow(Style, ScrollButton(Style, 0, Style->ClientHeight()), 7);
}

// The file list's rows hold their names and the CAB picture, the status bar's panels their texts,
// and the build page's bars their percentages, each grown with the window.
TEST_P(ScreenScaleTest, MainWindowRowsPanelsAndBarsGrowWithTheirText) {
    EXPECT_TRUE(WriteWindowToPng(Form->Handle(), Picture("files")));
    TVazSmoothListBox* List = Form->filelist;
    ASSERT_EQ(List->Items()->Count(), 4) << "two entries, the second with its two members";
    EXPECT_EQ(List->ItemAppearance()->Height(), Scaled(40));
    for (Integer I = 0; I < List->Items()->Count(); ++I) {
        TVazSmoothListBoxItem* Item = List->Items()->Items(I);
        EXPECT_EQ(List->ItemAppearance()->Height(), Scaled(40));
        EXPECT_GE(List->ItemAppearance()->Height(), 2 * Extent(Item->NotesFont(), Item->Notes()).cy);
    }
    EXPECT_EQ(List->Items()->Items(1)->GraphicRightHeight(), Scaled(32)) << "the CAB picture";
    // Its expand picture as reopened, scaled as Add to Cab scales the collapse picture.
    EXPECT_EQ(List->Items()->Items(1)->GraphicLeftWidth(), Scaled(12));
    EXPECT_EQ(List->Items()->Items(1)->GraphicLeftHeight(), Scaled(12));

    TVazOfficeStatusBar* Bar = Form->VazOfficeStatusBar1;
    Integer Right = 0;
    for (Integer I = 0; I < Bar->Panels()->Count(); ++I) Right += Bar->Panels()->Items(I)->Width();
    EXPECT_LE(Right, Bar->ClientWidth()) << "the product line stays on the bar";
    EXPECT_EQ(Bar->Panels()->Items(1)->Width(), Scaled(120));

    Form->VazToolBarPager1->SetActivePage(Form->VazPage3);
    ProcessPendingMessages();
    EXPECT_TRUE(WriteWindowToPng(Form->Handle(), Picture("update-process")));
    for (TVazProgressBar* Gauge : {Form->VazProgressBar1, Form->VazProgressBar2}) {
        const TSize Text = Extent(Gauge->Font(), "100%");
        EXPECT_GE(Text.cy, Extent(Form->Font(), "Ag").cy) << "the percentage reads beside the labels";
        EXPECT_LE(Text.cy, Gauge->Height());
    }
}

// Every look of the settings list, chosen there and so taken by both windows while they show, then
// kept with "Ok" and found by a settings window opened anew: the main window's "Global Settings"
// tab and the settings window's "Shipwright environment" tab write their captions as large as the
// windows' text (the same words in the form's font).
TEST_P(ScreenScaleTest, EveryLookOfTheSettingsListWritesItsTabsAsLargeAsTheText) {
    const auto ExpectTabAsText = [](TCustomForm* Window, TVazToolBarPager* Pager, TVazPage* Page) {
        ASSERT_EQ(Pager->ActivePage(), Page);
        const TRect Tab = Pager->GetTabRect(Pager->ActivePageIndex());
        const TRect Ink = InkIn(Pager, {Tab.Left + 3, Tab.Top + 4, Tab.Right - 3, Tab.Bottom - 4});
        const Integer Text = Extent(Window->Font(), Page->Caption()).cx;
        EXPECT_NEAR(Ink.Width(), Text, 0.1 * Text) << '"' << Page->Caption() << "\" in " << Window->Caption();
    };
    const auto OpenedSettings = [this] {
        Form->OpenSettings();
        ProcessPendingMessages();
        TShipwrightSettingsForm* Newest = nullptr;
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* Found = dynamic_cast<TShipwrightSettingsForm*>(Form->Components(I))) Newest = Found;
        return Newest;
    };
    Form->VazToolBarPager1->SetActivePage(Form->VazPage1);
    TShipwrightSettingsForm* Settings = OpenedSettings();
    ASSERT_NE(Settings, nullptr);
    const Integer Looks = Settings->ComboBox1->Items()->Count();
    Settings->VazGlowButton2Click(Settings);
    for (Integer Look = 0; Look < Looks; ++Look) {
        Settings = OpenedSettings();
        String Name = Settings->ComboBox1->Items()->Strings(Look);
        SCOPED_TRACE(Name);
        Settings->ComboBox1->SetItemIndex(Look);
        Settings->ComboBox1->OnChange(Settings->ComboBox1);
        ProcessPendingMessages();
        std::replace(Name.begin(), Name.end(), ' ', '-');
        EXPECT_TRUE(WriteWindowToPng(Form->Handle(), Picture("main-" + LowerCase(Name))));
        ExpectTabAsText(Form, Form->VazToolBarPager1, Form->VazPage1);
        ExpectTabAsText(Settings, Settings->VazToolBarPager1, Settings->VazPage1);
        Settings->VazGlowButton1Click(Settings);
        TShipwrightSettingsForm* Reopened = OpenedSettings();
        ASSERT_NE(Reopened, Settings);
        EXPECT_EQ(Reopened->ComboBox1->ItemIndex(), Look);
        EXPECT_TRUE(WriteWindowToPng(Reopened->Handle(), Picture("settings-" + LowerCase(Name))));
        ExpectTabAsText(Reopened, Reopened->VazToolBarPager1, Reopened->VazPage1);
        Reopened->VazGlowButton2Click(Reopened);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScreenScaleTest, ::testing::Values(96, 144, 192),
                         [](const ::testing::TestParamInfo<int>& Info) { return std::to_string(Info.param); });

}  // namespace
