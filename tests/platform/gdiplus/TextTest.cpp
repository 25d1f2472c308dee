#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

#include "platform/gdi/GdiSurface.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr ARGB Black = 0xFF000000, White = 0xFFFFFFFF;

struct TFont {
    GpFontFamily* Family = nullptr;
    GpFont* Font = nullptr;
    TFont(const char* Name, REAL Size, INT Style = FontStyleRegular, Unit_ Unit = Unit_::UnitPixel) {
        GdipCreateFontFamilyFromName(Name, nullptr, &Family);
        GdipCreateFont(Family, Size, Style, Unit, &Font);
    }
    ~TFont() {
        GdipDeleteFont(Font);
        GdipDeleteFontFamily(Family);
    }
};

GpRectF Measure(GpGraphics* G, const char* Text, const TFont& F, GpRectF Layout = {}, GpStringFormat* Format = nullptr) {
    GpRectF Box;
    EXPECT_EQ(GdipMeasureString(G, Text, -1, F.Font, &Layout, Format, &Box, nullptr, nullptr), Status::Ok);
    return Box;
}

// The columns and rows that hold dark pixels.
GpRect InkBounds(const TTestCanvas& C, int W, int H) {
    int L = W, T = H, R = -1, B = -1;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            if ((C.At(X, Y) & 0xFF) < 0x80) L = std::min(L, X), T = std::min(T, Y), R = std::max(R, X), B = std::max(B, Y);
    return {L, T, R - L + 1, B - T + 1};
}

TEST(GdipFonts, FamiliesResolveThroughTheStandInsAndUnknownNamesFail) {
    GpFontFamily* F = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName("Tahoma", nullptr, &F), Status::Ok);
    char Name[LF_FACESIZE];
    GdipGetFamilyName(F, Name, 0);
    EXPECT_STREQ(Name, "Tahoma");
    GdipDeleteFontFamily(F);
    EXPECT_EQ(GdipCreateFontFamilyFromName("No Such Family 123", nullptr, &F), Status::FontFamilyNotFound);
    EXPECT_EQ(F, nullptr);
    ASSERT_EQ(GdipGetGenericFontFamilyMonospace(&F), Status::Ok);
    GdipDeleteFontFamily(F);
    GpFont* Font = nullptr;
    EXPECT_EQ(GdipCreateFont(nullptr, 10, 0, Unit_::UnitPoint, &Font), Status::InvalidParameter);
}

TEST(GdipText, MeasuredBoxesGrowWithTextSizeAndPadding) {
    TTestCanvas C;
    TFont Small("Arial", 12), Big("Arial", 24);
    GpRectF A = Measure(C.Graphics, "Hello", Small), B = Measure(C.Graphics, "Hello world", Small);
    GpRectF D = Measure(C.Graphics, "Hello", Big);
    EXPECT_GT(B.Width, A.Width);
    EXPECT_NEAR(D.Width, 2 * A.Width, 2);
    EXPECT_NEAR(D.Height, 2 * A.Height, 2);
    EXPECT_GT(A.Height, 12);
    EXPECT_LT(A.Height, 16);
    // A sixth of the em on each side.
    GpRectF Empty = Measure(C.Graphics, "", Small);
    EXPECT_NEAR(Empty.Width, 4, 0.01);
}

TEST(GdipText, WrappingCountsLinesAndLimitsWidth) {
    TTestCanvas C;
    TFont F("Arial", 12);
    GpRectF Layout{0, 0, 60, 0};
    GpRectF Box;
    INT Lines = 0, Fitted = 0;
    GdipMeasureString(C.Graphics, "one two three four", -1, F.Font, &Layout, nullptr, &Box, &Fitted, &Lines);
    EXPECT_GE(Lines, 2);
    EXPECT_EQ(Fitted, 18);
    EXPECT_LE(Box.Width, 60);
    GpStringFormat* NoWrap = nullptr;
    GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &NoWrap);
    GdipMeasureString(C.Graphics, "one two three four", -1, F.Font, &Layout, NoWrap, &Box, nullptr, &Lines);
    EXPECT_EQ(Lines, 1);
    GdipDeleteStringFormat(NoWrap);
}

