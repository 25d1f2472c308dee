#include <gtest/gtest.h>
#include <unistd.h>

#include "graphics/GDIPPictureContainer.h"
#include "tests/builder/BuilderFixture.h"

namespace {

struct TOptionsCase {
    std::vector<String> Args;
    bool ShowUsage;
    String Build, Open, Log;
    bool Bad;
};

TEST(EntryOptions, ArgumentsTakeTheirRoadByPrefixAndExistingPathsStayPaths) {
    TTempFolder Folder;
    Folder.Write("Cprojects/p.SWProj", "");
    Folder.Write("-Lname", "");
    const String Existing = Folder.File("Cprojects/p.SWProj");
    const String DashPath = Folder.File("-Lname");
    const TOptionsCase Cases[] = {
        {{"/C", "p.SWProj"}, false, "p.SWProj", "", "", false},
        {{"/cp.SWProj", "-Lbuild.log"}, false, "p.SWProj", "", "build.log", false},
        {{"-Oq.SWProj"}, false, "", "q.SWProj", "", false},
        {{"/C", "a", "-Lbuild.log"}, false, "a", "", "build.log", false},
        {{"/Cp.SWProj", "/?", "-x"}, true, "", "", "", false},
        {{"-h"}, true, "", "", "", false},
        {{"--help"}, true, "", "", "", false},
        {{"-?"}, true, "", "", "", false},
        {{"-H"}, true, "", "", "", false},
        {{"--HELP"}, true, "", "", "", false},
        {{"/h"}, true, "", "", "", false},
        {{"/HELP"}, true, "", "", "", false},
        {{"/Help"}, true, "", "", "", false},
        {{"readme.txt"}, false, "", "readme.txt", "", false},
        {{"/tmp/nothere/p.SWProj"}, false, "", "/tmp/nothere/p.SWProj", "", false},
        {{Existing}, false, "", Existing, "", false},
        {{Existing, "/O", "q.SWProj"}, false, "", "q.SWProj", "", false},
        {{"/C", Existing}, false, Existing, "", "", false},
        {{"/O", DashPath}, false, "", DashPath, "", false},
        {{"/C"}, false, "", "", "", true},
        {{"/C", "/L", "x.log"}, false, "", "", "", true},
        {{"-x"}, false, "", "", "", true},
        {{"/X"}, false, "", "", "", true},
        {{"/HELPME"}, false, "", "", "", true},
        {{"--C", "p.SWProj"}, false, "", "", "", true},
        // Nothing the command line names is dropped: a build takes one project and a log belongs to it.
        {{"/C", "a", "/C", "b"}, false, "a", "", "", true},
        {{"/C", "a", "b"}, false, "a", "b", "", true},
        {{"/C", "a", "/O", "b"}, false, "a", "b", "", true},
        {{"/L", "out.log"}, false, "", "", "out.log", true},
        {{"/L", "a.log", "/C", "p", "/L", "b.log"}, false, "p", "", "a.log", true},
    };
    for (const TOptionsCase& Case : Cases) {
        const TProgramOptions Options = ParseProgramOptions(Case.Args);
        const String Shown = ::testing::PrintToString(Case.Args);
        EXPECT_EQ(Options.ShowUsage, Case.ShowUsage) << Shown;
        EXPECT_EQ(Options.ProjectToBuild, Case.Build) << Shown;
        EXPECT_EQ(Options.ProjectToOpen, Case.Open) << Shown;
        EXPECT_EQ(Options.BuildLogFile, Case.Log) << Shown;
        EXPECT_EQ(!Options.Error.empty(), Case.Bad) << Shown;
    }
}

TEST(EntryOptions, UsageTextLines) {
    EXPECT_EQ(UsageText(),
              "\n-----------------------------------------\n-----------------------------------------\n\n"
              "Command line parameters:\n\n/? : Show Help\n\n"
              "/C\"[Shipwright project file (.SWProj extension)]\" : Compile project file\n\n"
              "/O\"[Shipwright project file (.SWProj extension)]\" : Open project file\n\n"
              "/L\"[Log file]\" : Creates the Build process in a Log file\n");
}

class EntryTest : public BuilderTest {};

TEST_F(EntryTest, ProgramAnswersHelpBadOptionsAndAMissingProject) {
    String Output;
    EXPECT_EQ(RunShipwright({"--help"}, Output), ExitSuccess);
    EXPECT_EQ(Output, UsageText());
    EXPECT_EQ(RunShipwright({"/C"}, Output), ExitBadOptions);
    EXPECT_EQ(Output, "");
    EXPECT_EQ(RunShipwright({"/C", Files.File("missing.SWProj")}, Output), ExitProjectMissing);
    EXPECT_EQ(Output, "The file " + Files.File("missing.SWProj") + " does not exist\n");
    for (const char* Help : {"-H", "--HELP", "/h", "/HELP"}) {
        EXPECT_EQ(RunShipwright({Help}, Output), ExitSuccess) << Help;
        EXPECT_EQ(Output, UsageText()) << Help;
    }
    EXPECT_EQ(RunShipwright({"/X"}, Output), ExitBadOptions);
    EXPECT_EQ(Temp.Read("shipwright.err"), "Unknown option /X\n" + UsageText());
    // A project to open that is not there is named before any window opens.
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{"nothere.SWProj"}, {"/O", "nothere.SWProj"}, {Files.File("nothere.SWProj")}}) {
        EXPECT_EQ(RunShipwright(Arguments, Output), ExitProjectMissing) << Arguments.back();
        EXPECT_EQ(Output, "The file " + Arguments.back() + " does not exist\n");
    }
    for (const std::vector<std::string>& Arguments : {std::vector<std::string>{Files.Path()}, {"/C", Files.Path()}}) {
        EXPECT_EQ(RunShipwright(Arguments, Output), ExitProjectMissing) << Arguments.size();
        EXPECT_EQ(Output, Files.Path() + " is a folder, not a project file\n");
    }
    EXPECT_EQ(RunShipwright({"/C", Files.File("p.SWProj"), Files.File("q.SWProj")}, Output), ExitBadOptions);
    EXPECT_EQ(Temp.Read("shipwright.err"),
              "/C builds one project without a window : " + Files.File("q.SWProj") + " would not be opened\n" + UsageText());
    EXPECT_EQ(RunShipwright({"/L", Temp.File("build.log")}, Output), ExitBadOptions);
    EXPECT_EQ(Temp.Read("shipwright.err"),
              "The log file " + Temp.File("build.log") + " is the log of a build : it needs /C\n" + UsageText());
}

