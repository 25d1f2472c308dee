#include <gtest/gtest.h>

#include <memory>

#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

enum class TTestFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// Stands in for the window system's font.
struct TTestFont {
    String FName = "Arial";
    Integer FSize = 8;
    TSet<TTestFontStyle> FStyle;
    TColor FColor = 0;
    const String& Name() const { return FName; }
    Integer Size() const { return FSize; }
    TSet<TTestFontStyle> Style() const { return FStyle; }
    TColor Color() const { return FColor; }
};

struct TSurface {
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TGPGraphics> Graphics;
    TSurface(int W, int H) : Bitmap(new TGPBitmap(W, H)), Graphics(TGPGraphics::FromImage(Bitmap.get())) {
        Graphics->Clear(0xFFFFFFFF);
    }
    ARGB At(int X, int Y) {
        ARGB C = 0;
        Bitmap->GetPixel(X, Y, C);
        return C;
    }
};

// A 2 × 2 blue bitmap.
std::unique_ptr<TVazGDIPPicture> BluePicture() {
    TBitmap Bitmap(2, 2);
    Bitmap.Canvas()->Brush()->SetColor(0xFF0000);
    Bitmap.Canvas()->FillRect(TRect(0, 0, 2, 2));
    auto Picture = std::make_unique<TVazGDIPPicture>();
    Picture->Assign(&Bitmap);
    return Picture;
}

TEST(GDIPDraw, ColoursOfTheWindowSystem) {
    EXPECT_EQ(ColorToARGB(0x0000FF), 0xFFFF0000u);
    EXPECT_EQ(MakeARGBFromColor(128, 0x00FF00), 0x8000FF00u);
    EXPECT_EQ(ColorToARGB(clNone), 0xFFFFFFFFu);
    COLORREF Face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(ColorToARGB(TColor(0x80000000 | COLOR_BTNFACE)),
              MakeARGB(255, GetRValue(Face), GetGValue(Face), GetBValue(Face)));
}

TEST(GDIPDraw, VerticalGradientPaintsExactlyItsRectangleWithATopLine) {
    TSurface S(130, 90);
    TFillGradientParams P;
    P.Graphics = S.Graphics.get();
    P.R = {10, 20, 100, 50};
    P.GradientType = TVazGradientType::gtVertical;
    P.Color = 0x0000FF;    // red
    P.ColorTo = 0xFF0000;  // blue
    P.TopLine = true;
    FillGradient(P);
    EXPECT_EQ(S.At(9, 40), 0xFFFFFFFFu);
    EXPECT_EQ(S.At(110, 40), 0xFFFFFFFFu);
    EXPECT_EQ(S.At(50, 19), 0xFFFFFFFFu);
    EXPECT_EQ(S.At(50, 70), 0xFFFFFFFFu);
    for (int X = 10; X < 110; ++X) ASSERT_EQ(S.At(X, 20), 0xFFFF0000u) << X;
    EXPECT_GT(int(GetARGBRed(S.At(50, 21))), 0xF0);
    EXPECT_LT(int(GetARGBBlue(S.At(50, 21))), 0x50);
    EXPECT_GT(int(GetARGBBlue(S.At(50, 69))), 0xF0);
    EXPECT_LT(int(GetARGBRed(S.At(50, 69))), 0x50);
    ARGB Mid = S.At(50, 45);
    EXPECT_GT(int(GetARGBRed(Mid)), 0x80);  // gamma-corrected blends are light in the middle
    EXPECT_GT(int(GetARGBBlue(Mid)), 0x80);
}

TEST(GDIPDraw, GradientKindsWithoutFillDrawOnlyTheirOutline) {
    struct TCase {
        TVazGradientType Type;
        TColor Border;
        Integer Opacity;
        bool OutlineVisible;
    };
    const TCase Cases[] = {
        {TVazGradientType::gtNone, 0x000000, 255, true},
        {TVazGradientType::gtRadial, clNone, 255, false},
        {TVazGradientType::gtPath, 0x000000, 255, true},
        {TVazGradientType::gtTexture, 0x000000, 255, true},
        {TVazGradientType(11), 0x000000, 255, true},
        {TVazGradientType::gtNone, 0x000000, 0, false},  // the border takes the first colour's opacity
    };
    for (const TCase& T : Cases) {
        TSurface S(40, 40);
        TFillGradientParams P;
        P.Graphics = S.Graphics.get();
        P.R = {5, 5, 20, 20};
        P.GradientType = T.Type;
        P.Color = 0x0000FF;
        P.BorderColor = T.Border;
        P.Opacity = T.Opacity;
        FillGradient(P);
        EXPECT_EQ(S.At(15, 15), 0xFFFFFFFFu) << int(T.Type);
        EXPECT_EQ(S.At(5, 15) == 0xFF000000u, T.OutlineVisible) << int(T.Type);
    }
}

