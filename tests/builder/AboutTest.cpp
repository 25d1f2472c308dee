#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "builder/UAboutForm.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "platform/win/VersionStamp.h"
#include "tests/builder/BuilderFixture.h"

// The about window shows the version record of the running program: this one.
SHIPWRIGHT_VERSION_STAMP(1, 2, 3, 4, {"FileVersion", "1.2.3.4"})

namespace {

class AboutTest : public BuilderTest {
protected:
    std::vector<TShipwrightAboutForm*> AboutWindows() {
        std::vector<TShipwrightAboutForm*> Result;
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* Window = dynamic_cast<TShipwrightAboutForm*>(Form->Components(I))) Result.push_back(Window);
        return Result;
    }
};

TEST_F(AboutTest, OneWindowAtATimeWithTheProgramsVersionAndTheMainWindowsLook) {
    OpenForm();
    Form->VazFormStyler1->SetStyle(TVexonStyle::tsWindows7);
    Form->ShowAbout();
    Form->VazToolBarPager1->OnHelpClick(Form->VazToolBarPager1);
    ASSERT_EQ(AboutWindows().size(), 1u);
    TShipwrightAboutForm* About = AboutWindows().front();
    EXPECT_EQ(About->Caption(), "Shipwright About");
    EXPECT_EQ(About->VersionLabel->Caption(), "version : 1.2.3.4");
    EXPECT_EQ(About->VazFormStyler1->Style(), TVexonStyle::tsWindows7);
    EXPECT_EQ(About->VazPanel1->BorderColor(), clBlack);
    EXPECT_EQ(About->VazPanel1->BorderWidth(), 1);
    EXPECT_EQ(About->VazPanel1->Styler(), About->VazPanelStyler1);
    EXPECT_EQ(About->VazPanelStyler1->Style(), TVazPanelStyle::psWindows7) << "the form styler reaches the panel's";
    ASSERT_TRUE(WriteWindowToPng(About->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-about.png"));

    About->VazGlowButton1Click(About->VazGlowButton1);
    EXPECT_FALSE(About->Visible());
    Form->VazPreviewMenu1->MenuItems()->GetItem(5)->OnClick(Form);
    EXPECT_EQ(AboutWindows().size(), 2u) << "after Ok it opens again";
}

// The window has the keyboard on its Ok button: Space or Enter presses it, Esc closes the window too.
TEST_F(AboutTest, TheWindowIsClosedByKeyboard) {
    OpenForm();
    for (const int Key : {VK_ESCAPE, VK_SPACE}) {
        SCOPED_TRACE(Key);
        Form->ShowAbout();
        TShipwrightAboutForm* About = AboutWindows().back();
        ProcessPendingMessages();
        EXPECT_EQ(About->ActiveControl(), About->VazGlowButton1);
        TestKeys({Key});
        ProcessPendingMessages();
        EXPECT_FALSE(About->Visible());
    }
}

TEST_F(AboutTest, DevelopersGuideOpensThroughTheLinkOpenerOrSaysItIsMissing) {
    OpenForm();
    DevGuidePath = Files.File("missing.pdf");
    testing::internal::CaptureStderr();
    Form->VazPreviewMenu1->MenuItems()->GetItem(6)->OnClick(Form);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("The developers guide can not be found"), std::string::npos);
    EXPECT_EQ(Form->VazTaskDialog1->CommonButtons(),
              (TCommonButtons{TCommonButton::cbYes, TCommonButton::cbNo}));

    // A stand-in opener first on the search path records what it was asked to open.
    Temp.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$*\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                               "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n");
    chmod(Temp.File("bin/xdg-open").c_str(), 0755);
    const std::string Path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (Temp.File("bin") + ":" + Path).c_str(), 1);
    Files.Write("-guide.pdf", "%PDF");
    DevGuidePath = Files.File("-guide.pdf");
    Form->OpenDevGuide();
    setenv("PATH", Path.c_str(), 1);
    // The opener runs detached: wait for its record.
    for (int Tries = 0; Tries < 500 && !FileExists(Temp.File("bin/opened")); ++Tries) usleep(10000);
    EXPECT_EQ(ReadFileText(Temp.File("bin/opened")), Files.File("-guide.pdf"));
}

TEST_F(AboutTest, StatusBarShowsTheClockAndTheProgramsVersion) {
    TManualClock Clock(46000.5 + 2.0 / 24 + 5.0 / 1440 + 9.0 / 86400);  // 14:05:09
    TClock* Previous = SetClock(&Clock);
    OpenForm();
    AdvanceClock(100);
    EXPECT_EQ(Form->VazOfficeStatusBar1->Panels()->Items(1)->Text(), "2:05:09 PM");
    EXPECT_EQ(Form->VazOfficeStatusBar1->Panels()->Items(2)->Text(), "<img src=\"idx:0\"/> Shipwright v1.2.3.4");
    CloseForm();
    SetClock(Previous);
}

// Every program the project builds carries the project's version; the restart program its own.
TEST(AboutVersion, EveryProgramIsStamped) {
    const std::string Build = SHIPWRIGHT_BINARY_DIR;
    const String Version = AboutVersionText(Build + "/builder/main/shipwright");
    EXPECT_TRUE(StartsStr("version : ", Version)) << Version;
    for (const char* Program : {"/distribution/sfx/cabsfx", "/tools/szdd_pack/szdd_pack", "/tools/embed_resources",
                                "/builder/draw_pictures"})
        EXPECT_EQ(AboutVersionText(Build + Program), Version) << Program;
    EXPECT_EQ(AboutVersionText(Build + "/distribution/nusetup/nusetup"), "version : 2.0.4.0");
}

TEST(AboutVersion, AFileWithoutAVersionRecordGivesAnEmptyLine) {
    TTempFolder Folder;
    Folder.Write("plain.bin", "no version here");
    EXPECT_EQ(AboutVersionText(Folder.File("plain.bin")), "");
    EXPECT_EQ(AboutVersionText(GetModuleName(nullptr)), "version : 1.2.3.4");
}

}  // namespace
