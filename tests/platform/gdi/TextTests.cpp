// Text: the pinned fonts' metrics, measuring, and DrawText layout checked by relation.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/GdiSurface.h"
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255);

class TText : public TCanvasFixture {
protected:
    void SetUp() override {
        Open(300, 120);
        Use("Arial", -11);
        SetBkMode(Dc, TRANSPARENT);
    }
    void TearDown() override {
        SelectObject(Dc, GetStockObject(SYSTEM_FONT));
        for (HFONT F : Fonts) DeleteObject(F);
        TCanvasFixture::TearDown();
    }
    void Use(const char* Face, int Height, int Weight = FW_NORMAL, int Escapement = 0) {
        Fonts.push_back(CreateFont(Height, 0, Escapement, 0, Weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, Face));
        SelectObject(Dc, Fonts.back());
    }
    TEXTMETRIC Metrics() {
        TEXTMETRIC M;
        GetTextMetrics(Dc, &M);
        return M;
    }
    int Width(const char* S) {
        SIZE Sz;
        GetTextExtentPoint32(Dc, S, int(std::strlen(S)), &Sz);
        return Sz.cx;
    }
    RECT Calc(const char* S, RECT R, UINT Format, int* Height = nullptr) {
        int H = DrawText(Dc, S, -1, &R, Format | DT_CALCRECT);
        if (Height) *Height = H;
        return R;
    }
    void Clear() { PatBlt(Dc, 0, 0, W, H, WHITENESS); }

    std::vector<HFONT> Fonts;
};

}  // namespace

// Exact values of the fonts installed with the system, so a change of font files or options shows.
TEST_F(TText, PinnedFontMetrics) {
    struct TCase {
        const char* Face;
        int Height;
        LONG Ascent, Descent, InternalLeading, AveCharWidth;
        int HelloWidth;
    } Cases[] = {{"Arial", -11, 10, 2, 1, 5, 24},
                 {"Tahoma", -13, 12, 3, 2, 6, 29},
                 {"Times New Roman", -16, 14, 3, 1, 6, 35},
                 {"Courier New", -13, 11, 4, 2, 8, 40},
                 {"Some Unknown Face", -12, 11, 3, 2, 6, 29}};
    for (const TCase& C : Cases) {
        Use(C.Face, C.Height);
        TEXTMETRIC M = Metrics();
        EXPECT_EQ(M.tmAscent, C.Ascent) << C.Face;
        EXPECT_EQ(M.tmDescent, C.Descent) << C.Face;
        EXPECT_EQ(M.tmHeight, M.tmAscent + M.tmDescent) << C.Face;
        EXPECT_EQ(M.tmInternalLeading, C.InternalLeading) << C.Face;
        EXPECT_EQ(M.tmAveCharWidth, C.AveCharWidth) << C.Face;
        EXPECT_EQ(Width("Hello"), C.HelloWidth) << C.Face;
    }
}

TEST_F(TText, FaceNamesMapToMetricCompatibleFamilies) {
    Use("Liberation Sans", -11);
    int Liberation = Width("Metric compatibility");
    for (const char* Face : {"Arial", "Tahoma", "Segoe UI", "MS Sans Serif", "Verdana"}) {
        Use(Face, -11);
        EXPECT_EQ(Width("Metric compatibility"), Liberation) << Face;
        char Name[LF_FACESIZE];
        GetTextFace(Dc, LF_FACESIZE, Name);
        EXPECT_STREQ(Name, Face);
    }
    Use("Courier New", -13);
    EXPECT_EQ(Width("iiii"), Width("WWWW"));  // a fixed-pitch face
    Use("No Such Font", -11);
    int Unknown = Width("Metric compatibility");
    Use("DejaVu Sans", -11);
    EXPECT_EQ(Width("Metric compatibility"), Unknown);
}

