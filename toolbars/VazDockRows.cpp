// The rows of a dock panel. "Along" is the direction of a row (x on top and bottom panels, y on
// left and right ones), "across" the other; a toolbar's position and length are along the row.
#include <algorithm>

#include "toolbars/VazToolBar.h"

namespace {

constexpr Integer MinRowHeight = 26;

}  // namespace

// ---------------------------------------------------------------------------------------------
// TRowCollectionItem

TRowCollectionItem::TRowCollectionItem(TCollection* Collection) : TCollectionItem(Collection) {}

TRowCollectionItem::~TRowCollectionItem() {
    if (TRowCollection* R = Rows(); R && R->OnDeleteItem) R->OnDeleteItem(R, Index());
}

TRowCollection* TRowCollectionItem::Rows() const { return static_cast<TRowCollection*>(Collection()); }
TVazDockPanel* TRowCollectionItem::Panel() const { return Rows()->Panel(); }
bool TRowCollectionItem::Vertical() const { return IsVerticalAlign(Panel()->Align()); }
Integer TRowCollectionItem::Spacing() const { return Rows()->Spacing(); }
Integer TRowCollectionItem::RowStart() const { return Vertical() ? FRowRect.Top : FRowRect.Left; }
Integer TRowCollectionItem::RowEnd() const { return Vertical() ? FRowRect.Bottom : FRowRect.Right; }

Integer TRowCollectionItem::Height() const {
    Integer Result = MinRowHeight;
    for (TVazCustomToolBar* T : FToolBarList) Result = std::max(Result, Vertical() ? T->Width() : T->Height());
    return Result;
}

Integer TRowCollectionItem::IndexOf(TVazCustomToolBar* T) const {
    const auto It = std::find(FToolBarList.begin(), FToolBarList.end(), T);
    return It == FToolBarList.end() ? -1 : Integer(It - FToolBarList.begin());
}

Integer TRowCollectionItem::Pos(Integer I) const {
    return Vertical() ? FToolBarList[size_t(I)]->Top() : FToolBarList[size_t(I)]->Left();
}

Integer TRowCollectionItem::Len(Integer I) const {
    return Vertical() ? FToolBarList[size_t(I)]->Height() : FToolBarList[size_t(I)]->Width();
}

Integer TRowCollectionItem::GrowRoom(Integer I) const {
    const TSizeConstraints* C = FToolBarList[size_t(I)]->Constraints();
    return (Vertical() ? C->MaxHeight() : C->MaxWidth()) - Len(I);
}

Integer TRowCollectionItem::ShrinkRoom(Integer I) const {
    const TSizeConstraints* C = FToolBarList[size_t(I)]->Constraints();
    return Len(I) - (Vertical() ? C->MinHeight() : C->MinWidth());
}

Integer TRowCollectionItem::FreeBefore(Integer I) const {
    if (I == 0) return Pos(0) - RowStart() - Spacing();
    return Pos(I) - Pos(I - 1) - Len(I - 1) - Spacing();
}

Integer TRowCollectionItem::FreeAfter(Integer I) const {
    if (I == ToolBarCount() - 1) return RowEnd() - Pos(I) - Len(I) - Spacing();
    return FreeBefore(I + 1);
}

Integer TRowCollectionItem::GrowRoomFrom(Integer First, Integer Last) const {
    Integer Result = 0;
    for (Integer I = First; I <= Last; ++I) Result += std::max(0, GrowRoom(I));
    return Result;
}

// Every placement the rows make is applied directly, within the toolbar's constraints.
void TRowCollectionItem::Place(Integer I, Integer APos, Integer ALen) {
    TVazCustomToolBar* T = FToolBarList[size_t(I)];
    TBoundChangeGuard Guard(T);
    if (Vertical()) T->SetBounds(T->Left(), APos, T->Width(), ALen);
    else T->SetBounds(APos, T->Top(), ALen, T->Height());
}

void TRowCollectionItem::Shift(Integer First, Integer Last, Integer By) {
    for (Integer I = First; I <= Last; ++I) Place(I, Pos(I) + By, Len(I));
}