TEST(GDIPDraw, TextureHatchAndPathFills) {
    TSurface S(40, 40);
    auto Picture = BluePicture();
    TFillGradientParams P;
    P.Graphics = S.Graphics.get();
    P.R = {1, 2, 30, 20};
    P.GradientType = TVazGradientType::gtTexture;
    P.Picture = Picture.get();
    FillGradient(P);
    EXPECT_EQ(S.At(15, 10), 0xFF0000FFu);
    EXPECT_EQ(S.At(35, 30), 0xFFFFFFFFu);
    auto Path = std::make_unique<TGPGraphicsPath>();
    Path->AddEllipse(0, 0, 40, 40);
    P.UsePath = true;
    P.Path = Path.get();
    FillGradient(P);
    EXPECT_EQ(S.At(35, 30), 0xFF0000FFu);
    P.GradientType = TVazGradientType::gtHatch;
    P.HatchStyle_ = HatchStyle::HatchStyleHorizontal;
    P.Color = 0x000000;
    P.ColorTo = 0x00FF00;
    FillGradient(P);
    EXPECT_EQ(S.At(20, 8), 0xFF000000u);
    EXPECT_EQ(S.At(20, 9), 0xFF00FF00u);
    EXPECT_EQ(S.At(1, 1), 0xFFFFFFFFu);  // outside the ellipse
}

TEST(GDIPDraw, DrawTextAllowanceGrowsWithTheFontSize) {
    const std::pair<Integer, Integer> Cases[] = {{8, 2}, {9, 3}, {10, 3}, {11, 4}, {12, 5}, {14, 6}};
    TSurface S(300, 60);
    for (auto [Size, Allowance] : Cases) {
        TTestFont Font;
        Font.FSize = Size;
        TRect R{10, 5, 10, 5};
        Integer Height = S.Graphics->DrawText("Sample", -1, R, &Font, 0x400, clNone);
        std::unique_ptr<TGPFont> F(S.Graphics->MakeFont(&Font));
        TGPRectF Box;
        S.Graphics->MeasureString("Sample", -1, F.get(), TGPRectF{10, 5, 1000, 0}, Box);
        EXPECT_EQ(R.Right - R.Left, Integer(Round(Box.Width - Allowance))) << Size;
        EXPECT_EQ(Height, Integer(Round(Box.Height))) << Size;
    }
}

TEST(GDIPDraw, DrawTextMeasuresATrailingSpaceAsAnI) {
    TSurface S(300, 60);
    TTestFont Font;
    Font.FSize = 12;
    auto Width = [&](const String& Text) {
        TRect R{0, 0, 0, 0};
        S.Graphics->DrawText(Text, -1, R, &Font, 0x400, clNone);
        return R.Right;
    };
    EXPECT_EQ(Width("ab "), Width("abi"));
    EXPECT_GT(Width("ab "), Width("ab"));
    TRect Space{0, 0, 0, 0};
    S.Graphics->DrawText(" ", -1, Space, &Font, 0x400, clNone);
    std::unique_ptr<TGPFont> F(S.Graphics->MakeFont(&Font));
    TGPRectF Box;
    S.Graphics->MeasureString(" ", -1, F.get(), TGPRectF{0, 0, 1000, 0}, Box);
    EXPECT_EQ(Space.Right, Integer(Round(Box.Width - 5)));
}

TEST(GDIPDraw, DrawTextBackgroundAndDrawing) {
    TSurface S(200, 40);
    TTestFont Font;
    Font.FSize = 12;
    TRect R{10, 10, 10, 10};
    S.Graphics->DrawText("Hello", -1, R, &Font, 0x400, 0x00FF00);  // measure and fill, no text
    EXPECT_EQ(S.At(R.Left + 3, R.Top + 3), 0xFF00FF00u);
    EXPECT_EQ(S.At(R.Left, R.Top + 3), 0xFFFFFFFFu);  // the fill starts one pixel in
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left + 1; X < R.Right; ++X) ASSERT_EQ(S.At(X, Y), 0xFF00FF00u);
    TSurface T(200, 40);
    TRect Keep{10, 10, 50, 30};
    EXPECT_EQ(T.Graphics->DrawText("Hello", -1, Keep, &Font, 0, clNone), 20);
    EXPECT_EQ(Keep, (TRect{10, 10, 50, 30}));
    bool Inked = false;
    for (int X = 10; X < 60 && !Inked; ++X)
        for (int Y = 10; Y < 30 && !Inked; ++Y) Inked = GetARGBRed(T.At(X, Y)) < 0x80;
    EXPECT_TRUE(Inked);
}

