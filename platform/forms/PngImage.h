// PNG images: straight-alpha pixels read and written with libpng, drawn with their alpha.
#pragma once
#include "platform/forms/Graphics.h"

enum class TPNGTransparencyMode { ptmNone, ptmBit, ptmPartial };

class TPngImage : public TGraphic {
public:
    TPngImage() = default;
    void Assign(TPersistent* Source) override;  // from another PNG or a bitmap

    bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    Integer Width() const override { return FWidth; }
    void SetWidth(Integer Value) override { SetSize(Value, FHeight); }
    Integer Height() const override { return FHeight; }
    void SetHeight(Integer Value) override { SetSize(FWidth, Value); }
    // Keeps the pixels that still fit; new ones are transparent.
    void SetSize(Integer AWidth, Integer AHeight) override;
    // ptmNone: every pixel opaque; ptmBit: only 0 and 255; ptmPartial: any alpha.
    TPNGTransparencyMode TransparencyMode() const;

    // Pixels as BGRA with straight alpha, rows top-down.
    const std::vector<uint32_t>& Pixels() const { return FPixels; }
    void SetPixels(Integer AWidth, Integer AHeight, std::vector<uint32_t> Pixels);

    // EInvalidGraphic "Invalid PNG image" (with libpng's reason) for data it cannot read.
    void LoadFromStream(TStream* Stream) override;
    void LoadFromBytes(const Byte* Data, size_t Size);
    void SaveToStream(TStream* Stream) override;

protected:
    void AssignTo(TPersistent* Dest) override;  // to a bitmap: 32-bit with afDefined
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    void DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte Opacity) override;

private:
    Integer FWidth = 0;
    Integer FHeight = 0;
    std::vector<uint32_t> FPixels;
    std::vector<uint32_t> FPremultiplied;  // made on the first draw after a change
};
