// The quick access toolbar: construction, its control lists, geometry and layout.
#include "ribbon/VazQuickAccessToolBar.h"

#include <algorithm>

#include "graphics/VazDWM.h"
#include "platform/rtl/ScopeGuard.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/VazVistaButton.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazOptionSelector.h"

namespace {

bool Contains(const TControlList& List, const TControl* C) { return std::find(List.begin(), List.end(), C) != List.end(); }

Integer Scaled(Integer Value) { return Integer(Round(Value * ToolBarDPIScale)); }

}  // namespace

TVazCustomQuickAccessToolBar::TVazCustomQuickAccessToolBar(TComponent* AOwner) : TCustomRibbonQuickAccessBar(AOwner) {
    FIsAeroVista = IsComCtl32V6() && IsVistaOrLater() && StyleServicesEnabled() && IsCompositionActive() && !Designing();
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    FControlStyle.Exclude(TControlStyleItem::csOpaque);
    if (FIsAeroVista) FControlStyle.Include(TControlStyleItem::csParentBackground);
    OSVERSIONINFO Version;
    GetVersionEx(&Version);
    FIsWin7 = Version.dwMajorVersion > 6 || (Version.dwMajorVersion == 6 && Version.dwMinorVersion >= 1);
    FAppIconAlphaBlended = !FIsWin7;
    if (!FIsAeroVista) {
        SetDoubleBuffered(true);
        return;
    }
    FRefGlowButton = new TVazGlowButton(this);
    FRefGlowButton->SetParent(this);
    FRefGlowButton->SetAlign(TAlign::alNone);
    FRefGlowButton->SetBounds(1, 1, 1, 1);
    FRefGlowButton->SetTabStop(false);
    FRefGlowButton->SetTransparent(true);
}

// By the time the pager hears of the removal this is no quick access toolbar any more.
TVazCustomQuickAccessToolBar::~TVazCustomQuickAccessToolBar() {
    if (TVazToolBarPager* P = Pager(); P && P->FQuickAccessToolBar == this) P->FQuickAccessToolBar = nullptr;
    FCtrlList.clear();
    FHiddenCtrlList.clear();
}

TVazToolBarPager* TVazCustomQuickAccessToolBar::Pager() const { return dynamic_cast<TVazToolBarPager*>(Parent()); }

bool TVazCustomQuickAccessToolBar::Scenic() { return GetScenicRibbonFlag() || IsFlatStyle(); }

bool TVazCustomQuickAccessToolBar::IsFlatStyle() {
    TVazToolBarPager* P = Pager();
    return P && P->FItones && (P->FGroupStyle == TGroupStyle::gsOffice2013 || P->FGroupStyle == TGroupStyle::gsOffice2016);
}

bool TVazCustomQuickAccessToolBar::IsInternalControl(TControl* C) const {
    return C == FCustomizeButton || C == FScrollButton || C == FRefGlowButton || C == FOverflowWindow ||
           C == FOverflowWindowPanel || C == FApp;
}

bool TVazCustomQuickAccessToolBar::IsHidden(TControl* C) const { return Contains(FHiddenCtrlList, C); }

bool TVazCustomQuickAccessToolBar::StylesControl(TControl* C) const {
    return (C->Parent() == this && !IsInternalControl(C)) || IsHidden(C);
}

bool StyledByQuickAccessToolBar(TComponent* Component) {
    auto* Control = dynamic_cast<TControl*>(Component);
    for (TWinControl* P = Control ? Control->Parent() : nullptr; P; P = P->Parent())
        if (auto* Bar = dynamic_cast<TVazCustomQuickAccessToolBar*>(P)) return Bar->StylesControl(Control);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Control lists

void TVazCustomQuickAccessToolBar::BuildControlList(TControlList& List) {
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (!C || C == FLeavingControl || (!C->Visible() && !Designing()) || IsInternalControl(C) ||
            dynamic_cast<TAppIconGlowButton*>(C) || IsHidden(C))
            continue;
        const auto At = std::find_if(List.begin(), List.end(), [C](TControl* E) { return E->Left() > C->Left(); });
        List.insert(At, C);
    }
}

void TVazCustomQuickAccessToolBar::RebuildControlList() {
    FCtrlList.clear();
    BuildControlList(FCtrlList);
    PurgeControlList();
}