TEST_F(TText, SymbolFaceShowsTheCharactersOfItsOwnCodePoints) {
    const struct {
        const char* Symbol;
        const char* Shown;  // in the family that stands in for it
    } Cases[] = {{"\xC2\xB7", "\xE2\x80\xA2"},                // 0xB7: the bullet
                 {"\xEF\x82\xB7", "\xE2\x80\xA2"},            // the same at U+F0B7
                 {"o", "\xCE\xBF"},                            // omicron
                 {"aW", "\xCE\xB1\xCE\xA9"},                    // alpha, Omega
                 {"1. ", "1. "}};                                // digits and punctuation as they are
    for (const auto& C : Cases) EXPECT_EQ(SymbolFaceText(C.Symbol), C.Shown) << C.Symbol;
    Use("Symbol", -20);
    const int Bullet = Width("\xC2\xB7");
    INT Dx[2], Fit = 0;
    SIZE Size;
    ASSERT_TRUE(GetTextExtentExPoint(Dc, "\xC2\xB7", 2, 1000, &Fit, Dx, &Size));
    EXPECT_EQ(Dx[1], Bullet) << "extents count the caller's bytes";
    Use("Liberation Serif", -20);
    EXPECT_EQ(Bullet, Width("\xE2\x80\xA2"));
}

TEST_F(TText, HeightsGiveEmOrCell) {
    Use("Arial", 20);  // positive: the cell height
    EXPECT_NEAR(Metrics().tmHeight, 20, 1);
    Use("Arial", -20);  // negative: the em, so the cell is taller
    TEXTMETRIC M = Metrics();
    EXPECT_EQ(M.tmHeight - M.tmInternalLeading, 20);
    Use("Arial", -20, FW_BOLD);
    EXPECT_GT(Width("Bold text"), 0);
    EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
}

TEST_F(TText, HeightsBeyondTheLargestEmTakeItAndStillDraw) {
    Use("Arial", -65535);
    const LONG Largest = Metrics().tmHeight;
    for (int Height : {-1333333333, INT_MIN, 2000000000}) {
        SCOPED_TRACE(Height);
        Use("Arial", Height);
        EXPECT_EQ(Metrics().tmHeight, Largest);
        EXPECT_TRUE(TextOut(Dc, 0, 0, "W", 1));
    }
}

// A line in the largest em runs to millions of pixels: its extents add up as far as a line can
// show it and never turn back past that.
TEST_F(TText, ExtentsOfALineInTheLargestEmNeverTurnBack) {
    Use("Arial", -65535);
    const int One = Width("W");
    const String Line(200, 'W');
    std::vector<INT> Dx(Line.size());
    INT Fit = 0;
    SIZE Size;
    ASSERT_TRUE(GetTextExtentExPoint(Dc, Line.c_str(), int(Line.size()), INT_MAX, &Fit, Dx.data(), &Size));
    EXPECT_NEAR(Dx[9], 10 * One, 10);
    for (std::size_t I = 1; I < Dx.size(); ++I) ASSERT_GE(Dx[I], Dx[I - 1]) << I;
    EXPECT_EQ(Size.cx, Dx.back());
    EXPECT_TRUE(TextOut(Dc, -Dx[10], 0, Line.c_str(), int(Line.size())));
}

TEST_F(TText, ExtentsAddUpAndFitCountsBytes) {
    EXPECT_EQ(Width("ab") + Width("cd"), Width("abcd"));  // no kerning between pieces
    EXPECT_EQ(Width("AV") , Width("A") + Width("V"));
    const char* S = "Fit these words";
    INT Dx[15], Fit = 0;
    SIZE Size;
    ASSERT_TRUE(GetTextExtentExPoint(Dc, S, 15, Width("Fit the"), &Fit, Dx, &Size));
    EXPECT_EQ(Fit, 7);
    EXPECT_EQ(Dx[6], Width("Fit the"));
    EXPECT_EQ(Dx[14], Size.cx);
    const char* Utf8 = "\xC3\xA9t\xC3\xA9";  // "été": 5 bytes, 3 characters
    INT Dx8[5];
    GetTextExtentExPoint(Dc, Utf8, 5, 1000, &Fit, Dx8, &Size);
    EXPECT_EQ(Fit, 5);
    EXPECT_EQ(Dx8[0], Dx8[1]);  // both bytes of the first character
    INT Widths[3];
    ASSERT_TRUE(GetCharWidth32(Dc, 'a', 'c', Widths));
    EXPECT_EQ(Widths[0], Width("a"));
    EXPECT_EQ(Widths[2], Width("c"));
}

