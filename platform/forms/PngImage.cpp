// PNG through libpng's simplified interface: no longjmp crosses our frames.
#include "platform/forms/PngImage.h"

#include <png.h>

#include <algorithm>

#include "platform/forms/GraphicsPrivate.h"

using namespace GraphicsPrivate;

namespace {

constexpr Int64 MaxPixels = Int64(1) << 28;

[[noreturn]] void InvalidPng(const char* Reason) {
    throw EInvalidGraphic(String("Invalid PNG image: ") + Reason);
}

}  // namespace

void TPngImage::SetPixels(Integer AWidth, Integer AHeight, std::vector<uint32_t> Pixels) {
    if (AWidth < 0 || AHeight < 0 || Pixels.size() != size_t(AWidth) * size_t(AHeight))
        throw EInvalidGraphicOperation("Invalid PNG image size");
    FWidth = AWidth;
    FHeight = AHeight;
    FPixels = std::move(Pixels);
    FPremultiplied.clear();
    Changed();
}

void TPngImage::SetSize(Integer AWidth, Integer AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    std::vector<uint32_t> New(size_t(AWidth) * AHeight, 0);
    for (Integer Y = 0; Y < std::min(FHeight, AHeight); ++Y)
        std::copy_n(FPixels.begin() + ptrdiff_t(Y) * FWidth, std::min(FWidth, AWidth),
                    New.begin() + ptrdiff_t(Y) * AWidth);
    SetPixels(AWidth, AHeight, std::move(New));
}

TPNGTransparencyMode TPngImage::TransparencyMode() const {
    using enum TPNGTransparencyMode;
    TPNGTransparencyMode Mode = ptmNone;
    for (uint32_t P : FPixels) {
        uint32_t A = P >> 24;
        if (A != 0 && A != 255) return ptmPartial;
        if (A == 0) Mode = ptmBit;
    }
    return Mode;
}

void TPngImage::LoadFromStream(TStream* Stream) {
    std::vector<Byte> Data = ReadAll(Stream);
    LoadFromBytes(Data.data(), Data.size());
}

void TPngImage::LoadFromBytes(const Byte* Data, size_t Size) {
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Image, Data, Size)) InvalidPng(Image.message);
    if (Int64(Image.width) * Image.height > MaxPixels) {
        png_image_free(&Image);
        InvalidPng("image too large");
    }
    Image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> Pixels(size_t(Image.width) * Image.height);
    if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr)) InvalidPng(Image.message);
    SetPixels(Integer(Image.width), Integer(Image.height), std::move(Pixels));
}

void TPngImage::SaveToStream(TStream* Stream) {
    if (Empty()) throw EInvalidGraphicOperation("Cannot save an empty PNG image");
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    Image.width = png_uint_32(FWidth);
    Image.height = png_uint_32(FHeight);
    bool Alpha = TransparencyMode() != TPNGTransparencyMode::ptmNone;
    Image.format = Alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    std::vector<Byte> Rgb;
    const void* Source = FPixels.data();
    if (!Alpha) {
        Rgb.reserve(FPixels.size() * 3);
        for (uint32_t P : FPixels) Rgb.insert(Rgb.end(), {Byte(P), Byte(P >> 8), Byte(P >> 16)});
        Source = Rgb.data();
    }
    png_alloc_size_t Size = 0;
    if (!png_image_write_to_memory(&Image, nullptr, &Size, 0, Source, 0, nullptr))
        throw EInvalidGraphicOperation(String("Cannot write PNG image: ") + Image.message);
    std::vector<Byte> Out(Size);
    if (!png_image_write_to_memory(&Image, Out.data(), &Size, 0, Source, 0, nullptr))
        throw EInvalidGraphicOperation(String("Cannot write PNG image: ") + Image.message);
    Stream->WriteBuffer(Out.data(), Int64(Size));
}

void TPngImage::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TPngImage*>(Source)) {
        SetPixels(Other->FWidth, Other->FHeight, Other->FPixels);
    } else if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        std::vector<uint32_t> Pixels = Bitmap->Pixels32();
        bool HasAlpha = Bitmap->PixelFormat() == TPixelFormat::pf32bit &&
                        Bitmap->AlphaFormat() != TAlphaFormat::afIgnored;
        for (uint32_t& P : Pixels) P = HasAlpha ? Unpremultiply(P) : (P | 0xFF000000);
        SetPixels(Bitmap->Width(), Bitmap->Height(), std::move(Pixels));
    } else {
        TGraphic::Assign(Source);
    }
}

void TPngImage::AssignTo(TPersistent* Dest) {
    auto* Bitmap = dynamic_cast<TBitmap*>(Dest);
    if (!Bitmap) return TGraphic::AssignTo(Dest);
    Bitmap->SetAlphaFormat(TAlphaFormat::afIgnored);
    Bitmap->SetPixelFormat(TPixelFormat::pf32bit);
    Bitmap->SetSize(FWidth, FHeight);
    Bitmap->SetPixels32(FPixels);
    Bitmap->SetAlphaFormat(TAlphaFormat::afDefined);
}

void TPngImage::Draw(TCanvas* ACanvas, const TRect& Rect) { DrawTransparent(ACanvas, Rect, 255); }

void TPngImage::DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte Opacity) {
    if (FPremultiplied.empty()) {
        FPremultiplied.reserve(FPixels.size());
        for (uint32_t P : FPixels) FPremultiplied.push_back(Premultiply(P));
    }
    DrawPremultiplied(ACanvas->Handle(), Rect, FPremultiplied, FWidth, FHeight, Opacity);
}
