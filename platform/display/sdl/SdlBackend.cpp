#include "platform/display/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/display/SessionBus.h"
#include "platform/display/sdl/SdlLibraries.h"
#include "platform/display/sdl/SdlX11.h"
#include "platform/rtl/Pages.h"
#include "platform/user/User.h"

namespace {

// The keypad: digits and the decimal key while Num Lock is on, the cursor keys they carry when off.
int KeypadKey(SDL_Keycode Key, bool NumLock) {
    static constexpr int Cursor[10] = {VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
    const int Digit = Key == SDLK_KP_0 ? 0 : (Key >= SDLK_KP_1 && Key <= SDLK_KP_9) ? int(Key - SDLK_KP_1) + 1 : -1;
    if (Digit >= 0) return NumLock ? VK_NUMPAD0 + Digit : Cursor[Digit];
    switch (Key) {
        case SDLK_KP_PERIOD: return NumLock ? VK_DECIMAL : VK_DELETE;
        case SDLK_KP_PLUS: return VK_ADD;
        case SDLK_KP_MINUS: return VK_SUBTRACT;
        case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
        case SDLK_KP_DIVIDE: return VK_DIVIDE;
        case SDLK_KP_ENTER: return VK_RETURN;
    }
    return 0;
}

// The key at a place of the US keyboard's that types no letter or digit there: the US key's code.
int KeyAtPlace(SDL_Scancode Place) {
    switch (Place) {
        case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
        case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
        case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
        case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
        case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
        case SDL_SCANCODE_SLASH: return VK_OEM_2;
        case SDL_SCANCODE_GRAVE: return VK_OEM_3;
        case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
        case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_NONUSHASH: return 0xDC;
        case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
        case SDL_SCANCODE_APOSTROPHE: return 0xDE;
        case SDL_SCANCODE_NONUSBACKSLASH: return 0xE2;  // the key between left Shift and Z
        default: return 0;
    }
}

// How long another program may keep a paste waiting at each step, and for the whole text; the
// paste then does nothing. A text crosses a local display at some 80 MB a second (135 MB in under
// two seconds between two xclip under Xvfb): ten seconds leave room for a text of hundreds of
// megabytes on a busy machine, and are about as long as a user waits on a window that does not
// answer before taking it for hung.
constexpr int ClipboardSilenceLimit = 3000, ClipboardPasteLimit = 10000;

}  // namespace

// A letter or digit key keeps its code on every layout: the layout's Latin letter or digit, else
// the one at its place on a US keyboard (a Cyrillic letter's key, the digits of a layout whose
// digit row types other characters). Another key is named by its symbol, else by its place.
// Right Alt is AltGr, no key of its own: it only picks the layout's third level.
int SdlVirtualKey(const SDL_Keysym& Sym, bool NumLock) {
    const SDL_Keycode Key = Sym.sym;
    const SDL_Scancode Place = Sym.scancode;
    if (Key >= SDLK_a && Key <= SDLK_z) return 'A' + (Key - SDLK_a);
    if (Key >= SDLK_0 && Key <= SDLK_9) return '0' + (Key - SDLK_0);
    if (Place >= SDL_SCANCODE_1 && Place <= SDL_SCANCODE_0) return Place == SDL_SCANCODE_0 ? '0' : '1' + (Place - SDL_SCANCODE_1);
    if (Place >= SDL_SCANCODE_A && Place <= SDL_SCANCODE_Z && (Key >= 0x80 || Key == SDLK_UNKNOWN))
        return 'A' + (Place - SDL_SCANCODE_A);
    if (Key >= SDLK_F1 && Key <= SDLK_F12) return VK_F1 + (Key - SDLK_F1);
    if (int Keypad = KeypadKey(Key, NumLock)) return Keypad;
    switch (Key) {
        case SDLK_RETURN: return VK_RETURN;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
        case SDLK_LALT: return VK_MENU;
        case SDLK_CAPSLOCK: return VK_CAPITAL;
        case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
        case SDLK_SCROLLLOCK: return VK_SCROLL;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_UP: return VK_UP;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_HOME: return VK_HOME;
        case SDLK_END: return VK_END;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_INSERT: return VK_INSERT;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_APPLICATION: return VK_APPS;  // the menu key: the focused control's context menu
        case SDLK_SEMICOLON: return VK_OEM_1;
        case SDLK_EQUALS: return VK_OEM_PLUS;
        case SDLK_COMMA: return VK_OEM_COMMA;
        case SDLK_MINUS: return VK_OEM_MINUS;
        case SDLK_PERIOD: return VK_OEM_PERIOD;
        case SDLK_SLASH: return VK_OEM_2;
        case SDLK_BACKQUOTE: return VK_OEM_3;
        case SDLK_LEFTBRACKET: return 0xDB;
        case SDLK_BACKSLASH: return 0xDC;
        case SDLK_RIGHTBRACKET: return 0xDD;
        case SDLK_QUOTE: return 0xDE;
    }
    return KeyAtPlace(Place);
}

namespace {

// The keys that type a character: with AltGr down their character comes as text instead.
bool TypesText(int Vk) {
    return (Vk >= '0' && Vk <= '9') || (Vk >= 'A' && Vk <= 'Z') || Vk == VK_SPACE || (Vk >= VK_OEM_1 && Vk <= VK_OEM_3) ||
           (Vk >= 0xDB && Vk <= 0xDE) || Vk == 0xE2;
}

// The lock keys' toggle states follow the desktop's.
void FollowLocks(Uint16 Mod) { SetLockKeyStates(Mod & KMOD_NUM, Mod & KMOD_CAPS, Mod & KMOD_SCROLL); }

int Button(Uint8 SdlButton) {
    return SdlButton == SDL_BUTTON_RIGHT ? VK_RBUTTON : SdlButton == SDL_BUTTON_MIDDLE ? VK_MBUTTON : VK_LBUTTON;
}

// SDL turns a touch into mouse events of its own mouse id; the window system marks them so.
LPARAM PointerExtraInfo(Uint32 MouseId) {
    return MouseId == SDL_TOUCH_MOUSEID ? MI_WP_SIGNATURE | MI_WP_TOUCH : 0;
}

// Without a session bus the environment names, SDL's D-Bus client (screen saver, input methods)
// is told there is none while SDL starts, instead of autolaunching one (SessionBus.h). The program
// has no other thread then that could read the environment meanwhile.
class TNoAutolaunchedBus {
public:
    TNoAutolaunchedBus() : FActive(SessionBusAddress().empty()) {
        if (!FActive) return;
        if (const char* Old = std::getenv(Variable)) FOld = Old;
        setenv(Variable, "disabled:", 1);
    }
    ~TNoAutolaunchedBus() {
        if (!FActive) return;
        if (FOld) setenv(Variable, FOld->c_str(), 1);
        else unsetenv(Variable);
    }
    TNoAutolaunchedBus(const TNoAutolaunchedBus&) = delete;
    TNoAutolaunchedBus& operator=(const TNoAutolaunchedBus&) = delete;

private:
    static constexpr const char* Variable = "DBUS_SESSION_BUS_ADDRESS";
    bool FActive;
    std::optional<String> FOld;
};

// An icon at Size x Size as ARGB with straight alpha, top row first: drawn once on white and once
// on black, the two differ by what the icon lets through.
std::vector<Uint32> IconPixels(HICON Icon, int Size) {
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Size;
    Info.bmiHeader.biHeight = -Size;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    std::vector<Uint32> OnWhite(size_t(Size) * size_t(Size)), OnBlack(OnWhite.size());
    HDC Dc = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = CreateBitmap(Size, Size, 1, 32, nullptr);
    HGDIOBJ Old = SelectObject(Dc, Bitmap);
    for (auto [Background, Pixels] : {std::pair{DWORD(WHITENESS), &OnWhite}, std::pair{DWORD(BLACKNESS), &OnBlack}}) {
        PatBlt(Dc, 0, 0, Size, Size, Background);
        DrawIconEx(Dc, 0, 0, Icon, Size, Size, 0, nullptr, DI_NORMAL);
        GetDIBits(Dc, Bitmap, 0, UINT(Size), Pixels->data(), &Info, DIB_RGB_COLORS);
    }
    SelectObject(Dc, Old);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
    std::vector<Uint32> Argb(OnWhite.size());
    for (size_t I = 0; I < Argb.size(); ++I) {
        const auto Channel = [](Uint32 Pixel, int Shift) { return int(Pixel >> Shift & 0xFF); };
        const int Alpha = 255 - (Channel(OnWhite[I], 8) - Channel(OnBlack[I], 8));
        if (Alpha <= 0) continue;
        const auto Straight = [&](int Shift) { return Uint32(std::min(255, Channel(OnBlack[I], Shift) * 255 / Alpha)) << Shift; };
        Argb[I] = Uint32(Alpha) << 24 | Straight(16) | Straight(8) | Straight(0);
    }
    return Argb;
}

// The first code point of UTF-8 text, or 0 at its end; Text moves past it.
UINT NextCodePoint(const char*& Text) {
    auto B = static_cast<unsigned char>(Text[0]);
    if (!B) return 0;
    int Len = B < 0x80 ? 1 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : 4;
    UINT C = Len == 1 ? B : B & (0xFF >> (Len + 1));
    int I = 1;
    for (; I < Len && Text[I]; ++I) C = (C << 6) | (static_cast<unsigned char>(Text[I]) & 0x3F);
    Text += I;
    return C;
}

// Each character of UTF-8 text, as a key of its own.
void InjectText(const char* Text) {
    while (UINT C = NextCodePoint(Text)) InjectChar(C);
}

bool ShowsOnScreen(const char* VideoDriver) {
    const String Driver = VideoDriver ? VideoDriver : "";
    return Driver == "x11" || Driver == "wayland";
}

// The drivers of the displays the environment names. SDL would try the others too when these fail,
// and the Wayland library then complains on standard error of a session nobody asked for.
String NamedDisplayDrivers() {
    String Drivers = std::getenv("DISPLAY") ? "x11" : "";
    if (std::getenv("WAYLAND_DISPLAY")) Drivers += Drivers.empty() ? "wayland" : ",wayland";
    return Drivers;
}

}  // namespace

std::unique_ptr<TSdlBackend> TSdlBackend::Open() {
    const String Drivers = NamedDisplayDrivers();
    if (Drivers.empty() || !SdlLibrariesAvailable()) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Drivers.c_str());  // SDL_VIDEODRIVER, when set, still decides
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the program never holds the screen saver off
    // Our surfaces go to the window as they are: no GL renderer behind the window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SIGTERM and SIGINT end the program as they end any other, rather than becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (TNoAutolaunchedBus NoBus; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Without a display SDL settles for a driver that shows nothing (offscreen): that is no display.
    if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return nullptr;
    }
    EndProgramOnLostXConnection();
    // X has one resolution for its screen, which every monitor shares.
    const int Dpi = XScreenPixelsPerInch();
    std::vector<TMonitorArea> Monitors;
    for (int I = 0; I < SDL_GetNumVideoDisplays(); ++I) {
        SDL_Rect Display, Usable;
        if (SDL_GetDisplayBounds(I, &Display) != 0) continue;
        if (SDL_GetDisplayUsableBounds(I, &Usable) != 0) Usable = Display;
        Monitors.push_back({Bounds(Display.x, Display.y, Display.w, Display.h),
                            Bounds(Usable.x, Usable.y, Usable.w, Usable.h), Dpi > 0 ? Dpi : 96});
    }
    SetMonitors(Monitors);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
    SDL_StartTextInput();
    FollowLocks(SDL_GetModState());
    std::unique_ptr<TSdlBackend> Backend(new TSdlBackend);
    // On X each event SDL handles is passed on first, which tells its key events from its own.
    Backend->FOnX = String(SDL_GetCurrentVideoDriver()) == "x11";
    if (Backend->FOnX) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        NameWindowManagerHints();
    }
    return Backend;
}

