// The quick access toolbar's customize button, overflow window, application icon, styling, key
// tips, hints of disabled controls and image lists.
#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Streams.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazVistaButton.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbars/VazOptionSelector.h"

namespace {

Integer Scaled(Integer Value) { return Integer(Round(Value * ToolBarDPIScale)); }

// A second click on the application icon within this many milliseconds closes the form.
constexpr Cardinal AppIconDoubleClickTime = 300;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Customize button

void TVazCustomQuickAccessToolBar::SetCustomizeHint(const String& Value) {
    FCustomizeHint = Value;
    if (FCustomizeButton) FCustomizeButton->SetHint(Value);
}

void TVazCustomQuickAccessToolBar::SetDropDownPopupMenu(TPopupMenu* Value) {
    FDropDownPopupMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazCustomQuickAccessToolBar::SetShowCustomizeOption(bool Value) {
    if (Value == FShowCustomizeOption) return;
    FShowCustomizeOption = Value;
    if (Value) {
        if (FCustomizeButton) {
            FCustomizeButton->SetVisible(false);
            FCustomizeButton->SetBounds(FCustomizeButton->Left(), FCustomizeButton->Top(), FButtonWidth, Height());
        } else {
            FCustomizeButton = new TVazVistaButton(this);
            FCustomizeButton->SetParent(this);
            FCustomizeButton->SetArrowStyle(TArrowStyle::asWithLine);
            FCustomizeButton->SetScrollArrow(TScrollArrow::saBottom);
            FCustomizeButton->SetBounds(FCustomizeButton->Left(), FCustomizeButton->Top(), FButtonWidth, Height());
            FCustomizeButton->OnClick = [this](TObject* Sender) { CustomizeButtonClick(Sender); };
            FCustomizeButton->SetHint(FCustomizeHint);
        }
        if (FCustomizeButton->Parent() != this) {
            TScopeGuard Done([this, Old = std::exchange(FInternalUpdatingControlPos, true)] { FInternalUpdatingControlPos = Old; });
            FCustomizeButton->SetParent(this);
        }
        if (TCustomVazToolBarStyler* Styler = GetToolBarStyler())
            FCustomizeButton->SetAppearance(Styler->GlowButtonAppearance());
        FCustomizeButton->SetVisible(true);
    } else if (FCustomizeButton) {
        FCustomizeButton->SetVisible(false);
        FCustomizeButton->SetBounds(FCustomizeButton->Left(), FCustomizeButton->Top(), 0, 0);
    }
    UpdateSize();
    UpdateControlPositions(false);
    UpdateOverflow();
}

void TVazCustomQuickAccessToolBar::CustomizeButtonClick(TObject*) {
    if (OnCustomizeClick) OnCustomizeClick(this);
    if (!FDropDownPopupMenu || !FCustomizeButton) return;
    TWinControl* Host = FCustomizeButton->Parent();
    const TPoint P = Host->ClientToScreen({FCustomizeButton->Left(), FCustomizeButton->Top() + FCustomizeButton->Height()});
    FCustomizeButton->SetDown(true);
    FDropDownPopupMenu->Popup(P.X, P.Y);
    if (!FCustomizeButton) return;
    FCustomizeButton->SetDown(false);
    FCustomizeButton->Perform(CM_MOUSELEAVE, 0, 0);
    if (FCustomizeButton->Enabled()) FCustomizeButton->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Scroll button and overflow window

bool TVazCustomQuickAccessToolBar::IsScrollButtonVisible() const { return FScrollButton && FScrollButton->Visible(); }

void TVazCustomQuickAccessToolBar::ShowScrollButton(bool Value) {
    if (Value == IsScrollButtonVisible()) return;
    if (!Value) {
        FScrollButton->SetVisible(false);
        return;
    }
    if (!FScrollButton) {
        FScrollButton = new TVazVistaButton(this);
        FScrollButton->SetParent(this);
        FScrollButton->SetArrowStyle(TArrowStyle::asDouble);
        FScrollButton->SetScrollArrow(TScrollArrow::saRight);
        FScrollButton->SetBounds(0, 0, FButtonWidth, Height());
        FScrollButton->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
            ScrollButtonMouseDown(Sender, Button, Shift, X, Y);
        };
    }
    const TRect B = GetButtonRect();
    FScrollButton->SetBounds(B.Left, B.Top, FScrollButton->Width(), FScrollButton->Height());
    if (TCustomVazToolBarStyler* Styler = GetToolBarStyler()) FScrollButton->SetAppearance(Styler->GlowButtonAppearance());
    FScrollButton->SetVisible(true);
}

// The window opens on the press, not on a click.
void TVazCustomQuickAccessToolBar::ScrollButtonMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {
    FScrollButton->SetDown(true);
    ShowOverflowWindow();
}

void TVazCustomQuickAccessToolBar::PrepareOverflowWindow() {
    if (Designing()) return;
    if (!FOverflowWindow) {
        // A drop-down of its own on the screen: owned by the toolbar, not a child of it.
        FOverflowWindow = new TOptionSelectorWindow(this);
        FOverflowWindow->SetBorderIcons({});
        FOverflowWindow->SetBorderStyle(TFormBorderStyle::bsNone);
        FOverflowWindow->SetCtl3D(false);
        FOverflowWindow->SetFormStyle(TFormStyle::fsStayOnTop);
        FOverflowWindow->SetVisible(false);
        FOverflowWindow->SetBounds(FOverflowWindow->Left(), FOverflowWindow->Top(), 10, 10);
        FOverflowWindow->SetBorderWidth(0);
        FOverflowWindow->OnHide = [this](TObject* Sender) { OverflowWindowHidden(Sender); };
        FOverflowWindow->SetVazToolBar(nullptr);
    }
    if (!FOverflowWindowPanel) {
        FOverflowWindowPanel = new TControlSelectorPanel(FOverflowWindow);
        FOverflowWindowPanel->SetParent(FOverflowWindow);
    }
    TControlSelectorPanel* Panel = FOverflowWindowPanel;
    Panel->SetShowAddAndRemoveBtn(false);
    Panel->SetOptionsMenu(nullptr);
    Panel->SetTextAutoOptionMenu("");
    Panel->SetTextOptionMenu("");
    Panel->SetCustomizer(nullptr);
    Panel->SetVazToolBar(nullptr);
    Panel->SetVazQuickAccessToolBar(this);
    if (TCustomVazToolBarStyler* Styler = GetToolBarStyler()) {
        Panel->SetItemColors(Styler->ButtonAppearance());
        Panel->SetWindowBorderColor(Styler->QATAppearance()->FullSizeBorderColor());
        Panel->SetColor(Styler->TabAppearance()->BackGround()->Color());
        Panel->SetColorTo(Styler->TabAppearance()->BackGround()->ColorTo());
    }
    FOverflowWindow->SetOptionsPanel(Panel);
    Panel->ClearControls();
    {
        TScopeGuard Done([this, Old = std::exchange(FInternalUpdatingControlPos, true)] { FInternalUpdatingControlPos = Old; });
        for (TControl* C : FHiddenCtrlList) Panel->AddControl(C);
        if (FShowCustomizeOption && FCustomizeButton) {
            Panel->AddControl(FCustomizeButton);
            FCustomizeButton->SetVisible(true);
        }
    }
    Panel->ArrangeControls();
    FOverflowWindow->SetWindowSize();
}

void TVazCustomQuickAccessToolBar::ShowOverflowWindow() {
    PrepareOverflowWindow();
    if (!FOverflowWindow || !Parent() || FOverflowWindowPanel->HostedControls().empty()) return;
    TPoint P = Parent()->ClientToScreen({Left() + Width() - 12, Top() + Height() + 1});
    RECT W;
    if (HMONITOR Monitor = MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST)) {
        MONITORINFO Info;
        Info.cbSize = sizeof(Info);
        GetMonitorInfo(Monitor, &Info);
        W = Info.rcWork;
    } else {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &W, 0);
    }
    const Integer WW = FOverflowWindow->Width(), WH = FOverflowWindow->Height();
    if (P.Y + WH + 2 > W.Bottom) P.Y = W.Bottom - WH - 2;
    if (P.X + WW > W.Right) P.X = W.Right - WW;
    FOverflowWindow->SetBounds(P.X, P.Y, WW, WH);
    FOverflowWindow->Show();
}

