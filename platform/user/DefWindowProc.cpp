// What a window does with the messages its own procedure leaves to DefWindowProc.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/user/DisplayBackend.h"
#include "platform/user/MenuPrivate.h"

namespace {

LRESULT ToParent(TWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!IsChildStyle(W) || !W.Parent) return 0;
    return SendMessage(W.Parent->Handle, Msg, WParam, LParam);
}

LRESULT GetText(TWnd& W, WPARAM Size, LPARAM Buffer) {
    auto* Out = reinterpret_cast<char*>(Buffer);
    if (!Out || Size == 0) return 0;
    size_t N = std::min(W.Text.size(), size_t(Size) - 1);
    std::memcpy(Out, W.Text.data(), N);
    Out[N] = 0;
    return LRESULT(N);
}

void RedrawFrame(TWnd& W) {
    if (W.Window == W.Client) return;
    RECT Nothing{};
    RedrawWindow(W.Handle, &Nothing, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASENOW | RDW_NOCHILDREN);
}

LRESULT SetText(TWnd& W, LPARAM Text) {
    W.Text = Text ? reinterpret_cast<LPCSTR>(Text) : "";
    if ((W.Style & WS_CAPTION) == WS_CAPTION) RedrawFrame(W);
    if (TDisplayBackend* B = ActiveBackend(); B && W.Native) B->SetNativeTitle(W.Native, W.Text);
    return TRUE;
}

LRESULT EraseBackground(TWnd& W, HDC Dc) {
    HBRUSH Brush = W.Class->Background;
    if (!Brush) return 0;
    RECT Client = Bounds(0, 0, W.Client.Width(), W.Client.Height());
    FillRect(Dc, &Client, Brush);
    return 1;
}

void NcPaint(TWnd& W, WPARAM Region) {
    if (W.Window == W.Client) return;
    HRGN Clip = Region > 1 ? reinterpret_cast<HRGN>(Region) : nullptr;
    HDC Dc = GetDCEx(W.Handle, Clip, DCX_WINDOW | (Clip ? DCX_INTERSECTRGN : 0));
    RECT Client = W.Client;
    OffsetRect(&Client, -W.Window.Left, -W.Window.Top);
    ExcludeClipRect(Dc, Client.Left, Client.Top, Client.Right, Client.Bottom);
    DefNcPaint(W, Dc);
    ReleaseDC(W.Handle, Dc);
}

// WM_PRINT: the window draws itself into the DC given, non-client area at (0, 0).
void Print(TWnd& W, HDC Dc, LPARAM Flags) {
    if ((Flags & PRF_CHECKVISIBLE) && !IsVisibleChain(W)) return;
    POINT ClientAt{W.Client.Left - W.Window.Left, W.Client.Top - W.Window.Top};
    if ((Flags & PRF_NONCLIENT) && W.Window != W.Client) {
        int Saved = SaveDC(Dc);
        ExcludeClipRect(Dc, ClientAt.X, ClientAt.Y, ClientAt.X + W.Client.Width(), ClientAt.Y + W.Client.Height());
        DefNcPaint(W, Dc);
        RestoreDC(Dc, Saved);
    }
    int Saved = SaveDC(Dc);
    OffsetViewportOrgEx(Dc, ClientAt.X, ClientAt.Y, nullptr);
    IntersectClipRect(Dc, 0, 0, W.Client.Width(), W.Client.Height());
    if (Flags & PRF_ERASEBKGND) SendTo(W, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Dc), 0);
    if (Flags & PRF_CLIENT) SendTo(W, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Dc), Flags);
    if (Flags & PRF_CHILDREN) {
        const std::vector<PWnd> Children = W.Children.TopFirst();
        for (auto It = Children.rbegin(); It != Children.rend(); ++It) {
            TWnd& C = **It;
            if (!(C.Style & WS_VISIBLE)) continue;
            int ChildSaved = SaveDC(Dc);
            OffsetViewportOrgEx(Dc, C.Window.Left, C.Window.Top, nullptr);
            SendTo(C, WM_PRINT, reinterpret_cast<WPARAM>(Dc), Flags & ~PRF_CHECKVISIBLE);
            RestoreDC(Dc, ChildSaved);
        }
    }
    RestoreDC(Dc, Saved);
}

void ApplyTrackLimits(TWnd& W, WINDOWPOS& Pos) {
    if ((Pos.flags & SWP_NOSIZE) || (W.Style & (WS_MAXIMIZE | WS_MINIMIZE))) return;
    if (!(W.Style & WS_THICKFRAME) && (W.Style & (WS_POPUP | WS_CHILD))) return;
    ClampToTrackSize(QueryMinMax(W), Pos.cx, Pos.cy);
}