void TVazCustomQuickAccessToolBar::PurgeControlList() {
    for (Integer I = Integer(FHiddenCtrlList.size()) - 1; I >= 0; --I) {
        TControl* C = FHiddenCtrlList[I];
        if (C->Parent() != this && !(FOverflowWindowPanel && C->Parent() == FOverflowWindowPanel))
            FHiddenCtrlList.erase(FHiddenCtrlList.begin() + I);
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry

TRect TVazCustomQuickAccessToolBar::GetBarRect() {
    TRect R = ClientRect();
    if (FFullSize) return R;
    if (Scenic()) {
        R.Top += 1;
        R.Right += 1;
        R.Left -= 1;
    } else {
        R.Right -= FButtonWidth + FButtonGap;
        R.Top += 3;
    }
    return R;
}

Integer TVazCustomQuickAccessToolBar::GetLeftIndent() {
    if (FFullSize) return 4;
    if ((GetGlassFlag() && GetScenicRibbonFlag()) || IsFlatStyle()) return 11;
    return Height() / 2 + 2;
}

Integer TVazCustomQuickAccessToolBar::GetRightIndent() {
    if (FFullSize) return 4;
    if ((GetGlassFlag() && GetScenicRibbonFlag()) || IsFlatStyle()) return 5;
    return 12;
}

void TVazCustomQuickAccessToolBar::GetControlsRect(TRect& R) {
    R = GetBarRect();
    R.Left = GetLeftIndent();
    R.Right -= GetRightIndent();
    R.Bottom -= 1;
}

TRect TVazCustomQuickAccessToolBar::GetButtonRect() { return Rect(Width() - FButtonWidth, 1, Width(), Height()); }

Integer TVazCustomQuickAccessToolBar::GetRequiredWidth() {
    Integer W = 0;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if ((!C->Visible() && !Designing()) || IsHidden(C) || C == FLeavingControl) continue;
        if (C == FCustomizeButton || C == FScrollButton || C == FRefGlowButton || C == FOverflowWindow ||
            C == FOverflowWindowPanel)
            continue;
        W += C->Width();
    }
    for (TControl* C : FHiddenCtrlList) W += C->Width();
    return W + GetLeftIndent() + GetRightIndent() + FButtonWidth + FButtonGap;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TVazCustomQuickAccessToolBar::UpdateSize() {
    TVazToolBarPager* P = Pager();
    if (!P || FInternalUpdatingSize) return;
    TScopeGuard Done([this] { FInternalUpdatingSize = false; });
    FInternalUpdatingSize = true;
    if (FFullSize) {
        const TRect R = P->GetQATRect();
        SetBounds(R.Left, R.Top, std::max(R.Width(), GetMinWidth()), R.Height());
    } else if (P->Caption()->Visible()) {
        const TRect R = P->GetQATRect();
        SetBounds(R.Left, R.Top, std::max(GetMinWidth(), std::min(GetRequiredWidth(), R.Width())), R.Height());
        if (!Designing() && P->FCaptionLayer && P->FCaptionLayer->Visible()) P->FCaptionLayer->Invalidate();
    }
}

void TVazCustomQuickAccessToolBar::UpdateControlPositions(bool AndSize) {
    if (FInternalUpdatingControlPos || Loading() || FUpdateCount > 0) return;
    TRect R;
    GetControlsRect(R);
    Integer X = R.Left + (Scenic() && !FFullSize ? Scaled(16) : 0);
    {
        TScopeGuard Done([this] { FInternalUpdatingControlPos = false; });
        FInternalUpdatingControlPos = true;
        for (TControl* C : FCtrlList) {
            const Integer Top = IsHidden(C) ? -C->Height() - 2 : R.Top + (R.Bottom - R.Top - C->Height()) / 2;
            C->SetBounds(X, Top, C->Width(), C->Height());
            X += C->Width();
        }
        for (TControl* C : FHiddenCtrlList)
            if (C->Parent() == this) C->SetTop(-C->Height() - 2);
        if (FCustomizeButton && FCustomizeButton->Visible() && FHiddenCtrlList.empty()) {
            const Integer Left = FFullSize ? X : Scenic() ? GetButtonRect().Left : Width() - FCustomizeButton->Width();
            FCustomizeButton->SetBounds(Left, R.Top, FCustomizeButton->Width(), R.Bottom - R.Top);
        }
        if (IsScrollButtonVisible() && !FHiddenCtrlList.empty())
            FScrollButton->SetBounds(FFullSize ? X : GetButtonRect().Left, R.Top, FScrollButton->Width(), R.Bottom - R.Top);
    }
    if (AndSize) UpdateSize();
}

void TVazCustomQuickAccessToolBar::UpdateOverflow() {
    TVazToolBarPager* P = Pager();
    if (!P || FUpdateCount > 0 || FInternalUpdatingControlPos || FInternalUpdatingSize || Loading()) return;
    if (Scenic() && FApp) FApp->SetVisible(P->Caption()->Visible());
    TRect R;
    GetControlsRect(R);
    if ((GetGlassFlag() && GetScenicRibbonFlag()) || IsFlatStyle()) R.Right -= FButtonWidth;
    const auto First = std::find_if(FCtrlList.begin(), FCtrlList.end(),
                                    [&R](TControl* C) { return C->Left() + C->Width() > R.Right; });
    TScopeGuard Restore([this, Old = FInternalUpdatingControlPos] { FInternalUpdatingControlPos = Old; });
    if (First != FCtrlList.end()) {
        FInternalUpdatingControlPos = true;
        if (!IsScrollButtonVisible()) ShowScrollButton(true);
        for (auto It = FCtrlList.end(); It != First;) {
            TControl* C = *--It;
            FHiddenCtrlList.insert(FHiddenCtrlList.begin(), C);
            C->FreeNotification(this);
        }
        if (FCustomizeButton && FCustomizeButton->Visible() && FCustomizeButton->Parent() == this)
            FCustomizeButton->SetVisible(false);
    } else if (!FHiddenCtrlList.empty()) {
        Integer E = FCtrlList.empty() ? R.Left : FCtrlList.back()->Left() + FCtrlList.back()->Width();
        Integer Space = R.Right - E;
        FInternalUpdatingControlPos = true;
        for (size_t N = FHiddenCtrlList.size(); N > 0 && !FHiddenCtrlList.empty(); --N) {
            TControl* C = FHiddenCtrlList.front();
            if (Space <= 0 || Space < C->Width()) break;
            if (C->Parent() != this) {
                C->SetParent(this);
                C->SetLeft(E);
                E += C->Width();
            }
            FHiddenCtrlList.erase(FHiddenCtrlList.begin());
            Space -= C->Width();
        }
        if (FHiddenCtrlList.empty()) {
            ShowScrollButton(false);
            if (FShowCustomizeOption &&
                (!FCustomizeButton || FCustomizeButton->Parent() != this || !FCustomizeButton->Visible())) {
                FShowCustomizeOption = false;
                SetShowCustomizeOption(true);
            }
        }
    }
    RebuildControlList();
}

// Controls that overflowed go above the top edge at once rather than on the next layout.
void TVazCustomQuickAccessToolBar::FullReLayout() {
    RebuildControlList();
    UpdateSize();
    UpdateControlPositions(false);
    const size_t Hidden = FHiddenCtrlList.size();
    UpdateOverflow();
    if (FHiddenCtrlList.size() != Hidden) UpdateControlPositions(false);
}

void TVazCustomQuickAccessToolBar::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomRibbonQuickAccessBar::AlignControls(AControl, Rect);
    if (!FInternalUpdatingControlPos) FullReLayout();
}

void TVazCustomQuickAccessToolBar::Loaded() {
    TCustomRibbonQuickAccessBar::Loaded();
    UpdateAppIcon();
    FullReLayout();
    ApplyStylerToControls();
}

void TVazCustomQuickAccessToolBar::Update() {
    TCustomRibbonQuickAccessBar::Update();
    UpdateAppIcon();
    FullReLayout();
    ApplyStylerToControls();
}

void TVazCustomQuickAccessToolBar::SetFullSize(bool Value) {
    if (Value == FFullSize) return;
    FFullSize = Value;
    FullReLayout();
    UpdateControlPositions(false);
    UpdateAppIcon();
}

void TVazCustomQuickAccessToolBar::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomRibbonQuickAccessBar::SetBounds(ALeft, ATop, AWidth, AHeight);
    UpdateSize();
    UpdateOverflow();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazCustomQuickAccessToolBar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            if (!FIsAeroVista || FFullSize) TCustomRibbonQuickAccessBar::Dispatch(Message);
            Message.Result = 1;
            return;
        case CM_CONTROLCHANGE:
            TCustomRibbonQuickAccessBar::Dispatch(Message);
            if (Message.LParam) ControlChanged(reinterpret_cast<TControl*>(Message.WParam));
            else if (auto* C = reinterpret_cast<TControl*>(Message.WParam); C && !FInternalUpdatingControlPos) {
                // The control is still a child while this runs: it leaves the lists now, unless the
                // toolbar itself moves it into the overflow window.
                std::erase(FCtrlList, C);
                std::erase(FHiddenCtrlList, C);
                if (!IsInternalControl(C) && !Destroying()) {
                    TScopeGuard Done([this] { FLeavingControl = nullptr; });
                    FLeavingControl = C;
                    FullReLayout();
                }
            }
            return;
        case CM_VISIBLECHANGED:
            TCustomRibbonQuickAccessBar::Dispatch(Message);
            VisibleChanged();
            return;
        case CM_HINTSHOW:
            TCustomRibbonQuickAccessBar::Dispatch(Message);
            CMHintShow(Message);
            return;
        default:
            TCustomRibbonQuickAccessBar::Dispatch(Message);
    }
}

