// Objects and DC state: creation, GetObject, selection, deletion, stock objects, surfaces.
#include "platform/gdi/GdiSurface.h"
#include "tests/platform/gdi/GdiTestSupport.h"

using TObjects = TCanvasFixture;

TEST_F(TObjects, GetObjectDescribesEachKind) {
    HPEN Pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
    LOGPEN Lp;
    ASSERT_EQ(GetObject(Pen, sizeof(Lp), &Lp), int(sizeof(Lp)));
    EXPECT_EQ(Lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(Lp.lopnColor, RGB(1, 2, 3));
    HPEN Wide = CreatePen(PS_DASH, 3, 0);  // wide simple pens are solid
    GetObject(Wide, sizeof(Lp), &Lp);
    EXPECT_EQ(Lp.lopnStyle, UINT(PS_SOLID));
    EXPECT_EQ(Lp.lopnWidth.X, 3);
    HBRUSH Hatch = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
    LOGBRUSH Lb;
    GetObject(Hatch, sizeof(Lb), &Lb);
    EXPECT_EQ(Lb.lbStyle, BS_HATCHED);
    EXPECT_EQ(Lb.lbHatch, UINT_PTR(HS_CROSS));
    HFONT Font = CreateFont(-13, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Arial");
    LOGFONT Lf;
    GetObject(Font, sizeof(Lf), &Lf);
    EXPECT_EQ(Lf.lfHeight, -13);
    EXPECT_STREQ(Lf.lfFaceName, "Arial");
    EXPECT_EQ(GetObject(Font, 0, nullptr), int(sizeof(LOGFONT)));
    EXPECT_EQ(GetObjectType(Pen), OBJ_PEN);
    EXPECT_EQ(GetObjectType(Dc), OBJ_MEMDC);
    for (HGDIOBJ O : std::initializer_list<HGDIOBJ>{Pen, Wide, Hatch, Font}) EXPECT_TRUE(DeleteObject(O));
    EXPECT_EQ(GetObjectType(Pen), 0u);
    EXPECT_FALSE(DeleteObject(Pen));
}

TEST_F(TObjects, SelectionReturnsThePreviousObjectAndHoldsItAlive) {
    HBRUSH B = CreateSolidBrush(RGB(1, 1, 1));
    HGDIOBJ Previous = SelectObject(Dc, B);
    EXPECT_EQ(Previous, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(Dc, OBJ_BRUSH), B);
    EXPECT_FALSE(DeleteObject(B));
    SelectObject(Dc, Previous);
    EXPECT_TRUE(DeleteObject(B));
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects stay
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
    EXPECT_EQ(SelectObject(Dc, nullptr), nullptr);
}

// Handles stay valid while thousands of others come and go in any order, and a deleted handle is
// no object any more.
TEST_F(TObjects, HandlesStayFoundWhileOthersComeAndGo) {
    std::vector<HBRUSH> Brushes;
    for (int I = 0; I < 5000; ++I) Brushes.push_back(CreateSolidBrush(RGB(I & 0xFF, 0, 0)));
    std::vector<size_t> Order(Brushes.size());
    for (size_t I = 0; I < Order.size(); ++I) Order[I] = (I * 7919) % Order.size();  // 7919 is prime
    for (size_t I = 0; I < Order.size(); I += 2) ASSERT_TRUE(DeleteObject(Brushes[Order[I]]));
    for (size_t I = 0; I < Order.size(); ++I)
        ASSERT_EQ(GetObjectType(Brushes[Order[I]]), I % 2 ? DWORD(OBJ_BRUSH) : 0u) << I;
    for (size_t I = 1; I < Order.size(); I += 2) EXPECT_TRUE(DeleteObject(Brushes[Order[I]]));
}

TEST_F(TObjects, DcBrushAndPenTakeTheirColoursFromTheDC) {
    SelectObject(Dc, GetStockObject(DC_BRUSH));
    SetDCBrushColor(Dc, RGB(9, 8, 7));
    PatBlt(Dc, 0, 0, 2, 2, PATCOPY);
    EXPECT_EQ(Px(0, 0), RGB(9, 8, 7));
    SelectObject(Dc, GetStockObject(WHITE_BRUSH));
}

TEST_F(TObjects, DeviceStateSettersReturnThePreviousValue) {
    EXPECT_EQ(SetBkMode(Dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(Dc, 99), 0);
    EXPECT_EQ(GetBkMode(Dc), TRANSPARENT);
    EXPECT_EQ(SetROP2(Dc, R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(SetStretchBltMode(Dc, HALFTONE), BLACKONWHITE);
    EXPECT_EQ(SetPolyFillMode(Dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetTextAlign(Dc, TA_RIGHT | TA_BASELINE), UINT(TA_LEFT | TA_TOP));
    EXPECT_EQ(GetTextAlign(Dc), UINT(TA_RIGHT | TA_BASELINE));
    EXPECT_EQ(SetBkColor(Dc, RGB(1, 2, 3)), RGB(255, 255, 255));
    EXPECT_EQ(GetMapMode(Dc), MM_TEXT);
    EXPECT_EQ(GetDeviceCaps(Dc, BITSPIXEL), 32);
}

TEST(TScreen, DpiAndSizeAreConfigurable) {
    HDC Screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    GdiSetScreen(800, 600, 120);
    EXPECT_EQ(GetDeviceCaps(Screen, LOGPIXELSY), 120);
    EXPECT_EQ(GetDeviceCaps(Screen, HORZRES), 800);
    GdiSetScreen(1920, 1080, 96);
    EXPECT_EQ(GetDeviceCaps(Screen, LOGPIXELSX), 96);
    DeleteDC(Screen);
    EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), nullptr);
}

TEST(TSurfaceDCs, DrawOnlyInsideTheirAreaWithTheirOrigin) {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 50);
    HDC Dc = GdiCreateSurfaceDC(S, {10, 20, 30, 40});
    RECT All{-100, -100, 100, 100};
    FillRect(Dc, &All, HBRUSH(GetStockObject(BLACK_BRUSH)));
    TGdiDCTarget T;
    ASSERT_TRUE(GdiGetDCTarget(Dc, T));
    EXPECT_EQ(T.Surface, S);
    EXPECT_EQ(T.Origin, (TPoint{10, 20}));
    cairo_rectangle_int_t E;
    cairo_region_get_extents(T.Clip, &E);
    EXPECT_EQ(E.x, 10);
    EXPECT_EQ(E.width, 20);
    RECT Box;
    GetClipBox(Dc, &Box);
    EXPECT_EQ(Box, (RECT{0, 0, 20, 20}));
    cairo_surface_flush(S);
    auto Pixel = [&](int X, int Y) {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(S) + Y * cairo_image_surface_get_stride(S))[X];
    };
    EXPECT_EQ(Pixel(10, 20), 0xFF000000u);
    EXPECT_EQ(Pixel(29, 39), 0xFF000000u);
    EXPECT_EQ(Pixel(30, 39), 0u);
    EXPECT_EQ(Pixel(9, 20), 0u);
    // The window manager narrows the area, e.g. to leave out a child window.
    HRGN Visible = CreateRectRgn(0, 0, 5, 5);
    GdiSetVisibleRegion(Dc, Visible);
    GetClipBox(Dc, &Box);
    EXPECT_EQ(Box, (RECT{0, 0, 5, 5}));
    DeleteObject(Visible);
    DeleteDC(Dc);
    cairo_surface_destroy(S);
}
