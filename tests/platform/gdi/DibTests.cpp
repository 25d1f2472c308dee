// DIB headers as every reader of bitmaps sees them, and the DIB calls on headers whose rows
// overflow 32 bits.
#include <climits>

#include "platform/gdi/Dib.h"
#include "platform/rtl/ByteOrder.h"
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

struct THeaderFields {
    uint32_t Size = 40;
    int32_t Width = 2;
    int32_t Height = 2;
    uint16_t BitCount = 24;
    uint32_t Compression = BI_RGB;
    uint32_t ColorsUsed = 0;
};

// A header as a file holds it, followed by Extra zero bytes (masks, colours).
std::vector<BYTE> HeaderBytes(const THeaderFields& F, size_t Extra) {
    std::vector<BYTE> B(F.Size + Extra, 0);
    WriteLE32(B.data(), F.Size);
    if (F.Size == 12) {
        WriteLE16(B.data() + 4, uint16_t(F.Width));
        WriteLE16(B.data() + 6, uint16_t(F.Height));
        WriteLE16(B.data() + 8, 1);
        WriteLE16(B.data() + 10, F.BitCount);
        return B;
    }
    WriteLE32(B.data() + 4, uint32_t(F.Width));
    WriteLE32(B.data() + 8, uint32_t(F.Height));
    WriteLE16(B.data() + 12, 1);
    WriteLE16(B.data() + 14, F.BitCount);
    WriteLE32(B.data() + 16, F.Compression);
    WriteLE32(B.data() + 32, F.ColorsUsed);
    return B;
}

TEST(DibStride, RowsArePaddedToFourBytesAndNeverWrap) {
    EXPECT_EQ(DibStride(1, 1), 4u);
    EXPECT_EQ(DibStride(13, 24), 40u);
    EXPECT_EQ(DibStride(33, 1), 8u);
    EXPECT_EQ(DibStride(0x08000000, 32), 0x20000000u);  // 2^32 bits: 0 in 32-bit arithmetic
    EXPECT_EQ(DibStride(0x7FFFFFFF, 24), 6442450944u);
}

TEST(DibHeader, LayoutOfEachHeaderKind) {
    struct TCase {
        const char* Name;
        THeaderFields Fields;
        size_t Extra;
        size_t Stride, ColorCount, ColorSize, TableOffset, BitsOffset;
    };
    const TCase Cases[] = {
        {"24-bit", {40, 13, 7, 24}, 0, 40, 0, 4, 40, 40},
        {"8-bit, two colours used", {40, 5, 1, 8, BI_RGB, 2}, 8, 8, 2, 4, 40, 48},
        {"4-bit, full table", {40, 8, 1, 4}, 64, 4, 16, 4, 40, 104},
        {"24-bit with a table to skip", {40, 1, 1, 24, BI_RGB, 3}, 0, 4, 0, 4, 40, 52},
        {"16-bit masks after the header", {40, 3, 1, 16, BI_BITFIELDS}, 12, 8, 0, 4, 52, 52},
        {"32-bit masks inside a V5 header", {124, 1, 1, 32, BI_BITFIELDS}, 0, 4, 0, 4, 124, 124},
        {"core header", {12, 2, 2, 1}, 6, 4, 2, 3, 12, 18},
    };
    for (const TCase& C : Cases) {
        std::vector<BYTE> Bytes = HeaderBytes(C.Fields, C.Extra);
        TDibHeader H;
        ASSERT_EQ(ReadDibHeader(Bytes.data(), Bytes.size(), H), TDibCheck::Valid) << C.Name;
        EXPECT_EQ(H.Width, C.Fields.Width) << C.Name;
        EXPECT_EQ(H.Stride, C.Stride) << C.Name;
        EXPECT_EQ(H.ColorCount, C.ColorCount) << C.Name;
        EXPECT_EQ(H.ColorSize, C.ColorSize) << C.Name;
        EXPECT_EQ(H.TableOffset, C.TableOffset) << C.Name;
        EXPECT_EQ(H.BitsOffset, C.BitsOffset) << C.Name;
    }
}

