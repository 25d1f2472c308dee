#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "markup/HTMLDraw.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/SysUtils.h"

namespace {

enum class TMode { Paint, HitTest, Measure };

struct TOutcome {
    bool OverLink = false;
    String Anchor, Plain, Title;
    Integer SizeX = -1, SizeY = -1, LinkCount = -1, LinkAtPoint = -2;
    TRect LinkRect{-1, -1, -1, -1};
};

// Named pictures held as PNG bytes, as a container on a form holds them.
class TNamedPictures : public TPictureContainer {
public:
    TNamedPictures() : TPictureContainer(nullptr) {}
    void Add(const String& Name, Integer W, Integer H, TColor Color) {
        TBitmap B(W, H);
        B.Canvas()->Brush()->SetColor(Color);
        B.Canvas()->FillRect(Rect(0, 0, W, H));
        TPngImage Png;
        Png.Assign(&B);
        TPictureItem* Item = Items()->Add();
        Item->SetName(Name);
        Item->Picture()->Assign(&Png);
    }
};

class HTMLDraw : public ::testing::Test {
protected:
    HTMLDraw() : FBitmap(400, 300) {
        Canvas()->Font()->SetName("Liberation Sans");
        Canvas()->Font()->SetHeight(-13);
        Canvas()->Font()->SetColor(clBlack);
        Clear();
    }
    TCanvas* Canvas() { return FBitmap.Canvas(); }
    void Clear() {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(Rect(0, 0, 400, 300));
    }
    Integer Gh() { return Canvas()->TextHeight("gh"); }
    // The box of the pixels that are not white within Area.
    TRect Ink(const TRect& Area) {
        TRect R{Area.Right, Area.Bottom, Area.Left, Area.Top};
        for (Integer Y = Area.Top; Y < Area.Bottom; ++Y)
            for (Integer X = Area.Left; X < Area.Right; ++X)
                if (Canvas()->Pixels(X, Y) != clWhite)
                    R = Rect(std::min(R.Left, X), std::min(R.Top, Y), std::max(R.Right, X + 1), std::max(R.Bottom, Y + 1));
        return R;
    }
    Integer Width(const String& S) { return Canvas()->TextWidth(S); }

    TOutcome Draw(const String& Text, TRect R, TMode Mode, Integer X = -1, Integer Y = -1,
                  bool WordWrap = true, Integer HoverLink = -1, TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight) {
        TOutcome O;
        O.OverLink = DrawHTMLText(Canvas(), Text, R, FImages, X, Y, -1, HoverLink, 2,
                                  Mode == TMode::HitTest, Mode == TMode::Measure, false, false,
                                  true, false, WordWrap, false, 1.0, clBlue, clNone, clNone,
                                  clGray, O.Anchor, O.Plain, O.Title, O.SizeX, O.SizeY,
                                  O.LinkCount, O.LinkAtPoint, O.LinkRect, nullptr, &FPictures, 0,
                                  BiDiMode, clHighlight, clHighlightText, {});
        return O;
    }

    TBitmap FBitmap;
    TNamedPictures FPictures;
    TCustomImageList* FImages = nullptr;
};

}  // namespace

TEST_F(HTMLDraw, EmptyTextIsOneEmptyLine) {
    TOutcome O = Draw("", Rect(0, 0, 200, 100), TMode::HitTest, 5, 5);
    EXPECT_EQ(O.SizeX, 0);
    EXPECT_EQ(O.SizeY, Gh());
    EXPECT_EQ(O.LinkCount, 0);
    EXPECT_EQ(O.LinkAtPoint, -1);
    EXPECT_FALSE(O.OverLink);
}

TEST_F(HTMLDraw, MeasuresLinesAndWidths) {
    const Integer W = 1000;
    const struct {
        const char* Text;
        Integer RectWidth;
        Integer Lines;
        String WidestLine;  // measured in the plain font
    } Cases[] = {
        {"Hello world", W, 1, "Hello world"},
        {"one<br>two<BR>three", W, 3, "three"},
        {"one\r\ntwo", W, 2, "one"},
        {"aaa bbb ccc", 0, 3, "aaa"},  // each word alone: wider than nothing, kept
        {"<ul><li>x<li>y</ul>", W, 2, ""},
        {"a <z>hidden words here</z>b", W, 1, "a b"},
        {"   lead and trail   ", W, 1, "lead and trail"},
        {"unclosed <b", W, 1, "unclosed"},
        {"x<", W, 1, "x"},
    };
    for (const auto& C : Cases) {
        Integer RW = C.RectWidth ? C.RectWidth : Width("aaa ") + 1;
        TOutcome O = Draw(C.Text, Rect(0, 0, RW, 50), TMode::Measure);
        EXPECT_EQ(O.SizeY, C.Lines * Gh()) << C.Text;
        if (!C.WidestLine.empty()) {
            EXPECT_EQ(O.SizeX, Width(C.WidestLine) + 2) << C.Text;
        }
    }
}