// A line is shaped no further than any surface could show it, several times over: past that, a
// longer text adds nothing to its extent, and costs nothing more to measure or draw.
TEST_F(TText, ALineIsShapedNoFurtherThanASurfaceShowsIt) {
    const std::string Long(300000, 'W'), Longer(600000, 'W');
    SIZE A, B;
    GetTextExtentPoint32(Dc, Long.c_str(), int(Long.size()), &A);
    GetTextExtentPoint32(Dc, Longer.c_str(), int(Longer.size()), &B);
    EXPECT_EQ(A.cx, B.cx);
    EXPECT_GT(A.cx, 8 * 32767);
    INT Fit = 0;
    std::vector<INT> Dx(Longer.size());
    GetTextExtentExPoint(Dc, Longer.c_str(), int(Longer.size()), A.cx, &Fit, Dx.data(), nullptr);
    EXPECT_EQ(Fit, int(Longer.size()));
    EXPECT_EQ(Dx.back(), A.cx);
    RECT R{0, 0, 100, 20};
    EXPECT_GT(DrawText(Dc, Longer.c_str(), int(Longer.size()), &R, DT_SINGLELINE | DT_END_ELLIPSIS), 0);
}

// A byte of no valid sequence shows as a character of its own and counts as one, so a text of
// such bytes is shaped no further than a text of letters.
TEST_F(TText, InvalidBytesCountAsTheCharactersTheyShow) {
    const struct {
        std::string_view Text;
        std::size_t Characters, Bytes;
    } Cases[] = {{"\x80\x80\x80", 2, 2},     {"\xC3\xA9\xC3\xA9", 1, 2}, {"\xE2\x82\xE2\x82", 3, 3},
                 {"a\xFF" "bc", 2, 2},        {"\xF0\x9F\x98\x80x", 1, 4}, {"\xE2\x82", 5, 2}};
    for (const auto& C : Cases) EXPECT_EQ(GdiTextStart(C.Text, C.Characters), C.Bytes) << C.Text;
    for (const std::string Unit : {"\x80", "\xE2\x82", "\xFF"}) {
        std::string Long, Longer;
        while (Long.size() < 300000) Long += Unit;
        while (Longer.size() < 600000) Longer += Unit;
        SIZE A, B;
        GetTextExtentPoint32(Dc, Long.c_str(), int(Long.size()), &A);
        GetTextExtentPoint32(Dc, Longer.c_str(), int(Longer.size()), &B);
        EXPECT_EQ(A.cx, B.cx);
        EXPECT_EQ(A.cx, Width(std::string(Long.size(), '?').c_str())) << "as the same count of '?'";
    }
}

// A + B + C is the advance, B the ink; a glyph whose hook reaches back before the pen shows a
// negative A, one that starts at the pen or after it none.
TEST_F(TText, ABCWidthsAddUpToTheAdvanceAndShowWhereInkReachesBack) {
    ABC Abc[3];
    ASSERT_TRUE(GetCharABCWidths(Dc, 'h', 'j', Abc));
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Abc[I].abcA + int(Abc[I].abcB) + Abc[I].abcC, Width(String(1, char('h' + I)).c_str())) << I;
        EXPECT_GT(Abc[I].abcB, 0u) << I;
    }
    EXPECT_GE(Abc[0].abcA, 0) << "h";
    EXPECT_LT(Abc[2].abcA, 0) << "j";
    ABC Space;
    ASSERT_TRUE(GetCharABCWidths(Dc, ' ', ' ', &Space));
    EXPECT_EQ(Space.abcB, 0u);
    EXPECT_EQ(Space.abcC, Width(" "));
}

