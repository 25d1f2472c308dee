#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/DwmApi.h"
#include "platform/win/Library.h"
#include "tests/platform/user/UserFixture.h"

namespace {

class SystemTest : public TUserTest {};

TEST_F(SystemTest, OneMonitorAnswersForPointsRectanglesAndWindows) {
    HMONITOR M = MonitorFromPoint({10, 10}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(MonitorFromPoint({-500, 10}, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromPoint({-500, 10}, MONITOR_DEFAULTTONEAREST), M);
    RECT R = Bounds(1900, 1000, 100, 100);
    EXPECT_EQ(MonitorFromRect(&R, MONITOR_DEFAULTTONULL), M);
    HWND W = Make(WS_POPUP, Bounds(5, 5, 10, 10));
    EXPECT_EQ(MonitorFromWindow(W, MONITOR_DEFAULTTONULL), M);
    MONITORINFO Info;
    ASSERT_TRUE(GetMonitorInfo(M, &Info));
    EXPECT_EQ(Info.rcMonitor, RECT(0, 0, 1920, 1080));
    EXPECT_EQ(Info.rcWork, RECT(0, 0, 1920, 1040));
    EXPECT_EQ(Info.dwFlags, MONITORINFOF_PRIMARY);
    RECT Work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0));
    EXPECT_EQ(Work, Info.rcWork);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
}

TEST_F(SystemTest, SystemParametersAnswerTheCommonValues) {
    UINT Lines = 0;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0));
    EXPECT_EQ(Lines, 3u);
    BOOL Animation = TRUE;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &Animation, 0));
    EXPECT_FALSE(Animation);
    NONCLIENTMETRICS Metrics;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0));
    EXPECT_STREQ(Metrics.lfMessageFont.lfFaceName, "Tahoma");
    EXPECT_EQ(Metrics.lfCaptionFont.lfWeight, FW_BOLD);
    EXPECT_FALSE(SystemParametersInfo(0xFFFF, 0, &Lines, 0));
}

// Frame, caption, menu and scroll-bar metrics and the interface fonts follow the screen's dpi.
TEST_F(SystemTest, MetricsAndFontsFollowTheScreensResolution) {
    const std::vector<TMonitorArea> Before = GetMonitors();
    const auto Answers = [] {
        NONCLIENTMETRICS Metrics;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
        RECT Window{0, 0, 100, 100};
        AdjustWindowRectEx(&Window, WS_OVERLAPPEDWINDOW, FALSE, 0);
        return std::vector<int>{GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXVSCROLL),
                                GetSystemMetrics(SM_CXFRAME),   GetSystemMetrics(SM_CXSIZE),
                                Metrics.iCaptionHeight,         int(Metrics.lfCaptionFont.lfHeight),
                                int(Metrics.lfMessageFont.lfHeight), -Window.Top};
    };
    const std::vector<int> At96 = Answers();
    SetMonitors({{Bounds(0, 0, 3840, 2160), Bounds(0, 0, 3840, 2080), 192}});
    const std::vector<int> At192 = Answers();
    SetMonitors(Before);
    EXPECT_EQ(At96, (std::vector<int>{19, 17, 4, 18, 18, -11, -11, 23}));
    EXPECT_EQ(At192, (std::vector<int>{38, 34, 8, 36, 36, -22, -22, 46}));
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1) << "a border line stays one pixel";
}

TEST_F(SystemTest, OnOffSettingsAreWrittenAndAnnounced) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    TMessageLog Log;
    ASSERT_TRUE(SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<LPVOID>(TRUE), SPIF_SENDCHANGE));
    BOOL Animation = FALSE;
    SystemParametersInfo(SPI_GETMENUANIMATION, 0, &Animation, 0);
    EXPECT_TRUE(Animation);
    ASSERT_EQ(Log.Messages(W, {WM_SETTINGCHANGE}).size(), 1u);
    EXPECT_EQ(Log.Entries().back().WParam, SPI_SETMENUANIMATION);
    SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0);
    SystemParametersInfo(SPI_GETMENUANIMATION, 0, &Animation, 0);
    EXPECT_FALSE(Animation);
    EXPECT_EQ(Log.Messages(W, {WM_SETTINGCHANGE}).size(), 1u);
}

