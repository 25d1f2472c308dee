#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/forms/Jpeg.h"
#include "platform/forms/PngImage.h"

namespace {

std::vector<uint32_t> Gradient(Integer W, Integer H, bool Alpha) {
    std::vector<uint32_t> Pixels;
    for (Integer Y = 0; Y < H; ++Y)
        for (Integer X = 0; X < W; ++X) {
            uint32_t A = Alpha ? uint32_t(X * 255 / (W - 1)) : 255;
            Pixels.push_back((A << 24) | (uint32_t(X * 8) << 16) | (uint32_t(Y * 8) << 8) | 0x40);
        }
    return Pixels;
}

template <typename T>
void RoundTrip(T& Image, T& Loaded) {
    TMemoryStream Stream;
    Image.SaveToStream(&Stream);
    Stream.SetPosition(0);
    Loaded.LoadFromStream(&Stream);
}

TEST(Png, RoundTripKeepsStraightAlphaExactly) {
    for (bool Alpha : {true, false}) {
        TPngImage Png;
        Png.SetPixels(17, 9, Gradient(17, 9, Alpha));
        EXPECT_EQ(Png.TransparencyMode(), Alpha ? TPNGTransparencyMode::ptmPartial : TPNGTransparencyMode::ptmNone);
        TPngImage Loaded;
        RoundTrip(Png, Loaded);
        EXPECT_EQ(Loaded.Width(), 17);
        EXPECT_EQ(Loaded.Height(), 9);
        EXPECT_EQ(Loaded.Pixels(), Png.Pixels()) << Alpha;
    }
}

TEST(Png, DamagedDataRaises) {
    TPngImage Png;
    Png.SetPixels(4, 4, Gradient(4, 4, true));
    TMemoryStream Stream;
    Png.SaveToStream(&Stream);
    const Byte* Data = static_cast<const Byte*>(Stream.Memory());
    std::vector<Byte> Cut(Data, Data + Stream.Size() / 2);
    std::vector<Byte> Garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    TPngImage Target;
    EXPECT_THROW(Target.LoadFromBytes(Cut.data(), Cut.size()), EInvalidGraphic);
    EXPECT_THROW(Target.LoadFromBytes(Garbage.data(), Garbage.size()), EInvalidGraphic);
    EXPECT_TRUE(Target.Empty());
    EXPECT_THROW(Target.SaveToStream(&Stream), EInvalidGraphicOperation);
}

TEST(Png, DrawsWithAlphaAndConvertsToBitmap) {
    TPngImage Png;
    Png.SetPixels(2, 1, {0x80FF0000, 0xFF00FF00});
    TBitmap Dest(2, 1);
    Dest.Canvas()->Draw(0, 0, &Png);
    COLORREF Mixed = COLORREF(Dest.Canvas()->Pixels(0, 0));
    EXPECT_EQ(GetRValue(Mixed), 255);
    EXPECT_NEAR(GetGValue(Mixed), 127, 2);
    EXPECT_EQ(Dest.Canvas()->Pixels(1, 0), clLime);

    TBitmap Bitmap;
    Bitmap.Assign(&Png);
    EXPECT_EQ(Bitmap.PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(Bitmap.AlphaFormat(), TAlphaFormat::afDefined);
    EXPECT_EQ(Bitmap.Pixels32()[0], 0x80800000u);
    TPngImage Back;
    Back.Assign(&Bitmap);
    EXPECT_EQ(Back.Pixels()[1], 0xFF00FF00u);
    EXPECT_NEAR(double(Back.Pixels()[0] >> 16 & 0xFF), 255, 1);
}

TEST(Jpeg, RoundTripIsCloseAndQualityMatters) {
    TBitmap Source(32, 16);
    std::vector<uint32_t> Pixels = Gradient(32, 16, false);
    Source.SetPixels32(Pixels);
    TJPEGImage Jpeg;
    Jpeg.Assign(&Source);
    Jpeg.SetCompressionQuality(95);
    TJPEGImage Loaded;
    RoundTrip(Jpeg, Loaded);
    ASSERT_EQ(Loaded.Width(), 32);
    ASSERT_EQ(Loaded.Height(), 16);
    std::vector<uint32_t> Back = Loaded.Bitmap()->Pixels32();
    for (size_t I = 0; I < Back.size(); ++I)
        for (int Shift : {0, 8, 16})
            ASSERT_NEAR(double(Back[I] >> Shift & 0xFF), double(Pixels[I] >> Shift & 0xFF), 12) << I;

    TMemoryStream High, Low;
    Jpeg.SaveToStream(&High);
    Jpeg.SetCompressionQuality(10);
    Jpeg.SaveToStream(&Low);
    EXPECT_LT(Low.Size(), High.Size());

    Jpeg.SetScale(TJPEGScale::jsHalf);
    EXPECT_EQ(Jpeg.Width(), 16);
    EXPECT_EQ(Jpeg.Height(), 8);

    // Grayscale decodes the data in shades of grey.
    Jpeg.SetGrayscale(true);
    uint32_t P = Jpeg.Bitmap()->Pixels32()[40];
    EXPECT_EQ(P & 0xFF, (P >> 8) & 0xFF);
    EXPECT_EQ(P & 0xFF, (P >> 16) & 0xFF);
}

TEST(Jpeg, DamagedDataRaisesAndKeepsThePicture) {
    TBitmap Source(8, 8);
    TJPEGImage Jpeg;
    Jpeg.Assign(&Source);
    TMemoryStream Stream;
    Jpeg.SaveToStream(&Stream);
    TBytesStream Cut(TBytes(static_cast<const Byte*>(Stream.Memory()), static_cast<const Byte*>(Stream.Memory()) + 20));
    EXPECT_THROW(Jpeg.LoadFromStream(&Cut), EInvalidGraphic);
    EXPECT_EQ(Jpeg.Width(), 8);
    EXPECT_THROW(Jpeg.SetWidth(4), EInvalidGraphicOperation);
}

TEST(Picture, LoadsByExtensionAndSignature) {
    auto Folder = std::filesystem::temp_directory_path() / ("canvas_pic_" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    TBitmap Bitmap(5, 3);
    TPngImage Png;
    Png.SetPixels(4, 2, Gradient(4, 2, true));
    TJPEGImage Jpeg;
    Jpeg.Assign(&Bitmap);
    TIcon Icon;
    Icon.SetHandle([] {
        TBitmap Color(16, 16), Mask(16, 16);
        Mask.SetPixelFormat(TPixelFormat::pf1bit);
        ICONINFO Info;
        Info.hbmColor = Color.Handle();
        Info.hbmMask = Mask.Handle();
        return CreateIconIndirect(&Info);
    }());
    struct Case { const char* Name; TGraphic* Graphic; const char* ClassName; Integer Width; };
    for (Case T : {Case{"a.bmp", &Bitmap, "TBitmap", 5}, Case{"b.PNG", &Png, "TPngImage", 4},
                   Case{"c.jpg", &Jpeg, "TJPEGImage", 5}, Case{"d.ico", &Icon, "TIcon", 16}}) {
        String File = (Folder / T.Name).string();
        T.Graphic->SaveToFile(File);
        TPicture Picture;
        int Changes = 0;
        Picture.OnChange = [&](TObject*) { ++Changes; };
        Picture.LoadFromFile(File);
        ASSERT_NE(Picture.Graphic(), nullptr);
        EXPECT_EQ(typeid(*Picture.Graphic()).name(), typeid(*T.Graphic).name()) << T.ClassName;
        EXPECT_EQ(Picture.Width(), T.Width) << T.ClassName;
        EXPECT_EQ(Changes, 1);

        TFileStream Stream(File, fmOpenRead);
        TPicture BySignature;
        BySignature.LoadFromStream(&Stream);
        EXPECT_EQ(typeid(*BySignature.Graphic()).name(), typeid(*T.Graphic).name()) << T.ClassName;
    }
    TPicture Picture;
    EXPECT_THROW(Picture.LoadFromFile((Folder / "e.xyz").string()), EInvalidGraphic);
    std::filesystem::remove_all(Folder);
}

TEST(Picture, BitmapReplacesOtherGraphicsAndSetGraphicCopies) {
    TPicture Picture;
    TPngImage Png;
    Png.SetPixels(3, 3, Gradient(3, 3, false));
    Picture.SetGraphic(&Png);
    ASSERT_NE(Picture.Graphic(), &Png);
    EXPECT_EQ(Picture.Width(), 3);
    int Changes = 0;
    Picture.OnChange = [&](TObject*) { ++Changes; };
    Picture.Bitmap()->SetSize(8, 2);
    EXPECT_EQ(Picture.Width(), 8);
    EXPECT_GE(Changes, 2) << "the new graphic and its change are both told";
    TPicture Copy;
    Copy.Assign(&Picture);
    EXPECT_EQ(Copy.Height(), 2);
}

}  // namespace
