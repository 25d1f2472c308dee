// Painting: windowed controls through WM_PAINT, graphic controls on their parent's DC, erasing
// with the brush or the parent's background, double buffering, and the control canvases.
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

bool IsGraphic(TControl* C) { return dynamic_cast<TWinControl*>(C) == nullptr; }

// Double-buffered repaints reuse bitmaps of the sizes last painted: making, clearing and freeing
// a fresh one per paint costs more than painting a toolbar. A few small ones stay for the process,
// and one large one: the last full repaint of a big window.
class TPaintBuffers {
public:
    // A black bitmap of W x H, to be given back.
    HBITMAP Take(HDC DC, int W, int H) {
        for (TEntry& E : FEntries)
            if (!E.InUse && E.Width == W && E.Height == H) {
                E.InUse = true;
                HDC Mem = CreateCompatibleDC(DC);
                HGDIOBJ Old = SelectObject(Mem, E.Bitmap);
                const RECT All{0, 0, W, H};
                FillRect(Mem, &All, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                SelectObject(Mem, Old);
                DeleteDC(Mem);
                return E.Bitmap;
            }
        HBITMAP Bitmap = CreateCompatibleBitmap(DC, W, H);
        if (Bitmap) Keep({Bitmap, W, H, true});
        return Bitmap;
    }
    void Give(HBITMAP Bitmap) {
        for (TEntry& E : FEntries)
            if (E.Bitmap == Bitmap) {
                E.InUse = false;
                return;
            }
        DeleteObject(Bitmap);
    }

private:
    static constexpr size_t MaxSmall = 8;
    static constexpr int MaxPixels = 256 * 1024;
    struct TEntry {
        HBITMAP Bitmap;
        int Width, Height;
        bool InUse;
    };
    static bool Large(const TEntry& E) { return E.Width * E.Height > MaxPixels; }
    // Keeps up to MaxSmall small buffers and one large one, dropping the oldest idle one of its kind.
    void Keep(const TEntry& New) {
        auto Alike = [&](const TEntry& E) { return Large(E) == Large(New); };
        const auto Limit = std::ptrdiff_t(Large(New) ? 1 : MaxSmall);
        if (std::count_if(FEntries.begin(), FEntries.end(), Alike) == Limit) Forget(Alike);
        if (std::count_if(FEntries.begin(), FEntries.end(), Alike) < Limit) FEntries.push_back(New);
    }
    // Drops the oldest idle buffer that Which picks.
    template <typename TWhich>
    void Forget(TWhich Which) {
        auto Idle = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) { return !E.InUse && Which(E); });
        if (Idle == FEntries.end()) return;
        DeleteObject(Idle->Bitmap);
        FEntries.erase(Idle);
    }
    std::vector<TEntry> FEntries;
};

TPaintBuffers& PaintBuffers() {
    static TPaintBuffers Buffers;
    return Buffers;
}

// Moves the DC's origin by (X, Y), keeping what was there.
void OffsetOrigin(HDC DC, Integer X, Integer Y) {
    POINT Org;
    GetViewportOrgEx(DC, &Org);
    SetViewportOrgEx(DC, Org.X + X, Org.Y + Y, nullptr);
}

// The control's canvas draws on DC, locked, while Paint runs.
template <typename TPaint>
void PaintWithCanvas(TControlCanvas& Canvas, HDC DC, TPaint Paint) {
    Canvas.FreeHandle();
    Canvas.Lock();
    Canvas.SetHandle(DC);
    TScopeGuard Release([&] {
        Canvas.SetHandle(nullptr);
        Canvas.Unlock();
    });
    Paint();
}

// A control's canvas, made on first use.
TControlCanvas* CanvasOf(std::unique_ptr<TControlCanvas>& Canvas, TControl* Control) {
    if (!Canvas) {
        Canvas = std::make_unique<TControlCanvas>();
        Canvas->SetControl(Control);
    }
    return Canvas.get();
}

}  // namespace

