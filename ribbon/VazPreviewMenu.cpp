// The application menu component, its styler base and the colour and font sets they own.
#include "ribbon/VazPreviewMenu.h"

#include "graphics/VersionText.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazPreviewMenuPanel.h"

namespace {

// The user-interface font of Vista and later; the platform answers as Windows 10.
const char* const MenuFontName = "Segoe UI";

}  // namespace

void VazPreviewMenu::TVistaBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVistaBackground*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignBands(*S);
    FCaptionBackground = S->FCaptionBackground;
}

// ---------------------------------------------------------------------------------------------
// Selection appearance

TSelectionAppearance::TSelectionAppearance()
    : FFont(std::make_unique<TFont>()),
      FSubMenuCaptionFont(std::make_unique<TFont>()),
      FSubItemTitleFont(std::make_unique<TFont>()),
      FSubItemFont(std::make_unique<TFont>()) {
    for (TFont* F : {FFont.get(), FSubMenuCaptionFont.get(), FSubItemTitleFont.get(), FSubItemFont.get()})
        F->SetName(MenuFontName);
    SetTextColor(clBlack);
    SetTextColorHot(clWhite);
    SetTextColorDown(clWhite);
    SetTextColorChecked(clBlack);
}

void TSelectionAppearance::SetSystemFont(bool Value) {
    FSystemFont = Value;
    if (!Value) return;
    for (TFont* F : {FFont.get(), FSubMenuCaptionFont.get(), FSubItemTitleFont.get(), FSubItemFont.get()})
        F->SetName(MenuFontName);
}

void TSelectionAppearance::SetTextColorDisabled(TColor Value) {
    if (Value == FTextColorDisabled) return;
    FTextColorDisabled = Value;
    Changed();
}

void TSelectionAppearance::Assign(TPersistent* Source) {
    TGlowButtonAppearance::Assign(Source);
    auto* S = dynamic_cast<TSelectionAppearance*>(Source);
    if (!S) return;
    SetTextColor(S->TextColor());
    SetTextColorHot(S->TextColorHot());
    SetTextColorDown(S->TextColorDown());
    SetTextColorChecked(S->TextColorChecked());
    SetTextColorDisabled(S->FTextColorDisabled);
    FRounded = S->FRounded;
    FFont->Assign(S->FFont.get());
    FSubItemFont->Assign(S->FSubItemFont.get());
    FSubItemTitleFont->Assign(S->FSubItemTitleFont.get());
    FSubMenuCaptionFont->Assign(S->FSubMenuCaptionFont.get());
}

// ---------------------------------------------------------------------------------------------
// Styler base

TVazCustomPreviewMenuStyler::TVazCustomPreviewMenuStyler(TComponent* AOwner)
    : TComponent(AOwner),
      FButtonAppearance(std::make_unique<TGlowButtonAppearance>()),
      FMenuItemAppearance(std::make_unique<TSelectionAppearance>()),
      FFrameAppearance(std::make_unique<VazPreviewMenu::TVistaBackground>()) {
    // Normal entries have no background or border.
    FMenuItemAppearance->SetColor(clNone);
    FMenuItemAppearance->SetColorTo(clNone);
    FMenuItemAppearance->SetBorderColor(clNone);
    FMenuItemAppearance->SetColorMirror(clNone);
    FMenuItemAppearance->SetColorMirrorTo(clNone);
}

TVazCustomPreviewMenuStyler::~TVazCustomPreviewMenuStyler() = default;

void TVazCustomPreviewMenuStyler::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazCustomPreviewMenuStyler*>(Source);
    if (!S) return TComponent::Assign(Source);
    FButtonAppearance->Assign(S->FButtonAppearance.get());
    FMenuItemAppearance->Assign(S->FMenuItemAppearance.get());
    FFrameAppearance->Assign(S->FFrameAppearance.get());
    FRightFrameColor = S->FRightFrameColor;
    FLeftFrameColor = S->FLeftFrameColor;
    FRightFrameBorderColor = S->FRightFrameBorderColor;
}

// ---------------------------------------------------------------------------------------------
// The menu

