#include <functional>

#include "pages/VazOfficePager.h"
#include "platform/forms/PngImage.h"
#include "platform/win/DwmApi.h"
#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "toolbarlook/VazToolBarDraw.h"

namespace {

// The surface as a picture: '#' where a pixel has Ink, '.' elsewhere, one string per row.
std::vector<String> Picture(TDrawSurface& S, Integer W, Integer H, TColor Ink) {
    std::vector<String> Rows;
    for (Integer Y = 0; Y < H; ++Y) {
        String Row;
        for (Integer X = 0; X < W; ++X) Row += S.Pixel(X, Y) == Ink ? '#' : '.';
        Rows.push_back(Row);
    }
    return Rows;
}

TEST(ColourArithmeticTest, BlendDarkenShadeAndARGB) {
    const struct {
        TColor Got, Expected;
        const char* What;
    } Cases[] = {
        {BlendColors(clNone, clRed, 100), clNone, "100 % passes Color1 unresolved"},
        {BlendColors(clRed, clNone, 0), clNone, "0 % passes Color2 unresolved"},
        {BlendColors(clRed, clBlue, 50), 0x800080, "127.5 rounds to the even 128"},
        {BlendColors(0x000000, 0xFFFFFF, 25), 0xBFBFBF, "191.25"},
        {DarkenColor(0x808080, 50), 0x404040, "half"},
        {DarkenColor(0x0000C8, 150), 0x000000, "beyond 100 % stops at black"},
        {VazToolBar::ShadeColor(0x00C800, -10), 0x00B400, "zero channels stay 0"},
        {VazToolBar::ShadeColor(0x000000, 20), 0x141414, "a zero channel becomes the percent"},
        {VazToolBar::ShadeColor(0x646464, 30), 0x646464, "never brighter than the channel"},
    };
    for (const auto& C : Cases) EXPECT_EQ(C.Got, C.Expected) << C.What;
    EXPECT_EQ(ColorToARGB(clRed), 0xFFFF0000u);
    EXPECT_EQ(ColorToARGB(clBtnFace), 0xFF000000u | (GetSysColor(COLOR_BTNFACE) & 0xFF) << 16 |
                                          (GetSysColor(COLOR_BTNFACE) & 0xFF00) | (GetSysColor(COLOR_BTNFACE) >> 16 & 0xFF));
}

// The toolbar look and the Office pager draw with routines of their own; a program may use both.
TEST(GradientRectTest, ToolBarAndPagerDrawingGoIntoOneProgram) {
    TDrawSurface S(40, 20);
    VazToolBar::DrawGradientRect(S.Canvas(), clRed, clRed, 1, {0, 0, 40, 20}, true);
    EXPECT_EQ(S.Pixel(5, 5), clRed);
    EXPECT_EQ(GetCanvasTextExtentW(S.Canvas(), "Tab"), S.Canvas()->TextExtent("Tab"));
}

TEST(GradientRectTest, BandsOverlapByAPixelAndStepsAreBounded) {
    TDrawSurface S(16, 8);
    VazToolBar::DrawGradientRect(S.Canvas(), 0x000000, 0xFFFFFF, 2, {0, 0, 11, 4}, true);
    EXPECT_EQ(Picture(S, 12, 1, 0x000000), (std::vector<String>{"#####......."}));
    EXPECT_EQ(Picture(S, 12, 1, 0x808080), (std::vector<String>{".....######."}));
    EXPECT_EQ(S.Pixel(5, 3), 0x808080);
    EXPECT_EQ(S.Pixel(5, 4), clWhite);

    for (Integer Steps : {0, -5}) {
        TDrawSurface One(16, 8);
        VazToolBar::DrawGradientRect(One.Canvas(), 0x0000FF, 0xFF0000, Steps, {0, 0, 10, 5}, false);
        EXPECT_EQ(Picture(One, 11, 6, 0x0000FF),
                  (std::vector<String>{"##########.", "##########.", "##########.", "##########.", "##########.",
                                       "..........."}))
            << Steps;
    }
    TDrawSurface Many(4, 4);
    VazToolBar::DrawGradientRect(Many.Canvas(), 0x000000, 0xFFFFFF, 10000000, {0, 0, 4, 4}, false);
    EXPECT_TRUE(Near(Many.Pixel(0, 3), clWhite, 1)) << "65535 bands at most, the last one white";
    EXPECT_EQ(Many.Canvas()->Brush()->Color(), Many.Canvas()->Pen()->Color()) << "the last band's colour stays";
}

TEST(LineGlyphTest, EtchedLinesAndCaptionGlyphsPixelByPixel) {
    TDrawSurface S(12, 12, 0xC0C0C0);
    DrawEtchedLine(S.Canvas(), {5, 9}, {5, 2}, true, true);
    EXPECT_EQ(Picture(S, 8, 11, clWhite),
              (std::vector<String>{"........", "........", "....##..", "....#...", "....#...", "....#...", "....#...",
                                   "....#...", "....#...", "........", "........"}));
    const TColor Shadow = TColor(GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Picture(S, 8, 11, Shadow),
              (std::vector<String>{"........", "........", "......#.", "......#.", "......#.", "......#.", "......#.",
                                   "......#.", "......#.", ".....##.", "........"}));

    TDrawSurface Glyphs(16, 16);
    DrawMinimizeGlyph(Glyphs.Canvas(), {0, 0, 16, 16}, clBlack, true);
    EXPECT_EQ(Picture(Glyphs, 16, 13, clBlack)[9], "................");
    EXPECT_EQ(Picture(Glyphs, 16, 13, clBlack)[10], "...##########...");
    EXPECT_EQ(Picture(Glyphs, 16, 13, clBlack)[11], "...##########...");

    TDrawSurface Max(16, 16);
    DrawMaximizeGlyph(Max.Canvas(), {0, 0, 16, 16}, clBlack, true);
    EXPECT_EQ(Picture(Max, 16, 14, clBlack),
              (std::vector<String>{"................", "................", "................", "...##########...",
                                   "...##########...", "...##########...", "...#........#...", "...#........#...",
                                   "...#........#...", "...#........#...", "...#........#...", "...#........#...",
                                   "...##########...", "................"}));

    TDrawSurface Restore(16, 16);
    DrawRestoreGlyph(Restore.Canvas(), {0, 0, 16, 16}, clBlack, true);
    EXPECT_EQ(Picture(Restore, 16, 15, clBlack),
              (std::vector<String>{"................", "................", "................", ".....#########..",
                                   ".....#########..", ".............#..", "...#########.#..", "...#########.#..",
                                   "...#.......#.#..", "...#.......#.#..", "...#.......#.#..", "...#.......#....",
                                   "...#.......#....", "...#########....", "................"}));

    TDrawSurface Close(16, 16);
    DrawCloseGlyph(Close.Canvas(), {0, 0, 16, 16}, clRed, 2);
    for (TPoint P : {TPoint{4, 4}, TPoint{7, 7}, TPoint{10, 4}, TPoint{4, 10}}) EXPECT_EQ(Close.Pixel(P.X, P.Y), clRed);
    EXPECT_EQ(Close.Pixel(7, 2), clWhite);
    EXPECT_EQ(Close.Canvas()->Pen()->Width(), 2);
}

TEST(LineGlyphTest, CenterRectSizeTruncatesTowardZero) {
    const struct {
        TRect From;
        Integer W, H;
        TRect To;
    } Cases[] = {
        {{0, 0, 10, 10}, 4, 4, {3, 3, 7, 7}},
        {{0, 0, 9, 9}, 4, 4, {2, 2, 6, 6}},
        {{-5, -5, 0, 0}, 2, 2, {-3, -3, -1, -1}},
    };
    for (const auto& C : Cases) {
        TRect R = C.From;
        CenterRectSize(R, C.W, C.H);
        EXPECT_EQ(R, C.To);
    }
}

// The hot-key underline column of DrawAcceleratorText: left of P by the text height.
TEST(LineGlyphTest, AcceleratorTextUnderlinesTheHotKeyOfTheShownText) {
    TDrawSurface S(200, 60);
    S.Canvas()->Font()->SetName("Liberation Sans");
    S.Canvas()->Font()->SetColor(clRed);
    S.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
    const TPoint P{60, 5};
    DrawAcceleratorText(S.Canvas(), "Pr&int && go", P);
    const Integer X = P.X - S.Canvas()->TextHeight("Print & go") + 1;
    const Integer From = P.Y + S.Canvas()->TextWidth("Pr"), To = From + S.Canvas()->TextWidth("i");
    for (Integer Y = 0; Y < 60; ++Y)
        EXPECT_EQ(S.Pixel(X, Y) == clRed, Y >= From && Y < To) << "row " << Y;

    TDrawSurface Plain(200, 60);
    Plain.Canvas()->Font()->Assign(S.Canvas()->Font());
    DrawAcceleratorText(Plain.Canvas(), "A && B", P);
    for (Integer Y = 0; Y < 60; ++Y)
        for (Integer Column = 0; Column < P.X; ++Column) ASSERT_NE(Plain.Pixel(Column, Y), clRed);
    Plain.Canvas()->Font()->SetColor(clBlack);
    TDrawSurface Expected(200, 60);
    Expected.Canvas()->Font()->Assign(Plain.Canvas()->Font());
    Expected.Canvas()->Font()->SetColor(clRed);
    Expected.Canvas()->TextOut(P.X, P.Y, "A & B");
    EXPECT_EQ(Plain.Bitmap.Pixels32(), Expected.Bitmap.Pixels32()) << "the pair shows as one ampersand";
}

TEST(CaptionTest, FontsGDIPlusCannotDrawGoThroughDrawText) {
    TFont Font;
    Font.SetName("Liberation Sans");
    Font.SetSize(10);
    TDrawSurface S(300, 40);
    TRect Box;
    DrawGDIPText(S.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE, {10, 10, 290, 30}, "Caption", "", &Font, true,
                 false, TAntiAlias::aaAntiAlias, false, false, Box);
    EXPECT_EQ(Box.Left, 10) << "measured by GDI+ in R";
    Font.SetName("No Such Face");
    DrawGDIPText(S.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE, {10, 10, 290, 30}, "Caption", "", &Font, true,
                 false, TAntiAlias::aaAntiAlias, false, false, Box);
    EXPECT_EQ(Box.Left, 0) << "measured by DrawText from (0, 0)";
    EXPECT_GT(Box.Width(), 20);
    DrawGDIPText(S.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE, {10, 10, 290, 30}, "", "Wide", &Font, true, true,
                 TAntiAlias::aaAntiAlias, false, false, Box);
    EXPECT_EQ(Box, TRect(0, 0, 0, 0)) << "only Text is drawn";
}

TEST(CaptionTest, LongCaptionIsShortenedToItsBox) {
    TFont Font;
    Font.SetName("Liberation Sans");
    Font.SetSize(10);
    Font.SetColor(clBlack);
    auto Draw = [&](bool Ellipsis) {
        auto S = std::make_unique<TDrawSurface>(200, 30);
        TRect Box;
        DrawGDIPText(S->Canvas(), TAlignment::taLeftJustify, 0, {0, 0, 70, 30}, "The quick brown fox jumps", "", &Font,
                     true, true, TAntiAlias::aaAntiAlias, Ellipsis, false, Box);
        return S;
    };
    auto Dots = Draw(true), Cut = Draw(false);
    auto InkRight = [](TDrawSurface& S) {
        Integer Right = -1;
        for (Integer Y = 0; Y < 30; ++Y)
            for (Integer X = 0; X < 200; ++X)
                if (S.Pixel(X, Y) != clWhite) Right = std::max(Right, X);
        return Right;
    };
    EXPECT_LT(InkRight(*Dots), 70);
    EXPECT_LT(InkRight(*Cut), 70);
    EXPECT_GT(InkRight(*Cut), 30);
    EXPECT_NE(Dots->Bitmap.Pixels32(), Cut->Bitmap.Pixels32()) << "the ellipsis adds its dots";
}

// A caption shortened to its box reports the box of what it drew, through GDI+ and through
// DrawText alike: no wider than the box, and holding the ink.
TEST(CaptionTest, ShortenedCaptionReportsTheBoxItDrew) {
    TFont Font;
    Font.SetName("Liberation Sans");
    Font.SetSize(10);
    Font.SetColor(clBlack);
    for (TAntiAlias AntiAlias : {TAntiAlias::aaAntiAlias, TAntiAlias::aaNone}) {
        SCOPED_TRACE(Integer(AntiAlias));
        TDrawSurface S(200, 30);
        TRect Box;
        DrawGDIPText(S.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 70, 30},
                     "The quick brown fox jumps", "", &Font, true, true, AntiAlias, true, false, Box);
        Integer InkRight = -1;
        for (Integer Y = 0; Y < 30; ++Y)
            for (Integer X = 0; X < 200; ++X)
                if (S.Pixel(X, Y) != clWhite) InkRight = std::max(InkRight, X);
        EXPECT_LE(Box.Width(), 70);
        EXPECT_GT(Box.Width(), 30);
        EXPECT_LT(InkRight, Box.Left + Box.Width()) << "the ink lies in the box";
    }
}