TEST_F(TText, CalcRectOfOneLineIsTheMeasuredExtent) {
    int Height = 0;
    RECT R = Calc("Single line", {10, 20, 11, 21}, DT_SINGLELINE, &Height);
    EXPECT_EQ(R, (RECT{10, 20, 10 + Width("Single line"), 20 + Metrics().tmHeight}));
    EXPECT_EQ(Height, Metrics().tmHeight);
    R = Calc("Two\nlines", {0, 0, 100, 0}, 0, &Height);
    EXPECT_EQ(Height, 2 * Metrics().tmHeight);
    EXPECT_EQ(R.Right, Width("lines"));
    R = Calc("Leading", {0, 0, 100, 0}, DT_EXTERNALLEADING);
    EXPECT_EQ(R.Bottom, Metrics().tmHeight + Metrics().tmExternalLeading);
    EXPECT_EQ(Calc("", {5, 5, 50, 50}, 0), (RECT{5, 5, 5, 5}));
}

TEST_F(TText, WordBreakWrapsAtSpacesOnly) {
    const char* S = "alpha beta gamma";
    int Fits = Width("alpha beta");
    int Height = 0;
    RECT R = Calc(S, {0, 0, Fits, 0}, DT_WORDBREAK, &Height);
    EXPECT_EQ(Height, 2 * Metrics().tmHeight);
    EXPECT_EQ(R.Right, Fits);  // the widest line, "alpha beta"
    R = Calc(S, {0, 0, Fits - 1, 0}, DT_WORDBREAK, &Height);
    EXPECT_EQ(Height, 3 * Metrics().tmHeight);
    // A word wider than the rectangle stays whole and widens it.
    R = Calc("Incomprehensibilities", {0, 0, 20, 0}, DT_WORDBREAK, &Height);
    EXPECT_EQ(Height, Metrics().tmHeight);
    EXPECT_EQ(R.Right, Width("Incomprehensibilities"));
    // Without DT_WORDBREAK the line is not broken.
    Calc(S, {0, 0, 10, 0}, 0, &Height);
    EXPECT_EQ(Height, Metrics().tmHeight);
    // As in an edit control, the word breaks where the line ends, each line holding what fits.
    const char* Long = "Incomprehensibilities";
    R = Calc(Long, {0, 0, Width("Incompre"), 0}, DT_WORDBREAK | DT_EDITCONTROL, &Height);
    EXPECT_EQ(R.Right, Width("Incompre"));
    EXPECT_EQ(Height, 3 * Metrics().tmHeight);  // "Incompre", "hensibil", "ities"
    // A line narrower than one character still holds one.
    Calc("abc", {0, 0, 1, 0}, DT_WORDBREAK | DT_EDITCONTROL, &Height);
    EXPECT_EQ(Height, 3 * Metrics().tmHeight);
}

