// Blits: raster operations, stretching, 1-bit conversions, transparency and alpha, DIB sources.
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Red = RGB(255, 0, 0),
                   Blue = RGB(0, 0, 255);

// A second canvas to blit from.
class TBlits : public TCanvasFixture {
protected:
    void SetUp() override {
        TCanvasFixture::SetUp();
        Src = CreateCompatibleDC(Dc);
        SrcBitmap = CreateCompatibleBitmap(Screen(), 8, 8);
        OldSrc = SelectObject(Src, SrcBitmap);
        PatBlt(Src, 0, 0, 8, 8, BLACKNESS);
    }
    void TearDown() override {
        SelectObject(Src, OldSrc);
        DeleteDC(Src);
        DeleteObject(SrcBitmap);
        TCanvasFixture::TearDown();
    }
    void FillDest(COLORREF C) {
        HBRUSH B = CreateSolidBrush(C);
        RECT R{0, 0, W, H};
        FillRect(Dc, &R, B);
        DeleteObject(B);
    }

    HDC Src = nullptr;
    HBITMAP SrcBitmap = nullptr;
    HGDIOBJ OldSrc = nullptr;
};

}  // namespace

TEST_F(TBlits, BitBltCopiesExactlyTheAreaFromTheSourceOffset) {
    SetPixel(Src, 2, 3, Red);
    SetPixel(Src, 6, 6, Blue);
    BitBlt(Dc, 10, 10, 4, 4, Src, 2, 2, SRCCOPY);
    EXPECT_EQ(InkBox(), (RECT{10, 10, 14, 14}));
    EXPECT_EQ(Px(10, 11), Red);
    EXPECT_EQ(Count(Blue), 0);  // (6, 6) lies outside the 4x4 area
}

TEST_F(TBlits, RasterOperations) {
    // Pattern blue, source red, destination green + blue.
    const COLORREF P = Blue, S = Red, D = RGB(0, 255, 255);
    struct TCase {
        DWORD Rop;
        COLORREF Expected;
    } Cases[] = {{SRCCOPY, S},
                 {SRCPAINT, S | D},
                 {SRCAND, S & D},
                 {SRCINVERT, S ^ D},
                 {SRCERASE, S & ~D & 0xFFFFFF},
                 {NOTSRCCOPY, ~S & 0xFFFFFF},
                 {NOTSRCERASE, ~(S | D) & 0xFFFFFF},
                 {MERGECOPY, P & S},
                 {MERGEPAINT, (~S & 0xFFFFFF) | D},
                 {PATCOPY, P},
                 {PATINVERT, P ^ D},
                 {DSTINVERT, ~D & 0xFFFFFF},
                 {BLACKNESS, Black},
                 {WHITENESS, White}};
    PatBlt(Src, 0, 0, 8, 8, WHITENESS);
    HBRUSH SrcFill = CreateSolidBrush(S), Pattern = CreateSolidBrush(P);
    RECT R{0, 0, 8, 8};
    FillRect(Src, &R, SrcFill);
    HGDIOBJ OldBrush = SelectObject(Dc, Pattern);
    for (const TCase& C : Cases) {
        FillDest(D);
        BitBlt(Dc, 1, 1, 3, 3, Src, 0, 0, C.Rop);
        EXPECT_EQ(Px(2, 2), C.Expected) << std::hex << C.Rop;
        EXPECT_EQ(Px(4, 4), D);
    }
    SelectObject(Dc, OldBrush);
    DeleteObject(SrcFill), DeleteObject(Pattern);
}

