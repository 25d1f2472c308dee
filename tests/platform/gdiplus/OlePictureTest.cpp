#include <gtest/gtest.h>

#include "platform/gdi/GdiSurface.h"
#include "platform/gdiplus/OlePicture.h"
#include "platform/win/Shell.h"
#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

// W × H pixels, the top half red and the bottom half blue, encoded by Encoder.
TBytes Encoded(int W, int H, const CLSID& Encoder) {
    TTestCanvas Canvas(W, H, 0xFF0000FF);
    for (int Y = 0; Y < H / 2; ++Y)
        for (int X = 0; X < W; ++X) GdipBitmapSetPixel(Canvas.Bitmap, X, Y, 0xFFFF0000);
    TBytesStream Out;
    GdipSaveImageToStream(Canvas.Bitmap, &Out, &Encoder, nullptr);
    return Out.Bytes();
}

// An icon file whose one image is a PNG.
TBytes IconOf(const TBytes& Png, int W, int H) {
    TBytes Ico = {0, 0, 1, 0, 1, 0, Byte(W), Byte(H), 0, 0, 1, 0, 32, 0};
    for (Cardinal V : {Cardinal(Png.size()), Cardinal(22)})
        for (int I = 0; I < 4; ++I) Ico.push_back(Byte(V >> (8 * I)));
    Ico.insert(Ico.end(), Png.begin(), Png.end());
    return Ico;
}

// One red pixel.
const TBytes Gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                    0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};

HRESULT Load(const TBytes& Data, IPicture*& Picture, const IID& Iid = IID_IPicture) {
    TBytesStream Stream(Data);
    void* Object = nullptr;
    const HRESULT R = OleLoadPicture(&Stream, LONG(Data.size()), TRUE, Iid, &Object);
    Picture = static_cast<IPicture*>(Object);
    return R;
}

TEST(OlePicture, LoadsBitmapsGifsAndIconsOnly) {
    const TBytes Png = Encoded(16, 8, EncoderPNG);
    const struct {
        const char* Name;
        TBytes Data;
        HRESULT Result;
        LONG Width;
    } Cases[] = {
        {"bitmap", Encoded(96, 48, EncoderBMP), S_OK, 2540},
        {"gif", Gif, S_OK, 26},
        {"icon", IconOf(Png, 16, 8), S_OK, 423},
        {"png", Png, CTL_E_INVALIDPICTURE, 0},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, CTL_E_INVALIDPICTURE, 0},
        {"nothing", {}, CTL_E_INVALIDPICTURE, 0},
    };
    for (const auto& C : Cases) {
        IPicture* Picture = nullptr;
        EXPECT_EQ(Load(C.Data, Picture), C.Result) << C.Name;
        EXPECT_EQ(Picture != nullptr, C.Result == S_OK) << C.Name;
        if (!Picture) continue;
        OLE_XSIZE_HIMETRIC W = 0;
        EXPECT_EQ(Picture->get_Width(&W), S_OK);
        EXPECT_EQ(W, C.Width) << C.Name;
        EXPECT_EQ(Picture->Release(), 0u);
    }
    IPicture* Picture = nullptr;
    EXPECT_EQ(Load(Encoded(4, 4, EncoderBMP), Picture, ImageFormatBMP), E_NOINTERFACE);
    EXPECT_EQ(Picture, nullptr);
}

TEST(OlePicture, SizeFollowsTheScreenResolutionAtLoading) {
    GdiSetScreen(1920, 1080, 120);
    IPicture* Picture = nullptr;
    const HRESULT R = Load(Encoded(96, 48, EncoderBMP), Picture);
    GdiSetScreen(1920, 1080, 96);
    ASSERT_EQ(R, S_OK);
    OLE_XSIZE_HIMETRIC W = 0;
    OLE_YSIZE_HIMETRIC H = 0;
    Picture->get_Width(&W);
    Picture->get_Height(&H);
    EXPECT_EQ(W, 2032);
    EXPECT_EQ(H, 1016);
    Picture->Release();
}

TEST(OlePicture, RendersUprightFromTheBottomLeftSourceOrigin) {
    IPicture* Picture = nullptr;
    ASSERT_EQ(Load(Encoded(20, 10, EncoderBMP), Picture), S_OK);
    OLE_XSIZE_HIMETRIC W = 0;
    OLE_YSIZE_HIMETRIC H = 0;
    Picture->get_Width(&W);
    Picture->get_Height(&H);

    // Destination from the bottom with a negative height, as bottom-up callers draw.
    TTestCanvas Canvas(40, 40);
    HDC Dc = nullptr;
    ASSERT_EQ(GdipGetDC(Canvas.Graphics, &Dc), Status::Ok);
    const RECT Bounds{5, 5, 25, 15};
    EXPECT_EQ(Picture->Render(Dc, 5, 15, 20, -10, 0, 0, W, H, &Bounds), S_OK);
    // The same picture stretched to twice its size, with a source running down from the top.
    EXPECT_EQ(Picture->Render(Dc, 0, 20, 40, 20, 0, H, W, -H, nullptr), S_OK);
    GdipReleaseDC(Canvas.Graphics, Dc);
    EXPECT_EQ(Canvas.At(10, 6), 0xFFFF0000u);
    EXPECT_EQ(Canvas.At(10, 14), 0xFF0000FFu);
    EXPECT_EQ(Canvas.At(26, 10), 0xFFFFFFFFu);
    EXPECT_EQ(Canvas.At(30, 21), 0xFFFF0000u);
    EXPECT_EQ(Canvas.At(30, 38), 0xFF0000FFu);
    Picture->Release();
}

}  // namespace