TEST(CaptionTest, ShadowTextMeasuresWhatItDraws) {
    TFont Font;
    Font.SetName("Liberation Sans");
    Font.SetSize(9);
    TDrawSurface S(300, 40);
    const Integer Wide = MeasureTextWidthGDIP(S.Canvas(), "Home and Insert", "", &Font, TAntiAlias::aaClearType);
    const Integer Narrow = MeasureTextWidthGDIP(S.Canvas(), "Home", "", &Font, TAntiAlias::aaClearType);
    EXPECT_GT(Narrow, 15);
    EXPECT_GT(Wide, 2 * Narrow);
    EXPECT_EQ(MeasureTextWidthGDIP(S.Canvas(), "", "Home", &Font, TAntiAlias::aaClearType), Narrow) << "WideText stands in";
    TRect Box;
    DrawShadowText(S.DC(), TAlignment::taLeftJustify, {5, 5, 295, 35}, "Home", "", &Font, true, true,
                   TAntiAlias::aaAntiAlias, clGray, true, Box);
    Integer Inked = 0;
    for (Integer Y = 0; Y < 40; ++Y)
        for (Integer X = 0; X < 300; ++X) Inked += S.Pixel(X, Y) != clWhite;
    EXPECT_GT(Inked, 30);
}

// A 4 x 4 picture: opaque red on the right half, the left half its own way.
std::unique_ptr<TPngImage> HalfTransparentPng() {
    std::vector<uint32_t> Pixels;
    for (Integer Y = 0; Y < 4; ++Y)
        for (Integer X = 0; X < 4; ++X) Pixels.push_back(X < 2 ? 0x00000000 : 0xFFFF0000);
    auto Png = std::make_unique<TPngImage>();
    Png->SetPixels(4, 4, Pixels);
    return Png;
}

