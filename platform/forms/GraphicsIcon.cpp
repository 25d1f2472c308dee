// TIcon: ICO files with several images (DIB with an AND mask, or PNG).
#include <algorithm>
#include <cstdlib>

#include "platform/forms/GraphicsPrivate.h"
#include "platform/forms/PngImage.h"
#include "platform/gdi/Dib.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/win/Resources.h"

using namespace GraphicsPrivate;

namespace {

const char* const InvalidIcon = "Icon image is not valid";

bool IsPng(const std::vector<Byte>& Data) {
    static const Byte Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return Data.size() >= 8 && std::equal(Signature, Signature + 8, Data.begin());
}

// Straight-alpha BGRA pixels, top-down, of one icon image.
std::vector<uint32_t> DecodeImage(const std::vector<Byte>& Data, Integer& Width, Integer& Height) {
    if (IsPng(Data)) {
        TPngImage Png;
        Png.LoadFromBytes(Data.data(), Data.size());
        Width = Png.Width();
        Height = Png.Height();
        return Png.Pixels();
    }
    // The header gives twice the height: the colour rows, then the mask rows.
    TDibHeader Header;
    if (ReadDibHeader(Data.data(), Data.size(), Header) != TDibCheck::Valid || Header.HeaderSize < 40 ||
        Header.TopDown || Header.Height % 2 || Header.Compression != BI_RGB)
        throw EInvalidGraphic(InvalidIcon);
    Integer H = Header.Height / 2, W = Header.Width;
    std::vector<Byte> Dib(Data);
    WriteLE32(Dib.data() + 8, uint32_t(H));
    TBitmap Color;
    try {
        Color.LoadFromBytes(Dib.data(), Dib.size());
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(InvalidIcon);
    }
    size_t MaskOffset = Header.BitsOffset + Header.Stride * size_t(H);
    size_t MaskStride = size_t(DibStride(uint32_t(W), 1));
    bool HasMask = MaskOffset + MaskStride * size_t(H) <= Data.size();

    std::vector<uint32_t> Pixels = Color.Pixels32();
    bool HasAlpha = Header.BitCount == 32 &&
                    std::any_of(Pixels.begin(), Pixels.end(), [](uint32_t P) { return P >> 24; });
    for (Integer Y = 0; Y < H; ++Y)
        for (Integer X = 0; X < W; ++X) {
            if (HasAlpha) break;
            uint32_t& P = Pixels[size_t(Y) * W + X];
            bool Masked = HasMask && (Data[MaskOffset + size_t(H - 1 - Y) * MaskStride + X / 8] >> (7 - X % 8)) & 1;
            P = Masked ? 0 : (P | 0xFF000000);
        }
    Width = W;
    Height = H;
    return Pixels;
}

// An icon image of straight-alpha pixels: a 32-bit DIB with its AND mask.
std::vector<Byte> EncodeImage(const std::vector<uint32_t>& Pixels, Integer Width, Integer Height) {
    std::vector<Byte> Out;
    AppendLE32(Out, 40), AppendLE32(Out, uint32_t(Width)), AppendLE32(Out, uint32_t(Height * 2));
    AppendLE16(Out, 1), AppendLE16(Out, 32), AppendLE32(Out, BI_RGB), AppendLE32(Out, 0);
    AppendLE32(Out, 0), AppendLE32(Out, 0), AppendLE32(Out, 0), AppendLE32(Out, 0);
    for (Integer Y = Height - 1; Y >= 0; --Y)
        for (Integer X = 0; X < Width; ++X) AppendLE32(Out, Pixels[size_t(Y) * Width + X]);
    size_t MaskStride = size_t(DibStride(uint32_t(Width), 1));
    for (Integer Y = Height - 1; Y >= 0; --Y) {
        std::vector<Byte> Row(MaskStride, 0);
        for (Integer X = 0; X < Width; ++X)
            if ((Pixels[size_t(Y) * Width + X] >> 24) == 0) Row[X / 8] |= Byte(0x80 >> (X % 8));
        Out.insert(Out.end(), Row.begin(), Row.end());
    }
    return Out;
}

// Decodes an icon image into a 32-bit bitmap with afDefined.
void AssignPixels(const std::vector<Byte>& Data, TBitmap* Bitmap) {
    Integer W = 0, H = 0;
    std::vector<uint32_t> Pixels = DecodeImage(Data, W, H);
    Bitmap->SetAlphaFormat(TAlphaFormat::afIgnored);
    Bitmap->SetPixelFormat(TPixelFormat::pf32bit);
    Bitmap->SetSize(W, H);
    Bitmap->SetPixels32(Pixels);
    Bitmap->SetAlphaFormat(TAlphaFormat::afDefined);
}

}  // namespace

