#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/platform/user/UserFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 128, 0);

// Paints its update area in one colour, counting the paints.
THandler Painter(COLORREF Color, int* Paints = nullptr) {
    return [=](HWND Wnd, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_PAINT) return false;
        PAINTSTRUCT Ps;
        HDC Dc = BeginPaint(Wnd, &Ps);
        HBRUSH Brush = CreateSolidBrush(Color);
        RECT Client;
        GetClientRect(Wnd, &Client);
        FillRect(Dc, &Client, Brush);  // the DC keeps it inside the update region
        DeleteObject(Brush);
        EndPaint(Wnd, &Ps);
        if (Paints) ++*Paints;
        R = 0;
        return true;
    };
}

class PaintingTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        FTop = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), nullptr, {}, 0);
    }
    HWND FTop = nullptr;
};

TEST_F(PaintingTest, BeginPaintErasesWithTheClassBrushAndValidates) {
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(FTop, 50, 50), GetSysColor(COLOR_WINDOW));
    RECT Part = Bounds(10, 10, 20, 20);
    InvalidateRect(FTop, &Part, TRUE);
    RECT Update;
    EXPECT_TRUE(GetUpdateRect(FTop, &Update, FALSE));
    EXPECT_EQ(Update, Part);
    TMessageLog Log;
    ProcessPendingMessages();
    EXPECT_EQ(Log.Messages(FTop, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_FALSE(GetUpdateRect(FTop, &Update, FALSE));
    ValidateRect(FTop, nullptr);
    InvalidateRect(FTop, &Part, FALSE);
    ValidateRect(FTop, &Part);
    MSG Msg;
    EXPECT_FALSE(PeekMessage(&Msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintingTest, ParentsPaintBeforeChildrenAndClipChildrenKeepsTheirPixels) {
    for (DWORD Clip : {DWORD(0), DWORD(WS_CLIPCHILDREN)}) {
        int ChildPaints = 0;
        HWND Parent = Make(WS_CHILD | WS_VISIBLE | Clip, Bounds(0, 0, 100, 100), FTop, Painter(Red));
        HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(20, 20, 30, 30), Parent, Painter(Blue, &ChildPaints));
        ProcessPendingMessages();
        EXPECT_EQ(WindowPixel(Parent, 5, 5), Red);
        EXPECT_EQ(WindowPixel(Child, 5, 5), Blue);
        ChildPaints = 0;
        TMessageLog Log;
        InvalidateRect(Parent, nullptr, TRUE);
        ProcessPendingMessages();
        // With WS_CLIPCHILDREN the parent leaves the child's pixels alone; without it the parent
        // paints over the child, which paints again after it.
        EXPECT_EQ(WindowPixel(Child, 5, 5), Blue);
        EXPECT_EQ(ChildPaints, Clip ? 0 : 1);
        std::vector<HWND> Painted;
        for (auto& E : Log.Entries())
            if (E.Msg == WM_PAINT) Painted.push_back(E.Wnd);
        EXPECT_EQ(Painted, (Clip ? std::vector<HWND>{Parent} : std::vector<HWND>{Parent, Child}));
        DestroyWindow(Parent);
    }
}

TEST_F(PaintingTest, ClipSiblingsKeepsALowerSiblingOffAnUpperOne) {
    HWND Upper = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), FTop, Painter(Blue));
    HWND Lower = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Bounds(25, 25, 50, 50), FTop, Painter(Green));
    SetWindowPos(Upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ProcessPendingMessages();
    InvalidateRect(Lower, nullptr, TRUE);
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(FTop, 30, 30), Blue);   // the overlap stays the upper sibling's
    EXPECT_EQ(WindowPixel(FTop, 60, 60), Green);
}

TEST_F(PaintingTest, AWindowShapeClipsItsPainting) {
    HWND Round = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 40, 40), FTop, Painter(Red));
    SetWindowRgn(Round, CreateEllipticRgn(0, 0, 40, 40), TRUE);
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(Round, 20, 20), Red);
    EXPECT_EQ(WindowPixel(Round, 1, 1), GetSysColor(COLOR_WINDOW));  // outside the ellipse
}

