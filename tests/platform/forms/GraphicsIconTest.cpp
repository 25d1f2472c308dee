#include <gtest/gtest.h>

#include "platform/forms/PngImage.h"

namespace {

void Put16(std::vector<Byte>& Out, uint32_t V) { Out.push_back(Byte(V)), Out.push_back(Byte(V >> 8)); }
void Put32(std::vector<Byte>& Out, uint32_t V) { Put16(Out, V & 0xFFFF), Put16(Out, V >> 16); }

// A 16×16 4-bit image: palette entry 12 (blue) with the left half masked out.
std::vector<Byte> ClassicImage() {
    std::vector<Byte> Out;
    Put32(Out, 40), Put32(Out, 16), Put32(Out, 32), Put16(Out, 1), Put16(Out, 4);
    for (int I = 0; I < 6; ++I) Put32(Out, 0);
    for (int I = 0; I < 16; ++I) Put32(Out, I == 12 ? 0x0000FF : 0);
    Out.insert(Out.end(), 16 * 8, 0xCC);
    for (int Y = 0; Y < 16; ++Y) Out.insert(Out.end(), {0xFF, 0x00, 0, 0});
    return Out;
}

std::vector<Byte> PngImage32() {
    TPngImage Png;
    std::vector<uint32_t> Pixels(32 * 32, 0x8000FF00);  // half-transparent green
    Png.SetPixels(32, 32, Pixels);
    TMemoryStream Stream;
    Png.SaveToStream(&Stream);
    const Byte* Data = static_cast<const Byte*>(Stream.Memory());
    return {Data, Data + Stream.Size()};
}

std::vector<Byte> IcoFile(const std::vector<std::vector<Byte>>& Images, const std::vector<int>& Sizes) {
    std::vector<Byte> Out;
    Put16(Out, 0), Put16(Out, 1), Put16(Out, uint32_t(Images.size()));
    uint32_t Offset = uint32_t(6 + 16 * Images.size());
    for (size_t I = 0; I < Images.size(); ++I) {
        Out.push_back(Byte(Sizes[I])), Out.push_back(Byte(Sizes[I])), Out.push_back(0), Out.push_back(0);
        Put16(Out, 1), Put16(Out, 32), Put32(Out, uint32_t(Images[I].size())), Put32(Out, Offset);
        Offset += uint32_t(Images[I].size());
    }
    for (const auto& Image : Images) Out.insert(Out.end(), Image.begin(), Image.end());
    return Out;
}

void Load(TIcon& Icon, const std::vector<Byte>& Data) {
    TBytesStream Stream(Data);
    Icon.LoadFromStream(&Stream);
}

TEST(Icon, ReadsSeveralSizesAndPicksTheNearest) {
    TIcon Icon;
    Load(Icon, IcoFile({ClassicImage(), PngImage32()}, {16, 32}));
    EXPECT_EQ(Icon.ImageSizes(), (std::vector<TSize>{{16, 16}, {32, 32}}));
    EXPECT_EQ(Icon.Width(), 32);
    Icon.SetSize(16, 16);
    EXPECT_EQ(Icon.Width(), 16);
    Icon.SetSize(20, 20);
    EXPECT_EQ(Icon.Height(), 16);

    TBitmap Image;
    Icon.AssignImageTo(0, &Image);
    std::vector<uint32_t> Pixels = Image.Pixels32();
    EXPECT_EQ(Pixels[0], 0u) << "masked";
    EXPECT_EQ(Pixels[12], 0xFF0000FFu) << "palette entry 12, opaque";
    Icon.AssignImageTo(1, &Image);
    EXPECT_EQ(Image.Width(), 32);
    EXPECT_EQ(Image.Pixels32()[0], 0x80008000u) << "PNG alpha, premultiplied in the bitmap";
}

TEST(Icon, DrawsItsHandleWithMaskAndAlpha) {
    TIcon Icon;
    Load(Icon, IcoFile({ClassicImage(), PngImage32()}, {16, 32}));
    Icon.SetSize(16, 16);
    TBitmap Dest(16, 16);
    Dest.Canvas()->Draw(0, 0, &Icon);
    EXPECT_EQ(Dest.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(Dest.Canvas()->Pixels(12, 5), clBlue);

    Icon.SetSize(32, 32);
    TBitmap Big(32, 32);
    Big.Canvas()->Draw(0, 0, &Icon);
    COLORREF Mixed = COLORREF(Big.Canvas()->Pixels(3, 3));
    EXPECT_NEAR(GetRValue(Mixed), 127, 2);
    EXPECT_EQ(GetGValue(Mixed), 255);
}

TEST(Icon, SaveAndLoadKeepImagesAndPixels) {
    TIcon Icon;
    Load(Icon, IcoFile({ClassicImage(), PngImage32()}, {16, 32}));
    TMemoryStream Stream;
    Icon.SaveToStream(&Stream);
    Stream.SetPosition(0);
    TIcon Loaded;
    Loaded.LoadFromStream(&Stream);
    ASSERT_EQ(Loaded.ImageSizes(), Icon.ImageSizes());
    for (Integer I = 0; I < 2; ++I) {
        TBitmap A, B;
        Icon.AssignImageTo(I, &A);
        Loaded.AssignImageTo(I, &B);
        EXPECT_EQ(A.Pixels32(), B.Pixels32()) << I;
    }
}

TEST(Icon, HandleSetFromOutsideIsItsOneImageAndIsSaved) {
    TBitmap Color(8, 8), Mask(8, 8);
    Color.Canvas()->Brush()->SetColor(clRed);
    Color.Canvas()->FillRect(Rect(0, 0, 8, 8));
    Mask.SetPixelFormat(TPixelFormat::pf1bit);
    Mask.Canvas()->Brush()->SetColor(clBlack);
    Mask.Canvas()->FillRect(Rect(0, 0, 8, 8));
    Mask.Canvas()->SetPixels(0, 0, clWhite);
    ICONINFO Info;
    Info.hbmColor = Color.Handle();
    Info.hbmMask = Mask.Handle();
    TIcon Icon;
    Icon.SetHandle(CreateIconIndirect(&Info));
    EXPECT_EQ(Icon.Width(), 8);
    ASSERT_EQ(Icon.ImageSizes(), (std::vector<TSize>{{8, 8}}));
    TBitmap Own;
    Icon.AssignImageTo(0, &Own);
    EXPECT_EQ(Own.Pixels32()[0], 0u);
    EXPECT_EQ(Own.Pixels32()[1], 0xFFFF0000u);
    TMemoryStream Stream;
    Icon.SaveToStream(&Stream);
    Stream.SetPosition(0);
    TIcon Loaded;
    Loaded.LoadFromStream(&Stream);
    TBitmap Image;
    Loaded.AssignImageTo(0, &Image);
    EXPECT_EQ(Image.Pixels32()[0], 0u);
    EXPECT_EQ(Image.Pixels32()[1], 0xFFFF0000u);
}

TEST(Icon, DamagedFilesRaise) {
    std::vector<Byte> Good = IcoFile({ClassicImage()}, {16});
    auto Patched = [&](size_t At, std::vector<Byte> Bytes) {
        std::vector<Byte> Copy = Good;
        std::copy(Bytes.begin(), Bytes.end(), Copy.begin() + ptrdiff_t(At));
        return Copy;
    };
    const std::vector<std::vector<Byte>> Cases = {
        {},
        Patched(2, {2, 0}),                        // a cursor file
        Patched(4, {0, 0}),                        // no images
        Patched(4, {9, 0}),                        // more entries than the file holds
        Patched(18, {0xF0, 0xFF, 0, 0}),           // image past the end
        Patched(22 + 8, {3, 0, 0, 0}),             // odd image height
        std::vector<Byte>(Good.begin(), Good.end() - 200),
    };
    for (size_t I = 0; I < Cases.size(); ++I) {
        TIcon Icon;
        EXPECT_THROW(Load(Icon, Cases[I]), EInvalidGraphic) << I;
        EXPECT_TRUE(Icon.Empty());
    }
}

}  // namespace
