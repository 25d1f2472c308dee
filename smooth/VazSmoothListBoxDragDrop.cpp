#include "smooth/VazSmoothListBoxDragDrop.h"

namespace VazSmoothListBoxDragDrop {

bool RTFDropEnabled = false;

// ---------------------------------------------------------------------------------------------
// TListBoxDropTarget

DWORD DropEffectFor(DWORD KeyState, DWORD Allowed) {
    if (KeyState & MK_CONTROL) return DROPEFFECT_COPY;
    if (Allowed & DROPEFFECT_MOVE) return DROPEFFECT_MOVE;
    return DROPEFFECT_COPY;
}

TListBoxDropTarget::~TListBoxDropTarget() { ReleaseData(); }

ULONG TListBoxDropTarget::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

void TListBoxDropTarget::ReleaseData() {
    if (FData) FData->Release();
    FData = nullptr;
}

void TListBoxDropTarget::ReadFormats(IDataObject* Data) {
    TEnumFormats Formats(Data);
    FDropFormats = {};
    if (Formats.HasText()) FDropFormats.Include(TDropFormat::dfText);
    if (Formats.HasFile()) FDropFormats.Include(TDropFormat::dfFile);
    if (Formats.HasRTF()) FDropFormats.Include(TDropFormat::dfRTF);
    if (Formats.HasCol()) FDropFormats.Include(TDropFormat::dfCol);
    if (Formats.HasURL()) FDropFormats.Include(TDropFormat::dfURL);
    using enum TDropFormat;
    FOk = (FDropFormats.Contains(dfText) && FAcceptText) || (FDropFormats.Contains(dfFile) && FAcceptFiles) ||
          (FDropFormats.Contains(dfRTF) && RTFDropEnabled && FAcceptText) ||
          (FDropFormats.Contains(dfCol) && FAcceptCols) || (FDropFormats.Contains(dfURL) && FAcceptURLs);
}

void TListBoxDropTarget::Deliver(IDataObject* Data, TPoint pt, bool Dropping, bool& Allow) {
    TEnumFormats Formats(Data);
    // A text drops through its own handler; while dragging, it is the source the drag reports.
    const auto OfferText = [&](const String& Text, void (TListBoxDropTarget::*Drop)(TPoint, const String&)) {
        TVazSmoothListBoxDropText Source(Text);
        if (Dropping)
            (this->*Drop)(pt, Text);
        else
            DragMouseMove(&Source, pt, FDropFormats, Allow);
    };
    if (Formats.HasCol()) {
        const Integer Col = Formats.Col();
        if (Dropping)
            DropCol(pt, Col);
        else
            DragMouseMove(nullptr, pt, FDropFormats, Allow);
    } else if (RTFDropEnabled && Formats.HasRTF()) {
        OfferText(Formats.RTF(), &TListBoxDropTarget::DropRTF);
    } else if (Formats.HasText()) {
        OfferText(Formats.Text(), &TListBoxDropTarget::DropText);
    }
    if (Formats.GetFileList(Formats.Files())) {
        if (Dropping)
            DropFiles(pt, Formats.Files());
        else
            DragMouseMove(Formats.Files(), pt, FDropFormats, Allow);
    }
    // A link arrives as the plain text of its data object.
    if (Formats.HasURL()) OfferText(Formats.Text(), &TListBoxDropTarget::DropURL);
}

HRESULT TListBoxDropTarget::DragEnter(IDataObject* DataObject, DWORD KeyState, POINTL Pt, DWORD* Effect) {
    (void)Pt;
    try {
        if (DataObject) DataObject->AddRef();
        ReleaseData();
        FData = DataObject;
        FOk = false;
        if (FData) ReadFormats(FData);
        if (Effect) *Effect = FOk ? DropEffectFor(KeyState, *Effect) : DROPEFFECT_NONE;
        DragMouseEnter();
    } catch (...) {
        FOk = false;
        if (Effect) *Effect = DROPEFFECT_NONE;
    }
    return S_OK;
}

HRESULT TListBoxDropTarget::DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) {
    try {
        DWORD Chosen = FOk && Effect ? DropEffectFor(KeyState, *Effect) : DROPEFFECT_NONE;
        bool Allow = Chosen != DROPEFFECT_NONE;
        if (FOk && FData) Deliver(FData, {Pt.x, Pt.y}, false, Allow);
        if (!Allow) Chosen = DROPEFFECT_NONE;
        if (Effect) *Effect = Chosen;
    } catch (...) {
        if (Effect) *Effect = DROPEFFECT_NONE;
    }
    return S_OK;
}

HRESULT TListBoxDropTarget::DragLeave() {
    try {
        ReleaseData();
        DragMouseLeave();
    } catch (...) {
    }
    return S_OK;
}

HRESULT TListBoxDropTarget::Drop(IDataObject* DataObject, DWORD KeyState, POINTL Pt, DWORD* Effect) {
    try {
        DWORD Chosen = DROPEFFECT_NONE;
        if (FOk && DataObject) {
            bool Allow = true;
            Deliver(DataObject, {Pt.x, Pt.y}, true, Allow);
            Chosen = DropEffectFor(KeyState, Effect ? *Effect : DROPEFFECT_COPY);
        }
        if (Effect) *Effect = Chosen;
    } catch (...) {
        if (Effect) *Effect = DROPEFFECT_NONE;
    }
    ReleaseData();
    return S_OK;
}

}  // namespace VazSmoothListBoxDragDrop
