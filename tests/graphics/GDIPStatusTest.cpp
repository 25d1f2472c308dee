#include <gtest/gtest.h>

#include <memory>

#include "graphics/VazGDIP.h"
#include "platform/rtl/Streams.h"

namespace {

TEST(GDIPStatus, ColourRoutines) {
    EXPECT_EQ(MakeARGB(128, 1, 2, 3), 0x80010203u);
    EXPECT_EQ(MakeOpaqueARGB(1, 2, 3), 0xFF010203u);
    EXPECT_EQ(GetARGBRed(0x80010203), 1);
    EXPECT_EQ(GetARGBGreen(0x80010203), 2);
    EXPECT_EQ(GetARGBBlue(0x80010203), 3);
}

TEST(GDIPStatus, GraphicsOnNoImageHasNoHandleAndRecordsFailuresOnce) {
    std::unique_ptr<TGPGraphics> G(new TGPGraphics(static_cast<TGPImage*>(nullptr)));
    EXPECT_EQ(G->GetLastStatus(), Status::Ok);
    EXPECT_EQ(G->GetSmoothingMode(), -1);
    auto Bitmap = std::make_unique<TGPBitmap>(4, 4);
    std::unique_ptr<TGPGraphics> Real(TGPGraphics::FromImage(Bitmap.get()));
    EXPECT_EQ(Real->SetSmoothingMode(SmoothingModeAntiAlias), Status::Ok);
    EXPECT_EQ(Real->GetSmoothingMode(), SmoothingModeAntiAlias);
    // A later success keeps the recorded failure; reading it clears it.
    EXPECT_EQ(G->SetSmoothingMode(SmoothingModeAntiAlias), Status::InvalidParameter);
    EXPECT_EQ(Real->SetSmoothingMode(99), Status::InvalidParameter);
    EXPECT_EQ(Real->SetSmoothingMode(SmoothingModeNone), Status::Ok);
    EXPECT_EQ(Real->GetLastStatus(), Status::InvalidParameter);
    EXPECT_EQ(Real->GetLastStatus(), Status::Ok);
}

TEST(GDIPStatus, WrapperArgumentRulesFromATable) {
    auto Path = std::make_unique<TGPGraphicsPath>();
    Path->AddRectangle(TGPRectF{0, 0, 10, 10});
    auto Brush = std::make_unique<TGPPathGradientBrush>(Path.get());
    auto Line = std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 10, 10}, 0xFF000000, 0xFFFFFFFF,
                                                         LinearGradientMode::LinearGradientModeHorizontal);
    auto Image = std::make_unique<TGPBitmap>(2, 2);
    ARGB Colors[5] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF000000, 0xFFFFFFFF};
    REAL Positions[2] = {0, 1};
    INT One = 1, Five = 5, Two = 2;
    struct TCase {
        const char* Name;
        Status Result, Expected;
    };
    const TCase Cases[] = {
        {"linear preset count 0", Line->SetInterpolationColors(Colors, Positions, 0), Status::InvalidParameter},
        {"path preset null colours", Brush->SetInterpolationColors(nullptr, Positions, 2), Status::InvalidParameter},
        {"surround null", Brush->SetSurroundColors(nullptr, One), Status::InvalidParameter},
        {"surround five on four points", Brush->SetSurroundColors(Colors, Five), Status::InvalidParameter},
        {"save add null", Image->SaveAdd(nullptr, nullptr), Status::InvalidParameter},
    };
    for (const TCase& C : Cases) EXPECT_EQ(C.Result, C.Expected) << C.Name;
    // The recorded failures come back from the next surround call until they are read.
    EXPECT_EQ(Brush->SetSurroundColors(Colors, One), Status::InvalidParameter);
    EXPECT_EQ(Brush->GetLastStatus(), Status::InvalidParameter);
    EXPECT_EQ(Brush->SetSurroundColors(Colors, One), Status::Ok);
    EXPECT_EQ(One, 1);
    INT Four = 4;
    ASSERT_EQ(Brush->SetSurroundColors(Colors, Four), Status::Ok);
    ARGB Out[4] = {};
    EXPECT_EQ(Brush->GetSurroundColors(Out, Two), Status::InsufficientBuffer);
    EXPECT_EQ(Brush->GetLastStatus(), Status::InsufficientBuffer);
    INT Room = 4;
    EXPECT_EQ(Brush->GetSurroundColors(Out, Room), Status::Ok);
    EXPECT_EQ(Room, 4);
    EXPECT_EQ(Out[2], 0xFFFF0000u);
    EXPECT_EQ(Brush->GetPointCount(), 4);
}

