// Scrolling: the eased animation toward a target, finger drags, flicks, the wheel, the indicator
// fade, the auto-scroll of an item drag and bringing items into view.
#include <cmath>

#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

Integer TVazSmoothListBox::GetScrollPosition() {
    if (Designing()) return 0;
    const Integer Total = GetTotalHeight();
    if (FCurrentScPos != FScPosTo) {
        if (FCurrentScPos > Total + 50) FCurrentScPos = Total + 50;
        if (FCurrentScPos < -50) FCurrentScPos = -50;
    }
    return Total < 0 ? 0 : FCurrentScPos;
}

Integer TVazSmoothListBox::GetScrollTarget() {
    if (Designing()) return 0;
    const Integer Total = GetTotalHeight();
    if (FScPosTo < 0) FScPosTo = 0;
    if (FScPosTo > Total) FScPosTo = Total;
    return FScPosTo;
}

bool TVazSmoothListBox::AnimateValue(Integer& Value, Integer& Target, Integer Threshold, Double Step) {
    if (Target - Threshold < Value && Value < Target + Threshold) {
        Value = Target;
        return false;
    }
    const Double s = std::max(Step, 1.0);
    Value = Integer(Value < Target ? Round(Value + s) : Round(Value - s));
    return true;
}

void TVazSmoothListBox::SmoothTimerTick(TObject*) {
    if (Designing() || Destroying()) return;
    const auto Fade = [this](Double Divisor) {
        Integer Opacity = FScrollIndicator->AnimationOpacity(), Zero = 0;
        FAnimatingScroll = AnimateValue(Opacity, Zero, 1, std::abs(Opacity) / Divisor);
        FScrollIndicator->SetAnimationOpacity(Opacity);
        if (FAnimatingScroll) Changed();
    };
    if (FAnimate && GetTotalHeight() >= 0) {
        Integer Target = GetScrollTarget();
        const Double Divisor = std::max(1.0, std::abs(FSp) * FSpeedFactor);
        const Double Step = std::abs(Target - GetScrollPosition()) / Divisor;
        FAnimating = AnimateValue(FCurrentScPos, Target, 1, Step);
        if (FAnimating) {
            FScrollIndicator->SetAnimationOpacity(FScrollIndicator->Opacity());
            Scrolled(GetScrollPosition(), Target);
            DoScroll(GetScrollPosition(), Target);
            Changed();
        } else {
            Fade(FSpeedFactor);
        }
    } else {
        Fade(std::max(1.0, FSp));
    }
    if (FEnableDetail) SlideDetail();
    if (++FTimerCount >= 100) {
        FLookUp = false;
        FLookupKey.clear();
        FTimerCount = 0;
    }
}

void TVazSmoothListBox::FingerDrag(Integer Y) {
    FScrollIndicator->SetAnimationOpacity(FScrollIndicator->Opacity());
    FSp = 4.0;
    FhoveredItemIndex = -1;
    if (FSelectionMode == TVazSmoothListBoxSelectionMode::sAutoDeselect) {
        ClearSelectionFlags();
        FItems->FSelectedItem = nullptr;
        FSelectedItemIndex = -1;
    }
    FAnimate = false;
    const Integer Old = FCurrentScPos;
    FCurrentScPos = GetScrollPosition() - (Y - FDragY);
    FDragY = Y;
    FScPosTo = GetScrollPosition();
    Scrolled(Old, FScPosTo);
    DoScroll(Old, FScPosTo);
    Changed();
}

bool TVazSmoothListBox::Flick(Integer Y) {
    FMouseUp = false;
    const Integer dt = FTimeStop - FTimeStart;
    if (dt > 500 || dt == 0) return false;
    const Integer Distance = std::abs(Y - FScrollY);
    FSp = Double(Distance) / dt;
    if (FSp > 0) {
        const Integer Throw = Integer(Round(Distance * FSp));
        FScPosTo += Y > FScrollY ? -Throw : Throw;
    }
    return true;
}

void TVazSmoothListBox::CatchGlide() {
    FAnimate = false;
    FScPosTo = FCurrentScPos = GetScrollPosition();
    FTimeStart = FTimeStop = 0;
}

bool TVazSmoothListBox::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos);
    if (FDetailStatus != TVazSmoothListBoxDetailStatus::dsDetailsNotVisible) return true;
    FSp = FSpeedFactor;
    FScPosTo += WheelDelta < 0 ? FItemAppearance->Height() : -FItemAppearance->Height();
    FAnimate = true;
    return true;
}

void TVazSmoothListBox::DragTimerTick(TObject*) {
    Integer p = FScPosTo + FDragAnimateDelta;
    if (p < 1) p = 0;
    p = std::min(p, GetTotalHeight());
    FScPosTo = FCurrentScPos = p;
    Changed();
}

void TVazSmoothListBox::ScrollEntryIntoView(Integer ItemIndex, bool SectionInTopTest) {
    TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(DisplayIndexOfItem(ItemIndex));
    if (!Entry || Entry->DisplayItem() != FItems->Items(ItemIndex)) return;
    const TRect E = Entry->ItemRect();
    const Integer p = GetScrollPosition(), H = Height(), sh = FSections->Visible() ? FirstEntryHeight() : 0;
    const Integer Header = FHeader->GetHeight(), Footer = FFooter->GetHeight(), Filter = FFilter->GetHeight();
    if (E.Bottom - p > H - Footer)
        FScPosTo = E.Bottom + Footer - H;
    else if (E.Top < p + Header + Filter + (SectionInTopTest ? sh : 0))
        FScPosTo = E.Top - Header - sh - Filter;
    if (FScPosTo == FCurrentScPos) return;
    FCurrentScPos = FScPosTo;
    FScrollIndicator->SetAnimationOpacity(FScrollIndicator->Opacity());
    FAnimate = true;
}

void TVazSmoothListBox::ScrollToItem(Integer ItemIndex, bool Select) {
    if (ItemIndex < 0 || ItemIndex >= FItems->Count()) return;
    if (Select) {
        FSelectedItemIndex = ItemIndex;
        FItems->SetSelectedItem(FItems->Items(ItemIndex));
    }
    ScrollEntryIntoView(ItemIndex, false);
    Changed();
}

void TVazSmoothListBox::ScrollInView(Integer ItemIndex) { ScrollToItem(ItemIndex, false); }