HDC GetControlDC(TControl* Control, HWND& Window) {
    Window = Control->Parent()->Handle();
    HDC DC = GetDCEx(Window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    SetViewportOrgEx(DC, Control->Left(), Control->Top(), nullptr);
    IntersectClipRect(DC, 0, 0, Control->Width(), Control->Height());
    return DC;
}

HDC GetControlMeasureDC(TControl* Control, HWND& Window) {
    TWinControl* Top = Control->Parent();
    while (Top->Parent()) Top = Top->Parent();
    if (Top->HandleAllocated() || Top->ParentWindow() || GetParentForm(Top)) return GetControlDC(Control, Window);
    // No window can be had above it yet (a panel built before it is placed): the screen's DC
    // measures the same text in the same font.
    Window = nullptr;
    return GetDC(nullptr);
}

// ---------------------------------------------------------------------------------------------
// TControlCanvas

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* Value) {
    if (FControl == Value) return;
    FreeHandle();
    FControl = Value;
}

void TControlCanvas::CreateHandle() {
    if (!FControl) return;
    if (auto* Win = dynamic_cast<TWinControl*>(FControl)) {
        FWindow = Win->Handle();
        FDeviceContext = GetDC(FWindow);
    } else {
        FDeviceContext = GetControlDC(FControl, FWindow);
    }
    SetHandle(FDeviceContext);
}

void TControlCanvas::FreeHandle() {
    if (!FDeviceContext) return;
    SetHandle(nullptr);
    ReleaseDC(FWindow, FDeviceContext);
    FDeviceContext = nullptr;
    FWindow = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TCustomControl and TGraphicControl

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::Canvas() { return CanvasOf(FCanvas, this); }

void TCustomControl::PaintWindow(HDC DC) {
    PaintWithCanvas(*CanvasOf(FCanvas, this), DC, [this] { Paint(); });
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() { return CanvasOf(FCanvas, this); }

void TGraphicControl::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_PAINT) WMPaint(Message);
    else TControl::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message) {
    if (!Message.WParam) return;
    PaintWithCanvas(*CanvasOf(FCanvas, this), reinterpret_cast<HDC>(Message.WParam), [this] { Paint(); });
}

// ---------------------------------------------------------------------------------------------
// TWinControl painting

void TWinControl::WMPaint(TMessage& Message) {
    if (FDoubleBuffered && !Message.WParam) DoubleBufferedPaint(Message);
    else PaintHandler(Message);
}

void TWinControl::DoubleBufferedPaint(TMessage& Message) {
    PAINTSTRUCT PS;
    HDC DC = BeginPaint(FHandle, &PS);
    const TRect Client = ClientRect();
    TRect U;
    const bool Visible = IntersectRect(&U, &PS.rcPaint, &Client);
    const auto PaintOn = [this](HDC Target) {
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(Target), reinterpret_cast<LPARAM>(Target));
        TMessage Inner{WM_PAINT, reinterpret_cast<WPARAM>(Target), 0, 0};
        PaintHandler(Inner);
    };
    // A top-level window's device context draws off screen already, into the window's own pixels,
    // which reach the screen at EndPaint: a buffer would only copy them once more. What the paint
    // leaves untouched shows black, as a new buffer does (a frame on glass relies on it).
    const bool TopLevel = !(GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD);
    if (Visible && TopLevel) {
        FillRect(DC, &U, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        PaintOn(DC);
    } else if (Visible) {
        // The buffer covers only the part being repainted; its window origin puts client coordinates on it.
        HDC MemDC = CreateCompatibleDC(DC);
        HBITMAP Bitmap = PaintBuffers().Take(DC, U.Width(), U.Height());
        HGDIOBJ Old = SelectObject(MemDC, Bitmap);
        SetWindowOrgEx(MemDC, U.Left, U.Top, nullptr);
        PaintOn(MemDC);
        SetWindowOrgEx(MemDC, 0, 0, nullptr);
        BitBlt(DC, U.Left, U.Top, U.Width(), U.Height(), MemDC, 0, 0, SRCCOPY);
        SelectObject(MemDC, Old);
        PaintBuffers().Give(Bitmap);
        DeleteDC(MemDC);
    }
    EndPaint(FHandle, &PS);
    Message.Result = 0;
}

