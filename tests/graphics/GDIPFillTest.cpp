#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "graphics/GDIPFill.h"
#include "tests/graphics/GDIPFillTestSurface.h"
#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

using enum TVazGradientType;
using enum TFillRoundingType;

constexpr ARGB White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;
constexpr TColor clRed = 0x0000FF, clBlue = 0xFF0000, clBlack = 0;

bool SameRect(const TGPRectF& A, const TGPRectF& B) {
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

TEST(GDIPFill, NewFillPaintsVerticalSilverToGreyAndReturnsTheRectangle) {
    TFillSurface S(60, 60);
    TGDIPFill Fill;
    const TGPRectF R{10, 10, 40, 40};
    EXPECT_TRUE(SameRect(Fill.Fill(S.G(), R), R));
    EXPECT_TRUE(ColorNear(S.At(30, 10), 0xFFC0C0C0, 8));
    EXPECT_TRUE(ColorNear(S.At(30, 49), 0xFF808080, 8));
    for (auto [X, Y] : {std::pair{9, 30}, {50, 30}, {30, 9}, {30, 50}}) EXPECT_EQ(S.At(X, Y), White) << X << "," << Y;
    EXPECT_EQ(S.At(10, 10), S.At(49, 10));  // square corners, no border
}

TEST(GDIPFill, MirrorPartsOverlapByTwoPixelsInTheMiddle) {
    TFillSurface S(20, 20);
    TGDIPFill Fill;
    Fill.SetColor(clRed);
    Fill.SetColorTo(clNone);
    Fill.SetColorMirror(clBlue);
    Fill.SetOpacityMirror(128);
    Fill.Fill(S.G(), TGPRectF{0, 0, 20, 20});
    EXPECT_EQ(S.At(10, 8), Red);                         // upper part only
    EXPECT_TRUE(ColorNear(S.At(10, 10), 0xFF7F0080, 2));  // upper part (to 11) under the lower (from 9)
    EXPECT_TRUE(ColorNear(S.At(10, 12), 0xFF7F7FFF, 2));  // lower part over the white
}

TEST(GDIPFill, MissingFirstColourPaintsNoBodyButTheBorderStill) {
    TFillSurface S(40, 40);
    TGDIPFill Fill;
    Fill.SetColor(clNone);
    Fill.SetBorderColor(clBlack);
    Fill.Fill(S.G(), TGPRectF{10.5f, 10.5f, 20, 20});
    EXPECT_EQ(S.At(20, 20), White);
    EXPECT_EQ(S.At(10, 20), 0xFF000000u);
}

TEST(GDIPFill, PathKindPaintsNoBody) {
    TFillSurface S(40, 40);
    TGDIPFill Fill;
    Fill.SetGradientType(gtPath);
    Fill.Fill(S.G(), TGPRectF{0, 0, 40, 40});
    EXPECT_EQ(S.At(20, 20), White);
}

TEST(GDIPFill, HatchWithAMirrorColourRoundsOnlyTheTopCorners) {
    TFillSurface S(40, 40);
    TGDIPFill Fill;
    Fill.SetGradientType(gtHatch);
    Fill.SetColor(clRed);
    Fill.SetColorTo(clRed);
    Fill.SetColorMirror(clBlue);
    Fill.SetRounding(10);
    Fill.Fill(S.G(), TGPRectF{0, 0, 40, 40});
    // Antialiased, so the outline runs through the middle of the edge pixels.
    EXPECT_EQ(S.At(1, 1), White);
    EXPECT_EQ(S.At(38, 1), White);
    EXPECT_EQ(S.At(1, 38), Red);  // a single part: the mirror colour does not paint
    EXPECT_EQ(S.At(38, 38), Red);
}

TEST(GDIPFill, OnePixelHighRectangleDrawsOnlyTheBorderLine) {
    TFillSurface S(40, 40);
    TGDIPFill Fill;
    Fill.SetColor(clRed);
    Fill.SetColorTo(clNone);
    Fill.SetShadowOffset(4);
    Fill.SetBorderColor(clBlack);
    Fill.Fill(S.G(), TGPRectF{5, 20.5f, 30, 1});
    int Dark = 0;
    for (int Y = 15; Y < 28; ++Y)
        for (int X = 0; X < 40; ++X) {
            ASSERT_EQ(GetARGBRed(S.At(X, Y)), GetARGBBlue(S.At(X, Y))) << X << "," << Y;  // no red, no shadow tint
            Dark += GetARGBRed(S.At(X, Y)) < 200;
        }
    EXPECT_GE(Dark, 25);
}

TEST(GDIPFill, ShadowTakesItsRoomAndFocusRectIsInsideTheBorder) {
    struct TCase {
        TShadowType Type;
        TGPRectF Expected;
    };
    const TCase Cases[] = {{TShadowType::stRightBottom, {10, 10, 36, 26}},
                           {TShadowType::stSurround, {14, 14, 32, 22}},
                           {TShadowType::stBottom, {10, 10, 40, 26}}};
    for (const TCase& C : Cases) {
        TFillSurface S(60, 60);
        TGDIPFill Fill;
        Fill.SetShadowOffset(4);
        Fill.SetShadowType(C.Type);
        Fill.SetBorderWidth(2);
        const TGPRectF Result = Fill.Fill(S.G(), TGPRectF{10, 10, 40, 30});
        EXPECT_TRUE(SameRect(Result, C.Expected)) << int(C.Type);
        const TGPRectF& F = Fill.FocusRect();
        EXPECT_TRUE(SameRect(F, TGPRectF{Result.X + 2, Result.Y + 2, Result.Width - 4, Result.Height - 4}));
    }
}

TEST(GDIPFill, CallersClipIsKeptAndHonoured) {
    TFillSurface S(60, 60);
    TGPRegion Left(TGPRectF{0, 0, 30, 60});
    S.G()->SetClip(&Left);
    TGDIPFill Fill;
    Fill.SetGlow(TGlowMode::gmRadialGradient);
    Fill.SetGradientType(gtRadial);
    Fill.SetColorMirror(clBlue);
    Fill.SetGradientMirrorType(gtRadial);
    Fill.Fill(S.G(), TGPRectF{0, 0, 60, 60});
    EXPECT_EQ(S.At(45, 30), White);
    TGPSolidBrush Ink(Red);
    S.G()->FillRectangle(&Ink, TGPRectF{0, 0, 60, 60});
    EXPECT_EQ(S.At(15, 30), Red);
    EXPECT_EQ(S.At(45, 30), White);
}

TEST(GDIPFill, RoundRectPathRoundsTheCornersOfItsType) {
    struct TCase {
        TFillRoundingType Type;
        Integer Radius;
        bool TL, TR, BR, BL;
    };
    const TCase Cases[] = {{rtNone, 10, false, false, false, false}, {rtTop, 10, true, true, false, false},
                           {rtBottom, 10, false, false, true, true}, {rtBoth, 10, true, true, true, true},
                           {rtLeft, 10, true, false, false, true},   {rtRight, 10, false, true, true, false},
                           {rtBoth, -5, false, false, false, false}};
    for (const TCase& C : Cases) {
        TFillSurface S(40, 40);
        std::unique_ptr<TGPGraphicsPath> Path(CreateRoundRectPath(TGPRectF{0, 0, 40, 40}, C.Radius, C.Type));
        TGPSolidBrush Ink(Red);
        S.G()->FillPath(&Ink, Path.get());
        auto Corner = [&](int X, int Y) { return S.At(X, Y) == White; };
        EXPECT_EQ(Corner(0, 0), C.TL) << int(C.Type);
        EXPECT_EQ(Corner(39, 0), C.TR) << int(C.Type);
        EXPECT_EQ(Corner(39, 39), C.BR) << int(C.Type);
        EXPECT_EQ(Corner(0, 39), C.BL) << int(C.Type);
        EXPECT_EQ(S.At(20, 20), Red);
    }
}

TEST(GDIPFill, FitPictureSizeKeepsTheAspect) {
    struct TCase {
        double pw, ph, tw, th;
        TPictureMode Mode;
        double w, h;
    };
    const TCase Cases[] = {{100, 50, 300, 300, TPictureMode::pmNormal, 100, 50},
                           {100, 50, 300, 300, TPictureMode::pmStretch, 300, 150},
                           {50, 100, 300, 300, TPictureMode::pmStretch, 150, 300},
                           {400, 100, 300, 300, TPictureMode::pmNormal, 300, 75},
                           {0, 50, 300, 300, TPictureMode::pmStretch, 0, 0},
                           {100, 50, 300, -1, TPictureMode::pmStretch, 0, 0}};
    for (const TCase& C : Cases) {
        double w = -1, h = -1;
        FitPictureSize(C.pw, C.ph, C.tw, C.th, C.Mode, w, h);
        EXPECT_EQ(w, C.w);
        EXPECT_EQ(h, C.h);
    }
}

TEST(GDIPFill, ChangesAreToldOnceAndOnlyWhenSomethingChanged) {
    TGDIPFill Fill;
    int Changes = 0;
    Fill.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &Fill);
        ++Changes;
    };
    Fill.SetRounding(0);
    Fill.SetColor(0xC0C0C0);
    EXPECT_EQ(Changes, 0);
    Fill.SetRounding(3);
    EXPECT_EQ(Changes, 1);

    Fill.BeginUpdate();
    Fill.BeginUpdate();
    Fill.SetAngle(45);
    Fill.EndUpdate();
    Fill.SetAngle(46);
    Fill.EndUpdate();
    EXPECT_EQ(Changes, 1);

    TFont NotAFill;
    Fill.Assign(&NotAFill);
    Fill.Assign(nullptr);
    EXPECT_EQ(Changes, 1);

    auto Picture = SolidPicture(4, 4, Red);
    Fill.SetPicture(Picture.get());
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Fill.Picture()->Empty());
    EXPECT_NE(Fill.Picture(), Picture.get());  // the contents are copied
}

