// Image decoders and encoders: PNG through cairo, JPEG through libjpeg, GIF through giflib, TIFF
// through libtiff, BMP and ICO by our own readers. Every image becomes premultiplied ARGB32.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/gdi/Dib.h"
#include "platform/gdiplus/GdiPlusPrivate.h"
#include "platform/rtl/ByteOrder.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <tiffio.h>
// The codecs' headers define TRUE and FALSE over the platform's constants.
#undef TRUE
#undef FALSE

namespace {

using TBytes = std::vector<BYTE>;

constexpr int MaxSide = 32767;  // the largest image cairo makes

uint32_t Premultiply(uint32_t A, uint32_t R, uint32_t G, uint32_t B) {
    auto M = [&](uint32_t C) { return (C * A + 127) / 255; };
    return (A << 24) | (M(R) << 16) | (M(G) << 8) | M(B);
}

uint32_t* Row(cairo_surface_t* S, int Y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(S) + std::ptrdiff_t(Y) * cairo_image_surface_get_stride(S));
}

bool Made(const TGpSurface& S) { return cairo_surface_status(S.get()) == CAIRO_STATUS_SUCCESS; }

// nullptr when the memory for the pixels cannot be had.
std::unique_ptr<GpImage> NewImage(int W, int H, PixelFormat Format, const GUID& Raw) {
    auto I = std::make_unique<GpImage>();
    I->Surface = NewSurface(W, H);
    if (!Made(I->Surface)) return nullptr;
    cairo_surface_flush(I->Surface.get());
    I->Format = Format;
    I->RawFormat = Raw;
    return I;
}

// ---- PNG

struct TReader {
    const TBytes& Data;
    std::size_t At = 0;
};

cairo_status_t ReadChunk(void* Closure, unsigned char* Out, unsigned int Length) {
    auto* R = static_cast<TReader*>(Closure);
    if (R->At + Length > R->Data.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(Out, R->Data.data() + R->At, Length);
    R->At += Length;
    return CAIRO_STATUS_SUCCESS;
}

Status DecodePng(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    TReader R{Data};
    cairo_surface_t* S = cairo_image_surface_create_from_png_stream(ReadChunk, &R);
    if (cairo_surface_status(S) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(S);
        return Status::GenericError;
    }
    Image = std::make_unique<GpImage>();
    if (cairo_image_surface_get_format(S) == CAIRO_FORMAT_ARGB32)
        Image->Surface.reset(S);
    else {  // cairo gives RGB24 for opaque images: keep one pixel layout everywhere
        Image->Surface = NewSurface(cairo_image_surface_get_width(S), cairo_image_surface_get_height(S));
        cairo_t* Cr = cairo_create(Image->Surface.get());
        cairo_set_source_surface(Cr, S, 0, 0);
        cairo_paint(Cr);
        cairo_destroy(Cr);
        cairo_surface_destroy(S);
    }
    Image->RawFormat = ImageFormatPNG;
    BYTE ColorType = Data.size() > 25 ? Data[25] : 6, Depth = Data.size() > 24 ? Data[24] : 8;
    bool HasTrns = std::search(Data.begin(), Data.end(), "tRNS", "tRNS" + 4) != Data.end();
    if (ColorType == 3 || (ColorType == 0 && !HasTrns))
        Image->Format = Depth == 1 ? PixelFormat1bppIndexed : Depth <= 4 ? PixelFormat4bppIndexed : PixelFormat8bppIndexed;
    else if (ColorType == 2 && !HasTrns)
        Image->Format = PixelFormat24bppRGB;
    else
        Image->Format = PixelFormat32bppARGB;
    return Status::Ok;
}

cairo_status_t WriteChunk(void* Closure, const unsigned char* Data, unsigned int Length) {
    static_cast<TBytes*>(Closure)->insert(static_cast<TBytes*>(Closure)->end(), Data, Data + Length);
    return CAIRO_STATUS_SUCCESS;
}

// ---- JPEG

struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

void JpegFail(j_common_ptr Info) { std::longjmp(reinterpret_cast<TJpegError*>(Info->err)->Jump, 1); }

Status DecodeJpeg(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    jpeg_decompress_struct Info;
    TJpegError Error;
    Info.err = jpeg_std_error(&Error.Manager);
    Error.Manager.error_exit = JpegFail;
    // A jump back here skips destructors: the image under way is held by a volatile pointer and the
    // scan line lives in libjpeg's own memory.
    GpImage* volatile Decoded = nullptr;
    if (setjmp(Error.Jump)) {
        delete Decoded;
        jpeg_destroy_decompress(&Info);
        return Status::GenericError;
    }
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, Data.data(), static_cast<unsigned long>(Data.size()));
    jpeg_read_header(&Info, TRUE);
    Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&Info);
    if (Info.output_width > unsigned(MaxSide) || Info.output_height > unsigned(MaxSide)) {
        jpeg_destroy_decompress(&Info);
        return Status::GenericError;
    }
    Decoded = NewImage(int(Info.output_width), int(Info.output_height), PixelFormat24bppRGB, ImageFormatJPEG).release();
    if (!Decoded) {
        jpeg_destroy_decompress(&Info);
        return Status::OutOfMemory;
    }
    const JSAMPARRAY Line =
        (*Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&Info), JPOOL_IMAGE, Info.output_width * 3, 1);
    while (Info.output_scanline < Info.output_height) {
        int Y = int(Info.output_scanline);
        jpeg_read_scanlines(&Info, Line, 1);
        uint32_t* Out = Row(Decoded->Surface.get(), Y);
        const JSAMPLE* In = Line[0];
        for (unsigned X = 0; X < Info.output_width; ++X) Out[X] = Premultiply(255, In[X * 3], In[X * 3 + 1], In[X * 3 + 2]);
    }
    if (Info.density_unit == 1 && Info.X_density > 0 && Info.Y_density > 0) Decoded->DpiX = Info.X_density, Decoded->DpiY = Info.Y_density;
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    cairo_surface_mark_dirty(Decoded->Surface.get());
    Image.reset(Decoded);
    return Status::Ok;
}