void TVazCustomQuickAccessToolBar::HideOverflowWindow() {
    if (FOverflowWindow && FOverflowWindow->Visible()) FOverflowWindow->Hide();
}

void TVazCustomQuickAccessToolBar::OverflowWindowHidden(TObject*) {
    if (FScrollButton) FScrollButton->SetDown(false);
}

// ---------------------------------------------------------------------------------------------
// Application icon

void TVazCustomQuickAccessToolBar::SetAppIconAlphaBlended(bool Value) {
    if (Value == FAppIconAlphaBlended) return;
    FAppIconAlphaBlended = Value;
    if (!Designing()) UpdateAppIcon();
}

void TVazCustomQuickAccessToolBar::UpdateAppIcon() {
    const Integer Size = Scaled(16), Band = Scaled(26);
    if (!FApp) {
        FApp = new TAppIconGlowButton(this);
        FApp->FStaticButton = true;
        FApp->SetBounds(0, (Band - Size) / 2, Size, Size);
        FApp->SetParent(this);
        FApp->SetFocusType(TFocusType::ftNone);
        FApp->SetTransparent(true);
        FApp->SetCaption("");
        FApp->SetEnabled(true);
        FApp->OnClick = [this](TObject* Sender) { AppIconClick(Sender); };
    }
    if (!Scenic()) {
        FApp->SetVisible(false);
        FApp->SetWidth(0);
        if (FApp->Parent() != this) FApp->SetParent(this);
        return;
    }
    FApp->SetBounds(FApp->Left(), FApp->Top(), Size, Size);
    FApp->SetVisible(true);
    LoadAppIcon();
    if (TVazToolBarPager* P = Pager(); FFullSize && P) {
        FApp->SetParent(P);
        FApp->SetBounds(6, 7, Size, Size);
    } else {
        FApp->SetParent(this);
        FApp->SetBounds(0, (Band - FApp->Height()) / 2, FApp->Width(), FApp->Height());
    }
}