void TRowCollectionItem::SpanRow(TVazCustomToolBar* T) {
    TBoundChangeGuard Guard(T);
    TSizeConstraints* C = T->Constraints();
    const Integer Span = RowEnd() - RowStart() - 2 * Spacing();
    const Integer Start = RowStart() + Spacing();
    if (Vertical()) {
        C->SetMinHeight(0);
        C->SetMaxHeight(Span);
        C->SetMinHeight(Span);
        T->SetBounds(T->Left(), Start, T->Width(), Span);
    } else {
        C->SetMinWidth(0);
        C->SetMaxWidth(Span);
        C->SetMinWidth(Span);
        T->SetBounds(Start, T->Top(), Span, T->Height());
    }
}

bool TRowCollectionItem::IsAllowed(TVazCustomToolBar* T) const {
    if (!FToolBarList.empty() && FToolBarList.front()->FullSize()) return false;
    return !T->FullSize() || FToolBarList.empty();
}

Integer TRowCollectionItem::AddToolBar(TVazCustomToolBar* T) {
    if (IndexOf(T) >= 0 || !IsAllowed(T)) return -1;
    FToolBarList.push_back(T);
    const Integer I = ToolBarCount() - 1;
    if (T->FullSize()) {
        SpanRow(T);
    } else if (Vertical()) {
        const Integer Top = I == 0 ? RowEnd() - T->Height() - Spacing() : Pos(I - 1) + Len(I - 1) + Spacing();
        Place(I, Top, Len(I));
    } else {
        Place(I, (I == 0 ? RowStart() : Pos(I - 1) + Len(I - 1)) + Spacing(), Len(I));
    }
    T->FRow = Index();
    Rows()->UpdateRowRects();
    return IndexOf(T);
}

bool TRowCollectionItem::InsertToolBar(TVazCustomToolBar* T) {
    if (!T || IndexOf(T) >= 0 || T->FullSize() || !IsAllowed(T)) return false;
    const Integer Position = Vertical() ? T->Top() : T->Left();
    Integer At = 0;
    while (At < ToolBarCount() && Pos(At) <= Position) ++At;
    const bool Before = At < ToolBarCount();
    FToolBarList.insert(FToolBarList.begin() + At, T);
    T->FRow = Index();
    Rows()->UpdateRowRects();
    return Before;
}

void TRowCollectionItem::RemoveToolBar(TVazCustomToolBar* T, bool DeleteIfEmpty) {
    const Integer I = IndexOf(T);
    if (I < 0) return;
    FToolBarList.erase(FToolBarList.begin() + I);
    ArrangeToolBars();
    if (DeleteIfEmpty) Rows()->DeleteRowIfEmpty(this);
}

// Slides I and the toolbars before it back into free space, then shrinks them, until the
// overflow E after I is gone.
void TRowCollectionItem::Squeeze(Integer I, Integer& E) {
    for (Integer F = I; F >= 0 && E < 0; --F)
        if (const Integer S = std::min(FreeBefore(F), -E); S > 0) {
            Shift(F, I, -S);
            E += S;
        }
    for (Integer F = I; F >= 0 && E < 0; --F)
        if (const Integer S = std::min(ShrinkRoom(F), -E); S > 0) {
            Place(F, Pos(F), Len(F) - S);
            Shift(F + 1, I, -S);
            E += S;
        }
}

