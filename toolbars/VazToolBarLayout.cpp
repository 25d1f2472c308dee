// Where a toolbar puts its items and how large it makes itself: in one line when docked, fixed
// or floating in one row, in rows when it floats with several.
#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazOptionSelector.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

// The flag set for the life of the guard, and its old value back afterwards.
class TFlagGuard {
public:
    TFlagGuard(bool& Flag, bool Value) : FFlag(Flag), FOld(Flag) { FFlag = Value; }
    ~TFlagGuard() { FFlag = FOld; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

Integer RightOf(const TControl* C) { return C->Left() + C->Width(); }

// A control with an attached label publishes the room the label takes on its left.
Integer LabelMarginOf(TControl* C) {
    const TPropInfo* P = GetPropInfo(C, "LabelMargin");
    return P && P->Kind == TPropKind::pkInteger ? Integer(P->GetOrd(C)) : 0;
}
Integer BottomOf(const TControl* C) { return C->Top() + C->Height(); }

}  // namespace

bool TVazCustomToolBar::Laying() const {
    return !ComponentState().Contains(TComponentStateItem::csLoading) &&
           !ComponentState().Contains(TComponentStateItem::csDestroying) && !Held();
}

bool TVazCustomToolBar::IsGripShown() const { return !Floating() && EffectiveGripStyle() != TDragGripStyle::dsNone; }

// ---------------------------------------------------------------------------------------------
// The list of items

bool TVazCustomToolBar::ItemOfItsOwn(TControl* Control) const {
    return FInternalControlUpdation || dynamic_cast<TCompactWindow*>(Control);
}

// An add starts with CM_CONTROLLISTCHANGE and ends with CM_CONTROLCHANGE, a removal the other way
// round; in between the bounds of the items are not settled.
void TVazCustomToolBar::CMControlListChange(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (ItemOfItsOwn(reinterpret_cast<TControl*>(Message.WParam))) return;
    if (!Message.LParam) {
        --FItemsChanging;
        return;
    }
    LayoutLater();
    ++FItemsChanging;
}

void TVazCustomToolBar::CMControlChange(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    auto* Control = reinterpret_cast<TControl*>(Message.WParam);
    if (ItemOfItsOwn(Control)) return;
    ForgetMeasuredSteps();
    if (Message.LParam) {
        RegisterToolBarControl(Control);
        HookGlowButton(Control);
        --FItemsChanging;
    } else {
        LayoutLater();
        ++FItemsChanging;
        UnregisterToolBarControl(Control);
    }
}

void TVazCustomToolBar::RegisterToolBarControl(TControl* Control) {
    const Integer Index = IndexOfToolBarControl(Control);
    if (Index >= 0) FATBControls.erase(FATBControls.begin() + Index);
    const Integer X = Control->Left(), Y = Control->Top();
    // An item put at a place goes among the others where they are laid out.
    if (X != 0 && Y != 0) LayOutDue();
    FATBControls.insert(FATBControls.begin() + FindControlInsertIndex(-1, X, Y), Control);
    FATBMembers.insert(Control);
    if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(Control)) {
        Item->FVazToolBar = this;
        Item->SetPosition(FPosition);
        if (!ComponentState().Contains(TComponentStateItem::csLoading)) Item->AdjustSize();
        if (FLayoutDue) FSizesDue.push_back(Item);  // it measured the toolbar before its layout
    }
    // A glow button clicked in the option drop-down closes it.
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control);
        Glow && dynamic_cast<TVazDockPanel*>(Parent()) && !ComponentState().Contains(TComponentStateItem::csDesigning))
        Glow->FOnInternalClick = [this](TObject*) { HideOptionWindow(); };
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control); Glow && !Glow->UseAppearance()) ApplyItemStyle(Control);
    // A newcomer is in no list yet.
    if (Index < 0 || std::find(FRUControls.begin(), FRUControls.end(), Control) == FRUControls.end())
        FRUControls.push_back(Control);
    Relayout();
}