TEST(GDIPFill, AssignCopiesTheLookButNotFocusOrTheHandler) {
    TGDIPFill Source;
    Source.SetColor(clRed);
    Source.SetShadowType(TShadowType::stSurround);
    Source.SetGlow(TGlowMode::gmRadial);
    Source.SetFocus(true);
    auto Picture = SolidPicture(4, 4, Red);
    Source.SetBackGroundPicture(Picture.get());
    TGDIPFill Target;
    int Changes = 0;
    Target.OnChange = [&](TObject*) { ++Changes; };
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Target.Color(), clRed);
    EXPECT_EQ(Target.ShadowType(), TShadowType::stSurround);
    EXPECT_EQ(Target.Glow(), TGlowMode::gmRadial);
    EXPECT_FALSE(Target.BackGroundPicture()->Empty());
    EXPECT_FALSE(Target.Focus());
}

// A 10 x 10 red picture placed in the rectangle (0, 0, 40, 40).
TEST(GDIPFill, DrawFillPicturePlacesThePicture) {
    using enum TFillPicturePosition;
    struct TCase {
        TFillPicturePosition Position;
        int X, Y;
    };
    const TCase Cases[] = {{ppTopLeft, 0, 0},      {ppTopCenter, 15, 0},     {ppTopRight, 30, 0},
                           {ppBottomLeft, 0, 30},  {ppBottomCenter, 15, 30}, {ppBottomRight, 30, 30},
                           {ppCenterLeft, 0, 15},  {ppCenterCenter, 15, 15}, {ppCenterRight, 30, 15},
                           {ppCustom, 7, 5}};
    auto Picture = SolidPicture(10, 10, Red);
    for (const TCase& C : Cases) {
        TFillSurface S(50, 50);
        DrawFillPicture(S.G(), false, TPictureMode::pmStretch, 5, 7, Rect(0, 0, 40, 40), 10, 10, C.Position,
                        Picture.get());
        EXPECT_EQ(S.At(C.X, C.Y), Red) << int(C.Position);
        EXPECT_EQ(S.At(C.X + 9, C.Y + 9), Red) << int(C.Position);
        EXPECT_EQ(S.At(C.X + 10, C.Y + 10), White) << int(C.Position);
        if (C.X > 0) {
            EXPECT_EQ(S.At(C.X - 1, C.Y), White) << int(C.Position);
        }
    }
}

