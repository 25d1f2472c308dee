// The toolbar's side of its option drop-down: what it hands over and takes back.
#include "platform/forms/Forms.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazOptionSelector.h"

namespace {

bool IsSeparator(TControl* C) { return dynamic_cast<TVazToolBarSeparator*>(C) != nullptr; }

}  // namespace

void TVazCustomToolBar::PrepareOptionWindow() {
    if (!FOptionWindow) {
        FOptionWindow = new TOptionSelectorWindow(this);
        FOptionWindow->SetVazToolBar(this);
        FOptionWindow->OnHide = [this](TObject*) { OptionWindowHidden(); };
        FOptionWindowPanel = new TControlSelectorPanel(FOptionWindow);
        FOptionWindowPanel->SetParent(FOptionWindow);
    }
    TControlSelectorPanel* Panel = FOptionWindowPanel;
    TCustomVazMenuStyler* MenuStyler = FCurrentToolBarStyler->CurrentVazMenuStyler();
    if (FMenu) {
        TRootItem* Root = MenuStyler->RootItem();
        Panel->SetItemColorHot(Root->HoverColor());
        Panel->SetItemColorHotTo(Root->HoverColorTo());
        Panel->SetItemColorDown(Root->SelectedColor());
        Panel->SetItemColorDownTo(Root->SelectedColorTo());
        Panel->SetItemTextColor(Root->Font()->Color());
        Panel->SetItemTextColorHot(Root->HoverTextColor());
        Panel->SetItemTextColorDown(Root->SelectedTextColor());
        Panel->SetItemTextFontSize(Root->Font()->Size());
    } else {
        VazToolBar::TButtonAppearance* Look = FCurrentToolBarStyler->ButtonAppearance();
        Panel->SetItemColors(Look);
        Panel->SetItemTextFontSize(Look->CaptionFont()->Size());
    }
    if (IVazMenu* Menu = FOptionMenu ? VazMenuOf(FOptionMenu) : nullptr) Menu->SetMenuStyler(MenuStyler);
    Panel->SetShowAddAndRemoveBtn(FAutoOptionMenu);
    Panel->SetOptionsMenu(FOptionMenu);
    Panel->SetCustomizer(FCustomizer);
    Panel->SetTextAutoOptionMenu(FTextAutoOptionMenu);
    Panel->SetTextOptionMenu(FTextOptionMenu);
    Panel->SetVazToolBar(this);
    FOptionWindow->SetOptionsPanel(Panel);
    Panel->ClearControls();
    Panel->MeasureEntries();
    // The hidden items in their order, a copy of their group's separator between groups.
    const bool OldUpdation = std::exchange(FInternalControlUpdation, true);
    TControl* Separator = nullptr;
    Integer Moved = 0;
    for (TControl* C : FATBControls) {
        if (IsSeparator(C)) Separator = C;
        if (!IsHiddenControl(C)) continue;
        if (IsSeparator(C)) {
            if (Moved > 0 && Moved + 1 != Integer(FLUHidedControls.size())) Panel->AddControl(C), ++Moved;
            Separator = nullptr;
            continue;
        }
        if (Separator && Moved > 0) Panel->AddSeparatorCopy(static_cast<TVazToolBarSeparator*>(Separator));
        // The drop-down lays its buttons out flat, whichever way the toolbar turns them.
        if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(C)) Button->SetPosition(TDockAlign::daTop);
        Panel->AddControl(C);
        ++Moved;
        Separator = nullptr;
    }
    FInternalControlUpdation = OldUpdation;
    Panel->ArrangeControls();
    FOptionWindow->SetWindowSize();
}

void TVazCustomToolBar::ShowOptionWindow(TPoint P, bool AtPoint) {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    PrepareOptionWindow();
    if (FOptionWindowPanel->IsEmpty()) return;
    if (!AtPoint) {
        P = Floating() ? ClientToScreen({Width() - (FShowClose ? 40 : 20), FCaptionHeight - 2})
                       : Parent()->ClientToScreen({Left() + Width() - 12, Top() + Height() + 1});
        const TRect Work = Screen->WorkAreaRect();
        P.Y = std::min(P.Y, Work.Bottom - FOptionWindow->Height() - 2);
        if (P.X + FOptionWindow->Width() > Work.Right)
            P.X = FPosition == TDockAlign::daRight ? ClientToScreen({0, 0}).X - FOptionWindow->Width()
                                                   : Work.Right - FOptionWindow->Width();
    }
    FOptionWindow->SetBounds(P.X, P.Y, FOptionWindow->Width(), FOptionWindow->Height());
    FOptionWindow->Show();
}

// An open drop-down shows what is hidden now, and closes when that is nothing.
void TVazCustomToolBar::RefreshOptionWindow() {
    if (!FOptionWindow || !FOptionWindow->Visible()) return;
    PrepareOptionWindow();
    if (FOptionWindowPanel->IsEmpty()) HideOptionWindow();
}

void TVazCustomToolBar::HideOptionWindow() {
    if (FOptionWindow && FOptionWindow->Visible()) FOptionWindow->Hide();
}

// The items the drop-down showed come back to the toolbar, hidden as they were, and the toolbar
// checks again what fits.
void TVazCustomToolBar::OptionWindowHidden() {
    for (TControl* C : TControlList(FLUHidedControls)) PutBack(C);
    UpdateHiddenControls();
    Invalidate();
}

// An item the drop-down held comes back, turned as the toolbar turns its items.
void TVazCustomToolBar::PutBack(TControl* C) {
    if (C->Parent() == this) return;
    const bool OldUpdation = std::exchange(FInternalControlUpdation, true);
    C->SetParent(this);
    FInternalControlUpdation = OldUpdation;
    if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(C)) Button->SetPosition(FPosition);
}
