// System metrics and parameters (the classic look, scaled to the primary screen's dpi), the monitors, the system
// identity and MessageBeep.
#include <algorithm>
#include <atomic>

#include "platform/core/Thread.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"
#include "platform/win/Library.h"
#include "platform/win/Shell.h"

namespace {

// The first is the primary monitor. A monitor's handle is its place in the list plus one.
std::vector<TMonitorArea> Monitors{{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}}};
std::atomic<UINT> Beeps{0};
bool HighContrastOn = false;

const RECT& PrimaryRect() { return Monitors.front().Monitor; }
const RECT& PrimaryWork() { return Monitors.front().Work; }
HMONITOR MonitorHandle(size_t Index) { return reinterpret_cast<HMONITOR>(Index + 1); }
HMONITOR Primary() { return MonitorHandle(0); }

const TMonitorArea* FindMonitor(HMONITOR Monitor) {
    auto Index = reinterpret_cast<UINT_PTR>(Monitor);
    return Index >= 1 && Index <= Monitors.size() ? &Monitors[Index - 1] : nullptr;
}

RECT VirtualScreen() {
    RECT All = PrimaryRect();
    for (auto& M : Monitors) UnionRect(&All, &All, &M.Monitor);
    return All;
}

LONGLONG Area(const RECT& R) { return LONGLONG(R.Width()) * R.Height(); }

// How far R lies from the monitor (0 when they touch or overlap), squared.
LONGLONG DistanceSquared(const RECT& R, const RECT& Monitor) {
    LONGLONG Dx = std::max({0, Monitor.Left - R.Right, R.Left - Monitor.Right});
    LONGLONG Dy = std::max({0, Monitor.Top - R.Bottom, R.Top - Monitor.Bottom});
    return Dx * Dx + Dy * Dy;
}

HMONITOR NearestMonitor(const RECT& R) {
    size_t Best = 0;
    for (size_t I = 1; I < Monitors.size(); ++I)
        if (DistanceSquared(R, Monitors[I].Monitor) < DistanceSquared(R, Monitors[Best].Monitor)) Best = I;
    return MonitorHandle(Best);
}

template <typename T>
BOOL Answer(LPVOID Out, T Value) {
    if (!Out) return FALSE;
    *static_cast<T*>(Out) = Value;
    return TRUE;
}

// A size at 96 dpi as the primary screen shows it: Windows scales the frame, caption, menu and
// scroll-bar metrics and the interface fonts with the system's resolution.
int ScreenScaled(int Size) { return MulDiv(Size, Monitors.front().PixelsPerInch, 96); }

LOGFONT UiFont(LONG Weight) {
    LOGFONT F;
    F.lfHeight = ScreenScaled(-11);
    F.lfWeight = Weight;
    std::snprintf(F.lfFaceName, LF_FACESIZE, "%s", "Tahoma");
    return F;
}

// Visible effects are off, so nothing depends on animation timing.
std::map<UINT, BOOL>& OnOffSettings() {
    static std::map<UINT, BOOL> Settings{
        {SPI_GETMENUANIMATION, FALSE}, {SPI_GETCOMBOBOXANIMATION, FALSE},
        {SPI_GETLISTBOXSMOOTHSCROLLING, FALSE}, {SPI_GETGRADIENTCAPTIONS, TRUE},
        {SPI_GETKEYBOARDCUES, TRUE}, {SPI_GETHOTTRACKING, TRUE}, {SPI_GETMENUFADE, FALSE},
        {SPI_GETSELECTIONFADE, FALSE}, {SPI_GETTOOLTIPANIMATION, FALSE}, {SPI_GETTOOLTIPFADE, FALSE},
        {SPI_GETCURSORSHADOW, FALSE}, {SPI_GETFLATMENU, FALSE}, {SPI_GETDROPSHADOW, FALSE},
        {SPI_GETUIEFFECTS, FALSE}, {SPI_GETCLIENTAREAANIMATION, FALSE}};
    return Settings;
}

