// Positions, sizes, z-order and visibility: SetWindowPos and its messages, ShowWindow, coordinate
// mapping, finding the window under a point, window shapes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/rtl/Pages.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

POINT Add(POINT A, POINT B) { return {A.X + B.X, A.Y + B.Y}; }

POINT AncestorsOrigin(const TWnd& W) {
    POINT P;
    for (const TWnd* A = W.Parent; A; A = A->Parent) P = Add(P, A->Client.TopLeft());
    return P;
}

bool Contains(const RECT& R, POINT P) {
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

}  // namespace

POINT ClientOrigin(const TWnd& W) {
    if (W.Desktop) return {};
    return Add(AncestorsOrigin(W), W.Client.TopLeft());
}

POINT WindowOrigin(const TWnd& W) {
    if (W.Desktop) return {};
    return Add(AncestorsOrigin(W), W.Window.TopLeft());
}

RECT ScreenWindowRect(const TWnd& W) {
    POINT O = WindowOrigin(W);
    return Bounds(O.X, O.Y, W.Window.Width(), W.Window.Height());
}

RECT ScreenClientRect(const TWnd& W) {
    POINT O = ClientOrigin(W);
    return Bounds(O.X, O.Y, W.Client.Width(), W.Client.Height());
}

POINT SurfaceOffset(const TWnd& W) {
    POINT O = WindowOrigin(W), T = WindowOrigin(*TopLevelOf(const_cast<TWnd*>(&W)));
    return {O.X - T.X, O.Y - T.Y};
}

bool HitsShape(const TWnd& W, POINT ScreenPoint) {
    if (!W.Shape) return true;
    POINT O = WindowOrigin(W);
    return PtInRegion(W.Shape, ScreenPoint.X - O.X, ScreenPoint.Y - O.Y);
}

void ResizeSurface(TWnd& Top) {
    if (!Top.Surface) return;
    int Cx = std::max(1, Top.Window.Width()), Cy = std::max(1, Top.Window.Height());
    if (cairo_image_surface_get_width(Top.Surface) == Cx && cairo_image_surface_get_height(Top.Surface) == Cy)
        return;
    cairo_surface_t* Old = Top.Surface;
    Top.Surface = nullptr;
    // A window nothing shows keeps no pixels: showing it paints it whole.
    if (IsVisibleChain(Top)) {
        cairo_t* Cr = cairo_create(SurfaceOf(Top));
        cairo_set_source_surface(Cr, Old, 0, 0);
        cairo_paint(Cr);
        cairo_destroy(Cr);
    }
    cairo_surface_destroy(Old);  // DCs still open keep their reference
}

cairo_surface_t* SurfaceOf(TWnd& Top) {
    if (Top.Surface) return Top.Surface;
    Top.Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, Top.Window.Width()),
                                             std::max(1, Top.Window.Height()));
    // A shown window is painted whole at once: its pages are mapped before. One that nothing
    // shows is measured on (its labels sizing themselves as it is made), not painted.
    if (IsVisibleChain(Top))
        MapPagesForWriting(cairo_image_surface_get_data(Top.Surface),
                           size_t(cairo_image_surface_get_stride(Top.Surface)) *
                               size_t(cairo_image_surface_get_height(Top.Surface)));
    return Top.Surface;
}

// ---------------------------------------------------------------------------------------------
// Z-order

namespace {

bool IsTopmost(const TWnd& W) { return !W.Parent && (W.ExStyle & WS_EX_TOPMOST); }

void PlaceAt(TZOrder& List, const PWnd& W, size_t Index) {
    List.Remove(W.get());
    List.insert(List.begin() + std::ptrdiff_t(std::min(Index, List.size())), W);
}

size_t FirstNonTopmost(const TZOrder& List) {
    size_t I = 0;
    while (I < List.size() && IsTopmost(*List[I])) ++I;
    return I;
}

}  // namespace