// A text far longer than its rectangle draws and measures as its first lines do.
TEST(GdipText, TextBeyondTheRectangleChangesNothingShown) {
    TFont F("Arial", 12);
    std::string Long;
    while (Long.size() < (1u << 20)) Long += "\xC3\xA9t\xC3\xA9 words of a caption that wraps, ";
    std::string Start = Long.substr(0, 4096);
    const GpRectF Layout{5, 5, 180, 50};
    TTestCanvas Whole(200, 60), Part(200, 60);
    GpSolidFill* Brush = nullptr;
    GdipCreateSolidFill(Black, &Brush);
    GpRectF BoxWhole, BoxPart;
    for (auto [C, Text, Box] : {std::tuple{&Whole, &Long, &BoxWhole}, std::tuple{&Part, &Start, &BoxPart}}) {
        ASSERT_EQ(GdipDrawString(C->Graphics, Text->c_str(), INT(Text->size()), F.Font, &Layout, nullptr, ToGpBrush(Brush)),
                  Status::Ok);
        GdipMeasureString(C->Graphics, Text->c_str(), INT(Text->size()), F.Font, &Layout, nullptr, Box, nullptr, nullptr);
    }
    int Differing = 0;
    for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 200; ++X) Differing += Whole.At(X, Y) != Part.At(X, Y);
    EXPECT_EQ(Differing, 0);
    EXPECT_EQ(BoxWhole.Height, BoxPart.Height);
    EXPECT_EQ(BoxWhole.Width, BoxPart.Width);
    GdipDeleteBrush(ToGpBrush(Brush));
}

// One word far longer than its rectangle holds, wrapped or centred in it: it is laid out as far as
// the rectangle could show it several times over, so that it costs the same as any longer word
// (pango wraps a long word at a cost that grows with its square: a million letters took minutes).
TEST(GdipText, AWordOfAnyLengthIsLaidOutAsFarAsItsRectangleShows) {
    TTestCanvas C(120, 40);
    TFont F("Arial", 12);
    GpStringFormat* Centred = nullptr;
    GdipCreateStringFormat(0, 0, &Centred);
    GdipSetStringFormatAlign(Centred, StringAlignment::StringAlignmentCenter);
    GdipSetStringFormatLineAlign(Centred, StringAlignment::StringAlignmentCenter);
    const GpRectF Layout{0, 0, 100, 30};
    for (GpStringFormat* Format : {static_cast<GpStringFormat*>(nullptr), Centred}) {
        std::vector<std::pair<GpRectF, INT>> Measured;
        for (size_t Letters : {1000000u, 2000000u}) {
            const std::string Word(Letters, 'W');
            GpRectF Box;
            INT Lines = 0;
            ASSERT_EQ(GdipMeasureString(C.Graphics, Word.c_str(), INT(Word.size()), F.Font, &Layout, Format, &Box, nullptr, &Lines),
                      Status::Ok);
            Measured.push_back({Box, Lines});
        }
        EXPECT_EQ(Measured[0].second, Measured[1].second);
        EXPECT_GT(Measured[0].second, 8) << "more lines than the rectangle shows";
        EXPECT_EQ(Measured[0].first.Height, Measured[1].first.Height);
    }
    GdipDeleteStringFormat(Centred);
}