TEST_F(TBlits, StretchBltRepeatsPixelsAndMirrors) {
    SetPixel(Src, 0, 0, Red);
    SetPixel(Src, 1, 0, Blue);
    StretchBlt(Dc, 0, 0, 4, 2, Src, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(Rows(Red, {0, 0, 4, 2}), (std::vector<std::string>{"##..", "##.."}));
    EXPECT_EQ(Rows(Blue, {0, 0, 4, 2}), (std::vector<std::string>{"..##", "..##"}));
    StretchBlt(Dc, 10, 0, 2, 1, Src, 2, 0, -2, 1, SRCCOPY);  // the source from x 2 back to 0, mirrored
    EXPECT_EQ(Px(10, 0), Blue);
    EXPECT_EQ(Px(11, 0), Red);
}

TEST_F(TBlits, OverlappingBlitOnTheSameSurfaceScrolls) {
    for (int X = 0; X < 10; ++X) SetPixel(Dc, X, 0, RGB(X * 20, 0, 0));
    BitBlt(Dc, 2, 0, 8, 1, Dc, 0, 0, SRCCOPY);
    for (int X = 2; X < 10; ++X) EXPECT_EQ(Px(X, 0), RGB((X - 2) * 20, 0, 0));
}

TEST_F(TBlits, MonochromeSourceTakesTheDestinationColours) {
    HBITMAP Mono = CreateBitmap(2, 1, 1, 1, nullptr);
    HDC M = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(M, Mono);
    SetPixel(M, 1, 0, White);
    EXPECT_EQ(GetPixel(M, 0, 0), Black);
    SetTextColor(Dc, Red);
    SetBkColor(Dc, Blue);
    BitBlt(Dc, 0, 0, 2, 1, M, 0, 0, SRCCOPY);
    EXPECT_EQ(Px(0, 0), Red);   // black bits take the text colour
    EXPECT_EQ(Px(1, 0), Blue);  // white bits the background colour
    // Colour to 1 bit: the source's background colour becomes white, the rest black.
    SetBkColor(Dc, Red);
    BitBlt(M, 0, 0, 2, 1, Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(M, 0, 0), White);
    EXPECT_EQ(GetPixel(M, 1, 0), Black);
    // A 1-bit target stores only black and white.
    SetPixel(M, 0, 0, RGB(200, 200, 200));
    EXPECT_EQ(GetPixel(M, 0, 0), White);
    SelectObject(M, Old);
    DeleteDC(M);
    DeleteObject(Mono);
}

TEST_F(TBlits, TransparentBltSkipsTheKeyColour) {
    PatBlt(Src, 0, 0, 8, 8, WHITENESS);
    SetPixel(Src, 1, 1, Red);
    FillDest(Blue);
    TransparentBlt(Dc, 0, 0, 8, 8, Src, 0, 0, 8, 8, White);
    EXPECT_EQ(Px(1, 1), Red);
    EXPECT_EQ(Count(Blue), W * H - 1);
}

TEST_F(TBlits, AlphaBlendConstantAndPerPixel) {
    BLENDFUNCTION Half{AC_SRC_OVER, 0, 128, 0};
    AlphaBlend(Dc, 0, 0, 4, 4, Src, 0, 0, 4, 4, Half);  // black at half over white
    EXPECT_NEAR(GetRValue(Px(1, 1)), 127, 1);
    // A premultiplied 32-bit source: alpha 0x80 red over white.
    BITMAPINFO Info{};
    Info.bmiHeader.biWidth = 1;
    Info.bmiHeader.biHeight = 1;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP Dib = CreateDIBSection(Dc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    *static_cast<uint32_t*>(Bits) = 0x80800000;
    HDC M = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(M, Dib);
    BLENDFUNCTION PerPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    EXPECT_TRUE(AlphaBlend(Dc, 10, 10, 1, 1, M, 0, 0, 1, 1, PerPixel));
    EXPECT_EQ(GetRValue(Px(10, 10)), 255);
    EXPECT_NEAR(GetGValue(Px(10, 10)), 127, 1);
    EXPECT_FALSE(AlphaBlend(Dc, 0, 0, 2, 2, M, 0, 0, 2, 2, PerPixel));  // outside the source
    SelectObject(M, Old);
    DeleteDC(M);
    DeleteObject(Dib);
}

TEST_F(TBlits, MaskBltChoosesTheOperationByMask) {
    HBITMAP Mask = CreateBitmap(2, 1, 1, 1, nullptr);
    HDC M = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(M, Mask);
    SetPixel(M, 0, 0, White);
    SelectObject(M, Old);
    DeleteDC(M);
    FillDest(Blue);
    MaskBlt(Dc, 0, 0, 2, 1, Src, 0, 0, Mask, 0, 0, MAKEROP4(SRCCOPY, 0x00AA0029 /* destination */));
    EXPECT_EQ(Px(0, 0), Black);  // mask bit 1: foreground operation
    EXPECT_EQ(Px(1, 0), Blue);
    DeleteObject(Mask);
}

// A blit's rectangle may reach far beyond anything an image can hold: what it does to the pixels
// the clip lets it change is what the whole rectangle would do there.
TEST_F(TBlits, RectanglesFarBeyondTheCanvasChangeItsPixelsAsAWholeWould) {
    constexpr int Huge = 1000000;
    HDC M = CreateCompatibleDC(Dc);  // a fresh memory DC: one black 1-bit pixel
    SetTextColor(Dc, Red);
    EXPECT_TRUE(StretchBlt(Dc, -Huge, -Huge, 2 * Huge, 2 * Huge, M, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(Count(Red), W * H);
    DeleteDC(M);

    FillDest(Blue);
    EXPECT_TRUE(PatBlt(Dc, -Huge, 5, 2 * Huge, Huge, DSTINVERT));
    EXPECT_EQ(InkBox(Blue), (RECT{0, 5, W, H}));

    PatBlt(Src, 0, 0, 8, 8, WHITENESS);
    SetPixel(Src, 1, 1, Red);
    FillDest(Blue);
    EXPECT_TRUE(TransparentBlt(Dc, -8, -8, 8 * Huge, 8 * Huge, Src, 0, 0, Huge, Huge, White));
    EXPECT_EQ(InkBox(Blue), (RECT{0, 0, 8, 8}));  // each source pixel eight wide: (1, 1) is the first on the canvas
    EXPECT_EQ(Px(0, 0), Red);

    // The mask lines up with the rectangle's left edge, off the canvas.
    HBITMAP Mask = CreateBitmap(2, 1, 1, 1, nullptr);
    M = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(M, Mask);
    SetPixel(M, 1, 0, White);
    SelectObject(M, Old);
    DeleteDC(M);
    PatBlt(Src, 0, 0, 8, 8, BLACKNESS);
    FillDest(Blue);
    EXPECT_TRUE(MaskBlt(Dc, -1, 0, Huge, 1, Src, 0, 0, Mask, 0, 0, MAKEROP4(SRCCOPY, 0x00AA0029)));
    EXPECT_EQ(InkBox(Blue), (RECT{0, 0, 1, 1}));
    DeleteObject(Mask);
}

TEST_F(TBlits, DibTransfersCountBottomUpRowsFromTheBottom) {
    // 2x2, 24 bits, bottom-up: the first row in memory is the lower one.
    struct {
        BITMAPINFOHEADER Header;
    } Info;
    Info.Header.biWidth = 2;
    Info.Header.biHeight = 2;
    Info.Header.biBitCount = 24;
    const BYTE Bits[16] = {0, 0, 255, 0, 0, 255, 0, 0,      // lower row: red, red
                           255, 0, 0, 255, 0, 0, 0, 0};     // upper row: blue, blue
    auto* BI = reinterpret_cast<const BITMAPINFO*>(&Info);
    EXPECT_EQ(StretchDIBits(Dc, 0, 0, 2, 2, 0, 0, 2, 2, Bits, BI, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(Px(0, 0), Blue);
    EXPECT_EQ(Px(0, 1), Red);
    EXPECT_EQ(SetDIBitsToDevice(Dc, 10, 0, 2, 1, 0, 0, 0, 2, Bits, BI, DIB_RGB_COLORS), 2);
    EXPECT_EQ(Px(10, 0), Red);  // ySrc 0 is the bottom row
    EXPECT_EQ(Px(10, 1), White);
}
