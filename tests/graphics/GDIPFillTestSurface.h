// A bitmap with a GDI+ graphics on it for the fill and painter tests, and pictures to place.
#pragma once
#include <memory>

#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"

struct TFillSurface {
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TGPGraphics> Graphics;
    TFillSurface(int Width, int Height, ARGB Background = 0xFFFFFFFF)
        : Bitmap(new TGPBitmap(Width, Height)), Graphics(TGPGraphics::FromImage(Bitmap.get())) {
        Graphics->Clear(Background);
    }
    ARGB At(int X, int Y) const {
        ARGB C = 0;
        Bitmap->GetPixel(X, Y, C);
        return C;
    }
    TGPGraphics* G() const { return Graphics.get(); }
};

// A picture of one colour, held as PNG bytes.
inline std::unique_ptr<TVazGDIPPicture> SolidPicture(int Width, int Height, ARGB Color) {
    TGPBitmap Image(Width, Height);
    {
        std::unique_ptr<TGPGraphics> G(TGPGraphics::FromImage(&Image));
        G->Clear(Color);
    }
    TMemoryStream Png;
    Image.Save(&Png, EncoderPNG);
    Png.SetPosition(0);
    auto Picture = std::make_unique<TVazGDIPPicture>();
    Picture->LoadFromStream(&Png);
    return Picture;
}
