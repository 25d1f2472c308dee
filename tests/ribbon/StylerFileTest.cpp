#include "platform/rtl/SysUtils.h"
#include "tests/ribbon/StylerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using enum TToolBarStyle;

class StylerFileTest : public StylerTest {
protected:
    String Path(const String& Name) const { return Folder.File(Name); }
    String Read(const String& Name) const { return Folder.Read(Name); }
    void Write(const String& Name, const String& Text) const { Folder.Write(Name, Text); }
    static String FirstLine(const String& Text) { return Text.substr(0, Text.find("\r\n")); }
    // The file with its first line replaced.
    static String WithHeader(const String& Text, const String& Header) { return Header + Text.substr(Text.find("\r\n")); }

    TTempFolder Folder;
};

TEST_F(StylerFileTest, EveryLookRoundTripsUnderItsOwnName) {
    for (Integer Ordinal = 0; Ordinal <= Integer(bsOffice2016Black); ++Ordinal) {
        const auto Look = TToolBarStyle(Ordinal);
        Styler->SetStyle(Look);
        Styler->ButtonAppearance()->SetColorHot(0x102030);
        Styler->SaveToFile(Path("look.txt"));
        const String Saved = Read("look.txt");
        auto* Loaded = new TVazToolBarOfficeStyler(Form);
        Loaded->LoadFromFile(Path("look.txt"));
        EXPECT_EQ(Loaded->Style(), Look) << FirstLine(Saved);
        Loaded->SaveToFile(Path("again.txt"));
        EXPECT_EQ(Read("again.txt"), Saved) << "the body's colours win over the preset";
        delete Loaded;
    }
}

TEST_F(StylerFileTest, HeadersOfOldAndNewFiles) {
    Styler->SetStyle(bsWindows10);
    Styler->SaveToFile(Path("w10.txt"));
    const String Text = Read("w10.txt");
    EXPECT_EQ(FirstLine(Text), "bsWindows10") << "older files wrote bsOffice2003Blue";
    const struct {
        const char* Header;
        TToolBarStyle Look;
    } Cases[] = {
        {"bsOffice2003Blue", bsOffice2003Blue},  // what older files hold for the three looks below
        {"bsOffice2007Silver", bsOffice2007Silver}, {"bsWindows8", bsWindows8},   {"BSOFFICE2007LUNA", bsOffice2007Luna},
        {"bsWhidbey", bsWhidbeyStyle},             {"bsOfficeXP", bsOfficeXP},   {"bsCustom", bsCustom},
    };
    for (const auto& C : Cases) {
        Write("h.txt", WithHeader(Text, C.Header));
        Styler->SetStyle(bsOffice2010Black);
        Styler->LoadFromFile(Path("h.txt"));
        EXPECT_EQ(Styler->Style(), C.Look) << C.Header;
    }
    Styler->SetStyle(bsOffice2010Black);
    Write("h.txt", WithHeader(Text, "bsVaporwave"));
    Styler->LoadFromFile(Path("h.txt"));
    EXPECT_EQ(Styler->Style(), bsOffice2010Black) << "an unknown name keeps the look";
    EXPECT_EQ(Styler->Color()->Color(), TColor(0xF7F6F5)) << "and the body is read";
}

TEST_F(StylerFileTest, FailuresSayWhatAndChangeNothing) {
    Styler->SetStyle(bsOffice2007Luna);
    const String Missing = Path("no/such/folder/look.txt");
    try {
        Styler->SaveToFile(Missing);
        ADD_FAILURE() << "saved";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Cannot Create " + Missing);
    }
    try {
        Styler->LoadFromFile(Missing);
        ADD_FAILURE() << "loaded";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Cannot open file " + Missing);
    }
    EXPECT_EQ(Styler->Style(), bsOffice2007Luna);

    Styler->SaveToFile(Path("luna.txt"));
    const String Good = Read("luna.txt");
    Write("cut.txt", "bsOffice2016Gray\r\nAutoThemeAdapt=False\r\nColor.Color=oops\r\n");
    try {
        Styler->LoadFromFile(Path("cut.txt"));
        ADD_FAILURE() << "loaded a corrupt body";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Corrupt file");
    }
    EXPECT_EQ(Styler->Style(), bsOffice2016Gray) << "the header's look stays applied";
    EXPECT_EQ(Styler->UpdateCount(), 0);
    Styler->SetStyle(bsOffice2010Blue);
    EXPECT_THROW(Styler->SaveToFile(Folder.Path()), Exception) << "a folder is no file";
    EXPECT_EQ(Read("luna.txt"), Good) << "an earlier save is never half overwritten";
}

}  // namespace