void TVazCustomToolBar::UnregisterToolBarControl(TControl* Control) {
    const Integer Index = IndexOfToolBarControl(Control);
    if (Index < 0) return;
    FATBControls.erase(FATBControls.begin() + Index);
    FATBMembers.erase(Control);
    if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(Control)) Item->FVazToolBar = nullptr;
    std::erase(FRUControls, Control);
    if (!FSizesDue.empty()) std::erase_if(FSizesDue, [Control](TControl* C) { return C == Control; });
    ForgetHidden(Control);
    Relayout();
}

// At the first item at or beyond (X, Y) along the toolbar; at the end for an item at 0.
Integer TVazCustomToolBar::FindControlInsertIndex(Integer CurIndex, Integer X, Integer Y) const {
    const Integer Count = ToolBarControlCount();
    if (CurIndex >= 0 && Count <= 1) return CurIndex;
    if (X == 0 || Y == 0) return Count;
    for (Integer I = 0; I < Count; ++I)
        if (I != CurIndex && (IsVertical() ? FATBControls[size_t(I)]->Top() >= Y : FATBControls[size_t(I)]->Left() >= X))
            return I;
    return Count;
}

void TVazCustomToolBar::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    if (FInternalControlPositioning) return;
    if (AControl) ForgetMeasuredSteps();
    // Its own size changed: the items are placed again; the size is the rows' business. A ribbon
    // group sized to its items whose items grew while alignment was held (the look's fonts
    // reaching its buttons as its form ends loading) grows to hold them.
    if (!AControl) {
        PositionControls(false);
        if (CanSizeStep() && !Floating() && !IsVertical() && RibbonShownLength() > Width()) SizeToControls();
        return;
    }
    const bool Building = ComponentState().Contains(TComponentStateItem::csLoading) ||
                          ComponentState().Contains(TComponentStateItem::csDesigning);
    if (const Integer Index = IndexOfToolBarControl(AControl); Index >= 0 && Building) {
        FATBControls.erase(FATBControls.begin() + Index);
        FATBControls.insert(FATBControls.begin() + FindControlInsertIndex(-1, AControl->Left(), AControl->Top()), AControl);
    }
    PlaceChangedItems(Building);
}

// The items placed and the toolbar sized through its dock panel, whose row packs it again.
void TVazCustomToolBar::PlaceChangedItems(bool Building) {
    {
        TFlagGuard Check(FDoCheckBoundChange, FCurrentDock && !Building);
        PositionControls(true);
        if (FCurrentDock && !Building) UpdateHiddenControls();
    }
    if (FCurrentDock && !FAllowBoundChange && FRow >= 0 && FRow < FCurrentDock->RowCount() &&
        FCurrentDock->Rows()->Items(FRow)->IndexOf(this) >= 0)
        FCurrentDock->Rows()->Items(FRow)->ArrangeToolBars();
    // The drop-down shows what is hidden now.
    if (FAutoOptionMenu && !Building) RefreshOptionWindow();
}

void TVazCustomToolBar::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    // Aligned items on a ribbon group stay out of its caption band.
    if (!FAutoPositionControls && !IsVertical() && !Floating() && FShowCaption && dynamic_cast<TCustomRibbonPage*>(Parent()))
        GetControlsRect(Rect);
    if (FAutoPositionControls) HideOrphanSeparators();
}

