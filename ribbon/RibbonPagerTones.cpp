// The ribbon pager's colour tones and flat looks: the sets it builds from a few colours, and the
// flat state it enters and leaves with them.
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

using enum TComponentStateItem;

// FItonesBeingSet for the length of one tones call, whichever way it leaves.
class TTonesGuard {
public:
    explicit TTonesGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TTonesGuard() { FFlag = false; }
    TTonesGuard(const TTonesGuard&) = delete;
    TTonesGuard& operator=(const TTonesGuard&) = delete;

private:
    bool& FFlag;
};

void SendToAppButton(TControl* Button, Word Message, WPARAM WParam) {
    if (Button && Message) Button->Perform(Message, WParam, 0);
}

void SetPageColours(TVistaBackground* Page, TColor Color, TColor Border) {
    Page->SetColor(Color);
    Page->SetBorderColor(Border);
    Page->SetColorTo(clNone);
    Page->SetColorMirror(clNone);
    Page->SetColorMirrorTo(clNone);
}

void SetToolBarColours(TToolBarAppearance* ToolBar, TColor Color, TColor Border) {
    ToolBar->Color()->SetColor(Color);
    ToolBar->Color()->SetColorTo(clNone);
    ToolBar->ColorHot()->SetColor(clNone);
    ToolBar->ColorHot()->SetColorTo(clNone);
    ToolBar->SetBorderColor(Border);
}

// The tab row on Row, the selected tab and the others in their states; the hot border is
// written quietly.
void SetTabColours(TTabAppearance* Tab, TColor Row, TColor Normal, TColor Text, TColor Selected, TColor SelectedBorder,
                   const TColorTone& Hot, const TColorTone& Disabled) {
    Tab->ClearColors();
    Tab->BackGround()->SetColor(Row);
    Tab->BackGround()->SetColorTo(clNone);
    Tab->SetColor(Normal);
    Tab->SetTextColor(Text);
    Tab->SetColorSelected(Selected);
    Tab->SetBorderColorSelected(SelectedBorder);
    Tab->SetColorHot(Hot.BrushColor);
    Tab->SetColorHotTo(clNone);
    TNotifyEvent Quiet = std::exchange(Tab->OnChange, nullptr);
    Tab->SetBorderColorHot(Hot.BorderColor);
    Tab->OnChange = std::move(Quiet);
    Tab->SetColorDisabled(Disabled.BrushColor);
    Tab->SetBorderColorDisabled(Disabled.BorderColor);
    Tab->SetTextColorDisabled(Disabled.TextColor);
}

// The glow buttons' normal face from Normal and Mirror, hot and pressed from Hover and Down.
void SetGlowColours(TGlowButtonAppearance* Glow, TColor Normal, TColor Mirror, const TColorTone& Hover,
                    const TColorTone& Down) {
    ClearGlowButtonAppearance(Glow);
    Glow->SetColor(Normal);
    Glow->SetColorTo(clNone);
    Glow->SetBorderColor(clNone);
    Glow->SetColorMirror(Mirror);
    Glow->SetColorMirrorTo(clNone);
    Glow->SetColorHot(Hover.BrushColor);
    Glow->SetColorMirrorHot(Hover.BrushColor);
    Glow->SetColorHotTo(clNone);
    Glow->SetColorMirrorHotTo(clNone);
    Glow->SetBorderColorHot(Hover.BorderColor);
    Glow->SetTextColorHot(Hover.TextColor);
    Glow->SetTextColorDown(Down.TextColor);
    Glow->SetColorDown(Down.BrushColor);
    Glow->SetColorMirrorDown(Down.BrushColor);
    Glow->SetColorDownTo(clNone);
    Glow->SetColorMirrorDownTo(clNone);
    Glow->SetBorderColorDown(Down.BorderColor);
}

TVazToolBarForm* RibbonFormOf(TVazToolBarPager* Pager) { return dynamic_cast<TVazToolBarForm*>(Pager->Parent()); }

// Tones are refused while they are being set, while the pager loads, and while its ribbon form
// keeps tones of its own for after its loading.
bool TonesRefused(TVazToolBarPager* Pager) {
    const TComponentState State = Pager->ComponentState();
    const TVazToolBarForm* Form = RibbonFormOf(Pager);
    return Pager->FItonesBeingSet || State.Contains(csLoading) || State.Contains(csReading) ||
           (Form && Form->TonesPending());
}

void UpdateFlatButtons(TVazToolBarPager* Pager) {
    Pager->UpdateAllPageBounds();
    Pager->UpdateCaptionButtons(true);
    Pager->UpdateMDIButtons(false);
    Pager->UpdateHelpButton();
    Pager->BuildExpandCollapseButton();
}

void ForEachPage(TVazToolBarPager* Pager, void (TVazPage::*Action)()) {
    for (Integer I = 0; I < Pager->VazPageCount(); ++I) (Pager->VazPages(I)->*Action)();
}