TVazPreviewMenu::TVazPreviewMenu(TComponent* AOwner) : TComponent(AOwner), FOwner(AOwner) {
    FTopFrameHeight = GetTopFrameHeight();
    FInternalStyler = new TVazCustomPreviewMenuStyler(this);
    FInternalStyler->SetName("InternalStyler");
    FInternalStyler->SetSubComponent(true);
    FMenuItems = std::make_unique<TVazPreviewMenuItems>(this);
    FButtons = std::make_unique<TButtonCollection>(this);
    FSubMenuItems = std::make_unique<TVazPreviewSubMenuItems>(this, this);
    FMenuFont = std::make_unique<TFont>();
    SetDPIScale(96);
}

// The window goes with the menu: a window left behind would point at a freed menu.
TVazPreviewMenu::~TVazPreviewMenu() {
    if (FPreviewMenuWindow) {
        FPreviewMenuWindow->RemoveFreeNotification(this);
        delete FPreviewMenuWindow;
    }
}

String TVazPreviewMenu::Version() const { return PackedVersionText(Cardinal(GetVersionNr())); }

void TVazPreviewMenu::SetDPIScale(Integer FDPI) {
    FDPIScale = Single(FDPI) / 96.0f;
    FMenuSpacingDPI = Integer(Round(FMenuSpacing * Double(FDPIScale)));
    FLineSpaceDPI = Integer(Round(FLineSpace * Double(FDPIScale)));
    FScrollHeightDPI = Integer(Round(10 * Double(FDPIScale)));
}

void TVazPreviewMenu::SetMenuButtonAppearance(TColor BorderColor, TColor InnerBorderColor, TColor Color,
                                              TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo,
                                              TColor ShapeColor, bool DefaultShape, TGDIPPicture* Picture,
                                              const String& AText, TFont* AFont) {
    FMenuButtonBorderColor = BorderColor;
    FMenuButtonInnerBorderColor = InnerBorderColor;
    FMenuButtonColor = Color;
    FMenuButtonColorTo = ColorTo;
    FMenuButtonColorMirror = ColorMirror;
    FMenuButtonColorMirrorTo = ColorMirrorTo;
    FMenuShapeColor = ShapeColor;
    FMenuDefaultShape = DefaultShape;
    FMenuPicture = Picture;
    FMenuText = AText;
    if (AFont) FMenuFont->Assign(AFont);
}

void TVazPreviewMenu::ChangeStyle(bool AWin7, Integer AStyle) {
    if (auto* Style = dynamic_cast<IWinStyle*>(FStyler)) Style->ChangeStyle(AWin7, AStyle);
}

void TVazPreviewMenu::ShowShortCutHints() {
    if (FVazPreviewMenuPanel && FVazPreviewMenuPanel->Visible()) FVazPreviewMenuPanel->ShowItemShortCutHints();
}

void TVazPreviewMenu::HideShortCutHints() {
    if (FVazPreviewMenuPanel && FVazPreviewMenuPanel->Visible()) FVazPreviewMenuPanel->HideItemShortCutHints();
}

void TVazPreviewMenu::InitializeMenuWindow() {
    if (!FPreviewMenuWindow) {
        FRoundedButtons = CurrentStyler()->RoundedButtons();
        FPreviewMenuWindow = new TPreviewMenuWindow(FOwner, 0);
        FPreviewMenuWindow->FreeNotification(this);
        FPreviewMenuWindow->OnHide = [this](TObject*) { DoPreviewHide(); };
    }
    if (!FVazPreviewMenuPanel) {
        FVazPreviewMenuPanel = new TVazPreviewMenuPanel(FPreviewMenuWindow);
        FVazPreviewMenuPanel->SetParent(FPreviewMenuWindow);
    }
    FVazPreviewMenuPanel->FRoundedButtons = FRoundedButtons;
    FVazPreviewMenuPanel->SetVazPreviewMenu(this);
    FPreviewMenuWindow->SetPreviewMenuPanel(FVazPreviewMenuPanel);
    FPreviewMenuWindow->UpdateWindowSize();
    RefreshActions();
}

void TVazPreviewMenu::GetMenuSize(Integer& W, Integer& H) {
    InitializeMenuWindow();
    if (!FPreviewMenuWindow) return;
    W = FPreviewMenuWindow->Width();
    H = FPreviewMenuWindow->Height();
}

