#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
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

// Keys and values that the plain form cannot hold are written in quotes and read back as they
// were; everything else is written as it stands, so that older files read as before.
TEST_F(IniFilesTest, AnyTextWithoutALineBreakReadsBackAsWritten) {
    const String Texts[] = {";x.SWProj", "[y]", "/p/[y]", "[z", "z]", "a=b", "=", " lead", "trail ", "  ",
                            "\"q\"", "\"", "say \"hi\"", "Grüße ü.SWProj", "tab\t", "nul\0x"};
    {
        TMemIniFile Ini(Name);
        for (const String& Text : Texts) Ini.WriteString("s", Text, Text);
        Ini.WriteString("s", "after", "last");
        Ini.UpdateFile();
    }
    TStringList Keys;
    TIniFile Ini(Name);
    Ini.ReadSection("s", &Keys);
    ASSERT_EQ(Keys.Count(), Integer(std::size(Texts)) + 1) << Temp.Read("test.ini");
    for (Integer I = 0; I < Integer(std::size(Texts)); ++I) {
        const String Key = Trim(Texts[I]);  // blanks around a name do not count
        EXPECT_EQ(Keys.Strings(I), Key);
        EXPECT_EQ(Ini.ReadString("s", Key, "?"), Texts[I]) << "[" << Texts[I] << "]";
    }
    EXPECT_EQ(Ini.ReadString("s", "after", "?"), "last");

    // Writing it again changes nothing.
    const String Written = Temp.Read("test.ini");
    TMemIniFile(Name).UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"), Written);
}

TEST_F(IniFilesTest, QuotesAreWrittenOnlyWhereNeededAndReadOnlyWhole) {
    TMemIniFile Ini(Name);
    Ini.WriteString("s", "plain", "C:\\a b\\x.exe /S");
    Ini.WriteString("s", "inner", "\"C:\\a b\\x.exe\" /S");
    Ini.WriteString("s", "[y]", "/p/[y]");
    Ini.WriteString("s", ";c", "v");
    Ini.WriteString("s", "k=1", " v ");
    Ini.WriteString("s", "q", "\"v\"");
    Ini.UpdateFile();
    EXPECT_EQ(Temp.Read("test.ini"), "[s]\r\nplain=C:\\a b\\x.exe /S\r\ninner=\"C:\\a b\\x.exe\" /S\r\n"
                                     "\"[y]\"=/p/[y]\r\n\";c\"=v\r\n\"k=1\"=\" v \"\r\nq=\"\"\"v\"\"\"\r\n\r\n");

    Temp.Write("test.ini", "[s]\na=\"x\"\nb=\"x\" \"y\"\nc=\"open\nd = \" two \" \n\"e\" f=g\n");
    TMemIniFile Read(Name);
    EXPECT_EQ(Read.ReadString("s", "a", "?"), "x");
    EXPECT_EQ(Read.ReadString("s", "b", "?"), "\"x\" \"y\"");
    EXPECT_EQ(Read.ReadString("s", "c", "?"), "\"open");
    EXPECT_EQ(Read.ReadString("s", "d", "?"), " two ");
    EXPECT_EQ(Read.ReadString("s", "\"e\" f", "?"), "g");
}
