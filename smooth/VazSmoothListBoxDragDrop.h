// The drop side of OLE drag and drop for the smooth list box: a drop target that hands texts, rich
// text, files, links and grid columns to overridable operations.
#pragma once

#include "smooth/VazSmoothDragData.h"

namespace VazSmoothListBoxDragDrop {

enum class TDropFormat { dfText, dfFile, dfCol, dfRTF, dfURL };
using TDropFormats = TSet<TDropFormat>;

// Off unless a program switches it on: while off, rich text drops as its plain text.
extern bool RTFDropEnabled;

using VazSmoothDragData::CF_GRIDCOL;
using VazSmoothDragData::CF_RTF;
using VazSmoothDragData::CF_URL;
using VazSmoothDragData::TEnumFormats;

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