TEST(GdipText, AlignmentPlacesInkInTheLayoutRectangle) {
    struct TCase {
        StringAlignment Align, LineAlign;
        int ExpectX, ExpectY;  // -1 left/top third, 0 middle, 1 right/bottom third
    };
    const TCase Cases[] = {
        {StringAlignment::StringAlignmentNear, StringAlignment::StringAlignmentNear, -1, -1},
        {StringAlignment::StringAlignmentCenter, StringAlignment::StringAlignmentCenter, 0, 0},
        {StringAlignment::StringAlignmentFar, StringAlignment::StringAlignmentFar, 1, 1},
    };
    TFont F("Arial", 14);
    for (const TCase& T : Cases) {
        TTestCanvas C(150, 60);
        GdipSetTextRenderingHint(C.Graphics, TextRenderingHint::TextRenderingHintSingleBitPerPixel);
        GpStringFormat* Format = nullptr;
        GdipCreateStringFormat(0, 0, &Format);
        GdipSetStringFormatAlign(Format, T.Align);
        GdipSetStringFormatLineAlign(Format, T.LineAlign);
        GpSolidFill* Brush = nullptr;
        GdipCreateSolidFill(Black, &Brush);
        GpRectF Layout{0, 0, 150, 60};
        ASSERT_EQ(GdipDrawString(C.Graphics, "Mid", -1, F.Font, &Layout, Format, ToGpBrush(Brush)), Status::Ok);
        GpRect Ink = InkBounds(C, 150, 60);
        int Cx = Ink.X + Ink.Width / 2, Cy = Ink.Y + Ink.Height / 2;
        EXPECT_EQ(Cx < 50 ? -1 : Cx > 100 ? 1 : 0, T.ExpectX) << int(T.Align);
        EXPECT_EQ(Cy < 20 ? -1 : Cy > 40 ? 1 : 0, T.ExpectY) << int(T.LineAlign);
        GdipDeleteBrush(ToGpBrush(Brush));
        GdipDeleteStringFormat(Format);
    }
}

TEST(GdipText, EllipsisTrimmingKeepsTextInsideAndClipsByDefault) {
    TFont F("Arial", 14);
    TTestCanvas C(200, 30);
    GpStringFormat* Format = nullptr;
    GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &Format);
    GdipSetStringFormatTrimming(Format, StringTrimming::StringTrimmingEllipsisCharacter);
    GpSolidFill* Brush = nullptr;
    GdipCreateSolidFill(Black, &Brush);
    GpRectF Layout{10, 5, 80, 20};
    GdipDrawString(C.Graphics, "A rather long line of text", -1, F.Font, &Layout, Format, ToGpBrush(Brush));
    GpRect Ink = InkBounds(C, 200, 30);
    EXPECT_GE(Ink.X, 10);
    EXPECT_LE(Ink.X + Ink.Width, 90);
    GpRectF Box = Measure(C.Graphics, "A rather long line of text", F, Layout, Format);
    EXPECT_LE(Box.Width, 80);
    GdipDeleteBrush(ToGpBrush(Brush));
    GdipDeleteStringFormat(Format);
}

TEST(GdipText, HotkeyPrefixesAreHiddenOrShown) {
    TTestCanvas C;
    TFont F("Arial", 12);
    GpStringFormat* Format = nullptr;
    GdipCreateStringFormat(0, 0, &Format);
    GpRectF Plain = Measure(C.Graphics, "File", F);
    GpRectF Raw = Measure(C.Graphics, "&File", F, {}, Format);
    GdipSetStringFormatHotkeyPrefix(Format, INT(HotkeyPrefix::HotkeyPrefixHide));
    GpRectF Hidden = Measure(C.Graphics, "&File", F, {}, Format);
    EXPECT_GT(Raw.Width, Plain.Width);
    EXPECT_FLOAT_EQ(Hidden.Width, Plain.Width);
    GdipDeleteStringFormat(Format);
}

// Each shown prefix underlines its own letter, and a line underlining every other letter draws the
// part that shows as a short one does, whatever its length.
TEST(GdipText, ShownPrefixesUnderlineTheirLettersOnALineOfAnyLength) {
    TFont F("Arial", 12);
    GpStringFormat* Format = nullptr;
    GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &Format);
    GdipSetStringFormatHotkeyPrefix(Format, INT(HotkeyPrefix::HotkeyPrefixShow));
    GpSolidFill* Brush = nullptr;
    GdipCreateSolidFill(Black, &Brush);
    const auto Drawn = [&](int Letters) {
        std::string Text;
        for (int I = 0; I < Letters; ++I) Text += "&Wi";
        TTestCanvas C(200, 30);
        GpRectF Layout{0, 0, 32767, 30};  // as long as a window
        EXPECT_EQ(GdipDrawString(C.Graphics, Text.c_str(), -1, F.Font, &Layout, Format, ToGpBrush(Brush)), Status::Ok);
        std::vector<std::string> Rows(30, std::string(200, '.'));
        for (int Y = 0; Y < 30; ++Y)
            for (int X = 0; X < 200; ++X)
                if ((C.At(X, Y) & 0xFF) < 0x80) Rows[size_t(Y)][size_t(X)] = '#';
        return Rows;
    };
    const std::vector<std::string> Short = Drawn(20);
    const GpRectF W = Measure(TTestCanvas().Graphics, "W", F);
    const auto Underline = std::find_if(Short.rbegin(), Short.rend(), [](const std::string& Row) {
        return Row.find('#') != std::string::npos;
    });
    ASSERT_NE(Underline, Short.rend());
    const int Below = int(Underline->find('#'));
    EXPECT_LT(Below, int(W.Width) / 2) << "under the first W";
    EXPECT_NE((*Underline)[size_t(Below + int(W.Width) / 2)], '.');
    EXPECT_EQ(Drawn(40000), Short);
    GdipDeleteBrush(ToGpBrush(Brush));
    GdipDeleteStringFormat(Format);
}