void ApplyZOrder(TWnd& W, HWND InsertAfter) {
    std::lock_guard Guard(UserLock());
    TZOrder& List = SiblingsOf(W);
    auto It = std::find_if(List.begin(), List.end(), [&](const PWnd& P) { return P.get() == &W; });
    if (It == List.end()) return;
    PWnd Self = *It;
    PaintOrderChanged();
    SiblingsChanged();
    if (InsertAfter == HWND_TOPMOST) {
        if (!W.Parent) W.ExStyle |= WS_EX_TOPMOST;
        PlaceAt(List, Self, 0);
    } else if (InsertAfter == HWND_NOTOPMOST) {
        W.ExStyle &= ~WS_EX_TOPMOST;
        List.erase(It);
        PlaceAt(List, Self, FirstNonTopmost(List));
    } else if (InsertAfter == HWND_TOP) {
        List.erase(It);
        PlaceAt(List, Self, IsTopmost(W) ? 0 : FirstNonTopmost(List));
    } else if (InsertAfter == HWND_BOTTOM) {
        if (!W.Parent) W.ExStyle &= ~WS_EX_TOPMOST;
        PlaceAt(List, Self, List.size());
    } else {
        size_t Index = size_t(It - List.begin());
        List.erase(It);
        auto After = std::find_if(List.begin(), List.end(),
                                  [&](const PWnd& P) { return P->Handle == InsertAfter; });
        List.insert(After == List.end() ? List.begin() + std::ptrdiff_t(Index) : After + 1, Self);
    }
    if (W.Parent) return;
    // Owned windows stay above their owner.
    std::vector<PWnd> Owned;
    for (auto& T : List)
        if (T->Owner == W.Handle) Owned.push_back(T);
    for (auto O = Owned.rbegin(); O != Owned.rend(); ++O) {
        List.Remove(O->get());
        auto Pos = std::find(List.begin(), List.end(), Self);
        List.insert(Pos, *O);
    }
}

// ---------------------------------------------------------------------------------------------
// SetWindowPos

