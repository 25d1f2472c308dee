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
    TVazGlowButton* Button = Page->FindCompactButton(WindowFromPoint(P));
    if (!Button || Button == FLastDroppedCompactBtn) return;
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
    if (Message.Msg == WM_SIZE) {
        if (Width() < FOldWidth) ShrinkToolBarsToFit();
        else if (Width() > FOldWidth) ExpandToolBarsToFit();
        FOldWidth = Width();
    }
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

// Each pass takes one step; a row has far fewer steps than this. The cap only ends a step that
// another undoes (a shrink leaving exactly no room, then a grow).
constexpr Integer MaxFitPasses = 256;

// A button step of a toolbar: the width it needs (grow) or gains (shrink), and its kind (grow: 1
// small to medium, 2 medium to large; shrink: 1 large to medium, 0 medium to small).
struct TButtonStep {
    TVazCustomToolBar* ToolBar = nullptr;
    Integer Size = 0;
    Byte Kind = 0;
};

bool GrowOrShrinkCandidate(TVazCustomToolBar* T, bool Resizing) {
    return T->Visible() && (!Resizing || T->Width() > 0) && !T->IsCompact() && T->PropertiesLoaded();
}

// Free: only steps narrower than it count (0: any). Later candidates win a larger step of the same
// kind, and small to medium beats medium to large.
template <typename Range>
TButtonStep ChooseGrowStep(const Range& Order, bool Resizing, Integer Free) {
    TButtonStep Chosen;
    for (TVazCustomToolBar* T : Order) {
        if (!GrowOrShrinkCandidate(T, Resizing)) continue;
        Byte Kind = 0;
        const Integer W = T->MeasureGrowButtons(Kind);
        if (W <= 0 || (Free > 0 && W >= Free)) continue;
        if (!Chosen.ToolBar || (W > Chosen.Size && Kind == Chosen.Kind) || (Kind == 1 && Chosen.Kind == 2))
            Chosen = {T, W, Kind};
    }
    return Chosen;
}

// From the right: a later candidate wins a smaller gain of the same kind (or, with ByNeed, any one
// of that kind while the chosen gain is short of Need), and large to medium beats medium to small.
TButtonStep ChooseShrinkStep(const TVazToolBarList& L, bool Resizing, Integer Need, bool ByNeed) {
    TButtonStep Chosen;
    for (auto It = L.rbegin(); It != L.rend(); ++It) {
        if (!GrowOrShrinkCandidate(*It, Resizing)) continue;
        Byte Kind = 0;
        const Integer G = (*It)->MeasureShrinkButtons(Kind);
        if (G <= 0) continue;
        const bool SameKindWins = Kind == Chosen.Kind && (G < Chosen.Size || (ByNeed && Need > Chosen.Size));
        if (!Chosen.ToolBar || SameKindWins || (Kind == 1 && Chosen.Kind == 0)) Chosen = {*It, G, Kind};
    }
    return Chosen;
}

Integer ApplyGrow(const TButtonStep& S) {
    Byte Kind = S.Kind;
    return S.ToolBar->GrowButtons(Kind, true);
}

Integer ApplyShrink(const TButtonStep& S) {
    Byte Kind = S.Kind;
    return S.ToolBar->ShrinkButtons(Kind, true);
}

}  // namespace

Integer TCustomRibbonPage::FreeWidth(const TVazToolBarList& L) {
    const TVazCustomToolBar* Last = L.back();
    return ClientWidth() - (Last->Left() + Last->Width()) - 2;
}

bool TCustomRibbonPage::CanFit() const {
    return !IsDesigning() && !IsLoading() && (!FVazToolBarPager || FVazToolBarPager->FAutoCompactToolBars);
}

void TCustomRibbonPage::RepeatFitPass(bool (TCustomRibbonPage::*Pass)(const TVazToolBarList&)) {
    if (!CanFit() || FUpdatingATBPosition) return;
    for (Integer I = 0; I < MaxFitPasses; ++I) {
        PositionToolBars();
        TVazToolBarList L;
        GetToolBarsLeftToRight(L);
        if (L.empty()) return;
        TScopeGuard Done([this, Old = std::exchange(FUpdatingATBPosition, true)] { FUpdatingATBPosition = Old; });
        if (!(this->*Pass)(L)) break;
    }
    PositionToolBars();
}