// A text made into markup by its entities shows as it is written: on one line, as wide as the
// text drawn plain, with no tag, line break or ampersand taken from it.
TEST_F(HTMLDraw, EncodedTextShowsAsWritten) {
    for (const char* Text : {"R&D <b>beta<br>two", "a < b > c", "x & y"}) {
        TOutcome O = Draw(EncodeMarkupText(Text), Rect(0, 0, 1000, 50), TMode::Measure);
        EXPECT_EQ(O.SizeY, Gh()) << Text;
        EXPECT_EQ(O.SizeX, Width(Text) + 2) << Text;
    }
}

TEST_F(HTMLDraw, WrapsAtSpacesAndKeepsLongWords) {
    const Integer Room = Width("alpha beta ") + 2;
    TOutcome O = Draw("alpha beta gamma", Rect(0, 0, Room, 500), TMode::Measure);
    EXPECT_EQ(O.SizeY, 2 * Gh());
    EXPECT_EQ(O.SizeX, Width("alpha beta") + 2) << "the trailing space does not count";
    O = Draw("supercalifragilistic x", Rect(0, 0, 20, 500), TMode::Measure);
    EXPECT_EQ(O.SizeY, 2 * Gh());
    EXPECT_EQ(O.SizeX, Width("supercalifragilistic") + 2);
}

TEST_F(HTMLDraw, MeasureReportsFullHeightButPaintStopsAtBottom) {
    const String Text = "1<br>2<br>3<br>4<br>5";
    EXPECT_EQ(Draw(Text, Rect(0, 0, 100, Gh() * 2), TMode::Measure).SizeY, 5 * Gh());
    TOutcome Painted = Draw(Text, Rect(0, 0, 100, Gh() * 2), TMode::Paint);
    EXPECT_EQ(Painted.SizeY, 2 * Gh());
}

TEST_F(HTMLDraw, FontSizesAndBoldChangeMeasurements) {
    const String Words = "Some words in bold";
    Integer Plain = Draw(Words, Rect(0, 0, 1000, 100), TMode::Measure).SizeX;
    EXPECT_GT(Draw("<b>" + Words + "</b>", Rect(0, 0, 1000, 100), TMode::Measure).SizeX, Plain);
    EXPECT_EQ(Draw("<B>" + Words + "</b>", Rect(0, 0, 1000, 100), TMode::Measure).SizeX,
              Draw("<b>" + Words + "</B>", Rect(0, 0, 1000, 100), TMode::Measure).SizeX);
    EXPECT_EQ(Draw("<bold>" + Words + "</bold>", Rect(0, 0, 1000, 100), TMode::Measure).SizeX,
              Plain)
        << "taken as BODY";
    TOutcome Big = Draw("<font size=\"24\">Text</font>", Rect(0, 0, 1000, 100), TMode::Measure);
    EXPECT_GT(Big.SizeY, 2 * Gh());
    TOutcome Relative =
        Draw("<font size=\"5\">Text</font><br>x", Rect(0, 0, 1000, 100), TMode::Measure);
    EXPECT_GT(Relative.SizeY, 2 * Gh());
    EXPECT_LT(Draw("<font size=\"24\">a</font><br>b", Rect(0, 0, 1000, 100), TMode::Measure).SizeY,
              Draw("<font size=\"24\">a<br></font>b", Rect(0, 0, 1000, 100), TMode::Measure).SizeY)
        << "a line starts with the height of the font it starts in";
}

