#include <gtest/gtest.h>

#include <memory>

#include "markup/HTMLDrawGDIP.h"
#include "platform/forms/PngImage.h"

namespace {

struct TOutcome {
    bool OverLink = false;
    String Anchor, Plain, Title;
    Integer XSize = -1, YSize = -1, LinkCount = -1, LinkAtPoint = -2;
    TRect LinkRect{-1, -1, -1, -1};
};

enum class TMode { Paint, HitTest, Measure };

class HTMLDrawGDIP : public ::testing::Test {
protected:
    HTMLDrawGDIP() : FBitmap(300, 200), FPictures(nullptr) {
        FFont.SetName("Liberation Sans");
        FFont.SetSize(10);
        FFont.SetColor(clBlack);
        FBitmap.Canvas()->Brush()->SetColor(clWhite);
        FBitmap.Canvas()->FillRect(Rect(0, 0, 300, 200));
        FGraphics = std::make_unique<TGPGraphics>(FBitmap.Canvas()->Handle());
    }
    Integer Gh() { return FGraphics->TextHeight("gh", &FFont); }

    TOutcome Draw(const String& Text, TMode Mode, Integer X = -1, Integer Y = -1, bool Selected = false,
                  Integer FocusLink = -1, TRect R = Rect(0, 0, 300, 200)) {
        TOutcome O;
        O.OverLink = DrawHTMLTextGDIP(FGraphics.get(), &FFont, Text, R, nullptr, X, Y, FocusLink, -1, 1,
                                      Mode == TMode::HitTest, Mode == TMode::Measure, false, Selected, true, false,
                                      FWordWrap, 1.0, clBlue, clNone, clNone, clGray, O.Anchor, O.Plain, O.Title,
                                      O.XSize, O.YSize, O.LinkCount, O.LinkAtPoint, O.LinkRect, nullptr, &FPictures,
                                      0);
        FGraphics->Flush();
        return O;
    }
    void Clear() { FBitmap.Canvas()->FillRect(Rect(0, 0, 300, 200)); }
    // The box of every pixel that is not white; empty when there is none.
    TRect Ink() {
        TRect R{300, 200, 0, 0};
        for (Integer Y = 0; Y < 200; ++Y)
            for (Integer X = 0; X < 300; ++X)
                if (FBitmap.Canvas()->Pixels(X, Y) != clWhite)
                    R = Rect(std::min(R.Left, X), std::min(R.Top, Y), std::max(R.Right, X + 1), std::max(R.Bottom, Y + 1));
        return R;
    }
    bool AnyPixel(TColor Color, const TRect& R) {
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X)
                if (FBitmap.Canvas()->Pixels(X, Y) == Color) return true;
        return false;
    }

    TBitmap FBitmap;
    TFont FFont;
    std::unique_ptr<TGPGraphics> FGraphics;
    TGDIPPictureContainer FPictures;
    bool FWordWrap = true;
};

}  // namespace

TEST(GDIPEntities, DecodeInAnyCaseUntilNothingIsLeft) {
    const struct {
        const char* Text;
        const char* Expected;
    } Cases[] = {
        {"a &AMP; b", "a & b"},
        {"&Copy; &euro;&pound;", "\xC2\xA9 \xE2\x82\xAC\xC2\xA3"},
        {"&amp;quot;", "\""},  // a decoded ampersand starts the next entity
        {"&nbsp;&lt;", "&nbsp;&lt;"},  // left for the runs
        {"&unknown; &", "&unknown; &"},
    };
    for (const auto& C : Cases) EXPECT_EQ(DecodeGDIPEntities(C.Text), C.Expected) << C.Text;
}

TEST_F(HTMLDrawGDIP, MeasuresLinesAndPlainText) {
    TOutcome Empty = Draw("", TMode::Measure);
    EXPECT_EQ(Empty.XSize, 0);
    EXPECT_EQ(Empty.YSize, Gh() + 2);

    TOutcome Two = Draw("one<br>two\r\nthree", TMode::Measure);
    EXPECT_EQ(Two.YSize, 3 * Gh() + 2);
    EXPECT_EQ(Two.Plain, "one\rtwo\rthree");

    TOutcome Hidden = Draw("a <z>hidden</z>b", TMode::Paint);
    EXPECT_EQ(Hidden.Plain, "a hiddenb") << "hidden text is gathered once, not drawn";
    EXPECT_EQ(Hidden.YSize, Gh() + 2);

    const Integer Narrow = FGraphics->TextWidth("alpha beta", &FFont) + 15;
    TOutcome Wrapped = Draw("alpha beta gamma", TMode::Measure, -1, -1, false, -1, Rect(0, 0, Narrow, 200));
    EXPECT_EQ(Wrapped.YSize, 2 * Gh() + 2);
    EXPECT_EQ(Draw("<ul><li>a<li>b</ul>", TMode::Measure).YSize, 3 * Gh() + 2)
        << "the list starts a line and a second item another";
}

