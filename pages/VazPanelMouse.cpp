// The panel under the mouse: caption buttons and clicks, links and their hover state, Office hint
// switching at the caption edge, anchor hints, and moving and sizing through the hit test.
#include "markup/HTMLDraw.h"
#include "pages/VazPanel.h"
#include "platform/forms/Forms.h"
#include "platform/win/Shell.h"

using namespace VazPanel;

namespace {

bool Inside(const TRect& R, Integer X, Integer Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Geometry

// The side of a caption button's square: scaled for clicks, unscaled for hover and hit tests.
Integer TCustomVazPanel::ButtonSize(bool ClickTest) {
    Integer S = ClickTest ? Integer(Round(12 * CanvasDPIScale())) : 12;
    if (!FCaption->CloseMinGlyph()->Empty() && !FCaption->CloseMaxGlyph()->Empty()) S = FCaption->CloseMinGlyph()->Width();
    if (!FCaption->MinGlyph()->Empty() && !FCaption->MaxGlyph()->Empty())
        S = ClickTest ? FCaption->MaxGlyph()->Width() : FCaption->MinGlyph()->Width();
    if (FCaption->ShadeType() == TShadeType::stXPCaption && IsThemed()) S = 16;
    return S;
}

TRect TCustomVazPanel::CloseButtonZone(Integer S, const TRect& R) const {
    const bool RightButtons = FCaption->ButtonPosition() == TCaptionButtonPosition::cbpRight;
    switch (FCaption->Position()) {
        case TCaptionPosition::cpTop:
            return RightButtons ? Rect(R.Right - 2 - S, R.Top + 2, R.Right - 2, R.Top + 2 + S)
                                : Rect(R.Left + 2, R.Top + 2, R.Left + 2 + S, R.Top + 2 + S);
        case TCaptionPosition::cpLeft:
            return RightButtons ? Rect(R.Left + 2, R.Top + 2, R.Left + 2 + S, R.Top + 2 + S)
                                : Rect(R.Left + 2, R.Bottom - 2 - S, R.Left + 2 + S, R.Bottom - 2);
        default:
            return RightButtons ? Rect(R.Right - 2 - S, R.Bottom - 2 - S, R.Right - 2, R.Bottom - 2)
                                : Rect(R.Right - 2 - S, R.Top + 2, R.Right - 2, R.Top + 2 + S);
    }
}

// A right caption's collapse button is clicked 2 pixels further in than it is hovered.
TRect TCustomVazPanel::MinMaxButtonZone(Integer S, const TRect& R, bool Hover) const {
    if (Hover || !CaptionAt(TCaptionPosition::cpRight)) return CloseButtonZone(S, R);
    return FCaption->ButtonPosition() == TCaptionButtonPosition::cbpRight
               ? Rect(R.Right - 4 - S, R.Bottom - 4 - S, R.Right - 4, R.Bottom - 4)
               : Rect(R.Right - 4 - S, R.Top + 2, R.Right - 4, R.Top + 2 + S);
}

// Unscaled caption height for clicks, scaled for double clicks.
TRect TCustomVazPanel::CaptionZone(const TRect& R, Integer Extent) const {
    switch (FCaption->Position()) {
        case TCaptionPosition::cpTop: return Rect(R.Left, R.Top, R.Right - 2, R.Top + Extent);
        case TCaptionPosition::cpLeft: return Rect(R.Left, R.Top, R.Left + Extent, R.Bottom);
        default: return Rect(R.Right - Extent, R.Top, R.Right, R.Bottom);
    }
}

bool TCustomVazPanel::InCaptionBand(Integer X, Integer Y) const {
    if (!FCaption->Visible()) return false;
    switch (FCaption->Position()) {
        case TCaptionPosition::cpTop: return Y < FCapHeight;
        case TCaptionPosition::cpLeft: return X < FCapHeight;
        default: return X > Width() - FCapHeight;
    }
}

// ---------------------------------------------------------------------------------------------
// Links

TCustomVazPanel::TLinkHit TCustomVazPanel::GetAnchorAt(Integer X, Integer Y) {
    TRect R = ClientRect();
    if (BevelInner() != TBevelCut::bvNone || BevelOuter() != TBevelCut::bvNone) InflateRect(&R, -BevelWidth(), -BevelWidth());
    if (FBorderShadow) {
        R.Right -= 2;
        R.Bottom -= 2;
    }
    InflateRect(&R, -(BorderWidth() + 1), -(BorderWidth() + 1));
    R.Left += FIndent;
    R.Top += FTopIndent;
    TBitmap Probe(1, 1);
    TCanvas* C = Probe.Canvas();
    if (!InCaptionBand(X, Y)) {
        if (FCaption->Visible()) {
            if (CaptionAt(TCaptionPosition::cpTop)) R.Top += FCapHeight;
            if (CaptionAt(TCaptionPosition::cpLeft)) R.Left += FCapHeight;
            if (CaptionAt(TCaptionPosition::cpRight)) R.Right -= FCapHeight;
        }
        if (FTextVAlign != TTextVAlignment::tvaTop) {
            const Integer H = HTMLMeasure(C, R, !FEllipsis).cy;
            if (H < R.Height()) R.Top = FTextVAlign == TTextVAlignment::tvaCenter ? R.Top + (R.Height() - H) / 2 : R.Bottom - H;
        }
        R.Bottom += 20;
        C->Font()->Assign(Font());
        const TLinkHit Hit = HTMLHit(C, Text(), R, X, Y, !FEllipsis);
        FHoverHyperLink = Hit.Link;
        return Hit;
    }
    if (!CaptionAt(TCaptionPosition::cpTop)) return {};  // side captions show plain text
    C->Font()->Assign(FCaption->Font());
    const TLinkHit Hit = HTMLHit(C, FCaption->Text(), CaptionTextRect(C), X, Y, false);
    FCaptionHoverHyperLink = Hit.Link;
    return Hit;
}

void TCustomVazPanel::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomPanel::MouseDown(Button, Shift, X, Y);
    const String Anchor = GetAnchorAt(X, Y).Anchor;
    if (Anchor.empty()) return;
    // Only web and mail addresses reach the shell; anything else is the application's.
    if (IsWebTarget(Anchor))
        ShellExecute(nullptr, "open", Anchor.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    else if (OnAnchorClick)
        OnAnchorClick(this, Anchor);
}

void TCustomVazPanel::RepaintRect(const TRect& R) {
    if (DoubleBuffered())
        Invalidate();
    else if (FHover && HandleAllocated())
        InvalidateRect(Handle(), &R, TRUE);
}

void TCustomVazPanel::EnterAnchor(const String& Anchor, const TRect& LinkRect) {
    if (Cursor() == FOldCursor || Anchor != FAnchor) {
        if (FAnchorHint) Application->CancelHint();
        TCustomPanel::SetCursor(crHandPoint);
        if (OnAnchorEnter) OnAnchorEnter(this, Anchor);
        if (FHover) RepaintRect(LinkRect);
    }
    FAnchor = Anchor;
}

void TCustomVazPanel::LeaveAnchor(TRect& HoverRect, bool Grow) {
    TCustomPanel::SetCursor(FOldCursor);
    if (OnAnchorExit) OnAnchorExit(this, "");
    if (Grow) InflateRect(&HoverRect, 1, 1);
    if (FHover) RepaintRect(HoverRect);
}

void TCustomVazPanel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomPanel::MouseMove(Shift, X, Y);
    const TLinkHit Hit = GetAnchorAt(X, Y);
    FInMove = false;
    if (FCaption->Visible() && !IsDesigning()) {
        const bool WasAbove = FPrevY < FCapHeight, IsAbove = Y < FCapHeight;
        if (ShowHint() && !FCaption->OfficeHint()->IsEmpty() && WasAbove != IsAbove) Application->CancelHint();
        TRect R = ClientRect();
        const Integer S = ButtonSize(false);
        if (FCaption->CloseButtonHoverColor() != clNone) {
            const bool Over = FCaption->CloseButton() && Inside(CloseButtonZone(S, R), X, Y);
            if (Over != FHoverCloseBtn) {
                FHoverCloseBtn = Over;
                Invalidate();
            }
        }
        if (FCaption->MinMaxButtonHoverColor() != clNone) {
            if (FCaption->CloseButton()) MoveButtonEdge(R, S);
            const bool Over = FCaption->MinMaxButton() && Inside(MinMaxButtonZone(S, R, true), X, Y);
            if (Over != FHoverMinMaxBtn) {
                FHoverMinMaxBtn = Over;
                Invalidate();
            }
        }
    }

    if (!InCaptionBand(X, Y)) {
        if (FCaptionHoverHyperLink != -1) {
            FCaptionHoverHyperLink = -1;
            if (FHover) RepaintRect(FCaptionCurrHoverRect);
        }
        if (!Hit.Anchor.empty()) {
            if (Hit.Anchor != FAnchor || Hit.Rect != FCurrHoverRect || FHoverHyperLink == -1 ||
                FHoverHyperLink != FOldHoverHyperLink) {
                InflateRect(&FCurrHoverRect, 1, 1);
                if (FHover) {
                    RepaintRect(FCurrHoverRect);
                    RepaintRect(Hit.Rect);
                }
            }
            EnterAnchor(Hit.Anchor, Hit.Rect);
            FCurrHoverRect = Hit.Rect;
            FOldHoverHyperLink = FHoverHyperLink;
        } else if (Cursor() == crHandPoint) {
            FHoverHyperLink = FOldHoverHyperLink = -1;
            LeaveAnchor(FCurrHoverRect, true);
        }
    } else {
        if (FHoverHyperLink != -1) {
            if (FHover) RepaintRect(FCurrHoverRect);
            FHoverHyperLink = FOldHoverHyperLink = -1;
        }
        if (!Hit.Anchor.empty()) {
            if (Hit.Anchor != FAnchor || Hit.Rect != FCaptionCurrHoverRect || FCaptionHoverHyperLink == -1) {
                if (!FAnchor.empty()) RepaintRect(FCaptionCurrHoverRect);
                if (FHover) RepaintRect(Hit.Rect);
            }
            EnterAnchor(Hit.Anchor, Hit.Rect);
            FCaptionCurrHoverRect = Hit.Rect;
        } else if (Cursor() == crHandPoint) {
            FCaptionHoverHyperLink = -1;
            LeaveAnchor(FCaptionCurrHoverRect, false);
        }
    }
    FPrevY = Y;
}

void TCustomVazPanel::MouseLeave() {
    if (FHoverHyperLink >= 0) {
        FHoverHyperLink = -1;
        InflateRect(&FCurrHoverRect, 1, 1);
        if (FHover) RepaintRect(FCurrHoverRect);
    }
    if (FCaptionHoverHyperLink >= 0) {
        FCaptionHoverHyperLink = -1;
        InflateRect(&FCaptionCurrHoverRect, 1, 1);
        if (FHover) RepaintRect(FCaptionCurrHoverRect);
    }
    TCustomPanel::MouseLeave();
    if (FHoverCloseBtn || FHoverMinMaxBtn) {
        FHoverCloseBtn = FHoverMinMaxBtn = false;
        Invalidate();
    }
}

void TCustomVazPanel::CMHintShow(TMessage& Message) {
    Message.Result = 0;
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (!FAnchorHint || !Info) return;
    String Anchor = GetAnchorAt(Info->CursorPos.X, Info->CursorPos.Y).Anchor;
    if (Anchor.empty()) return;
    if (OnAnchorHint) OnAnchorHint(this, Anchor);
    const TPoint At = ClientToScreen(Info->CursorPos);
    Info->HintPos = {At.X + 10, At.Y - 10};
    Info->HintStr = Anchor;
}

// ---------------------------------------------------------------------------------------------
// Buttons and clicks

void TCustomVazPanel::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomPanel::MouseUp(Button, Shift, X, Y);
    if (IsDesigning()) return;
    bool Toggle = FCaption->MinMaxCaption() && FCaption->Visible();
    if (!FCaption->Visible()) return;
    const Integer S = ButtonSize(true);
    TRect R = ClientRect();
    const std::shared_ptr<bool> Alive = FAlive;
    if (FCaption->CloseButton() && Inside(CloseButtonZone(S, R), X, Y)) {
        Close();
        Toggle = false;
        if (FFreeOnClose || !*Alive) return;
    }
    if (FCaption->CloseButton()) MoveButtonEdge(R, S);
    if (FCaption->MinMaxButton() && Inside(MinMaxButtonZone(S, R, false), X, Y)) {
        Toggle = false;
        SetCollaps(!FCollaps);
        if (!*Alive) return;
    }
    if (!Inside(CaptionZone(R, FCaption->Height()), X, Y)) return;
    if (Toggle) {
        SetCollaps(!FCollaps);
        if (!*Alive) return;
    }
    if (OnCaptionClick) OnCaptionClick(this);
}