TEST_F(HTMLDraw, HitTestFindsLinkUnderPoint) {
    const String Text = "Go <a href=\"http://Example.org/A\" title=\"Tip\">there</a> now";
    const Integer Left = Width("Go "), Right = Left + Width("there");
    TOutcome O = Draw(Text, Rect(0, 0, 300, 100), TMode::HitTest, Left + 3, Gh() / 2);
    EXPECT_TRUE(O.OverLink);
    EXPECT_EQ(O.Anchor, "http://Example.org/A");
    EXPECT_EQ(O.Title, "Tip");
    EXPECT_EQ(O.LinkAtPoint, 1);
    EXPECT_EQ(O.LinkCount, 1);
    EXPECT_EQ(O.LinkRect, Rect(Left, 0, Right, Gh()));

    for (Integer X : {1, Right + Width(" n")}) {
        TOutcome Miss = Draw(Text, Rect(0, 0, 300, 100), TMode::HitTest, X, Gh() / 2);
        EXPECT_FALSE(Miss.OverLink) << X;
        EXPECT_EQ(Miss.LinkAtPoint, -1) << X;
    }
    EXPECT_FALSE(Draw(Text, Rect(0, 0, 300, 100), TMode::Measure, Left + 3, Gh() / 2).OverLink)
        << "measuring never reports a link";
    EXPECT_FALSE(Draw("<a>styled only</a>", Rect(0, 0, 300, 100), TMode::HitTest, 5, 5).OverLink)
        << "a link without HREF is no target";
}

TEST_F(HTMLDraw, HitTestFollowsAlignment) {
    const String Text = "<p align=\"right\"><a href=\"x\">end</a></p>";
    const Integer W = Width("end");
    EXPECT_TRUE(Draw(Text, Rect(0, 0, 300, 100), TMode::HitTest, 300 - W / 2, Gh() / 2).OverLink);
    EXPECT_FALSE(Draw(Text, Rect(0, 0, 300, 100), TMode::HitTest, W / 2, Gh() / 2).OverLink);
    const String Centred = "<p align=\"center\"><a href=\"x\">mid</a></p>";
    EXPECT_TRUE(Draw(Centred, Rect(0, 0, 300, 100), TMode::HitTest, 150, Gh() / 2).OverLink);
}

TEST_F(HTMLDraw, RightToLeftTextStartsAtTheRightOnlyUnderARightToLeftLocale) {
    struct {
        bool LocaleRightToLeft;
        TBiDiMode Mode;
        bool AtTheRight;
    } const Cases[] = {
        {true, TBiDiMode::bdRightToLeft, true},
        {false, TBiDiMode::bdRightToLeft, false},
        {true, TBiDiMode::bdLeftToRight, false},
    };
    const bool Saved = SysLocale.MiddleEast;
    for (const auto& C : Cases) {
        SysLocale.MiddleEast = C.LocaleRightToLeft;
        Clear();
        Draw("Hello", Rect(10, 10, 310, 100), TMode::Paint, -1, -1, true, -1, C.Mode);
        const TRect R = Ink(Rect(0, 0, 400, 300));
        EXPECT_EQ(R.Left > 160, C.AtTheRight) << C.LocaleRightToLeft << " " << int(C.Mode);
        EXPECT_GE(R.Left, 10);
        EXPECT_LE(R.Right, 310);
    }
    SysLocale.MiddleEast = Saved;
}

TEST_F(HTMLDraw, LinkOnSecondLineStartsAtLineLeft) {
    const String Text = "aaaa <a href=\"t\">bbbb cccc</a>";
    const Integer Room = Width("aaaa bbbb ") + 2;
    TOutcome O = Draw(Text, Rect(0, 0, Room, 100), TMode::HitTest, 3, Gh() + Gh() / 2);
    EXPECT_TRUE(O.OverLink);
    EXPECT_EQ(O.Anchor, "t");
    EXPECT_EQ(O.LinkRect, Rect(0, Gh(), Width("cccc"), 2 * Gh()));
}

