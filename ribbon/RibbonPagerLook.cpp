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
    if (Code == 11 || FCaptionCloseBtn) UpdateCaptionButtons(true);
    UpdateShapeButtonColor();
    UpdateHelpButton();
    BuildExpandCollapseButton();
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->ApplyStylerChange(Code);
        FQuickAccessToolBar->UpdateAppIcon();
    }
    if (!FItones) LeaveFlatLook();
    RemeasureTabs();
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

// The caption's own height change below fires this again and clears HeightUpdate: it is read first.
void TVazToolBarPager::CaptionChanged(TObject*) {
    const bool HeightUpdate = FCaption->HeightUpdate();
    UpdateCaptionHeight();
    UpdateAllPageBounds();
    UpdateCaptionButtons(true);
    if (!ComponentState().Contains(TComponentStateItem::csLoading) && HeightUpdate)
        SetHeight(FCaption->Visible() ? FDesignedHeight : FDesignedHeight - FCaption->Height());
    if (FIsAeroVista && FCaptionLayer && !Designing() && !Loading()) FCaptionLayer->Invalidate();
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->SetLeft(FQuickAccessToolBar->Left() + 1);
        FQuickAccessToolBar->SetLeft(FQuickAccessToolBar->Left() - 1);
    }
    Invalidate();
}

// The pager's height follows a change of the tab height; other settings leave it alone.
void TVazToolBarPager::TabSettingsChanged(TObject*) {
    FDefTabMargin = Integer(Round(FTabSettings->StartMargin() * ToolBarDPIScale));
    const Integer Delta = FTabSettings->Height() - std::exchange(FLastTabHeight, FTabSettings->Height());
    if (!ComponentState().Contains(TComponentStateItem::csLoading) && Delta != 0) {
        FDesignedHeight += Delta;
        SetHeight(Height() + Delta);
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
    RemeasureTabs();
    Invalidate();
    if (!Parent() || !Parent()->HandleAllocated()) return;
    Resize();
    SendMessage(Parent()->Handle(), WM_ACTIVATE, 0, 0);
    SendMessage(Parent()->Handle(), WM_ACTIVATE, 1, 1);
}

// The caption layer follows the caption also before the pager has its window: a form made in code
// is scaled, children first, before it shows. Both do nothing off glass.
void TVazToolBarPager::Resize() {
    TCustomRibbonPager::Resize();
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

void TVazToolBarPager::ClearOfficeTones() {
    FOffice2013 = false;
    FGroupStyle = TGroupStyle::gsClassic;
    FItones = false;
    if (auto* Button = dynamic_cast<TWinControl*>(FindAppButton()); Button && Button->HandleAllocated())
        SendMessage(Button->Handle(), ToolBarMessages().TBSetOffice2013, 0, 0);
    RemeasureTabs();
}

// On glass the pager leaves a notch in its top-right corner where the form's own caption
// buttons show.
void TVazToolBarPager::UpdateGlassRegion() {
    if (!FIsAeroVista || !HandleAllocated()) return;
    if (FRegionSet) ClearGlassRegion();
    const TRect Notch = GlassButtonsBlock(130);
    const Integer W = Width();
    const POINT Points[] = {{0, 0}, {Notch.Left, 0}, {Notch.Left, Notch.Bottom}, {W, Notch.Bottom},
                            {W, Height()}, {0, Height()}, {0, 0}};
    SetWindowRgn(Handle(), CreatePolygonRgn(Points, 7, WINDING), TRUE);
    FRegionSet = true;
}

void TVazToolBarPager::ClearGlassRegion() {
    if (HandleAllocated()) SetWindowRgn(Handle(), nullptr, TRUE);
    FRegionSet = false;
}
