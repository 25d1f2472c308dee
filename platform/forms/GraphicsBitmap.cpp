// TGraphic and TBitmap: device-independent sections with BMP reading and writing.
#include <algorithm>

#include "platform/forms/GraphicsPrivate.h"
#include "platform/gdi/Dib.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/ResourceStream.h"
#include "platform/win/Resources.h"

using namespace GraphicsPrivate;

namespace {

const char* const InvalidBitmap = "Bitmap image is not valid";
constexpr Int64 MaxPixels = Int64(1) << 28;

int BitCountOf(TPixelFormat Format) {
    using enum TPixelFormat;
    switch (Format) {
        case pf1bit: return 1;
        case pf4bit: return 4;
        case pf8bit: return 8;
        case pf15bit:
        case pf16bit: return 16;
        case pf24bit: return 24;
        default: return 32;
    }
}

TPixelFormat FormatOfBits(int BitCount, uint32_t GreenMask) {
    using enum TPixelFormat;
    switch (BitCount) {
        case 1: return pf1bit;
        case 4: return pf4bit;
        case 8: return pf8bit;
        case 16: return GreenMask == 0x07E0 ? pf16bit : pf15bit;
        case 24: return pf24bit;
        default: return pf32bit;
    }
}

std::vector<RGBQUAD> DefaultPalette(int BitCount) {
    std::vector<RGBQUAD> Palette;
    auto Add = [&](int R, int G, int B) { Palette.push_back({Byte(B), Byte(G), Byte(R), 0}); };
    if (BitCount == 1) {
        Add(0, 0, 0), Add(255, 255, 255);
    } else if (BitCount == 4) {
        const int Vga[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (auto& C : Vga) Add(C[0], C[1], C[2]);
    } else if (BitCount == 8) {
        // A 6×6×6 colour cube and a grey ramp.
        for (int R = 0; R < 6; ++R)
            for (int G = 0; G < 6; ++G)
                for (int B = 0; B < 6; ++B) Add(R * 51, G * 51, B * 51);
        for (int I = 0; I < 40; ++I) Add(I * 255 / 39, I * 255 / 39, I * 255 / 39);
    }
    return Palette;
}

// A BITMAPINFO with room for a full colour table.
struct TDibInfo {
    BITMAPINFOHEADER Header;
    RGBQUAD Colors[256];
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

TDibInfo Info32(Integer Width, Integer Height) {
    TDibInfo Info;
    Info.Header.biWidth = Width;
    Info.Header.biHeight = -Height;
    Info.Header.biBitCount = 32;
    return Info;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace GraphicsPrivate {

std::vector<Byte> ReadAll(TStream* Stream) {
    Int64 Count = Stream->Size() - Stream->Position();
    std::vector<Byte> Data(size_t(std::max<Int64>(Count, 0)));
    if (!Data.empty()) Stream->ReadBuffer(Data.data(), Int64(Data.size()));
    return Data;
}

uint32_t Premultiply(uint32_t Pixel) {
    uint32_t A = Pixel >> 24;
    if (A == 255) return Pixel;
    auto Scale = [A](uint32_t C) { return (C * A + 127) / 255; };
    return (A << 24) | (Scale((Pixel >> 16) & 0xFF) << 16) | (Scale((Pixel >> 8) & 0xFF) << 8) |
           Scale(Pixel & 0xFF);
}

uint32_t Unpremultiply(uint32_t Pixel) {
    uint32_t A = Pixel >> 24;
    if (A == 255) return Pixel;
    if (A == 0) return 0;
    auto Scale = [A](uint32_t C) { return std::min<uint32_t>(255, (C * 255 + A / 2) / A); };
    return (A << 24) | (Scale((Pixel >> 16) & 0xFF) << 16) | (Scale((Pixel >> 8) & 0xFF) << 8) |
           Scale(Pixel & 0xFF);
}

void DrawPremultiplied(HDC Dc, const TRect& Dest, const std::vector<uint32_t>& Pixels,
                       Integer Width, Integer Height, Byte Opacity) {
    TDibInfo Info = Info32(Width, Height);
    void* Bits = nullptr;
    HBITMAP Section = CreateDIBSection(nullptr, Info.Info(), DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (!Section) return;
    std::memcpy(Bits, Pixels.data(), Pixels.size() * 4);
    HDC Source = CreateCompatibleDC(nullptr);
    HGDIOBJ Old = SelectObject(Source, Section);
    AlphaBlend(Dc, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source, 0, 0, Width, Height,
               {AC_SRC_OVER, 0, Opacity, AC_SRC_ALPHA});
    SelectObject(Source, Old);
    DeleteDC(Source);
    DeleteObject(Section);
}

}  // namespace GraphicsPrivate

// ---------------------------------------------------------------------------------------------

void TGraphic::SetSize(Integer AWidth, Integer AHeight) {
    SetWidth(AWidth);
    SetHeight(AHeight);
}

void TGraphic::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Changed();
}

void TGraphic::SetModified(bool Value) {
    if (Value) Changed();
    else FModified = false;
}

void TGraphic::Changed() {
    FModified = true;
    if (OnChange) OnChange(this);
}

void TGraphic::AssignTo(TPersistent* Dest) {
    auto* Bitmap = dynamic_cast<TBitmap*>(Dest);
    if (!Bitmap) return TPersistent::AssignTo(Dest);
    // Any other graphic is drawn on white.
    Bitmap->SetAlphaFormat(TAlphaFormat::afIgnored);
    Bitmap->SetPixelFormat(TPixelFormat::pf32bit);
    Bitmap->SetSize(Width(), Height());
    Bitmap->SetPixels32(std::vector<uint32_t>(size_t(Width()) * Height(), 0xFFFFFFFF));
    Bitmap->Canvas()->Draw(0, 0, this);
}

void TGraphic::DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte) { Draw(ACanvas, Rect); }

void TGraphic::LoadFromFile(const String& FileName) {
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&Stream);
}

void TGraphic::SaveToFile(const String& FileName) {
    TMemoryStream Data;
    SaveToStream(&Data);
    SaveFileAtomically(FileName, std::string_view(static_cast<const char*>(Data.Memory()), size_t(Data.Size())));
}

LPCSTR TGraphic::ResourceType() const { return RT_RCDATA; }

LPCSTR TBitmap::ResourceType() const { return RT_BITMAP; }

void TGraphic::LoadFromResourceName(HINSTANCE Instance, const String& ResName) {
    TResourceStream Stream(Instance, ResName, ResourceType());
    LoadFromStream(&Stream);
}

void TGraphic::LoadFromResourceID(HINSTANCE Instance, Integer ResID) {
    TResourceStream Stream(Instance, ResID, ResourceType());
    LoadFromStream(&Stream);
}

// ---------------------------------------------------------------------------------------------

void TBitmapCanvas::CreateHandle() {
    if (FDC) return;
    FDC = CreateCompatibleDC(nullptr);
    if (FBitmap->FHandle) FOldBitmap = SelectObject(FDC, FBitmap->FHandle);
    SetHandle(FDC);
}

void TBitmapCanvas::FreeContext() {
    if (!FDC) return;
    SetHandle(nullptr);
    if (FOldBitmap) SelectObject(FDC, FOldBitmap);
    DeleteDC(FDC);
    FDC = nullptr;
    FOldBitmap = nullptr;
}

// ---------------------------------------------------------------------------------------------

TBitmap::TBitmap() = default;

TBitmap::TBitmap(Integer AWidth, Integer AHeight) { SetSize(AWidth, AHeight); }

TBitmap::~TBitmap() {
    FCanvas.reset();
    FreeSection();
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(this);
        FCanvas->OnChange = [this](TObject*) { Changed(); };
    }
    return FCanvas.get();
}

void TBitmap::DetachCanvas() {
    if (FCanvas) FCanvas->FreeContext();
}

void TBitmap::FreeSection() {
    DetachCanvas();
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
    FBits = nullptr;
    FBottomUp = false;
    FWidth = FHeight = 0;
}

Integer TBitmap::RowBytes() const { return Integer(DibStride(uint32_t(FWidth), uint32_t(BitCountOf(FPixelFormat)))); }

void TBitmap::NewImage(Integer AWidth, Integer AHeight, TPixelFormat Format,
                       std::vector<RGBQUAD> Palette) {
    FreeSection();
    FPixelFormat = Format;
    int Bits = BitCountOf(Format);
    FPalette = Bits <= 8 ? (Palette.empty() ? DefaultPalette(Bits) : std::move(Palette))
                         : std::vector<RGBQUAD>{};
    if (AWidth <= 0 || AHeight <= 0) {
        // No pixels, but the other side is kept, so width and height can be set one at a time.
        FWidth = std::max(AWidth, 0);
        FHeight = std::max(AHeight, 0);
        return;
    }
    if (Int64(AWidth) * AHeight > MaxPixels) throw EOutOfMemory("Out of system resources");
    TDibInfo Info;
    Info.Header.biWidth = AWidth;
    Info.Header.biHeight = -AHeight;
    Info.Header.biBitCount = WORD(Bits);
    Info.Header.biClrUsed = DWORD(FPalette.size());
    std::copy(FPalette.begin(), FPalette.end(), Info.Colors);
    if (Format == TPixelFormat::pf16bit) {
        Info.Header.biCompression = BI_BITFIELDS;
        const DWORD Masks[3] = {0xF800, 0x07E0, 0x001F};
        std::memcpy(Info.Colors, Masks, sizeof(Masks));
    }
    void* Memory = nullptr;
    FHandle = CreateDIBSection(nullptr, Info.Info(), DIB_RGB_COLORS, &Memory, nullptr, 0);
    if (!FHandle) throw EOutOfMemory("Out of system resources");
    FBits = static_cast<Byte*>(Memory);
    FWidth = AWidth;
    FHeight = AHeight;
}

std::vector<uint32_t> TBitmap::Pixels32() {
    std::vector<uint32_t> Pixels(size_t(FWidth) * FHeight);
    if (Pixels.empty()) return Pixels;
    GdiFlushBitmap(FHandle);
    TDibInfo Info = Info32(FWidth, FHeight);
    GetDIBits(ScreenMeasureDC(), FHandle, 0, UINT(FHeight), Pixels.data(), Info.Info(), DIB_RGB_COLORS);
    return Pixels;
}

void TBitmap::SetPixels32(const std::vector<uint32_t>& Pixels) {
    if (Pixels.size() != size_t(FWidth) * FHeight || Pixels.empty()) return;
    DetachCanvas();
    if (FPixelFormat == TPixelFormat::pf32bit && !FBottomUp) {
        std::memcpy(FBits, Pixels.data(), Pixels.size() * 4);
    } else {
        TDibInfo Info = Info32(FWidth, FHeight);
        SetDIBits(ScreenMeasureDC(), FHandle, 0, UINT(FHeight), Pixels.data(), Info.Info(), DIB_RGB_COLORS);
    }
    Changed();
}

void TBitmap::SetSize(Integer AWidth, Integer AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight) return;
    std::vector<uint32_t> Old = Pixels32();
    Integer OldWidth = FWidth, OldHeight = FHeight;
    NewImage(AWidth, AHeight, FPixelFormat, FPalette);
    std::vector<uint32_t> New(size_t(AWidth) * AHeight, 0xFFFFFFFF);
    for (Integer Y = 0; Y < std::min(OldHeight, AHeight); ++Y)
        std::copy_n(Old.begin() + ptrdiff_t(Y) * OldWidth, std::min(OldWidth, AWidth),
                    New.begin() + ptrdiff_t(Y) * AWidth);
    SetPixels32(New);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == TPixelFormat::pfDevice || Value == TPixelFormat::pfCustom) Value = TPixelFormat::pf32bit;
    if (Value == FPixelFormat) return;
    std::vector<uint32_t> Pixels = Pixels32();
    NewImage(FWidth, FHeight, Value);
    SetPixels32(Pixels);
    Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat Value) {
    using enum TAlphaFormat;
    if (Value == FAlphaFormat) return;
    bool Convert = FPixelFormat == TPixelFormat::pf32bit && !Empty() &&
                   ((FAlphaFormat == afIgnored && Value == afDefined) ||
                    (FAlphaFormat == afDefined && Value == afIgnored));
    if (Convert) {
        std::vector<uint32_t> Pixels = Pixels32();
        for (uint32_t& P : Pixels) P = Value == afDefined ? Premultiply(P) : Unpremultiply(P);
        SetPixels32(Pixels);
    }
    FAlphaFormat = Value;
    Changed();
}

