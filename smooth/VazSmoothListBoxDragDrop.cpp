#include "smooth/VazSmoothListBoxDragDrop.h"

#include <cstring>

#include "platform/rtl/SysUtils.h"

namespace VazSmoothListBoxDragDrop {

bool RTFDropEnabled = false;

namespace {

UINT RTFFormat = 0;
UINT ColFormat = 0;
UINT URLFormat = 0;

// The bytes of a data copy, read no further than the block goes.
class TLockedBlock {
public:
    explicit TLockedBlock(HGLOBAL Block)
        : FBlock(Block), FSize(Block ? GlobalSize(Block) : 0),
          FBytes(Block ? static_cast<const char*>(GlobalLock(Block)) : nullptr) {}
    ~TLockedBlock() {
        if (!FBlock) return;
        GlobalUnlock(FBlock);
        GlobalFree(FBlock);
    }
    TLockedBlock(const TLockedBlock&) = delete;
    TLockedBlock& operator=(const TLockedBlock&) = delete;
    const char* Bytes() const { return FBytes; }
    SIZE_T Size() const { return FBytes ? FSize : 0; }

private:
    HGLOBAL FBlock;
    SIZE_T FSize;
    const char* FBytes;
};

// UTF-16 names from Start, each ended by a nul, the list by an empty name or the block's end.
void AddWideNames(const char* Bytes, SIZE_T Size, SIZE_T Start, TStrings* List) {
    std::u16string Name;
    for (SIZE_T At = Start; At + 1 < Size; At += 2) {
        char16_t C;
        std::memcpy(&C, Bytes + At, 2);
        if (C != 0) {
            Name += C;
            continue;
        }
        if (Name.empty()) return;
        List->Add(UTF16ToUTF8(Name));
        Name.clear();
    }
}

void AddNarrowNames(const char* Bytes, SIZE_T Size, SIZE_T Start, TStrings* List) {
    for (SIZE_T At = Start; At < Size && Bytes[At];) {
        const SIZE_T Length = strnlen(Bytes + At, Size - At);
        if (At + Length == Size) return;  // no terminator inside the block
        List->Add(String(Bytes + At, Length));
        At += Length + 1;
    }
}

}  // namespace

UINT CF_RTF() { return RTFFormat; }
UINT CF_GRIDCOL() { return ColFormat; }
UINT CF_URL() { return URLFormat; }

// ---------------------------------------------------------------------------------------------
// TEnumFormats

TEnumFormats::TEnumFormats(IDataObject* DataObject) : FFiles(std::make_unique<TStringList>()) {
    // Registering a name needs no open clipboard.
    RTFFormat = RegisterClipboardFormat("Rich Text Format");
    ColFormat = RegisterClipboardFormat("Grid Column");
    URLFormat = RegisterClipboardFormat("UniformResourceLocator");
    SetDataObject(DataObject);
}

TEnumFormats::~TEnumFormats() { SetDataObject(nullptr); }

void TEnumFormats::SetDataObject(IDataObject* Value) {
    if (Value) Value->AddRef();
    if (FDataObject) FDataObject->Release();
    FDataObject = Value;
    FEnumerator.clear();
    if (!Value) return;
    if (Value->EnumFormats(FEnumerator) != S_OK) {
        FDataObject = nullptr;
        Value->Release();
        throw EAssertionFailed("Cannot get the format enumerator (VazSmoothListBoxDragDrop, line 284)");
    }
    Reset();
}

bool TEnumFormats::Reset() {
    FValid = false;
    FCount = 0;
    FNext = 0;
    return FDataObject != nullptr;
}

bool TEnumFormats::Next() {
    ++FCount;
    FValid = FNext < FEnumerator.size();
    if (FValid) FFormatEtc = FEnumerator[FNext++];
    return FValid;
}

bool TEnumFormats::HasFormat(UINT ClipFormat) {
    if (ClipFormat == 0) return false;  // a format that was never registered
    Reset();
    while (Next())
        if (FFormatEtc.cfFormat == ClipFormat) return true;
    return false;
}

HGLOBAL TEnumFormats::Handle(DWORD Tymed) {
    if (!FValid || !(FFormatEtc.tymed & Tymed) || !FDataObject) return nullptr;
    FORMATETC Format = FFormatEtc;
    Format.tymed = Tymed;
    STGMEDIUM Medium;
    if (FDataObject->GetData(&Format, &Medium) != S_OK) return nullptr;
    return Medium.hGlobal;
}

String TEnumFormats::GetFormatText(UINT Format) {
    if (!HasFormat(Format)) return {};
    TLockedBlock Block(GlobalHandle());
    if (!Block.Size()) return {};
    return String(Block.Bytes(), strnlen(Block.Bytes(), Block.Size()));
}

Integer TEnumFormats::GetFormatValue(UINT Format) {
    if (!HasFormat(Format)) return -1;
    TLockedBlock Block(GlobalHandle());
    if (Block.Size() < sizeof(int32_t)) return -1;
    int32_t Value;
    std::memcpy(&Value, Block.Bytes(), sizeof(Value));
    return Value;
}

bool TEnumFormats::GetFileList(TStrings* List) {
    FFiles->Clear();
    if (!List) return false;
    List->Clear();
    if (!HasFile()) return false;
    TLockedBlock Block(GlobalHandle());
    DROPFILES Header;
    if (Block.Size() < sizeof(Header)) return false;
    std::memcpy(&Header, Block.Bytes(), sizeof(Header));
    if (Header.pFiles >= Block.Size()) return false;
    if (Header.fWide)
        AddWideNames(Block.Bytes(), Block.Size(), Header.pFiles, List);
    else
        AddNarrowNames(Block.Bytes(), Block.Size(), Header.pFiles, List);
    return List->Count() > 0;
}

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
