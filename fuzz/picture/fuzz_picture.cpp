// Pictures from outside (PNG, JPEG, GIF, BMP, ICO and TIFF) through the framework's graphic classes
// and the GDI+ decoders, each drawn once when it loads.
#include <memory>

#include "fuzz/support/FuzzSupport.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/Jpeg.h"
#include "platform/forms/PngImage.h"
#include "platform/gdiplus/GdiPlus.h"

namespace {

TBitmap* Canvas = nullptr;

std::unique_ptr<TMemoryStream> StreamOf(const std::uint8_t* Data, std::size_t Size) {
    auto Stream = std::make_unique<TMemoryStream>();
    Stream->WriteBuffer(Data, Int64(Size));
    Stream->SetPosition(0);
    return Stream;
}

template <typename TGraphicClass>
void LoadAndDraw(const std::uint8_t* Data, std::size_t Size) {
    const auto Stream = StreamOf(Data, Size);
    TGraphicClass Graphic;
    try {
        Graphic.LoadFromStream(Stream.get());
        Canvas->Canvas()->Draw(0, 0, &Graphic);
    } catch (const Exception&) {
    }
}

void LoadPicture(const std::uint8_t* Data, std::size_t Size) {
    const auto Stream = StreamOf(Data, Size);
    TPicture Picture;
    try {
        Picture.LoadFromStream(Stream.get());
        if (Picture.Graphic()) Canvas->Canvas()->Draw(0, 0, Picture.Graphic());
    } catch (const Exception&) {
    }
}

void DecodeWithGdiPlus(const std::uint8_t* Data, std::size_t Size) {
    const auto Stream = StreamOf(Data, Size);
    GpImage* Image = nullptr;
    if (GdipLoadImageFromStream(Stream.get(), &Image) != Status::Ok) return;
    UINT Width = 0, Height = 0;
    GdipGetImageWidth(Image, &Width);
    GdipGetImageHeight(Image, &Height);
    GdipDisposeImage(Image);
}

}  // namespace

void FuzzSetUp() { Canvas = new TBitmap(32, 32); }

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    LoadAndDraw<TPngImage>(Data, Size);
    LoadAndDraw<TJPEGImage>(Data, Size);
    LoadAndDraw<TBitmap>(Data, Size);
    LoadAndDraw<TIcon>(Data, Size);
    LoadPicture(Data, Size);
    DecodeWithGdiPlus(Data, Size);
}
