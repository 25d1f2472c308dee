// Dragging a docked toolbar by its grip along its row, into other rows and into other dock
// panels. The drag is a modal loop that holds the capture; re-docking keeps the window.
#include <algorithm>

#include "platform/forms/Forms.h"
#include "toolbars/VazToolBar.h"

namespace {

constexpr Integer LeaveDistance = 26;  // beyond the panel before the toolbar leaves it
constexpr Integer DockMargin = 15;     // a panel's catch area reaches this far into the form

}  // namespace

bool TVazCustomToolBar::PtOnDragGrip(const TPoint& P) const {
    if (Floating()) return false;
    const TRect Grip = IsVertical() ? TRect(0, 0, Width(), FDragGripWidth) : TRect(0, 0, FDragGripWidth, Height());
    return PtInRect(&Grip, P);
}

void TVazCustomToolBar::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (FDragging || Button != TMouseButton::mbLeft) return;
    if (FToolBarState == TToolBarState::tsDocked && FCurrentDock && !FLocked && PtOnDragGrip({X, Y})) DragToolBar(X, Y);
}

void TVazCustomToolBar::DragToolBar(Integer X, Integer Y) {
    CollectDockPanels();
    FOldMouseX = X;
    FOldMouseY = Y;
    const HWND Wnd = Handle();
    SetCapture(Wnd);
    FDragging = true;
    MSG Msg;
    while (GetCapture() == Wnd) {
        const BOOL Got = GetMessage(&Msg, nullptr, 0, 0);
        if (Got == -1) break;
        if (Got == 0) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        if (Msg.message == WM_MOUSEMOVE) {
            POINT P;
            GetCursorPos(&P);
            const TPoint C = ScreenToClient(P);
            DragToolBarMove(C.X, C.Y);
        } else if (Msg.message == WM_LBUTTONUP) {
            break;
        } else {
            TranslateMessage(&Msg);
            DispatchMessage(&Msg);
        }
    }
    StopToolBarDrag();
}

void TVazCustomToolBar::StopToolBarDrag() {
    if (Screen->Cursor() == crSizeAll) Screen->SetCursor(crDefault);
    FDragging = false;
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    FDockList.clear();
}

void TVazCustomToolBar::DragToolBarMove(Integer X, Integer Y) {
    if (!FDragging) return;
    bool Leaving = false;
    if (TVazDockPanel* Dock = FToolBarState == TToolBarState::tsDocked ? FCurrentDock : nullptr) {
        const Integer OldRow = FRow;
        if (!IsVertical()) {
            const Integer OldLeft = Left(), Wanted = X - FOldMouseX + Left();
            SetLeft(Wanted);
            if (Y > Height()) SetTop(Top() + Y - Height());
            else if (Y < 0) SetTop(Top() + Y);
            if (FRow == OldRow) {
                Leaving = (Y > Height() && Y + Top() > Dock->Height() + LeaveDistance) ||
                          (Y < 0 && Y + Top() < -LeaveDistance);
                if (!Leaving && Left() != Wanted)
                    Leaving = Wanted > Width() ? Wanted > Dock->Width() + LeaveDistance
                                               : X < 0 && X + OldLeft < -LeaveDistance;
            }
        } else {
            const Integer Wanted = Y - FOldMouseY + Top();
            SetTop(Wanted);
            if (X > Width()) SetLeft(Left() + X - Width());
            else if (X < 0) SetLeft(Left() + X);
            if (FRow == OldRow) {
                Leaving = (X > Width() && Left() + X > Dock->Width() + LeaveDistance) ||
                          (X < 0 && Left() + X < -LeaveDistance);
                if (!Leaving && Top() != Wanted)
                    Leaving = Wanted > Height() ? Wanted > Dock->Height() + LeaveDistance : Wanted < -LeaveDistance;
            }
        }
        // The ends the move may have left unpainted.
        const TRect Corners[2] = {
            IsVertical() ? TRect(0, Height() - 3, 3, Height()) : TRect(Width() - 2, 0, Width(), 2),
            IsVertical() ? TRect(Width() - 3, Height() - 3, Width(), Height()) : TRect(Width() - 2, Height() - 2, Width(), Height())};
        for (const TRect& R : Corners) InvalidateRect(Handle(), &R, TRUE);
    }
    if (!FAllowFloating) Leaving = false;
    if (!Leaving && !Floating()) return;
    const TPoint P = ClientToScreen({X, Y});
    for (const TDockCandidate& C : FDockList)
        if (PtInRect(&C.DockRect, P) && C.DockPanel != Parent()) {
            SetParent(C.DockPanel);
            FOldMouseX = 1;
            return;
        }
    // Without a panel under the pointer the toolbar would float; tearing off comes with the
    // floating window.
}

// ---------------------------------------------------------------------------------------------
// Candidate dock panels

bool TVazCustomToolBar::CanDockTo(TVazDockPanel* Panel) const {
    if (!FDockableTo.Contains(Panel->Align())) return false;
    return !Panel->HeightLocked() || Panel->FindRowForToolBar(const_cast<TVazCustomToolBar*>(this)) >= 0;
}

void TVazCustomToolBar::CollectDockPanels() {
    FDockList.clear();
    if (FDockMode == TDockMode::dmParentDockPanelOnly && FLastDock) VisitDockPanels(FLastDock);
    else if (FDockMode == TDockMode::dmAllParentDockPanels && FLastDock && FLastDock->Parent()) VisitDockPanels(FLastDock->Parent());
    else if (FLastDock) VisitDockPanels(GetParentForm(FLastDock, false));
    UpdateDockRects();
}

void TVazCustomToolBar::VisitDockPanels(TWinControl* Control) {
    if (!Control || ContainsControl(Control) || !Control->Showing()) return;
    if (auto* Panel = dynamic_cast<TVazDockPanel*>(Control)) {
        const bool Listed = std::any_of(FDockList.begin(), FDockList.end(),
                                        [Panel](const TDockCandidate& C) { return C.DockPanel == Panel; });
        if (!Listed && CanDockTo(Panel)) FDockList.push_back({Panel, TRect()});
        return;
    }
    if (FDockMode == TDockMode::dmParentDockPanelOnly) return;
    for (Integer I = 0; I < Control->ControlCount(); ++I) {
        auto* Child = dynamic_cast<TWinControl*>(Control->Controls(I));
        if (Child && (FDockMode == TDockMode::dmAll || dynamic_cast<TVazDockPanel*>(Child))) VisitDockPanels(Child);
    }
}

void TVazCustomToolBar::UpdateDockRects() {
    for (TDockCandidate& C : FDockList) {
        RECT R;
        GetWindowRect(C.DockPanel->Handle(), &R);
        switch (C.DockPanel->Align()) {
            case TDockAlign::daLeft: R.Right += DockMargin; break;
            case TDockAlign::daTop: R.Bottom += DockMargin; break;
            case TDockAlign::daRight: R.Left -= DockMargin; break;
            case TDockAlign::daBottom: R.Top -= DockMargin; break;
        }
        C.DockRect = R;
    }
}