TEST(ImageTest, PngKeepsItsAlphaWhileABitmapLosesItsTopLeftColour) {
    auto Png = HalfTransparentPng();
    TDrawSurface S(20, 10);
    DrawGraphicGDIP(nullptr, S.Canvas(), {2, 2}, Png.get(), true);
    EXPECT_EQ(S.Pixel(2, 2), clWhite);
    EXPECT_EQ(S.Pixel(4, 2), clRed);

    TBitmap Bitmap(4, 4);
    Bitmap.Canvas()->Brush()->SetColor(clLime);
    Bitmap.Canvas()->FillRect({0, 0, 4, 4});
    Bitmap.Canvas()->Pixels(3, 3);
    Bitmap.Canvas()->SetPixels(3, 3, clNavy);
    DrawGraphicGDIP(nullptr, S.Canvas(), {10, 2}, &Bitmap, true);
    EXPECT_EQ(S.Pixel(10, 2), clWhite);
    EXPECT_EQ(S.Pixel(13, 5), clNavy);
    DrawGraphicGDIP(nullptr, S.Canvas(), {15, 2}, &Bitmap, false);
    EXPECT_EQ(S.Pixel(15, 2), clLime);

    TCustomImageList Images(nullptr, 4, 4);
    Bitmap.Canvas()->SetPixels(0, 0, clNavy);
    Bitmap.Canvas()->SetPixels(3, 3, clLime);
    Bitmap.Canvas()->SetPixels(0, 3, clYellow);
    Images.Add(&Bitmap, nullptr);
    TDrawSurface L(10, 10);
    DrawImageListImageGDIP(nullptr, L.Canvas(), {1, 1}, &Images, 0, true);
    EXPECT_EQ(L.Pixel(1, 1), clNavy);
    EXPECT_EQ(L.Pixel(2, 2), clLime);
    EXPECT_EQ(L.Pixel(1, 4), clWhite) << "keyed by the bottom-left pixel";
    DrawImageListImageGDIP(nullptr, nullptr, {1, 1}, &Images, 0, true);
    DrawImageListImageGDIP(nullptr, L.Canvas(), {1, 1}, &Images, -1, true);
}

