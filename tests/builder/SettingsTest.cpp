#include <gtest/gtest.h>

#include "builder/USettingsForm.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "tests/builder/BuilderFixture.h"
#include "platform/user/UserTesting.h"

namespace {

class SettingsTest : public BuilderTest {
protected:
    String IniFile() const { return Settings.File("VexonSoftware/Shipwright.ini"); }
    String Read(const String& Section, const String& Key) { return TMemIniFile(IniFile()).ReadString(Section, Key, "<none>"); }
    void WriteSettings(const std::string& Text) { Settings.Write("VexonSoftware/Shipwright.ini", Text); }

    // The settings windows the main window owns, newest last.
    std::vector<TShipwrightSettingsForm*> SettingsWindows() {
        std::vector<TShipwrightSettingsForm*> Result;
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* Window = dynamic_cast<TShipwrightSettingsForm*>(Form->Components(I))) Result.push_back(Window);
        return Result;
    }
    TShipwrightSettingsForm* OpenSettingsWindow() {
        Form->OpenSettings();
        return SettingsWindows().empty() ? nullptr : SettingsWindows().back();
    }
};

TEST_F(SettingsTest, MainWindowWritesItsFallbacksAndKeepsAnExistingGuide) {
    OpenForm();
    Form->InitProjectVariables();
    const String ProgramFolder = ExtractFilePath(GetModuleName(nullptr));
    EXPECT_EQ(Read("Project Settings", "ShipwrightProjectPath"), Settings.File("VexonSoftware"));
    EXPECT_EQ(Read("Project Settings", "DevGuide"), ProgramFolder + "Shipwright - QuickStartGuide.pdf");
    EXPECT_EQ(ProjectFolder, Settings.File("VexonSoftware"));
    EXPECT_FALSE(UpdateEnabled) << "no update address, no check";

    Files.Write("guide.pdf", "%PDF");
    WriteSettings("[Project Settings]\nDevGuide=" + Files.File("guide.pdf") + "\nShipwrightProjectPath=" + Files.Path() +
                  "\nUpdateAddress=http://127.0.0.1:1/Shipwright.inf\n");
    Form->InitProjectVariables();
    EXPECT_EQ(DevGuidePath, Files.File("guide.pdf"));
    EXPECT_EQ(ProjectFolder, Files.Path());
    EXPECT_TRUE(UpdateEnabled);
    EXPECT_EQ(Form->NetUpdate1->URL(), "http://127.0.0.1:1/Shipwright.inf");
}

// The main window writes the whole file back: one written by an earlier version, values in quotes
// and all, stays as it was.
TEST_F(SettingsTest, AFileWrittenEarlierIsWrittenBackAsItWas) {
    Files.Write("My Guide/guide.pdf", "%PDF");
    const std::string Earlier = "[Project Settings]\r\nShipwrightProjectPath=" + Files.Path() + "\r\nDevGuide=" +
                                Files.File("My Guide/guide.pdf") + "\r\nUpdateEnabled=0\r\n\r\n"
                                "[Tools]\r\nEditor=\"/opt/My Editor/edit\"\r\n\r\n"
                                "[Recent Projects]\r\na.SWProj=/work/a.SWProj\r\n\r\n";
    WriteSettings(Earlier);
    OpenForm();
    Form->InitProjectVariables();
    EXPECT_EQ(DevGuidePath, Files.File("My Guide/guide.pdf"));
    EXPECT_EQ(ReadFileText(IniFile()), Earlier);
}

TEST_F(SettingsTest, SelfUpdateCheckAsksTheConfiguredServerOnlyWhenAnAddressIsSet) {
    THttpServerFixture Server;
    Server.Start();
    OpenForm();
    Form->FormShow(Form);
    EXPECT_TRUE(Server.RequestLog().empty());

    WriteSettings("[Project Settings]\nUpdateAddress=" + Server.Url("/public/temp/Shipwright.inf") + "\n");
    Form->FormShow(Form);
    const std::vector<std::string> Requests = Server.RequestLog();
    ASSERT_FALSE(Requests.empty());
    EXPECT_EQ(Requests.front().rfind("GET /public/temp/Shipwright.inf", 0), 0u) << Requests.front();
}