void TRowCollectionItem::ArrangeToolBars() {
    const Integer Count = ToolBarCount();
    const Integer Across = Vertical() ? FRowRect.Left : FRowRect.Top;
    for (Integer I = 0; I < Count; ++I) {
        TVazCustomToolBar* C = FToolBarList[size_t(I)];
        {
            TBoundChangeGuard Guard(C);
            if (Vertical()) C->SetLeft(Across);
            else C->SetTop(Across);
        }
        C->FRow = Index();
        if (I == 0 && C->FullSize()) {
            SpanRow(C);
            break;
        }
        Integer E = FreeAfter(I);
        // Free space after C: the toolbars up to C grow back toward their full length.
        for (Integer F = I; F >= 0 && E >= 1; --F)
            if (const Integer G = std::min(GrowRoom(F), E); G > 0) {
                Place(F, Pos(F), Len(F) + G);
                Shift(F + 1, I, G);
                E -= G;
            }
        if (E < 0) Squeeze(I, E);
        // C still short of its full length takes the free space before the toolbars up to it.
        Integer G = GrowRoom(I);
        for (Integer T = I; T >= 0 && G > 0; --T)
            if (const Integer S = std::min(FreeBefore(T), G); S > 0) {
                Shift(T, I, -S);
                Place(I, Pos(I), Len(I) + S);
                G -= S;
            }
    }
    for (Integer I = 0; I < Count; ++I) {
        if (FToolBarList[0]->FullSize()) break;
        if (I == 0)
            if (const Integer F = FreeBefore(0); F < 0) Shift(0, 0, -F);
        if (I == Count - 1) {
            if (Integer E = FreeAfter(I); E < 0) Squeeze(I, E);
        } else if (const Integer F = FreeAfter(I); F < 0) {
            Shift(I + 1, I + 1, -F);
        }
    }
}

bool TRowCollectionItem::NeedsArrange() const {
    const Integer Count = ToolBarCount();
    if (Count == 0) return false;
    if (FToolBarList[0]->FullSize())
        return Len(0) != RowEnd() - RowStart() - 2 * Spacing() || Pos(0) != RowStart() + Spacing();
    Integer Free = 0;
    for (Integer I = 0; I < Count; ++I) {
        const Integer F = FreeBefore(I);
        if (F < 0) return true;
        Free += F;
    }
    if (FreeAfter(Count - 1) < 0) return true;
    Free += FreeAfter(Count - 1);
    return Free >= 1 && GrowRoomFrom(0, Count - 1) > 0;
}

void TRowCollectionItem::SetToolBarLeftAndWidth(TVazCustomToolBar* T, Integer& ALeft, Integer& AWidth) {
    if (IndexOf(T) < 0) throw Exception("Invalid ToolBar Index");
    if (!Vertical()) MoveAlong(T, ALeft, AWidth, false);
}

void TRowCollectionItem::SetToolBarTopAndHeight(TVazCustomToolBar* T, Integer& ATop, Integer& AHeight) {
    if (IndexOf(T) < 0) throw Exception("Invalid ToolBar Index");
    if (Vertical()) MoveAlong(T, ATop, AHeight, true);
}

