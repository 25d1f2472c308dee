// TControlScrollBar, TScrollingWinControl and TScrollBox.
#include <algorithm>

#include "platform/forms/ScrollBox.h"
#include "platform/forms/StdCtrlsPrivate.h"

// ---------------------------------------------------------------------------------------------
// TControlScrollBar

namespace {
int BarOf(TScrollBarKind Kind) { return Kind == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT; }
}  // namespace

void TControlScrollBar::SetRange(Integer Value) {
    FRange = std::max(0, Value);
    FControl->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool Value) {
    FVisible = Value;
    FControl->UpdateScrollBars();
}

Integer TControlScrollBar::ClientSize() const {
    return FKind == TScrollBarKind::sbHorizontal ? FControl->ClientWidth() : FControl->ClientHeight();
}

bool TControlScrollBar::IsScrollBarVisible() const { return FVisible && FRange > ClientSize(); }

void TControlScrollBar::SetPosition(Integer Value) {
    Value = std::clamp(Value, 0, std::max(0, FRange - ClientSize()));
    if (Value == FPosition) return;
    const Integer Delta = FPosition - Value;
    FPosition = Value;
    if (FKind == TScrollBarKind::sbHorizontal) FControl->ScrollChildren(Delta, 0);
    else FControl->ScrollChildren(0, Delta);
    if (FControl->HandleAllocated()) SetScrollPos(FControl->Handle(), BarOf(FKind), FPosition, TRUE);
}

// The window's bar takes the range and the client size as its page; it shows only when needed.
void TControlScrollBar::Update() {
    if (!FControl->HandleAllocated()) return;
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    const bool Shown = FVisible && FRange > 0;
    Info.nMax = Shown ? FRange - 1 : 0;
    Info.nPage = UINT(std::max(0, ClientSize()));
    Info.nPos = FPosition;
    SetScrollInfo(FControl->Handle(), BarOf(FKind), &Info, TRUE);
    SetPosition(FPosition);  // a larger client area may leave less to scroll
}

void TControlScrollBar::ScrollMessage(WORD Code) {
    const Integer Page = std::max(1, ClientSize() * 9 / 10);
    switch (Code) {
        case SB_LINEUP: SetPosition(FPosition - FIncrement); break;
        case SB_LINEDOWN: SetPosition(FPosition + FIncrement); break;
        case SB_PAGEUP: SetPosition(FPosition - Page); break;
        case SB_PAGEDOWN: SetPosition(FPosition + Page); break;
        case SB_THUMBTRACK: if (FTracking) SetPosition(ScrollTrackPos(FControl->Handle(), BarOf(FKind))); break;
        case SB_THUMBPOSITION: SetPosition(ScrollTrackPos(FControl->Handle(), BarOf(FKind))); break;
        case SB_TOP: SetPosition(0); break;
        case SB_BOTTOM: SetPosition(FRange); break;
    }
}

// ---------------------------------------------------------------------------------------------
// TScrollingWinControl

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, TScrollBarKind::sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, TScrollBarKind::sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool Value) {
    FAutoScroll = Value;
    CalcAutoRange();
}

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    UpdateScrollBars();
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    TWinControl::AlignControls(AControl, Rect);
    CalcAutoRange();
}

// With AutoScroll each range reaches the far edge of the farthest child that is not aligned.
void TScrollingWinControl::CalcAutoRange() {
    if (!FAutoScroll || FUpdating) return;
    Integer Right = 0, Bottom = 0;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (!C->Visible() || C->Align() != TAlign::alNone) continue;
        Right = std::max(Right, C->Left() + C->Width() + FHorzScrollBar->Position());
        Bottom = std::max(Bottom, C->Top() + C->Height() + FVertScrollBar->Position());
    }
    FHorzScrollBar->FRange = Right;
    FVertScrollBar->FRange = Bottom;
    UpdateScrollBars();
}

void TScrollingWinControl::UpdateScrollBars() {
    // Showing a bar narrows the client area, which aligns the children again.
    if (FUpdating) return;
    FUpdating = true;
    FHorzScrollBar->Update();
    FVertScrollBar->Update();
    FUpdating = false;
}

void TScrollingWinControl::ScrollChildren(Integer DeltaX, Integer DeltaY) {
    const bool Updating = FUpdating;
    FUpdating = true;
    DisableAlign();
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        C->SetBounds(C->Left() + DeltaX, C->Top() + DeltaY, C->Width(), C->Height());
    }
    EnableAlign();
    FUpdating = Updating;
    Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
    if (!AControl || AControl->Parent() != this) return;
    auto Bring = [](TControlScrollBar* Bar, Integer Start, Integer Size, Integer Client) {
        if (Start < 0) Bar->SetPosition(Bar->Position() + Start);
        else if (Start + Size > Client) Bar->SetPosition(Bar->Position() + std::min(Start, Start + Size - Client));
    };
    Bring(FHorzScrollBar.get(), AControl->Left(), AControl->Width(), ClientWidth());
    Bring(FVertScrollBar.get(), AControl->Top(), AControl->Height(), ClientHeight());
}

void TScrollingWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_HSCROLL: FHorzScrollBar->ScrollMessage(LOWORD(Message.WParam)); return;
        case WM_VSCROLL: FVertScrollBar->ScrollMessage(LOWORD(Message.WParam)); return;
        case WM_MOUSEWHEEL:
            if (FVertScrollBar->IsScrollBarVisible()) {
                const Integer Lines = GET_WHEEL_DELTA_WPARAM(Message.WParam) / WHEEL_DELTA * 3;
                FVertScrollBar->SetPosition(FVertScrollBar->Position() - Lines * FVertScrollBar->Increment());
                return;
            }
            break;
    }
    TWinControl::DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csDoubleClicks};
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyleSingle(bool Value) {
    if (FBorder == Value) return;
    FBorder = Value;
    if (HandleAllocated()) RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& Params) {
    TScrollingWinControl::CreateParams(Params);
    if (FBorder) Params.ExStyle |= WS_EX_CLIENTEDGE;
}
