#include <gtest/gtest.h>

#include "markup/HTMLDraw.h"
#include "markup/HTMLDrawPrivate.h"

TEST(MarkupColor, ReadsHexAndNames) {
    const struct {
        const char* Value;
        TColor Expected;
    } Cases[] = {
        {"#ff0000", clRed},       {"#FF0000", clRed},         {"clred", clRed},
        {"CLRED", clRed},         {"#0000ff", TColor(65536 * 255)},
        {"#00ff", clLime},        {"#", clBlack},             {"#zz00zz", clBlack},
        {"clnosuch", clBlack},    {"cl3ddkshadow", cl3DDkShadow},
        {"clinfobk", clInfoBk},   {"clbackground", SystemColor(1)},
        {"clteal", TColor(0x808000)},
    };
    for (const auto& C : Cases) EXPECT_EQ(MarkupColor(C.Value), C.Expected) << C.Value;
}

TEST(MarkupEntities, NamedAndNumericFormsDecode) {
    const struct {
        const char* Text;
        const char* Expected;
    } Named[] = {
        {"&auml;&Auml;", "\xC3\xA4\xC3\x84"},
        {"&AUML;", "&AUML;"},
        {"x&Otilde;y", "x\xC3\x95y"},
        {"&euro;&trade;", "\xE2\x82\xAC\xE2\x84\xA2"},
        {"&eacute", "&eacute"},
        {"&amp;uuml;", "&amp;uuml;"},
    };
    for (const auto& C : Named) EXPECT_EQ(DecodeNamedEntities(C.Text), C.Expected) << C.Text;

    const struct {
        const char* Text;
        const char* Expected;
    } Numeric[] = {
        {"&#65;", "A"},        {"&#x41;", "A"},          {"&#$41;", "A"},
        {"&#0x41;", "A"},      {"&#65", "&#65"},         {"&#;", "&#;"},
        {"&#12345;", "&#12345;"}, {"&#0;", "&#0;"},      {"&#xd800;", "&#xd800;"},
        {"a&#233;b&#65;", "a\xC3\xA9" "bA"},             {"&#&#66;", "&#B"},
    };
    for (const auto& C : Numeric) EXPECT_EQ(DecodeNumericEntities(C.Text), C.Expected) << C.Text;
}

TEST(MarkupScanner, NumbersAttributesAndRunEntitiesReadOneWayForBothRenderers) {
    const struct {
        const char* Value;
        Integer Expected;
        bool Valid;
    } Numbers[] = {{"12\"", 12, true}, {"-5", -5, true}, {"99999999", MaxMarkupPixels, true},
                   {"-99999999", -MaxMarkupPixels, true}, {" 7", 0, false}, {"+3", 0, false},
                   {"-", 0, false}, {"", 0, false}};
    for (const auto& N : Numbers) {
        bool Valid = !N.Valid;
        EXPECT_EQ(ReadMarkupInt(N.Value, &Valid), N.Expected) << N.Value;
        EXPECT_EQ(Valid, N.Valid) << N.Value;
    }

    TMarkupTag Tag;
    Tag.Assign("<a href=\"Page.HTM\" title=\"Tip\" x=\"unclosed>");
    EXPECT_EQ(Tag.At(1), 'A');
    EXPECT_EQ(Tag.At(99), '\0');
    EXPECT_TRUE(Tag.Closed());
    EXPECT_EQ(Tag.Attr("HREF"), "PAGE.HTM");
    EXPECT_EQ(Tag.Attr("HREF", true), "Page.HTM");
    EXPECT_EQ(Tag.Attr("TITLE"), "TIP");
    EXPECT_EQ(Tag.Attr(" X"), "") << "an unclosed value is no value";
    EXPECT_FALSE(Tag.Has("NAME"));
    Tag.Assign("<font size=12>");
    EXPECT_EQ(Tag.Attr("SIZE"), "") << "values stand in double quotes";

    bool Replaced = false;
    EXPECT_EQ(DecodeRunEntities("a&nbsp;&lt;b&gt;&LT;", &Replaced), "a <b>&LT;");
    EXPECT_TRUE(Replaced);
    EXPECT_EQ(DecodeRunEntities("plain", &Replaced), "plain");
    EXPECT_FALSE(Replaced);
}

TEST(MarkupText, HashTagsAndLineBreaksUnwrap) {
    EXPECT_EQ(UnwrapHashTags("<#FF0000> and <b>"), "#FF0000 and <b>");
    EXPECT_EQ(LineBreaksToMarkup("a\r\nb\nc", true), "a<BR>bc");
    EXPECT_EQ(LineBreaksToMarkup("a\r\nb", false), "ab");
}

TEST(StripHTML, RemovesTagsAndHiddenText) {
    const struct {
        const char* Markup;
        const char* Plain;
    } Cases[] = {
        {"a<br>b<z>hidden</z><b>c</b>", "a\r\nbc"},
        {"x<HR>y<Br>z", "x\r\ny\r\nz"},
        {"<Z>gone</Z>kept", "kept"},
        {"<font color=\"#ff0000\">red</font> &amp;", "red &amp;"},
        {"open <b", "open "},
        {"", ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(StripHTML(C.Markup), C.Plain) << C.Markup;
}

TEST(DrawBandedGradient, SixtyFourBandsCoverTheWidth) {
    TBitmap Bitmap(100, 10);
    TCanvas* Canvas = Bitmap.Canvas();
    Canvas->Brush()->SetColor(clWhite);
    Canvas->FillRect(Rect(0, 0, 100, 10));
    DrawBandedGradient(Canvas, clRed, clBlue, true, Rect(0, 0, 100, 10), 64);
    for (Integer X = 0; X < 100; ++X) EXPECT_NE(Canvas->Pixels(X, 5), clWhite) << X;
    EXPECT_EQ(Canvas->Pixels(0, 5), clRed);
    // The last band is 63/64 of the way, rounded per component.
    EXPECT_EQ(Canvas->Pixels(99, 5), TColor(4 | (251 << 16)));

    DrawBandedGradient(Canvas, clBlack, clWhite, false, Rect(0, 0, 100, 10), 0);
    EXPECT_EQ(Canvas->Pixels(50, 9), clBlack) << "a count of 0 is one band";
}