BOOL OnOffSetting(UINT Action, LPVOID PVParam, UINT WinIni) {
    auto It = OnOffSettings().find(Action & ~1u);
    if (It == OnOffSettings().end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!(Action & 1)) return Answer(PVParam, It->second);
    It->second = PVParam ? TRUE : FALSE;
    if (WinIni & SPIF_SENDCHANGE) {
        const std::vector<PWnd> Tops = TopLevels().TopFirst();
        for (auto& T : Tops)
            if (!T->MessageOnly && !T->Destroyed) SendMessage(T->Handle, WM_SETTINGCHANGE, Action, 0);
    }
    return TRUE;
}

}  // namespace

TSystemIdentity& SystemIdentity() {
    static TSystemIdentity Identity;
    return Identity;
}

HRESULT GetProcessDpiAwareness(HANDLE /*Process*/, PROCESS_DPI_AWARENESS* Value) {
    if (!Value) return E_INVALIDARG;
    *Value = SystemIdentity().DpiAwareness;
    return S_OK;
}

UINT_PTR SHAppBarMessage(DWORD Message, APPBARDATA* Data) {
    if (Message != ABM_GETSTATE || !Data) return 0;
    return ABS_ALWAYSONTOP | (PrimaryWork() == PrimaryRect() ? ABS_AUTOHIDE : 0);
}

void SetScreenBounds(const RECT& Monitor, const RECT& WorkArea) { SetMonitors({{Monitor, WorkArea}}); }

void SetMonitors(const std::vector<TMonitorArea>& List) {
    if (List.empty()) return;
    Monitors = List;
    for (TMonitorArea& M : Monitors)
        if (M.PixelsPerInch <= 0) M.PixelsPerInch = 96;
    GdiSetScreen(PrimaryRect().Width(), PrimaryRect().Height(), Monitors.front().PixelsPerInch);
}

std::vector<TMonitorArea> GetMonitors() { return Monitors; }

int GetSystemMetrics(int Index) {
    int Cx = PrimaryRect().Width(), Cy = PrimaryRect().Height();
    RECT All = VirtualScreen();
    int Frame = ScreenScaled(4);
    switch (Index) {
        case SM_CXSCREEN: case SM_CXFULLSCREEN: return Cx;
        case SM_CYSCREEN: return Cy;
        case SM_CXVIRTUALSCREEN: return All.Width();
        case SM_CYVIRTUALSCREEN: return All.Height();
        case SM_CYFULLSCREEN: return PrimaryWork().Height() - ScreenScaled(19);
        case SM_XVIRTUALSCREEN: return All.Left;
        case SM_YVIRTUALSCREEN: return All.Top;
        case SM_CMONITORS: return int(Monitors.size());
        case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
        case SM_CYVTHUMB: case SM_CXHTHUMB: return ScreenScaled(17);
        case SM_CYCAPTION: case SM_CYMENU: return ScreenScaled(19);
        case SM_CXBORDER: case SM_CYBORDER: case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: return 1;
        case SM_CXDLGFRAME: case SM_CYDLGFRAME: return ScreenScaled(3);
        case SM_CXFRAME: case SM_CYFRAME: return Frame;
        case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
        case SM_CXSMICON: case SM_CYSMICON: return 16;
        case SM_CXMIN: case SM_CXMINTRACK: return ScreenScaled(112);
        case SM_CYMIN: case SM_CYMINTRACK: return ScreenScaled(27);
        case SM_CXSIZE: case SM_CYSIZE: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return ScreenScaled(18);
        case SM_CYSMCAPTION: return ScreenScaled(15);
        case SM_CXSMSIZE: return ScreenScaled(12);
        case SM_CYSMSIZE: return ScreenScaled(14);
        case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return 4;
        case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
        case SM_CXEDGE: case SM_CYEDGE: return 2;
        case SM_CXMINIMIZED: return 160;
        case SM_CYMINIMIZED: return 24;
        case SM_CXMAXTRACK: return All.Width() + 2 * Frame + 4;
        case SM_CYMAXTRACK: return All.Height() + 2 * Frame + 4;
        case SM_CXMAXIMIZED: return PrimaryWork().Width() + 2 * Frame;
        case SM_CYMAXIMIZED: return PrimaryWork().Height() + 2 * Frame;
        case SM_CXMENUCHECK: case SM_CYMENUCHECK: return GdiCheckBoxSize();
        case SM_MOUSEWHEELPRESENT: case SM_SAMEDISPLAYFORMAT: return 1;
    }
    return 0;
}

