// Painting: update regions, WM_PAINT and WM_ERASEBKGND, window DCs over the top-level surface
// clipped to what is visible, scrolling.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

struct TOpenDC {
    HWND Wnd = nullptr;
    cairo_surface_t* Surface = nullptr;
    RECT Area;  // surface pixels
    HWND Top = nullptr;
};

std::map<HDC, TOpenDC>& OpenDCs() {
    static std::map<HDC, TOpenDC> Map;
    return Map;
}

HWND LockedWindow = nullptr;

RECT ClientArea(const TWnd& W) { return Bounds(0, 0, W.Client.Width(), W.Client.Height()); }

POINT ClientOffset(const TWnd& W) {
    return {W.Client.Left - W.Window.Left, W.Client.Top - W.Window.Top};
}

bool UnderLockedWindow(const TWnd& W) {
    if (!LockedWindow) return false;
    for (const TWnd* P = &W; P; P = P->Parent)
        if (P->Handle == LockedWindow) return true;
    return false;
}

bool Overlap(const RECT& A, const RECT& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool Covers(const RECT& Outer, const RECT& Inner) {
    return Outer.Left <= Inner.Left && Outer.Top <= Inner.Top && Outer.Right >= Inner.Right &&
           Outer.Bottom >= Inner.Bottom;
}

std::atomic<uint64_t> SiblingGeneration{1};
std::atomic<size_t> ClippedAgainst{0};

// Where the visible children of one window lie: a grid over its client area whose cells list,
// top first, the children over them, so that clipping a child to the siblings above it looks only
// at those near it. A cell's list ends at the first child that covers the cell whole, as nothing
// below it shows there; the cells so closed are skipped in a row, and a child that the one listed
// before it hides in a cell is left out of it, so that children stacked on one place are listed
// once at the edges of their rectangle, however many they are.
class TSiblingGrid {
public:
    explicit TSiblingGrid(const TWnd& Parent);
    // Calls Visit for the visible children above Stop (all when Stop is nullptr) that may overlap
    // Box (parent client coordinates), some more than once, until Visit answers false.
    template <class TVisit>
    void Near(const TWnd* Stop, const RECT& Box, TVisit Visit) const;

private:
    struct TEntry {
        const TWnd* Wnd;
        size_t Depth;  // 0: the top
    };
    RECT FExtent;
    int FSide = 1, FCols = 0, FRows = 0;
    std::vector<std::vector<TEntry>> FCells;   // row by row
    std::vector<TEntry> FOutside;              // reaching past the client area
    std::unordered_map<const TWnd*, size_t> FDepth;

    size_t CellIndex(int Col, int Row) const { return size_t(Row) * size_t(FCols) + size_t(Col); }
    RECT Cell(int Col, int Row) const {
        RECT R = Bounds(FExtent.Left + Col * FSide, FExtent.Top + Row * FSide, FSide, FSide);
        IntersectRect(&R, &R, &FExtent);
        return R;
    }
    // The cells of R (within the extent): columns and rows, last ones included.
    void Span(const RECT& R, int& C0, int& C1, int& R0, int& R1) const {
        C0 = (R.Left - FExtent.Left) / FSide, C1 = (R.Right - 1 - FExtent.Left) / FSide;
        R0 = (R.Top - FExtent.Top) / FSide, R1 = (R.Bottom - 1 - FExtent.Top) / FSide;
    }
};

TSiblingGrid::TSiblingGrid(const TWnd& Parent) : FExtent(ClientArea(Parent)) {
    std::vector<TEntry> Shown;
    for (auto& S : Parent.Children)
        if (S->Style & WS_VISIBLE) Shown.push_back({S.get(), Shown.size()});
    FDepth.reserve(Shown.size());
    for (const TEntry& E : Shown) FDepth.emplace(E.Wnd, E.Depth);
    if (IsRectEmpty(&FExtent)) {
        FOutside = std::move(Shown);
        return;
    }
    // About one cell a child, the cells no smaller than 4 pixels.
    const double Area = double(FExtent.Width()) * FExtent.Height();
    FSide = std::max(4, int(std::ceil(std::sqrt(Area / double(std::max<size_t>(Shown.size(), 1))))));
    FCols = (FExtent.Width() + FSide - 1) / FSide;
    FRows = (FExtent.Height() + FSide - 1) / FSide;
    FCells.resize(size_t(FCols) * size_t(FRows));
    // Per row, the next cell at or after a column that is still open (union-find, halved paths).
    std::vector<int> Next(size_t(FCols + 1) * size_t(FRows));
    const auto Link = [&](int Row, int Col) -> int& { return Next[size_t(Row) * size_t(FCols + 1) + size_t(Col)]; };
    for (int Row = 0; Row < FRows; ++Row)
        for (int Col = 0; Col <= FCols; ++Col) Link(Row, Col) = Col;
    const auto Open = [&](int Row, int Col) {
        while (Link(Row, Col) != Col) Col = Link(Row, Col) = Link(Row, Link(Row, Col));
        return Col;
    };
    for (const TEntry& E : Shown) {
        if (!Covers(FExtent, E.Wnd->Window)) FOutside.push_back(E);
        RECT R;
        if (!IntersectRect(&R, &E.Wnd->Window, &FExtent)) continue;
        int C0, C1, R0, R1;
        Span(R, C0, C1, R0, R1);
        for (int Row = R0; Row <= R1; ++Row)
            for (int Col = Open(Row, C0); Col <= C1; Col = Open(Row, Col + 1)) {
                std::vector<TEntry>& List = FCells[CellIndex(Col, Row)];
                const RECT Box = Cell(Col, Row);
                RECT Part;
                IntersectRect(&Part, &E.Wnd->Window, &Box);
                // Where the child listed last hides it (siblings stacked on one place, at the cells
                // their rectangle covers in part), it adds nothing to what lies above the ones below.
                if (!List.empty() && Covers(List.back().Wnd->Window, Part)) continue;
                List.push_back(E);
                if (Covers(E.Wnd->Window, Box)) Link(Row, Col) = Col + 1;
            }
    }
}

template <class TVisit>
void TSiblingGrid::Near(const TWnd* Stop, const RECT& Box, TVisit Visit) const {
    const size_t StopDepth = Stop ? FDepth.at(Stop) : FDepth.size();
    if (!Covers(FExtent, Box))
        for (const TEntry& E : FOutside) {
            if (E.Depth >= StopDepth) break;
            if (!Visit(*E.Wnd)) return;
        }
    RECT Inside;
    if (FCells.empty() || !IntersectRect(&Inside, &Box, &FExtent)) return;
    int C0, C1, R0, R1;
    Span(Inside, C0, C1, R0, R1);
    for (int Row = R0; Row <= R1; ++Row)
        for (int Col = C0; Col <= C1; ++Col)
            for (const TEntry& E : FCells[CellIndex(Col, Row)]) {
                if (E.Depth >= StopDepth) break;
                if (!Visit(*E.Wnd)) return;
            }
}

// The grids of the windows clipped against since the windows last changed.
const TSiblingGrid& SiblingGridOf(const TWnd& Parent) {
    static std::unordered_map<const TWnd*, std::unique_ptr<TSiblingGrid>> Grids;
    static uint64_t Generation = 0;
    if (Generation != SiblingGeneration) {
        Grids.clear();
        Generation = SiblingGeneration;
    }
    auto& Grid = Grids[&Parent];
    if (!Grid) Grid = std::make_unique<TSiblingGrid>(Parent);
    return *Grid;
}

// Subtracts the window rectangles of the visible children of Parent above Stop (all when Stop is
// nullptr); Origin is where Parent's client area lies on the surface.
void ExcludeWindows(HRGN R, const TWnd& Parent, const TWnd* Stop, POINT Origin) {
    RECT Box;
    if (GetRgnBox(R, &Box) == NULLREGION) return;
    OffsetRect(&Box, -Origin.X, -Origin.Y);
    std::vector<const TWnd*> Above;
    bool Hidden = false;
    {
        std::lock_guard Guard(UserLock());
        SiblingGridOf(Parent).Near(Stop, Box, [&](const TWnd& S) {
            ++ClippedAgainst;
            if (!Overlap(S.Window, Box)) return true;
            // Siblings stacked on one place end here at the first of them.
            Hidden = Covers(S.Window, Box);
            Above.push_back(&S);
            return !Hidden;
        });
    }
    if (Hidden) {
        SetRectRgn(R, 0, 0, 0, 0);
        return;
    }
    if (Above.empty()) return;
    std::sort(Above.begin(), Above.end());
    Above.erase(std::unique(Above.begin(), Above.end()), Above.end());
    std::vector<RECT> Cuts;
    Cuts.reserve(Above.size());
    for (const TWnd* S : Above) {
        const RECT& W = S->Window;
        Cuts.push_back(Bounds(W.Left + Origin.X, W.Top + Origin.Y, W.Width(), W.Height()));
    }
    TRegion Covered(GdiCreateRectsRegion(Cuts.data(), int(Cuts.size())));
    CombineRgn(R, R, Covered, RGN_DIFF);
}

void IntersectShape(HRGN R, const TWnd& W) {
    if (!W.Shape) return;
    POINT O = SurfaceOffset(W);
    TRegion Shape;
    CombineRgn(Shape, W.Shape, nullptr, RGN_COPY);
    OffsetRgn(Shape, O.X, O.Y);
    CombineRgn(R, R, Shape, RGN_AND);
}

// What of Area (surface coordinates) the window may draw on.
void ClipToVisible(HRGN R, TWnd& W, bool ClipChildren, bool ClipSiblings) {
    if (!IsVisibleChain(W)) {
        SetRectRgn(R, 0, 0, 0, 0);
        return;
    }
    IntersectShape(R, W);
    for (TWnd* C = &W; C->Parent; C = C->Parent) {
        TWnd& P = *C->Parent;
        POINT O = SurfaceOffset(P), CO = ClientOffset(P);
        const POINT Client{O.X + CO.X, O.Y + CO.Y};
        TRegion ParentClient(Bounds(Client.X, Client.Y, P.Client.Width(), P.Client.Height()));
        CombineRgn(R, R, ParentClient, RGN_AND);
        if ((C->Style & WS_CLIPSIBLINGS) || (C == &W && ClipSiblings)) ExcludeWindows(R, P, C, Client);
        IntersectShape(R, P);
    }
    if (ClipChildren) {
        POINT O = SurfaceOffset(W), CO = ClientOffset(W);
        ExcludeWindows(R, W, nullptr, {O.X + CO.X, O.Y + CO.Y});
    }
}

void Present(TWnd& Top, const RECT& Area) {
    TDisplayBackend* B = ActiveBackend();
    if (!B || !Top.Native || !Top.Surface) return;
    if (IsLayered(Top)) PresentLayered(*B, Top, Area);
    else B->Present(Top.Native, Top.Surface, Area);
}

}  // namespace

