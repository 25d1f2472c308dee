#include "graphics/GDIPPicture.h"

#include <new>

#include "graphics/GDIPPicturePrivate.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

using namespace picture_detail;

namespace {

TGPRectF FloatRect(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Right - R.Left), REAL(R.Bottom - R.Top));
}

bool IsBitmap(TGPImage* Image) { return Image->GetFormat() == TGPImageFormat::ifBMP; }

// GDI+ decodes a copy of its own, read from the start of the held bytes.
template <typename TImageClass>
std::unique_ptr<TImageClass> Decoded(TMemoryStream* Data) {
    Data->SetPosition(0);
    try {
        return std::unique_ptr<TImageClass>(new TImageClass(Data, FALSE));
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Could not allocate memory for image");
    }
}

// The framework bitmap of the held BMP bytes, transparent by its bottom-left pixel.
std::unique_ptr<TBitmap> AutoTransparentBitmap(TMemoryStream* Data) {
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->LoadFromBytes(static_cast<const Byte*>(Data->Memory()), size_t(Data->Size()));
    Bitmap->SetTransparentMode(TTransparentMode::tmAuto);
    Bitmap->SetTransparent(true);
    return Bitmap;
}

// Size from the header of the named file, for the extensions that have a reader; 0 × 0 for
// anything else, a missing file included.
TSize HeaderSize(const String& FileName) {
    const String Ext = UpperCase(ExtractFileExt(FileName));
    TSize (*Reader)(TStream*) = nullptr;
    if (Ext == ".JPG" || Ext == ".JPEG") Reader = JpegHeaderSize;
    else if (Ext == ".PNG") Reader = PngHeaderSize;
    else if (Ext == ".BMP") Reader = BmpHeaderSize;
    else if (Ext == ".TIFF" || Ext == ".TIF") Reader = TiffHeaderSize;
    else if (Ext == ".GIF") Reader = GifHeaderSize;
    if (!Reader || FileSize(FileName) < 0) return {};  // regular files only
    TFileStream File(FileName, fmOpenRead | fmShareDenyNone);
    return Reader(&File);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What both pictures share

TGDIPPictureBase::TGDIPPictureBase() : FDatastream(std::make_shared<TMemoryStream>()) {}

TGDIPPictureBase::~TGDIPPictureBase() = default;

void TGDIPPictureBase::Assign(TPersistent* Source) {
    BytesChanged(true);
    if (!Source) {
        TakeBytes([](TMemoryStream*) {});
        Changed();
        if (OnClear) OnClear(this);
        return;
    }
    if (auto* Other = dynamic_cast<TGDIPPictureBase*>(Source)) {
        // The same bytes decode to the same size: measured once for both.
        FDatastream = Other->FDatastream;
        if (Other->FSizeTaken) TakeSize(Other->FWidth, Other->FHeight);
    } else {
        auto Data = std::make_shared<TMemoryStream>();
        if (!TakeSavedBytes(Source, Data.get())) return;
        FDatastream = std::move(Data);
    }
    FIsEmpty = FDatastream->Size() == 0;
    Changed();
    GetImageSizes();
}

void TGDIPPictureBase::LoadFromStream(TStream* Stream) {
    if (!Stream) return;
    TakeBytes([Stream](TMemoryStream* Data) { TakeAll(Stream, Data); });
    BytesChanged(false);
    GetImageSizes();
    Changed();
}

void TGDIPPictureBase::SaveToStream(TStream* Stream) {
    if (Stream) FDatastream->SaveToStream(Stream);
}

void TGDIPPictureBase::LoadFromResourceName(HINSTANCE Instance, const String& ResName) {
    WithNamedResource(Instance, ResName, [this](TStream* S) { LoadFromStream(S); });
}

void TGDIPPictureBase::LoadFromResourceID(HINSTANCE Instance, Integer ResID) {
    WithNumberedResource(Instance, ResID, [this](TStream* S) { LoadFromStream(S); });
}

void TGDIPPictureBase::LoadFromURL(const String& URL) {
    LoadFromLocation(
        URL, [this](const String& Name) { LoadFromResourceName(HInstance, Name); },
        [this](const String& Path) { LoadFromFile(Path); });
}

// The same bytes decode to the same size: they are decoded for it once.
bool TGDIPPictureBase::GetImageSizes() {
    return FSizeTaken || WithImage([this](TGPImage* Image) { TakeSize(Image); });
}

void TGDIPPictureBase::BytesChanged(bool Empty) {
    FIsEmpty = Empty;
    FSizeTaken = false;
}

void TGDIPPictureBase::TakeBytes(const std::function<void(TMemoryStream*)>& Fill) {
    auto Data = std::make_shared<TMemoryStream>();
    Fill(Data.get());
    FDatastream = std::move(Data);
}

void TGDIPPictureBase::TakeFile(const String& FileName, const std::function<void()>& SetSize) {
    try {
        TakeBytes([&FileName](TMemoryStream* Data) { Data->LoadFromFile(FileName); });
        BytesChanged(false);
        if (OnClear) OnClear(this);
        SetSize();
        Changed();
    } catch (const Exception&) {
        BytesChanged(true);
    }
}

bool TGDIPPictureBase::WithImage(const std::function<void(TGPImage*)>& Use) {
    if (FIsEmpty || FDatastream->Size() < 1) return false;
    Use(Decoded<TGPImage>(FDatastream.get()).get());
    return true;
}

void TGDIPPictureBase::TakeSize(TGPImage* Image) { TakeSize(Integer(Image->GetWidth()), Integer(Image->GetHeight())); }

void TGDIPPictureBase::TakeSize(Integer Width, Integer Height) {
    FWidth = Width;
    FHeight = Height;
    FSizeTaken = true;
}

// ---------------------------------------------------------------------------------------------
// TVazGDIPPicture

void TVazGDIPPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    WithImage([&](TGPImage* Image) {
        if (IsBitmap(Image)) {
            ACanvas->Draw(Rect.Left, Rect.Top, AutoTransparentBitmap(FDatastream.get()).get());
            return;
        }
        TakeSize(Image);
        TGPGraphics Graphics(ACanvas->Handle());
        Graphics.DrawImageRect(Image, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    });
}

void TVazGDIPPicture::LoadFromFile(const String& FileName) {
    TakeFile(FileName, [&] { GetImageSizesFromFileName(FileName); });
}

void TVazGDIPPicture::LoadFromStream(TStream* Stream) {
    if (Stream && Stream->Size() > 0) TGDIPPictureBase::LoadFromStream(Stream);
}

void TVazGDIPPicture::GetImageSizesFromFileName(const String& FileName) {
    if (FIsEmpty || FDatastream->Size() == 0) return;
    const TSize Size = HeaderSize(FileName);
    FWidth = Size.cx;
    FHeight = Size.cy;
}

void TVazGDIPPicture::GDIPDraw(TGPGraphics* Graphics, const TRect& Rect) {
    WithImage([&](TGPImage* Image) { DrawInto(Graphics, Image, FloatRect(Rect)); });
}

void TVazGDIPPicture::GDIPDraw(TGPGraphics* Graphics, const TGPRectF& Rect) {
    if (FDrawing) return;
    FDrawing = true;
    struct TClear {
        bool& Flag;
        ~TClear() { Flag = false; }
    } Clear{FDrawing};
    WithImage([&](TGPImage* Image) { DrawInto(Graphics, Image, Rect); });
}

void TVazGDIPPicture::DrawInto(TGPGraphics* Graphics, TGPImage* Image, const TGPRectF& Dest) {
    FHasAlpha = Image->HasAlphaChannel();
    FHasPalette = Image->HasPalette();
    FPixelDepth = Integer(Image->GetPixelDepth());
    FPixelFormat = Integer(Image->GetPixelFormat());
    TakeSize(Image);
    if (!IsBitmap(Image) || !Transparent()) {
        Graphics->DrawImageRect(Image, Dest);
        return;
    }
    const ARGB Key = KeyColor();
    TGPImageAttributes Attributes;
    Attributes.SetColorKey(Key, Key, ColorAdjustType::ColorAdjustTypeDefault);
    Graphics->DrawImage(Image, Dest, 0, 0, REAL(FWidth), REAL(FHeight), Unit_::UnitPixel, &Attributes);
}

ARGB TVazGDIPPicture::KeyColor() {
    if (FBitmapTransparentMode == TTransparentMode::tmFixed) return MakeARGBFromColor(255, FBitmapTransparentColor);
    ARGB Key = 0;
    Decoded<TGPBitmap>(FDatastream.get())->GetPixel(0, FHeight - 1, Key);
    return Key;
}

void TVazGDIPPicture::FillPath(TGPGraphics* Graphics, TGPGraphicsPath* Path) {
    WithImage([&](TGPImage* Image) {
        TGPTextureBrush Brush(Image, WrapMode::WrapModeTile);
        Graphics->FillPath(&Brush, Path);
    });
}

void TVazGDIPPicture::FillRect(TGPGraphics* Graphics, const TGPRectF& R) {
    WithImage([&](TGPImage* Image) {
        TGPTextureBrush Brush(Image, WrapMode::WrapModeTile);
        Graphics->FillRectangle(&Brush, R);
    });
}

void TVazGDIPPicture::ReadData(TStream* Stream) {
    if (!Stream || Stream->Size() <= 0) return;
    TakeBytes([Stream](TMemoryStream* Data) { TakeAll(Stream, Data); });
    BytesChanged(false);
    GetImageSizes();
}

// ---------------------------------------------------------------------------------------------
// TGDIPPicture

void TGDIPPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    WithImage([&](TGPImage* Image) {
        if (IsBitmap(Image) && FTransparentBitmap) {
            ACanvas->StretchDraw(Rect, AutoTransparentBitmap(FDatastream.get()).get());
            return;
        }
        TakeSize(Image);
        TGPGraphics Graphics(ACanvas->Handle());
        if (FAngle != 0) {
            TGPMatrix Rotation;
            Rotation.RotateAt(REAL(FAngle), MakeGPPointF(FWidth / 2.0f + Rect.Left, FHeight / 2.0f + Rect.Top));
            Graphics.SetTransform(&Rotation);
        }
        Graphics.DrawImageRect(Image, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
        Graphics.ResetTransform();
    });
}

void TGDIPPicture::LoadFromFile(const String& FileName) {
    TakeFile(FileName, [&] {
        FFileName = FileName;
        GetImageSizes();
    });
}

void TGDIPPicture::DrawImage(TGPGraphics* Graphics, Integer X, Integer Y) {
    WithImage([&](TGPImage* Image) { Graphics->DrawImage(Image, X, Y); });
}

void TGDIPPicture::DrawImageRect(TGPGraphics* Graphics, Integer X, Integer Y, Integer W, Integer H) {
    WithImage([&](TGPImage* Image) { Graphics->DrawImageRect(Image, X, Y, W, H); });
}

TPictureFormat TGDIPPicture::PictureFormat() const {
    return DetectPictureFormat(static_cast<const Byte*>(FDatastream->Memory()), size_t(FDatastream->Size()));
}

void TGDIPPicture::ReadData(TStream* Stream) {
    if (!Stream) return;
    TakeBytes([Stream](TMemoryStream* Data) { TakeAll(Stream, Data); });
    BytesChanged(false);
}