void TVazCustomQuickAccessToolBar::ControlChanged(TControl* Control) {
    if (FInternalUpdatingControlPos || !Control || Control == FOverflowWindow || Control == FOverflowWindowPanel ||
        Control == FRefGlowButton)
        return;
    if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(Control)) Item->SetVazQuickAccessToolBar(this);
    if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(Control)) SetButtonOffSet(Button);
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control)) {
        const bool Going = Control->ComponentState().Contains(TComponentStateItem::csDestroying);
        if (TCustomVazToolBarStyler* Styler = GetToolBarStyler(); Styler && !Loading() && !Going)
            Glow->SetAppearance(Styler->GlowButtonAppearance());
        if (!Designing() && !Going) {
            Glow->FOnInternalClick = [this](TObject*) { HideOverflowWindow(); };
            Glow->FOnInternalDropDown = [this](TObject*) { HideOverflowWindow(); };
            Glow->FInternalIsOnGlassQAT = FIsAeroVista;
        }
    }
    FullReLayout();
}

void TVazCustomQuickAccessToolBar::VisibleChanged() {
    if (Visible()) {
        FVisibleChanged = true;
        BeginUpdate();
        EndUpdate();
        if (std::exchange(FVisibleChanged, false) && FUpdateCount <= 0 && Pager() && !Designing()) RepaintGlowButtons();
        if (Parent()) Parent()->Invalidate();
    }
    if (TVazToolBarPager* P = Pager(); P && !Designing()) P->UpdateQATBelowHeight();
}

