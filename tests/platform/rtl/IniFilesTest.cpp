#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileStamp.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using TLines = std::vector<String>;

TLines LinesOf(const TStrings& S) {
    TLines Result;
    for (Integer I = 0; I < S.Count(); ++I) Result.push_back(S.Strings(I));
    return Result;
}

class IniFilesTest : public ::testing::Test {
protected:
    TTempFolder Temp;
    const String Name = Temp.File("test.ini");
};

}  // namespace

TEST_F(IniFilesTest, MemIniFileWritesSectionsInFirstWrittenOrderWithBOM) {
    TMemIniFile Ini(Name, true);
    Ini.WriteString("update", "descr", "Grüße, Ünïcode\\n");
    Ini.WriteString("files", "url", "http://host/get?a=1&b=2");
    Ini.WriteInteger("update", "version", -12);
    Ini.WriteString("UPDATE", "Descr", "neu");  // same key: keeps its place
    EXPECT_FALSE(Temp.Exists("test.ini"));
    Ini.UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"),
              "\xEF\xBB\xBF[update]\r\ndescr=neu\r\nversion=-12\r\n\r\n"
              "[files]\r\nurl=http://host/get?a=1&b=2\r\n\r\n");

    TIniFile Direct(Name);
    EXPECT_EQ(Direct.ReadString("Files", "URL", ""), "http://host/get?a=1&b=2");
    EXPECT_EQ(TMemIniFile(Name).ReadInteger("update", "VERSION", 0), -12);
}

TEST_F(IniFilesTest, ReadingTrimsIgnoresCaseAndKeepsEqualsInValues) {
    Temp.Write("test.ini",
               "\xEF\xBB\xBF; made by hand\r\n"
               "orphan=ignored\n"
               "[ Update ]\n"
               "  showURL  =  http://a/b?x=1=2  \n"
               "no value here\n"
               "\n"
               "empty=\n"
               "[whatsnew]\r\n"
               "file=Grüße.txt\r\n"
               "Größe=12\r\n");
    TMemIniFile Ini(Name);
    EXPECT_EQ(Ini.ReadString("update", "showurl", "?"), "http://a/b?x=1=2");
    EXPECT_EQ(Ini.ReadString("UPDATE", "empty", "?"), "");
    EXPECT_EQ(Ini.ReadString("update", "no value here", "?"), "?");
    EXPECT_EQ(Ini.ReadString("", "orphan", "?"), "?");
    EXPECT_EQ(Ini.ReadString("WhatsNew", "FILE", "?"), "Grüße.txt");
    EXPECT_EQ(Ini.ReadString("whatsnew", " GRÖßE ", "?"), "12");
    EXPECT_EQ(Ini.ReadString("whatsnew", "GRÖSSE", "?"), "?");
    EXPECT_TRUE(Ini.ValueExists("update", "EMPTY"));
    EXPECT_FALSE(Ini.ValueExists("update", "missing"));
}

TEST_F(IniFilesTest, RewritingKeepsCommentsAndOtherLines) {
    Temp.Write("test.ini", "; header\n[a]\nx=1\n; about b\nstray line\n\n[b]\ny=2\n");
    TIniFile Ini(Name);
    Ini.WriteString("a", "z", "3");
    EXPECT_EQ(Temp.Read("test.ini"),
              "; header\r\n[a]\r\nx=1\r\nz=3\r\n\r\n; about b\r\nstray line\r\n[b]\r\ny=2\r\n\r\n");
}

// A line ends at CR, LF or CR LF (LF CR is two breaks); blank lines, however many, leave nothing.
TEST_F(IniFilesTest, LinesEndAtEitherBreakAndBlankLinesLeaveNothing) {
    const struct {
        const char* Case;
        String Text, Written;
    } Files[] = {
        {"bare CRs", "\r\r[a]\rx=1\r\r\ry=2", "[a]\r\nx=1\r\ny=2\r\n\r\n"},
        {"LF CR and CR CR LF", "[a]\n\rx=1\r\r\n;c\n", "[a]\r\nx=1\r\n\r\n;c\r\n"},
        {"a break inside a key line", "[a]\r\nk\r=v\r\n", "[a]\r\nk\r\n=v\r\n\r\n"},
        {"blanks around everything", " \r\n\t[ s ]\r\n \r\n  a = b \n\n", "[s]\r\na=b\r\n\r\n"},
        {"breaks alone", String(5000, '\r') + String(5000, '\n') + "\r\n\n\r", ""},
    };
    for (const auto& File : Files) {
        Temp.Write("test.ini", File.Text);
        TMemIniFile(Name).UpdateFile();
        EXPECT_EQ(Temp.Read("test.ini"), File.Written) << File.Case;
    }
}

