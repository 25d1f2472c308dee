// The builder's INI writer gives the bytes TMemIniFile gives for the same writes into an empty file.
#include <gtest/gtest.h>

#include <functional>

#include "builder/IniTextWriter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace {

using TWrites = std::function<void(TCustomIniFile&)>;

String Written(const TWrites& Writes, TCustomIniFile&& Ini) {
    Writes(Ini);
    Ini.UpdateFile();
    return ReadFileText(Ini.FileName());
}

}  // namespace

TEST(IniTextWriterTest, WritesWhatTheMemoryIniFileWrites) {
    const struct {
        const char* Writes;
        TWrites Make;
    } Cases[] = {
        {"sections in order", [](TCustomIniFile& I) { I.WriteString("a", "k", "1"), I.WriteInteger("b", "n", 2); }},
        {"a key written again keeps its line",
         [](TCustomIniFile& I) { I.WriteString("s", "one", "1"), I.WriteString("s", "two", "2"), I.WriteString("S", "ONE", "x"); }},
        {"a section written again after others",
         [](TCustomIniFile& I) {
             I.WriteString("version", "update", "12"), I.WriteString("file0", "url", "a"), I.WriteString("file1", "url", "b");
             I.WriteString(" Version ", "year", "2026"), I.WriteString("version", "update", "13");
         }},
        {"blanks around names and values", [](TCustomIniFile& I) { I.WriteString(" s ", " key ", "  value  "); }},
        {"empty values and names", [](TCustomIniFile& I) { I.WriteString("s", "k", ""), I.WriteString("", "", "v"); }},
        {"letters beyond ASCII", [](TCustomIniFile& I) { I.WriteString("ä", "ö", "1"), I.WriteString("Ä", "Ö", "2"); }},
        {"nothing", [](TCustomIniFile&) {}},
    };
    for (const auto& Case : Cases) {
        const TTempFolder Folder;  // the memory INI file reads what it finds first
        EXPECT_EQ(Written(Case.Make, TIniTextWriter(Folder.File("writer.ini"), true)),
                  Written(Case.Make, TMemIniFile(Folder.File("memory.ini"), true)))
            << Case.Writes;
    }
}

// A file written a part at a time: the sections before the entries', then theirs, then the rest.
TEST(IniTextWriterTest, PartsOfTheTextHoldTheSectionsAskedForAndABreakIsRefused) {
    const TTempFolder Folder;
    TIniTextWriter Head(Folder.File("head.ini"), true);
    Head.WriteString("update", "date", "1");
    const Integer At = Head.SectionCount();
    Head.WriteString("application", "appname", "app");
    Head.WriteString("update", "signature", "SIG");
    EXPECT_EQ(Head.ByteOrderMark() + Head.Text(0, At) + "[file1]\r\nurl=a\r\n\r\n" + Head.Text(At, Head.SectionCount()),
              "\xEF\xBB\xBF[update]\r\ndate=1\r\nsignature=SIG\r\n\r\n[file1]\r\nurl=a\r\n\r\n[application]\r\nappname=app\r\n\r\n");
    EXPECT_EQ(Head.Text(At, At), "");
    EXPECT_EQ(TIniTextWriter(Head.FileName(), false).ByteOrderMark(), "");

    TMemIniFile Memory(Folder.File("memory.ini"));
    for (TCustomIniFile* Ini : std::initializer_list<TCustomIniFile*>{&Head, &Memory}) {
        try {
            Ini->WriteString("s", "k", "two\r\nlines");
            ADD_FAILURE() << "a line break was written";
        } catch (const EIniFileException& E) {
            EXPECT_EQ(E.Message(), "Invalid INI file entry [s] k");
        }
    }
}
