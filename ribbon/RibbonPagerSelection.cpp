// The ribbon pager's page selection, page order and tab groups.
#include "ribbon/RibbonPager.h"

#include "ribbon/RibbonForm.h"

TVazPage* TVazToolBarPager::ActivePage() const { return GetVazPages(FActivePageIndex); }

void TVazToolBarPager::SetActivePage(TVazPage* Value) {
    if (const Integer Index = IndexOfPage(Value); Index >= 0) SetActivePageIndex(Index);
}

// OnTabChanged answers the request, whether or not the switch happened.
void TVazToolBarPager::SetActivePageIndex(Integer Value) {
    const Integer Old = FActivePageIndex;
    ChangeActivePage(Value);
    InvalidateTab(-1);
    if (Value != Old) DoTabChanged();
}

void TVazToolBarPager::ChangeActivePage(Integer Index) {
    if (Index < 0 || Index >= VazPageCount() || Index == FActivePageIndex) return;
    bool AllowChange = true;
    if (OnChanging) OnChanging(this, FActivePageIndex, Index, AllowChange);
    if (!AllowChange) return;
    if (TVazPage* Old = ActivePage()) {
        Old->HideCompactWindowOfVazToolBars();
        Old->Hide();
        if (!FExpanded) FreeMinimizedRibbonWindow();
    }
    FActivePageIndex = Index;
    TVazPage* Page = ActivePage();
    Page->Show();
    Page->BringToFront();
    if (OnChange) OnChange(this);
}

void TVazToolBarPager::SelectAfterRemoval(Integer Index) {
    FActivePageIndex = -1;
    const Integer Count = VazPageCount();
    if (Count == 0) return;
    for (Integer Step = 0; Step < Count; ++Step) {
        TVazPage* Page = FVazPages[(Index + Step) % Count];
        if (!Page->TabVisible() || !Page->TabEnabled()) continue;
        SetActivePageIndex((Index + Step) % Count);
        if (FActivePageIndex >= 0) return;
        break;
    }
    FActivePageIndex = std::min(Index, Count - 1);
    ActivePage()->Show();
    ActivePage()->BringToFront();
    if (OnChange) OnChange(this);
    DoTabChanged();
}

void TVazToolBarPager::DoTabChanged() {
    if (OnTabChanged) OnTabChanged(this);
}

namespace {

// The page index after Step steps from From in a list of Count, wrapping at either end.
Integer Stepped(Integer From, Integer Step, Integer Count, bool GoForward) {
    return GoForward ? (From + Step) % Count : ((From - Step) % Count + Count) % Count;
}

}  // namespace

TVazPage* TVazToolBarPager::FindNextPage(TVazPage* CurPage, bool GoForward, bool CheckTabVisible) const {
    const Integer From = IndexOfPage(CurPage);
    if (From < 0) return nullptr;
    for (Integer Step = 1; Step < VazPageCount(); ++Step) {
        TVazPage* Page = FVazPages[Stepped(From, Step, VazPageCount(), GoForward)];
        if (!CheckTabVisible || Page->TabVisible()) return Page;
    }
    return nullptr;
}

void TVazToolBarPager::SelectNextPage(bool GoForward) {
    if (FActivePageIndex < 0) return;
    for (Integer Step = 1; Step < VazPageCount(); ++Step) {
        const Integer Index = Stepped(FActivePageIndex, Step, VazPageCount(), GoForward);
        if (FVazPages[Index]->TabVisible() && FVazPages[Index]->TabEnabled()) {
            SetActivePageIndex(Index);
            return;
        }
    }
}

// The active page stays shown; its number changes through an ordinary switch.
void TVazToolBarPager::MoveVazPage(Integer CurIndex, Integer NewIndex) {
    if (!GetVazPages(CurIndex) || !GetVazPages(NewIndex)) return;
    TVazPage* Active = ActivePage();
    TVazPage* Moved = FVazPages[CurIndex];
    FVazPages.erase(FVazPages.begin() + CurIndex);
    FVazPages.insert(FVazPages.begin() + NewIndex, Moved);
    if (Active && IndexOfPage(Active) != FActivePageIndex) {
        // The page shown stays the same, so a refusal cannot keep its old number.
        bool AllowChange = true;
        if (OnChanging) OnChanging(this, FActivePageIndex, IndexOfPage(Active), AllowChange);
        FActivePageIndex = IndexOfPage(Active);
        if (OnChange) OnChange(this);
        InvalidateTab(-1);
        DoTabChanged();
    }
    UpdateTabScrollButtons();
    RealignTabs();
}

bool TVazToolBarPager::IsTabVisible(Integer Index) const {
    const TVazPage* Page = GetVazPages(Index);
    return Page && Page->TabVisible();
}

// Pages first, in tab order, then the other children the root owns.
void TVazToolBarPager::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TVazPage* Page : FVazPages) Proc(Page);
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* Control = Controls(I);
        if (Control->Owner() == Root && IndexOfPage(dynamic_cast<TVazPage*>(Control)) < 0) Proc(Control);
    }
}

// ---------------------------------------------------------------------------------------------
// Tab groups

bool TVazToolBarPager::PageInTabGroup(TVazPage* VazPage) const { return PageTabGroupIndex(VazPage) >= 0; }

// By the page's index: a page of no pager (-1) matches only a group starting below 0.
Integer TVazToolBarPager::PageTabGroupIndex(TVazPage* VazPage) const { return GroupOfIndex(IndexOfPage(VazPage)); }

Integer TVazToolBarPager::GetTabGroupIndexOfTab(Integer Index) const {
    return Index >= 0 && Index < VazPageCount() ? GroupOfIndex(Index) : -1;
}

Integer TVazToolBarPager::GroupOfIndex(Integer Index) const {
    if (Index >= 0 && Index < VazPageCount()) return FTabGroups->GroupOfTab(Index, VazPageCount());
    for (Integer I = 0; I < FTabGroups->Count(); ++I)
        if (Index >= FTabGroups->Items(I)->TabIndexStart() && Index <= FTabGroups->Items(I)->TabIndexEnd()) return I;
    return -1;
}

Integer TVazToolBarPager::GetTabGroupTabCount(Integer Group) const {
    if (Group < 0 || Group >= FTabGroups->Count()) return 0;
    return std::abs(FTabGroups->Items(Group)->TabIndexEnd() - FTabGroups->Items(Group)->TabIndexStart()) + 1;
}

TGroupAppearance* TVazToolBarPager::OwnTabGroupAppearance(Integer Group) const {
    TTabGroupItem* Item = FTabGroups->Items(Group);
    return Item->DefaultAppearance() ? nullptr : Item->GroupAppearance();
}

TGroupAppearance* TVazToolBarPager::GroupAppearanceOf(TTabGroupItem* Item) const {
    return Item->DefaultAppearance() ? FCurrentToolBarStyler->GroupAppearance() : Item->GroupAppearance();
}

void TVazToolBarPager::TabGroupsChanged(TObject*) {
    Invalidate();
    if (auto* Form = dynamic_cast<TVazToolBarForm*>(Parent()); Form && FIsAeroVista) {
        Form->SetWidth(Form->Width() - 1);
        Form->SetWidth(Form->Width() + 1);
    }
}

void TVazToolBarPager::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Invalidate();
}