TEST_F(IniFilesTest, TypedValues) {
    Temp.Write("test.ini",
               "[v]\nhex=0x1F\ndollar=$10\nbad=12abc\nblank= 42 \nzero=0\ntwo=2\nword=yes\n"
               "float=1.5\ncomma=1,5\n");
    TMemIniFile Ini(Name);
    struct {
        const char* Key;
        Integer Value;
    } const Integers[] = {{"hex", 31}, {"dollar", 16}, {"bad", -1}, {"blank", 42}, {"missing", -1}};
    for (const auto& C : Integers) EXPECT_EQ(Ini.ReadInteger("v", C.Key, -1), C.Value) << C.Key;
    EXPECT_FALSE(Ini.ReadBool("v", "zero", true));
    EXPECT_TRUE(Ini.ReadBool("v", "two", false));
    EXPECT_TRUE(Ini.ReadBool("v", "word", true));  // not a number: the default
    EXPECT_FALSE(Ini.ReadBool("v", "word", false));
    EXPECT_EQ(Ini.ReadFloat("v", "float", 0), 1.5);
    EXPECT_EQ(Ini.ReadFloat("v", "comma", -1), -1);

    const TDateTime When = EncodeDateTime(2024, 2, 29, 13, 5, 9, 0);
    Ini.WriteBool("w", "on", true);
    Ini.WriteBool("w", "off", false);
    Ini.WriteFloat("w", "f", 2.25);
    Ini.WriteDate("w", "d", When);
    Ini.WriteDateTime("w", "dt", When);
    Ini.WriteTime("w", "t", When);
    TStringList Values;
    Ini.ReadSectionValues("w", &Values);
    EXPECT_EQ(LinesOf(Values), (TLines{"on=1", "off=0", "f=2.25", "d=2/29/2024", "dt=2/29/2024 1:05:09 PM",
                                       "t=1:05:09 PM"}));
    EXPECT_EQ(Ini.ReadDate("w", "d", 0), EncodeDate(2024, 2, 29));
    EXPECT_TRUE(SameDateTime(Ini.ReadDateTime("w", "dt", 0), When));
    EXPECT_TRUE(SameDateTime(Ini.ReadTime("w", "t", 0), EncodeTime(13, 5, 9, 0)));
    EXPECT_EQ(Ini.ReadDate("w", "f", -7), -7);
}

TEST_F(IniFilesTest, SectionsKeysAndErasing) {
    TMemIniFile Ini(Name);
    Ini.WriteString("One", "a", "1");
    Ini.WriteString("One", "b", "2");
    Ini.WriteString("Two", "c", "3");
    TStringList List;
    Ini.ReadSections(&List);
    EXPECT_EQ(LinesOf(List), (TLines{"One", "Two"}));
    Ini.ReadSection("ONE", &List);
    EXPECT_EQ(LinesOf(List), (TLines{"a", "b"}));

    Ini.DeleteKey("one", "A");
    Ini.ReadSectionValues("One", &List);
    EXPECT_EQ(LinesOf(List), (TLines{"b=2"}));
    Ini.EraseSection("two");
    EXPECT_FALSE(Ini.SectionExists("Two"));
    EXPECT_TRUE(Ini.SectionExists("one"));
    Ini.DeleteKey("One", "b");
    EXPECT_FALSE(Ini.SectionExists("One"));  // a section without keys does not count
}

// Sections are found through an index of their folded names: the first of equal names counts,
// letters beyond ASCII fold too, and erasing one leaves the others found in their new places.
TEST_F(IniFilesTest, SectionLookupsFollowDuplicatesFoldingAndErasing) {
    Temp.Write("test.ini", "[Größe]\nk=first\n[a]\nk=1\n[GRÖSSE]\nk=other\n[größe]\nk=second\n[b]\nK=2\n");
    TMemIniFile Ini(Name);
    EXPECT_EQ(Ini.ReadString("GRÖßE", "K", "?"), "first");
    Ini.WriteString("gRÖße", "k", "changed");
    EXPECT_EQ(Ini.ReadString("Größe", "k", "?"), "changed");
    EXPECT_EQ(Ini.ReadString("grösse", "k", "?"), "other");

    Ini.EraseSection("A");
    EXPECT_EQ(Ini.ReadString("b", "k", "?"), "2");
    EXPECT_EQ(Ini.ReadString("a", "k", "?"), "?");
    Ini.EraseSection("größe");  // every section of the name
    EXPECT_EQ(Ini.ReadString("Größe", "k", "?"), "?");
    Ini.WriteString("a", "k", "again");
    Ini.WriteString("B", "j", "3");
    Ini.UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"), "[GRÖSSE]\r\nk=other\r\n\r\n[b]\r\nK=2\r\nj=3\r\n\r\n[a]\r\nk=again\r\n\r\n");
}

