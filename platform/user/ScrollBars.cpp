// Scroll bars of a window's non-client area: their range, page and position, drawing, and the
// mouse tracking that sends WM_HSCROLL and WM_VSCROLL.
#include <algorithm>
#include <map>

#include "platform/user/ScrollBarsPrivate.h"

namespace {

struct TBarState {
    int Min = 0, Max = 100;
    UINT Page = 0;
    int Pos = 0;
    int TrackPos = 0;
    bool Tracking = false;
    bool Disabled = false;  // shown without scrolling (SIF_DISABLENOSCROLL)
};

struct TWindowBars {
    TBarState Horz, Vert;
};

// Handles are never reused, so the records of destroyed windows are only dropped lazily. A record
// stays where it is while others come and go.
std::map<HWND, TWindowBars>& AllBars() {
    static std::map<HWND, TWindowBars> Map;
    return Map;
}

TBarState* FindState(HWND Wnd, bool Vertical) {
    std::lock_guard Lock(UserLock());
    auto It = AllBars().find(Wnd);
    if (It == AllBars().end()) return nullptr;
    return Vertical ? &It->second.Vert : &It->second.Horz;
}

TBarState& StateOf(HWND Wnd, bool Vertical) {
    if (TBarState* S = FindState(Wnd, Vertical)) return *S;
    std::lock_guard Lock(UserLock());
    std::erase_if(AllBars(), [](const auto& Entry) { return !IsWindow(Entry.first); });
    TWindowBars& Bars = AllBars()[Wnd];
    return Vertical ? Bars.Vert : Bars.Horz;
}

int LastPos(const TBarState& S) { return std::max(S.Min, S.Max - std::max(int(S.Page) - 1, 0)); }
bool CanScroll(const TBarState& S) { return S.Max > S.Min && int(S.Page) <= S.Max - S.Min; }
DWORD StyleOf(bool Vertical) { return Vertical ? WS_VSCROLL : WS_HSCROLL; }

void RedrawBars(HWND Wnd) {
    RECT Nothing{};
    RedrawWindow(Wnd, &Nothing, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASENOW | RDW_NOCHILDREN);
}

// Adds or takes away the bars in Styles and lays out the non-client area again.
void ShowBars(TWnd& W, DWORD Styles, bool Show) {
    const DWORD New = Show ? W.Style | Styles : W.Style & ~Styles;
    if (New == W.Style) return;
    W.Style = New;
    SetWindowPos(W.Handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// ---------------------------------------------------------------------------------------------
// Layout

enum class TPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A bar in window coordinates; the arrows and the thumb as lengths along it.
struct TBarLayout {
    RECT Bar;
    bool Vertical = false;
    int Arrow = 0;
    int ThumbStart = 0, ThumbLength = 0;  // no thumb when the length is 0

    int Along() const { return Vertical ? Bar.Height() : Bar.Width(); }
    int Track() const { return Along() - 2 * Arrow; }
    int Offset(POINT WindowPoint) const { return Vertical ? WindowPoint.Y - Bar.Top : WindowPoint.X - Bar.Left; }
    RECT Part(int From, int To) const {
        return Vertical ? RECT{Bar.Left, Bar.Top + From, Bar.Right, Bar.Top + To}
                        : RECT{Bar.Left + From, Bar.Top, Bar.Left + To, Bar.Bottom};
    }
};

RECT BarRect(const TWnd& W, bool Vertical) {
    RECT C = W.Client;
    OffsetRect(&C, -W.Window.Left, -W.Window.Top);
    if (Vertical) return {C.Right, C.Top, C.Right + GetSystemMetrics(SM_CXVSCROLL), C.Bottom};
    return {C.Left, C.Bottom, C.Right, C.Bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

TBarLayout LayoutOf(const TWnd& W, bool Vertical, const TBarState& S) {
    TBarLayout L;
    L.Bar = BarRect(W, Vertical);
    L.Vertical = Vertical;
    const int Across = Vertical ? L.Bar.Width() : L.Bar.Height();
    L.Arrow = std::min(Across, L.Along() / 2);
    if (S.Disabled || !CanScroll(S)) return L;
    const int MinThumb = GetSystemMetrics(Vertical ? SM_CYVTHUMB : SM_CXHTHUMB) / 2;
    const int Range = S.Max - S.Min + 1;
    int Length = S.Page ? std::max(int(Int64(L.Track()) * S.Page / Range), MinThumb) : Across;
    if (Length >= L.Track()) return L;
    const int Span = LastPos(S) - S.Min;
    const int Pos = S.Tracking ? S.TrackPos : S.Pos;
    L.ThumbLength = Length;
    L.ThumbStart = L.Arrow + (Span > 0 ? int(Int64(L.Track() - Length) * (Pos - S.Min) / Span) : 0);
    return L;
}

TPart PartAt(const TBarLayout& L, int At) {
    if (At < 0 || At >= L.Along()) return TPart::None;
    if (At < L.Arrow) return TPart::LineUp;
    if (At >= L.Along() - L.Arrow) return TPart::LineDown;
    if (!L.ThumbLength) return TPart::None;
    if (At < L.ThumbStart) return TPart::PageUp;
    if (At >= L.ThumbStart + L.ThumbLength) return TPart::PageDown;
    return TPart::Thumb;
}

// The position that puts the thumb's start at ThumbStart.
int PosFromThumb(const TBarLayout& L, const TBarState& S, int ThumbStart) {
    const int Room = L.Track() - L.ThumbLength;
    if (Room <= 0) return S.Min;
    const int Moved = std::clamp(ThumbStart - L.Arrow, 0, Room);
    return S.Min + int((Int64(Moved) * (LastPos(S) - S.Min) + Room / 2) / Room);
}

void DrawBar(HDC Dc, const TBarLayout& L) {
    const RECT Track = L.Part(L.Arrow, L.Along() - L.Arrow);
    FillRect(Dc, &Track, GetSysColorBrush(COLOR_SCROLLBAR));
    const UINT Inactive = L.ThumbLength ? 0 : DFCS_INACTIVE;
    RECT First = L.Part(0, L.Arrow), Last = L.Part(L.Along() - L.Arrow, L.Along());
    DrawFrameControl(Dc, &First, DFC_SCROLL, (L.Vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | Inactive);
    DrawFrameControl(Dc, &Last, DFC_SCROLL, (L.Vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | Inactive);
    if (!L.ThumbLength) return;
    RECT Thumb = L.Part(L.ThumbStart, L.ThumbStart + L.ThumbLength);
    FillRect(Dc, &Thumb, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(Dc, &Thumb, EDGE_RAISED, BF_RECT);
}

// ---------------------------------------------------------------------------------------------
// Tracking

constexpr UINT_PTR ScrollTimer = 0xFFFA;
constexpr UINT FirstRepeat = 200, NextRepeat = 50;

WORD CodeOf(TPart Part) {
    switch (Part) {
        case TPart::LineUp: return SB_LINEUP;
        case TPart::PageUp: return SB_PAGEUP;
        case TPart::PageDown: return SB_PAGEDOWN;
        default: return SB_LINEDOWN;
    }
}

class TBarTracker {
public:
    TBarTracker(TWnd& W, bool Vertical) : FW(W), FVertical(Vertical) {}

    void Run(POINT ScreenPoint) {
        FMouse = ScreenPoint;
        const TBarLayout L = Layout();
        FPart = PartAt(L, L.Offset(WindowPoint()));
        if (FPart == TPart::None) return;
        HWND Wnd = FW.Handle;
        SetCapture(Wnd);
        if (FPart == TPart::Thumb) StartDrag(L);
        else Step();
        Loop();
        KillTimer(Wnd, ScrollTimer);
        if (GetCapture() == Wnd) ReleaseCapture();
        if (FW.Destroyed) return;
        if (FPart == TPart::Thumb) EndDrag();
        Send(SB_ENDSCROLL, 0);
    }

private:
    TBarState& State() { return StateOf(FW.Handle, FVertical); }
    TBarLayout Layout() { return LayoutOf(FW, FVertical, State()); }
    POINT WindowPoint() const {
        const POINT Origin = WindowOrigin(FW);
        return {FMouse.X - Origin.X, FMouse.Y - Origin.Y};
    }
    void Send(WORD Code, int Pos) {
        SendTo(FW, FVertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(Code, Pos), 0);
    }

    // One line or page, then again after a delay while the mouse stays on the same part.
    void Step() {
        SetTimer(FW.Handle, ScrollTimer, FTimerSet ? NextRepeat : FirstRepeat, nullptr);
        FTimerSet = true;
        const TBarLayout L = Layout();
        if (PartAt(L, L.Offset(WindowPoint())) == FPart) Send(CodeOf(FPart), 0);
    }

    void StartDrag(const TBarLayout& L) {
        FGrab = L.Offset(WindowPoint()) - L.ThumbStart;
        TBarState& S = State();
        S.Tracking = true;
        S.TrackPos = S.Pos;
    }

    void Drag() {
        const TBarLayout L = Layout();
        TBarState& S = State();
        const int Pos = PosFromThumb(L, S, L.Offset(WindowPoint()) - FGrab);
        if (Pos == S.TrackPos) return;
        S.TrackPos = Pos;
        RedrawBars(FW.Handle);
        Send(SB_THUMBTRACK, Pos);
    }

    void EndDrag() {
        // The track position is still there to read while the window takes the new position.
        Send(SB_THUMBPOSITION, State().TrackPos);
        State().Tracking = false;
        RedrawBars(FW.Handle);
    }

    void Loop() {
        HWND Wnd = FW.Handle;
        MSG Msg;
        while (GetCapture() == Wnd && !FW.Destroyed) {
            if (!GetMessage(&Msg, nullptr, 0, 0)) {
                PostQuitMessage(int(Msg.wParam));
                return;
            }
            if (CallMsgFilter(&Msg, MSGF_SCROLLBAR)) continue;
            switch (Msg.message) {
                case WM_LBUTTONUP: FMouse = Msg.pt; return;
                case WM_MOUSEMOVE:
                    FMouse = Msg.pt;
                    if (FPart == TPart::Thumb) Drag();
                    break;
                case WM_TIMER:
                    if (Msg.hwnd == Wnd && Msg.wParam == ScrollTimer) Step();
                    else DispatchMessage(&Msg);
                    break;
                default:
                    if (!IsInputMessage(Msg.message)) DispatchMessage(&Msg);
            }
        }
    }

    TWnd& FW;
    PWnd FKeep = FW.shared_from_this();
    const bool FVertical;
    TPart FPart = TPart::None;
    POINT FMouse;
    int FGrab = 0;
    bool FTimerSet = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The non-client code's part

void DrawNcScrollBars(TWnd& W, HDC WindowDc) {
    for (bool Vertical : {true, false})
        if (W.Style & StyleOf(Vertical)) DrawBar(WindowDc, LayoutOf(W, Vertical, StateOf(W.Handle, Vertical)));
    if ((W.Style & WS_VSCROLL) && (W.Style & WS_HSCROLL)) {
        const RECT V = BarRect(W, true), H = BarRect(W, false);
        const RECT Box{V.Left, H.Top, V.Right, H.Bottom};
        FillRect(WindowDc, &Box, GetSysColorBrush(COLOR_3DFACE));
    }
}

void TrackNcScrollBar(TWnd& W, LRESULT Hit, POINT ScreenPoint) {
    TBarTracker(W, Hit == HTVSCROLL).Run(ScreenPoint);
}

// ---------------------------------------------------------------------------------------------
// user32

int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Info || (Bar != SB_HORZ && Bar != SB_VERT)) return 0;
    const bool Vertical = Bar == SB_VERT;
    TBarState& S = StateOf(Wnd, Vertical);
    const TBarState Old = S;
    if (Info->fMask & SIF_RANGE) {
        S.Min = Info->nMin;
        S.Max = std::max(Info->nMin, Info->nMax);
    }
    if (Info->fMask & (SIF_RANGE | SIF_PAGE)) {
        const UINT Page = (Info->fMask & SIF_PAGE) ? Info->nPage : S.Page;
        S.Page = std::min(Page, UINT(S.Max - S.Min + 1));
    }
    if (Info->fMask & SIF_POS) S.Pos = Info->nPos;
    S.Pos = std::clamp(S.Pos, S.Min, LastPos(S));
    const int Pos = S.Pos;
    if (Info->fMask & (SIF_RANGE | SIF_PAGE)) {
        // Showing or hiding a bar resizes the client area, which may come back here.
        S.Disabled = !CanScroll(S) && (Info->fMask & SIF_DISABLENOSCROLL);
        ShowBars(*W, StyleOf(Vertical), CanScroll(S) || S.Disabled);
    }
    const bool Changed = Old.Min != S.Min || Old.Max != S.Max || Old.Page != S.Page || Old.Pos != S.Pos ||
                         Old.Disabled != S.Disabled;
    if (Redraw && Changed && (W->Style & StyleOf(Vertical))) RedrawBars(Wnd);
    return Pos;
}

BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Info || (Bar != SB_HORZ && Bar != SB_VERT)) return FALSE;
    const bool Vertical = Bar == SB_VERT;
    if (!FindState(Wnd, Vertical) && !(W->Style & StyleOf(Vertical))) return FALSE;
    const TBarState& S = StateOf(Wnd, Vertical);
    if (Info->fMask & SIF_RANGE) { Info->nMin = S.Min; Info->nMax = S.Max; }
    if (Info->fMask & SIF_PAGE) Info->nPage = S.Page;
    if (Info->fMask & SIF_POS) Info->nPos = S.Pos;
    if (Info->fMask & SIF_TRACKPOS) Info->nTrackPos = S.Tracking ? S.TrackPos : S.Pos;
    return TRUE;
}

int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw) {
    const int Old = GetScrollPos(Wnd, Bar);
    SCROLLINFO Info;
    Info.fMask = SIF_POS;
    Info.nPos = Pos;
    SetScrollInfo(Wnd, Bar, &Info, Redraw);
    return Old;
}

int GetScrollPos(HWND Wnd, int Bar) {
    SCROLLINFO Info;
    Info.fMask = SIF_POS;
    return GetScrollInfo(Wnd, Bar, &Info) ? Info.nPos : 0;
}

BOOL SetScrollRange(HWND Wnd, int Bar, int Min, int Max, BOOL Redraw) {
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE;
    Info.nMin = Min;
    Info.nMax = Max;
    if (!FindWnd(Wnd)) return FALSE;
    SetScrollInfo(Wnd, Bar, &Info, Redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND Wnd, int Bar, int* Min, int* Max) {
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE;
    if (!Min || !Max || !GetScrollInfo(Wnd, Bar, &Info)) return FALSE;
    *Min = Info.nMin;
    *Max = Info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show) {
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    const DWORD Styles = Bar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL : Bar == SB_VERT ? WS_VSCROLL
                         : Bar == SB_HORZ ? WS_HSCROLL : 0;
    if (!Styles) return FALSE;
    ShowBars(*W, Styles, Show);
    return TRUE;
}
