#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <utility>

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

// Windows get their paint bottom first, each before its children, and one invalidated while the
// others paint gets it again in its turn.
TEST_F(PaintingTest, WindowsArePaintedBottomFirstAndAgainWhenInvalidatedMeanwhile) {
    std::vector<HWND> Painted;
    bool Again = true;
    HWND A = nullptr;
    const auto Logs = [&](bool InvalidatesA) -> THandler {
        return [&, InvalidatesA](HWND Wnd, UINT Msg, WPARAM, LPARAM, LRESULT&) {
            if (Msg != WM_PAINT) return false;
            Painted.push_back(Wnd);
            if (InvalidatesA && std::exchange(Again, false)) InvalidateRect(A, nullptr, FALSE);
            return false;
        };
    };
    A = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), FTop, Logs(false));
    HWND B = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 50, 50), FTop, Logs(true));
    HWND InB = Make(WS_CHILD | WS_VISIBLE, Bounds(5, 5, 10, 10), B, Logs(false));
    HWND C = Make(WS_CHILD | WS_VISIBLE, Bounds(20, 20, 50, 50), FTop, Logs(false));
    ProcessPendingMessages();
    EXPECT_EQ(Painted, (std::vector<HWND>{A, B, A, InB, C}));
}

// Siblings by the hundred thousand, stacked on one place as a form file's controls without bounds
// are, each get their paint once, and are made and destroyed without moving the others.
TEST_F(PaintingTest, AHundredThousandSiblingsArePaintedOnceEach) {
    constexpr int Count = 100000;
    int Paints = 0;
    THandler Counts = [&](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        Paints += Msg == WM_PAINT;
        return false;
    };
    HWND Parent = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 100, 100), FTop);
    for (int I = 0; I < Count; ++I)
        ASSERT_TRUE(CreateWindowEx(0, "Test", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 80, 40, Parent, nullptr,
                                   nullptr, &Counts));
    ProcessPendingMessages();
    EXPECT_EQ(Paints, Count);
    DestroyWindow(Parent);
    EXPECT_FALSE(GetWindow(FTop, GW_CHILD));
}

// Siblings are clipped against those near them only, and siblings stacked on one place against
// the first of them: the parent clipped to its children too.
TEST_F(PaintingTest, SiblingsAreClippedAgainstTheirNeighboursOnly) {
    constexpr int Count = 10000;
    const struct {
        const char* Case;
        std::function<RECT(int)> Place;
    } Layouts[] = {
        {"each in a place of its own", [](int I) { return Bounds(I % 100, I / 100, 1, 1); }},
        {"stacked on one place", [](int) { return Bounds(10, 10, 81, 41); }},
    };
    for (const auto& L : Layouts) {
        HWND Parent = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 100, 100), FTop);
        for (int I = 0; I < Count; ++I) {
            const RECT R = L.Place(I);
            ASSERT_TRUE(CreateWindowEx(0, "Test", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, R.Left, R.Top, R.Width(),
                                       R.Height(), Parent, nullptr, nullptr, nullptr));
        }
        const size_t Before = WindowsClippedAgainst();
        ProcessPendingMessages();
        // A walk of all those above each would look Count * Count / 2 times.
        EXPECT_LT(WindowsClippedAgainst() - Before, size_t(20 * Count)) << L.Case;
        DestroyWindow(Parent);
    }
}