TEST_F(SystemTest, HighContrastIsOffUntilSwitchedOn) {
    HIGHCONTRAST Info;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETHIGHCONTRAST, sizeof(Info), &Info, 0));
    EXPECT_EQ(Info.dwFlags & HCF_HIGHCONTRASTON, 0u);
    HIGHCONTRAST On;
    On.dwFlags = HCF_HIGHCONTRASTON;
    ASSERT_TRUE(SystemParametersInfo(SPI_SETHIGHCONTRAST, sizeof(On), &On, 0));
    ASSERT_TRUE(SystemParametersInfo(SPI_GETHIGHCONTRAST, sizeof(Info), &Info, 0));
    EXPECT_NE(Info.dwFlags & HCF_HIGHCONTRASTON, 0u);
    HIGHCONTRAST Off;
    SystemParametersInfo(SPI_SETHIGHCONTRAST, sizeof(Off), &Off, 0);
    HIGHCONTRAST Short;
    Short.cbSize = 4;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETHIGHCONTRAST, 4, &Short, 0)) << "a record too small is refused";
}

TEST_F(SystemTest, MessageIconsAreRealSharedIconsOfTheSizeAsked) {
    const auto WidthOf = [](HICON Icon) {
        ICONINFO Info;
        if (!GetIconInfo(Icon, &Info)) return 0;
        BITMAP Bits;
        GetObject(Info.hbmColor, sizeof(Bits), &Bits);
        DeleteObject(Info.hbmColor);
        DeleteObject(Info.hbmMask);
        return int(Bits.bmWidth);
    };
    for (LPCSTR Id : {IDI_ERROR, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION}) {
        const HICON Large = LoadIcon(nullptr, Id);
        ASSERT_NE(Large, nullptr);
        EXPECT_EQ(LoadIcon(nullptr, Id), Large) << "shared";
        EXPECT_EQ(WidthOf(Large), 32);
        // Small ones, and those of a message box on a screen of 144 or 192 dpi.
        for (const int Size : {16, 48, 64}) {
            const auto Icon = static_cast<HICON>(LoadImage(nullptr, Id, IMAGE_ICON, Size, Size, LR_SHARED));
            EXPECT_EQ(WidthOf(Icon), Size);
            EXPECT_EQ(LoadImage(nullptr, Id, IMAGE_ICON, Size, Size, LR_SHARED), Icon) << "shared";
        }
        EXPECT_EQ(LoadImage(nullptr, Id, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED), Large);
        // Drawn on white: the corner stays white, the middle takes the icon's colour.
        HDC Dc = CreateCompatibleDC(nullptr);
        HBITMAP Target = CreateBitmap(32, 32, 1, 32, nullptr);
        HGDIOBJ Old = SelectObject(Dc, Target);
        RECT All{0, 0, 32, 32};
        FillRect(Dc, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ASSERT_TRUE(DrawIconEx(Dc, 0, 0, Large, 32, 32, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(GetPixel(Dc, 0, 0), RGB(255, 255, 255));
        EXPECT_NE(GetPixel(Dc, 12, 24), RGB(255, 255, 255));
        SelectObject(Dc, Old);
        DeleteObject(Target);
        DeleteDC(Dc);
    }
    EXPECT_EQ(LoadIcon(nullptr, IDI_APPLICATION), reinterpret_cast<HICON>(const_cast<char*>(IDI_APPLICATION)))
        << "other system icons keep their ids";
}

TEST_F(SystemTest, TheComboArrowBitmapIsANewDownTriangleInButtonColours) {
    const HBITMAP Arrow = LoadBitmap(nullptr, OBM_COMBO);
    ASSERT_NE(Arrow, nullptr);
    const HBITMAP Again = LoadBitmap(nullptr, OBM_COMBO);
    EXPECT_NE(Again, Arrow) << "each caller owns its copy";
    DeleteObject(Again);
    BITMAP Info;
    GetObject(Arrow, sizeof(Info), &Info);
    EXPECT_EQ(Info.bmWidth, 7);
    EXPECT_EQ(Info.bmHeight, 4);
    HDC Dc = CreateCompatibleDC(nullptr);
    SelectObject(Dc, Arrow);
    std::string Rows;
    for (int Y = 0; Y < 4; ++Y, Rows += '|')
        for (int X = 0; X < 7; ++X) {
            const COLORREF C = GetPixel(Dc, X, Y);
            Rows += C == GetSysColor(COLOR_BTNTEXT) ? '#' : C == GetSysColor(COLOR_BTNFACE) ? '.' : '?';
        }
    EXPECT_EQ(Rows, "#######|.#####.|..###..|...#...|");
    DeleteDC(Dc);
    DeleteObject(Arrow);

    SetLastError(0);
    EXPECT_EQ(LoadBitmap(nullptr, reinterpret_cast<LPCSTR>(32739)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
}

// The arrow grows with the screen as a combo box's button does, a triangle still.
TEST_F(SystemTest, TheComboArrowBitmapGrowsWithTheScreensResolution) {
    const std::vector<TMonitorArea> Before = GetMonitors();
    const struct {
        int Dpi, Width, Height;
    } Cases[] = {{96, 7, 4}, {144, 11, 6}, {192, 15, 8}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Dpi);
        SetMonitors({{Bounds(0, 0, 3840, 2160), Bounds(0, 0, 3840, 2080), C.Dpi}});
        const HBITMAP Arrow = LoadBitmap(nullptr, OBM_COMBO);
        BITMAP Info;
        GetObject(Arrow, sizeof(Info), &Info);
        EXPECT_EQ(Info.bmWidth, C.Width);
        EXPECT_EQ(Info.bmHeight, C.Height);
        HDC Dc = CreateCompatibleDC(nullptr);
        SelectObject(Dc, Arrow);
        EXPECT_EQ(GetPixel(Dc, 0, 0), GetSysColor(COLOR_BTNTEXT)) << "the base, as wide as the bitmap";
        EXPECT_EQ(GetPixel(Dc, C.Width / 2, C.Height - 1), GetSysColor(COLOR_BTNTEXT)) << "the point";
        EXPECT_EQ(GetPixel(Dc, C.Width / 2 - 1, C.Height - 1), GetSysColor(COLOR_BTNFACE));
        DeleteDC(Dc);
        DeleteObject(Arrow);
    }
    SetMonitors(Before);
}

TEST_F(SystemTest, VisualStyleChangesReachEveryWindowAndCompositionTheTopLevelOnes) {
    HWND Top = Make(WS_POPUP, Bounds(0, 0, 50, 50));
    HWND Child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Top);
    HWND Other = Make(WS_OVERLAPPEDWINDOW, Bounds(60, 0, 50, 50));
    TMessageLog Log;
    auto Count = [&](HWND W, UINT Msg) { return Log.Messages(W, {Msg}).size(); };
    VisualStyles().Active = true;
    for (HWND W : {Top, Child, Other}) EXPECT_EQ(Count(W, WM_THEMECHANGED), 1u);
    VisualStyles().Active = true;
    EXPECT_EQ(Count(Child, WM_THEMECHANGED), 1u) << "no change, no message";
    VisualStyles() = {};
    EXPECT_EQ(Count(Child, WM_THEMECHANGED), 2u) << "switched back off";

    DesktopComposition() = true;
    DesktopComposition() = false;
    EXPECT_EQ(Count(Top, WM_DWMCOMPOSITIONCHANGED), 2u);
    EXPECT_EQ(Count(Other, WM_DWMCOMPOSITIONCHANGED), 2u);
    EXPECT_EQ(Count(Child, WM_DWMCOMPOSITIONCHANGED), 0u);

    HMODULE UxTheme = LoadLibrary("UXTHEME.DLL");
    auto EnableTheming = reinterpret_cast<TEnableTheming>(GetProcAddress(UxTheme, "EnableTheming"));
    EnableTheming(TRUE);
    EnableTheming(FALSE);
    EXPECT_EQ(Count(Other, WM_THEMECHANGED), 4u) << "EnableTheming switches them too";
    ReleaseLibraryModule(UxTheme);
}

TEST_F(SystemTest, TheSystemIdentityAnswersAsConfigured) {
    OSVERSIONINFO Info;
    ASSERT_TRUE(GetVersionEx(&Info));
    EXPECT_EQ(Info.dwMajorVersion * 10 + Info.dwMinorVersion, 62u);
    ASSERT_EQ(RtlGetVersion(&Info), 0);
    EXPECT_EQ(Info.dwMajorVersion, 10u);

    TSystemIdentity Saved = SystemIdentity();
    SystemIdentity().Major = 5;
    SystemIdentity().Minor = 1;
    GetVersionEx(&Info);
    EXPECT_EQ(Info.dwMajorVersion * 10 + Info.dwMinorVersion, 51u);

    PROCESS_DPI_AWARENESS Awareness = PROCESS_DPI_UNAWARE;
    EXPECT_EQ(GetProcessDpiAwareness(nullptr, &Awareness), 0);
    EXPECT_EQ(Awareness, PROCESS_SYSTEM_DPI_AWARE);
    SystemIdentity().DpiAwareness = PROCESS_PER_MONITOR_DPI_AWARE;
    GetProcessDpiAwareness(nullptr, &Awareness);
    EXPECT_EQ(Awareness, PROCESS_PER_MONITOR_DPI_AWARE);
    EXPECT_NE(GetProcessDpiAwareness(nullptr, nullptr), 0);
    SystemIdentity() = Saved;
}

TEST_F(SystemTest, TheTaskBarHidesWhenItTakesNoWorkArea) {
    APPBARDATA Data;
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &Data), ABS_ALWAYSONTOP);
    SetScreenBounds(Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1080));
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &Data), ABS_ALWAYSONTOP | ABS_AUTOHIDE);
    EXPECT_EQ(SHAppBarMessage(0x5, &Data), 0u);
    SetScreenBounds(Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040));
}