BOOL SystemParametersInfo(UINT Action, UINT /*UIParam*/, LPVOID PVParam, UINT WinIni) {
    if (Action >= 0x1000 && Action < 0x2000) return OnOffSetting(Action, PVParam, WinIni);
    switch (Action) {
        case SPI_GETWORKAREA: return Answer(PVParam, PrimaryWork());
        case SPI_GETNONCLIENTMETRICS: {
            auto* M = static_cast<NONCLIENTMETRICS*>(PVParam);
            if (!M) return FALSE;
            M->iBorderWidth = 1;
            M->iScrollWidth = M->iScrollHeight = ScreenScaled(17);
            M->iCaptionWidth = M->iCaptionHeight = ScreenScaled(18);
            M->lfCaptionFont = UiFont(FW_BOLD);
            M->iSmCaptionWidth = ScreenScaled(12);
            M->iSmCaptionHeight = ScreenScaled(14);
            M->lfSmCaptionFont = UiFont(FW_BOLD);
            M->iMenuWidth = M->iMenuHeight = ScreenScaled(18);
            M->lfMenuFont = M->lfStatusFont = M->lfMessageFont = UiFont(FW_NORMAL);
            M->iPaddedBorderWidth = 0;
            return TRUE;
        }
        case SPI_GETWHEELSCROLLLINES: case SPI_GETWHEELSCROLLCHARS: return Answer<UINT>(PVParam, 3);
        case SPI_GETMENUSHOWDELAY: case SPI_GETMOUSEHOVERTIME: return Answer<UINT>(PVParam, 400);
        case SPI_GETMOUSEHOVERWIDTH: case SPI_GETMOUSEHOVERHEIGHT: return Answer<UINT>(PVParam, 4);
        case SPI_GETFOCUSBORDERWIDTH: case SPI_GETFOCUSBORDERHEIGHT: case SPI_GETBORDER:
        case SPI_GETKEYBOARDDELAY: return Answer<UINT>(PVParam, 1);
        case SPI_GETKEYBOARDSPEED: return Answer<UINT>(PVParam, 31);
        case SPI_ICONHORIZONTALSPACING: case SPI_ICONVERTICALSPACING: return Answer<int>(PVParam, 75);
        case SPI_GETMENUDROPALIGNMENT: case SPI_GETSCREENREADER: case SPI_GETKEYBOARDPREF:
            return Answer<BOOL>(PVParam, FALSE);
        case SPI_GETHIGHCONTRAST: {
            auto* Info = static_cast<HIGHCONTRAST*>(PVParam);
            if (!Info || Info->cbSize < sizeof(HIGHCONTRAST)) break;
            Info->dwFlags = HCF_AVAILABLE | (HighContrastOn ? HCF_HIGHCONTRASTON : 0);
            Info->lpszDefaultScheme = nullptr;
            return TRUE;
        }
        case SPI_SETHIGHCONTRAST: {
            const auto* Info = static_cast<const HIGHCONTRAST*>(PVParam);
            if (!Info || Info->cbSize < sizeof(HIGHCONTRAST)) break;
            HighContrastOn = (Info->dwFlags & HCF_HIGHCONTRASTON) != 0;
            return TRUE;
        }
        case SPI_GETBEEP: case SPI_GETDRAGFULLWINDOWS: case SPI_GETFONTSMOOTHING: case SPI_GETICONTITLEWRAP:
            return Answer<BOOL>(PVParam, TRUE);
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

// ---------------------------------------------------------------------------------------------
// Monitors

HMONITOR MonitorFromRect(const RECT* Rect, DWORD Flags) {
    RECT R = Rect ? *Rect : RECT{};
    if (IsRectEmpty(&R)) R = Bounds(R.Left, R.Top, 1, 1);
    HMONITOR Found = nullptr;
    LONGLONG Most = 0;
    for (size_t I = 0; I < Monitors.size(); ++I) {
        RECT Cut;
        if (IntersectRect(&Cut, &R, &Monitors[I].Monitor) && Area(Cut) > Most) {
            Most = Area(Cut);
            Found = MonitorHandle(I);
        }
    }
    if (Found) return Found;
    if (Flags == MONITOR_DEFAULTTONEAREST) return NearestMonitor(R);
    return Flags == MONITOR_DEFAULTTOPRIMARY ? Primary() : nullptr;
}

HMONITOR MonitorFromPoint(POINT Point, DWORD Flags) {
    RECT R = Bounds(Point.X, Point.Y, 1, 1);
    return MonitorFromRect(&R, Flags);
}

HMONITOR MonitorFromWindow(HWND Wnd, DWORD Flags) {
    RECT R;
    if (!GetWindowRect(Wnd, &R)) return Flags == MONITOR_DEFAULTTONULL ? nullptr : Primary();
    return MonitorFromRect(&R, Flags);
}

HRESULT GetDpiForMonitor(HMONITOR Monitor, MONITOR_DPI_TYPE /*Type*/, UINT* DpiX, UINT* DpiY) {
    const TMonitorArea* M = FindMonitor(Monitor);
    if (!M || !DpiX || !DpiY) return E_INVALIDARG;
    *DpiX = *DpiY = UINT(M->PixelsPerInch);
    return S_OK;
}

BOOL GetMonitorInfo(HMONITOR Monitor, MONITORINFO* Info) {
    const TMonitorArea* M = FindMonitor(Monitor);
    if (!M || !Info || Info->cbSize < sizeof(MONITORINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Info->rcMonitor = M->Monitor;
    Info->rcWork = M->Work;
    Info->dwFlags = Monitor == Primary() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC /*Dc*/, const RECT* Clip, MONITORENUMPROC Proc, LPARAM Param) {
    if (!Proc) return FALSE;
    for (size_t I = 0; I < Monitors.size(); ++I) {
        RECT R = Monitors[I].Monitor;
        if (Clip && !IntersectRect(&R, &R, Clip)) continue;
        if (!Proc(MonitorHandle(I), nullptr, &R, Param)) break;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Identity

namespace {

BOOL FillVersion(OSVERSIONINFO* Info, DWORD Major, DWORD Minor, DWORD Build) {
    if (!Info || Info->dwOSVersionInfoSize < sizeof(OSVERSIONINFO)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    Info->dwMajorVersion = Major;
    Info->dwMinorVersion = Minor;
    Info->dwBuildNumber = Build;
    Info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    Info->szCSDVersion[0] = 0;
    return TRUE;
}

}  // namespace

BOOL GetVersionEx(OSVERSIONINFO* Info) {
    const TSystemIdentity& S = SystemIdentity();
    return FillVersion(Info, S.Major, S.Minor, S.Build);
}

LONG RtlGetVersion(OSVERSIONINFO* Info) {
    const TSystemIdentity& S = SystemIdentity();
    return FillVersion(Info, S.TrueMajor, S.TrueMinor, S.TrueBuild) ? 0 : LONG(0xC000000D);
}

namespace {

// Programs look the true version up in ntdll by name.
const bool NtDllRegistered =
    (RegisterLibrary("ntdll.dll", {{"RtlGetVersion", reinterpret_cast<FARPROC>(&RtlGetVersion)}}), true);

}  // namespace

BOOL MessageBeep(UINT /*Type*/) {
    Beeps++;
    // The back end's display belongs to the thread that runs its windows.
    if (TDisplayBackend* B = ActiveBackend(); B && IsMainThread()) B->Beep();
    return TRUE;
}

UINT MessageBeepCount() { return Beeps; }