TEST_F(HTMLDrawGDIP, FindsLinksUnderThePoint) {
    const String Text = "go <a href=\"http://x\" title=\"Tip\">here</a> now";
    const Integer Start = 1 + FGraphics->TextWidth("go ", &FFont);
    TOutcome Over = Draw(Text, TMode::HitTest, Start + 5, Gh() / 2);
    EXPECT_TRUE(Over.OverLink);
    EXPECT_EQ(Over.Anchor, "http://x");
    EXPECT_EQ(Over.Title, "Tip");
    EXPECT_EQ(Over.LinkAtPoint, 1);
    EXPECT_EQ(Over.LinkCount, 1);
    EXPECT_GT(Over.LinkRect.Left, 1);
    EXPECT_LT(Over.LinkRect.Left, Start + 5);
    EXPECT_GT(Over.LinkRect.Right, Start + 5);

    TOutcome Beside = Draw(Text, TMode::HitTest, 2, Gh() / 2);
    EXPECT_FALSE(Beside.OverLink);
    EXPECT_EQ(Beside.LinkAtPoint, -1);
    EXPECT_EQ(Draw(Text, TMode::Paint, -1, -1, false, 0).Title, "http://x") << "the focused link's address";
}

TEST_F(HTMLDrawGDIP, PaintsColoursUnlessSelected) {
    const String Text = "<font color=\"clred\" bgcolor=\"#00FF00\" size=\"24\">RRRR</font>";
    Draw(Text, TMode::Paint);
    EXPECT_TRUE(AnyPixel(clLime, Rect(0, 0, 120, 50)));
    EXPECT_TRUE(AnyPixel(clRed, Rect(0, 0, 120, 50)));

    FBitmap.Canvas()->FillRect(Rect(0, 0, 300, 200));
    Draw(Text, TMode::Paint, -1, -1, true);
    EXPECT_FALSE(AnyPixel(clLime, Rect(0, 0, 120, 50)));
    EXPECT_FALSE(AnyPixel(clRed, Rect(0, 0, 120, 50)));
}

TEST_F(HTMLDrawGDIP, DrawsContainerPicturesAndSurvivesHostileMarkup) {
    TBitmap Swatch(20, 10);
    Swatch.Canvas()->Brush()->SetColor(clTeal);
    Swatch.Canvas()->FillRect(Rect(0, 0, 20, 10));
    TPngImage Png;
    Png.Assign(&Swatch);
    auto* Item = FPictures.Items()->Add();
    Item->SetName("Swatch");
    Item->Picture()->Assign(&Png);

    TOutcome O = Draw("<a href=\"p\"><img src=\"swatch\"></a>", TMode::Paint, 5, 5);
    EXPECT_TRUE(O.OverLink) << "a picture inside a link counts";
    EXPECT_EQ(FBitmap.Canvas()->Pixels(10, 5), clTeal);
    EXPECT_EQ(O.YSize, std::max(10, Gh()) + 2);

    const String Deep(20000, '<');
    const String Cases[] = {
        Deep, "<font size=\"99999999\">x</font>", "<img src=\"idx:-1\"><img src=\"ssys:x\">",
        "<a href=\"", "<ul><ul><ul><li><li></ul>", "<of x=\"-5\">x<ind x=\"99999\">y", "&amp;&AMP;amp;amp;",
        "<sub><sup>x</sup></sub><e>y</e><sh>z</sh><hi>w</hi><hr><p align=\"right\" indent=\"9\">q</p>"};
    for (const auto& Text : Cases)
        for (TMode Mode : {TMode::Measure, TMode::HitTest, TMode::Paint})
            EXPECT_GE(Draw(Text, Mode, 3, 3).YSize, 0) << Text.substr(0, 40);
}