TEST(TranslucentFillTest, FadeRightStripsLoseAlphaAndStopAtTheRightEdge) {
    TDrawSurface S(120, 24);
    DrawAlphaGradientFadeRight(S.DC(), {0, 0, 100, 20}, clBlack, 100, 20);
    // Black over white: the top row shows 255 less the strip's top alpha.
    const Integer TopAlphas[] = {100, 90, 80, 70};
    for (Integer K = 0; K < 4; ++K) {
        const Integer Shown = 255 - TopAlphas[K];
        EXPECT_TRUE(Near(S.Pixel(60 + 2 * K, 0), RGB(Shown, Shown, Shown), 6)) << "strip " << K;
    }
    EXPECT_TRUE(Near(S.Pixel(64, 20), clWhite, 3)) << "the third strip's bottom alpha is 0";
    EXPECT_EQ(S.Pixel(100, 5), clWhite);
    EXPECT_EQ(S.Pixel(97, 5), clWhite) << "eighteen strips end four pixels short";
    TDrawSurface Narrow(40, 10);
    DrawAlphaGradientFadeRight(Narrow.DC(), {0, 0, 20, 8}, clBlack, 200, 200);
    EXPECT_EQ(Narrow.Pixel(20, 2), clWhite);
    EXPECT_EQ(Narrow.Pixel(30, 2), clWhite);
}

