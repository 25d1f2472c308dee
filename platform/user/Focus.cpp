// Activation, focus and capture, with their messages in the platform's order.
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

TInputState& Input() {
    static TInputState State;
    return State;
}

namespace {

void SendActivateApp(bool Active, HWND Other) {
    const std::vector<PWnd> Tops = TopLevels().TopFirst();
    for (auto& T : Tops)
        if (T->ThreadId == CurrentThread() && !T->MessageOnly && !T->Destroyed)
            SendTo(*T, WM_ACTIVATEAPP, Active ? TRUE : FALSE, LPARAM(Other ? T->ThreadId : 0));
}

bool IsAtTop(const TWnd& W) {
    for (auto& T : TopLevels()) {
        if (T.get() == &W) return true;
        if (!(T->ExStyle & WS_EX_TOPMOST) && (T->Style & WS_VISIBLE)) return false;
    }
    return false;
}

bool CanTakeFocus(const TWnd& W) {
    for (const TWnd* P = &W; P; P = P->Parent)
        if (P->Style & (WS_DISABLED | WS_MINIMIZE)) return false;
    return true;
}

void MoveFocus(HWND Wnd) {
    TInputState& S = Input();
    HWND Old = S.Focus;
    if (Old == Wnd) return;
    S.Focus = Wnd;
    if (PWnd O = Old ? FindWnd(Old) : nullptr) SendTo(*O, WM_KILLFOCUS, reinterpret_cast<WPARAM>(Wnd), 0);
    if (S.Focus != Wnd) return;
    if (PWnd N = Wnd ? FindWnd(Wnd) : nullptr) SendTo(*N, WM_SETFOCUS, reinterpret_cast<WPARAM>(Old), 0);
}

}  // namespace

void ActivateWindow(HWND Wnd, WORD How) {
    TInputState& S = Input();
    PWnd New;
    if (Wnd) {
        New = FindWnd(Wnd);
        if (!New) return;
        New = TopLevelOf(New.get())->shared_from_this();
        Wnd = New->Handle;
    }
    HWND Old = S.Active;
    if (Wnd == Old) return;
    PWnd OldW = Old ? FindWnd(Old) : nullptr;
    // Another program takes the keyboard: the program is out of the foreground before its window
    // hears of it, so that a window hiding as it goes inactive (a menu) hands the activation to
    // none of the program's others, which would take the keyboard back.
    if (!New) S.Foreground = nullptr;
    if (OldW) {
        SendTo(*OldW, WM_NCACTIVATE, FALSE, 0);
        SendTo(*OldW, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (OldW->Style & WS_MINIMIZE) ? 1 : 0),
               reinterpret_cast<LPARAM>(Wnd));
    }
    S.Active = S.Foreground = Wnd;
    if (New && !IsAtTop(*New))
        SetWindowPosOf(*New, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!New) {
        if (OldW) SendActivateApp(false, nullptr);
        MoveFocus(nullptr);
        // The desktop has the pointer too: a press held in the program ends without its release,
        // and the next click goes where it is made.
        ReleaseCapture();
        return;
    }
    if (!OldW) SendActivateApp(true, Old);
    if (S.Active != Wnd || New->Destroyed) return;
    if (TDisplayBackend* B = ActiveBackend(); B && New->Native) B->ActivateNativeWindow(New->Native);
    SendTo(*New, WM_NCACTIVATE, TRUE, 0);
    SendTo(*New, WM_ACTIVATE, MAKEWPARAM(How, (New->Style & WS_MINIMIZE) ? 1 : 0), reinterpret_cast<LPARAM>(Old));
    if (S.Active != Wnd || New->Destroyed) return;
    PWnd Focus = S.Focus ? FindWnd(S.Focus) : nullptr;
    if (!Focus || TopLevelOf(Focus.get()) != New.get()) MoveFocus((New->Style & WS_MINIMIZE) ? nullptr : Wnd);
}

void ActivateOtherWindow(TWnd& Leaving) {
    if (!Input().Foreground) return;  // the keyboard is going to another program
    HWND Next = nullptr;
    PWnd Owner = Leaving.Owner ? FindWnd(Leaving.Owner) : nullptr;
    if (Owner && (Owner->Style & WS_VISIBLE) && !(Owner->Style & WS_DISABLED)) {
        Next = Owner->Handle;
    } else {
        for (auto& T : TopLevels())
            if (T.get() != &Leaving && T->ThreadId == Leaving.ThreadId && (T->Style & WS_VISIBLE) &&
                !(T->Style & (WS_DISABLED | WS_MINIMIZE)) && !(T->ExStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW)) &&
                T->Owner != Leaving.Handle) {
                Next = T->Handle;
                break;
            }
    }
    ActivateWindow(Next, WA_ACTIVE);
}

void WindowGoingAway(TWnd& W) {
    TInputState& S = Input();
    if (S.Capture == W.Handle) ReleaseCapture();
    if (S.Focus == W.Handle) S.Focus = nullptr;
    if (S.Active == W.Handle) S.Active = nullptr;
    if (S.Foreground == W.Handle) S.Foreground = nullptr;
    if (S.Tracking == W.Handle) S.Tracking = nullptr;
    if (S.LastClickWnd == W.Handle) S.LastClickWnd = nullptr;
}

HWND SetFocus(HWND Wnd) {
    TInputState& S = Input();
    HWND Old = S.Focus;
    if (!Wnd) {
        MoveFocus(nullptr);
        return Old;
    }
    PWnd W = FindWnd(Wnd);
    if (!W || W->ThreadId != CurrentThread() || !CanTakeFocus(*W)) return nullptr;
    if (Wnd == Old) return Old;
    TWnd* Root = TopLevelOf(W.get());
    if (S.Active != Root->Handle) {
        ActivateWindow(Root->Handle, WA_ACTIVE);
        if (S.Active != Root->Handle) return nullptr;
    }
    if (!W->Destroyed) MoveFocus(Wnd);
    return Old;
}

HWND GetFocus() { return Input().Focus; }

HWND SetActiveWindow(HWND Wnd) {
    HWND Old = Input().Active;
    if (Wnd) {
        PWnd W = FindWnd(Wnd);
        if (!W || W->ThreadId != CurrentThread()) return nullptr;
    }
    ActivateWindow(Wnd, WA_ACTIVE);
    return Old;
}

HWND GetActiveWindow() { return Input().Active; }

BOOL SetForegroundWindow(HWND Wnd) {
    if (!IsWindow(Wnd)) return FALSE;
    ActivateWindow(Wnd, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow() { return Input().Foreground; }

void CaptureOnDisplay(HWND Capture) {
    TDisplayBackend* B = ActiveBackend();
    if (!B) return;
    PWnd W = Capture ? FindWnd(Capture) : nullptr;
    B->CaptureNativeMouse(W ? TopLevelOf(W.get())->Native : nullptr);
}

HWND SetCapture(HWND Wnd) {
    TInputState& S = Input();
    HWND Old = S.Capture;
    if (Wnd && !IsWindow(Wnd)) return nullptr;
    S.Capture = Wnd;
    if (Old != Wnd) CaptureOnDisplay(Wnd);
    if (Old && Old != Wnd)
        if (PWnd O = FindWnd(Old)) SendTo(*O, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(Wnd));
    return Old;
}

BOOL ReleaseCapture() {
    TInputState& S = Input();
    HWND Old = S.Capture;
    S.Capture = nullptr;
    if (Old) CaptureOnDisplay(nullptr);
    if (Old)
        if (PWnd O = FindWnd(Old)) SendTo(*O, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return Input().Capture; }
