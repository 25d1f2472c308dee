// Dragged data from outside (another program's data object) read by the smooth edit's and the smooth
// list box's format readers and dropped on both drop targets. The first byte picks the formats
// that carry the rest: text, file list, rich text, grid column and link.
#include <cstring>

#include "fuzz/support/FuzzSupport.h"
#include "platform/user/User.h"
#include "platform/rtl/Exceptions.h"
#include "platform/user/Ole.h"
#include "smooth/VazSmoothEddd.h"
#include "smooth/VazSmoothListBoxDragDrop.h"

namespace {

void SetBlock(IDataObject* Data, UINT Format, const std::uint8_t* Bytes, std::size_t Size) {
    HGLOBAL Block = GlobalAlloc(GHND, Size);
    if (Size) std::memcpy(GlobalLock(Block), Bytes, Size);
    GlobalUnlock(Block);
    FORMATETC F{Format};
    STGMEDIUM M{TYMED_HGLOBAL, Block};
    Data->SetData(&F, &M, TRUE);
}

template <typename TTarget>
void DropOn(IDataObject* Data) {
    TTarget* Target = new TTarget();
    Target->AddRef();
    DWORD Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    Target->DragEnter(Data, 0, POINTL{5, 5}, &Effect);
    Target->DragOver(0, POINTL{6, 6}, &Effect);
    Target->Drop(Data, 0, POINTL{6, 6}, &Effect);
    Target->Release();
}

void ReadWithEditReader(IDataObject* Data) {
    VazSmoothEddd::TEnumFormats Formats(Data);
    (void)Formats.Text();
    (void)Formats.RTF();
    Formats.ReadFiles();
}

void ReadWithListBoxReader(IDataObject* Data) {
    VazSmoothListBoxDragDrop::TEnumFormats Formats(Data);
    (void)Formats.Text();
    (void)Formats.RTF();
    (void)Formats.Col();
    TStringList Files;
    Formats.GetFileList(&Files);
}

}  // namespace

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return;
    const UINT Formats[] = {CF_TEXT, CF_HDROP, RegisterClipboardFormat("Rich Text Format"),
                            RegisterClipboardFormat("Grid Column"), RegisterClipboardFormat("UniformResourceLocator")};
    IDataObject* Object = CreateDataObject();
    for (size_t I = 0; I < std::size(Formats); ++I)
        if (Data[0] & (1u << I)) SetBlock(Object, Formats[I], Data + 1, Size - 1);
    try {
        ReadWithEditReader(Object);
        ReadWithListBoxReader(Object);
    } catch (const Exception&) {
    }
    VazSmoothListBoxDragDrop::RTFDropEnabled = Data[0] & 0x80;
    DropOn<VazSmoothEddd::TAEDropTarget>(Object);
    DropOn<VazSmoothListBoxDragDrop::TListBoxDropTarget>(Object);
    Object->Release();
}