// A key is found alike in a section of a few lines and in one of many: the first of equal keys
// counts, comment lines take no part, and keys stay found as a section grows and shrinks.
TEST_F(IniFilesTest, KeyLookupsAreAlikeInSmallAndLargeSections) {
    for (const Integer Keys : {2, 6, 7, 8, 40}) {
        SCOPED_TRACE(Keys);
        String Text = "[s]\n;note\n";
        for (Integer I = 0; I < Keys; ++I) Text += "k" + IntToStr(I) + "=" + IntToStr(I) + "\n";
        Temp.Write("test.ini", Text + "K0=again\n");
        TMemIniFile Ini(Name);
        EXPECT_EQ(Ini.ReadString("s", "k0", "?"), "0");
        EXPECT_EQ(Ini.ReadString("S", "K" + IntToStr(Keys - 1), "?"), IntToStr(Keys - 1));
        for (Integer I = 0; I < 10; ++I) Ini.WriteString("s", "n" + IntToStr(I), IntToStr(I));
        EXPECT_EQ(Ini.ReadString("s", "N9", "?"), "9");
        EXPECT_EQ(Ini.ReadString("s", "k0", "?"), "0");
        for (Integer I = 0; I < 10; ++I) Ini.DeleteKey("s", "n" + IntToStr(I));
        EXPECT_EQ(Ini.ReadString("s", "n0", "?"), "?");
        Ini.DeleteKey("s", "k0");  // every line of the key
        EXPECT_EQ(Ini.ReadString("s", "K0", "?"), "?");
        Ini.WriteString("s", "k1", "changed");
        EXPECT_EQ(Ini.ReadString("s", "K1", "?"), "changed");
    }
}

TEST_F(IniFilesTest, IniFileWritesThroughAtOnce) {
    TIniFile Ini(Name);
    EXPECT_EQ(Ini.ReadString("s", "k", "none"), "none");
    EXPECT_FALSE(Temp.Exists("test.ini"));  // reading creates nothing

    Ini.WriteString("s", "k", "v=1");
    Ini.WriteInteger("s", "n", 5);
    TMemIniFile Other(Name);
    EXPECT_EQ(Other.ReadString("S", "K", ""), "v=1");
    EXPECT_EQ(Other.ReadInteger("s", "n", 0), 5);

    Ini.EraseSection("s");
    EXPECT_EQ(Temp.Read("test.ini"), "");
}

TEST_F(IniFilesTest, WritesThatWouldBreakTheFileFailClearly) {
    Temp.Write("test.ini", "[s]\nk=old\n");
    TIniFile Ini(Name);
    EXPECT_THROW(Ini.WriteString("s", "k", "two\r\nlines"), EIniFileException);
    EXPECT_THROW(Ini.WriteString("s", "a\nb", "x"), EIniFileException);
    EXPECT_THROW(Ini.WriteString("s", "a=b", "x"), EIniFileException);
    EXPECT_EQ(Temp.Read("test.ini"), "[s]\nk=old\n");

    TIniFile Lost(Temp.File("missing/x.ini"));
    try {
        Lost.WriteString("s", "k", "v");
        FAIL() << "wrote into a missing folder";
    } catch (const EIniFileException& E) {
        EXPECT_EQ(E.Message(), "Unable to write to " + Temp.File("missing/x.ini"));
    }
    TMemIniFile LostMem(Temp.File("missing/x.ini"));
    LostMem.WriteString("s", "k", "v");
    EXPECT_THROW(LostMem.UpdateFile(), EFCreateError);
}

TEST_F(IniFilesTest, MemIniFileKeepsTheBOMStateUnlessTold) {
    Temp.Write("bom.ini", "\xEF\xBB\xBF[s]\r\nk=v\r\n");
    TMemIniFile Keep(Temp.File("bom.ini"));
    Keep.UpdateFile();
    EXPECT_EQ(Temp.Read("bom.ini"), "\xEF\xBB\xBF[s]\r\nk=v\r\n\r\n");
    TMemIniFile Drop(Temp.File("bom.ini"), false);
    Drop.UpdateFile();
    EXPECT_EQ(Temp.Read("bom.ini"), "[s]\r\nk=v\r\n\r\n");
}

