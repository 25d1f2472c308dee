// A white 32-bit canvas in a memory DC, and ways to look at its pixels.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

class TCanvasFixture : public ::testing::Test {
protected:
    void SetUp() override { Open(40, 30); }
    void TearDown() override { Close(); }

    void Open(int Width, int Height) {
        Close();
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateCompatibleBitmap(Screen(), Width, Height);
        Old = SelectObject(Dc, HGDIOBJ(Bitmap));
        RECT All{0, 0, Width, Height};
        FillRect(Dc, &All, HBRUSH(GetStockObject(WHITE_BRUSH)));
        W = Width, H = Height;
    }
    void Close() {
        if (!Dc) return;
        SelectObject(Dc, Old);
        DeleteDC(Dc);
        DeleteObject(HGDIOBJ(Bitmap));
        Dc = nullptr;
    }
    static HDC Screen() {
        static HDC S = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        return S;
    }

    COLORREF Px(int X, int Y) const { return GetPixel(Dc, X, Y); }
    // Rows of the canvas (or of a part), '#' where the pixel is Ink and '.' elsewhere.
    std::vector<std::string> Rows(COLORREF Ink, RECT Part = {0, 0, 0, 0}) const {
        if (Part.Right == 0) Part = {0, 0, W, H};
        std::vector<std::string> Out;
        for (int Y = Part.Top; Y < Part.Bottom; ++Y) {
            std::string Row;
            for (int X = Part.Left; X < Part.Right; ++X) Row += Px(X, Y) == Ink ? '#' : '.';
            Out.push_back(Row);
        }
        return Out;
    }
    // The smallest rectangle holding every pixel that differs from Background.
    RECT InkBox(COLORREF Background = RGB(255, 255, 255)) const {
        RECT B{W, H, 0, 0};
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                if (Px(X, Y) != Background) {
                    B.Left = std::min(B.Left, X), B.Top = std::min(B.Top, Y);
                    B.Right = std::max(B.Right, X + 1), B.Bottom = std::max(B.Bottom, Y + 1);
                }
        return B.Right == 0 ? RECT{} : B;
    }
    int Count(COLORREF C) const {
        int N = 0;
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X) N += Px(X, Y) == C;
        return N;
    }

    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    int W = 0, H = 0;
};

inline std::ostream& operator<<(std::ostream& Os, const RECT& R) {
    return Os << "{" << R.Left << "," << R.Top << "," << R.Right << "," << R.Bottom << "}";
}