// A separator with no shown item between it and the start or the previous separator separates
// nothing. Separators the pass hid come back when that changes, and in a dock panel, which keeps
// its separators.
void TVazCustomToolBar::HideOrphanSeparators() {
    if (Held() || ComponentState().Contains(TComponentStateItem::csDestroying) || IsVertical() || FHidingOrphans) return;
    TFlagGuard Busy(FHidingOrphans, true);
    const bool InDock = dynamic_cast<TVazDockPanel*>(Parent()) != nullptr;
    Integer Shown = 0;
    for (TControl* C : TControlList(FATBControls)) {
        const bool HiddenHere = std::find(FOrphanSeparators.begin(), FOrphanSeparators.end(), C) != FOrphanSeparators.end();
        if (C->Parent() != this || (!C->Visible() && !HiddenHere)) continue;
        if (!dynamic_cast<TVazToolBarSeparator*>(C) || InDock) {
            ++Shown;
            continue;
        }
        std::erase(FOrphanSeparators, C);
        if (Shown == 0) FOrphanSeparators.push_back(C);
        C->SetVisible(Shown > 0);
        Shown = 0;
    }
    if (InDock)
        for (TControl* C : std::exchange(FOrphanSeparators, {})) C->SetVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Placing

void TVazCustomToolBar::PositionControls(bool Resize) {
    if (!Laying()) return;
    if (!FAutoPositionControls && FToolBarState == TToolBarState::tsFixed) return;
    TFlagGuard Positioning(FInternalControlPositioning, true);
    // Each item placed would have the toolbar align all of them again: it aligns once, when they
    // are in place. Separators with nothing before them go first, so that what follows closes up.
    DisableAlign();
    const TScopeGuard Aligned([this] { EnableAlign(); });
    if (FAutoPositionControls) HideOrphanSeparators();
    const bool Designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    const auto Showing = [this, Designing](TControl* C) { return (C->Visible() || Designing) && !IsHiddenControl(C); };
    if (dynamic_cast<TCustomRibbonPage*>(Parent()) && !FAutoSize && FAutoPositionMultiRow) {
        PositionInLines();
        return;
    }
    if (Floating()) {
        Integer X = 2, Y = FCaptionHeight + 2;
        if (Resize && FFloatingRows > 1) SizeToControls();
        for (TControl* C : FATBControls) {
            if (!C->Visible()) {
                C->SetTop(Height() + 2);
                continue;
            }
            if (FFloatingRows > 1 && C->Width() > Width() - X - 2) {
                X = 2;
                Y += FSizeAtDock;
            }
            C->SetBounds(X, Y, C->Width(), C->Height());
            X += C->Width();
        }
        if (Resize && FFloatingRows <= 1) SizeToControls();
        return;
    }
    const Integer Start = IsGripShown() ? FDragGripWidth + 2 : 2;
    const Integer Band = FShowCaption && FCaptionPosition == TCaptionPosition::cpTop ? FCaptionHeight : 0;
    if (!IsVertical() && IsRibbonGroup()) {
        PositionRibbonGroup(Start, 2 + Band);
        if (Resize) SizeToControls();
        return;
    }
    Integer Along = Start;
    for (TControl* C : FATBControls) {
        // An item the option drop-down holds is left where it is.
        if (IsHiddenControl(C) && C->Parent() != this) continue;
        if (!Showing(C)) {
            // Out of sight, just beyond the toolbar.
            if (IsVertical()) C->SetLeft(Width() + 2);
            else C->SetTop(Height() + 2);
            continue;
        }
        if (IsVertical()) C->SetBounds(2 + Band, Along, C->Width(), C->Height());
        else C->SetBounds(Along, 2 + Band, C->Width(), C->Height());
        Along += IsVertical() ? C->Height() : C->Width();
    }
    if (Resize) SizeToControls();
}

// A ribbon group: large buttons and other controls side by side, small and medium glow buttons
// three to a column.
void TVazCustomToolBar::PositionRibbonGroup(Integer X, Integer Y) {
    const bool Designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    Integer ColumnX = X, ColumnY = Y, ColumnWidth = 0, Slot = 1;
    const auto NewColumn = [&] {
        Slot = 1;
        ColumnX = X;
        ColumnY = Y;
        ColumnWidth = 0;
    };
    for (TControl* C : FATBControls) {
        if (C->ClassName() == "TVazBadge") continue;
        if (!C->Visible() && !Designing) {
            C->SetTop(Height() + 2);
            continue;
        }
        auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C);
        if (Glow) Glow->SetIsOnRibbon(true);
        if (!Glow || Glow->ButtonSizeState() == TButtonSizeState::bsLarge) {
            if (!Glow) X += LabelMarginOf(C);
            C->SetBounds(X, Y, C->Width(), C->Height());
            X += C->Width();
            NewColumn();
            continue;
        }
        C->SetBounds(ColumnX, ColumnY, C->Width(), C->Height());
        if (C->Width() > ColumnWidth) {
            X += C->Width() - ColumnWidth;
            ColumnWidth = C->Width();
        }
        if (++Slot > 3) NewColumn();
        else ColumnY += C->Height();
    }
}