TEST(GDIPFill, DrawFillPictureStretchesAndTiles) {
    auto Picture = SolidPicture(10, 10, Red);
    TFillSurface Kept(50, 50);
    DrawFillPicture(Kept.G(), true, TPictureMode::pmStretch, 0, 0, Rect(0, 0, 40, 20), 10, 10,
                    TFillPicturePosition::ppStretched, Picture.get());
    EXPECT_EQ(Kept.At(9, 10), White);  // 20 x 20, centred
    EXPECT_EQ(Kept.At(10, 0), Red);
    EXPECT_EQ(Kept.At(29, 19), Red);
    EXPECT_EQ(Kept.At(30, 10), White);

    TFillSurface Tiled(50, 50);
    DrawFillPicture(Tiled.G(), false, TPictureMode::pmStretch, 0, 0, Rect(0, 0, 40, 40), 10, 10,
                    TFillPicturePosition::ppTiled, Picture.get());
    EXPECT_EQ(Tiled.At(39, 39), Red);
    EXPECT_EQ(Tiled.At(40, 40), White);
}

// Offsets, sizes and shadow from a fill preset may hold any value: a picture placed or sized
// beyond the coordinates is not seen, and nothing on the way overflows.
TEST(GDIPFill, ExtremeOffsetsSizesAndShadowsPaintWithoutOverflowing) {
    using enum TFillPicturePosition;
    auto Plain = [] {
        auto Fill = std::make_unique<TGDIPFill>();
        Fill->SetColor(clRed);
        Fill->SetGradientType(gtSolid);
        return Fill;
    };
    TFillSurface Expected(60, 40);
    Plain()->Fill(Expected.G(), TGPRectF{0, 0, 60, 40});

    struct TCase {
        Integer Left, Top, Width, Height;
        TFillPicturePosition Position;
    };
    const TCase Cases[] = {{INT_MAX, 0, 10, 10, ppTopLeft},          {0, INT_MIN, 10, 10, ppBottomRight},
                           {0, 0, INT_MIN, INT_MIN, ppCenterCenter}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX, ppCustom},
                           {INT_MIN, 0, INT_MAX, 10, ppTopRight},    {INT_MIN, INT_MIN, INT_MIN, 10, ppStretched}};
    auto Picture = SolidPicture(4, 4, Blue);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Position));
        auto Fill = Plain();
        Fill->SetPicture(Picture.get());
        Fill->SetPictureSize(TFillPictureSize::psCustom);
        Fill->SetPicturePosition(C.Position);
        Fill->SetPictureLeft(C.Left);
        Fill->SetPictureTop(C.Top);
        Fill->SetPictureWidth(C.Width);
        Fill->SetPictureHeight(C.Height);
        Fill->SetPictureAspectRatio(C.Position == ppStretched);
        TFillSurface S(60, 40);
        Fill->Fill(S.G(), TGPRectF{0, 0, 60, 40});
        for (int Y = 0; Y < 40; Y += 13)
            for (int X = 0; X < 60; X += 13) EXPECT_EQ(S.At(X, Y), Expected.At(X, Y)) << X << "," << Y;
    }
    for (TShadowType Type : {TShadowType::stRightBottom, TShadowType::stBottom, TShadowType::stSurround}) {
        auto Fill = Plain();
        Fill->SetShadowType(Type);
        Fill->SetShadowOffset(INT_MAX);
        TFillSurface S(60, 40);
        Fill->Fill(S.G(), TGPRectF{0, 0, 60, 40});
    }
}

