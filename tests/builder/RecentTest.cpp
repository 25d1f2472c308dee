#include <gtest/gtest.h>

#include "platform/rtl/IniFiles.h"
#include "tests/builder/BuilderFixture.h"

namespace {

class RecentTest : public BuilderTest {
protected:
    std::vector<String> MenuTitles() {
        std::vector<String> Titles;
        auto* Items = Form->VazPreviewMenu1->SubMenuItems();
        for (Integer I = 0; I < Items->Count(); ++I) Titles.push_back(Items->GetItem(I)->Title());
        return Titles;
    }
    std::vector<String> StoredLines() {
        TStringList Lines;
        TMemIniFile(Settings.File("VexonSoftware/Shipwright.ini")).ReadSectionValues("Recent Projects", &Lines);
        std::vector<String> Result;
        for (Integer I = 0; I < Lines.Count(); ++I) Result.push_back(Lines.Strings(I));
        return Result;
    }
};

TEST_F(RecentTest, SameNamesInTwoFoldersKeepTheirEntriesAcrossARestart) {
    OpenForm();
    EXPECT_TRUE(MenuTitles().empty());
    Form->AddToRecentProject("/p/one/App.SWProj");
    Form->AddToRecentProject("/p/two/app.swproj");
    Form->AddToRecentProject("/p/one/App.SWProj");
    Form->AddToRecentProject("/p/Other.SWProj");
    const std::vector<String> Expected{"/p/two/app.swproj", "/p/one/App.SWProj", "/p/Other.SWProj"};
    EXPECT_EQ(MenuTitles(), Expected);
    EXPECT_EQ(StoredLines(), (std::vector<String>{"app.swproj=/p/two/app.swproj", "App.SWProj (2)=/p/one/App.SWProj",
                                                  "Other.SWProj=/p/Other.SWProj"}));
    CloseForm();

    OpenForm();
    EXPECT_EQ(MenuTitles(), Expected);
    EXPECT_EQ(StoredLines().size(), 3u);
}

TEST_F(RecentTest, NoRecentSectionWritesNoneUntilAProjectIsAdded) {
    Settings.Write("VexonSoftware/Shipwright.ini", "[Project Settings]\nDevGuide=x\n");
    OpenForm();
    EXPECT_TRUE(MenuTitles().empty());
    EXPECT_EQ(ReadFileText(Settings.File("VexonSoftware/Shipwright.ini")), "[Project Settings]\nDevGuide=x\n");
    Form->AddToRecentProject("/p/a.SWProj");
    EXPECT_EQ(TMemIniFile(Settings.File("VexonSoftware/Shipwright.ini")).ReadString("Project Settings", "DevGuide", ""), "x");
}

TEST_F(RecentTest, OpeningTheWindowReadsTheListWithoutWritingIt) {
    const String Stored = "[Recent Projects]\r\nfirst=/p/a.SWProj\r\nsecond=/p/b.SWProj\r\nagain=/p/a.SWProj\r\n";
    Settings.Write("VexonSoftware/Shipwright.ini", Stored);
    OpenForm();
    EXPECT_EQ(MenuTitles(), (std::vector<String>{"/p/a.SWProj", "/p/b.SWProj"}));
    EXPECT_EQ(ReadFileText(Settings.File("VexonSoftware/Shipwright.ini")), Stored);
}

TEST_F(RecentTest, ARecentItemOpensItsProject) {
    const std::string Project = WriteProject({});
    OpenForm();
    Form->AddToRecentProject("/nowhere/missing.SWProj");
    Form->AddToRecentProject(Project);
    Form->VazPreviewMenu1SubMenuItemClick(Form->VazPreviewMenu1, 0, 1);
    EXPECT_EQ(CurrentProjectPath, Project);
    EXPECT_EQ(MenuTitles().size(), 2u);
}

// A project named relative to the current folder is kept by its whole path, so that its entry
// opens it wherever the program starts next.
TEST_F(RecentTest, AProjectOpenedByARelativeNameIsKeptByItsWholePath) {
    const std::string Project = WriteProject({});
    OpenForm();
    const String Before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(ExtractFileDir(Project)));
    const bool Opened = Form->OpenExistingProject(ExtractFileName(Project));
    SetCurrentDir(Before);
    ASSERT_TRUE(Opened);
    EXPECT_EQ(CurrentProjectPath, Project);
    EXPECT_EQ(MenuTitles(), std::vector<String>{Project});
}