namespace {

void InvalidateInParent(TWnd& W, const RECT& WindowRect) {
    if (!W.Parent) return;
    RedrawWindow(W.Parent->Handle, &WindowRect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The part of the parent a resized child no longer covers.
void InvalidateUncoveredInParent(TWnd& W, const RECT& OldWindow) {
    if (!W.Parent) return;
    TRegion Uncovered(OldWindow), Now(W.Window);
    CombineRgn(Uncovered, Uncovered, Now, RGN_DIFF);
    RedrawWindow(W.Parent->Handle, nullptr, Uncovered, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// After a resize the client keeps its bits on the surface (nothing moved under it) unless its
// class redraws on that change or the caller discards them.
bool KeepsClientBits(const TWnd& W, UINT Flags, const RECT& OldWindow, const RECT& OldClient) {
    UINT ClassStyle = W.Class ? W.Class->Style : 0;
    if (Flags & (SWP_NOCOPYBITS | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_HIDEWINDOW)) return false;
    if ((ClassStyle & CS_HREDRAW) && W.Client.Width() != OldClient.Width()) return false;
    if ((ClassStyle & CS_VREDRAW) && W.Client.Height() != OldClient.Height()) return false;
    if (W.Parent && W.Window.TopLeft() != OldWindow.TopLeft()) return false;
    return W.Client.Left - W.Window.Left == OldClient.Left - OldWindow.Left &&
           W.Client.Top - W.Window.Top == OldClient.Top - OldWindow.Top;
}

// Repaints the frame and the client area a resize uncovered.
void RedrawUncovered(TWnd& W, const RECT& OldClient) {
    TRegion Uncovered(Bounds(0, 0, W.Client.Width(), W.Client.Height()));
    TRegion Before(Bounds(0, 0, OldClient.Width(), OldClient.Height()));
    CombineRgn(Uncovered, Uncovered, Before, RGN_DIFF);
    RedrawWindow(W.Handle, nullptr, Uncovered, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void UpdateNative(TWnd& W, UINT Flags, bool Moved, bool Sized) {
    TDisplayBackend* B = ActiveBackend();
    if (!B || !W.Native) return;
    // A minimized window goes to the desktop's icons where the desktop has them, at the place and
    // size it comes back to; the place off the screen the program keeps for it is not the desktop's.
    if ((W.Style & (WS_MINIMIZE | WS_VISIBLE)) == (WS_MINIMIZE | WS_VISIBLE) && B->MinimizeNativeWindow(W.Native)) return;
    if (Moved || Sized) B->MoveNativeWindow(W.Native, W.Window);
    if (Flags & SWP_HIDEWINDOW) B->ShowNativeWindow(W.Native, false, false);
    // Showing, and raising a visible window, keep the native stacking in step with ours.
    else if ((Flags & SWP_SHOWWINDOW) || (!(Flags & SWP_NOZORDER) && (W.Style & WS_VISIBLE)))
        B->ShowNativeWindow(W.Native, true, !(Flags & SWP_NOACTIVATE));
}

}  // namespace

void ClampWindowPlace(int& X, int& Y, int& Cx, int& Cy) {
    X = std::clamp(X, -32768, 32767);
    Y = std::clamp(Y, -32768, 32767);
    Cx = std::clamp(Cx, 0, 32767);
    Cy = std::clamp(Cy, 0, 32767);
}

BOOL SetWindowPosOf(TWnd& W, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags) {
    if (W.Desktop) return FALSE;
    PWnd Keep = W.shared_from_this();
    bool WasVisible = W.Style & WS_VISIBLE;
    if (WasVisible) Flags &= ~SWP_SHOWWINDOW;
    else Flags &= ~SWP_HIDEWINDOW;
    ClampWindowPlace(X, Y, Cx, Cy);
    WINDOWPOS Pos{W.Handle, InsertAfter, X, Y, Cx, Cy, Flags};
    if (Flags & SWP_NOMOVE) Pos.x = W.Window.Left, Pos.y = W.Window.Top;
    if (Flags & SWP_NOSIZE) Pos.cx = W.Window.Width(), Pos.cy = W.Window.Height();
    if (!(Flags & SWP_NOSENDCHANGING)) {
        SendTo(W, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&Pos));
        if (W.Destroyed) return FALSE;
        ClampWindowPlace(Pos.x, Pos.y, Pos.cx, Pos.cy);  // as the handler left it
    }
    RECT OldWindow = W.Window, OldClient = W.Client;
    RECT NewWindow = Bounds(Pos.x, Pos.y, Pos.cx, Pos.cy);
    bool Moved = NewWindow.TopLeft() != OldWindow.TopLeft();
    bool Sized = NewWindow.Width() != OldWindow.Width() || NewWindow.Height() != OldWindow.Height();
    if (!Moved) Pos.flags |= SWP_NOMOVE;
    if (!Sized) Pos.flags |= SWP_NOSIZE;
    RECT NewClient = Bounds(OldClient.Left + NewWindow.Left - OldWindow.Left,
                            OldClient.Top + NewWindow.Top - OldWindow.Top, OldClient.Width(),
                            OldClient.Height());
    if (Sized || (Pos.flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS Params;
        Params.rgrc[0] = NewWindow;
        Params.rgrc[1] = OldWindow;
        Params.rgrc[2] = OldClient;
        Params.lppos = &Pos;
        SendTo(W, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&Params));
        if (W.Destroyed) return FALSE;
        NewClient = Params.rgrc[0];
    }
    bool VisibleBefore = IsVisibleChain(W);
    W.Window = NewWindow;
    W.Client = NewClient;
    if (NewClient.TopLeft() == OldClient.TopLeft()) Pos.flags |= SWP_NOCLIENTMOVE;
    if (NewClient.Width() == OldClient.Width() && NewClient.Height() == OldClient.Height())
        Pos.flags |= SWP_NOCLIENTSIZE;
    if (!(Pos.flags & SWP_NOZORDER)) ApplyZOrder(W, Pos.hwndInsertAfter);
    if (Pos.flags & SWP_SHOWWINDOW) {
        W.Style |= WS_VISIBLE;
        PaintOrderChanged();
    }
    if (Pos.flags & SWP_HIDEWINDOW) W.Style &= ~WS_VISIBLE;
    if (Moved || Sized || (Pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED))) SiblingsChanged();
    if (!W.Parent && Sized) ResizeSurface(W);
    UpdateNative(W, Pos.flags, Moved, Sized);

    if (!(Pos.flags & SWP_NOREDRAW)) {
        bool Changed = Moved || Sized || (Pos.flags & SWP_FRAMECHANGED);
        bool Keep = Sized && KeepsClientBits(W, Pos.flags, OldWindow, OldClient);
        if (VisibleBefore && ((Pos.flags & SWP_HIDEWINDOW) || (Changed && W.Parent))) {
            if (Keep) InvalidateUncoveredInParent(W, OldWindow);
            else InvalidateInParent(W, OldWindow);
        }
        if (Keep && IsVisibleChain(W))
            RedrawUncovered(W, OldClient);
        else if ((Pos.flags & SWP_SHOWWINDOW) || (IsVisibleChain(W) && (Sized || (Pos.flags & SWP_FRAMECHANGED) || (Moved && W.Parent))))
            RedrawWindow(W.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        else if (!(Pos.flags & SWP_NOZORDER) && W.Parent && IsVisibleChain(W))
            RedrawWindow(W.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    if ((Pos.flags & SWP_HIDEWINDOW) && Input().Active == W.Handle) ActivateOtherWindow(W);
    if (!(Pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && IsVisibleChain(W)) {
        if (IsChildStyle(W)) SendTo(W, WM_CHILDACTIVATE, 0, 0);
        else if (!(W.ExStyle & WS_EX_NOACTIVATE)) ActivateWindow(W.Handle, WA_ACTIVE);
    }
    if (W.Destroyed) return TRUE;
    SendTo(W, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&Pos));
    return TRUE;
}

BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
    PWnd W = FindWnd(Wnd);
    return W ? SetWindowPosOf(*W, InsertAfter, X, Y, Width, Height, Flags) : FALSE;
}

struct TDeferWindowPosBatch {
    struct TEntry {
        HWND Wnd;
        HWND InsertAfter;
        int X, Y, Cx, Cy;
        UINT Flags;
    };
    std::vector<TEntry> Entries;
};

HDWP BeginDeferWindowPos(int NumWindows) {
    auto* Batch = new TDeferWindowPosBatch;
    Batch->Entries.reserve(size_t(std::max(NumWindows, 0)));
    return Batch;
}

HDWP DeferWindowPos(HDWP WinPosInfo, HWND Wnd, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags) {
    if (!WinPosInfo) return nullptr;
    if (!FindWnd(Wnd)) {
        delete WinPosInfo;
        return nullptr;
    }
    WinPosInfo->Entries.push_back({Wnd, InsertAfter, X, Y, Cx, Cy, Flags});
    return WinPosInfo;
}

BOOL EndDeferWindowPos(HDWP WinPosInfo) {
    if (!WinPosInfo) return FALSE;
    const std::unique_ptr<TDeferWindowPosBatch> Batch(WinPosInfo);
    BOOL Result = TRUE;
    for (const auto& E : Batch->Entries)
        if (!SetWindowPos(E.Wnd, E.InsertAfter, E.X, E.Y, E.Cx, E.Cy, E.Flags)) Result = FALSE;
    return Result;
}

BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint) {
    return SetWindowPos(Wnd, nullptr, X, Y, Width, Height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND Wnd) {
    return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

namespace {

// A top-level window maximizes on its nearest monitor, and its maximized position is told
// relative to that monitor's corner, as on Windows; a child's to its parent's client area.
RECT MaximizedRect(const TWnd& W, POINT& Origin) {
    RECT Work;
    Origin = {0, 0};
    if (W.Parent) {
        Work = Bounds(0, 0, W.Parent->Client.Width(), W.Parent->Client.Height());
    } else {
        MONITORINFO Info;
        GetMonitorInfo(MonitorFromWindow(W.Handle, MONITOR_DEFAULTTONEAREST), &Info);
        Work = Info.rcWork;
        Origin = Info.rcMonitor.TopLeft();
    }
    const RECT Frame = FrameInsets(W.Style, W.ExStyle);
    // An MDI child's whole frame goes off its client (the frame's bar takes its buttons); other
    // windows keep their caption on screen.
    if (W.ExStyle & WS_EX_MDICHILD) return {Work.Left - Frame.Left, Work.Top - Frame.Top, Work.Right + Frame.Right, Work.Bottom + Frame.Bottom};
    const int B = Frame.Left;
    return {Work.Left - B, Work.Top - B, Work.Right + B, Work.Bottom + B};
}

}  // namespace

MINMAXINFO QueryMinMax(TWnd& W) {
    POINT Origin;
    return QueryMinMax(W, Origin);
}

MINMAXINFO QueryMinMax(TWnd& W, POINT& MaxOrigin) {
    RECT Max = MaximizedRect(W, MaxOrigin);
    MINMAXINFO Info;
    Info.ptMaxSize = {Max.Width(), Max.Height()};
    Info.ptMaxPosition = {Max.Left - MaxOrigin.X, Max.Top - MaxOrigin.Y};
    if (!W.Parent) Info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    Info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendTo(W, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Info));
    return Info;
}

void ClampToTrackSize(const MINMAXINFO& Info, int& Cx, int& Cy) {
    Cx = std::clamp(Cx, std::min(Info.ptMinTrackSize.X, Info.ptMaxTrackSize.X), Info.ptMaxTrackSize.X);
    Cy = std::clamp(Cy, std::min(Info.ptMinTrackSize.Y, Info.ptMaxTrackSize.Y), Info.ptMaxTrackSize.Y);
}

BOOL ShowWindow(HWND Wnd, int Cmd) {
    PWnd W = FindWnd(Wnd);
    if (!W || W->Desktop || W->MessageOnly) return FALSE;
    bool WasVisible = W->Style & WS_VISIBLE;
    UINT Flags = SWP_NOSIZE | SWP_NOMOVE;
    RECT Target = W->Window;
    bool Show = true;
    auto SaveNormal = [&] {
        if (!(W->Style & (WS_MINIMIZE | WS_MAXIMIZE))) W->Normal = W->Window;
    };
    if (Cmd == SW_RESTORE && (W->Style & WS_MINIMIZE) && W->RestoreMaximized) Cmd = SW_MAXIMIZE;
    const DWORD OldState = W->Style & (WS_MINIMIZE | WS_MAXIMIZE);
    switch (Cmd) {
        case SW_HIDE:
            if (!WasVisible) return FALSE;
            Show = false;
            Flags |= SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE;
            break;
        case SW_SHOWNOACTIVATE: Flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE; break;
        case SW_SHOWNA: Flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER; break;
        case SW_MAXIMIZE: {
            SaveNormal();
            W->Style = (W->Style | WS_MAXIMIZE) & ~WS_MINIMIZE;
            POINT Origin;
            MINMAXINFO Info = QueryMinMax(*W, Origin);
            Target = Bounds(Origin.X + Info.ptMaxPosition.X, Origin.Y + Info.ptMaxPosition.Y, Info.ptMaxSize.X,
                            Info.ptMaxSize.Y);
            Flags = SWP_SHOWWINDOW | SWP_FRAMECHANGED;
            break;
        }
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            SaveNormal();
            if (!(W->Style & WS_MINIMIZE)) W->RestoreMaximized = W->Style & WS_MAXIMIZE;
            W->Style = (W->Style | WS_MINIMIZE) & ~WS_MAXIMIZE;
            Target = Bounds(-32000, -32000, GetSystemMetrics(SM_CXMINIMIZED), GetSystemMetrics(SM_CYMINIMIZED));
            Flags = SWP_SHOWWINDOW | SWP_FRAMECHANGED | (Cmd == SW_SHOWMINIMIZED ? 0 : SWP_NOACTIVATE);
            if (Input().Active == Wnd && Cmd != SW_SHOWMINIMIZED) ActivateOtherWindow(*W);
            break;
        default:  // SW_SHOWNORMAL, SW_SHOW, SW_RESTORE (not to maximized), SW_SHOWDEFAULT
            Flags |= SWP_SHOWWINDOW;
            if ((W->Style & (WS_MINIMIZE | WS_MAXIMIZE)) && Cmd != SW_SHOW) {
                W->Style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
                Target = W->Normal;
                Flags = SWP_SHOWWINDOW | SWP_FRAMECHANGED;
            }
            break;
    }
    if (IsChildStyle(*W)) Flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    if ((W->Style & (WS_MINIMIZE | WS_MAXIMIZE)) != OldState) Flags |= SWP_STATECHANGED;
    if (Show != WasVisible) {
        SendTo(*W, WM_SHOWWINDOW, Show ? TRUE : FALSE, 0);
        if (W->Destroyed) return WasVisible;
    }
    SetWindowPosOf(*W, HWND_TOP, Target.Left, Target.Top, Target.Width(), Target.Height(), Flags);
    if (!Show || (W->Style & WS_MINIMIZE)) PointerLeavesWindow(*W);
    if (!Show) {
        HWND Focus = Input().Focus;
        if (Focus && (Focus == Wnd || IsChild(Wnd, Focus)))
            SetFocus(W->Parent ? W->Parent->Handle : nullptr);
    }
    return WasVisible;
}

BOOL GetWindowPlacement(HWND Wnd, WINDOWPLACEMENT* Placement) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Placement) return FALSE;
    Placement->showCmd = !(W->Style & WS_VISIBLE) ? SW_HIDE
                         : (W->Style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                         : (W->Style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                    : SW_SHOWNORMAL;
    Placement->rcNormalPosition = (W->Style & (WS_MINIMIZE | WS_MAXIMIZE)) ? W->Normal : W->Window;
    return TRUE;
}

BOOL SetWindowPlacement(HWND Wnd, const WINDOWPLACEMENT* Placement) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Placement) return FALSE;
    W->Normal = Placement->rcNormalPosition;
    if (!(W->Style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        const RECT& R = Placement->rcNormalPosition;
        SetWindowPosOf(*W, nullptr, R.Left, R.Top, R.Width(), R.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(Wnd, int(Placement->showCmd));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Rectangles and mapping

BOOL GetWindowRect(HWND Wnd, LPRECT Rect) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Rect) return FALSE;
    *Rect = ScreenWindowRect(*W);
    return TRUE;
}

BOOL GetClientRect(HWND Wnd, LPRECT Rect) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Rect) return FALSE;
    *Rect = Bounds(0, 0, W->Client.Width(), W->Client.Height());
    return TRUE;
}

BOOL ClientToScreen(HWND Wnd, LPPOINT Point) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Point) return FALSE;
    *Point = Add(*Point, ClientOrigin(*W));
    return TRUE;
}

BOOL ScreenToClient(HWND Wnd, LPPOINT Point) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Point) return FALSE;
    POINT O = ClientOrigin(*W);
    Point->X -= O.X;
    Point->Y -= O.Y;
    return TRUE;
}

