#include <gtest/gtest.h>

#include "graphics/VazImage.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Jpeg.h"
#include "platform/win/Kernel32.h"
#include "tests/graphics/PictureTestData.h"
#include "tests/support/TempFolder.h"

using namespace picture_test;

namespace {

// Top half red, bottom half blue.
std::unique_ptr<TBitmap> Halves96x48() {
    return Bitmap(96, 48, [](int, int Y) { return Y < 24 ? Red : Blue; });
}

TEST(OleImage, MeasuresAndDrawsABitmapUpright) {
    auto Source = Halves96x48();
    TVazImage Image;
    int Changes = 0;
    Image.OnChange = [&](TObject*) { ++Changes; };
    Image.Assign(Source.get());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Image.Width(), 96);
    EXPECT_EQ(Image.Height(), 48);

    TBitmap Target(48, 24);
    Target.Canvas()->StretchDraw(TRect(0, 0, 48, 24), &Image);
    EXPECT_EQ(PixelOf(Target, 20, 3), Red);
    EXPECT_EQ(PixelOf(Target, 20, 20), Blue);
}

TEST(OleImage, TakesJpegAndRejectsOtherFormats) {
    TJPEGImage Jpeg;
    Jpeg.Assign(Halves96x48().get());
    TVazImage Image;
    Image.Assign(&Jpeg);
    EXPECT_EQ(Image.Width(), 96);

    TBytesStream Png(picture_test::Png(4, 4, [](int, int) { return Red; }));
    try {
        Image.LoadFromStream(&Png);
        FAIL() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Could not load image. Invalid format");
    }
    EXPECT_EQ(Image.Width(), 0);

    TTempFolder Folder;
    Folder.Write("p.png", Text(Png.Bytes()));
    Image.LoadFromFile(Folder.File("p.png"));
    EXPECT_TRUE(Image.Empty());
    EXPECT_THROW(Image.LoadFromResourceName(HInstance, "missing"), EResNotFound);
}

TEST(OleImage, AssignTakesWhatTheSourceHolds) {
    TVazImage Image;
    int Changes = 0;
    Image.OnChange = [&](TObject*) { ++Changes; };

    TVazImage Blank;
    Image.Assign(&Blank);
    TImage NoGraphic(nullptr);
    Image.Assign(&NoGraphic);
    EXPECT_TRUE(Image.Empty());
    EXPECT_EQ(Changes, 0);

    TImage Control(nullptr);
    Control.Picture()->SetGraphic(Halves96x48().get());
    Image.Assign(&Control);
    EXPECT_FALSE(Image.Empty());
    EXPECT_EQ(Image.Height(), 48);

    TVazImage Copy;
    Copy.Assign(&Image);
    EXPECT_EQ(Copy.Width(), 96);

    Image.Assign(nullptr);
    EXPECT_TRUE(Image.Empty());
    EXPECT_EQ(Image.Width(), 0);
    EXPECT_EQ(Changes, 2);
}

}  // namespace