TEST_F(SystemTest, MessageBeepsAreCounted) {
    UINT Before = MessageBeepCount();
    MessageBeep(MB_ICONERROR);
    MessageBeep(MB_OK);
    EXPECT_EQ(MessageBeepCount(), Before + 2);
}

TEST_F(SystemTest, GlobalMemoryLocksCountAndFreedHandlesAreRefused) {
    HGLOBAL Block = GlobalAlloc(GHND, 10);
    ASSERT_NE(Block, nullptr);
    EXPECT_EQ(GlobalSize(Block), 10u);
    auto* Bytes = static_cast<char*>(GlobalLock(Block));
    EXPECT_EQ(Bytes[9], 0);
    EXPECT_NE(GlobalLock(Block), nullptr);
    EXPECT_TRUE(GlobalUnlock(Block));   // still locked once
    EXPECT_FALSE(GlobalUnlock(Block));  // now free to move
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_NE(GlobalReAlloc(Block, 100, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalSize(Block), 100u);
    EXPECT_EQ(GlobalFree(Block), nullptr);
    EXPECT_EQ(GlobalFree(Block), Block);
    EXPECT_EQ(GlobalLock(Block), nullptr);
}

HGLOBAL TextBlock(const char* Text) {
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(Text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(Block)), Text);
    GlobalUnlock(Block);
    return Block;
}