TEST(DibHeader, HeightSignMasksAndColours) {
    std::vector<BYTE> Bytes = HeaderBytes({40, 2, -3, 8, BI_RGB, 2}, 8);
    Bytes[40] = 0x10, Bytes[41] = 0x20, Bytes[42] = 0x30;  // blue, green, red of the first entry
    TDibHeader H;
    ASSERT_EQ(ReadDibHeader(Bytes.data(), Bytes.size(), H), TDibCheck::Valid);
    EXPECT_TRUE(H.TopDown);
    EXPECT_EQ(H.Height, 3);
    std::vector<RGBQUAD> Colors = ReadDibColors(Bytes.data(), H);
    ASSERT_EQ(Colors.size(), 2u);
    EXPECT_EQ(Colors[0].rgbBlue, 0x10);
    EXPECT_EQ(Colors[0].rgbRed, 0x30);

    // A V5 header holds red, green, blue and alpha masks from byte 40 on.
    Bytes = HeaderBytes({124, 1, 1, 32, BI_BITFIELDS}, 0);
    const DWORD Masks[4] = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
    for (int I = 0; I < 4; ++I) WriteLE32(Bytes.data() + 40 + 4 * I, Masks[I]);
    ASSERT_EQ(ReadDibHeader(Bytes.data(), Bytes.size(), H), TDibCheck::Valid);
    EXPECT_FALSE(H.TopDown);
    for (int I = 0; I < 4; ++I) EXPECT_EQ(H.Masks[I], Masks[I]) << I;

    // Without BI_BITFIELDS, 16 bits are 5-5-5.
    Bytes = HeaderBytes({40, 1, 1, 16}, 0);
    ASSERT_EQ(ReadDibHeader(Bytes.data(), Bytes.size(), H), TDibCheck::Valid);
    EXPECT_EQ(H.Masks[1], 0x03E0u);
}

TEST(DibHeader, DamagedAndUnsupportedHeaders) {
    using enum TDibCheck;
    struct TCase {
        const char* Name;
        THeaderFields Fields;
        size_t Extra;
        TDibCheck Expected;
    };
    const TCase Cases[] = {
        {"no width", {40, 0, 1, 24}, 0, Damaged},
        {"no height", {40, 1, 0, 24}, 0, Damaged},
        {"the most negative height", {40, 1, INT_MIN, 24}, 0, Damaged},
        {"header of an unknown size", {20, 1, 1, 24}, 20, Damaged},
        {"more colours than any table", {40, 1, 1, 8, BI_RGB, 257}, 257 * 4, Damaged},
        {"colour table cut", {40, 1, 1, 8}, 1020, Damaged},
        {"masks cut", {40, 1, 1, 16, BI_BITFIELDS}, 8, Damaged},
        {"width times depth past 32 bits", {40, 0x0AAAAAAB, 4, 24}, 0, Damaged},
        {"a row past 4 GiB", {40, 0x7FFFFFFF, 1, 32}, 0, Damaged},
        {"rows past 2 GiB together", {40, 0x08000000, 4, 32}, 0, Damaged},
        {"run-length encoded", {40, 1, 1, 8, BI_RLE8}, 1024, Unsupported},
        {"masks on 24 bits", {40, 1, 1, 24, BI_BITFIELDS}, 12, Unsupported},
        {"2 bits per pixel", {40, 1, 1, 2}, 16, Unsupported},
    };
    for (const TCase& C : Cases) {
        std::vector<BYTE> Bytes = HeaderBytes(C.Fields, C.Extra);
        TDibHeader H;
        EXPECT_EQ(ReadDibHeader(Bytes.data(), Bytes.size(), H), C.Expected) << C.Name;
    }
    std::vector<BYTE> Cut = HeaderBytes({40, 1, 1, 24}, 0);
    TDibHeader H;
    EXPECT_EQ(ReadDibHeader(Cut.data(), Cut.size() - 1, H), Damaged);
    EXPECT_EQ(ReadDibHeader(Cut.data(), 3, H), Damaged);
}

// The width and depth of the first header overflow 32 bits; the second fits, but is wider than
// a surface can be. Both are refused instead of writing past the bits.
TEST(DibCalls, RefuseRowsTheyCannotHold) {
    struct TInfo {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[1];
    };
    std::vector<BYTE> Bits(120000, 0);
    HDC Dc = CreateCompatibleDC(nullptr);
    HBITMAP Small = CreateCompatibleBitmap(Dc, 2, 2);
    for (LONG Width : {0x0AAAAAAB, 40000}) {
        TInfo I;
        I.Header.biWidth = Width;
        I.Header.biHeight = Width == 40000 ? 1 : 4;
        I.Header.biBitCount = 24;
        auto* Info = reinterpret_cast<BITMAPINFO*>(&I);
        void* Section = &I;
        EXPECT_EQ(CreateDIBSection(nullptr, Info, DIB_RGB_COLORS, &Section, nullptr, 0), nullptr) << Width;
        EXPECT_EQ(Section, nullptr);
        EXPECT_EQ(SetDIBitsToDevice(Dc, 0, 0, 2, 1, 0, 0, 0, 1, Bits.data(), Info, DIB_RGB_COLORS), 0) << Width;
        EXPECT_EQ(StretchDIBits(Dc, 0, 0, 2, 1, 0, 0, 2, 1, Bits.data(), Info, DIB_RGB_COLORS, SRCCOPY), 0) << Width;
        EXPECT_EQ(SetDIBits(Dc, Small, 0, 1, Bits.data(), Info, DIB_RGB_COLORS), 0) << Width;
    }
    DeleteObject(Small);
    DeleteDC(Dc);
}

}  // namespace