void TVazCustomQuickAccessToolBar::RepaintGlowButtons() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Controls(I)); Glow && (Glow->Visible() || Designing())) {
            Glow->Repaint();
            Glow->Invalidate();
        }
}

// ---------------------------------------------------------------------------------------------
// Parent and glass

void TVazCustomQuickAccessToolBar::SetIsAeroVista(bool Value) {
    if ((Designing() && Value) || Value == FIsAeroVista) return;
    FIsAeroVista = Value;
    if (Value) FControlStyle.Include(TControlStyleItem::csParentBackground);
    else FControlStyle.Exclude(TControlStyleItem::csParentBackground);
    SetDoubleBuffered(!Value);
}

void TVazCustomQuickAccessToolBar::SetParent(TWinControl* AParent) {
    if (AParent && !dynamic_cast<TVazToolBarPager*>(AParent)) throw Exception("Invalid Parent");
    if (FIsAeroVista && !Designing() && Parent() && AParent && !dynamic_cast<TVazToolBarForm*>(AParent->Parent())) {
        FIsAeroVista = false;
        FControlStyle.Exclude(TControlStyleItem::csParentBackground);
        SetDoubleBuffered(true);
    }
    TCustomRibbonQuickAccessBar::SetParent(AParent);
}

// ---------------------------------------------------------------------------------------------
// Other operations

void TVazCustomQuickAccessToolBar::AddToolBarControl(TControl* AControl) {
    if (!AControl || AControl->Parent() == this) return;
    AControl->SetParent(this);
    if (Designing()) AControl->SetLeft(Width());
}

void TVazCustomQuickAccessToolBar::RemoveControl(TControl* AControl) {
    TCustomRibbonQuickAccessBar::RemoveControl(AControl);
    if (!IsHidden(AControl)) return;
    std::erase(FHiddenCtrlList, AControl);
    if (FOverflowWindowPanel && AControl->Parent() == FOverflowWindowPanel) FOverflowWindowPanel->RemoveControl(AControl);
}

