// The drop side of OLE drag and drop for the smooth list box: a reader of the formats a data object
// offers, and a drop target that hands texts, rich text, files, links and grid columns to
// overridable operations.
#pragma once
#include <memory>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/user/Ole.h"

// The smooth edit's drag-and-drop unit has classes of the same names.
namespace VazSmoothListBoxDragDrop {

enum class TDropFormat { dfText, dfFile, dfCol, dfRTF, dfURL };
using TDropFormats = TSet<TDropFormat>;

// Off unless a program switches it on: while off, rich text drops as its plain text.
extern bool RTFDropEnabled;

// The formats registered by name: "Rich Text Format", "Grid Column", "UniformResourceLocator"; 0
// until a format reader has registered them.
UINT CF_RTF();
UINT CF_GRIDCOL();
UINT CF_URL();

// Walks the formats of a data object and reads the data of the one found.
class TEnumFormats : public TObject {
public:
    // EAssertionFailed "Cannot get the format enumerator" for a data object that cannot list its
    // formats.
    explicit TEnumFormats(IDataObject* DataObject);
    ~TEnumFormats() override;

    IDataObject* DataObject() const { return FDataObject; }
    void SetDataObject(IDataObject* Value);
    Integer Count() const { return FCount; }
    bool Valid() const { return FValid; }
    const FORMATETC& FormatEtc() const { return FFormatEtc; }
    DWORD Aspect() const { return FFormatEtc.dwAspect; }
    void SetAspect(DWORD Value) { FFormatEtc.dwAspect = Value; }
    UINT Format() const { return FFormatEtc.cfFormat; }
    void SetFormat(UINT Value) { FFormatEtc.cfFormat = Value; }
    LONG Index() const { return FFormatEtc.lindex; }
    void SetIndex(LONG Value) { FFormatEtc.lindex = Value; }
    DWORD Medium() const { return FFormatEtc.tymed; }
    void SetMedium(DWORD Value) { FFormatEtc.tymed = Value; }

    bool Reset();
    bool Next();
    // The matching entry stays current.
    bool HasFormat(UINT ClipFormat);
    // A copy of the current entry's data, or nullptr; the caller frees it.
    HGLOBAL Handle(DWORD Tymed);
    HGLOBAL GlobalHandle() { return Handle(TYMED_HGLOBAL); }

    bool HasText() { return HasFormat(CF_TEXT); }
    bool HasFile() { return HasFormat(CF_HDROP); }
    bool HasRTF() { return HasFormat(CF_RTF()); }
    bool HasCol() { return HasFormat(CF_GRIDCOL()); }
    bool HasURL() { return HasFormat(CF_URL()); }
    String Text() { return GetFormatText(CF_TEXT); }
    String RTF() { return GetFormatText(CF_RTF()); }
    // -1 when the data holds no column.
    Integer Col() { return GetFormatValue(CF_GRIDCOL()); }
    // The names of the CF_HDROP data; true when there is at least one.
    bool GetFileList(TStrings* List);
    TStringList* Files() const { return FFiles.get(); }

private:
    String GetFormatText(UINT Format);
    Integer GetFormatValue(UINT Format);

    IDataObject* FDataObject = nullptr;
    std::vector<FORMATETC> FEnumerator;
    size_t FNext = 0;
    FORMATETC FFormatEtc;
    bool FValid = false;
    Integer FCount = 0;
    std::unique_ptr<TStringList> FFiles;
};

// Accepts texts, files and links by default. Every IDropTarget operation answers S_OK and never
// lets an exception out: a drag it cannot read is refused.
class TListBoxDropTarget : public IDropTarget {
public:
    TListBoxDropTarget() = default;

    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override;

    HRESULT DragEnter(IDataObject* DataObject, DWORD KeyState, POINTL Pt, DWORD* Effect) override;
    HRESULT DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* DataObject, DWORD KeyState, POINTL Pt, DWORD* Effect) override;

    bool AcceptText() const { return FAcceptText; }
    void SetAcceptText(bool Value) { FAcceptText = Value; }
    bool AcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value) { FAcceptFiles = Value; }
    bool AcceptCols() const { return FAcceptCols; }
    void SetAcceptCols(bool Value) { FAcceptCols = Value; }
    bool AcceptURLs() const { return FAcceptURLs; }
    void SetAcceptURLs(bool Value) { FAcceptURLs = Value; }
    TDropFormats DropFormats() const { return FDropFormats; }

protected:
    ~TListBoxDropTarget() override;

    virtual void DropText(TPoint /*pt*/, const String& /*s*/) {}
    virtual void DropCol(TPoint /*pt*/, Integer /*Col*/) {}
    virtual void DropRTF(TPoint /*pt*/, const String& /*s*/) {}
    virtual void DropFiles(TPoint /*pt*/, TStrings* /*Files*/) {}
    virtual void DropURL(TPoint /*pt*/, const String& /*s*/) {}
    // Allow comes in as the effect's verdict; clearing it refuses the drag at this point.
    virtual void DragMouseMove(TObject* /*Source*/, TPoint /*pt*/, TDropFormats /*DropFormats*/, bool& /*Allow*/) {}
    virtual void DragMouseEnter() {}
    virtual void DragMouseLeave() {}

private:
    // The kinds present in Data, and whether one of them is accepted.
    void ReadFormats(IDataObject* Data);
    // Hands the data's kinds on in the order of delivery: a column alone, else rich or plain text;
    // then the files and the link. Dropping calls the Drop operations, else DragMouseMove.
    void Deliver(IDataObject* Data, TPoint pt, bool Dropping, bool& Allow);
    void ReleaseData();

    ULONG FRefCount = 0;
    IDataObject* FData = nullptr;
    bool FOk = false;
    bool FAcceptText = true;
    bool FAcceptFiles = true;
    bool FAcceptCols = false;
    bool FAcceptURLs = true;
    TDropFormats FDropFormats;
};

// DROPEFFECT_COPY with Ctrl held; else DROPEFFECT_MOVE when the source offers it; else copy.
DWORD DropEffectFor(DWORD KeyState, DWORD Allowed);

}  // namespace VazSmoothListBoxDragDrop

// A text, rich text or link dropped on a list box: the Source of its drag events (files arrive
// as a TStringList of their names).
class TVazSmoothListBoxDropText : public TObject {
public:
    explicit TVazSmoothListBoxDropText(String AText) : Text(std::move(AText)) {}
    String Text;
};
