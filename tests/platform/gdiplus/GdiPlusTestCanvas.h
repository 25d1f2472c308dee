// A bitmap with a graphics on it for pixel tests, and colour comparison with a tolerance.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/gdiplus/GdiPlus.h"

struct TTestCanvas {
    GpBitmap* Bitmap = nullptr;
    GpGraphics* Graphics = nullptr;
    explicit TTestCanvas(int Width = 64, int Height = 64, ARGB Background = 0xFFFFFFFF) {
        GdipCreateBitmapFromScan0(Width, Height, 0, PixelFormat32bppARGB, nullptr, &Bitmap);
        GdipGetImageGraphicsContext(Bitmap, &Graphics);
        GdipGraphicsClear(Graphics, Background);
    }
    ~TTestCanvas() {
        GdipDeleteGraphics(Graphics);
        GdipDisposeImage(Bitmap);
    }
    ARGB At(int X, int Y) const {
        ARGB C = 0;
        GdipBitmapGetPixel(Bitmap, X, Y, &C);
        return C;
    }
};

// Every channel within Tolerance.
inline ::testing::AssertionResult ColorNear(ARGB Actual, ARGB Expected, int Tolerance) {
    for (int Shift : {24, 16, 8, 0})
        if (std::abs(int((Actual >> Shift) & 0xFF) - int((Expected >> Shift) & 0xFF)) > Tolerance) {
            char Text[64];
            std::snprintf(Text, sizeof Text, "0x%08X is not 0x%08X within %d", Actual, Expected, Tolerance);
            return ::testing::AssertionFailure() << Text;
        }
    return ::testing::AssertionSuccess();
}