// On a page without auto-size: lines that wrap at the toolbar's width, a new line starting right of
// the taller items before it.
void TVazCustomToolBar::PositionInLines() {
    Integer X = 2, Y = 0;
    for (size_t I = 0; I < FATBControls.size(); ++I) {
        TControl* C = FATBControls[I];
        if (!C->Visible()) {
            C->SetTop(Height() + 2);
            continue;
        }
        if (C->Width() > Width() - X - 2) {
            X = 2;
            for (size_t J = 0; J < I; ++J)
                if (FATBControls[J]->Visible() && FATBControls[J]->Height() > C->Height()) X = std::max(X, RightOf(FATBControls[J]));
            Y += C->Height();
        }
        C->SetBounds(X, Y, C->Width(), C->Height());
        X += C->Width();
    }
}

// The right edge a ribbon group needs: the last item, or the widest of the last column of up to
// three small items.
Integer TVazCustomToolBar::RibbonShownLength() const {
    const bool Designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    Integer Right = 0, Small = 0;
    for (auto It = FATBControls.rbegin(); It != FATBControls.rend(); ++It) {
        if (!(*It)->Visible() && !Designing) continue;
        Right = std::max(Right, RightOf(*It));
        auto* Glow = dynamic_cast<TVazCustomGlowButton*>(*It);
        const bool SmallItem = (Glow && Glow->ButtonSizeState() != TButtonSizeState::bsLarge) || dynamic_cast<TVazToolBarButton*>(*It);
        if (!SmallItem || ++Small >= 3) break;
    }
    return Right;
}

// ---------------------------------------------------------------------------------------------
// Sizing

void TVazCustomToolBar::SizeToControls() {
    if (Floating()) SizeToControlsFloating();
    else SizeAlong(IsVertical());
}

void TVazCustomToolBar::SizeToControlsFloating() {
    TBoundChangeGuard Guard(this);
    TSizeConstraints* C = Constraints();
    C->SetMinWidth(0);
    C->SetMaxWidth(0);
    C->SetMinHeight(0);
    C->SetMaxHeight(0);
    if (FFloatingRows <= 1) {
        Integer Right = 0;
        for (TControl* Item : FATBControls)
            if (Item->Visible()) Right = RightOf(Item) + 2;
        SetBounds(Left(), Top(), std::max(FMinLength, Right), FSizeAtDock + FCaptionHeight);
    } else {
        Integer H = 0, W = 0;
        GetFloatingSize(H, W);
        SetBounds(Left(), Top(), W, H);
    }
    if (FFloatingWindow && FFloatingWindow->Visible()) FFloatingWindow->SetWindowSize();
}