TEST_F(EntryTest, LogFileNamingTheProjectOrAnInputIsRefusedAndNothingIsOverwritten) {
    TTestProject Description;
    Description.Entries = {{"app.exe"}, {"data.dll", {"data.dll", "notes.txt"}}};
    Description.Eula = "eula.txt";
    Description.UncDir = Upload.Path();
    const String Project = WriteProject(Description);
    const String Inputs[] = {Project, Files.File("eula.txt"), Files.File("notes.txt"), Files.Path() + "/./app.exe"};
    for (const String& Input : Inputs) {
        const String Before = ReadFileText(Input);
        String Output;
        EXPECT_EQ(RunShipwright({"/C", Project, "/L", Input}, Output), ExitBadOptions) << Input;
        EXPECT_EQ(ReadFileText(Input), Before) << Input;
        EXPECT_FALSE(Upload.Exists("project.INF")) << Input;
    }
    // A log that cannot be written is known before anything is built.
    for (const String& Unwritable : {Temp.File("missing/build.log"), Temp.Path()}) {
        String Output;
        EXPECT_EQ(RunShipwright({"/C", Project, "/L", Unwritable}, Output), ExitBadOptions) << Unwritable;
        EXPECT_NE(Temp.Read("shipwright.err").find("The log file " + Unwritable + " cannot be written"), std::string::npos)
            << Temp.Read("shipwright.err");
        EXPECT_FALSE(Upload.Exists("project.INF")) << Unwritable;
    }
    String Output;
    EXPECT_EQ(RunShipwright({"/C", Project, "/L", Temp.File("build.log")}, Output), ExitSuccess);
    EXPECT_NE(ReadFileText(Temp.File("build.log")).find("Update uploaded"), std::string::npos);
}

// Also with a display named that cannot be reached, and no Wayland session: the message is the
// first thing on standard error.
TEST_F(EntryTest, WithoutADisplayTheWindowRoadSaysWhyAndEnds) {
    std::vector<std::pair<std::string, std::string>> Saved;
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "SHIPWRIGHT_DISPLAY", "XDG_RUNTIME_DIR"}) {
        const char* Value = std::getenv(Name);
        if (Value) Saved.emplace_back(Name, Value);
        unsetenv(Name);
    }
    Files.Write("p.SWProj", "");
    for (const char* Display : {"", "nowhere"}) {
        if (*Display) setenv("DISPLAY", Display, 1);
        for (const std::vector<std::string>& Arguments : {std::vector<std::string>{Files.File("p.SWProj")}, {}}) {
            String Output;
            EXPECT_EQ(RunShipwright(Arguments, Output), ExitBadOptions);
            EXPECT_EQ(Temp.Read("shipwright.err").rfind("Shipwright cannot show its window: no display is available.\n", 0),
                      0u)
                << Temp.Read("shipwright.err");
        }
    }
    unsetenv("DISPLAY");
    for (const auto& [Name, Value] : Saved) setenv(Name.c_str(), Value.c_str(), 1);
}

