#include "toolbars/VazToolBar.h"

TFloatingWindow::TFloatingWindow(TComponent* AOwner) : TCustomForm(AOwner) {}

void TFloatingWindow::SetVazCustomToolBar(TVazCustomToolBar* Value) {
    FVazCustomToolBar = Value;
    if (Value) Value->FreeNotification(this);
}

void TFloatingWindow::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomForm::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FVazCustomToolBar) FVazCustomToolBar = nullptr;
}

void TFloatingWindow::SetBorderWidth(Integer Value) {
    if (Value == FBorderWidth) return;
    FBorderWidth = Value;
    SetWindowSize();
}

void TFloatingWindow::SetWindowSize() {
    if (!FVazCustomToolBar) return;
    SetBounds(Left(), Top(), FVazCustomToolBar->Width() + 2 * FBorderWidth + 2,
              FVazCustomToolBar->Height() + 2 * FBorderWidth + 2);
    FVazCustomToolBar->SetBounds(FBorderWidth + 1, FBorderWidth + 1, FVazCustomToolBar->Width(),
                                 FVazCustomToolBar->Height());
    Invalidate();
}

// Closed by the system, the window hides and so does its toolbar.
void TFloatingWindow::Dispatch(TMessage& Message) {
    TCustomForm::Dispatch(Message);
    if (Message.Msg == WM_CLOSE && FVazCustomToolBar) FVazCustomToolBar->SetVisible(false);
}

void TFloatingWindow::Paint() {
    TCustomForm::Paint();
    if (FBorderColor == clNone) return;
    TCanvas* C = Canvas();
    C->Pen()->SetColor(FBorderColor);
    C->Pen()->SetWidth(FBorderWidth);
    C->Rectangle(1, 1, Width(), Height());
    const Integer B = FBorderWidth;
    for (const TPoint& P : {TPoint{B, B}, TPoint{Width() - B - 1, B}, TPoint{B, Height() - B - 1},
                            TPoint{Width() - B - 1, Height() - B - 1}})
        C->SetPixels(P.X, P.Y, FBorderColor);
}

void TFloatingWindow::Loaded() {
    TCustomForm::Loaded();
    FOldCursor = Cursor();
}

// ---------------------------------------------------------------------------------------------
// Edge drag

namespace {

constexpr Integer EdgeBand = 5;

bool Within(Integer V, Integer Low, Integer High) { return V >= Low && V <= High; }

}  // namespace

void TFloatingWindow::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomForm::MouseDown(Button, Shift, X, Y);
    if (!Shift.Contains(TShiftStateItem::ssLeft)) return;
    using enum TResizingClip;
    if (Within(X, Width() - EdgeBand, Width())) FResizingClip = rcRight, FMouseX = Width(), FMouseY = Y;
    else if (Within(Y, Height() - EdgeBand, Height())) FResizingClip = rcBottom, FMouseX = X, FMouseY = Height();
    else if (Within(X, 0, EdgeBand)) FResizingClip = rcLeft, FMouseX = 0, FMouseY = Y;
    else if (Within(Y, 0, EdgeBand)) FResizingClip = rcTop, FMouseX = X, FMouseY = 0;
    else return;
    FResizing = true;
    FResizingDir = 0;
}

void TFloatingWindow::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomForm::MouseMove(Shift, X, Y);
    TCursor Wanted = FOldCursor;
    if (Within(X, 0, EdgeBand) || Within(X, Width() - EdgeBand, Width())) Wanted = crSizeWE;
    else if (Within(Y, 0, EdgeBand) || Within(Y, Height() - EdgeBand, Height())) Wanted = crSizeNS;
    if (Cursor() != Wanted) SetCursor(Wanted);
    if (FResizing && Shift.Contains(TShiftStateItem::ssLeft) && FVazCustomToolBar) ResizeByEdge(X, Y);
}

void TFloatingWindow::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomForm::MouseUp(Button, Shift, X, Y);
    if (!FResizing) return;
    FResizing = false;
    FResizingDir = FMouseX = FMouseY = 0;
}

void TFloatingWindow::ChangeRows(Integer Rows, bool KeepRight, bool KeepBottom) {
    const Integer OldWidth = Width(), OldHeight = Height();
    FVazCustomToolBar->SetFloatingRows(Rows);
    if (KeepRight) SetLeft(Left() + OldWidth - Width());
    if (KeepBottom) SetTop(Top() + OldHeight - Height());
}

// A first change takes more than 5 px, each further one in the same direction 3 px; turning back
// takes the pointer inside the size the other row count gives.
void TFloatingWindow::ResizeByEdge(Integer X, Integer Y) {
    using enum TResizingClip;
    TVazCustomToolBar* T = FVazCustomToolBar;
    const Integer R = T->FloatingRows(), B = FBorderWidth, W = Width(), H = Height();
    const bool Across = FResizingClip == rcLeft || FResizingClip == rcRight;
    const Integer D = Across ? X - FMouseX : Y - FMouseY;
    // Moving the dragged edge outward enlarges that side.
    const bool Outward = FResizingClip == rcRight || FResizingClip == rcBottom;
    const bool Enlarge = Outward ? (FResizingDir == 0 && D > 5) || (FResizingDir == 1 && D >= 3)
                                 : (FResizingDir == 0 && D < -5) || (FResizingDir == 1 && D <= -3);
    const bool Shrink = Outward ? (FResizingDir == 0 && D < -5) || (FResizingDir == 2 && D <= -3)
                                : (FResizingDir == 0 && D > 5) || (FResizingDir == 2 && D >= 3);
    // Wider for the left and right edges means fewer rows; taller for the top and bottom, more.
    const Integer Larger = Across ? R - 1 : R + 1, Smaller = Across ? R + 1 : R - 1;
    const bool KeepRight = FResizingClip == rcLeft, KeepBottom = FResizingClip == rcTop;
    const auto Reset = [&] {
        if (Across) FMouseX = FResizingClip == rcRight ? Width() : 0;
        else FMouseY = FResizingClip == rcBottom ? Height() : 0;
    };
    bool Always = false;
    if (Enlarge || Shrink) {
        ChangeRows(Enlarge ? Larger : Smaller, KeepRight, KeepBottom);
        Reset();
        FResizingDir = Enlarge ? 1 : 2;
    } else if (FResizingDir == 1 || FResizingDir == 2) {
        // Back: to the row count before the last change, once the pointer is inside its size.
        const Integer Back = FResizingDir == 1 ? Smaller : Larger;
        Integer SH = 0, SW = 0;
        if (!T->GetFloatingSizeForRows(Back, SH, SW)) return;
        const bool WasEnlarged = FResizingDir == 1;
        bool Inside = false;
        switch (FResizingClip) {
            case rcRight: Inside = WasEnlarged ? X <= 2 * B + SW : X >= 2 * B + SW; break;
            case rcLeft: Inside = WasEnlarged ? X >= W - 2 * B - SW : X <= W - 2 * B - SW; break;
            case rcBottom: Inside = WasEnlarged ? Y <= 2 * B + 2 + SH : Y >= 2 * B + SH; break;
            case rcTop: Inside = WasEnlarged ? Y >= H - (2 * B + 2 + SH) : Y <= H - (2 * B + SH); break;
        }
        if (!Inside) return;
        ChangeRows(Back, KeepRight, KeepBottom);
        Reset();
        Always = Across;
    } else {
        return;
    }
    if (Always || T->FloatingRows() != R) Invalidate();
}
