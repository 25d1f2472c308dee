// Bitmaps and DIB sections: where the pixels live, formats, and GetDIBits.
#include <cstring>

#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), White = RGB(255, 255, 255);

// BITMAPINFO with room for a 256-entry colour table.
struct TInfo {
    BITMAPINFOHEADER Header;
    RGBQUAD Colors[256];
    TInfo(int Width, int Height, int BitCount) {
        Header.biWidth = Width;
        Header.biHeight = Height;
        Header.biBitCount = WORD(BitCount);
    }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

class TDibs : public ::testing::Test {
protected:
    void TearDown() override {
        if (Dc) {
            SelectObject(Dc, Old);
            DeleteDC(Dc);
        }
        if (Dib) {
            EXPECT_TRUE(DeleteObject(Dib));
        }
    }
    void Make(TInfo& I) {
        Dib = CreateDIBSection(nullptr, I.Info(), DIB_RGB_COLORS, &Bits, nullptr, 0);
        ASSERT_NE(Dib, nullptr);
        ASSERT_NE(Bits, nullptr);
    }
    void Select() {
        Dc = CreateCompatibleDC(nullptr);
        Old = SelectObject(Dc, Dib);
    }
    BYTE* Row(int MemoryRow, int Stride) { return static_cast<BYTE*>(Bits) + MemoryRow * Stride; }

    HBITMAP Dib = nullptr;
    void* Bits = nullptr;
    HDC Dc = nullptr;
    HGDIOBJ Old = nullptr;
};

}  // namespace

TEST_F(TDibs, ThirtyTwoBitSectionsShareTheirBitsWithTheDC) {
    TInfo I(4, 3, 32);  // bottom-up
    Make(I);
    Select();
    auto* P = static_cast<uint32_t*>(Bits);
    P[0] = 0xFF0000FF;  // memory row 0 is the bottom row: blue at (0, 2)
    EXPECT_EQ(GetPixel(Dc, 0, 2), Blue);
    SetPixel(Dc, 3, 0, Red);  // the top row is the last in memory
    EXPECT_EQ(P[2 * 4 + 3], 0xFFFF0000u);
    BITMAP Bm;
    ASSERT_EQ(GetObject(Dib, sizeof(Bm), &Bm), int(sizeof(Bm)));
    EXPECT_EQ(Bm.bmBits, Bits);
    EXPECT_EQ(Bm.bmWidthBytes, 16);
    EXPECT_EQ(Bm.bmBitsPixel, 32);
    DIBSECTION Ds;
    ASSERT_EQ(GetObject(Dib, sizeof(Ds), &Ds), int(sizeof(Ds)));
    EXPECT_EQ(Ds.dsBmih.biHeight, 3);
}

TEST_F(TDibs, TopDownSectionsStartWithTheTopRow) {
    TInfo I(2, -2, 32);
    Make(I);
    Select();
    static_cast<uint32_t*>(Bits)[0] = 0xFFFF0000;
    EXPECT_EQ(GetPixel(Dc, 0, 0), Red);
}

