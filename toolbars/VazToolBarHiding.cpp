// A docked toolbar squeezed below its full length hides its least recently used items, a group's
// separator with the group's last shown item, and gives them back in the reverse order.
#include <algorithm>
#include <unordered_map>

#include "platform/rtl/ScopeGuard.h"
#include "toolbars/ToolBarsTesting.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

bool IsSeparator(TControl* C) { return dynamic_cast<TVazToolBarSeparator*>(C) != nullptr; }

size_t ItemsWeighed = 0;

}  // namespace

size_t ToolBarItemsWeighedForHiding() { return ItemsWeighed; }

bool TVazCustomToolBar::IsHiddenControl(TControl* C) const { return FHidden.contains(C); }

Integer TVazCustomToolBar::Extent(TControl* C) const { return IsVertical() ? C->Height() : C->Width(); }

bool TVazCustomToolBar::Shown(TControl* C) const { return C->Visible() && !IsHiddenControl(C); }

// The length the shown items may take: up to the right handle, and up to the buttons of a
// maximised MDI child.
Integer TVazCustomToolBar::AvailableLength() {
    return std::min((IsVertical() ? Height() : Width()) - FPopupIndicatorWidth, MDIButtonsEdge());
}

void TVazCustomToolBar::HideControl(TControl* C) {
    FLUHidedControls.push_back(C);
    FHidden.insert(C);
}

void TVazCustomToolBar::ForgetHidden(const TComponent* C) {
    if (FHidden.erase(C)) std::erase_if(FLUHidedControls, [C](TControl* Hidden) { return static_cast<TComponent*>(Hidden) == C; });
}