void TCustomVazPanel::WMLButtonDblClk(TMessage& Message) {
    TCustomPanel::Dispatch(Message);
    const TPoint P = MessagePos(Message);
    if (FCaption->Visible() && Inside(CaptionZone(ClientRect(), FCapHeight), P.X, P.Y) && OnCaptionDBlClick)
        OnCaptionDBlClick(this);
}

// ---------------------------------------------------------------------------------------------
// Moving and sizing

void TCustomVazPanel::BringToTop() {
    if (HandleAllocated()) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The caption band (less its buttons) drags the panel; the lower and side edges size it.
void TCustomVazPanel::WMNCHitTest(TMessage& Message) {
    TCustomPanel::Dispatch(Message);
    if (IsDesigning()) return;
    const Integer S = ButtonSize(false);
    TRect R = ClientRect();
    MoveButtonEdge(R, CaptionButtonCount() * S);
    const TPoint P = ScreenToClient(MessagePos(Message));
    const Integer X = P.X, Y = P.Y;
    FInMove = false;
    bool InHandle = false;
    if (FCaption->Visible()) switch (FCaption->Position()) {
            case TCaptionPosition::cpTop: InHandle = Y < FCapHeight && R.Left < X && X < R.Right; break;
            case TCaptionPosition::cpLeft: InHandle = X < FCapHeight && R.Top < Y && Y < R.Bottom; break;
            default: InHandle = X > Width() - FCapHeight && R.Top < Y && Y < R.Bottom; break;
        }
    if (InHandle && FCanMove && Message.Result == HTCLIENT && GetAnchorAt(X, Y).Anchor.empty()) {
        MouseMove({}, X, Y);
        Message.Result = HTCAPTION;
        FInMove = true;
    }
    if (Message.Result != HTCLIENT || !FCanSize || FCollaps) return;
    const Integer CX = GetSystemMetrics(SM_CXFRAME), CY = GetSystemMetrics(SM_CYFRAME);
    auto Answer = [&](LRESULT Hit) {
        BringToTop();
        Message.Result = Hit;
    };
    const bool Corner = !FFixedHeight && !FFixedWidth && Y > Height() - CY - 2;
    if (CaptionAt(TCaptionPosition::cpRight)) {
        if (Corner && X < CX + 2) Answer(HTBOTTOMLEFT);
        else if (!FFixedHeight && Y > Height() - CY) Answer(HTBOTTOM);
        else if (!FFixedWidth && X < CX + 2) Answer(HTLEFT);
    } else {
        if (Corner && X > Width() - CX - 2) Answer(HTBOTTOMRIGHT);
        else if (!FFixedHeight && Y > Height() - CY) Answer(HTBOTTOM);
        else if (!FFixedWidth && X > Width() - CX) Answer(HTRIGHT);
    }
}

void TCustomVazPanel::WMEnterSizeMove(TMessage& Message) {
    FTopLeft = ClientOrigin();
    FWidthHeight = {Width(), Height()};
    TCustomPanel::Dispatch(Message);
}

void TCustomVazPanel::WMMoving(TMessage& Message) {
    FTopLeft = ClientOrigin();
    if (FInMove) BringToTop();
    if (IsDesigning()) return TCustomPanel::Dispatch(Message);
    auto* R = reinterpret_cast<RECT*>(Message.LParam);
    if (FFixedLeft) {
        R->Right += FTopLeft.X - R->Left;
        R->Left = FTopLeft.X;
    }
    if (FFixedTop) {
        R->Bottom += FTopLeft.Y - R->Top;
        R->Top = FTopLeft.Y;
    }
    Message.Result = 0;
}

void TCustomVazPanel::WMSizing(TMessage& Message) {
    if (IsDesigning()) return TCustomPanel::Dispatch(Message);
    auto* R = reinterpret_cast<RECT*>(Message.LParam);
    if (FFixedWidth) R->Right = R->Left + FWidthHeight.X;
    if (FFixedHeight) R->Bottom = R->Top + FWidthHeight.Y;
    FFullHeight = CaptionAt(TCaptionPosition::cpTop) ? R->Height() : R->Width();
    Message.Result = 0;
    if (R->Width() != Width()) BuildShadedHeader();
}

void TCustomVazPanel::WMExitSizeMove(TMessage& Message) {
    TCustomPanel::Dispatch(Message);
    if (OnEndMoveSize) OnEndMoveSize(this);
    Synchronize();
}