TEST(GDIPStatus, PathGradientCentreColourReturnsTheRecordedStatus) {
    auto Path = std::make_unique<TGPGraphicsPath>();
    Path->AddRectangle(TGPRectF{0, 0, 10, 10});
    auto Brush = std::make_unique<TGPPathGradientBrush>(Path.get());
    INT Bad = 9;
    Brush->SetSurroundColors(nullptr, Bad);
    EXPECT_EQ(Brush->SetCenterColor(0xFF123456), Status::InvalidParameter);  // the earlier failure
    ARGB C = 0;
    EXPECT_EQ(Brush->GetCenterColor(C), Status::InvalidParameter);
    EXPECT_EQ(C, 0xFF123456u);
}

TEST(GDIPStatus, MatrixCloneOffsetsAndRotateAt) {
    auto M = std::make_unique<TGPMatrix>();
    EXPECT_EQ(M->OffsetX(), 0.0f);
    M->Translate(5, 7, MatrixOrder::MatrixOrderAppend);
    EXPECT_EQ(M->OffsetX(), 5.0f);
    EXPECT_EQ(M->OffsetY(), 7.0f);
    std::unique_ptr<TGPMatrix> Copy(M->Clone());
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->OffsetY(), 7.0f);
    auto Singular = std::make_unique<TGPMatrix>(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Singular->Invert(), Status::InvalidParameter);
    EXPECT_EQ(Singular->Clone(), nullptr);
    EXPECT_FALSE(Singular->IsInvertible());
    auto R = std::make_unique<TGPMatrix>();
    R->RotateAt(90, TGPPointF{10, 10}, MatrixOrder::MatrixOrderAppend);
    TGPPointF P{20, 10};
    R->TransformPoints(&P);
    EXPECT_NEAR(P.X, 10, 1e-4);
    EXPECT_NEAR(P.Y, 20, 1e-4);
    auto Q = std::make_unique<TGPMatrix>();
    Q->RotateAt(90, TGPPointF{10, 10});
    TGPPointF S{20, 10};
    Q->TransformPoints(&S);
    EXPECT_NEAR(S.X, 10, 1e-4);
    EXPECT_NEAR(S.Y, 20, 1e-4);
    EXPECT_TRUE(std::make_unique<TGPMatrix>()->IsIdentity());
    const TGPPointF Corners[3] = {{100, 50}, {120, 50}, {100, 90}};  // doubles the height, moves
    auto Mapped = std::make_unique<TGPMatrix>(TGPRectF{0, 0, 20, 20}, Corners);
    TGPPointF Corner{20, 20};
    Mapped->TransformPoints(&Corner);
    EXPECT_FLOAT_EQ(Corner.X, 120);
    EXPECT_FLOAT_EQ(Corner.Y, 90);
}

TEST(GDIPStatus, ImageFormatsAndPixelFormatBits) {
    auto Bitmap = std::make_unique<TGPBitmap>(3, 3, PixelFormat32bppARGB);
    EXPECT_TRUE(Bitmap->HasAlphaChannel());
    EXPECT_EQ(Bitmap->GetPixelDepth(), 32u);
    EXPECT_EQ(Bitmap->GetFormat(), TGPImageFormat::ifMemoryBMP);
    auto Rgb = std::make_unique<TGPBitmap>(3, 3, PixelFormat24bppRGB);
    EXPECT_FALSE(Rgb->HasAlphaChannel());
    EXPECT_EQ(Rgb->GetPixelDepth(), 24u);
    EXPECT_FALSE(Rgb->HasPalette());
    TMemoryStream S;
    ASSERT_EQ(Bitmap->Save(&S, EncoderPNG), Status::Ok);
    S.SetPosition(0);
    auto Png = std::make_unique<TGPImage>(&S);
    EXPECT_EQ(Png->GetFormat(), TGPImageFormat::ifPNG);
    EXPECT_EQ(Png->Width(), 3u);
    auto Missing = std::make_unique<TGPImage>(String("/nonexistent.png"));
    EXPECT_EQ(Missing->GetLastStatus(), Status::FileNotFound);
    EXPECT_EQ(Missing->GetWidth(), 0u);
    EXPECT_EQ(Missing->GetFormat(), TGPImageFormat::ifUndefined);
}

