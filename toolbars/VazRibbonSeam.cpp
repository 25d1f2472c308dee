// What the ribbon's classes do for toolbars until the ribbon itself completes them.
#include "toolbars/VazRibbonSeam.h"

#include <algorithm>

#include "platform/rtl/ScopeGuard.h"

#include "toolbars/VazCompactWindow.h"

namespace {

bool GlassOfAllPagers = false;

bool BeingDestroyed(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

}  // namespace

bool TATBTabSettings::Glass() const { return GlassOfAllPagers; }

void TATBTabSettings::SetGlass(bool Value) {
    if (Value == GlassOfAllPagers) return;
    GlassOfAllPagers = Value;
    if (OnGlassChange) OnGlassChange(this);
}

TTabGroupItem::TTabGroupItem(TCollection* Collection) : TCollectionItem(Collection) {}

TTabGroups::TTabGroups() : TCollection(CollectionItemClass<TTabGroupItem>()) {}

// ---------------------------------------------------------------------------------------------
// Pager

TVazToolBarPager::TVazToolBarPager(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    FInternalToolBarStyler = CreateInternalStyler(this, this);
    FCurrentToolBarStyler = FInternalToolBarStyler;
}

TVazToolBarPager::~TVazToolBarPager() {
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
}

void TVazToolBarPager::SetToolBarStyler(TCustomVazToolBarStyler* Value) {
    if (Value && Value == FToolBarStyler) return;
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
    FToolBarStyler = Value;
    if (Value) {
        Value->FreeNotification(this);
        Value->AddControl(this);
    }
    FCurrentToolBarStyler = Value ? Value : FInternalToolBarStyler;
    if (!BeingDestroyed(this))
        for (Integer I = 0; I < PageCount(); ++I)
            for (TVazCustomToolBar* T : Pages(I)->VazToolBars()) T->SetParentStyler(T->ParentStyler());
    ApplyStylerChange(0);
    if (Value) Value->ApplyStyleToPager(Value->VexonStyle());
}

void TVazToolBarPager::ApplyStylerChange(Integer) {
    Invalidate();
    if (FActivePage) FActivePage->Invalidate();
}

void TVazToolBarPager::SetWin7ScenicRibbon(bool Value) {
    if (Value == FWin7ScenicRibbon) return;
    FWin7ScenicRibbon = Value;
    Invalidate();
}

void TVazToolBarPager::ReloadHelpButton() {
    FUpdateHelpButtonRes = true;
    UpdateHelpButton();
}

Integer TVazToolBarPager::PageCount() const {
    Integer N = 0;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (dynamic_cast<TVazPage*>(Controls(I))) ++N;
    return N;
}

TVazPage* TVazToolBarPager::Pages(Integer Index) const {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Page = dynamic_cast<TVazPage*>(Controls(I)); Page && Index-- == 0) return Page;
    return nullptr;
}

Integer TVazToolBarPager::IndexOfPage(TVazPage* Page) const {
    for (Integer I = 0; I < PageCount(); ++I)
        if (Pages(I) == Page) return I;
    return -1;
}

Integer TVazToolBarPager::GetTabGroupIndexOfTab(Integer PageIndex) const {
    for (Integer I = 0; I < FTabGroups->Count(); ++I) {
        const TTabGroupItem* Group = FTabGroups->GetItem(I);
        if (PageIndex >= Group->TabIndexStart() && PageIndex <= Group->TabIndexEnd()) return I;
    }
    return -1;
}

void TVazToolBarPager::SetActivePage(TVazPage* Value) {
    if (Value == FActivePage) return;
    if (FActivePage) FActivePage->Hide();
    FActivePage = Value;
    if (Value) Value->Show();
}

bool TVazToolBarPager::IsGlassActive(bool) const { return FIsAeroVista && TabGlass(); }