// The icon the application's windows answer WM_GETICON with, as the icon button's picture.
void TVazCustomQuickAccessToolBar::LoadAppIcon() {
    if (Designing()) {
        if (!Application->Icon()->Empty()) FApp->Picture()->Assign(Application->Icon());
        return;
    }
    TCustomForm* Form = GetParentForm(this);
    HWND Wnd = Form && Form->HandleAllocated() ? Form->Handle() : Application->Handle();
    HICON Icon = nullptr;
    if (FApp->Width() >= 32) Icon = reinterpret_cast<HICON>(SendMessage(Wnd, WM_GETICON, ICON_BIG, 0));
    if (!Icon) Icon = reinterpret_cast<HICON>(SendMessage(Wnd, WM_GETICON, ICON_SMALL2, 0));
    if (!Icon) return;
    if (!FApp->FIcon) FApp->FIcon = std::make_unique<TIcon>();
    FApp->FIcon->SetHandle(CopyIcon(Icon));  // the window keeps its own
    TMemoryStream Stream;
    FApp->FIcon->SaveToStream(&Stream);
    Stream.SetPosition(0);
    FApp->Picture()->LoadFromStream(&Stream);
    if (!FAppIconAlphaBlended) FApp->FIcon.reset();
}

void TVazCustomQuickAccessToolBar::AppIconClick(TObject*) {
    const Cardinal Now = GetTickCount();
    if (FAppButtonClicked && Now - FAppButtonTime <= AppIconDoubleClickTime) {
        CloseParentForm();
        return;
    }
    FAppButtonClicked = true;
    FAppButtonTime = Now;
    TCustomForm* Form = GetParentForm(this);
    if (!Form || !FApp) return;
    const TPoint P = FApp->ClientToScreen({0, FApp->Height()});
    HMENU Menu = GetSystemMenu(Form->Handle(), FALSE);
    if (!Menu) Menu = GetSystemMenu(Application->Handle(), FALSE);
    const bool XP = IsWinXPOrLater() && !IsVistaOrLater() && !FIsWin7;
    TVazToolBarPager* P2 = Pager();
    if (XP && P2) P2->FIgnoreALT = true;
    const HWND Owner = XP ? Application->Handle() : Form->Handle();
    const Integer Command = TrackPopupMenu(Menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, P.X, P.Y, 0, Owner, nullptr);
    if (Command) SendMessage(Form->Handle(), WM_SYSCOMMAND, WPARAM(Command), 0);
    if (XP && P2 && P2->HandleAllocated()) PostMessage(P2->Handle(), ToolBarMessages().TBPSetIgnoreALT, 0, 0);
}

