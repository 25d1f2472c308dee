// TScrollBar: the platform's scroll bar control (arrows, track and thumb) with OnScroll and its
// scroll codes.
#include <algorithm>

#include "platform/forms/StdCtrls.h"

namespace {
constexpr Integer MinThumb = 8;
}

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csDoubleClicks,
                     TControlStyleItem::csOpaque};
    SetTabStop(true);
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
}

// A form file holds the size already turned.
void TScrollBar::SetKind(TScrollBarKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    if (!ComponentState().Contains(TComponentStateItem::csLoading)) SetBounds(FLeft, FTop, FHeight, FWidth);
}

void TScrollBar::SetParams(Integer APosition, Integer AMin, Integer AMax) {
    if (AMax < AMin) throw EInvalidOperation("Scroll bar property out of range");
    FMin = AMin;
    FMax = AMax;
    FPageSize = std::min(FPageSize, FMax - FMin + 1);
    SetPosition(APosition);
    Invalidate();
}

void TScrollBar::SetPageSize(Integer Value) {
    FPageSize = std::clamp(Value, 0, FMax - FMin + 1);
    SetPosition(FPosition);
    Invalidate();
}

void TScrollBar::SetPosition(Integer Value) {
    const Integer Last = FPageSize > 0 ? FMax - FPageSize + 1 : FMax;
    Value = std::clamp(Value, FMin, std::max(FMin, Last));
    if (Value == FPosition) return;
    FPosition = Value;
    Invalidate();
    Change();
}

void TScrollBar::Change() {
    if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, Integer& ScrollPos) {
    if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::DoScroll(TScrollCode Code, Integer NewPos) {
    Scroll(Code, NewPos);
    SetPosition(NewPos);
}

void TScrollBar::ThumbExtent(Integer& Start, Integer& Length) const {
    const Integer Arrow = std::min(Across(), Along() / 2);
    const Integer Track = Along() - 2 * Arrow;
    const Integer Range = FMax - FMin + 1;
    Length = FPageSize > 0 ? std::max(MinThumb, Track * FPageSize / Range) : std::min(Across(), Track);
    if (Length >= Track || Track < MinThumb) { Start = Arrow; Length = 0; return; }
    const Integer Span = (FPageSize > 0 ? Range - FPageSize : Range - 1);
    Start = Arrow + (Span > 0 ? (Track - Length) * (FPosition - FMin) / Span : 0);
}

Integer TScrollBar::PosFromThumb(Integer ThumbStart) const {
    Integer Start, Length;
    ThumbExtent(Start, Length);
    const Integer Arrow = std::min(Across(), Along() / 2);
    const Integer Room = Along() - 2 * Arrow - Length;
    const Integer Span = FPageSize > 0 ? FMax - FMin + 1 - FPageSize : FMax - FMin;
    if (Room <= 0) return FMin;
    return FMin + (std::clamp(ThumbStart - Arrow, 0, Room) * Span + Room / 2) / Room;
}

void TScrollBar::MouseDownDefault(TPoint P) {
    const Integer At = FKind == TScrollBarKind::sbHorizontal ? P.X : P.Y;
    const Integer Arrow = std::min(Across(), Along() / 2);
    Integer Start, Length;
    ThumbExtent(Start, Length);
    using enum TScrollCode;
    if (At < Arrow) DoScroll(scLineUp, FPosition - FSmallChange);
    else if (At >= Along() - Arrow) DoScroll(scLineDown, FPosition + FSmallChange);
    else if (Length > 0 && At >= Start && At < Start + Length) FDragOffset = At - Start;
    else if (At < Start) DoScroll(scPageUp, FPosition - FLargeChange);
    else DoScroll(scPageDown, FPosition + FLargeChange);
}

void TScrollBar::Dispatch(TMessage& Message) {
    using enum TScrollCode;
    const TPoint P = MessagePos(Message);
    const Integer At = FKind == TScrollBarKind::sbHorizontal ? P.X : P.Y;
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: MouseDownDefault(P); break;
        case WM_MOUSEMOVE:
            if (FDragOffset >= 0) DoScroll(scTrack, PosFromThumb(At - FDragOffset));
            break;
        case WM_LBUTTONUP:
            if (FDragOffset >= 0) {
                DoScroll(scPosition, PosFromThumb(At - FDragOffset));
                FDragOffset = -1;
            }
            DoScroll(scEndScroll, FPosition);
            break;
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case WM_KEYDOWN:
            switch (Message.WParam) {
                case VK_LEFT: case VK_UP: DoScroll(scLineUp, FPosition - FSmallChange); break;
                case VK_RIGHT: case VK_DOWN: DoScroll(scLineDown, FPosition + FSmallChange); break;
                case VK_PRIOR: DoScroll(scPageUp, FPosition - FLargeChange); break;
                case VK_NEXT: DoScroll(scPageDown, FPosition + FLargeChange); break;
                case VK_HOME: DoScroll(scTop, FMin); break;
                case VK_END: DoScroll(scBottom, FMax); break;
            }
            break;
    }
    TCustomControl::Dispatch(Message);
}

void TScrollBar::Paint() {
    const HDC DC = Canvas()->Handle();
    const bool Horizontal = FKind == TScrollBarKind::sbHorizontal;
    const Integer Arrow = std::min(Across(), Along() / 2);
    auto Part = [&](Integer From, Integer To) {
        return Horizontal ? Rect(From, 0, To, FHeight) : Rect(0, From, FWidth, To);
    };
    RECT Track = Part(Arrow, Along() - Arrow);
    FillRect(DC, &Track, GetSysColorBrush(COLOR_SCROLLBAR));
    const UINT Inactive = Enabled() ? 0 : DFCS_INACTIVE;
    RECT First = Part(0, Arrow), Last = Part(Along() - Arrow, Along());
    DrawFrameControl(DC, &First, DFC_SCROLL, (Horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | Inactive);
    DrawFrameControl(DC, &Last, DFC_SCROLL, (Horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | Inactive);
    Integer Start, Length;
    ThumbExtent(Start, Length);
    if (Length > 0 && Enabled()) {
        RECT Thumb = Part(Start, Start + Length);
        FillRect(DC, &Thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(DC, &Thumb, EDGE_RAISED, BF_RECT);
    }
}