TEST(FaceTest, MirrorBackgroundAndVistaGradientEdgeCases) {
    TDrawSurface S(40, 30);
    DrawMirrorBackground(S.Canvas(), {2, 2, 30, 28}, 10, clGreen, clNone, clNone, clNone, clNone, 0);
    EXPECT_EQ(S.Pixel(2, 2), clGreen);
    EXPECT_EQ(S.Pixel(29, 27), clGreen);
    EXPECT_EQ(S.Pixel(30, 27), clWhite);

    TDrawSurface V(40, 30);
    DrawVistaGradient(V.Canvas(), {10, 5, 30, 25}, clNavy, clNone, clNone, clNone, clNone, TGDIPGradient::ggVertical,
                      TGDIPGradient::ggVertical, false);
    EXPECT_TRUE(Near(V.Pixel(9, 15), clNavy)) << "the solid face starts a pixel left";
    EXPECT_TRUE(Near(V.Pixel(29, 15), clWhite));
    TDrawSurface B(40, 30);
    DrawVistaGradient(B.Canvas(), {10, 5, 30, 25}, clWhite, clNone, clNone, clNone, clBlack, TGDIPGradient::ggVertical,
                      TGDIPGradient::ggVertical, false);
    EXPECT_FALSE(Near(B.Pixel(8, 15), clWhite, 40)) << "the square border starts two pixels left";

    TDrawSurface G(20, 20);
    {
        TGPGraphics Graphics(G.DC());
        DrawGlowHalf(&Graphics, {0, 0, 20, 20}, clMaroon, clNone, TGDIPGradient::ggRadial, true);
    }
    EXPECT_TRUE(Near(G.Pixel(10, 2), clMaroon, 1));
    EXPECT_TRUE(Near(G.Pixel(10, 18), clMaroon, 1));

    TDrawSurface Idle(20, 20);
    Idle.Canvas()->Brush()->SetColor(clYellow);
    DrawVistaButton(Idle.Canvas(), {0, 0, 20, 20}, clRed, clBlue, clRed, clBlue, clBlack, TGDIPGradient::ggVertical,
                    TGDIPGradient::ggVertical, true, false, TButtonPosition::bpStandalone, true, true);
    EXPECT_EQ(Idle.Pixel(10, 10), clWhite);
    EXPECT_EQ(Idle.Canvas()->Brush()->Style(), TBrushStyle::bsClear);
}