bool RegionEmpty(HRGN Region) {
    RECT Box;
    return !Region || GetRgnBox(Region, &Box) == NULLREGION;
}

bool NeedsPaint(const TWnd& W) {
    if (W.Destroyed || !IsVisibleChain(W) || UnderLockedWindow(W)) return false;
    return !RegionEmpty(W.Update) || W.NcPaint || W.InternalPaint;
}

namespace {

// Bottom siblings first, so that windows above paint over them on the shared surface; a window
// waiting for its paint comes before its children.
void CollectPaintIn(const TZOrder& List, DWORD ThreadId, std::deque<std::weak_ptr<TWnd>>& Found) {
    for (auto It = List.rbegin(); It != List.rend(); ++It) {
        const PWnd& W = *It;
        if (W->ThreadId != ThreadId || !(W->Style & WS_VISIBLE)) continue;
        if (NeedsPaint(*W)) Found.push_back(W);
        CollectPaintIn(W->Children, ThreadId, Found);
    }
}

// The windows of one thread that wait for their paint, in the order they get it. Painting only
// takes windows off, so until a window is invalidated, shown, moved in the z-order or given
// another parent, the first of them still waiting is the one a walk of the tree would find: a
// walk for each WM_PAINT costs the square of the number of windows.
struct TPaintOrder {
    std::deque<std::weak_ptr<TWnd>> Waiting;
    DWORD ThreadId = 0;
    uint64_t Generation = 0;
};

std::atomic<uint64_t> PaintGeneration{1};

}  // namespace

