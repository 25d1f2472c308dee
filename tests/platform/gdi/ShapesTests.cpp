#include "tests/platform/gdi/GdiTestSupport.h"

using TShapes = TCanvasFixture;

constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Red = RGB(255, 0, 0);

TEST_F(TShapes, FillRectLeavesRightAndBottomEdges) {
    HBRUSH B = CreateSolidBrush(Red);
    RECT R{2, 3, 6, 5};
    FillRect(Dc, &R, B);
    EXPECT_EQ(InkBox(), (RECT{2, 3, 6, 5}));
    EXPECT_EQ(Count(Red), 8);
    DeleteObject(HGDIOBJ(B));
}

TEST_F(TShapes, RectangleOutlineAndFill) {
    HBRUSH B = CreateSolidBrush(Red);
    SelectObject(Dc, HGDIOBJ(B));
    Rectangle(Dc, 1, 1, 6, 5);
    std::vector<std::string> Expected = {
        ".......",
        ".#####.",
        ".#...#.",
        ".#...#.",
        ".#####.",
        ".......",
    };
    EXPECT_EQ(Rows(Black, {0, 0, 7, 6}), Expected);
    EXPECT_EQ(Count(Red), 3 * 2);
    SelectObject(Dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(HGDIOBJ(B));
}

TEST_F(TShapes, LineToLeavesItsEndPoint) {
    MoveToEx(Dc, 1, 1, nullptr);
    LineTo(Dc, 5, 1);
    LineTo(Dc, 5, 4);
    std::vector<std::string> Expected = {
        ".......",
        ".#####.",
        ".....#.",
        ".....#.",
        ".......",
    };
    EXPECT_EQ(Rows(Black, {0, 0, 7, 5}), Expected);
    POINT P;
    GetCurrentPositionEx(Dc, &P);
    EXPECT_EQ(P, (POINT{5, 4}));
}
