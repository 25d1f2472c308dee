#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "platform/forms/Graphics.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"

namespace {

// A picture every pixel format keeps: black, white and the primaries of the 16-colour palette.
void DrawPattern(TBitmap& Bitmap) {
    TCanvas* C = Bitmap.Canvas();
    C->Brush()->SetColor(clWhite);
    C->FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
    C->Brush()->SetColor(clBlack);
    C->FillRect(Rect(0, 0, 3, 2));
    C->SetPixels(Bitmap.Width() - 1, Bitmap.Height() - 1, clBlack);
    if (Bitmap.PixelFormat() == TPixelFormat::pf1bit) return;
    C->SetPixels(4, 1, clRed);
    C->SetPixels(5, 2, clLime);
    C->SetPixels(6, 3, clBlue);
}

std::vector<uint32_t> SavedAndLoaded(TBitmap& Bitmap, TBitmap& Loaded) {
    TMemoryStream Stream;
    Bitmap.SaveToStream(&Stream);
    Stream.SetPosition(0);
    Loaded.LoadFromStream(&Stream);
    return Loaded.Pixels32();
}

TEST(Bitmap, BmpRoundTripKeepsEveryPixelFormat) {
    using enum TPixelFormat;
    for (TPixelFormat Format : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
        TBitmap Bitmap;
        Bitmap.SetPixelFormat(Format);
        Bitmap.SetSize(13, 7);  // odd width: rows are padded
        DrawPattern(Bitmap);
        TBitmap Loaded;
        std::vector<uint32_t> Pixels = SavedAndLoaded(Bitmap, Loaded);
        EXPECT_EQ(Loaded.PixelFormat(), Format) << int(Format);
        EXPECT_EQ(Loaded.Width(), 13);
        EXPECT_EQ(Loaded.Height(), 7);
        std::vector<uint32_t> Original = Bitmap.Pixels32();
        for (size_t I = 0; I < Pixels.size(); ++I)
            ASSERT_EQ(Pixels[I] & 0xFFFFFF, Original[I] & 0xFFFFFF) << int(Format) << " pixel " << I;
        EXPECT_EQ(Loaded.Canvas()->Pixels(12, 6), clBlack);
        EXPECT_EQ(Loaded.Canvas()->Pixels(1, 1), clBlack);
        EXPECT_EQ(Loaded.Canvas()->Pixels(1, 2), clWhite);
    }
}

TEST(Bitmap, ReadsTopDownAndCoreHeaders) {
    // 2×2 24-bit, top-down (negative height): red, green / blue, white.
    std::vector<Byte> Dib = {40, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    TBitmap Bitmap;
    Bitmap.LoadFromBytes(Dib.data(), Dib.size());
    EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(1, 0), clLime);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 1), clBlue);
    // The same as a 12-byte core header with a 1-bit palette, bottom-up.
    std::vector<Byte> Core = {12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 255, 255, 255,
                              0x40, 0, 0, 0, 0x80, 0, 0, 0};
    Bitmap.LoadFromBytes(Core.data(), Core.size());
    EXPECT_EQ(Bitmap.PixelFormat(), TPixelFormat::pf1bit);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(1, 0), clBlack);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(1, 1), clWhite);
}

TEST(Bitmap, DamagedBmpRaisesAndKeepsThePicture) {
    TBitmap Good(6, 5);
    DrawPattern(Good);
    TMemoryStream Stream;
    Good.SaveToStream(&Stream);
    const Byte* Data = static_cast<const Byte*>(Stream.Memory());
    std::vector<Byte> Full(Data, Data + Stream.Size());
    auto Patched = [&](size_t At, std::vector<Byte> Bytes) {
        std::vector<Byte> Copy = Full;
        std::copy(Bytes.begin(), Bytes.end(), Copy.begin() + ptrdiff_t(At));
        return Copy;
    };
    const std::vector<std::vector<Byte>> Cases = {
        {},
        std::vector<Byte>(Full.begin(), Full.begin() + 20),   // header cut
        std::vector<Byte>(Full.begin(), Full.end() - 1),      // pixels cut
        Patched(28, {3, 0}),                                  // 3 bits per pixel
        Patched(30, {1, 0, 0, 0}),                            // RLE
        Patched(18, {0, 0, 0, 0}),                            // no width
        Patched(18, {0xFF, 0xFF, 0xFF, 0x7F}),                // absurd width
        Patched(18, {0, 0, 0, 4, 1, 0, 0, 0}),                // wide row, far more than the data
        Patched(10, {0xFF, 0xFF, 0, 0}),                      // pixels past the end
    };
    TBitmap Target(2, 2);
    for (size_t I = 0; I < Cases.size(); ++I) {
        EXPECT_THROW(Target.LoadFromBytes(Cases[I].data(), Cases[I].size()), EInvalidGraphic) << I;
        EXPECT_EQ(Target.Width(), 2) << I;
    }
}

