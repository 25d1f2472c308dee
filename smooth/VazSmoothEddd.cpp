// OLE drag and drop of plain text for the smooth edit.
#include "smooth/VazSmoothEddd.h"

#include <cstring>

namespace VazSmoothEddd {

namespace {

DWORD EffectOf(DWORD KeyState) { return KeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TAEDropTarget

ULONG TAEDropTarget::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TAEDropTarget::DragEnter(IDataObject* DataObj, DWORD KeyState, POINTL, DWORD* Effect) {
    TEnumFormats Formats(DataObj);
    FOk = Formats.HasText() || Formats.HasFile();
    *Effect = FOk ? EffectOf(KeyState) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TAEDropTarget::DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) {
    *Effect = FOk ? EffectOf(KeyState) : DROPEFFECT_NONE;
    bool Allow = true;
    DragMouseMove({Pt.x, Pt.y}, Allow);
    if (!Allow) *Effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TAEDropTarget::Drop(IDataObject* DataObj, DWORD KeyState, POINTL Pt, DWORD* Effect) {
    if (!FOk) {
        *Effect = DROPEFFECT_NONE;
        return S_OK;
    }
    FKeyState = KeyState;
    TEnumFormats Formats(DataObj);
    if (Formats.HasText()) DropText({Pt.x, Pt.y}, Formats.Text());
    if (Formats.HasFile() && Formats.ReadFiles()) DropFiles({Pt.x, Pt.y}, Formats.Files());
    *Effect = EffectOf(KeyState);
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// TAEDropSource

ULONG TAEDropSource::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TAEDropSource::QueryContinueDrag(BOOL EscapePressed, DWORD KeyState) {
    if (EscapePressed) return DRAGDROP_S_CANCEL;
    if (!(KeyState & MK_LBUTTON)) return DRAGDROP_S_DROP;
    return S_OK;
}

HRESULT TAEDropSource::GiveFeedback(DWORD Effect) {
    fNoAccept = Effect == DROPEFFECT_NONE;
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// ---------------------------------------------------------------------------------------------
// TSourceEnumFormatEtc and TSourceDataObject

HRESULT TSourceEnumFormatEtc::Next(ULONG Count, FORMATETC* Elements, ULONG* Fetched) {
    const UINT Formats[3] = {CF_TEXT, CF_UNICODETEXT, CF_RTF()};
    ULONG Filled = 0;
    while (Filled < Count && FIndex < 3) Elements[Filled++] = FORMATETC{Formats[FIndex++]};
    if (Fetched) *Fetched = Filled;
    return Filled == Count ? S_OK : S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Skip(ULONG Count) {
    FIndex += Integer(Count);
    if (FIndex <= 3) return S_OK;
    FIndex = 3;
    return S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Reset() {
    FIndex = 0;
    return S_OK;
}

ULONG TSourceDataObject::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TSourceDataObject::QueryGetData(const FORMATETC* Format) {
    const bool Served = Format && Format->dwAspect == DVASPECT_CONTENT &&
                        (Format->cfFormat == CF_TEXT || Format->cfFormat == CF_UNICODETEXT) &&
                        Format->tymed == TYMED_HGLOBAL;
    return Served ? S_OK : DV_E_FORMATETC;
}

HRESULT TSourceDataObject::GetData(const FORMATETC* Format, STGMEDIUM* Medium) {
    if (!Medium) return E_INVALIDARG;
    *Medium = {};
    if (QueryGetData(Format) != S_OK) return DV_E_FORMATETC;
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, textdata.size() + 1);
    if (!Memory) return DV_E_FORMATETC;
    std::memcpy(GlobalLock(Memory), textdata.c_str(), textdata.size() + 1);
    GlobalUnlock(Memory);
    Medium->tymed = TYMED_HGLOBAL;
    Medium->hGlobal = Memory;
    return S_OK;
}

HRESULT TSourceDataObject::EnumFormats(std::vector<FORMATETC>& Formats) {
    TSourceEnumFormatEtc Enumerator;
    Formats.assign(3, FORMATETC{});
    ULONG Fetched = 0;
    Enumerator.Next(3, Formats.data(), &Fetched);
    Formats.resize(Fetched);
    return S_OK;
}

HRESULT StartTextDoDragDrop(const String& Text, const String& Rtf, DWORD AllowedEffects, DWORD& Effect) {
    auto* Source = new TAEDropSource;
    auto* Data = new TSourceDataObject(Text, Rtf);
    Source->AddRef();
    Data->AddRef();
    const HRESULT Result = DoDragDrop(Data, Source, AllowedEffects, &Effect);
    const bool NoAccept = Source->NoAccept();
    Data->Release();
    Source->Release();
    return NoAccept ? DRAGDROP_S_CANCEL : Result;
}

}  // namespace VazSmoothEddd
