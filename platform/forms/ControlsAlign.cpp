// Alignment, anchors and auto-size of the children of a windowed control.
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/FormsPrivate.h"

namespace {

// The controls of one alignment (the one that just moved first, then the others in their order)
// put in the order they take their edges: by their position from that edge inwards. Ties keep
// their order at the top or left and go in reverse at the bottom or right, so that the one that
// just moved wins a tie at the top or left and loses it at the bottom or right.
void SortForAlign(std::vector<TControl*>& List, TAlign Align) {
    const auto Near = [&](auto Key) {
        std::stable_sort(List.begin(), List.end(), [&](TControl* A, TControl* B) { return Key(A) < Key(B); });
    };
    const auto Far = [&](auto Key) {
        std::reverse(List.begin(), List.end());
        std::stable_sort(List.begin(), List.end(), [&](TControl* A, TControl* B) { return Key(A) > Key(B); });
    };
    switch (Align) {
        case TAlign::alTop: Near([](TControl* C) { return C->Top(); }); break;
        case TAlign::alBottom: Far([](TControl* C) { return C->Top() + C->Height(); }); break;
        case TAlign::alLeft: Near([](TControl* C) { return C->Left(); }); break;
        case TAlign::alRight: Far([](TControl* C) { return C->Left() + C->Width(); }); break;
        default: break;
    }
}

struct TMarginSizes {
    Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Insets (margins, padding, borders) of any size: past the widest window they cover it all the
// same, and the edges stay within an int.
Integer Inset(Integer Value) { return std::clamp(Value, -MaxWindowSize, MaxWindowSize); }

TMarginSizes MarginsOf(TControl* C) {
    if (!C->AlignWithMargins()) return {};
    const TMargins* M = C->Margins();  // aligning with margins makes them
    return {Inset(M->Left()), Inset(M->Top()), Inset(M->Right()), Inset(M->Bottom())};
}

}  // namespace

void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FControlState.Contains(TControlStateItem::csAlignmentNeeded))
        Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (FAlignLevel != 0) {
        FControlState.Include(TControlStateItem::csAlignmentNeeded);
        return;
    }
    DisableAlign();
    TRect R = ClientRect();
    FAlignedClient = R;
    AlignControls(AControl, R);
    FControlState.Exclude(TControlStateItem::csAlignmentNeeded);
    EnableAlign();
    AdjustSize();
}

void TWinControl::AdjustClientRect(TRect& Rect) {
    InflateRect(&Rect, -Inset(FBorderWidth), -Inset(FBorderWidth));
    if (!FPadding) return;
    Rect.Left += Inset(FPadding->Left());
    Rect.Top += Inset(FPadding->Top());
    Rect.Right -= Inset(FPadding->Right());
    Rect.Bottom -= Inset(FPadding->Bottom());
}

void TWinControl::CustomAlignPosition(TControl*, Integer&, Integer&, Integer&, Integer&) {}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    const TRect Client = Rect;
    AdjustClientRect(Rect);
    FControlState.Include(TControlStateItem::csAligning);
    const auto Shown = [](TControl* C) { return C->Visible(); };
    for (TAlign Align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                         TAlign::alClient, TAlign::alCustom}) {
        std::vector<TControl*> List;
        if (AControl && AControl->Align() == Align && Shown(AControl)) List.push_back(AControl);
        for (TControl* C : FControls)
            if (C != AControl && C->Align() == Align && Shown(C)) List.push_back(C);
        SortForAlign(List, Align);
        for (TControl* C : List) {
            const TMarginSizes M = MarginsOf(C);
            Integer L = Rect.Left + M.Left, T = Rect.Top + M.Top;
            Integer W = Rect.Width() - M.Left - M.Right, H = Rect.Height() - M.Top - M.Bottom;
            switch (Align) {
                case TAlign::alTop: H = C->Height(); break;
                case TAlign::alBottom: H = C->Height(); T = Rect.Bottom - M.Bottom - H; break;
                case TAlign::alLeft: W = C->Width(); break;
                case TAlign::alRight: W = C->Width(); L = Rect.Right - M.Right - W; break;
                case TAlign::alCustom:
                    L = C->Left(); T = C->Top(); W = C->Width(); H = C->Height();
                    CustomAlignPosition(C, L, T, W, H);
                    break;
                default: break;
            }
            C->SetBounds(L, T, std::max(W, 0), std::max(H, 0));
            // The size the control took (constraints) is what it occupies.
            switch (Align) {
                case TAlign::alTop: Rect.Top += C->Height() + M.Top + M.Bottom; break;
                case TAlign::alBottom: Rect.Bottom -= C->Height() + M.Top + M.Bottom; break;
                case TAlign::alLeft: Rect.Left += C->Width() + M.Left + M.Right; break;
                case TAlign::alRight: Rect.Right -= C->Width() + M.Left + M.Right; break;
                default: break;
            }
        }
    }
    AnchorControls(Client);
    FControlState.Exclude(TControlStateItem::csAligning);
}

void TWinControl::AnchorControls(const TRect& Client) {
    using enum TAnchorKind;
    const Integer PW = Client.Width(), PH = Client.Height();
    for (TControl* C : FControls) {
        if (C->Align() != TAlign::alNone || C->Anchors() == TAnchors{akLeft, akTop} ||
            IsLoading(C))
            continue;
        if (C->FAnchorParentSize == TSize{}) {
            if (PW > 0 || PH > 0) {  // first size of the parent: the rules start from here
                C->FAnchorParentSize = {PW, PH};
                C->FAnchorFar = {PW - C->FLeft - C->FWidth, PH - C->FTop - C->FHeight};
                C->FAnchorCentre = {C->FLeft + C->FWidth / 2, C->FTop + C->FHeight / 2};
            }
            continue;
        }
        const TAnchors A = C->Anchors();
        const auto Place = [](bool Near, bool Far, Integer Parent, Integer OldParent, Integer FarGap,
                              Integer Centre, Integer& Pos, Integer& Size) {
            if (Near && Far) Size = std::max(Parent - FarGap - Pos, 0);
            else if (Far) Pos = Parent - FarGap - Size;
            else if (!Near && OldParent > 0) Pos = Integer(Int64(Centre) * Parent / OldParent) - Size / 2;
        };
        Integer L = C->FLeft, T = C->FTop, W = C->FWidth, H = C->FHeight;
        Place(A.Contains(akLeft), A.Contains(akRight), PW, C->FAnchorParentSize.cx, C->FAnchorFar.X,
              C->FAnchorCentre.X, L, W);
        Place(A.Contains(akTop), A.Contains(akBottom), PH, C->FAnchorParentSize.cy, C->FAnchorFar.Y,
              C->FAnchorCentre.Y, T, H);
        C->SetBounds(L, T, W, H);
    }
}

bool TWinControl::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    Integer Right = 0, Bottom = 0;
    bool Any = false;
    for (TControl* C : FControls) {
        if (!C->Visible()) continue;
        const TMarginSizes M = MarginsOf(C);
        Right = std::max(Right, C->Left() + C->Width() + M.Right);
        Bottom = std::max(Bottom, C->Top() + C->Height() + M.Bottom);
        Any = true;
    }
    if (!Any) return false;
    const TRect Client = ClientRect();
    NewWidth = Right + (FPadding ? Inset(FPadding->Right()) : 0) + (FWidth - Client.Width());
    NewHeight = Bottom + (FPadding ? Inset(FPadding->Bottom()) : 0) + (FHeight - Client.Height());
    return true;
}