TSdlBackend::~TSdlBackend() {
    for (auto& [Id, N] : FWindows) SDL_DestroyWindow(N->Window);
    SDL_Quit();
}

void* TSdlBackend::CreateNativeWindow(HWND Wnd, const RECT& R, DWORD Style, DWORD ExStyle) {
    auto N = std::make_unique<TNative>();
    N->Wnd = Wnd;
    N->Bounds = R;
    N->Flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (ExStyle & WS_EX_TOPMOST) N->Flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    N->Style = Style;
    N->ExStyle = ExStyle;
    TNative* Raw = N.get();
    FNatives.push_back(std::move(N));
    return Raw;
}

// A pop-up without a system menu: a menu, a list, a tip; the program places it.
bool TSdlBackend::IsBare(const TNative& N) { return (N.Style & WS_POPUP) && !(N.Style & WS_SYSMENU); }

// The X window is made when first shown: most pop-ups a form makes (menus, hints, lists) are never
// shown, and each X window costs round trips to the server before the first paint.
bool TSdlBackend::MakeWindow(TNative& N) {
    if (N.Window) return true;
    // The taskbar, and Alt+Tab with it, shows the program's windows as the platform's does: not
    // tool windows, nor owned ones unless they ask; nor pop-ups without a system menu (menus,
    // lists, tips).
    const bool Owned = GetWindow(N.Wnd, GW_OWNER) != nullptr;
    if ((N.ExStyle & WS_EX_TOOLWINDOW) || (!(N.ExStyle & WS_EX_APPWINDOW) && (Owned || IsBare(N))))
        N.Flags |= SDL_WINDOW_SKIP_TASKBAR;
    N.Window = SDL_CreateWindow(GetWindowTextString(N.Wnd).c_str(), N.Bounds.Left, N.Bounds.Top,
                                std::max(1, N.Bounds.Width()), std::max(1, N.Bounds.Height()), N.Flags);
    if (!N.Window) return false;
    FWindows[SDL_GetWindowID(N.Window)] = &N;
    N.XWindow = SdlXWindow(N.Window);
    if (N.Alpha != 255) SDL_SetWindowOpacity(N.Window, N.Alpha / 255.0f);
    if (N.Shaped) ApplyShape(N);
    ApplyIcon(N);
    // The windows it owns that showed before it (its window made again) stay above it.
    for (const auto& Other : FNatives)
        if (Other->Window && GetWindow(Other->Wnd, GW_OWNER) == N.Wnd) SetSdlWindowOwner(Other->Window, N.Window);
    return true;
}

