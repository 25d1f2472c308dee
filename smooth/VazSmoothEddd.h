// OLE drag and drop of plain text for the smooth edit: a drop target that hands text and file
// lists to overridable operations, a drop source, a data object serving one text, and the routine
// that runs a text drag.
#pragma once
#include <memory>
#include <vector>

#include "smooth/VazSmoothDragData.h"

namespace VazSmoothEddd {

using VazSmoothDragData::CF_RTF;
using VazSmoothDragData::TEnumFormats;

// Takes text and file lists; the effect follows the Ctrl key alone: copy with it, move without.
class TAEDropTarget : public IDropTarget {
public:
    TAEDropTarget() = default;
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override;

    HRESULT DragEnter(IDataObject* DataObj, DWORD KeyState, POINTL Pt, DWORD* Effect) override;
    HRESULT DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) override;
    HRESULT DragLeave() override { return S_OK; }
    HRESULT Drop(IDataObject* DataObj, DWORD KeyState, POINTL Pt, DWORD* Effect) override;

protected:
    ~TAEDropTarget() override = default;
    // Screen points.
    virtual void DropText(TPoint /*pt*/, const String& /*s*/) {}
    virtual void DropRTF(TPoint /*pt*/, const String& /*s*/) {}
    virtual void DropFiles(TPoint /*pt*/, TStrings* /*Files*/) {}
    virtual void DragMouseMove(TPoint /*pt*/, bool& Allow) { Allow = true; }
    // The keys and buttons of the drop being handed on.
    DWORD KeyState() const { return FKeyState; }

private:
    ULONG FRefCount = 0;
    bool FOk = false;
    DWORD FKeyState = 0;
};

class TAEDropSource : public IDropSource {
public:
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override;
    HRESULT QueryContinueDrag(BOOL EscapePressed, DWORD KeyState) override;
    HRESULT GiveFeedback(DWORD Effect) override;
    // The last feedback offered no effect.
    bool NoAccept() const { return fNoAccept; }

private:
    ULONG FRefCount = 0;
    bool fNoAccept = false;
};

// The three formats a text drag offers, each in global memory for the content: CF_TEXT,
// CF_UNICODETEXT and the rich-text format.
class TSourceEnumFormatEtc {
public:
    // Fills up to Count entries from the current one on; S_OK when all Count were filled.
    HRESULT Next(ULONG Count, FORMATETC* Elements, ULONG* Fetched);
    HRESULT Skip(ULONG Count);
    HRESULT Reset();
    std::unique_ptr<TSourceEnumFormatEtc> Clone() const { return std::make_unique<TSourceEnumFormatEtc>(); }

private:
    Integer FIndex = 0;
};

// Serves one text as CF_TEXT and CF_UNICODETEXT (UTF-8, the platform's Unicode text) in global
// memory; the rich text it carries is offered but never served.
class TSourceDataObject : public IDataObject {
public:
    TSourceDataObject(String Text, String Rtf) : textdata(std::move(Text)), rtfdata(std::move(Rtf)) {}
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override;
    HRESULT GetData(const FORMATETC* Format, STGMEDIUM* Medium) override;
    HRESULT QueryGetData(const FORMATETC* Format) override;
    HRESULT SetData(const FORMATETC*, STGMEDIUM*, BOOL) override { return DV_E_FORMATETC; }
    HRESULT EnumFormats(std::vector<FORMATETC>& Formats) override;

private:
    ~TSourceDataObject() override = default;
    ULONG FRefCount = 0;
    String textdata;
    String rtfdata;
};

// Drags Text (and Rtf) out with the allowed effects; DRAGDROP_S_CANCEL when the last feedback
// offered no effect, else the drag's own result. Effect gets the effect performed.
HRESULT StartTextDoDragDrop(const String& Text, const String& Rtf, DWORD AllowedEffects, DWORD& Effect);

}  // namespace VazSmoothEddd