// Back on the toolbar: an item the option drop-down holds returns to the toolbar as its parent.
void TVazCustomToolBar::GiveBack(TControl* C) {
    ForgetHidden(C);
    if (C->Parent() == this || ComponentState().Contains(TComponentStateItem::csDesigning) ||
        ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    const bool OldUpdating = std::exchange(FUpdatingControls, true);
    PutBack(C);
    FUpdatingControls = OldUpdating;
}

// The hidden separator that has to come back with Item: the one before its group when the rest
// of the group is hidden and that one is hidden, else the one after; nullptr when none is needed.
TControl* TVazCustomToolBar::GroupSeparatorToGiveBack(TControl* Item) const {
    const Integer At = IndexOfToolBarControl(Item);
    if (At < 0) return nullptr;
    auto Scan = [&](Integer Step, bool& ShownMet) -> TControl* {
        for (Integer I = At + Step; I >= 0 && I < ToolBarControlCount(); I += Step) {
            TControl* C = FATBControls[size_t(I)];
            if (IsSeparator(C)) return C;
            if (Shown(C)) {
                ShownMet = true;
                return nullptr;
            }
        }
        return nullptr;
    };
    bool ShownMet = false;
    TControl* Before = Scan(-1, ShownMet);
    if (ShownMet) return nullptr;
    TControl* After = Scan(1, ShownMet);
    if (ShownMet) return nullptr;
    if (Before && IsHiddenControl(Before)) return Before;
    if (After && IsHiddenControl(After)) return After;
    return nullptr;
}

// After the item at At was hidden: when its whole group is hidden now, a shown separator of the
// group goes too (the one before, else the one after); returns it or nullptr.
TControl* TVazCustomToolBar::HideGroupSeparator(Integer At) {
    auto Scan = [&](Integer Step, bool& ShownMet) -> TControl* {
        for (Integer I = At + Step; I >= 0 && I < ToolBarControlCount(); I += Step) {
            TControl* C = FATBControls[size_t(I)];
            if (!Shown(C)) continue;
            if (IsSeparator(C)) return C;
            ShownMet = true;
            return nullptr;
        }
        return nullptr;
    };
    bool ShownMet = false;
    TControl* Separator = Scan(-1, ShownMet);
    if (ShownMet) return nullptr;
    if (!Separator) Separator = Scan(1, ShownMet);
    if (ShownMet || !Separator) return nullptr;
    HideControl(Separator);
    return Separator;
}

void TVazCustomToolBar::UpdateHiddenControls() {
    if (FToolBarState != TToolBarState::tsDocked || Held() || FUpdatingControls) return;
    // A full-size bar hides only what would run under a maximised MDI child's buttons.
    if (FFullSize && !MDIButtonsDue()) return RestoreAllHiddenControls();
    FUpdatingControls = true;
    TScopeGuard Done([this] { FUpdatingControls = false; });
    const bool Vertical = IsVertical();
    // A group's last shown item does not stay when the separator before it is hidden.
    for (auto It = FATBControls.rbegin(); It != FATBControls.rend(); ++It) {
        if (!Shown(*It) || IsSeparator(*It)) continue;
        for (auto Back = std::next(It); Back != FATBControls.rend(); ++Back)
            if (IsSeparator(*Back)) {
                if (IsHiddenControl(*Back)) HideControl(*It);
                break;
            }
        break;
    }
    // Measured where the items are now: something may have come back since the last layout.
    PositionControls(false);
    TControl* Last = nullptr;
    for (auto It = FATBControls.rbegin(); It != FATBControls.rend() && !Last; ++It)
        if (Shown(*It)) Last = *It;
    const Integer Available = AvailableLength();
    if (!Last) {
        if (FLUHidedControls.empty()) return;
        Integer Room = Available - (EffectiveGripStyle() != TDragGripStyle::dsNone ? FDragGripWidth : 0);
        while (!FLUHidedControls.empty() && Extent(FLUHidedControls.back()) <= Room) {
            Room -= Extent(FLUHidedControls.back());
            GiveBack(FLUHidedControls.back());
        }
    } else if (const Integer End = Vertical ? Last->Top() + Last->Height() : Last->Left() + Last->Width(); End >= Available) {
        Integer Excess = End - Available;
        // One pass for any number of victims: what the search passed stays hidden or a separator.
        std::unordered_map<TControl*, Integer> At;
        for (Integer I = 0; I < ToolBarControlCount(); ++I) At.emplace(FATBControls[size_t(I)], I);
        for (auto It = FRUControls.rbegin(); Excess > 0 && It != FRUControls.rend(); ++It) {
            TControl* Victim = *It;
            ++ItemsWeighed;
            if (!Shown(Victim) || IsSeparator(Victim)) continue;
            HideControl(Victim);
            Excess -= Extent(Victim);
            if (const auto Found = At.find(Victim); Found != At.end())
                if (TControl* Separator = HideGroupSeparator(Found->second)) Excess -= Extent(Separator);
        }
    } else if (!FLUHidedControls.empty()) {
        Integer Room = Available - End;
        for (;;) {
            TControl* Item = nullptr;
            for (auto It = FLUHidedControls.rbegin(); It != FLUHidedControls.rend() && !Item; ++It)
                if (!IsSeparator(*It)) Item = *It;
            if (!Item || Extent(Item) > Room) break;
            TControl* Separator = GroupSeparatorToGiveBack(Item);
            const Integer Needed = Extent(Item) + (Separator ? Extent(Separator) : 0);
            if (Needed > Room) break;
            if (Separator) GiveBack(Separator);
            GiveBack(Item);
            Room -= Needed;
        }
    }
    PositionControls(false);
    RefreshOptionWindow();
}

// Items hidden before the toolbar first showed come back as far as the room allows.
void TVazCustomToolBar::RestoreHiddenControlsToFit() {
    if (FToolBarState != TToolBarState::tsDocked || !FCurrentDock) return;
    for (;;) {
        TControl* Last = nullptr;
        for (auto It = FATBControls.rbegin(); It != FATBControls.rend() && !Last; ++It)
            if (Shown(*It)) Last = *It;
        TControl* Hidden = nullptr;
        for (auto It = FLUHidedControls.rbegin(); It != FLUHidedControls.rend() && !Hidden; ++It)
            if (!IsSeparator(*It)) Hidden = *It;
        if (!Last || !Hidden) return;
        const Integer End = IsVertical() ? Last->Top() + Last->Height() : Last->Left() + Last->Width();
        const Integer Room = AvailableLength() - End;
        if (Room < Extent(Hidden)) return;
        const size_t Before = FLUHidedControls.size();
        UpdateHiddenControls();
        if (FLUHidedControls.size() == Before) return;
    }
}

void TVazCustomToolBar::RestoreAllHiddenControls() {
    while (!FLUHidedControls.empty()) GiveBack(FLUHidedControls.back());
}

void TVazCustomToolBar::MoveUpInRUList(TControl* AControl) {
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    MarkUsed(AControl);
    UpdateHiddenControls();
}

// A control just used comes first in the recently used order and back from hiding (out of the
// drop-down too), and an open drop-down closes, which lets the toolbar check again what fits.
void TVazCustomToolBar::MarkUsed(TControl* AControl) {
    if (FAutoArrangeButtons && IndexOfToolBarControl(AControl) >= 0) {
        std::erase(FRUControls, AControl);
        FRUControls.insert(FRUControls.begin(), AControl);
        if (IsHiddenControl(AControl)) {
            if (!IsSeparator(AControl))
                if (TControl* Separator = GroupSeparatorToGiveBack(AControl)) GiveBack(Separator);
            GiveBack(AControl);
        }
    }
    HideOptionWindow();
}

void TVazCustomToolBar::SetAutoArrangeButtons(bool Value) {
    FAutoArrangeButtons = Value;
    if (!Value && !ComponentState().Contains(TComponentStateItem::csLoading)) FRUControls = FATBControls;
}
