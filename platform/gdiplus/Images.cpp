// Images and bitmaps: loading, saving, pixels, LockBits, frames, thumbnails, and the colour
// adjustments of image attributes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/gdiplus/GdiPlusPrivate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

const GUID ImageFormatUndefined{0xb96b3ca9, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatMemoryBMP{0xb96b3caa, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatBMP{0xb96b3cab, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatEMF{0xb96b3cac, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatWMF{0xb96b3cad, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatJPEG{0xb96b3cae, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatPNG{0xb96b3caf, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatGIF{0xb96b3cb0, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatTIFF{0xb96b3cb1, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatEXIF{0xb96b3cb2, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatIcon{0xb96b3cb5, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const CLSID EncoderBMP{0x557cf400, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const CLSID EncoderPNG{0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID FrameDimensionTime{0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
const GUID FrameDimensionPage{0x7462dc86, 0x6180, 0x4c7e, {0x8e, 0x3f, 0xee, 0x73, 0x33, 0xa7, 0xa4, 0x83}};

namespace {

uint32_t* PixelRow(cairo_surface_t* S, int Y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(S) + std::ptrdiff_t(Y) * cairo_image_surface_get_stride(S));
}

ARGB Unpremultiply(uint32_t P) {
    uint32_t A = P >> 24;
    if (A == 0) return 0;
    if (A == 255) return P;
    auto U = [&](int Shift) { return std::min<uint32_t>(255, (((P >> Shift) & 0xFF) * 255 + A / 2) / A) << Shift; };
    return (A << 24) | U(16) | U(8) | U(0);
}

uint32_t Premultiply(ARGB C) {
    uint32_t A = C >> 24;
    auto M = [&](int Shift) { return ((((C >> Shift) & 0xFF) * A + 127) / 255) << Shift; };
    return (A << 24) | M(16) | M(8) | M(0);
}

Status LoadBytes(const std::vector<BYTE>& Data, GpImage** Image) {
    std::unique_ptr<GpImage> I;
    Status S = DecodeImage(Data, I);
    if (S == Status::Ok) *Image = I.release();
    return S;
}

Status LoadFile(LPCSTR FileName, GpImage** Image) {
    GP_CHECK(FileName && Image);
    *Image = nullptr;
    std::ifstream In(FileName, std::ios::binary);
    if (!In) return Status::FileNotFound;
    std::vector<BYTE> Data((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    return LoadBytes(Data, Image);
}

Status LoadStream(TStream* Stream, GpImage** Image) {
    GP_CHECK(Stream && Image);
    *Image = nullptr;
    std::vector<BYTE> Data;
    try {
        Int64 Left = Stream->Size() - Stream->Position();
        if (Left <= 0) return Status::UnknownImageFormat;
        Data.resize(std::size_t(Left));
        Stream->ReadBuffer(Data.data(), Left);
    } catch (const Exception&) {
        return Status::Win32Error;
    }
    return LoadBytes(Data, Image);
}

Status Encode(GpImage* Image, const CLSID* Encoder, std::vector<BYTE>& Data) {
    GP_CHECK(Image && Encoder);
    if (*Encoder == EncoderPNG) return EncodePng(*Image, Data);
    if (*Encoder == EncoderBMP) return EncodeBmp(*Image, Data);
    return Status::UnknownImageFormat;
}

bool KnownFormat(PixelFormat F) {
    switch (F) {
        case PixelFormat1bppIndexed: case PixelFormat4bppIndexed: case PixelFormat8bppIndexed:
        case PixelFormat16bppRGB565: case PixelFormat24bppRGB: case PixelFormat32bppRGB:
        case PixelFormat32bppARGB: case PixelFormat32bppPARGB: return true;
        default: return false;
    }
}

bool Lockable(PixelFormat F) {
    return F == PixelFormat24bppRGB || F == PixelFormat32bppRGB || F == PixelFormat32bppARGB || F == PixelFormat32bppPARGB;
}

// Reads one pixel of a locked buffer in Format as a premultiplied surface pixel.
uint32_t FromLocked(const BYTE* P, PixelFormat Format) {
    switch (Format) {
        case PixelFormat24bppRGB: return 0xFF000000u | (P[2] << 16) | (P[1] << 8) | P[0];
        case PixelFormat32bppRGB: return 0xFF000000u | (P[2] << 16) | (P[1] << 8) | P[0];
        case PixelFormat32bppPARGB: return (uint32_t(P[3]) << 24) | (P[2] << 16) | (P[1] << 8) | P[0];
        default: return Premultiply((uint32_t(P[3]) << 24) | (P[2] << 16) | (P[1] << 8) | P[0]);
    }
}

void ToLocked(uint32_t Pixel, BYTE* P, PixelFormat Format) {
    uint32_t V = Format == PixelFormat32bppPARGB ? Pixel : Unpremultiply(Pixel);
    P[0] = BYTE(V), P[1] = BYTE(V >> 8), P[2] = BYTE(V >> 16);
    if (Format == PixelFormat32bppARGB || Format == PixelFormat32bppPARGB) P[3] = BYTE(V >> 24);
    if (Format == PixelFormat32bppRGB) P[3] = 0xFF;
}

TGpSurface CopySurface(cairo_surface_t* S) {
    TGpSurface C = NewSurface(cairo_image_surface_get_width(S), cairo_image_surface_get_height(S));
    cairo_t* Cr = cairo_create(C.get());
    cairo_set_source_surface(Cr, S, 0, 0);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    return C;
}

bool Busy(const GpImage* I) { return I->Locked; }

}  // namespace

Status GdipLoadImageFromFile(LPCSTR FileName, GpImage** Image) { return LoadFile(FileName, Image); }
Status GdipLoadImageFromFileICM(LPCSTR FileName, GpImage** Image) { return LoadFile(FileName, Image); }
Status GdipLoadImageFromStream(TStream* Stream, GpImage** Image) { return LoadStream(Stream, Image); }
Status GdipLoadImageFromStreamICM(TStream* Stream, GpImage** Image) { return LoadStream(Stream, Image); }
Status GdipCreateBitmapFromFile(LPCSTR FileName, GpBitmap** Bitmap) { return LoadFile(FileName, Bitmap); }
Status GdipCreateBitmapFromStream(TStream* Stream, GpBitmap** Bitmap) { return LoadStream(Stream, Bitmap); }
Status GdipCreateBitmapFromStreamICM(TStream* Stream, GpBitmap** Bitmap) { return LoadStream(Stream, Bitmap); }

Status GdipCreateBitmapFromScan0(INT Width, INT Height, INT Stride, PixelFormat Format, BYTE* Scan0, GpBitmap** Bitmap) {
    GP_CHECK(Bitmap && Width > 0 && Height > 0 && Width <= 32767 && Height <= 32767 && KnownFormat(Format));
    GP_CHECK(!Scan0 || (Lockable(Format) && std::abs(Stride) >= Width * ((Format >> 8) & 0xFF) / 8));
    auto* B = new GpImage;
    B->Surface = NewSurface(Width, Height);
    B->Format = Format;
    if (Scan0) {
        int Bytes = ((Format >> 8) & 0xFF) / 8;
        cairo_surface_flush(B->Surface.get());
        for (INT Y = 0; Y < Height; ++Y) {
            const BYTE* Src = Scan0 + std::ptrdiff_t(Y) * Stride;
            for (INT X = 0; X < Width; ++X) PixelRow(B->Surface.get(), Y)[X] = FromLocked(Src + X * Bytes, Format);
        }
        cairo_surface_mark_dirty(B->Surface.get());
    } else if (!(Format & PixelFormatAlpha)) {
        // Bitmaps without alpha start black, not transparent.
        cairo_t* Cr = cairo_create(B->Surface.get());
        cairo_set_source_rgb(Cr, 0, 0, 0);
        cairo_paint(Cr);
        cairo_destroy(Cr);
    }
    *Bitmap = B;
    return Status::Ok;
}

Status GdipCreateBitmapFromHBITMAP(HBITMAP Bitmap, HPALETTE, GpBitmap** Result) {
    GP_CHECK(Bitmap && Result);
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    HDC Dc = CreateCompatibleDC(nullptr);
    if (!GetDIBits(Dc, Bitmap, 0, 0, nullptr, &Info, DIB_RGB_COLORS)) {
        DeleteDC(Dc);
        return Status::InvalidParameter;
    }
    int W = Info.bmiHeader.biWidth, H = std::abs(Info.bmiHeader.biHeight);
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    Info.bmiHeader.biHeight = -H;
    std::vector<BYTE> Bits(std::size_t(W) * H * 4);
    int Lines = GetDIBits(Dc, Bitmap, 0, UINT(H), Bits.data(), &Info, DIB_RGB_COLORS);
    DeleteDC(Dc);
    if (Lines != H) return Status::GenericError;
    return GdipCreateBitmapFromScan0(W, H, W * 4, PixelFormat32bppRGB, Bits.data(), Result);
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap* Bitmap, HBITMAP* Result, ARGB Background) {
    GP_CHECK(Bitmap && Result);
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Bitmap->Width();
    Info.bmiHeader.biHeight = -Bitmap->Height();
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP H = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (!H || !Bits) return Status::OutOfMemory;
    // The image over the background colour, premultiplied as GDI's 32-bit bitmaps are.
    cairo_surface_t* Target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(Bits), CAIRO_FORMAT_ARGB32,
                                                                  Bitmap->Width(), Bitmap->Height(), Bitmap->Width() * 4);
    cairo_t* Cr = cairo_create(Target);
    SetSourceARGB(Cr, Background);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_set_operator(Cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(Cr, Bitmap->Surface.get(), 0, 0);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    cairo_surface_destroy(Target);
    *Result = H;
    return Status::Ok;
}

Status GdipCloneImage(GpImage* Image, GpImage** Clone) {
    GP_CHECK(Image && Clone);
    if (Busy(Image)) return Status::WrongState;
    auto* C = new GpImage;
    C->Surface = CopySurface(Image->Surface.get());
    for (const TGpSurface& F : Image->Frames) C->Frames.push_back(CopySurface(F.get()));
    C->FrameDelays = Image->FrameDelays;
    C->ActiveFrame = Image->ActiveFrame;
    C->Format = Image->Format;
    C->RawFormat = Image->RawFormat;
    C->DpiX = Image->DpiX, C->DpiY = Image->DpiY;
    *Clone = C;
    return Status::Ok;
}

Status GdipDisposeImage(GpImage* Image) {
    GP_CHECK(Image);
    delete Image;
    return Status::Ok;
}

Status GdipGetImageType(GpImage* Image, UINT* Type) {
    GP_CHECK(Image && Type);
    *Type = ImageTypeBitmap;
    return Status::Ok;
}

Status GdipGetImageRawFormat(GpImage* Image, GUID* Format) {
    GP_CHECK(Image && Format);
    *Format = Image->RawFormat;
    return Status::Ok;
}

Status GdipGetImageWidth(GpImage* Image, UINT* Width) {
    GP_CHECK(Image && Width);
    *Width = UINT(Image->Width());
    return Status::Ok;
}

Status GdipGetImageHeight(GpImage* Image, UINT* Height) {
    GP_CHECK(Image && Height);
    *Height = UINT(Image->Height());
    return Status::Ok;
}

Status GdipGetImageDimension(GpImage* Image, REAL* Width, REAL* Height) {
    GP_CHECK(Image && Width && Height);
    *Width = REAL(Image->Width()), *Height = REAL(Image->Height());
    return Status::Ok;
}

Status GdipGetImagePixelFormat(GpImage* Image, PixelFormat* Format) {
    GP_CHECK(Image && Format);
    *Format = Image->Format;
    return Status::Ok;
}

Status GdipGetImageHorizontalResolution(GpImage* Image, REAL* Resolution) {
    GP_CHECK(Image && Resolution);
    *Resolution = Image->DpiX;
    return Status::Ok;
}

Status GdipGetImageVerticalResolution(GpImage* Image, REAL* Resolution) {
    GP_CHECK(Image && Resolution);
    *Resolution = Image->DpiY;
    return Status::Ok;
}

Status GdipGetImageThumbnail(GpImage* Image, UINT Width, UINT Height, GpImage** Thumbnail, GetThumbnailImageAbort Callback,
                             void* CallbackData) {
    GP_CHECK(Image && Thumbnail && Width <= 32767 && Height <= 32767);
    if (Callback && Callback(CallbackData)) return Status::Aborted;
    if (Width == 0 && Height == 0) Width = Height = 120;  // GDI+'s default thumbnail size
    if (Width == 0) Width = std::max(1u, UINT(Image->Width() * double(Height) / Image->Height()));
    if (Height == 0) Height = std::max(1u, UINT(Image->Height() * double(Width) / Image->Width()));
    auto* T = new GpImage;
    T->Surface = NewSurface(int(Width), int(Height));
    T->Format = PixelFormat32bppPARGB;
    cairo_t* Cr = cairo_create(T->Surface.get());
    cairo_scale(Cr, double(Width) / Image->Width(), double(Height) / Image->Height());
    cairo_set_source_surface(Cr, Image->Surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(Cr), CAIRO_EXTEND_PAD);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    *Thumbnail = T;
    return Status::Ok;
}

Status GdipImageRotateFlip(GpImage* Image, RotateFlipType Type) {
    GP_CHECK(Image && INT(Type) >= 0 && Type <= RotateFlipType::Rotate270FlipX);
    if (Busy(Image)) return Status::WrongState;
    int Turns = INT(Type) & 3;
    bool Flip = INT(Type) >= 4;
    int W = Image->Width(), H = Image->Height(), NewW = Turns % 2 ? H : W, NewH = Turns % 2 ? W : H;
    TGpSurface R = NewSurface(NewW, NewH);
    cairo_t* Cr = cairo_create(R.get());
    cairo_translate(Cr, NewW / 2.0, NewH / 2.0);
    cairo_rotate(Cr, Turns * M_PI / 2);
    if (Flip) cairo_scale(Cr, -1, 1);
    cairo_translate(Cr, -W / 2.0, -H / 2.0);
    cairo_set_source_surface(Cr, Image->Surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_NEAREST);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    Image->Surface = std::move(R);
    Image->Frames.clear();
    return Status::Ok;
}

Status GdipImageGetFrameCount(GpImage* Image, const GUID* Dimension, UINT* Count) {
    GP_CHECK(Image && Dimension && Count);
    bool Time = Image->RawFormat == ImageFormatGIF;
    if (*Dimension != (Time ? FrameDimensionTime : FrameDimensionPage)) return Status::InvalidParameter;
    *Count = UINT(std::max<std::size_t>(1, Image->Frames.size()));
    return Status::Ok;
}

Status GdipImageSelectActiveFrame(GpImage* Image, const GUID* Dimension, UINT Index) {
    UINT Count = 0;
    Status S = GdipImageGetFrameCount(Image, Dimension, &Count);
    if (S != Status::Ok) return S;
    GP_CHECK(Index < Count);
    if (Busy(Image)) return Status::WrongState;
    if (!Image->Frames.empty()) {
        cairo_t* Cr = cairo_create(Image->Surface.get());
        cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(Cr, Image->Frames[Index].get(), 0, 0);
        cairo_paint(Cr);
        cairo_destroy(Cr);
    }
    Image->ActiveFrame = Index;
    return Status::Ok;
}

Status GdipSaveImageToFile(GpImage* Image, LPCSTR FileName, const CLSID* Encoder, const EncoderParameters*) {
    GP_CHECK(FileName);
    std::vector<BYTE> Data;
    Status S = Encode(Image, Encoder, Data);
    if (S != Status::Ok) return S;
    try {
        SaveFileAtomically(FileName, std::string_view(reinterpret_cast<const char*>(Data.data()), Data.size()));
    } catch (const Exception&) {
        return Status::Win32Error;
    }
    return Status::Ok;
}

Status GdipSaveImageToStream(GpImage* Image, TStream* Stream, const CLSID* Encoder, const EncoderParameters*) {
    GP_CHECK(Stream);
    std::vector<BYTE> Data;
    Status S = Encode(Image, Encoder, Data);
    if (S != Status::Ok) return S;
    try {
        Stream->WriteBuffer(Data.data(), Int64(Data.size()));
    } catch (const Exception&) {
        return Status::Win32Error;
    }
    return Status::Ok;
}

// Multi-frame saving needs a TIFF or GIF encoder, which we do not have.
Status GdipSaveAddImage(GpImage* Image, GpImage* NewImage, const EncoderParameters*) {
    GP_CHECK(Image && NewImage);
    return Status::NotImplemented;
}

Status GdipBitmapGetPixel(GpBitmap* Bitmap, INT X, INT Y, ARGB* Color) {
    GP_CHECK(Bitmap && Color && X >= 0 && Y >= 0 && X < Bitmap->Width() && Y < Bitmap->Height());
    if (Busy(Bitmap)) return Status::WrongState;
    cairo_surface_flush(Bitmap->Surface.get());
    *Color = Unpremultiply(PixelRow(Bitmap->Surface.get(), Y)[X]);
    return Status::Ok;
}

Status GdipBitmapSetPixel(GpBitmap* Bitmap, INT X, INT Y, ARGB Color) {
    GP_CHECK(Bitmap && X >= 0 && Y >= 0 && X < Bitmap->Width() && Y < Bitmap->Height());
    if (Busy(Bitmap)) return Status::WrongState;
    if (Bitmap->Format & PixelFormatIndexed) return Status::InvalidParameter;
    if (!(Bitmap->Format & PixelFormatAlpha)) Color |= 0xFF000000;
    cairo_surface_flush(Bitmap->Surface.get());
    PixelRow(Bitmap->Surface.get(), Y)[X] = Premultiply(Color);
    cairo_surface_mark_dirty(Bitmap->Surface.get());
    return Status::Ok;
}

Status GdipBitmapLockBits(GpBitmap* Bitmap, const GpRect* Rect, UINT Flags, PixelFormat Format, BitmapData* Data) {
    GP_CHECK(Bitmap && Data && Flags && !(Flags & ~(ImageLockModeRead | ImageLockModeWrite | ImageLockModeUserInputBuf)));
    GpRect R = Rect ? *Rect : GpRect{0, 0, Bitmap->Width(), Bitmap->Height()};
    GP_CHECK(R.X >= 0 && R.Y >= 0 && R.Width > 0 && R.Height > 0 && R.X + R.Width <= Bitmap->Width() && R.Y + R.Height <= Bitmap->Height());
    if (!Lockable(Format)) return Status::NotImplemented;
    if (Busy(Bitmap)) return Status::WrongState;
    int Bytes = ((Format >> 8) & 0xFF) / 8;
    bool UserBuffer = Flags & ImageLockModeUserInputBuf;
    GP_CHECK(!UserBuffer || (Data->Scan0 && std::abs(Data->Stride) >= R.Width * Bytes));
    INT Stride = UserBuffer ? Data->Stride : ((R.Width * Bytes + 3) / 4) * 4;
    if (!UserBuffer) Bitmap->LockBuffer.assign(std::size_t(Stride) * R.Height, 0);
    BYTE* Base = UserBuffer ? static_cast<BYTE*>(Data->Scan0) : Bitmap->LockBuffer.data();
    if (Flags & ImageLockModeRead) {
        cairo_surface_flush(Bitmap->Surface.get());
        for (INT Y = 0; Y < R.Height; ++Y)
            for (INT X = 0; X < R.Width; ++X)
                ToLocked(PixelRow(Bitmap->Surface.get(), R.Y + Y)[R.X + X], Base + std::ptrdiff_t(Y) * Stride + X * Bytes, Format);
    }
    *Data = {UINT(R.Width), UINT(R.Height), Stride, Format, Base, 0};
    Bitmap->LockRect = R;
    Bitmap->LockFlags = Flags;
    Bitmap->Locked = true;
    return Status::Ok;
}

Status GdipBitmapUnlockBits(GpBitmap* Bitmap, BitmapData* Data) {
    GP_CHECK(Bitmap && Data);
    if (!Bitmap->Locked) return Status::WrongState;
    if (Bitmap->LockFlags & ImageLockModeWrite) {
        const GpRect& R = Bitmap->LockRect;
        int Bytes = ((Data->Format >> 8) & 0xFF) / 8;
        const BYTE* Base = static_cast<const BYTE*>(Data->Scan0);
        cairo_surface_flush(Bitmap->Surface.get());
        for (INT Y = 0; Y < R.Height; ++Y)
            for (INT X = 0; X < R.Width; ++X)
                PixelRow(Bitmap->Surface.get(), R.Y + Y)[R.X + X] = FromLocked(Base + std::ptrdiff_t(Y) * Data->Stride + X * Bytes, Data->Format);
        cairo_surface_mark_dirty(Bitmap->Surface.get());
    }
    Bitmap->LockBuffer.clear();
    Bitmap->Locked = false;
    return Status::Ok;
}

// ---------------------------------------------------------------------------------------------
// Image attributes (one set of adjustments, whatever the adjust type)

namespace {
bool ValidAdjust(ColorAdjustType T) { return INT(T) >= 0 && T < ColorAdjustType::ColorAdjustTypeCount; }
#define ATTRIBUTES(A, Type) GP_CHECK((A) && ValidAdjust(Type))
}  // namespace

TGpSurface AdjustedSurface(cairo_surface_t* Source, const GpImageAttributes* A) {
    if (!A || A->NoOp || (!A->HasMatrix && !A->HasColorKey && !A->HasGamma && !A->HasThreshold && A->Remap.empty()))
        return nullptr;
    TGpSurface Out = CopySurface(Source);
    cairo_surface_flush(Out.get());
    int W = cairo_image_surface_get_width(Out.get()), H = cairo_image_surface_get_height(Out.get());
    auto Key = [&](ARGB C, int Shift) {
        int V = (C >> Shift) & 0xFF;
        return V >= int((A->KeyLow >> Shift) & 0xFF) && V <= int((A->KeyHigh >> Shift) & 0xFF);
    };
    for (int Y = 0; Y < H; ++Y) {
        uint32_t* Row = PixelRow(Out.get(), Y);
        for (int X = 0; X < W; ++X) {
            ARGB C = Unpremultiply(Row[X]);
            for (const ColorMap& M : A->Remap)
                if (M.oldColor == C) {
                    C = M.newColor;
                    break;
                }
            if (A->HasColorKey && Key(C, 16) && Key(C, 8) && Key(C, 0)) {
                Row[X] = 0;
                continue;
            }
            double V[4] = {((C >> 16) & 0xFF) / 255.0, ((C >> 8) & 0xFF) / 255.0, (C & 0xFF) / 255.0, (C >> 24) / 255.0};
            if (A->HasMatrix) {  // row vector (r, g, b, a, 1) times the matrix
                double R[4];
                for (int J = 0; J < 4; ++J) {
                    R[J] = A->Matrix.m[4][J];
                    for (int I = 0; I < 4; ++I) R[J] += V[I] * A->Matrix.m[I][J];
                }
                std::copy(R, R + 4, V);
            }
            for (int I = 0; I < 3; ++I) {
                if (A->HasGamma) V[I] = std::pow(std::clamp(V[I], 0.0, 1.0), double(A->Gamma));
                if (A->HasThreshold) V[I] = V[I] > A->Threshold ? 1 : 0;
            }
            auto B = [&](int I) { return uint32_t(std::lround(std::clamp(V[I], 0.0, 1.0) * 255)); };
            Row[X] = Premultiply((B(3) << 24) | (B(0) << 16) | (B(1) << 8) | B(2));
        }
    }
    cairo_surface_mark_dirty(Out.get());
    return Out;
}

Status GdipCreateImageAttributes(GpImageAttributes** Attributes) {
    GP_CHECK(Attributes);
    *Attributes = new GpImageAttributes;
    return Status::Ok;
}

Status GdipCloneImageAttributes(const GpImageAttributes* Attributes, GpImageAttributes** Clone) {
    GP_CHECK(Attributes && Clone);
    *Clone = new GpImageAttributes(*Attributes);
    return Status::Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes* Attributes) {
    GP_CHECK(Attributes);
    delete Attributes;
    return Status::Ok;
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes* Attributes, ColorAdjustType Type) {
    ATTRIBUTES(Attributes, Type);
    Attributes->HasMatrix = false;
    return Status::Ok;
}

Status GdipResetImageAttributes(GpImageAttributes* Attributes, ColorAdjustType Type) {
    ATTRIBUTES(Attributes, Type);
    *Attributes = GpImageAttributes{};
    return Status::Ok;
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable,
                                         const ColorMatrix* Matrix, const ColorMatrix*, ColorMatrixFlags Flags) {
    ATTRIBUTES(Attributes, Type);
    GP_CHECK(!Enable || Matrix);
    GP_CHECK(INT(Flags) >= 0 && Flags <= ColorMatrixFlags::ColorMatrixFlagsAltGray);
    Attributes->HasMatrix = Enable;
    if (Enable) Attributes->Matrix = *Matrix;
    return Status::Ok;
}

Status GdipSetImageAttributesThreshold(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, REAL Threshold) {
    ATTRIBUTES(Attributes, Type);
    Attributes->HasThreshold = Enable;
    Attributes->Threshold = Threshold;
    return Status::Ok;
}

Status GdipSetImageAttributesGamma(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, REAL Gamma) {
    ATTRIBUTES(Attributes, Type);
    GP_CHECK(!Enable || Gamma > 0);
    Attributes->HasGamma = Enable;
    Attributes->Gamma = Gamma;
    return Status::Ok;
}

Status GdipSetImageAttributesNoOp(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable) {
    ATTRIBUTES(Attributes, Type);
    Attributes->NoOp = Enable;
    return Status::Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, ARGB Low, ARGB High) {
    ATTRIBUTES(Attributes, Type);
    Attributes->HasColorKey = Enable;
    Attributes->KeyLow = Low, Attributes->KeyHigh = High;
    return Status::Ok;
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, ColorChannelFlags Flags) {
    ATTRIBUTES(Attributes, Type);
    GP_CHECK(INT(Flags) >= 0 && Flags <= ColorChannelFlags::ColorChannelFlagsLast);
    return Enable ? Status::NotImplemented : Status::Ok;  // CMYK separations have no use here
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, LPCSTR) {
    ATTRIBUTES(Attributes, Type);
    return Enable ? Status::NotImplemented : Status::Ok;
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, UINT MapSize, const ColorMap* Map) {
    ATTRIBUTES(Attributes, Type);
    GP_CHECK(!Enable || (Map && MapSize > 0));
    Attributes->Remap.clear();
    if (Enable) Attributes->Remap.assign(Map, Map + MapSize);
    return Status::Ok;
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes* Attributes, WrapMode Wrap, ARGB Color, BOOL) {
    GP_CHECK(Attributes && ValidWrapMode(Wrap));
    Attributes->Wrap = Wrap;
    Attributes->WrapColor = Color;
    return Status::Ok;
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* Attributes, ColorPalette* Palette, ColorAdjustType Type) {
    ATTRIBUTES(Attributes, Type);
    GP_CHECK(Palette && Palette->Count > 0);
    for (UINT I = 0; I < Palette->Count; ++I) {
        ARGB& C = Palette->Entries[I];
        for (const ColorMap& M : Attributes->Remap)
            if (M.oldColor == C) {
                C = M.newColor;
                break;
            }
    }
    return Status::Ok;
}