// The tabs measured in the tones' font, the active page repainted, and the pager laid out again
// by a width one less and back.
void TonesApplied(TVazToolBarPager* Pager) {
    Pager->RemeasureTabs();
    if (TVazPage* Page = Pager->ActivePage()) Page->Invalidate();
    Pager->SetWidth(Pager->Width() - 1);
    Pager->SetWidth(Pager->Width() + 1);
}

}  // namespace

// The group set is made by SetColorTones alone: until then the tab groups of the Office tones
// paint with the styler's.
void TVazToolBarPager::EnsureFlatAppearances() {
    if (!FPageAppearance) FPageAppearance = std::make_unique<TVistaBackground>();
    if (!FTabAppearance) FTabAppearance = std::make_unique<TTabAppearance>();
    if (!FToolBarAppearance) FToolBarAppearance = std::make_unique<TToolBarAppearance>();
    if (!FCaptionAppearance) FCaptionAppearance = std::make_unique<TCaptionAppearance>();
    if (!FGlowButtonAppearance) FGlowButtonAppearance = std::make_unique<TGlowButtonAppearance>();
    if (!FPageGlowButtonAppearance) FPageGlowButtonAppearance = std::make_unique<TGlowButtonAppearance>();
}

void TVazToolBarPager::EnterFlatLook() {
    if (FMetro) return;
    FOldAeroVista = IsAeroVista();
    SetIsAeroVista(false);
    FMetro = FItones = true;
    FTabRoundEdges = FShadow = FShow3D = false;
    SetDoubleBuffered(true);
    FUseCaptionLayer = false;
    if (FCaptionLayer) FCaptionLayer->Hide();
    ClearGlassRegion();
    FControlStyle.Exclude(TControlStyleItem::csParentBackground);
}

// The Office 2016 tones keep the pager out of the flat look but put its form in it: leaving
// them goes through here too.
void TVazToolBarPager::LeaveFlatLook() {
    TVazToolBarForm* Form = RibbonFormOf(this);
    if (!FMetro && !(Form && Form->InFlatLook())) return;
    if (FMetro) SetIsAeroVista(FOldAeroVista);
    FUseCaptionLayer = true;
    UpdateCaptionLayer();
    FItones = FMetro = false;
    FTabRoundEdges = FShow3D = FShadow = true;
    SetDoubleBuffered(true);
    if (IsAeroVista()) FControlStyle.Include(TControlStyleItem::csParentBackground);
    UpdateCaptionButtons(false);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    BuildExpandCollapseButton();
    if (Form) Form->LeaveFlatLook();
    ForEachPage(this, &TVazPage::RevertToolBarTones);
    SendToAppButton(FindAppButton(), ToolBarMessages().TBSetMetro, 0);
    if (HandleAllocated()) RecreateWnd();
}

void TVazToolBarPager::SetColorTones(TColorTones ATones) {
    if (TonesRefused(this)) return;
    TTonesGuard Guard(FItonesBeingSet);
    EnterFlatLook();
    EnsureFlatAppearances();
    const TColorTone &B = ATones.Background, &F = ATones.Foreground, &S = ATones.Selected, &H = ATones.Hover;
    SetPageColours(FPageAppearance.get(), B.BrushColor, F.BorderColor);
    SetColor(B.BrushColor);
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->SetColor(B.BrushColor);
        FQuickAccessToolBar->SetColorTones(ATones);
        UpdateQATLayout();
    }
    FCaptionAppearance->SetCaptionColor(B.BrushColor);
    FCaptionAppearance->SetCaptionTextColor(B.TextColor);
    SetTabColours(FTabAppearance.get(), S.BrushColor, S.BrushColor, B.TextColor, B.BrushColor, B.BrushColor, H,
                  ATones.Disabled);
    FTabAppearance->SetTextColorSelected(B.TextColor);
    FTabAppearance->SetTextColorHot(H.TextColor);
    FTabAppearance->SetBorderColorSelectedHot(FTabAppearance->BorderColorSelected());
    SetToolBarColours(FToolBarAppearance.get(), B.BrushColor, F.BorderColor);
    FToolBarCaptionTextColor = B.TextColor;
    SetGlowColours(FGlowButtonAppearance.get(), B.BrushColor, B.BrushColor, H, S);
    ClearGlowButtonAppearance(FPageGlowButtonAppearance.get());
    FPageGlowButtonAppearance->Assign(FGlowButtonAppearance.get());
    if (!FGroupAppearance) FGroupAppearance = std::make_unique<TGroupAppearance>();
    FGroupAppearance->SetColor(S.BrushColor);
    FGroupAppearance->SetColorTo(clNone);
    FGroupAppearance->SetColorMirror(clNone);
    FGroupAppearance->SetColorMirrorTo(clNone);
    FGroupAppearance->SetTextColor(S.TextColor);
    UpdateFlatButtons(this);
    if (TVazToolBarForm* Form = RibbonFormOf(this)) {
        Form->SetColorTones(ATones);
        Form->SetFlatSideLineWidth(2);
    }
    ForEachPage(this, &TVazPage::ApplyToolBarTones);
    SendToAppButton(FindAppButton(), ToolBarMessages().TBSetMetro, 1);
    Invalidate();
    TonesApplied(this);
}