TEST(GdipText, CharacterRangesAndStringOutlines) {
    TTestCanvas C;
    TFont F("Arial", 20);
    GpStringFormat* Format = nullptr;
    GdipCreateStringFormat(0, 0, &Format);
    CharacterRange Ranges[2] = {{0, 1}, {3, 2}};
    GdipSetStringFormatMeasurableCharacterRanges(Format, 2, Ranges);
    GpRegion* Regions[2] = {};
    GdipCreateRegion(&Regions[0]);
    GdipCreateRegion(&Regions[1]);
    GpRectF Layout{0, 0, 300, 50};
    ASSERT_EQ(GdipMeasureCharacterRanges(C.Graphics, "Hello", -1, F.Font, &Layout, Format, 2, Regions), Status::Ok);
    GpRectF First, Second;
    GdipGetRegionBounds(Regions[0], C.Graphics, &First);
    GdipGetRegionBounds(Regions[1], C.Graphics, &Second);
    EXPECT_GT(First.Width, 5);
    EXPECT_GT(Second.X, First.X + First.Width);
    for (GpRegion* R : Regions) GdipDeleteRegion(R);
    GdipDeleteStringFormat(Format);

    GpPath* Path = nullptr;
    GdipCreatePath(FillMode::FillModeWinding, &Path);
    ASSERT_EQ(GdipAddPathString(Path, "O", -1, F.Family, 0, 40, &Layout, nullptr), Status::Ok);
    GpRectF B;
    GdipGetPathWorldBounds(Path, &B, nullptr, nullptr);
    EXPECT_GT(B.Width, 15);
    EXPECT_GT(B.Height, 20);
    BOOL In = TRUE;
    GdipIsVisiblePathPoint(Path, B.X + B.Width / 2, B.Y + B.Height / 2, nullptr, &In);
    EXPECT_FALSE(In);  // the hole of the O
    GdipDeletePath(Path);
}

// A row of pure black from the ink's left edge to its right: a decoration bar drawn on whole
// pixels, crossing the gap between the words.
bool HasSolidBar(const TTestCanvas& C, int W, int H) {
    GpRect Ink = InkBounds(C, W, H);
    for (int Y = Ink.Y; Y < Ink.Y + Ink.Height; ++Y) {
        bool Solid = true;
        for (int X = Ink.X + 1; X < Ink.X + Ink.Width - 1 && Solid; ++X) Solid = C.At(X, Y) == Black;
        if (Solid) return true;
    }
    return false;
}

TEST(GdipText, DecorationsAreWholePixelBarsWhateverTheSmoothingMode) {
    const struct {
        REAL Points;
        INT Style;
    } Cases[] = {{8, FontStyleStrikeout}, {9, FontStyleStrikeout}, {10, FontStyleStrikeout},
                 {10, FontStyleUnderline}, {11, FontStyleUnderline}, {13, FontStyleStrikeout | FontStyleUnderline}};
    for (const auto& Case : Cases)
        for (INT Smoothing : {SmoothingModeDefault, SmoothingModeNone, SmoothingModeAntiAlias}) {
            TTestCanvas C(120, 40);
            GdipSetSmoothingMode(C.Graphics, Smoothing);
            TFont F("Arial", Case.Points, Case.Style, Unit_::UnitPoint);
            GpSolidFill* Brush = nullptr;
            GdipCreateSolidFill(Black, &Brush);
            GpRectF Layout{2.3f, 3.6f, 0, 0};
            ASSERT_EQ(GdipDrawString(C.Graphics, "ab  cd", -1, F.Font, &Layout, nullptr, ToGpBrush(Brush)), Status::Ok);
            GdipDeleteBrush(ToGpBrush(Brush));
            EXPECT_TRUE(HasSolidBar(C, 120, 40)) << Case.Points << " pt, style " << Case.Style << ", smoothing " << Smoothing;
        }
}