// Without the mouse: Tab goes from the look to both check boxes, "Ok" and "Cancel", and Space on
// "Cancel" closes the window.
TEST_F(SettingsTest, TabReachesTheCheckBoxesAndTheButtons) {
    OpenForm();
    Form->Show();
    TShipwrightSettingsForm* Window = OpenSettingsWindow();
    ASSERT_NE(Window, nullptr);
    ProcessPendingMessages();
    Window->ComboBox1->SetFocus();
    std::vector<TWinControl*> Stops;
    for (int I = 0; I < 4; ++I) {
        TestKeys({VK_TAB});
        Stops.push_back(Window->ActiveControl());
    }
    EXPECT_EQ(Stops, (std::vector<TWinControl*>{Window->VazOfficeCheckBox1, Window->VazOfficeCheckBox2,
                                                Window->VazGlowButton1, Window->VazGlowButton2}));
    TestKeys({VK_SPACE});
    ProcessPendingMessages();
    EXPECT_FALSE(Window->Visible());
}

TEST_F(SettingsTest, WindowReadsTheFileAndOkWritesItsKeysKeepingTheRecentProjects) {
    WriteSettings("[Project Settings]\nShipwrightProjectPath=" + Files.Path() +
                  "\nUpdateEnabled=0\nUpdateAddress=http://127.0.0.1:1/x.inf\n[Shipwright Environment]\nStyle=2\n"
                  "[Recent Projects]\na.SWProj=/work/a.SWProj\n");
    OpenForm();
    TShipwrightSettingsForm* Window = OpenSettingsWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Caption(), "Shipwright Settings");
    EXPECT_EQ(Window->Edit1->Text(), Files.Path());
    EXPECT_FALSE(Window->VazOfficeCheckBox1->Checked());
    EXPECT_FALSE(Window->VazOfficeCheckBox2->Checked());
    EXPECT_EQ(Window->ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(Window->VazFormStyler1->Style(), TVexonStyle::tsOffice2003Olive);

    Form->OpenSettings();
    EXPECT_EQ(SettingsWindows().size(), 1u) << "one settings window at a time";

    Window->ComboBox1->SetItemIndex(10);
    Window->ComboBox1Change(Window->ComboBox1);
    EXPECT_EQ(Window->VazFormStyler1->Style(), TVexonStyle::tsWindows7);
    EXPECT_EQ(Form->VazFormStyler1->Style(), TVexonStyle::tsWindows7) << "the main window follows the message";

    Window->Edit3->SetText(Files.File("guide.pdf"));
    Window->VazOfficeCheckBox2->SetChecked(true);
    Window->VazGlowButton1Click(Window->VazGlowButton1);
    EXPECT_EQ(Read("Shipwright Environment", "Style"), "10");
    EXPECT_EQ(Read("Windows 7 Scenic Ribbon", "Style"), "1");
    EXPECT_EQ(Read("Project Settings", "UpdateEnabled"), "0");
    EXPECT_EQ(Read("Recent Projects", "a.SWProj"), "/work/a.SWProj");
    EXPECT_EQ(Read("Project Settings", "UpdateAddress"), "http://127.0.0.1:1/x.inf");
    // Closing made the main window read the file again, which replaced the missing guide.
    EXPECT_EQ(Read("Project Settings", "DevGuide"), ExtractFilePath(GetModuleName(nullptr)) + "Shipwright - QuickStartGuide.pdf");
    EXPECT_FALSE(Window->Visible());

    ASSERT_NE(OpenSettingsWindow(), Window) << "closed, the window opens anew";
    EXPECT_EQ(SettingsWindows().size(), 2u);
}

