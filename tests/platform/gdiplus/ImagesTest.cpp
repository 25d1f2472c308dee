#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"
#include "tests/platform/gdiplus/GifTestData.h"

#include <cstring>
#include <fstream>

#include "platform/rtl/Streams.h"
#include "tests/support/TempFolder.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <tiffio.h>
#undef TRUE
#undef FALSE

namespace {

constexpr ARGB Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

// A 4x3 bitmap: red, green, blue and half-transparent black across, the same on every row.
GpBitmap* SampleBitmap() {
    GpBitmap* B = nullptr;
    GdipCreateBitmapFromScan0(4, 3, 0, PixelFormat32bppARGB, nullptr, &B);
    const ARGB Row[4] = {Red, Green, Blue, 0x80000000};
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 4; ++X) GdipBitmapSetPixel(B, X, Y, Row[X]);
    return B;
}

ARGB PixelOf(GpImage* I, int X, int Y) {
    ARGB C = 0;
    GdipBitmapGetPixel(I, X, Y, &C);
    return C;
}

std::vector<BYTE> FileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

GpImage* LoadBytes(const std::vector<BYTE>& Data, Status Expected = Status::Ok) {
    TMemoryStream S;
    S.WriteBuffer(Data.data(), Int64(Data.size()));
    S.SetPosition(0);
    GpImage* I = nullptr;
    EXPECT_EQ(GdipLoadImageFromStream(&S, &I), Expected);
    return I;
}

TEST(GdipImages, PngAndBmpRoundTripsKeepPixelsAndAlpha) {
    TTempFolder Temp;
    GpBitmap* B = SampleBitmap();
    for (const CLSID* Encoder : {&EncoderPNG, &EncoderBMP}) {
        std::string Name = Temp.File(Encoder == &EncoderPNG ? "a.png" : "a.bmp");
        ASSERT_EQ(GdipSaveImageToFile(B, Name.c_str(), Encoder, nullptr), Status::Ok);
        GpImage* I = nullptr;
        ASSERT_EQ(GdipLoadImageFromFile(Name.c_str(), &I), Status::Ok);
        UINT W = 0, H = 0;
        GdipGetImageWidth(I, &W);
        GdipGetImageHeight(I, &H);
        EXPECT_EQ(W, 4u);
        EXPECT_EQ(H, 3u);
        EXPECT_EQ(PixelOf(I, 0, 0), Red);
        EXPECT_EQ(PixelOf(I, 2, 2), Blue);
        EXPECT_TRUE(ColorNear(PixelOf(I, 3, 1), 0x80000000, 1));
        GUID Raw;
        GdipGetImageRawFormat(I, &Raw);
        EXPECT_TRUE(Raw == (Encoder == &EncoderPNG ? ImageFormatPNG : ImageFormatBMP));
        PixelFormat F = 0;
        GdipGetImagePixelFormat(I, &F);
        EXPECT_EQ(F, PixelFormat32bppARGB);
        GdipDisposeImage(I);
    }
    GdipDisposeImage(B);
}

TEST(GdipImages, SavingToAStreamAndLoadingBack) {
    GpBitmap* B = SampleBitmap();
    TMemoryStream S;
    ASSERT_EQ(GdipSaveImageToStream(B, &S, &EncoderPNG, nullptr), Status::Ok);
    S.SetPosition(0);
    GpImage* I = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromStream(&S, &I), Status::Ok);
    EXPECT_EQ(PixelOf(I, 1, 1), Green);
    GdipDisposeImage(I);
    CLSID Unknown{};
    EXPECT_EQ(GdipSaveImageToStream(B, &S, &Unknown, nullptr), Status::UnknownImageFormat);
    GdipDisposeImage(B);
}