// ---- GIF: every frame composed onto the logical screen, as GDI+ shows them

int GifRead(GifFileType* Gif, GifByteType* Out, int Length) {
    auto* R = static_cast<TReader*>(Gif->UserData);
    int N = int(std::min<std::size_t>(Length, R->Data.size() - R->At));
    std::memcpy(Out, R->Data.data() + R->At, N);
    R->At += N;
    return N;
}

Status DecodeGif(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    TReader R{Data};
    int Error = 0;
    GifFileType* Gif = DGifOpen(&R, GifRead, &Error);
    if (!Gif) return Status::GenericError;
    if (DGifSlurp(Gif) != GIF_OK || Gif->ImageCount < 1 || Gif->SWidth <= 0 || Gif->SHeight <= 0 ||
        Gif->SWidth > MaxSide || Gif->SHeight > MaxSide) {
        DGifCloseFile(Gif, &Error);
        return Status::GenericError;
    }
    auto Result = NewImage(Gif->SWidth, Gif->SHeight, PixelFormat8bppIndexed, ImageFormatGIF);
    TGpSurface Canvas = NewSurface(Gif->SWidth, Gif->SHeight);
    if (!Result || !Made(Canvas)) {
        DGifCloseFile(Gif, &Error);
        return Status::OutOfMemory;
    }
    cairo_surface_flush(Canvas.get());
    for (int F = 0; F < Gif->ImageCount; ++F) {
        const SavedImage& Frame = Gif->SavedImages[F];
        GraphicsControlBlock Gcb{};
        Gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(Gif, F, &Gcb);
        const ColorMapObject* Map = Frame.ImageDesc.ColorMap ? Frame.ImageDesc.ColorMap : Gif->SColorMap;
        TGpSurface Before;
        TGpSurface Shot = NewSurface(Gif->SWidth, Gif->SHeight);
        if (Gcb.DisposalMode == DISPOSE_PREVIOUS) Before = NewSurface(Gif->SWidth, Gif->SHeight);
        if (!Made(Shot) || (Before && !Made(Before))) {
            DGifCloseFile(Gif, &Error);
            return Status::OutOfMemory;
        }
        if (Before) {
            std::memcpy(cairo_image_surface_get_data(Before.get()), cairo_image_surface_get_data(Canvas.get()),
                        std::size_t(cairo_image_surface_get_stride(Canvas.get())) * Gif->SHeight);
        }
        const GifImageDesc& D = Frame.ImageDesc;
        for (int Y = 0; Y < D.Height; ++Y) {
            int Ty = D.Top + Y;
            if (Ty < 0 || Ty >= Gif->SHeight) continue;
            uint32_t* Out = Row(Canvas.get(), Ty);
            for (int X = 0; X < D.Width; ++X) {
                int Tx = D.Left + X, Index = Frame.RasterBits[Y * D.Width + X];
                if (Tx < 0 || Tx >= Gif->SWidth || Index == Gcb.TransparentColor || !Map || Index >= Map->ColorCount) continue;
                const GifColorType& C = Map->Colors[Index];
                Out[Tx] = Premultiply(255, C.Red, C.Green, C.Blue);
            }
        }
        std::memcpy(cairo_image_surface_get_data(Shot.get()), cairo_image_surface_get_data(Canvas.get()),
                    std::size_t(cairo_image_surface_get_stride(Canvas.get())) * Gif->SHeight);
        cairo_surface_mark_dirty(Shot.get());
        Result->Frames.push_back(std::move(Shot));
        Result->FrameDelays.push_back(UINT(std::max(Gcb.DelayTime, 0)));
        if (Gcb.DisposalMode == DISPOSE_BACKGROUND)
            for (int Y = std::max(0, D.Top); Y < std::min(Gif->SHeight, D.Top + D.Height); ++Y)
                std::fill(Row(Canvas.get(), Y) + std::max(0, D.Left), Row(Canvas.get(), Y) + std::min(Gif->SWidth, D.Left + D.Width), 0u);
        if (Before) Canvas = std::move(Before);
    }
    DGifCloseFile(Gif, &Error);
    std::memcpy(cairo_image_surface_get_data(Result->Surface.get()), cairo_image_surface_get_data(Result->Frames[0].get()),
                std::size_t(cairo_image_surface_get_stride(Result->Surface.get())) * Result->Height());
    cairo_surface_mark_dirty(Result->Surface.get());
    if (Result->Frames.size() == 1) Result->Frames.clear();
    Image = std::move(Result);
    return Status::Ok;
}