TColor TBitmap::TransparentColor() {
    if (FTransparentMode == TTransparentMode::tmFixed && FTransparentColor != clDefault)
        return FTransparentColor;
    if (Empty()) return clDefault;
    return Canvas()->Pixels(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
    FTransparentColor = Value;
    FTransparentMode = Value == clDefault ? TTransparentMode::tmAuto : TTransparentMode::tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (Value == FTransparentMode) return;
    FTransparentMode = Value;
    if (Value == TTransparentMode::tmAuto) FTransparentColor = clDefault;
    Changed();
}

void* TBitmap::ScanLine(Integer Row) {
    if (Row < 0 || Row >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
    // Sections of other depths are drawn through a copy in the DC: take them out so the rows
    // are current and writes to them are not overwritten.
    if (FPixelFormat == TPixelFormat::pf32bit) GdiFlushBitmap(FHandle);
    else DetachCanvas();
    Integer Index = FBottomUp ? FHeight - 1 - Row : Row;
    return FBits + ptrdiff_t(Index) * RowBytes();
}

HBITMAP TBitmap::Handle() {
    // Drawing on other depths goes through the DC's copy: write it back first.
    if (FHandle && FPixelFormat != TPixelFormat::pf32bit) GdiFlushBitmap(FHandle);
    return FHandle;
}

void TBitmap::SetHandle(HBITMAP Value) {
    if (Value == FHandle) return;
    FreeSection();
    FPalette.clear();
    DIBSECTION Section;
    int Size = Value ? GetObject(Value, sizeof(Section), &Section) : 0;
    if (Size == int(sizeof(DIBSECTION))) {
        FHandle = Value;
        FBits = static_cast<Byte*>(Section.dsBm.bmBits);
        FWidth = Section.dsBm.bmWidth;
        FHeight = Section.dsBm.bmHeight;
        FBottomUp = Section.dsBmih.biHeight > 0;
        FPixelFormat = FormatOfBits(Section.dsBmih.biBitCount, Section.dsBitfields[1]);
        if (Section.dsBmih.biBitCount <= 8) {
            // Reading one row in the section's own depth gives its colour table.
            TDibInfo Info;
            Info.Header.biWidth = FWidth;
            Info.Header.biHeight = -FHeight;
            Info.Header.biBitCount = Section.dsBmih.biBitCount;
            std::vector<Byte> Row(static_cast<size_t>(RowBytes()));
            GetDIBits(ScreenMeasureDC(), Value, 0, 1, Row.data(), Info.Info(), DIB_RGB_COLORS);
            FPalette.assign(Info.Colors, Info.Colors + (1 << Section.dsBmih.biBitCount));
        }
    } else if (Size > 0) {
        // A device bitmap: its pixels move into a section, the handle is freed.
        BITMAP Bm;
        GetObject(Value, sizeof(Bm), &Bm);
        TDibInfo Info = Info32(Bm.bmWidth, Bm.bmHeight);
        std::vector<uint32_t> Pixels(size_t(Bm.bmWidth) * Bm.bmHeight);
        GetDIBits(ScreenMeasureDC(), Value, 0, UINT(Bm.bmHeight), Pixels.data(), Info.Info(), DIB_RGB_COLORS);
        DeleteObject(Value);
        NewImage(Bm.bmWidth, Bm.bmHeight, Bm.bmBitsPixel == 1 ? TPixelFormat::pf1bit : TPixelFormat::pf32bit);
        SetPixels32(Pixels);
    }
    Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
    DetachCanvas();
    HBITMAP Result = FHandle;
    FHandle = nullptr;
    FreeSection();
    return Result;
}

void TBitmap::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TBitmap*>(Source)) {
        if (Other == this) return;
        NewImage(Other->FWidth, Other->FHeight, Other->FPixelFormat, Other->FPalette);
        if (!Empty()) {
            Other->DetachCanvas();
            for (Integer Y = 0; Y < FHeight; ++Y)
                std::memcpy(ScanLine(Y), Other->ScanLine(Y), size_t(RowBytes()));
        }
        FAlphaFormat = Other->FAlphaFormat;
        FTransparentMode = Other->FTransparentMode;
        FTransparentColor = Other->FTransparentColor;
        TGraphic::SetTransparent(Other->Transparent());
        Changed();
    } else if (!Source) {
        NewImage(0, 0, FPixelFormat);
        Changed();
    } else {
        TGraphic::Assign(Source);
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (Transparent() || FAlphaFormat != TAlphaFormat::afIgnored) return DrawTransparent(ACanvas, Rect, 255);
    StretchBlt(ACanvas->Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(),
               Canvas()->Handle(), 0, 0, FWidth, FHeight, DWORD(ACanvas->CopyMode()));
}

void TBitmap::DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte Opacity) {
    HDC Dest = ACanvas->Handle();
    if (FAlphaFormat != TAlphaFormat::afIgnored && FPixelFormat == TPixelFormat::pf32bit) {
        AlphaBlend(Dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Canvas()->Handle(), 0, 0,
                   FWidth, FHeight, {AC_SRC_OVER, 0, Opacity, AC_SRC_ALPHA});
        return;
    }
    if (!Transparent()) {
        AlphaBlend(Dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Canvas()->Handle(), 0, 0,
                   FWidth, FHeight, {AC_SRC_OVER, 0, Opacity, 0});
        return;
    }
    if (Opacity == 255) {
        TransparentBlt(Dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Canvas()->Handle(), 0,
                       0, FWidth, FHeight, ColorToRGB(TransparentColor()));
        return;
    }
    COLORREF Key = ColorToRGB(TransparentColor());
    uint32_t KeyPixel = GetBValue(Key) | (GetGValue(Key) << 8) | (uint32_t(GetRValue(Key)) << 16);
    std::vector<uint32_t> Pixels = Pixels32();
    for (uint32_t& P : Pixels) P = (P & 0xFFFFFF) == KeyPixel ? 0 : (P | 0xFF000000);
    DrawPremultiplied(Dest, Rect, Pixels, FWidth, FHeight, Opacity);
}