TEST(GdipImages, JpegDecodesToOpaqueRgb) {
    // Encode 8x8 pure red with libjpeg.
    jpeg_compress_struct Info;
    jpeg_error_mgr Error;
    Info.err = jpeg_std_error(&Error);
    jpeg_create_compress(&Info);
    unsigned char* Out = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Out, &Size);
    Info.image_width = 8, Info.image_height = 8, Info.input_components = 3, Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, 95, 1);
    jpeg_start_compress(&Info, 1);
    std::vector<BYTE> Row(24);
    for (int X = 0; X < 8; ++X) Row[X * 3] = 255;
    while (Info.next_scanline < 8) {
        JSAMPROW R[1] = {Row.data()};
        jpeg_write_scanlines(&Info, R, 1);
    }
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);
    std::vector<BYTE> Data(Out, Out + Size);
    free(Out);
    GpImage* I = LoadBytes(Data);
    ASSERT_NE(I, nullptr);
    EXPECT_TRUE(ColorNear(PixelOf(I, 4, 4), Red, 6));
    PixelFormat F = 0;
    GdipGetImagePixelFormat(I, &F);
    EXPECT_EQ(F, PixelFormat24bppRGB);
    GdipDisposeImage(I);
}

TEST(GdipImages, GifFramesAreSelectable) {
    const std::string Gif = AnimatedGif({0xFF0000, 0x0000FF}, 2);
    std::vector<BYTE> Data(Gif.begin(), Gif.end());
    GpImage* I = LoadBytes(Data);
    ASSERT_NE(I, nullptr);
    UINT Count = 0;
    ASSERT_EQ(GdipImageGetFrameCount(I, &FrameDimensionTime, &Count), Status::Ok);
    EXPECT_EQ(Count, 2u);
    EXPECT_EQ(PixelOf(I, 0, 0), Red);
    ASSERT_EQ(GdipImageSelectActiveFrame(I, &FrameDimensionTime, 1), Status::Ok);
    EXPECT_EQ(PixelOf(I, 1, 1), Blue);
    EXPECT_EQ(GdipImageSelectActiveFrame(I, &FrameDimensionTime, 2), Status::InvalidParameter);
    EXPECT_EQ(GdipImageGetFrameCount(I, &FrameDimensionPage, &Count), Status::InvalidParameter);
    GdipDisposeImage(I);
}

