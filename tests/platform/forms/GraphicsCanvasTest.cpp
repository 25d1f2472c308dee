#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/forms/Graphics.h"

namespace {

struct Canvas : ::testing::Test {
    TBitmap Bitmap{20, 20};
    TCanvas* C = Bitmap.Canvas();

    void SetUp() override {
        C->Brush()->SetColor(clWhite);
        C->FillRect(Rect(0, 0, 20, 20));
    }
};

TEST_F(Canvas, FillRectUsesBrushAndExcludesRightAndBottomEdges) {
    C->Brush()->SetColor(clRed);
    C->FillRect(Rect(2, 2, 5, 5));
    EXPECT_EQ(C->Pixels(2, 2), clRed);
    EXPECT_EQ(C->Pixels(4, 4), clRed);
    EXPECT_EQ(C->Pixels(5, 4), clWhite);
    EXPECT_EQ(C->Pixels(4, 5), clWhite);
}

TEST_F(Canvas, RectangleHasPenBorderAndBrushInside) {
    C->Pen()->SetColor(clBlue);
    C->Brush()->SetColor(clLime);
    C->Rectangle(2, 2, 8, 8);
    EXPECT_EQ(C->Pixels(2, 2), clBlue);
    EXPECT_EQ(C->Pixels(7, 7), clBlue);
    EXPECT_EQ(C->Pixels(4, 4), clLime);
    EXPECT_EQ(C->Pixels(8, 8), clWhite);
}

TEST_F(Canvas, ChangedObjectsReachTheDcBetweenCalls) {
    // A pen or brush changed after drawing must be selected again before the next drawing.
    C->Brush()->SetColor(clRed);
    C->FillRect(Rect(0, 0, 2, 2));
    C->Brush()->SetColor(clBlue);
    C->FillRect(Rect(2, 0, 4, 2));
    C->Pen()->SetColor(clRed);
    C->MoveTo(0, 5);
    C->LineTo(10, 5);
    C->Pen()->SetColor(clGreen);
    C->LineTo(10, 10);
    EXPECT_EQ(C->Pixels(0, 0), clRed);
    EXPECT_EQ(C->Pixels(2, 0), clBlue);
    EXPECT_EQ(C->Pixels(5, 5), clRed);
    EXPECT_EQ(C->Pixels(10, 7), clGreen);
    EXPECT_EQ(C->Pixels(10, 10), clWhite) << "LineTo leaves out its end point";
    EXPECT_EQ(C->PenPos(), Point(10, 10));
}

TEST_F(Canvas, PenModeAndClearBrush) {
    C->Brush()->SetColor(clRed);
    C->FillRect(Rect(0, 0, 10, 10));
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetColor(clBlack);
    C->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(C->Pixels(5, 5), clRed) << "a clear brush leaves the inside";
    C->Pen()->SetMode(TPenMode::pmNot);
    C->MoveTo(2, 2);
    C->LineTo(6, 2);
    EXPECT_EQ(C->Pixels(3, 2), TColor(0xFFFF00)) << "pmNot inverts red";
}

TEST_F(Canvas, PixelsAndShapes) {
    C->SetPixels(3, 4, clFuchsia);
    EXPECT_EQ(C->Pixels(3, 4), clFuchsia);
    EXPECT_EQ(C->Pixels(-1, 0), clNone);
    C->Pen()->SetColor(clBlack);
    C->Brush()->SetColor(clYellow);
    C->Ellipse(0, 0, 20, 20);
    EXPECT_EQ(C->Pixels(10, 10), clYellow);
    EXPECT_EQ(C->Pixels(0, 0), clWhite);
    C->Polygon({{0, 0}, {19, 0}, {0, 19}});
    EXPECT_EQ(C->Pixels(3, 3), clYellow);
    C->Brush()->SetColor(clGreen);
    C->FrameRect(Rect(12, 12, 18, 18));
    EXPECT_EQ(C->Pixels(12, 15), clGreen);
    EXPECT_EQ(C->Pixels(17, 17), clGreen);
    EXPECT_EQ(C->Pixels(14, 14), clYellow);
}

TEST_F(Canvas, FloodFillStopsAtBorderColour) {
    C->Pen()->SetColor(clBlack);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Rectangle(2, 2, 10, 10);
    C->Brush()->SetColor(clAqua);
    C->FloodFill(5, 5, clBlack, TFillStyle::fsBorder);
    EXPECT_EQ(C->Pixels(5, 5), clAqua);
    EXPECT_EQ(C->Pixels(3, 8), clAqua);
    EXPECT_EQ(C->Pixels(2, 2), clBlack);
    EXPECT_EQ(C->Pixels(12, 12), clWhite);
}

TEST_F(Canvas, CopyRectAndClipRect) {
    TBitmap Source(4, 4);
    Source.Canvas()->Brush()->SetColor(clNavy);
    Source.Canvas()->FillRect(Rect(0, 0, 4, 4));
    C->CopyRect(Rect(10, 10, 14, 14), Source.Canvas(), Rect(0, 0, 4, 4));
    EXPECT_EQ(C->Pixels(10, 10), clNavy);
    EXPECT_EQ(C->Pixels(13, 13), clNavy);
    EXPECT_EQ(C->Pixels(14, 14), clWhite);
    C->SetCopyMode(cmDstInvert);
    C->CopyRect(Rect(0, 0, 2, 2), Source.Canvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(C->Pixels(0, 0), clBlack);
    EXPECT_EQ(C->ClipRect(), Rect(0, 0, 20, 20));
}

TEST_F(Canvas, BrushCopyPutsTheBrushWhereTheBitmapHasTheColour) {
    TBitmap Glyph(4, 4);
    Glyph.Canvas()->Brush()->SetColor(clFuchsia);
    Glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
    Glyph.Canvas()->SetPixels(1, 1, clBlue);
    Glyph.Canvas()->SetPixels(3, 3, clNavy);
    C->Brush()->SetColor(clYellow);
    // The source's first three columns and rows, doubled.
    C->BrushCopy(Rect(10, 10, 16, 16), &Glyph, Rect(0, 0, 3, 3), clFuchsia);
    EXPECT_EQ(C->Pixels(10, 10), clYellow);
    EXPECT_EQ(C->Pixels(12, 12), clBlue);
    EXPECT_EQ(C->Pixels(13, 13), clBlue);
    EXPECT_EQ(C->Pixels(15, 15), clYellow);
    EXPECT_EQ(C->Pixels(16, 16), clWhite);
    EXPECT_EQ(C->Pixels(9, 9), clWhite);
}

TEST_F(Canvas, TextDrawsInFontColourWithinItsExtent) {
    C->Font()->SetColor(clRed);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TSize Extent = C->TextExtent("W");
    ASSERT_GT(Extent.cx, 3);
    ASSERT_GT(Extent.cy, 5);
    C->TextOut(1, 1, "W");
    bool Red = false;
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 20; ++X) {
            TColor P = C->Pixels(X, Y);
            if (P == clWhite) continue;
            // Antialiased ink may reach one pixel past the advance width.
            EXPECT_TRUE(X >= 1 && X <= 1 + Extent.cx && Y >= 1 && Y < 1 + Extent.cy) << X << "," << Y << " extent " << Extent.cx << "x" << Extent.cy;
            Red |= P == clRed;
        }
    EXPECT_TRUE(Red);
    EXPECT_EQ(C->PenPos(), Point(1 + Extent.cx, 1));
}

TEST_F(Canvas, HandleCarriesTheCanvasObjects) {
    C->Font()->SetColor(clRed);
    C->Brush()->SetColor(clYellow);
    C->Pen()->SetColor(clBlue);
    HDC Dc = C->Handle();
    EXPECT_EQ(GetTextColor(Dc), RGB(255, 0, 0));
    EXPECT_EQ(GetBkColor(Dc), RGB(255, 255, 0));
    ::Rectangle(Dc, 0, 0, 4, 4);
    EXPECT_EQ(C->Pixels(0, 0), clBlue);
    EXPECT_EQ(C->Pixels(2, 2), clYellow);
    LOGFONT Log;
    GetObject(GetCurrentObject(Dc, OBJ_FONT), sizeof(Log), &Log);
    EXPECT_STREQ(Log.lfFaceName, "Tahoma");
}

TEST_F(Canvas, TextRectFormats) {
    String Text = "Hello world, this is long";
    TRect R = Rect(0, 0, 1000, 0);
    C->TextRect(R, Text, {TTextFormats::tfCalcRect, TTextFormats::tfSingleLine});
    EXPECT_EQ(R.Width(), C->TextWidth(Text));
    EXPECT_EQ(R.Height(), C->TextHeight(Text));

    TRect Narrow = Rect(0, 0, 40, 20);
    C->TextRect(Narrow, Text, {TTextFormats::tfEndEllipsis, TTextFormats::tfModifyString, TTextFormats::tfSingleLine});
    EXPECT_NE(Text, "Hello world, this is long");
    EXPECT_EQ(Text.substr(Text.size() - 3), "...");

    // Clipped at the rectangle.
    TRect Clip = Rect(0, 0, 5, 20);
    C->Brush()->SetColor(clWhite);
    C->FillRect(Rect(0, 0, 20, 20));
    C->Font()->SetColor(clBlack);
    C->TextRect(Clip, 0, 0, "WWWW");
    for (int Y = 0; Y < 20; ++Y) EXPECT_EQ(C->Pixels(6, Y), clWhite);
}

TEST(CanvasFont, SizeAndHeightFollowPixelsPerInch) {
    struct Case { Integer Size, PixelsPerInch, Height; };
    for (Case T : {Case{8, 96, -11}, Case{9, 96, -12}, Case{10, 96, -13}, Case{8, 120, -13}, Case{12, 144, -24}}) {
        TFont Font;
        Font.SetPixelsPerInch(T.PixelsPerInch);
        Font.SetSize(T.Size);
        EXPECT_EQ(Font.Height(), T.Height) << T.Size << "pt at " << T.PixelsPerInch;
        EXPECT_EQ(Font.Size(), T.Size);
    }
}

TEST(CanvasFont, AssignCopiesAndTellsOnce) {
    TFont A, B;
    int Changes = 0;
    B.OnChange = [&](TObject*) { ++Changes; };
    A.SetName("Arial");
    A.SetStyle({TFontStyle::fsBold, TFontStyle::fsUnderline});
    A.SetColor(clRed);
    A.SetSize(12);
    B.Assign(&A);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(B.Name(), "Arial");
    EXPECT_EQ(B.Size(), 12);
    EXPECT_EQ(B.Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline}));
    EXPECT_EQ(B.Color(), clRed);
    LOGFONT Log;
    ASSERT_GT(GetObject(B.Handle(), sizeof(Log), &Log), 0);
    EXPECT_EQ(Log.lfWeight, FW_BOLD);
    EXPECT_EQ(Log.lfUnderline, 1);
    EXPECT_EQ(Log.lfHeight, -16);
    B.SetStyle({});
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(B.Style(), TFontStyles{});
}