// ---------------------------------------------------------------------------------------------
// BMP files

void TBitmap::LoadFromStream(TStream* Stream) {
    std::vector<Byte> Data = ReadAll(Stream);
    LoadFromBytes(Data.data(), Data.size());
}

void TBitmap::LoadFromBytes(const Byte* Data, size_t Size) {
    size_t PixelOffset = 0;
    if (Size >= 14 && Data[0] == 'B' && Data[1] == 'M') {
        PixelOffset = ReadLE32(Data + 10);
        Data += 14;
        Size -= 14;
        if (PixelOffset < 14) throw EInvalidGraphic(InvalidBitmap);
        PixelOffset -= 14;
    }
    TDibHeader Header;
    if (ReadDibHeader(Data, Size, Header) != TDibCheck::Valid || Int64(Header.Width) * Header.Height > MaxPixels)
        throw EInvalidGraphic(InvalidBitmap);
    if (PixelOffset == 0) PixelOffset = Header.BitsOffset;
    if (PixelOffset > Size || (Size - PixelOffset) / Header.Stride < size_t(Header.Height))
        throw EInvalidGraphic(InvalidBitmap);
    const Byte* Rows = Data + PixelOffset;

    const DWORD* Masks = Header.Masks;
    const int BitCount = Header.BitCount;
    bool Standard = (BitCount == 16 && Masks[0] == 0xF800 && Masks[1] == 0x07E0 && Masks[2] == 0x001F) ||
                    (BitCount == 16 && Masks[0] == 0x7C00 && Masks[1] == 0x03E0 && Masks[2] == 0x001F) ||
                    (BitCount == 32 && Masks[0] == 0xFF0000 && Masks[1] == 0xFF00 && Masks[2] == 0xFF) ||
                    (BitCount != 16 && BitCount != 32);
    if (Standard) {
        NewImage(Header.Width, Header.Height, FormatOfBits(BitCount, Masks[1]), ReadDibColors(Data, Header));
        for (Integer Y = 0; Y < Header.Height; ++Y)
            std::memcpy(FBits + ptrdiff_t(Y) * Header.Stride,
                        Rows + ptrdiff_t(Header.TopDown ? Y : Header.Height - 1 - Y) * Header.Stride, Header.Stride);
    } else {
        // Other channel layouts are converted by the platform into a 32-bit image.
        TDibInfo Info;
        Info.Header.biWidth = Header.Width;
        Info.Header.biHeight = Header.TopDown ? -Header.Height : Header.Height;
        Info.Header.biBitCount = WORD(BitCount);
        Info.Header.biCompression = BI_BITFIELDS;
        std::memcpy(static_cast<void*>(Info.Colors), Masks, 3 * sizeof(DWORD));
        NewImage(Header.Width, Header.Height, TPixelFormat::pf32bit);
        SetDIBits(ScreenMeasureDC(), FHandle, 0, UINT(Header.Height), Rows, Info.Info(), DIB_RGB_COLORS);
    }
    FAlphaFormat = TAlphaFormat::afIgnored;
    Changed();
}