void PaintOrderChanged() { ++PaintGeneration; }

void SiblingsChanged() { ++SiblingGeneration; }

size_t WindowsClippedAgainst() { return ClippedAgainst; }

TWnd* FindPaintWindow(DWORD ThreadId) {
    std::lock_guard Guard(UserLock());
    static TPaintOrder Order;
    if (Order.Generation != PaintGeneration || Order.ThreadId != ThreadId) {
        Order.Waiting.clear();
        Order.ThreadId = ThreadId;
        Order.Generation = PaintGeneration;
        CollectPaintIn(TopLevels(), ThreadId, Order.Waiting);
    }
    for (; !Order.Waiting.empty(); Order.Waiting.pop_front())
        if (PWnd W = Order.Waiting.front().lock(); W && NeedsPaint(*W)) return W.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Invalidation

void InvalidateArea(TWnd& W, HRGN ClientRegion, UINT Flags) {
    if (!IsVisibleChain(W)) return;
    TRegion Area(ClientArea(W));
    if (ClientRegion) CombineRgn(Area, Area, ClientRegion, RGN_AND);
    bool HasFrame = W.Window != W.Client;
    if (Flags & RDW_INVALIDATE) {
        PaintOrderChanged();
        if (!RegionEmpty(Area)) {
            if (!W.Update) W.Update = CreateRectRgn(0, 0, 0, 0);
            CombineRgn(W.Update, W.Update, Area, RGN_OR);
            if (Flags & RDW_ERASE) W.Erase = true;
        }
        if ((Flags & RDW_FRAME) && HasFrame) W.NcPaint = true;
        if (Flags & RDW_INTERNALPAINT) W.InternalPaint = true;
    } else if (Flags & RDW_VALIDATE) {
        if (W.Update) {
            if (ClientRegion) CombineRgn(W.Update, W.Update, Area, RGN_DIFF);
            else SetRectRgn(W.Update, 0, 0, 0, 0);
        }
        if (Flags & RDW_NOFRAME) W.NcPaint = false;
        if (Flags & RDW_NOERASE) W.Erase = false;
        if (Flags & RDW_NOINTERNALPAINT) W.InternalPaint = false;
        if (RegionEmpty(W.Update)) W.Erase = false;
    }
    bool Children = (Flags & RDW_ALLCHILDREN) || (!(Flags & RDW_NOCHILDREN) && !(W.Style & WS_CLIPCHILDREN));
    if (!Children) return;
    const std::vector<PWnd> List = W.Children.TopFirst();
    for (auto& C : List) {
        if (!(C->Style & WS_VISIBLE)) continue;
        TRegion ChildWindow(C->Window);
        CombineRgn(ChildWindow, ChildWindow, Area, RGN_AND);
        if (RegionEmpty(ChildWindow)) continue;
        OffsetRgn(ChildWindow, -C->Client.Left, -C->Client.Top);
        UINT ChildFlags = Flags | ((Flags & RDW_INVALIDATE) ? RDW_FRAME : 0);
        InvalidateArea(*C, ChildWindow, ChildFlags);
    }
}

void DiscardPaint(TWnd& W) {
    if (W.Update) SetRectRgn(W.Update, 0, 0, 0, 0);
    W.Erase = W.NcPaint = W.InternalPaint = false;
}

namespace {

void SendNcPaint(TWnd& W) {
    if (!W.NcPaint) return;
    W.NcPaint = false;
    SendTo(W, WM_NCPAINT, 1, 0);
}

void EraseNow(TWnd& W) {
    SendNcPaint(W);
    if (!W.Erase || W.Destroyed) return;
    W.Erase = false;
    HDC Dc = OpenWindowDC(W, false, W.Style & WS_CLIPCHILDREN, W.Style & WS_CLIPSIBLINGS, W.Update);
    SendTo(W, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Dc), 0);
    ReleaseDC(W.Handle, Dc);
}

}  // namespace