TEST_F(TText, EndEllipsisKeepsTheLongestFittingStart) {
    char S[64] = "An ellipsis ends this sentence";
    RECT R{0, 0, Width("An ellipsis e..."), 20};
    DrawText(Dc, S, -1, &R, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(S, "An ellipsis e...");
    RECT Calc1 = Calc("An ellipsis ends this sentence", {0, 0, 50, 20}, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(Calc1.Right, 50);
    char Fits[] = "Short";
    R = {0, 0, 200, 20};
    DrawText(Dc, Fits, -1, &R, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(Fits, "Short");
}

// The start kept is measured as it shows: characters of no width all stay before the ellipsis,
// and a tab reaches its stop.
TEST_F(TText, EndEllipsisMeasuresZeroWidthCharactersAndTabStops) {
    String ZeroWidth;
    for (int I = 0; I < 2000; ++I) ZeroWidth += "\xE2\x80\x8B";  // U+200B
    const int TabStop = 8 * Metrics().tmAveCharWidth;
    const struct {
        const char* Case;
        String Text;
        UINT Format;
        int Width;
        String Shown;
    } Cases[] = {
        {"zero-width characters", "WWW" + ZeroWidth + "WWWWWWWW", 0, Width("WWW") + Width("...") + Width("W") / 2,
         "WWW" + ZeroWidth + "..."},
        {"cut after a tab", "ab\tcdefghij", DT_EXPANDTABS, TabStop + Width("cd") + Width("...") + Width("e") / 2, "ab\tcd..."},
        {"cut before a tab", "ab\tcdefghij", DT_EXPANDTABS, Width("ab") + Width("...") + 2, "ab..."},
    };
    for (const auto& C : Cases) {
        std::vector<char> Buffer(C.Text.begin(), C.Text.end());
        Buffer.resize(C.Text.size() + 5, '\0');
        RECT R{0, 0, C.Width, 20};
        DrawText(Dc, Buffer.data(), int(C.Text.size()), &R, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | C.Format);
        EXPECT_EQ(String(Buffer.data()), C.Shown) << C.Case;
    }
}

TEST_F(TText, PathEllipsisKeepsTheFileName) {
    char S[96] = "C:\\Program Files\\Vendor\\Product\\Readme.txt";
    int Room = Width("C:\\Pro...\\Readme.txt");
    RECT R{0, 0, Room, 20};
    DrawText(Dc, S, -1, &R, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(S, "C:\\Pro...\\Readme.txt");
    EXPECT_LE(Width(S), Room);
}

TEST_F(TText, WordBreakWithEllipsisShortensOnlyOverlongWords) {
    int Height = 0;
    RECT R = Calc("Tiny Incomprehensibilities", {0, 0, 60, 0}, DT_WORDBREAK | DT_END_ELLIPSIS, &Height);
    EXPECT_EQ(Height, 2 * Metrics().tmHeight);
    EXPECT_LE(R.Right, 60);
}

TEST_F(TText, PrefixUnderlinesTheMarkedCharacter) {
    RECT R{0, 0, 200, 30};
    DrawText(Dc, "&File", -1, &R, DT_SINGLELINE);
    int Underline = Metrics().tmAscent + 1;
    std::string Row = Rows(Black, {0, Underline, 20, Underline + 1})[0];
    EXPECT_EQ(Row.substr(0, Width("F")), std::string(Width("F"), '#'));
    EXPECT_EQ(Row.substr(Width("F")), std::string(20 - Width("F"), '.'));
    RECT Box = InkBox();
    EXPECT_LE(Box.Right, Width("File"));  // the '&' itself is not drawn

    Clear();
    DrawText(Dc, "&File", -1, &R, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(Rows(Black, {0, Underline, 20, Underline + 1})[0], std::string(20, '.'));
    EXPECT_EQ(Calc("&File", R, DT_SINGLELINE).Right, Width("File"));
    EXPECT_EQ(Calc("&File", R, DT_SINGLELINE | DT_NOPREFIX).Right, Width("&File"));
    EXPECT_EQ(Calc("A&&B", R, DT_SINGLELINE).Right, Width("A&B"));
}

TEST_F(TText, AlignmentPlacesTheLine) {
    RECT R{0, 0, 300, 120};
    DrawText(Dc, "Middle", -1, &R, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    RECT Box = InkBox();
    EXPECT_NEAR((Box.Left + Box.Right) / 2, 150, 2);
    EXPECT_NEAR((Box.Top + Box.Bottom) / 2, 60, 3);
    Clear();
    int Offset = DrawText(Dc, "Right", -1, &R, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    Box = InkBox();
    EXPECT_LE(Box.Right, 300);
    EXPECT_GE(Box.Right, 300 - 2);
    EXPECT_GT(Box.Top, 100);
    EXPECT_EQ(Offset, 120);  // from the top to the bottom of the text
}

TEST_F(TText, ClippingToTheRectangleUnlessNoClip) {
    RECT R{0, 0, 10, 30};
    DrawText(Dc, "Clipped text", -1, &R, DT_SINGLELINE);
    EXPECT_LE(InkBox().Right, 10);
    Clear();
    DrawText(Dc, "Clipped text", -1, &R, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkBox().Right, 10);
}

TEST_F(TText, TabsExpandToStopsOfAverageCharacterWidths) {
    int Stop = 8 * Metrics().tmAveCharWidth;
    EXPECT_EQ(Calc("a\tb", {0, 0, 300, 0}, DT_SINGLELINE | DT_EXPANDTABS).Right, Stop + Width("b"));
    // With DT_TABSTOP the tab size takes the bits of other flags (DT_CALCRECT among them).
    RECT Line{0, 0, 300, 30};
    DrawText(Dc, "a\tb", -1, &Line, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
    EXPECT_NEAR(InkBox().Right, 4 * Metrics().tmAveCharWidth + Width("b"), 1);
    DRAWTEXTPARAMS P;
    P.iTabLength = 2;
    P.iLeftMargin = 3;
    char S[] = "a\tb";
    RECT R{0, 0, 300, 0};
    DrawTextEx(Dc, S, -1, &R, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT, &P);
    EXPECT_EQ(R.Right, 3 + 2 * Metrics().tmAveCharWidth + Width("b"));
    EXPECT_EQ(P.uiLengthDrawn, 3u);
}

// Outside DrawText's expanded tabs a tab is a blank, as wide as a space wherever it stands, and a
// line of any number of them is measured as a line of blanks.
TEST_F(TText, UnexpandedTabsAreBlanks) {
    EXPECT_EQ(Width("a\tb"), Width("a b"));
    EXPECT_EQ(Width("abc\t\t"), Width("abc  "));
    EXPECT_EQ(Calc("a\tb", {0, 0, 300, 0}, DT_SINGLELINE).Right, Width("a b"));
    const std::string Tabs(20000, '\t'), Blanks(20000, ' ');
    EXPECT_EQ(Width(Tabs.c_str()), Width(Blanks.c_str()));
}

TEST_F(TText, TextOutAlignmentAndBackground) {
    SetTextAlign(Dc, TA_RIGHT | TA_TOP);
    TextOut(Dc, 100, 10, "Right", -1);
    RECT Box = InkBox();
    EXPECT_LE(Box.Right, 100);
    EXPECT_GE(Box.Right, 98);
    Clear();
    SetTextAlign(Dc, TA_LEFT | TA_BASELINE);
    TextOut(Dc, 10, 50, "Base", -1);
    EXPECT_NEAR(InkBox().Bottom, 50, 1);  // "Base" has nothing below the baseline
    Clear();
    SetTextAlign(Dc, TA_LEFT | TA_TOP | TA_UPDATECP);
    MoveToEx(Dc, 5, 5, nullptr);
    TextOut(Dc, 0, 0, "ab", 2);
    POINT P;
    GetCurrentPositionEx(Dc, &P);
    EXPECT_EQ(P.X, 5 + Width("ab"));
    SetTextAlign(Dc, TA_LEFT | TA_TOP);
    Clear();
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, RGB(255, 0, 0));
    TextOut(Dc, 0, 0, "x", 1);
    EXPECT_EQ(Px(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(Px(Width("x") - 1, Metrics().tmHeight - 1), RGB(255, 0, 0));
    EXPECT_EQ(Px(Width("x"), 0), White);
}

TEST_F(TText, ExtTextOutOpaqueAndClipped) {
    RECT R{10, 10, 20, 30};
    SetBkColor(Dc, RGB(0, 0, 255));
    ExtTextOut(Dc, 10, 10, ETO_OPAQUE | ETO_CLIPPED, &R, "Wide text", 9, nullptr);
    EXPECT_EQ(Px(19, 29), RGB(0, 0, 255));
    EXPECT_EQ(InkBox(), R);
    INT Dx[2] = {20, 20};
    Clear();
    ExtTextOut(Dc, 0, 0, 0, nullptr, "ll", 2, Dx);
    RECT Box = InkBox();
    EXPECT_GE(Box.Right, 20);  // the second character moved 20 pixels on
}

TEST_F(TText, UnderlineAndStrikeOutAreSolidLinesAcrossTheText) {
    // Rows fully inked across "i  i": only a drawn line can give one.
    auto FullRows = [&](int From, int To) {
        int N = 0;
        for (int Y = From; Y < To; ++Y) N += Rows(Black, {0, Y, Width("i  i"), Y + 1})[0] == std::string(Width("i  i"), '#');
        return N;
    };
    Fonts.push_back(CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 1, 1, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    SelectObject(Dc, Fonts.back());
    TextOut(Dc, 0, 0, "i  i", 4);
    int Ascent = Metrics().tmAscent;
    EXPECT_GE(FullRows(Ascent, Metrics().tmHeight), 1);  // the underline, below the baseline
    EXPECT_GE(FullRows(0, Ascent), 1);                     // the strike-out, above it
    Clear();
    Use("Arial", -20);
    TextOut(Dc, 0, 0, "i  i", 4);
    EXPECT_EQ(FullRows(0, Metrics().tmHeight), 0);
}

TEST_F(TText, RightToLeftReadingMeasuresTheSame) {
    const char* Hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D abc";  // "shalom abc"
    RECT R = Calc(Hebrew, {0, 0, 300, 0}, DT_SINGLELINE | DT_RTLREADING);
    EXPECT_EQ(R.Right, Width(Hebrew));
    RECT Box{0, 0, 300, 30};
    DrawTextW(Dc, Hebrew, -1, &Box, DT_SINGLELINE | DT_RTLREADING);
    RECT Ink = InkBox();
    EXPECT_GT(Ink.Right, Ink.Left);
    EXPECT_LE(Ink.Right, R.Right + 1);
}

TEST_F(TText, EscapementRotatesText) {
    Use("Arial", -14, FW_NORMAL, 900);
    TextOut(Dc, 50, 100, "Vertical text", -1);
    RECT Box = InkBox();
    EXPECT_GT(Box.Bottom - Box.Top, 2 * (Box.Right - Box.Left));
    EXPECT_LE(Box.Bottom, 101);  // it runs upwards from the reference point
}

namespace {

int CollectFamily(const LOGFONT* Font, const TEXTMETRIC*, DWORD Type, LPARAM Param) {
    EXPECT_EQ(Type, TRUETYPE_FONTTYPE);
    reinterpret_cast<std::vector<std::string>*>(Param)->push_back(Font->lfFaceName);
    return 1;
}

}  // namespace

TEST_F(TText, EnumFontFamiliesListsInstalledFamilies) {
    std::vector<std::string> Names;
    LOGFONT All;
    EnumFontFamiliesEx(Dc, &All, CollectFamily, LPARAM(&Names), 0);
    for (const char* Family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"})
        EXPECT_NE(std::find(Names.begin(), Names.end(), Family), Names.end()) << Family;
    Names.clear();
    std::strcpy(All.lfFaceName, "liberation mono");
    EnumFontFamiliesEx(Dc, &All, CollectFamily, LPARAM(&Names), 0);
    EXPECT_EQ(Names, std::vector<std::string>{"Liberation Mono"});
}
