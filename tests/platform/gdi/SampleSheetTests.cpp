// Draws one of every primitive onto a sheet and writes it to a PNG file for looking at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/gdi/Gdi.h"

namespace {

constexpr COLORREF Navy = RGB(0, 0, 128), Teal = RGB(0, 128, 128), Orange = RGB(255, 140, 0);

HFONT Font(int Height, const char* Face, int Weight = FW_NORMAL, int Escapement = 0, bool Underline = false,
           bool Italic = false, bool StrikeOut = false) {
    return CreateFont(Height, 0, Escapement, Escapement, Weight, Italic, Underline, StrikeOut, DEFAULT_CHARSET, 0, 0, 0,
                      0, Face);
}

void Label(HDC Dc, int X, int Y, const char* Text) {
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, RGB(0, 0, 0));
    TextOut(Dc, X, Y, Text, -1);
}

void DrawShapes(HDC Dc) {
    HPEN Pen = CreatePen(PS_SOLID, 1, Navy);
    HBRUSH Brush = CreateSolidBrush(RGB(173, 216, 230));
    HGDIOBJ OldPen = SelectObject(Dc, Pen), OldBrush = SelectObject(Dc, Brush);
    Rectangle(Dc, 10, 20, 70, 60);
    RoundRect(Dc, 80, 20, 140, 60, 16, 16);
    Ellipse(Dc, 150, 20, 210, 60);
    POINT Star[5] = {{250, 20}, {265, 60}, {225, 35}, {275, 35}, {235, 60}};
    SetPolyFillMode(Dc, ALTERNATE);
    Polygon(Dc, Star, 5);
    POINT Star2[5] = {{310, 20}, {325, 60}, {285, 35}, {335, 35}, {295, 60}};
    SetPolyFillMode(Dc, WINDING);
    Polygon(Dc, Star2, 5);
    Pie(Dc, 350, 20, 410, 60, 410, 40, 380, 20);
    Chord(Dc, 420, 20, 480, 60, 480, 40, 420, 40);
    Arc(Dc, 490, 20, 550, 60, 550, 40, 490, 40);
    SelectObject(Dc, OldPen), SelectObject(Dc, OldBrush);
    DeleteObject(Pen), DeleteObject(Brush);
    Label(Dc, 10, 2, "Rectangle, RoundRect, Ellipse, Polygon (alternate, winding), Pie, Chord, Arc");
}

void DrawPens(HDC Dc) {
    const int Styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int I = 0; I < 5; ++I) {
        HPEN P = CreatePen(Styles[I], 1, Teal);
        HGDIOBJ Old = SelectObject(Dc, P);
        MoveToEx(Dc, 10, 90 + I * 6, nullptr);
        LineTo(Dc, 150, 90 + I * 6);
        SelectObject(Dc, Old);
        DeleteObject(P);
    }
    HPEN Wide = CreatePen(PS_SOLID, 6, Orange);
    HGDIOBJ Old = SelectObject(Dc, Wide);
    POINT Zig[4] = {{170, 120}, {200, 90}, {230, 120}, {260, 90}};
    Polyline(Dc, Zig, 4);
    SelectObject(Dc, GetStockObject(NULL_BRUSH));
    HPEN Frame = CreatePen(PS_INSIDEFRAME, 5, Navy);
    SelectObject(Dc, Frame);
    Rectangle(Dc, 280, 85, 340, 125);
    LOGBRUSH Lb{BS_SOLID, RGB(128, 0, 128), 0};
    HPEN Geo = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, 3, &Lb, 0, nullptr);
    SelectObject(Dc, Geo);
    MoveToEx(Dc, 360, 105, nullptr);
    LineTo(Dc, 540, 105);
    SelectObject(Dc, Old);
    SelectObject(Dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(Wide), DeleteObject(Frame), DeleteObject(Geo);
    Label(Dc, 10, 70, "Pen styles, wide Polyline, inside-frame pen, geometric dashed pen");
}