// Through the form's own closing, so that OnCloseQuery and a caNone from OnClose are honoured.
void TVazCustomQuickAccessToolBar::CloseParentForm() {
    if (TCustomForm* Form = GetParentForm(this)) Form->Close();
}

// ---------------------------------------------------------------------------------------------
// Styling

void TVazCustomQuickAccessToolBar::StyleControl(TControl* C, TCustomVazToolBarStyler* Styler, bool AsGlowButton) {
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C); Glow && AsGlowButton) {
        Glow->SetAppearance(Styler->GlowButtonAppearance());
        return;
    }
    if (Styler->VexonStyle() == TVexonStyle::tsCustom) return;
    if (auto* Styled = dynamic_cast<IVexonStyle*>(C)) Styled->SetComponentStyle(Styler->VexonStyle());
}

// In a flat look the tones go on top of the styler's appearance, whichever of the two came last:
// the controls end the same whatever the order the form's components were read in.
// Out of the flat look the tones are dropped, and the glow buttons they squared are round again.
void TVazCustomQuickAccessToolBar::ApplyStylerToControls() {
    TCustomVazToolBarStyler* Styler = GetToolBarStyler();
    if (!Styler) return;
    const TVazToolBarPager* P = Pager();
    const bool Toned = P && P->FItones && !IsEmptyTones(FTones);
    const bool Untoned = !Toned && !IsEmptyTones(FTones);
    const auto Style = [&](TControl* C) {
        StyleControl(C, Styler, true);
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C); Glow && Untoned) Glow->SetRounded(true);
    };
    for (Integer I = 0; I < ControlCount(); ++I)
        if (!IsInternalControl(Controls(I))) Style(Controls(I));
    for (TControl* C : FHiddenCtrlList) {
        Style(C);
        if (dynamic_cast<TVazCustomGlowButton*>(C)) StyleControl(C, Styler, false);
    }
    if (FCustomizeButton) FCustomizeButton->SetAppearance(Styler->GlowButtonAppearance());
    if (Toned) ToneControls();
    else FTones = {};
}

void TVazCustomQuickAccessToolBar::ApplyStylerChange(Integer Code) {
    if (Code == 0 || Code == 10 || Code == 11 || Code == 12) Invalidate();
    if (Code == 0 || Code == 2 || Code == 7) ApplyStylerToControls();
}

// The buttons' texts keep to what reads on their faces (the page's button tones may carry a text
// colour meant for another ground).
void TVazCustomQuickAccessToolBar::SetColorTones(const TColorTones& AnyTones) {
    TVazToolBarPager* P = Pager();
    if (IsEmptyTones(AnyTones) || !P || !P->FItones) return;
    FTones = AnyTones;
    for (TColorTone* T : {&FTones.Background, &FTones.Hover, &FTones.Selected})
        T->TextColor = ReadableTextColor(T->TextColor, T->BrushColor);
    ApplyStylerToControls();
}

void TVazCustomQuickAccessToolBar::ToneControls() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Controls(I)); Glow && !IsInternalControl(Glow))
            Glow->SetColorTones(FTones);
    for (TControl* C : FHiddenCtrlList)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->SetColorTones(FTones);
    if (!IsScrollButtonVisible()) return;
    TGlowButtonAppearance* A = FScrollButton->Appearance();
    const TColorTone &B = FTones.Background, &H = FTones.Hover, &S = FTones.Selected;
    A->SetColor(B.BrushColor);
    A->SetColorMirror(B.BrushColor);
    A->SetBorderColor(B.BorderColor);
    A->SetColorHot(H.BrushColor);
    A->SetColorMirrorHot(H.BrushColor);
    A->SetBorderColorHot(H.BorderColor);
    A->SetTextColorHot(H.TextColor);
    A->SetColorDown(S.BrushColor);
    A->SetColorMirrorDown(S.BrushColor);
    A->SetBorderColorDown(S.BorderColor);
    A->SetTextColorDown(S.TextColor);
    for (auto Set : {&TGlowButtonAppearance::SetColorTo, &TGlowButtonAppearance::SetColorMirrorTo,
                     &TGlowButtonAppearance::SetColorHotTo, &TGlowButtonAppearance::SetColorMirrorHotTo,
                     &TGlowButtonAppearance::SetColorDownTo, &TGlowButtonAppearance::SetColorMirrorDownTo})
        (A->*Set)(clNone);
}

