// The reader of a foreign data object that the smooth edit's and the list box's OLE drop support
// share: it walks the formats offered and reads texts, a grid column and file lists.
#pragma once
#include <memory>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/user/Ole.h"

namespace VazSmoothDragData {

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
    // Empty when absent; never read past the data's block.
    String Text() { return GetFormatText(CF_TEXT); }
    String RTF() { return GetFormatText(CF_RTF()); }
    // -1 when the data holds no column.
    Integer Col() { return GetFormatValue(CF_GRIDCOL()); }
    // Replaces List with the names of the CF_HDROP data; true when there is at least one. A list
    // that does not end inside its block gives no names.
    bool GetFileList(TStrings* List);
    bool ReadFiles() { return GetFileList(FFiles.get()); }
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

}  // namespace VazSmoothDragData