void PositionChanged(TWnd& W, const WINDOWPOS& Pos) {
    if (!(Pos.flags & SWP_NOCLIENTMOVE))
        SendTo(W, WM_MOVE, 0, MAKELPARAM(W.Client.Left, W.Client.Top));
    if (!(Pos.flags & SWP_NOCLIENTSIZE)) {
        WPARAM Kind = (W.Style & WS_MINIMIZE) ? SIZE_MINIMIZED : (W.Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendTo(W, WM_SIZE, Kind, MAKELPARAM(W.Client.Width(), W.Client.Height()));
    }
}

LRESULT SetCursorFor(TWnd& W, WPARAM WParam, LPARAM LParam) {
    if (IsChildStyle(W) && ToParent(W, WM_SETCURSOR, WParam, LParam)) return TRUE;
    LRESULT Hit = SHORT(LOWORD(LParam));
    UINT Mouse = HIWORD(LParam);
    if (Hit == HTERROR) {
        if (Mouse != WM_LBUTTONDOWN && Mouse != WM_RBUTTONDOWN && Mouse != WM_MBUTTONDOWN) return FALSE;
        // A press on a window that a modal window holds brings the modal window to the front.
        if (HWND Popup = ModalPopupOf(W.Handle); Popup != W.Handle) SetActiveWindow(Popup);
        MessageBeep(0);
        return FALSE;
    }
    if (Hit == HTCLIENT) {
        // A parent asked first leaves the client area of its child to the child's own cursor.
        if (reinterpret_cast<HWND>(WParam) != W.Handle || !W.Class->Cursor) return FALSE;
        SetCursor(W.Class->Cursor);
        return TRUE;
    }
    SetCursor(CursorForHit(Hit));
    return TRUE;
}

LRESULT SysCommand(TWnd& W, WPARAM Command, LPARAM LParam) {
    switch (Command & 0xFFF0) {
        case SC_MOVE:
        case SC_SIZE:
            // Without a hit code the command came from the system menu: the keyboard drives it.
            if (Command & 0x0F) SysCommandMoveSize(W, Command, LParam);
            else KeyboardMoveSize(W, (Command & 0xFFF0) == SC_MOVE);
            break;
        case SC_CLOSE: SendTo(W, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(W.Handle, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(W.Handle, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(W.Handle, SW_RESTORE); break;
        case SC_MOUSEMENU:
            if ((Command & 0x0F) == HTSYSMENU) TrackSystemMenu(W, {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
            else TrackMenuBar(W, true, 0);
            break;
        case SC_KEYMENU:
            if (LParam == ' ') {
                RECT R = ScreenWindowRect(W);
                TrackSystemMenu(W, {R.Left, R.Top + GetSystemMetrics(SM_CYCAPTION)});
            } else {
                TrackMenuBar(W, false, UINT(LParam));
            }
            break;
    }
    return 0;
}

// A right click on a top-level window's caption or window icon opens its system menu there.
LRESULT ContextMenu(TWnd& W, WPARAM WParam, LPARAM LParam) {
    if (IsChildStyle(W)) return ToParent(W, WM_CONTEXTMENU, WParam, LParam);
    const POINT P{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    if (P.X == -1 && P.Y == -1) return 0;  // from the keyboard: the program's to answer
    const LRESULT Hit = SendMessage(W.Handle, WM_NCHITTEST, 0, LParam);
    if (Hit == HTCAPTION || Hit == HTSYSMENU) TrackSystemMenu(W, P);
    return 0;
}

// Alt pressed (not repeated) with no other key since: its release opens the menu with key 0.
thread_local bool MenuKeyAlone = false;

LRESULT SysKeyDown(TWnd& W, WPARAM Key, LPARAM LParam) {
    MenuKeyAlone = Key == VK_MENU && !(LParam & (1 << 30));
    if (Key == VK_F4 && (LParam & (1 << 29))) {
        TWnd* Top = TopLevelOf(&W);
        PostMessage(Top->Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (Key == VK_F10) SendTo(*TopLevelOf(&W), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

void SysKeyUp(TWnd& W, WPARAM Key) {
    if (Key == VK_MENU && std::exchange(MenuKeyAlone, false)) SendTo(*TopLevelOf(&W), WM_SYSCOMMAND, SC_KEYMENU, 0);
}

// Alt and a letter opens the menu bar's item with that mnemonic, Alt and Space the system menu.
LRESULT SysChar(TWnd& W, WPARAM Char, LPARAM LParam) {
    if (!(LParam & (1 << 29))) return 0;
    SendTo(*TopLevelOf(&W), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(Char));
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    PWnd Found = FindWnd(Wnd);
    if (!Found) return 0;
    TWnd& W = *Found;
    switch (Msg) {
        case WM_NCCREATE: {
            auto* Cs = reinterpret_cast<CREATESTRUCT*>(LParam);
            if (Cs && Cs->lpszName) W.Text = Cs->lpszName;
            return TRUE;
        }
        case WM_NCCALCSIZE: return DefNcCalcSize(W, BOOL(WParam), LParam);
        case WM_NCHITTEST: return DefNcHitTest(W, {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
        case WM_NCPAINT: NcPaint(W, WParam); return 0;
        case WM_NCACTIVATE:
            W.NcActive = WParam != 0;
            RedrawFrame(W);
            return TRUE;
        case WM_NCLBUTTONDOWN: return DefNcLButtonDown(W, WParam, LParam);
        case WM_NCMOUSEMOVE: HotTrackMenuBar(W, LRESULT(WParam), {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}); return 0;
        case WM_NCMOUSELEAVE: HotTrackMenuBar(W, HTNOWHERE, {}); return 0;
        case WM_NCLBUTTONDBLCLK:
            // Non-client double clicks come to every window; on a scroll bar they are presses.
            if (WParam == HTHSCROLL || WParam == HTVSCROLL) return DefNcLButtonDown(W, WParam, LParam);
            if (WParam == HTSYSMENU) return SendTo(W, WM_SYSCOMMAND, SC_CLOSE, LParam);
            if (WParam == HTCAPTION && (W.Style & WS_MAXIMIZEBOX))
                return SendTo(W, WM_SYSCOMMAND, (W.Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, LParam);
            return 0;
        case WM_SYSCOMMAND: return SysCommand(W, WParam, LParam);
        case WM_SYSKEYDOWN: return SysKeyDown(W, WParam, LParam);
        case WM_SYSKEYUP: SysKeyUp(W, WParam); return 0;
        case WM_KEYDOWN: MenuKeyAlone = false; return 0;
        case WM_SYSCHAR: return SysChar(W, WParam, LParam);
        case WM_NCDESTROY: DestroyWindowMenus(W); return 0;
        case WM_GETTEXT: return GetText(W, WParam, LParam);
        case WM_GETTEXTLENGTH: return LRESULT(W.Text.size());
        case WM_SETTEXT: return SetText(W, LParam);
        case WM_CLOSE: DestroyWindow(Wnd); return 0;
        case WM_PAINT: {
            PAINTSTRUCT Ps;
            BeginPaint(Wnd, &Ps);
            EndPaint(Wnd, &Ps);
            return 0;
        }
        case WM_ERASEBKGND: return EraseBackground(W, reinterpret_cast<HDC>(WParam));
        case WM_PRINT: Print(W, reinterpret_cast<HDC>(WParam), LParam); return 0;
        case WM_SETREDRAW:
            if (WParam) {
                W.Style |= WS_VISIBLE;
                PaintOrderChanged();
            } else {
                RedrawWindow(Wnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_VALIDATE);
                W.Style &= ~WS_VISIBLE;
            }
            SiblingsChanged();
            return 0;
        case WM_WINDOWPOSCHANGING: ApplyTrackLimits(W, *reinterpret_cast<WINDOWPOS*>(LParam)); return 0;
        case WM_WINDOWPOSCHANGED: PositionChanged(W, *reinterpret_cast<WINDOWPOS*>(LParam)); return 0;
        case WM_ACTIVATE:
            if (LOWORD(WParam) != WA_INACTIVE && !(W.Style & WS_MINIMIZE)) SetFocus(Wnd);
            return 0;
        case WM_MOUSEACTIVATE: {
            if (LRESULT R = ToParent(W, Msg, WParam, LParam)) return R;
            return MA_ACTIVATE;
        }
        case WM_SETCURSOR: return SetCursorFor(W, WParam, LParam);
        case WM_CANCELMODE:
            if (GetCapture() == Wnd) ReleaseCapture();
            return 0;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL: return ToParent(W, Msg, WParam, LParam);
        case WM_CONTEXTMENU: return ContextMenu(W, WParam, LParam);
        case WM_NCRBUTTONUP:
            if (WParam == HTCAPTION || WParam == HTSYSMENU) SendTo(W, WM_CONTEXTMENU, WPARAM(Wnd), LParam);
            return 0;
        case WM_RBUTTONUP: {
            POINT P{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
            ClientToScreen(Wnd, &P);
            SendTo(W, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Wnd), MAKELPARAM(P.X, P.Y));
            return 0;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: {
            auto Dc = reinterpret_cast<HDC>(WParam);
            bool Edit = Msg == WM_CTLCOLOREDIT || Msg == WM_CTLCOLORLISTBOX;
            SetTextColor(Dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(Dc, GetSysColor(Edit ? COLOR_WINDOW : COLOR_3DFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(Edit ? COLOR_WINDOW : COLOR_3DFACE));
        }
        case WM_GETICON: return reinterpret_cast<LRESULT>(WParam ? W.Class->Icon : W.Class->IconSm);
    }
    return 0;
}