TEST_F(TDibs, PalettedAndPackedSectionsAreReadOnSelectAndWrittenOnFlush) {
    struct TCase {
        int BitCount;
        std::vector<BYTE> RedPixelAtOrigin;  // first bytes of the top-down first row
    } Cases[] = {{1, {0x80}}, {4, {0x10}}, {8, {0x01}}, {16, {0x00, 0x7C}}, {24, {0x00, 0x00, 0xFF}}};
    for (const TCase& C : Cases) {
        TInfo I(8, -2, C.BitCount);
        I.Header.biClrUsed = C.BitCount <= 8 ? 2 : 0;
        I.Colors[0] = {255, 255, 255, 0};  // index 0 white, 1 red
        I.Colors[1] = {0, 0, 255, 0};
        Make(I);
        std::memcpy(Bits, C.RedPixelAtOrigin.data(), C.RedPixelAtOrigin.size());
        Select();
        EXPECT_EQ(GetPixel(Dc, 0, 0), Red) << C.BitCount;
        EXPECT_EQ(GetPixel(Dc, 0, 1), C.BitCount <= 8 ? White : RGB(0, 0, 0)) << C.BitCount;
        // Drawing reaches the bits at GdiFlush.
        RECT R{0, 1, 8, 2};
        FillRect(Dc, &R, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SetPixel(Dc, 0, 1, Red);
        GdiFlush();
        int Stride = ((8 * C.BitCount + 31) / 32) * 4;
        EXPECT_EQ(std::memcmp(Row(1, Stride), C.RedPixelAtOrigin.data(), C.RedPixelAtOrigin.size()), 0) << C.BitCount;
        SelectObject(Dc, Old);
        DeleteDC(Dc);
        Dc = nullptr;
        DeleteObject(Dib);
        Dib = nullptr;
    }
}

TEST_F(TDibs, BitfieldSectionsInAnotherByteOrderAreConverted) {
    TInfo I(2, -1, 32);
    I.Header.biCompression = BI_BITFIELDS;
    const uint32_t Masks[3] = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the lowest byte
    std::memcpy(I.Colors, Masks, sizeof(Masks));
    Make(I);
    static_cast<uint32_t*>(Bits)[0] = 0x000000FF;
    Select();
    EXPECT_EQ(GetPixel(Dc, 0, 0), Red);
    SetPixel(Dc, 1, 0, Blue);
    GdiFlush();
    EXPECT_EQ(static_cast<uint32_t*>(Bits)[1], 0x00FF0000u);
}

// GdiFlushBitmap writes back the drawing on one section; anything but a bitmap is refused.
TEST_F(TDibs, GdiFlushBitmapWritesBackOneSection) {
    TInfo I(2, -1, 24);
    Make(I);
    Select();
    SetPixel(Dc, 0, 0, Red);
    EXPECT_TRUE(GdiFlushBitmap(Dib));
    const BYTE RedBgr[3] = {0x00, 0x00, 0xFF};
    EXPECT_EQ(std::memcmp(Bits, RedBgr, 3), 0);
    EXPECT_FALSE(GdiFlushBitmap(reinterpret_cast<HBITMAP>(GetStockObject(WHITE_BRUSH))));
    EXPECT_FALSE(GdiFlushBitmap(nullptr));
}

TEST_F(TDibs, GetDIBitsReportsTheFormatAndConverts) {
    TInfo I(3, 2, 32);
    Make(I);
    Select();
    SetPixel(Dc, 0, 0, Red);  // top left
    TInfo Query(0, 0, 0);
    ASSERT_NE(GetDIBits(Dc, Dib, 0, 2, nullptr, Query.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(Query.Header.biWidth, 3);
    EXPECT_EQ(Query.Header.biBitCount, 32);
    TInfo Out(3, 2, 24);  // bottom-up rows of 12 bytes
    BYTE Data[24] = {};
    SelectObject(Dc, Old);
    EXPECT_EQ(GetDIBits(Dc, Dib, 0, 2, Data, Out.Info(), DIB_RGB_COLORS), 2);
    SelectObject(Dc, Dib);
    EXPECT_EQ(Data[12 + 2], 0xFF);  // the top row is second: red in its third byte
    EXPECT_EQ(Data[12 + 0], 0x00);
    EXPECT_EQ(Out.Header.biSizeImage, 24u);
}

TEST(TBitmaps, CompatibleBitmapsFollowTheSelectedBitmap) {
    HDC Dc = CreateCompatibleDC(nullptr);
    HBITMAP Mono = CreateCompatibleBitmap(Dc, 4, 4);  // a fresh memory DC holds a 1-bit bitmap
    BITMAP Bm;
    GetObject(Mono, sizeof(Bm), &Bm);
    EXPECT_EQ(Bm.bmBitsPixel, 1);
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP Colour = CreateCompatibleBitmap(Screen, 4, 4);
    GetObject(Colour, sizeof(Bm), &Bm);
    EXPECT_EQ(Bm.bmBitsPixel, 32);
    EXPECT_EQ(Bm.bmBits, nullptr);
    EXPECT_EQ(GetDeviceCaps(Screen, LOGPIXELSX), 96);
    HGDIOBJ Old = SelectObject(Dc, Colour);
    EXPECT_EQ(SelectObject(Screen, Colour), nullptr);  // only memory DCs hold bitmaps
    HDC Other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(Other, Colour), nullptr);  // and one at a time
    EXPECT_FALSE(DeleteObject(Colour));                // not while selected
    SelectObject(Dc, Old);
    EXPECT_TRUE(DeleteObject(Colour));
    EXPECT_TRUE(DeleteObject(Mono));
    DeleteDC(Other);
    DeleteDC(Screen);
    DeleteDC(Dc);
}

// Pixels are drawn by a library whose images end at 32,767 pixels a side: a larger bitmap is not
// made (and not filled before that is known).
TEST(TBitmaps, BitmapsTooLargeToDrawAreNotMade) {
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    for (const SIZE Size : {SIZE{32768, 10}, SIZE{10, 1000000}, SIZE{0x7FFFFFFF, 0x7FFFFFFF}}) {
        EXPECT_EQ(CreateCompatibleBitmap(Screen, Size.cx, Size.cy), nullptr);
        EXPECT_EQ(CreateBitmap(Size.cx, Size.cy, 1, 32, nullptr), nullptr);
    }
    DeleteDC(Screen);
}

TEST(TBitmaps, BitmapBitsRoundTrip) {
    const WORD Rows[2] = {0x80, 0x40};  // word-aligned 1-bit rows
    HBITMAP B = CreateBitmap(2, 2, 1, 1, Rows);
    WORD Back[2] = {};
    EXPECT_EQ(GetBitmapBits(B, sizeof(Back), Back), 4);
    EXPECT_EQ(Back[0], 0x80);
    EXPECT_EQ(Back[1], 0x40);
    DeleteObject(B);
}

TEST(TBitmaps, PngFilesOfBitmapsAndDCs) {
    HBITMAP B = CreateBitmap(3, 2, 1, 32, nullptr);
    String File = String(SHIPWRIGHT_BINARY_DIR "/gdi-bitmap-test.png");
    EXPECT_TRUE(GdiWritePng(B, File));
    EXPECT_FALSE(GdiWritePng(B, "/nonexistent-folder/x.png"));
    EXPECT_FALSE(GdiWritePng(HBITMAP(nullptr), File));
    std::remove(File.c_str());
    DeleteObject(B);
}