int MapWindowPoints(HWND From, HWND To, LPPOINT Points, UINT Count) {
    POINT FromOrigin, ToOrigin;
    if (From) {
        PWnd W = FindWnd(From);
        if (!W) return 0;
        FromOrigin = ClientOrigin(*W);
    }
    if (To) {
        PWnd W = FindWnd(To);
        if (!W) return 0;
        ToOrigin = ClientOrigin(*W);
    }
    int DX = FromOrigin.X - ToOrigin.X, DY = FromOrigin.Y - ToOrigin.Y;
    for (UINT I = 0; I < Count; ++I) Points[I] = {Points[I].X + DX, Points[I].Y + DY};
    SetLastError(0);
    return int(MAKELONG(WORD(DX), WORD(DY)));
}

// ---------------------------------------------------------------------------------------------
// Windows under a point

namespace {

bool Receives(const TWnd& W, POINT Pt) {
    return (W.Style & WS_VISIBLE) && Contains(ScreenWindowRect(W), Pt) && HitsShape(W, Pt);
}

// A disabled window takes the hit for its children too: none of them hears of the mouse.
HWND HitIn(const PWnd& W, POINT Pt, LRESULT& Hit) {
    if (W->Style & WS_DISABLED) {
        Hit = HTERROR;
        return W->Handle;
    }
    if (Contains(ScreenClientRect(*W), Pt)) {
        for (auto& C : W->Children.TopFirst())
            if (Receives(*C, Pt) && !(C->Style & WS_DISABLED))
                if (HWND H = HitIn(C, Pt, Hit)) return H;
    }
    if (W->ThreadId != CurrentThread()) Hit = HTCLIENT;
    else Hit = SendTo(*W, WM_NCHITTEST, 0, MAKELPARAM(Pt.X, Pt.Y));
    return Hit == HTTRANSPARENT ? nullptr : W->Handle;
}

}  // namespace

