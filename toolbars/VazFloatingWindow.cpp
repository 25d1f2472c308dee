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
    for (const TPoint& P : {TPoint(B, B), TPoint(Width() - B - 1, B), TPoint(B, Height() - B - 1),
                            TPoint(Width() - B - 1, Height() - B - 1)})
        C->SetPixels(P.X, P.Y, FBorderColor);
}