TEST_F(HTMLDraw, PictureLinksAndContainerPictures) {
    FPictures.Add("logo", 40, 30, clRed);
    const String Text = "<a href=\"http://pic\"><img src=\"logo\"></a> after";
    TOutcome O = Draw(Text, Rect(0, 0, 300, 100), TMode::Paint, 20, 15);
    EXPECT_TRUE(O.OverLink) << "a picture link counts while painting";
    EXPECT_EQ(O.Anchor, "http://pic");
    EXPECT_EQ(O.SizeY, 30);
    EXPECT_EQ(Canvas()->Pixels(20, 15), clRed);
    EXPECT_EQ(Draw(Text, Rect(0, 0, 300, 100), TMode::Measure).SizeX, 42 + Width(" after") + 2);

    TOutcome Scaled = Draw("<img src=\"logo\" width=\"20\">", Rect(0, 0, 300, 100), TMode::Measure);
    EXPECT_EQ(Scaled.SizeY, 15) << "one dimension scales the other";
    EXPECT_EQ(Draw("<img src=\"LOGO\">", Rect(0, 0, 300, 100), TMode::Measure).SizeX, 42 + 2)
        << "container names ignore case";
    EXPECT_EQ(Draw("<img src=\"nologo\">", Rect(0, 0, 300, 100), TMode::Measure).SizeX, 2 + 2)
        << "no picture: only the gap after it";
    // Wider than the room left, narrower than the line: the picture moves down.
    TOutcome Moved = Draw("word <img src=\"logo\">", Rect(0, 0, 45, 200), TMode::Measure);
    EXPECT_EQ(Moved.SizeY, Gh() + 30);
}

TEST_F(HTMLDraw, TwoListItemsOnOneLineBreak) {
    TOutcome O = Draw("<ul><li>a<li>b</ul>", Rect(0, 0, 300, 100), TMode::Measure);
    EXPECT_EQ(O.SizeY, 2 * Gh());
    EXPECT_EQ(O.Plain, "ab");
}

TEST_F(HTMLDraw, HiddenTextTakesNoWidthButReachesPlainText) {
    TOutcome O = Draw("x<z>secret</z>y", Rect(0, 0, 300, 100), TMode::Measure);
    EXPECT_EQ(O.SizeX, Width("xy") + 2);
    EXPECT_EQ(O.Plain, "xsecrety");
}

TEST_F(HTMLDraw, AmpersandsFollowThePrefixRule) {
    const Integer One = Width("&");
    EXPECT_EQ(Draw("a &amp; b", Rect(0, 0, 300, 100), TMode::Measure).SizeX,
              Width("a & b") + 2);
    EXPECT_EQ(Draw("x&&y", Rect(0, 0, 300, 100), TMode::Measure).SizeX, Width("xy") + One + 2);
    EXPECT_EQ(Draw("x&&y & z", Rect(0, 0, 300, 100), TMode::Measure).SizeX,
              Width("x&&y & z") + 2)
        << "with \" & \" in the text, ampersands are shown as written";
}

// Words of one font and colour are drawn together; the pixels are those of the words drawn one by
// one (an unknown tag after a blank keeps them apart; not before an ampersand, where " & " turns
// prefixes off), hooks that reach back before a word included.
TEST_F(HTMLDraw, WordsDrawnTogetherLookAsWordsDrawnOneByOne) {
    auto Apart = [](const String& Text) {
        String Out;
        bool InTag = false;
        for (size_t I = 0; I < Text.size(); ++I) {
            Out += Text[I];
            InTag = Text[I] == '<' ? true : Text[I] == '>' ? false : InTag;
            if (Text[I] == ' ' && !InTag && Text[I + 1] != '&') Out += "<q>";
        }
        return Out;
    };
    auto Pixels = [&](const String& Text) {
        Clear();
        Draw(Text, Rect(3, 2, 190, 290), TMode::Paint);
        std::vector<TColor> All;
        for (Integer Y = 0; Y < 300; ++Y)
            for (Integer X = 0; X < 400; ++X) All.push_back(Canvas()->Pixels(X, Y));
        return All;
    };
    const String Samples[] = {
        "Release notes for just the jolly update, <b>bold just jam</b> and <font color=\"#C00000\">red jam "
        "and jelly</font> text, <a href=\"https://example.org\">a link just here</a> <i>italic jig</i>",
        "<hi>highlighted just words</hi> then <s>struck jumps</s> and <u>underlined jokes</u>",
        "x & y just & j, a&b jumps &amp; jokes, tabs\tand wordsthataretoolongtofitonasinglelinejustanyway",
        "H<sub>2</sub>O just <sup>up</sup> jumps <sh>shadowed just</sh> <e>wrong jest</e>",
    };
    for (const String& Sample : Samples) EXPECT_EQ(Pixels(Sample), Pixels(Apart(Sample))) << Sample;
}