// Rows stored in the four interlace passes land where they belong; what lies off the screen is
// dropped.
TEST(GdipImages, GifInterlacedFrameIsPlacedAndClippedToTheScreen) {
    const std::string Gif = EncodedGif(2, 8, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, [](GifFileType* G) {
        EGifPutImageDesc(G, 1, 0, 2, 10, true, nullptr);
        for (auto [First, Step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
            for (int Y = First; Y < 10; Y += Step) {
                const GifPixelType Line[2] = {GifPixelType(Y % 4), GifPixelType(Y % 4)};
                EGifPutLine(G, const_cast<GifPixelType*>(Line), 2);
            }
    });
    GpImage* I = LoadBytes({Gif.begin(), Gif.end()});
    ASSERT_NE(I, nullptr);
    const ARGB Colors[] = {Red, Green, Blue, White};
    for (int Y = 0; Y < 8; ++Y) {
        EXPECT_EQ(PixelOf(I, 0, Y), 0u) << Y;
        EXPECT_EQ(PixelOf(I, 1, Y), Colors[Y % 4]) << Y;
    }
    GdipDisposeImage(I);
}

// A screen or a frame larger than a bitmap may be is refused before its pixels are read.
TEST(GdipImages, GifOfOutsizedScreenOrFrameIsRefused) {
    const std::vector<BYTE> Frame30214x35379On1x1 = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0x21, 0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0xfe, 0xff, 0xff,
        0xec, 0x06, 0x76, 0x33, 0x8a, 1, 0, 1, 0, 0x40, 2, 2, 0xf6, 0x44, 1, 0, 0x3b};
    const std::string Screen40000x1 = EncodedGif(40000, 1, {0xFF0000}, [](GifFileType* G) {
        EGifPutImageDesc(G, 0, 0, 1, 1, false, nullptr);
        GifPixelType Pixel = 0;
        EGifPutLine(G, &Pixel, 1);
    });
    EXPECT_EQ(LoadBytes(Frame30214x35379On1x1, Status::GenericError), nullptr);
    EXPECT_EQ(LoadBytes({Screen40000x1.begin(), Screen40000x1.end()}, Status::GenericError), nullptr);
}

TEST(GdipImages, TiffPagesDecode) {
    TTempFolder Temp;
    std::string Name = Temp.File("a.tif");
    TIFF* T = TIFFOpen(Name.c_str(), "w");
    ASSERT_NE(T, nullptr);
    for (int Page = 0; Page < 2; ++Page) {
        TIFFSetField(T, TIFFTAG_IMAGEWIDTH, 3);
        TIFFSetField(T, TIFFTAG_IMAGELENGTH, 2);
        TIFFSetField(T, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(T, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(T, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(T, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        BYTE Row[9] = {};
        for (int X = 0; X < 3; ++X) Row[X * 3 + (Page ? 2 : 1)] = 255;
        for (int Y = 0; Y < 2; ++Y) TIFFWriteScanline(T, Row, Y, 0);
        TIFFWriteDirectory(T);
    }
    TIFFClose(T);
    GpImage* I = LoadBytes(FileBytes(Name));
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(PixelOf(I, 2, 1), Green);
    UINT Count = 0;
    GdipImageGetFrameCount(I, &FrameDimensionPage, &Count);
    EXPECT_EQ(Count, 2u);
    GdipImageSelectActiveFrame(I, &FrameDimensionPage, 1);
    EXPECT_EQ(PixelOf(I, 0, 0), Blue);
    GdipDisposeImage(I);
}

TEST(GdipImages, IconTakesItsLargestImageAndMask) {
    // One 2x2 entry, 24 bits, with an AND mask that hides the top-left pixel.
    std::vector<BYTE> D = {0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    std::vector<BYTE> Dib(40, 0);
    Dib[0] = 40, Dib[4] = 2, Dib[8] = 4, Dib[12] = 1, Dib[14] = 24;
    // Bottom-up rows of 8 bytes (6 + padding): bottom row blue, top row red.
    std::vector<BYTE> Bits = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
    std::vector<BYTE> Mask = {0, 0, 0, 0, 0x80, 0, 0, 0};  // top row (last): first pixel transparent
    Dib.insert(Dib.end(), Bits.begin(), Bits.end());
    Dib.insert(Dib.end(), Mask.begin(), Mask.end());
    uint32_t Size = uint32_t(Dib.size());
    std::memcpy(&D[14], &Size, 4);
    D.insert(D.end(), Dib.begin(), Dib.end());
    GpImage* I = LoadBytes(D);
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(PixelOf(I, 0, 0), 0u);
    EXPECT_EQ(PixelOf(I, 1, 0), Red);
    EXPECT_EQ(PixelOf(I, 0, 1), Blue);
    GUID Raw;
    GdipGetImageRawFormat(I, &Raw);
    EXPECT_TRUE(Raw == ImageFormatIcon);
    GdipDisposeImage(I);
}

TEST(GdipImages, DamagedAndUnknownDataFailCleanly) {
    std::vector<BYTE> Png;
    {
        GpBitmap* B = SampleBitmap();
        TMemoryStream S;
        GdipSaveImageToStream(B, &S, &EncoderPNG, nullptr);
        Png.resize(std::size_t(S.Size()));
        S.SetPosition(0);
        S.ReadBuffer(Png.data(), Int64(Png.size()));
        GdipDisposeImage(B);
    }
    Png.resize(Png.size() / 2);
    EXPECT_EQ(LoadBytes(Png, Status::GenericError), nullptr);
    EXPECT_EQ(LoadBytes({'h', 'e', 'l', 'l', 'o'}, Status::UnknownImageFormat), nullptr);
    std::vector<BYTE> Bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0};
    Bmp.resize(60);
    EXPECT_EQ(LoadBytes(Bmp, Status::GenericError), nullptr);
    GpImage* I = nullptr;
    EXPECT_EQ(GdipLoadImageFromFile("/nonexistent/x.png", &I), Status::FileNotFound);
}

TEST(GdipImages, DrawImageScalesAndAppliesAttributes) {
    GpBitmap* B = SampleBitmap();
    TTestCanvas C(40, 30);
    GdipSetInterpolationMode(C.Graphics, InterpolationModeNearestNeighbor);
    ASSERT_EQ(GdipDrawImageRectI(C.Graphics, B, 0, 0, 40, 30), Status::Ok);
    EXPECT_EQ(C.At(5, 5), Red);
    EXPECT_EQ(C.At(25, 25), Blue);
    // A colour matrix that swaps red and blue, and a colour key that drops green.
    GpImageAttributes* A = nullptr;
    GdipCreateImageAttributes(&A);
    ColorMatrix M{};
    M.m[0][2] = M.m[2][0] = M.m[1][1] = M.m[3][3] = M.m[4][4] = 1;
    ASSERT_EQ(GdipSetImageAttributesColorMatrix(A, ColorAdjustType::ColorAdjustTypeDefault, TRUE, &M, nullptr,
                                                ColorMatrixFlags::ColorMatrixFlagsDefault), Status::Ok);
    GdipSetImageAttributesColorKeys(A, ColorAdjustType::ColorAdjustTypeDefault, TRUE, 0xFF00F000, 0xFF00FF00);
    GdipGraphicsClear(C.Graphics, White);
    ASSERT_EQ(GdipDrawImageRectRect(C.Graphics, B, 0, 0, 40, 30, 0, 0, 4, 3, Unit_::UnitPixel, A, nullptr, nullptr), Status::Ok);
    EXPECT_EQ(C.At(5, 5), Blue);
    EXPECT_EQ(C.At(15, 5), White);
    EXPECT_EQ(C.At(25, 5), Red);
    GdipDisposeImageAttributes(A);
    GdipDisposeImage(B);
}

TEST(GdipImages, LockBitsReadsAndWritesConvertedPixels) {
    GpBitmap* B = SampleBitmap();
    BitmapData Data;
    GpRect R{1, 0, 2, 2};
    ASSERT_EQ(GdipBitmapLockBits(B, &R, ImageLockModeRead | ImageLockModeWrite, PixelFormat24bppRGB, &Data), Status::Ok);
    EXPECT_EQ(Data.Width, 2u);
    EXPECT_EQ(Data.Stride, 8);
    auto* P = static_cast<BYTE*>(Data.Scan0);
    EXPECT_EQ(P[1], 255);  // green of the first locked pixel (B, G, R order)
    ARGB C;
    EXPECT_EQ(GdipBitmapGetPixel(B, 0, 0, &C), Status::WrongState);
    P[0] = 0, P[1] = 0, P[2] = 255;  // make it red
    ASSERT_EQ(GdipBitmapUnlockBits(B, &Data), Status::Ok);
    EXPECT_EQ(PixelOf(B, 1, 0), Red);
    EXPECT_EQ(GdipBitmapUnlockBits(B, &Data), Status::WrongState);
    GpRect Outside{3, 0, 2, 1};
    EXPECT_EQ(GdipBitmapLockBits(B, &Outside, ImageLockModeRead, PixelFormat32bppARGB, &Data), Status::InvalidParameter);
    GdipDisposeImage(B);
}

TEST(GdipImages, ThumbnailsRotationAndGdiBitmaps) {
    GpBitmap* B = SampleBitmap();
    GpImage* T = nullptr;
    ASSERT_EQ(GdipGetImageThumbnail(B, 8, 6, &T, nullptr, nullptr), Status::Ok);
    UINT W = 0;
    GdipGetImageWidth(T, &W);
    EXPECT_EQ(W, 8u);
    GdipDisposeImage(T);
    ASSERT_EQ(GdipImageRotateFlip(B, RotateFlipType::Rotate90FlipNone), Status::Ok);
    GdipGetImageWidth(B, &W);
    EXPECT_EQ(W, 3u);
    EXPECT_EQ(PixelOf(B, 0, 0), Red);  // the left column became the top row
    EXPECT_EQ(PixelOf(B, 0, 2), Blue);
    HBITMAP H = nullptr;
    ASSERT_EQ(GdipCreateHBITMAPFromBitmap(B, &H, White), Status::Ok);
    GpBitmap* Back = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromHBITMAP(H, nullptr, &Back), Status::Ok);
    EXPECT_EQ(PixelOf(Back, 0, 0), Red);
    EXPECT_TRUE(ColorNear(PixelOf(Back, 0, 3), 0xFF7F7F7F, 1));  // half black over white
    DeleteObject(H);
    GdipDisposeImage(Back);
    GdipDisposeImage(B);
}

}  // namespace