// Docked or fixed: the shown length S reaches the last shown item, the full length F adds up
// every visible item; the toolbar may be squeezed to its minimum and grows to F.
void TVazCustomToolBar::SizeAlong(bool Vertical) {
    const bool Designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    const auto Length = [Vertical](TControl* C) { return Vertical ? C->Height() : C->Width(); };
    const auto Thickness = [Vertical](TControl* C) { return Vertical ? C->Width() : C->Height(); };
    Integer S = FMinLength;
    if (!FATBControls.empty()) {
        S = 15;
        for (auto It = FATBControls.rbegin(); It != FATBControls.rend(); ++It)
            if (((*It)->Visible() || (Designing && !Vertical)) && !IsHiddenControl(*It)) {
                S = Vertical ? BottomOf(*It) : RightOf(*It);
                break;
            }
        if (const Integer Right = !Vertical && IsRibbonGroup() ? RibbonShownLength() : 0; Right > 0) S = Right;
        S += FPopupIndicatorWidth;
    }
    Integer F = IsGripShown() ? FDragGripWidth + 2 : 2, T = 26, Counted = 0;
    if (Visible() || Vertical) {
        for (TControl* C : FATBControls)
            if (C->Visible() || (Designing && !Vertical)) {
                ++Counted;
                F += Length(C);
                if (!dynamic_cast<TVazToolBarSeparator*>(C)) T = std::max(T, Thickness(C) + 4);
            }
        F = !Vertical && IsRibbonGroup() ? S : std::max(F + FPopupIndicatorWidth, S);
        if (!Vertical) S = F;
    }
    if (!Vertical && (!Visible() || (FHideOnEmpty && Counted == 0 && dynamic_cast<TCustomRibbonPage*>(Parent()) && !Designing)))
        S = F = 0;
    FMaxLength = F;
    if (!FAutoSize) return;
    TSizeConstraints* C = Constraints();
    const Integer Shown = Vertical ? Height() : Width();
    if (Vertical) {
        C->SetMinWidth(0);
        C->SetMaxWidth(0);
        C->SetMinHeight(std::min(FMinLength, S));
        C->SetMaxHeight(FMaxLength);
    } else {
        C->SetMinHeight(0);
        C->SetMaxHeight(0);
        C->SetMinWidth(std::min(FMinLength, S));
        if (FDoCheckBoundChange && C->MaxWidth() != FMaxLength && Width() > FMaxLength && Width() != S) SetWidth(S);
        C->SetMaxWidth(FMaxLength);
    }
    if (Shown < S || (Shown > S && Shown > FMaxLength)) {
        TFlagGuard Allow(FAllowBoundChange, !FDoCheckBoundChange);
        if (Vertical) SetHeight(S);
        else SetWidth(S);
    }
    const bool InCompactWindow = dynamic_cast<TCompactWindow*>(Parent()) && FSelfClone && !Designing;
    const Integer Across = InCompactWindow ? FSelfClone->Height() : T + (FShowCaption ? FCaptionHeight : 0);
    if (Vertical && Width() != Across) SetWidth(Across);
    // A ribbon group is as high as its page makes it.
    if (!Vertical && Height() != Across && !dynamic_cast<TCustomRibbonPage*>(Parent())) SetHeight(Across);
}

// ---------------------------------------------------------------------------------------------
// Rows of a floating toolbar

Integer TVazCustomToolBar::GetMaxFloatingRows() {
    Integer Largest = 0;
    for (TControl* C : FATBControls) Largest = std::max(Largest, Extent(C));
    const Integer L = std::max(Largest + 2, FMinLength);
    Integer P = 2, R = 1;
    for (TControl* C : FATBControls) {
        if (Extent(C) > L - P) {
            ++R;
            P = 2;
        }
        P += Extent(C);
        if (P >= L) {
            ++R;
            P = 2;
        }
    }
    return R > 1 ? std::min(R, ToolBarControlCount()) : R;
}

void TVazCustomToolBar::GetFloatingSize(Integer& AHeight, Integer& AWidth) { FloatingSize(FFloatingRows, true, AHeight, AWidth); }

bool TVazCustomToolBar::GetFloatingSizeForRows(Integer N, Integer& AHeight, Integer& AWidth) {
    if (N <= 0 || N > GetMaxFloatingRows()) return false;
    return FloatingSize(N, false, AHeight, AWidth);
}