// A paint of text painted before in the same place and state is done again from what was kept:
// the same pixels and answers; a picture that changed size since lays the text out anew, as a
// paint nothing was kept for (another shadow colour, which this text does not use) does.
TEST_F(HTMLDraw, RepaintsFromWhatWasKeptUntilAPictureChanges) {
    FPictures.Add("logo", 40, 30, clRed);
    const String Text = "Release <b>notes</b> with <font color=\"#C00000\">colour</font> and "
                        "<a href=\"https://example.org\">a link</a> <img src=\"logo\"> then more words "
                        "to wrap<ul><li>first<li>second</ul>";
    struct TPainted {
        std::vector<TColor> Pixels;
        TOutcome Outcome;
    };
    auto Paint = [&](TColor Shadow) {
        Clear();
        TPainted P;
        TOutcome& O = P.Outcome;
        DrawHTMLText(Canvas(), Text, Rect(2, 2, 180, 290), FImages, -1, -1, -1, -1, 2, false, false, false,
                     false, true, false, true, false, 1.0, clBlue, clNone, clNone, Shadow, O.Anchor, O.Plain,
                     O.Title, O.SizeX, O.SizeY, O.LinkCount, O.LinkAtPoint, O.LinkRect, nullptr, &FPictures, 0,
                     TBiDiMode::bdLeftToRight, clHighlight, clHighlightText, {});
        for (Integer Y = 0; Y < 300; ++Y)
            for (Integer X = 0; X < 400; ++X) P.Pixels.push_back(Canvas()->Pixels(X, Y));
        EXPECT_EQ(Canvas()->Font()->Color(), clBlack);
        EXPECT_EQ(Canvas()->Brush()->Color(), clWhite);
        return P;
    };
    auto ExpectSame = [](const TPainted& A, const TPainted& B, const char* What) {
        EXPECT_TRUE(A.Pixels == B.Pixels) << What;
        EXPECT_EQ(A.Outcome.Plain, B.Outcome.Plain) << What;
        EXPECT_EQ(A.Outcome.SizeX, B.Outcome.SizeX) << What;
        EXPECT_EQ(A.Outcome.SizeY, B.Outcome.SizeY) << What;
        EXPECT_EQ(A.Outcome.LinkCount, B.Outcome.LinkCount) << What;
        EXPECT_EQ(A.Outcome.LinkAtPoint, B.Outcome.LinkAtPoint) << What;
    };
    const TPainted First = Paint(clGray);
    ExpectSame(Paint(clGray), First, "repainted");
    ExpectSame(Paint(clSilver), First, "painted anew");

    TBitmap Wider(120, 30);
    Wider.Canvas()->Brush()->SetColor(clGreen);
    Wider.Canvas()->FillRect(Rect(0, 0, 120, 30));
    FPictures.Items()->Items(0)->SetPicture(&Wider);
    const TPainted Changed = Paint(clGray);
    EXPECT_FALSE(Changed.Pixels == First.Pixels);
    ExpectSame(Changed, Paint(clMaroon), "after the picture changed");
}

TEST_F(HTMLDraw, PaintsColoursAndBackgrounds) {
    Draw("<body bgcolor=\"clyellow\"><font color=\"#FF0000\" face=\"Liberation Sans\">"
         "<b>RRRRRRRR</b></font>",
         Rect(0, 0, 200, 100), TMode::Paint);
    EXPECT_EQ(Canvas()->Pixels(150, 80), clYellow);
    bool Red = false;
    for (Integer X = 0; X < 60 && !Red; ++X)
        for (Integer Y = 0; Y < Gh() && !Red; ++Y) Red = Canvas()->Pixels(X, Y) == clRed;
    EXPECT_TRUE(Red);
    EXPECT_EQ(Canvas()->Brush()->Style(), TBrushStyle::bsSolid) << "brush restored";
    EXPECT_EQ(Canvas()->Font()->Color(), clBlack) << "font restored";

    Clear();
    Draw("line<hr color=\"#ff0000\">", Rect(0, 0, 200, 100), TMode::Paint);
    EXPECT_EQ(Canvas()->Pixels(100, Gh() + 1), clRed) << "rule one pixel below the line";
}