// Unwrapped, a word wider than the area is cut to what fits before its ellipsis: found in a few
// measurements, so that a word of any length paints at once.
TEST_F(HTMLDrawGDIP, AnUnwrappedWordOfAnyLengthEndsInAnEllipsisInsideTheArea) {
    FWordWrap = false;
    for (const String& Word : {String(60, 'W'), String(300000, 'W')}) {
        Clear();
        Draw("x " + Word, TMode::Paint, -1, -1, false, -1, Rect(0, 0, 200, 200));
        const TRect Ink = this->Ink();
        EXPECT_LE(Ink.Right, 200) << Word.size();
        EXPECT_GT(Ink.Right, 150) << Word.size();
        EXPECT_FALSE(AnyPixel(clBlack, Rect(Ink.Right - 4, Ink.Top, Ink.Right, Ink.Top + Gh() / 2))) << "dots sit low";
    }
}

TEST_F(HTMLDrawGDIP, TaggedRunsAbutAsOneRunWould) {
    // The same letters in one run and in five tagged runs (colour only) end at the same column.
    Draw("abcdef,", TMode::Paint);
    const Integer Plain = Ink().Right;
    Clear();
    Draw("<font color=\"#010101\">a</font>b<font color=\"#010101\">c</font>d<font color=\"#010101\">e</font>f,",
         TMode::Paint);
    EXPECT_NEAR(Ink().Right, Plain, 2);
    Clear();
    Draw("<b>bold</b>,", TMode::Paint);
    const Integer Tagged = Ink().Right;
    Clear();
    Draw("<b>bold,</b>", TMode::Paint);
    EXPECT_LE(Tagged, Ink().Right + 1) << "no gap before the comma";
}

TEST_F(HTMLDrawGDIP, SubscriptStaysInsideItsLine) {
    FFont.SetSize(14);
    const Integer LineHeight = Draw("H<sub>2</sub>O", TMode::Measure).YSize - 2;
    Draw("H<sub>2</sub>O", TMode::Paint);
    EXPECT_LE(Ink().Bottom, LineHeight);
    Clear();
    const Integer Super = Draw("E=mc<sup>2</sup>", TMode::Measure).YSize - 2;
    Draw("E=mc<sup>2</sup>", TMode::Paint);
    EXPECT_GE(Ink().Top, 0);
    EXPECT_LE(Ink().Bottom, Super);
}

TEST_F(HTMLDrawGDIP, StrikeOutAndUnderlineShowAtSmallSizes) {
    FFont.SetName("Arial");
    for (const char* Text : {"<s>abcd</s>", "<u>abcd</u>"})
        for (Integer Size : {8, 9, 10}) {
            FFont.SetSize(Size);
            Clear();
            Draw(Text, TMode::Paint);
            const TRect R = Ink();
            bool Bar = false;
            for (Integer Y = R.Top; Y < R.Bottom && !Bar; ++Y) {
                Bar = true;
                for (Integer X = R.Left + 1; X < R.Right - 1 && Bar; ++X) Bar = FBitmap.Canvas()->Pixels(X, Y) == clBlack;
            }
            EXPECT_TRUE(Bar) << Text << " at " << Size << " pt";
        }
}

TEST_F(HTMLDrawGDIP, BulletIsABulletCharacter) {
    Draw("<ul><li></ul>", TMode::Paint);
    const TRect Bullet = Ink();
    EXPECT_LT(Bullet.Right, 14);
    EXPECT_GE(Bullet.Width(), 4) << "not a middle dot";
    EXPECT_GE(Bullet.Height(), 4);
}

TEST_F(HTMLDrawGDIP, RichSampleRendersToPng) {
    const String Text =
        "<b>Smooth</b> item with <i>notes</i>, <u>underline</u> and <s>strike</s><br>"
        "<font color=\"clnavy\" size=\"12\">Navy</font> <font bgcolor=\"clyellow\">marked</font> "
        "<a href=\"https://example.org\">a link</a><br>"
        "<ul><li type=\"square\" color=\"clred\">first<li>second</ul><br>"
        "H<sub>2</sub>O E=mc<sup>2</sup> <sh>shadow</sh> <e>mispeled</e> &copy;";
    TOutcome O = Draw(Text, TMode::Paint);
    EXPECT_EQ(O.LinkCount, 1);
    TPngImage Out;
    Out.Assign(&FBitmap);
    Out.SaveToFile(SHIPWRIGHT_BINARY_DIR "/markup-gdip-sample.png");
}
