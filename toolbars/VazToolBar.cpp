#include "toolbars/VazToolBar.h"

#include <algorithm>

#include "platform/rtl/ScopeGuard.h"

using enum TControlStyleItem;

TVazCustomToolBar::TVazCustomToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Exclude(csOpaque);
    SetHeight(26);
    Constraints()->SetMinWidth(FMinLength);
    FSizeAtDock = Height();
    FMaxLength = Constraints()->MinWidth();
    Constraints()->SetMaxWidth(Constraints()->MinWidth());
    SetShowHint(true);
    SetDoubleBuffered(true);
}

TVazCustomToolBar::~TVazCustomToolBar() { LeaveDock(); }

void TVazCustomToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FLastDock) FLastDock = nullptr;
    if (AComponent == FCurrentDock) FCurrentDock = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Parent and side

void TVazCustomToolBar::SetParent(TWinControl* AParent) {
    TWinControl* OldParent = Parent();
    if (AParent == OldParent) return;
    auto* NewDock = dynamic_cast<TVazDockPanel*>(AParent);
    // The panel is asked first: a toolbar no row takes stays where it is.
    if (NewDock && NewDock != FCurrentDock && NewDock->CanDockToolBar(this) < 0) return;
    FChangingParent = true;
    TScopeGuard Changed([this] { FChangingParent = false; });
    try {
        if (FDragging && AParent && HandleAllocated()) ChangeParentKeepingWindow(AParent);
        else TCustomControl::SetParent(AParent);
    } catch (...) {
        if (Parent() != OldParent) TCustomControl::SetParent(OldParent);
        throw;
    }
    FOldState = FToolBarState;
    bool Docked = false;
    if (NewDock) {
        if (NewDock != FCurrentDock) {
            LeaveDock();
            FToolBarState = TToolBarState::tsDocked;
            if (NewDock->DockToolBar(this) < 0) {
                FToolBarState = FOldState;
                TCustomControl::SetParent(OldParent);
                return;
            }
            FLastDock = NewDock;
            NewDock->FreeNotification(this);
            Docked = true;
        }
    } else {
        FToolBarState = TToolBarState::tsFixed;
        LeaveDock();
    }
    if (Docked && OnDocked && !ComponentState().Contains(TComponentStateItem::csLoading)) OnDocked(this, NewDock);
}

// The window lives through the change: a drag holding the capture goes on in the new parent.
void TVazCustomToolBar::ChangeParentKeepingWindow(TWinControl* AParent) {
    HWND Wnd = DetachHandle();
    try {
        TCustomControl::SetParent(nullptr);
        GiveBackHandle(std::exchange(Wnd, nullptr));
        ::SetParent(Handle(), AParent->Handle());
        TCustomControl::SetParent(AParent);
    } catch (...) {
        if (Wnd) GiveBackHandle(Wnd);
        throw;
    }
}

void TVazCustomToolBar::LeaveDock() {
    if (TVazDockPanel* Dock = std::exchange(FCurrentDock, nullptr)) Dock->UndockToolBar(this);
}

void TVazCustomToolBar::SetPosition(TDockAlign Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    {
        TBoundChangeGuard Guard(this);
        TSizeConstraints* C = Constraints();
        if (IsVertical()) {
            C->SetMinWidth(0);
            C->SetMaxWidth(0);
            C->SetMinHeight(FMinLength);
            C->SetMaxHeight(FMaxLength);
            SetBounds(Left(), Top(), FSizeAtDock, FMaxLength);
        } else {
            C->SetMinHeight(0);
            C->SetMaxHeight(0);
            C->SetMinWidth(FMinLength);
            C->SetMaxWidth(FMaxLength);
            SetBounds(Left(), Top(), FMaxLength, FSizeAtDock);
        }
    }
    FMaxLength = GetMinimumLength();
    ApplyLengthConstraints();
}

// The length runs from the minimum to the full length, and the toolbar takes the full length.
void TVazCustomToolBar::ApplyLengthConstraints() {
    TBoundChangeGuard Guard(this);
    TSizeConstraints* C = Constraints();
    if (IsVertical()) {
        C->SetMinHeight(FMinLength);
        C->SetMaxHeight(FMaxLength);
        SetHeight(FMaxLength);
    } else {
        C->SetMinWidth(FMinLength);
        C->SetMaxWidth(FMaxLength);
        SetWidth(FMaxLength);
    }
}

Integer TVazCustomToolBar::GetMinimumLength() {
    const bool Floating = FToolBarState == TToolBarState::tsFloating;
    Integer Length = Floating || FHideDragGrip ? 2 : FDragGripWidth + 2;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (TControl* C = Controls(I); C->Visible()) Length += IsVertical() ? C->Height() : C->Width();
    if (!Floating) Length += FPopupIndicatorWidth;
    return std::max(Length, FMinLength);
}

void TVazCustomToolBar::SetFullSize(bool Value) {
    if (Value == FFullSize) return;
    FFullSize = Value;
    if (!FCurrentDock || FToolBarState != TToolBarState::tsDocked) return;
    if (Value) {
        FCurrentDock->MoveToolBarToNewRow(this);
    } else {
        FMaxLength = GetMinimumLength();
        ApplyLengthConstraints();
        FCurrentDock->Rows()->UpdateRowRects();
    }
}

// ---------------------------------------------------------------------------------------------
// Bounds and visibility

void TVazCustomToolBar::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (FCurrentDock && FToolBarState == TToolBarState::tsDocked && !FAllowBoundChange)
        FCurrentDock->SetToolBarBounds(this, ALeft, AHeight, AWidth, ATop);
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVazCustomToolBar::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_VISIBLECHANGED) CMVisibleChanged(Message);
    else TCustomControl::Dispatch(Message);
}

// The panel files a toolbar shown before it paints, and takes a hidden one out after.
void TVazCustomToolBar::CMVisibleChanged(TMessage& Message) {
    TVazDockPanel* Dock = FToolBarState == TToolBarState::tsDocked && !ComponentState().Contains(TComponentStateItem::csDesigning)
                              ? FCurrentDock
                              : nullptr;
    if (Dock && Visible()) Dock->ToolBarVisibilityChanged(this);
    TCustomControl::Dispatch(Message);
    if (Dock && !Visible()) Dock->ToolBarVisibilityChanged(this);
}