// Overlapping siblings, some hidden and some reaching past their parent, each painted alone top
// first: a lower one leaves alone what the ones above it cover.
TEST_F(PaintingTest, EachSiblingPaintsOnlyWhereNoneAboveCoversIt) {
    HWND Parent = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 90, 90), FTop);
    struct TSibling {
        HWND Wnd;
        RECT Place;
        COLORREF Color;
        bool Shown;
    };
    std::vector<TSibling> Siblings;  // bottom first
    uint32_t Seed = 12345;
    const auto Next = [&](int Limit) {
        Seed = Seed * 1103515245 + 12345;
        return int((Seed >> 8) % uint32_t(Limit));
    };
    for (int I = 0; I < 300; ++I) {
        const RECT Place = Bounds(Next(110) - 10, Next(110) - 10, 1 + Next(I % 10 == 0 ? 60 : 12), 1 + Next(12));
        const COLORREF Color = RGB(I % 200 + 20, I / 200 * 100 + 20, 200);
        const bool Shown = I % 7 != 3;
        HWND W = Make(WS_CHILD | WS_CLIPSIBLINGS | (Shown ? WS_VISIBLE : 0), Place, Parent, Painter(Color));
        SetWindowPos(W, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Siblings.push_back({W, Place, Color, Shown});
    }
    ProcessPendingMessages();
    for (auto It = Siblings.rbegin(); It != Siblings.rend(); ++It)
        RedrawWindow(It->Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    for (int Y = 0; Y < 90; ++Y)
        for (int X = 0; X < 90; ++X) {
            COLORREF Expected = GetSysColor(COLOR_WINDOW);
            for (auto It = Siblings.rbegin(); It != Siblings.rend(); ++It)
                if (It->Shown && PtInRect(&It->Place, POINT{X, Y})) {
                    Expected = It->Color;
                    break;
                }
            ASSERT_EQ(WindowPixel(Parent, X, Y), Expected) << X << "," << Y;
        }
    DestroyWindow(Parent);
}

// A window far larger than its parent is painted, and a paint buffered, only where it shows.
TEST_F(PaintingTest, ThePaintRectangleIsWhatShowsOfTheUpdateRegion) {
    RECT Painted{};
    THandler Records = [&](HWND Wnd, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (Msg != WM_PAINT) return false;
        PAINTSTRUCT Ps;
        BeginPaint(Wnd, &Ps);
        Painted = Ps.rcPaint;
        EndPaint(Wnd, &Ps);
        R = 0;
        return true;
    };
    HWND Huge = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Bounds(-20, -30, 32767, 32767), FTop, Records);
    ProcessPendingMessages();
    EXPECT_EQ(Painted, Bounds(20, 30, 100, 100));
    RECT Part = Bounds(50, 60, 200, 200);
    InvalidateRect(Huge, &Part, FALSE);
    ProcessPendingMessages();
    EXPECT_EQ(Painted, Bounds(50, 60, 70, 70));
    Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 100, 50), FTop);  // over the top half
    InvalidateRect(Huge, nullptr, FALSE);
    ProcessPendingMessages();
    EXPECT_EQ(Painted, Bounds(20, 80, 100, 50));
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

// A window nothing shows has no pixels (WindowPixel answers CLR_INVALID) until something draws on
// it, and gives them up when it changes size hidden; shown, it is painted whole.
TEST_F(PaintingTest, AWindowNothingShowsHoldsNoPixelsUntilDrawnOn) {
    HWND Main = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 1920, 1080));
    SetWindowPos(Main, nullptr, 0, 0, 1280, 1024, SWP_NOZORDER | SWP_NOACTIVATE);
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(Main, 100, 100), CLR_INVALID);
    ReleaseDC(Main, GetDC(Main));
    EXPECT_NE(WindowPixel(Main, 100, 100), CLR_INVALID);
    SetWindowPos(Main, nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(WindowPixel(Main, 100, 100), CLR_INVALID);
    ShowWindow(Main, SW_SHOW);
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(Main, 100, 100), GetSysColor(COLOR_WINDOW));
    SetWindowPos(Main, nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(WindowPixel(Main, 100, 100), GetSysColor(COLOR_WINDOW));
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

// Resizing repaints only what it uncovers, unless the class redraws on that change of size or the
// caller discards the bits.
TEST_F(PaintingTest, AResizeInvalidatesTheUncoveredPartOrTheWholeClientArea) {
    WNDCLASSEX C;
    C.lpfnWndProc = HandlerProc;
    C.style = CS_HREDRAW;
    C.lpszClassName = "TestHRedraw";
    RegisterClassEx(&C);
    struct TCase {
        LPCSTR Class;
        int Cx, Cy;
        UINT Flags;
        RECT Expected;
    } Cases[] = {
        {"Test", 80, 70, 0, Bounds(0, 0, 80, 70)},              // wider and taller: the L-shaped strip
        {"Test", 80, 50, 0, Bounds(50, 0, 30, 50)},             // wider only
        {"Test", 40, 40, 0, RECT{}},                            // smaller: nothing
        {"Test", 80, 50, SWP_NOCOPYBITS, Bounds(0, 0, 80, 50)}, // bits discarded
        {"TestHRedraw", 80, 50, 0, Bounds(0, 0, 80, 50)},       // width changed: all
        {"TestHRedraw", 50, 60, 0, Bounds(0, 50, 50, 10)},      // only the height: the strip
    };
    for (const TCase& T : Cases) {
        SCOPED_TRACE(String(T.Class) + " " + std::to_string(T.Cx) + "x" + std::to_string(T.Cy));
        HWND W = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 50, 50), FTop, {}, 0, T.Class);
        ProcessPendingMessages();
        SetWindowPos(W, nullptr, 0, 0, T.Cx, T.Cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | T.Flags);
        RECT Update{};
        GetUpdateRect(W, &Update, FALSE);
        EXPECT_EQ(Update, T.Expected);
        if (T.Cx == 80 && T.Cy == 70 && !T.Flags) {
            HRGN Region = CreateRectRgn(0, 0, 0, 0);
            GetUpdateRgn(W, Region, FALSE);
            POINT Kept{10, 10};
            EXPECT_FALSE(PtInRegion(Region, Kept.X, Kept.Y));
            DeleteObject(Region);
        }
        DestroyWindow(W);
    }
}

