// Moving and sizing a window from the keyboard (SC_MOVE, SC_SIZE chosen from the system menu):
// arrow keys move the window or the chosen edges, Enter or a click accepts, Escape puts the
// window back.
#include "platform/user/UserPrivate.h"

namespace {

constexpr int KeyStep = 8;

// The edges a keyboard size moves, picked by the first arrow on each axis.
struct TSizingEdges {
    int Horizontal = 0;  // -1 the left edge, +1 the right edge
    int Vertical = 0;    // -1 the top edge, +1 the bottom edge

    WPARAM Edge() const {
        static constexpr WPARAM Edges[3][3] = {{WMSZ_TOPLEFT, WMSZ_TOP, WMSZ_TOPRIGHT},
                                               {WMSZ_LEFT, 0, WMSZ_RIGHT},
                                               {WMSZ_BOTTOMLEFT, WMSZ_BOTTOM, WMSZ_BOTTOMRIGHT}};
        return Edges[Vertical + 1][Horizontal + 1];
    }
};

class TKeyboardMoveSize {
public:
    TKeyboardMoveSize(TWnd& W, bool Move) : FW(W), FMove(Move), FOrig(W.Window), FNow(W.Window) {
        if (!Move) FLimits = QueryMinMax(W);
    }

    // Applies an arrow key; false for any other key.
    bool Arrow(WPARAM Key) {
        int DX = Key == VK_LEFT ? -KeyStep : Key == VK_RIGHT ? KeyStep : 0;
        int DY = Key == VK_UP ? -KeyStep : Key == VK_DOWN ? KeyStep : 0;
        if (!DX && !DY) return false;
        RECT R = FNow;
        if (FMove) OffsetRect(&R, DX, DY);
        else R = Sized(DX, DY);
        Apply(R);
        return true;
    }
    void Cancel() { Place(FOrig); }

private:
    RECT Sized(int DX, int DY) {
        if (DX && !FEdges.Horizontal) FEdges.Horizontal = DX < 0 ? -1 : 1;
        if (DY && !FEdges.Vertical) FEdges.Vertical = DY < 0 ? -1 : 1;
        RECT R = FNow;
        if (FEdges.Horizontal < 0) R.Left += DX;
        if (FEdges.Horizontal > 0) R.Right += DX;
        if (FEdges.Vertical < 0) R.Top += DY;
        if (FEdges.Vertical > 0) R.Bottom += DY;
        int Cx = R.Width(), Cy = R.Height();
        ClampToTrackSize(FLimits, Cx, Cy);
        if (FEdges.Horizontal < 0) R.Left = R.Right - Cx;
        else R.Right = R.Left + Cx;
        if (FEdges.Vertical < 0) R.Top = R.Bottom - Cy;
        else R.Bottom = R.Top + Cy;
        return R;
    }
    // Lets the window adjust the rectangle (screen coordinates), then places it.
    void Apply(RECT R) {
        POINT Origin = WindowOrigin(FW);
        int ToX = Origin.X - FW.Window.Left, ToY = Origin.Y - FW.Window.Top;
        OffsetRect(&R, ToX, ToY);
        SendTo(FW, FMove ? WM_MOVING : WM_SIZING, FMove ? 0 : FEdges.Edge(), reinterpret_cast<LPARAM>(&R));
        OffsetRect(&R, -ToX, -ToY);
        Place(R);
    }
    void Place(const RECT& R) {
        SetWindowPosOf(FW, nullptr, R.Left, R.Top, R.Width(), R.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | (FMove ? SWP_NOSIZE : 0));
        FNow = FW.Window;
    }

    TWnd& FW;
    bool FMove;
    RECT FOrig, FNow;
    MINMAXINFO FLimits;
    TSizingEdges FEdges;
};

bool IsButtonDown(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_NCLBUTTONDOWN || Msg == WM_NCRBUTTONDOWN;
}

}  // namespace

void KeyboardMoveSize(TWnd& W, bool Move) {
    if ((W.Style & WS_MAXIMIZE) || (W.Style & WS_MINIMIZE) || W.Destroyed) return;
    if (!Move && !(W.Style & WS_THICKFRAME)) return;
    HWND Wnd = W.Handle;
    PWnd Keep = W.shared_from_this();
    TKeyboardMoveSize Loop(W, Move);
    SetCapture(Wnd);
    SendTo(W, WM_ENTERSIZEMOVE, 0, 0);
    MSG Msg;
    for (bool Done = false; !Done && GetCapture() == Wnd && !W.Destroyed;) {
        if (!GetMessage(&Msg, nullptr, 0, 0)) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        if (CallMsgFilter(&Msg, Move ? MSGF_MOVE : MSGF_SIZE)) continue;
        if (Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN) {
            if (Msg.wParam == VK_ESCAPE) Loop.Cancel();
            Done = Msg.wParam == VK_ESCAPE || Msg.wParam == VK_RETURN;
            if (!Done) Loop.Arrow(Msg.wParam);
        } else if (IsButtonDown(Msg.message)) {
            Done = true;
        } else if (!IsInputMessage(Msg.message)) {
            DispatchMessage(&Msg);
        }
    }
    if (GetCapture() == Wnd) ReleaseCapture();
    if (!W.Destroyed) SendTo(W, WM_EXITSIZEMOVE, 0, 0);
}