TEST_F(PaintingTest, RedrawFlagsChooseChildrenAndPaintNow) {
    int ChildPaints = 0, ParentPaints = 0;
    HWND Parent = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 100, 100), FTop, Painter(Red, &ParentPaints));
    Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 10, 10), Parent, Painter(Blue, &ChildPaints));
    ProcessPendingMessages();
    ChildPaints = ParentPaints = 0;
    RedrawWindow(Parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(ParentPaints, 1);
    EXPECT_EQ(ChildPaints, 0);
    RedrawWindow(Parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(ParentPaints, 2);
    EXPECT_EQ(ChildPaints, 1);
    RedrawWindow(Parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    RedrawWindow(Parent, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    ProcessPendingMessages();
    EXPECT_EQ(ParentPaints, 2);
    EXPECT_EQ(ChildPaints, 2);
}

TEST_F(PaintingTest, SetRedrawFalseHoldsPaintingBack) {
    int Paints = 0;
    HWND W = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), FTop, Painter(Red, &Paints));
    ProcessPendingMessages();
    SendMessage(W, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(W, nullptr, TRUE);
    ProcessPendingMessages();
    EXPECT_EQ(Paints, 1);
    SendMessage(W, WM_SETREDRAW, TRUE, 0);
    EXPECT_TRUE(IsWindowVisible(W));
    RedrawWindow(W, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Paints, 2);
}

TEST_F(PaintingTest, ScrollingMovesPixelsAndInvalidatesWhatIsUncovered) {
    HDC Dc = GetDC(FTop);
    HBRUSH Brush = CreateSolidBrush(Red);
    RECT Spot = Bounds(10, 10, 10, 10);
    FillRect(Dc, &Spot, Brush);
    DeleteObject(Brush);
    ReleaseDC(FTop, Dc);
    ValidateRect(FTop, nullptr);
    RECT Uncovered;
    EXPECT_EQ(ScrollWindowEx(FTop, 0, 20, nullptr, nullptr, nullptr, &Uncovered, SW_INVALIDATE), SIMPLEREGION);
    EXPECT_EQ(Uncovered, Bounds(0, 0, 100, 20));
    EXPECT_EQ(WindowPixel(FTop, 15, 35), Red);
    RECT Update;
    GetUpdateRect(FTop, &Update, FALSE);
    EXPECT_EQ(Update, Uncovered);
}

TEST_F(PaintingTest, WindowDCsCoverTheFrameAndClientDCsStartInsideIt) {
    HWND Framed = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 50, 50), FTop, Painter(Blue));
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(Framed, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(WindowPixel(Framed, 1, 1), Blue);
    HDC Dc = GetWindowDC(Framed);
    EXPECT_EQ(WindowFromDC(Dc), Framed);
    SetPixel(Dc, 0, 0, Green);
    ReleaseDC(Framed, Dc);
    EXPECT_EQ(WindowPixel(Framed, 0, 0), Green);
}

TEST_F(PaintingTest, PrintSendsClientPrintingToEveryVisibleChild) {
    THandler PrintsRed = [](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
        if (Msg != WM_PRINTCLIENT) return false;
        RECT R;
        GetClientRect(Wnd, &R);
        HBRUSH Brush = CreateSolidBrush(Red);
        FillRect(reinterpret_cast<HDC>(WParam), &R, Brush);
        DeleteObject(Brush);
        return true;
    };
    Make(WS_CHILD | WS_VISIBLE, Bounds(30, 30, 20, 20), FTop, PrintsRed);
    HDC Screen = GetDC(nullptr);
    HDC Mem = CreateCompatibleDC(Screen);
    HBITMAP Bitmap = CreateCompatibleBitmap(Screen, 100, 100);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Old = SelectObject(Mem, Bitmap);
    SendMessage(FTop, WM_PRINT, reinterpret_cast<WPARAM>(Mem), PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
    EXPECT_EQ(GetPixel(Mem, 40, 40), Red);
    EXPECT_EQ(GetPixel(Mem, 10, 10), GetSysColor(COLOR_WINDOW));
    SelectObject(Mem, Old);
    DeleteObject(Bitmap);
    DeleteDC(Mem);
}

TEST_F(PaintingTest, AnyWindowCanBeWrittenToPng) {
    TTempFolder Folder;
    HWND Child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 37, 21), FTop, Painter(Green));
    String File = Folder.Path() + "/child.png";
    ASSERT_TRUE(WriteWindowToPng(Child, File));
    std::ifstream In(File, std::ios::binary);
    unsigned char Header[24];
    In.read(reinterpret_cast<char*>(Header), 24);
    ASSERT_TRUE(In);
    EXPECT_EQ(Header[1], 'P');
    EXPECT_EQ((Header[16] << 24) | (Header[17] << 16) | (Header[18] << 8) | Header[19], 37);
    EXPECT_EQ((Header[20] << 24) | (Header[21] << 16) | (Header[22] << 8) | Header[23], 21);
    EXPECT_EQ(WindowPixel(Child, 5, 5), Green);
}

TEST_F(PaintingTest, AHiddenWindowIsWrittenAsIfShown) {
    TTempFolder Folder;
    HWND Hidden = Make(WS_POPUP | WS_BORDER, Bounds(300, 300, 40, 30));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(5, 5, 10, 10), Hidden, Painter(Blue));
    ASSERT_TRUE(WriteWindowToPng(Hidden, Folder.File("hidden.png")));
    EXPECT_EQ(WindowPixel(Child, 2, 2), Blue);
    EXPECT_EQ(WindowPixel(Hidden, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(WindowPixel(Hidden, 30, 20), GetSysColor(COLOR_WINDOW));
    EXPECT_FALSE(IsWindowVisible(Hidden));
    MSG Msg;
    EXPECT_FALSE(PeekMessage(&Msg, Hidden, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintingTest, TheCaptionShowsWhetherTheWindowIsActive) {
    HWND A = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(200, 200, 200, 100));
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(A, 60, 10), GetSysColor(COLOR_ACTIVECAPTION));
    HWND B = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(500, 200, 200, 100));
    ProcessPendingMessages();
    EXPECT_EQ(GetActiveWindow(), B);
    EXPECT_EQ(WindowPixel(A, 60, 10), GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(WindowPixel(B, 60, 10), GetSysColor(COLOR_ACTIVECAPTION));
}

}  // namespace