TEST_F(SystemTest, ClipboardKeepsDataUntilEmptiedAndNeedsToBeOpen) {
    HWND W = Make(WS_POPUP, Bounds(0, 0, 10, 10));
    UINT Custom = RegisterClipboardFormat("Shipwright Test Format");
    HGLOBAL Refused = TextBlock("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, Refused), nullptr);  // not open: the block stays ours
    GlobalFree(Refused);
    ASSERT_TRUE(OpenClipboard(W));
    ASSERT_TRUE(EmptyClipboard());
    DWORD Sequence = GetClipboardSequenceNumber();
    SetClipboardData(CF_TEXT, TextBlock("Grüße"));
    SetClipboardData(Custom, TextBlock("custom"));
    EXPECT_GT(GetClipboardSequenceNumber(), Sequence);
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), Custom);
    EXPECT_EQ(EnumClipboardFormats(Custom), 0u);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), W);

    EXPECT_TRUE(IsClipboardFormatAvailable(Custom));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    char Name[64];
    EXPECT_GT(GetClipboardFormatName(Custom, Name, 64), 0);
    EXPECT_STREQ(Name, "Shipwright Test Format");
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE Text = GetClipboardData(CF_TEXT);
    ASSERT_NE(Text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(Text)), "Grüße");
    GlobalUnlock(Text);
    EmptyClipboard();
    EXPECT_EQ(CountClipboardFormats(), 0);
    CloseClipboard();
}