// Fonts that look alike share one handle, which lives while any of them holds it; a font that
// changes takes another, and one adopted from another font is shared with it.
TEST(CanvasFont, FontsThatLookAlikeShareOneHandle) {
    auto A = std::make_unique<TFont>();
    TFont B, C;
    A->SetName("Arial");
    B.SetName("Arial");
    const HFONT Shared = A->Handle();
    EXPECT_EQ(B.Handle(), Shared);
    EXPECT_NE(C.Handle(), Shared);
    C.SetHandle(Shared);
    EXPECT_EQ(C.Name(), "Arial");
    A.reset();
    B.SetSize(20);
    EXPECT_NE(B.Handle(), Shared);
    LOGFONT Log;
    ASSERT_GT(GetObject(C.Handle(), sizeof(Log), &Log), 0) << "C still holds it";
    EXPECT_STREQ(Log.lfFaceName, "Arial");
}

TEST(CanvasFont, BoldTextIsWider) {
    TBitmap Bitmap(10, 10);
    TCanvas* C = Bitmap.Canvas();
    Integer Plain = C->TextWidth("Some text here");
    C->Font()->SetStyle({TFontStyle::fsBold});
    EXPECT_GT(C->TextWidth("Some text here"), Plain);
    C->Font()->SetSize(20);
    EXPECT_GT(C->TextHeight("X"), 20);
}