void TBitmap::SaveToStream(TStream* Stream) {
    int Bits = BitCountOf(FPixelFormat);
    Integer Stride = RowBytes();
    bool Fields = FPixelFormat == TPixelFormat::pf16bit;
    uint32_t TableSize = uint32_t(FPalette.size() * 4 + (Fields ? 12 : 0));
    uint32_t ImageSize = uint32_t(Stride) * uint32_t(FHeight);
    uint32_t Offset = 14 + 40 + TableSize;
    std::vector<Byte> Out;
    Out.reserve(Offset + ImageSize);
    Out.push_back('B'), Out.push_back('M');
    AppendLE32(Out, Offset + ImageSize), AppendLE32(Out, 0), AppendLE32(Out, Offset);
    AppendLE32(Out, 40), AppendLE32(Out, uint32_t(FWidth)), AppendLE32(Out, uint32_t(FHeight));
    AppendLE16(Out, 1), AppendLE16(Out, uint32_t(Bits)), AppendLE32(Out, Fields ? BI_BITFIELDS : BI_RGB);
    AppendLE32(Out, ImageSize), AppendLE32(Out, 3780), AppendLE32(Out, 3780);
    AppendLE32(Out, uint32_t(FPalette.size())), AppendLE32(Out, 0);
    if (Fields) AppendLE32(Out, 0xF800), AppendLE32(Out, 0x07E0), AppendLE32(Out, 0x001F);
    for (const RGBQUAD& C : FPalette) Out.insert(Out.end(), {C.rgbBlue, C.rgbGreen, C.rgbRed, 0});
    // afDefined premultiplied the pixels; the file keeps them as they were given.
    bool Straight = FPixelFormat == TPixelFormat::pf32bit && FAlphaFormat == TAlphaFormat::afDefined;
    for (Integer Y = FHeight - 1; Y >= 0; --Y) {
        const Byte* Row = static_cast<const Byte*>(ScanLine(Y));
        if (!Straight) {
            Out.insert(Out.end(), Row, Row + Stride);
            continue;
        }
        for (Integer X = 0; X < FWidth; ++X) AppendLE32(Out, Unpremultiply(ReadLE32(Row + 4 * X)));
    }
    Stream->WriteBuffer(Out.data(), Int64(Out.size()));
}