void TWinControl::PaintHandler(TMessage& Message) {
    HDC DC = reinterpret_cast<HDC>(Message.WParam);
    PAINTSTRUCT PS;
    const bool Own = !DC;
    if (Own) DC = BeginPaint(FHandle, &PS);
    // The tab list holds every windowed child: a window with no other children skips the look.
    const bool Graphics = FControls.size() > FTabList.size() && std::any_of(FControls.begin(), FControls.end(), [](TControl* C) {
        return IsGraphic(C) && C->Visible();
    });
    if (!Graphics) {
        PaintWindow(DC);
    } else {
        // Opaque graphic children paint their whole rectangle: the window need not. Their
        // rectangles leave the clip at once, which a form of many labels does on every paint.
        const int Saved = SaveDC(DC);
        HRGN Opaque = CreateRectRgn(0, 0, 0, 0);
        for (TControl* C : FControls)
            if (IsGraphic(C) && C->Visible() && C->ControlStyle().Contains(TControlStyleItem::csOpaque)) {
                HRGN Part = CreateRectRgn(C->Left(), C->Top(), C->Left() + C->Width(), C->Top() + C->Height());
                CombineRgn(Opaque, Opaque, Part, RGN_OR);
                DeleteObject(Part);
            }
        POINT Device{};  // the region goes in device units
        LPtoDP(DC, &Device, 1);
        OffsetRgn(Opaque, Device.X, Device.Y);
        ExtSelectClipRgn(DC, Opaque, RGN_DIFF);
        DeleteObject(Opaque);
        PaintWindow(DC);
        RestoreDC(DC, Saved);
    }
    PaintControls(DC, nullptr);
    if (Own) EndPaint(FHandle, &PS);
}

void TWinControl::PaintWindow(HDC DC) {
    // Only a window of another class (a subclassed standard control) draws anything by default.
    if (FDefWndProc == DefWindowProc) return;
    TMessage M{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
    DefaultHandler(M);
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
    if (FControls.size() == FTabList.size()) return;  // windowed children only
    auto It = First ? std::find(FControls.begin(), FControls.end(), First) : FControls.begin();
    if (It == FControls.end()) It = FControls.begin();
    for (; It != FControls.end(); ++It) {
        TControl* C = *It;
        if (!IsGraphic(C) || !C->Visible()) continue;
        const TRect R = C->BoundsRect();
        if (!RectVisible(DC, &R)) continue;
        const int Saved = SaveDC(DC);
        OffsetOrigin(DC, C->Left(), C->Top());
        IntersectClipRect(DC, 0, 0, C->Width(), C->Height());
        C->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
        RestoreDC(DC, Saved);
    }
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
    // A double-buffered control erases into its buffer only (WParam = LParam there).
    if (!FDoubleBuffered || Message.WParam == WPARAM(Message.LParam))
        PaintBackground(reinterpret_cast<HDC>(Message.WParam));
    Message.Result = 1;
}

void TWinControl::PaintBackground(HDC DC) {
    if (ParentBackground() && FParent) {
        PaintParentBackground(DC);
        return;
    }
    const TRect R = ClientRect();
    FillRect(DC, &R, FBrush->Handle());
}

void TWinControl::PaintParentBackground(HDC DC) {
    if (!FParent) return;
    const int Saved = SaveDC(DC);
    OffsetOrigin(DC, -FLeft, -FTop);
    FParent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
    FParent->Perform(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(DC), PRF_CLIENT);
    RestoreDC(DC, Saved);
}

void TWinControl::WMPrintClient(TMessage& Message) {
    HDC DC = reinterpret_cast<HDC>(Message.WParam);
    if (Message.LParam & PRF_ERASEBKGND)
        Perform(WM_ERASEBKGND, Message.WParam, LPARAM(Message.WParam));
    if (!(Message.LParam & PRF_CLIENT)) return;
    FControlState.Include(TControlStateItem::csPrintClient);
    TMessage Paint{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
    PaintHandler(Paint);
    FControlState.Exclude(TControlStateItem::csPrintClient);
}

void TWinControl::PaintTo(HDC DC, Integer X, Integer Y) {
    const int Saved = SaveDC(DC);
    OffsetOrigin(DC, X, Y);
    const TRect R = ClientRect();
    IntersectClipRect(DC, 0, 0, R.Width(), R.Height());
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
    TMessage Paint{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
    PaintHandler(Paint);
    for (TControl* C : FControls)
        if (auto* W = dynamic_cast<TWinControl*>(C); W && W->Visible()) W->PaintTo(DC, W->Left(), W->Top());
    RestoreDC(DC, Saved);
}
