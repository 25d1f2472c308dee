// Bitmaps: device-dependent bitmaps, DIB sections, DIB conversions and PNG output.
#include <cstdlib>
#include <cstring>

#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiPrivate.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Pages.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Packed DIB rows <-> 32-bit pixels

struct TDibFormat {
    int Width = 0;
    int Height = 0;  // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    int Stride = 0;
    std::vector<uint32_t> Palette;  // pixels, for 1, 4 and 8 bits
    uint32_t Masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits

    int MemoryRowOf(int ImageRow) const { return TopDown ? ImageRow : Height - 1 - ImageRow; }
};

// The BITMAPINFO of a call: a header from BITMAPINFOHEADER on (core headers are for files).
bool ReadInfo(const BITMAPINFO* Info, UINT Usage, TDibHeader& H) {
    return Info && Usage == DIB_RGB_COLORS && ReadDibHeader(Info, H) == TDibCheck::Valid &&
           H.HeaderSize >= sizeof(BITMAPINFOHEADER);
}

uint32_t PixelOf(const RGBQUAD& C) { return ToPixel(RGB(C.rgbRed, C.rgbGreen, C.rgbBlue)); }

// The rows a header describes; the palette is the caller's to fill.
TDibFormat FormatOf(const TDibHeader& H) {
    TDibFormat F;
    F.Width = H.Width;
    F.Height = H.Height;
    F.TopDown = H.TopDown;
    F.BitCount = H.BitCount;
    F.Stride = int(H.Stride);
    std::copy_n(H.Masks, 3, F.Masks);
    return F;
}

int Shift(uint32_t Mask) { return Mask ? __builtin_ctz(Mask) : 0; }
uint32_t Expand(uint32_t Value, uint32_t Mask) {
    if (!Mask) return 0;
    uint32_t Max = Mask >> Shift(Mask);
    return ((Value & Mask) >> Shift(Mask)) * 255 / Max;
}
uint32_t Pack(uint32_t Byte8, uint32_t Mask) {
    uint32_t Max = Mask >> Shift(Mask);
    return ((Byte8 * Max + 127) / 255) << Shift(Mask);
}

bool StandardMasks(const TDibFormat& F) { return F.Masks[0] == 0xFF0000 && F.Masks[1] == 0xFF00 && F.Masks[2] == 0xFF; }

uint32_t PackMasked(uint32_t P, const TDibFormat& F) {
    return Pack((P >> 16) & 0xFF, F.Masks[0]) | Pack((P >> 8) & 0xFF, F.Masks[1]) | Pack(P & 0xFF, F.Masks[2]);
}

uint32_t FromMasked(uint32_t V, const TDibFormat& F) {
    return 0xFF000000u | (Expand(V, F.Masks[0]) << 16) | (Expand(V, F.Masks[1]) << 8) | Expand(V, F.Masks[2]);
}

void DecodeRow(const TDibFormat& F, const BYTE* Src, uint32_t* Dst) {
    auto Index = [&](int I) { return I < int(F.Palette.size()) ? F.Palette[I] : 0xFF000000u; };
    for (int X = 0; X < F.Width; ++X) {
        switch (F.BitCount) {
        case 1: Dst[X] = Index((Src[X / 8] >> (7 - X % 8)) & 1); break;
        case 4: Dst[X] = Index((Src[X / 2] >> (X % 2 ? 0 : 4)) & 0xF); break;
        case 8: Dst[X] = Index(Src[X]); break;
        case 16: Dst[X] = FromMasked(ReadLE16(Src + 2 * X), F); break;
        case 24: Dst[X] = 0xFF000000u | (Src[3 * X + 2] << 16) | (Src[3 * X + 1] << 8) | Src[3 * X]; break;
        case 32: {
            uint32_t V;
            std::memcpy(&V, Src + 4 * X, 4);
            // Plain 32-bit rows keep their fourth byte: it is the alpha of premultiplied images.
            Dst[X] = StandardMasks(F) ? V : FromMasked(V, F);
            break;
        }
        }
    }
}