TEST(FaceTest, EveryRoutineKeepsToARectangleAwayFromTheOrigin) {
    using enum TGDIPGradient;
    using enum TButtonPosition;
    // Caption-button glyphs are drawn in square boxes.
    const TRect R{50, 30, 130, 70}, Narrow{50, 30, 80, 70}, Square{50, 30, 70, 50};
    const auto Taller = [](TRect A) { return A.Bottom++, A; };
    TFont Font;
    Font.SetName("Liberation Sans");
    Font.SetSize(10);
    TRect Box;
    const auto OnGraphics = [](TCanvas* C, const std::function<void(TGPGraphics*)>& Draw) {
        TGPGraphics Graphics(C->Handle());
        Draw(&Graphics);
    };
    const auto VistaButton = [&](TButtonPosition Position) {
        return [&, Position](TCanvas* C) {
            DrawVistaButton(C, R, clRed, clBlue, clGreen, clNavy, clBlack, ggVertical, ggVertical, false, true, Position,
                            true, true);
        };
    };
    const struct {
        const char* Routine;
        std::function<void(TCanvas*)> Draw;
        TRect Allowed;
    } Cases[] = {
        {"DrawGradientRect", [&](TCanvas* C) { VazToolBar::DrawGradientRect(C, clBlack, clBlue, 8, R, true); }, R},
        {"DrawCloseGlyph", [&](TCanvas* C) { DrawCloseGlyph(C, Square, clBlack, 2); }, Square},
        {"DrawRestoreGlyph", [&](TCanvas* C) { DrawRestoreGlyph(C, Square, clBlack, true); }, Square},
        {"DrawMaximizeGlyph", [&](TCanvas* C) { DrawMaximizeGlyph(C, Square, clBlack, true); }, Square},
        {"DrawMinimizeGlyph", [&](TCanvas* C) { DrawMinimizeGlyph(C, Square, clBlack, true); }, Square},
        {"DrawGDIPText",
         [&](TCanvas* C) {
             DrawGDIPText(C, TAlignment::taLeftJustify, DT_SINGLELINE, R, "A caption far wider than its box", "", &Font,
                          true, true, TAntiAlias::aaAntiAlias, true, false, Box);
         },
         R},
        {"DrawGDIPText, a million letters",
         [&](TCanvas* C) {
             DrawGDIPText(C, TAlignment::taLeftJustify, DT_SINGLELINE, R, String(1000000, 'W'), "", &Font, true, true,
                          TAntiAlias::aaAntiAlias, true, false, Box);
         },
         R},
        {"DrawShadowText",
         [&](TCanvas* C) {
             DrawShadowText(C->Handle(), TAlignment::taLeftJustify, R, "Home", "", &Font, true, true,
                            TAntiAlias::aaAntiAlias, clGray, true, Box);
         },
         R},
        // The translucent gradients cover one row more, as their callers expect.
        {"DrawAlphaGradient", [&](TCanvas* C) { DrawAlphaGradient(C->Handle(), R, clBlack, 100, 200); }, Taller(R)},
        {"DrawGDIPGradientRect",
         [&](TCanvas* C) { DrawGDIPGradientRect(C->Handle(), R, clBlack, clBlue, 100, 200); }, Taller(R)},
        {"DrawAlphaFadeGradient", [&](TCanvas* C) { DrawAlphaFadeGradient(C->Handle(), R, clBlack); }, R},
        {"DrawAlphaGradientFadeRight",
         [&](TCanvas* C) { DrawAlphaGradientFadeRight(C->Handle(), R, clBlack, 200, 200); }, Taller(R)},
        {"DrawAlphaGradientFadeRight narrow",
         [&](TCanvas* C) { DrawAlphaGradientFadeRight(C->Handle(), Narrow, clBlack, 200, 200); }, Taller(Narrow)},
        {"DrawGlassGlowBand", [&](TCanvas* C) { DrawGlassGlowBand(C->Handle(), R); }, R},
        // Its border stands one pixel higher; the outline runs through R.Right and R.Bottom.
        {"DrawAlphaGradientBox", [&](TCanvas* C) { DrawAlphaGradientBox(C->Handle(), R, clBlue, clBlack); },
         TRect{R.Left, R.Top - 1, R.Right + 1, R.Bottom + 1}},
        {"DrawRectOutlineGDIP", [&](TCanvas* C) { DrawRectOutlineGDIP(nullptr, C, clBlack, R); },
         TRect{R.Left, R.Top, R.Right + 1, R.Bottom + 1}},
        {"DrawGlowGDIP", [&](TCanvas* C) { DrawGlowGDIP(nullptr, C, clRed, clBlue, R); }, R},
        {"DrawMirrorBackground",
         [&](TCanvas* C) { DrawMirrorBackground(C, R, 20, clRed, clBlue, clGreen, clNavy, clBlack, 3); }, R},
        {"DrawVistaGradient radial",
         [&](TCanvas* C) { DrawVistaGradient(C, R, clRed, clBlue, clGreen, clNavy, clBlack, ggVertical, ggRadial, false); },
         R},
        {"DrawVistaGradient linear",
         [&](TCanvas* C) { DrawVistaGradient(C, R, clRed, clBlue, clGreen, clNavy, clBlack, ggRadial, ggVertical, true); },
         R},
        {"DrawGlowHalf top",
         [&](TCanvas* C) { OnGraphics(C, [&](TGPGraphics* G) { DrawGlowHalf(G, R, clRed, clBlue, ggRadial, true); }); },
         R},
        {"DrawGlowHalf bottom",
         [&](TCanvas* C) {
             OnGraphics(C, [&](TGPGraphics* G) { DrawGlowHalf(G, R, clRed, clBlue, ggVertical, false); });
         },
         R},
        {"DrawVistaButton standalone", VistaButton(bpStandalone), R},
        {"DrawVistaButton left", VistaButton(bpLeft), R},
        // A middle piece's lines reach a pixel left, to meet its neighbour.
        {"DrawVistaButton middle", VistaButton(bpMiddle), TRect{R.Left - 1, R.Top, R.Right, R.Bottom}},
        {"DrawVistaButton right", VistaButton(bpRight), R},
    };
    for (const auto& Case : Cases) {
        TDrawSurface S(200, 110);
        Case.Draw(S.Canvas());
        TRect Ink{200, 110, 0, 0};
        for (Integer Y = 0; Y < 110; ++Y)
            for (Integer X = 0; X < 200; ++X)
                if (S.Pixel(X, Y) != clWhite)
                    Ink = {std::min(Ink.Left, X), std::min(Ink.Top, Y), std::max(Ink.Right, X + 1), std::max(Ink.Bottom, Y + 1)};
        const TRect& A = Case.Allowed;
        EXPECT_TRUE(Ink.Left >= A.Left && Ink.Top >= A.Top && Ink.Right <= A.Right && Ink.Bottom <= A.Bottom)
            << Case.Routine << " inks " << Ink.Left << "," << Ink.Top << " to " << Ink.Right << "," << Ink.Bottom;
    }
}

