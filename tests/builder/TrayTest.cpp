#include <gtest/gtest.h>

#include "graphics/GDIPPictureContainer.h"
#include "graphics/VazHintInfo.h"
#include "markup/VazOfficeHint.h"
#include "platform/rtl/Streams.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "tests/builder/BuilderFixture.h"

namespace {

std::string Bytes(TGraphic* Graphic) {
    if (!Graphic) return {};
    TMemoryStream Stream;
    Graphic->SaveToStream(&Stream);
    return std::string(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
}

class TAnsweredSaveDialog : public TSaveDialog {
public:
    TAnsweredSaveDialog(TComponent* AOwner, String AAnswer) : TSaveDialog(AOwner), FAnswer(std::move(AAnswer)) {}
    bool Execute() override {
        SetFileName(FAnswer);
        return !FAnswer.empty();
    }

private:
    String FAnswer;
};

class TAnsweredOpenDialog : public TOpenDialog {
public:
    TAnsweredOpenDialog(TComponent* AOwner, String AAnswer) : TOpenDialog(AOwner), FAnswer(std::move(AAnswer)) {}
    bool Execute() override {
        SetFileName(FAnswer);
        return true;
    }

private:
    String FAnswer;
};

class TrayTest : public BuilderTest {};

TEST_F(TrayTest, FiveAnimationTicksShowR1ToR4ThenR1) {
    OpenForm();
    for (const char* Name : {"R1", "R2", "R3", "R4", "R1"}) {
        Form->Timer2Timer(Form->Timer2);
        const std::string Expected = Bytes(Form->GDIPPictureContainer1->FindPicture(Name));
        ASSERT_FALSE(Expected.empty()) << Name;
        EXPECT_EQ(Bytes(Form->Image1->Picture()->Graphic()), Expected) << Name;
    }
}

TEST_F(TrayTest, HintsSplitAtTheFirstHashIntoTitleAndText) {
    const struct {
        String Hint, Title, Text;
    } Cases[] = {
        {"Files#File size update", "Files", "File size update"},
        {"Select What's new file ", "", "Select What's new file "},
        {"A#b#c", "A", "b#c"},
        {"#only text", "", "only text"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(HintTitle(Case.Hint), Case.Title) << Case.Hint;
        EXPECT_EQ(HintText(Case.Hint), Case.Text) << Case.Hint;
    }

    OpenForm();
    EXPECT_EQ(Form->VazOfficeHint1->HintWidth(), 250);
    EXPECT_EQ(Form->VazOfficeHint1->HintHelpText(), "Press F1 for more help.");
    TVazHintInfo Info;
    Info.Notes()->Add("old");
    bool UseOfficeHint = false;
    Form->VazOfficeHint1->OnBeforeShowHint(Form->VazOfficeHint1, Form->size, &Info, UseOfficeHint);
    EXPECT_EQ(Info.Title(), "Files");
    EXPECT_EQ(Info.Notes()->Count(), 1);
    EXPECT_EQ(Info.Notes()->Strings(0), "File size update");
    EXPECT_TRUE(UseOfficeHint);
}

// Until a build animates it, the tray shows the program's icon: its main icon resource.
TEST_F(TrayTest, ShowsTheProgramsIcon) {
    OpenForm();
    TIcon Program;
    Program.LoadFromResourceName(HInstance, "MAINICON");
    EXPECT_EQ(Program.ImageSizes(), (std::vector<TSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_EQ(Bytes(Form->TrayIcon1->ShownIcon()), Bytes(&Program));
}

TEST_F(TrayTest, DoubleClickRestoresAMinimizedWindowAndMinimizesItAgain) {
    OpenForm();
    EXPECT_EQ(Form->TrayIcon1->Icons()->Count(), 4);
    Form->SetWindowState(TWindowState::wsMinimized);
    Form->TrayIcon1->SecondaryActivate(0, 0);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
    Form->TrayIcon1->SecondaryActivate(0, 0);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMinimized);
}

TEST_F(TrayTest, NoToTheTrayQuestionKeepsTheBuildRunningAndOpensNothing) {
    OpenForm();
    Building = true;
    for (const char* Item : {"LoadProject1", "BuildProject1"}) {
        testing::internal::CaptureStderr();
        static_cast<TMenuItem*>(Form->FindComponent(Item))->Click();
        const std::string Printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(Printed.find("Are you sure you want to cancel the build process?"), std::string::npos) << Item;
        EXPECT_EQ(Printed.find("Open"), std::string::npos) << Item << ": no open dialog";
    }
    Building = false;
    EXPECT_FALSE(BuildCancelled);
    EXPECT_TRUE(CurrentProjectPath.empty());
}

TEST_F(TrayTest, YesToTheTrayQuestionOpensTheProjectOnlyAfterTheBuildHasEnded) {
    const std::string Project = WriteProject({});
    TManualClock Clock;
    TClock* Former = SetClock(&Clock);
    OpenForm();
    Form->OpenDialog1 = new TAnsweredOpenDialog(Form, Project);
    Building = true;
    // The question's default button, Yes, takes the Enter pressed once it shows.
    Application->SetUnattended(false);
    TApplicationEvents Events(nullptr);
    bool Pressed = false;
    Events.OnIdle = [&](TObject*, bool& Done) {
        if (Pressed || !Screen->ActiveForm()) return;
        Pressed = true;
        Done = false;
        TestKeys({VK_RETURN});
    };
    static_cast<TMenuItem*>(Form->FindComponent("LoadProject1"))->Click();
    Application->SetUnattended(true);
    EXPECT_TRUE(BuildCancelled);
    EXPECT_EQ(Form->Label22->Caption(), "Waiting for project to be cancelled");
    AdvanceClock(1000);
    EXPECT_TRUE(CurrentProjectPath.empty()) << "nothing opens while the build runs";
    Building = false;
    AdvanceClock(200);
    EXPECT_EQ(CurrentProjectPath, Project);
    SetClock(Former);
}

TEST_F(TrayTest, LogPageClearsAndSavesItsLines) {
    OpenForm();
    Form->Memo2->Lines()->Add("first");
    Form->Memo2->Lines()->Add("second");
    Form->SaveDialog2 = new TAnsweredSaveDialog(Form, "");
    Form->VazGlowButton5->OnClick(Form->VazGlowButton5);
    EXPECT_FALSE(FileExists(Files.File("log.txt")));

    Form->SaveDialog2 = new TAnsweredSaveDialog(Form, Files.File("log.txt"));
    Form->VazGlowButton5->OnClick(Form->VazGlowButton5);
    const String Saved = ReadFileText(Files.File("log.txt"));
    EXPECT_NE(Saved.find("first"), String::npos);
    EXPECT_NE(Saved.find("second"), String::npos);

    Form->VazGlowButton4->OnClick(Form->VazGlowButton4);
    EXPECT_EQ(Form->Memo2->Lines()->Count(), 0);
}

}  // namespace