void TRowCollectionItem::MoveAlong(TVazCustomToolBar* T, Integer& APos, Integer& ALen, bool KeepShorterAlone) {
    const Integer I = IndexOf(T);
    const Integer Last = ToolBarCount() - 1;
    if (APos < Pos(I)) {
        APos = std::max(APos, RowStart() + Spacing());
        if (I == 0) return;
        Integer B = Pos(I) - APos;
        // Into the free space before T and the toolbars before it.
        for (Integer F = I; F >= 0 && B >= 1; --F)
            if (const Integer S = std::min(FreeBefore(F), B); S > 0) {
                Shift(F, I, -S);
                B -= S;
            }
        // A full row: the toolbars before T shrink and T and those after it grow by as much.
        if (B > 0 && FreeAfter(Last) <= 0)
            for (Integer F = I - 1; F >= 0 && B >= 1; --F) {
                const Integer S = std::min({ShrinkRoom(F), B, GrowRoomFrom(I, Last)});
                if (S <= 0) continue;
                Place(F, Pos(F), Len(F) - S);
                Shift(F + 1, I - 1, -S);
                Integer Rest = S;
                for (Integer K = I; K <= Last && Rest > 0; ++K)
                    if (const Integer G = std::min(std::max(0, GrowRoom(K)), Rest); G > 0) {
                        Shift(I, K - 1, -G);
                        Place(K, Pos(K) - G, Len(K) + G);
                        Rest -= G;
                    }
                B -= S;
            }
        // Pushed to within 5 pixels of the previous toolbar's start: the two change places.
        if (B > 0 && !Panel()->IsLoading() && Pos(I - 1) + 5 >= Pos(I) - B) {
            std::swap(FToolBarList[size_t(I)], FToolBarList[size_t(I - 1)]);
            ArrangeToolBars();
        }
    } else if (APos > Pos(I)) {
        Integer C = APos - Pos(I);
        for (Integer D = I; D <= Last && C >= 1; ++D)
            if (const Integer S = std::min(FreeAfter(D), C); S > 0) {
                Shift(I, D, S);
                C -= S;
            }
        bool NoFreeBefore = true;
        for (Integer F = 0; F <= I; ++F) NoFreeBefore = NoFreeBefore && FreeBefore(F) <= 0;
        Integer Limit = I > 0 ? GrowRoomFrom(0, I - 1) : 0;
        // A full row: the toolbars from T on shrink and those before T grow by as much.
        if (C > 0 && NoFreeBefore)
            for (Integer K = Last; K >= I && C >= 1 && Limit > 0; --K) {
                const Integer S = std::min({ShrinkRoom(K), C, Limit});
                if (S <= 0) continue;
                Place(K, Pos(K) + S, Len(K) - S);
                Shift(I, K - 1, S);
                Integer Rest = S;
                for (Integer F = I - 1; F >= 0 && Rest > 0; --F)
                    if (const Integer G = std::min(std::max(0, GrowRoom(F)), Rest); G > 0) {
                        Place(F, Pos(F), Len(F) + G);
                        Shift(F + 1, I - 1, G);
                        Rest -= G;
                    }
                C -= S;
                Limit -= S;
            }
    } else if (ALen < Len(I)) {
        if (KeepShorterAlone || Last > 0) return;
        ArrangeToolBars();
        ALen = Len(I);
        return;
    } else if (ALen > Len(I)) {
        Integer C = ALen - Len(I);
        for (Integer D = I; D <= Last && C >= 1; ++D)
            if (const Integer S = std::min(FreeAfter(D), C); S > 0) {
                Shift(I + 1, D, S);
                Place(I, Pos(I), Len(I) + S);
                C -= S;
            }
        for (Integer F = I; F >= 0 && C >= 1; --F)
            if (const Integer S = std::min(FreeBefore(F), C); S > 0) {
                Shift(F, I, -S);
                Place(I, Pos(I), Len(I) + S);
                C -= S;
            }
    }
    APos = Pos(IndexOf(T));
    ALen = Len(IndexOf(T));
}

// ---------------------------------------------------------------------------------------------
// TRowCollection

TRowCollection::TRowCollection(TVazDockPanel* AOwner)
    : TCollection(CollectionItemClass<TRowCollectionItem>()), FOwner(AOwner) {}

TRowCollection::~TRowCollection() {
    OnDeleteItem = nullptr;
    Clear();
}

TPersistent* TRowCollection::GetOwner() const { return FOwner; }

TRowCollectionItem* TRowCollection::Add() {
    auto* Row = static_cast<TRowCollectionItem*>(TCollection::Add());
    UpdateRowRects();
    return Row;
}

TRowCollectionItem* TRowCollection::Insert(Integer Index) {
    auto* Row = static_cast<TRowCollectionItem*>(TCollection::Insert(Index));
    UpdateRowRects();
    return Row;
}

bool TRowCollection::Locked() const { return FOwner->HeightLocked(); }

Integer TRowCollection::IsToolBarAlreadyAdded(TVazCustomToolBar* T) const {
    for (Integer I = 0; I < Count(); ++I)
        if (Items(I)->IndexOf(T) >= 0) return I;
    return -1;
}

TRowCollectionItem* TRowCollection::RowOf(TVazCustomToolBar* T) const {
    return T->FRow >= 0 && T->FRow < Count() ? Items(T->FRow) : nullptr;
}

void TRowCollection::DeleteRowIfEmpty(TRowCollectionItem* Row) {
    if (Row->ToolBarCount() > 0 || Locked()) return;
    delete Row;
    UpdateRowRects();
}