HICON GraphicsPrivate::CreateIconFromPixels(const std::vector<uint32_t>& Pixels, Integer Width, Integer Height) {
    TBitmap Color;
    Color.SetSize(Width, Height);
    Color.SetPixels32(Pixels);
    TBitmap Mask;
    Mask.SetPixelFormat(TPixelFormat::pf1bit);
    Mask.SetSize(Width, Height);
    std::vector<uint32_t> MaskPixels(Pixels.size());
    for (size_t I = 0; I < Pixels.size(); ++I)
        MaskPixels[I] = (Pixels[I] >> 24) ? 0xFF000000 : 0xFFFFFFFF;
    Mask.SetPixels32(MaskPixels);
    ICONINFO Info;
    Info.hbmColor = Color.Handle();
    Info.hbmMask = Mask.Handle();
    return CreateIconIndirect(&Info);
}

TIcon::TIcon() = default;

LPCSTR TIcon::ResourceType() const { return RT_ICON; }

TIcon::~TIcon() { FreeHandle(); }

void TIcon::FreeHandle() {
    if (FHandle) DestroyIcon(FHandle);
    FHandle = nullptr;
}

void TIcon::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TIcon*>(Source)) {
        if (Other == this) return;
        FreeHandle();
        FImages = Other->FImages;
        FRequestedWidth = Other->FRequestedWidth;
        FRequestedHeight = Other->FRequestedHeight;
        if (FImages.empty() && Other->FHandle) {
            FHandle = CopyIcon(Other->FHandle);
            FHandleWidth = Other->FHandleWidth;
            FHandleHeight = Other->FHandleHeight;
        }
        Changed();
    } else if (!Source) {
        FreeHandle();
        FImages.clear();
        Changed();
    } else {
        TGraphic::Assign(Source);
    }
}

void TIcon::AssignTo(TPersistent* Dest) {
    auto* Bitmap = dynamic_cast<TBitmap*>(Dest);
    if (!Bitmap || Empty()) return TGraphic::AssignTo(Dest);
    AssignPixels(FImages.empty() ? HandleImage().Data : FImages[size_t(NearestImage())].Data, Bitmap);
}

Integer TIcon::NearestImage() const {
    Integer Best = 0;
    Int64 BestDistance = INT64_MAX;
    for (size_t I = 0; I < FImages.size(); ++I) {
        Int64 Distance = std::abs(Int64(FImages[I].Width) - FRequestedWidth) +
                         std::abs(Int64(FImages[I].Height) - FRequestedHeight);
        if (Distance < BestDistance) {
            Best = Integer(I);
            BestDistance = Distance;
        }
    }
    return Best;
}

Integer TIcon::Width() const {
    if (!FImages.empty()) return FImages[size_t(NearestImage())].Width;
    return FHandle ? FHandleWidth : 0;
}

Integer TIcon::Height() const {
    if (!FImages.empty()) return FImages[size_t(NearestImage())].Height;
    return FHandle ? FHandleHeight : 0;
}

void TIcon::SetSize(Integer AWidth, Integer AHeight) {
    if (AWidth == FRequestedWidth && AHeight == FRequestedHeight) return;
    FRequestedWidth = AWidth;
    FRequestedHeight = AHeight;
    if (!FImages.empty()) FreeHandle();
    Changed();
}

std::vector<TSize> TIcon::ImageSizes() const {
    std::vector<TSize> Sizes;
    for (const TImage& Image : FImages) Sizes.push_back({Image.Width, Image.Height});
    if (Sizes.empty() && FHandle) Sizes.push_back({FHandleWidth, FHandleHeight});
    return Sizes;
}

void TIcon::AssignImageTo(Integer Index, TBitmap* Bitmap) const {
    // An icon made from a handle has that one image (ImageSizes).
    if (FImages.empty() && FHandle && Index == 0) return AssignPixels(HandleImage().Data, Bitmap);
    if (Index < 0 || size_t(Index) >= FImages.size())
        throw EInvalidGraphicOperation("Icon image index out of range");
    AssignPixels(FImages[size_t(Index)].Data, Bitmap);
}

HICON TIcon::Handle() {
    if (!FHandle && !FImages.empty()) {
        Integer W = 0, H = 0;
        std::vector<uint32_t> Pixels = DecodeImage(FImages[size_t(NearestImage())].Data, W, H);
        FHandle = CreateIconFromPixels(Pixels, W, H);
        FHandleWidth = W;
        FHandleHeight = H;
    }
    return FHandle;
}