// ---------------------------------------------------------------------------------------------
// Key tips

void TVazCustomQuickAccessToolBar::ShowShortCutHints() {
    for (TControl* C : FCtrlList)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C); Glow && Glow->Enabled() && Glow->Visible() && Glow->Parent() == this)
            Glow->ShowShortCutHint();
}

void TVazCustomQuickAccessToolBar::HideShortCutHints() {
    for (TControl* C : FCtrlList)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->HideShortCutHint();
}

bool TVazCustomQuickAccessToolBar::SelectShortCutHint(const String& Text, Integer& Count) {
    const String Typed = UpperCase(Text);
    for (TControl* C : TControlList(FCtrlList)) {
        auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C);
        if (!Glow) continue;
        const String Tip = UpperCase(Glow->ShortCutHint());
        if (Tip == Typed) {
            if (TVazToolBarPager* P = Pager(); P && !Designing()) P->LeaveKeyTipsForCommand();
            if (Glow->Enabled() && Glow->Visible()) Glow->PerformClick();
            return true;
        }
        if (Tip.empty()) continue;
        if (Tip.compare(0, Typed.size(), Typed) == 0) ++Count;
        else Glow->HideShortCutHint();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Hints of disabled controls

void TVazCustomQuickAccessToolBar::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomRibbonQuickAccessBar::MouseMove(Shift, X, Y);
    TVazToolBarPager* P = Pager();
    if (!P || !P->ShowDisabledControlsHint() || Designing()) return;
    TControl* C = ControlAtPos({X, Y}, true, true, true);
    if (C == FHintCtrl) return;
    FHintCtrl = C;
    if (C) C->FreeNotification(this);
    Application->CancelHint();
}

void TVazCustomQuickAccessToolBar::CMHintShow(TMessage& Message) {
    TVazToolBarPager* P = Pager();
    if (!P || !P->ShowDisabledControlsHint() || Designing() || !FHintCtrl) return;
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (!Info || (!Info->HintStr.empty() && Info->HintStr != Hint())) return;
    if (FHintCtrl->Enabled() || !FHintCtrl->ShowHint()) return;
    Info->HintStr = FHintCtrl->Hint();
    Info->HintControl = FHintCtrl;
}

// ---------------------------------------------------------------------------------------------
// Image lists

void TVazCustomQuickAccessToolBar::AdjustToolBarControls() {
    for (TControl* C : FCtrlList)
        if (auto* T = dynamic_cast<TVazCustomToolBarControl*>(C)) AdjustControlSize(T);
}

void TVazCustomQuickAccessToolBar::SetImages(TCustomImageList* Value) {
    if (Value == FImages) return;
    // A list being freed can no longer be asked for its height: the one it had is remembered.
    const bool HadImages = FImages != nullptr;
    const Integer NewHeight = Value ? Value->Height() : 0;
    TCustomRibbonQuickAccessBar::SetImages(Value);
    if (HadImages) SetHeight(Height() + NewHeight - FImagesHeight);
    FImagesHeight = NewHeight;
    {
        TScopeGuard Done([this, Old = std::exchange(FInternalUpdatingControlPos, true)] { FInternalUpdatingControlPos = Old; });
        AdjustToolBarControls();
    }
    UpdateControlPositions(true);
    if (Value) {
        AdjustToolBarControls();
        for (TControl* C : FCtrlList)
            if (auto* B = dynamic_cast<TVazCustomToolBarButton*>(C)) B->GenerateShade();
    }
    Invalidate();
}

void TVazCustomQuickAccessToolBar::SetDisabledImages(TCustomImageList* Value) {
    if (Value == FDisabledImages) return;
    TCustomRibbonQuickAccessBar::SetDisabledImages(Value);
    AdjustToolBarControls();
    Invalidate();
}