TEST(GDIPFill, BackgroundPictureShowsOnlyWithTheTextureKind) {
    auto Picture = SolidPicture(10, 10, Blue);
    struct TCase {
        TVazGradientType Kind;
        TFillPicturePosition Position;
        ARGB AtPicture, Beyond;
    };
    const TCase Cases[] = {{gtVertical, TFillPicturePosition::ppTopLeft, 0, 0},
                           {gtTexture, TFillPicturePosition::ppTopLeft, Blue, White},
                           {gtTexture, TFillPicturePosition::ppTiled, Blue, Blue}};
    for (const TCase& C : Cases) {
        TFillSurface S(40, 40);
        TGDIPFill Fill;
        Fill.SetColorTo(0xC0C0C0);
        Fill.SetGradientType(C.Kind);
        Fill.SetBackGroundPicturePosition(C.Position);
        Fill.SetBackGroundPicture(Picture.get());
        Fill.Fill(S.G(), TGPRectF{0, 0, 40, 40});
        const ARGB Silver = 0xFFC0C0C0;
        EXPECT_EQ(S.At(5, 5), C.AtPicture ? C.AtPicture : Silver);
        EXPECT_EQ(S.At(25, 25), C.Beyond ? C.Beyond : Silver);
    }
}

TEST(GDIPFill, PictureInsideTheFillIsClippedToItsOutline) {
    auto Picture = SolidPicture(10, 10, Blue);
    TFillSurface S(40, 40);
    TGDIPFill Fill;
    Fill.SetGradientType(gtTexture);
    Fill.SetRounding(10);
    Fill.SetBackGroundPictureMode(TFillPictureMode::pmInsideFill);
    Fill.SetBackGroundPicturePosition(TFillPicturePosition::ppStretched);
    Fill.SetBackGroundPicture(Picture.get());
    Fill.Fill(S.G(), TGPRectF{0, 0, 40, 40});
    EXPECT_EQ(S.At(0, 0), White);
    EXPECT_EQ(S.At(20, 20), Blue);
}

TEST(GDIPFill, ForegroundPictureTakesItsCustomSizeAndOffset) {
    auto Picture = SolidPicture(10, 10, Red);
    TFillSurface S(60, 60);
    TGDIPFill Fill;
    Fill.SetColor(clNone);
    Fill.SetPicture(Picture.get());
    Fill.SetPicturePosition(TFillPicturePosition::ppBottomRight);
    Fill.SetPictureSize(TFillPictureSize::psCustom);
    Fill.SetPictureWidth(20);
    Fill.SetPictureHeight(15);
    Fill.SetPictureLeft(-5);
    Fill.SetPictureTop(2);
    Fill.Fill(S.G(), TGPRectF{0, 0, 50, 40});
    EXPECT_EQ(S.At(25, 27), Red);  // (25, 27, 20 x 15)
    EXPECT_EQ(S.At(44, 41), Red);
    EXPECT_EQ(S.At(24, 30), White);
    EXPECT_EQ(S.At(45, 30), White);
}

}  // namespace