void TVazToolBarPager::SetLastDroppedCompactBtn(TVazCustomGlowButton* Value) {
    FLastDroppedCompactBtn = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazToolBarPager::ClickGlowButtonUnderCursor() {
    POINT P;
    if (!FActivePage || !GetCursorPos(&P)) return;
    auto* Button = dynamic_cast<TVazCustomGlowButton*>(FindControl(WindowFromPoint(P)));
    if (!Button || Button == FLastDroppedCompactBtn || !FActivePage->ContainsControl(Button)) return;
    if (Button->CanFocus()) Button->SetFocus();
    Button->Repaint();
    Button->PerformClick();
}

void TVazToolBarPager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FLastDroppedCompactBtn) FLastDroppedCompactBtn = nullptr;
    if (AComponent == FActivePage) FActivePage = nullptr;
    if (AComponent == FToolBarStyler) {
        FToolBarStyler = nullptr;
        FCurrentToolBarStyler = FInternalToolBarStyler;
        if (!BeingDestroyed(this)) SetToolBarStyler(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Page

TVazPage::TVazPage(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
}

// The page's ground is plain and its toolbars redraw where they move: a resize repaints only the
// strip it uncovers, not every group on the page.
void TVazPage::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WindowClass.style &= ~UINT(CS_HREDRAW | CS_VREDRAW);
}

void TVazPage::SetParent(TWinControl* AParent) {
    TCustomControl::SetParent(AParent);
    if (auto* Pager = dynamic_cast<TVazToolBarPager*>(AParent)) FVazToolBarPager = Pager;
    else if (auto* Window = dynamic_cast<TMinimizedRibbonWindow*>(AParent)) FVazToolBarPager = Window->FVazToolBarPager;
    else FVazToolBarPager = nullptr;
}

void TVazPage::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_CONTROLCHANGE) {
        auto* T = dynamic_cast<TVazCustomToolBar*>(reinterpret_cast<TControl*>(Message.WParam));
        if (T && Message.LParam) TakeToolBar(T);
        else if (T) std::erase(FVazToolBars, T);
    }
    TCustomControl::Dispatch(Message);
    if (Message.Msg == WM_SIZE) UpdateAllToolBars();
}

void TVazPage::TakeToolBar(TVazCustomToolBar* T) {
    if (std::find(FVazToolBars.begin(), FVazToolBars.end(), T) == FVazToolBars.end()) FVazToolBars.push_back(T);
    if (!IsLoading() && !T->ComponentState().Contains(TComponentStateItem::csLoading)) T->SetPropertiesLoaded(true);
    T->HookGlowButtonEvents();
    T->SetParentStyler(T->ParentStyler());
}

// ---------------------------------------------------------------------------------------------
// Fitting the toolbars into the page

namespace {

constexpr Integer PageGap = 3;

// The step that suits best: the smallest that is enough, else (Enough false) the largest.
struct TBestStep {
    TVazCustomToolBar* ToolBar = nullptr;
    Integer Size = 0;
    bool Enough = false;

    void Offer(TVazCustomToolBar* T, Integer ASize, Integer Wanted) {
        if (ASize <= 0) return;
        const bool IsEnough = ASize >= Wanted;
        if (!ToolBar || (IsEnough && (!Enough || ASize < Size)) || (!IsEnough && !Enough && ASize > Size)) {
            ToolBar = T;
            Size = ASize;
            Enough = IsEnough;
        }
    }
};

}  // namespace

Integer TVazPage::FreeWidth() {
    Integer Used = PageGap;
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible()) Used += T->Width() + PageGap;
    return ClientWidth() - Used;
}

bool TVazPage::CanFit() const {
    return !IsDesigning() && !IsLoading() && FVazToolBarPager && FVazToolBarPager->FAutoCompactToolBars;
}

void TVazPage::UpdateAllToolBars() {
    if (!CanFit() || FUpdating) return;
    if (FreeWidth() < 0) ShrinkToolBarsToFit();
    else ExpandToolBarsToFit();
}

void TVazPage::ShrinkToolBarsToFit() {
    if (!CanFit() || FUpdating) return;
    {
        TScopeGuard Done([this, Old = std::exchange(FUpdating, true)] { FUpdating = Old; });
        TVazToolBarList List;
        GetToolBarsLeftToRight(List);
        for (Integer Over = -FreeWidth(); Over > 0; Over = -FreeWidth()) {
            TBestStep Best;
            for (auto It = List.rbegin(); It != List.rend(); ++It) {
                Byte Kind = 0;
                Best.Offer(*It, (*It)->MeasureShrinkButtons(Kind), Over);
            }
            if (Best.ToolBar) {
                Byte Kind = 0;
                Best.ToolBar->ShrinkButtons(Kind, true);
                continue;
            }
            const auto Collapsible = std::find_if(List.rbegin(), List.rend(), [](TVazCustomToolBar* T) {
                if (T->IsCompact()) return false;
                T->InternalSetCompact(true);
                return T->IsCompact();
            });
            if (Collapsible == List.rend()) break;
            (*Collapsible)->SetCompactSmallest(true);
        }
    }
    PositionToolBars();
}