HWND HitWindowAt(POINT ScreenPoint, LRESULT* Hit) {
    LRESULT Code = HTNOWHERE;
    for (auto& T : TopLevels().TopFirst()) {
        if (T->MessageOnly || !Receives(*T, ScreenPoint)) continue;
        if ((T->ExStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) == (WS_EX_LAYERED | WS_EX_TRANSPARENT)) continue;
        if (HWND H = HitIn(T, ScreenPoint, Code)) {
            if (Hit) *Hit = Code;
            return H;
        }
    }
    if (Hit) *Hit = HTNOWHERE;
    return nullptr;
}

HWND WindowFromPoint(POINT Point) { return HitWindowAt(Point, nullptr); }

HWND ChildWindowFromPointEx(HWND Parent, POINT Point, UINT Flags) {
    PWnd P = FindWnd(Parent);
    if (!P) return nullptr;
    if (!Contains(Bounds(0, 0, P->Client.Width(), P->Client.Height()), Point)) return nullptr;
    POINT Screen = Add(Point, ClientOrigin(*P));
    for (auto& C : P->Children) {
        if ((Flags & CWP_SKIPINVISIBLE) && !(C->Style & WS_VISIBLE)) continue;
        if ((Flags & CWP_SKIPDISABLED) && (C->Style & WS_DISABLED)) continue;
        if ((Flags & CWP_SKIPTRANSPARENT) && (C->ExStyle & WS_EX_TRANSPARENT)) continue;
        if (Contains(C->Window, Point) && HitsShape(*C, Screen)) return C->Handle;
    }
    return Parent;
}