TEST_F(SystemTest, SeveralMonitorsAnswerByOverlapAndDistanceAndPlaceMaximizedWindows) {
    // The primary monitor, and a second one to its right standing 200 pixels lower.
    SetMonitors({{Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040)},
                 {Bounds(1920, 200, 1280, 1024), Bounds(1920, 200, 1280, 994)}});
    HMONITOR First = MonitorFromPoint({10, 10}, MONITOR_DEFAULTTONULL);
    HMONITOR Second = MonitorFromPoint({2000, 300}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    EXPECT_EQ(MonitorFromPoint({2500, 100}, MONITOR_DEFAULTTONULL), nullptr);  // above the second
    EXPECT_EQ(MonitorFromPoint({2500, 100}, MONITOR_DEFAULTTOPRIMARY), First);
    EXPECT_EQ(MonitorFromPoint({2500, 100}, MONITOR_DEFAULTTONEAREST), Second);
    EXPECT_EQ(MonitorFromPoint({5000, 300}, MONITOR_DEFAULTTONEAREST), Second);
    RECT Across = Bounds(1800, 300, 300, 100);  // more of it on the second
    EXPECT_EQ(MonitorFromRect(&Across, MONITOR_DEFAULTTONULL), Second);
    MONITORINFO Info;
    ASSERT_TRUE(GetMonitorInfo(Second, &Info));
    EXPECT_EQ(Info.rcWork, Bounds(1920, 200, 1280, 994));
    EXPECT_EQ(Info.dwFlags, 0u);
    EXPECT_FALSE(GetMonitorInfo(reinterpret_cast<HMONITOR>(3), &Info));
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1224);
    int Count = 0;
    EnumDisplayMonitors(nullptr, nullptr, [](HMONITOR, HDC, LPRECT, LPARAM P) { return ++*reinterpret_cast<int*>(P), TRUE; },
                        reinterpret_cast<LPARAM>(&Count));
    EXPECT_EQ(Count, 2);

    HWND W = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(2100, 400, 300, 200));
    ShowWindow(W, SW_MAXIMIZE);
    RECT R;
    GetWindowRect(W, &R);
    EXPECT_EQ(R, RECT(1916, 196, 3204, 1198));

    // A frameless window that gives its own maximized place, relative to the monitor's corner.
    THandler OwnPlace = [](HWND Wnd, UINT Msg, WPARAM, LPARAM L, LRESULT& Result) {
        if (Msg != WM_GETMINMAXINFO) return false;
        MONITORINFO M;
        GetMonitorInfo(MonitorFromWindow(Wnd, MONITOR_DEFAULTTONEAREST), &M);
        auto* Info = reinterpret_cast<MINMAXINFO*>(L);
        Info->ptMaxPosition = {M.rcWork.Left - M.rcMonitor.Left, M.rcWork.Top - M.rcMonitor.Top};
        Info->ptMaxSize = {M.rcWork.Width(), M.rcWork.Height() - 1};
        Result = 0;
        return true;
    };
    for (RECT Start : {Bounds(2100, 400, 300, 200), Bounds(100, 100, 300, 200)}) {
        HWND Popup = Make(WS_POPUP | WS_VISIBLE, Start, nullptr, OwnPlace);
        ShowWindow(Popup, SW_MAXIMIZE);
        GetWindowRect(Popup, &R);
        EXPECT_EQ(R, Start.Left > 1920 ? Bounds(1920, 200, 1280, 993) : Bounds(0, 0, 1920, 1039));
    }
    SetScreenBounds(Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040));
    EXPECT_EQ(GetMonitors().size(), 1u);
}

}  // namespace