// The narrowest width, in steps of 10 from the widest item, that wraps the items into Rows rows;
// then narrowed by the smallest slack a row left.
bool TVazCustomToolBar::FloatingSize(Integer Rows, bool VisibleOnly, Integer& AHeight, Integer& AWidth) {
    TControlList Items;
    for (TControl* C : FATBControls)
        if (!VisibleOnly || C->Visible()) Items.push_back(C);
    Integer Largest = 0;
    for (TControl* C : Items) Largest = std::max(Largest, Extent(C));
    Integer W = std::max(Largest + 4, FMinLength), Slack = W;
    for (;;) {
        Integer P = 2, R = 1;
        for (TControl* C : Items) {
            if (Extent(C) > W - P - 2) {
                Slack = std::min(Slack, W - P - 2);
                ++R;
                P = 2;
            }
            P += Extent(C);
            if (R > Rows) break;
        }
        if (R > Rows) {
            W += 10;
            continue;
        }
        AHeight = R * FSizeAtDock + FCaptionHeight;
        if (R > 1) {
            Slack = std::min(Slack, W - P - 2);
            W -= Slack;
        }
        AWidth = W;
        return true;
    }
}

void TVazCustomToolBar::SetFloatingRows(Integer Value) {
    if (Value < 1 || Value > GetMaxFloatingRows() || Value == FFloatingRows) return;
    FFloatingRows = Value;
    if (ComponentState().Contains(TComponentStateItem::csLoading)) return;
    PositionControls(true);
    if (Floating() && FFloatingWindow) FFloatingWindow->SetWindowSize();
}

// ---------------------------------------------------------------------------------------------
// Properties that steer the layout

void TVazCustomToolBar::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    const bool FixedAlone = FToolBarState == TToolBarState::tsFixed;
    if (!Value && !FixedAlone) return;
    PositionControls(true);
    if (Value) return;
    TSizeConstraints* C = Constraints();
    C->SetMinWidth(0);
    C->SetMaxWidth(0);
    C->SetMinHeight(0);
    C->SetMaxHeight(0);
}

void TVazCustomToolBar::SetAutoPositionControls(bool Value) {
    if (Value == FAutoPositionControls) return;
    if (!Value && FToolBarState != TToolBarState::tsFixed) return;
    FAutoPositionControls = Value;
    if (Value) PositionControls(true);
    else SetAutoSize(false);
}

void TVazCustomToolBar::SetAutoPositionMultiRow(bool Value) {
    FAutoPositionMultiRow = Value;
    PositionControls(true);
}

// ---------------------------------------------------------------------------------------------
// Adding and moving items

Integer TVazCustomToolBar::AddToolBarControl(TControl* AControl) {
    if (!AControl || IndexOfToolBarControl(AControl) >= 0 || AControl->Parent() == this) return -1;
    AControl->SetParent(this);
    const Integer Index = IndexOfToolBarControl(AControl);
    if (Index < 0) return -1;
    MoveToolBarControl(Index, ToolBarControlCount() - 1);
    return ToolBarControlCount() - 1;
}

void TVazCustomToolBar::InsertToolBarControl(Integer Index, TControl* AControl) {
    if (!AControl || IndexOfToolBarControl(AControl) >= 0 || AControl->Parent() == this) return;
    const Integer At = AddToolBarControl(AControl);
    if (At >= 0) MoveToolBarControl(At, Index);
}

void TVazCustomToolBar::MoveToolBarControl(Integer FromIndex, Integer ToIndex) {
    const Integer Count = ToolBarControlCount();
    if (FromIndex < 0 || FromIndex >= Count || ToIndex < 0 || ToIndex >= Count || FromIndex == ToIndex) return;
    TControl* Control = FATBControls[size_t(FromIndex)];
    // Moved by hand, its use is forgotten and it shows again.
    std::erase(FRUControls, Control);
    if (IsHiddenControl(Control)) GiveBack(Control);
    FATBControls.erase(FATBControls.begin() + FromIndex);
    FATBControls.insert(FATBControls.begin() + ToIndex, Control);
    Relayout();
}

