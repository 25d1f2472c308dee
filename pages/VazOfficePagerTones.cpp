// Colour tones, the look values that follow the mode, the DPI scale and the look setters.
#include "pages/VazOfficePagerPrivate.h"

using namespace VazOfficePagerPrivate;

void TVazOfficePager::SetColorTones(TColorTones ATones) {
    FTones = ATones;
    FItones = true;
    FTabRoundEdges = FShow3D = FShadow = false;
    if (!FPageAppearance) FPageAppearance = std::make_unique<TVistaBackground>();
    FPageAppearance->SetColor(ATones.Background.BrushColor);
    FPageAppearance->SetBorderColor(ATones.Selected.BorderColor);
    FPageAppearance->SetColorTo(clNone);
    FPageAppearance->SetColorMirror(clNone);
    FPageAppearance->SetColorMirrorTo(clNone);

    if (!FTabAppearance) FTabAppearance = std::make_unique<TTabAppearance>();
    TTabAppearance* T = FTabAppearance.get();
    T->ClearColors();
    T->BackGround()->SetColor(ATones.Selected.BrushColor);
    T->BackGround()->SetColorTo(clNone);
    T->SetColor(ATones.Selected.BrushColor);
    T->SetTextColor(ATones.Background.TextColor);
    T->SetColorSelected(ATones.Background.BrushColor);
    T->SetBorderColorSelected(ATones.Background.BrushColor);
    T->SetTextColorSelected(ATones.Background.TextColor);
    T->SetColorHot(ATones.Hover.BrushColor);
    T->SetBorderColorHot(ATones.Hover.BorderColor);
    T->SetTextColorHot(ATones.Hover.TextColor);
    T->SetColorDisabled(ATones.Disabled.BrushColor);
    T->SetBorderColorDisabled(ATones.Disabled.BorderColor);
    T->SetTextColorDisabled(ATones.Disabled.TextColor);
    T->SetBorderColorSelectedHot(T->BorderColorSelected());
    T->Font()->SetName(GetDefaultFontName());

    if (!FGlowButtonAppearance) FGlowButtonAppearance = std::make_unique<TGlowButtonAppearance>();
    TGlowButtonAppearance* G = FGlowButtonAppearance.get();
    ClearGlowButtonAppearance(G);
    G->SetColor(ATones.Background.BrushColor), G->SetColorMirror(ATones.Background.BrushColor);
    G->SetColorTo(clNone), G->SetBorderColor(clNone), G->SetColorMirrorTo(clNone);
    G->SetColorHot(ATones.Hover.BrushColor), G->SetColorMirrorHot(ATones.Hover.BrushColor);
    G->SetColorHotTo(clNone), G->SetColorMirrorHotTo(clNone);
    G->SetBorderColorHot(ATones.Hover.BorderColor), G->SetTextColorHot(ATones.Hover.TextColor);
    G->SetTextColorDown(ATones.Selected.TextColor);
    G->SetColorDown(ATones.Selected.BrushColor), G->SetColorMirrorDown(ATones.Selected.BrushColor);
    G->SetColorDownTo(clNone), G->SetColorMirrorDownTo(clNone);
    G->SetBorderColorDown(ATones.Selected.BorderColor);
    for (auto Setter : {&TGlowButtonAppearance::SetColorDisabled, &TGlowButtonAppearance::SetColorDisabledTo,
                        &TGlowButtonAppearance::SetColorMirrorDisabled, &TGlowButtonAppearance::SetColorMirrorDisabledTo})
        (G->*Setter)(clSilver);

    AlignPages();
    UpdateButtons();
    SetPageCachesValid(false);
    RepaintPagerAndActivePage();
}

bool TVazOfficePager::GetShow3D() const { return FItones ? FShow3D : FCurrentOfficePagerStyler->Show3D(); }

bool TVazOfficePager::GetShowShadow() const { return FItones ? FShadow : FCurrentOfficePagerStyler->ShowShadow(); }

void TVazOfficePager::TabSettingsChanged(TObject*) {
    FCaptionWidths.clear();
    SetPageCachesValid(false);
    AlignPages();
    UpdateButtons();
    UpdateTabScroller();
    UpdateMultiLine();
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetTabPosition(TTabPosition Value) {
    if (FTabPosition == Value) return;
    FTabPosition = Value;
    SetPageCachesValid(false);
    AlignPages();
    UpdateTabScroller();
    UpdateMultiLine();
    RepaintPagerAndActivePage();
    delete std::exchange(FArrow, nullptr);
}

void TVazOfficePager::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetPageMargin(Integer Value) {
    if (FPageMargin == Value) return;
    FPageMargin = Value;
    UpdateTabScroller();
    UpdateMultiLine();
    Invalidate();
}

void TVazOfficePager::SetRotateTabLeftRight(bool Value) {
    if (FRotateTabLeftRight == Value) return;
    if (!Value && FMultiLine) {
        Refuse("RotateTabLeftRight must be True with MultiLine.");
        return;
    }
    FRotateTabLeftRight = Value;
    UpdateTabScroller();
    RepaintPagerAndActivePage();
}

void TVazOfficePager::ChangeScale(Integer M, Integer D) {
    TCustomControl::ChangeScale(M, D);
    FDPIScale = 1.0f;
    auto* Form = dynamic_cast<TForm*>(GetParentForm(this));
    if (Form && Form->Scaled()) {
        if (TMonitor* Monitor = Form->Monitor()) FDPIScale = Monitor->PixelsPerInch() / 96.0f;
    } else if (FFormScaled) {
        FDPIScale = CalcDCDPIScale(Canvas()->Handle(), true);
        if (FDPIScale == 0) FDPIScale = 1.0f;
    }
    FTabSettings->FDPIScale = FDPIScale;
    FButtonSettings->FDPIScale = FDPIScale;
    FCaptionWidths.clear();
}