// Quotes are part of a value, as files written by every earlier version have them: what stands
// after the '=' reads as it is and saves back byte for byte.
TEST_F(IniFilesTest, ValuesReadAndSaveAsTheyStand) {
    const String Earlier = "\xEF\xBB\xBF[application]\r\ncl=\"C:\\Program Files\\My App\\app.exe\"\r\n"
                           "appparam=\"%1\" /S\r\n\r\n"
                           "[commands]\r\nrunbefore=\"/opt/My Tools/pre.sh\"\r\nempty=\"\"\r\nopen=\"x\r\n"
                           "\"q\"=v\r\n\r\n"
                           "[file0]\r\ndescr=\"Main program\"\r\n\r\n";
    Temp.Write("test.ini", Earlier);
    struct {
        const char *Section, *Key, *Value;
    } const Cases[] = {
        {"application", "cl", "\"C:\\Program Files\\My App\\app.exe\""},
        {"application", "appparam", "\"%1\" /S"},
        {"commands", "runbefore", "\"/opt/My Tools/pre.sh\""},
        {"commands", "empty", "\"\""},
        {"commands", "open", "\"x"},
        {"commands", "\"q\"", "v"},
        {"file0", "descr", "\"Main program\""},
    };
    TMemIniFile Mem(Name);
    TIniFile Direct(Name);
    for (const auto& Case : Cases) {
        EXPECT_EQ(Mem.ReadString(Case.Section, Case.Key, "?"), Case.Value) << Case.Key;
        EXPECT_EQ(Direct.ReadString(Case.Section, Case.Key, "?"), Case.Value) << Case.Key;
    }
    Mem.UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"), Earlier);
    Direct.WriteString("file0", "descr", "\"Main program\"");
    Direct.WriteString("file0", "url", "app.exe");
    EXPECT_EQ(Temp.Read("test.ini"), Earlier.substr(0, Earlier.size() - 2) + "url=app.exe\r\n\r\n");
}

// A value is stored without blanks at either end, whatever it holds, so that every reader of the
// file (the update client among them) takes it as the same text.
TEST_F(IniFilesTest, ValuesAreWrittenWithoutBlanksAtEitherEnd) {
    TMemIniFile Ini(Name);
    Ini.WriteString("s", "targetdir", "data ");
    Ini.WriteString("s", "appparam", " -silent");
    Ini.WriteString("s", "q", "\"v\"");
    Ini.WriteString("s", "inner", " \"C:\\a b\\x.exe\" /S ");
    EXPECT_EQ(Ini.ReadString("s", "targetdir", "?"), "data");
    Ini.UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"),
              "[s]\r\ntargetdir=data\r\nappparam=-silent\r\nq=\"v\"\r\ninner=\"C:\\a b\\x.exe\" /S\r\n\r\n");
}

// Read again when its stamp (the file, its size and times) changes. A file rewritten in place with
// its size and modification time kept (cp -p, touch -r) still has a new status change time, so it is
// seen, and a write of another key keeps what the other program wrote.
TEST_F(IniFilesTest, IniFileReadsAFileAgainWhenItsStampChanges) {
    const TDateTime Past = EncodeDate(2020, 1, 1);
    Temp.Write("test.ini", "[s]\nk=1\n");
    ASSERT_TRUE(FileSetDate(Name, Past));
    TIniFile Ini(Name);
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "1");

    const TFileStamp Before = FileStamp(Name);
    while (FileClockNow() <= Before.Changed) {}  // a clock step, so that the rewrite's time differs
    Temp.Write("test.ini", "[s]\nk=2\n");
    ASSERT_TRUE(FileSetDate(Name, Past));
    EXPECT_NE(FileStamp(Name), Before);
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "2");
    Ini.WriteString("s", "j", "3");
    EXPECT_EQ(Temp.Read("test.ini"), "[s]\r\nk=2\r\nj=3\r\n\r\n");

    ASSERT_TRUE(FileSetDate(Name, Past + 1));
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "2");
    Temp.Write("test.ini", "[s]\nk=33\n");
    ASSERT_TRUE(FileSetDate(Name, Past + 1));
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "33");
}

// File times move in steps: a file changed within the last seconds may change again without a new
// stamp, so it is read again on every read, as is a file this object wrote.
TEST_F(IniFilesTest, IniFileSeesEveryChangeToARecentFile) {
    Temp.Write("test.ini", "[s]\nk=1\n");
    TIniFile Ini(Name);
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "1");
    Temp.Write("test.ini", "[s]\nk=2\n");
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "2");

    Ini.WriteString("s", "j", "3");
    Temp.Write("test.ini", "[s]\r\nk=5\r\nj=3\r\n\r\n");
    EXPECT_EQ(Ini.ReadString("s", "k", "?"), "5");
}
