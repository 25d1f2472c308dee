// What the graphics units share: the stream reader, the bitmap's canvas, pixel helpers.
#pragma once
#include <cstring>
#include <vector>

#include "platform/forms/Graphics.h"

namespace GraphicsPrivate {

std::vector<Byte> ReadAll(TStream* Stream);  // from the position to the end

// BGRA with straight alpha to premultiplied and back.
uint32_t Premultiply(uint32_t Pixel);
uint32_t Unpremultiply(uint32_t Pixel);

// Draws 32-bit premultiplied BGRA pixels (top-down) stretched into Dest with constant opacity.
void DrawPremultiplied(HDC Dc, const TRect& Dest, const std::vector<uint32_t>& Pixels,
                       Integer Width, Integer Height, Byte Opacity);

// An icon of straight-alpha BGRA pixels (top-down): a 32-bit colour bitmap and its mask.
HICON CreateIconFromPixels(const std::vector<uint32_t>& Pixels, Integer Width, Integer Height);

// While a form designed at another resolution than the screen's is read, the points of the fonts
// made and sized for it are that design's, as its form file stores every font in the design's
// pixels; the form's scaling to the screen then reaches each font once. 0 outside such a read.
Integer DesignPixelsPerInch();
void SetDesignPixelsPerInch(Integer Value);

}  // namespace GraphicsPrivate

class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* ABitmap) : FBitmap(ABitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }
    void FreeContext();

protected:
    void CreateHandle() override;

private:
    TBitmap* FBitmap;
    HDC FDC = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};