// ---- TIFF (every page a frame)

struct TTiffSource {
    const TBytes& Data;
    toff_t At = 0;
};
tsize_t TiffRead(thandle_t H, tdata_t Out, tsize_t Size) {
    auto* S = static_cast<TTiffSource*>(H);
    tsize_t N = tsize_t(std::min<std::size_t>(std::size_t(Size), S->At < S->Data.size() ? S->Data.size() - S->At : 0));
    std::memcpy(Out, S->Data.data() + S->At, std::size_t(N));
    S->At += N;
    return N;
}
tsize_t TiffWrite(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t TiffSeek(thandle_t H, toff_t Offset, int Whence) {
    auto* S = static_cast<TTiffSource*>(H);
    S->At = Whence == SEEK_SET ? Offset : Whence == SEEK_CUR ? S->At + Offset : S->Data.size() + Offset;
    return S->At;
}
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t H) { return static_cast<TTiffSource*>(H)->Data.size(); }
int TiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void TiffUnmap(thandle_t, tdata_t, toff_t) {}

Status DecodeTiff(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    TTiffSource Source{Data};
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    TIFF* T = TIFFClientOpen("stream", "rm", &Source, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap, TiffUnmap);
    if (!T) return Status::GenericError;
    std::unique_ptr<GpImage> Result;
    do {
        uint32_t W = 0, H = 0;
        TIFFGetField(T, TIFFTAG_IMAGEWIDTH, &W);
        TIFFGetField(T, TIFFTAG_IMAGELENGTH, &H);
        if (W == 0 || H == 0 || W > uint32_t(MaxSide) || H > uint32_t(MaxSide)) break;
        std::vector<uint32_t> Raster(std::size_t(W) * H);
        if (!TIFFReadRGBAImageOriented(T, W, H, Raster.data(), ORIENTATION_TOPLEFT, 0)) break;
        TGpSurface Page = NewSurface(int(W), int(H));
        if (!Made(Page)) break;
        cairo_surface_flush(Page.get());
        for (uint32_t Y = 0; Y < H; ++Y)
            for (uint32_t X = 0; X < W; ++X) {
                uint32_t P = Raster[std::size_t(Y) * W + X];  // ABGR, already premultiplied by libtiff
                Row(Page.get(), int(Y))[X] = (TIFFGetA(P) << 24) | (TIFFGetR(P) << 16) | (TIFFGetG(P) << 8) | TIFFGetB(P);
            }
        cairo_surface_mark_dirty(Page.get());
        if (!Result) Result = NewImage(int(W), int(H), PixelFormat32bppARGB, ImageFormatTIFF);
        if (!Result) break;
        Result->Frames.push_back(std::move(Page));
    } while (TIFFReadDirectory(T));
    TIFFClose(T);
    if (!Result || Result->Frames.empty()) return Status::GenericError;
    cairo_t* Cr = cairo_create(Result->Surface.get());
    cairo_set_source_surface(Cr, Result->Frames[0].get(), 0, 0);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    if (Result->Frames.size() == 1) Result->Frames.clear();
    Image = std::move(Result);
    return Status::Ok;
}

