// Images made for the picture tests: encoded files and pixel checks.
#pragma once
#include <memory>

#include "graphics/VazGDIP.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/Streams.h"

namespace picture_test {

inline constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

// W × H straight BGRA pixels from a function of the position.
template <typename F>
std::vector<uint32_t> Pixels(int W, int H, F At) {
    std::vector<uint32_t> P;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) P.push_back(At(X, Y));
    return P;
}

template <typename F>
TBytes Png(int W, int H, F At) {
    TPngImage Image;
    Image.SetPixels(W, H, Pixels(W, H, At));
    TBytesStream Out;
    Image.SaveToStream(&Out);
    return Out.Bytes();
}

template <typename F>
std::unique_ptr<TBitmap> Bitmap(int W, int H, F At) {
    auto B = std::make_unique<TBitmap>(W, H);
    B->SetPixels32(Pixels(W, H, At));
    return B;
}

inline String Text(const TBytes& Bytes) { return String(Bytes.begin(), Bytes.end()); }

// Left half red, right half blue.
inline uint32_t Halves(int X, int W) { return X < W / 2 ? Red : Blue; }

// A white GDI+ bitmap with a graphics on it.
struct TSurface {
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TGPGraphics> Graphics;
    TSurface(int W, int H) : Bitmap(new TGPBitmap(W, H)), Graphics(TGPGraphics::FromImage(Bitmap.get())) {
        Graphics->Clear(White);
    }
    ARGB At(int X, int Y) {
        ARGB C = 0;
        Bitmap->GetPixel(X, Y, C);
        return C;
    }
};

// The pixel of a framework bitmap as ARGB.
inline uint32_t PixelOf(TBitmap& B, int X, int Y) { return B.Pixels32()[size_t(Y) * B.Width() + X] | 0xFF000000; }

}  // namespace picture_test
