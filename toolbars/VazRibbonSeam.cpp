// What the ribbon's classes do for toolbars until the ribbon itself completes them.
#include "toolbars/VazRibbonSeam.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/ScopeGuard.h"

#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

bool BeingDestroyed(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pager

TCustomRibbonPager::TCustomRibbonPager(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    FInternalToolBarStyler = CreateInternalStyler(this, this);
    FCurrentToolBarStyler = FInternalToolBarStyler;
}

TCustomRibbonPager::~TCustomRibbonPager() {
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
}

void TCustomRibbonPager::SetToolBarStyler(TCustomVazToolBarStyler* Value) {
    if (Value && Value == FToolBarStyler) return;
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
    FToolBarStyler = Value;
    if (Value) {
        Value->FreeNotification(this);
        Value->AddControl(this);
    }
    FCurrentToolBarStyler = Value ? Value : FInternalToolBarStyler;
    if (!BeingDestroyed(this) && !ComponentState().Contains(TComponentStateItem::csLoading))
        for (Integer I = 0; I < VazPageCount(); ++I) {
            TCustomRibbonPage* Page = GetVazPages(I);
            for (TVazCustomToolBar* T : Page->VazToolBars()) T->SetParentStyler(T->ParentStyler());
            Page->Invalidate();
        }
    ApplyStylerChange(0);
    if (Value) Value->ApplyStyleToPager(Value->VexonStyle());
}

void TCustomRibbonPager::ReloadHelpButton() {
    FUpdateHelpButtonRes = true;
    UpdateHelpButton();
}

void TCustomRibbonPager::SetLastDroppedCompactBtn(TVazCustomGlowButton* Value) {
    FLastDroppedCompactBtn = Value;
    if (Value) Value->FreeNotification(this);
}

// A pop-up closed by the keyboard clicks nothing under the pointer.
void TCustomRibbonPager::ClickGlowButtonUnderCursor() {
    POINT P;
    TCustomRibbonPage* Page = ActivePage();
    const bool ByKey = std::exchange(FChangeByKeyPress, false);
    if (ComponentState().Contains(TComponentStateItem::csDesigning) || !Page || ByKey) {
        FLastDroppedCompactBtn = nullptr;
        return;
    }
    if (!GetCursorPos(&P)) return;
    auto* Button = dynamic_cast<TVazCustomGlowButton*>(FindControl(WindowFromPoint(P)));
    if (!Button || Button == FLastDroppedCompactBtn || !Page->ContainsControl(Button)) return;
    if (Button->CanFocus()) Button->SetFocus();
    Button->Repaint();
    Button->PerformClick();
}

void TCustomRibbonPager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FLastDroppedCompactBtn) FLastDroppedCompactBtn = nullptr;
    if (AComponent == FToolBarStyler) {
        FToolBarStyler = nullptr;
        FCurrentToolBarStyler = FInternalToolBarStyler;
        if (!BeingDestroyed(this)) SetToolBarStyler(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Page

TCustomRibbonPage::TCustomRibbonPage(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
}

// The page's ground is plain and its toolbars redraw where they move: a resize repaints only the
// strip it uncovers, not every group on the page.
void TCustomRibbonPage::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WindowClass.style &= ~UINT(CS_HREDRAW | CS_VREDRAW);
}

void TCustomRibbonPage::SetParent(TWinControl* AParent) {
    TCustomControl::SetParent(AParent);
    if (auto* Pager = dynamic_cast<TCustomRibbonPager*>(AParent)) FVazToolBarPager = Pager;
    else if (auto* Window = dynamic_cast<TCustomMinimizedRibbonWindow*>(AParent)) FVazToolBarPager = Window->FVazToolBarPager;
    else FVazToolBarPager = nullptr;
}

void TCustomRibbonPage::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_CONTROLCHANGE) {
        auto* Control = reinterpret_cast<TControl*>(Message.WParam);
        if (!Message.LParam) ForgetToolBar(Control);
        else if (auto* T = dynamic_cast<TVazCustomToolBar*>(Control)) AddVazToolBar(T);
    }
    TCustomControl::Dispatch(Message);
    if (Message.Msg == WM_SIZE) UpdateAllToolBars();
}

TVazCustomToolBar* TCustomRibbonPage::GetVazToolBars(Integer Index) const {
    return Index >= 0 && Index < VazToolBarCount() ? FVazToolBars[Index] : nullptr;
}

Integer TCustomRibbonPage::IndexOfVazToolBar(TVazCustomToolBar* ToolBar) const {
    const auto It = std::find(FVazToolBars.begin(), FVazToolBars.end(), ToolBar);
    return It == FVazToolBars.end() ? -1 : Integer(It - FVazToolBars.begin());
}