// Records what a display back end is handed for the screen.
class TRecordingBackend final : public TDisplayBackend {
public:
    void* CreateNativeWindow(HWND Wnd, const RECT&, DWORD, DWORD) override { return Wnd; }
    void DestroyNativeWindow(void*) override {}
    void ShowNativeWindow(void*, bool, bool) override {}
    void MoveNativeWindow(void*, const RECT&) override {}
    void Present(void*, cairo_surface_t* Surface, const RECT&) override {
        cairo_surface_flush(Surface);
        Corner = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface));
    }
    void SetNativeOpacity(void*, BYTE Alpha) override { Opacity = Alpha; }
    void SetNativeShape(void*, const std::vector<RECT>* Rects) override {
        Shaped = Rects != nullptr;
        Shape = Rects ? *Rects : std::vector<RECT>{};
    }
    void CaptureNativeMouse(void* Native) override { Captured = Native; }
    bool PumpEvents(DWORD) override { return false; }
    bool SetClipboardText(const String&) override { return false; }
    bool GetClipboardText(String&) override { return false; }

    uint32_t Corner = 0;
    int Opacity = -1;
    bool Shaped = false;
    std::vector<RECT> Shape;
    void* Captured = nullptr;
};

TEST_F(PaintingTest, CaptureFollowsAWindowMovedToAnotherTopLevel) {
    TRecordingBackend Backend;
    SetDisplayBackend(&Backend);
    HWND A = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
    HWND B = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 0, 50, 50));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(5, 5, 10, 10), A);
    SetCapture(Child);
    EXPECT_EQ(Backend.Captured, static_cast<void*>(A));
    SetParent(Child, B);
    EXPECT_EQ(GetCapture(), Child);
    EXPECT_EQ(Backend.Captured, static_cast<void*>(B));
    ReleaseCapture();
    DestroyWindow(A);
    DestroyWindow(B);
    SetDisplayBackend(nullptr);
}

uint32_t PngPixel(const String& File, int X, int Y) {
    cairo_surface_t* S = cairo_image_surface_create_from_png(File.c_str());
    uint32_t P = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(S) +
                                                     Y * cairo_image_surface_get_stride(S) + X * 4);
    cairo_surface_destroy(S);
    return P;
}

TEST_F(PaintingTest, LayeredOpacityAndColourKeyReachTheScreenAndThePng) {
    TTempFolder Folder;
    TRecordingBackend Backend;
    SetDisplayBackend(&Backend);
    HWND W = Make(WS_POPUP, Bounds(200, 200, 20, 20), nullptr, Painter(Red), WS_EX_LAYERED);
    EXPECT_FALSE(SetLayeredWindowAttributes(FTop, 0, 128, LWA_ALPHA));  // not layered
    ASSERT_TRUE(SetLayeredWindowAttributes(W, 0, 128, LWA_ALPHA));
    ShowWindow(W, SW_SHOWNA);
    ProcessPendingMessages();
    EXPECT_EQ(Backend.Opacity, 128);             // the back end fades the window
    EXPECT_EQ(Backend.Corner, 0xFFFF0000u);      // and gets the pixels unfaded
    ASSERT_TRUE(WriteWindowToPng(W, Folder.File("faded.png")));
    EXPECT_EQ(PngPixel(Folder.File("faded.png"), 5, 5), 0x80800000u);  // premultiplied half red

    SetLayeredWindowAttributes(W, Red, 0, LWA_COLORKEY);
    ProcessPendingMessages();
    EXPECT_EQ(Backend.Opacity, 255);
    EXPECT_EQ(Backend.Corner, 0u);  // the key colour is see-through
    ASSERT_TRUE(WriteWindowToPng(W, Folder.File("keyed.png")));
    EXPECT_EQ(PngPixel(Folder.File("keyed.png"), 5, 5), 0u);
    DestroyWindow(W);
    SetDisplayBackend(nullptr);
}