class TNearest {
public:
    explicit TNearest(const std::vector<uint32_t>& APalette) : Palette(APalette) {}
    int Find(uint32_t P) {
        P |= 0xFF000000u;
        if (P == LastPixel) return LastIndex;
        int Best = 0, BestDistance = INT32_MAX;
        for (int I = 0; I < int(Palette.size()) && BestDistance; ++I) {
            int DR = int((Palette[I] >> 16) & 0xFF) - int((P >> 16) & 0xFF);
            int DG = int((Palette[I] >> 8) & 0xFF) - int((P >> 8) & 0xFF);
            int DB = int(Palette[I] & 0xFF) - int(P & 0xFF);
            int D = DR * DR + DG * DG + DB * DB;
            if (D < BestDistance) Best = I, BestDistance = D;
        }
        LastPixel = P, LastIndex = Best;
        return Best;
    }

private:
    const std::vector<uint32_t>& Palette;
    uint32_t LastPixel = 0;
    int LastIndex = -1;
};

void EncodeRow(const TDibFormat& F, const uint32_t* Src, BYTE* Dst, TNearest& Nearest) {
    std::memset(Dst, 0, F.Stride);
    for (int X = 0; X < F.Width; ++X) {
        uint32_t P = Src[X];
        switch (F.BitCount) {
        case 1: Dst[X / 8] |= BYTE(Nearest.Find(P) << (7 - X % 8)); break;
        case 4: Dst[X / 2] |= BYTE(Nearest.Find(P) << (X % 2 ? 0 : 4)); break;
        case 8: Dst[X] = BYTE(Nearest.Find(P)); break;
        case 16: WriteLE16(Dst + 2 * X, uint16_t(PackMasked(P, F))); break;
        case 24: Dst[3 * X] = BYTE(P), Dst[3 * X + 1] = BYTE(P >> 8), Dst[3 * X + 2] = BYTE(P >> 16); break;
        case 32: {
            uint32_t V = StandardMasks(F) ? P : PackMasked(P, F);
            std::memcpy(Dst + 4 * X, &V, 4);
            break;
        }
        }
    }
}

// The colour tables GetDIBits reports for a depth: black and white, the 16 VGA colours, or
// those followed by a colour cube and a grey ramp.
std::vector<uint32_t> DefaultPalette(int BitCount) {
    static const COLORREF Vga[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    std::vector<uint32_t> P;
    if (BitCount == 1) return {ToPixel(RGB(0, 0, 0)), ToPixel(RGB(255, 255, 255))};
    for (COLORREF C : Vga) P.push_back(ToPixel(C));
    if (BitCount == 4) return P;
    for (int R = 0; R < 6; ++R)
        for (int G = 0; G < 6; ++G)
            for (int B = 0; B < 6; ++B) P.push_back(ToPixel(RGB(R * 51, G * 51, B * 51)));
    for (int I = 0; I < 24; ++I) P.push_back(ToPixel(RGB(8 + I * 10, 8 + I * 10, 8 + I * 10)));
    return P;
}

TDibFormat FormatOf(const TGdiBitmap& B) {
    TDibFormat F;
    F.Width = B.Width;
    F.Height = B.Height;
    F.TopDown = B.Header.biHeight < 0;
    F.BitCount = B.BitsPixel;
    F.Stride = B.Stride;
    for (const RGBQUAD& Q : B.Colors) F.Palette.push_back(PixelOf(Q));
    if (B.Header.biCompression == BI_BITFIELDS) {
        std::memcpy(F.Masks, B.Colors.data(), sizeof(F.Masks));
        F.Palette.clear();
    } else if (F.BitCount == 16) {
        F.Masks[0] = 0x7C00, F.Masks[1] = 0x03E0, F.Masks[2] = 0x001F;
    } else if (F.BitCount == 32) {
        F.Masks[0] = 0xFF0000, F.Masks[1] = 0xFF00, F.Masks[2] = 0xFF;
    }
    return F;
}

std::unique_ptr<TGdiBitmap> NewBitmap(int Width, int Height, int BitsPixel) {
    auto B = std::make_unique<TGdiBitmap>();
    B->Width = Width;
    B->Height = Height;
    B->BitsPixel = BitsPixel;
    B->Surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height));
    if (cairo_surface_status(B->Surface.get()) != CAIRO_STATUS_SUCCESS) return B;  // too large: AddBitmap refuses it
    TPixels P(B->Surface.get());
    if (Height > 0) MapPagesForWriting(P.Row(0), size_t(Height) * size_t(cairo_image_surface_get_stride(B->Surface.get())));
    for (int Y = 0; Y < Height; ++Y) std::fill_n(P.Row(Y), Width, 0xFF000000u);
    P.Done();
    return B;
}

