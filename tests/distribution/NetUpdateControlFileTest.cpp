// The update control file reader: typed keys, folder prefixes, dates and versions.
#include <gtest/gtest.h>

#include "distribution/NetUpdateControlFile.h"
#include "platform/rtl/DateUtils.h"

namespace {

const char* Sample =
    "\xEF\xBB\xBF[update]\r\n"
    "descr=first\\nsecond\r\n"
    "unconditional=0\r\n"
    "newchecksum=-1\r\n"
    "[application]\r\n"
    "appupdate=2\r\n"
    "silentrestart=1\r\n"
    "[action]\r\n"
    "showurl=https://example.invalid/\r\n"
    "[files]\r\n"
    "count=0x10\r\n"
    "[FILE2]\r\nurl=b\r\n[file1]\r\nurl=a\r\n[file01]\r\nurl=zero\r\n[file17]\r\nurl=beyond\r\n[file-1]\r\nurl=neg\r\n";

TEST(UpdateControlFileTest, KeysAreTypedAndFoundWithoutRegardToCase) {
    const TUpdateControlFile File(Sample);
    EXPECT_EQ(File.Text("ACTION", "showURL"), "https://example.invalid/");
    EXPECT_EQ(File.MultiLine("update", "descr"), "first\rsecond");
    EXPECT_FALSE(File.Text("update", "unconditional").empty());  // "0" still makes it unconditional
    EXPECT_EQ(File.Int("update", "newchecksum", 5), -1);
    EXPECT_EQ(File.Int("update", "missing", 7), 7);
    EXPECT_EQ(File.Int("files", "count", 0), 16);
    EXPECT_FALSE(File.Flag("application", "appupdate"));  // only exactly 1 counts
    EXPECT_TRUE(File.Flag("application", "silentrestart"));
    EXPECT_TRUE(File.Flag("file1", "preselect", true));
    EXPECT_FALSE(File.HasKey("update", "date"));
}

TEST(UpdateControlFileTest, LinesEndInAnyWayAndTheFirstOfEqualNamesCounts) {
    for (const char* Break : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(Break));
        const std::vector<String> Lines = {"[A]", "key=1", "KEY=2", " ; note=3", "no equals sign", "[a]", "other=4",
                                           "  [ Äbc ]  ", "  Spaced Key  =  five  ", "Ü=6", "", "[b]"};
        String Text;
        for (const String& Line : Lines) Text += Line + Break;
        const TUpdateControlFile File(Text);
        EXPECT_EQ(File.Text("a", "Key"), "1");
        EXPECT_FALSE(File.HasKey("a", "; note"));
        EXPECT_FALSE(File.HasKey("a", "other"));  // in a second [a], which does not count
        const TUpdateControlSection Keys = File.Section("äBC");
        EXPECT_EQ(Keys.Text("spaced key"), "five");
        EXPECT_EQ(Keys.Int("ü", 0), 6);
        EXPECT_FALSE(File.Section("b").HasKey("key"));
        EXPECT_EQ(File.Text("missing", "key"), "");
    }
}

TEST(UpdateControlFileTest, FileSectionsAreTheNumberedOnesWithinTheCount) {
    const TUpdateControlFile File(Sample);
    EXPECT_EQ(File.FileSections(16), (std::vector<String>{"file1", "FILE2"}));
    EXPECT_EQ(File.FileSections(1), (std::vector<String>{"file1"}));
    EXPECT_EQ(File.FileSections(17).size(), 3u);
    EXPECT_EQ(File.FileSections(0x7FFFFFFF).size(), 3u);  // a huge count costs nothing
    const TUpdateControlFile Edges("[file2147483648]\r\n[file+3]\r\n[file 4]\r\n[file2147483647]\r\n");
    EXPECT_EQ(Edges.FileSections(0x7FFFFFFF), (std::vector<String>{"file2147483647"}));
}

// Enough sections for the index to grow several times, each written twice in other letter case.
TEST(UpdateControlFileTest, EverySectionOfALongFileIsFoundByItsFirstName) {
    String Text;
    for (int Round = 0; Round < 2; ++Round)
        for (int I = 300; I >= 1; --I)
            Text += String(Round ? "[FILE" : "[file") + std::to_string(I) + "]\nurl=" + std::to_string(I * 10 + Round) + "\n";
    const TUpdateControlFile File(Text);
    for (int I = 1; I <= 300; ++I) EXPECT_EQ(File.Int("File" + std::to_string(I), "URL", 0), I * 10) << I;
    const std::vector<String> Sections = File.FileSections(300);
    ASSERT_EQ(Sections.size(), 300u);
    EXPECT_EQ(Sections.front(), "file1");
    EXPECT_EQ(Sections.back(), "file300");
    EXPECT_FALSE(File.Section("file301").HasKey("url"));
}