TEST_F(PaintingTest, NativeWindowsAreShapedByTheirRegionAndLayeringAndHoldTheCapture) {
    TRecordingBackend Backend;
    SetDisplayBackend(&Backend);
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(200, 200, 20, 20), nullptr, Painter(Red));
    EXPECT_FALSE(Backend.Shaped);
    HRGN Expected = CreateEllipticRgn(0, 0, 20, 16);
    SetWindowRgn(W, CreateEllipticRgn(0, 0, 20, 16), TRUE);
    ASSERT_TRUE(Backend.Shaped);
    EXPECT_LT(Backend.Shape.size(), 16u);  // rows of equal runs are joined
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 20; ++X) {
            const bool Shown = std::any_of(Backend.Shape.begin(), Backend.Shape.end(),
                                           [&](const RECT& R) { return PtInRect(&R, POINT{X, Y}); });
            EXPECT_EQ(Shown, bool(PtInRegion(Expected, X, Y))) << X << "," << Y;
        }
    DeleteObject(Expected);
    SetWindowRgn(W, nullptr, TRUE);
    EXPECT_FALSE(Backend.Shaped);

    SetWindowLong(W, GWL_EXSTYLE, WS_EX_LAYERED);
    SetLayeredWindowAttributes(W, Red, 0, LWA_COLORKEY);
    ProcessPendingMessages();
    EXPECT_TRUE(Backend.Shaped);
    EXPECT_TRUE(Backend.Shape.empty());  // every pixel is the key
    SetLayeredWindowAttributes(W, 0, 100, LWA_ALPHA);
    ProcessPendingMessages();
    EXPECT_EQ(Backend.Shape, (std::vector<RECT>{Bounds(0, 0, 20, 20)}));
    SetWindowLong(W, GWL_EXSTYLE, 0);
    EXPECT_FALSE(Backend.Shaped);

    SetCapture(W);
    EXPECT_EQ(Backend.Captured, static_cast<void*>(W));
    ReleaseCapture();
    EXPECT_EQ(Backend.Captured, nullptr);
    DestroyWindow(W);
    SetDisplayBackend(nullptr);
}

TEST_F(PaintingTest, UpdateLayeredWindowShowsTheSourcePixelsWithTheirAlpha) {
    TTempFolder Folder;
    HWND W = Make(WS_POPUP | WS_VISIBLE, Bounds(200, 200, 10, 10), nullptr, {}, WS_EX_LAYERED);
    BITMAPINFO Info;
    Info.bmiHeader.biWidth = 30;
    Info.bmiHeader.biHeight = -20;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP Image = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    auto* Pixels = static_cast<uint32_t*>(Bits);
    for (int I = 0; I < 30 * 20; ++I) Pixels[I] = I % 30 < 15 ? 0xFF0000FFu : 0x40000040u;
    HDC Mem = CreateCompatibleDC(nullptr);
    HGDIOBJ Old = SelectObject(Mem, Image);
    POINT To{300, 310}, From{0, 0};
    SIZE Size{30, 20};
    BLENDFUNCTION Blend;
    Blend.AlphaFormat = AC_SRC_ALPHA;
    EXPECT_FALSE(UpdateLayeredWindow(W, nullptr, &To, &Size, Mem, &From, 0, nullptr, ULW_ALPHA));
    ASSERT_TRUE(UpdateLayeredWindow(W, nullptr, &To, &Size, Mem, &From, 0, &Blend, ULW_ALPHA));
    SelectObject(Mem, Old);
    DeleteDC(Mem);
    DeleteObject(Image);
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, Bounds(300, 310, 30, 20));
    String File = Folder.File("layered.png");
    ASSERT_TRUE(WriteWindowToPng(W, File));
    EXPECT_EQ(PngPixel(File, 2, 2), 0xFF0000FFu);
    EXPECT_EQ(PngPixel(File, 20, 2), 0x40000040u);
}

}  // namespace
