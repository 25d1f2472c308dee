#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniSectionFile.h"
#include "tests/support/TempFolder.h"

namespace {

class IniSectionFileTest : public ::testing::Test {
protected:
    TTempFolder Temp;
    const String Name = Temp.File("store.ini");
};

}  // namespace

// The section reads as the whole file reads through TMemIniFile, however the file is laid out.
TEST_F(IniSectionFileTest, ValuesReadAsTheWholeFileReadsThem) {
    const String Long(70'000, 'x');  // lines running across the reader's chunks
    const struct {
        const char* Case;
        String Text;
    } Files[] = {
        {"plain", "[State]\r\nMinimized=1\r\nBelow=0\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF[State]\r\nMinimized=1\r\n"},
        {"CR and LF alone, no last break", "[Other]\rMinimized=7\r[State]\nBelow=2\nMinimized=1"},
        {"blanks and case in names", "  [ state ]  \r\n  minimized  =  1  \r\n"},
        {"first section and key of a name", "[State]\r\nMinimized=1\r\nMinimized=5\r\n[Other]\r\nA=1\r\n[STATE]\r\nBelow=9\r\n"},
        {"comments, orphans and headers with '='", "Minimized=4\r\n[State]\r\n;Minimized=3\r\n[a=b]\r\nMinimized=2\r\n"},
        {"long lines", "[Other]\r\nPad=" + Long + "\r\n[State]\r\nMinimized=" + Long + "\r\nBelow=1\r\n"},
        {"runs of bare CRs across the chunks", String(70'000, '\r') + "[State]\r\rMinimized=1" + String(70'000, '\r') + "Below=3\r"},
        {"a CR LF split by a chunk", String(65'535, '\r') + "\n[State]\n\rMinimized=1\n\r\r\nBelow=4"},
        {"missing section", "[Other]\r\nMinimized=1\r\n"},
    };
    for (const auto& File : Files) {
        SCOPED_TRACE(File.Case);
        Temp.Write("store.ini", File.Text);
        TMemIniFile Whole(Name);
        TIniSectionFile Section(Name, "State");
        for (const char* Key : {"Minimized", "Below", "Pad", "A"})
            EXPECT_EQ(Section.ReadString("State", Key, "?"), Whole.ReadString("State", Key, "?")) << Key;
        EXPECT_EQ(Section.ReadString("Other", "Minimized", "?"), "?");
    }
}

TEST_F(IniSectionFileTest, AMissingFileReadsAsEmpty) {
    EXPECT_EQ(TIniSectionFile(Name, "State").ReadString("State", "Minimized", "?"), "?");
}

TEST_F(IniSectionFileTest, WritesAreRefusedAndLeaveTheFileAlone) {
    Temp.Write("store.ini", "[Other]\r\nA=1\r\n[State]\r\nMinimized=1\r\n");
    TIniSectionFile Ini(Name, "State");
    EXPECT_THROW(Ini.WriteString("State", "Minimized", "0"), EIniFileException);
    EXPECT_THROW(Ini.EraseSection("State"), EIniFileException);
    EXPECT_THROW(Ini.DeleteKey("State", "Minimized"), EIniFileException);
    EXPECT_THROW(Ini.UpdateFile(), EIniFileException);
    EXPECT_EQ(Temp.Read("store.ini"), "[Other]\r\nA=1\r\n[State]\r\nMinimized=1\r\n");
}
