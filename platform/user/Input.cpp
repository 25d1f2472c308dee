// Mouse and keyboard input: raw events turned into window messages when the queue hands them
// out (hit test, WM_SETCURSOR, click activation, double clicks, leave tracking, hooks), the key
// state tables, WM_CHAR translation, cursors.
#include <cstdlib>
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

constexpr UINT NonClientDelta = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

bool IsDown(const BYTE* Keys, int Vk) { return Keys[Vk & 0xFF] & 0x80; }

void SetKey(BYTE* Keys, int Vk, bool Down) {
    BYTE& K = Keys[Vk & 0xFF];
    if (Down && !(K & 0x80)) K ^= 0x01;  // toggle state, as Caps Lock shows it
    K = Down ? (K | 0x80) : (K & ~0x80);
}

int GenericKey(int Vk) {
    switch (Vk) {
        case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
        case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
        case VK_LMENU: case VK_RMENU: return VK_MENU;
    }
    return Vk;
}

void SetKeyBoth(BYTE* Keys, int Vk, bool Down) {
    SetKey(Keys, Vk, Down);
    if (GenericKey(Vk) != Vk) SetKey(Keys, GenericKey(Vk), Down);
}

UINT ButtonDownMessage(int Button) {
    return Button == VK_RBUTTON ? WM_RBUTTONDOWN : Button == VK_MBUTTON ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
}

void EndTracking(TInputState& S) {
    S.Hovering = nullptr;
    if (!S.Tracking) return;
    PostMessage(S.Tracking, (S.TrackFlags & TME_NONCLIENT) ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    S.Tracking = nullptr;
}

}  // namespace

// A window hidden or minimized is no longer under the pointer: the one tracking the pointer in it
// (the window or a child) hears it leave, as it would had the pointer moved off.
void PointerLeavesWindow(const TWnd& W) {
    TInputState& S = Input();
    if (S.Tracking && (S.Tracking == W.Handle || IsChild(W.Handle, S.Tracking))) EndTracking(S);
}