// ---- BMP and DIBs (also inside icons)

int MaskShift(uint32_t Mask) {
    int S = 0;
    while (Mask && !(Mask & 1)) Mask >>= 1, ++S;
    return S;
}

uint32_t MaskValue(uint32_t Pixel, uint32_t Mask) {
    if (!Mask) return 0;
    uint32_t V = (Pixel & Mask) >> MaskShift(Mask), Max = Mask >> MaskShift(Mask);
    return Max ? (V * 255 + Max / 2) / Max : 0;
}

Status CheckDib(TDibCheck Check) {
    return Check == TDibCheck::Valid ? Status::Ok : Check == TDibCheck::Unsupported ? Status::NotImplemented
                                                                                     : Status::InvalidParameter;
}

// Decodes the DIB at P (header and colours) whose bits are at Bits. The header's height is the
// real one (icons store twice it); AndMask asks for the 1-bit transparency mask that follows the
// colour bits.
Status DecodeDib(const TDibHeader& Header, const BYTE* P, const BYTE* Bits, std::size_t BitsSize, bool AndMask,
                 std::unique_ptr<GpImage>& Image, const GUID& Raw) {
    const int W = Header.Width, H = Header.Height, BitCount = Header.BitCount;
    const bool TopDown = Header.TopDown;
    const DWORD* Masks = Header.Masks;
    if (H == 0 || W > MaxSide || H > MaxSide) return Status::InvalidParameter;
    const std::vector<RGBQUAD> Colors = ReadDibColors(P, Header);
    const int PaletteSize = int(Colors.size());
    const std::size_t Stride = Header.Stride, MaskStride = DibStride(uint32_t(W), 1);
    if (Stride * H > BitsSize) return Status::InvalidParameter;
    bool WithMask = AndMask && Stride * H + MaskStride * H <= BitsSize;
    PixelFormat Format = BitCount == 32 ? PixelFormat32bppRGB : BitCount == 24 ? PixelFormat24bppRGB
                       : BitCount == 16 ? PixelFormat16bppRGB565 : BitCount == 8 ? PixelFormat8bppIndexed
                       : BitCount == 4 ? PixelFormat4bppIndexed : PixelFormat1bppIndexed;
    auto Result = NewImage(W, H, Format, Raw);
    if (!Result) return Status::OutOfMemory;
    bool AnyAlpha = false;
    for (int Y = 0; Y < H; ++Y) {
        const BYTE* Src = Bits + Stride * (TopDown ? Y : H - 1 - Y);
        uint32_t* Out = Row(Result->Surface.get(), Y);
        for (int X = 0; X < W; ++X) {
            uint32_t A = 255, R, G, B;
            if (BitCount <= 8) {
                int Index = BitCount == 8 ? Src[X] : BitCount == 4 ? (Src[X / 2] >> (X % 2 ? 0 : 4)) & 15 : (Src[X / 8] >> (7 - X % 8)) & 1;
                const RGBQUAD& C = Colors[std::min(Index, PaletteSize - 1)];
                B = C.rgbBlue, G = C.rgbGreen, R = C.rgbRed;
            } else if (BitCount == 24) {
                B = Src[X * 3], G = Src[X * 3 + 1], R = Src[X * 3 + 2];
            } else {
                uint32_t Pixel = BitCount == 16 ? ReadLE16(Src + X * 2) : ReadLE32(Src + X * 4);
                R = MaskValue(Pixel, Masks[0]), G = MaskValue(Pixel, Masks[1]), B = MaskValue(Pixel, Masks[2]);
                if (BitCount == 32 && (Masks[3] || Header.Compression == BI_RGB)) {
                    A = Masks[3] ? MaskValue(Pixel, Masks[3]) : Pixel >> 24;
                    AnyAlpha |= A != 0;
                }
            }
            Out[X] = Premultiply(A, R, G, B);
        }
    }
    // 32-bit DIBs whose alpha bytes are all zero are opaque; icons then take the AND mask.
    if (BitCount == 32 && !AnyAlpha)
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X) Row(Result->Surface.get(), Y)[X] |= 0xFF000000;
    else if (BitCount == 32)
        Result->Format = PixelFormat32bppARGB;
    if (WithMask && !(BitCount == 32 && AnyAlpha)) {
        const BYTE* MaskBits = Bits + Stride * H;
        for (int Y = 0; Y < H; ++Y) {
            const BYTE* M = MaskBits + MaskStride * (TopDown ? Y : H - 1 - Y);
            for (int X = 0; X < W; ++X)
                if ((M[X / 8] >> (7 - X % 8)) & 1) Row(Result->Surface.get(), Y)[X] = 0;
        }
        Result->Format = PixelFormat32bppARGB;
    }
    cairo_surface_mark_dirty(Result->Surface.get());
    Image = std::move(Result);
    return Status::Ok;
}