TEST_F(HTMLDraw, HostileMarkupIsContained) {
    String Deep;
    for (int I = 0; I < 2000; ++I) Deep += "<ul><font size=\"3\"><b><sub><a href=\"x\">";
    Deep += "text";
    String Wide(20000, 'w');
    const String Cases[] = {
        "<img src=\"idx:-5\"><img src=\"IDX:99999999999\">x",
        "<font size=\"999999999\">big</font><font size=\"-7\">neg</font>",
        "<font style=\"font-size:99999pt\">x</font>",
        "<img src=\"logo\" width=\"2147483647\" height=\"-3\">",
        "<font color=\"#\">a</font><font color=\"\">b</font><p bgcolor=\"#zz\">c</p>",
        "<p line-height=\"1e308\">a<br>b</p>",
        "<ind x=\"99999999999\">a<offset x=\"-99999999\">b</o>",
        "<r a=\"-2147483648\">turned</r>",
        "<li><li><li><li><img src=\"logo\">",
        "&#xFFFF;&#99999;&#-1;&#x;&amp;amp;amp;",
        "<<<<<<<<<<<<<",
        "<a href=\"x\"",
        Deep,
        Wide,
        "<offset x=\"390\"><img src=\"logo\"><img src=\"logo\">",
    };
    FPictures.Add("logo", 40, 30, clRed);
    for (const auto& Text : Cases) {
        for (TMode Mode : {TMode::Measure, TMode::HitTest, TMode::Paint}) {
            TOutcome O = Draw(Text, Rect(0, 0, 400, 300), Mode, 10, 10);
            EXPECT_GE(O.SizeY, 0) << Text.substr(0, 60);
        }
        EXPECT_GE(Draw(Text, Rect(0, 0, 400, 300), TMode::Measure, -1, -1, false).SizeX, 0);
    }
}

TEST_F(HTMLDraw, ListMarksAreBulletsAndNumbersTheSizeOfTheText) {
    Draw("<ul><li>x</ul>", Rect(0, 0, 400, 300), TMode::Paint);
    const TRect Bullet = Ink(Rect(0, 0, 12, Gh()));
    EXPECT_GE(Bullet.Width(), 4) << "a bullet, not a middle dot";
    EXPECT_GE(Bullet.Height(), 4);

    // The number "1." and the item's own text "1." side by side: the number is no larger.
    Canvas()->Font()->SetHeight(-40);
    Clear();
    Draw("<ol><li>1.</ol>", Rect(0, 0, 400, 300), TMode::Paint);
    std::vector<Integer> Columns;
    for (Integer X = 0; X < 400; ++X)
        if (Ink(Rect(X, 0, X + 1, Gh())).Width() > 0) Columns.push_back(X);
    ASSERT_FALSE(Columns.empty());
    size_t Split = 1;
    while (Split < Columns.size() && Columns[Split] - Columns[Split - 1] < 6) ++Split;  // the space between
    ASSERT_LT(Split, Columns.size());
    const TRect Number = Ink(Rect(0, 0, Columns[Split - 1] + 1, Gh()));
    const TRect Text = Ink(Rect(Columns[Split], 0, 400, Gh()));
    EXPECT_LE(Number.Width(), Text.Width());
    EXPECT_LE(Number.Height(), Text.Height());
}

TEST_F(HTMLDraw, RichSampleRendersToPng) {
    FPictures.Add("swatch", 24, 16, clTeal);
    const String Text =
        "<p align=\"center\"><font size=\"14\" color=\"clnavy\"><b>What's new</b></font></p>"
        "<p bgcolor=\"#FFF0C0\">Release <i>notes</i> with <u>underline</u>, <s>strike</s> and "
        "<font bgcolor=\"clyellow\">marked</font> text.</p>"
        "<ul><li>Faster downloads<li type=\"square\" color=\"clred\">Smaller "
        "<b>cabinets</b></ul>"
        "<ol><li>First<li>Second</li></ol>"
        "Water is H<sub>2</sub>O, E = mc<sup>2</sup> &copy; &euro; &#x41;<br>"
        "<shadow>Shadowed</shadow> <e>mispeled</e> <hi>highlight</hi> "
        "<img src=\"swatch\" align=\"middle\"> picture<br>"
        "See <a href=\"https://example.org\">the site</a> for more.<hr color=\"#808080\">"
        "<p align=\"right\">right aligned</p>";
    TOutcome O = Draw(Text, Rect(4, 4, 396, 296), TMode::Paint);
    EXPECT_EQ(O.LinkCount, 1);
    TPngImage Png;
    Png.Assign(&FBitmap);
    Png.SaveToFile(String(SHIPWRIGHT_BINARY_DIR "/markup-sample.png"));
}