// The first auto-collapsed toolbar from the left comes back when the room holds it.
bool TCustomRibbonPage::ExpandFirstAutoCompact(const TVazToolBarList& L, bool Resizing, Integer Free, bool& Found) {
    const auto It = std::find_if(L.begin(), L.end(), [Resizing](TVazCustomToolBar* T) {
        return T->Visible() && (!Resizing || T->Width() > 0) && T->IsCompact() && T->IsAutoCompact();
    });
    Found = It != L.end();
    if (!Found || Free < (*It)->GetExpandedWidth() - (*It)->GetCompactWidth() + GetBorderIndent()) return false;
    (*It)->InternalSetCompact(false);
    return !(*It)->IsCompact();
}

// The rightmost toolbar that can still collapse does.
TVazCustomToolBar* TCustomRibbonPage::CollapseRightmost(const TVazToolBarList& L, bool Resizing) {
    const auto It = std::find_if(L.rbegin(), L.rend(), [Resizing](TVazCustomToolBar* T) { return GrowOrShrinkCandidate(T, Resizing); });
    if (It == L.rend()) return nullptr;
    (*It)->InternalSetCompact(true);
    return (*It)->IsCompact() ? *It : nullptr;
}

void TCustomRibbonPage::UpdateAllToolBars() { RepeatFitPass(&TCustomRibbonPage::UpdateAllToolBarsPass); }
void TCustomRibbonPage::ShrinkToolBarsToFit() { RepeatFitPass(&TCustomRibbonPage::ShrinkPass); }
void TCustomRibbonPage::ExpandToolBarsToFit() { RepeatFitPass(&TCustomRibbonPage::ExpandPass); }

bool TCustomRibbonPage::UpdateAllToolBarsPass(const TVazToolBarList& L) {
    Integer Free = FreeWidth(L);
    if (Free > 0) {
        bool Found = false;
        const bool Expanded = ExpandFirstAutoCompact(L, false, Free, Found);
        if (Found) return Expanded;
        const TButtonStep Grow = ChooseGrowStep(TVazToolBarList(L.rbegin(), L.rend()), false, Free);
        if (!Grow.ToolBar) return false;
        Free -= ApplyGrow(Grow);
        return Free > 0;
    }
    const Integer Need = -Free;
    if (const TButtonStep Shrink = ChooseShrinkStep(L, false, Need, true); Shrink.ToolBar) {
        ApplyShrink(Shrink);
        return true;
    }
    return Need > 0 && CollapseRightmost(L, false);
}

bool TCustomRibbonPage::ExpandPass(const TVazToolBarList& L) {
    Integer Free = FreeWidth(L);
    if (Free <= 0) return false;
    bool Found = false;
    const bool Expanded = ExpandFirstAutoCompact(L, true, Free, Found);
    if (Found) return Expanded;
    const TButtonStep Grow = ChooseGrowStep(L, true, 0);
    if (!Grow.ToolBar || Grow.Size >= Free) return false;
    Free -= ApplyGrow(Grow);
    return Free > 0;
}

bool TCustomRibbonPage::ShrinkPass(const TVazToolBarList& L) {
    const Integer Free = FreeWidth(L);
    if (Free > 0) return false;
    const Integer Need = -Free;
    if (const TButtonStep Shrink = ChooseShrinkStep(L, true, Need, false); Shrink.ToolBar)
        return Need - ApplyShrink(Shrink) > 0;
    if (Need <= 0) return false;
    TVazCustomToolBar* Collapsed = CollapseRightmost(L, true);
    if (Collapsed) Collapsed->SetCompactSmallest(true);
    return Collapsed != nullptr;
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

TVazGlowButton* TCustomRibbonPage::FindCompactButton(HWND Handle) const {
    if (IsDesigning() || !Handle) return nullptr;
    for (TVazCustomToolBar* T : FVazToolBars)
        if (TVazGlowButton* B = T->CompactButton(); T->IsCompact() && B && B->HandleAllocated() && B->Handle() == Handle) return B;
    return nullptr;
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