TEST_F(EntryTest, ClosingAsksToSaveAnUnsavedProjectAndNoKeepsTheFile) {
    OpenForm();
    CurrentProjectName = "Project1.SWProj";
    ProjectSaved = false;
    TCloseAction Action = TCloseAction::caFree;
    testing::internal::CaptureStderr();
    Form->FormClose(Form, Action);
    const std::string Printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(Printed.find("Do you want to save the existing project?"), std::string::npos);
    EXPECT_TRUE(CurrentProjectPath.empty());
    EXPECT_FALSE(ProjectSaved);
}

TEST_F(EntryTest, CtrlBDuringABuildAsksToCancelItInsteadOfStartingAnother) {
    OpenForm();
    Building = true;
    Word Key = 'B';
    testing::internal::CaptureStderr();
    Form->FormKeyDown(Form, Key, TShiftState{TShiftStateItem::ssCtrl, TShiftStateItem::ssShift});
    const std::string Printed = testing::internal::GetCapturedStderr();
    Building = false;
    EXPECT_NE(Printed.find("Are you sure you want to cancel the build process?"), std::string::npos);
    EXPECT_FALSE(BuildCancelled);
    EXPECT_EQ(Form->Memo3->Lines()->Count(), 0);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(EntryTest, WindowHoldsItsControlsWithTheirFirstValuesAndPictures) {
    OpenForm();
    struct {
        const char* Name;
        const char* Caption;
        Integer Tag;
    } const Controls[] = {
        {"date", "Date Based Update", 10}, {"fbased", "File Based Update", 11}, {"uncond", "Unconditional Update", 12},
        {"ver", "File Version Update []", 0}, {"sumcrc32", "File Checksum Update (CRC32) []", 3},
        {"uncondf", "Unconditional Update", 4}, {"unc", "UNC file based", 0}, {"ftp", "FTP / HTTP based", 0},
        {"VazGlowButton6", "Build Project", 0}, {"Label11", "File Source:", 0}, {"FTPPass", "FTP Passive", 0},
        {"VazPage2", "Files", 0}, {"VazOfficePage6", "Update Description", 0},
    };
    for (const auto& Expected : Controls) {
        auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Expected.Name));
        ASSERT_NE(Control, nullptr) << Expected.Name;
        auto* Page = dynamic_cast<TVazOfficePage*>(Control);
        auto* RibbonPage = dynamic_cast<TVazPage*>(Control);
        EXPECT_EQ(Page ? Page->Caption() : RibbonPage ? RibbonPage->Caption() : Control->Caption(), Expected.Caption)
            << Expected.Name;
        EXPECT_EQ(Control->Tag(), Expected.Tag) << Expected.Name;
    }
    EXPECT_EQ(Form->VazToolBarPager1->VazPages(0), Form->VazPage2);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "Vexon Shipwright") << "no project yet";
    EXPECT_EQ(Form->VazProgressBar1->Position(), 0);
    EXPECT_EQ(Form->VazProgressBar2->Position(), 0);
    EXPECT_EQ(Form->ftpportspin->Value(), 21);
    EXPECT_EQ(Form->compress->ItemIndex(), 0);
    EXPECT_EQ(Form->datefmt->ItemIndex(), 0);
    EXPECT_TRUE(Form->VazOfficeCheckBox1->Checked());
    EXPECT_FALSE(Form->DateTimePicker2->Checked());
    EXPECT_FALSE(Form->VazGlowButton2->Enabled());
    EXPECT_EQ(Form->VazOfficeStatusBar1->Panels()->Count(), 3);
    EXPECT_EQ(Form->ComboBox1->Items()->Count(), 7);
    for (const char* Name : {"r1", "R2", "R3", "R4", "ok", "cancel", "cab", "lz", "collapse", "EXPAND"}) {
        TVazGDIPPicture* Picture = Form->GDIPPictureContainer1->FindPicture(Name);
        ASSERT_NE(Picture, nullptr) << Name;
        EXPECT_FALSE(Picture->Empty()) << Name;
    }
    Form->Image1->Picture()->Assign(Form->GDIPPictureContainer1->FindPicture("OK"));
    EXPECT_EQ(Form->Image1->Picture()->Width(), 32);
}

}  // namespace