HWND ChildWindowFromPoint(HWND Parent, POINT Point) {
    return ChildWindowFromPointEx(Parent, Point, CWP_ALL);
}

HWND RealChildWindowFromPoint(HWND Parent, POINT Point) {
    return ChildWindowFromPointEx(Parent, Point, CWP_SKIPINVISIBLE);
}

// ---------------------------------------------------------------------------------------------
// Shapes

int SetWindowRgn(HWND Wnd, HRGN Region, BOOL Redraw) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    if (W->Shape) DeleteObject(W->Shape);
    W->Shape = Region;
    if (!W->Parent) RefreshNativeShape(*W);
    if (Redraw && IsVisibleChain(*W)) {
        if (W->Parent) InvalidateInParent(*W, W->Window);
        RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return 1;
}

int GetWindowRgn(HWND Wnd, HRGN Region) {
    PWnd W = FindWnd(Wnd);
    if (!W || !W->Shape || !Region) return ERROR;
    return CombineRgn(Region, W->Shape, nullptr, RGN_COPY);
}

// ---------------------------------------------------------------------------------------------
// Rectangle helpers

BOOL SetRect(LPRECT Rect, int Left, int Top, int Right, int Bottom) {
    if (!Rect) return FALSE;
    *Rect = {Left, Top, Right, Bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT Rect) { return SetRect(Rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT Dest, const RECT* Src) {
    if (!Dest || !Src) return FALSE;
    *Dest = *Src;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* Rect) {
    return !Rect || Rect->Right <= Rect->Left || Rect->Bottom <= Rect->Top;
}

BOOL PtInRect(const RECT* Rect, POINT Point) { return Rect && Contains(*Rect, Point); }

BOOL OffsetRect(LPRECT Rect, int DX, int DY) {
    if (!Rect) return FALSE;
    *Rect = {Rect->Left + DX, Rect->Top + DY, Rect->Right + DX, Rect->Bottom + DY};
    return TRUE;
}

// A rectangle moved in by a stored width of any size stays within an int (and inside out).
BOOL InflateRect(LPRECT Rect, int DX, int DY) {
    if (!Rect) return FALSE;
    const auto Moved = [](int Edge, int By) {
        return int(std::clamp<int64_t>(int64_t(Edge) + By, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    *Rect = {Moved(Rect->Left, -DX), Moved(Rect->Top, -DY), Moved(Rect->Right, DX), Moved(Rect->Bottom, DY)};
    return TRUE;
}

BOOL IntersectRect(LPRECT Dest, const RECT* Src1, const RECT* Src2) {
    if (!Dest || !Src1 || !Src2) return FALSE;
    RECT R{std::max(Src1->Left, Src2->Left), std::max(Src1->Top, Src2->Top),
           std::min(Src1->Right, Src2->Right), std::min(Src1->Bottom, Src2->Bottom)};
    if (IsRectEmpty(&R)) {
        *Dest = {};
        return FALSE;
    }
    *Dest = R;
    return TRUE;
}

BOOL UnionRect(LPRECT Dest, const RECT* Src1, const RECT* Src2) {
    if (!Dest || !Src1 || !Src2) return FALSE;
    if (IsRectEmpty(Src1)) *Dest = *Src2;
    else if (IsRectEmpty(Src2)) *Dest = *Src1;
    else
        *Dest = {std::min(Src1->Left, Src2->Left), std::min(Src1->Top, Src2->Top),
                 std::max(Src1->Right, Src2->Right), std::max(Src1->Bottom, Src2->Bottom)};
    return !IsRectEmpty(Dest);
}

BOOL SubtractRect(LPRECT Dest, const RECT* Src1, const RECT* Src2) {
    if (!Dest || !Src1 || !Src2) return FALSE;
    RECT R = *Src1, Cut;
    if (IntersectRect(&Cut, Src1, Src2)) {
        if (Cut.Top == R.Top && Cut.Bottom == R.Bottom) {
            if (Cut.Left == R.Left) R.Left = Cut.Right;
            else if (Cut.Right == R.Right) R.Right = Cut.Left;
        } else if (Cut.Left == R.Left && Cut.Right == R.Right) {
            if (Cut.Top == R.Top) R.Top = Cut.Bottom;
            else if (Cut.Bottom == R.Bottom) R.Bottom = Cut.Top;
        }
    }
    *Dest = IsRectEmpty(&R) ? RECT{} : R;
    return !IsRectEmpty(Dest);
}

BOOL EqualRect(const RECT* Rect1, const RECT* Rect2) {
    return Rect1 && Rect2 && *Rect1 == *Rect2;
}