// The icon the window answers WM_GETICON with (a form's own, else the application's) is the one
// the desktop shows for it.
void TSdlBackend::ApplyIcon(TNative& N) {
    const auto Icon = reinterpret_cast<HICON>(SendMessage(N.Wnd, WM_GETICON, ICON_BIG, 0));
    if (!Icon) return;
    const int Size = GetSystemMetrics(SM_CXICON);
    std::vector<Uint32> Pixels = IconPixels(Icon, Size);
    SDL_Surface* Surface =
        SDL_CreateRGBSurfaceWithFormatFrom(Pixels.data(), Size, Size, 32, Size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!Surface) return;
    SDL_SetWindowIcon(N.Window, Surface);
    SDL_FreeSurface(Surface);
}

void TSdlBackend::DestroyNativeWindow(void* Native) {
    auto* N = static_cast<TNative*>(Native);
    if (N->Window) {
        FWindows.erase(SDL_GetWindowID(N->Window));
        SDL_DestroyWindow(N->Window);
    }
    std::erase_if(FNatives, [&](const std::unique_ptr<TNative>& Owned) { return Owned.get() == N; });
}

void TSdlBackend::ShowNativeWindow(void* Native, bool Show, bool Activate) {
    auto* N = static_cast<TNative*>(Native);
    if (!Show) {
        if (!N->Window) return;
        N->Iconified = false;  // hidden, it leaves the icons too
        const bool HadKeyboard = SDL_GetKeyboardFocus() == N->Window;
        SDL_HideWindow(N->Window);
        // The keyboard the hidden window had goes back to the active window, or typing would go
        // nowhere; with none, and no window manager to pass it on, to the window under the pointer.
        if (HadKeyboard && !FocusActiveWindow() && !WindowManagerRuns(N->Window)) {
            FocusPointerRoot(N->Window);
            SyncSdlWindow(N->Window);
        }
        return;
    }
    if (!MakeWindow(*N)) return;
    // Back from the desktop's icons where it was minimized, whole at its place.
    if (N->Iconified) {
        N->Iconified = false;
        if (SDL_GetWindowFlags(N->Window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(N->Window);
    }
    SetSdlWindowOwner(N->Window, OwnerWindow(*N));
    SDL_Window* Focused = SDL_GetKeyboardFocus();
    const bool WasShown = SDL_GetWindowFlags(N->Window) & SDL_WINDOW_SHOWN;
    if (!WasShown || Activate) N->ShownInactive = !Activate;
    if (!WasShown) MarkStates(*N);
    SDL_ShowWindow(N->Window);
    if (Activate) SDL_RaiseWindow(N->Window);
    // Without a window manager SDL gives every window it shows the keyboard: a pop-up shown without
    // activation hands it back. A window already shown took nothing (and the focus SDL knows may
    // not have caught up with a window just activated).
    else if (!WasShown && Focused && Focused != N->Window) FocusNative(Focused);
    // Shown on top (its window made again while the windows it owns stayed) or raised, it stays
    // below them.
    if (!WasShown || Activate) RaiseOwnedWindows(*N);
}

// Marked for the window manager as it was made, each time it shows (SdlX11.h). A window shown
// active (not a menu, a list, a tip) while a modal loop holds its owner is modal: unmarked, the
// window manager's Alt+Tab would go from it to that owner, which hands the keyboard straight back,
// and never reach another program.
void TSdlBackend::MarkStates(const TNative& N) const {
    const HWND Owner = GetWindow(N.Wnd, GW_OWNER);
    const bool Modal = !N.ShownInactive && OwnerWindow(N) && !IsWindowEnabled(Owner) && IsWindowEnabled(N.Wnd);
    SetSdlWindowStates(N.Window, N.Flags & SDL_WINDOW_SKIP_TASKBAR, N.Flags & SDL_WINDOW_ALWAYS_ON_TOP, Modal);
}

// The X window of the window that owns N's, if it has one.
SDL_Window* TSdlBackend::OwnerWindow(const TNative& N) const {
    const HWND Owner = GetWindow(N.Wnd, GW_OWNER);
    for (const auto& Other : FNatives)
        if (Owner && Other->Wnd == Owner) return Other->Window;
    return nullptr;
}

// A window not made yet takes the text it has when it is.
void TSdlBackend::SetNativeTitle(void* Native, const String& Title) {
    auto* N = static_cast<TNative*>(Native);
    if (N->Window) SDL_SetWindowTitle(N->Window, Title.c_str());
}

void TSdlBackend::SetNativeOwner(void* Native, void* Owner) {
    auto* N = static_cast<TNative*>(Native);
    if (N->Window) SetSdlWindowOwner(N->Window, Owner ? static_cast<TNative*>(Owner)->Window : nullptr);
}

// X knows no owners: without a window manager the windows N's owns, directly or through the
// windows it owns, would stay behind it once it is raised. They follow in the window manager's order.
void TSdlBackend::RaiseOwnedWindows(const TNative& N) {
    std::vector<HWND> Tops;
    for (HWND Wnd = GetTopWindow(nullptr); Wnd; Wnd = GetWindow(Wnd, GW_HWNDNEXT)) Tops.push_back(Wnd);
    for (auto Wnd = Tops.rbegin(); Wnd != Tops.rend(); ++Wnd) {
        if (!OwnedBy(*Wnd, N.Wnd)) continue;
        for (const auto& Other : FNatives)
            if (Other->Wnd == *Wnd && Other->Window && (SDL_GetWindowFlags(Other->Window) & SDL_WINDOW_SHOWN))
                RaiseSdlWindow(Other->Window);
    }
}

// The desktop gave Wnd's window the keyboard. A window a modal window holds passes it on to the
// modal window.
void TSdlBackend::TakeKeyboard(HWND Wnd) {
    const HWND Target = IsWindowEnabled(Wnd) ? Wnd : ModalPopupOf(Wnd);
    if (!IsWindowEnabled(Target)) return;
    if (GetActiveWindow() != Target) SetActiveWindow(Target);
    else if (Target != Wnd) FocusActiveWindow();
}

// The focus events the request brings are in before anything else happens, so that the focus SDL
// knows is the one asked for.
void TSdlBackend::FocusNative(SDL_Window* Window) {
    if (SDL_SetWindowInputFocus(Window) == 0) SyncSdlWindow(Window);
}

bool TSdlBackend::FocusActiveWindow() {
    for (auto& [Id, N] : FWindows)
        if (N->Wnd == GetActiveWindow() && (SDL_GetWindowFlags(N->Window) & SDL_WINDOW_SHOWN)) {
            FocusNative(N->Window);
            return true;
        }
    return false;
}

void TSdlBackend::ActivateNativeWindow(void* Native) {
    auto* N = static_cast<TNative*>(Native);
    // A minimized window active in the program takes no keyboard from the desktop: the desktop
    // giving it the keyboard brings it back.
    if (!N->Window || !(SDL_GetWindowFlags(N->Window) & SDL_WINDOW_SHOWN) || IsIconic(N->Wnd)) return;
    // Activated by the program, not by the desktop, it comes to the front too, as it does among
    // the program's windows: a window manager would leave it behind the window clicked last.
    if (SDL_GetKeyboardFocus() != N->Window) {
        SDL_RaiseWindow(N->Window);
        RaiseOwnedWindows(*N);
    }
    FocusNative(N->Window);
}

void TSdlBackend::MoveNativeWindow(void* Native, const RECT& R) {
    auto* N = static_cast<TNative*>(Native);
    if (R.Width() != N->Bounds.Width() || R.Height() != N->Bounds.Height()) N->Stale = true;
    N->Bounds = R;
    if (!N->Window) return;
    SDL_SetWindowPosition(N->Window, R.Left, R.Top);
    SDL_SetWindowSize(N->Window, std::max(1, R.Width()), std::max(1, R.Height()));
}

// An iconified window keeps its place and size: what the program paints for its minimized state is
// not shown, nor does it move; it is painted whole when it comes back.
// Without a window manager the program keeps it off the screen, out of sight: the keyboard it still
// has (no other window of the program's took it) goes back to the desktop, as a window manager
// iconifying it would give it away, or typing would go nowhere.
bool TSdlBackend::MinimizeNativeWindow(void* Native) {
    auto* N = static_cast<TNative*>(Native);
    if (!MakeWindow(*N)) return false;
    if (!WindowManagerRuns(N->Window)) {
        if (SDL_GetKeyboardFocus() == N->Window) {
            FocusPointerRoot(N->Window);
            SyncSdlWindow(N->Window);
        }
        return false;
    }
    N->Iconified = true;
    if (!(SDL_GetWindowFlags(N->Window) & SDL_WINDOW_SHOWN)) {
        SetSdlWindowOwner(N->Window, OwnerWindow(*N));
        MarkStates(*N);
        SDL_ShowWindow(N->Window);
    }
    SDL_MinimizeWindow(N->Window);
    return true;
}

void TSdlBackend::Present(void* Native, cairo_surface_t* Surface, const RECT& Area) {
    auto* N = static_cast<TNative*>(Native);
    // Never shown, or iconified: showing it exposes it, which paints it again.
    if (!N->Window || N->Iconified) return;
    SDL_Surface* Target = SDL_GetWindowSurface(N->Window);
    if (!Target) return;
    cairo_surface_flush(Surface);
    RECT R = Area, Limit = Bounds(0, 0, std::min(Target->w, cairo_image_surface_get_width(Surface)),
                                  std::min(Target->h, cairo_image_surface_get_height(Surface)));
    // A resize keeps our surface's bits but not the native one's: send them all once.
    const bool Fresh = N->Stale;
    if (Fresh) R = Limit;
    N->Stale = false;
    if (!IntersectRect(&R, &R, &Limit)) return;
    int SrcStride = cairo_image_surface_get_stride(Surface);
    const unsigned char* Src = cairo_image_surface_get_data(Surface) + R.Top * SrcStride + R.Left * 4;
    SDL_LockSurface(Target);
    // A new window surface is written whole by its first present.
    if (Fresh) MapPagesForWriting(Target->pixels, size_t(Target->h) * size_t(Target->pitch));
    auto* Dst = static_cast<unsigned char*>(Target->pixels) + R.Top * Target->pitch +
                R.Left * Target->format->BytesPerPixel;
    // Our pixels have the native XRGB layout, the alpha byte in the place X ignores: taken as
    // XRGB, they are copied row by row instead of converted pixel by pixel.
    const Uint32 DstFormat = Target->format->format;
    const Uint32 SrcFormat = DstFormat == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_ConvertPixels(R.Width(), R.Height(), SrcFormat, Src, SrcStride, DstFormat, Dst, Target->pitch);
    SDL_UnlockSurface(Target);
    SDL_Rect Changed{R.Left, R.Top, R.Width(), R.Height()};
    SDL_UpdateWindowSurfaceRects(N->Window, &Changed, 1);
}

void TSdlBackend::SetNativeOpacity(void* Native, BYTE Alpha) {
    auto* N = static_cast<TNative*>(Native);
    N->Alpha = Alpha;
    if (N->Window) SDL_SetWindowOpacity(N->Window, Alpha / 255.0f);
}

void TSdlBackend::SetNativeShape(void* Native, const std::vector<RECT>* Shape) {
    auto* N = static_cast<TNative*>(Native);
    if (N->Shaped == (Shape != nullptr) && (!Shape || *Shape == N->Shape)) return;
    N->Shaped = Shape != nullptr;
    N->Shape = Shape ? *Shape : std::vector<RECT>{};
    if (N->Window) ApplyShape(*N);
}

void TSdlBackend::ApplyShape(TNative& N) {
    std::vector<TShapeRect> Rects;
    for (const RECT& R : N.Shape) Rects.push_back({R.Left, R.Top, R.Width(), R.Height()});
    ShapeSdlWindow(N.Window, N.Shaped ? &Rects : nullptr);
}

// SDL captures only for the window with the keyboard focus, which the capture's window gets first.
void TSdlBackend::CaptureNativeMouse(void* Native) {
    SDL_Window* Window = Native ? static_cast<TNative*>(Native)->Window : nullptr;
    if (!Window) {  // none, or a window never shown, which the pointer cannot reach
        SDL_CaptureMouse(SDL_FALSE);
        return;
    }
    if (SDL_GetKeyboardFocus() != Window) FocusNative(Window);
    SDL_CaptureMouse(SDL_TRUE);
}

// SDL hands out its X connection only through a window: the focused one, else any made.
void TSdlBackend::Beep() {
    SDL_Window* Window = SDL_GetKeyboardFocus();
    if (!Window && !FWindows.empty()) Window = FWindows.begin()->second->Window;
    if (Window) RingSdlBell(Window);
}

TSdlBackend::TNative* TSdlBackend::NativeOfEvent(unsigned WindowId) {
    auto It = FWindows.find(WindowId);
    return It == FWindows.end() ? nullptr : It->second;
}

TSdlBackend::TNative* TSdlBackend::NativeOfXWindow(unsigned long XWindow) const {
    if (!XWindow) return nullptr;
    for (const auto& [Id, N] : FWindows)
        if (N->XWindow == XWindow) return N;
    return nullptr;
}

bool TSdlBackend::PumpEvents(DWORD Timeout) {
    SDL_Event Event;

    if (!SDL_WaitEventTimeout(&Event, int(std::min<DWORD>(Timeout, 0x7FFFFFFF)))) return false;
    Deliver(Event);
    while (SDL_PollEvent(&Event)) Deliver(Event);
    return true;
}

// The screen point of the X pointer event, when it reached a window of the program.
bool TSdlBackend::XPointerPlace(const SDL_SysWMmsg* Msg, POINT& At) const {
    unsigned long Xw = 0;
    int X = 0, Y = 0;
    if (!XPointerEvent(Msg, Xw, X, Y)) return false;
    const TNative* N = NativeOfXWindow(Xw);
    if (N) At = {N->Bounds.Left + X, N->Bounds.Top + Y};
    return N;
}

void TSdlBackend::Deliver(const SDL_Event& Event) {
    // On X a mouse event goes where the X event SDL made it from says. SDL's place can be one it
    // kept from before: its capture ended with the pointer outside the window, and the pointer came
    // back in one jump (a tablet, a touch screen, a remote desktop). A place in no window SDL names
    // is no screen point either: the pointer is where it last was. The X event's place goes to the
    // one mouse event SDL makes of it: SDL tells of an XInput event after the motion it made of it,
    // so a place kept longer would put that motion where the click before it was.
    auto ScreenPoint = [&](unsigned WindowId, int X, int Y) {
        if (std::exchange(FXPointerKnown, false)) return FXPointer;
        POINT At;
        if (TNative* N = NativeOfEvent(WindowId)) At = {N->Bounds.Left + X, N->Bounds.Top + Y};
        else GetCursorPos(&At);
        return At;
    };
    switch (Event.type) {
        case SDL_MOUSEMOTION:
            InjectMouseMove(ScreenPoint(Event.motion.windowID, Event.motion.x, Event.motion.y),
                            PointerExtraInfo(Event.motion.which));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (Event.type == SDL_MOUSEBUTTONDOWN) FButtonsDown |= SDL_BUTTON(Event.button.button);
            else FButtonsDown &= ~SDL_BUTTON(Event.button.button);
            InjectMouseButton(Button(Event.button.button), Event.type == SDL_MOUSEBUTTONDOWN,
                              ScreenPoint(Event.button.windowID, Event.button.x, Event.button.y),
                              PointerExtraInfo(Event.button.which));
            break;
        case SDL_MOUSEWHEEL: {
            FXPointerKnown = false;
            POINT At;
            GetCursorPos(&At);
            if (Event.wheel.y) InjectMouseWheel(Event.wheel.y * WHEEL_DELTA, At);
            if (Event.wheel.x) InjectMouseWheel(Event.wheel.x * WHEEL_DELTA, At, true);
            break;
        }
        case SDL_SYSWMEVENT:
            FAfterXKey = IsXKeyEvent(Event.syswm.msg);
            FXPointerKnown = XPointerPlace(Event.syswm.msg, FXPointer);
            if (IsXKeyboardGrab(Event.syswm.msg)) MaskHeldAlt();
            SendPressSdlDrops(Event.syswm.msg);
            if (TNative* N = NativeOfXWindow(XWmStateChanged(Event.syswm.msg))) FollowIconified(*N);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: DeliverKey(Event); break;
        case SDL_TEXTINPUT:
            // Text no key brought: what an input method composed (a dead key's letter).
            InjectText(Event.text.text);
            break;
        case SDL_CLIPBOARDUPDATE:
            if (ClipboardTaken()) DesktopClipboardChanged();
            break;
        case SDL_DROPFILE:
            FDropped.push_back(Event.drop.file);
            SDL_free(Event.drop.file);
            break;
        case SDL_DROPTEXT: {
            POINT At;
            GetCursorPos(&At);
            InjectDroppedText(At, Event.drop.file);
            SDL_free(Event.drop.file);
            break;
        }
        case SDL_DROPCOMPLETE: {
            POINT At;
            GetCursorPos(&At);
            InjectDroppedFiles(At, FDropped);
            FDropped.clear();
            break;
        }
        case SDL_WINDOWEVENT:
            if (TNative* N = NativeOfEvent(Event.window.windowID)) WindowEvent(*N, Event);
            break;
    }
}

// SDL releases the keys held when its window loses the keyboard and presses those still held when
// one gains it, also as the keyboard moves between the program's windows (a list shown drops down,
// then gives it back): the program then holds the keys, nobody pressed them. Those only set the
// keys' states, or Alt held through would become a second Alt, alone, that shows the key tips.
// A key an input method held back (a dead key, the letter it composes with) comes without its X
// event: it too only sets the key's state, and what was composed arrives as text of its own.
// The character a key types is the layout's, in the text SDL sends right after the key (Shift's
// level included): it goes with the key, so that whoever takes the key down takes its character
// too. With AltGr the key brings no key message, only its character.
void TSdlBackend::DeliverKey(const SDL_Event& Event) {
    const bool Down = Event.type == SDL_KEYDOWN;
    const SDL_Keysym& Key = Event.key.keysym;
    const int Vk = SdlVirtualKey(Key, Key.mod & KMOD_NUM);
    const bool FromKeyboard = !FOnX || std::exchange(FAfterXKey, false);
    if (Key.sym == SDLK_RALT || Key.sym == SDLK_MODE) FAltGr = Down;
    else if (Vk && !FromKeyboard) SetKeyHeld(Vk, Down);
    else if (Vk && FAltGr && TypesText(Vk)) {
        // no key: its character follows as text of its own
    } else if (Vk && Down) {
        SDL_Event Text;
        const bool Typed = SDL_PeepEvents(&Text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                           Text.type == SDL_TEXTINPUT &&
                           SDL_PeepEvents(&Text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1;
        const char* Rest = Typed ? Text.text.text : "";
        InjectTypedKey(Vk, NextCodePoint(Rest));
        InjectText(Rest);  // a key that typed more than one character
    } else if (Vk) InjectKey(Vk, Down);
    FollowLocks(Key.mod);
}

// A button held when another program took the keyboard was let go there, out of SDL's sight: SDL
// takes the button's next press for one it has already sent, and drops it. That press is sent here.
void TSdlBackend::SendPressSdlDrops(const SDL_SysWMmsg* Msg) {
    const unsigned XButton = XButtonPress(Msg);
    if (XButton < SDL_BUTTON_LEFT || XButton > SDL_BUTTON_RIGHT || !(FButtonsDown & SDL_BUTTON(XButton)) || !FXPointerKnown)
        return;
    InjectMouseButton(Button(Uint8(XButton)), true, FXPointer, 0);
    FXPointerKnown = false;  // the press SDL drops had the place
}

// Alt held when the desktop takes the keyboard went down for the desktop's key (Alt+Space, Alt+Tab):
// a key of no meaning, pressed and released, tells the program Alt was not pressed alone, as
// Windows does when the system takes a key from under Alt.
void TSdlBackend::MaskHeldAlt() {
    constexpr int MaskKey = 0xFF;
    if (GetAsyncKeyState(VK_MENU) >= 0) return;
    InjectKey(MaskKey, true);
    InjectKey(MaskKey, false);
}

// The window manager iconified the window (its taskbar, a key of its own): the program minimizes
// it, as the platform's taskbar has it minimized. SDL says so as the window goes out of sight, which
// can be before the window manager marks it iconic, and says the same of a window hidden, which the
// window manager holds iconified not: the mark is looked at then and when it changes. A window
// iconified with its owner went with it, as owned windows hide with theirs: minimized, it would take
// the keyboard from its owner when both come back.
void TSdlBackend::FollowIconified(const TNative& N) {
    SDL_Window* Owner = OwnerWindow(N);
    if (!IsIconic(N.Wnd) && IsWindowVisible(N.Wnd) && !IsBare(N) && SdlWindowIconified(N.Window) &&
        !(Owner && SdlWindowIconified(Owner)))
        SendMessage(N.Wnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TSdlBackend::WindowEvent(TNative& N, const SDL_Event& Event) {
    HWND Wnd = N.Wnd;
    switch (Event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            PostMessage(Wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FollowLocks(SDL_GetModState());
            // Focus that has moved on since activates nothing; nor does the focus the desktop gives a
            // window shown without activation (a drop-down list, a menu): as on Windows, it leaves the
            // active window active and its keys reach the same focus.
            // A minimized window the program keeps off the screen (no window manager iconified it)
            // comes back with the keyboard; an iconified one when the window manager brings it back.
            if (SDL_GetKeyboardFocus() == N.Window && !N.ShownInactive) {
                if (!N.Iconified) RestoreForDesktop(N);
                TakeKeyboard(Wnd);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED: FollowIconified(N); break;
        case SDL_WINDOWEVENT_RESTORED:
            // Events SDL has since taken in may have it minimized again.
            if (N.Iconified && !(SDL_GetWindowFlags(N.Window) & SDL_WINDOW_MINIMIZED)) RestoreForDesktop(N);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The keyboard went to another program (none of ours has it once the events are in):
            // the active window is active no more, and its caption says so.
            if (!SDL_GetKeyboardFocus() && GetActiveWindow()) SetActiveWindow(nullptr);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // A pop-up without a system menu (a menu, a list, a key tip) stays where the program put
            // it: a window manager that takes it in reports a place worked out against its new
            // frame from the news of the old, and following that would move it away.
            // A minimized window is where the program keeps it, the native one where it comes back.
            if (IsBare(N) || IsIconic(Wnd)) break;
            if (Event.window.data1 != N.Bounds.Left || Event.window.data2 != N.Bounds.Top)
                SetWindowPos(Wnd, nullptr, Event.window.data1, Event.window.data2, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (IsIconic(Wnd)) break;
            if (Event.window.data1 != N.Bounds.Width() || Event.window.data2 != N.Bounds.Height())
                SetWindowPos(Wnd, nullptr, 0, 0, Event.window.data1, Event.window.data2,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
    }
}

// The desktop brought back a minimized window (its taskbar, Alt+Tab, another program activating it)
// or gave it the keyboard: the program restores it, as the platform's taskbar has it restored.
void TSdlBackend::RestoreForDesktop(const TNative& N) {
    if (IsIconic(N.Wnd) && IsWindowVisible(N.Wnd)) SendMessage(N.Wnd, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// A copy longer than SDL can put on X stays within the program: the desktop's clipboard is left
// empty, held by this program, which hears when another program takes it.
bool TSdlBackend::SetClipboardText(const String& Text) {
    FLastSetText = Text;
    const bool Fits = !FOnX || Text.size() <= XLongestPropertyText();
    if (SDL_SetClipboardText(Fits ? Text.c_str() : "") != 0) return false;
    if (FOnX) {
        SDL_PumpEvents();  // sends SDL's claim to the server, which is asked on another connection
        FOwnClipboard = XClipboardOwner();
    }
    return Fits;
}

// Another program's text is read through X: SDL reads nothing of a text too large for one reply.
// SDL reads the program's own, and X's old cut buffer when nobody holds the clipboard.
bool TSdlBackend::GetClipboardText(String& Text) {
    if (const unsigned long Owner = FOnX ? XClipboardOwner() : 0; Owner && Owner != FOwnClipboard)
        return ReadXClipboardText(Text, ClipboardSilenceLimit, ClipboardPasteLimit);
    if (!SDL_HasClipboardText()) return false;
    char* Got = SDL_GetClipboardText();
    Text = Got ? Got : "";
    SDL_free(Got);
    return true;
}

// SDL says the clipboard changed as another program takes it from this one, and on some versions
// as SDL takes it for this one. On X the owner tells, without a transfer of what may be a large text.
bool TSdlBackend::ClipboardTaken() {
    if (FOnX) return XClipboardOwner() != FOwnClipboard;
    String Text;
    return GetClipboardText(Text) && Text != FLastSetText;
}