void TVazToolBarPager::SetOfficeTones(TOfficeTones ATones, TGroupStyle GroupStyle) {
    const TAppColor& App = *ATones.App;
    TColorTones W = ATones.Buttons;
    W.Hover = {App.HoverColor(), App.HoverBorderColor(), App.HoverTextColor()};
    W.Selected = {App.SelectedColor(), App.SelectedBorderColor(), App.SelectedTextColor()};
    const TColorTones& Tab = ATones.Tab;
    const TColorTone& Pager = ATones.Pager.Background;
    const bool OfficeLook = GroupStyle == TGroupStyle::gsOffice2013 || GroupStyle == TGroupStyle::gsOffice2016;
    if (TonesRefused(this)) return;
    TTonesGuard Guard(FItonesBeingSet);
    FOffice2013 = true;
    FGroupStyle = GroupStyle;
    if (GroupStyle == TGroupStyle::gsOffice2013) {
        FMetro = false;
        EnterFlatLook();
    } else {
        LeaveFlatLook();
        FItones = true;
        SetWin7ScenicRibbon(true);
        FShow3D = FShadow = false;
        SetDoubleBuffered(true);
    }
    EnsureFlatAppearances();
    SetPageColours(FPageAppearance.get(), Tab.Background.BrushColor, W.Foreground.BorderColor);
    SetColor(ATones.Buttons.Background.BrushColor);
    if (FQuickAccessToolBar) {
        FQuickAccessToolBar->SetColor(Pager.BrushColor);
        FQuickAccessToolBar->SetColorTones(W);
        UpdateQATLayout();
    }
    FCaptionAppearance->SetCaptionColor(Pager.BrushColor);
    FCaptionAppearance->SetCaptionTextColor(Pager.TextColor);

    FTabRoundEdges = false;
    TTabAppearance* T = FTabAppearance.get();
    SetTabColours(T, Pager.BrushColor, Pager.BrushColor, Tab.Background.TextColor, Tab.Background.BrushColor,
                  Tab.Selected.BorderColor, Tab.Hover, Tab.Disabled);
    // A tab text that would not read on its face (the application colour on a grey or dark tab)
    // turns black or white.
    const TColor HotText = GroupStyle == TGroupStyle::gsOffice2013 ? App.AppButtonColor() : Tab.Hover.TextColor;
    T->SetTextColorHot(ReadableTextColor(HotText, T->ColorHot()));
    const TColor SelectedText = GroupStyle == TGroupStyle::gsOffice2016 ? Tab.Selected.TextColor : HotText;
    T->SetTextColorSelected(ReadableTextColor(SelectedText, T->ColorSelected()));
    T->SetBorderColorSelectedHot(T->BorderColorSelected());

    SetToolBarColours(FToolBarAppearance.get(), Tab.Background.BrushColor, W.Foreground.BorderColor);
    FToolBarCaptionTextColor = ReadableTextColor(RGB(0x80, 0x80, 0x80), Tab.Background.BrushColor);
    TGlowButtonAppearance* Glow = FGlowButtonAppearance.get();
    SetGlowColours(Glow, Tab.Background.BrushColor, ATones.Buttons.Background.BrushColor, W.Hover, W.Selected);
    Glow->SetColorChecked(App.SelectedColor());
    Glow->SetColorCheckedTo(clNone);
    Glow->SetColorMirrorChecked(clNone);
    Glow->SetColorMirrorCheckedTo(clNone);
    Glow->SetBorderColorChecked(App.SelectedBorderColor());
    ClearGlowButtonAppearance(FPageGlowButtonAppearance.get());
    FPageGlowButtonAppearance->Assign(Glow);
    UpdateFlatButtons(this);
    if (TVazToolBarForm* Form = RibbonFormOf(this); Form && OfficeLook) {
        Form->SetColorTones(W);
        Form->SetThickBorder(false);
        Form->SetFlatBorderColor(App.AppButtonColor());
        Form->SetFlatSideLineWidth(2);
        Form->MarkOfficeTones();
    }

    if (OfficeLook) {
        // Black text, unless it would not read on the tab colour.
        MetroTones.Background = {Tab.Background.BrushColor, Tab.Background.BrushColor,
                                 ReadableTextColor(clBlack, Tab.Background.BrushColor)};
        MetroTones.Hover = W.Hover;
        MetroTones.Selected = W.Selected;
    }
    ForEachPage(this, &TVazPage::ApplyToolBarTones);
    AppButtonTones.Background.BrushColor = App.AppButtonColor();
    AppButtonTones.Background.TextColor = App.TextColor();
    AppButtonTones.Hover.BrushColor = App.AppButtonHoverColor();
    AppButtonTones.Hover.BorderColor = App.HoverBorderColor();
    AppButtonTones.Selected = {App.AppButtonColor(), App.SelectedBorderColor(), App.SelectedTextColor()};
    SendToAppButton(FindAppButton(), ToolBarMessages().TBSetOffice2013, 1);
    TonesApplied(this);
}
