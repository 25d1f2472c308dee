// The ribbon pager's reactions to its styler, the look switches and its companions' changes.
#include "ribbon/RibbonPager.h"

#include "ribbon/RibbonForm.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

void TVazToolBarPager::ApplyStylerChange(Integer Code) {
    Invalidate();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
    if (FToolBarStyler) {
        for (TVazGlowButton* Button : {FCaptionMinBtn, FCaptionMaxBtn, FCaptionCloseBtn, FHelpBtn, FExpCollapsBtn, FMDICloseBtn,
                                       FMDIMinBtn, FMDIMaxBtn}) {
            if (!Button) continue;
            Button->Appearance()->Assign(FToolBarStyler->GlowButtonAppearance());
            Button->Invalidate();
        }
        if (!FIsAeroVista && FIsWin7) ApplyRedCloseLook(FCaptionCloseBtn);
    }
    if (Code == 11) UpdateCaptionButtons(true);
    UpdateShapeButtonColor();
    UpdateHelpButton();
    BuildExpandCollapseButton();
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->ApplyStylerChange(Code);
        FQuickAccessToolBar->UpdateAppIcon();
    }
    if (!FItones) LeaveFlatLook();
}

// The close button of a caption without glass glows red.
void TVazToolBarPager::ApplyRedCloseLook(TVazCustomGlowButton* Button) {
    if (!Button) return;
    TGlowButtonAppearance* A = Button->Appearance();
    A->SetColorHot(TColor(0x8384FF));
    A->SetColorHotTo(TColor(0x8384FF));
    A->SetColorMirrorHot(TColor(0x7373F1));
    A->SetColorMirrorHotTo(TColor(0x6261E3));
    A->SetBorderColorHot(TColor(0x3D3D9B));
    for (auto Set : {&TGlowButtonAppearance::SetColorDown, &TGlowButtonAppearance::SetColorDownTo,
                     &TGlowButtonAppearance::SetColorMirrorDown, &TGlowButtonAppearance::SetColorMirrorDownTo})
        (A->*Set)(TColor(0x6666FF));
    A->SetBorderColorDown(TColor(0x363689));
}

bool TVazToolBarPager::Win7ScenicRibbon() const { return GetScenicRibbonFlag(); }

void TVazToolBarPager::SetWin7ScenicRibbon(bool Value) {
    SetScenicRibbonFlag(Value);
    const Integer Style = FToolBarStyler ? Integer(FToolBarStyler->NewVexonStyle()) : -1;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* WinStyle = dynamic_cast<IWinStyle*>(Controls(I))) WinStyle->ChangeStyle(Value, Style);
    ApplyStylerChange(11);
    const bool Reframe = FTabSettings->Glass() && FIsAeroVista && Value && !Designing() && !Loading() && Parent() &&
                         Parent()->HandleAllocated();
    if (Reframe) {
        Resize();
        PostMessage(Parent()->Handle(), WM_ACTIVATE, 0, 0);
        PostMessage(Parent()->Handle(), WM_ACTIVATE, 1, 1);
    }
    SetBounds(Left(), Top(), Width() + 1, Height());
    SetBounds(Left(), Top(), Width() - 1, Height());
}

bool TVazToolBarPager::IsGlassActive(bool CheckMaximized) const {
    const bool Result = FTabSettings->Glass() && FIsAeroVista && GetScenicRibbonFlag() && !Designing() &&
                        FGroupStyle != TGroupStyle::gsWindows8;
    if (!Result || !CheckMaximized) return Result;
    const bool Maximized = GetFormWindowState() == TWindowState::wsMaximized;
    if (FIsAeroVista && Maximized && FIsWin7 && FTabSettings->Glass() && !Designing() && FTabBackGroundShaded) return true;
    return ParentForm() && !Maximized;
}

TWindowState TVazToolBarPager::GetFormWindowState() const {
    TCustomForm* Form = ParentForm();
    return Form ? Form->WindowState() : TWindowState::wsNormal;
}

bool TVazToolBarPager::GetShow3D() const { return FItones ? FShow3D : FCurrentToolBarStyler->Show3D(); }
bool TVazToolBarPager::GetShadow() const { return FItones ? FShadow : FCurrentToolBarStyler->ShowShadow(); }

void TVazToolBarPager::UpdateShapeButtonColor() {
    TControl* Button = FindAppButton();
    if (!Button) return;
    Button->Invalidate();
    if (FIsAeroVista) Button->SetColor(TabBackgroundColor());
}

// ---------------------------------------------------------------------------------------------
// The companions' changes

void TVazToolBarPager::UpdateCaptionHeight() {
    if (!Designing() && FCaption->Height() != ScaledPageCaptionHeight) FCaption->SetHeight(ScaledPageCaptionHeight);
}

void TVazToolBarPager::CaptionChanged(TObject*) {
    UpdateCaptionHeight();
    UpdateAllPageBounds();
    UpdateCaptionButtons(true);
    if (!ComponentState().Contains(TComponentStateItem::csLoading) && FCaption->HeightUpdate())
        SetHeight(FCaption->Visible() ? FDesignedHeight : FDesignedHeight - FCaption->Height());
    if (FIsAeroVista && FCaptionLayer && !Designing() && !Loading()) FCaptionLayer->Invalidate();
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->SetLeft(FQuickAccessToolBar->Left() + 1);
        FQuickAccessToolBar->SetLeft(FQuickAccessToolBar->Left() - 1);
    }
    Invalidate();
}

// Every change of the settings moves the pager's height by the tab height's distance from 26.
void TVazToolBarPager::TabSettingsChanged(TObject*) {
    FDefTabMargin = Integer(Round(FTabSettings->StartMargin() * ToolBarDPIScale));
    if (!ComponentState().Contains(TComponentStateItem::csLoading)) {
        FDesignedHeight += FTabSettings->Height() - 26;
        SetHeight(Height() + FTabSettings->Height() - 26);
    }
    if (FTabSettings->Glass() && FIsAeroVista && !FTabBackGroundShaded) FTabBackGroundShaded = true;
    UpdateAllPageBounds();
    UpdateTabMetrics();
    if (FQuickAccessToolBar) FQuickAccessToolBar->Invalidate();
    Invalidate();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
}

void TVazToolBarPager::TabSettingsGlassChanged(TObject*) {
    if (Designing() || Loading()) return;
    if (FTabSettings->Glass() && FIsAeroVista && !FTabBackGroundShaded) FTabBackGroundShaded = true;
    Invalidate();
    if (!Parent() || !Parent()->HandleAllocated()) return;
    Resize();
    SendMessage(Parent()->Handle(), WM_ACTIVATE, 0, 0);
    SendMessage(Parent()->Handle(), WM_ACTIVATE, 1, 1);
}

void TVazToolBarPager::Resize() {
    TCustomRibbonPager::Resize();
    if (!HandleAllocated() || !FIsAeroVista) return;
    UpdateGlassRegion();
    UpdateCaptionLayer();
}

void TVazToolBarPager::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    Invalidate();
}

void TVazToolBarPager::SetBrandingPicture(TGDIPPicture* Value) {
    FIBrandingPicture->Assign(Value);
    Invalidate();
}

String TVazToolBarPager::Version() const { return VersionText(GetVersionNr()); }

// The glass region and clearing the Office tones belong to the look switches still to come.
void TVazToolBarPager::ClearOfficeTones() {}
void TVazToolBarPager::UpdateGlassRegion() {}
void TVazToolBarPager::ClearGlassRegion() {}
