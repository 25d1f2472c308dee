#include "toolbars/VazCompactWindow.h"

#include "toolbarlook/VazToolBarMessages.h"

TCompactWindow::TCompactWindow(TComponent* AOwner) : TCustomForm(AOwner), FOwner(AOwner) {
    FHideTimer = new TTimer(this);
    FHideTimer->SetEnabled(false);
    FHideTimer->SetInterval(1);
    FHideTimer->OnTimer = [this](TObject*) { HideTimerTick(); };
}

// A popup owned by the toolbar it is parented to.
void TCompactWindow::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
    Params.WindowClass.style |= CS_DROPSHADOW;
}

void TCompactWindow::SetWindowSize() {
    if (!FVazToolBar) return;
    SetBounds(Left(), Top(), FVazToolBar->Width() + 2, FVazToolBar->Height() + 2);
    FVazToolBar->SetBounds(1, 1, FVazToolBar->Width(), FVazToolBar->Height());
    SetColor(FVazToolBar->CurrentToolBarStyler()->Color()->Color());
}

void TCompactWindow::SetFocusedControl(TWinControl* Value) {
    FFocusedControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TCompactWindow::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomForm::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FFocusedControl) FFocusedControl = nullptr;
    if (AComponent == FDropDownButton) FDropDownButton = nullptr;
}

void TCompactWindow::Paint() {
    TCustomForm::Paint();
    TRect R = ClientRect();
    R = TRect{R.Left - 4, R.Top - 4, R.Right + 4, R.Bottom + 4};
    Canvas()->Brush()->SetColor(Color());
    Canvas()->Pen()->SetColor(Color());
    Canvas()->Rectangle(R);
}

void TCompactWindow::Dispatch(TMessage& Message) {
    TCustomForm::Dispatch(Message);
    if (Message.Msg == WM_NCHITTEST) {
        const TPoint P = ScreenToClient(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        if (P.X > Width() - 10 && P.Y > Height() - 10) Message.Result = HTBOTTOMRIGHT;
    } else if (Message.Msg == WM_ACTIVATE) {
        Activated(LOWORD(Message.WParam) != WA_INACTIVE);
    } else if (Message.Msg == CM_FOCUSCHANGED && FVazToolBar) {
        auto* Focused = reinterpret_cast<TWinControl*>(Message.LParam);
        if (Focused && FVazToolBar->ContainsControl(Focused)) SetFocusedControl(Focused);
    }
}

void TCompactWindow::Activated(bool Active) {
    auto* Collapsed = dynamic_cast<TVazCustomToolBar*>(FOwner);
    if (!Visible()) {
        if (Active && Collapsed && Collapsed->CanFocus()) Collapsed->SetFocus();
        return;
    }
    if (Active) {
        if (FVazToolBar && FVazToolBar->Visible() && FVazToolBar->Enabled()) FVazToolBar->SetFocus();
        // The main form keeps its active caption.
        if (Collapsed && Collapsed->HandleAllocated()) SendMessage(GetAncestor(Collapsed->Handle(), GA_ROOT), WM_NCACTIVATE, 1, 0);
        return;
    }
    if (!CloseQuery() || !FHideOnDeActivate) return;
    if (FVazToolBar && CloneHasDropDownOpen()) return;
    FHideTimer->SetEnabled(true);
}

namespace {

bool HasDropDownOpen(TWinControl* Parent) {
    for (Integer I = 0; I < Parent->ControlCount(); ++I) {
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Parent->Controls(I)); Glow && Glow->DroppedDown()) return true;
        if (auto* Container = dynamic_cast<TWinControl*>(Parent->Controls(I)); Container && HasDropDownOpen(Container)) return true;
    }
    return false;
}

}  // namespace

bool TCompactWindow::CloneHasDropDownOpen() const {
    auto* Collapsed = dynamic_cast<TVazCustomToolBar*>(FOwner);
    return Collapsed && Collapsed->Visible() && HasDropDownOpen(FVazToolBar);
}

void TCompactWindow::HideTimerTick() {
    Hide();
    FHideTimer->SetEnabled(false);
    if (!FVazToolBar) return;
    FVazToolBar->HideShortCutHints();
    FVazToolBar->NotifyCompactWindowClosed();
}

void TCompactWindow::DoHide() {
    TCustomForm::DoHide();
    if (FDropDownButton) FDropDownButton->SetDown(false);
    const Word Hide = ToolBarMessages().TBCompactWinHide;
    if (FVazToolBar && FVazToolBar->HandleAllocated() && Hide) PostMessage(FVazToolBar->Handle(), Hide, 0, 0);
}

TVazGlowMenuButton::TVazGlowMenuButton(TComponent* AOwner) : TVazCustomGlowButton(AOwner) {
    SetDropDownButton(true);
    SetWidth(32);
}