TEST(GdipText, FontFromADCTakesItsFaceAndHeight) {
    HDC Dc = CreateCompatibleDC(nullptr);
    HFONT Font = CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ Old = SelectObject(Dc, Font);
    GpFont* F = nullptr;
    ASSERT_EQ(GdipCreateFontFromDC(Dc, &F), Status::Ok);
    REAL Size = 0;
    INT Style = 0;
    GdipGetFontSize(F, &Size);
    GdipGetFontStyle(F, &Style);
    EXPECT_NEAR(Size, 16, 1);
    EXPECT_EQ(Style & FontStyleBold, FontStyleBold);
    GdipDeleteFont(F);
    SelectObject(Dc, Old);
    DeleteObject(Font);
    DeleteDC(Dc);
}

// As on a screen of that resolution: a graphics on a DC reports the DC's dpi and lays out points
// and inches at it; one on an image stays at 96 dpi.
TEST(GdipText, PointsFollowTheResolutionOfTheDC) {
    HDC Dc = CreateCompatibleDC(nullptr);
    const int Width = GetDeviceCaps(Dc, HORZRES), Height = GetDeviceCaps(Dc, VERTRES);
    HBITMAP Bitmap = CreateCompatibleBitmap(Dc, 40, 40);
    HGDIOBJ Old = SelectObject(Dc, Bitmap);
    TFont Points("Arial", 12, FontStyleRegular, Unit_::UnitPoint), Pixels("Arial", 16);
    const auto Measured = [&](int Dpi) {
        GdiSetScreen(Width, Height, Dpi);
        GpGraphics* G = nullptr;
        EXPECT_EQ(GdipCreateFromHDC(Dc, &G), Status::Ok);
        REAL Reported = 0, Tall = 0;
        GdipGetDpiY(G, &Reported);
        EXPECT_EQ(Reported, REAL(Dpi));
        GdipGetFontHeight(Points.Font, G, &Tall);
        const std::tuple Result{Measure(G, "Hello", Points), Measure(G, "Hello", Pixels), Tall};
        GdipDeleteGraphics(G);
        return Result;
    };
    const auto [Normal, NormalPixels, NormalHeight] = Measured(96);
    const auto [Double, DoublePixels, DoubleHeight] = Measured(192);
    GdiSetScreen(Width, Height, 96);
    EXPECT_NEAR(Double.Width, 2 * Normal.Width, 3);
    EXPECT_NEAR(Double.Height, 2 * Normal.Height, 2);
    EXPECT_NEAR(DoubleHeight, 2 * NormalHeight, 1);
    EXPECT_EQ(DoublePixels.Width, NormalPixels.Width) << "pixels stay pixels";
    REAL OnImage = 0;
    TTestCanvas C;
    GdipGetDpiX(C.Graphics, &OnImage);
    EXPECT_EQ(OnImage, 96);
    SelectObject(Dc, Old);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
}

}  // namespace

