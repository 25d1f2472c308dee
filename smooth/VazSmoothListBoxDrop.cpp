// The list box's OLE drop target: drags and drops from other programs become its OnDragOver and
// OnDragDrop events, at client coordinates.
#include "smooth/VazSmoothListBoxPrivate.h"

void TVazSmoothListBoxDropTarget::DropFiles(TPoint pt, TStrings* Files) {
    if (FListBox) FListBox->OleDropAt(Files, pt);
}

void TVazSmoothListBoxDropTarget::DragMouseMove(TObject* Source, TPoint pt, VazSmoothListBoxDragDrop::TDropFormats,
                                                bool& Allow) {
    if (FListBox) FListBox->OleDragOverAt(Source, pt, Allow);
}

void TVazSmoothListBoxDropTarget::DropString(TPoint pt, const String& s) {
    TVazSmoothListBoxDropText Text(s);
    if (FListBox) FListBox->OleDropAt(&Text, pt);
}

void TVazSmoothListBox::SetOleDragDrop(bool Value) {
    if (Designing() || (!HandleAllocated() && !Parent() && !ParentWindow())) {
        // Registered when the window is made.
        FOleDragDrop = Value;
        return;
    }
    if (Value && !FOleDragDrop) {
        const HWND Wnd = Handle();  // made first: making it registers on its own when the flag is set
        FOleDragDrop = true;
        FListBoxDropTarget = new TVazSmoothListBoxDropTarget(this);
        FListBoxDropTarget->AddRef();
        FOleDropTargetAssigned = RegisterDragDrop(Wnd, FListBoxDropTarget) == S_OK;
    } else if (!Value && FOleDropTargetAssigned) {
        FOleDragDrop = false;
        RevokeDropTarget();
    }
}

void TVazSmoothListBox::RevokeDropTarget() {
    if (!FListBoxDropTarget) return;
    if (FOleDropTargetAssigned && HandleAllocated()) RevokeDragDrop(Handle());
    FOleDropTargetAssigned = false;
    FListBoxDropTarget->Detach();
    FListBoxDropTarget->Release();
    FListBoxDropTarget = nullptr;
}

void TVazSmoothListBox::OleDragOverAt(TObject* Source, TPoint ScreenPt, bool& Accept) {
    const TPoint P = ScreenToClient(ScreenPt);
    if (OnDragOver) OnDragOver(this, Source, P.X, P.Y, TDragState::dsDragMove, Accept);
}

void TVazSmoothListBox::OleDropAt(TObject* Source, TPoint ScreenPt) {
    InitState();
    const TPoint P = ScreenToClient(ScreenPt);
    if (OnDragDrop) OnDragDrop(this, Source, P.X, P.Y);
}