Integer TCustomRibbonPage::AddVazToolBar(TVazCustomToolBar* ToolBar) {
    if (!ToolBar || FCloning || IndexOfVazToolBar(ToolBar) >= 0) return -1;
    FVazToolBars.push_back(ToolBar);
    if (ToolBar->Parent() != this) ToolBar->SetParent(this);
    const bool Quiet = IsLoading() || IsDesigning() || ToolBar->ComponentState().Contains(TComponentStateItem::csLoading);
    if (!Quiet) ToolBar->SetPropertiesLoaded(true);
    ToolBar->SetParentStyler(ToolBar->ParentStyler());
    PositionToolBars();
    if (!Quiet) ToolBar->HookGlowButtonEvents();
    return VazToolBarCount() - 1;
}

void TCustomRibbonPage::InsertVazToolBar(Integer Index, TVazCustomToolBar* ToolBar) {
    if (!ToolBar || FCloning || IndexOfVazToolBar(ToolBar) >= 0) return;
    FVazToolBars.insert(FVazToolBars.begin() + std::clamp(Index, 0, VazToolBarCount()), ToolBar);
    if (ToolBar->Parent() != this) ToolBar->SetParent(this);
    PositionToolBars();
}

void TCustomRibbonPage::MoveVazToolBar(Integer CurIndex, Integer NewIndex) {
    if (FCloning || !GetVazToolBars(CurIndex) || !GetVazToolBars(NewIndex) || CurIndex == NewIndex) return;
    TVazCustomToolBar* T = FVazToolBars[CurIndex];
    FVazToolBars.erase(FVazToolBars.begin() + CurIndex);
    FVazToolBars.insert(FVazToolBars.begin() + NewIndex, T);
    PositionToolBars();
}

void TCustomRibbonPage::RemoveVazToolBar(TVazCustomToolBar* ToolBar) {
    const Integer Index = IndexOfVazToolBar(ToolBar);
    if (FCloning || Index < 0) return;
    FVazToolBars.erase(FVazToolBars.begin() + Index);
    if (ToolBar->Parent() == this && !BeingDestroyed(ToolBar) && !ToolBar->ChangingParent()) ToolBar->SetParent(nullptr);
}

// A control leaving the page may be a toolbar half destroyed already: it is found by address.
void TCustomRibbonPage::ForgetToolBar(TControl* Control) {
    if (FCloning) return;
    std::erase_if(FVazToolBars, [Control](TVazCustomToolBar* T) { return static_cast<TControl*>(T) == Control; });
}

void TCustomRibbonPage::MoveToolBar(TVazCustomToolBar* T, Integer Index) {
    const Integer From = IndexOfVazToolBar(T);
    if (From >= 0) MoveVazToolBar(From, std::clamp(Index, 0, VazToolBarCount() - 1));
}

// Counted whatever the page's visibility, so that an update bracket always closes.
void TCustomRibbonPage::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) PositionToolBars();
}

void TCustomRibbonPage::SetAutoPosition(bool Value) {
    if (Value == FAutoPosition) return;
    FAutoPosition = Value;
    PositionToolBars();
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

Integer TCustomRibbonPage::FreeWidth() {
    Integer Used = PageGap;
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible()) Used += T->Width() + PageGap;
    return ClientWidth() - Used;
}

bool TCustomRibbonPage::CanFit() const {
    return !IsDesigning() && !IsLoading() && FVazToolBarPager && FVazToolBarPager->FAutoCompactToolBars;
}

void TCustomRibbonPage::UpdateAllToolBars() {
    if (!CanFit() || FUpdatingATBPosition) return;
    if (FreeWidth() < 0) ShrinkToolBarsToFit();
    else ExpandToolBarsToFit();
}