// The pre-Vista show sequence never runs: the platform answers as Windows 10.
void TVazPreviewMenu::ShowMenu(Integer X, Integer Y) {
    InitializeMenuWindow();
    FMenuItems->InitiateActions();
    FPreviewMenuWindow->SetBounds(X, Y, FPreviewMenuWindow->Width(), FPreviewMenuWindow->Height());
    FVazPreviewMenuPanel->MenuOpening();
    FPreviewMenuWindow->Show();
    if (FVazPreviewMenuPanel->ItemHot() < 0) FVazPreviewMenuPanel->SelectNextItem();
    FMenuShowing = true;
}

void TVazPreviewMenu::HideMenu() {
    FMenuShowing = false;
    if (FPreviewMenuWindow) FPreviewMenuWindow->Hide();
}

Integer TVazPreviewMenu::GetTopFrameHeight() const {
    if (auto* Form = dynamic_cast<TCustomForm*>(FOwner)) {
        for (Integer I = 0; I < Form->ControlCount(); ++I)
            if (auto* Pager = dynamic_cast<TVazToolBarPager*>(Form->Controls(I))) return Pager->DefTabHeight();
    }
    return 26;
}

Integer TVazPreviewMenu::GetOffsetX() const { return GetScenicRibbonFlag() ? 1 : FOffSetX; }

Integer TVazPreviewMenu::GetButtonFrameHeight() const {
    return Integer(Round((FButtonHeight + 4) * Double(FDPIScale))) + 2;
}

bool TVazPreviewMenu::IsMenuVisible() const { return FPreviewMenuWindow && FPreviewMenuWindow->Visible(); }

void TVazPreviewMenu::MenuItemChanged(Integer Index) {
    if (IsMenuVisible() && FVazPreviewMenuPanel) FVazPreviewMenuPanel->DrawItem(Index, false);
}

void TVazPreviewMenu::RefreshActions() {
    for (Integer I = 0; I < FMenuItems->Count(); ++I) FMenuItems->GetItem(I)->RefreshActions();
    for (Integer I = 0; I < FSubMenuItems->Count(); ++I) FSubMenuItems->GetItem(I)->RefreshAction();
}

void TVazPreviewMenu::DoMenuItemChange(Integer Index) {
    if (OnMenuItemChange) OnMenuItemChange(this, Index);
}

void TVazPreviewMenu::DoSubMenuItemChange(Integer SubMenuItem) {
    if (OnSubMenuItemChange) OnSubMenuItemChange(this, SubMenuItem);
}

void TVazPreviewMenu::DoPreviewHide() {
    if (FOnPreviewHide) FOnPreviewHide(this);
}

void TVazPreviewMenu::SetStyler(TVazCustomPreviewMenuStyler* Value) {
    if (Value && Value == FStyler) return;
    if (FStyler) FStyler->RemoveFreeNotification(this);
    FStyler = Value;
    if (FStyler) FStyler->FreeNotification(this);
}

void TVazPreviewMenu::SetReference(TCustomImageList*& Field, TCustomImageList* Value) {
    Field = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazPreviewMenu::Loaded() {
    TComponent::Loaded();
    RefreshActions();
}

// A freed action has already let go of its links (and is no longer known as an action when its
// removal is told): the entries whose link lost its action are the ones bound to it.
void TVazPreviewMenu::UnbindFreedActions() {
    const auto Unbind = [](TPreviewEntry* Entry) {
        if (Entry->ActionLink() && !Entry->ActionLink()->Action()) Entry->SetAction(nullptr);
    };
    for (Integer I = 0; I < FMenuItems->Count(); ++I) {
        TVazPreviewMenuItem* Item = FMenuItems->GetItem(I);
        Unbind(Item);
        for (Integer J = 0; J < Item->SubItems()->Count(); ++J) Unbind(Item->SubItems()->GetItem(J));
    }
    for (Integer I = 0; I < FSubMenuItems->Count(); ++I) Unbind(FSubMenuItems->GetItem(I));
    for (Integer I = 0; I < FButtons->Count(); ++I) Unbind(FButtons->GetItem(I));
}

void TVazPreviewMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FPreviewMenuWindow) {
        FPreviewMenuWindow = nullptr;
        FVazPreviewMenuPanel = nullptr;
        FMenuShowing = false;
    }
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    for (TCustomImageList** List : {&FMenuImages, &FSubMenuImages, &FButtonImages, &FMenuDisabledImages,
                                     &FSubMenuDisabledImages, &FButtonDisabledImages})
        if (*List == AComponent) *List = nullptr;
    if (AComponent == FStyler) FStyler = nullptr;
    UnbindFreedActions();
}