// Text laid out once is kept: a call that differs in anything the layout reads must not get a
// kept layout. Each case changes one input; its result must not depend on what was measured before.
TEST(GdipText, KeptLayoutsAnswerOnlyTheSameCall) {
    struct TCall {
        const char* Name = "";
        const char* Text = "&Tab\there and a rather longer caption";
        const char* Family = "Arial";
        REAL Size = 12;
        INT Style = FontStyleRegular;
        Unit_ Unit = Unit_::UnitPixel;
        GpRectF Rect{0, 0, 120, 60};
        INT Flags = 0;
        StringAlignment Align = StringAlignment::StringAlignmentNear, LineAlign = StringAlignment::StringAlignmentNear;
        StringTrimming Trimming = StringTrimming::StringTrimmingCharacter;
        INT Prefix = INT(HotkeyPrefix::HotkeyPrefixNone);
        std::vector<REAL> Tabs;
        bool Typographic = false;
    };
    auto Case = [](const char* Name, auto Change) {
        TCall C;
        C.Name = Name;
        Change(C);
        return C;
    };
    const std::vector<TCall> Calls = {
        Case("base", [](TCall&) {}),
        Case("text", [](TCall& C) { C.Text = "&Tab\there and a rather longer captio"; }),
        Case("family", [](TCall& C) { C.Family = "Times New Roman"; }),
        Case("size", [](TCall& C) { C.Size = 13; }),
        Case("style", [](TCall& C) { C.Style = FontStyleBold; }),
        Case("unit", [](TCall& C) { C.Unit = Unit_::UnitPoint; }),
        Case("left", [](TCall& C) { C.Rect.X = 3; }),
        Case("top", [](TCall& C) { C.Rect.Y = 3; }),
        Case("width", [](TCall& C) { C.Rect.Width = 90; }),
        Case("height", [](TCall& C) { C.Rect.Height = 20; }),
        Case("no wrap", [](TCall& C) { C.Flags = StringFormatFlagsNoWrap; }),
        Case("line limit", [](TCall& C) { C.Flags = StringFormatFlagsLineLimit, C.Rect.Height = 20; }),
        Case("align", [](TCall& C) { C.Align = StringAlignment::StringAlignmentCenter; }),
        Case("line align", [](TCall& C) { C.LineAlign = StringAlignment::StringAlignmentFar; }),
        Case("trimming", [](TCall& C) { C.Trimming = StringTrimming::StringTrimmingEllipsisCharacter, C.Rect.Height = 20; }),
        Case("prefix", [](TCall& C) { C.Prefix = INT(HotkeyPrefix::HotkeyPrefixHide); }),
        Case("tabs", [](TCall& C) { C.Tabs = {70}; }),
        Case("typographic", [](TCall& C) { C.Typographic = true; }),
    };
    TTestCanvas Canvas;
    auto Measure = [&](const TCall& C) {
        TFont F(C.Family, C.Size, C.Style, C.Unit);
        GpStringFormat* Format = nullptr;
        if (C.Typographic) GdipStringFormatGetGenericTypographic(&Format);
        else GdipCreateStringFormat(C.Flags, 0, &Format);
        if (!C.Typographic) GdipSetStringFormatTrimming(Format, C.Trimming);
        GdipSetStringFormatAlign(Format, C.Align);
        GdipSetStringFormatLineAlign(Format, C.LineAlign);
        GdipSetStringFormatHotkeyPrefix(Format, C.Prefix);
        GdipSetStringFormatTabStops(Format, 0, INT(C.Tabs.size()), C.Tabs.data());
        GpRectF Box;
        INT Fitted = 0, Lines = 0;
        EXPECT_EQ(GdipMeasureString(Canvas.Graphics, C.Text, -1, F.Font, &C.Rect, Format, &Box, &Fitted, &Lines), Status::Ok);
        GdipDeleteStringFormat(Format);
        return std::make_tuple(Box.X, Box.Y, Box.Width, Box.Height, Fitted, Lines);
    };
    // Enough other texts to push every kept layout out.
    auto Forget = [&] {
        for (int I = 0; I < 1000; ++I) {
            const std::string Other = "other " + std::to_string(I);
            TCall C;
            C.Text = Other.c_str();
            Measure(C);
        }
    };
    Forget();
    std::vector<decltype(Measure(Calls[0]))> Forward, Backward(Calls.size());
    for (const TCall& C : Calls) Forward.push_back(Measure(C));
    Forget();
    for (std::size_t I = Calls.size(); I-- > 0;) Backward[I] = Measure(Calls[I]);
    for (std::size_t I = 0; I < Calls.size(); ++I) {
        SCOPED_TRACE(Calls[I].Name);
        EXPECT_EQ(Forward[I], Backward[I]);
        if (I > 0) {
            EXPECT_NE(Forward[I], Forward[0]);  // the case changes what is measured
        }
    }
}