void TVazPage::ExpandToolBarsToFit() {
    if (!CanFit() || FUpdating) return;
    {
        TScopeGuard Done([this, Old = std::exchange(FUpdating, true)] { FUpdating = Old; });
        TVazToolBarList List;
        GetToolBarsLeftToRight(List);
        for (Integer Room = FreeWidth(); Room > 0; Room = FreeWidth()) {
            const auto Expandable = std::find_if(List.begin(), List.end(), [Room](TVazCustomToolBar* T) {
                return T->IsCompact() && T->IsAutoCompact() && T->GetExpandedWidth() - T->GetCompactWidth() + PageGap <= Room;
            });
            if (Expandable != List.end()) {
                (*Expandable)->InternalSetCompact(false);
                continue;
            }
            TBestStep Best;
            for (TVazCustomToolBar* T : List) {
                Byte Kind = 0;
                if (const Integer Need = T->MeasureGrowButtons(Kind); Need <= Room) Best.Offer(T, Need, Room);
            }
            if (!Best.ToolBar) break;
            Byte Kind = 0;
            Best.ToolBar->GrowButtons(Kind, true);
        }
    }
    PositionToolBars();
}

// ---------------------------------------------------------------------------------------------
// Key-tip mode of the page's toolbars

void TVazPage::ShowToolBarShortCutHints() {
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible() && T->Enabled()) T->ShowShortCutHints();
    FToolBarShortCutShowing = true;
    FShortCutChars.clear();
}

void TVazPage::HideToolBarShortCutHints() {
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible()) T->HideShortCutHints();
    FToolBarShortCutShowing = false;
    FShortCutChars.clear();
}

bool TVazPage::HandleToolBarShortCutKey(const String& Chars) {
    Integer Count = 0;
    for (TVazCustomToolBar* T : TVazToolBarList(FVazToolBars))
        if (T->Visible() && T->SelectShortCutHint(Chars, Count)) return true;
    if (Count == 0) {
        FToolBarShortCutShowing = false;
        MessageBeep(0);
    }
    return false;
}

void TVazPage::GetToolBarsLeftToRight(TVazToolBarList& List) const {
    List.clear();
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* T = dynamic_cast<TVazToolBar*>(Controls(I)); T && (T->Visible() || IsDesigning())) List.push_back(T);
    std::stable_sort(List.begin(), List.end(), [](auto* A, auto* B) { return A->Left() < B->Left(); });
}

void TVazPage::MoveToolBar(TVazCustomToolBar* T, Integer Index) {
    const auto It = std::find(FVazToolBars.begin(), FVazToolBars.end(), T);
    if (It == FVazToolBars.end()) return;
    const Integer From = Integer(It - FVazToolBars.begin());
    Index = std::clamp(Index, 0, Integer(FVazToolBars.size()) - 1);
    if (Index == From) return;
    FVazToolBars.erase(It);
    FVazToolBars.insert(FVazToolBars.begin() + Index, T);
    PositionToolBars();
}

void TVazPage::PositionToolBars() {
    if (!FAutoPositionToolBars || FUpdating) return;
    Integer X = 3;
    for (TVazCustomToolBar* T : FVazToolBars) {
        if (!T->Visible()) continue;
        T->SetBounds(X, 3, T->Width(), Height() - 6);
        X += T->Width() + 3;
    }
}

// ---------------------------------------------------------------------------------------------
// Minimised ribbon and quick access toolbar

TMinimizedRibbonWindow::TMinimizedRibbonWindow(TComponent* AOwner) : TCustomForm(AOwner) {}

bool TMinimizedRibbonWindow::CanHideOnDeactivate() {
    return CloseQuery() && FHideOnDeActivate && !(FVazToolBarPager && FVazToolBarPager->FBlockHide);
}

TVazCustomQuickAccessToolBar::TVazCustomQuickAccessToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
}

void TVazCustomQuickAccessToolBar::SetImages(TCustomImageList* Value) {
    FImages = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazCustomQuickAccessToolBar::SetDisabledImages(TCustomImageList* Value) {
    FDisabledImages = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazCustomQuickAccessToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FDisabledImages) FDisabledImages = nullptr;
}

TCustomVazToolBarStyler* TVazCustomQuickAccessToolBar::GetToolBarStyler() const {
    auto* Pager = dynamic_cast<TVazToolBarPager*>(Parent());
    return Pager ? Pager->CurrentToolBarStyler() : nullptr;
}

// ---------------------------------------------------------------------------------------------

TVazPage* HostPage(const TVazCustomToolBar* T) {
    TWinControl* Parent = T->Parent();
    if (dynamic_cast<TCompactWindow*>(Parent) && T->SelfClone()) Parent = T->SelfClone()->Parent();
    auto* Page = dynamic_cast<TVazPage*>(Parent);
    if (Page && !dynamic_cast<TVazToolBarPager*>(Page->Parent()) && Page->FSelfClone) Page = Page->FSelfClone;
    return Page;
}

TVazToolBarPager* HostPager(const TVazCustomToolBar* T) {
    TVazPage* Page = HostPage(T);
    return Page ? dynamic_cast<TVazToolBarPager*>(Page->Parent()) : nullptr;
}