void TVazCustomQuickAccessToolBar::Clear() {
    if (Destroying()) return;
    {
        TScopeGuard Restore([this, Old = FInternalUpdatingControlPos] { FInternalUpdatingControlPos = Old; });
        FInternalUpdatingControlPos = true;
        for (Integer I = ControlCount() - 1; I >= 0; --I) {
            TControl* C = Controls(I);
            if (IsInternalControl(C)) continue;
            std::erase(FHiddenCtrlList, C);
            delete C;
        }
        FCtrlList.clear();
        for (TControl* C : TControlList(FHiddenCtrlList)) {
            if (IsInternalControl(C)) continue;
            std::erase(FHiddenCtrlList, C);
            try {
                delete C;
            } catch (...) {
            }
        }
        FHiddenCtrlList.clear();
    }
    if (FShowCustomizeOption) {
        SetShowCustomizeOption(false);
        SetShowCustomizeOption(true);
    }
    FullReLayout();
}

// Counted whatever the visibility, so that every bracket closes; only the redraw follows it.
void TVazCustomQuickAccessToolBar::BeginUpdate() {
    if (++FUpdateCount == 1 && HandleAllocated()) SendMessage(Handle(), WM_SETREDRAW, FALSE, 0);
}

void TVazCustomQuickAccessToolBar::EndUpdate() {
    if (FUpdateCount <= 0 || --FUpdateCount > 0) return;
    if (HandleAllocated()) {
        SendMessage(Handle(), WM_SETREDRAW, TRUE, 0);
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    FullReLayout();
}

Integer TVazCustomQuickAccessToolBar::CountButtons() {
    Integer N = 0;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if ((!C->Visible() && !Designing()) || dynamic_cast<TAppIconGlowButton*>(C) || C == FRefGlowButton) continue;
        if (dynamic_cast<TVazCustomToolBarButton*>(C) || dynamic_cast<TVazCustomGlowButton*>(C)) ++N;
    }
    return N;
}

void TVazCustomQuickAccessToolBar::InvalidateRefButton() {
    if (FRefGlowButton) {
        FRefGlowButton->Invalidate();
        return;
    }
    for (Integer I = 0; I < ControlCount(); ++I)
        if (!dynamic_cast<TVazVistaButton*>(Controls(I))) {
            Controls(I)->Invalidate();
            return;
        }
}

void TVazCustomQuickAccessToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && !Destroying()) {
        if (AComponent == FImages) SetImages(nullptr), Invalidate();
        if (AComponent == FDisabledImages) SetDisabledImages(nullptr), Invalidate();
    }
    TCustomRibbonQuickAccessBar::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    std::erase_if(FCtrlList, [AComponent](TControl* C) { return static_cast<TComponent*>(C) == AComponent; });
    std::erase_if(FHiddenCtrlList, [AComponent](TControl* C) { return static_cast<TComponent*>(C) == AComponent; });
    if (AComponent == FDropDownPopupMenu) FDropDownPopupMenu = nullptr;
    if (AComponent == FHintCtrl) FHintCtrl = nullptr;
    if (AComponent == FApp) FApp = nullptr;
    if (AComponent == FCustomizeButton) FCustomizeButton = nullptr;
    if (AComponent == FScrollButton) FScrollButton = nullptr;
    if (AComponent == FOverflowWindow) FOverflowWindow = nullptr, FOverflowWindowPanel = nullptr;
    if (AComponent == FRefGlowButton) FRefGlowButton = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Form files

const TPropTable* TVazQuickAccessToolBar::PublishedProperties() const {
    using C = TVazQuickAccessToolBar;
    static const TPropTable Table(
        TCustomRibbonQuickAccessBar::PublishedProperties(),
        {
            BooleanProp("AppIconAlphaBlended", &C::AppIconAlphaBlended, &C::SetAppIconAlphaBlended, false),
            StringProp("CustomizeHint", &C::CustomizeHint, &C::SetCustomizeHint),
            ComponentProp("Images", &C::Images, &C::SetImages),
            ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
            BooleanProp("ShowCustomizeOption", &C::ShowCustomizeOption, &C::SetShowCustomizeOption),
            ComponentProp("DropDownPopupMenu", &C::DropDownPopupMenu, &C::SetDropDownPopupMenu),
        });
    return &Table;
}
