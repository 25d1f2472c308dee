// What form files store of image lists: their settings, then their images as "Bitmap": the
// count, the image size, the overlay indexes and each image's straight-alpha BGRA pixels, all
// little-endian 32-bit words.
#include "platform/forms/ImgList.h"

template <>
const std::vector<String>& EnumIdents<TDrawingStyle>() {
    static const std::vector<String> Idents{"dsFocus", "dsSelected", "dsNormal", "dsTransparent"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TImageType>() {
    static const std::vector<String> Idents{"itImage", "itMask"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TColorDepth>() {
    static const std::vector<String> Idents{"cdDeviceDependent", "cd4Bit", "cd8Bit", "cd16Bit", "cd24Bit", "cd32Bit"};
    return Idents;
}

// The size and the colour depth come before the images: setting either clears the list.
std::vector<TPropInfo> TCustomImageList::Rows() {
    using C = TCustomImageList;
    return {IntegerProp("AllocBy", &C::AllocBy, &C::SetAllocBy, 4),
            IntegerProp("BlendColor", &C::BlendColor, &C::SetBlendColor, clNone),
            IntegerProp("BkColor", &C::BkColor, &C::SetBkColor, clNone),
            EnumerationProp("ColorDepth", &C::ColorDepth, &C::SetColorDepth, TColorDepth::cdDeviceDependent),
            EnumerationProp("DrawingStyle", &C::DrawingStyle, &C::SetDrawingStyle, TDrawingStyle::dsNormal),
            IntegerProp("Height", &C::Height, &C::SetHeight, 16),
            EnumerationProp("ImageType", &C::ImageType, &C::SetImageType, TImageType::itImage),
            BooleanProp("Masked", &C::Masked, &C::SetMasked, true),
            IntegerProp("Width", &C::Width, &C::SetWidth, 16)};
}

const TPropTable* TImageList::PublishedProperties() const {
    static const TPropTable Table(TCustomImageList::PublishedProperties(), Rows());
    return &Table;
}

void TCustomImageList::DefineProperties(TFiler* Filer) {
    TComponent::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Bitmap", [this](TStream* Stream) { ReadImages(Stream); },
        [this](TStream* Stream) { WriteImages(Stream); }, !FImages.empty());
}

namespace {

void WriteWord(TStream* Stream, uint32_t Value) {
    const Byte Bytes[4] = {Byte(Value), Byte(Value >> 8), Byte(Value >> 16), Byte(Value >> 24)};
    Stream->WriteBuffer(Bytes, 4);
}

uint32_t ReadWord(TStream* Stream) {
    Byte Bytes[4];
    Stream->ReadBuffer(Bytes, 4);
    return uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24;
}

[[noreturn]] void InvalidImages(const String& Why) { throw EReadError("Invalid image list data: " + Why); }

}  // namespace

void TCustomImageList::WriteImages(TStream* Stream) const {
    WriteWord(Stream, uint32_t(FImages.size()));
    WriteWord(Stream, uint32_t(FWidth));
    WriteWord(Stream, uint32_t(FHeight));
    for (Integer Overlay : FOverlays) WriteWord(Stream, uint32_t(Overlay));
    for (const TPixels& Image : FImages)
        for (uint32_t Pixel : Image) WriteWord(Stream, Pixel);
}

void TCustomImageList::ReadImages(TStream* Stream) {
    const uint32_t Count = ReadWord(Stream);
    if (ReadWord(Stream) != uint32_t(FWidth) || ReadWord(Stream) != uint32_t(FHeight))
        InvalidImages("the images are not of the list's Width and Height");
    const Int64 Pixels = Int64(FWidth) * FHeight;
    const Int64 Left = Stream->Size() - Stream->Position();
    const Int64 Words = Left / 4 - Int64(FOverlays.size());  // divided, as a hostile count may overflow
    if (Left % 4 != 0 || Words < 0 || Words % Pixels != 0 || Words / Pixels != Count)
        InvalidImages("its length does not fit its count");
    std::array<Integer, 15> Overlays;
    for (Integer& Overlay : Overlays) {
        Overlay = Integer(ReadWord(Stream));
        if (Overlay < -1 || Overlay >= Integer(Count)) InvalidImages("an overlay names no image");
    }
    std::vector<TPixels> Images(Count, TPixels(size_t(Pixels)));
    for (TPixels& Image : Images)
        for (uint32_t& Pixel : Image) Pixel = ReadWord(Stream);
    FImages = std::move(Images);
    FOverlays = Overlays;
    Change();
}