TEST(UpdateControlFileTest, FolderPrefixesExpand) {
    const auto Folder = [](const String& Name) -> String {
        if (Name == "APP") return "/opt/app";
        if (Name == "ROOT") return "/";
        if (Name == "WINAPP") return "C:\\Prog\\App\\";
        if (Name == "SHARE") return "\\\\server\\share";
        if (Name == "NEST") return "/x/{APP}";
        if (Name == "SELF") return "/s/{SELF}";
        return "";
    };
    const struct {
        const char* Path;
        const char* Expanded;
    } Cases[] = {
        {"{APP}\\plugins", "/opt/app\\plugins"},
        {"{app}/lib", "/opt/app/lib"},
        {"{XYZ}", "."},
        {"{ROOT}", "/."},
        {"{WINAPP}\\data", "C:\\Prog\\App\\data"},
        {"{SHARE}\\f", "\\\\server\\share\\.\\f"},
        {"{NEST}", "/x//opt/app"},
        {"open {APP", "open {APP"},
        {"{}", "."},
        {"", ""},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ExpandFolderPrefixes(Case.Path, Folder), Case.Expanded) << Case.Path;
    // A folder that names itself stops expanding after a bounded number of steps.
    EXPECT_EQ(ExpandFolderPrefixes("{SELF}", Folder).find("{SELF}") != String::npos, true);
}

TEST(UpdateControlFileTest, DatesFollowTheFormatAndFallBackTo1980) {
    const TUpdateDateFormat DayFirst;
    TUpdateDateFormat MonthFirst;
    MonthFirst.DateFormat = "mm/dd/yyyy";
    TUpdateDateFormat Dashes;
    Dashes.DateFormat = "yyyy-mm-dd";
    Dashes.DateSeparator = '-';
    EXPECT_EQ(ParseUpdateDateTime("31/12/2024", "", DayFirst), EncodeDate(2024, 12, 31));
    EXPECT_EQ(ParseUpdateDateTime("1/2/2024", "13:30", DayFirst), EncodeDateTime(2024, 2, 1, 13, 30, 0, 0));
    EXPECT_EQ(ParseUpdateDateTime("31/12/2024", "", MonthFirst), EncodeDate(1980, 1, 1));
    EXPECT_EQ(ParseUpdateDateTime("12/31/2024", "", MonthFirst), EncodeDate(2024, 12, 31));
    EXPECT_EQ(ParseUpdateDateTime("2024-03-05", "", Dashes), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ParseUpdateDateTime("1/2/2024", "25:99", DayFirst), EncodeDate(2024, 2, 1));
    EXPECT_EQ(ParseUpdateDateTime("garbage", "10:00", DayFirst), EncodeDateTime(1980, 1, 1, 10, 0, 0, 0));
}

TEST(UpdateControlFileTest, VersionsReadAsFourSixteenBitParts) {
    const struct {
        const char* Text;
        Integer High, Low;
        const char* Shown;
    } Cases[] = {
        {"2.1", 0x00020001, 0, "2.1.0.0"},
        {"1.2.3.4", 0x00010002, 0x00030004, "1.2.3.4"},
        {"1,2,3,4", 0x00010002, 0x00030004, "1.2.3.4"},
        {"7", 0x00070000, 0, "7.0.0.0"},
        {"65537.0.0.1", 0x00010000, 1, "1.0.0.1"},
        {"1.x.3.4", 0x00010000, 0x00030004, "1.0.3.4"},
        {"beta", -1, -1, "65535.65535.65535.65535"},
        {"1.2.3.beta", -1, -1, "65535.65535.65535.65535"},
        {"", -1, -1, "65535.65535.65535.65535"},
    };
    for (const auto& Case : Cases) {
        const TFileVersion Version = ParseFileVersion(Case.Text);
        EXPECT_EQ(Version.High, Case.High) << Case.Text;
        EXPECT_EQ(Version.Low, Case.Low) << Case.Text;
        EXPECT_EQ(FileVersionText(Version), Case.Shown) << Case.Text;
    }
}

// The component list keeps names with blanks and quotes whole, and reads the old form of bare
// names as it always did.
TEST(UpdateControlFileTest, ApplicationComponentListsKeepEveryName) {
    const struct {
        String List;
        std::vector<String> Names;
    } Cases[] = {
        {"myapp_NEW data.CAB ", {"myapp_NEW", "data.CAB"}},
        {"  a_NEW\tb_NEW  ", {"a_NEW", "b_NEW"}},
        {"\"My Tool_NEW\" other_NEW", {"My Tool_NEW", "other_NEW"}},
        {"\"say \"\"hi\"\"_NEW\" it\"s_NEW", {"say \"hi\"_NEW", "it\"s_NEW"}},
        {"", {}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ApplicationComponents(Case.List), Case.Names) << Case.List;
    String List;
    for (const String Name : {"My Tool_NEW", "say \"hi\"_NEW", "tab\there.CAB", "plain_NEW"})
        List += ApplicationComponentText(Name) + " ";
    EXPECT_EQ(ApplicationComponents(List),
              (std::vector<String>{"My Tool_NEW", "say \"hi\"_NEW", "tab\there.CAB", "plain_NEW"}));
}

}  // namespace