TEST(RecentKeys, NamesAreNumberedWhenAnEarlierEntryUsesThemAsTheSettingsFileComparesNames) {
    TRecentKeys Keys;
    EXPECT_EQ(Keys.KeyFor("/a/x.SWProj"), "x.SWProj");
    EXPECT_EQ(Keys.KeyFor("/b/X.swproj"), "X.swproj (2)");
    EXPECT_EQ(Keys.KeyFor("/c/x.SWProj"), "x.SWProj (3)");
    EXPECT_EQ(Keys.KeyFor("/d/a=b.SWProj"), "a_b.SWProj");
    EXPECT_EQ(Keys.KeyFor("/e/ x.swPROJ "), "x.swPROJ (4)");
    EXPECT_EQ(Keys.KeyFor("/f/Ä.SWProj"), "Ä.SWProj");
    EXPECT_EQ(Keys.KeyFor("/g/ä.swproj"), "ä.swproj (2)");
    EXPECT_EQ(Keys.KeyFor("/h/x.SWProj (5)"), "x.SWProj (5)");
    EXPECT_EQ(Keys.KeyFor("/i/x.SWProj"), "x.SWProj (6)");
    EXPECT_EQ(Keys.KeyFor("/j/;x.SWProj"), "_x.SWProj");
    EXPECT_EQ(Keys.KeyFor("/k/[y]"), "_y]");
    EXPECT_EQ(Keys.KeyFor("/l/x[;]"), "x[;]");
}

// Names and paths the plain "key=value" line cannot hold (a comment's ';', a section's brackets,
// '=', blanks at either end, quotes) are stored so that they read back: every entry survives a
// restart, and the section is rewritten in place instead of growing.
TEST_F(RecentTest, AnyPathSurvivesARestartAndRewritingKeepsOneSection) {
    const std::vector<String> Paths{"/p/;x.SWProj", "/p/[y]", "/p/z]", "/p/a=b.SWProj", " /p/ lead.SWProj ",
                                    "/p/Grüße.SWProj", "\"/p/q.SWProj\"", "/p/say \"hi\".SWProj", " \"x\" \"y\" ",
                                    "\"", "\"\""};
    Settings.Write("VexonSoftware/Shipwright.ini", "[Project Settings]\r\nRecentProjectCount=20\r\n");
    OpenForm();
    for (const String& Path : Paths) Form->AddToRecentProject(Path);
    EXPECT_EQ(MenuTitles(), Paths);
    CloseForm();

    OpenForm();
    EXPECT_EQ(MenuTitles(), Paths);
    const String Stored = ReadFileText(Settings.File("VexonSoftware/Shipwright.ini"));
    Form->AddToRecentProject("/p/last.SWProj");
    EXPECT_EQ(ReadFileText(Settings.File("VexonSoftware/Shipwright.ini")).size(),
              Stored.size() + String("last.SWProj=/p/last.SWProj\r\n").size());
    CloseForm();

    OpenForm();
    std::vector<String> Expected = Paths;
    Expected.push_back("/p/last.SWProj");
    EXPECT_EQ(MenuTitles(), Expected);
    EXPECT_EQ(StoredLines().size(), Expected.size());
}

// The list as earlier versions stored it: plain lines, and lines of the version that quoted keys
// and values the plain line could not hold. Rewritten, its keys are plain.
TEST_F(RecentTest, ListsStoredByEarlierVersionsReadAsTheyWereMeant) {
    Settings.Write("VexonSoftware/Shipwright.ini",
                   "[Recent Projects]\r\nx.SWProj=/p/x.SWProj\r\nMy App.SWProj=/p/My App.SWProj\r\n"
                   "\"[y]\"=/p/[y]\r\n\";c.SWProj\"=/p/;c.SWProj\r\n lead.SWProj=\" /p/ lead.SWProj \"\r\n"
                   "q.SWProj=\"\"\"/p/q.SWProj\"\"\"\r\nb.SWProj=\"/p/a\" \"b.SWProj\"\r\n");
    const std::vector<String> Paths{"/p/x.SWProj",        "/p/My App.SWProj", "/p/[y]",
                                    "/p/;c.SWProj",       " /p/ lead.SWProj ", "\"/p/q.SWProj\"",
                                    "\"/p/a\" \"b.SWProj\""};
    OpenForm();
    EXPECT_EQ(MenuTitles(), Paths);
    Form->AddToRecentProject("/p/new.SWProj");
    EXPECT_EQ(StoredLines(), (std::vector<String>{"x.SWProj=/p/x.SWProj", "My App.SWProj=/p/My App.SWProj",
                                                  "_y]=/p/[y]", "_c.SWProj=/p/;c.SWProj",
                                                  "lead.SWProj=\" /p/ lead.SWProj \"",
                                                  "q.SWProj\"=\"\"\"/p/q.SWProj\"\"\"",
                                                  "a\" \"b.SWProj\"=\"/p/a\" \"b.SWProj\"", "new.SWProj=/p/new.SWProj"}));
}