TEST(Bitmap, SetSizeKeepsPixelsAndPixelFormatConverts) {
    TBitmap Bitmap(4, 4);
    Bitmap.Canvas()->Brush()->SetColor(clRed);
    Bitmap.Canvas()->FillRect(Rect(0, 0, 4, 4));
    Bitmap.SetSize(6, 3);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(3, 2), clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(5, 0), clWhite);
    Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(3, 2), clRed);
    const Byte* Row = static_cast<const Byte*>(Bitmap.ScanLine(0));
    EXPECT_EQ(Row[0], 0);    // blue
    EXPECT_EQ(Row[2], 255);  // red
    EXPECT_THROW(Bitmap.ScanLine(3), EInvalidGraphicOperation);

    TBitmap OneSideAtATime;
    OneSideAtATime.SetWidth(30);
    EXPECT_TRUE(OneSideAtATime.Empty());
    OneSideAtATime.SetHeight(20);
    EXPECT_EQ(OneSideAtATime.Width(), 30);
    EXPECT_EQ(OneSideAtATime.Height(), 20);
    EXPECT_EQ(OneSideAtATime.Canvas()->Pixels(29, 19), clWhite);
}

TEST(Bitmap, ScanLineWritesAreSeenByTheCanvasInEveryDepth) {
    for (TPixelFormat Format : {TPixelFormat::pf8bit, TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
        TBitmap Bitmap;
        Bitmap.SetPixelFormat(Format);
        Bitmap.SetSize(3, 3);
        Bitmap.Canvas()->Brush()->SetColor(clBlack);
        Bitmap.Canvas()->FillRect(Rect(0, 0, 3, 3));
        Byte* Row = static_cast<Byte*>(Bitmap.ScanLine(2));
        int Bytes = Format == TPixelFormat::pf8bit ? 1 : Format == TPixelFormat::pf24bit ? 3 : 4;
        std::memset(Row + Bytes, 0xFF, size_t(Bytes));  // pixel (1, 2): white, last palette entry
        EXPECT_EQ(Bitmap.Canvas()->Pixels(1, 2), clWhite) << int(Format);
        EXPECT_EQ(Bitmap.Canvas()->Pixels(1, 1), clBlack) << int(Format);
    }
}

TEST(Bitmap, AlphaFormatPremultipliesAndBlends) {
    TBitmap Source(2, 1);
    Source.SetPixels32({0x80FF0000, 0x00000000});  // half-transparent red, fully transparent
    Source.SetAlphaFormat(TAlphaFormat::afDefined);
    EXPECT_EQ(Source.Pixels32()[0], 0x80800000u);
    TBitmap Dest(2, 1);
    Dest.Canvas()->Brush()->SetColor(clBlue);
    Dest.Canvas()->FillRect(Rect(0, 0, 2, 1));
    Dest.Canvas()->Draw(0, 0, &Source);
    COLORREF Mixed = COLORREF(Dest.Canvas()->Pixels(0, 0));
    EXPECT_NEAR(GetRValue(Mixed), 128, 2);
    EXPECT_NEAR(GetBValue(Mixed), 127, 2);
    EXPECT_EQ(Dest.Canvas()->Pixels(1, 0), clBlue);
    // Saved as given, not premultiplied twice when loaded and defined again.
    TBitmap Loaded;
    std::vector<uint32_t> Saved = SavedAndLoaded(Source, Loaded);
    EXPECT_EQ(Saved[0], 0x80FF0000u);
    Loaded.SetAlphaFormat(TAlphaFormat::afDefined);
    EXPECT_EQ(Loaded.Pixels32(), Source.Pixels32());

    Source.SetAlphaFormat(TAlphaFormat::afIgnored);
    EXPECT_NEAR(double(Source.Pixels32()[0] >> 16 & 0xFF), 255, 1);
}

TEST(Bitmap, TransparentDrawingKeysOutAColour) {
    TBitmap Source(3, 3);
    Source.Canvas()->Brush()->SetColor(clFuchsia);
    Source.Canvas()->FillRect(Rect(0, 0, 3, 3));
    Source.Canvas()->SetPixels(1, 1, clGreen);
    Source.SetTransparent(true);
    EXPECT_EQ(Source.TransparentColor(), clFuchsia) << "tmAuto takes the bottom-left pixel";
    TBitmap Dest(3, 3);
    Dest.Canvas()->Draw(0, 0, &Source);
    EXPECT_EQ(Dest.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(Dest.Canvas()->Pixels(1, 1), clGreen);

    Source.SetTransparentColor(clGreen);
    EXPECT_EQ(Source.TransparentMode(), TTransparentMode::tmFixed);
    TBitmap Dest2(3, 3);
    Dest2.Canvas()->Draw(0, 0, &Source);
    EXPECT_EQ(Dest2.Canvas()->Pixels(0, 0), clFuchsia);
    EXPECT_EQ(Dest2.Canvas()->Pixels(1, 1), clWhite);

    TBitmap Half(3, 3);
    Half.Canvas()->Draw(0, 0, &Source, 128);
    COLORREF Mixed = COLORREF(Half.Canvas()->Pixels(0, 0));
    EXPECT_NEAR(GetGValue(Mixed), 127, 2);
    EXPECT_EQ(Half.Canvas()->Pixels(1, 1), clWhite);
}

TEST(Bitmap, StretchDrawAndAssign) {
    TBitmap Source(2, 2);
    Source.Canvas()->SetPixels(0, 0, clRed);
    TBitmap Dest(4, 4);
    Dest.Canvas()->StretchDraw(Rect(0, 0, 4, 4), &Source);
    EXPECT_EQ(Dest.Canvas()->Pixels(1, 1), clRed);
    EXPECT_EQ(Dest.Canvas()->Pixels(2, 2), clWhite);

    TBitmap Copy;
    Copy.Assign(&Source);
    Source.Canvas()->SetPixels(0, 0, clBlue);
    EXPECT_EQ(Copy.Canvas()->Pixels(0, 0), clRed) << "a copy has pixels of its own";
    EXPECT_EQ(Copy.Width(), 2);
    int Changes = 0;
    Copy.OnChange = [&](TObject*) { ++Changes; };
    Copy.Canvas()->SetPixels(1, 1, clBlue);
    EXPECT_EQ(Changes, 1) << "drawing on the canvas changes the bitmap";
    Copy.Assign(nullptr);
    EXPECT_TRUE(Copy.Empty());
}

TEST(Bitmap, HandlesAreAdoptedAndReleased) {
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP Device = CreateCompatibleBitmap(Screen, 5, 4);
    DeleteDC(Screen);
    TBitmap Bitmap;
    Bitmap.SetHandle(Device);
    EXPECT_EQ(Bitmap.Width(), 5);
    EXPECT_EQ(Bitmap.Height(), 4);
    Bitmap.Canvas()->SetPixels(4, 3, clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(4, 3), clRed);
    HBITMAP Released = Bitmap.ReleaseHandle();
    EXPECT_TRUE(Bitmap.Empty());
    BITMAP Info;
    ASSERT_GT(GetObject(Released, sizeof(Info), &Info), 0);
    EXPECT_EQ(Info.bmWidth, 5);
    EXPECT_TRUE(DeleteObject(Released));
}

TEST(Bitmap, LoadsFromResourcesAndFiles) {
    TBitmap Bitmap(7, 3);
    DrawPattern(Bitmap);
    TMemoryStream Stream;
    Bitmap.SaveToStream(&Stream);

    // A resource module made for the test: one bitmap resource with the file's bytes.
    auto Folder = std::filesystem::temp_directory_path() / ("canvas_res_" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    String Module = (Folder / "images.bin").string();
    SaveFileAtomically(Module, std::string_view("module"));
    HANDLE Update = BeginUpdateResource(Module.c_str(), FALSE);
    ASSERT_NE(Update, nullptr);
    ASSERT_TRUE(UpdateResource(Update, RT_BITMAP, "SAMPLE", 0, Stream.Memory(), DWORD(Stream.Size())));
    ASSERT_TRUE(EndUpdateResource(Update, FALSE));
    HMODULE Images = LoadLibraryEx(Module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(Images, nullptr);
    TBitmap Loaded;
    Loaded.LoadFromResourceName(Images, "sample");
    EXPECT_EQ(Loaded.Width(), 7);
    EXPECT_EQ(Loaded.Canvas()->Pixels(6, 2), clBlack);
    EXPECT_THROW(Loaded.LoadFromResourceName(Images, "MISSING"), EResNotFound);
    FreeLibrary(Images);

    String File = (Folder / "sample.bmp").string();
    Bitmap.SaveToFile(File);
    TBitmap FromFile;
    FromFile.LoadFromFile(File);
    EXPECT_EQ(FromFile.Pixels32(), Bitmap.Pixels32());
    std::filesystem::remove_all(Folder);
}

}  // namespace
