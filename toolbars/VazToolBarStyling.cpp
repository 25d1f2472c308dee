// How toolbars and dock panels pick their styler and follow its changes.
#include "toolbars/VazToolBar.h"

#include "controls/VazGlowButton.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbars/ToolBarsTesting.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBarContainer.h"
#include "toolbars/VazToolBarButtons.h"

TCustomVazToolBarStyler* CreateInternalStyler(TComponent* Owner, TCustomControl* Client) {
    auto* Styler = new TCustomVazToolBarStyler(Owner);
    Styler->SetName("InternalStyler");
    Styler->SetSubComponent(true);
    Styler->AddControl(Client);
    return Styler;
}

namespace {

size_t ItemsStyled = 0;

bool BeingDestroyed(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

// On a pager's page (also one shown by the minimised ribbon): the pager's styler, never one that
// is going.
TCustomVazToolBarStyler* PagerStyler(const TControl* T) {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(T->Parent());
    if (!Page || !Page->Parent()) return nullptr;
    auto* Pager = dynamic_cast<TCustomRibbonPager*>(Page->Parent());
    if (auto* Window = dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent())) Pager = Window->FVazToolBarPager;
    if (!Pager || BeingDestroyed(Pager)) return nullptr;
    for (TCustomVazToolBarStyler* S : {Pager->CurrentToolBarStyler(), Pager->InternalToolBarStyler()})
        if (S && !BeingDestroyed(S)) return S;
    return nullptr;
}

}  // namespace

size_t ToolBarItemsStyled() { return ItemsStyled; }

// ---------------------------------------------------------------------------------------------
// Toolbar

void TVazCustomToolBar::SetToolBarStyler(TCustomVazToolBarStyler* Value) {
    if (Value && Value == FToolBarStyler) return;
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
    FToolBarStyler = Value;
    if (FParentStyler && FLastDock && !BeingDestroyed(FLastDock) && FLastDock->CurrentToolBarStyler() &&
        !BeingDestroyed(FLastDock->CurrentToolBarStyler()))
        FToolBarStyler = FLastDock->CurrentToolBarStyler();
    if (TCustomVazToolBarStyler* S = FParentStyler ? PagerStyler(this) : nullptr) FToolBarStyler = S;
    if (FToolBarStyler) {
        if (FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->FreeNotification(this);
        FCurrentToolBarStyler = FToolBarStyler;
        FCurrentToolBarStyler->AddControl(this);
    } else {
        FCurrentToolBarStyler = FInternalToolBarStyler;
    }
    if (Parent()) ApplyGlowButtonStyle();
    Invalidate();
}

void TVazCustomToolBar::SetParentStyler(bool Value) {
    if (!Value && Value == FParentStyler) return;
    FParentStyler = Value;
    SetToolBarStyler(nullptr);
}

void TVazCustomToolBar::SetHideDragGrip(bool Value) {
    if (Value == FHideDragGrip) return;
    FHideDragGrip = Value;
    Relayout();
}

void TVazCustomToolBar::ApplyStylerChange(Integer Code) {
    SetColor(FCurrentToolBarStyler->Color()->Color());
    if (Code == 2 || Code == 7) ApplyGlowButtonStyle();
    UpdateCompactButtonAppearance();
    // A new grip style changes the room the items have.
    if (Code == 5) Relayout();
    // A new menu styler brings the font menu buttons measure their captions in.
    if (Code == 6 && !ComponentState().Contains(TComponentStateItem::csLoading))
        for (TControl* C : FATBControls)
            if (auto* Button = dynamic_cast<TVazToolBarMenuButton*>(C)) Button->AdjustSize();
    // Containers are windows of their own: they paint with the styler's container look.
    for (TControl* C : FATBControls)
        if (dynamic_cast<IVazToolBarContainer*>(C)) C->Invalidate();
    Invalidate();
}

void TVazCustomToolBar::ApplyGlowButtonStyle() {
    for (TControl* C : FATBControls) ApplyItemStyle(C);
}

// Glow buttons that do not keep their own appearance take the styler's; other styleable items
// take its preset.
void TVazCustomToolBar::ApplyItemStyle(TControl* C) {
    ++ItemsStyled;
    TCustomVazToolBarStyler* Styler = FCurrentToolBarStyler;
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C); Glow && !Glow->UseAppearance()) {
        Glow->Appearance()->Assign(Styler->GlowButtonAppearance());
        Glow->PutLookInk(Glow->Appearance()->TextColor());
        return;
    }
    const TVexonStyle Style = Styler->VexonStyle();
    if (Style == TVexonStyle::tsCustom) return;
    if (dynamic_cast<IVexonStyleEx*>(Styler)) {
        if (auto* Ex = dynamic_cast<IVexonStyleEx*>(C)) Ex->SetComponentStyleAndAppColor(Style, clNone);
    } else if (dynamic_cast<IVexonStyle*>(Styler)) {
        if (auto* Plain = dynamic_cast<IVexonStyle*>(C)) Plain->SetComponentStyle(Style);
    }
}

// A ribbon page gives its toolbars the pager's colour tones and takes them back.
void TVazCustomToolBar::ApplyColorTones() {
    TCustomRibbonPager* Pager = HostPager(this);
    if (!Pager || !Pager->FItones || IsEmptyTones(MetroTones)) return;
    for (TControl* C : FATBControls)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->SetColorTones(MetroTones);
    for (TVazCustomGlowButton* Glow : ContainedGlowButtons()) Glow->SetColorTones(MetroTones);
}

void TVazCustomToolBar::RevertColorTones() {
    for (TControl* C : FATBControls)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->SetTransparent(true);
    for (TVazCustomGlowButton* Glow : ContainedGlowButtons()) Glow->SetTransparent(true);
}

std::vector<TVazCustomGlowButton*> TVazCustomToolBar::ContainedGlowButtons() const {
    std::vector<TVazCustomGlowButton*> Result;
    for (TControl* C : FATBControls)
        if (auto* Container = dynamic_cast<TVazToolBarContainer*>(C))
            for (Integer I = 0; I < Container->ControlCount(); ++I)
                if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Container->Controls(I))) Result.push_back(Glow);
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Dock panel

void TVazDockPanel::SetToolBarStyler(TCustomVazToolBarStyler* Value) {
    if (Value && Value == FToolBarStyler) return;
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
    FToolBarStyler = Value;
    if (Value) {
        Value->FreeNotification(this);
        FCurrentToolBarStyler = Value;
        Value->AddControl(this);
    } else {
        FCurrentToolBarStyler = FInternalToolBarStyler;
    }
    if (!Destroying() && !IsLoading())
        for (TVazCustomToolBar* T : FToolBars) T->SetParentStyler(T->ParentStyler());
    SetColor(FCurrentToolBarStyler->DockColor()->Color());
    Invalidate();
}

void TVazDockPanel::ApplyStylerChange(Integer) {
    SetColor(FCurrentToolBarStyler->DockColor()->Color());
    Invalidate();
}