void TVazCustomToolBar::MoveToolBarControlsFirst(const TControlList& Ordered) {
    const TControlList Old = FATBControls;
    std::unordered_set<const TComponent*> Placed, Moved;
    TControlList List;
    size_t Next = 0;  // the first of the old order not placed yet: what stands at the next place
    for (TControl* C : Ordered) {
        if (!FATBMembers.contains(C) || !Placed.insert(C).second) continue;
        while (Old[Next] != C && Placed.contains(Old[Next])) ++Next;
        if (Old[Next] != C) Moved.insert(C);
        List.push_back(C);
    }
    if (Moved.empty()) return;
    for (TControl* C : Old)
        if (!Placed.contains(C)) List.push_back(C);
    SetToolBarControlList(std::move(List));
    // Moved by hand, their use is forgotten and they show again.
    std::erase_if(FRUControls, [&Moved](TControl* C) { return Moved.contains(C); });
    for (TControl* C : FATBControls)
        if (Moved.contains(C) && IsHiddenControl(C)) GiveBack(C);
    Relayout();
}

void TVazCustomToolBar::AdjustItemSizes() {
    TFlagGuard Positioning(FInternalControlPositioning, true);
    for (TControl* C : FATBControls)
        if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(C)) Item->AdjustSize();
}

void TVazCustomToolBar::UpdateImagesShade() {
    if (!FImages) return;
    AdjustItemSizes();
    for (TControl* C : FATBControls)
        if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(C)) Button->GenerateShade();
}

void TVazCustomToolBar::EnableAllControls(bool Value) {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    for (TControl* C : FATBControls)
        if (C->Visible() && !dynamic_cast<TVazToolBarSeparator*>(C)) C->SetEnabled(Value);
}

void TVazCustomToolBar::Update() {
    TCustomControl::Update();
    Relayout();
    UpdateHiddenControls();
}

// Sized to its items, a docked toolbar takes its full length; its row then packs it again.
void TVazCustomToolBar::Relayout() {
    if (FLayoutDue) return;
    PositionControls(true);
    if (FCurrentDock && FToolBarState == TToolBarState::tsDocked &&
        !ComponentState().Contains(TComponentStateItem::csDesigning))
        FCurrentDock->ArrangeRowsIfNeeded();
}

// ---------------------------------------------------------------------------------------------
// The layout an add or a removal leaves due

UINT TVazCustomToolBar::WM_LAYOUTDUE() {
    static const UINT Message = RegisterWindowMessage("VAZTBLAYOUTDUE");
    return Message;
}

// Alignment waits too, as in an update bracket.
void TVazCustomToolBar::LayoutLater() {
    if (FLayoutDue || !Laying() || !HandleAllocated() || ComponentState().Contains(TComponentStateItem::csDesigning) ||
        !PostMessage(Handle(), WM_LAYOUTDUE(), 0, 0))
        return;
    FLayoutDue = true;
    DisableAlign();
    CountUnsettledBounds(1);
}

void TVazCustomToolBar::LayOutDue() {
    if (!std::exchange(FLayoutDue, false)) return;
    CountUnsettledBounds(-1);
    // Laid out as after an add, the items moving with redraw off before all repaint once.
    const bool Redrawing = FUpdateCount == 0;
    if (Redrawing) HoldRedraw();
    EnableAlign();
    PlaceChangedItems(false);
    if (!FSizesDue.empty()) {
        DisableAlign();
        for (TVazCustomToolBarControl* Item : std::exchange(FSizesDue, {})) Item->AdjustSize();
        EnableAlign();
        PlaceChangedItems(false);
    }
    Relayout();
    if (Redrawing) ReleaseRedraw();
}

void TVazCustomToolBar::SettleBounds() {
    if (FItemsChanging == 0) LayOutDue();
}

void TVazCustomToolBar::CreateWnd() {
    TCustomControl::CreateWnd();
    LayOutDue();  // the old window took the message along
}