void TCustomRibbonPage::ShrinkToolBarsToFit() {
    if (!CanFit() || FUpdatingATBPosition) return;
    {
        TScopeGuard Done([this, Old = std::exchange(FUpdatingATBPosition, true)] { FUpdatingATBPosition = Old; });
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
                if (-FreeWidth() == Over) break;  // a step that gained nothing would come back forever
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

void TCustomRibbonPage::ExpandToolBarsToFit() {
    if (!CanFit() || FUpdatingATBPosition) return;
    {
        TScopeGuard Done([this, Old = std::exchange(FUpdatingATBPosition, true)] { FUpdatingATBPosition = Old; });
        TVazToolBarList List;
        GetToolBarsLeftToRight(List);
        for (Integer Room = FreeWidth(); Room > 0; Room = FreeWidth()) {
            const auto Expandable = std::find_if(List.begin(), List.end(), [Room](TVazCustomToolBar* T) {
                return T->IsCompact() && T->IsAutoCompact() && T->GetExpandedWidth() - T->GetCompactWidth() + PageGap <= Room;
            });
            if (Expandable != List.end()) {
                (*Expandable)->InternalSetCompact(false);
                if (FreeWidth() == Room) break;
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
            if (FreeWidth() == Room) break;
        }
    }
    PositionToolBars();
}

// ---------------------------------------------------------------------------------------------
// Key-tip mode of the page's toolbars

void TCustomRibbonPage::ShowToolBarShortCutHints() {
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible() && T->Enabled()) T->ShowShortCutHints();
    FToolBarShortCutShowing = true;
    FShortCutChars.clear();
}

void TCustomRibbonPage::HideToolBarShortCutHints() {
    for (TVazCustomToolBar* T : FVazToolBars)
        if (T->Visible()) T->HideShortCutHints();
    FToolBarShortCutShowing = false;
    FShortCutChars.clear();
}

bool TCustomRibbonPage::HandleToolBarShortCutKey(const String& Chars) {
    Integer Count = 0;
    for (TVazCustomToolBar* T : TVazToolBarList(FVazToolBars))
        if (T->Visible() && T->SelectShortCutHint(Chars, Count)) return true;
    if (Count == 0) {
        FToolBarShortCutShowing = false;
        MessageBeep(0);
    }
    return false;
}

void TCustomRibbonPage::GetToolBarsLeftToRight(TVazToolBarList& List) const {
    List.clear();
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* T = dynamic_cast<TVazToolBar*>(Controls(I)); T && (T->Visible() || IsDesigning())) List.push_back(T);
    std::stable_sort(List.begin(), List.end(), [](auto* A, auto* B) { return A->Left() < B->Left(); });
}

void TCustomRibbonPage::PositionToolBars() {
    if (!FAutoPosition || FUpdatingATBPosition || IsLoading() || FUpdateCount > 0) return;
    TScopeGuard Done([this, Old = std::exchange(FUpdatingATBPosition, true)] { FUpdatingATBPosition = Old; });
    const bool Floating = dynamic_cast<TCustomMinimizedRibbonWindow*>(Parent()) != nullptr;
    Integer X = 3;
    for (TVazCustomToolBar* T : FVazToolBars) {
        if (!IsDesigning() && (!T->Visible() || T->Width() <= 0)) continue;
        T->SetBounds(X, 3, T->Width(), Height() - 6);
        if (Floating && T->CompactButton()) {
            T->CompactButton()->SetHeight(T->Height());
            if (T->SelfClone()) T->SelfClone()->SetHeight(T->Height());
        }
        X += T->Width() + 3;
    }
}

// ---------------------------------------------------------------------------------------------
// Minimised ribbon and quick access toolbar

TCustomMinimizedRibbonWindow::TCustomMinimizedRibbonWindow(TComponent* AOwner) : TCustomForm(AOwner) {}

bool TCustomMinimizedRibbonWindow::CanHideOnDeactivate() {
    return CloseQuery() && FHideOnDeActivate && !(FVazToolBarPager && FVazToolBarPager->FBlockHide);
}

TCustomRibbonQuickAccessBar::TCustomRibbonQuickAccessBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
}

void TCustomRibbonQuickAccessBar::SetImages(TCustomImageList* Value) {
    FImages = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomRibbonQuickAccessBar::SetDisabledImages(TCustomImageList* Value) {
    FDisabledImages = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomRibbonQuickAccessBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FDisabledImages) FDisabledImages = nullptr;
}

void TCustomRibbonQuickAccessBar::SetButtonOffSet(TVazCustomToolBarButton* Button) { Button->FOffSet = 1; }
void TCustomRibbonQuickAccessBar::AdjustControlSize(TVazCustomToolBarControl* Control) { Control->AdjustSize(); }

TCustomVazToolBarStyler* TCustomRibbonQuickAccessBar::GetToolBarStyler() const {
    auto* Pager = dynamic_cast<TCustomRibbonPager*>(Parent());
    return Pager ? Pager->CurrentToolBarStyler() : nullptr;
}

// ---------------------------------------------------------------------------------------------

TCustomRibbonPage* HostPage(const TVazCustomToolBar* T) {
    TWinControl* Parent = T->Parent();
    if (dynamic_cast<TCompactWindow*>(Parent) && T->SelfClone()) Parent = T->SelfClone()->Parent();
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent);
    if (Page && !dynamic_cast<TCustomRibbonPager*>(Page->Parent()) && Page->FSelfClone) Page = Page->FSelfClone;
    return Page;
}

TCustomRibbonPager* HostPager(const TVazCustomToolBar* T) {
    TCustomRibbonPage* Page = HostPage(T);
    return Page ? dynamic_cast<TCustomRibbonPager*>(Page->Parent()) : nullptr;
}