TEST_F(SettingsTest, MissingFolderTurnsRedCancelWritesNothingAndNoLookWritesMinusOne) {
    WriteSettings("[Project Settings]\nShipwrightProjectPath=" + Files.File("gone") + "\n");
    OpenForm();
    TShipwrightSettingsForm* Window = OpenSettingsWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Edit1->Text(), "Directory does not exist !");
    EXPECT_EQ(Window->Edit1->Font()->Color(), clRed);
    EXPECT_EQ(Window->VazFormStyler1->Style(), TVexonStyle::tsOffice2016White) << "no look chosen";

    Window->VazGlowButton2Click(Window->VazGlowButton2);
    const String Fallback = Settings.File("VexonSoftware");
    EXPECT_EQ(Read("Project Settings", "ShipwrightProjectPath"), Fallback) << "the main window mends the missing folder";

    Window = OpenSettingsWindow();
    Window->Edit1->SetText(Files.Path());
    Window->VazGlowButton2Click(Window->VazGlowButton2);
    EXPECT_EQ(Read("Project Settings", "ShipwrightProjectPath"), Fallback) << "Cancel writes nothing";

    Window = OpenSettingsWindow();
    Window->Edit1->SetText(Files.Path());
    Window->VazGlowButton1Click(Window->VazGlowButton1);
    EXPECT_EQ(Read("Shipwright Environment", "Style"), "-1");
    EXPECT_EQ(Read("Project Settings", "ShipwrightProjectPath"), Files.Path());
}

// "..." opens Browse For Folder at the field's folder, or at the nearest parent of it that exists;
// a field with no folder to be found leaves the browser where it opened before.
TEST_F(SettingsTest, FolderBrowserOpensAtTheFieldsFolder) {
    Files.Write("projects/keep.txt", "x");
    OpenForm();
    Form->Show();
    TShipwrightSettingsForm* Window = OpenSettingsWindow();
    ASSERT_NE(Window, nullptr);
    const String Projects = Files.File("projects");
    const struct {
        String Field, Opens;
    } Cases[] = {
        {Projects, Projects},
        {Files.File("projects/gone/deeper"), Projects},
        {"Directory does not exist !", Projects},
        {Files.Path(), Files.Path()},
        {"", Files.Path()},
    };
    Application->SetUnattended(false);
    String Shown;
    TApplicationEvents Events(nullptr);
    Events.OnIdle = [&](TObject*, bool&) {
        TCustomForm* Active = Screen->ActiveForm();
        if (!Active || Active == Window || Active == Form) return;
        Shown = Active->Caption();
        TestKeys({VK_RETURN});
    };
    TScopeGuard Restore([] { Application->SetUnattended(true); });
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Field);
        Window->Edit1->SetText(C.Field);
        Shown.clear();
        Window->SpeedButton6Click(Window->SpeedButton6);
        EXPECT_EQ(Shown, "Browse For Folder");
        EXPECT_EQ(Window->Edit1->Text(), C.Opens) << "the folder it opened at, taken as it was";
    }
    Events.OnIdle = nullptr;
}