namespace {

// The hover wait starts again whenever the mouse leaves the hover rectangle around where it rested.
void FollowHover(TInputState& S, const TInputEvent& E, HWND Target) {
    if (!S.Hovering) return;
    if (Target != S.Hovering) {
        S.Hovering = nullptr;
        return;
    }
    UINT Width = 4, Height = 4;
    SystemParametersInfo(SPI_GETMOUSEHOVERWIDTH, 0, &Width, 0);
    SystemParametersInfo(SPI_GETMOUSEHOVERHEIGHT, 0, &Height, 0);
    if (std::abs(E.Pt.X - S.HoverPt.X) > int(Width / 2) || std::abs(E.Pt.Y - S.HoverPt.Y) > int(Height / 2)) {
        S.HoverPt = E.Pt;
        S.HoverStart = E.Time;
    }
}

bool IsDoubleClick(TInputState& S, UINT Down, HWND Target, const TInputEvent& E, bool Allowed) {
    bool Double = Allowed && S.LastClickMessage == Down && S.LastClickWnd == Target &&
                  E.Time - S.LastClickTime <= S.DoubleClickTime &&
                  std::abs(E.Pt.X - S.LastClickPt.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                  std::abs(E.Pt.Y - S.LastClickPt.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (Double) {
        S.LastClickMessage = 0;
    } else {
        S.LastClickMessage = Down;
        S.LastClickWnd = Target;
        S.LastClickTime = E.Time;
        S.LastClickPt = E.Pt;
    }
    return Double;
}

bool CookMouse(const TInputEvent& E, MSG& Msg) {
    using enum TInputEvent::TKind;
    TInputState& S = Input();
    if (E.Kind == Down) SetKey(S.SyncKeys, E.Button, true);
    if (E.Kind == Up) SetKey(S.SyncKeys, E.Button, false);
    if (E.Kind == Wheel || E.Kind == HWheel) {
        // As on Windows 10, the wheel turns the window under the pointer, focused or not; the
        // capture keeps it, and over no window that takes input the focus has it.
        LRESULT Hit = HTNOWHERE;
        HWND Target = S.Capture ? S.Capture : HitWindowAt(E.Pt, &Hit);
        if (!Target || Hit == HTERROR) Target = S.Focus ? S.Focus : S.Active;
        if (!Target) return false;
        Msg = MSG{Target, E.Kind == Wheel ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL,
                  MAKEWPARAM(int(MouseKeyFlags()), E.Delta), MAKELPARAM(E.Pt.X, E.Pt.Y), E.Time, E.Pt};
        return true;
    }
    LRESULT Hit = HTCLIENT;
    HWND Target = S.Capture ? S.Capture : HitWindowAt(E.Pt, &Hit);
    PWnd W = Target ? FindWnd(Target) : nullptr;
    if (S.Tracking && (S.Tracking != Target || bool(S.TrackFlags & TME_NONCLIENT) != (Hit != HTCLIENT)))
        EndTracking(S);
    FollowHover(S, E, Target);
    if (!W) return false;
    UINT ClientMsg = E.Kind == Move ? WM_MOUSEMOVE : ButtonDownMessage(E.Button) + (E.Kind == Up ? 1 : 0);
    if (!S.Capture) {
        // A disabled window hears of the mouse only here (a press on it beeps) and gets nothing else.
        SendTo(*W, WM_SETCURSOR, reinterpret_cast<WPARAM>(Target), MAKELPARAM(int(Hit), int(ClientMsg)));
        if (Hit == HTERROR) return false;
        if (E.Kind == Down) {
            TWnd* Top = TopLevelOf(W.get());
            if (Top->Handle != S.Active && !(Top->ExStyle & WS_EX_NOACTIVATE)) {
                LRESULT Ma = SendTo(*W, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Top->Handle),
                                    MAKELPARAM(int(Hit), int(ClientMsg)));
                if (Ma == MA_ACTIVATE || Ma == MA_ACTIVATEANDEAT) ActivateWindow(Top->Handle, WA_CLICKACTIVE);
                if (Ma == MA_ACTIVATEANDEAT || Ma == MA_NOACTIVATEANDEAT) return false;
            }
        }
        if (W->Destroyed) return false;
    }
    if (E.Kind == Down &&
        IsDoubleClick(S, ClientMsg, Target, E, Hit != HTCLIENT || (W->Class->Style & CS_DBLCLKS)))
        ClientMsg += 2;
    if (Hit == HTCLIENT) {
        POINT C = ClientOrigin(*W);
        Msg = MSG{Target, ClientMsg, MouseKeyFlags(), MAKELPARAM(E.Pt.X - C.X, E.Pt.Y - C.Y), E.Time, E.Pt};
    } else {
        Msg = MSG{Target, ClientMsg - NonClientDelta, WPARAM(Hit), MAKELPARAM(E.Pt.X, E.Pt.Y), E.Time, E.Pt};
    }
    if (HasHooks(WH_MOUSE)) {
        MOUSEHOOKSTRUCT Info{E.Pt, Target, UINT(Hit), 0};
        if (CallHooks(WH_MOUSE, HC_ACTION, Msg.message, reinterpret_cast<LPARAM>(&Info))) return false;
    }
    return true;
}

// Above a key message's 32 bits: the character the layout typed follows (below the flag).
constexpr LPARAM TypedKeyFlag = LPARAM(1) << 56;

bool CookKey(const TInputEvent& E, MSG& Msg) {
    TInputState& S = Input();
    HWND Target = S.Focus ? S.Focus : S.Active;
    if (!Target) return false;
    bool Down = E.Kind == TInputEvent::TKind::KeyDown;
    int Vk = GenericKey(E.Button);
    bool Alt = Vk == VK_MENU ? Down : IsDown(S.SyncKeys, VK_MENU);
    bool Ctrl = IsDown(S.SyncKeys, VK_CONTROL);
    // Releasing Alt is a system key only when nothing was pressed with it.
    bool Sys = (Alt && !Ctrl) || Vk == VK_F10 || !S.Focus || (Vk == VK_MENU && !Down && S.AltAlone);
    if (Down) S.AltAlone = Vk == VK_MENU;
    UINT Message = Down ? (Sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (Sys ? WM_SYSKEYUP : WM_KEYUP);
    LPARAM Flags = 1 | (LPARAM(MapVirtualKey(UINT(Vk), 0) & 0xFF) << 16) | (Alt ? LPARAM(1) << 29 : 0) |
                   (IsDown(S.SyncKeys, Vk) ? LPARAM(1) << 30 : 0) | (Down ? 0 : LPARAM(1) << 31);
    if (HasHooks(WH_KEYBOARD) && CallHooks(WH_KEYBOARD, HC_ACTION, WPARAM(Vk), Flags)) return false;
    // A VK_PACKET key carries its character above the platform's 32 bits, for TranslateMessage; so
    // does a key whose layout typed it, marked so.
    if (E.Button == VK_PACKET) Flags |= LPARAM(E.Char) << 32;
    else if (E.Typed && Down) Flags |= TypedKeyFlag | LPARAM(E.Char) << 32;
    Msg = MSG{Target, Message, WPARAM(E.Button), Flags, E.Time, S.Cursor};
    return true;
}

UINT CharForKey(int Vk) {
    const BYTE* Keys = Input().SyncKeys;
    bool Shift = IsDown(Keys, VK_SHIFT), Ctrl = IsDown(Keys, VK_CONTROL), Alt = IsDown(Keys, VK_MENU);
    if (Ctrl && Alt) return 0;
    if (Vk >= 'A' && Vk <= 'Z') {
        if (Ctrl) return UINT(Vk - 'A' + 1);
        bool Upper = Shift != bool(Keys[VK_CAPITAL] & 0x01);
        return UINT(Upper ? Vk : Vk - 'A' + 'a');
    }
    if (Ctrl) return Vk == VK_RETURN ? '\n' : Vk == VK_BACK ? 0x7F : Vk == VK_ESCAPE ? 27 : 0;
    if (Vk >= '0' && Vk <= '9') return UINT(Shift ? ")!@#$%^&*("[Vk - '0'] : Vk);
    if (Vk >= VK_NUMPAD0 && Vk <= VK_NUMPAD0 + 9) return UINT('0' + Vk - VK_NUMPAD0);
    struct TKeyChar { int Vk; char Plain, Shifted; };
    static constexpr TKeyChar Table[] = {
        {VK_SPACE, ' ', ' '}, {VK_RETURN, '\r', '\r'}, {VK_BACK, 8, 8}, {VK_TAB, 9, 9},
        {VK_ESCAPE, 27, 27}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'},
        {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'}, {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'},
        {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
        {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'},
        {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
    for (auto& K : Table)
        if (K.Vk == Vk) return UINT(BYTE(Shift ? K.Shifted : K.Plain));
    return 0;
}

// The character of a key the layout typed Typed with. Ctrl and a key, and the keys of control
// characters, type what they do on every layout (the layout's text for Ctrl and a letter is its
// letter, on a non-Latin layout not even the control character). Alt and a letter or digit whose
// layout types no ASCII character brings the key's Latin one, so that Alt's mnemonics, which are
// Latin, are reached from every layout.
UINT CharForTypedKey(int Vk, UINT Typed) {
    const BYTE* Keys = Input().SyncKeys;
    const bool Ctrl = IsDown(Keys, VK_CONTROL), Alt = IsDown(Keys, VK_MENU);
    const bool Latin = (Vk >= 'A' && Vk <= 'Z') || (Vk >= '0' && Vk <= '9');
    if (Ctrl || Vk == VK_RETURN || Vk == VK_TAB || Vk == VK_BACK || Vk == VK_ESCAPE) return CharForKey(Vk);
    if (Alt && Latin && Typed >= 0x80) return CharForKey(Vk);
    return Typed;
}

}  // namespace

WPARAM MouseKeyFlags() {
    const BYTE* Keys = Input().SyncKeys;
    WPARAM Flags = 0;
    if (IsDown(Keys, VK_LBUTTON)) Flags |= MK_LBUTTON;
    if (IsDown(Keys, VK_RBUTTON)) Flags |= MK_RBUTTON;
    if (IsDown(Keys, VK_MBUTTON)) Flags |= MK_MBUTTON;
    if (IsDown(Keys, VK_SHIFT)) Flags |= MK_SHIFT;
    if (IsDown(Keys, VK_CONTROL)) Flags |= MK_CONTROL;
    return Flags;
}

bool CookInput(TQueue& /*Q*/, const TInputEvent& Event, MSG& Msg) {
    using enum TInputEvent::TKind;
    return (Event.Kind == KeyDown || Event.Kind == KeyUp) ? CookKey(Event, Msg) : CookMouse(Event, Msg);
}

void UpdateKeyStateFor(const MSG& Msg) {
    bool Down = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN;
    bool Up = Msg.message == WM_KEYUP || Msg.message == WM_SYSKEYUP;
    if ((Down || Up) && Msg.wParam != VK_PACKET) SetKeyBoth(Input().SyncKeys, int(Msg.wParam), Down);
}

BOOL TranslateMessage(const MSG* Msg) {
    if (!Msg) return FALSE;
    UINT M = Msg->message;
    if (M != WM_KEYDOWN && M != WM_SYSKEYDOWN) return M == WM_KEYUP || M == WM_SYSKEYUP;
    const UINT Above = UINT((UINT_PTR(Msg->lParam) >> 32) & 0x1FFFFF);
    UINT Char = Msg->wParam == VK_PACKET        ? Above
                : (Msg->lParam & TypedKeyFlag) ? CharForTypedKey(int(Msg->wParam), Above)
                                               : CharForKey(int(Msg->wParam));
    if (Char) PostMessage(Msg->hwnd, M == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, Char, Msg->lParam & 0xFFFFFFFF);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Injection

namespace {

void Post(TInputEvent::TKind Kind, POINT Pt, int Button, int Delta = 0, UINT Char = 0, LPARAM ExtraInfo = 0,
          bool Typed = false) {
    TInputEvent E;
    E.Typed = Typed;
    E.ExtraInfo = ExtraInfo;
    E.Kind = Kind;
    E.Pt = Pt;
    E.Button = Button;
    E.Delta = Delta;
    E.Char = Char;
    E.Time = MessageClockTime();
    PostInput(E);
}

}  // namespace

void InjectMouseMove(POINT Pt, LPARAM ExtraInfo) {
    Input().Cursor = Pt;
    Post(TInputEvent::TKind::Move, Pt, 0, 0, 0, ExtraInfo);
}

void InjectMouseButton(int Button, bool Down, POINT Pt, LPARAM ExtraInfo) {
    TInputState& S = Input();
    S.Cursor = Pt;
    SetKey(S.AsyncKeys, Button, Down);
    Post(Down ? TInputEvent::TKind::Down : TInputEvent::TKind::Up, Pt, Button, 0, 0, ExtraInfo);
}

void InjectMouseWheel(int Delta, POINT Pt, bool Horizontal) {
    Input().Cursor = Pt;
    Post(Horizontal ? TInputEvent::TKind::HWheel : TInputEvent::TKind::Wheel, Pt, 0, Delta);
}

void InjectKey(int VirtKey, bool Down) {
    SetKeyBoth(Input().AsyncKeys, VirtKey, Down);
    Post(Down ? TInputEvent::TKind::KeyDown : TInputEvent::TKind::KeyUp, Input().Cursor, VirtKey);
}

void InjectTypedKey(int VirtKey, UINT CodePoint) {
    SetKeyBoth(Input().AsyncKeys, VirtKey, true);
    Post(TInputEvent::TKind::KeyDown, Input().Cursor, VirtKey, 0, CodePoint, 0, true);
}

// Both tables change alike: the queued lock keys, which toggle the sync table when they are taken,
// leave it at the desktop's state too.
void SetLockKeyStates(bool NumLock, bool CapsLock, bool ScrollLock) {
    TInputState& S = Input();
    for (auto [Vk, On] : {std::pair{VK_NUMLOCK, NumLock}, std::pair{VK_CAPITAL, CapsLock}, std::pair{VK_SCROLL, ScrollLock}})
        if (bool(S.AsyncKeys[Vk] & 0x01) != On) {
            S.AsyncKeys[Vk] ^= 0x01;
            S.SyncKeys[Vk] ^= 0x01;
        }
}

void SetKeyHeld(int VirtKey, bool Down) {
    for (BYTE* Keys : {Input().AsyncKeys, Input().SyncKeys})
        for (int Vk : {VirtKey, GenericKey(VirtKey)}) Keys[Vk & 0xFF] = Down ? (Keys[Vk & 0xFF] | 0x80) : (Keys[Vk & 0xFF] & ~0x80);
}

void InjectChar(UINT CodePoint) {
    Post(TInputEvent::TKind::KeyDown, Input().Cursor, VK_PACKET, 0, CodePoint);
    Post(TInputEvent::TKind::KeyUp, Input().Cursor, VK_PACKET, 0, CodePoint);
}

// ---------------------------------------------------------------------------------------------
// Key state

SHORT GetKeyState(int VirtKey) {
    BYTE K = Input().SyncKeys[VirtKey & 0xFF];
    return SHORT(((K & 0x80) ? 0xFF80 : 0) | (K & 0x01));
}

SHORT GetAsyncKeyState(int VirtKey) {
    return (Input().AsyncKeys[VirtKey & 0xFF] & 0x80) ? SHORT(0x8000) : 0;
}

BOOL GetKeyboardState(BYTE* KeyState) {
    if (!KeyState) return FALSE;
    std::copy(std::begin(Input().SyncKeys), std::end(Input().SyncKeys), KeyState);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* KeyState) {
    if (!KeyState) return FALSE;
    std::copy(KeyState, KeyState + 256, Input().SyncKeys);
    return TRUE;
}

// Scan codes of the common keys (set 1), enough for lParam bits 16-23.
UINT MapVirtualKey(UINT Code, UINT MapType) {
    static constexpr BYTE Letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                         0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                         0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (MapType != 0) return 0;
    if (Code >= 'A' && Code <= 'Z') return Letters[Code - 'A'];
    if (Code >= '1' && Code <= '9') return 0x02 + (Code - '1');
    if (Code == '0') return 0x0B;
    if (Code >= UINT(VK_F1) && Code <= UINT(VK_F10)) return 0x3B + (Code - VK_F1);
    // The keypad's digits lie on its grid, as the cursor keys its Num Lock turns them into.
    static constexpr BYTE Keypad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    if (Code >= UINT(VK_NUMPAD0) && Code <= UINT(VK_NUMPAD0) + 9) return Keypad[Code - VK_NUMPAD0];
    switch (Code) {
        case VK_ESCAPE: return 0x01;
        case VK_BACK: return 0x0E;
        case VK_TAB: return 0x0F;
        case VK_RETURN: return 0x1C;
        case VK_CONTROL: return 0x1D;
        case VK_SHIFT: return 0x2A;
        case VK_MENU: return 0x38;
        case VK_SPACE: return 0x39;
        case VK_CAPITAL: return 0x3A;
        case VK_HOME: return 0x47;
        case VK_UP: return 0x48;
        case VK_PRIOR: return 0x49;
        case VK_LEFT: return 0x4B;
        case VK_RIGHT: return 0x4D;
        case VK_END: return 0x4F;
        case VK_DOWN: return 0x50;
        case VK_NEXT: return 0x51;
        case VK_INSERT: return 0x52;
        case VK_DELETE: return 0x53;
        case VK_DECIMAL: return 0x53;
        case VK_ADD: return 0x4E;
        case VK_SUBTRACT: return 0x4A;
        case VK_MULTIPLY: return 0x37;
        case VK_DIVIDE: return 0x35;
        case VK_CLEAR: return 0x4C;
        case VK_NUMLOCK: return 0x45;
        case VK_SCROLL: return 0x46;
        case VK_OEM_COMMA: return 0x33;
        case VK_OEM_PERIOD: return 0x34;
    }
    return 0;
}

std::map<UINT, String>& KeyNames() {
    static std::map<UINT, String> Names = [] {
        std::map<UINT, String> N{
            {0x01, "Esc"}, {0x0C, "-"}, {0x0D, "="}, {0x0E, "Backspace"}, {0x0F, "Tab"}, {0x1A, "["},
            {0x1B, "]"}, {0x1C, "Enter"}, {0x1D, "Ctrl"}, {0x27, ";"}, {0x28, "'"}, {0x29, "`"}, {0x2A, "Shift"},
            {0x2B, "\\"}, {0x33, ","}, {0x34, "."}, {0x35, "/"}, {0x36, "Right Shift"}, {0x37, "Num *"},
            {0x38, "Alt"}, {0x39, "Space"}, {0x3A, "Caps Lock"}, {0x45, "Pause"}, {0x46, "Scroll Lock"},
            {0x47, "Num 7"}, {0x48, "Num 8"}, {0x49, "Num 9"}, {0x4A, "Num -"}, {0x4B, "Num 4"}, {0x4C, "Num 5"},
            {0x4D, "Num 6"}, {0x4E, "Num +"}, {0x4F, "Num 1"}, {0x50, "Num 2"}, {0x51, "Num 3"}, {0x52, "Num 0"},
            {0x53, "Num Del"}, {0x57, "F11"}, {0x58, "F12"},
            {0x11C, "Num Enter"}, {0x11D, "Right Ctrl"}, {0x135, "Num /"}, {0x138, "Right Alt"}, {0x145, "Num Lock"},
            {0x147, "Home"}, {0x148, "Up"}, {0x149, "Page Up"}, {0x14B, "Left"}, {0x14D, "Right"}, {0x14F, "End"},
            {0x150, "Down"}, {0x151, "Page Down"}, {0x152, "Insert"}, {0x153, "Delete"},
        };
        for (UINT Digit = 0; Digit < 10; ++Digit) N[MapVirtualKey('0' + Digit, 0)] = String(1, char('0' + Digit));
        for (UINT Letter = 'A'; Letter <= 'Z'; ++Letter) N[MapVirtualKey(Letter, 0)] = String(1, char(Letter));
        for (UINT F = 0; F < 10; ++F) N[0x3B + F] = "F" + std::to_string(F + 1);
        return N;
    }();
    return Names;
}

int GetKeyNameText(LONG LParam, LPSTR Buffer, int Size) {
    const UINT Scan = (UINT(LParam) >> 16) & 0xFF, Extended = (LParam & (1 << 24)) ? 0x100 : 0;
    const std::map<UINT, String>& Names = KeyNames();
    auto It = Names.find(Scan | Extended);
    if (It == Names.end()) It = Names.find(Scan);
    if (It == Names.end() || !Buffer || Size <= 0) {
        if (Buffer && Size > 0) Buffer[0] = 0;
        return 0;
    }
    const size_t Length = std::min(It->second.size(), size_t(Size - 1));
    std::memcpy(Buffer, It->second.data(), Length);
    Buffer[Length] = 0;
    return int(Length);
}

// ---------------------------------------------------------------------------------------------
// Mouse tracking and the cursor

BOOL TrackMouseEvent(TRACKMOUSEEVENT* Track) {
    if (!Track) return FALSE;
    TInputState& S = Input();
    if (Track->dwFlags & TME_QUERY) {
        Track->dwFlags = S.Tracking ? (S.TrackFlags & (TME_LEAVE | TME_NONCLIENT)) : 0;
        Track->hwndTrack = S.Tracking;
        return TRUE;
    }
    if (Track->dwFlags & TME_CANCEL) {
        if ((Track->dwFlags & TME_LEAVE) && S.Tracking == Track->hwndTrack) S.Tracking = nullptr;
        if ((Track->dwFlags & TME_HOVER) && S.Hovering == Track->hwndTrack) S.Hovering = nullptr;
        return TRUE;
    }
    PWnd W = FindWnd(Track->hwndTrack);
    if (!W) return FALSE;
    LRESULT Hit = HTNOWHERE;
    HWND Under = HitWindowAt(S.Cursor, &Hit);
    bool NonClient = Track->dwFlags & TME_NONCLIENT;
    bool Over = Under == Track->hwndTrack && NonClient != (Hit == HTCLIENT);
    if (Track->dwFlags & TME_HOVER) {
        UINT Time = Track->dwHoverTime;
        if (Time == HOVER_DEFAULT) SystemParametersInfo(SPI_GETMOUSEHOVERTIME, 0, &Time, 0);
        S.Hovering = Over ? Track->hwndTrack : nullptr;
        S.HoverNonClient = NonClient;
        S.HoverTime = Time;
        S.HoverStart = MessageClockTime();
        S.HoverPt = S.Cursor;
    }
    if (Track->dwFlags & TME_LEAVE) {
        S.Tracking = Track->hwndTrack;
        S.TrackFlags = Track->dwFlags;
        if (!Over) EndTracking(S);
    }
    return TRUE;
}

ULONGLONG HoverDue() {
    const TInputState& S = Input();
    return S.Hovering ? S.HoverStart + S.HoverTime : ~0ULL;
}

bool TakeHover(DWORD ThreadId, HWND Filter, MSG& Msg, bool Remove) {
    TInputState& S = Input();
    PWnd W = S.Hovering ? FindWnd(S.Hovering) : nullptr;
    if (!W || W->ThreadId != ThreadId || (Filter && Filter != S.Hovering)) return false;
    if (MessageClockTime() < HoverDue()) return false;
    if (S.HoverNonClient) {
        LRESULT Hit = SendTo(*W, WM_NCHITTEST, 0, MAKELPARAM(S.HoverPt.X, S.HoverPt.Y));
        Msg = MSG{S.Hovering, WM_NCMOUSEHOVER, WPARAM(Hit), MAKELPARAM(S.HoverPt.X, S.HoverPt.Y), MessageClockTime(), S.HoverPt};
    } else {
        POINT C = ClientOrigin(*W);
        Msg = MSG{S.Hovering, WM_MOUSEHOVER, MouseKeyFlags(), MAKELPARAM(S.HoverPt.X - C.X, S.HoverPt.Y - C.Y),
                  MessageClockTime(), S.HoverPt};
    }
    if (Remove) S.Hovering = nullptr;  // one message per TrackMouseEvent, as on the platform
    return true;
}

BOOL GetCursorPos(LPPOINT Point) {
    if (!Point) return FALSE;
    *Point = Input().Cursor;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    InjectMouseMove({X, Y});
    return TRUE;
}

HCURSOR SetCursor(HCURSOR Cursor) {
    HCURSOR Old = Input().CurrentCursor;
    Input().CurrentCursor = Cursor;
    return Old;
}

HCURSOR GetCursor() { return Input().CurrentCursor; }

int ShowCursor(BOOL Show) { return Show ? ++Input().CursorCount : --Input().CursorCount; }

UINT GetDoubleClickTime() { return Input().DoubleClickTime; }

BOOL SetDoubleClickTime(UINT Milliseconds) {
    Input().DoubleClickTime = Milliseconds ? Milliseconds : 500;
    return TRUE;
}

BOOL SwapMouseButton(BOOL /*Swap*/) { return FALSE; }

BOOL DragDetect(HWND Wnd, POINT Point) {
    if (!IsWindow(Wnd)) return FALSE;
    ClientToScreen(Wnd, &Point);
    RECT Zone = Bounds(Point.X - GetSystemMetrics(SM_CXDRAG), Point.Y - GetSystemMetrics(SM_CYDRAG),
                       2 * GetSystemMetrics(SM_CXDRAG) + 1, 2 * GetSystemMetrics(SM_CYDRAG) + 1);
    SetCapture(Wnd);
    BOOL Dragged = FALSE;
    MSG Msg;
    while (GetCapture() == Wnd) {
        if (!GetMessage(&Msg, nullptr, 0, 0)) {
            PostQuitMessage(int(Msg.wParam));  // the outer loop must still see it
            break;
        }
        if (Msg.message == WM_MOUSEMOVE && !PtInRect(&Zone, Msg.pt)) {
            Dragged = TRUE;
            break;
        }
        if (Msg.message == WM_LBUTTONUP || (Msg.message == WM_KEYDOWN && Msg.wParam == VK_ESCAPE)) break;
        if (!IsInputMessage(Msg.message)) DispatchMessage(&Msg);
    }
    if (GetCapture() == Wnd) ReleaseCapture();
    return Dragged;
}