void TRowCollection::MoveToolBarToRow(TVazCustomToolBar* T, Integer Index) {
    if (Index < 0 || Index >= Count()) throw Exception("Invalid Row Index");
    if (!T || Index == T->FRow || !Items(Index)->IsAllowed(T)) return;
    TRowCollectionItem* Old = RowOf(T);
    if (Old) Old->RemoveToolBar(T, false);
    Items(Index)->AddToolBar(T);
    if (Old) DeleteRowIfEmpty(Old);
}

// T leaves its row for a new one at Index; its old row goes when it empties.
void TRowCollection::LeaveForNewRow(TVazCustomToolBar* T, Integer Index) {
    TRowCollectionItem* Old = RowOf(T);
    if (Old) Old->RemoveToolBar(T, false);
    Insert(Index)->AddToolBar(T);
    if (Old) DeleteRowIfEmpty(Old);
}

// T goes into row Index when that row takes it, else (unless locked) into a new row before it or,
// with NewRowAfter, after it.
void TRowCollection::JoinRowAt(TVazCustomToolBar* T, Integer Index, bool NewRowAfter) {
    if (Items(Index)->IsAllowed(T)) MoveToolBarToRow(T, Index);
    else if (!Locked()) LeaveForNewRow(T, NewRowAfter ? Index + 1 : Index);
}

void TRowCollection::MoveAcross(TVazCustomToolBar* T, Integer& APos) {
    TRowCollectionItem* R = RowOf(T);
    if (!R) return;
    const bool Vertical = IsVerticalAlign(FOwner->Align());
    const auto Across = [Vertical](const TRect& Rect) { return Vertical ? Rect.Left : Rect.Top; };
    const auto AcrossEnd = [Vertical](const TRect& Rect) { return Vertical ? Rect.Right : Rect.Bottom; };
    const auto TPos = [Vertical, T] { return Vertical ? T->Left() : T->Top(); };
    const Integer Top = Across(R->RowRect());
    const Integer Index = R->Index();
    const bool Shared = R->ToolBarCount() > 1;
    if (APos >= Top - 5 && APos <= Top - 3 && Shared) {
        if (!Locked()) LeaveForNewRow(T, Index);
        APos = TPos();
    } else if (APos < Top - 6 && Index > 0) {
        for (Integer I = 0; I < Count(); ++I)
            if (I != Index && APos >= Across(Items(I)->RowRect()) && APos < AcrossEnd(Items(I)->RowRect())) {
                JoinRowAt(T, I, false);
                break;
            }
        APos = TPos();
    } else if (APos >= Top + 3 && APos <= Top + 5 && Shared) {
        if (!Locked()) LeaveForNewRow(T, Index + 1);
        APos = TPos();
    } else if (APos > Top + 5 && Index < Count() - 1) {
        Integer Target = -1;
        for (Integer I = Index + 1; I < Count() && Target < 0; ++I)
            if (APos < AcrossEnd(Items(I)->RowRect())) Target = I;
        if (Target >= 0) JoinRowAt(T, Target, true);
        else if (!Locked()) LeaveForNewRow(T, Count());
        APos = TPos();
    } else {
        if (!Vertical && FOwner->IsDesigning() && APos > Top + 5 && Index == Count() - 1 && Shared)
            LeaveForNewRow(T, Count());
        if (TRowCollectionItem* Now = RowOf(T)) APos = Across(Now->RowRect());
    }
}

void TRowCollection::SetToolBarTopAndHeight(TVazCustomToolBar* T, Integer& ATop, Integer& AHeight) {
    if (T->FRow < 0 || IsVerticalAlign(FOwner->Align())) return;
    MoveAcross(T, ATop);
    if (AHeight != T->Height()) {
        {
            TBoundChangeGuard Guard(T);
            T->SetHeight(AHeight);
        }
        UpdateRowRects();
    }
}

void TRowCollection::SetToolBarLeftAndWidth(TVazCustomToolBar* T, Integer& ALeft, Integer& AWidth) {
    if (T->FRow < 0 || !IsVerticalAlign(FOwner->Align())) return;
    MoveAcross(T, ALeft);
    if (AWidth != T->Width()) {
        {
            TBoundChangeGuard Guard(T);
            T->SetWidth(AWidth);
        }
        UpdateRowRects();
    }
}

