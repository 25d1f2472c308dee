#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "platform/forms/Dialogs.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/FileUtils.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/ScreenAt.h"

namespace {

namespace fs = std::filesystem;

// Drives the chooser like a user: each time the application idles with a dialog up, the next
// step runs; steps only queue input, which the dialog's own loop then handles.
class FileChooserTest : public TFormsTest {
protected:
    using TStep = std::function<void(TCustomForm* Active)>;

    void SetUp() override {
        TFormsTest::SetUp();
        Application->SetUnattended(false);
        FDir = fs::path(SHIPWRIGHT_BINARY_DIR) / ("file-chooser-" + std::to_string(::getpid()));
        fs::remove_all(FDir);
        for (const char* Folder : {"docs", "src/deep", "home/notes", ".hidden"}) fs::create_directories(FDir / Folder);
        for (const char* File : {"b.txt", "a.TXT", "c.cab", "readme", ".secret.txt", "src/x.txt", "home/notes/n.txt"})
            std::ofstream(FDir / File) << File;
        const char* Home = std::getenv("HOME");
        FOldHome = Home ? Home : "";
        setenv("HOME", (FDir / "home").c_str(), 1);
        FEvents = std::make_unique<TApplicationEvents>(nullptr);
        FEvents->OnIdle = [this](TObject*, bool& Done) {
            TCustomForm* Active = Screen->ActiveForm();
            if (!Active) return;
            Done = false;
            if (FSteps.empty()) {
                ADD_FAILURE() << "unexpected dialog " << Active->Caption();
                Keys({VK_ESCAPE})(Active);
                return;
            }
            const TStep Step = FSteps.front();
            FSteps.pop_front();
            Step(Active);
        };
    }
    void TearDown() override {
        FEvents.reset();
        setenv("HOME", FOldHome.c_str(), 1);
        fs::remove_all(FDir);
        Application->SetUnattended(true);
        TFormsTest::TearDown();
    }

    String Path(const char* Name) const { return (FDir / Name).string(); }

    static TStep Keys(std::initializer_list<int> Keys) {
        std::vector<int> Pressed(Keys);
        return [Pressed](TCustomForm*) {
            for (int Key : Pressed) InjectKey(Key, true);
            for (auto It = Pressed.rbegin(); It != Pressed.rend(); ++It) InjectKey(*It, false);
        };
    }
    static TStep Type(const String& Text) {
        return [Text](TCustomForm*) {
            for (char C : Text) InjectChar(UINT(static_cast<unsigned char>(C)));
            InjectKey(VK_RETURN, true);
            InjectKey(VK_RETURN, false);
        };
    }
    // Records the folder shown and the entries listed.
    TStep Look() {
        return [this](TCustomForm* Active) {
            auto* List = dynamic_cast<TListBox*>(Active->FindComponent("FileList"));
            ASSERT_TRUE(List) << Active->Caption();
            std::vector<String> Listed;
            for (Integer I = 0; I < List->Count(); ++I) Listed.push_back(List->Items()->Strings(I));
            FSeen.push_back({dynamic_cast<TLabel*>(Active->FindComponent("Folder"))->Caption(), Listed});
        };
    }

    struct TSeen {
        String Folder;
        std::vector<String> Listed;
        bool operator==(const TSeen&) const = default;
        friend void PrintTo(const TSeen& Seen, std::ostream* Out) {
            *Out << Seen.Folder << ":";
            for (const String& Name : Seen.Listed) *Out << " " << Name;
        }
    };