// Esc closes the window as Cancel does, with nothing written, wherever the focus is; Enter saves
// and closes it as Ok does, wherever the focus is but on "Cancel", which it presses. An open
// drop-down list takes the first of either key to close itself only.
TEST_F(SettingsTest, EscCancelsAndEnterSavesOnceNoListIsOpen) {
    OpenForm();
    Form->Show();
    enum TFocus { OnField, OnList, OnOpenList, OnCancel };
    const struct {
        const char* Name;
        Word Key;
        TFocus Focus;
        bool Saves;
    } Cases[] = {{"Esc on a field", VK_ESCAPE, OnField, false},    {"Esc on a closed list", VK_ESCAPE, OnList, false},
                 {"Esc on an open list", VK_ESCAPE, OnOpenList, false}, {"Enter on a field", VK_RETURN, OnField, true},
                 {"Enter on a closed list", VK_RETURN, OnList, true},  {"Enter on an open list", VK_RETURN, OnOpenList, true},
                 {"Enter on Cancel", VK_RETURN, OnCancel, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteSettings("[Project Settings]\nShipwrightProjectPath=" + Files.Path() + "\n[Shipwright Environment]\nStyle=2\n");
        TShipwrightSettingsForm* Window = OpenSettingsWindow();
        ASSERT_NE(Window, nullptr);
        ProcessPendingMessages();
        Window->Edit1->SetText(Settings.Path());
        Window->ComboBox1->SetItemIndex(5);
        if (C.Focus == OnField) {
            Window->VazToolBarPager1->SetActivePage(Window->VazPage2);
            Window->Edit1->SetFocus();
        } else if (C.Focus == OnCancel) {
            Window->VazGlowButton2->SetFocus();
        } else {
            Window->ComboBox1->SetFocus();
        }
        if (C.Focus == OnOpenList) {
            TestKeys({VK_F4});
            ASSERT_TRUE(Window->ComboBox1->DroppedDown());
            TestKeys({C.Key});
            EXPECT_FALSE(Window->ComboBox1->DroppedDown());
            EXPECT_TRUE(Window->Visible()) << "the first key closes the list only";
        }
        TestKeys({C.Key});
        ProcessPendingMessages();
        EXPECT_FALSE(Window->Visible());
        EXPECT_EQ(Read("Project Settings", "ShipwrightProjectPath"), C.Saves ? Settings.Path() : Files.Path());
        EXPECT_EQ(Read("Shipwright Environment", "Style"), C.Saves ? "5" : "2");
    }
}

// Esc on the open list of looks puts back the look it opened with, in both windows, and so does
// Cancel after a look was tried; with no look chosen, that is the look the windows have without one.
TEST_F(SettingsTest, EscOnTheListAndCancelPutBackTheLookItOpenedWith) {
    OpenForm();
    Form->Show();
    const struct {
        const char* Saved;
        Integer Index;
    } Cases[] = {{"[Project Settings]\n", -1}, {"[Shipwright Environment]\nStyle=2\n", 2}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Saved);
        WriteSettings(C.Saved);
        Form->InitProjectVariables();
        const TVexonStyle Saved = SettingsStyle(C.Index);
        TShipwrightSettingsForm* Window = OpenSettingsWindow();
        ASSERT_NE(Window, nullptr);
        ProcessPendingMessages();
        Window->ComboBox1->SetFocus();
        TestKeys({VK_F4, VK_DOWN, VK_DOWN});
        ASSERT_TRUE(Window->ComboBox1->DroppedDown());
        ASSERT_NE(Form->VazFormStyler1->Style(), Saved) << "the look under the cursor is tried";
        TestKeys({VK_ESCAPE});
        EXPECT_FALSE(Window->ComboBox1->DroppedDown());
        EXPECT_EQ(Window->ComboBox1->ItemIndex(), C.Index);
        EXPECT_EQ(Window->VazFormStyler1->Style(), Saved);
        EXPECT_EQ(Form->VazFormStyler1->Style(), Saved);

        TestKeys({VK_DOWN});
        ASSERT_NE(Form->VazFormStyler1->Style(), Saved);
        Window->VazGlowButton2Click(Window->VazGlowButton2);
        EXPECT_EQ(Form->VazFormStyler1->Style(), Saved) << "Cancel";
    }
}

// Made in a saved look, the window has the ribbon's caption only: no system title bar above it.
TEST_F(SettingsTest, WindowMadeInEverySavedLookHasOneCaption) {
    OpenForm();
    for (Integer Index = 0; Index < 12; ++Index) {
        WriteSettings("[Shipwright Environment]\nStyle=" + IntToStr(Index) + "\n");
        TShipwrightSettingsForm* Window = OpenSettingsWindow();
        ASSERT_NE(Window, nullptr);
        ProcessPendingMessages();
        EXPECT_EQ(Window->VazFormStyler1->Style(), SettingsStyle(Index));
        EXPECT_EQ(GetWindowLongPtr(Window->Handle(), GWL_STYLE) & WS_CAPTION, 0) << Index;
        RECT Frame;
        GetWindowRect(Window->Handle(), &Frame);
        EXPECT_EQ(Window->ClientToScreen({0, 0}).Y, Frame.Top) << Index << ": the ribbon's caption is the window's top";
        Window->VazGlowButton2Click(Window->VazGlowButton2);
    }
}

TEST(SettingsStyles, IndexesMapToTheirLooksAndOthersToOffice2016White) {
    const std::pair<Integer, TVexonStyle> Cases[] = {
        {0, TVexonStyle::tsOffice2003Blue},    {4, TVexonStyle::tsOffice2007Luna},    {7, TVexonStyle::tsWindowsXP},
        {10, TVexonStyle::tsWindows7},         {11, TVexonStyle::tsTerminal},         {-1, TVexonStyle::tsOffice2016White},
        {12, TVexonStyle::tsOffice2016White}};
    for (const auto& [Index, Expected] : Cases) EXPECT_EQ(SettingsStyle(Index), Expected) << Index;
}

}  // namespace