void TRowCollection::UpdateRowRects() {
    const bool Vertical = IsVerticalAlign(FOwner->Align());
    const Integer Margin = FOwner->FOffSetX;
    // The client size is the window's own already while WM_SIZE tells of it.
    const TRect Client = FOwner->ClientRect();
    Integer At = FOffSetY;
    for (Integer I = 0; I < Count(); ++I) {
        TRowCollectionItem* Row = Items(I);
        const Integer Thickness = Row->Height() + FOffSetY;
        Row->SetRowRect(Vertical ? TRect{At, Margin, At + Thickness, Client.Height() - Margin}
                                 : TRect{Margin, At, Client.Width() - Margin, At + Thickness});
        Row->ArrangeToolBars();
        At += Row->Height() + FOffSetY;
    }
    FitDockPanel();
}

void TRowCollection::FitDockPanel() {
    if (Locked()) return;
    TVazDockPanel* P = FOwner;
    const bool Vertical = IsVerticalAlign(P->Align());
    const bool RunTimeSize = !P->IsDesigning() || P->UseRunTimeHeight();
    Integer Wanted;
    if (Count() == 0) {
        Wanted = RunTimeSize ? P->MinimumSize() : 2 * (Vertical ? P->FOffSetX : P->FOffSetY) + 13;
    } else {
        const TRect& Last = Items(Count() - 1)->RowRect();
        Wanted = Vertical ? Last.Right + P->FOffSetX : Last.Bottom + P->FOffSetY;
        if (!RunTimeSize) Wanted += 13;
    }
    switch (P->Align()) {
        case TDockAlign::daTop: P->SetHeight(Wanted); break;
        case TDockAlign::daLeft: P->SetWidth(Wanted); break;
        case TDockAlign::daBottom:
            if (P->Height() < Wanted) P->SetBounds(P->Left(), P->Top() + P->Height() - Wanted, P->Width(), Wanted);
            else P->SetHeight(Wanted);
            break;
        case TDockAlign::daRight:
            if (P->Width() < Wanted) P->SetBounds(P->Left() + P->Width() - Wanted, P->Top(), Wanted, P->Height());
            else P->SetWidth(Wanted);
            break;
    }
}

void TRowCollection::ArrangeAll() {
    for (Integer I = 0; I < Count(); ++I) {
        TRowCollectionItem* Row = Items(I);
        Row->ArrangeToolBars();
        const bool Vertical = Row->Vertical();
        Integer At = Row->RowStart() + Spacing();
        for (Integer K = 0; K < Row->ToolBarCount(); ++K) {
            TVazCustomToolBar* T = Row->ToolBars(K);
            if (!T->Visible()) continue;
            if (Vertical) T->SetTop(At);
            else T->SetLeft(At);
            At += (Vertical ? T->Height() : T->Width()) + Spacing();
        }
    }
}

void TRowCollection::MoveToolBarToNewRow(TVazCustomToolBar* T) {
    if (!T || T->FRow < 0 || T->FRow >= Count()) return;
    TRowCollectionItem* Old = RowOf(T);
    Old->RemoveToolBar(T, true);
    TRowCollectionItem* Row = Insert(std::min(T->FRow, Count()));
    Row->AddToolBar(T);
    Row->ArrangeToolBars();
}

void TRowCollection::UpdateToolBarVisibility(TVazCustomToolBar* T) {
    if (!T) return;
    if (!T->Visible()) {
        if (TRowCollectionItem* Row = RowOf(T)) Row->RemoveToolBar(T, true);
        return;
    }
    if (IsToolBarAlreadyAdded(T) >= 0) return;
    if (Count() == 0) {
        Add()->AddToolBar(T);
        return;
    }
    TRowCollectionItem* Row = RowOf(T);
    if (Row && Row->IsAllowed(T) && !FOwner->IsDesigning() && Row->InsertToolBar(T)) return;
    if (Row && Row->IndexOf(T) >= 0) return;
    if (Locked()) Items(Count() - 1)->AddToolBar(T);
    else Add()->AddToolBar(T);
}