void UpdateNow(TWnd& W, UINT Flags) {
    if (W.Destroyed || !IsVisibleChain(W)) return;
    PWnd Keep = W.shared_from_this();
    if (Flags & RDW_UPDATENOW) {
        if (NeedsPaint(W)) SendTo(W, WM_PAINT, 0, 0);
    } else {
        EraseNow(W);
    }
    if (Flags & RDW_NOCHILDREN) return;
    const std::vector<PWnd> List = W.Children.TopFirst();
    for (auto It = List.rbegin(); It != List.rend(); ++It) UpdateNow(**It, Flags);
}

BOOL RedrawWindow(HWND Wnd, const RECT* Update, HRGN UpdateRegion, UINT Flags) {
    if (!Wnd) {
        const std::vector<PWnd> Tops = TopLevels().TopFirst();
        for (auto& T : Tops) RedrawWindow(T->Handle, nullptr, nullptr, Flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    // A window that is not shown keeps no update area: its parts to paint are not worked out.
    if ((Flags & (RDW_INVALIDATE | RDW_VALIDATE)) && IsVisibleChain(*W)) {
        if (UpdateRegion) {
            TRegion Copy;
            CombineRgn(Copy, UpdateRegion, nullptr, RGN_COPY);
            InvalidateArea(*W, Copy, Flags);
        } else if (Update) {
            TRegion Area(*Update);
            InvalidateArea(*W, Area, Flags);
        } else {
            InvalidateArea(*W, nullptr, Flags);
        }
    }
    if (Flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateNow(*W, Flags & (RDW_UPDATENOW | RDW_NOCHILDREN));
    return TRUE;
}

BOOL InvalidateRect(HWND Wnd, const RECT* Rect, BOOL Erase) {
    return RedrawWindow(Wnd, Rect, nullptr, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND Wnd, HRGN Region, BOOL Erase) {
    if (!Region) return InvalidateRect(Wnd, nullptr, Erase);
    return RedrawWindow(Wnd, nullptr, Region, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND Wnd, const RECT* Rect) {
    return RedrawWindow(Wnd, Rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND Wnd, HRGN Region) {
    if (!Region) return ValidateRect(Wnd, nullptr);
    return RedrawWindow(Wnd, nullptr, Region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL UpdateWindow(HWND Wnd) { return RedrawWindow(Wnd, nullptr, nullptr, RDW_UPDATENOW); }

BOOL GetUpdateRect(HWND Wnd, LPRECT Rect, BOOL Erase) {
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    if (Erase) EraseNow(*W);
    RECT Box;
    if (!W->Update || GetRgnBox(W->Update, &Box) == NULLREGION) Box = {};
    if (Rect) *Rect = Box;
    return !IsRectEmpty(&Box);
}

int GetUpdateRgn(HWND Wnd, HRGN Region, BOOL Erase) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Region) return ERROR;
    if (Erase) EraseNow(*W);
    if (!W->Update) return SetRectRgn(Region, 0, 0, 0, 0) ? NULLREGION : ERROR;
    return CombineRgn(Region, W->Update, nullptr, RGN_COPY);
}

BOOL LockWindowUpdate(HWND Wnd) {
    if (Wnd && LockedWindow) return FALSE;
    HWND Was = LockedWindow;
    LockedWindow = Wnd;
    PaintOrderChanged();
    if (!Wnd && Was) RedrawWindow(Was, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// DCs

HDC OpenWindowDC(TWnd& W, bool WholeWindow, bool ClipChildren, bool ClipSiblings, HRGN Clip) {
    TWnd* Top = TopLevelOf(&W);
    if (W.Desktop) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    cairo_surface_t* Surface = SurfaceOf(*Top);
    POINT O = SurfaceOffset(W), CO = WholeWindow ? POINT{} : ClientOffset(W);
    RECT Area = WholeWindow ? Bounds(O.X, O.Y, W.Window.Width(), W.Window.Height())
                            : Bounds(O.X + CO.X, O.Y + CO.Y, W.Client.Width(), W.Client.Height());
    HDC Dc = GdiCreateSurfaceDC(Surface, Area);
    if (!Dc) return nullptr;
    TRegion Visible(Area);
    ClipToVisible(Visible, W, ClipChildren, ClipSiblings);
    OffsetRgn(Visible, -Area.Left, -Area.Top);
    if (Clip) CombineRgn(Visible, Visible, Clip, RGN_AND);
    GdiSetVisibleRegion(Dc, Visible);
    cairo_surface_reference(Surface);
    std::lock_guard Guard(UserLock());
    OpenDCs()[Dc] = TOpenDC{W.Handle, Surface, Area, Top->Handle};
    return Dc;
}

HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Paint) return nullptr;
    SendNcPaint(*W);
    if (W->Destroyed) return nullptr;
    TRegion Update;
    if (W->Update) CombineRgn(Update, W->Update, nullptr, RGN_COPY);
    bool Erase = W->Erase;
    DiscardPaint(*W);
    HDC Dc = OpenWindowDC(*W, false, W->Style & WS_CLIPCHILDREN, W->Style & WS_CLIPSIBLINGS, Update);
    *Paint = PAINTSTRUCT{};
    Paint->hdc = Dc;
    // What shows of the update region, as the DC is clipped to it: a window far larger than its
    // parent is painted (and buffered) no further than its parent shows it.
    if (GetClipBox(Dc, &Paint->rcPaint) == NULLREGION) Paint->rcPaint = {};
    Paint->fErase = TRUE;
    if (Erase) Paint->fErase = SendTo(*W, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Dc), 0) ? FALSE : TRUE;
    return Dc;
}

BOOL EndPaint(HWND Wnd, const PAINTSTRUCT* Paint) {
    if (!Paint) return FALSE;
    ReleaseDC(Wnd, Paint->hdc);
    return TRUE;
}

HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags) {
    if (!Wnd) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    PWnd W = FindWnd(Wnd);
    if (!W) return nullptr;
    bool Styles = !(Flags & DCX_CACHE);
    bool ClipChildren = (Flags & DCX_CLIPCHILDREN) || (Styles && (W->Style & WS_CLIPCHILDREN));
    bool ClipSiblings = (Flags & DCX_CLIPSIBLINGS) || (Styles && (W->Style & WS_CLIPSIBLINGS));
    bool Whole = Flags & DCX_WINDOW;
    TRegion Limit;
    HRGN Narrow = nullptr;
    // The region comes in screen coordinates (as WM_NCPAINT passes it); it stays the caller's.
    if (Clip && Clip != reinterpret_cast<HRGN>(1) && (Flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
        POINT O = Whole ? WindowOrigin(*W) : ClientOrigin(*W);
        RECT Everything = Bounds(0, 0, W->Window.Width(), W->Window.Height());
        SetRectRgn(Limit, Everything.Left, Everything.Top, Everything.Right, Everything.Bottom);
        TRegion Local;
        CombineRgn(Local, Clip, nullptr, RGN_COPY);
        OffsetRgn(Local, -O.X, -O.Y);
        CombineRgn(Limit, Limit, Local, (Flags & DCX_INTERSECTRGN) ? RGN_AND : RGN_DIFF);
        Narrow = Limit;
    }
    return OpenWindowDC(*W, Whole, ClipChildren, ClipSiblings, Narrow);
}

HDC GetDC(HWND Wnd) { return GetDCEx(Wnd, nullptr, 0); }

HDC GetWindowDC(HWND Wnd) { return GetDCEx(Wnd, nullptr, DCX_WINDOW); }

int ReleaseDC(HWND /*Wnd*/, HDC Dc) {
    TOpenDC Info;
    {
        std::lock_guard Guard(UserLock());
        auto It = OpenDCs().find(Dc);
        if (It == OpenDCs().end()) return DeleteDC(Dc) ? 1 : 0;
        Info = It->second;
        OpenDCs().erase(It);
    }
    DeleteDC(Dc);
    if (PWnd Top = FindWnd(Info.Top); Top && Top->Surface == Info.Surface) Present(*Top, Info.Area);
    cairo_surface_destroy(Info.Surface);
    return 1;
}

// A DC kept open (a control's canvas drawn on outside a paint message) is presented here, as the
// thread goes for its next message: its drawing would otherwise show only once it is let go. Each
// window presents once, what its DCs drew united.
void PresentHeldDCs() {
    const std::vector<HDC> DrawnDCs = GdiTakeDrawnDCs();
    if (DrawnDCs.empty()) return;
    std::vector<TOpenDC> Drawn;
    {
        std::lock_guard Guard(UserLock());
        for (HDC Dc : DrawnDCs) {
            const auto Open = OpenDCs().find(Dc);
            if (Open == OpenDCs().end()) continue;
            const TOpenDC& Info = Open->second;
            auto Same = std::find_if(Drawn.begin(), Drawn.end(),
                                     [&](const TOpenDC& D) { return D.Top == Info.Top && D.Surface == Info.Surface; });
            if (Same == Drawn.end()) Drawn.push_back(Info);
            else UnionRect(&Same->Area, &Same->Area, &Info.Area);
        }
    }
    for (const TOpenDC& Info : Drawn)
        if (PWnd Top = FindWnd(Info.Top); Top && Top->Surface == Info.Surface) Present(*Top, Info.Area);
}

HWND WindowFromDC(HDC Dc) {
    std::lock_guard Guard(UserLock());
    auto It = OpenDCs().find(Dc);
    return It == OpenDCs().end() ? nullptr : It->second.Wnd;
}

BOOL PrintWindow(HWND Wnd, HDC Dc, UINT Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Dc) return FALSE;
    RedrawWindow(Wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    bool ClientOnly = Flags & PW_CLIENTONLY;
    HDC Src = ClientOnly ? GetDCEx(Wnd, nullptr, DCX_CACHE) : GetDCEx(Wnd, nullptr, DCX_WINDOW | DCX_CACHE);
    RECT R = ClientOnly ? W->Client : W->Window;
    BOOL Ok = BitBlt(Dc, 0, 0, R.Width(), R.Height(), Src, 0, 0, SRCCOPY);
    ReleaseDC(Wnd, Src);
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

namespace {

void MoveSurfacePixels(TWnd& W, const RECT& Area, int DX, int DY) {
    TWnd* Top = TopLevelOf(&W);
    if (!Top->Surface) return;
    POINT O = SurfaceOffset(W), CO = ClientOffset(W);
    RECT S = Area;
    OffsetRect(&S, O.X + CO.X, O.Y + CO.Y);
    cairo_surface_flush(Top->Surface);
    cairo_surface_t* Copy = cairo_surface_create_similar_image(Top->Surface, CAIRO_FORMAT_ARGB32,
                                                               std::max(1, S.Width()), std::max(1, S.Height()));
    cairo_t* Cr = cairo_create(Copy);
    cairo_set_source_surface(Cr, Top->Surface, -S.Left, -S.Top);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    Cr = cairo_create(Top->Surface);
    cairo_rectangle(Cr, S.Left, S.Top, S.Width(), S.Height());
    cairo_clip(Cr);
    cairo_set_source_surface(Cr, Copy, S.Left + DX, S.Top + DY);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    cairo_surface_destroy(Copy);
    cairo_surface_mark_dirty(Top->Surface);
}

}  // namespace

int ScrollWindowEx(HWND Wnd, int DX, int DY, const RECT* Scroll, const RECT* Clip,
                   HRGN UpdateRegion, LPRECT Update, UINT Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W) return ERROR;
    RECT Area = Scroll ? *Scroll : ClientArea(*W);
    RECT Client = ClientArea(*W);
    IntersectRect(&Area, &Area, &Client);
    if (Clip) IntersectRect(&Area, &Area, Clip);
    if (IsVisibleChain(*W)) MoveSurfacePixels(*W, Area, DX, DY);
    TRegion Exposed(Area), Moved(Area);
    OffsetRgn(Moved, DX, DY);
    CombineRgn(Exposed, Exposed, Moved, RGN_DIFF);
    if (W->Update && !Scroll) OffsetRgn(W->Update, DX, DY);
    if (Flags & SW_SCROLLCHILDREN) {
        const std::vector<PWnd> List = W->Children.TopFirst();
        for (auto& C : List) {
            RECT Cut;
            if (!Scroll || IntersectRect(&Cut, &C->Window, Scroll))
                SetWindowPosOf(*C, nullptr, C->Window.Left + DX, C->Window.Top + DY, 0, 0,
                               SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    if (Flags & SW_INVALIDATE) InvalidateArea(*W, Exposed, RDW_INVALIDATE | ((Flags & SW_ERASE) ? RDW_ERASE : 0));
    if (UpdateRegion) CombineRgn(UpdateRegion, Exposed, nullptr, RGN_COPY);
    RECT Box;
    int Kind = GetRgnBox(Exposed, &Box);
    if (Update) *Update = Kind == NULLREGION ? RECT{} : Box;
    return Kind;
}

BOOL ScrollWindow(HWND Wnd, int DX, int DY, const RECT* Scroll, const RECT* Clip) {
    return ScrollWindowEx(Wnd, DX, DY, Scroll, Clip, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (Scroll ? 0 : SW_SCROLLCHILDREN)) != ERROR;
}