void TIcon::SetHandle(HICON Value) {
    if (Value == FHandle) return;
    FreeHandle();
    FImages.clear();
    FHandle = Value;
    FHandleWidth = FHandleHeight = 0;
    ICONINFO Info;
    if (Value && GetIconInfo(Value, &Info)) {
        BITMAP Bm;
        HBITMAP Shape = Info.hbmColor ? Info.hbmColor : Info.hbmMask;
        if (GetObject(Shape, sizeof(Bm), &Bm)) {
            FHandleWidth = Bm.bmWidth;
            FHandleHeight = Info.hbmColor ? Bm.bmHeight : Bm.bmHeight / 2;
        }
        if (Info.hbmColor) DeleteObject(Info.hbmColor);
        if (Info.hbmMask) DeleteObject(Info.hbmMask);
    }
    Changed();
}

HICON TIcon::ReleaseHandle() {
    HICON Result = Handle();
    FHandle = nullptr;
    FImages.clear();
    Changed();
    return Result;
}

void TIcon::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (HICON Icon = Handle())
        DrawIconEx(ACanvas->Handle(), Rect.Left, Rect.Top, Icon, Rect.Width(), Rect.Height(), 0,
                   nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(TStream* Stream) {
    std::vector<Byte> Data = ReadAll(Stream);
    if (Data.size() < 6 || ReadLE16(Data.data()) != 0 || ReadLE16(Data.data() + 2) != 1)
        throw EInvalidGraphic(InvalidIcon);
    size_t Count = ReadLE16(Data.data() + 4);
    if (Count == 0 || 6 + Count * 16 > Data.size()) throw EInvalidGraphic(InvalidIcon);
    std::vector<TImage> Images;
    for (size_t I = 0; I < Count; ++I) {
        const Byte* Entry = Data.data() + 6 + I * 16;
        size_t Size = ReadLE32(Entry + 8), Offset = ReadLE32(Entry + 12);
        if (Offset > Data.size() || Size > Data.size() - Offset) throw EInvalidGraphic(InvalidIcon);
        TImage Image;
        Image.Data.assign(Data.begin() + ptrdiff_t(Offset), Data.begin() + ptrdiff_t(Offset + Size));
        // The directory's sizes are bytes (0 for 256); the image's own header is trusted.
        DecodeImage(Image.Data, Image.Width, Image.Height);
        Images.push_back(std::move(Image));
    }
    FreeHandle();
    FImages = std::move(Images);
    Changed();
}

void TIcon::SaveToStream(TStream* Stream) {
    std::vector<TImage> Images = FImages;
    if (Images.empty() && FHandle) Images.push_back(HandleImage());
    if (Images.empty()) throw EInvalidGraphicOperation("Cannot save an empty icon");
    std::vector<Byte> Out;
    AppendLE16(Out, 0), AppendLE16(Out, 1), AppendLE16(Out, uint32_t(Images.size()));
    uint32_t Offset = uint32_t(6 + 16 * Images.size());
    for (const TImage& Image : Images) {
        Out.push_back(Byte(Image.Width >= 256 ? 0 : Image.Width));
        Out.push_back(Byte(Image.Height >= 256 ? 0 : Image.Height));
        Out.push_back(0), Out.push_back(0);
        AppendLE16(Out, 1), AppendLE16(Out, 32);
        AppendLE32(Out, uint32_t(Image.Data.size())), AppendLE32(Out, Offset);
        Offset += uint32_t(Image.Data.size());
    }
    for (const TImage& Image : Images) Out.insert(Out.end(), Image.Data.begin(), Image.Data.end());
    Stream->WriteBuffer(Out.data(), Int64(Out.size()));
}

// The handle's pixels as an icon image: colour with alpha, or the mask keying out the colour.
TIcon::TImage TIcon::HandleImage() const {
    ICONINFO Info;
    TImage Image;
    if (!GetIconInfo(FHandle, &Info)) return Image;
    TBitmap Color, Mask;
    if (Info.hbmColor) Color.SetHandle(Info.hbmColor);
    Mask.SetHandle(Info.hbmMask);
    Integer W = Mask.Width(), H = Info.hbmColor ? Mask.Height() : Mask.Height() / 2;
    std::vector<uint32_t> MaskPixels = Mask.Pixels32();
    std::vector<uint32_t> Pixels = Info.hbmColor ? Color.Pixels32()
                                                 : std::vector<uint32_t>(MaskPixels.begin() + ptrdiff_t(W) * H, MaskPixels.end());
    bool HasAlpha = std::any_of(Pixels.begin(), Pixels.end(), [](uint32_t P) {
        return (P >> 24) != 0 && (P >> 24) != 255;
    });
    for (size_t I = 0; I < Pixels.size(); ++I)
        if (!HasAlpha) Pixels[I] = (MaskPixels[I] & 0xFFFFFF) ? 0 : (Pixels[I] | 0xFF000000);
    Image.Width = W;
    Image.Height = H;
    Image.Data = EncodeImage(Pixels, W, H);
    return Image;
}