    fs::path FDir;
    String FOldHome;
    std::unique_ptr<TApplicationEvents> FEvents;
    std::deque<TStep> FSteps;
    std::vector<TSeen> FSeen;
};

TEST_F(FileChooserTest, ListsFoldersThenTheFilteredFilesAndTypedNamesResolveInTheShownFolder) {
    TOpenDialog Open(nullptr);
    Open.SetFilter("Text files (*.txt)|*.txt|Cabinets|*.cab|All files|*.*");
    Open.SetInitialDir(FDir.string());
    FSteps = {Look(),
              Keys({VK_MENU, 'T'}), Keys({VK_DOWN}), Look(),  // the filter box
              Keys({VK_MENU, 'N'}), Type("*.cab;readme"), Look(),  // a pattern filters the list
              Type("src"), Look(),                            // a folder's name opens it
              Type("x.txt")};
    ASSERT_TRUE(Open.Execute());
    EXPECT_EQ(Open.FileName(), Path("src/x.txt"));
    EXPECT_EQ(Open.FilterIndex(), 2);
    const String Top = FDir.string();
    EXPECT_EQ(FSeen, (std::vector<TSeen>{{Top, {"docs", "home", "src", "a.TXT", "b.txt"}},
                                         {Top, {"docs", "home", "src", "c.cab"}},
                                         {Top, {"docs", "home", "src", "c.cab", "readme"}},
                                         {Path("src"), {"deep"}}}));  // the typed pattern holds
}

TEST_F(FileChooserTest, PathsHomeAndUpNavigateAndTheListAnswersTheKeyboard) {
    TSaveDialog Save(nullptr);
    Save.SetFileName(Path("docs/old.txt"));
    Save.SetDefaultExt("txt");
    FSteps = {Look(),
              Type("~"), Look(),                                 // the home folder
              Type("../src/deep"), Look(),                       // a relative path from there
              Type(".."), Type(".."), Look(),                    // up twice
              Keys({VK_MENU, 'I'}), Keys({'H'}), Keys({VK_RETURN}), Look(),  // type-ahead, Enter opens
              Keys({VK_BACK}), Look(),                           // Backspace goes up
              Keys({'B'}), Keys({VK_RETURN})};                   // type-ahead to a file, Enter takes it
    ASSERT_TRUE(Save.Execute());
    EXPECT_EQ(Save.FileName(), Path("b.txt"));
    ASSERT_EQ(FSeen.size(), 6u);
    EXPECT_EQ(FSeen[0].Folder, Path("docs"));
    EXPECT_EQ(FSeen[1], (TSeen{Path("home"), {"notes"}}));
    EXPECT_EQ(FSeen[2].Folder, Path("src/deep"));
    EXPECT_EQ(FSeen[3].Folder, FDir.string());
    EXPECT_EQ(FSeen[4].Folder, Path("home"));
    EXPECT_EQ(FSeen[5].Folder, FDir.string());
}

TEST_F(FileChooserTest, ShiftSelectsSeveralFilesAndTheSheetShowsTheChooser) {
    TOpenDialog Open(nullptr);
    Open.SetFilter("All files|*");
    Open.SetInitialDir(FDir.string());
    Open.SetOptions({TOpenOption::ofAllowMultiSelect, TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing});
    FSteps = {Keys({VK_MENU, 'I'}), Keys({'A'}), Keys({VK_SHIFT, VK_DOWN}), Keys({VK_SHIFT, VK_DOWN}),
              [this](TCustomForm* Active) {
                  const String File = SHIPWRIGHT_BINARY_DIR "/file-chooser.png";
                  EXPECT_TRUE(WriteWindowToPng(Active->Handle(), File));
                  EXPECT_EQ(dynamic_cast<TEdit*>(Active->FindComponent("FileName"))->Text(),
                            "\"a.TXT\" \"b.txt\" \"c.cab\"");
              },
              Keys({VK_RETURN})};
    ASSERT_TRUE(Open.Execute());
    EXPECT_EQ(Open.Files(), (std::vector<String>{Path("a.TXT"), Path("b.txt"), Path("c.cab")}));
}

// On a screen of 144 or 192 dpi the chooser is the 96 dpi one scaled: every caption fits on its
// label or button, and the rows hold their names.
TEST_F(FileChooserTest, CaptionsFitAtEveryResolution) {
    const std::vector<TMonitorArea> Before = GetMonitors();
    for (const int Dpi : {96, 144, 192}) {
        std::vector<TMonitorArea> Monitors = Before;
        for (TMonitorArea& M : Monitors) M.PixelsPerInch = Dpi;
        SetMonitors(Monitors);
        TSaveDialog Save(nullptr);
        Save.SetFilter("Shipwright Project Files (*.SWProj)|*.SWProj");
        Save.SetInitialDir(FDir.string());
        FSteps = {[&](TCustomForm* Active) {
                      EXPECT_TRUE(WriteWindowToPng(Active->Handle(), SHIPWRIGHT_BINARY_DIR "/file-chooser-" +
                                                                         std::to_string(Dpi) + "dpi.png"));
                      for (Integer I = 0; I < Active->ComponentCount(); ++I) {
                          auto* Control = dynamic_cast<TControl*>(Active->Components(I));
                          if (!dynamic_cast<TLabel*>(Control) && !dynamic_cast<TButton*>(Control)) continue;
                          Active->Canvas()->Font()->Assign(Control->Font());
                          const TSize Text = Active->Canvas()->TextExtent(Control->Caption());
                          EXPECT_LE(Text.cx, Control->Width()) << Control->Caption() << " at " << Dpi;
                          EXPECT_LE(Text.cy, Control->Height()) << Control->Caption() << " at " << Dpi;
                      }
                      auto* List = dynamic_cast<TListBox*>(Active->FindComponent("FileList"));
                      Active->Canvas()->Font()->Assign(List->Font());
                      EXPECT_GE(List->ItemHeight(), Active->Canvas()->TextHeight("Ag")) << Dpi;
                  },
                  Keys({VK_ESCAPE})};
        EXPECT_FALSE(Save.Execute());
    }
    SetMonitors(Before);
}

// A name wider than the list ends in "..." within its row rather than being cut mid-letter at the
// list's edge: the dots sit on the baseline, so the top half of the row's end holds no ink.
TEST_F(FileChooserTest, ANameWiderThanTheListEndsInAnEllipsis) {
    const String Long = String(120, 'W') + ".txt";
    std::ofstream(FDir / Long) << Long;
    TOpenDialog Open(nullptr);
    Open.SetInitialDir(FDir.string());
    FSteps = {[&](TCustomForm* Active) {
                  auto* List = dynamic_cast<TListBox*>(Active->FindComponent("FileList"));
                  const Integer Index = List->Items()->IndexOf(Long);
                  ASSERT_GE(Index, 0);
                  ASSERT_NE(Index, List->ItemIndex());
                  const TRect Row = List->ItemRect(Index);
                  Integer Inked = 0;
                  for (Integer X = Row.Right - 8; X < Row.Right; ++X)
                      for (Integer Y = Row.Top; Y < Row.Top + Row.Height() / 2; ++Y) Inked += GetGValue(Pixel(List, X, Y)) < 100;
                  EXPECT_EQ(Inked, 0);
              },
              Keys({VK_ESCAPE})};
    EXPECT_FALSE(Open.Execute());
}

// The folder glyph beside a name and the name after it grow with the screen's resolution.
TEST_F(FileChooserTest, EntryGlyphsGrowWithTheText) {
    for (const int Dpi : {96, 144, 192}) {
        const TScreenAt Resolution(Dpi);
        const auto S = [Dpi](Integer V) { return MulDiv(V, Dpi, 96); };
        TOpenDialog Open(nullptr);
        Open.SetInitialDir(FDir.string());
        FSteps = {[&](TCustomForm* Active) {
                      auto* List = dynamic_cast<TListBox*>(Active->FindComponent("FileList"));
                      ASSERT_EQ(List->Items()->Strings(0), "docs");
                      const TRect Row = List->ItemRect(0);
                      const Integer Top = Row.Top + (Row.Height() - S(14)) / 2;
                      // Inside the folder's body, 10 and 9 pixels into its 16 x 14 at 96 dpi.
                      EXPECT_EQ(Pixel(List, Row.Left + S(3 + 10), Top + S(9)), COLORREF(0x5CC8F0)) << Dpi;
                      const auto Dark = [&](Integer X) {
                          for (Integer Y = Row.Top; Y < Row.Bottom; ++Y)
                              if (GetGValue(Pixel(List, X, Y)) < 100) return true;
                          return false;
                      };
                      Integer Text = Row.Left + S(3 + 16) + 1;
                      while (Text < Row.Right && !Dark(Text)) ++Text;
                      EXPECT_GE(Text, Row.Left + S(22)) << Dpi << ": the name starts past the glyph";
                      EXPECT_LE(Text, Row.Left + S(22) + S(3)) << Dpi;
                  },
                  Keys({VK_ESCAPE})};
        EXPECT_FALSE(Open.Execute());
    }
}

}  // namespace