HBITMAP AddBitmap(std::unique_ptr<TGdiBitmap> B) {
    if (cairo_surface_status(B->Surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return ToHandle<HBITMAP>(GdiAddObject(std::move(B)));
}

// The surface that holds a bitmap's pixels now.
cairo_surface_t* CurrentSurface(TGdiBitmap& B) {
    if (!B.SelectedIn) SyncFromBits(B);
    return B.Surface.get();
}

// Device-dependent bitmap rows are word-aligned and top-down.
TDibFormat DdbFormat(const TGdiBitmap& B) {
    TDibFormat F;
    F.Width = B.Width;
    F.Height = B.Height;
    F.TopDown = true;
    F.BitCount = B.BitsPixel;
    F.Stride = ((B.Width * B.BitsPixel + 15) / 16) * 2;
    if (B.Mono()) F.Palette = DefaultPalette(1);
    F.Masks[0] = 0xFF0000, F.Masks[1] = 0xFF00, F.Masks[2] = 0xFF;
    return F;
}

}  // namespace

bool TGdiBitmap::SharesBits() const {
    if (!IsDIB || BitsPixel != 32) return false;
    if (Header.biCompression != BI_BITFIELDS) return true;
    uint32_t Masks[3];
    std::memcpy(Masks, Colors.data(), sizeof(Masks));
    return Masks[0] == 0xFF0000 && Masks[1] == 0xFF00 && Masks[2] == 0xFF;
}

TGdiBitmap::~TGdiBitmap() {
    Surface.reset();
    if (IsDIB) std::free(Bits);
}

void SyncFromBits(TGdiBitmap& B) {
    if (!B.IsDIB || B.SharesBits()) return;
    TDibFormat F = FormatOf(B);
    TPixels P(B.Surface.get());
    for (int Y = 0; Y < B.Height; ++Y)
        DecodeRow(F, static_cast<const BYTE*>(B.Bits) + ptrdiff_t(F.MemoryRowOf(Y)) * F.Stride, P.Row(Y));
    P.Done();
    B.ShadowDirty = false;
}

void SyncToBits(TGdiBitmap& B) {
    if (!B.IsDIB || B.SharesBits() || !B.ShadowDirty) return;
    TDibFormat F = FormatOf(B);
    TNearest Nearest(F.Palette);
    TPixels P(B.Surface.get());
    for (int Y = 0; Y < B.Height; ++Y)
        EncodeRow(F, P.Row(Y), static_cast<BYTE*>(B.Bits) + ptrdiff_t(F.MemoryRowOf(Y)) * F.Stride, Nearest);
    B.ShadowDirty = false;
}

TSurfacePtr SurfaceFromDIB(const BITMAPINFO* Info, const void* Bits, UINT Usage, int FirstRow, int RowCount) {
    TDibHeader H;
    if (!Bits || !ReadInfo(Info, Usage, H)) return nullptr;
    TDibFormat F = FormatOf(H);
    for (const RGBQUAD& C : ReadDibColors(reinterpret_cast<const BYTE*>(Info), H)) F.Palette.push_back(PixelOf(C));
    TSurfacePtr S(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, F.Width, F.Height));
    if (cairo_surface_status(S.get()) != CAIRO_STATUS_SUCCESS) return nullptr;  // wider or taller than cairo draws
    TPixels P(S.get());
    int Last = std::min(F.Height, FirstRow + RowCount);
    for (int M = std::max(0, FirstRow); M < Last; ++M) {
        int Y = F.TopDown ? M : F.Height - 1 - M;
        DecodeRow(F, static_cast<const BYTE*>(Bits) + ptrdiff_t(M - FirstRow) * F.Stride, P.Row(Y));
    }
    P.Done();
    return S;
}

BOOL GdiFlush() {
    GdiForEachObject([](TGdiObject& O) {
        if (O.Type == OBJ_BITMAP) SyncToBits(static_cast<TGdiBitmap&>(O));
    });
    return TRUE;
}

BOOL GdiFlushBitmap(HBITMAP Bitmap) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    if (!B) return FALSE;
    SyncToBits(*B);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Creation

HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitCount, const void* Bits) {
    if (Width <= 0 || Height <= 0 || Planes != 1) return nullptr;
    // Device bitmaps are 1 or 32 bits deep; other depths are drawn as 32 bits but cannot take
    // initial bits in their own format.
    if (BitCount != 1 && BitCount != 32 && (Bits || (BitCount != 24 && BitCount != 16 && BitCount != 8)))
        return nullptr;
    auto B = NewBitmap(Width, Height, BitCount == 1 ? 1 : 32);
    HBITMAP H = AddBitmap(std::move(B));
    if (H && Bits) SetBitmapBits(H, DWORD(DdbFormat(*FindBitmap(H)).Stride * Height), Bits);
    return H;
}

HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height) {
    TGdiDC* D = FindDC(Dc);
    if (!D || Width < 0 || Height < 0) return nullptr;
    if (Width == 0 || Height == 0) return StockBitmap();
    return AddBitmap(NewBitmap(Width, Height, D->MonoTarget() ? 1 : 32));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* Info, UINT Usage, void** Bits, HANDLE Section, DWORD) {
    TDibHeader Dib;
    if (Bits) *Bits = nullptr;
    if (Section || !ReadInfo(Info, Usage, Dib)) return nullptr;
    TDibFormat F = FormatOf(Dib);
    auto B = std::make_unique<TGdiBitmap>();
    B->IsDIB = true;
    B->Width = F.Width;
    B->Height = F.Height;
    B->BitsPixel = F.BitCount;
    B->Header = Info->bmiHeader;
    B->Header.biSize = sizeof(BITMAPINFOHEADER);
    B->Header.biSizeImage = DWORD(Dib.ImageSize());
    B->Stride = F.Stride;
    if (Dib.Compression == BI_BITFIELDS) {
        B->Colors.resize(3);
        std::memcpy(B->Colors.data(), Dib.Masks, 3 * sizeof(DWORD));
    } else {
        B->Colors = ReadDibColors(reinterpret_cast<const BYTE*>(Info), Dib);
    }
    B->Bits = std::calloc(Dib.ImageSize(), 1);
    if (!B->Bits) return nullptr;
    if (B->SharesBits()) {
        auto* Data = static_cast<unsigned char*>(B->Bits);
        // Bottom-up rows are the same memory read with a negative stride.
        B->Surface.reset(F.TopDown ? cairo_image_surface_create_for_data(Data, CAIRO_FORMAT_ARGB32, F.Width, F.Height, F.Stride)
                                   : cairo_image_surface_create_for_data(Data + ptrdiff_t(F.Height - 1) * F.Stride,
                                                                         CAIRO_FORMAT_ARGB32, F.Width, F.Height, -F.Stride));
    } else {
        B->Surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, F.Width, F.Height));
        if (cairo_surface_status(B->Surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        SyncFromBits(*B);
    }
    void* Memory = B->Bits;
    HBITMAP H = AddBitmap(std::move(B));
    if (H && Bits) *Bits = Memory;
    return H;
}

HBITMAP CreateDIBitmap(HDC Dc, const BITMAPINFOHEADER* Header, DWORD Init, const void* Bits, const BITMAPINFO* Info, UINT Usage) {
    if (!Header) return nullptr;
    HBITMAP H = CreateCompatibleBitmap(Dc ? Dc : ScreenDC(), Header->biWidth, std::abs(Header->biHeight));
    if (H && (Init & CBM_INIT) && Bits && Info)
        SetDIBits(Dc, H, 0, UINT(std::abs(Info->bmiHeader.biHeight)), Bits, Info, Usage);
    return H;
}

LONG GetBitmapBits(HBITMAP Bitmap, LONG Count, LPVOID Bits) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    if (!B || !Bits) return 0;
    TDibFormat F = DdbFormat(*B);
    TNearest Nearest(F.Palette);
    TPixels P(CurrentSurface(*B));
    int Rows = std::min(B->Height, int(Count / F.Stride));
    for (int Y = 0; Y < Rows; ++Y) EncodeRow(F, P.Row(Y), static_cast<BYTE*>(Bits) + ptrdiff_t(Y) * F.Stride, Nearest);
    return Rows * F.Stride;
}

LONG SetBitmapBits(HBITMAP Bitmap, DWORD Count, const void* Bits) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    if (!B || !Bits) return 0;
    TDibFormat F = DdbFormat(*B);
    TPixels P(CurrentSurface(*B));
    int Rows = std::min(B->Height, int(Count / DWORD(F.Stride)));
    for (int Y = 0; Y < Rows; ++Y) DecodeRow(F, static_cast<const BYTE*>(Bits) + ptrdiff_t(Y) * F.Stride, P.Row(Y));
    P.Done();
    B->ShadowDirty = B->IsDIB && !B->SharesBits();
    SyncToBits(*B);
    return Rows * F.Stride;
}

// ---------------------------------------------------------------------------------------------
// DIB transfer