class GlassCaptionTest : public TToolBarLookTest {
protected:
    void TearDown() override {
        VisualStyles().Active = false;
        DesktopComposition() = false;
        TToolBarLookTest::TearDown();
    }
    // Client pixels of the caption band that are not the form's white.
    Integer InkedCaptionPixels() {
        RECT Window;
        GetWindowRect(Form->Handle(), &Window);
        const TPoint Origin = Form->ClientToScreen({0, 0});
        Integer Inked = 0;
        for (Integer Y = 0; Y < 30; ++Y)
            for (Integer X = 0; X < 200; ++X)
                Inked += WindowPixel(Form->Handle(), Origin.X - Window.Left + X, Origin.Y - Window.Top + Y) != clWhite;
        return Inked;
    }
};

TEST_F(GlassCaptionTest, CaptionDrawsOnlyWithTheCompositedWindowTheme) {
    Show();
    DrawGlassCaption(Form.get(), "Document - Shipwright", {0, 0, 200, 30}, true, {0, 0, 60, 24}, clWhite, true);
    EXPECT_EQ(InkedCaptionPixels(), 0);
    VisualStyles().Active = true;
    DesktopComposition() = true;
    DrawGlassCaption(Form.get(), "Document - Shipwright", {0, 0, 200, 30}, false, {}, clNone, false);
    EXPECT_GT(InkedCaptionPixels(), 50) << "glow text on the glass stand-in";
}

}  // namespace