TEST(GDIPStatus, PenBrushesComeBackAsTheirKind) {
    auto Hatch = std::make_unique<TGPHatchBrush>(HatchStyle::HatchStyleCross, 0xFF000000, 0xFFFFFFFF);
    auto Pen = std::make_unique<TGPPen>(Hatch.get(), 2);
    std::unique_ptr<TGPBrush> Back(Pen->GetBrush());
    auto* AsHatch = dynamic_cast<TGPHatchBrush*>(Back.get());
    ASSERT_NE(AsHatch, nullptr);
    EXPECT_EQ(AsHatch->GetHatchStyle(), HatchStyle::HatchStyleCross);
    auto Line = std::make_unique<TGPLinearGradientBrush>(TGPPointF{0, 0}, TGPPointF{10, 0}, 0xFF000000, 0xFFFFFFFF);
    Pen->SetBrush(Line.get());
    std::unique_ptr<TGPBrush> Gradient(Pen->GetBrush());
    EXPECT_NE(dynamic_cast<TGPLinearGradientBrush*>(Gradient.get()), nullptr);
    EXPECT_EQ(Gradient->GetLastStatus(), Status::NotImplemented);
    EXPECT_NE(Gradient->Handle(), nullptr);  // owned, so freed with the wrapper
}

TEST(GDIPStatus, FontsFallBackToTheGenericFamilies) {
    auto Family = std::make_unique<TGPFontFamily>("No Such Family 123");
    EXPECT_EQ(Family->Status(), Status::FontFamilyNotFound);
    auto Font = std::make_unique<TGPFont>("No Such Family 123", 10.0f, FontStyleBold, Unit_::UnitPoint, nullptr);
    EXPECT_EQ(Font->Status(), Status::Ok);
    EXPECT_EQ(TGPFontFamily::GenericSansSerif(), TGPFontFamily::GenericSansSerif());
    EXPECT_NE(TGPFontFamily::GenericSerif()->Handle(), nullptr);
}

TEST(GDIPStatus, EmptyConstructorsAndDrawStringIgnoresLength) {
    auto Solid = std::make_unique<TGPSolidBrush>();
    EXPECT_EQ(Solid->Handle(), nullptr);
    EXPECT_EQ(Solid->GetLastStatus(), Status::Ok);
    EXPECT_EQ(std::make_unique<TGPBrush>()->GetLastStatus(), Status::NotImplemented);

    auto Bitmap = std::make_unique<TGPBitmap>(200, 30);
    auto Short = std::make_unique<TGPBitmap>(200, 30);
    std::unique_ptr<TGPGraphics> G(TGPGraphics::FromImage(Bitmap.get()));
    std::unique_ptr<TGPGraphics> H(TGPGraphics::FromImage(Short.get()));
    auto Family = std::make_unique<TGPFontFamily>("Arial");
    auto Font = std::make_unique<TGPFont>(Family.get(), 12.0f);
    auto Black = std::make_unique<TGPSolidBrush>(0xFF000000);
    G->DrawString("ABCDEFGHIJ", 3, Font.get(), TGPPointF{0, 0}, Black.get());
    H->DrawString("ABC", 3, Font.get(), TGPPointF{0, 0}, Black.get());
    auto Inked = [](TGPBitmap* B) {
        int Right = -1;
        for (int Y = 0; Y < 30; ++Y)
            for (int X = 0; X < 200; ++X) {
                ARGB C = 0;
                B->GetPixel(X, Y, C);
                if ((C >> 24) > 0x80) Right = std::max(Right, X);
            }
        return Right;
    };
    EXPECT_GT(Inked(Bitmap.get()), Inked(Short.get()) + 40);  // all ten letters drawn
}

}  // namespace