TEST(CanvasEvents, DrawingTellsChangingThenChanged) {
    TBitmap Bitmap(4, 4);
    String Log;
    Bitmap.Canvas()->OnChanging = [&](TObject*) { Log += "<"; };
    Bitmap.Canvas()->OnChange = [&](TObject*) { Log += ">"; };
    Bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
    Bitmap.Canvas()->TextExtent("x");
    EXPECT_EQ(Log, "<>");
}

TEST(CanvasLock, AnotherThreadWaitsForUnlock) {
    TBitmap Bitmap(4, 4);
    TCanvas* C = Bitmap.Canvas();
    C->Lock();
    C->Lock();
    EXPECT_EQ(C->LockCount(), 2);
    bool Locked = true;
    std::thread([&] { Locked = C->TryLock(); }).join();
    EXPECT_FALSE(Locked);
    C->Unlock();
    C->Unlock();
    std::thread([&] {
        Locked = C->TryLock();
        if (Locked) C->Unlock();
    }).join();
    EXPECT_TRUE(Locked);
}

TEST(CanvasHandle, WithoutDcRaises) {
    TCanvas C;
    EXPECT_THROW(C.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
    HDC Dc = CreateCompatibleDC(nullptr);
    C.SetHandle(Dc);
    EXPECT_NO_THROW(C.FillRect(Rect(0, 0, 1, 1)));
    C.SetHandle(nullptr);
    EXPECT_TRUE(DeleteDC(Dc));
}

}  // namespace