Status DecodeBmp(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    if (Data.size() < 14 + 40) return Status::InvalidParameter;
    uint32_t Offset = ReadLE32(Data.data() + 10);
    if (Offset >= Data.size() || Offset < 14 + 40) return Status::InvalidParameter;
    const BYTE* P = Data.data() + 14;
    TDibHeader Header;
    Status S = CheckDib(ReadDibHeader(P, Offset - 14, Header));
    if (S == Status::Ok) S = DecodeDib(Header, P, Data.data() + Offset, Data.size() - Offset, false, Image, ImageFormatBMP);
    if (S == Status::Ok && Header.HeaderSize >= 40) {
        int32_t Ppm = int32_t(ReadLE32(P + 24));
        if (Ppm > 0) Image->DpiX = Image->DpiY = REAL(Ppm * 0.0254);
    }
    return S;
}

// The largest image of an icon, the deepest when sizes tie.
Status DecodeIcon(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    int Count = ReadLE16(Data.data() + 4);
    if (Count <= 0 || Data.size() < 6 + std::size_t(Count) * 16) return Status::InvalidParameter;
    int Best = -1, BestArea = -1, BestBits = -1;
    for (int I = 0; I < Count; ++I) {
        const BYTE* E = Data.data() + 6 + I * 16;
        int W = E[0] ? E[0] : 256, H = E[1] ? E[1] : 256, Bits = ReadLE16(E + 6);
        if (W * H > BestArea || (W * H == BestArea && Bits > BestBits)) Best = I, BestArea = W * H, BestBits = Bits;
    }
    const BYTE* E = Data.data() + 6 + Best * 16;
    uint32_t Size = ReadLE32(E + 8), Offset = ReadLE32(E + 12);
    if (Offset >= Data.size() || Size > Data.size() - Offset || Size < 40) return Status::InvalidParameter;
    TBytes Entry(Data.begin() + Offset, Data.begin() + Offset + Size);
    Status S;
    if (Entry.size() >= 8 && std::memcmp(Entry.data(), "\x89PNG", 4) == 0)
        S = DecodePng(Entry, Image);
    else {
        TDibHeader Header;
        S = CheckDib(ReadDibHeader(Entry.data(), Entry.size(), Header));
        if (S != Status::Ok) return S;
        if (Header.BitsOffset >= Entry.size()) return Status::InvalidParameter;
        Header.Height /= 2;
        S = DecodeDib(Header, Entry.data(), Entry.data() + Header.BitsOffset, Entry.size() - Header.BitsOffset, true,
                      Image, ImageFormatIcon);
    }
    if (S == Status::Ok) {
        Image->RawFormat = ImageFormatIcon;
        Image->Format = PixelFormat32bppARGB;
    }
    return S;
}

}  // namespace

