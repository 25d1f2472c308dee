// The non-client area: frame and caption metrics, hit testing, drawing, and the move and size
// loops (which also serve a child window that answers a caption or border hit code).
#include <algorithm>

#include "platform/user/MenuPrivate.h"
#include "platform/user/ScrollBarsPrivate.h"

namespace {

bool HasCaption(DWORD Style) { return (Style & WS_CAPTION) == WS_CAPTION; }

int FrameWidth(DWORD Style, DWORD ExStyle) {
    int B = 0;
    if (Style & WS_THICKFRAME) B = GetSystemMetrics(SM_CXFRAME);
    else if ((Style & WS_DLGFRAME) || (ExStyle & WS_EX_DLGMODALFRAME)) B = GetSystemMetrics(SM_CXDLGFRAME);
    else if (Style & WS_BORDER) B = GetSystemMetrics(SM_CXBORDER);
    if (ExStyle & WS_EX_CLIENTEDGE) B += GetSystemMetrics(SM_CXEDGE);
    if (ExStyle & WS_EX_STATICEDGE) B += 1;
    return B;
}

int CaptionHeight(DWORD ExStyle) {
    return GetSystemMetrics((ExStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// The caption and its buttons, in window coordinates; empty rectangles for absent parts.
struct TCaption {
    RECT Bar, SysMenu, Close, Max, Min, Help;
};

TCaption CaptionLayout(const TWnd& W) {
    TCaption C{};
    if (!HasCaption(W.Style)) return C;
    int Outer = FrameWidth(W.Style, W.ExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    int Height = CaptionHeight(W.ExStyle) - 1;  // the last row separates caption and client
    C.Bar = {Outer, Outer, W.Window.Width() - Outer, Outer + Height};
    if (!(W.Style & WS_SYSMENU)) return C;
    int BH = Height - 4, BW = BH + 2, Right = C.Bar.Right - 2, Top = C.Bar.Top + 2;
    C.Close = Bounds(Right - BW, Top, BW, BH);
    Right = C.Close.Left - 2;
    bool Tool = W.ExStyle & WS_EX_TOOLWINDOW;
    if (!Tool && (W.Style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
        C.Max = Bounds(Right - BW, Top, BW, BH);
        C.Min = Bounds(C.Max.Left - BW, Top, BW, BH);
    } else if (W.ExStyle & WS_EX_CONTEXTHELP) {
        C.Help = Bounds(Right - BW, Top, BW, BH);
    }
    if (!Tool && !(W.ExStyle & WS_EX_DLGMODALFRAME))
        C.SysMenu = Bounds(C.Bar.Left + 1, C.Bar.Top + 1, Height - 2, Height - 2);
    return C;
}

bool In(const RECT& R, POINT P) { return PtInRect(&R, P); }

LRESULT SizingHit(const TWnd& W, POINT P, int B) {
    int Cx = W.Window.Width(), Cy = W.Window.Height();
    int Corner = GetSystemMetrics(SM_CXSIZE) + B;
    bool Left = P.X < B, Right = P.X >= Cx - B, Top = P.Y < B, Bottom = P.Y >= Cy - B;
    if (Top || Bottom) {
        LRESULT Base = Top ? HTTOP : HTBOTTOM;
        if (P.X < Corner) return Top ? HTTOPLEFT : HTBOTTOMLEFT;
        if (P.X >= Cx - Corner) return Top ? HTTOPRIGHT : HTBOTTOMRIGHT;
        return Base;
    }
    if (Left || Right) {
        if (P.Y < Corner) return Left ? HTTOPLEFT : HTTOPRIGHT;
        if (P.Y >= Cy - Corner) return Left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        return Left ? HTLEFT : HTRIGHT;
    }
    return HTNOWHERE;
}

}  // namespace

RECT FrameInsets(DWORD Style, DWORD ExStyle) {
    int B = FrameWidth(Style, ExStyle);
    RECT R{B, B, B, B};
    if (HasCaption(Style)) R.Top += CaptionHeight(ExStyle);
    return R;
}

BOOL AdjustWindowRectEx(LPRECT Rect, DWORD Style, BOOL Menu, DWORD ExStyle) {
    if (!Rect) return FALSE;
    RECT In = FrameInsets(Style, ExStyle);
    *Rect = {Rect->Left - In.Left, Rect->Top - In.Top - (Menu ? GetSystemMetrics(SM_CYMENU) : 0),
             Rect->Right + In.Right, Rect->Bottom + In.Bottom};
    return TRUE;
}

LRESULT DefNcCalcSize(TWnd& W, BOOL CalcValid, LPARAM LParam) {
    RECT* R = CalcValid ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(LParam)->rgrc[0] : reinterpret_cast<RECT*>(LParam);
    if (!R || (W.Style & WS_MINIMIZE)) return 0;
    RECT In = FrameInsets(W.Style, W.ExStyle);
    In.Top += MenuBarHeight(W, R->Right - R->Left);
    if (W.Style & WS_VSCROLL) In.Right += GetSystemMetrics(SM_CXVSCROLL);
    if (W.Style & WS_HSCROLL) In.Bottom += GetSystemMetrics(SM_CYHSCROLL);
    R->Left += In.Left;
    R->Top += In.Top;
    R->Right = std::max(R->Left, R->Right - In.Right);
    R->Bottom = std::max(R->Top, R->Bottom - In.Bottom);
    return 0;
}

LRESULT DefNcHitTest(TWnd& W, POINT ScreenPoint) {
    RECT WR = ScreenWindowRect(W);
    if (!In(WR, ScreenPoint)) return HTNOWHERE;
    if (W.Style & WS_MINIMIZE) return HTCAPTION;
    POINT P{ScreenPoint.X - WR.Left, ScreenPoint.Y - WR.Top};
    RECT Client = W.Client;
    OffsetRect(&Client, W.Window.Left * -1, W.Window.Top * -1);
    if (In(Client, P)) return HTCLIENT;
    int Outer = FrameWidth(W.Style, W.ExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    RECT Inner = Bounds(Outer, Outer, W.Window.Width() - 2 * Outer, W.Window.Height() - 2 * Outer);
    if (!In(Inner, P)) {
        if ((W.Style & WS_THICKFRAME) && !(W.Style & WS_MAXIMIZE)) return SizingHit(W, P, Outer);
        return HTBORDER;
    }
    TCaption C = CaptionLayout(W);
    if (In(C.Bar, P)) {
        if (In(C.SysMenu, P)) return HTSYSMENU;
        if (In(C.Close, P)) return HTCLOSE;
        if (In(C.Max, P)) return HTMAXBUTTON;
        if (In(C.Min, P)) return HTMINBUTTON;
        if (In(C.Help, P)) return HTHELP;
        return HTCAPTION;
    }
    if (RECT Bar = MenuBarRect(W); In(Bar, P)) return HTMENU;
    bool V = W.Style & WS_VSCROLL, H = W.Style & WS_HSCROLL;
    int SX = GetSystemMetrics(SM_CXVSCROLL), SY = GetSystemMetrics(SM_CYHSCROLL);
    if (V && In(RECT{Client.Right, Client.Top, Client.Right + SX, Client.Bottom}, P)) return HTVSCROLL;
    if (H && In(RECT{Client.Left, Client.Bottom, Client.Right, Client.Bottom + SY}, P)) return HTHSCROLL;
    if (V && H && In(RECT{Client.Right, Client.Bottom, Client.Right + SX, Client.Bottom + SY}, P)) return HTGROWBOX;
    return HTBORDER;
}

namespace {

HFONT CaptionFont(DWORD ExStyle) {
    NONCLIENTMETRICS Metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
    return CreateFontIndirect((ExStyle & WS_EX_TOOLWINDOW) ? &Metrics.lfSmCaptionFont : &Metrics.lfCaptionFont);
}

void DrawCaption(TWnd& W, HDC Dc, const TCaption& C) {
    bool Active = W.NcActive;
    RECT Bar = C.Bar;
    FillRect(Dc, &Bar, GetSysColorBrush(Active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    RECT Line{Bar.Left, Bar.Bottom, Bar.Right, Bar.Bottom + 1};
    FillRect(Dc, &Line, GetSysColorBrush(COLOR_3DFACE));
    if (W.Class->IconSm || W.Class->Icon)
        if (!IsRectEmpty(&C.SysMenu))
            DrawIconEx(Dc, C.SysMenu.Left, C.SysMenu.Top, W.Class->IconSm ? W.Class->IconSm : W.Class->Icon,
                       C.SysMenu.Width(), C.SysMenu.Height(), 0, nullptr, DI_NORMAL);
    RECT Text = Bar;
    Text.Left = (IsRectEmpty(&C.SysMenu) ? Bar.Left : C.SysMenu.Right) + 2;
    for (const RECT* B : {&C.Min, &C.Help, &C.Close})
        if (!IsRectEmpty(B)) {
            Text.Right = B->Left - 2;
            break;
        }
    HFONT Font = CaptionFont(W.ExStyle);
    HGDIOBJ OldFont = SelectObject(Dc, Font);
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, GetSysColor(Active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(Dc, W.Text.c_str(), int(W.Text.size()), &Text,
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(Dc, OldFont);
    DeleteObject(Font);
    auto Button = [&](const RECT& R, UINT State) {
        if (IsRectEmpty(&R)) return;
        RECT B = R;
        DrawFrameControl(Dc, &B, DFC_CAPTION, State);
    };
    Button(C.Close, DFCS_CAPTIONCLOSE | ((W.Class->Style & CS_NOCLOSE) ? DFCS_INACTIVE : 0));
    Button(C.Max, ((W.Style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) |
                      ((W.Style & WS_MAXIMIZEBOX) ? 0 : DFCS_INACTIVE));
    Button(C.Min, ((W.Style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) |
                      ((W.Style & WS_MINIMIZEBOX) ? 0 : DFCS_INACTIVE));
    Button(C.Help, DFCS_CAPTIONHELP);
}

}  // namespace

void DefNcPaint(TWnd& W, HDC Dc) {
    RECT R = Bounds(0, 0, W.Window.Width(), W.Window.Height());
    if (W.Style & (WS_THICKFRAME | WS_DLGFRAME) || (W.ExStyle & WS_EX_DLGMODALFRAME)) {
        DrawEdge(Dc, &R, EDGE_RAISED, BF_RECT | BF_ADJUST);
        int Rest = FrameWidth(W.Style, W.ExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) - 2;
        HBRUSH Fill = GetSysColorBrush((W.Style & WS_THICKFRAME) ? (W.NcActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE);
        for (int I = 0; I < Rest; ++I) {
            FrameRect(Dc, &R, Fill);
            InflateRect(&R, -1, -1);
        }
    } else if (W.Style & WS_BORDER) {
        FrameRect(Dc, &R, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&R, -1, -1);
    }
    if (HasCaption(W.Style)) {
        TCaption C = CaptionLayout(W);
        DrawCaption(W, Dc, C);
        R.Top = C.Bar.Bottom + 1;
    }
    if (RECT Bar = MenuBarRect(W); !IsRectEmpty(&Bar)) {
        DrawWindowMenuBar(W, Dc);
        R.Top = Bar.Bottom;
    }
    if (W.ExStyle & WS_EX_CLIENTEDGE) DrawEdge(Dc, &R, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (W.ExStyle & WS_EX_STATICEDGE) DrawEdge(Dc, &R, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    DrawNcScrollBars(W, Dc);
}

HCURSOR CursorForHit(LRESULT Hit) {
    switch (Hit) {
        case HTLEFT: case HTRIGHT: return LoadCursor(nullptr, IDC_SIZEWE);
        case HTTOP: case HTBOTTOM: return LoadCursor(nullptr, IDC_SIZENS);
        case HTTOPLEFT: case HTBOTTOMRIGHT: return LoadCursor(nullptr, IDC_SIZENWSE);
        case HTTOPRIGHT: case HTBOTTOMLEFT: return LoadCursor(nullptr, IDC_SIZENESW);
    }
    return LoadCursor(nullptr, IDC_ARROW);
}

// ---------------------------------------------------------------------------------------------
// Caption buttons, move and size loops

namespace {

WPARAM ButtonCommand(const TWnd& W, LRESULT Hit) {
    switch (Hit) {
        case HTCLOSE: return SC_CLOSE;
        case HTMAXBUTTON: return (W.Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
        case HTMINBUTTON: return (W.Style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
        case HTHELP: return SC_CONTEXTHELP;
    }
    return 0;
}

// Follows the pressed caption button until release; the command runs when the mouse is released
// over the same button.
void TrackCaptionButton(TWnd& W, LRESULT Hit) {
    HWND Wnd = W.Handle;
    SetCapture(Wnd);
    MSG Msg;
    bool Released = false;
    POINT At;
    while (GetCapture() == Wnd) {
        if (!GetMessage(&Msg, nullptr, 0, 0)) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        if (CallMsgFilter(&Msg, MSGF_MOVE)) continue;
        if (Msg.message == WM_LBUTTONUP) {
            Released = true;
            At = Msg.pt;
            break;
        }
        if (!IsInputMessage(Msg.message)) DispatchMessage(&Msg);
    }
    if (GetCapture() == Wnd) ReleaseCapture();
    if (!Released || W.Destroyed || DefNcHitTest(W, At) != Hit) return;
    if (WPARAM Command = ButtonCommand(W, Hit)) SendTo(W, WM_SYSCOMMAND, Command, MAKELPARAM(At.X, At.Y));
}

void TrackLimits(TWnd& W, POINT& Min, POINT& Max) {
    MINMAXINFO Info = QueryMinMax(W);
    Min = Info.ptMinTrackSize;
    Max = Info.ptMaxTrackSize;
}

RECT SizedRect(const RECT& Orig, LRESULT Hit, int DX, int DY, POINT Min, POINT Max) {
    RECT R = Orig;
    bool Left = Hit == HTLEFT || Hit == HTTOPLEFT || Hit == HTBOTTOMLEFT;
    bool Right = Hit == HTRIGHT || Hit == HTTOPRIGHT || Hit == HTBOTTOMRIGHT;
    bool Top = Hit == HTTOP || Hit == HTTOPLEFT || Hit == HTTOPRIGHT;
    bool Bottom = Hit == HTBOTTOM || Hit == HTBOTTOMLEFT || Hit == HTBOTTOMRIGHT || Hit == HTGROWBOX;
    Right = Right || Hit == HTGROWBOX;
    if (Left) R.Left = std::clamp(Orig.Left + DX, Orig.Right - Max.X, Orig.Right - Min.X);
    if (Right) R.Right = std::clamp(Orig.Right + DX, Orig.Left + Min.X, Orig.Left + Max.X);
    if (Top) R.Top = std::clamp(Orig.Top + DY, Orig.Bottom - Max.Y, Orig.Bottom - Min.Y);
    if (Bottom) R.Bottom = std::clamp(Orig.Bottom + DY, Orig.Top + Min.Y, Orig.Top + Max.Y);
    return R;
}

}  // namespace

LRESULT DefNcLButtonDown(TWnd& W, WPARAM Hit, LPARAM LParam) {
    switch (LRESULT(Hit)) {
        case HTCAPTION:
            SendTo(W, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, LParam);
            break;
        case HTCLOSE: case HTMAXBUTTON: case HTMINBUTTON: case HTHELP:
            TrackCaptionButton(W, LRESULT(Hit));
            break;
        case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOM:
        case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
            SendTo(W, WM_SYSCOMMAND, SC_SIZE + (Hit - HTLEFT + WMSZ_LEFT), LParam);
            break;
        case HTGROWBOX:
            SendTo(W, WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, LParam);
            break;
        case HTHSCROLL: case HTVSCROLL:
            TrackNcScrollBar(W, LRESULT(Hit), {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
            break;
        case HTMENU:
        case HTSYSMENU:
            SendTo(W, WM_SYSCOMMAND, SC_MOUSEMENU + Hit, LParam);
            break;
    }
    return 0;
}

void SysCommandMoveSize(TWnd& W, WPARAM Command, LPARAM LParam) {
    bool Move = (Command & 0xFFF0) == SC_MOVE;
    LRESULT Hit = Move ? HTCAPTION : LRESULT(Command & 0x0F) - LRESULT(WMSZ_LEFT) + HTLEFT;
    if (!Move && (Command & 0x0F) == 0) return;  // sizing from the keyboard is not offered
    if ((W.Style & WS_MAXIMIZE) || W.Destroyed) return;
    HWND Wnd = W.Handle;
    PWnd Keep = W.shared_from_this();
    // A command sent with no point (a client area dragging its window) starts where the cursor
    // was when the press that sent it arrived.
    if (LParam == 0) LParam = LPARAM(GetMessagePos());
    POINT Start{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    POINT Min, Max;
    if (!Move) TrackLimits(W, Min, Max);
    RECT Orig = W.Window;
    POINT ToScreen{ScreenWindowRect(W).Left - Orig.Left, ScreenWindowRect(W).Top - Orig.Top};
    SetCapture(Wnd);
    SendTo(W, WM_ENTERSIZEMOVE, 0, 0);
    MSG Msg;
    for (bool Done = false; !Done && GetCapture() == Wnd && !W.Destroyed;) {
        if (!GetMessage(&Msg, nullptr, 0, 0)) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        if (CallMsgFilter(&Msg, Move ? MSGF_MOVE : MSGF_SIZE)) continue;
        switch (Msg.message) {
            case WM_MOUSEMOVE: {
                int DX = Msg.pt.X - Start.X, DY = Msg.pt.Y - Start.Y;
                RECT R = Orig;
                if (Move) OffsetRect(&R, DX, DY);
                else R = SizedRect(Orig, Hit, DX, DY, Min, Max);
                OffsetRect(&R, ToScreen.X, ToScreen.Y);
                SendTo(W, Move ? WM_MOVING : WM_SIZING, Move ? 0 : WPARAM(Command & 0x0F), reinterpret_cast<LPARAM>(&R));
                OffsetRect(&R, -ToScreen.X, -ToScreen.Y);
                SetWindowPosOf(W, nullptr, R.Left, R.Top, R.Width(), R.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE | (Move ? SWP_NOSIZE : 0));
                break;
            }
            case WM_LBUTTONUP:
                Done = true;
                break;
            case WM_KEYDOWN:
                if (Msg.wParam == VK_ESCAPE)
                    SetWindowPosOf(W, nullptr, Orig.Left, Orig.Top, Orig.Width(), Orig.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
                Done = Msg.wParam == VK_ESCAPE || Msg.wParam == VK_RETURN;
                break;
            default:
                if (!IsInputMessage(Msg.message)) {
                    TranslateMessage(&Msg);
                    DispatchMessage(&Msg);
                }
        }
    }
    // Placed once more where it stands, as on Windows: the last position change comes with the
    // button released.
    if (!W.Destroyed) SetWindowPosOf(W, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    if (GetCapture() == Wnd) ReleaseCapture();
    if (!W.Destroyed) SendTo(W, WM_EXITSIZEMOVE, 0, 0);
}