// A long list opens and grows in time linear in its length: with each entry looked for in the
// list, and each key among the keys, a hundred thousand entries took minutes.
TEST_F(RecentTest, AHundredThousandEntriesOpenAndGrowInLinearTime) {
    constexpr Integer Count = 100000;
    String Text = "[Project Settings]\r\nRecentProjectCount=" + std::to_string(Count + 1) + "\r\n[Recent Projects]\r\n";
    for (Integer I = 0; I < Count; ++I) Text += "p.SWProj (" + std::to_string(I) + ")=/p/" + std::to_string(I) + "/p.SWProj\r\n";
    Settings.Write("VexonSoftware/Shipwright.ini", Text);
    OpenForm();
    EXPECT_EQ(Form->VazPreviewMenu1->SubMenuItems()->Count(), Count);
    Form->AddToRecentProject("/p/new/p.SWProj");
    Form->AddToRecentProject("/p/7/p.SWProj");
    const std::vector<String> Stored = StoredLines();
    ASSERT_EQ(Stored.size(), size_t(Count) + 1);
    EXPECT_EQ(Stored.front(), "p.SWProj=/p/0/p.SWProj");
    EXPECT_EQ(Stored[Count - 1], "p.SWProj (" + std::to_string(Count) + ")=/p/new/p.SWProj");
    EXPECT_EQ(Stored.back(), "p.SWProj (" + std::to_string(Count + 1) + ")=/p/7/p.SWProj");
}

// A path the settings file cannot hold (a line break is legal in a file name) stays in the menu for
// the run; the list goes on being stored around it.
TEST_F(RecentTest, APathWithALineBreakDoesNotStopTheListBeingStored) {
    OpenForm();
    Form->AddToRecentProject("/p/a.SWProj");
    Form->AddToRecentProject("/p/two\nlines.SWProj");
    Form->AddToRecentProject("/p/b\r.SWProj");
    Form->AddToRecentProject("/p/c.SWProj");
    EXPECT_EQ(MenuTitles(),
              (std::vector<String>{"/p/a.SWProj", "/p/two\nlines.SWProj", "/p/b\r.SWProj", "/p/c.SWProj"}));
    CloseForm();

    OpenForm();
    EXPECT_EQ(MenuTitles(), (std::vector<String>{"/p/a.SWProj", "/p/c.SWProj"}));
}

// The list keeps the most recent projects, as many as the settings give (10 unless they say).
TEST_F(RecentTest, TheListKeepsTheNumberOfProjectsTheSettingsGive) {
    auto Paths = [](Integer First, Integer Last) {
        std::vector<String> Result;
        for (Integer I = First; I <= Last; ++I) Result.push_back("/p/" + std::to_string(I) + ".SWProj");
        return Result;
    };
    OpenForm();
    for (const String& Path : Paths(1, 12)) Form->AddToRecentProject(Path);
    EXPECT_EQ(MenuTitles(), Paths(3, 12));
    EXPECT_EQ(StoredLines().size(), 10u);
    EXPECT_EQ(StoredLines().front(), "3.SWProj=/p/3.SWProj");
    CloseForm();

    TMemIniFile Ini(Settings.File("VexonSoftware/Shipwright.ini"));
    Ini.WriteInteger("Project Settings", "RecentProjectCount", 3);
    Ini.UpdateFile();
    OpenForm();
    EXPECT_EQ(MenuTitles(), Paths(10, 12));
    Form->AddToRecentProject("/p/12.SWProj");
    EXPECT_EQ(MenuTitles(), Paths(10, 12));
    Form->AddToRecentProject("/p/13.SWProj");
    EXPECT_EQ(MenuTitles(), Paths(11, 13));
    EXPECT_EQ(StoredLines(), (std::vector<String>{"11.SWProj=/p/11.SWProj", "12.SWProj=/p/12.SWProj",
                                                  "13.SWProj=/p/13.SWProj"}));
    // A project that left the list comes back as the most recent.
    Form->AddToRecentProject("/p/3.SWProj");
    EXPECT_EQ(MenuTitles(), (std::vector<String>{"/p/12.SWProj", "/p/13.SWProj", "/p/3.SWProj"}));
}

// The list runs from the least recently used project to the most recent: a project opened again
// moves to the end, and the cap drops the one used longest ago, however early it was first opened.
TEST_F(RecentTest, AReopenedProjectBecomesTheMostRecentAndOutlivesNewerOnes) {
    Settings.Write("VexonSoftware/Shipwright.ini", "[Project Settings]\r\nRecentProjectCount=3\r\n");
    OpenForm();
    for (const char* Path : {"/p/daily.SWProj", "/p/a.SWProj", "/p/b.SWProj"}) Form->AddToRecentProject(Path);
    for (const char* Path : {"/p/c.SWProj", "/p/d.SWProj", "/p/e.SWProj"}) {
        Form->AddToRecentProject("/p/daily.SWProj");
        Form->AddToRecentProject(Path);
    }
    const std::vector<String> Expected{"/p/d.SWProj", "/p/daily.SWProj", "/p/e.SWProj"};
    EXPECT_EQ(MenuTitles(), Expected);
    EXPECT_EQ(StoredLines(), (std::vector<String>{"d.SWProj=/p/d.SWProj", "daily.SWProj=/p/daily.SWProj",
                                                  "e.SWProj=/p/e.SWProj"}));
    CloseForm();

    OpenForm();
    EXPECT_EQ(MenuTitles(), Expected);
    const String Stored = ReadFileText(Settings.File("VexonSoftware/Shipwright.ini"));
    Form->AddToRecentProject("/p/e.SWProj");
    EXPECT_EQ(ReadFileText(Settings.File("VexonSoftware/Shipwright.ini")), Stored) << "the most recent one stays where it is";
}

}  // namespace