TGpSurface NewSurface(int Width, int Height) {
    return TGpSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(Width, 1), std::max(Height, 1)));
}

Status DecodeImage(const TBytes& Data, std::unique_ptr<GpImage>& Image) {
    auto Starts = [&](const char* Magic, std::size_t N) { return Data.size() >= N && std::memcmp(Data.data(), Magic, N) == 0; };
    Status S = Status::UnknownImageFormat;
    if (Starts("\x89PNG\r\n\x1a\n", 8)) S = DecodePng(Data, Image);
    else if (Starts("\xFF\xD8\xFF", 3)) S = DecodeJpeg(Data, Image);
    else if (Starts("GIF87a", 6) || Starts("GIF89a", 6)) S = DecodeGif(Data, Image);
    else if (Starts("II*\0", 4) || Starts("MM\0*", 4)) S = DecodeTiff(Data, Image);
    else if (Starts("BM", 2)) S = DecodeBmp(Data, Image);
    else if (Starts("\0\0\1\0", 4) && Data.size() >= 22) S = DecodeIcon(Data, Image);
    if (S != Status::Ok) Image.reset();
    // Damaged data of a known format is "out of memory" in GDI+'s words; we say what it is.
    bool Reported = S == Status::Ok || S == Status::NotImplemented || S == Status::UnknownImageFormat || S == Status::OutOfMemory;
    return Reported ? S : Status::GenericError;
}

Status EncodePng(const GpImage& Image, TBytes& Data) {
    return cairo_surface_write_to_png_stream(Image.Surface.get(), WriteChunk, &Data) == CAIRO_STATUS_SUCCESS
               ? Status::Ok
               : Status::Win32Error;
}

// 32 bits per pixel, top row last, alpha kept (unpremultiplied).
Status EncodeBmp(const GpImage& Image, TBytes& Data) {
    int W = Image.Width(), H = Image.Height();
    uint32_t BitsSize = uint32_t(W) * H * 4, Offset = 14 + 40;
    Data.assign(Offset + BitsSize, 0);
    BYTE* Head = Data.data();
    Head[0] = 'B', Head[1] = 'M';
    WriteLE32(Head + 2, Offset + BitsSize);
    WriteLE32(Head + 10, Offset);
    WriteLE32(Head + 14, 40);
    WriteLE32(Head + 18, uint32_t(W));
    WriteLE32(Head + 22, uint32_t(H));
    WriteLE16(Head + 26, 1);
    WriteLE16(Head + 28, 32);
    WriteLE32(Head + 34, BitsSize);
    WriteLE32(Head + 38, 3780), WriteLE32(Head + 42, 3780);  // 96 dpi
    cairo_surface_flush(Image.Surface.get());
    for (int Y = 0; Y < H; ++Y) {
        const uint32_t* Src = Row(Image.Surface.get(), Y);
        BYTE* Out = Data.data() + Offset + std::size_t(H - 1 - Y) * W * 4;
        for (int X = 0; X < W; ++X) {
            uint32_t P = Src[X], A = P >> 24;
            auto U = [&](int Shift) { return BYTE(A ? std::min<uint32_t>(255, (((P >> Shift) & 0xFF) * 255 + A / 2) / A) : 0); };
            Out[X * 4] = U(0), Out[X * 4 + 1] = U(8), Out[X * 4 + 2] = U(16), Out[X * 4 + 3] = BYTE(A);
        }
    }
    return Status::Ok;
}