void DrawBrushes(HDC Dc) {
    for (int Hatch = HS_HORIZONTAL; Hatch <= HS_DIAGCROSS; ++Hatch) {
        HBRUSH B = CreateHatchBrush(Hatch, Navy);
        RECT R{10 + Hatch * 45, 150, 50 + Hatch * 45, 185};
        SetBkMode(Dc, OPAQUE);
        SetBkColor(Dc, RGB(255, 255, 200));
        FillRect(Dc, &R, B);
        DeleteObject(B);
    }
    static const WORD Checker[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
    HBITMAP Pattern = CreateBitmap(8, 8, 1, 1, Checker);
    HBRUSH B = CreatePatternBrush(Pattern);
    SetTextColor(Dc, Teal);
    SetBkColor(Dc, RGB(255, 255, 255));
    RECT R{290, 150, 340, 185};
    FillRect(Dc, &R, B);
    DeleteObject(B), DeleteObject(Pattern);
    TRIVERTEX V[2] = {{350, 150, 0xFF00, 0, 0, 0}, {450, 185, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT G{0, 1};
    GradientFill(Dc, V, 2, &G, 1, GRADIENT_FILL_RECT_H);
    TRIVERTEX T[3] = {{460, 185, 0xFF00, 0, 0, 0}, {510, 150, 0, 0xFF00, 0, 0}, {560, 185, 0, 0, 0xFF00, 0}};
    GRADIENT_TRIANGLE Tri{0, 1, 2};
    GradientFill(Dc, T, 3, &Tri, 1, GRADIENT_FILL_TRIANGLE);
    Label(Dc, 10, 132, "Hatch brushes, pattern brush, GradientFill (rectangle, triangle)");
}

void DrawRegionsAndBlits(HDC Dc) {
    HRGN A = CreateEllipticRgn(10, 210, 70, 260), B = CreateRectRgn(40, 220, 100, 250), C = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(C, A, B, RGN_XOR);
    HBRUSH Fill = CreateSolidBrush(Orange), Frame = CreateSolidBrush(Navy);
    FillRgn(Dc, C, Fill);
    FrameRgn(Dc, C, Frame, 1, 1);
    DeleteObject(A), DeleteObject(B), DeleteObject(C);

    HDC Memory = CreateCompatibleDC(Dc);
    BITMAPINFO Info{};
    Info.bmiHeader.biWidth = 40;
    Info.bmiHeader.biHeight = -40;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP Dib = CreateDIBSection(Dc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    auto* P = static_cast<uint32_t*>(Bits);
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X) {
            uint32_t Alpha = X * 255 / 39;
            P[Y * 40 + X] = (Alpha << 24) | ((Alpha * (Y * 6)) / 255 << 16) | (0 << 8) | Alpha;  // premultiplied
        }
    HGDIOBJ Old = SelectObject(Memory, Dib);
    BitBlt(Dc, 120, 215, 40, 40, Memory, 0, 0, SRCCOPY);
    StretchBlt(Dc, 170, 215, 80, 40, Memory, 0, 0, 40, 40, SRCCOPY);
    BLENDFUNCTION Blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(Dc, 260, 215, 40, 40, Memory, 0, 0, 40, 40, Blend);
    Blend = {AC_SRC_OVER, 0, 96, 0};
    AlphaBlend(Dc, 310, 215, 40, 40, Memory, 0, 0, 40, 40, Blend);
    RECT Inv{360, 215, 400, 255};
    FillRect(Dc, &Inv, Fill);
    InvertRect(Dc, &Inv);
    SelectObject(Memory, Old);
    DeleteObject(Dib);
    DeleteDC(Memory);
    DeleteObject(Fill), DeleteObject(Frame);
    Label(Dc, 10, 194, "Region XOR with frame, BitBlt, StretchBlt, AlphaBlend (per-pixel, constant), InvertRect");
}

void DrawText_(HDC Dc) {
    HFONT Fonts[4] = {Font(-12, "Tahoma"), Font(-14, "Times New Roman", FW_BOLD, 0, false, true),
                      Font(-13, "Courier New", FW_NORMAL, 0, false, false, true), Font(-12, "Segoe UI", FW_NORMAL, 0, true)};
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, RGB(0, 0, 0));
    const char* Samples[4] = {"Tahoma -12: The quick brown fox", "Times New Roman bold italic",
                              "Courier New -13 struck out", "Segoe UI underlined"};
    for (int I = 0; I < 4; ++I) {
        HGDIOBJ Old = SelectObject(Dc, Fonts[I]);
        TextOut(Dc, 10, 280 + I * 18, Samples[I], -1);
        SelectObject(Dc, Old);
    }
    HGDIOBJ Old = SelectObject(Dc, Fonts[0]);
    RECT Box{260, 280, 460, 340};
    FrameRect(Dc, &Box, HBRUSH(GetStockObject(GRAY_BRUSH)));
    char Wrapped[] = "DrawText wraps this line at word breaks and ends &with an ellipsis when too long";
    DrawText(Dc, Wrapped, -1, &Box, DT_WORDBREAK | DT_END_ELLIPSIS);
    RECT One{260, 345, 460, 362};
    FrameRect(Dc, &One, HBRUSH(GetStockObject(GRAY_BRUSH)));
    DrawText(Dc, "C:\\Program Files\\Some Folder\\Another\\file.txt", -1, &One, DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS);
    RECT Center{470, 280, 620, 320};
    FrameRect(Dc, &Center, HBRUSH(GetStockObject(GRAY_BRUSH)));
    DrawText(Dc, "Centred", -1, &Center, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SelectObject(Dc, Old);
    HFONT Rotated = Font(-14, "Arial", FW_NORMAL, 450);
    Old = SelectObject(Dc, Rotated);
    TextOut(Dc, 480, 258, "Rotated 45", -1);
    SelectObject(Dc, Old);
    for (HFONT F : Fonts) DeleteObject(F);
    DeleteObject(Rotated);
    Label(Dc, 10, 262, "Fonts, DrawText (word break, ellipsis, prefix, path ellipsis, centred), rotated text");
}

void DrawControls(HDC Dc) {
    int X = 10;
    auto Next = [&](int Width) { RECT R{X, 380, X + Width, 400}; X += Width + 6; return R; };
    RECT R = Next(60);
    DrawEdge(Dc, &R, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    R = Next(60);
    DrawEdge(Dc, &R, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    R = Next(60);
    DrawEdge(Dc, &R, EDGE_ETCHED, BF_RECT);
    R = Next(60);
    DrawFocusRect(Dc, &R);
    const std::pair<UINT, UINT> Controls[] = {
        {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED}, {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
        {DFC_BUTTON, DFCS_BUTTONPUSH},                 {DFC_CAPTION, DFCS_CAPTIONCLOSE},
        {DFC_CAPTION, DFCS_CAPTIONMIN},                {DFC_CAPTION, DFCS_CAPTIONMAX},
        {DFC_CAPTION, DFCS_CAPTIONRESTORE},            {DFC_SCROLL, DFCS_SCROLLUP},
        {DFC_SCROLL, DFCS_SCROLLDOWN},                 {DFC_SCROLL, DFCS_SCROLLLEFT},
        {DFC_SCROLL, DFCS_SCROLLRIGHT},                {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
        {DFC_MENU, DFCS_MENUCHECK},                    {DFC_MENU, DFCS_MENUARROW}};
    for (auto [Type, State] : Controls) {
        RECT C = Next(18);
        C.Bottom = C.Top + 18;
        DrawFrameControl(Dc, &C, Type, State);
    }
    Label(Dc, 10, 362, "DrawEdge (raised, sunken, etched), DrawFocusRect, DrawFrameControl");
}

void DrawIconSample(HDC Dc) {
    HBITMAP Mask = CreateBitmap(16, 16, 1, 1, nullptr), Color = CreateCompatibleBitmap(Dc, 16, 16);
    HDC M = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(M, Mask);
    PatBlt(M, 0, 0, 16, 16, WHITENESS);
    SelectObject(M, GetStockObject(BLACK_BRUSH));
    SelectObject(M, GetStockObject(BLACK_PEN));
    Ellipse(M, 0, 0, 16, 16);
    SelectObject(M, Color);
    PatBlt(M, 0, 0, 16, 16, BLACKNESS);
    HBRUSH Red = CreateSolidBrush(RGB(220, 0, 0));
    SelectObject(M, Red);
    SelectObject(M, GetStockObject(NULL_PEN));
    Ellipse(M, 0, 0, 17, 17);
    SelectObject(M, Old);
    DeleteDC(M);
    ICONINFO Info{TRUE, 0, 0, Mask, Color};
    HICON Icon = CreateIconIndirect(&Info);
    DrawIconEx(Dc, 10, 425, Icon, 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(Dc, 40, 425, Icon, 32, 32, 0, nullptr, DI_NORMAL);
    DestroyIcon(Icon);
    DeleteObject(Mask), DeleteObject(Color), DeleteObject(Red);
    Label(Dc, 10, 407, "DrawIconEx (natural size, stretched)");
}

}  // namespace

TEST(TSampleSheet, EveryPrimitiveWrittenToPng) {
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC Dc = CreateCompatibleDC(Screen);
    HBITMAP Sheet = CreateCompatibleBitmap(Screen, 640, 470);
    HGDIOBJ Old = SelectObject(Dc, Sheet);
    PatBlt(Dc, 0, 0, 640, 470, WHITENESS);
    HFONT LabelFont = Font(-11, "Tahoma");
    HGDIOBJ OldFont = SelectObject(Dc, LabelFont);
    DrawShapes(Dc);
    DrawPens(Dc);
    DrawBrushes(Dc);
    DrawRegionsAndBlits(Dc);
    DrawText_(Dc);
    SelectObject(Dc, LabelFont);
    DrawControls(Dc);
    DrawIconSample(Dc);
    String File = String(SHIPWRIGHT_BINARY_DIR "/gdi-sample-sheet.png");
    std::remove(File.c_str());
    EXPECT_TRUE(GdiWritePng(Dc, File));
    FILE* F = std::fopen(File.c_str(), "rb");
    ASSERT_NE(F, nullptr);
    unsigned char Magic[8] = {};
    EXPECT_EQ(std::fread(Magic, 1, 8, F), 8u);
    std::fclose(F);
    EXPECT_EQ(std::memcmp(Magic, "\x89PNG\r\n\x1a\n", 8), 0);
    SelectObject(Dc, OldFont);
    SelectObject(Dc, Old);
    DeleteObject(LabelFont);
    DeleteObject(Sheet);
    DeleteDC(Dc);
    DeleteDC(Screen);
}