int GetDIBits(HDC, HBITMAP Bitmap, UINT StartScan, UINT Lines, LPVOID Bits, BITMAPINFO* Info, UINT Usage) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    if (!B || !Info || Usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER& H = Info->bmiHeader;
    if (H.biBitCount == 0) {
        H.biWidth = B->Width;
        H.biHeight = B->IsDIB ? B->Header.biHeight : B->Height;
        H.biPlanes = 1;
        H.biBitCount = WORD(B->BitsPixel);
        H.biCompression = BI_RGB;
        H.biSizeImage = DWORD(DibStride(B->Width, B->BitsPixel) * B->Height);
        if (!Bits) return B->Height;
    }
    if (H.biCompression == BI_RGB) {
        if (H.biWidth <= 0) H.biWidth = B->Width;
        if (H.biHeight == 0) H.biHeight = B->Height;
    }
    TDibHeader Dib;
    H.biClrUsed = 0;
    if (!ReadInfo(Info, Usage, Dib) || Dib.Width != B->Width || Dib.Height != B->Height) return 0;
    TDibFormat F = FormatOf(Dib);
    H.biSizeImage = DWORD(Dib.ImageSize());
    if (F.BitCount <= 8) {
        F.Palette = B->IsDIB && B->BitsPixel == F.BitCount ? FormatOf(*B).Palette : DefaultPalette(F.BitCount);
        if (B->Mono() && F.BitCount > 1) F.Palette.resize(std::size_t(1) << F.BitCount, ToPixel(RGB(255, 255, 255)));
        auto* Table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(Info) + Dib.TableOffset);
        for (std::size_t I = 0; I < F.Palette.size(); ++I)
            Table[I] = {BYTE(F.Palette[I]), BYTE(F.Palette[I] >> 8), BYTE(F.Palette[I] >> 16), 0};
    }
    if (!Bits) return int(F.Height);
    TNearest Nearest(F.Palette);
    TPixels P(CurrentSurface(*B));
    int End = std::min<int>(F.Height, int(StartScan + Lines));
    for (int M = int(StartScan); M < End; ++M) {
        int Y = F.TopDown ? M : F.Height - 1 - M;
        EncodeRow(F, P.Row(Y), static_cast<BYTE*>(Bits) + ptrdiff_t(M - StartScan) * F.Stride, Nearest);
    }
    return std::max(0, End - int(StartScan));
}

int SetDIBits(HDC, HBITMAP Bitmap, UINT StartScan, UINT Lines, const void* Bits, const BITMAPINFO* Info, UINT Usage) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    if (!B || !Info) return 0;
    TSurfacePtr S = SurfaceFromDIB(Info, Bits, Usage, int(StartScan), int(Lines));
    if (!S) return 0;
    int W = std::min(B->Width, cairo_image_surface_get_width(S.get()));
    int H = std::abs(Info->bmiHeader.biHeight);
    bool TopDown = Info->bmiHeader.biHeight < 0;
    TPixels Src(S.get()), Dst(CurrentSurface(*B));
    int End = std::min<int>(H, int(StartScan + Lines));
    for (int M = int(StartScan); M < End; ++M) {
        int Y = TopDown ? M : H - 1 - M;
        if (Y < B->Height) std::memcpy(Dst.Row(Y), Src.Row(Y), size_t(W) * 4);
    }
    Dst.Done();
    if (B->SelectedIn) B->SelectedIn->Changed();
    else if (B->IsDIB && !B->SharesBits()) B->ShadowDirty = true, SyncToBits(*B);
    return std::max(0, End - int(StartScan));
}

// ---------------------------------------------------------------------------------------------
// PNG output

namespace {

bool WriteSurfacePng(cairo_surface_t* S, const String& FileName) {
    String Png;
    auto Append = [](void* Closure, const unsigned char* Data, unsigned int Length) {
        static_cast<String*>(Closure)->append(reinterpret_cast<const char*>(Data), Length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(S, Append, &Png) != CAIRO_STATUS_SUCCESS) return false;
    try {
        SaveFileAtomically(FileName, Png);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

bool GdiWritePng(HBITMAP Bitmap, const String& FileName) {
    TGdiBitmap* B = FindBitmap(Bitmap);
    return B && WriteSurfacePng(CurrentSurface(*B), FileName);
}

bool GdiWritePng(HDC Dc, const String& FileName) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return false;
    const TRect& R = D->Bounds;
    TSurfacePtr Copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, R.Width()), std::max(0, R.Height())));
    cairo_t* Cr = cairo_create(Copy.get());
    cairo_set_source_surface(Cr, D->Target(), -R.Left, -R.Top);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    return WriteSurfacePng(Copy.get(), FileName);
}