TEST(GDIPDraw, TextExtentsAndFontFallback) {
    TSurface S(10, 10);
    TTestFont Font;
    Font.FName = "No Such Family 123";
    Font.FSize = 11;
    Font.FStyle = {TTestFontStyle::fsBold, TTestFontStyle::fsItalic};
    std::unique_ptr<TGPFont> F(S.Graphics->MakeFont(&Font));
    ASSERT_EQ(F->Status(), Status::Ok);
    GpFontFamily* Family = nullptr;
    GdipGetFamily(F->Handle(), &Family);
    char Name[LF_FACESIZE];
    GdipGetFamilyName(Family, Name, 0);
    EXPECT_STREQ(Name, "Arial");
    GdipDeleteFontFamily(Family);
    INT Style = 0;
    REAL Size = 0;
    GdipGetFontStyle(F->Handle(), &Style);
    GdipGetFontSize(F->Handle(), &Size);
    EXPECT_EQ(Style, FontStyleBold | FontStyleItalic);
    EXPECT_EQ(Size, 11);
    TGPRectF Box;
    S.Graphics->MeasureString("Width", -1, F.get(), TGPRectF{0, 0, 10000, 10000}, Box);
    EXPECT_EQ(S.Graphics->TextWidth("Width", &Font), Integer(Round(Box.Width)));
    EXPECT_EQ(S.Graphics->TextHeight("Width", &Font), Integer(Round(Box.Height)));
}

TEST(GDIPDraw, DrawImageRectLandsOnWholePixels) {
    TSurface S(40, 40);
    auto Red = std::make_unique<TGPBitmap>(2, 2);
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 2; ++X) Red->SetPixel(X, Y, 0xFFFF0000);
    EXPECT_EQ(S.Graphics->DrawImageRect(Red.get(), TGPRectF{0.5f, 1.5f, 10.5f, 20.4f}), Status::Ok);  // (0, 2, 10, 20)
    EXPECT_EQ(S.At(0, 2), 0xFFFF0000u);
    EXPECT_EQ(S.At(9, 21), 0xFFFF0000u);
    EXPECT_EQ(S.At(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(S.At(10, 2), 0xFFFFFFFFu);
    EXPECT_EQ(S.At(0, 22), 0xFFFFFFFFu);
    EXPECT_EQ(S.Graphics->DrawImageRect(nullptr, 0, 0, 1, 1), Status::InvalidParameter);
}

TEST(LookFlags, StartFalseAndHoldWhatIsSet) {
    EXPECT_FALSE(GetScenicRibbonFlag());
    EXPECT_FALSE(GetWin8Flag());
    EXPECT_FALSE(GetWin10Flag());
    EXPECT_FALSE(GetGlassFlag());
    EXPECT_EQ(GetCachedDPIScale(), 1.0f);
    SetScenicRibbonFlag(true);
    SetGlassFlag(true);
    EXPECT_TRUE(GetScenicRibbonFlag());
    EXPECT_TRUE(GetGlassFlag());
    EXPECT_FALSE(GetWin8Flag());
    SetScenicRibbonFlag(false);
    SetGlassFlag(false);
    EXPECT_FALSE(GetScenicRibbonFlag());
}

}  // namespace

namespace {

TEST(LookFlags, DPIScaleIsExactlyOneAt96AndTheRatioOfMeasuredHeightsAbove) {
    EXPECT_EQ(CalcControlDPIScale(nullptr), 1.0f);
    GdiSetScreen(1024, 768, 144);
    Single Scale = CalcControlDPIScale(nullptr);
    GdiSetScreen(1024, 768, 96);
    EXPECT_NEAR(Scale, 1.5f, 0.15f);
    EXPECT_EQ(GetCachedDPIScale(), Scale);
    CalcControlDPIScale(nullptr);
    EXPECT_EQ(GetCachedDPIScale(), 1.0f);
}

TEST(LookFlags, DPIScaleOfAControlFollowsItsFormsMonitorOnlyWhenTheFormIsScaled) {
    // The monitor keeps the resolution the screen had when it was first measured (96); the
    // screen's device context then reports 144.
    ASSERT_EQ(Screen->PixelsPerInch(), 96);
    TForm Form(nullptr);
    auto* Child = new TPanel(&Form);
    Child->SetParent(&Form);
    GdiSetScreen(1024, 768, 144);
    const Single Scaled = CalcControlDPIScale(Child);
    Form.SetScaled(false);
    const Single Unscaled = CalcControlDPIScale(Child);
    GdiSetScreen(1024, 768, 96);
    EXPECT_EQ(Scaled, 1.0f) << "the monitor's 96 pixels per inch";
    EXPECT_NEAR(Unscaled, 1.5f, 0.15f) << "the screen's 144 pixels per inch";
    CalcControlDPIScale(nullptr);
}

}  // namespace
