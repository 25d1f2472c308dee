// OLE drag and drop of plain text for the smooth edit: a reader of a foreign data object, a drop
// target that hands text and file lists to overridable operations, a drop source, a data object
// serving one text, and the routine that runs a text drag.
#pragma once
#include <memory>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/user/Ole.h"

// The smooth list box's drag-and-drop unit has classes of the same names.
namespace VazSmoothEddd {

// The registered "Rich Text Format", 0 until the first format reader has registered it.
UINT CF_RTF();

// Walks the formats of a data object and reads the data of the one found.
class TEnumFormats : public TObject {
public:
    // EAssertionFailed "Cannot get the format enumerator" for a data object that cannot list its
    // formats.
    explicit TEnumFormats(IDataObject* DataObject);
    ~TEnumFormats() override;

    IDataObject* DataObject() const { return FDataObject; }
    void SetDataObject(IDataObject* Value);
    bool Valid() const { return FValid; }
    Integer Count() const { return FCount; }
    const FORMATETC& FormatEtc() const { return FFormatEtc; }
    DWORD Aspect() const { return FFormatEtc.dwAspect; }
    void SetAspect(DWORD Value) { FFormatEtc.dwAspect = Value; }
    Word Format() const { return Word(FFormatEtc.cfFormat); }
    void SetFormat(Word Value) { FFormatEtc.cfFormat = Value; }
    LONG Index() const { return FFormatEtc.lindex; }
    void SetIndex(LONG Value) { FFormatEtc.lindex = Value; }
    DWORD Medium() const { return FFormatEtc.tymed; }
    void SetMedium(DWORD Value) { FFormatEtc.tymed = Value; }

    bool Next();
    bool Reset();
    // The matching entry stays current.
    bool HasFormat(UINT ClipFormat);
    // The data of the current entry in that storage (the caller frees it), or nullptr.
    HGLOBAL Handle(DWORD Tymed);
    HGLOBAL GlobalHandle() { return Handle(TYMED_HGLOBAL); }

    bool HasText() { return HasFormat(CF_TEXT); }
    bool HasRTF() { return HasFormat(CF_RTF()); }
    bool HasFile() { return HasFormat(CF_HDROP); }
    // Empty when absent; never read past the data's block.
    String Text() { return FormatText(CF_TEXT); }
    String RTF() { return FormatText(CF_RTF()); }
    // Reads the CF_HDROP names into Files; true when there is at least one. A damaged block gives
    // no names.
    bool ReadFiles();
    TStringList* Files() const { return FFiles.get(); }

private:
    String FormatText(UINT Format);

    IDataObject* FDataObject = nullptr;
    std::vector<FORMATETC> FEnumerator;
    size_t FNext = 0;
    FORMATETC FFormatEtc;
    bool FValid = false;
    Integer FCount = 0;
    std::unique_ptr<TStringList> FFiles;
};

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
